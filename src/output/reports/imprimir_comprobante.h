#pragma once
// The print driver: ModGlobal::ImprimirComprobante prints one stored document through the report
// component. It builds the formula list (company data, copy label, payment summary, the caller's
// own), extends the selection formula to this document (Reportes::ReportePorClase), chooses the
// report file of each copy, reads the type's printer, copies and default destination for this
// workstation and runs the report once per copy, or hands the document to the kitchen ticket
// printer, or prints nothing when the destination says the document goes elsewhere. Accounting
// types print their entries instead. The caller fills the print work table first.
//
//   QStringList orden{QString()}, extra{QString()};
//   QString seleccion;
//   std::int16_t destino = -1;                       // the type's default destination
//   bool contable = false;
//   ModGlobal::ImprimirComprobante(QStringLiteral("FC"), QStringLiteral("0001000000042B"),
//                                  QStringLiteral("0"), QString(), orden, seleccion, extra, destino,
//                                  false, QString(), QString(), contable, false);
//
// Every value reaches the database bound. Runs under one error trap (ManejaError,
// "ImprimirComprobante").

#include "platform/moneda.h"

#include <cstdint>
#include <functional>
#include <QString>
#include <QStringList>

namespace ModGlobal {

void ImprimirComprobante(const QString &TC, const QString &IdComprobante, const QString &IdComplemento,
                         const QString &Variante, QStringList &OrdenCampos, QString &FormulaSeleccion,
                         const QStringList &FormulasExtra, std::int16_t &CodigoDestino,
                         bool TodosLosComprobantes, const QString &FechaAsiento,
                         const QString &ArchivoReporte, bool &EsContable, bool UnaCopia);

// The payment means of the cash receipt applied to a document (the receipts subsystem's routine,
// installed by the program, hook "ModGlobal::ObtieneMediosDePagoRecibo"): cash and card amounts,
// the cash, card and other descriptions, the other amount, the cheque description and amount.
// Zeros and empty texts when there is no receipt.
using RutinaMediosDePagoRecibo =
    std::function<void(const QString &TC, const QString &IdComprobante, Moneda &Importe1, Moneda &Importe2,
                       QString &Descripcion1, QString &Descripcion2, QString &Descripcion3, Moneda &Importe3,
                       QString &Descripcion4, Moneda &Importe4)>;
RutinaMediosDePagoRecibo fijarObtieneMediosDePagoRecibo(RutinaMediosDePagoRecibo rutina);
void ObtieneMediosDePagoRecibo(const QString &TC, const QString &IdComprobante, Moneda &Importe1,
                               Moneda &Importe2, QString &Descripcion1, QString &Descripcion2,
                               QString &Descripcion3, Moneda &Importe3, QString &Descripcion4,
                               Moneda &Importe4);
// The stand-in while receipts are not built: no receipt (every output zero or empty).
void SinReciboAplicado(const QString &TC, const QString &IdComprobante, Moneda &Importe1, Moneda &Importe2,
                       QString &Descripcion1, QString &Descripcion2, QString &Descripcion3, Moneda &Importe3,
                       QString &Descripcion4, Moneda &Importe4);

// The footer assignment "PieDePagina = '...'" of a paid document: the payment means of its receipt
// and the legend "LEYENDACOMPROBANTES".
QString PieDePaginaPago(const QString &TC, const QString &IdComprobante);

} // namespace ModGlobal

namespace Reportes {

// The print road of one saved document as the sales form runs it, in two calls: the fill run of the
// print work table for the document, then the driver with the form's sort fields and extra
// formulas (the type's default destination, every copy with its own file). A document whose last
// fill run reported a failure is not printed from its incomplete rows.
void PreparaDocumento(const QString &TC, const QString &Sucursal, const QString &Numero, const QString &Letra,
                      const QString &Complemento, int LineasSeparacion);
void ImprimeDocumento(const QString &TC, const QString &SucNroLetra, const QString &Complemento,
                      QStringList &OrdenCampos, QStringList &FormulasExtra);
// The same driver on screen, whatever the type's destination: the reprint of a listed document with
// the report parameters its fill run left (not from a fill run that failed).
void ReimprimeEnPantalla(const QString &TC, const QString &SucNroLetra, const QString &Complemento,
                         QStringList &Parametros);
// The same driver to the destination given (the type's own is not used), with the report variant;
// UnaCopia prints a single copy. Not from a fill run that failed.
void ImprimeDocumentoEn(const QString &TC, const QString &SucNroLetra, const QString &Complemento,
                        const QString &Variante, std::int16_t Destino, QStringList &Parametros,
                        bool UnaCopia);

} // namespace Reportes
