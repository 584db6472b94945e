#pragma once
// frmEmpaque2024 ("EMPAQUE"): the packing station. The operator works within a production run
// ("Orden de Produccion"): identifies the pieces taken into it, weighs and confirms its boxes and
// closes it with its labels. "@ParametroAdicional=S;" starts it in secondary packing,
// "@ParametroAdicional=Edita;" in edit mode (the boxes of a run corrected and written back); any other
// value in primary packing. The rules live in estacion_empaque.h; the window holds the controls and
// shows the rules' view after each action.
//
//   frmEmpaque2024 f;                 // after the program's start-up road
//   f.Form_Load();                    // mode from ModGlobal::gParametroAdicional
//   f.show();

#include "platform/vida_formulario.h"
#include "weighing/empaque/balanza_empaque.h"
#include "weighing/empaque/estacion_empaque.h"
#include "weighing/empaque/pieza_empaque.h"

#include <array>
#include <QWidget>

class GrillaFlexVista;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QTableView;
class QTimer;

class BarraEstadoVentana;

class frmEmpaque2024 : public QWidget {
    Q_OBJECT
public:
    // The scale's port: the serial port unless a test gives its own.
    explicit frmEmpaque2024(QWidget *parent = nullptr,
                            std::unique_ptr<Balanza::PuertoBalanza> puerto = nullptr);
    ~frmEmpaque2024() override;

    Empaque::EstacionEmpaque estacion;
    // The checks of the piece code and the fields, and the station's scale.
    std::unique_ptr<Empaque::PiezaEmpaque> pieza;
    std::unique_ptr<Empaque::BalanzaEmpaque> balanza;
    // Closing the window ends the program (the access log gets its exit time).
    bool esPrograma = false;

    std::array<QLineEdit *, Empaque::Campos> txtfields{};
    QGroupBox *FrmFaena = nullptr, *FrmBalanza = nullptr, *FrmTropas = nullptr;
    QLabel *Label15 = nullptr, *lblTitulo = nullptr, *lblArticulos = nullptr, *lblMinimo = nullptr,
           *lblMaximo = nullptr, *LblFinalizada = nullptr, *lblCategoria = nullptr, *LblCantidad = nullptr,
           *lbltropa = nullptr, *lblplanilla = nullptr, *lblLado = nullptr, *lblSecuencia = nullptr,
           *lblKg = nullptr, *lblCategoriaTropa = nullptr, *LblEspecie = nullptr, *lblDetalle = nullptr,
           *LblFhFaena = nullptr, *lblIdSTock = nullptr, *ImgOn = nullptr, *iMGoFF = nullptr,
           *lblDesc = nullptr;
    std::array<QLabel *, 2> lblKGTot{}; // "Kilos pieza", "Diferencia"
    QPushButton *CmdConsulta = nullptr, *CmdInicializa = nullptr, *CmdCancelar = nullptr,
                *cmdImprimirRomaneoInterno = nullptr, *CmdNueva = nullptr, *CmdIniciar = nullptr,
                *CmdFinalizar = nullptr, *cmdConfirmar = nullptr, *CmdColector = nullptr,
                *CmdCargar = nullptr, *CmdOtro = nullptr, *CmdBorrar = nullptr, *CmdBorrarCuarteo = nullptr,
                *cmdReimprimirUno = nullptr, *CMdPesar = nullptr, *CmdAgregar = nullptr,
                *CmdPrimario = nullptr, *CmdConfig = nullptr;
    QCheckBox *ChkBalanza = nullptr, *Chkautomatica = nullptr, *ChkImprimir = nullptr, *chkPantalla = nullptr,
              *CHKCONGELADO = nullptr, *CHKALVACIO = nullptr;
    QLineEdit *TxtSegundos = nullptr, *TxtCopias = nullptr, *TxtTotal = nullptr;
    QListView *LstProductos = nullptr;
    QTableView *ListVTropas = nullptr;
    QComboBox *cmbCortes = nullptr;
    GrillaFlexVista *MSFlexGrid5 = nullptr;
    QTimer *Timer1 = nullptr;
    // The server, database, user and cash desk in use, and the version.
    BarraEstadoVentana *sbStatusBar = nullptr;

    void Form_Load();
    void CmdNueva_Click();
    void CmdIniciar_Click();
    void CmdFinalizar_Click();
    void cmdConfirmar_Click();
    void CmdInicializa_Click();
    void CmdColector_Click();
    void CmdCargar_Click();
    void TxtSegundos_LostFocus();
    void CmdConfig_Click();

    // Shows the rules' view on the controls.
    void mostrar();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void construir();
    void leer();
    // Runs a rule on the screen as it stands and shows its result.
    template <typename F> void accion(F f)
    {
        leer();
        f();
        mostrar();
    }
    // The field the rules named takes the focus.
    void aplicarFoco();
    bool teclaEnCampo(int indice, int codigoTecla);
    bool m_cerrado = false;

public:
    // The context of the helpers laid over the window (the box grid's editor and its filters): they
    // go before the other members. The last member (platform/vida_formulario.h).
    VidaFormulario vida{this};
};
