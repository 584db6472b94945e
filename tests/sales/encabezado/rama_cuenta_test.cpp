// The customer account field of the sales header, the customer record into the header and the
// account helpers (order to another unit, change of customer, classification colour), on the engine
// of this run. The customers look-up is faked with records of literals; the account tables outside
// the view, the document numbers, the business units and the classifications are real rows.
#include "sales/encabezado/rama_cuenta.h"

#include "db/modglobal_sesion.h"
#include "platform/errorvb.h"
#include "platform/ui/botones_vb.h"
#include "sales/comun/frmmvvadoza_estado.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/encabezado/rama_condicion_lista.h"
#include "sales/encabezado/servicios_encabezado.h"
#include "startup/carga_configuracion.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "support/log_errores_prueba.h"

#include <gtest/gtest.h>
#include <QHash>
#include <QMap>

namespace {

using namespace Ventas;
using namespace Qt::StringLiterals;

// Expected text when what was typed resolves to no usable account. The tests compare it whole, so
// its \r separators and accents count, and a call that also raised a second dialog would fail the
// comparison.
const QString Validez = QStringLiteral(
    "Atención, para que la cuenta sea valida se debe cumplir que:\r\r* La CUENTA existe\r* La CUENTA es un "
    "CLIENTE\r* La cuenta tiene datos adicionales\r\rVerifique los datos y vuelva a intentarlo!!!");

// Stands in for the line pricing and notes each totals call as "Calcular|ClasePrecio|Lista", so
// (true, 0, "   2") becomes "1|0|   2". The list is borrowed, not owned: it must outlive this
// object, which is why the fixture takes the double out again in TearDown.
struct PreciosAnotadosDeCuenta : PreciosLineasVentas {
    QStringList *llamadas;
    explicit PreciosAnotadosDeCuenta(QStringList *l) : llamadas(l) {}
    void TotalizarDetalleArticulos(bool Calcular, int ClasePrecio, const QString &Lista) override
    {
        *llamadas << QStringLiteral("%1|%2|%3").arg(Calcular ? 1 : 0).arg(ClasePrecio).arg(Lista);
    }
};

// Each test sets the flags and tables below, then drives the branch through `salir`, which runs
// the real field validation. The fakes read the fixture's members when they are called, not when
// they are installed, so a test can change a setting, a customer or a flag between two exits.
class RamaCuentaTest : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        // The base comes first because `db`, used by the records of literals and by the inserts of
        // the tests, belongs to it.
        prueba::ConEsquema::SetUp();
        // The tests pick a document type by its position here: 0 FC, 1 TK, 2 NP, 3 FC-A. Inserting
        // an entry in the middle would silently change what they exercise.
        f.CmbTC = {ItemTC(QStringLiteral("Factura"), QStringLiteral("FC")),
                   ItemTC(QStringLiteral("Tique"), QStringLiteral("TK")),
                   ItemTC(QStringLiteral("Nota de Pedido"), QStringLiteral("NP")),
                   ItemTC(QStringLiteral("Factura Anticipo"), QStringLiteral("FC-A"))};
        f.SeleccionaTC(0);
        f.mVistaCuentas = QStringLiteral("VT_Clientes");
        // A setting that no test has given reads as one blank, not as an empty string, so code
        // under test has to trim before it decides that a setting is missing.
        v.cfg = [this](const QString &k) { return ajustes.value(k, QStringLiteral(" ")); };
        v.mCondIvaEmpresa = QStringLiteral("1");
        v.servicios.CuentaHabilitadaUsuario = [this](const QString &, const QString &cuenta) {
            return !reservadas.contains(cuenta.trimmed());
        };
        v.servicios.CreditoExcedido = [this](const QString &cuenta) { llamadas << u"credito:"_s + cuenta; };
        v.servicios.CargarDeposito = [this] { llamadas << QStringLiteral("deposito"); };
        // Padded on purpose: the tests expect the account box to hold "CF", which only comes out
        // if the setting is trimmed.
        ajustes[QStringLiteral("CuentaConsunmidorFinal")] = QStringLiteral(" CF ");
        ModGlobal::gUsuarioLogeado = QStringLiteral("ANA");
        ModGlobal::gTituloClientes = QStringLiteral("Ingrese el cliente");
        ModGlobal::gUnidadNegocio = QStringLiteral("   1");
        // This global outlives a test, so a unit chosen in an earlier one would otherwise count as
        // already chosen here.
        gUnegocioDestino.clear();

        r = RamaCuenta::instalar(v);
        ServiciosCuenta &s = r->servicios;
        // Trims and upper-cases the text, swaps an optional code for the real one and looks that
        // up: "opc9" becomes "OPC9", then "C9". On a hit it writes the code back through `cuenta`
        // and opens the record. On a miss it returns false with `cuenta` untouched and the
        // recordset unopened, so the caller still has the typed text.
        s.ExisteCliPro = [this](const QString &, QString &cuenta, int, ADODB::Recordset &rs) {
            const QString tecleado = cuenta.trimmed().toUpper();
            const QString codigo = opcionales.value(tecleado, tecleado);
            if (!clientes.contains(codigo))
                return false;
            cuenta = codigo;
            abrir(rs, clientes[codigo]);
            return true;
        };
        s.MuestraAlertasCliente = [this](const QString &c) { llamadas << u"alertas:"_s + c; };
        s.FiltroCptesVencidos = [this] {
            llamadas << QStringLiteral("vencidos");
            return vencidos;
        };
        // Returning true means the entry was completed. On the cancelled path the account box is
        // emptied before false is returned, so the caller has to restore the header itself.
        s.MnuClienteAfip_Click = [this] {
            llamadas << QStringLiteral("afip");
            if (!cancelaAlta)
                return true;
            campo("CUENTA").clear(); // what the quick entry leaves when cancelled
            return false;
        };
        // Copies just the two address columns, matching names without regard to case. The "datos"
        // mark is what tells the tests whether the customer record was brought into the header at
        // all.
        s.AsignaDatosclienteTXT = [this](ADODB::Recordset &rs) {
            llamadas << QStringLiteral("datos");
            for (int i = 0; i < rs.FieldCount(); ++i)
                if (rs.Fields(i).Name().compare(u"Domicilio"_s, Qt::CaseInsensitive) == 0 ||
                    rs.Fields(i).Name().compare(u"Localidad"_s, Qt::CaseInsensitive) == 0)
                    campo(rs.Fields(i).Name().toLatin1().constData()) = rs.Fields(i).Value().textoNoNulo();
        };
        s.UsarDomicilioFiscal = [](ADODB::Recordset &) {};
        s.GrillasTienenDatos = [this] { return conLineas; };
        s.DetalleOn = [this](bool) { llamadas << QStringLiteral("detalle"); };
        // Puts back `mCuentaAnterior`, so the refusal test works only while the branch still holds
        // the former customer there at this point. Index 0 must be the account box, since the test
        // then reads the old code through `campo("CUENTA")`.
        s.ValidoSiRecalculaArticulos = [this](bool) {
            // The re-pricing question of the line pricing, answered No: the previous customer back.
            if (!rechazaRecalculo)
                return;
            f.txtfields[0].Text = r->estado.mCuentaAnterior;
            f.mHayError = true;
        };
        // The call hands back the pricing object it displaces. It is kept so that TearDown can
        // reinstall it.
        precios = fijarPreciosLineas(std::make_unique<PreciosAnotadosDeCuenta>(&totalizados));
        clientes[QStringLiteral("C9")] = cliente();
    }
    // The double points into `totalizados`, a member of this fixture. Left installed, it would
    // write into a destroyed list as soon as later code asked for totals.
    void TearDown() override
    {
        fijarPreciosLineas(std::move(precios));
        prueba::ConEsquema::TearDown();
    }

    // Base record of an acceptable customer, copied and then altered one column at a time. Codes
    // keep their padding ("   3", " 2 ") so that trimming is exercised. Filed under C7, C8 or CD
    // it still says C9 in CODIGO; the code that the look-up hands back is the key in `clientes`,
    // not this column.
    static QMap<QString, QString> cliente()
    {
        return {{u"CODIGO"_s, u"C9"_s},
                {u"BLOQUEO"_s, u"<null>"_s},
                {u"IdVendedor"_s, u"   3"_s},
                {u"Iva"_s, u"1"_s},
                {u"cuentaprincipal"_s, u"C1"_s},
                {u"Descuento"_s, u"5"_s},
                {u"idlistarmtrf"_s, u""_s},
                {u"idLista"_s, u" 2 "_s},
                {u"FCC_Sin_OC"_s, u"<null>"_s},
                {u"Dada_De_Baja"_s, u"0"_s},
                {u"ExentoIvaServicios"_s, u"0"_s},
                {u"ExentoIvaArticulos"_s, u"0"_s},
                {u"ExentoIvaotros"_s, u"0"_s},
                {u"LugarEntrega"_s, u""_s},
                {u"Domicilio"_s, u"Belgrano 450"_s},
                {u"Localidad"_s, u"Rosario"_s}};
    }
    // A record of literals; "<null>" is a NULL column.
    void abrir(ADODB::Recordset &rs, const QMap<QString, QString> &registro)
    {
        // Builds a SELECT without a table, which gives exactly one row. An entry such as Iva=1
        // becomes '1' AS Iva, so every non-null column arrives as text, even the 0/1 flags. The
        // columns come in key order, not in the order written in `cliente`.
        QStringList columnas;
        for (auto it = registro.cbegin(); it != registro.cend(); ++it)
            columnas << (it.value() == QLatin1String("<null>")
                             ? QStringLiteral("NULL AS ") + it.key()
                             : QStringLiteral("'%1' AS %2").arg(it.value(), it.key()));
        rs.Open(QStringLiteral("SELECT ") + columnas.join(QStringLiteral(", ")), db->gCnn(),
                ADODB::adOpenStatic, ADODB::adLockReadOnly);
    }
    // Gives a reference, so the same call reads, fills or clears a header field by its data field
    // name.
    QString &campo(const char *dataField)
    {
        return f.txtfields.at(std::size_t(f.IndiceCampo(QString::fromLatin1(dataField)))).Text;
    }
    // The operator leaves the account box (or the branch box) with this text; true when it stands.
    // Every dialog's text lands in `mensajes`.
    bool salir(const QString &texto, const char *dataField = "CUENTA")
    {
        campo(dataField) = texto;
        CampoTxtfields caja(f, f.IndiceCampo(QString::fromLatin1(dataField)));
        v.CampoValida(caja);
        mensajes.clear();
        for (const auto &d : dialogos->vistos())
            mensajes << d.texto;
        // Keeps the full dialogs for tests that check titles and buttons, then empties the
        // recorder, so that the next exit sees only its own.
        vistos = dialogos->vistos();
        dialogos->limpiar();
        return !f.mHayError;
    }
    // Adds an account to both tables without a customer record, so the faked look-up misses it.
    // `bloqueo` goes into the statement as raw SQL: a text value must bring its own quotes, as in
    // "'X'", while the default stays an unquoted NULL.
    void cuentaDelPlan(const char *codigo, const char *bloqueo = "NULL")
    {
        ejecutar(*db, QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('%1', 'CUENTA')")
                          .arg(QLatin1String(codigo)));
        ejecutar(*db, QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, BLOQUEO) VALUES ('%1', %2)")
                          .arg(QLatin1String(codigo), QLatin1String(bloqueo)));
    }

    // `f` and `carga` have to be declared before `v`, which is constructed from them; members are
    // initialised in declaration order.
    EstadoVentas f;
    bool carga = false;
    ValidacionCampos v{f, carga};
    std::shared_ptr<RamaCuenta> r;
    QHash<QString, QString> ajustes;
    QHash<QString, QMap<QString, QString>> clientes;
    // Keys must be upper case, because the faked look-up upper-cases the typed text before it
    // searches here.
    QHash<QString, QString> opcionales;
    QStringList reservadas, llamadas, mensajes, totalizados;
    QList<DialogoVisto> vistos;
    bool vencidos = false, conLineas = false, rechazaRecalculo = false, cancelaAlta = false;
    std::unique_ptr<PreciosLineasVentas> precios;
    DialogosDePrueba dialogos;
};

// ---- Resolving what was typed ------------------------------------------------------------------

TEST_F(RamaCuentaTest, CodigoOpcionalYNumeroDeDocumento)
{
    opcionales[QStringLiteral("OPC9")] = QStringLiteral("C9");
    EXPECT_TRUE(salir(QStringLiteral("opc9")));
    EXPECT_EQ(campo("CUENTA"), u"C9"_s);
    EXPECT_EQ(r->estado.mCuentaAnterior, u"C9"_s);

    // A document number of a customer: its code, validated as such; the alerts get the typed text.
    ejecutar(*db,
             QStringLiteral(
                 "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) VALUES ('C7', 'EL RAYO', 'CL')"));
    // The number is stored without dashes and typed with them below, so the match has to ignore
    // the punctuation.
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO MA_CUENTASADIC (CODIGO, Numero_Documento) VALUES ('C7', '20123456786')"));
    // The number only leads to the code C7; that code then goes through the ordinary look-up,
    // which needs a record of its own.
    clientes[QStringLiteral("C7")] = cliente();
    llamadas.clear();
    EXPECT_TRUE(salir(QStringLiteral("20-12345678-6")));
    EXPECT_EQ(campo("CUENTA"), u"C7"_s);
    EXPECT_TRUE(llamadas.contains(u"alertas:20-12345678-6"_s)) << llamadas.join(u',').toStdString();
    // The credit check gets the resolved code, unlike the alerts.
    EXPECT_TRUE(llamadas.contains(u"credito:C7"_s));

    // The block is found on C7, yet the message quotes the number as the operator typed it.
    clientes[QStringLiteral("C7")][QStringLiteral("BLOQUEO")] = QStringLiteral("S");
    EXPECT_FALSE(salir(QStringLiteral("20-12345678-6")));
    EXPECT_EQ(mensajes, QStringList{u"La cuenta 20-12345678-6 se encuentra BLOQUEADA."_s});
}

TEST_F(RamaCuentaTest, NumeroQueNoEsDeNadie)
{
    // No account holds this number, so the sale goes to the final consumer account and the number
    // moves to the document field with its dashes. CF has no entry in `clientes`, which shows that
    // it stands without a customer record behind it.
    EXPECT_TRUE(salir(QStringLiteral("30-99999999-1")));
    EXPECT_EQ(campo("CUENTA"), u"CF"_s);
    EXPECT_EQ(campo("DOCUMENTONUMERO"), u"30-99999999-1"_s);
    EXPECT_TRUE(llamadas.contains(u"afip"_s));
    EXPECT_TRUE(llamadas.contains(u"detalle"_s));

    // In the pre-save pass the same input is refused, and so is the blank document's placeholder.
    f.mValidacionFinal = true;
    EXPECT_FALSE(salir(QStringLiteral("30-99999999-1")));
    EXPECT_EQ(mensajes, QStringList{Validez});
    f.mValidacionFinal = false;
    // The first exit already logged "afip"; without this the check below would find that old
    // entry.
    llamadas.clear();
    EXPECT_FALSE(salir(QStringLiteral("Ingrese el cliente")));
    EXPECT_EQ(mensajes, QStringList{Validez});
    EXPECT_FALSE(llamadas.contains(u"afip"_s));
}

// Only a document number goes on to the quick customer entry; cancelled there, the header is back as
// it was before the number was typed and the value does not stand.
TEST_F(RamaCuentaTest, CodigoQueNoEsNumeroYAltaCancelada)
{
    // Three near misses: letters among the digits, a well-formed number with one letter in it, and
    // pure punctuation including SQL quote and comment marks. Each must end in the validity
    // message with the document field still empty.
    for (const char *codigo : {"C000C005", "20-1234567X-6", "'; --"}) {
        SCOPED_TRACE(codigo);
        mensajes.clear();
        llamadas.clear();
        EXPECT_FALSE(salir(QString::fromLatin1(codigo)));
        EXPECT_EQ(mensajes, QStringList{Validez});
        EXPECT_FALSE(llamadas.contains(u"afip"_s));
        EXPECT_TRUE(campo("DOCUMENTONUMERO").isEmpty());
    }

    cancelaAlta = true;
    mensajes.clear();
    // Set by hand because `salir` simulates only leaving the box, not entering it. This is the
    // text the account must return to after the fake has emptied it.
    f.mCuentaAlEntrar = u"Ingrese el cliente"_s;
    campo("DOCUMENTONUMERO") = u"DNI anterior"_s;
    EXPECT_FALSE(salir(QStringLiteral("20123456786")));
    EXPECT_TRUE(llamadas.contains(u"afip"_s));
    // Cancelling is the operator's own decision, so the value is refused without a dialog.
    EXPECT_TRUE(mensajes.isEmpty());
    EXPECT_EQ(campo("CUENTA"), u"Ingrese el cliente"_s);
    EXPECT_EQ(campo("DOCUMENTONUMERO"), u"DNI anterior"_s);
    EXPECT_FALSE(llamadas.contains(u"detalle"_s));
}

TEST_F(RamaCuentaTest, UnCodigoHalladoQueLuegoNoSeEncuentraNoVuelveAEmpezar)
{
    // The number names a customer that neither the view nor the account tables hold.
    r->servicios.BuscaCuentaPorDocumento = [](const QString &numero) {
        // "123" leads to C5, and any other text, C5 included, leads nowhere. After the failed
        // look-up of C5 the branch must carry on with the typed number as one that belongs to
        // nobody, so the document field ends up with 123, not C5.
        return numero == u"123"_s ? u"C5"_s : QString();
    };
    EXPECT_TRUE(salir(QStringLiteral("123")));
    EXPECT_EQ(campo("CUENTA"), u"CF"_s);
    EXPECT_EQ(campo("DOCUMENTONUMERO"), u"123"_s);
}

TEST_F(RamaCuentaTest, Rechazos)
{
    ajustes[QStringLiteral("CuentaCtroDist")] = QStringLiteral("CD");
    r->estado.mCuentaCtroDist = QStringLiteral("CD");
    clientes[QStringLiteral("CD")] = cliente();
    const QString vendedor = QStringLiteral(
        "Atención, La CUENTA C9 no esta asignado a su codigo de vendedor \r-Puede ingresar al cliente "
        "((Archivos/Maestros/Clientes)) y asignarle su codigo de vendeodor, o ingresar a su usuario "
        "(Archivos/Autorizacion de tareas) y quitar el codigo de vendedor.\rVerifique los datos y vuelva a "
        "intentarlo!!!");
    // One refusal: `prepara` spoils a single condition of an otherwise valid exit, and `mensaje`
    // must then be the only dialog shown.
    struct Caso {
        const char *nombre;
        std::function<void()> prepara;
        QString texto, mensaje;
    };
    const std::vector<Caso> casos = {
        {"bloqueada", [&] { clientes[u"C9"_s][u"BLOQUEO"_s] = u"S"_s; }, u"c9"_s,
         u"La cuenta c9 se encuentra BLOQUEADA."_s},
        {"otro grupo", [&] { reservadas << u"C9"_s; }, u"C9"_s, u"La Cuenta: C9 está reservada."_s},
        {"otro vendedor", [&] { r->estado.mVendedorUsuario = u"   4"_s; }, u"C9"_s, vendedor},
        {"reservada", [] {}, u"CD"_s, u"Cuenta Reservada para Pedidos de Reposicion y Transferencias"_s},
        {"vencidos al grabar",
         [&] {
             // Both flags are needed: overdue documents refuse the account only in the pre-save
             // pass.
             vencidos = true;
             f.mValidacionFinal = true;
         },
         u"C9"_s, u"No puede Facturar con Comprobantes Vencidos"_s},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Undoes what the previous case changed, so that each refusal comes from its own cause.
        // This must run before `prepara`.
        clientes[u"C9"_s] = cliente();
        reservadas.clear();
        r->estado.mVendedorUsuario.clear();
        vencidos = false;
        f.mValidacionFinal = false;
        // Starts empty so that the last check of the loop can tell that a refused account was not
        // recorded as the previous one.
        r->estado.mCuentaAnterior.clear();
        c.prepara();
        EXPECT_FALSE(salir(c.texto));
        EXPECT_EQ(mensajes, QStringList{c.mensaje});
        EXPECT_EQ(r->estado.mCuentaAnterior, QString()) << "kept on a refusal";
    }

    // Overdue documents outside the pre-save pass only warn; the seller's own customers pass; the
    // reserved account stands in the invoice-modification mode and makes the document a transfer.
    vencidos = true;
    f.mValidacionFinal = false;
    // Equals IdVendedor in the base record, padding included; CD is a copy of that record, so it
    // passes the seller check as well.
    r->estado.mVendedorUsuario = QStringLiteral("   3");
    EXPECT_TRUE(salir(QStringLiteral("C9")));
    f.mModificacionFacturas = true;
    EXPECT_TRUE(salir(QStringLiteral("CD")));
    EXPECT_TRUE(f.mRemitoTransferencia);
}

TEST_F(RamaCuentaTest, CuentaDelPlanFueraDeLaVista)
{
    // 2110502 differs from 2110501 only in the last digit. The first is named by this setting and
    // so is not treated as a supplier, while the second is.
    ajustes[QStringLiteral("BONOSCuentaADebitar")] = QStringLiteral("2110502");
    cuentaDelPlan("2110501");
    cuentaDelPlan("2110502");
    cuentaDelPlan("1110");
    cuentaDelPlan("2119", "'X'");

    EXPECT_TRUE(salir(QStringLiteral("2110501")));
    EXPECT_TRUE(r->estado.mEsProveedor);
    // Accounts found only in the chart skip the overdue and credit checks.
    EXPECT_FALSE(llamadas.contains(u"vencidos"_s));
    EXPECT_FALSE(llamadas.contains(u"credito:2110501"_s));
    EXPECT_TRUE(salir(QStringLiteral("2110502")));
    EXPECT_FALSE(r->estado.mEsProveedor) << "a bonus-voucher account";
    EXPECT_TRUE(salir(QStringLiteral("1110")));
    EXPECT_FALSE(r->estado.mEsProveedor);

    // Alerts also in the pre-save pass; no customer record then.
    f.mValidacionFinal = true;
    llamadas.clear();
    EXPECT_TRUE(salir(QStringLiteral("1110")));
    EXPECT_EQ(llamadas.filter(u"alertas:"_s), QStringList{u"alertas:1110"_s});
    EXPECT_FALSE(llamadas.contains(u"datos"_s));
    f.mValidacionFinal = false;

    // Lenient blocked flag, and the seller restriction on this road too.
    EXPECT_FALSE(salir(QStringLiteral("2119")));
    EXPECT_EQ(mensajes, QStringList{u"La cuenta 2119 se encuentra BLOQUEADA."_s});
    // The same 1110 was accepted above with no seller set. The chart rows carry no seller, so a
    // user tied to one is refused.
    r->estado.mVendedorUsuario = QStringLiteral("   3");
    EXPECT_FALSE(salir(QStringLiteral("1110")));
    // Stops here if there is no message, because the next line indexes the list.
    ASSERT_EQ(mensajes.size(), 1);
    EXPECT_TRUE(mensajes[0].startsWith(u"Atención, La CUENTA 1110 no esta asignado"_s));
}

TEST_F(RamaCuentaTest, BloqueoLeidoIgualEnLaVista)
{
    // Any mark tried other than N blocks: S, X. N and NULL let the account through.
    clientes[u"C9"_s][u"BLOQUEO"_s] = u"X"_s;
    EXPECT_FALSE(salir(QStringLiteral("C9")));
    clientes[u"C9"_s][u"BLOQUEO"_s] = u"N"_s;
    EXPECT_TRUE(salir(QStringLiteral("C9")));
}

// ---- Change of customer ------------------------------------------------------------------------

TEST_F(RamaCuentaTest, CambioDeClienteConLineas)
{
    clientes[u"C8"_s] = cliente();
    // Makes C9 the previous customer before there are lines, so that the next exit is a real
    // change of account.
    EXPECT_TRUE(salir(QStringLiteral("C9")));
    conLineas = true;
    // These three fields and `lblTC` identify the document being invoiced. It belongs to the
    // former customer, so the change must blank them.
    campo("AP_SUCURSAL") = QStringLiteral("0001");
    campo("AP_NUMERO") = QStringLiteral("00000012");
    campo("AP_LETRA") = QStringLiteral("A");
    f.lblTC = QStringLiteral("FC");

    dialogos->responder(vbYes);
    EXPECT_TRUE(salir(QStringLiteral("C8")));
    // Joining the four texts checks in one go that all are empty; Qt treats a null and an empty
    // QString as equal.
    EXPECT_EQ(campo("AP_SUCURSAL") + campo("AP_NUMERO") + campo("AP_LETRA") + f.lblTC, QString());
    ASSERT_EQ(vistos.size(), 1);
    EXPECT_EQ(vistos[0].titulo, u"AVISO AL OPERADOR"_s);
    // An exact match, so it also fixes the second button, No, as the default: pressing Enter by
    // habit does not re-price the lines.
    EXPECT_EQ(vistos[0].codigo, vbYesNo + vbQuestion + vbDefaultButton2);
    EXPECT_TRUE(vistos[0].texto.startsWith(u"Atencion, ha cambiado de lista de precios... \r\nDESEA QUE"_s));
    // One recalculation, with the record's list " 2 " padded on the left to four characters.
    EXPECT_EQ(totalizados, QStringList{u"1|0|   2"_s});
    EXPECT_EQ(r->estado.mCuentaAnterior, u"C8"_s);

    // The re-pricing refused: the previous account back, the change refused.
    rechazaRecalculo = true;
    EXPECT_FALSE(salir(QStringLiteral("C9")));
    // The only dialog, so the price list question is not asked once the re-pricing has been
    // refused.
    EXPECT_EQ(mensajes, QStringList{u"No puede cambiar el codigo de cliente, intentelo nuevamente"_s});
    EXPECT_EQ(campo("CUENTA"), u"C8"_s);
    EXPECT_EQ(r->estado.mCuentaAnterior, u"C8"_s);
}

// ---- The customer record -----------------------------------------------------------------------

TEST_F(RamaCuentaTest, RegistroDelCliente)
{
    // A ticket for a customer who is not a final consumer becomes a ticket invoice.
    f.SeleccionaTC(1);
    EXPECT_TRUE(salir(QStringLiteral("C9")));
    // The document code sits at the end of the combo text, after thirty blanks.
    EXPECT_EQ(f.TextoTC(), QStringLiteral("Ticket Factura") + QString(30, u' ') + QStringLiteral("TKFC"));
    // Selected again because the previous exit turned the ticket into a ticket invoice.
    f.SeleccionaTC(1);
    clientes[u"C9"_s][u"Iva"_s] = u"3"_s;
    EXPECT_TRUE(salir(QStringLiteral("C9")));
    EXPECT_EQ(f.FNTC(), u"TK"_s);

    // Defaults, delivery place, exemptions.
    f.SeleccionaTC(0);
    clientes[u"C9"_s][u"Iva"_s] = u"7"_s;
    EXPECT_TRUE(salir(QStringLiteral("C9")));
    EXPECT_EQ(campo("IdVendedor"), u"3"_s);
    EXPECT_EQ(campo("IdLista"), u"2"_s);
    // The record has no sale condition column, so this 1 is a default.
    EXPECT_EQ(campo("IDCOND_CPRA_VTA"), u"1"_s);
    // LugarEntrega is blank in the base record, so the address and town are joined with a space.
    EXPECT_EQ(r->estado.mLugarEntrega, u"Belgrano 450 Rosario"_s);
    EXPECT_EQ(r->estado.mCuentaPrincipal, u"C1"_s);
    // With Iva at 7 all three exemptions are on, although the record's own three flags are 0.
    EXPECT_EQ(f.ChkInsumosExentos + f.ChkServiciosExentos + f.ChkOtrosExentos, 3);
    clientes[u"C9"_s][u"Iva"_s] = u"1"_s;
    clientes[u"C9"_s][u"ExentoIvaotros"_s] = u"1"_s;
    clientes[u"C9"_s][u"LugarEntrega"_s] = u"Deposito"_s;
    EXPECT_TRUE(salir(QStringLiteral("C9")));
    // Gives each flag its own decimal digit: 1 means that only the last is set, which a plain sum
    // could not tell from either of the others.
    EXPECT_EQ(f.ChkInsumosExentos * 100 + f.ChkServiciosExentos * 10 + f.ChkOtrosExentos, 1);
    EXPECT_EQ(r->estado.mLugarEntrega, u"Deposito"_s);

    // An advance invoice takes its own motive.
    ajustes[QStringLiteral("MotivoVadozaAnticipo")] = QStringLiteral("ANT");
    f.SeleccionaTC(3);
    EXPECT_TRUE(salir(QStringLiteral("C9")));
    EXPECT_EQ(campo("IdMotivoVta"), u"ANT"_s);

    // A cancelled account: refused, with its data already in the header.
    f.SeleccionaTC(0);
    // Emptied so that the final check proves that the refused exit wrote it again.
    campo("IdVendedor").clear();
    clientes[u"C9"_s][u"Dada_De_Baja"_s] = u"1"_s;
    EXPECT_FALSE(salir(QStringLiteral("C9")));
    EXPECT_EQ(mensajes,
              QStringList{u"La cuenta informada se encuentra cancelada o bloqueada!\r\nCorrija estos "_s
                          u"datos y vuelva a intentarlo"_s});
    EXPECT_EQ(campo("IdVendedor"), u"3"_s);
}

TEST_F(RamaCuentaTest, FacturaDeUnRemitoDelMismoClienteConservaElEncabezado)
{
    // The key is branch, number and letter run together: 0001 + 00000012 + A. It must match the
    // three header fields below, and TC must match `lblTC`.
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA) VALUES ('RM', "
                                 "'000100000012A', 'C9')"));
    campo("AP_SUCURSAL") = QStringLiteral("0001");
    campo("AP_NUMERO") = QStringLiteral("00000012");
    campo("AP_LETRA") = QStringLiteral("A");
    f.lblTC = QStringLiteral("RM");
    EXPECT_TRUE(salir(QStringLiteral("C9")));
    EXPECT_FALSE(llamadas.contains(u"datos"_s));
    clientes[u"C8"_s] = cliente();
    // The delivery note belongs to C9, so for C8 the header is loaded from the record as usual.
    EXPECT_TRUE(salir(QStringLiteral("C8")));
    EXPECT_TRUE(llamadas.contains(u"datos"_s));
}

TEST_F(RamaCuentaTest, ElRegistroCorreLaCondicionDeVenta)
{
    // Through the installed sale-condition branch: a condition the table lacks refuses the account.
    const auto condicion = RamasCondicionLista::instalar(v);
    // A fixed date keeps the result independent of the day the test runs.
    condicion->servicios.FechaServidor = [] { return QDate(2026, 3, 10); };
    campo("IDCOND_CPRA_VTA") = QStringLiteral("99");
    EXPECT_FALSE(salir(QStringLiteral("C9")));
    EXPECT_EQ(mensajes, QStringList{u"El campo Seleccionado para la Tabla V_TA_Cpra_Vta no existe"_s});
    // The condition is checked before the account is recorded as the previous one.
    EXPECT_EQ(r->estado.mCuentaAnterior, QString());
}

// ---- Order to another unit ---------------------------------------------------------------------

TEST_F(RamaCuentaTest, PedidoAOtraUnidad)
{
    // The two units have different account branches, 4 and 7, so the test can tell whose branch
    // reaches the header: it is 4, that of the user's own unit, although the order goes to unit 2.
    ejecutar(*db,
             QStringLiteral("INSERT INTO V_TA_UnidadNegocio (CODIGO, DESCRIPCION, sucursalcuenta) VALUES "
                            "('   1', 'CASA CENTRAL', 4), ('   2', 'SUCURSAL NORTE', 7)"));
    f.SeleccionaTC(2);
    f.mSoloNotasPedidoCD = true;
    r->estado.mCuentaCtroDist = QStringLiteral("CD");
    r->estado.mUnidadNegocio = QStringLiteral("   1");
    clientes[u"CD"_s] = cliente();
    QString eleccion = QStringLiteral("   2");
    // Captures `eleccion` by reference, so changing it later changes what the operator picks;
    // empty stands for a cancelled choice.
    r->servicios.ConsultaUnidadNegocio = [&] { return eleccion; };

    // What is typed does not matter in this mode: the account is replaced by CD.
    EXPECT_TRUE(salir(QStringLiteral("cualquier cosa")));
    EXPECT_EQ(campo("CUENTA"), u"CD"_s);
    EXPECT_EQ(campo("SucursalCuenta"), u"4"_s);
    EXPECT_EQ(f.Caption, u"Nota de Pedido a:    2 SUCURSAL NORTE"_s);

    // A cancelled choice stands until the pre-save pass.
    gUnegocioDestino.clear();
    eleccion.clear();
    EXPECT_TRUE(salir(QStringLiteral("x")));
    f.mValidacionFinal = true;
    EXPECT_FALSE(salir(QStringLiteral("CD")));
    // The question is asked again and cancelled, which gives the first notice, and the refusal
    // adds the second.
    ASSERT_EQ(vistos.size(), 2);
    EXPECT_EQ(vistos[0].titulo, u"Atención!"_s);
    EXPECT_EQ(vistos[0].texto, u"Debe seleccionar a que unidad le realiza el pedido!!!"_s);
    EXPECT_EQ(vistos[1].texto,
              u"Debe seleccionar la Unidad de Negocio a quien le realiza el Pedido/transferencia"_s);

    // The user's own unit.
    f.mValidacionFinal = false;
    gUnegocioDestino = QStringLiteral("   1");
    EXPECT_FALSE(salir(QStringLiteral("CD")));
    EXPECT_EQ(mensajes,
              QStringList{u"Debe seleccionar una Unidad de Negocio distinta a la del usuario ANA"_s});
    // Leaves the global blank for tests of other fixtures, which do not go through this SetUp.
    gUnegocioDestino.clear();
}

// ---- Classification colour ---------------------------------------------------------------------

TEST_F(RamaCuentaTest, ColorDeLaClasificacion)
{
    ajustes[QStringLiteral("PintaPorClasificacion")] = QStringLiteral("si");
    // The customer record comes from the fake, but the classification is read from the real
    // account tables, so C9 has to exist there too.
    cuentaDelPlan("C9");
    // Stored as '7' while the classification's code is '   7': the value must be padded before the
    // search.
    ejecutar(*db, QStringLiteral("UPDATE MA_CUENTASADIC SET Clasificacion = '7' WHERE CODIGO = 'C9'"));
    ejecutar(*db, QStringLiteral("INSERT INTO TA_CLASIFICACIONES (CODIGO, DESCRIPCION, Color) VALUES "
                                 "('   7', 'MAYORISTA', '&H0000FF'), ('   8', 'MALA', 'rojo')"));
    EXPECT_TRUE(salir(QStringLiteral("C9")));
    EXPECT_EQ(r->estado.LblClasificacionBackColor, 0xFF);

    // No row: the button face.
    ejecutar(*db, QStringLiteral("UPDATE MA_CUENTASADIC SET Clasificacion = '5' WHERE CODIGO = 'C9'"));
    EXPECT_TRUE(salir(QStringLiteral("C9")));
    EXPECT_EQ(r->estado.LblClasificacionBackColor, 0x8000000F);

    // A colour that is no number goes to the error exit.
    ejecutar(*db, QStringLiteral("UPDATE MA_CUENTASADIC SET Clasificacion = '8' WHERE CODIGO = 'C9'"));
    // The failed conversion raises an error dialog; the answer has to be waiting when it appears.
    dialogos->responder(vbAbort);
    EXPECT_FALSE(salir(QStringLiteral("C9")));
    ASSERT_EQ(vistos.size(), 1);
    EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(u"CAMPO_VALIDA"_s));

    // Decimal, hexadecimal with a closing &, and a value with the top bit set. The last must stay
    // positive, 2147483663, which needs the 64-bit type; in 32 signed bits it would turn negative.
    for (const auto &[t, n] : std::vector<std::pair<QString, qint64>>{
             {u"255"_s, 255}, {u"&HFF00&"_s, 0xFF00}, {u"&H8000000F"_s, 0x8000000F}})
        EXPECT_EQ(ColorDeTexto(t), n) << t.toStdString();
}

} // namespace
