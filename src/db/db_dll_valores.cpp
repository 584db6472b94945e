// The database object: values as SQL literals, and the classes of column types that decide how a
// column's value is written.

#include "db/db_dll.h"

#include "platform/regional.h"

#include <initializer_list>

namespace {

// The text of a value inside an SQL text. Texts are themselves; numbers use "." as decimal point
// and dates the ISO form, so that both engines read them the same whatever the regional settings
// the operator sees; booleans are 1 and 0, as a bit column stores them.
QString textoSql(const Valor &v)
{
    if (v.esFecha()) {
        const QDateTime f = v.CDate();
        return f.toString(f.time().msec() ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")
                                          : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    switch (v.tipo()) {
    case Valor::Tipo::Boolean:
        return v.CBool() ? QStringLiteral("1") : QStringLiteral("0");
    case Valor::Tipo::Single:
    case Valor::Tipo::Double:
        return Regional::textoDouble(v.CDbl(), v.tipo() == Valor::Tipo::Single ? 7 : 15)
            .replace(Regional::SeparadorDecimal, u'.');
    case Valor::Tipo::Currency:
        return v.CCur().textoInvariante();
    default:
        return v.textoNoNulo();
    }
}

bool en(int codigo, std::initializer_list<int> codigos)
{
    for (int c : codigos)
        if (c == codigo)
            return true;
    return false;
}

// Codes of the type enumeration beyond the ones the data access objects report.
constexpr int adUnsignedSmallInt = 18;
constexpr int adUnsignedInt = 19;
constexpr int adUnsignedBigInt = 21;
constexpr int adFileTime = 64;
constexpr int adDBFileTime = 137;

} // namespace

QString DB_Dll::SQLValue(const Valor &valor, const QString &Tipo)
{
    Valor v = valor;
    QString comilla;
    if (Tipo.compare(u"@", Qt::CaseInsensitive) == 0) {
        if (v.esNull())
            v = Valor(0);
        // The amount the value states, rounded to four decimals; a text is read as the operator wrote it.
        const Moneda importe = v.esTexto()   ? ToziJix2::TextoAImporte(v.texto())
                               : v.esEmpty() ? Moneda()
                                             : v.CCur();
        return importe.textoInvariante();
    }
    if (Tipo == u"'")
        comilla = QStringLiteral("'");
    if (v.esNull())
        return QStringLiteral("NULL");
    QString literal = textoSql(v);
    if (!comilla.isEmpty())
        literal = TextoEntreApostrofes(literal);
    return comilla + literal + comilla;
}

QString DB_Dll::TextoInvariante(const Valor &valor)
{
    return valor.esNull() ? QString() : textoSql(valor);
}

QString DB_Dll::TextoEntreApostrofes(const QString &texto)
{
    QString r = texto;
    r.replace(u'\'', QStringLiteral("''"));
    r.replace(QChar(u'\0'), QChar(0xFFFD));
    return r;
}

QString DB_Dll::SQLValue2(const Valor &valor, const QString &Tipo)
{
    return SQLValue(valor, Tipo);
}

bool DB_Dll::adodate(int Qtype)
{
    using namespace ADODB;
    return en(Qtype, {adDate, adFileTime, adDBDate, adDBTime, adDBTimeStamp, adDBFileTime});
}

bool DB_Dll::ADOText(int Qtype)
{
    using namespace ADODB;
    return en(Qtype, {adBSTR, adChar, adWChar, adVarChar, adLongVarChar, adVarWChar, adLongVarWChar});
}

bool DB_Dll::ADONumeric(int Qtype)
{
    using namespace ADODB;
    return en(Qtype, {adSmallInt, adInteger, adSingle, adDouble, adDecimal, adTinyInt, adUnsignedTinyInt,
                      adUnsignedSmallInt, adUnsignedInt, adBigInt, adUnsignedBigInt, adNumeric});
}

bool DB_Dll::ADOCurrency(int Qtype)
{
    return Qtype == ADODB::adCurrency;
}

bool DB_Dll::ADOBoolean(int Qtype)
{
    return Qtype == ADODB::adBoolean;
}

QString DB_Dll::ADOComilla(int Qtype)
{
    return adodate(Qtype) || ADOText(Qtype) ? QStringLiteral("'") : QString();
}

QString DB_Dll::TextoParaLike(const QString &texto)
{
    QString r;
    r.reserve(texto.size() + 4);
    for (const QChar c : texto) {
        if (c == u'%' || c == u'_' || c == u'[' || c == u'!')
            r += u'!';
        r += c;
    }
    return r;
}
