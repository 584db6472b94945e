#pragma once
// The sales form's full declaration, for the form's own files (src/sales/formulario/); the build
// refuses it outside that folder and app/ (cmake/cara_formulario.py). Callers, the program's hooks
// and the tests reach the form through frmmvvadoza.h and its parts through frmmvvadoza_encabezado.h,
// _lineas.h, _totales.h, _grabacion.h, _menus.h and _marco.h (frmmvvadoza_partes.cpp makes them).
//
// FrmMvVadoza, "Carga de Comprobantes de Vadoza": the sales form. It shows the widget-free state
// (EstadoVentas) that its load fills and hosts the line area (AreaLineas, document library): the
// header with the document-type combo and the header fields (txtfields), the company panel, the
// middle caption, the line tabs SSTab1 with the four grids, the command bar UtilJix1, the two code
// search boxes, the status bars StatB (the document's) and sbStatusBar (the program's), the menus
// "Operaciones" and "Pendientes", the pending-documents toolbar TbrCargaCpte and the print toolbar
// TbarImp. Commands the program has no routine for tell the operator "Opcion no Implementada!".
//
//   auto *f = new FrmMvVadoza;
//   f->estado.pLlamadaInterna = true;                         // opened by another form
//   f->estado.gLineaDeComando = QStringLiteral("@ParametroAdicional=SOLOREMITOS");
//   f->Load(Ventas::EntornoCarga::Programa());
//   f->show();

#include "document/grilla/area_lineas.h"
#include "document/servicios/clscmncptes.h"
#include "platform/vida_formulario.h"
#include "sales/arranque/anchos_grilla.h"
#include "sales/arranque/barra_ventas.h"
#include "sales/arranque/carga_ventas.h"
#include "sales/arranque/documento_blanco.h"
#include "sales/arranque/lanzamiento_ventas.h"
#include "sales/arranque/lote_debitos.h"
#include "sales/arranque/marco_ventas.h"
#include "sales/arranque/opciones_carga.h"
#include "sales/arranque/orden_tabulacion.h"
#include "sales/encabezado/comandos_encabezado.h"
#include "sales/encabezado/condiciones_cliente.h"
#include "sales/encabezado/detalle_aplicacion.h"
#include "sales/encabezado/encabezado_cpte.h"
#include "sales/encabezado/encabezado_ventas.h"
#include "sales/encabezado/fuentes_encabezado.h"
#include "sales/encabezado/numeracion_ventas.h"
#include "sales/encabezado/teclas_encabezado.h"
#include "sales/escritura/asiento_mutuales.h"
#include "sales/escritura/centros_costo_venta.h"
#include "sales/escritura/grabacion_cpte.h"
#include "sales/escritura/operador_grabacion.h"
#include "sales/formulario/grabar_ventas.h"
#include "sales/formulario/intentos_grabar.h"
#include "sales/formulario/tras_grabar_formulario.h"
#include "sales/grabacion/devolucion_proveedores.h"
#include "sales/grabacion/entradas_grabacion.h"
#include "sales/grabacion/politicas.h"
#include "sales/lineas/analisis_quenda.h"
#include "sales/lineas/controles_lineas.h"
#include "sales/lineas/credito_ventas.h"
#include "sales/lineas/info_linea.h"
#include "sales/lineas/recargo_tarjeta.h"
#include "sales/lineas/registro_articulo.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <QPointer>
#include <QWidget>
#include <vector>

class MenuVadoza;
class PanelImagenVentas;
class AnfitrionConsultasVentas;
class AnfitrionPendientesVentas;
class AnfitrionCargaVentas;
class AnfitrionDiferenciasVentas;
class TbrCargaCpte;
class TBPedidos;
class AnfitrionPedidosVentas;
class FrmMarcaVista;
class EncabezadoVentasVista;
class EntradaRapidaVista;
class BultosVista;
class ResultadosBusquedaVista;
class AreaLineasVista;
class BarraEstadoDocumentoVentana;
class BarraEstadoVentana;
class BusquedaCodigo;
class clsTotales;
class FrmCpteXLote;
class IntentosFormulario;
class GrillaFlexVista;
class QAbstractButton;
class QAction;
class QCheckBox;
class QCloseEvent;
class QKeyEvent;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QTabWidget;
class QToolBar;
class QToolButton;
class UtilJix;
namespace Documento {
class ControlValidado;
}
namespace Ventas {
using Documento::ControlValidado;
class RamasPrecios;
class CeldaCantidad;
struct PrecioArticulo;
class RamasArticulo;
class LlenadoArticulo;
struct LineasValidacion;
class ValidacionCampos;
class RamasCondicionLista;
class RamasArticulo;
class LineaArticulo;
class TotalesGrillas;
struct ServiciosCuenta;
class RamaCuenta;
class RamasNumero;
class RamasFecha;
class RamasAplicado;
class VerificadorPercepcion;
} // namespace Ventas

class FrmMvVadoza : public QWidget, public AnfitrionAreaLineas {
public:
    explicit FrmMvVadoza(QWidget *parent = nullptr);
    ~FrmMvVadoza() override;

    // ---- Line area -------------------------------------------------------------------------------
    ClsCmnCptes cmn; // the form's ClsCmnCptes
    AreaLineas area; // MSFlexGrid1 to 3, txtEdit to txtEdit3 and the area's flags

    // The form's state; its entry flags are the line area's.
    Ventas::EstadoVentas estado{&area};

    // ---- Work-order work invoiced with the customer (set by the form's opener) -------------------
    bool AutoFacturaAdicionales = false; // the account's tasks still to invoice, stamped at save
    bool AutoFacturaAgregaOT = false;    // its pending work orders, linked and finalised at save
    QString OtFhIDesde, OtFhIHasta;      // first and last start date of those work orders
    QString ConceptoFijo;                // when not blank, the description of each work-order line
    // The account's tasks and work orders into the other concepts (Ventas::VerAutoFacturaAdicionales).
    void VerAutoFacturaAdicionales();
    // Some other-concepts row, the header row included, holds the key in column 5.
    bool IdBonoCargado(const QString &Cual) const;
    // The desk of the credit notes of received vouchers (frmmvvadoza_bonos.cpp): the lines of the
    // reception dates the operator ticks; launch mode "NCBONOS", and again after each save.
    void CargarNCBonos();

    // ---- Header -----------------------------------------------------------------------------
    QFrame *FrmEnc = nullptr;
    QComboBox *CmbTC = nullptr;
    QLabel *lblTC = nullptr;
    std::vector<QLineEdit *> txtfields; // DataField, Tag and MaxLength of estado.txtfields
    QLineEdit *txtReparto = nullptr;
    // ---- The associated-document panel of the chosen type (frmmvvadoza_aplicacion.cpp) ----
    QLabel *lblTitulo = nullptr;             // "Aplicacion" or "Cpte Asoc."
    QCheckBox *ChkMiPymeRechazado = nullptr; // "R"
    QCheckBox *ChkReparto = nullptr;         // "&Incluir en Reparto" (its tick: ramaCuenta's)
    Ventas::PanelAplicacion panelAplicacion;
    bool mLanzamientoRemitoTR = false; // launch mode "RemitoTR": transport delivery notes only
    // The panel for the type in CmbTC (Ventas::DetalleAplicacion), then numbering; estado.seams
    // runs it.
    void DetalleAplicacion();
    // The panel's state onto its widgets (the delivery-run box from ramaCuenta's state too).
    void mostrarPanelAplicacion();
    std::array<QLabel *, 3> LblEmpresa{};
    QLabel *lblquenda = nullptr;
    BusquedaCodigo *BusquedaCodigo1 = nullptr; // for the header fields
    BusquedaCodigo *BusquedaCodigo2 = nullptr; // for the cell editors

    // ---- Menus and toolbars --------------------------------------------------------------------
    QMenuBar *menuBar = nullptr;
    QMenu *MnuOperaciones = nullptr;
    QMenu *MnuPendientes = nullptr;
    QAction *MnuGrabar = nullptr;
    std::array<QAction *, 3> MnuComprobante1{}; // FACTURA Ctrl+A, PROFORMA Ctrl+C, NOTA DE CREDITO Ctrl+N
    QAction *MnuSalir = nullptr;
    QAction *mnuFacturasTr = nullptr; // "Entregas": TbrCargaCpte button 8
    QToolBar *TbrCargaCpte = nullptr;
    std::array<QAction *, 8> TbrCargaCpteBotones{}; // Buttons(1) to Buttons(8) at 0 to 7
    // ---- The pending-documents toolbar's command (frmmvvadoza_pendientes.cpp) ----
    // Its buttons, the "Pendientes" menu, the supplier-debit batch and the save's follow-up run it
    // through menus->TbrCargaCpte.
    std::unique_ptr<::TbrCargaCpte> cargaCpte;
    bool mDesdeRemitoReparto = false; // the picked delivery note belongs to a delivery run
    QString mIdComplementoTransporte; // the next save's GrabacionVentas::mIdComplementoOrigen
    // Routines of other subsystems the load of a picked document calls.
    struct ServiciosPendientes {
        // FrmMvVadoza.RepartoPorRemito: the remito of the applied-document fields belongs to a
        // delivery run. Unset: false.
        std::function<bool()> RepartoPorRemito;
        // FrmMvVadoza.ObtieneFiltroTareasOT: the condition of the work order's tasks the operator
        // ticked ("" none left). Unset: "Opcion no Implementada!" and the pick ends.
        std::function<QString(const QString &TC, const QString &IdComprobante)> ObtieneFiltroTareasOT;
        // FrmMvVadoza.AsignarDatosComprobantePendientesENtrega: a delivery document's lines into the
        // grids. Unset: "Opcion no Implementada!" before the grids change.
        std::function<void(ClsCmnCptes::ArgumentosCarga &)> AsignarDatosComprobantePendientesENtrega;
    } serviciosPendientes;
    // The header of the document picked last, as the load left it (the later steps of a pick read it).
    std::shared_ptr<ADODB::Recordset> mCabeceraPendiente;
    void conectarPendientes();
    // The loaded lines' prices against today's list prices, offered to bring up to date (a picked
    // document's load and the consolidated remito pick run it after their lines).
    void VerificaDiferenciasPrecios();
    // ---- The orders toolbar (frmmvvadoza_pedidos.cpp): order forms into the articles grid and the
    // bulk insertion; its replenishment grid MSFlexGrid5 is shown inside frmInfoRep. ----
    QToolBar *TBPedidos = nullptr;
    std::array<QAction *, 2> TBPedidosBotones{}; // Buttons(1) "Reposicion", Buttons(2) "TomaPedido"
    std::unique_ptr<::TBPedidos> pedidos;
    GrillaFlexVista *vistaReposicion = nullptr; // MSFlexGrid5
    QString gIdFamilia;                         // a family-code prefix narrowing an order-form load
    void conectarPedidos();
    QToolBar *TbarImp = nullptr;
    std::array<QAction *, 5> TbarImpBotones{}; // Buttons(1) to Buttons(5) at 0 to 4
    UtilJix *UtilJix1 = nullptr;

    // ---- Line area (the grids' views) --------------------------------------------------------
    GrillaFlex MSFlexGrid4; // the control totals of tab 3
    QFrame *FrmDetalle = nullptr;
    QTabWidget *SSTab1 = nullptr; // 0 "&Servicios", 1 "&Articulos", 2 " &Otros Conceptos", 3 "&Totalizador"
    AreaLineasVista *vistaLineas = nullptr;
    GrillaFlexVista *vistaTotalizador = nullptr;
    std::array<QLabel *, 5> lblStockInfo{};
    QCheckBox *ChkMarca = nullptr;
    QCheckBox *ChkLote = nullptr;
    QCheckBox *ChkCodigoBarra = nullptr;
    QCheckBox *ChkStockDeposito = nullptr;
    QLabel *LblMsj = nullptr;
    QLabel *lblDetalle = nullptr; // also LBLDetalle
    QLabel *Label2 = nullptr;     // "Total"
    QLabel *LblTotal = nullptr;
    QLabel *Label9 = nullptr; // "ESTADO" (receptions)
    QComboBox *CmbEstado = nullptr;
    QFrame *FrmCB = nullptr; // quick entry by code
    QLineEdit *TxtAux1 = nullptr;
    QFrame *FrmMarca = nullptr; // quick entry by brand
    BarraEstadoDocumentoVentana *StatB = nullptr;
    BarraEstadoVentana *sbStatusBar = nullptr;

    // ---- Routines -----------------------------------------------------------------------------
    // The first half of the load (and, of the second, the choice of the initial type); the widgets
    // show what it set.
    Ventas::ResultadoCarga Load(const Ventas::EntornoCarga &e);
    // The type combo's click: type, flags and caption follow the selection; the print and message
    // buttons take their INI values.
    void CmbTC_Click();
    // Selects this computer's default type (the click follows).
    void BuscaCpteDefault();
    // The tab order of the position settings (read again when Leer) and the opening line tab.
    void ObtieneTabIndex(bool Leer);
    // The type shortcuts of the "Operaciones" menu.
    void MnuComprobante1_Click(int Index);
    // The middle caption (hidden unless the order split is on).
    void MensajeMedio(const QString &Mensaje);
    // The picture and company panel (PicEmpre, PicLogo over the company labels).
    std::shared_ptr<PanelImagenVentas> panelImagen;
    void DatosEmpresaPantalla();
    void MostrarEmpresa();
    // The command bar's click (the bar, its keys, the menus, the close request and the launch modes
    // press it): the handler of comandos, then the header fields shown again.
    void UtilJix1_click(QString &BTag);
    // The tab order as the form applies it (control names, first to last).
    const Ventas::OrdenTabulacion &ordenTabulacion() const { return m_orden; }
    // The widget of a control named in the tab order; nullptr for none.
    QWidget *controlDeOrden(const QString &nombre) const;

    // ---- AnfitrionAreaLineas -----------------------------------------------------------------
    void CampoValida(EditorCelda &editor) override;
    void RefrescaTotal() override;
    QString FNTC() override { return estado.FNTC(); }
    QString TextoCmbTC() override;
    QString Letra() override;
    bool CodigoBarra() override;
    void DarFoco(QObject *control) override;
    bool Marca() override;
    // The article card follows the line while "Info" is ticked; not while lines are walked by program.
    bool DatosImagen() override;
    void CargarArticulo(const QString &codigo, bool validacionFinal) override;
    void ConsultaHabilitada(bool habilitada) override;
    void FocoEnTxtAux1() override;

    // ---- The unload and the date picker (frmmvvadoza_descarga.cpp) ----
    bool pAceptar = false;        // result for the window that opened the form (pLlamadaInterna)
    bool gAutorizacionNP = false; // opened to authorise a blocked order
    // The opener's: runs when the form has unloaded and hidden itself (a form opened by another
    // window), so that the opener reads pAceptar and unloads it. Empty: nothing.
    std::function<void()> AlDescargarse;
    // The unload's steps that depend on what the form hosts (the grid widths, the totals engine);
    // the form's layout, hiding, the closing routine and the end of the program are its own unless set.
    Ventas::PasosDescarga pasosDescarga;
    // The unload's steps, the form's own where pasosDescarga leaves them unset.
    Ventas::PasosDescarga pasosDeDescarga();
    // Form_Unload: runs once, when the form closes.
    Ventas::SalidaDescarga Form_Unload();
    // The date picker of the F5 lookup: a calendar through the dialog service; the chosen date as
    // "dd/mm/yyyy", nullopt when cancelled.
    static std::optional<QString> SeleccionaFecha(const QString &actual, QWidget *padre = nullptr);

    // ---- Launch modes and documents named at start-up (frmmvvadoza_lanzamiento.cpp) ----
    bool pCerrar = false;                  // save and hide after an order modification (set by the opener)
    Ventas::EstadoLanzamiento lanzamiento; // mViaje, mPuntoVentaEFC, mModoFacturaElectronica
    // Services of other subsystems (stored header, trip prices, automatic extras, stock, save);
    // grids, flags and the rest are filled by the form at each call. Unset save: the command bar's.
    Ventas::ServiciosLanzamiento serviciosLanzamiento;
    // The trip's first purchase document prices the article lines (Ventas::PreciosCompraViaje), each
    // price validated on txtEdit2 as typed; launch mode "RM|NP".
    void PreciosCompraViaje();

    // ---- The blank document, the header and detail switch, the point of sale (frmmvvadoza_blanco.cpp)
    Ventas::VariablesDocumento doc;      // the values a blank document resets
    Ventas::AjustesBlanco ajustesBlanco; // the settings the last blank document read
    std::shared_ptr<clsTotales> totales; // the form's totals object, made by the first blank document
    bool mEnComodato = false;
    bool mPermiteRecargos = false;
    // Seams of other subsystems: the fiscal printer (cancel an open document, open the port;
    // unset: Ventas::CancelaYAbrePuertoFiscal), the user's warehouses and the sale-condition right
    // of a user.
    std::function<void()> CancelaComprobanteAbierto;
    std::function<QString()> ObtieneDepositosUsuario;
    std::function<bool(const QString &usuario)> UsuarioModificaCondicionVenta;
    // A new, empty document of the selected type.
    void Inicializa();
    // Header entry (false) or line entry (true).
    void DetalleOn(bool Off);
    // This computer works in point-of-sale mode.
    bool EsModoTrabajoTPV();
    // The point-of-sale number into the header and the central connection.
    void VerificaTPVenta();
    // ---- Brand strip, search-box results, F5 lookup and header help (frmmvvadoza_consulta.cpp) ----
    QPointer<FrmMarcaVista> vistaMarca; // the strip inside FrmMarca
    std::unique_ptr<ResultadosBusquedaVista> resultadosBusqueda;
    QFrame *PicHelp = nullptr; // the header field's help, under the field
    QLabel *LblHelp = nullptr;
    void MostrarMarcaCodArtProv(const QString &codigo) override;
    void MuestraMarca() override;
    // Hides the code search boxes that are open.
    void CierraBusquedaCodigo();
    // The F5 lookup of the control that has the focus (the command bar's "CONSULTAR").
    void CmdConsultar();
    // Enter on a header field (also simulated by the F5 lookup, the search boxes and the load):
    // teclas validates the field and moves the focus on unless refused. Replaceable.
    std::function<void(int Index, std::int16_t &KeyCode, std::int16_t Shift)> txtfields_KeyDown;
    // The article grid's widths saved for this user put back (after every grid layout).
    void RestauraAnchosGrilla();

    // ---- Header code checks, rights, activation, keys, closing, tabs and print toolbar
    // (frmmvvadoza_marco.cpp) ----
    Ventas::DerechosUsuario derechos; // the user's rights; mModificaPrecio and mPermiteDescuentos
                                      // are handed to the line area, mPermiteRecargos to the form
    // The unattended run decided at start-up (closing then never ends the program).
    std::function<bool()> EsModoSilencioso = [] { return Ventas::gModoSilencioso; };
    // The save command's "CERRAR" member, run by a close request outside the silent mode (it sets
    // the error flag to keep the form open); empty: nothing to check.
    std::function<void()> ComandoCerrar;
    // The article card window (chkDatosImg "Info") prepared again, and the fiscal display window
    // unloaded; empty: nothing.
    std::function<void()> InicializaDatosImagen;
    std::function<void()> DescargaDisplayFE;
    // The header field's code check (its DataField, typed code and Tag); the field's tip is set.
    Ventas::ResultadoCodigo ValidaCodigoTabla(int Index, bool lHayError = false);
    void DatosUsuario();
    void LimpioPantalla();
    void Form_Activate();
    bool Form_QueryUnload(); // Cancel
    void Form_KeyDown(std::int16_t &KeyCode, std::int16_t Shift);
    void SSTab1_Click();
    void SSTab1_GotFocus();
    // Ctrl+Tab, Ctrl+PgDn (paso 1) and Ctrl+Shift+Tab, Ctrl+PgUp (paso -1): the next or previous
    // visible tab of the line area, after the last the first.
    void PasaPestana(int paso);
    void StatB_PanelDblClick(int Panel);
    void TbarImp_ButtonClick(int Index);
    // Joins these to the form's controls and events (the constructor calls it).
    void conectarMarco();
    // ---- Header controls, customer record and currency (frmmvvadoza_encabezado.cpp) ----
    std::unique_ptr<EncabezadoVentasVista> vistaEncabezado; // CmbMoneda, TxtCliente, LblDesc, exempt boxes
    // What the header routines need of the form: settings, whether there are lines, the middle caption.
    Ventas::EntornoEncabezado entornoEncabezado();
    void Blanquea_Encabezado();
    void BlanqueaAP();
    void NumerosEnabled(bool Si);
    void ChkCambiar(int Valor);
    void AsignaDatosclienteTXT(ADODB::Recordset &rs);
    void UsarDomicilioFiscal(ADODB::Recordset &rs);
    QString getClasificacionCliente();
    void CargaMonedaCotizacion();
    // The header's part of a blank document: labels and customer line emptied, the first currency
    // selected and settled.
    void EncabezadoBlanco();
    // The header state onto its widgets.
    void mostrarEncabezado();

    // ---- Customer defaults, sale-condition rules, due date and code descriptions
    // (frmmvvadoza_condiciones.cpp) ----
    // ModGlobal::ExisteCliPro of the account lookups, read-only: true with the account's row open in
    // rs, `cuenta` becoming the account's own code when it was typed as its alternative code. Unset
    // finds no account (the transfer list stays); the form fills it when its routines are set.
    std::function<bool(const QString &vista, QString &cuenta, int sucursal, ADODB::Recordset &rs)>
        ExisteCliPro;
    QLabel *lblDescVencimiento = nullptr; // the due date under the sale condition; made on first use
    Ventas::LadoCondiciones ladoCondiciones();
    Ventas::EntornoCondiciones entornoCondiciones();
    void CargarDeposito();
    void OtrosDatos();
    bool CondicionVendedorValido();
    void ConfirmaCondicionVenta();
    QString ObtieneVencimiento(const std::int16_t &DiasCondicion, const QString &CodigoCondicion);
    void VerRelacion();
    QLabel *etiquetaVencimiento();

    // ---- The menu bar's commands and the bulk line entries (frmmvvadoza_menu.cpp) ----
    std::unique_ptr<MenuVadoza> menus;

    // ---- Start-up options, captions and the supplier-debit batch (frmmvvadoza_opciones.cpp) ----
    bool PEsModificacionCpte = false;      // set by a calling form that opens a stored document
    QString gIdForm;                       // the order form's identifier a calling form hands over
    bool CancelNDAuto = false;             // stops the supplier-debit batch after its current record
    Ventas::OpcionesCarga opciones;        // the options the load keeps
    Ventas::EstadoLoteDebitos loteDebitos; // mDebitosPendientes, mDebitoTC, mDebitoCpte
    QPointer<FrmCpteXLote> progresoLote;   // the batch's progress window, while it lives
    QLabel *LblUneg = nullptr;             // the business unit of the load
    // Routines of other subsystems the load calls; unset ones take the program's.
    Ventas::ServiciosCarga serviciosCarga;
    // The second half of the load, each step under the load's trap.
    void CargaOpciones(const Ventas::ResultadoCarga &r, ModGlobal::TrampaErrores &t);
    // The supplier-debit batch of the launch value; how it ended.
    Ventas::FinLote DebitosAutomaticos(ModGlobal::TrampaErrores &t);

    // ---- The customer-specific order split (frmmvvadoza_quenda.cpp) ----
    // Services of the split; unset ones take the form's own (the save: the command bar's "GRABAR").
    Ventas::ServiciosQuenda serviciosQuenda;
    // The pick-up's last steps after a pending document was loaded (estado.mFacturacionPedidosQuenda).
    void Quenda_TrasRecogida();
    void Quenda_AnalizaComprobante(const QString &CpteForzado);
    void Quenda_AnalizarArticulosSegunPresentacion(const QString &clasificacion_cliente);
    void Quenda_AnalizarArticulosSegunPresentacionFP(const QString &clasificacion_cliente);
    void Quenda_AnalizarArticulosSegunPresentacionFC(const QString &clasificacion_cliente);
    // ---- Credit limit, card surcharge line and line checks (frmmvvadoza_credito.cpp) ----
    QString CmdSaldo;                          // the caption of the balance button
    Ventas::ServiciosCredito serviciosCredito; // customer look-ups; unset ones: no customer, balance 0
    Ventas::BanderasLineas banderasLineas;     // mRecorriendoGrilla, mMezclaFamilias
    Ventas::AnalizaPrecioForzado AnalizaPrecioForzado; // line pricing's check; unset: every line stands
    // The engine's card-mode Totalizar for the surcharge; unset: the form's clsTotales itself.
    std::function<void(clsTotales &, Ventas::LlamadaTotalizar &)> TotalizarRecargo;
    // ---- Warehouse limits, current-line information and metres (frmmvvadoza_info_linea.cpp) ----
    Ventas::EtiquetasLinea etiquetasLinea; // what lblDetalle, lblStockInfo and LblMsj show of the line
    void VerificaMinMaxDeposito(GrillaFlex &MSFlexGrid2, bool opcion);
    void MostrarTotalML();
    void mostrarEtiquetasLinea();
    bool CreditoExcedido(QString &CodigoCliente);
    // The balance button's caption: the balance of the header's account, as its detail lists it.
    void refrescaSaldoCuenta();
    void AgregoRegargo(const Moneda &ImporteTJT); // called by the totals dialog's Aceptar
    bool DatosValidos2();
    void LimpiarGrid();
    void ValidaFamilia();
    bool EsEgresoStock(const QString &TC);
    // ---- Field validation (frmmvvadoza_validacion.cpp) ----
    std::unique_ptr<Ventas::ValidacionCampos> validacion; // CampoValida and CampoValida2
    void conectarValidacion();
    void conectarCeldasLineas(); // the task and other-concept cells into the validation
    // The price, discount, tax and dimension cells; AchicoCampoValida2, ValidaPrecioEsp, CampoValida4
    // and the line recalculation step for the article code and quantity cells.
    std::shared_ptr<Ventas::RamasPrecios> ramasPrecios;
    // The article code cell: look-up and admission, then the filling of the line and its common tail
    // (frmmvvadoza_llenado.cpp).
    std::shared_ptr<Ventas::RamasArticulo> ramasArticulo;
    std::shared_ptr<Ventas::LlenadoArticulo> llenadoArticulo;
    void conectarLlenadoArticulo(const Ventas::LineasValidacion &lineas);
    // The quantity cell (frmmvvadoza_cantidad.cpp).
    std::shared_ptr<Ventas::CeldaCantidad> celdaCantidad;
    void conectarCeldaCantidad();
    // ---- Special price, discount recall and limits (frmmvvadoza_precios.cpp) ----
    // The price of the current articles line for its quantity breaks or a label's amount.
    void VerPrecioEsp(Ventas::PrecioArticulo &p);
    void conectarPrecioPorCantidad(); // into the article code, quantity and seller fields
    // The forced-price check of the current articles line; before saving, an excess may be
    // authorised, and then every later line stands until the next command of the command bar.
    void AnalizaPrecioForzadoLinea(QString &Mensaje);
    bool mDescuentoAutorizado = false;
    // ---- Size and colour variants, package count and task line data (frmmvvadoza_variantes.cpp) ----
    // The quantity typed on the current articles line spread over the variants of the article codigo
    // (FrmSexoTalleColor): true when variant lines were written; an accepted total of 0 sets Cantidad
    // to "0". Nothing while lines are validated again by program.
    bool verificaTalle(QString &codigo, QString &Cantidad);
    // The package count of the current articles line (FrmPideEquivalencia) and mCoeficienteEquiv.
    void ObtieneCoeficienteEquivalencia();
    // The task's record into the current tasks line; its additional data (FrmDatosAdicTareas).
    void DatosTarea(ADODB::Recordset &tarea);
    void DatosAdic(const QString &codigo, ADODB::Recordset &tarea);
    void conectarDatosLinea(Ventas::LineasValidacion &lineas); // into the task-code cell
    void conectarDatosCantidad();                              // into the quantity cell
    // The form's current state handed to the validation, the control validated, the fields shown.
    void ValidaControl(Ventas::ControlValidado &control);
    // ---- Article record into a line, proforma and legal-exemption marks, sale-list check
    // (frmmvvadoza_registro.cpp) ----
    std::unique_ptr<Ventas::RegistroArticulo> registroArticulo; // made by conectarRegistroArticulo
    void conectarRegistroArticulo(); // joins it to the form and to the article code cell
    void AsignaRSArtic(ADODB::Recordset &rs, QString &CondIvaEmpresa);
    void CopiaLineaMismoArticulo(QString &codigo, std::int16_t &fila);
    // The sale condition and price list fields and the fiscal-printer admission check.
    std::shared_ptr<Ventas::RamasCondicionLista> ramasCondicion;
    void conectarCondicionLista();
    // The article line recalculation, joined to the price cells and the article code cell
    // (frmmvvadoza_linea.cpp).
    std::shared_ptr<Ventas::LineaArticulo> lineaArticulo;
    void conectarLineaArticulo(Ventas::RamasArticulo &ramas);
    // The grid totals, the surcharge rows and the repricing after a list or customer change
    // (frmmvvadoza_totales_grillas.cpp).
    std::shared_ptr<Ventas::TotalesGrillas> totalesGrillas;
    void conectarTotalesGrillas();
    // The customer account field and the customer record into the header (frmmvvadoza_cuenta.cpp);
    // the customer's perception rate it asks for, made on first use.
    std::shared_ptr<Ventas::RamaCuenta> ramaCuenta;
    std::shared_ptr<Ventas::VerificadorPercepcion> verificadorPercepcion;
    void conectarCuenta();
    // The point of sale, number and letter fields (frmmvvadoza_numero.cpp).
    std::shared_ptr<Ventas::RamasNumero> ramasNumero;
    void conectarNumero();
    // The date, postal code, delivery trip and equipment fields (frmmvvadoza_fecha.cpp).
    std::shared_ptr<Ventas::RamasFecha> ramasFecha;
    void conectarFecha();
    // The applied-document fields of a note; the letter checks the applied invoice.
    std::shared_ptr<Ventas::RamasAplicado> ramasAplicado;
    // The invoice a note names (Ventas::ValidacionesFactura) on the form's grids, total, discount and
    // applied-type label; its lines come in through the form's common-document object.
    // The currency box on the currency of the applied invoice of that key (the local one when it has
    // none), its lines not priced again.
    void MonedaDeLaFacturaAplicada(const QString &IdFactura);
    void ValidacionesFactura(QString &Mensaje, const QString &AP_Sucursal, const QString &AP_Numero,
                             const QString &AP_Letra, ADODB::Recordset &LrcsTemp, bool SoloValida);
    // The lines just brought in from the applied invoice, shown as typed ones, with the total and the
    // status bar's count.
    void MuestraLineasCargadas();
    // The stored order note whose number was typed (Ventas::ValidacionesNotasPedidos) into the form's
    // grids, header and command bar.
    void ValidacionesNotasPedidos(QString &Mensaje);
    // The replenishment button of an order note to the distribution centre's account.
    void HabilitaReposicion();

    // ---- Header and editor keys, type combo keys, header commands, search mode, customer from the
    // taxpayer register (frmmvvadoza_teclas.cpp) ----
    std::unique_ptr<Ventas::TeclasEncabezado> teclas; // the fields' keys and validation-pending marks
    QCheckBox *ChkUltimosDiez = nullptr;              // "10"
    QCheckBox *chkDatosImg = nullptr;                 // "Info"
    QAbstractButton *CmdFicha = nullptr;              // "F.Stock"
    QAbstractButton *CmdLista = nullptr;              // ".."
    QAbstractButton *CMdPesar = nullptr;              // "Pesar"
    QToolButton *TBarTipoConsulta = nullptr;          // the article search mode (its menu)
    QAbstractButton *CmdSaldoBoton = nullptr;         // CmdSaldo: the customer's balance (its caption)
    QAbstractButton *cmdRecalComision = nullptr;      // "Recalcular"
    QAbstractButton *CmdCerrarAux = nullptr;          // closes FrmCB
    QFrame *frmInfoRep = nullptr;                     // the restocking panel (its grid: pending documents)
    QAbstractButton *cmdAbrirInfoRep = nullptr;
    QAbstractButton *cmdCerrarInfo = nullptr;
    // Forms of other subsystems; unset: "Opcion no Implementada!". The article card
    // (frmDatosImagen) is the window the builder returns, shown beside the form.
    std::function<std::unique_ptr<Ventas::RegistroContribuyente>()> FrmCliEventual;
    std::function<void()> FrmPesaje, frmProps;
    std::function<QWidget *()> frmDatosImagen;
    std::function<void(bool Reasignar)> AsignarNumeroComprobante;
    std::function<void(const QString &parametro)> IniciaFichaStock; // unset: the suite's program
    // "F.Stock"'s program started with that parameter (IniciaFichaStock, else the suite's program).
    void IniciaProgramaFichaStock(const QString &parametro);
    std::function<void()> CalculaComisionConsignacion; // consignment commission rows
    // The invoice on account and order (frmmvvadoza_cuenta_orden.cpp): the daily sales of the period
    // the operator asks for into article lines (the account branch calls it), and the form's own
    // commission rows, which CalculaComisionConsignacion runs unless a test replaced it.
    void FacturacionXCuentayOrden();
    void ComisionConsignacion();
    bool UltimosDiez() override;
    bool HayArticulos();
    void CmbTC_KeyDown(std::int16_t &KeyCode, std::int16_t Shift);
    void CmdFicha_Click();
    void CmdLista_Click();
    void CMdPesar_Click();
    void chkDatosImg_Click();
    void TBarTipoConsulta_ButtonMenuClick(int Index);
    // A new document: the supplier-lists item only with those lists, the stored mode back ("NAA"
    // when none).
    void TipoConsultaInicial(bool UsaListasDePreciosProveedores);
    void CmdSaldo_Click();
    bool MnuClienteAfip_Click();
    void txtEdit2_Change();
    void conectarTeclas();

    // ---- Document numbering and the electronic point of sale (frmmvvadoza_numeracion.cpp) ----
    Ventas::PuntosDeVenta puntosVenta; // mSucursalDocumento, mSucursalUnegocio
    // The form's state for the numbering (header, business unit, fiscal destination, points of sale).
    Ventas::LadoNumeracion ladoNumeracion();
    // The electronic point of sale into the header (estado.seams.SucursalEFC runs it).
    void SucursalEFC();
    // The number a renumbering of the save gave the document into the header: the numbering runs as
    // before a renumbering (the letter's hint, whether the boxes may be changed), then the three
    // boxes show the number the save took.
    void MuestraNumeroRenumerado(const Ventas::NumeroVenta &numero);
    // Installs the form's numbering into AsignarNumeroComprobante, the type click and the field
    // validation where they are unset (the constructor calls it).
    void conectarNumeracion();

    // ---- Business-policy authorisations and the checks before a save (frmmvvadoza_politicas.cpp) ----
    ADODB::Recordset mLrcsFormulario; // the form recordset on mTablaActiva
    bool mPasoGrabacion = false;      // the save command's step that calls the save transaction runs
    // Shows the authorisation window with the requests; unset: frmClaveAutorizacion through the
    // dialog service.
    Ventas::DialogoClaveAutorizacion::Mostrar MostrarClaveAutorizacion;
    bool ClaveAutorizacion(QString &TC, QString &SucNroLetra);
    // The same for a document's article lines and the grid's row it names (filaArticuloActual).
    bool ClaveAutorizacion(const Ventas::DocumentoVenta &d, const QString &TC, const QString &SucNroLetra);
    bool FiltroCptesVencidos();
    // The save's checks on the document being saved (no header box read); the credit filter sets
    // estado.mHayError to its negation.
    QString LotesReales(const QString &LoteSerieNVO, const QString &CantidadesNvo);
    void AbrirRecordset(const QString &lTablaActiva);
    // The stored document on whose header row mLrcsFormulario stands into the form (grids laid
    // out afresh, header from the row, lines through the loader); nothing in the program calls it.
    void AsignarDatos();
    // Fills the account branch's overdue-documents seam with this form's filter.
    void llenaFiltroVencidos(Ventas::ServiciosCuenta &servicios);
    // The whole document checked before it is saved (the save command calls it after its own first
    // checks): true when it may be saved. The form shows what the check changed on the way.
    bool DatosValidos();
    bool mDiferenciaConAplicado = false; // some line's quantity differs from its quantity to apply
    // ---- The save command (frmmvvadoza_grabar.cpp) ----
    Ventas::EstadoGrabar grabacion; // pSistemaDeTransmisionMiPymeFCE, delivery zone and driver, ...
    // What the road asks of the form: its own (grabarPropio, made with the form by
    // instalaServiciosGrabacion) unless a caller put another one here.
    std::unique_ptr<Ventas::ServiciosGrabar> grabarPropio;
    Ventas::ServiciosGrabar *serviciosGrabar = nullptr;
    // The command bar's "GRABAR" with the days of the sale condition: the save road. Every way out
    // leaves the command bar to re-enable itself.
    void Grabar(std::int16_t DiasCondicion);
    // Joins the road to the command bar's "GRABAR" and the menu "Datos de Entrega y Zona" to the
    // delivery data the save finds (the constructor calls it after conectarBarra).
    void conectarGrabar();
    // The save's routines installed once, the form's own where a caller left one unset: the road's
    // (serviciosGrabar), the attempts' (serviciosIntentos), the transaction's checks and writers
    // (serviciosGrabacion). The constructor calls it last.
    void instalaServiciosGrabacion();
    void instalaServiciosTransaccion();
    // Who answers the save's questions: the form's windows (operadorPropio) unless a caller put
    // another one here.
    std::unique_ptr<Ventas::OperadorGrabacion> operadorPropio;
    Ventas::OperadorGrabacion *operadorGrabacion = nullptr;
    // The attempts of the save command running now (Grabar), null between commands.
    Ventas::IntentosGrabar *intentosGrabar = nullptr;
    // What the save attempts ask of the form (the save's inputs, print road, credit application,
    // reception status, restart, ...): the form's own (intentosPropios, intentos_formulario.h)
    // unless a caller put another one here.
    std::unique_ptr<IntentosFormulario> intentosPropios;
    Ventas::ServiciosIntentos *serviciosIntentos = nullptr;
    // The save transaction's checks (the program's rules unless a caller set others) and writers of
    // other subsystems; the accounting stage joins them at each save (frmmvvadoza_guardado.cpp).
    Ventas::ServiciosGrabacion serviciosGrabacion;
    // The cost-centre split of the entry lines, on one object for the life of the form (its first
    // save takes it from the program).
    std::optional<Ventas::CentrosDeCostoVenta> centrosDeCosto;
    // What follows the commit; its routines the form's own (trasGrabarPropio) unless a caller put
    // others in their place.
    Ventas::EstadoTrasGrabar trasGrabar;
    TrasGrabarFormulario trasGrabarPropio;
    // ABM_Varios.InsertaEstado as the save's last statement: the reception's status under the number
    // the document is stored with. Unset: the movement's statement (ABM_Varios::SentenciaEstado).
    std::function<void(ADODB::Guion &ListaDeSentencias, const QString &TC, const QString &IdComprobante,
                       const QString &IdEstado, const QString &Cuenta)>
        InsertaEstado;
    Ventas::NotaDevolucion notaDevolucion;   // the pending supplier-return note of the next save
    Ventas::DocumentoMutual documentoMutual; // the mutual-aid document of the last mutual-aid entry
    // The pending-differences dialog of supplier notes, shown modally; unset: left unconfirmed.
    std::function<void(Ventas::FrmAsientoNDPRoNCPE &)> MostrarAsientoNDPRoNCPE;
    // The save transaction's inputs as the form holds them now, handed down to the save attempts
    // (which run the transaction on them); the reception's status joins its script.
    std::shared_ptr<Ventas::EntradasGrabacion> entradasGrabacion(const QString &EstadoRecepcion);
    // FrmMvVadoza.PreparaFCElectronica: the authorisation of the electronic document as the form holds
    // it now (Ventas::PreparaFCElectronica on its sales document); Aplicado is the invoice a note
    // applies to. Leaves the document's currency code and rate on the form.
    void PreparaFCElectronica(ADODB::Guion &SqleFC, QString &Mensaje,
                              Ventas::AutorizacionElectronica &Otorgada, std::chrono::milliseconds Limite,
                              const QString &Aplicado);
    // The currency code and rate an electronic authorisation stated (empty code: none), the document's.
    void tomaMonedaAutorizada(const QString &moneda, double cotizacion);
    // What the save's credit rule found, the form's from now on: its refusal (later checks of the
    // header return at once), the balance read, the balance button and the authorisation reason.
    void tomaCredito(const Ventas::ResultadoGrabacion &r);
    // The supplier-return mode's pending note (asks the operator through MostrarAsientoNDPRoNCPE).
    void DatosDevolucionProveedores();
    // The form caption of the command bar's entry (every command).
    void CaptionComando();
    // The routines the form hands its parts that it left unset, as "Set.Routine"
    // (frmmvvadoza_servicios.cpp): none once the program installed every part the form reaches.
    // With `sustitutos`, also those filled with the notice of a routine the program does not have or
    // the answer of an absent subsystem.
    QStringList serviciosSinLlenar(bool sustitutos = false);
    // The perception codes' boxes and captions (PctPercepciones), shown or hidden.
    void muestraPercepciones(bool visible);
    // Fills what the connections left unset: the form's own routines, and the decision taken for
    // each routine the program does not provide (the constructor calls it last).
    void llenarServicios();
    // ---- Quick line entry, packages and kilos, lines from a text file (frmmvvadoza_rapida.cpp) ----
    EntradaRapidaVista *vistaRapida = nullptr; // FrmCB's boxes and their machine (vistaRapida->rapida)
    BultosVista *vistaBultos = nullptr;        // PctBLKG over the articles grid
    // Lines of a text file into the articles grid (the menu's Ctrl+I, the command bar's "PLANILLA").
    void importar();
    void conectarEntradaRapida();
    // ---- A stored document's header, advance invoices, fiscal date, business unit of the point
    // of sale, event log and next customer code (frmmvvadoza_encabezado_cpte.cpp) ----
    Ventas::EstadoEncabezadoCpte encabezadoCpte; // mMonedaOrigen and the status text of the last copy
    Ventas::EstadoAnticipos anticipos;           // mNroFacturaAnticipo, mImporteFacturaAnticipo
    QLabel *LblDescPDV = nullptr;                // the point of sale's business unit ("...")
    // Seams of other subsystems. DepositoPerteneceUnidadNegocio unset: every warehouse
    // belongs to the form's unit. UltimoEstado unset: the status movements of the database.
    // ConsultaComprobante unset: the lookups' document picker.
    std::function<bool(const QString &UnidadNegocio, const QString &IdDeposito)>
        DepositoPerteneceUnidadNegocio;
    std::function<QString(const QString &TC, const QString &IdComprobante, const QString &IdTarea,
                          int Secuencia)>
        UltimoEstado;
    std::function<QString(const QString &TC, const Condicion &Filtro)> ConsultaComprobante;
    // The program's name in the event log; unset: the running program's.
    QString NombrePrograma;
    // The event log's folder; empty: the program's when writable, else the error log's.
    QString CarpetaEventos;
    void AsignaDatosEncabezadoCpte(ADODB::Recordset &LrcsTemp);
    void ConsultaFCAnticipos(QString &lCliente);
    void PoneFechaFiscal();
    void CargarDescUnegocio(QString &PDV);
    void RegistraEventosVsC(QString &TextoEvento);
    // One audit line about the document on the form appended to "CtCptes.xls" (Ventas::ControlCptes);
    // nothing in the program calls it.
    void ControlCptes(QString &Mensaje);
    QString CarpetaControlCptes; // the audit file's folder; empty: Ventas::CarpetaControlCptes()
    QString UltimoClienteProveedor(QString &Titulo);
    // Joins these to the load, the launch modes, the menu command and the grid totals (the
    // constructor calls it).
    void conectarEncabezadoCpte();

    // ---- The command bar's commands and the order-lock notice (frmmvvadoza_barra.cpp) ----
    // The handler's state and roads; its steps are the form's routines (the save road, the stored
    // document's annulment and the caption are set by their subsystems; tests replace any).
    std::unique_ptr<Ventas::BarraVentas> comandos;
    void conectarBarra(); // also makes ComandoCerrar the bar's "CERRAR" when unset
    bool VerificaBloqueoPedido(bool &MostrarMensaje, QString &ObservacionesNP);

protected:
    void keyPressEvent(QKeyEvent *ev) override; // Form_KeyDown: F5
    void resizeEvent(QResizeEvent *ev) override;
    void closeEvent(QCloseEvent *ev) override;

private:
    void crearEncabezado(QWidget *cuerpo);
    void crearMenus();
    void crearDetalle(QWidget *cuerpo);
    void crearBarras(QWidget *cuerpo);
    void mostrarCampos();
    void aplicarOrdenTab();
    void noImplementada();
    Ventas::Lanzamiento lanzador();
    void mostrarLanzamiento();
    // Runs one routine of the split with its services completed by the form's own.
    void conQuenda(const std::function<void(Ventas::AnalisisQuenda &)> &rutina);

    // The header's columns laid out, the header as wide as they need within the form, and the
    // company's panel beside it moved to its right edge.
    void disponerCabecera();
    QWidget *m_cuerpo = nullptr;
    // The controls of the company's panel beside the header, each with its left as designed.
    std::vector<std::pair<QWidget *, int>> m_panelEmpresa;
    // The header's controls beside its fields, each with its left as designed.
    std::vector<std::pair<QWidget *, int>> m_otrosEncabezado;
    Ventas::EntornoCarga m_entorno;
    Ventas::PosicionesTab m_posiciones{};
    Ventas::OrdenTabulacion m_orden{QStringList()};
    bool m_cargando = false;
    bool m_descargado = false;
    // Blank documents prepared so far: a save after which it is unchanged left its document on the
    // form (refused, or the totals dialog cancelled).
    int m_documentosEnBlanco = 0;
    // Brand strip, search boxes, F5 and header help joined to the form (frmmvvadoza_consulta.cpp).
    void conectarConsultas();
    friend class AnfitrionConsultasVentas;
    friend class MenuVadoza;
    friend class IntentosFormulario;
    friend class GrabarFormulario;
    std::unique_ptr<AnfitrionConsultasVentas> m_consultas;
    friend class AnfitrionPendientesVentas;
    friend class AnfitrionCargaVentas;
    friend class AnfitrionDiferenciasVentas;
    std::unique_ptr<AnfitrionPendientesVentas> m_pendientes;
    friend class AnfitrionPedidosVentas;
    std::unique_ptr<AnfitrionPedidosVentas> m_pedidos;

public:
    // Context and parent of what reaches this form from outside; it goes first, ending those
    // handlers before the other members go. The last member (platform/vida_formulario.h).
    VidaFormulario vida{this};
};
