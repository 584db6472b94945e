// The list lookup window's geometry: the saved column widths of the lookup's table, the search
// fields kept above their columns, the sizes derived from the columns, the arrangement of the
// controls when the window changes size, the sideways scrolling, and the saving of the widths.
#include "lookup/lib_frmcons3.h"

#include "lookup/geometria_twips.h"
#include "lookup/mascaras.h"
#include "platform/ini.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "util/controles.h"
#include "util/errores.h"

#include <cmath>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>

namespace G = GeometriaTwips;

namespace {

const QString ArchivoAnchos = QStringLiteral("CONSULTASLEN.QZV");
constexpr double MaximoBarra = 32700; // the scroll bar's maximum is a 16-bit value

double redondear(double v)
{
    return std::nearbyint(v); // half to even, as the classic conversions round
}

// A width as the width file holds it: a decimal number with "." as decimal point.
QString textoAncho(double v)
{
    QString t = QString::number(v, 'f', 4);
    while (t.endsWith(u'0'))
        t.chop(1);
    if (t.endsWith(u'.'))
        t.chop(1);
    return t;
}

} // namespace

// ---- The window's size and the columns ---------------------------------------------------------

double Lib_FrmCons3::Width() const
{
    const int px = frameGeometry().width();
    return Controles::aPixeles(m_anchoTw) == px ? m_anchoTw : Controles::aTwips(px);
}

double Lib_FrmCons3::Height() const
{
    const int px = frameGeometry().height();
    return Controles::aPixeles(m_altoTw) == px ? m_altoTw : Controles::aTwips(px);
}

void Lib_FrmCons3::setWidth(double twips)
{
    const double antes = Width();
    m_anchoTw = twips;
    m_ajustando = true;
    resize(qMax(0, Controles::aPixeles(twips) - (frameGeometry().width() - width())), height());
    m_ajustando = false;
    if (antes != twips)
        Form_Resize();
}

double Lib_FrmCons3::AnchoPantalla() const
{
    return Controles::PantallaDe(this).Width;
}

void Lib_FrmCons3::setHeight(double twips)
{
    const double antes = Height();
    m_altoTw = twips;
    m_ajustando = true;
    resize(width(), qMax(0, Controles::aPixeles(twips) - (frameGeometry().height() - height())));
    m_ajustando = false;
    if (antes != twips)
        Form_Resize();
}

void Lib_FrmCons3::resizeEvent(QResizeEvent *evento)
{
    QWidget::resizeEvent(evento);
    if (!m_ajustando && (Width() != m_anchoArreglado || Height() != m_altoArreglado))
        Form_Resize();
}

void Lib_FrmCons3::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    // Shown, the window has its frame: the outer size set in twips is kept, frame included.
    m_ajustando = true;
    if (m_anchoTw >= 0 || m_altoTw >= 0) {
        const int ancho =
            m_anchoTw >= 0 ? Controles::aPixeles(m_anchoTw) - (frameGeometry().width() - width()) : width();
        const int alto =
            m_altoTw >= 0 ? Controles::aPixeles(m_altoTw) - (frameGeometry().height() - height()) : height();
        resize(qMax(0, ancho), qMax(0, alto));
    }
    m_ajustando = false;
    // Arranged for its size when first shown, unless it already is.
    if (Width() != m_anchoArreglado || Height() != m_altoArreglado)
        Form_Resize();
    else
        alinearBusquedas();
    if (!CmbSearch.isEmpty() && (!focusWidget() || focusWidget()->window() != this))
        CmbSearch[0]->setFocus();
}

int Lib_FrmCons3::CantidadColumnas() const
{
    return ListView1->columnCount();
}

double Lib_FrmCons3::AnchoColumna(int i) const
{
    const int px = ListView1->header()->sectionSize(i - 1);
    const double tw = m_anchos.value(i - 1, -1);
    return Controles::aPixeles(tw) == px ? tw : Controles::aTwips(px);
}

double Lib_FrmCons3::IzquierdaColumna(int i) const
{
    double izquierda = 0;
    for (int c = 1; c < i; ++c)
        izquierda += AnchoColumna(c);
    return izquierda;
}

void Lib_FrmCons3::setAnchoColumna(int i, double twips)
{
    if (i < 1 || i > CantidadColumnas())
        throw ErrorVB(380, QStringLiteral("Invalid property value"));
    m_anchos[i - 1] = twips;
    ListView1->header()->resizeSection(i - 1, Controles::aPixeles(twips));
}

// ---- Saved widths ------------------------------------------------------------------------------

void Lib_FrmCons3::LeerAnchos()
{
    if (!QFileInfo(Ini::rutaLocal(ArchivoAnchos)).isFile())
        return;
    // The stock view's lookups share the widths of the articles' view.
    if (m_tabla.compare(QLatin1String("Stk_ma_articulos"), Qt::CaseInsensitive) == 0)
        m_tabla = QStringLiteral("VT_MA_ARTICULOS");
    try {
        const std::optional<QString> linea = ModGlobal::LeeAnchosConsulta(m_tabla);
        if (!linea)
            return;
        QString resto = *linea;
        for (int i = 1; i <= CantidadColumnas(); ++i) {
            const qsizetype barra = resto.indexOf(u'|');
            if (barra < 0)
                return; // fewer widths than columns: the rest keep theirs
            const QString texto = resto.left(barra);
            if (!texto.trimmed().isEmpty() && Regional::numeroInicial(texto).isEmpty())
                return; // not a number
            setAnchoColumna(i, ToziJix2::TextoAImporte(texto).aDouble());
            if (QComboBox *c = CmbSearch.value(i - 1)) {
                G::setLeft(c, IzquierdaColumna(i));
                G::setWidth(c, AnchoColumna(i));
            }
            resto = resto.mid(barra + 1);
        }
    } catch (const ErrorVB &) {
        // Widths that cannot be applied leave the columns as they are.
    }
}

void Lib_FrmCons3::GrabarAnchos()
{
    if (!GrabarCfg)
        return;
    QString anchos;
    for (int i = 1; i <= CantidadColumnas(); ++i)
        anchos += textoAncho(AnchoColumna(i)) + u'|';
    QString clave = m_tabla;
    ModGlobal::GrabaAnchosConsulta(clave, anchos);
}

// ---- Aligning and sizing -----------------------------------------------------------------------

void Lib_FrmCons3::CalcularAncho()
{
    double total = 0;
    for (int i = 1; i <= CantidadColumnas(); ++i)
        total += AnchoColumna(i);
    G::setWidth(ListView1, total + 360);
    G::setWidth(picFields, redondear(total) + 360);
    G::setWidth(HScroll1, total);
    const double pic = G::Width(picFields);
    HScroll1->setMaximum(pic > MaximoBarra ? int(MaximoBarra) : int(redondear((pic + 480) * 0.6)));
    mostrarBarra();
    const double pantalla = Controles::PantallaDe(this).Width;
    if (G::Width(ListView1) + 360 >= pantalla)
        setWidth(pantalla - 480);
    else
        setWidth(G::Width(ListView1) + 280);
    alinearBusquedas();
}

void Lib_FrmCons3::alinearBusquedas()
{
    // Each search field stands over its column as far as the list shows that column: it follows the
    // list's own sideways scrolling, ends at the list's edge and hides while its column is out of
    // sight. A plain list of options has one field as wide as the list.
    if (sql.trimmed().isEmpty() && CantidadColumnas() == 1) {
        if (QComboBox *c = CmbSearch.value(0)) {
            G::setLeft(c, 0);
            G::setWidth(c, G::Width(ListView1));
        }
        return;
    }
    const QHeaderView *cabecera = ListView1->header();
    const int desplazado = cabecera->offset();
    const int inicio = ListView1->x() + ListView1->frameWidth();
    const QRect vista(inicio, 0, ListView1->width() - 2 * ListView1->frameWidth(), 1);
    for (int i = 1; i <= CantidadColumnas(); ++i) {
        QComboBox *c = CmbSearch.value(i - 1);
        if (!c)
            continue;
        const int izquierda = inicio + cabecera->sectionPosition(i - 1) - desplazado;
        const QRect entera(izquierda, 0, Controles::aPixeles(AnchoColumna(i) - 50), 1);
        const QRect visto = entera.intersected(vista);
        // Not yet shown, every field keeps its column's whole place.
        if (!isVisible() || (desplazado == 0 && visto == entera)) {
            G::setLeft(c, IzquierdaColumna(i));
            G::setWidth(c, AnchoColumna(i) - 50);
            c->setVisible(true);
        } else if (visto.width() < Controles::aPixeles(300)) {
            c->setVisible(false);
        } else {
            c->setGeometry(visto.x(), c->y(), visto.width(), c->height());
            c->setVisible(true);
        }
    }
}

void Lib_FrmCons3::Form_Resize()
{
    auto t = ModGlobal::Trampa::silenciosa(QStringLiteral("Form_Resize"));
    const double alto = Height();
    const double ancho = Width();
    m_anchoArreglado = ancho;
    m_altoArreglado = alto;
    t.paso([&] { G::setHeight(picFields, alto - G::Height(Frame1) - 480); });
    t.paso([&] { G::setHeight(ListView1, G::Height(picFields) - G::Height(Frame1) - 600); });
    t.paso([&] { G::setWidth(picFields, ancho - 120); });
    t.paso([&] { G::setWidth(ListView1, G::Width(picFields) - 20); });
    t.paso([&] { G::setTop(Frame1, alto - G::Height(Frame1) - 520); });
    t.paso([&] { G::setTop(HScroll1, G::Height(picFields) - G::Height(HScroll1) - 120); });
    t.paso([&] { G::setWidth(HScroll1, ancho - 120); });
    t.paso([&] {
        G::setLeft(Frame1, 0);
        G::setWidth(Frame1, ancho);
    });
    t.paso([&] { G::setLeft(CmdAceptar, G::Left(Frame1) + 100); });
    t.paso([&] { G::setLeft(CmdCancelar, (G::Width(Frame1) - G::Width(CmdCancelar)) / 2); });
    t.paso([&] { G::setLeft(CmdNueva, G::Width(Frame1) - (G::Width(CmdCancelar) + 150)); });
    t.paso([&] {
        // The list pickers have no "&Nueva Busqueda": OK and Cancel share the strip.
        if (!CmdNueva->isHidden())
            return;
        if (G::Width(CmdAceptar) + G::Width(CmdCancelar) + 400 > G::Width(Frame1)) {
            G::setWidth(CmdAceptar, G::Width(CmdAceptar) / 2);
            G::setWidth(CmdCancelar, G::Width(CmdAceptar));
            G::setLeft(CmdAceptar, G::Left(Frame1) + 100);
            G::setLeft(CmdCancelar, G::Width(Frame1) - (G::Width(CmdCancelar) + 150));
            G::setLeft(CmdNueva, G::Left(CmdCancelar));
        } else {
            G::setLeft(CmdCancelar, G::Left(CmdNueva));
        }
    });
    t.paso([&] {
        // The title strip begins after "N&uevo" and "&Marcar".
        G::setLeft(Label1, G::Left(CmdTodos) + G::Width(CmdTodos));
        G::setWidth(Label1, qMax(0.0, G::Width(ListView1) - G::Left(Label1)));
    });
    t.paso([&] { mostrarBarra(); });
    t.paso([&] { alinearBusquedas(); });
}

void Lib_FrmCons3::mostrarBarra()
{
    // The sideways bar is shown only while the fields and the list reach past the window's edges;
    // otherwise the list's own bar scrolls its columns.
    const double derecha = G::Left(picFields) + G::Width(picFields);
    HScroll1->setVisible(HScroll1->maximum() > 0 && (G::Left(picFields) < 0 || derecha > Width() - 120));
}

void Lib_FrmCons3::HScroll1_Change()
{
    auto t = ModGlobal::Trampa::silenciosa(QStringLiteral("HScroll1_Change"));
    t.paso([&] { G::setLeft(picFields, -HScroll1->value()); });
    t.paso([&] { mostrarBarra(); });
}
