/*
 * Lays a grid over a top-level window and feeds it the window's settings. The first show centres
 * the window and, unless Form_Load has already run, calls it to copy sql, valores and PrimaryKey
 * to the grid, so they must be set before that. Later shows neither move nor reload it. Each
 * resize event passes through Form_Resize, which works in twips.
 */
#include "controls/frmplanilladatos.h"

#include "controls/kddbgrid.h"
#include "db/db_dll.h"
#include "platform/trampa.h"
#include "util/controles.h"

#include <QScreen>
#include <QStyle>

namespace {
using Controles::TwipsPorPixel;
constexpr float Margen = 100; // twips the grid leaves to the window's edges
constexpr std::int16_t FilasPorPagina = 2000;

int pixeles(float twips)
{
    return qMax(0, qRound(twips / TwipsPorPixel));
}
} // namespace

frmPlanillaDatos::frmPlanillaDatos(QWidget *padre) : QWidget(padre, Qt::Window)
{
    setObjectName(QStringLiteral("frmPlanillaDatos"));
    setWindowTitle(QStringLiteral("Planilla de Datos"));
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    resize(pixeles(10560), pixeles(6135));
    KdDbGridUDB1 = new KdDbGridUDB(this);
    KdDbGridUDB1->setObjectName(QStringLiteral("KdDbGridUDB1"));
    KdDbGridUDB1->setGeometry(0, 0, pixeles(10575), pixeles(6135));
}

void frmPlanillaDatos::Form_Load()
{
    m_cargada = true;
    // Each step ignores its error and the next one runs.
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("frmPlanillaDatos.Form_Load"));
    KdDbGridUDB *g = KdDbGridUDB1;
    t.paso([&] { g->pColorIntercalado = true; });
    t.paso([&] { g->Columnas = true; });
    t.paso([&] { g->PrimaryKey = PrimaryKey; });
    t.paso([&] { g->PageSize = FilasPorPagina; });
    t.paso([&] {
        g->sql = sql;
        g->valores = valores;
    });
    t.paso([&] { g->pConnString = gDB_Dll().gConnString; });
    // Goes last because the grid takes the query, the page size and the connection string when
    // this call runs; setting them afterwards would change nothing on screen.
    t.paso([&] { g->LoadKdDBGrid(); });
}

void frmPlanillaDatos::Form_Resize()
{
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("frmPlanillaDatos.Form_Resize"));
    t.paso([&] { KdDbGridUDB1->setWidth(Width() - Margen); });
    t.paso([&] { KdDbGridUDB1->setHeight(Height() - Margen); });
}

float frmPlanillaDatos::Width() const
{
    const int px = frameGeometry().width();
    // Whole pixels lose the fraction: 10000 twips give 667 pixels, which would read back as 10005.
    // The stored size is returned while it still rounds to the frame's pixels; otherwise the
    // frame's present size is converted.
    return pixeles(m_anchoTwips) == px ? m_anchoTwips : float(px) * TwipsPorPixel;
}

float frmPlanillaDatos::Height() const
{
    const int px = frameGeometry().height();
    return pixeles(m_altoTwips) == px ? m_altoTwips : float(px) * TwipsPorPixel;
}

void frmPlanillaDatos::setWidth(float twips)
{
    m_anchoTwips = twips;
    // resize() takes the size without the frame, so the frame's share is subtracted: 667 pixels
    // with 16 of borders leave 651 for the inside.
    resize(qMax(0, pixeles(twips) - (frameGeometry().width() - width())), height());
}

void frmPlanillaDatos::setHeight(float twips)
{
    m_altoTwips = twips;
    resize(width(), qMax(0, pixeles(twips) - (frameGeometry().height() - height())));
}

void frmPlanillaDatos::showEvent(QShowEvent *evento)
{
    if (!m_centrada) {
        m_centrada = true;
        if (const QScreen *pantalla = screen()) {
            const QRect zona = pantalla->availableGeometry();
            move(zona.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
        }
    }
    if (!m_cargada)
        Form_Load();
    QWidget::showEvent(evento);
}

void frmPlanillaDatos::resizeEvent(QResizeEvent *evento)
{
    QWidget::resizeEvent(evento);
    Form_Resize();
}
