#pragma once
// The links of a document built with the consolidated pick to the documents it gathered
// (FrmMvVadoza.ActualizaAplicacionCptesOrigen), appended to the save script in the storing pass,
// inside the save's transaction. Every identifier of the applied-documents lines among the
// document's other-concepts lines (mark "PRS", "OTS" or "RMS", the detail the identifiers joined by ",")
// gets one MV_APLICACION row with the source's whole total; the sources the document completes
// (quotes and work orders delivered by a delivery note, delivery notes billed by an invoice) are
// finalised right after their link, stamped with the server's date and time to the minute.
//
//   QStringList lista;                                 // the save script, number taken
//   ActualizaAplicacionCptesOrigen(lista, QStringLiteral("FC"), QStringLiteral("000100000042A"),
//                                  documento.otrosConceptos, QStringLiteral("RMS"), cuenta);
//   // lista: ..., "INSERT INTO MV_APLICACION (CUENTA,TC,...) VALUES (...)", "",
//   //        "UPDATE V_MV_CPTE SET FechaFinalizacion = ..., finalizada = 1 where tc = 'RM' ...", ""
//
// A piece of the detail that is not a 13-character identifier names no document and is skipped.
// Every value enters the statements quoted; the source's total is read with bound values. Errors
// are not trapped here: they reach the save, which rolls the whole document back.

#include "document/pendientes/linea_otro_concepto.h"
#include "platform/ado/ado.h"

#include <QList>
#include <QString>
#include <QStringList>

// TC: the base type of the document saved; SucNroLetra: its identifier; lblTC: the caption of the
// applied-type label ("RMS" reads the sources as delivery notes); Cuenta: the header's account.
void ActualizaAplicacionCptesOrigen(ADODB::Guion &ListaDeSentencias, const QString &TC,
                                    const QString &SucNroLetra, const QList<LineaOtroConcepto> &Lineas,
                                    const QString &lblTC, const QString &Cuenta);
