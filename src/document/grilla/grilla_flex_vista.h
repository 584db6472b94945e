#pragma once
// GrillaFlexVista: the one widget that shows a GrillaFlex. Row 0 of the grid is shown as the column
// header; the other rows as cells, with the grid's widths (15 twips a pixel; a column of width 0
// is hidden), alignments, colours, bold cells and font. A click makes the cell current in the grid
// (LeaveCell / EnterCell); a change of the grid's current cell moves the view's. The view keeps the
// grid's geometry current: Width, Height, the row height, TopRow and LeftCol.
//
//   GrillaFlex *g = new GrillaFlex(formulario);
//   auto *vista = new GrillaFlexVista(formulario);
//   vista->setObjectName(QStringLiteral("MSFlexGrid2"));
//   vista->setGrilla(g);
//   cmn.InicializaGrids(..., medidorDeFuente(formulario->font()), ...);

#include "document/grilla/grilla_flex.h"
#include "document/grilla/medidor_texto.h"

#include <QFont>
#include <QPointer>
#include <QTableView>

// Measures texts in the font, in twips (what a form's TextWidth gives).
MedidorTexto medidorDeFuente(const QFont &fuente);

class GrillaFlexVista : public QTableView {
    Q_OBJECT
public:
    explicit GrillaFlexVista(QWidget *parent = nullptr);

    void setGrilla(GrillaFlex *grilla);
    GrillaFlex *grilla() const { return m_grilla; }

protected:
    void resizeEvent(QResizeEvent *evento) override;
    void changeEvent(QEvent *evento) override;
    void currentChanged(const QModelIndex &actual, const QModelIndex &anterior) override;
    void scrollContentsBy(int dx, int dy) override;
    void rowsAboutToBeRemoved(const QModelIndex &padre, int primera, int ultima) override;

private:
    void aplicarColumnas(int primera, int ultima);
    void aplicarFilas(int primera, int ultima);
    void aplicarFuente();
    void seguirCeldaActual();
    void seguirDesplazamiento();
    void informarGeometria();

    QPointer<GrillaFlex> m_grilla;
    bool m_sincronizando = false;
};
