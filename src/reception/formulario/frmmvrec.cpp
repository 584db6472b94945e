/*
 * Builds the equipment reception window in Qt and connects it to a separate state object,
 * m_estado, which holds the field values and runs the business logic. Widgets and state are two
 * copies of the same data: tomarEdiciones copies window to state, mostrar copies state to window,
 * and a typical slot calls the first, then a state routine, then the second. Flags such as
 * m_mostrando and m_validandoCaja keep the signals and focus changes caused by these copies from
 * being taken for the operator's own. Keys pass through eventFilter, which offers them to the cell
 * editors and grids, then to the window-wide key preview, then to the validation of the header
 * boxes. Closing sets m_descargado, after which neither the filter nor the exit paths touch the
 * state again. The remaining functions hold replaceable hooks for notes and child windows, and the
 * services that the state asks of its window.
 */
#include "reception/formulario/frmmvrec.h"

#include "controls/frmplanilladatos.h"
#include "controls/utiljix.h"
#include "db/db_dll.h"
#include "document/grilla/editor_celda.h"
#include "document/grilla/grilla_flex_vista.h"
#include "platform/estado_global.h"
#include "platform/regional.h"
#include "platform/servicios.h"
#include "platform/teclas_vb.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/tozijix2_ui.h"
#include "startup/arranque.h"
#include "util/controles.h"
#include "util/corrector_ortografia.h"
#include "util/menuexes.h"
#include "util/rtf.h"

#include <functional>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDate>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace Recepcion {

namespace {
// Each hook is a replaceable function held in a global, with a name for reporting it when it is
// absent and a predicate that tells whether it has been set. The code below tests the function
// before calling it, so an unset hook leads to a fallback or a report and not to a call on an
// empty function.
KD_GLOBAL(CargaNotas, g_cargaNotas);
constexpr const char *GanchoCargaNotas = "Recepcion::cargaNotas";
KD_GANCHO(GanchoCargaNotas, [] { return bool(g_cargaNotas); });
KD_GLOBAL(FuenteNotas, g_fuenteNotas);
constexpr const char *GanchoFuenteNotas = "Recepcion::fuenteNotas";
KD_GANCHO(GanchoFuenteNotas, [] { return bool(g_fuenteNotas); });
KD_GLOBAL(PreparaFormularios, g_preparaFormularios);
constexpr const char *GanchoFormularios = "Recepcion::formularios";
KD_GANCHO(GanchoFormularios, [] { return bool(g_preparaFormularios); });
KD_GLOBAL(InicializaGridsArticulos, g_inicializaGridsArticulos);
constexpr const char *GanchoInicializaGrids = "Recepcion::inicializaGridsArticulos";
KD_GANCHO(GanchoInicializaGrids, [] { return bool(g_inicializaGridsArticulos); });

// The icon the desktop gives the file's type; a null icon when the file is not there.
QIcon iconoDeArchivo(const QString &ruta)
{
    // Built on the first call and shared by later ones, so that it does not come into being before
    // the application object exists.
    static const QFileIconProvider proveedor;
    const QFileInfo info(ruta);
    return info.exists() ? proveedor.icon(info) : QIcon();
}

// One of the program icons shipped with the form, by name.
QIcon iconoDelPrograma(const char *nombre)
{
    // For example "Presupuestos" gives ":/recepcion/Presupuestos.xpm", a path inside the compiled
    // Qt resources and not on disk.
    return QIcon(QStringLiteral(":/recepcion/%1.xpm").arg(QLatin1String(nombre)));
}
} // namespace

// The constructor of the window reads this hook once, to fill its table of child windows. Setting
// it later affects the windows built from then on, not those already open.
void fijarPreparaFormularios(PreparaFormularios prepara)
{
    g_preparaFormularios = std::move(prepara);
}

// Read on each use of the draft menu entry, so unlike the child window hook it also takes effect
// for windows that are already open.
void fijarInicializaGridsArticulos(InicializaGridsArticulos inicializa)
{
    g_inicializaGridsArticulos = std::move(inicializa);
}

void fijarCargaNotas(CargaNotas carga)
{
    g_cargaNotas = std::move(carga);
}

// Replaces the whole content of the document with the note in fuente. Callers that want to insert
// a note into existing text load it into a document of their own first.
void cargaNotas(QTextDocument &documento, const QString &fuente)
{
    if (g_cargaNotas) {
        g_cargaNotas(documento, fuente);
        return;
    }
    EstadoGlobal::faltaGancho(GanchoCargaNotas);
    // Without the hook the RTF is reduced to its text: the words are shown, the formatting is
    // lost.
    documento.setPlainText(Rtf::Leer(fuente).texto());
}

void fijarFuenteNotas(FuenteNotas fuente)
{
    g_fuenteNotas = std::move(fuente);
}

// The inverse of cargaNotas. Without its hook the result is plain text, so what the slots store as
// the note no longer carries bold, colour or alignment.
QString fuenteNotas(const QTextDocument &documento)
{
    if (g_fuenteNotas)
        return g_fuenteNotas(documento);
    EstadoGlobal::faltaGancho(GanchoFuenteNotas);
    return documento.toPlainText();
}

} // namespace Recepcion

namespace {

// Copying, the test for pasting and pasting itself share this name; all of them must use the same
// one or a formatted copy would come back as plain text.
constexpr const char *MimeRtf = "text/rtf";

// An observation box: cut and copy put the selection on the clipboard in RTF (besides Qt's own
// formats); paste takes the clipboard's RTF, or its text.
class CajaObservaciones : public QTextEdit {
public:
    using QTextEdit::QTextEdit;

protected:
    // Called by Qt for cut, copy and drag. The returned object is handed over to Qt, which deletes
    // it.
    QMimeData *createMimeDataFromSelection() const override
    {
        auto *datos = new QMimeData;
        const QTextDocumentFragment fragmento = textCursor().selection();
        datos->setText(fragmento.toPlainText());
        datos->setHtml(fragmento.toHtml());
        // fuenteNotas turns whole documents into RTF, so the selection is first placed in a
        // temporary document of its own.
        QTextDocument seleccion;
        QTextCursor(&seleccion).insertFragment(fragmento);
        // The RTF travels as Latin-1 bytes. insertFromMimeData reads it back with fromLatin1, and
        // the two conversions have to stay a pair.
        datos->setData(QLatin1String(MimeRtf), Recepcion::fuenteNotas(seleccion).toLatin1());
        return datos;
    }
    // Content with neither RTF nor text, such as a bare image, is refused here.
    bool canInsertFromMimeData(const QMimeData *origen) const override
    {
        return origen->hasFormat(QLatin1String(MimeRtf)) || origen->hasText();
    }
    void insertFromMimeData(const QMimeData *origen) override
    {
        // Plain text takes the format at the caret and replaces the selection, if there is one.
        // Text that is available as RTF does not come this way, even when the clipboard also
        // offers it plain.
        if (!origen->hasFormat(QLatin1String(MimeRtf))) {
            textCursor().insertText(origen->text());
            return;
        }
        // cargaNotas overwrites the document it is given. Loading into a temporary one and
        // inserting its content as a fragment keeps the rest of the note.
        QTextDocument pegado;
        Recepcion::cargaNotas(pegado, QString::fromLatin1(origen->data(QLatin1String(MimeRtf))));
        textCursor().insertFragment(QTextDocumentFragment(&pegado));
    }
};

} // namespace

namespace {

// The caption beside a header box.
struct CaptionCampo {
    // Compared with the DataField of a reception field by exact match, upper and lower case
    // included: "IdVendedor" does not match "IDVENDEDOR".
    const char *dataField;
    // UTF-8 text, converted with fromUtf8 because of the accented letters.
    const char *caption;
};
// A field missing from this table gets no label, except those whose label object crearControles
// makes itself because the state supplies the caption.
constexpr CaptionCampo CaptionsRecepcion[] = {
    {"Fecha", "Fecha"},
    {"CUENTA", "Cliente"},
    {"SUCURSAL", "REC Nº"},
    {"NUMERO", "Número:"},
    {"LETRA", "Letra:"},
    {"LOCALIDAD", "Localidad:"},
    {"NOMBRE", "Nombre:"},
    {"DOMICILIO", "Domicilio"},
    {"CODIGOPOSTAL", "C.Postal:"},
    {"TELEFONO", "Teléfono:"},
    {"PorcRecargo", "% Recargo:"},
    {"SucursalCuenta", "Suc.Cuenta:"},
    {"NROCOMPROBANTEASOCIADO", "Cpte. Asoc.:"},
    {"IDCOMPLEMENTO", "Complemento:"},
    {"Vigencia", "Vigencia (Dias)"},
    {"CONDICIONIVA", "Cond. IVA:"},
    {"IDCOND_CPRA_VTA", "Cond Venta:"},
    {"IdVendedor", "Vendedor:"},
    {"IDMOTIVOVTA", "Motivo Vta:"},
    {"NROORDENDETRABAJO", "O.Trabajo: "},
    {"PRCOSTO", "PR. Costo:"},
    {"CodigoMant", "Equipo:"},
};

// The boxes laid out without a caption of their own: what each holds, as its hint.
constexpr CaptionCampo PistasRecepcion[] = {
    {"COMENTARIOS", "Referencia"},
    {"IDDEPOSITO", "Depósito"},
    {"IDPROVINCIA", "Provincia"},
    {"DOCUMENTOTIPO", "Tipo de Documento"},
    {"DOCUMENTONUMERO", "Número de Documento"},
};

// The VB shift mask of a key event: 1 Shift, 2 Ctrl, 4 Alt.
int mascaraShift(Qt::KeyboardModifiers m)
{
    // The values add up: Ctrl with Shift gives 2 + 1 = 3. Other modifiers, such as the keypad
    // flag, are dropped.
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

// The VB key code of a Qt key; 0 for keys the form does not handle.
int codigoTecla(int tecla)
{
    // Both Enter keys become 13 and both directions of Tab become 9. The direction is not lost:
    // eventFilter sets the Shift bit for a Backtab.
    switch (tecla) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Delete:
        return 46;
    default:
        return UtilJix::codigoDeTecla(tecla);
    }
}

} // namespace

// The order matters: the controls come first because the state is built on UtilJix1, and the state
// comes before anything that reads its fields. The grids live in the state and the views only show
// them, which is why the destructor has to detach them.
FrmMvRec::FrmMvRec(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FrmMvRec"));
    crearControles();
    m_estado = std::make_unique<Recepcion::EstadoRecepcion>(*UtilJix1, *this);
    // One flag per header box, with the same index as txtfields: whether losing the focus must
    // validate the box. FocusIn sets it and a validation clears it.
    m_validarAlSalir.assign(txtfields.size(), false);
    m_estado->medidor = medidorDeFuente(font());
    for (int i = 0; i < 3; ++i) {
        GrillaFlex *g[] = {&m_estado->MSFlexGrid1, &m_estado->MSFlexGrid2, &m_estado->MSFlexGrid3};
        MSFlexGrid[i]->setGrilla(g[i]);
    }
    // The pattern of most commands: the state works on its own copies, so pending edits are taken
    // first, and what the command changed is shown afterwards.
    connect(UtilJix1, &UtilJix::click, this, [this](QString &BTag) {
        tomarEdiciones();
        m_estado->UtilJix1_click(BTag);
        mostrar();
    });
    // Every key of the window reaches the key preview first.
    installEventFilter(this);
    // Covers the children that exist at this moment. A control created after this loop gets
    // neither the key preview nor the focus handling unless the filter is installed on it too.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
    ToziJix2::PreparaFormulario(this, false);
    // Fills the name to factory table that crearFormulario searches. Without the hook the table
    // stays empty and every request for a child window ends in the "not implemented" notice.
    if (Recepcion::g_preparaFormularios)
        Recepcion::g_preparaFormularios(formularios);
    else
        EstadoGlobal::faltaGancho(Recepcion::GanchoFormularios);
}

// Looks the name up in the table and lets the factory build the window with this form as its
// argument. Returns null, after telling the operator, when the name is unknown, its factory is
// empty or the factory builds nothing, so callers just stop on null.
QWidget *FrmMvRec::crearFormulario(const QString &nombre)
{
    const auto it = formularios.find(nombre);
    QWidget *w = it != formularios.end() && it->second ? it->second(this) : nullptr;
    if (!w) {
        Servicios::avisoNoImplementada();
        return nullptr;
    }
    // A name set by the factory is kept; the table's name is just the default.
    if (w->objectName().isEmpty())
        w->setObjectName(nombre);
    return w;
}

// Asks a modal window for one of the last prices and writes it into the current line. The two
// windows know each other only through Qt properties, set before the dialog runs and read after
// it.
void FrmMvRec::MnuUltimoPrecios_Click()
{
    tomarEdiciones();
    std::unique_ptr<QWidget> w(crearFormulario(QStringLiteral("FrmMuestraUltimosPrecios")));
    if (!w)
        return;
    // The row is remembered before the dialog opens, so the price goes to the line it was asked
    // for.
    GrillaFlex &g = m_estado->MSFlexGrid2;
    const int fila = g.Row();
    // Starts at zero, which below means that no price was chosen.
    w->setProperty("pImporte", 0.0);
    w->setProperty("pCuenta", m_estado->Texto(QStringLiteral("CUENTA")));
    w->setProperty("pIdArticulo", g.TextMatrix(fila, 0));
    w->setProperty("pTC", QStringLiteral("PR"));
    Dialogos::MostrarModal(w.get());
    const double importe = w->property("pImporte").toDouble();
    // Both conditions are needed: the operator accepted and there is a price. Accepting with 0
    // leaves the cell as it was.
    if (w->property("pAceptar").toBool() && importe != 0)
        g.setTextMatrix(fila, 17, Regional::textoDouble(importe));
    mostrar();
}

void FrmMvRec::MnuRelacionadosVenta_Click()
{
    tomarEdiciones();
    // The window stays open beside the form, which owns it.
    QWidget *w = crearFormulario(QStringLiteral("FrmArtRelacionadosVenta"));
    if (!w)
        return;
    const GrillaFlex &g = m_estado->MSFlexGrid2;
    // Column 0 of the current row, the same cell that the last prices window receives as
    // pIdArticulo.
    w->setProperty("jArt", g.TextMatrix(g.Row(), 0));
    w->show();
}

// Paints a box with the configured focus colours, or with black on white when it loses the focus,
// whatever palette it had before. eventFilter calls it for the header boxes and the cell editors.
void FrmMvRec::coloresDeFoco(QLineEdit *caja, bool conFoco)
{
    QPalette p = caja->palette();
    p.setColor(QPalette::Base,
               Controles::ColorQt(conFoco ? ModGlobal::gColorFondoFoco : ColorRGB(255, 255, 255)));
    p.setColor(QPalette::Text, Controles::ColorQt(conFoco ? ModGlobal::gColorLetraFoco : ColorRGB(0, 0, 0)));
    caja->setPalette(p);
}

// Members are destroyed before QWidget's destructor deletes the child widgets, so without this the
// views would outlive the grids they point to.
FrmMvRec::~FrmMvRec()
{
    // The state's grids go before the views that show them.
    for (GrillaFlexVista *v : MSFlexGrid)
        v->setGrilla(nullptr);
}

// Runs before m_estado exists. The slots connected here use it freely, so nothing in this method
// may emit a signal that is already connected to one of them.
void FrmMvRec::crearControles()
{
    auto *raiz = new QVBoxLayout(this);
    menu = new QMenuBar(this);
    QMenu *operaciones = menu->addMenu(QStringLiteral("Operaciones"));
    MnuGrabar = operaciones->addAction(QStringLiteral("Grabar"));
    // F2 reaches «Grabar» through the key preview once; the menu only shows the key.
    MnuGrabar->setShortcut(QKeySequence(Qt::Key_F2));
    MnuGrabar->setShortcutContext(Qt::WidgetShortcut);
    connect(MnuGrabar, &QAction::triggered, this, [this] {
        tomarEdiciones();
        m_estado->MnuGrabar_Click();
        mostrar();
    });
    operaciones->addSeparator();
    MnuBorrador =
        operaciones->addAction(QStringLiteral("Insertar Articulos utilizando el Borrador de Carga"));
    MnuBorrador->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    connect(MnuBorrador, &QAction::triggered, this, [this] { MnuBorrador_Click(); });
    MnuRelacionadosVenta = operaciones->addAction(QStringLiteral("Articulos Relacionados por Venta"));
    connect(MnuRelacionadosVenta, &QAction::triggered, this, [this] { MnuRelacionadosVenta_Click(); });
    MnuUltimoPrecios = operaciones->addAction(QStringLiteral("Ultimos 10 Precios del Articulo"));
    connect(MnuUltimoPrecios, &QAction::triggered, this, [this] { MnuUltimoPrecios_Click(); });
    MnuDesdeOT = operaciones->addAction(QStringLiteral("Cargar Desde Orden de Trabajo"));
    connect(MnuDesdeOT, &QAction::triggered, this, [this] {
        tomarEdiciones();
        m_estado->MnuDesdeOT_Click();
        mostrar();
    });
    mnuDesdeREC = operaciones->addAction(QStringLiteral("Cargar Desde Recepción de Equipo"));
    mnuDesdeREC->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(mnuDesdeREC, &QAction::triggered, this, [this] {
        tomarEdiciones();
        m_estado->mnuDesdeREC_Click();
        mostrar();
    });
    operaciones->addSeparator();
    MnuSalir = operaciones->addAction(QStringLiteral("Salir"));
    // Leaving may close the window during the call, through Descargar and closeEvent. In that case
    // m_descargado is set and there is nothing left to show; if the exit was refused, the window
    // is refreshed as usual.
    connect(MnuSalir, &QAction::triggered, this, [this] {
        tomarEdiciones();
        m_estado->MnuSalir_Click();
        if (!m_descargado)
            mostrar();
    });
    raiz->setMenuBar(menu);

    TbarIMP = new QToolBar(this);
    TbarIMPImprimir = TbarIMP->addAction(QStringLiteral("Imprimir"));
    TbarIMPImprimir->setCheckable(true);
    // toggled also fires when mostrar sets the check from the state; the flag keeps that from
    // being written back.
    connect(TbarIMPImprimir, &QAction::toggled, this, [this](bool b) {
        if (!m_mostrando)
            m_estado->TbarImpImprimir = b;
    });
    QAction *cargosReales = TbarIMP->addAction(QStringLiteral("Control de Cargos Reales"));
    connect(cargosReales, &QAction::triggered, this, [this] {
        tomarEdiciones();
        m_estado->TbarIMP_ButtonClick(2);
        mostrar();
    });
    // The article search mode: one button whose menu holds the four modes.
    auto *modo = new QToolButton(TbarIMP);
    modo->setObjectName(QStringLiteral("TBarTipoConsulta"));
    modo->setText(QStringLiteral("Consulta"));
    modo->setPopupMode(QToolButton::InstantPopup);
    auto *modos = new QMenu(modo);
    int indiceModo = 0;
    for (const char *texto : {"Consulta de Artículos Standard", "Selección Multiple de Artículos",
                              "Búsqueda con Agrupación (Listas de Precios de Proveedores)",
                              "Búsqueda con Agrupación (Según Articulos)"}) {
        // The modes are numbered from 1, so "Selección Multiple de Artículos" sends 2. The tool
        // tip is read back after the call because the state sets it according to the mode.
        const int indice = ++indiceModo;
        connect(modos->addAction(QString::fromUtf8(texto)), &QAction::triggered, this, [this, modo, indice] {
            m_estado->TBarTipoConsulta_ButtonMenuClick(indice);
            modo->setToolTip(m_estado->TBarTipoConsultaToolTip);
        });
    }
    modo->setMenu(modos);
    TbarIMP->addWidget(modo);
    raiz->addWidget(TbarIMP);

    auto *cuerpo = new QHBoxLayout;
    auto *izquierda = new QVBoxLayout;
    cuerpo->addLayout(izquierda, 1);
    // Has to be created in this method: the constructor passes it to the state right afterwards.
    UtilJix1 = new UtilJix(this);
    UtilJix1->setObjectName(QStringLiteral("UtilJix1"));
    for (const char *oculto :
         {"CLIENTE", "PEDIDO", "REMITO", "CAJERO", "UNIDADNEGOCIO", "IMPORTAR", "PROCESARIA"})
        UtilJix1->SetItemVisible(QString::fromLatin1(oculto), false);
    cuerpo->addWidget(UtilJix1);
    // The frames and the button bar scroll where the screen is shorter than they need.
    auto *desplazable = new QScrollArea(this);
    desplazable->setObjectName(QStringLiteral("Desplazable"));
    desplazable->setWidgetResizable(true);
    desplazable->setFrameShape(QFrame::NoFrame);
    auto *contenido = new QWidget(desplazable);
    contenido->setLayout(cuerpo);
    cuerpo->setContentsMargins(0, 0, 0, 0);
    desplazable->setWidget(contenido);
    raiz->addWidget(desplazable, 1);

    // Header frame with the boxes.
    FrmEnc[0] = new QGroupBox(QStringLiteral("Recepción de Equipo"), this);
    auto *grilla = new QGridLayout(FrmEnc[0]);
    // Rows close together: the whole window fits a 1366 x 768 screen without scrolling.
    grilla->setVerticalSpacing(2);
    // The position in this list is the identity of a header box: the widgets in txtfields, the
    // fields in the state and the flags in m_validarAlSalir are all reached with the same index,
    // so the three must keep the same length and order.
    const std::vector<Recepcion::CampoRecepcion> campos = Recepcion::CamposRecepcion();
    FrmEnc[1] = new QGroupBox(QStringLiteral("Referencia"), this);
    auto *referencia = new QHBoxLayout(FrmEnc[1]);
    // Becomes the page of the last tab further down. It is created here because the loop already
    // puts some of the header boxes on it.
    auto *documentos = new QWidget(this);
    auto *grillaDocumentos = new QGridLayout(documentos);
    // The header holds four label and box pairs per row, over eight grid columns. Pair number 2
    // has its label in column 4 and its box in column 5.
    int fila = 0, columna = 0;
    for (std::size_t i = 0; i < campos.size(); ++i) {
        const Recepcion::CampoRecepcion &c = campos[i];
        auto *e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("txtfields_%1").arg(i));
        e->setProperty("DataField", c.DataField);
        e->setProperty("Tag", c.Tag);
        e->setToolTip(c.ToolTipText);
        // The hint is shown inside the empty box. It becomes the tool tip as well when the field
        // brings none of its own.
        for (const CaptionCampo &p : PistasRecepcion)
            if (c.DataField == QLatin1String(p.dataField)) {
                e->setPlaceholderText(QString::fromUtf8(p.caption));
                if (c.ToolTipText.isEmpty())
                    e->setToolTip(QString::fromUtf8(p.caption));
            }
        // eventFilter recovers the index from the control itself through IndiceDeControl, so a box
        // without this mark would be treated as no header box.
        ToziJix2::FijaIndiceDeControl(e, int(i));
        txtfields.push_back(e);
        // textEdited fires for the operator's typing and not for setText, so mostrar does not come
        // back through here. Typing replaces any selection, hence the length of 0.
        connect(e, &QLineEdit::textEdited, this, [this, i](const QString &t) {
            m_estado->txtfields[i].Text = t;
            m_estado->txtfields[i].SelStart = txtfields[i]->cursorPosition();
            m_estado->txtfields[i].SelLength = 0;
        });
        if (c.DataField == QLatin1String("COMENTARIOS")) {
            // The reference frame's title is its caption.
            referencia->addWidget(e);
            // The box is already in txtfields, so it is edited, shown and validated like the
            // others; just the label and the grid cell are skipped.
            continue;
        }
        QString caption;
        for (const CaptionCampo &cc : CaptionsRecepcion)
            if (c.DataField == QLatin1String(cc.dataField))
                caption = QString::fromUtf8(cc.caption);
        QLabel *etiqueta = caption.isEmpty() ? nullptr : new QLabel(caption, this);
        // These labels are created empty because their captions come from the state. mostrar uses
        // them without a null test, so the list of fields has to contain each of the fields named
        // here.
        if (c.DataField == QLatin1String("MATRICULA"))
            etiqueta = lblMatricula = new QLabel(this);
        else if (c.DataField == QLatin1String("MODELO"))
            etiqueta = lblModelo = new QLabel(this);
        else if (c.DataField == QLatin1String("SERIE"))
            etiqueta = lblSerie = new QLabel(this);
        else if (c.DataField == QLatin1String("IdLista"))
            etiqueta = lblLista = new QLabel(this);
        else if (c.DataField == QLatin1String("CLASEPR"))
            etiqueta = lblClase = new QLabel(this);
        if (c.DataField == QLatin1String("IDDEPOSITO") || c.DataField == QLatin1String("IDPROVINCIA") ||
            c.DataField == QLatin1String("DOCUMENTOTIPO") ||
            c.DataField == QLatin1String("DOCUMENTONUMERO")) {
            // Stays until the first mostrar, which puts the state's text in its place.
            e->setText(QStringLiteral("invisible"));
            // columnCount grows with each box added, so the boxes line up side by side in row 1.
            // Row 0 is left for the rest of the tab.
            grillaDocumentos->addWidget(e, 1, grillaDocumentos->columnCount());
            continue;
        }
        const bool equipo = c.DataField == QLatin1String("CodigoMant");
        if (equipo && columna > 0) {
            // The equipment starts a row of its own, its description filling the rest of it.
            columna = 0;
            ++fila;
        }
        if (etiqueta) {
            etiqueta->setBuddy(e);
            grilla->addWidget(etiqueta, fila, columna * 2);
        }
        grilla->addWidget(e, fila, columna * 2 + 1);
        if (equipo) {
            lblEquipo = new QLabel(this);
            lblEquipo->setObjectName(QStringLiteral("lblEquipo"));
            grilla->addWidget(lblEquipo, fila, 2, 1, 6);
            // The label and box take columns 0 and 1 and the description columns 2 to 7, so the
            // row is full. Setting 3 makes the increment below reach 4 and start a new row.
            columna = 3;
        }
        if (++columna == 4) {
            columna = 0;
            ++fila;
        }
    }
    // The loop leaves fila at the last row used, or one past it when that row was filled.
    // Everything from here on is placed relative to it, from fila + 1 to fila + 4.
    lblContacto = new QLabel(QStringLiteral("..."), this);
    lblVendedor = new QLabel(QStringLiteral("..."), this);
    grilla->addWidget(lblContacto, fila + 1, 0, 1, 2);
    grilla->addWidget(lblVendedor, fila + 1, 2, 1, 2);
    LblClasificacion = new QLabel(this);
    LblClasificacion->setObjectName(QStringLiteral("LblClasificacion"));
    LblClasificacion->setAutoFillBackground(true);
    LblClasificacion->setMinimumWidth(40);
    grilla->addWidget(LblClasificacion, fila + 1, 4);
    for (int i = 0; i < 4; ++i) {
        lblDesc[i] = new QLabel(this);
        grilla->addWidget(lblDesc[i], fila + 2, i * 2, 1, 2);
    }
    ChkComplementario = new QCheckBox(QStringLiteral("&Complementario"), this);
    grilla->addWidget(ChkComplementario, fila + 3, 0, 1, 2);
    CmdLista = new QPushButton(QStringLiteral(".."), this);
    CmdLista->setObjectName(QStringLiteral("CmdLista"));
    CmdLista->setToolTip(QStringLiteral("Lista de Precios"));
    grilla->addWidget(CmdLista, fila + 3, 4);
    connect(CmdLista, &QPushButton::clicked, this, [this] {
        tomarEdiciones();
        m_estado->CmdLista_Click();
    });
    // "Ver" beside the linked work order, cost quote and earlier reception.
    const struct {
        // Address of the member that receives the new button, since the buttons are separate
        // members and not an array.
        QPushButton **boton;
        const char *nombre;
        const char *ayuda;
        // A pointer to member function, so one loop can connect each button to its own routine of
        // the state.
        void (Recepcion::EstadoRecepcion::*click)();
    } vers[] = {
        {&CmdVerOT, "CmdVerOT", "Orden de Trabajo", &Recepcion::EstadoRecepcion::CmdVerOT_Click},
        {&CmdVerPR, "CmdVerPR", "Presupuesto de Costo", &Recepcion::EstadoRecepcion::CmdVerPR_Click},
        {&cmdVerREC, "cmdVerREC", "Recepción Asociada", &Recepcion::EstadoRecepcion::cmdVerREC_Click}};
    int columnaVer = 0;
    for (const auto &v : vers) {
        auto *b = new QPushButton(QStringLiteral("Ver"), this);
        b->setObjectName(QString::fromLatin1(v.nombre));
        b->setToolTip(QString::fromUtf8(v.ayuda));
        grilla->addWidget(b, fila + 4, columnaVer++ * 2);
        *v.boton = b;
        // The routine is captured by value: the table is local and is gone by the time the button
        // is clicked.
        connect(b, &QPushButton::clicked, this, [this, click = v.click] {
            tomarEdiciones();
            ((*m_estado).*click)();
            mostrar();
        });
    }
    CmbMoneda = new QComboBox(this);
    CmbMoneda->setObjectName(QStringLiteral("CmbMoneda"));
    CmbMoneda->setWhatsThis(QStringLiteral("Imprime equivalencia en la moneda seleccionada"));
    grilla->addWidget(CmbMoneda, fila + 3, 2, 1, 2);
    // activated reports a choice made by the operator and not setCurrentIndex, so no check of
    // m_mostrando is needed here.
    connect(CmbMoneda, &QComboBox::activated, this, [this](int i) {
        m_estado->CmbMoneda_Click(i);
        mostrar();
    });
    UpDown1 = new QSpinBox(this);
    UpDown1->setToolTip(QStringLiteral("Vigencia (Dias)"));
    // Beside the price list button, which takes the cell before it.
    grilla->addWidget(UpDown1, fila + 3, 5);
    // valueChanged, in contrast, also fires for setValue and for a change of range, so refreshes
    // are filtered out. The days are kept twice in the state, as a number and as the text of the
    // Vigencia box, and both have to change together.
    connect(UpDown1, &QSpinBox::valueChanged, this, [this](int v) {
        if (m_mostrando)
            return;
        m_estado->UpDown1Value = v;
        m_estado->Texto(QStringLiteral("Vigencia")) = QString::number(v);
        mostrar();
    });
    izquierda->addWidget(FrmEnc[0]);
    izquierda->addWidget(FrmEnc[1]);

    // The tabs.
    FrmEnc[2] = new QGroupBox(this);
    auto *marcoTabs = new QVBoxLayout(FrmEnc[2]);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    marcoTabs->addWidget(SSTab1);
    izquierda->addWidget(FrmEnc[2], 1);
    for (int i = 0; i < 6; ++i) {
        // Tab indexes mean: 0 header notes, 1 to 3 the grids, 4 the second note, 5 the documents.
        QWidget *pagina = i == 5 ? documentos : new QWidget(this);
        QVBoxLayout *v = nullptr;
        if (i == 5) {
            v = new QVBoxLayout;
            // The page already has a grid layout, and a widget can have just one. The vertical
            // layout is therefore nested in row 0, above the document boxes.
            grillaDocumentos->addLayout(v, 0, 0, 1, 4);
        } else {
            v = new QVBoxLayout(pagina);
        }
        lblEncabezadoTAB[i] = new QLabel(this);
        v->addWidget(lblEncabezadoTAB[i]);
        auto *neto = new QHBoxLayout;
        neto->addStretch(1);
        neto->addWidget(new QLabel(QStringLiteral("Neto:"), this));
        LblNeto[i] = new QLabel(this);
        LblNeto[i]->setObjectName(QStringLiteral("LblNeto%1").arg(i));
        neto->addWidget(LblNeto[i]);
        v->addLayout(neto);
        if (i == 5)
            crearArchivos(v);
        if (i == 0)
            crearBarraNotas(v);
        if (i == 0 || i == 4) {
            QTextEdit *t = new CajaObservaciones(this);
            t->setProperty("DataField", i == 0 ? QStringLiteral("OBS_ENC") : QStringLiteral("OBS_PP"));
            // Tab 0 goes to position 0 and tab 4 to position 1; the formatting bar and mostrar
            // count on that order.
            Txtfields2[i == 0 ? 0 : 1] = t;
            // The tab's heading names its note.
            lblEncabezadoTAB[i]->setBuddy(t);
            v->addWidget(t);
            // What the operator types (and formats) is the reception's note, as RTF.
            connect(t, &QTextEdit::textChanged, this, [this, t, i] {
                // Set while cargarNotas fills the box. Without this test, merely showing a note
                // would write it back to the state in re-encoded form.
                if (t->property("cargando").toBool())
                    return;
                const QString texto = Recepcion::fuenteNotas(*t->document());
                // Records that the box already shows this source, so the next mostrar does not
                // reload it and throw the caret to the start in the middle of typing.
                t->setProperty("fuente", texto);
                (i == 0 ? m_estado->TxtObsEnc : m_estado->TxtObsPP) = texto;
            });
        } else if (i <= 3) {
            // Tabs 1, 2 and 3 use positions 0, 1 and 2 of the grid arrays, while the object names
            // keep the tab's number: MSFlexGrid[1] is called "MSFlexGrid2".
            MSFlexGrid[i - 1] = new GrillaFlexVista(this);
            MSFlexGrid[i - 1]->setObjectName(QStringLiteral("MSFlexGrid%1").arg(i));
            v->addWidget(MSFlexGrid[i - 1], 1);
            // A child of the viewport and not of the view, so the cell rectangle returned by
            // visualRect can be used as its geometry without conversion.
            txtEdit[i - 1] = new QLineEdit(MSFlexGrid[i - 1]->viewport());
            txtEdit[i - 1]->setObjectName(i == 1 ? QStringLiteral("txtEdit")
                                                 : QStringLiteral("txtEdit%1").arg(i));
            txtEdit[i - 1]->hide();
            // Copies what is typed into the logical editor of that grid. The articles grid reacts
            // to each change as well, and mostrarLineas refreshes just the editors and the price
            // list instead of the whole window.
            connect(txtEdit[i - 1], &QLineEdit::textEdited, this, [this, i](const QString &t) {
                EditorCelda &e = m_estado->lineas.editor(i - 1);
                e.setText(t);
                e.setSelStart(txtEdit[i - 1]->cursorPosition());
                if (i - 1 == Recepcion::GrillaArticulos)
                    m_estado->lineas.txtEdit2_Change();
                mostrarLineas();
            });
            connect(MSFlexGrid[i - 1], &QAbstractItemView::doubleClicked, this, [this, i] {
                m_estado->lineas.area.DblClick(i - 1);
                mostrar();
            });
            QCheckBox *exento = new QCheckBox(QStringLiteral("Exento de IVA"), this);
            v->addWidget(exento);
            (i == 1 ? ChkServiciosExentos : i == 2 ? ChkInsumosExentos : ChkOtrosExentos) = exento;
            if (i == 2) {
                List3 = new QListWidget(this);
                List3->setObjectName(QStringLiteral("List3"));
                List3->hide();
                v->addWidget(List3);
                // Enter on a last price takes it into the price cell.
                connect(List3, &QListWidget::itemActivated, this, [this] {
                    m_estado->lineas.List3ListIndex = List3->currentRow();
                    m_estado->List3_KeyDown(13);
                    mostrar();
                });
                ChkUltimosDiez = new QCheckBox(QStringLiteral("10"), this);
                ChkStockDeposito = new QCheckBox(QStringLiteral("Stock del depósito"), this);
                v->addWidget(ChkUltimosDiez);
                v->addWidget(ChkStockDeposito);
            }
            if (i == 3) {
                chkCargaRapida = new QCheckBox(QStringLiteral("Carga Rápida"), this);
                v->addWidget(chkCargaRapida);
            }
        } else {
            CmbEstado = new QComboBox(this);
            CmbEstado->setObjectName(QStringLiteral("CmbEstado"));
            CmbEstado->setEditable(true);
            CmbEstado->setInsertPolicy(QComboBox::NoInsert);
            // Qt's own completion is switched off because the state completes the status itself:
            // CmbEstado_Change gets the typed text and the caret, and mostrar shows the completed
            // text with its selection.
            CmbEstado->setCompleter(nullptr);
            auto *tituloEstado = new QLabel(QStringLiteral("ESTADO"), this);
            tituloEstado->setBuddy(CmbEstado);
            v->addWidget(tituloEstado);
            v->addWidget(CmbEstado);
            connect(CmbEstado->lineEdit(), &QLineEdit::textEdited, this, [this](const QString &t) {
                m_estado->CmbEstado_Change(t, CmbEstado->lineEdit()->cursorPosition());
                mostrar();
            });
        }
        // Added without a title; mostrar sets the captions and the visibility from the state.
        SSTab1->addTab(pagina, QString());
    }
    // Connected after the tabs are added, because adding the first one changes the current index
    // and would call the slot while m_estado is still null.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int i) {
        if (m_mostrando)
            return;
        m_estado->Tab = i;
        m_estado->lineas.SSTab1_Click(i);
        // The related documents are read each time the operator opens this tab, with the key as
        // the header boxes have it at that moment.
        if (i == 5)
            m_estado->CargarComprobantesRelacionados(QStringLiteral("D3"), claveRecepcion(),
                                                     QStringLiteral("0"));
        mostrar();
    });
    for (QCheckBox *c : {ChkServiciosExentos, ChkInsumosExentos, ChkOtrosExentos, ChkStockDeposito,
                         ChkUltimosDiez, ChkComplementario, chkCargaRapida})
        connect(c, &QCheckBox::toggled, this, [this] {
            // Any box that the operator ticks copies the whole window to the state. Changes made
            // by mostrar are skipped, since halfway through a refresh the other widgets may still
            // hold old values.
            if (!m_mostrando)
                tomarEdiciones();
        });

    StatB = new QStatusBar(this);
    raiz->addWidget(StatB);
}

// Joins branch, number and letter without separators, each trimmed: "0001", "00000123 " and "X"
// give "000100000123X". Any padding with zeros has to be in the fields already.
QString FrmMvRec::claveRecepcion() const
{
    return m_estado->Texto(QStringLiteral("SUCURSAL")).trimmed() +
           m_estado->Texto(QStringLiteral("NUMERO")).trimmed() +
           m_estado->Texto(QStringLiteral("LETRA")).trimmed();
}

void FrmMvRec::crearArchivos(QVBoxLayout *v)
{
    TbarDoc = new QToolBar(this);
    TbarDoc->setObjectName(QStringLiteral("TbarDoc"));
    int indice = 0;
    for (const char *ayuda : {"Agregar Documento", "Eliminar Documento", "Ejecutar Documento"}) {
        // Buttons are numbered from 1 in the order of the list, so "Eliminar Documento" sends 2.
        // Reordering the captions changes what each button does.
        const int boton = ++indice;
        QAction *a = TbarDoc->addAction(QString::fromUtf8(ayuda));
        a->setObjectName(QStringLiteral("TbarDoc%1").arg(boton));
        connect(a, &QAction::triggered, this, [this, boton] {
            tomarEdiciones();
            QListWidgetItem *item = ListView1->currentItem();
            // The current item of a list can be unselected, so both are checked. With nothing
            // selected the state receives an empty path.
            m_estado->TbarDoc_ButtonClick(boton, item && item->isSelected() ? item->text() : QString());
            mostrar();
        });
    }
    v->addWidget(TbarDoc);
    ListView1 = new QListWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    // Labels are never edited.
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setIconSize(QSize(16, 16));
    v->addWidget(ListView1, 1);
    CmdSeleccionar = new QPushButton(QStringLiteral("Copiar Presupuesto Modelo"), this);
    CmdSeleccionar->setObjectName(QStringLiteral("CmdSeleccionar"));
    v->addWidget(CmdSeleccionar);
    connect(CmdSeleccionar, &QPushButton::clicked, this, [this] {
        tomarEdiciones();
        m_estado->CmdSeleccionar_Click();
        mostrar();
    });
}

void FrmMvRec::crearBarraNotas(QVBoxLayout *v)
{
    tbToolBar = new QToolBar(this);
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    // The button's text is its tool tip, but for the three whose tool tips name them in English:
    // those show the Spanish initials, as the task data form's bar does.
    const struct {
        // The key links the button with its branch in tbToolBar_ButtonClick. It is compared
        // literally there, and a key that matches no branch does nothing.
        const char *clave;
        const char *ayuda;
        const char *texto;
    } botones[] = {{"Cut", "Cortar", "Cortar"},
                   {"Copy", "Copiar", "Copiar"},
                   {"Paste", "Pegar", "Pegar"},
                   {"Spell Check", "Corrector ortografico", "Corrector ortografico"},
                   {"Bold", "Bold", "N"},
                   {"Italic", "Italic", "K"},
                   {"Underline", "Underline", "S"},
                   {"Align Left", "Alinear Izquierda", "Alinear Izquierda"},
                   {"Center", "Centrar", "Centrar"},
                   {"Align Right", "Alinear Derecha", "Alinear Derecha"},
                   {"Font", "Fuente", "Fuente"},
                   {"Font Color", "Color", "Color"},
                   {"Bullets", "Insertar Viñetas", "Insertar Viñetas"}};
    for (const auto &b : botones) {
        QAction *a = tbToolBar->addAction(QString::fromUtf8(b.texto));
        a->setObjectName(QString::fromLatin1(b.clave));
        a->setToolTip(QString::fromUtf8(b.ayuda));
        connect(a, &QAction::triggered, this,
                [this, clave = QString::fromLatin1(b.clave)] { tbToolBar_ButtonClick(clave); });
    }
    v->addWidget(tbToolBar);
}

// Applies one formatting command to the note. The changes reach the state through the box's
// textChanged slot, so there is no call to tomarEdiciones or mostrar here.
void FrmMvRec::tbToolBar_ButtonClick(const QString &clave)
{
    // Every button acts on the header observations, whichever box has the focus.
    QTextEdit *t = Txtfields2[0];
    // A copy of the box's cursor: it edits the same document, but moving it would not move the
    // visible caret.
    QTextCursor c = t->textCursor();
    // A switch: on unless the whole selection has it (a mixed selection counts as off).
    const auto todaLaSeleccion = [&](const std::function<bool(const QTextCharFormat &)> &tiene) {
        if (!c.hasSelection())
            return tiene(c.charFormat());
        QTextCursor r(t->document());
        // charFormat describes the character before the position, hence the range from start + 1
        // to end. For a selection from 3 to 6, positions 4, 5 and 6 are tested, which cover
        // exactly the three selected characters.
        for (int p = c.selectionStart() + 1; p <= c.selectionEnd(); ++p) {
            r.setPosition(p);
            if (!tiene(r.charFormat()))
                return false;
        }
        return true;
    };
    // Merging applies just the properties set in f, so making a text bold leaves its colour and
    // its italics alone.
    QTextCharFormat f;
    try {
        if (clave == u"Cut") {
            t->cut();
        } else if (clave == u"Copy") {
            t->copy();
        } else if (clave == u"Paste") {
            t->paste();
        } else if (clave == u"Spell Check") {
            // The check runs over the box's plain text, and the box keeps plain text; without a
            // dictionary the text stays as it was (plain).
            const QString texto = t->toPlainText();
            t->document()->setPlainText(texto);
            // Otherwise text typed next would still carry the format that the box had before it
            // was reduced to plain text.
            t->setCurrentCharFormat(QTextCharFormat());
            CorregirOrtografia(this, *t->document());
        } else if (clave == u"Bold") {
            f.setFontWeight(
                todaLaSeleccion([](const QTextCharFormat &x) { return x.fontWeight() >= QFont::Bold; })
                    ? QFont::Normal
                    : QFont::Bold);
            c.mergeCharFormat(f);
        } else if (clave == u"Italic") {
            f.setFontItalic(!todaLaSeleccion([](const QTextCharFormat &x) { return x.fontItalic(); }));
            c.mergeCharFormat(f);
        } else if (clave == u"Underline") {
            f.setFontUnderline(!todaLaSeleccion([](const QTextCharFormat &x) { return x.fontUnderline(); }));
            c.mergeCharFormat(f);
        } else if (clave == u"Align Left" || clave == u"Center" || clave == u"Align Right") {
            QTextBlockFormat b;
            b.setAlignment(clave == u"Center"        ? Qt::AlignHCenter
                           : clave == u"Align Right" ? Qt::AlignRight
                                                     : Qt::AlignLeft);
            c.mergeBlockFormat(b);
        } else if (clave == u"Font") {
            QFontDialog d(c.charFormat().font(), this);
            // Cancelling the dialog leaves the format untouched.
            if (Dialogos::MostrarModal(&d) == QDialog::Accepted) {
                f.setFont(d.selectedFont());
                c.mergeCharFormat(f);
            }
        } else if (clave == u"Font Color") {
            QColorDialog d(c.charFormat().foreground().color(), this);
            if (Dialogos::MostrarModal(&d) == QDialog::Accepted) {
                f.setForeground(d.selectedColor());
                c.mergeCharFormat(f);
            }
        } else if (clave == u"Bullets") {
            if (c.currentList()) {
                QTextBlockFormat b;
                b.setIndent(0);
                // Takes out the block where the caret is, while the indent below is merged into
                // each block of the selection.
                c.currentList()->remove(c.block());
                // Done after the removal, because a block leaving a list takes over the list's
                // indent; resetting it earlier would leave the paragraph shifted to the right.
                c.mergeBlockFormat(b);
            } else {
                c.createList(QTextListFormat::ListDisc);
            }
        }
    } catch (const ErrorVB &) {
        // The toolbar passes over its failures.
    }
}

// Opens the article search beside this window and returns at once, without waiting for a result.
// Price list, class and sale condition are passed as they stand now, so later changes in the
// header do not reach the open search.
void FrmMvRec::MnuBorrador_Click()
{
    tomarEdiciones();
    QWidget *w = crearFormulario(QStringLiteral("FrmConsArticulos"));
    if (!w)
        return;
    // No pointer to the window is kept here, so it frees itself when it is closed.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setProperty("DesdeForm", true);
    w->setProperty("EsCompras", false);
    w->setProperty("IDLISTA", m_estado->Texto(QStringLiteral("IDLISTA")));
    w->setProperty("CLASEPR", m_estado->Texto(QStringLiteral("CLASEPR")));
    w->setProperty("IDCOND_CPRA_VTA", m_estado->Texto(QStringLiteral("IDCOND_CPRA_VTA")));
    w->show();
    // If the hook is missing the window stays open and its absence is reported; the grids then get
    // no setup from here.
    if (Recepcion::g_inicializaGridsArticulos)
        Recepcion::g_inicializaGridsArticulos(w);
    else
        EstadoGlobal::faltaGancho(Recepcion::GanchoInicializaGrids);
}

// The way in for a draft of articles. Pending edits are taken first so that the refresh at the end
// does not overwrite them with older state.
void FrmMvRec::ObtieneBorrador(const GrillaFlex &borrador)
{
    tomarEdiciones();
    m_estado->ObtieneBorrador(borrador);
    mostrar();
}

// Finds a box by the name of its field, or null when no field has that name. mostrar relies on the
// null to go on looking among the grids.
QLineEdit *FrmMvRec::caja(const QString &dataField) const
{
    const int i = Recepcion::IndiceCampo(dataField, m_estado->txtfields);
    return i < 0 ? nullptr : txtfields[std::size_t(i)];
}

// Loads the state first, then the status list, and shows both in a single refresh. The constructor
// does not call it, so until it runs the window shows none of this.
void FrmMvRec::Form_Load()
{
    m_estado->Form_Load();
    // The status list: the descriptions of V_TA_STATUS, for the save to find the chosen one.
    try {
        ADODB::Recordset rs;
        QString sql = QStringLiteral("SELECT Descripcion FROM V_TA_STATUS ORDER BY CodigoEstado");
        gDB_Dll().AbrirRecordset(sql, rs);
        // The state test covers a recordset that was not opened: the loop then ends at once and
        // the list stays empty. A NULL description becomes an empty entry, so the entries still
        // match the rows of the query.
        for (; rs.State() == ADODB::adStateOpen && !rs.Eof(); rs.MoveNext())
            m_estado->CmbEstado.Items << rs.Fields(0).Value().textoNoNulo().trimmed();
        gDB_Dll().CierraRecordset(rs);
    } catch (const ErrorVB &) {
        // Without the list the status is typed.
    }
    mostrar();
}

// Copies the window to the state and is the counterpart of mostrar. It has to run before any
// routine of the state, because the refresh that follows would otherwise put the old values back
// over what was typed. Notes, currency and validity days are not read here: their own slots store
// them as they change.
void FrmMvRec::tomarEdiciones()
{
    Recepcion::EstadoRecepcion &e = *m_estado;
    e.ChkServiciosExentos = ChkServiciosExentos->isChecked();
    e.ChkInsumosExentos = ChkInsumosExentos->isChecked();
    e.ChkOtrosExentos = ChkOtrosExentos->isChecked();
    e.ChkStockDeposito = ChkStockDeposito->isChecked();
    e.ChkUltimosDiez = ChkUltimosDiez->isChecked();
    e.ChkComplementario = ChkComplementario->isChecked();
    e.chkCargaRapida = chkCargaRapida->isChecked();
    for (std::size_t i = 0; i < txtfields.size(); ++i) {
        // The text and where the operator left the caret or the selection: the window is shown
        // again from them before the key that follows reaches the box.
        const QLineEdit *w = txtfields[i];
        Recepcion::CampoRecepcion &c = e.txtfields[i];
        c.Text = w->text();
        // With all of "0012" selected this stores start 0 and length 4; with just the caret at its
        // end, start 4 and length 0.
        c.SelStart = w->hasSelectedText() ? w->selectionStart() : w->cursorPosition();
        c.SelLength = w->hasSelectedText() ? w->selectionLength() : 0;
    }
    e.CmbEstado.Text = CmbEstado->currentText();
}

void FrmMvRec::cargarNotas(QTextEdit *caja, const QString &fuente)
{
    // Reloading would lose the caret and the undo history, so a note that is already shown is left
    // alone. The "cargada" mark is needed for the first call: an unset "fuente" reads as an empty
    // string and would pass for an empty note already loaded.
    if (caja->property("fuente").toString() == fuente && caja->property("cargada").toBool())
        return;
    caja->setProperty("fuente", fuente);
    caja->setProperty("cargada", true);
    // Silences the textChanged slot during the clear and the load, both of which fire it.
    caja->setProperty("cargando", true);
    caja->clear();
    // An empty note is just an empty box; it is not passed to the RTF reader.
    if (!fuente.isEmpty())
        Recepcion::cargaNotas(*caja->document(), fuente);
    caja->setProperty("cargando", false);
}

// Copies the state to the window. A call made while another refresh is running returns at once, so
// a slot that ends in mostrar cannot recurse.
void FrmMvRec::mostrar()
{
    if (m_mostrando)
        return;
    // Setting values, hiding or disabling the focused box and moving the focus all raise signals
    // or events. While this flag is set, the slots ignore them and eventFilter does not validate
    // the box that loses the focus.
    m_mostrando = true;
    Recepcion::EstadoRecepcion &e = *m_estado;
    setWindowTitle(e.Caption);
    for (std::size_t i = 0; i < txtfields.size(); ++i) {
        const Recepcion::CampoRecepcion &c = e.txtfields[i];
        QLineEdit *w = txtfields[i];
        // Before the caret is placed: a new length sets the text again.
        Controles::FijaLargoMaximo(w, c.MaxLength);
        // Setting an equal text again would clear the undo history, so it is done just when the
        // text differs. The selection or caret is restored in both cases.
        if (w->text() != c.Text)
            w->setText(c.Text);
        if (c.SelLength > 0)
            w->setSelection(c.SelStart, c.SelLength);
        else
            w->setCursorPosition(c.SelStart);
        w->setEnabled(c.Enabled);
        w->setVisible(c.Visible);
    }
    const std::pair<QLabel *, const Recepcion::EstadoRecepcion::Etiqueta *> etiquetas[] = {
        {lblMatricula, &e.lblMatricula},
        {lblModelo, &e.lblModelo},
        {lblSerie, &e.lblSerie},
        {lblLista, &e.lblLista},
        {lblClase, &e.lblClase}};
    for (const auto &[w, et] : etiquetas) {
        w->setText(et->Caption);
        w->setVisible(et->Visible);
    }
    for (int i = 0; i < 4; ++i)
        lblDesc[i]->setText(e.lblDesc[i]);
    CmdLista->setVisible(e.CmdListaVisible);
    lblVendedor->setText(e.lblVendedor);
    lblContacto->setText(e.lblContacto);
    lblEquipo->setText(e.lblEquipo);
    {
        // The classification colour: a Windows colour number (0x00BBGGRR), or the button face.
        QPalette paleta = LblClasificacion->palette();
        // Windows system colours such as 0x8000000F are indexes and not RGB values. They fall
        // outside 0 to 0xFFFFFF whether stored as a large positive or as a negative number, and
        // are shown as the button face.
        const qint64 c = e.LblClasificacionBackColor;
        paleta.setColor(QPalette::Window, e.LblClasificacionColorBoton || c < 0 || c > 0xFFFFFF
                                              ? palette().color(QPalette::Button)
                                              : Controles::ColorQt(ColorVB(c)));
        LblClasificacion->setPalette(paleta);
    }
    for (int i = 0; i < 3; ++i)
        FrmEnc[i]->setEnabled(e.FrmEncEnabled[i]);
    FrmEnc[1]->setVisible(e.FrmEncVisible[1]);
    ChkComplementario->setVisible(e.ChkComplementarioVisible);
    ChkServiciosExentos->setChecked(e.ChkServiciosExentos);
    ChkInsumosExentos->setChecked(e.ChkInsumosExentos);
    ChkOtrosExentos->setChecked(e.ChkOtrosExentos);
    ChkStockDeposito->setChecked(e.ChkStockDeposito);
    ChkUltimosDiez->setChecked(e.ChkUltimosDiez);
    ChkComplementario->setChecked(e.ChkComplementario);
    chkCargaRapida->setChecked(e.chkCargaRapida);
    TbarIMPImprimir->setChecked(e.TbarImpImprimir);
    // The range goes before the value because the spin box clamps to it: with Qt's default range
    // of 0 to 99, a value of 120 would end up as 99.
    UpDown1->setRange(e.UpDown1Min, e.UpDown1Max);
    UpDown1->setSingleStep(e.UpDown1Increment);
    UpDown1->setValue(e.UpDown1Value);
    // Refilled when the number of entries differs; clearing on every refresh would reset the
    // choice for nothing. The index is set afterwards, and -1 means no currency.
    if (CmbMoneda->count() != e.CmbMoneda.Items.size()) {
        CmbMoneda->clear();
        CmbMoneda->addItems(e.CmbMoneda.Items);
    }
    CmbMoneda->setCurrentIndex(e.CmbMoneda.ListIndex);
    CmbMoneda->setToolTip(e.CmbMoneda.ToolTipText.isEmpty() ? QStringLiteral("Moneda")
                                                            : e.CmbMoneda.ToolTipText);
    CmbMoneda->setVisible(e.CmbMoneda.Visible);
    if (CmbEstado->count() != e.CmbEstado.Items.size()) {
        CmbEstado->clear();
        CmbEstado->addItems(e.CmbEstado.Items);
    }
    // Comes after the refill, which puts the first entry's text in the edit field.
    if (CmbEstado->currentText() != e.CmbEstado.Text)
        CmbEstado->setEditText(e.CmbEstado.Text);
    // The negative length selects backwards and leaves the caret at the start of the selection. If
    // "Pe" was completed to "Pendiente", start 2 and length 7 become setSelection(9, -7):
    // "ndiente" is selected with the caret after "Pe", and the next letter replaces it.
    CmbEstado->lineEdit()->setSelection(e.CmbEstado.SelStart + e.CmbEstado.SelLength, -e.CmbEstado.SelLength);
    CmbEstado->setToolTip(e.CmbEstado.ToolTipText);
    for (int i = 0; i < 6; ++i) {
        SSTab1->setTabText(i, e.SSTab1.Tabs[i].Caption);
        SSTab1->setTabVisible(i, e.SSTab1.Tabs[i].Visible);
        lblEncabezadoTAB[i]->setText(e.lblEncabezadoTAB[i]);
    }
    // After the visibility of the tabs, since hiding the current tab makes Qt pick another one.
    SSTab1->setCurrentIndex(e.Tab);
    cargarNotas(Txtfields2[0], e.TxtObsEnc);
    cargarNotas(Txtfields2[1], e.TxtObsPP);
    QStringList listados;
    for (int i = 0; i < ListView1->count(); ++i)
        listados << ListView1->item(i)->text();
    // Rebuilt just when the paths differ, which keeps the operator's selection and saves asking
    // for the icons on each refresh.
    if (listados != e.ListView1Items) {
        ListView1->clear();
        // Two program icons come first, so the icon of the file in row 0 is at position 2 of
        // ilSmall, that of row 1 at position 3, and so on.
        ilSmall = {Recepcion::iconoDelPrograma("Presupuestos"), Recepcion::iconoDelPrograma("Zeruvivara")};
        for (const QString &ruta : e.ListView1Items) {
            ilSmall << Recepcion::iconoDeArchivo(ruta);
            ListView1->addItem(new QListWidgetItem(ilSmall.last(), ruta));
        }
    }
    QStringList paneles;
    for (const ModGlobal::PanelEstado &p : e.StatB.paneles())
        if (!p.Text.isEmpty())
            paneles << p.Text;
    StatB->showMessage(paneles.join(QStringLiteral("   ")));
    for (int i = 0; i < 6; ++i)
        LblNeto[i]->setText(e.LblNeto[i]);
    mostrarLineas();
    // A focus request is served once: the name is copied and cleared before the focus moves. It
    // may name a header field, a grid, a cell editor or the price list; an unknown name is
    // dropped.
    if (!e.Foco.isEmpty()) {
        const QString foco = e.Foco;
        e.Foco.clear();
        QWidget *destino = caja(foco);
        for (int i = 0; i < 3 && !destino; ++i) {
            if (foco.compare(MSFlexGrid[i]->objectName(), Qt::CaseInsensitive) == 0)
                destino = MSFlexGrid[i];
            else if (foco.compare(txtEdit[i]->objectName(), Qt::CaseInsensitive) == 0)
                destino = txtEdit[i];
        }
        if (!destino && foco == QLatin1String("List3"))
            destino = List3;
        if (destino) {
            destino->setFocus();
            // Receiving the focus makes eventFilter select the whole text, so the caret or
            // selection that the state asked for is placed again here.
            if (caja(foco)) {
                const Recepcion::CampoRecepcion &c = e.Campo(foco);
                if (c.SelLength > 0)
                    caja(foco)->setSelection(c.SelStart, c.SelLength);
                else
                    caja(foco)->setCursorPosition(c.SelStart);
            }
        }
    }
    if (e.PasaFocoDesde >= 0) {
        // The index of the box to move on from, with -1 for no request. It is reset while being
        // read, so the next refresh does not move the focus again.
        const std::size_t desde = std::size_t(std::exchange(e.PasaFocoDesde, -1));
        if (desde < txtfields.size())
            ToziJix2::PasaFoco(txtfields[desde], 13);
    }
    // Cleared last, so the focus changes above still count as part of the refresh and do not
    // validate the box being left.
    m_mostrando = false;
}

// Places each visible cell editor over the current cell of its grid and refreshes the list of last
// prices. It is separate from mostrar so that typing in a cell does not refresh the whole window.
void FrmMvRec::mostrarLineas()
{
    Recepcion::LineasRecepcion &l = m_estado->lineas;
    for (int i = 0; i < 3; ++i) {
        const EditorCelda &e = l.editor(i);
        QLineEdit *c = txtEdit[i];
        if (!e.isVisible()) {
            // The grid takes the focus back first: hiding the focused box would hand it on as Tab
            // does, and the grid's view would move its cell.
            if (c->hasFocus())
                MSFlexGrid[i]->setFocus();
            c->hide();
            continue;
        }
        const GrillaFlex &g = l.grilla(i);
        // Recomputed on each call, so the editor follows the cell after a change of row, column or
        // column width.
        c->setGeometry(MSFlexGrid[i]->visualRect(g.index(g.Row(), g.Col())));
        Controles::FijaLargoMaximo(c, e.maxLength());
        if (c->text() != e.text())
            c->setText(e.text());
        c->setCursorPosition(e.SelStart());
        c->show();
    }
    if (List3->count() != l.List3.size()) {
        List3->clear();
        List3->addItems(l.List3);
    }
    List3->setVisible(l.List3Visible());
    // The bounds are checked because the index belongs to the state and may be -1 or lie beyond a
    // list that has just become shorter.
    if (l.List3ListIndex >= 0 && l.List3ListIndex < List3->count())
        List3->setCurrentRow(l.List3ListIndex);
}

// Offers a key to grid i and returns true when the key is used up. On false the view handles it
// itself, as with the arrows that move the cell.
bool FrmMvRec::teclaEnGrilla(int i, int codigo, const QString &texto)
{
    Recepcion::LineasRecepcion &l = m_estado->lineas;
    tomarEdiciones();
    // These codes go to the grid as key presses by code. The others are sent as characters, the
    // way VB separates KeyDown from KeyPress.
    if (codigo == 46 || codigo == 45) {
        std::int16_t tecla = std::int16_t(codigo);
        l.area.KeyDown(i, tecla);
        mostrar();
        return true;
    }
    // Enter is passed as 13 and a printable key as its character, so "a" gives 97. An arrow has no
    // printable text and gives -1, which means the key is not for the grid logic.
    const int leida =
        codigo == 13 ? 13 : (!texto.isEmpty() && texto[0].isPrint() ? int(texto[0].unicode()) : -1);
    if (leida < 0)
        return false;
    std::int16_t tecla = std::int16_t(leida);
    l.area.KeyPress(i, tecla);
    mostrar();
    return true;
}

// Offers a key to the open cell editor of grid i. True means that the key is used up; false lets
// the line edit process it in its normal way.
bool FrmMvRec::teclaEnEditor(int i, int codigo, const QString &texto)
{
    Recepcion::LineasRecepcion &l = m_estado->lineas;
    EditorCelda &e = l.editor(i);
    // Enter, Tab, Escape and the up and down arrows end or move the edit instead of changing the
    // text. The box's text is handed over first, because the routine may store it in the cell.
    if (codigo == 13 || codigo == 9 || codigo == 27 || codigo == 38 || codigo == 40) {
        tomarEdiciones();
        e.setText(txtEdit[i]->text());
        std::int16_t tecla = std::int16_t(codigo);
        l.area.EditorKeyDown(i, tecla);
        mostrar();
        return true;
    }
    if (codigo >= 112 && codigo <= 123)
        return false;
    // Backspace has to reach the key filter as 8. Keys without text, such as left and right, give
    // -1 and stay with the line edit.
    const int leida = codigo == 8 ? 8 : (!texto.isEmpty() ? int(texto[0].unicode()) : -1);
    if (leida < 0)
        return false;
    std::int16_t tecla = std::int16_t(leida);
    e.setText(txtEdit[i]->text());
    l.area.EditorKeyPress(i, tecla);
    // The routine receives the key by reference and sets it to 0 to reject it; returning true then
    // keeps the character out of the box.
    if (tecla == 0)
        return true;
    if (e.text() != txtEdit[i]->text()) {
        // The hours entry completed the text itself.
        mostrarLineas();
        return true;
    }
    // The line edit now inserts the character itself, and its textEdited slot carries the new text
    // to the state.
    return false;
}

// Validates a header box when an exit key is pressed in it. Returns true when the key must go no
// further, either because the value was refused or because Enter has already moved the focus.
bool FrmMvRec::teclaEnCaja(int indice, int codigo)
{
    tomarEdiciones();
    // A refusal's message box takes the focus from the box: that is not the operator leaving it, so
    // the box is not validated (nor its refusal shown) a second time.
    m_validarAlSalir[std::size_t(indice)] = false;
    m_validandoCaja = true;
    m_estado->CampoValida(m_estado->txtfields[std::size_t(indice)]);
    m_validandoCaja = false;
    mostrar();
    // Refused: the key is used up, so Tab or an arrow does not leave the box.
    if (m_estado->mError)
        return true;
    // The exit flag was cleared above, so losing the focus here does not validate the same value
    // again. Other exit keys return false and move on through Qt's own handling.
    if (codigo == 13) {
        ToziJix2::PasaFoco(txtfields[std::size_t(indice)], 13);
        return true;
    }
    return false;
}

// The window-wide handling of keys, before the focused control gets them. Returns true when the
// key has been dealt with.
bool FrmMvRec::vistaPrevia(int KeyCode, int Shift)
{
    // F2 saves directly and is not passed to Form_KeyDown, so a single press saves once.
    if (KeyCode == TeclasVB::TeclaF2) {
        tomarEdiciones();
        m_estado->MnuGrabar_Click();
        mostrar();
        return true;
    }
    tomarEdiciones();
    int codigo = KeyCode;
    m_estado->Form_KeyDown(codigo, Shift);
    // The key may have closed the window. The state has then been unloaded, so neither the refresh
    // nor the control's own handling should follow.
    if (m_descargado)
        return true;
    mostrar();
    // Form_KeyDown receives the code by reference and sets it to 0 to consume the key; any other
    // value lets the key continue to the control.
    return codigo == 0;
}

// Sees the events of the window and of its children before they do. Returning true stops an event;
// passing it to QWidget::eventFilter lets it reach its target.
bool FrmMvRec::eventFilter(QObject *objeto, QEvent *evento)
{
    // Hiding and destroying the window still send focus events. Once it is unloaded they must not
    // validate boxes or reach the state.
    if (m_descargado)
        return QWidget::eventFilter(objeto, evento);
    // -1 for anything that is not a header box. The parts below test this index instead of the
    // type of the control.
    const int indiceCaja = ToziJix2::EsArregloDeControles(objeto) && qobject_cast<QLineEdit *>(objeto)
                               ? ToziJix2::IndiceDeControl(objeto)
                               : -1;
    if (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut) {
        auto *caja = qobject_cast<QLineEdit *>(objeto);
        const bool editor = caja && (caja == txtEdit[0] || caja == txtEdit[1] || caja == txtEdit[2]);
        if (caja && (indiceCaja >= 0 || editor))
            coloresDeFoco(caja, evento->type() == QEvent::FocusIn);
    }
    if (indiceCaja >= 0 && evento->type() == QEvent::FocusIn) {
        const Recepcion::CampoRecepcion &c = m_estado->txtfields[std::size_t(indiceCaja)];
        // Arms the validation on leaving for the box that gets the focus. PRCOSTO is the
        // exception: it is not validated on losing the focus, but an exit key still validates it
        // in teclaEnCaja.
        m_validarAlSalir[std::size_t(indiceCaja)] =
            c.DataField.compare(QLatin1String("PRCOSTO"), Qt::CaseInsensitive) != 0;
        // Tells the state which box a lookup refers to. The editor pointer is cleared because the
        // target is now a header box and not a grid cell.
        m_estado->TextoConsultaTag = c.Tag;
        m_estado->TextoConsultaCaja = indiceCaja;
        m_estado->TextoConsultaEditor = nullptr;
        // Selects the content so that typing replaces it. The length is that of the trimmed text:
        // "12  " selects two characters.
        txtfields[std::size_t(indiceCaja)]->setSelection(
            0, int(txtfields[std::size_t(indiceCaja)]->text().trimmed().size()));
    }
    // A click on the command bar takes the focus without leaving the box for another field: the
    // command runs on what the box holds (a save validates every field itself), and the box is
    // still validated when the operator leaves it for another control. So does a message box or a
    // menu that opens over the window (the box gets the focus back when it closes): validating the
    // box then would run inside the routine that opened it, and overwrite its outcome.
    const auto dejaLaVentana = [evento] {
        // The cast holds because the lambda is called last in the condition below, after the event
        // is known to be a FocusOut.
        const Qt::FocusReason r = static_cast<QFocusEvent *>(evento)->reason();
        return r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason;
    };
    if (indiceCaja >= 0 && evento->type() == QEvent::FocusOut && m_validarAlSalir[std::size_t(indiceCaja)] &&
        !m_validandoCaja && !m_mostrando && QApplication::focusWidget() != UtilJix1 && !dejaLaVentana()) {
        // Leaving a box validates it once; the focus goes where the operator sent it.
        m_validandoCaja = true;
        // Cleared before validating, since a message box shown by the validation changes the focus
        // again.
        m_validarAlSalir[std::size_t(indiceCaja)] = false;
        tomarEdiciones();
        m_estado->CampoValida(m_estado->txtfields[std::size_t(indiceCaja)]);
        m_validandoCaja = false;
    }
    if (evento->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(evento)->button() == Qt::RightButton) {
        // The right button on the tasks or supplies grid, or on their editors, looks the cell up.
        for (int i = 0; i < 2; ++i)
            if (objeto == txtEdit[i] || objeto == MSFlexGrid[i]->viewport()) {
                tomarEdiciones();
                m_estado->CmdConsultar();
                mostrar();
                // The press is used up, so neither the grid nor the editor reacts to the click as
                // well.
                return true;
            }
    }
    if (evento->type() == QEvent::KeyRelease)
        m_teclaVista = nullptr; // the next press is another key, wherever it lies in memory
    if (evento->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objeto, evento);
    // A key the focused control does not take goes on to its parents: the preview sees it once.
    auto *w = qobject_cast<QWidget *>(objeto);
    // Qt hands the same event object to the parents of a control that ignored it. A key ignored by
    // a header box thus arrives again through its frame and then the window; the same address
    // together with an ancestor of the first receiver identifies that repetition.
    if (evento == m_teclaVista && w && m_receptorTecla && w != m_receptorTecla &&
        w->isAncestorOf(m_receptorTecla))
        return QWidget::eventFilter(objeto, evento);
    m_teclaVista = evento;
    m_receptorTecla = w;
    auto *k = static_cast<QKeyEvent *>(evento);
    const int codigo = codigoTecla(k->key());
    // 112 to 123 are the VB codes of F1 to F12.
    const bool funcion = codigo >= 112 && codigo <= 123;
    int shift = mascaraShift(k->modifiers());
    // Shift+Tab arrives as a key of its own, so the Shift bit is set explicitly in case the
    // modifiers do not carry it.
    if (k->key() == Qt::Key_Backtab)
        shift |= 1;
    // The grids and their editors take their keys first; the function keys and Shift with an exit
    // key go on to the key preview.
    for (int i = 0; i < 3; ++i) {
        const bool salidaConShift = shift == 1 && Recepcion::EsTeclaDeSalida(codigo);
        // An editor has the last word: whether or not it uses the key, the preview is skipped.
        // This keeps a window command from acting while a cell is being typed.
        if (objeto == txtEdit[i] && !funcion && !salidaConShift)
            return teclaEnEditor(i, codigo, k->text()) || QWidget::eventFilter(objeto, evento);
        // A grid differs from its editor here: a key it does not use goes on to the preview.
        // Escape is left out so that it reaches the preview directly.
        if ((objeto == MSFlexGrid[i] || objeto == MSFlexGrid[i]->viewport()) && !funcion && codigo != 27 &&
            !salidaConShift && teclaEnGrilla(i, codigo, k->text()))
            return true;
    }
    // The key filter of the header boxes (the observation fields aside): a date box takes dates only.
    if (indiceCaja >= 0 &&
        !m_estado->txtfields[std::size_t(indiceCaja)].DataField.trimmed().startsWith(QLatin1String("OBS"),
                                                                                     Qt::CaseInsensitive) &&
        ToziJix2::FiltraTeclaEnCaja(txtfields[std::size_t(indiceCaja)], k))
        return true;
    // Keys without a VB code have nothing to do in the preview and go straight to the control.
    if (codigo == 0)
        return QWidget::eventFilter(objeto, evento);
    if (objeto == CmbEstado->lineEdit() || objeto == CmbEstado) {
        // Tells the state that text is being deleted before the combo changes. The key is not used
        // up, so the deletion itself still happens in the edit field.
        if (codigo == 8 || codigo == 46)
            m_estado->CmbEstado_KeyDown(codigo);
    }
    if (objeto == CmbMoneda)
        m_estado->CmbMoneda_KeyDown(codigo);
    // The preview comes before the validation on exit: a key that the window uses as a command
    // does not validate the box.
    if (vistaPrevia(codigo, shift))
        return true;
    // An exit key in a header box validates it; accepted, Enter moves on to the next field.
    if (indiceCaja >= 0 && Recepcion::EsTeclaDeSalida(codigo))
        return teclaEnCaja(indiceCaja, codigo) || QWidget::eventFilter(objeto, evento);
    return QWidget::eventFilter(objeto, evento);
}

void FrmMvRec::MuestraPlanilla(const ADODB::Sentencia &consulta, const QString &titulo)
{
    frmPlanillaDatos planilla;
    // The statement and its parameter values are passed separately, so the values are not spliced
    // into the SQL text.
    planilla.sql = consulta.texto;
    planilla.valores = consulta.valores;
    planilla.setWindowTitle(titulo);
    Dialogos::MostrarModal(&planilla);
}

void FrmMvRec::MenuExes(const QString &programa, const QString &parametro)
{
    QString p = programa, a = parametro;
    std::int32_t tarea = 0;
    ModGlobal::MenuExes(p, a, tarea);
}

// close calls closeEvent before it returns, so m_descargado is already set when control goes back
// to the routine that asked for the exit.
void FrmMvRec::Descargar()
{
    close();
}

// Cancelling gives an empty string, and the caller has to tell that apart from a date.
QString FrmMvRec::ElegirFecha(const QString &actual)
{
    // The box holds the form's own short date ("28/12/26") or one typed day first.
    return Dialogos::ElegirFecha(QStringLiteral("Fecha"), actual).value_or(QString());
}

// Answers with the same function that mostrar uses for the document list, so a file accepted here
// has an icon there. A missing file gives false.
bool FrmMvRec::TieneIcono(const QString &ruta)
{
    return !Recepcion::iconoDeArchivo(ruta).isNull();
}

// Lets a modal window edit the data of a task in place. If the window cannot be created, datos is
// left unchanged.
void FrmMvRec::DatosAdicionalesTarea(DatosAdicTarea &datos)
{
    std::unique_ptr<QWidget> w(crearFormulario(QStringLiteral("FrmDatosAdicTareas")));
    if (!w)
        return;
    // Pairs each property name with the address of its field. The same tables serve to fill the
    // window and to read it back, so a new field needs a single entry.
    const std::pair<const char *, QString *> textos[] = {
        {"CodigoTarea", &datos.CodigoTarea},
        {"FechaInicioComprobante", &datos.FechaInicioComprobante},
        {"Descripcion", &datos.Descripcion},
        {"DatosAdicionales", &datos.DatosAdicionales},
        {"FechaEstInicio", &datos.FechaEstInicio},
        {"FechaEstFin", &datos.FechaEstFin},
        {"IdTecnico", &datos.IdTecnico}};
    const std::pair<const char *, bool *> casillas[] = {{"chkPri_Alta", &datos.chkPri_Alta},
                                                        {"chkPri_Intermedia", &datos.chkPri_Intermedia},
                                                        {"chkPri_Baja", &datos.chkPri_Baja},
                                                        {"chkPri_Finalizada", &datos.chkPri_Finalizada}};
    for (const auto &[nombre, valor] : textos)
        w->setProperty(nombre, *valor);
    for (const auto &[nombre, valor] : casillas)
        w->setProperty(nombre, *valor);
    // Runs after the properties are set, so the window's load sees them, and before it is shown. A
    // window that does not declare the method to Qt's meta-object system is simply shown without
    // it.
    if (w->metaObject()->indexOfMethod("Form_Load()") >= 0)
        QMetaObject::invokeMethod(w.get(), "Form_Load", Qt::DirectConnection);
    Dialogos::MostrarModal(w.get());
    // Read back however the window was closed: its properties alone decide what changes, so a
    // cancelled window must still hold the original values in them.
    for (const auto &[nombre, valor] : textos)
        *valor = w->property(nombre).toString();
    for (const auto &[nombre, valor] : casillas)
        *valor = w->property(nombre).toBool();
}

void FrmMvRec::closeEvent(QCloseEvent *evento)
{
    if (!m_descargado) {
        // Set before anything else, because hide moves the focus and would otherwise validate a
        // box during the unload. It also makes a second close skip the unload, so Form_Unload runs
        // once.
        m_descargado = true;
        // The last edits are taken while the widgets are still in use, so Form_Unload works with
        // what the operator left in the window.
        tomarEdiciones();
        hide();
        m_estado->Form_Unload();
    }
    evento->accept();
}
