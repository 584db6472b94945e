#pragma once
// The progress notice: a small translucent window in the middle of the screen with up to three
// centred lines, a looping animation and, when the work can be stopped, a cancel button. Long work
// on the interface thread drives the one notice of the program, gDisplay():
//
//   gDisplay().CartelInicio(QStringLiteral("Copiando"), true);
//   for (...) {
//       bool cancelado = false;
//       gDisplay().CartelMostrar(cancelado, Valor(u"Comprobante"), Valor(numero));
//       if (cancelado) { gDisplay().CartelCerrar(); return; }
//       ...
//   }
//   gDisplay().CartelCerrar();
//
// CartelMostrar lets pending events run once (timer ticks, the cancel click, other windows), so a
// cancel click is reported by the next call and callers must tolerate re-entry. CartelCerrar is
// safe at any time, also with no notice open.

#include "platform/valor.h"

#include <optional>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;

// The notice window. Client area 7845 by 2790 twips, white, without border or title bar, not in
// the task bar, 200/255 opaque.
class Lbf_CtrlDisplay : public QWidget {
public:
    explicit Lbf_CtrlDisplay(QWidget *parent = nullptr);

    QList<QLabel *> LblCtrol; // the three lines
    QLabel *Image1 = nullptr; // the current animation frame
    QPushButton *CmdDisplayCancelar = nullptr;
    QTimer *Timer1 = nullptr;  // 100 ms
    QList<QPixmap> ImageList1; // the frames, ImageList1[n - 1] is frame n (1 to 12)

    // One tick of the animation: the next frame, frames 1 to 12 over and over.
    void Timer1_Timer();
    // The cancel button: its caption becomes "Abortado".
    void CmdDisplayCancelar_Click();
    // The frame shown now (0 before the first tick).
    int frameMostrado() const { return m_frame; }

    static constexpr int Frames = 12;

private:
    std::int16_t m_contador = 0;
    int m_frame = 0;
};

class Dll_Display {
public:
    Dll_Display() = default;
    ~Dll_Display();
    Dll_Display(const Dll_Display &) = delete;
    Dll_Display &operator=(const Dll_Display &) = delete;

    // Opens the notice (or reuses the open one): timer on, caption Titulo, cancel button shown only
    // when PermiteCancelar; the lines keep their text.
    void CartelInicio(const QString &Titulo, bool PermiteCancelar);
    // Writes the lines given (a Null one, or one without a text form, clears it; one left out keeps
    // its text), repaints, sets Cancelado when the operator asked to cancel, and lets pending events
    // run once. Raises what writing a line raises.
    void CartelMostrar(bool &Cancelado, const std::optional<Valor> &Linea1 = std::nullopt,
                       const std::optional<Valor> &Linea2 = std::nullopt,
                       const std::optional<Valor> &Linea3 = std::nullopt);
    // Closes the notice: timer off, window hidden and released; the window active when it opened is
    // active again (where no window manager hands the activation back, no window would get the keys).
    void CartelCerrar();
    // True keeps the notice above every window that is not topmost; False gives the normal order.
    void setSiempre_Visible(bool valor);

    // The open window (nullptr when closed).
    Lbf_CtrlDisplay *ventana() const { return m_ventana; }

private:
    Lbf_CtrlDisplay &cargar();
    QPointer<Lbf_CtrlDisplay> m_ventana;
    // The window active when the notice opened: it has the keys again once the notice closes.
    QPointer<QWidget> m_activa;
};

// The program's one notice, created on first use.
Dll_Display &gDisplay();

// Makes gDisplay() the notice that code without windows reaches (AvisosProgreso of util); part of
// UtilUi::instalar, called once the application object exists.
void instalarAvisoProgreso();
