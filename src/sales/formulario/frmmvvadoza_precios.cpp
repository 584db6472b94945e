// Line pricing joined to the sales form: the forced-price check with its authorisation, the discount
// recall and the seller's discount limit, and the special price of an article line: the form's totals engine
// prices the article for the list, class and offer quantity the routine asks for, with the header's date,
// surcharge and currency and the line's VAT rate.
#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "document/numeracion/ast.h"
#include "document/totales/clstotales.h"
#include "sales/comun/arranque_ventas.h"
#include "sales/comun/soporte_validacion.h"
#include "sales/encabezado/campo_valida.h"
#include "sales/formulario/frmmvvadoza_interno.h"
#include "sales/lineas/celda_cantidad.h"
#include "sales/lineas/descuentos_linea.h"
#include "sales/lineas/llenado_articulo.h"
#include "sales/lineas/precio_forzado.h"
#include "sales/lineas/precio_por_cantidad.h"
#include "startup/carga_configuracion.h"

namespace {

// The text of the header field of that data field; empty when the form has none.
QString textoDe(const Ventas::EstadoVentas &f, const QString &dataField)
{
    // Both ends are checked: a field the form lacks and an index beyond the stored fields both
    // give empty text.
    const int i = f.IndiceCampo(dataField);
    return i >= 0 && i < int(f.txtfields.size()) ? f.txtfields[std::size_t(i)].Text : QString();
}

} // namespace

// Prepares the header's values once and passes Ventas::VerPrecioEsp a callback that prices the
// article; that routine chooses the list, class and offer quantity of each query.
void FrmMvVadoza::VerPrecioEsp(Ventas::PrecioArticulo &p)
{
    GrillaFlex &g = area.MSFlexGrid2;
    Ventas::EntornoPrecioEsp e;
    e.mRevalidandoLineas = estado.mValidacionFinal;
    e.porCuentaYOrden =
        estado.TextoTC().contains(QStringLiteral("Factura por Cuenta y Orden"), Qt::CaseInsensitive);
    e.maderera = ModGlobal::gMaderera;
    // During the final validation p is left as it came, so that checking the lines before a save
    // does not price them again.
    if (e.mRevalidandoLineas)
        return;
    // Created on first use and kept by the form, so DatosValidos and AnalizaPrecioForzadoLinea
    // find the same engine from then on.
    if (!totales)
        totales = std::make_shared<clsTotales>();
    const QString tipoLista = ladoCondiciones().mTipoLista;
    // A blank document currency is priced as currency "1".
    const QString moneda = doc.mMoneda.trimmed().isEmpty() ? QStringLiteral("1") : doc.mMoneda;
    const QString fecha = textoDe(estado, QStringLiteral("fecha"));
    const double recargo = ToziJix2::TextoAMoneda(textoDe(estado, QStringLiteral("PorcRecargo"))).aDouble();
    // Copied before p is handed over, so the callback keeps asking for the original article even
    // if the routine changes p.
    const QString articulo = p.CodArticulo;
    Ventas::VerPrecioEsp(
        p, g, e, [&](const Ventas::ConsultaPrecioEsp &q, bool &conIva, Moneda &precioConIva) {
            // Working copies made for each query: whatever ImporteLista does to them, the next
            // query starts again from its own class and the header's date.
            std::int16_t clase = q.ClasePR;
            QString f = fecha;
            QString codArtPro;
            Moneda precioLista;
            // Read from the current row when the query is made, so the row must still be the line
            // being priced.
            const double tasa = ToziJix2::TextoADoble(g.TextMatrix(g.Row(), ColArticulo::TasaIVA));
            return totales->ImporteLista(q.idLista, clase, articulo, conIva, precioConIva, tipoLista, tasa, f,
                                         recargo, moneda, codArtPro, precioLista, q.esproveedores, q.grilla,
                                         false, q.CantidadOferta, nullptr, 0);
        });
}

// The article filling, the quantity cell and the validation must already exist, since they are
// used here without a null test.
void FrmMvVadoza::conectarPrecioPorCantidad()
{
    llenadoArticulo->servicios.VerPrecioEsp = [this](Ventas::PrecioArticulo &p) { VerPrecioEsp(p); };
    celdaCantidad->servicios.VerPrecioEsp = [this](Ventas::PrecioArticulo &p) { VerPrecioEsp(p); };
    // The discount the customer got for the article before, and the seller's discount limit.
    llenadoArticulo->servicios.establecerDescuento = [this](const QString &idArt) {
        // With the setting off, the line's discount is left alone and the database is not queried.
        if (!ajustesBlanco.mDescuentoPorArticulos)
            return;
        const double D =
            Ventas::validaDescuentoArticulo(gDB_Dll(), textoDe(estado, QStringLiteral("CUENTA")), idArt);
        Ventas::establecerDescuento(area.MSFlexGrid2, true, D);
    };
    AnalizaPrecioForzado = [this](QString &Mensaje) { AnalizaPrecioForzadoLinea(Mensaje); };
    // The settings reader is looked up at each call, so one installed after this connection is
    // still used.
    validacion->servicios.validaDescVendedor = [this](ADODB::Recordset &RsTmp) {
        Ventas::validaDescVendedor(RsTmp, estado.mValidacionFinal, estado.FNTC(),
                                   validacion->cfg ? validacion->cfg : Ventas::LectorCfg());
    };
}

// Checks the current article line against the discount limits. An empty Mensaje means no
// objection; otherwise it carries the text of the refusal.
void FrmMvVadoza::AnalizaPrecioForzadoLinea(QString &Mensaje)
{
    Mensaje.clear();
    // Once a discount has been authorised, further lines are neither checked nor asked about while
    // this flag stays set.
    if (mDescuentoAutorizado)
        return;
    const auto campo = [this](const char *dataField) {
        return textoDe(estado, QString::fromLatin1(dataField));
    };
    // The document key is joined without separators: branch "0001", number "00001234" and letter
    // "B" give "000100001234B".
    QString K = campo("sucursal") + campo("numero") + campo("letra");
    const Ventas::LectorAjuste cfg = validacion->cfg ? validacion->cfg : Ventas::LectorCfg();
    Ventas::EntornoForzado e;
    e.FNTC = estado.FNTC();
    e.porCuentaYOrden =
        estado.TextoTC().contains(QStringLiteral("Factura por Cuenta y Orden"), Qt::CaseInsensitive);
    e.revalidando = estado.mValidacionFinal;
    e.unegocioDestino = Ventas::gUnegocioDestino;
    e.unidadNegocio = ModGlobal::gUnidadNegocio;
    e.MaxDto = ToziJix2::TextoAMoneda(cfg(QStringLiteral("MaxDto")).trimmed());
    e.MaxDtoProforma = ToziJix2::TextoAMoneda(cfg(QStringLiteral("MaxDtoProforma")).trimmed());
    Ventas::DescuentosDocumento d;
    // Without a totals engine the document-level discounts keep the defaults of
    // DescuentosDocumento.
    if (totales) {
        d.mDescuento = totales->mDescuento;
        d.MPorcMDescuento[0] = totales->MPorcMDescuento1;
        d.MPorcMDescuento[1] = totales->MPorcMDescuento2;
        d.MPorcMDescuento[2] = totales->MPorcMDescuento3;
        d.MPorcMDescuento[3] = totales->MPorcMDescuento4;
        d.MPorcMDescuento[4] = totales->MPorcMDescuento5;
    }
    GrillaFlex &g = area.MSFlexGrid2;
    const Ventas::ResultadoForzado r = Ventas::CalculaPrecioForzado(Ventas::lineaForzada(g, g.Row()), e, d);
    if (!r.excede)
        return;
    // Set before the authorisation is requested, because the two-argument ClaveAutorizacion takes
    // its reason from here; set later, the window would get an older reason or none.
    doc.mCodigosAutorizacion = QStringLiteral("03");
    // The key is asked for only in the final validation and with the setting on. While a line is
    // being typed, or with the setting off, the excess is just reported.
    if (e.revalidando && Ventas::AjusteSi(cfg, QStringLiteral("PideClave_Descuentos"))) {
        QString tc = e.FNTC;
        const bool autorizado = ClaveAutorizacion(tc, K);
        // Cleared whatever the answer, so that a later request does not inherit "03".
        doc.mCodigosAutorizacion.clear();
        if (autorizado)
            mDescuentoAutorizado = true;
        else
            Mensaje = r.mensaje;
    } else {
        // Here the "03" stays in doc, available as the reason if an authorisation is asked for
        // afterwards.
        Mensaje = r.mensaje;
    }
    // The letter comes from the VAT conditions of the company and the customer. The emptiness test
    // matters: adding the suffix to an empty message would turn an authorised line into a refused
    // one.
    if (!Mensaje.isEmpty() && ast::LetraComprobante(ajustesBlanco.mCondIvaEmpresa.trimmed(),
                                                    campo("CONDICIONIVA").trimmed()) == u"B")
        Mensaje += QStringLiteral(" mas iva");
}
