#pragma once
// The electronic document of a sales save asks the tax agency for its authorisation code (CAE): the
// request is built from the sales document's values (its header, customer, lines and totals, taken
// once into a DocumentoFE), sent by the domestic road (einvoice/solicitud_cae.h) while the save's
// transaction stays open, and a granted code comes back as the three statements that record it (the
// request row of V_MV_CPTE_ELECTRONICOS, the CAE on the document's entry lines, the CBU and voucher
// type code on its header), values quoted by the type of their column. Refused: no statement and the
// reason.
//
//   ModFacturacionElectronica::DocumentoFE doc;   // the document's key, dates, choices and totals
//   doc.Sucursal = "0002"; doc.Numero = "00000042"; doc.Letra = "A"; doc.Fecha = QDate(2025, 4, 20);
//   doc.Totales.NetoGravado = Moneda(100); ...
//   QString sql, mensaje;
//   ModFacturacionElectronica::AutorizacionFE otorgada;
//   ModFacturacionElectronica::PreparaFCElectronica(doc, sql, mensaje, otorgada, limite);
//   if (!sql.isEmpty()) ... RegistraAutorizacionOtorgada(otorgada), run sql, commit
//   else ... roll back, mensaje says why
//
// Beside it, the record of granted answers: an append-only file in the user's private data folder,
// readable by its owner only, one line per code the agency granted, written straight to disk (and
// synced) and never through the database, so that it holds whatever happens to the save's
// transaction. The save writes it before its commit; a later save of the same document (same
// issuer CUIT, voucher type, point of sale, number, date, total, currency and receiver) takes the
// code from it without asking the agency. One line, fields separated by tabs (a tab or line break
// inside a field becomes a blank):
//   CUIT  TC  IdComprobante  type code  point of sale  number  date  total  currency  receiver  CAE
//   due date  time written
// for instance (tabs shown as "|"):
//   20123456786|FC|000200000042A|1|0002|00000042|20250420|121.00|PES|80 30712345671|
//   75123456789012|20250430|2025-04-20 10:00:00

#include "einvoice/registros_cpte.h"
#include "platform/ado/ado.h"
#include "platform/moneda.h"

#include <array>
#include <chrono>
#include <optional>
#include <QDate>
#include <QList>
#include <QString>

namespace ModFacturacionElectronica {

// An article line of the document: its texts as typed, its amounts as read from what the grid shows.
struct RenglonFE {
    QString Codigo, Descripcion;
    Moneda Cantidad, Precio;
    QString Unidad;
    Moneda Descuento, Importe;
};

// One VAT rate of the totals (a number: 21 for 21 %) and its tax.
struct AlicuotaFE {
    Moneda Alicuota, Importe;
};

// The document's totals as the request reads them.
struct TotalesFE {
    Moneda Servicios, Articulos; // subtotals without VAT of the task and the article lines
    Moneda NetoGravado, NetoNoGravado;
    Moneda NetoExento; // the exempt lines' share of the untaxed net
    // The taxed nets at the three rates, after the discounts.
    std::array<Moneda, 3> NetoGravadoTasa{};
    AlicuotaFE Iva1, Iva2, Iva3, IvaRecargo;
    Moneda ImpuestoInterno, ImpuestoCombustibles, PercepcionIB, PercepcionIva;
    Moneda Total;
};

// What the preparation reads of the sales document, and the currency it leaves on it.
struct DocumentoFE {
    QString Sucursal, Numero, Letra;        // the document's key as the header shows it
    QDate Fecha;                            // the document date; invalid when the header holds none
    QString DocumentoTipo, DocumentoNumero; // the customer's identity document (system's type code)
    QDate Vencimiento;                      // the payment due date; invalid for none
    bool ChkMiPymeRechazado = false;        // the note annuls a rejected MiPyME credit invoice
    int ListIndexMoneda = -1;               // CmbMoneda's position (-1: none chosen)
    QString FNTC;                           // the base document code of the chosen type
    bool CpteElectronico = false;           // gCpteElectronico
    bool CpteMiPyME = false;                // gCpteMiPyME
    QString pSistemaDeTransmisionMiPymeFCE; // " SCA", " ADC" or empty
    QString IdComprobanteAplicado;          // the document a note applies to (4 + 8 + letter), or ""
    QString UnidadNegocio = QStringLiteral("   1");
    // An export document's customer (header fields "Nombre", "DOMICILIO", "DOCUMENTONUMERO") and
    // its article lines.
    QString NombreCliente, DomicilioCliente, IdImpositivo;
    QList<RenglonFE> Renglones;
    // The customer's VAT condition (header field "CONDICIONIVA", the system's code), which every
    // request carries as the receiver's condition.
    QString CondicionIva;
    // What the export service needs of the customer and the sales form has no field for: the
    // agency's code of the destination country, the CUIT the agency gives the customer's country and
    // the Incoterms code (the customer's record).
    Moneda PaisDestino;
    QString CuitPaisCliente, Incoterms;
    // The totals as the last totalling left them.
    TotalesFE Totales;

    // Out: the document's currency code (the combo's position + 1, as text) and its exchange rate.
    QString MonedaCpte;
    Moneda CotizacionCpte;
};

// The answer granted: the document's type and key, its CAE and the CAE's due date ("YYYYMMDD"),
// and what tells the document apart in the record of granted answers: the issuer's CUIT digits,
// the agency's voucher type code, point of sale and number as the document holds them, the date
// ("YYYYMMDD"), the total (two decimals, a point), the agency's currency code and the receiver
// (the agency's document type code, a blank and the number's digits).
struct AutorizacionFE {
    QString TC, IdComprobante, Cae, VtoCae;
    QString Cuit, TipoCbte, Sucursal, Numero, Fecha, Total, Moneda, Receptor;
    // The company database the answer was granted for (BaseDeDatosActual() when it was recorded);
    // empty on a line recorded before the record named it.
    QString Base;
};

// FrmMvVadoza.PreparaFCElectronica. SqleFC: the three statements, their values bound, when a CAE was
// granted, else empty; Mensaje: the reason of a refusal (left alone otherwise); Otorgada: the
// answer granted. A document the record of granted answers already holds takes its code from there
// and asks nothing. A document that is neither electronic nor MiPyME asks nothing (SqleFC and Mensaje
// empty). A header whose date is not a date, or whose point of sale or number is not made of
// digits, is refused before any call, the reason added to the message window. The road may take at
// most Limite. The request's first taxed base is corrected when the bases do not add up (the
// document's totals are left as they are).
void PreparaFCElectronica(DocumentoFE &doc, ADODB::Guion &SqleFC, QString &Mensaje, AutorizacionFE &Otorgada,
                          std::chrono::milliseconds Limite);

// The item list of an export voucher: each line's code, description, quantity, unit price, unit,
// amount and discount separated by "|", each line ended by "@"; amounts with a decimal point, and
// a "|" or "@" inside a text replaced by a blank so that it cannot split the list.
QString ItemsFactura(const QList<RenglonFE> &renglones);

// The request of that document (the steps before the call), and the currency left on it.
// An export voucher (letter "E") also carries its customer and its items; the other export fields
// have no source and stay empty. The exempt lines' share of the untaxed net goes as the exempt
// amount (TotalesFE::NetoExento), the rest as the untaxed one. For a header that cannot make a
// request, and for a voucher in dollars the company holds no rate for (or a rate of 1): false,
// with Mensaje and the reason in the message window, nothing asked.
bool ArmaSolicitudFE(DocumentoFE &doc, clsCpteElect &cpte, QString &Mensaje);

// FrmMvVadoza.ObtieneFechaComprobanteYYYYMMDD: the stored date of the sales document of that type
// and key ("YYYYMMDD"), or "" when there is none. The key is bound, never written into the query.
// A failure goes to the general error handler (Retry runs the read again, any other answer gives
// what was found so far).
QString ObtieneFechaComprobanteYYYYMMDD(const QString &TC, const QString &Sucursal, const QString &Numero,
                                        const QString &Letra);

// The record of granted answers: its file (one per installation), and one line appended for a
// granted code, on disk before it returns, naming the company database open now. A failure to
// write raises ErrorVB.
QString ArchivoAutorizacionesOtorgadas();
void RegistraAutorizacionOtorgada(const AutorizacionFE &Otorgada);
// The company database open now, as the record names it: the engine, the server and port, the
// database (the absolute file of an embedded one) and the schema; never the login or its password.
QString BaseDeDatosActual();
// The last answer the record holds for that document (every field but the code, its due date and
// the time written equal) granted for the database open now, or on a line that names no database,
// when there is one. Lines that cannot be read are passed over.
std::optional<AutorizacionFE> BuscaAutorizacionOtorgada(const AutorizacionFE &Documento);
// The answers of the record granted to this company (the issuer CUIT of the logged-in user's
// business unit or of the settings, and the database open now, or no database named) whose
// document is not stored with that code.
QList<AutorizacionFE> AutorizacionesSinComprobante();
// Those answers told to the operator, naming each voucher, so that the sale is entered again (its
// save then takes the recorded code); once per program start, nothing when there is none.
void AvisaAutorizacionesPendientes();

} // namespace ModFacturacionElectronica
