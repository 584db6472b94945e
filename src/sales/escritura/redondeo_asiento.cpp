// The rounding line of a sale's accounting entry.

#include "sales/escritura/asiento_venta.h"

#include "platform/errorvb.h"
#include "platform/regional.h"
#include "startup/configuracion.h"

#include <optional>

namespace Ventas {

// Closes a small gap between the debit and credit totals of a sale's accounting entry with one
// extra line. AgregaAjusteRedondeo passes the running totals to AjusteRedondeoAsiento, which
// measures the gap against the configured tolerance and fills account, amount and side straight
// into the entry's current line. That line then goes through AgregaLineaAsiento like any other, so
// the totals must be complete before the adjustment is asked for.
const QString MensajeSinCuentaRedondeo =
    QStringLiteral("No se ha informado la cuenta para imputar el Ajuste por Redondeo del asiento "
                   "(CompraCuentaRedondeo), corrija esto desde configuración y vuelva a intentarlo");

QString MensajeAsientoNoBalancea(const EstadoAsiento &s)
{
    const DatosAsientoEnCurso &a = s.AsientoEnCurso;
    return QStringLiteral("Atencion el asiento no Balancea Verifique los datos ingresados!!!!") + u'\r' +
           s.TrazaAsiento + QStringLiteral("\r\nDebe") + a.TotalDebe.texto() + QStringLiteral("  Haber: ") +
           a.TotalHaber.texto() + QStringLiteral(" Diferencia: ") + (a.TotalDebe - a.TotalHaber).texto();
}

Moneda ToleranciaRedondeoVenta()
{
    const QString texto = ModGlobal::Cfg(QStringLiteral("ToleranciaRedondeo"));
    const std::optional<QString> numero = Regional::numeroInvariante(texto);
    if (!numero)
        return ToleranciaRedondeoPorOmision;
    try {
        const Moneda tolerancia = Moneda::desdeInvariante(*numero);
        // A negative setting gives the default too; 0 is kept and leaves no gap small enough to
        // adjust.
        return tolerancia < Moneda() ? ToleranciaRedondeoPorOmision : tolerancia;
    } catch (const ErrorVB &) { // too large to be an amount
        return ToleranciaRedondeoPorOmision;
    }
}

bool AjusteRedondeoAsiento(Moneda TotalDebe, Moneda TotalHaber, QString &Cuenta, Moneda &Importe, QString &DH)
{
    if (TotalDebe == TotalHaber)
        return false;
    const Moneda diferencia = TotalDebe - TotalHaber;
    const Moneda absoluta = diferencia < Moneda() ? -diferencia : diferencia;
    if (absoluta > ToleranciaRedondeoVenta())
        return false;
    const QString cuentaRedondeo = ModGlobal::Cfg(QStringLiteral("CompraCuentaRedondeo"));
    Cuenta = cuentaRedondeo.trimmed().isEmpty() ? ModGlobal::Cfg(QStringLiteral("CuentaDesCuentosOtorgados"))
                                                : cuentaRedondeo;
    // The line goes on the smaller side: debit 100.00 against credit 100.03 gives -0.03, so 0.03
    // is added as "D".
    DH = diferencia < Moneda() ? QStringLiteral("D") : QStringLiteral("H");
    Importe = absoluta;
    return true;
}

bool AgregaAjusteRedondeo(EstadoAsiento &s, const DocumentoAsiento &d, ADODB::Guion &ListaDeSentencias)
{
    DatosLineaAsiento &l = s.LineaAsiento;
    // True also comes back when nothing was adjusted, whether the totals agree or the gap is
    // beyond the tolerance, so it does not mean that the entry balances.
    if (!AjusteRedondeoAsiento(s.AsientoEnCurso.TotalDebe, s.AsientoEnCurso.TotalHaber, l.Cuenta, l.Importe,
                               l.DebeHaber))
        return true;
    s.TrazaAsiento += QStringLiteral("Ajuste por Redondeo (") + l.Cuenta + QStringLiteral(")  DebeHaber = ") +
                      l.DebeHaber + QStringLiteral("  Importe  ") + l.Importe.texto() + u'\r';
    // Tested after the trace is extended, so the trace shows the attempt with its blank account
    // although no line is added.
    if (l.Cuenta.trimmed().isEmpty())
        return false;
    AgregaLineaAsiento(s, d, ListaDeSentencias);
    return true;
}

} // namespace Ventas
