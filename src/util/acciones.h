#pragma once
// The document action log (V_MV_CPTEACCIONES) and the error table (AUX_ERR), written through the
// main database object. These routines only record: a step that fails is written to KDERR.LOG
// and the next one runs; nothing is raised to the caller and no box is shown by them.

#include "platform/errorvb.h"

#include <cstdint>
#include <optional>
#include <QString>

namespace ModGlobal {

// The open edit of a document: one for the whole program. Empty fechaHora: no edit open.
struct EdicionComprobante {
    QString tc;          // TC of the edit's IN row
    QString documento;   // IdComprobante of the edit's IN row
    QString fechaHora;   // the server date and time of the IN row as regional text
    std::int64_t id = 0; // ID of the IN row; 0 when the insert did not give one
};
EdicionComprobante edicionAbierta();

// Keeps one edit row (action IN) for the document being worked on. No edit open: inserts the IN
// row with the detail "$ " + detalle. Edit open: its row's SYSTEMUSER becomes the server date and
// time, " $ " and detalle (a new IN row first when the old one is gone). cerrar deletes the open
// edit's row and ends the edit; reiniciar forgets the edit without touching the table. The edit's
// row is found by its ID.
void RegistraEdicionComprobante(const QString &tc, const QString &documento, const QString &detalle,
                                bool cerrar = false, bool reiniciar = false);

// Appends one row for a single action: ER when error is set, else A when nuevo, else M when
// modificacion, else B. An empty complemento counts as 0. sinEfecto changes nothing.
// Returns the failure of its row's statement (logged, never raised), empty when the row was written.
std::optional<ErrorVB> RegistraAccionComprobante(const QString &tc, const QString &documento,
                                                 const QString &complemento, bool nuevo, bool modificacion,
                                                 bool sinEfecto, const QString &detalle,
                                                 const QString &cuenta, bool error = false);

// Appends one row to AUX_ERR: the failed statement (or a tag of the operation), the process (an
// empty process becomes the executable name, in the caller's variable too), the error number and
// the description (its first 250 characters).
void RegistraErrorAuxErr(const QString &sql, QString &proceso, std::int32_t numero,
                         const QString &descripcion);
void RegistraErrorAuxErr(const QString &sql, const QString &proceso, std::int32_t numero,
                         const QString &descripcion);

} // namespace ModGlobal
