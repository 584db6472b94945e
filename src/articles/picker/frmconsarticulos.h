#pragma once
// FrmConsArticulos, "Consulta de Articulos": the article picker's window. Its search, list, state and
// selection grid are those of its ConsultaArticulos (articles/picker/consulta_articulos.h); the
// window holds the boxes, the tabs, the catalogue's thumbnails and the status bar.
//
// Opening contract, as the sales form performs it with properties: the mode flags (DesdeForm,
// EsCompras, EsVadoza, jDeposito) first, then the three boxes (IDLISTA, CLASEPR, IDCOND_CPRA_VTA).
// The load step runs at the first box property (or at the show, when no box was set), so it sees the
// flags and not the boxes; shown with EsVadoza set, the window validates its three boxes.
//
//   auto *w = new FrmConsArticulos;
//   w->setProperty("DesdeForm", true);
//   w->setProperty("EsVadoza", true);
//   w->setProperty("IDLISTA", QStringLiteral("1"));   // the load step runs here
//   w->show();                                      // Validar
//
// Loaded with none of EsVadoza, EsCompras and EsStock set, the load step runs the start-up road
// (Entorno::IniciarAplicacion) first.
//
// The selection grid (the loading sheet) fills from the quantity frame and the catalogue's "Agregar";
// "F2-Aceptar y Cerrar" hands it over through PasaBorradorAVadoza when DesdeForm is set. Every close
// (the close box, "&Cerrar", F2) runs Form_Unload: opened by a form, the window hides and closes (its
// opener makes it delete itself); as a first window, the program's closing routine runs and the
// program ends (Entorno::FinalizarAplicacion, Entorno::FinDelPrograma).
//
// The regions are placed by the widget-free layout (articles/picker/disposicion_consulta.h) on every
// resize and switch of "Modo catálogo", at 15 twips a pixel; the card below the list shows the
// article passed to MostrarDetalleArticulo, and the strip of similar articles the ones
// CargaArticulosSimilares found (a resize keeps them on show).

#include "articles/picker/arboles_consulta.h"
#include "articles/picker/consulta_articulos.h"
#include "articles/picker/disposicion_consulta.h"
#include "articles/picker/filtros_consulta.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <QImage>
#include <QPixmap>
#include <Qt>
#include <QWidget>
#include <vector>

class BarraEstadoVentana;
class CajaImagenAjustada;
class ClsCmnCptes;
class GrillaFlexVista;
class ListViewReporte;
class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The catalogue's thumbnails (ImageArticulos): pictures by key, compared without case, numbered from
// 1 in the order they came; never emptied while the window lives.
class ImagenesArticulos : public ConsArticulos::ImagenesCatalogo {
public:
    bool existe(const QString &clave) const override { return indice(clave) > 0; }
    bool agregar(const QString &clave, const QString &archivo) override;
    int indice(const QString &clave) const override;
    // The picture of a small-picture number (from 1); an empty one for any other.
    QPixmap imagen(int indice) const;
    int cantidad() const { return int(m_imagenes.size()); }

private:
    std::vector<std::pair<QString, QPixmap>> m_imagenes;
};

class FrmConsArticulos : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool DesdeForm READ DesdeForm WRITE setDesdeForm)
    Q_PROPERTY(bool EsVadoza READ EsVadoza WRITE setEsVadoza)
    Q_PROPERTY(bool EsCompras READ EsCompras WRITE setEsCompras)
    Q_PROPERTY(bool EsStock READ EsStock WRITE setEsStock)
    Q_PROPERTY(QString jDeposito READ jDeposito WRITE setjDeposito)
    Q_PROPERTY(QString IDLISTA READ IDLISTA WRITE setIDLISTA)
    Q_PROPERTY(QString CLASEPR READ CLASEPR WRITE setCLASEPR)
    Q_PROPERTY(QString IDCOND_CPRA_VTA READ IDCOND_CPRA_VTA WRITE setIDCOND_CPRA_VTA)
public:
    // What the load step reaches outside the window.
    struct Entorno {
        // The start-up road of a first window (connection, login, settings).
        std::function<void()> IniciarAplicacion;
        // When a first window closes: the program's closing routine, then the end of the program.
        std::function<void()> FinalizarAplicacion;
        std::function<void()> FinDelPrograma;
        // The program's: the road with that command line (empty: the process's own).
        static Entorno Programa(const QString &linea = QString());
    };

    explicit FrmConsArticulos(QWidget *parent = nullptr, Entorno entorno = Entorno::Programa());
    ~FrmConsArticulos() override;

    ConsultaArticulos consulta;
    ImagenesArticulos ImageArticulos;

    // ---- Controls ------------------------------------------------------------------------------
    // txtFields by index; the boxes this window names: 3 CLASE, 7 LISTA, 8 CVENTA, 9 NOMBRE,
    // 10 DETALLE (the others are null).
    std::vector<QLineEdit *> txtFields;
    QLabel *LblDescLPrecios = nullptr;
    QLabel *LblDescClasePrecio = nullptr;
    QLabel *LblDescCondicionVenta = nullptr;
    QPushButton *CmdAceptaCierra = nullptr;
    QPushButton *cmdDescargar = nullptr;
    QPushButton *CmdConsultar = nullptr;
    QPushButton *CmdExpExcel = nullptr;
    QPushButton *CmdCancelar = nullptr;
    QGroupBox *FrmBC = nullptr;
    QLineEdit *TxtBarCode = nullptr;
    QGroupBox *FrmBuscar = nullptr;
    QLineEdit *TxtBusqueda = nullptr;
    QPushButton *CmdAceptarBusqueda = nullptr;
    QPushButton *CmdCerrarBusqueda = nullptr;
    QCheckBox *chkImagenes = nullptr;
    QPushButton *cmdAsignarImagenes = nullptr;
    QTabWidget *SSTab1 = nullptr;
    QTreeWidget *TreeView1 = nullptr;
    QTreeWidget *TreeView2 = nullptr;
    QGroupBox *FrmFiltros = nullptr;
    std::vector<QRadioButton *> OptSearch;
    QPushButton *CmdBuscar = nullptr;
    QTabWidget *SSTab2 = nullptr;
    ListViewReporte *ListView1 = nullptr;
    QGroupBox *frmImgCatalogo = nullptr;
    QLabel *PctImagenCat = nullptr; // the catalogue picture, stretched
    QPushButton *cmdCatAgregar = nullptr;
    QPushButton *cmdCatQuitar = nullptr;
    QLineEdit *txtCatcantidad = nullptr;
    QPushButton *cmdCatAdd = nullptr;
    QGroupBox *FrmCantidad = nullptr;
    QLabel *LblDescripcion = nullptr;
    QLineEdit *TxtUnidad = nullptr;
    QLineEdit *TxtCantidad = nullptr;
    QLineEdit *TxtSimilarTmp = nullptr; // "1" while the frame serves the similar articles
    QPushButton *CmdAceptarCantidad = nullptr;
    QPushButton *CmdCerrarCantidad = nullptr;
    QPushButton *CmdVaciar = nullptr;
    QPushButton *CmdGuardaBorrador = nullptr;
    QPushButton *CmdSolicitudCpra = nullptr;
    GrillaFlexVista *MSFlexGrid2 = nullptr;
    QLineEdit *txtEdit2 = nullptr;
    QLabel *LblSimilares = nullptr;
    GrillaFlexVista *MSFlexGrid1 = nullptr;
    QGroupBox *FrmDetalle = nullptr;
    QLabel *PctImagen = nullptr; // the card's picture, stretched
    QLineEdit *TxtOculto = nullptr;
    QPlainTextEdit *TxtNotas = nullptr;
    QLabel *lblDatos = nullptr;
    QLabel *lblMasDatos = nullptr;
    QLabel *lblMasdatos2 = nullptr;
    GrillaFlexVista *MSFlexGrid3 = nullptr;
    QPushButton *CmdFichaStock = nullptr;
    QPushButton *CmdNuevoArticulo = nullptr; // "&Nuevo artículo": the article form
    QPushButton *CmdMaestroart = nullptr;
    // The picture tools' box (2655 x 2535 twips, hidden but while a tool runs) and the picture loaded.
    CajaImagenAjustada *PicLogo = nullptr;
    QImage imglogo;
    BarraEstadoVentana *sbStatusBar = nullptr;
    // The box being entered, for the look-up of F5 (the detail pane's code names it mCampoActual).
    QLineEdit *TxtActual = nullptr;

    // ---- Public members (kept by the search object) ---------------------------------------------
    bool DesdeForm() const { return consulta.DesdeForm; }
    void setDesdeForm(bool v) { consulta.DesdeForm = v; }
    bool EsVadoza() const { return consulta.EsVadoza; }
    void setEsVadoza(bool v) { consulta.EsVadoza = v; }
    bool EsCompras() const { return consulta.EsCompras; }
    void setEsCompras(bool v) { consulta.EsCompras = v; }
    bool EsStock() const { return consulta.EsStock; }
    void setEsStock(bool v) { consulta.EsStock = v; }
    QString jDeposito() const { return consulta.jDeposito; }
    void setjDeposito(const QString &v) { consulta.jDeposito = v; }
    // The caller's three boxes: each loads the window first.
    QString IDLISTA() const;
    void setIDLISTA(const QString &v);
    QString CLASEPR() const;
    void setCLASEPR(const QString &v);
    QString IDCOND_CPRA_VTA() const;
    void setIDCOND_CPRA_VTA(const QString &v);

    // StuffBorrador.PasaBorradorAVadoza: the sales form's take-over of the selection grid (its
    // ObtieneBorrador), filled by the program when a sales form opens the picker; unset, F2 hands
    // nothing over.
    std::function<void(FrmConsArticulos &picker)> PasaBorradorAVadoza;

    // ---- Methods -------------------------------------------------------------------------------
    // The load step (once; the first box touched or the show runs it).
    void Form_Load();
    bool cargada() const { return m_cargada; }
    // TxtOculto emptied, the focus on the list.
    void Inicializa();
    // The selection grid laid out as the stock-entry document "IR", its editor hidden.
    void InicializaGrids();
    // The validation of the three boxes (price list, class, sale condition); its outcome is not used.
    void Validar();
    // The validation of a box (or of the grid's code editor): the labels beside the price boxes; a
    // refusal tells its message under "Aviso al operador..." and gives the box the focus again.
    void CampoValida(QLineEdit *caja);
    // "&Cerrar": the picked article forgotten, then the unload.
    void CmdCancelar_Click();
    // The unload step (never cancelled; once): opened by a form, the window hides and closes; as a
    // first window, the program's closing routine and the end of the program.
    void Form_Unload(int &Cancel);
    // The list's columns sized to the width of SSTab2.
    void AjustaColumnas();
    // ImageArticulos holds a picture with that key (any case).
    bool existeEnImage(const QString &clave) const { return ImageArticulos.existe(clave); }
    // The box of the data field (any case, trimmed); nullptr for none.
    QLineEdit *campo(const QString &dataField) const;

    // The card of the article code: texts, picture of the mode (thumbs4 in the catalogue, thumbs3
    // in the card), quantity frame, and always the stock by warehouse. No step stops the next.
    void MostrarDetalleArticulo(const QString &codigo);
    // The card's three data labels side by side, each as wide as its designed width or its text,
    // whichever is more: a long bar code or supplier code is read whole.
    void colocarDatos();
    // The selection grid's Click and EnterCell: the card of the current row's code.
    void MSFlexGrid2_Click();
    // The similar articles of the code into the strip (TieneSimilares); the layout runs when there
    // are some.
    void CargaArticulosSimilares(const QString &IdArticulo);
    void InicializaGridSimilares();
    // The layout pass for the window's size, the similar articles and the catalogue mode; then the
    // list's columns.
    void Form_Resize();
    // ---- Trees, list events, quantity frame and selection grid ----------------------------------
    // The trees filled from the database (every node replaced).
    void CargarRubros();
    void CargarFamilias();
    // The node of a tree by its key; nullptr for none.
    static QTreeWidgetItem *nodo(QTreeWidget *arbol, const QString &clave);
    // A node's click: the search of its key, the node scrolled into view (the rubro tree also gives
    // the focus to the list).
    void TreeView1_NodeClick(QTreeWidgetItem *Node);
    void TreeView2_NodeClick(QTreeWidgetItem *Node);
    // Switching between the trees: the list emptied and its columns built again.
    void SSTab1_Click();
    // The list's keys: Enter opens the quantity frame; a letter or a digit 1 to 9 without Shift, Ctrl
    // or Alt goes to the quick-search box. True when the key was taken.
    bool ListView1_KeyDown(int KeyCode, Qt::KeyboardModifiers Shift);
    void ListView1_DblClick();
    // The selected article's card, its similar articles and the strip's caption.
    void ListView1_ItemClick();
    void MSFlexGrid1_DblClick();
    // The quantity frame with "1" selected (nothing while it shows); Similares: for the similar
    // articles' current row.
    void MuestraCantidad(bool Similares);
    void CmdAceptarCantidad_Click();
    void CmdCerrarCantidad_Click();
    void cmdCatAdd_Click();
    void cmdCatAgregar_Click();
    void cmdCatQuitar_Click();
    // "Vaciar": asked; on Yes the grid is laid out again and the draft's name and notes emptied.
    void CmdVaciar_Click();
    // "F2-Aceptar y Cerrar": the match mode recorded, the hand-over (DesdeForm) and the unload.
    void CmdAceptaCierra_Click();
    // ---- Saved drafts and purchase requests ---------------------------------------------------------
    // "Guardar": the selection grid saved as the draft named in the NOMBRE box with the DETALLE box's
    // notes (ConsArticulos::GuardarBorrador); CampoConError tells a failed save.
    void ActualizarDatos();
    // The draft named in the NOMBRE box into the boxes and the grid; nothing when no draft has it.
    // The name box's validation runs it when it finds the name.
    void AsignarDatos2();
    // "Generar Solicitud de Compra": the selection as a purchase request with the notes as comment.
    void CmdSolicitudCpra_Click();
    bool AsignaNroComprobanteSC(QString &PuntoDeVenta, QString &Secuencia, QString &Letra)
    {
        return ConsArticulos::AsignaNroComprobanteSC(PuntoDeVenta, Secuencia, Letra);
    }
    // ---- Filters, quick search, look-ups and the boxes' events -------------------------------------
    // "[F5] &Buscar >>>": the price class checked (above 5 refused), the filter text of the boxes
    // searched, the focus to the list. Errors go to the handler as "CmdBuscar_Click".
    void CmdBuscar_Click();
    // The quick search on the description (nothing for a blank box); the box emptied and the focus
    // to the list either way.
    void CmdAceptarBusqueda_Click();
    void CmdCerrarBusqueda_Click();
    // "F5 C&onsulta": the look-up of TxtActual (nothing before a box had the focus); the value
    // chosen goes into the box and its Enter handling runs.
    void CmdConsultar_Click();
    // The window's key map (seen before the controls); true when the key was used here.
    bool Form_KeyDown(int KeyCode, Qt::KeyboardModifiers Shift);
    // The focus stands in a box of the window where the clerk types (a capital letter is text there).
    bool focoDondeSeEscribe() const;
    // Enter in the bar-code box: the articles of that bar code (the text stays); nothing when blank.
    void TxtBarCode_KeyPress(int KeyAscii);
    // A box of txtFields: the focus (F5 offered when it has a Tag, TxtActual, focus colours), an
    // accepting key (validated; the focus moves on unless refused; true when it was one) and leaving
    // it (colours; the pricing boxes run the last search again).
    void txtfields_GotFocus(QLineEdit *caja);
    bool txtfields_KeyDown(QLineEdit *caja, int KeyCode, Qt::KeyboardModifiers Shift);
    void txtfields_LostFocus(QLineEdit *caja);

    // ---- Picture tools and side commands ---------------------------------------------------------
    // "Avanzado": the password asked (masked); on a match, each active article with *code*.bmp in
    // the picture folder gets *code*.jpg and its reduced copies in the store, its picture columns
    // recorded, and only then its bitmap removed; "Finalizado" at the end. No password set: told.
    void cmdAsignarImagenes_Click();
    // "Descargar Imagenes": each active article with a bar code gets the image server's picture of
    // it, stored and recorded the same way; what is not a picture within the store's limits, or does
    // not arrive, leaves the article untouched. No server address set: told.
    void cmdDescargar_Click();
    // "&Exportar Excel": the result list, all its rows, into a new workbook.
    void CmdExpExcel_Click();
    // "&Ficha Stock" and "&Maestro": the suite's program for the detail pane's article, or else for
    // the list's selected one.
    void CmdFichaStock_Click();
    void CmdMaestroart_Click();
    // "&Nuevo artículo": the article form; the article saved there is then the list's only row.
    void CmdNuevoArticulo_Click();
    // Paints a picture into a box, fitted and centred by the store's rule; an empty picture leaves
    // the box as it is.
    static void Escalar_Imagen(const QImage &Img1, CajaImagenAjustada &destino);

    // The places of the regions the last pass left, in twips.
    const ConsArticulos::ControlesConsulta &geometria() const { return m_geometria; }

protected:
    void showEvent(QShowEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void crearControles();
    void crearFiltros();
    bool esCajaDeCampos(const QObject *objeto) const;
    // The focus and key events of the boxes; true when the event was used.
    bool eventoDeCaja(QObject *objeto, QEvent *evento);
    // The Enter of the grid's editor, as typed: validated, committed and the cursor moved.
    void enterEnEditor();
    void conectarEventos();
    void llenarArbol(QTreeWidget *arbol, const std::vector<ConsArticulos::NodoArbol> &nodos);
    // The cell editor's widget over the grid, following the selection's editor.
    void abrirEditor(int KeyAscii);
    bool teclaEditor(QKeyEvent *k);
    void seguirEditor(const QString &mensaje);
    void dejarEditor();
    void aplicarGeometria();
    // The article of the side commands (nullopt, told, when the list is empty) and their start.
    std::optional<QString> articuloDelDetalle();
    void iniciaProgramaDetalle(const QString &programa, const QString &parametro);
    // The end of a picture tool: notice closed, the box hidden.
    void terminaHerramienta();
    void disponerGrillas(bool ocultarEditor);
    QLineEdit *cajaCargada(int indice);

    Entorno m_entorno;
    std::unique_ptr<ClsCmnCptes> m_cmn;
    ClsCmnCptes &cmn();
    ConsArticulos::ControlesConsulta m_geometria = ConsArticulos::ControlesDisenados();
    std::map<QString, QWidget *> m_controles;
    QString m_caption = QStringLiteral("Consulta de Articulos");
    bool m_cargada = false;
    bool m_cargando = false;
    bool m_validada = false;
    bool m_descargado = false;
    bool m_enEditor = false;
};
