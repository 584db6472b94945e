#include "payments/conversion_asiento.h"

#include "platform/tozijix2.h"
#include "platform/valor.h"

#include <QStringList>

namespace ModMediosDePago {

const char *const ColumnasConvertidas[13] = {
    "CabImporte",     "LIVA_ImpNetoGrav", "LIVA_ImpNetoNGrav", "LIVA_EXENTO",        "LIVA_ImpIVA",
    "LIVA_ImpIVARec", "LIVA_Ret_Perc",    "LIVA_Ret_IBtos",    "LIVA_Ret_Ganancias", "LIVA_TOTAL",
    "LIVA_ImpIva2",   "LIVA_ImpIva3",     "LIVA_ImpIva4"};

void ConvierteAsientoMoneda(const QString &TC, const QString &Sucursal, const QString &Numero,
                            const QString &Letra, std::int16_t Mes, std::int32_t NumeroAsiento,
                            const QString &TipoReg, const QString &Periodo, const QString &CodigoMoneda,
                            const Moneda &Cotizacion, ADODB::Sentencia &Sql)
{
    if (Valor::Val(CodigoMoneda) < 2)
        return;
    const Valor R(Cotizacion);
    QList<Valor> valores{R, Valor(ToziJix2::CodigoFormateado(CodigoMoneda.trimmed(), 4)), R};
    QStringList piezas;
    piezas << QStringLiteral("update mv_asientos set importe = importe * ?, Moneda = ?, COTIZACION =  ?");
    for (const char *columna : ColumnasConvertidas) {
        const QString c = QLatin1String(columna);
        piezas << u',' + c + QStringLiteral(" = ") + c + QStringLiteral(" * ?");
        valores << R;
    }
    piezas << QStringLiteral(
        " WHERE (MES_OPERATIVO = ? AND [NUMERO ASIENTO] = ? AND TIPO_REG = ? AND PERIODO = ? "
        "AND (TC = ? AND SUCURSAL = ? AND NUMERO = ? AND LETRA = ?))");
    // The period as the number it reads as, to four decimals.
    valores << Valor(int(Mes)) << Valor(NumeroAsiento) << Valor(TipoReg)
            << Valor(Valor(Valor::Val(Periodo)).CCur()) << Valor(TC) << Valor(Sucursal) << Valor(Numero)
            << Valor(Letra);
    piezas << QString();
    Sql = ADODB::Sentencia{};
    for (const QString &p : piezas)
        Sql.texto += u'\r' + p;
    Sql.valores = std::move(valores);
}

} // namespace ModMediosDePago
