#include "messaging/mail/estado_envio.h"

#include "platform/estado_global.h"
#include "util/soporte.h"

namespace Mensajeria {

namespace {

KD_GLOBAL(int, g_estadoPropio, 0);
using PunteroEstado = int *;
KD_GLOBAL(PunteroEstado, g_estado, nullptr);
KD_GLOBAL(ProgramasSuite, g_programas);
KD_GLOBAL(ServidoresCorreo, g_servidores);

} // namespace

KD_GLOBAL(QStringList, gDestinatariosSeleccionados, {QString()});

void fijarEstadoEnvioAutomatico(int &estado)
{
    g_estado = &estado;
}

int &estadoEnvioAutomatico()
{
    return g_estado ? *g_estado : g_estadoPropio;
}

void fijarProgramasSuite(const ProgramasSuite &programas)
{
    g_programas = programas;
}

const ProgramasSuite &programasSuite()
{
    return g_programas;
}

void fijarServidoresCorreo(const ServidoresCorreo &servidores)
{
    g_servidores = servidores;
}

const ServidoresCorreo &servidoresCorreo()
{
    return g_servidores;
}

bool esPrograma(const QString &nombre)
{
    const QString n = nombre.trimmed();
    return !n.isEmpty() && ToziJix2::NombreEjecutable().compare(n, Qt::CaseInsensitive) == 0;
}

} // namespace Mensajeria
