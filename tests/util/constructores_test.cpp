// The SQL text builders: statement texts, and the typed values and table lookup on the engine of
// this run.
#include "db/db_prueba.h"
#include "log_prueba.h"
#include "support/dialogos_prueba.h"
#include "util/constructores.h"

#include <gtest/gtest.h>

using namespace ModGlobal;

namespace {

class Constructores : public ::testing::Test {
protected:
    void SetUp() override { gListaCamposValores.clear(); }
    void TearDown() override { gListaCamposValores.clear(); }
};

TEST_F(Constructores, InsertYUpdateConElTextoExacto)
{
    QString codigo = QStringLiteral("O'BRIEN");
    AgregaCampoValor(QStringLiteral("Codigo"), codigo, QStringLiteral("'"), true);
    AgregaCampoValor(QStringLiteral("Cantidad"), QStringLiteral("5"), QString(), false);
    AgregaCampoValor(QStringLiteral("Nota"), QStringLiteral("nUlL"), QStringLiteral("'"), false);
    AgregaCampoValor(QStringLiteral("Importe"), QStringLiteral("1.234,5"), QStringLiteral("@"), false);
    QStringList script{QString()};
    QString condicion;
    ArmaSentenciaSQL(gListaCamposValores, script, QStringLiteral("T"), false, condicion);
    EXPECT_EQ(codigo, QStringLiteral("O'BRIEN"));
    EXPECT_EQ(
        script.value(1),
        QStringLiteral("INSERT INTO T (Codigo,Cantidad,Nota,Importe) VALUES ('O''BRIEN',5,Null,1234.5)"));

    // The list was left as one empty element: an append lands at index 1, a new list replaces it.
    ASSERT_EQ(gListaCamposValores.size(), 1u);
    AgregaCampoValor(QStringLiteral("x"), QStringLiteral("1"), QString(), false);
    EXPECT_EQ(gListaCamposValores.size(), 2u);
    AgregaCampoValor(QStringLiteral("a"), QStringLiteral("1"), QString(), true);
    AgregaCampoValor(QStringLiteral("b"), QStringLiteral("2"), QString(), false);
    condicion = QStringLiteral("IdArticulo = 5");
    ArmaSentenciaSQL(gListaCamposValores, script, QStringLiteral("T"), true, condicion, true);
    EXPECT_EQ(script.value(3), QStringLiteral("UPDATE T SET a = 1,b = 2  WHERE IdArticulo = 5"));
    EXPECT_EQ(condicion, QStringLiteral(" WHERE IdArticulo = 5"));
    condicion = QStringLiteral("where IdArticulo = 6");
    ArmaSentenciaSQL(gListaCamposValores, script, QStringLiteral("T"), true, condicion);
    EXPECT_EQ(script.value(5), QStringLiteral("UPDATE T SET a = 1,b = 2 where IdArticulo = 6"));
    EXPECT_EQ(script.size(), 7);
    for (int i : {0, 2, 4, 6})
        EXPECT_TRUE(script[i].isEmpty()) << i;

    // The INSERT tail a caller writes itself, and the erased list.
    AgregaCampoValor(QStringLiteral("a"), QStringLiteral("x"), QStringLiteral("'"), true);
    QString texto = QStringLiteral("INSERT INTO T ");
    ArmaListaValores(texto, gListaCamposValores, true);
    EXPECT_EQ(texto, QStringLiteral("INSERT INTO T (a) VALUES ('x')"));
    EXPECT_TRUE(gListaCamposValores.empty());
    EXPECT_THROW(AgregaCampoValor(QStringLiteral("a"), QStringLiteral("1"), QString(), false), ErrorVB);
}

TEST_F(Constructores, CondicionDeLista)
{
    CarpetaLogTemporal log;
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
    for (const Caso &c : casos)
        EXPECT_EQ(ArmaCondicionLista(QStringLiteral(" idarticulo "), QStringLiteral("="), c.valores,
                                     QStringLiteral(" OR "), QStringLiteral("'"), c.nulos, c.omitir),
                  QString::fromUtf8(c.esperado));
    EXPECT_TRUE(log.contenido().isEmpty());

    // An empty list matches no row, and says so in the log.
    EXPECT_EQ(ArmaCondicionLista(QStringLiteral("idarticulo"), QStringLiteral("="), {},
                                 QStringLiteral(" OR "), QStringLiteral("'")),
              QStringLiteral("1=0"));
    EXPECT_TRUE(log.contenido().contains("ArmaCondicionLista"));
}

class ConstructoresEnBase : public prueba::ConObjetoDB {
protected:
    void SetUp() override
    {
        ConObjetoDB::SetUp();
        gListaCamposValores.clear();
        DB_Dll &db = abierto();
        ejecutar(
            db,
            QStringLiteral(
                "CREATE TABLE T_ART (Codigo varchar(6) NOT NULL PRIMARY KEY, Descripcion varchar(40) NULL, "
                "Stock int NULL, Precio money NULL, Activo bit NULL, Alta datetime NULL)"));
        ejecutar(db, QStringLiteral("INSERT INTO T_ART (Codigo, Descripcion) VALUES (' ab''cd', 'uno')"));
    }
    void TearDown() override
    {
        gListaCamposValores.clear();
        ConObjetoDB::TearDown();
    }
};

TEST_F(ConstructoresEnBase, ValoresPorElTipoDeLaColumnaYSuRonda)
{
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM T_ART WHERE 1 = 0"), db.gCnn(), ADODB::adOpenForwardOnly,
            ADODB::adLockReadOnly);
    struct Caso {
        const char *campo, *valor, *esperado;
    } casos[] = {
        {"[Codigo]", "x'1", "'   x''1'"},
        {"Codigo", "  ", "Null"},
        {"Descripcion", "  Larga ", "'Larga'"},
        {"Descripcion", "", "Null"},
        {"Stock", "12", "12"},
        {"Precio", "1.234,50", "1234.5"},
        {"Activo", "NO", "'0'"},
        {"Activo", "cualquiera", "'1'"},
        {"Activo", "", "'0'"},
        {"Alta", "25/12/2026", "'2026-12-25 00:00:00'"},
        {"Alta", "31/02/2026", "Null"},
    };
    for (const Caso &c : casos) {
        QString campo = QString::fromUtf8(c.campo);
        AgregaCampoValorPorTipo(rs, campo, QString::fromUtf8(c.valor), true);
        EXPECT_FALSE(campo.contains(u'['));
        EXPECT_EQ(gListaCamposValores.at(0).Valor, QString::fromUtf8(c.esperado))
            << c.campo << " " << c.valor;
    }
    QString campo = QStringLiteral("NoHay");
    EXPECT_THROW(AgregaCampoValorPorTipo(rs, campo, QStringLiteral("1"), true), ErrorVB);

    // A built statement runs on the engine.
    AgregaCampoValorPorTipo(rs, campo = QStringLiteral("Codigo"), QStringLiteral("o'b"), true);
    for (auto [c, v] : {std::pair{"Descripcion", "O'BRIEN"},
                        {"Stock", "3"},
                        {"Precio", "10,25"},
                        {"Activo", "SI"},
                        {"Alta", "01/03/2026"}})
        AgregaCampoValorPorTipo(rs, campo = QString::fromUtf8(c), QString::fromUtf8(v), false);
    QStringList script{QString()};
    QString condicion;
    ArmaSentenciaSQL(gListaCamposValores, script, QStringLiteral("T_ART"), false, condicion);
    long afectados = 0;
    db.EjecutaConsultaSQL(script[1], afectados);
    EXPECT_EQ(db.gCnn().Errors().Count(), 0) << script[1].toStdString();
    EXPECT_EQ(
        db.DatosTabla(QStringLiteral("T_ART"), QStringLiteral("o'b"), QStringLiteral("Descripcion")).texto(),
        QStringLiteral("O'BRIEN"));
}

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
        {"x", 8, "Descripcion = 'uno'", true},
        {"x", 8, "AS a WHERE a.Descripcion = 'dos'", false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(AbreTablaPorCampo(QStringLiteral("T_ART"), QString::fromUtf8(c.valor),
                                    QStringLiteral("Codigo"), nullptr, Valor(c.tipo),
                                    QString::fromUtf8(c.condicion)),
                  c.existe)
            << c.valor;
    ADODB::Recordset rs;
    ASSERT_TRUE(
        AbreTablaPorCampo(QStringLiteral("T_ART"), QStringLiteral("ab'cd"), QStringLiteral("Codigo"), &rs));
    EXPECT_EQ(rs.Fields(QStringLiteral("Descripcion")).Value().textoNoNulo(), QStringLiteral("uno"));

    DialogosDePrueba dialogos;
    dialogos->responder(vbAbort);
    EXPECT_FALSE(AbreTablaPorCampo(QStringLiteral("T_NO_EXISTE"), QStringLiteral("1")));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al Operador"));
}

} // namespace
