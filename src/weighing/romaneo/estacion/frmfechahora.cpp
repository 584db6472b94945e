/*
 * Builds a modal dialog of two text boxes and a button and turns what was typed into an optional
 * date and time. pedir fills the boxes, clears m_aceptado and waits in the modal loop.
 * CmdSearch_Click sets the flag and ends that loop once the date text passes, so pedir tells an
 * accepted close from any other by the flag alone. The event filter sits on both boxes and handles
 * Enter and loss of focus.
 */
#include "weighing/romaneo/estacion/frmfechahora.h"

#include "platform/ui/dialogos.h"
#include "util/estilos.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

FrmFechaHora::FrmFechaHora(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmFechaHora"));
    setWindowTitle(QStringLiteral("Ingrese la fecha y hora"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    auto *g = new QGridLayout(this);
    const char *const titulos[] = {"Fecha  ", "Hora"};
    const char *const campos[] = {"fecha", "hora"};
    const char *const marcas[] = {"fecha", "FMTHORA"};
    const int largos[] = {10, 5};
    for (std::size_t i = 0; i < txtFields.size(); ++i) {
        g->addWidget(new QLabel(QString::fromLatin1(titulos[i]), this), int(i), 0);
        txtFields[i] = new QLineEdit(this);
        txtFields[i]->setObjectName(QStringLiteral("txtFields%1").arg(i));
        txtFields[i]->setProperty("DataField", QString::fromLatin1(campos[i]));
        txtFields[i]->setProperty("Tag", QString::fromLatin1(marcas[i]));
        txtFields[i]->setMaxLength(largos[i]);
        txtFields[i]->installEventFilter(this);
        g->addWidget(txtFields[i], int(i), 1);
    }
    CmdSearch = new QPushButton(QStringLiteral("Aceptar"), this);
    // A QDialog can press an auto-default button on Enter; with this off, Enter is left to the
    // filter, which moves the focus.
    CmdSearch->setAutoDefault(false);
    g->addWidget(CmdSearch, 2, 0, 1, 2);
    connect(CmdSearch, &QPushButton::clicked, this, [this] { CmdSearch_Click(); });
    ModGlobal::AplicaEstiloFormulario(this, true);
}

void FrmFechaHora::CmdSearch_Click()
{
    if (!Romaneo::EsFecha(txtFields[0]->text())) {
        Dialogos::MsgBox(QStringLiteral("FECHA INCORRECTA"));
        return;
    }
    m_aceptado = true;
    accept();
}

std::optional<Romaneo::FechaHora> FrmFechaHora::pedir(const Romaneo::FechaHora &ofrecida)
{
    txtFields[0]->setText(ofrecida.fecha);
    txtFields[1]->setText(ofrecida.hora);
    // Cleared on each call, so a dialog shown a second time and then closed does not answer with
    // the earlier acceptance.
    m_aceptado = false;
    Dialogos::MostrarModal(this);
    if (!m_aceptado)
        return std::nullopt;
    return Romaneo::FechaHora{txtFields[0]->text(), txtFields[1]->text()};
}

bool FrmFechaHora::eventFilter(QObject *objeto, QEvent *evento)
{
    for (QLineEdit *caja : txtFields) {
        if (objeto != caja)
            continue;
        if (evento->type() == QEvent::FocusOut) {
            caja->setStyleSheet(QStringLiteral("background-color: white; color: black;"));
        } else if (evento->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent *>(evento)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                focusNextChild();
                // Swallows the key, so neither the box nor the dialog acts on Enter; a loss of
                // focus, in contrast, goes on to the base class.
                return true;
            }
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
