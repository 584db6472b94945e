#pragma once
// eMailAux: the small services the messaging road shares. A fresh path in the temporary folder,
// the export of a report file to a disk file through the report component (code 31 a PDF, 22 an
// HTML page; any other code is a failing step), the comparison style sheet "Style_CtrlDIFF.css"
// whose row classes follow the colours of the classification table, and a plain text as a minimal
// HTML document.
//
//   QString ext = QStringLiteral("PDF");
//   const QString pdf = eMailAux::ArchivoTemporal(QString(), ext);   // ".../142507.PDF", ext ".PDF"
//   eMailAux::ExportarReporte(QStringLiteral("/informes/FC.RPT"), pdf, eMailAux::FormatoPdf);

#include <cstdint>
#include <QString>

namespace eMailAux {

inline constexpr std::int32_t FormatoPdf = 31;
inline constexpr std::int32_t FormatoHtml = 22;

// The messaging's temporary folder, with its trailing separator: the environment's TMP when TEMP is
// set (TEMP's own value is not used), else the working folder.
QString CarpetaTemporal();

// The folder is the environment's TMP when TEMP is set (TEMP's own value is not used), else the
// working folder; the name the base name, or the time hhmmss when it is empty. The extension gains
// its leading "." in the caller's variable. An older file of that path is deleted.
QString ArchivoTemporal(const QString &base, QString &extension);

// The report written to the destination in the format. A missing report file tells the operator
// "No se encontró el Reporte: " and the path (in every mode) and writes nothing. ExportarArchivo
// asks what to do when a step fails (Abort, Retry, Ignore); ExportarReporte passes over it silently.
void ExportarArchivo(const QString &reporte, const QString &destino, std::int32_t formato);
void ExportarReporte(const QString &reporte, const QString &destino, std::int32_t formato);

// Writes "Style_CtrlDIFF.css" in the folder, in Windows-1252 with CR LF; when that file cannot be
// replaced, "Style_CtrlDIFF_<yyyyMMdd_HHmmss>.css" beside it. A classification whose colour is not a
// number loses only its own line. Returns the path written ("" when nothing could be).
QString CrearHojaEstilo(const QString &carpeta);

// Every CR of the text becomes "<BR>" (also in the caller's variable; line feeds stay); the result
// is "<HTML><BODY>" + that text + "</BODY></HTML>".
QString TextoAHtml(QString &texto);

// The page `pagina` (an HTML document) with `antes` put right after its opening body tag and
// `despues` right before its closing one (at its start and end when the page has no body tags).
QString JuntarEnPagina(const QString &pagina, const QString &antes, const QString &despues = {});
// What goes between the body tags of an HTML document (the whole text when it has none).
QString CuerpoDePagina(const QString &pagina);

// A stored Windows colour (0x00BBGGRR, as text) as "#RRGGBB"; nullopt-like "" when the text is no
// number.
QString ColorAHtml(const QString &color);

} // namespace eMailAux
