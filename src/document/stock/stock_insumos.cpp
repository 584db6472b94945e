// Stock: inputs of produced articles, lots that cover a quantity, unit equivalences and the number
// of a stock document (see stock_insumos.h).

#include "document/stock/stock_insumos.h"
#include "document/stock/stock.h"

#include "document/numeracion/ast.h"
#include "document/servicios/textos_documento.h"
#include "platform/estado_global.h"
#include "platform/moneda.h"
#include "platform/trampa.h"
#include "startup/carga_configuracion.h"
#include "util/soporte.h"

#include <cmath>

namespace {

// Set by the program at start from its configuration; none at the start (each test's start too).
KD_GLOBAL(std::optional<QString>, g_programaOrdenesProduccion);
// The same text registers the hook and names it in the error about a missing value, so both uses
// must share this constant.
constexpr const char *GanchoOrdenesProduccion = "ModGlobal::ProgramaOrdenesProduccion";
// The hook counts as set once any name was given, an empty one included: an installation without
// such a program sets an empty name.
KD_GANCHO(GanchoOrdenesProduccion, [] { return g_programaOrdenesProduccion.has_value(); });

using TextosDocumento::igual;

// Trimmed before it is formatted, so that a code taken from a blank-padded field and the same code
// written plainly give the same key.
QString articulo25(const QString &articulo)
{
    return ToziJix2::CodigoFormateado(articulo.trimmed(), ToziJix2::AnchoCodigoArticulo);
}

QString codigo4(const QString &codigo)
{
    return ToziJix2::CodigoFormateado(codigo.trimmed(), 4);
}

// Opens the query with its values bound; a read that did not open raises, for the caller's trap.
void abrir(DB_Dll &db, QString sql, ADODB::Recordset &rs, const QList<Valor> &valores, const char *que)
{
    db.AbrirRecordsetConParametros(sql, rs, valores);
    // Without this check the callers would go on to read Eof and Fields on a recordset that is not
    // open.
    if (rs.State() != ADODB::adStateOpen)
        throw ErrorVB(3704, QStringLiteral("No se pudieron leer ") + QString::fromUtf8(que) + u'.');
}

// Four decimals, half to even; a quantity beyond the range of amounts has no decimals left to round.
double redondeaCuatroDecimales(double x)
{
    // Tested before the conversion, because Moneda::desdeDouble raises for a value outside its
    // range. Infinities and NaN come back as they are too.
    if (!std::isfinite(x) || std::fabs(x) >= 9e14)
        return x;
    // Exact halves go to the even digit: 0.03125 gives 0.0312 and 0.09375 gives 0.0938.
    return Moneda::desdeDouble(x).aDouble();
}

QString textoCampoInsumo(ADODB::Recordset &rs, const char *nombre)
{
    return rs.Fields(QString::fromLatin1(nombre)).Value().textoNoNulo();
}

// The coefficient of the row of S_TA_EQUIV from one unit to the other, if there is one.
std::optional<double> equivalencia(DB_Dll &db, const QString &articulo, const QString &de, const QString &a)
{
    // Looks in one direction only. A row from box to unit is not found when asked from unit to
    // box, so callers that accept either direction call twice with the units swapped.
    ADODB::Recordset rs;
    abrir(db,
          QStringLiteral("SELECT COEFICIENTE FROM S_TA_EQUIV WHERE IdArticulo = ? AND IDUNIDAD = ? AND "
                         "IDUNIDAD_EQUIV = ?"),
          rs, {Valor(articulo25(articulo)), Valor(codigo4(de)), Valor(codigo4(a))},
          "las equivalencias del artículo");
    std::optional<double> r;
    if (!rs.Eof())
        r = rs.Fields(0).Value().CDbl(); // a null coefficient raises
    db.CierraRecordset(rs);
    return r;
}

} // namespace

namespace Stock {

ItemStock ItemStock::de(const QString &codigo, const QString &unidad, double cantidad)
{
    return {ToziJix2::AjustaLargo(codigo, 25), ToziJix2::AjustaLargo(unidad, 4), cantidad};
}

bool IdArticuloTieneInsumos(const QString &Articulo, std::vector<ItemStock> &Insumos, bool SoloVerifica,
                            DB_Dll &db)
{
    // The list is reset before the read, so a read that raises leaves one blank element and not
    // the inputs of an earlier article.
    Insumos.assign(1, ItemStock());
    ADODB::Recordset rs;
    abrir(db,
          QStringLiteral("SELECT IDARTICULOINSUMO, IDUNIDADINSUMO, CANTIDAD FROM V_MA_INSUMOS WHERE "
                         "IDARTICULO = ? ORDER BY ID"),
          rs, {Valor(articulo25(Articulo))}, "los insumos del artículo");
    // Kept now because the loop below runs the recordset to its end, where Eof no longer tells
    // whether there was a first row.
    const bool tiene = !rs.Eof();
    if (tiene && !SoloVerifica) {
        // Drops the blank element put in above, so that the first input stands at index 0. Two
        // inputs end as three elements: the two and the closing blank one.
        Insumos.clear();
        for (; !rs.Eof(); rs.MoveNext())
            Insumos.push_back(ItemStock::de(textoCampoInsumo(rs, "IDARTICULOINSUMO"),
                                            textoCampoInsumo(rs, "IDUNIDADINSUMO"),
                                            ToziJix2::TextoANumero(textoCampoInsumo(rs, "CANTIDAD"))));
        Insumos.emplace_back();
    }
    db.CierraRecordset(rs);
    return tiene;
}

QList<std::pair<QString, double>> LotesConStock(const QString &Articulo, const QString &Deposito, DB_Dll &db)
{
    // Stock in and out of a lot is netted by the query: a lot with 10 in and 10 out sums to 0 and
    // is left out. RepartirEnLotes therefore gets positive quantities from here, and the order by
    // lot decides which lots are used up first.
    ADODB::Recordset rs;
    abrir(db,
          // STK_SERIES_Y_LOTES's sum, taken over the article's rows alone.
          QStringLiteral("SELECT NROLOTE, SUM(CANTIDAD) AS CANTIDAD FROM V_MV_STOCK WHERE IDARTICULO = ? AND "
                         "IDDEPOSITO = ? AND NOT NROLOTE IS NULL GROUP BY NROLOTE HAVING SUM(CANTIDAD) > 0 "
                         "ORDER BY NROLOTE"),
          rs, {Valor(articulo25(Articulo)), Valor(codigo4(Deposito))}, "los lotes del artículo");
    QList<std::pair<QString, double>> r;
    for (; !rs.Eof(); rs.MoveNext())
        r.append({textoCampoInsumo(rs, "NROLOTE"), ToziJix2::TextoANumero(textoCampoInsumo(rs, "CANTIDAD"))});
    db.CierraRecordset(rs);
    return r;
}

// With lots A of 5 and B of 4, a quantity of 7 gives A 5 and B 2; 9 gives A 5, B 4 and a blank
// element with 0; 12 gives A 5, B 4, a blank element with 0 and a blank one with 3.
bool RepartirEnLotes(const QList<std::pair<QString, double>> &Lotes, double Cantidad,
                     std::vector<ItemStock> &Elementos)
{
    Elementos.assign(1, ItemStock());
    double total = 0;
    if (Lotes.isEmpty())
        Elementos.back().Cantidad = Cantidad;
    for (const auto &[lote, cantidad] : Lotes) {
        // Each round fills the blank element that the round before appended. The reference is
        // taken anew every time, since emplace_back may move the elements and leave an older
        // reference dangling.
        ItemStock &e = Elementos.back();
        e = ItemStock::de(lote, QString(), cantidad);
        // Strictly greater: a lot that completes the quantity exactly is taken whole and the loop
        // goes on. If another lot follows, it is listed with 0 and ends the loop.
        if (total + cantidad > Cantidad) {
            e.Cantidad = Cantidad - total;
            // Marks the quantity as covered, so that the check after the loop adds no element for
            // a rest.
            total = Cantidad;
            break;
        }
        total += cantidad;
        Elementos.emplace_back();
    }
    if (Cantidad > total)
        Elementos.push_back(ItemStock::de(QString(), QString(), Cantidad - total));
    // Tells that lots exist, not that they suffice: the answer is also true when a rest was left
    // without a lot.
    return !Lotes.isEmpty();
}

bool ArticuloTieneLotes(const QString &Articulo, const QString &Deposito, std::vector<ItemStock> &Lotes,
                        double Cantidad, DB_Dll &db)
{
    // Two cases answer false and differ in the list. Here Lotes still holds whatever the caller
    // had in it, while an article without lots gets a newly filled list.
    if (igual(Deposito.trimmed(), QStringLiteral("ELDELGRID")))
        return false;
    return RepartirEnLotes(LotesConStock(Articulo, Deposito, db), Cantidad, Lotes);
}

QString ObtieneUnidadBase(const QString &Articulo, DB_Dll &db)
{
    ADODB::Recordset rs;
    abrir(db, QStringLiteral("SELECT IDUNIDAD FROM V_MA_ARTICULOS WHERE IDARTICULO = ?"), rs,
          {Valor(articulo25(Articulo))}, "la unidad del artículo");
    // A missing article and an article whose unit is null both come back as empty text, so callers
    // cannot tell them apart.
    const QString r = rs.Eof() ? QString() : textoCampoInsumo(rs, "IDUNIDAD").trimmed();
    db.CierraRecordset(rs);
    return r;
}

bool IdArticuloTieneEquivalencias(const QString &Articulo, const QString &Unidad, QString &Operador,
                                  QString &UnidadBase, double &Coeficiente, bool &SinUnidadBase, DB_Dll &db)
{
    Coeficiente = 0;
    SinUnidadBase = false;
    // Only a text of length 0 brings in the article's own unit. A base made of blanks is not
    // looked up and ends in the SinUnidadBase answer below.
    const QString base = UnidadBase.isEmpty() ? ObtieneUnidadBase(Articulo, db) : UnidadBase;
    if (base.trimmed().isEmpty()) {
        SinUnidadBase = true;
        return false;
    }
    // Written back before the search, so the caller knows which base unit was used even when the
    // answer is false.
    UnidadBase = base;
    // The operator tells how to turn a quantity in the asked unit into the base unit. With base
    // CJ, asked UN and a row CJ to UN of 12, it is "/": 24 UN / 12 = 2 CJ. This direction is tried
    // first and wins when rows exist both ways.
    if (const auto c = equivalencia(db, Articulo, base, Unidad)) {
        Coeficiente = *c;
        Operador = QStringLiteral("/");
        return true;
    }
    // The opposite row. With base UN, asked CJ and a row CJ to UN of 12, the operator is "*": 3 CJ
    // × 12 = 36 UN.
    if (const auto c = equivalencia(db, Articulo, Unidad, base)) {
        Coeficiente = *c;
        Operador = QStringLiteral("*");
        return true;
    }
    if (!igual(Unidad, ModGlobal::gUnidadMedidaKG))
        return false;
    const QString propia = ObtieneUnidadBase(Articulo, db);
    // When the article's own unit is the base itself, a way through it would only repeat the
    // direct search that has just failed.
    if (propia.isEmpty() || igual(propia, base.trimmed()))
        return false;
    const auto primero = equivalencia(db, Articulo, base, propia);
    // The second row is read only when the first exists, so testing segundo alone covers both.
    const auto segundo = primero ? equivalencia(db, Articulo, Unidad, propia) : std::nullopt;
    if (!segundo)
        return false;
    Coeficiente = *segundo * *primero;
    Operador = QStringLiteral("/");
    return true;
}

double ConvierteCantidadPorEquivalencias(const QString &Articulo, const QString &DeUnidad, double Cantidad,
                                         const QString &AUnidad, DB_Dll &db)
{
    if (Cantidad == 0)
        return 0;
    if (igual(AUnidad, DeUnidad))
        return Cantidad;
    // The from-unit goes in as the base through a copy, because the search may write the article's
    // own unit into that argument.
    QString operador, base = DeUnidad;
    double coeficiente = 0;
    bool sinBase = false;
    if (!IdArticuloTieneEquivalencias(Articulo, AUnidad, operador, base, coeficiente, sinBase, db))
        return 0;
    if (coeficiente == 0) // a zero coefficient is no usable equivalence
        return 0;
    double r = 0;
    // The operator leads from the asked unit to the base, and this conversion goes the other way,
    // so each operation is inverted. With a row CJ to UN of 12, 24 UN to CJ gets "*" and gives 24
    // / 12 = 2; 2 CJ to UN gets "/" and gives 12 × 2 = 24.
    if (operador == u"*")
        r = Cantidad / coeficiente;
    else if (operador == u"/")
        r = coeficiente * Cantidad;
    return redondeaCuatroDecimales(r);
}

double ConvierteCantidadUnidadBase(const QString &Articulo, const QString &UnidadBase, double Cantidad,
                                   const QString &OtraUnidad, DB_Dll &db)
{
    if (Cantidad == 0)
        return 0;
    if (igual(OtraUnidad, UnidadBase))
        return Cantidad;
    QString operador, base = UnidadBase;
    double coeficiente = 0;
    bool sinBase = false;
    // Unlike ConvierteCantidadPorEquivalencias, a missing or zero equivalence returns the quantity
    // itself and not 0, and the results below are not rounded. The caller cannot tell this case
    // from a one-to-one equivalence.
    if (!IdArticuloTieneEquivalencias(Articulo, OtraUnidad, operador, base, coeficiente, sinBase, db) ||
        coeficiente == 0)
        return Cantidad;
    if (operador == u"*")
        return coeficiente * Cantidad;
    if (operador == u"/")
        return Cantidad / coeficiente;
    return 0;
}

void ControlStockDeSaldos(const QString &Deposito, const QString &Articulo, const QString &Unidad,
                          double &StockLeido, DB_Dll &db)
{
    // StockLeido is left as the caller passed it; it is not set to 0.
    if (Articulo.trimmed().isEmpty())
        return;
    ModGlobal::TrampaErrores t(QStringLiteral("ControlStock"),
                               [&db](const ErrorVB &e, const std::optional<QString> &r) {
                                   return int(db.TratamientoErrores(e, std::nullopt, r));
                               });
    t.transaccionAbierta(db.gCnn());
    t.paso([&] {
        const bool conDeposito = !Deposito.trimmed().isEmpty();
        // The values and the statement are built inside the step, so a step that is run again
        // starts with a new list and does not append to the old one.
        QList<Valor> valores{Valor(articulo25(Articulo))};
        QString sql;
        if (ModGlobal::gUsaStockUdKg) {
            // Without a warehouse, the units of every warehouse.
            sql = conDeposito ? QStringLiteral("SELECT CantidadUd AS STOCK FROM STK_STOCK_UDKG WHERE "
                                               "IDARTICULO = ? AND IDDEPOSITO = ?")
                              : QStringLiteral("SELECT SUM(CantidadUd) AS STOCK FROM STK_STOCK_UDKG WHERE "
                                               "IDARTICULO = ?");
        } else {
            valores << Valor(codigo4(Unidad));
            sql = conDeposito ? QStringLiteral("SELECT STOCK AS STOCK FROM STK_SALDOS_UNIDADES WHERE "
                                               "IDARTICULO = ? AND EQUIVALENCIA = ? AND IDDEPOSITO = ?")
                              : QStringLiteral("SELECT SUM(STOCK) AS STOCK FROM STK_SALDOS_UNIDADES WHERE "
                                               "IDARTICULO = ? AND EQUIVALENCIA = ?");
        }
        // The values must follow the order of the question marks: article, then unit (only in the
        // balances by unit), then warehouse. That is why the warehouse is appended last in both
        // branches.
        if (conDeposito)
            valores << Valor(codigo4(Deposito));
        ADODB::Recordset rs;
        abrir(db, sql, rs, valores, "el stock del artículo");
        const Valor v = rs.Eof() ? Valor() : rs.Fields(0).Value();
        db.CierraRecordset(rs);
        // With no matching row the plain SELECT is at its end, while SUM returns one row holding
        // null; both read as 0. StockLeido is assigned last, so a step that fails leaves the
        // caller's value in place.
        StockLeido = v.esNull() || v.textoNoNulo().isEmpty() ? 0 : v.CDbl();
    });
}

QString AsignarNumeroComprobante(const QString &TC, QString &Sucursal, const QString &Letra, DB_Dll &db)
{
    // The book may change the letter. The change shows only in the identifier returned, whereas a
    // changed Sucursal also goes back to the caller.
    QString numero, letra = Letra;
    // The key is taken before the book is asked and also covers the search for the highest stored
    // number below. Without it two stations could read the same maximum and build the same
    // identifier.
    if (db.gCnn().nivelTransaccion() > 0) {
        // The stock documents of the type wait for each other here even where no book is configured.
        db.gCnn().bloquearClave(QStringLiteral("NumeroStock ") + ToziJix2::CodigoTipoComprobante(TC));
        const ast::NumeroAsignado n = ast::AsignaNumeroComprobante(TC, Sucursal, QString(), Letra,
                                                                   ModGlobal::gUnidadNegocio, QString(), db);
        if (!n.ok)
            throw ErrorVB(5, n.Mensaje.isEmpty() ? QStringLiteral("No se pudo numerar el comprobante ") + TC
                                                 : n.Mensaje);
        Sucursal = n.Sucursal;
        numero = n.Numero;
        letra = n.Letra;
    } else {
        bool modifica = false;
        ast::Obtener_Nro_Comprobante(TC, Sucursal, numero, letra, modifica, true, QString(),
                                     ModGlobal::gUnidadNegocio, false, nullptr, db);
    }
    const QString tc = ToziJix2::CodigoTipoComprobante(TC);
    ADODB::Recordset rs;
    abrir(db, QStringLiteral("SELECT TC FROM V_MV_STOCK WHERE TC = ? AND IDCOMPROBANTE = ?"), rs,
          {Valor(tc), Valor(Sucursal + numero + letra)}, "los comprobantes de stock");
    const bool usado = !rs.Eof();
    db.CierraRecordset(rs);
    // Two cases lead here: the identifier is already stored, or the book gave no number at all.
    if (usado || numero.trimmed().isEmpty()) {
        // An identifier is 4 characters of point of sale, 8 of number and 1 of letter, so the
        // letter is at position 13. MAX compares texts, which agrees with numeric order because
        // the number is padded with zeros to a fixed width.
        abrir(db,
              QStringLiteral("SELECT MAX(IDCOMPROBANTE) AS ULTIMO FROM V_MV_STOCK WHERE TC = ? AND "
                             "SUBSTRING(IDCOMPROBANTE, 1, 4) = ? AND SUBSTRING(IDCOMPROBANTE, 13, 1) = ?"),
              rs, {Valor(tc), Valor(Sucursal), Valor(letra)}, "los comprobantes de stock");
        const QString ultimo = rs.Eof() ? QString() : textoCampoInsumo(rs, "ULTIMO");
        db.CierraRecordset(rs);
        // After "000100000041X", mid(4, 8) takes "00000041" and the new number is "00000042". MAX
        // over no rows gives a null, read as empty text, and the numbering starts at 1.
        const double n = ultimo.isEmpty() ? 0 : ToziJix2::TextoANumero(ultimo.mid(4, 8));
        numero = QStringLiteral("%1").arg(qint64(n) + 1, 8, 10, QChar(u'0'));
    }
    return Sucursal + numero + letra;
}

} // namespace Stock

namespace ModGlobal {

QString LimpiaTextoFijo(const QString &Texto)
{
    // The characters are removed wherever they stand, and before trimming: blanks in front of a
    // closing character 0 would otherwise stay. A blank list element thus becomes empty text,
    // which callers can test with isEmpty.
    QString r = Texto;
    r.remove(QChar(u'\0')).remove(QChar(u'\u00FF')).remove(QChar(u'\n'));
    return r.trimmed();
}

QString ProgramaOrdenesProduccion()
{
    // A name never set is reported here; an empty name that was set is a valid answer and is
    // returned as it is.
    if (!g_programaOrdenesProduccion) {
        EstadoGlobal::faltaGancho(GanchoOrdenesProduccion);
        return {};
    }
    return *g_programaOrdenesProduccion;
}

void FijarProgramaOrdenesProduccion(const QString &nombre)
{
    g_programaOrdenesProduccion = nombre;
}

} // namespace ModGlobal
