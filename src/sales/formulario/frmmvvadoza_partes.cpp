// The sales form's narrow face and its parts as tests and callers reach them, each part a view on
// the form.

#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_grabacion.h"
#include "sales/formulario/frmmvvadoza_interno.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/formulario/frmmvvadoza_menus.h"
#include "sales/formulario/frmmvvadoza_totales.h"
#include "sales/formulario/intentos_formulario.h"

namespace Vadoza {

// The delete stands here because this file includes the form's full class. Deleting through a
// forward declaration alone would not reliably run the destructor. A null pointer is accepted, as
// delete does nothing with it.
void Borrar::operator()(FrmMvVadoza *f) const
{
    delete f;
}

// The new form goes straight into the Formulario, so callers have no bare pointer to look after.
Formulario crear(QWidget *parent)
{
    return Formulario(new FrmMvVadoza(parent));
}

// Turning the form into its QWidget base needs the full class. This function does that step for
// callers who know just the forward declaration and want to show, move or search the window.
QWidget &ventana(FrmMvVadoza &f)
{
    return f;
}

// The cast is checked at run time: an object of another class, or a null pointer, gives null.
// Callers must test the result before using it.
FrmMvVadoza *formularioDe(QObject *ventana)
{
    return dynamic_cast<FrmMvVadoza *>(ventana);
}

Ventas::ResultadoCarga cargar(FrmMvVadoza &f, const Ventas::EntornoCarga &e)
{
    return f.Load(e);
}

QString tipo(FrmMvVadoza &f)
{
    return f.FNTC();
}

void grabar(FrmMvVadoza &f, std::int16_t DiasCondicion)
{
    f.Grabar(DiasCondicion);
}

// The result is the one Qt's close() gives: false when the window refuses its close event, in
// which case the form stays open. Closing is not deleting, so the caller's Formulario still has
// the form to let go.
bool cerrar(FrmMvVadoza &f)
{
    return f.close();
}

// Like the other methods of these parts, this one keeps no state and passes the call on to forma.
// A change of behaviour therefore belongs in the form's method of the same name, and each caller
// of the part then gets it.
void Encabezado::Blanquea_Encabezado()
{
    return forma.Blanquea_Encabezado();
}

void Encabezado::NumerosEnabled(bool Si)
{
    return forma.NumerosEnabled(Si);
}

void Encabezado::ChkCambiar(int Valor)
{
    return forma.ChkCambiar(Valor);
}

void Encabezado::EncabezadoBlanco()
{
    return forma.EncabezadoBlanco();
}

void Encabezado::mostrarEncabezado()
{
    return forma.mostrarEncabezado();
}

void Encabezado::VerRelacion()
{
    return forma.VerRelacion();
}

void Encabezado::HabilitaReposicion()
{
    return forma.HabilitaReposicion();
}

void Encabezado::CmdSaldo_Click()
{
    return forma.CmdSaldo_Click();
}

void Encabezado::MnuClienteAfip_Click()
{
    forma.MnuClienteAfip_Click();
}

void Encabezado::AsignaDatosEncabezadoCpte(ADODB::Recordset &LrcsTemp)
{
    return forma.AsignaDatosEncabezadoCpte(LrcsTemp);
}

void Encabezado::PoneFechaFiscal()
{
    return forma.PoneFechaFiscal();
}

// PDV is taken by non-const reference and handed on as such, so the form can write into the
// caller's string. A temporary or a literal will not compile here.
void Encabezado::CargarDescUnegocio(QString &PDV)
{
    return forma.CargarDescUnegocio(PDV);
}

// The part is built anew at each call and works through the form it was given, so it must not be
// used after that form is destroyed.
Encabezado encabezado(FrmMvVadoza &f)
{
    // The values are matched by position with the members of Encabezado. An addition must go to
    // the same place in both lists: two entries of the same type put in the wrong order would
    // still compile, and the part would then reach the wrong control.
    return {f,
            f.FrmEnc,
            f.CmbTC,
            f.lblTC,
            f.txtfields,
            f.txtReparto,
            f.lblTitulo,
            f.ChkMiPymeRechazado,
            f.ChkReparto,
            f.LblEmpresa,
            f.BusquedaCodigo1,
            f.PicHelp,
            f.txtfields_KeyDown,
            f.vistaEncabezado,
            f.ExisteCliPro,
            f.lblDescVencimiento,
            f.LblUneg,
            f.CmdSaldo,
            f.ramasCondicion,
            f.ramaCuenta,
            f.teclas,
            f.FrmCliEventual,
            f.AsignarNumeroComprobante,
            f.LblDescPDV,
            f.DepositoPerteneceUnidadNegocio,
            f.FrmPesaje,
            f.frmProps};
}

void Lineas::CampoValida(EditorCelda &editor)
{
    return forma.CampoValida(editor);
}

bool Lineas::DatosImagen()
{
    return forma.DatosImagen();
}

void Lineas::ConsultaHabilitada(bool habilitada)
{
    return forma.ConsultaHabilitada(habilitada);
}

void Lineas::MostrarMarcaCodArtProv(const QString &codigo)
{
    return forma.MostrarMarcaCodArtProv(codigo);
}

void Lineas::MuestraMarca()
{
    return forma.MuestraMarca();
}

void Lineas::CierraBusquedaCodigo()
{
    return forma.CierraBusquedaCodigo();
}

void Lineas::RestauraAnchosGrilla()
{
    return forma.RestauraAnchosGrilla();
}

void Lineas::Quenda_AnalizaComprobante(const QString &CpteForzado)
{
    return forma.Quenda_AnalizaComprobante(CpteForzado);
}

void Lineas::Quenda_AnalizarArticulosSegunPresentacionFC(const QString &clasificacion_cliente)
{
    return forma.Quenda_AnalizarArticulosSegunPresentacionFC(clasificacion_cliente);
}

// CodigoCliente is a non-const reference, so the caller's string may differ after the call. Pass a
// copy if the code typed must be kept.
bool Lineas::CreditoExcedido(QString &CodigoCliente)
{
    return forma.CreditoExcedido(CodigoCliente);
}

void Lineas::LimpiarGrid()
{
    return forma.LimpiarGrid();
}

void Lineas::AnalizaPrecioForzadoLinea(QString &Mensaje)
{
    return forma.AnalizaPrecioForzadoLinea(Mensaje);
}

// Both strings go on by non-const reference, so the size check can alter code and quantity as well
// as return its verdict.
bool Lineas::verificaTalle(QString &codigo, QString &Cantidad)
{
    return forma.verificaTalle(codigo, Cantidad);
}

void Lineas::ObtieneCoeficienteEquivalencia()
{
    return forma.ObtieneCoeficienteEquivalencia();
}

void Lineas::DatosTarea(ADODB::Recordset &tarea)
{
    return forma.DatosTarea(tarea);
}

void Lineas::DatosAdic(const QString &codigo, ADODB::Recordset &tarea)
{
    return forma.DatosAdic(codigo, tarea);
}

void Lineas::ValidaControl(Ventas::ControlValidado &control)
{
    return forma.ValidaControl(control);
}

void Lineas::IniciaProgramaFichaStock(const QString &parametro)
{
    return forma.IniciaProgramaFichaStock(parametro);
}

void Lineas::FacturacionXCuentayOrden()
{
    return forma.FacturacionXCuentayOrden();
}

void Lineas::CmdFicha_Click()
{
    return forma.CmdFicha_Click();
}

void Lineas::chkDatosImg_Click()
{
    return forma.chkDatosImg_Click();
}

void Lineas::TipoConsultaInicial(bool UsaListasDePreciosProveedores)
{
    return forma.TipoConsultaInicial(UsaListasDePreciosProveedores);
}

Lineas lineas(FrmMvVadoza &f)
{
    // This is the longest of the positional lists. Keep its order equal to that of the members of
    // Lineas, above all among the check boxes and labels, where a swap may pass the compiler
    // unnoticed.
    return {f,
            f.cmn,
            f.area,
            f.BusquedaCodigo2,
            f.pedidos,
            f.vistaReposicion,
            f.SSTab1,
            f.vistaLineas,
            f.lblStockInfo,
            f.ChkMarca,
            f.ChkLote,
            f.ChkCodigoBarra,
            f.LblMsj,
            f.lblDetalle,
            f.FrmCB,
            f.FrmMarca,
            f.vistaMarca,
            f.InicializaDatosImagen,
            f.serviciosQuenda,
            f.serviciosCredito,
            f.banderasLineas,
            f.AnalizaPrecioForzado,
            f.validacion,
            f.ramasArticulo,
            f.llenadoArticulo,
            f.celdaCantidad,
            f.chkDatosImg,
            f.TBarTipoConsulta,
            f.cmdRecalComision,
            f.frmInfoRep,
            f.frmDatosImagen,
            f.IniciaFichaStock,
            f.CalculaComisionConsignacion,
            f.vistaRapida,
            f.vistaBultos};
}

void Totales::AgregoRegargo(const Moneda &ImporteTJT)
{
    return forma.AgregoRegargo(ImporteTJT);
}

Totales totales(FrmMvVadoza &f)
{
    // Read this list row by row, not down the columns: after LblTotal comes totales. That entry is
    // a shared pointer which may still be empty, since the price check creates the totals object
    // when it first needs one.
    return {f,         f.MSFlexGrid4,      f.vistaTotalizador, f.LblTotal,
            f.totales, f.mPermiteRecargos, f.TotalizarRecargo, f.totalesGrillas};
}

bool Grabacion::DatosValidos2()
{
    return forma.DatosValidos2();
}

bool Grabacion::ClaveAutorizacion(QString &TC, QString &SucNroLetra)
{
    return forma.ClaveAutorizacion(TC, SucNroLetra);
}

void Grabacion::llenaFiltroVencidos(Ventas::ServiciosCuenta &servicios)
{
    return forma.llenaFiltroVencidos(servicios);
}

bool Grabacion::DatosValidos()
{
    return forma.DatosValidos();
}

void Grabacion::Grabar(std::int16_t DiasCondicion)
{
    return forma.Grabar(DiasCondicion);
}

// SqleFC, Mensaje and Otorgada can be changed by the form, being non-const references, while
// Limite and Aplicado are input alone. The caller must keep the first three alive through the call
// and read the outcome from them.
void Grabacion::PreparaFCElectronica(ADODB::Guion &SqleFC, QString &Mensaje,
                                     Ventas::AutorizacionElectronica &Otorgada,
                                     std::chrono::milliseconds Limite, const QString &Aplicado)
{
    return forma.PreparaFCElectronica(SqleFC, Mensaje, Otorgada, Limite, Aplicado);
}

Grabacion grabacion(FrmMvVadoza &f)
{
    // Three entries are dereferenced here: grabarPropio, intentosPropios and operadorPropio. The
    // form must have created those objects before this part is asked for, because nothing here
    // tests for their absence.
    return {f,
            f.Label9,
            f.CmbEstado,
            f.MostrarClaveAutorizacion,
            f.grabacion,
            f.serviciosGrabar,
            *f.grabarPropio,
            f.serviciosIntentos,
            *f.intentosPropios,
            f.serviciosGrabacion,
            f.InsertaEstado,
            f.operadorGrabacion,
            *f.operadorPropio};
}

void Menus::UtilJix1_click(QString &BTag)
{
    return forma.UtilJix1_click(BTag);
}

Menus menus(FrmMvVadoza &f)
{
    // The entries of TBPedidosBotones receive their actions in conectarPedidos, so a caller that
    // wants to press one through this part must have a form on which that step has run.
    return {f,
            f.MnuOperaciones,
            f.MnuGrabar,
            f.MnuComprobante1,
            f.MnuSalir,
            f.mnuFacturasTr,
            f.TbrCargaCpte,
            f.TbrCargaCpteBotones,
            f.TBPedidosBotones,
            f.TbarImpBotones,
            f.UtilJix1,
            f.menus,
            f.comandos};
}

Ventas::ResultadoCarga Marco::Load(const Ventas::EntornoCarga &e)
{
    return forma.Load(e);
}

// The method can be const because it changes nothing in the part itself. The reference comes from
// the form and is not copied here, so it should not be kept longer than the form.
const Ventas::OrdenTabulacion &Marco::ordenTabulacion() const
{
    return forma.ordenTabulacion();
}

QWidget *Marco::controlDeOrden(const QString &nombre) const
{
    return forma.controlDeOrden(nombre);
}

// The form's method is static, as the call through the class name shows. It does not use forma,
// just the text and the parent window passed in, and the optional lets a caller tell no value from
// an empty text.
std::optional<QString> Marco::SeleccionaFecha(const QString &actual, QWidget *padre)
{
    return FrmMvVadoza::SeleccionaFecha(actual, padre);
}

void Marco::Inicializa()
{
    return forma.Inicializa();
}

// The method's name and its parameter's name point in opposite directions. The value is passed on
// unchanged, so look at the form's DetalleOn for what true does before adding a call.
void Marco::DetalleOn(bool Off)
{
    return forma.DetalleOn(Off);
}

bool Marco::EsModoTrabajoTPV()
{
    return forma.EsModoTrabajoTPV();
}

void Marco::DatosUsuario()
{
    return forma.DatosUsuario();
}

void Marco::Form_Activate()
{
    return forma.Form_Activate();
}

// KeyCode is a reference so that the form can change the key the caller holds. Shift is a plain
// copy and cannot carry anything back.
void Marco::Form_KeyDown(std::int16_t &KeyCode, std::int16_t Shift)
{
    return forma.Form_KeyDown(KeyCode, Shift);
}

void Marco::StatB_PanelDblClick(int Panel)
{
    return forma.StatB_PanelDblClick(Panel);
}

QStringList Marco::serviciosSinLlenar(bool sustitutos)
{
    return forma.serviciosSinLlenar(sustitutos);
}

void Marco::RegistraEventosVsC(QString &TextoEvento)
{
    return forma.RegistraEventosVsC(TextoEvento);
}

Marco marco(FrmMvVadoza &f)
{
    // The same positional rule holds here: the neighbouring flags, such as mEnComodato and
    // EsModoSilencioso, must stay in the order in which Marco declares them.
    return {f,
            f.estado,
            f.StatB,
            f.sbStatusBar,
            f.panelImagen,
            f.pAceptar,
            f.pasosDescarga,
            f.lanzamiento,
            f.serviciosLanzamiento,
            f.doc,
            f.ajustesBlanco,
            f.mEnComodato,
            f.EsModoSilencioso,
            f.ComandoCerrar,
            f.PEsModificacionCpte,
            f.CancelNDAuto,
            f.opciones,
            f.loteDebitos,
            f.progresoLote,
            f.serviciosCarga,
            f.NombrePrograma,
            f.CarpetaEventos};
}

} // namespace Vadoza
