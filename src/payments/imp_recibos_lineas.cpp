// The payment lines of a receipt's rows: each entry line is classified by its account, in one table
// of kinds, into a withholding or discount total, or the payment columns of its row (cash and "DC"
// lines with their sign and currency, cheques and "DB" lines, cards); a line of no payment kind is
// skipped for the next one.
#include "payments/imp_recibos.h"

#include "db/db_dll.h"
#include "payments/datos_tarjeta.h"
#include "platform/regional.h"
#include "startup/configuracion.h"
#include "util/formato.h"
#include "util/soporte.h"

#include <initializer_list>

namespace IMP_Recibos {

namespace {

// Cheque and card rows put this fixed text in COLUMNA10 without reading the line's Moneda; the
// cash path writes the line's own code through numeroLinea instead.
const QString MonedaLocalLinea = QStringLiteral("   1");

// True when the whole text equals one entry of the list, case ignored. Blanks are not dropped
// here, so callers pass text already trimmed. Besides payment kinds it also tests the receipt type
// and the debit or credit side.
bool esMedio(const QString &medio, std::initializer_list<const char *> lista)
{
    for (const char *m : lista)
        if (medio.compare(QLatin1String(m), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// CuentaLinea is kept untrimmed, hence the trimming on both sides. Two empty codes compare equal,
// which is why the Descuento rule tests both for empty text before calling this.
bool mismaCuenta(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// An account of the chart with the payment kind `medio`: the code, else empty text; an empty code
// looks nothing up.
QString cuentaDeMedio(const QString &Cuenta, const char *medio)
{
    if (Cuenta.isEmpty())
        return {};
    // This goes straight to the connection, not through LeeFilas, so a failure here is neither
    // counted nor passed over by the run's trap.
    auto rs = gDB_Dll().gCnn().Execute(
        QStringLiteral("SELECT TOP 1 CODIGO FROM MA_CUENTAS WHERE CODIGO = ? AND MEDIODEPAGO = ?"),
        {Valor(Cuenta), Valor(QString::fromLatin1(medio))});
    // The caller's own text comes back, not the CODIGO read, so its blanks and case are kept.
    return rs && !rs->Eof() ? Cuenta : QString();
}

// An amount of a payment column: "########0.00" with the regional decimal comma.
QString importeLinea(Moneda m)
{
    return ModGlobal::FmtMoneda(Valor(m), 2, false);
}

// A number of the currency columns: the regional form without trailing zeros; a value that is no
// number reads 0; a null, empty text.
QString numeroLinea(const Valor &v)
{
    if (v.esNull() || v.esEmpty())
        return {};
    return Regional::textoDouble(v.esTexto() ? ToziJix2::TextoANumero(v.texto()) : v.CDbl());
}

// Reads a value as numeroLinea does but gives a number, with null and empty as 0, so that the zero
// test before the division by the rate also covers a line with no rate.
double dobleLinea(const Valor &v)
{
    if (v.esNull() || v.esEmpty())
        return 0;
    return v.esTexto() ? ToziJix2::TextoANumero(v.texto()) : v.CDbl();
}

} // namespace

QString CuentaRetIVA(const QString &Cuenta)
{
    return cuentaDeMedio(Cuenta, "RI");
}

QString CuentaRetGanancias(const QString &Cuenta)
{
    return cuentaDeMedio(Cuenta, "RG");
}

QString CuentaRetIBrtos(const QString &Cuenta)
{
    return cuentaDeMedio(Cuenta, "RB");
}

QString CuentaRetOtra(const QString &Cuenta)
{
    return cuentaDeMedio(Cuenta, "RO");
}

QString MascaraSocio(const QString &numero)
{
    return Tarjetas::numeroProtegido(numero);
}

// Reads an account once per key and keeps the answer. The reference points into m_cuentas, and a
// later insert may move its entries: finish using it before asking for another account.
// ClasificaLinea holds it across the Linea methods, none of which calls Cuenta.
const GeneracionRecibo::CuentaRecibo &GeneracionRecibo::Cuenta(const QString &codigo)
{
    // Spellings that differ only in case or outer blanks share one entry: " 11a " and "11A" both
    // give "11A".
    const QString clave = codigo.trimmed().toUpper();
    auto it = m_cuentas.find(clave);
    if (it != m_cuentas.end())
        return *it;
    CuentaRecibo c;
    if (!clave.isEmpty()) {
        const QList<Fila> f =
            LeeFilas(QStringLiteral("SELECT TOP 1 CODIGO, DESCRIPCION, MEDIODEPAGO, TIPOVISTA FROM "
                                    "MA_CUENTAS WHERE LTRIM(RTRIM(CODIGO)) = ?"),
                     {Valor(codigo.trimmed())});
        // With no row, or after a failed read, c keeps hallada false and is stored all the same,
        // so the account is not read again. Such a line can then only match the Descuento rule;
        // otherwise it is skipped.
        if (!f.isEmpty()) {
            c.hallada = true;
            c.descripcion = f.first().campo("DESCRIPCION").textoNoNulo().trimmed();
            c.medio = f.first().campo("MEDIODEPAGO").textoNoNulo().trimmed();
            c.tipoVista = f.first().campo("TIPOVISTA").textoNoNulo().trimmed();
            // Only the RetOtra case uses suss, so the setting is looked up for "RO" accounts
            // alone.
            if (esMedio(c.medio, {"RO"}))
                c.suss = ModGlobal::Cfg(QStringLiteral("CTA_RET_OTRA_") + codigo)
                             .compare(QLatin1String("SU"), Qt::CaseInsensitive) == 0;
        }
    }
    return *m_cuentas.insert(clave, c);
}

// Relies on CuentaLinea, Contrapartida and CuentaDescuento being set for the current line. The
// order matters: the Efectivo rule lists the withholding kinds too, so placed first it would send
// withholdings to the payment columns. Likewise a discount account of kind "EF" must reach
// Descuento before Efectivo, or it would count as payment.
GeneracionRecibo::Clase GeneracionRecibo::ClaseDeLinea(const CuentaRecibo &cuenta) const
{
    // The kinds in the order they are tried: the first that holds decides.
    struct Regla {
        Clase clase;
        // A plain function pointer, so the rules cannot capture; the run comes in as the first
        // argument. That lets one static table serve every call.
        bool (*cumple)(const GeneracionRecibo &, const CuentaRecibo &);
    };
    static constexpr Regla Reglas[] = {
        {Clase::RetOtra,
         [](const GeneracionRecibo &g, const CuentaRecibo &c) {
             return !g.CuentaLinea.isEmpty() && c.hallada && esMedio(c.medio, {"RO"});
         }},
        {Clase::RetIVA,
         [](const GeneracionRecibo &g, const CuentaRecibo &c) {
             return !g.CuentaLinea.isEmpty() && c.hallada && esMedio(c.medio, {"RI"});
         }},
        {Clase::RetIBrtos,
         [](const GeneracionRecibo &g, const CuentaRecibo &c) {
             return !g.CuentaLinea.isEmpty() && c.hallada && esMedio(c.medio, {"RB"});
         }},
        {Clase::RetGanancias,
         [](const GeneracionRecibo &g, const CuentaRecibo &c) {
             return !g.CuentaLinea.isEmpty() && c.hallada && esMedio(c.medio, {"RG"});
         }},
        {Clase::Descuento,
         [](const GeneracionRecibo &g, const CuentaRecibo &) {
             // Compares codes only, so the discount account matches whether or not MA_CUENTAS
             // holds it.
             return !g.CuentaLinea.isEmpty() && !g.CuentaDescuento.isEmpty() &&
                    mismaCuenta(g.CuentaLinea, g.CuentaDescuento);
         }},
        {Clase::Efectivo,
         [](const GeneracionRecibo &g, const CuentaRecibo &c) {
             return c.hallada && esMedio(c.medio, {"EF", "RI", "RG", "RB", "RO"}) && !g.Contrapartida;
         }},
        {Clase::Cheque,
         [](const GeneracionRecibo &g, const CuentaRecibo &c) {
             // A "CH" account is printed even on the counterpart line; a "DB" one is not.
             return c.hallada && (esMedio(c.medio, {"CH"}) || (esMedio(c.medio, {"DB"}) && !g.Contrapartida));
         }},
        {Clase::Tarjeta,
         [](const GeneracionRecibo &g, const CuentaRecibo &c) {
             return c.hallada && esMedio(c.medio, {"TJ"}) && !g.Contrapartida;
         }},
        {Clase::DC,
         [](const GeneracionRecibo &g, const CuentaRecibo &c) {
             return c.hallada && esMedio(c.medio, {"DC"}) && !g.Contrapartida;
         }},
    };
    for (const Regla &r : Reglas)
        if (r.cumple(*this, cuenta))
            return r.clase;
    // Reached, for example, by an account with no payment kind, or by an "EF" account on the
    // counterpart line.
    return Clase::Saltar;
}

// True means the line was used, not that columns were written: withholdings and discounts only add
// to their total and leave fila as it was. Those totals take the amount as stored, whatever its
// debit or credit side.
bool GeneracionRecibo::ClasificaLinea(FilaAbierta &fila)
{
    const CuentaRecibo &c = Cuenta(CuentaLinea);
    const Fila linea = LineaActual();
    const Moneda importe = AImporte(linea.campo("Importe"));
    switch (ClaseDeLinea(c)) {
    case Clase::RetOtra:
        (c.suss ? TotalRetSUSS : TotalRetOtras) += importe;
        return true;
    case Clase::RetIVA:
        TotalRetIVA += importe;
        return true;
    case Clase::RetIBrtos:
        TotalRetIBrtos += importe;
        return true;
    case Clase::RetGanancias:
        TotalRetGanancias += importe;
        return true;
    case Clase::Descuento:
        TotalDescuentos += importe;
        return true;
    case Clase::Efectivo:
    case Clase::DC:
        LineaEfectivo(fila, c, linea);
        return true;
    case Clase::Cheque:
        LineaCheque(fila, c, linea);
        return true;
    case Clase::Tarjeta:
        LineaTarjeta(fila, c, linea);
        return true;
    case Clase::Saltar:
        break;
    }
    return false;
}

void GeneracionRecibo::LineaEfectivo(FilaAbierta &fila, const CuentaRecibo &c, const Fila &linea)
{
    const QString lado = linea.campo("DEBE-HABER").textoNoNulo().trimmed();
    // A receipt's credit line and a payment order's debit line take money back out: 500 on "H" in
    // a "CB" prints as -500 in COLUMNA8 and lowers TotalImporteMP by 500. Other combinations keep
    // the stored sign.
    const bool negativa = (esMedio(tc, {"CB", "CBFP"}) && esMedio(lado, {"H"})) ||
                          (esMedio(tc, {"PGFP", "OPG", "PG"}) && esMedio(lado, {"D"}));
    const Valor importe = linea.campo("Importe");
    const Moneda monto = negativa ? -AImporte(importe) : AImporte(importe);
    fila.Pon(QStringLiteral("COLUMNA4"), Valor(c.descripcion));
    fila.Pon(QStringLiteral("COLUMNA8"), Valor(importeLinea(monto)));
    TotalImporteMP += monto;
    const Valor moneda = linea.campo("Moneda");
    const Valor cotizacion = linea.campo("Cotizacion");
    fila.Pon(QStringLiteral("COLUMNA10"), Valor(numeroLinea(moneda)));
    fila.Pon(QStringLiteral("COLUMNA12"), Valor(numeroLinea(cotizacion)));
    // Codes above 1 are foreign currency. Only they get the rate and quantity text in COLUMNA6.
    if (ToziJix2::TextoAImporte(moneda.textoNoNulo()) > Moneda(1)) {
        // A rate of 0, or none, gives no quantity in the line's own currency.
        const double cot = dobleLinea(cotizacion);
        // The quantity comes from the stored amount, not from monto: 50000 at a rate of 1000 gives
        // 50, and COLUMNA6 reads "Cotiz: 1000 Cant: 50".
        const QString cantidad =
            cot == 0 ? QString() : Regional::textoDouble(AImporte(importe).aDouble() / cot);
        fila.Pon(QStringLiteral("COLUMNA13"), Valor(cantidad));
        fila.Pon(QStringLiteral("COLUMNA6"), Valor(QStringLiteral("Cotiz: ") + numeroLinea(cotizacion) +
                                                   QStringLiteral(" Cant: ") + cantidad));
    } else {
        // For local currency the amount is itself the quantity, and COLUMNA6 is left unset.
        fila.Pon(QStringLiteral("COLUMNA13"), Valor(AImporte(importe).texto()));
    }
}

void GeneracionRecibo::LineaCheque(FilaAbierta &fila, const CuentaRecibo &c, const Fila &linea)
{
    const Valor propio = linea.campo("ChPropio");
    // A null or empty flag counts as not own.
    const bool esPropio = !propio.esNull() && !propio.esEmpty() && propio.CBool();
    fila.Pon(QStringLiteral("COLUMNA4"),
             Valor(c.descripcion + (esPropio ? QStringLiteral("(Propio)") : QString())));
    QString numero = linea.campo("NROCOMPROBANTEBANCARIO").textoNoNulo().toUpper();
    const QString cuit = linea.campo("tj_observaciones").textoNoNulo().trimmed();
    // Dashes and slashes are dropped from the CUIT: number 1234 with "20-11111111-2" prints as
    // "1234 (20111111112)".
    if (IncluirCuitLibrador && !cuit.isEmpty())
        numero += QStringLiteral(" (") + QString(cuit).remove(u'-').remove(u'/') + u')';
    fila.Pon(QStringLiteral("COLUMNA5"), Valor(numero));
    const QString banco = linea.campo("IdBanco").textoNoNulo();
    const QString clave = banco.trimmed();
    // One read per bank code. An unknown bank or a failed read is remembered as an empty name, so
    // its rows show the code and a bare dash, as in "011-".
    if (!m_bancos.contains(clave)) {
        const QList<Fila> b = LeeFilas(
            QStringLiteral("SELECT TOP 1 DESCRIPCION FROM V_TA_BANCOS WHERE LTRIM(RTRIM(IDBANCO)) = ?"),
            {Valor(clave)});
        m_bancos.insert(clave, b.isEmpty() ? QString() : b.first().campo("DESCRIPCION").textoNoNulo());
    }
    fila.Pon(QStringLiteral("COLUMNA6"), Valor(banco + u'-' + m_bancos.value(clave)));
    fila.Pon(QStringLiteral("COLUMNA7"), Valor(FechaRecibo(linea.campo("vencimiento"))));
    // Unlike cash lines, cheques take no sign from the debit or credit side; the stored amount is
    // printed and added as it is.
    const Moneda monto = AImporte(linea.campo("Importe"));
    fila.Pon(QStringLiteral("COLUMNA8"), Valor(importeLinea(monto)));
    TotalImporteMP += monto;
    fila.Pon(QStringLiteral("COLUMNA10"), Valor(MonedaLocalLinea));
}

void GeneracionRecibo::LineaTarjeta(FilaAbierta &fila, const CuentaRecibo &c, const Fila &linea)
{
    fila.Pon(QStringLiteral("COLUMNA4"), Valor(c.descripcion + QStringLiteral("(Propio)")));
    fila.Pon(QStringLiteral("COLUMNA5"), Valor(linea.campo("TJ_NroCupon").textoNoNulo().toUpper()));
    const Valor socio = linea.campo("TJ_NroSocio");
    // The number is masked before it enters the row, so the work table does not receive it whole:
    // 12345678 becomes "Socio: ****5678". With no number COLUMNA6 stays unset.
    if (!socio.esNull() && !socio.esEmpty())
        fila.Pon(QStringLiteral("COLUMNA6"),
                 Valor(QStringLiteral("Socio: ") + MascaraSocio(socio.textoNoNulo())));
    const Valor cuotas = linea.campo("TJ_cuotas");
    // With null instalments the label is written with nothing after it.
    fila.Pon(QStringLiteral("COLUMNA7"), Valor(QStringLiteral(" Nº Cuotas ") + numeroLinea(cuotas)));
    const Moneda monto = AImporte(linea.campo("Importe"));
    fila.Pon(QStringLiteral("COLUMNA8"), Valor(importeLinea(monto)));
    // Keeps the payment total equal to what COLUMNA8 shows, as the cash and cheque paths do.
    TotalImporteMP += monto;
    fila.Pon(QStringLiteral("COLUMNA10"), Valor(MonedaLocalLinea));
}

} // namespace IMP_Recibos
