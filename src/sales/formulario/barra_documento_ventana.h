#pragma once
// The status bar StatB of the sales form: it shows the document bar (BarraEstadoDocumento: items,
// units, the current line, measures, stock and total), one label a panel. The line area writes the
// panels without telling anyone, so the form calls refrescar() after each of its events.

#include "startup/barra_estado.h"

#include <QList>
#include <QStatusBar>

class QLabel;

class BarraEstadoDocumentoVentana : public QStatusBar {
public:
    explicit BarraEstadoDocumentoVentana(QWidget *parent = nullptr);

    ModGlobal::BarraEstado &barra() { return m_barra; }
    QLabel *etiqueta(int indice) const { return m_etiquetas.value(indice - 1); }
    // Shows the panels' texts and tips again.
    void refrescar();

private:
    ModGlobal::BarraEstado m_barra;
    QList<QLabel *> m_etiquetas;
};
