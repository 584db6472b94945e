#pragma once
// The frame of the sales form: its state, the load and its options, the launch modes, activation, keys, the
// status bars, the unload and the event log. A view on the form (references to its members and its routines),
// made by Vadoza::marco(FrmMvVadoza &).

#include "sales/arranque/anchos_grilla.h"
#include "sales/arranque/carga_ventas.h"
#include "sales/arranque/documento_blanco.h"
#include "sales/arranque/lanzamiento_ventas.h"
#include "sales/arranque/lote_debitos.h"
#include "sales/arranque/opciones_carga.h"
#include "sales/arranque/orden_tabulacion.h"
#include "sales/comun/frmmvvadoza_estado.h"
#include "sales/formulario/barra_documento_ventana.h"
#include "sales/formulario/frmcptexlote.h"
#include "sales/formulario/panel_imagen_ui.h"
#include "startup/barra_estado_ui.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <QPointer>
#include <QString>
#include <QStringList>

class FrmMvVadoza;
class QWidget;

namespace Vadoza {

struct Marco {
    FrmMvVadoza &forma;
    Ventas::EstadoVentas &estado;
    BarraEstadoDocumentoVentana *&StatB;
    BarraEstadoVentana *&sbStatusBar;
    Ventas::ResultadoCarga Load(const Ventas::EntornoCarga &e);
    std::shared_ptr<PanelImagenVentas> &panelImagen;
    const Ventas::OrdenTabulacion &ordenTabulacion() const;
    QWidget *controlDeOrden(const QString &nombre) const;
    bool &pAceptar;
    Ventas::PasosDescarga &pasosDescarga;
    static std::optional<QString> SeleccionaFecha(const QString &actual, QWidget *padre = nullptr);
    Ventas::EstadoLanzamiento &lanzamiento;
    Ventas::ServiciosLanzamiento &serviciosLanzamiento;
    Ventas::VariablesDocumento &doc;
    Ventas::AjustesBlanco &ajustesBlanco;
    bool &mEnComodato;
    void Inicializa();
    void DetalleOn(bool Off);
    bool EsModoTrabajoTPV();
    std::function<bool()> &EsModoSilencioso;
    std::function<void()> &ComandoCerrar;
    void DatosUsuario();
    void Form_Activate();
    void Form_KeyDown(std::int16_t &KeyCode, std::int16_t Shift);
    void StatB_PanelDblClick(int Panel);
    bool &PEsModificacionCpte;
    bool &CancelNDAuto;
    Ventas::OpcionesCarga &opciones;
    Ventas::EstadoLoteDebitos &loteDebitos;
    QPointer<FrmCpteXLote> &progresoLote;
    Ventas::ServiciosCarga &serviciosCarga;
    QStringList serviciosSinLlenar(bool sustitutos = false);
    QString &NombrePrograma;
    QString &CarpetaEventos;
    void RegistraEventosVsC(QString &TextoEvento);
};

Marco marco(FrmMvVadoza &f);

} // namespace Vadoza
