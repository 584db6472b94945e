// The totals of the line grids and the repricing of the article lines. See totales_grillas.h.
#include "sales/lineas/totales_grillas.h"

#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/editor_celda.h"
#include "document/grilla/grilla_flex.h"
#include "document/grilla/lineas_totales_grilla.h"
#include "document/numeracion/ast.h"
#include "document/servicios/clscmncptes.h"
#include "document/totales/clstotales.h"
#include "platform/errorvb.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "platform/valor.h"
#include "sales/comun/arranque_ventas.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/soporte_validacion.h"
#include "sales/encabezado/campo_valida.h"
#include "sales/encabezado/rama_cuenta.h"
#include "util/formato.h"

namespace Ventas {

namespace C = ColArticulo;

namespace {

// Compared as a prefix of the trimmed document-type text, ignoring case, so a text that goes on
// after these words still counts as a third-party invoice.
const QString CuentaYOrden = QStringLiteral("Factura por Cuenta y Orden");
using AyudasVentas::ExentoLey;
const QString PreguntaLista =
    QStringLiteral("Desea que el sistema recalcule los precios en base a la lista seleccionada?");
const QString PreguntaCliente = QStringLiteral(
    "Al cambiar el codigo de cuenta, el sistema revisará y ajustara los precios con la condicion "
    "del cliente\r\nSi elige no, se restaura el cliente anterior");

using AyudasVentas::igual;

// A flag set for a scope and put back as it was on every way out.
class BanderaEnAlcance {
public:
    // The earlier value is kept instead of assuming false, so scopes can nest: if the flag was
    // already true on entry, the end of the inner scope leaves it true for the outer one. The flag
    // is held by reference and must outlive the object.
    explicit BanderaEnAlcance(bool &b) : m_b(b), m_antes(b) { m_b = true; }
    ~BanderaEnAlcance() { m_b = m_antes; }
    // A copy would put the flag back a second time, perhaps after other code had changed it.
    BanderaEnAlcance(const BanderaEnAlcance &) = delete;
    BanderaEnAlcance &operator=(const BanderaEnAlcance &) = delete;

private:
    bool &m_b;
    bool m_antes;
};

// The price class of a header text: blank is 0; a text that is not a number raises error 13.
std::int16_t claseDeTexto(const QString &texto)
{
    if (texto.trimmed().isEmpty())
        return 0;
    return Valor(texto.trimmed()).CInt();
}

// A currency amount rounded to the program's amount decimals, read back as currency.
Moneda redondeaPrograma(Moneda importe)
{
    // The amount makes a round trip through text, so FmtMoneda and TextoAMoneda must agree on the
    // decimal and thousands signs or the prices would change here.
    return ToziJix2::TextoAMoneda(ModGlobal::FmtMoneda(Valor(importe), -1));
}

using AyudasVentas::abierto;
using AyudasVentas::textoColumna;

std::weak_ptr<TotalesGrillas> &activo()
{
    // Weak, so this slot does not keep a form's object alive; once its owners let go, lock() gives
    // null and the callers fall back. Each instalar overwrites it, and an earlier object does not
    // come back when the latest one dies.
    static std::weak_ptr<TotalesGrillas> w;
    return w;
}

} // namespace

// ---- Pricing of one line ------------------------------------------------------------------------

PrecioCalculado PrecioLineaArticulo(GrillaFlex &g, int fila, const ContextoPrecio &ctx,
                                    std::int16_t &ClasePrecio, const BuscaPrecioLista &buscaPrecio,
                                    const BuscaCotizacion &cotizacion)
{
    // Starts as the result of a line with no lookup: the cell writes further down store these
    // defaults when the list price block is skipped.
    PrecioCalculado r;
    // Class and list: the header's list, else the line's; the line's wins with lists by item.
    ClasePrecio = claseDeTexto(ctx.ClasePr);
    // With header list 2 and line list 5, the line is priced from list 2, or from list 5 when
    // ListaPorItem is on. With a blank header list, the line's list 5 is used in both cases.
    const QString listaLinea = g.TextMatrix(fila, C::Lista);
    r.Lista = ToziJix2::FormateaCodigo(ctx.IdLista, 4);
    if (r.Lista.trimmed().isEmpty())
        r.Lista = ToziJix2::FormateaCodigo(listaLinea, 4);
    if (ctx.ListaPorItem && !listaLinea.trimmed().isEmpty())
        r.Lista = ToziJix2::FormateaCodigo(listaLinea.trimmed(), 4);

    // List price; a third-party invoice takes none.
    if (!ctx.TextoTC.trimmed().startsWith(CuentaYOrden, Qt::CaseInsensitive)) {
        r.Buscado = true;
        // The lookup returns the price without VAT and fills TieneIVA and C by reference. It may
        // also change ClasePrecio, which the caller then sees, but the next row's call sets the
        // class from the header again, so a change does not carry over between rows.
        r.P = buscaPrecio(r.Lista, ClasePrecio, g.TextMatrix(fila, C::Codigo), r.TieneIVA, r.C,
                          g.Numero(fila, C::TasaIVA));
        // Lines of a document kept in another currency come into the local one...
        if (ctx.mMonedaOrigen.trimmed() != u"1") {
            // At a rate of 500, a price of 10 becomes 5000. A blank origin currency also comes
            // through here, so the rate function has to answer 1 for an empty code to leave the
            // price as it is.
            const Moneda tasa = cotizacion(ctx.mMonedaOrigen, ctx.Fecha);
            r.P = r.P * tasa;
            r.C = r.C * tasa;
        }
        // ...and go to the document's currency when the selector has moved away from it.
        const QString moneda = ctx.mMonedaCpte.trimmed();
        // The selector counts from 0 and the codes from 1. With document currency "2" and the
        // selector at position 1, both read "2" and nothing is divided. At position 0, "1" differs
        // from "2", so a local price of 1000 at a rate of 500 becomes 2. A document in currency
        // "1" is not divided.
        if (QString::number(ctx.PosicionMoneda + 1) != moneda && moneda != u"1") {
            Moneda tasa = cotizacion(ctx.mMonedaCpte, ctx.Fecha);
            // A rate of zero cannot divide; 1 leaves the amounts unconverted.
            if (tasa == Moneda())
                tasa = Moneda(1);
            r.P = Moneda::desdeDouble(r.P / tasa);
            r.C = Moneda::desdeDouble(r.C / tasa);
        }
        // Rounded only after both conversions, so that a rounding difference is not multiplied by
        // a rate.
        r.P = redondeaPrograma(r.P);
        r.C = redondeaPrograma(r.C);
    }

    // These writes also run when there was no lookup, so figures from an earlier pricing do not
    // stay in the row. The mark for a list with VAT must be stored before the unit price is
    // chosen, because that choice reads it back from the cell.
    g.setTextMatrix(fila, C::ListaConIVA, r.TieneIVA ? QStringLiteral("-1") : QStringLiteral("0"));
    g.setTextMatrix(fila, C::PrecioSinIVA, r.P.texto());
    g.setTextMatrix(fila, C::PrecioAnterior, r.P.texto());
    g.setTextMatrix(fila, C::PrecioConIVA, r.C.texto());
    // Pricing puts the line back to length 1, coefficient type "*" and its base unit, so whatever
    // these cells held before is lost.
    g.setTextMatrix(fila, C::Largo, QStringLiteral("1"));
    g.setTextMatrix(fila, C::TipoCoeficiente, QStringLiteral("*"));
    g.setTextMatrix(fila, C::UnidadCargada, g.TextMatrix(fila, C::UnidadBase));

    // The unit price shown.
    const QString letra = ast::LetraComprobante(ctx.CondIvaEmpresa, ctx.CondCliente);
    const double tasaLinea = g.Numero(fila, C::TasaIVA);
    // The line's own rate wins; a line rate of 0 takes the document's rate.
    const double alicuota = tasaLinea != 0 ? tasaLinea : ctx.mAlicuotaIVA;
    Moneda mostrado;
    // Take P 100, C 121 and a rate of 21. Letter A without final prices shows 100. Letter B shows
    // C when the list carries VAT, otherwise 100 + 100 * 21 / 100 = 121. An exempt line, exempt
    // articles or mPreciosFinalesNeto show 100 whatever the letter, so mPreciosFinalesNeto
    // overrides mPreciosFinales.
    if (ctx.mPreciosFinalesNeto || (!ctx.mPreciosFinales && letra != u"B" && letra != u"C") ||
        g.Numero(fila, C::Exento) != 0 || ctx.InsumosExentos)
        mostrado = r.P;
    else if (g.TextMatrix(fila, C::ListaConIVA) == u"-1")
        mostrado = r.C;
    else
        mostrado = r.P + Moneda::desdeDouble(r.P.aDouble() * alicuota / 100);
    g.setTextMatrix(fila, C::PrecioUnitario, mostrado.texto());
    return r;
}

// ---- The walks ----------------------------------------------------------------------------------

TotalesGrillas::TotalesGrillas(ValidacionCampos &v_, LineasValidacion l, EditorCelda &txtEdit_,
                               EditorCelda &txtEdit2_, bool &mRecorriendoGrilla_)
    : v(v_), lineas(std::move(l)), txtEdit(txtEdit_), txtEdit2(txtEdit2_),
      mRecorriendoGrilla(mRecorriendoGrilla_)
{
}

TotalesGrillas::~TotalesGrillas() = default;

// The caller must keep the returned pointer: activo() holds only a weak one, so dropping it
// destroys the object and the pricing seam returns to its default. The validation, both editors
// and the flag are held by reference and must outlive the object.
std::shared_ptr<TotalesGrillas> TotalesGrillas::instalar(ValidacionCampos &v, LineasValidacion l,
                                                         EditorCelda &txtEdit, EditorCelda &txtEdit2,
                                                         bool &mRecorriendoGrilla)
{
    auto t = std::make_shared<TotalesGrillas>(v, std::move(l), txtEdit, txtEdit2, mRecorriendoGrilla);
    activo() = t;
    return t;
}

// A field the form does not have reads as empty text, with no error, so a mistyped name looks like
// a blank header value.
QString TotalesGrillas::campo(const char *dataField) const
{
    const int i = v.f.IndiceCampo(QString::fromLatin1(dataField));
    return i < 0 ? QString() : v.f.txtfields[std::size_t(i)].Text;
}

// The object is asked for at each call and not stored, so a change of totals object is followed.
// Both an unset mTotales and one that returns null raise error 91.
clsTotales &TotalesGrillas::totales() const
{
    clsTotales *t = lineas.mTotales ? lineas.mTotales() : nullptr;
    if (t == nullptr)
        throw ErrorVB(91, QStringLiteral("Variable de objeto o de bloque With no establecida"));
    return *t;
}

// The installed service comes first, then the form's concepts object; with neither, the editor
// keeps the properties it already had.
void TotalesGrillas::propiedades(EditorCelda &editor, int columna)
{
    if (servicios.TextPropiedades)
        servicios.TextPropiedades(editor, columna);
    else if (lineas.mCmnCptes)
        lineas.mCmnCptes->TextPropiedades(&editor, columna);
}

// An installed service replaces the form's validation completely. There is no return value:
// TotalizarDetalleArticulos learns of a refusal from v.f.mHayError.
void TotalesGrillas::validaEditor(EditorCelda &editor)
{
    if (servicios.CampoValida) {
        servicios.CampoValida(editor);
        return;
    }
    ControlEditor control(editor);
    v.CampoValida(control);
}

// Copied once per walk, so every row is priced from the same values even if validating a row
// alters the header. It reads estado as it stands, so actualizaEstado has to run first.
ContextoPrecio TotalesGrillas::contexto(bool listaPorItem) const
{
    ContextoPrecio c;
    c.ClasePr = campo("ClasePr");
    c.IdLista = campo("IdLista");
    c.Fecha = campo("fecha");
    c.PorcRecargo = campo("PorcRecargo");
    c.CondCliente = campo("CONDICIONIVA").trimmed();
    c.CondIvaEmpresa = v.mCondIvaEmpresa;
    c.TextoTC = v.f.TextoTC();
    c.PosicionMoneda = estado.PosicionMoneda;
    c.mMonedaCpte = estado.mMonedaCpte;
    c.mMonedaOrigen = estado.mMonedaOrigen;
    c.mTipoLista = estado.mTipoLista;
    c.mAlicuotaIVA = estado.mAlicuotaIVA;
    c.mPreciosFinales = estado.mPreciosFinales;
    c.mPreciosFinalesNeto = estado.mPreciosFinalesNeto;
    // The form's callback, when set, takes precedence over the stored value of the box, and only 1
    // counts as ticked.
    c.InsumosExentos = (lineas.ChkInsumosExentos ? lineas.ChkInsumosExentos() : v.f.ChkInsumosExentos) == 1;
    c.ListaPorItem = listaPorItem;
    return c;
}

void TotalesGrillas::MuestraTotal()
{
    const auto caja = [](const std::function<int()> &f, int propio) { return f ? f() : propio; };
    // The total is worked out from the grids' present cells, so the walks call this after their
    // last write.
    const Moneda total = totales().ObtieneImporte(
        LineasTotalesDeGrillas(lineas.MSFlexGrid1, lineas.MSFlexGrid2, lineas.MSFlexGrid3),
        campo("CONDICIONIVA"), campo("LETRA"), campo("RETIBR_IDRetencion"), campo("RETIVA_IDRetencion"),
        caja(lineas.ChkServiciosExentos, v.f.ChkServiciosExentos) != 0,
        caja(lineas.ChkInsumosExentos, v.f.ChkInsumosExentos) != 0,
        caja(lineas.ChkOtrosExentos, v.f.ChkOtrosExentos) != 0);
    const QString importe = Valor(total).texto();
    if (lineas.MuestraImporte)
        lineas.MuestraImporte(importe);
    else
        totales().MuestraImporte(importe);
}

void TotalesGrillas::TotalizarDetalleArticulos(bool Calcular, std::int16_t &ClasePrecio,
                                               const QString &IdLista)
{
    (void)IdLista; // the header's list prices the lines
    // Must come before contexto(), which copies these values for the whole walk.
    if (actualizaEstado)
        actualizaEstado(estado);
    GrillaFlex &g = *lineas.MSFlexGrid2;
    {
        // The block also takes in MuestraTotal, so the flag is still set while the total is shown.
        BanderaEnAlcance recorriendo(mRecorriendoGrilla);
        const QString condCliente = campo("CONDICIONIVA").trimmed();
        const int insumos = lineas.ChkInsumosExentos ? lineas.ChkInsumosExentos() : v.f.ChkInsumosExentos;
        const bool listaPorItem = Calcular && AjusteSi(v.cfg ? v.cfg : LectorCfg(),
                                                       QStringLiteral("V_LISTAPRECIOSPORITEMARTICULOS"));
        const ContextoPrecio ctx = contexto(listaPorItem);
        BuscaPrecioLista busca = servicios.ImporteLista;
        // This default refers to ctx and must not outlive the call. Only the returned price,
        // clase, tieneIva and conIva reach the caller; the other outputs of ImporteLista are
        // dropped.
        if (!busca)
            busca = [this, &ctx](const QString &lista, std::int16_t &clase, const QString &articulo,
                                 bool &tieneIva, Moneda &conIva, double tasa) {
                QString fecha = ctx.Fecha;
                QString codArtPro;
                Moneda precioLista;
                return totales().ImporteLista(lista, clase, articulo, tieneIva, conIva, ctx.mTipoLista, tasa,
                                              fecha, ToziJix2::TextoADoble(ctx.PorcRecargo), ctx.mMonedaCpte,
                                              codArtPro, precioLista, false, nullptr, false, 0, nullptr, 0);
            };
        BuscaCotizacion cotizacion = servicios.ObtieneCotizacion;
        if (!cotizacion)
            cotizacion = [](const QString &moneda, const QString &fecha) {
                if (moneda.trimmed().isEmpty())
                    return Moneda(1);
                QString m = moneda, f = fecha;
                bool sinFila = false;
                return clientesVentas().ObtieneCotizacion(m, f, &sinFila);
            };

        const int filas = g.Rows();
        for (int L = 1; L < filas; ++L) {
            // The recalculation services receive no row number and work on the grid's current row,
            // so it has to be moved before they run.
            g.setRow(L);
            g.setCol(C::Codigo);
            txtEdit2.setText(g.TextMatrix(L, C::Codigo).trimmed());
            propiedades(txtEdit2, C::Codigo);
            const QString codigo = txtEdit2.text().trimmed();
            if (Calcular && !codigo.isEmpty()) {
                // Only PrecioLineaArticulo writes ClasePrecio here. In lumber-yard mode, or when
                // no row has a code, the caller gets back the class it passed in.
                if (!estado.mMaderera)
                    PrecioLineaArticulo(g, L, ctx, ClasePrecio, busca, cotizacion);
                // The order matters: price cells first, then the recalculation and the equivalent
                // quantity, and the line's total last, so that each step finds the cells of the
                // one before.
                if (servicios.RecalculaLineaArticulo)
                    servicios.RecalculaLineaArticulo();
                if (servicios.CalculaCantidadEquivalente)
                    servicios.CalculaCantidadEquivalente();
                QString letra = ast::LetraComprobante(v.mCondIvaEmpresa, condCliente);
                AyudasVentas::SinIvaDeExportacion(v.f, g, L);
                totales().TotalizaLineaArticulos(g, L, letra, codigo, false, false, insumos == 1, true,
                                                 v.f.FNTC(), v.mRobaIvaProforma);
            }
            {
                // While this flag is on, ValidoSiRecalculaArticulos returns at once, so validating
                // a code cannot ask about prices or start a second walk inside this one.
                BanderaEnAlcance revalidando(v.f.mValidacionFinal);
                validaEditor(txtEdit2);
            }
            // Leaving before the editor is cleared keeps the refused code in it. Later rows are
            // neither priced nor validated, but the total is still recomputed.
            if (v.f.mHayError)
                break;
            txtEdit2.setText(QString());
        }
        txtEdit2.setVisible(false);
        MuestraTotal();
    }
}

void TotalesGrillas::TotalizarDetalleTareas()
{
    if (actualizaEstado)
        actualizaEstado(estado);
    GrillaFlex &g = *lineas.MSFlexGrid1;
    {
        // Here the flag covers the whole loop and is put back before the total is shown. The loop
        // does not look at mHayError, so a refused task code does not stop the rows after it.
        BanderaEnAlcance revalidando(v.f.mValidacionFinal);
        const int filas = g.Rows();
        for (int L = 1; L < filas; ++L) {
            g.setRow(L);
            g.setCol(ColTarea::Codigo);
            propiedades(txtEdit, ColTarea::Codigo);
            txtEdit.setText(g.TextMatrix(L, ColTarea::Codigo).trimmed());
            validaEditor(txtEdit);
            txtEdit.setText(QString());
        }
    }
    txtEdit.setVisible(false);
    MuestraTotal();
}

void TotalesGrillas::TotalizarDetalleOtrosConceptos(const QString &CondivaEmpresa,
                                                    const QString &CondIVACliente)
{
    namespace O = ColOtroConcepto;
    GrillaFlex &g = *lineas.MSFlexGrid3;
    const int exentos = lineas.ChkOtrosExentos ? lineas.ChkOtrosExentos() : v.f.ChkOtrosExentos;
    const int filas = g.Rows();
    // With the exempt box ticked the amounts stay as they are and only the total is refreshed.
    if (exentos != 1) {
        const QString letra = ast::LetraComprobante(CondivaEmpresa, CondIVACliente);
        for (int L = 1; L < filas; ++L) {
            // A rate cell of "-1" takes the net amount unchanged; other rows get VAT according to
            // the letter. Both start from ImporteSinIVA and not from Importe, so repeating the
            // walk does not add VAT twice.
            if (g.TextMatrix(L, O::TasaIVA).trimmed() == u"-1")
                g.setTextMatrix(L, O::Importe, g.TextMatrix(L, O::ImporteSinIVA));
            else
                g.setTextMatrix(
                    L, O::Importe,
                    totales()
                        .ImporteConIvaSegunLetra(ToziJix2::TextoAMoneda(g.TextMatrix(L, O::ImporteSinIVA)),
                                                 letra, false, false, 0)
                        .texto());
        }
    }
    MuestraTotal();
}

void TotalesGrillas::EliminaRecargo()
{
    namespace O = ColOtroConcepto;
    GrillaFlex &g = *lineas.MSFlexGrid3;
    // Matching rows are blanked and not removed, so row numbers stay valid during and after the
    // loop. The document total is not refreshed here; a caller that needs the new figure has to
    // call MuestraTotal.
    for (int R = 0; R < g.Rows(); ++R) {
        g.setRow(R);
        if (igual(g.TextMatrix(R, O::Detalle).trimmed(), QStringLiteral("Recargo"))) {
            g.setTextMatrix(R, O::Detalle, QString());
            g.setTextMatrix(R, O::Importe, QString());
            g.setTextMatrix(R, O::ImporteSinIVA, QString());
        }
    }
}

// ---- Repricing after a header change ------------------------------------------------------------

bool TotalesGrillas::existeCliPro(QString &cuenta, int sucursal, ADODB::Recordset &rs)
{
    // On true, rs is left open on the account's row for the caller to read and close. It may also
    // be open on false, when the query found no row, which is why callers test abierto(rs) before
    // closing.
    if (servicios.ExisteCliPro)
        return servicios.ExisteCliPro(v.f.mVistaCuentas, cuenta, sucursal, rs);
    // The view's name is the form's own, never typed.
    QString sql = QStringLiteral("SELECT * FROM ") + v.f.mVistaCuentas +
                  QStringLiteral(" WHERE LTRIM(RTRIM(CODIGO)) = ?");
    gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(cuenta.trimmed())});
    return abierto(rs) && !rs.Eof();
}

// Empty means no such article or a blank procedencia and, with soloExentoLey, also an article with
// another procedencia. That lets the caller test for exemption with isEmpty() alone.
QString TotalesGrillas::procedencia(const QString &articulo, bool soloExentoLey)
{
    ADODB::Recordset rs;
    QString sql = QStringLiteral("SELECT procedencia FROM v_ma_articulos WHERE idarticulo = ?");
    QList<Valor> parametros{Valor(ToziJix2::FormateaCodigo(articulo, 25))};
    if (soloExentoLey) {
        sql += QStringLiteral(" AND procedencia = ?");
        parametros << Valor(ExentoLey);
    }
    gDB_Dll().AbrirRecordsetConParametros(sql, rs, parametros);
    const QString r = abierto(rs) && !rs.Eof() ? textoColumna(rs, "procedencia") : QString();
    gDB_Dll().CierraRecordset(rs);
    return r;
}

void TotalesGrillas::ValidoSiRecalculaArticulos(bool EsLista)
{
    if (actualizaEstado)
        actualizaEstado(estado);
    GrillaFlex &g = *lineas.MSFlexGrid2;
    const auto tieneArticulo = [&g](int fila) { return !g.TextMatrix(fila, C::Codigo).trimmed().isEmpty(); };
    bool conArticulo = false;
    for (int r = 1; r < g.Rows() && !conArticulo; ++r)
        conArticulo = tieneArticulo(r);
    // With no article there is nothing to reprice, so no question is asked.
    if (!conArticulo || v.f.mValidacionFinal)
        return;

    // A class that is not a number raises error 13 here, before any cell has been changed. The
    // class that comes back from the walk is discarded.
    const auto repreciar = [this] {
        std::int16_t clase = claseDeTexto(campo("ClasePR"));
        TotalizarDetalleArticulos(true, clase, campo("idlista"));
    };
    // Answering No keeps the new list in the header and the old prices in the lines; mHayError is
    // not touched.
    if (EsLista) {
        if (Dialogos::MsgBox(PreguntaLista, vbQuestion + vbYesNo, QStringLiteral("Atencion!")) == vbYes)
            repreciar();
        return;
    }

    // A new customer: only a change of VAT condition with an article exempt by law asks.
    {
        ADODB::Recordset rs;
        // A copy, because existeCliPro takes the account by reference and may alter it, while the
        // original is needed to restore the customer.
        QString anterior = estado.mClienteAnt;
        // Val reads a blank branch as 0, where a direct conversion of the text would fail.
        const int sucursal = Valor(Valor::Val(campo("SucursalCuenta").trimmed())).CInt();
        const bool existe = existeCliPro(anterior, sucursal, rs);
        const QString iva = existe ? textoColumna(rs, "Iva").trimmed() : QString();
        if (abierto(rs))
            gDB_Dll().CierraRecordset(rs);
        // iva belongs to the previous account and is compared with the condition the header holds
        // now, so the new customer's data must already be in the header. A previous account that
        // is not found ends here too, without a question.
        if (!existe || igual(iva, campo("CONDICIONIVA").trimmed()))
            return;
    }
    // Runs one query per line with an article and stops at the first exempt one.
    bool exento = false;
    for (int r = 1; r < g.Rows() && !exento; ++r)
        exento = tieneArticulo(r) && !procedencia(g.TextMatrix(r, C::Codigo), true).isEmpty();
    if (!exento)
        return;

    if (Dialogos::MsgBox(PreguntaCliente, vbQuestion + vbYesNo, QStringLiteral("Atencion!")) != vbYes) {
        v.f.txtfields[0].Text = estado.mClienteAnt;
        ADODB::Recordset rs;
        QString anterior = estado.mClienteAnt;
        if (existeCliPro(anterior, 0, rs) && servicios.AsignaDatosclienteTXT)
            servicios.AsignaDatosclienteTXT(rs);
        if (abierto(rs))
            gDB_Dll().CierraRecordset(rs);
        // Set after the previous customer's data is loaded, so nothing that loading does to the
        // flag can undo the refusal.
        v.f.mHayError = true;
        return;
    }
    // This pass has to finish before repreciar(): PrecioLineaArticulo reads the exemption and VAT
    // rate cells, so prices worked out earlier would use the values of the previous customer.
    for (int L = 1; L < g.Rows(); ++L) {
        if (!tieneArticulo(L))
            continue;
        const QString codigo = g.TextMatrix(L, C::Codigo);
        g.setRow(L);
        propiedades(txtEdit2, C::Codigo);
        txtEdit2.setText(codigo.trimmed());
        validaEditor(txtEdit2);
        if (servicios.ExentoPorLey)
            servicios.ExentoPorLey(L, procedencia(codigo, false), campo("CondicionIva"));
    }
    repreciar();
}

// ---- Seams --------------------------------------------------------------------------------------

void PreciosLineasDeFormulario::TotalizarDetalleArticulos(bool Calcular, int ClasePrecio,
                                                          const QString &Lista)
{
    // The locked pointer keeps the object alive until the walk ends, even if its owner lets go
    // meanwhile. The seam takes the class by value, so the class found by the walk stays in the
    // local variable.
    if (const std::shared_ptr<TotalesGrillas> t = activo().lock()) {
        std::int16_t clase = std::int16_t(ClasePrecio);
        t->TotalizarDetalleArticulos(Calcular, clase, Lista);
        return;
    }
    PreciosLineasVentas::TotalizarDetalleArticulos(Calcular, ClasePrecio, Lista);
}

GrillaFlex *GrillaOtrosDelFormulario()
{
    const std::shared_ptr<TotalesGrillas> t = activo().lock();
    // The shared pointer is released on return, so the grid pointer does not keep anything alive
    // and should not be stored beyond the form's life.
    return t ? t->lineas.MSFlexGrid3 : nullptr;
}

void unirRepreciosACuenta(RamaCuenta &cuenta, const std::shared_ptr<TotalesGrillas> &t)
{
    // The callback is stored in the branch, so it holds the totals object weakly and does nothing
    // once that is gone. The branch is held by plain address, so it must stay in place while the
    // callback can be called.
    std::weak_ptr<TotalesGrillas> w = t;
    RamaCuenta *c = &cuenta;
    cuenta.servicios.ValidoSiRecalculaArticulos = [w, c](bool EsLista) {
        if (const std::shared_ptr<TotalesGrillas> p = w.lock()) {
            // ValidoSiRecalculaArticulos runs actualizaEstado after this assignment, so that
            // function must leave mClienteAnt alone or the previous account is lost.
            p->estado.mClienteAnt = c->estado.mCuentaAnterior;
            p->ValidoSiRecalculaArticulos(EsLista);
        }
    };
}

} // namespace Ventas
