#include "viewer/apertura_cptes.h"

#include "platform/estado_global.h"

namespace Visor {

namespace {
// Set by the program at start from its installation; none at the start (each test's start too).
KD_GLOBAL(std::optional<QString>, g_programaPresupuestos);
KD_GLOBAL(std::optional<QString>, g_programaOrdenesTrabajo);
KD_GLOBAL(std::optional<QString>, g_programaVentas);
constexpr const char *GanchoPresupuestos = "Visor::programaPresupuestos";
constexpr const char *GanchoOrdenesTrabajo = "Visor::programaOrdenesTrabajo";
constexpr const char *GanchoVentas = "Visor::programaVentas";
KD_GANCHO(GanchoPresupuestos, [] { return g_programaPresupuestos.has_value(); });
KD_GANCHO(GanchoOrdenesTrabajo, [] { return g_programaOrdenesTrabajo.has_value(); });
KD_GANCHO(GanchoVentas, [] { return g_programaVentas.has_value(); });

QString instalado(const std::optional<QString> &nombre, const char *gancho)
{
    if (!nombre) {
        EstadoGlobal::faltaGancho(gancho);
        return {};
    }
    return *nombre;
}

// The launcher's text for a program of the program folder.
QString enCarpeta(const QString &nombre)
{
    return QStringLiteral("SHELL:") + nombre.trimmed();
}

bool esTipo(const QString &tc, const char *codigo)
{
    return tc.trimmed().compare(QLatin1String(codigo), Qt::CaseInsensitive) == 0;
}
} // namespace

void fijarProgramaPresupuestos(const QString &nombre)
{
    g_programaPresupuestos = nombre;
}
QString programaPresupuestos()
{
    return instalado(g_programaPresupuestos, GanchoPresupuestos);
}
void fijarProgramaOrdenesTrabajo(const QString &nombre)
{
    g_programaOrdenesTrabajo = nombre;
}
QString programaOrdenesTrabajo()
{
    return instalado(g_programaOrdenesTrabajo, GanchoOrdenesTrabajo);
}
void fijarProgramaVentas(const QString &nombre)
{
    g_programaVentas = nombre;
}
QString programaVentas()
{
    return instalado(g_programaVentas, GanchoVentas);
}

Lanzamiento LanzamientoOT()
{
    return {enCarpeta(programaOrdenesTrabajo()), QString(), false};
}

Lanzamiento LanzamientoPresupuesto(const QString &tc, const QString &idComprobante)
{
    const QString parametro = esTipo(tc, "REC") ? QStringLiteral("@REC:") + idComprobante + u'|' : QString();
    return {enCarpeta(programaPresupuestos()), parametro, false};
}

std::optional<Lanzamiento> LanzamientoModificacion(const QString &tc, const QString &id)
{
    if (esTipo(tc, "PR"))
        return Lanzamiento{
            enCarpeta(programaPresupuestos()),
            QStringLiteral("@Opcion:FrmMvpresupuestos/modificacion| ") + id + QStringLiteral(" |"), true};
    if (esTipo(tc, "OT"))
        return Lanzamiento{
            enCarpeta(programaOrdenesTrabajo()),
            QStringLiteral("@ParametroAdicional=@Opcion:FrmMvOTrabajo/modificacion| NroComprobante=") + id +
                QStringLiteral(" |"),
            true};
    if (esTipo(tc, "RM"))
        return Lanzamiento{enCarpeta(programaVentas()),
                           QStringLiteral("@ParametroAdicional =ModificacionRemitos;"), false};
    if (esTipo(tc, "NP"))
        return Lanzamiento{enCarpeta(programaVentas()),
                           QStringLiteral("@ParametroAdicional=ModificacionPedidos;"), false};
    return std::nullopt;
}

bool ModificacionConIdentificador(const QString &tc)
{
    return esTipo(tc, "PR") || esTipo(tc, "OT") || esTipo(tc, "REC");
}

bool EsRecepcion(const QString &tc)
{
    return esTipo(tc, "REC");
}

QString LineaModificacionRecepcion(const QString &tc, const QString &id, const QString &cuenta)
{
    return QStringLiteral(" @ParametroAdicional = |") + id.left(4) + u'|' + id.mid(4, 8) + u'|' +
           id.right(1) + u'|' + cuenta + QStringLiteral("| ModificacionRecepcion|  @TC=") + tc.trimmed() +
           u'|';
}

QString MensajeIdentificadorInvalido(const QString &id)
{
    return QStringLiteral("El número de comprobante \"%1\" no es válido.").arg(id);
}

} // namespace Visor
