#pragma once
// The status bar widget of the main windows: it shows a BarraEstado (barra_estado.h), one label a
// panel, each sized as its panel's AutoSize says (as wide as its text, the rest of the bar, or its
// Width), and the current date in the date panel. The
// window passes barra() to ModGlobal::ActualizaBarraEstado; the widget repaints after every change
// and keeps the bar's width current (in twips, 15 a pixel).

#include "startup/barra_estado.h"

#include <QList>
#include <QStatusBar>

class QLabel;

class BarraEstadoVentana : public QStatusBar {
    Q_OBJECT
public:
    explicit BarraEstadoVentana(QWidget *parent = nullptr);

    ModGlobal::BarraEstado &barra() { return m_barra; }
    // The label that shows a panel (position from 1).
    QLabel *etiqueta(int indice) const { return m_etiquetas.value(indice - 1); }

    // Shows the panels' texts, tips and widths again.
    void refrescar();

protected:
    void resizeEvent(QResizeEvent *evento) override;

private:
    ModGlobal::BarraEstado m_barra;
    QList<QLabel *> m_etiquetas;
};
