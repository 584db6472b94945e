/*
 * Shows pending debits and credits in two lists with their totals, and offers to reprint a
 * document by right click. The constructor only builds widgets; the first show runs Form_Load,
 * which has detalle load its data and then copies it into the lists and labels. Each row carries
 * its document key in a hidden data role. A right click goes from MouseDownDetalle to
 * Lvw_MouseDown, which opens the shared CRM menu, reads the answer left in FrmMenus and passes the
 * row's key to the reprint.
 */
#include "sales/formulario/frmdetallesaldoanterior.h"

#include "platform/ui/dialogos_qt.h"
#include "platform/ui/tozijix2_ui.h"
#include "util/frmmenus.h"

#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Sizes here are in twips, 1440 to the inch, so 15 make a pixel at 96 dots per inch: the form's
// 8970 by 6180 becomes 598 by 412 pixels.
constexpr int TwipsPorPixelDetalle = 15;
// A role of its own keeps the key apart from the visible text; mostrar writes it, and clave and
// Lvw_MouseDown read it.
constexpr int RolClaveDetalle = Qt::UserRole + 1;

// Right clicks on a list reach the form's mouse-down handler.
class MouseDownDetalle : public QObject {
public:
    // The filter is a child of the form's vida object and is deleted along with it, so nobody has
    // to delete it by hand.
    MouseDownDetalle(FrmDetalleSaldoAnterior *f, QTreeWidget *lista)
        : QObject(&f->vida), m_f(f), m_lista(lista)
    {
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonPress) {
            auto *m = static_cast<QMouseEvent *>(e);
            // The filter runs before the list handles the press, so the row under the pointer is
            // made current here; otherwise the handler would work on the row chosen earlier.
            if (QTreeWidgetItem *item = m_lista->itemAt(m->position().toPoint()))
                m_lista->setCurrentItem(item);
            m_f->Lvw_MouseDown(m_lista, m->button());
        }
        // The press isn't consumed, so the list still does its normal selection afterwards.
        return false;
    }

private:
    FrmDetalleSaldoAnterior *m_f;
    QTreeWidget *m_lista;
};

QLabel *etiquetaTotal(const QString &texto, QWidget *padre)
{
    auto *l = new QLabel(texto, padre);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    l->setFont(f);
    l->setFrameShape(QFrame::Box);
    // The label paints its palette's Window colour only with this on; without it the blue below
    // wouldn't show.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(170, 210, 250));
    l->setPalette(p);
    return l;
}

QTreeWidget *lista(QWidget *padre, const char *nombre)
{
    auto *t = new QTreeWidget(padre);
    t->setObjectName(QLatin1String(nombre));
    t->setRootIsDecorated(false);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers); // label editing is cancelled
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSortingEnabled(false);
    return t;
}

} // namespace

FrmDetalleSaldoAnterior::FrmDetalleSaldoAnterior(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmDetalleSaldoAnterior"));
    setWindowTitle(QStringLiteral("Detalle de Saldos"));
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(8970 / TwipsPorPixelDetalle, 6180 / TwipsPorPixelDetalle);
    auto *v = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Detalle de Saldo "), this);
    QFont titulo = Label1->font();
    titulo.setPointSize(18);
    titulo.setBold(true);
    Label1->setFont(titulo);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    v->addWidget(Label1);
    Label2 = new QLabel(
        QStringLiteral(
            "< Haga Click con el boton Secundario del Mouse sobre un comprobante para mas Opciones>"),
        this);
    QPalette resaltado = Label2->palette();
    resaltado.setColor(QPalette::WindowText, palette().color(QPalette::Highlight));
    Label2->setPalette(resaltado);
    v->addWidget(Label2);
    auto *frame1 = new QGroupBox(QStringLiteral("Detalle de Debitos Pendientes"), this);
    (new QVBoxLayout(frame1))->addWidget(LvwPendientes = lista(frame1, "LvwPendientes"));
    v->addWidget(frame1, 1);
    auto *frame2 = new QGroupBox(QStringLiteral("Detalle de Creditos Pendientes"), this);
    (new QVBoxLayout(frame2))->addWidget(LvwCreditos = lista(frame2, "LvwCreditos"));
    v->addWidget(frame2, 1);
    // The labels start with the texts detalle holds before loading, and Form_Load replaces them.
    LblPendientes = etiquetaTotal(detalle.LblPendientes, this);
    lblCreditosPendientes = etiquetaTotal(detalle.lblCreditosPendientes, this);
    LblSaldo = etiquetaTotal(detalle.LblSaldo, this);
    for (QLabel *l : {LblPendientes, lblCreditosPendientes, LblSaldo})
        v->addWidget(l);
    CmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    v->addWidget(CmdAceptar, 0, Qt::AlignRight);
    connect(CmdAceptar, &QPushButton::clicked, this, &QDialog::accept);
    // A tree's mouse presses arrive at its viewport, not at the tree itself, and itemAt expects
    // viewport coordinates too, so the filter has to sit there.
    for (QTreeWidget *t : {LvwPendientes, LvwCreditos})
        t->viewport()->installEventFilter(new MouseDownDetalle(this, t));
}

void FrmDetalleSaldoAnterior::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    Form_Load();
}

void FrmDetalleSaldoAnterior::Form_Load()
{
    // A later show returns here and keeps the rows already loaded. The flag goes up before the
    // work starts, so a show event arriving during the load can't start a second one.
    if (m_cargado)
        return;
    m_cargado = true;
    ToziJix2::PreparaFormulario(this, false);
    detalle.Cargar();
    mostrar(LvwPendientes, detalle.ColumnasPendientes, detalle.Pendientes);
    mostrar(LvwCreditos, detalle.ColumnasCreditos, detalle.Creditos);
    LblPendientes->setText(detalle.LblPendientes);
    lblCreditosPendientes->setText(detalle.lblCreditosPendientes);
    LblSaldo->setText(detalle.LblSaldo);
}

// Replaces the contents of a list. Widths are set twice: first the model's, then, with the rows in
// place, the larger of that and what the contents need.
void FrmDetalleSaldoAnterior::mostrar(QTreeWidget *t, const QList<Ventas::ColumnaDetalleSaldo> &columnas,
                                      const QList<Ventas::ItemDetalleSaldo> &items)
{
    t->clear();
    QStringList titulos;
    for (const Ventas::ColumnaDetalleSaldo &c : columnas)
        titulos << c.Titulo;
    t->setHeaderLabels(titulos);
    for (qsizetype i = 0; i < columnas.size(); ++i)
        t->header()->resizeSection(int(i), columnas[i].Ancho / TwipsPorPixelDetalle);
    QList<QTreeWidgetItem *> filas;
    filas.reserve(items.size());
    for (const Ventas::ItemDetalleSaldo &item : items) {
        // Text fills column 0 and SubItems follows from column 1, so SubItems[0] lands in column
        // 1.
        auto *f = new QTreeWidgetItem(QStringList{item.Text} + item.SubItems);
        f->setData(0, RolClaveDetalle, item.Key);
        for (qsizetype c = 0; c < columnas.size(); ++c)
            if (columnas[c].Derecha)
                f->setTextAlignment(int(c), Qt::AlignRight | Qt::AlignVCenter);
        if (item.Rojo)
            f->setForeground(0, QColor(Qt::red));
        if (!item.ToolTipText.isEmpty())
            f->setToolTip(0, item.ToolTipText);
        filas << f;
    }
    // The rows are created without a parent and belong to the tree from here on; adding them
    // together spares it one update per row.
    t->addTopLevelItems(filas);
    // A column is never narrower than what it shows: the widths above are the least ones.
    for (int c = 0; c < int(columnas.size()); ++c) {
        t->resizeColumnToContents(c);
        // With Ancho 1500 the least width is 100 pixels: contents needing 130 keep 130, and
        // contents needing 60 are widened back to 100.
        t->header()->resizeSection(
            c, std::max(t->header()->sectionSize(c), columnas[c].Ancho / TwipsPorPixelDetalle));
    }
}

// A null list, or a row number for which the tree has no item, gives an empty string.
QString FrmDetalleSaldoAnterior::clave(const QTreeWidget *t, int fila)
{
    const QTreeWidgetItem *item = t ? t->topLevelItem(fila) : nullptr;
    return item ? item->data(0, RolClaveDetalle).toString() : QString();
}

// Called for a press of any button, but only the right one goes on, and only with a current row
// that is also selected.
void FrmDetalleSaldoAnterior::Lvw_MouseDown(QTreeWidget *t, Qt::MouseButton boton)
{
    if (boton != Qt::RightButton || !t)
        return;
    QTreeWidgetItem *item = t->currentItem();
    if (!item || !item->isSelected())
        return;
    FrmMenus &menus = frmMenus();
    // A menu closed without a choice reprints nothing, whatever an earlier use left.
    menus.PRespuesta.clear();
    // The answer is read on the next line, so this depends on the menu being finished when
    // MostrarMenu returns.
    Dialogos::MostrarMenu(menus.menu(QStringLiteral("MNU_CRM")));
    // Capital letters don't matter in the comparison. An answer still empty, or another menu
    // option, ends here without reprinting.
    if (menus.PRespuesta.compare(QLatin1String("Reimpresion"), Qt::CaseInsensitive) != 0)
        return;
    Ventas::ReimprimeComprobante(item->data(0, RolClaveDetalle).toString());
}
