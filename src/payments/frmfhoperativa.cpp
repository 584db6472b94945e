#include "payments/frmfhoperativa.h"

#include "payments/fecha_operativa.h"
#include "platform/regional.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/tozijix2_ui.h"
#include "util/estilos.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The keys that leave a field: Enter and Tab.
bool saleDelCampo(int codigoTecla)
{
    return codigoTecla == 13 || codigoTecla == 9;
}

int codigoDeTecla(const QKeyEvent *k)
{
    switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Tab:
        return 9;
    default:
        return 0;
    }
}

} // namespace

FrmFhOperativa::FrmFhOperativa(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmFhOperativa"));
    setWindowTitle(QStringLiteral("Fecha Operativa"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    auto *columna = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Fecha Operativa"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont negrita = Label1->font();
    negrita.setBold(true);
    Label1->setFont(negrita);
    columna->addWidget(Label1);
    auto *fila = new QHBoxLayout;
    auto *caja = new QLineEdit(this);
    caja->setObjectName(QStringLiteral("txtFields"));
    ToziJix2::FijaIndiceDeControl(caja, 0);
    caja->setProperty("DataField", QStringLiteral("FHOPERATIVA"));
    caja->setProperty("Tag", QStringLiteral("fecha"));
    caja->setMaxLength(10);
    caja->installEventFilter(this);
    txtFields.push_back(caja);
    fila->addWidget(caja);
    CmdSearch = new QPushButton(this);
    CmdSearch->setObjectName(QStringLiteral("CmdSearch"));
    CmdSearch->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    CmdSearch->setToolTip(QStringLiteral("Continuar"));
    CmdSearch->setAutoDefault(false);
    connect(CmdSearch, &QPushButton::clicked, this, [this] { CmdSearch_Click(); });
    fila->addWidget(CmdSearch);
    columna->addLayout(fila);
}

void FrmFhOperativa::Form_Load()
{
    ToziJix2::PreparaFormulario(this, false);
    txtFields[0]->setText(FechaOperativa::UltimaFecha().toString(Regional::FormatoFechaCorta));
    ModGlobal::AplicaEstiloFormulario(this, true);
}

void FrmFhOperativa::Form_Unload()
{
    if (!FechaOperativa::estadoVentana().aceptada)
        FechaOperativa::TerminarPrograma();
}

void FrmFhOperativa::reject()
{
    Form_Unload();
    QDialog::reject();
    // Unloaded: the next opening loads the window anew.
    deleteLater();
}

void FrmFhOperativa::CampoValida(QLineEdit *control)
{
    FechaOperativa::EstadoVentana &estado = FechaOperativa::estadoVentana();
    estado.rechazada = false;
    if (!control)
        return;
    const QString texto = control->text();
    const QString campo = control->property("DataField").toString();
    if (campo.compare(QStringLiteral("FHOPERATIVA"), Qt::CaseInsensitive) != 0)
        return;
    if (FechaOperativa::fechaDeTexto(texto)) {
        FechaOperativa::ValidaFhOperativa(texto);
        return;
    }
    estado.rechazada = true;
    Dialogos::MsgBox(QStringLiteral("La Fecha Ingresada no es válida!!!"), vbCritical,
                     QStringLiteral("Aviso al operador..."));
}

void FrmFhOperativa::CmdSearch_Click()
{
    FechaOperativa::EstadoVentana &estado = FechaOperativa::estadoVentana();
    const QString texto = txtFields[0]->text();
    m_fecha = texto;
    if (fijarFecha)
        fijarFecha(texto);
    if (!FechaOperativa::fechaDeTexto(texto)) {
        Dialogos::MsgBox(QStringLiteral("FECHA INCORRECTA"), vbOKOnly);
        return;
    }
    FechaOperativa::ValidaFhOperativa(texto);
    if (estado.rechazada) {
        estado.rechazada = false;
        return;
    }
    estado.aceptada = true;
    accept();
}

bool FrmFhOperativa::txtfields_KeyDown(QLineEdit *caja, int codigoTecla)
{
    if (!saleDelCampo(codigoTecla))
        return false;
    CampoValida(caja);
    if (FechaOperativa::estadoVentana().rechazada)
        return true; // the focus stays
    ToziJix2::PasaFoco(caja, 13);
    return true;
}

bool FrmFhOperativa::eventFilter(QObject *objeto, QEvent *evento)
{
    auto *caja = qobject_cast<QLineEdit *>(objeto);
    if (!caja)
        return QDialog::eventFilter(objeto, evento);
    switch (evento->type()) {
    case QEvent::FocusIn:
        FechaOperativa::estadoVentana().indiceFoco = ToziJix2::IndiceDeControl(caja);
        break;
    case QEvent::FocusOut: {
        QPalette p = caja->palette();
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::Text, Qt::black);
        caja->setPalette(p);
        break;
    }
    case QEvent::KeyPress: {
        const auto *k = static_cast<QKeyEvent *>(evento);
        if (txtfields_KeyDown(caja, codigoDeTecla(k)))
            return true;
        break;
    }
    default:
        break;
    }
    return ToziJix2::FiltraEventoEnCaja(caja, evento) || QDialog::eventFilter(objeto, evento);
}
