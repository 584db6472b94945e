// The article lines of the stored-document loader: the loop under the line limit, the pending and
// applied quantities, the article and its quantity, prices, sales and master columns, and the
// amounts, costs and final prices, on the engine of this run. The end of each line is watched
// through its seam: the quantities it is handed.
#include "document/cargador_prueba.h"
#include "startup/carga_configuracion.h"
#include "support/log_errores_prueba.h"
#include "util/formato.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using prueba::Campos;

// Builds an expected list of codes. An empty string in it stands for a blank row of the grid.
QStringList lista(std::initializer_list<const char *> textos)
{
    QStringList r;
    for (const char *t : textos)
        r << QString::fromUtf8(t);
    return r;
}

// Tests store a header and its lines, load them into the grid and compare cells. The stored rows
// use one fixed document number unless a test gives another, and each repeated load in this file
// is preceded by disponer.
class Articulos : public prueba::ConCargador {
protected:
    void SetUp() override
    {
        // The base class prepares itself before the hook for the end of a line is set. When the
        // hook runs, the line being loaded is still the last row of the grid, so its code is read
        // from there. Quantities are kept by code, so a repeated article overwrites its earlier
        // entry.
        ConCargador::SetUp();
        ClsCmnCptesInterno::fijarFinLineaArticulo([this](ClsCmnCptes &, CargaComprobante &c, GrillaFlex &g) {
            cantidades[g.TextMatrix(g.Rows() - 1, ColArticulo::Codigo)] = {c.pendiente, c.aplicado};
        });
    }
    // A stored article line of the document.
    void linea(const char *tc, const char *art, Campos mas = {}, const char *id = "000100000001A")
    {
        // The key columns go in front of the ones the test adds, so each caller names only what
        // matters to its case.
        mas.insert(mas.begin(), {{"TC", tc},
                                 {"IDCOMPROBANTE", id},
                                 {"IDARTICULO", articulo(art)},
                                 {"DESCRIPCION", QStringLiteral("Artículo ") + QString::fromLatin1(art)}});
        insertar(QStringLiteral("V_MV_CPTEINSUMOS"), mas);
    }
    // The article key goes through articulo() here as it does in linea; otherwise the line and its
    // master row would not meet.
    void maestro(const char *art, Campos mas = {})
    {
        mas.insert(mas.begin(), {{"IDARTICULO", articulo(art)}});
        insertar(QStringLiteral("V_MA_ARTICULOS"), mas);
    }
    // An empty destination means that the document is loaded without being turned into another
    // type.
    ClsCmnCptes::ArgumentosCarga carga(const char *tc, const char *destino = "")
    {
        ClsCmnCptes::ArgumentosCarga a = argumentos(QString::fromLatin1(tc), QStringLiteral("000100000001A"));
        a.CpteDestino = QString::fromLatin1(destino);
        return a;
    }
    // The codes of the rows of grid 2 after its header.
    QStringList codigos() const
    {
        QStringList r;
        // Starts at 1 to leave the header out. The blank row that a load leaves at the end is
        // included, so the expected lists usually end in "".
        for (int f = 1; f < g2.Rows(); ++f)
            r << g2.TextMatrix(f, ColArticulo::Codigo);
        return r;
    }
    QString celda(int fila, int col) const { return g2.TextMatrix(fila, col); }

    std::map<QString, std::pair<double, double>> cantidades; // code -> pending, applied
};

// ---- The loop -------------------------------------------------------------------------------------

TEST_F(Articulos, UnPedidoSinConvertirCargaTodo)
{
    cabecera(QStringLiteral("NP"), QStringLiteral("000100000001A"), {{"CUENTA", "C1"}});
    for (const char *art : {"A", "B", "C"})
        linea("NP", art, {{"Cantidad", 1}});
    // Both fields are filled beforehand so that finding them empty proves that the load cleared
    // them.
    cmn.NPP_Cliente = QStringLiteral("antes");
    cmn.NPP_IDCpte = QStringLiteral("antes");
    ClsCmnCptes::ArgumentosCarga a = carga("NP", "NP");
    cargar(a);
    // Three lines and the blank row that waits for the next one.
    EXPECT_EQ(codigos(), lista({"A", "B", "C", ""}));
    EXPECT_TRUE(cmn.NPP_Cliente.isEmpty());
    EXPECT_TRUE(cmn.NPP_IDCpte.isEmpty());

    // A limit row with 0 must behave like having no limit row, not like a sheet with room for
    // nothing.
    limite(QStringLiteral("NP"), QString(), 0); // no cap
    disponer(QStringLiteral("NP"));
    cargar(a);
    EXPECT_EQ(codigos(), lista({"A", "B", "C", ""}));
}

TEST_F(Articulos, PedidoEnVariasHojas)
{
    // The account carries an apostrophe, so the whole path from reading the header to remembering
    // the customer has to cope with it.
    cabecera(QStringLiteral("NP"), QStringLiteral("000100000001A"), {{"CUENTA", "C'1"}});
    for (const char *art : {"A", "B", "C", "D", "E"})
        linea("NP", art, {{"Cantidad", 1}});
    // The limit belongs to the destination, FP with letter A, and not to the stored order, so the
    // arguments must carry that same type and letter for it to apply.
    limite(QStringLiteral("FP"), QStringLiteral("A"), 2);
    ClsCmnCptes::ArgumentosCarga a = carga("NP", "FP");
    a.LetraDestino = QStringLiteral("A");
    // The answer is queued before the load because the notice appears while the load is running.
    dialogos().responder(vbOK);
    cargar(a);
    // Five lines at two per sheet make two and a half, rounded up to 3 sheets.
    EXPECT_EQ(dialogos().ultimo().texto,
              QStringLiteral("Recuerde que para facturar este pedido completo necesita 3 "
                             "Hojas (El sistema tiene configurado 2 por hoja)"));
    EXPECT_EQ(dialogos().ultimo().titulo, QStringLiteral("Aviso al operador"));
    // An order that does not fit is remembered by customer and number, the opposite of the
    // previous test, where the fields end up empty.
    EXPECT_EQ(cmn.NPP_Cliente, QStringLiteral("C'1"));
    EXPECT_EQ(cmn.NPP_IDCpte, QStringLiteral("000100000001A"));
    EXPECT_EQ(codigos(), lista({"A", "B", "", ""})); // the refused line's row stays blank too

    // The first sheet was invoiced: its lines are skipped and not counted.
    ejecutar(*db,
             QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET Recepcion = -999 WHERE IDARTICULO IN ('%1', '%2')")
                 .arg(articulo("A"), articulo("B")));
    disponer(QStringLiteral("FP"));
    // Three lines remain, C, D and E, still more than the two of a sheet, so the notice comes
    // again and needs its own answer.
    dialogos().responder(vbOK);
    cargar(a);
    EXPECT_EQ(codigos(), lista({"C", "D", "", ""}));
}

TEST_F(Articulos, LineasQueNoEntranSeAvisan)
{
    cabecera(QStringLiteral("FC"), QStringLiteral("000100000001A"));
    for (const char *art : {"A", "B", "C", "D", "E"})
        linea("FC", art, {{"Cantidad", 1}});
    // Type and letter of the limit match the destination set below. Here the document is loaded as
    // its own type and not converted from an order, so the notice counts lines and not sheets.
    limite(QStringLiteral("FC"), QStringLiteral("A"), 2);
    ClsCmnCptes::ArgumentosCarga a = carga("FC", "FC");
    a.LetraDestino = QStringLiteral("A");
    dialogos().responder(vbOK);
    cargar(a);
    EXPECT_EQ(dialogos().ultimo().texto,
              QStringLiteral(
                  "Se cargaron 2 de las 5 lineas del comprobante (el sistema tiene configurado 2 por hoja)"));
    EXPECT_EQ(dialogos().ultimo().titulo, QStringLiteral("Aviso al operador"));
    // The load stops taking lines after the second, and the row opened for the refused third one
    // stays blank, followed by the usual last row.
    EXPECT_EQ(codigos(), lista({"A", "B", "", ""}));
}

TEST_F(Articulos, ArticuloRepetidoEnReparto)
{
    // The IdReparto of -1 marks the invoice as part of a delivery, which brings in the rule about
    // repeated articles.
    cabecera(QStringLiteral("FC"), QStringLiteral("000100000001A"), {{"IdReparto", -1}});
    linea("FC", "A", {{"Cantidad", 1}});
    linea("FC", "A", {{"Cantidad", 2}});
    linea("FC", "B", {{"Cantidad", 3}});
    ClsCmnCptes::ArgumentosCarga a = carga("FC");
    cargar(a);
    EXPECT_EQ(codigos(), lista({"A", "B", ""}));
    // The first line of the article wins: the quantity is 1, neither replaced by the 2 of the
    // second line nor added up to 3.
    EXPECT_EQ(celda(1, ColArticulo::Cantidad), QStringLiteral("1"));

    // Naming the running executable as the delivery sales program lifts the rule, and both lines
    // of A are loaded.
    ProgramasSuite::fijarProgramaVentasReparto(ToziJix2::NombreEjecutable());
    disponer(QStringLiteral("FC"));
    cargar(a);
    EXPECT_EQ(codigos(), lista({"A", "A", "B", ""}));
}

TEST_F(Articulos, SinLineasLaGrillaQuedaIgual)
{
    cabecera(QStringLiteral("FC"), QStringLiteral("000100000001A"));
    ClsCmnCptes::ArgumentosCarga a = carga("FC");
    cargar(a);
    // The header and one blank row, the state in which the grid was before the load.
    EXPECT_EQ(g2.Rows(), 2);
    EXPECT_TRUE(filaGrilla(g2, 1).join(QString()).isEmpty());
}

TEST_F(Articulos, UnidadDeNegocio)
{
    // The filter by business unit is set up with the flag on, the running program among the sales
    // programs, and a current unit to compare with the idTipo of the article.
    ModGlobal::gRazonSocialPorUneg = true;
    ModGlobal::fijarProgramasVentas({ToziJix2::NombreEjecutable()});
    ModGlobal::gUnidadNegocio = QStringLiteral("   1");
    // X belongs to unit 2 and Y to unit 1, the current one. Both codes are padded with blanks to
    // four places, like the one in gUnidadNegocio.
    maestro("X", {{"idTipo", "   2"}});
    maestro("Y", {{"idTipo", "   1"}});
    cabecera(QStringLiteral("FC"), QStringLiteral("000100000001A"));
    linea("FC", "X", {{"Cantidad", 1}});
    linea("FC", "Y", {{"Cantidad", 1}});
    linea("FC", "Z", {{"Cantidad", 1}, {"AlicIVA", 21}}); // not in the master
    // The limit equals the lines that should remain. If the dropped X were counted, Z would not
    // fit and the load would show a notice that nobody answers.
    limite(QStringLiteral("FC"), QStringLiteral("A"), 2);

    ClsCmnCptes::ArgumentosCarga a = carga("FC", "FC");
    a.LetraDestino = QStringLiteral("A");
    cargar(a);
    // X is dropped without a word and not counted: Y takes its row and Z still fits.
    EXPECT_EQ(codigos(), lista({"Y", "Z", ""}));
    // The description comes from the stored line, so an article missing from the master still
    // shows it.
    EXPECT_EQ(celda(2, ColArticulo::Descripcion), QStringLiteral("Artículo Z"));
    EXPECT_EQ(celda(2, ColArticulo::TasaIVA), QString()); // master columns not written
    EXPECT_EQ(celda(2, ColArticulo::Coeficiente), QStringLiteral("1"));

    disponer(QStringLiteral("FP"));
    // With FP as destination the unit is not applied and X is loaded too. The limit of 2 was set
    // for FC, so it does not stop the third line.
    a.CpteDestino = QStringLiteral("FP");
    a.LetraDestino.clear();
    cargar(a);
    EXPECT_EQ(codigos(), lista({"X", "Y", "Z", ""}));
}

// ---- Quantities -----------------------------------------------------------------------------------

TEST_F(Articulos, PendienteYAplicado)
{
    // In each case reparto, parcial and programaReparto set the conditions, while cantidad,
    // preparada and movido are the stored figures. The last three fields are the results: pending
    // and applied as handed to the hook, and the text of the quantity cell.
    struct Caso {
        const char *tc;
        int reparto;
        bool parcial;
        double cantidad;
        Valor preparada;
        double movido;
        bool programaReparto;
        double pendiente, aplicado;
        const char *col8;
    };
    // Pending is the stored quantity less what is applied. In an order the applied part here is
    // Cantidadpreparada, 9 - 4 = 5; in a delivery document it comes from the stock movements, 10 -
    // 4 = 6. When more is applied than stored, 3 - 5 = -2 is handed on as it is but the cell shows
    // 0, whereas a line stored as negative keeps its sign in the cell.
    const Caso casos[] = {
        {"NP", 0, false, 9, Valor(4), 0, false, 5, 4, "5"},
        {"RM", -1, true, -3, Valor::Null(), 0, false, -3, 0, "-3"},
        {"RM", -1, true, 10, Valor::Null(), 4, false, 6, 4, "6"},
        {"RM", -1, true, 10, Valor::Null(), 4, true, 6, 4, "6"}, // the delivery program: pending
        {"FC", 0, false, 7, Valor::Null(), 0, false, 7, 0, "7"},
        {"FC", -1, false, 10, Valor::Null(), 4, false, 6, 4, "10"}, // an invoice keeps its quantity
        {"NP", 0, false, 3, Valor(5), 0, false, -2, 5, "0"},        // more applied than stored
        {"RM", 0, false, -2, Valor::Null(), 0, false, -2, 0, "-2"},
    };
    int n = 0;
    for (const Caso &c : casos) {
        // Each case gets its own document number, the counter padded to eight digits: the first is
        // 000100000001A. Lines and movements of earlier cases therefore do not add to the current
        // one.
        const QString id = QStringLiteral("0001%1A").arg(++n, 8, 10, QChar(u'0'));
        cabecera(QString::fromLatin1(c.tc), id, {{"IdReparto", c.reparto}});
        linea(c.tc, "A", {{"Cantidad", c.cantidad}, {"Cantidadpreparada", c.preparada}},
              id.toLatin1().constData());
        if (c.movido != 0)
            insertar(
                QStringLiteral("V_MV_STOCK"),
                {{"TC", c.tc}, {"IDCOMPROBANTE", id}, {"IDARTICULO", articulo("A")}, {"CANTIDAD", c.movido}});
        // The row of the previous case is removed first, so the setting has a single value during
        // each load.
        ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'EntregaParcialRemito'"));
        ajuste("EntregaParcialRemito", c.parcial ? "SI" : "NO"); // missing, it reads as on
        // An empty name means that no program counts as the delivery one, so nothing is carried
        // over from a case that had named it.
        ProgramasSuite::fijarProgramaReparto(c.programaReparto ? ToziJix2::NombreEjecutable() : QString());
        disponer(QString::fromLatin1(c.tc));
        // Without this, the entry for A left by the previous case would satisfy the count below
        // even if the hook had not run.
        cantidades.clear();
        ClsCmnCptes::ArgumentosCarga a = argumentos(QString::fromLatin1(c.tc), id);
        cargar(a);
        // The count is checked before indexing because operator[] of the map would create a
        // missing entry with zeros, which some cases expect as the applied quantity.
        ASSERT_EQ(cantidades.count(QStringLiteral("A")), 1u) << n;
        EXPECT_DOUBLE_EQ(cantidades[QStringLiteral("A")].first, c.pendiente) << n;
        EXPECT_DOUBLE_EQ(cantidades[QStringLiteral("A")].second, c.aplicado) << n;
        EXPECT_EQ(celda(1, ColArticulo::Cantidad), QString::fromLatin1(c.col8)) << n;
    }
}

TEST_F(Articulos, PedidoEnKilos)
{
    // The conversion depends on this unit: the line below is loaded in UN but its article has KG
    // as base unit.
    ModGlobal::gUnidadMedidaKG = QStringLiteral("KG");
    cabecera(QStringLiteral("NP"), QStringLiteral("000100000001A"), {{"IdReparto", 0}});
    // Three quantities are stored with different values, 3 units, 12.5 kilos and an equivalence of
    // 4, so each cell shows which of them it was taken from.
    linea(
        "NP", "A",
        {{"Cantidad", 3}, {"CANT_KG", 12.5}, {"IdUnidad", "UN"}, {"IdUnidadBase", "KG"}, {"CantidadUd", 4}});
    ClsCmnCptes::ArgumentosCarga a = carga("NP");
    cargar(a);
    // The line is shown in kilos, so unit and quantity change together: KG with 12,5 instead of UN
    // with 3. The unit it was loaded in is kept apart in UnidadCargada.
    EXPECT_EQ(celda(1, ColArticulo::Unidad), QStringLiteral("KG"));
    EXPECT_EQ(celda(1, ColArticulo::Cantidad), QStringLiteral("12,5"));
    EXPECT_EQ(celda(1, ColArticulo::CantidadEquiv), QStringLiteral("12,5"));
    EXPECT_EQ(celda(1, ColArticulo::UnidadCargada), QStringLiteral("UN"));
    EXPECT_EQ(celda(1, ColArticulo::UnidadEquiv), QStringLiteral("KG"));

    // With this setting on, the same stored line keeps its own unit and quantity.
    ajuste("NoConvertirBLaKG", "SI");
    disponer(QStringLiteral("NP"));
    cargar(a);
    EXPECT_EQ(celda(1, ColArticulo::Unidad), QStringLiteral("UN"));
    EXPECT_EQ(celda(1, ColArticulo::Cantidad), QStringLiteral("3"));
    EXPECT_EQ(celda(1, ColArticulo::CantidadEquiv), QStringLiteral("4")); // units differ: CantidadUd
}

// ---- Prices and article data -----------------------------------------------------------------------

TEST_F(Articulos, Precios)
{
    // The same condition, 1, for the setting and the document gives letter A. Further down the
    // document changes to 3 and the letter becomes B.
    ajuste("CONDIVA", "1");
    cabecera(QStringLiteral("FC"), QStringLiteral("000100000001A"),
             {{"CondicionIva", "1"}, {"Cotizacion", 2}});
    maestro("A");
    // The two stored amounts differ, 121 with VAT and 100 without, so the result tells which one
    // was used. The second line is exempt and has both equal.
    linea("FC", "A", {{"Cantidad", 1}, {"Importe", 121}, {"Importe_S_IVA", 100}, {"Exento", 0}});
    linea("FC", "E", {{"Cantidad", 1}, {"Importe", 50}, {"Importe_S_IVA", 50}, {"Exento", 1}});
    ClsCmnCptes::ArgumentosCarga a = carga("FC");
    cargar(a);
    EXPECT_EQ(celda(1, ColArticulo::PrecioUnitario), QStringLiteral("100"));
    EXPECT_EQ(celda(1, ColArticulo::PrecioConIVA), QString()); // letter A without final prices
    EXPECT_EQ(celda(1, ColArticulo::PrecioAnterior), QStringLiteral("100"));

    a.ConvertirMoneda = true;
    disponer(QStringLiteral("FC"));
    cargar(a);
    // The conversion starts from the amount with VAT: 121 at a rate of 2 is 242. Starting from the
    // net price would have given 200.
    EXPECT_EQ(celda(1, ColArticulo::PrecioUnitario), QStringLiteral("242"));

    // Final prices make a letter A document show the amount with VAT as the unit price, and fill
    // the column that was blank before.
    ajuste("PreciosFinales", "SI");
    a.ConvertirMoneda = false;
    disponer(QStringLiteral("FC"));
    cargar(a);
    EXPECT_EQ(celda(1, ColArticulo::PrecioUnitario), QStringLiteral("121"));
    EXPECT_EQ(celda(1, ColArticulo::PrecioConIVA), QStringLiteral("121"));
    EXPECT_EQ(celda(2, ColArticulo::PrecioConIVA), QString()); // an exempt line

    // Letter B: the price with VAT is the stored amount; its total is that price times the quantity.
    ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'PreciosFinales'"));
    ejecutar(*db, QStringLiteral("UPDATE V_MV_CPTE SET CondicionIva = '3'"));
    // The stored total of 1 is deliberately out of step with price and quantity, so the totals
    // below can only come from the multiplication.
    ejecutar(*db, QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET Cantidad = 2, Total = 1"));
    for (bool convertir : {false, true}) {
        a.ConvertirMoneda = convertir;
        disponer(QStringLiteral("FC"));
        cargar(a);
        EXPECT_EQ(celda(1, ColArticulo::PrecioConIVA),
                  convertir ? QStringLiteral("242") : QStringLiteral("121"));
        // The total follows the converted price: 121 x 2 = 242 without conversion and 242 x 2 =
        // 484 with it.
        EXPECT_EQ(celda(1, ColArticulo::Total), convertir ? QStringLiteral("484") : QStringLiteral("242"));
    }
}

TEST_F(Articulos, ComodatoTasaYDatosDelMaestro)
{
    ajuste("PIVA", "21");
    // Built after the setting is stored, because the object takes the rate when it is constructed;
    // the loads below are given this object.
    ClsCmnCptes objeto; // reads PIVA now
    ModGlobal::gLoteAutomaticoIngreso = false;
    insertar(QStringLiteral("V_TA_TipoArticulo"), {{"IDTIPO", "   1"}, {"DESCRIPCION", "Repuestos"}});
    // The master row mixes ones, zeros, a NULL and texts with blanks around them, to show how each
    // reaches the grid. Its VAT rate, 10.5, differs from the general 21 so that the source of the
    // rate can be told.
    maestro("A", {{"idTipo", "   1"},
                  {"Presentacion", " Caja "},
                  {"Exento", 0},
                  {"UsaSerie", 1},
                  {"UsaLote", 0},
                  {"Perecedero", 1},
                  {"UsaTalle", Valor::Null()},
                  {"PIDEEQUIVALENCIA", 1},
                  {"pesable", 0},
                  {"codigobarra", " 779 "},
                  {"CuentaContable", "4110"},
                  {"CodigoArtProveedor", "P'1"},
                  {"TasaIVA", 10.5}});
    struct Caso {
        const char *tc, *destino, *comodato;
        bool programaProforma;
        const char *tasa, *col91;
    };
    // The line stores a rate of 0. An order on loan takes the general 21; with the proforma
    // program and a loan mark other than 1 the master's 10.5 is used. An FP turned into NCFP keeps
    // the stored 0, while one turned into FC takes 21.
    const Caso casos[] = {
        {"NP", "", "1", false, "21", "1"},
        {"NP", "", "x", true, "10,5", "0"},
        {"FP", "NCFP", "", false, "0", "0"},
        {"FP", "FC", "", false, "21", "0"},
    };
    for (const Caso &c : casos) {
        // Every case uses the same document number, so the rows of the previous one have to go or
        // the load would find them too.
        ejecutar(*db, QStringLiteral("DELETE FROM V_MV_CPTE"));
        ejecutar(*db, QStringLiteral("DELETE FROM V_MV_CPTEINSUMOS"));
        cabecera(QString::fromLatin1(c.tc), QStringLiteral("000100000001A"), {{"EnComodato", c.comodato}});
        linea(c.tc, "A", {{"Cantidad", 1}, {"AlicIVA", 0}, {"PorcDto", 5}, {"idLista", "1"}});
        ProgramasSuite::fijarProgramaPedidoAProforma(c.programaProforma ? ToziJix2::NombreEjecutable()
                                                                        : QString());
        disponer(QString::fromLatin1(c.tc));
        ClsCmnCptes::ArgumentosCarga a = carga(c.tc, c.destino);
        cargar(a, &objeto);
        EXPECT_EQ(celda(1, ColArticulo::TasaIVA), QString::fromLatin1(c.tasa)) << c.tc << c.destino;
        EXPECT_EQ(celda(1, ColArticulo::EnComodato), QString::fromLatin1(c.col91)) << c.tc << c.comodato;
    }
    // The remaining cells are read from the load of the last case; the master row was the same in
    // all of them.
    EXPECT_EQ(celda(1, ColArticulo::DescTipoArticulo), QStringLiteral("Repuestos"));
    EXPECT_EQ(celda(1, ColArticulo::Presentacion), QStringLiteral("Caja"));
    EXPECT_EQ(celda(1, ColArticulo::Exento), QStringLiteral("0"));
    // Flags are shown as -1 for a stored 1 and as 0 for a stored 0. A NULL, as in UsaTalle, also
    // counts as 0.
    EXPECT_EQ(celda(1, ColArticulo::PideSerie), QStringLiteral("-1"));
    EXPECT_EQ(celda(1, ColArticulo::PideLote), QStringLiteral("0"));
    EXPECT_EQ(celda(1, ColArticulo::Perecedero), QStringLiteral("-1"));
    EXPECT_EQ(celda(1, ColArticulo::PideTalle), QStringLiteral("0"));
    EXPECT_EQ(celda(1, ColArticulo::PideEquivalencia), QStringLiteral("-1"));
    EXPECT_EQ(celda(1, ColArticulo::Pesable), QStringLiteral("0"));
    EXPECT_EQ(celda(1, ColArticulo::CodigoBarra), QStringLiteral("779"));
    EXPECT_EQ(celda(1, ColArticulo::CuentaContable), QStringLiteral("4110"));
    EXPECT_EQ(celda(1, ColArticulo::CodigoProveedor), QStringLiteral("P'1"));
    EXPECT_EQ(celda(1, ColArticulo::TipoCoeficiente), QStringLiteral("*"));
    // Discount and price list come from the stored line, not from the master, which has neither in
    // this test.
    EXPECT_EQ(celda(1, ColArticulo::PorcDto), QStringLiteral("5"));
    EXPECT_EQ(celda(1, ColArticulo::Lista), QStringLiteral("1"));
}

// ---- Amounts, costs and final prices ---------------------------------------------------------------

TEST_F(Articulos, ImportesYCostos)
{
    // Final prices and letter A are both set, the situation in which the line below is recognised
    // as carrying its VAT only in TotalFinal.
    ajuste("PreciosFinales", "SI");
    ajuste("CONDIVA", "1");
    cabecera(QStringLiteral("FC"), QStringLiteral("000100000001A"),
             {{"CondicionIva", "1"}, {"Cotizacion", 2}});
    // Equal amounts with and without VAT, a total with taxes above the total: a final-price line.
    linea("FC", "A",
          {{"Cantidad", 2},
           {"Importe", 100},
           {"Importe_S_IVA", 100},
           {"Total", 200},
           {"TotalFinal", 242},
           {"Exento", 1},
           {"idLista", "1"},
           {"Costo", 30},
           {"Impuestos", 1},
           {"iTc", 0.5},
           {"IdUnidad", "UN"},
           {"IdUnidadBase", "UN"}});
    ClsCmnCptes::ArgumentosCarga a = carga("FC", "FC");
    cargar(a);
    EXPECT_EQ(celda(1, ColArticulo::Coeficiente), QStringLiteral("1")); // CantidadUd null
    EXPECT_EQ(celda(1, ColArticulo::ListaConIVA), QStringLiteral("0")); // no price-list row
    // TotalFinal replaces the stored total of 200, and the unit price is worked back from it: 242
    // / 2 = 121, written with two fixed decimals, unlike the plain "100" of a price taken as
    // stored.
    EXPECT_EQ(celda(1, ColArticulo::Total), QStringLiteral("242"));
    EXPECT_EQ(celda(1, ColArticulo::PrecioUnitario), QStringLiteral("121,00"));
    EXPECT_EQ(celda(1, ColArticulo::Costo), QStringLiteral("30"));
    EXPECT_EQ(celda(1, ColArticulo::Impuestos), QStringLiteral("1"));
    EXPECT_EQ(celda(1, ColArticulo::ITC), QStringLiteral("0,5"));
    EXPECT_EQ(celda(1, ColArticulo::UnidadBase), QStringLiteral("UN"));

    // An invoice made into a credit note never takes the final price.
    disponer(QStringLiteral("NC"));
    // The stored row is unchanged, so only the destination decides between this result and the one
    // above.
    a.CpteDestino = QStringLiteral("NC");
    cargar(a);
    EXPECT_EQ(celda(1, ColArticulo::Total), QStringLiteral("200"));
    EXPECT_EQ(celda(1, ColArticulo::PrecioUnitario), QStringLiteral("100"));

    // A list with VAT: its flag.
    insertar(QStringLiteral("V_MA_PRECIOSCAB"), {{"IDLISTA", "   1"}, {"TIPOLISTA", "V"}, {"ConIva", 1}});
    // The list is stored as "   1" while the line holds just "1", so the code has to be padded
    // before the search finds the list.
    insertar(QStringLiteral("V_MA_PRECIOS"), {{"IDLISTA", "   1"}, {"IDARTICULO", articulo("A")}});
    maestro("A", {{"COSTO", 44}});
    disponer(QStringLiteral("FC"));
    cargar(a);
    EXPECT_EQ(celda(1, ColArticulo::ListaConIVA), QStringLiteral("-1"));

    // No list and no quantity: the total with taxes is the unit price itself.
    ejecutar(*db, QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET idLista = NULL, Cantidad = 0, Total = 0"));
    // Quantity 0 leaves nothing to divide TotalFinal by, which is why the whole 242 ends up as the
    // price. The destination goes back to FC because the credit note would not take the final
    // price.
    disponer(QStringLiteral("FC"));
    a.CpteDestino = QStringLiteral("FC");
    cargar(a);
    EXPECT_EQ(celda(1, ColArticulo::Total), QStringLiteral("242"));
    EXPECT_EQ(celda(1, ColArticulo::PrecioUnitario), QStringLiteral("242,00"));
}

TEST_F(Articulos, CostoDeUnaCompra)
{
    maestro("A", {{"COSTO", 44}});
    // The header goes to the purchase tables, with the C_ prefix, and includes the supplier
    // account, which the line below repeats.
    cabecera(QStringLiteral("FC"), QStringLiteral("000100000001A"), {{"CUENTA", "P1"}, {"Cotizacion", 3}},
             QStringLiteral("C_"));
    // The stored cost, 30, differs from the 44 of the master, so the cell tells which one was
    // used.
    insertar(QStringLiteral("C_MV_CPTEINSUMOS"), {{"TC", "FC"},
                                                  {"IDCOMPROBANTE", "000100000001A"},
                                                  {"CUENTA", "P1"},
                                                  {"IDARTICULO", articulo("A")},
                                                  {"Cantidad", 1},
                                                  {"Costo", 30},
                                                  {"PorcDto", 10},
                                                  {"Equiv_UDBase", 6},
                                                  {"IdUnidad", "CJ"},
                                                  {"IdUnidadBase", "UN"}});
    tipo("FCC2", "COMPRAS");
    // Header and line change type together; if only one did, the load would no longer find the
    // lines of the document.
    ejecutar(*db, QStringLiteral("UPDATE C_MV_CPTE SET TC = 'FCC2'"));
    ejecutar(*db, QStringLiteral("UPDATE C_MV_CPTEINSUMOS SET TC = 'FCC2'"));
    ClsCmnCptes::ArgumentosCarga a = argumentos(QStringLiteral("FCC2"), QStringLiteral("000100000001A"));
    a.Compras = true;
    a.Proveedor = QStringLiteral("P1");
    cargar(a);
    EXPECT_EQ(celda(1, ColArticulo::Costo), QStringLiteral("44")); // the master's current cost
    EXPECT_EQ(celda(1, ColArticulo::PorcDto), QStringLiteral("10"));
    // In a purchase the coefficient is read from Equiv_UDBase, here 6 base units per CJ.
    EXPECT_EQ(celda(1, ColArticulo::Coeficiente), QStringLiteral("6"));
    EXPECT_EQ(celda(1, ColArticulo::Lista), QString()); // no sales columns

    a.ConvertirMoneda = true;
    disponer(QStringLiteral("FCC2"));
    cargar(a);
    // With conversion the cost is 30 x 3 = 90. The master's cost would have given 132.
    EXPECT_EQ(celda(1, ColArticulo::Costo), QStringLiteral("90")); // the stored cost times the rate
}

TEST_F(Articulos, CodigosConApostrofo)
{
    // The apostrophe takes the place of a digit, so the number keeps its usual length of 13
    // characters. From here on each code used in a search has one: document, article, type and
    // price list.
    const QString id = QStringLiteral("0001000'0001A");
    insertar(QStringLiteral("V_TA_TipoArticulo"), {{"IDTIPO", "  'T"}, {"DESCRIPCION", "Tipo'1"}});
    maestro("O'K", {{"idTipo", "  'T"}});
    // The list code is padded to four places here, while the line stores it as '1 without blanks;
    // the flag checked at the end shows that both still meet.
    insertar(QStringLiteral("V_MA_PRECIOSCAB"), {{"IDLISTA", "  '1"}, {"TIPOLISTA", "V"}, {"ConIva", 1}});
    insertar(QStringLiteral("V_MA_PRECIOS"), {{"IDLISTA", "  '1"}, {"IDARTICULO", articulo("O'K")}});
    ajuste("EntregaParcialRemito", "SI");
    cabecera(QStringLiteral("NP"), id, {{"IdReparto", 0}});
    linea("NP", "O'K", {{"Cantidad", 10}, {"idLista", "'1"}}, "0001000'0001A");
    // Two invoices made from the order applied 1 and 2 of the article.
    for (const auto &[factura, cantidad] : {std::pair{"000100000098A", 1}, std::pair{"000100000099A", 2}})
        insertar(QStringLiteral("V_MV_INSUMOS_APLICACION"), {{"TC", "FC"},
                                                             {"IDCOMPROBANTE", factura},
                                                             {"TCO_ORIGEN", "NP"},
                                                             {"IDCOMPROBANTEORIGEN", id},
                                                             {"IDARTICULO", articulo("O'K")},
                                                             {"CANTIDAD", cantidad}});

    ClsCmnCptes::ArgumentosCarga a = argumentos(QStringLiteral("NP"), id);
    cargar(a);
    EXPECT_EQ(codigos(), lista({"O'K", ""}));
    // The two applications add up, 1 + 2 = 3, and the pending part shown in the cell is 10 - 3 =
    // 7.
    EXPECT_DOUBLE_EQ(cantidades[QStringLiteral("O'K")].second, 3);
    EXPECT_EQ(celda(1, ColArticulo::Cantidad), QStringLiteral("7"));
    EXPECT_EQ(celda(1, ColArticulo::DescTipoArticulo), QStringLiteral("Tipo'1"));
    EXPECT_EQ(celda(1, ColArticulo::ListaConIVA), QStringLiteral("-1"));
}

TEST_F(Articulos, UnNuloDondeSeLeeUnNumeroVaALaTrampa)
{
    cabecera(QStringLiteral("NP"), QStringLiteral("000100000001A"), {{"IdReparto", 0}});
    // The quantity is NULL while the base unit has a value; the unit is checked later to show that
    // columns after the failure were still written.
    linea("NP", "A", {{"Cantidad", Valor::Null()}, {"IdUnidadBase", "UN"}});
    linea("NP", "B", {{"Cantidad", 2}});
    // Ignore: the line's quantities and its quantity column fail; the rest of the line and the
    // next line load, each into its own row.
    dialogos().responder(vbIgnore);
    // Two answers are queued because the same NULL is read in two places, and each read raises its
    // own dialog.
    dialogos().responder(vbIgnore);
    ClsCmnCptes::ArgumentosCarga a = carga("NP");
    cargar(a);
    EXPECT_EQ(dialogos().vistos().size(), 2);
    EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("AsignarDatosComprobante")));
    EXPECT_EQ(codigos(), lista({"A", "B", ""}));
    // The failed step wrote nothing, so the cell is blank and not 0.
    EXPECT_EQ(celda(1, ColArticulo::Cantidad), QString());
    EXPECT_EQ(celda(1, ColArticulo::UnidadEquiv), QStringLiteral("UN"));
    // B sits in row 2 with its own quantity, so the failure in A neither shifted the rows nor left
    // values behind for the next line.
    EXPECT_EQ(celda(2, ColArticulo::Cantidad), QStringLiteral("2"));

    // Abort: the load ends at the line.
    disponer(QStringLiteral("NP"));
    // One answer is enough, as the first dialog already ends the load.
    dialogos().responder(vbAbort);
    cargar(a);
    // A single blank row remains: the load ended before the code of A was written, and B was not
    // reached.
    EXPECT_EQ(codigos(), lista({""}));
}

} // namespace
