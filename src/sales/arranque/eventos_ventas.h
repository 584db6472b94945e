#pragma once
// The sales event log "EVENTVSC.LOG": one line per event of the document being entered, appended
// by the sales form for whoever calls it. Nothing in the system reads it; it is apart from the
// error log and from the action log of the database. The items of a line are separated by one
// blank: date and time ("dd/mm/yy hh:mm"), the program's name, the document's type and identifier
// (one blank between them, so a single blank while both are empty) and the event's text; CR LF
// ends it. A file that cannot be written loses its line without a word.
//
//   Ventas::RegistraEventosVsC(Ventas::CarpetaEventosVsC(), QStringLiteral("hb316lk"),
//                              QDateTime::currentDateTime(), QStringLiteral("FC"),
//                              QStringLiteral("000100000012A"), QStringLiteral("Grabado"));

#include "platform/moneda.h"

#include <QDateTime>
#include <QString>

namespace Ventas {

// The folder of the log: the error log's, the user's own log folder.
QString CarpetaEventosVsC();
// The line of one event, without its end.
QString LineaEventoVsC(const QDateTime &momento, const QString &programa, const QString &mTC,
                       const QString &mIdComprobante, const QString &TextoEvento);
// Appends the event's line to "EVENTVSC.LOG" in carpeta (created when missing). Never raises.
void RegistraEventosVsC(const QString &carpeta, const QString &programa, const QDateTime &momento,
                        const QString &mTC, const QString &mIdComprobante, const QString &TextoEvento);

// ---- The document audit file "CtCptes.xls" ----
// One line per call about the document on the form: nine fields separated by one TAB each (an
// empty field keeps its TABs), CR LF at its end, no header line. Nothing in the system reads it.
//
//   Ventas::LineaControlCptes l{gDB_Dll().gUsuario, fecha, QStringLiteral("FC"), QStringLiteral("0001"),
//                               QStringLiteral("00000012"), QStringLiteral("B"), total, Reloj::ahora(),
//                               QStringLiteral("Revisado")};
//   Ventas::ControlCptes(Ventas::CarpetaControlCptes(), l);
struct LineaControlCptes {
    QString usuario;                 // the database login
    QString fecha;                   // the header field FECHA
    QString tipo;                    // the base type code
    QString sucursal, numero, letra; // the header fields SUCURSAL, NUMERO and LETRA
    Moneda total;                    // the totals engine's mTotal, with the regional separator
    QDateTime momento;               // written in the regional date and time form
    QString mensaje;
};
QString TextoControlCptes(const LineaControlCptes &l);
// The file's folder: the program's folder when it can be written, else the user's data folder.
QString CarpetaControlCptes();
// Appends the line to "CtCptes.xls" in carpeta. A file that cannot be written is recorded in the
// error log under "ControlCptes"; false then. Never raises.
bool ControlCptes(const QString &carpeta, const LineaControlCptes &l);

} // namespace Ventas
