// The reception's customer rule on both engines: the account found (by code, optional code or
// branch), closed and blocked accounts refused, the header filled from the customer's data, the
// classification colour, the emptied account and the customer's alerts.
#include "reception/recepcion_prueba.h"

#include "platform/ui/botones_vb.h"
#include "platform/valor.h"

#include <gtest/gtest.h>

namespace {

// Fixture for the customer rule: SetUp stores the lookup rows and customer C001, each test builds
// a form with nuevaRecepcion(), and validar() types into a box and runs its check. What the form
// did is then read from its boxes, its flags and the alertas list, which collects the account
// codes handed to the alert hook.
class CuentaRecepcion : public prueba::ConRecepcion {
protected:
    void SetUp() override
    {
        // The base class goes first because the settings and inserts below run on the db it
        // provides.
        ConRecepcion::SetUp();
        ajuste("CONDIVA", "1");
        // The short codes are stored right-aligned in four characters, such as '   1' and '  11'.
        // cliente() writes the same padded values, so the customer's references match these rows,
        // while the tests expect most boxes to show them without blanks.
        for (const char *s : {
                 "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, LETRAS, MODIFICANUMERACION, B_SUC_DEFAULT, "
                 "B_ULTIMO_NRO, B_NRO_HASTA) VALUES ('PR', 0, 'B', 'NO', 1, 42, 99999999)",
                 "INSERT INTO TA_CONDIVA (CODIGO, DESCRIPCION) VALUES ('1', 'RESPONSABLE INSCRIPTO')",
                 "INSERT INTO V_MA_PRECIOSCAB (IDLISTA, TIPOLISTA, NOMBRE) VALUES ('   1', 'V', 'Mayorista')",
                 "INSERT INTO V_TA_Cpra_Vta (IDCOND_CPRA_VTA, DESCRIPCION, HabilitadoPara) VALUES ('  11', "
                 "'Contado', 'V')",
                 "INSERT INTO V_TA_motivoVta (IDMOTIVOVTA, DESCRIPCION) VALUES ('   4', 'Mostrador')",
                 "INSERT INTO V_TA_VENDEDORES (IdVendedor, NOMBRE) VALUES ('   7', 'Ana Lopez')",
             })
            ejecutar(*db, QString::fromUtf8(s));
        cliente("C001", "OPC1");
        // The hook is set on Recepcion itself, not on one form, and captures this fixture. It
        // therefore has to be removed again in TearDown.
        Recepcion::fijarAlertasCliente([this](const QString &cuenta) { alertas << cuenta; });
    }
    void TearDown() override
    {
        // An empty function drops the hook that points at this fixture. Left in place, a customer
        // accepted in a later test would append to a list that no longer exists.
        Recepcion::fijarAlertasCliente({});
        ConRecepcion::TearDown();
    }
    // A customer with its additional data; the flags are texts (null when none).
    void cliente(const char *codigo, const char *opcional, const char *bloqueo = nullptr, int baja = 0,
                 const Valor &clase = Valor::Null(), const Valor &exentoArticulos = Valor(1),
                 const char *clasificacion = nullptr)
    {
        // A null pointer becomes a database null, but "" stays an empty text. The blocking cases
        // depend on the difference: C007 stores an empty flag, C001 stores none.
        const auto texto = [](const char *t) { return t ? Valor(QString::fromUtf8(t)) : Valor::Null(); };
        db->gCnn().Execute(QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CodigoOpcional, "
                                          "TipoVista) VALUES (?, 'Taller Norte', ?, 'CL')"),
                           {texto(codigo), texto(opcional)});
        // The values bind in column order: code, class, article exemption, block, closed flag,
        // classification. The exemption for services is fixed at 0 and the one for the rest at
        // null, so a test can tell the article box from its two neighbours.
        db->gCnn().Execute(
            QStringLiteral(
                "INSERT INTO MA_CUENTASADIC (CODIGO, Calle, Numero, Localidad, CPostal, Provincia, Telefono, "
                "Iva, IdLista, IDCOND_CPRA_VTA, Clase, IdMotivoVta, CONTACTO, idvendedor, Descuento, "
                "ExentoIvaServicios, ExentoIvaArticulos, ExentoIvaOtros, BLOQUEO, Dada_De_Baja, "
                "Clasificacion) VALUES (?, 'San Martín', '120', 'Rosario', '2000', '  21', '4411', '1', "
                "'   1', '  11', ?, '   4', 'Juan Perez', '   7', 12.5, 0, ?, NULL, ?, ?, ?)"),
            {texto(codigo), clase, exentoArticulos, texto(bloqueo), Valor(baja), texto(clasificacion)});
    }
    // Loads and then initialises a new form, so that a test or a loop case starts with no boxes,
    // tab or flags left from an earlier one.
    std::unique_ptr<Recepcion::EstadoRecepcion> nuevaRecepcion()
    {
        auto f = formulario();
        f->Form_Load();
        f->Inicializa();
        return f;
    }
    // Validates the box with the text; the refusal expected (empty: none) answered.
    void validar(Recepcion::EstadoRecepcion &f, const char *campo, const QString &texto,
                 const QString &refusal = {})
    {
        f.Texto(QString::fromLatin1(campo)) = texto;
        DialogosDePrueba dialogos;
        // The answer is queued before the check runs, since the message appears inside
        // CampoValida. An accepted text queues none.
        if (!refusal.isEmpty())
            dialogos->responder(vbOK);
        f.CampoValida(f.Campo(QString::fromLatin1(campo)));
        // mError must agree with the expected outcome both ways: set on a refusal, clear on an
        // acceptance.
        EXPECT_EQ(f.mError, !refusal.isEmpty());
        if (!refusal.isEmpty()) {
            // Guards ultimo() against an empty list. A failed ASSERT leaves this helper only; the
            // calling test goes on.
            ASSERT_FALSE(dialogos->vistos().empty());
            EXPECT_EQ(dialogos->ultimo().texto, refusal);
        }
    }
    QStringList alertas;
};

TEST_F(CuentaRecepcion, ElClienteLlenaElEncabezado)
{
    // C001 has a null class, so the box takes this default. Its leading blank is kept, which is
    // why CLASEPR is expected as " 3" and not "3".
    ajuste("CLASEDEPRECIODEFAULT", " 3");
    // The customer's rows hold no plate. The one expected in MATRICULA comes from this earlier REC
    // voucher of the same account.
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, FECHA, "
                                 "Matricula) VALUES ('REC', '000100000001B', 0, 'C001', '2026-03-01', "
                                 "'AB 123')"));
    auto f = nuevaRecepcion();
    validar(*f, "CUENTA", QStringLiteral("C001"));
    // DOMICILIO joins street and number with a blank after each, giving "San Martín 120 " with its
    // trailing blank. The padded codes arrive trimmed, for example '  21' as "21".
    const std::pair<const char *, const char *> esperados[] = {
        {"CUENTA", "C001"},        {"NOMBRE", "Taller Norte"}, {"DOMICILIO", "San Martín 120 "},
        {"LOCALIDAD", "Rosario"},  {"CODIGOPOSTAL", "2000"},   {"IDPROVINCIA", "21"},
        {"TELEFONO", "4411"},      {"CONDICIONIVA", "1"},      {"IdLista", "1"},
        {"IDCOND_CPRA_VTA", "11"}, {"CLASEPR", " 3"},          {"IDMOTIVOVTA", "4"},
        {"IdVendedor", "7"},       {"MATRICULA", "AB 123"},
    };
    for (const auto &[caja, texto] : esperados)
        EXPECT_EQ(f->Texto(QString::fromLatin1(caja)), QString::fromUtf8(texto)) << caja;
    EXPECT_EQ(f->lblContacto, QStringLiteral("Contacto: Juan Perez"));
    EXPECT_DOUBLE_EQ(f->mPorcDescuento1, 12.5);
    // The article exemption is stored as 1 and ticks its box; the 0 for services and the null for
    // the others both leave theirs unticked.
    EXPECT_TRUE(f->ChkInsumosExentos);
    EXPECT_FALSE(f->ChkServiciosExentos);
    EXPECT_FALSE(f->ChkOtrosExentos);
    // An accepted account also moves the form on from the header: tab 1 is shown and reception
    // entry is on.
    EXPECT_EQ(f->Tab, 1);
    EXPECT_TRUE(f->EnRecepcion());
    EXPECT_EQ(alertas, QStringList{QStringLiteral("C001")});
}

TEST_F(CuentaRecepcion, LoQueElOperadorYaTieneSeQueda)
{
    // C002 differs from C001 where the second half of the test looks: no optional code, class 2
    // and a null article exemption.
    cliente("C002", nullptr, nullptr, 0, Valor(2), Valor::Null());
    auto f = nuevaRecepcion();
    // This state must be set before the account is validated: a plate already typed, a stored
    // reception with discount 4, and tab 1 hidden so that the form has to stay on tab 0.
    f->Texto(QStringLiteral("MATRICULA")) = QStringLiteral("XYZ 999");
    f->mModificacion = true;
    f->mPorcDescuento1 = 4;
    f->SSTab1.Tabs[1].Visible = false;
    f->Tab = 0;
    // Typed by its optional code: the account box gets the main code.
    validar(*f, "CUENTA", QStringLiteral("opc1"));
    // The stored optional code is OPC1 and the typed text opc1, so the match ignores case.
    EXPECT_EQ(f->Texto(QStringLiteral("CUENTA")), QStringLiteral("C001"));
    EXPECT_EQ(f->Texto(QStringLiteral("MATRICULA")), QStringLiteral("XYZ 999"));
    EXPECT_DOUBLE_EQ(f->mPorcDescuento1, 4) << "a stored reception being changed keeps its discount";
    EXPECT_EQ(f->Tab, 0);
    // Checked before the next customer is validated, because the list grows with each accepted
    // account.
    EXPECT_EQ(alertas, QStringList{QStringLiteral("C001")}) << "the alerts of the main code";
    // A class of its own; null exemptions leave the boxes unticked.
    validar(*f, "CUENTA", QStringLiteral("C002"));
    EXPECT_EQ(f->Texto(QStringLiteral("CLASEPR")), QStringLiteral("2"));
    EXPECT_FALSE(f->ChkInsumosExentos);
    // Without the class setting the box holds what a missing setting reads: one blank.
    validar(*f, "CUENTA", QStringLiteral("C001"));
    EXPECT_EQ(f->Texto(QStringLiteral("CLASEPR")), QStringLiteral(" "));
}

// Both boxes are filled from cuenta and sucursal; campo names the one whose check runs.
struct CasoCuenta {
    const char *campo, *cuenta, *sucursal;
    const char *refusal; // empty: accepted
};

TEST_F(CuentaRecepcion, CuentasRechazadas)
{
    // One account per flag value. "S" and "1" block, while "N", "FALSO" and an empty text do not.
    // C005 is unblocked but closed, which has a message of its own.
    cliente("C003", nullptr, "S");
    cliente("C004", nullptr, "N");
    cliente("C005", nullptr, nullptr, 1);
    cliente("C006", nullptr, "FALSO");
    cliente("C007", nullptr, "");
    cliente("C008", nullptr, "1");
    // Customers whose kind was stored in another case or with blanks, and a supplier's account.
    cliente("C011", nullptr);
    cliente("C012", nullptr);
    cliente("P001", nullptr);
    ejecutar(*db, QStringLiteral("UPDATE MA_CUENTAS SET TipoVista = 'cl' WHERE CODIGO = 'C011'"));
    ejecutar(*db, QStringLiteral("UPDATE MA_CUENTAS SET TipoVista = ' CL ' WHERE CODIGO = 'C012'"));
    ejecutar(*db, QStringLiteral("UPDATE MA_CUENTAS SET TipoVista = 'PR' WHERE CODIGO = 'P001'"));
    ejecutar(*db,
             QStringLiteral("INSERT INTO MA_CUENTASSUC (CODIGO, SUCURSAL, RAZON_SOCIAL, LOCALIDAD) VALUES "
                            "('C001', 2, 'Taller Norte Sur', 'Funes')"));
    // Blocked, closed, unknown and non-customer accounts have different messages. An unknown
    // branch gives the same text as an unknown account, and an empty branch box is accepted even
    // beside the unknown C999. Texts with quotes or a semicolon are looked up as plain codes and
    // not found.
    const CasoCuenta casos[] = {
        {"CUENTA", "C011", "", ""},
        {"CUENTA", "C012", "", ""},
        {"CUENTA", "P001", "", "La Cuenta informada no está informada en el rango de Clientes"},
        {"CUENTA", "C999", "", "La Cuenta Informada no Existe!!!"},
        {"CUENTA", "C001' OR '1'='1", "", "La Cuenta Informada no Existe!!!"},
        {"CUENTA", "C001;DELETE FROM MA_CUENTAS", "", "La Cuenta Informada no Existe!!!"},
        {"CUENTA", "C003", "", "La cuenta C003 se encuentra BLOQUEADA."},
        {"CUENTA", "C008", "", "La cuenta C008 se encuentra BLOQUEADA."},
        {"CUENTA", "C004", "", ""},
        {"CUENTA", "C006", "", ""},
        {"CUENTA", "C007", "", ""},
        {"CUENTA", "C005", "", "La Cuenta informada fue dada de baja"},
        {"SucursalCuenta", "C001", "3", "La Cuenta Informada no Existe!!!"},
        {"SucursalCuenta", "C001", "2", ""},
        {"SucursalCuenta", "C999", "", ""},
    };
    for (const CasoCuenta &c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.cuenta + "/" + c.sucursal);
        auto f = nuevaRecepcion();
        // The branch check also needs the account, so both boxes are filled before validar()
        // writes the checked one again with the same text.
        f->Texto(QStringLiteral("CUENTA")) = QString::fromUtf8(c.cuenta);
        f->Texto(QStringLiteral("SucursalCuenta")) = QString::fromUtf8(c.sucursal);
        const QString texto = QString::fromUtf8(QByteArray(c.campo) == "CUENTA" ? c.cuenta : c.sucursal);
        validar(*f, c.campo, texto, QString::fromUtf8(c.refusal));
        if (*c.refusal) {
            EXPECT_FALSE(f->EnRecepcion());
        }
    }
    // Ten accounts: C001 from SetUp plus the nine inserted in this test. The case whose text
    // contains a DELETE has removed none of them.
    EXPECT_EQ(filas(QStringLiteral("SELECT CODIGO FROM MA_CUENTAS")).size(), 10);
}

TEST_F(CuentaRecepcion, LaSucursalTomaSusDatosYLosDeLaCuenta)
{
    ejecutar(*db,
             QStringLiteral("INSERT INTO MA_CUENTASSUC (CODIGO, SUCURSAL, RAZON_SOCIAL, LOCALIDAD) VALUES "
                            "('C001', 2, 'Taller Norte Sur', 'Funes')"));
    auto f = nuevaRecepcion();
    // The account is written without running its own check, so the data and the single alert below
    // come from the branch check alone.
    f->Texto(QStringLiteral("CUENTA")) = QStringLiteral("C001");
    validar(*f, "SucursalCuenta", QStringLiteral("2"));
    EXPECT_EQ(f->Texto(QStringLiteral("NOMBRE")), QStringLiteral("Taller Norte Sur"));
    EXPECT_EQ(f->Texto(QStringLiteral("LOCALIDAD")), QStringLiteral("Funes"));
    // The branch row has no address, so the account's is used, while name and town come from the
    // branch. The alert carries the account code without the branch.
    EXPECT_EQ(f->Texto(QStringLiteral("DOMICILIO")), QStringLiteral("San Martín 120 "));
    EXPECT_EQ(alertas, QStringList{QStringLiteral("C001")});
}

TEST_F(CuentaRecepcion, DuranteLaRevisionCompletaSoloSeCompruebaLaCuenta)
{
    auto f = nuevaRecepcion();
    // With this flag set the account is still looked up and accepted, but the steps after
    // acceptance are skipped: no data filled, no entry into the reception, no alert.
    f->mValidandoTodo = true;
    validar(*f, "CUENTA", QStringLiteral("C001"));
    f->mValidandoTodo = false;
    EXPECT_TRUE(f->Texto(QStringLiteral("NOMBRE")).isEmpty());
    EXPECT_FALSE(f->EnRecepcion());
    EXPECT_TRUE(alertas.isEmpty());
}

TEST_F(CuentaRecepcion, VaciarLaCuentaVaciaLosDatosDelCliente)
{
    for (const bool modificacion : {false, true}) {
        SCOPED_TRACE(modificacion);
        auto f = nuevaRecepcion();
        validar(*f, "CUENTA", QStringLiteral("C001"));
        // Set after the customer has been filled in, so that only the emptying below runs under
        // the flag.
        f->PEsModificacionCpte = modificacion;
        validar(*f, "CUENTA", QString());
        // A new voucher loses these boxes with the account; one being modified keeps them. The
        // comparison with !modificacion covers both runs.
        for (const char *caja : {"NOMBRE", "DOMICILIO", "LOCALIDAD", "CODIGOPOSTAL", "IDPROVINCIA",
                                 "TELEFONO", "CONDICIONIVA", "CLASEPR"})
            EXPECT_EQ(f->Texto(QString::fromLatin1(caja)).isEmpty(), !modificacion) << caja;
        // The price list, seller, sale condition and motive stay in both runs, as does the contact
        // label.
        for (const char *caja : {"IdLista", "IdVendedor", "IDCOND_CPRA_VTA", "IDMOTIVOVTA"})
            EXPECT_FALSE(f->Texto(QString::fromLatin1(caja)).isEmpty()) << caja;
        EXPECT_EQ(f->lblContacto, QStringLiteral("Contacto: Juan Perez"));
    }
}

struct CasoColor {
    const char *clasificacion; // of the customer; null: no additional data row
    const char *color;         // of the classification; null: no classification row
    // 64 bits wide because 0x8000000F is 2147483663, above the largest signed 32-bit value,
    // 2147483647.
    qint64 pintado;
    bool boton;
};

TEST_F(CuentaRecepcion, ElColorDeLaClasificacion)
{
    // Lower case with blanks around it still switches the painting on.
    ajuste("PintaPorClasificacion", " si ");
    // C010 gets an account row but no additional data, for the case whose classification is null.
    ejecutar(*db, QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TipoVista) VALUES ('C010', "
                                 "'Sin datos', 'CL')"));
    // "&HFF00" must read as 65280, not as the -256 of a signed 16-bit value. "&hff&" shows that
    // lower case and a closing ampersand are accepted, and 16711680 is plain decimal. A missing
    // row, an empty colour or missing additional data leave the button face colour.
    const CasoColor casos[] = {
        {"1", "&HFF00", 65280, false},    {"1", "&hff&", 255, false},  {"1", "16711680", 16711680, false},
        {"1", nullptr, 0x8000000F, true}, {"1", "", 0x8000000F, true}, {nullptr, nullptr, 0x8000000F, true},
    };
    for (const CasoColor &c : casos) {
        SCOPED_TRACE(std::string(c.clasificacion ? c.clasificacion : "-") + " " + (c.color ? c.color : "-"));
        // Each case inserts the same code again, so the row of the previous one has to go first.
        ejecutar(*db, QStringLiteral("DELETE FROM TA_CLASIFICACIONES"));
        if (c.color)
            db->gCnn().Execute(
                QStringLiteral("INSERT INTO TA_CLASIFICACIONES (CODIGO, DESCRIPCION, Color) VALUES ('   1', "
                               "'Preferencial', ?)"),
                {Valor(QString::fromLatin1(c.color))});
        // The customer holds '1' and the table '   1'; the lookup has to match them despite the
        // padding.
        db->gCnn().Execute(
            QStringLiteral("UPDATE MA_CUENTASADIC SET Clasificacion = ? WHERE CODIGO = 'C001'"),
            {c.clasificacion ? Valor(QString::fromLatin1(c.clasificacion)) : Valor::Null()});
        auto f = nuevaRecepcion();
        validar(*f, "CUENTA", c.clasificacion ? QStringLiteral("C001") : QStringLiteral("C010"));
        EXPECT_EQ(f->LblClasificacionBackColor, c.pintado);
        EXPECT_EQ(f->LblClasificacionColorBoton, c.boton);
    }
}

TEST_F(CuentaRecepcion, UnColorQueNoEsNumeroVaAlInformeDeErrores)
{
    ajuste("PintaPorClasificacion", "SI");
    // The doubled quote is SQL escaping, so the stored colour is verde' OR 1=1, which cannot be
    // converted to a number.
    ejecutar(*db,
             QStringLiteral("INSERT INTO TA_CLASIFICACIONES (CODIGO, DESCRIPCION, Color) VALUES ('   1', "
                            "'Preferencial', 'verde'' OR 1=1')"));
    ejecutar(*db, QStringLiteral("UPDATE MA_CUENTASADIC SET Clasificacion = '1' WHERE CODIGO = 'C001'"));
    auto f = nuevaRecepcion();
    f->Texto(QStringLiteral("CUENTA")) = QStringLiteral("C001");
    // validar() is not used here because it compares the whole message, and this test looks for
    // the error number, 13 (type mismatch), inside the report.
    DialogosDePrueba dialogos;
    dialogos->responder(vbAbort);
    f->CampoValida(f->Campo(QStringLiteral("CUENTA")));
    EXPECT_TRUE(f->mError);
    ASSERT_EQ(dialogos->vistos().size(), 1u);
    EXPECT_TRUE(dialogos->ultimo().texto.contains(QStringLiteral("(13)")))
        << dialogos->ultimo().texto.toStdString();
    // The conversion fails before anything is painted, so the label keeps its button face colour.
    EXPECT_EQ(f->LblClasificacionBackColor, Recepcion::EstadoRecepcion::ColorCaraDeBoton);
    EXPECT_TRUE(f->LblClasificacionColorBoton);
}

} // namespace
