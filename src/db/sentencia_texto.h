#pragma once
// A statement shown as text: its "?" markers written as the literals of their values. Only for what
// an operator or a log reads (the action log, the failed batch's record); what runs is always the
// statement with its values bound.
//
//   TextoSentencia({"UPDATE T SET A = ? WHERE B = ?", {Valor("O'Brien"), Valor(3)}})
//       == "UPDATE T SET A = 'O''Brien' WHERE B = 3"

#include "platform/ado/ado.h"

#include <QString>

// Markers are found by the text's tokens (SqlDialecto::marcadores): a "?" inside a literal, a
// delimited name or a comment is left as it is; a marker with no value reads as "?", and a text the
// tokenizer cannot read is shown as written.
QString TextoSentencia(const ADODB::Sentencia &sentencia);
// The statements of a script one after the other, each ended by `separador`.
QString TextoGuion(const ADODB::Guion &guion, const QString &separador);
