// The recalculation of the current articles line. See linea_articulo.h.
#include "sales/lineas/linea_articulo.h"

#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "document/grilla/lineas_totales_grilla.h"
#include "document/numeracion/ast.h"
#include "document/stock/stock.h"
#include "document/stock/stock_insumos.h"
#include "document/stock/stock_precio.h"
#include "document/totales/clstotales.h"
#include "platform/errorvb.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "platform/valor.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/frmmvvadoza_estado.h"
#include "sales/encabezado/campo_valida.h"
#include "startup/carga_configuracion.h"
#include "util/formato.h"

#include <cmath>
#include <limits>
#include <map>

namespace Ventas {

namespace C = ColArticulo;

namespace {

using AyudasVentas::igual;

// A code of the settings matches a unit only when it is given.
bool esCodigo(const QString &unidad, const QString &codigo)
{
    // Without the first test a blank unit cell would match a setting left blank, and ordinary
    // lines would be taken for lumber-yard ones.
    return !codigo.isEmpty() && igual(unidad, codigo);
}

// The errors a line's arithmetic raises: division by zero and overflow.
bool esErrorDeCalculo(const ErrorVB &e)
{
    // Both calculations turn these two into a message to the operator and let other errors pass to
    // their caller.
    return e.Number == 11 || e.Number == 6;
}

// A length of 0 counts as 1.
double largo(double l)
{
    // Lengths are used as divisors of doubles, where a 0 would give infinity instead of an error.
    return l == 0 ? 1 : l;
}

// The quotient of an amount by reals, left to right as products with each reciprocal, rounded once.
Moneda cociente(Moneda valor, std::initializer_list<Moneda> divisores)
{
    double r = valor.aDouble();
    for (const Moneda d : divisores) {
        // Doubles divide by zero silently, so the error is raised here; this is how a missing
        // width or factor reaches the operator as a message. Example: 100 by 4 and 0.5 is 100 *
        // 0.25 * 2 = 50.
        if (d == Moneda())
            throw ErrorVB(11, QStringLiteral("División por cero"));
        r *= 1.0 / d.aDouble();
    }
    return Moneda::desdeDouble(r);
}

// The row being worked out: reads see the values already worked out; nothing reaches the grid
// before aplicar.
class FilaEnCurso {
public:
    // Holds a reference to the grid and the row number given here, so later moves of the current
    // row do not redirect the changes. Dropping the object without aplicar discards them, which is
    // what keeps a failed calculation from leaving a half-converted line.
    FilaEnCurso(GrillaFlex &g, int fila) : m_g(g), m_fila(fila) {}
    QString operator[](int col) const
    {
        const auto it = m_cambios.find(col);
        return it != m_cambios.end() ? it->second : m_g.TextMatrix(m_fila, col);
    }
    Moneda importe(int col) const { return ToziJix2::TextoAImporte((*this)[col]); }
    double real(int col) const { return ToziJix2::TextoANumero((*this)[col]); }
    void poner(int col, const QString &texto) { m_cambios[col] = texto; }
    void ponerImporte(int col, Moneda m) { poner(col, m.texto()); }
    void aplicar()
    {
        // Cells are written in column order, not in the order they were set. Clearing afterwards
        // makes a second call write nothing unless new values were set.
        for (const auto &[col, texto] : m_cambios)
            m_g.setTextMatrix(m_fila, col, texto);
        m_cambios.clear();
    }

private:
    GrillaFlex &m_g;
    int m_fila;
    std::map<int, QString> m_cambios;
};

using AyudasVentas::formateado;

// The exempt cell as this routine takes it: "-1" (or any whole number but 0, or "True") is exempt;
// blank, 0 and a text without a number are not.
bool exento(const QString &texto)
{
    // "True" is tested first because the numeric conversion below is meant for numbers.
    const QString t = texto.trimmed();
    if (igual(t, QStringLiteral("true")))
        return true;
    return ToziJix2::TextoAEntero(t) != 0;
}

} // namespace

QString MensajeMedidasInvalidas()
{
    return QStringLiteral("No se puede calcular la línea con las medidas o factores informados");
}

// ---- Lumber-yard units and their table -----------------------------------------------------------

UnidadesMaderera UnidadesMaderera::globales()
{
    // Read anew for each calculation, so nothing here goes stale when the settings change. A unit
    // left blank stays blank and matches no cell.
    UnidadesMaderera u;
    u.tiras = ModGlobal::gMadTiras.trimmed();
    u.hojas = ModGlobal::gMadHojas.trimmed();
    u.ml = ModGlobal::gMadML.trimmed();
    u.m2 = ModGlobal::gMadM2.trimmed();
    u.p2 = ModGlobal::gMadP2.trimmed();
    u.mlP2 = ToziJix2::TextoAImporte(ModGlobal::gMadMLP2);
    u.m2P2 = ToziJix2::TextoAImporte(ModGlobal::gMadM2P2);
    u.mlM2 = ToziJix2::TextoAImporte(ModGlobal::gMadMLM2);
    return u;
}

bool UnidadesMaderera::esPieza(const QString &celda) const
{
    return esCodigo(celda, tiras) || esCodigo(celda, hojas);
}

bool UnidadesMaderera::esHoja(const QString &celda) const
{
    return esCodigo(celda, hojas);
}

QString UnidadesMaderera::mapeada(const QString &celda) const
{
    // Strips and sheets count as linear metres because ConversionMaderera first brings their value
    // to one unit of length; the pair table then needs no rows for pieces. If the linear metre
    // code is not set, a piece maps to blank and is no longer a lumber-yard unit.
    const QString t = celda.trimmed();
    return esPieza(t) ? ml : t;
}

bool UnidadesMaderera::esMaderera(const QString &m) const
{
    return esCodigo(m, tiras) || esCodigo(m, p2) || esCodigo(m, ml) || esCodigo(m, m2) || esCodigo(m, hojas);
}

// Takes a value per price unit (UDP) to the line's unit (UD) in three stages: out of pieces by
// dividing by the length, across the unit pairs, and back into pieces by multiplying by the
// length. When both are pieces and the length changed, the division uses the previous length: 100
// for a length of 2 is 50 per unit, and 150 for a length of 3.
Moneda ConversionMaderera(Moneda valor, const LineaMaderera &l, const UnidadesMaderera &u)
{
    Moneda p = valor;
    // Pieces: the value per piece taken per unit of length.
    if (u.esPieza(l.UD) && u.esPieza(l.UDP))
        p = Moneda::desdeDouble(p.aDouble() / largo(l.LargoCambiado ? l.LA : l.L));
    else if (u.esPieza(l.UDP))
        p = Moneda::desdeDouble(p.aDouble() / largo(l.L));
    // The six unit pairs, in this order, each on what the ones before left.
    const QString udp = u.mapeada(l.UDP), ud = u.mapeada(l.UD);
    // The first code is the price unit and the second the line's unit, both after mapping. A pair
    // with an unset code never applies, and equal units leave the value alone.
    const auto par = [&](const QString &a, const QString &b) { return esCodigo(udp, a) && esCodigo(ud, b); };
    // Example with thickness 1, width 6 and factor 0.5: 10 becomes 10 * 1 * 6 * 0.5 = 30. The
    // opposite pair below divides by the same three and returns 30 to 10.
    if (par(u.p2, u.ml))
        p = p * l.E * l.W * u.mlP2;
    if (par(u.p2, u.m2))
        p = p * l.E * u.m2P2;
    // A width or factor of 0 raises division by zero in the dividing pairs, whereas in the
    // multiplying pairs it simply gives 0.
    if (par(u.ml, u.m2))
        p = cociente(p, {l.W, u.mlM2});
    if (par(u.ml, u.p2))
        p = cociente(p, {l.E, l.W, u.mlP2});
    if (par(u.m2, u.ml))
        p = p * l.W * u.mlM2;
    if (par(u.m2, u.p2))
        p = cociente(p, {l.E, u.m2P2});
    // A line counted in pieces: per piece of its length.
    if (u.esPieza(l.UD))
        p = Moneda::desdeDouble(p.aDouble() * largo(l.L));
    return p;
}

// Rounds up, not to the nearest: 2.1 gives 3, 2 stays 2 and -2.5 gives -2. The range test is
// written as a negation so that a value that is not a number also fails it and raises the overflow
// error.
std::int32_t redondearEntero(double Valor)
{
    const double i = std::floor(Valor);
    const double r = Valor - i > 0 ? i + 1 : i;
    if (!(r >= double(std::numeric_limits<std::int32_t>::min()) &&
          r <= double(std::numeric_limits<std::int32_t>::max())))
        throw ErrorVB(6, QStringLiteral("Desbordamiento"));
    return std::int32_t(r);
}

// ---- The line ------------------------------------------------------------------------------------

LineaArticulo::LineaArticulo(ValidacionCampos &validacion, LineasValidacion l)
    : v(validacion), lineas(std::move(l))
{
}

// The grid given in lineas wins over that of the validation. With neither, error 91 is raised,
// which the calculations do not turn into a message.
GrillaFlex &LineaArticulo::grilla() const
{
    GrillaFlex *g = lineas.MSFlexGrid2 ? lineas.MSFlexGrid2 : v.MSFlexGrid2;
    if (g == nullptr)
        throw ErrorVB(91, QStringLiteral("Variable de objeto o de bloque With no establecida"));
    return *g;
}

// The function is asked on each call, so the object may change between calls; an unset function
// and a null result are treated alike.
clsTotales &LineaArticulo::totales() const
{
    clsTotales *t = lineas.mTotales ? lineas.mTotales() : nullptr;
    if (t == nullptr)
        throw ErrorVB(91, QStringLiteral("Variable de objeto o de bloque With no establecida"));
    return *t;
}

// Follows the grid's current row at each call, so anything that moves the row between two calls
// makes them refer to different lines.
int LineaArticulo::fila() const
{
    return grilla().Row();
}

QString LineaArticulo::celda(int col) const
{
    return grilla().TextMatrix(fila(), col);
}

// A field the form does not have reads as blank text and raises no error.
QString LineaArticulo::campo(const char *dataField) const
{
    const int i = v.f.IndiceCampo(QString::fromLatin1(dataField));
    return i < 0 ? QString() : v.f.txtfields[std::size_t(i)].Text;
}

QString LineaArticulo::condicionIva() const
{
    return campo("CONDICIONIVA");
}

// The rate used for a line whose own VAT cell is 0.
double LineaArticulo::alicuota() const
{
    return mAlicuotaIVA ? mAlicuotaIVA() : v.f.mPorcIVA;
}

int LineaArticulo::chk(const std::function<int()> &caja, int propio) const
{
    return caja ? caja() : propio;
}

// Shows the message and marks the form as having an error, but throws nothing: the caller has to
// return by itself.
void LineaArticulo::rechazar(const QString &mensaje, const QString &titulo)
{
    Dialogos::MsgBox(mensaje, vbOKOnly, titulo);
    v.f.mHayError = true;
}

// Reads the grid and not the pending row, so changes must be applied before it is called. The
// line's amounts come first because the document total is then taken over the grids.
void LineaArticulo::refrescaTotales()
{
    QString letra = ast::LetraComprobante(v.mCondIvaEmpresa, condicionIva().trimmed());
    const int insumos = chk(lineas.ChkInsumosExentos, v.f.ChkInsumosExentos);
    // A row without an article is no line: it gets no amounts (the re-validation of every row before
    // a save, or an emptied code cell, would otherwise leave 0,00 and 0 on the empty row).
    AyudasVentas::SinIvaDeExportacion(v.f, grilla(), fila());
    if (!celda(C::Codigo).trimmed().isEmpty())
        totales().TotalizaLineaArticulos(grilla(), fila(), letra, celda(C::Codigo), false, false,
                                         insumos == 1, true, v.f.FNTC(), v.mRobaIvaProforma);
    const int tareas = chk(lineas.ChkServiciosExentos, v.f.ChkServiciosExentos);
    const int otros = chk(lineas.ChkOtrosExentos, v.f.ChkOtrosExentos);
    // Done even when the row has no article, so that emptying a code also refreshes the total
    // shown.
    const Moneda total =
        totales().ObtieneImporte(LineasTotalesDeGrillas(lineas.MSFlexGrid1, &grilla(), lineas.MSFlexGrid3),
                                 campo("CONDICIONIVA"), campo("LETRA"), campo("RETIBR_IDRetencion"),
                                 campo("RETIVA_IDRetencion"), tareas != 0, insumos != 0, otros != 0);
    const QString t = Valor(total).texto();
    if (lineas.MuestraImporte)
        lineas.MuestraImporte(t);
    else
        totales().MuestraImporte(t);
}

// Goes straight to the totals, without the unit conversions of RecalculaLineaArticulo.
void LineaArticulo::CalculaImportesLineaArticulo(bool bandera)
{
    (void)bandera; // the validation passes False; the line is recomputed the same either way
    refrescaTotales();
}

// Works in two halves. Inside the try, one branch is chosen and its results are gathered in r,
// with fin noting which refresh it needs; afterwards r is written to the grid and that refresh
// runs. An early return or a calculation error leaves the grid as it was, except when a unit has
// no equivalence, which resets the coefficient.
void LineaArticulo::RecalculaLineaArticulo(bool LargoCambiado, ControlValidado *ControlEditado,
                                           const QString &CampoEditado)
{
    GrillaFlex &g = grilla();
    FilaEnCurso r(g, g.Row());
    const QString CI = condicionIva();
    const bool insumosExentos = chk(lineas.ChkInsumosExentos, v.f.ChkInsumosExentos) == 1;
    // Reads the exempt mark and the VAT rate from r at the moment of the call, so a rate set
    // earlier in the same calculation already counts.
    const auto sinIva = [&](Moneda importe) {
        QString letra = ast::LetraComprobante(v.mCondIvaEmpresa, CI);
        return totales().ImporteSinIvaSegunLetra(importe, letra, exento(r[C::Exento]), insumosExentos,
                                                 r.real(C::TasaIVA));
    };
    // Converts each column from its own pending value, so a column listed twice would be converted
    // twice.
    const auto convertir = [&](std::initializer_list<int> columnas, const QString &op, double k) {
        for (const int col : columnas)
            r.ponerImporte(col, Stock::ConviertePrecioEquivalencia(r.importe(col), op, k));
    };
    const auto tasaPorDefecto = [&] {
        if (r.real(C::TasaIVA) == 0)
            r.poner(C::TasaIVA, Valor(alicuota()).texto());
    };
    // Closing step: the unit price formatted, the prices without and with VAT.
    const auto cierre = [&] {
        // The rate goes first because the price without VAT depends on it, and the unit price is
        // formatted before it may be copied. The price with VAT then has four cases: an exempt
        // cell of exactly -1 repeats the price without VAT, letter B repeats the unit price, a
        // list without VAT has it added, and a list with VAT gets 0.
        tasaPorDefecto();
        r.poner(C::PrecioUnitario, formateado(r.importe(C::PrecioUnitario)));
        r.ponerImporte(C::PrecioSinIVA, sinIva(r.importe(C::PrecioUnitario)));
        if (ToziJix2::TextoAEntero(r[C::Exento].trimmed()) == -1)
            r.poner(C::PrecioConIVA, formateado(r.importe(C::PrecioSinIVA)));
        else if (ast::LetraComprobante(v.mCondIvaEmpresa, CI.trimmed()) == u"B")
            r.poner(C::PrecioConIVA, r[C::PrecioUnitario]);
        else if (r[C::ListaConIVA] != u"-1")
            r.poner(C::PrecioConIVA,
                    formateado(totales().ImporteConIva(r.importe(C::PrecioSinIVA), r.real(C::TasaIVA))));
        else
            r.poner(C::PrecioConIVA, QStringLiteral("0"));
    };
    // True when the unit has an equivalence, with its operator and factor left in op and k. The
    // base is taken by value, so whatever the look-up does to it does not reach the caller.
    const auto equivalencia = [&](const QString &unidad, QString base, QString &op, double &k) {
        const QString articulo = r[C::Codigo].trimmed();
        if (servicios.IdArticuloTieneEquivalencias)
            return servicios.IdArticuloTieneEquivalencias(articulo, unidad, op, base, k);
        bool sinBase = false;
        return Stock::IdArticuloTieneEquivalencias(articulo, unidad, op, base, k, sinBase);
    };
    // Applies its two cells itself because the callers return right after it and never reach the
    // common aplicar. The unit cell keeps the refused unit.
    const auto sinEquivalencia = [&] {
        r.poner(C::Coeficiente, QStringLiteral("1"));
        r.poner(C::TipoCoeficiente, QStringLiteral("*"));
        r.aplicar();
        rechazar(QStringLiteral("La Unidad Informada no Tiene Equivalencias con la unidad Base"), QString());
    };

    // What remains to be done once the grid holds the new values. It is only noted in the branches
    // because the totals read the grid, which is still unchanged there.
    enum class Fin { Nada, Totales, SoloBarra, BultosYTotales };
    Fin fin = Fin::Nada;
    bool editor = false;
    try {
        const bool pedidoPreparado =
            v.f.lblTC.trimmed().compare(u"NP", Qt::CaseInsensitive) == 0 && v.f.mSoloPedidosPreparados;
        // Both quantities must differ from 0: the second is the divisor, and a 0 in the first
        // would give a coefficient of 0.
        if (!pedidoPreparado && r[C::PideEquivalencia] == u"-1" && r.importe(C::CantidadEquiv) != Moneda() &&
            r.importe(C::Cantidad) != Moneda()) {
            // A quantity given in the equivalent unit: the line switches to that unit.
            const double R = r.importe(C::Cantidad) / r.importe(C::CantidadEquiv);
            // Example: a quantity of 24 with an equivalent quantity of 2 gives a coefficient of
            // 12, and the line becomes 2 of the equivalent unit with its prices converted by 12.
            r.poner(C::Coeficiente, GrillaFlex::TextoNumero(R));
            r.poner(C::TipoCoeficiente, QStringLiteral("*"));
            // The old quantity is saved before it is replaced. Reads from r see pending changes,
            // so swapping these two lines would lose the 24 of the example.
            r.poner(C::CantidadConsulta, r[C::Cantidad]);
            r.poner(C::Cantidad, r[C::CantidadEquiv]);
            // The same care with the units: the equivalent unit moves to the line before its own
            // cell takes the base unit.
            r.poner(C::Unidad, r[C::UnidadEquiv]);
            r.poner(C::UnidadEquiv, r[C::UnidadBase]);
            convertir({C::PrecioUnitario, C::Costo, C::PrecioLista}, QStringLiteral("*"), R);
            r.ponerImporte(C::PrecioSinIVA, sinIva(r.importe(C::PrecioUnitario)));
            convertir({C::Impuestos}, QStringLiteral("*"), R);
            // The quantity just typed has been replaced in the grid, so its editor needs the new
            // text; other editors are left alone.
            editor = ControlEditado && igual(CampoEditado, QStringLiteral("cantidad"));
            fin = Fin::Totales;
        } else {
            const QString U5 = r[C::Unidad];
            const QString ud = U5.trimmed();
            // A line without a unit has nothing to convert, so it is left untouched and no total
            // is refreshed.
            if (ud.isEmpty())
                return;
            const UnidadesMaderera u = UnidadesMaderera::globales();
            // Both the price unit and the line's unit must be lumber-yard units; a line with only
            // one of them goes through the ordinary equivalences.
            if (ModGlobal::gMaderera && u.esMaderera(u.mapeada(r[C::UnidadPrecio])) &&
                u.esMaderera(u.mapeada(U5))) {
                // Lumber-yard unit price from the price per price unit.
                LineaMaderera l;
                l.UD = U5;
                l.UDP = r[C::UnidadPrecio];
                l.E = r.importe(C::Espesor);
                l.W = r.importe(C::Ancho);
                // Only the working copy is scaled: a sheet cell of 5.08 enters the conversion as 2
                // and stays 5.08 in the grid.
                if (u.esHoja(l.UD)) {
                    l.E = Moneda::desdeDouble(l.E.aDouble() / 2.54);
                    l.W = Moneda::desdeDouble(l.W.aDouble() / 2.54);
                }
                l.L = r.real(C::Largo);
                l.LA = r.real(C::LargoAnterior);
                l.LargoCambiado = LargoCambiado;
                // The price per price unit is captured once, from the unit price, and later
                // calculations start from it. Starting from the unit price each time would convert
                // a price that was already converted.
                if (r.importe(C::ImporteUnidad) == Moneda())
                    r.ponerImporte(C::ImporteUnidad, r.importe(C::PrecioUnitario));
                const Moneda precio = r.importe(C::ImporteUnidad);
                Moneda p;
                // With no width, the general conversion from square metres would multiply by 0 and
                // lose the price. Here a price of 100 and a thickness of 3 give 300, using the
                // thickness as typed.
                if (u.esHoja(l.UD) && r.importe(C::Largo) == Moneda() && r.importe(C::Ancho) == Moneda() &&
                    r.importe(C::Espesor) > Moneda() && esCodigo(l.UDP, u.m2))
                    p = precio * r.importe(C::Espesor); // a sheet priced by its surface alone
                else
                    p = ConversionMaderera(precio, l, u);
                r.ponerImporte(C::PrecioUnitario, p);
                cierre();
                fin = Fin::Totales;
            } else {
                // The unit the line was loaded with, beside its base unit; comparing the current
                // unit with both tells which way to convert.
                const QString B = r[C::UnidadBase].trimmed();
                const QString P = r[C::UnidadCargada].trimmed();
                QString op;
                double k = 0;
                // Example with base UN: unit CJ on a line loaded in UN converts from the base;
                // unit CJ loaded in CJ changes nothing; unit UN loaded in CJ goes back to the
                // base; unit UN loaded in UN, or with no loaded unit, is the plain case at the
                // end.
                if (!igual(ud, B) && !igual(ud, P)) {
                    // A unit other than the base unit: the amounts converted by its equivalence.
                    if (!equivalencia(U5, B, op, k)) {
                        sinEquivalencia();
                        return;
                    }
                    r.poner(C::Coeficiente, GrillaFlex::TextoNumero(k));
                    r.poner(C::TipoCoeficiente, op);
                    // The prices with and without VAT and the totals are converted along with the
                    // rest, so this branch needs neither cierre nor a new calculation of the line.
                    convertir({C::PrecioUnitario, C::Costo, C::Impuestos, C::ITC, C::PrecioAnterior,
                               C::PrecioSinIVA, C::Total, C::TotalFinal, C::PrecioConIVA},
                              op, k);
                    fin = Fin::SoloBarra;
                } else if (!igual(ud, B)) {
                    return; // the unit did not really change
                } else if (!P.isEmpty() && !igual(P, ud)) {
                    // Back to the base unit.
                    if (!equivalencia(U5, P, op, k)) {
                        sinEquivalencia();
                        return;
                    }
                    r.poner(C::Coeficiente, GrillaFlex::TextoNumero(k));
                    r.poner(C::TipoCoeficiente, op);
                    // Only the price and the cost are converted here; cierre then derives both VAT
                    // prices from the new unit price.
                    convertir({C::PrecioUnitario, C::Costo}, op, k);
                    cierre();
                    fin = Fin::Totales;
                } else {
                    // The line in its base unit.
                    const QString tc = v.f.FNTC();
                    const bool proforma =
                        igual(tc, QStringLiteral("FP")) || igual(tc, QStringLiteral("NCFP"));
                    Moneda N;
                    // With final prices, the two taxes are taken off before VAT: a price of 130
                    // with taxes of 6 and 3 passes 121 to sinIva. VAT condition 7, and a proforma
                    // unless mRobaIvaProforma is set, take the unit price whole.
                    if (v.mPreciosFinales) {
                        if (CI.trimmed() == u"7" || (proforma && !v.mRobaIvaProforma))
                            N = r.importe(C::PrecioUnitario);
                        else
                            N = sinIva(r.importe(C::PrecioUnitario) -
                                       (r.importe(C::Impuestos) + r.importe(C::ITC)));
                    } else {
                        N = sinIva(r.importe(C::PrecioUnitario));
                    }
                    // Not idle: reading the cell as an amount and writing it back leaves its text
                    // in the plain form of Moneda.
                    r.ponerImporte(C::PrecioUnitario, r.importe(C::PrecioUnitario));
                    r.ponerImporte(C::PrecioAnterior, r.importe(C::PrecioAnterior));
                    r.ponerImporte(C::PrecioSinIVA, N);
                    r.poner(C::Coeficiente, QStringLiteral("1"));
                    r.poner(C::TipoCoeficiente, QStringLiteral("*"));
                    tasaPorDefecto();
                    r.ponerImporte(C::PrecioConIVA, totales().ImporteConIva(N, r.real(C::TasaIVA)));
                    fin = Fin::BultosYTotales;
                }
            }
        }
    } catch (const ErrorVB &e) {
        // Other errors go on to the caller; in either case the pending changes are dropped with r.
        if (!esErrorDeCalculo(e))
            throw;
        rechazar(MensajeMedidasInvalidas(), QStringLiteral("Aviso al operador"));
        return;
    }

    // Must come before the editor and the totals, which read the cells from the grid.
    r.aplicar();
    if (editor)
        ControlEditado->setText(celda(C::Cantidad));
    switch (fin) {
    case Fin::Nada:
        break;
    case Fin::BultosYTotales:
        // Packages, volume and weight are worked out before the totals are refreshed, and only for
        // a line in its base unit.
        if (servicios.CalculaCantidadesBultosM3Kg)
            servicios.CalculaCantidadesBultosM3Kg();
        else
            Stock::CalculaCantidadesBultosM3Kg(g);
        refrescaTotales();
        break;
    case Fin::Totales:
        refrescaTotales();
        break;
    // The line's own total was already converted, so only the document total is taken again, with
    // blank conditions and no exemptions, and sent to the bar.
    case Fin::SoloBarra: {
        const Moneda total =
            totales().ObtieneImporte(LineasTotalesDeGrillas(lineas.MSFlexGrid1, &g, lineas.MSFlexGrid3),
                                     QString(), QString(), QString(), QString(), false, false, false);
        if (servicios.MuestraImporteBarra)
            servicios.MuestraImporteBarra(Valor(total).texto());
        else
            totales().MuestraImporte(Valor(total).texto());
        break;
    }
    }
}

// Runs the conversion of the unit price on the line's quantity and leaves the result in the
// equivalent quantity cell, which RecalculaLineaArticulo reads when the article asks for an
// equivalence. The quantity itself is not changed.
void LineaArticulo::CalculaCantidadEquivalente(bool LargoCambiado)
{
    if (!ModGlobal::gMaderera)
        return;
    const UnidadesMaderera u = UnidadesMaderera::globales();
    const QString UD = celda(C::Unidad), UDP = celda(C::UnidadPrecio);
    // A unit outside the lumber-yard codes leaves the equivalent quantity as it was.
    if (!u.esMaderera(u.mapeada(UDP)) || !u.esMaderera(u.mapeada(UD)))
        return;
    LineaMaderera l;
    l.UD = UD;
    l.UDP = UDP;
    l.E = ToziJix2::TextoAImporte(celda(C::Espesor));
    l.W = ToziJix2::TextoAImporte(celda(C::Ancho));
    l.L = ToziJix2::TextoANumero(celda(C::Largo));
    l.LA = ToziJix2::TextoANumero(celda(C::LargoAnterior));
    l.LargoCambiado = LargoCambiado;
    Moneda q;
    // The result is written only after the conversion succeeds, so a refused measure keeps the
    // former equivalent quantity.
    try {
        q = ConversionMaderera(ToziJix2::TextoAImporte(celda(C::Cantidad)), l, u);
    } catch (const ErrorVB &e) {
        if (!esErrorDeCalculo(e))
            throw;
        rechazar(MensajeMedidasInvalidas(), QStringLiteral("Aviso al operador"));
        return;
    }
    // Example: 4 strips of length 3 priced by linear metre match no unit pair and are multiplied
    // by the length, which gives 12.
    grilla().setTextMatrix(fila(), C::CantidadEquiv, q.texto());
}

} // namespace Ventas
