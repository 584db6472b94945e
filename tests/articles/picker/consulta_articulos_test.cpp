// The article picker's search on both engines: the statement of each kind of request, the row limit,
// the column levels, the suspension filters, the price column with its surcharge, the marks of the
// articles in the selection grid, the stock column, the repeat, the refusal of a search inside a
// running one, cancelling, apostrophes in codes and a statement the database refuses.
#include "articles/picker/consulta_articulos.h"
#include "articles/picker/filtros_consulta.h"

#include "document/grilla/columnas_grilla.h"
#include "platform/tozijix2.h"
#include "startup/carga_configuracion.h"
#include "util/avisoprogreso.h"
#include "util/globales.h"

#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "support/log_errores_prueba.h"

#include <gtest/gtest.h>
#include <QHash>

namespace {

namespace Col = ConsArticulos::ColLista;

// The codes of a space-separated text, sorted.
QStringList cods(const char *texto)
{
    // Sorted because codigos() sorts what it reads from the list, so the expectations never depend
    // on the listing order.
    QStringList r = QString::fromLatin1(texto).split(u' ', Qt::SkipEmptyParts);
    r.sort();
    return r;
}

// Formats a code to the article width. articulo(), stock() and the price rows take their keys from
// here, so the joins on IdArticulo find each other.
QString codArt(const QString &codigo)
{
    return ToziJix2::CodigoFormateado(codigo, ToziJix2::AnchoCodigoArticulo);
}

// The limit is written into the statement's text after TOP, not passed as a value, so only a plain
// positive whole number gets through. Surrounding blanks are dropped, as " 30 " gives 30; zero,
// signs, decimals, trailing text and digits of another script fall back to 1000.
TEST(ConsultaArticulosReglas, LimiteDeFilas)
{
    const struct {
        const char *valor;
        const char *limite;
    } casos[] = {{"250", "250"},
                 {" 30 ", "30"},
                 {"", "1000"},
                 {"0", "1000"},
                 {"-5", "1000"},
                 {"1.5", "1000"},
                 {"abc", "1000"},
                 {"10 ; DROP TABLE x", "1000"},
                 {"1000 * FROM x --", "1000"},
                 {"٣", "1000"}};
    for (const auto &c : casos)
        EXPECT_EQ(ConsArticulos::LimiteFilas(QString::fromUtf8(c.valor)), QString::fromLatin1(c.limite))
            << c.valor;
}

// Classes 1 to 8 name a price column and the rest means Costo. The name is built from the number
// read, not from the text typed: "03" gives Precio3, while "2.5" is not rounded and gives Costo.
TEST(ConsultaArticulosReglas, ColumnaDelPrecio)
{
    const struct {
        const char *clase;
        const char *columna;
    } casos[] = {{"1", "Precio1"}, {" 8 ", "Precio8"}, {"0", "Costo"},   {"9", "Costo"},
                 {"-1", "Costo"},  {"", "Costo"},      {"2.5", "Costo"}, {"03", "Precio3"}};
    for (const auto &c : casos)
        EXPECT_EQ(ConsArticulos::ColumnaPrecio(QString::fromLatin1(c.clase)), QString::fromLatin1(c.columna))
            << c.clase;
}

// Compares the whole text, double blanks included, along with the column level and the values. The
// values must come in the order of the question marks, since they are bound by position.
TEST(ConsultaArticulosReglas, SentenciasYNiveles)
{
    using ConsArticulos::Modo;
    using ConsArticulos::Pedido;
    Modo vadoza;
    vadoza.EsVadoza = true;
    // A list of two blanks still counts as a list: the join with V_MA_Precios is added and its
    // value is padded to four blanks. Only an empty list, as in vadoza, leaves the join out.
    Modo conLista = vadoza;
    conLista.lista = QStringLiteral("  ");
    // Both flags are set on purpose: purchases win, so the statement filters on suspendidoc and
    // not on suspendidov.
    Modo compras;
    compras.EsCompras = true;
    compras.EsVadoza = true;
    compras.pListasCompras = true;
    compras.limite = QStringLiteral("250");
    // Pedido is filled by position: rubro, tipo, familia, proveedor, the caller's condition,
    // whether it is applied, and last its values. The supplier row carries "x = 1" with the flag
    // false, and the condition stays out of its statement. Rubro 1 is expected padded as "   1",
    // while a family is matched by prefix, "0'1" becoming "0'1%".
    const struct {
        Pedido pedido;
        Modo modo;
        const char *sql;
        int nivel;
        QList<Valor> parametros;
    } casos[] = {
        {{},
         vadoza,
         "SELECT TOP 1000 * FROM VT_RubroTipoArtDesc  where  suspendidov = 0 and suspendido = 0 ",
         5,
         {}},
        // The caller's condition and its values come first, the lists' after them.
        {{QStringLiteral("1"),
          {},
          {},
          {},
          QStringLiteral("codigobarra = ?"),
          true,
          {},
          {Valor(QStringLiteral("7'"))}},
         vadoza,
         "SELECT TOP 1000 * FROM VT_RubroTipoArtDesc  WHERE codigobarra = ? AND IdRubro = ? and  suspendidov "
         "= 0 "
         "and suspendido = 0 ",
         5,
         {Valor(QStringLiteral("7'")), Valor(QStringLiteral("   1"))}},
        {{QStringLiteral("1"), {}, {}, {}, {}, false, {}, {}},
         vadoza,
         "SELECT TOP 1000 * FROM VT_RubroTipoArtDesc  WHERE IdRubro = ? and  suspendidov = 0 and suspendido "
         "= 0 ",
         5,
         {Valor(QStringLiteral("   1"))}},
        {{QStringLiteral("1"), QStringLiteral("NULL"), {}, {}, {}, false, {}, {}},
         Modo{},
         "SELECT TOP 1000 * FROM VT_RubroTipoArtDesc  WHERE IdRubro = ? AND  IdTipo IS NULL and  suspendido "
         "= 0 ",
         3,
         {Valor(QStringLiteral("   1"))}},
        {{{}, {}, QStringLiteral("0'1"), {}, {}, false, {}, {}},
         vadoza,
         "SELECT TOP 1000 * FROM VT_RubroTipoArtDesc  WHERE IdFamilia LIKE ? ESCAPE '!' and  suspendidov = 0 "
         "and "
         "suspendido = 0 ",
         5,
         {Valor(QStringLiteral("0'1%"))}},
        {{{}, {}, {}, QStringLiteral("P1"), QStringLiteral("x = 1"), false, {}, {}},
         compras,
         "SELECT TOP 250 * FROM V_ConsDeRubroTipoProvArt  WHERE Proveedor = ? and  suspendidoc = 0 and "
         "suspendido = 0 ",
         2,
         {Valor(QStringLiteral("P1"))}},
        {{QStringLiteral("1"),
          QStringLiteral("2"),
          {},
          {},
          QStringLiteral("codigobarra = '1'"),
          true,
          {},
          {}},
         conLista,
         "SELECT TOP 1000 *, V_MA_Precios.IdLista AS IDLISTA, V_MA_Precios.ConIVA AS ConIVA, "
         "V_MA_Precios.Precio1 AS "
         "Precio1, V_MA_Precios.Precio2 AS Precio2, V_MA_Precios.Precio3 AS Precio3, V_MA_Precios.Precio4 AS "
         "Precio4, V_MA_Precios.Precio5 AS Precio5, V_MA_Precios.PRECIO6 AS Precio6, V_MA_Precios.PRECIO7 AS "
         "Precio7, V_MA_Precios.PRECIO8 AS Precio8 FROM VT_RubroTipoArtDesc INNER JOIN V_MA_Precios ON "
         "VT_RubroTipoArtDesc.IdArticulo = V_MA_Precios.IdArticulo  WHERE codigobarra = '1' AND IdRubro = ? "
         "AND "
         "IdTipo = ? and  suspendidov = 0 and suspendido = 0  AND (V_MA_Precios.IdLista = ?)",
         5,
         {Valor(QStringLiteral("   1")), Valor(QStringLiteral("   2")), Valor(QStringLiteral("    "))}},
    };
    for (const auto &c : casos) {
        const ConsArticulos::Sentencia s = ConsArticulos::ArmarSentencia(c.pedido, c.modo);
        EXPECT_EQ(s.sql, QString::fromUtf8(c.sql));
        EXPECT_EQ(s.nivel, c.nivel) << c.sql;
        // Has to be fatal: the loop below indexes both lists with the same counter and would run
        // past the shorter one.
        ASSERT_EQ(s.parametros.size(), c.parametros.size()) << c.sql;
        for (qsizetype i = 0; i < s.parametros.size(); ++i)
            EXPECT_EQ(s.parametros[i].textoNoNulo(), c.parametros[i].textoNoNulo()) << c.sql;
    }
}

// A notice that records its lines and cancels at the row asked for, or runs an action at a row.
class AvisoGuionado : public AvisoProgreso {
public:
    void CartelInicio(const QString &, bool) override { ++aperturas; }
    // The count goes up before the hook runs, so the hook gets 1 on the first call. The cancel
    // test comes after the hook, which may therefore still change cancelarEn for the same call.
    void CartelMostrar(bool &Cancelado, const std::optional<Valor> &Linea1, const std::optional<Valor> &,
                       const std::optional<Valor> &) override
    {
        lineas << (Linea1 ? Linea1->textoNoNulo() : QString());
        ++mostradas;
        if (alMostrar)
            alMostrar(mostradas);
        // Written on every call. With cancelarEn at 2 it is true from the second call on; with 0
        // it never is.
        Cancelado = cancelarEn > 0 && mostradas >= cancelarEn;
    }
    void CartelCerrar() override { ++cierres; }

    int aperturas = 0;
    int cierres = 0;
    int mostradas = 0;
    int cancelarEn = 0; // the first call is the "Buscando" line; call 2 follows the first row
    // Runs inside the search's own call, which is how a test asks for a second search while the
    // first is still listing. A hook that captures test locals must not be called after they are
    // gone.
    std::function<void(int)> alMostrar;
    QStringList lineas;
};

// Runs the search object against a database schema, with three things replaced: the boxes it reads
// (cajas), the progress notice (aviso) and two global settings. Tests change these between calls
// to buscar() and then read ListView1.
class ConsultaArticulosBase : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        // Goes first because the inserts at the end of this method already use the connection.
        ConEsquema::SetUp();
        // These globals outlive the test, so their values are kept here and put back in TearDown.
        decimalesAntes = ModGlobal::gCantidadDecimales;
        topAntes = ModGlobal::gTopDefault;
        // The price texts expected below, such as "10,00", rely on two decimals.
        ModGlobal::gCantidadDecimales = QStringLiteral("2");
        ModGlobal::gTopDefault = QStringLiteral("1000");
        auto a = std::make_unique<AvisoGuionado>();
        // The plain pointer is taken before ownership moves to AvisosProgreso. It stays usable
        // until TearDown puts the former notice back.
        aviso = a.get();
        avisoAntes = AvisosProgreso::instalar(std::move(a));
        cajas = {{QStringLiteral("LISTA"), QString()}, {QStringLiteral("CLASE"), QStringLiteral("1")}};
        // Looks the box up at the moment of the call, so a test can change cajas between two
        // searches. The name is upper-cased to match the keys, and a box that is not there reads
        // as empty text.
        c.Caja = [this](const QString &campo) { return cajas.value(campo.toUpper()); };
        // The selection grid starts with its heading row alone, meaning nothing is selected, and
        // is wide enough to hold the quantity column that the marks test fills.
        c.MSFlexGrid2.setCols(ColArticulo::Cantidad + 1);
        c.MSFlexGrid2.setRows(1);
        sql("INSERT INTO V_TA_Rubros (IdRubro, DESCRIPCION) VALUES ('   1', 'HERRAMIENTAS')");
        // The doubled apostrophe is SQL quoting; the stored code is " O'1", already padded to four
        // as the search will ask for it.
        sql("INSERT INTO V_TA_Rubros (IdRubro, DESCRIPCION) VALUES (' O''1', 'COMILLA')");
        sql("INSERT INTO V_TA_TipoArticulo (IDTIPO, DESCRIPCION) VALUES ('   2', 'ACME')");
        sql("INSERT INTO V_TA_FAMILIAS (IdFamilia, Descripcion) VALUES ('01', 'UNO')");
        // articulo() gives its rows this account as supplier, which is where the "P1-PROVEEDOR
        // UNO" cell comes from.
        sql("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) VALUES ('P1', 'PROVEEDOR UNO', 'PR')");
    }
    void TearDown() override
    {
        // instalar returns the notice it replaces. Here that result is dropped, which destroys the
        // scripted notice, so aviso must not be used after this line.
        AvisosProgreso::instalar(std::move(avisoAntes));
        ModGlobal::gCantidadDecimales = decimalesAntes;
        ModGlobal::gTopDefault = topAntes;
        ConEsquema::TearDown();
    }
    // A refused statement becomes a test failure showing its text and the database's message. The
    // failure is not fatal: the test goes on, so later mismatches may only be consequences of the
    // first one.
    void sql(const char *texto, const QList<Valor> &valores = {})
    {
        try {
            db->gCnn().Execute(QString::fromUtf8(texto), valores);
        } catch (const ErrorVB &e) {
            ADD_FAILURE() << texto << ": " << e.Description.toStdString();
        }
    }
    // Filled by position in the tests, so the order of the fields matters: {"V1", "1", nullptr,
    // nullptr, 0, 1, 0} sets suspV. A nullptr is stored as NULL, which is different from an empty
    // text. The pointers are only borrowed for the call to articulo().
    struct Art {
        const char *codigo;
        const char *rubro = nullptr;
        const char *tipo = nullptr;
        const char *familia = nullptr;
        int suspendido = 0;
        int suspV = 0;
        int suspC = 0;
        const char *precio1 = "10";
        const char *precio2 = "20";
        const char *costo = "5";
    };
    void articulo(const Art &a)
    {
        auto txt = [](const char *t) { return t ? Valor(QString::fromLatin1(t)) : Valor::Null(); };
        // Rubro and tipo are stored padded to four, "1" as "   1" and "O'1" as " O'1", the form
        // the search compares with. The family goes in as written, because it is searched by
        // prefix.
        auto cod4 = [](const char *t) {
            return t ? Valor(ToziJix2::CodigoFormateado(QString::fromLatin1(t), 4)) : Valor::Null();
        };
        // Reads prices with a decimal point whatever the regional settings are, though the list
        // shows them with a comma.
        auto num = [](const char *t) {
            return t ? Valor(Moneda::desdeInvariante(QString::fromLatin1(t))) : Valor::Null();
        };
        sql("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, Presentacion, idRubro, idTipo, IdFamilia, "
            "SUSPENDIDO, SUSPENDIDOV, SUSPENDIDOC, PRECIO1, PRECIO2, COSTO, CUENTAPROVEEDOR) "
            "VALUES (?, ?, 'CAJA', ?, ?, ?, ?, ?, ?, ?, ?, ?, 'P1')",
            {Valor(codArt(QString::fromLatin1(a.codigo))),
             Valor(QStringLiteral("ART ") + QLatin1String(a.codigo)), cod4(a.rubro), cod4(a.tipo),
             txt(a.familia), Valor(a.suspendido != 0), Valor(a.suspV != 0), Valor(a.suspC != 0),
             num(a.precio1), num(a.precio2), num(a.costo)});
    }
    // One row per article and deposit; an article may have several, and the list shows their sum.
    void stock(const char *codigo, const char *deposito, double cantidad)
    {
        sql("INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, STOCK) VALUES (?, ?, ?)",
            {Valor(codArt(QString::fromLatin1(codigo))), Valor(QString::fromLatin1(deposito)),
             Valor(cantidad)});
    }
    // Gives the search its own copy of the condition, so nothing done to it reaches the caller's
    // text. The supplier is left empty here.
    void buscar(const QString &rubro = {}, const QString &tipo = {}, const QString &familia = {},
                const QString &where = {}, bool busqueda = false, bool repetir = false)
    {
        QString w = where;
        c.cargarArticulos(rubro, tipo, familia, QString(), w, busqueda, repetir);
    }
    // The listed codes, in the list's order, sorted for comparison.
    QStringList codigos() const
    {
        QStringList r;
        for (int i = 0; i < c.ListView1.CantidadFilas(); ++i)
            r << c.ListView1.texto(i, Col::Codigo);
        r.sort();
        return r;
    }
    // Row of a listed code, or -1 when it is not there. The number holds only until the next
    // search fills the list again, so tests look it up afresh.
    int fila(const char *codigo) const
    {
        for (int i = 0; i < c.ListView1.CantidadFilas(); ++i)
            if (c.ListView1.texto(i, Col::Codigo) == QLatin1String(codigo))
                return i;
        return -1;
    }

    ConsultaArticulos c;
    QHash<QString, QString> cajas;
    AvisoGuionado *aviso = nullptr;
    std::unique_ptr<AvisoProgreso> avisoAntes;
    QString decimalesAntes;
    QString topAntes;
};

TEST_F(ConsultaArticulosBase, NivelesDeLaBusqueda)
{
    c.EsVadoza = true;
    articulo({"A1", "1", "2", "01"});
    articulo({"A2", "1", nullptr, "0101"});
    articulo({"A3", nullptr, "2", "02"});
    articulo({"A4", "1", "2", "01"});

    // Both conditions must hold: A2 has no tipo and A3 no rubro, so only A1 and A4 remain.
    buscar(QStringLiteral("1"), QStringLiteral("2"));
    EXPECT_EQ(codigos(), cods("A1 A4"));
    const int a1 = fila("A1");
    ASSERT_GE(a1, 0);
    EXPECT_EQ(c.ListView1.texto(a1, Col::Marca), QStringLiteral("   2-ACME"));
    EXPECT_EQ(c.ListView1.texto(a1, Col::Rubro), QStringLiteral("   1-HERRAMIENTAS"));
    // Family and supplier stay blank in a search by rubro and tipo; the search by condition
    // further down fills them.
    EXPECT_EQ(c.ListView1.texto(a1, Col::Familia), QString());
    EXPECT_EQ(c.ListView1.texto(a1, Col::Proveedor), QString());
    EXPECT_EQ(c.ListView1.texto(a1, Col::Descripcion), QStringLiteral("ART A1 (CAJA)"));
    EXPECT_EQ(c.ListView1.CantidadColumnas(), Col::Columnas);
    EXPECT_EQ(c.UltimaConsulta, c.ConsultaActual);

    // The text "NULL" asks for articles without a tipo, not for a code of that name. A2 is the
    // only one of rubro 1 that has none.
    buscar(QStringLiteral("1"), QStringLiteral("NULL"));
    EXPECT_EQ(codigos(), cods("A2"));

    // Prefix search: "01" also brings "0101" but not "02".
    buscar({}, {}, QStringLiteral("01"));
    EXPECT_EQ(codigos(), cods("A1 A2 A4"));

    buscar({}, {}, {}, QStringLiteral("IdTipo = '   2'"), true);
    EXPECT_EQ(codigos(), cods("A1 A3 A4"));
    const int a3 = fila("A3");
    EXPECT_EQ(c.ListView1.texto(a3, Col::Marca), QStringLiteral("   2-ACME"));
    // Code and description are joined with a dash even when they are missing: no rubro leaves "-",
    // and family 02, which has no row in V_TA_FAMILIAS, leaves "02-".
    EXPECT_EQ(c.ListView1.texto(a3, Col::Rubro), QStringLiteral("-"));
    EXPECT_EQ(c.ListView1.texto(a3, Col::Familia), QStringLiteral("02-"));
    EXPECT_EQ(c.ListView1.texto(a3, Col::Proveedor), QStringLiteral("P1-PROVEEDOR UNO"));
    EXPECT_GE(aviso->aperturas, 4);
    EXPECT_EQ(aviso->lineas.value(0), QStringLiteral("Buscando..Espere por favor..."));
}

TEST_F(ConsultaArticulosBase, FiltrosDeSuspension)
{
    articulo({"C1", "1", nullptr, nullptr, 0, 0, 1});
    articulo({"V1", "1", nullptr, nullptr, 0, 1, 0});
    articulo({"S1", "1", nullptr, nullptr, 1, 0, 0});
    articulo({"OK", "1"});
    // With both flags set the purchases filter alone applies: C1 is dropped and V1 stays. S1
    // carries the general suspension and is absent from the three results.
    c.EsCompras = true;
    c.EsVadoza = true;
    buscar(QStringLiteral("1"));
    EXPECT_EQ(codigos(), cods("OK V1"));
    c.EsCompras = false;
    buscar(QStringLiteral("1"));
    EXPECT_EQ(codigos(), cods("C1 OK"));
    // With neither flag only the general suspension counts, so C1 and V1 are both listed.
    c.EsVadoza = false;
    buscar(QStringLiteral("1"));
    EXPECT_EQ(codigos(), cods("C1 OK V1"));
}

TEST_F(ConsultaArticulosBase, ColumnaDePrecioYRecargo)
{
    c.EsVadoza = true;
    articulo({"P1", "1", nullptr, nullptr, 0, 0, 0, "10", "20", "5"});
    articulo({"P2", "1", nullptr, nullptr, 0, 0, 0, nullptr, nullptr, nullptr});
    // The list price of 100 differs from the article's own 20, so the result tells which of the
    // two was used.
    sql("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, PRECIO2, CONIVA) VALUES ('   1', ?, 100, 1)",
        {Valor(codArt(QStringLiteral("P1")))});
    sql("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, PRECIO2, CONIVA) VALUES ('   1', ?, NULL, 0)",
        {Valor(codArt(QStringLiteral("P2")))});

    cajas[QStringLiteral("CLASE")] = QStringLiteral("2");
    cajas[QStringLiteral("LISTA")] = QStringLiteral("1");
    c.PorcRecargo = Moneda(10);
    buscar(QStringLiteral("1"));
    ASSERT_EQ(codigos(), cods("P1 P2"));
    // 100 plus the 10 per cent surcharge is 110,00, right-aligned to ten characters, with the VAT
    // mark after it because CONIVA is 1. P2 has a NULL price and CONIVA 0, so it shows 0,00 and no
    // mark.
    EXPECT_EQ(c.ListView1.texto(fila("P1"), Col::Precio), QStringLiteral("    110,00 c/iva"));
    EXPECT_EQ(c.ListView1.texto(fila("P2"), Col::Precio), QStringLiteral("      0,00"));
    EXPECT_EQ(c.jPrecio.textoNoNulo(), QStringLiteral("Precio2"));
    EXPECT_EQ(c.ListView1.columna(Col::Precio).texto, QStringLiteral("Precio 2"));

    // Surcharge and list are both cleared, so the cost of 5 is shown as stored.
    c.PorcRecargo = Moneda();
    cajas[QStringLiteral("LISTA")] = QString();
    // The two values just outside 1 to 8 both lead to the cost column; a NULL cost also reads
    // 0,00.
    for (const char *clase : {"0", "9"}) {
        cajas[QStringLiteral("CLASE")] = QString::fromLatin1(clase);
        buscar(QStringLiteral("1"));
        EXPECT_EQ(c.ListView1.texto(fila("P1"), Col::Precio), QStringLiteral("      5,00")) << clase;
        EXPECT_EQ(c.ListView1.texto(fila("P2"), Col::Precio), QStringLiteral("      0,00")) << clase;
        EXPECT_EQ(c.jPrecio.textoNoNulo(), QStringLiteral("Costo"));
    }
}

TEST_F(ConsultaArticulosBase, MarcasDelBorradorYStock)
{
    c.EsVadoza = true;
    articulo({"B1", "1"});
    articulo({"B2", "1"});
    stock("B1", "   1", 2.5);
    stock("B1", "   2", 4);
    GrillaFlex &g = c.MSFlexGrid2;
    g.setRows(4);
    // Written in lower case with a trailing blank, yet it must still match the listed B1.
    g.setTextMatrix(1, ColArticulo::Codigo, QStringLiteral("b1 "));
    g.setTextMatrix(1, ColArticulo::Cantidad, QStringLiteral("3"));
    // The same article on a second row: the expected mark is 3, the quantity of the first row,
    // neither 7 nor the sum 10. The last grid row stays empty and must mark nothing.
    g.setTextMatrix(2, ColArticulo::Codigo, QStringLiteral("B1"));
    g.setTextMatrix(2, ColArticulo::Cantidad, QStringLiteral("7"));
    buscar(QStringLiteral("1"));
    const int b1 = fila("B1");
    const int b2 = fila("B2");
    ASSERT_GE(b1, 0);
    ASSERT_GE(b2, 0);
    const ModeloListView::Fila &f1 = c.ListView1.fila(b1);
    EXPECT_TRUE(f1.celdas[0].negrita);
    EXPECT_EQ(f1.icono, ConsArticulos::IconoEnBorrador);
    for (int col = Col::Descripcion; col <= Col::Proveedor; ++col) {
        EXPECT_TRUE(f1.celdas[size_t(col)].negrita) << col;
        EXPECT_EQ(f1.celdas[size_t(col)].color, ConsArticulos::ColorSeleccionado) << col;
    }
    EXPECT_EQ(c.ListView1.texto(b1, Col::Seleccionada), QStringLiteral("3"));
    // 2.5 in one deposit plus 4 in the other.
    EXPECT_EQ(c.ListView1.texto(b1, Col::Stock), QStringLiteral("6,5"));
    const ModeloListView::Fila &f2 = c.ListView1.fila(b2);
    EXPECT_FALSE(f2.celdas[0].negrita);
    EXPECT_EQ(f2.icono, ConsArticulos::IconoArticulo);
    EXPECT_EQ(f2.celdas[size_t(Col::Descripcion)].color, ModeloListView::Negro);
    EXPECT_EQ(c.ListView1.texto(b2, Col::Seleccionada), QString());
    // An article without stock rows shows a blank cell, not a zero.
    EXPECT_EQ(c.ListView1.texto(b2, Col::Stock), QString());
}

// A page larger than one stock statement takes: every row gets its own article's stock, the
// rows on either side of the split included.
TEST_F(ConsultaArticulosBase, StockDeUnaPaginaGrande)
{
    c.EsVadoza = true;
    // Below the row limit of 1000 that SetUp leaves, so the whole set fits in one listing.
    constexpr int Articulos = 520;
    // Owns the bytes of the codes, since articulo(), stock() and fila() take plain pointers into
    // them. Inside this test the name hides the cods() helper.
    std::vector<QByteArray> cods;
    for (int i = 0; i < Articulos; ++i)
        cods.push_back(QStringLiteral("S%1").arg(i, 3, 10, QChar(u'0')).toLatin1());
    db->gCnn().BeginTrans();
    for (int i = 0; i < Articulos; ++i) {
        articulo({cods[size_t(i)].constData(), "1"});
        // The amount is the index plus one, different for each article, so stock given to a
        // neighbouring row would show: S199 must read 200 and S200 must read 201. Starting from
        // one also keeps the first article's stock from being zero.
        if (i % 7 == 0 || i == 199 || i == 200 || i == 399 || i == 400 || i == 499 || i == 500)
            stock(cods[size_t(i)].constData(), "   1", i + 1);
    }
    db->gCnn().CommitTrans();
    buscar(QStringLiteral("1"));
    ASSERT_EQ(c.ListView1.CantidadFilas(), Articulos);
    for (int i = 0; i < Articulos; ++i) {
        const int f = fila(cods[size_t(i)].constData());
        ASSERT_GE(f, 0) << i;
        // Must stay the same condition as in the loop that inserts the stock. Articles outside it
        // are expected with a blank cell.
        const bool conStock =
            i % 7 == 0 || i == 199 || i == 200 || i == 399 || i == 400 || i == 499 || i == 500;
        EXPECT_EQ(c.ListView1.texto(f, Col::Stock), conStock ? QString::number(i + 1) : QString()) << i;
    }
}

TEST_F(ConsultaArticulosBase, RepeticionDesdeLasCajasPresentes)
{
    c.EsVadoza = true;
    articulo({"R1", "1"});
    // A repeat with no earlier search has nothing to go on: it lists nothing, records no statement
    // and does not even open the notice.
    buscar(QStringLiteral("1"), {}, {}, {}, false, true);
    EXPECT_EQ(c.ListView1.CantidadFilas(), 0);
    EXPECT_TRUE(c.UltimaConsulta.isEmpty());
    EXPECT_EQ(aviso->aperturas, 0);

    buscar(QStringLiteral("1"));
    ASSERT_EQ(codigos(), cods("R1"));
    EXPECT_EQ(c.ListView1.texto(0, Col::Precio), QStringLiteral("     10,00"));
    // A price list entered after the search: the repeat joins it, its price and VAT mark shown.
    sql("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, PRECIO1, CONIVA) VALUES ('   3', ?, 40, 1)",
        {Valor(codArt(QStringLiteral("R1")))});
    cajas[QStringLiteral("LISTA")] = QStringLiteral("3");
    DialogosDePrueba dialogos;
    // No rubro is passed: the repeat takes it from the earlier search, while the price list is
    // read from the boxes as they are now.
    buscar({}, {}, {}, {}, true, true);
    ASSERT_EQ(codigos(), cods("R1"));
    EXPECT_EQ(c.ListView1.texto(0, Col::Precio), QStringLiteral("     40,00 c/iva"));
    // The statement is kept with its question mark, so the list code does not appear in it.
    EXPECT_TRUE(c.UltimaConsulta.contains(QStringLiteral("V_MA_Precios.IdLista = ?")));
}

TEST_F(ConsultaArticulosBase, CancelarYBusquedaDentroDeOtra)
{
    c.EsVadoza = true;
    for (const char *cod : {"K1", "K2", "K3"})
        articulo({cod, "1"});
    // A search asked while the rows are listed is refused; the running one lists every row.
    int pedidasDentro = 0;
    // Call 2 comes after the first row is listed, so the inner request arrives halfway through. It
    // asks for articles without a rubro, and the three here have one, so accepting it would alter
    // the list.
    aviso->alMostrar = [&](int n) {
        if (n == 2) {
            ++pedidasDentro;
            QString w;
            c.cargarArticulos(QStringLiteral("NULL"), {}, {}, {}, w, false, false);
        }
    };
    buscar(QStringLiteral("1"));
    EXPECT_EQ(pedidasDentro, 1);
    EXPECT_EQ(codigos(), cods("K1 K2 K3"));
    // A single opening shows that the inner request was turned back before reaching the notice.
    EXPECT_EQ(aviso->aperturas, 1);
    EXPECT_FALSE(c.UltimaConsulta.isEmpty());

    aviso->alMostrar = nullptr;
    // The cancel point is compared with this running count, which still holds the calls of the
    // first search.
    aviso->mostradas = 0;
    aviso->cancelarEn = 2;
    buscar(QStringLiteral("1"));
    // Cancelling keeps the row already listed but clears the last query. The repeat below
    // therefore has nothing to run and leaves that one row as it was.
    EXPECT_EQ(c.ListView1.CantidadFilas(), 1);
    EXPECT_TRUE(c.UltimaConsulta.isEmpty());
    EXPECT_EQ(aviso->cierres, aviso->aperturas);
    aviso->cancelarEn = 0;
    buscar({}, {}, {}, {}, true, true);
    EXPECT_EQ(c.ListView1.CantidadFilas(), 1);
    EXPECT_FALSE(c.listando());
}

TEST_F(ConsultaArticulosBase, ApostrofesLimiteYSentenciaRechazada)
{
    c.EsVadoza = true;
    articulo({"Q1", "O'1"});
    articulo({"Q2", "O'1"});
    articulo({"Q3", "O'1"});
    // Becomes " L'1" once padded, the same code as in the insert below. Q1 is the only article
    // with a price in that list, so the join leaves out Q2 and Q3.
    cajas[QStringLiteral("LISTA")] = QStringLiteral("L'1");
    sql("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, PRECIO1) VALUES (' L''1', ?, 1)",
        {Valor(codArt(QStringLiteral("Q1")))});
    buscar(QStringLiteral("O'1"));
    EXPECT_EQ(codigos(), cods("Q1"));
    cajas[QStringLiteral("LISTA")] = QString();
    ModGlobal::gTopDefault = QStringLiteral("2");
    buscar(QStringLiteral("O'1"));
    EXPECT_EQ(c.ListView1.CantidadFilas(), 2);
    // Not a plain number, so the limit falls back to 1000 and the three articles are listed.
    ModGlobal::gTopDefault = QStringLiteral("2 * FROM V_MA_ARTICULOS --");
    buscar(QStringLiteral("O'1"));
    EXPECT_EQ(c.ListView1.CantidadFilas(), 3);

    // A filter naming a column the view lacks: the data layer tells first, then the search's box.
    const QString antes = c.UltimaConsulta;
    DialogosDePrueba dialogos;
    // The answers are queued before the search, one for each of the two boxes that the refused
    // statement brings up.
    dialogos->responder(vbAbort);
    dialogos->responder(vbAbort);
    buscar({}, {}, {}, QStringLiteral("NoHayTalColumna = 1"), true);
    // Fatal because the next check reads the second box by its index.
    ASSERT_EQ(dialogos->vistos().size(), 2);
    EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("CargarArticulos")))
        << dialogos->vistos()[1].titulo.toStdString();
    // A refused statement does not replace the last one that worked, and listando() is false again
    // afterwards.
    EXPECT_EQ(c.UltimaConsulta, antes);
    EXPECT_GE(aviso->cierres, aviso->aperturas);
    EXPECT_FALSE(c.listando());
}

// The quick search of words inside the description lists, with the index narrowing it, what the
// plain LIKE lists: brackets, "_" and "%" typed as our LIKE reads them, case, accents, short words,
// in the plain list, in a price list and after the descriptions change.
TEST_F(ConsultaArticulosBase, BusquedaContenidaIgualALaSentenciaLlana)
{
    c.EsVadoza = true;
    const char *const descripciones[] = {"TORNILLO ACERO GRANDE", "tornillo inox grande", "Caño 1/2 ACERO",
                                         "CAÑO 3/4 PVC",          "Tuerca bcd 50% off",   "arandela a_b",
                                         "Clavo Pérez",           "Mecha acero inox"};
    for (int i = 0; i < int(std::size(descripciones)); ++i) {
        const QString codigo = QStringLiteral("B%1").arg(i);
        // The temporary bytes live until the end of this statement, long enough for articulo() to
        // store the code.
        articulo({codigo.toLatin1().constData()});
        // articulo() writes "ART " plus the code as description, so the text under test is put in
        // afterwards, read as UTF-8 for its accents.
        sql("UPDATE V_MA_ARTICULOS SET DESCRIPCION = ? WHERE IDARTICULO = ?",
            {Valor(QString::fromUtf8(descripciones[i])), Valor(codArt(codigo))});
    }
    const char *const textos[] = {"tornillo grande", "TORNILLO", "caño acero", "CAÑO", "pérez", "PEREZ",
                                  "[a-c]cd 50",      "bcd 50",   "a_b",        "50%",  "ac",    "ce inox",
                                  "[^t]uerca",       "acero",    "zzz",        "o 1/2"};
    // Runs the same condition twice over: with the pattern the index narrows the search, and with
    // an empty pattern the LIKE works alone.
    auto listar = [&](const QString &texto, bool conIndice) {
        c.cargarArticulos(ConsArticulos::CondicionBusquedaRapida(texto, true),
                          conIndice ? ConsArticulos::PatronBusquedaRapida(texto, true) : QString());
        return codigos();
    };
    // Compares the two ways with each other and not with fixed results, so whether "PEREZ" finds
    // "Pérez" is left to the database, as long as both agree.
    auto comparar = [&] {
        for (const char *t : textos) {
            SCOPED_TRACE(t);
            const QString texto = QString::fromUtf8(t);
            EXPECT_EQ(listar(texto, true), listar(texto, false));
        }
    };
    comparar();
    // A fixed result as well, because two lists that were both wrongly empty would also be equal.
    // The words need not be adjacent: B0 has ACERO between them.
    EXPECT_EQ(listar(QStringLiteral("tornillo grande"), true), cods("B0 B1"));
    sql("UPDATE V_MA_ARTICULOS SET DESCRIPCION = 'TORNILLO BRONCE CHICO' WHERE IDARTICULO = ?",
        {Valor(codArt(QStringLiteral("B0")))});
    sql("DELETE FROM V_MA_ARTICULOS WHERE IDARTICULO = ?", {Valor(codArt(QStringLiteral("B1")))});
    // B0 has lost the word "grande" and B1 is deleted, so an index still holding the old
    // descriptions would not match the table. The search for "bronce" checks that the new text is
    // found too.
    EXPECT_TRUE(listar(QStringLiteral("tornillo grande"), true).isEmpty());
    EXPECT_EQ(listar(QStringLiteral("bronce"), true), cods("B0"));
    comparar();
    for (const char *codigo : {"B0", "B2", "B4", "B6"})
        sql("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO) VALUES ('   1', ?)",
            {Valor(codArt(QString::fromLatin1(codigo)))});
    cajas[QStringLiteral("LISTA")] = QStringLiteral("1");
    comparar();
    // "acero" is now in B2 and B7, but B7 has no price in list 1, so the join leaves B2 alone.
    EXPECT_EQ(listar(QStringLiteral("acero"), true), cods("B2"));
}

} // namespace
