// SQLite side of the SQL dialect: the collations and the functions that prepararSQLite() registers
// on each connection, so the rewritten texts compare text as SQL Server does (without regard to
// case, trailing blanks ignored) and find the T-SQL functions SQLite lacks.

#include "platform/estado_global.h"
#include "platform/reloj.h"
#include "platform/sql/sqldialecto_interno.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <QHash>
#include <QRegularExpression>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace SqlDialecto {

namespace {

using interno::textoFechaHora;

// Held while g_reloj is replaced in fijarRelojSQLite() or copied in fGetdate(), so a statement on
// one thread never reads a std::function that another thread is assigning.
std::mutex g_mutexReloj;
// Replacement clock for every connection in the process; while it is empty, fGetdate() falls back
// to Reloj or the system clock.
KD_GLOBAL(std::function<QDateTime()>, g_reloj);

const char kErrorFecha[] = "Error de conversión al convertir una cadena de caracteres en fecha y/u hora.";

// ---- Text --------------------------------------------------------------------------------------

bool esAscii(const unsigned char *p, int n)
{
    for (int i = 0; i < n; ++i)
        if (p[i] >= 0x80)
            return false;
    return true;
}

// Must fold ASCII exactly as QChar::toCaseFolded() does, because compararKdci() decides some pairs
// here and others through plegar(). 'A' (65) gives 97; digits and signs stay as they are.
char32_t plegarAscii(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? char32_t(c + 32) : char32_t(c);
}

// The text case folded, one code point per character (simple folding keeps the positions).
std::u32string plegar(const unsigned char *p, int n)
{
    std::u32string r;
    // Pure ASCII has one byte per character, so it is folded in place without going through
    // UTF-16.
    if (esAscii(p, n)) {
        r.resize(size_t(n));
        for (int i = 0; i < n; ++i)
            r[size_t(i)] = plegarAscii(p[i]);
        return r;
    }
    // toUcs4() joins surrogate pairs, so U+1F600, four bytes in UTF-8 and two units in UTF-16,
    // takes one position. CHARINDEX positions and the "_" of LIKE count on that.
    const QString s = QString::fromUtf8(reinterpret_cast<const char *>(p), n);
    const QList<uint> puntos = s.toUcs4();
    r.reserve(size_t(puntos.size()));
    for (uint c : puntos)
        r.push_back(QChar::toCaseFolded(char32_t(c)));
    return r;
}

// Gives the length without the final blanks and leaves the text alone: "AB  " with n = 4 gives 2,
// and a text of blanks gives 0. Only the space counts, not tabs. Cutting bytes is valid in UTF-8,
// where 0x20 never appears inside a longer character.
int sinBlancosFinales(const void *p, int n)
{
    const char *c = static_cast<const char *>(p);
    while (n > 0 && c[n - 1] == ' ')
        --n;
    return n;
}

// KDCI: case folded, trailing blanks ignored, ordered by code point.
int compararKdci(void *, int na, const void *pa, int nb, const void *pb)
{
    // Trimming comes first so that 'abc' and 'abc  ' end with the same length and compare equal,
    // also as keys of a unique index that uses this collation.
    na = sinBlancosFinales(pa, na);
    nb = sinBlancosFinales(pb, nb);
    const auto *a = static_cast<const unsigned char *>(pa);
    const auto *b = static_cast<const unsigned char *>(pb);
    // One pass over the bytes while they are equal or ASCII: equal bytes are equal characters, and
    // the first pair of ASCII letters that differs decides. A differing byte outside ASCII sends the
    // whole comparison to the folding of both texts.
    const int n = qMin(na, nb);
    for (int i = 0; i < n; ++i) {
        if (a[i] == b[i])
            continue;
        // Both texts are folded from their start, since i may stand in the middle of a character:
        // É (C3 89) and é (C3 A9) first differ in their second byte, yet fold to the same code
        // point.
        if (a[i] >= 0x80 || b[i] >= 0x80)
            return plegar(a, na).compare(plegar(b, nb));
        // Letters are compared in lower case, so '_' (95) comes before 'A' (taken as 97), the same
        // order plegar() would give.
        const char32_t x = plegarAscii(a[i]);
        const char32_t y = plegarAscii(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    // Here the common length is equal once folded, so only the trimmed lengths can still tell the
    // texts apart.
    if (na == nb)
        return 0;
    // One text begins the other: the shorter comes first.
    return na < nb ? -1 : 1;
}

// KDFECHA: an ISO date compares in its full form "yyyy-MM-dd HH:mm:ss.zzz"; other text as it is.
bool fechaNormal(const char *p, int n, char *out)
{
    // Looks at shape only: digits and separators in their places, not whether the month or the day
    // exists.
    auto dig = [p](int i) { return p[i] >= '0' && p[i] <= '9'; };
    // The length test goes first, so the reads of p[0] to p[9] stay inside the text.
    if (n < 10 || !dig(0) || !dig(1) || !dig(2) || !dig(3) || p[4] != '-' || !dig(5) || !dig(6) ||
        p[7] != '-' || !dig(8) || !dig(9))
        return false;
    // out needs room for 23 characters and gets no terminator. The zeros stand for what the text
    // leaves out: "2024-03-05T10:30" becomes "2024-03-05 10:30:00.000", the T replaced by the
    // blank of this template. When the result is false, out may be half filled and must not be
    // used.
    std::memcpy(out, "0000-00-00 00:00:00.000", 23);
    std::memcpy(out, p, 10);
    if (n == 10)
        return true;
    if ((p[10] != ' ' && p[10] != 'T') || n < 16 || !dig(11) || !dig(12) || p[13] != ':' || !dig(14) ||
        !dig(15))
        return false;
    std::memcpy(out + 11, p + 11, 5);
    if (n == 16)
        return true;
    if (n < 19 || p[16] != ':' || !dig(17) || !dig(18))
        return false;
    std::memcpy(out + 17, p + 17, 2);
    if (n == 19)
        return true;
    if (p[19] != '.' || n == 20)
        return false;
    // Every character of the fraction must be a digit, but only three are kept: ".5" becomes
    // ".500" and ".1234567" becomes ".123".
    for (int i = 20; i < n; ++i) {
        if (!dig(i))
            return false;
        if (i < 23)
            out[i] = p[i];
    }
    return true;
}

// Each side is normalised on its own, so '2024-03-05' equals '2024-03-05 00:00:00'. Text that is
// not a date is compared byte by byte, with regard to case, unlike in compararKdci().
int compararKdfecha(void *, int na, const void *pa, int nb, const void *pb)
{
    char fa[23];
    char fb[23];
    na = sinBlancosFinales(pa, na);
    nb = sinBlancosFinales(pb, nb);
    const char *a = static_cast<const char *>(pa);
    const char *b = static_cast<const char *>(pb);
    // From here a may point into fa, a local buffer, so the pointer is good only until this call
    // returns.
    if (fechaNormal(a, na, fa)) {
        a = fa;
        na = 23;
    }
    if (fechaNormal(b, nb, fb)) {
        b = fb;
        nb = 23;
    }
    // With fixed width and the largest unit first, byte order of two normalised dates is their
    // order in time.
    const int c = std::memcmp(a, b, size_t(qMin(na, nb)));
    if (c)
        return c;
    return na == nb ? 0 : (na < nb ? -1 : 1);
}

// ---- Values ------------------------------------------------------------------------------------

bool nulo(sqlite3_value *v)
{
    // Many functions below return at once when this is true. A SQL function that sets no result
    // yields NULL, which is how a NULL argument gives a NULL result.
    return sqlite3_value_type(v) == SQLITE_NULL;
}

// The text is asked for before its size: sqlite3_value_text() may convert a number to text, and
// sqlite3_value_bytes() then measures that converted text.
QString textoDeValor(sqlite3_value *v)
{
    const auto *p = reinterpret_cast<const char *>(sqlite3_value_text(v));
    return QString::fromUtf8(p, sqlite3_value_bytes(v));
}

void resultado(sqlite3_context *ctx, const QString &s)
{
    const QByteArray u = s.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once; u is destroyed when this function
    // returns.
    sqlite3_result_text(ctx, u.constData(), int(u.size()), SQLITE_TRANSIENT);
}

void error(sqlite3_context *ctx, const QString &mensaje)
{
    const QByteArray u = mensaje.toUtf8();
    // SQLite keeps its own copy of the message, so u may go away afterwards. The caller must still
    // return without setting another result.
    sqlite3_result_error(ctx, u.constData(), int(u.size()));
}

// Byte offset of the code point number `cuantos` of a UTF-8 text (its end when shorter).
int desplazamiento(const unsigned char *p, int n, sqlite3_int64 cuantos)
{
    int i = 0;
    while (i < n && cuantos > 0) {
        ++i;
        // Bytes of the form 10xxxxxx continue a character and are skipped with it. In "añb" (61 C3
        // B1 62), two characters end at offset 3, so a cut never splits the ñ.
        while (i < n && (p[i] & 0xC0) == 0x80)
            ++i;
        --cuantos;
    }
    return i;
}

// Counts the bytes that begin a character: the four bytes of "añb" give 3.
sqlite3_int64 puntosDeCodigo(const unsigned char *p, int n)
{
    sqlite3_int64 c = 0;
    for (int i = 0; i < n; ++i)
        if ((p[i] & 0xC0) != 0x80)
            ++c;
    return c;
}

// A date held in a value: ISO text (blank text is 1900-01-01), or days since 1900-01-01 as SQL
// Server converts numbers.
std::optional<QDateTime> fechaDe(sqlite3_value *v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: {
        const double dias = sqlite3_value_double(v);
        // Three million days reach a little past the year 9999, and the product in milliseconds
        // stays far inside 64 bits. Infinite values stop here too.
        if (!std::isfinite(dias) || std::fabs(dias) > 3.0e6)
            return std::nullopt;
        // In UTC every day lasts 86400000 ms, so the sum cannot fall into a daylight saving gap.
        // The number 1.5 gives 1900-01-02 12:00.
        const QDateTime base(QDate(1900, 1, 1), QTime(0, 0), Qt::UTC);
        return base.addMSecs(qint64(std::llround(dias * 86400000.0)));
    }
    case SQLITE_TEXT:
        return interno::leerFechaEstilo(textoDeValor(v), 0);
    // NULL and blobs hold no date. fechaOError() would report them as a conversion error, so
    // callers look for NULL before.
    default:
        return std::nullopt;
    }
}

// When the result is empty the error is already set in ctx, and the caller only has to return.
// unidadOError() follows the same contract.
std::optional<QDateTime> fechaOError(sqlite3_context *ctx, sqlite3_value *v)
{
    auto f = fechaDe(v);
    if (!f)
        sqlite3_result_error(ctx, kErrorFecha, -1);
    return f;
}

// Last gate for computed dates: an invalid QDateTime or a year outside 1 to 9999 becomes an
// overflow error, as when a year is added to 9999-12-31.
void resultadoFecha(sqlite3_context *ctx, const QDateTime &f)
{
    if (!f.isValid() || f.date().year() < 1 || f.date().year() > 9999) {
        sqlite3_result_error(
            ctx, "Desbordamiento aritmético al convertir una expresión en el tipo de datos datetime.", -1);
        return;
    }
    resultado(ctx, textoFechaHora(f));
}

// Gives the unit name that the callers compare with u"year", u"month" and so on. An empty name
// from unidadFecha() means an unknown unit.
std::optional<QString> unidadOError(sqlite3_context *ctx, sqlite3_value *v)
{
    const QString u = interno::unidadFecha(textoDeValor(v));
    if (u.isEmpty()) {
        error(ctx, QStringLiteral("La parte de fecha \"%1\" no es válida.").arg(textoDeValor(v)));
        return std::nullopt;
    }
    return u;
}

// ---- LIKE --------------------------------------------------------------------------------------

struct Patron {
    // One element of the pattern. c matters only for Letra; negado and rangos only for Conjunto.
    struct Parte {
        enum Tipo { Letra, Uno, Todos, Conjunto } tipo = Letra;
        char32_t c = 0;
        bool negado = false;
        // Both ends are included; a single character of the set is stored as a pair with equal
        // ends.
        std::vector<std::pair<char32_t, char32_t>> rangos;

        bool acepta(char32_t x) const
        {
            switch (tipo) {
            case Letra:
                return x == c;
            case Uno:
                return true;
            case Todos:
                return true;
            case Conjunto:
                // The first range that holds x settles it: true for a plain set, false for a
                // negated one.
                for (const auto &r : rangos)
                    if (x >= r.first && x <= r.second)
                        return !negado;
                return negado;
            }
            return false;
        }
    };
    // Kept with the pattern so that fLike() can tell whether a stored one was compiled for the
    // same escape character.
    char32_t escape = 0; // 0: none
    std::vector<Parte> partes;
};

// "%" any run, "_" any one, "[abc]" "[a-c]" "[^abc]" a set (as SQL Server); an unclosed "[" is
// itself. After the escape character any character is itself.
Patron compilar(const std::u32string &p, char32_t escape)
{
    Patron r;
    r.escape = escape;
    for (size_t i = 0; i < p.size(); ++i) {
        Patron::Parte parte;
        const char32_t c = p[i];
        // With '!' as escape, "10!%" gives the three letters 1, 0 and %. An escape at the very end
        // has nothing to protect and goes on to the tests below.
        if (escape && c == escape && i + 1 < p.size()) {
            parte.c = p[++i];
        } else if (c == U'%') {
            // "a%%b" gives three parts, not four: a second run in a row would add nothing but work
            // for coincide(). An escaped % is a Letra and is not merged.
            if (!r.partes.empty() && r.partes.back().tipo == Patron::Parte::Todos)
                continue;
            parte.tipo = Patron::Parte::Todos;
        } else if (c == U'_') {
            parte.tipo = Patron::Parte::Uno;
        } else if (c == U'[' && p.find(U']', i + 2) != std::u32string::npos) {
            // The search begins two places on, so a set has at least one member: in "[]]" the
            // first ] belongs to the set, and "[]" is plain text.
            const size_t fin = p.find(U']', i + 2);
            size_t j = i + 1;
            parte.tipo = Patron::Parte::Conjunto;
            // ^ negates only when something follows it inside the brackets; in "[^]" it is the
            // member itself.
            if (p[j] == U'^' && j + 1 < fin) {
                parte.negado = true;
                ++j;
            }
            for (; j < fin; ++j) {
                // A range needs a character on both sides of the hyphen before the closing
                // bracket: "[a-c]" gives the pair a..c, while "[a-]" gives a and the hyphen as two
                // members.
                if (j + 2 < fin && p[j + 1] == U'-')
                    parte.rangos.emplace_back(p[j], p[j + 2]), j += 2;
                else
                    parte.rangos.emplace_back(p[j], p[j]);
            }
            // Leaves i on the closing bracket; the ++i of the loop moves past it.
            i = fin;
        } else {
            parte.c = c;
        }
        r.partes.push_back(std::move(parte));
    }
    return r;
}

// Walks the text once and goes back only to the last "%", with no recursion. Earlier runs need no
// second try, because whatever they could take in addition the last one can take too. The pattern
// and the text must both come folded from plegar().
bool coincide(const Patron &p, const std::u32string &s)
{
    const size_t m = p.partes.size();
    size_t t = 0;
    size_t i = 0;
    size_t todosT = std::u32string::npos;
    size_t todosI = 0;
    while (i < s.size()) {
        if (t < m && p.partes[t].tipo == Patron::Parte::Todos) {
            // Notes where the run stands and first lets it take nothing; the branch below makes it
            // longer when the rest fails.
            todosT = t++;
            todosI = i;
        } else if (t < m && p.partes[t].acepta(s[i])) {
            ++t;
            ++i;
        } else if (todosT != std::u32string::npos) {
            // The last run takes one more character and the rest starts again. For "%ab" on "aab",
            // the b fails against the second a, the run takes the first a, and "ab" then matches.
            t = todosT + 1;
            i = ++todosI;
        } else {
            return false;
        }
    }
    // With the text used up, remaining runs may be empty, so "abc%" matches "abc"; any other part
    // left over means no match.
    while (t < m && p.partes[t].tipo == Patron::Parte::Todos)
        ++t;
    return t == m;
}

// SQLite calls this when it discards the pattern that fLike() handed over with release().
void borrarPatron(void *p)
{
    delete static_cast<Patron *>(p);
}

// like(pattern, text[, escape]): "text LIKE pattern [ESCAPE escape]".
void fLike(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    char32_t escape = 0;
    if (argc == 3) {
        // A NULL escape gives NULL, the same as a NULL pattern or text.
        if (nulo(argv[2]))
            return;
        // Folded like the pattern, or an escape letter in upper case would never be found in it.
        // The size is in characters, so an Ñ counts as one although it takes two bytes.
        const std::u32string e = plegar(sqlite3_value_text(argv[2]), sqlite3_value_bytes(argv[2]));
        if (e.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = e[0];
    }
    if (nulo(argv[0]) || nulo(argv[1]))
        return;
    // The compiled pattern stays with the statement while the pattern does not change. SQLite may
    // drop it as soon as it is handed over, so it is handed over last.
    const auto *patron = static_cast<const Patron *>(sqlite3_get_auxdata(ctx, 0));
    std::unique_ptr<Patron> nuevo;
    // SQLite ties the stored pattern to argument 0 only; the escape is another argument and can
    // change between rows, so it is checked here.
    if (!patron || patron->escape != escape) {
        nuevo = std::make_unique<Patron>(
            compilar(plegar(sqlite3_value_text(argv[0]), sqlite3_value_bytes(argv[0])), escape));
        patron = nuevo.get();
    }
    // Trailing blanks are kept here, unlike in the collation: 'ab ' is not LIKE 'ab'.
    const std::u32string s = plegar(sqlite3_value_text(argv[1]), sqlite3_value_bytes(argv[1]));
    sqlite3_result_int(ctx, coincide(*patron, s) ? 1 : 0);
    // release() passes ownership to SQLite, with borrarPatron() as the way to free it. Neither
    // patron nor nuevo may be read after this.
    if (nuevo)
        sqlite3_set_auxdata(ctx, 0, nuevo.release(), borrarPatron);
}

// ---- Functions ---------------------------------------------------------------------------------

// The local date and time now, on the real clock. Asking the system for the zone's offset at every
// call cost more than the rest of a one-row insert with GETDATE(): it is asked once per quarter of
// an hour (zones change their offset only on quarter hours).
QDateTime ahoraLocal()
{
    constexpr qint64 Cuarto = 15 * 60 * 1000;
    // Each thread has its own pair, so no lock is needed. The starting value is no real quarter
    // number, which makes the first call ask the system.
    thread_local qint64 tramo = std::numeric_limits<qint64>::min();
    // Offset in seconds from UTC. Inside this function the name hides the function
    // desplazamiento() above.
    thread_local int desplazamiento = 0;
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    const qint64 t = ms / Cuarto;
    if (t != tramo) {
        desplazamiento = QDateTime::fromMSecsSinceEpoch(t * Cuarto).offsetFromUtc();
        tramo = t;
    }
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, desplazamiento);
}

void fGetdate(sqlite3_context *ctx, int, sqlite3_value **)
{
    // The clock is copied under the lock and called outside it, so a slow clock holds nobody up
    // and one that calls fijarRelojSQLite() does not block itself.
    std::function<QDateTime()> reloj;
    {
        std::lock_guard<std::mutex> lock(g_mutexReloj);
        reloj = g_reloj;
    }
    // Order of preference: the clock set through fijarRelojSQLite(), then Reloj when it is false,
    // and last the real local time.
    if (reloj)
        resultado(ctx, textoFechaHora(reloj()));
    else
        resultado(ctx, textoFechaHora(Reloj::esFalso() ? Reloj::ahora() : ahoraLocal()));
}

void fCharindex(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    for (int i = 0; i < argc; ++i)
        if (nulo(argv[i]))
            return;
    const std::u32string buscado = plegar(sqlite3_value_text(argv[0]), sqlite3_value_bytes(argv[0]));
    const std::u32string en = plegar(sqlite3_value_text(argv[1]), sqlite3_value_bytes(argv[1]));
    // A start below 1 counts as 1, so desde - 1 is never negative.
    const sqlite3_int64 desde = argc > 2 ? qMax<sqlite3_int64>(sqlite3_value_int64(argv[2]), 1) : 1;
    // An empty search text gives 0, and so does a start past the end.
    if (buscado.empty() || desde > sqlite3_int64(en.size())) {
        sqlite3_result_int(ctx, 0);
        return;
    }
    const size_t p = en.find(buscado, size_t(desde - 1));
    // Positions are counted from 1 and in characters: 'B' in 'abcabc' from 3 is found at index 4
    // and gives 5; not found gives 0.
    sqlite3_result_int64(ctx, p == std::u32string::npos ? 0 : sqlite3_int64(p) + 1);
}

void fLen(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (nulo(argv[0]))
        return;
    // A blob is measured in bytes and keeps its final blanks; text is measured in characters
    // without them, so 'año  ' gives 3.
    if (sqlite3_value_type(argv[0]) == SQLITE_BLOB) {
        sqlite3_result_int(ctx, sqlite3_value_bytes(argv[0]));
        return;
    }
    const unsigned char *p = sqlite3_value_text(argv[0]);
    sqlite3_result_int64(ctx, puntosDeCodigo(p, sinBlancosFinales(p, sqlite3_value_bytes(argv[0]))));
}

// LEFT and RIGHT in one body, chosen at compile time. A negative length is an error, not NULL as
// in fReplicate().
template <bool izquierda> void fExtremo(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (nulo(argv[0]) || nulo(argv[1]))
        return;
    const sqlite3_int64 n = sqlite3_value_int64(argv[1]);
    if (n < 0) {
        sqlite3_result_error(ctx,
                             izquierda ? "Se pasó un parámetro de longitud no válido a la función LEFT."
                                       : "Se pasó un parámetro de longitud no válido a la función RIGHT.",
                             -1);
        return;
    }
    const unsigned char *p = sqlite3_value_text(argv[0]);
    const int bytes = sqlite3_value_bytes(argv[0]);
    // When n exceeds the length, desplazamiento() stops at the end and the whole text comes back.
    if (izquierda) {
        sqlite3_result_text(ctx, reinterpret_cast<const char *>(p), desplazamiento(p, bytes, n),
                            SQLITE_TRANSIENT);
    } else {
        // RIGHT counts what to skip from the start: 'añb' with n = 2 has 3 characters, skips 1 and
        // returns the three bytes of 'ñb'. The qMax keeps the skip at 0 when n exceeds the total.
        const sqlite3_int64 total = puntosDeCodigo(p, bytes);
        const int desde = desplazamiento(p, bytes, qMax<sqlite3_int64>(total - n, 0));
        sqlite3_result_text(ctx, reinterpret_cast<const char *>(p) + desde, bytes - desde, SQLITE_TRANSIENT);
    }
}

void repetir(sqlite3_context *ctx, const char *p, int bytes, sqlite3_int64 n)
{
    // A limit of -1 only reads the present value and changes nothing.
    const sqlite3_int64 limite = sqlite3_limit(sqlite3_context_db_handle(ctx), SQLITE_LIMIT_LENGTH, -1);
    // Dividing avoids the overflow that n * bytes could cause. With a limit of 1000 and 3 bytes,
    // 333 repetitions pass and 334 do not. The test must come before reserve(), which relies on
    // the product being bounded.
    if (n > 0 && bytes > 0 && n > limite / bytes) {
        sqlite3_result_error_toobig(ctx);
        return;
    }
    std::string r;
    r.reserve(size_t(n * bytes));
    for (sqlite3_int64 i = 0; i < n; ++i)
        r.append(p, size_t(bytes));
    sqlite3_result_text64(ctx, r.data(), sqlite3_uint64(r.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void fReplicate(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    // A negative count gives NULL; zero goes on and gives an empty text.
    if (nulo(argv[0]) || nulo(argv[1]) || sqlite3_value_int64(argv[1]) < 0)
        return;
    const auto *p = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    repetir(ctx, p, sqlite3_value_bytes(argv[0]), sqlite3_value_int64(argv[1]));
}

void fSpace(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (nulo(argv[0]) || sqlite3_value_int64(argv[0]) < 0)
        return;
    repetir(ctx, " ", 1, sqlite3_value_int64(argv[0]));
}

void fTextoFecha(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (nulo(argv[0]) || nulo(argv[1]))
        return;
    const int n = sqlite3_value_int(argv[1]);
    // The style is checked before the value, so an unknown style is an error even for text that
    // would be returned unchanged.
    const interno::EstiloFecha *e = interno::estiloFecha(n);
    if (!e) {
        error(ctx,
              QStringLiteral(
                  "%1 no es un número de estilo válido al convertir de datetime a una cadena de caracteres.")
                  .arg(n));
        return;
    }
    std::optional<QDateTime> f;
    if (sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
        // Dates are ISO text here; any other text is returned as it is, as SQL Server does with a
        // style on text.
        f = interno::leerFechaIso(textoDeValor(argv[0]));
        if (!f) {
            sqlite3_result_value(ctx, argv[0]);
            return;
        }
    } else if (!(f = fechaOError(ctx, argv[0]))) {
        return;
    }
    resultado(ctx, f->toString(QLatin1String(e->formatoQt)));
}

void fFechaTexto(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (nulo(argv[0]) || nulo(argv[1]))
        return;
    const int n = sqlite3_value_int(argv[1]);
    // Style 0 is accepted without looking it up.
    if (n != 0 && !interno::estiloFecha(n)) {
        error(ctx, QStringLiteral("%1 no es un número de estilo válido al convertir en datetime.").arg(n));
        return;
    }
    std::optional<QDateTime> f;
    // The style says how to read text only; a number is days whatever the style.
    if (sqlite3_value_type(argv[0]) == SQLITE_TEXT)
        f = interno::leerFechaEstilo(textoDeValor(argv[0]), n);
    else
        f = fechaDe(argv[0]);
    if (!f) {
        sqlite3_result_error(ctx, kErrorFecha, -1);
        return;
    }
    resultadoFecha(ctx, *f);
}

void fDateadd(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (nulo(argv[0]) || nulo(argv[1]) || nulo(argv[2]))
        return;
    const auto u = unidadOError(ctx, argv[0]);
    if (!u)
        return;
    const auto f = fechaOError(ctx, argv[2]);
    if (!f)
        return;
    const double bruto = std::trunc(sqlite3_value_double(argv[1])); // SQL Server cuts the decimals
    // Written as a negated "<=" so that a NaN, for which every comparison is false, also ends in
    // the error.
    if (!(std::fabs(bruto) <= 2147483647.0)) {
        sqlite3_result_error(
            ctx, "Desbordamiento aritmético al convertir una expresión en el tipo de datos int.", -1);
        return;
    }
    const qint64 n = qint64(bruto);
    QDateTime r;
    // When the target month lacks the day, Qt takes its last one: 2024-01-31 plus one month is
    // 2024-02-29.
    if (*u == u"year")
        r = f->addYears(int(n));
    else if (*u == u"quarter")
        r = f->addMonths(int(n * 3));
    else if (*u == u"month")
        r = f->addMonths(int(n));
    else if (*u == u"week")
        r = f->addDays(n * 7);
    else if (*u == u"hour")
        r = f->addSecs(n * 3600);
    else if (*u == u"minute")
        r = f->addSecs(n * 60);
    else if (*u == u"second")
        r = f->addSecs(n);
    else if (*u == u"millisecond")
        r = f->addMSecs(n);
    else // day, dayofyear, weekday
        r = f->addDays(n);
    // Sums that leave the valid years are reported here, not in each branch.
    resultadoFecha(ctx, r);
}

// Numbers from which DATEDIFF counts the boundaries between two dates.
qint64 marca(const QString &u, const QDateTime &f)
{
    // Only the difference of two marks with the same unit means something. It counts boundaries
    // crossed, not time elapsed: from 2024-12-31 to 2025-01-01 is one year, and from 10:59 to
    // 11:00 is one hour.
    const QDate d = f.date();
    const qint64 dia = d.toJulianDay();
    const qint64 ms = f.time().msecsSinceStartOfDay();
    if (u == u"year")
        return d.year();
    // Numbering runs on across years: the last quarter of 2023 is 2023 * 4 + 3 = 8095 and the
    // first of 2024 is 8096. Months work likewise with 12.
    if (u == u"quarter")
        return qint64(d.year()) * 4 + (d.month() - 1) / 3;
    if (u == u"month")
        return qint64(d.year()) * 12 + d.month() - 1;
    // The + 1 moves the change to Sunday: day 5, a Saturday, gives 6 / 7 = 0 and day 6, a Sunday,
    // gives 7 / 7 = 1.
    if (u == u"week") // weeks begin on Sunday; day 0 of the Julian count is a Monday
        return (dia + 1) / 7;
    if (u == u"hour")
        return dia * 24 + ms / 3600000;
    if (u == u"minute")
        return dia * 1440 + ms / 60000;
    if (u == u"second")
        return dia * 86400 + ms / 1000;
    if (u == u"millisecond")
        return dia * 86400000 + ms;
    // day, dayofyear and weekday all count whole days.
    return dia;
}

void fDatediff(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (nulo(argv[0]) || nulo(argv[1]) || nulo(argv[2]))
        return;
    const auto u = unidadOError(ctx, argv[0]);
    if (!u)
        return;
    const auto desde = fechaOError(ctx, argv[1]);
    if (!desde)
        return;
    const auto hasta = fechaOError(ctx, argv[2]);
    if (!hasta)
        return;
    // Negative when the second date is the earlier one.
    sqlite3_result_int64(ctx, marca(*u, *hasta) - marca(*u, *desde));
}

void fDatepart(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (nulo(argv[0]) || nulo(argv[1]))
        return;
    const auto u = unidadOError(ctx, argv[0]);
    if (!u)
        return;
    const auto f = fechaOError(ctx, argv[1]);
    if (!f)
        return;
    const QDate d = f->date();
    const QTime t = f->time();
    int r = 0;
    // The % 7 below turns Qt's Sunday, 7, into 0. In 2024, January 1st is a Monday (1), so January
    // 6th gives (5 + 1) / 7 + 1 = 1 and Sunday the 7th gives (6 + 1) / 7 + 1 = 2.
    if (*u == u"year")
        r = d.year();
    else if (*u == u"quarter")
        r = (d.month() - 1) / 3 + 1;
    else if (*u == u"month")
        r = d.month();
    else if (*u == u"dayofyear")
        r = d.dayOfYear();
    else if (*u == u"day")
        r = d.day();
    else if (*u == u"week") // week 1 holds January 1st; weeks begin on Sunday
        r = (d.dayOfYear() - 1 + QDate(d.year(), 1, 1).dayOfWeek() % 7) / 7 + 1;
    else if (*u == u"weekday") // Sunday 1 ... Saturday 7
        r = d.dayOfWeek() % 7 + 1;
    else if (*u == u"hour")
        r = t.hour();
    else if (*u == u"minute")
        r = t.minute();
    else if (*u == u"second")
        r = t.second();
    else
        r = t.msec();
    sqlite3_result_int(ctx, r);
}

void fIsnumeric(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    // Compiled once and shared by later calls. The digits are optional on both sides of the point,
    // so '-' or '.' alone gives 1, as ISNUMERIC does; '1,000.50' passes too.
    static const QRegularExpression re(
        QStringLiteral("^([-+]?[$]?|[$][-+]?)[0-9,]*([.][0-9]*)?([eEdD][-+]?[0-9]+)?$"));
    // Refuses an exponent with no digit before it: 'e5' satisfies the expression above but is not
    // a number, while '1e5' is.
    static const QRegularExpression mantisaSinCifra(QStringLiteral("^[^0-9]*[eEdD]"));
    int r = 0;
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        r = 1;
        break;
    case SQLITE_TEXT: {
        const QString t = textoDeValor(argv[0]).trimmed();
        r = !t.isEmpty() && re.match(t).hasMatch() && !mantisaSinCifra.match(t).hasMatch();
        break;
    }
    // NULL and blobs give 0; this function does not return NULL.
    default:
        break;
    }
    sqlite3_result_int(ctx, r);
}

// A number or a date for "+": text is converted as SQL Server converts it for an addition.
struct Operando {
    // Tells which of the fields below holds the value; Malo means that the value cannot be added.
    enum { Entero, Real, Fecha, Malo } tipo = Malo;
    sqlite3_int64 entero = 0;
    double real = 0;
    QDateTime fecha;
};

Operando operando(sqlite3_value *v)
{
    Operando o;
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        o.tipo = Operando::Entero;
        o.entero = sqlite3_value_int64(v);
        return o;
    case SQLITE_FLOAT:
        o.tipo = Operando::Real;
        o.real = sqlite3_value_double(v);
        return o;
    case SQLITE_TEXT: {
        const QString t = textoDeValor(v).trimmed();
        bool ok = false;
        // Integer is tried before real, so '10' stays exact. Whole numbers too large for 64 bits
        // fail here and are read as real.
        o.entero = t.toLongLong(&ok);
        if (ok) {
            o.tipo = Operando::Entero;
            return o;
        }
        o.real = t.toDouble(&ok);
        if (ok) {
            o.tipo = Operando::Real;
            return o;
        }
        // The size is checked before t[4] is read. Blank text and text in no known form leave the
        // type as Malo.
        if (t.size() >= 10 && t[4] == u'-') {
            if (const auto f = interno::leerFechaIso(t)) {
                o.tipo = Operando::Fecha;
                o.fecha = *f;
            }
        }
        return o;
    }
    default:
        return o;
    }
}

void fSumar(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (nulo(argv[0]) || nulo(argv[1]))
        return;
    // Two texts are joined, even when they look like numbers: '1' + '2' gives '12'. Conversion
    // happens only when at least one side is not text.
    if (sqlite3_value_type(argv[0]) == SQLITE_TEXT && sqlite3_value_type(argv[1]) == SQLITE_TEXT) {
        const QByteArray r = QByteArray(reinterpret_cast<const char *>(sqlite3_value_text(argv[0])),
                                        sqlite3_value_bytes(argv[0])) +
                             QByteArray(reinterpret_cast<const char *>(sqlite3_value_text(argv[1])),
                                        sqlite3_value_bytes(argv[1]));
        sqlite3_result_text64(ctx, r.constData(), sqlite3_uint64(r.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
        return;
    }
    const Operando a = operando(argv[0]);
    const Operando b = operando(argv[1]);
    // The first operand that cannot be converted is the one named in the message, so the order of
    // a and b must follow argv.
    for (int i = 0; i < 2; ++i) {
        const Operando &o = i ? b : a;
        if (o.tipo == Operando::Malo) {
            error(ctx, QStringLiteral(
                           "Error de conversión al convertir el valor varchar '%1' al tipo de datos int.")
                           .arg(textoDeValor(argv[i])));
            return;
        }
    }
    if (a.tipo == Operando::Fecha || b.tipo == Operando::Fecha) { // a date plus days
        const Operando &f = a.tipo == Operando::Fecha ? a : b;
        const Operando &n = a.tipo == Operando::Fecha ? b : a;
        if (n.tipo == Operando::Fecha) {
            sqlite3_result_error(ctx, "Tipos de datos incompatibles en el operador suma.", -1);
            return;
        }
        // '2024-03-05' + 1 gives March 6th at 00:00, and adding 0.5 gives noon of the 5th.
        const double dias = n.tipo == Operando::Entero ? double(n.entero) : n.real;
        resultadoFecha(ctx, f.fecha.addMSecs(qint64(std::llround(dias * 86400000.0))));
        return;
    }
    if (a.tipo == Operando::Entero && b.tipo == Operando::Entero) {
        sqlite3_int64 r = 0;
        // Two integers add exactly in 64 bits; the builtin returns true when the sum does not fit,
        // and that becomes an error instead of a wrapped value.
        if (__builtin_add_overflow(a.entero, b.entero, &r)) {
            sqlite3_result_error(
                ctx, "Desbordamiento aritmético al convertir una expresión en el tipo de datos bigint.", -1);
            return;
        }
        sqlite3_result_int64(ctx, r);
        return;
    }
    const double x = a.tipo == Operando::Entero ? double(a.entero) : a.real;
    const double y = b.tipo == Operando::Entero ? double(b.entero) : b.real;
    sqlite3_result_double(ctx, x + y);
}

// x rounded to n decimals (n < 0: to tens, hundreds...), half away from zero, on the shortest
// decimal form of x, so 2.675 gives 2.68 as the decimal it stands for.
double redondear(double x, int n)
{
    // Zero, infinities and NaN have no digits to round and go back as they came.
    if (!std::isfinite(x) || x == 0)
        return x;
    char buf[64];
    // Without a precision, to_chars() writes the fewest digits that read back as the same double.
    // The sign is left out and put back at the end, which is what sends halves away from zero:
    // -2.5 gives -3.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific);
    const std::string s(buf, res.ptr);
    const size_t e = s.find('e');
    // Joins the digits without the point: "2.675e+00" gives "2675" with exponent 0. A number of
    // one digit, such as "5e-01", has no point and gives just "5".
    std::string cifras = s.substr(0, 1) + (s.size() > 2 && s[1] == '.' ? s.substr(2, e - 2) : std::string());
    int exponente = std::stoi(s.substr(e + 1));
    // 2.675 to 2 decimals keeps 0 + 2 + 1 = 3 digits. The count can be zero, when the first digit
    // dropped is the first of all: 0.5 to 0 decimals.
    const long conservar = long(exponente) + n + 1; // digits kept
    if (conservar >= long(cifras.size()))
        return x;
    // The first digit lies more than one place below the last one wanted, so it cannot round up:
    // 0.04 to 0 decimals gives -1 here.
    if (conservar < 0)
        return 0.0;
    const bool subir = cifras[size_t(conservar)] >= '5';
    cifras.resize(size_t(conservar));
    if (subir) {
        // Adds one to the last digit kept and carries over the nines.
        long i = conservar - 1;
        for (; i >= 0; --i) {
            if (cifras[size_t(i)] == '9') {
                cifras[size_t(i)] = '0';
            } else {
                ++cifras[size_t(i)];
                break;
            }
        }
        // The carry went past the first digit, or no digit was kept. 9.99 to one decimal turns
        // "99" into "00" and then "100" with exponent 1, that is 10; 0.5 to 0 decimals becomes "1"
        // with exponent 0.
        if (i < 0) {
            cifras.insert(cifras.begin(), '1');
            ++exponente;
        }
    }
    if (cifras.empty())
        return 0.0;
    // The digits are written as a whole number with its exponent: "268" gives "268e-2". With no
    // decimal point in the text, strtod() does not depend on the locale's separator.
    const std::string r = cifras + 'e' + std::to_string(exponente - long(cifras.size()) + 1);
    const double v = std::strtod(r.c_str(), nullptr);
    return x < 0 ? -v : v;
}

void fRedondear(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (nulo(argv[0]) || nulo(argv[1]))
        return;
    // Bounded before the cast, so an enormous value cannot turn into another number when it
    // becomes an int.
    const int n = int(qBound<sqlite3_int64>(-40, sqlite3_value_int64(argv[1]), sqlite3_int64(40)));
    // Text that looks like a number gets its numeric type here, so '1250' takes the integer path.
    const int tipo = sqlite3_value_numeric_type(argv[0]);
    // Integers are rounded without passing through double, which would lose digits above 2^53.
    if (tipo == SQLITE_INTEGER) {
        const sqlite3_int64 x = sqlite3_value_int64(argv[0]);
        if (n >= 0) {
            sqlite3_result_int64(ctx, x);
            return;
        }
        // 10^18 is the largest power of ten that fits in 64 bits; beyond it the answer is 0 and no
        // power is computed.
        if (n < -18) {
            sqlite3_result_int64(ctx, 0);
            return;
        }
        sqlite3_int64 p = 1;
        for (int i = 0; i < -n; ++i)
            p *= 10;
        sqlite3_int64 q = x / p;
        const sqlite3_int64 resto = x % p;
        // The remainder has the sign of x, so its size is compared and q moves away from zero:
        // 1250 with n = -2 gives q = 12 and remainder 50, hence 1300, and -1250 gives -1300.
        if ((resto < 0 ? -resto : resto) * 2 >= p)
            q += x < 0 ? -1 : 1;
        sqlite3_int64 r = 0;
        // Rounding up can leave the range: 9223372036854775807 with n = -1 would be
        // 9223372036854775810.
        if (__builtin_mul_overflow(q, p, &r)) {
            sqlite3_result_error(
                ctx, "Desbordamiento aritmético al convertir una expresión en el tipo de datos bigint.", -1);
            return;
        }
        sqlite3_result_int64(ctx, r);
        return;
    }
    sqlite3_result_double(ctx, redondear(sqlite3_value_double(argv[0]), n));
}

// ---- Session context ----------------------------------------------------------------------------

// The values of a connection's session context by lower-case key, owned by the connection.
using ContextoSesion = QHash<QString, QString>;

// Gives an empty text for NULL, because the two context functions call it without testing their
// arguments first.
QString textoDe(sqlite3_value *v)
{
    const auto *p = reinterpret_cast<const char *>(sqlite3_value_text(v));
    return p ? QString::fromUtf8(p, sqlite3_value_bytes(v)) : QString();
}

void fFijarContexto(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    // The same map that fContexto() reads; both were registered with this pointer.
    auto *c = static_cast<ContextoSesion *>(sqlite3_user_data(ctx));
    const QString clave = textoDe(argv[0]).toLower();
    const QString valor = textoDe(argv[1]);
    // Storing NULL or an empty text removes the key, so a later read gives NULL.
    if (sqlite3_value_type(argv[1]) == SQLITE_NULL || valor.isEmpty())
        c->remove(clave);
    else
        c->insert(clave, valor);
    // Returns the value it was given, so the call can stand in a SELECT.
    sqlite3_result_value(ctx, argv[1]);
}

void fContexto(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const auto *c = static_cast<const ContextoSesion *>(sqlite3_user_data(ctx));
    // constFind() does not create the key when it is absent, and the key is lowered just as
    // fFijarContexto() stores it.
    const auto it = c->constFind(textoDe(argv[0]).toLower());
    if (it == c->constEnd()) {
        sqlite3_result_null(ctx);
        return;
    }
    const QByteArray u = it->toUtf8();
    sqlite3_result_text(ctx, u.constData(), int(u.size()), SQLITE_TRANSIENT);
}

void borrarContexto(void *c)
{
    delete static_cast<ContextoSesion *>(c);
}

// One registration: the name as SQL writes it, the exact number of arguments, and whether equal
// arguments give equal results.
struct Funcion {
    const char *nombre;
    int argumentos;
    bool determinista;
    void (*f)(sqlite3_context *, int, sqlite3_value **);
};

// A function with an optional argument needs one entry for each count. Registering "like" replaces
// SQLite's own, so the LIKE operator calls fLike(). kd_getdate is the one entry not deterministic,
// since its result changes with the clock.
const Funcion kFunciones[] = {
    {"like", 2, true, fLike},
    {"like", 3, true, fLike},
    {"kd_getdate", 0, false, fGetdate},
    {"charindex", 2, true, fCharindex},
    {"charindex", 3, true, fCharindex},
    {"kd_len", 1, true, fLen},
    {"kd_left", 2, true, fExtremo<true>},
    {"kd_right", 2, true, fExtremo<false>},
    {"kd_replicate", 2, true, fReplicate},
    {"kd_space", 1, true, fSpace},
    {"kd_texto_fecha", 2, true, fTextoFecha},
    {"kd_fecha_texto", 2, true, fFechaTexto},
    {"kd_dateadd", 3, true, fDateadd},
    {"kd_datediff", 3, true, fDatediff},
    {"kd_datepart", 2, true, fDatepart},
    {"kd_isnumeric", 1, true, fIsnumeric},
    {"kd_sumar", 2, true, fSumar},
    {"kd_redondear", 2, true, fRedondear},
};

} // namespace

bool prepararSQLite(sqlite3 *db, QString *error)
{
    // Reads sqlite3_errmsg(), so it has to be called right after the failing step, before another
    // call on db changes the message. error may be null.
    auto fallo = [&](const QString &que) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(que, QString::fromUtf8(sqlite3_errmsg(db)));
        return false;
    };
    if (!db)
        return fallo(QStringLiteral("sin conexión"));
    if (sqlite3_create_collation_v2(db, colacionSQLite, SQLITE_UTF8, nullptr, compararKdci, nullptr) !=
        SQLITE_OK)
        return fallo(
            QStringLiteral("no se pudo registrar la intercalación %1").arg(QLatin1String(colacionSQLite)));
    if (sqlite3_create_collation_v2(db, interno::colacionFechaSQLite, SQLITE_UTF8, nullptr, compararKdfecha,
                                    nullptr) != SQLITE_OK)
        return fallo(QStringLiteral("no se pudo registrar la intercalación %1")
                         .arg(QLatin1String(interno::colacionFechaSQLite)));
    for (const Funcion &f : kFunciones) {
        // SQLite may compute a deterministic function once for constant arguments and allows it in
        // indexes, so the flag must not be given to anything that depends on time or on the
        // connection.
        const int banderas = SQLITE_UTF8 | (f.determinista ? SQLITE_DETERMINISTIC : 0);
        if (sqlite3_create_function_v2(db, f.nombre, f.argumentos, banderas, nullptr, f.f, nullptr, nullptr,
                                       nullptr) != SQLITE_OK)
            return fallo(QStringLiteral("no se pudo registrar la función %1").arg(QLatin1String(f.nombre)));
    }
    // The session context: one map per connection, deleted with the setter when the connection closes.
    auto *contexto = new ContextoSesion;
    // From here SQLite owns the map. It calls borrarContexto() when the connection closes, when
    // the function is replaced, and also when this registration fails, so the failure path must
    // not delete it.
    if (sqlite3_create_function_v2(db, "kd_set_session_context", 2, SQLITE_UTF8, contexto, fFijarContexto,
                                   nullptr, nullptr, borrarContexto) != SQLITE_OK)
        return fallo(QStringLiteral("no se pudo registrar la función kd_set_session_context"));
    // Shares the pointer but passes no destructor; a second one would delete the map twice.
    if (sqlite3_create_function_v2(db, "kd_session_context", 1, SQLITE_UTF8, contexto, fContexto, nullptr,
                                   nullptr, nullptr) != SQLITE_OK)
        return fallo(QStringLiteral("no se pudo registrar la función kd_session_context"));
    // A statement that fires a trigger keeps a journal of its own, to undo just that statement when
    // it fails half-way; on a temporary file, every such statement (a header or an application with
    // the balances their triggers move) created, wrote and removed a file of its own.
    if (sqlite3_exec(db, "PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr) != SQLITE_OK)
        return fallo(QStringLiteral("no se pudo guardar en memoria lo temporal"));
    return true;
}

// Takes effect at the next kd_getdate call on any connection. An empty function restores the usual
// clock.
void fijarRelojSQLite(std::function<QDateTime()> reloj)
{
    std::lock_guard<std::mutex> lock(g_mutexReloj);
    g_reloj = std::move(reloj);
}

} // namespace SqlDialecto
