#pragma once
// The status box of a document: the status catalogue V_TA_STATUS in description order with the
// initial status proposed, and the colour of the status shown. They go on past any error: a failed
// query leaves the list, the text or the colour as they were, and shows nothing.
//
//   QStringList lista;
//   QString estado;                                     // empty: propose one
//   ABM_Varios::CargaComboEstados(lista, estado, false, cfg);
//   if (auto c = ABM_Varios::ColorEstado(estado)) ...   // 0x00BBGGRR, red lowest
//   QString codigo = ABM_Varios::UltimoEstado(QStringLiteral("OT"), QStringLiteral("000100000012X"));

#include "sales/comun/arranque_ventas.h"

#include <cstdint>
#include <optional>
#include <QString>
#include <QStringList>

namespace ABM_Varios {

// Fills `lista` (cleared first) with the trimmed descriptions; statuses of type "A" are left out when
// SinTipoA. An empty Estado becomes the description of "CodigoEstadoDefault", else that of the first
// status of type "P".
void CargaComboEstados(QStringList &lista, QString &Estado, bool SinTipoA, const Ventas::LectorAjuste &cfg);
// The colour value of the status (red, green, blue in the low three bytes, red lowest) with this description
// (as given, bound as a value); nullopt for an empty text, an unknown status or one without colour.
std::optional<std::int64_t> ColorEstado(const QString &descripcion);
// The IdEstado of the newest status movement (V_MV_STATUS, highest NROMOV, whatever its date) of,
// in this order, the first that has any: the task (IdTarea, empty for the whole document) at that
// sequence, the task at any sequence, the document with any task; "" when it has none.
// Values are bound; a failing query raises for the caller's trap.
QString UltimoEstado(const QString &TC, const QString &IdComprobante, const QString &IdTarea = QString(),
                     int Secuencia = 0);

} // namespace ABM_Varios
