// The database object: the table-name rewriting to the shared "SS_" synonyms (names only, read with
// the dialect's tokenizer), and the Oracle side of the dialect.
//
// There is no Oracle engine here (an Oracle connection string fails to open): ORACLE_Dicc leaves
// the text unchanged. The script cutter runs a script statement by statement, with the transaction
// statements as calls on the connection; it never cuts inside a quoted literal or a longer word.

#include "db/db_dll.h"

#include "db/modglobal_sesion.h"
#include "platform/regional.h"
#include "platform/sql/sqldialecto_nombres.h"
#include "platform/tozijix2.h"

namespace {

struct Sinonimo {
    const char *tabla;
    const char *sinonimo;
};

// In the order they are processed.
constexpr Sinonimo Sinonimos[] = {
    {"MA_CUENTAS", "SS_MA_CUENTAS"},
    {"V_TA_DEPOSITO", "SS_V_TA_DEPOSITO"},
    {"MV_ASIENTOS", "SS_MV_ASIENTOS"},
    {"V_TA_FAMILIAS", "SS_V_TA_FAMILIAS"},
    {"V_TA_CAJAS", "SS_V_TA_CAJAS"},
    {"AC_CUENTASDIARIO", "SS_AC_CUENTASDIARIO"},
    {"AC_CUENTASDIARIO_CCOSTO", "SS_AC_CUENTAS_DIARIO_CCOSTO"},
};

// The spellings of a reference: the character before and after the name ("{MA_CUENTAS." is the
// sixth and belongs to MA_CUENTAS only).
constexpr char16_t Delante[] = {u' ', u'(', u' ', u'(', u',', u'{'};
constexpr char16_t Detras[] = {u' ', u' ', u'.', u'.', u'.', u'.'};

const QString MarcaAdmin = QStringLiteral("@Admin_");

// Whether the character before and after the name at [inicio, inicio + largo) make one of the
// spellings of a reference to `s`.
bool escritaComoReferencia(const QString &texto, qsizetype inicio, qsizetype largo, const Sinonimo &s)
{
    if (inicio == 0 || inicio + largo >= texto.size())
        return false;
    const QChar antes = texto[inicio - 1];
    const QChar despues = texto[inicio + largo];
    const int formas = qstrcmp(s.tabla, "MA_CUENTAS") == 0 ? 6 : 5;
    for (int i = 0; i < formas; ++i)
        if (antes == QChar(Delante[i]) && despues == QChar(Detras[i]))
            return true;
    return false;
}

// Whether a text names, anywhere, a table with a synonym. Most texts do not, and are not read name
// by name.
bool nombraTablaConSinonimo(const QString &texto)
{
    for (const Sinonimo &s : Sinonimos)
        if (texto.contains(QLatin1String(s.tabla), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

QString DB_Dll::SS_TSinonimos(const QString &sql) const
{
    const bool marca = sql.contains(u'@') && sql.contains(MarcaAdmin, Qt::CaseInsensitive);
    if (!marca && (gEsAdmin || !nombraTablaConSinonimo(sql)))
        return sql;
    // Only names change: a literal or a comment is text, and keeps whatever it holds ("@Admin_",
    // a table's name). A text the tokenizer cannot read is not run by the engine either.
    QList<SqlDialecto::NombreEnTexto> nombres;
    try {
        nombres = SqlDialecto::nombresDelTexto(sql);
    } catch (const std::invalid_argument &) {
        return sql;
    }
    using Clase = SqlDialecto::NombreEnTexto::Clase;
    auto nombre = [&](const SqlDialecto::NombreEnTexto &n) {
        return QStringView(sql).mid(n.inicio, n.largo);
    };
    bool conMarca = false;
    bool conAsientos = false;
    for (const auto &n : nombres) {
        conMarca = conMarca || nombre(n).contains(MarcaAdmin, Qt::CaseInsensitive);
        conAsientos = conAsientos || nombre(n).contains(QLatin1String("MV_ASIENTOS"), Qt::CaseInsensitive);
    }
    const bool sinSinonimos = gEsAdmin || (conAsientos && !ModGlobal::gConfidencialidad);

    // The text of each name after the rewriting; the rest of the text stays as written.
    QString r;
    r.reserve(sql.size() + 16);
    qsizetype copiado = 0;
    for (const auto &n : nombres) {
        QString escrito = nombre(n).toString();
        QString nuevo = escrito;
        if (!sinSinonimos && n.clase == Clase::Palabra) {
            // The suite's stock-card, stock-report and sibling programs, which keep V_TA_DEPOSITO
            // and V_TA_FAMILIAS on the tables, are separate programs: here every table is rewritten.
            for (const Sinonimo &s : Sinonimos) {
                if (escrito.compare(QLatin1String(s.tabla), Qt::CaseInsensitive) == 0 &&
                    escritaComoReferencia(sql, n.inicio, n.largo, s)) {
                    nuevo = QLatin1String(s.sinonimo);
                    break;
                }
            }
            // A mark anywhere among the names puts every MA_CUENTAS reference on the real table.
            if (conMarca && nuevo.compare(QLatin1String("SS_MA_CUENTAS"), Qt::CaseInsensitive) == 0)
                nuevo = QStringLiteral("MA_CUENTAS");
        }
        if (conMarca)
            nuevo.remove(MarcaAdmin, Qt::CaseInsensitive);
        if (nuevo == escrito)
            continue;
        r += QStringView(sql).mid(copiado, n.inicio - copiado);
        r += nuevo;
        copiado = n.inicio + n.largo;
    }
    if (copiado == 0)
        return sql;
    r += QStringView(sql).mid(copiado);
    return r;
}

// The text without the mark "@Admin_" in front of its names (any letter case), when a name holds
// it; nothing else changes (a literal keeps it). None when no name holds it.
std::optional<QString> DB_Dll::sinMarcaAdmin(const QString &texto)
{
    QList<SqlDialecto::NombreEnTexto> nombres;
    try {
        nombres = SqlDialecto::nombresDelTexto(texto);
    } catch (const std::invalid_argument &) {
        return std::nullopt;
    }
    QString r;
    qsizetype copiado = 0;
    bool hubo = false;
    for (const auto &n : nombres) {
        const QStringView escrito = QStringView(texto).mid(n.inicio, n.largo);
        if (!escrito.contains(MarcaAdmin, Qt::CaseInsensitive))
            continue;
        hubo = true;
        r += QStringView(texto).mid(copiado, n.inicio - copiado);
        r += escrito.toString().remove(MarcaAdmin, Qt::CaseInsensitive);
        copiado = n.inicio + n.largo;
    }
    if (!hubo)
        return std::nullopt;
    r += QStringView(texto).mid(copiado);
    return r;
}

// Whether a word of the text (outside literals and comments) holds `palabra`, without regard to case.
bool DB_Dll::nombreContiene(const QString &texto, QLatin1StringView palabra)
{
    try {
        for (const auto &n : SqlDialecto::nombresDelTexto(texto))
            if (n.clase == SqlDialecto::NombreEnTexto::Clase::Palabra &&
                QStringView(texto).mid(n.inicio, n.largo).contains(palabra, Qt::CaseInsensitive))
                return true;
    } catch (const std::invalid_argument &) {
        // A text that cannot be split into words holds no such word.
    }
    return false;
}

namespace {

ErrorVB argumentoNoValido()
{
    return ErrorVB(5, QStringLiteral("Llamada a procedimiento o argumento no válidos"),
                   QStringLiteral("DB_Dll"));
}

// Everything from the first occurrence of marca to the end; empty when it is not there.
QString desde(const QString &texto, const QString &marca)
{
    const qsizetype i = texto.indexOf(marca, 0, Qt::CaseInsensitive);
    return i < 0 ? QString() : texto.mid(i);
}

QString oracleTop(const QString &texto)
{
    const qsizetype i = texto.indexOf(QStringLiteral("top"), 0, Qt::CaseInsensitive);
    const QString antes = texto.left(i);
    const QString resto = texto.mid(i + 3).trimmed();
    const qsizetype blanco = resto.indexOf(u' ');
    if (blanco < 0)
        throw argumentoNoValido();
    const QString limite = resto.left(blanco);
    QString cola = resto.mid(blanco + 1);
    QString grupo, orden;
    if (texto.contains(QStringLiteral(" GROUP BY "), Qt::CaseInsensitive))
        grupo = desde(texto, QStringLiteral(" GROUP BY ")).trimmed();
    else if (texto.contains(QStringLiteral("ORDER BY "), Qt::CaseInsensitive))
        orden = desde(texto, QStringLiteral("ORDER BY ")).trimmed();
    const QString clausula = grupo.isEmpty() ? orden : grupo;
    if (!clausula.isEmpty())
        cola.replace(clausula, QStringLiteral(" "), Qt::CaseInsensitive);
    const QString condicion = texto.contains(QStringLiteral(" WHERE "), Qt::CaseInsensitive)
                                  ? QStringLiteral(" AND ROWNUM <= ") + limite
                                  : QStringLiteral(" WHERE ROWNUM <= ") + limite;
    return antes + u' ' + cola + u' ' + condicion + u' ' + grupo + u' ' + orden;
}

QString oracleFechas(QString texto)
{
    if (texto.count(u'\'') % 2 != 0)
        throw argumentoNoValido();
    QStringList literales;
    for (qsizetype i = texto.indexOf(u'\''); i >= 0;) {
        const qsizetype j = texto.indexOf(u'\'', i + 1);
        literales << texto.mid(i, j - i + 1);
        i = texto.indexOf(u'\'', j + 1);
    }
    for (const QString &literal : literales) {
        const auto fecha = Regional::leerFecha(literal.mid(1, literal.size() - 2));
        if (fecha)
            texto.replace(literal, QStringLiteral("TO_DATE('") +
                                       fecha->date().toString(QStringLiteral("dd/MM/yyyy")) +
                                       QStringLiteral("','DD/MM/YYYY')"));
    }
    while (texto.contains(QStringLiteral("TO_DATE(TO_DATE("), Qt::CaseInsensitive)) {
        texto.replace(QStringLiteral("TO_DATE(TO_DATE("), QStringLiteral("TO_DATE("), Qt::CaseInsensitive);
        texto.replace(QStringLiteral("'DD/MM/YYYY'),'DD/MM/YYYY')"), QStringLiteral("'DD/MM/YYYY')"),
                      Qt::CaseInsensitive);
    }
    return texto;
}

QString oracleEstilo103(QString texto)
{
    for (qsizetype i = texto.indexOf(QStringLiteral("103")); i >= 0;
         i = texto.indexOf(QStringLiteral("103"), i + 3)) {
        const qsizetype parentesis = texto.lastIndexOf(u'(', i);
        if (parentesis >= 7 &&
            texto.mid(parentesis - 7, 8).compare(QStringLiteral("TO_CHAR("), Qt::CaseInsensitive) == 0)
            texto.replace(i, 3, QStringLiteral("'DD/MM/YYYY'"));
    }
    return texto;
}

} // namespace

QString DB_Dll::ORACLE_Dicc(const QString &Valor) const
{
    if (!gConnString.contains(QStringLiteral("ORACLE"), Qt::CaseInsensitive))
        return Valor;
    if (ToziJix2::CantidadPalabras(Valor) < 2)
        return Valor.compare(QStringLiteral("LEN"), Qt::CaseInsensitive) == 0 ? QStringLiteral("LENGTH")
                                                                              : Valor;
    QString t = Valor;
    if (t.contains(QStringLiteral("top "), Qt::CaseInsensitive))
        t = oracleTop(t);
    for (const char *len : {" LEN(", " LEN (", " LEN  (", " LEN   (", " LEN    ("})
        t.replace(QLatin1String(len), QStringLiteral(" LENGTH("), Qt::CaseInsensitive);
    t.replace(u'[', u'"').replace(u']', u'"');
    t = oracleFechas(t);
    t.replace(QStringLiteral("Charindex"), QStringLiteral("InStr"), Qt::CaseInsensitive);
    t.replace(QStringLiteral("CONVERT(NVARCHAR,"), QStringLiteral("TO_CHAR("), Qt::CaseInsensitive);
    t.replace(QStringLiteral("CONVERT(INT,"), QStringLiteral("TO_NUMBER("), Qt::CaseInsensitive);
    const qsizetype where = t.indexOf(QStringLiteral("WHERE "), 0, Qt::CaseInsensitive);
    if (where >= 0) {
        QString cola = t.mid(where);
        cola.replace(QStringLiteral("= ''"), QStringLiteral(" IS NULL "));
        cola.replace(QStringLiteral("=''"), QStringLiteral(" IS NULL "));
        t = t.left(where) + cola;
    }
    t = oracleEstilo103(t);
    t.replace(QStringLiteral("SUBSTRING("), QStringLiteral("SUBSTR("), Qt::CaseInsensitive);
    t.replace(QStringLiteral("ISNULL("), QStringLiteral("NVL("), Qt::CaseInsensitive);
    return t;
}

QString ModGlobal::ConvierteSQLOracle(const QString &SentenciaSQL)
{
    if (!gDB_Dll().gConnString.contains(QStringLiteral("oracle"), Qt::CaseInsensitive))
        return SentenciaSQL;
    if (ToziJix2::CantidadPalabras(SentenciaSQL) < 2)
        return SentenciaSQL.compare(QStringLiteral("LEN"), Qt::CaseInsensitive) == 0
                   ? QStringLiteral("LENGTH")
                   : SentenciaSQL;
    const qsizetype top = SentenciaSQL.indexOf(QStringLiteral("top "), 0, Qt::CaseInsensitive);
    if (top < 0)
        return SentenciaSQL;
    const qsizetype asterisco = SentenciaSQL.indexOf(u'*', top);
    if (asterisco < 0)
        throw argumentoNoValido();
    return SentenciaSQL.left(top) + QStringLiteral(" * ") + SentenciaSQL.mid(asterisco + 1) +
           QStringLiteral(" WHERE ROWNUM <= ") + SentenciaSQL.mid(top + 3, asterisco - top - 3);
}

namespace {

// The words a statement of a script begins with (trailing blanks are part of them).
const char *const PalabrasSentencia[] = {"INSERT ",  "DELETE ",      "UPDATE ",         "CREATE ",
                                         "DROP ",    "ALTER ",       "SET TRANSACTION", "COMMIT",
                                         "ROLLBACK", "IF NOT EXIST", "IF EXIST",        "GRANT "};

// The text cut into pieces outside and inside apostrophe-quoted literals ('' inside a literal
// belongs to it); the odd pieces are the literals, apostrophes included.
QStringList tramosPorComillas(const QString &texto)
{
    QStringList tramos{QString()};
    bool dentro = false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == u'\'' && !dentro) {
            tramos << QString(c);
            dentro = true;
        } else if (c == u'\'' && dentro) {
            if (i + 1 < texto.size() && texto[i + 1] == u'\'') {
                tramos.last() += QStringLiteral("''");
                ++i;
            } else {
                tramos.last() += c;
                tramos << QString();
                dentro = false;
            }
        } else {
            tramos.last() += c;
        }
    }
    return tramos;
}

QString normalizarGuion(const QString &script)
{
    static const std::pair<const char *, const char *> Cambios[] = {
        {"SET NOCOUNT ON", ""},
        {"SET NOCOUNT OFF", ""},
        {" GO ", " "},
        {"\r\nGO ", " "},
        {"\r\nGO\r\n", " "},
        {"\r", " "},
        {"BEGIN TRANSACTION", "SET TRANSACTION"},
        {"BEGIN TRANS", "SET TRANSACTION"},
        {"COMMIT TRANSACTION", "COMMIT"},
        {"COMMIT TRANS", "COMMIT"},
        {"ROLLBACK TRANSACTION", "ROLLBACK"},
        {"ROLLBACK TRANS", "ROLLBACK"},
    };
    QStringList tramos = tramosPorComillas(script);
    for (qsizetype i = 0; i < tramos.size(); i += 2)
        for (const auto &[buscar, poner] : Cambios)
            tramos[i].replace(QLatin1String(buscar), QLatin1String(poner), Qt::CaseInsensitive);
    return tramos.join(QString());
}

// The first position at or after desde where a statement word begins, outside quoted literals and
// at the start of a word; -1 when there is none.
qsizetype proximaPalabra(const QString &texto, qsizetype desde)
{
    bool dentro = false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == u'\'') {
            dentro = !dentro; // a doubled apostrophe toggles twice
            continue;
        }
        if (dentro || i < desde)
            continue;
        if (i > 0 && (texto[i - 1].isLetterOrNumber() || texto[i - 1] == u'_' || texto[i - 1] == u'@' ||
                      texto[i - 1] == u'#'))
            continue;
        for (const char *p : PalabrasSentencia)
            if (QStringView(texto).mid(i).startsWith(QLatin1String(p), Qt::CaseInsensitive))
                return i;
    }
    return -1;
}

} // namespace

QString DB_Dll::OmiteSentencia(QString &sentencia)
{
    if (sentencia.contains(QStringLiteral("SET NOCOUNT"), Qt::CaseInsensitive) ||
        sentencia.contains(QStringLiteral("IF NOT EXIST"), Qt::CaseInsensitive))
        sentencia.clear();
    return sentencia;
}

void DB_Dll::DivideScriptSQL(QString &script, long &RecordsAffected)
{
    script = normalizarGuion(script);
    for (;;) {
        const qsizetype inicio = proximaPalabra(script, 0);
        if (inicio < 0)
            break;
        // From the statement on, the script is what remains to run: a failure leaves it there.
        script = script.mid(inicio);
        const qsizetype fin = proximaPalabra(script, 1);
        const QString sentencia = (fin < 0 ? script : script.left(fin)).trimmed();
        if (!sentencia.isEmpty()) {
            ADODB::Connection &cn = gCnn();
            if (sentencia.compare(QStringLiteral("SET TRANSACTION"), Qt::CaseInsensitive) == 0) {
                cn.BeginTrans();
            } else if (sentencia.compare(QStringLiteral("COMMIT"), Qt::CaseInsensitive) == 0) {
                cn.CommitTrans();
            } else if (sentencia.compare(QStringLiteral("ROLLBACK"), Qt::CaseInsensitive) == 0) {
                cn.RollbackTrans();
            } else {
                QString texto = ORACLE_Dicc(sentencia);
                if (!OmiteSentencia(texto).trimmed().isEmpty()) {
                    long afectados = 0;
                    cn.Execute(texto, &afectados, -1);
                    RecordsAffected += afectados;
                }
            }
        }
        script = fin < 0 ? QString() : script.mid(fin);
    }
    script.clear();
}
