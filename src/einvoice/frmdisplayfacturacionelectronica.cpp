/*
 * Draws the progress window of an electronic-invoicing request and adapts it to the interface
 * through which the request code drives it. The widget builds its controls in the constructor and
 * takes the band's text and colours from ModFacturacionElectronica. VentanaMensajesQt holds the
 * widget through a QPointer and passes it text, visibility and the failure state. Text comes in
 * through textoCambiado; closing goes back out, the button through CierraVentanaMensajes and the
 * title bar through the descargada signal.
 */
#include "einvoice/frmdisplayfacturacionelectronica.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Places and sizes in twips, 15 a pixel.
QRect rectanguloTwips(int izquierda, int arriba, int ancho, int alto)
{
    // Integer division drops the remainder: 3623 twips become 241 pixels.
    return QRect(izquierda / 15, arriba / 15, ancho / 15, alto / 15);
}

QColor colorDe(ColorVB c)
{
    // Red sits in the lowest byte and blue in the third, so 0x0000FF gives pure red.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

} // namespace

FrmDisplayFacturacionElectronica::FrmDisplayFacturacionElectronica(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmDisplayFacturacionElectronica"));
    setFixedSize(8700 / 15, 5280 / 15);
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, Qt::white);
    setPalette(fondo);

    QFont negrita = font();
    negrita.setBold(true);

    Label3 = new QLabel(QStringLiteral("FACTURACION ELECTRONICA"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(rectanguloTwips(480, 1080, 3255, 255));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setFont(negrita);
    Label3->setStyleSheet(QStringLiteral("color: navy; background: transparent;"));

    LblModo = new QLabel(QStringLiteral("AMBIENTE PRODUCCION"), this);
    LblModo->setObjectName(QStringLiteral("LblModo"));
    LblModo->setGeometry(rectanguloTwips(4680, 1080, 3375, 255));
    LblModo->setAlignment(Qt::AlignCenter);
    LblModo->setFont(negrita);
    // Without this the label would not paint the background colour that Form_Load puts in its
    // palette.
    LblModo->setAutoFillBackground(true);

    txtDisplay = new QPlainTextEdit(this);
    txtDisplay->setObjectName(QStringLiteral("txtDisplay"));
    txtDisplay->setGeometry(rectanguloTwips(240, 1560, 8295, 3135));
    txtDisplay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDisplay->setReadOnly(true);

    cmdCerrar = new QPushButton(QStringLiteral("&Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    cmdCerrar->setGeometry(rectanguloTwips(3623, 4800, 1455, 375));
    connect(cmdCerrar, &QPushButton::clicked, this,
            [] { ModFacturacionElectronica::CierraVentanaMensajes(); });

    // Runs last because it uses the button, the text box and the band created above.
    Form_Load();
}

void FrmDisplayFacturacionElectronica::Form_Load()
{
    cmdCerrar->setVisible(false);
    mostrarTexto(QString());
    const ModFacturacionElectronica::BandaAmbiente banda = ModFacturacionElectronica::BandaDeAmbiente();
    LblModo->setText(banda.texto);
    QPalette p = LblModo->palette();
    p.setColor(QPalette::Window, colorDe(banda.fondo));
    p.setColor(QPalette::WindowText, colorDe(banda.letra));
    LblModo->setPalette(p);
}

void FrmDisplayFacturacionElectronica::mostrarTexto(const QString &texto)
{
    QString mostrado = texto;
    mostrado.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Text that only grew is appended, so "A" followed by "A\nB" inserts just "\nB"; anything else
    // replaces the whole content. Line ends are converted first because m_mostrado holds the
    // converted form, and its length marks where the new part starts.
    if (!m_mostrado.isEmpty() && mostrado.startsWith(m_mostrado)) {
        txtDisplay->moveCursor(QTextCursor::End);
        txtDisplay->insertPlainText(mostrado.mid(m_mostrado.size()));
    } else {
        txtDisplay->setPlainText(mostrado);
    }
    m_mostrado = mostrado;
    // repaint draws at once instead of waiting for the event loop, which does not run while the
    // calling code is busy.
    txtDisplay->repaint();
    repaint();
    QScrollBar *barra = txtDisplay->verticalScrollBar();
    barra->setValue(barra->maximum());
}

void FrmDisplayFacturacionElectronica::closeEvent(QCloseEvent *evento)
{
    evento->accept();
    // The slot may destroy the owning VentanaMensajesQt; its destructor uses deleteLater, so this
    // widget outlives the handler.
    emit descargada();
}

VentanaMensajesQt::VentanaMensajesQt() : m_form(new FrmDisplayFacturacionElectronica)
{
    QObject::connect(m_form, &FrmDisplayFacturacionElectronica::descargada, m_form, [this] {
        // Unloads only while this object is still the current message window, so a late close
        // cannot drop another one.
        if (ModFacturacionElectronica::HayVentanaMensajes() &&
            &ModFacturacionElectronica::VentanaMensajes() == this)
            ModFacturacionElectronica::DescargaVentanaMensajes();
    });
}

VentanaMensajesQt::~VentanaMensajesQt()
{
    if (m_form) {
        // The window goes later: nothing it signals meanwhile reaches this object.
        QObject::disconnect(m_form, nullptr, nullptr, nullptr);
        m_form->hide();
        m_form->deleteLater();
    }
}

void VentanaMensajesQt::Show()
{
    if (!m_form)
        return;
    m_form->show();
    // In front of the program's windows, also when it was open already behind them; a failure it
    // reports takes the keyboard, so the operator reads it and closes it.
    m_form->raise();
    // isVisibleTo ignores whether the form itself is on screen, so it tells if the button was
    // revealed even while the form is hidden.
    if (m_form->cmdCerrar->isVisibleTo(m_form))
        alFrente();
}

void VentanaMensajesQt::alFrente()
{
    m_form->raise();
    m_form->activateWindow();
    m_form->cmdCerrar->setFocus();
}

void VentanaMensajesQt::Hide()
{
    if (m_form)
        m_form->hide();
}

bool VentanaMensajesQt::Visible() const
{
    return m_form && m_form->isVisible();
}

void VentanaMensajesQt::MostrarCerrar()
{
    if (!m_form)
        return;
    m_form->cmdCerrar->setVisible(true);
    // On a hidden form only the button is revealed; the next Show then finds it and moves the
    // focus.
    if (m_form->isVisible())
        alFrente();
}

bool VentanaMensajesQt::CerrarVisible() const
{
    return m_form && m_form->cmdCerrar->isVisibleTo(m_form);
}

void VentanaMensajesQt::textoCambiado(const QString &texto)
{
    if (m_form)
        m_form->mostrarTexto(texto);
}

void instalarFrmDisplayFacturacionElectronica()
{
    // The factory builds a new window at each call and hands its ownership to the caller.
    ModFacturacionElectronica::fijarFabricaVentanaMensajes(
        [] { return std::make_unique<VentanaMensajesQt>(); });
}
