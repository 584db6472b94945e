#include "document/consulta/frmconscomprobantes.h"

#include "platform/ui/dialogos.h"
#include "util/listview_reporte.h"
#include "util/posicion.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace {

QLineEdit *cajaBusqueda(QWidget *padre, const char *nombre, const QString &prompt, const QString &ayuda,
                        const QRect &lugar)
{
    auto *c = new QLineEdit(prompt, padre);
    c->setObjectName(QLatin1String(nombre));
    c->setToolTip(ayuda);
    c->setGeometry(lugar);
    return c;
}

QPushButton *boton(QWidget *padre, const char *nombre, const QString &texto, const QRect &lugar)
{
    auto *b = new QPushButton(texto, padre);
    b->setObjectName(QLatin1String(nombre));
    b->setGeometry(lugar);
    b->setAutoDefault(true);
    return b;
}

bool esEnter(const QKeyEvent *k)
{
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}

} // namespace

FrmConsComprobantes::FrmConsComprobantes(QWidget *parent) : QDialog(parent)
{
    using Controles::RectTwips;
    setObjectName(QStringLiteral("FrmConsComprobantes"));
    setWindowTitle(QStringLiteral("Consulta de Comprobantes"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(Controles::aPixeles(11640), Controles::aPixeles(5220));

    TxtNombre =
        cajaBusqueda(this, "TxtNombre", ConsultaCpte::PromptNombre,
                     QStringLiteral("Ingrese parte del nombre buscado"), RectTwips(120, 120, 3615, 285));
    TxtNumero =
        cajaBusqueda(this, "TxtNumero", ConsultaCpte::PromptNumero,
                     QStringLiteral("Ingrese parte del numero buscado"), RectTwips(3840, 120, 3495, 285));
    CmdBuscar = boton(this, "CmdBuscar", QStringLiteral("&Buscar"), RectTwips(7440, 120, 1575, 255));
    ListView1 = new ListViewReporte(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setGeometry(RectTwips(0, 480, 11535, 4095));
    ListView1->setModelo(&Consulta.ListView1);
    // An annulled document is listed with a picture of its own, so that it is told apart from those
    // that can be taken; every other image shows a document.
    ListView1->setIconos([this](int indice) {
        static const int anulado = ConsultaCpte::ObtieneIndiceImagen(QStringLiteral("Anulado"));
        return style()->standardIcon(indice == anulado ? QStyle::SP_DialogCancelButton : QStyle::SP_FileIcon);
    });
    ListView1->header()->setSectionsClickable(true);
    CmdAceptar = boton(this, "CmdAceptar", QStringLiteral("&Aceptar"), RectTwips(3473, 4650, 2055, 495));
    CmdCancelar = boton(this, "CmdCancelar", QStringLiteral("&Cancelar"), RectTwips(6113, 4650, 2055, 495));

    TxtNombre->installEventFilter(this);
    TxtNumero->installEventFilter(this);
    ListView1->installEventFilter(this);
    connect(CmdBuscar, &QPushButton::clicked, this, [this] { CmdBuscar_Click(); });
    connect(CmdAceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
    connect(ListView1, &QAbstractItemView::doubleClicked, this, [this] { Aceptar(); });
    connect(ListView1->header(), &QHeaderView::sectionClicked, this,
            [this](int columna) { ListView1_ColumnClick(columna); });
}

void FrmConsComprobantes::Mostrar()
{
    Form_Load();
    Dialogos::MostrarModal(this);
}

void FrmConsComprobantes::Form_Load()
{
    Consulta.TxtNombre = TxtNombre->text();
    Consulta.TxtNumero = TxtNumero->text();
    Consulta.ConsultaCptes();
    seleccionarPrimera();
    if (ConsultaComprobantes::UsaModoTouch())
        AplicaModoTouch();
}

void FrmConsComprobantes::seleccionarPrimera()
{
    // As a list view does, the first row of a new list is its selected one.
    if (Consulta.ListView1.CantidadFilas() > 0 && ListView1->selectionModel())
        ListView1->selectionModel()->setCurrentIndex(
            Consulta.ListView1.index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void FrmConsComprobantes::CmdBuscar_Click()
{
    Consulta.TxtNombre = TxtNombre->text();
    Consulta.TxtNumero = TxtNumero->text();
    Consulta.ConsultaCptes();
    seleccionarPrimera();
}

void FrmConsComprobantes::Aceptar()
{
    int fila = -1;
    if (ListView1->selectionModel()) {
        const QModelIndexList sel = ListView1->selectionModel()->selectedRows();
        if (!sel.isEmpty())
            fila = sel.first().row();
    }
    Consulta.Aceptar(fila);
    descargar(QDialog::Accepted);
}

void FrmConsComprobantes::CmdCancelar_Click()
{
    descargar(QDialog::Rejected);
}

void FrmConsComprobantes::ListView1_ColumnClick(int columna)
{
    Consulta.ColumnClick(columna);
}

void FrmConsComprobantes::AplicaModoTouch()
{
    QFont f(QStringLiteral("Arial"), 14);
    f.setBold(true);
    ListView1->setFont(f);
    ListView1->setProperty("GridLines", true);
    ListView1->setProperty("HideSelection", false);
    ListView1->setStyleSheet(QStringLiteral(
        "QTreeView::item { border-right: 1px solid #c0c0c0; border-bottom: 1px solid #c0c0c0; }"));
    static constexpr int anchos[] = {2200, 2500, 1000, 3500, 2500, 1800};
    for (int c = 0; c < int(std::size(anchos)) && c < Consulta.ListView1.CantidadColumnas(); ++c)
        ListView1->setColumnWidth(c, Controles::aPixeles(anchos[c]));
    setFixedWidth(Controles::aPixeles(13730));
    ListView1->resize(width() - Controles::aPixeles(100), ListView1->height());
    m_touch = true;
}

void FrmConsComprobantes::descargar(int resultado)
{
    Consulta.ListView1.Limpiar();
    hide();
    done(resultado);
}

bool FrmConsComprobantes::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::FocusIn && (objeto == TxtNombre || objeto == TxtNumero)) {
        // Typing replaces the prompt: the text is selected from its start over its trimmed length.
        auto *caja = static_cast<QLineEdit *>(objeto);
        auto seleccionar = [caja] { caja->setSelection(0, int(caja->text().trimmed().size())); };
        seleccionar();
        // A click places the cursor after the focus arrives: the selection comes back after it.
        if (static_cast<QFocusEvent *>(evento)->reason() == Qt::MouseFocusReason)
            QTimer::singleShot(0, caja, seleccionar);
    }
    if (evento->type() == QEvent::KeyPress && esEnter(static_cast<QKeyEvent *>(evento))) {
        if (objeto == TxtNombre) {
            TxtNumero->setFocus();
            return true;
        }
        if (objeto == TxtNumero) {
            CmdBuscar->setFocus();
            return true;
        }
        if (objeto == ListView1) {
            Aceptar();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void FrmConsComprobantes::keyPressEvent(QKeyEvent *evento)
{
    // Enter and Escape have no meaning of their own on the form.
    if (esEnter(evento) || evento->key() == Qt::Key_Escape) {
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void FrmConsComprobantes::closeEvent(QCloseEvent *evento)
{
    Consulta.ListView1.Limpiar();
    QDialog::closeEvent(evento);
}
