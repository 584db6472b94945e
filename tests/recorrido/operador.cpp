#include "recorrido/operador.h"

#include "util/msgboxtemporal.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimerEvent>
#include <QWidget>

namespace recorrido {

namespace {

// Counts the events the program's thread delivers (an application-wide filter), but for the timer of
// the operator's own round.
class ContadorDeEventos : public QObject {
public:
    explicit ContadorDeEventos(const QTimer &propio) : m_propio(propio) { qApp->installEventFilter(this); }
    ~ContadorDeEventos() override { qApp->removeEventFilter(this); }
    int n = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::Timer || static_cast<QTimerEvent *>(e)->timerId() != m_propio.timerId())
            ++n;
        return false;
    }

private:
    const QTimer &m_propio;
};

} // namespace

Operador::Operador()
{
    m_reloj.setInterval(20);
    connect(&m_reloj, &QTimer::timeout, this, [this] { revisar(); });
    m_reloj.start();
}

Operador::~Operador() = default;

void Operador::espera(const QString &descripcion, Reconoce reconoce, Accion accion)
{
    m_esperas.push_back({descripcion, std::move(reconoce), std::move(accion)});
}

void Operador::ejecuta(const std::function<void()> &paso)
{
    paso();
    // The windows the road expects of this step come (up to 2 s after it ends; those that do not
    // stay in pendientes())...
    static_cast<void>(QTest::qWaitFor([this] { return m_esperas.empty(); }, 2000));
    // ...and what the step left queued (a deferred close, a queued acceptance, a window handed to
    // deleteLater, what those post in turn) runs before the road goes on: the event loop runs until a
    // pass of it delivers nothing (up to 2 s).
    ContadorDeEventos eventos(m_reloj);
    QDeadlineTimer limite(2000);
    do {
        eventos.n = 0;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (eventos.n > 0 && !limite.hasExpired());
}

QStringList Operador::pendientes() const
{
    QStringList l;
    for (const Espera &e : m_esperas)
        l << e.descripcion;
    return l;
}

void Operador::revisar()
{
    QWidget *modal = QApplication::activeModalWidget();
    m_atendidas.removeIf([](const QPointer<QWidget> &w) { return !w || !w->isVisible(); });
    if (!modal || !modal->isVisible() || m_atendidas.contains(modal))
        return;
    // An operator types on a window once it has the keyboard: a window is attended when the focus is
    // on one of its controls (one that never takes it, after half a second).
    if (modal != m_porTomar) {
        m_porTomar = modal;
        m_desdeQueSeVio.start();
    }
    const QWidget *foco = QApplication::focusWidget();
    if ((!foco || foco->window() != modal) && m_desdeQueSeVio.elapsed() < 500)
        return;
    m_atendidas << modal;
    if (auto *mb = qobject_cast<QMessageBox *>(modal))
        m_mensajes << mb->text();
    if (!m_esperas.empty() && m_esperas.front().reconoce(modal)) {
        Espera e = std::move(m_esperas.front());
        m_esperas.pop_front();
        QPointer<QWidget> ventana = modal;
        QTimer::singleShot(0, modal, [ventana, accion = std::move(e.accion)] {
            if (ventana)
                accion(ventana);
        });
        return;
    }
    // A notice that closes itself holds up no road: read and closed at once.
    if (auto *aviso = dynamic_cast<FrmMsgBox *>(modal); aviso && aviso->Espera > 0) {
        m_avisos << aviso->Mensaje;
        QPointer<FrmMsgBox> ventana = aviso;
        QTimer::singleShot(0, aviso, [ventana] {
            if (ventana)
                ventana->CmdAceptar_Click();
        });
        return;
    }
    m_inesperadas << textoDe(modal);
    ADD_FAILURE() << "ventana inesperada: " << textoDe(modal).toStdString()
                  << (m_esperas.empty()
                          ? std::string()
                          : " (se esperaba: " + m_esperas.front().descripcion.toStdString() + ")");
    QPointer<QWidget> ventana = modal;
    QTimer::singleShot(0, modal, [ventana] {
        if (auto *d = qobject_cast<QDialog *>(ventana.data()))
            d->reject();
        else if (ventana)
            ventana->close();
    });
}

QString textoDe(QWidget *ventana)
{
    if (!ventana)
        return QString();
    if (auto *mb = qobject_cast<QMessageBox *>(ventana))
        return mb->windowTitle() + QStringLiteral(": ") + mb->text();
    return ventana->windowTitle() + QStringLiteral(" (") +
           QString::fromLatin1(ventana->metaObject()->className()) + u')';
}

Reconoce mensajeCon(const QString &texto)
{
    return [texto](QWidget *w) {
        auto *mb = qobject_cast<QMessageBox *>(w);
        return mb && (mb->text().contains(texto, Qt::CaseInsensitive) ||
                      mb->windowTitle().contains(texto, Qt::CaseInsensitive));
    };
}

Reconoce ventanaDe(const char *clase)
{
    const QString nombre = QString::fromLatin1(clase);
    return [nombre](QWidget *w) {
        return w->objectName() == nombre || QString::fromLatin1(w->metaObject()->className()) == nombre;
    };
}

Accion pulsar(int tecla, Qt::KeyboardModifiers mod)
{
    return [tecla, mod](QWidget *w) {
        QWidget *destino = w->focusWidget() ? w->focusWidget() : w;
        QTest::keyClick(destino, Qt::Key(tecla), mod);
    };
}

Accion elegirDeLaConsulta(QStringList &vistos)
{
    return [&vistos](QWidget *w) {
        auto *lista = w->findChild<QAbstractItemView *>(QStringLiteral("ListView1"));
        ASSERT_NE(lista, nullptr);
        for (int r = 0; r < lista->model()->rowCount(); ++r)
            vistos << lista->model()->index(r, 1).data().toString();
        lista->setFocus();
        QTest::keyClick(lista, Qt::Key_Return);
    };
}

Accion boton(const QString &texto)
{
    return [texto](QWidget *w) {
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
            if (b->isVisible() && b->text().remove(u'&').compare(texto, Qt::CaseInsensitive) == 0) {
                b->click();
                return;
            }
        }
        ADD_FAILURE() << "sin botón " << texto.toStdString() << " en " << textoDe(w).toStdString();
        if (auto *d = qobject_cast<QDialog *>(w))
            d->reject();
    };
}

void teclear(QWidget *control, const QString &texto)
{
    for (const QChar c : texto) {
        QTest::keyClick(control, c.toLatin1());
        QTest::qWait(5);
    }
}

void esperar(int ms)
{
    QTest::qWait(ms);
}

} // namespace recorrido
