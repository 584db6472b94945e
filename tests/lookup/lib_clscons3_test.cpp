// The lookup class: the query assembly and the lookup through the list and tree forms.
#include "consulta_prueba.h"
#include "support/log_errores_prueba.h"

using namespace prueba;

namespace {

class Consulta : public ConConsultas {
protected:
    // Inserts three customers, each as a row in MA_CUENTAS and one with the same code in
    // MA_CUENTASADIC. Code 2 has Dada_De_Baja = 1 and drops out under the default mask, though a
    // plain SELECT still sees it. The codes are padded with blanks to four characters, and results
    // are compared with that padding.
    void clientes()
    {
        ejecutar(QStringLiteral(
            "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) VALUES ('   1', 'ACME SA', 'CL')"));
        ejecutar(QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, CONTACTO, Numero_Documento, "
                                "Dada_De_Baja) VALUES ('   1', 'Juan', '20-11111111-2', 0)"));
        ejecutar(QStringLiteral(
            "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) VALUES ('   2', 'BAJA SRL', 'CL')"));
        ejecutar(QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, CONTACTO, Numero_Documento, "
                                "Dada_De_Baja) VALUES ('   2', 'Eva', '30-22222222-3', 1)"));
        // The doubled quote stores O'HARA, so a name with an apostrophe goes through the lookups
        // as well.
        ejecutar(QStringLiteral(
            "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) VALUES ('  12', 'ZETA O''HARA', 'CL')"));
        ejecutar(QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, CONTACTO, Numero_Documento, "
                                "Dada_De_Baja) VALUES ('  12', 'Ana', '27-33333333-4', 0)"));
    }

    // Keeps the three arguments that ArmaSentenciaConsulta rewrites, together with its return
    // value, so that a test can check what became of each.
    struct Armado {
        QString sql;
        QString Where;
        QString CampoBusqueda;
        bool ok = false;
    };
    // Assembles a statement without opening a window. The arguments are copied into the result
    // first, because the assembly changes them in place: sql goes in as a table name or a SELECT
    // and comes out as the final statement.
    Armado armar(const QString &sql, const QString &where = QString(),
                 const QString &campoBusqueda = QString(), const QString &opcional = QString())
    {
        Armado a{sql, where, campoBusqueda};
        a.ok = consulta().ArmaSentenciaConsulta(a.sql, a.Where, a.CampoBusqueda, opcional);
        return a;
    }
};

TEST_F(Consulta, RowLimitFromTopConsArt)
{
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The number is read from the
    // start of the text, which makes 40 of "  40 filas". Text without a number and a plain 0 both
    // fall back to 1000.
    const struct {
        const char *valor;
        int limite;
    } casos[] = {{"250", 250}, {"2.5", 2},  {"3.5", 4},        {"abc", 1000},
                 {" ", 1000},  {"0", 1000}, {"  40 filas", 40}};
    for (const auto &c : casos) {
        ajustes[QStringLiteral("TopConsArt")] = QString::fromLatin1(c.valor);
        EXPECT_EQ(Lib_ClsCons3::LimiteFilas(), c.limite) << c.valor;
    }
    // A setting that is absent altogether gives the same 1000 as an unusable one.
    ajustes.remove(QStringLiteral("TopConsArt"));
    EXPECT_EQ(Lib_ClsCons3::LimiteFilas(), 1000);
    // The limit also has to arrive in the statement, as TOP 250 instead of the default TOP 1000.
    ajustes[QStringLiteral("TopConsArt")] = QStringLiteral("250");
    EXPECT_EQ(armar(QStringLiteral("V_TA_Unidad")).sql,
              QStringLiteral("SELECT TOP 250 Descripcion,IdUnidad FROM V_TA_Unidad  ORDER BY IdUnidad"));
}

TEST_F(Consulta, SelectModeAndFixedColumnLists)
{
    // A text that holds a SELECT is completed, while a bare table name has its column list and
    // ORDER BY built for it. The two ways also hand the condition back differently: whereDespues
    // includes " WHERE " for a SELECT and just the parentheses for a table name.
    struct Caso {
        QString sql, where, opcional;
        QString final_, whereDespues, campoDespues;
    };
    // The condition on this statement checks two changes at once: V_MA_ARTICULOS becomes
    // VT_MA_ARTICULOS, and ACTIVO = 1 becomes " WHERE  (ACTIVO = 1) ".
    const QString sel = QStringLiteral("SELECT CODIGO, NOMBRE FROM V_MA_ARTICULOS");
    const Caso casos[] = {
        // The caller's condition in parentheses with " WHERE "; the articles view becomes VT_.
        {sel,
         QStringLiteral("ACTIVO = 1"),
         {},
         QStringLiteral("SELECT CODIGO, NOMBRE FROM VT_MA_ARTICULOS WHERE  (ACTIVO = 1) "),
         QStringLiteral(" WHERE  (ACTIVO = 1) "),
         {}},
        {QStringLiteral("select * from v_ma_articulos"),
         {},
         {},
         QStringLiteral("select * from VT_MA_ARTICULOS"),
         {},
         {}},
        // One character is not wrapped; a condition already in parentheses neither.
        {QStringLiteral("SELECT A FROM T"),
         QStringLiteral("X"),
         {},
         QStringLiteral("SELECT A FROM T WHERE X"),
         QStringLiteral(" WHERE X"),
         {}},
        {QStringLiteral("SELECT A FROM T"),
         QStringLiteral("(A = 1)"),
         {},
         QStringLiteral("SELECT A FROM T WHERE (A = 1)"),
         QStringLiteral(" WHERE (A = 1)"),
         {}},
        {QStringLiteral("SELECT A FROM T"),
         QStringLiteral(" A = 1"),
         {},
         QStringLiteral("SELECT A FROM T WHERE  ( A = 1) "),
         QStringLiteral(" WHERE  ( A = 1) "),
         {}},
        // Column mode: the three views with fixed lists; no hint, always ORDER BY.
        {QStringLiteral("V_TA_UNIDAD"),
         {},
         {},
         QStringLiteral("SELECT TOP 1000 Descripcion,IdUnidad FROM V_TA_UNIDAD  ORDER BY IdUnidad"),
         {},
         QStringLiteral("IdUnidad")},
        {QStringLiteral("V_TA_STATUS"),
         QStringLiteral("TIPO = 'A'"),
         {},
         QStringLiteral("SELECT TOP 1000 Descripcion,Tipo,CodigoEstado FROM V_TA_STATUS WHERE   (TIPO = 'A') "
                        " ORDER BY CodigoEstado"),
         QStringLiteral(" (TIPO = 'A') "),
         QStringLiteral("CodigoEstado")},
        // An optional statement is the query as it is.
        {QStringLiteral("V_TA_DEPOSITO"),
         QStringLiteral("A = 1"),
         QStringLiteral("select x from y"),
         QStringLiteral("select x from y"),
         QStringLiteral(" (A = 1) "),
         {}},
    };
    for (const Caso &c : casos) {
        // The search column goes in empty, so a value in campoDespues comes from the assembly. It
        // is set for the two views with fixed lists and stays empty for a SELECT and for the
        // optional statement.
        const Armado a = armar(c.sql, c.where, QString(), c.opcional);
        EXPECT_TRUE(a.ok);
        EXPECT_EQ(a.sql, c.final_) << c.sql.toStdString();
        EXPECT_EQ(a.Where, c.whereDespues) << c.sql.toStdString();
        EXPECT_EQ(a.CampoBusqueda, c.campoDespues) << c.sql.toStdString();
    }
}

TEST_F(Consulta, ColumnModeListsTheTablesOwnFields)
{
    // The fields of a real table are needed here, because this mode reads them to choose the
    // columns. ID and FECHAHORA_GRABACION must not appear in the statement for this table.
    ejecutar(QStringLiteral(
        "CREATE TABLE T_RUBROS (ID int NULL, CODIGO varchar(4) NULL, DESCRIPCION varchar(30) NULL, "
        "FECHAHORA_GRABACION datetime NULL)"));
    // The company schema's table, made again with the columns this case lists.
    ejecutar(QStringLiteral("DROP TABLE v_mv_mutuales"));
    ejecutar(QStringLiteral("CREATE TABLE v_mv_mutuales (ID int NULL, CODIGO varchar(4) NULL, "
                            "FECHAHORA_GRABACION datetime NULL)"));
    // Neither CUIT nor RAZON counts as a description field, so CUIT, being first, becomes the
    // search column. It is still listed last, after RAZON, whereas in the other two cases the
    // search column leads the list.
    ejecutar(
        QStringLiteral("CREATE TABLE T_SIN_DESCRIPCION (CUIT varchar(13) NULL, RAZON varchar(30) NULL)"));
    struct Caso {
        const char *tabla;
        const char *final_;
        const char *campo;
    } casos[] = {
        // Key and time stamps left out; the description field is the search column.
        {"T_RUBROS", "SELECT TOP 1000 DESCRIPCION,CODIGO FROM T_RUBROS  ORDER BY DESCRIPCION", "DESCRIPCION"},
        // Here they count as description fields: the last of them becomes the search column.
        {"v_mv_mutuales",
         "SELECT TOP 1000 FECHAHORA_GRABACION,CODIGO,ID FROM v_mv_mutuales  ORDER BY FECHAHORA_GRABACION",
         "FECHAHORA_GRABACION"},
        // Without a description field, the first field is.
        {"T_SIN_DESCRIPCION", "SELECT TOP 1000 RAZON,CUIT FROM T_SIN_DESCRIPCION  ORDER BY CUIT", "CUIT"},
    };
    for (const auto &c : casos) {
        // A search column given by the caller is overwritten.
        const Armado a = armar(QString::fromLatin1(c.tabla), QString(), QStringLiteral("OTRA"));
        // The engines may report field names in another case.
        EXPECT_EQ(a.sql.toUpper(), QString::fromLatin1(c.final_).toUpper());
        // The search column is compared in capitals for the same reason as the statement.
        EXPECT_EQ(a.CampoBusqueda.toUpper(), QString::fromLatin1(c.campo).toUpper());
    }

    // A table that cannot be opened: the data layer reports it; the query selects " * ".
    dialogos->responder(vbIgnore);
    const Armado a = armar(QStringLiteral("NO_EXISTE"), QStringLiteral("A = 1"));
    // The caller's condition is kept even though no fields could be read, with its parentheses and
    // surrounding blanks as in the other table lookups.
    EXPECT_EQ(a.sql, QStringLiteral("SELECT TOP 1000  *  FROM NO_EXISTE WHERE   (A = 1)  ORDER BY "));
    // The failure must also leave a line in the error log that names the routine where it arose.
    EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("AbrirRecordset")));
}

TEST_F(Consulta, MaskModeAssemblesTheCustomersQueryAndFindsItsRows)
{
    clientes();
    mascarasPorDefecto();
    Lib_ClsCons3 &c = consulta();
    // The column to return is set before each lookup, because ConsultaSearch empties it on the way
    // out.
    c.CampoDevuelto = QStringLiteral("CODIGO");
    QString campo, where;
    QStringList elegibles;
    // The lambda runs while the form is up, inside ConsultaSearch, so the local lists it captures
    // by reference are still alive. It first notes the rows on offer and then makes the choice.
    alMostrar([&](FormaGuionada &f) {
        for (const auto &fila : f.filas())
            elegibles << fila.value(QStringLiteral("RAZON_SOCIAL")).textoNoNulo();
        f.elegir(QStringLiteral("RAZON_SOCIAL"), QStringLiteral("ZETA O'HARA"));
    });
    c.ConsultaSearch(QStringLiteral("VT_CLIENTES"), c.CmpsDevueltos, QString(), campo, where);

    ASSERT_EQ(vistas.size(), 1);
    EXPECT_EQ(vistas[0].sql,
              QStringLiteral("SELECT TOP 1000 RAZON_SOCIAL,CODIGO,CONTACTO FROM VT_CLIENTES  with(nolock)  "
                             "WHERE Dada_De_Baja = 0 ORDER BY RAZON_SOCIAL"));
    // campo went in empty, so the search column comes from the mask, whose first column is
    // RAZON_SOCIAL. The same column orders the rows.
    EXPECT_EQ(campo, QStringLiteral("RAZON_SOCIAL"));
    EXPECT_EQ(vistas[0].CampoBusqueda, QStringLiteral("RAZON_SOCIAL"));
    EXPECT_FALSE(vistas[0].OrdenarPorLwv); // the query orders its rows
    // Both engines: the customer given up is left out, the rows come in name order.
    EXPECT_EQ(elegibles, (QStringList{QStringLiteral("ACME SA"), QStringLiteral("ZETA O'HARA")}));
    // The value keeps the blanks it is stored with; a trimmed 12 would not equal the stored code.
    EXPECT_EQ(c.ValorDevuelto.textoNoNulo(), QStringLiteral("  12"));
}

// Articles are read through their lookup view, in both modes: the default mask (suspended articles
// left out) and a caller's SELECT on the articles table.
TEST_F(Consulta, ArticleLookupsReadTheArticlesView)
{
    // Only article 2 is suspended, so its presence among the rows tells whether the mask's
    // condition was applied.
    for (const char *fila : {"('1', 'TORNILLO', 0)", "('2', 'TUERCA VIEJA', 1)", "('3', 'ARANDELA', 0)"})
        ejecutar(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO) VALUES ") +
                 QLatin1String(fila));
    mascarasPorDefecto();
    Lib_ClsCons3 &c = consulta();

    // The table name goes through the mask: TUERCA VIEJA is missing and the rows come by
    // description. The SELECT has no such condition, so all three rows come, in the order of its
    // own ORDER BY.
    const struct {
        const char *consulta;
        QStringList elegibles;
    } casos[] = {
        {"V_MA_ARTICULOS", {QStringLiteral("ARANDELA"), QStringLiteral("TORNILLO")}},
        {"SELECT IDARTICULO, DESCRIPCION FROM V_MA_ARTICULOS ORDER BY IDARTICULO",
         {QStringLiteral("TORNILLO"), QStringLiteral("TUERCA VIEJA"), QStringLiteral("ARANDELA")}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.consulta);
        // The recorded windows are dropped so that the count of one below holds for each case by
        // itself.
        vistas.clear();
        c.CampoDevuelto = QStringLiteral("IDARTICULO");
        QString campo, where;
        QStringList elegibles;
        alMostrar([&](FormaGuionada &f) {
            for (const auto &fila : f.filas())
                elegibles << fila.value(QStringLiteral("DESCRIPCION")).textoNoNulo();
            f.elegir(QStringLiteral("DESCRIPCION"), QStringLiteral("ARANDELA"));
        });
        c.ConsultaSearch(QString::fromLatin1(caso.consulta), c.CmpsDevueltos, QString(), campo, where);

        ASSERT_EQ(vistas.size(), 1);
        // Both texts name V_MA_ARTICULOS, and both must end up reading VT_MA_ARTICULOS.
        EXPECT_TRUE(vistas[0].sql.contains(QStringLiteral("FROM VT_MA_ARTICULOS")))
            << vistas[0].sql.toStdString();
        EXPECT_EQ(elegibles, caso.elegibles);
        // ARANDELA is article 3 whichever way it was found, although its place in the list
        // differs: first under the mask, last under the SELECT.
        EXPECT_EQ(c.ValorDevuelto.textoNoNulo(), QStringLiteral("3"));
        // A statement that the engine rejected would show up here as a message, whose text is then
        // printed with the failure.
        EXPECT_TRUE(dialogos->vistos().isEmpty()) << dialogos->ultimo().texto.toStdString();
    }
}

TEST_F(Consulta, MaskConditionThenCallersWhereThenDefault)
{
    mascarasPorDefecto();
    // This mask brings its own condition, unlike the default ones. The table is not created here,
    // because the statement is only assembled and not run.
    agregarMascara(QStringLiteral("T_ACTIVOS"), QStringLiteral("|NOMBRE|CODIGO|"),
                   QStringLiteral("ACTIVO = 1"));
    // The order of preference is the mask's condition, then the caller's, then the default for the
    // table. T_ACTIVOS shows the first step: CODIGO > 10 is passed in and does not appear.
    // VT_CLIENTES shows the second, where the same text pushes out Dada_De_Baja = 0.
    const struct {
        const char *tabla;
        const char *where;
        const char *final_;
    } casos[] = {
        // The caller's condition replaces the default one.
        {"VT_CLIENTES", "CODIGO > 10",
         "SELECT TOP 1000 RAZON_SOCIAL,CODIGO,CONTACTO FROM VT_CLIENTES  with(nolock)  WHERE  (CODIGO > 10)  "
         "ORDER BY RAZON_SOCIAL"},
        {"v_ma_articulos", "",
         "SELECT TOP 1000 DESCRIPCION,IDARTICULO FROM VT_MA_ARTICULOS  with(nolock)  WHERE SUSPENDIDO = 0 "
         "ORDER BY DESCRIPCION"},
        {"VT_PROVEEDORES", "",
         "SELECT TOP 1000 RAZON_SOCIAL,CODIGO FROM VT_PROVEEDORES  with(nolock)  WHERE Dada_De_Baja = 0 "
         "ORDER BY RAZON_SOCIAL"},
        // No default condition for other tables.
        {"MA_CUENTAS", "",
         "SELECT TOP 1000 DESCRIPCION,CODIGO FROM MA_CUENTAS  with(nolock)  ORDER BY DESCRIPCION"},
        // The mask's own condition wins over the caller's.
        {"T_ACTIVOS", "CODIGO > 10",
         "SELECT TOP 1000 NOMBRE,CODIGO FROM T_ACTIVOS  with(nolock)  WHERE ACTIVO = 1 ORDER BY NOMBRE"},
    };
    for (const auto &c : casos) {
        const Armado a = armar(QString::fromLatin1(c.tabla), QString::fromLatin1(c.where));
        EXPECT_TRUE(a.ok);
        EXPECT_EQ(a.sql, QString::fromLatin1(c.final_)) << c.tabla;
    }
}

TEST_F(Consulta, MaskWithoutSearchColumnStopsWithoutWindow)
{
    // A mask with a single column yields no search column of its own, so the lookup has to stop
    // unless the caller names one.
    agregarMascara(QStringLiteral("T_UNA_COLUMNA"), QStringLiteral("|DESCRIPCION|"));

    // A previous lookup's answer is not handed back as this one's.
    Lib_ClsCons3 &c = consulta();
    // The old answer, the old collection and the check mode are planted on purpose, so that the
    // checks below can tell a reset member from one that was never set.
    c.ValorDevuelto = QStringLiteral("viejo");
    c.Valores = nuevaColeccion();
    c.Valores->append(QStringLiteral("viejo"));
    c.Checks = true;
    c.CampoDevuelto = QStringLiteral("CODIGO");
    RefColeccion propia = nuevaColeccion();
    propia->append(QStringLiteral("DESCRIPCION"));
    QString campo, where;
    dialogos->responder(vbOK);
    // The collection is passed by reference: the lookup drops it even when it stops before any
    // window.
    c.ConsultaSearch(QStringLiteral("T_UNA_COLUMNA"), propia, QString(), campo, where);

    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Debe configurar la consulta para esta tabla"));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador"));
    EXPECT_EQ(dialogos->ultimo().icono, vbInformation);
    EXPECT_TRUE(vistas.isEmpty());
    // A caller that reads the result without knowing about the message must find no choice at all,
    // neither a value nor a collection.
    EXPECT_EQ(c.ValorDevuelto.textoNoNulo(), QString());
    EXPECT_EQ(c.Valores, nullptr);
    EXPECT_FALSE(c.Checks);
    // The cleanup of the arguments runs on this early way out as well, not just after a window.
    EXPECT_EQ(propia, nullptr);

    // With the search column given by the caller the same mask works.
    campo = QStringLiteral("DESCRIPCION");
    EXPECT_EQ(
        armar(QStringLiteral("T_UNA_COLUMNA"), {}, campo).sql,
        QStringLiteral("SELECT TOP 1000 DESCRIPCION FROM T_UNA_COLUMNA  with(nolock)  ORDER BY DESCRIPCION"));
}

TEST_F(Consulta, MaskWhoseSqlCouldChangeTheStatementIsRefused)
{
    // Two rows are enough to notice a DELETE that got through, since they are counted after all
    // the refused masks. The single row in TA_CCOSTO feeds the accepted mask at the end.
    ejecutar(QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('1', 'CAJA')"));
    ejecutar(QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('2', 'BANCOS')"));
    ejecutar(QStringLiteral("INSERT INTO TA_CCOSTO (CODIGO, DESCRIPCION) VALUES ('1', 'CENTRO')"));
    // The two statements are kept apart from the masks, which hold %1 and %2 in their place; the
    // texto lambda puts them in.
    const char *const borrar = "DELETE FROM MA_CUENTAS";
    const char *const apagar = "set_config('standard_conforming_strings', 'off', false)";
    const struct {
        const char *campos;
        const char *condicion;
        const char *rechazada; // the column or condition the message names
    } hostiles[] = {
        {"|DESCRIPCION|CODIGO FROM MA_CUENTAS; %1 --|", "", "DESCRIPCION,CODIGO FROM MA_CUENTAS; %1 --"},
        {"|DESCRIPCION; %1|CODIGO|", "", "DESCRIPCION; %1"},
        {"|DESCRIPCION|CODIGO %1|", "", "CODIGO %1"},
        {"|DESCRIPCION|(SELECT MAX(DESCRIPCION) FROM TA_CCOSTO) AS C|", "",
         "(SELECT MAX(DESCRIPCION) FROM TA_CCOSTO) AS C"},
        {"|DESCRIPCION|CODIGO INTO COPIA|", "", "CODIGO INTO COPIA"},
        {"|DESCRIPCION /* x */|CODIGO|", "", "DESCRIPCION /* x */,CODIGO"},
        {"|DESCRIPCION|CODIGO|", "1 = 1; %1", "1 = 1; %1"},
        {"|DESCRIPCION|CODIGO|", "1 = 1 %1", "1 = 1 %1"},
        {"|DESCRIPCION|CODIGO|", "CODIGO <> '2' --", "CODIGO <> '2' --"},
        {"|DESCRIPCION|CODIGO|", "1 = 1 UNION SELECT DESCRIPCION, CODIGO FROM TA_CCOSTO",
         "1 = 1 UNION SELECT DESCRIPCION, CODIGO FROM TA_CCOSTO"},
        // Calls that would change the session (after which a quoted backslash would end its
        // literal on PostgreSQL) or reach the server's routines.
        {"|DESCRIPCION|%2 AS C|", "", "%2 AS C"},
        {"|DESCRIPCION|CODIGO|", "CODIGO <> '' AND %2 = 'off'", "CODIGO <> '' AND %2 = 'off'"},
        {"|DESCRIPCION|CODIGO|", "CODIGO IN (SELECT %2)", "CODIGO IN (SELECT %2)"},
        {"|DESCRIPCION|pg_catalog.%2|", "", "pg_catalog.%2"},
        {"|DESCRIPCION|[set_config]('standard_conforming_strings', 'off', false)|", "",
         "[set_config]('standard_conforming_strings', 'off', false)"},
        {"|DESCRIPCION|pg_sleep(5)|", "", "pg_sleep(5)"},
    };
    Lib_ClsCons3 &c = consulta();
    const QString tabla = QStringLiteral("MA_CUENTAS");
    for (const auto &h : hostiles) {
        // The expected text in rechazada goes through the same replacement as the mask, so the
        // message must repeat the refused SQL word for word.
        const auto texto = [&](const char *t) {
            return QString::fromUtf8(t)
                .replace(QLatin1String("%1"), QLatin1String(borrar))
                .replace(QLatin1String("%2"), QLatin1String(apagar));
        };
        const QString campos = texto(h.campos);
        const QString condicion = texto(h.condicion);
        SCOPED_TRACE(campos.toStdString() + " / " + condicion.toStdString());
        // The mask file is removed first, so that the mask added next is the only one on file and
        // no earlier row can answer for it.
        QFile::remove(rutaMascaras);
        agregarMascara(tabla, campos, condicion);
        c.CampoDevuelto = QStringLiteral("CODIGO");
        QString campo, where;
        dialogos->responder(vbOK);
        c.ConsultaSearch(tabla, c.CmpsDevueltos, QString(), campo, where);
        // A filled condition means that the condition is the refused part, since its columns are
        // then plain; this picks the word expected in the message.
        const bool enCondicion = !condicion.isEmpty();
        // The three-argument form of arg fills all places in one pass, so a percent sign inside an
        // inserted text would not be taken for a place. The table name goes in twice, as the
        // mask's name and in the parentheses.
        EXPECT_EQ(dialogos->ultimo().texto.toStdString(),
                  QStringLiteral("Debe configurar la consulta para esta tabla\r\nMáscara \"%1\" (%1), %2 no "
                                 "admitida: %3")
                      .arg(tabla, enCondicion ? QStringLiteral("condición") : QStringLiteral("columna"),
                           texto(h.rechazada))
                      .toStdString());
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador"));
        // The refusal must come before any window is opened, and so before the lookup form
        // receives the statement.
        EXPECT_TRUE(vistas.isEmpty());
        // Cleared so that a window opened by mistake fails its own row and not all the following
        // ones.
        vistas.clear();
    }
    EXPECT_EQ(filas(QStringLiteral("SELECT CODIGO FROM MA_CUENTAS")).size(), 2);

    // Expressions over columns and a condition with a subquery are a mask's own SQL.
    QFile::remove(rutaMascaras);
    // ISNULL over a column is admitted where the calls above are refused, and so is a subquery
    // inside the condition. TA_CCOSTO holds just code 1, so CAJA is the one account left to
    // choose.
    agregarMascara(QStringLiteral("MA_CUENTAS"), QStringLiteral("|DESCRIPCION|ISNULL(CODIGO, '') AS CLAVE|"),
                   QStringLiteral("CODIGO IN (SELECT CODIGO FROM TA_CCOSTO)"));
    // The alias given in the mask works as the name of the column to return.
    c.CampoDevuelto = QStringLiteral("CLAVE");
    QString campo, where;
    alMostrar(elegir(QStringLiteral("CLAVE"), QStringLiteral("1")));
    c.ConsultaSearch(QStringLiteral("MA_CUENTAS"), c.CmpsDevueltos, QString(), campo, where);
    ASSERT_EQ(vistas.size(), 1);
    EXPECT_EQ(c.ValorDevuelto.textoNoNulo().trimmed(), QStringLiteral("1"));

    // Nothing of the refused masks reached the session.
    if (db->gCnn().motor() == SqlDialecto::Motor::PostgreSQL) {
        // The setting belongs to PostgreSQL, so the question is put to that engine alone. A
        // set_config that had run would have left it at off.
        const auto f = filas(QStringLiteral("SELECT current_setting('standard_conforming_strings') AS V"));
        ASSERT_EQ(f.size(), 1);
        EXPECT_EQ(f[0].value(QStringLiteral("V")).texto(), QStringLiteral("on"));
    }
}

TEST_F(Consulta, ListFormGetsTheClassMembers)
{
    // The settings are in place before the lookup object is asked for, because its stock levels
    // are compared straight afterwards. Stk_Nivel1 is present but empty and Stk_Nivel2 is absent,
    // and the two must give different values.
    ajustes[QStringLiteral("MostrarStockenConsultas")] = QStringLiteral("SI");
    ajustes[QStringLiteral("Stk_Nivel1")] = QString();
    ajustes[QStringLiteral("UsaConsultaLike")] = QStringLiteral("si");
    Lib_ClsCons3 &c = consulta();
    EXPECT_EQ(c.StkNivel1, Valor(0));                   // an empty setting is the number 0
    EXPECT_EQ(c.StkNivel2, Valor(QStringLiteral(" "))); // a missing one reads as one blank

    // Emptied here so that the lookup itself has to fill it from the database object.
    c.gConnString.clear();
    c.Checks = true;
    c.UsaCantidades = true;
    c.CampoDevuelto = QStringLiteral("CODIGO");
    // For a SELECT the caller's search column is used as given and reaches the form unchanged.
    QString campo = QStringLiteral("RAZON_SOCIAL"), where;
    alMostrar(cancelar());
    // The first lookup passes all it can: the initial filter AC, the default value and an ORDER BY
    // in lower case. The second passes none of these, which shows what is carried over.
    c.ConsultaSearch(QStringLiteral("select codigo from vt_clientes order by codigo"), c.CmpsDevueltos,
                     QStringLiteral("AC"), campo, where, QString(), false, QStringLiteral("   1"));
    alMostrar(cancelar());
    // Nothing is set again between the calls, so a difference between the two recorded windows
    // comes from what the first lookup reset.
    c.ConsultaSearch(QStringLiteral("select codigo from vt_clientes"), c.CmpsDevueltos, QString(), campo,
                     where);

    ASSERT_EQ(vistas.size(), 2);
    const FormaVista &v = vistas[0];
    EXPECT_EQ(v.MuestraStock, QStringLiteral("SI"));
    EXPECT_EQ(v.StkNivel1, Valor(0));
    // The setting was written as "si" in lower case and still counts as yes.
    EXPECT_TRUE(v.CfgUsaConsultaLIKE);
    EXPECT_FALSE(v.OrdenarPorLwv); // "order by" in lower case counts
    EXPECT_EQ(v.FiltroInicial, QStringLiteral("AC"));
    EXPECT_EQ(v.CampoBusqueda, QStringLiteral("RAZON_SOCIAL"));
    EXPECT_EQ(v.CampoDevuelto, QStringLiteral("CODIGO"));
    EXPECT_TRUE(v.CheckBoxes);
    EXPECT_TRUE(v.desmarcada);
    EXPECT_TRUE(v.UsaCantidades);
    EXPECT_EQ(v.ValoresDefault, QStringLiteral("   1"));
    // The connection string is taken from the database object once and kept.
    EXPECT_EQ(v.gConnString, db->gConnString);
    EXPECT_EQ(c.gConnString, db->gConnString);

    // The second lookup: single choice again, quantities still on, nothing returned set.
    EXPECT_FALSE(vistas[1].CheckBoxes);
    EXPECT_FALSE(vistas[1].desmarcada);
    // This statement has no ORDER BY, so sorting is left to the form's list.
    EXPECT_TRUE(vistas[1].OrdenarPorLwv);
    EXPECT_TRUE(vistas[1].UsaCantidades);
    EXPECT_TRUE(vistas[1].CampoDevuelto.isEmpty());
    // One unloading for each window: a form left loaded would make the count too low.
    EXPECT_EQ(descargas, 2);
}

TEST_F(Consulta, ChoiceAndCancelResults)
{
    clientes();
    Lib_ClsCons3 &c = consulta();
    // Set once here and not again, so the check after the cancel shows that two lookups have left
    // it on.
    c.UsaCantidades = true;
    QString campo, where;
    const QString sql = QStringLiteral("SELECT CODIGO, RAZON_SOCIAL, CONTACTO FROM VT_CLIENTES");

    // The member collection passed: its columns come back in Valores, and it is empty (not
    // nothing) afterwards.
    c.CampoDevuelto = QStringLiteral("CODIGO");
    // The order of appending is the order of the results: Valores holds the name first and the
    // contact second, with no entry for CampoDevuelto.
    c.CmpsDevueltos->append(QStringLiteral("RAZON_SOCIAL"));
    c.CmpsDevueltos->append(QStringLiteral("CONTACTO"));
    // The row is asked for by 1 although the code is stored with three leading blanks, and the
    // value returned has those blanks.
    alMostrar(elegir(QStringLiteral("CODIGO"), QStringLiteral("1")));
    c.ConsultaSearch(sql, c.CmpsDevueltos, QString(), campo, where);
    EXPECT_EQ(vistas.last().CmpsDevueltos,
              (QStringList{QStringLiteral("RAZON_SOCIAL"), QStringLiteral("CONTACTO")}));
    EXPECT_EQ(c.ValorDevuelto.textoNoNulo(), QStringLiteral("   1"));
    ASSERT_NE(c.Valores, nullptr);
    EXPECT_EQ(*c.Valores, (Coleccion{Valor(QStringLiteral("ACME SA")), Valor(QStringLiteral("Juan"))}));
    // The member collection must still exist after the lookup, as callers append to it directly,
    // like the lines above.
    ASSERT_NE(c.CmpsDevueltos, nullptr);
    EXPECT_TRUE(c.CmpsDevueltos->isEmpty());
    EXPECT_TRUE(c.CampoDevuelto.isEmpty());
    ASSERT_NE(c.Cantidades, nullptr);

    // A caller's own collection: emptied and dropped.
    RefColeccion propia = nuevaColeccion();
    propia->append(QStringLiteral("CONTACTO"));
    // A second reference to the same collection. The lookup sets propia to null, so its contents
    // can only be examined through this one.
    RefColeccion copia = propia;
    c.Checks = true;
    c.CampoDevuelto = QStringLiteral("CODIGO");
    alMostrar(cancelar());
    c.ConsultaSearch(sql, propia, QString(), campo, where);
    EXPECT_EQ(propia, nullptr);
    EXPECT_TRUE(copia->isEmpty());
    // Cancel: "" and no Valores; check mode off, quantities kept.
    EXPECT_EQ(c.ValorDevuelto, Valor(QString()));
    // The lookup before this one left two values, so null shows that a cancel discards them.
    EXPECT_EQ(c.Valores, nullptr);
    EXPECT_FALSE(c.Checks);
    EXPECT_TRUE(c.UsaCantidades);

    // No collection at all: the lookup runs normally.
    RefColeccion ninguna;
    c.CampoDevuelto = QStringLiteral("RAZON_SOCIAL");
    alMostrar(elegir(QStringLiteral("CODIGO"), QStringLiteral("12")));
    c.ConsultaSearch(sql, ninguna, QString(), campo, where);
    EXPECT_FALSE(vistas.last().conDevueltos);
    EXPECT_EQ(c.ValorDevuelto.textoNoNulo(), QStringLiteral("ZETA O'HARA"));
    ASSERT_NE(c.Valores, nullptr);
    // After a choice Valores exists even if no further columns were requested; it is just empty.
    // Null is kept for the cancel.
    EXPECT_TRUE(c.Valores->isEmpty());
}

// Stands in for the tree form. It opens nothing: MostrarModal notes what the lookup has put into
// the form, answers at once with a fixed code and returns, as if the user had chosen it.
class ArbolGuionado : public FormularioConsultaArbol {
public:
    // The list is held by reference and belongs to the test, so the notes remain after the lookup
    // has destroyed the form.
    explicit ArbolGuionado(QList<FormaVista> &vistas) : m_vistas(vistas) {}
    void MostrarModal() override
    {
        // Only the query, the returned column and the check mode are copied; the other fields keep
        // their initial values, so they say nothing about this form.
        FormaVista v;
        v.arbol = true;
        v.sql = sql;
        v.CampoDevuelto = CampoDevuelto;
        v.CheckBoxes = CheckBoxes;
        m_vistas << v;
        ValorDevuelto = QStringLiteral("01.02");
        Valores = nuevaColeccion();
        Valores->append(QStringLiteral("01.02"));
    }

private:
    QList<FormaVista> &m_vistas;
};

TEST_F(Consulta, TreeLookupTakesOnlyQueryColumnAndChecks)
{
    // The factory is shared by all lookups, so the former one is kept to be put back. The new one
    // captures the fixture and must not remain in use after the test.
    auto anterior =
        VentanasConsulta::fijarFabricaArbol([this] { return std::make_unique<ArbolGuionado>(vistas); });
    Lib_ClsCons3 &c = consulta();
    const RefColeccion cantidades = nuevaColeccion();
    // A known collection is planted here, to see whether the tree lookup replaces it.
    c.Cantidades = cantidades;
    c.Checks = true;
    c.CampoDevuelto = QStringLiteral("CODIGO");
    QString campo, where;
    // The true argument selects the tree form. The filter and the default value are passed as
    // well, though the form's answer does not depend on them.
    c.ConsultaSearch(QStringLiteral("SELECT CODIGO, DESCRIPCION FROM MA_FAMILIAS"), c.CmpsDevueltos,
                     QStringLiteral("clave"), campo, where, QString(), true, QStringLiteral("01"));
    // Put back before the first check, because a failing ASSERT leaves the test at once and the
    // scripted form would stay in place for later tests.
    VentanasConsulta::fijarFabricaArbol(std::move(anterior));

    ASSERT_EQ(vistas.size(), 1);
    EXPECT_TRUE(vistas[0].arbol);
    EXPECT_EQ(vistas[0].sql, QStringLiteral("SELECT CODIGO, DESCRIPCION FROM MA_FAMILIAS"));
    EXPECT_EQ(vistas[0].CampoDevuelto, QStringLiteral("CODIGO"));
    EXPECT_TRUE(vistas[0].CheckBoxes);
    EXPECT_EQ(c.ValorDevuelto.textoNoNulo(), QStringLiteral("01.02"));
    ASSERT_NE(c.Valores, nullptr);
    EXPECT_EQ(c.Valores->size(), 1);
    // The check mode and the returned column are reset after a tree lookup just as after a list
    // one.
    EXPECT_FALSE(c.Checks);
    EXPECT_EQ(c.Cantidades, cantidades); // left as the previous list lookup left it
    EXPECT_TRUE(c.CampoDevuelto.isEmpty());
}

} // namespace
