/*
 * Voucher and document codes come from the table held in one global pointer, or from a built-in
 * basic table while that pointer is null. A receiver is built in a fixed order: an empty or "0"
 * number becomes "1", separators are dropped, and only then is the DNI rule applied to the cleaned
 * number.
 */
#include "output/printwork/codigos_afip.h"

#include "platform/estado_global.h"

namespace PrintWork {

namespace {

KD_GLOBAL(std::shared_ptr<const CodigosAFIP>, g_codigos);
constexpr const char *GanchoCodigos = "PrintWork::codigosAFIP";
KD_GANCHO(GanchoCodigos, [] { return g_codigos != nullptr; });

const CodigosAFIP &codigos()
{
    if (g_codigos)
        return *g_codigos;
    // Reached only with nothing installed; when this call returns, the basic table answers.
    EstadoGlobal::faltaGancho(GanchoCodigos);
    static const CodigosAFIPBasicos basicos;
    return basicos;
}

} // namespace

std::int16_t CodigosAFIPBasicos::CodigoTipoCpteAFIP(const QString &tc, const QString &Letra,
                                                    bool &FacturaCredito) const
{
    static const struct {
        const char *clave;
        std::int16_t codigo;
    } tabla[] = {{"FCA", 1}, {"NDA", 2},  {"NCA", 3},  {"FCB", 6}, {"NDB", 7},
                 {"NCB", 8}, {"FCC", 11}, {"NDC", 12}, {"NCC", 13}};
    // Only the type is trimmed, so a letter with blanks around it matches nothing and gives 0. "
    // fc " with "B" gives 6, or 206 when the credit flag is set; the flag is read here and never
    // changed.
    const QString clave = tc.trimmed() + Letra;
    for (const auto &t : tabla)
        if (clave.compare(QLatin1String(t.clave), Qt::CaseInsensitive) == 0)
            return std::int16_t(t.codigo + (FacturaCredito ? 200 : 0));
    return 0;
}

std::int16_t CodigosAFIPBasicos::CodigoTipoDocAFIP(const QString &TipoDocumento) const
{
    const QString codigo = TipoDocumento.trimmed();
    if (codigo == QLatin1String("1") || codigo == QLatin1String("80"))
        return 80;
    if (codigo == QLatin1String("2"))
        return 86;
    if (codigo == QLatin1String("3"))
        return 96;
    if (codigo == QLatin1String("4"))
        return 89;
    return 99;
}

QString NumeroDocumentoCliente(const QString &numero)
{
    const QString n = numero.trimmed();
    return n.isEmpty() || n == u"0" ? QStringLiteral("1") : numero;
}

QString NumeroDocumentoAFIP(QString numero)
{
    for (const QChar q : {u'-', u' ', u'/', u'.'})
        numero.remove(q);
    return numero;
}

ReceptorAFIP ReceptorComprobanteAFIP(std::int16_t tipoDoc, const QString &numero)
{
    ReceptorAFIP r{tipoDoc, NumeroDocumentoAFIP(NumeroDocumentoCliente(numero))};
    // The empty test still matters after the "1" substitution: a number of "-" alone passes that
    // step and is emptied by the separator removal. "99.999.999" becomes "99999999" and so turns
    // into 99 with "0". Other types keep their number, so an empty one under 80 goes out as "1".
    if (r.tipoDoc == 96 &&
        (r.nroDoc == u"0" || r.nroDoc == u"1" || r.nroDoc.isEmpty() || r.nroDoc.left(5) == u"99999")) {
        r.nroDoc = QStringLiteral("0");
        r.tipoDoc = 99;
    }
    return r;
}

std::shared_ptr<const CodigosAFIP> fijarCodigosAFIP(std::shared_ptr<const CodigosAFIP> codigos)
{
    // After the swap the parameter holds the previous table, which lets the caller put it back
    // later.
    std::swap(codigos, g_codigos);
    return codigos;
}

std::int16_t CodigoTipoCpteAFIP(const QString &tc, const QString &Letra, bool &FacturaCredito)
{
    return codigos().CodigoTipoCpteAFIP(tc, Letra, FacturaCredito);
}

std::int16_t CodigoTipoDocAFIP(const QString &TipoDocumento)
{
    return codigos().CodigoTipoDocAFIP(TipoDocumento);
}

} // namespace PrintWork
