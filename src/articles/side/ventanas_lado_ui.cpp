/*
 * Puts three windows on top of objects that hold the data and the rules, so the widgets here
 * mostly copy state in and out of them. In the variants window, keys reach eventFilter, which
 * turns them into calls on v. The quantity being edited exists twice, in v.txtEdit and in the line
 * edit drawn over the cell: tomarEditor carries the typed text into v before v is asked to act,
 * and mostrarEditor then makes the widget match what v decided. The price list and the related
 * articles window load once, from members that must be set before the first show.
 */
#include "articles/side/ventanas_lado_ui.h"

#include "document/grilla/grilla_flex_vista.h"
#include "platform/moneda.h"
#include "platform/regional.h"
#include "platform/trampa.h"
#include "util/posicion.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>

using Controles::RectTwips;
using Controles::TwipsPorPixel;
namespace ColV = Articulos::ColVariantes;

// ---- FrmSexoTalleColor ------------------------------------------------------------------------

FrmSexoTalleColor::FrmSexoTalleColor(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), MSFlexGrid1(new GrillaFlexVista(this)),
      txtEdit(new QLineEdit(this)), lbldetalle(new QLabel(QStringLiteral("Articulo:"), this)),
      cmdAceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      cmdCancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    setObjectName(QStringLiteral("FrmSexoTalleColor"));
    setWindowTitle(QStringLiteral("Detalle de producto sexo/talle/color"));
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    txtEdit->setObjectName(QStringLiteral("txtEdit"));
    lbldetalle->setObjectName(QStringLiteral("lbldetalle"));
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    // The view draws the grid owned by v, so changes v makes to cells need no copying here.
    MSFlexGrid1->setGrilla(&v.MSFlexGrid1);
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setGeometry(RectTwips(0, 0, 8775, 5730));
    txtEdit->setFrame(false);
    txtEdit->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 208);"));
    txtEdit->hide();
    lbldetalle->setStyleSheet(QStringLiteral("color: rgb(0, 255, 0); background-color: black;"));
    lbldetalle->setGeometry(RectTwips(0, 5760, 8655, 255));
    cmdAceptar->setGeometry(RectTwips(5880, 6120, 1095, 375));
    cmdCancelar->setGeometry(RectTwips(7080, 6120, 1095, 375));
    // In a QDialog an autoDefault button answers Enter. Turning it off on both buttons keeps Enter
    // for the grid and the cell editor.
    cmdAceptar->setAutoDefault(false);
    cmdCancelar->setAutoDefault(false);
    setFixedSize(RectTwips(0, 0, 8760, 6720).size());
    // Both filters go to the dialog, which sees the keys before the grid or the line edit can use
    // them.
    MSFlexGrid1->installEventFilter(this);
    txtEdit->installEventFilter(this);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
    // F2 accepts and the Cancel key (Ctrl+Break) cancels, from any control of the window.
    for (const QKeySequence &k : {QKeySequence(Qt::Key_F2)})
        connect(new QShortcut(k, this), &QShortcut::activated, this, [this] { cmdAceptar_Click(); });
    for (const QKeySequence &k : {QKeySequence(Qt::Key_Cancel), QKeySequence(Qt::CTRL | Qt::Key_Pause)})
        connect(new QShortcut(k, this), &QShortcut::activated, this, [this] { cmdCancelar_Click(); });
    // Leaving a cell keeps the editor's text; entering one shows its row.
    connect(&v.MSFlexGrid1, &GrillaFlex::LeaveCell, this, [this] {
        // The typed text must reach v before GuardarEditor runs. In the other order v would store
        // the text it had before the user typed.
        tomarEditor();
        v.GuardarEditor();
        mostrarEditor();
    });
    connect(&v.MSFlexGrid1, &GrillaFlex::EnterCell, this, [this] {
        v.EnterCell();
        lbldetalle->setText(v.lbldetalle);
    });
    connect(MSFlexGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        if (v.DblClick())
            mostrarEditor();
    });
}

// Builds the list first and activates it second, because lbldetalle and the focus depend on the
// list being there.
void FrmSexoTalleColor::Form_Load()
{
    if (m_cargado)
        return;
    // Set before the work, so a load that fails halfway is not repeated at the next show.
    m_cargado = true;
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("Form_Load"));
    t.paso([&] { v.generar(); });
    t.paso([&] {
        v.Activar();
        lbldetalle->setText(v.lbldetalle);
        MSFlexGrid1->setFocus();
    });
}

void FrmSexoTalleColor::showEvent(QShowEvent *ev)
{
    Form_Load();
    QDialog::showEvent(ev);
}

// The visibility tested is the one v keeps, not the widget's. With the editor closed in v, old
// text left in the widget is not copied over.
void FrmSexoTalleColor::tomarEditor()
{
    if (v.txtEdit.isVisible())
        v.txtEdit.setText(txtEdit->text());
}

// Makes the widget follow v.txtEdit in both directions. It is called after each step that may
// open, close or move the editor, and calling it again with nothing changed does no harm.
void FrmSexoTalleColor::mostrarEditor()
{
    if (!v.txtEdit.isVisible()) {
        // The focus goes back to the grid only when an open editor is being closed. Otherwise a
        // plain cell change would pull the focus from wherever it was.
        if (txtEdit->isVisible()) {
            txtEdit->hide();
            MSFlexGrid1->setFocus();
        }
        return;
    }
    const QModelIndex i = v.MSFlexGrid1.index(v.MSFlexGrid1.Row(), v.MSFlexGrid1.Col());
    // visualRect answers in viewport coordinates, while txtEdit is a child of the dialog. Adding
    // the viewport's position and then the grid's position brings the rectangle into the dialog's
    // coordinates.
    const QRect celda = MSFlexGrid1->visualRect(i).translated(MSFlexGrid1->viewport()->pos());
    txtEdit->setGeometry(celda.translated(MSFlexGrid1->pos()));
    txtEdit->setText(v.txtEdit.text());
    // This has to follow setText, which moves the cursor to the end of the text.
    txtEdit->setCursorPosition(v.txtEdit.SelStart());
    txtEdit->show();
    txtEdit->setFocus();
}

// Returning true consumes the key and returning false lets the widget handle it. The grid branch
// may open the editor; the editor branch handles Enter, Escape, the vertical arrows and the
// decimal separator, and leaves ordinary typing to the line edit.
bool FrmSexoTalleColor::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objeto, evento);
    auto *k = static_cast<QKeyEvent *>(evento);
    if (objeto == MSFlexGrid1) {
        int caracter = -1;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            caracter = Articulos::VariantesArticulo::TeclaEnter;
        else if (k->key() == Qt::Key_Backspace)
            caracter = 8;
        else if (!k->text().isEmpty() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            caracter = k->text().at(0).unicode();
        // Keys without text, such as the arrows, and combinations with Ctrl or Alt stay at -1 and
        // go on to the grid, which keeps its own navigation.
        if (caracter < 0)
            return false;
        if (v.MsflexGridEdt(caracter)) {
            // A comma or a point typed on the grid goes in as the decimal separator too.
            if (caracter == u',' || caracter == u'.') {
                // Replaces the typed character before mostrarEditor copies the text to the widget.
                // With a comma as the regional separator, typing a point opens the editor on ","
                // with the cursor at position 1, ready for the decimals.
                v.txtEdit.setText(QString(Regional::SeparadorDecimal));
                v.txtEdit.setSelStart(1);
            }
            mostrarEditor();
        }
        // The character is consumed even when v opened no editor, so the view does not start its
        // own keyboard search.
        return true;
    }
    if (objeto == txtEdit) {
        int tecla = -1;
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            tecla = Articulos::VariantesArticulo::TeclaEnter;
            break;
        case Qt::Key_Escape:
            tecla = Articulos::VariantesArticulo::TeclaEscape;
            break;
        case Qt::Key_Up:
            tecla = Articulos::VariantesArticulo::TeclaArriba;
            break;
        case Qt::Key_Down:
            tecla = Articulos::VariantesArticulo::TeclaAbajo;
            break;
        default:
            break;
        }
        if (tecla >= 0) {
            // The order is take, act, show: v gets the current text, applies the key, and the
            // widget is then laid out from the result.
            tomarEditor();
            v.EditKeyCode(tecla);
            mostrarEditor();
            return true;
        }
        if (k->text() == QStringLiteral(",") || k->text() == QStringLiteral(".")) {
            tomarEditor();
            // The character returned by v may differ from the one typed. A null one means nothing
            // is inserted, and the key is consumed in both cases.
            const QChar c = v.CaracterEditor(k->text().at(0));
            if (!c.isNull())
                txtEdit->insert(QString(c));
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void FrmSexoTalleColor::cmdAceptar_Click()
{
    // Hands over an edit still open, so a quantity being typed is not lost when the user accepts
    // without leaving the cell.
    tomarEditor();
    const bool cerrar = v.cmdAceptar_Click();
    mostrarEditor();
    // When v refuses, the window stays open with the editor as v left it. The outcome is read from
    // v, so no dialog result code is set.
    if (cerrar)
        hide();
}

void FrmSexoTalleColor::cmdCancelar_Click()
{
    // The editor's text is deliberately not handed over first: what was being typed is dropped.
    v.cmdCancelar_Click();
    hide();
}

// ---- FrmMuestraUltimosPrecios -----------------------------------------------------------------

FrmMuestraUltimosPrecios::FrmMuestraUltimosPrecios(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint),
      lblDescArticulo(new QLabel(QStringLiteral("..."), this)), ListView1(new QTreeWidget(this)),
      CmdAceptar(new QPushButton(QStringLiteral("Aceptar"), this))
{
    setObjectName(QStringLiteral("FrmMuestraUltimosPrecios"));
    setWindowTitle(QStringLiteral("Consulta ultimos Precios de VENTA"));
    lblDescArticulo->setObjectName(QStringLiteral("lblDescArticulo"));
    ListView1->setObjectName(QStringLiteral("ListView1"));
    CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
    auto *leyenda =
        new QLabel(QStringLiteral("(Ultimos 10 Precios de Venta de la cuenta seleccionada)"), this);
    leyenda->setObjectName(QStringLiteral("Label1"));
    leyenda->setAlignment(Qt::AlignCenter);
    leyenda->setStyleSheet(QStringLiteral("color: rgb(128, 128, 255);"));
    lblDescArticulo->setAlignment(Qt::AlignCenter);
    lblDescArticulo->setWordWrap(true);
    QFont negrita = lblDescArticulo->font();
    negrita.setBold(true);
    negrita.setPointSize(12);
    lblDescArticulo->setFont(negrita);
    lblDescArticulo->setGeometry(RectTwips(600, 0, 6255, 735));
    leyenda->setGeometry(RectTwips(120, 780, 7095, 255));
    ListView1->setGeometry(RectTwips(120, 1080, 7095, 2055));
    CmdAceptar->setGeometry(RectTwips(2880, 3240, 1575, 375));
    CmdAceptar->setDefault(true);
    ListView1->setRootIsDecorated(false);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setHeaderLabels({QStringLiteral("Fecha"), QStringLiteral("Comprobante"),
                                QStringLiteral("Cantidad"), QStringLiteral("Importe sin iva")});
    // Widths are in twips, like the geometry above, and 1440 twips make one inch. setColumnWidth
    // wants pixels, hence the division.
    const int anchos[] = {1440, 2200, 1200, 1600};
    for (int c = 0; c < 4; ++c)
        ListView1->setColumnWidth(c, anchos[c] / TwipsPorPixel);
    setFixedSize(RectTwips(0, 0, 7335, 3870).size());
    connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
}

void FrmMuestraUltimosPrecios::Form_Load()
{
    if (m_cargado)
        return;
    m_cargado = true;
    // Results are cleared before loading, so values the opener left in pAceptar or pImporte do not
    // look like a choice.
    pAceptar = false;
    pImporte = 0;
    datos.CargarDatos(pIdArticulo, pCuenta, pTC);
    lblDescArticulo->setText(datos.lblDescArticulo);
    ListView1->clear();
    // The column order is a contract: CmdAceptar_Click reads the amount back from column 3, which
    // is f.Importe here.
    for (const Articulos::UltimosPrecios::Fila &f : datos.filas)
        ListView1->addTopLevelItem(
            new QTreeWidgetItem(QStringList{f.Fecha, f.Comprobante, f.Cantidad, f.Importe}));
}

void FrmMuestraUltimosPrecios::showEvent(QShowEvent *ev)
{
    Form_Load();
    QDialog::showEvent(ev);
}

// Accepting with no row chosen closes the window with pAceptar false, just as if nothing had been
// taken.
void FrmMuestraUltimosPrecios::CmdAceptar_Click()
{
    const QTreeWidgetItem *fila = ListView1->currentItem();
    // A tree can have a current item that is not selected, so both conditions are needed before
    // its price counts.
    if (fila && fila->isSelected()) {
        // The amount comes from the text shown in the list, parsed as money, so it has the
        // precision of that text.
        pImporte = Moneda::desdeTexto(fila->text(3)).aDouble();
        pAceptar = true;
    } else {
        pAceptar = false;
    }
    hide();
}

// Clears both results before the base class closes the dialog, so the opener reads no price after
// Escape or the close box.
void FrmMuestraUltimosPrecios::reject()
{
    pAceptar = false;
    pImporte = 0;
    QDialog::reject();
}

// ---- FrmArtRelacionadosVenta ------------------------------------------------------------------

FrmArtRelacionadosVenta::FrmArtRelacionadosVenta(QWidget *parent)
    : QWidget(parent, Qt::Window), LblArt(new QLabel(this)), MSFlexGrid1(new GrillaFlexVista(this)),
      CmdSalir(new QPushButton(QStringLiteral("Salir"), this))
{
    setObjectName(QStringLiteral("FrmArtRelacionadosVenta"));
    setWindowTitle(QStringLiteral("Articulos Relacionados por Venta"));
    LblArt->setObjectName(QStringLiteral("LblArt"));
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    CmdSalir->setObjectName(QStringLiteral("CmdSalir"));
    LblArt->setAlignment(Qt::AlignCenter);
    LblArt->setStyleSheet(QStringLiteral("color: white; background-color: rgb(65, 65, 65);"));
    QFont calibri(QStringLiteral("Calibri"));
    calibri.setPointSizeF(8.25);
    LblArt->setFont(calibri);
    LblArt->setGeometry(RectTwips(0, 0, 11895, 1095));
    MSFlexGrid1->setGrilla(&datos.MSFlexGrid1);
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setGeometry(RectTwips(0, 1080, 11895, 4095));
    CmdSalir->setGeometry(RectTwips(4680, 5280, 2175, 375));
    resize(RectTwips(0, 0, 11835, 5835).size());
    connect(CmdSalir, &QPushButton::clicked, this, &QWidget::close);
}

void FrmArtRelacionadosVenta::Form_Load()
{
    if (m_cargado)
        return;
    m_cargado = true;
    // The grid is prepared before it is filled, and the heading is read from datos only after the
    // search for jArt has run.
    datos.inicializaGrid();
    datos.MostrarRelacionadosArt(jArt);
    LblArt->setText(datos.LblArt);
}

void FrmArtRelacionadosVenta::showEvent(QShowEvent *ev)
{
    Form_Load();
    QWidget::showEvent(ev);
}
