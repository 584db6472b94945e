// The search SQL builder: the statement of each table, the notices, and the results it hands back.
#include "consulta_prueba.h"
#include "lookup/subconsultalike.h"

#include "db/sentencia_texto.h"

using namespace prueba;
using ModGlobal::SubConsultaLike;

namespace {

// Runs SubConsultaLike against the forms scripted through the base fixture. buscar sets what the
// next form does, performs one search and returns the caller's variables as the search left them;
// ultimaSql then gives the statement of the last form recorded in vistas. Tests therefore search
// first and read the statement afterwards, and masks and settings have to be in place before the
// search.
class Busqueda : public ConConsultas {
protected:
    void SetUp() override
    {
        ConConsultas::SetUp();
        consulta();
    }

    struct Resultados {
        QString texto, r1, r2, r3, r4;
    };
    // One search whose form cancels (or runs the given action).
    Resultados buscar(const QString &tabla, const QString &texto, bool porCodigo = false,
                      const QString &filtro = QString(), AccionForma accion = cancelar())
    {
        // Each result starts with its own name as a marker, so a test can tell a result that was
        // emptied from one left alone: after a cancel r1 is empty while r2 still reads r2.
        Resultados r{texto, QStringLiteral("r1"), QStringLiteral("r2"), QStringLiteral("r3"),
                     QStringLiteral("r4")};
        alMostrar(std::move(accion));
        SubConsultaLike(tabla, r.texto, r.r1, 4, porCodigo, filtro, r.r2, r.r3, r.r4);
        return r;
    }
    // The query of the last form shown, its bound values written as the literals they stand for.
    QString ultimaSql() const
    {
        // ADD_FAILURE records the failure but does not leave the function, so the return keeps
        // last() from being called on an empty list.
        if (vistas.isEmpty()) {
            ADD_FAILURE() << "no form was shown";
            return {};
        }
        return TextoSentencia({vistas.last().sql, vistas.last().Parametros});
    }
};

TEST_F(Busqueda, StatementOfEachTable)
{
    mascarasPorDefecto();
    // One search and what it must show: the table, text, code flag, LIKE setting and caller's
    // condition go in; the statement, the returned column and the list of returned columns are
    // compared. The comparison is exact, so the runs of blanks between the clauses count too.
    struct Caso {
        const char *tabla;
        const char *texto;
        bool porCodigo;
        const char *filtro;
        const char *like; // UsaConsultaLIKE
        const char *sentencia;
        const char *devuelto;
        QStringList devueltos;
    } casos[] = {
        // Customers: the text matches the name or the document; not given up, after the caller's condition.
        {"VT_CLIENTES",
         "acme",
         false,
         "",
         "",
         "SELECT top 1000 RAZON_SOCIAL,CODIGO,CONTACTO FROM VT_CLIENTES with(nolock)  WHERE (RAZON_SOCIAL "
         "LIKE '%acme%' ESCAPE '!' OR "
         "NUMERO_DOCUMENTO LIKE '%acme%' ESCAPE '!')  AND Dada_De_Baja = 0",
         "CODIGO",
         {}},
        {"VT_CLIENTES",
         "",
         false,
         "ZONA = 1",
         "",
         "SELECT top 1000 RAZON_SOCIAL,CODIGO,CONTACTO FROM VT_CLIENTES with(nolock)   WHERE ZONA = 1 and "
         "Dada_De_Baja = 0",
         "CODIGO",
         {}},
        // Suppliers: the default only without a caller's condition.
        {"VT_PROVEEDORES",
         "",
         false,
         "ZONA = 1",
         "",
         "SELECT top 1000 RAZON_SOCIAL,CODIGO FROM VT_PROVEEDORES  with(nolock)  WHERE ZONA = 1",
         "CODIGO",
         {}},
        {"VT_PROVEEDORES",
         "x",
         false,
         "",
         "",
         "SELECT top 1000 RAZON_SOCIAL,CODIGO FROM VT_PROVEEDORES  with(nolock) WHERE RAZON_SOCIAL LIKE "
         "'%x%' ESCAPE '!' AND Dada_De_Baja = 0",
         "CODIGO",
         {}},
        // Articles by description: a prefix match keeping the blank, or the words anywhere.
        {"V_MA_ARTICULOS",
         "tornillo largo",
         false,
         "",
         "NO",
         "SELECT top 1000 VT_MA_ARTICULOS.DESCRIPCION,VT_MA_ARTICULOS.IDARTICULO FROM VT_MA_ARTICULOS  "
         "with(nolock)  WHERE "
         "VT_MA_ARTICULOS.DESCRIPCION LIKE 'tornillo largo%' ESCAPE '!' ",
         "IDARTICULO",
         {}},
        {"V_MA_ARTICULOS",
         "tornillo largo",
         false,
         "RUBRO = 2",
         "SI",
         "SELECT top 1000 VT_MA_ARTICULOS.DESCRIPCION,VT_MA_ARTICULOS.IDARTICULO FROM VT_MA_ARTICULOS "
         "with(nolock)   WHERE "
         "VT_MA_ARTICULOS.DESCRIPCION LIKE '%tornillo%largo%' ESCAPE '!'  AND RUBRO = 2",
         "IDARTICULO",
         {}},
        // By code: the caller's condition gives way to the articles not suspended.
        {"V_MA_ARTICULOS",
         "AB 1",
         true,
         "RUBRO = 2",
         "",
         "SELECT top 1000 VT_MA_ARTICULOS.DESCRIPCION,VT_MA_ARTICULOS.IDARTICULO FROM VT_MA_ARTICULOS  "
         "with(nolock)  WHERE "
         "IdArticulo LIKE 'AB 1%' ESCAPE '!'  AND SUSPENDIDO = 0",
         "IDARTICULO",
         {}},
        // The stock view, queried as itself with the article mask.
        {"stk_ma_articulos",
         "",
         false,
         "",
         "",
         "SELECT top 1000 STK_MA_ARTICULOS.DESCRIPCION,STK_MA_ARTICULOS.IDARTICULO,Deposito FROM "
         "stk_ma_articulos  with(nolock) ",
         "IDARTICULO",
         {}},
        {"MA_CUENTAS",
         "caja",
         false,
         "TIPOVISTA = 'CL'",
         "",
         "SELECT top 1000 DESCRIPCION,CODIGO FROM MA_CUENTAS  with(nolock)   WHERE DESCRIPCION LIKE '%caja%' "
         "ESCAPE '!' "
         "AND TIPOVISTA = 'CL'",
         "CODIGO",
         {}},
        {"MA_CONTACTOS",
         "",
         false,
         "",
         "",
         "SELECT top 1000 Nombre_y_Apellido,Domicilio,Localidad,Telefono FROM MA_CONTACTOS  with(nolock) ",
         "idContacto",
         {}},
        {"MA_DESTINATARIOS",
         "sur",
         false,
         "CLIENTE = '  12'",
         "",
         "SELECT  Nombre, Domicilio, Cliente + Codigo + Sucursal AS Id From ma_destinatarios WHERE Nombre "
         "LIKE '%sur%' ESCAPE '!'   AND "
         "CLIENTE = '  12'",
         "ID",
         {}},
        {"V_MA_EMAIL",
         "",
         false,
         "",
         "",
         "SELECT top 1000 Evento FROM V_MA_EMAIL  with(nolock) ",
         "EVENTO",
         {}},
        {"V_TA_TECNICOS",
         "ju",
         false,
         "",
         "",
         "SELECT top 1000 NOMBRE,IDTECNICO FROM V_TA_TECNICOS with(nolock)    WHERE NOMBRE LIKE '%ju%' "
         "ESCAPE '!'",
         "IDTECNICO",
         {}},
        // Any other table returns the mask's first column.
        {"V_TA_VENDEDORES",
         "",
         false,
         "",
         "",
         "SELECT top 1000 NOMBRE,IDVENDEDOR FROM V_TA_VENDEDORES with(nolock)  ",
         "NOMBRE",
         {}},
        {"VT_MAPINFO_CALLES",
         "",
         false,
         "",
         "",
         "SELECT top 1000  STREET  FROM VT_MAPINFO_CALLES  with(nolock) ",
         "STREET",
         {}},
        {"MAPINFO_LOCALIDADES",
         "san",
         false,
         "",
         "",
         "SELECT top 1000  LOCALIDAD,PARTIDO,Cod_postal FROM MAPINFO_LOCALIDADES  with(nolock)   WHERE  "
         "LOCALIDAD  LIKE '%san%' ESCAPE '!'",
         "LOCALIDAD",
         {}},
        // Troops: the built-in mask is appended on first use; the id comes back too.
        {"V_MV_TROPA",
         "12",
         false,
         "",
         "",
         "SELECT top 1000 FechaDte,Dte,IdTropa,Patente,Chofer,NroGuia,CuitVendedor, id FROM V_MV_TROPA  "
         "with(nolock) WHERE DTe LIKE "
         "'%12%' ESCAPE '!'",
         "DTE",
         {QStringLiteral("DTE"), QStringLiteral("id")}},
    };
    for (const Caso &c : casos) {
        // The setting is written for each case, the empty text included; otherwise the SI of one
        // article search would carry over to the next.
        ajustes[QStringLiteral("UsaConsultaLIKE")] = QString::fromLatin1(c.like);
        const int antes = vistas.size();
        const Resultados r = buscar(QString::fromLatin1(c.tabla), QString::fromLatin1(c.texto), c.porCodigo,
                                    QString::fromLatin1(c.filtro));
        // One more form than before proves that the statement read next belongs to this case. The
        // check is fatal because otherwise an earlier form would be compared.
        ASSERT_EQ(vistas.size(), antes + 1) << c.tabla;
        EXPECT_EQ(ultimaSql(), QString::fromLatin1(c.sentencia)) << c.tabla;
        EXPECT_EQ(vistas.last().CampoDevuelto, QString::fromLatin1(c.devuelto)) << c.tabla;
        EXPECT_EQ(vistas.last().CmpsDevueltos, c.devueltos) << c.tabla;
        EXPECT_EQ(r.r1, QString()) << c.tabla; // cancelled
    }
    // The word search changed the caller's text too.
    ajustes[QStringLiteral("UsaConsultaLIKE")] = QStringLiteral("SI");
    // The blank between words becomes %, so "a b" comes back as "a%b". In the same way "tornillo
    // largo" above is searched as %tornillo%largo%, which also matches a description with other
    // words in between.
    EXPECT_EQ(buscar(QStringLiteral("V_MA_ARTICULOS"), QStringLiteral("a b")).texto, QStringLiteral("a%b"));
    // The troop lookup's columns are not left in the class for the next lookup.
    EXPECT_TRUE(gLib_ClsCons3().CmpsDevueltos->isEmpty());
}

TEST_F(Busqueda, RowLimitPriceListAndPicture)
{
    mascarasPorDefecto();
    ajustes[QStringLiteral("TopConsArt")] = QStringLiteral("250");
    ajustes[QStringLiteral("ConsultaArticuloConImagen")] = QStringLiteral("si");
    // A condition that names V_MA_Precios needs that view in the statement, hence the outer join
    // on IdArticulo. The "si" in lower case is enough to add RutaImagen after the mask's columns,
    // and 250 takes the place of the usual 1000.
    buscar(QStringLiteral("V_MA_ARTICULOS"), QString(), false,
           QStringLiteral("V_MA_Precios.IdLista = '   1'"));
    EXPECT_EQ(
        ultimaSql(),
        QStringLiteral("SELECT top 250 VT_MA_ARTICULOS.DESCRIPCION,VT_MA_ARTICULOS.IDARTICULO,RutaImagen "
                       "FROM VT_MA_ARTICULOS  "
                       "with(nolock)  LEFT OUTER JOIN V_MA_Precios ON VT_MA_ARTICULOS.IdArticulo = "
                       "V_MA_Precios.IdArticulo  "
                       "where V_MA_Precios.IdLista = '   1'"));
    // With a limit that is no number, the statement must carry 1000 and not that text.
    ajustes[QStringLiteral("TopConsArt")] = QStringLiteral("abc");
    buscar(QStringLiteral("V_TA_VENDEDORES"), QString());
    EXPECT_TRUE(ultimaSql().startsWith(QStringLiteral("SELECT top 1000 ")));
}

TEST_F(Busqueda, MaskConditionAndCallersCondition)
{
    mascarasPorDefecto();
    // The mask's own condition comes first and the caller's follows after an "and"; either may
    // also stand alone after WHERE.
    agregarMascara(QStringLiteral("T_ACTIVOS"), QStringLiteral("|NOMBRE|CODIGO|"),
                   QStringLiteral("ACTIVO = 1"));
    // Three blanks count as no condition. Taken as one, they would leave WHERE followed directly
    // by "and", which is not valid SQL.
    agregarMascara(QStringLiteral("T_EN_BLANCO"), QStringLiteral("|NOMBRE|CODIGO|"), QStringLiteral("   "));

    const QString inicio = QStringLiteral("SELECT top 1000 NOMBRE,CODIGO FROM %1 with(nolock)  ");
    buscar(QStringLiteral("T_ACTIVOS"), QString(), false, QStringLiteral("ZONA = 2"));
    EXPECT_EQ(ultimaSql(),
              inicio.arg(QStringLiteral("T_ACTIVOS")) + QStringLiteral(" WHERE ACTIVO = 1 and ZONA = 2"));
    buscar(QStringLiteral("T_ACTIVOS"), QString());
    EXPECT_EQ(ultimaSql(), inicio.arg(QStringLiteral("T_ACTIVOS")) + QStringLiteral(" WHERE ACTIVO = 1"));
    buscar(QStringLiteral("T_EN_BLANCO"), QString(), false, QStringLiteral("ZONA = 2"));
    EXPECT_EQ(ultimaSql(), inicio.arg(QStringLiteral("T_EN_BLANCO")) + QStringLiteral(" WHERE ZONA = 2"));
}

TEST_F(Busqueda, TypedTextIsOneLiteralAndFindsItsRow)
{
    mascarasPorDefecto();
    // VT_CLIENTES is searched by name, document and Dada_De_Baja, and these values are stored in
    // two tables, so a customer needs a row in both with the same CODIGO.
    ejecutar(QStringLiteral(
        "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) VALUES ('  12', 'ZETA O''HARA', 'CL')"));
    ejecutar(QStringLiteral(
        "INSERT INTO MA_CUENTASADIC (CODIGO, Numero_Documento, Dada_De_Baja) VALUES ('  12', '27-1', 0)"));
    // OHARA has no apostrophe and must stay out of the results for o'hara.
    ejecutar(QStringLiteral(
        "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) VALUES ('  13', 'OHARA', 'CL')"));
    ejecutar(QStringLiteral(
        "INSERT INTO MA_CUENTASADIC (CODIGO, Numero_Documento, Dada_De_Baja) VALUES ('  13', '27-2', 0)"));
    // This name does match o'hara, but its Dada_De_Baja is 1, so it is the statement's last
    // condition that keeps it out.
    ejecutar(QStringLiteral(
        "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) VALUES ('  14', 'O''HARA BAJA', 'CL')"));
    ejecutar(QStringLiteral(
        "INSERT INTO MA_CUENTASADIC (CODIGO, Numero_Documento, Dada_De_Baja) VALUES ('  14', '27-3', 1)"));
    QStringList filas;
    // The rows are gathered inside the action, while the form is there to be read. The typed text
    // has blanks around it and is in lower case, yet it must find ZETA O'HARA alone: the search
    // trims it and the comparison ignores case.
    const Resultados r = buscar(QStringLiteral("VT_CLIENTES"), QStringLiteral(" o'hara "), false, QString(),
                                [&](FormaGuionada &f) {
                                    for (const auto &fila : f.filas())
                                        filas << fila.value(QStringLiteral("CODIGO")).textoNoNulo();
                                    f.elegir(QStringLiteral("CODIGO"), QStringLiteral("12"));
                                });
    EXPECT_TRUE(ultimaSql().contains(
        QStringLiteral("LIKE '%o''hara%' ESCAPE '!' OR NUMERO_DOCUMENTO LIKE '%o''hara%' ESCAPE '!'")));
    EXPECT_FALSE(vistas.last().sql.contains(QStringLiteral("hara"))); // a bound value, not text
    EXPECT_EQ(filas, QStringList{QStringLiteral("  12")});
    EXPECT_EQ(r.r1, QStringLiteral("12"));
    EXPECT_EQ(r.r2, QStringLiteral("r2")); // other results untouched

    // The operator's "%", "_" and "[" are characters: "O%HARA" is no pattern for "OHARA".
    ejecutar(QStringLiteral(
        "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) VALUES ('  15', 'O%HA_RA [1]', 'CL')"));
    ejecutar(QStringLiteral(
        "INSERT INTO MA_CUENTASADIC (CODIGO, Numero_Documento, Dada_De_Baja) VALUES ('  15', '27-5', 0)"));
    // With % as a wildcard, O%HA would also find OHARA, code 13, and ZETA O'HARA, code 12. With it
    // escaped, both the full text and its beginning must give code 15 alone.
    for (const char *texto : {"O%HA_RA [1]", "O%HA"}) {
        filas.clear();
        buscar(QStringLiteral("VT_CLIENTES"), QString::fromUtf8(texto), false, QString(),
               [&](FormaGuionada &f) {
                   for (const auto &fila : f.filas())
                       filas << fila.value(QStringLiteral("CODIGO")).textoNoNulo();
                   f.elegir(QStringLiteral("CODIGO"), QStringLiteral("15"));
               });
        EXPECT_EQ(filas, QStringList{QStringLiteral("  15")}) << texto;
    }
    // In %O!%HA% the outer signs are wildcards and the inner one, after the escape sign !, is a
    // plain character.
    EXPECT_TRUE(ultimaSql().contains(QStringLiteral("LIKE '%O!%HA%' ESCAPE '!'")));

    // A text like the customers' title searches as if nothing was typed.
    ajustes[QStringLiteral("TituloClientes")] = QStringLiteral(" Clientes ");
    // CLIENTES equals the configured title once outer blanks and case are set aside. The caller's
    // variable is emptied as well, and the statement gets no LIKE.
    const Resultados t = buscar(QStringLiteral("VT_CLIENTES"), QStringLiteral("CLIENTES"));
    EXPECT_EQ(t.texto, QString());
    EXPECT_FALSE(ultimaSql().contains(QStringLiteral("LIKE")));
}

// What an operator may type into a lookup: each text lists the accounts whose name holds it as typed,
// with no error.
TEST_F(Busqueda, HostileTextsFindTheirAccounts)
{
    mascarasPorDefecto();
    // Names whose characters mean something in SQL text or in a LIKE pattern, the escape sign !
    // among them; the last one holds U+FFFD, the Unicode replacement character.
    const QString nombres[] = {QStringLiteral("O'BRIEN"),
                               QStringLiteral("50% OFF"),
                               QStringLiteral("A_B"),
                               QStringLiteral("HOLA!"),
                               QStringLiteral("'; DROP TABLE X; --"),
                               QStringLiteral("X") + QChar(0xFFFD) + QStringLiteral("Y")};
    for (int i = 0; i < int(std::size(nombres)); ++i) {
        const QString codigo = QStringLiteral("  2%1").arg(i);
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) VALUES (?, ?, 'CL')"),
            {Valor(codigo), Valor(nombres[i])});
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, Numero_Documento, Dada_De_Baja) VALUES "
                           "(?, ?, 0)"),
            {Valor(codigo), Valor(QStringLiteral("30-%1").arg(i))});
    }
    // A single apostrophe is held by two names, codes 20 and 24; the other texts find one each.
    // The NUL in the last text is matched against the U+FFFD of code 25, so x, NUL, y finds X,
    // U+FFFD, Y.
    const struct {
        QString texto;
        QStringList codigos;
    } casos[] = {
        {QStringLiteral("'"), {QStringLiteral("  20"), QStringLiteral("  24")}},
        {QStringLiteral("%"), {QStringLiteral("  21")}},
        {QStringLiteral("_"), {QStringLiteral("  22")}},
        {QStringLiteral("!"), {QStringLiteral("  23")}},
        {QStringLiteral("'; DROP TABLE X; --"), {QStringLiteral("  24")}},
        {QStringLiteral("x") + QChar(u'\0') + QStringLiteral("y"), {QStringLiteral("  25")}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        QStringList filas;
        buscar(QStringLiteral("VT_CLIENTES"), c.texto, false, QString(), [&](FormaGuionada &f) {
            for (const auto &fila : f.filas())
                filas << fila.value(QStringLiteral("CODIGO")).textoNoNulo();
            f.cancelar();
        });
        // The statement has no ORDER BY, so the order of the rows is not fixed; sorting makes the
        // comparison independent of it.
        filas.sort();
        EXPECT_EQ(filas, c.codigos);
    }
}

TEST_F(Busqueda, RecipientIdentifierIsCutInThree)
{
    mascarasPorDefecto();
    // The form returns one identifier made of Cliente, Codigo and Sucursal run together. No
    // separator stands between the parts, so the blanks that pad CODIGO are what keeps SUCURSAL at
    // a fixed place in that text.
    ejecutar(QStringLiteral("INSERT INTO MA_DESTINATARIOS (CLIENTE, CODIGO, SUCURSAL, NOMBRE, DOMICILIO) "
                            "VALUES ('0012', 'ABC             ', 'SUC001', 'Depósito Sur', 'Calle 1')"));
    const Resultados r = buscar(QStringLiteral("MA_DESTINATARIOS"), QStringLiteral("sur"), false,
                                QStringLiteral("CLIENTE = '0012'"),
                                elegir(QStringLiteral("NOMBRE"), QStringLiteral("Depósito Sur")));
    // The parts do not come back in the order of the identifier: the code goes to r1 without its
    // padding, the branch to r2 and the customer to r4, while r3 is emptied.
    EXPECT_EQ(r.r1, QStringLiteral("ABC"));
    EXPECT_EQ(r.r2, QStringLiteral("SUC001"));
    EXPECT_EQ(r.r3, QString());
    EXPECT_EQ(r.r4, QStringLiteral("0012"));

    // A cancel leaves the parts alone.
    const Resultados c = buscar(QStringLiteral("MA_DESTINATARIOS"), QString());
    EXPECT_EQ(c.r1, QString());
    EXPECT_EQ(c.r2, QStringLiteral("r2"));
    EXPECT_EQ(c.r4, QStringLiteral("r4"));
}

TEST_F(Busqueda, TroopIdComesBackInResultado2)
{
    mascarasPorDefecto();
    const Resultados r =
        buscar(QStringLiteral("V_MV_TROPA"), QString(), false, QString(), [](FormaGuionada &f) {
            // Valores follows the order of the returned columns, DTE and then id, so the second
            // entry is the one that reaches r2. ValorDevuelto carries blanks that r1 must not
            // have.
            f.Valores->append(QStringLiteral("D-77"));
            f.Valores->append(QStringLiteral("41"));
            f.ValorDevuelto = QStringLiteral(" D-77 ");
        });
    EXPECT_EQ(r.r1, QStringLiteral("D-77"));
    EXPECT_EQ(r.r2, QStringLiteral("41"));
}

TEST_F(Busqueda, MaskWhoseSqlCouldChangeTheStatementIsRefused)
{
    // A mask's columns and condition go into the statement as SQL text, unlike the typed text,
    // which is bound, so they are checked first. The cases cover a second statement with and
    // without a semicolon, a subquery, comment marks and a function call, in the columns or in the
    // condition.
    const struct {
        const char *tabla;
        const char *campos;
        const char *condicion;
    } casos[] = {
        {"MA_CONTACTOS", "|Nombre_y_Apellido; DELETE FROM MA_CONTACTOS --|Domicilio|", ""},
        {"VT_PROVEEDORES", "|RAZON_SOCIAL|CODIGO DELETE FROM VT_PROVEEDORES|", ""},
        {"V_MA_ARTICULOS", "|DESCRIPCION|IDARTICULO FROM V_MA_ARTICULOS; DELETE FROM V_MA_ARTICULOS --|", ""},
        {"VT_CLIENTES", "|RAZON_SOCIAL|(SELECT MAX(CODIGO) FROM VT_PROVEEDORES) AS X|", ""},
        {"V_MA_EMAIL", "|Evento /* x */|", ""},
        {"MA_CONTACTOS", "|Nombre_y_Apellido|Domicilio|", "1 = 1; DELETE FROM MA_CONTACTOS"},
        {"VT_PROVEEDORES", "|RAZON_SOCIAL|CODIGO|", "Dada_De_Baja = 0 OR 1 = 1 --"},
        {"V_MA_ARTICULOS", "|DESCRIPCION|set_config('standard_conforming_strings', 'off', false)|", ""},
        {"MA_CONTACTOS", "|Nombre_y_Apellido|Domicilio|", "set_config('a', 'b', false) = 'b'"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.tabla) + " " + c.campos + " / " + c.condicion);
        // The first record of a table wins and some tables appear more than once here, so the mask
        // file is removed before each case; otherwise the earlier mask would be judged again.
        QFile::remove(rutaMascaras);
        agregarMascara(QString::fromLatin1(c.tabla), QString::fromLatin1(c.campos),
                       QString::fromLatin1(c.condicion));
        dialogos->responder(vbOK);
        Resultados r{QStringLiteral("a"), QStringLiteral("antes"), {}, {}, {}};
        SubConsultaLike(QString::fromLatin1(c.tabla), r.texto, r.r1);
        // The message names the mask and what it refuses.
        const QString texto = dialogos->ultimo().texto;
        EXPECT_TRUE(texto.startsWith(
            QStringLiteral("Debe configurar la consulta para esta tabla\r\nMáscara \"%1\" (%1), ")
                .arg(QString::fromLatin1(c.tabla))))
            << texto.toStdString();
        // A case has either a bad condition or a bad column, and a first character in condicion
        // tells which. The condition must be quoted in full, while for a column just the label
        // before it is checked.
        EXPECT_TRUE(texto.contains(*c.condicion ? QStringLiteral("condición no admitida: ") +
                                                      QString::fromLatin1(c.condicion)
                                                : QStringLiteral("columna no admitida: ")))
            << texto.toStdString();
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al Operador"));
        EXPECT_EQ(r.r1, QStringLiteral("antes"));
        EXPECT_TRUE(vistas.isEmpty());
        // The check above is not fatal, so the list is emptied to keep a form opened in one case
        // from failing the ones after it.
        vistas.clear();
    }
}

TEST_F(Busqueda, NoticesWithoutMasks)
{
    // No mask file: suppliers and other tables stop with their notice.
    dialogos->responder(vbOK);
    Resultados r{QString(), QStringLiteral("antes"), {}, {}, {}};
    // No masks are written in this test. For suppliers that ends the search: the notice appears,
    // no form opens and r1 keeps its value.
    SubConsultaLike(QStringLiteral("VT_PROVEEDORES"), r.texto, r.r1);
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("No hay seleccionados campos personalizados para la consulta de Proveedores"));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al Operador"));
    EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
    EXPECT_EQ(r.r1, QStringLiteral("antes"));
    EXPECT_TRUE(vistas.isEmpty());

    // Customers open the whole list after their notice; the choice stays in the class.
    dialogos->responder(vbOK);
    // The action sets ValorDevuelto on the form directly. The value then stays in the class with
    // its blanks, while r1 keeps "antes", so after this path the choice has to be read from the
    // class and not from the result variable.
    alMostrar([](FormaGuionada &f) { f.ValorDevuelto = QStringLiteral("  12"); });
    SubConsultaLike(QStringLiteral("VT_CLIENTES"), r.texto, r.r1);
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("No hay seleccionados campos personalizados para la consulta de Clientes"));
    ASSERT_EQ(vistas.size(), 1);
    EXPECT_EQ(vistas[0].sql, QStringLiteral("SELECT top 1000 * FROM VT_CLIENTES  with(nolock) "));
    EXPECT_EQ(r.r1, QStringLiteral("antes"));
    EXPECT_EQ(gLib_ClsCons3().ValorDevuelto.textoNoNulo(), QStringLiteral("  12"));

    // Articles that need some text.
    ajustes[QStringLiteral("EXIGECLAVECONSULTALIKEARTICULOS")] = QStringLiteral("SI");
    dialogos->responder(vbOK);
    // The search text is still empty, which is what this setting does not accept for articles. The
    // count of forms stays at 1, the one from the customers, so the search stopped at the notice
    // without opening another.
    SubConsultaLike(QStringLiteral("V_MA_ARTICULOS"), r.texto, r.r1);
    EXPECT_TRUE(
        dialogos->ultimo().texto.startsWith(QStringLiteral("Atención, por la gran cantidad de Artículos")));
    EXPECT_EQ(dialogos->ultimo().icono, vbQuestion);
    EXPECT_EQ(vistas.size(), 1);
}

} // namespace
