#include "sales/formulario/entrada_rapida_ui.h"

#include "lookup/geometria_twips.h"
#include "platform/teclas_vb.h"
#include "platform/ui/tozijix2_ui.h"
#include "util/controles.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

using GeometriaTwips::setGeometria;

namespace {

using TeclasVB::TeclaEnter;

void pintar(QLineEdit *w, const EditorCelda &e)
{
    if (w->text() != e.text())
        w->setText(e.text());
    Controles::FijaLargoMaximo(w, e.maxLength());
    QPalette p = w->palette();
    p.setColor(QPalette::Base, Controles::ColorQt(e.BackColor));
    p.setColor(QPalette::Text, Controles::ColorQt(e.ForeColor));
    w->setPalette(p);
}

// A focus change caused by another window (a message box, a menu) is not the operator's.
bool deOtraVentana(const QEvent *e)
{
    const Qt::FocusReason r = static_cast<const QFocusEvent *>(e)->reason();
    return r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason;
}

bool esEnter(const QKeyEvent *k)
{
    return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
           !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

} // namespace

// ---- Quick line entry -----------------------------------------------------------------------------

EntradaRapidaVista::EntradaRapidaVista(QFrame *frm, QLineEdit *txtAux1, AreaLineas &area, ClsCmnCptes &cmn)
    : QObject(frm), rapida(*this, area, cmn), FrmCB(frm), TxtAux1(txtAux1)
{
    setGeometria(FrmCB, 0, 0, 9600, 720);
    Label6 = new QLabel(Ventas::EntradaRapida::Label6, FrmCB);
    Label6->setObjectName(QStringLiteral("Label6"));
    setGeometria(Label6, 60, 30, 9000, 220);
    setGeometria(TxtAux1, 60, 300, 1800, 315);
    LblDescAux = new QLabel(rapida.LblDescAux, FrmCB);
    LblDescAux->setObjectName(QStringLiteral("LblDescAux"));
    setGeometria(LblDescAux, 1920, 330, 4900, 255);
    TxtAux2 = new QLineEdit(FrmCB);
    TxtAux2->setObjectName(QStringLiteral("TxtAux2"));
    setGeometria(TxtAux2, 6900, 300, 1000, 315);
    TxtAux3 = new QLineEdit(FrmCB);
    TxtAux3->setObjectName(QStringLiteral("TxtAux3"));
    setGeometria(TxtAux3, 7950, 300, 1200, 315);
    for (QLineEdit *w : {TxtAux1, TxtAux2, TxtAux3})
        w->installEventFilter(this);
    mostrar();
}

int EntradaRapidaVista::indiceDe(const QObject *objeto) const
{
    if (objeto == TxtAux1)
        return 1;
    if (objeto == TxtAux2)
        return 2;
    if (objeto == TxtAux3)
        return 3;
    return 0;
}

QLineEdit *EntradaRapidaVista::caja(Ventas::CajaRapida c) const
{
    switch (c) {
    case Ventas::CajaRapida::Codigo:
        return TxtAux1;
    case Ventas::CajaRapida::Cantidad:
        return TxtAux2;
    case Ventas::CajaRapida::Precio:
        return TxtAux3;
    case Ventas::CajaRapida::Ninguna:
        break;
    }
    return nullptr;
}

void EntradaRapidaVista::leer()
{
    rapida.TxtAux1.setText(TxtAux1->text());
    rapida.TxtAux2.setText(TxtAux2->text());
    rapida.TxtAux3.setText(TxtAux3->text());
}

void EntradaRapidaVista::mostrar()
{
    pintar(TxtAux1, rapida.TxtAux1);
    pintar(TxtAux2, rapida.TxtAux2);
    pintar(TxtAux3, rapida.TxtAux3);
    LblDescAux->setText(rapida.LblDescAux);
}

void EntradaRapidaVista::correr(const std::function<void()> &manejador, bool leerCajas)
{
    if (m_enManejador)
        return;
    m_enManejador = true;
    if (leerCajas)
        leer();
    if (ajustes)
        ajustes(rapida);
    manejador();
    m_enManejador = false;
    mostrar();
    if (despues)
        despues();
}

void EntradaRapidaVista::EnterCodigo(bool leerCajas)
{
    correr(
        [this] {
            std::int16_t k = TeclaEnter;
            rapida.TxtAux1_KeyPress(k);
        },
        leerCajas);
}

bool EntradaRapidaVista::eventFilter(QObject *objeto, QEvent *evento)
{
    const int i = indiceDe(objeto);
    if (i == 0)
        return false;
    const auto c = static_cast<Ventas::CajaRapida>(i);
    switch (evento->type()) {
    case QEvent::KeyPress: {
        if (!esEnter(static_cast<QKeyEvent *>(evento)))
            return false;
        correr([this, i] {
            std::int16_t k = TeclaEnter;
            if (i == 1)
                rapida.TxtAux1_KeyPress(k);
            else if (i == 2)
                rapida.TxtAux2_KeyPress(k);
            else
                rapida.TxtAux3_KeyPress(k);
        });
        return true;
    }
    case QEvent::FocusIn:
        if (!m_enManejador && !deOtraVentana(evento) && rapida.foco() != c)
            correr([this, c] { rapida.enfocar(c); });
        return false;
    case QEvent::FocusOut:
        if (!m_enManejador && !deOtraVentana(evento) && rapida.foco() == c) {
            // Leaving for another box of the frame is that box's FocusIn.
            QWidget *nuevo = QApplication::focusWidget();
            if (nuevo != TxtAux1 && nuevo != TxtAux2 && nuevo != TxtAux3)
                correr([this] { rapida.enfocar(Ventas::CajaRapida::Ninguna); });
        }
        return false;
    default:
        return false;
    }
}

void EntradaRapidaVista::CampoValida(EditorCelda &c)
{
    if (campoValida)
        campoValida(c);
}

void EntradaRapidaVista::DarFoco(Ventas::CajaRapida c)
{
    if (QLineEdit *w = caja(c)) {
        mostrar();
        if (FrmCB->isVisible())
            w->setFocus(Qt::OtherFocusReason);
        w->selectAll();
    }
}

void EntradaRapidaVista::ConsultaHabilitada(bool habilitada)
{
    if (consultaHabilitada)
        consultaHabilitada(habilitada);
}

void EntradaRapidaVista::GrabarHabilitado(bool habilitado)
{
    if (grabarHabilitado)
        grabarHabilitado(habilitado);
}

void EntradaRapidaVista::MuestraDetalle(const QString &texto)
{
    if (muestraDetalle)
        muestraDetalle(texto);
}

void EntradaRapidaVista::MuestraTotal()
{
    if (muestraTotal)
        muestraTotal();
}

QString EntradaRapidaVista::FNTC()
{
    return fntc ? fntc() : QString();
}

QString EntradaRapidaVista::ListaPrecios()
{
    return listaPrecios ? listaPrecios() : QString();
}

// ---- Packages and kilos ---------------------------------------------------------------------------

BultosVista::BultosVista(QWidget *padre, AnfitrionAreaLineas &form, AreaLineas &area, ClsCmnCptes &cmn)
    : QObject(padre), cuadro(form, area, cmn), m_area(area)
{
    PctBLKG = new QFrame(padre);
    PctBLKG->setObjectName(QStringLiteral("PctBLKG"));
    PctBLKG->setFrameStyle(QFrame::Box);
    PctBLKG->setAutoFillBackground(true);
    setGeometria(PctBLKG, 0, 0, 2700, 660);
    LBLEQ1 = new QLabel(area.PctBLKG.LBLEQ1, PctBLKG);
    LBLEQ1->setObjectName(QStringLiteral("LBLEQ1"));
    setGeometria(LBLEQ1, 60, 30, 1000, 240);
    LBLEQ2 = new QLabel(area.PctBLKG.LBLEQ2, PctBLKG);
    LBLEQ2->setObjectName(QStringLiteral("LBLEQ2"));
    setGeometria(LBLEQ2, 1120, 30, 1000, 240);
    for (int i = 0; i < 2; ++i) {
        txtBlKG[std::size_t(i)] = new QLineEdit(PctBLKG);
        txtBlKG[std::size_t(i)]->setObjectName(QStringLiteral("txtBlKG"));
        ToziJix2::FijaIndiceDeControl(txtBlKG[std::size_t(i)], i);
        setGeometria(txtBlKG[std::size_t(i)], 60 + i * 1060, 300, 1000, 315);
        txtBlKG[std::size_t(i)]->installEventFilter(this);
    }
    CMDOK = new QPushButton(QStringLiteral("ok"), PctBLKG);
    CMDOK->setObjectName(QStringLiteral("CMDOK"));
    CMDOK->setFocusPolicy(Qt::NoFocus);
    setGeometria(CMDOK, 2180, 300, 450, 315);
    connect(CMDOK, &QPushButton::clicked, this, [this] { correr([this] { cuadro.CMDOK_Click(); }); });
    // The frame follows the line area wherever the focus goes (the header fields hide it).
    connect(qApp, &QApplication::focusChanged, this, [this] {
        if (!m_enManejador)
            mostrar();
    });
    PctBLKG->hide();
}

QLineEdit *BultosVista::cajaDe(const QObject *control) const
{
    if (control == &m_area.PctBLKG.txtBlKG0)
        return txtBlKG[0];
    if (control == &m_area.PctBLKG.txtBlKG1)
        return txtBlKG[1];
    return nullptr;
}

void BultosVista::leer()
{
    m_area.PctBLKG.txtBlKG0.setText(txtBlKG[0]->text());
    m_area.PctBLKG.txtBlKG1.setText(txtBlKG[1]->text());
}

void BultosVista::mostrar()
{
    const auto &p = m_area.PctBLKG;
    LBLEQ1->setText(p.LBLEQ1);
    LBLEQ2->setText(p.LBLEQ2);
    pintar(txtBlKG[0], p.txtBlKG0);
    pintar(txtBlKG[1], p.txtBlKG1);
    setGeometria(PctBLKG, p.Left, p.Top, GeometriaTwips::Width(PctBLKG), GeometriaTwips::Height(PctBLKG));
    if (p.Visible) {
        PctBLKG->show();
        PctBLKG->raise();
    } else {
        PctBLKG->hide();
    }
}

void BultosVista::correr(const std::function<void()> &manejador)
{
    if (m_enManejador)
        return;
    m_enManejador = true;
    leer();
    manejador();
    m_enManejador = false;
    mostrar();
    if (despues)
        despues();
}

bool BultosVista::eventFilter(QObject *objeto, QEvent *evento)
{
    const int i = objeto == txtBlKG[0] ? 0 : objeto == txtBlKG[1] ? 1 : -1;
    if (i < 0)
        return false;
    switch (evento->type()) {
    case QEvent::KeyPress:
        if (!esEnter(static_cast<QKeyEvent *>(evento)))
            return false;
        correr([this, i] {
            std::int16_t k = TeclaEnter;
            cuadro.txtBlKG_KeyPress(i, k);
        });
        return true;
    case QEvent::FocusIn:
        if (!m_enManejador && !deOtraVentana(evento)) {
            m_enManejador = true;
            cuadro.txtBlKG_GotFocus(i);
            m_enManejador = false;
            pintar(txtBlKG[0], m_area.PctBLKG.txtBlKG0);
            pintar(txtBlKG[1], m_area.PctBLKG.txtBlKG1);
        }
        return false;
    case QEvent::FocusOut:
        if (!m_enManejador && !deOtraVentana(evento) && PctBLKG->isVisible())
            correr([this, i] { cuadro.txtBlKG_LostFocus(i); });
        return false;
    default:
        return false;
    }
}
