// The customer defaults of the sales header, the sale-condition rules and due date, the user's
// rights on the list and the condition, and the description labels of the coded header fields, on
// the engine of this run.
#include "sales/encabezado/condiciones_cliente.h"

#include "db/modglobal_sesion.h"
#include "sales/arranque/carga_ventas.h"
#include "sales/arranque/documento_blanco.h"
#include "sales/comun/frmmvvadoza_estado.h"
#include "startup/carga_configuracion.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QHash>

namespace {

using namespace Ventas;

// The database holds the lookup rows, ajustes stands for the configuration and the globals give
// the user and unit. A test changes one of these and calls the function again, so most
// expectations depend on the rows inserted in SetUp.
class CondicionesCliente : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        ModGlobal::gUsuarioLogeado = QStringLiteral("ANA");
        ModGlobal::gUnidadNegocio = QStringLiteral("   1");
        // Destination and own unit start out equal, which keeps the price list of transfers out of
        // the way until a test changes the destination.
        gUnegocioDestino = QStringLiteral("   1");
        f.CmbTC = {ItemTC(QStringLiteral("Factura"), QStringLiteral("FC")),
                   ItemTC(QStringLiteral("Nota de Pedido"), QStringLiteral("NP")),
                   ItemTC(QStringLiteral("Ticket Factura"), QStringLiteral("TKFC")),
                   ItemTC(QStringLiteral("Presupuesto"), QStringLiteral("PR"))};
        f.SeleccionaTC(0);
        // C1 has no row in MA_CUENTASADIC yet; the tests about agreed conditions insert one.
        campo("CUENTA") = QStringLiteral("C1");
        // ajustes is read at the time of the call, so a test can change a setting after SetUp. A
        // missing key gives one blank and not an empty text, and OtrosDatos is expected to pass
        // that blank on.
        e.cfg = [this](const QString &k) { return ajustes.value(k, QStringLiteral(" ")); };
        // The gaps in these rows are deliberate cases: salesperson 3 and type NP have no
        // warehouse, and NULO has Null rights. Condition 8 has a day range but no row among the
        // conditions. The ranges of condition 9 go in as 31 and then 15, so the right one cannot
        // be found by relying on the order of insertion.
        for (const char *sql : {
                 "INSERT INTO V_TA_VENDEDORES (idvendedor, NOMBRE, IdDeposito) VALUES ('   2', "
                 "'DISTRIBUIDORA DEL SUR', '   2')",
                 "INSERT INTO V_TA_VENDEDORES (idvendedor, NOMBRE) VALUES ('   3', 'sin deposito')",
                 "INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, IDDEPOSITO, ModificaListaPrecios, "
                 "CondicionVenta) "
                 "VALUES ('ANA', 'VADOZA', '   4', 1, 0)",
                 "INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA) VALUES ('NULO', 'VADOZA')",
                 "INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, CondicionVenta) VALUES ('SI', 'VADOZA', 1)",
                 "INSERT INTO V_TA_CPTE (CODIGO, DESCRIPCION, IdDeposito) VALUES ('FC', 'Factura', '   5')",
                 "INSERT INTO V_TA_CPTE (CODIGO, DESCRIPCION) VALUES ('NP', 'Nota de pedido')",
                 "INSERT INTO V_TA_Cpra_Vta (IDCOND_CPRA_VTA, DESCRIPCION, CantidadDias) VALUES ('   0', "
                 "'CONTADO', 0)",
                 "INSERT INTO V_TA_Cpra_Vta (IDCOND_CPRA_VTA, DESCRIPCION, CantidadDias) VALUES ('  30', "
                 "'30 DIAS', 30)",
                 "INSERT INTO V_TA_Cpra_Vta (IDCOND_CPRA_VTA, DESCRIPCION, CantidadDias) VALUES ('  60', "
                 "'60 DIAS', 60)",
                 "INSERT INTO V_TA_Cpra_Vta (IDCOND_CPRA_VTA, DESCRIPCION, CantidadDias) VALUES ('  15', "
                 "'QUINCENA', 15)",
                 "INSERT INTO V_TA_Cpra_Vta (IDCOND_CPRA_VTA, DESCRIPCION, CantidadDias) VALUES ('   9', "
                 "'POR DIA DEL MES', 999)",
                 "INSERT INTO V_TA_CPRA_VTADIAS (idcond_cpra_vta, Hasta, Vence) VALUES ('   9', 31, 7)",
                 "INSERT INTO V_TA_CPRA_VTADIAS (idcond_cpra_vta, Hasta, Vence) VALUES ('   9', 15, 10)",
                 "INSERT INTO V_TA_CPRA_VTADIAS (idcond_cpra_vta, Hasta, Vence) VALUES ('   8', 31, 31)",
             })
            ejecutar(*db, QString::fromUtf8(sql));
    }
    void TearDown() override
    {
        ModGlobal::gUsuarioLogeado.clear();
        ModGlobal::gUnidadNegocio.clear();
        gUnegocioDestino.clear();
        ConEsquema::TearDown();
    }
    // Hands back a reference to the field's text, so the same helper serves to type a value and to
    // read the result.
    QString &campo(const char *dataField)
    {
        const int i = f.IndiceCampo(QLatin1String(dataField));
        EXPECT_GE(i, 0) << dataField;
        return f.txtfields[std::size_t(i)].Text;
    }
    // Selects by code and not by position, so the tests do not depend on the order of the combo. A
    // code that is not in it leaves the selection as it was.
    void tipo(const char *codigo)
    {
        for (int i = 0; i < f.CmbTC.size(); ++i)
            if (CodigoDeItem(f.CmbTC[i]) == QLatin1String(codigo))
                f.SeleccionaTC(i);
    }

    EstadoVentas f;
    VariablesDocumento v;
    LadoCondiciones lado;
    EntornoCondiciones e;
    QHash<QString, QString> ajustes;
};

// The order under test is the salesperson's warehouse, the one already typed, the user's, the
// document type's, the DEPOSITODEFAULT setting and finally the unit's. The salesperson's is the
// one that overrides a typed value.
TEST_F(CondicionesCliente, PrecedenciaDelDeposito)
{
    // A null defecto or unidad means that the source is absent. Where two sources compete the
    // earlier one wins: type FC gives 5 although the setting says 6, and the setting gives 6
    // although the unit says 7. A typed "   9" that is kept is not rewritten, so it holds on to
    // its blanks.
    const struct {
        const char *caso, *vendedor, *tecleado, *usuario, *tipo, *defecto, *unidad, *esperado;
    } casos[] = {
        {"el vendedor impone el suyo", "2", "   9", "ANA", "FC", nullptr, nullptr, "2"},
        {"vendedor sin deposito deja el tecleado", "   3", "   9", "ANA", "FC", nullptr, nullptr, "   9"},
        {"deposito del usuario", "", "", "ANA", "FC", nullptr, nullptr, "4"},
        {"deposito del tipo", "", "", "NADIE", "FC", "  6 ", nullptr, "5"},
        {"DEPOSITODEFAULT recortado", "", "", "NADIE", "NP", "  6 ", "  7", "6"},
        {"deposito de la unidad", "", "", "NADIE", "NP", nullptr, "  7 ", "7"},
        {"ninguno", "", "", "NADIE", "NP", nullptr, nullptr, ""},
    };
    // Every source is trimmed before it goes into the field.
    for (const auto &c : casos) {
        // NADIE has no row in TA_USUARIOS, which lets the search go on to the document type.
        ModGlobal::gUsuarioLogeado = QLatin1String(c.usuario);
        tipo(c.tipo);
        ajustes.clear();
        if (c.defecto)
            ajustes.insert(QStringLiteral("DEPOSITODEFAULT"), QLatin1String(c.defecto));
        // Dropped before each case so that the unit of an earlier one does not linger. An empty
        // callback has to be accepted and counts as no warehouse.
        e.ObtieneDepositosUsuario = nullptr;
        if (c.unidad)
            e.ObtieneDepositosUsuario = [u = QString::fromLatin1(c.unidad)] { return u; };
        campo("IdVendedor") = QLatin1String(c.vendedor);
        campo("IDDEPOSITO") = QLatin1String(c.tecleado);
        CargarDeposito(f, lado, e);
        EXPECT_EQ(campo("IDDEPOSITO"), QLatin1String(c.esperado)) << c.caso;
    }
}

TEST_F(CondicionesCliente, CondicionAcordadaParaElVendedor)
{
    // Each idvendedorN column is paired with the condition in IDCOND_CPRA_VTA_VDORN. Salesperson 2
    // stands in slots 3 and 5 with different conditions, 7 has a Null condition and 8 an empty
    // one.
    ejecutar(
        *db,
        QStringLiteral(
            "INSERT INTO MA_CUENTASADIC (CODIGO, idvendedor1, IDCOND_CPRA_VTA_VDOR1, idvendedor2, "
            "IDCOND_CPRA_VTA_VDOR2, idvendedor3, IDCOND_CPRA_VTA_VDOR3, idvendedor5, IDCOND_CPRA_VTA_VDOR5) "
            "VALUES ('C1', '   7', NULL, '   8', '', '   2', '  30', '   2', '  60')"));
    // The first slot naming the salesperson decides, so 2 gets '  30' and not '  60'. "2 " must
    // match the stored '   2'. When there is no match, or the matching condition is Null or empty,
    // the typed '  15' stays.
    const struct {
        const char *caso, *vendedor, *esperada;
    } casos[] = {
        {"slots 3 y 5: gana el 3", "   2", "  30"}, {"vendedor en minusculas recortado", "2 ", "  30"},
        {"condicion Null", "   7", "  15"},         {"condicion vacia", "   8", "  15"},
        {"en ningun slot", "   3", "  15"},         {"sin vendedor", "", "  15"},
    };
    for (const auto &c : casos) {
        campo("IdVendedor") = QLatin1String(c.vendedor);
        // Set again for each case, because CargarDeposito overwrites it when a condition was
        // agreed and the next case would start from '  30'.
        campo("IDCOND_CPRA_VTA") = QStringLiteral("  15");
        CargarDeposito(f, lado, e);
        EXPECT_EQ(campo("IDCOND_CPRA_VTA"), QLatin1String(c.esperada)) << c.caso;
    }
    campo("CUENTA") = QStringLiteral("OTRA");
    campo("IdVendedor") = QStringLiteral("   2");
    CargarDeposito(f, lado, e);
    EXPECT_EQ(campo("IDCOND_CPRA_VTA"), QStringLiteral("  15")) << "a customer without additional data";
}

TEST_F(CondicionesCliente, ListaDelRemitoDeTransferencia)
{
    // The 3 in sucursalcuenta is what must reach the account lookup as the branch, not the unit's
    // code 2.
    ejecutar(*db, QStringLiteral("INSERT INTO V_TA_UnidadNegocio (CODIGO, DESCRIPCION, sucursalcuenta) "
                                 "VALUES ('   2', 'Sucursal norte', 3)"));
    QStringList llamadas;
    // This is a piece of SQL and not a plain value: it goes into the SELECT below as it stands, so
    // it can be a quoted text or NULL. The callback holds it by reference, so assigning it later
    // changes the next answer.
    QString transferencia = QStringLiteral("' 8 '");
    // Stands in for the account lookup. It logs view, account and branch, opens a single row with
    // both list columns and reports the account as found.
    e.ExisteCliPro = [&](const QString &vista, const QString &cuenta, int sucursal, ADODB::Recordset &rs) {
        llamadas << QStringLiteral("%1|%2|%3").arg(vista, cuenta).arg(sucursal);
        rs.Open(QStringLiteral("SELECT %1 AS idlistarmtrf, ' 5 ' AS idLista").arg(transferencia), db->gCnn(),
                ADODB::adOpenStatic, ADODB::adLockReadOnly);
        return true;
    };
    f.mRemitoTransferencia = true;
    f.mVistaCuentas = QStringLiteral("VT_ClientesVs");
    campo("IDLISTA") = QStringLiteral("   1");

    gUnegocioDestino = QStringLiteral("   1"); // the user's own unit
    CargarDeposito(f, lado, e);
    EXPECT_EQ(campo("IDLISTA"), QStringLiteral("   1"));
    // With the destination equal to the user's unit the account is not even looked up.
    EXPECT_TRUE(llamadas.isEmpty());

    gUnegocioDestino = QStringLiteral("   2");
    CargarDeposito(f, lado, e);
    EXPECT_EQ(campo("IDLISTA"), QStringLiteral("8"));
    EXPECT_EQ(llamadas, QStringList{QStringLiteral("VT_ClientesVs|C1|3")});

    // A Null transfer list makes the account's ordinary list the fallback. The two are treated
    // differently: ' 8 ' arrived trimmed, ' 5 ' arrives with its blanks.
    transferencia = QStringLiteral("NULL");
    CargarDeposito(f, lado, e);
    EXPECT_EQ(campo("IDLISTA"), QStringLiteral(" 5 ")) << "the account's list, untrimmed";

    // A bulk pass keeps warehouse and condition but still sets the list.
    f.mValidacionFinal = true;
    // Salesperson 2 has warehouse 2 and would normally replace the typed one. That '   9' survives
    // shows that the warehouse step was skipped.
    campo("IdVendedor") = QStringLiteral("   2");
    campo("IDDEPOSITO") = QStringLiteral("   9");
    // Emptied so that the ' 5 ' checked below has to come from this call and not from the one
    // before.
    campo("IDLISTA").clear();
    CargarDeposito(f, lado, e);
    EXPECT_EQ(campo("IDDEPOSITO"), QStringLiteral("   9"));
    EXPECT_EQ(campo("IDLISTA"), QStringLiteral(" 5 "));

    f.mRemitoTransferencia = false;
    campo("IDLISTA") = QStringLiteral("   1");
    CargarDeposito(f, lado, e);
    EXPECT_EQ(campo("IDLISTA"), QStringLiteral("   1")) << "only transfer delivery notes";
}

// Price class and condition are filled from the settings when they are blank. The warehouse is
// replaced only when the account is a supplier.
TEST_F(CondicionesCliente, OtrosDatosDeLosAjustes)
{
    // Two blanks count as empty, so the field is filled and ends with the single blank of the
    // missing setting.
    campo("CLASEPR") = QStringLiteral("  ");
    campo("IDCOND_CPRA_VTA").clear();
    campo("IDDEPOSITO") = QStringLiteral("   4");
    OtrosDatos(f, lado, e);
    EXPECT_EQ(campo("CLASEPR"), QStringLiteral(" ")) << "a missing setting is one blank";
    EXPECT_EQ(campo("IDCOND_CPRA_VTA"), QStringLiteral(" "));
    EXPECT_EQ(campo("IDDEPOSITO"), QStringLiteral("   4")) << "a customer keeps its warehouse";

    ajustes.insert(QStringLiteral("ClaseDePrecioDefault"), QStringLiteral("2 "));
    // The settings are copied without trimming: "2 " is expected back with its blank. This
    // condition must not be used, since the field already holds '  60' at the second call.
    ajustes.insert(QStringLiteral("CondicionVentaDefault"), QStringLiteral("  30"));
    campo("CLASEPR").clear();
    campo("IDCOND_CPRA_VTA") = QStringLiteral("  60");
    // Turns the account into a supplier, and from here on the '   4' typed above is no longer
    // respected.
    lado.mCuentaEsProveedor = true;
    OtrosDatos(f, lado, e);
    EXPECT_EQ(campo("CLASEPR"), QStringLiteral("2 "));
    EXPECT_EQ(campo("IDCOND_CPRA_VTA"), QStringLiteral("  60"));
    EXPECT_EQ(campo("IDDEPOSITO"), QString()) << "a supplier takes the unit's warehouse, even empty";
    // The unit's warehouse is trimmed on its way into the field, unlike the settings.
    e.ObtieneDepositosUsuario = [] { return QStringLiteral(" 12 "); };
    OtrosDatos(f, lado, e);
    EXPECT_EQ(campo("IDDEPOSITO"), QStringLiteral("12"));
}

TEST_F(CondicionesCliente, DiasDeLaCondicionSegunElVendedor)
{
    // Salesperson 2 is both the main one, with 30 days, and the one in slot 3, with 60.
    // Salesperson 5 appears in slot 4 with 30 days.
    ejecutar(*db,
             QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, idvendedor, idcond_cpra_vta, idvendedor3, "
                            "IDCOND_CPRA_VTA_VDOR3, idvendedor4, IDCOND_CPRA_VTA_VDOR4) "
                            "VALUES ('C1', '   2', '  30', '   2', '  60', '   5', '  30')"));
    // The limit is the days of the condition agreed for the salesperson, and reaching it is
    // allowed: 30 against 30 passes, 60 against 30 is refused. For salesperson 2 the main entry
    // rules, otherwise the 60 of slot 3 would let the case through. With the setting off, an empty
    // field or an unlisted salesperson there is nothing to compare.
    const struct {
        const char *caso, *diasSegunCV, *vendedor, *condicion;
        bool valido;
    } casos[] = {
        {"sin DiasSegunCV", "NO", "2", "60", true}, {"vendedor vacio", "si", "", "60", true},
        {"condicion vacia", "SI", "2", " ", true},  {"el vendedor principal limita", "SI", "2", "60", false},
        {"dias iguales", "SI", "2", "30", true},    {"menos dias", "SI", "2", "15", true},
        {"slot 4", "SI", "5", "60", false},         {"la ficha no nombra al vendedor", "SI", "3", "60", true},
    };
    for (const auto &c : casos) {
        // A new one for each case, so the last dialog seen belongs to the case being checked. An
        // answer is queued just for the refusals.
        DialogosDePrueba dialogos;
        if (!c.valido)
            dialogos->responder(vbOK);
        ajustes.insert(QStringLiteral("DiasSegunCV"), QLatin1String(c.diasSegunCV));
        campo("IDVENDEDOR") = QLatin1String(c.vendedor);
        campo("IDCOND_CPRA_VTA") = QLatin1String(c.condicion);
        EXPECT_EQ(CondicionVendedorValido(f, e), c.valido) << c.caso;
        if (!c.valido) {
            EXPECT_EQ(dialogos->ultimo().texto,
                      QStringLiteral("La cantidad de dias informados en la condicion de venta, no pueden "
                                     "superar los 30 dias, segun ficha del cliente"));
            EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador"));
        }
    }
    // DiasSegunCV is still SI from the last case and salesperson 2 has a limit, so the days of the
    // condition really are looked up. For 77 the error reaches the caller; it is not turned into a
    // refusal.
    campo("IDVENDEDOR") = QStringLiteral("2");
    campo("IDCOND_CPRA_VTA") = QStringLiteral("77");
    EXPECT_THROW(CondicionVendedorValido(f, e), ErrorVB) << "a condition the table lacks has no days";
}

TEST_F(CondicionesCliente, ContadoOCuentaCorrienteEnElPuntoDeVenta)
{
    // These three are captured by reference: the test changes tpv and respuesta between calls and
    // counts in preguntas how often the menu came up.
    bool tpv = true;
    QString respuesta;
    QStringList preguntas;
    e.EsModoTrabajoTPV = [&] { return tpv; };
    e.MenuOpciones = [&](const QString &titulo, const QStringList &opciones) {
        preguntas << titulo + u'|' + opciones.join(u'|');
        return respuesta;
    };
    // Written with blanks and in lower case on purpose; it still has to be recognised as the
    // account CF further down.
    ajustes.insert(QStringLiteral("CuentaConsunmidorFinal"), QStringLiteral(" cf "));
    tipo("TKFC");
    campo("IDCOND_CPRA_VTA") = QStringLiteral("   0");

    // Choosing the current account looks for the condition with the fewest days above zero. Of 0,
    // 30, 60, 15 and 999 that is 15, so the cash condition '   0' the field held is replaced.
    respuesta = OpcionCuentaCorriente;
    ConfirmaCondicionVenta(f, v, e);
    ASSERT_EQ(preguntas.size(), 1);
    EXPECT_EQ(preguntas[0],
              QStringLiteral("CONDICION DE VENTA|C O N T A D O |C U E N T A   C O R R I E N T E |Cancelar"));
    EXPECT_EQ(campo("IDCOND_CPRA_VTA"), QStringLiteral("  15")) << "the fewest positive days";
    EXPECT_FALSE(v.mVentaContado);

    // Cancelling must leave the condition and the flag alone. The field is set to '  60' first, so
    // a second replacement by '  15' would be noticed.
    respuesta = QStringLiteral("Cancelar");
    campo("IDCOND_CPRA_VTA") = QStringLiteral("  60");
    ConfirmaCondicionVenta(f, v, e);
    EXPECT_EQ(campo("IDCOND_CPRA_VTA"), QStringLiteral("  60"));
    EXPECT_FALSE(v.mVentaContado);

    // The menu offers this option in capitals, so the answer is compared without regard to case.
    // Paying cash sets the flag and does not touch the condition.
    respuesta = QStringLiteral("c o n t a d o ");
    ConfirmaCondicionVenta(f, v, e);
    EXPECT_TRUE(v.mVentaContado);
    EXPECT_EQ(campo("IDCOND_CPRA_VTA"), QStringLiteral("  60"));
    EXPECT_EQ(preguntas.size(), 3);

    // Never asked: an order note, the final consumer, an empty account, outside a point of sale.
    respuesta = OpcionCuentaCorriente;
    // The type changes first, then the account, then the point-of-sale mode. Before the last call
    // the account goes back to C1, so that tpv is the reason for not asking.
    tipo("NP");
    ConfirmaCondicionVenta(f, v, e);
    tipo("FC");
    campo("CUENTA") = QStringLiteral("CF");
    ConfirmaCondicionVenta(f, v, e);
    campo("CUENTA").clear();
    ConfirmaCondicionVenta(f, v, e);
    campo("CUENTA") = QStringLiteral("C1");
    tpv = false;
    ConfirmaCondicionVenta(f, v, e);
    EXPECT_EQ(preguntas.size(), 3);
    // Still true from the cash answer: a call that does not ask leaves the earlier decision in
    // place.
    EXPECT_TRUE(v.mVentaContado);
}

TEST_F(CondicionesCliente, Vencimiento)
{
    // With ordinary days they are simply added: 31 January plus 30 gives 2 March 2025, a Sunday,
    // which is not moved. With 999 the day of the month picks the range and the due day falls in
    // the next month. For condition 9, day 3 is within 15 and gives the 10th, while day 20 is
    // within 31 and gives the 7th, moved to Monday the 8th when it is a Sunday. Without ranges the
    // document's date comes back, and a text that is no date is returned as it was typed.
    const struct {
        const char *fecha;
        std::int16_t dias;
        const char *condicion, *esperado;
    } casos[] = {
        {"15/11/2025", 60, "", "14/01/2026"},
        {"31/01/2025", 30, "", "02/03/2025"},
        {"03/11/2025", 999, "9", "10/12/2025"},
        {"20/08/2025", 999, "   9", "08/09/2025"}, // 7 September is a Sunday
        {"16/12/2024", 999, "9", "07/1/2025"},     // the month without its leading zero
        {"10/03/2025", 999, "8", "30/4/2025"},     // day 31 in a 30-day month: its last day
        {"10/03/2025", 999, "30", "10/03/2025"},   // a condition without ranges
        {"no es fecha", 60, "", "no es fecha"},
        {"no es fecha", 999, "9", "no es fecha"},
    };
    for (const auto &c : casos) {
        campo("Fecha") = QLatin1String(c.fecha);
        EXPECT_EQ(ObtieneVencimiento(f, c.dias, QLatin1String(c.condicion)), QLatin1String(c.esperado))
            << c.fecha << ' ' << c.dias;
    }
}

TEST_F(CondicionesCliente, DerechosSobreListaYCondicion)
{
    // A user without a row gets the same as one with Null rights: no list changes, but condition
    // changes allowed. The two defaults are opposite, so the functions cannot share one. O'BRIEN
    // checks that an apostrophe in the name ends in that same result.
    const struct {
        const char *usuario;
        bool lista, condicion;
    } casos[] = {
        {"ANA", true, false}, {"NULO", false, true}, // Null list right locks, Null condition right does not
        {"SI", false, true},  {"NADIE", false, true}, {"O'BRIEN", false, true},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(UsuarioModificaListaPrecios(QLatin1String(c.usuario)), c.lista) << c.usuario;
        EXPECT_EQ(UsuarioModificaCondicionVenta(QLatin1String(c.usuario)), c.condicion) << c.usuario;
    }
    // The header and detail switch applies them.
    EntradaDetalle entrada;
    entrada.fntc = QStringLiteral("FC");
    // The rights are taken from two users to get both refusals at once: NULO may not change the
    // list and ANA may not change the condition.
    entrada.mModificaListaPrecios = UsuarioModificaListaPrecios(QStringLiteral("NULO"));
    entrada.modificaCondicionVenta = UsuarioModificaCondicionVenta(QStringLiteral("ANA"));
    DetalleOn(f, entrada, false);
    EXPECT_FALSE(f.txtfields[std::size_t(f.IndiceCampo(QStringLiteral("IDLISTA")))].Enabled);
    EXPECT_FALSE(f.txtfields[std::size_t(f.IndiceCampo(QStringLiteral("IDCOND_CPRA_VTA")))].Enabled);
    // mModificaListaPrecios is still false here, so it is the return to suppliers that opens the
    // list field. The condition opens because of NULO's right.
    entrada.mDevolucionProveedores = true;
    entrada.modificaCondicionVenta = UsuarioModificaCondicionVenta(QStringLiteral("NULO"));
    DetalleOn(f, entrada, false);
    EXPECT_TRUE(f.txtfields[std::size_t(f.IndiceCampo(QStringLiteral("IDLISTA")))].Enabled);
    EXPECT_TRUE(f.txtfields[std::size_t(f.IndiceCampo(QStringLiteral("IDCOND_CPRA_VTA")))].Enabled);
}

// A failed query is not the same as an unknown user: there the right is granted, here the answer
// must be false.
TEST_F(CondicionesCliente, DerechoDeCondicionSinTablaBloquea)
{
    ejecutar(*db, QStringLiteral("DROP TABLE TA_USUARIOS"));
    DialogosDePrueba dialogos;
    // The failure raises a dialog, so its answer has to be waiting before the call.
    dialogos->responder(vbAbort);
    EXPECT_FALSE(UsuarioModificaCondicionVenta(QStringLiteral("ANA")));
}

// Adds the tables behind the labels and starts from an empty header, so that a test sees the
// lookups of the fields it fills and no others.
class RelacionCodigos : public CondicionesCliente {
protected:
    void SetUp() override
    {
        CondicionesCliente::SetUp();
        for (const char *sql : {
                 "INSERT INTO TA_ESTADOS (CODIGO, DESCRIPCION) VALUES ('   5', 'CORDOBA')",
                 "INSERT INTO V_MA_PRECIOSCAB (IDLISTA, TIPOLISTA, NOMBRE) VALUES ('   7', 'C', 'COMPRAS')",
                 "INSERT INTO V_TA_MotivoVta (IdMotivoVta, DESCRIPCION) VALUES ('   1', 'VENTA')",
                 "INSERT INTO V_TA_MotivoCpra (IdMotivoCpra, DESCRIPCION) VALUES ('   4', 'COMPRA')",
             })
            ejecutar(*db, QString::fromUtf8(sql));
        // Must come after the base SetUp, which types the account C1.
        for (CampoEncabezado &c : f.txtfields)
            c.Text.clear();
    }
    QString etiqueta(int i) const { return f.LblDesc[std::size_t(i)]; }
    // A marker that no date could equal, so a test can tell an untouched due date from one that
    // was written.
    QString vence = QStringLiteral("sin tocar");
};

TEST_F(RelacionCodigos, DescripcionesEnMayusculaInicial)
{
    campo("IdVendedor") = QStringLiteral("   2");
    // Typed without padding, and still found as the stored '   5'.
    campo("IDPROVINCIA") = QStringLiteral("5");
    campo("IDCOND_CPRA_VTA") = QStringLiteral("  30");
    // False means that every filled code was found. Descriptions are stored in capitals and shown
    // with initial capitals, as in '30 DIAS' to "30 Dias", and an empty field gets three dots
    // instead of a lookup.
    EXPECT_FALSE(VerRelacion(f, lado, vence));
    EXPECT_FALSE(f.mHayError);
    EXPECT_EQ(etiqueta(LblDescIdVendedor), QStringLiteral("Distribuidora Del Sur"));
    EXPECT_EQ(etiqueta(LblDescIdProvincia), QStringLiteral("Cordoba"));
    EXPECT_EQ(etiqueta(LblDescIdCondCpraVta), QStringLiteral("30 Dias"));
    EXPECT_EQ(etiqueta(LblDescCondicionIva), QStringLiteral("...")) << "an empty field";
    EXPECT_EQ(vence, QStringLiteral("sin tocar")) << "not a quote";
}

TEST_F(RelacionCodigos, CodigosInexistentesEnOrdenDeEtiquetas)
{
    // The salesperson is typed first but the province is reported first: the order comes from the
    // labels, not from the test.
    campo("IdVendedor") = QStringLiteral("  99");
    campo("IDPROVINCIA") = QStringLiteral("X'1");
    DialogosDePrueba dialogos;
    // Two answers, because the pass does not stop at the first unknown code; each one raises its
    // own dialog.
    dialogos->responder(vbOK);
    dialogos->responder(vbOK);
    EXPECT_TRUE(VerRelacion(f, lado, vence));
    EXPECT_TRUE(f.mHayError);
    ASSERT_EQ(dialogos->vistos().size(), 2);
    EXPECT_EQ(dialogos->vistos()[0].texto, QStringLiteral("Codigo Inexistente, Tabla TA_ESTADOS"));
    EXPECT_EQ(dialogos->vistos()[0].titulo, QStringLiteral("Aviso al operador..."));
    EXPECT_EQ(dialogos->vistos()[1].texto, QStringLiteral("Codigo Inexistente, Tabla V_TA_VENDEDORES"));
    // The label of an unknown code is left blank, which sets it apart from the dots of an empty
    // field.
    EXPECT_EQ(etiqueta(LblDescIdVendedor), QString());
}

TEST_F(RelacionCodigos, ListasYMotivosSegunElLado)
{
    // List 7 is stored with type C, and reason 4 exists among the purchase reasons only. Both
    // therefore fail while lado has its initial values and are found once it is switched to
    // suppliers.
    campo("IDLISTA") = QStringLiteral("7");
    campo("IdMotivoVta") = QStringLiteral("4");
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        dialogos->responder(vbOK);
        VerRelacion(f, lado, vence);
        ASSERT_EQ(dialogos->vistos().size(), 2);
        EXPECT_EQ(dialogos->vistos()[0].texto, QStringLiteral("Codigo Inexistente, Tabla V_MA_PRECIOSCAB"));
        EXPECT_EQ(dialogos->vistos()[1].texto, QStringLiteral("Codigo Inexistente, Tabla V_TA_MotivoVta"));
    }
    // Cleared after the failing call, so the check below speaks for the second call alone.
    f.mHayError = false;
    lado.mTipoLista = QStringLiteral("C");
    lado.mModoProveedores = true;
    EXPECT_FALSE(VerRelacion(f, lado, vence));
    EXPECT_FALSE(f.mHayError);
    EXPECT_EQ(etiqueta(LblDescIdLista), QStringLiteral("Compras"));
    EXPECT_EQ(etiqueta(LblDescIdMotivoVta), QStringLiteral("Compra"));
    // The opposite case: 1 is a sales reason, so with mModoProveedores set it has to be missing
    // from the purchase table.
    campo("IdMotivoVta") = QStringLiteral("1");
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    VerRelacion(f, lado, vence);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Codigo Inexistente, Tabla V_TA_MotivoCpra"));
}

TEST_F(RelacionCodigos, VigenciaDelPresupuesto)
{
    tipo("PR");
    // For a quote the due date is its date plus mVigenciaPresupuestos days: 20 December plus 10 is
    // the 30th, and plus 15 passes into 4 January 2026. An empty or unreadable date must leave
    // vence as it was.
    const struct {
        const char *fecha;
        int dias;
        const char *esperado;
    } casos[] = {
        {"20/12/2025", 10, "30/12/2025"},
        {"20/12/2025", 15, "04/01/2026"}, // the load's 15 for an empty setting
        {"no es fecha", 10, "sin tocar"},
        {"", 10, "sin tocar"},
    };
    for (const auto &c : casos) {
        // Marked again for each case; otherwise the rows without a valid date would still hold the
        // date computed for the row before.
        vence = QStringLiteral("sin tocar");
        f.mVigenciaPresupuestos = c.dias;
        campo("Fecha") = QLatin1String(c.fecha);
        VerRelacion(f, lado, vence);
        EXPECT_EQ(vence, QLatin1String(c.esperado)) << c.fecha;
    }
}

} // namespace
