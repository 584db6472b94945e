#pragma once
// Save scripts run as one transaction on the main connection, the operator message for a failed
// statement of the form editors, the server's date, and the guard against transactions left open.

#include "platform/ado/ado.h"
#include "platform/errorvb.h"
#include "platform/valor.h"

#include <cstdint>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace ModGlobal {

// Operating-date mode: the setting UTILIZARFECHADIA of DATOS reads "SI" (set by the start-up).
extern bool gUtilizarFechaDia;

// Runs the non-blank statements of Script as one batch "BEGIN TRANSACTION " CR CR (CR statement)...
// CR, then "COMMIT TRANSACTION" alone, or on failure "ROLLBACK TRANSACTION", one AUX_ERR row and
// (MostrarMensaje) the box "Aviso al Operador!". The tolerance flags (native 2627, 547) keep the
// message and the AUX_ERR description away; the batch is rolled back all the same. A script with
// no statement sends nothing and leaves the out values but HuboError as they were.
void GActualizarDatoScript(const QStringList &Script, bool &HuboError, std::int32_t &ErrorNativo,
                           bool IgnorarClaveDuplicada, bool IgnorarIntegridad, QString &SQLEjecutado,
                           QString &TextoError, bool MostrarMensaje = true);
// The same for a script of statements with their values, each run with its values bound after
// "BEGIN TRANSACTION" up to the first that fails; SQLEjecutado and the AUX_ERR row get the batch
// as text, for reading only. Blank statements are skipped.
void GActualizarDatoScript(const ADODB::Guion &Script, bool &HuboError, std::int32_t &ErrorNativo,
                           bool IgnorarClaveDuplicada, bool IgnorarIntegridad, QString &SQLEjecutado,
                           QString &TextoError, bool MostrarMensaje = true);
// The same for one ready text, always with the message. SentenciaSQL ends holding the last text
// sent ("COMMIT TRANSACTION" or "ROLLBACK TRANSACTION").
void gActualizarDatosScript2(QString &SentenciaSQL, bool &HuboError, std::int32_t &ErrorNativo);
// The operator message for a failed statement of a form editor; the button answered (3, 4, 5) or 0.
std::int16_t MensajeErrorADO(const ErrorVB &ErrorVB, const Valor &NombreCampo);
// The server's date and time to the second. When the server gives none: FECHAOPERHASTA in the
// operating-date mode, else the computer's clock; the fall-back is written to KDERR.LOG.
QDateTime FechaServidor();
// A transaction found open on the main connection is rolled back (never committed) and logged.
void CierraTransaccionesAbiertas();

} // namespace ModGlobal
