// FrmMvVadoza: the command bar's handler joined to the form's routines, and the order-lock notice.
#include "sales/formulario/frmmvvadoza_interno.h"

#include "controls/utiljix.h"
#include "document/totales/clstotales.h"
#include "platform/ui/dialogos.h"
#include "sales/encabezado/rama_condicion_lista.h"
#include "sales/escritura/anulacion_cpte.h"
#include "sales/formulario/frmimportar.h"
#include "util/soporte.h"

#include <QLabel>
#include <QLineEdit>

void FrmMvVadoza::conectarBarra()
{
    comandos = std::make_unique<Ventas::BarraVentas>(
        estado, *UtilJix1,
        Ventas::BarraVentas::Banderas{mDescuentoAutorizado, pAceptar, gAutorizacionNP,
                                      doc.mEnAnalisisPresentacion, ajustesBlanco.mClaveCancelarTPV});
    Ventas::PasosBarra &p = comandos->pasos;
    p.CierraBusquedaCodigo = [this] { CierraBusquedaCodigo(); };
    p.EsModoTrabajoTPV = [this] { return EsModoTrabajoTPV(); };
    p.Inicializa = [this] { Inicializa(); };
    p.AbrirRecordset = [this](const QString &tabla) { AbrirRecordset(tabla); };
    p.importar = [this] { importar(); };
    p.CmdConsultar = [this] { CmdConsultar(); };
    p.ReporteFiscal = [] { Ventas::rtPrnFiscal().MuestraUtilidadesFiscal(); };
    p.GuardaAnchosGrilla = [this] {
        if (pasosDescarga.GuardaAnchosGrilla)
            pasosDescarga.GuardaAnchosGrilla();
    };
    p.Form_Unload = [this] {
        if (!m_descargado)
            Form_Unload();
    };
    p.BuscaCpteDefault = [this] { BuscaCpteDefault(); };
    p.CmbTC_Click = [this] { CmbTC_Click(); };
    p.DetalleAplicacion = [this] {
        if (estado.seams.DetalleAplicacion)
            estado.seams.DetalleAplicacion();
    };
    p.FocoCampo = [this](const QString &dataField) {
        const int i = estado.IndiceCampo(dataField);
        if (i < 0)
            return;
        estado.mIndiceCampoActual = i;
        txtfields.at(std::size_t(i))->setFocus();
    };
    p.CampoValida = [this](const QString &dataField) {
        const int i = estado.IndiceCampo(dataField);
        if (i >= 0 && estado.seams.CampoValida)
            estado.seams.CampoValida(i);
        mostrarCampos();
    };
    p.FocoTxtAux1 = [this] { FocoEnTxtAux1(); };
    p.PideClave = [this]() -> std::optional<QString> { return FrmInputContrasenia::Pedir(this); };
    p.Total = [this] { return totales ? totales->mTotal : Moneda(); };
    // A stored document is in the form when it was opened on one or to change one.
    p.CpteGrabado = [this] {
        return estado.mCpteEnLineaComando || PEsModificacionCpte || estado.mModificacionRemitos ||
               estado.mModificacionPedidos || estado.mModificacionFacturas || estado.mModificacionRecepcion;
    };
    // «Borrar» on a stored document: annulled where it stands, never stored again.
    p.AnulaComprobanteGrabado = [this] {
        const auto campo = [this](const char *dataField) {
            const int i = estado.IndiceCampo(QLatin1String(dataField));
            return i < 0 ? QString() : estado.txtfields[std::size_t(i)].Text;
        };
        Ventas::DocumentoAnulado d;
        d.TC = ToziJix2::CodigoTipoComprobante(estado.FNTC().trimmed());
        d.IdComprobante = campo("SUCURSAL") + campo("NUMERO") + campo("LETRA");
        d.Nombre = campo("Nombre");
        d.lblTC = estado.lblTC;
        d.AP_Sucursal = campo("AP_Sucursal");
        d.AP_Numero = campo("AP_Numero");
        d.AP_Letra = campo("AP_Letra");
        d.Total = totales ? totales->mTotal : Moneda();
        return Ventas::AnulaComprobanteGrabado(d, operadorGrabacion ? *operadorGrabacion
                                                                    : Ventas::operadorSinFormulario());
    };
    if (!ComandoCerrar)
        ComandoCerrar = [this] {
            QString tecla = QStringLiteral("CERRAR");
            UtilJix1_click(tecla);
        };
}

void FrmMvVadoza::UtilJix1_click(QString &BTag)
{
    comandos->UtilJix1_click(BTag);
    if (!m_descargado)
        mostrarCampos();
}

bool FrmMvVadoza::VerificaBloqueoPedido(bool &MostrarMensaje, QString &ObservacionesNP)
{
    return Ventas::VerificaBloqueoPedido(estado, MostrarMensaje, ObservacionesNP);
}
