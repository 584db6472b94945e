// FrmMvVadoza: the save transaction's inputs taken from the form (the sales document built once from
// it, the grids, the totals, the pending supplier note, the accounting stage) and the form's routines
// that the save attempts and what follows them call.
#include "document/contabilidad/ast_contraasiento.h"
#include "document/grilla/area_lineas_vista.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex_vista.h"
#include "document/numeracion/ast.h"
#include "document/pendientes/aplicacion_cptes_origen.h"
#include "document/pendientes/mutuales.h"
#include "document/totales/clstotales.h"
#include "einvoice/preparacion_fc.h"
#include "einvoice/solicitud_cae.h"
#include "platform/servicios.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "sales/arranque/barra_ventas.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/encabezado/rama_condicion_lista.h"
#include "sales/encabezado/rama_cuenta.h"
#include "sales/escritura/asiento_venta_armado.h"
#include "sales/escritura/autorizacion_electronica.h"
#include "sales/escritura/conciliaciones_venta.h"
#include "sales/escritura/etapa_asiento.h"
#include "sales/escritura/recibo_contado.h"
#include "sales/escritura/solicitud_credito.h"
#include "sales/formulario/datos_validos.h"
#include "sales/formulario/documento_venta_armado.h"
#include "sales/formulario/frmmvvadoza_interno.h"
#include "sales/formulario/frmmvvadoza_menu.h"
#include "sales/formulario/intentos_formulario.h"
#include "sales/grabacion/politicas.h"
#include "sales/grabacion/reglas_grabacion.h"
#include "sales/lineas/bonos_recepcionados.h"
#include "sales/lineas/recargo_tarjeta.h"
#include "sales/lineas/tareas_ot.h"
#include "startup/barra_estado_ui.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "util/errores.h"
#include "util/menuexes.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QWidget>

#include "controls/utiljix.h"

namespace {

QString texto(const Ventas::EstadoVentas &f, const char *dataField)
{
    const int i = f.IndiceCampo(QLatin1String(dataField));
    return i >= 0 ? f.txtfields[std::size_t(i)].Text : QString();
}

int pulsado(QAction *a)
{
    return a && a->isChecked() ? 1 : 0;
}

} // namespace

std::shared_ptr<Ventas::EntradasGrabacion> FrmMvVadoza::entradasGrabacion(const QString &EstadoRecepcion)
{
    using namespace Ventas;
    if (!totales)
        totales = std::make_shared<clsTotales>();
    const LectorAjuste cfg = m_entorno.cfg ? m_entorno.cfg : LectorCfg();

    auto en = std::make_shared<EntradasGrabacion>(cmn);
    GrabacionVentas &g = en->g;
    g.documento = armaDocumentoVenta(*this);
    const DocumentoVenta &d = g.documento;
    en->descarga.cfg = cfg;
    EstadoTrasGrabar &t = trasGrabar;
    if (!t.cfg)
        t.cfg = cfg;
    g.reservas = true;
    g.descarga = &en->descarga;
    g.tras = &t;
    g.ObtieneDepositosUsuario = ObtieneDepositosUsuario;
    g.credito = serviciosCredito;
    g.mLimiteSinCheques = ajustesBlanco.mLimiteSinCheques;
    g.mLimiteCreditoSoloAviso = estado.mLimiteCreditoSoloAviso;
    g.mModificaCpteGrabado = estado.mModificacionRemitos || estado.mModificacionFacturas;
    g.mValidandoDocumento = estado.mValidacionFinal;
    g.mEsElectronica = estado.esElectronica;
    g.mMotivoStockDefault = estado.mMotivoStockDefault;
    g.mLblDestinoDefault = estado.LblDestinoDefault;

    // The accounting stage, its inputs taken from the form and from what the save's checks derived.
    VentaAsiento &venta = en->venta;
    venta.servicios.GeneraAsientoStock = AsientoStockDe(cmn);
    // The entry of a document in another currency is converted by the payment means' subsystem.
    venta.servicios.ConvierteAsientoMoneda = ConvierteAsientoMonedaDelPrograma();
    venta.mModificacionFacturas = estado.mModificacionFacturas;
    venta.mEnControladorFiscal = d.banderas.enControladorFiscal;
    venta.mEsCuentaYOrden =
        estado.TextoTC().contains(QLatin1String("Factura por Cuenta y Orden"), Qt::CaseInsensitive);
    EtapaAsiento &etapa = en->etapa;
    {
        ServiciosEtapaAsiento &se = etapa.servicios;
        // The cost-centre split: the program's, on the form's one object, taken at its first save.
        if (!centrosDeCosto)
            centrosDeCosto = CentrosDeCostoDelPrograma();
        if (centrosDeCosto) {
            se.HayCuentasCC = centrosDeCosto->HayCuentasCC;
            se.SCriptCCosto = centrosDeCosto->SCriptCCosto;
            se.ReescribeCCosto = centrosDeCosto->ReescribeCCosto;
        }
        Servicios::sinSubsistema(se.HayCuentasCC, false);
        Servicios::noImplementada(se.SCriptCCosto);
        // Work-order links are a subsystem the program does not have: no link to add.
        Servicios::sinSubsistema(se.Vinculos);
        // The finalised reconciliations: the program's lock, early on the entry and again over the
        // whole script in the transaction.
        if (const auto conciliaciones = ConciliacionesDelPrograma())
            se.ValidaCuentasConc = conciliaciones->ValidaCuentasConc;
        Servicios::sinSubsistema(se.ValidaCuentasConc, true);
    }

    // The checks installed with the form; the stages of this save are its entries (enlazaAsiento):
    // the accounting stage and its mutual-aid entry, the reconciliation lock and the reception's
    // status row.
    g.servicios = serviciosGrabacion;
    en->estadoRecepcion = EstadoRecepcion.trimmed();
    en->cuentaRecepcion = d.cliente.cuenta.trimmed();
    en->insertaEstado = InsertaEstado;
    en->enlazaAsiento(documentoMutual);

    Servicios::exigir("ServiciosAsientoVenta", sinLlenar(venta.servicios));
    Servicios::exigir("ServiciosEtapaAsiento", sinLlenar(etapa.servicios));

    // The action row through the form's own common-document object; while the save command saves
    // the companion document of a combined type, the applied document takes this one up.
    g.armado.cmn = &cmn;
    g.armado.servicios = &reglasArmado(); // the program's statements for what a document gathers
    g.armado.mAplicarAlCpteAsociado = comandos && comandos->mGrabandoCpteGenerado;
    g.armado.mTieneBonosNC = area.mNCDeBonos;
    g.armado.notas.AutoFacturaAdicionales = AutoFacturaAdicionales;
    g.armado.notas.AutoFacturaAgregaOT = AutoFacturaAgregaOT;
    g.mEnComodato = mEnComodato;
    g.mUsaFacturaProformaSinRegistracion = ajustesBlanco.mUsaFacturaProformaSinRegistracion;
    g.mScriptNCPE = notaDevolucion.mScriptNCPE;
    g.mNCPESucursal = notaDevolucion.mSucNCPE;
    g.mNCPENumero = notaDevolucion.mNroNCPE;
    g.mNCPELetra = notaDevolucion.mLetraNCPE;
    g.mNCPEAsiento = notaDevolucion.mAsientoNCPE;
    if (estado.mModificacionRemitos || estado.mModificacionPedidos || estado.mModificacionFacturas ||
        estado.mModificacionRecepcion)
        g.IdCargado = estado.mIdComprobante;

    g.mIdComplementoOrigen = mIdComplementoTransporte;
    g.mDesdeRemitoReparto = mDesdeRemitoReparto;
    return en;
}

void FrmMvVadoza::instalaServiciosTransaccion()
{
    using namespace Ventas;
    ServiciosGrabacion &s = serviciosGrabacion;
    // The save's own checks and the statements a document adds for what it gathers or bills.
    InstalaReglasGrabacion(s);
}

void FrmMvVadoza::PreparaFCElectronica(ADODB::Guion &SqleFC, QString &Mensaje,
                                       Ventas::AutorizacionElectronica &Otorgada,
                                       std::chrono::milliseconds Limite, const QString &Aplicado)
{
    Ventas::MonedaAutorizada moneda;
    Ventas::PreparaFCElectronica(Ventas::armaDocumentoVenta(*this), SqleFC, Mensaje, Otorgada, Limite,
                                 Aplicado, moneda);
    tomaMonedaAutorizada(moneda.codigo, moneda.cotizacion);
}

void FrmMvVadoza::tomaMonedaAutorizada(const QString &moneda, double cotizacion)
{
    if (moneda.isEmpty())
        return;
    doc.mMoneda = moneda;
    doc.mCotizacion = cotizacion;
}

void FrmMvVadoza::DatosDevolucionProveedores()
{
    const GrillaFlex &articulos = area.MSFlexGrid2;
    const QString tasa = articulos.Rows() > 1 ? articulos.TextMatrix(1, ColArticulo::TasaIVA) : QString();
    const Ventas::CabeceraDevolucion cabecera{
        texto(estado, "Cuenta"), texto(estado, "Nombre"), texto(estado, "fecha"), texto(estado, "SUCURSAL"),
        texto(estado, "NUMERO"), texto(estado, "LETRA"),  estado.TextoTC()};
    Ventas::TotalesVenta sumas; // what the engine's last totalling left
    if (totales)
        Ventas::armaTotales(*totales, Moneda(), sumas);
    Ventas::EntradaDevolucion d{cabecera, tasa, sumas, m_entorno.cfg, QString(), nullptr, nullptr};
    d.Mostrar = MostrarAsientoNDPRoNCPE;
    // The program's window, which prepares the note from the arguments kept here when it is shown.
    if (!d.Mostrar)
        d.Mostrar = Ventas::MostrarAsientoNDPRoNCPEDelPrograma();
    if (!d.Mostrar)
        d.Mostrar = [this](Ventas::FrmAsientoNDPRoNCPE &) { noImplementada(); };
    d.Generar = [](Ventas::FrmAsientoNDPRoNCPE &) {};
    d.operador = operadorGrabacion;
    Servicios::exigir("EntradaDevolucion", sinLlenar(d));
    Ventas::DatosDevolucionProveedores(d, notaDevolucion);
}

void FrmMvVadoza::CaptionComando()
{
    estado.Caption =
        Ventas::CaptionComando(estado.TextoTC(), estado.mDevolucionProveedores, doc.mEsCuentaProveedor,
                               texto(estado, "SUCURSAL"), texto(estado, "NUMERO"), texto(estado, "LETRA"));
    setWindowTitle(estado.Caption);
}

// ---- The form's answers to its save attempts ------------------------------------------------------

QString IntentosFormulario::Ajuste(const QString &clave)
{
    return f.m_entorno.cfg ? f.m_entorno.cfg(clave) : ModGlobal::Cfg(clave);
}

// The document of each save block: the form as it stands, built once (the companion's type and
// lines, or the new number, are on it by then).
std::shared_ptr<Ventas::EntradasGrabacion> IntentosFormulario::Documento(Ventas::PedidoDocumento,
                                                                         const QString &recepcion)
{
    return f.entradasGrabacion(recepcion);
}

// Its boxes and cells as typed, checked at each save block before the document is built from them.
QString IntentosFormulario::ValorDeCampoInvalido()
{
    return Ventas::ValorDeCampoInvalido(f.estado, &f.area.MSFlexGrid2, &f.area.MSFlexGrid1,
                                        &f.area.MSFlexGrid3);
}

Ventas::ResultadoGrabacion IntentosFormulario::Transaccion(Ventas::GrabacionVentas &g)
{
    return Ventas::GrabaVenta(g);
}

// What the form keeps of the save's result.
bool IntentosFormulario::TrasTransaccion(const Ventas::ResultadoGrabacion &r)
{
    // The article lines the save left out for having no quantity, blanked in the grid.
    if (r.lineasSinCantidadQuitadas)
        f.LimpiarGrid();
    // The number taken, in the header boxes once the save is over: the operator sees it, and
    // a renumbering or the next attempt starts from it (also after a step that failed later).
    bool mostrado = true;
    if (r.numeroTomado) {
        try {
            Ventas::MuestraNumero(f.estado, r.numero);
        } catch (const ErrorVB &e) {
            ModGlobal::ManejaError(e, vbOKOnly + vbCritical, QStringLiteral("ActualizarDatos"));
            mostrado = false;
        }
    }
    // The currency the electronic authorisation stated, the document's from now on.
    f.tomaMonedaAutorizada(r.monedaAutorizada, r.cotizacionAutorizada);
    f.mIdComplementoTransporte = r.idComplementoOrigen; // the save clears it once it is stored
    f.tomaCredito(r);
    if (r.grabado && mostrado)
        f.notaDevolucion = Ventas::NotaDevolucion();
    return mostrado;
}

void IntentosFormulario::DatosDevolucionProveedores()
{
    f.DatosDevolucionProveedores();
}

QString IntentosFormulario::EstadoRecepcion()
{
    const QString elegido = f.CmbEstado ? f.CmbEstado->currentText() : QString();
    return gDB_Dll()
        .DatosTabla(QStringLiteral("v_ta_status"), elegido, QStringLiteral("codigoestado"),
                    QStringLiteral("descripcion"))
        .textoNoNulo()
        .trimmed();
}

bool IntentosFormulario::DatosValidos2()
{
    return f.DatosValidos2();
}

void IntentosFormulario::Pantalla(bool habilitar)
{
    if (f.FrmEnc)
        f.FrmEnc->setEnabled(habilitar);
    if (f.SSTab1)
        f.SSTab1->setEnabled(habilitar);
    if (f.UtilJix1) {
        f.UtilJix1->Enabled(Valor(habilitar));
        f.UtilJix1->GrabarEnabled(Valor(habilitar));
        f.UtilJix1->CancelarEnabled(Valor(habilitar));
    }
}

void IntentosFormulario::LblDetalle(const QString &t)
{
    if (f.lblDetalle)
        f.lblDetalle->setText(t);
}

void IntentosFormulario::LblMsj(const QString &t, bool blanco)
{
    if (!f.LblMsj)
        return;
    f.LblMsj->setText(t);
    f.LblMsj->setAutoFillBackground(true);
    QPalette p = f.LblMsj->palette();
    p.setColor(QPalette::Window, blanco ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xC0, 0xC0, 0xC0));
    f.LblMsj->setPalette(p);
}

void IntentosFormulario::CierraBusquedaCodigo()
{
    f.CierraBusquedaCodigo();
}

void IntentosFormulario::EliminaRecargoTjt()
{
    if (f.totales)
        f.totales->EliminaRecargoTjt(&f.area.MSFlexGrid3);
}

// The companion document's type, then its customer validated as typed, outside the whole-document
// validation.
void IntentosFormulario::CambiaTipo(const QString &item)
{
    const int i = int(f.estado.CmbTC.indexOf(item));
    if (f.CmbTC && i >= 0 && i < f.CmbTC->count()) {
        f.CmbTC->setCurrentIndex(i);
        f.CmbTC_Click();
    } else {
        f.estado.SeleccionaTC(i);
    }
    f.estado.mValidacionFinal = false;
}

bool IntentosFormulario::CampoValida(const QString &dataField)
{
    const int i = f.estado.IndiceCampo(dataField);
    bool valido = true;
    if (i >= 0 && f.estado.seams.CampoValida)
        valido = f.estado.seams.CampoValida(i);
    f.mostrarCampos();
    return valido;
}

// The companion's header; the invoice of a delivery note takes the note's lines again as stored,
// each quantity entered again, and its totals from its header as the document reads it (the
// document the save then stores is built after them: it carries the totals they give).
bool IntentosFormulario::TomaCompanero(const Ventas::DocumentoVenta &c, const QString &lugarEntrega)
{
    const auto fija = [this](const char *dataField, const QString &t) {
        const int i = f.estado.IndiceCampo(QLatin1String(dataField));
        if (i >= 0)
            f.estado.txtfields[std::size_t(i)].Text = t;
    };
    fija("AP_SUCURSAL", c.aplicado.sucursal);
    fija("AP_NUMERO", c.aplicado.numero);
    fija("AP_LETRA", c.aplicado.letra);
    fija("CONCEPTO", c.encabezado.observaciones);
    f.estado.lblTC = c.encabezado.tipoAplicado;
    if (AyudasVentas::igualRecortado(c.encabezado.tipoAplicado, "RM")) {
        AreaLineas &area = f.area;
        f.cmn.InicializaGrids(&area.MSFlexGrid1, &area.MSFlexGrid2, &area.MSFlexGrid3, &area.txtEdit,
                              &area.txtEdit2, &area.txtEdit3, medidorDeFuente(f.font()), f.estado.FNTC(),
                              &f.MSFlexGrid4);
        f.RestauraAnchosGrilla();
        ClsCmnCptes::ArgumentosCarga a;
        a.TC = QStringLiteral("RM");
        a.SucNroLetra = c.aplicado.clave();
        a.MSFlexGrid1 = &area.MSFlexGrid1;
        a.MSFlexGrid2 = &area.MSFlexGrid2;
        a.MSFlexGrid3 = &area.MSFlexGrid3;
        a.CpteDestino = f.estado.FNTC();
        f.cmn.AsignarDatosComprobante(a);
        f.vistaLineas->sincronizar();
        for (int fila = 1; fila < area.MSFlexGrid2.Rows(); ++fila) {
            if (area.MSFlexGrid2.TextMatrix(fila, ColArticulo::Codigo).trimmed().isEmpty())
                continue;
            if (!area.IngresaCeldaArticulo(fila, ColArticulo::Cantidad,
                                           area.MSFlexGrid2.TextMatrix(fila, ColArticulo::Cantidad), true))
                return false;
        }
        if (!f.totales)
            f.totales = std::make_shared<clsTotales>();
        const Ventas::DocumentoVenta d = Ventas::armaDocumentoVenta(f);
        const QString condicion = d.cliente.condicionIva.trimmed();
        // The engine totals the document's lines, as the document read them.
        Ventas::LlamadaTotalizar l;
        l.CondIVACliente = condicion;
        l.Letra = ast::LetraComprobante(f.ajustesBlanco.mCondIvaEmpresa, condicion);
        l.ExIvaServicios = d.encabezado.exentoServicios;
        l.ExIvaArticulos = d.encabezado.exentoArticulos;
        l.ExIvaOtros = d.encabezado.exentoOtros;
        l.Proveedor = QStringLiteral("NOENVIADO");
        l.SoloTotalizar = true;
        l.IDPercIB = d.encabezado.percepcionIB;
        l.IdPercIVA = d.encabezado.percepcionIva;
        f.totales->Totalizar(Ventas::LineasTotalesDe(d), l.CondIVACliente, l.Letra, l.ExIvaServicios,
                             l.ExIvaArticulos, l.ExIvaOtros, l.MuestraFormTotales, l.Proveedor,
                             l.CondicionCpra, l.SoloTotalizar, l.IDPercIB, l.IdPercIVA, l.Totalmanual,
                             l.TcCtrol, l.Sucursal, l.TotalizaTarjeta);
    }
    if (f.ramaCuenta && !lugarEntrega.isEmpty())
        f.ramaCuenta->estado.mLugarEntrega = lugarEntrega;
    return true;
}

int IntentosFormulario::LeeImprimir()
{
    return pulsado(f.TbarImpBotones[0]);
}

void IntentosFormulario::FijaImprimir(int valor)
{
    if (f.TbarImpBotones[0])
        f.TbarImpBotones[0]->setChecked(valor == 1);
}

void IntentosFormulario::VerificaNPBloqueada()
{
    Ventas::AvisaBloqueoPedido(f.estado, false);
}

// The credit application: the count on the document and its vouchers, after the sale's commit.
void IntentosFormulario::GeneraSolicitudCredito(int Cuotas, const QString &IdComprobante, const QString &TC)
{
    ModSolicitudCredito::GeneraSolicitudCredito(std::int16_t(Cuotas), IdComprobante, TC,
                                                f.operadorGrabacion ? *f.operadorGrabacion
                                                                    : Ventas::operadorSinFormulario());
}

// The print road the program gave what follows the commit.
void IntentosFormulario::GeneraAuxiliarComprobante(const QString &TC, const QString &Sucursal,
                                                   const QString &Numero, const QString &Letra, int Lineas)
{
    f.trasGrabar.Servicios().GeneraAuxiliarComprobante(TC, Sucursal, Numero, Letra, QStringLiteral("0"),
                                                       Lineas);
}

void IntentosFormulario::ImprimirComprobante(const Ventas::ImpresionElectronica &imp)
{
    QStringList formulas;
    QStringList extra = imp.Formulas;
    f.trasGrabar.Servicios().ImprimirComprobante(imp.TC, imp.SucNroLetra, QStringLiteral("0"), formulas,
                                                 extra);
}

void IntentosFormulario::VerificaMail()
{
    const Ventas::EstadoVentas &estado = f.estado;
    f.trasGrabar.TbarImp5 = pulsado(f.TbarImpBotones[4]);
    Ventas::VerificaMail(f.trasGrabar,
                         {texto(estado, "SUCURSAL"), texto(estado, "NUMERO"), texto(estado, "LETRA"),
                          texto(estado, "cuenta"), texto(estado, "solicitante"), texto(estado, "FECHA")});
}

void IntentosFormulario::Inicializa()
{
    f.Inicializa();
}

void IntentosFormulario::Form_Unload()
{
    if (!f.m_descargado)
        f.Form_Unload();
}

// The blank document of a point of sale with a default customer.
std::optional<bool> IntentosFormulario::PuntoDeVenta()
{
    Ventas::EstadoVentas &estado = f.estado;
    if (texto(estado, "Cuenta").trimmed().isEmpty() || !f.EsModoTrabajoTPV())
        return std::nullopt;
    f.BuscaCpteDefault();
    if (estado.seams.DetalleAplicacion)
        estado.seams.DetalleAplicacion();
    const int cuenta = estado.IndiceCampo(QStringLiteral("CUENTA"));
    if (cuenta >= 0) {
        estado.mIndiceCampoActual = cuenta;
        f.txtfields.at(std::size_t(cuenta))->setFocus();
    }
    for (const char *dataField : {"CUENTA", "DOMICILIO"}) {
        const int i = estado.IndiceCampo(QLatin1String(dataField));
        if (i >= 0 && estado.seams.CampoValida)
            estado.seams.CampoValida(i);
        f.mostrarCampos();
    }
    f.FocoEnTxtAux1();
    return !estado.mHayError; // as the customer's validation left it
}

// The engine of the saved document goes; the form's routines find a fresh one, as their next use
// would make it.
void IntentosFormulario::LiberaTotales(Ventas::FormularioGrabar &)
{
    f.totales = std::make_shared<clsTotales>();
    f.totales->Inicializa();
}

void IntentosFormulario::TbrCargaCpte_ButtonClick(int boton)
{
    if (f.menus)
        f.menus->TbrCargaCpte(boton);
}
