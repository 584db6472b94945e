#pragma once
// Closing a work order and its task lines: every open task line whose task's required items are
// filled gets its work-diary row (V_MV_DIARIOS) and its real end FechaRealFin; then the order is
// marked finished, its lines get the finished status, the finished movement is recorded and the
// maintenance the order did on its equipment is recorded and projected.
//
//   QString mensaje, fecha; // fecha empty: the server's now, returned as used
//   if (!ABM_Varios::OtFinalizaTareas(QStringLiteral("OT"), id, QStringLiteral("0"), mensaje,
//                                     QString(), QString(), fecha, false))
//       ... refused or stopped: mensaje says why ...
//
// Units of work on the main connection: each open line (its diary row, its number taken under a
// lock on the diary, and its stamp), then the finishing. Consecutive open lines are written in one
// transaction, committed before a notice, a refusal or the finishing; when it fails, it is rolled
// back and its lines are run again one transaction each, so that a unit that fails is the one rolled
// back when the error treatment (ManejaError, "OtFinalizaTareas") asks: Retry runs the unit again,
// Ignore goes on with the next one, any other answer leaves with false. Lines closed before a failing
// or refused line stay closed. Values are bound; dates of typed columns are stored as dates,
// FechaRealFin as its text "dd/mm/yy hh:mm".

#include <functional>
#include <QString>

namespace ABM_Varios {

inline const QString RutinaCierreOT = QStringLiteral("OtFinalizaTareas");

// The messages of a refusal, of a missing item and of a line closed before.
inline const QString MensajeOTInexistente = QStringLiteral("La Orden de Trabajo informada es inexistente!");
inline const QString MensajeOTAnulada =
    QStringLiteral("La Orden de Trabajo informada fue anulada previamente!!!");
inline const QString MensajeOTFinalizada =
    QStringLiteral("La Orden de Trabajo informada fue finalizada, no se pueden cargar datos");
inline const QString MensajeTareaFinalizada =
    QStringLiteral("La tarea ya se encuenta finalizada, fecha de finalizacion:");
inline const QString FaltaPresentacion =
    QStringLiteral("Debe completar la fecha de presentación de la tarea ");
inline const QString FaltaEmision = QStringLiteral("Debe completar la fecha de emisión de la tarea ");
inline const QString FaltaExpediente = QStringLiteral("Debe completar el número de expediente de la tarea ");
inline const QString FaltaEntrega = QStringLiteral("Debe completar la fecha de entrega de la tarea ");

// Closes the order TC IdComprobante IdComplemento. IdTarea empty: the whole order (its lines in
// task-code order, then the finishing); a task code: only that task's lines (IdLinea empty) or the
// line whose id is IdLinea, and the order is finished when no line of it stays open (unless the
// setting OTNoFinalizarConTarea is "SI": then only the finished movement is recorded). A non-empty
// IdLinea lifts the refusal of annulled and finished orders. FechaCierre: empty, the server's now;
// a date alone, that day at the server's time; 11 characters or more, as given; on return the value
// used. SinAvisos keeps quiet about lines closed before. False when refused (Mensaje the reason),
// when a line lacks an item its task asks for (Mensaje, one CR LF line per item) or when the
// operator left after a failure. EnFinalizacion runs inside the finishing's transaction, after the
// header's update (the tests' view of a failure there).
bool OtFinalizaTareas(const QString &TC, const QString &IdComprobante, const QString &IdComplemento,
                      QString &Mensaje, const QString &IdTarea, const QString &IdLinea, QString &FechaCierre,
                      bool SinAvisos, const std::function<void()> &EnFinalizacion = {});

} // namespace ABM_Varios

namespace Visor {

inline const QString MensajeEstadoGrabado = QStringLiteral("Estado grabado con éxito!!!");
inline const QString MensajeSinEstado = QStringLiteral("No hay estado a grabar: elija uno de la lista.");
inline const QString MensajeImposibleFinalizar = QStringLiteral("Imposible finalizar!!!");
inline const QString TituloImposibleFinalizar = QStringLiteral("Atención");

// The status code of a drop-down text of the status panel ("   3   -   FINALIZADO", or a code typed
// alone), in its stored four-character form.
QString CodigoDeEntradaEstado(const QString &Texto);

// "&Grabar" of the viewer's status panel, without its notice: records the movement of the
// selected document (its task, account and type) with the status of the drop-down text and the
// notes; when it was stored and the status's type is "F" or "T" and the document is a work order,
// closes the order (OtFinalizaTareas), telling the operator why when it cannot. True when the
// movement was stored (the closing's outcome aside): the success notice follows only then.
bool GrabarEstado(const QString &TC, const QString &IdComprobante, const QString &IdTarea,
                  const QString &Cuenta, const QString &TextoEstado, const QString &Observaciones);

} // namespace Visor
