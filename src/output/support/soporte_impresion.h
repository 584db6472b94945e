#pragma once
// The support library's text operations of printing, beside those of ToziJix2 (names, code forms,
// character removal, cuts and fills, list membership, the working folder): the text clean-up of a
// value printed on a document and the text of an import dispatch's description or control data.
//
//   ToziJix2::LimpiaTextoImpresion(QStringLiteral("A17\u00FF|B02"))        // "A17|B02"
//   ToziJix2::TextoDespacho(QStringLiteral(" C1\r\n"))              // "C1"

#include "platform/tozijix2.h"

#include <QString>

namespace ToziJix2 {

// A printable text (the sales header's ToziJix2::LimpiaTexto drops more): every control character (line
// breaks and tabs included) and every CHR(255), the separator of the lot lists, removed; the rest, blanks
// included, as it was.
QString LimpiaTextoImpresion(const QString &texto);
// The printable text of a dispatch's description or control data: LimpiaTextoImpresion, trimmed.
QString TextoDespacho(const QString &texto);

} // namespace ToziJix2
