#pragma once
// A sales document as the save stores it: its header with real dates, its customer, the delivery
// and run it goes into, its totals per VAT rate, its article and task lines with amounts already
// read, and the switches of the form that decide which rows the save writes. It is built once from
// the form when the operator saves (sales/formulario/documento_venta_armado.h) and handed down to
// the save, whose writers read it and nothing else of the form: no header box by its field name,
// no grid cell, no date or number read from a text again.
//
//   Ventas::DocumentoVenta d;                      // a plain document, no form needed
//   d.encabezado.fecha = QDate(2026, 3, 10);
//   d.cliente.cuenta = QStringLiteral("1001");
//   d.articulos.append(linea);
//   Ventas::ActualizaDetalleComprobante(d, lista, tc, sucNroLetra, ...);
//
// Texts are kept as the operator typed them (the writers trim and cut them to their columns);
// numbers and dates are read once, when the document is built.

#include "document/pendientes/linea_otro_concepto.h"
#include "document/stock/linea_stock.h"
#include "document/totales/lineas_totales.h"
#include "platform/moneda.h"
#include "platform/regional.h"
#include "platform/valor.h"
#include "sales/comun/arranque_ventas.h"

#include <array>
#include <cstdint>
#include <optional>
#include <QDate>
#include <QList>
#include <QString>

namespace Ventas {

// The customer, as the header boxes hold it.
struct ClienteVenta {
    QString cuenta;          // CUENTA
    Moneda sucursalCuenta;   // SucursalCuenta: the customer's branch
    QString nombre;          // NOMBRE
    QString domicilio;       // DOMICILIO
    QString localidad;       // LOCALIDAD
    QString codigoPostal;    // CODIGOPOSTAL
    QString provincia;       // IDPROVINCIA
    QString telefono;        // TELEFONO
    QString condicionIva;    // CONDICIONIVA
    QString documentoTipo;   // DOCUMENTOTIPO (80: a CUIT)
    QString documentoNumero; // DOCUMENTONUMERO: the CUIT or the identity document's number
};

// The header: dates read, codes and texts as typed, and the type's mode flags.
struct EncabezadoVenta {
    QString tipoBase;                 // the base code of the type chosen ("FC", "RM", ...)
    QString textoTipo;                // the type combo's caption
    QString tipoAplicado;             // the applied type's caption (lblTC): "..." or "" for none
    std::optional<QDate> fecha;       // FECHA; none when the box holds no date
    std::optional<QDate> vencimiento; // the due date under the sale condition; none when it shows none
    QString recomendadoPor;           // recomendado_por
    QString observaciones;            // CONCEPTO
    double clasePrecio = 0;           // CLASEPR, read as a number
    QString motivo;                   // IdMotivoVta
    // The table the motive is looked up in: the sales motives, or the purchase ones in a supplier mode.
    QString tablaMotivos = QStringLiteral("V_TA_MotivoVta");
    QString vendedor, deposito, lista;             // IdVendedor, IdDeposito, IdLista: blank for none
    double devoluciones = 0;                       // Devoluciones, read as a number
    QString cpteAsociado;                          // NroComprobanteAsociado
    QString adicionalDmd, solicitante, codigoMant; // ADICIONALDMD, SOLICITANTE, CODIGOMANT
    QString percepcionIB;                          // RETIBR_IDRetencion: the gross-income perception's code
    QString percepcionIva;                         // RETIVA_IDRetencion: the VAT perception's code
    QString codigoImputacion; // CodigoImputacion: one sales account for the whole document; blank for none
    bool exentoServicios = false, exentoArticulos = false, exentoOtros = false; // the VAT-exempt boxes
    bool monedaVisible = false; // the currency combo is shown (several currencies)
    Valor zona;                 // the customer's zone (IDPALM), as its look-up gave it
    // Mode flags of the type and the launch.
    bool esFacturaAnticipo = false, esRemitoTransporte = false;
    bool devolucionProveedores = false, npSinAprobar = false;
};

// The delivery and the run the document goes into.
struct EntregaVenta {
    int reparto = 0;               // "&Incluir en Reparto": 0 unchecked, 1 checked, 2 grey
    QString viajeReparto;          // the delivery-run box (a run number or a trip's 13-character key)
    bool pideNroReparto = false;   // setting "PideNroReparto" = SI: the box is shown
    std::int16_t idReparto = 0;    // the run number of the box or of a picked document
    bool remitoEnReparto = false;  // a picked delivery note already belongs to a run
    bool repartoPorRemito = false; // the applied delivery note waits for a run
    QString chofer;                // driver code
    // The delivery date: none typed is the document's; a text typed that holds no date (or one
    // outside the years 1900 to 9999) is refused by the save, never replaced.
    std::optional<QDate> fecha;
    bool fechaInvalida = false;
    QString datosTransporte; // carrier name in characters 1-100, address in 101-200
    QString transporte;      // carrier code (a supplier code); empty for none
};

// One VAT rate of the totals and its tax.
struct AlicuotaVenta {
    Moneda alicuota;
    Moneda importe;
};

// One discount of the totals: its percentage and amount.
struct DescuentoVenta {
    double porcentaje = 0;
    Moneda importe;
};

// The totals as the last totalling left them.
struct TotalesVenta {
    Moneda servicios, articulos, otros; // subtotals without VAT of the task, article, other lines
    Moneda total;
    Moneda cobrado; // what the totals dialog registered as collected on the spot (mTotalCobrado)
    AlicuotaVenta iva, ivaRecargo, iva2; // the first rate, the surcharge and the second rate
    Moneda impuestoInterno, itc;
    Moneda netoGravado, netoNoGravado;
    double porcRecargo = 0;
    std::array<DescuentoVenta, 4> descuentos{}; // the general discount and the three additional ones
    Moneda anticipo;                            // the advance invoice applied
    Moneda percepcionIB, percepcionIva;
    Moneda m3, bultos, kilos;
    // The perceptions and withholding shared among the lines: each line's share.
    Moneda percepcionPorLinea;
    bool tienePagos = false;     // paid on the spot
    bool imprimirRecibo = false; // its receipt is printed

    // The figures by rate and the rest of what the totals gave.
    AlicuotaVenta iva3;                      // the third rate and its VAT
    std::array<Moneda, 3> netoGravadoTasa{}; // the taxed net at each of the three rates, after discounts
    std::array<Moneda, 3> netoDelIvaTasa{};  // the net each rate's VAT was computed on
    Moneda netoDelIva;                       // the net the VAT was computed on
    Moneda netoExento;                       // the exempt part of the untaxed net
    Moneda netoNoGravadoArticulos;           // the untaxed net of the article lines
    Moneda ivaArticulos, ivaOtros;           // the VAT of the article and of the other-concept lines
    Moneda subtotal;
    Moneda percepcionOtras, percepcionGanancias, retencionGanancias;

    // What the totals dialog's payments add up to, for the receipt of a document paid on the spot:
    // the debits applied, the credits taken, and the discount granted on collection.
    Moneda debitos, creditos, descuentosCobro;
};

// One lote of an article line and the quantity of it the line takes.
struct LoteVenta {
    QString lote;
    Moneda cantidad;
};

// An article line, its cells read.
struct LineaArticuloVenta {
    int fila = 0;   // its row in the grid, stored as its sequence
    QString codigo; // as typed
    QString descripcion;
    QString lotes, cantidadesLotes; // the distinct lotes and their summed quantities ("|A|B|", "|3|1,5|")
    QString loteOrigen, unidad, unidadBase, lista, deposito, presentacion, unidadPrecio;
    QString cuentaContable;        // the line's own sales account; blank for none
    QString codigoPolitica;        // the policy the line breaks (a reason code: "00" stock...), trimmed
    QString secuenciaOrigen;       // the origin line's sequence, trimmed; empty for none
    Moneda secuenciaOrigenImporte; // that sequence read as a number
    Moneda cantidad, cantidadUd, largo, cantidadEquiv;
    Moneda costo, precioUnitario, precioSinIva, impuestos, itc, total, totalFinal;
    Moneda tasaIva, tasaIvaRecargo, porcDto, importeDto, precioAnterior;
    Moneda espesor, ancho, importeUnidad, restoPorAplicar, stockDisponible;
    Moneda bultos;                 // the package count as typed (with an equivalence)
    double exento = 0;             // the exempt cell as a number
    bool exentoMarcado = false;    // the exempt cell reads as true
    bool pideEquivalencia = false; // the package count is the line's own
    double bl = 0, kg = 0, m3 = 0; // packages, kilograms and cubic metres as numbers
    bool sinCantidad = false;      // a zero quantity: left out when the save clears such lines
    // What the line reserves: by lote (it asks for lotes, is perishable, or asks for sizes and names
    // some), each distinct lote with the sum of its quantities in the order first met; else its
    // quantity. Cantidad consulta: the base-unit quantity the reservation stores.
    bool reservaPorLote = false;
    QList<LoteVenta> lotesReserva;
    Moneda cantidadConsulta;
    // The line as the stock movements and the cost-of-goods entry read it: its cells read once into values.
    LineaStock stock;
    // The line as the totals engine adds it up.
    LineaArticuloTotales totales;
};

// A task line, its cells read.
struct LineaTareaVenta {
    int fila = 0;   // its row in the grid, stored as its sequence
    QString codigo; // as typed
    QString descripcion, adicional;
    double minutos = 0; // the hours typed, in minutes
    Moneda valorHora, valorHoraSinIva, total;
    double exento = 0, tasaIva = 0;
    LineaTareaTotales totales; // the line as the totals engine adds it up
};

// The switches of the form that the writers read.
struct BanderasVenta {
    bool imprimir = false;              // the print switch of the type is pressed
    QString cpteAnticipo;               // the advance invoice applied
    bool bloqueoMarkUp = false;         // an order note stored locked until approval
    bool devolucionEnComodato = false;  // launch mode "DevolucionEnComodato"
    QString moneda;                     // currency code of the document
    QString viaje;                      // the trip key of "@VIAJE=" on the command line; empty for none
    bool diferenciaConAplicado = false; // some line's quantity differs from its quantity to apply
    bool finalizarNP = false;           // finalise the origin order note although lines stay pending
    double porcentajeIva = 0;           // the company's VAT rate (0 for VAT conditions 5 and 7)
    bool preciosFinales = false;        // "PreciosFinales" = SI: grid prices include VAT
    bool facturaNPPreparadas = false;   // "FacturaNPPreparadas" = SI
    bool descargaStockxReparto = false; // "DescargaStockxReparto" = SI: the run discharges the stock
    // What follows the commit: the e-mail switch of the type pressed, the electronic-invoice launch
    // mode (the save command prints itself), the launch mode "SoloNotasPedidoCD", and whether the
    // check of the sale condition sent the document to the fiscal printer.
    bool mensaje = false;
    bool modoFacturaElectronica = false;
    bool soloNotasPedidoCD = false;
    bool enControladorFiscal = false;
    // The sale condition's payment check is passed over: the document comes from the presentation
    // analysis, or the save command's step that saves runs (with the timber-yard edition).
    bool enAnalisisPresentacion = false;
    bool pasoGrabacion = false;
    // The launch modes of the form (a modification, a supplier return, a transfer or delivery-run
    // note...), as the type's choice left them.
    BanderasLanzamiento lanzamiento;
};

// The document's own key, as the save took it (or the modification keeps it): point of sale, number
// and letter as the header boxes show them.
struct NumeroVenta {
    QString sucursal, numero, letra;
};

// What the save's checks read besides the customer and the header: the sale condition and the
// currency chosen.
struct CondicionesVenta {
    QString condicionVenta; // IDCOND_CPRA_VTA
    int indiceMoneda = 0;   // the currency combo's row (0: the first currency)
};

// An other-concept line, its cells read. Every row of the grid is one, blank ones too, so that a
// line's row is the sequence its note stores and the advance invoice's note follows the last row.
// The routines of the document folder take the same lines.
using ConceptoVenta = LineaOtroConcepto;

// The document it applies to, as the applied boxes hold it, each part trimmed; empty for none.
struct AplicadoVenta {
    QString sucursal, numero, letra; // AP_SUCURSAL, AP_NUMERO, AP_LETRA
    QString clave() const { return sucursal + numero + letra; }
};

// One row of the totals dialog's payment grid, its cells trimmed but the amount's. Every row is
// one, a row without a code too (the dialog keeps an empty row for the next means). The amount
// and the due date are read here; one that holds no number or no date is kept as none, and the
// receipt stops with a conversion error when it comes to it.
struct PagoVenta {
    QString codigo;                   // the means' code ("EF", "VI", "C3", ...)
    std::optional<Moneda> importe;    // none: the cell holds no number
    QString moneda;                   // the currency code; empty: the local one
    Moneda cotizacion;                // its exchange rate
    QString banco, serie, numero;     // bank code, cheque series and number
    double clearing = 0;              // the clearing days as a number (0 when none)
    bool conVencimiento = false;      // the due-date cell holds a text
    std::optional<QDate> vencimiento; // that text as a date; none when it holds no date
    QString socio, cupon, cuotas, autorizacion, observaciones; // a card's data
};

// What the electronic authorisation reads besides the header, the customer and the lines.
struct ElectronicaVenta {
    bool miPymeRechazado = false; // the "R" box of a MiPyME credit note shown and ticked: it annuls a
                                  // rejected invoice
    QString sistemaTransmision;   // the MiPyME transmission system the operator chose at the save
};

struct DocumentoVenta {
    EncabezadoVenta encabezado;
    ClienteVenta cliente;
    EntregaVenta entrega;
    TotalesVenta totales;
    QList<LineaArticuloVenta> articulos;
    int filaArticuloActual = 0; // the article grid's current row (the line a discount request names)
    QList<LineaTareaVenta> tareas;
    BanderasVenta banderas;
    NumeroVenta numero; // as the boxes showed it; the save sets it when it takes the number
    CondicionesVenta condiciones;
    QList<ConceptoVenta> otrosConceptos; // every row of the other-concept grid, from row 1 on
    AplicadoVenta aplicado;              // the applied document of the header
    // The same key as typed, blanks kept: the reconciliation of a pending credit note looks the note
    // up by it, so a blank typed around the number finds none.
    AplicadoVenta aplicadoComoSeEscribio;
    QList<PagoVenta> pagos; // what the totals dialog registered as paid on the spot
    ElectronicaVenta electronica;
    // The reasons the save's checks found for the authorisation key ("02": the credit exceeded
    // under the key policy); empty: the ones the form kept.
    QString motivoAutorizacion;
};

// The article lines as the stock movements and the cost-of-goods entry take them, in order.
inline QList<LineaStock> LineasStock(const DocumentoVenta &d)
{
    QList<LineaStock> lineas;
    lineas.reserve(d.articulos.size());
    for (const LineaArticuloVenta &l : d.articulos)
        lineas.append(l.stock);
    return lineas;
}

// The document's lines as the totals engine adds them up: its tasks, articles and other concepts.
inline LineasTotales LineasTotalesDe(const DocumentoVenta &d)
{
    LineasTotales lineas;
    lineas.tareas.emplace();
    lineas.tareas->reserve(d.tareas.size());
    for (const LineaTareaVenta &l : d.tareas)
        lineas.tareas->append(l.totales);
    lineas.articulos.emplace();
    lineas.articulos->reserve(d.articulos.size());
    for (const LineaArticuloVenta &l : d.articulos)
        lineas.articulos->append(l.totales);
    lineas.otros = d.otrosConceptos;
    return lineas;
}

// The due date as its caption shows it ("dd/mm/yyyy"); empty for none.
inline QString textoVencimiento(const DocumentoVenta &d)
{
    const auto &v = d.encabezado.vencimiento;
    return v ? Regional::textoFecha(QDateTime(*v, QTime(0, 0))) : QString();
}

} // namespace Ventas
