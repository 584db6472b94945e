// The production input discharge of the stock update: the rows of the "PE" report of a document
// with recipe lines (lots, free-text inputs, percentages), the cases that write none, a transfer's
// two runs, the whole save text in one transaction, the error trap; and the stock helpers under it
// (lots that cover a quantity, unit equivalences, the number of a stock document).
#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "document/documento_prueba.h"
#include "document/grilla/columnas_grilla.h"
#include "document/servicios/clscmncptes.h"
#include "document/stock/clscmncptes_descarga.h"
#include "document/stock/forma_codigo.h"
#include "document/stock/stock_insumos.h"
#include "document/stock_prueba.h"
#include "platform/ui/dialogos.h"
#include "startup/carga_configuracion.h"
#include "support/articulo_prueba.h"
#include "support/log_errores_prueba.h"
#include "util/avisoprogreso.h"
#include "util/soporte.h"

#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

namespace C = ColArticulo;
using Args = ClsCmnCptes::ArgumentosStock;

namespace {

using prueba::art;

QString lit(const QString &t)
{
    return DB_Dll::SQLValue(Valor(t));
}

class DescargaInsumos : public prueba::ConDocumento {
protected:
    void SetUp() override
    {
        ConDocumento::SetUp();
        unidad = ModGlobal::gUnidadNegocio;
        caja = ModGlobal::gCaja;
        ModGlobal::gUnidadNegocio = QStringLiteral("   1");
        ModGlobal::gCaja = QStringLiteral("1");
        ajuste("DepositoDefault", "9");
        ajuste("MotivoStockDefault", "2");
        for (const char *t : {"FC", "NC", "TR", "RM", "IR", "OP", "SPL", "AJP", "AJN"})
            tipo(t, "VADOZA");
        ejecutar(*db, QStringLiteral(
                          "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, SISTEMA, LETRAS, X_SUC_DEFAULT, "
                          "X_ULTIMO_NRO, X_NRO_HASTA) VALUES ('PE', 1, 'STOCK', 'X', 1, 41, 99999999)"));
        articulo("KIT", "Kit armado", "15");
        articulo("A", "Tornillo", "2");
        articulo("B", "Arandela", "1");
        g.setCols(C::Columnas);
        g.setRows(1);
    }
    void TearDown() override
    {
        ModGlobal::gUnidadNegocio = unidad;
        ModGlobal::gCaja = caja;
        ConDocumento::TearDown();
    }

    void articulo(const char *codigo, const char *descripcion, const char *costo)
    {
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, COSTO, IDUNIDAD) "
                                "VALUES (%1, %2, %3, '  UN')")
                     .arg(lit(art(codigo)), lit(QString::fromUtf8(descripcion)), QString::fromLatin1(costo)));
    }
    void insumo(const char *de, const char *insumo_, const char *unidad_, double cantidad)
    {
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_MA_INSUMOS (IDARTICULO, IDARTICULOINSUMO, IDUNIDADINSUMO, "
                                "CANTIDAD) VALUES (%1, %2, %3, %4)")
                     .arg(lit(art(de)), lit(art(insumo_)), lit(QString::fromLatin1(unidad_)))
                     .arg(cantidad));
    }
    void stockDeLote(const char *articulo_, const char *deposito, const char *lote, double cantidad)
    {
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDARTICULO, IDDEPOSITO, NROLOTE, "
                                "CANTIDAD) VALUES ('IR', '000100000001X', %1, %2, %3, %4)")
                     .arg(lit(art(articulo_)),
                          lit(ToziJix2::CodigoFormateado(QString::fromLatin1(deposito), 4)),
                          lit(ToziJix2::FormaCodigo(QString::fromLatin1(lote), 25)))
                     .arg(cantidad));
    }
    int linea(const char *codigo, const QString &cantidad,
              std::initializer_list<std::pair<int, QString>> celdas = {})
    {
        return prueba::lineaDeArticulo(g, QString::fromUtf8(codigo),
                                       QStringLiteral("Línea ") + QString::fromUtf8(codigo), cantidad,
                                       celdas);
    }
    Args argumentos(const char *tc)
    {
        return prueba::argumentosDeStock(g, tc, QStringLiteral("000100000012R"));
    }
    bool grabar(Args &a)
    {
        ClsCmnCptes c;
        c.ActualizaStock(a);
        if (a.HayError)
            return false;
        ADODB::Transaccion tx(db->gCnn());
        db->gCnn().Execute(a.Sentencias);
        tx.commit();
        return true;
    }
    // The rows of the production reports, in their order.
    QList<QHash<QString, Valor>> reporte()
    {
        return filas(
            QStringLiteral("SELECT * FROM V_MV_STOCK WHERE TC = 'PE' ORDER BY IDCOMPROBANTE, SECUENCIA"));
    }
    // Each report row as "article|lot|quantity|sequence" (trimmed, "-" for a null lot).
    QStringList resumen()
    {
        QStringList r;
        for (const auto &f : reporte()) {
            const Valor lote = f[QStringLiteral("NROLOTE")];
            r << f[QStringLiteral("IDARTICULO")].texto().trimmed() + u'|' +
                     (lote.esNull() ? QStringLiteral("-") : lote.texto().trimmed()) + u'|' +
                     QString::number(f[QStringLiteral("CANTIDAD")].CDbl()) + u'|' +
                     QString::number(f[QStringLiteral("SECUENCIA")].CDbl());
        }
        return r;
    }
    qint64 contadorPE()
    {
        return filas(QStringLiteral(
            "SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'PE'"))[0][QStringLiteral("X_ULTIMO_NRO")]
            .CLng();
    }

    GrillaFlex g;
    QString unidad, caja;
};

TEST_F(DescargaInsumos, RemitoDescargaLotesYTextoLibre)
{
    insumo("KIT", "A", "UN", 2);
    ejecutar(*db, QStringLiteral("INSERT INTO V_MA_INSUMOS (IDARTICULO, IDARTICULOINSUMO, IDUNIDADINSUMO, "
                                 "CANTIDAD) VALUES (%1, '*Flete', NULL, 1)")
                      .arg(lit(art("KIT"))));
    stockDeLote("A", "1", "L2", 10);
    stockDeLote("A", "1", "L1", 4);
    stockDeLote("A", "2", "L0", 50); // another warehouse
    linea("KIT", QStringLiteral("3"), {{C::Deposito, QStringLiteral("5")}});
    Args a = argumentos("RM");
    ASSERT_TRUE(grabar(a));
    EXPECT_EQ(resumen(), (QStringList{QStringLiteral("A|L1|-4|1"), QStringLiteral("A|L2|-2|2"),
                                      QStringLiteral("*|-|-3|3")}));
    const auto r = reporte();
    for (const auto &f : r) {
        EXPECT_EQ(f[QStringLiteral("IDCOMPROBANTE")].texto(), QStringLiteral("000100000041X"));
        EXPECT_EQ(f[QStringLiteral("TC_ORIGEN")].texto(), QStringLiteral("RM"));
        EXPECT_EQ(f[QStringLiteral("IDCOMPROBANTE_ORIGEN")].texto(), QStringLiteral("000100000012R"));
        EXPECT_EQ(f[QStringLiteral("CONTROLADOPOR")].texto(), QStringLiteral("KIT"));
        EXPECT_EQ(f[QStringLiteral("IDDEPOSITO")].texto(), QStringLiteral("   5")); // the line's warehouse
    }
    EXPECT_EQ(r[0][QStringLiteral("DESCRIPCION")].texto(), QStringLiteral("Tornillo"));
    EXPECT_EQ(r[0][QStringLiteral("COSTO")].CDbl(), 2);
    EXPECT_EQ(r[0][QStringLiteral("IDUNIDAD")].texto(), QStringLiteral("  UN"));
    EXPECT_EQ(r[2][QStringLiteral("IDARTICULO")].texto(), art("*"));
    EXPECT_EQ(r[2][QStringLiteral("DESCRIPCION")].texto(), QStringLiteral("Flete"));
    EXPECT_TRUE(r[2][QStringLiteral("IDUNIDAD")].esNull());
    // The book's counter comes after the report's rows, and moved to the number plus one.
    const qsizetype libro = prueba::textoDe(a).indexOf(QStringLiteral("X_ULTIMO_NRO"));
    EXPECT_GT(libro, prueba::textoDe(a).lastIndexOf(QStringLiteral("INSERT INTO V_MV_STOCK")));
    EXPECT_EQ(contadorPE(), 42);
}

// The recipes of the whole grid are read at once: each line still gets its own article's inputs in
// their order, an article repeated in the grid discharges each time, a line without quantity or
// inputs discharges nothing, and a recipe whose article has no row of its own is discharged too.
TEST_F(DescargaInsumos, RecetasDeTodaLaGrilla)
{
    insumo("KIT", "B", "UN", 3);
    insumo("KIT", "A", "UN", 2);
    insumo("SUELTO", "A", "UN", 5); // no article row for SUELTO
    articulo("FAB", "Fabricado", "1");
    insumo("FAB", "B", "UN", 9);
    ejecutar(*db, QStringLiteral("UPDATE V_MA_ARTICULOS SET PROCEDENCIA = 'PRODUCCION' WHERE IDARTICULO = %1")
                      .arg(lit(art("FAB"))));
    linea("KIT", QStringLiteral("1"));
    linea("A", QStringLiteral("4"));
    linea("FAB", QStringLiteral("1"));
    linea("SUELTO", QStringLiteral("2"));
    linea("KIT", QStringLiteral("0"));
    linea("KIT", QStringLiteral("10"));
    Args a = argumentos("FC");
    ASSERT_TRUE(grabar(a));
    EXPECT_EQ(resumen(), (QStringList{QStringLiteral("B|-|-3|1"), QStringLiteral("A|-|-2|2"),
                                      QStringLiteral("A|-|-10|3"), QStringLiteral("B|-|-30|4"),
                                      QStringLiteral("A|-|-20|5")}));
}

TEST_F(DescargaInsumos, PorcentajesTraenElArticuloProducido)
{
    insumo("KIT", "A", "UN", 30);
    insumo("KIT", "B", "UN", 70);
    // 8 boxes of 1.25 units: 10 units in the base unit.
    linea("KIT", QStringLiteral("8"),
          {{C::Unidad, QStringLiteral("CJ")},
           {C::Coeficiente, QStringLiteral("1.25")},
           {C::InsumosPorPorcentaje, QStringLiteral("-1")},
           {C::CantidadConsulta, QStringLiteral("10")}});
    Args a = argumentos("FC");
    ASSERT_TRUE(grabar(a));
    EXPECT_EQ(resumen(), (QStringList{QStringLiteral("KIT|-|10|1"), QStringLiteral("A|-|-3|2"),
                                      QStringLiteral("B|-|-7|3")}));
    EXPECT_EQ(reporte()[0][QStringLiteral("COSTO")].CDbl(), 0); // the line's cost cell, empty
}

TEST_F(DescargaInsumos, CasosSinReporte)
{
    insumo("KIT", "A", "UN", 1);
    insumo("B", "NOEXISTE", "UN", 1);
    ModGlobal::FijarProgramaOrdenesProduccion(ToziJix2::NombreEjecutable().toUpper());
    const struct {
        const char *nombre, *tc, *articulo;
        std::function<void()> preparar;
    } casos[] = {
        {"producción", "OP", "KIT", [] {}},
        {"SPL", "SPL", "KIT", [] {}},
        {"ajuste positivo", "AJP", "KIT", [] {}},
        {"ajuste negativo", "AJN", "KIT", [] {}},
        {"descarga por otro lado", "FC", "KIT", [this] { ajuste("DescargaInsumosProduccion", "si"); }},
        {"el programa de órdenes de producción", "FC", "KIT",
         [this] { ajuste("CargaInsumosProduccion", "SI"); }},
        {"artículo de producción", "FC", "KIT",
         [this] { ejecutar(*db, QStringLiteral("UPDATE V_MA_ARTICULOS SET PROCEDENCIA = ' produccion '")); }},
        {"insumo que no es un artículo", "FC", "B", [] {}},
    };
    for (const auto &c : casos) {
        ejecutar(*db, QStringLiteral("DELETE FROM V_MV_STOCK"));
        ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE LIKE '%Insumos%'"));
        ejecutar(*db, QStringLiteral("UPDATE V_MA_ARTICULOS SET PROCEDENCIA = NULL"));
        c.preparar();
        g.setRows(1);
        linea(c.articulo, QStringLiteral("2"));
        Args a = argumentos(c.tc);
        ASSERT_TRUE(grabar(a)) << c.nombre;
        EXPECT_TRUE(reporte().isEmpty()) << c.nombre;
        EXPECT_FALSE(prueba::textoDe(a).contains(QStringLiteral("X_ULTIMO_NRO"))) << c.nombre;
        EXPECT_EQ(contadorPE(), 41) << c.nombre;
    }
    ModGlobal::FijarProgramaOrdenesProduccion(QString());
}

TEST_F(DescargaInsumos, ClaseDeMovimientoDelAsiento)
{
    const struct {
        const char *tc, *origen;
        bool comodato;
        const char *cuenta;
        int clase;
    } casos[] = {
        {"IR", "OC", false, "", 5}, {"RMC", "", false, "", 5},  {"IR", "RM", false, "", 4},
        {"IR", "FC", false, "", 0}, {"RM", "", true, "CD1", 2}, {"RM", "", false, "CD1", 3},
        {"rm", "", false, "X", 1},  {"FC", "", true, "CD1", 0},
    };
    ajuste("CuentaCtroDist", "CD1");
    for (const auto &c : casos)
        EXPECT_EQ(ClsCmnCptesInterno::ClaseDeMovimiento(QString::fromLatin1(c.tc),
                                                        QString::fromLatin1(c.origen), c.comodato,
                                                        QString::fromLatin1(c.cuenta)),
                  c.clase)
            << c.tc << " " << c.origen << " " << c.comodato << " " << c.cuenta;
}

TEST_F(DescargaInsumos, TransferenciaDosVecesAlDestino)
{
    insumo("KIT", "A", "UN", 1);
    linea("kit", QStringLiteral("2")); // codes compare as the database compares them
    Args a = argumentos("TR");
    a.EsTransferencia = true;
    a.IdDepositoDestino = QStringLiteral("2");
    ASSERT_TRUE(grabar(a));
    // The document's rows are 1 and 2; the reports go on from them.
    EXPECT_EQ(resumen(), (QStringList{QStringLiteral("A|-|2|3"), QStringLiteral("A|-|-2|4")}));
    const auto r = reporte();
    EXPECT_EQ(r[0][QStringLiteral("IDCOMPROBANTE")].texto(), QStringLiteral("000100000041X"));
    EXPECT_EQ(r[1][QStringLiteral("IDCOMPROBANTE")].texto(), QStringLiteral("000100000042X"));
    for (const auto &f : r)
        EXPECT_EQ(f[QStringLiteral("IDDEPOSITO")].texto(), QStringLiteral("   2"));
    EXPECT_EQ(contadorPE(), 43);
}

TEST_F(DescargaInsumos, TextoEnteroEnUnaTransaccion)
{
    insumo("KIT", "A", "UN", 1);
    ejecutar(*db, QStringLiteral("INSERT INTO V_MA_INSUMOS (IDARTICULO, IDARTICULOINSUMO, IDUNIDADINSUMO, "
                                 "CANTIDAD) VALUES (%1, '*Flete', NULL, 1)")
                      .arg(lit(art("KIT"))));
    linea("B", QStringLiteral("1"));
    linea("KIT", QStringLiteral("1"));
    // The report is numbered inside the save's transaction.
    {
        Args a = argumentos("RM");
        ADODB::Transaccion tx(db->gCnn());
        ClsCmnCptes c;
        c.ActualizaStock(a);
        ASSERT_FALSE(a.HayError);
        const QStringList partes = prueba::textoDe(a).split(u'\r');
        ASSERT_GE(partes.size(), 6) << prueba::textoDe(a).toStdString();
        EXPECT_TRUE(partes[1].contains(QStringLiteral("'RM'"))); // the document's rows
        EXPECT_TRUE(partes[2].contains(QStringLiteral("'RM'")));
        EXPECT_TRUE(partes[3].contains(QStringLiteral("'PE'"))); // the report's
        EXPECT_TRUE(partes[4].contains(QStringLiteral("'PE'")));
        EXPECT_TRUE(partes[5].contains(QStringLiteral("X_ULTIMO_NRO")));
        db->gCnn().Execute(a.Sentencias);
        tx.commit();
    }
    EXPECT_EQ(reporte().size(), 2);
    EXPECT_EQ(contadorPE(), 42);

    // The same text refused at its end by a constraint of the fixture: nothing stays.
    ejecutar(*db, QStringLiteral("DELETE FROM V_MV_STOCK"));
    ejecutar(*db, QStringLiteral("UPDATE V_TA_CPTE SET X_ULTIMO_NRO = 41 WHERE CODIGO = 'PE'"));
    ejecutar(*db, QStringLiteral("CREATE UNIQUE INDEX UX_PRUEBA ON V_MV_STOCK (TC, DESCRIPCION)"));
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, DESCRIPCION) VALUES ('PE', "
                                 "'000200000001X', 'Flete')"));
    Args b = argumentos("RM");
    ADODB::Transaccion tx(db->gCnn());
    ClsCmnCptes c;
    c.ActualizaStock(b);
    ASSERT_FALSE(b.HayError);
    EXPECT_ANY_THROW(db->gCnn().Execute(b.Sentencias));
    tx.rollback();
    EXPECT_EQ(filas(QStringLiteral("SELECT ID FROM V_MV_STOCK")).size(), 1);
    EXPECT_EQ(contadorPE(), 41);
}

TEST_F(DescargaInsumos, ModoEjecucionEnLaTransaccionDeLaActualizacion)
{
    insumo("KIT", "A", "UN", 2);
    linea("KIT", QStringLiteral("1"));
    Args a = argumentos("FC");
    a.GeneraSentenciaSQL = false;
    ClsCmnCptes c;
    c.ActualizaStock(a);
    ASSERT_FALSE(a.HayError);
    EXPECT_EQ(resumen(), QStringList{QStringLiteral("A|-|-2|1")});
    EXPECT_TRUE(
        prueba::textoDe(a).contains(QStringLiteral("X_ULTIMO_NRO"))); // the caller's script moves the book
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
}

TEST_F(DescargaInsumos, ApostrofesYCodigosEnBlanco)
{
    articulo("O'K", "Tuerca 'x'", "3");
    insumo("KIT", "O'K", "UN", 1);
    insumo("KIT", "", "UN", 5);
    ejecutar(*db, QStringLiteral("INSERT INTO V_MA_INSUMOS (IDARTICULO, IDARTICULOINSUMO, IDUNIDADINSUMO, "
                                 "CANTIDAD) VALUES (%1, '*D''Alo', NULL, 1)")
                      .arg(lit(art("KIT"))));
    linea("KIT", QStringLiteral("1"));
    Args a = argumentos("FC");
    a.Cuenta = QStringLiteral("C'1");
    ASSERT_TRUE(grabar(a));
    const auto r = reporte();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0][QStringLiteral("IDARTICULO")].texto().trimmed(), QStringLiteral("O'K"));
    EXPECT_EQ(r[0][QStringLiteral("DESCRIPCION")].texto(), QStringLiteral("Tuerca 'x'"));
    EXPECT_EQ(r[0][QStringLiteral("CUENTAPROVEEDOR")].texto(), QStringLiteral("C'1"));
    EXPECT_EQ(r[1][QStringLiteral("DESCRIPCION")].texto(), QStringLiteral("D'Alo"));
}

// The progress notice's calls; only its closing matters here.
class AvisoDeInicioYCierre : public AvisoProgreso {
public:
    explicit AvisoDeInicioYCierre(QStringList &anotado) : m_anotado(anotado) {}
    void CartelInicio(const QString &, bool) override { m_anotado << QStringLiteral("inicio"); }
    void CartelMostrar(bool &, const std::optional<Valor> &, const std::optional<Valor> &,
                       const std::optional<Valor> &) override
    {
    }
    void CartelCerrar() override { m_anotado << QStringLiteral("cierre"); }

private:
    QStringList &m_anotado;
};

// A dialog service whose message boxes answer by their title.
class DialogosPorTitulo : public ServicioDialogos {
public:
    explicit DialogosPorTitulo(std::function<int(const QString &titulo)> accion) : m_accion(std::move(accion))
    {
    }
    int MsgBox(const QString &, int, const QString &titulo) override { return m_accion(titulo); }
    QString InputBox(const QString &, const QString &, const QString &, bool, bool *) override { return {}; }
    std::optional<QString> AbrirArchivo(const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    std::optional<QString> GuardarArchivo(const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    int MostrarModal(QWidget *) override { return 0; }

private:
    std::function<int(const QString &)> m_accion;
};

// The recipes cannot be read: Retry (with the table back) reads them, Ignore goes on without them
// (every failed read ignored), Abort ends the update with its error.
TEST_F(DescargaInsumos, LecturaDeInsumosQueFalla)
{
    const struct {
        int boton;
        int filas;
        bool error;
    } casos[] = {{vbRetry, 1, false}, {vbIgnore, 0, false}, {vbAbort, 0, true}};
    bool tabla = true;
    const auto crear = [&] {
        ejecutar(*db,
                 QStringLiteral("CREATE TABLE V_MA_INSUMOS (ID int IDENTITY(1,1) NOT NULL, IDARTICULO "
                                "varchar(25) NOT NULL, IDARTICULOINSUMO varchar(25) NULL, IDUNIDADINSUMO "
                                "varchar(4) NULL, CANTIDAD float NULL)"));
        insumo("KIT", "A", "UN", 1);
        tabla = true;
    };
    for (const auto &caso : casos) {
        if (tabla)
            ejecutar(*db, QStringLiteral("DROP TABLE V_MA_INSUMOS"));
        tabla = false;
        g.setRows(1);
        linea("KIT", QStringLiteral("1"));
        QStringList titulos;
        auto anterior = Dialogos::instalar(std::make_unique<DialogosPorTitulo>([&](const QString &t) {
            titulos << t;
            // Each failed read shows the data layer's own box, then the routine's: give the read up
            // in the first.
            if (titulos.size() % 2 == 1)
                return int(vbAbort);
            if (caso.boton == vbRetry && !tabla)
                crear();
            return caso.boton;
        }));
        QStringList anotado;
        auto avisos = AvisosProgreso::instalar(std::make_unique<AvisoDeInicioYCierre>(anotado));
        Args a = argumentos("FC");
        a.MuestraCartel = true;
        ClsCmnCptes c;
        c.ActualizaStock(a);
        AvisosProgreso::instalar(std::move(avisos));
        Dialogos::instalar(std::move(anterior));
        EXPECT_EQ(a.HayError, caso.error) << caso.boton;
        EXPECT_EQ(prueba::textoDe(a).count(QStringLiteral("('PE',")), caso.filas) << caso.boton;
        EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("ActualizaStock")))
            << prueba::ultimaLineaLogErrores().toStdString();
        EXPECT_EQ(anotado.constLast(), QStringLiteral("cierre")) << caso.boton;
    }
}

// ---- The stock helpers ---------------------------------------------------------------------------

TEST(RepartirEnLotes, LotesQueCubrenLaCantidad)
{
    const QList<std::pair<QString, double>> lotes = {
        {QStringLiteral("L1"), 5}, {QStringLiteral("L2"), 3}, {QStringLiteral("L3"), 4}};
    const struct {
        QList<std::pair<QString, double>> lotes;
        double cantidad;
        bool resultado;
        QStringList elementos;
    } casos[] = {
        {lotes, 10, true, {QStringLiteral("L1:5"), QStringLiteral("L2:3"), QStringLiteral("L3:2")}},
        {lotes,
         20,
         true,
         {QStringLiteral("L1:5"), QStringLiteral("L2:3"), QStringLiteral("L3:4"), QStringLiteral(":0"),
          QStringLiteral(":8")}},
        {lotes,
         12,
         true,
         {QStringLiteral("L1:5"), QStringLiteral("L2:3"), QStringLiteral("L3:4"), QStringLiteral(":0")}},
        {{}, 6, false, {QStringLiteral(":6"), QStringLiteral(":6")}},
        {{}, 0, false, {QStringLiteral(":0")}},
    };
    for (const auto &c : casos) {
        std::vector<::Stock::ItemStock> e;
        EXPECT_EQ(::Stock::RepartirEnLotes(c.lotes, c.cantidad, e), c.resultado) << c.cantidad;
        QStringList r;
        for (const auto &i : e) {
            EXPECT_EQ(i.Codigo.size(), 25);
            r << ModGlobal::LimpiaTextoFijo(i.Codigo) + u':' + QString::number(i.Cantidad);
        }
        EXPECT_EQ(r, c.elementos) << c.cantidad;
    }
    EXPECT_EQ(
        ModGlobal::LimpiaTextoFijo(QStringLiteral(" A\n") + QChar(0) + QChar(0xFF) + QStringLiteral("B  ")),
        QStringLiteral("AB"));
}

TEST_F(DescargaInsumos, AyudantesDeStock)
{
    // Lots of another warehouse, or with no stock left, are not offered; ELDELGRID leaves the list.
    stockDeLote("A", "1", "L1", 4);
    stockDeLote("A", "1", "L1", -4);
    stockDeLote("A", "1", "L2", 3);
    stockDeLote("A", "3", "L3", 3);
    std::vector<::Stock::ItemStock> lotes(3);
    EXPECT_FALSE(::Stock::ArticuloTieneLotes(QStringLiteral("A"), QStringLiteral("eldelgrid"), lotes, 1));
    EXPECT_EQ(lotes.size(), 3u);
    EXPECT_TRUE(::Stock::ArticuloTieneLotes(QStringLiteral("A"), QStringLiteral("1"), lotes, 1));
    ASSERT_EQ(lotes.size(), 1u);
    EXPECT_EQ(ModGlobal::LimpiaTextoFijo(lotes[0].Codigo), QStringLiteral("L2"));

    // Inputs: the list ends with a blank element; only-check leaves it at one.
    insumo("KIT", "A", "UN", 2);
    std::vector<::Stock::ItemStock> insumos;
    EXPECT_TRUE(::Stock::IdArticuloTieneInsumos(QStringLiteral("KIT"), insumos, false));
    ASSERT_EQ(insumos.size(), 2u);
    EXPECT_EQ(ModGlobal::LimpiaTextoFijo(insumos[0].Codigo), QStringLiteral("A"));
    EXPECT_EQ(insumos[0].Cantidad, 2);
    EXPECT_TRUE(::Stock::IdArticuloTieneInsumos(QStringLiteral("KIT"), insumos, true));
    EXPECT_EQ(insumos.size(), 1u);
    EXPECT_FALSE(::Stock::IdArticuloTieneInsumos(QStringLiteral("A"), insumos, false));

    // Equivalences both ways, and the kilogram through the article's own unit.
    ejecutar(*db,
             QStringLiteral("INSERT INTO S_TA_EQUIV VALUES (%1, '  U1', '  U2', 12)").arg(lit(art("A"))));
    QString op, ub = QStringLiteral("U1");
    double coef = 0;
    bool sinBase = false;
    EXPECT_TRUE(::Stock::IdArticuloTieneEquivalencias(QStringLiteral("A"), QStringLiteral("U2"), op, ub, coef,
                                                      sinBase));
    EXPECT_EQ(op, QStringLiteral("/"));
    EXPECT_EQ(coef, 12);
    ub = QStringLiteral("U2");
    EXPECT_TRUE(::Stock::IdArticuloTieneEquivalencias(QStringLiteral("A"), QStringLiteral("U1"), op, ub, coef,
                                                      sinBase));
    EXPECT_EQ(op, QStringLiteral("*"));
    ub.clear();
    EXPECT_FALSE(::Stock::IdArticuloTieneEquivalencias(QStringLiteral("A"), QStringLiteral("U9"), op, ub,
                                                       coef, sinBase));
    EXPECT_EQ(ub, QStringLiteral("UN"));
    EXPECT_EQ(coef, 0);
    const QString kg = ModGlobal::gUnidadMedidaKG;
    ModGlobal::gUnidadMedidaKG = QStringLiteral("KG");
    ejecutar(*db, QStringLiteral("INSERT INTO S_TA_EQUIV VALUES (%1, '  BL', '  UN', 2)").arg(lit(art("A"))));
    ejecutar(*db, QStringLiteral("INSERT INTO S_TA_EQUIV VALUES (%1, '  KG', '  UN', 5)").arg(lit(art("A"))));
    ub = QStringLiteral("BL");
    EXPECT_TRUE(::Stock::IdArticuloTieneEquivalencias(QStringLiteral("A"), QStringLiteral("KG"), op, ub, coef,
                                                      sinBase));
    ModGlobal::gUnidadMedidaKG = kg;
    EXPECT_EQ(op, QStringLiteral("/"));
    EXPECT_EQ(coef, 10);

    // The number of a stock document: the book's, or past the highest stored when that one is taken.
    QString suc = QStringLiteral("0001");
    EXPECT_EQ(::Stock::AsignarNumeroComprobante(QStringLiteral("PE"), suc, QStringLiteral("X")),
              QStringLiteral("000100000041X"));
    ejecutar(*db,
             QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE) VALUES ('PE', '000100000041X')"));
    ejecutar(*db,
             QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE) VALUES ('PE', '000100000057X')"));
    EXPECT_EQ(::Stock::AsignarNumeroComprobante(QStringLiteral("PE"), suc, QStringLiteral("X")),
              QStringLiteral("000100000058X"));
    ADODB::Transaccion tx(db->gCnn());
    ejecutar(*db, QStringLiteral("UPDATE V_TA_CPTE SET X_ULTIMO_NRO = 60 WHERE CODIGO = 'PE'"));
    EXPECT_EQ(::Stock::AsignarNumeroComprobante(QStringLiteral("PE"), suc, QStringLiteral("X")),
              QStringLiteral("000100000060X"));
}

} // namespace
