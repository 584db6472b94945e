// The orders toolbar on the engine of this run: the order-form dialog and its answers, the header
// taken from the first row, the rows left out, the quantity in the line's unit, the rows the lines
// go into, several order forms in one load, the replenishment grid's title row, the error trap and
// hostile selections and family prefixes.
#include "db/condicion.h"
#include "document/cargador_prueba.h"
#include "document/grilla/area_lineas.h"
#include "document/pendientes/tbpedidos.h"
#include "document/stock/stock.h"
#include "support/log_errores_prueba.h"
#include "util/avisoprogreso.h"

#include <gtest/gtest.h>
#include <map>
#include <QAbstractItemModelTester>
#include <tuple>

namespace {

using prueba::Campos;

// The sales form's field validation as these tests script it: the articles of `unidades` are
// accepted (the line taking its unit in column 5 and the article's base unit in column 44), the
// rest refused; a quantity stands as typed.
struct ValidacionPedidos : AnfitrionAreaLineas {
    void CampoValida(EditorCelda &editor) override
    {
        GrillaFlex &g = area->MSFlexGrid2;
        if (editor.DataField().compare(u"IdArticulo", Qt::CaseInsensitive) == 0) {
            const auto u = unidades.find(editor.text());
            if (u == unidades.end()) {
                area->mHayError = true;
                return;
            }
            g.setTextMatrix(g.Row(), ColArticulo::Codigo, editor.text());
            g.setTextMatrix(g.Row(), ColArticulo::Unidad, u->second.first);
            g.setTextMatrix(g.Row(), ColArticulo::UnidadBase, u->second.second);
            g.setTextMatrix(g.Row(), ColArticulo::PrecioUnitario, QStringLiteral("10"));
        } else if (editor.DataField() == u"Cantidad") {
            g.setTextMatrix(g.Row(), ColArticulo::Cantidad, editor.text());
            cantidadConMarca << area->mCargaAutomatica;
        }
    }
    void RefrescaTotal() override {}
    QString FNTC() override { return QStringLiteral("NP"); }
    QString TextoCmbTC() override { return QString(); }
    QString Letra() override { return QStringLiteral("X"); }
    bool CodigoBarra() override { return false; }

    AreaLineas *area = nullptr;
    std::map<QString, std::pair<QString, QString>> unidades; // code: line unit, base unit
    QList<bool> cantidadConMarca;
};

// The sales form as the toolbar reaches it: header fields in a map, the option menu's answer
// scripted, the validation forwarded to the scripted one.
struct FormaPedidos : AnfitrionTBPedidos {
    AreaLineas &Lineas() override { return *area; }
    QString Campo(const QString &d) override { return campos[d.toUpper()]; }
    void FijaCampo(const QString &d, const QString &t) override { campos[d] = t; }
    QString gIdFamilia() override { return familia; }
    void MuestraArticulos() override { ++pestana; }
    BanderasReposicion Banderas() override { return banderas; }
    QString MenuOpciones(const QString &titulo, const QStringList &opciones) override
    {
        menus << titulo + u':' + opciones.join(u'|');
        return opcion;
    }
    void CampoValida(EditorCelda &editor) override
    {
        cancelaAlInsertar = pedidos->mCancelaCarga;
        filasAlInsertar = pedidos->MSFlexGrid5.Rows();
        validados << editor.DataField() + u'=' + editor.text();
        if (alValidar)
            alValidar();
        validacion->CampoValida(editor);
    }
    bool &mMezclaFamilias() override { return mezcla; }
    void MuestraInfoReposicion() override { ++infoRep; }

    AreaLineas *area = nullptr;
    TBPedidos *pedidos = nullptr;
    ValidacionPedidos *validacion = nullptr;
    std::map<QString, QString> campos;
    QString familia;
    BanderasReposicion banderas;
    QString opcion;
    QStringList menus, validados;
    std::function<void()> alValidar;
    bool mezcla = false;
    int pestana = 0, infoRep = 0, filasAlInsertar = -1;
    bool cancelaAlInsertar = true;
};

class TomaDePedidos : public prueba::ConCargador {
protected:
    void SetUp() override
    {
        ConCargador::SetUp();
        area = std::make_unique<AreaLineas>(validacion, cmn);
        validacion.area = area.get();
        cmn.InicializaGrids(&area->MSFlexGrid1, &area->MSFlexGrid2, &area->MSFlexGrid3, &area->txtEdit,
                            &area->txtEdit2, &area->txtEdit3, medidorFijo(100), QStringLiteral("NP"));
        forma.area = area.get();
        pedidos = std::make_unique<TBPedidos>(forma);
        forma.pedidos = pedidos.get();
        forma.validacion = &validacion;
        tester = std::make_unique<QAbstractItemModelTester>(
            &pedidos->MSFlexGrid5, QAbstractItemModelTester::FailureReportingMode::Fatal);
        for (const char *a : {"A", "B", "C"})
            validacion.unidades[QLatin1String(a)] = {QStringLiteral("  UN"), QStringLiteral("  UN")};
        for (const char *a : {"A", "B", "C", "R"})
            insertar(QStringLiteral("V_MA_ARTICULOS"), {{"IDARTICULO", articulo(a)}, {"DESCRIPCION", "Art"}});
        fijarMostrarFrmFiltrosCarga(nullptr);
    }
    void TearDown() override
    {
        fijarMostrarFrmFiltrosCarga(nullptr);
        tester.reset();
        pedidos.reset();
        area.reset();
        ConCargador::TearDown();
    }
    // A row of an order form.
    void renglon(int form, int renglon, const char *art, const Valor &cantidad, const char *deposito = "   1",
                 const char *lista = "   2")
    {
        insertar(QStringLiteral("V_MV_FORMPEDIDOS"), {{"IdFormPedido", form},
                                                      {"Renglon", renglon},
                                                      {"DepositoLocal", deposito},
                                                      {"idLista", lista},
                                                      {"IdArticulo", articulo(art)},
                                                      {"Cantidad", cantidad}});
    }
    GrillaFlex &g2() { return area->MSFlexGrid2; }
    // Codes and quantities of the articles grid, row by row ("" for an empty row).
    QStringList lineas()
    {
        QStringList r;
        for (int f = 1; f < g2().Rows(); ++f) {
            const QString codigo = g2().TextMatrix(f, ColArticulo::Codigo).trimmed();
            r << (codigo.isEmpty() ? QString() : codigo + u'=' + g2().TextMatrix(f, ColArticulo::Cantidad));
        }
        return r;
    }

    ValidacionPedidos validacion;
    FormaPedidos forma;
    std::unique_ptr<AreaLineas> area;
    std::unique_ptr<TBPedidos> pedidos;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// The dialog is asked for order forms in its special filter; its answer loads them or nothing.
TEST_F(TomaDePedidos, DialogoDeFormulariosYSuRespuesta)
{
    renglon(7, 1, "A", 3);
    struct Caso {
        const char *nombre;
        bool cancelar;
        const char *where;
        QStringList lineas;
    } casos[] = {
        {"cancelado", true, " where IdFormPedido in (7) ", {QString()}},
        {"sin seleccion", false, "  ", {QString()}},
        {"el formulario 7", false, " where IdFormPedido in (7) ", {QStringLiteral("A=3,00"), QString()}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        PedidoFiltrosCarga visto;
        fijarMostrarFrmFiltrosCarga([&](PedidoFiltrosCarga &p) {
            visto = p;
            p.Cancelar = c.cancelar;
            p.Where = QLatin1String(c.where);
        });
        g2().setRows(2);
        g2().setTextMatrix(1, ColArticulo::Codigo, QString());
        forma.campos.clear();
        pedidos->TBPedidos_ButtonClick(QStringLiteral("tomapedido"));
        EXPECT_TRUE(visto.FiltroEspecial);
        EXPECT_EQ(visto.lblEspecial, u"IdForm Toma de Pedidos");
        EXPECT_EQ(visto.TagEspecial, u"V_MV_FORMPEDIDOS");
        EXPECT_EQ(visto.EspecialName, u"IdFormPedido");
        EXPECT_EQ(lineas(), c.lineas);
        EXPECT_EQ(forma.campos.empty(), c.lineas.value(0).isEmpty());
    }
    EXPECT_EQ(forma.pestana, 3);

    // Without the dialog in the program the operator is told, and nothing loads.
    fijarMostrarFrmFiltrosCarga(nullptr);
    dialogos().responder(vbOK);
    forma.campos.clear();
    pedidos->TBPedidos_ButtonClick(QStringLiteral("TomaPedido"));
    EXPECT_TRUE(dialogos().ultimo().texto.startsWith(u"Opcion no Implementada!"));
    EXPECT_TRUE(forma.campos.empty());
}

// The warehouse and list come from the first row read, trimmed, though its line is left out; rows
// without a quantity above 0 and articles of local suppliers give no line.
TEST_F(TomaDePedidos, EncabezadoYRenglonesExcluidos)
{
    insertar(QStringLiteral("MA_CUENTASADIC"), {{"CODIGO", "LOCAL"}, {"ProveedorLocal", 1}});
    insertar(QStringLiteral("MA_CUENTASADIC"), {{"CODIGO", "LEJANO"}, {"ProveedorLocal", 0}});
    insertar(QStringLiteral("MA_CUENTASADIC"), {{"CODIGO", "SINMARCA"}, {"ProveedorLocal", Valor::Null()}});
    const std::pair<const char *, const char *> proveedores[] = {
        {"B", "LOCAL"}, {"C", "LEJANO"}, {"R", "SINMARCA"}};
    for (const auto &[art, cuenta] : proveedores)
        ejecutar(*db, QStringLiteral("UPDATE V_MA_ARTICULOS SET CUENTAPROVEEDOR = %1 WHERE IDARTICULO = %2")
                          .arg(DB_Dll::SQLValue(Valor(cuenta)), DB_Dll::SQLValue(Valor(articulo(art)))));
    validacion.unidades[QStringLiteral("R")] = {QStringLiteral("  UN"), QStringLiteral("  UN")};
    renglon(3, 1, "A", 0, "  9 ", " 4  ");
    renglon(3, 2, "A", Valor::Null());
    renglon(3, 3, "A", -2);
    renglon(3, 4, "B", 5); // a local supplier
    renglon(3, 5, "C", 6); // a supplier that is not local
    renglon(3, 6, "R", 7); // a supplier without the mark
    renglon(3, 7, "A", Moneda::desdeTexto(QStringLiteral("1,5")));
    pedidos->TomaPedidos(QStringLiteral(" where IdFormPedido = 3"));
    EXPECT_EQ(forma.campos, (std::map<QString, QString>{{QStringLiteral("iddeposito"), QStringLiteral("9")},
                                                        {QStringLiteral("idlista"), QStringLiteral("4")}}));
    EXPECT_EQ(lineas(), (QStringList{QStringLiteral("C=6,00"), QStringLiteral("R=7,00"),
                                     QStringLiteral("A=1,50"), QString()}));
    EXPECT_EQ(validacion.cantidadConMarca, (QList<bool>{true, true, true}));
    EXPECT_FALSE(area->mCargaAutomatica);

    // A selection without rows leaves the header as it was.
    forma.campos.clear();
    pedidos->TomaPedidos(QStringLiteral("where IdFormPedido = 99"));
    EXPECT_TRUE(forma.campos.empty());
}

// ProveedorLocal is read as a boolean whose false values are listed.
TEST_F(TomaDePedidos, ProveedorLocalComoBooleano)
{
    const std::pair<const char *, bool> casos[] = {{"1", true},  {"X", true},      {"-1", true},
                                                   {"N", false}, {"falso", false}, {"0", false},
                                                   {"", false},  {"no", false}};
    for (const auto &[texto, local] : casos)
        EXPECT_EQ(TBPedidos::EsProveedorLocal(QLatin1String(texto)), local) << texto;
}

// With gIdFamilia only articles whose family begins with it load; the prefix is a value, its
// wildcards literal.
TEST_F(TomaDePedidos, PrefijoDeFamilia)
{
    const std::pair<const char *, const char *> familias[] = {{"A", "AB01"}, {"B", "XAB"}, {"C", "A_B"}};
    for (const auto &[art, familia] : familias)
        ejecutar(*db, QStringLiteral("UPDATE V_MA_ARTICULOS SET IdFamilia = %1 WHERE IDARTICULO = %2")
                          .arg(DB_Dll::SQLValue(Valor(familia)), DB_Dll::SQLValue(Valor(articulo(art)))));
    renglon(1, 1, "A", 1);
    renglon(1, 2, "B", 2);
    renglon(1, 3, "C", 3);
    const std::pair<const char *, QStringList> casos[] = {
        {"AB", {QStringLiteral("A=1,00"), QString()}},
        {"A_", {QStringLiteral("C=3,00"), QString()}},
        {"ab", {QStringLiteral("A=1,00"), QString()}},
        {"X' OR '1'='1", {QString()}},
        {"%", {QString()}},
    };
    for (const auto &[prefijo, esperadas] : casos) {
        SCOPED_TRACE(prefijo);
        g2().setRows(2);
        g2().setTextMatrix(1, ColArticulo::Codigo, QString());
        forma.familia = QString::fromLatin1(prefijo);
        pedidos->TomaPedidos(QStringLiteral("where IdFormPedido = 1"));
        EXPECT_EQ(lineas(), esperadas);
    }
}

// The quantity of a line in another unit than the article's base unit is converted; without an
// equivalence it enters as 0 and the operator is told which lines those were.
TEST_F(TomaDePedidos, CantidadEnLaUnidadDelRenglon)
{
    validacion.unidades[QStringLiteral("B")] = {QStringLiteral("  CJ"), QStringLiteral("  UN")};
    validacion.unidades[QStringLiteral("C")] = {QStringLiteral("  PQ"), QStringLiteral("  un")};
    validacion.unidades[QStringLiteral("R")] = {QStringLiteral("  un"), QStringLiteral("UN  ")};
    insertar(QStringLiteral("S_TA_EQUIV"), {{"IDARTICULO", articulo("B")},
                                            {"IDUNIDAD", "  CJ"},
                                            {"IDUNIDAD_EQUIV", "  UN"},
                                            {"COEFICIENTE", 12}});
    renglon(2, 1, "A", Moneda::desdeTexto(QStringLiteral("2,25")));
    renglon(2, 2, "B", 30);
    renglon(2, 3, "C", 4);
    renglon(2, 4, "R", 5);
    dialogos().responder(vbOK);
    pedidos->TomaPedidos(QStringLiteral("where IdFormPedido = 2"));
    EXPECT_EQ(lineas(), (QStringList{QStringLiteral("A=2,25"), QStringLiteral("B=2,50"),
                                     QStringLiteral("C=0,00"), QStringLiteral("R=5,00"), QString()}));
    EXPECT_EQ(dialogos().ultimo().texto, u"Sin equivalencia de unidades, cantidad 0: C");
    EXPECT_EQ(dialogos().ultimo().titulo, u"Aviso al operador");
}

// A refused article gets no quantity and the next line takes its row; after an accepted one a new
// last row is added; lines of two order forms come by form and then by row, an article twice.
TEST_F(TomaDePedidos, FilasDeLosRenglonesYVariosFormularios)
{
    renglon(5, 2, "B", 2);
    renglon(5, 1, "Z", 9); // refused by the validation
    renglon(4, 1, "A", 1);
    renglon(4, 2, "B", 4);
    renglon(6, 1, "C", 8); // not selected
    // A last row that holds an article: the first line goes into a row added below it.
    g2().setTextMatrix(1, ColArticulo::Codigo, QStringLiteral("Q"));
    pedidos->TomaPedidos(QStringLiteral("where IdFormPedido in (4, 5)"));
    EXPECT_EQ(lineas(), (QStringList{QStringLiteral("Q="), QStringLiteral("A=1,00"), QStringLiteral("B=4,00"),
                                     QStringLiteral("B=2,00"), QString()}));

    // After accepted lines the entry row takes the next one; a refusal at the end leaves the entry
    // row empty.
    renglon(8, 1, "C", 1);
    renglon(8, 2, "Z", 1);
    pedidos->TomaPedidos(QStringLiteral("  WHERE IdFormPedido = 8"));
    EXPECT_EQ(lineas(), (QStringList{QStringLiteral("Q="), QStringLiteral("A=1,00"), QStringLiteral("B=4,00"),
                                     QStringLiteral("B=2,00"), QStringLiteral("C=1,00"), QString()}));
    EXPECT_TRUE(area->mHayError);
}

// A selection with markers takes its values bound, as the loading filters hand them: a hostile
// code selects nothing and runs nothing.
TEST_F(TomaDePedidos, LaSeleccionConMarcasLigaSusValores)
{
    renglon(4, 1, "A", 1);
    renglon(5, 1, "B", 2);
    pedidos->TomaPedidos(QStringLiteral(" where IdFormPedido in (?)"), {Valor(5)});
    EXPECT_EQ(lineas(), (QStringList{QStringLiteral("B=2,00"), QString()}));
    g2().setRows(2);
    g2().setTextMatrix(1, ColArticulo::Codigo, QString());
    const QString hostiles[] = {QStringLiteral("4' OR '1'='1"), QStringLiteral("%"), QStringLiteral("_"),
                                QStringLiteral("4") + QChar(0),
                                QStringLiteral("4); DELETE FROM V_MV_FORMPEDIDOS --")};
    for (const QString &h : hostiles) {
        SCOPED_TRACE(h.toStdString());
        pedidos->TomaPedidos(QStringLiteral(" where ltrim(IdArticulo) in (?)"),
                             {Condicion::Ligado(Valor(h))});
        EXPECT_EQ(lineas(), QStringList{QString()});
        EXPECT_FALSE(area->mHayError);
    }
}

// The first button clears the stop flag and lays out the replenishment grid's title row alone
// before the insertion runs; another key does nothing.
TEST_F(TomaDePedidos, BotonReposicion)
{
    pedidos->MSFlexGrid5.setRows(4);
    pedidos->MSFlexGrid5.setTextMatrix(2, 0, QStringLiteral("X"));
    pedidos->mCancelaCarga = true;
    forma.mezcla = true;
    dialogos().responder(vbNo); // the automatic reposition's confirmation
    pedidos->TBPedidos_ButtonClick(QStringLiteral("REPOSICION"));
    EXPECT_EQ(forma.menus.size(), 1);
    EXPECT_FALSE(pedidos->mCancelaCarga);
    EXPECT_FALSE(forma.mezcla);
    const GrillaFlex &g5 = pedidos->MSFlexGrid5;
    QStringList titulos;
    QList<int> anchos;
    for (int c = 0; c < g5.Cols(); ++c) {
        titulos << g5.TextMatrix(0, c);
        anchos << g5.ColWidth(c);
    }
    EXPECT_EQ(titulos,
              (QStringList{QStringLiteral("Artículo"), QStringLiteral("Descripción"),
                           QStringLiteral("Vendido"), QStringLiteral("Mínimo"), QStringLiteral("Stock"),
                           QStringLiteral("Pendiente"), QStringLiteral("A Reponer")}));
    EXPECT_EQ(anchos, (QList<int>{1250, 2000, 1000, 1000, 1000, 1000, 1000}));
    EXPECT_EQ(TBPedidos::ClaveBoton(1), u"Reposicion");
    EXPECT_EQ(TBPedidos::ClaveBoton(2), u"TomaPedido");

    pedidos->TBPedidos_ButtonClick(QStringLiteral("Otro"));
    EXPECT_EQ(forma.menus.size(), 1);
}

// An error while loading goes to the general handler under the routine's name and ends the load
// with the lines entered so far.
TEST_F(TomaDePedidos, ErrorTerminaLaCarga)
{
    validacion.unidades[QStringLiteral("B")] = {QStringLiteral("  CJ"), QStringLiteral("  UN")};
    renglon(1, 1, "A", 1);
    renglon(1, 2, "B", 2);
    renglon(1, 3, "C", 3);
    const Stock::ConversionCantidad antes = Stock::fijarConvierteCantidadUnidad(
        [](const QString &, const QString &, double, const QString &) -> double {
            throw ErrorVB(13, QStringLiteral("Falla de conversión"));
        });
    dialogos().responder(vbOK);
    pedidos->TomaPedidos(QStringLiteral("where IdFormPedido = 1"));
    Stock::fijarConvierteCantidadUnidad(antes);
    EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(u"TomaPedidos"));
    EXPECT_TRUE(dialogos().ultimo().texto.contains(u"Falla de conversión"));
    EXPECT_EQ(lineas(), (QStringList{QStringLiteral("A=1,00"), QStringLiteral("B=")}));
    EXPECT_FALSE(area->mCargaAutomatica);
}

// A selection is a plain condition after the word "where": anything else loads nothing, and no
// statement of its own runs.
TEST_F(TomaDePedidos, SeleccionesHostiles)
{
    renglon(1, 1, "A", 1);
    const char *casos[] = {
        "IdFormPedido = 1",                                     // no "where"
        "where IdFormPedido = 1; DELETE FROM V_MV_FORMPEDIDOS", // a second statement
        "where IdFormPedido = 1 -- ",                           // a comment
        "x where IdFormPedido = 1",                             // something before it
        "where IdFormPedido = 1) OR (1 = 1",                    // unbalanced
        "where 'a",                                             // an open literal
    };
    for (const char *c : casos) {
        SCOPED_TRACE(c);
        pedidos->TomaPedidos(QLatin1String(c));
        EXPECT_EQ(lineas(), QStringList{QString()});
    }
    // The row is still there.
    pedidos->TomaPedidos(QStringLiteral("where IdFormPedido = 1"));
    EXPECT_EQ(lineas().value(0), u"A=1,00");
}

} // namespace

namespace {

// The progress notice as the tests script it: it records what it shows and reports a cancel at the
// n-th article when asked.
class AvisoDePrueba : public AvisoProgreso {
public:
    void CartelInicio(const QString &Titulo, bool PermiteCancelar) override
    {
        registro << QStringLiteral("inicio ") + Titulo + QChar(PermiteCancelar ? u'+' : u'-');
        abierto = true;
    }
    void CartelMostrar(bool &Cancelado, const std::optional<Valor> &, const std::optional<Valor> &Linea2,
                       const std::optional<Valor> &) override
    {
        lineas << (Linea2 ? Linea2->texto().trimmed() : QString());
        if (fallarEn > 0 && lineas.size() == fallarEn)
            throw ErrorVB(91, QStringLiteral("Falla del aviso"));
        Cancelado = cancelarEn > 0 && lineas.size() >= cancelarEn;
    }
    void CartelCerrar() override { abierto = false; }
    QStringList registro, lineas;
    int cancelarEn = 0, fallarEn = 0;
    bool abierto = false;
};

class Reposicion : public TomaDePedidos {
protected:
    void SetUp() override
    {
        TomaDePedidos::SetUp();
        auto a = std::make_unique<AvisoDePrueba>();
        aviso = a.get();
        m_anterior = AvisosProgreso::instalar(std::move(a));
        forma.campos[QStringLiteral("FECHA")] = QStringLiteral("10/03/2026");
        forma.campos[QStringLiteral("IDDEPOSITO")] = QStringLiteral("1");
        insertar(QStringLiteral("V_MA_PRECIOSCAB"), {{"IDLISTA", "   5"}, {"TIPOLISTA", "V"}});
        fijarMostrarFrmFiltroReposicion(nullptr);
    }
    void TearDown() override
    {
        AvisosProgreso::instalar(std::move(m_anterior));
        fijarMostrarFrmFiltroReposicion(nullptr);
        TomaDePedidos::TearDown();
    }
    void articuloDe(const char *art, const char *familia, const char *rubro = "", int suspendido = 0,
                    double puntoPedido = 0, double puntoMaximo = 0)
    {
        ejecutar(*db,
                 QStringLiteral("UPDATE V_MA_ARTICULOS SET IdFamilia = %1, idRubro = %2, SUSPENDIDO = %3, "
                                "PuntoPedido = %4, PuntoMaximo = %5 WHERE IDARTICULO = %6")
                     .arg(DB_Dll::SQLValue(Valor(familia)), DB_Dll::SQLValue(Valor(rubro)))
                     .arg(suspendido)
                     .arg(puntoPedido)
                     .arg(puntoMaximo)
                     .arg(DB_Dll::SQLValue(Valor(articulo(art)))));
    }
    void minimo(const char *art, double min, const char *desde = nullptr, const char *hasta = nullptr,
                double minTemporada = 0, const char *deposito = "   1")
    {
        insertar(QStringLiteral("V_TA_DEPOSITO_MM"), {{"idarticulo", articulo(art)},
                                                      {"iddeposito", deposito},
                                                      {"Minimo", min},
                                                      {"DDMM_DESDE", desde ? Valor(desde) : Valor::Null()},
                                                      {"DDMM_HASTA", hasta ? Valor(hasta) : Valor::Null()},
                                                      {"Minimo_DDMM", minTemporada}});
    }
    void stock(const char *art, double cantidad, const char *deposito = "   1")
    {
        insertar(QStringLiteral("STK_MA_ARTICULOS"),
                 {{"IDARTICULO", articulo(art)}, {"Deposito", deposito}, {"STOCK", cantidad}});
    }
    void precio(const char *art, const char *lista = "   5", const char *tipo = "V")
    {
        insertar(QStringLiteral("V_MA_PRECIOS"),
                 {{"IDLISTA", lista}, {"IDARTICULO", articulo(art)}, {"TIPOLISTA", tipo}});
    }
    // The filter dialog's answer.
    void filtros(const char *where, bool proponer = false, bool cancelar = false)
    {
        fijarMostrarFrmFiltrosCarga([=, this](PedidoFiltrosCarga &p) {
            filtrosVistos = p;
            p.Where = QLatin1String(where);
            p.FiltrosFamilias = proponer;
            p.Cancelar = cancelar;
        });
    }
    // The codes the run entered, in order.
    QStringList entrados() const
    {
        QStringList r;
        for (const QString &v : forma.validados)
            r << v.section(u'=', 1);
        return r;
    }
    QStringList fila5(int fila) const
    {
        QStringList r;
        for (int c = 0; c < pedidos->MSFlexGrid5.Cols(); ++c)
            r << pedidos->MSFlexGrid5.TextMatrix(fila, c);
        return r;
    }

    AvisoDePrueba *aviso = nullptr;
    PedidoFiltrosCarga filtrosVistos;

private:
    std::unique_ptr<AvisoProgreso> m_anterior;
};

const QString Filtros = QStringLiteral("UTILIZAR FILTROS PARA INSERTAR ARTICULOS");
const QString Automatica = QStringLiteral("UTILIZAR REPOSICION AUTOMATICA SEGUN VENTA DIA ANTERIOR");

// The setting puts the filters option first; a closed menu asks the automatic option's question,
// and No leaves everything as it was.
TEST_F(Reposicion, MenuDeOpciones)
{
    forma.banderas.mNPReposicionFiltro = true;
    forma.opcion = QStringLiteral("utilizar filtros para insertar articulos");
    filtros("", false, true);
    pedidos->InsertaArticulosReposicion();
    forma.banderas.mNPReposicionFiltro = false;
    forma.opcion.clear();
    dialogos().responder(vbNo);
    pedidos->InsertaArticulosReposicion();
    EXPECT_EQ(forma.menus,
              (QStringList{QStringLiteral("SELECCIONE UNA OPCION:") + Filtros + u'|' + Automatica,
                           QStringLiteral("SELECCIONE UNA OPCION:") + Automatica + u'|' + Filtros}));
    EXPECT_EQ(dialogos().ultimo().texto,
              QStringLiteral("Este proceso cargará la reposición diaria de artículos.\r\n¿Confirma?"));
    EXPECT_EQ(dialogos().ultimo().titulo, u"ATENCIÓN");
    // The filters option brought the tab once; the refused confirmation did not.
    EXPECT_EQ(forma.pestana, 1);
    EXPECT_TRUE(forma.validados.isEmpty());
    EXPECT_EQ(dialogos().vistos().size(), 1);
}

// The filter dialog: SinComodato outside the loan modes, the families button offered; Cancel
// inserts nothing and says nothing. Without the dialog in the program the operator is told.
TEST_F(Reposicion, DialogoDeFiltros)
{
    forma.opcion = Filtros;
    for (bool comodato : {false, true}) {
        forma.banderas.mEnComodato = comodato;
        filtros("", false, true);
        pedidos->InsertaArticulosReposicion();
        EXPECT_EQ(filtrosVistos.SinComodato, !comodato);
        EXPECT_TRUE(filtrosVistos.FiltrosFamilias);
        EXPECT_FALSE(filtrosVistos.FiltroEspecial);
    }
    EXPECT_TRUE(dialogos().vistos().isEmpty());
    fijarMostrarFrmFiltrosCarga(nullptr);
    dialogos().responder(vbOK);
    pedidos->InsertaArticulosReposicion();
    EXPECT_TRUE(dialogos().ultimo().texto.startsWith(u"Opcion no Implementada!"));
    EXPECT_TRUE(forma.validados.isEmpty());
}

// The sources of the filters option.
TEST_F(Reposicion, FuentesDeLaListaConFiltros)
{
    articuloDe("A", "ABC123X", "R1");
    articuloDe("B", "ABC123Y", "R2");
    articuloDe("C", "XYZ", "R1");
    articuloDe("R", "ZZZ", "R1", 1); // suspended
    precio("A");
    precio("B");
    minimo("A", 10);
    minimo("B", 10);
    minimo("C", 10);
    stock("A", 2);
    stock("B", 3);
    stock("C", 20); // above its minimum
    minimo("A", 1, nullptr, nullptr, 0, "   7");
    struct Caso {
        const char *nombre, *deposito, *lista, *where;
        bool proponer;
        QStringList entrados;
        int filas5;
    } casos[] = {
        {"con minimos, lista y rubro",
         "1",
         "5",
         " where ltrim(IdRubro) in ('R1') ",
         false,
         {QStringLiteral("A")},
         1},
        {"con minimos sin lista",
         "1",
         "",
         "",
         false,
         {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")},
         1},
        {"sin minimos con lista",
         "2",
         "5",
         "",
         false,
         {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")},
         1},
        {"proponer familias ABC123", "1", "", "", true, {QStringLiteral("A"), QStringLiteral("B")}, 3},
        {"proponer familias con lista", "1", "5", "", true, {QStringLiteral("A"), QStringLiteral("B")}, 3},
    };
    fijarMostrarFrmFiltroReposicion([](PedidoFiltroReposicion &p) {
        p.OK = true;
        p.FamiliaSeleccionada = QStringLiteral("ABC123");
    });
    forma.opcion = Filtros;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        forma.validados.clear();
        pedidos->InicializaGrillaReposicion();
        forma.campos[QStringLiteral("IDDEPOSITO")] = QLatin1String(c.deposito);
        forma.campos[QStringLiteral("IDLISTA")] = QLatin1String(c.lista);
        filtros(c.where, c.proponer);
        dialogos().responder(vbOK);
        pedidos->InsertaArticulosReposicion();
        EXPECT_EQ(entrados(), c.entrados);
        EXPECT_EQ(pedidos->MSFlexGrid5.Rows(), c.filas5);
    }
}

// The family dialog is handed the below-minimum rows and the family chosen last time, and keeps
// the one chosen now; cancelled, nothing is inserted.
TEST_F(Reposicion, DialogoDeFamilias)
{
    minimo("A", 10);
    QList<std::int16_t> indices;
    QString sql;
    fijarMostrarFrmFiltroReposicion([&](PedidoFiltroReposicion &p) {
        indices << p.sIndex;
        sql = p.sql;
        p.sIndex = std::int16_t(p.sIndex + 1);
        p.OK = indices.size() < 3;
        p.ReponerTodas = true;
    });
    forma.opcion = Filtros;
    for (int i = 0; i < 3; ++i) {
        filtros(" where idfamilia in ('Q') ", true);
        if (i < 2)
            dialogos().responder(vbOK);
        pedidos->InsertaArticulosReposicion();
    }
    EXPECT_EQ(indices, (QList<std::int16_t>{0, 1, 2}));
    EXPECT_EQ(pedidos->mIndiceFamilia, 3);
    EXPECT_TRUE(sql.contains(u"STK_MA_ARTICULOS_DEPOSITOS_MM"));
    EXPECT_FALSE(sql.contains(u"'Q'"));
    // Two runs with every family: the filter clause left A out both times.
    EXPECT_EQ(dialogos().vistos().size(), 2);
    EXPECT_TRUE(dialogos().ultimo().texto.startsWith(u"No se han encontrado"));
}

// The quantity mode: sold, minimum (seasonal), stock and pending give what to replenish, its row
// in MSFlexGrid5 and the quantity of the line; nothing to replenish skips the article.
TEST_F(Reposicion, Cantidades)
{
    articuloDe("A", "F1");
    articuloDe("B", "F1");
    articuloDe("C", "F1");
    minimo("A", 10);
    minimo("B", 10, "01/03", "31/03", 20); // the season holds the header date
    minimo("C", 10);
    stock("A", 8);
    stock("B", -4);
    stock("C", 9);
    for (const auto &[dia, art] : {std::pair{10, "A"}, std::pair{9, "C"}})
        ejecutar(*db, QStringLiteral("INSERT INTO STK_MOVDIARIO1 (FECHA, IDDEPOSITO, IDARTICULO, Cantidad) "
                                     "VALUES (%1, '   1', %2, -7)")
                          .arg(DB_Dll::SQLValue(Valor(QDate(2026, 3, dia))),
                               DB_Dll::SQLValue(Valor(articulo(art)))));
    // Pending in order notes: 3 and 1 of B, 1 of C (which then has nothing to replenish).
    for (const auto &[n, art, pendiente] :
         {std::tuple{1, "B", 3.0}, std::tuple{2, "B", 1.0}, std::tuple{3, "C", 1.0}})
        insertar(QStringLiteral("V_MV_CPTEINSUMOS"),
                 {{"TC", "NP"},
                  {"IDCOMPROBANTE", QStringLiteral("00010000000%1").arg(n)},
                  {"IDARTICULO", articulo(art)},
                  {"IdDeposito", "   1"},
                  {"Cantidad", pendiente + 1},
                  {"Cantidadpreparada", 1}});
    fijarMostrarFrmFiltroReposicion([](PedidoFiltroReposicion &p) {
        p.OK = true;
        p.ReponerTodas = true;
    });
    forma.opcion = Filtros;
    filtros("", true);
    dialogos().responder(vbOK);
    pedidos->InsertaArticulosReposicion();
    EXPECT_EQ(entrados(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    // A movement of -7 on the header date is 7 sold: 7 + 10 - 8.
    EXPECT_EQ(fila5(1), (QStringList{QStringLiteral("A"), QStringLiteral("Art"), QStringLiteral("7"),
                                     QStringLiteral("10"), QStringLiteral("8"), QStringLiteral("0"),
                                     QStringLiteral("9")}));
    // Stock -4 is not added: 0 + 20 - 4 pending.
    EXPECT_EQ(fila5(2), (QStringList{QStringLiteral("B"), QStringLiteral("Art"), QStringLiteral("0"),
                                     QStringLiteral("20"), QStringLiteral("-4"), QStringLiteral("4"),
                                     QStringLiteral("16")}));
    EXPECT_EQ(g2().TextMatrix(1, ColArticulo::Cantidad), u"9");
    EXPECT_EQ(g2().TextMatrix(2, ColArticulo::Cantidad), u"16");
    EXPECT_EQ(dialogos().ultimo().texto, u"Se encontraron 2 artículos que necesitan reposición.");
    EXPECT_EQ(forma.infoRep, 1);
}

// The seasonal window: both ends in the header date's year, a window over the year end, and texts
// that make no window.
TEST_F(Reposicion, VentanaDeTemporada)
{
    struct Caso {
        const char *fecha, *desde, *hasta;
        bool dentro;
    } casos[] = {
        {"01/06/2026", "01/06", "31/08", true},  {"31/08/2026", "01/06", "31/08", true},
        {"31/05/2026", "01/06", "31/08", false}, {"15/07/2031", "01/06", "31/08", true},
        {"15/12/2026", "01/12", "31/01", true},  {"10/01/2027", "01/12", "31/01", true},
        {"15/06/2026", "01/12", "31/01", false}, {"15/06/2026", "01/06", "", false},
        {"15/06/2026", "01/02", "31/02", false}, {"15/06/2026", "xx", "31/08", false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(
            TBPedidos::EnTemporada(QDate::fromString(QLatin1String(c.fecha), QStringLiteral("dd/MM/yyyy")),
                                   QLatin1String(c.desde), QLatin1String(c.hasta)),
            c.dentro)
            << c.fecha << " " << c.desde << "-" << c.hasta;
}

// The filter clause joins the source by its tokens: only the WHERE keyword becomes AND, and only the
// column IDRUBRO becomes RUBRO on the price-list view, never inside a value.
TEST_F(Reposicion, UnionDelFiltro)
{
    const QString fuente = QStringLiteral("SELECT * FROM T WHERE X = 1");
    EXPECT_EQ(TBPedidos::UneFiltro(fuente, QString(), true), fuente);
    EXPECT_EQ(
        TBPedidos::UneFiltro(fuente, QStringLiteral(" where ltrim(IdRubro) in ('where','IDRUBRO') "), true),
        fuente + QStringLiteral(" AND ltrim(RUBRO) in ('where','IDRUBRO')"));
    EXPECT_EQ(TBPedidos::UneFiltro(fuente, QStringLiteral(" where ltrim(IdRubro) in ('a') "), false),
              fuente + QStringLiteral(" AND ltrim(IdRubro) in ('a')"));
}

// Without the quantity mode every listed article enters with 0 and counts, MSFlexGrid5 gets no row;
// a cancel on the notice lets the article on screen finish; a refused last article keeps its row.
TEST_F(Reposicion, SinCantidadesCancelYFilas)
{
    forma.opcion = Filtros;
    filtros("");
    aviso->cancelarEn = 2;
    dialogos().responder(vbOK);
    pedidos->InsertaArticulosReposicion();
    EXPECT_EQ(entrados(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(aviso->registro, QStringList{QStringLiteral("inicio Analizando Datos+")});
    EXPECT_EQ(aviso->lineas, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_FALSE(aviso->abierto);
    EXPECT_EQ(dialogos().ultimo().texto, u"Se encontraron 2 artículos que necesitan reposición.");
    EXPECT_EQ(dialogos().ultimo().titulo, u"Aviso al Usuario");
    EXPECT_EQ(dialogos().ultimo().icono, vbInformation);
    EXPECT_EQ(lineas(), (QStringList{QStringLiteral("A=0"), QStringLiteral("B=0")}));
    EXPECT_EQ(pedidos->MSFlexGrid5.Rows(), 1);
    EXPECT_EQ(forma.infoRep, 1);
    EXPECT_FALSE(area->mCargaAutomatica);

    // All four, the last one (R) refused: its row stays at the end.
    aviso->cancelarEn = 0;
    aviso->lineas.clear();
    pedidos->mCancelaCarga = false;
    g2().setRows(2);
    g2().setTextMatrix(1, ColArticulo::Codigo, QString());
    dialogos().responder(vbOK);
    pedidos->InsertaArticulosReposicion();
    EXPECT_EQ(g2().Rows(), 5);
    EXPECT_EQ(g2().TextMatrix(4, ColArticulo::Codigo), u"R");
    EXPECT_EQ(dialogos().ultimo().texto, u"Se encontraron 4 artículos que necesitan reposición.");
}

// The family rule's refusal stops the run before the next article.
TEST_F(Reposicion, LaMezclaDeFamiliasDetieneLaCorrida)
{
    forma.opcion = Filtros;
    filtros("");
    forma.alValidar = [this] { forma.mezcla = true; };
    dialogos().responder(vbOK);
    pedidos->InsertaArticulosReposicion();
    EXPECT_EQ(entrados(), QStringList{QStringLiteral("A")});
    EXPECT_EQ(dialogos().ultimo().texto, u"Se encontraron 1 artículo que necesita reposición.");
}

// The automatic reposition lists what is below its minimum, or below its reorder point, without
// dialogs; every article once, with 0.
TEST_F(Reposicion, Automatica)
{
    articuloDe("A", "F1", "", 0, 5, 0);
    articuloDe("B", "F1", "", 0, 6, 10);
    articuloDe("C", "F1", "", 0, 0, 0); // no reorder point
    minimo("A", 10);
    minimo("B", 3);
    stock("A", 3);
    stock("B", 3); // equals its minimum
    stock("A", 1, "    ");
    stock("C", -1);
    precio("A");
    struct Caso {
        const char *nombre, *deposito, *lista;
        QStringList entrados;
    } casos[] = {
        {"con minimos", "1", "", {QStringLiteral("A")}},
        {"con minimos y lista", "1", "5", {QStringLiteral("A")}},
        {"sin minimos", "2", "", {QStringLiteral("A"), QStringLiteral("B")}},
        {"sin minimos con lista", "2", "5", {QStringLiteral("A")}},
    };
    // Without minimums warehouse "   2" has no rows: its stock is the rows without a warehouse.
    stock("B", 2, "    ");
    forma.opcion.clear();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        forma.validados.clear();
        aviso->lineas.clear();
        forma.campos[QStringLiteral("IDDEPOSITO")] = QLatin1String(c.deposito);
        forma.campos[QStringLiteral("IDLISTA")] = QLatin1String(c.lista);
        dialogos().responder(vbYes);
        dialogos().responder(vbOK);
        pedidos->InsertaArticulosReposicion();
        EXPECT_EQ(entrados(), c.entrados);
        EXPECT_EQ(aviso->lineas.value(0), u"A-Art");
        EXPECT_EQ(pedidos->MSFlexGrid5.Rows(), 1);
    }
    // Warehouse "   1" without minimums for its stock rows: A's two rows (3 and 1) are one line.
    ejecutar(*db, QStringLiteral("DELETE FROM V_TA_DEPOSITO_MM"));
    forma.validados.clear();
    forma.campos[QStringLiteral("IDDEPOSITO")] = QStringLiteral("1");
    forma.campos[QStringLiteral("IDLISTA")] = QString();
    dialogos().responder(vbYes);
    dialogos().responder(vbOK);
    pedidos->InsertaArticulosReposicion();
    EXPECT_EQ(entrados(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}

// An empty list opens no notice and says so; hostile header values are values.
TEST_F(Reposicion, ListaVaciaYValoresHostiles)
{
    forma.campos[QStringLiteral("IDDEPOSITO")] = QStringLiteral("1' OR '1'='1");
    forma.campos[QStringLiteral("IDLISTA")] = QStringLiteral("5'--");
    forma.campos[QStringLiteral("FECHA")] = QStringLiteral("31/02/2026");
    dialogos().responder(vbYes);
    dialogos().responder(vbOK);
    pedidos->InsertaArticulosReposicion();
    EXPECT_TRUE(aviso->registro.isEmpty());
    EXPECT_EQ(dialogos().ultimo().texto, u"No se han encontrado artículos que necesiten reposición.");
    EXPECT_TRUE(forma.validados.isEmpty());
}

// A warehouse without minimums closed with "&Proponer Familias": the family chosen narrows the
// reorder-point list to its codes, every family leaves it whole, and no quantities are worked out.
TEST_F(Reposicion, ProponerFamiliasSinMinimos)
{
    articuloDe("A", "ABC123X", "", 0, 5, 0);
    articuloDe("B", "XYZ", "", 0, 5, 0);
    stock("A", 1, "   2");
    stock("B", 1, "   2");
    forma.campos[QStringLiteral("IDDEPOSITO")] = QStringLiteral("2");
    forma.opcion = Filtros;
    for (bool todas : {false, true}) {
        SCOPED_TRACE(todas);
        forma.validados.clear();
        QString sql;
        fijarMostrarFrmFiltroReposicion([&sql, todas](PedidoFiltroReposicion &p) {
            sql = p.sql;
            p.OK = true;
            p.ReponerTodas = todas;
            p.FamiliaSeleccionada = QStringLiteral("ABC123");
        });
        filtros("", true);
        dialogos().responder(vbOK);
        pedidos->InsertaArticulosReposicion();
        EXPECT_TRUE(sql.contains(u"PUNTOPEDIDO"));
        const QStringList esperados =
            todas ? QStringList{QStringLiteral("A"), QStringLiteral("B")} : QStringList{QStringLiteral("A")};
        EXPECT_EQ(entrados(), esperados);
        EXPECT_EQ(pedidos->MSFlexGrid5.Rows(), 1);
    }
}

// An Abort while the list is walked ends the run at once, the notice closed and no count told.
TEST_F(Reposicion, AbortarAlRecorrerCierraElAviso)
{
    forma.opcion = Filtros;
    filtros("");
    aviso->fallarEn = 2;
    dialogos().responder(vbAbort);
    pedidos->InsertaArticulosReposicion();
    EXPECT_EQ(entrados(), QStringList{QStringLiteral("A")});
    EXPECT_TRUE(dialogos().ultimo().texto.contains(u"Falla del aviso"));
    EXPECT_FALSE(aviso->abierto);
    EXPECT_FALSE(area->mCargaAutomatica);
}

} // namespace
