// The article picker's trees, their clicks and its selection grid without the window: the walks of
// the rubro and family trees, the two tree views on both engines, the searches a node asks, the
// rows the quantity frame and the catalogue add, the catalogue quantity and the list's sort.
#include "articles/picker/arboles_consulta.h"
#include "articles/picker/consulta_articulos.h"

#include "document/grilla/columnas_grilla.h"
#include "platform/tozijix2.h"
#include "startup/carga_configuracion.h"
#include "util/globales.h"

#include "support/esquema_prueba.h"

#include <gtest/gtest.h>

namespace {

using ConsArticulos::NodoArbol;

// "clave<padre:texto" for each node, in order.
// A list of texts written as literals.
struct Textos {
    // The constructor is implicit, so a braced list of literals can stand directly in a field of
    // the case tables below. The tests compare the member l, since a Textos itself has no
    // comparison.
    Textos(std::initializer_list<const char *> t)
    {
        for (const char *x : t)
            l << QString::fromUtf8(x);
    }
    QStringList l;
};

QStringList nodosArbol(const std::vector<NodoArbol> &nodos)
{
    QStringList r;
    for (const NodoArbol &n : nodos)
        r << n.clave + u'<' + n.padre + u':' + n.texto;
    return r;
}

::Valor textoArbol(const char *t)
{
    // A null pointer becomes a database null, while a blank literal stays a text of blanks. The
    // case tables need both, because a null code and a blank one must end in the same "Sin ...
    // Asociado" node.
    return t ? ::Valor(QString::fromUtf8(t)) : ::Valor::Null();
}

TEST(ArbolesConsulta, RubrosMarcasYProveedores)
{
    // One article row in the order code of rubro, code of brand, their two descriptions, then
    // supplier code and name. The supplier pair defaults to null, so cases without that level
    // write four values.
    struct Fila {
        const char *r, *t, *dr, *dt, *p = nullptr, *rs = nullptr;
    };
    // Each case pairs rows, already in their query order, with the nodes expected from them. Null
    // and blank rubros share one D|NULL| node, so brands 3 and 4 both hang there. Codes that
    // differ in case also merge: the row "AB" goes under D|ab|, which keeps the key and caption of
    // the first row.
    const struct {
        const char *caso;
        bool compras;
        std::vector<Fila> filas;
        Textos nodos;
    } casos[] = {
        {"sin filas, ni la raíz", false, {}, {}},
        {"sin rubro, con sus marcas debajo",
         false,
         {{nullptr, "3", nullptr, "ACME"}, {"  ", "4", nullptr, "BETA"}, {"12", " ", "FERRETERIA", nullptr}},
         {"D|<:(Todos)", "D|NULL|<D|:(Sin Rubro Asociado)", "D|NULL|3|<D|NULL|:3-ACME",
          "D|NULL|4|<D|NULL|:4-BETA", "D|12|<D|:12-FERRETERIA", "D|12|NULL|<D|12|:(Sin Marca Asociada)"}},
        {"una marca en dos rubros",
         false,
         {{"1", "3", "UNO", "ACME"}, {"2", "3", "DOS", "ACME"}},
         {"D|<:(Todos)", "D|1|<D|:1-UNO", "D|1|3|<D|1|:3-ACME", "D|2|<D|:2-DOS", "D|2|3|<D|2|:3-ACME"}},
        {"rubros que sólo difieren en mayúsculas",
         false,
         {{"ab", "3", "PRIMERO", "ACME"}, {"AB", "4", "SEGUNDO", "BETA"}},
         {"D|<:(Todos)", "D|ab|<D|:ab-PRIMERO", "D|ab|3|<D|ab|:3-ACME", "D|ab|4|<D|ab|:4-BETA"}},
        {"un proveedor una vez por marca entre familias; sin nombre, su código",
         true,
         {{"1", "3", "UNO", "ACME", "45", "PROV"},
          {"1", "3", "UNO", "ACME", "46", nullptr},
          {"1", "3", "UNO", "ACME", "45", "PROV"},
          {"1", "3", "UNO", "ACME", nullptr, nullptr}},
         {"D|<:(Todos)", "D|1|<D|:1-UNO", "D|1|3|<D|1|:3-ACME", "D|1|3|45|<D|1|3|:45-PROV",
          "D|1|3|46|<D|1|3|:46-", "D|1|3|NULL|<D|1|3|:(Sin Proveedor Asociado)"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        std::vector<ConsArticulos::FilaRubro> filas;
        for (const Fila &f : c.filas)
            filas.push_back({textoArbol(f.r), textoArbol(f.t), textoArbol(f.dr), textoArbol(f.dt),
                             textoArbol(f.p), textoArbol(f.rs)});
        // The flag decides the depth: false stops at the brand, true adds a supplier node under
        // it. The repeated supplier 45 in the last case must give one node, and the null supplier
        // gives D|1|3|NULL|.
        const auto nodos = ConsArticulos::ArbolRubros(filas, c.compras);
        EXPECT_EQ(nodosArbol(nodos), c.nodos.l);
        // The image index is the node's depth, counted from the bars in its key: D|1| has two bars
        // and image 1, D|1|3|45| has four and image 3. A new level in the key would therefore need
        // its own image.
        for (const NodoArbol &n : nodos)
            EXPECT_EQ(n.imagen, n.clave == QStringLiteral("D|") ? 0 : n.clave.count(u'|') - 1)
                << n.clave.toStdString();
    }
}

TEST(ArbolesConsulta, FamiliasPorLargoDeClave)
{
    // Parents follow from key length and row order alone. A key longer than the one before becomes
    // its child, and a shorter or equal one climbs until it finds a shorter key. In 1, 10, 100, 2
    // the key A2 climbs past A100, A10 and A1 to the root. ANULL has five characters, so after A10
    // it lands under A10 although it has no code.
    const struct {
        const char *caso;
        std::vector<const char *> codigos;
        Textos nodos;
    } casos[] = {
        {"sin familias, la raíz sola", {}, {"A<:(Todas)"}},
        {"1, 10 y 2", {"1", "10", "2"}, {"A<:(Todas)", "A1<A:1 - F", "A10<A1:10 - F", "A2<A:2 - F"}},
        {"dos niveles",
         {"01", "0101", "0102", "02", "0201"},
         {"A<:(Todas)", "A01<A:01 - F", "A0101<A01:0101 - F", "A0102<A01:0102 - F", "A02<A:02 - F",
          "A0201<A02:0201 - F"}},
        {"un código repetido, una vez",
         {"1", "10", "10", "2"},
         {"A<:(Todas)", "A1<A:1 - F", "A10<A1:10 - F", "A2<A:2 - F"}},
        {"sin código: ANULL, colocado por su largo",
         {"10", nullptr},
         {"A<:(Todas)", "A10<A:10 - F", "ANULL<A10:(Sin Familia Asociada)"}},
        {"de tres a uno, sube hasta la raíz",
         {"1", "10", "100", "2"},
         {"A<:(Todas)", "A1<A:1 - F", "A10<A1:10 - F", "A100<A10:100 - F", "A2<A:2 - F"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        std::vector<ConsArticulos::FilaFamilia> filas;
        // The same description on each row leaves the code as the one thing that tells captions
        // apart. For a null code the description is not shown; the fixed caption takes its place.
        for (const char *codigo : c.codigos)
            filas.push_back({textoArbol(codigo), ::Valor(QStringLiteral("F"))});
        EXPECT_EQ(nodosArbol(ConsArticulos::ArbolFamilias(filas)), c.nodos.l);
    }
}

TEST(ArbolesConsulta, ClavesDeLosNodos)
{
    // The key is cut at its bars, and levels it lacks come back empty. NULL returns as that word,
    // which lets a search tell "no brand" from "any brand", and quotes or percent signs come
    // through unchanged. The family stays empty since these keys carry none.
    const struct {
        const char *clave;
        const char *rubro, *tipo, *proveedor;
    } casos[] = {
        {"D|", "", "", ""},
        {"D|01|", "01", "", ""},
        {"D|01|NULL|", "01", "NULL", ""},
        {"D|01|0003|000123|", "01", "0003", "000123"},
        {"D|O'1|%|", "O'1", "%", ""},
    };
    for (const auto &c : casos) {
        const ConsArticulos::SeleccionNodo s =
            ConsArticulos::ExtraeRubroTipoProveedor(QString::fromLatin1(c.clave));
        EXPECT_EQ(s.rubro, QLatin1String(c.rubro)) << c.clave;
        EXPECT_EQ(s.Tipo, QLatin1String(c.tipo)) << c.clave;
        EXPECT_EQ(s.Proveedor, QLatin1String(c.proveedor)) << c.clave;
        EXPECT_TRUE(s.Familia.isEmpty());
    }
    // A family key is the letter A and the code, so cutting the first character is enough: the
    // root yields an empty code, meaning no filter, and ANULL yields NULL.
    EXPECT_EQ(ConsArticulos::FamiliaDeNodo(QStringLiteral("A")), QString());
    EXPECT_EQ(ConsArticulos::FamiliaDeNodo(QStringLiteral("ANULL")), QStringLiteral("NULL"));
    EXPECT_EQ(ConsArticulos::FamiliaDeNodo(QStringLiteral("A0102")), QStringLiteral("0102"));
}

TEST(ArbolesConsulta, CantidadDelCatalogo)
{
    // Both steps take the leading number of the text and write the result with a decimal comma:
    // "0.5" plus one is "1,5" and "3x" counts as 3. Text without a number counts as 0 when adding.
    // Taking away leaves the text as it was when the quantity is below one, hence "0.5" and
    // "palabra" stay.
    const struct {
        const char *antes, *mas, *menos;
    } casos[] = {{"1", "2", "0"},
                 {"0", "1", "0"},
                 {"0.5", "1,5", "0.5"},
                 {"palabra", "1", "palabra"},
                 {"3x", "4", "2"}};
    for (const auto &c : casos) {
        EXPECT_EQ(ConsArticulos::CatAgregar(QString::fromLatin1(c.antes)), QLatin1String(c.mas)) << c.antes;
        EXPECT_EQ(ConsArticulos::CatQuitar(QString::fromLatin1(c.antes)), QLatin1String(c.menos)) << c.antes;
    }
}

// ---- On both engines --------------------------------------------------------------------------------

class ArbolesConsultaBase : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        // This global outlives the test, so its value is kept here and put back in TearDown;
        // otherwise later tests in the same program would run with 1000.
        topAntes = ModGlobal::gTopDefault;
        ModGlobal::gTopDefault = QStringLiteral("1000");
        // The picker asks for its field values through this callback, which stands in for the
        // window. It answers "1" for CLASE in any letter case and an empty text for other fields.
        c.Caja = [](const QString &campo) {
            return campo.compare(QStringLiteral("CLASE"), Qt::CaseInsensitive) == 0 ? QStringLiteral("1")
                                                                                    : QString();
        };
        c.EsVadoza = true;
        // The column count has to cover the ColArticulo indexes the tests read. The two rows are
        // the header and one empty row, which the first insertion fills.
        c.MSFlexGrid2.setCols(120);
        c.MSFlexGrid2.setRows(2);
        // Rubro and brand codes are stored right-aligned in four characters, yet the node keys
        // carry them without the padding. The codes O'1 and % are there to prove that a quote or a
        // wildcard in a code is matched as plain text.
        sql("INSERT INTO V_TA_Rubros (IdRubro, DESCRIPCION) VALUES ('  01', 'FERRETERIA')");
        sql("INSERT INTO V_TA_Rubros (IdRubro, DESCRIPCION) VALUES (' O''1', 'COMILLA')");
        sql("INSERT INTO V_TA_TipoArticulo (IDTIPO, DESCRIPCION) VALUES ('   3', 'ACME')");
        sql("INSERT INTO V_TA_TipoArticulo (IDTIPO, DESCRIPCION) VALUES ('   %', 'PORCIENTO')");
        sql("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) VALUES ('P1', 'PROVEEDOR UNO', 'PR')");
        sql("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) VALUES ('P2', NULL, 'PR')");
        for (const char *f : {"01", "0102", "010201", "02"})
            sql("INSERT INTO V_TA_FAMILIAS (IdFamilia, Descripcion) VALUES (?, 'FAM')",
                {::Valor(QString::fromLatin1(f))});
        // The nulls are deliberate: A2 has no brand, and A4 has neither rubro nor family, which
        // feeds the nodes for missing values. A1, A2 and A3 sit on three nested families, so a
        // click on the middle one must find two of them.
        articulo("A1", "01", "3", "0102", "P1");
        articulo("A2", "01", nullptr, "010201", "P1");
        articulo("A3", "01", "3", "01", "P2");
        articulo("A4", nullptr, "3", nullptr, "P1");
        articulo("A5", "O'1", "%", "02", "P1");
        articulo("A6", "O'1", "3", "02", "P1");
    }
    void TearDown() override
    {
        ModGlobal::gTopDefault = topAntes;
        ConEsquema::TearDown();
    }
    void sql(const char *texto, const QList<::Valor> &valores = {})
    {
        // A refused statement becomes a test failure that shows its text, and the set-up carries
        // on, so one run can report several broken statements.
        try {
            db->gCnn().Execute(QString::fromUtf8(texto), valores);
        } catch (const ErrorVB &e) {
            ADD_FAILURE() << texto << ": " << e.Description.toStdString();
        }
    }
    void articulo(const char *codigo, const char *rubro, const char *tipo, const char *familia,
                  const char *prov, bool usaLote = false)
    {
        // Pads a rubro or brand code to the four characters of the lookup tables so that the two
        // match, and keeps null as null. Family codes go in unpadded, as in their table.
        auto cod4 = [](const char *t) {
            return t ? ::Valor(ToziJix2::CodigoFormateado(QString::fromLatin1(t), 4)) : ::Valor::Null();
        };
        sql("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, Presentacion, idRubro, idTipo, IdFamilia, "
            "SUSPENDIDO, SUSPENDIDOV, CUENTAPROVEEDOR, UsaLote, Exento, COSTO) VALUES (?, ?, 'U', ?, ?, ?, "
            "?, ?, ?, ?, ?, 7)",
            {::Valor(ToziJix2::CodigoFormateado(QString::fromLatin1(codigo), ToziJix2::AnchoCodigoArticulo)),
             ::Valor(QStringLiteral("ART ") + QLatin1String(codigo)), cod4(rubro), cod4(tipo),
             textoArbol(familia), ::Valor(false), ::Valor(false), ::Valor(QString::fromLatin1(prov)),
             ::Valor(usaLote), ::Valor(true)});
    }
    // Sorted, so that the click tests check which articles were found and not the order the engine
    // returned them in.
    QStringList listados() const
    {
        QStringList r;
        for (int i = 0; i < c.ListView1.CantidadFilas(); ++i)
            r << c.ListView1.texto(i, ConsArticulos::ColLista::Codigo);
        r.sort();
        return r;
    }

    ConsultaArticulos c;
    QString topAntes;
};

TEST_F(ArbolesConsultaBase, ArbolesDesdeLasVistas)
{
    QStringList rubros = nodosArbol(ConsArticulos::CargarRubros(false));
    // The engines order a null rubro first or last: compare as sets, then the root first.
    ASSERT_FALSE(rubros.isEmpty());
    // The root's place has to be checked before the sort below, which loses the engine's order.
    EXPECT_EQ(rubros.first(), QStringLiteral("D|<:(Todos)"));
    rubros.sort();
    QStringList esperados = Textos{"D|<:(Todos)",
                                   "D|01|<D|:01-FERRETERIA",
                                   "D|01|3|<D|01|:3-ACME",
                                   "D|01|NULL|<D|01|:(Sin Marca Asociada)",
                                   "D|NULL|<D|:(Sin Rubro Asociado)",
                                   "D|NULL|3|<D|NULL|:3-ACME",
                                   "D|O'1|<D|:O'1-COMILLA",
                                   "D|O'1|%|<D|O'1|:%-PORCIENTO",
                                   "D|O'1|3|<D|O'1|:3-ACME"}
                                .l;
    esperados.sort();
    EXPECT_EQ(rubros, esperados);

    QStringList compras = nodosArbol(ConsArticulos::CargarRubros(true));
    compras.sort();
    EXPECT_TRUE(compras.contains(QStringLiteral("D|01|3|P1|<D|01|3|:P1-PROVEEDOR UNO")));
    EXPECT_TRUE(compras.contains(QStringLiteral("D|01|3|P2|<D|01|3|:P2-")));
    // The closing bar and "<" tie the match to the supplier's own key, so this counts how often
    // that node was added.
    EXPECT_EQ(compras.filter(QStringLiteral("D|01|3|P1|<")).size(), 1);

    EXPECT_EQ(nodosArbol(ConsArticulos::CargarFamilias()),
              (Textos{"A<:(Todas)", "A01<A:01 - FAM", "A0102<A01:0102 - FAM", "A010201<A0102:010201 - FAM",
                      "A02<A:02 - FAM"}
                   .l));
    // The rubro tree is built from articles: with none left it has no nodes, not even a root,
    // though the rubro table still has rows. The family tree keeps its root when empty.
    sql("DELETE FROM V_MA_ARTICULOS");
    sql("DELETE FROM V_TA_FAMILIAS");
    EXPECT_TRUE(ConsArticulos::CargarRubros(false).empty());
    EXPECT_EQ(nodosArbol(ConsArticulos::CargarFamilias()), Textos{"A<:(Todas)"}.l);
}

TEST_F(ArbolesConsultaBase, ClicEnUnNodoBuscaSusArticulos)
{
    // A family click takes in the families below it by prefix: A0102 finds A1 in 0102 and A2 in
    // 010201, but not A3 in 01. The percent sign must not act as a wildcard, so brand % finds A5
    // without A6, and family % finds nothing.
    const struct {
        bool familia;
        const char *clave;
        Textos codigos;
    } casos[] = {
        {false, "D|", {"A1", "A2", "A3", "A4", "A5", "A6"}},
        {false, "D|01|", {"A1", "A2", "A3"}},
        {false, "D|01|NULL|", {"A2"}},
        {false, "D|NULL|", {"A4"}},
        {false, "D|O'1|%|", {"A5"}},
        {true, "A", {"A1", "A2", "A3", "A4", "A5", "A6"}},
        {true, "A0102", {"A1", "A2"}},
        {true, "ANULL", {"A4"}},
        {true, "A%", {}},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.clave);
        if (k.familia)
            c.TreeView2_NodeClick(QString::fromLatin1(k.clave));
        else
            c.TreeView1_NodeClick(QString::fromLatin1(k.clave));
        EXPECT_EQ(listados(), k.codigos.l);
    }
}

TEST_F(ArbolesConsultaBase, FilasDelBorrador)
{
    const GrillaFlex &g = c.MSFlexGrid2;
    articulo("L1", "01", "3", "01", "P1", true);
    // One article picked twice: two rows, each with its quantity; the grid ends with one empty row.
    EXPECT_TRUE(c.Insertar(QStringLiteral("A1"), QStringLiteral("2"), QStringLiteral("UN")));
    // The code is matched without its outer blanks and in any letter case, and the cell gets the
    // article's own form, A1. A quantity that is not a number is written as 0, and the row is
    // still added.
    EXPECT_TRUE(c.Insertar(QStringLiteral(" a1 "), QStringLiteral("abc"), QStringLiteral("UN")));
    EXPECT_TRUE(c.Insertar(QStringLiteral("L1"), QStringLiteral("1,5"), QString()));
    // Header, three picks and the spare row make five. The current row stays on the last pick, not
    // on the spare one, and EspecialPDV further down relies on that.
    ASSERT_EQ(g.Rows(), 5);
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::Codigo), QStringLiteral("A1"));
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::Descripcion), QStringLiteral("ART A1"));
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::Cantidad), QStringLiteral("2"));
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::Unidad), QStringLiteral("UN"));
    EXPECT_EQ(g.TextMatrix(2, ColArticulo::Codigo), QStringLiteral("A1"));
    EXPECT_EQ(g.TextMatrix(2, ColArticulo::Cantidad), QStringLiteral("0"));
    EXPECT_EQ(g.TextMatrix(3, ColArticulo::Cantidad), QStringLiteral("1,5"));
    // Flags are written as -1 for true and 0 for false, also when the article's column was left
    // unset, as for PideSerie.
    EXPECT_EQ(g.TextMatrix(3, ColArticulo::PideLote), QStringLiteral("-1"));
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::PideLote), QStringLiteral("0"));
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::Exento), QStringLiteral("-1"));
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::PideSerie), QStringLiteral("0"));
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::InsumosPorPorcentaje), QStringLiteral("0"));
    // These cells stay blank after a pick, the cost too, although the article is stored with a
    // cost of 7.
    for (int col : {ColArticulo::Deposito, ColArticulo::StockDisponible, ColArticulo::Costo})
        EXPECT_TRUE(g.TextMatrix(1, col).isEmpty()) << col;
    EXPECT_TRUE(g.TextMatrix(4, ColArticulo::Codigo).isEmpty());
    // A code no article has, or a blank one, adds nothing.
    EXPECT_FALSE(c.Insertar(QStringLiteral("NOHAY"), QStringLiteral("1"), QString()));
    // The whole text is looked up as one code, quotes included, so the condition inside it has no
    // effect and no article matches.
    EXPECT_FALSE(c.Insertar(QStringLiteral("A1' OR '1'='1"), QStringLiteral("1"), QString()));
    EXPECT_FALSE(c.Insertar(QStringLiteral("  "), QStringLiteral("1"), QString()));
    EXPECT_EQ(g.Rows(), 5);
    // A spare row holding blanks counts as filled: the next pick goes after it.
    c.MSFlexGrid2.setTextMatrix(4, ColArticulo::Codigo, QStringLiteral("  "));
    EXPECT_TRUE(c.Insertar(QStringLiteral("A3"), QStringLiteral("1"), QString()));
    // Row 4 with its blanks is skipped, A3 goes into row 5 and a new spare row 6 follows, which
    // makes seven with the header.
    EXPECT_EQ(g.Rows(), 7);
    EXPECT_EQ(g.TextMatrix(5, ColArticulo::Codigo), QStringLiteral("A3"));
    // The quantity of a scanned code goes into the current row; 0 changes nothing.
    c.EspecialPDV(0);
    EXPECT_EQ(g.TextMatrix(5, ColArticulo::Cantidad), QStringLiteral("1"));
    c.EspecialPDV(2.5);
    EXPECT_EQ(g.TextMatrix(5, ColArticulo::Cantidad), QStringLiteral("2,5"));
    EXPECT_TRUE(ConsArticulos::ExisteEnBorrador(g, QStringLiteral(" a3")));
}

TEST_F(ArbolesConsultaBase, OrdenDeLaListaPorColumna)
{
    c.TreeView1_NodeClick(QStringLiteral("D|01|"));
    // Reads the list in its shown order; listados() would sort it and hide what is tested here.
    auto orden = [this] {
        QStringList r;
        for (int i = 0; i < c.ListView1.CantidadFilas(); ++i)
            r << c.ListView1.texto(i, ConsArticulos::ColLista::Codigo);
        return r;
    };
    // The first click flips the ascending start to descending; each click flips again.
    c.ListView1_ColumnClick(ConsArticulos::ColLista::Codigo);
    EXPECT_EQ(orden(), (Textos{"A3", "A2", "A1"}.l));
    c.ListView1_ColumnClick(ConsArticulos::ColLista::Codigo);
    EXPECT_EQ(orden(), (Textos{"A1", "A2", "A3"}.l));
    // The direction is shared by the columns: the last click left it ascending, so the first click
    // on another column sorts descending.
    c.ListView1_ColumnClick(ConsArticulos::ColLista::Descripcion);
    EXPECT_EQ(orden(), (Textos{"A3", "A2", "A1"}.l));
    // The sort holds for the next search.
    c.TreeView1_NodeClick(QStringLiteral("D|"));
    EXPECT_EQ(orden().first(), QStringLiteral("A6"));
}

} // namespace
