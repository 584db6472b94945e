#include "sales/formulario/frmtooltip.h"

#include "platform/estado_global.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QPointer<frmToolTip> &instanciaToolTip()
{
    static QPointer<frmToolTip> instancia;
    return instancia;
}

// A window left from an earlier test is released with the rest of the global state.
KD_REINICIO(frmToolTipInstancia, [] {
    if (QPointer<frmToolTip> &t = instanciaToolTip())
        delete t.data();
});

} // namespace

frmToolTip::frmToolTip() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmToolTip"));
    setAttribute(Qt::WA_DeleteOnClose);
    lblTip = new QLabel(QStringLiteral("ToolTip "), this);
    lblTip->setObjectName(QStringLiteral("lblTip"));
    lblTip->setFrameShape(QFrame::Box);
    lblTip->setAutoFillBackground(true);
    QPalette amarillo = lblTip->palette();
    amarillo.setColor(QPalette::Window, QColor(255, 255, 192));
    lblTip->setPalette(amarillo);
    // The window keeps the size of the label, and the label that of its text.
    auto *capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(lblTip);
    capa->setSizeConstraint(QLayout::SetFixedSize);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(5000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer1->start();
}

frmToolTip &frmToolTip::instancia()
{
    QPointer<frmToolTip> &t = instanciaToolTip();
    if (!t)
        t = new frmToolTip;
    return *t;
}

bool frmToolTip::cargado()
{
    return !instanciaToolTip().isNull();
}

void frmToolTip::Timer1_Timer()
{
    Timer1->stop();
    instanciaToolTip() = nullptr;
    close(); // deletes it (WA_DeleteOnClose)
}
