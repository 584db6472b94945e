// The unit, price and price-list cells of a supplies line, the header's price class and customer VAT
// condition, the line recalculation they share and the price floor of a line. A refused unit, price
// or list puts the line back as it was before the cell was confirmed. Every code typed reaches the
// database bound.
#include "reception/formulario/estado_recepcion.h"

#include "db/db_dll.h"
#include "document/grilla/lineas_totales_grilla.h"
#include "document/numeracion/ast.h"
#include "document/stock/stock_insumos.h"
#include "document/stock/stock_precio.h"
#include "platform/decimal.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "startup/empresa.h"
#include "util/formato.h"

#include <algorithm>
#include <cmath>

namespace Recepcion {

namespace {

// Case is ignored but spaces are not, so the callers trim what they read from a cell before
// comparing. It serves both unit codes and the field name tested in RecalculaPrecioLinea.
bool mismaUnidadOCampo(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Whether a read finds a row; the value is bound.
bool hayFilaConCodigo(const QString &sql, const QString &valor)
{
    // A null recordset counts as no row, so a read that brings nothing back refuses the code
    // instead of accepting it.
    auto rs = gDB_Dll().gCnn().Execute(sql, {Valor(valor)});
    return rs && !rs->Eof();
}

// An amount in the program's decimals, no thousands separator.
QString importeEnDecimales(Moneda m)
{
    return ModGlobal::FmtMoneda(Valor(m), -1, false, 0);
}

// The amount rounded to a number of decimals (0 to 4), halves to the even digit.
Moneda redondeadaPar(Moneda m, int decimales)
{
    // To one decimal, 2.25 gives 2.2 and 2.35 gives 2.4. The price floor rounds both sides of its
    // comparisons this way.
    return Decimal::desdeMoneda(m).redondear(decimales).aMoneda();
}

// The amount divided by a whole number, to four decimals with halves to the even digit.
Moneda divididaPar(Moneda m, std::int64_t divisor)
{
    return (Decimal::desdeMoneda(m) / Decimal(divisor)).aMoneda();
}

// The cells of a grid row, to put the line back after a refusal.
QStringList celdasDeLinea(const GrillaFlex &g, int fila)
{
    // The position in the list is the column number, which restituyeCeldas relies on. The copy
    // must be taken before the first write to the row.
    QStringList celdas;
    for (int c = 0; c < g.Cols(); ++c)
        celdas << g.TextMatrix(fila, c);
    return celdas;
}

void restituyeCeldas(GrillaFlex &g, int fila, const QStringList &celdas)
{
    // Cells that have not changed are not written again, and the loop stops at the shorter of the
    // grid and the copy.
    for (int c = 0; c < g.Cols() && c < celdas.size(); ++c)
        if (g.TextMatrix(fila, c) != celdas[c])
            g.setTextMatrix(fila, c, celdas[c]);
}

// The document totals of the grids as they stand and the sums without VAT.
void totalizaDocumentoRecepcion(EstadoRecepcion &f)
{
    f.mTotales().ObtieneImporte(LineasTotalesDeGrillas(&f.MSFlexGrid1, &f.MSFlexGrid2, &f.MSFlexGrid3),
                                f.Texto(QStringLiteral("CONDICIONIVA")), f.Texto(QStringLiteral("LETRA")),
                                QString(), QString(), false, false, false);
    f.MuestraNeto();
}

// A refused line back as it was, and the document's amounts with it.
void restituyeLineaArticulo(EstadoRecepcion &f, int fila, const QStringList &celdas)
{
    // The cells go back first because the totals are read from the grids; the other order would
    // leave the refused line in the document's amounts.
    restituyeCeldas(f.MSFlexGrid2, fila, celdas);
    totalizaDocumentoRecepcion(f);
}

} // namespace

// ---- Supplies lines ---------------------------------------------------------------------------

void EstadoRecepcion::ValidaUnidad(Validacion &v)
{
    // Works on the grid's current row and ends in one of three ways: a refusal through mError and
    // v.mensaje, a conversion of the price shown to another unit, or a fresh list price when the
    // base unit is typed. The first refusals come before any write, so they have nothing to
    // restore.
    GrillaFlex &g = MSFlexGrid2;
    const int fila = g.Row();
    const auto celda = [&](int c) { return g.TextMatrix(fila, c); };
    if (!hayFilaConCodigo(QStringLiteral("SELECT IDUNIDAD FROM V_TA_UNIDAD WHERE LTRIM(RTRIM(IDUNIDAD)) = ?"),
                          v.texto)) {
        mError = true;
        v.mensaje = QStringLiteral("La Unidad informada no existe!!!");
        return;
    }
    const QString articulo = celda(ColArticulo::Codigo);
    QString base = Stock::ObtieneUnidadBase(articulo).trimmed();
    if (base.isEmpty()) {
        mError = true;
        v.mensaje = QStringLiteral("El Articulo Informado no Tiene Informada una Unidad Base");
        return;
    }
    const QString letra = ast::LetraComprobante(v.condIvaEmpresa, v.condIvaCliente);
    // The base unit is tested before the unit already shown, so confirming the base unit again
    // prices the line again, while confirming any other unit already shown leaves the line
    // untouched.
    if (!mismaUnidadOCampo(v.texto, base)) {
        // The unit the line already shows: nothing to convert.
        if (mismaUnidadOCampo(v.texto, celda(ColArticulo::Unidad).trimmed()))
            return;
        QString operador;
        double coeficiente = 0;
        bool sinBase = false;
        if (!Stock::IdArticuloTieneEquivalencias(articulo, v.texto, operador, base, coeficiente, sinBase)) {
            // The line keeps its coefficient.
            mError = true;
            v.mensaje = QStringLiteral("La Unidad Informada no Tiene Equivalencias con la unidad Base");
            return;
        }
        // Taken before the coefficient, its operator and the price are written, as the three must
        // go back together if the recalculation refuses the result.
        const QStringList antes = celdasDeLinea(g, fila);
        g.setTextMatrix(fila, ColArticulo::Coeficiente, GrillaFlex::TextoNumero(coeficiente));
        g.setTextMatrix(fila, ColArticulo::TipoCoeficiente, operador);
        g.setTextMatrix(
            fila, ColArticulo::PrecioUnitario,
            Stock::ConviertePrecioEquivalencia(ToziJix2::TextoAImporte(celda(ColArticulo::PrecioUnitario)),
                                               operador, coeficiente)
                .texto());
        // The refusal comes back through mError. These methods set that flag but do not clear it,
        // so it has to be false on entry or a good line would be undone here.
        RecalculaPrecioLinea(v);
        if (mError)
            restituyeLineaArticulo(*this, fila, antes);
        return;
    }
    // Back to the base unit: the line is priced again from its list, or the header's.
    QString lista = v.lista;
    // A list on the line itself wins over the header's. Its code is brought to the same form that
    // ValidaListaArticulo uses to look lists up.
    if (!celda(ColRecepcion::ListaArticulo).trimmed().isEmpty())
        lista = ToziJix2::CodigoFormateado(celda(ColRecepcion::ListaArticulo), 4);
    std::int16_t clase = v.clase;
    bool conIva = false;
    Moneda precioConIva, precioLista;
    QString fecha = Texto(QStringLiteral("Fecha"));
    QString codigoProveedor;
    // Only the returned price is used on this path; conIva, precioConIva and precioLista are
    // filled for the call's sake and not read afterwards.
    const Moneda precio = mTotales().ImporteLista(
        lista, clase, articulo, conIva, precioConIva, QStringLiteral("V"), 0, fecha,
        ToziJix2::TextoAImporte(Texto(QStringLiteral("PorcRecargo"))).aDouble(), mMonedaCpte, codigoProveedor,
        precioLista, false, nullptr, false, 0, nullptr, 0);
    // This path writes and totals the line itself instead of going through RecalculaPrecioLinea,
    // so a price taken from the list is not measured against the price floor.
    g.setTextMatrix(fila, ColArticulo::PrecioUnitario, precio.texto());
    QString letraSinIva = letra;
    g.setTextMatrix(fila, ColArticulo::PrecioSinIVA,
                    mTotales().ImporteSinIvaSegunLetra(precio, letraSinIva, false, false, 0).texto());
    // Multiplying by 1 is the neutral conversion. Without it the coefficient of the previous unit
    // would still be applied when ValidaListaArticulo converts a list price.
    g.setTextMatrix(fila, ColArticulo::Coeficiente, QStringLiteral("1"));
    g.setTextMatrix(fila, ColArticulo::TipoCoeficiente, QStringLiteral("*"));
    QString letraLinea = letra;
    mTotales().TotalizaLineaArticulos(g, fila, letraLinea, articulo, false, false, ChkInsumosExentos, true,
                                      QString(), true);
    // The line must be totalled before this call, which adds up the grids as they stand.
    const Moneda total = mTotales().ObtieneImporte(
        LineasTotalesDeGrillas(&MSFlexGrid1, &MSFlexGrid2, &MSFlexGrid3), v.condIvaCliente,
        Texto(QStringLiteral("LETRA")).trimmed(), QString(), QString(), false, false, false);
    mTotales().MuestraImporte(total.texto(), &StatB, nullptr, QString());
    MuestraNeto();
}

// The text is first turned into a number free of regional separators, then written, recalculated
// and checked. An empty cell counts as 0, which against a positive list price is a 100 % discount
// and can itself be refused.
void EstadoRecepcion::ValidaPrecio(Validacion &v)
{
    // A price that is not a number changes nothing; an empty one is 0.
    const std::optional<QString> numero =
        v.texto.isEmpty() ? std::optional<QString>(QStringLiteral("0")) : Regional::numeroInvariante(v.texto);
    if (!numero) {
        mError = true;
        v.mensaje = QStringLiteral("Debe ingresar un valor numerico");
        return;
    }
    GrillaFlex &g = MSFlexGrid2;
    const int fila = g.Row();
    // The old price must be copied before the new one overwrites it, since RecalculaPrecioLinea
    // leaves a refused price in the grid and only reports it.
    const QStringList antes = celdasDeLinea(g, fila);
    g.setTextMatrix(fila, ColArticulo::PrecioUnitario, importeEnDecimales(Moneda::desdeInvariante(*numero)));
    RecalculaPrecioLinea(v);
    if (mError) {
        restituyeLineaArticulo(*this, fila, antes);
        return;
    }
    // The cell takes the price worked out, not the text typed, when the editor closes.
    if (v.editor)
        v.editor->setText(g.TextMatrix(fila, ColArticulo::PrecioUnitario));
}

// Shared by the unit and price cells. The steps depend on each other: tax rate, rounded unit
// price, price without VAT, price with VAT, line total, document totals and last the price floor.
// On a refusal it sets mError and v.mensaje and leaves the new values in the row; the caller must
// put the old ones back.
void EstadoRecepcion::RecalculaPrecioLinea(Validacion &v)
{
    GrillaFlex &g = MSFlexGrid2;
    const int fila = g.Row();
    const auto celda = [&](int c) { return g.TextMatrix(fila, c); };
    const auto poner = [&](int c, const QString &t) { g.setTextMatrix(fila, c, t); };
    const auto letra = [&] { return ast::LetraComprobante(v.condIvaEmpresa, v.condIvaCliente); };

    // A rate that reads as 0 takes the configured one before anything is computed, because both
    // VAT conversions below read this cell.
    if (ToziJix2::TextoANumero(celda(ColArticulo::TasaIVA)) == 0)
        poner(ColArticulo::TasaIVA, ModGlobal::Cfg(QStringLiteral("PIVA")));
    // The cell is rounded to the program's decimals and then read back, so the later steps start
    // from the same price the operator sees.
    poner(ColArticulo::PrecioUnitario,
          importeEnDecimales(ToziJix2::TextoAImporte(celda(ColArticulo::PrecioUnitario))));

    const bool exento = ToziJix2::TextoAEntero(celda(ColArticulo::Exento)) != 0;
    const double tasa = ToziJix2::TextoANumero(celda(ColArticulo::TasaIVA));
    const Moneda precio = ToziJix2::TextoAImporte(celda(ColArticulo::PrecioUnitario));
    // With final prices, PrecioSinIVA is worked out again only when the price cell itself is
    // confirmed. The unit price is replaced by its net amount there, so repeating the step after a
    // unit change would take the internal taxes out twice.
    if (!mPreciosFinales) {
        QString l = letra();
        poner(ColArticulo::PrecioSinIVA,
              mTotales().ImporteSinIvaSegunLetra(precio, l, exento, ChkInsumosExentos, tasa).texto());
    } else if (mismaUnidadOCampo(v.campo, QStringLiteral("ArtImporte"))) {
        // A final price carries the line's internal taxes: they come out first.
        const Moneda impuestos = ToziJix2::TextoAImporte(celda(ColArticulo::Impuestos)) +
                                 ToziJix2::TextoAImporte(celda(ColArticulo::ITC));
        // For example, a price of 121 with 15 in Impuestos and 6 in ITC leaves 100, and that 100
        // becomes the unit price of the line.
        const Moneda neto = precio - impuestos;
        QString l = letra();
        poner(ColArticulo::PrecioSinIVA,
              mTotales().ImporteSinIvaSegunLetra(neto, l, exento, ChkInsumosExentos, tasa).texto());
        poner(ColArticulo::PrecioConIVA, neto.texto());
        poner(ColArticulo::PrecioUnitario, neto.texto());
    }

    // The first case that applies decides: an exempt line repeats the price without VAT, letter B
    // repeats the unit price, and the others add VAT to the net price. When ListaConIVA is -1 none
    // of the last writes happens and the cell keeps its value.
    if (ToziJix2::TextoAEntero(celda(ColArticulo::Exento)) == -1)
        poner(ColArticulo::PrecioConIVA,
              importeEnDecimales(ToziJix2::TextoAImporte(celda(ColArticulo::PrecioSinIVA))));
    else if (letra() == QLatin1String("B"))
        poner(ColArticulo::PrecioConIVA, celda(ColArticulo::PrecioUnitario));
    else if (celda(ColArticulo::ListaConIVA) != QLatin1String("-1"))
        poner(ColArticulo::PrecioConIVA, importeEnDecimales(mTotales().ImporteConIva(
                                             ToziJix2::TextoAImporte(celda(ColArticulo::PrecioSinIVA)),
                                             ToziJix2::TextoANumero(celda(ColArticulo::TasaIVA)))));

    QString l = letra();
    mTotales().TotalizaLineaArticulos(g, fila, l, celda(ColArticulo::Codigo), false, false, ChkInsumosExentos,
                                      true, QString(), true);
    totalizaDocumentoRecepcion(*this);

    // Runs last because it reads the net price written above. It empties the message on entry, so
    // any text left in it afterwards is a refusal.
    AnalizaPrecioForzado(v.mensaje);
    if (!v.mensaje.trimmed().isEmpty())
        mError = true;
}

void EstadoRecepcion::ValidaListaArticulo(Validacion &v)
{
    // An emptied cell is accepted without touching the line's prices. Forgetting the last list
    // makes the next code typed count as a change, even if it is the same one.
    if (v.texto.isEmpty()) {
        mUltimaListaLinea.clear();
        return;
    }
    GrillaFlex &g = MSFlexGrid2;
    const int fila = g.Row();
    const auto celda = [&](int c) { return g.TextMatrix(fila, c); };
    const QStringList antes = celdasDeLinea(g, fila);
    // Only a list other than the last one accepted empties the unit price; confirming the same
    // list again keeps the price already there.
    if (v.texto != mUltimaListaLinea)
        g.setTextMatrix(fila, ColArticulo::PrecioUnitario, QString());
    if (!hayFilaConCodigo(
            QStringLiteral("SELECT IDLISTA FROM V_MA_PRECIOS WHERE IDLISTA = ? AND TIPOLISTA = 'V'"),
            ToziJix2::CodigoFormateado(v.texto, 4))) {
        // Putting the cells back is enough here, since only the unit price was emptied and no
        // total has been computed yet.
        restituyeCeldas(g, fila, antes);
        mError = true;
        v.mensaje = QStringLiteral("La Lista de precios informada no existe!!!");
        return;
    }
    std::int16_t clase = v.clase;
    bool conIva = false;
    Moneda precioConIva, precioLista;
    QString fecha = Texto(QStringLiteral("Fecha"));
    QString codigoProveedor;
    const QString articulo = celda(ColArticulo::Codigo);
    const Moneda precio = mTotales().ImporteLista(
        v.texto, clase, articulo, conIva, precioConIva, QStringLiteral("V"),
        ToziJix2::TextoANumero(celda(ColArticulo::TasaIVA)), fecha,
        ToziJix2::TextoAImporte(Texto(QStringLiteral("PorcRecargo"))).aDouble(), mMonedaCpte, codigoProveedor,
        precioLista, false, nullptr, false, 0, nullptr, 0);
    // The operator and coefficient come from the row, so the prices of the new list are expressed
    // in the unit the line is using rather than in the list's own.
    const QString operador = celda(ColArticulo::TipoCoeficiente);
    const double coeficiente = ToziJix2::TextoANumero(celda(ColArticulo::Coeficiente));
    g.setTextMatrix(fila, ColArticulo::PrecioSinIVA,
                    Stock::ConviertePrecioEquivalencia(precio, operador, coeficiente).texto());
    g.setTextMatrix(fila, ColArticulo::PrecioConIVA,
                    Stock::ConviertePrecioEquivalencia(precioConIva, operador, coeficiente).texto());
    // RecalculaPrecioLinea reads this mark later: -1 stops it from working out the price with VAT
    // again from the net price, unless the line is exempt or the letter is B.
    g.setTextMatrix(fila, ColArticulo::ListaConIVA, conIva ? QStringLiteral("-1") : QStringLiteral("0"));
    QString letra = ast::LetraComprobante(v.condIvaEmpresa, v.condIvaCliente);
    mTotales().TotalizaLineaArticulos(g, fila, letra, articulo, false, false, false, true, QString(), true);
    // Remembered only once the list has been accepted and applied, so a refused code does not
    // replace the last good one.
    mUltimaListaLinea = v.texto;
}

// ---- Header boxes ---------------------------------------------------------------------------------

void EstadoRecepcion::ValidaClasePR(Validacion &v)
{
    // The range is tested on the number as typed, before rounding, so 8.4 is refused rather than
    // becoming 8.
    const double clase = ToziJix2::TextoANumero(v.texto);
    if (clase < 0 || clase > 8) {
        mError = true;
        v.mensaje =
            QStringLiteral("La Clase de Precio Informada es Incorrecta Debe ser de 1 a 8 o 0 para el costo");
        return;
    }
    if (!ValidaClasePRe(v.texto)) {
        mError = true;
        v.mensaje = QStringLiteral("Usted no esta autorizado para utilizar esta clase de precio");
        return;
    }
    // Halves go to the even number under the default rounding mode: 2.5 gives 2 and 7.5 gives 8.
    // The result stays within 0 to 8 because the range was checked first.
    std::int16_t entera = std::int16_t(std::nearbyint(clase));
    // The first argument decides whether lines are priced again, as its false in
    // ValidaCondicionIva shows. While the whole document is being validated the prices already on
    // the lines are kept.
    TotalizarDetalleArticulos(!mValidandoTodo, entera, v.lista);
}

void EstadoRecepcion::ValidaCondicionIva(Validacion &v)
{
    std::shared_ptr<ADODB::Recordset> fila;
    ValidaTablaCodificada(v, fila);
    if (mError)
        return;
    // The letter may change: every grid is totalled again, the unit prices stay.
    std::int16_t clase = 0;
    TotalizarDetalleArticulos(false, clase, QString());
    TotalizarDetalleTareas();
    TotalizarDetalleOtrosConceptos(v.condIvaEmpresa, v.condIvaCliente);
}

// ---- Price floor ----------------------------------------------------------------------------------

void EstadoRecepcion::AnalizaPrecioForzado(QString &Mensaje)
{
    // Compares the discount implied by the line's net price with the largest one allowed. An empty
    // message means the price is accepted, so it is cleared before the early returns; mError is
    // left to the caller.
    Mensaje.clear();
    // The more generous of the two limits applies, and a limit of exactly 100 turns the whole
    // check off.
    const Moneda maximo = std::max(ModGlobal::gMaxDto, ModGlobal::gMaxDtoProforma);
    if (maximo == Moneda(100))
        return;
    const GrillaFlex &g = MSFlexGrid2;
    const int fila = g.Row();
    const auto importe = [&](int c) { return ToziJix2::TextoAImporte(g.TextMatrix(fila, c)); };

    const Moneda cantidad = importe(ColArticulo::Cantidad);
    const Moneda lista = importe(ColRecepcion::PrecioLista);
    Moneda precio = ToziJix2::TextoAImporte(importeEnDecimales(importe(ColArticulo::PrecioSinIVA)));
    const Moneda descuentoLinea = importe(ColArticulo::PorcDto);
    // With a net price of 200 and a line discount of 10, 2000 / 100 is taken off and 180 is
    // compared.
    if (descuentoLinea > Moneda())
        precio = precio - divididaPar(precio * descuentoLinea, 100);
    // A line in another unit than the article's is compared per unit of the article.
    const Moneda coeficiente = importe(ColArticulo::Coeficiente);
    // A positive coefficient is required, which also keeps the division below from dividing by
    // zero.
    if (!mismaUnidadOCampo(g.TextMatrix(fila, ColArticulo::UnidadBase).trimmed(),
                           g.TextMatrix(fila, ColArticulo::Unidad).trimmed()) &&
        coeficiente > Moneda()) {
        // This reverses the unit's conversion. A price of 120 with operator * and coefficient 12
        // is 10 per unit of the article; with another operator, 10 and 12 give 120.
        if (g.TextMatrix(fila, ColArticulo::TipoCoeficiente).trimmed() == QLatin1String("*"))
            precio = Moneda::desdeDouble(precio / coeficiente);
        else
            precio = precio * coeficiente;
    }
    // The gap is measured over the whole quantity, with a tolerance of 1000 raw units, 0.10 in a
    // four-decimal amount, either way. A list price of 10 against 9.99 for 5 units differs by 0.05
    // and passes; a quantity of 0 passes too.
    const Moneda diferencia = lista * cantidad - precio * cantidad;
    if (diferencia <= Moneda::desdeCrudo(1000) && diferencia >= Moneda::desdeCrudo(-1000))
        return;

    // The document's discounts are added up, not applied one after another: 10 and 5 count as 15.
    const Moneda descuentosDocumento = Moneda::desdeDouble(
        mTotales().mDescuento + mTotales().MPorcMDescuento1 + mTotales().MPorcMDescuento2 +
        mTotales().MPorcMDescuento3 + mTotales().MPorcMDescuento4 + mTotales().MPorcMDescuento5);
    // A list price of 100 and a limit of 15 give a floor of 85. Comparing to one decimal lets
    // 84.96 through. With document discounts present this shortcut is not taken, as the price
    // alone does not settle the question.
    const Moneda piso = lista - divididaPar(lista * maximo, 100);
    if (descuentosDocumento == Moneda() && redondeadaPar(piso, 1) <= redondeadaPar(precio, 1))
        return;
    // Without a positive list price there is no percentage to work out, and the next step divides
    // by it.
    if (lista <= Moneda())
        return;
    Moneda dado = Moneda::desdeDouble((lista - precio) * 100 / lista);
    // Document discounts count only when everything is validated. With a limit of 15, a line at 10
    // passes when its cell is confirmed, but with 8 more on the document it reaches 18 and is
    // refused then.
    if (mValidandoTodo)
        dado += descuentosDocumento;
    if (redondeadaPar(dado, 2) <= redondeadaPar(maximo, 2))
        return;
    // The price quoted is the one compared, after the line discount and per unit of the article,
    // so it can differ from the one typed. The floor quoted leaves the document's discounts out.
    Mensaje = QStringLiteral("No se puede ingresar un descuento mayor al ") + maximo.texto() +
              QStringLiteral(" %\r\nPrecio de Lista: ") + lista.texto() +
              QStringLiteral(" precio ingresado: ") + precio.texto() + QStringLiteral(" dto calculado: ") +
              dado.texto() +
              (mValidandoTodo ? QStringLiteral("% El precio no puede ser menor a: ")
                              : QStringLiteral("%, El precio no puede ser menor a: ")) +
              piso.texto();
    // The amounts compared exclude VAT, so the message says so for letter B. No Validacion reaches
    // this method, hence the conditions read from the global and the header box.
    if (ast::LetraComprobante(QString::number(ModGlobal::gCondicionIvaEmpresa).trimmed(),
                              Texto(QStringLiteral("CONDICIONIVA")).trimmed()) == QLatin1String("B"))
        Mensaje += QStringLiteral(" mas iva");
}

} // namespace Recepcion
