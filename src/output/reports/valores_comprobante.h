#pragma once
// The values a printed document shows beside its rows, as formula assignments for the report
// component: what a voucher must carry for the customer and the accountant (the voucher code of
// the tax agency, point of sale and number, the issuer's and the receiver's tax data, the sale
// condition, the document a note applies to, the taxed net, the VAT of each rate, other taxes and
// perceptions, the VAT contained in a consumer's total, the currency, the authorisation code and
// its due date). Every value reaches the database bound; an empty value is an empty assignment.
//
//   Reportes::EmisorComprobante emisor{cuit, ingresosBrutos, inicio, condicionIva};
//   QStringList f = Reportes::FormulasDelComprobante(QStringLiteral("FC"),
//                                                    QStringLiteral("000100000123A"), emisor);
//   // "CodigoCpte = 'COD. 01'", "NumeroCpte = '0001-00000123'", "IvaTitulo1 = 'IVA 21 %'", ...
//
// Names the templates read (with DireccionEmpresa, the company's address line, and RotuloCopia, the
// copy's label, which the print driver adds) (all texts; amounts with two decimals and the regional
// separators):
//   LetraCpte, CodigoCpte, NumeroCpte, CuitEmpresa, IngresosBrutos, InicioActividades,
//   CondicionIvaEmpresa, CondicionIvaCliente, DocumentoCliente, CondicionVenta, CpteAsociado,
//   NetoGravado, NoGravado, Exento, IvaTitulo1..5 / IvaImporte1..5 (the rates with VAT, highest
//   first), TributoTitulo1..4 / TributoImporte1..4 (internal taxes, fuel tax, perceptions),
//   SubtotalSinIva (the total before VAT, after the discounts), SubtotalLineas (what the printed
//   lines add up to), DescuentosImpresos (how many discount lines print, "0" to "2"), and for a
//   document with discounts SubtotalAntesDescuento (the same as SubtotalLineas),
//   DescuentoTitulo1..2 / DescuentoImporte1..2 (the tab discounts, then the general one, as negative
//   amounts on the basis of the printed lines: with VAT on the invoice family's letters other than
//   A and M, so that lines, discounts and the taxes printed apart add up to the total; without VAT
//   elsewhere) and NetoDescontado (the nets after them, empty where the lines carry their VAT),
//   LineasConIva ("1" when a paper outside the invoice family prints its lines with their VAT and
//   lists none under them, "0" otherwise), IvaContenido, OtrosImpuestos, MonedaCpte, CotizacionCpte, CAE,
//   VtoCAE, ValidezDias, ValidoHasta (the offer's validity), FechaCpte, FechaEstInicio, FechaEstFin.

#include <cstdint>
#include <QString>
#include <QStringList>

namespace Reportes {

// The issuer's tax data (ModGlobal::DatosEmpresa of the document's business unit).
struct EmisorComprobante {
    QString cuit, ingresosBrutos, inicioActividades, condicionIva;
};

// The document types whose printed form is a fiscal voucher (FC, NC, ND, FCE, TKFC, any case).
bool EsComprobanteFiscal(const QString &TC);

// The assignments of the document's values (see the header comment).
QStringList FormulasDelComprobante(const QString &TC, const QString &IdComprobante,
                                   const EmisorComprobante &emisor);

// The company settings a fiscal voucher needs that are empty ("CUIT", "Ingresos Brutos"), each told
// to the operator once while the program runs; the voucher prints with the field empty.
void AvisaDatosFaltantes(const EmisorComprobante &emisor);

} // namespace Reportes
