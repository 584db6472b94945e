// The electronic request of a sales document, from the document alone.
#include "sales/escritura/autorizacion_electronica.h"

#include "db/db_dll.h"
#include "einvoice/solicitud_cae.h"
#include "einvoice/ticket_acceso.h"
#include "einvoice/ventana_mensajes.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/frmmvvadoza_estado.h"
#include "startup/carga_configuracion.h"

namespace Ventas {

// Fills in the type, letter and MiPyME flag, with no number or amount. The flag comes from the
// global gEsCpteMiPyme, not from the document, so the global must already describe this document.
QString AseguraTicketAcceso(const DocumentoVenta &d)
{
    clsCpteElect cpte;
    cpte.TC = d.encabezado.tipoBase.trimmed();
    cpte.Letra = d.numero.letra;
    cpte.pEsMiPyMEsFCE = gEsCpteMiPyme;
    return ModFacturacionElectronica::AseguraTicketAcceso(cpte, ModGlobal::gUnidadNegocio);
}

ModFacturacionElectronica::TotalesFE totalesFE(const TotalesVenta &t)
{
    ModFacturacionElectronica::TotalesFE r;
    r.Servicios = t.servicios;
    r.Articulos = t.articulos;
    r.NetoGravado = t.netoGravado;
    r.NetoNoGravado = t.netoNoGravado;
    r.NetoExento = t.netoExento;
    r.NetoGravadoTasa = t.netoGravadoTasa;
    // The braces fill by position, so the rate stays ahead of the amount: 21 % on 1000.00 enters
    // as {21, 210.00}.
    r.Iva1 = {t.iva.alicuota, t.iva.importe};
    r.Iva2 = {t.iva2.alicuota, t.iva2.importe};
    r.Iva3 = {t.iva3.alicuota, t.iva3.importe};
    r.IvaRecargo = {t.ivaRecargo.alicuota, t.ivaRecargo.importe};
    r.ImpuestoInterno = t.impuestoInterno;
    r.ImpuestoCombustibles = t.itc;
    r.PercepcionIB = t.percepcionIB;
    r.PercepcionIva = t.percepcionIva;
    r.Total = t.total;
    return r;
}

// Copies the document into a request, has the e-invoice client work on it and turns the answer
// back into the sales types. Otorgada and Moneda are written after the client returns, so an
// exception from it leaves both as the caller had them.
void PreparaFCElectronica(const DocumentoVenta &d, ADODB::Guion &SqleFC, QString &Mensaje,
                          AutorizacionElectronica &Otorgada, std::chrono::milliseconds Limite,
                          const QString &Aplicado, MonedaAutorizada &Moneda)
{
    ModFacturacionElectronica::DocumentoFE fe;
    fe.Sucursal = d.numero.sucursal;
    fe.Numero = d.numero.numero;
    fe.Letra = d.numero.letra;
    // A missing date travels as an invalid QDate and raises no error here; the due date below does
    // the same.
    fe.Fecha = d.encabezado.fecha.value_or(QDate());
    fe.DocumentoTipo = d.cliente.documentoTipo;
    fe.DocumentoNumero = d.cliente.documentoNumero;
    fe.Vencimiento = d.encabezado.vencimiento.value_or(QDate());
    // The "R" box of a MiPyME credit note: it annuls a rejected invoice.
    fe.ChkMiPymeRechazado = d.electronica.miPymeRechazado;
    fe.ListIndexMoneda = d.condiciones.indiceMoneda;
    fe.FNTC = d.encabezado.tipoBase;
    fe.CpteElectronico = gEsCpteElectronico;
    fe.CpteMiPyME = gEsCpteMiPyme;
    fe.pSistemaDeTransmisionMiPymeFCE = d.electronica.sistemaTransmision;
    fe.IdComprobanteAplicado = Aplicado;
    fe.UnidadNegocio = ModGlobal::gUnidadNegocio;
    fe.NombreCliente = d.cliente.nombre;
    fe.DomicilioCliente = d.cliente.domicilio;
    // Read back from fe, so it must follow the line that sets DocumentoNumero.
    fe.IdImpositivo = fe.DocumentoNumero;
    fe.CondicionIva = d.cliente.condicionIva;
    // The export data the sales form has no field for: the customer's record holds it.
    if (d.numero.letra.trimmed().compare(u"E", Qt::CaseInsensitive) == 0 &&
        !d.cliente.cuenta.trimmed().isEmpty()) {
        // Each call is a separate look-up of one column in the row whose CODIGO is the account; a
        // null becomes an empty text.
        auto dato = [&](const char *campo) {
            return gDB_Dll()
                .DatosTabla(QStringLiteral("MA_CUENTASADIC"), d.cliente.cuenta.trimmed(),
                            QString::fromLatin1(campo), QStringLiteral("CODIGO"))
                .textoNoNulo()
                .trimmed();
        };
        // toInt gives 0 for a blank or non-numeric text. The leading :: is needed because the
        // parameter Moneda hides the type of that name.
        fe.PaisDestino = ::Moneda(dato("PaisAFIP").toInt());
        fe.CuitPaisCliente = dato("CuitPaisAFIP");
        fe.Incoterms = dato("IncotermsAFIP");
    }
    // Lines with a blank code are left out, so three lines with the middle one blank send two; the
    // totals still come from the document and are not added up again.
    for (const LineaArticuloVenta &l : d.articulos)
        if (!l.codigo.trimmed().isEmpty())
            fe.Renglones.append(
                {l.codigo, l.descripcion, l.cantidad, l.precioUnitario, l.unidad, l.importeDto, l.total});
    fe.Totales = totalesFE(d.totales);
    ModFacturacionElectronica::AutorizacionFE otorgada;
    ModFacturacionElectronica::PreparaFCElectronica(fe, SqleFC, Mensaje, otorgada, Limite);
    // Nothing above sets MonedaCpte or CotizacionCpte: the call fills them in fe, so this test
    // only makes sense after it.
    if (!fe.MonedaCpte.isEmpty())
        Moneda = {fe.MonedaCpte, fe.CotizacionCpte.aDouble()};
    Otorgada = comoAutorizacionVentas(otorgada);
}

QString AgenciaDelPrograma::AseguraTicketAcceso(const DocumentoVenta &d)
{
    // Ventas:: selects the free function; the bare name would find this member, which would call
    // itself without end.
    return Ventas::AseguraTicketAcceso(d);
}

void AgenciaDelPrograma::PreparaFCElectronica(const DocumentoVenta &d, const QString &Aplicado,
                                              ADODB::Guion &SqleFC, QString &Mensaje,
                                              AutorizacionElectronica &Otorgada, MonedaAutorizada &Moneda,
                                              std::chrono::milliseconds Limite)
{
    // The free function takes Aplicado and Moneda last, after Limite, so the arguments are
    // reordered here.
    Ventas::PreparaFCElectronica(d, SqleFC, Mensaje, Otorgada, Limite, Aplicado, Moneda);
}

void AgenciaDelPrograma::VerificaNumeracionAFIP()
{
    QString tipo; // the current type
    ModFacturacionElectronica::VerificaNumeracionAFIP(tipo);
}

void AgenciaDelPrograma::MuestraMensajes(bool Mostrar)
{
    // Hiding asks HayVentanaMensajes first, so VentanaMensajes() is not called when there is no
    // window to hide.
    if (Mostrar)
        ModFacturacionElectronica::VentanaMensajes().Show();
    else if (ModFacturacionElectronica::HayVentanaMensajes())
        ModFacturacionElectronica::VentanaMensajes().Hide();
}

void AgenciaDelPrograma::RegistraAutorizacionOtorgada(const AutorizacionElectronica &Otorgada)
{
    // The conversion leaves the last field of AutorizacionFE empty, since the sales type has no
    // place for it.
    ModFacturacionElectronica::RegistraAutorizacionOtorgada(comoAutorizacionFE(Otorgada));
}

void AgenciaDelPrograma::FinTransaccion()
{
    ModFacturacionElectronica::GuardaTicketsPendientes(gDB_Dll().gCnn());
}

AgenciaDelPrograma &agenciaDelPrograma()
{
    // Built on the first call and then shared by every caller.
    static AgenciaDelPrograma agencia;
    return agencia;
}

} // namespace Ventas
