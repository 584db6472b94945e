#pragma once
// The record selection and the sort fields of a report run, written in the report formula language,
// turned into SQL whose values are bound. The language: a field "{table.field}" (the field's name
// may hold single blanks and hyphens between words: "{MV_ASIENTOS.NUMERO ASIENTO}") compared (=, <>, <,
// >, <=, >=) with a quoted text ('it''s': an apostrophe doubled inside) or a number, conditions
// joined by AND and OR (any case; AND binds first), parentheses; sort fields "+{table.field}"
// (ascending) or "-{table.field}" (descending). Texts are compared as the database compares texts
// everywhere (no case, trailing blanks ignored).
//
//   Reportes::ConsultaFormula c = Reportes::TraduceSeleccion(
//       QStringLiteral("{V_MV_CPTE.TC} = 'FC  ' AND {V_MV_CPTE.IDCOMPLEMENTO} = 0"), resolver);
//   // c.where: "(t1.TC = ? AND t1.IDCOMPLEMENTO = ?)", c.valores: "FC  ", 0
//
// The resolver gives the SQL name of each field (after checking it names a column of the report's
// tables) and raises for one that does not; a formula outside the language raises ErrorVB
// ErrorFormula with a description of where it stops. Nothing of the formula's text reaches the SQL
// but the names the resolver gives.

#include "platform/valor.h"

#include <functional>
#include <QList>
#include <QString>
#include <QStringList>

namespace Reportes {

// The error number of a formula the report cannot read.
inline constexpr long ErrorFormula = 5001;

// A field of a formula as written: its table and field names.
struct CampoFormula {
    QString tabla, campo;
};

// The SQL name of a field (for instance "t1.TC"); raises ErrorVB when the field is not one.
using ResolverCampo = std::function<QString(const CampoFormula &campo)>;

struct ConsultaFormula {
    QString where; // empty for an empty formula (every row)
    QList<Valor> valores;
};

ConsultaFormula TraduceSeleccion(const QString &formula, const ResolverCampo &resolver);

// The ORDER BY items of the sort fields ("t1.ID", "t2.FECHA DESC"); empty entries are passed over.
QStringList TraduceOrden(const QStringList &orden, const ResolverCampo &resolver);

} // namespace Reportes
