#pragma once
// Printing the accounting entries of an accounting document (what the print driver does for the
// accounting types instead of a document report), and the accounting subsystem's print of one
// entry that it calls.
//
//   ModGlobal::ImprimeAsientosComprobante(QStringLiteral("NCPE"), QStringLiteral("0001000000123A"),
//                                         QStringLiteral("15/03/2024"), false);
//
// ast::ImprimeAsiento is installed by the program (the accounting subsystem's print of entries).

#include "platform/valor.h"

#include <functional>
#include <QString>

namespace ast {

// ast.ImprimeAsiento: prints entry lines of MV_ASIENTOS (type, point of sale, number, letter, month,
// entry number, period; period 0 prints every entry of the document), with the cost-centre report
// when CentroCosto, on screen when Pantalla, on the 80-mm form when Mm80.
using RutinaImprimeAsiento =
    std::function<void(const QString &TC, const QString &Sucursal, const QString &Numero,
                       const QString &Letra, const QString &Mes, const QString &NumeroAsiento,
                       const Valor &Periodo, bool CentroCosto, bool Pantalla, bool Mm80)>;
// Installs the routine; the previous one comes back.
RutinaImprimeAsiento fijarImprimeAsiento(RutinaImprimeAsiento rutina);
void ImprimeAsiento(const QString &TC, const QString &Sucursal, const QString &Numero, const QString &Letra,
                    const QString &Mes, const QString &NumeroAsiento, const Valor &Periodo, bool CentroCosto,
                    bool Pantalla, bool Mm80);

} // namespace ast

namespace ModGlobal {

// Shows, one after the other on screen, every entry of the document (point of sale, number and letter
// from the 13-character id) dated Fecha (dd/mm/yyyy), with the cost-centre report when CentroCosto.
// A date that is not one raises to the caller's trap; so does a failed query. No entry: nothing.
void ImprimeAsientosComprobante(const QString &TC, const QString &IdComprobante, const QString &Fecha,
                                bool CentroCosto);

} // namespace ModGlobal
