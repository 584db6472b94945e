/*
 * Turns the document type chosen in the header into plain state that the form can show afterwards.
 * The type text and the code of the chosen item are read once at the start; the numbered steps
 * then write to the panel, to the header and document state, and to the delivery-run tick behind a
 * pointer. Order matters because later steps override earlier ones: the delivery-run box is
 * settled by step 7, then by 10, then by 11. The password step stands just before numbering, so a
 * wrong password returns with the panel already set but no number assigned.
 */
#include "sales/encabezado/detalle_aplicacion.h"

#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "sales/arranque/documento_blanco.h"
#include "sales/arranque/menu_ventas.h"
#include "sales/comun/frmmvvadoza_estado.h"
#include "sales/comun/tipos_comprobante.h"

namespace Ventas {

namespace {

// Compares the whole type, ignoring case: "nc" matches "NC" but "NCFP" does not, so a step meant
// for both has to list both.
bool esTipoAplicacion(const QString &tc, std::initializer_list<const char *> tipos)
{
    for (const char *t : tipos)
        if (tc.compare(QLatin1String(t), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Looks only at the end of the code, ignoring case, so whatever precedes the variant is
// irrelevant. An empty code matches none of the endings used here.
bool terminaEn(const QString &codigo, std::initializer_list<const char *> finales)
{
    for (const char *f : finales)
        if (codigo.endsWith(QLatin1String(f), Qt::CaseInsensitive))
            return true;
    return false;
}

// An unset reader counts as no, which keeps the delivery-run module off when there are no
// settings.
bool siAplicacion(const LectorAjuste &cfg, const char *clave)
{
    return cfg && AjusteSi(cfg, QLatin1String(clave));
}

} // namespace

void DetalleAplicacion(EstadoVentas &f, VariablesDocumento &v, PanelAplicacion &p,
                       const EntornoDetalleAplicacion &e)
{
    // 1.
    const QString T = f.FNTC();
    if (e.mTc)
        *e.mTc = T;
    const QString codigo = CodigoDeItem(f.TextoTC());
    const bool contado = terminaEn(codigo, {"FC-C", "TK"});
    const bool miPyme = terminaEn(codigo, {"EFCE", "ENCE", "ENDE"});
    const bool entregaO = terminaEn(codigo, {"RM-O"}) || e.modoRemitoTR;
    // Without a reader this answers one blank, as for a missing key, so the result has to be
    // trimmed before it is tested for empty.
    const auto cfg = [&](const char *clave) {
        return e.cfg ? e.cfg(QLatin1String(clave)) : QStringLiteral(" ");
    };
    const auto tipo = [&](std::initializer_list<const char *> tipos) { return esTipoAplicacion(T, tipos); };

    // 2.
    p.ChkMiPymeRechazadoVisible = tipo({"NC"}) && miPyme;
    // Hiding the box also clears it, so a tick made for one type does not survive a change to a
    // type that hides it.
    if (!p.ChkMiPymeRechazadoVisible)
        p.ChkMiPymeRechazado = 0;

    // 3. The default customer; the distribution centre's orders always take its account.
    const int iCuenta = f.IndiceCampo(QStringLiteral("Cuenta"));
    // Null when the header has no account field; later writes through it are guarded either
    // directly or by sinCliente.
    QString *cuenta = iCuenta < 0 ? nullptr : &f.txtfields[std::size_t(iCuenta)].Text;
    QString R = cfg("CuentaConsunmidorFinal").trimmed();
    if (f.mSoloNotasPedidoCD) {
        R = e.mCuentaCtroDist;
        if (cuenta)
            *cuenta = R;
    }
    p.CuentaPorOmision = R;
    const auto sinCliente = [&] {
        return cuenta && (cuenta->trimmed().isEmpty() || cuenta->trimmed() == e.gTituloClientes.trimmed());
    };

    // 4.
    if (!tipo({"TKFC", "TK", "FP", "FC"})) {
        p.lblTitulo = QStringLiteral("Aplicacion");
        p.lblTCVisible = false;
    } else {
        p.lblTitulo = QStringLiteral("Cpte Asoc.");
        p.lblTCVisible = true;
        // An FP gets no default here, and an FC or TKFC only in its cash variant. R may be empty:
        // with the setting blank and no distribution centre, a TK holding the generic customers
        // account ends with an empty box. Step 5 serves the remaining types, but only when the
        // setting has a value.
        if ((tipo({"TK"}) || (tipo({"TKFC", "FC"}) && contado)) && sinCliente())
            *cuenta = R;
    }

    // 5.
    if (!cfg("CuentaConsunmidorFinal").trimmed().isEmpty() && sinCliente())
        *cuenta = R;

    // 6.
    if (tipo({"NCFP", "FP"})) {
        const int tilde = e.mRobaIvaProforma ? 0 : 1;
        f.ChkServiciosExentos = f.ChkInsumosExentos = f.ChkOtrosExentos = tilde;
    }

    // 7.
    const bool repartos = siAplicacion(e.cfg, "UsaModuloRepartos");
    const bool fijar = siAplicacion(e.cfg, "FijarEgresoPorReparto");
    int sinTilde = 0;
    // Without a caller's box the tick goes to a local that ends with the call, so the steps below
    // write it without a null test.
    int &tilde = e.ChkReparto ? *e.ChkReparto : sinTilde;
    // Only "FijarEgresoPorReparto" forces and locks the tick; otherwise the current tick is kept
    // and the box merely enabled.
    const auto mostrarReparto = [&] {
        p.ChkRepartoVisible = true;
        if (fijar) {
            tilde = 1;
            p.ChkRepartoEnabled = false;
        } else {
            p.ChkRepartoEnabled = true;
        }
    };
    const auto ocultarReparto = [&] {
        tilde = 0;
        p.ChkRepartoVisible = false;
    };
    // The stock test comes first, so "IncluirEnRepartoNC" is not consulted for a type that takes
    // goods out. An NC that takes none out shows the box only when that setting and
    // "UsaModuloRepartos" are both yes.
    if (e.EsEgresoStock && e.EsEgresoStock(T)) {
        if (repartos)
            mostrarReparto();
        else
            ocultarReparto();
    } else if (siAplicacion(e.cfg, "IncluirEnRepartoNC") && tipo({"NC", "NCFP"}) && repartos) {
        mostrarReparto();
    } else {
        ocultarReparto();
    }

    // 8.
    p.TomaPedidoEnabled = tipo({"NP"});

    // 9. The supplier launch modes keep the lookups their set-up chose.
    if (!f.mDebitosProveedores && !f.mEDebitosProveedores && !f.mDevolucionProveedores) {
        // The name has 26 characters, so the cut at 30 tolerates four blanks after it: other text
        // from the 31st character on does not spoil the match.
        const bool cuentaYOrden =
            f.TextoTC().left(30).trimmed().compare(QLatin1String("Factura por Cuenta y Orden"),
                                                   Qt::CaseInsensitive) == 0 &&
            tipo({"FC"});
        // A default-built LadoCuentas holds the values to return to, so leaving the supplier
        // variant restores view, system and motives together.
        const LadoCuentas clientes; // the form's customers view and sales motives
        f.mVistaCuentas = cuentaYOrden ? QStringLiteral("VT_Proveedores") : clientes.mVistaCuentas;
        f.mSistemaCpte = cuentaYOrden ? QStringLiteral("C") : clientes.mSistemaCpte;
        f.mTablaMotivos = cuentaYOrden ? QStringLiteral("V_TA_MotivoCpra") : clientes.mTablaMotivos;
        v.mEsCuentaProveedor = cuentaYOrden;
    }

    // 10.
    if (f.mRemitosReparto) {
        // Runs after step 7 so that the box ends shown, ticked and locked whatever the type and
        // settings gave.
        p.ChkRepartoEnabled = false;
        tilde = 1;
        p.ChkRepartoVisible = true;
    }

    // 11.
    if (entregaO) {
        p.ChkRepartoVisible = false;
        tilde = 0;
    }
    p.EntregasVisible = entregaO;

    // 12.
    const QString letra = entregaO             ? QStringLiteral("R")
                          : tipo({"FP", "TK"}) ? QStringLiteral("X")
                                               : QStringLiteral("B");
    // The deliveries test precedes the type test: in launch mode "RemitoTR" an FP asks for its
    // destination with "R", not "X".
    f.LblDestinoDefault =
        QStringLiteral("Destino: ") + (e.DestinoImpresora ? e.DestinoImpresora(T, letra) : QString());

    // 13. The credit-note password, once per document.
    if (tipo({"NC", "NCFP"}) && v.mClaveNCIngresada.isEmpty() && !e.mClaveCancelarTPV.isEmpty() &&
        e.mPedirClaveNC) {
        // A final re-validation opens no dialog; leaving here loses nothing, since step 14 does
        // not number in that mode either.
        if (f.mValidacionFinal)
            return;
        std::optional<QString> tecleada = e.PideClave ? e.PideClave() : std::nullopt;
        if (!tecleada) {
            if (e.VuelveAFactura)
                e.VuelveAFactura();
        } else {
            const QString guardada = e.ClaveGuardada ? e.ClaveGuardada() : e.mClaveCancelarTPV;
            const bool correcta = ClaveTPVCorrecta(guardada, *tecleada);
            tecleada->fill(QChar(u' '));
            if (!correcta) {
                Dialogos::MsgBox(QStringLiteral("CLAVE INCORRECTA, INTENTELO NUEVAMENTE"), vbCritical,
                                 QStringLiteral("ATENCION"));
                if (e.VuelveAFactura)
                    e.VuelveAFactura();
                return;
            }
            // Once this holds a value, the condition at the top of the step fails on later calls
            // and the question is not repeated.
            v.mClaveNCIngresada = guardada;
        }
    }

    // 14.
    if (!f.mValidacionFinal && e.AsignarNumeroComprobante)
        e.AsignarNumeroComprobante(false);
}

} // namespace Ventas
