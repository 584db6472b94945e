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

#include <QDateTime>
#include <QString>

namespace Ventas {

// The folder of the log: the program's folder when it can be written, else the error log's.
QString CarpetaEventosVsC();
// The line of one event, without its end.
QString LineaEventoVsC(const QDateTime &momento, const QString &programa, const QString &mTC,
                       const QString &mIdComprobante, const QString &TextoEvento);
// Appends the event's line to "EVENTVSC.LOG" in carpeta (created when missing). Never raises.
void RegistraEventosVsC(const QString &carpeta, const QString &programa, const QDateTime &momento,
                        const QString &mTC, const QString &mIdComprobante, const QString &TextoEvento);

} // namespace Ventas
