// A statement shown as text for the operator and the logs, and a statement run with its values
// bound on the engine of this run.
#include "db/sentencia_texto.h"
#include "db_prueba.h"

#include <gtest/gtest.h>

using prueba::ConObjetoDB;

namespace {

TEST(SentenciaTexto, LosMarcadoresComoLiterales)
{
    struct Caso {
        const char *nombre;
        const char *texto;
        QList<Valor> valores;
        const char *esperado;
    } casos[] = {
        {"texto y número",
         "UPDATE T SET A = ? WHERE B = ?",
         {Valor("O'Brien"), Valor(3)},
         "UPDATE T SET A = 'O''Brien' WHERE B = 3"},
        {"nulo",
         "INSERT INTO T (A,B) VALUES (?,?)",
         {Valor::Null(), Valor("x")},
         "INSERT INTO T (A,B) VALUES (NULL,'x')"},
        {"importe", "UPDATE T SET I = ?", {Valor(Moneda::desdeDouble(12.5))}, "UPDATE T SET I = 12.5"},
        {"marcas dentro de literales, nombres y comentarios",
         "SELECT '?' AS [a?] FROM T -- ?\nWHERE x = ? /* ? */",
         {Valor("v")},
         "SELECT '?' AS [a?] FROM T -- ?\nWHERE x = 'v' /* ? */"},
        {"comentarios anidados y nombres entre comillas",
         "SELECT /* a /* b */ ? */ \"c?\" FROM T WHERE y = ?",
         {Valor(1)},
         "SELECT /* a /* b */ ? */ \"c?\" FROM T WHERE y = 1"},
        {"un texto que no se lee queda como está",
         "SELECT 'sin cerrar ? FROM T",
         {Valor(1)},
         "SELECT 'sin cerrar ? FROM T"},
        {"una marca sin valor",
         "DELETE T WHERE a = ? AND b = ?",
         {Valor(1)},
         "DELETE T WHERE a = 1 AND b = ?"},
        {"un valor con una marca",
         "UPDATE T SET a = ?, b = ?",
         {Valor("?"), Valor("'")},
         "UPDATE T SET a = '?', b = ''''"},
    };
    // Text put in by a value is not scanned again. In the last case the first value is itself "?",
    // and the second value still goes to b, not into that quoted mark. A marker with no value left
    // stays as "?", and a text whose quote never closes comes back untouched.
    for (const Caso &c : casos)
        EXPECT_EQ(TextoSentencia({QString::fromUtf8(c.texto), c.valores}), QString::fromUtf8(c.esperado))
            << c.nombre;
    // The separator follows each statement, the last one included, and an empty statement still
    // adds its own: "A 1", nothing and "B" give "A 1\r\rB\r".
    EXPECT_EQ(TextoGuion({{QStringLiteral("A ?"), {Valor(1)}}, {}, {QStringLiteral("B"), {}}},
                         QStringLiteral("\r")),
              QStringLiteral("A 1\r\rB\r"));
}

class SentenciaEnBase : public ConObjetoDB {};

TEST_F(SentenciaEnBase, LosValoresVanLigadosYUnaFallaQuedaEnLosErrores)
{
    DB_Dll &db = abierto();
    ejecutar(db, QStringLiteral("CREATE TABLE T_S (n int NOT NULL PRIMARY KEY, v varchar(40) NULL)"));
    // Joined into quoted text, this would end the literal and empty the table. Row 1 must instead
    // hold it character by character.
    const QString hostil = QStringLiteral("x'); DELETE FROM T_S; --");
    long afectados = 0;
    db.EjecutaSentencia({QStringLiteral("INSERT INTO T_S (n, v) VALUES (?, ?)"), {Valor(1), Valor(hostil)}},
                        afectados);
    db.EjecutaSentencia({QStringLiteral("INSERT INTO T_S (n, v) VALUES (?, ?)"), {Valor(2), Valor::Null()}},
                        afectados);
    // An empty text is the empty text, never Null, however it was made.
    db.EjecutaSentencia(
        {QStringLiteral("INSERT INTO T_S (n, v) VALUES (?, ?)"), {Valor(3), Valor(QString())}}, afectados);
    // EjecutaSentencia leaves failures in the connection's error collection, so zero entries here
    // stands for three good insertions.
    EXPECT_EQ(db.gCnn().Errors().Count(), 0);
    auto rs = db.gCnn().Execute(QStringLiteral("SELECT n, v FROM T_S ORDER BY n"));
    ASSERT_FALSE(rs->Eof());
    // Rows come in the order of n: 1 holds the hostile text, 2 a real NULL and 3 the empty text,
    // which must not be taken for a NULL.
    EXPECT_EQ(rs->Fields(1).Value().texto(), hostil);
    rs->MoveNext();
    EXPECT_TRUE(rs->Fields(1).Value().esNull());
    rs->MoveNext();
    ASSERT_FALSE(rs->Eof());
    EXPECT_FALSE(rs->Fields(1).Value().esNull());
    EXPECT_EQ(rs->Fields(1).Value().textoNoNulo(), QString());

    // A key taken: never raised, the collection tells it.
    db.EjecutaSentencia({QStringLiteral("INSERT INTO T_S (n, v) VALUES (?, ?)"), {Valor(1), Valor("otra")}},
                        afectados);
    // The check stops the test when the collection is empty, since the next line reads its first
    // entry.
    ASSERT_GT(db.gCnn().Errors().Count(), 0);
    // The duplicate is recognised by the native error number, which differs between engines, so
    // EsClaveDuplicada has to know the one of this run.
    EXPECT_TRUE(ADODB::Errores::EsClaveDuplicada(db.gCnn().Errors().Item(0).NativeError));
    db.gCnn().Errors().Clear();
}

} // namespace
