/*
 * Lets the operator pick one family from a list, or tick all of them, and hands the choice to a
 * Stock::FiltroReposicion. The constructor fills the controls from the model once. After that,
 * data flows the other way: paso stores the selected row and the check box, runs the model's step
 * and closes the window if the model has hidden itself. Closing by the title bar goes through
 * closeEvent instead.
 */
#include "stock/frmfiltroreposicion.h"

#include "platform/ui/dialogos.h"
#include "platform/ui/tozijix2_ui.h"
#include "util/estilos.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

namespace {

// Twips of the form's layout, 15 a pixel.
constexpr int pxReposicion(int twips)
{
    return twips / 15;
}

} // namespace

FrmFiltroReposicion::FrmFiltroReposicion(Stock::FiltroReposicion &modelo, QWidget *parent)
    : QDialog(parent), m_modelo(modelo)
{
    setObjectName(QStringLiteral("FrmFiltroReposicion"));
    setWindowTitle(QStringLiteral("Seleccione la Familia a Reponer"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(pxReposicion(4665), pxReposicion(4125));

    Label1 = new QLabel(QStringLiteral("Las Siguientes Familias tienen articulos en punto de Reposicion, "
                                       "Seleccione una a Reponer:"),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setGeometry(pxReposicion(120), pxReposicion(90), pxReposicion(4400), pxReposicion(480));
    lstFamilias = new QListWidget(this);
    lstFamilias->setObjectName(QStringLiteral("lstFamilias"));
    // The order must stay that of the model's list, because the row number is what both sides use
    // to name a family.
    lstFamilias->setSortingEnabled(false);
    lstFamilias->setGeometry(pxReposicion(120), pxReposicion(600), pxReposicion(4400), pxReposicion(2400));
    lstFamilias->installEventFilter(this);
    chkReponerTodas = new QCheckBox(QStringLiteral("Reponer TODAS las Familias"), this);
    chkReponerTodas->setObjectName(QStringLiteral("chkReponerTodas"));
    chkReponerTodas->setGeometry(pxReposicion(120), pxReposicion(3060), pxReposicion(4400),
                                 pxReposicion(300));
    CmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
    CmdAceptar->setGeometry(pxReposicion(1560), pxReposicion(3450), pxReposicion(1400), pxReposicion(450));
    CmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
    CmdCancelar->setGeometry(pxReposicion(3120), pxReposicion(3450), pxReposicion(1400), pxReposicion(450));
    for (QPushButton *b : {CmdAceptar, CmdCancelar}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    ModGlobal::AplicaIconoFormulario(this);
    ToziJix2::PreparaFormulario(this);
    // The lines go in before the row is set, as a row can be made current only once it exists. A
    // negative ListIndex starts with nothing selected.
    lstFamilias->addItems(m_modelo.lstFamilias);
    lstFamilias->setCurrentRow(m_modelo.ListIndex);
    if (m_modelo.ListIndex < 0)
        lstFamilias->clearSelection();
    chkReponerTodas->setChecked(m_modelo.chkReponerTodas);

    connect(CmdAceptar, &QPushButton::clicked, this,
            [this] { paso([this] { m_modelo.CmdAceptar_Click(); }); });
    connect(CmdCancelar, &QPushButton::clicked, this,
            [this] { paso([this] { m_modelo.CmdCancelar_Click(); }); });
    // The row is passed along with the click, apart from the ListIndex that paso stores from the
    // selection.
    connect(lstFamilias, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        const int linea = lstFamilias->row(item);
        paso([this, linea] { m_modelo.lstFamilias_DblClick(linea); });
    });
}

// Reads the selection and not the current row, since a list can have a current row with nothing
// selected; that case reaches the model as -1. Both values are stored before accion, so the model
// decides on what is on screen.
template <typename Accion> void FrmFiltroReposicion::paso(Accion accion)
{
    const QList<QListWidgetItem *> elegidas = lstFamilias->selectedItems();
    m_modelo.ListIndex = elegidas.isEmpty() ? -1 : lstFamilias->row(elegidas.front());
    m_modelo.chkReponerTodas = chkReponerTodas->isChecked();
    accion();
    if (m_modelo.Oculto)
        done(1);
}

// Enter on the list is passed as character 13 and stopped there. Other keys, such as the arrows
// that move the selection, go on to the list.
bool FrmFiltroReposicion::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == lstFamilias && evento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            paso([this] { m_modelo.lstFamilias_KeyPress(13); });
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// Esc is dropped because QDialog would answer it by rejecting the window, with no step run on the
// model.
void FrmFiltroReposicion::keyPressEvent(QKeyEvent *evento)
{
    // No button is the default or the cancel one.
    if (evento->key() == Qt::Key_Escape || evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(evento);
}

// Oculto is tested so that a model that has already finished, by accepting for instance, is not
// cancelled on top of it.
void FrmFiltroReposicion::closeEvent(QCloseEvent *evento)
{
    // The close box counts as "Cancelar".
    if (!m_modelo.Oculto)
        m_modelo.Cerrar();
    QDialog::closeEvent(evento);
}

// Centres the window the first time it is shown; m_centrada keeps a later show from moving it back
// after the operator has dragged it.
void FrmFiltroReposicion::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    if (m_centrada)
        return;
    m_centrada = true;
    // Half the window is taken from the middle of the usable screen: with 1920 by 1040 pixels free
    // from 0,0, the centre 959,519 less 155,137 puts this 311 by 275 window at 804,382.
    if (const QScreen *pantalla = screen() ? screen() : QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
}

// The window is gone on return, and the choice stays in r.
void mostrarFrmFiltroReposicion(Stock::FiltroReposicion &r)
{
    FrmFiltroReposicion frm(r);
    Dialogos::MostrarModal(&frm);
}
