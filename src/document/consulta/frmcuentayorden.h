#pragma once
// FrmCuentayOrden, "Filtros de Carga": the period and the filters with which an invoice on account
// and order loads its lines. "[F2] Aceptar" (or F2) copies the boxes into the public members (the
// families without any blank) and closes only when both dates are dates; "[Esc] Salir" (or Esc)
// empties FDesde and FHasta and closes. Shown modally through the dialog service.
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
    QPushButton *cmdSalir = nullptr;

    // The box of a DataField (case ignored); nullptr for none.
    QLineEdit *campo(const QString &dataField) const;
    void cmdAceptar_Click();
    void cmdSalir_Click();

protected:
    void keyPressEvent(QKeyEvent *ev) override;
};
