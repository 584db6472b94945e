#include "sales/formulario/frmfiltroocpend.h"

#include "platform/dialogos.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

FrmFiltroOCPend::FrmFiltroOCPend(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmFiltroOCPend"));
    setWindowTitle(QStringLiteral("Filtro de OCs Pendientes"));
    auto *grid = new QGridLayout(this);
    struct Campo {
        const char *dataField, *etiqueta;
        int largo;
    };
    const Campo campos[] = {
        {"SUCURSAL", "Sucursal", 4}, {"NUMERO", "Número", 8}, {"LETRA", "Letra", 1}, {"TC", "Tipo", 4}};
    int col = 0;
    for (const Campo &c : campos) {
        auto *texto = new QLineEdit(this);
        texto->setMaxLength(c.largo);
        texto->setProperty("DataField", QLatin1String(c.dataField));
        grid->addWidget(new QLabel(QString::fromUtf8(c.etiqueta), this), 0, col);
        grid->addWidget(texto, 1, col++);
        TxtFields.push_back(texto);
    }
    CmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    CmdAceptar->setDefault(true);
    grid->addWidget(CmdAceptar, 2, col - 1);
    connect(CmdAceptar, &QPushButton::clicked, this, &QDialog::accept);
}

Ventas::MostrarFiltroOCPend mostrarFiltroOCPend()
{
    return [](Ventas::FiltroOCPend &f) {
        FrmFiltroOCPend frm;
        frm.setWindowTitle(f.Caption);
        for (std::size_t i = 0; i < frm.TxtFields.size(); ++i)
            frm.TxtFields[i]->setText(f.TxtFields[i]);
        Dialogos::MostrarModal(&frm);
        for (std::size_t i = 0; i < frm.TxtFields.size(); ++i)
            f.TxtFields[i] = frm.TxtFields[i]->text();
    };
}
