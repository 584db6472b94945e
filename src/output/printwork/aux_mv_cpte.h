#pragma once
// The print work table AUX_MV_CPTE: the rows a document report prints, written before every print
// under the workstation's user key (ModGlobal::ClaveEstacionImpresion, compared trimmed) and the key
// of the program instance that wrote them. Two instances of one user on one machine keep their own
// rows: a run removes its own instance's rows of the key, the rows of no instance (other writers'
// rows) and those that ended instances of the key left on this machine; the report layer reads the
// rows of its own instance or of none.
//
//   PrintWork::BorraAuxiliarUsuario(db.gCnn(), ModGlobal::ClaveEstacionImpresion());
//   PrintWork::InsertaFila(db.gCnn(), {{"Usuario", Valor(clave)}, {"TC", Valor("FC")}, ...});
//
// Every value reaches the database bound; column names come from code only.

#include "platform/ado/ado.h"
#include "platform/valor.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace PrintWork {

// This program instance's key: the machine (a digest of its machine id), the boot and the process
// (id and start time), so a key of an ended process, or of an earlier boot, never names a running
// one.
QString InstanciaPrograma();
// The key of the running process with that id on this machine; empty when there is none.
QString InstanciaDeProceso(qint64 pid);
// Whether an instance key names a program instance that ended on this machine: one of an earlier
// boot, or whose process is gone (or is another process now). Keys of other machines, and texts
// that are no key, are not known to have ended.
bool InstanciaTerminada(const QString &instancia);

// Removes the rows of the user key (trimmed) that this instance, no instance or an ended instance of
// this machine wrote; the rows other running instances of the key wrote stay. Each statement runs on
// its own; a failing one raises.
void BorraAuxiliarUsuario(ADODB::Connection &cn, const QString &Usuario);
// The same on another work table with an `Instancia` column (a name from code).
void BorraFilasDeInstancia(ADODB::Connection &cn, const QString &tabla, const QString &Usuario);

// The work tables whose rows carry the instance that wrote them, and which the report component
// reads for its own instance (or none): AUX_MV_CPTE and the romaneo reports' V_MV_TROPA_AUX and
// V_MV_TROPA_AUXTOT (any case).
bool TablaDeInstancia(const QString &tabla);

// One row of AUX_MV_CPTE: "INSERT INTO AUX_MV_CPTE (columns) VALUES (?, ...)", the columns as given
// (names from code) with this instance's key added as `Instancia`. Raises on failure.
using Columnas = QList<std::pair<QString, Valor>>;
void InsertaFila(ADODB::Connection &cn, const Columnas &columnas);
// The same into another work table of instance rows (a name from code).
void InsertaFilaEn(ADODB::Connection &cn, const QString &tabla, const Columnas &columnas);

} // namespace PrintWork
