#pragma once
// The construction add-on of quotes (ModConstructora): the materials and labour amounts of a quote's
// article lines, kept in the line columns `espesor` and `ancho`, refreshed from the article master's
// current `precio8` and `precio7` (a line whose article left the master gets 0 and 0). All lines
// change in one transaction or none does; a refusal shows the database's text ("Aviso", critical).
//
//   ModConstructora::ActualizaPreciosInsumos(QStringLiteral("PR"), QStringLiteral("000100000045X"), false);

#include "sales/escritura/operador_grabacion.h"

#include <QString>

namespace ModConstructora {

// With Preguntar the operator confirms first; No changes nothing. `operador` is asked and told.
void ActualizaPreciosInsumos(const QString &TC, const QString &IdComprobante, bool Preguntar = false,
                             Ventas::OperadorGrabacion &operador = Ventas::operadorSinFormulario());

} // namespace ModConstructora
