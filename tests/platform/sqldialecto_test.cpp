// The statement translator at text level: what each T-SQL construct becomes on each engine.
// (sqldialecto_traduccion_test.cpp runs the translations on both engines.)
#include "platform/sql/sqldialecto.h"
#include "platform/sql/sqldialecto_interno.h"

#include <gtest/gtest.h>
#include <stdexcept>

using SqlDialecto::Instruccion;
using SqlDialecto::Motor;

namespace {

using TipoInstruccion = Instruccion::Tipo;

// The text of the only instruction, which must be a statement.
QString una(const char *tsql, Motor motor)
{
    // Rewrites the text and insists on a single plain statement. A construct that reescribir
    // refuses comes out as std::invalid_argument, which is not caught here: the running test fails
    // at once and the later rows of its table are not checked.
    const QList<Instruccion> p = SqlDialecto::reescribir(QString::fromUtf8(tsql), motor);
    // The size is tested first, so p[0] is read only when there is exactly one instruction. A text
    // that splits in two, or that becomes a transaction or a conditional, fails here; such texts
    // go through instrucciones() instead.
    if (p.size() != 1 || p[0].tipo != TipoInstruccion::Sentencia) {
        // ADD_FAILURE is used because the ASSERT macros return void and cannot stand in a function
        // that returns a QString. It records the failure and lets the table go on with its next
        // row.
        ADD_FAILURE() << "se esperaba una sola sentencia: " << tsql << " (" << p.size() << " instrucciones)";
        return {};
    }
    return p[0].sql;
}

// One row of a translation table: the T-SQL given and the exact text expected back, spacing
// included. The strings are read as UTF-8, which matters for literals such as 'Año'.
struct TraduccionEsperada {
    const char *tsql;
    const char *sqlite;
    const char *postgres; // nullptr: the same as on SQLite
};

void comprobar(const TraduccionEsperada &c)
{
    // The trace adds the T-SQL of the row to any failure reported until the function returns,
    // including the one raised inside una(). Without it a failure in a table loop would not say
    // which row it came from.
    SCOPED_TRACE(c.tsql);
    EXPECT_EQ(una(c.tsql, Motor::SQLite), QString::fromUtf8(c.sqlite));
    EXPECT_EQ(una(c.tsql, Motor::PostgreSQL), QString::fromUtf8(c.postgres ? c.postgres : c.sqlite));
}

// Covers what changes place or disappears in a query. TOP n leaves the head of its SELECT and
// becomes LIMIT n at the end of that same SELECT, after ORDER BY, so the TOP 1 of a subquery stays
// inside its parentheses. FOR UPDATE goes after LIMIT. Locking hints have to be told apart:
// UPDLOCK or XLOCK on a SELECT asks for FOR UPDATE, while ROWLOCK or NOLOCK alone, or UPDLOCK on
// an UPDATE, just vanishes.
TEST(SqlDialectoTexto, ConsultasHintsTopYNombres)
{
    // Bracketed names lose their quoting unless they need it, as with a space or a reserved word.
    // PostgreSQL folds unquoted names to lower case but keeps quoted ones as written, so [Nombre
    // Cliente] has to become "nombre cliente" there to name the same column. The dbo schema is
    // dropped, and #pedidos becomes kdtmp_pedidos.
    const TraduccionEsperada casos[] = {
        {"SELECT * FROM TA_USUARIOS with(nolock) WHERE a = 1", "SELECT * FROM TA_USUARIOS WHERE a = 1",
         nullptr},
        // A hint that locks the rows for update: FOR UPDATE on PostgreSQL, where the SELECT ends;
        // SQLite's transaction holds the write lock already.
        {"select a from t (NOLOCK) inner join u WITH (ROWLOCK, UPDLOCK) on t.k = u.k",
         "select a from t inner join u on t.k = u.k", "select a from t inner join u on t.k = u.k FOR UPDATE"},
        {"SELECT TOP 1 * FROM V_TA_CPTE WITH (UPDLOCK, ROWLOCK) WHERE CODIGO = 'FC' ORDER BY TALONARIO",
         "SELECT * FROM V_TA_CPTE WHERE CODIGO = 'FC' ORDER BY TALONARIO LIMIT 1",
         "SELECT * FROM V_TA_CPTE WHERE CODIGO = 'FC' ORDER BY TALONARIO LIMIT 1 FOR UPDATE"},
        {"SELECT a FROM t (XLOCK) WHERE b = 'WITH (UPDLOCK)'", "SELECT a FROM t WHERE b = 'WITH (UPDLOCK)'",
         "SELECT a FROM t WHERE b = 'WITH (UPDLOCK)' FOR UPDATE"},
        {"UPDATE t WITH (UPDLOCK) SET a = 1 WHERE b = 2", "UPDATE t SET a = 1 WHERE b = 2", nullptr},
        {"SELECT a FROM t WITH (ROWLOCK) WHERE b = 2", "SELECT a FROM t WHERE b = 2", nullptr},
        {"SELECT TOP 1 * FROM t ORDER BY a", "SELECT * FROM t ORDER BY a LIMIT 1", nullptr},
        {"SELECT DISTINCT TOP (5) a FROM t", "SELECT DISTINCT a FROM t LIMIT 5", nullptr},
        {"SELECT TOP 100 PERCENT a FROM t ORDER BY a", "SELECT a FROM t ORDER BY a", nullptr},
        {"SELECT a, (SELECT TOP 1 b FROM u WHERE u.k = t.k ORDER BY c DESC) AS b FROM t WHERE EXISTS "
         "(SELECT TOP 2 * FROM v)",
         "SELECT a, (SELECT b FROM u WHERE u.k = t.k ORDER BY c DESC LIMIT 1) AS b FROM t WHERE EXISTS "
         "(SELECT * FROM v LIMIT 2)",
         nullptr},
        {"INSERT INTO t (a) SELECT TOP 3 b FROM u ORDER BY b",
         "INSERT INTO t (a) SELECT b FROM u ORDER BY b LIMIT 3", nullptr},
        {"SELECT [Nombre Cliente], [TA_USUARIOS].[Codigo], [order] FROM [dbo].[TA_USUARIOS] JOIN dbo.X ON 1 "
         "= 1",
         R"(SELECT "Nombre Cliente", TA_USUARIOS.Codigo, "order" FROM TA_USUARIOS JOIN X ON 1 = 1)",
         R"(SELECT "nombre cliente", TA_USUARIOS.Codigo, "order" FROM TA_USUARIOS JOIN X ON 1 = 1)"},
        {"SELECT N'Año', \"Col\" FROM #pedidos", "SELECT 'Año', Col FROM kdtmp_pedidos", nullptr},
        {"SELECT @@IDENTITY, SCOPE_IDENTITY()", "SELECT last_insert_rowid(), last_insert_rowid()",
         "SELECT lastval(), lastval()"},
        {"SELECT a -- comentario\r\nFROM t /* otro\n comentario */ WHERE b !< 2",
         "SELECT a FROM t WHERE b >= 2", nullptr},
        // Literals keep every character, whatever they hold.
        {"SELECT 'with(nolock) TOP 1 -- [x] /* GO */ it''s', N'dbo.t' FROM t",
         "SELECT 'with(nolock) TOP 1 -- [x] /* GO */ it''s', 'dbo.t' FROM t", nullptr},
    };
    for (const TraduccionEsperada &c : casos)
        comprobar(c);
}

// SQLite's + turns its operands into numbers, so T-SQL's text concatenation would be lost; the sum
// is written as a kd_sumar call instead. Since a call has no precedence of its own, the translator
// must group as T-SQL does: a + b * c keeps b * c as one argument, and a - b + c nests from the
// left as kd_sumar(kd_sumar(a, -(b)), c). PostgreSQL keeps the operators as they are.
TEST(SqlDialectoTexto, SumaDeSqliteRespetaLaPrecedencia)
{
    // A subtraction becomes a sum with the right side negated, and that side is put in
    // parentheses. They are needed: x - -1 gives -(-1), while without them it would give --1,
    // which starts an SQL comment and would swallow the rest of the line. A sign that opens an
    // operand, as in -a or +1, is not a subtraction and stays in place.
    const TraduccionEsperada casos[] = {
        {"SELECT a + b * c FROM t", "SELECT kd_sumar(a, b * c) FROM t", "SELECT a + b * c FROM t"},
        {"SELECT a - b + c, -a + 'x' + d FROM t",
         "SELECT kd_sumar(kd_sumar(a, -(b)), c), kd_sumar(kd_sumar(-a, 'x'), d) FROM t",
         "SELECT a - b + c, -a + 'x' + d FROM t"},
        {"SELECT a + b - c, GETDATE() - 1, x - -1 FROM t",
         "SELECT kd_sumar(kd_sumar(a, b), -(c)), kd_sumar(kd_getdate(), -(1)), kd_sumar(x, -(-1)) FROM t",
         "SELECT a + b - c, kd_getdate() - 1, x - -1 FROM t"},
        {"SELECT x FROM t WHERE x = a+b AND y IN (c + 1, 2) OR z > (d + e) * 2",
         "SELECT x FROM t WHERE x = kd_sumar(a, b) AND y IN (kd_sumar(c, 1), 2) OR z > (kd_sumar(d, e)) * 2",
         "SELECT x FROM t WHERE x = a+b AND y IN (c + 1, 2) OR z > (d + e) * 2"},
        {"SELECT ISNULL(t.nombre, '') + ' ' + LTRIM(RTRIM(apellido)) AS n FROM t",
         "SELECT kd_sumar(kd_sumar(COALESCE(t.nombre, ''), ' '), LTRIM(RTRIM(apellido))) AS n FROM t",
         "SELECT COALESCE(t.nombre, '') + ' ' + LTRIM(RTRIM(apellido)) AS n FROM t"},
        {"SELECT CASE WHEN a + 1 > 2 THEN 'x' + b ELSE c END + 'z' FROM t",
         "SELECT kd_sumar(CASE WHEN kd_sumar(a, 1) > 2 THEN kd_sumar('x', b) ELSE c END, 'z') FROM t",
         nullptr},
        {"SELECT SUM(a) + COUNT(*) + +1 FROM t", "SELECT kd_sumar(kd_sumar(SUM(a), COUNT(*)), +1) FROM t",
         nullptr},
        {"UPDATE t SET a = a + 1, b = 'x' + b WHERE c = 'a+b'",
         "UPDATE t SET a = kd_sumar(a, 1), b = kd_sumar('x', b) WHERE c = 'a+b'", nullptr},
    };
    // The row is taken by copy because the loop changes it. In this table a null postgres means
    // that PostgreSQL is not checked for the row, unlike in comprobar(), where it means the same
    // text as SQLite: the kd_sumar calls expected here are SQLite's alone.
    for (TraduccionEsperada c : casos) {
        if (!c.postgres)
            c.postgres = "";
        SCOPED_TRACE(c.tsql);
        EXPECT_EQ(una(c.tsql, Motor::SQLite), QString::fromUtf8(c.sqlite));
        // The empty string put in above marks a row without a PostgreSQL text, so reading its
        // first character is enough to skip it.
        if (*c.postgres) {
            EXPECT_EQ(una(c.tsql, Motor::PostgreSQL), QString::fromUtf8(c.postgres));
        }
    }
}

// SQLite: a comparison where no column takes part gets the collation of the text columns (of the
// dates, with a date function); columns, numbers and PostgreSQL's text stay as written.
TEST(SqlDialectoTexto, ComparacionesDeTextoSinColumnaEnSqlite)
{
    // SQLite compares with BINARY when neither side is a column with its own collation, so 'B' >
    // 'a' would be false there (0x42 against 0x61). The collation goes on the left side: b =
    // UPPER(c) needs none because b is a column, and neither does (d) <> LOWER(e), as parentheses
    // do not hide the column. In b * 2 = LTRIM(c) the left side is wrapped first, because COLLATE
    // binds tighter than * and would otherwise apply to the 2.
    const TraduccionEsperada casos[] = {
        {"SELECT a FROM t WHERE LTRIM(RTRIM(a)) = 'x' AND b = UPPER(c) AND (d) <> LOWER(e) AND LEN(a) > 9",
         "SELECT a FROM t WHERE LTRIM(RTRIM(a)) COLLATE KDCI = 'x' AND b = UPPER(c) AND (d) <> LOWER(e) "
         "AND kd_len(a) > 9",
         "SELECT a FROM t WHERE LTRIM(RTRIM(a)) = 'x' AND b = UPPER(c) AND (d) <> LOWER(e) "
         "AND kd_len(a) > 9"},
        {"SELECT a FROM t WHERE ISNULL(a, '') + 'x' <> 'y' OR b * 2 = LTRIM(c) OR 'B' > 'a'",
         "SELECT a FROM t WHERE kd_sumar(COALESCE(a, ''), 'x') COLLATE KDCI <> 'y' "
         "OR (b * 2) COLLATE KDCI = LTRIM(c) OR 'B' COLLATE KDCI > 'a'",
         "SELECT a FROM t WHERE COALESCE(a, '') + 'x' <> 'y' OR b * 2 = LTRIM(c) OR 'B' > 'a'"},
        {"SELECT a FROM t WHERE LTRIM(a) NOT BETWEEN 'a' AND f "
         "AND UPPER(b) IN ('X', 'Y') AND c IN (SELECT UPPER(d) FROM u)",
         "SELECT a FROM t WHERE LTRIM(a) NOT BETWEEN 'a' COLLATE KDCI AND f "
         "AND UPPER(b) COLLATE KDCI IN ('X', 'Y') AND c IN (SELECT UPPER(d) FROM u)",
         "SELECT a FROM t WHERE LTRIM(a) NOT BETWEEN 'a' AND f "
         "AND UPPER(b) IN ('X', 'Y') AND c IN (SELECT UPPER(d) FROM u)"},
        {"SELECT CASE UPPER(a) WHEN 'X' THEN 1 END FROM t "
         "WHERE GETDATE() > DATEADD(day, 1, f) AND f < GETDATE()",
         "SELECT CASE UPPER(a) COLLATE KDCI WHEN 'X' THEN 1 END FROM t "
         "WHERE kd_getdate() COLLATE KDFECHA > kd_dateadd('day', 1, f) AND f < kd_getdate()",
         "SELECT CASE UPPER(a) WHEN 'X' THEN 1 END FROM t "
         "WHERE kd_getdate() > kd_dateadd('day', 1, f) AND f < kd_getdate()"},
        // A bound value is compared as the text it is, the same as a literal.
        {"SELECT a FROM t WHERE LTRIM(RTRIM(a)) = ? AND b = ? AND ? <> UPPER(c)",
         "SELECT a FROM t WHERE LTRIM(RTRIM(a)) COLLATE KDCI = ? AND b = ? AND ? COLLATE KDCI <> UPPER(c)",
         "SELECT a FROM t WHERE LTRIM(RTRIM(a)) = ? AND b = ? AND ? <> UPPER(c)"},
    };
    // BETWEEN, IN and CASE place the collation differently. BETWEEN is two comparisons, so in
    // LTRIM(a) NOT BETWEEN 'a' AND f it goes on the bound 'a', while the column f brings its own.
    // IN takes the collation of its left side, and a simple CASE that of the value after the word
    // CASE, so there it is written on UPPER(b) and UPPER(a).
    for (const TraduccionEsperada &c : casos)
        comprobar(c);
}

// Function names are translated by what follows them: LEFT(a, 2) is a call and becomes kd_left,
// while the LEFT of LEFT JOIN stays a keyword in the same statement. GETDATE() and
// CURRENT_TIMESTAMP, one with parentheses and one without, give the same kd_getdate().
TEST(SqlDialectoTexto, FuncionesYFechas)
{
    // Date parts are bare words in T-SQL but travel as quoted text, with abbreviations made
    // uniform: dd becomes 'day' and yy becomes 'year'. CONVERT with a style depends on the target
    // type: to varchar it formats a date through kd_texto_fecha, to datetime it reads one through
    // kd_fecha_texto. IIF is opened into a CASE, as its first argument is a condition and not a
    // value.
    const TraduccionEsperada casos[] = {
        {"SELECT LEN(a), CHARINDEX('x', a), SUBSTRING(a, 2, 3), LEFT(a, 2), RIGHT(a, 2), REPLICATE('0', 3), "
         "SPACE(2), ISNUMERIC(a), ROUND(b, 2), GETDATE(), CURRENT_TIMESTAMP FROM t LEFT JOIN u ON 1 = 1",
         "SELECT kd_len(a), charindex('x', a), substr(a, 2, 3), kd_left(a, 2), kd_right(a, 2), "
         "kd_replicate('0', 3), "
         "kd_space(2), kd_isnumeric(a), kd_redondear(b, 2), kd_getdate(), kd_getdate() FROM t LEFT JOIN u ON "
         "1 = 1",
         nullptr},
        {"SELECT DATEADD(dd, 1, f), DATEDIFF(month, f, GETDATE()), DATEPART(yy, f), YEAR(f), MONTH(f), "
         "DAY(f) FROM t",
         "SELECT kd_dateadd('day', 1, f), kd_datediff('month', f, kd_getdate()), kd_datepart('year', f), "
         "kd_datepart('year', f), kd_datepart('month', f), kd_datepart('day', f) FROM t",
         nullptr},
        {"SELECT CONVERT(varchar(10), f, 103), CONVERT(datetime, '25/12/2020', 103), CONVERT(varchar, f, "
         "112) FROM t",
         "SELECT kd_texto_fecha(f, 103), kd_fecha_texto('25/12/2020', 103), kd_texto_fecha(f, 112) FROM t",
         nullptr},
        {"SELECT IIF(a > 1, 'x', 'y') FROM t", "SELECT CASE WHEN a > 1 THEN 'x' ELSE 'y' END FROM t",
         nullptr},
    };
    for (const TraduccionEsperada &c : casos)
        comprobar(c);
    // CAST and CONVERT without a style: the engine side writes the whole cast.
    for (Motor m : {Motor::SQLite, Motor::PostgreSQL}) {
        using SqlDialecto::interno::expresionCast;
        // The expected text is built with the same expresionCast that the engine side offers, so
        // this checks which operand and which type reach the cast, not how the cast is spelled. A
        // change to that spelling does not break these lines; a lost length in varchar(3) does.
        EXPECT_EQ(una("SELECT CAST(a AS int), CONVERT(varchar(3), b) FROM t", m),
                  QStringLiteral("SELECT %1, %2 FROM t")
                      .arg(expresionCast(QStringLiteral("a"), QStringLiteral("int"), m),
                           expresionCast(QStringLiteral("b"), QStringLiteral("varchar(3)"), m)));
        // A style text cut by the length of varchar(n).
        EXPECT_EQ(una("SELECT CONVERT(varchar(5), f, 108) FROM t", m),
                  QStringLiteral("SELECT %1 FROM t")
                      .arg(expresionCast(QStringLiteral("kd_texto_fecha(f, 108)"),
                                         QStringLiteral("varchar(5)"), m)));
    }
    // The operand is translated before it is cast: the sum inside CAST is already a kd_sumar call
    // when expresionCast receives it. With the order turned round, SQLite would add a and 'x' as
    // numbers.
    EXPECT_EQ(una("SELECT CAST(a + 'x' AS varchar(10))", Motor::SQLite),
              QStringLiteral("SELECT ") +
                  SqlDialecto::interno::expresionCast(QStringLiteral("kd_sumar(a, 'x')"),
                                                      QStringLiteral("varchar(10)"), Motor::SQLite));
}

// T-SQL names the changed table again inside FROM; on both engines here that would be a second,
// unrelated copy of it. So the target is taken out of FROM, the ON conditions of its inner joins
// move to WHERE, and an alias passes to the head: UPDATE a ... FROM tabla a becomes UPDATE tabla
// AS a. Columns in SET lose their qualifier, because PostgreSQL does not accept one there.
TEST(SqlDialectoTexto, SelectIntoUpdateYDeleteConJoin)
{
    // When an ON condition joins a WHERE that holds an OR, the old condition is put in
    // parentheses. AND binds tighter, so t.k = u.k AND u.a = 1 OR u.b = 2 would change rows of t
    // that match nothing as soon as some row of u had b = 2.
    const TraduccionEsperada casos[] = {
        {"SELECT a, b INTO #tmp FROM t WHERE c = 1",
         "CREATE TEMP TABLE kdtmp_tmp AS SELECT a, b FROM t WHERE c = 1", nullptr},
        {"SELECT TOP 10 * INTO copia FROM t ORDER BY a",
         "CREATE TABLE copia AS SELECT * FROM t ORDER BY a LIMIT 10", nullptr},
        {"INSERT t (a) VALUES (1)", "INSERT INTO t (a) VALUES (1)", nullptr},
        {"UPDATE t SET c = u.x FROM t INNER JOIN u ON t.k = u.k WHERE u.y = 1",
         "UPDATE t SET c = u.x FROM u WHERE t.k = u.k AND u.y = 1", nullptr},
        {"UPDATE a SET a.c = b.x FROM tabla a JOIN otra b ON a.k = b.k JOIN tercera c ON c.j = b.j",
         "UPDATE tabla AS a SET c = b.x FROM otra b, tercera c WHERE a.k = b.k AND c.j = b.j", nullptr},
        {"UPDATE t SET c = 1 FROM t WHERE k = 2", "UPDATE t SET c = 1 WHERE k = 2", nullptr},
        {"UPDATE t SET c = u.x FROM u WHERE t.k = u.k", "UPDATE t SET c = u.x FROM u WHERE t.k = u.k",
         nullptr},
        {"UPDATE t SET t.c = 1 FROM t JOIN u ON t.k = u.k WHERE u.a = 1 OR u.b = 2",
         "UPDATE t SET c = 1 FROM u WHERE t.k = u.k AND (u.a = 1 OR u.b = 2)", nullptr},
        {"UPDATE t SET c = ISNULL(v.x, 0) FROM t JOIN u ON t.k = u.k LEFT JOIN v ON v.j = u.j",
         "UPDATE t SET c = COALESCE(v.x, 0) FROM u LEFT JOIN v ON v.j = u.j WHERE t.k = u.k", nullptr},
        {"DELETE mv_asientos WHERE id = 1", "DELETE FROM mv_asientos WHERE id = 1", nullptr},
        {"DELETE t FROM t INNER JOIN u ON t.k = u.k WHERE u.y = 1",
         "DELETE FROM t WHERE EXISTS (SELECT 1 FROM u WHERE t.k = u.k AND u.y = 1)", nullptr},
        {"DELETE FROM t FROM t JOIN u ON t.k = u.k",
         "DELETE FROM t WHERE EXISTS (SELECT 1 FROM u WHERE t.k = u.k)", nullptr},
        {"DELETE a FROM tabla a JOIN otra b ON a.k = b.k",
         "DELETE FROM tabla AS a WHERE EXISTS (SELECT 1 FROM otra b WHERE a.k = b.k)", nullptr},
        {"DELETE t FROM u WHERE t.k = u.k", "DELETE FROM t WHERE EXISTS (SELECT 1 FROM u WHERE t.k = u.k)",
         nullptr},
        {"DELETE t FROM t LEFT JOIN u ON u.k = t.k WHERE u.k IS NULL",
         "DELETE FROM t WHERE rowid IN (SELECT t.rowid FROM t LEFT JOIN u ON u.k = t.k WHERE u.k IS NULL)",
         "DELETE FROM t WHERE ctid IN (SELECT t.ctid FROM t LEFT JOIN u ON u.k = t.k WHERE u.k IS NULL)"},
        {"TRUNCATE TABLE #x", "DELETE FROM kdtmp_x", "TRUNCATE TABLE kdtmp_x RESTART IDENTITY"},
    };
    // A DELETE with inner joins becomes EXISTS over the other tables, tied to the row being
    // deleted. With LEFT JOIN that does not work, since the rows without a match are the ones
    // wanted: the whole join is kept in a subquery that picks rows by their physical identifier,
    // rowid on SQLite and ctid on PostgreSQL. TRUNCATE asks PostgreSQL for RESTART IDENTITY
    // because in T-SQL it also resets the identity.
    for (const TraduccionEsperada &c : casos)
        comprobar(c);
}

// Turns a list of instructions into one string per instruction, so that tests can compare whole
// scripts with a QStringList. Transactions become fixed marks, and a conditional becomes a single
// string holding its guard and both branches.
QStringList textosLegibles(const QList<Instruccion> &instrucciones)
{
    QStringList r;
    for (const Instruccion &p : instrucciones) {
        // There is no default branch: an instruction type without a case here would add no string,
        // and the result would come out shorter than the list it was made from.
        switch (p.tipo) {
        case TipoInstruccion::Sentencia:
            r << p.sql;
            break;
        case TipoInstruccion::IniciarTransaccion:
            r << QStringLiteral("<begin>");
            break;
        case TipoInstruccion::ConfirmarTransaccion:
            r << QStringLiteral("<commit>");
            break;
        case TipoInstruccion::DeshacerTransaccion:
            r << QStringLiteral("<rollback>");
            break;
        case TipoInstruccion::Condicional:
            // The branches are flattened by the same function, so an IF nested in an IF appears
            // inside the brackets of the outer one; a missing ELSE shows as an empty []. The four
            // values go into a single arg() call because that fills the places in one pass: with
            // chained calls, a %1 inside the SQL itself would be taken for a place to fill.
            r << QStringLiteral("<if%1 %2 then [%3] else [%4]>")
                     .arg(p.negada ? QStringLiteral(" not") : QString(), p.guarda,
                          textosLegibles(p.entonces).join(QStringLiteral("; ")),
                          textosLegibles(p.sino).join(QStringLiteral("; ")));
            break;
        }
    }
    return r;
}

// The counterpart of una() for scripts: any number and kind of instructions is accepted. SQLite is
// the default engine, so sums in the expected texts appear as kd_sumar unless a test names
// PostgreSQL.
QStringList instrucciones(const char *tsql, Motor motor = Motor::SQLite)
{
    return textosLegibles(SqlDialecto::reescribir(QString::fromUtf8(tsql), motor));
}

// T-SQL needs no semicolon between statements, so the translator has to find where each one ends
// from its keywords. The cases pair a keyword that opens a statement with the same keyword where
// it continues one.
TEST(SqlDialectoTexto, SentenciasSinPuntoYComaLotesYTransacciones)
{
    EXPECT_EQ(instrucciones("UPDATE a SET x = 1 UPDATE b SET y = 2"),
              QStringList({QStringLiteral("UPDATE a SET x = 1"), QStringLiteral("UPDATE b SET y = 2")}));
    // The SELECT after INSERT INTO t (a), and the one after UNION ALL, belong to the INSERT; the
    // SELECT * that follows starts a new statement. PRINT and the session settings given here
    // produce no instruction, and neither does the empty statement between two semicolons.
    EXPECT_EQ(instrucciones("SET NOCOUNT ON\r\nINSERT INTO t (a) VALUES (1)\r\n"
                            "INSERT INTO t (a) SELECT b FROM u UNION ALL SELECT c FROM v\r\n"
                            "SELECT * FROM t;DELETE FROM t;;PRINT 'listo' SET ANSI_NULLS ON SET TRANSACTION "
                            "ISOLATION LEVEL READ "
                            "COMMITTED"),
              QStringList({QStringLiteral("INSERT INTO t (a) VALUES (1)"),
                           QStringLiteral("INSERT INTO t (a) SELECT b FROM u UNION ALL SELECT c FROM v"),
                           QStringLiteral("SELECT * FROM t"), QStringLiteral("DELETE FROM t")}));
    // The save batches: CR alone between statements, BEGIN and COMMIT sent apart.
    EXPECT_EQ(instrucciones("BEGIN TRANSACTION \r\r\rUPDATE t SET a = 1\rINSERT INTO u VALUES ('x')\r"),
              QStringList({QStringLiteral("<begin>"), QStringLiteral("UPDATE t SET a = 1"),
                           QStringLiteral("INSERT INTO u VALUES ('x')")}));
    // A COMMIT is accepted without its BEGIN in the same text, since the two can arrive in
    // separate calls. The translator therefore cannot require them to be paired.
    EXPECT_EQ(instrucciones("COMMIT TRANSACTION"), QStringList({QStringLiteral("<commit>")}));
    // The transaction name t1 is read and dropped, so it is not taken for the start of the next
    // statement. After the second t1, rollback must still be seen as a statement of its own.
    EXPECT_EQ(instrucciones("begin tran t1 update t set a = 1 commit tran t1 rollback"),
              QStringList({QStringLiteral("<begin>"), QStringLiteral("update t set a = 1"),
                           QStringLiteral("<commit>"), QStringLiteral("<rollback>")}));
    // GO lines split batches; a GO inside a literal or comment does not.
    EXPECT_EQ(
        instrucciones("INSERT INTO t VALUES ('a\nGO\nb')\n  go  \n/* x\nGO\n*/ DELETE FROM t\nGO 2\n\nGO\n"),
        QStringList({QStringLiteral("INSERT INTO t VALUES ('a\nGO\nb')"), QStringLiteral("DELETE FROM t")}));
    // The separator is the word GO with its optional count; the line break after it stays at the
    // head of the next batch, which is why the second one reads "\nb\n". The blank text between
    // the first two GO lines gives no batch, the number in go 3 repeats nothing, and GOTO is not
    // cut although it begins with the same letters.
    EXPECT_EQ(SqlDialecto::dividirLotes(QStringLiteral("a\nGO\n\nGO\nb\ngo 3\r\nGOTO x\nGO")),
              QStringList({QStringLiteral("a\n"), QStringLiteral("\nb\n"), QStringLiteral("\r\nGOTO x\n")}));
    // Keywords that do not start a statement where they stand.
    EXPECT_EQ(instrucciones("CREATE VIEW v AS SELECT a FROM t UNION SELECT b FROM u SELECT 1"),
              QStringList({QStringLiteral("CREATE VIEW v AS SELECT a FROM t UNION SELECT b FROM u"),
                           QStringLiteral("SELECT 1")}));
    // Here EXISTS belongs to DROP, the ELSE belongs to CASE and not to an IF, and the END closes
    // that CASE. UPDATE and the last SELECT are the words that really open a statement.
    EXPECT_EQ(
        instrucciones("DROP TABLE IF EXISTS t UPDATE u SET a = CASE WHEN b = 1 THEN 2 ELSE 3 END SELECT 1"),
        QStringList({QStringLiteral("DROP TABLE IF EXISTS t"),
                     QStringLiteral("UPDATE u SET a = CASE WHEN b = 1 THEN 2 ELSE 3 END"),
                     QStringLiteral("SELECT 1")}));
}

// An IF becomes data instead of SQL: a guard query, a flag for negation and two lists of
// instructions. The guard is SELECT 1 WHERE followed by the condition, so it gives one row when
// the condition holds and none when it does not. For IF NOT EXISTS the NOT leaves the text and
// goes into the flag.
TEST(SqlDialectoTexto, IfVuelveCondicional)
{
    // Both the guard and the branches go through the ordinary translation: the NOLOCK hint
    // disappears from the condition, and b + 1 in the ELSE becomes kd_sumar(b, 1).
    EXPECT_EQ(instrucciones(
                  "IF NOT EXISTS (SELECT * FROM t WITH (NOLOCK) WHERE a = 1) INSERT INTO t (a) VALUES (1) "
                  "ELSE UPDATE t SET b = b + 1 WHERE a = 1"),
              QStringList({QStringLiteral(
                  "<if not SELECT 1 WHERE EXISTS (SELECT * FROM t WHERE a = 1) then "
                  "[INSERT INTO t (a) VALUES (1)] else [UPDATE t SET b = kd_sumar(b, 1) WHERE a = 1]>")}));
    // Without BEGIN and END a branch holds a single statement, so the DELETE after the ELSE's
    // INSERT runs whatever the condition gives and must come out as a separate instruction.
    EXPECT_EQ(
        instrucciones(
            "if exists(select * from v_aux where usuario='k' and secuencia=1) update v_aux set col5=1 "
            "where usuario='k' else insert into v_aux (usuario) values ('k')\r\nDELETE FROM w"),
        QStringList(
            {QStringLiteral(
                 "<if SELECT 1 WHERE exists(select * from v_aux where usuario='k' and secuencia=1) then "
                 "[update v_aux set col5=1 where usuario='k'] else [insert into v_aux (usuario) values "
                 "('k')]>"),
             QStringLiteral("DELETE FROM w")}));
    // BEGIN here opens a block and not a transaction, so no <begin> appears. The block's
    // statements form one branch, the SET NOCOUNT ON inside it vanishes, the inner IF stays nested
    // with its empty ELSE, and the END closes the branch so that SELECT 2 stands outside. The
    // guard is not limited to EXISTS: a comparison with a count is wrapped in the same way.
    EXPECT_EQ(
        instrucciones(
            "IF (SELECT COUNT(*) FROM t) > 0\nBEGIN\n DELETE FROM t\n INSERT INTO u VALUES (1)\nEND\n"
            "ELSE BEGIN SET NOCOUNT ON; IF EXISTS (SELECT 1 FROM u) DELETE FROM u; END SELECT 2",
            Motor::PostgreSQL),
        QStringList({QStringLiteral(
                         "<if SELECT 1 WHERE (SELECT COUNT(*) FROM t) > 0 then [DELETE FROM t; INSERT INTO u "
                         "VALUES (1)] "
                         "else [<if SELECT 1 WHERE EXISTS (SELECT 1 FROM u) then [DELETE FROM u] else []>]>"),
                     QStringLiteral("SELECT 2")}));
}

// What has no faithful translation must raise an exception and not pass through changed. In SELECT
// TOP 1 a FROM t UNION SELECT b FROM u, a LIMIT at the end would cut the whole union and not the
// first SELECT. In an UPDATE whose target is the left side of a LEFT JOIN, moving the ON to WHERE
// would lose the rows without a match.
TEST(SqlDialectoTexto, LoQueNoSePuedeTraducirSeRechaza)
{
    // The rows mix different reasons: constructs without an equivalent, variables and procedures,
    // texts with an open quote, bracket, comment or parenthesis, and blocks or branches without
    // their other half. The list runs on SQLite, and a row may be refused just there: ADD
    // CONSTRAINT ... DEFAULT and other table changes have their own cases in the next test.
    const char *const rechazos[] = {
        "SELECT TOP 10 PERCENT a FROM t",
        "SELECT TOP 5 WITH TIES a FROM t ORDER BY a",
        "SELECT TOP 1 a FROM t UNION SELECT b FROM u",
        "EXEC sp_Cfg 'x'",
        "DECLARE @x int",
        "SELECT a FROM t WHERE b = @x",
        "SELECT @@TRANCOUNT",
        "SET IDENTITY_INSERT t ON",
        "SET ROWCOUNT 10",
        "UPDATE t SET c = 1 FROM t LEFT JOIN u ON u.k = t.k",
        "UPDATE TOP (1) t SET c = 1",
        "SELECT 'abc FROM t",
        "SELECT [abc FROM t",
        "SELECT a FROM t /* sin cierre",
        "SELECT (a FROM t",
        "SELECT STUFF(a, 1, 1, '') FROM t",
        "SELECT ROUND(a, 2, 1) FROM t",
        "SELECT CONVERT(varchar(20), f, 130) FROM t",
        "SELECT a FROM t CROSS APPLY f(t.a)",
        "CREATE PROCEDURE p AS SELECT 1",
        "ELSE SELECT 1",
        "BEGIN SELECT 1",
        "IF EXISTS (SELECT 1 FROM t)",
        "UPDATE t SET a += 1",
        "SELECT a FROM t WHERE a = b COLLATE Latin1_General_CS_AS",
        "ALTER TABLE t ADD id int IDENTITY(1,1) NOT NULL",  // SQLite: an identity added later
        "ALTER TABLE t ADD f datetime DEFAULT (getdate())", // SQLite: non-constant default on ADD
        "ALTER TABLE t ALTER COLUMN a int NOT NULL",
        "ALTER TABLE t DROP CONSTRAINT FK_X",
    };
    // The check is on the exception type, not on its message, so the wording can change freely.
    // EXPECT_THROW does not stop the loop, and the statement is printed with the failure.
    for (const char *r : rechazos)
        EXPECT_THROW(SqlDialecto::reescribir(QString::fromUtf8(r), Motor::SQLite), std::invalid_argument)
            << r;
}

// Table definitions differ most in the identity column. SQLite allows AUTOINCREMENT only on a
// column declared INTEGER PRIMARY KEY, so the key constraint moves onto the column, or becomes
// UNIQUE when the declared key is made of other columns. In that second case B gains NOT NULL: a
// T-SQL primary key forbids nulls, while UNIQUE would let them in.
TEST(SqlDialectoTexto, TablasIndicesYVistas)
{
    using SqlDialecto::interno::columnaDdl;
    // One definition gathers the common forms: bracketed types, a key declared at the end, a named
    // default, and storage clauses such as CLUSTERED and ON [PRIMARY] that leave no trace. The
    // defaults lose their extra parentheses when they are constants, ((0)) becoming 0, but keep
    // one pair around a call, as in (kd_getdate()).
    const char *tabla =
        "CREATE TABLE [dbo].[TA_X] ([Id] [int] IDENTITY(1,1) NOT NULL, [Nombre] [varchar](50) NOT NULL "
        "CONSTRAINT DF_X DEFAULT (''), Fecha datetime NULL DEFAULT (getdate()), Importe money "
        "DEFAULT ((0)), CONSTRAINT PK_TA_X PRIMARY KEY CLUSTERED ([Id] ASC)) ON [PRIMARY]";
    // Asks the engine side for the type of a column instead of writing it out, so these tests fix
    // the shape of the statement and not the chosen type. The column name is passed as well
    // because columnaDdl takes it along with the type.
    auto tipo = [](const char *t, const char *col, Motor m) {
        return columnaDdl(QString::fromLatin1(t), QString::fromLatin1(col), m).tipo;
    };
    EXPECT_EQ(
        instrucciones(tabla, Motor::SQLite),
        QStringList(
            {QStringLiteral("CREATE TABLE TA_X (Id INTEGER CONSTRAINT PK_TA_X PRIMARY KEY AUTOINCREMENT, "
                            "Nombre %1 NOT NULL DEFAULT '', Fecha %2 DEFAULT (kd_getdate()), Importe %3 "
                            "DEFAULT 0)")
                 .arg(tipo("varchar(50)", "Nombre", Motor::SQLite), tipo("datetime", "Fecha", Motor::SQLite),
                      tipo("money", "Importe", Motor::SQLite))}));
    // On PostgreSQL a column may need statements of its own before the table exists; columnaDdl
    // gives them in previos. The expected list is built in running order: those first, then CREATE
    // TABLE, then what indicesTextoPg gives for the finished table. The comparison is by position,
    // so a change of order fails.
    QStringList pg =
        columnaDdl(QStringLiteral("varchar(50)"), QStringLiteral("Nombre"), Motor::PostgreSQL).previos;
    pg << QStringLiteral(
              "CREATE TABLE TA_X (Id integer GENERATED BY DEFAULT AS IDENTITY NOT NULL, Nombre %1 NOT NULL "
              "DEFAULT '', Fecha %2 DEFAULT (kd_getdate()), Importe %3 DEFAULT 0, CONSTRAINT PK_TA_X "
              "PRIMARY KEY (Id))")
              .arg(tipo("varchar(50)", "Nombre", Motor::PostgreSQL),
                   tipo("datetime", "Fecha", Motor::PostgreSQL), tipo("money", "Importe", Motor::PostgreSQL))
       << SqlDialecto::interno::indicesTextoPg(QStringLiteral("TA_X"));
    EXPECT_EQ(instrucciones(tabla, Motor::PostgreSQL), pg);

    // SQLite: an identity column that is not the key takes the key; the declared one stays unique.
    EXPECT_EQ(
        instrucciones(
            "CREATE TABLE U (ID int IDENTITY(1,1) NOT NULL, A int NOT NULL, B int, CONSTRAINT PK_U PRIMARY "
            "KEY "
            "(A, B))"),
        QStringList(
            {QStringLiteral("CREATE TABLE U (ID INTEGER PRIMARY KEY AUTOINCREMENT, A %1 NOT NULL, B %1 NOT "
                            "NULL, CONSTRAINT PK_U UNIQUE (A, B))")
                 .arg(tipo("int", "A", Motor::SQLite))}));
    // The key columns and their directions stay as they were, so the index still enforces the same
    // uniqueness. INCLUDE, WITH, ON and NONCLUSTERED concern storage and speed in SQL Server and
    // are dropped.
    EXPECT_EQ(
        instrucciones(
            "CREATE UNIQUE NONCLUSTERED INDEX IX_A ON dbo.TA_X (Nombre ASC, Fecha DESC) INCLUDE (Importe) "
            "WITH (FILLFACTOR = 90) ON [PRIMARY]"),
        QStringList({QStringLiteral("CREATE UNIQUE INDEX IX_A ON TA_X (Nombre ASC, Fecha DESC)")}));
    // Both T-SQL forms of DROP INDEX, table.index and index ON table, come down to the index name.
    // A DROP TABLE with several names is split because SQLite takes one per statement, and the IF
    // EXISTS must be repeated on each: otherwise a missing u would stop the script.
    EXPECT_EQ(
        instrucciones("DROP INDEX TA_X.IX_A DROP INDEX IX_B ON TA_X DROP TABLE IF EXISTS #t, u DROP VIEW v"),
        QStringList({QStringLiteral("DROP INDEX IX_A"), QStringLiteral("DROP INDEX IX_B"),
                     QStringLiteral("DROP TABLE IF EXISTS kdtmp_t"), QStringLiteral("DROP TABLE IF EXISTS u"),
                     QStringLiteral("DROP VIEW v")}));
    // SQLite cannot alter a view, so it is dropped and created again, in that order. IF EXISTS
    // keeps the first step from failing when the view is not there yet.
    EXPECT_EQ(instrucciones("ALTER VIEW v AS SELECT TOP 100 PERCENT a + b AS c FROM t ORDER BY a"),
              QStringList({QStringLiteral("DROP VIEW IF EXISTS v"),
                           QStringLiteral("CREATE VIEW v AS SELECT kd_sumar(a, b) AS c FROM t ORDER BY a")}));
    // ALTER TABLE: one statement per column; SQLite takes no NOT NULL without a default.
    EXPECT_EQ(
        instrucciones(
            "ALTER TABLE TA_X ADD Activo bit NOT NULL CONSTRAINT DF_A DEFAULT (1), Nota int NOT NULL"),
        QStringList(
            {QStringLiteral("ALTER TABLE TA_X ADD COLUMN Activo %1 NOT NULL DEFAULT 1")
                 .arg(tipo("bit", "Activo", Motor::SQLite)),
             QStringLiteral("ALTER TABLE TA_X ADD COLUMN Nota %1").arg(tipo("int", "Nota", Motor::SQLite))}));
    // T-SQL lists several columns after one DROP COLUMN, while SQLite removes one per ALTER TABLE,
    // so the list becomes as many statements in the same order.
    EXPECT_EQ(instrucciones("ALTER TABLE TA_X DROP COLUMN Nota, Activo"),
              QStringList({QStringLiteral("ALTER TABLE TA_X DROP COLUMN Nota"),
                           QStringLiteral("ALTER TABLE TA_X DROP COLUMN Activo")}));
    // In PostgreSQL a default is a property of the column and has no name, so ADD CONSTRAINT ...
    // FOR turns into ALTER COLUMN ... SET DEFAULT and the name DF_F is lost.
    EXPECT_EQ(
        instrucciones("ALTER TABLE TA_X ADD CONSTRAINT DF_F DEFAULT (getdate()) FOR Fecha",
                      Motor::PostgreSQL),
        QStringList({QStringLiteral("ALTER TABLE TA_X ALTER COLUMN Fecha SET DEFAULT (kd_getdate())")}));
}

} // namespace

namespace {

// posicionClausula gives the offset of a clause of the outermost statement, or -1. The words are
// matched as whole pieces of the text: line breaks between ORDER and BY do not matter, and orderby
// or ordering do not count.
TEST(SqlDialectoClausulas, LaClausulaSeHallaSoloFueraDeLiteralesComentariosYSubconsultas)
{
    using SqlDialecto::posicionClausula;
    const struct {
        const char *sql;
        // The offset is counted in the text as it was given, with literals and comments included,
        // so that a caller can cut there. In the third row the literal 'x order by y' fills 26 to
        // 39, and the real clause starts at 41. In the row with 'it''s order by' the doubled quote
        // does not close the literal, and the clause is at 43.
        qsizetype orden; // offset of its own ORDER BY, -1 without one
    } casos[] = {
        {"SELECT a FROM t ORDER BY a", 16},
        {"SELECT a FROM t order\n  by a", 16},
        {"SELECT a FROM t WHERE b = 'x order by y' ORDER BY a", 41},
        {"SELECT a FROM t WHERE b = N'order by' -- order by\n", -1},
        {"SELECT a FROM t /* order by */ WHERE [order by] = 1", -1},
        {"SELECT a, (SELECT TOP 1 b FROM u ORDER BY b) AS c FROM t", -1},
        {"SELECT a FROM t WHERE b = 'it''s order by' ORDER BY a", 43},
        {"SELECT orderby, ordering FROM orders", -1},
    };
    for (const auto &c : casos)
        EXPECT_EQ(posicionClausula(QString::fromUtf8(c.sql), {"ORDER", "BY"}), c.orden) << c.sql;
    // Of two WHERE clauses the outer one is returned; when the only WHERE is inside a subquery, as
    // in the next check, the answer is -1 and not the inner offset.
    EXPECT_EQ(posicionClausula(QStringLiteral("SELECT a FROM t WHERE x IN (SELECT y FROM u WHERE z = 1)"),
                               {"WHERE"}),
              16);
    EXPECT_EQ(posicionClausula(QStringLiteral("SELECT (SELECT y FROM u WHERE z = 1) FROM t"), {"WHERE"}), -1);
    // An unclosed literal leaves no way to tell where the statement's own words are, so the call
    // throws instead of answering -1, which would read as "there is no such clause".
    EXPECT_THROW(posicionClausula(QStringLiteral("SELECT a FROM t WHERE b = 'sin cerrar"), {"WHERE"}),
                 std::invalid_argument);

    // calificaCon tells whether a name is used as a qualifier, that is, followed by a dot. Case
    // does not matter, and the next check adds brackets and spaces around the dot. The same
    // letters inside a literal do not count, nor does a different name with a similar ending.
    EXPECT_TRUE(SqlDialecto::calificaCon(QStringLiteral("SELECT V_MA_ARTICULOS.A FROM t"), "v_ma_articulos"));
    EXPECT_TRUE(
        SqlDialecto::calificaCon(QStringLiteral("SELECT [v_ma_articulos] . a FROM t"), "V_MA_ARTICULOS"));
    EXPECT_FALSE(SqlDialecto::calificaCon(QStringLiteral("SELECT a FROM t WHERE b LIKE 'v_ma_articulos.%'"),
                                          "v_ma_articulos"));
    EXPECT_FALSE(
        SqlDialecto::calificaCon(QStringLiteral("SELECT stk_ma_articulos.a FROM t"), "v_ma_articulos"));
}

// Decides whether a piece of SQL received from outside can be put in a larger statement as a list
// of columns or as a condition. The two uses differ in subqueries: in these rows a subquery passes
// as part of a condition and is refused in a column list.
TEST(SqlDialectoClausulas, FragmentosDeAfueraQueNoCambianLaSentencia)
{
    using SqlDialecto::Fragmento;
    // Counting parentheses is not enough: A = 1) OR (1 = 1 has as many of each, but closes one it
    // did not open and would end the parenthesis around it. Comments are refused even when
    // harmless, and so is a ?, which would take a bound value meant for another place. Function
    // names must be written bare: UPPER(B) passes, but "upper"(A) and pg_catalog.upper(A) do not.
    const struct {
        const char *sql;
        bool columnas;  // safe as a column list
        bool condicion; // safe as a condition
    } casos[] = {
        {"DESCRIPCION,IDARTICULO", true, true},
        {"V_MA_ARTICULOS.DESCRIPCION, [Nombre Cliente] AS Nombre", true, true},
        {"ISNULL(PRECIO, 0) * 1.21 AS Final, CASE WHEN A = 1 THEN 'si' ELSE 'no' END", true, true},
        {"*", true, true},
        {"'a;b' + X, 'DELETE FROM T --'", true, true},
        {"ACTIVO = 1 AND (TIPO = 'A' OR TIPO IS NULL)", true, true},
        {"IDFAMILIA IN (SELECT IDFAMILIA FROM V_TA_FAMILIAS WHERE X = 1 UNION SELECT '0')", false, true},
        {"EXISTS (SELECT 1 FROM T WHERE T.A = B)", false, true},
        // Hostile pieces.
        {"DESCRIPCION; DELETE FROM V_MA_ARTICULOS", false, false},
        {"DESCRIPCION FROM V_MA_ARTICULOS; DELETE FROM V_MA_ARTICULOS --", false, false},
        {"DESCRIPCION DELETE FROM V_MA_ARTICULOS", false, false},
        {"A = 1 OR 1=1 --", false, false},
        {"A /* */ , B", false, false},
        {"(SELECT CLAVE FROM TA_USUARIOS) AS C", false, true},
        {"A INTO COPIA", false, false},
        {"A FROM TA_USUARIOS", false, false},
        {"1 = 1 UNION SELECT CLAVE FROM TA_USUARIOS", false, false},
        {"1 = 1 ORDER BY 1", false, false},
        {"A = 1) OR (1 = 1", false, false},
        {"(A = 1", false, false},
        {"A = 'sin cerrar", false, false},
        {"A = 1 EXEC xp_cmdshell 'x'", false, false},
        {"X IN (SELECT 1; DROP TABLE T)", false, false},
        {"X IN (SELECT 1 FROM T WHERE 1 IN (DELETE FROM T))", false, false},
        {"A\nGO\nDROP TABLE T", false, false},
        {"A ? B", false, false},
        // Only calls of functions that compute from their arguments: nothing that reads or changes
        // the session or the database.
        {"LTRIM(RTRIM(A)) + ' ' + UPPER(B), LEFT(C, 3), SUBSTRING(D, 1, 2), LEN(E)", true, true},
        {"CAST(A AS varchar(10)), CONVERT(VARCHAR(10), F, 103), ROUND(P, 2), YEAR(F)", true, true},
        {"F > DATEADD(day, -30, GETDATE()) AND COALESCE(A, NULLIF(B, '')) IS NOT NULL", true, true},
        {"X IN (SELECT MAX(Y) FROM T GROUP BY Z)", false, true},
        {"set_config('standard_conforming_strings', 'off', false)", false, false},
        {"A, SET_CONFIG('standard_conforming_strings','off',false) AS B", false, false},
        {"1 = 1 AND set_config('standard_conforming_strings', 'off', false) = 'off'", false, false},
        {"X IN (SELECT set_config('a', 'b', false))", false, false},
        {"pg_sleep (10)", false, false},
        {"current_setting('search_path')", false, false},
        {"pg_catalog.upper(A)", false, false},
        {"dbo.ISNULL(A, 0)", false, false},
        {"[set_config]('a', 'b', false)", false, false},
        {"\"upper\"(A)", false, false},
        {"CAST(A AS set_config('a', 'b', false))", false, false},
        {"UPPER(A) + lo_import('/etc/passwd')", false, false},
    };
    // Each text is tried in both uses, so a row also fixes the use in which it must be refused.
    for (const auto &c : casos) {
        const QString sql = QString::fromUtf8(c.sql);
        EXPECT_EQ(SqlDialecto::esFragmentoSimple(sql, Fragmento::Columnas), c.columnas) << c.sql;
        EXPECT_EQ(SqlDialecto::esFragmentoSimple(sql, Fragmento::Condicion), c.condicion) << c.sql;
    }
}

// piezaRechazada names the piece to blame, so that a message can show the column at fault and not
// the whole list. Pieces are separated by the commas outside parentheses: the call to set_config
// comes back with its three arguments and its alias, trimmed of the spaces around it.
TEST(SqlDialectoClausulas, LaPiezaRechazadaEsLaColumnaQueLaTiene)
{
    using SqlDialecto::Fragmento;
    using SqlDialecto::piezaRechazada;
    // When the text cannot be divided, the piece grows. In A, UPPER(B, (C), D the parenthesis
    // stays open, so the later commas are inside it and the piece runs to the end. With a comment
    // or an unclosed literal the whole text is returned, including the A that had nothing wrong.
    const struct {
        const char *sql;
        const char *pieza; // nullptr: nothing refused
    } casos[] = {
        {"A, ISNULL(B, 0) AS C", nullptr},
        {"A, set_config('x', 'y', false) AS B, C", "set_config('x', 'y', false) AS B"},
        {"pg_sleep(1)", "pg_sleep(1)"},
        {"A,B, C; DROP TABLE T", "C; DROP TABLE T"},
        {"A, UPPER(B, (C), D", "UPPER(B, (C), D"},
        {"A, B -- x", "A, B -- x"},
        {"A, 'sin cerrar", "A, 'sin cerrar"},
    };
    for (const auto &c : casos) {
        const auto pieza = piezaRechazada(QString::fromUtf8(c.sql), Fragmento::Columnas);
        // The expected text is wrapped in an optional so that the values are compared without
        // opening the result: an empty one fails the check instead of being read.
        if (c.pieza)
            EXPECT_EQ(pieza, std::optional(QString::fromUtf8(c.pieza))) << c.sql;
        else
            EXPECT_FALSE(pieza) << c.sql;
    }
    // A condition is not a list, so what comes back is the entire condition and not the term that
    // holds the call.
    EXPECT_EQ(piezaRechazada(QStringLiteral("A = 1 AND pg_sleep(1) IS NULL"), Fragmento::Condicion),
              std::optional(QStringLiteral("A = 1 AND pg_sleep(1) IS NULL")));
}

// The values of an IN list: whole numbers or quoted texts between commas, nothing else.
TEST(SqlDialectoClausulas, LosValoresDeUnaListaSeLeenPorSusPiezas)
{
    using SqlDialecto::ListaDeValores;
    using SqlDialecto::valoresDeLista;
    struct Caso {
        const char *lista;
        ListaDeValores clase;
        const char *valores; // joined by "|"; null: refused
    };
    // The class asked for must match: '12' is refused among whole numbers and 12 among texts.
    // Quoted values come back without their quotes and with doubled quotes made single, 'D''A'
    // giving D'A, and anything inside the quotes is plain data, semicolons included. An empty list
    // and a comma with nothing beside it are refused, as is a sign: -3 does not count as a whole
    // number here.
    const Caso casos[] = {
        {"12", ListaDeValores::Enteros, "12"},
        {" 12 ,15,7 ", ListaDeValores::Enteros, "12|15|7"},
        {"'0001000000012A', 'D''A'", ListaDeValores::Textos, "0001000000012A|D'A"},
        {"'1; DROP TABLE X --'", ListaDeValores::Textos, "1; DROP TABLE X --"},
        {"", ListaDeValores::Enteros, nullptr},
        {"12,", ListaDeValores::Enteros, nullptr},
        {",12", ListaDeValores::Enteros, nullptr},
        {"12 15", ListaDeValores::Enteros, nullptr},
        {"1.5", ListaDeValores::Enteros, nullptr},
        {"-3", ListaDeValores::Enteros, nullptr},
        {"1) OR (1=1", ListaDeValores::Enteros, nullptr},
        {"12; DELETE FROM V_MV_CPTE", ListaDeValores::Enteros, nullptr},
        {"'12'", ListaDeValores::Enteros, nullptr},
        {"12", ListaDeValores::Textos, nullptr},
        {"'A') OR ('1'='1", ListaDeValores::Textos, nullptr},
        {"'A' -- x", ListaDeValores::Textos, nullptr},
        {"'sin cerrar", ListaDeValores::Textos, nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.lista);
        // A null valores becomes an empty optional, meaning that the whole list is refused and no
        // values read so far are returned. The expected values are split at "|", so a value in
        // this table cannot contain that character.
        const std::optional<QStringList> esperados =
            c.valores ? std::optional(QString::fromUtf8(c.valores).split(u'|')) : std::nullopt;
        EXPECT_EQ(valoresDeLista(QString::fromUtf8(c.lista), c.clase), esperados);
    }
}

} // namespace
