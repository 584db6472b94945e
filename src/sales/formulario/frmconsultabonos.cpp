/*
 * Puts a list window over a ConsultaBonos model and leaves the choosing and sorting to that model.
 * llenar copies the model's rows into the tree and leer copies check marks and selection back.
 * User actions go through paso, which reads the tree, runs the model's handler, then closes the
 * window if the model is marked Oculto or refills the tree if the order changed. Tree row i stands
 * for model row i throughout, so the two must keep the same order.
 */
#include "sales/formulario/frmconsultabonos.h"

#include "platform/ui/dialogos.h"
#include "platform/ui/tozijix2_ui.h"
#include "util/estilos.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

frmConsultaBONOS::frmConsultaBONOS(Ventas::ConsultaBonos &modelo, QWidget *parent)
    : QDialog(parent), m_modelo(modelo)
{
    setObjectName(QStringLiteral("frmConsultaBONOS"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    auto *columna = new QVBoxLayout(this);
    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The tree must not sort by itself: leer matches rows by position, and the model does the
    // ordering after a heading click.
    ListView1->setSortingEnabled(false);
    ListView1->installEventFilter(this);
    // Encolumnar: each width that of a run of capital X letters.
    QStringList encabezados;
    for (const auto &c : Ventas::ConsultaBonos::Columnas)
        encabezados << QLatin1String(c.encabezado);
    ListView1->setHeaderLabels(encabezados);
    const QFontMetrics medida(ListView1->font());
    int ancho = 0;
    // The 7 here and in llenar indexes Columnas and the texts of a row, while the headings take
    // the whole of Columnas; a change in the number of columns has to reach both loops.
    for (int i = 0; i < 7; ++i) {
        const int w = medida.horizontalAdvance(QString(Ventas::ConsultaBonos::Columnas[i].letras, u'X'));
        ListView1->setColumnWidth(i, w);
        ancho += w;
    }
    ListView1->header()->setSectionsClickable(true);
    ListView1->setMinimumSize(ancho + 24, 260);
    columna->addWidget(ListView1);
    auto *botones = new QHBoxLayout;
    CmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
    CmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
    for (QPushButton *b : {CmdAceptar, CmdCancelar}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    columna->addLayout(botones);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    ToziJix2::PreparaFormulario(this, false);
    ModGlobal::AplicaIconoFormulario(this);
    setWindowTitle(m_modelo.Caption);
    llenar();

    connect(CmdAceptar, &QPushButton::clicked, this,
            [this] { paso([this] { m_modelo.CmdAceptar_Click(); }); });
    connect(CmdCancelar, &QPushButton::clicked, this,
            [this] { paso([this] { m_modelo.CmdCancelar_Click(); }); });
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this,
            [this] { paso([this] { m_modelo.CmdAceptar_Click(); }); });
    connect(ListView1->header(), &QHeaderView::sectionClicked, this,
            [this](int seccion) { paso([this, seccion] { m_modelo.ListView1_ColumnClick(seccion); }); });
}

// Image numbers start at 1: image 1 gives element 0 of EtiquetasImagenes. Zero, a negative number
// or one past the end gives an empty string, and llenar then sets no icon.
QString frmConsultaBONOS::EtiquetaDe(int imagen)
{
    return imagen >= 1 && imagen <= Ventas::ConsultaBonos::EtiquetasImagenes.size()
               ? Ventas::ConsultaBonos::EtiquetasImagenes.at(imagen - 1)
               : QString();
}

void frmConsultaBONOS::llenar()
{
    ListView1->clear();
    const QIcon vivo = style()->standardIcon(QStyle::SP_FileIcon);
    const QIcon anulado = style()->standardIcon(QStyle::SP_DialogCancelButton);
    for (const Ventas::ConsultaBonos::Fila &f : std::as_const(m_modelo.ListView1)) {
        auto *item = new QTreeWidgetItem(ListView1);
        for (int i = 0; i < 7; ++i)
            item->setText(i, f.textos[i]);
        const QString etiqueta = EtiquetaDe(f.imagen);
        item->setData(0, Qt::UserRole, etiqueta);
        if (!etiqueta.isEmpty())
            item->setIcon(0, etiqueta == u"Anulado" ? anulado : vivo);
        item->setFlags((item->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
        item->setCheckState(0, f.marcada ? Qt::Checked : Qt::Unchecked);
    }
    // An index outside the list, such as -1 for no choice, leaves the current row unset.
    if (m_modelo.Seleccionada >= 0 && m_modelo.Seleccionada < ListView1->topLevelItemCount())
        ListView1->setCurrentItem(ListView1->topLevelItem(m_modelo.Seleccionada));
}

// Writes the tree's state into the model before a handler runs. The first selected row is only the
// fallback: with rows 2 and 5 selected and 5 current, the loop finds 2 and the last step replaces
// it with 5. If the current row has been deselected, 2 stays; with nothing selected the result is
// -1.
void frmConsultaBONOS::leer()
{
    m_modelo.Seleccionada = -1;
    for (int i = 0; i < ListView1->topLevelItemCount() && i < m_modelo.ListView1.size(); ++i) {
        const QTreeWidgetItem *item = ListView1->topLevelItem(i);
        m_modelo.ListView1[i].marcada = item->checkState(0) == Qt::Checked;
        if (item->isSelected() && m_modelo.Seleccionada < 0)
            m_modelo.Seleccionada = i;
    }
    if (QTreeWidgetItem *actual = ListView1->currentItem(); actual && actual->isSelected())
        m_modelo.Seleccionada = ListView1->indexOfTopLevelItem(actual);
}

// The order matters: leer first, so the handler sees the marks and selection on screen, and also
// so that a refill after sorting brings the marks back from the model instead of losing them.
template <typename Accion> void frmConsultaBONOS::paso(Accion accion)
{
    leer();
    const int orden = m_modelo.SortKey;
    const bool descendente = m_modelo.Descendente;
    accion();
    // Accepting and cancelling both end here with code 1, so the dialog's result doesn't tell them
    // apart; the caller has to look at the model.
    if (m_modelo.Oculto) {
        done(1);
        return;
    }
    // A refill is needed only when the sort column or direction changed; otherwise the tree keeps
    // its rows, scroll position and selection.
    if (orden != m_modelo.SortKey || descendente != m_modelo.Descendente)
        llenar();
}

bool frmConsultaBONOS::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == ListView1 && evento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        // Both Enter keys, main and numeric, choose as the accept button does. The key is consumed
        // so that the list doesn't act on it as well.
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            paso([this] { m_modelo.CmdAceptar_Click(); });
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void frmConsultaBONOS::closeEvent(QCloseEvent *evento)
{
    // The close box counts as "&Cancelar".
    if (!m_modelo.Oculto)
        m_modelo.CmdCancelar_Click();
    QDialog::closeEvent(evento);
}

void mostrarFrmConsultaBonos(Ventas::ConsultaBonos &c)
{
    // Has to come before the window is built, because the constructor reads the caption and the
    // rows straight away.
    c.Form_Load();
    frmConsultaBONOS frm(c);
    Dialogos::MostrarModal(&frm);
}
