#include "payments/frmcargapercepciones.h"

#include "platform/estado_global.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/tozijix2_ui.h"
#include "util/estilos.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using namespace PercepcionesProvincia;

// The one loaded form (never destroyed with the program's statics: it goes with the close box or
// the reset of a test), and what its last button gave.
QPointer<FrmCargaPercepciones> &formCargado()
{
    static QPointer<FrmCargaPercepciones> f;
    return f;
}
ResultadoCargaPercepciones &ultimoResultado()
{
    static ResultadoCargaPercepciones r;
    return r;
}
void descargarPercepciones()
{
    delete formCargado().data();
    formCargado() = nullptr;
}
[[maybe_unused]] const bool reinicioCargaPercepciones = EstadoGlobal::registrar("FrmCargaPercepciones", [] {
    descargarPercepciones();
    ultimoResultado() = {};
});

bool esEnterPercepciones(const QEvent *e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const int k = static_cast<const QKeyEvent *>(e)->key();
    return k == Qt::Key_Return || k == Qt::Key_Enter;
}

} // namespace

FrmCargaPercepciones::FrmCargaPercepciones(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmCargaPercepciones"));
    setWindowTitle(QStringLiteral("Carga de Percepciones"));
    auto *columna = new QVBoxLayout(this);
    auto *fila = new QHBoxLayout;
    CmbProvincias = new QComboBox(this);
    CmbProvincias->setObjectName(QStringLiteral("CmbProvincias"));
    CmbProvincias->setEditable(false);
    CmbProvincias->setMinimumContentsLength(25);
    txtImporte = new QLineEdit(this);
    txtImporte->setObjectName(QStringLiteral("txtImporte"));
    txtImporte->setAlignment(Qt::AlignRight);
    imgAgregar = new QToolButton(this);
    imgAgregar->setObjectName(QStringLiteral("imgAgregar"));
    imgAgregar->setText(QStringLiteral("+"));
    imgAgregar->setToolTip(QStringLiteral("Agregar Item"));
    imgEliminar = new QToolButton(this);
    imgEliminar->setObjectName(QStringLiteral("imgEliminar"));
    imgEliminar->setText(QStringLiteral("-"));
    imgEliminar->setToolTip(QStringLiteral("Eliminar Item"));
    fila->addWidget(new QLabel(QStringLiteral("Provincia"), this));
    fila->addWidget(CmbProvincias, 1);
    fila->addWidget(new QLabel(QStringLiteral("Importe"), this));
    fila->addWidget(txtImporte);
    fila->addWidget(imgAgregar);
    fila->addWidget(imgEliminar);
    columna->addLayout(fila);
    LstPercepciones = new QTreeWidget(this);
    LstPercepciones->setObjectName(QStringLiteral("LstPercepciones"));
    LstPercepciones->setRootIsDecorated(false);
    LstPercepciones->setHeaderLabels(
        {QStringLiteral("Provincia"), QStringLiteral("Descripcion"), QStringLiteral("Percepcion")});
    LstPercepciones->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    columna->addWidget(LstPercepciones);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    CmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
    CmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
    for (QPushButton *b : {CmdAceptar, CmdCancelar}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    columna->addLayout(botones);
    resize(520, 320);
    CmbProvincias->installEventFilter(this);
    txtImporte->installEventFilter(this);
    connect(imgAgregar, &QToolButton::clicked, this, [this] { imgAgregar_Click(); });
    connect(imgEliminar, &QToolButton::clicked, this, [this] { imgEliminar_Click(); });
    connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
    connect(CmdCancelar, &QPushButton::clicked, this, [this] {
        pAcepto = false;
        done(QDialog::Rejected);
    });
    auto *f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(f2, &QShortcut::activated, this, [this] { CmdAceptar_Click(); });
    ToziJix2::PreparaFormulario(this, false);
    ModGlobal::AplicaIconoFormulario(this);
    LlenarComboProvincias();
}

void FrmCargaPercepciones::LlenarComboProvincias()
{
    CmbProvincias->clear();
    carga.LlenarComboProvincias();
    for (const Provincia &p : carga.provincias)
        CmbProvincias->addItem(p.descripcion, p.codigo);
    CmbProvincias->setCurrentIndex(-1);
}

void FrmCargaPercepciones::mostrarLineas()
{
    LstPercepciones->clear();
    const QIcon icono = style()->standardIcon(QStyle::SP_FileIcon);
    for (const Linea &l : carga.lineas) {
        auto *item = new QTreeWidgetItem(LstPercepciones, {l.provincia, l.descripcion, l.percepcion});
        item->setIcon(0, icono);
    }
}

void FrmCargaPercepciones::imgAgregar_Click()
{
    const QString mensaje = carga.Agregar(CmbProvincias->currentIndex(), txtImporte->text());
    if (!mensaje.isEmpty()) {
        Dialogos::MsgBox(mensaje, vbCritical, TituloAvisoPercepcion);
        return;
    }
    mostrarLineas();
    CmbProvincias->setCurrentIndex(-1);
    txtImporte->clear();
}

void FrmCargaPercepciones::imgEliminar_Click()
{
    QTreeWidgetItem *item = LstPercepciones->currentItem();
    if (!item || !item->isSelected()) {
        Dialogos::MsgBox(MensajeSinSeleccion, vbCritical, TituloEliminar);
        return;
    }
    if (Dialogos::MsgBox(PreguntaEliminar, vbYesNo + vbQuestion, QString()) != vbYes)
        return;
    const int fila = LstPercepciones->indexOfTopLevelItem(item);
    if (fila >= 0 && fila < carga.lineas.size())
        carga.lineas.removeAt(fila);
    mostrarLineas();
}

void FrmCargaPercepciones::CmdAceptar_Click()
{
    pTotalPercepciones = carga.Total();
    pAcepto = true;
    done(QDialog::Accepted);
}

bool FrmCargaPercepciones::eventFilter(QObject *objeto, QEvent *evento)
{
    if (esEnterPercepciones(evento)) {
        if (objeto == CmbProvincias) {
            txtImporte->setFocus(Qt::OtherFocusReason);
            return true;
        }
        if (objeto == txtImporte) {
            imgAgregar_Click();
            CmbProvincias->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void FrmCargaPercepciones::closeEvent(QCloseEvent *evento)
{
    descargado = true;
    evento->accept();
    done(QDialog::Rejected);
}

FrmCargaPercepciones *frmCargaPercepcionesCargado()
{
    return formCargado().data();
}

ResultadoCargaPercepciones mostrarFrmCargaPercepciones()
{
    if (!formCargado())
        formCargado() = new FrmCargaPercepciones;
    FrmCargaPercepciones *f = formCargado().data();
    f->pAcepto = ultimoResultado().pAcepto;
    f->pTotalPercepciones = ultimoResultado().pTotalPercepciones;
    Dialogos::MostrarModal(f);
    if (f->descargado) {
        descargarPercepciones();
        return ultimoResultado();
    }
    ultimoResultado() = {f->pAcepto, f->pTotalPercepciones};
    return ultimoResultado();
}
