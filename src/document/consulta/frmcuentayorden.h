#pragma once
// FrmCuentayOrden, "Filtros de Carga": the period and the filters with which an invoice on account
// and order loads its lines. "[F2] Aceptar" (or F2) copies the boxes into the public members (the
// families without any blank) and closes only when both dates are dates; "[Esc] Salir" (or Esc)
// empties FDesde and FHasta and closes. The box with the focus turns cyan; Enter, Up and Down move
// between the boxes; "[F5] Consultar" (or F5) looks up the current box by its tag: the families' tree
// with several choices (the box's codes ticked), the units and the categories with several choices,
// the supplier, the date prompt; a cancelled lookup leaves the box as it was. Shown modally through
// the dialog service.
//
//   FrmCuentayOrden d(this);
//   Dialogos::MostrarModal(&d);
//   if (!d.FDesde.isEmpty()) ... d.FHasta, d.Rubros, d.Proveedor, d.UNegocio, d.Familia

#include <QDialog>
#include <QString>
#include <vector>

class QLineEdit;
class QPushButton;

class FrmCuentayOrden : public QDialog {
    Q_OBJECT
public:
    explicit FrmCuentayOrden(QWidget *parent = nullptr);

    QString FDesde, FHasta, Rubros, Proveedor, UNegocio, Familia;

    // The boxes (DataField FDESDE, FHASTA, RUBROS, PROVEEDOR, UNEGOCIO, FAMILIA, in that order).
    std::vector<QLineEdit *> txtFields;
    QPushButton *cmdAceptar = nullptr;
    QPushButton *cmdConsultar = nullptr;
    QPushButton *cmdSalir = nullptr;
    int Actual = 0; // the current control: the box that last got the focus

    // The box of a DataField (case ignored); nullptr for none.
    QLineEdit *campo(const QString &dataField) const;
    void cmdAceptar_Click();
    void cmdSalir_Click();
    void cmdConsultar_Click();
    // A key in a box: Enter and Down move the focus to the next box of the tab order (after the last,
    // to "[F2] Aceptar"), Up to the one before.
    void txtFields_KeyDown(int indice, int KeyCode);

protected:
    void keyPressEvent(QKeyEvent *ev) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
};
