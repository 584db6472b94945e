/*
 * Builds a small dialog whose button passes the two typed texts unchanged to Visor::AsociarOTRM
 * and shows the text it returns, with no checks or state of its own.
 */
#include "viewer/ordenes_trabajo/frmasociarotrm.h"

#include "viewer/ordenes_trabajo/asociar_ot_rm.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

FrmAsociarOTRM::FrmAsociarOTRM(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmAsociarOTRM"));
    setWindowTitle(QStringLiteral("Asociar OT a RM"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto *formulario = new QFormLayout(this);
    txtOT = new QLineEdit(this);
    txtOT->setObjectName(QStringLiteral("txtOT"));
    txtRM = new QLineEdit(this);
    txtRM->setObjectName(QStringLiteral("txtRM"));
    lblEstado = new QLabel(QStringLiteral("..."), this);
    lblEstado->setObjectName(QStringLiteral("lblEstado"));
    cmdAsociar = new QPushButton(QStringLiteral("Asociar"), this);
    cmdAsociar->setObjectName(QStringLiteral("cmdAsociar"));
    // Otherwise Enter in either text box would press the button and start a link.
    cmdAsociar->setAutoDefault(false);
    formulario->addRow(QStringLiteral("Número de Orden de Trabajo"), txtOT);
    formulario->addRow(QStringLiteral("Número de Remito"), txtRM);
    formulario->addRow(lblEstado);
    formulario->addRow(cmdAsociar);
    connect(cmdAsociar, &QPushButton::clicked, this, [this] { cmdAsociar_Click(); });
}

void FrmAsociarOTRM::cmdAsociar_Click()
{
    const QString estado = Visor::AsociarOTRM(txtOT->text(), txtRM->text());
    // An empty result leaves the previous status text in place.
    if (!estado.isEmpty()) {
        lblEstado->setText(estado);
        // Paints the new text at once instead of waiting for control to return to the event loop.
        lblEstado->repaint();
    }
}
