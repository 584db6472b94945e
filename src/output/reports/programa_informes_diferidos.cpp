#include "output/reports/programa_informes_diferidos.h"

#include "platform/estado_global.h"
#include "util/soporte.h"

#include <optional>

namespace ProgramasSuite {

namespace {
// Set by the program at start from its installation values; none at the start (each test's too).
KD_GLOBAL(std::optional<QString>, g_programaInformesDiferidos);
constexpr const char *GanchoInformesDiferidos = "ProgramasSuite::programaInformesDiferidos";
KD_GANCHO(GanchoInformesDiferidos, [] { return g_programaInformesDiferidos.has_value(); });
} // namespace

void fijarProgramaInformesDiferidos(const QString &nombre)
{
    g_programaInformesDiferidos = nombre;
}

QString programaInformesDiferidos()
{
    if (!g_programaInformesDiferidos) {
        EstadoGlobal::faltaGancho(GanchoInformesDiferidos);
        return {};
    }
    return *g_programaInformesDiferidos;
}

bool esProgramaInformesDiferidos()
{
    const QString nombre = programaInformesDiferidos().trimmed();
    return !nombre.isEmpty() && ToziJix2::NombreEjecutable().compare(nombre, Qt::CaseInsensitive) == 0;
}

} // namespace ProgramasSuite
