// The SQL text builders: statement texts, and the typed values and table lookup on the engine of
// this run.
#include "db/db_prueba.h"
#include "log_prueba.h"
#include "support/dialogos_prueba.h"
#include "util/constructores.h"

#include <gtest/gtest.h>

using namespace ModGlobal;

namespace {

// Plain fixture: its tests just build texts and open no database.
class Constructores : public ::testing::Test {};

// The column and value lists are appended to the text already there. Values go in as given, so the
// caller quotes them. The last argument tells whether the list is emptied afterwards: with false
// it still has its two entries and serves for the second call.
TEST_F(Constructores, ListaDeValoresDelLlamador)
{
    std::vector<CampoValor> lista{{QStringLiteral("a"), QStringLiteral("'x'")},
                                  {QStringLiteral("b"), QStringLiteral("2")}};
    QString texto = QStringLiteral("INSERT INTO T ");
    ArmaListaValores(texto, lista, false);
    EXPECT_EQ(texto, QStringLiteral("INSERT INTO T (a,b) VALUES ('x',2)"));
    EXPECT_EQ(lista.size(), 2u);
    texto.clear();
    ArmaListaValores(texto, lista, true);
    EXPECT_EQ(texto, QStringLiteral("(a,b) VALUES ('x',2)"));
    EXPECT_TRUE(lista.empty());
}

TEST_F(Constructores, CondicionDeLista)
{
    CarpetaLogTemporal log;
    // With nulos true an "is null" test is added at the end; Null, false and an empty Valor add
    // none. The second case shows omitir dropping the blank entry, the third the same list with it
    // kept.
    struct Caso {
        QStringList valores;
        Valor nulos;
        bool omitir;
        const char *esperado;
    } casos[] = {
        {{QStringLiteral("A1"), QStringLiteral("B2")},
         Valor(),
         false,
         " idarticulo ='A1' OR  idarticulo ='B2'"},
        {{QStringLiteral("A"), QStringLiteral(" "), QStringLiteral("C")},
         Valor(),
         true,
         " idarticulo ='A' OR  idarticulo ='C'"},
        {{QStringLiteral("A"), QStringLiteral(" "), QStringLiteral("C")},
         Valor::Null(),
         false,
         " idarticulo ='A' OR  idarticulo =' ' OR  idarticulo ='C'"},
        {{QStringLiteral(""), QStringLiteral("B")},
         Valor(true),
         true,
         " idarticulo ='' OR  idarticulo ='B' OR  idarticulo  is null "},
        {{QStringLiteral("O'B")}, Valor(false), false, " idarticulo ='O''B'"},
    };
    // Field, operator and separator are joined as given, so the spaces around the field name and
    // in " OR " add up to the double space expected. A quote inside a value is doubled: O'B
    // becomes 'O''B'.
    for (const Caso &c : casos)
        EXPECT_EQ(ArmaCondicionLista(QStringLiteral(" idarticulo "), QStringLiteral("="), c.valores,
                                     QStringLiteral(" OR "), QStringLiteral("'"), c.nulos, c.omitir),
                  QString::fromUtf8(c.esperado));
    // Checked before the empty list is tried, since that call does write to the log.
    EXPECT_TRUE(log.contenido().isEmpty());

    // An empty list matches no row, and says so in the log.
    EXPECT_EQ(ArmaCondicionLista(QStringLiteral("idarticulo"), QStringLiteral("="), {},
                                 QStringLiteral(" OR "), QStringLiteral("'")),
              QStringLiteral("1=0"));
    EXPECT_TRUE(log.contenido().contains("ArmaCondicionLista"));
}

// Adds a table with one row to the database of the base fixture, for lookups that need a real
// column type and width.
class ConstructoresEnBase : public prueba::ConObjetoDB {
protected:
    void SetUp() override
    {
        ConObjetoDB::SetUp();
        DB_Dll &db = abierto();
        ejecutar(
            db,
            QStringLiteral(
                "CREATE TABLE T_ART (Codigo varchar(6) NOT NULL PRIMARY KEY, Descripcion varchar(40) NULL, "
                "Stock int NULL, Precio money NULL, Activo bit NULL, Alta datetime NULL)"));
        // The code stored is a space followed by ab'cd, six characters that fill the varchar(6).
        ejecutar(db, QStringLiteral("INSERT INTO T_ART (Codigo, Descripcion) VALUES (' ab''cd', 'uno')"));
    }
    void TearDown() override { ConObjetoDB::TearDown(); }
};

// Looks up the row by its key. "ab'cd" finds the code stored with a leading space, while the text
// that already has that space does not. A condition takes the place of the key comparison: "x" is
// no code, yet Descripcion = 'uno' finds the row. It may also bring its own alias and WHERE.
TEST_F(ConstructoresEnBase, AbreTablaPorCampo)
{
    struct Caso {
        const char *valor;
        int tipo;
        const char *condicion;
        bool existe;
    } casos[] = {
        {"ab'cd", 8, "", true},
        {" ab'cd", 8, "", false},
        {"zz", 8, "", false},
        {"x' OR '1'='1", 8, "", false}, // a value, never a condition
        {"x", 8, "Descripcion = 'uno'", true},
        {"x", 8, "AS a WHERE a.Descripcion = 'dos'", false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(AbreTablaPorCampo(QStringLiteral("T_ART"), QString::fromUtf8(c.valor),
                                    QStringLiteral("Codigo"), nullptr, Valor(c.tipo),
                                    QString::fromUtf8(c.condicion)),
                  c.existe)
            << c.valor;
    // With a recordset passed, the row found can be read from it; the cases above pass nullptr and
    // just ask whether it exists.
    ADODB::Recordset rs;
    ASSERT_TRUE(
        AbreTablaPorCampo(QStringLiteral("T_ART"), QStringLiteral("ab'cd"), QStringLiteral("Codigo"), &rs));
    EXPECT_EQ(rs.Fields(QStringLiteral("Descripcion")).Value().textoNoNulo(), QStringLiteral("uno"));

    // The answer has to be queued before the lookup on a missing table, which shows a dialog and
    // returns false once it is answered with vbAbort.
    DialogosDePrueba dialogos;
    dialogos->responder(vbAbort);
    EXPECT_FALSE(AbreTablaPorCampo(QStringLiteral("T_NO_EXISTE"), QStringLiteral("1")));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al Operador"));
}

} // namespace
