// The rounding line of a sale's accounting entry.

#include "sales/escritura/asiento_venta.h"

#include "platform/tozijix2.h"
#include "sales/encabezado/soporte_ventas.h"
#include "startup/configuracion.h"

namespace Ventas {

bool AjusteRedondeoAsiento(Moneda TotalDebe, Moneda TotalHaber, QString &Cuenta, Moneda &Importe, QString &DH)
{
    const QString cuentaRedondeo = ModGlobal::Cfg(QStringLiteral("CompraCuentaRedondeo"));
    const QString cuentaDescuentos = ModGlobal::Cfg(QStringLiteral("CuentaDesCuentosOtorgados"));
    if (TotalDebe == TotalHaber)
        return false;
    const Moneda diferencia = TotalDebe - TotalHaber;
    const Moneda tolerancia = ToziJix2::ValorNumero(ModGlobal::Cfg(QStringLiteral("ToleranciaRedondeo")));
    const Moneda absoluta = diferencia < Moneda() ? -diferencia : diferencia;
    if (!(absoluta < tolerancia))
        return false;
    Cuenta = cuentaRedondeo.trimmed().isEmpty() ? cuentaDescuentos : cuentaRedondeo;
    DH = diferencia < Moneda() ? QStringLiteral("D") : QStringLiteral("H");
    Importe = absoluta;
    return true;
}

void AgregaAjusteRedondeo(EstadoAsiento &s, const DocumentoAsiento &d, QStringList &ListaDeSentencias)
{
    DatosLineaAsiento &l = s.LineaAsiento;
    if (!AjusteRedondeoAsiento(s.AsientoEnCurso.TotalDebe, s.AsientoEnCurso.TotalHaber, l.Cuenta, l.Importe,
                               l.DebeHaber))
        return;
    AgregaLineaAsiento(s, d, ListaDeSentencias);
    s.TrazaAsiento += QStringLiteral("Ajuste por Redondeo (") + l.Cuenta + QStringLiteral(")  DebeHaber = ") +
                      l.DebeHaber + QStringLiteral("  Importe  ") + l.Importe.texto() + u'\r';
}

} // namespace Ventas
