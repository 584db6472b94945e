// The sales document of the form: its delivery panel and switches picked from the form's parts, then
// the document built from them (documento_venta_armado.h).
#include "document/totales/clstotales.h"
#include "sales/formulario/documento_venta_armado.h"
#include "sales/formulario/frmmvvadoza_interno.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

namespace Ventas {

DocumentoVenta armaDocumentoVenta(FrmMvVadoza &form)
{
    if (!form.totales)
        form.totales = std::make_shared<clsTotales>();
    EstadoCabecera c;
    if (form.ramaCuenta)
        c.ChkReparto = form.ramaCuenta->estado.ChkReparto;
    c.txtReparto = form.txtReparto ? form.txtReparto->text() : QString();
    c.mPideNroReparto = form.ajustesBlanco.mPideNroReparto;
    c.mIdReparto = form.doc.mNroReparto;
    c.mRepartoPorRemito = form.doc.mRepartoPorRemito;
    c.mChofer = form.grabacion.mChofer;
    c.mFechaEntrega = form.grabacion.mFechaEntrega;
    c.lblDescVencimiento = form.lblDescVencimiento ? form.lblDescVencimiento->text() : QString();
    const auto pulsado = [](QAction *a) { return a && a->isChecked() ? 1 : 0; };
    c.TbarImp1 = pulsado(form.TbarImpBotones[0]);
    c.TbarImp5 = pulsado(form.TbarImpBotones[4]);
    c.mModoFacturaElectronica = form.lanzamiento.mModoFacturaElectronica;
    c.mEnControladorFiscal = form.ramasCondicion && form.ramasCondicion->estado.mEnControladorFiscal;
    c.mIdCpteAnticipo = form.anticipos.mNroFacturaAnticipo;
    c.mBloqueoMarkUp = form.doc.mBloqueoMarkUp;
    c.mDevolucionEnComodato = form.opciones.mDevolucionEnComodato;
    c.mMoneda = form.doc.mMoneda;
    c.mViaje = form.lanzamiento.mViaje;
    c.mDiferenciaConAplicado = form.mDiferenciaConAplicado;
    c.mDatosTransporte = form.doc.mDatosTransporte;
    c.mFinalizarNP = form.grabacion.mFinalizaNP;
    c.mPIVA = form.estado.mPorcIVA;
    c.mPreciosFinales = form.opciones.mPreciosFinales;
    c.mFacturaNPPreparadas = form.estado.mFacturaNPPreparadas;
    DocumentoVenta d = armaDocumentoVenta(form.estado, c, form.area.MSFlexGrid1, form.area.MSFlexGrid2,
                                          form.area.MSFlexGrid3, *form.totales);
    d.electronica.miPymeRechazado =
        form.panelAplicacion.ChkMiPymeRechazadoVisible && form.panelAplicacion.ChkMiPymeRechazado == 1;
    d.electronica.sistemaTransmision = form.grabacion.pSistemaDeTransmisionMiPymeFCE;
    d.banderas.enAnalisisPresentacion = form.doc.mEnAnalisisPresentacion;
    d.banderas.pasoGrabacion = form.mPasoGrabacion;
    return d;
}

} // namespace Ventas
