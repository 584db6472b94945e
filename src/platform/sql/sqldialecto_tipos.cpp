// Column types of the SQL dialect: a T-SQL type in each engine's DDL and casts, and the ADO type of
// a declared column type read back from the engine.
//
// SQLite keeps the T-SQL type text (upper case) as the declared type, so it comes back unchanged
// from sqlite3_column_decltype; text columns carry the collation KDCI, date columns the collation
// KDFECHA. PostgreSQL columns are domains of schema kd named after the T-SQL type: kd.varchar_50,
// kd.nchar_4, kd.decimal_18_4, kd.money, kd.datetime, ... (kd.asegurar_dominio() creates the ones
// with a length or precision on demand); the domain's name is what the engine reports as the
// column's type.
//
// The declared length of a text column is metadata only: no check enforces it, so a value longer
// than the declared size is stored whole and a statement never fails for it. Where a value must
// fit a width, the code that writes it cuts it.

#include "platform/sql/sqldialecto_interno.h"

#include <mutex>
#include <QRegularExpression>
#include <stdexcept>
#include <unordered_map>

namespace SqlDialecto::interno {

namespace {

// These are 2^31-1 and 2^30-1. The Unicode limit is half the other because the size counts
// characters and each takes two bytes.
constexpr int kLargoLargo = 2147483647;        // DefinedSize of text, varchar(max), image
constexpr int kLargoLargoUnicode = 1073741823; // ntext, nvarchar(max)

// The values are ADO's own DataTypeEnum numbers. They leave this code inside TipoAdo, so they must
// keep matching ADO and can't be renumbered.
enum Ado {
    adSmallInt = 2,
    adInteger = 3,
    adSingle = 4,
    adDouble = 5,
    adCurrency = 6,
    adBoolean = 11,
    adUnsignedTinyInt = 17,
    adBigInt = 20,
    adBinary = 128,
    adChar = 129,
    adWChar = 130,
    adNumeric = 131,
    adDBDate = 133,
    adDBTimeStamp = 135,
    adVarChar = 200,
    adLongVarChar = 201,
    adVarWChar = 202,
    adLongVarWChar = 203,
    adVarBinary = 204,
    adLongVarBinary = 205,
};

// A T-SQL type: canonical lower-case name and its arguments.
struct Tipo {
    // Lower case and with synonyms already replaced once leerTipo() has filled it, which is why
    // the tests below can compare exact names.
    QString nombre;
    int largo = -1; // length, or precision; -1 when not written
    // leerTipo() sets it for decimal and numeric; for other types it stays -1.
    int escala = -1;
    // When true, largo stays -1 and conLargo() is false, so code that formats a length has to look
    // at this flag as well.
    bool max = false;

    bool esTexto() const
    {
        return nombre == u"varchar" || nombre == u"nvarchar" || nombre == u"char" || nombre == u"nchar" ||
               nombre == u"text" || nombre == u"ntext";
    }
    // True for a type that can take a length, even if none was written: plain "varchar" gives true
    // with largo -1. Each user then picks its own default: columnaDdl() uses 1, the casts use 30,
    // and adoDe() reports 0.
    bool conLargo() const { return esTexto() && nombre != u"text" && nombre != u"ntext" && !max; }
    bool esDecimal() const { return nombre == u"decimal" || nombre == u"numeric"; }
    bool esFecha() const { return nombre == u"datetime" || nombre == u"smalldatetime" || nombre == u"date"; }
    bool esEntero() const
    {
        return nombre == u"int" || nombre == u"bigint" || nombre == u"smallint" || nombre == u"tinyint";
    }
    bool esBinario() const { return nombre == u"image" || nombre == u"varbinary" || nombre == u"binary"; }
};

// Keys must be lower case with single spaces, the form leerTipo() gives a name before looking it
// up. Each value must be a name that conocido() accepts, or the synonym would be refused as an
// unknown type.
const QHash<QString, QString> &sinonimos()
{
    static const QHash<QString, QString> s{
        {QStringLiteral("integer"), QStringLiteral("int")},
        {QStringLiteral("dec"), QStringLiteral("decimal")},
        {QStringLiteral("double precision"), QStringLiteral("float")},
        {QStringLiteral("character varying"), QStringLiteral("varchar")},
        {QStringLiteral("char varying"), QStringLiteral("varchar")},
        {QStringLiteral("character"), QStringLiteral("char")},
        {QStringLiteral("national character varying"), QStringLiteral("nvarchar")},
        {QStringLiteral("national char varying"), QStringLiteral("nvarchar")},
        {QStringLiteral("national character"), QStringLiteral("nchar")},
        {QStringLiteral("national char"), QStringLiteral("nchar")},
        {QStringLiteral("national text"), QStringLiteral("ntext")},
        {QStringLiteral("datetime2"), QStringLiteral("datetime")},
    };
    return s;
}

// A name added here also needs its branches in columnaDdl(), tipoCast() and adoDe(). Without them
// it falls to their last cases: NUMERIC or bytea in a cast, "kd." plus the name in PostgreSQL DDL,
// and an empty TipoAdo when read back.
bool conocido(const QString &n)
{
    static const QStringList nombres{
        QStringLiteral("varchar"),       QStringLiteral("nvarchar"), QStringLiteral("char"),
        QStringLiteral("nchar"),         QStringLiteral("text"),     QStringLiteral("ntext"),
        QStringLiteral("int"),           QStringLiteral("bigint"),   QStringLiteral("smallint"),
        QStringLiteral("tinyint"),       QStringLiteral("bit"),      QStringLiteral("money"),
        QStringLiteral("smallmoney"),    QStringLiteral("decimal"),  QStringLiteral("numeric"),
        QStringLiteral("float"),         QStringLiteral("real"),     QStringLiteral("datetime"),
        QStringLiteral("smalldatetime"), QStringLiteral("date"),     QStringLiteral("image"),
        QStringLiteral("varbinary"),     QStringLiteral("binary")};
    return nombres.contains(n);
}

// "varchar(50)", "[numeric] (18, 4)", "nvarchar(max)", "float(24)", "sysname"; nullopt when it is not
// one of the types above.
std::optional<Tipo> leerTipo(const QString &texto)
{
    // The name is matched lazily and may contain spaces, so "double precision" is one name while
    // blanks before "]" or "(" stay out of it. Group 2 is the length or "max", group 3 the scale;
    // a scale can't appear without a length.
    static const QRegularExpression re(
        QStringLiteral(
            R"(^\s*\[?\s*([A-Za-z][A-Za-z0-9 ]*?)\s*\]?\s*(?:\(\s*(max|\d+)\s*(?:,\s*(\d+)\s*)?\))?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(texto);
    if (!m.hasMatch())
        return std::nullopt;
    Tipo t;
    t.nombre = m.captured(1).toLower().simplified();
    // sysname stands for nvarchar(128). With a length written it skips this return and is refused
    // by conocido().
    if (t.nombre == u"sysname" && !m.hasCaptured(2))
        return Tipo{QStringLiteral("nvarchar"), 128, -1, false};
    // A name that isn't a synonym is its own default value here, so it passes through unchanged.
    t.nombre = sinonimos().value(t.nombre, t.nombre);
    if (!conocido(t.nombre))
        return std::nullopt;
    if (m.hasCaptured(2)) {
        if (m.captured(2).compare(u"max", Qt::CaseInsensitive) == 0) {
            if (t.nombre != u"varchar" && t.nombre != u"nvarchar" && t.nombre != u"varbinary")
                return std::nullopt;
            t.max = true;
        } else {
            // toInt() fails on digits that don't fit an int, so an enormous length is refused
            // instead of becoming 0; a written 0 is refused too.
            bool ok = false;
            t.largo = m.captured(2).toInt(&ok);
            if (!ok || t.largo < 1)
                return std::nullopt;
        }
        if (m.hasCaptured(3)) {
            if (!t.esDecimal())
                return std::nullopt;
            t.escala = m.captured(3).toInt();
        }
        // Tested after max is set, because conLargo() is false for varchar(max). A length on a
        // type that has none, as in int(4) or text(16), makes the whole type unreadable.
        const bool admiteLargo = t.conLargo() || t.max || t.esDecimal() || t.nombre == u"float" ||
                                 t.nombre == u"varbinary" || t.nombre == u"binary";
        if (!admiteLargo)
            return std::nullopt;
    }
    if (t.nombre == u"float" && t.largo >= 1) { // float(1..24) is real
        if (t.largo > 53)
            return std::nullopt;
        if (t.largo <= 24)
            t.nombre = QStringLiteral("real");
        // The precision has done its work in choosing between float and real, so it is dropped:
        // float(53) and float both go on as plain float, and float(10) as plain real.
        t.largo = -1;
    }
    // Defaults come before the range check, so decimal becomes (18,0), decimal(10) becomes (10,0)
    // and decimal(5,6) is refused. From here on a decimal has both numbers set, and the code that
    // formats them doesn't test for -1.
    if (t.esDecimal()) {
        if (t.largo < 0)
            t.largo = 18;
        if (t.escala < 0)
            t.escala = 0;
        if (t.largo > 38 || t.escala > t.largo)
            return std::nullopt;
    }
    return t;
}

// For callers that can't go on without a type: text that leerTipo() can't read becomes
// std::invalid_argument. adoDe() calls leerTipo() directly, since an unknown declared type is not
// an error there.
Tipo tipoObligado(const QString &tipoTsql)
{
    const auto t = leerTipo(tipoTsql);
    if (!t)
        throw std::invalid_argument("tipo de dato no admitido: " + tipoTsql.toStdString());
    return *t;
}

} // namespace

// Throws std::invalid_argument for a type leerTipo() refuses. Missing lengths are filled in before
// the engines part, so both declare the same size. The result may also carry statements in
// previos, which the column's type depends on; with SQLite that list stays empty.
ColumnaDdl columnaDdl(const QString &tipoTsql, const QString & /*nombreColumna*/, Motor motor)
{
    Tipo t = tipoObligado(tipoTsql);
    ColumnaDdl c;
    c.esTexto = t.esTexto();
    if (t.conLargo() && t.largo < 0)
        t.largo = 1; // varchar in a column is varchar(1)
    if ((t.nombre == u"varbinary" || t.nombre == u"binary") && t.largo < 0 && !t.max)
        t.largo = 1;

    if (motor == Motor::SQLite) {
        QString tipo = t.nombre.toUpper();
        if (t.max) // SQLite takes only numbers in a type; quoted, the text is kept as it is
            tipo = u'"' + tipo + QStringLiteral("(MAX)\"");
        else if (t.esDecimal())
            tipo += QStringLiteral("(%1,%2)").arg(t.largo).arg(t.escala);
        else if (t.largo > 0)
            tipo += QStringLiteral("(%1)").arg(t.largo);
        // The collation goes into the column's declaration, so SQLite applies it to comparisons of
        // the column that name no other. For example, varchar(50) gives VARCHAR(50) followed by
        // the COLLATE clause.
        if (t.esTexto())
            tipo += QStringLiteral(" COLLATE ") + QLatin1String(colacionSQLite);
        if (t.esFecha())
            tipo += QStringLiteral(" COLLATE ") + QLatin1String(colacionFechaSQLite);
        c.tipo = tipo;
        return c;
    }

    // PostgreSQL
    if (t.conLargo() || t.esDecimal()) {
        // The name built here has to stay readable by adoDe(), which turns the underscores back
        // into parentheses and a comma: decimal(18,4) becomes decimal_18_4, varchar(50) becomes
        // varchar_50.
        const QString dominio = t.esDecimal()
                                    ? QStringLiteral("%1_%2_%3").arg(t.nombre).arg(t.largo).arg(t.escala)
                                    : QStringLiteral("%1_%2").arg(t.nombre).arg(t.largo);
        c.tipo = QStringLiteral("kd.") + dominio;
        // Must run before the statement that uses the column, because the domain may not exist
        // yet. The name is one of those in conocido() and the rest are integers, so nothing needs
        // escaping inside the quotes. Text types pass 0 as the scale.
        c.previos << QStringLiteral("SELECT kd.asegurar_dominio('%1', %2, %3)")
                         .arg(t.nombre)
                         .arg(t.largo)
                         .arg(t.esDecimal() ? t.escala : 0);
        return c;
    }
    // Text with a length and decimals have already returned. A binary length is not carried over:
    // varbinary(20) and varbinary(max) are both bytea.
    if (t.max)
        c.tipo = t.nombre == u"varchar"    ? QStringLiteral("kd.text")
                 : t.nombre == u"nvarchar" ? QStringLiteral("kd.ntext")
                                           : QStringLiteral("bytea");
    else if (t.nombre == u"int")
        c.tipo = QStringLiteral("integer");
    else if (t.nombre == u"bigint" || t.nombre == u"smallint" || t.nombre == u"date")
        c.tipo = t.nombre;
    else if (t.nombre == u"varbinary" || t.nombre == u"binary")
        c.tipo = QStringLiteral("bytea");
    else
        c.tipo = QStringLiteral("kd.") + t.nombre; // text ntext tinyint bit money smallmoney float real
                                                   // datetime smalldatetime image
    return c;
}

// Gives just the type name for a CAST. In SQLite that picks a storage form and neither cuts nor
// rounds; expresionCast() wraps the value in functions where the T-SQL type asks for more.
QString tipoCast(const QString &tipoTsql, Motor motor)
{
    const Tipo t = tipoObligado(tipoTsql);
    if (motor == Motor::SQLite) {
        if (t.esTexto() || t.esFecha())
            return QStringLiteral("TEXT");
        if (t.esEntero() || t.nombre == u"bit")
            return QStringLiteral("INTEGER");
        if (t.nombre == u"float" || t.nombre == u"real")
            return QStringLiteral("REAL");
        if (t.esBinario())
            return QStringLiteral("BLOB");
        return QStringLiteral("NUMERIC"); // decimal numeric money smallmoney
    }
    if (t.esTexto()) {
        if (!t.conLargo())
            return QStringLiteral("citext");
        // T-SQL takes 30 as the length of a varchar cast without one, unlike the 1 of a column
        // declaration.
        return QStringLiteral("varchar(%1)").arg(t.largo < 0 ? 30 : t.largo);
    }
    if (t.esDecimal())
        return QStringLiteral("numeric(%1,%2)").arg(t.largo).arg(t.escala);
    if (t.nombre == u"int")
        return QStringLiteral("integer");
    if (t.nombre == u"bigint" || t.nombre == u"smallint" || t.nombre == u"real" || t.nombre == u"date")
        return t.nombre;
    // PostgreSQL has no one-byte integer, so smallint is the narrowest type that holds a tinyint's
    // 0 to 255.
    if (t.nombre == u"tinyint" || t.nombre == u"bit")
        return QStringLiteral("smallint");
    if (t.nombre == u"money")
        return QStringLiteral("numeric(19,4)");
    if (t.nombre == u"smallmoney")
        return QStringLiteral("numeric(10,4)");
    if (t.nombre == u"float")
        return QStringLiteral("double precision");
    // Keeps milliseconds; smalldatetime below keeps whole seconds.
    if (t.nombre == u"datetime")
        return QStringLiteral("timestamp(3)");
    if (t.nombre == u"smalldatetime")
        return QStringLiteral("timestamp(0)");
    return QStringLiteral("bytea");
}

// Builds the whole cast expression, adding what a bare CAST to tipoCast()'s type would lose: the
// cut to a length, rounding to the scale, and truncation to integers. Types that need none of this
// reach the plain CAST at the end of each engine's part. Throws std::invalid_argument for an
// unsupported type.
QString expresionCast(const QString &expresion, const QString &tipoTsql, Motor motor)
{
    const Tipo t = tipoObligado(tipoTsql);
    const QString &x = expresion;
    const int largo = t.largo < 0 ? 30 : t.largo;
    if (motor == Motor::SQLite) {
        // Text keeps comparing as the columns do.
        if (t.conLargo())
            return QStringLiteral("substr(CAST(%1 AS TEXT), 1, %2) COLLATE %3")
                .arg(x)
                .arg(largo)
                .arg(QLatin1String(colacionSQLite));
        if (t.esTexto())
            return QStringLiteral("CAST(%1 AS TEXT) COLLATE %2").arg(x, QLatin1String(colacionSQLite));
        // Compared as REAL, since casting to INTEGER first would turn 0.5 into 0 while a bit made
        // from it is 1. NULL stays NULL.
        if (t.nombre == u"bit")
            return QStringLiteral("(CAST(%1 AS REAL) <> 0)").arg(x);
        // SQLite ignores precision and scale in a CAST, so the rounding is a separate call. A
        // decimal without a scale has escala 0 and rounds to a whole number.
        if (t.esDecimal())
            return QStringLiteral("kd_redondear(CAST(%1 AS NUMERIC), %2)").arg(x).arg(t.escala);
        if (t.nombre == u"money" || t.nombre == u"smallmoney")
            return QStringLiteral("kd_redondear(CAST(%1 AS NUMERIC), 4)").arg(x);
        // Has to come before the esFecha() test, which is true for date as well and would keep the
        // time. Ten characters is the length of a yyyy-mm-dd date.
        if (t.nombre == u"date")
            return QStringLiteral("substr(kd_fecha_texto(%1, 0), 1, 10)").arg(x);
        if (t.esFecha())
            return QStringLiteral("kd_fecha_texto(%1, 0)").arg(x);
        return QStringLiteral("CAST(%1 AS %2)").arg(x, tipoCast(tipoTsql, motor));
    }
    // The inner cast cuts the text, as an explicit cast to varchar(n) does in PostgreSQL without
    // raising an error. The outer one makes the result compare without regard to case.
    if (t.conLargo())
        return QStringLiteral("CAST(CAST(%1 AS varchar(%2)) AS citext)").arg(x).arg(largo);
    // PostgreSQL rounds when it casts numeric to an integer type, while T-SQL truncates: 2.7 must
    // give 2 and -2.7 must give -2, hence trunc() first.
    if (t.esEntero())
        return QStringLiteral("CAST(trunc(CAST(%1 AS numeric)) AS %2)").arg(x, tipoCast(tipoTsql, motor));
    // PostgreSQL casts boolean to integer but not directly to smallint, so the result of the
    // comparison goes through integer.
    if (t.nombre == u"bit")
        return QStringLiteral("CAST(CAST(CAST(%1 AS numeric) <> 0 AS integer) AS smallint)").arg(x);
    return QStringLiteral("CAST(%1 AS %2)").arg(x, tipoCast(tipoTsql, motor));
}

namespace {

// Turns the engine's type name into T-SQL text, lets leerTipo() parse it, and maps the result to
// an ADO type and size. Text that can't be read, including an empty one, gives a default TipoAdo
// rather than an exception.
TipoAdo adoDe(const QString &tipoDeclarado, Motor motor)
{
    QString d = tipoDeclarado.trimmed().toLower();
    std::optional<Tipo> t;
    if (motor == Motor::PostgreSQL) {
        // Removes the schema, so that kd.money and money read the same.
        if (d.startsWith(u"kd."))
            d = d.mid(3);
        if (d.startsWith(u"kdext."))
            d = d.mid(6);
        // PostgreSQL's internal names, answered before leerTipo() because it doesn't know most of
        // them, such as int4 or bpchar. Text types get size 0 here, as the bare name carries no
        // length.
        static const QHash<QString, TipoAdo> basicos{
            {QStringLiteral("int2"), {adSmallInt, 2}},
            {QStringLiteral("int4"), {adInteger, 4}},
            {QStringLiteral("int8"), {adBigInt, 8}},
            {QStringLiteral("numeric"), {adNumeric, 19}},
            {QStringLiteral("float4"), {adSingle, 4}},
            {QStringLiteral("float8"), {adDouble, 8}},
            {QStringLiteral("citext"), {adVarWChar, 0}},
            {QStringLiteral("varchar"), {adVarChar, 0}},
            {QStringLiteral("bpchar"), {adChar, 0}},
            {QStringLiteral("timestamp"), {adDBTimeStamp, 16}},
            {QStringLiteral("timestamptz"), {adDBTimeStamp, 16}},
            {QStringLiteral("bool"), {adBoolean, 2}},
            {QStringLiteral("bytea"), {adLongVarBinary, kLargoLargo}},
        };
        const auto b = basicos.constFind(d);
        if (b != basicos.constEnd())
            return *b;
        // Domains: varchar_50, nchar_4, decimal_18_4 are the T-SQL type with "_" for "(" and ","
        static const QRegularExpression dominio(QStringLiteral("^([a-z]+)_(\\d+)(?:_(\\d+))?$"));
        const auto m = dominio.match(d);
        if (m.hasMatch())
            d = m.captured(1) + u'(' + m.captured(2) + (m.hasCaptured(3) ? u',' + m.captured(3) : QString()) +
                u')';
        // By now varchar_50 is varchar(50), which ends as adVarChar with size 50. Names without a
        // number, such as datetime or ntext, arrive as they were.
        t = leerTipo(d);
    } else {
        // What SQLite-made tables may declare besides the T-SQL types.
        static const QHash<QString, QString> propios{
            {QStringLiteral("blob"), QStringLiteral("image")},
            {QStringLiteral("double"), QStringLiteral("float")},
            {QStringLiteral("boolean"), QStringLiteral("bit")},
            {QStringLiteral("timestamp"), QStringLiteral("datetime")},
        };
        t = leerTipo(propios.value(d, d));
    }
    if (!t)
        return {};
    const QString &n = t->nombre;
    if (t->max)
        return n == u"nvarchar"  ? TipoAdo{adLongVarWChar, kLargoLargoUnicode}
               : n == u"varchar" ? TipoAdo{adLongVarChar, kLargoLargo}
                                 : TipoAdo{adLongVarBinary, kLargoLargo};
    // A length that wasn't declared is -1 in Tipo; it is reported as 0 so that no negative size
    // goes out.
    const int largo = qMax(t->largo, 0);
    if (n == u"varchar")
        return {adVarChar, largo};
    if (n == u"nvarchar")
        return {adVarWChar, largo};
    if (n == u"char")
        return {adChar, largo};
    if (n == u"nchar")
        return {adWChar, largo};
    if (n == u"text")
        return {adLongVarChar, kLargoLargo};
    if (n == u"ntext")
        return {adLongVarWChar, kLargoLargoUnicode};
    if (n == u"int")
        return {adInteger, 4};
    if (n == u"smallint")
        return {adSmallInt, 2};
    if (n == u"tinyint")
        return {adUnsignedTinyInt, 1};
    if (n == u"bigint")
        return {adBigInt, 8};
    if (n == u"bit")
        return {adBoolean, 2};
    if (n == u"money")
        return {adCurrency, 8};
    if (n == u"smallmoney")
        return {adCurrency, 4};
    if (t->esDecimal())
        return {adNumeric, 19};
    if (n == u"float")
        return {adDouble, 8};
    if (n == u"real")
        return {adSingle, 4};
    if (n == u"datetime" || n == u"smalldatetime")
        return {adDBTimeStamp, 16};
    if (n == u"date")
        return {adDBDate, 6};
    if (n == u"image")
        return {adLongVarBinary, kLargoLargo};
    if (n == u"varbinary")
        return {adVarBinary, largo};
    if (n == u"binary")
        return {adBinary, largo};
    return {};
}

} // namespace

} // namespace SqlDialecto::interno

namespace SqlDialecto {

// Can be called from several threads: the lookup and the insertion each take the mutex, and the
// parsing runs between them without it.
TipoAdo tipoAdoDeclarado(const QString &tipoDeclarado, Motor motor)
{
    // Every recordset asks this for each of its columns, and a database declares few distinct
    // types: each text is read once per engine.
    struct Clave {
        QString texto;
        // Part of the key because the same text can differ by engine: "bool" is adBoolean for
        // PostgreSQL and unknown for SQLite.
        Motor motor;
        bool operator==(const Clave &o) const { return motor == o.motor && texto == o.texto; }
    };
    struct Hash {
        size_t operator()(const Clave &c) const { return qHash(c.texto) ^ size_t(c.motor); }
    };
    static std::mutex mutex;
    static std::unordered_map<Clave, TipoAdo, Hash> leidos;
    {
        // The inner block releases the lock before the function locks again below; std::mutex
        // isn't recursive, so holding it across both would hang. The found value is copied out
        // while the lock is still held.
        std::lock_guard lock(mutex);
        const auto it = leidos.find(Clave{tipoDeclarado, motor});
        if (it != leidos.end())
            return it->second;
    }
    const TipoAdo t = interno::adoDe(tipoDeclarado, motor);
    std::lock_guard lock(mutex);
    // Bounds the memory: once 4096 texts are stored, new ones are parsed at each call and nothing
    // is evicted. If two threads parsed the same text at once, emplace() keeps the first entry,
    // and both hold equal values.
    if (leidos.size() < 4096)
        leidos.emplace(Clave{tipoDeclarado, motor}, t);
    return t;
}

} // namespace SqlDialecto
