#pragma once
// What a save asks or shows the operator, as one narrow interface: the authorisation key of the
// document's pending reasons (a check before the save; the credit rule's notices are messages of the
// road), the MiPyME transmission choice, the delivery data dialog, the totals dialog, the invoice a
// note applies to, the confirmations and notices of the road, the number refused and the notice of
// the document stored. The sales form implements it with its windows and hands it down with the
// document; tests implement it with scripted answers. The save never reaches the form for an answer
// by any other way, and takes its document as a value (Ventas::GrabaVenta).
//
//   struct Guion : Ventas::OperadorGrabacion { ... };   // each answer scripted
//   g.operador = &guion;                                // Ventas::GrabacionVentas
//   const Ventas::ResultadoGrabacion r = Ventas::GrabaVenta(g);

#include <QString>

class clsTotales;

namespace Ventas {

class FrmSistemaDeTransmisionFacturaDeCredito;
struct FrmDatosReparto;
struct FiltroOCPend;
struct LlamadaTotalizar;
struct DocumentoVenta; // sales/comun/documento_venta.h
struct NumeroVenta;    // sales/comun/documento_venta.h

class OperadorGrabacion {
public:
    virtual ~OperadorGrabacion() = default;
    // The authorisation key the operator types for the document's pending reasons (the policies it
    // breaks), under the base type `tc` and its identifier `id`: true when every reason is
    // authorised, or none is pending.
    virtual bool ClaveAutorizacion(const DocumentoVenta &documento, const QString &tc, const QString &id) = 0;
    // The transmission system of a MiPyME credit document: the dialog is left accepted with the
    // choice, or not accepted.
    virtual void EligeTransmision(FrmSistemaDeTransmisionFacturaDeCredito &dialogo) = 0;
    // The delivery data "Datos de Entrega", loaded by the save: its Aceptar tells the answer.
    virtual void DatosEntrega(FrmDatosReparto &dialogo) = 0;
    // The totals of the document with their dialog (payments, perceptions): the engine's
    // Totalizar with the call given, over the operator's own lines (the form hands the engine its
    // grids); its Aceptar tells whether the operator went on.
    virtual void Totales(clsTotales &totales, LlamadaTotalizar &llamada) = 0;
    // The invoice an electronic note applies to, asked inside the save (before any lock): the
    // prompt, loaded with its caption, is left with its boxes as the operator typed them.
    virtual void ComprobanteAplicado(FiltroOCPend &filtro) = 0;
    // A confirmation or notice of the road, with the buttons and icon of the message box
    // (platform/ui/botones_vb.h); the button pressed.
    virtual int Mensaje(const QString &texto, int botones, const QString &titulo) = 0;
    // A value the road asks for (the recommended-by of an order note): the text typed, empty when
    // cancelled.
    virtual QString Dato(const QString &pregunta, const QString &titulo, const QString &inicial) = 0;
    // The short notice that names the document just stored.
    virtual void Grabado(const QString &aviso) = 0;
    // The document's number refused by the checks before the save (an electronic document whose
    // key is stored already): the form clears its number box, so that another is typed.
    virtual void DescartaNumero() = 0;
    // The number a renumbering gave the document, the one it was stored under having been taken
    // meanwhile: the form shows it in its header.
    virtual void MuestraNumero(const NumeroVenta &numero) = 0;
};

// What a save with no operator handed down does: no key asked (every reason
// taken as authorised), both dialogs cancelled, the engine's own totalling (its dialog through the
// program's), the applied-invoice prompt installed by the program, the messages through the dialog service
// and no notice (escritura/operador_grabacion.cpp).
OperadorGrabacion &operadorSinFormulario();

} // namespace Ventas
