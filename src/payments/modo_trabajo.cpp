/*
 * Loads and stores the work mode under setting keys built from the machine name. Cargar and Grabar
 * take their keys from the same Clave functions, so what one stores the other can find. The print
 * format is not kept as a value of its own for the machine: Grabar turns it into a folder, while
 * Cargar deduces it from the general settings.
 */
#include "payments/modo_trabajo.h"

#include "platform/tozijix2.h"
#include "platform/valor.h"
#include "startup/configuracion.h"

namespace ModoTrabajo {

namespace {

bool esSi(const QString &valor)
{
    return valor.trimmed().compare(QStringLiteral("SI"), Qt::CaseInsensitive) == 0;
}

// Single path for the writes here, so they share the group and the options.
void grabar(const QString &clave, const QString &valor)
{
    ModGlobal::GrabaDfg(clave, Valor(valor), QString(), false, QStringLiteral("DATOS"), true, false);
}

} // namespace

QString ClaveModo(const QString &maquina)
{
    return QStringLiteral("ModoTpv_") + maquina.toUpper().trimmed();
}

QString ClaveComprobante(const QString &maquina)
{
    return maquina.toUpper() + QStringLiteral("_CUVX_CPTE_PC");
}

QString ClaveRuta(const QString &maquina)
{
    return maquina.toUpper().trimmed() + QStringLiteral("_RUTA_FORMULARIOS_EFACTURA");
}

Modo ModoDeValor(const QString &valor)
{
    const QString v = valor.trimmed();
    if (v.compare(QStringLiteral("P"), Qt::CaseInsensitive) == 0)
        return Modo::PuntoDeVenta;
    if (v.compare(QStringLiteral("N"), Qt::CaseInsensitive) == 0)
        return Modo::Completo;
    return Modo::General;
}

QString RutaDeFormato(Formato formato, const QString &carpeta)
{
    const QString base = ToziJix2::CarpetaConBarra(carpeta);
    switch (formato) {
    case Formato::Mm80:
        return base + QStringLiteral("RPTS_EFACTURA80MM\\");
    case Formato::Mm58:
        return base + QStringLiteral("RPTS_EFACTURA58MM\\");
    case Formato::A4:
        return base + QStringLiteral("RPTS_EFACTURA\\");
    case Formato::Personalizado:
        // Leaves the switch for the empty result: a custom format has no folder of its own.
        break;
    }
    return {};
}

Eleccion Cargar()
{
    const QString maquina = ToziJix2::NombreMaquina();
    Eleccion e;
    e.modo = ModoDeValor(ModGlobal::Cfg(ClaveModo(maquina)));
    e.comprobante = ModGlobal::Cfg(ClaveComprobante(maquina)).trimmed();
    const QString clave = QStringLiteral("FormatoImpresionEfactura");
    if (ModGlobal::Cfg(clave).trimmed().isEmpty())
        grabar(clave, QStringLiteral("PERSONALIZADO"));
    // Read again, not reused, because the step above may just have filled it; a blank setting thus
    // ends as Personalizado.
    if (ModGlobal::Cfg(clave).trimmed().compare(QStringLiteral("PERSONALIZADO"), Qt::CaseInsensitive) == 0) {
        e.formato = Formato::Personalizado;
    } else {
        const QString general = ModGlobal::Cfg(QStringLiteral("RUTA_FORMULARIOS_EFACTURA"));
        // The folder's text decides: "RPTS_EFACTURA58MM\" gives Mm58, and a folder with neither
        // number gives A4.
        if (general.contains(QStringLiteral("80")))
            e.formato = Formato::Mm80;
        else if (general.contains(QStringLiteral("58")))
            e.formato = Formato::Mm58;
        else
            e.formato = Formato::A4;
    }
    e.leyendaGeneral =
        QStringLiteral("Configuración General Modo : ") +
        (esSi(ModGlobal::Cfg(QStringLiteral("ModoTPVConsFinal"))) ? QStringLiteral("PUNTO DE VENTA")
                                                                  : QStringLiteral("NORMAL"));
    return e;
}

void Grabar(const Eleccion &e)
{
    const QString maquina = ToziJix2::NombreMaquina();
    // Stays empty for General. The empty text is still stored, replacing an earlier "P" or "N",
    // and ModoDeValor reads it back as General.
    QString modo;
    if (e.modo == Modo::PuntoDeVenta)
        modo = QStringLiteral("P");
    else if (e.modo == Modo::Completo)
        modo = QStringLiteral("N");
    grabar(ClaveModo(maquina), modo);
    grabar(ClaveComprobante(maquina), e.comprobante.trimmed());
    // The folder setting already stored for this machine is left as it was.
    if (e.formato == Formato::Personalizado)
        return;
    grabar(ClaveRuta(maquina), RutaDeFormato(e.formato, ToziJix2::CarpetaInformes()));
}

} // namespace ModoTrabajo
