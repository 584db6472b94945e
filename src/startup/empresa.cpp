/*
 * Gathers the fiscal identity of the company or of one of its business units, and answers two
 * yes/no questions from the settings. DatosEmpresa works in layers: the unit's row and settings
 * first, then the company's settings for what is still empty. It leaves the resulting VAT
 * condition in two globals, which therefore reflect the latest call.
 */
#include "startup/empresa.h"
#include "platform/estado_global.h"

#include "db/db_dll.h"
#include "platform/tozijix2.h"
#include "platform/valor.h"
#include "startup/configuracion.h"

namespace ModGlobal {

KD_GLOBAL(QString, gCondicionIvaEmpresaTexto);
KD_GLOBAL(std::int16_t, gCondicionIvaEmpresa, 0);
KD_GLOBAL(bool, gUsaServidorTPV, false);

namespace {

// The test is for empty text, so a single blank counts as filled. The argument is evaluated before
// the call: the Cfg read runs even when its value is not used.
void siVacio(QString &salida, const QString &valor)
{
    if (salida.isEmpty())
        salida = valor;
}

} // namespace

// Without a unit, or with one not found, texts the caller passes in non-empty are kept.
void DatosEmpresa(const QString &UnidadNegocio, QString &RazonSocial, QString &Cuit,
                  QString &InicioActividades, QString &IngresosBrutos, QString &CondicionIva,
                  QString &PuntoVenta, QString &Domicilio)
{
    if (!UnidadNegocio.isEmpty()) {
        DB_Dll &db = gDB_Dll();
        ADODB::Recordset rs;
        if (db.ExisteEnTabla(QStringLiteral("v_ta_unidadNegocio"), ToziJix2::CodigoFormateado(UnidadNegocio),
                             QStringLiteral("codigo"), &rs)) {
            const auto campo = [&rs](const char *nombre) {
                return ToziJix2::ValorNoNulo(rs.Fields(QString::fromLatin1(nombre)).Value()).texto();
            };
            RazonSocial = campo("razon_social");
            Cuit = campo("Cuit");
            // The unit's own Cuit decides: without one, everything but PuntoVenta is cleared so
            // that the company's data replaces it as a set.
            if (!Cuit.isEmpty()) {
                const QString unidad = UnidadNegocio.trimmed();
                const auto deLaUnidad = [&unidad](const char *prefijo) {
                    // Trimming turns the " " of a missing key into empty text, which lets the
                    // company's value step in below.
                    return Cfg(QString::fromLatin1(prefijo) + unidad).trimmed();
                };
                InicioActividades = deLaUnidad("INICIO_ACTIVIDADES_UN_");
                IngresosBrutos = deLaUnidad("INGRESOS_BRUTOS_UN_");
                CondicionIva = deLaUnidad("CONDICIONIVA_UN_");
                Domicilio = deLaUnidad("DOMICILIO_UN_");
            } else {
                RazonSocial.clear();
                InicioActividades.clear();
                IngresosBrutos.clear();
                CondicionIva.clear();
                Domicilio.clear();
            }
            PuntoVenta = campo("PDV").trimmed();
        }
        db.CierraRecordset(rs);
    }
    siVacio(RazonSocial, Cfg(QStringLiteral("NOMBRE")));
    siVacio(Cuit, Cfg(QStringLiteral("cuit")));
    siVacio(CondicionIva, Cfg(QStringLiteral("CONDIVAEMPRESA")));
    siVacio(InicioActividades, Cfg(QStringLiteral("INICIOACTIVIDADES")).trimmed());
    siVacio(IngresosBrutos, Cfg(QStringLiteral("NROINGRESOSBRUTOS")).trimmed());
    if (Domicilio.isEmpty()) {
        // Missing parts still add their blank; "Mitre", "120", "2", "B" give "Mitre 120  2 B".
        Domicilio = Cfg(QStringLiteral("CALLE")) + QLatin1Char(' ') + Cfg(QStringLiteral("NUMERO")) +
                    QStringLiteral("  ") + Cfg(QStringLiteral("PISO")) + QLatin1Char(' ') +
                    Cfg(QStringLiteral("Departamento"));
    }
    gCondicionIvaEmpresaTexto = CondicionIva;
    gCondicionIvaEmpresa = Valor(CondicionIva).CInt();
}

bool CargaAlicuotasIVA(float &Alicuota)
{
    // A single-precision rate (10.7 is 10.69999981) is taken at four decimals, as the settings are.
    const Moneda buscada = Moneda::desdeDouble(double(Alicuota));
    // Reading stops at the first setting that matches.
    for (const char *clave : {"PIVA", "PIVAREC", "PIVADIF", "PIVADIF1", "PIVADIF2"})
        if (ToziJix2::TextoAImporte(Cfg(QString::fromLatin1(clave))) == buscada)
            return true;
    return false;
}

bool UsaServidorTPV()
{
    try {
        // Any non-blank text means yes, even "0".
        return !Cfg(QStringLiteral("TPV_SERVER")).trimmed().isEmpty();
    } catch (...) {
        return false;
    }
}

} // namespace ModGlobal
