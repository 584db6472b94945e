// The condition builder: the text and values it writes for clauses and nested groups, and the
// operator's hostile texts found as typed, on the engine of this run, with no error.
#include "db/condicion.h"
#include "db_prueba.h"

#include <gtest/gtest.h>

using prueba::ConObjetoDB;

namespace {

// Values are compared as text, in order: 1 and "x" give "1|x". A null is written as NULL to tell
// it from an empty text; a number and the same digits as text look alike here.
QString valoresTexto(const QList<Valor> &v)
{
    QStringList r;
    for (const Valor &x : v)
        r << (x.esNull() ? QStringLiteral("NULL") : x.texto());
    return r.join(u'|');
}

TEST(Condicion, EscribeTextoYValores)
{
    using F = Condicion::Forma;
    // The two building blocks carry different values, 1 and "x", so a value out of step with its
    // question mark shows in the joined list.
    const Condicion a = Condicion::Igual(QStringLiteral("A"), Valor(1));
    const Condicion b(QStringLiteral("B = ?"), {Valor(QStringLiteral("x"))});
    const Condicion vacia;
    // Each row gives the text and the values expected. In "o tras y" the clauses gathered so far
    // are closed in parentheses before the OR, and the whole OR again, so that a later AND cannot
    // split it. In "contiene" the text is trimmed, then %, _, [ and ! each get a ! in front while
    // ] stays as it is, and the outer % are added last, unescaped. An empty list writes "1 = 0",
    // which matches no row; an empty condition there would drop the filter and let every row
    // through.
    const struct {
        const char *caso;
        Condicion c;
        QString texto;
        QString valores;
    } casos[] = {
        {"vacía", vacia, QString(), QString()},
        {"cláusula", b, QStringLiteral("B = ?"), QStringLiteral("x")},
        {"Y", Condicion::Y({a, b}), QStringLiteral("A = ? AND B = ?"), QStringLiteral("1|x")},
        {"O solo entre paréntesis", Condicion::O({a, b}), QStringLiteral("(A = ? OR B = ?)"),
         QStringLiteral("1|x")},
        {"vacías fuera", Condicion::Y({vacia, a, Condicion::O({}), vacia}), QStringLiteral("A = ?"),
         QStringLiteral("1")},
        {"anidados", Condicion::Y({a, Condicion::O({b, Condicion::Y({a, b})})}),
         QStringLiteral("A = ? AND (B = ? OR (A = ? AND B = ?))"), QStringLiteral("1|x|1|x")},
        {"y encadenado", Condicion(a).y(b).y(a), QStringLiteral("A = ? AND B = ? AND A = ?"),
         QStringLiteral("1|x|1")},
        {"o tras y", Condicion(a).y(b).o(a), QStringLiteral("((A = ? AND B = ?) OR A = ?)"),
         QStringLiteral("1|x|1")},
        {"y sobre vacía", Condicion().y(b), QStringLiteral("B = ?"), QStringLiteral("x")},
        {"contiene", Condicion::Como(QStringLiteral("N"), QStringLiteral(" 50%_[x]! "), F::Contiene),
         QStringLiteral("N LIKE ? ESCAPE '!'"), QStringLiteral("%50!%!_![x]!!%")},
        {"empieza", Condicion::Como(QStringLiteral("N"), QStringLiteral("ab"), F::Empieza),
         QStringLiteral("N LIKE ? ESCAPE '!'"), QStringLiteral("ab%")},
        {"termina", Condicion::Como(QStringLiteral("N"), QStringLiteral("ab"), F::Termina),
         QStringLiteral("N LIKE ? ESCAPE '!'"), QStringLiteral("%ab")},
        {"exacta sin recortar", Condicion::Como(QStringLiteral("N"), QStringLiteral(" a_"), F::Exacta, false),
         QStringLiteral("N LIKE ? ESCAPE '!'"), QStringLiteral(" a!_")},
        {"texto en blanco", Condicion::Como(QStringLiteral("N"), QStringLiteral("  "), F::Contiene),
         QString(), QString()},
        {"NUL", Condicion::Igual(QStringLiteral("N"), Valor(QStringLiteral("a") + QChar(u'\0') + u'b')),
         QStringLiteral("N = ?"), QStringLiteral("a") + QChar(0xFFFD) + u'b'},
        {"lista", Condicion::EnLista(QStringLiteral("TC"), {Valor(QStringLiteral("FC")), Valor(2)}),
         QStringLiteral("TC IN (?,?)"), QStringLiteral("FC|2")},
        {"lista vacía", Condicion::EnLista(QStringLiteral("TC"), {}), QStringLiteral("1 = 0"), QString()},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(c.c.texto(), c.texto);
        EXPECT_EQ(valoresTexto(c.c.valores()), c.valores);
        // A condition is empty exactly when it writes no text, so "1 = 0" does not count as empty
        // although it has no values.
        EXPECT_EQ(c.c.vacia(), c.texto.isEmpty());
    }
}

TEST(Condicion, AnexadaTrasLaSentencia)
{
    // The base sentence already has a parameter of its own. Parameters go by position, so its 7
    // must come before the 1 and 2 of the appended condition.
    const ADODB::Sentencia base{QStringLiteral("SELECT * FROM T WHERE K = ?"), {Valor(7)}};
    const Condicion c = Condicion::O(
        {Condicion::Igual(QStringLiteral("A"), Valor(1)), Condicion::Igual(QStringLiteral("B"), Valor(2))});
    const ADODB::Sentencia s = c.anexada(base, QStringLiteral(" AND "));
    EXPECT_EQ(s.texto, QStringLiteral("SELECT * FROM T WHERE K = ? AND (A = ? OR B = ?)"));
    EXPECT_EQ(valoresTexto(s.valores), QStringLiteral("7|1|2"));
    // An empty condition leaves the sentence untouched: a connector with nothing after it would
    // not be valid SQL.
    const ADODB::Sentencia sola = Condicion().anexada(base);
    EXPECT_EQ(sola.texto, base.texto);
    EXPECT_EQ(sola.valores.size(), 1);
}

// The names of a few rows hold what an operator may type; each text finds the rows that hold it as
// typed, whatever SQL or wildcard it looks like.
class CondicionEnBase : public ConObjetoDB {};

TEST_F(CondicionEnBase, TextosHostilesEncuentranSusFilas)
{
    DB_Dll &db = abierto();
    ejecutar(db, QStringLiteral("CREATE TABLE T_C (n int NOT NULL PRIMARY KEY, nombre varchar(40) NULL)"));
    // The row number n is the position in this list plus one, and the expected results below name
    // rows by it; a new name goes at the end.
    const QStringList nombres{QStringLiteral("O'Brien"),      QStringLiteral("50% off"),
                              QStringLiteral("a_b"),          QStringLiteral("ab"),
                              QStringLiteral("hola!"),        QStringLiteral("'; DROP TABLE T_C; --"),
                              QStringLiteral("[x] corchete"), QStringLiteral("x") + QChar(0xFFFD) + u'y',
                              QStringLiteral("5000 off")};
    for (int i = 0; i < nombres.size(); ++i)
        db.gCnn().Execute(ADODB::Guion{{QStringLiteral("INSERT INTO T_C (n, nombre) VALUES (?, ?)"),
                                        {Valor(i + 1), Valor(nombres[i])}}});
    using F = Condicion::Forma;
    // Several rows have a near match that an unescaped wildcard would also find. "a_" must find
    // a_b (3) and not ab (4), and "0% " must find "50% off" (2) and not "5000 off" (9). The
    // underscore also finds row 6, through the T_C in its text. The NUL typed between x and y
    // becomes U+FFFD, which is how row 8 holds it.
    const struct {
        QString texto;
        F forma;
        QString filas;
    } casos[] = {
        {QStringLiteral("'"), F::Contiene, QStringLiteral("1,6")},
        {QStringLiteral("%"), F::Contiene, QStringLiteral("2")},
        {QStringLiteral("_"), F::Contiene, QStringLiteral("3,6")},
        {QStringLiteral("!"), F::Contiene, QStringLiteral("5")},
        {QStringLiteral("["), F::Empieza, QStringLiteral("7")},
        {QStringLiteral("'; DROP TABLE T_C; --"), F::Exacta, QStringLiteral("6")},
        {QStringLiteral("x") + QChar(u'\0') + u'y', F::Contiene, QStringLiteral("8")},
        {QStringLiteral("a_"), F::Empieza, QStringLiteral("3")},
        {QStringLiteral("0% "), F::Contiene, QStringLiteral("2")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        // Trimming is turned off because the texts are to be found as typed: "0% " would lose its
        // final blank.
        const ADODB::Sentencia s = Condicion::Como(QStringLiteral("nombre"), c.texto, c.forma, false)
                                       .anexada({QStringLiteral("SELECT n FROM T_C"), {}});
        // The order is fixed so that the row numbers can be compared as one text, such as "1,6".
        QString sql = s.texto + QStringLiteral(" ORDER BY n");
        ADODB::Recordset rs;
        db.AbrirRecordsetConParametros(sql, rs, s.valores);
        EXPECT_EQ(db.gCnn().Errors().Count(), 0);
        QStringList filas;
        // A recordset that did not open has state 0; the loop is then skipped, and the empty list
        // fails the comparison below.
        for (; rs.State() != 0 && !rs.Eof(); rs.MoveNext())
            filas << rs.Fields(0).Value().texto();
        EXPECT_EQ(filas.join(u','), c.filas);
    }
    // The table is still there with all its rows, so the DROP TABLE text was stored and searched
    // as data and not run.
    auto rs = db.gCnn().Execute(QStringLiteral("SELECT COUNT(*) FROM T_C"));
    EXPECT_EQ(rs->Fields(0).Value().texto(), QString::number(nombres.size()));
}

} // namespace
