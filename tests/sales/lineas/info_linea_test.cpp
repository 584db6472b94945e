// The current article line: the warehouse limits and the stock-level colour brought in after an
// article code (on the engine of this run), the information labels with the quantity in the base
// unit, and the lumber-yard metres of a line and of the grid.
#include "sales/lineas/info_linea.h"

#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "platform/errorvb.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/valor.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "util/formato.h"
#include "util/globales.h"

#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QDate>

namespace {

using namespace Ventas;
namespace C = ColArticulo;
namespace I = ColInfoLinea;

// Four distinct non-zero colours, so a check on the cell colour tells which Stk_Nivel entry was
// painted and can't mistake it for 0, the value of an unpainted cell.
constexpr ColorVB N1 = 0x0000FF, N2 = 0x00FF00, N3 = 0xFF0000, N4 = 0x00FFFF;

// Both ends of the season count as inside, so 01/03 and 31/05 give true and 01/06 gives false.
// When the start falls later in the year than the end, the range runs over the new year: 15/11 to
// 15/02 takes in both 1 December and 10 January. A bound that is blank, has no slash or isn't a
// real day, or a null date, gives false, not an error.
TEST(TemporadaDeposito, DiasDelAnioDelDocumento)
{
    struct Caso {
        const char *desde, *hasta;
        QDate fecha;
        bool dentro;
    } casos[] = {
        {"01/03", "31/05", QDate(2026, 4, 10), true},  {"01/03", "31/05", QDate(2026, 3, 1), true},
        {"01/03", "31/05", QDate(2026, 5, 31), true},  {"01/03", "31/05", QDate(2026, 6, 1), false},
        {"01/03", "31/05", QDate(2031, 4, 10), true}, // any year: the document's
        {"15/11", "15/02", QDate(2027, 1, 10), true}, // over the year end
        {"15/11", "15/02", QDate(2026, 12, 1), true},  {"15/11", "15/02", QDate(2026, 3, 1), false},
        {"29/02", "31/03", QDate(2026, 3, 10), false}, // no 29 February that year
        {"31/02", "31/05", QDate(2026, 4, 10), false}, {"", "31/05", QDate(2026, 4, 10), false},
        {"  ", "31/05", QDate(2026, 4, 10), false},    {"0103", "31/05", QDate(2026, 4, 10), false},
        {"ab/03", "31/05", QDate(2026, 4, 10), false}, {"01/03", "31/05", QDate(), false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(EnTemporada(QString::fromLatin1(c.desde), QString::fromLatin1(c.hasta), c.fecha), c.dentro)
            << c.desde << " " << c.hasta << " " << c.fecha.toString(Qt::ISODate).toStdString();
}

// Empty text and text that isn't a number both give 0, the same result as a stored "0", so a
// caller can't tell a missing setting from a zero one.
TEST(TemporadaDeposito, ColorDeUnAjuste)
{
    EXPECT_EQ(ColorNivel(QStringLiteral("255")), 255);
    EXPECT_EQ(ColorNivel(QStringLiteral("0")), 0);
    EXPECT_EQ(ColorNivel(QString()), 0);
    EXPECT_EQ(ColorNivel(QStringLiteral("verde")), 0);
}

// Fixture for VerificaMinMaxDeposito: row 1 of the grid is the current line, the limits live in
// V_TA_DEPOSITO_MM of the test database, and the results are read back from grid cells and from
// the back colour of the code cell.
class MinMaxDeposito : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        prueba::ConEsquema::SetUp();
        // Attached before the columns and rows are set, so those changes to the model are checked
        // as well. Fatal mode aborts the run on a broken model rather than just logging it.
        tester = std::make_unique<QAbstractItemModelTester>(
            &g, QAbstractItemModelTester::FailureReportingMode::Fatal);
        g.setCols(C::Columnas);
        g.setRows(3);
        g.fijarCeldaActual(1, C::Codigo);
        linea(QStringLiteral("A1"), QStringLiteral("2"), QStringLiteral("3"));
        e.IdDeposito = QStringLiteral("9");
        e.sucursal = QStringLiteral("1");
        e.Fecha = QStringLiteral("10/04/2026");
        // As the tests below show, the entries stand for: stock with a minimum of zero, stock over
        // the minimum, stock under it, and stock equal to it. Equality also wins at zero, so stock
        // 0 with minimum 0 takes the fourth entry and not the first.
        e.Stk_Nivel = {N1, N2, N3, N4};
    }
    // Puts both limit cells back to 0 too, so limits written by an earlier call can't pass for the
    // result of the next one. The unit, coefficient and quantity cells are left as they were.
    void linea(const QString &codigo, const QString &deposito, const QString &stock)
    {
        g.setTextMatrix(1, C::Codigo, codigo);
        g.setTextMatrix(1, C::Deposito, deposito);
        g.setTextMatrix(1, C::StockDisponible, stock);
        g.setTextMatrix(1, I::StockMinimoDeposito, QStringLiteral("0"));
        g.setTextMatrix(1, I::StockMaximoDeposito, QStringLiteral("0"));
    }
    // Inserts a row for article A1. The numeric limits go into the SQL as raw text, which lets a
    // caller pass NULL for the seasonal pair; the season dates are quoted as values. Both codes
    // are first formatted to their widths, 25 and 4.
    void limites(const char *deposito, const char *minimo, const char *maximo, const char *desde = nullptr,
                 const char *hasta = nullptr, const char *minTemporada = "NULL",
                 const char *maxTemporada = "NULL")
    {
        // A null pointer becomes the bare word NULL, while an empty string would still be stored
        // as a quoted value.
        const auto texto = [](const char *t) {
            return t ? DB_Dll::SQLValue(Valor(QString::fromLatin1(t))) : QStringLiteral("NULL");
        };
        ejecutar(
            *db,
            QStringLiteral("INSERT INTO V_TA_DEPOSITO_MM (idarticulo, iddeposito, Minimo, Maximo, "
                           "DDMM_DESDE, DDMM_HASTA, Minimo_DDMM, Maximo_DDMM) VALUES (%1, %2, %3, "
                           "%4, %5, %6, %7, %8)")
                .arg(DB_Dll::SQLValue(Valor(ToziJix2::CodigoFormateado(QStringLiteral("A1"), 25))),
                     DB_Dll::SQLValue(Valor(ToziJix2::CodigoFormateado(QString::fromLatin1(deposito), 4))),
                     QString::fromLatin1(minimo), QString::fromLatin1(maximo), texto(desde), texto(hasta),
                     QString::fromLatin1(minTemporada), QString::fromLatin1(maxTemporada)));
    }
    // CellBackColor answers for the current cell, so the column is moved to the code and then put
    // back; the row must already be 1. The const_cast is there because that move changes the grid,
    // though the caller sees the same position afterwards.
    ColorVB colorCodigo() const
    {
        GrillaFlex &gr = const_cast<GrillaFlex &>(g);
        const int col = gr.Col();
        gr.setCol(C::Codigo);
        const ColorVB c = gr.CellBackColor();
        gr.setCol(col);
        return c;
    }
    QString celda(int col) const { return g.TextMatrix(1, col); }
    void verificar() { VerificaMinMaxDeposito(g, false, e); }

    GrillaFlex g;
    // Declared after the grid so that it is destroyed first: it holds a pointer to the model it
    // watches.
    std::unique_ptr<QAbstractItemModelTester> tester;
    EntradaMinMax e;
};

// Each case has only one reason to stop, the point of sale or the blank code. A row with maximum
// 50 exists for the warehouse, so a maximum still at 0 shows that the limits weren't brought in.
TEST_F(MinMaxDeposito, PuntoDeVenta9990OLineaSinCodigoNoTocanNada)
{
    limites("2", "1", "50");
    for (const auto &[sucursal, codigo] : {std::pair{"9990", "A1"}, std::pair{"1", "  "}}) {
        e.sucursal = QString::fromLatin1(sucursal);
        g.setTextMatrix(1, C::Codigo, QString::fromLatin1(codigo));
        verificar();
        EXPECT_EQ(celda(I::StockMaximoDeposito), u"0") << sucursal;
        // Empty and not "0": not even the quantity in the base unit was written.
        EXPECT_EQ(celda(I::CantidadBase), QString()) << sucursal;
        EXPECT_EQ(colorCodigo(), 0) << sucursal;
    }
}

// The line's warehouse comes first, then the header's, then warehouse 1, and a single space counts
// as empty. The maximums 20, 90 and 10 differ so that each one identifies the row that was read.
TEST_F(MinMaxDeposito, DepositoDeLaLineaDelEncabezadoOElUno)
{
    limites("2", "0", "20");
    limites("9", "0", "90");
    limites("1", "0", "10");
    struct Caso {
        const char *linea, *encabezado, *maximo;
    } casos[] = {{"2", "9", "20"}, {"", "9", "90"}, {" ", "", "10"}};
    for (const Caso &c : casos) {
        linea(QStringLiteral("A1"), QString::fromLatin1(c.linea), QStringLiteral("3"));
        e.IdDeposito = QString::fromLatin1(c.encabezado);
        verificar();
        EXPECT_EQ(celda(I::StockMaximoDeposito), QString::fromLatin1(c.maximo))
            << c.linea << "/" << c.encabezado;
    }
}

TEST_F(MinMaxDeposito, SinFilaQuedanLosLimitesDelArticulo)
{
    g.setTextMatrix(1, I::StockMinimoDeposito, QStringLiteral("10"));
    g.setTextMatrix(1, I::StockMaximoDeposito, QStringLiteral("20"));
    verificar();
    EXPECT_EQ(celda(I::StockMinimoDeposito), u"10");
    EXPECT_EQ(celda(I::StockMaximoDeposito), u"20");
    EXPECT_EQ(celda(C::StockDisponible), u"3");
    EXPECT_EQ(colorCodigo(), N3); // stock 3 under the article's own minimum 10
    // Painting the code cell must leave the user's current column where it was.
    EXPECT_EQ(g.Col(), C::Codigo);
}

// A zero in the warehouse row doesn't overwrite the cell, so the 7 stays, yet the colour is worked
// out from the row's zero. With 7 as minimum, stock 3 would have given N3; N1 shows that 0 was
// used.
TEST_F(MinMaxDeposito, MaximoSinMinimoPintaPorElMinimoCero)
{
    limites("2", "0", "50");
    g.setTextMatrix(1, I::StockMinimoDeposito, QStringLiteral("7"));
    verificar();
    EXPECT_EQ(celda(I::StockMaximoDeposito), u"50");
    EXPECT_EQ(celda(I::StockMinimoDeposito), u"7");
    EXPECT_EQ(colorCodigo(), N1);
}

TEST_F(MinMaxDeposito, NivelesDeStockYColorVacio)
{
    limites("2", "10", "0");
    struct Caso {
        const char *stock;
        ColorVB color;
    } casos[] = {{"10", N4}, {"11", N2}, {"9", N3}, {"0", N3}};
    for (const Caso &c : casos) {
        g.setTextMatrix(1, C::StockDisponible, QString::fromLatin1(c.stock));
        verificar();
        EXPECT_EQ(colorCodigo(), c.color) << c.stock;
        EXPECT_EQ(celda(I::StockMinimoDeposito), u"10");
    }
    // A level whose colour is 0 is painted white, so an unset colour doesn't come out as black.
    e.Stk_Nivel[3] = 0;
    g.setTextMatrix(1, C::StockDisponible, QStringLiteral("10"));
    verificar();
    EXPECT_EQ(colorCodigo(), 0xFFFFFF);
}

// Empty stock is taken as 0 and written back as "0". It equals the minimum of 0, hence the fourth
// colour, where stock 3 with the same minimum gives the first.
TEST_F(MinMaxDeposito, SinStockNiMinimoEsElCuartoNivel)
{
    g.setTextMatrix(1, C::StockDisponible, QString());
    verificar();
    EXPECT_EQ(colorCodigo(), N4);
    EXPECT_EQ(celda(C::StockDisponible), u"0");
}

TEST_F(MinMaxDeposito, TemporadaSegunLaFechaDelDocumento)
{
    limites("2", "1", "2", "01/03", "31/05", "5", "60");
    verificar();
    EXPECT_EQ(celda(I::StockMinimoDeposito), u"5");
    EXPECT_EQ(celda(I::StockMaximoDeposito), u"60");

    linea(QStringLiteral("A1"), QStringLiteral("2"), QStringLiteral("3"));
    e.Fecha = QStringLiteral("10/06/2026");
    verificar();
    EXPECT_EQ(celda(I::StockMinimoDeposito), u"1");
    EXPECT_EQ(celda(I::StockMaximoDeposito), u"2");
}

// Here the year comes from the header's date text: 10/01/2027 falls in the season that began on
// 15/11, so the maximum is the seasonal 60 and not 2.
TEST_F(MinMaxDeposito, TemporadaSobreElFinDeAnio)
{
    limites("2", "1", "2", "15/11", "15/02", "5", "60");
    e.Fecha = QStringLiteral("10/01/2027");
    verificar();
    EXPECT_EQ(celda(I::StockMaximoDeposito), u"60");
}

// Inside the season its zeros rule out the row's ordinary 1 and 2 as well, and the article's own 4
// and 8 stay in the cells. When the season dates can't be used, the ordinary limits apply instead.
TEST_F(MinMaxDeposito, TemporadaEnCeroOInvalidaUsaOtrosLimites)
{
    limites("2", "1", "2", "01/03", "31/05", "0", "0");
    g.setTextMatrix(1, I::StockMinimoDeposito, QStringLiteral("4"));
    g.setTextMatrix(1, I::StockMaximoDeposito, QStringLiteral("8"));
    verificar();
    EXPECT_EQ(celda(I::StockMinimoDeposito), u"4");
    EXPECT_EQ(celda(I::StockMaximoDeposito), u"8");
    EXPECT_EQ(colorCodigo(), N3); // stock 3 under the article's 4

    // The seasonal minimum becomes 5 so that reading 1 afterwards proves the season was skipped
    // because of the impossible date, not because its value was zero.
    ejecutar(*db, QStringLiteral("UPDATE V_TA_DEPOSITO_MM SET DDMM_DESDE = '31/02', Minimo_DDMM = 5"));
    verificar();
    EXPECT_EQ(celda(I::StockMinimoDeposito), u"1");
    EXPECT_EQ(celda(I::StockMaximoDeposito), u"2");
    ejecutar(*db, QStringLiteral("UPDATE V_TA_DEPOSITO_MM SET DDMM_DESDE = '01/03', DDMM_HASTA = NULL"));
    verificar();
    EXPECT_EQ(celda(I::StockMinimoDeposito), u"1");
    EXPECT_EQ(celda(I::StockMaximoDeposito), u"2");
}

// 36 / 12 = 3 and 36 * 12 = 432. The quantity passes unchanged when both units match after
// trimming and ignoring case, as "un" and "  UN" do, and also when the operator is unknown.
TEST_F(MinMaxDeposito, CantidadEnLaUnidadBase)
{
    struct Caso {
        const char *unidad, *operador, *esperado;
    } casos[] = {{"CJ", "/", "3"}, {"CJ", "*", "432"}, {"un", "*", "36"}, {"CJ", "?", "36"}};
    for (const Caso &c : casos) {
        g.setTextMatrix(1, C::Unidad, QString::fromLatin1(c.unidad));
        g.setTextMatrix(1, C::UnidadBase, QStringLiteral("  UN"));
        g.setTextMatrix(1, C::TipoCoeficiente, QString::fromLatin1(c.operador));
        g.setTextMatrix(1, C::Coeficiente, QStringLiteral("12"));
        g.setTextMatrix(1, C::Cantidad, QStringLiteral("36"));
        verificar();
        EXPECT_EQ(celda(I::CantidadBase), QString::fromLatin1(c.esperado)) << c.unidad << c.operador;
    }
}

TEST_F(MinMaxDeposito, ElCoeficienteCeroVaAlTratamientoDeErrores)
{
    g.setTextMatrix(1, C::Unidad, QStringLiteral("CJ"));
    g.setTextMatrix(1, C::UnidadBase, QStringLiteral("UN"));
    g.setTextMatrix(1, C::TipoCoeficiente, QStringLiteral("/"));
    g.setTextMatrix(1, C::Coeficiente, QStringLiteral("0"));
    g.setTextMatrix(1, C::Cantidad, QStringLiteral("36"));
    DialogosDePrueba dialogos;
    // The answer has to be queued before the call, since the division by zero opens the error
    // dialog while verificar is still running. Ignoring resumes after the failed statement.
    dialogos->responder(vbIgnore);
    verificar();
    EXPECT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(celda(I::CantidadBase), u"36"); // the quantity written before the division
    EXPECT_EQ(colorCodigo(), N1);             // ignored: the colour still follows
}

// ---- The labels of the current line ------------------------------------------------------------

class InfoLinea : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The decimals setting is global to the process, so it is kept here and restored in
        // TearDown; otherwise the value 2 would leak into other tests.
        decimales = ModGlobal::gCantidadDecimales;
        ModGlobal::gCantidadDecimales = QStringLiteral("2");
        g.setCols(C::Columnas);
        g.setRows(3);
        g.fijarCeldaActual(1, C::Codigo);
        // Records the codes asked for instead of loading a picture, so a test can check both the
        // code and the number of calls.
        a.MostrarImagen = [this](const QString &codigo) { imagenes << codigo; };
        a.MAD_TIRAS = QStringLiteral("TI");
        a.MAD_ML_M2 = Moneda::desdeInvariante(u"1");
    }
    void TearDown() override { ModGlobal::gCantidadDecimales = decimales; }
    // The code and the description carry spaces on purpose: the expected labels and the image code
    // come out trimmed.
    void fila(int f, const char *unidad, const char *base, const char *op, const char *coef, const char *cant,
              const char *precio)
    {
        g.setTextMatrix(f, C::Codigo, QStringLiteral(" A1"));
        g.setTextMatrix(f, C::Descripcion, QStringLiteral("Tabla pino "));
        g.setTextMatrix(f, C::Unidad, QString::fromLatin1(unidad));
        g.setTextMatrix(f, C::UnidadBase, QString::fromLatin1(base));
        g.setTextMatrix(f, C::TipoCoeficiente, QString::fromLatin1(op));
        g.setTextMatrix(f, C::Coeficiente, QString::fromLatin1(coef));
        g.setTextMatrix(f, C::Cantidad, QString::fromLatin1(cant));
        g.setTextMatrix(f, C::PrecioUnitario, QString::fromLatin1(precio));
    }
    QString celda(int col) const { return g.TextMatrix(1, col); }
    // Expected prices go through the program's own formatter, so the tests don't depend on how it
    // writes separators.
    static QString precio(double v) { return ModGlobal::FmtMoneda(Valor(v), 2, false); }

    QString decimales;
    GrillaFlex g;
    EtiquetasLinea e;
    AjustesInfoLinea a;
    QStringList imagenes;
};

// The quantity fills eight characters, followed by a space and the description. With no base unit,
// the line shows its own unit and its price as typed, and the base quantity is simply the 3 of the
// line.
TEST_F(InfoLinea, EtiquetasDeLaLineaActual)
{
    fila(1, "UN", "", "*", "1", "3", "600");
    g.setTextMatrix(1, C::CodigoBarra, QStringLiteral(" 779 "));
    g.setTextMatrix(1, C::DescTipoArticulo, QStringLiteral("Madera "));
    g.setTextMatrix(1, C::Presentacion, QStringLiteral("Caja x 6 "));
    MuestraMarca(g, e, a);
    EXPECT_EQ(imagenes, QStringList{QStringLiteral("A1")});
    EXPECT_EQ(e.lblDetalle, QStringLiteral("3        Tabla pino"));
    EXPECT_EQ(e.lblStockInfo[0], u"779");
    EXPECT_EQ(e.lblStockInfo[1], u"Madera");
    EXPECT_EQ(e.lblStockInfo[2], u"Caja x 6");
    EXPECT_EQ(e.fondoStockInfo2, EtiquetasLinea::FondoNormal);
    EXPECT_EQ(e.lblStockInfo[3], u"UN");
    EXPECT_EQ(e.lblStockInfo[4], u"600");
    EXPECT_EQ(celda(I::CantidadBase), u"3");
}

// The labels fall back to the row above, but the image is still requested with the empty code of
// the current row.
TEST_F(InfoLinea, FilaVaciaMuestraLaDeArriba)
{
    fila(1, "UN", "", "*", "1", "3", "600");
    g.setRow(2);
    MuestraMarca(g, e, a);
    EXPECT_EQ(e.lblDetalle, QStringLiteral("3        Tabla pino"));
    EXPECT_EQ(imagenes, QStringList{QString()});
}

// Each lot ends with character 255 and a bar, and both are dropped from the label, giving "L1L2".
// Lots take the place of the presentation only while the line has no serial numbers.
TEST_F(InfoLinea, LotesSinSeriesEnRojo)
{
    const QString sep = QString(QChar(255)) + QStringLiteral("|");
    g.setTextMatrix(1, C::NroLote, QStringLiteral("L1") + sep + QStringLiteral("L2") + sep);
    g.setTextMatrix(1, C::Presentacion, QStringLiteral("Caja"));
    MuestraMarca(g, e, a);
    EXPECT_EQ(e.lblStockInfo[2], u"L1L2");
    EXPECT_EQ(e.fondoStockInfo2, EtiquetasLinea::FondoLotes);
    EXPECT_EQ(e.letraStockInfo2, EtiquetasLinea::LetraLotes);

    // The same label object is used again, so this also proves that the lot colours are reset and
    // don't stay from the previous line.
    g.setTextMatrix(1, C::NroSerie, QStringLiteral("S1"));
    MuestraMarca(g, e, a);
    EXPECT_EQ(e.lblStockInfo[2], u"Caja");
    EXPECT_EQ(e.fondoStockInfo2, EtiquetasLinea::FondoNormal);
    EXPECT_EQ(e.letraStockInfo2, 0);
}

// The price moves opposite to the quantity: with "*" and 6, 3 becomes 18 and 600 becomes 100; with
// "/" and 6, 3 becomes 0,5 and 600 becomes 3600.
TEST_F(InfoLinea, EquivalenciaConLaUnidadBase)
{
    struct Caso {
        const char *op, *coef, *col77, *etiqueta3;
        QString precio;
    } casos[] = {
        {"*", "6", "18", "Equiv. 18 KG", precio(100)},
        {"/", "6", "0,5", "Equiv. 0,5 KG", precio(3600)},
        {"*", "0", "3", "CJ", QStringLiteral("600")}, // no coefficient: the line's own unit
    };
    for (const Caso &c : casos) {
        fila(1, "CJ", " kg ", c.op, c.coef, "3", "600");
        g.setTextMatrix(1, C::UnidadBase, QStringLiteral("KG"));
        // A marker text, so a label left over from the previous case can't pass as correct.
        e.lblStockInfo[3] = QStringLiteral("antes");
        MuestraMarca(g, e, a);
        EXPECT_EQ(celda(I::CantidadBase), QString::fromLatin1(c.col77)) << c.op << c.coef;
        EXPECT_EQ(e.lblStockInfo[3], QString::fromLatin1(c.etiqueta3)) << c.op << c.coef;
        EXPECT_EQ(e.lblStockInfo[4], c.precio) << c.op << c.coef;
    }
}

// While the program itself is moving through the grid, the function leaves before its first write:
// label, cell and image all stay untouched.
TEST_F(InfoLinea, RecorridoPorProgramaNoCambiaNada)
{
    fila(1, "CJ", "KG", "*", "6", "3", "600");
    a.mRecorriendoGrilla = true;
    e.lblDetalle = QStringLiteral("antes");
    MuestraMarca(g, e, a);
    EXPECT_EQ(e.lblDetalle, u"antes");
    EXPECT_EQ(celda(I::CantidadBase), QString());
    EXPECT_TRUE(imagenes.isEmpty());
}

// Errors are confined to the statement that raised them: the image callback throws, yet the detail
// label is still written, and a text that can't be computed leaves its old value in place.
TEST_F(InfoLinea, UnaSentenciaQueFallaDejaSuEtiqueta)
{
    a.MostrarImagen = [](const QString &) { throw ErrorVB(53, QStringLiteral("No se encontró el archivo")); };
    a.MADERERA = true;
    // Metres out of the currency range: the equivalence and metres texts fail.
    fila(1, "TI", "ML", "*", "900000000000", "900000000000", "10");
    e.lblStockInfo[3] = QStringLiteral("antes");
    MuestraMarca(g, e, a);
    // The quantity is cut to its eight-character field, so 900000000000 shows as 90000000.
    EXPECT_EQ(e.lblDetalle.trimmed(), QStringLiteral("90000000 Tabla pino"));
    EXPECT_EQ(e.lblStockInfo[3], u"antes");
    EXPECT_EQ(celda(I::Metros), QString());
}

// Row 1 gives 5 * 2 = 10 metres and 10 * 0,3 = 3 square metres; "ti" matches the TI setting in
// spite of its case. Row 2 adds 4 * 1 = 4 and 4 * 0,5 = 2, which makes the grid total 14 and 5.
TEST_F(InfoLinea, MetrosDeMadereraYTotalDeLaGrilla)
{
    a.MADERERA = true;
    fila(1, "ti", "ML", "*", "2", "5", "10");
    g.setTextMatrix(1, C::Ancho, QStringLiteral("0,3"));
    fila(2, "UN", "", "*", "1", "4", "10");
    g.setTextMatrix(2, C::Ancho, QStringLiteral("0,5"));
    MuestraMarca(g, e, a);
    EXPECT_EQ(e.lblStockInfo[3], u"ML= 10 M2=3");
    EXPECT_EQ(celda(I::Metros), u"ML= 10 M2=3");

    // Cleared so that the text checked next can only come from MostrarTotalML, which fills the
    // cell again besides showing the total.
    g.setTextMatrix(1, I::Metros, QString());
    MostrarTotalML(g, e, a);
    EXPECT_EQ(celda(I::Metros), u"ML= 10 M2=3");
    EXPECT_EQ(e.LblMsj, u"ML= 14 M2=5"); // every row counts, whatever its unit
}

// With the lumber-yard setting off, a TI line gets the ordinary equivalence text, and the total
// leaves whatever message was already on show.
TEST_F(InfoLinea, SinMadereraNoHayMetros)
{
    fila(1, "TI", "ML", "*", "2", "5", "10");
    e.LblMsj = QStringLiteral("Servidor: X");
    MuestraMarca(g, e, a);
    EXPECT_EQ(e.lblStockInfo[3], u"Equiv. 10 ML");
    MostrarTotalML(g, e, a);
    EXPECT_EQ(e.LblMsj, u"Servidor: X");
    EXPECT_EQ(celda(I::Metros), QString());
}

// Unlike MuestraMarca, the total doesn't swallow the overflow: the caller must be ready for
// ErrorVB. The message keeps its old text, so no partial sum is shown.
TEST_F(InfoLinea, TotalConUnaCeldaQueFallaLlegaAlLlamador)
{
    a.MADERERA = true;
    fila(1, "TI", "ML", "*", "900000000000", "900000000000", "10");
    e.LblMsj = QStringLiteral("antes");
    EXPECT_THROW(MostrarTotalML(g, e, a), ErrorVB);
    EXPECT_EQ(e.LblMsj, u"antes");
}

} // namespace
