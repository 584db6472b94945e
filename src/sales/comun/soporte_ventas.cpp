/*
 * Hands amounts, codes, field lookups and the busy pointer to platform functions and reaches the
 * query window through one global callback, which fijarVisorConsulta must fill before
 * MuestraConsulta can show rows.
 */
#include "sales/comun/soporte_ventas.h"

#include "platform/estado_global.h"
#include "platform/tozijix2_campos.h"

namespace ToziJix2 {

namespace {
KD_GLOBAL(VisorConsulta, g_visorConsulta);
constexpr const char *GanchoVisorConsulta = "ToziJix2::MuestraConsulta";
KD_GANCHO(GanchoVisorConsulta, [] { return bool(g_visorConsulta); });
} // namespace

Moneda ValorNumero(const QString &texto)
{
    return TextoAImporte(texto);
}

double ValorDoble(const QString &texto)
{
    return TextoANumero(texto);
}

QString FormatoCodigo(const QString &codigo, int ancho)
{
    // Blank codes end here, before any padding to ancho, so an empty key does not become a run of
    // spaces.
    if (codigo.trimmed().isEmpty())
        return QString();
    return CodigoFormateado(codigo, ancho);
}

QString ConBarraFinal(const QString &ruta)
{
    return ruta.endsWith(u'\\') ? ruta : ruta + u'\\';
}

void CursorEspera(int encendido)
{
    PunteroOcupado(encendido != 0);
}

int IndiceCampo(const QString &nombre, const std::vector<Ventas::CampoEncabezado> &campos)
{
    QStringList nombres;
    for (const auto &c : campos)
        nombres << c.DataField;
    return BuscaCampo(nombre, nombres);
}

bool EsTeclaAceptar(int codigoTecla)
{
    return TeclaSalidaCampo(codigoTecla);
}

void MuestraConsulta(const ADODB::Sentencia &consulta, const QString &cadenaConexion, const QString &titulo)
{
    if (g_visorConsulta)
        g_visorConsulta(consulta, cadenaConexion, titulo);
    else
        EstadoGlobal::faltaGancho(GanchoVisorConsulta);
}

VisorConsulta fijarVisorConsulta(VisorConsulta v)
{
    // After the swap v holds the viewer that was installed before, so the caller can put it back.
    std::swap(g_visorConsulta, v);
    return v;
}

} // namespace ToziJix2
