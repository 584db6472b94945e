// The sales form's field validation: the widget-free ValidacionCampos joined to the form (its state,
// the line area's flags and grid, the code-search boxes, the focus and the pointer). Leaving a header
// field with Enter and committing a cell editor run it.
#include "document/grilla/area_lineas_vista.h"
#include "document/stock/stock.h"
#include "document/totales/clstotales.h"
#include "document/totales/modglobal_cotizacion.h"
#include "sales/comun/soporte_ventas.h"
#include "sales/formulario/barra_documento_ventana.h"
#include "sales/formulario/frmmvvadoza_interno.h"

#include "platform/servicios.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/encabezado/campo_valida.h"
#include "sales/encabezado/chequeos_pedidos.h"
#include "sales/encabezado/rama_aplicado.h"
#include "sales/encabezado/rama_codigos.h"
#include "sales/encabezado/validaciones_factura.h"
#include "sales/lineas/bonos_recepcionados.h"
#include "sales/lineas/celdas_precios.h"
#include "sales/lineas/celdas_tareas.h"
#include "sales/lineas/rama_articulo.h"
#include "sales/lineas/registro_articulo.h"
#include "sales/lineas/tareas_ot.h"
#include "sales/lineas/totales_grillas.h"

#include <QLabel>
#include <QLineEdit>

#include <QCheckBox>

void FrmMvVadoza::conectarValidacion()
{
    validacion = std::make_unique<Ventas::ValidacionCampos>(estado, area.mCargaAutomatica);
    validacion->MSFlexGrid2 = &area.MSFlexGrid2;
    Ventas::ServiciosValidacion &s = validacion->servicios;
    s.CierraBusquedaCodigo = [this] { CierraBusquedaCodigo(); };
    s.enfocaMSFlexGrid2 = [this] { area.FocoEnGrilla(area.MSFlexGrid2); };
    s.PunteroNormal = [] { ToziJix2::CursorEspera(0); };
    s.CargarDeposito = [this] { CargarDeposito(); };
    s.VerRelacion = [this] { VerRelacion(); };
    s.CreditoExcedido = [this](const QString &cuenta) {
        QString codigo = cuenta;
        CreditoExcedido(codigo);
    };
    s.Lado = [this] {
        Ventas::LadoValidacion lado;
        lado.mDebitosProveedores = estado.mDebitosProveedores;
        lado.mEsCuentaProveedor = doc.mEsCuentaProveedor;
        lado.mEnComodato = mEnComodato;
        return lado;
    };
    // The article code, unit, warehouse and line list cells.
    ramasArticulo = Ventas::RamasArticulo::instalar(*validacion);
    const auto &ramas = ramasArticulo;
    conectarRegistroArticulo();
    ramas->servicios.ArticuloEnListaPrecios = [this](const QString &codigo, QString &mensaje) {
        QString c = codigo;
        return registroArticulo->ArticuloEnListaPrecios(c, mensaje);
    };
    ramas->servicios.AsignaIvaProformaEspecial = [this](int fila, const QString &d) {
        registroArticulo->AsignaIvaProformaEspecial(std::int16_t(fila), d);
    };
    ramas->servicios.ExentoPorLey = [this](int fila, const QString &l, const QString &cf) {
        registroArticulo->ExentoPorLey(std::int16_t(fila), l, cf);
    };
    ramas->actualizaEstado = [this](Ventas::EstadoArticulo &e) {
        e.mAlicuotaIVA = estado.mPorcIVA;
        e.mAnalizandoPresentacion = doc.mEnAnalisisPresentacion;
        e.mPideDepositoEnCptes = ajustesBlanco.mPideDepositoEnCptes;
        e.mCargaDesdePendientes = doc.mCargaDesdePendientes;
        e.mModoComodato = mEnComodato;
        e.TxtAux1Visible = TxtAux1 && TxtAux1->isVisible();
        e.ChkInsumosExentos = estado.ChkInsumosExentos;
        e.mTotales = totales.get();
    };
    estado.seams.CampoValida = [this](int campo) {
        Ventas::CampoTxtfields control(estado, campo);
        ValidaControl(control);
        return !estado.mHayError;
    };
    conectarCeldasLineas();
    conectarCondicionLista();
    conectarLineaArticulo(*ramas);
    conectarTotalesGrillas();
    conectarCuenta();
    conectarNumero();
    conectarFecha();
    ramasAplicado = Ventas::RamasAplicado::instalar(*validacion);
    ramasAplicado->servicios.ValidacionesFactura = [this](QString &Mensaje, const QString &Sucursal,
                                                          const QString &Numero, const QString &Letra,
                                                          ADODB::Recordset &rs, bool SoloValida) {
        ValidacionesFactura(Mensaje, Sucursal, Numero, Letra, rs, SoloValida);
    };
    // The motive, document type, warehouse and province codes. A motive on its table must have
    // accounts for the customer's VAT condition (purchase motives on the supplier side).
    auto codigos = Ventas::RamasCodigos::instalar(*validacion);
    codigos->actualizaEstado = [this](Ventas::EstadoCodigos &e) {
        e.mPideDepositoEnCptes = ajustesBlanco.mPideDepositoEnCptes;
    };
    codigos->servicios.ValidaMotivoVenta = [this](const QString &motivo, QString &Mensaje) {
        return Ventas::ValidaMotivoImputacion(motivo, Mensaje, estado, Ventas::EsModoProveedores(estado));
    };
}

// The task and other-concept cells.
void FrmMvVadoza::conectarCeldasLineas()
{
    Ventas::LineasValidacion lineas;
    lineas.MSFlexGrid1 = &area.MSFlexGrid1;
    lineas.MSFlexGrid2 = &area.MSFlexGrid2;
    lineas.MSFlexGrid3 = &area.MSFlexGrid3;
    lineas.mTotales = [this] { return totales.get(); };
    lineas.mCmnCptes = &cmn;
    lineas.MuestraImporte = [this](const QString &importe) {
        QString etiqueta = LblTotal ? LblTotal->text() : QString();
        totales->MuestraImporte(importe, StatB ? &StatB->barra() : nullptr, &etiqueta);
        if (LblTotal)
            LblTotal->setText(etiqueta);
        if (StatB)
            StatB->refrescar();
    };
    conectarDatosLinea(lineas);
    Ventas::registrarCeldasTareas(*validacion, lineas);
    Ventas::registrarCeldasOtrosConceptos(*validacion, lineas);
    // Price, discount, tax and dimension cells. The steps that need a line-pricing
    // routine left unset are skipped.
    ramasPrecios = Ventas::RamasPrecios::instalar(*validacion, lineas);
    ramasPrecios->servicios.AnalizaPrecioForzado = [this](QString &mensaje) {
        if (AnalizaPrecioForzado)
            AnalizaPrecioForzado(mensaje);
    };
    ramasPrecios->actualizaEstado = [this](Ventas::EstadoPrecios &e) { e.mAlicuotaIVA = estado.mPorcIVA; };
    conectarLlenadoArticulo(lineas);
    conectarCeldaCantidad();
    conectarDatosCantidad();
    conectarPrecioPorCantidad();
}

void FrmMvVadoza::ValidacionesFactura(QString &Mensaje, const QString &AP_Sucursal, const QString &AP_Numero,
                                      const QString &AP_Letra, ADODB::Recordset &LrcsTemp, bool SoloValida)
{
    Ventas::EntornoFactura e{estado, area.mCargaAutomatica, doc.mPorcDescuento[0]};
    e.LblTotal = [this] { return LblTotal ? LblTotal->text() : QString(); };
    e.MSFlexGrid1 = &area.MSFlexGrid1;
    e.MSFlexGrid2 = &area.MSFlexGrid2;
    e.MSFlexGrid3 = &area.MSFlexGrid3;
    bool cargadas = false;
    e.InicializaGrids = [this, &cargadas] {
        cargadas = true;
        cmn.InicializaGrids(&area.MSFlexGrid1, &area.MSFlexGrid2, &area.MSFlexGrid3, &area.txtEdit,
                            &area.txtEdit2, &area.txtEdit3, medidorDeFuente(font()), estado.FNTC(),
                            &MSFlexGrid4);
        RestauraAnchosGrilla();
    };
    e.AsignarDatosComprobante = [this](ClsCmnCptes::ArgumentosCarga &a) { cmn.AsignarDatosComprobante(a); };
    Servicios::exigir("EntornoFactura", sinLlenar(e));
    Ventas::ValidacionesFactura(e, Mensaje, AP_Sucursal, AP_Numero, AP_Letra, LrcsTemp, SoloValida);
    if (lblTC)
        lblTC->setText(estado.lblTC);
    if (cargadas) {
        MonedaDeLaFacturaAplicada(AP_Sucursal + AP_Numero + AP_Letra);
        const int deposito = estado.IndiceCampo(QStringLiteral("IdDeposito"));
        Stock::StockDeLineasTraidas(area.MSFlexGrid2,
                                    deposito < 0 ? QString() : estado.txtfields[std::size_t(deposito)].Text);
        MuestraLineasCargadas();
    }
    vistaLineas->sincronizar();
}

void FrmMvVadoza::MonedaDeLaFacturaAplicada(const QString &IdFactura)
{
    // The note goes in the invoice's currency: its lines came priced in it. The lines are not priced
    // again (the currency confirmed for them is the invoice's).
    if (!estado.CmbMoneda.Visible || estado.CmbMoneda.List.isEmpty())
        return;
    QString codigo = QStringLiteral("1");
    Moneda cotizacion;
    ModGlobal::MonedaDeFactura(IdFactura, codigo, cotizacion);
    const int indice = int(Valor::Val(codigo)) - 1;
    if (indice < 0 || indice >= estado.CmbMoneda.List.size())
        return;
    estado.mMonedaAnterior = codigo;
    estado.CmbMoneda.ListIndex = indice;
    CargaMonedaCotizacion();
}

void FrmMvVadoza::MuestraLineasCargadas()
{
    // The invoice's lines arrive with their stored numbers; they read as the lines the operator types
    // (the program's decimals, or the stored ones when there are more), and the footer, the status bar's
    // count and its total show the document at once.
    Ventas::CifrasComoTecleadas(area.MSFlexGrid2);
    Ventas::sinError([&] { totalesGrillas->MuestraTotal(); });
    Ventas::sinError([&] {
        std::int32_t tareas = 0, articulos = 0, otros = 0;
        const std::int32_t items = cmn.CuentaItems(&area.MSFlexGrid1, &area.MSFlexGrid2, &area.MSFlexGrid3,
                                                   tareas, articulos, otros, area.mTotalUnidades);
        cmn.MuestraDetalle(QStringLiteral("Items: ") + QString::number(items), StatB->barra(), 2);
        cmn.MuestraDetalle(QStringLiteral("Cant: ") + GrillaFlex::TextoNumero(area.mTotalUnidades),
                           StatB->barra(), 3);
    });
    StatB->refrescar();
}

void FrmMvVadoza::ValidacionesNotasPedidos(QString &Mensaje)
{
    Ventas::EntornoNotaPedido e{estado, doc.mEncabezadoBloqueado, doc.mCargaDesdePendientes};
    e.GrabarEnabled = [this](bool b) {
        if (UtilJix1)
            UtilJix1->GrabarEnabled(Valor(b));
    };
    e.MSFlexGrid1 = &area.MSFlexGrid1;
    e.MSFlexGrid2 = &area.MSFlexGrid2;
    e.MSFlexGrid3 = &area.MSFlexGrid3;
    e.InicializaGrids = [this] {
        cmn.InicializaGrids(&area.MSFlexGrid1, &area.MSFlexGrid2, &area.MSFlexGrid3, &area.txtEdit,
                            &area.txtEdit2, &area.txtEdit3, medidorDeFuente(font()), QString(), &MSFlexGrid4);
        RestauraAnchosGrilla();
    };
    e.AsignarDatosComprobante = [this](ClsCmnCptes::ArgumentosCarga &a) {
        cmn.AsignarDatosComprobante(a);
        vistaLineas->sincronizar();
    };
    e.DetalleOn = [this](bool Off) { DetalleOn(Off); };
    Servicios::exigir("EntornoNotaPedido", sinLlenar(e));
    Ventas::ValidacionesNotasPedidos(e, Mensaje);
    mostrarCampos();
}

void FrmMvVadoza::HabilitaReposicion()
{
    const std::optional<bool> reposicion = Ventas::HabilitaReposicion(
        estado.FNTC(), AyudasVentas::textoCampo(estado, "CUENTA"), ajustesBlanco.mCuentaCtroDist);
    if (!reposicion)
        return;
    if (TBPedidosBotones[0])
        TBPedidosBotones[0]->setEnabled(*reposicion);
    if (*reposicion)
        for (const std::size_t i : {std::size_t(1), std::size_t(2)})
            if (TbarImpBotones[i])
                TbarImpBotones[i]->setChecked(true);
}

void FrmMvVadoza::VerAutoFacturaAdicionales()
{
    Ventas::EntornoTareasOT e;
    e.MSFlexGrid3 = &area.MSFlexGrid3;
    e.AutoFacturaAdicionales = AutoFacturaAdicionales;
    e.AutoFacturaAgregaOT = AutoFacturaAgregaOT;
    e.OtFhIDesde = OtFhIDesde;
    e.OtFhIHasta = OtFhIHasta;
    e.ConceptoFijo = ConceptoFijo;
    e.Cuenta = AyudasVentas::textoCampo(estado, "CUENTA");
    e.SucursalCuenta = AyudasVentas::textoCampo(estado, "SUCURSALCUENTA");
    e.SSTab1 = [this](int tab) {
        if (SSTab1)
            SSTab1->setCurrentIndex(tab);
    };
    Ventas::VerAutoFacturaAdicionales(e);
    vistaLineas->sincronizar();
}

bool FrmMvVadoza::IdBonoCargado(const QString &Cual) const
{
    return Ventas::IdBonoCargado(area.MSFlexGrid3, Cual);
}

void FrmMvVadoza::ValidaControl(Ventas::ControlValidado &control)
{
    Ventas::ValidacionCampos &v = *validacion;
    v.mCondIvaEmpresa = ajustesBlanco.mCondIvaEmpresa;
    v.mRobaIvaProforma = ajustesBlanco.mRobaIvaProforma;
    v.mPreciosFinales = opciones.mPreciosFinales;
    v.mModoElectronico = lanzamiento.mModoFacturaElectronica;
    v.ChkCodigoBarra = ChkCodigoBarra && ChkCodigoBarra->isChecked() ? 1 : 0;
    v.CampoValida(control);
    mostrarCampos();
}
