// The save command's side dialogs: MiPyME transmission system and delivery data.

#include "sales/formulario/dialogos_grabar_ui.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

void botones(QDialog *d, QVBoxLayout *capa, QPushButton *&aceptar, QPushButton *&cancelar)
{
    auto *fila = new QHBoxLayout;
    aceptar = new QPushButton(QStringLiteral("Aceptar"), d);
    cancelar = new QPushButton(QStringLiteral("Cancelar"), d);
    aceptar->setObjectName(QStringLiteral("CmdAceptar"));
    cancelar->setObjectName(QStringLiteral("CmdCancelar"));
    aceptar->setDefault(true);
    fila->addStretch();
    fila->addWidget(aceptar);
    fila->addWidget(cancelar);
    capa->addLayout(fila);
}

} // namespace

FrmSistemaDeTransmisionVista::FrmSistemaDeTransmisionVista(Ventas::FrmSistemaDeTransmisionFacturaDeCredito &d,
                                                           QWidget *parent)
    : QDialog(parent), datos(d)
{
    setObjectName(QStringLiteral("FrmSistemaDeTransmisionFacturaDeCredito"));
    setWindowTitle(Ventas::FrmSistemaDeTransmisionFacturaDeCredito::Titulo());
    auto *capa = new QVBoxLayout(this);
    List1 = new QListWidget(this);
    List1->addItems(datos.List);
    List1->setCurrentRow(datos.ListIndex);
    capa->addWidget(List1);
    botones(this, capa, CmdAceptar, CmdCancelar);
    connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
    connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
    connect(List1, &QListWidget::currentRowChanged, this, [this](int fila) { datos.ListIndex = fila; });
}

void FrmSistemaDeTransmisionVista::CmdAceptar_Click()
{
    datos.Aceptar();
    accept();
}

void FrmSistemaDeTransmisionVista::CmdCancelar_Click()
{
    datos.Cancelar();
    reject();
}

FrmDatosRepartoVista::FrmDatosRepartoVista(std::shared_ptr<Ventas::FrmDatosReparto> d, QWidget *parent)
    : QDialog(parent), datos(std::move(d))
{
    setObjectName(QStringLiteral("FrmDatosReparto"));
    setWindowTitle(QStringLiteral("Datos de Entrega"));
    auto *capa = new QVBoxLayout(this);
    auto *campos = new QFormLayout;
    static const char *const rotulos[] = {"Fecha de Entrega", "Lugar de Entrega", "", "Chofer", "Zona"};
    static const char *const nombres[] = {"FechaEntrega", "Lugar1", "Lugar2", "Chofer", "ZONA"};
    for (std::size_t i = 0; i < TxtFields.size(); ++i) {
        auto *t = new QLineEdit(this);
        t->setObjectName(QStringLiteral("TxtFields%1").arg(i));
        t->setProperty("DataField", QLatin1String(nombres[i]));
        if (Ventas::FrmDatosReparto::MaxLength[i] > 0)
            t->setMaxLength(Ventas::FrmDatosReparto::MaxLength[i]);
        t->setText(datos->TxtFields[i]);
        connect(t, &QLineEdit::textChanged, this,
                [this, i](const QString &texto) { datos->TxtFields[i] = texto; });
        campos->addRow(QString::fromUtf8(rotulos[i]), t);
        TxtFields[i] = t;
    }
    capa->addLayout(campos);
    botones(this, capa, CmdAceptar, CmdCancelar);
    connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
    connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
}

void FrmDatosRepartoVista::CmdAceptar_Click()
{
    datos->Aceptar = true;
    accept();
}

void FrmDatosRepartoVista::CmdCancelar_Click()
{
    datos->Aceptar = false;
    reject();
}
