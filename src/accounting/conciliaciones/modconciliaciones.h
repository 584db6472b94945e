#pragma once
// The lock of finalised account reconciliations: a save whose entry lines fall on an account and a
// date that a finalised reconciliation covers (VT_CUENTAS_CONC, kept by the suite's reconciliation
// program) is refused, the reconciliation named. The check only reads: it changes neither the script
// nor the database, and its look-ups carry their values bound, one per distinct account and date.
//
//   if (!ModConciliaciones::ValidaCuentasConc(ListaDeSentencias, true, false))
//       return;                              // refused; the operator was told which reconciliation
//   // inside the save's transaction, nothing shown while the locks are held:
//   if (auto r = ModConciliaciones::ValidaCuentasConcSilencioso(ListaDeSentencias, false, true))
//       ... roll back, then Dialogos::MsgBox(r->mensaje, r->botones, r->titulo)
//
// The three checks:
//   insert (EsAlta)            every line inserted is looked up; the first one covered refuses.
//   modification (EsModificacion)  every stored line removed that a reconciliation covers must be
//                              inserted again on its account with the same date, amount and side
//                              (and every insertion on that account must repeat it); a line inserted on
//                              an account that the removal touches is not looked up, any other is.
//   deletion (neither)         every stored line removed is looked up.
// A script is read with the dialect's tokenizer: each INSERT into MV_ASIENTOS with a VALUES list and
// each DELETE of MV_ASIENTOS, in every element and every statement of an element ("@ADMIN_" in front
// of the table taken away, as the data layer does), columns found by name whatever their case, each
// value from its literal or its bound value. An insertion whose account or date cannot be read is an
// error of the check. Errors go to the general handler under "ValidaCuentasConc": Retry runs the step
// again, Ignore passes that step over, any other answer refuses.

#include "platform/ado/ado.h"
#include "platform/moneda.h"
#include "platform/ui/botones_vb.h"

#include <cstdint>
#include <optional>
#include <QDate>
#include <QString>
#include <vector>

namespace ModConciliaciones {

// An entry line: its account, date, amount and side ("D" or "H").
struct LineaConciliable {
    QString Cuenta;
    QDate Fecha;
    Moneda Importe;
    QString DebeHaber;
};

// A stored entry that the save removes, by its document's key.
struct AsientoQuitado {
    QString TC, Sucursal, Numero, Letra;
};

// Why a save was refused, for the caller to show ("Aviso al Usuario", information icon, OK).
struct Rechazo {
    QString mensaje;
    QString titulo = QStringLiteral("Aviso al Usuario");
    int botones = vbInformation + vbOKOnly;
};

// The check on a save script. True when it may run; false after the refusal was shown (or the
// error dialog answered with anything but Retry or Ignore).
bool ValidaCuentasConc(const ADODB::Guion &Sentencias, bool EsAlta, bool EsModificacion);
// The same on lines and removed entries given as values.
bool ValidaCuentasConc(const std::vector<LineaConciliable> &Lineas,
                       const std::vector<AsientoQuitado> &Quitados, bool EsAlta, bool EsModificacion);
// The silent form, for a save with its transaction open: nothing is shown; the refusal comes back (an
// error of the check refuses too, its message told by the handler's words, critical icon). None when
// the script may run.
std::optional<Rechazo> ValidaCuentasConcSilencioso(const ADODB::Guion &Sentencias, bool EsAlta,
                                                   bool EsModificacion);

// The 1-based position of the piece of CadenaCampos (cut at Delimitador, pieces trimmed) that equals
// NombreCampo without regard to case; when none does, the position of the last piece; 0 for an
// empty text. "a , b,c" with "B" gives 2, with "x" 3.
std::int32_t ObtienePosicionCampo(QString CadenaCampos, const QString &NombreCampo,
                                  const QString &Delimitador);

// The refusal's words for an account and the reconciliation that covers it.
QString MensajeRechazo(const QString &Cuenta, const QString &IdConciliacion, const QDate &Desde,
                       const QDate &Hasta);

} // namespace ModConciliaciones
