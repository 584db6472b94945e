#pragma once
// The hooks of the program: every library with windows installs what it provides, and the program
// itself installs the routines and values that no library's installer may reach (a routine of the
// document core behind one of its own seams, the values of this installation). The program calls
// this once at start (and again after the global state is put back to its start); the tests call the
// same function to check that no hook is left on its fallback.

void instalarGanchosDelPrograma();

// The values of this installation, from section [Instalacion] of the workstation's "HB316lk.INI"
// (a missing key takes the value in brackets):
//   ProgramaReparto, ProgramaVentasReparto, ProgramaPedidoAProforma, ProgramaMovimientosStock,
//   ProgramaOrdenesProduccion, ProgramaFiscal, ProgramaFacturacionAutomatica, ProgramaCompras: the
//     executable names (without folder and extension) of the suite's delivery, delivery-run sales,
//     order-to-proforma, stock-movements, production-order, fiscal-printer sales, automatic-invoicing
//     and purchases programs [none];
//   ProgramasPuntoDeVenta, ProgramasMantenimientoArticulos: the names, separated by commas, of the
//     point-of-sale sales programs and of the article-maintenance and data-sheet programs [none];
//   ProgramaInformesDiferidos, ProgramaBrenvo: the executable names of the suite's deferred-report
//     program and of its "Brenvo" program, which keep the e-invoice window hidden [none];
//   ProgramaProcesosDiferidos, ProgramaEnvioMaestros: the executable names of the deferred-process
//     program and of the master-data sender program that the Z cash close starts [none];
//   EdicionVentasFiscal: "SI" when this is the fiscal-sales edition [not];
//   LimiteAutorizacionSegundos: how long the electronic authorisation of a save may take, in whole
//     seconds from 1 to 3600 [120; any other text too].
//   LimitePesadaSegundos: how long a request by hand of the sales weighing waits for the scale's
//     answer before it stops adding the line by itself, in whole seconds from 1 to 60 [3].
// Part of instalarGanchosDelPrograma.
void instalarValoresDeInstalacion();

class FrmMvVadoza;
// The article card of a sales form (what "Ventas::preparaFichaArticulo" is installed with): the
// card made at the first reference and kept as a window of the form; its blank-document and
// activation step; the accepted article code and the articles grid loading it with the document's
// price list; its "Ficha de Stock" starting the program of the form's "F.Stock". Then the form's
// other article windows (conectarVentanasArticulo).
void conectarFichaArticulo(FrmMvVadoza &formulario);
// The last prices and related articles windows of the form's menu commands; the related window is
// one per form, and a request while it is open gets that window.
void conectarVentanasArticulo(FrmMvVadoza &formulario);

namespace Ventas {
struct PedidoVariantes;
}
// The variant window of a sales line (what "Ventas::muestraVariantes" is installed with): loaded with
// p's article, quantity and warehouse, shown modally, its answer and rows left in p.
void mostrarVariantes(Ventas::PedidoVariantes &p);
