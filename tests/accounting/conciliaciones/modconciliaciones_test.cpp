// The lock of finalised account reconciliations, on both engines: the insert check on lines read
// from the statements of a script (literals and bound values, any letter case, the table mark,
// every statement of an element), the modification and deletion checks on stored lines, the errors
// of the check and its silent form, and the position of a name in a list.
#include "accounting/conciliaciones/modconciliaciones.h"

#include "db/fila_sql.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "support/log_errores_prueba.h"

#include <gtest/gtest.h>

namespace {

using namespace ModConciliaciones;

// Builds the expected refusal with the module's own MensajeRechazo, so a comparison made through
// it proves which account, number and dates were chosen, not the wording. The wording itself is
// pinned once as a literal, in LaPrimeraLineaCubiertaRechazaConSuConciliacion. The dates must be
// written in ISO form, as "2025-01-31", or QDate comes out invalid.
QString mensaje(const char *cuenta, const char *nro, const char *desde, const char *hasta)
{
    return MensajeRechazo(QString::fromUtf8(cuenta), QString::fromLatin1(nro),
                          QDate::fromString(QString::fromLatin1(desde), Qt::ISODate),
                          QDate::fromString(QString::fromLatin1(hasta), Qt::ISODate));
}

ADODB::Sentencia linea(const char *cuenta, const QDate &fecha, const char *importe = "500.00",
                       const char *lado = "D")
{
    FilaSql f;
    f.valor("Fecha", Valor(fecha));
    f.valor("Cuenta", Valor(QString::fromUtf8(cuenta)));
    f.valor("Importe", Valor(Moneda::desdeInvariante(QString::fromLatin1(importe))));
    f.valor("[Debe-Haber]", Valor(QString::fromLatin1(lado)));
    return f.insercion(QStringLiteral("MV_ASIENTOS"));
}

const QDate D10Mar(2025, 3, 10);

// The tests share the rows loaded by SetUp and count on exactly two stored entry lines. A row
// added there changes the expected counts and may cover a line that a test expects to pass.
class Conciliaciones : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the inserts below already use its connection.
        ConEsquema::SetUp();
        // Reconciliation 12 is inserted before 9, so reporting 9 for a date inside both cannot
        // come from the order of insertion. The account with a doubled quote is stored as O'Neil;
        // DELETE: it puts a quote, a semicolon and a statement word inside a value.
        for (
            const char *sql : {
                "INSERT INTO VT_CUENTAS_CONC (CUENTA, FECHAD, FECHAH, IDCONCILIACION) VALUES ('1.1.01.001', "
                "'2025-03-01', '2025-03-31', 12)",
                "INSERT INTO VT_CUENTAS_CONC (CUENTA, FECHAD, FECHAH, IDCONCILIACION) VALUES ('1.1.01.001', "
                "'2025-03-05', '2025-03-20', 9)",
                "INSERT INTO VT_CUENTAS_CONC (CUENTA, FECHAD, FECHAH, IDCONCILIACION) VALUES ('2.1', "
                "'2025-01-01', '2025-01-31', 4)",
                "INSERT INTO VT_CUENTAS_CONC (CUENTA, FECHAD, FECHAH, IDCONCILIACION) VALUES ('3.1', NULL, "
                "'2025-12-31', 5)",
                "INSERT INTO VT_CUENTAS_CONC (CUENTA, FECHAD, FECHAH, IDCONCILIACION) VALUES ('O''Neil; "
                "DELETE', '2025-01-01', '2025-12-31', 6)",
                // A stored entry line of FC 0001-00000001A inside reconciliation 9, one of FC
                // 0001-00000002A outside every one.
                "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, CUENTA, Fecha, IMPORTE, [DEBE-HABER]) "
                "VALUES ('FC', '0001', '00000001', 'A', '1.1.01.001', '2025-03-10', 500, 'D')",
                "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, CUENTA, Fecha, IMPORTE, [DEBE-HABER]) "
                "VALUES ('FC', '0001', '00000002', 'A', '1.1.01.001', '2025-04-10', 80, 'H')",
            })
            db->gCnn().Execute(QString::fromUtf8(sql));
    }

    // The insert check on a script; the refusal's text, or "" when it passes (no dialog then).
    QString alta(const ADODB::Guion &guion)
    {
        // The OK is queued before the call because it is not yet known whether a refusal will be
        // shown. When none comes the answer is left over, which is why that branch calls limpiar.
        DialogosDePrueba d;
        d->responder(vbOK);
        // The two flags choose the check: true and false is an insert, false and true a
        // modification, false and false a deletion.
        const bool ok = ValidaCuentasConc(guion, true, false);
        const bool visto = !d->vistos().isEmpty();
        const QString texto = visto ? d->ultimo().texto : QString();
        if (!visto)
            d->limpiar();
        else {
            EXPECT_EQ(d->vistos().size(), 1);
            EXPECT_EQ(d->ultimo().titulo, QStringLiteral("Aviso al Usuario"));
            EXPECT_EQ(d->ultimo().icono, vbInformation);
        }
        // Ties the result to the dialog: the check returns true exactly when it showed nothing.
        EXPECT_EQ(ok, !visto);
        return texto;
    }
    // The whole text becomes one element with no bound values, so a text holding several
    // statements has to be divided by the check itself.
    static ADODB::Guion texto(const char *sql) { return {ADODB::Sentencia{QString::fromUtf8(sql), {}}}; }
    int lineas() { return filas(QStringLiteral("SELECT ID FROM MV_ASIENTOS")).size(); }
};

TEST_F(Conciliaciones, UnGuionSinAsientosNoConsultaNada)
{
    db->gCnn().Execute(QStringLiteral("DROP TABLE VT_CUENTAS_CONC")); // a look-up would fail
    DialogosDePrueba d;
    // None of the three is an insert or a removal of entry lines: the first only quotes such an
    // insert inside a text value, the second is an update, and the third deletes from a table
    // whose name merely begins with MV_ASIENTOS. A check that searched the raw text for the table
    // name would stumble on them.
    EXPECT_TRUE(ValidaCuentasConc(
        {ADODB::Sentencia{QStringLiteral("INSERT INTO V_MV_CPTE (TC, OBSERVACIONES) VALUES ('FC', "
                                         "'INSERT INTO MV_ASIENTOS (Cuenta) VALUES (''2.1'')')"),
                          {}},
         ADODB::Sentencia{QStringLiteral("UPDATE MV_ASIENTOS SET CONCILIADO = 1 WHERE TC = ?"),
                          {Valor("FC")}},
         ADODB::Sentencia{QStringLiteral("DELETE MV_ASIENTOSCCOSTO WHERE TC = ?"), {Valor("FC")}}},
        false, false));
    EXPECT_TRUE(d->vistos().isEmpty());
}

TEST_F(Conciliaciones, LaPrimeraLineaCubiertaRechazaConSuConciliacion)
{
    // The second of three lines is covered on its last date; the third, also covered, is not read.
    EXPECT_EQ(alta({linea("4.4", D10Mar), linea("2.1", QDate(2025, 1, 31)), linea("1.1.01.001", D10Mar)}),
              mensaje("2.1", "4", "2025-01-01", "2025-01-31"));
    // The literal keeps the other comparisons from being circular. It also fixes the
    // day/month/year form of the dates and the two spaces after "cancelada."
    EXPECT_EQ(
        mensaje("2.1", "4", "2025-01-01", "2025-01-31"),
        QStringLiteral("La cuenta 2.1 se encuentra en la Conciliación Nro 4 (01/01/2025 - 31/01/2025) la "
                       "misma se encuentra finalizada, por lo que su acción será cancelada.  Para "
                       "completarla deberá solicitar la apertura momentanea de dicha conciliación"));
    // An empty rechazo means that the line passes. Both limits of a reconciliation belong to it,
    // so 2.1 is refused on 1 January and passes on 1 February. The last case matches despite
    // letter case and trailing blanks, and its message carries the account as the line spells it,
    // without those blanks.
    struct Caso {
        const char *cuenta;
        QDate fecha;
        QString rechazo;
    } casos[] = {
        {"2.1", QDate(2025, 2, 1), {}},                                                 // one day outside
        {"2.1", QDate(2025, 1, 1), mensaje("2.1", "4", "2025-01-01", "2025-01-31")},    // the first date
        {"5.5", QDate(2025, 1, 10), {}},                                                // another account
        {"1.1.01.001", D10Mar, mensaje("1.1.01.001", "9", "2025-03-05", "2025-03-20")}, // the lower number
        {"1.1.01.001", QDate(2025, 3, 25), mensaje("1.1.01.001", "12", "2025-03-01", "2025-03-31")},
        {"3.1", QDate(2025, 6, 1), {}}, // a row missing its first date covers nothing
        {"O'Neil; DELETE", QDate(2025, 6, 1), mensaje("O'Neil; DELETE", "6", "2025-01-01", "2025-12-31")},
        {"o'neil; delete   ", QDate(2025, 6, 1), mensaje("o'neil; delete", "6", "2025-01-01", "2025-12-31")},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(alta({linea(c.cuenta, c.fecha)}), c.rechazo)
            << c.cuenta << ' ' << c.fecha.toString().toStdString();
    EXPECT_EQ(lineas(), 2);
}

TEST_F(Conciliaciones, CadaLineaSeLeeDeSuSentencia)
{
    const QString nueve = mensaje("1.1.01.001", "9", "2025-03-05", "2025-03-20");
    // Each text must lead to the same refusal by reconciliation 9. '20250310' and '10/03/2025'
    // both have to be read as 10 March; taken as 3 October the latter would be covered by nothing.
    // In the last text the statements are separated by a carriage return: 5.5 is not reconciled,
    // the update is skipped, and the third statement is refused.
    const char *refusadas[] = {
        // A comma inside a value before the account and the date.
        "INSERT INTO MV_ASIENTOS (Detalle, Cuenta, Fecha) VALUES ('Pago, parcial', '1.1.01.001', "
        "'2025-03-10')",
        "insert into mv_asientos (fecha, cuenta) values ('2025-03-10', '1.1.01.001')",
        "INSERT INTO MV_ASIENTOS (SECUENCIA, IMPORTE, CUENTA, FECHA) VALUES (1, -5.5, '1.1.01.001', "
        "'2025-03-10')",
        "INSERT INTO @ADMIN_MV_ASIENTOS ([Cuenta], [Fecha]) VALUES ('1.1.01.001', '20250310')",
        "INSERT INTO MV_ASIENTOS (Cuenta, Fecha) VALUES ('5.5', '2025-03-10')\r"
        "UPDATE MV_ASIENTOS SET CONCILIADO = 1 WHERE CUENTA = '5.5'\r"
        "INSERT INTO MV_ASIENTOS (Cuenta, Fecha) VALUES ('1.1.01.001', '10/03/2025')",
    };
    for (const char *sql : refusadas)
        EXPECT_EQ(alta(texto(sql)), nueve) << sql;
    // The values bound to the markers of a statement, after a text that holds a "?" of its own.
    EXPECT_EQ(alta({ADODB::Sentencia{QStringLiteral("INSERT INTO MV_ASIENTOS (Detalle, Cuenta, Fecha) VALUES "
                                                    "('¿?', ?, ?)"),
                                     {Valor("1.1.01.001"), Valor(D10Mar)}}}),
              nueve);
    // The cost-centre rows are not entry lines.
    EXPECT_EQ(
        alta(texto("INSERT INTO MV_ASIENTOSCCOSTO (Cuenta, Fecha) VALUES ('1.1.01.001', '2025-03-10')")),
        QString());
}

TEST_F(Conciliaciones, UnaLineaIlegibleEsUnErrorNoUnPase)
{
    // In these inserts the date is a function call or no date, the account column is absent, or
    // the column list is missing. The line cannot be compared with a reconciliation, so the check
    // must stop with an error and not treat it as uncovered.
    for (const char *sql : {
             "INSERT INTO MV_ASIENTOS (Cuenta, Fecha) VALUES ('1.1.01.001', GETDATE())",
             "INSERT INTO MV_ASIENTOS (Cuenta, Fecha) VALUES ('1.1.01.001', 'mañana')",
             "INSERT INTO MV_ASIENTOS (Fecha) VALUES ('2025-03-10')",
             "INSERT INTO MV_ASIENTOS VALUES ('1.1.01.001', '2025-03-10')",
         }) {
        DialogosDePrueba d;
        // Abort is the answer that ends the check with false. The reconciliation table still
        // exists in this test, so the error comes from reading the line and not from the query.
        d->responder(vbAbort);
        EXPECT_FALSE(ValidaCuentasConc(texto(sql), true, false)) << sql;
        ASSERT_EQ(d->vistos().size(), 1);
        EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("ValidaCuentasConc")));
        EXPECT_EQ(d->ultimo().icono, vbCritical);
    }
}

TEST_F(Conciliaciones, UnaLineaQuitadaDebeVolverIgual)
{
    // The four key values select the stored line of 10 March, which reconciliation 9 covers.
    // Removing it is allowed only if an equal line comes back.
    const ADODB::Sentencia quita{
        QStringLiteral("DELETE MV_ASIENTOS WHERE TC = ? AND SUCURSAL = ? AND NUMERO = ? AND LETRA = ?"),
        {Valor("FC"), Valor("0001"), Valor("00000001"), Valor("A")}};
    const QString nueve = mensaje("1.1.01.001", "9", "2025-03-05", "2025-03-20");
    // Account, date, amount and side all have to match the stored line: 500.01 instead of 500.00
    // is enough for a refusal. Adding the equal line twice still passes, and so does not count as
    // a change. The refusal names reconciliation 9, that of the removed line, even when the new
    // line is on 5.5 or dated in April.
    struct Caso {
        ADODB::Guion agregadas;
        QString rechazo;
    } casos[] = {
        {{linea("1.1.01.001", D10Mar)}, {}},
        {{linea("1.1.01.001", D10Mar), linea("1.1.01.001", D10Mar)}, {}},
        {{linea("1.1.01.001", D10Mar, "500.01")}, nueve},
        {{linea("1.1.01.001", D10Mar, "500.00", "H")}, nueve},
        {{linea("1.1.01.001", QDate(2025, 4, 10))}, nueve},
        {{linea("1.1.01.001", D10Mar), linea("1.1.01.001", QDate(2025, 3, 11))}, nueve},
        {{linea("5.5", D10Mar)}, nueve},
        {{}, nueve},
    };
    for (const Caso &c : casos) {
        DialogosDePrueba d;
        if (!c.rechazo.isEmpty())
            d->responder(vbOK);
        EXPECT_EQ(ValidaCuentasConc(ADODB::Guion{quita} + c.agregadas, false, true), c.rechazo.isEmpty());
        // In the passing cases no dialog was shown, and ultimo() is then expected to give an empty
        // text, equal to the empty rechazo.
        EXPECT_EQ(d->ultimo().texto, c.rechazo);
    }
    // The same as values: the lines and the removed entry by its key.
    {
        DialogosDePrueba d;
        // This overload takes the added lines as account, date, amount and side, and the removed
        // entries as the four parts of their key. The lower-case "d" must equal the stored "D".
        EXPECT_TRUE(ValidaCuentasConc(
            {{QStringLiteral("1.1.01.001"), D10Mar, Moneda(500), QStringLiteral("d")}},
            {{QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000001"), QStringLiteral("A")}},
            false, true));
        d->responder(vbOK);
        EXPECT_FALSE(ValidaCuentasConc(
            {{QStringLiteral("1.1.01.001"), QDate(2025, 4, 1), Moneda(500), QStringLiteral("D")}},
            {{QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000001"), QStringLiteral("A")}},
            false, true));
    }
    // A line added on an account that the removal touches (its stored line outside every
    // reconciliation) is not looked up; one on any other account is.
    const ADODB::Sentencia quitaFuera{QStringLiteral("DELETE FROM MV_ASIENTOS WHERE NUMERO = ?"),
                                      {Valor("00000002")}};
    {
        DialogosDePrueba d;
        // The same line would be refused by the insert check, since 10 March falls within
        // reconciliation 9.
        EXPECT_TRUE(ValidaCuentasConc({quitaFuera, linea("1.1.01.001", D10Mar)}, false, true));
        d->responder(vbOK);
        EXPECT_FALSE(ValidaCuentasConc({quitaFuera, linea("2.1", QDate(2025, 1, 5))}, false, true));
        EXPECT_EQ(d->ultimo().texto, mensaje("2.1", "4", "2025-01-01", "2025-01-31"));
    }
    // Deletion: a removed entry with a line inside is refused, one wholly outside passes.
    {
        DialogosDePrueba d;
        // One answer is queued for two calls, because only the first should open a dialog.
        d->responder(vbOK);
        EXPECT_FALSE(ValidaCuentasConc({quita}, false, false));
        EXPECT_EQ(d->ultimo().texto, nueve);
        EXPECT_TRUE(ValidaCuentasConc({quitaFuera}, false, false));
    }
    EXPECT_EQ(lineas(), 2); // the check writes nothing
}

TEST_F(Conciliaciones, ErroresDeLaConsulta)
{
    db->gCnn().Execute(QStringLiteral("DROP TABLE VT_CUENTAS_CONC"));
    // Two lines mean two look-ups, and with the table gone both fail.
    const ADODB::Guion guion{linea("1.1.01.001", D10Mar), linea("2.1", QDate(2025, 1, 5))};
    {
        // Retry asks again; Ignore passes that look-up over and goes on with the next one.
        DialogosDePrueba d;
        // The first look-up fails and is retried, fails again and is ignored, then the second
        // fails and is ignored: three dialogs. The result is true because an ignored look-up does
        // not count as a refusal.
        d->responder(vbRetry);
        d->responder(vbIgnore);
        d->responder(vbIgnore);
        EXPECT_TRUE(ValidaCuentasConc(guion, true, false));
        ASSERT_EQ(d->vistos().size(), 3);
        for (const DialogoVisto &v : d->vistos()) {
            EXPECT_EQ(v.titulo, QStringLiteral("Aviso al operador"));
            EXPECT_EQ(v.botones, vbAbortRetryIgnore);
        }
        EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("ValidaCuentasConc")));
    }
    {
        DialogosDePrueba d;
        // Abort ends the check at the first failure, so the second line is not looked up and there
        // is one dialog.
        d->responder(vbAbort);
        EXPECT_FALSE(ValidaCuentasConc(guion, true, false));
        EXPECT_EQ(d->vistos().size(), 1);
    }
    // Silent: nothing shown, the error is the refusal.
    DialogosDePrueba d;
    const auto r = ValidaCuentasConcSilencioso(guion, false, true);
    ASSERT_TRUE(r);
    // The critical icon tells an error from a refusal, which carries vbInformation in the next
    // test.
    EXPECT_EQ(r->botones, vbCritical + vbOKOnly);
    EXPECT_EQ(r->titulo, QStringLiteral("Aviso al operador"));
    EXPECT_TRUE(r->mensaje.startsWith(QStringLiteral("Ha ocurrido el Siguiente Error")));
}

TEST_F(Conciliaciones, ElSilenciosoDevuelveElRechazo)
{
    DialogosDePrueba d;
    // An empty result means that the lines pass. The script removes nothing, and in this
    // modification mode the added lines are still looked up.
    EXPECT_FALSE(ValidaCuentasConcSilencioso({linea("5.5", D10Mar)}, false, true));
    const auto r =
        ValidaCuentasConcSilencioso({linea("5.5", D10Mar), linea("2.1", QDate(2025, 1, 5))}, false, true);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->mensaje, mensaje("2.1", "4", "2025-01-01", "2025-01-31"));
    EXPECT_EQ(r->titulo, QStringLiteral("Aviso al Usuario"));
    EXPECT_EQ(r->botones, vbInformation + vbOKOnly);
}

TEST(ObtienePosicionCampo, PosicionDeUnNombre)
{
    const QString coma = QStringLiteral(",");
    // Positions start at 1. Blanks around a name and letter case are ignored, so "B" is found in "
    // b" at position 2.
    EXPECT_EQ(ObtienePosicionCampo(QStringLiteral("a , b,c"), QStringLiteral("B"), coma), 2);
    EXPECT_EQ(ObtienePosicionCampo(QStringLiteral("a , b,c"), QStringLiteral("a"), coma), 1);
    // A name that is not in the list gives the position of the last one, here the same 3 as "c",
    // so the number alone does not tell absent from last.
    EXPECT_EQ(ObtienePosicionCampo(QStringLiteral("a , b,c"), QStringLiteral("x"), coma), 3);
    EXPECT_EQ(ObtienePosicionCampo(QStringLiteral("a , b,c"), QStringLiteral("c"), coma), 3);
    EXPECT_EQ(ObtienePosicionCampo(QString(), QStringLiteral("x"), coma), 0);
    // A trailing separator adds no position: with "a,b," an absent name gives 2, not 3.
    EXPECT_EQ(ObtienePosicionCampo(QStringLiteral("a,b,"), QStringLiteral("x"), coma), 2);
}

} // namespace
