#pragma once
// The report file that prints a document or a named report, and the files of its first four
// copies. Three layers choose it, each over the one before: the report table TA_REPORTES (the
// workstation's own row "machine|user|name", then the plain row, then fixed fall-backs in the
// report folder), the "RM-R.rpt" of a delivery note of letter R from its business unit's folder or
// the e-invoice forms folder, and for a document with an electronic record its e-invoice form
// "e" + name + ".RPT" ("_SINQR.RPT" before the QR start date).
//
//   ModGlobal::ArchivosReporte copias;
//   const QString archivo = ModGlobal::NombreReporte(QStringLiteral("FC-A"), QString(), &copias,
//                                                    QStringLiteral("0001000001234A"));
//
// The report folder is the report object's (ToziJix2::CarpetaInformes). A stored name or a relative
// path is read in that folder; a configured full path is read as it is. A name that climbs out of
// its folder with ".." names no file. Every value reaches the database bound.

#include <array>
#include <QString>

namespace ModGlobal {

// The files of copies 1 to 4 (positions 0 to 3).
using ArchivosReporte = std::array<QString, 4>;

// NombreReporte$: the report file of the name (a type code, "-" and the letter; or a fixed name).
// Usuario empty: the workstation's own row is tried first. Archivos, when given, receives the files
// of the four copies. IdComprobante: the document (13 characters), empty for a named report. Errors
// go to the error box ("NombreReporte$"): Retry runs the step again, Ignore goes on, any other
// answer returns the file as chosen so far.
QString NombreReporte(const QString &Nombre, const QString &Usuario, ArchivosReporte *Archivos,
                      const QString &IdComprobante);

// The file to print for one read from TA_REPORTES or built for the e-invoice form: an empty one
// becomes the report folder's file of the base name (or of its type code, or "CpteCompras.RPT" for a
// purchase type), a bare name the folder's name + ".rpt"; a file that cannot be opened is told to the
// operator ("Aviso al Operador") and replaced by the folder's base name + ".rpt". Statements that fail
// are passed over.
QString VerificaArchivoReporte(const QString &Archivo, const QString &NombreBase);

// The report folder with its trailing separator; "" while none is set.
QString CarpetaReportes();
// The file a text names: "\" read as a separator and double quotes dropped, a relative path under the
// report folder, the file name matched without regard to case. "" when the text climbs out of its
// folder ("..") or is relative while no report folder is set.
QString RutaArchivoReporte(const QString &texto);
// A file of that text exists and can be read.
bool ExisteArchivoReporte(const QString &texto);

} // namespace ModGlobal
