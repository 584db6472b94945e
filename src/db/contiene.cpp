#include "db/contiene.h"

#include "platform/ado/ado.h"

namespace Contiene {

namespace {

// Characters whose case folding FTS5's trigram tokenizer shares with ours (QChar::toCaseFolded):
// ASCII and the letters of Latin-1, which are all the operator types here. Any other breaks a run.
bool plegadoComun(char32_t c)
{
    if (c >= 0x20 && c < 0x7f)
        return true;
    return c >= 0xc0 && c <= 0xfe && c != 0xd7 && c != 0xf7;
}

QString comillas(const QString &s)
{
    return u'"' + QString(s).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

} // namespace

QStringList Tramos(const QString &patron, QChar escape, int minimo)
{
    QStringList tramos;
    std::u32string actual;
    auto cerrar = [&] {
        if (!actual.empty() && actual.size() >= size_t(minimo))
            tramos << QString::fromUcs4(actual.data(), qsizetype(actual.size()));
        actual.clear();
    };
    const QList<uint> p = patron.toUcs4();
    const char32_t esc = escape.isNull() ? 0 : char32_t(escape.unicode());
    for (qsizetype i = 0; i < p.size(); ++i) {
        char32_t c = p[i];
        if (esc && c == esc && i + 1 < p.size()) {
            c = p[++i];
        } else if (c == U'%' || c == U'_') {
            cerrar();
            continue;
        } else if (c == U'[') {
            // A set "[...]" (as our LIKE reads it: the first "]" two or more characters on); an
            // unclosed "[" is itself.
            qsizetype fin = -1;
            for (qsizetype j = i + 2; j < p.size(); ++j)
                if (p[j] == U']') {
                    fin = j;
                    break;
                }
            if (fin >= 0) {
                cerrar();
                i = fin;
                continue;
            }
        }
        if (!plegadoComun(c)) {
            cerrar();
            continue;
        }
        actual.push_back(c);
    }
    cerrar();
    return tramos;
}

QString ConsultaFts(const QStringList &tramos, const QStringList &columnas)
{
    if (tramos.isEmpty() || columnas.isEmpty())
        return QString();
    QStringList frases;
    for (const QString &t : tramos)
        frases << comillas(t);
    const QString todas = frases.join(QStringLiteral(" AND "));
    QStringList partes;
    for (const QString &c : columnas)
        partes << QStringLiteral("{%1} : (%2)").arg(c, todas);
    return partes.join(QStringLiteral(" OR "));
}

Filtro Acotar(SqlDialecto::Motor motor, Indice indice, const QString &claveSql, const QString &patron,
              QChar escape, const QStringList &columnas)
{
    Filtro f;
    if (motor != SqlDialecto::Motor::SQLite)
        return f;
    const QString consulta = ConsultaFts(Tramos(patron, escape), columnas);
    if (consulta.isEmpty())
        return f;
    const bool articulos = indice == Indice::Articulos;
    const QString tabla =
        articulos ? QStringLiteral("KD_CONTIENE_ARTICULOS") : QStringLiteral("KD_CONTIENE_CUENTAS");
    const QString clave = articulos ? QStringLiteral("IDARTICULO") : QStringLiteral("CODIGO");
    f.sql = QStringLiteral("%1 IN (SELECT %2 FROM %3 WHERE %3 MATCH ?)").arg(claveSql, clave, tabla);
    f.parametros << Valor(consulta);
    return f;
}

Filtro AcotarLetras(SqlDialecto::Motor motor, const QString &descripcionSql, const QString &codigoSql,
                    const QString &patron, QChar escape)
{
    Filtro f;
    if (motor != SqlDialecto::Motor::PostgreSQL || !Tramos(patron, escape).isEmpty())
        return f;
    // The runs go to the server separated by blanks: a blank inside a run (an escaped one) splits
    // it, and each piece is still held by the text.
    QStringList letras;
    for (const QString &t : Tramos(patron, escape, 1))
        letras << t.split(u' ', Qt::SkipEmptyParts);
    if (letras.isEmpty())
        return f;
    f.sql = QStringLiteral("kd_tiene_letras(%1, %2, ?)").arg(descripcionSql, codigoSql);
    f.parametros << Valor(letras.join(u' '));
    f.conviene = QStringLiteral("SELECT kd_letras_pocas(?)");
    return f;
}

Filtro SiConviene(ADODB::Connection &cn, const Filtro &f)
{
    if (f.conviene.isEmpty())
        return f;
    const auto rs = cn.Execute(f.conviene, f.parametros);
    if (rs && !rs->Eof() && rs->Fields(0).Value().CBool())
        return f;
    return {};
}

} // namespace Contiene
