#pragma once
// The automatic supplier-debit batch of the sales form's load, without windows. A launch value
// "DebitosProveedores" followed by records of 32 characters (blanks between records allowed) makes
// one debit note per record: the supplier account is typed into the header and Enter pressed, the
// pending credit note named by the record is picked up, the progress window gets the document made
// and the save command runs. The form drives itself through the members the operator's keys reach.
//
//   Ventas::EstadoLoteDebitos e;
//   Ventas::FormLoteDebitos f = ...;   // the form's members (the tests give doubles)
//   if (Ventas::EsLoteDebitos(parametro))
//       Ventas::CorreLoteDebitos(parametro, e, f);
//
// A record that does not reach its account is reported on its row and skipped; a refused supplier
// account is reported on its row and nothing is picked up or saved for it. The batch flag
// gDebitosAutomaticosEnCurso is cleared when the batch ends, however it ends.

#include <functional>
#include <QString>
#include <vector>

namespace Ventas {

// A batch is running: the pick-up takes the record's document and the totals dialog accepts itself.
extern bool gDebitosAutomaticosEnCurso;

inline constexpr int LargoRegistroDebito = 32;
// The last record of the list lost its trailing blanks when the list was trimmed; one that does not
// reach the first character of the account (18) is malformed.
inline constexpr int LargoMinimoRegistroDebito = 18;

// The launch value is longer than 18 characters and begins with "DebitosProveedores" (any case).
bool EsLoteDebitos(const QString &parametro);
// The launch value with every "DebitosProveedores" removed (any case): the records not yet handled.
QString QuitaPalabraDebitos(const QString &parametro);

struct RegistroDebito {
    QString mDebitoTC;    // characters 1 to 4, trimmed
    QString mDebitoCpte;  // 5 to 8, 9 to 16 and 17, each trimmed, joined
    QString cuenta;       // 18 to 32, trimmed
    QString texto;        // the record as it stands in the list
    bool completo = true; // it reaches the account (the trailing blanks of the last one are trimmed)
};
// Takes one record from the front of the pending list; the list keeps its text from character 33
// on, trimmed.
RegistroDebito TomaRegistroDebito(QString &mDebitosPendientes);
// Every record of a launch value, as the batch takes them.
std::vector<RegistroDebito> RegistrosDebito(const QString &parametro);

// What the batch uses of the form.
struct FormLoteDebitos {
    // Runs one statement under the load's error trap; false when the load was left (Abort).
    std::function<bool(const std::function<void()> &)> paso;
    // The account into the header field "cuenta" and Enter on it; true when the validation
    // accepted it (mHayError clear).
    std::function<bool(const QString &cuenta)> IngresaCuenta;
    // The fifth button of the pending-documents toolbar (pick-up of pending credit notes).
    std::function<void()> RecogeNCPendiente;
    std::function<QString()> FNTC;
    // The header fields "Sucursal", "Numero" and "Letra" joined.
    std::function<QString()> NumeroCpte;
    // The save command (the command bar's "GRABAR").
    std::function<void()> Grabar;
    // Writes the right grid of the progress window at a row and lets it repaint.
    std::function<void(int fila, const QString &tc, const QString &cpte)> Progreso;
    // CancelNDAuto, or the progress window's "&Cancelar".
    std::function<bool()> Cancelado;
    // The form's unload with Cancel 0.
    std::function<void()> Descarga;
};

// The batch's state the form keeps: the pick-up and the save read mDebitoTC and mDebitoCpte.
struct EstadoLoteDebitos {
    QString mDebitosPendientes;
    QString mDebitoTC;
    QString mDebitoCpte;
    int registro = 0; // the progress window's row of the current record
    int grabados = 0;
};

enum class FinLote {
    Terminado,  // every record handled: the load goes on
    Cancelado,  // stopped after a record: the form was unloaded and the load ends
    Abandonado, // an error answered Abort: the load ends
};

// The texts the right grid shows for a record that made no document.
QString TextoRegistroIncompleto();
QString TextoCuentaRechazada(const QString &cuenta);

FinLote CorreLoteDebitos(const QString &parametro, EstadoLoteDebitos &e, const FormLoteDebitos &f);

} // namespace Ventas
