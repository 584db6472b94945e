#pragma once
// The statement that turns the accounting entry of a document entered in a foreign currency into
// local currency: every amount column of each line of that entry multiplied by the rate, and the
// currency and rate recorded on the lines. It is built as a statement of the save script, its values
// bound; nothing runs here.
//
//   ADODB::Sentencia sql;
//   ModMediosDePago::ConvierteAsientoMoneda(QStringLiteral("FC"), QStringLiteral("0001"),
//       QStringLiteral("00000123"), QStringLiteral("A"), 3, 42, QStringLiteral("V"),
//       QStringLiteral("2026"), QStringLiteral("3"), Moneda::desdeTexto("1085.2"), sql);
//   // sql.texto: "\rupdate mv_asientos set importe = importe * ?, Moneda = ?, ..." over 15 lines;
//   // sql.valores: 1085.2, "   3", 1085.2, ...

#include "platform/ado/ado.h"
#include "platform/moneda.h"

#include <cstdint>
#include <QString>

namespace ModMediosDePago {

// The amount columns of the entry lines that the conversion multiplies besides `importe`, in the
// order the statement names them.
extern const char *const ColumnasConvertidas[13];

// Currency number (read as a number) below 2: Sql stays as it came. Otherwise Sql becomes one
// UPDATE of MV_ASIENTOS over fifteen lines, each piece preceded by a carriage return, selecting the
// lines of the entry (month, entry number, register type, period) of the document (TC, SUCURSAL,
// NUMERO, LETRA). Every value is bound to its marker; the period as the number it reads as.
void ConvierteAsientoMoneda(const QString &TC, const QString &Sucursal, const QString &Numero,
                            const QString &Letra, std::int16_t Mes, std::int32_t NumeroAsiento,
                            const QString &TipoReg, const QString &Periodo, const QString &CodigoMoneda,
                            const Moneda &Cotizacion, ADODB::Sentencia &Sql);

} // namespace ModMediosDePago
