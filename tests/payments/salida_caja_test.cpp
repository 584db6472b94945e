// The cash movement vouchers on this run's database: the business-unit list, the number proposal,
// the field checks, the write of the two entry lines with the link row and the book's counter, the
// duplicate key of another program, the reconciliation lock and two workstations at once.
#include "payments/salida_caja.h"

#include "db/modglobal_sesion.h"
#include "document/numeracion_prueba.h"
#include "support/hijo_prueba.h"

#include <gtest/gtest.h>
#include <QSet>

namespace {

using prueba::letra;

// Every test starts from the rows SetUp inserts: a cash account, a counter-account, a title
// account and the type EC with its next number at 15. The expected numbers, sides and messages
// below derive from them, so a change here moves expectations across the tests.
class SalidaCajaBase : public prueba::ConNumeracion {
protected:
    void SetUp() override
    {
        // The base SetUp goes first, since the settings and inserts that follow build on the
        // database it prepares.
        ConNumeracion::SetUp();
        // The allowed date range is wide enough for the vouchers of March 2025, yet leaves out
        // 15/03/1999, which the field checks expect to be refused.
        ajuste("FECHAOPERDESDE", "01/01/2000");
        ajuste("FECHAOPERHASTA", "31/12/2099");
        // comprobante() copies this user and cash box into each voucher. The stored lines must
        // then show CAJERO as the user and the box padded to four places, "   1".
        ModGlobal::gUsuarioLogeado = QStringLiteral("CAJERO");
        ModGlobal::gCaja = QStringLiteral("1");
        // This account has a payment means (EF), which is what makes it valid as Cuenta. Its
        // optional code CAJ lets the field check turn "CAJ" into 1.1.01.
        ejecutar(*db, QStringLiteral(
                          "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, MEDIODEPAGO, TITULO, CAJAYBANCO, "
                          "CODIGOOPCIONAL) VALUES ('1.1.01', 'CAJA', 'EF', 0, 1, 'CAJ')"));
        // Also a cash and bank account, but with no payment means: it is refused as Cuenta and
        // accepted as CuentaContra.
        ejecutar(*db,
                 QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TITULO, CAJAYBANCO) VALUES "
                                "('5.1.01', 'GASTOS VARIOS', 0, 1)"));
        // A title account, which groups others and takes no entries; the counter-account check
        // must refuse it.
        ejecutar(*db,
                 QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TITULO, CAJAYBANCO) VALUES "
                                "('5', 'EGRESOS', 1, 0)"));
        ejecutar(*db, QStringLiteral(
                          "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, SISTEMA, LETRAS) VALUES "
                          "('EC', 1, 'EGRESO DE CAJA', 'VADOZA', 'X')"));
        // X_ULTIMO_NRO holds the next number to hand out, in spite of its name: with 15 here the
        // proposal is 00000015, and storing that voucher leaves 16.
        ejecutar(*db,
                 QStringLiteral("UPDATE V_TA_CPTE SET X_SUC_DEFAULT = 2, X_ULTIMO_NRO = 15, X_NRO_HASTA = "
                                "99999999 WHERE CODIGO = 'EC'"));
    }
    // A voucher that can be stored as it stands: its branch, number and letter are the ones the EC
    // book proposes. The amount is text as typed in the box, so a decimal comma as in "250,5" is
    // valid.
    SalidaCaja::Comprobante comprobante(const char *importe = "100", const char *tipo = "Egresos")
    {
        SalidaCaja::Comprobante c;
        c.TC = QStringLiteral("EC");
        c.Sucursal = QStringLiteral("0002");
        c.Numero = QStringLiteral("00000015");
        c.Letra = QStringLiteral("X");
        c.Fecha = QStringLiteral("15/03/2025");
        c.Cuenta = QStringLiteral("1.1.01");
        c.CuentaContra = QStringLiteral("5.1.01");
        c.Importe = QString::fromLatin1(importe);
        c.Concepto = QStringLiteral("Egreso de caja");
        c.Tipo = QString::fromLatin1(tipo);
        c.Caja = ModGlobal::gCaja;
        c.Usuario = ModGlobal::gUsuarioLogeado;
        return c;
    }
    // Reads the whole table without a filter, in order of insertion. A voucher takes two
    // consecutive rows, the payment-means line and then the counter-account, so a second voucher
    // starts at index 2. The two column names with a hyphen or a space need brackets, and get an
    // alias to serve as keys.
    QList<QHash<QString, Valor>> lineas()
    {
        return filas(QStringLiteral("SELECT CUENTA, [DEBE-HABER] AS DH, IMPORTE, CABIMPORTE, SECUENCIA, "
                                    "[NUMERO ASIENTO] AS ASIENTO, PERIODO, TIPO_REG, DETALLE, MONEDA, "
                                    "COTIZACION, CPTE_ORIGEN, IDCAJAS, UNEGOCIO, USUARIO_LOGEADO, SUCURSAL, "
                                    "NUMERO, LETRA FROM MV_ASIENTOS ORDER BY ID"));
    }
    int aplicaciones() { return cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM MV_APLICACION")); }
};

TEST_F(SalidaCajaBase, UnidadesDeNegocio)
{
    // A2 goes in before A1 so that the expected order proves a sort by code and not the order of
    // insertion.
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO V_TA_UNIDADNEGOCIO (CODIGO, DESCRIPCION) VALUES ('   1', 'CENTRAL'), "
                      "('A2', 'ANEXO DOS'), ('A1', 'ANEXO UNO')"));
    ejecutar(*db,
             QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, UNEGOCIO) VALUES ('CAJERO', 'VADOZA', "
                            "'   1'), ('ANEXO', 'VADOZA', 'A1')"));
    // The user's own unit comes first, then the "A" units. An entry is the code right-aligned to
    // four places, a space and the description: "A1" gives "  A1 ANEXO UNO".
    EXPECT_EQ(SalidaCaja::UnidadesNegocio(QStringLiteral("CAJERO")),
              (QStringList{QStringLiteral("   1 CENTRAL"), QStringLiteral("  A1 ANEXO UNO"),
                           QStringLiteral("  A2 ANEXO DOS")}));
    // A user whose own unit is an "A" unit gets it first and not a second time among the others.
    EXPECT_EQ(SalidaCaja::UnidadesNegocio(QStringLiteral("ANEXO")),
              (QStringList{QStringLiteral("  A1 ANEXO UNO"), QStringLiteral("  A2 ANEXO DOS")}));
    // Without a unit: the table's first, then the "A" units but that one.
    ejecutar(*db, QStringLiteral("DELETE FROM V_TA_UNIDADNEGOCIO WHERE CODIGO = '   1'"));
    // NADIE has no row in TA_USUARIOS, which is the case of a user without a unit.
    EXPECT_EQ(SalidaCaja::UnidadesNegocio(QStringLiteral("NADIE")),
              (QStringList{QStringLiteral("  A1 ANEXO UNO"), QStringLiteral("  A2 ANEXO DOS")}));
    // With no "A" units left, the list comes down to the table's first unit alone.
    ejecutar(*db, QStringLiteral("DELETE FROM V_TA_UNIDADNEGOCIO WHERE CODIGO LIKE 'A%'"));
    ejecutar(*db,
             QStringLiteral("INSERT INTO V_TA_UNIDADNEGOCIO (CODIGO, DESCRIPCION) VALUES ('   7', 'SUR')"));
    EXPECT_EQ(SalidaCaja::UnidadesNegocio(QStringLiteral("NADIE")), QStringList{QStringLiteral("   7 SUR")});
    // The way back from a list entry to its code, without the padding: "  A1 ANEXO UNO" gives
    // "A1", the form NumeroPropuesto takes.
    EXPECT_EQ(SalidaCaja::UnidadDeEntrada(QStringLiteral("  A1 ANEXO UNO")), QStringLiteral("A1"));
    // A table that cannot be read leaves the list empty, the failure shown once with its cause (the
    // reads after it do not run); the numbering gets an empty unit.
    ejecutar(*db, QStringLiteral("DROP TABLE V_TA_UNIDADNEGOCIO"));
    // The answer has to be queued before the call, because an unexpected box makes the fixture
    // fail.
    dialogos->responder(vbOK);
    EXPECT_TRUE(SalidaCaja::UnidadesNegocio(QStringLiteral("CAJERO")).isEmpty());
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->vistos()[0].icono, vbCritical);
    EXPECT_TRUE(dialogos->vistos()[0].texto.startsWith(QStringLiteral("Ha ocurrido el Siguiente Error")));
    EXPECT_TRUE(
        dialogos->vistos()[0].texto.contains(QStringLiteral("V_TA_UNIDADNEGOCIO"), Qt::CaseInsensitive))
        << dialogos->vistos()[0].texto.toStdString();
    EXPECT_EQ(SalidaCaja::UnidadDeEntrada(QString()), QString());
}

TEST_F(SalidaCajaBase, LecturaQueFallaRechazaElCampoConSuCausa)
{
    // The types' lookup view goes first: it reads the table.
    ejecutar(*db, QStringLiteral("DROP VIEW IF EXISTS VT_TA_CPTE"));
    // With its table gone, the check on TC meets a read error instead of a type that was not
    // found. The two must differ: an unknown type gives "El TC ingresado no es válido", a failed
    // read gives its cause.
    ejecutar(*db, QStringLiteral("DROP TABLE V_TA_CPTE"));
    // The refusal carries the failure; the check itself shows nothing (the fixture fails on a box).
    const auto v = SalidaCaja::ValidaCampo(QStringLiteral("TC"), QStringLiteral("EC"));
    EXPECT_FALSE(v.ok);
    EXPECT_TRUE(v.mensaje.startsWith(QStringLiteral("Ha ocurrido el Siguiente Error")))
        << v.mensaje.toStdString();
    EXPECT_TRUE(v.mensaje.contains(QStringLiteral("V_TA_CPTE"), Qt::CaseInsensitive))
        << v.mensaje.toStdString();
    // The description falls back to "...", the same as when a value is refused, so no earlier
    // description stays beside the field.
    EXPECT_EQ(v.descripcion, QStringLiteral("..."));
}

TEST_F(SalidaCajaBase, ConsultasDeLosCampos)
{
    // Both account fields ask with the same lookup name, so the field name alone has to decide
    // which condition comes back.
    const auto medio =
        SalidaCaja::ConsultaDeCampo(QStringLiteral("Cuenta"), QStringLiteral("MA_CUENTAS_CAJAYBANCO"));
    ASSERT_TRUE(medio);
    const auto contra =
        SalidaCaja::ConsultaDeCampo(QStringLiteral("CuentaContra"), QStringLiteral("MA_CUENTAS_CAJAYBANCO"));
    ASSERT_TRUE(contra);
    // Each condition, run on the accounts, lists what its box accepts.
    auto codigos = [&](const QString &condicion) {
        // The condition is appended straight after WHERE, so it has to be a bare boolean
        // expression that is valid on MA_CUENTAS by itself.
        QStringList r;
        for (const auto &f : filas(QStringLiteral("SELECT CODIGO FROM MA_CUENTAS WHERE ") + condicion))
            r << f.value(QStringLiteral("CODIGO")).textoNoNulo();
        return r;
    };
    // The two lists do not overlap here: the payment means separates 1.1.01 from 5.1.01, and the
    // title account 5 appears in neither.
    EXPECT_EQ(codigos(medio->condicion), QStringList{QStringLiteral("1.1.01")});
    EXPECT_EQ(codigos(contra->condicion), QStringList{QStringLiteral("5.1.01")});
    // The lookup name is matched without regard to case, and the table comes back in its own
    // spelling.
    EXPECT_EQ(SalidaCaja::ConsultaDeCampo(QStringLiteral("TC"), QStringLiteral("vt_ta_cpte"))->tabla,
              QStringLiteral("V_TA_CPTE"));
    // A field without a lookup gives an empty optional, even when a lookup name is passed, as with
    // Fecha.
    EXPECT_FALSE(SalidaCaja::ConsultaDeCampo(QStringLiteral("Importe"), QString()));
    EXPECT_FALSE(SalidaCaja::ConsultaDeCampo(QStringLiteral("Fecha"), QStringLiteral("FECHA")));
}

TEST_F(SalidaCajaBase, TeclasDeLaVentana)
{
    using A = SalidaCaja::Accion;
    // The same key can mean different things depending on the flag: 116 consults when it is false
    // and copies the search first when it is true, while 113 and 27 do nothing when it is true.
    struct Caso {
        int tecla;
        bool lista;
        A accion;
    } casos[] = {{113, false, A::Grabar}, {116, false, A::Consultar},
                 {27, false, A::Salir},   {116, true, A::CopiarBusquedaYConsultar},
                 {113, true, A::Ninguna}, {27, true, A::Ninguna},
                 {65, false, A::Ninguna}};
    for (const Caso &c : casos)
        EXPECT_EQ(SalidaCaja::AccionDeTecla(c.tecla, c.lista), c.accion) << c.tecla << ' ' << c.lista;
}

TEST_F(SalidaCajaBase, ChequeosDeLosCampos)
{
    // One row is one call to ValidaCampo. The field names vary in case on purpose ("cuenta",
    // "CUENTACONTRA"), since the check must accept them in any case.
    struct Caso {
        const char *campo, *texto;
        bool ok;
        const char *resultado; // the stored form, or the message
        // nullptr means the result must carry no description at all, as for Importe. That differs
        // from "...", which is a description reset after a refusal.
        const char *descripcion;
    } casos[] = {
        {"Importe", "12a", false, "Debe ingresar un valor numerico", nullptr},
        {"Importe", "", false, "Debe ingresar un valor numerico", nullptr},
        {"Importe", "1' OR 1=1", false, "Debe ingresar un valor numerico", nullptr},
        {"SUCURSAL", "12", true, "0012", nullptr},
        {"NUMERO", "123", true, "00000123", nullptr},
        {"NUMERO", " ", false, "Debe ingresar un número de comprobante", nullptr},
        {"LETRA", "z", true, "z", nullptr},
        {"Cuenta", "CAJ", true, "1.1.01", "CAJA"},
        {"cuenta", "5.1.01", false,
         "La cuenta ingresada es incorrecta. Debe ser una cuenta utilizada como Debitos/Creditos bancarios",
         "..."},
        {"Cuenta", "9.9' --", false, "La cuenta ingresada es incorrecta.", "..."},
        {"Cuenta", "", false, "Debe ingresar una cuenta", "..."},
        // A refused counter-account names what was typed and where the choices are.
        {"CuentaContra", "5", false,
         "La cuenta ingresada no es válida, NO PUDE SER CUENTA TITULO: «5» (EGRESOS) agrupa otras cuentas. "
         "F5 "
         "lista las cuentas de caja y bancos; también se acepta cualquier cuenta del plan que no sea título.",
         "..."},
        {"CuentaContra", "9.9.99", false,
         "La cuenta ingresada no es válida: «9.9.99» no es el código ni el código opcional de ninguna "
         "cuenta. "
         "F5 lista las cuentas de caja y bancos; también se acepta cualquier cuenta del plan que no sea "
         "título.",
         "..."},
        {"CUENTACONTRA", "5.1.01", true, "5.1.01", "GASTOS VARIOS"},
        {"CuentaContra", "", false, "Debe ingresar una cuenta de contra partida", "..."},
        {"TC", "EC", true, "EC", "EGRESO DE CAJA"},
        {"TC", " ", false, "Debe ingresar un tipo de comprobante", "..."},
        {"TC", "ZZ", false, "El TC ingresado no es válido", "..."},
        {"Fecha", "31/02/2025", false, "Debe ingresar un formato de fecha válido.", nullptr},
        {"Fecha", "15/03/2025", true, "15/03/2025", nullptr},
        {"Fecha", "15/03/1999", false,
         "La fecha ingresada no respeta los rangos informados en la configuración", nullptr},
        {"Observaciones", "O'Brien null", true, "O'Brien null", nullptr},
    };
    for (const Caso &c : casos) {
        // The typed text is read as UTF-8, like the expected result, because the messages have
        // accents and quotation marks outside Latin-1's reach in a UTF-8 source.
        const auto v = SalidaCaja::ValidaCampo(QString::fromLatin1(c.campo), QString::fromUtf8(c.texto));
        SCOPED_TRACE(std::string(c.campo) + " " + c.texto);
        EXPECT_EQ(v.ok, c.ok);
        // The same column serves both outcomes: for SUCURSAL "12" it is the stored text "0012",
        // for Importe "12a" it is the message.
        EXPECT_EQ(c.ok ? v.texto : v.mensaje, QString::fromUtf8(c.resultado));
        EXPECT_EQ(v.descripcion.has_value(), c.descripcion != nullptr);
        // EXPECT does not stop the test, so after a mismatch above the optional may be empty; the
        // guard avoids reading it then.
        if (c.descripcion && v.descripcion) {
            EXPECT_EQ(*v.descripcion, QString::fromUtf8(c.descripcion));
        }
    }
    // The amount takes the program's decimals.
    const auto importe = SalidaCaja::ValidaCampo(QStringLiteral("Importe"), QStringLiteral("1234,5"));
    EXPECT_TRUE(importe.ok);
    // Just the start is compared, because the number of decimals that follow depends on the
    // program's setting.
    EXPECT_TRUE(importe.texto.startsWith(QStringLiteral("1234,5"))) << importe.texto.toStdString();
}

TEST_F(SalidaCajaBase, NumeroPropuestoPorUnidad)
{
    // A second book for the same type, tied to unit A1, with its own branch 7, counter 40 and
    // permission to change the number.
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, SISTEMA, LETRAS, UNEGOCIO, "
                      "X_SUC_DEFAULT, X_ULTIMO_NRO, X_NRO_HASTA, MODIFICANUMERACION) VALUES ('EC', 2, "
                      "'EGRESO DE CAJA', 'VADOZA', 'X', '  A1', 7, 40, 99999999, 'SI')"));
    // An empty unit selects the general book. Branch 2, number 15 and letter X are padded to 4, 8
    // and 1 characters, which gives 0002, 00000015 and X.
    const auto general = SalidaCaja::NumeroPropuesto(QStringLiteral("EC"), QString());
    EXPECT_EQ(general.Sucursal + general.Numero + general.Letra, QStringLiteral("000200000015X"));
    EXPECT_FALSE(general.Modifica);
    // "A1" has to find the book stored under "  A1", so the unit is matched in its padded form.
    const auto anexo = SalidaCaja::NumeroPropuesto(QStringLiteral("EC"), QStringLiteral("A1"));
    EXPECT_EQ(anexo.Sucursal + anexo.Numero + anexo.Letra, QStringLiteral("000700000040X"));
    EXPECT_TRUE(anexo.Modifica);
}

TEST_F(SalidaCajaBase, EgresoEIngresoConSusLados)
{
    // An Egresos voucher credits the payment means (H) and debits the counter-account (D); an
    // ingreso swaps them. A negative amount does not swap the sides: -30 keeps H and D, with
    // CABIMPORTE -30 and IMPORTE 30.
    struct Caso {
        const char *tipo, *importe;
        const char *medio, *contra; // sides of the payment-means line and of the counter-account
        const char *cab, *abs;
    } casos[] = {{"Egresos", "100", "H", "D", "100", "100"},
                 {"ingresos", "250,5", "D", "H", "250.5", "250.5"},
                 {"Egresos", "-30", "H", "D", "-30", "30"}};
    int numero = 15;
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.tipo + std::string(" ") + k.importe);
        // Clears the previous case so that lineas() returns just this voucher's two rows. The
        // book's counter is not reset and goes on from case to case.
        ejecutar(*db, QStringLiteral("DELETE FROM MV_ASIENTOS"));
        SalidaCaja::Comprobante c = comprobante(k.importe, k.tipo);
        // The number follows the counter (15, 16, 17), so each voucher is stored under the number
        // it asked for and g.Numero must equal it.
        c.Numero = QString::number(numero).rightJustified(8, u'0');
        const auto g = SalidaCaja::Graba(c);
        ASSERT_EQ(g.estado, SalidaCaja::Grabacion::Grabado) << g.mensaje.toStdString();
        EXPECT_EQ(g.Numero, c.Numero);
        ++numero;
        const auto l = lineas();
        ASSERT_EQ(l.size(), 2);
        EXPECT_EQ(l[0][QStringLiteral("CUENTA")].textoNoNulo(), QStringLiteral("1.1.01"));
        EXPECT_EQ(l[1][QStringLiteral("CUENTA")].textoNoNulo(), QStringLiteral("5.1.01"));
        EXPECT_EQ(l[0][QStringLiteral("DH")].textoNoNulo(), QLatin1String(k.medio));
        EXPECT_EQ(l[1][QStringLiteral("DH")].textoNoNulo(), QLatin1String(k.contra));
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(l[i][QStringLiteral("SECUENCIA")].CLng(), i + 1);
            // Both sides go through Moneda, so the comparison is between amounts of money and not
            // between raw doubles.
            EXPECT_EQ(Moneda::desdeDouble(l[i][QStringLiteral("CABIMPORTE")].CDbl()),
                      Moneda::desdeInvariante(QString::fromLatin1(k.cab)));
            EXPECT_EQ(Moneda::desdeDouble(l[i][QStringLiteral("IMPORTE")].CDbl()),
                      Moneda::desdeInvariante(QString::fromLatin1(k.abs)));
            // Both lines must share the entry number that Graba returned; it is what ties them
            // together.
            EXPECT_EQ(l[i][QStringLiteral("ASIENTO")].CLng(), g.Asiento);
            EXPECT_EQ(l[i][QStringLiteral("IDCAJAS")].textoNoNulo(), QStringLiteral("   1"));
            EXPECT_EQ(l[i][QStringLiteral("MONEDA")].textoNoNulo(), QStringLiteral("   1"));
            EXPECT_EQ(l[i][QStringLiteral("COTIZACION")].CDbl(), 1.0);
            EXPECT_EQ(l[i][QStringLiteral("USUARIO_LOGEADO")].textoNoNulo(), QStringLiteral("CAJERO"));
            // No fiscal year holds the date; the type has no register type.
            EXPECT_EQ(l[i][QStringLiteral("PERIODO")].CLng(), 1);
            EXPECT_EQ(l[i][QStringLiteral("TIPO_REG")].textoNoNulo(), QStringLiteral("    "));
            EXPECT_EQ(l[i][QStringLiteral("CPTE_ORIGEN")].textoNoNulo(), QString());
        }
    }
    // The book's counter is past the last voucher; no delivery run, no link row.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT X_ULTIMO_NRO AS N FROM V_TA_CPTE WHERE CODIGO = 'EC'")), 18);
    EXPECT_EQ(aplicaciones(), 0);
}

TEST_F(SalidaCajaBase, ConceptoComoSeEscribioYRepartoVinculado)
{
    SalidaCaja::Comprobante c = comprobante();
    // The word "null" is ordinary text here and must be stored as such, not turned into an SQL
    // NULL.
    c.Concepto = QStringLiteral("null");
    // The delivery run's key has 13 characters: branch 0002, number 00000015 and letter B. It goes
    // whole into CPTE_ORIGEN and split into three columns in the link row.
    c.Recepcion = QStringLiteral("000200000015B");
    c.UNegocio = QStringLiteral("A1");
    ASSERT_EQ(SalidaCaja::Graba(c).estado, SalidaCaja::Grabacion::Grabado);
    c = comprobante();
    c.Numero = QStringLiteral("00000016");
    // Quotes, a semicolon and a comment mark have to reach the column unchanged, as part of the
    // text.
    c.Concepto = QStringLiteral("Vale de 'Juan'; DROP TABLE MV_ASIENTOS --");
    ASSERT_EQ(SalidaCaja::Graba(c).estado, SalidaCaja::Grabacion::Grabado);
    const auto l = lineas();
    ASSERT_EQ(l.size(), 4);
    EXPECT_FALSE(l[0][QStringLiteral("DETALLE")].esNull());
    EXPECT_EQ(l[0][QStringLiteral("DETALLE")].textoNoNulo(), QStringLiteral("null"));
    EXPECT_EQ(l[0][QStringLiteral("UNEGOCIO")].textoNoNulo(), QStringLiteral("  A1"));
    EXPECT_EQ(l[0][QStringLiteral("CPTE_ORIGEN")].textoNoNulo(), QStringLiteral("000200000015B"));
    EXPECT_EQ(l[2][QStringLiteral("DETALLE")].textoNoNulo(),
              QStringLiteral("Vale de 'Juan'; DROP TABLE MV_ASIENTOS --"));
    const auto a =
        filas(QStringLiteral("SELECT CUENTA, TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, "
                             "NUMERO_ORIGEN, LETRA_ORIGEN, IDCOMPROBANTE, IDCOMPROBANTE_ORIGEN FROM "
                             "MV_APLICACION"));
    // Two vouchers were stored but just the first names a delivery run, so there is one link row.
    ASSERT_EQ(a.size(), 1);
    auto t = [&](const char *c_) { return a[0][QLatin1String(c_)].textoNoNulo(); };
    EXPECT_EQ(t("CUENTA"), QStringLiteral("5.1.01"));
    // The link's plain columns describe the delivery run, with type VJ; the _ORIGEN columns
    // describe the cash voucher, EC 0002 00000015 X. The account is the counter-account.
    EXPECT_EQ(t("TC"), QStringLiteral("VJ"));
    EXPECT_EQ(t("SUCURSAL") + u'|' + t("NUMERO") + u'|' + t("LETRA"), QStringLiteral("0002|00000015|B"));
    EXPECT_EQ(t("IDCOMPROBANTE"), QStringLiteral("000200000015B"));
    EXPECT_EQ(t("TCO_ORIGEN"), QStringLiteral("EC"));
    EXPECT_EQ(t("IDCOMPROBANTE_ORIGEN"), QStringLiteral("000200000015X"));
}

TEST_F(SalidaCajaBase, FaltanCuentasNoGrabaNada)
{
    SalidaCaja::Comprobante c = comprobante();
    // An account made of blanks counts as missing, the same as an empty one.
    c.CuentaContra = QStringLiteral("  ");
    const auto g = SalidaCaja::Graba(c);
    EXPECT_EQ(g.estado, SalidaCaja::Grabacion::Rechazado);
    EXPECT_EQ(g.mensaje, QStringLiteral("Faltan configurar las cuentas.\r\nImposible realizar el asiento."));
    EXPECT_TRUE(lineas().isEmpty());
    // The counter stays at 15: a refused voucher uses up no number.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT X_ULTIMO_NRO AS N FROM V_TA_CPTE WHERE CODIGO = 'EC'")), 15);
}

TEST_F(SalidaCajaBase, ConciliacionFinalizadaRechaza)
{
    // The reconciliation ends on the voucher's own date, 15/03/2025, so this also proves that the
    // last day is still locked.
    ejecutar(*db,
             QStringLiteral("INSERT INTO VT_CUENTAS_CONC (CUENTA, FECHAD, FECHAH, IDCONCILIACION) VALUES "
                            "('1.1.01', '2025-03-01', '2025-03-15', 3)"));
    SalidaCaja::Comprobante c = comprobante();
    // Inside the transaction: refused silently, rolled back, the message handed back.
    const auto g = SalidaCaja::Graba(c);
    EXPECT_EQ(g.estado, SalidaCaja::Grabacion::Rechazado);
    EXPECT_TRUE(g.mensaje.contains(QStringLiteral("1.1.01"))) << g.mensaje.toStdString();
    EXPECT_TRUE(lineas().isEmpty());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT X_ULTIMO_NRO AS N FROM V_TA_CPTE WHERE CODIGO = 'EC'")), 15);
    // Before it, with its message.
    dialogos->responder(vbOK);
    EXPECT_FALSE(SalidaCaja::ConciliacionPermite(c));
    ASSERT_EQ(dialogos->vistos().size(), 1);
    // The check made beforehand and the one inside Graba must word the refusal alike, though just
    // the first shows it in a box.
    EXPECT_EQ(dialogos->vistos()[0].texto, g.mensaje);
    // The day after it is stored.
    c.Fecha = QStringLiteral("16/03/2025");
    EXPECT_TRUE(SalidaCaja::ConciliacionPermite(c));
    // The voucher still carries 00000015. It can be stored now because the refused attempt left
    // neither lines nor a used number behind.
    EXPECT_EQ(SalidaCaja::Graba(c).estado, SalidaCaja::Grabacion::Grabado);
    EXPECT_EQ(lineas().size(), 2);
}

TEST_F(SalidaCajaBase, ClaveDuplicadaDeOtroProgramaPideOtroNumero)
{
    // Another program of the suite stored the number's link first, under its unique key.
    ejecutar(*db, QStringLiteral("CREATE UNIQUE INDEX UX_PRUEBA_ORIGEN ON MV_APLICACION (TCO_ORIGEN, "
                                 "IDCOMPROBANTE_ORIGEN)"));
    // This row holds the key the voucher will need for its own link: EC with 0002, 00000015 and X.
    ejecutar(*db,
             QStringLiteral("INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN) "
                            "VALUES ('VJ', '000100000001X', 'EC', '000200000015X')"));
    SalidaCaja::Comprobante c = comprobante();
    // Without a delivery run Graba writes no link row, and the unique index would never be hit.
    c.Recepcion = QStringLiteral("000100000001X");
    const auto g = SalidaCaja::Graba(c);
    // A duplicate key has its own state, with no message and no box, so the caller can tell it
    // from a refusal and ask for another number.
    EXPECT_EQ(g.estado, SalidaCaja::Grabacion::Duplicado);
    EXPECT_TRUE(g.mensaje.isEmpty());
    // None of the voucher may remain: no entry lines, no second link row and no step of the
    // counter, even though the failure comes from the link table alone.
    EXPECT_TRUE(lineas().isEmpty());
    EXPECT_EQ(aplicaciones(), 1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT X_ULTIMO_NRO AS N FROM V_TA_CPTE WHERE CODIGO = 'EC'")), 15);
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

TEST_F(SalidaCajaBase, DosPuestosALaVez)
{
    // The other workstation is started before this one stores, so both compete for the same EC
    // book on the same database.
    prueba::HijoConcurrente otro(base->cadena(), {QStringLiteral("salida"), QStringLiteral("EC")},
                                 QStringLiteral("kd_hijo_caja"));
    const auto g = SalidaCaja::Graba(comprobante());
    ASSERT_EQ(g.estado, SalidaCaja::Grabacion::Grabado) << g.mensaje.toStdString();
    // Waits for the other to finish before reading the table; otherwise its two lines might not be
    // there yet.
    const QStringList dicho = otro.terminar();
    EXPECT_TRUE(dicho.contains(QStringLiteral("salida 1"))) << dicho.join(u'|').toStdString();
    const auto l = lineas();
    ASSERT_EQ(l.size(), 4);
    // Which of the two gets 15 is not fixed, so the values are gathered in sets. Four lines must
    // come down to two numbers and two entry numbers, one of each per voucher.
    QSet<QString> numeros, asientos;
    for (const auto &f : l) {
        numeros << f[QStringLiteral("NUMERO")].textoNoNulo();
        asientos << f[QStringLiteral("ASIENTO")].textoNoNulo();
    }
    EXPECT_EQ(numeros, (QSet<QString>{QStringLiteral("00000015"), QStringLiteral("00000016")}));
    EXPECT_EQ(asientos.size(), 2);
    // Two vouchers from 15 onwards leave the counter at 17; a lower value would mean that one step
    // was lost.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT X_ULTIMO_NRO AS N FROM V_TA_CPTE WHERE CODIGO = 'EC'")), 17);
}

} // namespace
