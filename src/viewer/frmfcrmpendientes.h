#pragma once
// FrmFCRmPendientes ("Visor de Comprobantes"): the program's first window. Its load runs the
// connect-and-login road, fills the business units, prepares the filters and the empty document
// list and reads its folder settings; the list is loaded only by "[F9]  &Cargar >>>". The filters
// (date range, customer range, article, text, name, document type, point of sale, number, letter,
// type options, state boxes) feed the list query; a filter box's lookup runs on F5, on the lookup
// button or on a right click, and the code search box follows typing in a box with a lookup table.
// Closing the window records the exit time (FinalizarAplicacion) and ends the program.
//
//   FrmFCRmPendientes visor;
//   visor.LineaComando = linea;          // the connection keys (empty: the process's own)
//   visor.Form_Load();
//   visor.showMaximized();
//
// The work-order actions (the action buttons, "Modificar" and the double click, the status frame's
// "&Grabar", the file buttons, the spreadsheet button) go to the installed AccionesVisor.
//
// Places and sizes are in twips (15 per pixel), as the layout rules compute them.

#include "platform/valor.h"
#include "platform/vida_formulario.h"
#include "viewer/clslistfile.h"
#include "viewer/visor_carga.h"
#include "viewer/visor_filtros.h"

#include <array>
#include <functional>
#include <memory>
#include <QString>
#include <QWidget>
#include <vector>

class BusquedaCodigo;
class FhOcx;
class ListViewReporte;
class ModeloListView;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QTreeWidget;

class FrmFCRmPendientes : public QWidget {
    Q_OBJECT
public:
    explicit FrmFCRmPendientes(QWidget *parent = nullptr);
    ~FrmFCRmPendientes() override;

    // The command line handed to the connect-and-login road; empty: the process's own.
    QString LineaComando;

    // ---- Controls --------------------------------------------------------------------------------
    FhOcx *FhOcx1 = nullptr;
    std::vector<QLineEdit *> txtfields; // 0 to 11, found by their "DataField"
    std::vector<QLabel *> etiquetas;    // the captions beside the boxes
    QComboBox *cboUnegocio = nullptr;
    QLabel *lblUnegocio = nullptr; // "U. de Negocio"
    QLabel *LBLUNEG = nullptr;
    QPushButton *CmdRefresh = nullptr;
    QGroupBox *Frame1 = nullptr;
    std::vector<QRadioButton *> OptTipo; // 0 "Recepcion" ... 4 "Todos"
    QGroupBox *Frame2 = nullptr;
    QCheckBox *ChkPendiente = nullptr;
    QCheckBox *ChkAnulada = nullptr;
    QCheckBox *ChkBloqueada = nullptr;
    QCheckBox *ChkFinalizada = nullptr;
    QCheckBox *ChkAprobada = nullptr;
    QGroupBox *Frame3 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label10 = nullptr;
    QToolButton *cmdConsulta = nullptr;
    QToolButton *CmdExcel = nullptr;
    QLabel *Lblinfo = nullptr;
    QFrame *Line1 = nullptr;
    QPushButton *CmdRecepcion = nullptr;
    QPushButton *CmdAnalisis = nullptr;
    QPushButton *CmdRequerimiento = nullptr;
    QPushButton *CmdPresupuesto = nullptr;
    QPushButton *CmdOT = nullptr;
    QPushButton *CmdRemito = nullptr;
    QPushButton *CmdGenerar = nullptr;
    QPushButton *CmdModificar = nullptr;
    QPushButton *CmdVer = nullptr;
    QPushButton *CmdEmail = nullptr;
    QPushButton *cmdSolicitudCpra = nullptr;
    QPushButton *CmdCancelar = nullptr;
    QPushButton *cmdAdministrarAnalisis = nullptr;
    QPushButton *cmdVerEstados = nullptr;
    QPushButton *cmdAsociarOTPR = nullptr;
    QCheckBox *ChkEstados = nullptr;
    ListViewReporte *ListView1 = nullptr;
    QLabel *LblComentario = nullptr;
    ListViewReporte *ListView2 = nullptr;
    QGroupBox *FrmEstados = nullptr;
    QComboBox *cboEstados = nullptr;
    QPlainTextEdit *txtObv = nullptr;
    QLabel *lblUsuario = nullptr;
    QLabel *Label11 = nullptr;
    QPushButton *cmdInsertarEstado = nullptr;
    QPushButton *cmdGrabar = nullptr;
    QLabel *lblHistorialEstado = nullptr;
    QTreeWidget *lstEstados = nullptr;
    QLabel *lblEstado = nullptr;
    QTreeWidget *lstArchivos = nullptr;
    QLabel *lblAbrirCarpeta = nullptr;
    QGroupBox *frmBotones = nullptr;
    std::vector<QPushButton *> cmdBotones;           // "&Agregar", "&Borrar", "&Abrir"
    std::vector<QPushButton *> cmdReimprimeAnalisis; // 0 damage, 1 technical
    QPushButton *cmdAsociarDocREC = nullptr;
    BusquedaCodigo *BusquedaCodigo1 = nullptr;
    QLineEdit *txtidcpte = nullptr;

    // The image lists of the file list's icons: 0 large, 1 small.
    std::array<ListaImagenes, 2> ImageList1;

    // The rows of the document list and of the detail list.
    ModeloListView *modeloLista = nullptr;
    ModeloListView *modeloDetalle = nullptr;

    // ---- Form-level variables --------------------------------------------------------------------
    QString mCarpetaImagenesREC; // attached files of every document, with a trailing separator
    QString mRutaDocumentos;     // setting "RutaDocumentos", trimmed
    QString mRutaImgOTWeb;       // setting "RUTA_IMG_OT_WEB", as read
    int mCampoActual = 0;        // the filter box that last got the focus or a mouse press
    bool mErrorValidacion = false;
    QString mUNegocio; // the business unit of the list, four characters
    // The document selected in the list, as the detail pane set it.
    QString mCuenta;
    QString mTC;
    QString mIdComprobante;
    QString mIdTarea; // the last task line's IDTAREA, trimmed; "" when it has none

    // ---- The window ------------------------------------------------------------------------------
    void Form_Load();
    void Form_Resize();
    // The closing sequence; Cancel is never set.
    void Form_Unload(bool &Cancel);
    void Inicializa();
    void VerBotones();
    void OptTipo_Click(int Index);
    void ListView1_DblClick();
    // A mouse press on the document list (Button 1 left, 2 right; a right press selects the row under
    // it first): the installed actions' handler.
    void ListView1_MouseDown(int Button);

    // ---- Filters ---------------------------------------------------------------------------------
    void txtfields_GotFocus(int Index);
    void txtfields_KeyDown(int Index, int &KeyCode, int Shift);
    void txtfields_KeyPress(int Index, int &KeyAscii);
    void txtfields_KeyUp(int Index, int &KeyCode, int Shift);
    void txtfields_MouseDown(int Index, int Button);
    void CampoValida(int Index, QLineEdit *caja = nullptr);
    // The box whose data field is that (without regard to case); -1 when none.
    int indiceCampo(const QString &dataField) const;
    QLineEdit *campo(const QString &dataField) const;

    // ---- The list --------------------------------------------------------------------------------
    void cmdRefresh_Click();
    void CargarCptes();
    void Encolumnar();
    bool EsPdvElectronico(QString &pdv);
    QString getUltimoEstadoOT(QString &IdComprobante);
    // The filters of the window as a load reads them.
    Visor::FiltrosVisor filtros() const;
    Visor::CargaComprobantes &carga() { return m_carga; }

    // A click on a header of the document list (model column from 0): sorts the list by that column,
    // in the order other than the last click's. Nothing it meets is shown as an error.
    void ListView1_ColumnClick(int columna);

    // ---- The detail pane -------------------------------------------------------------------------------
    // A click on a row of the document list: the selected document becomes the current one, and the
    // detail list, the state label, the file list, the comment and (with "Mostrar Estado") the status
    // history show it. A failing step is skipped. A click that comes while a detail is being built
    // is served once it ends, for the row then selected.
    void ListView1_ItemClick();
    // The detail of a reception (the selected row of the list is the reception).
    void verDetalleRec(const QString &IdComprobante, bool FiltroArticulo, const QString &TextoArticulo,
                       const QString &TextoDescripcion, bool FiltroDescripcion);
    // Appends a heading row with the title to the detail list. Returns the empty value.
    Valor ObtenerTextoRelleno(const QString &Titulo);

    // ---- Attached files and status history ----------------------------------------------------------
    // Lists the document's folder under the upload folder in lstArchivos through a new file-list
    // object, which the window keeps in place of the previous one. An empty upload folder changes
    // nothing; an identifier that cannot name a folder under it ("/", "\", "..") lists nothing.
    // The second text is not used. Returns the empty value.
    Valor ListarArchivos(const QString &IdComprobante, const QString &Opcional = QString());
    // Opens a listed file: a full path as it is, a bare name from the document's folder under the
    // upload folder (Visor::ArchivoListado, Visor::AbrirAdjunto); found in neither: "El archivo que
    // intenta abrir no existe en esta ubicacion" ("Atención").
    void ejecutarArchivo(const QString &IdComprobante, const QString &Filename);
    // The document's pictures in the upload folder (Visor::TieneImagenes).
    bool tieneImagenes(const QString &IdCpte, QString &lstImagenes) const;
    // The newest file-list object (nullptr before the first listing).
    clsListFile *listaArchivos() const { return m_listFile.get(); }
    // Reloads lstEstados with the status movements of the document, oldest first.
    void CargarHistorial(const QString &IdComprobante, const QString &TC);
    // Shows the selected history row in the status frame, for reading only.
    void lstEstados_ItemClick();
    // Opens the selected work order's folder (txtidcpte) with the desktop; nothing when there is no
    // upload folder, no identifier, or the folder does not lie under the upload folder.
    void lblAbrirCarpeta_Click();
    // The window's own double click on lstArchivos does nothing: the file-list object serves it.
    void lstArchivos_DblClick() {}
    // "Agregar Estado": the status frame ready for a new entry by the logged-in user.
    void cmdInsertarEstado_Click();

    // ---- Keys, lookups, business units, status area ----------------------------------------------
    void cmdCancelar_Click();
    void Form_KeyDown(int KeyCode, int Shift);
    // The key preview: Form_KeyDown for a key pressed anywhere in the window, before its control.
    void vistaPrevia(int KeyCode, int Shift);
    void CmdConsulta_Click();
    void BusquedaCodigo1_CodigoElegido();
    void BusquedaCodigo1_LostFocus();
    void cboUNegocio_Change();
    void ChkEstados_Click();
    void AcomodarListEstado();
    void CargarEstado();

    // ---- The end of the program --------------------------------------------------------------------
    // What ends the program once the closing sequence has run: by default the application's event
    // loop ends with code 0. Tests put a double in its place. Returns the one installed before.
    using FinDelPrograma = std::function<void()>;
    static FinDelPrograma fijarFinDelPrograma(FinDelPrograma fin);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    // Runs a handler reached from the window's events: an error it does not trap itself is shown
    // (the general handler, OK only) and goes no further.
    static void protegido(const char *rutina, const std::function<void()> &manejador);
    void crearControles();
    // Captions that do not fit their control in the window's font wrap over the control's lines, in a
    // smaller size when they must, so every caption is read whole whatever the font of the machine.
    void encajarTextos();
    void crearFiltros();
    void crearBotones();
    void crearListas();
    void conectarAcciones();
    void ConsultaFiltro();
    void CargarUnidadesNegocio(bool Todas);
    void focoCambiado(QWidget *anterior, QWidget *actual);
    // Width and height of the window in twips (its outer size).
    double anchoForm() const;
    double altoForm() const;

    QString InvertirDigitos(const QString &texto) const;

    Visor::CargaComprobantes m_carga;
    std::unique_ptr<clsListFile> m_listFile;
    // File-list objects replaced while their listing still ran (window events run during it); they
    // go once it has ended.
    std::vector<std::unique_ptr<clsListFile>> m_listFilesRetirados;
    bool m_descargado = false;
    bool m_enDetalle = false;
    bool m_detallePendiente = false;
    // The window was closed while a load ran (its events run meanwhile): the load ends at its next
    // refresh and the window closes after it.
    bool m_cerrarAlTerminar = false;

public:
    // Context and parent of what reaches this form from outside; it goes first, ending those
    // handlers before the other members go. The last member (platform/vida_formulario.h).
    VidaFormulario vida{this};
};
