#include "util/dll_display.h"
#include "platform/estado_global.h"

#include "util/avisoprogreso.h"
#include "util/controles.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtMath>

namespace {

// Frame n of the animation: twelve spokes, the n-th dark and the ones before it fading.
QPixmap cuadroAnimacion(int n, QSize tamano)
{
    QPixmap p(tamano);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.translate(tamano.width() / 2.0, tamano.height() / 2.0);
    const double radio = qMin(tamano.width(), tamano.height()) / 2.0 - 3;
    for (int i = 0; i < Lbf_CtrlDisplay::Frames; ++i) {
        const int distancia = (n - 1 - i + Lbf_CtrlDisplay::Frames) % Lbf_CtrlDisplay::Frames;
        QColor c(40, 90, 160);
        c.setAlpha(qMax(30, 255 - distancia * 40));
        g.setPen(QPen(c, 4, Qt::SolidLine, Qt::RoundCap));
        const double angulo = qDegreesToRadians(i * 30.0 - 90.0);
        g.drawLine(QPointF(std::cos(angulo) * radio * 0.45, std::sin(angulo) * radio * 0.45),
                   QPointF(std::cos(angulo) * radio, std::sin(angulo) * radio));
    }
    return p;
}

// The windowed notice behind the holder of code without windows.
class AvisoDeVentana : public AvisoProgreso {
public:
    void CartelInicio(const QString &Titulo, bool PermiteCancelar) override
    {
        gDisplay().CartelInicio(Titulo, PermiteCancelar);
    }
    void CartelMostrar(bool &Cancelado, const std::optional<Valor> &Linea1,
                       const std::optional<Valor> &Linea2, const std::optional<Valor> &Linea3) override
    {
        gDisplay().CartelMostrar(Cancelado, Linea1, Linea2, Linea3);
    }
    void CartelCerrar() override { gDisplay().CartelCerrar(); }
};

} // namespace

Lbf_CtrlDisplay::Lbf_CtrlDisplay(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("Lbf_CtrlDisplay"));
    setFixedSize(Controles::RectTwips(0, 0, 7845, 2790).size());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    QFont fuente(QStringLiteral("MS Sans Serif"), 12, QFont::Bold);
    for (int i = 0; i < 3; ++i) {
        auto *l = new QLabel(this);
        l->setObjectName(QStringLiteral("LblCtrol"));
        l->setProperty("Index", i);
        l->setGeometry(Controles::RectTwips(0, 120 + 360 * i, 7815, 290));
        l->setAlignment(Qt::AlignCenter);
        l->setFont(fuente);
        LblCtrol << l;
    }
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(Controles::RectTwips(3480, 1320, 1095, 975));
    Image1->setAlignment(Qt::AlignCenter);

    CmdDisplayCancelar = new QPushButton(QStringLiteral("&Cancelar "), this);
    CmdDisplayCancelar->setObjectName(QStringLiteral("CmdDisplayCancelar"));
    CmdDisplayCancelar->setGeometry(Controles::RectTwips(3120, 2400, 1695, 375));
    QObject::connect(CmdDisplayCancelar, &QPushButton::clicked, this, [this] { CmdDisplayCancelar_Click(); });

    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    QObject::connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    for (int n = 1; n <= Frames; ++n)
        ImageList1 << cuadroAnimacion(n, Image1->size());

    // Load: centred on the screen, the button's caption, the first frame, translucent.
    if (const QScreen *s = QGuiApplication::primaryScreen()) {
        const QRect pantalla = s->geometry();
        move(pantalla.x() + (pantalla.width() - width()) / 2,
             pantalla.y() + (pantalla.height() - height()) / 2);
    }
    CmdDisplayCancelar->setText(QStringLiteral("&Cancelar"));
    Image1->setPixmap(ImageList1.constFirst());
    setWindowOpacity(200.0 / 255.0);
}

void Lbf_CtrlDisplay::Timer1_Timer()
{
    ++m_contador;
    if (m_contador >= 1 && m_contador <= ImageList1.size()) {
        m_frame = m_contador;
        Image1->setPixmap(ImageList1.at(m_contador - 1));
    }
    if (m_contador >= Frames)
        m_contador = 0;
}

void Lbf_CtrlDisplay::CmdDisplayCancelar_Click()
{
    CmdDisplayCancelar->setText(QStringLiteral("Abortado"));
}

Dll_Display::~Dll_Display()
{
    delete m_ventana;
}

Lbf_CtrlDisplay &Dll_Display::cargar()
{
    if (!m_ventana)
        m_ventana = new Lbf_CtrlDisplay();
    return *m_ventana;
}

void Dll_Display::CartelInicio(const QString &Titulo, bool PermiteCancelar)
{
    if (!m_ventana)
        m_activa = QApplication::activeWindow();
    Lbf_CtrlDisplay &v = cargar();
    v.Timer1->setInterval(100);
    v.Timer1->start();
    v.setWindowTitle(Titulo);
    v.CmdDisplayCancelar->setVisible(PermiteCancelar);
    v.show();
}

void Dll_Display::CartelMostrar(bool &Cancelado, const std::optional<Valor> &Linea1,
                                const std::optional<Valor> &Linea2, const std::optional<Valor> &Linea3)
{
    Lbf_CtrlDisplay &v = cargar();
    const std::optional<Valor> *lineas[] = {&Linea1, &Linea2, &Linea3};
    for (int i = 0; i < 3; ++i) {
        if (!*lineas[i])
            continue;
        const Valor &valor = **lineas[i];
        QString texto;
        try {
            texto = valor.textoNoNulo();
        } catch (const ErrorVB &) {
            // A value without a text form clears the line.
        }
        v.LblCtrol[i]->setText(texto);
    }
    v.repaint();
    Cancelado = v.CmdDisplayCancelar->text() == u"Abortado";
    QCoreApplication::processEvents();
}

void Dll_Display::CartelCerrar()
{
    if (!m_ventana)
        return;
    m_ventana->Timer1->setInterval(0);
    m_ventana->Timer1->stop();
    m_ventana->hide();
    delete m_ventana;
    QWidget *activa = QApplication::activeWindow();
    if (m_activa && m_activa->isVisible() && (!activa || activa == m_activa || !activa->isVisible()))
        m_activa->activateWindow();
    m_activa = nullptr;
}

void Dll_Display::setSiempre_Visible(bool valor)
{
    Lbf_CtrlDisplay &v = cargar();
    const bool visible = v.isVisible();
    v.setWindowFlag(Qt::WindowStaysOnTopHint, valor);
    if (visible)
        v.show();
}

Dll_Display &gDisplay()
{
    // Kept to the end of the run; never destroyed after the application object is gone.
    static Dll_Display *const unico = new Dll_Display();
    return *unico;
}
// Putting the program back to its start closes the notice.
KD_REINICIO(gDisplay, [] { gDisplay().CartelCerrar(); });

void instalarAvisoProgreso()
{
    AvisosProgreso::instalar(std::make_unique<AvisoDeVentana>());
}
