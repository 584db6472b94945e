#pragma once
// FrmGenerar, "Generar comprobantes": the work order and quote of a reception. The caller sets the
// public members, loads and shows it modally, and unloads it once it hides ("CERRAR" or Esc). The
// boxes propose the members' numbers; Enter in a point-of-sale or number box fills it with zeros and
// moves on; "GENERAR" runs the generation (Visor::GenerarDesdeRecepcion) and leaves the dialog open.
//
//   FrmGenerar f(this);
//   f.NroRec = ...; f.NroOT = ...; f.NroPres = ...; f.Cuenta = ...;
//   f.Form_Load();
//   Dialogos::MostrarModal(&f);

#include <QDialog>
#include <QString>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmGenerar : public QDialog {
public:
    explicit FrmGenerar(QWidget *parent = nullptr);

    QString NroRec;
    QString NroOT;   // after "GENERAR": the identifier used
    QString NroPres; // after "GENERAR": the identifier used
    QString Cuenta;

    std::vector<QLabel *> lblTitulo;    // 0 quote row, 1 title, 2 help, 4 work-order row
    std::vector<QLineEdit *> TxtFields; // SUCURSAL, NUMERO, LETRA, SUCURSALp, NUMEROp, LETRAp
    std::vector<QCheckBox *> Chktc;     // 0 work order, 1 quote
    QLabel *LBLMENSAJE = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

    void Form_Load();
    // Enter in a box: the number boxes filled with zeros, then the focus to the next control.
    void TxtFields_Enter(int Index);
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void reject() override;
};
