#pragma once
// frmToolTip: a small borderless window with one line of text on light yellow that closes itself
// five seconds after it was loaded. One instance, made on first use; closing releases it, so the
// next use makes a fresh window.
//
//   frmToolTip &t = frmToolTip::instancia();
//   t.lblTip->setText(QStringLiteral("Guardado"));
//   t.show();                                  // gone after five seconds

#include <QWidget>

class QLabel;
class QTimer;

class frmToolTip : public QWidget {
public:
    QLabel *lblTip = nullptr; // "ToolTip " until set; sized to its text
    QTimer *Timer1 = nullptr; // 5000 ms, running from the load

    // The instance, loaded on first use.
    static frmToolTip &instancia();
    // Whether an instance is loaded.
    static bool cargado();

    // The timer fired: the window unloads itself and releases the instance.
    void Timer1_Timer();

private:
    frmToolTip();
};
