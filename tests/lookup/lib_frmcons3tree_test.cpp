// The tree lookup window: the families and the automatic tree, finding a node by typing, F5,
// checking a branch, and OK checked against the master tables.
#include "db/sentencia_texto.h"
#include "ventanas_prueba.h"

#include "platform/sql/sqldialecto.h"

using namespace prueba;

namespace {

// Fixture for tests that load the tree form on a query and read the nodes back. A node's key is
// "A" plus its code, so code 11 has the key "A11" and the root is plain "A". Rows must be inserted
// before arbol() runs, because the tree is built during that call.
class VentanaArbol : public ConVentanas {
protected:
    // Runs one INSERT per pair, so it suits only tables that can be filled from two columns. The
    // values are pasted between quotes as they stand: an apostrophe in one would break the
    // statement.
    void insertar(const char *tabla, const char *columnas,
                  const QList<QPair<const char *, const char *>> &filas)
    {
        for (const auto &f : filas)
            ejecutar(QStringLiteral("INSERT INTO %1 (%2) VALUES ('%3', '%4')")
                         .arg(QLatin1String(tabla), QLatin1String(columnas), QLatin1String(f.first),
                              QLatin1String(f.second)));
    }
    // The codes nest by prefix: 111 extends 11, which extends 1, while 2 stands apart. Five rows
    // make six nodes with the root.
    void familias()
    {
        insertar("V_TA_FAMILIAS", "IdFamilia, Descripcion",
                 {{"1", "FERRETERIA"},
                  {"11", "TORNILLOS"},
                  {"111", "TORNILLOS CHICOS"},
                  {"12", "CLAVOS"},
                  {"2", "PINTURERIA"}});
    }
    // Codes 1 to 2 have the same shape as in familias(), so a query that leaves out 3 must give
    // the same tree.
    void cuentas()
    {
        insertar("MA_CUENTAS", "CODIGO, DESCRIPCION",
                 {{"1", "ACTIVO"},
                  {"11", "CAJA"},
                  {"111", "CAJA CHICA"},
                  {"12", "BANCOS"},
                  {"2", "PASIVO"},
                  {"3", "VENTAS"}});
        // Code 3 is in both tables and 9 only here, so a lookup of 9 can succeed only through the
        // cost centres.
        insertar("TA_CCOSTO", "CODIGO, DESCRIPCION", {{"3", "CENTRO VENTAS"}, {"9", "CENTRO SOLO"}});
    }

    // The properties are set before Form_Load because the load builds the nodes from them. A
    // property that must be in place by then and has no parameter here, such as ValoresDefault,
    // needs the form set up by hand. The caller owns the form.
    std::unique_ptr<Lib_FrmCons3Tree> arbol(const QString &sql, const QString &campo = QString(),
                                            bool casillas = false)
    {
        auto f = std::make_unique<Lib_FrmCons3Tree>();
        f->sql = sql;
        f->CampoDevuelto = campo;
        f->CheckBoxes = casillas;
        f->Form_Load();
        return f;
    }
    // Each node as "parent's key > own key", in the tree's order; the root as its key alone.
    static QStringList forma(const Lib_FrmCons3Tree &f)
    {
        QStringList r;
        for (QTreeWidgetItem *n : f.Nodos())
            r << (n->parent() ? f.Clave(n->parent()) + QStringLiteral(" > ") + f.Clave(n) : f.Clave(n));
        return r;
    }
    // Takes the bare code and adds the "A" itself. The tests use the result without a null check,
    // so the code must be in the tree.
    static QTreeWidgetItem *nodo(const Lib_FrmCons3Tree &f, const char *codigo)
    {
        return f.Nodo(QStringLiteral("A") + QLatin1String(codigo));
    }
};

TEST_F(VentanaArbol, NodesGoUnderTheCodeTheyExtend)
{
    familias();
    cuentas();
    // A node hangs from the longest code present that its own code begins with: 111 goes under 11,
    // not under 1.
    const QStringList esperada{QStringLiteral("A"),        QStringLiteral("A > A1"),
                               QStringLiteral("A1 > A11"), QStringLiteral("A11 > A111"),
                               QStringLiteral("A1 > A12"), QStringLiteral("A > A2")};
    // Any query on the families shows the families tree.
    auto f = arbol(QStringLiteral("select * from V_TA_FAMILIAS where 1 = 0"));
    EXPECT_EQ(forma(*f), esperada);
    EXPECT_EQ(nodo(*f, "11")->text(0), QStringLiteral("11 - TORNILLOS"));
    EXPECT_EQ(f->Nodo(QStringLiteral("A"))->text(0), QStringLiteral("Consulta..."));
    EXPECT_TRUE(f->Nodo(QStringLiteral("A"))->isExpanded());

    auto g = arbol(
        QStringLiteral("SELECT CODIGO, DESCRIPCION FROM MA_CUENTAS WHERE CODIGO <> '3' ORDER BY CODIGO"));
    EXPECT_EQ(forma(*g), esperada);

    // No rows: the root alone, and OK on it returns nothing.
    auto h = arbol(QStringLiteral("SELECT CODIGO, DESCRIPCION FROM MA_CUENTAS WHERE CODIGO = 'x'"),
                   QStringLiteral("CODIGO"));
    EXPECT_EQ(forma(*h), QStringList{QStringLiteral("A")});
    h->TreeV->setCurrentItem(h->Nodo(QStringLiteral("A")));
    // A leftover value is planted first, so that the empty result proves OK overwrote it.
    h->ValorDevuelto = QStringLiteral("antes");
    h->CmdAceptar_Click();
    EXPECT_EQ(h->ValorDevuelto.textoNoNulo(), QString());
}

TEST_F(VentanaArbol, TypingSelectsTheFirstNodeByCodeOrDescription)
{
    cuentas();
    auto f = arbol(QStringLiteral("SELECT CODIGO, DESCRIPCION FROM MA_CUENTAS ORDER BY CODIGO"));
    // "c" lands on the root because its label, "Consulta...", comes before CAJA in the tree's
    // order. "11" also begins 111, but the parent is reached first. Lower case finds the upper
    // case descriptions.
    const struct {
        const char *texto;
        const char *clave;
    } casos[] = {{"c", "A"}, {"11", "A11"}, {"caja", "A11"}, {"caja c", "A111"}, {"ban", "A12"}, {"3", "A3"}};
    // All the cases share one form, and the last one leaves A3 selected, which the check after the
    // loop relies on.
    for (const auto &c : casos) {
        // Changing the text is enough to move the selection; no key is pressed.
        f->CmbSearch[0]->setEditText(QString::fromLatin1(c.texto));
        ASSERT_NE(f->TreeV->currentItem(), nullptr);
        EXPECT_EQ(f->Clave(f->TreeV->currentItem()), QString::fromLatin1(c.clave)) << c.texto;
    }
    // A text no node begins with keeps the selection.
    f->CmbSearch[0]->setEditText(QStringLiteral("zz"));
    EXPECT_EQ(f->Clave(f->TreeV->currentItem()), QStringLiteral("A3"));
}

TEST_F(VentanaArbol, F5NarrowsByDescriptionBeforeTheOrder)
{
    cuentas();
    auto f = arbol(
        QStringLiteral("SELECT CODIGO, DESCRIPCION FROM MA_CUENTAS WHERE CODIGO <> '2' ORDER BY CODIGO"));
    f->CmbSearch[0]->setEditText(QStringLiteral("caja"));
    QTest::keyClick(f->CmbSearch[0]->lineEdit(), Qt::Key_F5);
    // TextoSentencia joins the sql with its separate values into one text to compare. The query
    // already has a WHERE, so the condition is added with "and" ahead of ORDER BY. The spacing is
    // part of the expected text, including the two blanks before "and".
    EXPECT_EQ(
        TextoSentencia({f->sql, f->ValoresConsulta()}),
        QStringLiteral(
            "SELECT CODIGO, DESCRIPCION FROM MA_CUENTAS WHERE CODIGO <> '2'  and Descripcion like '%caja%' "
            "ESCAPE '!' ORDER BY CODIGO"));
    // F5 empties the box, so the next search starts from nothing.
    EXPECT_EQ(f->CmbSearch[0]->currentText(), QString());
    // The parent 1 was filtered out: 11 goes under the root.
    EXPECT_EQ(forma(*f),
              (QStringList{QStringLiteral("A"), QStringLiteral("A > A11"), QStringLiteral("A11 > A111")}));

    // A quote in the text stays inside the literal.
    auto g = arbol(QStringLiteral("SELECT CODIGO, DESCRIPCION FROM MA_CUENTAS"));
    g->CmbSearch[0]->setEditText(QStringLiteral("o'h"));
    QTest::keyClick(g->CmbSearch[0]->lineEdit(), Qt::Key_F5);
    // With no WHERE in the query the condition opens with "where", and with no ORDER BY it goes at
    // the end, leaving a trailing blank. The quote comes out doubled.
    EXPECT_EQ(TextoSentencia({g->sql, g->ValoresConsulta()}),
              QStringLiteral(
                  "SELECT CODIGO, DESCRIPCION FROM MA_CUENTAS where Descripcion like '%o''h%' ESCAPE '!' "));
    EXPECT_EQ(forma(*g), QStringList{QStringLiteral("A")});
    // "&Nueva Busqueda" builds the tree of the first query again.
    g->CmdNueva_Click();
    // The root plus the six accounts.
    EXPECT_EQ(g->Nodos().size(), 7);

    // A families tree is always built whole from its own query.
    familias();
    auto h = arbol(QStringLiteral("select * from v_ta_familias"));
    h->CmbSearch[0]->setEditText(QStringLiteral("clavos"));
    QTest::keyClick(h->CmbSearch[0]->lineEdit(), Qt::Key_F5);
    // The root plus all five families, although only one description contains "clavos".
    EXPECT_EQ(h->Nodos().size(), 6);
}

TEST_F(VentanaArbol, F5NeverRunsTheOperatorsTextAsSql)
{
    cuentas();
    const auto cuenta = [this] { return filas(QStringLiteral("SELECT CODIGO FROM MA_CUENTAS")).size(); };
    // Counted before any F5, as the figure that every case must leave unchanged.
    const qsizetype todas = cuenta();
    const QString ordenada = QStringLiteral("SELECT CODIGO, DESCRIPCION FROM MA_CUENTAS ORDER BY CODIGO");
    const QString borrar = QStringLiteral("; DELETE FROM MA_CUENTAS --");
    struct Caso {
        QString sql;
        QStringList textos; // one F5 each
        QStringList forma;
    };
    // The texts hold "order by", quotes and comment marks, which could mislead the search for the
    // place where the next condition goes. No description contains the odd texts, so the root
    // alone is expected; if "OR 1=1" took effect, accounts would show up. In the last case the
    // conditions add up: "caja" leaves 11 and 111, then "chica" leaves 111, directly under the
    // root.
    const Caso casos[] = {
        {ordenada, {QStringLiteral("order by"), borrar}, {QStringLiteral("A")}},
        {ordenada, {QStringLiteral("order by"), QStringLiteral(" OR 1=1 --")}, {QStringLiteral("A")}},
        {ordenada,
         {QStringLiteral("o'h /* order by"), QStringLiteral("*/ OR 1=1 --")},
         {QStringLiteral("A")}},
        {QStringLiteral("SELECT CODIGO, DESCRIPCION FROM MA_CUENTAS WHERE DESCRIPCION <> 'x order by' "
                        "ORDER BY CODIGO"),
         {borrar},
         {QStringLiteral("A")}},
        // Narrowing twice with plain texts keeps working.
        {ordenada,
         {QStringLiteral("caja"), QStringLiteral("chica")},
         {QStringLiteral("A"), QStringLiteral("A > A111")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.sql.toStdString() + " / " + c.textos.join(QStringLiteral(" / ")).toStdString());
        auto f = arbol(c.sql);
        // Each F5 works on the sql left by the one before, so the second text meets a query that
        // has already been narrowed.
        for (const QString &texto : c.textos) {
            f->CmbSearch[0]->setEditText(texto);
            QTest::keyClick(f->CmbSearch[0]->lineEdit(), Qt::Key_F5);
        }
        EXPECT_EQ(cuenta(), todas);
        EXPECT_EQ(forma(*f), c.forma);
        // -1 means the clause was not found. Each query here contains ORDER, so the search for OR
        // must match whole words.
        EXPECT_EQ(SqlDialecto::posicionClausula(f->sql, {"DELETE"}), -1);
        EXPECT_EQ(SqlDialecto::posicionClausula(f->sql, {"OR"}), -1);
    }
}

TEST_F(VentanaArbol, ABranchFollowsItsNodeSixLevelsDown)
{
    QList<QPair<const char *, const char *>> cadena;
    // Each code extends the one before by a digit, so the tree is a single chain with 12345678
    // seven levels below 1.
    static const char *const codigos[] = {"1", "12", "123", "1234", "12345", "123456", "1234567", "12345678"};
    for (const char *c : codigos)
        cadena << qMakePair(c, "NIVEL");
    insertar("MA_CUENTAS", "CODIGO, DESCRIPCION", cadena);
    auto f = arbol(QStringLiteral("SELECT CODIGO, DESCRIPCION FROM MA_CUENTAS ORDER BY CODIGO"),
                   QStringLiteral("CODIGO"), true);
    // One character per code, from the top of the chain down: x for ticked, a dot for not.
    const auto marcas = [&] {
        QString r;
        for (const char *c : codigos)
            r += nodo(*f, c)->checkState(0) == Qt::Checked ? u'x' : u'.';
        return r;
    };
    // The tick reaches six levels below 1, as far as 1234567, and stops short of 12345678.
    nodo(*f, "1")->setCheckState(0, Qt::Checked);
    EXPECT_EQ(marcas(), QStringLiteral("xxxxxxx."));
    nodo(*f, "12")->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(marcas(), QStringLiteral("x.......")); // 12345678 is six levels below 12
    nodo(*f, "12345678")->setCheckState(0, Qt::Checked);
    // The deepest node was ticked on its own and lies out of reach of 1, so it keeps its tick.
    nodo(*f, "1")->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(marcas(), QStringLiteral(".......x"));
}

TEST_F(VentanaArbol, OkChecksTheCodeInItsMasterTable)
{
    familias();
    cuentas();
    insertar("MA_POSICIONES", "IDPOSICION, DESCRIPCION", {{"1", "DEPOSITO"}, {"11", "ESTANTE"}});
    const QString cuentasSql = QStringLiteral("SELECT CODIGO, DESCRIPCION FROM MA_CUENTAS ORDER BY CODIGO");
    const QString centrosSql = QStringLiteral("SELECT CODIGO, DESCRIPCION FROM TA_CCOSTO ORDER BY CODIGO");
    // "devuelto" is what OK must leave in ValorDevuelto. Code 77 comes only from the UNION and is
    // in no table, so it gives an empty value. The field name may differ in case from the column.
    const struct {
        QString sql;
        const char *campo;
        const char *codigo;
        const char *devuelto;
    } casos[] = {
        {centrosSql, "CODIGO", "9", "9"},   // a cost centre
        {cuentasSql, "codigo", "12", "12"}, // only an account
        {QStringLiteral("select * from v_ta_familias"), "IDFAMILIA", "111", "111"},
        {QStringLiteral("SELECT IDPOSICION, DESCRIPCION FROM MA_POSICIONES"), "IDPOSICION", "11", "11"},
        {QStringLiteral(
             "SELECT CODIGO, DESCRIPCION FROM MA_CUENTAS WHERE 1 = 0 UNION SELECT '77', 'NINGUNA'"),
         "CODIGO", "77", ""},
    };
    for (const auto &c : casos) {
        auto f = arbol(c.sql, QString::fromLatin1(c.campo));
        // Without check boxes OK takes the current node, so it has to be selected first.
        f->TreeV->setCurrentItem(nodo(*f, c.codigo));
        f->CmdAceptar_Click();
        EXPECT_EQ(f->ValorDevuelto.textoNoNulo(), QString::fromLatin1(c.devuelto)) << c.codigo;
    }
    {
        // Check mode: the trimmed codes in the tree's order, the root's empty code too.
        auto f = arbol(QStringLiteral("select * from v_ta_familias"), QStringLiteral("IDFAMILIA"), true);
        nodo(*f, "11")->setCheckState(0, Qt::Checked);
        nodo(*f, "2")->setCheckState(0, Qt::Checked);
        // Ticking the root ticks everything below it. Unticking 12, which has no children, then
        // removes that code alone.
        f->Nodo(QStringLiteral("A"))->setCheckState(0, Qt::Checked);
        nodo(*f, "12")->setCheckState(0, Qt::Unchecked);
        f->CmdAceptar_Click();
        ASSERT_TRUE(f->Valores);
        EXPECT_EQ(*f->Valores, (Coleccion{Valor(""), Valor("1"), Valor("11"), Valor("111"), Valor("2")}));
    }
    {
        // The codes given as defaults start ticked, whatever their case and blanks.
        auto f = std::make_unique<Lib_FrmCons3Tree>();
        f->sql = QStringLiteral("select * from v_ta_familias");
        f->CampoDevuelto = QStringLiteral("IDFAMILIA");
        f->CheckBoxes = true;
        f->ValoresDefault = QStringLiteral("11, 2");
        f->Form_Load();
        QStringList marcados;
        for (QTreeWidgetItem *n : f->Nodos())
            if (n->checkState(0) == Qt::Checked)
                marcados << f->Clave(n);
        // 111 stays clear although its parent 11 is ticked: defaults do not spread down the
        // branch.
        EXPECT_EQ(marcados, (QStringList{QStringLiteral("A11"), QStringLiteral("A2")}));
    }
    {
        // Positions: only the codes found in the positions table.
        ejecutar(QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('4', 'OTRA')"));
        auto f = arbol(
            QStringLiteral(
                "SELECT IDPOSICION, DESCRIPCION FROM MA_POSICIONES UNION SELECT CODIGO, DESCRIPCION FROM "
                "MA_CUENTAS WHERE CODIGO = '4' ORDER BY 1"),
            QStringLiteral("IDPOSICION"), true);
        f->Nodo(QStringLiteral("A"))->setCheckState(0, Qt::Checked);
        f->CmdAceptar_Click();
        ASSERT_TRUE(f->Valores);
        EXPECT_EQ(*f->Valores, (Coleccion{Valor("1"), Valor("11")}));
    }
    {
        auto f = arbol(cuentasSql, QStringLiteral("CODIGO"));
        // Starts as a real collection, so that finding null afterwards proves Cancel cleared it.
        f->CmpsDevueltos = nuevaColeccion();
        f->CmdCancelar_Click();
        EXPECT_EQ(f->ValorDevuelto.textoNoNulo(), QString());
        EXPECT_EQ(f->Valores, nullptr);
        EXPECT_EQ(f->CmpsDevueltos, nullptr);
    }
}

TEST_F(VentanaArbol, TheLookupClassShowsTheTree)
{
    familias();
    Lib_ClsCons3 &c = consulta();
    c.CampoDevuelto = QStringLiteral("IDFAMILIA");
    // Registered before ConsultaSearch because the form appears during that call. Typing "c"
    // matches the root's label first, "cl" moves on to CLAVOS, and Return accepts it and closes
    // the form.
    alMostrarForma<Lib_FrmCons3Tree>([](Lib_FrmCons3Tree &f) {
        QTest::keyClicks(f.CmbSearch[0]->lineEdit(), QStringLiteral("clav"));
        QTest::keyClick(f.CmbSearch[0]->lineEdit(), Qt::Key_Return);
        EXPECT_FALSE(f.isVisible());
    });
    QString campo, where;
    RefColeccion ninguna;
    c.ConsultaSearch(QStringLiteral("SELECT IdFamilia, Descripcion FROM V_TA_FAMILIAS"), ninguna, QString(),
                     campo, where, QString(), true);
    // The code of CLAVOS, handed from the form to the lookup class.
    EXPECT_EQ(c.ValorDevuelto.textoNoNulo(), QStringLiteral("12"));
}

} // namespace
