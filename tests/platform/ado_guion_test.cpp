// Statements with bound values and scripts of them, run by the connection on the engine of this run
// (SQLite, or PostgreSQL with KD_MOTOR=postgres).
#include "platform/ado/ado.h"
#include "support/base_prueba.h"

#include <gtest/gtest.h>

using namespace ADODB;
using prueba::ConBase;

namespace {

class AdoGuion : public ConBase {
protected:
    void SetUp() override
    {
        ConBase::SetUp();
        ejecutar(
            QStringLiteral("CREATE TABLE VT_CONTADORES (CODIGO varchar(4) NOT NULL, TALONARIO int NOT NULL, "
                           "ULTIMO int NULL, NOTA varchar(20) NULL, CAMBIO datetime NULL, "
                           "CONSTRAINT PK_VT_CONTADORES PRIMARY KEY (CODIGO, TALONARIO))"));
        ejecutar(
            QStringLiteral("INSERT INTO VT_CONTADORES (CODIGO, TALONARIO, ULTIMO) VALUES ('FC', 1, 10)"));
        ejecutar(
            QStringLiteral("INSERT INTO VT_CONTADORES (CODIGO, TALONARIO, ULTIMO) VALUES ('FC', 2, 20)"));
        ejecutar(
            QStringLiteral("INSERT INTO VT_CONTADORES (CODIGO, TALONARIO, ULTIMO) VALUES ('NC', 1, 30)"));
    }
    Valor celda(const QString &columna, const char *codigo, int talonario)
    {
        auto rs =
            cn->Execute(QStringLiteral("SELECT %1 FROM VT_CONTADORES WHERE CODIGO = '%2' AND TALONARIO = %3")
                            .arg(columna, QLatin1String(codigo))
                            .arg(talonario));
        return rs && !rs->Eof() ? rs->Fields(0).Value() : Valor();
    }
    long ultimo(const char *codigo, int talonario)
    {
        return celda(QStringLiteral("ULTIMO"), codigo, talonario).CLng();
    }
};

const QString MoverContador =
    QStringLiteral("UPDATE VT_CONTADORES SET ULTIMO = ? WHERE CODIGO = ? AND TALONARIO=?");

// One text, run again and again with other values (the engine may keep it compiled): each run takes its
// own values; an apostrophe is a character of the value, never of the statement.
TEST_F(AdoGuion, UnaSentenciaConSusValores)
{
    long n = -1;
    for (int numero : {11, 12, 13}) {
        EXPECT_FALSE(cn->Execute(MoverContador, {Valor(numero), Valor(QStringLiteral("FC")), Valor(2)}, &n));
        EXPECT_EQ(n, 1);
        EXPECT_EQ(ultimo("FC", 2), numero);
    }
    EXPECT_EQ(ultimo("FC", 1), 10);
    cn->Execute(MoverContador, {Valor(99), Valor(QStringLiteral("FC' OR '1'='1")), Valor(1)}, &n);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(ultimo("FC", 1), 10);

    // A row set comes back as with a plain text; null, a date and a text with an apostrophe bind as such.
    const QDateTime cambio(QDate(2026, 12, 17), QTime(9, 30));
    cn->Execute(QStringLiteral("UPDATE VT_CONTADORES SET NOTA = ?, CAMBIO = ?, ULTIMO = ? WHERE CODIGO = ?"),
                {Valor(QStringLiteral("d'Amico")), Valor(cambio), Valor::Null(), Valor(QStringLiteral("NC"))},
                &n);
    EXPECT_EQ(n, 1);
    auto rs = cn->Execute(QStringLiteral("SELECT NOTA, CAMBIO, ULTIMO FROM VT_CONTADORES WHERE CODIGO = ?"),
                          {Valor(QStringLiteral("nc"))});
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Fields(0).Value().texto(), QStringLiteral("d'Amico"));
    EXPECT_EQ(rs->Fields(1).Value().CDate(), cambio);
    EXPECT_TRUE(rs->Fields(2).Value().esNull());
}

// Values go with a text of one statement: more statements, or a transaction command, are refused before
// anything runs.
TEST_F(AdoGuion, LosValoresNecesitanUnaSolaSentencia)
{
    for (const char *texto : {"UPDATE VT_CONTADORES SET ULTIMO = 0\nUPDATE VT_CONTADORES SET ULTIMO = ?",
                              "BEGIN TRANSACTION", ""}) {
        try {
            cn->Execute(QString::fromLatin1(texto), {Valor(5)});
            ADD_FAILURE() << "no falló: " << texto;
        } catch (const ErrorVB &e) {
            EXPECT_EQ(e.Number, Errores::ErrorEnComando) << texto;
            ASSERT_EQ(cn->Errors().Count(), 1) << texto;
            EXPECT_EQ(cn->Errors().Item(0).Number, Errores::ErrorEnComando) << texto;
        }
    }
    EXPECT_EQ(ultimo("FC", 1), 10);
    EXPECT_EQ(cn->nivelTransaccion(), 0);
}

// A script runs its statements in order, each with its values, and counts the rows of all; inside a
// transaction a failing statement stops the script, and the transaction decides about the rest.
TEST_F(AdoGuion, UnGuionEnOrdenDentroDeLaTransaccion)
{
    const Guion guion{
        {MoverContador, {Valor(21), Valor(QStringLiteral("FC")), Valor(2)}},
        {QStringLiteral("UPDATE VT_CONTADORES SET ULTIMO = ULTIMO + 1 WHERE CODIGO = 'FC'"), {}},
        {MoverContador, {Valor(31), Valor(QStringLiteral("NC")), Valor(1)}}};
    long n = -1;
    {
        Transaccion tx(*cn);
        cn->Execute(guion, &n);
        tx.commit();
    }
    EXPECT_EQ(n, 4);
    EXPECT_EQ(ultimo("FC", 1), 11);
    EXPECT_EQ(ultimo("FC", 2), 22);
    EXPECT_EQ(ultimo("NC", 1), 31);

    // The second statement breaks the key: the first one's change stays until the rollback, the third
    // never runs.
    const Guion roto{{MoverContador, {Valor(50), Valor(QStringLiteral("FC")), Valor(1)}},
                     {QStringLiteral("INSERT INTO VT_CONTADORES (CODIGO, TALONARIO) VALUES (?, ?)"),
                      {Valor(QStringLiteral("NC")), Valor(1)}},
                     {MoverContador, {Valor(60), Valor(QStringLiteral("NC")), Valor(1)}}};
    Transaccion tx(*cn);
    n = -1;
    EXPECT_THROW(cn->Execute(roto, &n), ErrorVB);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(cn->Errors().Item(0).NativeError, Errores::NativoClaveDuplicada);
    EXPECT_EQ(ultimo("FC", 1), 50);
    EXPECT_EQ(ultimo("NC", 1), 31);
    tx.rollback();
    EXPECT_EQ(ultimo("FC", 1), 11);

    // An empty script runs nothing.
    cn->Execute(Guion{}, &n);
    EXPECT_EQ(n, 0);
}

} // namespace
