#pragma once
// The accounting entry of a sales document as its save builds it (ArmaAsientoVenta): the checks of
// the accounting configuration, then the lines in their fixed order (customer, advance taken back,
// VAT, VAT surcharge, sales accounts, discounts, internal taxes, ITC, perceptions), each handed to
// the entry line writer on its side, the cost-of-goods entry, the currency conversion and the
// rounding line. Nothing runs here: the statements go to the save script. A stop returns its
// message before anything it built is used; the caller drops the script.
//
//   Ventas::VentaAsiento v(estadoAsiento, documentoAsiento);
//   // the type documentoAsiento.TC(), the base type of the document saved
//   v.SucNroLetra = QStringLiteral("000100000123A");
//   v.servicios = serviciosDelPrograma;
//   if (const auto p = Ventas::ArmaAsientoVenta(v, script))
//       ... show p->mensaje under p->titulo and end the save
//   // script: ..., "INSERT INTO MV_ASIENTOS (...)" per line, "" ; estadoAsiento.TrazaAsiento the trace

#include "platform/servicios.h"
#include "sales/escritura/asiento_venta.h"
#include "sales/escritura/cuentas_venta.h"
#include "sales/escritura/resultado_chequeos.h"

#include <functional>

namespace Ventas {

// Routines of other subsystems the entry calls.
struct ServiciosAsientoVenta {
    // ClsCmnCptes.GeneraAsientoStock with DebitoProveedor set first, for the document's article
    // lines, movement kind 99 (cost of goods sold), every line, first line 1: the statements of the
    // cost-of-goods entry with their values bound (none for none). Unset: no such entry.
    std::function<ADODB::Guion(bool DebitoProveedor, const QList<LineaStock> &lineas, const QString &IdMotivo,
                               const QString &TC, const QString &Sucursal, const QString &Numero,
                               const QString &Letra, const QString &Fecha)>
        GeneraAsientoStock;
    // ModMediosDePago.ConvierteAsientoMoneda: the statement that converts the entry of a document in
    // another currency, its values bound (no text for none). Unset: none.
    std::function<ADODB::Sentencia(const QString &TC, const QString &Sucursal, const QString &Numero,
                                   const QString &Letra, int Mes, std::int64_t NumeroAsiento,
                                   const QString &TipoReg, const QString &Periodo,
                                   const QString &CodigoMoneda, Moneda Cotizacion)>
        ConvierteAsientoMoneda;
};
KD_SERVICIOS(ServiciosAsientoVenta, GeneraAsientoStock, ConvierteAsientoMoneda)

// The program's currency conversion of a document's entry (the payment means' routine), which each
// save hands to its entry; the hook "Ventas::ConvierteAsientoMoneda". Returns the one it replaces.
using ConvierteAsiento = decltype(ServiciosAsientoVenta::ConvierteAsientoMoneda);
ConvierteAsiento fijarConvierteAsientoMoneda(ConvierteAsiento f);
// The installed routine; missing, an error once hooks are required, else the notice
// "Opcion no Implementada!" and no statement.
ConvierteAsiento ConvierteAsientoMonedaDelPrograma();

// The program's cost-of-goods entry: ClsCmnCptes::GeneraAsientoStock of cmn (which must outlive it).
std::function<ADODB::Guion(bool, const QList<LineaStock> &, const QString &, const QString &, const QString &,
                           const QString &, const QString &, const QString &)>
AsientoStockDe(ClsCmnCptes &cmn);

// What the entry reads besides the writer's state and document (s, d): the document's type d.TC(); the
// date, the number, the type chosen (its base code and caption), the sales account of the whole document, the
// currency, the exempt boxes and the lines come from the sales document d.venta; the customer's account is
// d.CuentaCpte(); the fiscal period and the VAT-book flag d.chequeos; the motive s.AsientoEnCurso.IdMotivo;
// the currency of the lines s.mMonedaCpte4 and s.Cotiza.
struct VentaAsiento {
    VentaAsiento(EstadoAsiento &estado, const DocumentoAsiento &documento) : s(estado), d(documento) {}
    EstadoAsiento &s;
    const DocumentoAsiento &d; // the amounts are its document's totals

    bool EsDebitoTipo = true; // DatosCpte's debit flag, for a type outside the lists
    // The customer's VAT condition code, as the document's rows take it (CondIvaGrabacion).
    QString CondIva() const;
    QString SucNroLetra;            // 4 point of sale, 8 number, 1 letter
    bool RehaciendoAsiento = false; // rebuilt after the fiscal printer adjusted the amounts
    // The run before the save's transaction: the number is the one the header proposes, and the
    // storing run checks the number it takes in its place.
    bool Preparando = false;
    bool mEsCuentaYOrden = false;
    bool mModificacionFacturas = false;
    bool mEnControladorFiscal = false;
    ServiciosAsientoVenta servicios;
    DB_Dll *db = nullptr; // the main connection's when null

    // What a build read of the configuration (nothing of it changes during one save): the tax and
    // discount accounts, found in MA_CUENTAS; the entry and register types; the sales accounts of
    // the document's motive. A build with it set reuses it and checks only the document's entry
    // and takes the entry number; reset it for a build that reads everything.
    struct Configuracion {
        QString iva, ivaRec, percIva, percIB, impInt, dto, itc, dtoServicios, dtoInsumos, dtoOtros;
        QString tipoAsiento, tipoReg;
        std::vector<CuentaVenta> cuentas;
    };
    std::optional<Configuracion> leida;
};

// The message of a stop when an amount has no account: "No se ha informado la cuenta para imputar "
// + what + ", corrija esto desde configuración y vuelva a intentarlo".
QString MensajeSinCuenta(const QString &que);

// Builds the entry into ListaDeSentencias. s.AsientoEnCurso's entry fields (type, register type,
// period, point of sale, number, letter, entry number, sequence, header flag) are set here;
// TotalDebe and TotalHaber are added to as lines are written (the caller zeroes them).
// Stops, with their message: a configured VAT, surcharge or perception account missing from
// MA_CUENTAS; an internal-tax, ITC or discount amount without its account; no accounting
// equivalent of the type; the document's entry already stored (outside invoice modification, not
// while rebuilding it nor in the preparing run; numeroUsado set, except for a fiscal-printer
// document, which gets the administrator's notice in front);
// no register type; the motive without accounts; any amount of a line without an account.
std::optional<ParadaAsiento> ArmaAsientoVenta(VentaAsiento &v, ADODB::Guion &ListaDeSentencias);

} // namespace Ventas
