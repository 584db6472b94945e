// Statements with bound values that the connection keeps compiled between runs (on the client with
// SQLite, on the server for the session with PostgreSQL), run on the engine of this run: a failure
// inside a transaction, a table changed under a compiled statement, a connection opened again, many
// texts, and what a bound statement costs in round trips to the server.
#include "platform/ado/ado.h"
#include "support/base_prueba.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <sstream>

using namespace ADODB;
using prueba::ConBase;

namespace {

class AdoCompiladas : public ConBase {
protected:
    void SetUp() override
    {
        ConBase::SetUp();
        ejecutar(QStringLiteral("CREATE TABLE VT_ART (CODIGO varchar(10) NOT NULL, NOMBRE varchar(30) NULL, "
                                "STOCK int NULL, CONSTRAINT PK_VT_ART PRIMARY KEY (CODIGO))"));
        ejecutar(QStringLiteral("INSERT INTO VT_ART (CODIGO, NOMBRE, STOCK) VALUES ('A', 'uno', 1)"));
    }
    long filas(const QString &donde = QStringLiteral("1 = 1"))
    {
        auto rs = cn->Execute(QStringLiteral("SELECT COUNT(*) FROM VT_ART WHERE ") + donde);
        return rs->Fields(0).Value().CLng();
    }
    // Runs a bound statement; the classic error number when it fails, 0 otherwise.
    long correr(const QString &sql, const QList<Valor> &valores)
    {
        try {
            cn->Execute(sql, valores);
            return 0;
        } catch (const ErrorVB &e) {
            return e.Number;
        }
    }
};

const QString Alta = QStringLiteral("INSERT INTO VT_ART (CODIGO, NOMBRE, STOCK) VALUES (?, ?, ?)");
const QString Uno = QStringLiteral("SELECT * FROM VT_ART WHERE CODIGO = ?");

// A bound statement that fails inside a transaction undoes only itself, whether it failed running
// (a key taken) or compiling (a column that does not exist), first in the transaction or later; the
// same text runs again with other values and the transaction commits the rest.
TEST_F(AdoCompiladas, UnaFallaDentroDeLaTransaccionLaDejaUsable)
{
    {
        Transaccion tx(*cn);
        // The first statement of the transaction carries its BEGIN.
        EXPECT_EQ(correr(Alta, {Valor(QStringLiteral("A")), Valor(QStringLiteral("otro")), Valor(2)}),
                  Errores::Integridad);
        EXPECT_EQ(correr(Alta, {Valor(QStringLiteral("B")), Valor(QStringLiteral("dos")), Valor(2)}), 0);
        EXPECT_EQ(correr(QStringLiteral("UPDATE VT_ART SET NADA = ? WHERE CODIGO = ?"),
                         {Valor(1), Valor(QStringLiteral("B"))}),
                  Errores::ErrorEnComando);
        EXPECT_EQ(correr(Alta, {Valor(QStringLiteral("B")), Valor(QStringLiteral("tres")), Valor(3)}),
                  Errores::Integridad);
        EXPECT_EQ(correr(QStringLiteral("UPDATE VT_ART SET STOCK = STOCK + ? WHERE CODIGO = ?"),
                         {Valor(5), Valor(QStringLiteral("B"))}),
                  0);
        EXPECT_EQ(correr(Alta, {Valor(QStringLiteral("C")), Valor(QStringLiteral("tres")), Valor(3)}), 0);
        tx.commit();
    }
    EXPECT_EQ(filas(), 3);
    EXPECT_EQ(filas(QStringLiteral("CODIGO = 'B' AND STOCK = 7 AND NOMBRE = 'dos'")), 1);

    // A rolled-back transaction takes its bound statements' changes with it; the texts still run.
    {
        Transaccion tx(*cn);
        EXPECT_EQ(correr(Alta, {Valor(QStringLiteral("D")), Valor(QStringLiteral("x")), Valor(0)}), 0);
    }
    EXPECT_EQ(filas(), 3);
    EXPECT_EQ(correr(Alta, {Valor(QStringLiteral("D")), Valor(QStringLiteral("x")), Valor(0)}), 0);
    EXPECT_EQ(filas(), 4);
}

// A column added to a table after a statement on it was compiled: the statement gives the new
// column, outside a transaction and inside one (which goes on and commits).
TEST_F(AdoCompiladas, TrasCambiarSuTablaLaSentenciaDaLasColumnasNuevas)
{
    auto rs = cn->Execute(Uno, {Valor(QStringLiteral("A"))});
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->FieldCount(), 3);

    ejecutar(QStringLiteral("ALTER TABLE VT_ART ADD PESO int NULL"));
    rs = cn->Execute(Uno, {Valor(QStringLiteral("A"))});
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->FieldCount(), 4);
    EXPECT_EQ(rs->Fields(1).Value().texto(), QStringLiteral("uno"));

    {
        Transaccion tx(*cn);
        cn->Execute(Alta, {Valor(QStringLiteral("B")), Valor(QStringLiteral("dos")), Valor(2)});
        ejecutar(QStringLiteral("ALTER TABLE VT_ART ADD VOLUMEN int NULL"));
        rs = cn->Execute(Uno, {Valor(QStringLiteral("B"))});
        ASSERT_TRUE(rs);
        EXPECT_EQ(rs->FieldCount(), 5);
        EXPECT_EQ(rs->RecordCount(), 1);
        tx.commit();
    }
    EXPECT_EQ(filas(), 2);
}

// The same after another connection changed the table between two runs, for a statement whose
// values the engine binds straight (a text) and for one whose values go through Qt (a Single), each
// read again after its column is gone: the new columns come, and a column dropped under a
// statement that names it fails the statement, not the connection.
TEST_F(AdoCompiladas, OtraConexionCambiaLaTablaEntreDosCorridas)
{
    const QString porPeso = QStringLiteral("SELECT * FROM VT_ART WHERE STOCK < ?");
    const QString nombrada = QStringLiteral("SELECT CODIGO, PESO FROM VT_ART WHERE CODIGO = ?");
    Connection otra;
    otra.Open(base->cadena());
    otra.Execute(QStringLiteral("ALTER TABLE VT_ART ADD PESO int NULL"));
    ASSERT_EQ(cn->Execute(Uno, {Valor(QStringLiteral("A"))})->FieldCount(), 4);
    ASSERT_EQ(cn->Execute(porPeso, {Valor(2.5f)})->FieldCount(), 4);
    ASSERT_EQ(cn->Execute(nombrada, {Valor(QStringLiteral("A"))})->FieldCount(), 2);

    otra.Execute(QStringLiteral("ALTER TABLE VT_ART ADD VOLUMEN int NULL"));
    otra.Execute(QStringLiteral("UPDATE VT_ART SET VOLUMEN = 7"));
    for (int vez = 0; vez < 2; ++vez) {
        auto rs = cn->Execute(Uno, {Valor(QStringLiteral("A"))});
        ASSERT_EQ(rs->FieldCount(), 5);
        EXPECT_EQ(rs->Fields(4).Value().CLng(), 7);
        rs = cn->Execute(porPeso, {Valor(2.5f)});
        ASSERT_EQ(rs->FieldCount(), 5);
        EXPECT_EQ(rs->Fields(4).Value().CLng(), 7);
    }
    otra.Execute(QStringLiteral("ALTER TABLE VT_ART DROP COLUMN PESO"));
    EXPECT_NE(correr(nombrada, {Valor(QStringLiteral("A"))}), 0);
    auto rs = cn->Execute(porPeso, {Valor(2.5f)});
    ASSERT_EQ(rs->FieldCount(), 4);
    EXPECT_EQ(rs->Fields(3).Value().CLng(), 7);
    EXPECT_EQ(cn->Execute(Uno, {Valor(QStringLiteral("A"))})->FieldCount(), 4);
}

// A connection closed and opened again, or found cut, starts with nothing compiled: its bound
// statements run on the new link.
TEST_F(AdoCompiladas, AlAbrirDeNuevoLaConexionLasSentenciasSiguen)
{
    ASSERT_EQ(cn->Execute(Uno, {Valor(QStringLiteral("A"))})->RecordCount(), 1);
    cn->Close();
    cn->Open(base->cadena());
    ASSERT_EQ(cn->Execute(Uno, {Valor(QStringLiteral("A"))})->RecordCount(), 1);

    cn->simularPerdidaConexion();
    EXPECT_NE(correr(Uno, {Valor(QStringLiteral("A"))}), 0);
    cn->Close();
    cn->Open(base->cadena());
    ASSERT_EQ(cn->Execute(Uno, {Valor(QStringLiteral("A"))})->RecordCount(), 1);
    EXPECT_EQ(correr(Alta, {Valor(QStringLiteral("B")), Valor(QStringLiteral("dos")), Valor(2)}), 0);
    EXPECT_EQ(filas(), 2);
}

// A "?" inside a literal or a quoted name is text, not a value's marker; many texts run, each with its
// own values, and the server does not keep more of them than the connection remembers.
TEST_F(AdoCompiladas, MarcasFueraDeLosLiteralesYMuchosTextos)
{
    struct Caso {
        const char *sql;
        const char *esperado;
    };
    const Caso casos[] = {
        {"SELECT NOMBRE FROM VT_ART WHERE CODIGO = ? AND NOMBRE <> 'a?b'", "uno"},
        {"SELECT '?' + NOMBRE FROM VT_ART WHERE CODIGO = ?", "?uno"},
        {"SELECT 'it''s ?' + NOMBRE FROM VT_ART WHERE CODIGO = ?", "it's ?uno"},
        {"SELECT NOMBRE AS [que?] FROM VT_ART WHERE CODIGO = ?", "uno"},
    };
    for (const Caso &c : casos) {
        const QString sql = QString::fromLatin1(c.sql);
        try {
            auto rs = cn->Execute(sql, {Valor(QStringLiteral("A"))});
            ASSERT_TRUE(rs) << c.sql;
            ASSERT_EQ(rs->RecordCount(), 1) << c.sql;
            EXPECT_EQ(rs->Fields(0).Value().texto(), QString::fromLatin1(c.esperado)) << c.sql;
        } catch (const ErrorVB &e) {
            ADD_FAILURE() << c.sql << ": " << e.Description.toStdString();
        }
    }

    // More texts than a connection keeps compiled, then the first ones again.
    constexpr int Textos = 300;
    for (int vuelta = 0; vuelta < 2; ++vuelta)
        for (int i = 0; i < Textos; i += vuelta == 0 ? 1 : 50) {
            auto rs = cn->Execute(
                QStringLiteral("SELECT STOCK + %1 FROM VT_ART WHERE CODIGO = ? AND STOCK >= ?").arg(i),
                {Valor(QStringLiteral("A")), Valor(i % 2)});
            ASSERT_TRUE(rs);
            ASSERT_EQ(rs->RecordCount(), 1) << i;
            EXPECT_EQ(rs->Fields(0).Value().CLng(), 1 + i) << i;
        }
    if (cn->motor() == SqlDialecto::Motor::PostgreSQL) {
        // One more statement sends the frees still pending.
        cn->Execute(Uno, {Valor(QStringLiteral("A"))});
        auto rs = cn->Execute(QStringLiteral("SELECT COUNT(*) FROM pg_prepared_statements"));
        EXPECT_LE(rs->Fields(0).Value().CLng(), 130);
        EXPECT_GE(rs->Fields(0).Value().CLng(), 10);
    }
}

// Statements planned for their values: each run gives its own rows and columns, whether the text
// was kept compiled before or not, and while the scope lasts nothing more is kept on the server;
// once it ends the texts are kept as before.
TEST_F(AdoCompiladas, PlanPorValoresNoGuardaNadaYDaSusFilas)
{
    ASSERT_EQ(correr(Alta, {Valor(QStringLiteral("B")), Valor(QStringLiteral("dos")), Valor(2)}), 0);
    const QString nombre = QStringLiteral("SELECT NOMBRE FROM VT_ART WHERE CODIGO = ?");
    cn->Execute(Uno, {Valor(QStringLiteral("A"))}); // kept compiled from here on
    const auto guardadas = [&]() -> long {
        if (cn->motor() != SqlDialecto::Motor::PostgreSQL)
            return 0;
        return cn->Execute(QStringLiteral("SELECT COUNT(*) FROM pg_prepared_statements"))
            ->Fields(0)
            .Value()
            .CLng();
    };
    const long antes = guardadas();
    {
        const Connection::PlanPorValores porValores(*cn);
        const Connection::PlanPorValores anidado(*cn);
        for (int vuelta = 0; vuelta < 8; ++vuelta) {
            const QString codigo = vuelta % 2 ? QStringLiteral("B") : QStringLiteral("A");
            auto todo = cn->Execute(Uno, {Valor(codigo)});
            ASSERT_EQ(todo->RecordCount(), 1);
            EXPECT_EQ(todo->FieldCount(), 3);
            EXPECT_EQ(todo->Fields(QStringLiteral("STOCK")).Value().CLng(), vuelta % 2 ? 2 : 1);
            auto solo = cn->Execute(nombre, {Valor(codigo)});
            ASSERT_EQ(solo->FieldCount(), 1);
            EXPECT_EQ(solo->Fields(0).Value().texto(),
                      vuelta % 2 ? QStringLiteral("dos") : QStringLiteral("uno"));
        }
        EXPECT_EQ(guardadas(), antes);
    }
    auto rs = cn->Execute(nombre, {Valor(QStringLiteral("B"))});
    EXPECT_EQ(rs->Fields(0).Value().texto(), QStringLiteral("dos"));
    if (cn->motor() == SqlDialecto::Motor::PostgreSQL) {
        EXPECT_EQ(guardadas(), antes + 1);
    }
}

// Texts bound to a statement reach the table as they are: apostrophes, backslashes, blanks at
// either end, characters outside ASCII, an empty text (not null) and a null.
TEST_F(AdoCompiladas, TextosEnlazadosLleganComoSon)
{
    const QString textos[] = {QStringLiteral("O'Neill"),
                              QStringLiteral("''"),
                              QStringLiteral("a\\b'c"),
                              QStringLiteral("\\"),
                              QStringLiteral("  con blancos  "),
                              QStringLiteral("ñandú € \u00A0fin"),
                              QStringLiteral(""),
                              QStringLiteral("x -- y /* z")};
    int n = 0;
    for (const QString &t : textos) {
        const QString codigo = QStringLiteral("T%1").arg(++n);
        ASSERT_EQ(correr(Alta, {Valor(codigo), Valor(t), Valor(n)}), 0) << t.toStdString();
        auto rs = cn->Execute(Uno, {Valor(codigo)});
        ASSERT_TRUE(rs && !rs->Eof()) << t.toStdString();
        const Valor leido = rs->Fields(QStringLiteral("NOMBRE")).Value();
        EXPECT_FALSE(leido.esNull()) << t.toStdString();
        EXPECT_EQ(leido.texto(), t);
    }
    ASSERT_EQ(correr(Alta, {Valor(QStringLiteral("NULO")), Valor::Null(), Valor(0)}), 0);
    auto rs = cn->Execute(Uno, {Valor(QStringLiteral("NULO"))});
    ASSERT_TRUE(rs && !rs->Eof());
    EXPECT_TRUE(rs->Fields(QStringLiteral("NOMBRE")).Value().esNull());
}

// Values of every kind a bound statement takes are stored as given, on its first run and when it
// runs again compiled (SQLite binds the plain kinds straight on the engine, the rest through Qt): a
// 64-bit integer past a double's precision, a real, a flag, an amount, a date with milliseconds, an
// empty text that is not null and a null; the rows an update changed are counted the same way.
TEST_F(AdoCompiladas, ValoresDeCadaClaseSeGuardanComoSon)
{
    ejecutar(
        QStringLiteral("CREATE TABLE VT_CLASES (N int NOT NULL, G bigint NULL, D float NULL, B bit NULL, "
                       "M money NULL, F datetime NULL, T varchar(20) NULL, "
                       "CONSTRAINT PK_VT_CLASES PRIMARY KEY (N))"));
    const QString alta =
        QStringLiteral("INSERT INTO VT_CLASES (N, G, D, B, M, F, T) VALUES (?, ?, ?, ?, ?, ?, ?)");
    const QDateTime fecha(QDate(2026, 3, 4), QTime(5, 6, 7, 890));
    for (int n = 1; n <= 2; ++n)
        ASSERT_EQ(correr(alta, {Valor(n), Valor(std::int64_t(9007199254740993)), Valor(0.1), Valor(true),
                                Valor(Moneda::desdeTexto(QStringLiteral("12.3456"))), Valor(fecha),
                                n == 1 ? Valor(QStringLiteral("")) : Valor::Null()}),
                  0);
    auto rs = cn->Execute(QStringLiteral("SELECT N, G, D, B, M, F, T FROM VT_CLASES ORDER BY N"));
    for (int n = 1; n <= 2; ++n, rs->MoveNext()) {
        ASSERT_FALSE(rs->Eof());
        EXPECT_EQ(rs->Fields(1).Value().texto(), QStringLiteral("9007199254740993"));
        EXPECT_DOUBLE_EQ(rs->Fields(2).Value().CDbl(), 0.1);
        EXPECT_TRUE(rs->Fields(3).Value().CBool());
        EXPECT_EQ(rs->Fields(4).Value().CDbl(), 12.3456);
        EXPECT_EQ(rs->Fields(5).Value().CDate(), fecha);
        EXPECT_EQ(rs->Fields(6).Value().esNull(), n == 2);
        EXPECT_EQ(rs->Fields(6).Value().textoNoNulo(), QString());
    }
    long cambiadas = -1;
    cn->Execute(QStringLiteral("UPDATE VT_CLASES SET T = ? WHERE N >= ?"),
                {Valor(QStringLiteral("x")), Valor(1)}, &cambiadas);
    EXPECT_EQ(cambiadas, 2);
    cn->Execute(QStringLiteral("UPDATE VT_CLASES SET T = ? WHERE N >= ?"),
                {Valor(QStringLiteral("y")), Valor(2)}, &cambiadas);
    EXPECT_EQ(cambiadas, 1);
}

// The statements of a script of one form store the values written in them exactly as written, on
// whichever engine (SQLite runs them as one compiled statement with the values bound): apostrophes,
// an empty text that is not null, decimals, integers with a sign or leading zeros, the largest 64-bit
// integer and digits past it.
TEST_F(AdoCompiladas, UnaFormaRepetidaGuardaLosValoresEscritos)
{
    ejecutar(
        QStringLiteral("CREATE TABLE VT_FORMA (N int NOT NULL, T varchar(30) NULL, D float NULL, G bigint "
                       "NULL, CONSTRAINT PK_VT_FORMA PRIMARY KEY (N))"));
    cn->Execute(QStringLiteral(
        "INSERT INTO VT_FORMA (N, T, D, G) VALUES (1, 'O''Brien', 12.5, 9223372036854775807)\r\n"
        "INSERT INTO VT_FORMA (N, T, D, G) VALUES (2, '', 0.1, -3)\r\n"
        "INSERT INTO VT_FORMA (N, T, D, G) VALUES (3, N'a?b Ñandú', 1234567.891, 007)\r\n"
        "INSERT INTO VT_FORMA (N, T, D, G) VALUES (4, 'x', 99999999999999999999, 0)\r\n"
        "UPDATE VT_FORMA SET D = D + 0.25 WHERE N = 2\r\n"
        "UPDATE VT_FORMA SET D = D + 0.25 WHERE N = 3\r\n"));
    auto rs = cn->Execute(QStringLiteral("SELECT T, D, G FROM VT_FORMA ORDER BY N"));
    ASSERT_TRUE(rs);
    const struct {
        const char *t;
        double d;
        qint64 g;
    } esperadas[] = {{"O'Brien", 12.5, Q_INT64_C(9223372036854775807)},
                     {"", 0.1 + 0.25, -3},
                     {"a?b Ñandú", 1234567.891 + 0.25, 7},
                     {"x", 1e20, 0}};
    for (const auto &e : esperadas) {
        ASSERT_FALSE(rs->Eof());
        EXPECT_FALSE(rs->Fields(0).Value().esNull()) << e.t;
        EXPECT_EQ(rs->Fields(0).Value().texto(), QString::fromUtf8(e.t));
        EXPECT_DOUBLE_EQ(rs->Fields(1).Value().CDbl(), e.d) << e.t;
        EXPECT_EQ(rs->Fields(2).Value().aQVariant().toLongLong(), e.g) << e.t;
        rs->MoveNext();
    }
    EXPECT_TRUE(rs->Eof());
}

// PostgreSQL: the commands a connection sends to the server (simple queries and synchronizations of
// the extended protocol), each one a round trip.
class Viajes {
public:
    Viajes()
    {
        for (const QString &nombre : QSqlDatabase::connectionNames()) {
            const QSqlDatabase db = QSqlDatabase::database(nombre, false);
            if (!nombre.startsWith(u"kdado_") || !db.isOpen())
                continue;
            const QVariant h = db.driver()->handle();
            m_pc = *static_cast<PGconn *const *>(h.constData());
        }
        m_archivo = std::tmpfile();
        if (m_pc && m_archivo) {
            PQtrace(m_pc, m_archivo);
            PQsetTraceFlags(m_pc, PQTRACE_SUPPRESS_TIMESTAMPS);
        }
    }
    ~Viajes()
    {
        if (m_pc)
            PQuntrace(m_pc);
        if (m_archivo)
            std::fclose(m_archivo);
    }
    Viajes(const Viajes &) = delete;
    Viajes &operator=(const Viajes &) = delete;

    // Everything the connection sent since the count began, one message a line.
    std::string enviado()
    {
        std::string todo;
        if (!m_pc || !m_archivo)
            return todo;
        std::fflush(m_archivo);
        std::rewind(m_archivo);
        char linea[4096];
        while (std::fgets(linea, sizeof linea, m_archivo))
            if (linea[0] == 'F')
                todo += linea;
        std::fseek(m_archivo, 0, SEEK_END);
        return todo;
    }

    // The round trips since the count began, and their texts.
    int contar(std::string *textos = nullptr)
    {
        if (!m_pc || !m_archivo)
            return -1;
        std::fflush(m_archivo);
        std::rewind(m_archivo);
        int n = 0;
        char linea[4096];
        while (std::fgets(linea, sizeof linea, m_archivo)) {
            const std::string l(linea);
            if (l.rfind("F\t", 0) == 0 &&
                (l.find("\tQuery\t") != std::string::npos || l.find("\tSync") != std::string::npos)) {
                ++n;
                if (textos)
                    *textos += l;
            }
        }
        std::fseek(m_archivo, 0, SEEK_END);
        return n;
    }

private:
    PGconn *m_pc = nullptr;
    FILE *m_archivo = nullptr;
};

// A bound statement is one round trip together with whatever travels in front of it: the BEGIN of
// the transaction, the savepoint, a lock; the second run of its text too.
TEST_F(AdoCompiladas, PostgresUnaSentenciaConValoresEsUnViaje)
{
    if (cn->motor() != SqlDialecto::Motor::PostgreSQL)
        GTEST_SKIP() << "solo PostgreSQL";
    const QString Mover = QStringLiteral("UPDATE VT_ART SET STOCK = STOCK + ? WHERE CODIGO = ?");
    cn->Execute(Uno, {Valor(QStringLiteral("A"))}); // the column types are read once per connection
    Transaccion tx(*cn);
    cn->bloquearClave(QStringLiteral("VT_ART"), true);
    std::string textos;
    {
        Viajes v;
        cn->Execute(Mover, {Valor(1), Valor(QStringLiteral("A"))});
        EXPECT_EQ(v.contar(&textos), 1) << textos;
    }
    for (int i = 0; i < 2; ++i) {
        Viajes v;
        auto rs = cn->Execute(Uno, {Valor(QStringLiteral("A"))});
        EXPECT_EQ(v.contar(&textos), 1) << textos;
        ASSERT_TRUE(rs);
        EXPECT_EQ(rs->Fields(2).Value().CLng(), 2);
    }
    tx.commit();
    Viajes v;
    cn->Execute(Mover, {Valor(1), Valor(QStringLiteral("A"))});
    EXPECT_EQ(v.contar(&textos), 1) << textos;
    EXPECT_EQ(filas(QStringLiteral("STOCK = 3")), 1);
}

// PostgreSQL: the first run of a bound statement that reads is compiled and described, with what
// travels in front of it (BEGIN, a lock, the savepoint), in one round trip, and runs in a second one
// with its rows taken while they arrive; its columns known, a statement that reads nothing (an
// INSERT) is one round trip on its first run too.
TEST_F(AdoCompiladas, PostgresLaPrimeraLecturaSeDescribeAntesDeCorrer)
{
    if (cn->motor() != SqlDialecto::Motor::PostgreSQL)
        GTEST_SKIP() << "solo PostgreSQL";
    cn->Execute(Uno, {Valor(QStringLiteral("A"))}); // the column types are read once per connection
    Transaccion tx(*cn);
    cn->bloquearClave(QStringLiteral("VT_ART"), true);
    std::string textos;
    {
        Viajes v;
        auto rs =
            cn->Execute(QStringLiteral("SELECT CODIGO, STOCK FROM VT_ART WHERE CODIGO = ? OR STOCK > ?"),
                        {Valor(QStringLiteral("A")), Valor(100)});
        EXPECT_EQ(v.contar(&textos), 2) << textos;
        ASSERT_TRUE(rs);
        ASSERT_FALSE(rs->Eof());
        EXPECT_EQ(rs->Fields(0).Value().textoNoNulo(), u"A");
        EXPECT_EQ(rs->Fields(1).Value().CLng(), 1);
        rs->MoveNext();
        EXPECT_TRUE(rs->Eof());
    }
    auto bloqueos = cn->Execute(QStringLiteral(
        "SELECT COUNT(*) FROM pg_locks WHERE locktype = 'advisory' AND pid = pg_backend_pid()"));
    EXPECT_EQ(bloqueos->Fields(0).Value().CLng(), 1);
    {
        Viajes v;
        cn->Execute(QStringLiteral("INSERT INTO VT_ART (CODIGO, STOCK) VALUES (?, ?)"),
                    {Valor(QStringLiteral("B")), Valor(5)});
        EXPECT_EQ(v.contar(&textos), 1) << textos;
    }
    tx.commit();
    EXPECT_EQ(filas(QStringLiteral("STOCK = 5")), 1);
}

// PostgreSQL: the INSERTs of one form run as one statement the session compiles once, each with the
// values as its text writes them, one round trip each; the values stored are the ones written.
TEST_F(AdoCompiladas, PostgresLasAltasDeUnaFormaCorrenCompiladas)
{
    if (cn->motor() != SqlDialecto::Motor::PostgreSQL)
        GTEST_SKIP() << "solo PostgreSQL";
    cn->Execute(QStringLiteral("INSERT INTO VT_ART (CODIGO, NOMBRE, STOCK) VALUES ('B', 'dos', 2)"));
    std::string textos;
    {
        Viajes v;
        cn->Execute(
            QStringLiteral("INSERT INTO VT_ART (CODIGO, NOMBRE, STOCK) VALUES ('C', 'O''Brien', 3.6)"));
        EXPECT_EQ(v.contar(&textos), 1) << textos;
        // Neither the statement nor its values travel as SQL text: the values go as parameters of
        // the compiled statement.
        const std::string todo = v.enviado();
        EXPECT_EQ(todo.find("\tQuery\t"), std::string::npos) << todo;
        EXPECT_NE(todo.find("\tBind\t"), std::string::npos) << todo;
    }
    auto rs = cn->Execute(QStringLiteral("SELECT NOMBRE, STOCK FROM VT_ART WHERE CODIGO = 'C'"));
    ASSERT_TRUE(rs);
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(rs->Fields(0).Value().texto(), QStringLiteral("O'Brien"));
    // 3.6 into an int column converts as the literal INSERT converts it.
    EXPECT_EQ(rs->Fields(1).Value().CLng(), 4);
}

// Values of every kind go through a bound INSERT and come back through a bound SELECT as they went:
// texts with apostrophes, backslashes, markers of values, characters outside ASCII, an empty text
// (not null) and a null, integers past 32 and 53 bits, decimals, amounts, dates, flags and bytes.
TEST_F(AdoCompiladas, ValoresIdaYVuelta)
{
    ejecutar(QStringLiteral("CREATE TABLE VT_IDA (N int NOT NULL, T varchar(60) NULL, G bigint NULL, "
                            "D float NULL, M money NULL, F datetime NULL, B bit NULL, Y varbinary(100) NULL, "
                            "CONSTRAINT PK_VT_IDA PRIMARY KEY (N))"));
    const QString alta =
        QStringLiteral("INSERT INTO VT_IDA (N, T, G, D, M, F, B, Y) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    const QString una = QStringLiteral("SELECT T, G, D, M, F, B, Y FROM VT_IDA WHERE N = ? AND T IS NOT NULL "
                                       "OR N = ? AND T IS NULL");
    QByteArray todos;
    for (int i = 0; i < 256; ++i)
        todos += char(i);
    const struct Caso {
        Valor t;
        std::int64_t g;
        double d;
        const char *m;
        QDateTime f;
        bool b;
        QByteArray y;
    } casos[] = {
        {Valor(QStringLiteral("O'Neill \"comillas\"")), 0, 0, "0", QDateTime(QDate(2026, 1, 1), QTime(0, 0)),
         false, QByteArray()},
        {Valor(QStringLiteral("a\\b\\\\c '\\' E'x'")), -1, -0.5, "-1.5",
         QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59, 997)), true, QByteArray("\0\\'x", 4)},
        {Valor(QStringLiteral("? $1 $2 :p @x -- /* */")), Q_INT64_C(2147483648), 1e-7, "99999999999.9999",
         QDateTime(QDate(2024, 2, 29), QTime(12, 30)), true, todos.left(100)},
        {Valor(QStringLiteral("ñandú € 漢字 \U0001F600 \u00A0")), Q_INT64_C(9223372036854775807),
         123456789.125, "-99999999999.9999", QDateTime(QDate(1900, 1, 1), QTime(0, 0, 0, 1)), false,
         todos.mid(156)},
        {Valor(QStringLiteral("")), Q_INT64_C(-9007199254740993), 1e300, "0.0001",
         QDateTime(QDate(2026, 7, 9), QTime(3, 4, 5)), true, QByteArray(1, '\0')},
        {Valor::Null(), 7, 0.1, "12.3456", QDateTime(QDate(2030, 3, 10), QTime(1, 0)), false,
         QByteArray("x")},
    };
    int n = 0;
    for (const Caso &c : casos) {
        ++n;
        const std::string donde = "caso " + std::to_string(n);
        ASSERT_EQ(correr(alta, {Valor(n), c.t, Valor(c.g), Valor(c.d),
                                Valor(Moneda::desdeTexto(QString::fromLatin1(c.m))), Valor(c.f), Valor(c.b),
                                Valor(c.y)}),
                  0)
            << donde;
        auto rs = cn->Execute(una, {Valor(n), Valor(n)});
        ASSERT_TRUE(rs && !rs->Eof()) << donde;
        const Valor t = rs->Fields(0).Value();
        EXPECT_EQ(t.esNull(), c.t.esNull()) << donde;
        EXPECT_EQ(t.textoNoNulo(), c.t.textoNoNulo()) << donde;
        EXPECT_EQ(rs->Fields(1).Value().aQVariant().toLongLong(), c.g) << donde;
        EXPECT_DOUBLE_EQ(rs->Fields(2).Value().CDbl(), c.d) << donde;
        EXPECT_EQ(rs->Fields(3).Value().CCur(), Moneda::desdeTexto(QString::fromLatin1(c.m))) << donde;
        EXPECT_EQ(rs->Fields(4).Value().CDate(), c.f) << donde;
        EXPECT_EQ(rs->Fields(5).Value().CBool(), c.b) << donde;
        EXPECT_EQ(rs->Fields(6).Value().aQVariant().toByteArray(), c.y) << donde;
    }
    // An update and a delete bound the same way find the rows by their values.
    long cambiadas = -1;
    cn->Execute(QStringLiteral("UPDATE VT_IDA SET G = G + ? WHERE T = ?"),
                {Valor(1), Valor(QStringLiteral("? $1 $2 :p @x -- /* */"))}, &cambiadas);
    EXPECT_EQ(cambiadas, 1);
    cn->Execute(QStringLiteral("DELETE FROM VT_IDA WHERE T = ? OR T IS NULL"), {Valor(QStringLiteral(""))},
                &cambiadas);
    EXPECT_EQ(cambiadas, 2);
    EXPECT_EQ(cn->Execute(QStringLiteral("SELECT COUNT(*) FROM VT_IDA"))->Fields(0).Value().CLng(), 4);
}

// PostgreSQL: a statement that writes sends its values as parameters of the extended protocol,
// never inside the text of a command, on its first run (compiled then) and the next, inside a
// transaction (with its BEGIN and savepoint) and outside one.
TEST_F(AdoCompiladas, PostgresLosValoresNoVanEnElTexto)
{
    if (cn->motor() != SqlDialecto::Motor::PostgreSQL)
        GTEST_SKIP() << "solo PostgreSQL";
    cn->Execute(Uno, {Valor(QStringLiteral("A"))});
    for (int vez = 0; vez < 2; ++vez) {
        const std::string marca = "zq'marca" + std::to_string(vez);
        const std::string otra = "zqotra" + std::to_string(vez);
        std::string enviado;
        {
            Viajes v;
            Transaccion tx(*cn);
            cn->Execute(Alta, {Valor(QString::fromStdString("K" + std::to_string(vez))),
                               Valor(QString::fromStdString(marca)), Valor(41)});
            cn->Execute(QStringLiteral("UPDATE VT_ART SET NOMBRE = ?, STOCK = STOCK + ? WHERE CODIGO = ?"),
                        {Valor(QString::fromStdString(otra)), Valor(100 + vez), Valor(QStringLiteral("A"))});
            tx.commit();
            enviado = v.enviado();
        }
        ASSERT_FALSE(enviado.empty());
        std::istringstream lineas(enviado);
        std::string l;
        bool enlazada = false;
        while (std::getline(lineas, l)) {
            const bool texto =
                l.find("\tQuery\t") != std::string::npos || l.find("\tParse\t") != std::string::npos;
            if (texto) {
                EXPECT_EQ(l.find("zq"), std::string::npos) << l;
                EXPECT_EQ(l.find(std::to_string(100 + vez)), std::string::npos) << l;
            }
            if (l.find("\tBind\t") != std::string::npos &&
                l.find("marca" + std::to_string(vez)) != std::string::npos)
                enlazada = true;
        }
        EXPECT_TRUE(enlazada) << enviado;
    }
    EXPECT_EQ(filas(QStringLiteral("CODIGO = 'A' AND STOCK = 202 AND NOMBRE = 'zqotra1'")), 1);
    EXPECT_EQ(filas(QStringLiteral("NOMBRE = 'zq''marca1'")), 1);
}

// PostgreSQL: what reads with values and what a recordset writes go the same way: a bound SELECT, a
// repeated form with the values its text writes, and an updatable recordset's insert, update and
// delete send their values as parameters, never inside the text of a command.
TEST_F(AdoCompiladas, PostgresConsultasYRecordsetsNoLlevanValoresEnElTexto)
{
    if (cn->motor() != SqlDialecto::Motor::PostgreSQL)
        GTEST_SKIP() << "solo PostgreSQL";
    std::string enviado;
    {
        Viajes v;
        for (const char *codigo : {"zq'1", "zq?2"}) {
            auto rs = cn->Execute(Uno, {Valor(QString::fromLatin1(codigo))});
            ASSERT_TRUE(rs);
            EXPECT_TRUE(rs->Eof());
        }
        for (const char *alta : {"INSERT INTO VT_ART (CODIGO, NOMBRE, STOCK) VALUES ('L1', 'zq''l1', 7)",
                                 "INSERT INTO VT_ART (CODIGO, NOMBRE, STOCK) VALUES ('L2', 'zq?l2', 8)"})
            cn->Execute(QString::fromLatin1(alta));
        Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM VT_ART WHERE CODIGO = 'A'"), *cn, adOpenDynamic,
                adLockOptimistic);
        ASSERT_FALSE(rs.Eof());
        rs[QStringLiteral("NOMBRE")] = Valor(QStringLiteral("zq\\u\\"));
        rs.Update();
        rs.AddNew();
        rs[QStringLiteral("CODIGO")] = Valor(QStringLiteral("R"));
        rs[QStringLiteral("NOMBRE")] = Valor(QStringLiteral("zq'r"));
        rs.Update();
        rs.Delete();
        enviado = v.enviado();
    }
    std::istringstream lineas(enviado);
    std::string l;
    while (std::getline(lineas, l)) {
        const bool texto =
            l.find("\tQuery\t") != std::string::npos || l.find("\tParse\t") != std::string::npos;
        EXPECT_FALSE(texto && l.find("zq") != std::string::npos) << l;
    }
    EXPECT_EQ(filas(QStringLiteral("NOMBRE = 'zq''l1' AND STOCK = 7 OR NOMBRE = 'zq?l2' AND STOCK = 8")), 2);
    EXPECT_EQ(filas(QStringLiteral("CODIGO = 'A' AND NOMBRE = 'zq\\u\\'")), 1);
    EXPECT_EQ(filas(QStringLiteral("CODIGO = 'R'")), 0);
}

// The values a statement writes in its text go through the form it shares with others of its kind
// (bound where the engine compiles it) and are stored as written: apostrophes, backslashes,
// markers and comment signs inside texts, characters outside ASCII, an empty text, a date's text.
TEST_F(AdoCompiladas, LosLiteralesDeUnaFormaLleganComoSeEscribieron)
{
    const QString textos[] = {QStringLiteral("O'Brien ''"),
                              QStringLiteral("a\\b\\\\c E'x'"),
                              QStringLiteral("? $1 -- /* */ :p"),
                              QStringLiteral("ñandú € 漢字 \U0001F600"),
                              QString(),
                              QStringLiteral("2024-02-29 12:30:00")};
    int n = 0;
    for (const QString &t : textos) {
        ++n;
        QString literal = t;
        literal.replace(u'\'', QStringLiteral("''"));
        cn->Execute(QStringLiteral("INSERT INTO VT_ART (CODIGO, NOMBRE, STOCK) VALUES ('H%1', N'%2', %1)")
                        .arg(n)
                        .arg(literal));
        auto rs = cn->Execute(QStringLiteral("SELECT NOMBRE, STOCK FROM VT_ART WHERE CODIGO = 'H%1'").arg(n));
        ASSERT_TRUE(rs && !rs->Eof()) << n;
        EXPECT_EQ(rs->Fields(0).Value().textoNoNulo(), t) << n;
        EXPECT_FALSE(rs->Fields(0).Value().esNull()) << n;
        EXPECT_EQ(rs->Fields(1).Value().CLng(), n) << n;
    }
}

// A bound statement takes its rows while the server is still sending the rest, on its first run
// (its columns described before it runs) and when run again (its columns known to the session).
// Every run gives all its rows with the values stored (nulls as nulls); an empty result keeps its
// columns; and on PostgreSQL a failure after thousands of rows fails the statement, with no
// recordset cut short, on a statement's first run and on a later one, outside a transaction and
// inside one, which goes on and commits.
TEST_F(AdoCompiladas, LasFilasQueLleganDeAPocoSonTodasONinguna)
{
    ejecutar(
        QStringLiteral("CREATE TABLE VT_NUM (N int NOT NULL, T varchar(20) NULL, M money NULL, F datetime "
                       "NULL, CONSTRAINT PK_VT_NUM PRIMARY KEY (N))"));
    constexpr int Filas = 5000;
    {
        Transaccion tx(*cn);
        QStringList valores;
        for (int n = 1; n <= Filas; ++n) {
            valores << (n % 7 == 0 ? QStringLiteral("(%1, NULL, NULL, NULL)").arg(n)
                                   : QStringLiteral("(%1, 'fila %1', %1.25, '2024-03-%2 10:%3:00')")
                                         .arg(n)
                                         .arg(n % 28 + 1, 2, 10, QChar(u'0'))
                                         .arg(n % 60, 2, 10, QChar(u'0')));
            if (n % 500 == 0) {
                ejecutar(QStringLiteral("INSERT INTO VT_NUM (N, T, M, F) VALUES ") + valores.join(u','));
                valores.clear();
            }
        }
        tx.commit();
    }
    const bool postgres = cn->motor() == SqlDialecto::Motor::PostgreSQL;
    // Q divides by zero at the row whose N is the first value (none for 0), on PostgreSQL an error.
    const QString sql = QStringLiteral("SELECT N, T, M, F, 100 / (N - ?) AS Q FROM VT_NUM WHERE N > ?");
    auto leer = [&](int cero, int desde) {
        std::vector<std::vector<Valor>> r;
        auto rs = cn->Execute(sql, {Valor(cero), Valor(desde)});
        EXPECT_TRUE(rs);
        if (!rs)
            return r;
        EXPECT_EQ(rs->FieldCount(), 5);
        for (; !rs->Eof(); rs->MoveNext()) {
            std::vector<Valor> fila;
            for (int i = 0; i < 5; ++i)
                fila.push_back(rs->Fields(i).Value());
            r.push_back(std::move(fila));
        }
        return r;
    };
    const auto primera = leer(0, 0);
    ASSERT_EQ(primera.size(), size_t(Filas));
    for (size_t f = 0; f < primera.size(); ++f) {
        const long n = primera[f][0].CLng();
        ASSERT_EQ(n, long(f) + 1);
        EXPECT_EQ(primera[f][1].textoNoNulo(), n % 7 == 0 ? QString() : QStringLiteral("fila %1").arg(n))
            << n;
        EXPECT_EQ(primera[f][2].esNull(), n % 7 == 0) << n;
        EXPECT_EQ(primera[f][3].esFecha(), n % 7 != 0) << n;
        EXPECT_EQ(primera[f][4].CLng(), 100 / n) << n;
    }
    for (int vez = 0; vez < 2; ++vez) {
        const auto otra = leer(0, 0);
        ASSERT_EQ(otra.size(), primera.size());
        for (size_t f = 0; f < otra.size(); ++f)
            for (size_t i = 0; i < 5; ++i) {
                EXPECT_EQ(otra[f][i].tipo(), primera[f][i].tipo()) << f << " " << i;
                EXPECT_EQ(otra[f][i].textoNoNulo(), primera[f][i].textoNoNulo()) << f << " " << i;
            }
    }
    long nulos = 0;
    for (const auto &fila : primera)
        nulos += fila[1].esNull() && fila[2].esNull() && fila[3].esNull() ? 1 : 0;
    EXPECT_EQ(nulos, Filas / 7);

    for (const QString &texto : {sql, sql + QStringLiteral(" AND N > 0")}) {
        auto vacia = cn->Execute(texto, {Valor(0), Valor(Filas)});
        ASSERT_TRUE(vacia);
        EXPECT_TRUE(vacia->Eof());
        ASSERT_EQ(vacia->FieldCount(), 5);
        EXPECT_EQ(vacia->Fields(4).Name().toUpper(), QStringLiteral("Q"));
    }
    if (!postgres)
        return;

    // `texto`: the statement, a new one for a first run.
    auto falla = [&](int cero, const QString &texto) {
        try {
            cn->Execute(texto, {Valor(cero), Valor(0)});
        } catch (const ErrorVB &) {
            return cn->Errors().Item(0).NativeError;
        }
        return 0L;
    };
    EXPECT_EQ(falla(Filas - 100, sql), Errores::NativoDivisionPorCero);
    EXPECT_EQ(falla(Filas - 100, sql + QStringLiteral(" AND N > -1")), Errores::NativoDivisionPorCero);
    EXPECT_EQ(leer(0, Filas - 10).size(), size_t(10));
    {
        Transaccion tx(*cn);
        ejecutar(QStringLiteral("INSERT INTO VT_NUM (N) VALUES (%1)").arg(Filas + 1));
        EXPECT_EQ(falla(Filas - 100, sql), Errores::NativoDivisionPorCero);
        EXPECT_EQ(falla(Filas - 100, sql + QStringLiteral(" AND N > -2")), Errores::NativoDivisionPorCero);
        EXPECT_EQ(leer(0, Filas).size(), size_t(1));
        tx.commit();
    }
    EXPECT_EQ(leer(0, 0).size(), size_t(Filas + 1));
}

} // namespace
