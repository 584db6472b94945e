#pragma once
// The correction of a document's status history (frmEstadosOT): its movements of every business unit
// and task, oldest first by their stored date read day first (as the viewer's history lists them),
// the status catalogue's description of a code, and the change or deletion of one movement. A
// movement is named by its number and its business unit (numbers run per unit), and only the listed
// document's movement is touched; each change or deletion leaves a row in the document's action log.
//
//   for (const Visor::MovimientoEstado &m : Visor::MovimientosDocumento("OT", id)) ...
//   if (Visor::GuardarMovimiento("OT", id, m, codigo, fecha, descripcion)) ... reload ...

#include <optional>
#include <QString>
#include <vector>

namespace Visor {

struct MovimientoEstado {
    QString nromov;
    QString unegocio;
    QString codigo;      // trimmed
    QString descripcion; // empty when the code is not in the catalogue
    QString fecha;       // as stored
};

std::vector<MovimientoEstado> MovimientosDocumento(const QString &TC, const QString &IdComprobante);

// The catalogue's description of a status code (compared trimmed); nullopt when there is none.
std::optional<QString> DescripcionEstado(const QString &codigo);

inline constexpr const char *MensajeSinMovimiento = "Debe seleccionar un estado";
inline constexpr const char *MensajeEstadoNoValido = "Debe ingresar un estado válido";
inline constexpr const char *MensajeFechaNoValida = "Debe ingresar una fecha válida";
inline constexpr const char *MensajeEstadoIncorrecto = "El estado ingresado es incorrecto";

// "Guardar": the movement takes the code (stored in its four-character form), the code's description
// as its notes and the date written "dd/mm/yyyy hh:mm:ss", after the checks and the operator's Yes.
// Messages go to the operator; false when nothing was written.
bool GuardarMovimiento(const QString &TC, const QString &IdComprobante, const MovimientoEstado &m,
                       const QString &codigo, const QString &fecha, const QString &descripcionMostrada);
// "Eliminar": the movement deleted after the operator's Yes; false when nothing was deleted.
bool EliminarMovimiento(const QString &TC, const QString &IdComprobante, const MovimientoEstado &m,
                        const QString &descripcionMostrada);

} // namespace Visor
