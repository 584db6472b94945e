// The database object: the table-name rewriting to the shared "SS_" synonyms, and the Oracle side
// of the dialect.
//
// There is no Oracle engine here (an Oracle connection string fails to open): ORACLE_Dicc leaves
// the text unchanged. The script cutter runs a script statement by statement, with the transaction
// statements as calls on the connection; it never cuts inside a quoted literal or a longer word.

#include "db/db_dll.h"

#include "db/modglobal_sesion.h"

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

// The spellings of a reference: the character before and after the name.
constexpr const char *Delante[] = {" ", "(", " ", "(", ",", "{"};
constexpr const char *Detras[] = {" ", " ", ".", ".", ".", "."};

void reemplazarReferencias(QString &texto, const Sinonimo &s)
{
    const QString tabla = QLatin1String(s.tabla);
    const QString sinonimo = QLatin1String(s.sinonimo);
    // "{MA_CUENTAS." is the sixth spelling and belongs to MA_CUENTAS only.
    const int formas = tabla == u"MA_CUENTAS" ? 6 : 5;
    for (int i = 0; i < formas; ++i) {
        const QString antes = QLatin1String(Delante[i]);
        const QString despues = QLatin1String(Detras[i]);
        texto.replace(antes + tabla + despues, antes + sinonimo + despues, Qt::CaseInsensitive);
    }
}

} // namespace

QString DB_Dll::SS_TSinonimos(const QString &sql) const
{
    QString texto = sql;
    const bool sinSinonimos =
        gEsAdmin || (texto.contains(QStringLiteral("MV_ASIENTOS"), Qt::CaseInsensitive) && !ModGlobal::gConfidencialidad);
    if (!sinSinonimos) {
        // The suite's stock-card, stock-report and sibling programs, which keep V_TA_DEPOSITO and
        // V_TA_FAMILIAS on the tables, are separate programs: here every table is rewritten.
        for (const Sinonimo &s : Sinonimos) {
            reemplazarReferencias(texto, s);
            if (QLatin1String(s.tabla) == u"MA_CUENTAS" && texto.contains(QStringLiteral("@admin_"), Qt::CaseInsensitive)) {
                texto.replace(QStringLiteral("@Admin_MA_CUENTAS"), QStringLiteral("MA_CUENTAS"), Qt::CaseInsensitive);
                texto.replace(QStringLiteral("SS_MA_CUENTAS"), QStringLiteral("MA_CUENTAS"), Qt::CaseInsensitive);
            }
        }
    }
    texto.remove(QStringLiteral("@Admin_"), Qt::CaseInsensitive);
    return texto;
}

QString DB_Dll::ORACLE_Dicc(const QString &texto) const
{
    return texto;
}

namespace {

// The words a statement of a script begins with (trailing blanks are part of them).
const char *const PalabrasSentencia[] = {"INSERT ", "DELETE ", "UPDATE ", "CREATE ", "DROP ", "ALTER ",
                                         "SET TRANSACTION", "COMMIT", "ROLLBACK", "IF NOT EXIST", "IF EXIST", "GRANT "};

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
        if (i > 0 && (texto[i - 1].isLetterOrNumber() || texto[i - 1] == u'_' || texto[i - 1] == u'@' || texto[i - 1] == u'#'))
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
    if (sentencia.contains(QStringLiteral("SET NOCOUNT"), Qt::CaseInsensitive)
        || sentencia.contains(QStringLiteral("IF NOT EXIST"), Qt::CaseInsensitive))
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
    ADODB::ErrorsCollection &errores = gCnn().Errors();
    if (errores.Count() == 1 && errores.Item(0).Number == 265929)
        errores.Clear();
}
