#include "app/ganchos_programa.h"
#include "app/pesaje_programa.h"
#include "weighing/scale/lector_balanza.h"

#include "app/caja_programa.h"

#include "accounting/formulario/pantalla_ncpe.h"
#include "accounting/imprime_asiento.h"
#include "accounting/instalar_ui.h"
#include "articles/maintenance/frmartalta_ui.h"
#include "articles/picker/frmconsarticulos.h"
#include "articles/picker/herramientas_imagenes.h"
#include "articles/side/frmdatosimagen_ui.h"
#include "articles/side/ventanas_lado_ui.h"
#include "controls/instalar_ui.h"
#include "customers/frmclieventual_ventana.h"
#include "customers/modcuitafip.h"
#include "customers/modglobal_aplicaciones.h"
#include "customers/modglobal_saldos.h"
#include "db/instalar_ui.h"
#include "db/modglobal_sesion.h"
#include "document/instalar_ui.h"
#include "document/numeracion/ast.h"
#include "document/pendientes/tbpedidos.h"
#include "document/servicios/clscmncptes.h"
#include "document/stock/formularios_lotes.h"
#include "document/stock/stock_insumos.h"
#include "document/totales/clstotales.h"
#include "document/totales/clstotales_precios.h"
#include "einvoice/codigos_afip.h"
#include "einvoice/instalar_ui.h"
#include "einvoice/ventana_mensajes.h"
#include "lookup/instalar_ui.h"
#include "lookup/lib_frmcons3.h"
#include "messaging/ftp/cftp.h"
#include "messaging/ftp/ventanas_ftp.h"
#include "messaging/mail/cliente_escritorio.h"
#include "messaging/mail/estado_envio.h"
#include "messaging/mail/frmenviar.h"
#include "messaging/pos_transfer/transferencia_tpv.h"
#include "messaging/web/adjunto_web.h"
#include "messaging/web/link_presupuesto.h"
#include "messaging/web/pagina_whatsapp.h"
#include "output/fiscal/consultas_fiscal.h"
#include "output/fiscal/estacion_fiscal.h"
#include "output/fiscal/impresion_fiscal.h"
#include "output/fiscal/operaciones_fiscal.h"
#include "output/fiscal/prnfiscal.h"
#include "output/fiscal/rt_prnfiscal.h"
#include "output/instalar_ui.h"
#include "output/kitchen/puerto_ticket.h"
#include "output/mail/correo_comprobante.h"
#include "output/mail/enviador_mail.h"
#include "output/printwork/codigos_afip.h"
#include "output/printwork/genera_auxiliar.h"
#include "output/reports/asientos_comprobante.h"
#include "output/reports/componente_reporte.h"
#include "output/reports/impresora_fiscal.h"
#include "output/reports/imprimir_comprobante.h"
#include "output/reports/programa_informes_diferidos.h"
#include "payments/conversion_asiento.h"
#include "payments/frmcargapercepciones.h"
#include "payments/frmcotiz.h"
#include "payments/frmcuotas.h"
#include "payments/frmdatostarjeta.h"
#include "payments/genera_cierre_caja.h"
#include "payments/imp_recibos.h"
#include "payments/medios_pago_recibo.h"
#include "platform/regional.h"
#include "platform/secretos/secretos.h"
#include "platform/servicios.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/instalar_ui.h"
#include "reception/formulario/frmmvrec.h"
#include "renumbering/grabacion/movimiento_renumera.h"
#include "sales/arranque/anchos_grilla.h"
#include "sales/arranque/carga_ventas.h"
#include "sales/encabezado/alertas_cliente.h"
#include "sales/encabezado/comandos_encabezado.h"
#include "sales/encabezado/numeracion_ventas.h"
#include "sales/encabezado/rama_condicion_lista.h"
#include "sales/encabezado/rama_numero.h"
#include "sales/encabezado/servicios_encabezado.h"
#include "sales/escritura/asiento_venta_armado.h"
#include "sales/escritura/centros_costo_venta.h"
#include "sales/escritura/conciliaciones_venta.h"
#include "sales/escritura/detalle_saldo_anterior.h"
#include "sales/escritura/grabacion_cpte.h"
#include "sales/escritura/pendientes_fiscales.h"
#include "sales/escritura/sentencias_cabecera.h"
#include "sales/escritura/tras_grabar.h"
#include "sales/formulario/ficha_ventas_ui.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/formulario/frmmvvadoza_menu.h"
#include "sales/formulario/frmmvvadoza_menus.h"
#include "sales/formulario/instalar_ui.h"
#include "sales/grabacion/devolucion_proveedores.h"
#include "sales/lineas/celda_cantidad.h"
#include "sales/lineas/datos_linea.h"
#include "sales/lineas/llenado_articulo.h"
#include "sales/lineas/rama_articulo.h"
#include "sales/percepcion/consulta_rentas.h"
#include "sales/totales/formularios_pago.h"
#include "sales/totales/modelo_totales.h"
#include "startup/arranque_acceso.h"
#include "startup/conexiones_remotas.h"
#include "startup/configuracion.h"
#include "startup/instalar_ui.h"
#include "stock/carga_lotes.h"
#include "stock/depositos_usuario.h"
#include "stock/despacho.h"
#include "stock/filtro_reposicion.h"
#include "stock/filtros_carga.h"
#include "stock/instalar_ui.h"
#include "stock/lote_posicion.h"
#include "stock/pide_equivalencia.h"
#include "util/errores.h"
#include "util/instalar_ui.h"
#include "viewer/apertura_cptes.h"
#include "viewer/documentos_cpte.h"
#include "viewer/impresion_visor.h"
#include "viewer/ordenes_trabajo/frmdatosadictareas.h"

#include <chrono>
#include <memory>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>

namespace {

const QString ArchivoIni = QStringLiteral("HB316lk.INI");
const QString Seccion = QStringLiteral("Instalacion");

QString clave(const char *nombre)
{
    return gDLL_Inis().LeerIni(ArchivoIni, Seccion, QString::fromLatin1(nombre)).trimmed();
}

// A list of names separated by commas, each without the blanks around it; none for an empty text.
QStringList lista(const char *nombre)
{
    QStringList nombres;
    for (const QString &n : clave(nombre).split(u','))
        if (!n.trimmed().isEmpty())
            nombres << n.trimmed();
    return nombres;
}

// Pairs "variant:origin" separated by commas (the executable names of a variant build and of the
// build it derives from); an item without both names is passed over.
QList<QPair<QString, QString>> pares(const char *nombre)
{
    QList<QPair<QString, QString>> lista;
    for (const QString &item : clave(nombre).split(u',')) {
        const qsizetype dos = item.indexOf(u':');
        if (dos < 0)
            continue;
        const QString variante = item.left(dos).trimmed();
        const QString origen = item.mid(dos + 1).trimmed();
        if (!variante.isEmpty() && !origen.isEmpty())
            lista.append({variante, origen});
    }
    return lista;
}

// The remote statistics server's default login. Its password is kept enciphered under the user's
// key; one found in the clear is used and written back enciphered, so it does not stay readable in
// the file. A value that cannot be deciphered here (another user's key, altered) counts as none.
ModGlobal::ConfiguracionRemota configuracionRemotaDelIni()
{
    ModGlobal::ConfiguracionRemota remota;
    remota.servidor1 = clave("ServidorRemoto1");
    remota.servidor2 = clave("ServidorRemoto2");
    remota.usuario = clave("UsuarioRemoto");
    const QString guardada = clave("ClaveRemota");
    if (guardada.isEmpty())
        return remota;
    if (Secretos::pareceCifrado(guardada)) {
        remota.clave = Secretos::descifrar(guardada).value_or(QString());
        return remota;
    }
    remota.clave = guardada;
    try {
        gDLL_Inis().GuardarIni(ArchivoIni, Seccion, QStringLiteral("ClaveRemota"),
                               Secretos::cifrar(guardada));
    } catch (const ErrorVB &) {
        // Without a usable key of the user the value stays as the administrator wrote it.
    }
    return remota;
}

// The sales form's fiscal printer: a saved document goes to the fiscal print driver, one document by
// its key; the next number, the date and the ticket maximum are the layer's queries, and "REPORTE"
// shows the fiscal utilities window.
class ImpresoraFiscalDelPrograma : public Ventas::Rt_PrnFiscal {
public:
    void IMPRIMIRCPTEFISCAL(bool &HayError, const Ventas::ImpresionFiscal &d, TotalesImpresos &Totales,
                            bool &ImpresoraApagada, QString &Ajuste) override
    {
        QString tc = d.TC;
        std::int16_t apagada = 0;
        Moneda descuento = d.Descuento;
        QString tarjeta = d.NombreTarjeta;
        ::Rt_PrnFiscal::IMPRIMIRCPTEFISCAL(HayError, tc, d.Sucursal, d.Numero, d.Letra, d.Complemento,
                                           Totales, apagada, {}, {}, {}, {}, {}, {}, d.Efectivo, d.Cheques,
                                           d.Tarjetas, descuento, Ajuste, d.FacturaAplicada, tarjeta,
                                           d.NombreEfectivo);
        ImpresoraApagada = apagada != 0;
    }
    // The printer's answers to the header and the save; a printer that does not answer reaches the
    // operator through the error handler and gives no number, no date and the maximum's defaults.
    QString ProximoNumeroFiscal(const QString &TC, QString &Letra, QString &Sucursal,
                                QString &Numero) override
    {
        try {
            return ::Rt_PrnFiscal::ProximoNumeroFiscal(TC, Letra, Sucursal, Numero);
        } catch (const ErrorVB &e) {
            ModGlobal::ManejaError(e, QStringLiteral("ProximoNumeroFiscal"));
            Numero.clear();
            return QString();
        }
    }
    QString ObtieneFechaFiscal() override
    {
        try {
            return ::Rt_PrnFiscal::ObtieneFechaFiscal();
        } catch (const ErrorVB &e) {
            ModGlobal::ManejaError(e, QStringLiteral("ObtieneFechaFiscal"));
            return QString();
        }
    }
    Moneda ImporteMaximoFiscal(const QString &TC) override { return ::Rt_PrnFiscal::ImporteMaximoFiscal(TC); }
    void MuestraUtilidadesFiscal() override { ::Rt_PrnFiscal::MuestraUtilidadesFiscal(); }
    Ventas::CierreFiscalVentas UltimoCierreFiscal() override
    {
        const ::Rt_PrnFiscal::CierreImpresionFiscal c = ::Rt_PrnFiscal::UltimoCierreFiscal();
        return {c.sinConfirmar, c.numero};
    }
    std::optional<qint64> UltimoNumeroFiscal(const QString &TC, const QString &Letra) override
    {
        const std::optional<::Rt_PrnFiscal::SerieFiscal> serie =
            ::Rt_PrnFiscal::ConsultaSerieFiscal(TC, Letra);
        if (!serie)
            return std::nullopt;
        return serie->ultimo;
    }
};

// The sales form's quick customer entry from the taxpayer register: the customers' dialog.
class RegistroCliEventual : public Ventas::RegistroContribuyente {
public:
    RegistroCliEventual() : m_forma(QApplication::activeWindow()) {}
    void setEsCliente(bool esCliente) override { m_forma.estado.esCliente = esCliente; }
    QString campo(const QString &dataField) const override { return m_forma.campo(dataField); }
    void setCampo(const QString &dataField, const QString &texto) override
    {
        m_forma.setCampo(dataField, texto);
    }
    void CmdValidaCuit_Click() override { m_forma.CmdValidaCuit_Click(); }
    void MostrarModal() override { m_forma.MostrarModal(); }
    bool Aceptar() const override { return m_forma.estado.Aceptar; }
    QString gCodigo() const override { return m_forma.estado.gCodigo; }

private:
    mutable FrmCliEventual m_forma;
};

} // namespace

void instalarValoresDeInstalacion()
{
    ProgramasSuite::fijarProgramaReparto(clave("ProgramaReparto"));
    ProgramasSuite::fijarProgramaVentasReparto(clave("ProgramaVentasReparto"));
    ProgramasSuite::fijarProgramaPedidoAProforma(clave("ProgramaPedidoAProforma"));
    ast::FijarProgramaMovimientosStock(clave("ProgramaMovimientosStock"));
    ModGlobal::FijarProgramaOrdenesProduccion(clave("ProgramaOrdenesProduccion"));
    Ventas::FijarProgramaFiscal(clave("ProgramaFiscal"));
    Rt_PrnFiscal::FijarProgramaEncomiendas(clave("ProgramaEncomiendas"));
    Rt_PrnFiscal::FijarProgramaUtilidadesFiscal(clave("ProgramaUtilidadesFiscal"));
    Ventas::FijarProgramaFacturacionAutomatica(clave("ProgramaFacturacionAutomatica"));
    ProgramasSuite::fijarProgramaCompras(clave("ProgramaCompras"));
    ProgramasSuite::fijarProgramasPuntoDeVenta(lista("ProgramasPuntoDeVenta"));
    ProgramasSuite::fijarProgramasMantenimientoArticulos(lista("ProgramasMantenimientoArticulos"));
    ProgramasSuite::fijarProgramaInformesDiferidos(clave("ProgramaInformesDiferidos"));
    ProgramasSuite::fijarProgramaBrenvo(clave("ProgramaBrenvo"));
    ProgramasSuite::fijarProgramaProcesosDiferidos(clave("ProgramaProcesosDiferidos"));
    ProgramasSuite::fijarProgramaEnvioMaestros(clave("ProgramaEnvioMaestros"));
    Mensajeria::fijarProgramasSuite(
        {clave("ProgramaCRM"), clave("ProgramaTareasProgramadas"), clave("ProgramaFacturacionAutomatica")});
    {
        const QString segundos = Regional::numeroInicial(clave("SubidaSegundos"));
        const int s = segundos.isEmpty() ? 60 : qBound(1, qRound(segundos.toDouble()), 600);
        Mensajeria::fijarServidorSubida(
            {clave("SubidaHost"), clave("SubidaPagina"), clave("ProgramaFtp"), clave("SubidaAutoridad"), s});
    }
    Mensajeria::fijarProgramaEscritorio(clave("ProgramaCorreoEscritorio"));
    // The messaging service's send page and the quote-viewing service.
    Mensajeria::fijarHostWhatsapp(clave("WhatsappHost"));
    Mensajeria::fijarServicioPresupuestos(clave("ServicioPresupuestos"));
    {
        const QString segundos = Regional::numeroInicial(clave("CorreoSegundos"));
        Mensajeria::fijarServidoresCorreo(
            {clave("CorreoServidorHotmail"), clave("CorreoServidorGmail"), clave("CorreoSegundoRemitente"),
             clave("CorreoAutoridad"),
             segundos.isEmpty() ? 60 : qBound(1, qRound(segundos.toDouble()), 600)});
    }
    modTropas::fijarServidorFtpLocal(clave("ServidorFtpLocal"));
    modFTP::fijarFtpSinTls(clave("FtpSinTls").compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0);
    modFTP::fijarAutoridadFtp(clave("AutoridadFtp"));
    ProgramasSuite::fijarProgramaInformePresupuestos(clave("ProgramaInformePresupuestos"));
    Visor::fijarProgramaPresupuestos(clave("ProgramaPresupuestos"));
    Visor::fijarProgramaOrdenesTrabajo(clave("ProgramaOrdenesTrabajo"));
    Visor::fijarProgramaVentas(clave("ProgramaVentas"));

    ModGlobal::fijarBaseEstadisticas(clave("BaseEstadisticas"));
    ModGlobal::fijarConfiguracionRemota(configuracionRemotaDelIni());
    ModGlobal::EditoresMaestros editores;
    editores.clientes = lista("EditoresClientes");
    editores.tablas = lista("EditoresTablas");
    editores.articulos = lista("EditoresArticulos");
    ModGlobal::fijarEditoresMaestros(editores);
    ModGlobal::TablaProcesos procesos;
    procesos.variantes = pares("ProcesosVariantes");
    procesos.sinPermisos = lista("ProcesosSinPermisos");
    procesos.sinRegistro = lista("ProcesosSinRegistro");
    ModGlobal::fijarTablaProcesos(procesos);

    Ventas::InstalacionGrabacion grabacion;
    grabacion.EdicionVentasFiscal = clave("EdicionVentasFiscal").compare(u"SI", Qt::CaseInsensitive) == 0;
    bool numero = false;
    const int segundos = clave("LimiteAutorizacionSegundos").toInt(&numero);
    if (numero && segundos >= 1 && segundos <= 3600)
        grabacion.LimiteAutorizacion = std::chrono::seconds(segundos);
    Ventas::fijarInstalacionGrabacion(grabacion);

    ConsArticulos::InstalacionHerramientas herramientas;
    herramientas.programaFichaStock =
        QString::fromLatin1(Ventas::ProgramaFichaStock).remove(QStringLiteral("SHELL:"));
    herramientas.programaMaestroArticulos = clave("ProgramaMaestroArticulos");
    const int descarga = clave("LimiteDescargaImagenesSegundos").toInt(&numero);
    if (numero && descarga >= 1 && descarga <= 600)
        herramientas.limiteDescarga = std::chrono::seconds(descarga);
    ConsArticulos::fijarInstalacionHerramientas(herramientas);
    ModCuitAFIP::InstalacionPadron padron;
    padron.CuitConsultante = clave("CuitConsultaPadron");
    const int segundosPadron = clave("LimitePadronSegundos").toInt(&numero);
    if (numero && segundosPadron >= 1 && segundosPadron <= 600)
        padron.Segundos = segundosPadron;
    ModCuitAFIP::fijarInstalacionPadron(padron);
    fijarProgramasSinAltaHabitual(lista("ProgramasSinAltaHabitual"));
    const int pesada = clave("LimitePesadaSegundos").toInt(&numero);
    if (numero && pesada >= 1 && pesada <= 60)
        Balanza::FijarLimitePesadaManualMs(pesada * 1000);
}

void conectarFichaArticulo(FrmMvVadoza &formulario)
{
    FrmMvVadoza *f = &formulario;
    QWidget *ventana = &Vadoza::ventana(formulario);
    const auto ficha = [f, ventana] {
        auto *c = ventana->findChild<frmDatosImagen *>(QStringLiteral("frmDatosImagen"),
                                                       Qt::FindDirectChildrenOnly);
        if (!c) {
            c = new frmDatosImagen(ventana);
            c->IniciaFichaStock = [f](const QString &parametro) {
                Vadoza::lineas(*f).IniciaProgramaFichaStock(parametro);
            };
            c->Form_Load();
        }
        return c;
    };
    Vadoza::Lineas lineas = Vadoza::lineas(formulario);
    lineas.frmDatosImagen = [ficha]() -> QWidget * { return ficha(); };
    lineas.InicializaDatosImagen = [ficha, ventana] { ficha()->Inicializa(ventana); };
    // The command "Buscar Cliente por CUIT en AFIP": the quick customer entry.
    Vadoza::encabezado(formulario).FrmCliEventual = []() -> std::unique_ptr<Ventas::RegistroContribuyente> {
        return std::make_unique<RegistroCliEventual>();
    };
    if (lineas.llenadoArticulo)
        lineas.llenadoArticulo->servicios.cargarArticulo = [ficha, f](const QString &codigo, bool validando) {
            const Ventas::EstadoVentas &estado = Vadoza::marco(*f).estado;
            const int i = estado.IndiceCampo(QStringLiteral("IDLISTA"));
            const QString lista = i >= 0 ? estado.txtfields[std::size_t(i)].Text : QString();
            ficha()->cargarArticulo(codigo, lista, validando);
        };
    conectarVentanasArticulo(formulario);
    conectarPesaje(formulario);
}

void conectarVentanasArticulo(FrmMvVadoza &formulario)
{
    Vadoza::Menus menus = Vadoza::menus(formulario);
    if (!menus.menus)
        return;
    auto &fabricas = menus.menus->formularios;
    fabricas[QStringLiteral("FrmArtAlta")] = [](QWidget *padre) -> QWidget * {
        return new FrmArtAlta(padre);
    };
    // The article form from the code check: the code into its bar-code box, the header's list.
    if (std::shared_ptr<Ventas::RamasArticulo> &ramas = Vadoza::lineas(formulario).ramasArticulo)
        ramas->servicios.FrmArtAlta = [](const QString &codigo, const QString &idLista) {
            const FrmArtAlta::Alta alta =
                FrmArtAlta::AbrirAlta(QApplication::activeWindow(), codigo, idLista);
            return Ventas::AltaArticulo{alta.aceptado, alta.codigo};
        };
    fabricas[QStringLiteral("FrmMuestraUltimosPrecios")] = [](QWidget *padre) -> QWidget * {
        return new FrmMuestraUltimosPrecios(padre);
    };
    // The article picker of the sales form: its selection grid goes back through the form's
    // ObtieneBorrador (while the form lives).
    MenuVadoza *menu = menus.menus.get();
    QPointer<QWidget> dueno(&Vadoza::ventana(formulario));
    fabricas[QStringLiteral("FrmConsArticulos")] = [menu, dueno](QWidget *padre) -> QWidget * {
        auto *picker = new FrmConsArticulos(padre);
        picker->PasaBorradorAVadoza = [menu, dueno](FrmConsArticulos &p) {
            if (dueno)
                menu->ObtieneBorrador(&p);
        };
        return picker;
    };
    menus.menus->servicios.InicializaGridsArticulos = [](QWidget *picker) {
        if (auto *p = qobject_cast<FrmConsArticulos *>(picker))
            p->InicializaGrids();
    };
    menus.menus->servicios.HojaDeCarga = [](QWidget *picker) -> const GrillaFlex * {
        auto *p = qobject_cast<FrmConsArticulos *>(picker);
        return p ? &p->consulta.MSFlexGrid2 : nullptr;
    };
    conectarVentanasCaja(formulario);
    // One related-articles window per form: a second request gets the one still open.
    auto abierta = std::make_shared<QPointer<FrmArtRelacionadosVenta>>();
    fabricas[QStringLiteral("FrmArtRelacionadosVenta")] = [abierta](QWidget *padre) -> QWidget * {
        if (!*abierta)
            *abierta = new FrmArtRelacionadosVenta(padre);
        return abierta->data();
    };
}

void mostrarVariantes(Ventas::PedidoVariantes &p)
{
    FrmSexoTalleColor f(QApplication::activeWindow());
    f.v.pCantOriginal = p.pCantOriginal;
    f.v.pArticulo = p.pArticulo;
    f.v.DepositoBuscado = p.DepositoBuscado;
    f.Form_Load();
    Dialogos::MostrarModal(&f);
    p.pAceptar = f.v.pAceptar;
    p.pCantCero = f.v.pCantCero;
    const GrillaFlex &g = f.v.MSFlexGrid1;
    for (int k = 1; k < g.Rows(); ++k)
        p.filas.push_back({g.TextMatrix(k, Articulos::ColVariantes::Codigo),
                           g.TextMatrix(k, Articulos::ColVariantes::Cantidad)});
}

void instalarGanchosDelPrograma()
{
    PlatformUi::instalar();
    DbUi::instalar();
    UtilUi::instalar();
    ControlsUi::instalar();
    LookupUi::instalar();
    StartupUi::instalar();
    DocumentUi::instalar();
    SalesUi::instalar();
    StockUi::instalar();
    AccountingUi::instalar();
    OutputUi::instalar();
    EinvoiceUi::instalar();
    // The reception's observation boxes read rich text as the task dialog's notes do.
    Recepcion::fijarCargaNotas(&NotasRtf::Cargar);
    Recepcion::fijarFuenteNotas(&NotasRtf::Fuente);
    // The alerts of the customer accepted on a reception: the sales header's.
    Recepcion::fijarAlertasCliente(&Tooltip::MuestraAlertasCliente);
    // The reception's windows of the task, article and picker subsystems, one set per form.
    Recepcion::fijarPreparaFormularios([](Recepcion::Fabricas &fabricas) {
        fabricas[QStringLiteral("FrmDatosAdicTareas")] = [](QWidget *padre) -> QWidget * {
            return new FrmDatosAdicTareas(padre);
        };
        fabricas[QStringLiteral("FrmMuestraUltimosPrecios")] = [](QWidget *padre) -> QWidget * {
            return new FrmMuestraUltimosPrecios(padre);
        };
        auto abierta = std::make_shared<QPointer<FrmArtRelacionadosVenta>>();
        fabricas[QStringLiteral("FrmArtRelacionadosVenta")] = [abierta](QWidget *padre) -> QWidget * {
            if (!*abierta)
                *abierta = new FrmArtRelacionadosVenta(padre);
            return abierta->data();
        };
        // The picker's loading draft goes back to the reception that opened it.
        fabricas[QStringLiteral("FrmConsArticulos")] = [](QWidget *padre) -> QWidget * {
            auto *w = new FrmConsArticulos(padre);
            if (auto *recepcion = qobject_cast<FrmMvRec *>(padre))
                w->PasaBorradorAVadoza = [recepcion = QPointer<FrmMvRec>(recepcion)](FrmConsArticulos &p) {
                    if (recepcion)
                        recepcion->ObtieneBorrador(p.consulta.MSFlexGrid2);
                };
            return w;
        };
    });
    // The article picker opened from a reception lays out its grids as it does for the sales form.
    Recepcion::fijarInicializaGridsArticulos([](QWidget *picker) {
        if (auto *p = qobject_cast<FrmConsArticulos *>(picker))
            p->InicializaGrids();
    });
    // The reception's attached files open as the viewer's do: documents only.
    Recepcion::fijarAbridorDocumento(&Visor::AbrirAdjunto);
    // The article card beside each sales form: the article windows'.
    Ventas::fijarPreparaFichaArticulo(&conectarFichaArticulo);
    // A stored document whose number a new one needs moves away by the renumbering's move.
    Ventas::fijarMovimientoGrabado(&Renumeracion::MueveComprobanteGrabado);
    // The spread of a sales line's quantity over the article's variants: the article windows'.
    Ventas::fijarMuestraVariantes(&mostrarVariantes);
    // The card data and exchange-rate windows of the totals dialog's payment lines: the payment means'.
    ModMediosDePago::fijarPideDatosTarjeta(mostrarFrmDatosTarjeta);
    ModMediosDePago::fijarPideCotizacion(mostrarFrmCotiz);
    // The card instalments window of a card payment with surcharge plans: the payment means'.
    ModMediosDePago::fijarFrmCuotas([](ModMediosDePago::FrmCuotas &f) {
        CuotasTarjeta::ModeloCuotas m;
        m.pCuenta = f.pCuenta;
        m.pTotalTjt = f.pTotalTjt;
        m.pTotalPer = f.pTotalPer;
        m.txtfields = f.txtfields;
        mostrarFrmCuotas(m);
        f.pAceptar = m.pAceptar;
        f.pRecargoTjt = m.pRecargoTjt;
        f.txtfields = m.txtfields;
    });
    // The totals dialog's perception entry by province: the payment means' window, kept loaded.
    Ventas::fijarMostrarCargaPercepciones([] {
        const ResultadoCargaPercepciones r = mostrarFrmCargaPercepciones();
        return Ventas::ResultadoPercepciones{r.pAcepto, r.pTotalPercepciones};
    });
    // The conversion of a foreign-currency document's entry into local currency: the payment means'.
    Ventas::fijarConvierteAsientoMoneda([](const QString &tc, const QString &suc, const QString &nro,
                                           const QString &letra, int mes, std::int64_t asiento,
                                           const QString &tipoReg, const QString &periodo,
                                           const QString &moneda, Moneda cotizacion) {
        ADODB::Sentencia sql;
        ModMediosDePago::ConvierteAsientoMoneda(tc, suc, nro, letra, std::int16_t(mes), std::int32_t(asiento),
                                                tipoReg, periodo, moneda, cotizacion, sql);
        return sql;
    });
    // The tax agency's codes of the print work's QR: the electronic-invoicing layer's.
    PrintWork::fijarCodigosAFIP(std::make_shared<ModFacturacionElectronica::CodigosFacturacionElectronica>());
    // What the e-invoice roads read of the sales form: its automatic mode.
    ModFacturacionElectronica::fijarModoAutomatico([] { return Ventas::gModoAutomatico; });
    // The sales form's warehouse of the user and of a business unit: the stock helpers'.
    Ventas::DepositosUsuario depositos;
    depositos.ObtieneDepositosUsuario = [] {
        QString motivo;
        bool noModifica = false;
        return ModGlobal::ObtieneDepositosUsuario(ModGlobal::gUsuarioLogeado, false, motivo, noModifica);
    };
    depositos.DepositoPerteneceUnidadNegocio = [](const QString &unidad, const QString &deposito) {
        return ModGlobal::DepositoPerteneceUnidadNegocio(unidad, deposito);
    };
    Ventas::fijarDepositosUsuario(std::move(depositos));
    // The sales form's customer balance and special accounts: the customers subsystem's.
    Ventas::fijarCuentasClientes({&ModGlobal::ObtieneSaldoCuenta, &ModGlobal::CodigosCuentasEspeciales,
                                  &ModGlobal::LiberaAplicacionesNotaCredito});
    // The cost-centre split of the sales save's entry lines: the accounting one.
    Ventas::fijarFabricaCentrosDeCosto(&Ventas::CentrosDeCostoContables);
    // The lock of finalised account reconciliations on every save's entry.
    Ventas::fijarConciliaciones(Ventas::ConciliacionesContables());
    // The pending supplier note of a return to a supplier: a fresh pending-differences window per
    // note, prepared in the form's calling order, shown modally, its script and key read back.
    Ventas::fijarMostrarAsientoNDPRoNCPE([](Ventas::FrmAsientoNDPRoNCPE &dlg) {
        auto pantalla = Contabilidad::NuevaPantallaNCPE();
        if (!pantalla)
            return;
        Contabilidad::FrmAsientoNDPRoNCPE &f = pantalla->Formulario();
        f.TasaIVA = dlg.TasaIVA;
        f.FechaFac = dlg.FechaFac;
        // The unit's code as it is, "Null" for none; an empty code in the form's own quoted
        // form, so it is stored as the empty unit and not read as none.
        const QString unidad = dlg.UnegFac.textoNoNulo();
        f.UnegFac = dlg.UnegFac.esNull()         ? QStringLiteral("Null")
                    : unidad.trimmed().isEmpty() ? QStringLiteral("''")
                                                 : unidad;
        f.GenerarNDPRoNCPE(dlg.NDPR, dlg.ImporteFCC, dlg.ImporteOC, dlg.Proveedor, dlg.concepto);
        f.Tc_O = dlg.Tc_O;
        f.Cpte_O = dlg.Cpte_O;
        pantalla->MostrarModal();
        dlg.SqlTemp = f.SqlTemp;
        dlg.Suc = f.Suc;
        dlg.Nro = f.Nro;
        dlg.Letra = f.Letra;
        dlg.Asiento = f.Asiento;
    });
    // The sales line's import dispatch data and package count: the stock dialogs.
    Ventas::fijarMuestraDespacho([](Ventas::DatosDespacho &d) {
        Stock::InfoDespacho dialogo;
        dialogo.Despacho = d.Despacho;
        dialogo.origen = d.origen;
        dialogo.Aduana = d.Aduana;
        Stock::MostrarFrmDespacho(dialogo);
        d.Despacho = dialogo.Despacho;
        d.origen = dialogo.origen;
        d.Aduana = dialogo.Aduana;
    });
    // «Nuevo» in an article lookup: the article form, whose saved article the lookup returns.
    fijarAltaArticuloConsulta([](QWidget *padre) {
        const FrmArtAlta::Alta alta = FrmArtAlta::AbrirAlta(padre, QString(), QString());
        return alta.aceptado ? alta.codigo : QString();
    });
    Ventas::fijarMuestraEquivalencia([](Ventas::PedidoEquivalencia &p) {
        Stock::PideEquivalencia dialogo;
        dialogo.lblArticulo = p.lblArticulo;
        dialogo.txtUD = p.txtUD;
        dialogo.txtEquiv = p.txtEquiv;
        Stock::MostrarFrmPideEquivalencia(dialogo);
        p.Equiv = dialogo.Equiv;
    });
    // The article loading filters of the orders toolbar: the stock dialog.
    fijarMostrarFrmFiltrosCarga([](PedidoFiltrosCarga &p) {
        Stock::FiltrosCarga f;
        f.FiltroEspecial = p.FiltroEspecial;
        f.lblEspecial = p.lblEspecial;
        f.campo(QStringLiteral("Especial")).Tag = p.TagEspecial;
        f.EspecialName = p.EspecialName;
        f.SinComodato = p.SinComodato;
        f.FiltrosFamilias = p.FiltrosFamilias;
        Stock::MostrarFiltrosCarga(f);
        p.Where = f.Where;
        p.WhereValores = f.WhereValores;
        p.Cancelar = f.Cancelar;
        p.FiltrosFamilias = f.FiltrosFamilias;
    });
    // The family choice of the bulk insertion: the stock dialog, kept between uses.
    fijarMostrarFrmFiltroReposicion(
        [dialogo = std::make_shared<Stock::FiltroReposicion>()](PedidoFiltroReposicion &p) {
            Stock::FiltroReposicion &r = *dialogo;
            r.sql = p.sql;
            r.valores = p.valores;
            r.sIndex = p.sIndex;
            r.OK = false;
            r.CargarFamilias();
            Stock::MostrarFiltroReposicion(r);
            p.sIndex = r.sIndex;
            p.OK = r.OK;
            p.ReponerTodas = r.ReponerTodas;
            p.FamiliaSeleccionada = r.FamiliaSeleccionada;
        });
    // The print of a saved document: the print layer's fill run of the print work table for that one
    // document, then its print driver (not after a fill run that failed).
    Ventas::fijarGeneraAuxiliarComprobante(&Reportes::PreparaDocumento);
    // A point of sale's order notes: the copy to its point-of-sale server after the save, and the
    // replenishment order type the load makes sure of.
    Ventas::fijarEnviaCpteServidorRemoto(&modTropas::EnviaCpteServidorRemoto);
    Ventas::fijarVerificaCptePedidoReposicion(&modTropas::VerificaCptePedidoReposicion);
    Ventas::fijarImprimirComprobante(&Reportes::ImprimeDocumento);
    // The viewer's report of its selected document: the same fill run, then the driver to the
    // destination the viewer gives, with the type as the report variant.
    Visor::fijarGeneraAuxiliarComprobante(&Reportes::PreparaDocumento);
    // A listed receipt: the receipts' fill run, one copy, no fill-up rows, as the balance detail's
    // reprint.
    Visor::fijarGeneraAuxiliarRecibo([](const QString &TC, const QString &Sucursal, const QString &Numero,
                                        const QString &Letra, QStringList &Formulas) {
        bool fallo = false;
        IMP_Recibos::GeneraAuxiliarRecibo_PagoCobranza(TC, Sucursal, Numero, Letra, QString(), Formulas, 1,
                                                       -1, &fallo);
        return !fallo;
    });
    Visor::fijarImprimirComprobante([](const QString &TC, const QString &IdComprobante,
                                       const QString &Complemento, const QString &Variante,
                                       std::int16_t Destino, bool PorEmail,
                                       const Visor::ArchivoImpresion &Archivo,
                                       const QStringList &Parametros) {
        if (Destino == Visor::DestinoArchivo) {
            Reportes::ComponenteReporte &c = Reportes::gComponenteReporte();
            c.ArchivoSalida = Archivo.ruta;
            c.TipoSalida = Archivo.html ? Reportes::TipoArchivo::HTML : Reportes::TipoArchivo::PDF;
        }
        QStringList parametros = Parametros;
        Reportes::ImprimeDocumentoEn(TC, IdComprobante, Complemento, Variante, Destino, parametros, PorEmail);
    });
    // The FTP object's transfers move the bars of its progress windows.
    VentanasFtp::instalar();
    // The viewer's e-mail: the account's contacts and the footer page of the mail layer, then the send
    // form filled with the document and shown; the viewer deletes its footer page afterwards.
    Visor::fijarObtieneMailsContactos(&ModGlobal::ObtieneMailsContactos);
    Visor::fijarGeneraArchivoPie(&ModGlobal::GeneraArchivoPie);
    Visor::fijarFrmEnviar([](Visor::FrmEnviarVisor &v) {
        FrmEnviar &f = gFrmEnviar();
        f.MostrarAntes = v.MostrarAntes;
        f.ArchivoWeb = v.ArchivoWeb;
        f.TC = v.TC;
        f.IdComprobante = v.IdComprobante;
        f.Cuenta = v.Cuenta;
        f.FijarCampo(QStringLiteral("De"), v.De);
        f.FijarCampo(QStringLiteral("Para"), v.Para);
        f.FijarCampo(QStringLiteral("Asunto"), v.Asunto);
        f.FijarCampo(QStringLiteral("Mensaje"), v.Mensaje);
        f.Ctl().txtAttach->setText(v.txtAttach);
        f.Mostrar();
        DescargaFrmEnviar();
    });
    // The send form's automatic state is the sales form's.
    Mensajeria::fijarEstadoEnvioAutomatico(Ventas::gEnvioMailAutomatico);
    // A saved document of the sales form: the send form prepares its e-mail with what the sales
    // form handed it (the automatic box, whether to show the form, the subject and the message),
    // each used for that one mail, as the form is unloaded with it.
    Ventas::FrmEnviarDelPrograma().VerificaeMail = [](const QString &Cuenta, const QString &TC,
                                                      QString &IdComprobante, bool PorPantalla,
                                                      bool ForzarEnvio, const QString &eMailFijo) {
        Ventas::FrmEnviarDocumento &d = Ventas::FrmEnviarDelPrograma();
        FrmEnviar &f = gFrmEnviar();
        f.MostrarAntes = d.MostrarAntes;
        f.Ctl().ChkAutomatico->setCheckState(d.ChkAutomatico == 1 ? Qt::Checked : Qt::Unchecked);
        if (!d.txtAsunto.isEmpty())
            f.FijarCampo(QStringLiteral("Asunto"), d.txtAsunto);
        if (!d.txtMensaje.isEmpty())
            f.FijarCampo(QStringLiteral("Mensaje"), d.txtMensaje);
        d.ChkAutomatico = 0;
        d.MostrarAntes = true;
        d.txtAsunto.clear();
        d.txtMensaje.clear();
        QString cuenta = Cuenta;
        bool pantalla = PorPantalla, forzar = ForzarEnvio;
        FrmEnviar::VerificaeMail(cuenta, TC, IdComprobante, pantalla, forzar, eMailFijo);
    };
    // The reprint of a document of an account's balance detail: the print driver on screen.
    Ventas::fijarReimprimirComprobante(&Reportes::ReimprimeEnPantalla);
    // The print work table of a saved document's receipt: the receipts' fill run.
    Ventas::fijarGeneraAuxiliarRecibo([](const QString &TC, const QString &Sucursal, const QString &Numero,
                                         const QString &Letra, const QString &CuentaFiltro,
                                         QStringList &Formulas, int Copias, int Items, bool &Fallo) {
        IMP_Recibos::GeneraAuxiliarRecibo_PagoCobranza(TC, Sucursal, Numero, Letra, CuentaFiltro, Formulas,
                                                       Copias, Items, &Fallo);
    });
    // The payment means of the receipt applied to a printed document, for its footer.
    ModGlobal::fijarObtieneMediosDePagoRecibo(&IMP_Recibos::ObtieneMediosDePagoRecibo);
    // A document whose type prints to e-mail: the send form shown with the exported PDF attached.
    Reportes::fijarEnvioCorreo([](const QString &rutaPdf) {
        FrmEnviar &f = gFrmEnviar();
        f.MostrarAntes = true;
        f.archAdjunto = rutaPdf;
        f.Ctl().txtAttach->setText(rutaPdf);
        f.Mostrar();
        DescargaFrmEnviar();
    });
    // A document that an e-mail trigger exports goes out by SMTP from the company's mail account,
    // with the message of its template; the server's certificate is checked against the system's
    // authorities.
    ModGlobal::fijarEnviadorMail(ModGlobal::EnviadorSmtp());
    // The provincial rate query of the sales header goes to the tax agency's service over HTTPS, its
    // certificate checked against the system's authorities.
    ModIIBBRetPercOnLine::instalarEnviaConsultaAlicuota(ModIIBBRetPercOnLine::EnviadorRentas());
    // The fiscal printer of this workstation: its record of Printers.Fis, for the sales form's load
    // and the fiscal printer checks.
    Ventas::Fiscal().LeeImpresoraFiscal = [] {
        bool hallado = false;
        ModGlobal::LeeImpresoraFiscal(hallado);
        return hallado;
    };
    // The kitchen and bar ticket printers own their serial port.
    Cocina::fijarFabricaPuerto([] { return std::make_unique<PuertoTicketSerie>(); });
    // The fiscal printer's port, opened by the sales form; a failure reaches the operator through the
    // error handler and the form goes on. The road to the printer: the workstation's INI.
    Ventas::Fiscal().AbrePuertoFiscal = [] {
        try {
            Rt_PrnFiscal::AbrePuertoFiscal();
        } catch (const ErrorVB &e) {
            ModGlobal::ManejaError(e, QStringLiteral("AbrePuertoFiscal"));
        }
    };
    Rt_PrnFiscal::fijarAbridorLinea(Rt_PrnFiscal::LineaDeLaEstacion);
    // Each new document of the sales form first clears a document left open on the printer.
    Ventas::Fiscal().CancelaComprobanteAbierto = [] { Rt_PrnFiscal::CancelaComprobanteAbierto(); };
    // Once the port is open (the load, each new document) the fiscal documents this workstation
    // stored and did not settle with its printer are settled: a crash before the print, a close the
    // printer never confirmed.
    Ventas::Fiscal().RegularizaPendientesFiscales = [] { Ventas::RegularizaPendientesFiscales(); };
    // A saved fiscal document is printed by the fiscal print driver.
    Ventas::fijarRtPrnFiscal(std::make_unique<ImpresoraFiscalDelPrograma>());
    // The entries of a document, or one entry, print through the entry reports.
    ast::fijarImprimeAsiento(ast::ImprimeAsientoReporte);
    // The lot requests take the stock dialogs: lots and serials, positions and lots.
    FormulariosLotes::fijarFabricaCargaLotes(Stock::crearCargaLotesySeries);
    FormulariosLotes::fijarFabricaLoteyPosicion(Stock::crearLoteyPosicion);
    instalarCajaDiaria();
    instalarValoresDeInstalacion();
}
