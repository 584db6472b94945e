// The totals engine's perceptions of a sales document and the purchase rules of a supplier
// document: the stored purchase VAT book, the totals of an automatic import and the supplier's
// discounts of a purchase condition.

#include "document/totales/clstotales.h"

#include "db/db_dll.h"
#include "document/totales/clstotales_totalizar.h"
#include "document/totales/modglobal_agentes.h"
#include "document/totales/modglobal_percepcion.h"
#include "platform/estado_global.h"
#include "platform/tozijix2.h"
#include "platform/valor.h"
#include "startup/configuracion.h"
#include "util/errores.h"
#include "util/formato.h"

#include <cmath>

namespace ModGlobal {
// Rate of the gross-income perception as text. When it is not blank, percepciones uses it in place
// of the percentage of the perception's row; the row must still exist, because the minimum comes
// from there.
KD_GLOBAL(QString, gAlicuotaPercepcionIB);
} // namespace ModGlobal

namespace ClsTotalesInterno {

namespace {

Valor campo(ADODB::Recordset &rs, const char *nombre)
{
    return ToziJix2::ValorNoNulo(rs.Fields(QString::fromLatin1(nombre)).Value());
}

// The amount a field holds (0 when null or not a number).
Moneda importe(ADODB::Recordset &rs, const char *nombre)
{
    return ToziJix2::TextoAImporte(campo(rs, nombre).texto());
}

// The number a field holds (0 when null or not a number).
double numero(ADODB::Recordset &rs, const char *nombre)
{
    // A numeric value is converted directly; only other values take the way through text.
    const Valor v = campo(rs, nombre);
    return v.esNumerico() ? v.CDbl() : ToziJix2::TextoANumero(v.texto());
}

// Lets documents with a negative net be compared with a minimum by size alone.
Moneda absoluto(Moneda m)
{
    return m < Moneda() ? -m : m;
}

// Rounds by formatting the amount and reading the text back, so the figure kept is the one
// FmtMoneda writes.
Moneda redondeada(Moneda m)
{
    return Moneda::desdeTexto(ModGlobal::FmtMoneda(Valor(m), -1));
}

// A point of sale written with at least four digits ("3" is "0003"); a text that is no number stays
// as it is, so a missing setting (one blank) matches no point of sale.
QString puntoDeVenta(const QString &texto)
{
    // Both sides of a comparison must pass through here: " 12 " gives "0012" and "-3" gives
    // "-0003", while "12345" keeps its five digits.
    bool ok = false;
    const qlonglong n = texto.trimmed().toLongLong(&ok);
    if (!ok)
        return texto;
    return n < 0 ? QStringLiteral("-") + QString::number(-n).rightJustified(4, u'0')
                 : QString::number(n).rightJustified(4, u'0');
}

// The row of V_TA_PERCEPCION of a perception code.
void abrirPercepcion(const QString &codigo, ADODB::Recordset &rs)
{
    QString sql = QStringLiteral("SELECT * FROM V_Ta_Percepcion  with(nolock)  WHERE IdPercepcion = ?");
    // The code takes its four-place stored form before the search. The caller owns rs, tests Eof
    // and closes it.
    gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(ToziJix2::CodigoFormateado(codigo.trimmed(), 4))});
}

// The document's figures become those of a net n at the company's VAT rate: net taxed, net 1,
// subtotal and articles without VAT n, VAT and VAT 1 the VAT of n.
void netoTrabajado(const clsTotales &t, AcumuladosTotalizar &ac, Moneda n)
{
    ac.netoGravado = ac.netoTasa[0] = ac.subtotal = ac.repuestosSinIVA = n;
    // The gross is made an amount first and the net is taken off it, so net plus VAT add up to
    // exactly that gross. With n = 100 and a rate of 21: 121 - 100 = 21.
    ac.iva = ac.ivaTasa[0] = Moneda::desdeDouble(n.aDouble() * (t.gAlicIVA / 100 + 1)) - n;
}

} // namespace

// Works out the VAT perception first and the gross-income one second. The order matters: with
// final prices the first may replace the net, and the second then starts from that new net.
// t.mTotal must already hold the document's total, since both reworkings divide it. A blank
// perception code skips its part.
void percepciones(clsTotales &t, AcumuladosTotalizar &ac, ModGlobal::Trampa &trampa, const QString &IDPercIB,
                  const QString &IdPercIVA, const QString &Sucursal)
{
    DB_Dll &db = gDB_Dll();
    // The minimum last read in this call: the gross-income perception compares with it even when
    // its own row gave none.
    Moneda minimo;
    // Internal taxes and ITC lie outside the taxed net but bear perception. netoTrabajado does not
    // touch them, so one reading serves both perceptions.
    const Moneda bases = ac.impuestosInternos + ac.impuestoITC;

    // The VAT perception, for an income-tax agent.
    if (!IdPercIVA.trimmed().isEmpty()) {
        bool agente = false;
        trampa.paso([&] { agente = ModGlobal::EsAgenteRetGanancias(); });
        if (agente && !trampa.abandonada()) {
            ADODB::Recordset rs;
            bool hayFila = false;
            bool aplica = false;
            double p = 0;
            // Kept from before the table's perception is added, to tell below whether an amount
            // typed in the lines is being dropped.
            const Moneda tecleada = ac.percepcionIVA; // the "RI" lines
            trampa.paso([&] {
                abrirPercepcion(IdPercIVA, rs);
                hayFila = !rs.Eof();
            });
            trampa.paso([&] {
                if (!hayFila)
                    return;
                p = numero(rs, "Percepcion");
                // A rate of 0 or less, or a row marked as excluded, adds nothing and leaves the
                // minimum unread, at zero.
                if (p > 0 && campo(rs, "CIVA_Excluir3").texto().trimmed() != u"1") {
                    aplica = true;
                    minimo = importe(rs, "MinimoNoImponible");
                    // Added to the typed amount, with the surcharge lines left out of the base.
                    // Net 1000, bases 50, no surcharge lines and 3 %: 1050 * 3 / 100 = 31.50.
                    ac.percepcionIVA +=
                        Moneda::desdeDouble((ac.netoGravado + bases - ac.lineasRecargo).aDouble() * p / 100);
                }
            });
            trampa.paso([&] {
                // The comparison is strict: a net equal to the minimum loses the perception. With
                // no minimum, a net other than zero passes. When the row is missing, a typed
                // amount stays as it was.
                if (absoluto(ac.netoGravado) > absoluto(minimo)) {
                    if (!hayFila)
                        return;
                    t.mPorcentajeRetIVA = Moneda::desdeDouble(p);
                    // Final prices: the perception goes inside the prices, so the document keeps its
                    // total. Only a perception that applies is worked in.
                    if (t.PreciosFinales() && !ac.variasTasas && aplica) {
                        // Solves total = n + VAT of n + bases + p % of (n + bases) for n. Total
                        // 1240, no bases, VAT 21 and p 3: 1240 / 1.24 = 1000, with VAT 210 and
                        // perception 30, again 1240. One divisor can hold only one VAT rate, hence
                        // the test on variasTasas.
                        const double x = t.mTotal.aDouble() - bases.aDouble() * (1 + p / 100);
                        const Moneda n = Moneda::desdeDouble(x / (t.gAlicIVA / 100 + 1 + p / 100));
                        netoTrabajado(t, ac, n);
                        ac.percepcionIVA = Moneda::desdeDouble((n + bases).aDouble() * p / 100);
                    }
                } else {
                    // Under the minimum the typed amount is dropped too; the flag keeps a trace of
                    // it.
                    if (tecleada != Moneda())
                        ac.percepcionesDescartadas = true;
                    ac.percepcionIVA = Moneda();
                }
            });
            trampa.paso([&] { db.CierraRecordset(rs); });
        }
    }

    // The gross-income perception, for a withholding and perception agent.
    if (!IDPercIB.trimmed().isEmpty() && !trampa.abandonada()) {
        bool agente = false;
        trampa.paso([&] { agente = ModGlobal::EsAgenteRetPerc(); });
        if (agente && !trampa.abandonada()) {
            ADODB::Recordset rs;
            bool hayFila = false;
            Moneda r;
            const Moneda tecleada = ac.percepcionIBrutos; // the "RB" lines
            trampa.paso([&] {
                abrirPercepcion(IDPercIB, rs);
                hayFila = !rs.Eof();
            });
            trampa.paso([&] {
                if (!hayFila)
                    return;
                // The rate set from outside wins over the row's percentage; the minimum is still
                // the row's.
                const QString delCliente = ModGlobal::gAlicuotaPercepcionIB.trimmed();
                r = delCliente.isEmpty() ? Moneda::desdeDouble(numero(rs, "Percepcion"))
                                         : ToziJix2::TextoAImporte(delCliente);
                if (r > Moneda()) {
                    minimo = importe(rs, "MinimoNoImponible");
                    ac.percepcionIBrutos += Moneda::desdeDouble(
                        ((ac.netoGravado + bases - ac.lineasRecargo) * r).aDouble() / 100);
                }
            });
            trampa.paso([&] {
                if (absoluto(ac.netoGravado) > minimo) {
                    if (!hayFila)
                        return;
                    t.mPorcentajeRetIB = r;
                    // Without final prices, with several VAT rates or with no rate, the perception
                    // added above stands and goes on top of the prices.
                    if (!(t.PreciosFinales() || t.PreciosFinalesPerc()) || ac.variasTasas || !(r > Moneda()))
                        return;
                    // One net unit carries itself, its VAT and its perception: with r = 3 and VAT
                    // 21 the divisor is 1.24.
                    const double tasa = r.aDouble() / 100 + 1 + t.gAlicIVA / 100;
                    // Both numbers are brought to the same written form, so "3" in the setting and
                    // "0003" in the document are the same point of sale.
                    const bool otroPunto = puntoDeVenta(ModGlobal::Cfg(QStringLiteral("PuntoVentaRentas"))) !=
                                           puntoDeVenta(Sucursal);
                    if (otroPunto) {
                        // At another point of sale the bases bear no perception. Total 1290 with
                        // bases 50: 1240 / 1.24 = 1000, and the perception is 30.
                        const Moneda n = Moneda::desdeDouble((t.mTotal - bases).aDouble() / tasa);
                        netoTrabajado(t, ac, n);
                        ac.percepcionIBrutos = Moneda::desdeDouble((n * r).aDouble() / 100);
                    } else if (!t.PreciosFinalesPerc()) {
                        // At the configured point of sale the bases bear it as well, so their own
                        // perception leaves the total first. Total 1291.50 with bases 50 and r =
                        // 3: 1291.50 - 51.50 = 1240, net 1000, perception 3 % of 1050 = 31.50.
                        const Moneda x = Moneda::desdeDouble(t.mTotal.aDouble() -
                                                             (r.aDouble() / 100 + 1) * bases.aDouble());
                        const Moneda n = Moneda::desdeDouble(x.aDouble() / tasa);
                        netoTrabajado(t, ac, n);
                        ac.percepcionIBrutos = Moneda::desdeDouble(((n + bases) * r).aDouble() / 100);
                    }
                } else {
                    if (tecleada != Moneda())
                        ac.percepcionesDescartadas = true;
                    ac.percepcionIBrutos = Moneda();
                }
            });
            trampa.paso([&] { db.CierraRecordset(rs); });
        }
    }

    // Rounded only at the end, so the workings above use unrounded figures. Amounts typed in the
    // lines are rounded too when no perception was worked out.
    trampa.paso([&] {
        ac.percepcionIBrutos = redondeada(ac.percepcionIBrutos);
        ac.percepcionIVA = redondeada(ac.percepcionIVA);
    });
}

// Brings back the stored figures of a supplier document being modified whose total is zero. With
// no row in the book, Totalmanual and the figures keep the values they came with.
void libroIvaCompras(clsTotales &t, AcumuladosTotalizar &ac, ModGlobal::Trampa &trampa, bool &Totalmanual)
{
    if (!(t.mTotal == Moneda()) || !t.mEsModificacion)
        return;
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    bool hayFila = false;
    trampa.paso([&] {
        QString sql = QStringLiteral("SELECT * FROM libroivacompras WHERE cuenta = ? AND tc = ? AND "
                                     "sucursal = ? AND numero = ? AND letra = ?");
        db.AbrirRecordsetConParametros(
            sql, rs,
            {Valor(t.mProveedor), Valor(t.mTc), Valor(t.mSucursal), Valor(t.mNumero), Valor(t.mLetra)});
        hayFila = !rs.Eof();
    });
    trampa.paso([&] {
        if (!hayFila)
            return;
        // A stored total other than zero marks the totals as entered by hand, which
        // importacionAutomatica requires.
        Totalmanual = importe(rs, "LIVA_TOTAL") != Moneda();
        ac.netoGravado = importe(rs, "liva_impnetograv");
        ac.netoNoGravado = importe(rs, "LIVA_ImpNetoNGrav");
        t.mAlicIVA = campo(rs, "Liva_AlicIva").texto();
        // The first rate is kept twice, as text in t and as a number in ac; the second and third
        // are kept only as text.
        ac.tasa[0] = float(numero(rs, "Liva_AlicIva"));
        t.mAlicIVA2 = campo(rs, "Liva_AlicIva2").texto();
        t.mAlicIVA3 = campo(rs, "Liva_AlicIva3").texto();
        ac.ivaTasa[0] = importe(rs, "Liva_ImpIva");
        ac.ivaTasa[1] = importe(rs, "Liva_ImpIva2");
        ac.ivaTasa[2] = importe(rs, "Liva_ImpIva3");
        t.mAlicIVARec = campo(rs, "Liva_AlicIvaRec").texto();
        ac.ivaRecargo = importe(rs, "Liva_ImpIvaRec");
        // The book's exempt amount is loaded as internal taxes.
        ac.impuestosInternos = importe(rs, "Liva_Exento");
        ac.percepcionIBrutos = importe(rs, "Liva_Ret_IBtos");
        ac.percepcionIVA = importe(rs, "Liva_Ret_Perc");
    });
    trampa.paso([&] { db.CierraRecordset(rs); });
}

// Writes the same net and first two VAT amounts as libroIvaCompras, so whichever runs last decides
// them.
void importacionAutomatica(clsTotales &t, AcumuladosTotalizar &ac, ModGlobal::Trampa &trampa,
                           const bool &Totalmanual)
{
    if (!(t.ia_TotFinal > 0) || !Totalmanual)
        return;
    trampa.paso([&] {
        ac.netoGravado = Moneda::desdeDouble(t.ia_TotNetoGravado);
        // The two rates are fixed because the import brings one VAT total for each of them; the
        // third rate and its amount are not touched.
        t.mAlicIVA = QStringLiteral("21");
        t.mAlicIVA2 = QStringLiteral("10.5");
        ac.ivaTasa[0] = Moneda::desdeDouble(t.ia_TotIVA21);
        ac.ivaTasa[1] = Moneda::desdeDouble(t.ia_TotIVA105);
    });
}

// Returns true once the search has been made, even if it found no row; false means that the
// supplier's discounts do not come into play.
bool descuentosProveedor(clsTotales &t, ModGlobal::Trampa &trampa, const QString &Proveedor,
                         const QString &CondicionCpra)
{
    if (!t.mEsProveedores || Proveedor.compare(u"NOENVIADO", Qt::CaseInsensitive) == 0 ||
        CondicionCpra.trimmed().isEmpty() || !t.UsaMultiplesDescuentosCompras())
        return false;
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    trampa.paso([&] {
        QString sql =
            QStringLiteral("SELECT * FROM C_PROVEEDORES_CCOMPRA  with(nolock)  WHERE IDPROVEEDOR = ? AND "
                           "IDCOND_CPRA_VTA = ?");
        db.AbrirRecordsetConParametros(
            sql, rs, {Valor(Proveedor), Valor(ToziJix2::CodigoFormateado(CondicionCpra.trimmed(), 4))});
    });
    trampa.paso([&] {
        // With no row the five percentages keep their earlier values.
        if (rs.Eof())
            return;
        // Targets and columns are paired by position, so both lists must keep the same order. A
        // null column sets its discount to 0.
        double *destinos[] = {&t.MPorcMDescuento1, &t.MPorcMDescuento2, &t.MPorcMDescuento3,
                              &t.MPorcMDescuento4, &t.MPorcMDescuento5};
        const char *columnas[] = {"PorDto1", "PorDto2", "PorDto3", "PorDto4", "PorDto5"};
        for (int i = 0; i < 5; ++i)
            *destinos[i] = importe(rs, columnas[i]).aDouble();
    });
    trampa.paso([&] { db.CierraRecordset(rs); });
    return true;
}

} // namespace ClsTotalesInterno
