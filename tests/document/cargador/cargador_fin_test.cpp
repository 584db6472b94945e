// The end of the article lines of the stored-document loader, on the engine of this run: lots and
// serials, totals with internal taxes, purchase columns, the remainder and the source key, timber
// measures, proforma and exemption marks, the cost of order lines, packages, and the merge of equal
// timber lines. Also the line quantities in packages, cubic metres and kilograms on their own.
#include "document/cargador_prueba.h"
#include "document/stock/stock.h"
#include "startup/carga_configuracion.h"

#include <gtest/gtest.h>

namespace {

using prueba::Campos;

using prueba::Blanco;
// One key serves the sales and the purchase documents alike, since they sit in tables with
// different prefixes. Tests that store several documents in turn under it have to delete the
// earlier rows or change their TC.
const QString Id = QStringLiteral("000100000001A");

// Tests store rows first (settings, master, header, lines), then load, then compare cells of g2 as
// text. Cells hold what the grid shows, so decimals carry a comma and a stored 10.5 is expected as
// "10,5".
class FinLinea : public prueba::ConCargador {
protected:
    // The base set-up runs first because the rest builds on it. FP and FCP are added here for the
    // proforma test, which uses FP as destination, and for the purchase totals.
    void SetUp() override
    {
        ConCargador::SetUp();
        tipo("FP", "VADOZA");
        tipo("FCP", "COMPRAS");
    }
    // A stored article line of the sales document Id.
    void linea(const char *tc, const char *art, Campos mas = {})
    {
        // The list arrives by value, so putting the key columns in front leaves the caller's list
        // as it was; Bultos passes the same list for two articles. Nothing drops repeated names,
        // so the extra fields must not name a key column again.
        mas.insert(mas.begin(), {{"TC", tc}, {"IDCOMPROBANTE", Id}, {"IDARTICULO", articulo(art)}});
        insertar(QStringLiteral("V_MV_CPTEINSUMOS"), mas);
    }
    // A stored article line of a purchase document of supplier P1.
    void lineaCompra(const char *tc, const QString &id, const char *art, Campos mas = {})
    {
        // CUENTA has to be the supplier that compra() asks for and that the purchase headers
        // carry, P1 in all three places.
        mas.insert(mas.begin(),
                   {{"TC", tc}, {"IDCOMPROBANTE", id}, {"CUENTA", "P1"}, {"IDARTICULO", articulo(art)}});
        insertar(QStringLiteral("C_MV_CPTEINSUMOS"), mas);
    }
    void maestro(const char *art, Campos mas = {})
    {
        mas.insert(mas.begin(), {{"IDARTICULO", articulo(art)}});
        insertar(QStringLiteral("V_MA_ARTICULOS"), mas);
    }
    // The document must be stored under Id, as linea() does. An empty destination loads the
    // document as its own type.
    ClsCmnCptes::ArgumentosCarga carga(const char *tc, const char *destino = "")
    {
        ClsCmnCptes::ArgumentosCarga a = argumentos(QString::fromLatin1(tc), Id);
        a.CpteDestino = QString::fromLatin1(destino);
        return a;
    }
    // Unlike carga(), it takes the identifier, because the lot test loads a purchase whose key is
    // not Id.
    ClsCmnCptes::ArgumentosCarga compra(const char *tc, const QString &id)
    {
        ClsCmnCptes::ArgumentosCarga a = argumentos(QString::fromLatin1(tc), id);
        a.Compras = true;
        a.Proveedor = QStringLiteral("P1");
        return a;
    }
    // For a second load in a test, or loads inside a loop: the grid is prepared again before it is
    // filled. The type handed over is the destination when there is one, otherwise the document's
    // own, so TC and CpteDestino must be set before the call.
    void recargar(ClsCmnCptes::ArgumentosCarga &a)
    {
        disponer(a.CpteDestino.isEmpty() ? a.TC : a.CpteDestino);
        cargar(a);
    }
    QString celda(int fila, int col) const { return g2.TextMatrix(fila, col); }
    // CellForeColor reads the current cell, so this moves the grid's row and column. A test that
    // checks where the load left the current cell must do so before calling it.
    ColorVB colorTexto(int fila, int col)
    {
        g2.setRow(fila);
        g2.setCol(col);
        return g2.CellForeColor();
    }
};

// ---- Lots and serials ---------------------------------------------------------------------------

TEST_F(FinLinea, LotesDeVentasYPedidos)
{
    maestro("A", {{"Perecedero", 1}});
    // The lot exists for this very document and article, so the empty NroLote expected below shows
    // that it was not looked up, not that there was nothing to find.
    insertar(QStringLiteral("V_MV_STOCK"),
             {{"TC", "FC"}, {"IDCOMPROBANTE", Id}, {"IDARTICULO", articulo("A")}, {"NROLOTE", "DEL STOCK"}});
    cabecera(QStringLiteral("FC"), Id);
    linea("FC", "A",
          {{"Cantidad", 1}, {"Nro_Serie", " S1 S2 "}, {"ControladoPor", "AD"}, {"IdOrigen", "OR"}});
    ClsCmnCptes::ArgumentosCarga a = carga("FC");
    cargar(a);
    // The master's 1 reaches the grid as -1. The article is therefore known as perishable, and the
    // missing lot below is not due to a lost mark.
    EXPECT_EQ(celda(1, ColArticulo::Perecedero), QStringLiteral("-1"));
    EXPECT_EQ(celda(1, ColArticulo::NroLote), QString()); // a sales line never looks its lot up
    EXPECT_EQ(celda(1, ColArticulo::NroSerie), QStringLiteral("S1 S2"));
    EXPECT_EQ(celda(1, ColArticulo::LoteAduana), QStringLiteral("AD"));
    EXPECT_EQ(celda(1, ColArticulo::LoteOrigen), QStringLiteral("OR"));

    // An order leaves the four columns as the earlier steps did.
    ejecutar(*db, QStringLiteral("UPDATE V_MV_CPTE SET TC = 'NP'"));
    // The stored line now has a lot as well as its serial, AD and OR. All four values are there to
    // be copied, so the empty cells prove that an order does not take them.
    ejecutar(*db, QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET TC = 'NP', Nro_Lote = 'L1'"));
    a = carga("NP");
    recargar(a);
    for (int col :
         {ColArticulo::NroLote, ColArticulo::NroSerie, ColArticulo::LoteOrigen, ColArticulo::LoteAduana})
        EXPECT_EQ(celda(1, col), QString()) << col;
}

TEST_F(FinLinea, LoteDeUnaCompraPerecedera)
{
    // The identifier carries an apostrophe: it enters the lookup as a value.
    const QString id = QStringLiteral("0001000'0001A");
    maestro("A", {{"Perecedero", 1}});
    maestro("B", {{"Perecedero", 1}});
    maestro("C");
    // Both documents get a lot for the three articles. A lookup that ignored the document could
    // bring "DE OTRO", and one that ignored the perishable mark would fill article C.
    for (const auto &[doc, lote] : {std::pair{id, "DEL DOC"}, std::pair{Id, "DE OTRO"}})
        for (const char *art : {"A", "B", "C"})
            insertar(
                QStringLiteral("V_MV_STOCK"),
                {{"TC", "FCC"}, {"IDCOMPROBANTE", doc}, {"IDARTICULO", articulo(art)}, {"NROLOTE", lote}});
    cabecera(QStringLiteral("FCC"), id, {{"CUENTA", "P1"}}, QStringLiteral("C_"));
    // A lot of blanks counts as none and goes to the stock lookup. Line B has its own lot, which
    // must win over the "DEL DOC" that the stock also holds for it.
    lineaCompra("FCC", id, "A", {{"Cantidad", 1}, {"Nro_Lote", "  "}});
    lineaCompra("FCC", id, "B", {{"Cantidad", 1}, {"Nro_Lote", "PROPIO"}});
    lineaCompra("FCC", id, "C", {{"Cantidad", 1}});
    ClsCmnCptes::ArgumentosCarga a = compra("FCC", id);
    cargar(a);
    EXPECT_EQ(celda(1, ColArticulo::NroLote), QStringLiteral("DEL DOC"));
    EXPECT_EQ(celda(2, ColArticulo::NroLote), QStringLiteral("PROPIO"));
    EXPECT_EQ(celda(3, ColArticulo::NroLote), QString()); // not perishable
}

// ---- Taxes and totals ---------------------------------------------------------------------------

TEST_F(FinLinea, TotalesDeVentas)
{
    maestro("A");
    // Has to come before conIva is created. This 21 is the rate line A ends up with, because its
    // own stored rate is 0, while line B shows its 10.5.
    ajuste("PIVA", "21");
    ClsCmnCptes conIva; // reads PIVA when created
    cabecera(QStringLiteral("FC"), Id);
    // Exempt lines: the total is the stored one (no price with VAT is worked out).
    const Campos importes = {{"Cantidad", 2}, {"Total", 100}, {"Impuestos", 3}, {"iTc", 1.5}, {"Exento", 1}};
    Campos a1 = importes, b1 = importes;
    a1.push_back({"AlicIVA", 0});
    b1.push_back({"AlicIVA", 10.5});
    linea("FC", "A", a1);
    linea("FC", "B", b1);
    ClsCmnCptes::ArgumentosCarga a = carga("FC");
    cargar(a, &conIva);
    EXPECT_EQ(celda(1, ColArticulo::TotalFinal), QStringLiteral("109")); // 100 + 2 × 3 + 2 × 1,5
    EXPECT_EQ(celda(1, ColArticulo::Exento), QStringLiteral("-1"));
    EXPECT_EQ(celda(1, ColArticulo::TasaIVA), QStringLiteral("21")); // a stored 0 keeps the earlier rate
    EXPECT_EQ(celda(2, ColArticulo::TasaIVA), QStringLiteral("10,5"));
    EXPECT_EQ(celda(1, ColArticulo::RestoPorAplicar), QStringLiteral("2"));
    EXPECT_EQ(celda(1, ColArticulo::ClaveOrigen), Id);
    EXPECT_EQ(celda(1, ColArticulo::TotalImpInternos), QString()); // purchases only
    EXPECT_EQ(celda(1, ColArticulo::Entregado), QString());        // counter delivery off

    // The same conIva is used again, so this setting takes effect without creating a new object.
    // The internal taxes are no longer added: the total stays at the stored 100 instead of 109.
    ajuste("PreciosFinales", "SI");
    // recargar() has no parameter for the object that loads, so its two steps are written out here
    // to keep using conIva.
    disponer(QStringLiteral("FC"));
    cargar(a, &conIva);
    EXPECT_EQ(celda(1, ColArticulo::TotalFinal), QStringLiteral("100"));
}

TEST_F(FinLinea, RestoNegativo)
{
    ajuste("EntregaParcialRemito", "SI");
    // An invoice with another key has already taken 5 units of this order; the two origin columns
    // tie it to the NP under Id.
    insertar(QStringLiteral("V_MV_INSUMOS_APLICACION"), {{"TC", "FC"},
                                                         {"IDCOMPROBANTE", "000100000009A"},
                                                         {"TCO_ORIGEN", "NP"},
                                                         {"IDCOMPROBANTEORIGEN", Id},
                                                         {"IDARTICULO", articulo("A")},
                                                         {"CANTIDAD", 5}});
    cabecera(QStringLiteral("NP"), Id, {{"IdReparto", 0}});
    linea("NP", "A", {{"Cantidad", 2}});
    ClsCmnCptes::ArgumentosCarga a = carga("NP");
    cargar(a);
    // 2 ordered less 5 applied gives -3. The remainder is not cut off at 0 when more was applied
    // than ordered.
    EXPECT_EQ(celda(1, ColArticulo::RestoPorAplicar), QStringLiteral("-3"));
}

TEST_F(FinLinea, TotalesDeCompras)
{
    // An "FCC" keeps its stored total of 100, while an "FCP" adds both taxes: 100 + 2 × 3 + 2 ×
    // 1,5 = 109. The total without internal taxes takes off just the 2 × 3, giving 94 and 103. The
    // list price is multiplied by the rate of 3 when converting, 80 to 240.
    struct Caso {
        const char *tc;
        bool convertir;
        const char *final, *sinInternos, *lista;
    };
    for (const Caso &k : {Caso{"FCC", false, "100", "94", "80"}, Caso{"FCP", false, "109", "103", "80"},
                          Caso{"FCC", true, "100", "94", "240"}}) {
        SCOPED_TRACE(std::string(k.tc) + (k.convertir ? " convertida" : ""));
        // The cases share one key and two of them the same type. Without emptying both tables, row
        // 1 could still be the line of an earlier case.
        ejecutar(*db, QStringLiteral("DELETE FROM C_MV_CPTE"));
        ejecutar(*db, QStringLiteral("DELETE FROM C_MV_CPTEINSUMOS"));
        cabecera(QString::fromLatin1(k.tc), Id, {{"CUENTA", "P1"}, {"Cotizacion", 3}}, QStringLiteral("C_"));
        lineaCompra(k.tc, Id, "A",
                    {{"Cantidad", 2},
                     {"Total", 100},
                     {"Impuestos", 3},
                     {"iTc", 1.5},
                     {"Exento", 1},
                     {"Precio_Lista", 80},
                     {"CodigoArtProveedor", "PX-1"}});
        ClsCmnCptes::ArgumentosCarga a = compra(k.tc, Id);
        a.ConvertirMoneda = k.convertir;
        recargar(a);
        EXPECT_EQ(celda(1, ColArticulo::PrecioLista), QString::fromLatin1(k.lista));
        EXPECT_EQ(celda(1, ColArticulo::CodigoArtProveedor), QStringLiteral("PX-1"));
        if (k.convertir)
            continue; // an "FCC" keeps its stored total; the taxes are those of the converted line
        EXPECT_EQ(celda(1, ColArticulo::TotalFinal), QString::fromLatin1(k.final));
        EXPECT_EQ(celda(1, ColArticulo::TotalImpInternos), QStringLiteral("6"));
        EXPECT_EQ(celda(1, ColArticulo::TotalSinImpInternos), QString::fromLatin1(k.sinInternos));
    }
}

// ---- Timber measures ----------------------------------------------------------------------------

class Maderera : public FinLinea {
protected:
    // Article A asks for measures and S does not, which decides whether thickness, width and
    // length are shown. TI is the strip unit, the one in which a stored length reaches the grid.
    void SetUp() override
    {
        FinLinea::SetUp();
        ModGlobal::gMaderera = true;
        ModGlobal::gMadTiras = QStringLiteral("TI");
        maestro("A", {{"PIDEMEDIDAS", 1}});
        maestro("S");
    }
    // A timber line of article A (strips), with its quantity and length.
    Campos tira(double cantidad, double largo, Campos mas = {})
    {
        // Two lines built with the same defaults agree in unit, measures and price per unit, which
        // makes them candidates for the merge. Tests that want them kept apart override one of
        // these values.
        Campos c = {{"Cantidad", cantidad}, {"Equiv_UDBase", largo}, {"IdUnidad", "TI"},
                    {"IdUnidadBase", "TI"}, {"Espesor", 2},          {"Ancho", 6},
                    {"Ud_Pr", " M2 "},      {"Importe_Ud", 5}};
        // A field that is already in the list has its value replaced in place, others are added at
        // the end, so a column never appears twice in the insert. {"Espesor", 3} turns the default
        // 2 into 3, while {"Total", 80} is appended. Wrapping the name in QByteArray compares the
        // text and not the addresses of two literals.
        for (const auto &m : mas) {
            bool puesto = false;
            for (auto &v : c)
                if (QByteArray(v.first) == m.first) {
                    v.second = m.second;
                    puesto = true;
                }
            if (!puesto)
                c.push_back(m);
        }
        return c;
    }
};

TEST_F(Maderera, ArticuloSinMedidas)
{
    cabecera(QStringLiteral("FC"), Id);
    linea("FC", "S", tira(1, 2.5));
    ClsCmnCptes::ArgumentosCarga a = carga("FC");
    cargar(a);
    EXPECT_EQ(celda(1, ColArticulo::PideMedidas), QStringLiteral("0"));
    // The load leaves the current cell on the length of the line. This has to be checked before
    // colorTexto() below moves it.
    EXPECT_EQ(g2.Row(), 1);
    EXPECT_EQ(g2.Col(), ColArticulo::Largo);
    // Measures are hidden by giving them white text, not by emptying the cells. Code that reads
    // these cells still finds a value in them.
    for (int col : {ColArticulo::Espesor, ColArticulo::Ancho, ColArticulo::Largo})
        EXPECT_EQ(colorTexto(1, col), Blanco) << col;
    // The stored length is 2.5, yet the cell holds 1: the length is not copied for an article
    // without measures.
    EXPECT_EQ(celda(1, ColArticulo::Largo), QStringLiteral("1")); // the text stays
    EXPECT_EQ(celda(1, ColArticulo::UnidadPrecio), QStringLiteral("M2"));
    EXPECT_EQ(celda(1, ColArticulo::ImporteUnidad), QStringLiteral("5"));

    // A missing article is one without measures.
    linea("FC", "NO EXISTE", tira(1, 2.5));
    recargar(a);
    EXPECT_EQ(celda(2, ColArticulo::PideMedidas), QStringLiteral("0"));
}

TEST_F(Maderera, ArticuloConMedidas)
{
    cabecera(QStringLiteral("FC"), Id, {{"Cotizacion", 3}});
    linea("FC", "A", tira(1, 2.5));
    // The different thickness also keeps this line from being merged into the first one, so rows 1
    // and 2 can be compared.
    linea("FC", "A", tira(1, 2.5, {{"IdUnidad", "M3"}, {"Espesor", 3}}));
    ClsCmnCptes::ArgumentosCarga a = carga("FC");
    cargar(a);
    EXPECT_EQ(celda(1, ColArticulo::PideMedidas), QStringLiteral("1"));
    EXPECT_EQ(celda(1, ColArticulo::Espesor), QStringLiteral("2"));
    EXPECT_EQ(celda(1, ColArticulo::Ancho), QStringLiteral("6"));
    EXPECT_EQ(celda(1, ColArticulo::UnidadCargada), QStringLiteral("TI"));
    EXPECT_EQ(celda(1, ColArticulo::Largo), QStringLiteral("2,5"));
    EXPECT_NE(colorTexto(1, ColArticulo::Largo), Blanco);
    // Another unit: the length is hidden, the measures shown.
    EXPECT_EQ(celda(2, ColArticulo::Largo), QStringLiteral("1"));
    EXPECT_EQ(colorTexto(2, ColArticulo::Largo), Blanco);
    EXPECT_NE(colorTexto(2, ColArticulo::Espesor), Blanco);

    // The price per unit follows the header's rate: 5 × 3 = 15.
    a.ConvertirMoneda = true;
    recargar(a);
    EXPECT_EQ(celda(1, ColArticulo::ImporteUnidad), QStringLiteral("15"));
}

TEST_F(Maderera, SinMadereraOCompraNoSeTocaNiSeUne)
{
    // These two lines would merge in a timber sale. With the timber mode off they stay apart, and
    // the columns for price unit, amount per unit and measures are left empty even though the
    // stored line has the values.
    ModGlobal::gMaderera = false;
    cabecera(QStringLiteral("FC"), Id);
    linea("FC", "A", tira(1, 2.5));
    linea("FC", "A", tira(4, 3));
    ClsCmnCptes::ArgumentosCarga a = carga("FC");
    cargar(a);
    // Header, two lines and the blank row at the end; a merge would leave 3.
    ASSERT_EQ(g2.Rows(), 4);
    EXPECT_EQ(celda(1, ColArticulo::UnidadPrecio), QString());
    EXPECT_EQ(celda(1, ColArticulo::ImporteUnidad), QString());
    EXPECT_EQ(celda(1, ColArticulo::PideMedidas), QString());

    // The mode is on again, so what now prevents the merge and the timber columns is that the
    // document is a purchase.
    ModGlobal::gMaderera = true;
    cabecera(QStringLiteral("FCC"), Id, {{"CUENTA", "P1"}}, QStringLiteral("C_"));
    lineaCompra("FCC", Id, "A", tira(1, 2.5));
    lineaCompra("FCC", Id, "A", tira(4, 3));
    a = compra("FCC", Id);
    recargar(a);
    ASSERT_EQ(g2.Rows(), 4);
    EXPECT_EQ(celda(1, ColArticulo::UnidadPrecio), QString());
    EXPECT_EQ(celda(2, ColArticulo::ImporteUnidad), QString());
}

// ---- Merge of equal lines -----------------------------------------------------------------------

TEST_F(Maderera, LineasIgualesSeUnen)
{
    // With this setting the packages are the stored ones, 2 and 3, so the merged line must show
    // their sum, 5.
    ajuste("PideBultosAPP", "SI");
    // Making TI the kilogram unit turns the kilograms of a row into its quantity. The 5 expected
    // below shows that they belong to the merged line and not to one of its parts.
    ModGlobal::gUnidadMedidaKG = QStringLiteral("TI");
    cabecera(QStringLiteral("FC"), Id);
    // The lines are exempt so that no VAT enters the prices and the totals can be added by hand:
    // 10 + 80 = 90.
    linea("FC", "A", tira(1, 2.5, {{"Importe", 10}, {"Total", 10}, {"Exento", 1}, {"Cant_BL", 2}}));
    // Another article stands between the two equal lines, so the merge must look further back than
    // the row just above. The later line goes into the first one, which keeps its place before B.
    linea("FC", "B", tira(1, 1, {{"Importe", 7}, {"Total", 7}, {"Exento", 1}}));
    // The same article, unit and measures, the unit written in other letters.
    insertar(QStringLiteral("V_MV_CPTEINSUMOS"), tira(4, 3,
                                                      {{"TC", "FC"},
                                                       {"IDCOMPROBANTE", Id},
                                                       {"IDARTICULO", articulo("A")},
                                                       {"IdUnidad", "ti"},
                                                       {"Importe", 20},
                                                       {"Total", 80},
                                                       {"Exento", 1},
                                                       {"Cant_BL", 3}}));
    ClsCmnCptes::ArgumentosCarga a = carga("FC");
    cargar(a);
    ASSERT_EQ(g2.Rows(), 4); // header, A, B and the blank row
    EXPECT_EQ(celda(1, ColArticulo::Codigo), QStringLiteral("A"));
    EXPECT_EQ(celda(2, ColArticulo::Codigo), QStringLiteral("B"));
    EXPECT_EQ(celda(1, ColArticulo::Largo), QStringLiteral("2,9")); // (1 × 2,5 + 4 × 3) / 5
    EXPECT_EQ(celda(1, ColArticulo::LargoAnterior), QStringLiteral("2,9"));
    EXPECT_EQ(celda(1, ColArticulo::Cantidad), QStringLiteral("5"));
    EXPECT_EQ(celda(1, ColArticulo::CantidadEquiv), QStringLiteral("5"));
    EXPECT_EQ(celda(1, ColArticulo::PrecioUnitario), QStringLiteral("18")); // (1 × 10 + 4 × 20) / 5
    EXPECT_EQ(celda(1, ColArticulo::PrecioSinIVA), QStringLiteral("18"));
    EXPECT_EQ(celda(1, ColArticulo::Total), QStringLiteral("90"));
    EXPECT_EQ(celda(1, ColArticulo::TotalFinal), QStringLiteral("90"));
    EXPECT_EQ(celda(1, ColArticulo::Bultos), QStringLiteral("5"));
    EXPECT_EQ(celda(1, ColArticulo::CantidadKg), QStringLiteral("5"));
    EXPECT_TRUE(celda(3, ColArticulo::Codigo).isEmpty());
}

TEST_F(Maderera, LineasQueNoSeUnen)
{
    // In each case the two lines start from the same defaults of tira(), and the second normally
    // differs in quantity and length, which do not prevent a merge. What is named in "que" is
    // therefore the reason they stay apart.
    struct Caso {
        const char *que;
        const char *art;
        Campos primera, segunda;
    };
    // The last case matters for the arithmetic: length and price are averages weighted by quantity
    // and divided by the sum of quantities, which would be a division by 0 here.
    const Caso casos[] = {
        {"otro importe por unidad", "A", {}, {{"Importe_Ud", 6}}},
        {"otro espesor", "A", {}, {{"Espesor", 3}}},
        {"el artículo *", "*", {}, {}},
        {"cantidades que suman 0", "A", {{"Cantidad", 0}}, {{"Cantidad", 0}}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.que);
        // Every case uses the same key, so lines left from the case before would raise the row
        // count above 4.
        ejecutar(*db, QStringLiteral("DELETE FROM V_MV_CPTE"));
        ejecutar(*db, QStringLiteral("DELETE FROM V_MV_CPTEINSUMOS"));
        cabecera(QStringLiteral("FC"), Id);
        linea("FC", k.art, tira(1, 2.5, k.primera));
        linea("FC", k.art, tira(4, 3, k.segunda));
        ClsCmnCptes::ArgumentosCarga a = carga("FC");
        recargar(a);
        ASSERT_EQ(g2.Rows(), 4);
        EXPECT_EQ(celda(2, ColArticulo::Codigo), QString::fromLatin1(k.art));
    }
    // The first line has no earlier row to go into.
    ejecutar(*db, QStringLiteral("DELETE FROM V_MV_CPTEINSUMOS"));
    linea("FC", "A", tira(1, 2.5));
    ClsCmnCptes::ArgumentosCarga a = carga("FC");
    recargar(a);
    EXPECT_EQ(g2.Rows(), 3);
    // The merge sets this column, as the 2,9 of the merged line shows; a line that was not merged
    // leaves it empty.
    EXPECT_EQ(celda(1, ColArticulo::LargoAnterior), QString());
}

// ---- End of the line ----------------------------------------------------------------------------

TEST_F(FinLinea, Proformas)
{
    // What follows the word is taken as the VAT rate: "PROFORMA21" gives 21 in place of the stored
    // 10.5. With nothing after it, as in B, the line is marked exempt and keeps its rate. Case and
    // surrounding blanks do not matter there.
    maestro("A", {{"Descripabrev", "PROFORMA21"}});
    maestro("B", {{"Descripabrev", " proforma "}});
    maestro("C", {{"Descripabrev", "PROFORMA x"}});
    cabecera(QStringLiteral("FC"), Id);
    for (const char *art : {"A", "B", "C"})
        linea("FC", art, {{"Cantidad", 1}, {"AlicIVA", 10.5}});
    ClsCmnCptes::ArgumentosCarga a = carga("FC", "FP");
    cargar(a);
    EXPECT_EQ(celda(1, ColArticulo::TasaIVA), QStringLiteral("21"));
    EXPECT_EQ(celda(1, ColArticulo::Exento), QStringLiteral("0"));
    EXPECT_EQ(celda(2, ColArticulo::Exento), QStringLiteral("1"));
    EXPECT_EQ(celda(2, ColArticulo::TasaIVA), QStringLiteral("10,5"));
    EXPECT_EQ(celda(3, ColArticulo::TasaIVA), QStringLiteral(" x")); // copied as written

    // The same stored document loaded as an ordinary invoice ignores the abbreviations, so the
    // rate is again the stored 10,5 and B is not exempt.
    a.CpteDestino = QStringLiteral("FC");
    recargar(a);
    EXPECT_EQ(celda(1, ColArticulo::TasaIVA), QStringLiteral("10,5"));
    EXPECT_EQ(celda(2, ColArticulo::Exento), QStringLiteral("0"));
}

TEST_F(FinLinea, ExentoPorLey)
{
    // The match holds in spite of the capitals and the trailing blank. It takes both this origin
    // and condition 3 in the header: B fails the first, and the second round of the loop fails the
    // other.
    maestro("A", {{"procedencia", "Exento Ley "}});
    maestro("B", {{"procedencia", "NACIONAL"}});
    for (const char *condicion : {"3", "1"}) {
        SCOPED_TRACE(condicion);
        ejecutar(*db, QStringLiteral("DELETE FROM V_MV_CPTE"));
        cabecera(QStringLiteral("FC"), Id, {{"CondicionIva", condicion}});
        // The lines go in once, in the first round. Just the header is deleted and stored again,
        // so the second round loads the same lines under another VAT condition.
        if (QByteArray(condicion) == "3") {
            linea("FC", "A", {{"Cantidad", 1}});
            linea("FC", "B", {{"Cantidad", 1}});
        }
        ClsCmnCptes::ArgumentosCarga a = carga("FC");
        recargar(a);
        EXPECT_EQ(celda(1, ColArticulo::Exento),
                  QByteArray(condicion) == "3" ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(celda(2, ColArticulo::Exento), QStringLiteral("0"));
    }
}

TEST_F(FinLinea, CostoDeLineasDePedido)
{
    maestro("A", {{"COSTO", 44}});
    maestro("B", {{"COSTO", 44}});
    cabecera(QStringLiteral("NP"), Id);
    // A stored cost of 0 counts as missing in an order and is filled from the master, 44. The 7 of
    // the next line is kept although the master has 44 for it too.
    linea("NP", "A", {{"Cantidad", 1}, {"Costo", 0}});
    linea("NP", "B", {{"Cantidad", 1}, {"Costo", 7}});
    linea("NP", "X", {{"Cantidad", 1}, {"Costo", 0}}); // not in the master
    ClsCmnCptes::ArgumentosCarga a = carga("NP");
    cargar(a);
    EXPECT_EQ(celda(1, ColArticulo::Costo), QStringLiteral("44"));
    EXPECT_EQ(celda(2, ColArticulo::Costo), QStringLiteral("7"));
    // Without a master row the cell is empty rather than "0".
    EXPECT_EQ(celda(3, ColArticulo::Costo), QString());

    // Other types keep the stored cost.
    ejecutar(*db, QStringLiteral("UPDATE V_MV_CPTE SET TC = 'FC'"));
    ejecutar(*db, QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET TC = 'FC'"));
    a = carga("FC");
    recargar(a);
    EXPECT_EQ(celda(1, ColArticulo::Costo), QStringLiteral("0"));
}

TEST_F(FinLinea, Bultos)
{
    ModGlobal::gUnidadMedidaKG = QStringLiteral("KG");
    ModGlobal::gUnidadMedidaBL = QStringLiteral("BL");
    maestro("E", {{"PIDEEQUIVALENCIA", 1}});
    cabecera(QStringLiteral("NP"), Id);
    // The stored packages, 7, differ from the quantity, 1, and from the equivalence, 12, so the
    // result shows which source was used for each line.
    const Campos comun = {{"Cantidad", 1}, {"Cant_BL", 7}, {"Equiv_UDBase", 12}, {"IdUnidad", "CJ"}};
    Campos kilos = comun;
    kilos.push_back({"IdUnidadBase", "KG"});
    kilos.push_back({"CANT_KG", 12});
    linea("NP", "E", comun);
    linea("NP", "S", comun); // no equivalence asked: the packages are worked out (no CJ-to-BL rule: 0)
    linea("NP", "E", kilos);
    ClsCmnCptes::ArgumentosCarga a = carga("NP");
    cargar(a);
    EXPECT_EQ(celda(1, ColArticulo::Bultos), QStringLiteral("7"));
    EXPECT_EQ(celda(2, ColArticulo::Bultos), QStringLiteral("0"));
    EXPECT_EQ(celda(3, ColArticulo::Bultos), QStringLiteral("12")); // kilogram base: the equivalence

    // The setting goes before the other rules: the worked-out 0 and the 12 of the kilogram line
    // both give way to the stored 7.
    ajuste("PideBultosAPP", "SI");
    recargar(a);
    for (int f : {1, 2, 3})
        EXPECT_EQ(celda(f, ColArticulo::Bultos), QStringLiteral("7")) << f;
}

// ---- Packages, cubic metres and kilograms of a row ------------------------------------------------

// The conversions read the article's equivalences: a database without any.
class CantidadesBultosM3Kg : public prueba::ConEsquema {};

TEST_F(CantidadesBultosM3Kg, ColumnasDeLaFila)
{
    ModGlobal::gUnidadMedidaBL = QStringLiteral("BL");
    ModGlobal::gUnidadMedidaM3 = QStringLiteral("M3");
    ModGlobal::gUnidadMedidaKG = QStringLiteral("KG");
    struct Caso {
        const char *que;
        const char *unidad, *cantidad, *equiv, *cantEquiv, *pide;
        const char *bultos, *m3, *kg;
    };
    // For each target unit the row's own unit is tried first and gives the quantity; then the
    // equivalent unit gives the equivalent quantity; otherwise the result is 0. That is why "M3"
    // with "m3" gives 4 and not 8. Case and blanks around the unit are ignored. A row that asks
    // for an equivalence keeps its packages, but its cubic metres and kilograms are still worked
    // out.
    const Caso casos[] = {
        {"unidad sin equivalencias", "CJ", "3", "UN", "36", "", "0", "0", "0"},
        {"la unidad misma", " m3 ", "2,5", "UN", "9", "", "0", "2,5", "0"},
        {"unidad y equivalente en m3", "M3", "4", "m3", "8", "", "0", "4", "0"},
        {"equivalente en m3", "CJ", "4", "M3", "8", "", "0", "8", "0"},
        {"equivalente en bultos", "CJ", "4", "BL", "8", "", "8", "0", "0"},
        {"pide equivalencia", "KG", "4", "UN", "8", "-1", "antes", "0", "4"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.que);
        GrillaFlex g;
        g.setCols(ColArticulo::Columnas);
        g.setRows(3);
        // The calculation receives the grid alone and works on its current row, so the row has to
        // be selected before the call.
        g.setRow(2);
        g.setTextMatrix(2, ColArticulo::Codigo, QStringLiteral("A"));
        g.setTextMatrix(2, ColArticulo::Unidad, QString::fromLatin1(k.unidad));
        g.setTextMatrix(2, ColArticulo::Cantidad, QString::fromLatin1(k.cantidad));
        g.setTextMatrix(2, ColArticulo::UnidadEquiv, QString::fromLatin1(k.equiv));
        g.setTextMatrix(2, ColArticulo::CantidadEquiv, QString::fromLatin1(k.cantEquiv));
        g.setTextMatrix(2, ColArticulo::PideEquivalencia, QString::fromLatin1(k.pide));
        // A text that no calculation would produce, to tell packages left untouched from packages
        // worked out as 0.
        g.setTextMatrix(2, ColArticulo::Bultos, QStringLiteral("antes"));
        ::Stock::CalculaCantidadesBultosM3Kg(g);
        EXPECT_EQ(g.TextMatrix(2, ColArticulo::Bultos), QString::fromLatin1(k.bultos));
        EXPECT_EQ(g.TextMatrix(2, ColArticulo::CantidadM3), QString::fromLatin1(k.m3));
        EXPECT_EQ(g.TextMatrix(2, ColArticulo::CantidadKg), QString::fromLatin1(k.kg));
        EXPECT_TRUE(g.TextMatrix(1, ColArticulo::Bultos).isEmpty()); // only the current row
    }
}

TEST_F(CantidadesBultosM3Kg, SinUnidadDeBultosTomaLaEquivalente)
{
    GrillaFlex g;
    g.setCols(ColArticulo::Columnas);
    g.setRow(1);
    g.setTextMatrix(1, ColArticulo::Cantidad, QStringLiteral("3"));
    g.setTextMatrix(1, ColArticulo::CantidadEquiv, QStringLiteral("6"));
    ::Stock::CalculaCantidadesBultosM3Kg(g);
    // No unit is written in the row, and the packages come from the equivalent quantity, 6, not
    // from the quantity, 3.
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::Bultos), QStringLiteral("6"));
}

TEST_F(CantidadesBultosM3Kg, ConversionInstalada)
{
    ModGlobal::gUnidadMedidaKG = QStringLiteral("KG");
    // The installed function keeps a reference to this list. It has to be taken out before the
    // test ends, as is done below, or later conversions would write to a list that no longer
    // exists.
    QStringList llamadas;
    ::Stock::fijarConvierteCantidadUnidad(
        [&](const QString &art, const QString &de, double q, const QString &a) {
            // Records article, source unit, quantity and target unit, so the test can check what
            // the row passes on as well as what it does with the answer.
            llamadas << QStringLiteral("%1|%2|%3|%4").arg(art, de).arg(q).arg(a);
            return a == u"KG" ? q * 12.5 : 0.0;
        });
    GrillaFlex g;
    g.setCols(ColArticulo::Columnas);
    g.setRow(1);
    g.setTextMatrix(1, ColArticulo::Codigo, QStringLiteral("A"));
    g.setTextMatrix(1, ColArticulo::Unidad, QStringLiteral(" CJ "));
    // The quantity is rounded before it is converted: the function receives 2, and 2 × 12,5 = 25.
    // Unrounded it would be recorded as 2.00005 and the result would be slightly above 25. The
    // blanks around CJ are gone by then too.
    g.setTextMatrix(1, ColArticulo::Cantidad, QStringLiteral("2,00005"));
    ::Stock::CalculaCantidadesBultosM3Kg(g);
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::CantidadKg), QStringLiteral("25"));
    EXPECT_TRUE(llamadas.contains(QStringLiteral("A|CJ|2|KG"))); // the quantity read as an amount
    // Back to the article's equivalences: the same unit gives the quantity itself, another unit without
    // an equivalence 0.
    ::Stock::fijarConvierteCantidadUnidad({});
    // Called directly, the conversion does not round: all five decimals come back, unlike the
    // quantity read from a grid row above. The units match despite the different case.
    EXPECT_DOUBLE_EQ(::Stock::ConvierteCantidadUnidad(QStringLiteral("A"), QStringLiteral("cj"), 1.23456,
                                                      QStringLiteral("CJ")),
                     1.23456);
    EXPECT_EQ(
        ::Stock::ConvierteCantidadUnidad(QStringLiteral("A"), QStringLiteral("CJ"), 1, QStringLiteral("KG")),
        0);
}

} // namespace
