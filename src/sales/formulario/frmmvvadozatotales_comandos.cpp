// The totals dialog's window: its command buttons, its activation, its key preview (an event filter
// on every control of the dialog), the sales form's print toggles and the perception entry.

#include "platform/errorvb.h"
#include "platform/teclas_vb.h"
#include "platform/ui/dialogos.h"
#include "sales/formulario/frmmvvadoza_interno.h"
#include "sales/formulario/frmmvvadozatotales.h"
#include "util/controles.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The key code of a key as the dialog's handlers read it; 0 for a key they do not know.
int codigoTeclaTotales(const QKeyEvent *e)
{
    const int k = e->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter)
        return 13;
    if (k == Qt::Key_Escape)
        return 27;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return 112 + (k - Qt::Key_F1);
    if (k > 0 && k < 0x80)
        return k;
    return 0;
}

// The sales form whose toolbar the dialog presses: the one shown, else any open one.
FrmMvVadoza *formularioVentas()
{
    FrmMvVadoza *elegido = nullptr;
    for (QWidget *w : QApplication::allWidgets())
        if (auto *f = dynamic_cast<FrmMvVadoza *>(w);
            f && (!elegido || (f->isVisible() && !elegido->isVisible())))
            elegido = f;
    return elegido;
}

} // namespace

void FrmMvVadozaTotales::conectarComandos()
{
    CmdConsulta->setObjectName(QStringLiteral("CmdConsulta"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    CmdCargaPercepciones->setObjectName(QStringLiteral("CmdCargaPercepciones"));
    const auto conectar = [this](QPushButton *b, void (Ventas::ModeloTotales::*manejador)()) {
        connect(b, &QPushButton::clicked, this, [this, manejador] {
            (this->*manejador)();
            refrescar();
            aplicarFoco();
        });
    };
    conectar(CmdConsulta, &Ventas::ModeloTotales::CmdConsulta_Click);
    conectar(Command1, &Ventas::ModeloTotales::Command1_Click);
    conectar(Command2, &Ventas::ModeloTotales::Command2_Click);
    conectar(CmdCargaPercepciones, &Ventas::ModeloTotales::CmdCargaPercepciones_Click);

    // Key preview: the dialog sees every key before the control that has the focus.
    installEventFilter(this);
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

bool FrmMvVadozaTotales::teclaPrevia(QObject *objeto, QKeyEvent *evento)
{
    // A key a control leaves goes on to its parents: it was previewed where it arrived.
    if (evento == m_teclaVista && objeto != m_teclaEn && objeto->isWidgetType() && m_teclaEn &&
        m_teclaEn->isWidgetType() &&
        static_cast<QWidget *>(objeto)->isAncestorOf(static_cast<QWidget *>(m_teclaEn.data()))) {
        m_teclaEn = objeto;
        return false;
    }
    m_teclaVista = evento;
    m_teclaEn = objeto;
    int KeyCode = codigoTeclaTotales(evento);
    if (KeyCode != TeclasVB::TeclaEnter && KeyCode != TeclasVB::TeclaEscape && KeyCode != TeclasVB::TeclaF2 &&
        KeyCode != TeclasVB::TeclaF5)
        return false;
    Form_KeyDown(KeyCode, Controles::EstadoShift(evento));
    refrescar();
    aplicarFoco();
    return KeyCode == 0;
}

void FrmMvVadozaTotales::teclaDeCampo(QObject *objeto, QKeyEvent *evento)
{
    for (std::size_t i = 0; i < txtfields.size(); ++i)
        if (objeto == txtfields[i]) {
            int KeyCode = codigoTeclaTotales(evento);
            TxtFields_KeyDown(int(i), KeyCode, Controles::EstadoShift(evento));
            refrescar();
            aplicarFoco();
            return;
        }
}

void FrmMvVadozaTotales::keyPressEvent(QKeyEvent *evento)
{
    // Esc runs the dialog's cancel through the key preview; the dialog does not close by itself.
    if (evento->key() == Qt::Key_Escape) {
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

bool FrmMvVadozaTotales::event(QEvent *evento)
{
    const bool r = QDialog::event(evento);
    if (evento->type() == QEvent::WindowActivate) {
        Form_Activate();
        refrescar();
        aplicarFoco();
    }
    return r;
}

void FrmMvVadozaTotales::TbarImpValue(int Boton, int Value)
{
    FrmMvVadoza *f = formularioVentas();
    if (!f || Boton < 1 || Boton > int(f->TbarImpBotones.size()) ||
        !f->TbarImpBotones[std::size_t(Boton - 1)])
        throw ErrorVB(91, QStringLiteral("Variable de objeto o bloque With no establecido"));
    f->TbarImpBotones[std::size_t(Boton - 1)]->setChecked(Value == 1);
}

void FrmMvVadozaTotales::AgregoRegargo(const Moneda &ImporteTJT)
{
    FrmMvVadoza *f = formularioVentas();
    if (!f)
        throw ErrorVB(91, QStringLiteral("Variable de objeto o bloque With no establecido"));
    f->AgregoRegargo(ImporteTJT);
}

Ventas::ResultadoPercepciones FrmMvVadozaTotales::MostrarCargaPercepciones()
{
    return Ventas::MostrarCargaPercepcionesDelPrograma();
}
