#pragma once
// The monthly gross-income perception register files of the Province of Buenos Aires and of the City
// of Buenos Aires (AGIP): the rate, publication date and validity period of one CUIT.
//
//   QString carpeta = QStringLiteral("/srv/padron"), cuit = QStringLiteral("20-12345678-6");
//   QString emision, desde, hasta;
//   Moneda percepcion, retencion;
//   if (Ventas::BuscaCuitPadronIIBBPciaBsAs(QStringLiteral("18/09/2025"), carpeta, cuit, emision, desde,
//                                            hasta, percepcion, retencion) != 0)
//       ...   // carpeta is ".../PadronRGSPer092025.txt", cuit "20123456786", emision "DDMMYYYY"
//
// File of the month of the document date (MM two digits, YYYY four), joined to the folder with one
// separator whatever the folder ends with:
//   province  "PadronRGSPer" MM YYYY ".txt"  records of 56 bytes (line and CR LF), sorted by CUIT,
//             searched by record number: record 1, record N, then at most 40 probes (42 reads)
//   City      "ARDJU008" MM YYYY ".txt"      lines read one after the other until the CUIT
// Fields (positions from 1; dates DDMMYYYY, rate with a decimal comma):
//                 issue  from  to  CUIT(11)  rate(4)
//   province       3     12    21     30       48
//   City           1     10    19     28       46
// The files are Windows-1252 text. "ELPRIMERO" (any case) as CUIT takes the first record or line.
// CuitBuscado comes back without "-", "/" and "." once the file's first record has been read.
//
// Result: the record number of the match (province; 1 for the first) or 1 (City); 0 when nothing is
// found (dates "", both rates 0), when the month's file is missing ("No existe el archivo " and the
// path, title "Atención"; every out-argument but Archivo untouched) or when an error ended the
// search. Run-time errors go to the general error handler with the operation's name (Retry, Ignore,
// Abort). A rate that is not a number reads as 0; a province file shorter than one record finds
// nothing.

#include "platform/moneda.h"

#include <QString>

namespace Ventas {

// Fecha is the text of the header field "Fecha" (dd/mm/yyyy).
int BuscaCuitPadronIIBBPciaBsAs(const QString &Fecha, QString &Archivo, QString &CuitBuscado,
                                QString &FechaEmision, QString &FechaValidaDesde, QString &FechaValidaHasta,
                                Moneda &AlicuotaDePercepcion, Moneda &AlicuotaDeRetencion);
int BuscaCuitPadronIIBBAGIP(const QString &Fecha, QString &Archivo, QString &CuitBuscado,
                            QString &FechaEmision, QString &FechaValidaDesde, QString &FechaValidaHasta,
                            Moneda &AlicuotaDePercepcion, Moneda &AlicuotaDeRetencion);

namespace PadronPercepcion {
// Bytes of a province record (the line and its CR LF).
inline constexpr int LargoRegistro = 56;
// Probes of the province search after records 1 and N.
inline constexpr int MaximoSondeos = 40;
// Records the last province search read (for the checks of its reading pattern).
int registrosLeidos();
// The file path of a month: the folder, one separator, the name.
QString RutaArchivo(const QString &carpeta, const QString &nombre);
} // namespace PadronPercepcion

} // namespace Ventas
