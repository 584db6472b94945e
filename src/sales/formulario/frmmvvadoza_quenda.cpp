// FrmMvVadoza: the customer-specific order split on the form's grids, type list and header.
#include "document/grilla/area_lineas_vista.h"
#include "platform/ui/dialogos.h"
#include "sales/formulario/frmmvvadoza_interno.h"

#include "platform/servicios.h"
#include "util/globales.h"

#include <QComboBox>
#include <QLabel>

// Runs one routine of the order split with a complete set of services: hooks already installed are
// kept, and the gaps are filled with the form's own routines.
void FrmMvVadoza::conQuenda(const std::function<void(Ventas::AnalisisQuenda &)> &rutina)
{
    // Completed on a copy, so serviciosQuenda keeps only what was installed from outside. Filling
    // the member itself would wrap MuestraEncabezado once more at every call.
    Ventas::ServiciosQuenda s = serviciosQuenda;
    s.MSFlexGrid1 = &area.MSFlexGrid1;
    s.MSFlexGrid2 = &area.MSFlexGrid2;
    s.MSFlexGrid3 = &area.MSFlexGrid3;
    if (!s.getClasificacionCliente)
        s.getClasificacionCliente = [this] { return getClasificacionCliente(); };
    if (!s.SeleccionaTC)
        s.SeleccionaTC = [this](int indice) {
            // The flag marks the index change as a load, and is lowered before the explicit
            // CmbTC_Click. That call also covers an index that is already current, for which the
            // combo box signals no change.
            m_cargando = true;
            CmbTC->setCurrentIndex(indice);
            m_cargando = false;
            CmbTC_Click();
        };
    if (!s.HabilitaTC)
        s.HabilitaTC = [this](bool habilitado) { CmbTC->setEnabled(habilitado); };
    if (!s.InicializaGrids)
        s.InicializaGrids = [this] {
            cmn.InicializaGrids(&area.MSFlexGrid1, &area.MSFlexGrid2, &area.MSFlexGrid3, &area.txtEdit,
                                &area.txtEdit2, &area.txtEdit3, medidorDeFuente(font()), estado.FNTC(),
                                &MSFlexGrid4);
            // The widths are restored after the grids are initialised, and the view is
            // synchronised last so that it shows the final layout.
            RestauraAnchosGrilla();
            vistaLineas->sincronizar();
        };
    if (!s.AsignarDatosComprobante)
        s.AsignarDatosComprobante = [this](ClsCmnCptes::ArgumentosCarga &a) {
            cmn.AsignarDatosComprobante(a);
            vistaLineas->sincronizar();
        };
    // Moves the current row of the article grid, the row that the line routines of the form read
    // through Row().
    if (!s.FilaActual)
        s.FilaActual = [this](int fila) { area.MSFlexGrid2.setRow(fila); };
    if (!s.Grabar)
        // The command bar's save; a refused or failed save leaves mHayError, which stops the split.
        s.Grabar = [this] {
            QString etiqueta = QStringLiteral("GRABAR");
            UtilJix1_click(etiqueta);
        };
    if (!s.Inicializa)
        s.Inicializa = [this] { Inicializa(); };
    // The installed routine is captured before the member is replaced; calling s.MuestraEncabezado
    // from inside the new lambda would not reach it.
    const auto muestraExterna = s.MuestraEncabezado;
    s.MuestraEncabezado = [this, muestraExterna] {
        // The form's label and fields are brought up to date first, so an installed routine runs
        // on a header already showing the new state.
        lblTC->setText(estado.lblTC);
        mostrarCampos();
        if (muestraExterna)
            muestraExterna();
    };
    // Checked after the gaps are filled, so only a service that neither the caller nor the form
    // supplied is reported.
    Servicios::exigir("ServiciosQuenda", sinLlenar(s));
    // The analysis lives for this call only and works on the form's own state, so what the routine
    // changes there remains after it ends.
    Ventas::AnalisisQuenda q(estado, doc.mEnAnalisisPresentacion, s);
    rutina(q);
    // A last refresh for grid changes the routine made directly, outside the services that
    // synchronise by themselves.
    vistaLineas->sincronizar();
}

// Entry point after pending documents have been collected; the form's order-invoicing flag and the
// program's additional parameter are read when the routine runs.
void FrmMvVadoza::Quenda_TrasRecogida()
{
    conQuenda([this](Ventas::AnalisisQuenda &q) {
        q.TrasRecogida(estado.mFacturacionPedidosQuenda, ModGlobal::gParametroAdicional);
    });
}

void FrmMvVadoza::Quenda_AnalizaComprobante(const QString &CpteForzado)
{
    // Capturing the parameter by reference is sound because conQuenda runs the routine before it
    // returns and does not keep it.
    conQuenda([&](Ventas::AnalisisQuenda &q) { q.Quenda_AnalizaComprobante(CpteForzado); });
}

void FrmMvVadoza::Quenda_AnalizarArticulosSegunPresentacion(const QString &clasificacion_cliente)
{
    conQuenda([&](Ventas::AnalisisQuenda &q) {
        q.Quenda_AnalizarArticulosSegunPresentacion(clasificacion_cliente);
    });
}

void FrmMvVadoza::Quenda_AnalizarArticulosSegunPresentacionFP(const QString &clasificacion_cliente)
{
    conQuenda([&](Ventas::AnalisisQuenda &q) {
        q.Quenda_AnalizarArticulosSegunPresentacionFP(clasificacion_cliente);
    });
}

void FrmMvVadoza::Quenda_AnalizarArticulosSegunPresentacionFC(const QString &clasificacion_cliente)
{
    conQuenda([&](Ventas::AnalisisQuenda &q) {
        q.Quenda_AnalizarArticulosSegunPresentacionFC(clasificacion_cliente);
    });
}
