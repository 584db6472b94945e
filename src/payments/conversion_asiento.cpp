#include "payments/conversion_asiento.h"

#include "db/db_dll.h"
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
                            const Moneda &Cotizacion, QString &Sql)
{
    if (Valor::Val(CodigoMoneda) < 2)
        return;
    const QString R = DB_Dll::SQLValue(Valor(Cotizacion), QStringLiteral("@"));
    const QString C = ToziJix2::CodigoFormateado(CodigoMoneda.trimmed(), 4);
    const auto texto = [](const QString &t) { return DB_Dll::SQLValue(Valor(t)); };
    QStringList piezas;
    piezas << QStringLiteral("update mv_asientos set importe = importe * ") + R +
                  QStringLiteral(", Moneda = ") + texto(C) + QStringLiteral(", COTIZACION =  ") + R;
    for (const char *columna : ColumnasConvertidas) {
        const QString c = QLatin1String(columna);
        piezas << u',' + c + QStringLiteral(" = ") + c + QStringLiteral(" * ") + R;
    }
    piezas << QStringLiteral(" WHERE (MES_OPERATIVO = ") + QString::number(Mes) +
                  QStringLiteral(" AND [NUMERO ASIENTO] = ") + QString::number(NumeroAsiento) +
                  QStringLiteral(" AND TIPO_REG = ") + texto(TipoReg) + QStringLiteral(" AND PERIODO = ") +
                  DB_Dll::SQLValue(Valor(Valor::Val(Periodo)), QStringLiteral("@")) +
                  QStringLiteral(" AND (TC = ") + texto(TC) + QStringLiteral(" AND SUCURSAL = ") +
                  texto(Sucursal) + QStringLiteral(" AND NUMERO = ") + texto(Numero) +
                  QStringLiteral(" AND LETRA = ") + texto(Letra) + QStringLiteral("))");
    piezas << QString();
    Sql.clear();
    for (const QString &p : piezas)
        Sql += u'\r' + p;
}

} // namespace ModMediosDePago
