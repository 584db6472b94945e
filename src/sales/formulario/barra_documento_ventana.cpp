/*
 * Builds one label for each panel of the document bar and copies the panels' texts and tips into
 * them. The bar's change callback and outside callers share the same refrescar, which rereads the
 * panels.
 */
#include "sales/formulario/barra_documento_ventana.h"

#include "document/grilla/barra_documento.h"

#include <QLabel>

BarraEstadoDocumentoVentana::BarraEstadoDocumentoVentana(QWidget *parent)
    : QStatusBar(parent), m_barra(BarraEstadoDocumento())
{
    setObjectName(QStringLiteral("StatB"));
    setSizeGripEnabled(false);
    const QList<ModGlobal::PanelEstado> &paneles = m_barra.paneles();
    for (int i = 0; i < paneles.size(); ++i) {
        auto *l = new QLabel(this);
        l->setObjectName(QStringLiteral("panel%1").arg(i + 1));
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setTextFormat(Qt::PlainText);
        // The current line's panel takes the room the others leave.
        addWidget(l, i == 3 ? 1 : 0);
        m_etiquetas << l;
    }
    m_barra.alCambiar = [this] { refrescar(); };
    refrescar();
}

void BarraEstadoDocumentoVentana::refrescar()
{
    const QList<ModGlobal::PanelEstado> &paneles = m_barra.paneles();
    // Both sizes bound the loop because the labels are created once, in the constructor; a panel
    // added later would have no label to write to.
    for (int i = 0; i < m_etiquetas.size() && i < paneles.size(); ++i) {
        if (m_etiquetas[i]->text() != paneles[i].Text)
            m_etiquetas[i]->setText(paneles[i].Text);
        m_etiquetas[i]->setToolTip(paneles[i].ToolTipText);
    }
}
