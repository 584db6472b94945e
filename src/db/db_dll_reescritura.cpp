// The database object: the table-name rewriting to the shared "SS_" synonyms, and the Oracle side
// of the dialect.
//
// There is no Oracle engine here (an Oracle connection string fails to open), so the Oracle
// rewriting and the statement-by-statement script runner are reduced to passing the text through:
// ORACLE_Dicc leaves it unchanged and DivideScriptSQL runs it whole. The full Oracle forms are to
// be completed with the rest of the dialect rewriting.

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

void DB_Dll::DivideScriptSQL(QString &script, long &RecordsAffected)
{
    long afectados = 0;
    gCnn().Execute(ORACLE_Dicc(script), &afectados, -1);
    RecordsAffected += afectados;
    script.clear();
}
