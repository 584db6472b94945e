// ClsCmnCptes: the sign of a document type, the pending delivery quantity of an article, the links
// from a document to the documents made from it, and the real charges of an account. They read
// the database through the main database object and write nothing.

#include "document/servicios/clscmncptes.h"
#include "document/servicios/clscmncptes_interno.h"

#include "document/servicios/textos_documento.h"
#include "platform/ui/dialogos.h"
#include "util/soporte.h"

#include <initializer_list>
#include <QRegularExpression>

namespace ClsCmnCptesInterno {

// " 12 " gives 12 and a blank text 0, while "1.5" and "12a" give nullopt. Callers must tell
// nullopt from 0, since 0 is a valid complement.
std::optional<std::int32_t> complementoEntero(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return 0;
    static const QRegularExpression entero(QStringLiteral("^[+-]?[0-9]+$"));
    if (!entero.match(t).hasMatch())
        return std::nullopt;
    // The pattern checks only the form, not the size: "2147483648" matches it, and it is toInt
    // that turns it down.
    bool ok = false;
    const std::int32_t n = t.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

ModGlobal::TrampaErrores trampaDeDatos(const QString &rutina)
{
    DB_Dll &db = gDB_Dll();
    // The trap outlives this call, so the handler holds the database object by reference and takes
    // its own two parameters from the trap at each failure.
    ModGlobal::TrampaErrores t(rutina, [&db](const ErrorVB &e, const std::optional<QString> &r) {
        return int(db.TratamientoErrores(e, std::nullopt, r));
    });
    t.transaccionAbierta(db.gCnn());
    return t;
}

} // namespace ClsCmnCptesInterno

namespace {

// Width to which CantRepartoPend formats the article code before binding it as a key.
constexpr int AnchoArticulo = 25;

// The code, as the caller gave it, is one of the codes (without regard to case, not trimmed).
bool esUnoSinRecortar(const QString &tc, std::initializer_list<const char *> codigos)
{
    for (const char *c : codigos)
        if (tc.compare(QLatin1String(c), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A null column gives an empty text. The trim matters because igual counts spaces, so a padded "E
// " would otherwise match nothing.
QString textoCampoRecortado(ADODB::Recordset &rs, const QString &campo)
{
    return rs.Fields(campo).Value().textoNoNulo().trimmed();
}

using TextosDocumento::igual;

// The sign of the type from its row of V_TA_CPTE; 0 when none follows from it.
std::int16_t signoDeLaFila(ADODB::Recordset &rs, const QString &tc, bool libroIva, bool debitoProveedor)
{
    // The order of the tests decides the sign in this branch. ND and the fixed positive codes are
    // settled before the table's Signo is read, and the tests below Signo are reached only when it
    // is null. An NCC whose Signo is 1 therefore gives 1, and one whose Signo is null gives -1.
    if (libroIva) {
        if (esUnoSinRecortar(tc, {"ND"}))
            return debitoProveedor ? -1 : 1;
        if (esUnoSinRecortar(tc, {"FCC", "NDC", "LNDC", "FC", "TK", "TKFC", "FP", "FPC"}))
            return 1;
        const Valor signo = rs.Fields(QStringLiteral("Signo")).Value();
        if (!signo.esNull()) // only "NC" is forced; the table's sign holds for every other code
            return esUnoSinRecortar(tc, {"NC"}) ? std::int16_t(-1) : signo.CInt();
        if (esUnoSinRecortar(tc, {"NC", "NCC", "LNCC", "NCP", "NCCP"}))
            return -1;
        const QString sistema = textoCampoRecortado(rs, QStringLiteral("SISTEMA"));
        const QString debeHaber = textoCampoRecortado(rs, QStringLiteral("DEBEHABER"));
        if (igual(sistema, "Vadoza") && igual(debeHaber, "H"))
            return -1;
        if (igual(sistema, "Compras") && igual(debeHaber, "D"))
            return -1;
        // With a null Signo this branch ends in 1 or -1; it can give 0 only when Signo itself
        // holds 0.
        return 1;
    }
    // Outside the VAT book the row's ES column wins over the code lists, which serve only when ES
    // is neither E nor S. The lists are not those of the branch above: here NC gives 1 and NCC
    // gives -1.
    const QString es = textoCampoRecortado(rs, QStringLiteral("ES"));
    if (igual(es, "E"))
        return 1;
    if (igual(es, "S"))
        return -1;
    if (esUnoSinRecortar(tc, {"IR", "AJP", "FCC", "NDC", "LNDC", "FPC", "NC", "RMC"}))
        return 1;
    if (esUnoSinRecortar(tc, {"VS", "AJN", "FC", "ND", "FP", "NCC", "LNCC", "RM", "TR"}))
        return -1;
    return 0;
}

// The number of a value, 0 for a null.
double numeroDeValor(const Valor &v)
{
    return v.esNull() || v.esEmpty() ? 0.0 : v.CDbl();
}

} // namespace

std::int16_t ClsCmnCptes::ObtieneSignoComprobante(const QString &TC, bool LibroIVA, bool *SinSigno)
{
    // Each return goes through this helper, so SinSigno, when given, is set on all paths and
    // agrees with the sign returned.
    const auto resultado = [SinSigno](std::int16_t signo) {
        if (SinSigno)
            *SinSigno = signo == 0;
        return signo;
    };
    // Answered before the database is touched, so these two codes need no row in V_TA_CPTE.
    if (LibroIVA && esUnoSinRecortar(TC, {"NC", "ENC"}))
        return resultado(-1);

    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    ModGlobal::TrampaErrores t =
        ClsCmnCptesInterno::trampaDeDatos(QStringLiteral("ObtieneSignoComprobante%"));
    // Three states: a row, no row, or not known because the step failed. Only a definite false
    // brings up the message below, so a failed read is not reported as a missing document type.
    std::optional<bool> hayFila;
    std::int16_t signo = 0;
    // Opening and the first look at the result are one step: a Retry opens the query again.
    t.paso([&] {
        QString sql = QStringLiteral("SELECT * FROM V_TA_CPTE  with(nolock)  WHERE CODIGO=?");
        db.AbrirRecordsetConParametros(sql, rs, {Valor(ToziJix2::CodigoTipoComprobante(TC))});
        hayFila = !rs.Eof();
    });
    if (t.abandonada()) {
        db.CierraRecordset(rs);
        return resultado(0);
    }
    if (hayFila == false) {
        Dialogos::MsgBox(
            QStringLiteral("El Tipo de Comprobante informado no existe en la tabla de comprobantes"),
            vbOKOnly + vbCritical, QStringLiteral("Aviso al operador!!!"));
        db.CierraRecordset(rs);
        return resultado(0);
    }
    t.paso([&] { signo = signoDeLaFila(rs, TC, LibroIVA, DebitoProveedor); });
    t.paso([&] { db.CierraRecordset(rs); });
    // An abandoned read leaves signo at 0 and SinSigno true. If only the close failed, the sign
    // already read is returned.
    if (t.abandonada())
        return resultado(signo);
    // A row that was read but settles no sign counts as 1, for example a blank ES with a code in
    // neither list. SinSigno is then false: 0 is kept for a missing row or an abandoned read.
    return resultado(signo == 0 ? std::int16_t(1) : signo);
}

// Ordered quantity less the quantity moved, not below zero: 10 ordered and 4 moved give 6, and 10
// ordered and 12 moved give 0 with Aplicado 12. There is no trap here, so a database error reaches
// the caller, with Aplicado still unchanged because it is written after both queries.
double ClsCmnCptes::CantRepartoPend(const QString &TC, const QString &SucNroLetra, const QString &IdArticulo,
                                    double &Aplicado)
{
    DB_Dll &db = gDB_Dll();
    // Both queries share this condition and the value list, so the order of the values must follow
    // the order of the three marks.
    const QString clave = QStringLiteral("(TC = ?) AND IDCOMPROBANTE = ? AND IDARTICULO = ?");
    const QList<Valor> valores{Valor(TC), Valor(SucNroLetra.trimmed()),
                               Valor(ToziJix2::CodigoFormateado(IdArticulo, AnchoArticulo))};
    ADODB::Recordset rs;
    QString sql = QStringLiteral("SELECT * FROM VT_V_MV_CPTEINSUMOS_CONS2  with(nolock)  WHERE ") + clave;
    db.AbrirRecordsetConParametros(sql, rs, valores);
    const double pedido = rs.Eof() ? 0.0 : numeroDeValor(rs.Fields(QStringLiteral("Cantidad")).Value());
    db.CierraRecordset(rs);

    sql = QStringLiteral("SELECT SUM(CANTIDAD) AS CANTIDAD FROM VT_V_MV_Stock_Cons WHERE ") + clave;
    db.AbrirRecordsetConParametros(sql, rs, valores);
    const double movido = rs.Eof() ? 0.0 : numeroDeValor(rs.Fields(QStringLiteral("CANTIDAD")).Value());
    db.CierraRecordset(rs);

    Aplicado = movido;
    return pedido >= movido ? pedido - movido : 0.0;
}

bool ClsCmnCptes::EstaRelacionadoAOtroComprobante(const QString &TC, const QString &SucNroLetra,
                                                  const QString &Complemento, bool TenerEnCuentaAnulados)
{
    // The origin's complement column is numeric: the complement goes in as a number.
    const std::optional<std::int32_t> complemento = ClsCmnCptesInterno::complementoEntero(Complemento);
    // Checked before any query: a text that is no whole number raises error 13 instead of looking
    // like a document without links. A blank complement passes as 0.
    if (!complemento)
        throw ErrorVB(13,
                      QStringLiteral("No coinciden los tipos: el complemento '%1' no es un número entero")
                          .arg(Complemento),
                      QStringLiteral("ClsCmnCptes"));
    QString sql = QStringLiteral("SELECT * FROM V_MV_CPTE  with(nolock)  WHERE TCORIGEN = ? AND "
                                 "COMPROBANTEORIGEN = ? AND COMPLEMENTOORIGEN = ? ");
    if (!TenerEnCuentaAnulados)
        sql += QStringLiteral(" AND ANULADA = 0");
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    db.AbrirRecordsetConParametros(
        sql, rs,
        {Valor(ToziJix2::CodigoTipoComprobante(TC)), Valor(SucNroLetra.trimmed()), Valor(*complemento)});
    // A recordset just opened stands on its first row, so Bof is true only when there are no rows.
    const bool relacionado = !rs.Bof();
    db.CierraRecordset(rs);
    return relacionado;
}

// The complement takes no part in the search, so documents made from any complement of the origin
// are added up, annulled ones left out. Amounts of 100.50, null and -20 give 80.50.
Moneda ClsCmnCptes::ObtieneImporteCptesAsociados(const QString &TC, const QString &SucNroLetra)
{
    QString sql = QStringLiteral("SELECT * FROM V_MV_CPTE  with(nolock)  WHERE TCORIGEN = ? AND "
                                 "COMPROBANTEORIGEN = ? AND ANULADA = 0");
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    db.AbrirRecordsetConParametros(
        sql, rs, {Valor(ToziJix2::CodigoTipoComprobante(TC)), Valor(SucNroLetra.trimmed())});
    Moneda total;
    for (; !rs.Eof(); rs.MoveNext()) {
        const Valor importe = rs.Fields(QStringLiteral("Importe")).Value();
        if (!importe.esNull()) // a document without amount adds nothing
            total += importe.CCur();
    }
    db.CierraRecordset(rs);
    return total;
}

Moneda ClsCmnCptes::ImporteCargosReales(const QString &Cuenta)
{
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    ModGlobal::TrampaErrores t = ClsCmnCptesInterno::trampaDeDatos(QStringLiteral("ImporteCargosReales@"));
    Moneda importe;
    t.paso([&] {
        QString sql =
            QStringLiteral("SELECT SUM (SALDO) AS IMPORTE FROM V_MV_CargosAplicados WHERE CUENTA = ?");
        db.AbrirRecordsetConParametros(sql, rs, {Valor(Cuenta.trimmed())});
        // SUM without grouping returns one row even when the account has no charges, so Eof is not
        // tested; the null it then holds becomes an empty Moneda.
        const Valor suma = rs.Fields(QStringLiteral("Importe")).Value();
        importe = suma.esNull() ? Moneda() : suma.CCur();
    });
    t.paso([&] { db.CierraRecordset(rs); });
    return importe;
}
