// The lot and serial lists of a line (items, positions, counts, the CHR(255) form, the lists of an
// article across the grid, the item search) and the requests that hand them to the lot forms and read
// them back, with scripted forms that record what was set on them, and the stand-ins of the forms not
// built yet.
#include "document/documento_prueba.h"
#include "document/grilla/columnas_grilla.h"
#include "document/servicios/clscmncptes.h"
#include "document/stock/formularios_lotes.h"
#include "document/stock/modglobal_despachos.h"
#include "platform/ui/dialogos.h"
#include "support/dialogos_prueba.h"
#include "support/log_errores_prueba.h"
#include "util/log_prueba.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace C = ColArticulo;

namespace {

// The texts as a list.
QStringList Ls(const std::vector<const char *> &textos)
{
    QStringList r;
    for (const char *t : textos)
        r << QString::fromUtf8(t);
    return r;
}

// "|" lists written with "~" for CHR(255).
QString L(const char *texto)
{
    return QString::fromUtf8(texto).replace(u'~', QChar(0xFF));
}

TEST(ListasDeLotes, ItemsDistintosCantidadYMarca)
{
    const struct {
        const char *lista, *distintos;
        int cantidad;
    } casos[] = {
        {"|A|B|a||", " A B", 4},
        {"", "", 0},
        {"A17", "", 1},              // one value without separator
        {"|A17|B02", " A17", 2},     // the unclosed last item is not read as distinct
        {"A17|B02|", " A17 B02", 2}, // no leading "|"
        {"|A17|-|B02|", " A17 - B02", 3},
        {"| |x| X |", " x", 3},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.lista);
        EXPECT_EQ(ClsCmnCptes::StrSerieLote(QString::fromUtf8(c.lista)), QString::fromUtf8(c.distintos));
        EXPECT_EQ(ClsCmnCptes::Cantidad_Series_Lotes(QString::fromUtf8(c.lista)), c.cantidad);
    }
    EXPECT_EQ(ClsCmnCptes::InsertaCHR255(QStringLiteral("|A|B|")), L("|A~|B~|"));
    EXPECT_EQ(ClsCmnCptes::InsertaCHR255(QStringLiteral("A17|B02|")), L("|17~|B02~|")); // first one lost
}

// The printed lots of a line: those whose quantity at the same position is above zero, each with a
// blank after it; the caller's lot list loses its CHR(255) marks.
TEST(ListasDeLotes, LotesConCantidadParaImprimir)
{
    struct Caso {
        const char *lotes, *cantidades, *texto;
    };
    const Caso casos[] = {
        {"|A17~|B02~|", "|3|2|-|", "A17 B02 "},
        {"|L1|L2|L3|", "|2|0|1.5|", "L1 L3 "},
        {"L1|L2|L3", "2|0|1,5", "L1 L3 "},
        {"| L1 || L2 |", "|1|1|1|", "L1  L2 "},
        {"|L1|L2|L3|", "|1|", "L1 "},
        {"|L1|L2|", "", ""},
        {"|L1|L2|", "|-1|x|", ""},
        {"|A17|A17|", "|2~|1~|", "A17 A17 "},
        {"", "|1|", " "},
        {"|", "|", ""},
        {"|O'Brien~|", "|1|", "O'Brien "},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.lotes);
        QString lotes = L(c.lotes);
        EXPECT_EQ(ModGlobal::Cuenta_Series_Lotes(lotes, L(c.cantidades)), QString::fromUtf8(c.texto));
        EXPECT_EQ(lotes, L(c.lotes).remove(QChar(0xFF)));
    }
}

// The items of a list, trimmed, empty ones included, with one empty element after them.
TEST(ListasDeLotes, ItemsDeUnaLista)
{
    const struct {
        const char *lista;
        std::vector<const char *> items;
    } casos[] = {
        {"|L1||L2|", {"L1", "", "L2", ""}},
        {" L1 |L2", {"L1", "L2", ""}},
        {"|L1|L2|", {"L1", "L2", ""}},
        {"|", {""}},
        {"", {""}},
        {"| a | b |  ", {"a", "b", ""}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.lista);
        QStringList items{QStringLiteral("viejo")};
        ModGlobal::Cuenta_Series_Y_Lotes(QString::fromUtf8(c.lista), items);
        EXPECT_EQ(items, Ls(c.items));
    }
}

TEST(ListasDeLotes, PosicionesCantidadesYLotes)
{
    const struct {
        const char *posiciones, *lotes;
        std::vector<const char *> arrPosiciones, arrCantidades, arrLotes;
    } casos[] = {
        {"|P1*3|P2*2|", "|L1|L2|", {"P1", "P2", ""}, {"3", "2", ""}, {"L1", "L2", ""}},
        {"P1*3", "|L1|", {""}, {""}, {"L1", ""}}, // no "|": no position
        {"", "", {""}, {""}, {""}},
        {"|P1*3*1| P2*x |", "", {"P1", "P2", ""}, {"3*1", "x", ""}, {""}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.posiciones);
        QStringList p{QStringLiteral("viejo")}, q, l;
        ClsCmnCptes::DescomponePosicionCantidadLote(QString::fromUtf8(c.posiciones),
                                                    QString::fromUtf8(c.lotes), p, q, l);
        EXPECT_EQ(p, Ls(c.arrPosiciones));
        EXPECT_EQ(q, Ls(c.arrCantidades));
        EXPECT_EQ(l, Ls(c.arrLotes));
    }
}

TEST(ListasDeLotes, BusquedaDeItems)
{
    const struct {
        const char *lista, *buscado;
        int posicion;
    } casos[] = {
        {"|A17|B02|", "b02", 2}, {"|A17|B02|", " C11 ", 3}, {"", "A17", 0}, {"A17", "A17", 0}, // no "|"
        {"A17|B02|", "B02", 2},  {"|A17|B02", "a17", 1}, // found before the unclosed item
        {"|A17|-|", "-", 2},
    };
    for (const auto &c : casos)
        EXPECT_EQ(ClsCmnCptes::Busca_Lotes_Series(QString::fromUtf8(c.lista), QString::fromUtf8(c.buscado)),
                  c.posicion)
            << c.lista << " " << c.buscado;
}

// A list that cannot be cut goes to the data layer's error box under the routine's name; the answer
// decides what comes back.
TEST(ListasDeLotes, ListaQueNoSePuedeCortar)
{
    const struct {
        int respuesta;
        int posicion; // Busca_Lotes_Series of "|A17|B02" for B02
        std::vector<const char *> arrPosiciones, arrCantidades, arrLotes; // of "|P1*3|P2*2" and "|L1|"
    } casos[] = {
        {vbAbort, 0, {"P1*3", ""}, {""}, {""}},
        {vbIgnore, 2, {"P1", ""}, {"3", ""}, {"L1", ""}},
    };
    CarpetaLogTemporal log;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.respuesta);
        DialogosDePrueba dialogos;
        dialogos->responder(c.respuesta);
        EXPECT_EQ(ClsCmnCptes::Busca_Lotes_Series(QStringLiteral("|A17|B02"), QStringLiteral("B02")),
                  c.posicion);
        EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("Busca_Lotes_Series")))
            << dialogos->ultimo().titulo.toStdString();
        EXPECT_TRUE(
            dialogos->ultimo().texto.startsWith(QStringLiteral("Ha ocurrido el Siguiente Error (5)")));

        dialogos->responder(c.respuesta);
        QStringList p, q, l;
        ClsCmnCptes::DescomponePosicionCantidadLote(QStringLiteral("|P1*3|P2*2"), QStringLiteral("|L1|"), p,
                                                    q, l);
        EXPECT_TRUE(
            prueba::ultimaLineaLogErrores().contains(QStringLiteral("DescomponePosicionCantidadLote")));
        EXPECT_EQ(p, Ls(c.arrPosiciones));
        EXPECT_EQ(q, Ls(c.arrCantidades));
        EXPECT_EQ(l, Ls(c.arrLotes));
    }
    // A position without "*", passed over: kept whole, without a quantity.
    DialogosDePrueba dialogos;
    dialogos->responder(vbIgnore);
    QStringList p, q, l;
    ClsCmnCptes::DescomponePosicionCantidadLote(QStringLiteral("|P1|P2*2|"), QString(), p, q, l);
    EXPECT_EQ(p, (Ls({"P1", "P2", ""})));
    EXPECT_EQ(q, (Ls({"", "2", ""})));
}

// The lists of the article's lines, in row order, joined into one list each.
TEST(ListasDeLotes, ListasDelArticuloEnLaGrilla)
{
    struct FilaLote {
        const char *articulo, *lotes, *cantidades;
    };
    const struct {
        std::vector<FilaLote> filas;
        const char *lotes, *cantidades;
    } casos[] = {
        {{{"A1", "|A17~|", "|3|"}, {"B1", "|Z~|", "|9|"}, {" a1 ", "|B02~|", "|2|"}}, "|A17~|B02~|", "|3|2|"},
        {{{"A1", "", ""}, {"A1", "|B02~|", "|2|"}}, "|B02~|", "|2|"}, // an empty first list
        {{{"B1", "|Z~|", "|9|"}}, "", ""},
    };
    for (const auto &c : casos) {
        GrillaFlex g;
        g.setCols(C::Columnas);
        g.setRows(int(c.filas.size()) + 1);
        for (int i = 0; i < int(c.filas.size()); ++i) {
            g.setTextMatrix(i + 1, C::Codigo, QString::fromUtf8(c.filas[i].articulo));
            g.setTextMatrix(i + 1, C::NroLote, L(c.filas[i].lotes));
            g.setTextMatrix(i + 1, C::NroSerie, QString::fromUtf8(c.filas[i].cantidades));
        }
        g.setTextMatrix(0, C::Codigo, QStringLiteral("A1")); // the header row is not a line
        QString lotes = QStringLiteral("viejo"), cantidades = QStringLiteral("viejo");
        ClsCmnCptes::CuentaLotesEnGrilla(g, QStringLiteral("A1"), lotes, cantidades);
        EXPECT_EQ(lotes, L(c.lotes));
        EXPECT_EQ(cantidades, QString::fromUtf8(c.cantidades));
    }
}

// What a scripted form saw: the properties in the order they were set, its commands, and the values
// it held when it was shown or accepted.
struct Registro {
    QStringList propiedades;
    QStringList comandos;
    int creados = 0;
};

class CargaLotesGuionada : public FrmCargaLotesySeries {
public:
    explicit CargaLotesGuionada(Registro &r) : m_r(r) {}
    std::function<void(FrmCargaLotesySeries &)> alMostrar, alAceptar, alCargar;

    void CargaDatos() override
    {
        m_r.comandos << QStringLiteral("CargaDatos");
        if (alCargar)
            alCargar(*this);
    }
    bool CmdAceptar_Click() override
    {
        m_r.comandos << QStringLiteral("CmdAceptar_Click");
        if (alAceptar)
            alAceptar(*this);
        return acepta;
    }
    bool acepta = true; // false: the acceptance stops on its message
    void MostrarModal() override
    {
        m_r.comandos << QStringLiteral("MostrarModal");
        if (alMostrar)
            alMostrar(*this);
    }
    void Unload() override { m_r.comandos << QStringLiteral("Unload"); }

protected:
    void propiedadFijada(const char *p) override { m_r.propiedades << QString::fromLatin1(p); }

private:
    Registro &m_r;
};

class LoteyPosicionGuionada : public FrmLoteyPosicion {
public:
    explicit LoteyPosicionGuionada(Registro &r) : m_r(r) {}
    std::function<void(FrmLoteyPosicion &)> alMostrar;

    void CargaDatos() override { m_r.comandos << QStringLiteral("CargaDatos"); }
    void MostrarModal() override
    {
        m_r.comandos << QStringLiteral("MostrarModal");
        if (alMostrar)
            alMostrar(*this);
    }
    void Unload() override { m_r.comandos << QStringLiteral("Unload"); }

protected:
    void propiedadFijada(const char *p) override { m_r.propiedades << QString::fromLatin1(p); }

private:
    Registro &m_r;
};

class PedidosDeLotes : public prueba::ConDocumento {
protected:
    void SetUp() override
    {
        ConDocumento::SetUp();
        ajuste("DepositoDefault", "9");
        g2.setCols(C::Columnas);
        g2.setRows(1);
    }
    void TearDown() override
    {
        FormulariosLotes::fijarFabricaCargaLotes({});
        FormulariosLotes::fijarFabricaLoteyPosicion({});
        ConDocumento::TearDown();
    }
    // Every lot form the requests take is a scripted one, set up by `preparar`.
    void formularios(std::function<void(CargaLotesGuionada &)> preparar = {})
    {
        FormulariosLotes::fijarFabricaCargaLotes([this, preparar] {
            ++r.creados;
            auto f = std::make_unique<CargaLotesGuionada>(r);
            if (preparar)
                preparar(*f);
            return f;
        });
    }
    void posiciones(std::function<void(LoteyPosicionGuionada &)> preparar = {})
    {
        FormulariosLotes::fijarFabricaLoteyPosicion([this, preparar] {
            ++r.creados;
            auto f = std::make_unique<LoteyPosicionGuionada>(r);
            if (preparar)
                preparar(*f);
            return f;
        });
    }
    int linea(const char *articulo, const QString &lotes, const char *cantidades)
    {
        const int f = g2.Rows();
        g2.setRows(f + 1);
        g2.setTextMatrix(f, C::Codigo, QString::fromLatin1(articulo));
        g2.setTextMatrix(f, C::NroLote, lotes);
        g2.setTextMatrix(f, C::NroSerie, QString::fromLatin1(cantidades));
        return f;
    }
    // An exit request for row `fila`, as the sales form asks it.
    struct Salida {
        double cantidad = 5;
        QString lotes, cantidades, deposito = QStringLiteral("1");
    };
    Salida salida(int fila, double cantidad, bool mostrar, const QString &deposito = QStringLiteral("1"))
    {
        Salida s;
        s.cantidad = cantidad;
        s.deposito = deposito;
        s.lotes = QStringLiteral("sin tocar");
        s.cantidades = QStringLiteral("sin tocar");
        ClsCmnCptes::PideSerieLote_Salidas(g2, g2.TextMatrix(fila, C::Codigo), QStringLiteral("Tornillo"),
                                           s.cantidad, g2.TextMatrix(fila, C::NroLote),
                                           g2.TextMatrix(fila, C::NroSerie), s.lotes, s.cantidades, true,
                                           false, false, s.deposito, mostrar);
        return s;
    }

    Registro r;
};

// A quantity of exactly 0 opens no form: entries and positions give two empty lists, exits keep their
// outputs and only an empty warehouse becomes the default one.
TEST_F(PedidosDeLotes, CantidadCeroNoAbreFormulario)
{
    formularios();
    posiciones();
    QString serie = QStringLiteral("x"), lote = QStringLiteral("y");
    ClsCmnCptes::PideSerieLote(QStringLiteral("A1"), 0, QStringLiteral("|S1|"), QStringLiteral("|L1|"), serie,
                               lote, true, false, false);
    EXPECT_EQ(serie, QString());
    EXPECT_EQ(lote, QString());
    serie = QStringLiteral("x"), lote = QStringLiteral("y");
    ClsCmnCptes::PidePosicionLote(QStringLiteral("A1"), QStringLiteral("UN"), 0, QStringLiteral("   1"),
                                  QStringLiteral("|P1*1|"), QString(), serie, lote, true, true);
    EXPECT_EQ(serie, QString());
    EXPECT_EQ(lote, QString());

    const int f = linea("A1", L("|A17~|"), "|2|");
    const struct {
        QString deposito, queda;
    } depositos[] = {{QString(), QStringLiteral("9")},
                     {QStringLiteral(" "), QStringLiteral(" ")},
                     {QStringLiteral("1"), QStringLiteral("1")}};
    for (const auto &d : depositos) {
        const Salida s = salida(f, 0, true, d.deposito);
        EXPECT_EQ(s.deposito, d.queda);
        EXPECT_EQ(s.lotes, QStringLiteral("sin tocar"));
        EXPECT_EQ(s.cantidades, QStringLiteral("sin tocar"));
        EXPECT_EQ(s.cantidad, 0);
    }
    EXPECT_EQ(r.creados, 0);
}

// Exits on the second line of an article: the form gets the picks of both lines as taken ones and the
// warehouse in 4 characters; it settles 4 of the 5 asked, and its lists come back as it holds them.
TEST_F(PedidosDeLotes, SalidasEnLaSegundaLineaDelArticulo)
{
    linea("A1", L("|A17~|"), "|2|");
    linea("B1", L("|Z~|"), "|9|");
    const int f = linea("A1", L("|B02~|"), "|1|");
    QString deposito, existentes, cantidadesExistentes, etiqueta;
    formularios([&](CargaLotesGuionada &c) {
        c.alMostrar = [&](FrmCargaLotesySeries &form) {
            deposito = form.Deposito();
            existentes = form.LotesExistentes();
            cantidadesExistentes = form.SeriesExistentes();
            etiqueta = form.lblArticulo();
            EXPECT_EQ(form.Lotes(), L("|B02~|"));
            EXPECT_EQ(form.Series(), QStringLiteral("|1|"));
            EXPECT_TRUE(form.EsConsultaDeSerieLote());
            EXPECT_TRUE(form.EsLote());
            EXPECT_FALSE(form.EsSerie());
            form.setCantidad(4);
            form.setLotes(L(" |A17~|B02~| "));
            form.setSeries(QStringLiteral(" |3|1| "));
        };
    });
    const Salida s = salida(f, 5, true);
    EXPECT_EQ(r.propiedades,
              (Ls({"Cantidad", "Articulo", "EsConsultaDeSerieLote", "EsLote", "EsSerie", "EsTalle",
                   "Deposito", "Lotes", "Series", "LotesExistentes", "SeriesExistentes", "lblArticulo",
                   "MostrarForm", "Cantidad", "Lotes", "Series"})));
    EXPECT_EQ(r.comandos, (Ls({"CargaDatos", "MostrarModal", "Unload"})));
    EXPECT_EQ(deposito, QStringLiteral("   1"));
    EXPECT_EQ(existentes, L("|A17~|B02~|"));
    EXPECT_EQ(cantidadesExistentes, QStringLiteral("|2|1|"));
    EXPECT_EQ(etiqueta, QStringLiteral("A1 - Tornillo"));
    EXPECT_EQ(s.cantidad, 4);
    EXPECT_EQ(s.lotes, L(" |A17~|B02~| "));
    EXPECT_EQ(s.cantidades, QStringLiteral(" |3|1| "));
    EXPECT_EQ(r.creados, 1);
}

// Not shown, the form accepts by itself; an accept that stops on its message leaves the previous
// lists, and they come back.
TEST_F(PedidosDeLotes, SalidasSinMostrarQueSeDetienen)
{
    const int f = linea("A1", L("|A17~|"), "|2|");
    formularios([](CargaLotesGuionada &c) {
        c.alAceptar = [](FrmCargaLotesySeries &) {
            Dialogos::MsgBox(QStringLiteral("No hay stock suficiente"), vbCritical,
                             QStringLiteral("Atencion"));
        };
    });
    dialogosInesperados->responder(vbOK);
    const Salida s = salida(f, 3, false);
    EXPECT_EQ(r.comandos, (Ls({"CargaDatos", "CmdAceptar_Click", "Unload"})));
    EXPECT_EQ(s.lotes, L("|A17~|"));
    EXPECT_EQ(s.cantidades, QStringLiteral("|2|"));
    EXPECT_EQ(s.cantidad, 3);
}

// Entries: the form's lists trimmed; a cancelled form has built none, so two empty lists come back.
TEST_F(PedidosDeLotes, EntradasAceptadasYCanceladas)
{
    bool aceptar = true;
    formularios([&](CargaLotesGuionada &c) {
        c.alMostrar = [&](FrmCargaLotesySeries &form) {
            EXPECT_EQ(form.SeriesAnteriores(), QStringLiteral("|S0|"));
            EXPECT_EQ(form.Cantidad(), -2); // a negative quantity opens the form too
            if (aceptar)
                form.setSeries(QStringLiteral(" |S1|S2| "));
        };
    });
    QString serie = QStringLiteral("x"), lote = QStringLiteral("y");
    ClsCmnCptes::PideSerieLote(QStringLiteral("A1"), -2, QStringLiteral("|S0|"), QString(), serie, lote, true,
                               false, false);
    EXPECT_EQ(serie, QStringLiteral("|S1|S2|"));
    EXPECT_EQ(lote, QString());
    EXPECT_EQ(r.propiedades, (Ls({"Cantidad", "EsSerie", "EsLote", "EsTalle", "Articulo", "SeriesAnteriores",
                                  "LotesAnteriores", "lblArticulo", "Series"})));
    EXPECT_EQ(r.comandos, (Ls({"CargaDatos", "MostrarModal", "Unload"})));

    aceptar = false;
    serie = QStringLiteral("x"), lote = QStringLiteral("y");
    ClsCmnCptes::PideSerieLote(QStringLiteral("A1"), -2, QStringLiteral("|S0|"), QString(), serie, lote, true,
                               false, false);
    EXPECT_EQ(serie, QString());
    EXPECT_EQ(lote, QString());
    EXPECT_EQ(r.creados, 2); // a new form each time
}

// Positions: the review flag follows the previous lists; the lists come back trimmed.
TEST_F(PedidosDeLotes, PosicionesYLotes)
{
    const struct {
        const char *posicionesAnt, *lotesAnt;
        bool revision;
    } casos[] = {{"|P1*1|", "", true}, {"", "|L1|", true}, {"", "", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.posicionesAnt) + c.lotesAnt);
        r = Registro();
        bool revision = !c.revision;
        QString unidad, deposito;
        posiciones([&](LoteyPosicionGuionada &p) {
            p.alMostrar = [&](FrmLoteyPosicion &form) {
                revision = form.EsConsultaDePosicionLote();
                unidad = form.IUNIDAD();
                deposito = form.Deposito();
                form.setPosiciones(QStringLiteral(" |P2*3| "));
                form.setLotes(QStringLiteral(" |L2| "));
            };
        });
        QString pos, lote;
        ClsCmnCptes::PidePosicionLote(QStringLiteral("A1"), QStringLiteral("  UN"), 3, QStringLiteral("   1"),
                                      QString::fromLatin1(c.posicionesAnt), QString::fromLatin1(c.lotesAnt),
                                      pos, lote, true, true);
        EXPECT_EQ(revision, c.revision);
        EXPECT_EQ(unidad, QStringLiteral("  UN"));
        EXPECT_EQ(deposito, QStringLiteral("   1"));
        EXPECT_EQ(pos, QStringLiteral("|P2*3|"));
        EXPECT_EQ(lote, QStringLiteral("|L2|"));
        EXPECT_EQ(r.propiedades.mid(0, 10),
                  (Ls({"Cantidad1", "EsConsultaDePosicionLote", "EsPosicion", "EsLote", "IUNIDAD", "Articulo",
                       "Deposito", "PosicionesAnteriores", "LotesAnteriores", "lblArticulo"})));
        EXPECT_EQ(r.comandos, (Ls({"CargaDatos", "MostrarModal", "Unload"})));
    }
}

// A form that fails while it loads: the error box under the request's name; Abort ends the request
// with the outputs as they were.
TEST_F(PedidosDeLotes, ErrorDelFormularioTerminaElPedido)
{
    const int f = linea("A1", L("|A17~|"), "|2|");
    formularios([](CargaLotesGuionada &c) {
        c.alCargar = [](FrmCargaLotesySeries &) {
            throw ErrorVB(3704, QStringLiteral("Sin stock que leer"));
        };
    });
    dialogosInesperados->responder(vbAbort);
    const Salida s = salida(f, 3, true);
    EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("PideSerieLote_Salidas")));
    EXPECT_EQ(r.comandos, Ls({"CargaDatos"}));
    EXPECT_EQ(s.lotes, QStringLiteral("sin tocar"));
    EXPECT_EQ(s.cantidad, 3);
}

// Without a lot form installed, the stand-ins answer: shown or accepted unshown, the line keeps its
// lists and nothing is shown.
TEST_F(PedidosDeLotes, SinFormularioInstaladoConservanLasListas)
{
    FormulariosLotes::fijarFabricaCargaLotes(FormulariosLotes::cargaLotesPendiente);
    FormulariosLotes::fijarFabricaLoteyPosicion(FormulariosLotes::loteyPosicionPendiente);
    const int f = linea("A1", L("|A17~|"), "|2|");
    for (const bool mostrar : {true, false}) {
        SCOPED_TRACE(mostrar);
        const Salida s = salida(f, 3, mostrar);
        EXPECT_EQ(s.lotes, L("|A17~|"));
        EXPECT_EQ(s.cantidades, QStringLiteral("|2|"));
        EXPECT_EQ(s.cantidad, 3);
    }

    QString serie, lote;
    ClsCmnCptes::PideSerieLote(QStringLiteral("A1"), 2, QStringLiteral(" |S1|S2| "), QStringLiteral("|L1|"),
                               serie, lote, true, true, false);
    EXPECT_EQ(serie, QStringLiteral("|S1|S2|"));
    EXPECT_EQ(lote, QStringLiteral("|L1|"));

    QString pos;
    ClsCmnCptes::PidePosicionLote(QStringLiteral("A1"), QStringLiteral("  UN"), 1, QStringLiteral("   1"),
                                  QStringLiteral("|P1*1|"), QStringLiteral("|L1|"), pos, lote, true, true);
    EXPECT_EQ(pos, QStringLiteral("|P1*1|"));
    EXPECT_EQ(lote, QStringLiteral("|L1|"));
    EXPECT_TRUE(dialogosInesperados->vistos().isEmpty());
}

} // namespace
