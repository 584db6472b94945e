#pragma once
// The equipment reception form FrmMvRec without its widgets: the header boxes, the tabs, the three
// line grids with their cell editors, the check boxes, combos and captions the form shows, its
// members and flags; its load and unload, its key preview, the command bar's commands, the set-up of
// a new reception (Inicializa and its five steps), the switch between header and reception entry
// (DetalleOn), the status and currency combos and the number proposal of the "PR" book. The window
// (reception_ui) shows this state and hands its events here; what only a window can do it does
// through VentanaRecepcion.
//
//   Recepcion::EstadoRecepcion f(barra, ventana);
//   f.Form_Load();
//   QString tecla = QStringLiteral("NUEVO");
//   f.UtilJix1_click(tecla);            // a new reception: number proposed, focus on CUENTA
//   f.Texto("CUENTA");                  // the customer prefix or the final-consumer account
//
// Settings are read with ModGlobal::Cfg in group "DATOS"; a flag is on when its value is "SI" (any
// case). Only the save (ActualizarDatos, grabacion/grabar_recepcion.cpp) writes to the database.

#include "db/condicion.h"
#include "document/grilla/editor_celda.h"
#include "document/grilla/grilla_flex.h"
#include "document/grilla/medidor_texto.h"
#include "document/grilla/pestanas_documento.h"
#include "document/servicios/clscmncptes.h"
#include "document/totales/clstotales.h"
#include "platform/ado/ado.h"
#include "reception/encabezado/campos_encabezado.h"
#include "reception/grabacion/tras_grabar_recepcion.h"
#include "reception/lineas/reglas_lineas.h"
#include "startup/barra_estado.h"

#include <array>
#include <functional>
#include <memory>
#include <QString>
#include <QStringList>
#include <vector>

class BarraUtilJix;

namespace Recepcion {

// What the reception form needs of its window: the query viewer of PLANILLA, the launcher of the
// suite's programs (REPORTE) and the unload of the window (CERRAR), whose close runs Form_Unload.
class VentanaRecepcion {
public:
    virtual ~VentanaRecepcion() = default;
    // Shows the rows of a query (its values bound), read-only, in the data-sheet window with that
    // title.
    virtual void MuestraPlanilla(const ADODB::Sentencia &consulta, const QString &titulo) = 0;
    // Starts a program of the suite with the connection command line (ModGlobal::MenuExes), which
    // tells the operator when it could not start.
    virtual void MenuExes(const QString &programa, const QString &parametro) = 0;
    // Unloads the form: the window closes and its unload (Form_Unload) runs.
    virtual void Descargar() = 0;
    // The date picker of a box tagged "Fecha", opened on the box's text: the date chosen as text,
    // empty when the operator chose none.
    virtual QString ElegirFecha(const QString &actual) = 0;

    // ---- Task cells ------------------------------------------------------------------------------
    // What the task data dialog ("Datos Adicionales de Tareas") is given and gives back: the task, the
    // reception's date, the notes (rich text), the estimated dates, the technician and the four
    // priority boxes. The texts come back as the operator left them.
    struct DatosAdicTarea {
        QString CodigoTarea, FechaInicioComprobante, Descripcion, DatosAdicionales;
        QString FechaEstInicio, FechaEstFin, IdTecnico;
        bool chkPri_Alta = false, chkPri_Intermedia = false, chkPri_Baja = false, chkPri_Finalizada = false;
    };
    // Shows the task data dialog modally on those values and reads them back once it closes.
    virtual void DatosAdicionalesTarea(DatosAdicTarea &datos) = 0;

    // ---- Attached files --------------------------------------------------------------------------
    // Whether the desktop gives the file an icon for its type (a file that is not there has none):
    // only such files are listed.
    virtual bool TieneIcono(const QString &ruta) = 0;
};

// What ends the program once the reception's unload has run: by default the closing routine of the
// start-up road (ModGlobal::FinalizarAplicacion) and the end of the event loop. Tests put a double
// in its place. Returns the one installed before.
using FinDelPrograma = std::function<void()>;
FinDelPrograma fijarFinDelPrograma(FinDelPrograma fin);

// Opens an attached file once the program's check lets it (documents open; programs and scripts
// are refused with "ERROR AL ABRIR EL ARCHIVO" and the name): the viewer's, installed by the program
// (hook "Recepcion::abridorDocumento"). Returns the one installed before.
using AbridorDocumento = std::function<bool(const QString &ruta, const QString &nombre)>;
AbridorDocumento fijarAbridorDocumento(AbridorDocumento abridor);
// Opens the file through the hook; false when it was not opened (no hook: nothing opens).
bool AbreDocumento(const QString &ruta);

// The INI file and section suffix of the "Carga Rápida" box.
inline constexpr const char *ArchivoIniRecepcion = "HB316lk.INI";

// How many times GRABAR runs the save in all when the number keeps being taken by another
// workstation; then it tells the operator and keeps the reception on the form.
inline constexpr int MaximoIntentosGrabar = 5;

// The active alerts of a customer, shown when its account is accepted (Tooltip::MuestraAlertasCliente
// of the sales side, installed by the program: hook "Recepcion::alertasCliente"; without it nothing
// is shown). Returns the one installed before.
using AlertasCliente = std::function<void(const QString &cuenta)>;
AlertasCliente fijarAlertasCliente(AlertasCliente alertas);
// Shows the customer's alerts through the hook.
void MuestraAlertasCliente(const QString &cuenta);

class EstadoRecepcion {
public:
    // The command bar is the form's UtilJix1 (the widget, or a bar without one in tests).
    EstadoRecepcion(BarraUtilJix &UtilJix1, VentanaRecepcion &ventana);
    virtual ~EstadoRecepcion();
    EstadoRecepcion(const EstadoRecepcion &) = delete;
    EstadoRecepcion &operator=(const EstadoRecepcion &) = delete;

    // ---- Controls ------------------------------------------------------------------------------
    QString Caption;
    std::vector<CampoRecepcion> txtfields;
    // Tabs of SSTab1: 0 "Encabezado", 1 tasks, 2 supplies, 3 other concepts, 4 footer, 5 documents.
    PestanasDocumento SSTab1;
    int Tab = 0;
    QString lblEncabezadoTAB[6];
    // The line area over the three grids and their editors, hosted with the reception's rules; the
    // grids (tasks, supplies, other concepts) and their cell editors are the area's.
    LineasRecepcion lineas{*this};
    GrillaFlex &MSFlexGrid1 = lineas.area.MSFlexGrid1;
    GrillaFlex &MSFlexGrid2 = lineas.area.MSFlexGrid2;
    GrillaFlex &MSFlexGrid3 = lineas.area.MSFlexGrid3;
    EditorCelda &txtEdit = lineas.area.txtEdit;
    EditorCelda &txtEdit2 = lineas.area.txtEdit2;
    EditorCelda &txtEdit3 = lineas.area.txtEdit3;
    // The rich-text boxes of the header (OBS_ENC) and footer (OBS_PP) observations: their RTF
    // source or plain text as loaded.
    QString TxtObsEnc, TxtObsPP;
    // Captions and visibility.
    struct Etiqueta {
        QString Caption;
        bool Visible = true;
    };
    Etiqueta lblMatricula{QStringLiteral("Matricula"), true};
    Etiqueta lblModelo{QStringLiteral("Modelo"), true};
    Etiqueta lblSerie{QStringLiteral("Serie"), true};
    Etiqueta lblLista{QStringLiteral("Lista"), true};
    Etiqueta lblClase{QStringLiteral("Cl. de Precio:"), true};
    QString lblDesc[4];
    QString lblVendedor, lblContacto;
    // The description of the equipment in the CodigoMant box ("Equipo"); empty when the box is.
    QString lblEquipo;
    bool LblClasificacionColorBoton = true; // back colour: the system button face
    bool CmdListaVisible = true;
    bool ChkComplementarioVisible = true;
    bool FrmEncVisible[3] = {true, true, true};
    bool FrmEncEnabled[3] = {true, true, true};
    bool StatB1Visible = true;
    // Check boxes.
    bool ChkServiciosExentos = false, ChkInsumosExentos = false, ChkOtrosExentos = false;
    bool ChkStockDeposito = false, ChkUltimosDiez = false, ChkComplementario = false;
    bool chkCargaRapida = false;
    // Print toggle of TbarIMP (button 1 pressed).
    bool TbarImpImprimir = false;
    // The validity spinner.
    int UpDown1Min = 0, UpDown1Max = 365, UpDown1Increment = 1, UpDown1Value = 0;
    // The currency combo and the status combo.
    struct Combo {
        QStringList Items;
        int ListIndex = -1;
        QString Text;
        int SelStart = 0;
        int SelLength = 0;
        QString ToolTipText;
        bool Visible = true;
        bool DropDown = false;
        bool FondoBlanco = false;
    };
    Combo CmbMoneda, CmbEstado;
    // The status bar of the totals (panels: 2 the item count, "Stock", 4 the line detail, the last
    // the document total) and the supplies tab's (1 "Item:", 2 "FhUltimoCosto:").
    ModGlobal::BarraEstado StatB;
    ModGlobal::BarraEstado StatB1;
    // The sum without VAT shown on every tab (LblNeto 0 to 5).
    QString LblNeto[6];
    // The form's Tag: the lookup tag of the last control validated.
    QString Tag;
    // Where the focus goes: a DataField of a header box, or a grid's name; empty: left alone.
    QString Foco;
    // A header box (its index in txtfields) whose value the operator chose from a list and which
    // took it: the focus goes on from it to the next field, as Enter after typing it; -1: none.
    int PasaFocoDesde = -1;
    // The lookup subject (TextoConsulta): the control that last got the focus, a header box (its
    // index in txtfields) or a cell editor; none when both are unset. TextoConsultaTag is its Tag.
    QString TextoConsultaTag;
    int TextoConsultaCaja = -1;
    EditorCelda *TextoConsultaEditor = nullptr;
    // The header box whose whole text is selected after "Codigo Inexistente": the box validated
    // last (-1: none).
    int mIndiceSeleccion = -1;

    // ---- Public members ---------------------------------------------------------------------------
    bool PEsModificacionCpte = false;
    bool PModificaNumeracion = false;
    QString pIdTablero;

    // ---- Form-level members -----------------------------------------------------------------------
    QString mTablaActiva;
    // The header recordset (LrcsCabecera): the stored reception the number check found, read-only.
    ADODB::Recordset mRecordset;
    // The form's totals engine and document helper, created on first use.
    clsTotales &mTotales();
    ClsCmnCptes &mCmnCptes();
    bool mAlta = false, mModificacion = false, mBaja = false; // EsAlta is mAlta
    bool mError = false;                                      // HuboError
    bool mValidandoTodo = false;
    bool mNumeroOcupado = false; // set by the save when the user accepts a new number (CambiarNumero)
    bool mConsultarClientes = false;
    double mPorcDescuento1 = 0, mPorcDescuento2 = 0, mPorcDescuento3 = 0, mPorcDescuento4 = 0;
    QString mMonedaCpte;
    Moneda mCotizacion;
    bool mBorrandoCombo = false;
    double mPIVA = 0, mPIVAREC = 0;
    bool mPreciosFinales = false, mModificaDescArt = false, mRecMismaNumeracion = false;
    bool mNPSinAprobar = false, mConsultaPorCodigo = false;
    bool mPideMatricula = false, mPideModelo = false, mPideSerie = false;
    bool mUsaEncabezado = true, mUsaServicios = true, mUsaArticulos = true, mUsaOtrosConceptos = true;
    bool mUsaPieDePagina = true, mUsaListasDePrecios = false, mUsaTipoArtEnDescripcion = false;
    bool mUsaComplementarios = false, mUsaReferencia = false, mVadozaModificaPrecio = false;
    bool mPideDeposito = false, mListaPorItem = false;
    QString mCondIvaEmpresa;
    QStringList mDocumentos; // related documents
    // The attached files of the stored reception as the form loaded them (trimmed paths): the save
    // adds the files of mDocumentos not among them and removes those no longer in it.
    QStringList mDocumentosGuardados;
    QStringList mSentencias; // statements of the save (SentenciasGrabacion)
    // The fonts measure of the grid layouts and of the concept width limit: the window's font; a
    // fixed width without one (the line area's).
    MedidorTexto &medidor = lineas.area.TextWidth;

    // ---- Lifecycle ----------------------------------------------------------------------------
    void Form_Load();
    // Stores "Carga Rápida", closes the recordset, and ends the program (FinDelPrograma).
    void Form_Unload();
    // The key preview; KeyCode is set to 0 when the key is consumed. Shift is the VB shift mask
    // (1 Shift, 2 Ctrl, 4 Alt).
    void Form_KeyDown(int &KeyCode, int Shift);
    // The command bar's click (and the menu's Grabar and Salir).
    void UtilJix1_click(QString &BTag);
    void MnuGrabar_Click();
    void MnuSalir_Click();

    // ---- Set-up of a new reception --------------------------------------------------------------
    void Inicializa();
    void Inicializa1();
    void Inicializa2();
    void Inicializa3();
    void Inicializa4();
    void Inicializa5();
    void DetalleOn(bool Off);
    // The header entry (false) or reception entry (true) the last DetalleOn left.
    bool EnRecepcion() const { return m_enRecepcion; }
    void AbrirRecordset(const QString &Tabla);
    // Proposes the next key of the "PR" book into SUCURSAL, NUMERO and LETRA; the three boxes are
    // editable when the book lets the number be changed or the form works on stored receptions.
    void AsignarNumeroComprobante(QString &Sucursal);
    // Prints a stored work order, quote or reception: the print work table filled for that one
    // document (print option 3), then the print driver with the report variant "OT" to the type's
    // own destination. A fill run that failed prints nothing; an error reaches the caller.
    virtual void ImprimirCpte(const QString &TC, const QString &Sucursal, const QString &Numero,
                              const QString &Letra);

    // ---- Combos ---------------------------------------------------------------------------------
    void Autocompletar_Combo(Combo &c);
    // The status combo: a typed text (Change), a key down, a key press (Enter 13 closes the list,
    // any other opens it), the focus lost and got.
    void CmbEstado_Change(const QString &texto, int selStart);
    void CmbEstado_KeyDown(int KeyCode);
    void CmbEstado_KeyPress(int KeyAscii);
    void CmbEstado_LostFocus();
    void CmbEstado_GotFocus();
    void CmbMoneda_Click(int indice);
    void CmbMoneda_KeyDown(int KeyCode);
    void CargaMonedaCotizacion();

    // ---- Whole-reception check, save and load ---------------------------------------------------
    // The whole-reception check before saving: every header box validated again, an empty detail
    // confirmed, the printable-lines limit and the supplies' price floors (DatosValidos2). True when
    // the save may go on; a refusal leaves mError set.
    virtual bool DatosValidos();
    // Saves (mAlta), rewrites (mModificacion) or annuls (mBaja) the reception in one transaction
    // (grabacion/grabar_recepcion.cpp); mError when it was not stored, mNumeroOcupado when the operator asked
    // for a new number. No mode set: nothing.
    virtual void ActualizarDatos();
    // Loads the stored document of mRecordset's row (none: only the grids are emptied): the header
    // boxes but the key and validity, the currency, the check boxes, the four discounts, the header
    // and footer notes (the last of each kind by ID), the lines, the attachment list mDocumentos and
    // the totals. The mode flags stay as the caller set them. Errors: the report "Asignar Datos".
    virtual void AsignarDatos();
    // The lookup of the subject (F5, CONSULTAR, F11, the right button on a grid): the pick list its
    // Tag names; a chosen value is written into the subject and confirmed as if typed with Enter
    // (a header box is validated, a tasks or supplies editor takes its Enter). Every step's failure
    // is passed over; a lookup closed without a choice writes nothing. Values entering a condition
    // are quoted literals.
    virtual void CmdConsultar();
    // The reception picker of "Cargar Desde Recepción de Equipo": the chosen reception's number,
    // untrimmed and possibly empty, into NROCOMPROBANTEASOCIADO; neither confirmed nor validated.
    virtual void CmdConsultar2();
    // The real charges of the customer (the toolbar's "Control de Cargos Reales", DesdeCuenta
    // false, or the account validation): the open total of the account told in a message titled
    // "Control de Cargos Reales". A zero total is not told when IgnorarCrealesSiCero is "SI", nor
    // on the account validation. The charges to apply stay as they are.
    void Muestra_Cargos_Reales(bool DesdeCuenta);
    // The toolbar TbarIMP's button Index: 2 ("Control de Cargos Reales") shows the real charges, or
    // tells that a reception being changed shows them once saved; others do nothing.
    void TbarIMP_ButtonClick(int Index);

    // ---- Field validation ---------------------------------------------------------------------
    // Validates a header box or a cell editor by its DataField: the common rules, the field's rule,
    // then the description refresh; the outcome is mError. A refusal shows one box titled "Aviso al
    // operador..."; a run-time error goes to the error report under "CAMPO_VALIDA" (Retry runs the
    // failed step again, Ignore goes on, any other answer refuses the field).
    void CampoValida(CampoRecepcion &campo);
    void CampoValida(EditorCelda &editor);
    // The descriptions of the coded header boxes into lblDesc (VAT condition, price list, sale
    // condition, sale motive), in proper case; "..." for an empty box. A code its table lacks
    // empties the label, sets mError and shows "Codigo Inexistente, Tabla " and the box's Tag.
    virtual void VerRelacion();
    // The equipment of the CodigoMant box into lblEquipo: its description; empty for an empty box
    // or a code the equipment master lacks.
    void MuestraEquipo();
    // The price-list viewer (the button ".."): the list's articles and prices in the data sheet
    // titled "Lista de Precios " and the list's name; nothing for an empty list box.
    void CmdLista_Click();
    // The article search mode of the toolbar TBarTipoConsulta: its Tag ("NM", "MP", "NA", "NAA";
    // empty at start) and tool tip, set by the entries 1 to 4 of its button menu (others: nothing).
    QString TBarTipoConsultaTag, TBarTipoConsultaToolTip;
    void TBarTipoConsulta_ButtonMenuClick(int indice);

    // What a field rule works with: the texts worked out by the frame and the message it refuses
    // with.
    struct Validacion {
        QString texto;           // the entered text, trimmed
        QString campo;           // the DataField, trimmed
        QString depositoDefault; // setting DepositoDefault
        QString condIvaEmpresa;  // setting CONDIVA
        QString condIvaCliente;  // the CONDICIONIVA box, trimmed
        QString lista;           // the IdLista box, trimmed
        std::int16_t clase = 0;  // the CLASEPR box's whole number
        QString mensaje;
        EditorCelda *editor = nullptr; // the cell editor validated, null for a header box
        CampoRecepcion *caja = nullptr;
    };
    // The field rules, by the dispatch order; each refuses by setting mError and the message.
    // ValidaSinRegla takes the DataFields that have no rule of their own (NROCOMPROBANTEASOCIADO,
    // NROORDENDETRABAJO, PRCOSTO) and accepts them as typed.
    virtual void ValidaSinRegla(Validacion &v);
    virtual void ValidaFecha(Validacion &v);
    virtual void ValidaCuenta(Validacion &v);
    virtual void ValidaSucursal(Validacion &v);
    virtual void ValidaNumero(Validacion &v);
    virtual void ValidaLetra(Validacion &v);
    virtual void ValidaIdLista(Validacion &v);
    virtual void ValidaCondicionVenta(Validacion &v);
    virtual void ValidaVendedor(Validacion &v);
    virtual void ValidaListaArticulo(Validacion &v);
    virtual void ValidaClasePR(Validacion &v);
    virtual void ValidaCondicionIva(Validacion &v);
    virtual void ValidaUnidad(Validacion &v);
    virtual void ValidaArticulo(Validacion &v);
    virtual void ValidaDescuentoArticulo(Validacion &v);
    virtual void ValidaCantidad(Validacion &v);
    virtual void ValidaPrecio(Validacion &v);
    virtual void ValidaTarea(Validacion &v);
    virtual void ValidaHoras(Validacion &v);
    virtual void ValidaValorHora(Validacion &v);
    virtual void ValidaDescripcionOC(Validacion &v);
    virtual void ValidaImporteOC(Validacion &v);
    // The equipment received (CodigoMant): a code of the equipment master, of the reception's
    // customer or of none; its registration, model and serial number, those it has, go into the
    // MATRICULA, MODELO and SERIE boxes. An empty box passes.
    virtual void ValidaEquipo(Validacion &v);
    // The coded-table check of a header box: the row of the form's Tag (the box's table) whose key
    // (the DataField; CODIGO for TA_ESTADOS, TA_CONDIVA and TA_TIPODOCUMENTO) is the entered text, its
    // Descripcion into the box's tool tip; a sale condition must be enabled for sales. The row found
    // is left in fila (null when none).
    void ValidaTablaCodificada(Validacion &v, std::shared_ptr<ADODB::Recordset> &fila);
    // The reception's warehouse default: the seller's, else the user's, else the quote book's or the
    // setting DEPOSITODEFAULT; the warehouse the stock layer gives the user wins over all. Nothing
    // during a whole-reception pass.
    void CargarDeposito();
    // Whether the user's TA_USUARIOS row lists the price class among its clasepusa entries (split
    // at ",", case ignored, not trimmed).
    bool ValidaClasePRe(const QString &Clase);
    // The next number of the quotes stored on point of sale 9900 (ProximoNumeroSerie9900): the
    // point of sale, the last number plus one and its letter; with no quote there, or a full series,
    // the three texts stay as passed.
    void ObtieneNumeroPR9900(QString &Sucursal, QString &Numero, QString &Letra);
    // The shared steps of the rules: the editor's line blanked from column 1; the same and refused.
    void BlanqueaLinea(Validacion &v);
    void RechazaYBlanqueaLinea(Validacion &v, const QString &mensaje);

    // ---- Customer account, document number and the stored reception (encabezado/cuenta_cliente.cpp,
    // encabezado/clave_documento.cpp) -----------------------------------------------------------
    // The entered text of the last validation of the LETRA box: empty when the form is made, kept
    // for the life of the form (a new reception does not clear it).
    QString mUltimaLetra;
    // The back colour of LblClasificacion as the last painting left it (a Windows colour number:
    // 0x00BBGGRR, or the system colour ColorCaraDeBoton); LblClasificacionColorBoton tells whether
    // it is the button face.
    qint64 LblClasificacionBackColor = ColorCaraDeBoton;
    // The colour text of the account's classification (ma_cuentasadic, ta_clasificaciones), both
    // read with the codes bound; "&H8000000F" (the button face) when the account has none. An empty
    // account does nothing.
    void Clasifica(const QString &Cuenta, QString &Color);
    // The system colour number of the button face ("&H8000000F").
    static constexpr qint64 ColorCaraDeBoton = 0x8000000F;
    // A colour text as a whole number: decimal, or hexadecimal after "&H" (a trailing "&" allowed).
    // Anything else raises ErrorVB 13.
    static qint64 ColorDeTexto(const QString &texto);
    // The files attached to the stored reception of the key (V_MV_CpteDoc, in ID order), followed
    // by the one empty element the list always ends with.
    static QStringList DocumentosDeRecepcion(const QString &TC, const QString &IdComprobante,
                                             qint64 IdComplemento);

    // ---- Task, article and other-concept cells --------------------------------------------------
    // The hour rate of a task (its V_TA_TAREAS row) for the reception: by the text of the CLASEPR box,
    // "0" the task's Costo, "1" ValorHora, "2" to "8" ValorHora2 to ValorHora8; any other text
    // (empty, " 2", "02", "9") ValorHora.
    Moneda ValorHoraT(ADODB::Recordset &tarea);

    // ---- Unit and price of the supplies lines, price floors ------------------------------------
    // The last code accepted in a line's price-list cell; a different code empties the line's price
    // before it is priced from the new list. Lives as long as the form (a new reception keeps it).
    QString mUltimaListaLinea;
    // Re-prices the current supplies line from its price (column 17): the VAT rate, the prices
    // without and with VAT, the line and document totals, the sums without VAT, then the forced-price
    // check, which refuses through mError and v.mensaje.
    void RecalculaPrecioLinea(Validacion &v);
    // The price floor of the current supplies line: Mensaje becomes empty when the price may stand,
    // else the refusal ("No se puede ingresar un descuento mayor al ..."). The maximum discount is
    // the larger of gMaxDto and gMaxDtoProforma (100 switches the check off); during a
    // whole-reception pass (mValidandoTodo) the document's discounts add to the line's.
    void AnalizaPrecioForzado(QString &Mensaje);
    // The price floor of every supplies line with a code and a quantity; the first refused line is
    // shown ("Articulo: " code, description, the reason) and stays the grid's current row, mError
    // set. True when every line passes.
    bool DatosValidos2();

    // ---- Totals -------------------------------------------------------------------------------
    // The sum without VAT of the last totalling on every tab, two decimals, no thousands separator.
    void MuestraNeto();
    // The document total recomputed from the grids into the status bar, then MuestraNeto.
    void RefrescaTotales();
    // The tab totallers the header rules run when a value that changes prices or taxes changes.
    void TotalizarDetalleArticulos(bool Recalcular, std::int16_t &ClasePrecio, const QString &Lista);
    void TotalizarDetalleTareas();
    void TotalizarDetalleOtrosConceptos(const QString &CondIvaEmpresa, const QString &CondIvaCliente);

    // ---- Related documents (formulario/documentos_recepcion.cpp) -----------------------------------
    // The columns of the related-documents list: "Archivos Relacionados" for the key "d3".
    QStringList ListView1Columnas;
    void AsignarColumnasDetalle(const QString &clave);
    // The paths the file list shows, trimmed, each once: those the desktop gives an icon (a path
    // without one stays in mDocumentos, and is saved, but is not listed).
    QStringList ListView1Items;
    // The file toolbar: 1 adds the file chosen in the file dialog, 2 empties the first element of
    // mDocumentos that is the selected path (case ignored), 3 opens the selected path through the
    // program's check; 1 and 2 then rebuild the list.
    void TbarDoc_ButtonClick(int Index, const QString &Seleccionado);
    // Rebuilds the file list for the kinds "D3" and "DC": the paths of mDocumentos, or, when it holds
    // only its first element, the reception's stored files (read into mDocumentos).
    void CargarComprobantesRelacionados(const QString &Tipo, const QString &SucNroLetra,
                                        const QString &IdComplemento);
    // The model quote chosen among the quotes of point of sale 9900: its lines added after the
    // grids' own, both observations replaced by its own (empty when it has none). Nothing when no
    // quote was chosen.
    void CmdSeleccionar_Click();

    // ---- Filling from other documents (lineas/carga_documentos.cpp) --------------------------------
    // The loading draft's articles (code in column 0, quantity in column 8; a quantity of 0 enters
    // 1), each typed on the supplies grid's last row; a blank code is skipped.
    void ObtieneBorrador(const GrillaFlex &borrador);
    // The work order chosen in NROORDENDETRABAJO (its Tag becomes "OT"): its task, article and
    // other-concept lines typed after the grids' own. No header value is copied.
    void MnuDesdeOT_Click();
    // The earlier reception chosen in NROCOMPROBANTEASOCIADO: its lines typed into emptied grids,
    // its header copied (AsignaDatosEncabezadoCpte) and, with RECMismaNumeracion, its number into the
    // disabled number boxes. Cancelled, or refused because a quote holds that number (told), the
    // reception goes back to what it held.
    void mnuDesdeREC_Click();
    // The header of a stored document's row into the boxes (only SucursalCuenta is validated).
    void AsignaDatosEncabezadoCpte(ADODB::Recordset &LrcsTemp);
    // The "Ver" buttons: the linked work order, cost quote (keys of 13 characters or more) or
    // earlier reception printed.
    void CmdVerOT_Click();
    void CmdVerPR_Click();
    void cmdVerREC_Click();
    // Enter on the last prices: the chosen line's text from its 400th character into the supplies
    // editor, validated; the list hidden.
    void List3_KeyDown(int KeyCode);
    // A line typed on the last row of a grid: its code, then (accepted) its amount, each with Enter;
    // a new last row follows. True when the code was accepted.
    bool IngresaLinea(int grilla, const QString &codigo, const QString &cantidad);

    // Header box helpers: the box of a DataField (case ignored; error 340 when none) and its text.
    CampoRecepcion &Campo(const QString &dataField);
    QString &Texto(const QString &dataField) { return Campo(dataField).Text; }
    // The number of save runs the last GRABAR made.
    int intentosGrabar() const { return m_intentosGrabar; }

    // ---- The save (grabacion/) ---------------------------------------------------------------------
    // The key a save works on, read once at its start: the type ("REC"), the point of sale, number
    // and letter joined (13 characters) and the complement as typed.
    struct ClaveGrabacion {
        QString TC;
        QString IdComprobante;
        QString IdComplemento;
    };
    ClaveGrabacion mClaveGrabacion;
    // The save's statements in their order, each with its values bound (SentenciasGrabacion); left
    // as the last save built them.
    ADODB::Guion mGuion;
    // The key another program stored first when the operator accepted a new number; the next save
    // passes over the numbers stored meanwhile. Empty once a save stored the reception.
    QString mClaveOcupada;
    // The steps of the save, each appending its statements to mGuion under mClaveGrabacion. A step
    // raises ErrorVB when it cannot build them; a step that returns false has told the operator why
    // the reception cannot be stored, and the save stops before anything is written.
    void ArmaSentenciasBorrado();
    void ArmaSentenciaEncabezado();
    bool ArmaSentenciasInsumos();
    bool ArmaSentenciasTareas();
    bool ArmaSentenciasObservaciones();
    bool ArmaSentenciasOtrosConceptos();
    void ArmaSentenciaAcciones();
    bool ArmaSentenciasCargosReales();
    // The attached files added and removed in the form (V_MV_CpteDoc); files stored by others stay.
    void ArmaSentenciasDocumentos();
    // The board row (V_TABLERO_AT) of pIdTablero takes the reception's key; nothing without one.
    void ArmaSentenciaTablero();
    // The recipient of the header (MA_DESTINATARIOS): the update of the stored one of the same name
    // and address, or the insert of a new one under the next code. Run inside the transaction, under
    // the table's lock, so that two saves never draw the same code.
    void ActualizaRemitente(ADODB::Guion &SentenciasGrabacion);
    // The customer key of the recipients: the last four characters of the trimmed account.
    QString ClienteDestinatario();
    // Fills the header's recipient boxes from the recipient of that customer key, code and branch
    // (each brought to its width); nothing changes when there is none.
    void AsignarDatosDestinatario(QString &CliD, QString &CodD, QString &SucD);
    // The complement of the save's key as a whole number (checked before the script is built).
    qint64 ComplementoGrabacion() const;
    // What follows a stored reception, after the commit: its e-mail trigger and, with the print
    // button down, its print (tras_grabar_recepcion.cpp); a failure is told, the reception stays.
    void TrasGrabar();
    ServiciosTrasGrabarRecepcion mServiciosTrasGrabar = serviciosTrasGrabarDelPrograma();
    // The statements joined as one text, for the error record of a failed save.
    QString ArmaLoteGrabacion() const;

protected:
    // The document picker of the lookups (complement "0", no supplier): the key chosen, or empty.
    virtual QString ConsultaComprobanteRecepcion(const QString &TC, const Condicion &Filtro);

private:
    // What a fill from an earlier reception puts back when it does not go on: the grids' cells, the
    // header boxes and the discounts.
    struct CopiaRecepcion {
        int columnas[3] = {};
        QList<QStringList> celdas[3];
        std::vector<CampoRecepcion> campos;
        std::array<double, 4> descuentos{};
    };
    CopiaRecepcion TomaCopia() const;
    void VuelveACopia(const CopiaRecepcion &c);
    void LeeLineasDe(const QString &TC, const QString &clave, GrillaFlex (&grillas)[3]);
    void IngresaLineasDe(GrillaFlex *origen[3]);
    void VerDocumento(const QString &dataField, const QString &TC, bool exigeClave);
    void validar(QString texto, QString dataField, const QString &tag, EditorCelda *editor,
                 CampoRecepcion *caja);
    void despachar(Validacion &v);
    void Grabar();
    void CargaOpcionesDeCarga();
    // The lookup subject's text and Tag (the box or the editor), its confirmation with Enter, the
    // document picker of the lookups (complement "0", no supplier) and the article search.
    QString TextoDelSujeto() const;
    void FijaTextoDelSujeto(const QString &texto);
    void FijaTagDelSujeto(const QString &tag);
    void ConfirmaSujeto();
    QString BuscaArticulo();

    BarraUtilJix &UtilJix1;
    VentanaRecepcion &m_ventana;
    std::unique_ptr<clsTotales> m_totales;
    std::unique_ptr<ClsCmnCptes> m_cmnCptes;
    bool m_enRecepcion = false;
    int m_intentosGrabar = 0;
};

} // namespace Recepcion
