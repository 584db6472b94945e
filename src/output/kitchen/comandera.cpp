/*
 * Cuts the fixed-size records of the printer file into text fields by a table of offsets and
 * searches them, in file order, for one that belongs to this workstation. The search works
 * directly on the global gComandera: each record read replaces it before it is tested, so its
 * content means something only when Encontrada was set by that same call.
 */
#include "output/kitchen/comandera.h"

#include "document/servicios/impresora_comprobante.h"
#include "document/stock/stock_insumos.h"
#include "platform/estado_global.h"
#include "platform/ini.h"

#include <QDir>
#include <QFile>

namespace ModGlobal {

KD_GLOBAL(RegistroComandera, gComandera);

namespace {

// Offset and width count bytes, so the record is cut before its text is decoded. The offsets are
// absolute and leave gaps: bytes 409 and 410, after Puerto, belong to no entry.
struct CampoComandera {
    QString RegistroComandera::*miembro;
    int desde;
    int ancho;
};

// The fields read, by byte offset and width; the others are not used by this program.
const CampoComandera CamposComandera[] = {
    {&RegistroComandera::Equipo, 0, 254},           {&RegistroComandera::NombreComandera, 254, 150},
    {&RegistroComandera::Puerto, 404, 5},           {&RegistroComandera::MuestraEmpresa, 411, 1},
    {&RegistroComandera::TextoEmpresa, 412, 150},   {&RegistroComandera::MuestraDireccion, 562, 1},
    {&RegistroComandera::TextoDireccion, 563, 150}, {&RegistroComandera::MuestraComprobante, 713, 1},
    {&RegistroComandera::MuestraCliente, 714, 1},   {&RegistroComandera::MuestraPie, 715, 1},
    {&RegistroComandera::TextoPie, 716, 150},       {&RegistroComandera::LineaDetallada, 907, 1},
};

} // namespace

RegistroComandera RegistroComandera::desdeBytes(const QByteArray &bytes)
{
    RegistroComandera r;
    for (const CampoComandera &c : CamposComandera)
        r.*(c.miembro) = Ini::desdeAnsi(bytes.mid(c.desde, c.ancho));
    return r;
}

bool RegistroComandera::activo(const QString &campo)
{
    return LimpiaTextoFijo(campo).compare(u"S", Qt::CaseInsensitive) == 0;
}

void LeeComandera(bool &Encontrada, const QString &NombreComandera)
{
    QFile archivo(Ini::rutaLocal(QDir(Ini::carpetaPrograma()).filePath(ArchivoComanderas)));
    if (!archivo.exists() || !archivo.open(QIODevice::ReadOnly))
        return;
    const QString estacion = ClaveEstacionImpresion().trimmed();
    const QString buscado = NombreComandera.trimmed();
    // The division drops an incomplete tail: 1900 bytes give 2 records, and the last 80 are not
    // read.
    const qint64 registros = archivo.size() / RegistroComandera::Largo;
    for (qint64 n = 0; n < registros; ++n) {
        const QByteArray bytes = archivo.read(RegistroComandera::Largo);
        // The count comes from the size taken before the loop, so a read that still falls short
        // ends the search instead of decoding part of a record.
        if (bytes.size() < RegistroComandera::Largo)
            return;
        gComandera = RegistroComandera::desdeBytes(bytes);
        if (LimpiaTextoFijo(gComandera.Equipo).compare(estacion, Qt::CaseInsensitive) != 0)
            continue;
        const QString nombre = LimpiaTextoFijo(gComandera.NombreComandera);
        if (nombre.isEmpty())
            continue;
        if (!buscado.isEmpty() && nombre.compare(buscado, Qt::CaseInsensitive) != 0)
            continue;
        Encontrada = true;
        return;
    }
}

} // namespace ModGlobal
