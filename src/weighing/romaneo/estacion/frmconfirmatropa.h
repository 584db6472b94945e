#pragma once
// frmConfirmaTropa ("Romaneo"): the romaneo station of the slaughter line. The operator loads a troop
// of a slaughter sheet (from the waiting list, or typing its number and "Cargar >>>"), weighs its
// heads by halves under the troop's category buttons and sees the grid of weighed heads and the
// troop's detail; a troop whose heads are all weighed is closed into stock. In edit mode
// ("@ParametroAdicional=Edita;") a stored romaneo is loaded for correction. The rules live in
// estacion_romaneo.h; the window holds the controls and shows the rules' view after each action.
//
//   frmConfirmaTropa f;               // after the program's start-up road
//   f.Form_Load();                    // mode from ModGlobal::gParametroAdicional
//   f.show();

#include "weighing/romaneo/estacion/estacion_romaneo.h"
#include "weighing/scale/lector_balanza.h"

#include <array>
#include <QWidget>

class GrillaFlexVista;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;

class BarraEstadoVentana;

class frmConfirmaTropa : public QWidget {
    Q_OBJECT
public:
    // The scale's port: the serial port unless a test gives its own.
    explicit frmConfirmaTropa(QWidget *parent = nullptr,
                              std::unique_ptr<Balanza::PuertoBalanza> puerto = nullptr);
    ~frmConfirmaTropa() override;

    Romaneo::EstacionRomaneo estacion;
    // The station's scale: its file V_MV_PESAJE_FAENA, ENQ requests, no wait, the question after a
    // port error; its timer is the station's Timer1.
    std::unique_ptr<Balanza::LectorBalanza> lector;
    // Closing the window ends the program (the access log gets its exit time).
    bool esPrograma = false;

    QLabel *lblTitulo = nullptr, *lblPlanilla = nullptr, *lblCarnicero = nullptr, *LblCantidad = nullptr,
           *lblCategoria = nullptr, *LblTotalFaenado = nullptr, *LblFinalizada = nullptr, *Label8 = nullptr,
           *lblDesc = nullptr, *ImgOn = nullptr, *iMGoFF = nullptr;
    QGroupBox *FrmFaena = nullptr, *FrmBalanza = nullptr, *FrmCategoria = nullptr;
    QListWidget *lstTropas = nullptr;
    std::array<QLineEdit *, 4> txtfields{};  // 0 "idtropa", 1 "secuencia", 2 "kilos", 3 "Categoria"
    std::array<QRadioButton *, 2> OptLado{}; // 0 "Derecho", 1 "Izquierdo"
    std::array<QPushButton *, Romaneo::BotonesCategoria> OptCategoria{};
    QPushButton *CmdCargar = nullptr, *CMdPesar = nullptr, *CmdAgregar = nullptr, *CmdInicializa = nullptr,
                *CmdConsulta = nullptr, *CmdCancelar = nullptr, *cmdImprimirRomaneoInterno = nullptr,
                *CmdRomaneoPlaya = nullptr, *cmdConfirmar = nullptr, *CmdModificarCat = nullptr,
                *CmdModifcarFechaFinRomaneo = nullptr, *cmdReimprimir = nullptr, *cmdReimprimirUno = nullptr,
                *CmdConfig = nullptr;
    QCheckBox *ChkBalanza = nullptr, *Chkautomatica = nullptr, *ChkImprimir = nullptr,
              *ChkCongelado = nullptr, *chkDecomisar = nullptr, *chkPantalla = nullptr;
    QLineEdit *TxtSegundos = nullptr, *txtCopiasEtiqueta = nullptr;
    GrillaFlexVista *MSFlexGrid5 = nullptr, *MSHFlexGrid1 = nullptr;
    // The grid's cell editor, laid over the current cell of MSFlexGrid5 while it is open.
    QLineEdit *txtEdit = nullptr;
    QTimer *Timer1 = nullptr;
    // The server, database, user and cash desk in use, and the version.
    BarraEstadoVentana *sbStatusBar = nullptr;

    void Form_Load();
    void CmdCargar_Click();
    void lstTropas_Click(int fila);
    void OptCategoria_Click(int indice);
    void CmdInicializa_Click();
    void CmdAgregar_Click();
    // The scale options.
    void ChkBalanza_Click();
    void Chkautomatica_Click();
    void TxtSegundos_LostFocus();
    void CmdConfig_Click();
    // The lookup of the active field ("Consulta", F5) and Esc (an open cell editor first).
    void CmdConsulta_Click();
    void Escape();
    // Stores the scale options (at "Salir" and when the station closes).
    void GrabaBalanza();

    // Shows the rules' view on the controls.
    void mostrar();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void construir();
    void leer();
    // The focus where the rules asked for it.
    void enfocar();
    bool teclaEnCampo(int indice, QKeyEvent *k);
    bool teclaEnGrilla(QKeyEvent *k);
    bool teclaEnEditor(QKeyEvent *k);
    bool m_cerrado = false;
};
