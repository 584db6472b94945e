// The bound-row builder: a row inserted and then changed on the engine of this run, its values
// (quotes, NULL, numbers) stored as given and never part of the statement's text.
#include "db/fila_sql.h"
#include "db_prueba.h"

#include <gtest/gtest.h>

using prueba::ConObjetoDB;

namespace {

// Gives each test the table T_F, empty, with a key and two texts that accept NULL, and a way to
// compare its whole content with one string.
class FilaSqlBase : public ConObjetoDB {
protected:
    void SetUp() override
    {
        // The base class goes first because abierto() configures the connection from the database
        // that its SetUp creates.
        ConObjetoDB::SetUp();
        db = &abierto();
        ejecutar(*db, QStringLiteral("CREATE TABLE T_F (n int NOT NULL PRIMARY KEY, v varchar(30) NULL, "
                                     "w varchar(30) NULL)"));
    }
    // Writes the table as one line, columns joined by "|" and rows by ";", for example
    // "1|a|NULL;2|b|NULL". The order by n makes the result stable. A stored text NULL would look
    // the same as a real one.
    QString filas()
    {
        QStringList r;
        for (auto rs = db->gCnn().Execute(QStringLiteral("SELECT n, v, w FROM T_F ORDER BY n")); !rs->Eof();
             rs->MoveNext()) {
            QStringList c;
            for (int i = 0; i < 3; ++i)
                c << (rs->Fields(i).Value().esNull() ? QStringLiteral("NULL")
                                                     : rs->Fields(i).Value().texto());
            r << c.join(u'|');
        }
        return r.join(u';');
    }
    // Points at the global object that abierto() returns; the fixture does not own it.
    DB_Dll *db = nullptr;
};

TEST_F(FilaSqlBase, InsertaYActualizaConLosValoresLigados)
{
    // Pasted between quotes, this text would close the literal and drop the table. Bound, it is
    // only a value, and it must come back whole.
    const QString hostil = QStringLiteral("O'Brien'); DROP TABLE T_F;--");
    FilaSql alta;
    alta.valor("n", Valor(1));
    alta.valor(QStringLiteral("v"), Valor(hostil));
    // textoONulo turns an empty text into NULL, as the last column of row 1 shows below; a text
    // with content is kept.
    alta.textoONulo(QStringLiteral("w"), QString());
    const ADODB::Sentencia insercion = alta.insercion(QStringLiteral("T_F"));
    EXPECT_EQ(insercion.texto, QStringLiteral("INSERT INTO T_F (n,v,w) VALUES (?,?,?)"));
    EXPECT_FALSE(insercion.texto.contains(QStringLiteral("Brien")));
    FilaSql otra;
    otra.valor("n", Valor(2));
    otra.textoONulo(QStringLiteral("v"), QStringLiteral("b"));
    // Both insertions travel in one Guion, each with its own list of values.
    db->gCnn().Execute(ADODB::Guion{insercion, otra.insercion(QStringLiteral("T_F"))});
    EXPECT_EQ(filas(), QStringLiteral("1|") + hostil + QStringLiteral("|NULL;2|b|NULL"));

    // The row's values bind first, then the condition's own.
    FilaSql cambio;
    cambio.textoONulo(QStringLiteral("v"), QString());
    cambio.valor("w", Valor(QStringLiteral("it's")));
    const ADODB::Sentencia actualizacion = cambio.actualizacion(
        QStringLiteral("T_F"), QStringLiteral("n = ? AND v = ?"), {Valor(1), Valor(hostil)});
    EXPECT_EQ(actualizacion.texto, QStringLiteral("UPDATE T_F SET v = ?,w = ? WHERE n = ? AND v = ?"));
    // Two values of the row plus two of the condition. A wrong count would shift what each marker
    // receives.
    ASSERT_EQ(actualizacion.valores.size(), 4);
    long afectados = 0;
    db->gCnn().Execute(ADODB::Guion{actualizacion}, &afectados);
    // The condition compares v with the hostile text as a bound value and finds row 1 alone; row 2
    // stays as it was.
    EXPECT_EQ(afectados, 1);
    EXPECT_EQ(filas(), QStringLiteral("1|NULL|it's;2|b|NULL"));
}

} // namespace
