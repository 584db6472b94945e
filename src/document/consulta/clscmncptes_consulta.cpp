// ClsCmnCptes::ConsultaComprobante: the document picker's class entry, and the factory of its window.

#include "document/consulta/ventana_consulta.h"
#include "document/servicios/clscmncptes.h"
#include "document/servicios/clscmncptes_interno.h"
#include "platform/estado_global.h"

namespace {

// The picker window comes from a factory kept in this global and set from outside.
// ConsultaComprobante asks crearVentana for a window, hands it the type and the filter, shows it
// and copies back what was picked.
KD_GLOBAL(ConsultaCpte::FabricaVentana, g_fabricaVentana);
constexpr const char *GanchoFabricaVentana = "ConsultaCpte::fabricaVentana";
KD_GANCHO(GanchoFabricaVentana, [] { return bool(g_fabricaVentana); });

} // namespace

namespace ConsultaCpte {

// Gives back the factory it replaces, so a caller can put the former one back.
FabricaVentana fijarFabricaVentana(FabricaVentana fabrica)
{
    return std::exchange(g_fabricaVentana, std::move(fabrica));
}

std::unique_ptr<VentanaConsultaComprobantes> crearVentana()
{
    // A factory that returns null counts as no factory: both cases end in the substitute window.
    if (g_fabricaVentana)
        if (std::unique_ptr<VentanaConsultaComprobantes> v = g_fabricaVentana())
            return v;
    EstadoGlobal::faltaGancho(GanchoFabricaVentana);
    return std::make_unique<VentanaConsultaSuplente>();
}

} // namespace ConsultaCpte

void ClsCmnCptes::ConsultaComprobante(const QString &TC, QString &Respuesta, const Condicion &Filtro,
                                      QString &IdComplemento, QString &Proveedor)
{
    ModGlobal::TrampaErrores t = ClsCmnCptesInterno::trampaDeDatos(QStringLiteral("ConsultaComprobante"));
    std::unique_ptr<VentanaConsultaComprobantes> v;
    t.paso([&] { v = ConsultaCpte::crearVentana(); });
    if (!v)
        return;
    ConsultaComprobantes &c = v->Consulta;
    t.paso([&] { c.TC = TC; });
    t.paso([&] { c.Filtro = Filtro; });
    // Cleared before the window is shown, so that closing it without a choice gives an empty
    // Respuesta.
    t.paso([&] { c.NroComprobante.clear(); });
    t.paso([&] { v->Mostrar(); });
    t.paso([&] { Respuesta = c.NroComprobante; });
    t.paso([&] { IdComplemento = c.IdComplemento; });
    t.paso([&] { Proveedor = c.Proveedor; });
    v.reset();
}
