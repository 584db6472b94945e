// The database object: existence, single-value and extreme lookups and the schema checks, on the
// engine of this run.
#include "db/db_dll.h"
#include "db_prueba.h"
#include "support/dialogos_prueba.h"

#include <gtest/gtest.h>

using prueba::ConObjetoDB;

namespace {

// Fixture shared by the tests below, holding three customers that differ in what the lookups must
// handle: codes padded with blanks to six characters, a name with a quote, a null name, and
// balances 40, 15 and 90. Expected values are worked out from these rows, so changing one here
// changes results throughout the tests.
class Busquedas : public ConObjetoDB {
protected:
    void SetUp() override
    {
        // The base fixture prepares first; the tables below are then created through the object
        // that abierto() returns, and the tests pick it up again with gDB_Dll().
        ConObjetoDB::SetUp();
        DB_Dll &db = abierto();
        ejecutar(
            db,
            QStringLiteral(
                "CREATE TABLE T_CLIENTES (Codigo varchar(6) NOT NULL PRIMARY KEY, Nombre varchar(30) NULL, "
                "Saldo int NULL)"));
        // The doubled quote is SQL escaping, so the stored name is O'BRIEN. The four blanks before
        // 12 are part of the key: a search for plain 12 matches only if blanks are trimmed.
        ejecutar(db, QStringLiteral("INSERT INTO T_CLIENTES VALUES ('    12', 'O''BRIEN', 40)"));
        ejecutar(db, QStringLiteral("INSERT INTO T_CLIENTES VALUES ('     7', NULL, 15)"));
        ejecutar(db, QStringLiteral("INSERT INTO T_CLIENTES VALUES ('     0', 'Cero', 90)"));
        // The view returns the same rows, which lets the tests check that lookups and the table
        // check accept a view as well as a table.
        ejecutar(db, QStringLiteral("CREATE VIEW V_CLIENTES AS SELECT * FROM T_CLIENTES"));
    }
};

TEST_F(Busquedas, ExisteEnTablaPorTipoYCondicion)
{
    DB_Dll &db = gDB_Dll();
    // The row with OR 1=1 expects false twice: if its quote closed the literal, the condition
    // would hold for all three rows and the answer would be true. For numbers, 15abc is read as 15
    // and finds customer 7, while abc is read as 0, a balance no row has.
    struct Caso {
        const char *valor, *campo;
        int tipo;
        const char *condicion;
        // The two variants have separate expectations because of the padding: 12 equals the
        // trimmed code but not the stored one, so the first answers true and the ST one false.
        bool existe, existeST;
    } casos[] = {
        // Text: ExisteEnTabla trims both sides; ExisteEnTablaST compares as stored.
        {"12", "Codigo", 8, "", true, false},
        {"    12", "Codigo", 8, "", true, true},
        {"O'BRIEN", "Nombre", 8, "", true, true},
        {"O'BRIEN' OR 1=1 --", "Nombre", 8, "", false, false},
        // Numbers: the leading number of the value; none reads 0.
        {"15abc", "Saldo", 3, "", true, true},
        {"abc", "Saldo", 3, "", false, false},
        {"90", "Saldo", 5, "", true, true},
        // Any other code: a ready literal.
        {"40", "Saldo", 2, "", true, true},
        // A condition replaces the comparison; " WHERE " inside it keeps it unchanged.
        {"nada", "Codigo", 8, "Saldo > 80", true, true},
        {"nada", "Codigo", 8, "Saldo > 100", false, false},
        {"nada", "Codigo", 8, "AS x WHERE x.Saldo = 15", true, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.valor) + " / " + c.condicion);
        const QString cond = QString::fromUtf8(c.condicion);
        // With a null recordset only the yes or no is wanted. Both variants get identical
        // arguments, so a difference between them can come only from how they compare.
        EXPECT_EQ(db.ExisteEnTabla(QStringLiteral("T_CLIENTES"), QString::fromUtf8(c.valor),
                                   QString::fromUtf8(c.campo), nullptr, Valor(c.tipo), cond),
                  c.existe);
        EXPECT_EQ(db.ExisteEnTablaST(QStringLiteral("T_CLIENTES"), QString::fromUtf8(c.valor),
                                     QString::fromUtf8(c.campo), nullptr, Valor(c.tipo), cond),
                  c.existeST);
    }
}

// One recordset goes through three lookups in a row, which shows that the caller needn't close it
// between calls.
TEST_F(Busquedas, ExisteEnTablaDejaElRecordsetDelLlamadorEnLaPrimeraFila)
{
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    ASSERT_TRUE(
        db.ExisteEnTabla(QStringLiteral("T_CLIENTES"), QStringLiteral("7"), QStringLiteral("Codigo"), &rs));
    EXPECT_EQ(rs.Fields(QStringLiteral("Saldo")).Value().textoNoNulo(), QStringLiteral("15"));
    // Already open: closed first and opened on the new result.
    ASSERT_TRUE(
        db.ExisteEnTabla(QStringLiteral("T_CLIENTES"), QStringLiteral("12"), QStringLiteral("Codigo"), &rs));
    EXPECT_EQ(rs.Fields(QStringLiteral("Saldo")).Value().textoNoNulo(), QStringLiteral("40"));
    // No code is 99, so the answer is false, yet the recordset stays open on an empty result. A
    // caller has to go by the returned value, not by State, before reading fields.
    EXPECT_FALSE(
        db.ExisteEnTabla(QStringLiteral("T_CLIENTES"), QStringLiteral("99"), QStringLiteral("Codigo"), &rs));
    EXPECT_EQ(rs.State(), ADODB::adStateOpen);

    // The ST variant gives the caller every match.
    ADODB::Recordset todos;
    // The condition takes the place of the comparison, so the value passed plays no part. Balances
    // 40 and 15 are below 50 and 90 is not, hence two rows.
    ASSERT_TRUE(db.ExisteEnTablaST(QStringLiteral("V_CLIENTES"), QString(), QStringLiteral("Codigo"), &todos,
                                   Valor(8), QStringLiteral("Saldo < 50")));
    int filas = 0;
    // There is no move to the first row before the loop: the count reaches 2 only if the recordset
    // is handed over standing on the first match.
    for (; !todos.Eof(); todos.MoveNext())
        ++filas;
    EXPECT_EQ(filas, 2);
}

// A missing row and a null column both come back as empty text, so the result alone can't tell
// them apart.
TEST_F(Busquedas, DatosTablaLeeTextoConNuloComoVacio)
{
    DB_Dll &db = gDB_Dll();
    struct Caso {
        const char *valor, *devuelto;
        // A Valor rather than an int, because the type may be given as a code or as the quote
        // character itself; both forms find O'BRIEN for code 12.
        Valor tipo;
        // Here the condition is added to the comparison instead of replacing it as in
        // ExisteEnTabla. Customer 7 has 15, so Saldo > 20 gives empty text, although the other two
        // rows would satisfy it alone. A condition of blanks counts as none.
        const char *condicion;
        // Trimming concerns the search only: without it 12 finds nothing and the padded code does.
        // The returned value keeps its blanks, as the 40xyz case shows by expecting the code with
        // its four leading blanks.
        bool usaTrim;
        const char *esperado;
    } casos[] = {
        {"12", "Nombre", Valor(8), "", true, "O'BRIEN"},
        {"'", "Nombre", Valor(8), "", true, ""},
        {"12", "Nombre", Valor("'"), "", true, "O'BRIEN"},
        {"12", "Nombre", Valor(8), "", false, ""},
        {"    12", "Nombre", Valor(8), "", false, "O'BRIEN"},
        {"7", "Nombre", Valor(8), "", true, ""}, // a null column reads as empty text
        {"7", "Saldo", Valor(8), "   ", true, "15"},
        {"7", "Saldo", Valor(8), "Saldo > 20", true, ""},
        {"40xyz", "Codigo", Valor(3), "", true, "    12"},
        {"O'BRIEN", "Saldo", Valor(8), "", true, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.valor);
        // Numeric type 3 searches by Saldo and the remaining cases by Codigo, so 40xyz is read as
        // 40 and leads to customer 12.
        const Valor v = db.DatosTabla(
            QStringLiteral("T_CLIENTES"), QString::fromUtf8(c.valor), QString::fromUtf8(c.devuelto),
            c.tipo.esNumerico() && Valor::Val(c.tipo.texto()) == 3 ? QStringLiteral("Saldo")
                                                                   : QStringLiteral("Codigo"),
            c.tipo, QString::fromUtf8(c.condicion), c.usaTrim);
        // Checked before the text is compared: a lookup that finds nothing must still return text,
        // unlike the aborted one in the next test, which returns an unset value.
        ASSERT_TRUE(v.esTexto());
        EXPECT_EQ(v.texto(), QString::fromUtf8(c.esperado));
    }
    EXPECT_EQ(db.DatosTabla(QStringLiteral("T_CLIENTES"), QStringLiteral("O'BRIEN"), QStringLiteral("Saldo"),
                            QStringLiteral("Nombre"))
                  .texto(),
              QStringLiteral("40"));
}

TEST_F(Busquedas, DatosTablaAnteUnaFalla)
{
    DB_Dll &db = gDB_Dll();
    {
        DialogosDePrueba dialogos; // IgnoraError: nothing shown
        // The last argument asks for errors to be ignored, so a missing table gives the same empty
        // text as a row that was not found.
        const Valor v =
            db.DatosTabla(QStringLiteral("T_NO_EXISTE"), QStringLiteral("1"), QStringLiteral("Nombre"),
                          QStringLiteral("Codigo"), Valor(8), QString(), true, true);
        EXPECT_TRUE(v.esTexto() && v.texto().isEmpty());
    }
    {
        // A column that is not there: the box of the lookup; Abort leaves the result unset.
        DialogosDePrueba dialogos;
        // The answer has to be queued before the lookup, since the box opens and is answered
        // inside that call.
        dialogos->responder(vbAbort);
        const Valor v =
            db.DatosTabla(QStringLiteral("T_CLIENTES"), QStringLiteral("12"), QStringLiteral("NoHay"));
        EXPECT_TRUE(v.esEmpty());
        // The lookup has its own box: its title has a capital O, while the one TratamientoErrores
        // shows is "Aviso al operador".
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al Operador"));
    }
}

TEST_F(Busquedas, UnEnlacePerdidoQueVuelveEnseguidaNoMuestraNada)
{
    DB_Dll &db = gDB_Dll();
    DialogosDePrueba dialogos;
    db.gCnn().simularPerdidaConexion();
    EXPECT_TRUE(db.ExisteEnTabla(QStringLiteral("T_CLIENTES"), QStringLiteral("12")));
    // The first lookup already repaired the link, so it is dropped again to make DatosTabla carry
    // out a repair of its own.
    db.gCnn().simularPerdidaConexion();
    EXPECT_EQ(
        db.DatosTabla(QStringLiteral("T_CLIENTES"), QStringLiteral("12"), QStringLiteral("Saldo")).texto(),
        QStringLiteral("40"));
    EXPECT_EQ(terminaciones, 0);
}

// On V_MA_ARTICULOS, BuscaMaximo leaves out article codes whose first character after the blanks
// is 0. The other tables and searches here show where that rule does not apply.
TEST_F(Busquedas, ExtremosYLaReglaDeLosArticulos)
{
    DB_Dll &db = gDB_Dll();
    ejecutar(db, QStringLiteral("CREATE TABLE V_MA_ARTICULOS (IdArticulo varchar(5) NOT NULL PRIMARY KEY)"));
    ejecutar(db, QStringLiteral("CREATE TABLE T_OTROS (IdArticulo varchar(5) NOT NULL PRIMARY KEY)"));
    ejecutar(db, QStringLiteral("CREATE TABLE T_VACIA (Numero int NULL)"));
    // Both tables get the same two codes, so a different maximum can come only from the table
    // name.
    for (const char *t : {"V_MA_ARTICULOS", "T_OTROS"}) {
        ejecutar(db, QStringLiteral("INSERT INTO %1 VALUES (' 0999')").arg(QLatin1String(t)));
        ejecutar(db, QStringLiteral("INSERT INTO %1 VALUES ('  123')").arg(QLatin1String(t)));
    }

    // Passed by address because BuscaMaximo writes the rule into it. Starting empty, it comes back
    // with the rule alone, and ' 0999' is skipped in favour of 123.
    QString condicion;
    EXPECT_EQ(
        db.BuscaMaximo(QStringLiteral("V_MA_ARTICULOS"), QStringLiteral("IDARTICULO"), Valor(), &condicion)
            .texto(),
        QStringLiteral("123"));
    EXPECT_EQ(condicion, QStringLiteral(" substring(ltrim(idarticulo),1,1)<>'0'"));
    // This excludes 123 and the rule excludes ' 0999', so no row is left and the result is 0. The
    // lower-case table name shows that the rule ignores case, and the existing condition is kept
    // and joined with "and".
    condicion = QStringLiteral("IdArticulo <> '  123'");
    EXPECT_EQ(
        db.BuscaMaximo(QStringLiteral("v_ma_articulos"), QStringLiteral("IDARTICULO"), Valor(), &condicion)
            .texto(),
        QStringLiteral("0"));
    EXPECT_EQ(condicion, QStringLiteral("IdArticulo <> '  123' and substring(ltrim(idarticulo),1,1)<>'0'"));

    EXPECT_EQ(db.BuscaMaximo(QStringLiteral("T_OTROS"), QStringLiteral("IdArticulo")).texto(),
              QStringLiteral("999"));
    // With type 7 the code comes back as stored, blank and zero included; the call above without a
    // type reads it as a number and gives 999.
    EXPECT_EQ(db.BuscaMaximo(QStringLiteral("T_OTROS"), QStringLiteral("IdArticulo"), Valor(7)).texto(),
              QStringLiteral(" 0999"));
    // The article rule is not applied by this search: on the same table where BuscaMaximo gave
    // 123, it returns 999.
    EXPECT_EQ(db.BuscaUltimoCodigo(QStringLiteral("V_MA_ARTICULOS"), QStringLiteral("IDARTICULO")).texto(),
              QStringLiteral("999"));
    EXPECT_EQ(db.BuscaMinimo(QStringLiteral("T_OTROS"), QStringLiteral("IdArticulo")).texto(),
              QStringLiteral("123"));
    EXPECT_EQ(db.BuscaMinimo(QStringLiteral("T_CLIENTES"), QStringLiteral("Saldo"), Valor(),
                             QStringLiteral(" Saldo > 20 "))
                  .texto(),
              QStringLiteral("40"));
    // An empty table, a blank condition: 0.
    for (const QString &c : {QString(), QStringLiteral("   ")}) {
        // A fresh copy for each round, since BuscaMaximo needs a string it can modify and the loop
        // variable is const.
        QString cond = c;
        EXPECT_EQ(db.BuscaMaximo(QStringLiteral("T_VACIA"), QStringLiteral("Numero"), Valor(), &cond).texto(),
                  QStringLiteral("0"));
        EXPECT_EQ(db.BuscaMinimo(QStringLiteral("T_VACIA"), QStringLiteral("Numero"), Valor(), c).texto(),
                  QStringLiteral("0"));
        EXPECT_EQ(
            db.BuscaUltimoCodigo(QStringLiteral("T_VACIA"), QStringLiteral("Numero"), Valor(8), c).texto(),
            QStringLiteral("0"));
    }
    // No trap of their own: the failure reaches the caller.
    EXPECT_THROW(db.BuscaMaximo(QStringLiteral("T_NO_EXISTE"), QStringLiteral("x")), ErrorVB);
}

TEST_F(Busquedas, EsquemaTablasYCampos)
{
    DB_Dll &db = gDB_Dll();
    // Names are compared ignoring case and outer blanks, and views count as tables. A name with
    // its schema in front is not taken apart, so dbo.T_CLIENTES is not found.
    struct {
        const char *tabla;
        bool existe;
    } tablas[] = {
        {"t_clientes ", true}, {"V_CLIENTES", true}, {"dbo.T_CLIENTES", false}, {"T_NO_EXISTE", false}};
    for (const auto &t : tablas)
        EXPECT_EQ(db.ExisteTablaDB(QString::fromUtf8(t.tabla)), t.existe) << t.tabla;

    EXPECT_TRUE(db.ExisteCampoDB(QStringLiteral("T_CLIENTES"), QStringLiteral(" saldo ")));
    EXPECT_FALSE(db.ExisteCampoDB(QStringLiteral("T_CLIENTES"), QStringLiteral("Limite")));

    // Missing table, existing column, Agregar False: nothing changes.
    EXPECT_TRUE(db.VerCampoDB(QStringLiteral("T_NO_EXISTE"), QStringLiteral("Limite"), true,
                              QStringLiteral("int"), true));
    EXPECT_TRUE(db.VerCampoDB(QStringLiteral("T_CLIENTES"), QStringLiteral("Saldo"), true,
                              QStringLiteral("int"), true));
    // True is returned here even though the column is neither present nor added, so the result
    // does not prove that it exists; the check that follows does.
    EXPECT_TRUE(db.VerCampoDB(QStringLiteral("T_CLIENTES"), QStringLiteral("Limite"), false,
                              QStringLiteral("int"), true));
    EXPECT_FALSE(db.ExisteCampoDB(QStringLiteral("T_CLIENTES"), QStringLiteral("Limite")));

    // Added, with a named default that existing rows take.
    EXPECT_TRUE(db.VerCampoDB(QStringLiteral("T_CLIENTES"), QStringLiteral("Limite "), true,
                              QStringLiteral("int"), false, Valor(500)));
    EXPECT_TRUE(db.ExisteCampoDB(QStringLiteral("T_CLIENTES"), QStringLiteral("Limite")));
    // Customer 7 was inserted before the column existed, so reading 500 from it shows that the
    // default also filled the older rows.
    EXPECT_EQ(
        db.DatosTabla(QStringLiteral("T_CLIENTES"), QStringLiteral("7"), QStringLiteral("Limite")).texto(),
        QStringLiteral("500"));
    db.AddField(QStringLiteral("T_CLIENTES"), QStringLiteral("Nota"), QStringLiteral("varchar(10)"), true);
    EXPECT_TRUE(db.ExisteCampoDB(QStringLiteral("T_CLIENTES"), QStringLiteral("Nota")));

    // With this provider ExisteCampoDB answers true even for a column the table lacks. It is set
    // last because the column checks above would prove nothing after it.
    db.gProveedor = QStringLiteral("OraOLEDB.Oracle.1");
    EXPECT_TRUE(db.ExisteCampoDB(QStringLiteral("T_CLIENTES"), QStringLiteral("CualquierCosa")));
}

} // namespace
