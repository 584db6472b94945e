#include "payments/frmmodotrabajo.h"

#include "platform/ui/tozijix2_ui.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QRadioButton *opcion(QWidget *padre, const QString &nombre, const QString &texto)
{
    auto *b = new QRadioButton(texto, padre);
    b->setObjectName(nombre);
    return b;
}

} // namespace

frmModoTrabajo::frmModoTrabajo(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmModoTrabajo"));
    setWindowTitle(QStringLiteral("Configuración modo de trabajo "));
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint);
    auto *columna = new QVBoxLayout(this);

    auto *marcoModo = new QGroupBox(QStringLiteral("Modo de trabajo para este equipo"), this);
    auto *modo = new QVBoxLayout(marcoModo);
    lblcfggral = new QLabel(marcoModo);
    lblcfggral->setObjectName(QStringLiteral("lblcfggral"));
    lblcfggral->setStyleSheet(QStringLiteral("background-color: #FFFFC0"));
    modo->addWidget(lblcfggral);
    const QStringList modos{QStringLiteral("Modo PUNTO DE VENTA"), QStringLiteral("Modo completo"),
                            QStringLiteral("Tomar configuración general")};
    for (int i = 0; i < modos.size(); ++i) {
        QRadioButton *b = opcion(marcoModo, QStringLiteral("optmodo"), modos[i]);
        ToziJix2::FijaIndiceDeControl(b, i);
        optmodo.push_back(b);
        modo->addWidget(b);
    }
    columna->addWidget(marcoModo);

    columna->addWidget(new QLabel(QStringLiteral("Tipo de comprobante habitual"), this));
    auto *filaTipo = new QHBoxLayout;
    auto *grupoTipo = new QButtonGroup(this);
    const QStringList tipos{QStringLiteral("TK"), QStringLiteral("FP"), QStringLiteral("eFC"),
                            QStringLiteral("RM")};
    const QStringList colores{QStringLiteral("blue"), QStringLiteral("#FF8000"), QStringLiteral("green"),
                              QStringLiteral("black")};
    OptTC2.resize(4);
    for (int i = 0; i < 4; ++i) {
        QRadioButton *b = opcion(this, QStringLiteral("OptTC2"), tipos[i]);
        ToziJix2::FijaIndiceDeControl(b, i);
        b->setStyleSheet(QStringLiteral("font-weight: bold; color: %1").arg(colores[i]));
        grupoTipo->addButton(b);
        connect(b, &QRadioButton::clicked, this, [this, i] { OptTC2_Click(i); });
        OptTC2[std::size_t(i)] = b;
    }
    for (int i : {2, 1, 0, 3}) // left to right: eFC, FP, TK, RM
        filaTipo->addWidget(OptTC2[std::size_t(i)]);
    txtCpteDef = new QLineEdit(this);
    txtCpteDef->setObjectName(QStringLiteral("txtCpteDef"));
    filaTipo->addWidget(txtCpteDef);
    columna->addLayout(filaTipo);

    auto *marcoFormato = new QGroupBox(QStringLiteral("Formato de impresión "), this);
    auto *formato = new QHBoxLayout(marcoFormato);
    OptA4 = opcion(marcoFormato, QStringLiteral("OptA4"), QStringLiteral("A4"));
    Opt58 = opcion(marcoFormato, QStringLiteral("Opt58"), QStringLiteral("58MM"));
    Opt80 = opcion(marcoFormato, QStringLiteral("Opt80"), QStringLiteral("80MM"));
    OptPersonalizado =
        opcion(marcoFormato, QStringLiteral("OptPersonalizado"), QStringLiteral("Personalizado"));
    OptPersonalizado->setProperty("Tag", QStringLiteral("PERSONALIZADO"));
    for (QRadioButton *b : {OptA4, Opt58, Opt80, OptPersonalizado})
        formato->addWidget(b);
    columna->addWidget(marcoFormato);

    auto *botones = new QHBoxLayout;
    cmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    columna->addLayout(botones);
}

void frmModoTrabajo::Form_Load()
{
    const ModoTrabajo::Eleccion e = ModoTrabajo::Cargar();
    optmodo[std::size_t(e.modo)]->setChecked(true);
    txtCpteDef->setText(e.comprobante);
    switch (e.formato) {
    case ModoTrabajo::Formato::Personalizado:
        OptPersonalizado->setChecked(true);
        break;
    case ModoTrabajo::Formato::Mm80:
        Opt80->setChecked(true);
        break;
    case ModoTrabajo::Formato::Mm58:
        Opt58->setChecked(true);
        break;
    case ModoTrabajo::Formato::A4:
        OptA4->setChecked(true);
        break;
    }
    lblcfggral->setText(e.leyendaGeneral);
    lblcfggral->repaint();
}

void frmModoTrabajo::OptTC2_Click(int Index)
{
    QRadioButton *b = OptTC2.at(std::size_t(Index));
    if (b->isChecked())
        txtCpteDef->setText(b->text());
}

void frmModoTrabajo::CmdAceptar_Click()
{
    ModoTrabajo::Eleccion e;
    if (optmodo[0]->isChecked())
        e.modo = ModoTrabajo::Modo::PuntoDeVenta;
    else if (optmodo[1]->isChecked())
        e.modo = ModoTrabajo::Modo::Completo;
    e.comprobante = txtCpteDef->text();
    if (Opt80->isChecked())
        e.formato = ModoTrabajo::Formato::Mm80;
    else if (Opt58->isChecked())
        e.formato = ModoTrabajo::Formato::Mm58;
    else if (OptA4->isChecked())
        e.formato = ModoTrabajo::Formato::A4;
    ModoTrabajo::Grabar(e);
    accept();
}

void frmModoTrabajo::cmdCancelar_Click()
{
    QDialog::reject();
}

void frmModoTrabajo::reject()
{
    cmdCancelar_Click();
}
