// The reversing entry of a stored document (ast::GeneraContraAsiento) and the VAT-book amounts of a
// document's customer line (ast::ObtieneImportesLibroIVA), on the engine of this run: the statements
// are run and the stored rows read back.
#include "db/db_dll.h"
#include "db/sentencia_texto.h"
#include "document/contabilidad/ast_contraasiento.h"
#include "document/documento_prueba.h"
#include "support/hijo_prueba.h"

#include <gtest/gtest.h>

namespace {

using Fila = QHash<QString, Valor>;

// The fixture works in one direction: linea and nota store entry rows, contra builds the reversal
// script from the rows already stored, correr runs it, and reverso reads back what it wrote. A
// reversal keeps the type, branch and number of its document and takes the letter C, so a test
// must not store its own documents under that letter, or reverso would return them too.
class ContraAsiento : public prueba::ConDocumento {
protected:
    // An entry line of a document, dated 10/03/2026 (month 3, period 2026, register type "VTAS").
    void linea(const char *tc, const char *suc, const char *nro, const char *letra, int secuencia,
               const char *cuenta, const char *lado, double importe, int asiento = 7,
               const char *tcOrigen = nullptr, const char *cpteOrigen = nullptr,
               const char *detalle = "Devolucion")
    {
        // A null pointer is stored as SQL NULL, not as empty text, so a line written without
        // tcOrigen and cpteOrigen really has no origin.
        const auto t = [](const char *s) { return s ? Valor(QString::fromUtf8(s)) : Valor::Null(); };
        // CONCILIADO 0 and COTIZACION 1.5 are fixed here so that a test can tell a column the
        // reversal copies (1.5 stays 1.5) from one it sets (0 becomes 1).
        db->gCnn().Execute(
            QStringLiteral(
                "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, CUENTA, [DEBE-HABER], "
                "IMPORTE, FECHA, MES_OPERATIVO, PERIODO, TIPO_REG, [NUMERO ASIENTO], CABCUENTA, "
                "CABIMPORTE, DETALLE, TC_ORIGEN, CPTE_ORIGEN, COTIZACION, CONCILIADO) VALUES (?, ?, ?, ?, "
                "?, ?, ?, ?, ?, 3, 2026, 'VTAS', ?, 'P001', ?, ?, ?, ?, 1.5, 0)"),
            {t(tc), t(suc), t(nro), t(letra), Valor(secuencia), t(cuenta), t(lado),
             Valor(Moneda::desdeDouble(importe)), Valor(QDateTime(QDate(2026, 3, 10), QTime(0, 0))),
             Valor(asiento), Valor(Moneda::desdeDouble(importe)), t(detalle), t(tcOrigen), t(cpteOrigen)});
    }
    // The note NCPE 0001-00000012 A: D 1.500 on 1101 and H 1.500 on 2101.
    void nota(const char *tcOrigen = nullptr, const char *cpteOrigen = nullptr)
    {
        // Both lines share entry number 7 and the same origin, which lets a test check that work
        // done per document is not repeated per line.
        linea("NCPE", "0001", "00000012", "A", 1, "1101", "D", 1500, 7, tcOrigen, cpteOrigen);
        linea("NCPE", "0001", "00000012", "A", 2, "2101", "H", 1500, 7, tcOrigen, cpteOrigen);
    }
    // Returns the script without running it. The stored lines are read during this call, so they
    // must be in place before it; rows added between contra and correr are not reversed. The
    // branch, number and letter are fixed to those of nota, so only documents stored under 0001,
    // 00000012 and A can be reversed through it.
    ADODB::Guion contra(bool reaplica = false, const QString &tcOrigen = QStringLiteral("ND"),
                        const QString &cpteOrigen = QStringLiteral("000200000034A"),
                        const QString &tc = QStringLiteral("NCPE"))
    {
        return ast::GeneraContraAsiento(tc, QStringLiteral("0001"), QStringLiteral("00000012"),
                                        QStringLiteral("A"), tc, reaplica, tcOrigen, cpteOrigen);
    }
    // All statements of the script run in one transaction; if one throws, the commit is not
    // reached.
    void correr(const ADODB::Guion &script)
    {
        ADODB::Transaccion tx(db->gCnn());
        db->gCnn().Execute(script);
        tx.commit();
    }
    // Filters by letter alone, so it returns the reversals of all documents in the table, in line
    // order.
    QList<Fila> reverso()
    {
        return filas(QStringLiteral("SELECT * FROM MV_ASIENTOS WHERE LETRA = 'C' ORDER BY SECUENCIA"));
    }
    // The statements as they read with their values written in, each after a CR LF.
    static QString texto(const ADODB::Guion &script) { return TextoGuion(script, QStringLiteral("\r\n")); }
    static QString texto(const Fila &f, const char *columna)
    {
        return f.value(QString::fromLatin1(columna)).textoNoNulo();
    }
};

// The basic case: each line comes back under the same account with its side swapped, and what
// identifies the period and the amounts is copied.
TEST_F(ContraAsiento, LineasInvertidasBajoUnNumeroNuevo)
{
    nota();
    linea("FC", "0001", "00000099", "A", 1, "1101", "D", 10, 8); // another entry of the month: 8 is used
    const ADODB::Guion script = contra();
    // One INSERT is expected for each stored line of the note. The entry FC 00000099 adds none,
    // and without reaplica the applications table is not mentioned at all.
    EXPECT_EQ(texto(script).count(QStringLiteral("INSERT INTO MV_ASIENTOS")), 2);
    EXPECT_FALSE(texto(script).contains(QStringLiteral("MV_APLICACION")));
    correr(script);
    const QList<Fila> r = reverso();
    // Has to stop the test on a wrong count, because the loop below indexes r[0] and r[1].
    ASSERT_EQ(r.size(), 2);
    struct Caso {
        const char *cuenta, *lado;
    } casos[] = {{"1101", "H"}, {"2101", "D"}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Fila &f = r[i];
        EXPECT_EQ(texto(f, "CUENTA"), QString::fromLatin1(casos[i].cuenta));
        EXPECT_EQ(texto(f, "DEBE-HABER"), QString::fromLatin1(casos[i].lado));
        // The highest number in use is 8, from the FC entry and not from the note's own 7, which
        // gives 8 + 1 + 2 = 11. The 2 is not the number of lines: a one-line document also moves
        // on by 1 + 2 in DosEstacionesNoTomanElMismoNumero. Both reversal lines share the number.
        EXPECT_EQ(f.value(QStringLiteral("NUMERO ASIENTO")).CLng(), 8 + 1 + 2);
        EXPECT_EQ(texto(f, "TC"), QStringLiteral("NCPE"));
        EXPECT_EQ(texto(f, "SUCURSAL"), QStringLiteral("0001"));
        EXPECT_EQ(texto(f, "NUMERO"), QStringLiteral("00000012"));
        // Stored as 0 by linea, so the reversal sets this itself.
        EXPECT_EQ(f.value(QStringLiteral("CONCILIADO")).CLng(), 1);
        // Branch, number and letter run together as 0001 + 00000012 + A. The letter is that of the
        // reversed document, not the C of the reversal.
        EXPECT_EQ(texto(f, "DETALLE"),
                  QStringLiteral("Contra Asiento: NCPE 000100000012A (Generado por ND 000200000034A)"));
        // The note has no origin of its own here; these are the two values the caller passed.
        EXPECT_EQ(texto(f, "TC_ORIGEN"), QStringLiteral("ND"));
        EXPECT_EQ(texto(f, "CPTE_ORIGEN"), QStringLiteral("000200000034A"));
        // The date is that of the original line, not the day of the run, so the reversal falls in
        // the same month and period.
        EXPECT_EQ(f.value(QStringLiteral("FECHA")).CDate().date(), QDate(2026, 3, 10));
        EXPECT_EQ(f.value(QStringLiteral("MES_OPERATIVO")).CLng(), 3);
        EXPECT_EQ(f.value(QStringLiteral("PERIODO")).CLng(), 2026);
        EXPECT_EQ(texto(f, "TIPO_REG").trimmed(), QStringLiteral("VTAS"));
        EXPECT_EQ(f.value(QStringLiteral("IMPORTE")).CCur(), Moneda(1500));
        EXPECT_EQ(f.value(QStringLiteral("CABIMPORTE")).CCur(), Moneda(1500));
        EXPECT_EQ(texto(f, "CABCUENTA"), QStringLiteral("P001"));
        EXPECT_DOUBLE_EQ(f.value(QStringLiteral("COTIZACION")).CDbl(), 1.5);
        EXPECT_EQ(f.value(QStringLiteral("SECUENCIA")).CLng(), i + 1);
    }
}

// Two fallbacks: a side that is neither D nor H is reversed to D, and when the caller gives no
// origin the one stored in the line is kept.
TEST_F(ContraAsiento, LadoDesconocidoYOrigenGuardado)
{
    linea("NCPE", "0001", "00000012", "A", 1, "1101", "X", 5, 7, "RM", "000300000077R");
    correr(contra(false, {}, {}, QStringLiteral("NCPE")));
    const QList<Fila> r = reverso();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(texto(r[0], "DEBE-HABER"), QStringLiteral("D"));
    EXPECT_EQ(texto(r[0], "TC_ORIGEN"), QStringLiteral("RM"));
    EXPECT_EQ(texto(r[0], "CPTE_ORIGEN"), QStringLiteral("000300000077R"));
    // Two blanks remain before the bracket: the one after "por" and the one that separates the two
    // empty origin values.
    EXPECT_TRUE(texto(r[0], "DETALLE").endsWith(QStringLiteral(" (Generado por  )")));
}

// Reversing an NCPE that came from another document sets ESTADO back to 0 in that origin. The key
// 000300000077R stands for branch 0003, number 00000077 and letter R.
TEST_F(ContraAsiento, NotaDeDevolucionReabreSuOrigen)
{
    nota("RM", "000300000077R");
    linea("RM", "0003", "00000077", "R", 1, "P001", "D", 1500, 3);
    linea("RM", "0003", "00000077", "R", 2, "9999", "H", 1500, 3);
    // Both origin lines start at 1, so a line found at 0 afterwards was changed by the script.
    db->gCnn().Execute(QStringLiteral("UPDATE MV_ASIENTOS SET ESTADO = 1 WHERE TC = 'RM'"));
    const ADODB::Guion script = contra();
    // The note has two lines with the same origin, yet there is a single update.
    EXPECT_EQ(texto(script).count(QStringLiteral("SET ESTADO = 0")), 1);
    correr(script);
    // Only the P001 line changes, the account that linea stores as CABCUENTA; the line on 9999
    // keeps its 1.
    EXPECT_EQ(filas(QStringLiteral("SELECT CUENTA FROM MV_ASIENTOS WHERE TC = 'RM' AND ESTADO = 0")).size(),
              1);
    EXPECT_EQ(filas(QStringLiteral("SELECT CUENTA FROM MV_ASIENTOS WHERE TC = 'RM' AND ESTADO = 0"))
                  .first()
                  .value(QStringLiteral("CUENTA"))
                  .textoNoNulo(),
              QStringLiteral("P001"));

    // Another type with an origin, or an NCPE without one: no update.
    linea("FC", "0001", "00000012", "A", 1, "1101", "D", 5, 9, "RM", "000300000077R");
    // These scripts are only read as text and never run, so the check leaves the tables as they
    // were.
    EXPECT_FALSE(texto(contra(false, QStringLiteral("ND"), QStringLiteral("1"), QStringLiteral("FC")))
                     .contains(QStringLiteral("SET ESTADO")));
    // Removes the note and also its reversal, which has the same type, so that nota can store the
    // lines again, now without an origin.
    db->gCnn().Execute(QStringLiteral("DELETE FROM MV_ASIENTOS WHERE TC = 'NCPE'"));
    nota();
    EXPECT_FALSE(texto(contra()).contains(QStringLiteral("SET ESTADO")));
}

// With reaplica, the note's earlier application is replaced by one against its own reversal.
TEST_F(ContraAsiento, LaNotaSeAplicaASuReverso)
{
    nota();
    // The note starts applied to RM 000300000077R, the row that must be gone afterwards.
    db->gCnn().Execute(QStringLiteral("INSERT INTO MV_APLICACION (TC, IdComprobante, SUCURSAL, NUMERO, "
                                      "LETRA, Tco_Origen, IDCOMPROBANTE_ORIGEN, "
                                      "SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, Importe) VALUES "
                                      "('NCPE', '000100000012A', '0001', '00000012', "
                                      "'A', 'RM', '000300000077R', '0003', '00000077', 'R', 1500)"));
    correr(contra(true));
    const QList<Fila> a = filas(QStringLiteral("SELECT * FROM MV_APLICACION"));
    // A count of one shows both that the old application was removed and that the new one was
    // written once, not per line.
    ASSERT_EQ(a.size(), 1);
    EXPECT_EQ(texto(a[0], "TC"), QStringLiteral("NCPE"));
    EXPECT_EQ(texto(a[0], "IDCOMPROBANTE"), QStringLiteral("000100000012A"));
    EXPECT_EQ(texto(a[0], "TCO_ORIGEN"), QStringLiteral("NCPE"));
    // Same branch and number as the note, with the letter C of the reversal.
    EXPECT_EQ(texto(a[0], "IDCOMPROBANTE_ORIGEN"), QStringLiteral("000100000012C"));
    EXPECT_EQ(texto(a[0], "LETRA_ORIGEN"), QStringLiteral("C"));
    EXPECT_EQ(texto(a[0], "CUENTA"), QStringLiteral("P001"));
    EXPECT_EQ(a[0].value(QStringLiteral("IMPORTE")).CCur(), Moneda(1500));

    // A document without lines still gets its application: no account, 0.
    const ADODB::Guion vacio =
        ast::GeneraContraAsiento(QStringLiteral("NCPE"), QStringLiteral("0009"), QStringLiteral("00000001"),
                                 QStringLiteral("A"), QStringLiteral("NCPE"), true, {}, {});
    // With no lines there is nothing to reverse, so the script touches only the applications.
    EXPECT_FALSE(texto(vacio).contains(QStringLiteral("MV_ASIENTOS")));
    correr(vacio);
    const QList<Fila> b = filas(QStringLiteral("SELECT * FROM MV_APLICACION WHERE SUCURSAL = '0009'"));
    ASSERT_EQ(b.size(), 1);
    // In Qt a null QString equals an empty one, so this accepts either as "no account".
    EXPECT_EQ(texto(b[0], "CUENTA"), QString());
    EXPECT_EQ(b[0].value(QStringLiteral("IMPORTE")).CCur(), Moneda());
}

// A line whose date is not one, or a read that fails: no reversal, an error for the caller (inside
// its transaction nothing is asked).
TEST_F(ContraAsiento, SinReversoPosibleEsUnError)
{
    nota();
    // Clears the date in both lines, leaving no valid date for the reversal to copy.
    db->gCnn().Execute(QStringLiteral("UPDATE MV_ASIENTOS SET FECHA = NULL"));
    ADODB::Transaccion tx(db->gCnn());
    try {
        contra();
        // Reached only if contra returns normally. The script is not run in this test: the error
        // must come while it is being built.
        ADD_FAILURE() << "no error";
    } catch (const ErrorVB &e) {
        EXPECT_EQ(e.Source, QStringLiteral("GeneraContraAsiento"));
        EXPECT_TRUE(e.Description.contains(QStringLiteral("fecha"))) << e.Description.toStdString();
    }
    EXPECT_TRUE(dialogosInesperados->vistos().isEmpty());
}

// Keys, accounts and details with apostrophes and SQL words are copied as they are.
TEST_F(ContraAsiento, ValoresHostilesSeCopianComoEstan)
{
    const char *detalle = "O'Brien'); DROP TABLE MV_ASIENTOS; --";
    linea("NCPE", "0'01", "0000'012", "A", 1, "11'01", "D", 5, 7, "R'M", "0003'0000077", detalle);
    // The doubled apostrophes are SQL quoting, so the stored branch is 0'01. IdComprobante is 'x'
    // on purpose of the match: the row has to be found without relying on that column.
    db->gCnn().Execute(
        QStringLiteral("INSERT INTO MV_APLICACION (TC, IdComprobante, SUCURSAL, NUMERO, LETRA, Tco_Origen, "
                       "IDCOMPROBANTE_ORIGEN) "
                       "VALUES ('NCPE', 'x', '0''01', '0000''012', 'A', 'R''M', '0003''0000077')"));
    const ADODB::Guion script = ast::GeneraContraAsiento(
        QStringLiteral("NCPE"), QStringLiteral("0'01"), QStringLiteral("0000'012"), QStringLiteral("A"),
        QStringLiteral("NCPE"), true, QStringLiteral("N'D"), QStringLiteral("1' OR '1'='1"));
    // Any apostrophe fails the check, so even a quoted constant in a statement's text would be
    // reported.
    for (const ADODB::Sentencia &s : script) // every value bound, none in a statement's text
        EXPECT_FALSE(s.texto.contains(u'\'')) << s.texto.toStdString();
    correr(script);
    const QList<Fila> r = reverso();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(texto(r[0], "CUENTA"), QStringLiteral("11'01"));
    EXPECT_EQ(texto(r[0], "SUCURSAL"), QStringLiteral("0'01"));
    EXPECT_EQ(texto(r[0], "CPTE_ORIGEN"), QStringLiteral("1' OR '1'='1"));
    EXPECT_EQ(texto(r[0], "DETALLE"),
              QStringLiteral("Contra Asiento: NCPE 0'010000'012A (Generado por N'D 1' OR '1'='1)"));
    EXPECT_EQ(filas(QStringLiteral("SELECT * FROM MV_APLICACION WHERE TCO_ORIGEN = 'R''M'")).size(), 0);
    // The original and its reversal: the table still exists and no other row was added or lost.
    EXPECT_EQ(filas(QStringLiteral("SELECT * FROM MV_ASIENTOS")).size(), 2);
}

// Two workstations reverse entries of the same month, period and register type at once: the second
// waits for the first's transaction and its reversal takes another number.
TEST_F(ContraAsiento, DosEstacionesNoTomanElMismoNumero)
{
    nota();
    linea("NCPE", "0002", "00000020", "A", 1, "1101", "D", 9, 7);
    // Opened before contra, so that both the building and the running of the script belong to the
    // transaction the second workstation has to wait for.
    ADODB::Transaccion tx(db->gCnn());
    const ADODB::Guion script = contra();
    db->gCnn().Execute(script);
    // A separate process on the same database, reversing the one-line document 0002 00000020 while
    // the transaction here is still open.
    prueba::HijoConcurrente b(base->cadena(),
                              {QStringLiteral("contra"), QStringLiteral("NCPE"), QStringLiteral("0002"),
                               QStringLiteral("00000020"), QStringLiteral("A")},
                              QStringLiteral("kd_hijo_stock"));
    // Must come before the commit: if the other process were not yet waiting, the test would only
    // show two reversals made one after the other.
    ASSERT_TRUE(b.esperarBloqueado());
    tx.commit();
    const QStringList lineas = b.terminar();
    // The first reversal takes 7 + 1 + 2 = 10. The second sees it only after the commit and takes
    // 10 + 1 + 2 = 13; had it read earlier, it would have taken 10 as well.
    EXPECT_TRUE(lineas.contains(QStringLiteral("contra 13")))
        << lineas.join(u'\n').toStdString(); // 10, then 11 + 2
}

// ---- VAT-book amounts ----------------------------------------------------------------------------

TEST_F(ContraAsiento, ImportesDelLibroDeIVA)
{
    // The customer line is recognised by its account's TIPOVISTA, 'CL' for C001, while 4101 is a
    // sales account.
    db->gCnn().Execute(QStringLiteral(
        "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) VALUES ('C001', 'Cliente', 'CL')"));
    db->gCnn().Execute(QStringLiteral(
        "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) VALUES ('4101', 'Ventas', 'VT')"));
    // Stored out of order, and with SECUENCIA 1 on the sales account, so the line wanted is
    // neither the first stored nor the first of the entry, but the lowest of the customer's, 2.
    linea("FC", "0001", "00000005", "A", 2, "C001", "D", 121, 3);
    linea("FC", "0001", "00000005", "A", 1, "4101", "H", 100, 3);
    linea("FC", "0001", "00000005", "A", 3, "C001", "D", 1, 3);
    // The VAT returned is the sum of both columns: 21 + 2 = 23.
    db->gCnn().Execute(
        QStringLiteral("UPDATE MV_ASIENTOS SET LIVA_IMPNETOGRAV = 100, LIVA_TOTAL = 121, LIVA_IMPIVA = 21, "
                       "LIVA_IMPIVA2 = 2 WHERE SECUENCIA = 2"));
    // A net amount of 7 in the result would mean that the second customer line was read.
    db->gCnn().Execute(QStringLiteral("UPDATE MV_ASIENTOS SET LIVA_IMPNETOGRAV = 7 WHERE SECUENCIA = 3"));
    linea("NC", "0001", "00000006", "A", 1, "C001", "H", 50, 4); // its VAT-book amounts all null
    db->gCnn().Execute(QStringLiteral("UPDATE MV_ASIENTOS SET LIVA_IMPIVA = 5 WHERE TC = 'NC'"));
    struct Caso {
        const char *tc, *suc, *nro;
        bool hay;
        Moneda neto, total, iva;
    } casos[] = {
        {" FC ", " 0001 ", "00000005", true, Moneda(100), Moneda(121), Moneda(23)}, // the lowest SECUENCIA
        {"FC", "0001", " 00000005", false, Moneda(), Moneda(-1), Moneda(-2)}, // a blank before the number
        {"NC", "0001", "00000006", true, Moneda(), Moneda(), Moneda(5)},      // nulls read 0
        {"FC", "0001", "00000009", false, Moneda(), Moneda(-1), Moneda(-2)},  // no entry
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.tc) + c.nro);
        // Starting values that no case expects as a stored amount, so an argument left untouched
        // can be told from one set to 0. When nothing is found, the net is set to 0 while total
        // and VAT keep what they had, so a caller has to go by the returned value.
        Moneda neto(-9), total(-1), iva(-2);
        EXPECT_EQ(ast::ObtieneImportesLibroIVA(QString::fromLatin1(c.tc), QString::fromLatin1(c.suc),
                                               QString::fromLatin1(c.nro), QStringLiteral("A"), neto, total,
                                               iva),
                  c.hay);
        EXPECT_EQ(neto, c.neto);
        EXPECT_EQ(total, c.total);
        EXPECT_EQ(iva, c.iva);
    }
    // An entry without a customer line.
    linea("FC", "0001", "00000007", "A", 1, "4101", "H", 100, 5);
    Moneda neto(-9), total(-1), iva(-2);
    // The entry exists, but its only account is not a customer's, which gives the same result as
    // no entry.
    EXPECT_FALSE(ast::ObtieneImportesLibroIVA(QStringLiteral("FC"), QStringLiteral("0001"),
                                              QStringLiteral("00000007"), QStringLiteral("A"), neto, total,
                                              iva));
    EXPECT_EQ(neto, Moneda());
    EXPECT_EQ(total, Moneda(-1));
}

} // namespace
