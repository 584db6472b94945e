#include "document/grilla/grilla_flex_vista.h"

#include "platform/errorvb.h"
#include "util/posicion.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QResizeEvent>
#include <QStyle>
#include <QStyledItemDelegate>

namespace {

QColor colorDe(int c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// Paints the cell formats the grid keeps (background, text colour, bold).
class DelegadoFlex : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *opcion, const QModelIndex &indice) const override
    {
        QStyledItemDelegate::initStyleOption(opcion, indice);
        const QVariant fondo = indice.data(GrillaFlex::RolColorFondo);
        if (fondo.isValid())
            opcion->backgroundBrush = colorDe(fondo.toInt());
        const QVariant texto = indice.data(GrillaFlex::RolColorTexto);
        if (texto.isValid())
            opcion->palette.setColor(QPalette::Text, colorDe(texto.toInt()));
        if (indice.data(GrillaFlex::RolNegrita).toBool())
            opcion->font.setBold(true);
    }
};

// Runs f with the flag set, so what the view does in answer to the grid is not sent back to it.
template <typename F> void sincronizado(bool &bandera, F &&f)
{
    const bool antes = bandera;
    bandera = true;
    f();
    bandera = antes;
}

} // namespace

MedidorTexto medidorDeFuente(const QFont &fuente)
{
    const QFontMetricsF medidas(fuente);
    return [medidas](const QString &texto) { return Controles::aTwips(medidas.horizontalAdvance(texto)); };
}

GrillaFlexVista::GrillaFlexVista(QWidget *parent) : QTableView(parent)
{
    verticalHeader()->hide();
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setHighlightSections(false);
    // Narrow columns keep the grid's widths.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setItemDelegate(new DelegadoFlex(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int columna, int, int ancho) {
        // The operator sized a column: the grid keeps its new width.
        if (m_sincronizando || !m_grilla || ancho <= 0 || columna >= m_grilla->Cols())
            return;
        sincronizado(m_sincronizando, [&] { m_grilla->setColWidth(columna, int(Controles::aTwips(ancho))); });
    });
}

void GrillaFlexVista::setGrilla(GrillaFlex *grilla)
{
    if (m_grilla)
        disconnect(m_grilla, nullptr, this, nullptr);
    m_grilla = grilla;
    setModel(grilla);
    if (!grilla)
        return;
    connect(grilla, &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation o, int a, int b) {
        if (o == Qt::Horizontal)
            aplicarColumnas(a, b);
    });
    auto todasLasColumnas = [this] { aplicarColumnas(0, m_grilla->Cols() - 1); };
    connect(grilla, &QAbstractItemModel::columnsInserted, this, todasLasColumnas);
    connect(grilla, &QAbstractItemModel::modelReset, this, todasLasColumnas);
    auto todasLasFilas = [this] { aplicarFilas(0, m_grilla->Rows() - 1); };
    // Rows added one at a time (a document being loaded) are set up one at a time; the row after
    // them too, which may have been row 0.
    connect(grilla, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int primera, int ultima) { aplicarFilas(primera, ultima + 1); });
    connect(grilla, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int primera, int) { aplicarFilas(primera, primera); });
    connect(grilla, &QAbstractItemModel::modelReset, this, todasLasFilas);
    connect(grilla, &GrillaFlex::altosCambiados, this, todasLasFilas);
    connect(grilla, &GrillaFlex::EnterCell, this, &GrillaFlexVista::seguirCeldaActual);
    connect(grilla, &GrillaFlex::desplazado, this, &GrillaFlexVista::seguirDesplazamiento);
    connect(grilla, &GrillaFlex::redibujoCambiado, this,
            [this](bool redibujar) { setUpdatesEnabled(redibujar); });
    connect(grilla, &GrillaFlex::refrescar, this, [this] { viewport()->update(); });
    connect(grilla, &GrillaFlex::fuenteCambiada, this, &GrillaFlexVista::aplicarFuente);
    aplicarFuente();
    todasLasColumnas();
    todasLasFilas();
    seguirCeldaActual();
    // A view never laid out (a tab page not shown yet) still has the default size of a new widget,
    // which is not the grid's: the grid keeps its width until the view is shown and sized.
    if (isVisible() || testAttribute(Qt::WA_Resized))
        informarGeometria();
}

void GrillaFlexVista::aplicarColumnas(int primera, int ultima)
{
    if (!m_grilla)
        return;
    sincronizado(m_sincronizando, [&] {
        for (int c = std::max(primera, 0); c <= ultima && c < m_grilla->Cols(); ++c) {
            const int ancho = m_grilla->ColWidth(c);
            setColumnHidden(c, ancho <= 0);
            // A column shown with a title shows it whole at the header's font (a column of a few pixels
            // is one kept out of sight); the grid keeps its own width.
            const QString titulo = m_grilla->headerData(c, Qt::Horizontal).toString().trimmed();
            // The header's own size hint counts its style sheet's padding and borders and its font.
            const int minimo = titulo.isEmpty() || Controles::aPixeles(ancho) <= 4
                                   ? 1
                                   : std::max(horizontalHeader()->fontMetrics().horizontalAdvance(titulo) +
                                                  2 * style()->pixelMetric(QStyle::PM_HeaderMargin) + 2,
                                              horizontalHeader()->sectionSizeHint(c));
            if (ancho > 0)
                setColumnWidth(c, std::max(minimo, Controles::aPixeles(ancho)));
        }
    });
}

void GrillaFlexVista::changeEvent(QEvent *evento)
{
    QTableView::changeEvent(evento);
    // A style sheet or a font set on the window after the grid was shown changes what a title needs.
    if (m_grilla && (evento->type() == QEvent::StyleChange || evento->type() == QEvent::FontChange))
        aplicarColumnas(0, m_grilla->Cols() - 1);
}

void GrillaFlexVista::aplicarFilas(int primera, int ultima)
{
    if (!m_grilla)
        return;
    // Row 0 is the header row: the column header shows it.
    for (int f = std::max(primera, 0); f <= ultima && f < m_grilla->Rows(); ++f) {
        setRowHidden(f, f == 0);
        if (f > 0)
            setRowHeight(f, std::max(1, Controles::aPixeles(m_grilla->RowHeight(f))));
    }
}

void GrillaFlexVista::aplicarFuente()
{
    if (!m_grilla)
        return;
    QFont f = font();
    f.setFamily(m_grilla->FontName());
    f.setPointSizeF(m_grilla->FontSize());
    f.setBold(m_grilla->FontBold());
    setFont(f);
}

void GrillaFlexVista::seguirCeldaActual()
{
    if (!m_grilla || m_sincronizando)
        return;
    sincronizado(m_sincronizando,
                 [&] { setCurrentIndex(m_grilla->index(m_grilla->Row(), m_grilla->Col())); });
}

void GrillaFlexVista::seguirDesplazamiento()
{
    if (!m_grilla || m_sincronizando)
        return;
    sincronizado(m_sincronizando, [&] {
        scrollTo(m_grilla->index(m_grilla->TopRow(), m_grilla->LeftCol()), QAbstractItemView::PositionAtTop);
    });
}

void GrillaFlexVista::currentChanged(const QModelIndex &actual, const QModelIndex &anterior)
{
    QTableView::currentChanged(actual, anterior);
    if (m_sincronizando || !m_grilla || !actual.isValid())
        return;
    sincronizado(m_sincronizando, [&] {
        try {
            m_grilla->fijarCeldaActual(actual.row(), actual.column());
        } catch (const ErrorVB &) {
            // The grid changed under the view: the view follows the grid on its next change.
        }
    });
}

void GrillaFlexVista::rowsAboutToBeRemoved(const QModelIndex &padre, int primera, int ultima)
{
    // The view moves its current cell off a row about to go, to the row after it (still numbered as
    // before the removal). The grid keeps its own current cell through a removal: told of that move,
    // it would land one line past the one that takes the removed line's place.
    sincronizado(m_sincronizando, [&] { QTableView::rowsAboutToBeRemoved(padre, primera, ultima); });
}

void GrillaFlexVista::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    if (m_sincronizando || !m_grilla)
        return;
    const int fila = rowAt(0);
    const int columna = columnAt(0);
    sincronizado(m_sincronizando, [&] {
        try {
            if (fila >= 0)
                m_grilla->setTopRow(std::max(fila, m_grilla->FixedRows()));
            if (columna >= 0)
                m_grilla->setLeftCol(std::max(columna, m_grilla->FixedCols()));
        } catch (const ErrorVB &) {
            // A scroll position the grid refuses leaves it where it was.
        }
    });
}

void GrillaFlexVista::resizeEvent(QResizeEvent *evento)
{
    QTableView::resizeEvent(evento);
    informarGeometria();
}

void GrillaFlexVista::informarGeometria()
{
    if (!m_grilla)
        return;
    m_grilla->setWidth(int(Controles::aTwips(width())));
    m_grilla->setHeight(int(Controles::aTwips(height())));
}
