/*
 * Holds the one installed set of viewer actions and the base behaviour of its handlers. The
 * window's buttons reach the object through instaladas, and instalar exchanges it for another. A
 * handler that is not overridden ends in the "not implemented" notice, while CmdGrabar_Click does
 * real work here: it checks the window's fields, stores the status movement and reloads the
 * history.
 */
#include "viewer/acciones_visor.h"

#include "platform/estado_global.h"
#include "platform/servicios.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "util/msgboxtemporal.h"
#include "viewer/estados.h"
#include "viewer/frmfcrmpendientes.h"
#include "viewer/ordenes_trabajo/cierre_ot.h"

#include <QComboBox>
#include <QPlainTextEdit>

namespace {
// Owns the installed object; instaladas lends a plain pointer to it, which stops being valid once
// the object is replaced and destroyed.
KD_GLOBAL(std::unique_ptr<AccionesVisor>, g_accionesVisor);
constexpr const char *GanchoAcciones = "AccionesVisor::instaladas";
// The condition tells whether the hook is filled. It is registered under the same constant that
// instaladas reports, so both name the hook alike.
KD_GANCHO(GanchoAcciones, [] { return g_accionesVisor != nullptr; });
} // namespace

AccionesVisor *AccionesVisor::instaladas()
{
    // While hooks are not required faltaGancho comes back and nullptr is returned, so a caller
    // must test the pointer before using it.
    if (!g_accionesVisor)
        EstadoGlobal::faltaGancho(GanchoAcciones);
    return g_accionesVisor.get();
}

// The actions of the subsystems not built yet (work orders, analyses, printing, mail, files).
void AccionesVisor::CmdRecepcion_Click(FrmFCRmPendientes &)
{
    Servicios::avisoNoImplementada();
}
void AccionesVisor::CmdRemito_Click(FrmFCRmPendientes &)
{
    Servicios::avisoNoImplementada();
}
void AccionesVisor::CmdPresupuesto_Click(FrmFCRmPendientes &)
{
    Servicios::avisoNoImplementada();
}
void AccionesVisor::CmdOT_Click(FrmFCRmPendientes &)
{
    Servicios::avisoNoImplementada();
}
void AccionesVisor::CmdModificar_Click(FrmFCRmPendientes &)
{
    Servicios::avisoNoImplementada();
}
void AccionesVisor::CmdGenerar_Click(FrmFCRmPendientes &)
{
    Servicios::avisoNoImplementada();
}
void AccionesVisor::CmdAnalisis_Click(FrmFCRmPendientes &)
{
    Servicios::avisoNoImplementada();
}
void AccionesVisor::CmdRequerimiento_Click(FrmFCRmPendientes &)
{
    Servicios::avisoNoImplementada();
}
void AccionesVisor::cmdSolicitudCpra_Click(FrmFCRmPendientes &)
{
    Servicios::avisoNoImplementada();
}
void AccionesVisor::cmdAdministrarAnalisis_Click(FrmFCRmPendientes &)
{
    Servicios::avisoNoImplementada();
}
void AccionesVisor::cmdReimprimeAnalisis_Click(FrmFCRmPendientes &, int)
{
    Servicios::avisoNoImplementada();
}
void AccionesVisor::CmdVer_Click(FrmFCRmPendientes &)
{
    Servicios::avisoNoImplementada();
}
void AccionesVisor::CmdEmail_Click(FrmFCRmPendientes &)
{
    Servicios::avisoNoImplementada();
}
void AccionesVisor::CmdExcel_Click(FrmFCRmPendientes &)
{
    Servicios::avisoNoImplementada();
}
void AccionesVisor::cmdVerEstados_Click(FrmFCRmPendientes &)
{
    Servicios::avisoNoImplementada();
}
void AccionesVisor::cmdAsociarOTPR_Click(FrmFCRmPendientes &)
{
    Servicios::avisoNoImplementada();
}
// "&Grabar" of the status panel: the movement of the selected document, the closing of a work order
// its status finishes, the notice once the movement is stored, and the history reloaded.
void AccionesVisor::CmdGrabar_Click(FrmFCRmPendientes &visor)
{
    // With no document loaded in the window there is nothing to attach a movement to, so the click
    // ends without a message.
    if (visor.mIdComprobante.isEmpty())
        return;
    // No state chosen («Agregar Estado» empties the list's text): nothing is recorded, and the
    // operator is told so.
    if (visor.cboEstados->currentText().trimmed().isEmpty()) {
        Dialogos::MsgBox(Visor::MensajeSinEstado, vbOKOnly + vbExclamation, ABM_Varios::TituloEstado);
        return;
    }
    // The movement takes the document, task and account from the window's fields, not from the
    // selected row. The notice depends on the result.
    if (Visor::GrabarEstado(visor.mTC, visor.mIdComprobante, visor.mIdTarea, visor.mCuenta,
                            visor.cboEstados->currentText(), visor.txtObv->toPlainText()))
        MsgBoxTemporal::MensajeTemporal(Visor::MensajeEstadoGrabado, vbInformation, ABM_Varios::TituloEstado,
                                        0);
    // Stands outside the condition, so the history is read again even when GrabarEstado returns
    // false.
    visor.CargarHistorial(visor.mIdComprobante, visor.mTC);
}
void AccionesVisor::cmdBotones_Click(FrmFCRmPendientes &, int)
{
    Servicios::avisoNoImplementada();
}
void AccionesVisor::cmdAsociarDocREC_Click(FrmFCRmPendientes &)
{
    Servicios::avisoNoImplementada();
}

// The swap leaves the former object in the parameter, and returning it hands its ownership to the
// caller. Ignoring the result destroys that object; keeping it allows it to be installed again
// later. Passing nullptr uninstalls the present one.
std::unique_ptr<AccionesVisor> AccionesVisor::instalar(std::unique_ptr<AccionesVisor> acciones)
{
    std::swap(acciones, g_accionesVisor);
    return acciones;
}
