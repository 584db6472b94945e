#include "startup/barra_estado_ui.h"

#include "platform/regional.h"
#include "platform/reloj.h"
#include "util/controles.h"

#include <QLabel>
#include <QResizeEvent>

BarraEstadoVentana::BarraEstadoVentana(QWidget *parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(false);
    for (const ModGlobal::PanelEstado &p : m_barra.paneles()) {
        auto *l = new QLabel(this);
        l->setObjectName(p.Key.isEmpty() ? QStringLiteral("panelFecha") : QStringLiteral("panel") + p.Key);
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setMinimumWidth(1);
        l->setTextFormat(Qt::PlainText);
        addWidget(l, 1);
        m_etiquetas << l;
    }
    m_barra.Width = Controles::aTwips(qMax(1, width()));
    m_barra.alCambiar = [this] { refrescar(); };
    // The panels a notice on the line covered come back when it ends, even those shown again meanwhile.
    connect(this, &QStatusBar::messageChanged, this, [this](const QString &mensaje) {
        if (mensaje.isEmpty())
            for (QLabel *l : std::as_const(m_etiquetas))
                l->show();
    });
    refrescar();
}

void BarraEstadoVentana::refrescar()
{
    const QList<ModGlobal::PanelEstado> &paneles = m_barra.paneles();
    for (int i = 0; i < m_etiquetas.size() && i < paneles.size(); ++i) {
        const ModGlobal::PanelEstado &p = paneles[i];
        QLabel *l = m_etiquetas[i];
        l->setText(p.Fecha ? Reloj::hoy().toString(Regional::FormatoFechaCorta) : p.Text);
        l->setToolTip(p.ToolTipText);
        // A panel as wide as its text is never cut; the spring takes what the others leave.
        int estiramiento = 0;
        l->setMinimumWidth(1);
        l->setMaximumWidth(QWIDGETSIZE_MAX);
        switch (p.AutoSize) {
        case ModGlobal::AjustePanel::Contenido:
            l->setMinimumWidth(l->sizeHint().width());
            break;
        case ModGlobal::AjustePanel::Resorte:
            estiramiento = 1;
            break;
        case ModGlobal::AjustePanel::Ninguno:
            l->setFixedWidth(qMax(1, int(Controles::aPixeles(p.Width))));
            break;
        }
        removeWidget(l);
        insertWidget(i, l, estiramiento);
        // A notice on the line keeps the panels hidden until its time is up.
        if (currentMessage().isEmpty())
            l->show();
    }
}

void BarraEstadoVentana::resizeEvent(QResizeEvent *evento)
{
    QStatusBar::resizeEvent(evento);
    m_barra.Width = Controles::aTwips(evento->size().width());
}
