#pragma once
// The answer of the tax agency as the e-invoice routines give it (einvoice/preparacion_fc.h) and as
// the sales save keeps it (sales/escritura/grabacion_cpte.h): the same fields, one to one; and what
// the save asks the e-invoice client for the document being saved, built from the sales document
// alone: the access ticket before its transaction and the request inside it.
//
//   Ventas::AutorizacionElectronica o = Ventas::comoAutorizacionVentas(otorgada);
//   ModFacturacionElectronica::RegistraAutorizacionOtorgada(Ventas::comoAutorizacionFE(o));
//   const QString sinTicket = Ventas::AseguraTicketAcceso(g.documento);
//   Ventas::PreparaFCElectronica(g.documento, sql, mensaje, otorgada, limite, aplicado, moneda);
//   Ventas::AgenciaElectronica &a = Ventas::agenciaDelPrograma(); // the same two, as the save asks them

#include "einvoice/preparacion_fc.h"
#include "sales/escritura/grabacion_cpte.h"

#include <chrono>
#include <QString>

namespace Ventas {

inline AutorizacionElectronica comoAutorizacionVentas(const ModFacturacionElectronica::AutorizacionFE &a)
{
    return {a.TC,       a.IdComprobante, a.Cae,   a.VtoCae, a.Cuit,   a.TipoCbte,
            a.Sucursal, a.Numero,        a.Fecha, a.Total,  a.Moneda, a.Receptor};
}

inline ModFacturacionElectronica::AutorizacionFE comoAutorizacionFE(const AutorizacionElectronica &a)
{
    return {a.TC,     a.IdComprobante, a.CAE,   a.VtoCAE, a.Cuit,     a.TipoCbte, a.Sucursal,
            a.Numero, a.Fecha,         a.Total, a.Moneda, a.Receptor, QString()};
}

// The access ticket of the service the document goes to (its type and letter: the export one for
// "E"), made sure of before the save's transaction with the logged-in business unit: empty, or why
// this workstation can have no ticket (ModFacturacionElectronica::AseguraTicketAcceso).
QString AseguraTicketAcceso(const DocumentoVenta &d);

// The document's totals as the electronic request reads them.
ModFacturacionElectronica::TotalesFE totalesFE(const TotalesVenta &t);

// FrmMvVadoza.PreparaFCElectronica on the document being saved: its number, date, customer, article
// lines, due date, the currency row, the MiPyME "R" box and transmission system and its totals (no
// header box, grid cell or totals engine is read); Aplicado is the invoice a note applies to.
// Moneda receives the currency and rate the request stated (left alone when it stated none).
void PreparaFCElectronica(const DocumentoVenta &d, ADODB::Guion &SqleFC, QString &Mensaje,
                          AutorizacionElectronica &Otorgada, std::chrono::milliseconds Limite,
                          const QString &Aplicado, MonedaAutorizada &Moneda);

// The agency the save asks when none is given: the two calls above and the e-invoice client's
// numbering check, message window, record of granted answers and pending tickets.
class AgenciaDelPrograma final : public AgenciaElectronica {
public:
    QString AseguraTicketAcceso(const DocumentoVenta &d) override;
    void PreparaFCElectronica(const DocumentoVenta &d, const QString &Aplicado, ADODB::Guion &SqleFC,
                              QString &Mensaje, AutorizacionElectronica &Otorgada, MonedaAutorizada &Moneda,
                              std::chrono::milliseconds Limite) override;
    void VerificaNumeracionAFIP() override;
    void MuestraMensajes(bool Mostrar) override;
    void RegistraAutorizacionOtorgada(const AutorizacionElectronica &Otorgada) override;
    void FinTransaccion() override;
};
AgenciaDelPrograma &agenciaDelPrograma();

} // namespace Ventas
