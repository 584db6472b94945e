// Expressions and clauses: T-SQL functions, TOP, hints and the "+" of SQLite.

#include "platform/sql/sqldialecto_interno.h"
#include "platform/sql/sqldialecto_traductor.h"

#include <algorithm>
#include <QSet>

namespace SqlDialecto::traductor {

using namespace lexico;

namespace {

// Only bare words match, so a delimited name or a literal with the same text does not. The set
// must hold its words in upper case.
bool en(const QSet<QString> &s, const Token &t)
{
    return t.clase == Clase::Palabra && s.contains(t.texto.toUpper());
}

const QSet<QString> &sugerencias()
{
    static const QSet<QString> s =
        palabras("NOLOCK READUNCOMMITTED UPDLOCK ROWLOCK PAGLOCK TABLOCK TABLOCKX HOLDLOCK READPAST XLOCK "
                 "NOWAIT READCOMMITTED READCOMMITTEDLOCK REPEATABLEREAD SERIALIZABLE FASTFIRSTROW "
                 "NOEXPAND FORCESEEK FORCESCAN");
    return s;
}

// Whether the tokens between "(" and ")" are table hints only: NOLOCK, ROWLOCK, INDEX(...), ...
bool soloSugerencias(Tramo dentro)
{
    // An empty pair of parentheses is no hint list; a caller must leave it in place.
    if (dentro.empty())
        return false;
    for (Tramo parte : porComas(dentro)) {
        if (parte.empty())
            return false;
        // A part that begins with INDEX is accepted whatever follows it, since the index it names
        // can be anything.
        if (parte[0].es("INDEX")) {
            continue;
        }
        if (parte.size() != 1 || !en(sugerencias(), parte[0]))
            return false;
    }
    return true;
}

// Whether table hints lock the rows they read for update: UPDLOCK or XLOCK.
bool bloqueaFilas(Tramo hints)
{
    for (const Token &h : hints)
        if (h.es("UPDLOCK") || h.es("XLOCK"))
            return true;
    return false;
}

// The text of the mark: no token the tokenizer makes has it.
const QString &textoMarcaBloqueo()
{
    static const QString t = QStringLiteral("\u0001BLOQUEO");
    return t;
}

// Builds a literal from a plain value, doubling its apostrophes: O'Higgins becomes 'O''Higgins'.
// The value must come without its outer quotes.
Token cadena(const QString &valor, bool espacio)
{
    Token tk;
    tk.clase = Clase::Cadena;
    tk.texto = u'\'' + QString(valor).replace(u'\'', QStringLiteral("''")) + u'\'';
    tk.espacio = espacio;
    return tk;
}

// Reads an integer that must be written out in the text; `que` names it in the error. A marker, an
// expression or a signed number is refused, as each is something other than one number token.
int literalEntero(Tramo t, const char *que)
{
    // Drops any number of enclosing pairs, so ((5)) reads as 5.
    while (t.size() >= 2 && t.front().esSimbolo("(") && t.back().esSimbolo(")"))
        t = t.subspan(1, t.size() - 2);
    bool ok = false;
    // `ok` turns true only if toInt converts the token, so 1.5 or a number too large for int fails
    // as well.
    const int v = t.size() == 1 && t[0].clase == Clase::Numero ? t[0].texto.toInt(&ok) : 0;
    if (!ok)
        fallar(QStringLiteral("%1 debe ser un número entero escrito en el texto").arg(QLatin1String(que)),
               t.empty() ? Token() : t[0]);
    return v;
}

// Both functions answer for the current connection, so the insertion must have run on the same
// one. It stands for @@IDENTITY and SCOPE_IDENTITY() alike.
QString identidad(Motor motor)
{
    return motor == Motor::SQLite ? QStringLiteral("last_insert_rowid()") : QStringLiteral("lastval()");
}

// Everything except the "+" of SQLite, one parenthesis level at a time.
class Funciones {
public:
    explicit Funciones(Motor motor) : m_motor(motor) {}

    // Translates one level and calls itself for what lies inside parentheses. The counters and the
    // limit are local, so a subquery's TOP becomes a LIMIT before its own ")": (SELECT TOP 5 a
    // FROM t) gives (SELECT a FROM t LIMIT 5).
    Tokens nivel(Tramo t)
    {
        Tokens out;
        out.reserve(t.size() + 4);
        int selects = 0;
        bool compuesta = false;
        std::optional<int> limite;
        for (std::size_t i = 0; i < t.size();) {
            const Token &k = t[i];
            if (k.esSimbolo("(")) {
                const std::size_t j = cierre(t, i);
                out.push_back(k);
                agregar(out, nivel(t.subspan(i + 1, j - i - 1)));
                out.push_back(t[j]);
                i = j + 1;
                continue;
            }
            switch (k.clase) {
            case Clase::Variable:
                if (k.texto.compare(QLatin1String("@@IDENTITY"), Qt::CaseInsensitive) == 0) {
                    out.push_back(texto(identidad(m_motor), k.espacio));
                    ++i;
                    continue;
                }
                // There is no break after this: the code relies on fallar not returning, or
                // control would run into the symbol case.
                fallar(QStringLiteral("las variables no se admiten"), k);
            case Clase::Simbolo:
                // "Not less than" and "not greater than" turn into their plain equivalents: a !< b
                // is a >= b.
                if (k.texto == QLatin1String("!<") || k.texto == QLatin1String("!>")) {
                    out.push_back(simbolo(k.texto == QLatin1String("!<") ? ">=" : "<=", k.espacio));
                    ++i;
                    continue;
                }
                for (const char *o : {"+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "=*", "::"})
                    if (k.esSimbolo(o))
                        fallar(QStringLiteral("operador no admitido"), k);
                break;
            case Clase::Palabra:
                if (k.es("SELECT")) {
                    ++selects;
                    out.push_back(k);
                    ++i;
                    // DISTINCT or ALL comes before TOP, so it has to be copied first for TOP to be
                    // found.
                    if (i < t.size() && (t[i].es("DISTINCT") || t[i].es("ALL")))
                        out.push_back(t[i++]);
                    if (i < t.size() && t[i].es("TOP"))
                        i = top(t, i, &limite);
                    // Catches a limit in a second SELECT of the same level. A LIMIT at the end
                    // would apply to the whole union and not to that one SELECT.
                    if (limite && selects > 1)
                        fallar(QStringLiteral("TOP en una consulta compuesta no se admite"), k);
                    continue;
                }
                if (k.es("UNION") || k.es("EXCEPT") || k.es("INTERSECT")) {
                    // Remembered for the check at the end, which is the one that catches (SELECT a
                    // FROM t) UNION SELECT TOP 5 b FROM u: the first SELECT sits one level down,
                    // so `selects` is only 1 here.
                    compuesta = true;
                    if (limite)
                        fallar(QStringLiteral("TOP en una consulta compuesta no se admite"), k);
                    break;
                }
                if (k.es("APPLY") || k.es("PIVOT") || k.es("UNPIVOT") || k.es("OUTPUT"))
                    fallar(QStringLiteral("%1 no se admite").arg(k.texto.toUpper()), k);
                // The clause is dropped together with the collation's name, which must contain
                // _CI; any other is refused rather than silently losing its case-sensitive
                // comparison.
                if (k.es("COLLATE") && i + 1 < t.size()) {
                    if (!t[i + 1].texto.contains(QLatin1String("_CI"), Qt::CaseInsensitive))
                        fallar(QStringLiteral("solo se admiten intercalaciones sin distinción de mayúsculas"),
                               t[i + 1]);
                    i += 2;
                    continue;
                }
                if (k.es("OPTION") && i + 1 < t.size() && t[i + 1].esSimbolo("(")) {
                    i = cierre(t, i + 1) + 1; // query hints
                    continue;
                }
                // It is written without parentheses in T-SQL, so the function branch below would
                // not pick it up.
                if (k.es("CURRENT_TIMESTAMP") && !(i + 1 < t.size() && t[i + 1].esSimbolo("("))) {
                    out.push_back(texto(QStringLiteral("kd_getdate()"), k.espacio));
                    ++i;
                    continue;
                }
                // A word before "(" is a call unless it is reserved, as in IN ( or VALUES (; LEFT
                // and RIGHT are reserved and functions too. After INTO, TABLE, REFERENCES or VIEW
                // the word names an object with a column list: in INSERT INTO LOG (A), LOG must
                // not turn into a function.
                if (i + 1 < t.size() && t[i + 1].esSimbolo("(") &&
                    (!esClave(k) || k.es("LEFT") || k.es("RIGHT")) &&
                    !(!out.empty() && (out.back().es("INTO") || out.back().es("TABLE") ||
                                       out.back().es("REFERENCES") || out.back().es("VIEW")))) {
                    const std::size_t j = cierre(t, i + 1);
                    funcion(k, t.subspan(i + 2, j - i - 2), out);
                    i = j + 1;
                    continue;
                }
                break;
            default:
                break;
            }
            out.push_back(k);
            ++i;
        }
        // TOP stands at the front and LIMIT at the end, so the number waits until the level has
        // been copied and lands after any ORDER BY.
        if (limite) {
            if (compuesta)
                fallar(QStringLiteral("TOP en una consulta compuesta no se admite"));
            out.push_back(palabra(QStringLiteral("LIMIT"), true));
            out.push_back(texto(QString::number(*limite), true));
        }
        return out;
    }

private:
    // TOP n | TOP (n) [PERCENT] [WITH TIES] at `i`; gives the index after it.
    std::size_t top(Tramo t, std::size_t i, std::optional<int> *limite)
    {
        const Token &inicio = t[i];
        std::size_t j = i + 1;
        if (j >= t.size())
            fallar(QStringLiteral("TOP incompleto"), inicio);
        int n = 0;
        // With parentheses the whole content must be the number; without them exactly one token is
        // taken, as the next already belongs to the column list.
        if (t[j].esSimbolo("(")) {
            const std::size_t c = cierre(t, j);
            n = literalEntero(t.subspan(j + 1, c - j - 1), "El valor de TOP");
            j = c + 1;
        } else {
            n = literalEntero(t.subspan(j, 1), "El valor de TOP");
            ++j;
        }
        if (j < t.size() && t[j].es("PERCENT")) {
            // Only 100 is accepted, and it leaves *limite unset, so no LIMIT is written.
            if (n != 100)
                fallar(QStringLiteral("TOP ... PERCENT no se admite"), t[j]);
            ++j; // TOP 100 PERCENT: every row
        } else {
            *limite = n;
        }
        // Refused because LIMIT cuts at the exact count and would lose the tied rows.
        if (j + 1 < t.size() && t[j].es("WITH") && t[j + 1].es("TIES"))
            fallar(QStringLiteral("TOP ... WITH TIES no se admite"), t[j]);
        return j;
    }

    // Gives each argument already translated. Empty parentheses give no arguments, which lets
    // exigir check for zero, while a gap as in f(a,,b) is an error.
    std::vector<Tokens> argumentos(Tramo dentro)
    {
        std::vector<Tokens> r;
        if (dentro.empty())
            return r;
        for (Tramo a : porComas(dentro)) {
            if (a.empty())
                fallar(QStringLiteral("falta un argumento"));
            r.push_back(nivel(a));
        }
        return r;
    }

    // Both bounds are inclusive. Callers run it before they index into `args`.
    void exigir(const Token &f, const std::vector<Tokens> &args, std::size_t minimo, std::size_t maximo)
    {
        if (args.size() < minimo || args.size() > maximo)
            fallar(QStringLiteral("cantidad de argumentos incorrecta"), f);
    }

    // The unit may be a bare word, a delimited name or a literal, whose quotes are cut off before
    // the lookup. An empty answer from unidadFecha means the unit is unknown.
    QString unidad(Tramo u, const Token &f)
    {
        if (u.size() != 1 ||
            !(u[0].clase == Clase::Palabra || u[0].clase == Clase::Nombre || u[0].clase == Clase::Cadena))
            fallar(QStringLiteral("unidad de fecha no reconocida"), f);
        QString escrito = u[0].texto;
        if (u[0].clase == Clase::Cadena)
            escrito = escrito.mid(1, escrito.size() - 2);
        const QString c = interno::unidadFecha(escrito);
        if (c.isEmpty())
            fallar(QStringLiteral("unidad de fecha no reconocida"), u[0]);
        return c;
    }

    // The whole CAST as the engine side writes it (it cuts texts, rounds decimals, ...).
    Tokens cast(const Tokens &valor, const QString &tipoTsql, bool espacio)
    {
        // The operand's "+" and collations must be settled here for SQLite: the result is a single
        // text token, and the passes that run later in `expresion` cannot look inside it.
        const Tokens v = m_motor == Motor::SQLite ? colacionesSqlite(sumasSqlite(valor)) : valor;
        return {
            texto(interno::expresionCast(unir(conEspacio(v, false), m_motor), tipoTsql, m_motor), espacio)};
    }

    // Appends the translation of one call to `out`. Refused names go first, then CONVERT and CAST,
    // whose types are not expressions and so must not pass through argumentos; then the calls that
    // change shape, and last those that change only their name or nothing.
    void funcion(const Token &f, Tramo dentro, Tokens &out)
    {
        const QString n = f.texto.toUpper();
        const bool sp = f.espacio;
        // Only the name changes for these: the arguments keep their number and order.
        static const QHash<QString, QString> nombres{
            {QStringLiteral("ISNULL"), QStringLiteral("COALESCE")},
            {QStringLiteral("LEN"), QStringLiteral("kd_len")},
            {QStringLiteral("CHARINDEX"), QStringLiteral("charindex")},
            {QStringLiteral("SUBSTRING"), QStringLiteral("substr")},
            {QStringLiteral("LEFT"), QStringLiteral("kd_left")},
            {QStringLiteral("RIGHT"), QStringLiteral("kd_right")},
            {QStringLiteral("REPLICATE"), QStringLiteral("kd_replicate")},
            {QStringLiteral("SPACE"), QStringLiteral("kd_space")},
            {QStringLiteral("ISNUMERIC"), QStringLiteral("kd_isnumeric")},
            {QStringLiteral("COUNT_BIG"), QStringLiteral("count")},
            {QStringLiteral("SESSION_CONTEXT"), QStringLiteral("kd_session_context")},
        };
        // These are refused by name because an unlisted function passes through under its own name
        // at the end.
        static const QSet<QString> noAdmitidas = palabras(
            "STR STUFF PATINDEX FORMAT DATENAME DATALENGTH NEWID OBJECT_ID IDENT_CURRENT EOMONTH "
            "CONCAT TRY_CONVERT TRY_CAST PARSE RAND REVERSE QUOTENAME DATEFROMPARTS ISDATE CHOOSE "
            "SOUNDEX DIFFERENCE USER_NAME SUSER_SNAME HOST_NAME APP_NAME DB_NAME GETUTCDATE "
            "SYSUTCDATETIME COL_LENGTH CHECKSUM BINARY_CHECKSUM ERROR_MESSAGE ERROR_NUMBER OPENQUERY "
            "OPENROWSET CONTAINS FREETEXT");
        if (noAdmitidas.contains(n))
            fallar(QStringLiteral("la función %1 no se admite").arg(n), f);
        if (n == u"CONVERT")
            return convert(f, dentro, out);
        if (n == u"CAST") {
            // In CAST(a AS INT) the AS is at 1, so the value is the first token and the type
            // starts at 2. An index of 0 means no value, and the span's size means no AS.
            const std::size_t as = ultimoAs(dentro);
            if (as == dentro.size() || as == 0)
                fallar(QStringLiteral("CAST sin AS"), f);
            return agregar(out, cast(nivel(dentro.first(as)), textoTipo(dentro.subspan(as + 1)), sp));
        }
        const std::vector<Tokens> args = argumentos(dentro);
        // Swaps the first argument for the unit as a string literal and keeps the rest. The unit
        // is read from `dentro`, as written, and not from the translated arguments; the count is
        // checked first so that the first item exists.
        auto conUnidad = [&](const char *funcionMotor, std::size_t cuantos) {
            exigir(f, args, cuantos, cuantos);
            std::vector<Tokens> a{Tokens{cadena(unidad(porComas(dentro)[0], f), false)}};
            a.insert(a.end(), args.begin() + 1, args.end());
            agregar(out, llamada(QString::fromLatin1(funcionMotor), sp, a));
        };
        if (n == u"DATEADD")
            return conUnidad("kd_dateadd", 3);
        if (n == u"DATEDIFF")
            return conUnidad("kd_datediff", 3);
        if (n == u"DATEPART")
            return conUnidad("kd_datepart", 2);
        // YEAR(x) is handled as DATEPART(year, x), through the same unit lookup.
        if (n == u"YEAR" || n == u"MONTH" || n == u"DAY") {
            exigir(f, args, 1, 1);
            const QString u = interno::unidadFecha(n.toLower());
            return agregar(out,
                           llamada(QStringLiteral("kd_datepart"), sp, {Tokens{cadena(u, false)}, args[0]}));
        }
        if (n == u"GETDATE" || n == u"SYSDATETIME" || n == u"SCOPE_IDENTITY") {
            exigir(f, args, 0, 0);
            out.push_back(
                texto(n == u"SCOPE_IDENTITY" ? identidad(m_motor) : QStringLiteral("kd_getdate()"), sp));
            return;
        }
        if (n == u"ROUND") {
            exigir(f, args, 2, 3);
            // The third argument chooses truncation when it is not 0, so it must be a literal for
            // the choice to be known here. A 0 is simply dropped: ROUND(x, 2, 0) and ROUND(x, 2)
            // give the same call.
            if (args.size() == 3 && literalEntero(porComas(dentro)[2], "La función de ROUND") != 0)
                fallar(QStringLiteral("ROUND que trunca no se admite"), f);
            return agregar(out, llamada(QStringLiteral("kd_redondear"), sp, {args[0], args[1]}));
        }
        // LOG with one argument is the natural logarithm in T-SQL, while log(x) is base 10 in both
        // engines.
        if (n == u"LOG" && args.size() == 1)
            return agregar(out, llamada(QStringLiteral("ln"), sp, args));
        if (n == u"CHAR")
            return agregar(
                out, llamada(m_motor == Motor::PostgreSQL ? QStringLiteral("chr") : QStringLiteral("char"),
                             sp, args));
        // IIF(c, a, b) becomes CASE WHEN c THEN a ELSE b END.
        if (n == u"IIF") {
            exigir(f, args, 3, 3);
            Tokens r{palabra(QStringLiteral("CASE"), sp), palabra(QStringLiteral("WHEN"), true)};
            agregar(r, args[0], true);
            r.push_back(palabra(QStringLiteral("THEN"), true));
            agregar(r, args[1], true);
            r.push_back(palabra(QStringLiteral("ELSE"), true));
            agregar(r, args[2], true);
            r.push_back(palabra(QStringLiteral("END"), true));
            return agregar(out, r);
        }
        const auto nuevo = nombres.constFind(n);
        Token nombre = f;
        if (nuevo != nombres.constEnd())
            nombre.texto = *nuevo;
        out.push_back(nombre);
        out.push_back(simbolo("("));
        // The content is translated in one piece, which keeps its commas and spacing. `args` has
        // served here only to refuse empty arguments.
        agregar(out, nivel(dentro));
        out.push_back(simbolo(")"));
    }

    // Gives the span's size when there is no AS. The last one is the right one because the type
    // closes the call: in CAST(CAST(a AS INT) AS CHAR) an inner AS always comes earlier.
    static std::size_t ultimoAs(Tramo t)
    {
        std::size_t r = t.size();
        for (std::size_t k = buscarPalabra(t, "AS"); k < t.size(); k = buscarPalabra(t, "AS", k + 1))
            r = k;
        return r;
    }

    // The type comes first and the value second, the reverse of CAST. A style gives date functions
    // for text and date types; everything else ends in a plain cast.
    void convert(const Token &f, Tramo dentro, Tokens &out)
    {
        const std::vector<Tramo> partes = porComas(dentro);
        if (partes.size() < 2 || partes.size() > 3 || partes[0].empty() || partes[1].empty())
            fallar(QStringLiteral("cantidad de argumentos incorrecta"), f);
        const QString tipo = textoTipo(partes[0]);
        // The type's name without its length, to compare with the sets below, which are in lower
        // case.
        const QString base = partes[0][0].texto.toLower();
        Tokens valor = nivel(partes[1]);
        static const QSet<QString> textos = palabras("varchar nvarchar char nchar text ntext");
        static const QSet<QString> fechas = palabras("datetime smalldatetime date datetime2");
        // The style counts only for these types: in CONVERT(INT, x, 1) the third argument is left
        // out and the value is cast.
        if (partes.size() == 3 && (textos.contains(base) || fechas.contains(base))) {
            const int estilo = literalEntero(partes[2], "El estilo de CONVERT");
            // A null pointer means the style is unknown; it must be checked before `*e` is used
            // below.
            const interno::EstiloFecha *e = interno::estiloFecha(estilo);
            if (!e)
                fallar(QStringLiteral("el estilo %1 de CONVERT no se admite").arg(estilo), f);
            const Tokens numero{texto(QString::number(estilo), true)};
            if (textos.contains(base)) {
                // The text of a style is cut to varchar(n) only when n is shorter than it.
                const Tokens r = llamada(QStringLiteral("kd_texto_fecha"), f.espacio, {valor, numero});
                const std::size_t largo = largoTipo(partes[0]);
                // A length of 0 means none was given, so nothing is cut. For a style of 10
                // characters, varchar(5) needs the cast and varchar(20) does not.
                return agregar(out, largo && largo < largoFijo(*e) ? cast(r, tipo, f.espacio) : r);
            }
            Tokens r = llamada(QStringLiteral("kd_fecha_texto"), f.espacio, {valor, numero});
            // Only `date` needs the extra cast; the other date types take the function's result as
            // it is.
            if (base == u"date")
                r = cast(r, tipo, f.espacio);
            return agregar(out, r);
        }
        agregar(out, cast(valor, tipo, f.espacio));
    }

    // The n of varchar(n); 0 when not given.
    static std::size_t largoTipo(Tramo tipo)
    {
        // The tokens are name, "(", n, ")", so n is at 2. In varchar(max) that token is a word,
        // which also gives 0.
        if (tipo.size() >= 3 && tipo[2].clase == Clase::Numero)
            return std::size_t(tipo[2].texto.toInt());
        return 0;
    }

    // How long the text of a style always is (SIZE_MAX when it varies, e.g. with month names).
    static std::size_t largoFijo(const interno::EstiloFecha &e)
    {
        const QString formato = QString::fromLatin1(e.formatoQt);
        if (formato.contains(QLatin1String("MMM")) || formato.contains(QLatin1String("ddd")) ||
            formato.contains(QLatin1String("ap"), Qt::CaseInsensitive))
            return SIZE_MAX;
        // Measured by formatting a sample whose month, day, hour, minute and second all have two
        // digits, so a field without zero padding counts at its widest. "yyyyMMdd" gives 8.
        return std::size_t(QDateTime(QDate(2000, 12, 31), QTime(23, 59, 59, 999)).toString(formato).size());
    }

    Motor m_motor;
};

} // namespace

// Builds name(a, b) as tokens: `espacio` is the space before the name, and each argument after the
// first gets one in front.
Tokens llamada(const QString &nombre, bool espacio, const std::vector<Tokens> &args)
{
    Tokens r{palabra(nombre, espacio), simbolo("(")};
    for (std::size_t k = 0; k < args.size(); ++k) {
        if (k > 0)
            r.push_back(simbolo(","));
        agregar(r, args[k], k > 0);
    }
    r.push_back(simbolo(")"));
    return r;
}

bool esClave(const Token &t)
{
    // T-SQL's reserved words (never a plain name there) that the translator meets in expressions.
    static const QSet<QString> claves =
        palabras("ADD ALL ALTER AND ANY AS ASC BEGIN BETWEEN BY CASE CHECK COLLATE COLUMN COMMIT "
                 "CONSTRAINT CREATE CROSS CURRENT DECLARE DEFAULT DELETE DESC DISTINCT DROP ELSE END "
                 "ESCAPE EXCEPT EXEC EXECUTE EXISTS FOR FOREIGN FROM FULL GRANT GROUP HAVING IF IN INDEX "
                 "INNER INSERT INTERSECT INTO IS JOIN KEY LEFT LIKE MERGE NOT NULL OF ON OPTION OR ORDER "
                 "OUTER OVER PERCENT PIVOT PRIMARY PRINT REFERENCES RETURN REVOKE RIGHT ROLLBACK SAVE "
                 "SELECT SET SOME TABLE THEN TOP TRAN TRANSACTION TRUNCATE UNION UNIQUE UNPIVOT UPDATE "
                 "USE VALUES VIEW WHEN WHERE WHILE WITH");
    // A delimited name such as [KEY] is of another class, so it is never taken for a reserved
    // word.
    return t.clase == Clase::Palabra && claves.contains(t.texto.toUpper());
}

// Gives the type in one uniform spelling: VARCHAR( 10 ) becomes "varchar(10)" and DECIMAL(18,2)
// becomes "decimal(18, 2)". Arguments other than numbers and MAX are refused.
QString textoTipo(Tramo t)
{
    if (t.empty() || !(t[0].clase == Clase::Palabra || t[0].clase == Clase::Nombre)) // int, [int]
        fallar(QStringLiteral("tipo de dato no reconocido"), t.empty() ? Token() : t[0]);
    QString r = t[0].texto.toLower();
    if (t.size() == 1)
        return r;
    // The parenthesis must close at the last token, so anything written after the type is an
    // error.
    if (!t[1].esSimbolo("(") || cierre(t, 1) != t.size() - 1)
        fallar(QStringLiteral("tipo de dato no reconocido"), t[0]);
    QStringList args;
    // Leaves out the name and both parentheses: decimal(18,2) has six tokens, and the three from
    // index 2 are 18, the comma and 2.
    for (Tramo a : porComas(t.subspan(2, t.size() - 3))) {
        if (a.size() != 1 || !(a[0].clase == Clase::Numero || a[0].es("MAX")))
            fallar(QStringLiteral("tipo de dato no reconocido"), t[0]);
        args << a[0].texto.toLower();
    }
    return r + u'(' + args.join(QStringLiteral(", ")) + u')';
}

// A token that stands where a locking hint was, so the request to lock outlives the hint's
// removal. esMarcaBloqueo recognises it by class and text, so both must stay in step.
Token marcaBloqueo()
{
    Token m;
    m.clase = Clase::Simbolo;
    m.texto = textoMarcaBloqueo();
    return m;
}

bool esMarcaBloqueo(const Token &t)
{
    return t.clase == Clase::Simbolo && t.texto == textoMarcaBloqueo();
}

// Drops the dbo owner and the table hints, working in place on its own copy of the tokens. Other
// parenthesised lists after WITH or a name stay as they are.
Tokens normalizar(Tokens t)
{
    // Kept tokens move down to `w`; the rules only look at tokens from `i` on, which are untouched.
    std::size_t w = 0;
    bool trasPunto = false; // the token before `i` in the text was "."
    for (std::size_t i = 0; i < t.size(); ++i) {
        const bool puntoAntes = trasPunto;
        // Cleared up front so that the branches that `continue` leave it false; only a kept "."
        // sets it again at the end of the pass.
        trasPunto = false;
        Token &k = t[i];
        // The owner: dbo.TABLA, [dbo].[TABLA]
        if ((k.clase == Clase::Palabra || k.clase == Clase::Nombre) &&
            k.texto.compare(QLatin1String("dbo"), Qt::CaseInsensitive) == 0 && i + 2 < t.size() &&
            t[i + 1].esSimbolo(".") && t[i + 2].esNombre() && !puntoAntes) {
            // The name takes over the spacing of the owner it replaces, so dbo.TABLA after FROM
            // does not stick to it.
            const bool espacio = k.espacio;
            t[w] = std::move(t[i + 2]);
            t[w++].espacio = espacio;
            // Together with the loop's own step this passes over dbo, "." and the name. In
            // dbo.TABLA.COL the scan goes on at the second ".", giving TABLA.COL.
            i += 2;
            continue;
        }
        // Table hints: WITH (NOLOCK), WITH(ROWLOCK, UPDLOCK), and the older bare (NOLOCK) after a name.
        // A hint that locks the rows read for update leaves its mark.
        if (k.es("WITH") && i + 1 < t.size() && t[i + 1].esSimbolo("(")) {
            const std::size_t j = cierre(t, i + 1);
            if (soloSugerencias(Tramo(t).subspan(i + 2, j - i - 2))) {
                // The content is examined before the mark is written at `w`, which never runs
                // ahead of `i`, so no unread token is overwritten.
                if (bloqueaFilas(Tramo(t).subspan(i + 2, j - i - 2)))
                    t[w++] = marcaBloqueo();
                i = j;
                continue;
            }
        }
        // Looks at the last kept token, so it also works after a removed owner: dbo.T (NOLOCK) has
        // T before the parenthesis. Reserved words are excluded because their parentheses are
        // syntax.
        if (k.esSimbolo("(") && w > 0 && t[w - 1].esNombre() && !esClave(t[w - 1])) {
            const std::size_t j = cierre(t, i);
            // False for "()", so a call without arguments keeps its parentheses.
            bool soloBloqueos = j > i + 1;
            for (std::size_t m = i + 1; soloBloqueos && m < j; ++m)
                if (!(en(sugerencias(), t[m]) || t[m].esSimbolo(",")))
                    soloBloqueos = false;
            if (soloBloqueos) {
                if (bloqueaFilas(Tramo(t).subspan(i + 1, j - i - 1)))
                    t[w++] = marcaBloqueo();
                i = j;
                continue;
            }
        }
        // Must be read before the move below, which may leave the token's text empty.
        trasPunto = k.esSimbolo(".");
        if (w != i)
            t[w] = std::move(k);
        ++w;
    }
    // Cuts off the moved-from tokens left beyond the last kept one.
    t.resize(w);
    return t;
}

namespace {

// The end of a trimmed column at i: LTRIM(...) and RTRIM(...) around a (qualified) column name, at
// least one of them; 0 when none starts there.
std::size_t finRecortada(Tramo t, std::size_t i, bool dentro = false)
{
    if (i + 1 < t.size() && (t[i].es("LTRIM") || t[i].es("RTRIM")) && t[i + 1].esSimbolo("(")) {
        // The inner call has `dentro` set, which is what allows a column name there; at the
        // outermost level a bare column gives 0. For LTRIM(RTRIM(a.b)) the ends are 7 after the
        // name, 8 after RTRIM and 9 after LTRIM.
        const std::size_t fin = finRecortada(t, i + 2, true);
        return fin != 0 && fin < t.size() && t[fin].esSimbolo(")") ? fin + 1 : 0;
    }
    if (!dentro || i >= t.size() || !t[i].esNombre() || esClave(t[i]))
        return 0;
    std::size_t k = i + 1;
    while (k + 1 < t.size() && t[k].esSimbolo(".") && t[k + 1].esNombre())
        k += 2;
    return k;
}

// Where a condition of its own starts: the operand before it is not part of a longer expression.
bool iniciaCondicion(Tramo t, std::size_t i)
{
    if (i == 0)
        return true;
    // After any other token, such as the "+" in a + LTRIM(b) IN (...), the operand is longer than
    // it looks, and rewriting only its tail would change the condition.
    const Token &a = t[i - 1];
    return a.esSimbolo("(") || a.es("WHERE") || a.es("AND") || a.es("OR") || a.es("NOT") || a.es("ON") ||
           a.es("WHEN") || a.es("HAVING");
}

// PostgreSQL: "LTRIM(RTRIM(col)) IN (v1, v2, ...)" as "(LTRIM(RTRIM(col)) = v1 OR ...)" when every
// item is a value or a marker. Text comparisons resolve to functions of their own (see
// indicesTextoPg), which the server expands into an indexed comparison inside "=" but not inside the
// "= ANY" that IN becomes: a list of codes would read the whole table.
Tokens listasRecortadasPostgres(Tokens t)
{
    Tokens r;
    bool cambio = false;
    for (std::size_t i = 0; i < t.size();) {
        const std::size_t fin = iniciaCondicion(t, i) ? finRecortada(t, i) : 0;
        // LTRIM(c) NOT IN (...) has NOT at `fin`, so it is left alone.
        if (fin == 0 || fin + 1 >= t.size() || !t[fin].es("IN") || !t[fin + 1].esSimbolo("(")) {
            r.push_back(t[i++]);
            continue;
        }
        const std::size_t c = cierre(t, fin + 1);
        const std::vector<Tramo> items = porComas(Tramo(t).subspan(fin + 2, c - fin - 2));
        // Each item must be a single token, so a list with -5 or a subquery stays as IN.
        const bool valores = !items.empty() && std::all_of(items.begin(), items.end(), [](Tramo v) {
            return v.size() == 1 &&
                   (v[0].clase == Clase::Cadena || v[0].clase == Clase::Numero || v[0].esSimbolo("?"));
        });
        if (!valores) {
            // Copies just this token; the following ones are still examined, so a condition inside
            // the list can be rewritten.
            r.push_back(t[i++]);
            continue;
        }
        const Tramo columna = Tramo(t).subspan(i, fin - i);
        // The parentheses keep the OR chain apart from a neighbouring AND or a NOT before it.
        // LTRIM(c) IN ('a', ?) gives (LTRIM(c) = 'a' OR LTRIM(c) = ?); each item is written once
        // and in order, so the markers keep their places.
        r.push_back(simbolo("(", t[i].espacio));
        for (std::size_t k = 0; k < items.size(); ++k) {
            if (k > 0)
                r.push_back(palabra(QStringLiteral("OR")));
            agregar(r, columna, k > 0);
            r.push_back(simbolo("=", true));
            agregar(r, items[k], true);
        }
        r.push_back(simbolo(")"));
        cambio = true;
        i = c + 1;
    }
    return cambio ? r : t;
}

} // namespace

// The functions are translated first for both engines, and the engine's own passes work on that
// result. For SQLite they nest, so valoresSqlite runs first, then sumasSqlite and last
// colacionesSqlite; any other engine takes the PostgreSQL path.
Tokens expresion(Tramo t, Motor motor)
{
    Tokens a = Funciones(motor).nivel(t);
    if (motor == Motor::SQLite)
        return colacionesSqlite(sumasSqlite(valoresSqlite(a)));
    return listasRecortadasPostgres(std::move(a));
}

QString textoExpresion(Tramo t, Motor motor)
{
    return unir(expresion(t, motor), motor);
}

// Wraps a finished SQL text; the other fields of the instruction keep their defaults.
Instruccion sentencia(const QString &sql)
{
    Instruccion p;
    p.sql = sql;
    return p;
}

} // namespace SqlDialecto::traductor
