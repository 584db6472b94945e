#pragma once
// An electronic invoice A saved the way the program saves it (Ventas::ActualizarDatos) with the
// program's e-invoice routines at its seams (the request built from the header and totals, the
// record of granted answers, the access ticket before the transaction and after it), for the tests
// of a save against a loopback agency and for the second-workstation program that saves them too.
// The database holds the "FC" book of letter A at point of sale 3 and the document type "1"
// (C.U.I.T.); the e-invoice settings point at the agency (einvoice/servicio_afip_prueba.h). The sale
// is booked as the form books it (its accounting stage) on the accounts that
// configurarAsientoVenta stores (sales/asiento_venta_prueba.h).
//
//   prueba::VentaElectronica venta;
//   const QString error = venta.grabar();        // "" when stored
//   venta.observador.antesDeConfirmar = [] { ... }; // the save's watcher stays at hand

#include "db/modglobal_sesion.h"
#include "document/servicios/clscmncptes.h"
#include "document/totales/clstotales.h"
#include "einvoice/preparacion_fc.h"
#include "einvoice/solicitud_cae.h"
#include "einvoice/ticket_acceso.h"
#include "sales/agencia_prueba.h"
#include "sales/asiento_venta_prueba.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/encabezado/rama_cuenta.h"
#include "sales/escritura/autorizacion_electronica.h"
#include "sales/escritura/etapa_asiento.h"
#include "sales/escritura/sentencias_cabecera.h"
#include "sales/etapas_prueba.h"
#include "sales/formulario_grabacion_prueba.h"
#include "startup/carga_configuracion.h"

#include <optional>

namespace prueba {

class VentaElectronica : public FormularioDeGrabacion {
public:
    VentaElectronica()
    {
        ModGlobal::gMaderera = false;
        ModGlobal::gCaja = QStringLiteral("1");
        ModGlobal::gAlicPercepcionIIBB.clear();
        Ventas::gLenDescripcion = 100;
        Ventas::FijarProgramaFacturacionAutomatica(QString());
        unirGrabacion();
        f.CmbTC = {Ventas::ItemTC(QStringLiteral("E-Factura"), QStringLiteral("EFC"))};
        f.ListIndex = 0;
        f.FNTC();
        campo("FECHA") = QStringLiteral("10/03/2026");
        campo("CUENTA") = QStringLiteral("1001");
        campo("NOMBRE") = QStringLiteral("Panadería D'Angelo; -- /* */");
        campo("CONDICIONIVA") = QStringLiteral("1");
        campo("IDCOND_CPRA_VTA") = QStringLiteral("1");
        campo("LETRA") = QStringLiteral("A");
        linea(1, "A1", "Harina 0000", "10");
        totales->mRepuestosSinIVA = Moneda(100);
        totales->mNetoGravado = Moneda(100);
        totales->mNetoGravado1CDto = Moneda(100);
        totales->mImporteIVA = Moneda(21);
        totales->mAlicIVA = QStringLiteral("21,00");
        totales->mTotal = Moneda(121);

        namespace FE = ModFacturacionElectronica;
        Ventas::ServiciosFacturaElectronica &e = g.servicios.electronica;
        e.agencia = &agenciaFE;
        agenciaFE.pedido = [this](ADODB::Guion &sql, QString &mensaje, Ventas::AutorizacionElectronica &o,
                                  std::chrono::milliseconds limite) {
            FE::DocumentoFE fe;
            // The document as the save holds it: its number taken under the books' lock.
            const Ventas::NumeroVenta &n = g.documento.numero;
            fe.Sucursal = n.sucursal;
            fe.Numero = n.numero;
            fe.Letra = n.letra;
            fe.Fecha = g.documento.encabezado.fecha.value_or(QDate());
            fe.DocumentoTipo = QStringLiteral("1");
            fe.DocumentoNumero = QStringLiteral("30-71234567-1");
            fe.CondicionIva = campo("CONDICIONIVA");
            fe.ListIndexMoneda = 0;
            fe.FNTC = f.FNTC();
            fe.CpteElectronico = Ventas::gEsCpteElectronico;
            fe.UnidadNegocio = ModGlobal::gUnidadNegocio;
            fe.Totales = Ventas::totalesFE(g.documento.totales);
            FE::AutorizacionFE a;
            FE::PreparaFCElectronica(fe, sql, mensaje, a, limite);
            o = Ventas::comoAutorizacionVentas(a);
        };
        agenciaFE.registraOtorgada = [](const Ventas::AutorizacionElectronica &a) {
            FE::RegistraAutorizacionOtorgada(Ventas::comoAutorizacionFE(a));
        };
        agenciaFE.ticket = [](const Ventas::DocumentoVenta &d) {
            clsCpteElect cpte; // as the form asks: the service of the document's type and letter
            cpte.TC = d.encabezado.tipoBase.trimmed();
            cpte.Letra = d.numero.letra;
            return FE::AseguraTicketAcceso(cpte, ModGlobal::gUnidadNegocio);
        };
        agenciaFE.finTransaccion = [] { FE::GuardaTicketsPendientes(gDB_Dll().gCnn()); };
        agenciaFE.verificaNumeracion = [] {
            QString tipo;
            FE::VerificaNumeracionAFIP(tipo);
        };

        documentoAsiento.emplace(f, g.documento, cmn, resultado);
        asiento.AsientoEnCurso.IdMotivo = QStringLiteral("   1");
        venta.emplace(asiento, *documentoAsiento);
        resultado.gPeriodoEjercicio = 2026;
        etapa.emplace(*venta);
        etapa->GeneraAsientoVadoza = true;
        resultado.DescMotivo = QStringLiteral("Ventas");
        etapas.etapa = &*etapa;
        g.servicios.etapas = &etapas;
    }

    // Saves the sale under the book's next number, the header showing `mostrado` (the number the form
    // proposed when the sale was begun; none when empty); "" when it was stored, else what went wrong.
    QString grabar(const QString &mostrado = QString())
    {
        campo("NUMERO") = mostrado;
        actualizarDatos();
        if (!f.mHayError)
            return QString();
        return g.w.Mensaje.isEmpty() ? QStringLiteral("no se grabó") : g.w.Mensaje;
    }

    // Saves d as it stands, no header box or grid behind it, its request made by the program's own
    // routine on the document being saved (FrmMvVadoza.PreparaFCElectronica); the save's result.
    Ventas::ResultadoGrabacion grabarDocumento(const Ventas::DocumentoVenta &d)
    {
        agenciaFE.pedido = nullptr; // the save's own request
        g.documento = d;
        const Ventas::ResultadoGrabacion r = Ventas::GrabaVenta(g);
        f.mHayError = !r.grabado; // as the form takes it
        return r;
    }

    // The agency the save asks: the fixture's request and ticket (unirGrabacion).
    prueba::AgenciaDePrueba agenciaFE;

    using FormularioDeGrabacion::campo;
    using FormularioDeGrabacion::g;
    using FormularioDeGrabacion::observador;

private:
    ClsCmnCptes cmn;
    Ventas::EstadoAsiento asiento;
    // Made once the totals engine is (unirGrabacion).
    Ventas::ResultadoChequeos resultado; // what the entry takes of the checks
    std::optional<Ventas::DocumentoAsiento> documentoAsiento;
    std::optional<Ventas::VentaAsiento> venta;
    std::optional<Ventas::EtapaAsiento> etapa;
    prueba::EtapasDePrueba etapas;
};

} // namespace prueba
