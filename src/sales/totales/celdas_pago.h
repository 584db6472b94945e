#pragma once
// The validation rules of the totals dialog's payment cells (txtEdit2, TxtAux1 and TxtAux2 with the
// DataField of their column): amount, clearing days, cheque or document number, bank code, due date
// and payment account. They check the typed text against the payment accounts, banks, cheque books
// and cheques of the database, and fill the dependent cells of the grid's current row. The field
// validation's rule table takes them when it is first built.
//
//   f.TextPropiedades(RefControl{RefControl::TxtEdit2}, ModMediosDePago::ColImporte);
//   f.txtEdit2.Text = QStringLiteral("150");
//   f.CampoValida(RefControl{RefControl::TxtEdit2});   // f.mErrorValidacion false: accepted

#include "sales/totales/campo_valida_totales.h"

#include <functional>

namespace Ventas {

// Hands every payment-cell rule to agregar (DataField, rule).
void registrarReglasCeldasPago(const std::function<void(const QString &, ReglaTotales)> &agregar);

} // namespace Ventas
