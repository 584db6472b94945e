#pragma once
// The accounting entry lines of a saved sales document: the entry builders of the save (the sale's
// entry, the receipt entry of a cash sale, the receipt's rounding after a fiscal print) set one line
// in the save's working state and call AgregaLineaAsiento, which turns it into one
// "INSERT INTO MV_ASIENTOS (...) VALUES (...)" appended to the save script, counts it in the entry's
// sequence and totals and, on the entry's first written line, adds the copy of the document header
// and its VAT-book amounts. Nothing runs here: the script runs later as one transaction. Values
// enter the text only through DB_Dll::SQLValue (texts with their apostrophes doubled, amounts with
// ".", dates as typed date values); a code, a flag or a whole number is written by the program,
// never as text the operator typed.
//
//   Ventas::EstadoAsiento s;                         // the save owns one for its whole run
//   Ventas::DocumentoAsiento d(estado, documento, cmn, chequeos); // documento: the DocumentoVenta saved
//   // d.TC(): the base type of documento.encabezado.tipoBase, "FC"
//   s.AsientoEnCurso.NumeroAsiento = 57;             // ... and the rest of the entry's fields
//   s.LineaAsiento.Cuenta = QStringLiteral("1.1.01");
//   s.LineaAsiento.DebeHaber = QStringLiteral("D");
//   s.LineaAsiento.Importe = documento.totales.total;
//   Ventas::AgregaLineaAsiento(s, d, script);         // script: ..., "INSERT INTO MV_ASIENTOS (...)", ""
//   if (!Ventas::AgregaAjusteRedondeo(s, d, script)) // the closing line of a difference
//       ... stop the save with Ventas::MensajeSinCuentaRedondeo (no rounding account)

#include "platform/ado/ado.h"
#include "platform/moneda.h"
#include "sales/comun/arranque_ventas.h"
#include "sales/comun/documento_venta.h"
#include "sales/escritura/resultado_chequeos.h"

#include <cstdint>
#include <optional>
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

class ClsCmnCptes;

namespace Ventas {

struct DocumentoMutual; // sales/escritura/asiento_mutuales.h

// One entry line as its builder sets it. The payment fields are only set on the payment lines of a
// receipt entry; every other line leaves IdBanco empty and EsTarjeta false.
struct DatosLineaAsiento {
    QString Cuenta;         // account code
    QString DebeHaber;      // "D" debit, "H" credit (any case)
    Moneda Importe;         // amount, written with its sign
    QString SucursalCuenta; // branch of the customer's account (the receipt's customer line)
    QString IdBanco;        // bank code of a cheque or bank line
    QString NroComprobanteBancario;
    std::int16_t Clearing = 0; // clearing days of the cheque
    bool ChPropio = false;     // an own cheque
    QDate VencimientoCheque;
    bool EsTarjeta = false; // a credit-card line
    QString TJ_NroSocio, TJ_NroCupon, TJ_Cuotas, TJ_Autorizo, TJ_Observaciones;
};

// The entry being built: set by its builder when it starts the entry; Secuencia, CabeceraGrabada and
// the totals are carried forward by the writer and reset by the builders.
struct DatosAsientoEnCurso {
    double NumeroAsiento = 0;   // a whole number
    std::int16_t Secuencia = 0; // the last line written in the entry
    QString Periodo;            // fiscal period of the document date, as digits
    QString TC;                 // type under which the entry is recorded
    QString Sucursal, Numero, Letra;
    QString Tipo_Reg;             // register type (sub-journal)
    QString IdMotivo;             // sales motive code
    bool CabeceraGrabada = false; // the entry's header line was written (or is not wanted)
    Moneda TotalDebe, TotalHaber;
};

// A line the writer wrote, as the checks that follow the entry read it (cost centres, bank
// reconciliations).
struct LineaAsientoEscrita {
    QString Cuenta;
    QString DebeHaber;
    ::Moneda Importe;
    QDate Fecha;      // the document's date
    int Mes = 0;      // Mes_Operativo
    QString Periodo;  // fiscal period
    QString Tipo_Reg; // register type
    QString TC;       // the entry's type
    double NumeroAsiento = 0;
    std::int16_t Secuencia = 0;
    QString Moneda;                  // currency code written on the line
    QString Sucursal, Numero, Letra; // the entry's document
};

// The save's working state of its accounting entries: each run of the save transaction starts a new
// one (so the header flag starts false and the recording date is read again) and sets its values.
struct EstadoAsiento {
    DatosLineaAsiento LineaAsiento;
    DatosAsientoEnCurso AsientoEnCurso;
    QString TrazaAsiento;                          // one line per entry line, for the balance message
    Moneda Cotiza = Moneda(1);                     // exchange rate written on the lines
    QString mMonedaCpte4 = QStringLiteral("   1"); // currency code written on the lines
    // The server's date of the save (FechaHora_Grabacion), read once by the first written line.
    std::optional<QDate> FechaGrabacion;
    // The entry's concept, the Detalle of its lines; unset: the document's observations as typed.
    std::optional<QString> Concepto;
    // Every line written, in order.
    std::vector<LineaAsientoEscrita> LineasEscritas;
};

// What the writer reads of the document being saved; none of it changes while it is saved.
struct DocumentoAsiento {
    DocumentoAsiento(const BanderasLanzamiento &estado, const DocumentoVenta &documento, ClsCmnCptes &comunes,
                     const ResultadoChequeos &resultado)
        : f(estado), venta(documento), cmn(comunes), chequeos(resultado)
    {
    }
    const BanderasLanzamiento &f; // the launch flags (supplier debit notes)
    const DocumentoVenta &venta;  // the document saved: its date, number, customer, lines and totals
    ClsCmnCptes &cmn;             // the VAT-book sign of the document's type
    // What the save's checks derived, as they left it: the fiscal period, the motive's description, the
    // VAT-book flag, the exempt column of the articles' non-taxed net and the applied type.
    const ResultadoChequeos &chequeos;
    // The type of the document being saved: its base code, as the save takes it.
    QString TC() const;
    // The document's account: the customer's, trimmed.
    QString CuentaCpte() const { return venta.cliente.cuenta.trimmed(); }
    // Type of the applied document, as the checks took it; "..." for none.
    QString AP_TC() const
    {
        return chequeos.AP_TC.trimmed().isEmpty() ? QStringLiteral("...") : chequeos.AP_TC;
    }
    // Its point of sale, number and letter, trimmed, as the document names it; empty for none.
    QString AP_SucNroLetra() const { return venta.aplicado.clave().trimmed(); }
    // The document invoices mutual-society vouchers, and the mutual-aid document its lines name as
    // origin (the form's, which keeps the last one's key; null: none).
    bool FacturaMutuales = false;
    const DocumentoMutual *mutual = nullptr;
};

// Writes the line s.LineaAsiento of the entry s.AsientoEnCurso. A line whose account is blank or
// whose amount is 0 writes nothing and changes nothing. Otherwise the sequence goes up by one, the
// statement goes into the free last element of ListaDeSentencias and a new free element follows
// (a list without a free last element gets one first), and the amount counts in TotalDebe ("D")
// or TotalHaber ("H", any case; another side counts in neither). While
// s.AsientoEnCurso.CabeceraGrabada is false the line also carries the copy of the document header
// and its VAT-book amounts (the sign of d.TC() asked once) and the flag is raised.
// A line carries 26 columns (no header copy, no bank or card data, no origin) to 59.
//
// Raises before anything is written or changed (list, sequence, flag, totals): a document without a
// date (13), a line counter past 32,767 (6), a VAT-book sign that could not be obtained (5). The line's
// values are bound to the statement's markers.
void AgregaLineaAsiento(EstadoAsiento &s, const DocumentoAsiento &d, ADODB::Guion &ListaDeSentencias);

// The largest difference between Debe and Haber a receipt's entry is stored with; a sale's entry is
// stored balanced to the cent.
inline const Moneda ToleranciaAsientoCobranza = Moneda::desdeCrudo(2000); // 0.20

// The largest difference the rounding line of a sale's entry closes: the setting
// "ToleranciaRedondeo" read as an amount ("0,05", "0.05"), ToleranciaRedondeoPorOmision when it is
// empty, not a number, negative or out of range.
inline const Moneda ToleranciaRedondeoPorOmision = Moneda::desdeCrudo(500); // 0.05
Moneda ToleranciaRedondeoVenta();

// The stop of a sale's entry left unbalanced once its rounding line is in: the entry's trace, its
// totals and their difference.
QString MensajeAsientoNoBalancea(const EstadoAsiento &s);

// The stop of a sale whose entry needs a rounding line and has no account for it.
extern const QString MensajeSinCuentaRedondeo;

// Whether the entry gets a last line that closes a rounding difference between TotalDebe and
// TotalHaber: the difference is not 0 and its absolute value is at most ToleranciaRedondeoVenta().
// A larger difference is no rounding: no line, and the balance check stops the save. The line's
// account is the setting "CompraCuentaRedondeo", or "CuentaDesCuentosOtorgados" when that one is
// blank (then possibly blank too); its side "D" when Haber is larger, "H" when Debe is; its amount
// the difference, positive. The out values are set only when the result is true.
bool AjusteRedondeoAsiento(Moneda TotalDebe, Moneda TotalHaber, QString &Cuenta, Moneda &Importe,
                           QString &DH);

// The rounding line of the sale's entry, as its builder hands it on after every other line: when
// AjusteRedondeoAsiento gives one, it becomes s.LineaAsiento, goes to the writer and is traced in
// s.TrazaAsiento as "Ajuste por Redondeo (<account>)  DebeHaber = <side>  Importe  <amount>" and a
// carriage return. False when a line is due and both account settings are blank: nothing is
// written, and the caller stops the save with MensajeSinCuentaRedondeo.
[[nodiscard]] bool AgregaAjusteRedondeo(EstadoAsiento &s, const DocumentoAsiento &d,
                                        ADODB::Guion &ListaDeSentencias);

} // namespace Ventas
