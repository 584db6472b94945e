// The lot forms' factories and the stand-ins that answer without one.

#include "document/stock/formularios_lotes.h"

#include "platform/estado_global.h"
#include "platform/servicios.h"

namespace {

KD_GLOBAL(FormulariosLotes::FabricaCargaLotes, g_fabricaCargaLotes);
KD_GLOBAL(FormulariosLotes::FabricaLoteyPosicion, g_fabricaLoteyPosicion);
constexpr const char *GanchoCargaLotes = "FormulariosLotes::FrmCargaLotesySeries";
constexpr const char *GanchoLoteyPosicion = "FormulariosLotes::FrmLoteyPosicion";
KD_GANCHO(GanchoCargaLotes, [] { return bool(g_fabricaCargaLotes); });
KD_GANCHO(GanchoLoteyPosicion, [] { return bool(g_fabricaLoteyPosicion); });

} // namespace

void FrmCargaLotesySeriesPendiente::MostrarModal()
{
    if (!EsConsultaDeSerieLote()) { // an entry form builds its lists only when accepted
        setSeries(SeriesAnteriores());
        setLotes(LotesAnteriores());
    }
}

void FrmLoteyPosicionPendiente::MostrarModal()
{
    setPosiciones(PosicionesAnteriores());
    setLotes(LotesAnteriores());
}

namespace FormulariosLotes {

FabricaCargaLotes fijarFabricaCargaLotes(FabricaCargaLotes fabrica)
{
    FabricaCargaLotes anterior = std::move(g_fabricaCargaLotes);
    g_fabricaCargaLotes = std::move(fabrica);
    return anterior;
}

FabricaLoteyPosicion fijarFabricaLoteyPosicion(FabricaLoteyPosicion fabrica)
{
    FabricaLoteyPosicion anterior = std::move(g_fabricaLoteyPosicion);
    g_fabricaLoteyPosicion = std::move(fabrica);
    return anterior;
}

std::unique_ptr<FrmCargaLotesySeries> crearCargaLotes()
{
    if (!g_fabricaCargaLotes)
        EstadoGlobal::faltaGancho(GanchoCargaLotes);
    else if (std::unique_ptr<FrmCargaLotesySeries> f = g_fabricaCargaLotes())
        return f;
    return cargaLotesPendiente();
}

std::unique_ptr<FrmLoteyPosicion> crearLoteyPosicion()
{
    if (!g_fabricaLoteyPosicion)
        EstadoGlobal::faltaGancho(GanchoLoteyPosicion);
    else if (std::unique_ptr<FrmLoteyPosicion> f = g_fabricaLoteyPosicion())
        return f;
    return loteyPosicionPendiente();
}

std::unique_ptr<FrmCargaLotesySeries> cargaLotesPendiente()
{
    return std::make_unique<FrmCargaLotesySeriesPendiente>();
}

std::unique_ptr<FrmLoteyPosicion> loteyPosicionPendiente()
{
    return std::make_unique<FrmLoteyPosicionPendiente>();
}

} // namespace FormulariosLotes
