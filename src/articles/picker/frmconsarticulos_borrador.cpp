// The article picker's trees, list and similar-articles events, quantity and catalogue frames,
// selection grid commands, hand-over and unload.
#include "articles/picker/frmconsarticulos.h"

#include "db/db_dll.h"
#include "document/grilla/grilla_flex_vista.h"
#include "platform/color_vb.h"
#include "platform/tozijix2_campos.h"
#include "platform/trampa.h"
#include "platform/ui/dialogos.h"
#include "startup/configuracion.h"
#include "util/errores.h"
#include "util/listview_reporte.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {
// Data role on column 0 under which an item of either tree keeps its node key. llenarArbol writes
// it; the click handlers, the collapse handler and nodo read it back.
constexpr int ClaveNodoConsulta = Qt::UserRole;
}

// Connects widgets to handlers. The widgets show and receive input, while consulta keeps its own
// copies of the lists, grids and editor, so the handlers below mostly carry values from one side
// to the other. The controls must already exist when this runs, because they are dereferenced here
// and the closing loop covers just the children present at that moment.
void FrmConsArticulos::conectarEventos()
{
    for (QTreeWidget *arbol : {TreeView1, TreeView2})
        arbol->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(TreeView1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *n) { TreeView1_NodeClick(n); });
    connect(TreeView2, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *n) { TreeView2_NodeClick(n); });
    // The category root stays open.
    connect(TreeView1, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem *n) {
        if (n->data(0, ClaveNodoConsulta).toString() == ConsArticulos::RaizRubros)
            n->setExpanded(true);
    });
    // Qt emits this signal before the tab changes, so clicking the tab already in front finds both
    // indexes equal and does nothing. Tab changes made by code don't pass through here.
    connect(SSTab1, &QTabWidget::tabBarClicked, this, [this](int indice) {
        if (indice != SSTab1->currentIndex())
            SSTab1_Click();
    });
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->header()->setSectionsClickable(true);
    connect(ListView1->header(), &QHeaderView::sectionClicked, this,
            [this](int columna) { consulta.ListView1_ColumnClick(columna); });
    // Clicking the row that is already current causes no currentRowChanged, so this connection is
    // what brings its card back. It leaves the similar articles as they are.
    connect(ListView1, &QAbstractItemView::clicked, this, [this] {
        const int fila = ListView1->filaActual();
        if (fila >= 0)
            MostrarDetalleArticulo(consulta.ListView1.texto(fila, ConsArticulos::ColLista::Codigo));
    });
    connect(ListView1, &QAbstractItemView::doubleClicked, this, [this] { ListView1_DblClick(); });
    ListView1->installEventFilter(this);
    // The connection belongs to the selection model of this moment. Giving the view another model
    // later would create a new selection model without it, and ListView1_ItemClick would stop
    // running.
    if (ListView1->selectionModel())
        connect(ListView1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this] { ListView1_ItemClick(); });
    connect(MSFlexGrid1, &QAbstractItemView::doubleClicked, this, [this] { MSFlexGrid1_DblClick(); });
    MSFlexGrid1->installEventFilter(this);
    MSFlexGrid2->installEventFilter(this);
    txtEdit2->installEventFilter(this);
    connect(MSFlexGrid2, &QAbstractItemView::doubleClicked, this, [this] { abrirEditor(32); });
    connect(CmdAceptarCantidad, &QPushButton::clicked, this, [this] { CmdAceptarCantidad_Click(); });
    connect(TxtCantidad, &QLineEdit::returnPressed, this, [this] { CmdAceptarCantidad_Click(); });
    connect(CmdCerrarCantidad, &QPushButton::clicked, this, [this] { CmdCerrarCantidad_Click(); });
    connect(cmdCatAdd, &QPushButton::clicked, this, [this] { cmdCatAdd_Click(); });
    connect(cmdCatAgregar, &QPushButton::clicked, this, [this] { cmdCatAgregar_Click(); });
    connect(cmdCatQuitar, &QPushButton::clicked, this, [this] { cmdCatQuitar_Click(); });
    connect(CmdVaciar, &QPushButton::clicked, this, [this] { CmdVaciar_Click(); });
    connect(CmdGuardaBorrador, &QPushButton::clicked, this, [this] { ActualizarDatos(); });
    connect(CmdSolicitudCpra, &QPushButton::clicked, this, [this] { CmdSolicitudCpra_Click(); });
    // consulta calls this with the name of a draft. The name must reach the NOMBRE field first,
    // since AsignarDatos2 takes the draft to read from that field and not from a parameter.
    consulta.AsignarDatos2 = [this](const QString &nombre) {
        campo(QStringLiteral("NOMBRE"))->setText(nombre);
        AsignarDatos2();
    };
    connect(CmdAceptaCierra, &QPushButton::clicked, this, [this] { CmdAceptaCierra_Click(); });
    connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
    connect(cmdAsignarImagenes, &QPushButton::clicked, this, [this] { cmdAsignarImagenes_Click(); });
    connect(cmdDescargar, &QPushButton::clicked, this, [this] { cmdDescargar_Click(); });
    connect(CmdExpExcel, &QPushButton::clicked, this, [this] { CmdExpExcel_Click(); });
    connect(CmdFichaStock, &QPushButton::clicked, this, [this] { CmdFichaStock_Click(); });
    connect(CmdMaestroart, &QPushButton::clicked, this, [this] { CmdMaestroart_Click(); });
    connect(CmdNuevoArticulo, &QPushButton::clicked, this, [this] { CmdNuevoArticulo_Click(); });
    connect(CmdBuscar, &QPushButton::clicked, this, [this] { CmdBuscar_Click(); });
    connect(CmdAceptarBusqueda, &QPushButton::clicked, this, [this] { CmdAceptarBusqueda_Click(); });
    connect(CmdCerrarBusqueda, &QPushButton::clicked, this, [this] { CmdCerrarBusqueda_Click(); });
    connect(CmdConsultar, &QPushButton::clicked, this, [this] { CmdConsultar_Click(); });
    // The window sees every key before its controls, and the boxes' focus.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

// ---- Trees ------------------------------------------------------------------------------------------

void FrmConsArticulos::llenarArbol(QTreeWidget *arbol, const std::vector<ConsArticulos::NodoArbol> &nodos)
{
    arbol->clear();
    // Items already created, by key. A parent has to come before its children in nodos: with A (no
    // parent) followed by B (parent A), B hangs from A; in the reverse order B finds nothing and
    // becomes a top-level item. If a key repeats, later children hang from the latest item that
    // has it.
    QHash<QString, QTreeWidgetItem *> porClave;
    // Position 0 is filler so that imagen can index the array directly: 1 is a folder, 2 a file, 3
    // a computer. Zero or a number outside 1 to 3 leaves the item without an icon.
    const QStyle::StandardPixmap imagenes[] = {QStyle::SP_DirIcon, QStyle::SP_DirIcon, QStyle::SP_FileIcon,
                                               QStyle::SP_ComputerIcon};
    for (const ConsArticulos::NodoArbol &n : nodos) {
        QTreeWidgetItem *padre = porClave.value(n.padre);
        auto *item = padre ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(arbol);
        item->setText(0, n.texto);
        item->setData(0, ClaveNodoConsulta, n.clave);
        if (n.imagen > 0 && n.imagen <= 3)
            item->setIcon(0, style()->standardIcon(imagenes[n.imagen]));
        porClave.insert(n.clave, item);
        if (!padre)
            item->setExpanded(true);
    }
}

void FrmConsArticulos::CargarRubros()
{
    llenarArbol(TreeView1, ConsArticulos::CargarRubros(consulta.pListasCompras));
}

void FrmConsArticulos::CargarFamilias()
{
    const auto nodos = ConsArticulos::CargarFamilias();
    llenarArbol(TreeView2, nodos);
    // Setting the current item by code emits no itemClicked, so this highlights the first root
    // without running TreeView2_NodeClick and its query.
    if (TreeView2->topLevelItemCount() > 0)
        TreeView2->setCurrentItem(TreeView2->topLevelItem(0));
}

// Walks the whole tree, parents before children, and returns the first item whose key is exactly
// clave, or nullptr if there is none. The tree keeps ownership of the item, and a later
// llenarArbol on that tree deletes it.
QTreeWidgetItem *FrmConsArticulos::nodo(QTreeWidget *arbol, const QString &clave)
{
    for (QTreeWidgetItemIterator it(arbol); *it; ++it)
        if ((*it)->data(0, ClaveNodoConsulta).toString() == clave)
            return *it;
    return nullptr;
}

void FrmConsArticulos::TreeView1_NodeClick(QTreeWidgetItem *Node)
{
    if (!Node)
        return;
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("TreeView1_NodeClick"));
    t.paso([&] { consulta.TreeView1_NodeClick(Node->data(0, ClaveNodoConsulta).toString()); });
    t.paso([&] { TreeView1->scrollToItem(Node); });
    // The focus goes to the results so that the next keys reach ListView1_KeyDown, where Enter
    // asks for a quantity and a letter starts a search. TreeView2_NodeClick leaves the focus where
    // it was.
    t.paso([&] { ListView1->setFocus(); });
}

void FrmConsArticulos::TreeView2_NodeClick(QTreeWidgetItem *Node)
{
    if (!Node)
        return;
    consulta.TreeView2_NodeClick(Node->data(0, ClaveNodoConsulta).toString());
    TreeView2->scrollToItem(Node);
}

void FrmConsArticulos::SSTab1_Click()
{
    consulta.Encolumnar(5);
}

// ---- The result list and the similar articles -------------------------------------------------------

// ---- The selection grid's cell editor -----------------------------------------------------------

void FrmConsArticulos::abrirEditor(int KeyAscii)
{
    // consulta decides whether the current cell may be edited and prepares the starting text and
    // caret in its own txtEdit2. On false the widget is not shown; otherwise it just copies that
    // state.
    if (!consulta.MsflexGridEdt(KeyAscii))
        return;
    const GrillaFlex &g = consulta.MSFlexGrid2;
    const QModelIndex celda = MSFlexGrid2->model()->index(g.Row(), g.Col());
    // Scrolling comes before measuring, because visualRect gives the cell's position in the view
    // as it is scrolled now. Measured first, the box could land away from its cell.
    MSFlexGrid2->scrollTo(celda);
    txtEdit2->setGeometry(MSFlexGrid2->visualRect(celda));
    txtEdit2->setText(consulta.txtEdit2.text());
    txtEdit2->setCursorPosition(consulta.txtEdit2.SelStart());
    txtEdit2->show();
    txtEdit2->setFocus();
}

// Brings the screen into line after consulta has handled an editor key. The message comes before
// the focus is placed, since the dialog takes the focus away. If consulta still holds the editor
// open, typing continues in the box; otherwise the box is hidden and the grid goes to the row and
// column consulta now has, which the key may have changed.
void FrmConsArticulos::seguirEditor(const QString &mensaje)
{
    txtEdit2->setText(consulta.txtEdit2.text());
    if (!mensaje.isEmpty())
        Dialogos::MsgBox(mensaje, vbInformation, QStringLiteral("Aviso al operador..."));
    if (consulta.txtEdit2.isVisible()) {
        txtEdit2->setFocus();
        return;
    }
    txtEdit2->hide();
    const GrillaFlex &g = consulta.MSFlexGrid2;
    MSFlexGrid2->setCurrentIndex(MSFlexGrid2->model()->index(g.Row(), g.Col()));
    MSFlexGrid2->setFocus();
}

bool FrmConsArticulos::teclaEditor(QKeyEvent *k)
{
    const int tecla = k->key();
    const QString texto = k->text();
    // Ordinary typing changes the widget alone, so its text is copied to consulta before the
    // filter is asked. The filter returns the character to insert at the caret, possibly a
    // different one, or 0 to drop it. The key is consumed either way, so the line edit doesn't
    // insert it again.
    if (texto == u"," || texto == u".") {
        consulta.txtEdit2.setText(txtEdit2->text());
        const int filtrada = consulta.txtEdit2_KeyPress(texto.at(0).unicode());
        if (filtrada != 0)
            txtEdit2->insert(QString(QChar(filtrada)));
        return true;
    }
    // Translates Qt keys into the key codes consulta expects: 13 Enter, 27 Escape, 38 up, 40 down.
    // Other keys keep 0 and return false, which lets the line edit handle them normally.
    int codigo = 0;
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
        codigo = 13;
    else if (tecla == Qt::Key_Escape)
        codigo = 27;
    else if (tecla == Qt::Key_Up)
        codigo = 38;
    else if (tecla == Qt::Key_Down)
        codigo = 40;
    if (codigo == 0)
        return false;
    consulta.txtEdit2.setText(txtEdit2->text());
    // The message box or the hiding of the editor can take its focus while the key is still being
    // handled. The flag makes dejarEditor ignore that loss, which would otherwise confirm the cell
    // in the middle of this step.
    m_enEditor = true;
    const QString mensaje = consulta.txtEdit2_KeyDown(codigo);
    seguirEditor(mensaje);
    m_enEditor = false;
    return true;
}

// Leaving the editor by mouse or by a change of focus confirms the value. It does nothing when no
// edit is open or when a key is already being handled. Unlike seguirEditor it doesn't send the
// focus back to the grid, since the user has moved elsewhere.
void FrmConsArticulos::dejarEditor()
{
    if (m_enEditor || !consulta.txtEdit2.isVisible())
        return;
    // Hiding the box or showing the message may produce another loss of focus; the flag stops it
    // from confirming the same cell twice.
    m_enEditor = true;
    consulta.txtEdit2.setText(txtEdit2->text());
    const QString mensaje = consulta.ConfirmaEditor();
    txtEdit2->hide();
    if (!mensaje.isEmpty())
        Dialogos::MsgBox(mensaje, vbInformation, QStringLiteral("Aviso al operador..."));
    m_enEditor = false;
}

// Serves keys that arrive at the window itself, because the filter is installed on its children
// and not on the window.
void FrmConsArticulos::keyPressEvent(QKeyEvent *evento)
{
    if (Form_KeyDown(evento->key(), evento->modifiers()))
        return;
    QWidget::keyPressEvent(evento);
}

// The order sets the priority: closing the cell editor, then the window's keys, then eventoDeCaja,
// and last the keys of particular controls. Returning true stops the event there, so a key taken
// by Form_KeyDown never reaches the editor or the grids.
bool FrmConsArticulos::eventFilter(QObject *objeto, QEvent *evento)
{
    // The loss of focus isn't consumed here, so the line edit can still receive it and finish its
    // own handling.
    if (objeto == txtEdit2 && evento->type() == QEvent::FocusOut)
        dejarEditor();
    if (evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        if (Form_KeyDown(k->key(), k->modifiers()))
            return true;
    }
    if (eventoDeCaja(objeto, evento))
        return true;
    if (evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        if (objeto == txtEdit2)
            return teclaEditor(k);
        if (objeto == MSFlexGrid2) {
            const QString texto = k->text();
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                abrirEditor(13);
                return true;
            }
            // Starts editing with the typed character: "5" arrives as 53 and opens the editor.
            // Codes up to 32 stay with the grid, such as Backspace (8), Tab (9) and the space
            // (32).
            if (!texto.isEmpty() && texto.at(0).unicode() > 32 && texto.at(0).unicode() < 0xFFFF) {
                abrirEditor(texto.at(0).unicode());
                return true;
            }
        }
        if (objeto == ListView1)
            return ListView1_KeyDown(k->key(), k->modifiers());
        if (objeto == MSFlexGrid1 && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            MuestraCantidad(true);
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

bool FrmConsArticulos::ListView1_KeyDown(int KeyCode, Qt::KeyboardModifiers Shift)
{
    if (KeyCode == Qt::Key_Return || KeyCode == Qt::Key_Enter) {
        MuestraCantidad(false);
        return true;
    }
    // Keeps just the real modifier keys. Qt also flags numeric keypad keys with KeypadModifier,
    // and leaving it out lets a keypad digit count as a plain one.
    const Qt::KeyboardModifiers retenidas =
        Shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool letraODigito =
        (KeyCode >= Qt::Key_A && KeyCode <= Qt::Key_Z) || (KeyCode >= Qt::Key_1 && KeyCode <= Qt::Key_9);
    if (retenidas != Qt::NoModifier || ToziJix2::TeclaSalidaCampo(KeyCode) || !letraODigito)
        return false;
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("ListView1_KeyDown"));
    // For letters and digits Qt's key code equals the capital's character code, so pressing "a"
    // puts "A" in the box. It replaces the previous search text, and the caret then goes after it
    // so that further typing continues the word.
    t.paso([&] { TxtBusqueda->setText(QString(QChar(KeyCode))); });
    t.paso([&] { TxtBusqueda->setFocus(); });
    t.paso([&] { TxtBusqueda->setCursorPosition(1); });
    return true;
}

void FrmConsArticulos::ListView1_DblClick()
{
    const int fila = ListView1->filaActual();
    if (fila >= 0)
        MostrarDetalleArticulo(consulta.ListView1.texto(fila, ConsArticulos::ColLista::Codigo));
    MuestraCantidad(false);
}

// Runs when the current row changes, by arrow keys as well as by mouse, and keeps the card, the
// similar articles and their heading on the same article. With no current row, what was shown
// stays.
void FrmConsArticulos::ListView1_ItemClick()
{
    const int fila = ListView1->filaActual();
    if (fila < 0)
        return;
    const QString codigo = consulta.ListView1.texto(fila, ConsArticulos::ColLista::Codigo);
    MostrarDetalleArticulo(codigo);
    CargaArticulosSimilares(codigo);
    LblSimilares->setText(QStringLiteral("Articulos Similares a ") + codigo + QStringLiteral(" | ") +
                          consulta.ListView1.texto(fila, ConsArticulos::ColLista::Descripcion));
}

void FrmConsArticulos::MSFlexGrid1_DblClick()
{
    const GrillaFlex &g = consulta.MSFlexGrid1;
    // Column 1 holds the code that CmdAceptarCantidad_Click will insert, so a row without one
    // doesn't open the quantity frame.
    if (g.Row() < 0 || g.Row() >= g.Rows() || g.Cols() < 2 || g.TextMatrix(g.Row(), 1).trimmed().isEmpty())
        return;
    MuestraCantidad(true);
}

// ---- Quantity frame and catalogue -------------------------------------------------------------------

void FrmConsArticulos::MuestraCantidad(bool Similares)
{
    // A second Enter or double click while the frame is open must not put back "1" over a quantity
    // being typed.
    if (!FrmCantidad->isHidden())
        return;
    TxtCantidad->setText(QStringLiteral("1"));
    // This box works as a flag for CmdAceptarCantidad_Click: empty means the article comes from
    // the result list, "1" means it comes from the similar articles.
    TxtSimilarTmp->clear();
    if (Similares) {
        TxtSimilarTmp->setText(QStringLiteral("1"));
        const GrillaFlex &g = consulta.MSFlexGrid1;
        LblDescripcion->setText(g.Row() >= 0 && g.Row() < g.Rows() && g.Cols() > 2 ? g.TextMatrix(g.Row(), 2)
                                                                                   : QString());
    }
    FrmCantidad->show();
    FrmCantidad->raise();
    TxtCantidad->show();
    TxtCantidad->setFocus();
    // The initial 1 is left selected so that typing replaces it: typing 12 gives 12, not 112.
    TxtCantidad->setSelection(0, int(TxtCantidad->text().size()));
}

void FrmConsArticulos::CmdAceptarCantidad_Click()
{
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("CmdAceptarCantidad_Click"));
    const QString cantidad = TxtCantidad->text().trimmed();
    // A blank quantity marks and inserts nothing, yet the frame still closes and the focus returns
    // to the list.
    if (!cantidad.isEmpty()) {
        if (TxtSimilarTmp->text().isEmpty()) {
            // Row and code are read once, before marking and inserting, so both steps refer to the
            // same article.
            int fila = -1;
            QString codigo;
            t.paso([&] {
                fila = ListView1->filaActual();
                codigo = consulta.ListView1.texto(fila, ConsArticulos::ColLista::Codigo);
            });
            t.paso([&] { consulta.MarcarElegido(fila, cantidad); });
            // The row now shows in bold: its columns make room for the wider text.
            t.paso([&] { AjustaColumnas(); });
            t.paso([&] { consulta.Insertar(codigo, TxtCantidad->text(), TxtUnidad->text()); });
        } else {
            TxtSimilarTmp->clear();
            GrillaFlex &g = consulta.MSFlexGrid1;
            QString codigo;
            t.paso([&] { codigo = g.TextMatrix(g.Row(), 1); });
            t.paso([&] {
                // The cell setters take no coordinates and act on the grid's current cell, so the
                // column is set first. The code's cell turns cyan and bold to show that the
                // article was chosen.
                g.setCol(1);
                g.setCellBackColor(ColorRGB(0, 255, 255));
                g.setCellFontBold(true);
            });
            t.paso([&] { consulta.Insertar(codigo, TxtCantidad->text(), TxtUnidad->text()); });
        }
    }
    t.paso([&] { FrmCantidad->hide(); });
    t.paso([&] { ListView1->setFocus(); });
}

void FrmConsArticulos::CmdCerrarCantidad_Click()
{
    // TxtSimilarTmp may keep its "1" here; MuestraCantidad clears it the next time the frame
    // opens.
    FrmCantidad->hide();
    ListView1->setFocus();
}

void FrmConsArticulos::cmdCatAdd_Click()
{
    ModGlobal::Trampa t(QStringLiteral("cmdCatAdd_Click"));
    // Follows the list branch of CmdAceptarCantidad_Click, marking, widening and inserting, but
    // takes the quantity from the catalogue's box and opens no frame.
    int fila = -1;
    t.paso([&] { fila = ListView1->filaActual(); });
    t.paso([&] { consulta.MarcarElegido(fila, txtCatcantidad->text().trimmed()); });
    t.paso([&] { AjustaColumnas(); });
    // The grid's move to the new row shows that article's card, which puts "1" in the box: the
    // catalogue frame stays as it was, for the next article.
    const QString cantidad = txtCatcantidad->text();
    t.paso([&] {
        consulta.Insertar(consulta.ListView1.texto(fila, ConsArticulos::ColLista::Codigo), cantidad,
                          TxtUnidad->text());
    });
    txtCatcantidad->setText(cantidad);
}

void FrmConsArticulos::cmdCatAgregar_Click()
{
    txtCatcantidad->setText(ConsArticulos::CatAgregar(txtCatcantidad->text()));
}

void FrmConsArticulos::cmdCatQuitar_Click()
{
    txtCatcantidad->setText(ConsArticulos::CatQuitar(txtCatcantidad->text()));
}

// ---- Selection grid, hand-over and unload -----------------------------------------------------------

void FrmConsArticulos::CmdVaciar_Click()
{
    if (Dialogos::MsgBox(QStringLiteral("Esta seguro de vaciar los datos de la pantalla actual?"),
                         vbYesNo + vbQuestion, QStringLiteral("Aviso al Operador!!!")) != vbYes)
        return;
    InicializaGrids();
    txtFields[9]->clear();
    txtFields[10]->clear();
}

void FrmConsArticulos::CmdAceptaCierra_Click()
{
    ModGlobal::Trampa t(QStringLiteral("CmdAceptaCierra_Click"));
    t.paso([&] {
        // Remembers for each user whether the second search option is chosen: for a user "caja1"
        // the key is "caja1_Contiene" and the value SI or NO.
        ModGlobal::GrabaDfg(gDB_Dll().gUsuario + QStringLiteral("_Contiene"),
                            Valor(OptSearch[1]->isChecked() ? QStringLiteral("SI") : QStringLiteral("NO")),
                            QString(), false, QStringLiteral("DATOS"), true, false);
    });
    t.paso([&] {
        // The hand-over has to come before Form_Unload, which hides and closes the window. Without
        // a calling form there is nobody to receive the article, so the returned code and
        // description are emptied.
        if (consulta.DesdeForm) {
            if (PasaBorradorAVadoza)
                PasaBorradorAVadoza(*this);
        } else {
            consulta.pIdArticulo.clear();
            consulta.pDescripcion.clear();
        }
    });
    int cancelar = 0;
    Form_Unload(cancelar);
}

void FrmConsArticulos::ActualizarDatos()
{
    consulta.CampoConError = false;
    ModGlobal::Trampa t(QStringLiteral("ACTUALIZAR DATOS"));
    ConsArticulos::ResultadoBorrador r = ConsArticulos::ResultadoBorrador::Guardado;
    const bool hecho = t.paso([&] {
        r = ConsArticulos::GuardarBorrador(consulta.MSFlexGrid2, campo(QStringLiteral("NOMBRE"))->text(),
                                           campo(QStringLiteral("DETALLE"))->text());
    });
    // Both outcomes count as an error: the step not completing, or the save answering Fallido.
    // Testing hecho is essential, because r starts as Guardado and would still say so if the step
    // broke off. Other results leave the flag false.
    consulta.CampoConError = !hecho || r == ConsArticulos::ResultadoBorrador::Fallido;
}

void FrmConsArticulos::AsignarDatos2()
{
    ModGlobal::Trampa t(QStringLiteral("Asignar Datos"));
    std::optional<ConsArticulos::BorradorGuardado> b;
    t.paso([&] { b = ConsArticulos::LeerBorrador(campo(QStringLiteral("NOMBRE"))->text()); });
    // Without a draft of that name the method ends before touching the grids, so the selection on
    // screen survives.
    if (!b)
        return;
    t.paso([&] {
        campo(QStringLiteral("NOMBRE"))->setText(b->nombre.trimmed());
        campo(QStringLiteral("DETALLE"))->setText(b->detalle.trimmed());
    });
    // The grids are emptied before the draft's lines are loaded, so the earlier selection doesn't
    // remain among them.
    t.paso([&] { InicializaGrids(); });
    t.paso([&] {
        consulta.CargarLineasBorrador(*b, [](const QString &mensaje) {
            Dialogos::MsgBox(mensaje, vbInformation, QStringLiteral("Aviso al operador..."));
        });
    });
}

void FrmConsArticulos::CmdSolicitudCpra_Click()
{
    ModGlobal::Trampa t(QStringLiteral("CmdSolicitudCpra_Click"));
    t.paso([&] {
        ConsArticulos::GenerarSolicitudCompra(consulta.MSFlexGrid2, campo(QStringLiteral("DETALLE"))->text());
    });
}

void FrmConsArticulos::Form_Unload(int &Cancel)
{
    Cancel = 0;
    if (m_descargado)
        return;
    // Set before close(), which raises closeEvent and so calls this method again. The second call
    // returns above, and the closing steps run once.
    m_descargado = true;
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("Form_Unload"));
    // Opened from another form, the picker just closes and the program goes on. On its own, its
    // end is the program's end: FinalizarAplicacion runs first and FinDelPrograma last, each if it
    // was supplied.
    if (consulta.DesdeForm) {
        t.paso([&] { hide(); });
        t.paso([&] { close(); });
        return;
    }
    t.paso([&] {
        if (m_entorno.FinalizarAplicacion)
            m_entorno.FinalizarAplicacion();
    });
    if (m_entorno.FinDelPrograma)
        m_entorno.FinDelPrograma();
}

void FrmConsArticulos::closeEvent(QCloseEvent *evento)
{
    // Closing the window by its frame takes the same path as the buttons. Form_Unload sets Cancel
    // to 0 and the event is accepted regardless, so the closing cannot be refused here.
    int cancelar = 0;
    Form_Unload(cancelar);
    evento->accept();
}
