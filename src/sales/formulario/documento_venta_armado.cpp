// The sales document built from the form: each box, cell and total read once.
#include "sales/formulario/documento_venta_armado.h"

#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "document/grilla/lineas_totales_grilla.h"
#include "document/servicios/clscmncptes.h"
#include "document/totales/clstotales.h"
#include "platform/errorvb.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/escritura/renglones_cpte.h"
#include "sales/totales/modelo_totales.h"
#include "sales/totales/modmediosdepago.h"
#include "util/errores.h"
#include "util/formato.h"
#include "util/soporte.h"

#include <cmath>

namespace Ventas {

namespace {

// Gathers the form state, its header data, three grids and the totals engine into one
// DocumentoVenta. armaDocumentoVenta drives the work: header first, then totals, delivery and
// flags, then the lines, conditions, applied document and payments. The order matters, because
// reading the document type sets flags that are copied later, and because the engine's line data
// is used for the totals before it is shared out among the lines. The remaining public functions
// group lotes, list article lines with their policy code, and put a document number back into the
// form's boxes.
const QString RutinaDocumento = QStringLiteral("ActualizaDetalleComprobante");

using AyudasVentas::celda;

// Gives a Moneda, for prices, rates and quantities; numero gives a double. A field's type decides
// which of the two reads its cell.
Moneda importe(const GrillaFlex &g, int fila, int col)
{
    return ToziJix2::TextoAImporte(g.TextMatrix(fila, col));
}

double numero(const GrillaFlex &g, int fila, int col)
{
    return ToziJix2::TextoANumero(celda(g, fila, col));
}

std::optional<QDate> fechaDe(const QString &texto)
{
    // Any time part is dropped. A text that cannot be read as a date gives no value instead of an
    // error, so readers of the document must test for it.
    if (const auto f = Regional::leerFecha(texto.trimmed()))
        return f->date();
    return std::nullopt;
}

void armaEncabezado(EstadoVentas &f, DocumentoVenta &d)
{
    const auto campo = [&f](const char *dataField) -> const QString & {
        return f.TextoCampo(dataField, RutinaDocumento);
    };
    EncabezadoVenta &e = d.encabezado;
    // More than a read: the call also sets the type's flags in f, which armaDocumentoVenta copies
    // into the document afterwards.
    e.tipoBase = f.FNTC();
    e.textoTipo = f.TextoTC();
    e.tipoAplicado = f.lblTC;
    e.fecha = fechaDe(campo("FECHA"));
    e.recomendadoPor = campo("recomendado_por");
    e.observaciones = campo("CONCEPTO");
    e.clasePrecio = Valor::Val(campo("CLASEPR"));
    e.motivo = campo("IdMotivoVta");
    e.tablaMotivos = f.mTablaMotivos;
    e.vendedor = campo("IdVendedor");
    e.deposito = campo("IdDeposito");
    e.lista = campo("IdLista");
    e.devoluciones = ToziJix2::TextoANumero(campo("Devoluciones"));
    e.cpteAsociado = campo("NroComprobanteAsociado");
    e.adicionalDmd = campo("ADICIONALDMD");
    e.solicitante = campo("SOLICITANTE");
    e.codigoMant = campo("CODIGOMANT");
    e.percepcionIB = campo("RETIBR_IDRetencion");
    e.percepcionIva = campo("RETIVA_IDRetencion");
    e.codigoImputacion = campo("CodigoImputacion");
    // Only the value 1 counts as ticked here; any other value gives false.
    e.exentoServicios = f.ChkServiciosExentos == 1;
    e.exentoArticulos = f.ChkInsumosExentos == 1;
    e.exentoOtros = f.ChkOtrosExentos == 1;
    e.monedaVisible = f.CmbMoneda.Visible;
    e.zona = f.mZona;
    e.esFacturaAnticipo = f.mEsFacturaAnticipo;
    e.esRemitoTransporte = f.mEsRemitoTransporte;
    e.devolucionProveedores = f.mDevolucionProveedores;
    e.npSinAprobar = f.mNPSinAprobar;

    ClienteVenta &k = d.cliente;
    k.cuenta = campo("CUENTA");
    // The one client field turned into a number; the others keep the box's text as it is, spaces
    // included.
    k.sucursalCuenta = ToziJix2::TextoAImporte(campo("SucursalCuenta").trimmed());
    k.nombre = campo("NOMBRE");
    k.domicilio = campo("DOMICILIO");
    k.localidad = campo("LOCALIDAD");
    k.codigoPostal = campo("CODIGOPOSTAL");
    k.provincia = campo("IDPROVINCIA");
    k.telefono = campo("TELEFONO");
    k.condicionIva = campo("CONDICIONIVA");
    k.documentoTipo = campo("DOCUMENTOTIPO");
    k.documentoNumero = campo("DOCUMENTONUMERO");

    // Filled by position: branch, number, letter. armaAplicado uses the same order.
    d.numero = {campo("SUCURSAL"), campo("NUMERO"), campo("LETRA")};
}

} // namespace

// Copies what the engine has already worked out and calculates no totals itself, so t must be up
// to date before the call. The per-line perception is a parameter because it is worked out from
// the lines.
void armaTotales(const clsTotales &t, Moneda percepcionPorLinea, TotalesVenta &v)
{
    v.servicios = t.mServiciosSinIVA;
    v.articulos = t.mRepuestosSinIVA;
    v.otros = t.mOtrosSinIVA;
    v.total = t.mTotal;
    v.cobrado = t.mTotalCobrado;
    // Rate and amount travel as a pair. The engine keeps the rate as text, so it is converted
    // here, while the amount is copied directly.
    v.iva = {ToziJix2::TextoAImporte(t.mAlicIVA), t.mImporteIVA};
    v.ivaRecargo = {ToziJix2::TextoAImporte(t.mAlicIVARec), t.mImporteIVARec};
    v.iva2 = {ToziJix2::TextoAImporte(t.mAlicIVA2), t.mImporteIVA2};
    v.impuestoInterno = t.mImpuestoInterno;
    v.itc = t.mImpuestoITC;
    v.netoGravado = t.mNetoGravado;
    v.netoNoGravado = t.mNetoNoGravado;
    v.porcRecargo = t.MPorcRecargo;
    // Position 0 is the unnumbered discount and positions 1 to 3 are the numbered ones, so the
    // order must stay.
    v.descuentos = {DescuentoVenta{t.mDescuento, t.mImporteDescuento},
                    DescuentoVenta{t.mDescuento1, t.mImporteDescuento1},
                    DescuentoVenta{t.mDescuento2, t.mImporteDescuento2},
                    DescuentoVenta{t.mDescuento3, t.mImporteDescuento3}};
    v.anticipo = t.mImporteFCAnticipo;
    v.percepcionIB = t.mPercepcionIBrutos;
    v.percepcionIva = t.mPercepcionIVA;
    v.m3 = t.mTotalM3;
    v.bultos = t.mTotalBL;
    v.kilos = t.mTotalKG;
    v.percepcionPorLinea = percepcionPorLinea;
    v.tienePagos = t.mTienePagos;
    v.imprimirRecibo = t.mImprimirRecibo;

    v.iva3 = {ToziJix2::TextoAImporte(t.mAlicIVA3), t.mImporteIVA3};
    // Positions run one below the rate number: position 0 holds rate 1.
    v.netoGravadoTasa = {t.mNetoGravado1CDto, t.mNetoGravado2CDto, t.mNetoGravado3CDto};
    v.netoDelIvaTasa = {t.mImporteNetoDelIVA1, t.mImporteNetoDelIVA2, t.mImporteNetoDelIVA3};
    v.netoDelIva = t.mImporteNetoDelIVA;
    v.netoExento = t.NetoExento();
    v.netoNoGravadoArticulos = t.mNetoNOGravadoInsumos;
    v.ivaArticulos = t.mImporteIVAInsumos;
    v.ivaOtros = t.mImporteIVAOtros;
    v.subtotal = t.mSubtotal;
    v.percepcionOtras = t.mPercepcionOTRAS;
    v.percepcionGanancias = t.mPercepcionGanancias;
    v.retencionGanancias = t.mRetencionGanancias;

    v.debitos = t.mTotalDebitos;
    v.creditos = t.mTotalCreditos;
    v.descuentosCobro = t.mTotalDescuentos;
}

namespace {

// The save clears the article lines of no quantity before its writers; these are they.
bool sinCantidad(const GrillaFlex &g, int fila)
{
    // Rows with no code or with one of the asterisk codes are not reported, whatever their
    // quantity. A row with code "A1" and quantity 0 is; one with "***" and 0 is not.
    const QString codigo = g.TextMatrix(fila, ColArticulo::Codigo);
    if (codigo.isEmpty() || codigo == u"***" || codigo == u"**" || codigo == u"*")
        return false;
    return ToziJix2::ValorNumero(g.TextMatrix(fila, ColArticulo::Cantidad)) == Moneda();
}

// The lotes a line reserves: the items of its lote list, each with the quantity item at its place
// (none counts 0), the same lote summed.
QList<LoteVenta> lotesReserva(const GrillaFlex &g, int fila)
{
    const QString listaLotes = celda(g, fila, ColArticulo::NroLote);
    QStringList lotes, cantidades;
    ClsCmnCptes::DescomponeSerieLote(listaLotes, lotes);
    // For lote lines the NroSerie cell holds the quantities, in the same order as the lotes in
    // NroLote.
    ClsCmnCptes::DescomponeSerieLote(celda(g, fila, ColArticulo::NroSerie), cantidades);
    // nombres and r grow together, so an index found in one is valid in the other. Both start with
    // a blank entry that collects the items without a lote.
    QStringList nombres{QString()};
    QList<LoteVenta> r{LoteVenta{}};
    const int cuantos = int(lotes.size()) - 1;
    for (int i = 0; i <= cuantos; ++i) {
        const Moneda cantidad = i < cantidades.size() ? ToziJix2::TextoAImporte(cantidades[i]) : Moneda();
        // ExtraeSerieLote counts items from 1, while the loop and the quantity list count from 0.
        const QString lote = ClsCmnCptes::ExtraeSerieLote(listaLotes, i + 1);
        const int j = ModGlobal::BuscaEnArreglo(nombres, lote);
        // Items A, B, A with quantities 2, 3, 4 end as A with 6 and B with 3: the third item finds
        // A already listed and adds to it.
        if (j >= 0) {
            r[j].cantidad += cantidad;
        } else {
            nombres << lote;
            r << LoteVenta{lote, cantidad};
        }
    }
    // Drops the blank entry, and with it any quantity that had no lote.
    r.removeFirst();
    return r;
}

QString codigoPolitica(const GrillaFlex &g, int fila)
{
    // Shared by lineaArticulo and lineasConPolitica, so both report the same trimmed code for a
    // row.
    return celda(g, fila, ColArticulo::CodError).trimmed();
}

// Reads one grid row into a line. The caller must pass the totals entry of the same row, as
// nothing here checks that they match.
LineaArticuloVenta lineaArticulo(GrillaFlex &g, int fila, const LineaArticuloTotales &totales)
{
    namespace C = ColArticulo;
    LineaArticuloVenta l;
    l.fila = fila;
    l.codigo = celda(g, fila, C::Codigo);
    l.descripcion = celda(g, fila, C::Descripcion);
    // Gives the lotes as bar-separated text with repeated ones summed; lotesReserva below gives a
    // list, and only for lines that reserve by lote.
    AgruparLotes(g, l.lotes, l.cantidadesLotes, fila);
    l.loteOrigen = celda(g, fila, C::LoteOrigen);
    l.unidad = celda(g, fila, C::Unidad);
    l.unidadBase = celda(g, fila, C::UnidadBase);
    l.lista = celda(g, fila, C::Lista);
    l.deposito = celda(g, fila, C::Deposito);
    l.presentacion = celda(g, fila, C::Presentacion);
    l.unidadPrecio = celda(g, fila, C::UnidadPrecio);
    l.cuentaContable = celda(g, fila, C::CuentaContable);
    l.codigoPolitica = codigoPolitica(g, fila);
    l.secuenciaOrigen = celda(g, fila, C::SecuenciaOrigen).trimmed();
    // Converted from the trimmed text above, so both fields come from the same reading of the
    // cell.
    l.secuenciaOrigenImporte = ToziJix2::TextoAImporte(l.secuenciaOrigen);
    l.cantidad = importe(g, fila, C::Cantidad);
    l.cantidadUd = importe(g, fila, C::Coeficiente);
    l.largo = importe(g, fila, C::Largo);
    l.cantidadEquiv = importe(g, fila, C::CantidadEquiv);
    l.costo = importe(g, fila, C::Costo);
    l.precioUnitario = importe(g, fila, C::PrecioUnitario);
    l.precioSinIva = importe(g, fila, C::PrecioSinIVA);
    l.impuestos = importe(g, fila, C::Impuestos);
    l.itc = importe(g, fila, C::ITC);
    l.total = importe(g, fila, C::Total);
    l.totalFinal = importe(g, fila, C::TotalFinal);
    l.tasaIva = importe(g, fila, C::TasaIVA);
    l.tasaIvaRecargo = importe(g, fila, C::TasaIVARecargo);
    l.porcDto = importe(g, fila, C::PorcDto);
    l.importeDto = importe(g, fila, C::ImporteDescuento);
    l.precioAnterior = importe(g, fila, C::PrecioAnterior);
    l.espesor = importe(g, fila, C::Espesor);
    l.ancho = importe(g, fila, C::Ancho);
    l.importeUnidad = importe(g, fila, C::ImporteUnidad);
    l.restoPorAplicar = importe(g, fila, C::RestoPorAplicar);
    l.stockDisponible = importe(g, fila, C::StockDisponible);
    l.bultos = importe(g, fila, C::Bultos);
    // The same cell is kept in two forms, as a number and as a yes/no mark.
    l.exento = numero(g, fila, C::Exento);
    l.exentoMarcado = ModGlobal::TextoABooleano(celda(g, fila, C::Exento).trimmed());
    // Only the text "-1" counts as yes; a "1" in this cell does not.
    l.pideEquivalencia = celda(g, fila, C::PideEquivalencia).trimmed() == u"-1";
    // Bultos is read twice on purpose of type: l.bultos above is a Moneda, l.bl a double.
    l.bl = numero(g, fila, C::Bultos);
    l.kg = numero(g, fila, C::CantidadKg);
    l.m3 = numero(g, fila, C::CantidadM3);
    // The line is only marked; it still goes into the document.
    l.sinCantidad = sinCantidad(g, fila);
    // A line that asks for sizes reserves by lote only if its lote cell has text; the lote and
    // perishable marks are enough by themselves. When none applies, lotesReserva stays empty.
    l.reservaPorLote = celda(g, fila, C::PideLote) == u"1" ||
                       ModGlobal::TextoABooleano(celda(g, fila, C::Perecedero)) ||
                       (ModGlobal::TextoABooleano(celda(g, fila, C::PideTalle)) &&
                        !celda(g, fila, C::NroLote).trimmed().isEmpty());
    if (l.reservaPorLote)
        l.lotesReserva = lotesReserva(g, fila);
    l.cantidadConsulta = ToziJix2::TextoAImporte(celda(g, fila, C::CantidadConsulta).trimmed());
    l.stock = LineaStockDeGrilla(g, fila);
    l.totales = totales;
    return l;
}

LineaTareaVenta lineaTarea(const GrillaFlex &g, int fila, const LineaTareaTotales &totales)
{
    namespace C = ColTarea;
    LineaTareaVenta l;
    l.fila = fila;
    l.codigo = celda(g, fila, C::Codigo);
    l.descripcion = celda(g, fila, C::Descripcion);
    l.adicional = celda(g, fila, C::ObservAdic);
    // A task's quantity cell is a time, not a plain number, so it is turned into minutes instead
    // of going through importe.
    l.minutos = ModGlobal::HorasAMinutos(celda(g, fila, C::Cantidad), QStringLiteral("HHHH"),
                                         QStringLiteral("MM"), false);
    l.valorHora = importe(g, fila, C::Importe);
    l.valorHoraSinIva = importe(g, fila, C::ImporteSinIVA);
    l.total = importe(g, fila, C::Total);
    l.exento = numero(g, fila, C::Exento);
    l.tasaIva = numero(g, fila, C::TasaIVA);
    l.totales = totales;
    return l;
}

void armaAplicado(EstadoVentas &f, DocumentoVenta &d)
{
    // Returns by value, unlike the lambda in armaEncabezado: trimmed makes a temporary, and a
    // reference to it would dangle.
    const auto campo = [&f](const char *dataField) {
        return f.TextoCampo(dataField, RutinaDocumento).trimmed();
    };
    d.aplicado = {campo("AP_SUCURSAL"), campo("AP_NUMERO"), campo("AP_LETRA")};
    const auto tal = [&f](const char *dataField) { return f.TextoCampo(dataField, RutinaDocumento); };
    // Keeps the same three texts untrimmed beside the trimmed ones, so a reader can tell exactly
    // what the boxes held.
    d.aplicadoComoSeEscribio = {tal("AP_SUCURSAL"), tal("AP_NUMERO"), tal("AP_LETRA")};
}

// The payment grid of the totals dialog the engine keeps; none without a dialog that has one.
void armaPagos(const clsTotales &t, DocumentoVenta &d)
{
    // The cast gives null both when the engine has no dialog and when the dialog is of another
    // type; d.pagos then stays empty.
    const auto *m = dynamic_cast<const ModeloTotales *>(t.FrmMvVTotales.get());
    if (!m)
        return;
    using namespace ModMediosDePago;
    const GrillaFlex &g = m->MSFlexGrid2;
    // Row 0 is skipped. The other rows are all added, without a test for blank ones.
    for (int r = 1; r < g.Rows(); ++r) {
        // Hides the celda helper used elsewhere: this one reads from the payment grid and trims.
        const auto celda = [&](int col) { return g.TextMatrix(r, col).trimmed(); };
        PagoVenta p;
        p.codigo = celda(ColCpte);
        // As the platform converts a text to currency: a text that is no number has no amount.
        if (const auto n = Regional::numeroInvariante(g.TextMatrix(r, ColImporte)))
            p.importe = Moneda::desdeInvariante(*n);
        p.moneda = celda(ColMoneda);
        p.cotizacion = ToziJix2::TextoAImporte(celda(ColCotizacion));
        p.banco = celda(ColCodBanco);
        p.serie = celda(ColSerie);
        p.numero = celda(ColNumero);
        p.clearing = Valor::Val(celda(ColClearing));
        const QString vence = celda(ColVencimiento);
        // Tells that something was typed, not that it is a date: an unreadable text sets the mark
        // while vencimiento keeps its default.
        p.conVencimiento = !vence.isEmpty();
        if (const auto f = Regional::leerFecha(vence))
            p.vencimiento = f->date();
        p.socio = celda(ColSocioNro);
        p.cupon = celda(ColCuponNro);
        p.cuotas = celda(ColCuotas);
        p.autorizacion = celda(ColAutorizacion);
        p.observaciones = celda(ColObservaciones);
        d.pagos.append(p);
    }
}

} // namespace

void fijaFechaEntrega(EntregaVenta &e, const QString &texto)
{
    // Both fields are reset first, so calling this again on the same delivery leaves nothing from
    // the earlier text. A blank text ends with no date and no error mark; a text that is no date
    // in range ends with no date and the mark set.
    e.fecha.reset();
    e.fechaInvalida = false;
    if (texto.trimmed().isEmpty())
        return;
    if (const auto f = AyudasVentas::fechaEnRango(texto))
        e.fecha = f->date();
    else
        e.fechaInvalida = true;
}

namespace {

void armaCondiciones(EstadoVentas &f, CondicionesVenta &c)
{
    const auto campo = [&f](const char *dataField) -> const QString & {
        return f.TextoCampo(dataField, RutinaDocumento);
    };
    c.condicionVenta = campo("IDCOND_CPRA_VTA");
    // The currency is stored as its position in the combo, so it has a meaning only together with
    // that list.
    c.indiceMoneda = f.CmbMoneda.ListIndex;
}

} // namespace

// Takes the form at one moment; later edits in the grids do not reach the returned document's
// lines.
DocumentoVenta armaDocumentoVenta(EstadoVentas &f, const EstadoCabecera &c, GrillaFlex &tareas,
                                  GrillaFlex &articulos, GrillaFlex &otros, clsTotales &t)
{
    DocumentoVenta d;
    armaEncabezado(f, d);
    // Comes from the header's label, not from a form field, so armaEncabezado cannot fill it.
    d.encabezado.vencimiento = fechaDe(c.lblDescVencimiento);
    // The lines as the engine reads them, every row of each grid.
    LineasTotales lineas = LineasTotalesDeGrillas(&tareas, &articulos, &otros);
    // lineas must exist by now, because the per-line perception is computed from it. The same
    // object supplies the totals of the lines further down.
    armaTotales(t, t.ImporteProporcionalPercep(lineas), d.totales);

    EntregaVenta &e = d.entrega;
    e.reparto = c.ChkReparto;
    e.viajeReparto = c.txtReparto;
    e.pideNroReparto = c.mPideNroReparto;
    e.idReparto = c.mIdReparto;
    e.remitoEnReparto = c.mRemitoEnReparto;
    e.repartoPorRemito = c.mRepartoPorRemito;
    e.chofer = c.mChofer;
    // Goes through the helper so that a wrong date is marked instead of being lost.
    fijaFechaEntrega(e, c.mFechaEntrega);
    e.datosTransporte = c.mDatosTransporte;
    e.transporte = c.mTransporte;

    BanderasVenta &b = d.banderas;
    b.imprimir = c.TbarImp1 == 1;
    b.cpteAnticipo = c.mIdCpteAnticipo;
    b.bloqueoMarkUp = c.mBloqueoMarkUp;
    b.devolucionEnComodato = c.mDevolucionEnComodato;
    b.moneda = c.mMoneda;
    b.viaje = c.mViaje;
    b.diferenciaConAplicado = c.mDiferenciaConAplicado;
    b.finalizarNP = c.mFinalizarNP;
    b.porcentajeIva = c.mPIVA;
    b.preciosFinales = c.mPreciosFinales;
    b.facturaNPPreparadas = c.mFacturaNPPreparadas;
    b.descargaStockxReparto = f.mDescargaStockxReparto;
    b.mensaje = c.TbarImp5 == 1;
    b.modoFacturaElectronica = c.mModoFacturaElectronica;
    b.soloNotasPedidoCD = f.mSoloNotasPedidoCD;
    b.enControladorFiscal = c.mEnControladorFiscal;
    // Copies just the BanderasLanzamiento part of the form state.
    b.lanzamiento =
        static_cast<const BanderasLanzamiento &>(f); // after the type's flags (FNTC) were set by the header

    // Grid row 1 pairs with element 0 of the engine's lines. Rows without a code are skipped but
    // still use up an element: with row 2 blank, rows 1 and 3 take elements 0 and 2. Counting only
    // the added lines would give them the wrong totals.
    for (int fila = 1; fila < articulos.Rows(); ++fila)
        if (!celda(articulos, fila, ColArticulo::Codigo).isEmpty())
            d.articulos.append(lineaArticulo(articulos, fila, (*lineas.articulos)[fila - 1]));
    // A grid row, to be compared with the fila of a line and not with its position in d.articulos,
    // which differs once a blank row is skipped.
    d.filaArticuloActual = articulos.Row();
    for (int fila = 1; fila < tareas.Rows(); ++fila)
        if (!celda(tareas, fila, ColTarea::Codigo).isEmpty())
            d.tareas.append(lineaTarea(tareas, fila, (*lineas.tareas)[fila - 1]));
    armaCondiciones(f, d.condiciones);
    // Every row of the other-concept grid, blank ones included.
    d.otrosConceptos = std::move(*lineas.otros);
    armaAplicado(f, d);
    armaPagos(t, d);
    return d;
}

QList<LineaArticuloVenta> lineasConPolitica(const GrillaFlex &articulos)
{
    // Returns each line that has a code, even when its policy code is empty. Only the row, code,
    // description and policy code are filled; the other fields keep their defaults.
    QList<LineaArticuloVenta> lineas;
    for (int fila = 1; fila < articulos.Rows(); ++fila) {
        if (celda(articulos, fila, ColArticulo::Codigo).isEmpty())
            continue;
        LineaArticuloVenta l;
        l.fila = fila;
        l.codigo = celda(articulos, fila, ColArticulo::Codigo);
        l.descripcion = celda(articulos, fila, ColArticulo::Descripcion);
        l.codigoPolitica = codigoPolitica(articulos, fila);
        lineas.append(l);
    }
    return lineas;
}

void AgruparLotes(const GrillaFlex &grilla, QString &Lotes, QString &Cantidades, int Fila)
{
    // The work is split into steps under this trap: an ignored error goes on with the next step,
    // an abandoned one ends the routine at the next test.
    ModGlobal::Trampa t(QStringLiteral("AgruparLotes"));
    t.paso([&] {
        // Cleared first, so a line without lotes or an abandoned run leaves both results empty and
        // not with old text.
        Lotes.clear();
        Cantidades.clear();
    });
    bool conLotes = true; // an entry test that fails and is ignored goes on as if the line had lotes
    t.paso([&] {
        conLotes = celda(grilla, Fila, ColArticulo::PideSerie) == u"-1" ||
                   celda(grilla, Fila, ColArticulo::PideLote) == u"1" ||
                   ModGlobal::TextoABooleano(celda(grilla, Fila, ColArticulo::Perecedero)) ||
                   ModGlobal::TextoABooleano(celda(grilla, Fila, ColArticulo::PideTalle)) ||
                   !celda(grilla, Fila, ColArticulo::NroLote).isEmpty();
    });
    if (t.abandonada() || !conLotes)
        return;

    QString listaLotes;
    QStringList lotes, cantidades;
    t.paso([&] {
        // An unclosed "A|B" is read as "A|B|".
        listaLotes = celda(grilla, Fila, ColArticulo::NroLote);
        // The last item is read like the others when its closing bar is missing.
        if (!listaLotes.isEmpty() && !listaLotes.endsWith(u'|'))
            listaLotes += u'|';
        ClsCmnCptes::DescomponeSerieLote(listaLotes, lotes);
        ClsCmnCptes::DescomponeSerieLote(celda(grilla, Fila, ColArticulo::NroSerie), cantidades);
    });
    if (t.abandonada())
        return;

    // The lotes seen, from an empty first entry that takes the items without a lote.
    QStringList vistos{QString()};
    // Kept in step with vistos: the sum at a position belongs to the lote at that position.
    QList<Moneda> sumas{Moneda()};
    // The last element of the split list is left out: three elements give two passes, j = 1 and 2.
    const int cuantos = int(lotes.size()) - 1;
    for (int j = 1; j <= cuantos && !t.abandonada(); ++j) {
        t.paso([&] {
            // The quantity list also leaves out its last element, so with three elements only
            // positions 0 and 1 are used. A lote beyond them counts 0.
            const Moneda cantidad =
                j - 1 < cantidades.size() - 1 ? ToziJix2::TextoAImporte(cantidades[j - 1]) : Moneda();
            const QString lote = ClsCmnCptes::ExtraeSerieLote(listaLotes, j);
            const int i = ModGlobal::BuscaEnArreglo(vistos, lote);
            if (i >= 0) {
                sumas[i] += cantidad;
            } else {
                vistos << lote;
                sumas << cantidad;
            }
        });
    }
    if (t.abandonada())
        return;
    t.paso([&] {
        QString l = QStringLiteral("|"), c = QStringLiteral("|");
        // Starts at 1 to skip the blank entry. Items A, B, A with 2, 3, 4 give "|A|B|" and the
        // sums 6 and 3 in that order. When no item names a lote, both texts are a single bar.
        for (qsizetype i = 1; i < vistos.size(); ++i) {
            l += vistos[i] + u'|';
            c += sumas[i].texto() + u'|';
        }
        // Assigned only once both texts are complete, so a failure while building them cannot
        // leave one without the other.
        Lotes = l;
        Cantidades = c;
    });
}

void MuestraNumero(EstadoVentas &f, const NumeroVenta &numero)
{
    // Holds pointers to the caller's strings, with no copies, and uses the same field names that
    // armaEncabezado reads.
    const std::pair<const char *, const QString *> cajas[] = {
        {"SUCURSAL", &numero.sucursal}, {"NUMERO", &numero.numero}, {"LETRA", &numero.letra}};
    for (const auto &[dataField, texto] : cajas) {
        const int i = f.IndiceCampo(QLatin1String(dataField));
        // A missing box raises error 340 at once; boxes earlier in the list have already been
        // written by then.
        if (i < 0)
            throw ErrorVB(340, QStringLiteral("El elemento del arreglo de controles no existe"),
                          QStringLiteral("ActualizarDatos"));
        f.txtfields[std::size_t(i)].Text = *texto;
    }
}

} // namespace Ventas
