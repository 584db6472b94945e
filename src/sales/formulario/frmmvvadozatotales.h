#pragma once
// FrmMvVadozaTotales: the totals and payment dialog's window. It shows the state of ModeloTotales
// (its base) and hands the events of its controls to the model's handlers: focus on a totals field
// highlights its line, a tab click switches tabs, a click on a payment shortcut enters a payment.
// The totals engine gets it through its dialog factory (SalesUi::instalar, through instalarDialogoTotales);
// Show(1) loads it when nothing touched it yet and runs its modal loop through the dialog service.
//
//   auto f = std::make_unique<FrmMvVadozaTotales>();
//   f->pTotal = Moneda(100);
//   f->Show(1);                       // modal; the service returns once it hides
//   if (f->pAcepto) ...
//
// When shown, the focus goes to the last control the set-up asked for that is visible, and an
// automatic document (gCptesAutomaticos) is accepted on a queued call, once. Every activation runs
// Form_Activate; every key typed in the dialog passes Form_KeyDown first (key preview), and a key it
// sets to 0 never reaches the control. "Aceptar / enviar e-mail" and "Aceptar e imprimir" press the
// sales form's toggles on its print toolbar TbarImp.

#include "sales/totales/modelo_totales.h"

#include <array>
#include <QDialog>
#include <QPointer>
#include <vector>

class GrillaFlexVista;
class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class FrmMvVadozaTotales : public QDialog, public Ventas::ModeloTotales {
    Q_OBJECT
public:
    explicit FrmMvVadozaTotales(QWidget *parent = nullptr);
    ~FrmMvVadozaTotales() override;

    // ---- The engine's interface ----------------------------------------------------------------
    void Show(int Modal) override;
    void Hide() override;
    void Unload() override;

    // Puts the model's state on the controls.
    void refrescar();

    // ---- Controls ------------------------------------------------------------------------------
    QTabWidget *SSTab1 = nullptr;
    std::vector<QLineEdit *> txtfields;
    std::vector<QLabel *> lblTotalesW;
    QLabel *lbldescServiciosW = nullptr;
    QLabel *lbldescArticulosW = nullptr;
    QLabel *LblOtrosConceptosW = nullptr;
    std::array<QLabel *, 3> lblPorcDto{};
    QGroupBox *Frame1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *lblTotalDescontadoW = nullptr;
    QPushButton *CmdCargaPercepciones = nullptr;
    QCheckBox *ChkNoPasarACostoW = nullptr;
    GrillaFlexVista *MSFlexGrid2W = nullptr;
    QLineEdit *txtEdit2W = nullptr;
    QLineEdit *TxtAux1W = nullptr;
    QLineEdit *TxtAux2W = nullptr;
    QLabel *Label2W = nullptr;
    QLabel *LBLTOTALW = nullptr;
    QLabel *lblVueltoW = nullptr;
    QLabel *LblDescAuxW = nullptr;
    std::array<QLabel *, 10> ImgMP{};
    std::array<QLabel *, 10> LblCod{};
    std::array<QLabel *, 10> LblMPDesc{};
    QCheckBox *ChkImprimeCobranzaW = nullptr;
    QLineEdit *TxtTot_DebitosW = nullptr;
    QLineEdit *TxtTot_CobradoW = nullptr;
    QLineEdit *TxtTot_CreditosW = nullptr;
    QLineEdit *TxtTot_DescuentosW = nullptr;
    QLineEdit *TxtAnticipoW = nullptr;
    QLineEdit *TxtImporteRecargoW = nullptr;
    QPushButton *CmdAceptar = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *CmdConsulta = nullptr;
    QPushButton *CmdCancelar = nullptr;

    // The control a focus request names; nullptr for none.
    QWidget *controlDeFoco(const QString &nombre) const;

    // The sales form's print toolbar button Boton (1 to 5); ErrorVB 91 when no sales form is open.
    void TbarImpValue(int Boton, int Value) override;
    // The program's perception entry by province (Ventas::MostrarCargaPercepcionesDelPrograma).
    Ventas::ResultadoPercepciones MostrarCargaPercepciones() override;
    // Enter moves along the window's tab order.
    void PasaFocoCampo(int Index, int KeyCode) override;
    // Pending events run, user input left for later.
    void EventosPendientes() override;
    // The open sales form's card surcharge line; ErrorVB 91 when no sales form is open.
    void AgregoRegargo(const Moneda &ImporteTJT) override;
    // Closing the window any other way than its buttons is a cancel.
    void reject() override;

protected:
    bool event(QEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void showEvent(QShowEvent *evento) override;

private:
    void construirTotales(QWidget *pagina);
    void construirPagos(QWidget *pagina);
    void aplicarFoco();
    void conectarComandos();
    // The key preview of a key delivered to objeto; true when the key is consumed.
    bool teclaPrevia(QObject *objeto, QKeyEvent *evento);
    // A key on a totals field reaches TxtFields_KeyDown; the focus it asks for is given.
    void teclaDeCampo(QObject *objeto, QKeyEvent *evento);
    // The payment grid's cell editor (frmmvvadozatotales_editor.cpp): the connections, the events
    // of the grid and the editor (true when one is consumed), and the editor laid over the cell.
    void conectarEditorPagos();
    bool eventoEditorPagos(QObject *objeto, QEvent *evento);
    void colocarEditor();
    // The quick-entry boxes TxtAux1 and TxtAux2 (frmmvvadozatotales_entrada.cpp): Enter and the
    // keys reach their handlers; true when one is consumed.
    bool eventoEntradaRapida(QObject *objeto, QEvent *evento);

    bool m_refrescando = false;
    int m_tabAnterior = 0;
    // The key event last previewed and the widget it reached, so that its way up the parents is
    // not previewed again.
    const QEvent *m_teclaVista = nullptr;
    QPointer<QObject> m_teclaEn;
};

namespace SalesUi {
// Installs the totals dialog's window as the totals engine's dialog (SalesUi::instalar does).
void instalarDialogoTotales();
} // namespace SalesUi
