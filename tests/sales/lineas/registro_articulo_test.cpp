// The article record into a line, the lumber-yard copy of a line, the proforma and legal-exemption
// marks and the sale-list check, on the engine of this run.
#include "sales/lineas/registro_articulo.h"

#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/editor_celda.h"
#include "document/grilla/grilla_flex.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "sales/comun/tipos_comprobante.h"
#include "support/articulo_prueba.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "support/log_errores_prueba.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace Ventas;

using prueba::art;

// Holds the state the registrar works on and builds the registrar over those same objects, so a
// test changes `f`, `division` or a grid cell between calls and the next call sees it. Grid row 1
// is the line most tests fill; tests that pass a row number use row 2 or 3, which shows that the
// argument counts and not the grid's current row.
class RegistroArticuloPrueba : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        // The base set-up runs first, and the tests then reach the database through `db`.
        prueba::ConEsquema::SetUp();
        // The order notes, delivery notes and proformas stand beside the invoice because several
        // rules under test depend on the document type chosen here.
        f.CmbTC = {ItemTC(QStringLiteral("Factura"), QStringLiteral("FC")),
                   ItemTC(QStringLiteral("Nota de Pedido"), QStringLiteral("NP")),
                   ItemTC(QStringLiteral("Proforma"), QStringLiteral("FP")),
                   ItemTC(QStringLiteral("Nota de Credito Proforma"), QStringLiteral("NCFP")),
                   ItemTC(QStringLiteral("Nota de Debito"), QStringLiteral("ND")),
                   ItemTC(QStringLiteral("Nota de Credito"), QStringLiteral("NC")),
                   ItemTC(QStringLiteral("Remito"), QStringLiteral("RM"))};
        // Must come after the list is filled, since `tipo` searches it; on an empty list the loop
        // would leave the index as it was.
        tipo("FC");
        g.setCols(130);
        g.setRows(4);
        g.setRow(1);
        // The default VAT rate. The cost test relies on it: with company condition 5, 221 is
        // divided by 1.21.
        r.estado.mAlicuotaIVA = 21;
        r.estado.mMonedaCpte = QStringLiteral("1");
        // The currency test depends on this date: a rate of 10 April applies and one of 1 May must
        // not.
        campo("fecha") = QStringLiteral("15/04/2025");
        campo("CUENTA") = QStringLiteral("C1");
    }
    // Chooses the document type by its code. A code that is not in the list changes nothing and
    // reports nothing, so the test would go on with the previous type.
    void tipo(const char *codigo)
    {
        // The whole trimmed tail is compared, not its ending, so "FP" does not also pick the
        // "NCFP" entry.
        for (int i = 0; i < f.CmbTC.size(); ++i)
            if (f.CmbTC[i].right(5).trimmed() == QLatin1String(codigo))
                f.ListIndex = i;
    }
    // Returns a reference, so assigning to the result writes the form field itself. Should the
    // lookup give a negative index, the cast turns it into a huge one and `at` throws instead of
    // reading outside the container.
    QString &campo(const char *dataField)
    {
        return f.txtfields.at(std::size_t(f.IndiceCampo(QString::fromLatin1(dataField)))).Text;
    }
    // An article row with the given columns (the others Null).
    void articulo(const QString &codigo, const QString &columnas, const QString &valores)
    {
        // The three-argument `arg` substitutes in a single pass, so a percent sign inside a code
        // is not taken for a place marker. Quotes are doubled in the code alone; `columnas` and
        // `valores` go in as raw SQL, and callers write their own quotes there.
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION%1) VALUES ('%2', 'X'%3)")
                     .arg(columnas.isEmpty() ? QString() : QStringLiteral(", ") + columnas,
                          QString(art(codigo)).replace(u'\'', QStringLiteral("''")),
                          valores.isEmpty() ? QString() : QStringLiteral(", ") + valores));
    }
    // The article's record into row 1 with the company's VAT condition.
    void asignar(const QString &codigo, const char *condicion = "1")
    {
        ADODB::Recordset rs;
        QString sql = QStringLiteral("SELECT * FROM V_MA_ARTICULOS WHERE IDARTICULO = ?");
        db->AbrirRecordsetConParametros(sql, rs, {Valor(art(codigo))});
        // A fatal assertion leaves this helper but not the calling test, whose later expectations
        // still run against a row that was not filled.
        ASSERT_FALSE(rs.Eof());
        g.setTextMatrix(1, 0, codigo);
        QString cond = QString::fromLatin1(condicion);
        r.AsignaRSArtic(rs, cond);
    }
    QString col(int c) { return g.TextMatrix(1, c); }

    // Members are built in the order declared, so the objects handed to `r` must stay above it;
    // they are also destroyed after it.
    EstadoVentas f;
    GrillaFlex g;
    EditorCelda txtEdit2{QStringLiteral("txtEdit2")};
    bool division = false;
    ADODB::Recordset ultimas;
    RegistroArticulo r{f, g, txtEdit2, division, ultimas};
    DialogosDePrueba dialogos;
};

// ---- AsignaRSArtic ---------------------------------------------------------------------------------

TEST_F(RegistroArticuloPrueba, UnRegistroEnLaLinea)
{
    // The padding in the values is deliberate. Codes and units are expected trimmed (' R1 ' gives
    // "R1"), while the supplier code must keep its spaces.
    articulo(
        QStringLiteral("A1"),
        QStringLiteral("Impuestos, iTc, Exento, CodigoArtProveedor, UsaSerie, UsaLote, NO_CONTROLA_STOCK, "
                       "Perecedero, UsaTalle, idRubro, idTipo, CuentaContable, codigobarra, "
                       "PIDEEQUIVALENCIA, IDUNIDAD, UMCB4, ud_tte, PuntoMaximo, PuntoPedido, IdFamilia, "
                       "Moneda, COSTO, Espesor, SexoDefault, StockOferta"),
        QStringLiteral("5, 2, 0, ' PRV-9 ', 1, 0, 1, 1, 0, ' R1 ', ' T1 ', ' 4.1.1 ', ' 779 ', 1, ' KG ', "
                       "' CJ ', ' BL ', 50, 10, ' FAM ', '1', 10, 3, 'M', 7"));
    articulo(QStringLiteral("A2"), QStringLiteral("UsaLote, PIDEEQUIVALENCIA, ud_tte, IDUNIDAD"),
             QStringLiteral("0, 1, 'BL', 'KG'"));
    // Column 6 is preset because its text is expected again in column 76.
    g.setTextMatrix(1, 6, QStringLiteral("0001"));
    // A unit already in the line, which the article's own unit KG must replace.
    g.setTextMatrix(1, 5, QStringLiteral("UN"));
    r.estado.mLoteAutomatico = true;
    asignar(QStringLiteral("A1"));
    // Flags are compared as text in the Visual Basic form, where true is -1: UsaSerie 1 gives "-1"
    // and UsaTalle 0 gives "0". The lot column expects the literal "-0", so a plain "0" would
    // fail. Column 15 stays empty here; the lumber-yard test fills it once `MADERERA` is on.
    const std::vector<std::pair<int, QString>> esperadas = {{10, QStringLiteral("1")},
                                                            {33, QStringLiteral("*")},
                                                            {43, QStringLiteral("5")},
                                                            {96, QStringLiteral("2")},
                                                            {19, QStringLiteral("0")},
                                                            {100, QStringLiteral(" PRV-9 ")},
                                                            {22, QStringLiteral("-1")},
                                                            {23, QStringLiteral("-0")},
                                                            {49, QStringLiteral("-1")},
                                                            {64, QStringLiteral("0")},
                                                            {28, QStringLiteral("R1")},
                                                            {27, QStringLiteral("T1")},
                                                            {42, QStringLiteral("4.1.1")},
                                                            {80, QStringLiteral("779")},
                                                            {97, QStringLiteral("-1")},
                                                            {5, QStringLiteral("KG")},
                                                            {103, QStringLiteral("CJ")},
                                                            {75, QStringLiteral("50")},
                                                            {74, QStringLiteral("10")},
                                                            {76, QStringLiteral("0001")},
                                                            {85, QStringLiteral("FAM")},
                                                            {91, QStringLiteral("0")},
                                                            {94, QStringLiteral("1")},
                                                            {95, QStringLiteral("1")},
                                                            {41, QStringLiteral("10")},
                                                            {3, QStringLiteral("3")},
                                                            {102, QStringLiteral("M")},
                                                            {106, QStringLiteral("7")},
                                                            {15, QString()}};
    for (const auto &[c, valor] : esperadas)
        EXPECT_EQ(col(c), valor) << "columna " << c;

    // NO_CONTROLA_STOCK Null leaves the automatic lot asked; an order note takes the transport unit
    // without equivalence; empty stock points give 0; a loan mode marks the line.
    tipo("NP");
    r.estado.mEnComodato = true;
    asignar(QStringLiteral("A2"));
    EXPECT_EQ(col(23), u"-1");
    // A1 also had a transport unit and asked for equivalence, yet as an invoice it kept KG and
    // "-1" in column 97. The order note is what swaps KG for BL here and turns that flag to "0".
    EXPECT_EQ(col(5), u"BL");
    EXPECT_EQ(col(97), u"0");
    EXPECT_EQ(col(75), u"0");
    EXPECT_EQ(col(74), u"0");
    EXPECT_EQ(col(91), u"1");
}

// Covers taking VAT out of the cost. At the article's rate 221 / 1.105 = 200, and at the default
// rate 221 / 1.21 = 182.6446, written with a decimal comma. An exempt article keeps its 221
// untouched.
TEST_F(RegistroArticuloPrueba, CostoSinIvaYArticulosExentos)
{
    articulo(QStringLiteral("GRAV"), QStringLiteral("TasaIVA, COSTO, Exento, Moneda"),
             QStringLiteral("10.5, 221, 0, '1'"));
    articulo(QStringLiteral("EXE"), QStringLiteral("TasaIVA, COSTO, Exento, Moneda"),
             QStringLiteral("10.5, 221, 1, '1'"));
    articulo(QStringLiteral("LEY"), QStringLiteral("TasaIVA, COSTO, Exento, Moneda, procedencia"),
             QStringLiteral("10.5, 221, 1, '1', 'EXENTO LEY'"));
    r.estado.mCostoConIVA = true;
    asignar(QStringLiteral("GRAV"));
    EXPECT_EQ(col(41), u"200");
    EXPECT_EQ(col(95), u"1");
    // Company condition 5 costs at the default rate whatever the article's rate.
    asignar(QStringLiteral("GRAV"), "5");
    EXPECT_EQ(col(41), u"182,6446");

    // Column 36 is given a rate first so that the reset to "0" for a plain exempt article can be
    // told apart from the legal exemption, whose origin text "EXENTO LEY" leaves the rate
    // standing.
    g.setTextMatrix(1, 36, QStringLiteral("10,5"));
    asignar(QStringLiteral("EXE"));
    EXPECT_EQ(col(41), u"221");
    EXPECT_EQ(col(19), u"-1");
    EXPECT_EQ(col(36), u"0");
    g.setTextMatrix(1, 36, QStringLiteral("10,5"));
    asignar(QStringLiteral("LEY"));
    EXPECT_EQ(col(36), u"10,5");
}

// Costs are turned into the document's currency with the latest rate not after the document date.
// For 15 April that is the row of 10 April: 350 for currency 2 and 700 for currency 3. The May row
// holds 999 so that picking it by mistake would show at once.
TEST_F(RegistroArticuloPrueba, MonedaYCotizacionDelCosto)
{
    ejecutar(*db,
             QStringLiteral("INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda1, Moneda2, Moneda3) VALUES "
                            "('2025-04-01 00:00:00', 1, 340, 680), ('2025-04-10 00:00:00', 1, 350, 700), "
                            "('2025-05-01 00:00:00', 1, 999, 999)"));
    articulo(QStringLiteral("USD"), QStringLiteral("COSTO, Moneda"), QStringLiteral("10, '2'"));
    articulo(QStringLiteral("EUR"), QStringLiteral("COSTO, Moneda"), QStringLiteral("10, '3'"));
    articulo(QStringLiteral("LOC"), QStringLiteral("COSTO, Moneda"), QStringLiteral("700, '1'"));
    // An empty currency counts as rate 1, so the cost of 10 passes through unchanged.
    articulo(QStringLiteral("SIN"), QStringLiteral("COSTO, Moneda"), QStringLiteral("10, ''"));

    asignar(QStringLiteral("USD"));
    EXPECT_EQ(col(94), u"2");
    EXPECT_EQ(col(95), u"350");
    EXPECT_EQ(col(41), u"3500");
    asignar(QStringLiteral("SIN"));
    EXPECT_EQ(col(95), u"1");
    EXPECT_EQ(col(41), u"10");

    // A document in currency 2: costs in currency 2, the rate column keeps 1.
    r.estado.mMonedaCpte = QStringLiteral("2");
    // Each cost goes through the local currency and is divided by 350: EUR 10 * 700 / 350 = 20,
    // LOC 700 / 350 = 2, and USD comes back as 10.
    const struct {
        const char *codigo, *costo;
    } casos[] = {{"USD", "10"}, {"EUR", "20"}, {"LOC", "2"}};
    for (const auto &c : casos) {
        asignar(QString::fromLatin1(c.codigo));
        EXPECT_EQ(col(41), QString::fromLatin1(c.costo)) << c.codigo;
        EXPECT_EQ(col(95), u"1") << c.codigo;
    }
}

TEST_F(RegistroArticuloPrueba, UltimasVentasDelClienteYArticulo)
{
    articulo(QStringLiteral("A1"), {}, {});
    // One number drives the document id, the day and the quantity, so the quantities read back
    // tell which documents were found and in what order. For 13 the id is "000100000013A", dated
    // 13 January, with quantity 13.
    const auto linea = [&](const QString &tc, int n, const QString &cuenta) {
        const QString id = QStringLiteral("00010000%1A").arg(n, 4, 10, QLatin1Char('0'));
        // These `arg` calls are chained, so each one scans text already substituted. The percent
        // sign in the test account is followed by a quote and survives; an account with a percent
        // sign and a digit would be altered by a later call.
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA, NOMBRE) VALUES "
                                "('%1', '%2', '2025-01-%3 10:00:00', '%4', 'CLIENTE %5')")
                     .arg(tc, id)
                     .arg(n, 2, 10, QLatin1Char('0'))
                     .arg(QString(cuenta).replace(u'\'', QStringLiteral("''")))
                     .arg(n));
        ejecutar(*db, QStringLiteral(
                          "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, IdUnidad, "
                          "Cantidad, Importe_S_IVA, AlicIVA) VALUES ('%1', '%2', '%3', 'UN', %4, 100, 21)")
                          .arg(tc, id, art(QStringLiteral("A1")))
                          .arg(n));
    };
    // Twelve invoices, so that a limit of ten has something to cut.
    for (int n = 1; n <= 12; ++n)
        linea(QStringLiteral("FC"), n, QStringLiteral("O'Br_%"));
    // Newer than the invoices but of another type; they would head the result if the type were not
    // filtered.
    for (int n = 13; n <= 15; ++n)
        linea(QStringLiteral("NP"), n, QStringLiteral("O'Br_%"));
    // This account matches "O'Br_%" when that is read as a LIKE pattern. Being the newest invoice,
    // it would come first if the account were not compared literally.
    linea(QStringLiteral("FC"), 16, QStringLiteral("O'BrX1"));
    // The spaces around the account must be dropped before the search, or no row would match.
    campo("CUENTA") = QStringLiteral(" O'Br_% ");
    r.estado.ChkUltimosDiez = 1;
    asignar(QStringLiteral("A1"));
    ASSERT_EQ(ultimas.State(), ADODB::adStateOpen);
    // Fatal, because the loops below index fields up to 8.
    ASSERT_EQ(ultimas.FieldCount(), 9);
    const char *const nombres[] = {"TC",       "IDCOMPROBANTE", "FECHA",         "CUENTA", "RAZON_SOCIAL",
                                   "IDUNIDAD", "CANTIDAD",      "IMPORTE_S_IVA", "ALICIVA"};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(ultimas.Fields(i).Name().toUpper(), QString::fromLatin1(nombres[i]));
    QList<int> cantidades;
    // Reading to the end matters beyond this check: the later cases recognise "no query was run"
    // by the recordset still being at its end.
    for (; !ultimas.Eof(); ultimas.MoveNext()) {
        EXPECT_EQ(ultimas.Fields(0).Value().textoNoNulo(), u"FC");
        cantidades << int(ultimas.Fields(6).Value().CDbl());
    }
    EXPECT_EQ(cantidades, (QList<int>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3}));

    // No query for "**", with the box unticked or in the bulk pass: the recordset stays where the
    // last query left it (at its end), although an order-note query would find rows.
    tipo("NP");
    // The article must exist, since `asignar` reads its record before the registrar is called.
    articulo(QStringLiteral("**"), {}, {});
    // Gives "**" an order note of this account, so a query that did run would leave the recordset
    // on a row instead of at its end.
    ejecutar(*db, QStringLiteral(
                      "UPDATE V_MV_CPTEINSUMOS SET IDARTICULO = '%1' WHERE IDCOMPROBANTE = '000100000013A'")
                      .arg(art(QStringLiteral("**"))));
    const auto sinConsulta = [&](const char *caso) {
        EXPECT_EQ(ultimas.State(), ADODB::adStateOpen) << caso;
        EXPECT_TRUE(ultimas.Eof()) << caso;
    };
    asignar(QStringLiteral("**"));
    sinConsulta("**");
    r.estado.ChkUltimosDiez = 0;
    asignar(QStringLiteral("A1"));
    sinConsulta("sin tildar");
    r.estado.ChkUltimosDiez = 1;
    f.mValidacionFinal = true;
    asignar(QStringLiteral("A1"));
    sinConsulta("revalidación");
    f.mValidacionFinal = false;
    // The counterpart of the three cases above: with the box ticked and the bulk pass off, the
    // same call does find order notes 14 and 15.
    asignar(QStringLiteral("A1"));
    EXPECT_FALSE(ultimas.Eof());
}

TEST_F(RegistroArticuloPrueba, LineasDeMaderera)
{
    // With both units present, IDUNIDAD goes to the price unit in column 15 and UMCB4 to the
    // line's unit in column 5.
    articulo(QStringLiteral("TAB"), QStringLiteral("IDUNIDAD, UMCB4"), QStringLiteral("' ML ', ' M2 '"));
    articulo(QStringLiteral("LIS"), QStringLiteral("IDUNIDAD"), QStringLiteral("'ML'"));
    r.estado.MADERERA = true;
    asignar(QStringLiteral("TAB"));
    EXPECT_EQ(col(15), u"ML");
    EXPECT_EQ(col(5), u"M2");
    // The bulk pass keeps the line's units; an empty price unit takes the article's.
    g.setTextMatrix(1, 5, QStringLiteral("UN"));
    g.setTextMatrix(1, 15, QString());
    f.mValidacionFinal = true;
    asignar(QStringLiteral("TAB"));
    EXPECT_EQ(col(5), u"UN");
    EXPECT_EQ(col(15), u"ML");
    g.setTextMatrix(1, 15, QStringLiteral("P2"));
    f.mValidacionFinal = false;
    // LIS has no UMCB4, so the price unit already in the line stays, even outside the bulk pass
    // and although the article's own unit is ML.
    asignar(QStringLiteral("LIS"));
    EXPECT_EQ(col(15), u"P2");

    // A second line of an article copies the first one's length, units and prices.
    g.setRows(5);
    // The columns to be copied. Column 18 is left out and checked below, to show that the rest of
    // the line is not overwritten.
    const int columnas[] = {10, 5, 17, 15, 16};
    for (int c : columnas)
        g.setTextMatrix(2, c, QStringLiteral("v%1").arg(c));
    // Row 1 holds LIS from the last call, so row 2 is the first TAB line and the source of the
    // copy.
    g.setTextMatrix(2, 0, QStringLiteral("TAB"));
    // The padded code must still be taken as the same article.
    g.setTextMatrix(3, 0, QStringLiteral(" TAB "));
    g.setTextMatrix(3, 18, QStringLiteral("otro"));
    QString codigo = QStringLiteral("TAB");
    std::int16_t fila = 3;
    r.CopiaLineaMismoArticulo(codigo, fila);
    for (int c : columnas)
        EXPECT_EQ(g.TextMatrix(3, c), QStringLiteral("v%1").arg(c));
    EXPECT_EQ(g.TextMatrix(3, 18), u"otro");
    // The first line of an article copies nothing.
    fila = 2;
    g.setTextMatrix(2, 10, QStringLiteral("propio"));
    // Without its code row 3 no longer counts as a TAB line, which leaves row 2 with nothing to
    // copy from.
    g.setTextMatrix(3, 0, QString());
    r.CopiaLineaMismoArticulo(codigo, fila);
    EXPECT_EQ(g.TextMatrix(2, 10), u"propio");
}

// A step that fails goes to the trap: Retry repeats it, Ignore leaves its cells, Abort keeps what was
// written before.
TEST_F(RegistroArticuloPrueba, PasosFallidosVanALaTrampa)
{
    const auto registro = [&](ADODB::Recordset &rs) {
        // No iTc column; stock points that are no numbers.
        QString sql = QStringLiteral(
            "SELECT 5 AS Impuestos, 0 AS Exento, 'PRV' AS CodigoArtProveedor, 'X' AS Descripabrev, "
            "'' AS procedencia, 0 AS UsaSerie, 0 AS UsaLote, 0 AS Perecedero, 0 AS UsaTalle, 'R' AS idRubro, "
            "'T' AS idTipo, 'C' AS CuentaContable, 'B' AS codigobarra, 0 AS PIDEEQUIVALENCIA, 'UN' AS "
            "IdUnidad, "
            "'' AS UMCB4, 'UN' AS ud_tte, 'abc' AS PuntoMaximo, '' AS PuntoPedido, 'F' AS IdFamilia, "
            "'2' AS Moneda, 10 AS Costo, 0 AS TasaIVA, 1 AS Espesor, 2 AS Ancho, 'M' AS SexoDefault, "
            "'R' AS ColorDefault, 0 AS stockoferta, NULL AS NO_CONTROLA_STOCK");
        db->AbrirRecordset(sql, rs);
    };
    int llamadas = 0;
    // Stands in for the rate lookup: it throws on the first call and answers 350 on the second, so
    // a count of two proves that Retry ran the failed step again. The currency '2' in the record
    // is what makes the lookup necessary.
    r.servicios.ObtieneCotizacion = [&](QString &, QString &) {
        if (++llamadas == 1)
            throw ErrorVB(3704, QStringLiteral("sin conexión"));
        return Moneda(350);
    };
    QString cond = QStringLiteral("1");
    ADODB::Recordset rs;
    registro(rs);
    g.setTextMatrix(1, 96, QStringLiteral("previo"));
    // Answers are queued in the order the steps fail: the missing column comes before the rate
    // lookup. Swapping them would retry the column, which can never succeed.
    dialogos->responder(vbIgnore); // iTc missing
    dialogos->responder(vbRetry);  // the rate lookup
    r.AsignaRSArtic(rs, cond);
    EXPECT_EQ(col(96), u"previo");
    EXPECT_EQ(col(19), u"0");
    // Stock points of 'abc' and of empty text both end as 0.
    EXPECT_EQ(col(75), u"0");
    EXPECT_EQ(col(74), u"0");
    EXPECT_EQ(col(95), u"350");
    EXPECT_EQ(col(41), u"3500");
    EXPECT_EQ(llamadas, 2);
    EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("AsignaRSArtic")));

    // Clears what the first pass wrote, so any text found afterwards comes from the aborted pass.
    for (int c : {19, 43, 100})
        g.setTextMatrix(1, c, QString());
    // The abort falls on the missing iTc column. Column 43 is written before that step and 19 and
    // 100 after it, so this check pins the order of the steps as well as the abort.
    dialogos->responder(vbAbort);
    r.AsignaRSArtic(rs, cond);
    EXPECT_EQ(col(43), u"5");
    EXPECT_EQ(col(19), QString());
    EXPECT_EQ(col(100), QString());
}

// One registrar fills line after line from records of different layouts: each reads its own columns.
TEST_F(RegistroArticuloPrueba, RegistrosDeOtraFormaLeenSusColumnas)
{
    // Opens a one-row record with the same columns in forward or reverse order and passes it to
    // the same registrar. The recordset is local, so the second may sit at the address of the
    // first; remembered column positions tied to the address alone would then be stale.
    const auto llenar = [&](const QString &rubro, const QString &barra, bool invertido) {
        QStringList columnas = {QStringLiteral("5 AS Impuestos"),
                                QStringLiteral("'' AS iTc"),
                                QStringLiteral("0 AS Exento"),
                                QStringLiteral("'PRV' AS CodigoArtProveedor"),
                                QStringLiteral("'X' AS Descripabrev"),
                                QStringLiteral("'' AS procedencia"),
                                QStringLiteral("0 AS UsaSerie"),
                                QStringLiteral("0 AS UsaLote"),
                                QStringLiteral("0 AS Perecedero"),
                                QStringLiteral("0 AS UsaTalle"),
                                QStringLiteral("'%1' AS idRubro").arg(rubro),
                                QStringLiteral("'T' AS idTipo"),
                                QStringLiteral("'C' AS CuentaContable"),
                                QStringLiteral("'%1' AS codigobarra").arg(barra),
                                QStringLiteral("0 AS PIDEEQUIVALENCIA"),
                                QStringLiteral("'UN' AS IdUnidad"),
                                QStringLiteral("'' AS UMCB4"),
                                QStringLiteral("'UN' AS ud_tte"),
                                QStringLiteral("1 AS PuntoMaximo"),
                                QStringLiteral("1 AS PuntoPedido"),
                                QStringLiteral("'F' AS IdFamilia"),
                                QStringLiteral("'1' AS Moneda"),
                                QStringLiteral("10 AS Costo"),
                                QStringLiteral("0 AS TasaIVA"),
                                QStringLiteral("1 AS Espesor"),
                                QStringLiteral("2 AS Ancho"),
                                QStringLiteral("'M' AS SexoDefault"),
                                QStringLiteral("'R' AS ColorDefault"),
                                QStringLiteral("0 AS stockoferta"),
                                QStringLiteral("NULL AS NO_CONTROLA_STOCK")};
        if (invertido)
            std::reverse(columnas.begin(), columnas.end());
        QString sql = QStringLiteral("SELECT ") + columnas.join(QStringLiteral(", "));
        ADODB::Recordset rs;
        db->AbrirRecordset(sql, rs);
        QString cond = QStringLiteral("1");
        r.AsignaRSArtic(rs, cond);
    };
    llenar(QStringLiteral("R1"), QStringLiteral("B1"), false);
    EXPECT_EQ(col(ColArticulo::Rubro), u"R1");
    EXPECT_EQ(col(ColArticulo::CodigoBarra), u"B1");
    // Positions kept from the first layout would show here: the place that held idRubro now holds
    // PuntoPedido, so the cell would read "1" instead of "R2".
    llenar(QStringLiteral("R2"), QStringLiteral("B2"), true);
    EXPECT_EQ(col(ColArticulo::Rubro), u"R2");
    EXPECT_EQ(col(ColArticulo::CodigoBarra), u"B2");
    EXPECT_EQ(col(ColArticulo::CodigoProveedor), u"PRV");
    // No step went to the trap, so each column was found in both layouts.
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

// ---- Proforma and exemption marks --------------------------------------------------------------------

TEST_F(RegistroArticuloPrueba, MarcaProforma)
{
    // In a proforma, what follows the word PROFORMA becomes the rate, spaces included: "Proforma
    // 10.5" gives " 10.5". When nothing but blanks follows, the rate stays and column 19 gets "1".
    // Other descriptions drop the rate to "0" unless `mRobaIvaProforma` is set. A proforma credit
    // note marks the bare word but leaves the rate of other lines, and an invoice ignores it all.
    const struct {
        const char *tc, *descripcion;
        bool roba;
        const char *col19, *col36;
    } casos[] = {
        {"FC", "PROFORMA", false, "", "21"},         {"FP", "proforma5", false, "", "5"},
        {"FP", "Proforma 10.5", false, "", " 10.5"}, {"FP", "PROFORMA   ", false, "1", "21"},
        {"FP", "TORNILLO", false, "", "0"},          {"FP", "TORNILLO", true, "", "21"},
        {"NCFP", "TORNILLO", false, "", "21"},       {"NCFP", "PROFORMA", false, "1", "21"},
    };
    for (const auto &c : casos) {
        tipo(c.tc);
        r.estado.mRobaIvaProforma = c.roba;
        // Both cells are reset for each case, since a mark or rate left by the previous one would
        // hide a missing write.
        g.setTextMatrix(2, 19, QString());
        g.setTextMatrix(2, 36, QStringLiteral("21"));
        r.AsignaIvaProformaEspecial(2, QString::fromLatin1(c.descripcion));
        EXPECT_EQ(g.TextMatrix(2, 19), QString::fromLatin1(c.col19)) << c.tc << " " << c.descripcion;
        EXPECT_EQ(g.TextMatrix(2, 36), QString::fromLatin1(c.col36)) << c.tc << " " << c.descripcion;
    }
    tipo("FP");
    // The division flag switches the mark off: the bare word in a proforma would otherwise give
    // "1".
    division = true;
    g.setTextMatrix(2, 19, QString());
    r.AsignaIvaProformaEspecial(2, QStringLiteral("PROFORMA"));
    EXPECT_EQ(g.TextMatrix(2, 19), QString());
}

TEST_F(RegistroArticuloPrueba, ExentoPorLey)
{
    // The key's presence is what counts: its value is Null and its group arbitrary, yet the
    // account is still exempted.
    ejecutar(*db, QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES "
                                 "('OTRO', 'IVACERO_O''B_1', NULL)"));
    // The origin is compared without regard to case and must be the full "EXENTO LEY". Condition 3
    // is enough by itself, after trimming; condition 1 also needs the account's key, and condition
    // 4 is refused even with it. "O'B%1" would match the stored key as a LIKE pattern, so its
    // empty result shows a literal comparison.
    const struct {
        const char *cuenta, *condicion, *origen, *col19;
    } casos[] = {
        {"C1", " 3 ", "exento ley", "1"},  {"C1", "5", "EXENTO", ""},        {"C1", "1", "EXENTO LEY", ""},
        {"O'B_1", "1", "EXENTO LEY", "1"}, {"O'B%1", "1", "EXENTO LEY", ""}, {"O'B_1", "4", "EXENTO LEY", ""},
    };
    for (const auto &c : casos) {
        campo("CUENTA") = QString::fromLatin1(c.cuenta);
        g.setTextMatrix(2, 19, QString());
        r.ExentoPorLey(2, QString::fromLatin1(c.origen), QString::fromLatin1(c.condicion));
        EXPECT_EQ(g.TextMatrix(2, 19), QString::fromLatin1(c.col19)) << c.cuenta << " " << c.condicion;
    }
    // Origin and condition would qualify here, and the last case left the cell empty, so an empty
    // cell means that the division flag blocked the mark.
    division = true;
    r.ExentoPorLey(2, QStringLiteral("EXENTO LEY"), QStringLiteral("3"));
    EXPECT_EQ(g.TextMatrix(2, 19), QString());
}

// ---- Sale list ----------------------------------------------------------------------------------------

TEST_F(RegistroArticuloPrueba, ArticuloEnLaListaDeVenta)
{
    ejecutar(*db, QStringLiteral("INSERT INTO V_MA_PRECIOSCAB (IDLISTA, TIPOLISTA, NOMBRE) VALUES "
                                 "('   3', 'V', 'VENTA'), ('   4', 'C', 'COMPRA')"));
    // A1 and O'_% are in sale list 3, while A77 is in purchase list 4 alone; the refusals below
    // rest on that split.
    ejecutar(*db, QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, TIPOLISTA) VALUES "
                                 "('   3', '%1', 'V'), ('   4', '%2', 'C'), ('   3', '%3', 'V')")
                      .arg(art(QStringLiteral("A1")), art(QStringLiteral("A77")),
                           art(QStringLiteral("O'_%")).replace(u'\'', QStringLiteral("''"))));
    const auto admite = [&](const char *codigo, QString *mensaje = nullptr) {
        QString c = QString::fromLatin1(codigo), m;
        // A refusal leaves the flag set, so it is cleared before each call to make the comparison
        // with the result meaningful.
        f.mHayError = false;
        // The edit box starts with the code, so finding it empty later proves that the refusal
        // cleared it.
        txtEdit2.setText(c);
        const bool ok = r.ArticuloEnListaPrecios(c, m);
        if (mensaje)
            *mensaje = m;
        EXPECT_EQ(f.mHayError, !ok);
        return ok;
    };
    // No list: admitted without a query.
    EXPECT_TRUE(admite("NO-HAY"));
    campo("IDLISTA") = QStringLiteral("   3");
    EXPECT_TRUE(admite("A1"));
    EXPECT_TRUE(admite("O'_%"));
    // As a LIKE pattern this code would match the stored O'_%; refusing it shows that the code is
    // compared literally.
    EXPECT_FALSE(admite("O'%%"));
    // A user who may change lists: only invoices, credit and debit notes are checked.
    f.mModificaListaPrecios = true;
    tipo("NP");
    // A77 is not in list 3, so it is admitted because an order note is not checked for such a
    // user.
    EXPECT_TRUE(admite("A77"));
    tipo("ND");
    g.setTextMatrix(1, 0, QStringLiteral("A77"));
    QString mensaje;
    EXPECT_FALSE(admite("  A77 ", &mensaje));
    // Code and list number appear trimmed, though both were given with padding. The refusal
    // empties the edit box but leaves the code in the grid cell.
    EXPECT_EQ(mensaje, u"El Artículo (A77) informado no existe en la lista de precios (3) especificada");
    EXPECT_EQ(txtEdit2.text(), QString());
    EXPECT_EQ(g.TextMatrix(1, 0), u"A77");
    // An article only in a purchase list of that code.
    campo("IDLISTA") = QStringLiteral("4");
    EXPECT_FALSE(admite("A77"));
    // The supplier-return mode checks a credit note and skips a delivery note.
    f.mModificaListaPrecios = false;
    r.estado.mDevolucionProveedores = true;
    tipo("NC");
    EXPECT_FALSE(admite("A77"));
    tipo("RM");
    EXPECT_TRUE(admite("A77"));
}

} // namespace
