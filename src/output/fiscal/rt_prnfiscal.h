#pragma once
// Rt_PrnFiscal: the only road to the fiscal printer. One set of operations over the two back-ends
// (output/fiscal/interfaz_fiscal.h): the maker's library when this workstation's model is
// "Epson TM - T900FA" (any letter case, blanks around it dropped), the maker's control for every
// other model, chosen again at every call. This is the core: the back-end test, the port, the
// control's response record and status query, the library's error texts, and the text and number
// formats that every printed field passes through. The workstation's model and port texts are its
// record of Printers.Fis (ModGlobal::gImpresoraFiscal); ModGlobal::gModoPruebaFiscal is the test
// mode, in which nothing reaches the printer.
//
//   ModGlobal::gImpresoraFiscal.Modelo = QStringLiteral("Epson TM - T900FA");
//   ModGlobal::gImpresoraFiscal.Puerto = QStringLiteral("COM3 ");
//   Rt_PrnFiscal::AbrePuertoFiscal();                       // library: Desconectar, "3", Conectar
//   QString texto = QStringLiteral("Peña & Cía.");
//   Rt_PrnFiscal::FiltraTextoFiscal(texto);                 // "PEA & CA."
//   QString precio = QStringLiteral("12.5");
//   Rt_PrnFiscal::FormateaNumeroFiscal(precio, 7, 2);       // "000001250"
//
// A failed control call raises its ErrorVB to the caller's trap; the library answers error codes.

#include <array>
#include <cstdint>
#include <QString>

namespace Rt_PrnFiscal {

// The response record: the control's answer to its last status, date or subtotal command.
// Respuesta(1) is the printer status word, Respuesta(2) the fiscal status word in four hex digits
// as the printer sends them (refusals: "B220" a command out of state with a document open, "8A20"
// an opening with a Cierre Z due, "B640" a refused ticket close), then the answer fields.
extern std::array<QString, 19> gRespuestas;
inline QString &Respuesta(int numero)
{
    return gRespuestas.at(std::size_t(numero - 1));
}
// What the connected printer can issue, after the status query "P".
extern bool PuedeTique;
extern bool PuedeTiqueFactura;
extern bool PuedeFactura;

// The model that the library serves.
inline const QString ModeloBiblioteca = QStringLiteral("Epson TM - T900FA");

bool UsaDllFiscal();
// Opens the port of the workstation's record: nothing in test mode; a blank port text becomes
// "COM1"; "COM" and a number opens that port ("COM10": port 10); "USB" the library's port "0";
// anything else warns and opens port 1. The control's switch goes on after. Returns "".
QString AbrePuertoFiscal();
// The port number as text: the control's PortNumber (a text that is not a number raises the
// conversion error); on the library Desconectar, ConfigurarPuerto and Conectar, each failure shown
// and passed over. Returns 0.
int ConfiguraPuertoFiscal(const QString &puerto);
// The control's switch (control back-end only).
void FijaIndicadorOcx(bool valor);
// Refills the response record from the control's 19 answer properties; a property that cannot be
// read goes to the error dialog: retry reads it again, ignore goes on, anything else stops.
void CargarRespuesta();
// A status query "N", "P", "C", "A" or "D". Control: the command and the response record; its
// answer. Library: nothing is sent, false; "P" sets ticket and ticket-invoice on, invoice off; "A"
// empties Respuesta(5) and Respuesta(7).
bool ConsultaEstadoFiscal(const QString &letra);
// The library's text of an error code (up to the first NUL of its buffer of 200).
QString DescripcionErrorFiscal(std::int32_t codigo);
// Shows the library's error, titled `titulo` ("Error" when blank; the caller's text changes), with
// "Se abortará el proceso", and cancels the open document. Returns "".
QString MuestraErrorFiscal(std::int32_t codigo, QString &titulo);
// Upper case (the caller's text too), keeping only the characters of codes 32 to 90 of the ANSI
// code page: the blank, signs, digits and A to Z. Returns the filtered text.
QString FiltraTextoFiscal(QString &texto);
// Digits without separator: the integer part padded with zeros on the left to `enteros` (or cut to
// its first `enteros` characters), the decimal part padded on the right to `decimales` (or cut, no
// rounding). The caller's value comes back trimmed, with "." for a decimal comma.
QString FormateaNumeroFiscal(QString &valor, std::int16_t enteros, std::int16_t decimales);

} // namespace Rt_PrnFiscal
