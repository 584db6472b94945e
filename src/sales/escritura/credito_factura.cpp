// What an invoice can still be credited, and the check of a new credit note against it.
#include "sales/escritura/credito_factura.h"

#include "platform/tozijix2.h"
#include "sales/comun/ayudas_ventas.h"
#include "util/formato.h"
#include "util/soporte.h"

namespace Ventas {

namespace {

Moneda importeDe(const std::shared_ptr<ADODB::Recordset> &rs, const QString &columna)
{
    if (!rs || rs->Eof())
        return Moneda();
    const Valor v = ToziJix2::ValorNoNulo(rs->Fields(columna).Value());
    if (v.esEmpty())
        return Moneda();
    return v.esTexto() ? ToziJix2::TextoAImporte(v.texto()) : v.CCur();
}

QString pesos(const Moneda &m)
{
    return QStringLiteral("$ ") + ModGlobal::FmtMoneda(Valor(m), 2, true);
}

} // namespace

bool EsNotaDeCredito(const QString &TC)
{
    return AyudasVentas::unoDeRecortado(TC, {"NC", "NCFP"});
}

std::optional<CreditoFactura> LeeCreditoFactura(ADODB::Connection &cn, const QString &TC,
                                                const QString &IdComprobante, const QString &TCNota,
                                                const QString &IdNota)
{
    CreditoFactura f;
    f.TC = TC.trimmed();
    f.IdComprobante = IdComprobante.trimmed();
    const auto factura = cn.Execute(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = ? AND "
                                                   "IDCOMPROBANTE = ? AND IDCOMPLEMENTO = 0"),
                                    {Valor(f.TC), Valor(f.IdComprobante)});
    if (!factura || factura->Eof())
        return std::nullopt;
    f.total = importeDe(factura, QStringLiteral("IMPORTE"));
    QString sql =
        QStringLiteral("SELECT SUM(IMPORTE) AS ACREDITADO FROM V_MV_CPTE WHERE TC IN ('NC', 'NCFP') "
                       "AND TCORIGEN = ? AND COMPROBANTEORIGEN = ? AND IDCOMPLEMENTO = 0 AND "
                       "COALESCE(ANULADA, 0) = 0");
    QList<Valor> valores{Valor(f.TC), Valor(f.IdComprobante)};
    if (!TCNota.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND NOT (TC = ? AND IDCOMPROBANTE = ?)");
        valores << Valor(TCNota.trimmed()) << Valor(IdNota.trimmed());
    }
    const auto notas = cn.Execute(sql, valores);
    f.acreditado = importeDe(notas, QStringLiteral("ACREDITADO"));
    return f;
}

QString ClaveCreditoFactura(const QString &TC, const QString &IdComprobante)
{
    return QStringLiteral("NOTAS DE CREDITO ") + TC.trimmed() + u' ' + IdComprobante.trimmed();
}

QString ExcesoDeNotaDeCredito(const CreditoFactura &f, const Moneda &nota)
{
    if (nota <= f.disponible())
        return QString();
    const Moneda queda = f.disponible() > Moneda() ? f.disponible() : Moneda();
    QString texto = QStringLiteral("La Nota de Crédito por ") + pesos(nota) +
                    QStringLiteral(" supera lo que queda por acreditar de la factura ") +
                    ToziJix2::TextoClaveComprobante(f.TC, f.IdComprobante) +
                    QStringLiteral(".\r\n\r\nTotal de la factura (con sus descuentos): ") + pesos(f.total) +
                    QStringLiteral("\r\nYa acreditado por otras notas de crédito: ") + pesos(f.acreditado) +
                    QStringLiteral("\r\nQueda por acreditar: ") + pesos(queda) + QStringLiteral("\r\n\r\n");
    if (queda == Moneda())
        texto +=
            QStringLiteral("La factura ya está acreditada por completo y no admite otra nota de crédito: "
                           "la nota no se grabó. Aplíquela a otra factura.");
    else
        texto += QStringLiteral("La nota no se grabó. Reduzca sus cantidades o precios hasta ") +
                 pesos(queda) + QStringLiteral(" como máximo, o aplíquela a otra factura.");
    return texto;
}

} // namespace Ventas
