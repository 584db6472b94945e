/*
 * Cuts T-SQL text into tokens, gives the small operations for searching and recombining them, and
 * writes them back as text for SQLite or PostgreSQL. A text goes through tokenizar(), its tokens
 * are split and regrouped by parenthesis depth, and unir() writes the result, quoting names where
 * needed. Tokens read from a text keep their offset in it, on which error messages, ordenMarcas()
 * and nombresDelTexto() rely. dividirLotes() works on raw text with its own scan of literals and
 * comments. The state kept between calls is constant word sets; text the tokenizer cannot read
 * ends in std::invalid_argument.
 */
#include "platform/sql/sqldialecto_lexico.h"

#include "platform/sql/sqldialecto_nombres.h"
#include <QHash>

#include <QSet>
#include <stdexcept>

namespace SqlDialecto::lexico {

namespace {

// What may follow the first character of a word, variable or temporary name. Letters and digits of
// other scripts count, so "año" is one word.
bool letraNombre(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'@' || c == u'#' || c == u'$';
}

// Digits are left out, so "1a" reads as the number 1 and the word a; "@" and "#" have their own
// branch in tokenizar().
bool inicioPalabra(QChar c)
{
    return c.isLetter() || c == u'_';
}

// The words either engine reserves, so a name spelled like one goes quoted.
const QSet<QString> &reservadas()
{
    // Entries must be in upper case, because reservadaMotor() raises the word before looking it
    // up. The set is built on the first call and shared afterwards.
    static const QSet<QString> r =
        palabras("ABORT ACTION ADD AFTER ALL ALTER ALWAYS ANALYSE ANALYZE AND ANY ARRAY AS ASC ASYMMETRIC "
                 "ATTACH AUTHORIZATION AUTOINCREMENT BEFORE BEGIN BETWEEN BINARY BOTH BY CASCADE CASE "
                 "CAST CHECK COLLATE COLLATION COLUMN COMMIT CONCURRENTLY CONFLICT CONSTRAINT CREATE "
                 "CROSS CURRENT CURRENT_CATALOG CURRENT_DATE CURRENT_ROLE CURRENT_SCHEMA CURRENT_TIME "
                 "CURRENT_TIMESTAMP CURRENT_USER DATABASE DEFAULT DEFERRABLE DEFERRED DELETE DESC DETACH "
                 "DISTINCT DO DROP EACH ELSE END ESCAPE EXCEPT EXCLUDE EXCLUSIVE EXISTS EXPLAIN FAIL "
                 "FALSE FETCH FILTER FIRST FOLLOWING FOR FOREIGN FREEZE FROM FULL GENERATED GLOB GRANT "
                 "GROUP GROUPS HAVING IF IGNORE ILIKE IMMEDIATE IN INDEX INDEXED INITIALLY INNER INSERT "
                 "INSTEAD INTERSECT INTO IS ISNULL JOIN KEY LAST LATERAL LEADING LEFT LIKE LIMIT "
                 "LOCALTIME LOCALTIMESTAMP MATCH MATERIALIZED NATURAL NO NOT NOTHING NOTNULL NULL NULLS "
                 "OF OFFSET ON ONLY OR ORDER OTHERS OUTER OVER OVERLAPS PARTITION PLACING PLAN PRAGMA "
                 "PRECEDING PRIMARY QUERY RAISE RANGE RECURSIVE REFERENCES REGEXP REINDEX RELEASE RENAME "
                 "REPLACE RESTRICT RETURNING RIGHT ROLLBACK ROW ROWS SAVEPOINT SELECT SESSION_USER SET "
                 "SIMILAR SOME SYMMETRIC TABLE TABLESAMPLE TEMP TEMPORARY THEN TIES TO TRAILING "
                 "TRANSACTION TRIGGER TRUE UNBOUNDED UNION UNIQUE UPDATE USER USING VACUUM VALUES "
                 "VARIADIC VERBOSE VIEW VIRTUAL WHEN WHERE WINDOW WITH WITHOUT");
    return r;
}

// True for names that can stand unquoted: ASCII letters, "_" and, after the first character,
// digits. The empty name, "2x", "a b" and "año" give false.
bool palabraAscii(QStringView s)
{
    if (s.isEmpty())
        return false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        const bool letra = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
        if (!letra && !(i > 0 && c >= u'0' && c <= u'9'))
            return false;
    }
    return true;
}

// Lowers A to Z alone and leaves other letters as they are: "AÑO" becomes "aÑo".
QString minusculasAscii(const QString &s)
{
    QString r = s;
    for (QChar &c : r)
        if (c.unicode() >= u'A' && c.unicode() <= u'Z')
            c = QChar(char16_t(c.unicode() + 32));
    return r;
}

// Quotes count as well as name characters: two quoted pieces written with nothing between them
// would read as one, the touching quotes being taken for a doubled one.
bool caracterDePalabra(QChar c)
{
    return letraNombre(c) || c == u'\'' || c == u'"';
}

} // namespace

QSet<QString> palabras(const char *lista)
{
    QSet<QString> r;
    for (const QString &p : QString::fromLatin1(lista).split(u' ', Qt::SkipEmptyParts))
        r.insert(p);
    return r;
}

// A delimited name such as [select] has another class, so it does not match a keyword here.
bool Token::es(const char *palabra) const
{
    return clase == Clase::Palabra && texto.compare(QLatin1String(palabra), Qt::CaseInsensitive) == 0;
}

bool Token::esNombre() const
{
    return clase == Clase::Palabra || clase == Clase::Nombre || clase == Clase::Temporal;
}

// Leaves by exception. cierre() has no return after its call to fallar(), so this must not come
// back.
void fallar(const QString &motivo)
{
    throw std::invalid_argument(motivo.toStdString());
}

// Positions are kept from 0 and shown from 1.
void fallar(const QString &motivo, const Token &donde)
{
    fallar(QStringLiteral("%1 (cerca de «%2», posición %3)").arg(motivo, donde.texto).arg(donde.pos + 1));
}

// Looks at this token alone. SET also stands inside UPDATE and SELECT inside a subquery, so the
// caller must know from the context whether a statement can start here.
bool iniciaSentencia(const Token &t)
{
    static const QSet<QString> inicios =
        palabras("SELECT INSERT UPDATE DELETE CREATE DROP ALTER IF BEGIN COMMIT ROLLBACK SET DECLARE EXEC "
                 "EXECUTE TRUNCATE WITH SAVE PRINT RETURN WHILE RAISERROR USE MERGE GRANT REVOKE");
    return t.clase == Clase::Palabra && inicios.contains(t.texto.toUpper());
}

// The branches are tried in order at each position, and the order matters: comments go before the
// symbols "-" and "/", N'...' before words, and pairs such as "<=" before single symbols. Tokens
// hold copies of their text, so they may outlive `sql`. Empty or blank text gives no tokens.
Tokens tokenizar(QStringView sql, bool *conComentarios)
{
    if (conComentarios)
        *conComentarios = false;
    Tokens r;
    const qsizetype n = sql.size();
    // Room for a token in every three characters (a list of values runs near one in two): a long
    // script does not move its tokens again and again.
    r.reserve(std::size_t(n / 3 + 8));
    qsizetype i = 0;
    bool espacio = false;
    // Gives a null character past the end, so looking one or two characters ahead needs no check
    // of the length.
    auto at = [&](qsizetype k) { return k < n ? sql[k] : QChar(); };
    // Takes the pending blank mark into the token and clears it, so the mark tells whether blanks
    // or a comment stood just before that token.
    auto emitir = [&](Clase c, QString t, qsizetype inicio) {
        Token tk;
        tk.clase = c;
        tk.texto = std::move(t);
        tk.espacio = espacio;
        tk.pos = int(inicio);
        r.push_back(std::move(tk));
        espacio = false;
    };
    auto sinCerrar = [&](const char *que, qsizetype inicio) {
        fallar(QStringLiteral("%1 sin cerrar (posición %2)").arg(QLatin1String(que)).arg(inicio + 1));
    };
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            espacio = true;
            ++i;
            continue;
        }
        const qsizetype inicio = i;
        if (c == u'-' && at(i + 1) == u'-') {
            while (i < n && sql[i] != u'\n' && sql[i] != u'\r')
                ++i;
            espacio = true;
            if (conComentarios)
                *conComentarios = true;
            continue;
        }
        if (c == u'/' && at(i + 1) == u'*') {
            if (conComentarios)
                *conComentarios = true;
            int nivel = 0; // T-SQL block comments nest
            while (i < n) {
                if (sql[i] == u'/' && at(i + 1) == u'*') {
                    ++nivel;
                    i += 2;
                } else if (sql[i] == u'*' && at(i + 1) == u'/') {
                    i += 2;
                    if (--nivel == 0)
                        break;
                } else {
                    ++i;
                }
            }
            if (nivel != 0)
                sinCerrar("comentario", inicio);
            espacio = true;
            continue;
        }
        // Checked before words, or the N would become a word of its own in front of the literal.
        const bool prefijoN = (c == u'N' || c == u'n') && at(i + 1) == u'\'';
        if (c == u'\'' || prefijoN) {
            qsizetype k = i + (prefijoN ? 2 : 1);
            for (;;) {
                if (k >= n)
                    sinCerrar("texto", inicio);
                if (sql[k] == u'\'') {
                    // A doubled quote is part of the literal, so both are skipped and the search
                    // for the end goes on.
                    if (at(k + 1) == u'\'') {
                        k += 2;
                        continue;
                    }
                    break;
                }
                ++k;
            }
            // The N is dropped but the quotes and doubled quotes stay: N'a''b' gives the text
            // 'a''b' with `unicode` set. The token's position is still that of the N.
            const qsizetype desde = prefijoN ? i + 1 : i;
            emitir(Clase::Cadena, sql.mid(desde, k + 1 - desde).toString(), inicio);
            r.back().unicode = prefijoN;
            i = k + 1;
            continue;
        }
        if (c == u'[' || c == u'"') {
            const QChar fin = c == u'[' ? u']' : u'"';
            QString nombre;
            qsizetype k = i + 1;
            for (;;) {
                if (k >= n)
                    sinCerrar("nombre", inicio);
                if (sql[k] == fin) {
                    if (at(k + 1) == fin) {
                        // Unlike literals, names are kept without delimiters and with doubled ones
                        // reduced: [a]]b] becomes a]b. nombreMotor() quotes them again for the
                        // engine.
                        nombre += fin;
                        k += 2;
                        continue;
                    }
                    break;
                }
                nombre += sql[k++];
            }
            emitir(Clase::Nombre, nombre, inicio);
            i = k + 1;
            continue;
        }
        if (c.isDigit() || (c == u'.' && at(i + 1).isDigit())) {
            qsizetype k = i;
            if (c == u'0' && (at(i + 1) == u'x' || at(i + 1) == u'X')) {
                k += 2;
                while (k < n && isxdigit(sql[k].toLatin1()))
                    ++k;
            } else {
                while (k < n && sql[k].isDigit())
                    ++k;
                if (at(k) == u'.') {
                    ++k;
                    while (k < n && sql[k].isDigit())
                        ++k;
                }
                // The "e" belongs to the number only when digits follow, with or without a sign.
                // "1e+5" is one number, while "1e" is the number 1 and the word e.
                if ((at(k) == u'e' || at(k) == u'E') &&
                    (at(k + 1).isDigit() ||
                     ((at(k + 1) == u'+' || at(k + 1) == u'-') && at(k + 2).isDigit()))) {
                    // Passes the "e" and the sign or first digit after it, which the condition has
                    // just checked.
                    k += 2;
                    while (k < n && sql[k].isDigit())
                        ++k;
                }
            }
            emitir(Clase::Numero, sql.mid(i, k - i).toString(), inicio);
            i = k;
            continue;
        }
        if (c == u'@' || c == u'#') {
            qsizetype k = i + 1;
            // A second "@" or "#" is taken here because letters are not required after it:
            // "@@ROWCOUNT" and "##t" are one token.
            if (at(k) == c)
                ++k;
            while (k < n && letraNombre(sql[k]))
                ++k;
            if (k == i + 1)
                fallar(QStringLiteral("carácter inesperado «%1» (posición %2)").arg(c).arg(i + 1));
            emitir(c == u'@' ? Clase::Variable : Clase::Temporal, sql.mid(i, k - i).toString(), inicio);
            i = k;
            continue;
        }
        if (inicioPalabra(c)) {
            qsizetype k = i + 1;
            while (k < n && letraNombre(sql[k]))
                ++k;
            emitir(Clase::Palabra, sql.mid(i, k - i).toString(), inicio);
            i = k;
            continue;
        }
        // "!" and ":" are accepted only within these pairs; alone they reach the error at the end
        // of the loop.
        static const char *const dobles[] = {
            "<=", ">=", "<>", "!=", "!<", "!>", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "=*", "::"};
        bool hecho = false;
        for (const char *d : dobles) {
            if (c == QLatin1Char(d[0]) && at(i + 1) == QLatin1Char(d[1])) {
                emitir(Clase::Simbolo, QString::fromLatin1(d), inicio);
                i += 2;
                hecho = true;
                break;
            }
        }
        if (hecho)
            continue;
        // "?": the marker of a value bound apart from the text (ADODB::Recordset::Open with values).
        if (QStringView(u"(),.;+-*/%=<>&|^~?").contains(c)) {
            emitir(Clase::Simbolo, QString(c), inicio);
            ++i;
            continue;
        }
        fallar(QStringLiteral("carácter inesperado «%1» (posición %2)").arg(c).arg(i + 1));
    }
    return r;
}

// Tells how the "?" of the output correspond to those of the source, so that bound values can
// follow them. Tokens carried over from the source keep their offset, which identifies the marker:
// when the second comes out first the result is 1, 0, and when the first is written twice it is 0,
// 0.
QList<int> ordenMarcas(Tramo salida, Tramo fuente)
{
    QHash<int, int> lugar; // a marker's offset in the source text -> its place
    for (const Token &t : fuente)
        if (t.esSimbolo("?"))
            lugar.insert(t.pos, int(lugar.size()));
    QList<int> r;
    bool enOrden = true;
    for (const Token &t : salida) {
        if (!t.esSimbolo("?"))
            continue;
        const auto it = lugar.constFind(t.pos);
        // A "?" made during the translation has no offset of a source marker, so no value could be
        // found for it.
        if (it == lugar.constEnd())
            fallar(QStringLiteral("una marca «?» que el texto no tiene"), t);
        // r.size() is still the place of the current marker in the output, as it is appended
        // afterwards.
        enOrden = enOrden && *it == int(r.size());
        r << *it;
    }
    // Both conditions are needed: with two source markers and only the first one written, the
    // order is right but the list 0 must stay.
    if (enOrden && r.size() == lugar.size())
        r.clear();
    return r;
}

// One set serves both engines, so a word reserved by either is quoted on both.
bool reservadaMotor(QStringView palabra)
{
    return reservadas().contains(palabra.toString().toUpper());
}

QString nombreMotor(const QString &nombre, Motor motor)
{
    if (palabraAscii(nombre) && !reservadaMotor(nombre))
        return nombre;
    // PostgreSQL folds unquoted names to lower case, so a quoted one must be lowered to mean the
    // same object: [Order] gives "order" there and "Order" on SQLite.
    QString n = motor == Motor::PostgreSQL ? minusculasAscii(nombre) : nombre;
    n.replace(u'"', QStringLiteral("\"\""));
    return u'"' + n + u'"';
}

// "##" is tested first because it also begins with "#". The two prefixes keep #t (kdtmp_t) and ##t
// (kdtmpg_t) apart.
QString nombreTemporal(const QString &escrito)
{
    if (escrito.startsWith(QLatin1String("##")))
        return QStringLiteral("kdtmpg_") + escrito.mid(2);
    return QStringLiteral("kdtmp_") + escrito.mid(1);
}

// Quotes only delimited and temporary names; words, literals and ready-made text go out as they
// stand. Blanks follow the source, plus those needed to keep neighbours apart.
QString unir(Tramo tokens, Motor motor)
{
    QString r;
    r.reserve(int(tokens.size()) * 8);
    for (const Token &t : tokens) {
        QString s;
        switch (t.clase) {
        case Clase::Nombre:
            s = nombreMotor(t.texto, motor);
            break;
        case Clase::Temporal:
            s = nombreMotor(nombreTemporal(t.texto), motor);
            break;
        default:
            s = t.texto;
            break;
        }
        if (s.isEmpty())
            continue;
        if (!r.isEmpty()) {
            const QChar a = r.back();
            const QChar b = s.front();
            // Pairs that would change meaning when joined: two words, "-" "-" and "/" "*" (which
            // would open a comment), or "<" and "=" (which would become one operator). Tokens put
            // together from different places may meet this way without a blank mark.
            const bool pegados = (caracterDePalabra(a) && caracterDePalabra(b)) || (a == u'-' && b == u'-') ||
                                 (a == u'/' && b == u'*') || (a == u'*' && b == u'/') ||
                                 (QStringView(u"<>!=").contains(a) && QStringView(u"<>=").contains(b));
            if (t.espacio || pegados)
                r += u' ';
        }
        r += s;
    }
    return r;
}

// Tokens made by this and the next two functions get no `pos`, since they stand nowhere in the
// source.
Token palabra(const QString &t, bool espacio)
{
    Token tk;
    tk.clase = Clase::Palabra;
    tk.texto = t;
    tk.espacio = espacio;
    return tk;
}

// A piece already in the engine's dialect, which unir() copies whole. Parentheses and commas
// inside it are not seen by cierre(), porComas() or buscarPalabra().
Token texto(const QString &t, bool espacio)
{
    Token tk;
    tk.clase = Clase::Texto;
    tk.texto = t;
    tk.espacio = espacio;
    return tk;
}

Token simbolo(const char *s, bool espacio)
{
    Token tk;
    tk.clase = Clase::Simbolo;
    tk.texto = QString::fromLatin1(s);
    tk.espacio = espacio;
    return tk;
}

// Returns a copy; the tokens behind `tokens` keep their own mark.
Tokens conEspacio(Tramo tokens, bool espacio)
{
    Tokens r(tokens.begin(), tokens.end());
    if (!r.empty())
        r.front().espacio = espacio;
    return r;
}

// `origen` must not be a stretch of `destino` itself, whose storage may move while it grows.
void agregar(Tokens &destino, Tramo origen)
{
    destino.insert(destino.end(), origen.begin(), origen.end());
}

void agregar(Tokens &destino, Tramo origen, bool espacioPrimero)
{
    const std::size_t n = destino.size();
    agregar(destino, origen);
    // With an empty `origen` there is no token at n to mark.
    if (destino.size() > n)
        destino[n].espacio = espacioPrimero;
}

// `i` must be at the opening "(". In "( a ( b ) )" from 0 the level goes 1, 2, 1, 0 and the result
// is 5. When nothing closes it, the error names the opening one.
std::size_t cierre(Tramo t, std::size_t i)
{
    int nivel = 0;
    for (std::size_t k = i; k < t.size(); ++k) {
        if (t[k].esSimbolo("("))
            ++nivel;
        else if (t[k].esSimbolo(")") && --nivel == 0)
            return k;
    }
    fallar(QStringLiteral("falta «)»"), t[i]);
}

// Cuts at commas outside parentheses: "a, f(b, c), d" gives three pieces. Nothing between commas
// gives an empty piece, and empty input gives one empty piece, so callers must tell "no arguments"
// apart. The pieces point into the tokens of `t`, which must outlive them.
std::vector<Tramo> porComas(Tramo t)
{
    std::vector<Tramo> r;
    int nivel = 0;
    std::size_t desde = 0;
    for (std::size_t k = 0; k < t.size(); ++k) {
        if (t[k].esSimbolo("("))
            ++nivel;
        else if (t[k].esSimbolo(")"))
            --nivel;
        else if (nivel == 0 && t[k].esSimbolo(",")) {
            r.push_back(t.subspan(desde, k - desde));
            desde = k + 1;
        }
    }
    r.push_back(t.subspan(desde));
    return r;
}

// Returns t.size() when the word is absent. Depth is counted from `desde`, so the search must
// start at the level where the word is wanted; a FROM inside a subquery in parentheses is passed
// over.
std::size_t buscarPalabra(Tramo t, const char *palabra, std::size_t desde)
{
    int nivel = 0;
    for (std::size_t k = desde; k < t.size(); ++k) {
        if (t[k].esSimbolo("("))
            ++nivel;
        else if (t[k].esSimbolo(")"))
            --nivel;
        else if (nivel == 0 && t[k].es(palabra))
            return k;
    }
    return t.size();
}

} // namespace SqlDialecto::lexico

namespace SqlDialecto {

// "A", "GO", "B" on three lines give two batches, "A" with its line break and "B" preceded by one.
// Batches of blanks alone are dropped. An unclosed literal or comment runs to the end of the text
// without an error here; tokenizar() reports it later.
QStringList dividirLotes(const QString &tsql)
{
    // A GO line splits only where a new token could start: not inside a literal, a delimited name or
    // a block comment that spans lines.
    QStringList lotes;
    const qsizetype n = tsql.size();
    qsizetype inicioLote = 0;
    qsizetype i = 0;
    auto at = [&](qsizetype k) { return k < n ? tsql[k] : QChar(); };
    auto cerrarLote = [&](qsizetype fin) {
        const QString lote = tsql.mid(inicioLote, fin - inicioLote);
        if (!lote.trimmed().isEmpty())
            lotes << lote;
    };
    auto esLineaGo = [&](qsizetype desde, qsizetype *finLinea) {
        qsizetype k = desde;
        while (k < n && tsql[k] != u'\n' && tsql[k] != u'\r')
            ++k;
        *finLinea = k;
        const QString linea = tsql.mid(desde, k - desde).trimmed();
        if (linea.size() < 2 || linea.left(2).compare(QLatin1String("GO"), Qt::CaseInsensitive) != 0)
            return false;
        const QString resto = linea.mid(2).trimmed();
        if (resto.isEmpty())
            return true;
        // Tells "GO 5" from words that begin alike, such as "GOTO".
        if (!linea[2].isSpace())
            return false;
        // Only a number may follow, so "GO x" does not split.
        for (QChar c : resto)
            if (!c.isDigit())
                return false;
        return true;
    };
    bool inicioLinea = true;
    while (i < n) {
        // Set by a line break met outside literals, names and comments, so a GO line within one of
        // those is not tested.
        if (inicioLinea) {
            inicioLinea = false;
            qsizetype fin = 0;
            if (esLineaGo(i, &fin)) {
                cerrarLote(i);
                // The next batch starts at the line break after GO, which then marks the start of
                // a line again.
                inicioLote = fin;
                i = fin;
                continue;
            }
        }
        const QChar c = tsql[i];
        if (c == u'\n' || c == u'\r') {
            inicioLinea = true;
            ++i;
        } else if (c == u'-' && at(i + 1) == u'-') {
            // Skipped whole so that an apostrophe in a comment does not open a literal and hide
            // the GO lines after it.
            while (i < n && tsql[i] != u'\n' && tsql[i] != u'\r')
                ++i;
        } else if (c == u'/' && at(i + 1) == u'*') {
            int nivel = 0;
            while (i < n) {
                if (tsql[i] == u'/' && at(i + 1) == u'*') {
                    ++nivel;
                    i += 2;
                } else if (tsql[i] == u'*' && at(i + 1) == u'/') {
                    i += 2;
                    if (--nivel == 0)
                        break;
                } else {
                    ++i;
                }
            }
        } else if (c == u'\'' || c == u'"' || c == u'[') {
            const QChar fin = c == u'[' ? u']' : c;
            ++i;
            while (i < n) {
                if (tsql[i] == fin) {
                    if (at(i + 1) == fin) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
        } else {
            ++i;
        }
    }
    cerrarLote(n);
    return lotes;
}

} // namespace SqlDialecto

// ---- Where the names of a text stand (sqldialecto_nombres.h)

namespace SqlDialecto {

namespace {

// Where the delimited name that starts at `inicio` ends (one past its closing delimiter); a doubled
// closing delimiter stands for itself. The tokenizer has read it, so it is closed.
qsizetype finDelimitado(const QString &t, qsizetype inicio)
{
    // Measures the name as written, since the token's text has lost its delimiters and doubled
    // characters.
    const QChar fin = t[inicio] == u'[' ? u']' : u'"';
    qsizetype k = inicio + 1;
    while (k < t.size()) {
        if (t[k] == fin) {
            if (k + 1 < t.size() && t[k + 1] == fin) {
                k += 2;
                continue;
            }
            return k + 1;
        }
        ++k;
    }
    return t.size();
}

} // namespace

QList<NombreEnTexto> nombresDelTexto(const QString &tsql)
{
    using lexico::Clase;
    // Offsets and lengths refer to `tsql` as given. Text that cannot be tokenized throws, as in
    // tokenizar().
    QList<NombreEnTexto> r;
    // The braces of an escape ("{fn ...}", "{MA_CUENTAS.x}") start no token: read as blanks, so the
    // names inside them count. A brace in a literal stays in it (it changes no boundary).
    QString legible;
    if (tsql.contains(u'{') || tsql.contains(u'}')) {
        legible = tsql;
        // One character replaces one, so the offsets found in `legible` hold for `tsql` too.
        for (QChar &c : legible)
            if (c == u'{' || c == u'}')
                c = u' ';
    }
    for (const lexico::Token &t : lexico::tokenizar(legible.isNull() ? tsql : legible)) {
        NombreEnTexto n;
        n.inicio = t.pos;
        switch (t.clase) {
        case Clase::Palabra:
            n.clase = NombreEnTexto::Clase::Palabra;
            n.largo = t.texto.size();
            break;
        case Clase::Variable:
            n.clase = NombreEnTexto::Clase::Variable;
            n.largo = t.texto.size();
            break;
        case Clase::Temporal:
            n.clase = NombreEnTexto::Clase::Temporal;
            n.largo = t.texto.size();
            break;
        case Clase::Nombre:
            n.clase = NombreEnTexto::Clase::Delimitado;
            // For [a]]b] the token's text has 3 characters, but the name takes up 6 in the source.
            n.largo = finDelimitado(tsql, t.pos) - t.pos;
            break;
        default:
            continue;
        }
        r << n;
    }
    return r;
}

} // namespace SqlDialecto
