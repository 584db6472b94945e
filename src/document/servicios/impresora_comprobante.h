#pragma once
// The printer settings of a document type and letter for this workstation (TA_CONFIG_IMP_CPTE):
// the workstation's own row, else the general row (USUARIO Null). The print driver and the sales
// form's destination label read them; a destination that begins with "Controlador Fiscal:" sends
// the document to the fiscal printer.
//
//   QString impresora, destino, clave;   // clave empty: this workstation's key is built
//   std::int16_t copias = 1, lineas = 0;
//   ModGlobal::ObtieneImpresoraComprobante(QStringLiteral("FC"), QStringLiteral("B"), impresora, copias,
//                                          lineas, destino, clave);
//
// The type, the letter and the key reach the database only as bound values.

#include <cstdint>
#include <QString>

namespace ModGlobal {

// This workstation's key: the machine name, "|" and the session's user name.
QString ClaveEstacionImpresion();

// Fills the outs from the row of the type and letter. No row: Impresora empty and CantCopias 0,
// CantLineas and DestinoDefault as the caller had them. An empty ClaveEstacion comes back filled
// with this workstation's key. Runs under its own trap (ManejaError, "ObtieneImpresoraComprobante").
void ObtieneImpresoraComprobante(const QString &TC, const QString &Letra, QString &Impresora,
                                 std::int16_t &CantCopias, std::int16_t &CantLineas, QString &DestinoDefault,
                                 QString &ClaveEstacion);

} // namespace ModGlobal
