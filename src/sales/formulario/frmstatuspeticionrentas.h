#pragma once
// frmStatusPeticionRentas: the waiting window shown while the provincial tax agency's rate service
// is asked (caption "Enviando Petición"). White, fixed in size, centred on the screen and out of
// the task bar; red with "AMBIENTE DE PRUEBA" when the electronic-invoice address ("WSFE_URL")
// names a test service. The dots of lblProgress move every 500 ms while it is shown.
//
//   auto w = std::make_unique<Ventas::VentanaStatusRentas>(cfg("WSFE_URL"));
//   w->lblMensaje("Solicitando Alícuota de IIBB");
//   w->Show();                  // not modal; the caller keeps polling
//   w.reset();                  // unloaded

#include "sales/percepcion/verifica_percepcion.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace Ventas {

class VentanaStatusRentas : public QDialog, public frmStatusPeticionRentas {
public:
    explicit VentanaStatusRentas(const QString &wsfeUrl, QWidget *parent = nullptr);

    // The message line's text.
    void lblMensaje(const QString &texto) override;
    void Show() override;

    // Adds a line to the message box and scrolls it to its end.
    void AgregaMensaje(const QString &Mensaje);
    // One tick of Timer1: the next state of the dots, "", ".", "..", "...".
    void Timer1_Timer();

    QLabel *Image1 = nullptr;
    QLabel *lblProgress = nullptr;
    QPlainTextEdit *txtDisplay = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *lblMensajeControl = nullptr; // the control lblMensaje: "..." until set
    QLabel *LblModo = nullptr;
    QPushButton *cmdCerrar = nullptr; // hidden; its click hides the window
    QTimer *Timer1 = nullptr;

    // Whether WSFE_URL names a test service: "homo" after its first character.
    static bool EsAmbientePrueba(const QString &wsfeUrl);

private:
    int m_estado = 0;
};

} // namespace Ventas
