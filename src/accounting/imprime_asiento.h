#pragma once
// Printing accounting entry lines of MV_ASIENTOS through the report component: every line of a
// document's entries (period 0, as a number or as the text "0") or the lines of one entry (its
// period, month and entry number), in the sheet ("Asientos"), 80 mm ticket ("Asientos_80mm") or
// cost-centre ("AsientoCCosto") layout, to the screen or to the printer.
//
//   ast::ImprimeAsientoReporte(QStringLiteral("NCPE"), QStringLiteral("0001"), QStringLiteral("00000123"),
//                              QStringLiteral("A"), QStringLiteral("3"), QStringLiteral("10"), Valor(2024),
//                              false, true, false); // entry 10 of March, period 2024, sheet, preview
//
// The program installs it as ast::ImprimeAsiento, which the print driver of accounting documents
// and the cash movements call. The report reads the entry lines through the program's open
// connection.

#include "platform/valor.h"

#include <array>
#include <QString>
#include <QStringList>

namespace ast {

// What one print of entries hands the report component.
struct ImpresionAsiento {
    QString reporte;               // "Asientos", "Asientos_80mm" or "AsientoCCosto"
    QString seleccion;             // the record-selection formula
    QStringList formulas;          // "EMPRESA = '<company>'", "ENQUEMONEDA = '1'"
    std::array<QString, 3> extras; // "AsientoSueldosCC" first for the cost-centre layout
    bool pantalla = false;
};

// The print of those arguments. The document's four values are trimmed and quoted (apostrophes
// doubled); for one entry the period is quoted as it comes, and the month and the entry number
// enter as whole numbers. ErrorVB InvalidProcedureCall when one entry is asked for and its month or
// entry number is not a whole number, or its period is null. Reads the setting "NOMBRE" (untrimmed).
ImpresionAsiento PreparaImpresionAsiento(const QString &TC, const QString &Sucursal, const QString &Numero,
                                         const QString &Letra, const QString &MesOperativo,
                                         const QString &NumeroAsiento, const Valor &Periodo,
                                         bool ConCentroCosto, bool APantalla, bool Formato80mm);

// ast.ImprimeAsiento: prepares the print and runs it on the report component (destination, the
// report file "<layout>.rpt" of the report folder, the closing call with 10). Errors reach the
// caller's trap; a report file that cannot be read is told by the component, naming it.
void ImprimeAsientoReporte(const QString &TC, const QString &Sucursal, const QString &Numero,
                           const QString &Letra, const QString &MesOperativo, const QString &NumeroAsiento,
                           const Valor &Periodo, bool ConCentroCosto, bool APantalla, bool Formato80mm);

} // namespace ast
