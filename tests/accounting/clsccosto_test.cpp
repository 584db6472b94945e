// The cost-centre split of a save's entry lines and the cost-centre rows of stored entries, on both
// engines: which lines are split, one form per line in entry order, cancel, a split taken unshown,
// the split written again under new numbers, and the four operations on stored entries.
#include "accounting/clsccosto.h"
#include "db/sentencia_texto.h"

#include "startup/carga_configuracion.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "util/globales.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Contabilidad::ClsCCosto;
using Contabilidad::FrmConfirmaCCosto;
using Contabilidad::LineaCCosto;

// What the shown form does, set by each test; the forms shown are recorded.
std::function<void(FrmConfirmaCCosto &)> g_accionFormCC;
QStringList g_formsVistosCC;

// Takes the place of showing the form: SetUp installs it, and it lets the test's action press a
// button. With no action set it returns with the form untouched.
void mostrarFormCC(FrmConfirmaCCosto &f)
{
    // The title names the voucher and CuentaCC the account being split, as in "FC 0002-00000987
    // B|VTA1", so the list shows both which forms came up and in which order.
    g_formsVistosCC << f.LblTitulo + u'|' + f.CuentaCC;
    if (g_accionFormCC)
        g_accionFormCC(f);
}

// Gives each test a schema with a few accounts that differ in how they are split, and builders for
// the entry lines that use them. The recorded forms and the action are globals shared with
// mostrarFormCC, so they are set again before each test.
class ClsCCostoPrueba : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        ModGlobal::gCantidadDecimales = QStringLiteral("2");
        ModGlobal::gPeriodo = 2024;
        // The list is a global and would otherwise still hold the forms of the test before.
        g_formsVistosCC.clear();
        // By default each form is accepted as it stands; a test that needs something else replaces
        // the action.
        g_accionFormCC = [](FrmConfirmaCCosto &f) { f.CmdAceptar_Click(); };
        Contabilidad::fijarMostrarFrmConfirmaCCosto(&mostrarFormCC);
        // VTA1 has a fixed 60/40 split of its own, VTA2 takes the 50/50 split of table D1, and
        // VTA3 gives 100 % to one centre with Pideconfirmacion 1. VTA4 names table D9, which has
        // no rows, and CAJA has no split at all. Cost centre and table codes are padded on the
        // left to four characters.
        for (const char *sql : {
                 "INSERT INTO TA_CCOSTO (CODIGO, DESCRIPCION) VALUES ('  AB', 'Mostrador')",
                 "INSERT INTO TA_CCOSTO (CODIGO, DESCRIPCION) VALUES ('  CD', 'Salón')",
                 "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('VTA1', 'Ventas fijas')",
                 "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CC_DIST) VALUES ('VTA2', 'Ventas tabla', '  "
                 "D1')",
                 "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('VTA3', 'Ventas sin pedir')",
                 "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CC_DIST) VALUES ('VTA4', 'Tabla vacía', '  "
                 "D9')",
                 "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('CAJA', 'Caja')",
                 "INSERT INTO MA_CUENTASCCOSTO (CODIGO, CCOSTO, PORCENTAJE) VALUES ('VTA1', '  AB', 60)",
                 "INSERT INTO MA_CUENTASCCOSTO (CODIGO, CCOSTO, PORCENTAJE) VALUES ('VTA1', '  CD', 40)",
                 "INSERT INTO MA_CUENTASCCOSTO (CODIGO, CCOSTO, PORCENTAJE, Pideconfirmacion) VALUES "
                 "('VTA3', "
                 "'  CD', 100, 1)",
                 "INSERT INTO MA_CUENTAS_CCDIST (CODIGO, NOMBRE, CONCEPTO, CCOSTO, PORCENTAJE, "
                 "PIDECONFIRMACION) "
                 "VALUES ('  D1', 'Tabla', 'Reparto', '  AB', 50, 0)",
                 "INSERT INTO MA_CUENTAS_CCDIST (CODIGO, NOMBRE, CONCEPTO, CCOSTO, PORCENTAJE, "
                 "PIDECONFIRMACION) "
                 "VALUES ('  D1', 'Tabla', 'Reparto', '  CD', 50, 0)",
                 "INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('FC', 'VTA')",
             })
            db->gCnn().Execute(QString::fromUtf8(sql));
    }
    void TearDown() override
    {
        // An action may hold references to the locals of the test that set it, so it must not
        // outlive that test.
        g_accionFormCC = nullptr;
        ConEsquema::TearDown();
    }
    // One line of voucher FC 0002-00000987 B on side H. Only the account, amount, sequence and
    // entry number vary; the cost centre is left at its default.
    static LineaCCosto linea(const char *cuenta, const char *importe, const char *secuencia,
                             const char *numero = "12")
    {
        LineaCCosto l;
        l.Cuenta = QString::fromUtf8(cuenta);
        l.Importe = Moneda::desdeTexto(QString::fromUtf8(importe));
        l.Periodo = QStringLiteral("2024");
        l.NumeroAsiento = QString::fromUtf8(numero);
        l.DebeHaber = QStringLiteral("H");
        l.TipoReg = QStringLiteral("VTA");
        l.Moneda = QStringLiteral("   1");
        l.Fecha = QStringLiteral("2024-03-05");
        l.TC = QStringLiteral("FC");
        l.Sucursal = QStringLiteral("0002");
        l.Numero = QStringLiteral("00000987");
        l.Letra = QStringLiteral("B");
        l.Secuencia = QString::fromUtf8(secuencia);
        return l;
    }
    // The amounts split without rounding: 250 at 60/40 gives 150 and 100, 100 at 50/50 gives 50
    // and 50, and 80 goes whole to one centre. The number is a parameter so that the same lines
    // can come back under another entry number.
    std::vector<LineaCCosto> asiento(const char *numero = "12") const
    {
        return {linea("CAJA", "350", "1", numero), linea("VTA1", "250", "2", numero),
                linea("VTA2", "100", "3", numero), linea("VTA3", "80", "4", numero)};
    }
    // Ordered by sequence and then cost centre, so the tests can compare rows by position. They
    // look the columns up in capitals, whatever case the SELECT uses.
    QList<QHash<QString, Valor>> filasCC()
    {
        return filas(
            QStringLiteral("SELECT [NUMERO ASIENTO] AS N, SECUENCIA, CUENTA, CCosto, Porcentaje, Importe, "
                           "Moneda FROM MV_ASIENTOSCCOSTO ORDER BY SECUENCIA, CCosto"));
    }
};

TEST_F(ClsCCostoPrueba, LasLineasConRepartoEnElOrdenDelAsiento)
{
    ClsCCosto cc;
    EXPECT_FALSE(cc.HayCuentasCC({linea("CAJA", "1", "1"), linea("X'1,2", "1", "2")}));
    // Position 0 is not a split line. An entry without splits leaves a size of 1, and the split
    // lines start at index 1.
    ASSERT_EQ(cc.Lineas.size(), 1u);
    EXPECT_TRUE(cc.HayCuentasCC(asiento()));
    // CAJA is left out, so the three accounts with a split plus position 0 make 4.
    ASSERT_EQ(cc.Lineas.size(), 4u);
    EXPECT_EQ(cc.Lineas[1].Cuenta, QStringLiteral("VTA1"));
    EXPECT_EQ(cc.Lineas[2].Cuenta, QStringLiteral("VTA2"));
    EXPECT_EQ(cc.Lineas[3].Cuenta, QStringLiteral("VTA3"));
    // The sequence is the line's own number in the entry, which here is not its index in Lineas:
    // VTA2 is at index 2 but keeps sequence 3.
    EXPECT_EQ(cc.Lineas[2].Secuencia, QStringLiteral("3"));
    // The line says what is to be split; its cost centre is still four blanks at this point.
    EXPECT_EQ(cc.Lineas[2].CCosto, QStringLiteral("    "));
}

// An account code reaches the split's lookups as a bound value: a hostile one is no account with a
// split (wildcards and quotes stand for themselves), nothing is asked and nothing runs.
TEST_F(ClsCCostoPrueba, CuentasHostilesSinReparto)
{
    // VTA1 and VTA2 do have a split, so a quote, a wildcard or a trailing null character that was
    // not compared literally could turn the answer to true.
    const QString hostiles[] = {QStringLiteral("VTA2' OR '1'='1"),
                                QStringLiteral("VTA%"),
                                QStringLiteral("VTA_"),
                                QStringLiteral("VTA2") + QChar(0),
                                QStringLiteral("VTA1'; DELETE FROM MA_CUENTAS --"),
                                QStringLiteral("' UNION SELECT CODIGO FROM MA_CUENTAS --")};
    for (const QString &cuenta : hostiles) {
        SCOPED_TRACE(cuenta.toStdString());
        LineaCCosto l = linea("", "10", "1");
        // Set here rather than through linea, which takes a C string and would cut the code at the
        // null character.
        l.Cuenta = cuenta;
        ClsCCosto cc;
        EXPECT_FALSE(cc.HayCuentasCC({l}));
        EXPECT_EQ(cc.Lineas.size(), 1u);
    }
    EXPECT_TRUE(g_formsVistosCC.isEmpty());
    // The five accounts of SetUp are all still there, so the DELETE inside one of the codes did
    // not run.
    EXPECT_EQ(filas(QStringLiteral("SELECT CODIGO FROM MA_CUENTAS")).size(), 5);
}

TEST_F(ClsCCostoPrueba, UnFormularioPorLineaYElRepartoEscritoOtraVez)
{
    ClsCCosto cc;
    ASSERT_TRUE(cc.HayCuentasCC(asiento()));
    QList<int> contadores;
    // Notes the value that the shared counter has while each form is up.
    g_accionFormCC = [&](FrmConfirmaCCosto &f) {
        contadores << Contabilidad::gContadorCCosto;
        f.CmdAceptar_Click();
    };
    const std::optional<ADODB::Guion> script = cc.SCriptCCosto(true, {});
    // An empty optional would mean a cancelled split, and the script is dereferenced below.
    ASSERT_TRUE(script);
    // The fixed split and the table ask; the split of 100 % that asks no confirmation is taken unshown.
    EXPECT_EQ(g_formsVistosCC, (QStringList{QStringLiteral("FC 0002-00000987 B|VTA1"),
                                            QStringLiteral("FC 0002-00000987 B|VTA2")}));
    // The first form sees 0 and the second sees 2, the number of rows that the VTA1 split has
    // given by then.
    EXPECT_EQ(contadores, (QList<int>{0, 2}));
    EXPECT_EQ(Contabilidad::gContadorCCosto, 0);
    // Two rows for VTA1, two for VTA2 and one for VTA3.
    ASSERT_EQ(script->size(), 5);

    // Written again for the entry number taken when storing, without a form; the same rows.
    g_formsVistosCC.clear();
    // The same four lines with entry number 15 instead of 12. The split already chosen is used
    // again, so no form may come up.
    const ADODB::Guion otra = cc.ReescribeCCosto(asiento("15"));
    EXPECT_TRUE(g_formsVistosCC.isEmpty());
    QStringList leidas, elegidas;
    for (const ADODB::Sentencia &s : otra) {
        // No quote in the statement text means that no text value was written into it; they travel
        // apart, and TextoSentencia puts the two together for comparing.
        EXPECT_FALSE(s.texto.contains(u'\'')) << s.texto.toStdString();
        leidas << TextoSentencia(s);
    }
    // The first script must equal the second once 12 is changed to 15. The pattern includes the
    // period and the side, so a 12 elsewhere in a statement is not touched.
    for (const ADODB::Sentencia &s : *script)
        elegidas << TextoSentencia(s).replace(QStringLiteral("('2024',12,'H'"),
                                              QStringLiteral("('2024',15,'H'"));
    EXPECT_EQ(leidas, elegidas);
    // Only the rewritten script is run, so no row under number 12 reaches the table.
    db->gCnn().Execute(otra);
    const auto f = filasCC();
    ASSERT_EQ(f.size(), 5);
    // Each text is entry number, sequence, account, cost centre and amount. Sequence 1 is missing
    // because CAJA has no split, and the centres are stored without the left padding they have in
    // TA_CCOSTO.
    const QStringList esperadas = {QStringLiteral("15 2 VTA1 AB 150"), QStringLiteral("15 2 VTA1 CD 100"),
                                   QStringLiteral("15 3 VTA2 AB 50"), QStringLiteral("15 3 VTA2 CD 50"),
                                   QStringLiteral("15 4 VTA3 CD 80")};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(f[i].value(QStringLiteral("N")).textoNoNulo() + u' ' +
                      f[i].value(QStringLiteral("SECUENCIA")).textoNoNulo() + u' ' +
                      f[i].value(QStringLiteral("CUENTA")).textoNoNulo() + u' ' +
                      f[i].value(QStringLiteral("CCOSTO")).textoNoNulo() + u' ' +
                      f[i].value(QStringLiteral("IMPORTE")).CCur().texto(),
                  esperadas[i]);
    // Unlike the cost centre, the currency keeps its left padding.
    EXPECT_EQ(f[0].value(QStringLiteral("MONEDA")).textoNoNulo(), QStringLiteral("   1"));
    // Other lines than the ones split: refused.
    EXPECT_THROW(cc.ReescribeCCosto({linea("VTA1", "251", "2")}), ErrorVB);
}

TEST_F(ClsCCostoPrueba, CancelarElSegundoCancelaTodo)
{
    ClsCCosto cc;
    ASSERT_TRUE(cc.HayCuentasCC(asiento()));
    // Accepts VTA1 and then cancels VTA2, so one split has already been chosen when the cancel
    // comes.
    g_accionFormCC = [](FrmConfirmaCCosto &f) {
        if (f.CuentaCC == u"VTA2")
            f.CmdCancelar_Click();
        else
            f.CmdAceptar_Click();
    };
    // The result is an empty optional, not a script with the VTA1 rows alone.
    EXPECT_FALSE(cc.SCriptCCosto(false, {}));
    EXPECT_EQ(g_formsVistosCC.size(), 2);
    // The counter goes back to 0 after a cancel too, although the accepted split came before it.
    EXPECT_EQ(Contabilidad::gContadorCCosto, 0);
    // A table without rows, or an account with none: no form, nothing, nothing stopped.
    g_formsVistosCC.clear();
    // True because the account names a table; that the table has no rows shows only when the
    // script is made.
    ASSERT_TRUE(cc.HayCuentasCC({linea("VTA4", "10", "1")}));
    const std::optional<ADODB::Guion> nada = cc.SCriptCCosto(true, {});
    // A script without statements is a valid result, and differs from the empty optional that a
    // cancel gives.
    ASSERT_TRUE(nada);
    EXPECT_TRUE(nada->isEmpty());
    EXPECT_TRUE(g_formsVistosCC.isEmpty());
}

// Accounts, cost centres, descriptions and codes with apostrophes or commas are values of the
// statements, written as they are.
TEST_F(ClsCCostoPrueba, ApostrofesYComasSonValores)
{
    // The doubled quote is SQL's way of writing one, so the stored code is V'1,2.
    db->gCnn().Execute(
        QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('V''1,2', 'Rara')"));
    db->gCnn().Execute(QStringLiteral(
        "INSERT INTO TA_CCOSTO (CODIGO, DESCRIPCION) VALUES ('O''K,', 'Coma '' y; DROP TABLE X --')"));
    db->gCnn().Execute(QStringLiteral(
        "INSERT INTO MA_CUENTASCCOSTO (CODIGO, CCOSTO, PORCENTAJE, Pideconfirmacion) VALUES ('V''1,2', "
        "'O''K,', 100, 1)"));
    ClsCCosto cc;
    LineaCCosto l = linea("V'1,2", "10", "1");
    // The entry type gets an apostrophe as well, so three of the values written carry one.
    l.TipoReg = QStringLiteral("V'T");
    ASSERT_TRUE(cc.HayCuentasCC({l}));
    const std::optional<ADODB::Guion> script = cc.SCriptCCosto(true, {});
    // One centre at 100 % with Pideconfirmacion 1 is taken without a form, as for VTA3.
    EXPECT_TRUE(g_formsVistosCC.isEmpty());
    ASSERT_TRUE(script);
    for (const ADODB::Sentencia &s : *script)
        EXPECT_FALSE(s.texto.contains(u'\'')) << s.texto.toStdString();
    // Running the script shows that the values also reach the table unchanged, which the check on
    // the text alone cannot.
    db->gCnn().Execute(*script);
    const auto f = filas(QStringLiteral("SELECT CUENTA, CCosto, TIPO_REG, Importe FROM MV_ASIENTOSCCOSTO"));
    ASSERT_EQ(f.size(), 1);
    EXPECT_EQ(f[0].value(QStringLiteral("CUENTA")).textoNoNulo(), QStringLiteral("V'1,2"));
    EXPECT_EQ(f[0].value(QStringLiteral("CCOSTO")).textoNoNulo(), QStringLiteral("O'K,"));
    EXPECT_EQ(f[0].value(QStringLiteral("TIPO_REG")).textoNoNulo(), QStringLiteral("V'T"));
    EXPECT_EQ(f[0].value(QStringLiteral("IMPORTE")).CCur(), Moneda(10));
}

// ---- Stored entries ---------------------------------------------------------------------------------

TEST_F(ClsCCostoPrueba, UnaLineaDadaComoTexto)
{
    ClsCCosto cc;
    // Nine fields, each closed by "|": account, amount, side, currency, date, voucher type,
    // branch, number and letter. The currency is left empty here.
    QString texto = QStringLiteral("VTA1|100,5|D||05/03/2024|FC|0002|00000987|B|");
    ASSERT_TRUE(cc.HayCuentasCC2(texto, {}));
    // The call takes the fields it reads off the front of the caller's text, so nothing is left of
    // a single line.
    EXPECT_EQ(texto, QString());
    ASSERT_EQ(cc.Lineas.size(), 2u);
    const LineaCCosto &l = cc.Lineas[1];
    // An empty currency becomes currency 1, padded to four characters.
    EXPECT_EQ(l.Moneda, QStringLiteral("   1"));
    // With no earlier statement to take an entry number from, the number and the sequence are
    // placeholders that ActualizaHayCuentasCC2 fills in later.
    EXPECT_EQ(l.NumeroAsiento, QStringLiteral("@@@@9999"));
    EXPECT_EQ(l.Secuencia, QStringLiteral("@@@@8888"));
    EXPECT_EQ(l.Periodo, QStringLiteral("2024"));
    // The entry type is looked up by voucher type: SetUp links FC to VTA.
    EXPECT_EQ(l.TipoReg, QStringLiteral("VTA"));
    EXPECT_EQ(l.Importe, Moneda::desdeTexto(QStringLiteral("100,5")));

    // Voucher type ZZ has no linked entry type, and "resto" stands for whatever follows the line.
    texto = QStringLiteral("VTA1|1|D|2|05/03/2024|ZZ|0002|00000987|B|resto");
    ASSERT_TRUE(cc.HayCuentasCC2(
        texto, {Contabilidad::SentenciaCCosto(
                   QStringLiteral("2024"), QStringLiteral("215"), QStringLiteral("D"), QStringLiteral("VTA"),
                   QStringLiteral("   1"), QStringLiteral("2024-03-05"), QStringLiteral("VTA1"),
                   QStringLiteral("1"), QStringLiteral("AB"), Valor(100), Valor(1))}));
    EXPECT_EQ(texto, QStringLiteral("resto"));
    // A voucher type without a link gives four blanks rather than an error.
    EXPECT_EQ(cc.Lineas[1].TipoReg, QStringLiteral("    "));
    EXPECT_EQ(cc.Lineas[1].Moneda, QStringLiteral("   2"));
    // Taken from the cost-centre statement passed in, which carries entry number 215, so no
    // placeholder is used.
    EXPECT_EQ(cc.Lineas[1].NumeroAsiento, QStringLiteral("215"));

    // Bad input: no split, blank, separators missing.
    texto = QStringLiteral("CAJA|1|D|");
    EXPECT_FALSE(cc.HayCuentasCC2(texto, {}));
    // For an account without a split only the account field is taken off; the caller still has the
    // rest of the line.
    EXPECT_EQ(texto, QStringLiteral("1|D|"));
    texto = QStringLiteral("   ");
    EXPECT_FALSE(cc.HayCuentasCC2(texto, {}));
    // The list is back to position 0 alone, with nothing left from the calls before.
    EXPECT_EQ(cc.Lineas.size(), 1u);
    // The first text lacks only the "|" that closes the letter; the other two have no separator at
    // all.
    for (const char *malo : {"VTA1|1|D|1|05/03/2024|FC|0002|00000987|B", "VTA1", "O'Brien, S.A."}) {
        SCOPED_TRACE(malo);
        texto = QString::fromUtf8(malo);
        EXPECT_THROW(cc.HayCuentasCC2(texto, {}), ErrorVB);
    }

    // The placeholders are values, filled in at their places only: a cost centre or another
    // statement that reads like one is left alone.
    ADODB::Guion g = {Contabilidad::SentenciaCCosto(QStringLiteral("2024"), Contabilidad::MarcaNumeroAsiento,
                                                    QStringLiteral("D"), QStringLiteral("VTA"),
                                                    QStringLiteral("   1"), QStringLiteral("2024-03-05"),
                                                    QStringLiteral("VTA1"), Contabilidad::MarcaSecuencia,
                                                    Contabilidad::MarcaSecuencia, Valor(100), Valor(1)),
                      {QStringLiteral("UPDATE MA_CUENTAS SET DESCRIPCION = ? WHERE CODIGO = 'VTA1'"),
                       {Valor(Contabilidad::MarcaNumeroAsiento)}}};
    // The sequence placeholder is filled from this counter; -1 is easy to recognise in the result.
    Contabilidad::gContadorCCosto = -1;
    cc.ActualizaHayCuentasCC2(g, QStringLiteral("77"));
    // Number and sequence are filled in as 77 and -1, while the cost centre keeps its '@@@@8888'
    // although the text is the same. The 3 is the month of 2024-03-05.
    EXPECT_EQ(TextoSentencia(g[0]).section(QStringLiteral("VALUES "), 1),
              QStringLiteral("('2024',77,'D','VTA','   1','2024-03-05',3,'VTA1',-1,'@@@@8888',100,1)"));
    // The other statement holds the number placeholder as a description and must keep it, because
    // it is not a cost-centre statement.
    EXPECT_EQ(g[1].valores, QList<Valor>{Valor(Contabilidad::MarcaNumeroAsiento)});
    // The entry number has to be a number; text that merely starts with one is refused.
    EXPECT_THROW(cc.ActualizaHayCuentasCC2(g, QStringLiteral("77; DELETE FROM MV_ASIENTOSCCOSTO")), ErrorVB);
    db->gCnn().Execute(g);
    const auto f = filasCC();
    ASSERT_EQ(f.size(), 1);
    EXPECT_EQ(f[0].value(QStringLiteral("N")).CLng(), 77);
    EXPECT_EQ(f[0].value(QStringLiteral("SECUENCIA")).CLng(), -1);
    // The look-alike cost centre is stored as it was given.
    EXPECT_EQ(f[0].value(QStringLiteral("CCOSTO")).textoNoNulo(), Contabilidad::MarcaSecuencia);
}

// Covers reading the stored rows of one line, by sequence or without it, making statements from
// the list read, and writing the rows again under a new number.
TEST_F(ClsCCostoPrueba, FilasGuardadasDeUnaLinea)
{
    // Three rows of the same account in entry 12: two under sequence 2 that split 250 as 70/30,
    // giving 175 and 75, and one under sequence 5 with 0 % and no amount.
    for (const char *sql : {
             "INSERT INTO MV_ASIENTOSCCOSTO (PERIODO, MES_OPERATIVO, [NUMERO ASIENTO], CUENTA, TIPO_REG, "
             "SECUENCIA, "
             "[DEBE-HABER], Fecha, Moneda, CCosto, Porcentaje, Importe) VALUES (2024, 3, 12, 'VTA1', 'VTA', "
             "5, 'H', "
             "'2024-03-05', '   1', 'EF', 0, 0)",
             "INSERT INTO MV_ASIENTOSCCOSTO (PERIODO, MES_OPERATIVO, [NUMERO ASIENTO], CUENTA, TIPO_REG, "
             "SECUENCIA, "
             "[DEBE-HABER], Fecha, Moneda, CCosto, Porcentaje, Importe) VALUES (2024, 3, 12, 'VTA1', 'VTA', "
             "2, 'H', "
             "'2024-03-05', '   1', 'AB', 70, 175)",
             "INSERT INTO MV_ASIENTOSCCOSTO (PERIODO, MES_OPERATIVO, [NUMERO ASIENTO], CUENTA, TIPO_REG, "
             "SECUENCIA, "
             "[DEBE-HABER], Fecha, Moneda, CCosto, Porcentaje, Importe) VALUES (2024, 3, 12, 'VTA1', 'VTA', "
             "2, 'H', "
             "'2024-03-05', '   1', 'CD', 30, 75)",
         })
        db->gCnn().Execute(QString::fromUtf8(sql));
    ClsCCosto cc;
    // Only the sequence, the flag, the new number and the new period vary. An empty number or
    // period keeps the stored one.
    const auto lee = [&](const char *secuencia, bool sinSecuencia, const char *nuevo = "",
                         const char *periodo = "") {
        return cc.LeeCCosto(QStringLiteral("2024"), QStringLiteral("3"), QStringLiteral("12"),
                            QStringLiteral("VTA1"), QString::fromUtf8(secuencia), QStringLiteral("VTA"),
                            QStringLiteral("FC"), QStringLiteral("0002"), QStringLiteral("00000987"),
                            QStringLiteral("B"), QString::fromUtf8(nuevo), QString::fromUtf8(periodo),
                            sinSecuencia);
    };
    // Checks that each statement is a cost-centre one and keeps just its list of values.
    const auto valores = [](const ADODB::Guion &g) {
        QStringList r;
        for (const ADODB::Sentencia &s : g) {
            EXPECT_TRUE(Contabilidad::EsSentenciaCCosto(s));
            r << TextoSentencia(s).section(QStringLiteral("VALUES "), 1);
        }
        return r;
    };
    // No row has sequence 9, and with the flag false there is no fallback to the other rows of the
    // line.
    EXPECT_TRUE(lee("9", false).isEmpty());
    EXPECT_EQ(cc.Lineas.size(), 1u);
    // No row for the sequence: every row of the line; new number and period given.
    ADODB::Guion todas = lee("9", true, "40", "2025");
    // Position 0 plus the three stored rows.
    ASSERT_EQ(cc.Lineas.size(), 4u);
    ASSERT_EQ(todas.size(), 3);
    // The period and number are the new ones while the date stays as stored. The sequence comes
    // out as the placeholder, not as the stored 2, so it has to be filled in before writing.
    EXPECT_TRUE(valores(todas).contains(
        QStringLiteral("('2025',40,'H','VTA','   1','2024-03-05',3,'VTA1','@@@@8888','AB',70,175)")))
        << valores(todas).join(u'\n').toStdString();
    // The list pads the cost centre on the right to four characters, while the statement above
    // carries it as plain 'AB'.
    EXPECT_EQ(cc.Lineas[2].CCosto, QStringLiteral("AB  "));
    // The sequence's rows, the stored number and period; then their statements from the list.
    const ADODB::Guion dos = lee("2", false);
    ASSERT_EQ(dos.size(), 2);
    EXPECT_TRUE(valores(dos).contains(
        QStringLiteral("('2024',12,'H','VTA','   1','2024-03-05',3,'VTA1','@@@@8888','CD',30,75)")));
    // Each read replaces the list: it had 4 elements before and now has position 0 and two rows.
    ASSERT_EQ(cc.Lineas.size(), 3u);
    // Called for the list it leaves in cc.Lineas, which SCriptCCosto2 works from; the statements
    // returned are not needed.
    lee("9", true);
    const QStringList sentencias = valores(cc.SCriptCCosto2());
    ASSERT_EQ(sentencias.size(), 2) << "the 0 % row gives none";
    // CD comes first with sequence 3 and AB follows with 2. Both rows were stored under sequence
    // 2, so these numbers are not copied from the table.
    EXPECT_TRUE(sentencias[0].endsWith(QStringLiteral("'VTA1',3,'CD',30,75)")));
    EXPECT_TRUE(sentencias[1].endsWith(QStringLiteral("'VTA1',2,'AB',70,175)")));
    // The rows read, written again under the new number once the sequence is filled in.
    Contabilidad::gContadorCCosto = 7;
    // The statements already carry number 40 from the read, so what is left to fill in is the
    // sequence, which takes the counter's 7.
    cc.ActualizaHayCuentasCC2(todas, QStringLiteral("40"));
    db->gCnn().Execute(todas);
    // The counter is a global, so it is put back for whatever runs next.
    Contabilidad::gContadorCCosto = 0;
    QStringList escritas;
    for (const auto &f : filas(QStringLiteral("SELECT PERIODO, [NUMERO ASIENTO] AS N, SECUENCIA, CCosto, "
                                              "Porcentaje, Importe FROM MV_ASIENTOSCCOSTO WHERE "
                                              "[NUMERO ASIENTO] = 40 ORDER BY CCosto")))
        escritas << f.value(QStringLiteral("PERIODO")).textoNoNulo().trimmed() + u' ' +
                        f.value(QStringLiteral("N")).textoNoNulo() + u' ' +
                        f.value(QStringLiteral("SECUENCIA")).textoNoNulo() + u' ' +
                        f.value(QStringLiteral("CCOSTO")).textoNoNulo() + u' ' +
                        f.value(QStringLiteral("PORCENTAJE")).CCur().texto() + u' ' +
                        f.value(QStringLiteral("IMPORTE")).CCur().texto();
    // The 0 % row is written here as well: LeeCCosto copies each row it finds, whereas
    // SCriptCCosto2 leaves that one out. All three share sequence 7, although they were stored
    // under 2 and 5.
    EXPECT_EQ(escritas,
              (QStringList{QStringLiteral("2025 40 7 AB 70 175"), QStringLiteral("2025 40 7 CD 30 75"),
                           QStringLiteral("2025 40 7 EF 0 0")}));
    // The arguments are values: a hostile account finds nothing and changes nothing.
    EXPECT_TRUE(cc.LeeCCosto(QStringLiteral("2024"), QStringLiteral("3"), QStringLiteral("12"),
                             QStringLiteral("VTA1' OR '1'='1"), QStringLiteral("2"), QStringLiteral("VTA"),
                             {}, {}, {}, {}, {}, {}, true)
                    .isEmpty());
    // The period is held to a stricter rule than the account: text that is not a number throws
    // instead of finding nothing.
    EXPECT_THROW(cc.LeeCCosto(QStringLiteral("2024; DELETE FROM MV_ASIENTOSCCOSTO"), QStringLiteral("3"),
                              QStringLiteral("12"), QStringLiteral("VTA1"), QStringLiteral("2"),
                              QStringLiteral("VTA"), {}, {}, {}, {}, {}, {}, true),
                 ErrorVB);
    // The three rows stored at the start and the three written under number 40; the refused calls
    // neither removed nor added any.
    EXPECT_EQ(filasCC().size(), 6);
}

} // namespace
