#pragma once
// FrmFhOperativa ("Fecha Operativa"): the operating date of a point of sale (the rules are
// payments/fecha_operativa.h). Its load proposes the date and writes its open day row; Continuar
// hands the typed text on (fijarFecha) and, when the date rules accept it, hides the window, which
// ends the caller's modal show. Closing the window unloads it; when no date was ever accepted in this
// window since the program started, the program ends (FechaOperativa::TerminarPrograma).
//
//   auto *w = new FrmFhOperativa(padre);
//   w->fijarFecha = [](const QString &t) { Ventas::gFechaOperativa = t; };
//   w->Form_Load();
//   Dialogos::MostrarModal(w);

#include <functional>
#include <QDialog>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

class FrmFhOperativa : public QDialog {
public:
    explicit FrmFhOperativa(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    std::vector<QLineEdit *> txtFields; // txtFields(0): DataField "FHOPERATIVA", Tag "fecha"
    QPushButton *CmdSearch = nullptr;   // "Continuar"

    // Where Continuar puts the typed text (the program's operating date).
    std::function<void(const QString &)> fijarFecha;
    // The text Continuar last handed on.
    QString fechaAceptada() const { return m_fecha; }

    void Form_Load();
    // Closing without a date ever accepted ends the program.
    void Form_Unload();
    // Validates a box: a text that is no date is refused ("La Fecha Ingresada no es válida!!!"),
    // a date goes through the date rules. The refusal flag tells.
    void CampoValida(QLineEdit *control);
    void CmdSearch_Click();
    // A key on a box: a key that leaves the field validates it; the focus moves on only when the
    // box was not refused. True when the key was taken.
    bool txtfields_KeyDown(QLineEdit *caja, int codigoTecla);

    // The close box and Esc unload the window.
    void reject() override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QString m_fecha;
};
