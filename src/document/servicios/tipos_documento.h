#pragma once
// The identity document types of TA_TIPODOCUMENTO (Codigo, Descripcion) as the documents read them.
//
//   if (ModGlobal::EsTipoDocumentoCuit(documentoTipo))
//       ...   // the number is a CUIT or CUIL
//   if (!ModGlobal::ValidaCuit(QStringLiteral("20-12345678-6"), documentoTipo))
//       ...   // a CUIT whose check digit is wrong

#include <QString>

namespace ModGlobal {

// The type's Descripcion, upper-cased and trimmed, is one of "CUIT.", "CUIT", "C.U.I.T.", "C.U.I.T",
// "CUIL.", "CUIL", "C.U.I.L.", "C.U.I.L"; false for any other, and for a code without a row.
bool EsTipoDocumentoCuit(const QString &Codigo);

// The CUIT check of a document number: true for a type that is not CUIT or CUIL; for those, the
// number without "-", "/", "." and blanks has 11 to 13 characters and its first eleven are digits
// that pass the check digit (weights 5, 4, 3, 2, 7, 6, 5, 4, 3, 2, 1; the sum divisible by 11).
bool ValidaCuit(const QString &NumeroDocumento, const QString &TipoDocumento);

} // namespace ModGlobal
