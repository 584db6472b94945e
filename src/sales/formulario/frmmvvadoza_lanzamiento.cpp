// FrmMvVadoza: the launch modes and the documents named at start-up, as the load reaches them (its
// steps run under the load's trap, frmmvvadoza_opciones.cpp).
#include "sales/formulario/frmmvvadoza_interno.h"

#include "document/totales/clstotales.h"
#include "platform/trampa.h"
#include "sales/lineas/precios_viaje.h"
#include "util/errores.h"
#include "util/globales.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

// Lends the launch logic the form's grids, settings and callbacks, prices the lines of a trip and
// paints the outcome on the widgets. The launcher refills the form's one serviciosLanzamiento on
// each call, so the pointers in it lead into the form and are valid only while the form lives. The
// other two methods read their input from estado and lanzamiento.
Ventas::Lanzamiento FrmMvVadoza::lanzador()
{
    Ventas::ServiciosLanzamiento &s = serviciosLanzamiento;
    s.MSFlexGrid1 = &area.MSFlexGrid1;
    s.MSFlexGrid2 = &area.MSFlexGrid2;
    s.MSFlexGrid3 = &area.MSFlexGrid3;
    s.cmn = &cmn;
    s.doc = &doc;
    s.mCantidadesDeOrigen = &area.mDetalleBloqueado;
    s.pCerrar = pCerrar;
    s.gAutorizacionNP = gAutorizacionNP;
    s.cfg = m_entorno.cfg;
    s.nombreMaquina = m_entorno.nombreMaquina;
    s.LblUneg = m_entorno.gUnidadNegocio;
    s.ClickTC = [this] {
        // Emptying and refilling a combo box moves its current index and emits signals. The flag
        // is up meanwhile, and CmbTC_Click() then runs once, with the final index in place.
        m_cargando = true;
        CmbTC->clear();
        CmbTC->addItems(estado.CmbTC);
        CmbTC->setCurrentIndex(estado.ListIndex);
        m_cargando = false;
        CmbTC_Click();
    };
    s.ComprometeTxtEdit2 = [this](const QString &dataField, const QString &texto) {
        area.txtEdit2.setProperty("DataField", dataField);
        area.txtEdit2.setText(texto);
        std::int16_t tecla = 13;
        area.TxtEdit2_KeyDown(tecla, 0);
    };
    // Set only when empty, so a callback installed earlier survives this call, unlike the fields
    // above.
    if (!s.Ocultar)
        s.Ocultar = [this] { hide(); };
    if (!s.Grabar)
        s.Grabar = [this] {
            QString etiqueta = QStringLiteral("GRABAR");
            UtilJix1_click(etiqueta);
        };
    return Ventas::Lanzamiento(estado, lanzamiento, s);
}

void FrmMvVadoza::PreciosCompraViaje()
{
    if (!totales)
        return;
    Ventas::EntornoPreciosViaje e(area.MSFlexGrid2, *totales);
    e.reparto = lanzamiento.txtRepartoEnabled ? txtReparto->text() : lanzamiento.txtReparto;
    e.condIvaEmpresa = ajustesBlanco.mCondIvaEmpresa;
    // A negative index means the field is absent. It is tested before the cast, since -1 as size_t
    // would be a huge subscript.
    const int condicion = estado.IndiceCampo(QStringLiteral("CONDICIONIVA"));
    e.condIvaCliente = condicion < 0 ? QString() : estado.txtfields[std::size_t(condicion)].Text;
    e.insumosExentos = estado.ChkInsumosExentos == 1;
    e.mRobaIvaProforma = ajustesBlanco.mRobaIvaProforma;
    e.tc = estado.FNTC();
    e.ValidaPrecio = [this](int fila, const QString &importe) {
        // The row goes first so that the validation finds the grid on that line; it is not put
        // back here.
        area.MSFlexGrid2.setRow(fila);
        area.txtEdit2.setProperty("DataField", QStringLiteral("ArtImporte"));
        area.txtEdit2.setText(importe);
        CampoValida(area.txtEdit2);
    };
    Ventas::PreciosCompraViaje(e);
}

void FrmMvVadoza::mostrarLanzamiento()
{
    lblTC->setText(estado.lblTC);
    if (!lanzamiento.txtRepartoEnabled) { // the trip of an order made a delivery note
        txtReparto->setText(lanzamiento.txtReparto);
        txtReparto->setEnabled(false);
    }
    if (lanzamiento.coloresElectronicos)
        for (QLabel *etiqueta : {lblDetalle, Label2, LblTotal})
            etiqueta->setStyleSheet(QStringLiteral("background-color: #0000ff; color: #ffffff"));
    // A negative number, or a hidden tab, leaves the current tab as it is.
    if (lanzamiento.tabSeleccionada >= 0 && SSTab1->isTabVisible(lanzamiento.tabSeleccionada))
        SSTab1->setCurrentIndex(lanzamiento.tabSeleccionada);
    mostrarCampos();
}
