#include "payments/frmcotiz.h"

#include "payments/cotizacion_moneda.h"
#include "payments/uctecladonum.h"
#include "platform/errorvb.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/tozijix2_ui.h"
#include "platform/valor.h"
#include "startup/arranque.h"
#include "util/controles.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

void coloresCotiz(QLineEdit *campo, ColorVB fondo, ColorVB letra)
{
    QPalette p = campo->palette();
    p.setColor(QPalette::Base, Controles::ColorQt(fondo));
    p.setColor(QPalette::Text, Controles::ColorQt(letra));
    campo->setPalette(p);
}

constexpr ColorVB BlancoCotiz = ColorRGB(255, 255, 255);
constexpr ColorVB CianClaroCotiz = ColorRGB(0xC0, 0xFF, 0xFF); // &H00FFFFC0&

bool esEnter(const QKeyEvent *k)
{
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}

} // namespace

FrmCotiz::FrmCotiz(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmCotiz"));
    setWindowTitle(QStringLiteral("Ingrese Moneda y Cotización"));
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint);
    auto *fila = new QHBoxLayout(this);
    auto *izquierda = new QVBoxLayout;
    auto *marco = new QGroupBox(this);
    auto *campos = new QFormLayout(marco);
    CmbMoneda = new QComboBox(marco);
    CmbMoneda->setObjectName(QStringLiteral("CmbMoneda"));
    TxtCotiz = new QLineEdit(marco);
    TxtCotiz->setObjectName(QStringLiteral("TxtCotiz"));
    TxtCantidad = new QLineEdit(marco);
    TxtCantidad->setObjectName(QStringLiteral("TxtCantidad"));
    TxtImporte = new QLineEdit(marco);
    TxtImporte->setObjectName(QStringLiteral("TxtImporte"));
    coloresCotiz(TxtImporte, CianClaroCotiz, ColorRGB(0, 0, 0));
    campos->addRow(QStringLiteral("Moneda:"), CmbMoneda);
    campos->addRow(QStringLiteral("Cotización:"), TxtCotiz);
    campos->addRow(QStringLiteral("Cantidad"), TxtCantidad);
    campos->addRow(QStringLiteral("Importe"), TxtImporte);
    izquierda->addWidget(marco);
    auto *botones = new QHBoxLayout;
    CmdOK = new QPushButton(QStringLiteral("&Aceptar"), this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    CmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
    for (QPushButton *b : {CmdOK, CmdCancelar}) {
        b->setAutoDefault(false);
        b->setDefault(false);
        botones->addWidget(b);
    }
    izquierda->addLayout(botones);
    izquierda->addStretch();
    fila->addLayout(izquierda);
    UCTecladoNum1 = new UCTecladoNum(this);
    fila->addWidget(UCTecladoNum1);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(CmbMoneda, TxtCotiz);
    setTabOrder(TxtCotiz, TxtCantidad);
    setTabOrder(TxtCantidad, TxtImporte);
    setTabOrder(TxtImporte, CmdOK);
    setTabOrder(CmdOK, CmdCancelar);
    for (QWidget *w : std::initializer_list<QWidget *>{CmbMoneda, TxtCotiz, TxtCantidad, TxtImporte})
        w->installEventFilter(this);

    for (QLineEdit *caja : {TxtCotiz, TxtCantidad})
        connect(caja, &QLineEdit::textChanged, this, [this](const QString &t) { UCTecladoNum1->setText(t); });
    connect(UCTecladoNum1, &UCTecladoNum::ValorTecleado, this, [this](const QString &valor) {
        if (m_destino)
            m_destino->setText(valor);
        ObtieneTxtImporte();
    });
    connect(UCTecladoNum1, &UCTecladoNum::Avanzar, this, [this] {
        ToziJix2::PasaFoco(m_destino ? static_cast<QWidget *>(m_destino) : focusWidget(), 13);
        ObtieneTxtImporte();
    });
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
    connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });

    ToziJix2::PreparaFormulario(this, false);
    CargarMonedas();
    Cancelar = false;
}

void FrmCotiz::CargarMonedas()
{
    CmbMoneda->clear();
    CmbMoneda->addItems(Cotizaciones::monedas());
    CmbMoneda->setCurrentIndex(CmbMoneda->count() > 0 ? 0 : -1);
    // A change of currency keeps the rate as it stands.
}

void FrmCotiz::ObtieneTxtImporte()
{
    TxtImporte->setText(Cotizaciones::importeCotizado(TxtCantidad->text(), TxtCotiz->text()));
}

void FrmCotiz::CmdOK_Click()
{
    ObtieneTxtImporte();
    const QString rechazo = Cotizaciones::rechazoCotizacion(TxtCotiz->text());
    if (!rechazo.isEmpty()) {
        Dialogos::MsgBox(rechazo, vbCritical, Cotizaciones::TituloAviso);
        return;
    }
    done(QDialog::Accepted);
}

void FrmCotiz::CmdCancelar_Click()
{
    Cancelar = true;
    done(QDialog::Rejected);
}

bool FrmCotiz::eventFilter(QObject *objeto, QEvent *evento)
{
    auto *caja = qobject_cast<QLineEdit *>(objeto);
    switch (evento->type()) {
    case QEvent::FocusIn:
        if (caja) {
            m_destino = caja;
            if (caja != TxtImporte)
                coloresCotiz(caja, ModGlobal::gColorFondoFoco, ModGlobal::gColorLetraFoco);
            UCTecladoNum1->setText(caja->text());
        }
        break;
    case QEvent::FocusOut:
        if (caja == TxtCotiz || caja == TxtCantidad) {
            coloresCotiz(caja, BlancoCotiz, ColorRGB(0, 0, 0));
            ObtieneTxtImporte();
        }
        break;
    case QEvent::KeyPress: {
        const auto *k = static_cast<QKeyEvent *>(evento);
        if (objeto == CmbMoneda) {
            if (esEnter(k))
                ToziJix2::PasaFoco(CmbMoneda, 13);
            return true; // the keyboard never changes the currency
        }
        if (esEnter(k) && (caja == TxtCantidad || caja == TxtCotiz)) {
            if (caja == TxtCantidad)
                ObtieneTxtImporte();
            ToziJix2::PasaFoco(caja, 13);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(objeto, evento);
}

void mostrarFrmCotiz(ModMediosDePago::DatosCotizacion &d)
{
    FrmCotiz frm;
    frm.TxtCantidad->setText(d.Cantidad);
    frm.TxtImporte->setText(d.Importe);
    const double numero = Valor::Val(d.Moneda);
    const int posicion = numero >= 1 && numero <= 1e9 ? int(numero) - 1 : -1;
    if (posicion >= frm.CmbMoneda->count())
        throw ErrorVB(380, QStringLiteral("Valor de la propiedad no válido"), QStringLiteral("CmbMoneda"));
    frm.CmbMoneda->setCurrentIndex(posicion);
    frm.CmbMoneda->setEnabled(false);
    frm.TxtCotiz->setText(d.Cotizacion);
    Dialogos::MostrarModal(&frm);
    d.Cantidad = frm.TxtCantidad->text();
    d.Cotizacion = frm.TxtCotiz->text();
    d.Importe = frm.TxtImporte->text();
    d.Moneda = QString::number(frm.CmbMoneda->currentIndex() + 1);
    d.Cancelar = frm.Cancelar;
}
