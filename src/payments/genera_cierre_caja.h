#pragma once
// The cash close report of the current cash box for an operating date (the X report at a change of
// shift, the Z report at the end of the day), without windows: the cash box day found or opened, a
// blind-close user's closing with its totals and the date's day rows closed, the Z recorded on the
// cash box day, and the station's rows of the print work table (payment means "MP", cash count "XN",
// final summary "XO", sales "VT"), all in one transaction under the cash box day's lock; the report
// prints after the commit ("CZ80MM.rpt" or "CX80MM.rpt" of the report folder).
//
//   const CierreCaja::Resultado r = CierreCaja::GeneraCierreCaja(true, caja, QDate(2024, 3, 15), false);
//   if (!r.hecho) ... r.mensaje was told to the operator ...
//
// A cash box day whose Z is recorded is never rewritten: a second Z is refused, a later X prints from
// the stored row.

#include <cstdint>
#include <QDate>
#include <QString>
#include <QStringList>

namespace CierreCaja {

struct Resultado {
    bool hecho = false;      // the close ran and committed
    bool impreso = false;    // the report printed (or was previewed)
    std::int32_t numero = 0; // the cash box day number (0 when there is none)
    QString mensaje;         // why it did not run (told to the operator)
};

// The report files of the two closes.
QString ArchivoInforme(bool cierreZ);

// Whether the logged-in user closes blind (TA_USUARIOS.cierreciego as a flag; no row: false).
bool UsuarioCierreCiego(const QString &usuario);

// The close of the current cash box (ModGlobal::gCaja; IdCaja is replaced by it, right-aligned) for
// the date; pantalla shows the report in a window instead of the printer.
Resultado GeneraCierreCaja(bool cierreZ, QString &IdCaja, const QDate &Fecha, bool pantalla);

// The command lines of the suite's programs the Z close starts, without any password (each goes in
// the started program's environment): the deferred-process run, the sales run and the master-data run
// of the sender program.
struct Conexion {
    QString servidor, base, usuario;
};
QString LineaProcesosDiferidos(const Conexion &c, const QString &fecha);
QString LineaEnvioVentas(const Conexion &c, const QString &codigoTpv, const QString &fecha);
QString LineaEnvioMaestros(const Conexion &c, const QString &codigoTpv);

} // namespace CierreCaja

namespace ProgramasSuite {

// The installation's programs the Z close starts (executable names in the program folder; empty:
// none): the deferred-process program and the master-data sender program.
void fijarProgramaProcesosDiferidos(const QString &nombre);
QString programaProcesosDiferidos();
void fijarProgramaEnvioMaestros(const QString &nombre);
QString programaEnvioMaestros();

} // namespace ProgramasSuite
