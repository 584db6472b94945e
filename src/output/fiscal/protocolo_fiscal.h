#pragma once
// The frames of Epson's Argentine fiscal printers, in their two generations, and the facts of each
// protocol: command codes, status bits, return codes.
//
// Sources (public descriptions, read for their facts):
//   - Epson Argentina, "Impresoras fiscales - Protocolo de comunicación" of the TM-U220AF /
//     TM-U950F / TM-2000AF family (first generation), and the Venezuelan edition of the same
//     protocol manual (TM-U950/PF, TM-U220AF);
//   - the open-source Python driver pyfiscalprinter (epsonFiscal.py, epsonFiscalDriver.py):
//     command bytes, field orders, implied decimals, status bits, DC2/DC4 and NAK handling, the
//     random first sequence;
//   - the open-source fpoc-chrome driver (epson_common.js, epson_common_ar.js, epson_e_ar.js),
//     after Epson's "Protocolo fiscal, revisión E" of the second generation (TM-T900FA): two-byte
//     commands with extensions, escaping, 0x80 intermediate packets, acknowledgement, status bit
//     fields, return codes.
//
// Not found in those sources, and this layer's own choice until checked against the printer: the
// first generation's date commands (0x58, 0x59) and invoice perception (0x66); the second
// generation's perception (0x0B20, 0x0D20), the non-fiscal homologated family 0x0E and its
// internal-use extension, and the return code of a Z due (0x080B).
//
// First generation (TM-U950F, TM-300AF, TM-2000AF and their "+" models):
//
//   STX, sequence (0x20-0x7F), command byte, each field after FS (0x1C), ETX, four upper-case hex
//   digits of the byte sum from STX to ETX.
//
// The answer repeats the sequence and the command byte; its first two fields are the printer and
// the fiscal status words in four hex digits, then the command's fields. A refusal is a bit of the
// status words. A field never carries a byte below 32: those are dropped when the frame is built.
// The printer sends DC2 or DC4 while it is still working (the host waits on), and NAK when a frame
// came spoilt (the host sends it again). A frame with the sequence of the last one is a repeat: the
// printer answers it again without doing it twice.
//
// Second generation (TM-T900FA):
//
//   STX, sequence (0x81-0xFF), command (two bytes), FS, extension (two bytes), each field after
//   FS, ETX, four hex digits of the sum of the bytes as sent.
//
// The bytes 0x02, 0x03 and 0x1A-0x1F inside the command, extension and fields go after an ESC
// (0x1B). The answer: STX, sequence, command, FS, printer status (two bytes), FS, fiscal status
// (two bytes), FS, return code (two bytes), the fields. The host acknowledges every answer with ACK
// (0x06); a packet of sequence 0x80 is an intermediate "still working" packet (acknowledged too,
// and waited on).
//
//   QByteArray t = ProtocoloFiscal::Primera::peticion(0x21, ProtocoloFiscal::Primera::Estado, {"N"});
//   ProtocoloFiscal::Lectura l = ProtocoloFiscal::leerDesde(t, ProtocoloFiscal::Generacion::Primera);

#include <cstdint>
#include <QByteArray>
#include <QList>
#include <QString>

namespace ProtocoloFiscal {

inline constexpr char STX = 0x02;
inline constexpr char ETX = 0x03;
inline constexpr char ESC = 0x1B;
inline constexpr char FS = 0x1C;
inline constexpr char ACK = 0x06;
inline constexpr char NAK = 0x15;
inline constexpr char DC2 = 0x12;
inline constexpr char DC4 = 0x14;

enum class Generacion { Primera, Segunda };

// One frame: its sequence byte, its command (one byte on the first generation; the two command
// bytes on the second) and its fields (on the second, the extension is the first field).
struct Trama {
    quint8 secuencia = 0;
    QByteArray comando;
    QList<QByteArray> campos;
};

QByteArray armar(const Trama &t, Generacion g);

// Where a buffer stands: a whole frame at its start (with how many bytes it took), a frame not
// yet complete, or bytes that do not make a frame (bad checksum, no STX, garbage).
struct Lectura {
    enum Estado { Completa, Incompleta, Invalida } estado = Incompleta;
    Trama trama;
    qsizetype largo = 0; // bytes of the buffer the frame took (Completa and Invalida)
};
Lectura leerDesde(const QByteArray &bytes, Generacion g);

// Texts travel in the Windows-1252 code page.
QByteArray texto(const QString &t);
QString desdeTexto(const QByteArray &b);

// A two-byte word, big-endian, and back (0 for a field that is not two bytes).
QByteArray palabra(quint16 w);
quint16 dePalabra(const QByteArray &b);

namespace Primera {
inline constexpr quint8 SecuenciaMinima = 0x20;
inline constexpr quint8 SecuenciaMaxima = 0x7F;

// Commands.
inline constexpr quint8 Estado = 0x2A;        // status letter N, P, C, A, D
inline constexpr quint8 CierreJornada = 0x39; // "X" or "Z", print option
inline constexpr quint8 AbrirTique = 0x40;
inline constexpr quint8 TextoFiscal = 0x41; // an extra description line of the next item
inline constexpr quint8 ItemTique = 0x42;
inline constexpr quint8 SubtotalTique = 0x43;
inline constexpr quint8 PagoTique = 0x44; // payment "T", discount "D", surcharge "R", cancel "C"
inline constexpr quint8 CerrarTique = 0x45;
inline constexpr quint8 AbrirNoFiscal = 0x48;
inline constexpr quint8 TextoNoFiscal = 0x49;
inline constexpr quint8 CerrarNoFiscal = 0x4A;
inline constexpr quint8 FijarFechaHora = 0x58;
inline constexpr quint8 FechaHora = 0x59;
inline constexpr quint8 AbrirFactura = 0x60; // also the credit note ("M") and delivery note
inline constexpr quint8 ItemFactura = 0x62;
inline constexpr quint8 SubtotalFactura = 0x63;
inline constexpr quint8 PagoFactura = 0x64;
inline constexpr quint8 CerrarFactura = 0x65;
inline constexpr quint8 PercepcionFactura = 0x66;

// Printer status bits.
inline constexpr quint16 ImpresoraError = 1u << 2;
inline constexpr quint16 ImpresoraFueraDeLinea = 1u << 3;
inline constexpr quint16 ImpresoraBufferLleno = 1u << 6;
inline constexpr quint16 ImpresoraBufferVacio = 1u << 7;
inline constexpr quint16 ImpresoraSinPapel = 1u << 14;
inline constexpr quint16 ImpresoraAlgunError = 1u << 15;
// Fiscal status bits.
inline constexpr quint16 ErrorMemoriaFiscal = 1u << 0;
inline constexpr quint16 ErrorMemoriaTrabajo = 1u << 1;
inline constexpr quint16 ComandoDesconocido = 1u << 3;
inline constexpr quint16 CampoInvalido = 1u << 4;
inline constexpr quint16 FueraDeEstado = 1u << 5;
inline constexpr quint16 DesbordeTotales = 1u << 6;
inline constexpr quint16 MemoriaFiscalLlena = 1u << 7;
inline constexpr quint16 MemoriaFiscalCasiLlena = 1u << 8;
inline constexpr quint16 Certificada = 1u << 9;
inline constexpr quint16 Fiscalizada = 1u << 10;
inline constexpr quint16 CierreZNecesario = 1u << 11;
inline constexpr quint16 DocumentoFiscalAbierto = 1u << 12;
inline constexpr quint16 DocumentoAbierto = 1u << 13;
inline constexpr quint16 FiscalAlgunError = 1u << 15;

// The bits that mean the command was not done.
inline constexpr quint16 RechazoImpresora =
    ImpresoraError | ImpresoraFueraDeLinea | ImpresoraBufferLleno | ImpresoraSinPapel;
inline constexpr quint16 RechazoFiscal = ErrorMemoriaFiscal | ErrorMemoriaTrabajo | ComandoDesconocido |
                                         CampoInvalido | FueraDeEstado | DesbordeTotales | MemoriaFiscalLlena;
bool rechazado(quint16 impresora, quint16 fiscal);

// A status word as it travels ("0080") and back (nullopt-like 0xFFFF... see ok).
QByteArray hex(quint16 w);
quint16 deHex(const QByteArray &b, bool *ok = nullptr);

// The request frame of a command.
QByteArray peticion(quint8 secuencia, quint8 comando, const QList<QByteArray> &campos);
} // namespace Primera

namespace Segunda {
inline constexpr quint8 SecuenciaMinima = 0x81;
inline constexpr quint8 SecuenciaMaxima = 0xFF;
inline constexpr quint8 SecuenciaIntermedia = 0x80;

// Commands.
inline constexpr quint16 Estado = 0x0001;
inline constexpr quint16 FechaHora = 0x0502;
inline constexpr quint16 DatosFiscalizacion = 0x0507; // CUIT, point of sale, ... of the owner
inline constexpr quint16 CierreZ = 0x0801;
inline constexpr quint16 CierreX = 0x0802;
inline constexpr quint16 Contadores = 0x0830; // last numbers of each series
inline constexpr quint16 AbrirTique = 0x0A01;
inline constexpr quint16 ItemTique = 0x0A02;
inline constexpr quint16 SubtotalTique = 0x0A03;
inline constexpr quint16 AjusteTique = 0x0A04;
inline constexpr quint16 PagoTique = 0x0A05;
inline constexpr quint16 CerrarTique = 0x0A06;
inline constexpr quint16 CancelarTique = 0x0A07;
inline constexpr quint16 AbrirFactura = 0x0B01; // ticket-invoice, or debit note (extension bit)
inline constexpr quint16 ItemFactura = 0x0B02;
inline constexpr quint16 SubtotalFactura = 0x0B03;
inline constexpr quint16 AjusteFactura = 0x0B04;
inline constexpr quint16 PagoFactura = 0x0B05;
inline constexpr quint16 CerrarFactura = 0x0B06;
inline constexpr quint16 CancelarFactura = 0x0B07;
inline constexpr quint16 PercepcionFactura = 0x0B20;
inline constexpr quint16 AbrirNotaCredito = 0x0D01;
inline constexpr quint16 ItemNotaCredito = 0x0D02;
inline constexpr quint16 SubtotalNotaCredito = 0x0D03;
inline constexpr quint16 AjusteNotaCredito = 0x0D04;
inline constexpr quint16 PagoNotaCredito = 0x0D05;
inline constexpr quint16 CerrarNotaCredito = 0x0D06;
inline constexpr quint16 CancelarNotaCredito = 0x0D07;
inline constexpr quint16 PercepcionNotaCredito = 0x0D20;
// The non-fiscal homologated document (the library's document code 21, 22 a delivery note): its
// family takes the lines of the others at the same low bytes.
inline constexpr quint16 AbrirRemito = 0x0E01;
inline constexpr quint16 ItemRemito = 0x0E02;
inline constexpr quint16 SubtotalRemito = 0x0E03;
inline constexpr quint16 AjusteRemito = 0x0E04;
inline constexpr quint16 PagoRemito = 0x0E05;
inline constexpr quint16 CerrarRemito = 0x0E06;
inline constexpr quint16 CancelarRemito = 0x0E07;
inline constexpr quint16 PercepcionRemito = 0x0E20;

// Extensions.
inline constexpr quint16 NotaDebito = 0x2000;    // of AbrirFactura
inline constexpr quint16 ItemAnulacion = 0x0001; // of an item: takes a sale back
// Of an item: its amounts are gross (VAT included); without it the printer takes them as net.
inline constexpr quint16 ItemMontosBrutos = 0x0008;
inline constexpr quint16 AjusteRecargo = 0x0001;    // of an adjustment: a surcharge
inline constexpr quint16 PagoAnulacion = 0x0001;    // of a payment: cancels it
inline constexpr quint16 RemitoUsoInterno = 0x0001; // of AbrirRemito: the document for internal use

// Fiscal status fields (bits 0-3 the document in progress, 14-15 the mode).
inline constexpr quint16 EnJornada = 1u << 7;
inline constexpr quint16 ModoFiscal = 3u << 14;
inline constexpr quint16 MemoriaLlena = 2u << 10; // of the two memory bits 10-11
inline constexpr quint16 SinDocumento = 0, ConTique = 1, ConFactura = 2, ConNotaCredito = 3,
                         ConNotaDebito = 4, ConRemito = 7;
// Printer status bits.
inline constexpr quint16 FueraDeLinea = 1u << 15;
inline constexpr quint16 ConError = 1u << 14;
inline constexpr quint16 SinPapel = 3u << 0; // receipt station: paper out

// Return codes.
inline constexpr quint16 Exito = 0x0000;
inline constexpr quint16 InvalidoParaEstado = 0x0101;
inline constexpr quint16 InvalidoParaDocumento = 0x0102;
inline constexpr quint16 ComandoInvalido = 0x0202;
inline constexpr quint16 CamposEnDefecto = 0x0204;
inline constexpr quint16 CampoAlfanumericoInvalido = 0x0206;
inline constexpr quint16 CampoNumericoInvalido = 0x0208;
inline constexpr quint16 ExtensionInvalida = 0x0211;
inline constexpr quint16 ProblemaPapel = 0x0304;
inline constexpr quint16 MemoriaFiscalLlena = 0x0803;
inline constexpr quint16 NoEsPosibleAbrirJornada = 0x080B; // the day is over: a Z is due
inline constexpr quint16 DemasiadosItems = 0x0903;         // the day's (or document's) limit
inline constexpr quint16 MaximoSuperado = 0x0B02;
inline constexpr quint16 CuitInvalido = 0x0B03;
// The printer's text of a return code ("Error desconocido" for another).
QString textoRetorno(quint16 codigo);

QByteArray peticion(quint8 secuencia, quint16 comando, quint16 extension, const QList<QByteArray> &campos);
} // namespace Segunda

} // namespace ProtocoloFiscal
