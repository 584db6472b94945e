#include "lookup/formularios_consulta.h"

#include "platform/estado_global.h"

#include <QtDebug>
#include <utility>

namespace {

constexpr const char *GanchoLista = "VentanasConsulta::fabricaLista";
constexpr const char *GanchoArbol = "VentanasConsulta::fabricaArbol";

// The lookup windows Lib_FrmCons3 and Lib_FrmCons3Tree, installed by lookup_ui (LookupUi::instalar).
KD_GLOBAL(VentanasConsulta::FabricaLista, g_fabricaLista);
// The lambda reads the slot when called, so a factory installed later still counts.
KD_GANCHO(GanchoLista, [] { return bool(g_fabricaLista); });
KD_GLOBAL(VentanasConsulta::FabricaArbol, g_fabricaArbol);
KD_GANCHO(GanchoArbol, [] { return bool(g_fabricaArbol); });

// Stand-ins while no window is installed: nobody can choose, so each ends as a cancel.
class ListaAusente : public FormularioConsultaLista {
public:
    void DesmarcarTodos() override {}
    void MostrarModal() override
    {
        qWarning("Lib_FrmCons3: no hay ventana de consulta instalada; la consulta queda cancelada");
        ValorDevuelto = QString();
        CmpsDevueltos.reset();
        Valores.reset();
    }
};

class ArbolAusente : public FormularioConsultaArbol {
public:
    void MostrarModal() override
    {
        qWarning("Lib_FrmCons3Tree: no hay ventana de consulta instalada; la consulta queda cancelada");
        ValorDevuelto = QString();
        Valores.reset();
    }
};

} // namespace

namespace VentanasConsulta {

FabricaLista fijarFabricaLista(FabricaLista fabrica)
{
    // After the swap the parameter holds the previous factory; passing an empty function
    // uninstalls.
    std::swap(g_fabricaLista, fabrica);
    return fabrica;
}

FabricaArbol fijarFabricaArbol(FabricaArbol fabrica)
{
    std::swap(g_fabricaArbol, fabrica);
    return fabrica;
}

std::unique_ptr<FormularioConsultaLista> crearLista()
{
    if (g_fabricaLista) {
        // A null form skips faltaGancho, since the hook itself is present.
        if (auto f = g_fabricaLista())
            return f;
    } else {
        EstadoGlobal::faltaGancho(GanchoLista);
    }
    return std::make_unique<ListaAusente>();
}

std::unique_ptr<FormularioConsultaArbol> crearArbol()
{
    if (g_fabricaArbol) {
        if (auto f = g_fabricaArbol())
            return f;
    } else {
        EstadoGlobal::faltaGancho(GanchoArbol);
    }
    return std::make_unique<ArbolAusente>();
}

} // namespace VentanasConsulta
