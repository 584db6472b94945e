#pragma once
// The operator of the road tests: types on the program's real windows and answers the modal windows
// that open while a step runs (message boxes, the totals and payment dialog, lookups), in the order
// the road expects them. A modal window nobody expects is recorded with its text and closed, so a
// road never hangs on it; the test fails on it.
//
//   recorrido::Operador op;
//   op.espera("numero asignado", recorrido::mensajeCon("El numero asignado"),
//   recorrido::pulsar(Qt::Key_Return)); op.ejecuta([&] { f.UtilJix1_click(grabar); });
//   EXPECT_TRUE(op.inesperadas().isEmpty());

#include <deque>
#include <functional>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

class QWidget;

namespace recorrido {

using Reconoce = std::function<bool(QWidget *)>;
using Accion = std::function<void(QWidget *)>;

class Operador : public QObject {
public:
    Operador();
    ~Operador() override;

    // The next modal window the road expects: recognised by `reconoce`, handled by `accion` (which
    // runs on its own turn of the event loop, so it may open further modal windows).
    void espera(const QString &descripcion, Reconoce reconoce, Accion accion);
    // Runs a step: the modal windows it opens are answered while it runs. Afterwards every window
    // expected was seen, unless the step ended first (then the expectations left are reported).
    void ejecuta(const std::function<void()> &paso);
    // What was expected and never came, and the windows nobody expected (title and text).
    QStringList pendientes() const;
    const QStringList &inesperadas() const { return m_inesperadas; }
    // The texts of every message box answered, in order.
    const QStringList &mensajes() const { return m_mensajes; }
    // The texts of the notices that close themselves (FrmMsgBox with a wait), in order: the road
    // does not wait for them nor answer them, they are read and closed.
    const QStringList &avisos() const { return m_avisos; }

private:
    void revisar();

    struct Espera {
        QString descripcion;
        Reconoce reconoce;
        Accion accion;
    };
    std::deque<Espera> m_esperas;
    QStringList m_inesperadas;
    QStringList m_mensajes;
    QStringList m_avisos;
    QTimer m_reloj;
    // The modal windows attended and still shown: the one whose action is on its way, and those under
    // it whose actions opened it (back on top when it closes, they are still being handled).
    QList<QPointer<QWidget>> m_atendidas;
    // The modal window seen last that does not have the keyboard yet, and since when.
    QPointer<QWidget> m_porTomar;
    QElapsedTimer m_desdeQueSeVio;
};

// The text a modal window shows: a message box's title and text, a dialog's title.
QString textoDe(QWidget *ventana);
// A message box whose title or text holds `texto` (letter case not counted).
Reconoce mensajeCon(const QString &texto);
// A window of that class (its object or class name).
Reconoce ventanaDe(const char *clase);
// Presses a key on the window (on its focused control).
Accion pulsar(int tecla, Qt::KeyboardModifiers mod = Qt::NoModifier);
// Presses the message box's button of that caption («Sí», «No», «Aceptar»...).
Accion boton(const QString &texto);
// In the document query («Consulta de Comprobantes»): notes the keys it lists (its second column) in
// `vistos` and takes the first with Enter.
Accion elegirDeLaConsulta(QStringList &vistos);

// Types a text on a control key by key, letting events run between keys as a person typing does.
void teclear(QWidget *control, const QString &texto);
// Lets the event loop run for a while.
void esperar(int ms);

} // namespace recorrido
