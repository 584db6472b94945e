#pragma once
// frmProps ("Propiedades de CommPort"): the scale settings dialog over one scale settings file (the
// sales weighing's V_MV_PESAJE_VADOZA unless its opener names another). Its rules live in
// propiedades_balanza.h; the window shows them and hands each command over. Keys: Esc cancels, F2
// is OK, F5 and the right button run "Consultar" on a family field.
//
//   frmProps f(padre, Balanza::ArchivoFaena);
//   Dialogos::MostrarModal(&f);

#include "weighing/scale/propiedades_balanza.h"

#include <array>
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QFrame;

class frmProps : public QDialog {
    Q_OBJECT
public:
    explicit frmProps(QWidget *parent = nullptr, const QString &archivo = QString());

    Balanza::PropiedadesBalanza reglas;

    QTabWidget *tabSettings = nullptr;
    QFrame *fraSettings = nullptr;
    QComboBox *cboPort = nullptr, *cboSpeed = nullptr, *cboDataBits = nullptr, *cboParity = nullptr,
              *cboStopBits = nullptr;
    std::array<QRadioButton *, 4> optFlow{};
    std::array<QRadioButton *, 2> optEcho{};
    std::array<QRadioButton *, 2> OptTipoBalanza{};
    QCheckBox *ChkBalanza = nullptr, *Chkautomatica = nullptr, *ChkImprimir = nullptr,
              *ChkPideCanasto = nullptr;
    QLineEdit *TxtSegundos = nullptr, *TxtCanasto = nullptr, *TxtTol_DifKG = nullptr;
    std::array<QLineEdit *, 2 * Balanza::Ranuras> txtfields{};
    std::array<QLabel *, Balanza::Ranuras> lblDesc{};
    QPushButton *cmdOK = nullptr, *cmdCancel = nullptr, *CmdConsultar = nullptr;
    QLabel *lblusuario = nullptr, *Label6 = nullptr;

    // Opening: the file and the settings read again into the controls.
    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();
    void CmdConsultar_Click();
    void lblusuario_Click();
    // The family frame's key handling (Enter and the other field-exit keys validate and move on).
    void txtfields_KeyDown(int Index, int KeyCode);
    // The member of txtfields that last got the focus or was clicked (-1 none).
    int campoActual() const { return m_actual; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void done(int resultado) override;

private:
    void construir();
    void mostrarEstado();
    void leerEstado();

    int m_actual = -1;
};
