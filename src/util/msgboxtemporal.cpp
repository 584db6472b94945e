#include "util/msgboxtemporal.h"

#include "platform/reloj.h"
#include "platform/ui/dialogos.h"
#include "util/controles.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace {

// The general notice: a round yellow sign with an exclamation mark.
QPixmap avisoGeneral(QSize tamano)
{
    QPixmap p(tamano);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const int lado = qMin(tamano.width(), tamano.height()) - 4;
    const QRect circulo((tamano.width() - lado) / 2, (tamano.height() - lado) / 2, lado, lado);
    // A notice, not a warning: the box also tells what went well ("Mensaje Enviado correctamente").
    g.setBrush(QColor(40, 110, 200));
    g.setPen(QPen(QColor(20, 70, 140), 2));
    g.drawEllipse(circulo);
    QFont f = g.font();
    f.setBold(true);
    f.setPixelSize(lado * 2 / 3);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(circulo, Qt::AlignCenter, QStringLiteral("i"));
    return p;
}

} // namespace

FrmMsgBox::FrmMsgBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmMsgBox"));
    setWindowTitle(QStringLiteral("Aviso al operador"));
    setFixedSize(Controles::RectTwips(0, 0, 6720, 2010).size());

    const QStyle::StandardPixmap iconos[] = {QStyle::SP_MessageBoxCritical, QStyle::SP_MessageBoxInformation,
                                             QStyle::SP_MessageBoxQuestion, QStyle::SP_MessageBoxWarning};
    const QRect marco = Controles::RectTwips(120, 240, 1020, 900);
    for (int i = 0; i < 5; ++i) {
        auto *l = new QLabel(this);
        l->setObjectName(QStringLiteral("Image1"));
        l->setProperty("Index", i);
        l->setGeometry(marco);
        l->setScaledContents(true);
        l->setPixmap(i < 4 ? style()->standardIcon(iconos[i]).pixmap(marco.size())
                           : avisoGeneral(marco.size()));
        Image1 << l;
    }
    LblMensaje = new QLabel(QStringLiteral("Atencion!"), this);
    LblMensaje->setObjectName(QStringLiteral("LblMensaje"));
    LblMensaje->setGeometry(Controles::RectTwips(1440, 120, 4935, 1095));
    LblMensaje->setAlignment(Qt::AlignCenter);
    LblMensaje->setWordWrap(true);

    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    Line1->setGeometry(Controles::RectTwips(1320, 1300, 5160, 40));

    CmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
    CmdAceptar->setGeometry(Controles::RectTwips(2040, 1440, 3375, 495));
    CmdAceptar->setDefault(true);
    QObject::connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });

    m_reloj = new QTimer(this);
    m_reloj->setInterval(200);
    QObject::connect(m_reloj, &QTimer::timeout, this, [this] { Tiempo(); });

    MostrarImagen(4);
}

int FrmMsgBox::ImagenDeEstilo(int estilo)
{
    switch (estilo) {
    case vbCritical:
        return 0;
    case vbInformation:
        return 1;
    case vbQuestion:
        return 2;
    case vbExclamation:
        return 3;
    default:
        return 4;
    }
}

void FrmMsgBox::MostrarImagen(int i)
{
    for (QLabel *l : Image1)
        l->setVisible(false);
    if (i >= 0 && i < Image1.size())
        Image1[i]->setVisible(true);
}

void FrmMsgBox::ActualizarLeyenda()
{
    setWindowTitle(Titulo);
    LblMensaje->setText(Mensaje);
    LblMensaje->repaint();
}

void FrmMsgBox::CmdAceptar_Click()
{
    m_reloj->stop();
    setWindowTitle(QStringLiteral("ATENCION"));
    LblMensaje->clear();
    accept();
}

void FrmMsgBox::Tiempo()
{
    if (!m_inicio.isValid() || Espera <= 0)
        return;
    if (m_inicio.msecsTo(Reloj::ahora()) >= qint64(Espera) * 1000) {
        m_reloj->stop();
        m_porTiempo = true;
        done(QDialog::Rejected);
    }
}

void FrmMsgBox::showEvent(QShowEvent *event)
{
    if (const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect pantalla = s->geometry();
        move(pantalla.x() + (pantalla.width() - width()) / 2,
             pantalla.y() + (pantalla.height() - height()) / 2);
    }
    setWindowTitle(Titulo);
    LblMensaje->setText(Mensaje);
    m_porTiempo = false;
    m_inicio = QDateTime();
    if (Espera > 0) {
        m_inicio = Reloj::ahora();
        m_reloj->start();
    }
    QDialog::showEvent(event);
}

void FrmMsgBox::hideEvent(QHideEvent *event)
{
    m_reloj->stop();
    QDialog::hideEvent(event);
}

namespace MsgBoxTemporal {

namespace {
void mostrar(const QString &Mensaje, int imagen, const QString &Titulo, std::int16_t Espera)
{
    FrmMsgBox box;
    box.Mensaje = Mensaje;
    box.Titulo = Titulo;
    box.Espera = Espera;
    box.MostrarImagen(imagen);
    Dialogos::MostrarModal(&box);
}
} // namespace

void AvisoTemporal(const QString &Mensaje, const QString &Titulo, std::int16_t Espera)
{
    mostrar(Mensaje, 4, Titulo, Espera);
}

void MensajeTemporal(const QString &Mensaje, int estilo, const QString &Titulo, std::int16_t Espera)
{
    mostrar(Mensaje, FrmMsgBox::ImagenDeEstilo(estilo), Titulo, Espera);
}

} // namespace MsgBoxTemporal
