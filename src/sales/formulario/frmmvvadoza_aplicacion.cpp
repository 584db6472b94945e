// FrmMvVadoza: the associated-document panel of the chosen type joined to the form's widgets,
// settings, numbering and the password dialog.
#include "sales/formulario/frmmvvadoza_interno.h"

#include "db/db_dll.h"
#include "document/servicios/impresora_comprobante.h"
#include "document/totales/clstotales.h"
#include "platform/ui/dialogos.h"
#include "sales/arranque/menu_ventas.h"
#include "sales/encabezado/rama_cuenta.h"
#include "sales/formulario/frmimportar.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

void FrmMvVadoza::DetalleAplicacion()
{
    // Without an open database (a form not connected yet) nothing is looked up or numbered.
    const bool conBase = gDB_Dll().tieneConexion() && gDB_Dll().gCnn().State() == ADODB::adStateOpen;
    const Ventas::LectorAjuste cfg =
        m_entorno.cfg ? m_entorno.cfg
        : conBase     ? Ventas::LectorCfg()
                      : Ventas::LectorAjuste([](const QString &) { return QStringLiteral(" "); });
    Ventas::EntornoDetalleAplicacion e;
    e.cfg = cfg;
    e.gTituloClientes = ModGlobal::gTituloClientes;
    e.mCuentaCtroDist = ajustesBlanco.mCuentaCtroDist;
    e.mRobaIvaProforma = ajustesBlanco.mRobaIvaProforma;
    e.mClaveCancelarTPV = ajustesBlanco.mClaveCancelarTPV;
    e.mPedirClaveNC = ajustesBlanco.mPedirClaveNC;
    e.modoRemitoTR = mLanzamientoRemitoTR;
    e.mTc = totales ? &totales->mTc : nullptr;
    e.ChkReparto = ramaCuenta ? &ramaCuenta->estado.ChkReparto : nullptr;
    e.EsEgresoStock = [this](const QString &tc) { return EsEgresoStock(tc); };
    e.DestinoImpresora = [conBase](const QString &tc, const QString &letra) {
        if (!conBase)
            return QString();
        QString impresora, destino, claveEstacion; // an empty key stands for this workstation
        std::int16_t copias = 1, lineas = 0;
        ModGlobal::ObtieneImpresoraComprobante(tc, letra, impresora, copias, lineas, destino, claveEstacion);
        return destino;
    };
    // The password the blank document read; a clear one is stored again as its hash.
    e.ClaveGuardada = [this, conBase] {
        const QString leida = ajustesBlanco.mClaveCancelarTPV;
        ajustesBlanco.mClaveCancelarTPV =
            Ventas::ClaveTPVGuardada([leida](const QString &) { return leida; },
                                     [conBase](const QString &clave, const QString &valor) {
                                         if (conBase)
                                             ModGlobal::GrabaDfg(clave, Valor(valor));
                                     });
        return ajustesBlanco.mClaveCancelarTPV;
    };
    e.PideClave = [this]() -> std::optional<QString> { return FrmInputContrasenia::Pedir(this); };
    e.VuelveAFactura = [this] { MnuComprobante1_Click(0); };
    e.AsignarNumeroComprobante = [this, conBase](bool Reasignar) {
        if (conBase && AsignarNumeroComprobante)
            AsignarNumeroComprobante(Reasignar);
    };
    const QString cuentaAntes = estado.txtfields.empty() ? QString() : estado.txtfields[0].Text;
    Ventas::DetalleAplicacion(estado, doc, panelAplicacion, e);
    mostrarPanelAplicacion();
    // A default customer put in the account box is selected, so that typing replaces it.
    if (!txtfields.empty() && estado.txtfields[0].Text != cuentaAntes && txtfields[0]->hasFocus())
        txtfields[0]->selectAll();
}

void FrmMvVadoza::mostrarPanelAplicacion()
{
    // The save and the pick read the box as "available" when it is shown.
    if (ramaCuenta)
        ramaCuenta->estado.ChkRepartoDisponible = panelAplicacion.ChkRepartoVisible;
    const Ventas::PanelAplicacion &p = panelAplicacion;
    if (lblTitulo)
        lblTitulo->setText(p.lblTitulo);
    if (lblTC) {
        lblTC->setText(estado.lblTC);
        lblTC->setVisible(p.lblTCVisible);
    }
    if (ChkMiPymeRechazado) {
        ChkMiPymeRechazado->setVisible(p.ChkMiPymeRechazadoVisible);
        ChkMiPymeRechazado->setChecked(p.ChkMiPymeRechazado == 1);
    }
    if (ChkReparto) {
        ChkReparto->setVisible(p.ChkRepartoVisible);
        ChkReparto->setEnabled(p.ChkRepartoEnabled);
        ChkReparto->setChecked(ramaCuenta && ramaCuenta->estado.ChkReparto == 1);
    }
    if (TBPedidosBotones[1])
        TBPedidosBotones[1]->setEnabled(p.TomaPedidoEnabled);
    if (mnuFacturasTr)
        mnuFacturasTr->setVisible(p.EntregasVisible);
    if (TbrCargaCpteBotones[7])
        TbrCargaCpteBotones[7]->setVisible(p.EntregasVisible);
    mostrarEncabezado(); // the exempt boxes, the print destination and the customer field
}
