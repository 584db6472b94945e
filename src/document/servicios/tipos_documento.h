#pragma once
// The identity document types of TA_TIPODOCUMENTO (Codigo, Descripcion) as the documents read them.
//
//   if (ModGlobal::EsTipoDocumentoCuit(documentoTipo))
//       ...   // the number is a CUIT or CUIL

#include <QString>

namespace ModGlobal {

// The type's Descripcion, upper-cased and trimmed, is one of "CUIT.", "CUIT", "C.U.I.T.", "C.U.I.T",
// "CUIL.", "CUIL", "C.U.I.L.", "C.U.I.L"; false for any other, and for a code without a row.
bool EsTipoDocumentoCuit(const QString &Codigo);

} // namespace ModGlobal
