// FrmMvVadoza: the sets of routines the form hands its parts, walked for the ones left unset. The
// program stops at a form that left one unset (naming it), as at a hook it did not install; the sets
// the form completes at each call (the save road) are checked where they are completed.
#include "sales/formulario/frmmvvadoza_interno.h"

#include "document/cargador/modglobal_cuentas.h"
#include "document/contabilidad/ast_contraasiento.h"
#include "document/pendientes/anulacion_completa.h"
#include "document/pendientes/repartos.h"
#include "document/servicios/tipos_documento.h"
#include "document/stock/stock.h"
#include "document/totales/clstotales.h"
#include "document/totales/modglobal_monedas.h"
#include "einvoice/preparacion_fc.h"
#include "einvoice/solicitud_cae.h"
#include "einvoice/ventana_mensajes.h"
#include "output/reports/informes_ventas.h"
#include "platform/moneda.h"
#include "sales/encabezado/chequeos_pedidos.h"
#include "sales/encabezado/servicios_encabezado.h"
#include "sales/escritura/autorizacion_electronica.h"
#include "sales/formulario/barra_documento_ventana.h"
#include "sales/formulario/ficha_ventas_ui.h"
#include "startup/barra_estado.h"
#include "startup/carga_configuracion.h"
#include "util/errores.h"
#include "util/scripts.h"
#include "viewer/estados.h"

#include "sales/arranque/barra_ventas.h"
#include "sales/arranque/carga_ventas.h"
#include "sales/arranque/estados_combo.h"
#include "sales/encabezado/alertas_cliente.h"
#include "sales/encabezado/campo_valida.h"
#include "sales/encabezado/rama_aplicado.h"
#include "sales/encabezado/rama_condicion_lista.h"
#include "sales/encabezado/rama_cuenta.h"
#include "sales/encabezado/rama_fecha.h"
#include "sales/encabezado/rama_numero.h"
#include "sales/escritura/constructora.h"
#include "sales/escritura/cupones_descuento.h"
#include "sales/escritura/tras_grabar.h"
#include "sales/formulario/frmmvvadoza_menu.h"
#include "sales/formulario/frmmvvadoza_pendientes.h"
#include "sales/formulario/intentos_formulario.h"
#include "sales/lineas/celda_cantidad.h"
#include "sales/lineas/celdas_precios.h"
#include "sales/lineas/linea_articulo.h"
#include "sales/lineas/llenado_articulo.h"
#include "sales/lineas/rama_articulo.h"
#include "sales/lineas/registro_articulo.h"
#include "sales/lineas/totales_grillas.h"

#include <optional>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

// Stock.ControlStock as the line's parts ask for it: the stock of the article in the warehouse and
// unit, 0 when it has none.
double stockDelArticulo(const QString &deposito, const QString &articulo, const QString &unidad)
{
    double stock = 0;
    Stock::ControlStock(deposito, articulo, unidad, stock);
    return stock;
}

template <class Conjunto>
void agrega(QStringList &lista, const char *nombre, const Conjunto &s, bool sustitutos)
{
    lista << Servicios::conNombre(nombre, sinLlenar(s, sustitutos));
}

template <class Parte>
void agregaDe(QStringList &lista, const char *nombre, const Parte &parte, bool sustitutos)
{
    if (parte)
        agrega(lista, nombre, parte->servicios, sustitutos);
}

} // namespace

void FrmMvVadoza::muestraPercepciones(bool visible)
{
    for (std::size_t i = 0; i < txtfields.size(); ++i) {
        const QString campo = estado.txtfields[i].DataField;
        if (campo.compare(QLatin1String("RETIVA_IDRETENCION"), Qt::CaseInsensitive) != 0 &&
            campo.compare(QLatin1String("RETIBR_IDRETENCION"), Qt::CaseInsensitive) != 0)
            continue;
        txtfields[i]->setVisible(visible);
        if (!FrmEnc)
            continue;
        for (QLabel *l : FrmEnc->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            if (l->property("IndiceTitulo").isValid() && l->property("IndiceTitulo").toInt() == int(i))
                l->setVisible(visible);
    }
}

QStringList FrmMvVadoza::serviciosSinLlenar(bool sustitutos)
{
    QStringList faltan;
    agrega(faltan, "EstadoVentas.Seams", estado.seams, sustitutos);
    agrega(faltan, "EntornoCarga", m_entorno, sustitutos);
    if (validacion)
        agrega(faltan, "ServiciosValidacion", validacion->servicios, sustitutos);
    agregaDe(faltan, "ServiciosPrecios", ramasPrecios, sustitutos);
    agregaDe(faltan, "ServiciosArticulo", ramasArticulo, sustitutos);
    agregaDe(faltan, "ServiciosLlenado", llenadoArticulo, sustitutos);
    agregaDe(faltan, "ServiciosCantidad", celdaCantidad, sustitutos);
    agregaDe(faltan, "ServiciosRegistroArticulo", registroArticulo, sustitutos);
    agregaDe(faltan, "ServiciosCondicionLista", ramasCondicion, sustitutos);
    agregaDe(faltan, "ServiciosLineaArticulo", lineaArticulo, sustitutos);
    agregaDe(faltan, "ServiciosTotalesGrillas", totalesGrillas, sustitutos);
    agregaDe(faltan, "ServiciosCuenta", ramaCuenta, sustitutos);
    agregaDe(faltan, "ServiciosNumero", ramasNumero, sustitutos);
    agregaDe(faltan, "ServiciosFecha", ramasFecha, sustitutos);
    agregaDe(faltan, "ServiciosAplicado", ramasAplicado, sustitutos);
    if (comandos)
        agrega(faltan, "PasosBarra", comandos->pasos, sustitutos);
    if (menus)
        agrega(faltan, "MenuVadoza::Servicios", menus->servicios, sustitutos);
    if (!serviciosGrabacion.chequeos)
        faltan << QStringLiteral("ChequeosVenta");
    agrega(faltan, "ServiciosCarga", serviciosCarga, sustitutos);
    lanzador(); // completes serviciosLanzamiento with the form's own
    agrega(faltan, "ServiciosLanzamiento", serviciosLanzamiento, sustitutos);
    agrega(faltan, "ServiciosCredito", serviciosCredito, sustitutos);
    if (!trasGrabar.servicios)
        faltan << QStringLiteral("ServiciosTrasGrabar");
    else if (sustitutos && trasGrabar.servicios == &trasGrabarPropio)
        faltan << TrasGrabarFormulario::sustitutos();
    agrega(faltan, "PasosDescarga", pasosDeDescarga(), sustitutos);
    return faltan;
}

void FrmMvVadoza::llenarServicios()
{
    using Servicios::noImplementada;
    using Servicios::sinSubsistema;
    // The article card beside the form, from the program.
    Ventas::PreparaFichaArticulo(this);
    // A new document on a fiscal workstation clears what was left open on the printer and opens
    // its port again, through the printer layer the program installed.
    if (!CancelaComprobanteAbierto)
        CancelaComprobanteAbierto = &Ventas::CancelaYAbrePuertoFiscal;
    // The consignment commission rows of an invoice on account and order ("Recalcular", the save).
    if (!CalculaComisionConsignacion)
        CalculaComisionConsignacion = [this] { ComisionConsignacion(); };
    // A reception's status joins the save as a movement numbered on its transaction.
    if (!InsertaEstado)
        InsertaEstado = [](ADODB::Guion &lista, const QString &TC, const QString &IdComprobante,
                           const QString &IdEstado, const QString &Cuenta) {
            lista << ABM_Varios::SentenciaEstado(TC, IdComprobante, IdEstado, Cuenta);
        };
    // The form's own routines the parts did not get from their connection.
    if (celdaCantidad) {
        Ventas::ServiciosCantidad &s = celdaCantidad->servicios;
        if (!s.RepartoPorRemito)
            s.RepartoPorRemito = [this] { return m_pendientes && Repartos::RepartoPorRemito(*m_pendientes); };
        // Lots and serials are asked for only for the articles that carry them: the requests of the
        // document services, through the lot forms the program installed.
        if (!s.PideSerieLote)
            s.PideSerieLote = [](Ventas::PedidoLotes &p) {
                ClsCmnCptes::PideSerieLote(p.Articulo, p.Cantidad, p.SerieAnt, p.LoteAnt, p.SerieNvo,
                                           p.LoteNvo, p.Serie, p.Lote, p.Talle);
            };
        if (!s.PideSerieLote_Salidas)
            s.PideSerieLote_Salidas = [](GrillaFlex &grilla, Ventas::PedidoLotes &p) {
                p.Rechazado = !ClsCmnCptes::PideSerieLote_Salidas(
                    grilla, p.Articulo, p.Descripcion, p.Cantidad, p.LoteAnt, p.SerieAnt, p.LoteNvo,
                    p.SerieNvo, p.Lote, p.Serie, p.Talle, p.Deposito, p.MostrarForm);
            };
        // The import dispatch data of an incoming lot: the prompt the program installed.
        if (!s.FrmDespacho)
            s.FrmDespacho = &Ventas::MuestraDespacho;
        // Today's open order note of the user's unit that already holds the line's article.
        if (!s.SentenciaSQL1)
            s.SentenciaSQL1 = [this] {
                const GrillaFlex &g = area.MSFlexGrid2;
                return Ventas::SentenciaSQL1(g.TextMatrix(g.Row(), 0), ModGlobal::gUnidadNegocio,
                                             ModGlobal::FechaServidor().date());
            };
    }
    if (ramasArticulo) {
        Ventas::ServiciosArticulo &s = ramasArticulo->servicios;
        if (!s.MuestraDetalleArticulos)
            s.MuestraDetalleArticulos = [this] {
                if (StatB)
                    cmn.MuestraDetalleArticulos(&area.MSFlexGrid2, &StatB->barra(), 4);
            };
        noImplementada(s.FrmArtAlta);
        // An article typed into an invoice of a delivery note or an order note: one of its lines.
        if (!s.ValidaArticulosRemito)
            s.ValidaArticulosRemito = [](const QString &codigo, const QString &aplicado, QString &mensaje) {
                ADODB::Recordset rs;
                return Ventas::ValidaArticulosRemito(codigo, aplicado, mensaje, rs);
            };
        if (!s.ArticuloEnNotaPedido)
            s.ArticuloEnNotaPedido = [](const QString &codigo, const QString &sucursal, const QString &numero,
                                        const QString &letra) {
                ADODB::Recordset rs;
                return Ventas::ValidaArticulosPedido(codigo, sucursal, numero, letra, rs);
            };
        if (!s.ControlStock)
            s.ControlStock = stockDelArticulo;
    }
    if (llenadoArticulo) {
        Ventas::ServiciosLlenado &s = llenadoArticulo->servicios;
        if (!s.ControlStock)
            s.ControlStock = stockDelArticulo;
        noImplementada(s.cargarArticulo); // only with the article card turned on
    }
    if (!serviciosLanzamiento.ControlStock)
        serviciosLanzamiento.ControlStock = stockDelArticulo;
    // The user's warehouse and the warehouses of a business unit: the stock helpers' routines the
    // program installed.
    const Ventas::DepositosUsuario &depositos = Ventas::depositosUsuario();
    if (!ObtieneDepositosUsuario)
        ObtieneDepositosUsuario = depositos.ObtieneDepositosUsuario;
    if (!DepositoPerteneceUnidadNegocio)
        DepositoPerteneceUnidadNegocio = depositos.DepositoPerteneceUnidadNegocio;
    // The status a stored document's header copy shows: its last status movement in the database.
    if (!UltimoEstado)
        UltimoEstado = [](const QString &TC, const QString &IdComprobante, const QString &IdTarea,
                          int Secuencia) {
            return ABM_Varios::UltimoEstado(TC, IdComprobante, IdTarea, Secuencia);
        };
    // The account lookups of the document core: the account field, the customer's defaults, the
    // grid totals and the credit check find the account in the form's view, by its alternative code
    // or its branch too; a typed document number finds its customer; an account reserved to other
    // user groups is refused.
    // The field then shows the account's code as stored, whatever the case it was typed in.
    if (!ExisteCliPro)
        ExisteCliPro = [](const QString &vista, QString &cuenta, int sucursal, ADODB::Recordset &rs) {
            if (!ModGlobal::ExisteCliPro(vista, cuenta, rs, true, sucursal))
                return false;
            if (rs.indiceCampo(QStringLiteral("CODIGO")) >= 0)
                cuenta = rs.Fields(QStringLiteral("CODIGO")).Value().textoNoNulo();
            return true;
        };
    if (!serviciosCredito.ExisteCliPro)
        serviciosCredito.ExisteCliPro = [](const QString &vista, QString &cuenta, ADODB::Recordset &rs,
                                           bool soloLectura, int sucursal) {
            return ModGlobal::ExisteCliPro(vista, cuenta, rs, soloLectura, sucursal);
        };
    // The CUIT check of the header's document number, by the document type's description.
    if (validacion && !validacion->servicios.ValidaCuit)
        validacion->servicios.ValidaCuit = [](const QString &numero, const QString &tipo) {
            return ModGlobal::ValidaCuit(numero, tipo);
        };
    if (validacion && !validacion->servicios.CuentaHabilitadaUsuario)
        validacion->servicios.CuentaHabilitadaUsuario = [](const QString &usuario, const QString &cuenta) {
            return ModGlobal::CuentaHabilitadaUsuario(usuario, cuenta);
        };
    if (ramaCuenta) {
        Ventas::ServiciosCuenta &s = ramaCuenta->servicios;
        if (!s.BuscaCuentaPorDocumento)
            s.BuscaCuentaPorDocumento = [](const QString &numero) {
                QString n = numero;
                return ModGlobal::BuscaCuentaPorDocumento(n, true);
            };
        if (!s.MuestraAlertasCliente)
            s.MuestraAlertasCliente = Tooltip::MuestraAlertasCliente; // the account's alerts
        if (!s.HabilitaReposicion)
            s.HabilitaReposicion = [this] { HabilitaReposicion(); };
        if (!s.FacturacionXCuentayOrden)
            s.FacturacionXCuentayOrden = [this] { FacturacionXCuentayOrden(); };
    }
    if (ramasNumero) {
        Ventas::ServiciosNumero &s = ramasNumero->servicios;
        if (!s.ObtieneImportesLibroIVA)
            s.ObtieneImportesLibroIVA = [](const QString &tc, const QString &suc, const QString &nro,
                                           const QString &letra) {
                Moneda neto, total, iva;
                return ast::ObtieneImportesLibroIVA(tc, suc, nro, letra, neto, total, iva);
            };
        // An annulled document whose number is issued again is deleted whole, on the branch's
        // transaction.
        if (!s.AnulacionCompleta)
            s.AnulacionCompleta = [this](const QString &tc, const QString &suc, const QString &nro,
                                         const QString &letra, QString &sentencias) {
                if (!m_pendientes)
                    return false;
                ::AnulacionCompleta(*m_pendientes).Ejecutar(tc, suc, nro, letra, sentencias);
                return true;
            };
        if (!s.ValidacionesNotasPedidos)
            s.ValidacionesNotasPedidos = [this](QString &Mensaje) { ValidacionesNotasPedidos(Mensaje); };
        // A stored document moved out of the way by the renumbering's move, from the program.
        if (!s.GeneraFacturaEnBaseAOtra)
            s.GeneraFacturaEnBaseAOtra = Ventas::movimientoGrabado();
        noImplementada(s.GeneraFacturaEnBaseAOtra);
    }
    // The electronic numbering check: at the form's load, from its menu and after a save refused for
    // its number.
    const auto verificaNumeracion = [](const QString &tipo) {
        QString t = tipo;
        ModFacturacionElectronica::VerificaNumeracionAFIP(t);
    };
    // The currency box at the load: the currencies, shown only when the company works with several
    // (a form without its database keeps the box it has).
    if (!serviciosCarga.CargaComboMonedas)
        serviciosCarga.CargaComboMonedas = [this] {
            if (!gDB_Dll().gOpenFlag)
                return;
            const ModGlobal::ComboMonedas c = ModGlobal::CargaComboMonedas();
            estado.CmbMoneda.List = c.Items;
            estado.CmbMoneda.ListIndex = c.ListIndex;
            estado.CmbMoneda.Visible = c.Visible;
            mostrarEncabezado();
        };
    // The load's check, made while the form starts on a document that is not electronic (a paper
    // invoice), keeps its window out of that clerk's way: its report stays in the window, and an
    // electronic document's own request shows it.
    if (!serviciosCarga.VerificaNumeracionAFIP)
        serviciosCarga.VerificaNumeracionAFIP = [verificaNumeracion](QString &tipo) {
            std::optional<ModFacturacionElectronica::VentanaSinMostrar> sinMostrar;
            if (!Ventas::gEsCpteElectronico)
                sinMostrar.emplace();
            verificaNumeracion(tipo);
        };
    if (menus && !menus->servicios.VerificaNumeracionAFIP)
        menus->servicios.VerificaNumeracionAFIP = verificaNumeracion;
    // At the form's load: the codes the agency granted to sales that were not stored, once per start.
    if (!serviciosCarga.AvisaAutorizacionesPendientes)
        serviciosCarga.AvisaAutorizacionesPendientes = [] {
            ModFacturacionElectronica::AvisaAutorizacionesPendientes();
        };
    // The perception codes (IVA and gross income) and their captions, only for a perception agent.
    if (!serviciosCarga.PctPercepcionesVisible)
        serviciosCarga.PctPercepcionesVisible = [this](bool visible) { muestraPercepciones(visible); };
    if (!serviciosLanzamiento.AsignaPreciosViaje)
        serviciosLanzamiento.AsignaPreciosViaje = [this] { PreciosCompraViaje(); };
    if (!serviciosLanzamiento.VerAutoFacturaAdicionales)
        serviciosLanzamiento.VerAutoFacturaAdicionales = [this] { VerAutoFacturaAdicionales(); };
    // The customer's balance for the credit check and the point of sale's debt: the customers
    // subsystem's the program installed.
    const Ventas::CuentasClientes &cuentas = Ventas::cuentasClientes();
    if (!serviciosCredito.ObtieneSaldoCuenta && cuentas.ObtieneSaldoCuenta)
        serviciosCredito.ObtieneSaldoCuenta = [saldo = cuentas.ObtieneSaldoCuenta](QString &cuenta,
                                                                                   const QString &vendedor) {
            return saldo(cuenta, vendedor);
        };
    sinSubsistema(serviciosCredito.ObtieneSaldoCuenta, Moneda());
    if (menus) {
        // «Abrir Cajon»: its report on the receipt printer opens the drawer.
        if (!menus->servicios.ImprimeInforme)
            menus->servicios.ImprimeInforme = &Reportes::ImprimeInformeImpresora;
        if (!menus->servicios.ObtieneSaldoCuenta && cuentas.ObtieneSaldoCuenta)
            menus->servicios.ObtieneSaldoCuenta =
                [saldo = cuentas.ObtieneSaldoCuenta](const QString &cuenta, const QString &vendedor) {
                    return saldo(cuenta, vendedor).aDouble();
                };
        sinSubsistema(menus->servicios.ObtieneSaldoCuenta, 0.0);
    }
    // The received vouchers' desk starts again after each save (IntentosFormulario::CargarBonosNC).
    if (!serviciosCarga.CargarBonosRecepcionados)
        serviciosCarga.CargarBonosRecepcionados = [this] { CargarNCBonos(); };

    // The article card window: nothing to prepare again.
    sinSubsistema(InicializaDatosImagen);
    // The associated-document panel of the chosen type, then the numbering.
    if (!estado.seams.DetalleAplicacion)
        estado.seams.DetalleAplicacion = [this] { DetalleAplicacion(); };
    // A close request unloads the e-invoice message window and drops the program's reference to it;
    // so does the operator's choice of a type that is not electronic (the report of an electronic
    // request is no business of that document's clerk).
    if (!DescargaDisplayFE)
        DescargaDisplayFE = [] { ModFacturacionElectronica::DescargaVentanaMensajes(); };

    // What follows the commit: the form's routines (tras_grabar_formulario.h) unless a caller put
    // others in their place.
    if (!trasGrabar.servicios)
        trasGrabar.servicios = &trasGrabarPropio;
}

// The credit application of a sale on the credit-application card account, on screen.
void IntentosFormulario::ImprimeInforme(const Ventas::InformeSolicitudCredito &i)
{
    Reportes::ImprimeSolicitudCredito(i.TC, i.IdComprobante, i.Informe);
}

// The received vouchers' desk starts again after each save.
void IntentosFormulario::CargarBonosNC()
{
    f.CargarNCBonos();
}

// The totals dialog of a sale with payments stays loaded for the save (it reads the payment lines):
// the save's end unloads it, errors ignored, and the engine drops it.
void IntentosFormulario::DescargarFormTotales()
{
    if (!f.totales || !f.totales->FrmMvVTotales)
        return;
    const std::shared_ptr<DialogoTotales> dialogo = std::move(f.totales->FrmMvVTotales);
    ModGlobal::Trampa::silenciosa(QStringLiteral("DescargarFormTotales")).paso([&] { dialogo->Unload(); });
}

// ---- What follows the commit: the routines the program installed ----------------------------------

void TrasGrabarFormulario::GeneraAuxiliarComprobante(const QString &TC, const QString &Sucursal,
                                                     const QString &Numero, const QString &Letra,
                                                     const QString &Complemento, int LineasSeparacion)
{
    Ventas::GeneraAuxiliarComprobante(TC, Sucursal, Numero, Letra, Complemento, LineasSeparacion);
}

void TrasGrabarFormulario::ImprimirComprobante(const QString &TC, const QString &SucNroLetra,
                                               const QString &Complemento, QStringList &Lista1,
                                               QStringList &Lista2)
{
    Ventas::ImprimirComprobante(TC, SucNroLetra, Complemento, Lista1, Lista2);
}

void TrasGrabarFormulario::GeneraAuxiliarRecibo_PagoCobranza(const QString &TC, const QString &Sucursal,
                                                             const QString &Numero, const QString &Letra,
                                                             const QString &Vacio, QStringList &Lista,
                                                             int Copias, int Items, bool &Fallo)
{
    Ventas::GeneraAuxiliarRecibo_PagoCobranza(TC, Sucursal, Numero, Letra, Vacio, Lista, Copias, Items,
                                              Fallo);
}

bool TrasGrabarFormulario::EnviaCpteServidorRemoto(const QString &TC, const QString &IdComprobante,
                                                   bool &ErrorEnBase)
{
    const Ventas::RutinaEnviaCpteServidorRemoto &envia = Ventas::rutinaEnviaCpteServidorRemoto();
    if (!envia) {
        Servicios::avisoNoImplementada();
        return false;
    }
    return envia(TC, IdComprobante, ErrorEnBase);
}

Ventas::FrmEnviarDocumento *TrasGrabarFormulario::FrmEnviar()
{
    return &Ventas::FrmEnviarDelPrograma();
}

void TrasGrabarFormulario::DoEvents()
{
    QCoreApplication::processEvents();
}

void TrasGrabarFormulario::LiberaAplicacionesNotaCredito(const QString &AP_TC, const QString &AP_SucNroLetra,
                                                         Moneda Total, const QString &SucNroLetra,
                                                         const QString &TC)
{
    // A company without the customers subsystem's release has nothing to release.
    if (const auto &libera = Ventas::cuentasClientes().LiberaAplicacionesNotaCredito)
        libera(AP_TC, AP_SucNroLetra, Total, SucNroLetra, TC);
}

void TrasGrabarFormulario::ImprimeCuponesDescuento(const QString &TC, const QString &IdComprobante,
                                                   bool Prueba, Ventas::OperadorGrabacion &operador)
{
    ModPuntos::ImprimeCuponesDescuento(TC, IdComprobante, Prueba, operador);
}

void TrasGrabarFormulario::ActualizaPreciosInsumos(const QString &TC, const QString &IdComprobante,
                                                   bool Preguntar, Ventas::OperadorGrabacion &operador)
{
    ModConstructora::ActualizaPreciosInsumos(TC, IdComprobante, Preguntar, operador);
}

void TrasGrabarFormulario::PunteroOcupado(bool Ocupado)
{
    if (Ocupado)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

QStringList TrasGrabarFormulario::sustitutos()
{
    QStringList faltan;
    if (!Ventas::rutinaEnviaCpteServidorRemoto())
        faltan << QStringLiteral("ServiciosTrasGrabar.EnviaCpteServidorRemoto");
    if (!Ventas::cuentasClientes().LiberaAplicacionesNotaCredito)
        faltan << QStringLiteral("ServiciosTrasGrabar.LiberaAplicacionesNotaCredito");
    return faltan;
}
