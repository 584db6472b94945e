// The header routines of the sales form on its widgets: each runs on the form's state and the
// header widgets then show the result.
#include "sales/formulario/encabezado_ventas_ui.h"
#include "sales/formulario/frmmvvadoza_interno.h"
#include "util/controles.h"

#include <QLineEdit>

// Built anew on each call, so a settings reader or grid content that changes between two routines
// is seen by the later one. The callbacks hold the form itself and must not outlive it.
Ventas::EntornoEncabezado FrmMvVadoza::entornoEncabezado()
{
    Ventas::EntornoEncabezado e;
    e.cfg = m_entorno.cfg ? m_entorno.cfg : Ventas::LectorCfg();
    e.GrillasTienenDatos = [this] {
        return ModGlobal::GrillasTienenDatos({&area.MSFlexGrid1, &area.MSFlexGrid2, &area.MSFlexGrid3});
    };
    e.MensajeMedio = [this](const QString &m) { MensajeMedio(m); };
    return e;
}

void FrmMvVadoza::mostrarEncabezado()
{
    mostrarCampos();
    if (vistaEncabezado)
        vistaEncabezado->mostrar();
}

void FrmMvVadoza::Blanquea_Encabezado()
{
    Ventas::Blanquea_Encabezado(estado);
    mostrarEncabezado();
}

void FrmMvVadoza::BlanqueaAP()
{
    Ventas::BlanqueaAP(estado);
    mostrarEncabezado();
}

void FrmMvVadoza::NumerosEnabled(bool Si)
{
    Ventas::NumerosEnabled(estado, Si);
    mostrarEncabezado();
}

void FrmMvVadoza::ChkCambiar(int Valor)
{
    Ventas::ChkCambiar(estado, Valor);
    mostrarEncabezado();
}

void FrmMvVadoza::AsignaDatosclienteTXT(ADODB::Recordset &rs)
{
    // What was written before an error stays on view; the error goes on to the caller's trap.
    struct AlSalir {
        FrmMvVadoza *f;
        // The destructor runs on a normal return and while an exception unwinds, which is why the
        // refresh is not a plain last line here.
        ~AlSalir() { f->mostrarEncabezado(); }
    } alSalir{this};
    Ventas::AsignaDatosclienteTXT(estado, doc, rs, entornoEncabezado());
}

void FrmMvVadoza::UsarDomicilioFiscal(ADODB::Recordset &rs)
{
    Ventas::UsarDomicilioFiscal(estado, rs);
    mostrarEncabezado();
}

QString FrmMvVadoza::getClasificacionCliente()
{
    return Ventas::getClasificacionCliente(estado);
}

void FrmMvVadoza::CargaMonedaCotizacion()
{
    // The same guard as for the customer's data: currency and rate reach the widgets even when the
    // load ends in an error.
    struct AlSalir {
        FrmMvVadoza *f;
        ~AlSalir() { f->mostrarEncabezado(); }
    } alSalir{this};
    Ventas::CargaMonedaCotizacion(estado, doc, entornoEncabezado());
}

void FrmMvVadoza::EncabezadoBlanco()
{
    estado.LblDesc.fill(QString());
    estado.TxtCliente = QStringLiteral("...");
    // Currency and rate are emptied before the list is looked at, so that with no currency to
    // choose nothing of the previous document remains.
    doc.mMoneda.clear();
    doc.mCotizacion = 0;
    if (estado.CmbMoneda.List.isEmpty())
        estado.CmbMoneda.List = Ventas::ListaMonedas();
    // Tested again because the list just asked for may itself be empty; index 0 would then point
    // at no currency.
    if (!estado.CmbMoneda.List.isEmpty()) {
        estado.CmbMoneda.ListIndex = 0;
        CargaMonedaCotizacion();
    }
    mostrarEncabezado();
}
