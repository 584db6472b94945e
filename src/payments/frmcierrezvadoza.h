#pragma once
// frmCierreZVadoza ("CIERRE Z"): the X and Z closes of the current cash box for the operating date
// (payments/genera_cierre_caja.h). The opener sets the properties "FhOperativa" and "IdCaja"; the
// window loads when it is first shown (or Form_Load is called). The X close prints the day so far and
// leaves the window open; the Z close prints the Z report, runs the deferred-process program when the
// installation asks for it, starts the master-data sender twice on a point of sale of a central server,
// and ends the program (FechaOperativa::TerminarPrograma). A Z that fails or is refused stops there,
// both buttons enabled again.
//
// The passwords of the started programs never travel on their command lines: the deferred-process
// run gets the main connection's in KD_CLAVE_SERVIDOR, the sender runs the central server's (the
// setting TPV_PASSWORD, kept enciphered), beside the launcher's own variables
// (ModGlobal::EntornoConexion).

#include <QDialog>
#include <QString>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmCierreZVadoza : public QDialog {
public:
    explicit frmCierreZVadoza(QWidget *parent = nullptr);

    QLabel *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr;
    std::vector<QLineEdit *> txtfields; // the operating date, disabled
    QComboBox *cmbCajas = nullptr;
    QCheckBox *chkPorPantalla = nullptr;
    QPushButton *CmdImprimir = nullptr; // "&GENERAR CIERRE ( Z )"
    QPushButton *cmdCierreX = nullptr;
    QPushButton *cmdSalir = nullptr;

    QString FhOperativa; // taken from the property of that name at the load
    QString IdCaja;      // the same

    void Form_Load();
    void cmdCierreX_Click();
    void cmdImprimir_Click();
    void CmdSalir_Click();

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void tomarCaja();
    void negrita(QLabel *l, bool si);
    bool m_cargado = false;
    bool mPorPantalla = false;
};
