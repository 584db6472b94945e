// The "contains" searches of the code search box served by the trigram indexes: the same rows as
// the plain LIKE for a table of search texts, the index in step after the rows change, the
// literal runs a pattern gives the index, and on PostgreSQL a plan that reads the index.
#include "busqueda_prueba.h"
#include "controls/busqueda_datos.h"
#include "controls/busqueda_reglas.h"
#include "db/contiene.h"
#include "db/sentencia_texto.h"

#include <gtest/gtest.h>
#include <QSet>

namespace {

TEST(TramosDelPatron, OnlyLiteralRunsOfThreeOrMoreNarrow)
{
    const struct {
        const char *patron;
        char escape;
        QStringList tramos;
    } casos[] = {
        {"%tornillo%grande%", 0, {QStringLiteral("tornillo"), QStringLiteral("grande")}},
        {"%ab%cde%", 0, {QStringLiteral("cde")}}, // a word of two gives nothing
        {"%ab%", 0, {}},                          // short words: the plain statement
        {"%tor_illo%", 0, {QStringLiteral("tor"), QStringLiteral("illo")}}, // "_" breaks the run
        {"%[a-c]bcd%", 0, {QStringLiteral("bcd")}},                         // a set breaks it
        {"%x[^ab]yz%", 0, {}},                                              // and a negated one
        {"%ab[cd%", 0, {QStringLiteral("ab[cd")}},                          // an unclosed "[" is itself
        {"%50!%off%", '!', {QStringLiteral("50%off")}}, // escaped wildcards are characters
        {"%a!_b%", '!', {QStringLiteral("a_b")}},
        {"%a!_b%", 0, {}},                       // without ESCAPE "!" is a letter, "_" a wildcard
        {"%CañO%", 0, {QStringLiteral("CañO")}}, // Latin-1 letters stay in the run
        {"%abcΣdef%", 0, {QStringLiteral("abc"), QStringLiteral("def")}}, // other letters break it
        {"%O'Neil%", 0, {QStringLiteral("O'Neil")}},
        {"%", 0, {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.patron);
        EXPECT_EQ(
            Contiene::Tramos(QString::fromUtf8(c.patron), c.escape ? QChar(char16_t(c.escape)) : QChar()),
            c.tramos);
    }
    EXPECT_EQ(
        Contiene::ConsultaFts({QStringLiteral("a\"bc"), QStringLiteral("def")},
                              {QStringLiteral("CODIGO"), QStringLiteral("DESCRIPCION")}),
        QStringLiteral("{CODIGO} : (\"a\"\"bc\" AND \"def\") OR {DESCRIPCION} : (\"a\"\"bc\" AND \"def\")"));
    EXPECT_TRUE(Contiene::ConsultaFts({}, {QStringLiteral("CODIGO")}).isEmpty());
}

// PostgreSQL's letters index narrows only the patterns no trigram serves: every run of one or two
// characters goes to it (an escaped blank splitting its run), nothing where a run of three or more
// exists, and nothing on SQLite.
TEST(TramosDelPatron, ShortRunsGoToTheLettersIndexOnPostgres)
{
    const struct {
        const char *patron;
        const char *letras; // nullptr: no condition
    } casos[] = {
        {"%F1%", "F1"},   {"%a%", "a"},      {"%go%sa%", "go sa"}, {"%ab%cde%", nullptr},   {"%ñ%É%", "ñ É"},
        {"%a_b%", "a b"}, {"%a!_%", "a_"},   {"%x[^ab]y%", "x y"}, {"%a! %", "a"},          {"%aΣb%", "a b"},
        {"%", nullptr},   {"%__%", nullptr}, {"%Σ%", nullptr},     {"%tornillo%", nullptr},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.patron);
        const QString patron = QString::fromUtf8(c.patron);
        const Contiene::Filtro f =
            Contiene::AcotarLetras(SqlDialecto::Motor::PostgreSQL, QStringLiteral("A.DESCRIPCION"),
                                   QStringLiteral("A.IDARTICULO"), patron, u'!');
        if (!c.letras) {
            EXPECT_TRUE(f.vacio()) << f.sql.toStdString();
        } else {
            EXPECT_EQ(f.sql, QStringLiteral("kd_tiene_letras(A.DESCRIPCION, A.IDARTICULO, ?)"));
            ASSERT_EQ(f.parametros.size(), 1);
            EXPECT_EQ(f.parametros[0].textoNoNulo(), QString::fromUtf8(c.letras));
        }
        EXPECT_TRUE(Contiene::AcotarLetras(SqlDialecto::Motor::SQLite, QStringLiteral("DESCRIPCION"),
                                           QStringLiteral("IDARTICULO"), patron, u'!')
                        .vacio());
    }
}

class BusquedaContiene : public prueba::ConBusqueda {
protected:
    void SetUp() override
    {
        ConBusqueda::SetUp();
        d = BusquedaCodigoDatos();
    }

    // What the search box lists for each text, against the plain statement (no index condition).
    void mismasFilas(const QString &tabla, const QString &idLista, const QStringList &textos)
    {
        QString tb = tabla;
        d.idLista = idLista;
        ASSERT_TRUE(d.BusquedaDisponible(tb)) << tabla.toStdString();
        for (const QString &t : textos) {
            SCOPED_TRACE(t.toStdString());
            QStringList conIndice;
            for (const auto &f : d.Busqueda(t))
                conIndice << f.codigo.trimmed();
            QStringList llana;
            const ADODB::Sentencia s = BusquedaReglas::SentenciaBusqueda(d.regla, t, idLista);
            auto rs = db->gCnn().Execute(db->SS_TSinonimos(s.texto), s.valores);
            for (; rs && !rs->Eof(); rs->MoveNext())
                llana << rs->Fields(1).Value().textoNoNulo().trimmed();
            EXPECT_EQ(conIndice, llana);
        }
    }
    void cuenta(const QString &codigo, const QString &nombre)
    {
        ejecutar(
            QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) VALUES (%1, %2, 'CL')")
                .arg(DB_Dll::SQLValue(Valor(codigo)), DB_Dll::SQLValue(Valor(nombre))));
    }
    void articulo(const QString &codigo, const QString &descripcion)
    {
        ejecutar(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION) VALUES (%1, %2)")
                     .arg(DB_Dll::SQLValue(Valor(codigo)), DB_Dll::SQLValue(Valor(descripcion))));
        ejecutar(QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO) VALUES ('   1', %1)")
                     .arg(DB_Dll::SQLValue(Valor(codigo))));
    }
    // On PostgreSQL: article Q7 ("ARTICULO DE MOSTRADOR Q7") among 5,000 others with prices in
    // list 1 (Q7 has its own), the statistics brought up to date.
    void muchosArticulosYUnQ7()
    {
        articulo(QStringLiteral("Q7"), QStringLiteral("ARTICULO DE MOSTRADOR Q7"));
        db->gCnn().ejecutarDelMotor(
            {QStringLiteral(
                 "INSERT INTO v_ma_articulos (idarticulo, descripcion) SELECT lpad('A' || lpad(i::text, "
                 "6, '0'), 25), 'Articulo ' || md5(i::text) FROM generate_series(1, 5000) i"),
             QStringLiteral("INSERT INTO v_ma_precios (idlista, idarticulo) SELECT '   1', idarticulo FROM "
                            "v_ma_articulos WHERE idarticulo <> 'Q7'"),
             QStringLiteral("ANALYZE v_ma_articulos"), QStringLiteral("ANALYZE v_ma_precios")});
    }
    BusquedaCodigoDatos d;
};

// Accents, case, brackets, "%", "_", apostrophes, short words and words across the three-letter
// rule, in the customer box and in the article cell of a price list.
const QStringList Textos = {
    QStringLiteral("perez"),
    QStringLiteral("PÉREZ"),
    QStringLiteral("pérez"),
    QStringLiteral("Ñandú"),
    QStringLiteral("ñandu"),
    QStringLiteral("gomez sa"),
    QStringLiteral("go sa"),
    QStringLiteral("c0"),
    QStringLiteral("C005"),
    QStringLiteral("c00"),
    QStringLiteral("[a-c]"),
    QStringLiteral("[ab"),
    QStringLiteral("50%"),
    QStringLiteral("a_b"),
    QStringLiteral("o'neil"),
    QStringLiteral("acero inox"),
    QStringLiteral("ero in"),
    QStringLiteral("tornillo grande"),
    QStringLiteral("zzz"),
    QStringLiteral("a"),
    QStringLiteral("!!!"),
    QStringLiteral("\"x\""),
    QStringLiteral("caño 1/2\""),
    QStringLiteral("Straße"),
    // One or two letters that many, few or no rows hold.
    QStringLiteral("o"),
    QStringLiteral("ñ"),
    QStringLiteral("É"),
    QStringLiteral("a0"),
    QStringLiteral("A0007"),
    QStringLiteral("x"),
    QStringLiteral("qz"),
    QStringLiteral("q"),
    QStringLiteral("1/"),
    QStringLiteral("ß"),
    QStringLiteral("o n"),
    QStringLiteral("_"),
};

TEST_F(BusquedaContiene, CustomersAndArticleCellListWhatThePlainLikeLists)
{
    const QStringList nombres = {
        QStringLiteral("Pérez Juan"),     QStringLiteral("PEREZ HNOS"),
        QStringLiteral("perez y cía"),    QStringLiteral("El Ñandú SRL"),
        QStringLiteral("Gomez SA"),       QStringLiteral("GOMEZ Y GOMEZ SA"),
        QStringLiteral("Bar O'Neil"),     QStringLiteral("Ofertas 50% off"),
        QStringLiteral("a_b servicios"),  QStringLiteral("axb servicios"),
        QStringLiteral("[abc] diseño"),   QStringLiteral("b diseño"),
        QStringLiteral("Straße GmbH"),    QStringLiteral("STRASSE SA"),
        QStringLiteral("Dice \"x\" !!!"),
    };
    for (int i = 0; i < nombres.size(); ++i)
        cuenta(QStringLiteral("C%1").arg(i, 3, 10, QChar(u'0')), nombres[i]);
    cuenta(QStringLiteral("C1005"), QStringLiteral("Otro C005"));
    mismasFilas(QStringLiteral("VT_CLIENTES"), QString(), Textos);

    const QStringList descripciones = {
        QStringLiteral("TORNILLO ACERO GRANDE"), QStringLiteral("tornillo inox grande"),
        QStringLiteral("Caño 1/2\" acero"),      QStringLiteral("CAÑO 3/4 PVC"),
        QStringLiteral("Tuerca [a-c] 50%"),      QStringLiteral("arandela a_b"),
        QStringLiteral("Clavo pérez"),           QStringLiteral("Mecha ACERO INOX"),
    };
    for (int i = 0; i < descripciones.size(); ++i)
        articulo(QStringLiteral("A%1").arg(i, 4, 10, QChar(u'0')), descripciones[i]);
    // A code in its stored form, right-aligned, and an article with no description.
    articulo(QStringLiteral("A0007").rightJustified(25), QStringLiteral("Bulón Ñ"));
    ejecutar(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO) VALUES ('X1')"));
    mismasFilas(QStringLiteral("V_MA_ARTICULOS"), QStringLiteral("1"), Textos);
    mismasFilas(QStringLiteral("V_MA_ARTICULOS"), QString(), Textos);
}

// The article cell of a price list, typed key by key and by words: the priced articles of that list
// whose code or description holds the text, suspended ones left out, in the order of the
// description.
TEST_F(BusquedaContiene, ArticleCellListsThePricedArticlesOfTheListByDescription)
{
    const struct {
        const char *codigo, *descripcion, *listas;
        bool suspendido;
    } articulos[] = {
        {"A001", "Tornillo 10 mm", "12", false}, {"A002", "arandela 100", "1", false},
        {"A003", "Tuerca 1001", "2", false},     {"A004", "Clavo 10", "1", true},
        {"1001", "Mecha", "1", false},           {"A005", "BROCA 50% off", "12", false},
    };
    for (const auto &a : articulos) {
        ejecutar(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO) VALUES "
                                "(%1, %2, %3)")
                     .arg(DB_Dll::SQLValue(Valor(QString::fromUtf8(a.codigo))),
                          DB_Dll::SQLValue(Valor(QString::fromUtf8(a.descripcion))))
                     .arg(a.suspendido ? 1 : 0));
        for (const char lista : std::string_view(a.listas))
            ejecutar(QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO) VALUES ('   %1', %2)")
                         .arg(QChar(u'0' + (lista - '0')))
                         .arg(DB_Dll::SQLValue(Valor(QString::fromUtf8(a.codigo)))));
    }
    const struct {
        const char *texto, *codigos;
    } casos[] = {
        {"1", "A002 1001 A001"},   {"10", "A002 1001 A001"}, {"100", "A002 1001"}, {"1001", "1001"},
        {"a00", "A002 A005 A001"}, {"tornillo mm", "A001"},  {"50%", "A005"},      {"zzz", ""},
    };
    QString tb = QStringLiteral("V_MA_ARTICULOS");
    d.idLista = QStringLiteral("1");
    ASSERT_TRUE(d.BusquedaDisponible(tb));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        QStringList codigos;
        for (const auto &f : d.Busqueda(QString::fromUtf8(c.texto)))
            codigos << f.codigo.trimmed();
        EXPECT_EQ(codigos.join(u' '), QString::fromUtf8(c.codigos));
    }
}

TEST_F(BusquedaContiene, TheIndexFollowsInsertsUpdatesAndDeletes)
{
    cuenta(QStringLiteral("C001"), QStringLiteral("Ferretería Central"));
    articulo(QStringLiteral("A1"), QStringLiteral("TORNILLO ACERO"));
    QString tb = QStringLiteral("VT_CLIENTES");
    ASSERT_TRUE(d.BusquedaDisponible(tb));
    auto codigos = [&](const QString &t) {
        QStringList r;
        for (const auto &f : d.Busqueda(t))
            r << f.codigo.trimmed();
        return r;
    };
    EXPECT_EQ(codigos(QStringLiteral("central")), QStringList{QStringLiteral("C001")});
    // SQLite narrows by its index (PostgreSQL's LIKE reads its own).
    EXPECT_EQ(
        BusquedaReglas::AcotarBusqueda(db->gCnn().motor(), d.regla, QStringLiteral("central"), QString())
            .vacio(),
        prueba::pruebaEnPostgres());
    ejecutar(
        QStringLiteral("UPDATE MA_CUENTAS SET DESCRIPCION = 'Ferretería del Norte' WHERE CODIGO = 'C001'"));
    EXPECT_TRUE(codigos(QStringLiteral("central")).isEmpty());
    EXPECT_EQ(codigos(QStringLiteral("norte")), QStringList{QStringLiteral("C001")});
    // A new code: found by it, not by the old one.
    ejecutar(QStringLiteral("UPDATE MA_CUENTAS SET CODIGO = 'C777' WHERE CODIGO = 'C001'"));
    EXPECT_EQ(codigos(QStringLiteral("C777")), QStringList{QStringLiteral("C777")});
    EXPECT_TRUE(codigos(QStringLiteral("C001")).isEmpty());
    ejecutar(QStringLiteral("DELETE FROM MA_CUENTAS WHERE CODIGO = 'C777'"));
    EXPECT_TRUE(codigos(QStringLiteral("norte")).isEmpty());
    cuenta(QStringLiteral("C002"), QStringLiteral("Norte Dos"));
    EXPECT_EQ(codigos(QStringLiteral("norte")), QStringList{QStringLiteral("C002")});

    BusquedaCodigoDatos celda;
    celda.idLista = QStringLiteral("1");
    QString art = QStringLiteral("V_MA_ARTICULOS");
    ASSERT_TRUE(celda.BusquedaDisponible(art));
    auto articulos = [&](const QString &t) {
        QStringList r;
        for (const auto &f : celda.Busqueda(t))
            r << f.codigo.trimmed();
        return r;
    };
    EXPECT_EQ(articulos(QStringLiteral("acero")), QStringList{QStringLiteral("A1")});
    ejecutar(
        QStringLiteral("UPDATE V_MA_ARTICULOS SET DESCRIPCION = 'TORNILLO BRONCE' WHERE IDARTICULO = 'A1'"));
    EXPECT_TRUE(articulos(QStringLiteral("acero")).isEmpty());
    EXPECT_EQ(articulos(QStringLiteral("bronce")), QStringList{QStringLiteral("A1")});
    // A price change leaves the article found; a price removed drops it from the list's cell.
    ejecutar(QStringLiteral("DELETE FROM V_MA_PRECIOS WHERE IDARTICULO = 'A1'"));
    EXPECT_TRUE(articulos(QStringLiteral("bronce")).isEmpty());
    ejecutar(QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO) VALUES ('   1', 'A1')"));
    EXPECT_EQ(articulos(QStringLiteral("bronce")), QStringList{QStringLiteral("A1")});
    ejecutar(QStringLiteral("DELETE FROM V_MA_ARTICULOS WHERE IDARTICULO = 'A1'"));
    EXPECT_TRUE(articulos(QStringLiteral("bronce")).isEmpty());
}

// Every character that our LIKE folds to a letter the index is trusted with is found by the index
// under that letter and under each of its other forms.
TEST_F(BusquedaContiene, TheIndexFoldsTheTrustedLettersAsOurLikeDoes)
{
    if (prueba::pruebaEnPostgres())
        GTEST_SKIP() << "the FTS5 index is SQLite's";
    auto &cn = db->gCnn();
    cn.ejecutarDelMotor(
        {QStringLiteral("CREATE VIRTUAL TABLE KD_PLIEGUE USING fts5(T, tokenize = 'trigram')")});
    QHash<char32_t, QList<char32_t>> clases; // our folded form -> the characters that fold to it
    QStringList filas;
    for (char32_t c = 0x20; c < 0x10000; ++c) {
        if (c >= 0xd800 && c < 0xe000)
            continue;
        const char32_t plegado = QChar::toCaseFolded(c);
        const QString tramo = QString(3, QChar(plegado));
        if (Contiene::Tramos(tramo).isEmpty())
            continue;
        clases[plegado] << c;
        filas << QStringLiteral("INSERT INTO KD_PLIEGUE (rowid, T) VALUES (%1, '%2')")
                     .arg(qulonglong(c))
                     .arg(QString::fromUcs4(&c, 1).repeated(3).replace(u'\'', QStringLiteral("''")));
    }
    cn.ejecutarDelMotor(filas);
    for (auto it = clases.constBegin(); it != clases.constEnd(); ++it) {
        QSet<qulonglong> esperadas;
        for (char32_t c : it.value())
            esperadas << qulonglong(c);
        for (char32_t forma : it.value()) {
            const QString tramo = QString::fromUcs4(&forma, 1).repeated(3);
            if (Contiene::Tramos(tramo).isEmpty())
                continue; // never given to the index
            auto rs = cn.Execute(QStringLiteral("SELECT rowid FROM KD_PLIEGUE WHERE KD_PLIEGUE MATCH ?"),
                                 {Valor(Contiene::ConsultaFts({tramo}, {QStringLiteral("T")}))});
            QSet<qulonglong> halladas;
            for (; rs && !rs->Eof(); rs->MoveNext())
                halladas << qulonglong(rs->Fields(0).Value().CDbl());
            EXPECT_TRUE(halladas.contains(esperadas)) << "U+" << std::hex << unsigned(forma);
        }
    }
}

// PostgreSQL's plan of the search of `texto` under the box's rule, read into a table the data
// layer lists.
QString planEnPostgres(DB_Dll &db, const BusquedaCodigoDatos &d, const QString &texto)
{
    auto &cn = db.gCnn();
    const Contiene::Filtro acotar = BusquedaReglas::AcotarBusqueda(cn.motor(), d.regla, texto, d.idLista);
    const QString sql =
        SqlDialecto::reescribir(db.SS_TSinonimos(TextoSentencia(
                                    BusquedaReglas::SentenciaBusqueda(d.regla, texto, d.idLista, acotar))),
                                SqlDialecto::Motor::PostgreSQL)
            .value(0)
            .sql;
    cn.ejecutarDelMotor(
        {QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS kd_plan (linea text)"),
         QStringLiteral("TRUNCATE kd_plan"),
         QStringLiteral("DO $do$ DECLARE l text; BEGIN FOR l IN EXECUTE $s$EXPLAIN %1$s$ LOOP "
                        "INSERT INTO kd_plan VALUES (l); END LOOP; END $do$")
             .arg(sql)});
    QStringList plan;
    auto rs = cn.Execute(QStringLiteral("SELECT linea FROM kd_plan"));
    for (; rs && !rs->Eof(); rs->MoveNext())
        plan << rs->Fields(0).Value().textoNoNulo();
    return plan.join(u'\n');
}

TEST_F(BusquedaContiene, PostgresPlansTheCustomerSearchOnTheTrigramIndex)
{
    if (!prueba::pruebaEnPostgres())
        GTEST_SKIP() << "PostgreSQL's plan";
    cuenta(QStringLiteral("C001"), QStringLiteral("Ferretería Central"));
    QString tb = QStringLiteral("VT_CLIENTES");
    ASSERT_TRUE(d.BusquedaDisponible(tb));
    // The plan among many accounts.
    db->gCnn().ejecutarDelMotor(
        {QStringLiteral("INSERT INTO ma_cuentas (codigo, descripcion, tipovista) SELECT 'X' || i, "
                        "'Cuenta ' || md5(i::text), 'CL' FROM generate_series(1, 20000) i"),
         QStringLiteral("ANALYZE ma_cuentas")});
    const QString texto = planEnPostgres(*db, d, QStringLiteral("central"));
    EXPECT_TRUE(texto.contains(QStringLiteral("kd_contiene_cuentas_descripcion"), Qt::CaseInsensitive))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("kd_contiene_cuentas_codigo"), Qt::CaseInsensitive))
        << texto.toStdString();
}

// One or two letters that few of many articles hold are looked up in the letters index, with a
// price list and without; three or more in the trigram indexes.
TEST_F(BusquedaContiene, PostgresPlansShortArticleTextsOnTheLettersIndex)
{
    if (!prueba::pruebaEnPostgres())
        GTEST_SKIP() << "PostgreSQL's plan";
    muchosArticulosYUnQ7();
    for (const QString &lista : {QStringLiteral("1"), QString()}) {
        SCOPED_TRACE(lista.toStdString());
        d.idLista = lista;
        QString tb = QStringLiteral("V_MA_ARTICULOS");
        ASSERT_TRUE(d.BusquedaDisponible(tb));
        for (const QString &t : {QStringLiteral("Q7"), QStringLiteral("z"), QStringLiteral("q m")}) {
            const QString plan = planEnPostgres(*db, d, t);
            EXPECT_TRUE(plan.contains(QStringLiteral("kd_contiene_articulos_letras"), Qt::CaseInsensitive))
                << t.toStdString() << "\n"
                << plan.toStdString();
        }
        const QString plan = planEnPostgres(*db, d, QStringLiteral("mostrador"));
        EXPECT_FALSE(plan.contains(QStringLiteral("kd_contiene_articulos_letras"), Qt::CaseInsensitive))
            << plan.toStdString();
        const QList<BusquedaCodigoDatos::Fila> filas = d.Busqueda(QStringLiteral("Q7"));
        ASSERT_EQ(filas.size(), 1);
        EXPECT_EQ(filas[0].codigo.trimmed(), QStringLiteral("Q7"));
    }
}

// On PostgreSQL the letters index narrows a short text only when the planner expects few articles to
// hold it; one that many hold is read by the plain statement. Both list what the plain LIKE lists.
TEST_F(BusquedaContiene, PostgresNarrowsOnlyTheShortTextsFewArticlesHold)
{
    if (!prueba::pruebaEnPostgres())
        GTEST_SKIP() << "PostgreSQL's statistics";
    muchosArticulosYUnQ7();
    const struct {
        const char *texto;
        bool acota;
    } casos[] = {{"a", false}, {"ar", false}, {"1", false}, {"Q7", true}, {"z", true}, {"q m", true}};
    for (const QString &lista : {QStringLiteral("1"), QString()}) {
        SCOPED_TRACE(lista.toStdString());
        QStringList textos;
        d.idLista = lista;
        QString tb = QStringLiteral("V_MA_ARTICULOS");
        ASSERT_TRUE(d.BusquedaDisponible(tb));
        for (const auto &c : casos) {
            SCOPED_TRACE(c.texto);
            const Contiene::Filtro f = BusquedaReglas::AcotarBusqueda(db->gCnn().motor(), d.regla,
                                                                      QString::fromUtf8(c.texto), d.idLista);
            ASSERT_FALSE(f.vacio());
            EXPECT_EQ(Contiene::SiConviene(db->gCnn(), f).vacio(), !c.acota);
            textos << QString::fromUtf8(c.texto);
        }
        mismasFilas(tb, lista, textos);
    }
}

} // namespace
