// A stored document copied into the sales grids: modes and quantities, purchase sources, the rows of
// the three grids, the attributes of copied article lines, the VAT-inclusive unit price, exemption,
// rates, measures and the merge of equal lines, task lines, the error trap and hostile keys; the delivery
// runs (the trip typed, the delivery note in the runs). On the engine of this run.
#include "document/cargador_prueba.h"
#include "document/pendientes/copia_comprobante.h"
#include "document/pendientes/repartos.h"
#include "document/pendientes/tbrcargacpte.h"
#include "platform/ado/ado.h"
#include "support/log_errores_prueba.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace {

using prueba::Campos;

// The sales form as the copy and the runs reach it.
class AnfitrionCopia : public AnfitrionCargaCpte {
public:
    // The type of the form that receives the copy; a credit note (NC, NCFP) turns the sign of a
    // copied delivery note.
    QString tipo = QStringLiteral("FC");
    bool loteAutomatico = false;
    std::map<QString, QString> campos; // by DataField, lower case

    BanderasCargaCpte Banderas() override { return {}; }
    // The name is lowered before the lookup, so the map's keys have to be lower case; an unknown
    // name gives empty text and adds no entry.
    QString Campo(const QString &DataField) override
    {
        const auto it = campos.find(DataField.toLower());
        return it == campos.end() ? QString() : it->second;
    }
    QString FNTC() override { return tipo; }
    QString LblTC() override { return QString(); }
    bool AsignacionAutomaticaDeLoteING() override { return loteAutomatico; }
    void GrabarEnabled(bool) override {}
    void LimpiaCuentaValidada() override {}
    void LimpiaDesdeRemitoReparto() override {}
    void FijaCertificadoAvance(const QString &) override {}
    void FijaIdComplementoTransporte(const QString &) override {}
    bool ConsultaSelectiva(const Condicion &, const QString &) override { return false; }
    bool VerificaDiferenciasPrecios() override { return false; }
    bool CargarMutuales() override { return false; }
    void CargaBonos(const QString &) override {}
    std::optional<QString> FiltroOCPend(bool) override { return std::nullopt; }
    FinCarga CargaComprobante(const DocumentoACargar &, ModGlobal::TrampaErrores &) override
    {
        return FinCarga::NoDisponible;
    }
    void DeshabilitaInsercion() override {}
    void CargaNCPE(const QString &, const QString &) override {}
    void Quenda_TrasRecogida() override {}
};

class CopiaCpte : public prueba::ConCargador {
protected:
    // The base goes first, since tipo and ajuste write into the test database it prepares.
    void SetUp() override
    {
        ConCargador::SetUp();
        tipo("PR", "VADOZA");
        ajuste("CONDIVA", "1");
    }

    // The key columns go in front of mas and replace nothing: a column given again in mas would
    // stand twice in the insert. The quantity has no default, so each test states its own. The
    // prefix "C_" writes to the purchase twin of the table.
    void linea(const QString &tc, const QString &clave, const char *art, Campos mas = {},
               const QString &prefijo = QStringLiteral("V_"))
    {
        mas.insert(mas.begin(), {{"TC", tc},
                                 {"IDCOMPROBANTE", clave},
                                 {"IDARTICULO", articulo(art)},
                                 {"DESCRIPCION", QStringLiteral("Artículo ") + QString::fromUtf8(art)}});
        insertar(prefijo + QStringLiteral("MV_CPTEINSUMOS"), mas);
    }
    // An article's own record. A line may name an article without one, as NOESTA does, and is
    // still copied.
    void maestro(const char *art, Campos mas = {})
    {
        mas.insert(mas.begin(), {{"IDARTICULO", articulo(art)}});
        insertar(QStringLiteral("V_MA_ARTICULOS"), mas);
    }
    // Writes a note of kind OC, the kind the copy takes into the third grid; another kind has to
    // be inserted by hand.
    void nota(const QString &tc, const QString &clave, const char *texto, Campos mas = {})
    {
        mas.insert(mas.begin(),
                   {{"TC", tc}, {"IDCOMPROBANTE", clave}, {"OBSERVACION", texto}, {"TIPO_OBS", "OC"}});
        insertar(QStringLiteral("V_MV_CPTE_OBSERV"), mas);
    }
    // Sets only the type and the identifier; the rest keeps the struct's defaults, so a fresh call
    // also drops what an earlier copy wrote back.
    static ArgumentosPresupuesto args(const QString &tc, const QString &id)
    {
        ArgumentosPresupuesto a;
        a.TC = tc;
        a.SucNroLetra = id;
        return a;
    }
    // Takes the struct by reference because the copy writes results into it, such as IdRepartoRM
    // and LrcsCpte. The grids are not laid out here: a second call goes on after the rows of the
    // first, and a test that wants empty grids calls disponer before.
    void copiar(ArgumentosPresupuesto &a)
    {
        a.MSFlexGrid1 = &g1;
        a.MSFlexGrid2 = &g2;
        a.MSFlexGrid3 = &g3;
        CopiaComprobante(anfitrion, cmn).AsignarDatosPresupuesto(a);
    }
    QString celda(int fila, int col) const { return g2.TextMatrix(fila, col); }
    // Keeps the blank row that a finished copy leaves at the end, so an expected list ends in an
    // empty text; after an aborted copy that row may be missing.
    QStringList codigos() const
    {
        QStringList r;
        for (int f = 1; f < g2.Rows(); ++f)
            r << g2.TextMatrix(f, ColArticulo::Codigo);
        return r;
    }

    AnfitrionCopia anfitrion;
    const QString id = QStringLiteral("000100000001A");
};

// ---- Modes and quantities ---------------------------------------------------------------------------

TEST_F(CopiaCpte, SignoYCantidadPendiente)
{
    // Each case stores one line and reads back the quantity the copy wrote: turned in sign in the
    // returning modes, less what was applied or moved in the others.
    struct CasoSigno {
        const char *tc;
        const char *formulario; // the form's type
        int repartoRM;          // IdRepartoRM passed in
        double cantidad;
        Valor reparto;       // the stored header's IdReparto
        double aplicada;     // applied elsewhere (application view)
        double movido;       // moved in stock by the runs
        const char *parcial; // EntregaParcialRemito
        const char *col8;
        // The run number after the copy comes from the stored header, not from what was passed: in
        // the first case -98 goes in, the header holds null, and 0 comes out.
        int repartoDevuelto;
    };
    // With EntregaParcialRemito at SI, 10 stored and 4 applied leave 6; 12 applied leave 0, not
    // -2; at NO the 10 stay whole. A stored -3 stays -3 on a delivery note but becomes 0 on a
    // quote.
    const CasoSigno casos[] = {
        {"PR", "FC", -98, 5, Valor::Null(), 0, 0, "SI", "-5", 0}, // loan return
        {"RM", "NC", 0, 5, Valor(0), 0, 0, "SI", "-5", 0},        // a remito into a credit note
        {"RM", "NCFP", 0, 5, Valor(7), 0, 0, "NO", "-5", 7},
        {"RM", "FC", 0, 10, Valor(0), 4, 0, "SI", "6", 0},  // partial delivery
        {"RM", "FC", 0, 10, Valor(0), 12, 0, "SI", "0", 0}, // more applied than stored
        {"RM", "FC", 0, 10, Valor(0), 4, 0, "NO", "10", 0}, // no partial deliveries
        {"NP", "FC", 0, 10, Valor(0), 3, 0, "SI", "7", 0},
        {"PR", "FC", 0, 10, Valor(0), 4, 0, "SI", "10", 0}, // a quote applies nothing
        {"RM", "FC", 0, -3, Valor(0), 0, 0, "SI", "-3", 0}, // a returned article
        {"PR", "FC", 0, -3, Valor(0), 0, 0, "SI", "0", 0},
        {"RM", "FC", 0, 10, Valor(-1), 0, 8, "NO", "2", -1}, // runs: 2 still pending
        {"RM", "FC", 0, 10, Valor(-2), 4, 8, "SI", "6", -2}, // -2 takes no run deduction
    };
    int n = 0;
    for (const CasoSigno &c : casos) {
        // A key of its own for each case, since the application and stock rows of earlier cases
        // stay in the database and would be deducted from a shared document.
        const QString clave = QStringLiteral("0001%1A").arg(++n, 8, 10, QChar(u'0'));
        const QString tc = QString::fromLatin1(c.tc);
        cabecera(tc, clave, {{"IdReparto", c.reparto}});
        linea(tc, clave, "A", {{"Cantidad", c.cantidad}});
        // An invoice has already taken this quantity; its row points back to the case's document
        // through TCO_ORIGEN and IDCOMPROBANTEORIGEN.
        if (c.aplicada != 0)
            insertar(QStringLiteral("V_MV_INSUMOS_APLICACION"), {{"TC", "FC"},
                                                                 {"IDCOMPROBANTE", "000100009999A"},
                                                                 {"TCO_ORIGEN", tc},
                                                                 {"IDCOMPROBANTEORIGEN", clave},
                                                                 {"IDARTICULO", articulo("A")},
                                                                 {"CANTIDAD", c.aplicada}});
        // Only a header with -1 makes these count: 10 less 8 moved is 2, while with -2 the 8 are
        // ignored and the 4 applied are deducted, leaving 6.
        if (c.movido != 0)
            insertar(QStringLiteral("V_MV_STOCK"), {{"TC", tc},
                                                    {"IDCOMPROBANTE", clave},
                                                    {"IDARTICULO", articulo("A")},
                                                    {"CANTIDAD", c.movido}});
        ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'EntregaParcialRemito'"));
        ajuste("EntregaParcialRemito", c.parcial);
        anfitrion.tipo = QString::fromLatin1(c.formulario);
        disponer(tc);
        ArgumentosPresupuesto a = args(tc, clave);
        a.IdRepartoRM = std::int16_t(c.repartoRM);
        copiar(a);
        // One filled row and the blank one after it; a line whose pending quantity is 0 is copied
        // too, not skipped.
        EXPECT_EQ(codigos(), QStringList({QStringLiteral("A"), QString()})) << n;
        EXPECT_EQ(celda(1, ColArticulo::Cantidad), QString::fromLatin1(c.col8)) << n;
        EXPECT_EQ(a.IdRepartoRM, c.repartoDevuelto) << n;
    }
    // The cases ran without an error, for the trap would have shown a message.
    EXPECT_TRUE(dialogos().vistos().isEmpty());
}

// A purchase document is known by type, identifier and supplier account together. The account also
// carries a quote and a condition, which must stay part of the value.
TEST_F(CopiaCpte, FuentesDeCompras)
{
    // A purchase document: the "C_" tables under the supplier's account, its quantities whole.
    const QString proveedor = QStringLiteral("P'1 OR 1=1");
    cabecera(QStringLiteral("RM"), id, {{"CUENTA", proveedor}, {"IdReparto", 4}}, QStringLiteral("C_"));
    // The same type and identifier under another supplier. Its line B must not appear, so the
    // account has to take part in the lookup of the lines as well as of the header.
    cabecera(QStringLiteral("RM"), id, {{"CUENTA", "OTRO"}}, QStringLiteral("C_"));
    linea(QStringLiteral("RM"), id, "A",
          {{"CUENTA", proveedor}, {"Cantidad", 10}, {"PorcDto", 5}, {"idLista", "1"}}, QStringLiteral("C_"));
    linea(QStringLiteral("RM"), id, "B", {{"CUENTA", "OTRO"}, {"Cantidad", 1}}, QStringLiteral("C_"));
    linea(QStringLiteral("RM"), id, "C", {{"Cantidad", 1}}); // the sales twin is not read
    // With partial deliveries on, a sales note would drop to 6 because of these 4; the purchase
    // copy keeps 10.
    insertar(QStringLiteral("V_MV_INSUMOS_APLICACION"), {{"TC", "FC"},
                                                         {"IDCOMPROBANTE", "000100009999A"},
                                                         {"TCO_ORIGEN", "RM"},
                                                         {"IDCOMPROBANTEORIGEN", id},
                                                         {"IDARTICULO", articulo("A")},
                                                         {"CANTIDAD", 4}});
    ajuste("EntregaParcialRemito", "SI");
    ArgumentosPresupuesto a = args(QStringLiteral("RM"), id);
    a.Compras = true;
    a.Proveedor = proveedor;
    copiar(a);
    EXPECT_EQ(codigos(), QStringList({QStringLiteral("A"), QString()}));
    EXPECT_EQ(celda(1, ColArticulo::Cantidad), QStringLiteral("10"));
    EXPECT_EQ(celda(1, ColArticulo::PorcDto), QStringLiteral("5")); // a sales-system type
    EXPECT_EQ(a.IdRepartoRM, 4);

    // A type of the purchase system: no discount, list or loan columns, and IdRepartoRM as passed.
    ejecutar(*db, QStringLiteral("UPDATE C_MV_CPTE SET TC = 'FCC'"));
    // Header and lines change type together, as the copy looks both up under the one type it is
    // given.
    ejecutar(*db, QStringLiteral("UPDATE C_MV_CPTEINSUMOS SET TC = 'FCC'"));
    disponer(QStringLiteral("FCC"));
    a = args(QStringLiteral("FCC"), id);
    a.Compras = true;
    a.Proveedor = proveedor;
    // Differs from the header's 4, so a 9 afterwards shows that the stored number was not taken.
    a.IdRepartoRM = 9;
    copiar(a);
    EXPECT_EQ(codigos(), QStringList({QStringLiteral("A"), QString()}));
    // The line still stores discount 5 and list 1; the empty cells come from the type, not from
    // missing data.
    for (int col : {ColArticulo::PorcDto, ColArticulo::Lista, ColArticulo::EnComodato})
        EXPECT_EQ(celda(1, col), QString()) << col;
    EXPECT_EQ(a.IdRepartoRM, 9);
}

// ---- Rows of the three grids ------------------------------------------------------------------------

TEST_F(CopiaCpte, FilasDeLasGrillas)
{
    // Only this header is marked as on loan. Its lines show 1 and the other document's line shows
    // 0, so the flag travels from the header to each of its rows.
    cabecera(QStringLiteral("PR"), id, {{"EnComodato", "1"}});
    linea(QStringLiteral("PR"), id, "A", {{"Cantidad", 1}});
    linea(QStringLiteral("PR"), id, "B", {{"Cantidad", 2}});
    const QString otro = QStringLiteral("000100000002A");
    cabecera(QStringLiteral("PR"), otro);
    linea(QStringLiteral("PR"), otro, "C", {{"Cantidad", 3}});
    disponer(QStringLiteral("FC"));
    // A marker in the operator's own row: a copy that cleared the task grid or laid it out again
    // would lose it.
    g1.setTextMatrix(1, ColTarea::Codigo, QStringLiteral("tarea del operador"));
    const int filas1 = g1.Rows(), filas3 = g3.Rows();

    ArgumentosPresupuesto a = args(QStringLiteral("PR"), id);
    copiar(a);
    // No layout comes between the two copies, so the second has to start in the blank row that the
    // first one left.
    a = args(QStringLiteral("PR"), otro);
    copiar(a);
    // No task lines and no notes: those grids untouched, not even a row added.
    EXPECT_EQ(g1.Rows(), filas1);
    EXPECT_EQ(g1.TextMatrix(1, ColTarea::Codigo), QStringLiteral("tarea del operador"));
    EXPECT_EQ(g3.Rows(), filas3);
    // The second document follows the first without a gap.
    EXPECT_EQ(codigos(),
              QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QString()}));
    EXPECT_EQ(celda(2, ColArticulo::Cantidad), QStringLiteral("2"));
    EXPECT_EQ(celda(1, ColArticulo::EnComodato), QStringLiteral("1"));
    EXPECT_EQ(celda(3, ColArticulo::EnComodato), QStringLiteral("0"));

    // A row left filled by an earlier copy is never overwritten (nothing merged here).
    g2.setTextMatrix(g2.Rows() - 1, ColArticulo::Codigo, QStringLiteral("X"));
    // The struct still names the second document, so its line C comes once more and goes below X.
    // Completion is off because complete lines of the same article and unit are merged.
    a.CompletarLinea = false;
    copiar(a);
    EXPECT_EQ(codigos(), QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                      QStringLiteral("X"), QStringLiteral("C"), QString()}));
}

// The lines of an order note come by ascending PALLETS: A, B and C are stored with 3, 1 and 2, and
// come out as B, C, A.
TEST_F(CopiaCpte, NotaDePedidoPorPalletsYOtrosConceptos)
{
    cabecera(QStringLiteral("NP"), id, {{"Cotizacion", 350}});
    linea(QStringLiteral("NP"), id, "A", {{"Cantidad", 1}, {"PALLETS", 3}});
    linea(QStringLiteral("NP"), id, "B", {{"Cantidad", 1}, {"PALLETS", 1}});
    linea(QStringLiteral("NP"), id, "C", {{"Cantidad", 1}, {"PALLETS", 2}});
    // Blanks around the text are trimmed, and amounts are written with a decimal comma and two
    // places: 1.5 reads 1,50.
    nota(QStringLiteral("NP"), id, "  Flete  ", {{"Importe", 2}, {"Importe_S_IVA", 1.5}});
    // Its amounts are null and must show as empty cells rather than as 0.
    nota(QStringLiteral("NP"), id, "Sin importe");
    // Of kind OB, so it stays out of the third grid.
    insertar(QStringLiteral("V_MV_CPTE_OBSERV"),
             {{"TC", "NP"}, {"IDCOMPROBANTE", id}, {"OBSERVACION", "Otra"}, {"TIPO_OBS", "OB"}});
    ArgumentosPresupuesto a = args(QStringLiteral("NP"), id);
    copiar(a);
    EXPECT_EQ(codigos(),
              QStringList({QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("A"), QString()}));
    // Heading, the two OC notes and a blank row.
    ASSERT_EQ(g3.Rows(), 4);
    EXPECT_EQ(g3.TextMatrix(1, ColOtroConcepto::Detalle), QStringLiteral("Flete"));
    EXPECT_EQ(g3.TextMatrix(1, ColOtroConcepto::Importe), QStringLiteral("2,00"));
    EXPECT_EQ(g3.TextMatrix(1, ColOtroConcepto::ImporteSinIVA), QStringLiteral("1,50"));
    EXPECT_EQ(g3.TextMatrix(2, ColOtroConcepto::Importe), QString());

    // Converted at the rate: 2 becomes 700 with the system's decimals; a null amount stays empty.
    disponer(QStringLiteral("FC"));
    // The rate is the header's Cotizacion: 2 x 350 = 700 and 1.5 x 350 = 525.
    a.ConvertirMoneda = true;
    copiar(a);
    EXPECT_EQ(g3.TextMatrix(1, ColOtroConcepto::Importe), QStringLiteral("700,00"));
    EXPECT_EQ(g3.TextMatrix(1, ColOtroConcepto::ImporteSinIVA), QStringLiteral("525,00"));
    EXPECT_EQ(g3.TextMatrix(2, ColOtroConcepto::Importe), QString());
    EXPECT_EQ(g3.TextMatrix(1, ColOtroConcepto::Cuenta), QString());
}

// ---- Attributes of copied article lines -------------------------------------------------------------

TEST_F(CopiaCpte, AtributosDelArticulo)
{
    // The type's key is stored with leading blanks, and the article refers to it with the same
    // ones; the description in the grid comes from this table.
    insertar(QStringLiteral("V_TA_TipoArticulo"), {{"IDTIPO", "   1"}, {"DESCRIPCION", "Repuestos"}});
    // Each flag is on, and a stored 1 shows in the grid as -1, the value of True in Visual Basic.
    maestro("LOTE", {{"idTipo", "   1"},
                     {"UsaLote", 1},
                     {"UsaSerie", 1},
                     {"Perecedero", 1},
                     {"UsaTalle", 1},
                     {"pesable", 1},
                     {"codigobarra", "779"},
                     {"CuentaContable", "4110"},
                     {"Presentacion", "Caja"}});
    // A null UsaTalle next to a UsaLote of 0: both must read as 0 in the grid.
    maestro("SINLOTE", {{"UsaLote", 0}, {"UsaTalle", Valor::Null()}});
    maestro("SINSTOCK", {{"UsaLote", 0}, {"NO_CONTROLA_STOCK", 1}});
    cabecera(QStringLiteral("RM"), id);
    // The equivalence 6 and the base unit UN go into Coeficiente and UnidadBase, and the blanks
    // around the lot must be gone in the grid.
    linea(QStringLiteral("RM"), id, "LOTE",
          {{"Cantidad", 1},
           {"IdUnidad", "CJ"},
           {"Equiv_UDBase", 6},
           {"IdUnidadBase", "UN"},
           {"Nro_Lote", " L1 "},
           {"Nro_Serie", "S1"},
           {"ControladoPor", "AD"},
           {"IdOrigen", "OR"}});
    // An empty presentation is a stored value and stays empty; LOTE's line stores none and takes
    // its article's "Caja".
    linea(QStringLiteral("RM"), id, "SINLOTE", {{"Cantidad", 1}, {"IdUnidad", "KG"}, {"Presentacion", ""}});
    linea(QStringLiteral("RM"), id, "SINSTOCK", {{"Cantidad", 1}, {"Presentacion", "Bolsa"}});
    // No article record exists for this code: what the line itself stores is copied, and what
    // would come from the article stays empty.
    linea(QStringLiteral("RM"), id, "NOESTA", {{"Cantidad", 1}, {"Costo", 5}});

    // One cell of the grid, with the text expected without and with automatic lot assignment.
    struct CasoAtributo {
        int fila;
        int col;
        const char *sinAutomatico;
        const char *conAutomatico;
    };
    // The two expected texts differ only in PideLote of the articles without lots: SINLOTE goes
    // from 0 to -1, and SINSTOCK, which has no stock control, from 0 to -0.
    const CasoAtributo casos[] = {
        {1, ColArticulo::DescTipoArticulo, "Repuestos", "Repuestos"},
        {1, ColArticulo::Presentacion, "Caja", "Caja"},
        {1, ColArticulo::PideSerie, "-1", "-1"},
        {1, ColArticulo::PideLote, "-1", "-1"},
        {1, ColArticulo::Perecedero, "-1", "-1"},
        {1, ColArticulo::TipoCoeficiente, "*", "*"},
        {1, ColArticulo::PideTalle, "-1", "-1"},
        {1, ColArticulo::Pesable, "-1", "-1"},
        {1, ColArticulo::CodigoBarra, "779", "779"},
        {1, ColArticulo::CuentaContable, "4110", "4110"},
        {1, ColArticulo::Coeficiente, "6", "6"},
        {1, ColArticulo::UnidadBase, "UN", "UN"},
        {1, ColArticulo::NroLote, "L1", "L1"},
        {1, ColArticulo::NroSerie, "S1", "S1"},
        {1, ColArticulo::LoteAduana, "AD", "AD"},
        {1, ColArticulo::LoteOrigen, "OR", "OR"},
        {2, ColArticulo::PideLote, "0", "-1"}, // an article without lots
        {2, ColArticulo::PideTalle, "0", "0"}, // a null UsaTalle
        {2, ColArticulo::PideSerie, "0", "0"},
        {2, ColArticulo::Coeficiente, "1", "1"},  // a null Equiv_UDBase
        {2, ColArticulo::UnidadBase, "KG", "KG"}, // a null base unit: the line's unit
        {2, ColArticulo::Presentacion, "", ""},   // an empty stored presentation
        {3, ColArticulo::PideLote, "0", "-0"},    // without stock control
        {3, ColArticulo::Presentacion, "Bolsa", "Bolsa"},
        // Not found: the article columns empty, the rest filled.
        {4, ColArticulo::TipoCoeficiente, "", ""},
        {4, ColArticulo::PideLote, "", ""},
        {4, ColArticulo::DescTipoArticulo, "", ""},
        {4, ColArticulo::Costo, "5", "5"},
        {4, ColArticulo::Coeficiente, "1", "1"},
        {4, ColArticulo::Descripcion, "Artículo NOESTA", "Artículo NOESTA"},
    };
    for (bool automatico : {false, true}) {
        anfitrion.loteAutomatico = automatico;
        disponer(QStringLiteral("FC"));
        ArgumentosPresupuesto a = args(QStringLiteral("RM"), id);
        copiar(a);
        // Heading, four lines and the blank row. An ASSERT, because the loop below reads rows 1 to
        // 4.
        ASSERT_EQ(g2.Rows(), 6);
        for (const CasoAtributo &c : casos)
            EXPECT_EQ(celda(c.fila, c.col), QString::fromUtf8(automatico ? c.conAutomatico : c.sinAutomatico))
                << automatico << " fila " << c.fila << " col " << c.col;
    }

    // An order note carries no lots, serials, origin or customs.
    ejecutar(*db, QStringLiteral("UPDATE V_MV_CPTE SET TC = 'NP'"));
    // The lot, serial, origin and customs values stay in the stored line, so the empty cells
    // checked below come from the type alone.
    ejecutar(*db, QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET TC = 'NP'"));
    disponer(QStringLiteral("FC"));
    // Blanks and lower case in the type are accepted: " np " finds the NP document and gets its
    // rules.
    ArgumentosPresupuesto a = args(QStringLiteral(" np "), id);
    copiar(a);
    for (int col :
         {ColArticulo::NroLote, ColArticulo::NroSerie, ColArticulo::LoteOrigen, ColArticulo::LoteAduana})
        EXPECT_EQ(celda(1, col), QString()) << col;
}

TEST_F(CopiaCpte, PrecioConIVAYMontosConvertidos)
{
    // The list is marked as including VAT, which shows as -1 in ListaConIVA. Its key has leading
    // blanks while the lines store a plain "1": the two must still meet.
    insertar(QStringLiteral("V_MA_PRECIOSCAB"), {{"IDLISTA", "   1"}, {"TIPOLISTA", "V"}, {"ConIva", 1}});
    for (const char *art : {"A", "B"}) {
        insertar(QStringLiteral("V_MA_PRECIOS"), {{"IDLISTA", "   1"}, {"IDARTICULO", articulo(art)}});
        maestro(art);
    }
    // Cotizacion 2 serves the converting copy further down; CondicionIva 3 gives the letter B and
    // is changed to 1 later for the letter A.
    cabecera(QStringLiteral("PR"), id, {{"Cotizacion", 2}, {"CondicionIva", "3"}});
    // Amounts shared by both lines, which differ only in article and quantity. The final total of
    // 484 for 4 units gives the price of 121 checked below.
    const Campos importes = {{"idLista", "1"}, {"Importe", 100},       {"Importe_S_IVA", 100},
                             {"Total", 400},   {"TotalFinal", 484},    {"Costo", 10},
                             {"Impuestos", 3}, {"iTc", Valor::Null()}, {"Exento", 0}};
    Campos cuatro = importes;
    cuatro.push_back({"Cantidad", 4});
    linea(QStringLiteral("PR"), id, "A", cuatro);
    // With quantity 0 there is nothing to divide the final total by, so line B keeps its stored
    // price of 100.
    Campos cero = importes;
    cero.push_back({"Cantidad", 0});
    linea(QStringLiteral("PR"), id, "B", cero);

    ArgumentosPresupuesto a = args(QStringLiteral("PR"), id);
    copiar(a);
    EXPECT_EQ(celda(1, ColArticulo::ListaConIVA), QStringLiteral("-1"));
    EXPECT_EQ(celda(1, ColArticulo::PrecioUnitario), QStringLiteral("121,00"));
    EXPECT_EQ(celda(1, ColArticulo::Total), QStringLiteral("400"));          // the stored total
    EXPECT_EQ(celda(1, ColArticulo::PrecioConIVA), QStringLiteral("100"));   // letter B, not exempt
    EXPECT_EQ(celda(2, ColArticulo::PrecioUnitario), QStringLiteral("100")); // no quantity: kept
    EXPECT_EQ(celda(1, ColArticulo::ITC), QString());

    // Converting: the amounts times the rate, a null one empty; the list is not looked at.
    disponer(QStringLiteral("FC"));
    // Each amount is doubled, 400 to 800 and 3 to 6, and the unit price is the stored 100 doubled,
    // not the 121 worked out from the final total.
    a.ConvertirMoneda = true;
    copiar(a);
    EXPECT_EQ(celda(1, ColArticulo::ListaConIVA), QString());
    EXPECT_EQ(celda(1, ColArticulo::PrecioUnitario), QStringLiteral("200"));
    EXPECT_EQ(celda(1, ColArticulo::PrecioConIVA), QStringLiteral("200"));
    EXPECT_EQ(celda(1, ColArticulo::Costo), QStringLiteral("20"));
    EXPECT_EQ(celda(1, ColArticulo::Impuestos), QStringLiteral("6"));
    EXPECT_EQ(celda(1, ColArticulo::Total), QStringLiteral("800"));
    EXPECT_EQ(celda(1, ColArticulo::ITC), QString());

    // An exempt line, or a letter-A customer, has no price with VAT; a type of the purchase system
    // keeps the stored price.
    ejecutar(*db, QStringLiteral("UPDATE V_MV_CPTE SET CondicionIva = '1'"));
    // Registered as a type of the purchase system, though the document stays in the sales tables:
    // the system of the type decides here, not the table.
    tipo("PRC", "COMPRAS");
    ejecutar(*db, QStringLiteral("UPDATE V_MV_CPTE SET TC = 'PRC'"));
    ejecutar(*db, QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET TC = 'PRC'"));
    disponer(QStringLiteral("FC"));
    a = args(QStringLiteral("PRC"), id);
    copiar(a);
    EXPECT_EQ(celda(1, ColArticulo::ListaConIVA), QStringLiteral("-1"));
    // The list still includes VAT, but the division 484 / 4 is not done for this type.
    EXPECT_EQ(celda(1, ColArticulo::PrecioUnitario), QStringLiteral("100"));
    EXPECT_EQ(celda(1, ColArticulo::PrecioConIVA), QString());
}

// ---- Prices, taxes, measures and the merge of copied article lines ----------------------------------

TEST_F(CopiaCpte, ExencionAlicuotaYPreciosDeCompras)
{
    // The article is not exempt while its line is, so the -1 expected in Exento can only come from
    // the line.
    maestro("A", {{"Exento", 0}});
    cabecera(QStringLiteral("PR"), id, {{"Cotizacion", 2}});
    // No TotalFinal is stored: the one checked below is worked out from Total, from Impuestos as
    // an amount per unit, and from Cantidad.
    linea(QStringLiteral("PR"), id, "A",
          {{"Cantidad", 3},
           {"Exento", 1},
           {"AlicIVA", 10.5},
           {"Total", 100},
           {"Impuestos", 5},
           {"Precio_Lista", 7},
           {"CodigoArtProveedor", " PV1 "},
           {"Importe_Ud", 10},
           {"Ud_Pr", " M2 "}});
    // A null exemption must read as 0, and the list price it lacks as empty text.
    linea(QStringLiteral("PR"), id, "B", {{"Cantidad", 1}, {"Exento", Valor::Null()}, {"AlicIVA", 21}});
    struct CasoPrecio {
        const char *tc;
        bool convertir;
        int fila;
        int col;
        const char *valor;
    };
    // PR and PRC run over the same stored lines: the sales type fills the VAT rate and leaves list
    // price and supplier code empty, the purchase type does the reverse.
    const CasoPrecio casos[] = {
        {"PR", false, 1, ColArticulo::Exento, "-1"}, // the line's exemption, not the article's
        {"PR", false, 2, ColArticulo::Exento, "0"},
        {"PR", false, 1, ColArticulo::TasaIVA, "10,5"},
        {"PR", false, 1, ColArticulo::PrecioLista, ""},
        {"PR", false, 1, ColArticulo::CodigoArtProveedor, ""},
        {"PR", false, 1, ColArticulo::TotalFinal, "115"}, // 100 + 5 x 3
        {"PR", false, 1, ColArticulo::UnidadPrecio, "M2"},
        {"PR", false, 1, ColArticulo::ImporteUnidad, "10"},
        {"PR", true, 1, ColArticulo::ImporteUnidad, "20"},
        {"PR", true, 1, ColArticulo::TotalFinal, "230"}, // 200 + 10 x 3
        {"PRC", false, 1, ColArticulo::TasaIVA, ""},
        {"PRC", false, 1, ColArticulo::PrecioLista, "7"},
        {"PRC", false, 1, ColArticulo::CodigoArtProveedor, " PV1 "}, // not trimmed
        {"PRC", false, 2, ColArticulo::PrecioLista, ""},             // a null list price
        {"PRC", true, 1, ColArticulo::PrecioLista, "14"},
        {"PRC", true, 1, ColArticulo::ImporteUnidad, "20"},
    };
    tipo("PRC", "COMPRAS");
    for (const CasoPrecio &c : casos) {
        const QString tc = QString::fromLatin1(c.tc);
        // Header and lines are given the case's type, so one set of data serves both systems; the
        // text put into the statement comes only from the constants above.
        ejecutar(*db, QStringLiteral("UPDATE V_MV_CPTE SET TC = '%1'").arg(tc));
        ejecutar(*db, QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET TC = '%1'").arg(tc));
        disponer(QStringLiteral("FC"));
        ArgumentosPresupuesto a = args(tc, id);
        a.ConvertirMoneda = c.convertir;
        copiar(a);
        // Heading, lines A and B, and the blank row.
        ASSERT_EQ(g2.Rows(), 4) << c.tc;
        EXPECT_EQ(celda(c.fila, c.col), QString::fromLatin1(c.valor))
            << c.tc << c.convertir << " col " << c.col;
    }
}

TEST_F(CopiaCpte, LineaSinCompletar)
{
    // The article's record exists and says 0, so an empty PideMedidas in the incomplete copy means
    // that the column was left out, not that data was missing.
    maestro("A", {{"PIDEMEDIDAS", 0}});
    ajuste("EntregaParcialRemito", "SI");
    cabecera(QStringLiteral("RM"), id);
    linea(QStringLiteral("RM"), id, "A",
          {{"Cantidad", 10},
           {"Espesor", 2},
           {"Ancho", 3},
           {"Ud_Pr", "M2"},
           {"Importe_Ud", 10},
           {"AlicIVA", 21}});
    linea(QStringLiteral("RM"), id, "A", {{"Cantidad", 1}});
    // The 4 applied are held per article and not per line, so each of the two A lines has them
    // deducted: 10 - 4 = 6 and 1 - 4 = -3. The remainder may be negative, unlike the quantity in
    // SignoYCantidadPendiente.
    insertar(QStringLiteral("V_MV_INSUMOS_APLICACION"), {{"TC", "FC"},
                                                         {"IDCOMPROBANTE", "000100009999A"},
                                                         {"TCO_ORIGEN", "RM"},
                                                         {"IDCOMPROBANTEORIGEN", id},
                                                         {"IDARTICULO", articulo("A")},
                                                         {"CANTIDAD", 4}});
    ArgumentosPresupuesto a = args(QStringLiteral("RM"), id);
    a.CompletarLinea = false;
    copiar(a);
    ASSERT_EQ(codigos(), QStringList({QStringLiteral("A"), QStringLiteral("A"), QString()})); // no merge
    EXPECT_EQ(celda(1, ColArticulo::RestoPorAplicar), QStringLiteral("6"));
    EXPECT_EQ(celda(2, ColArticulo::RestoPorAplicar), QStringLiteral("-3"));
    EXPECT_EQ(celda(1, ColArticulo::ClaveOrigen), id);
    EXPECT_EQ(celda(1, ColArticulo::Exento), QStringLiteral("0"));
    EXPECT_EQ(celda(1, ColArticulo::TasaIVA), QStringLiteral("21"));
    for (int col : {ColArticulo::Espesor, ColArticulo::Ancho, ColArticulo::UnidadPrecio,
                    ColArticulo::ImporteUnidad, ColArticulo::PideMedidas}) {
        EXPECT_EQ(celda(1, col), QString()) << col;
        // CellForeColor reads the current cell, so row and column have to be set first.
        g2.setRow(1);
        g2.setCol(col);
        EXPECT_EQ(g2.CellForeColor(), ColorVB(0)) << col;
    }
    // The length keeps its black text as well; in a complete line of an article that asks for no
    // measures it would turn white, as Medidas checks.
    g2.setCol(ColArticulo::Largo);
    EXPECT_EQ(g2.CellForeColor(), ColorVB(0));

    // Complete, the same lines merge: what is still to apply adds up.
    disponer(QStringLiteral("FC"));
    a.CompletarLinea = true;
    copiar(a);
    ASSERT_EQ(codigos(), QStringList({QStringLiteral("A"), QString()}));
    // The remainders of the two rows, 6 and -3, add up to 3.
    EXPECT_EQ(celda(1, ColArticulo::RestoPorAplicar), QStringLiteral("3"));
    EXPECT_EQ(celda(1, ColArticulo::PideMedidas), QStringLiteral("0"));
}

// Two conditions work on top of each other: PIDEMEDIDAS shows thickness and width, and only
// together with the unit in gMadTiras does it show the length.
TEST_F(CopiaCpte, Medidas)
{
    // Set with blanks around it while the lines store "TI": the comparison must ignore them.
    ModGlobal::gMadTiras = QStringLiteral(" TI ");
    struct CasoMedida {
        const char *articulo;
        std::optional<Valor> pide; // PIDEMEDIDAS of the article; none: no such article
        const char *unidad;
        const char *col86;
    };
    // A null PIDEMEDIDAS and an article without a record both count as 0. M3 to M5 have the TI
    // unit, which alone is not enough to show the length.
    const CasoMedida casos[] = {
        {"M1", Valor(1), "TI", "1"},      {"M2", Valor(1), "UN", "1"},     {"M3", Valor(0), "TI", "0"},
        {"M4", Valor::Null(), "TI", "0"}, {"M5", std::nullopt, "TI", "0"},
    };
    cabecera(QStringLiteral("PR"), id);
    int n = 0;
    for (const CasoMedida &c : casos) {
        if (c.pide)
            maestro(c.articulo, {{"PIDEMEDIDAS", *c.pide}});
        // Each line stores the same measures, the length being the 2.5 of Equiv_UDBase, so an
        // empty cell comes from the rule and not from the data.
        linea(
            QStringLiteral("PR"), id, c.articulo,
            {{"Cantidad", 1}, {"IdUnidad", c.unidad}, {"Espesor", 2}, {"Ancho", 3.5}, {"Equiv_UDBase", 2.5}});
        ++n;
    }
    ArgumentosPresupuesto a = args(QStringLiteral("PR"), id);
    copiar(a);
    ASSERT_EQ(g2.Rows(), n + 2);
    // Moves the grid's current cell as a side effect, because the colour is read from there.
    const auto color = [&](int fila, int col) {
        g2.setRow(fila);
        g2.setCol(col);
        return g2.CellForeColor();
    };
    int fila = 0;
    for (const CasoMedida &c : casos) {
        ++fila;
        // Worked out from the table: M1 gives both true, M2 only medidas, and M3 to M5 neither.
        const bool medidas = QLatin1String(c.col86) == u"1";
        const bool tiras = medidas && QLatin1String(c.unidad) == u"TI";
        EXPECT_EQ(celda(fila, ColArticulo::PideMedidas), QString::fromLatin1(c.col86)) << c.articulo;
        EXPECT_EQ(celda(fila, ColArticulo::Espesor), medidas ? QStringLiteral("2") : QString()) << c.articulo;
        EXPECT_EQ(celda(fila, ColArticulo::Ancho), medidas ? QStringLiteral("3,5") : QString()) << c.articulo;
        EXPECT_EQ(celda(fila, ColArticulo::Largo), QStringLiteral("2,5")) << c.articulo; // kept when hidden
        EXPECT_EQ(color(fila, ColArticulo::Espesor), medidas ? ColorVB(0) : prueba::Blanco) << c.articulo;
        EXPECT_EQ(color(fila, ColArticulo::Ancho), medidas ? ColorVB(0) : prueba::Blanco) << c.articulo;
        EXPECT_EQ(color(fila, ColArticulo::Largo), tiras ? ColorVB(0) : prueba::Blanco) << c.articulo;
    }
}

// Two lines merge when article and unit agree, ignoring case and trailing blanks in the unit. The
// merged row stays where the first of them stood, so later rows move up.
TEST_F(CopiaCpte, UnionDeLineasIguales)
{
    cabecera(QStringLiteral("RM"), id);
    // Derives the other amounts from quantity and price: 3 at 20 gives a price of 10 without VAT,
    // a total of 60 and an equivalent quantity of 30.
    const auto lineaUnion = [&](const QString &clave, const char *art, const char *unidad, double cantidad,
                                double precio, Campos mas = {}) {
        mas.insert(mas.end(), {{"Cantidad", cantidad},
                               {"IdUnidad", unidad},
                               {"Importe", precio},
                               {"Importe_S_IVA", precio / 2},
                               {"Total", cantidad * precio},
                               {"CantidadUd", cantidad * 10}});
        linea(QStringLiteral("RM"), clave, art, mas);
    };
    lineaUnion(id, "A", "UN", 2, 10, {{"Equiv_UDBase", 1}});
    lineaUnion(id, "B", "UN", 1, 5);
    // Must join the first line in spite of the way its unit is written; its coefficient of 6
    // against 1 makes the weighted average visible.
    lineaUnion(id, "A", "un ", 3, 20, {{"Equiv_UDBase", 6}});
    lineaUnion(id, "A", "CJ", 1, 50); // another unit
    lineaUnion(id, "*", "UN", 1, 1);  // manual articles never merge
    lineaUnion(id, "*", "UN", 1, 1);
    lineaUnion(id, "**", "UN", 1, 1);
    lineaUnion(id, "**", "UN", 1, 1);
    // Their sum is 0, which would be the divisor of a price weighted by quantity.
    lineaUnion(id, "C", "UN", 2, 10); // quantities that cancel out stay apart
    lineaUnion(id, "C", "UN", -2, 10);
    const QString otro = QStringLiteral("000100000002A");
    cabecera(QStringLiteral("RM"), otro);
    // Merging also reaches rows left by an earlier copy: these 4 join the 1 of the first
    // document's B.
    lineaUnion(otro, "B", "UN", 4, 5);

    ArgumentosPresupuesto a = args(QStringLiteral("RM"), id);
    copiar(a);
    a = args(QStringLiteral("RM"), otro);
    copiar(a);
    EXPECT_EQ(codigos(),
              QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("*"),
                           QStringLiteral("*"), QStringLiteral("**"), QStringLiteral("**"),
                           QStringLiteral("C"), QStringLiteral("C"), QString()}));
    // 2 at 10 and 3 at 20: 5 at 16, the rest weighted by 2 and 3 or added.
    EXPECT_EQ(celda(1, ColArticulo::Cantidad), QStringLiteral("5"));
    // (2 x 10 + 3 x 20) / 5 = 16.
    EXPECT_EQ(celda(1, ColArticulo::PrecioUnitario), QStringLiteral("16,00"));
    // The prices without VAT are half of the others: (2 x 5 + 3 x 10) / 5 = 8.
    EXPECT_EQ(celda(1, ColArticulo::PrecioSinIVA), QStringLiteral("8,00"));
    // (2 x 1 + 3 x 6) / 5 = 4.
    EXPECT_EQ(celda(1, ColArticulo::Coeficiente), QStringLiteral("4,00"));
    // Added, not averaged: 20 + 30 = 50.
    EXPECT_EQ(celda(1, ColArticulo::CantidadEquiv), QStringLiteral("50"));
    // 20 + 60 = 80, which is also 5 at the new price of 16.
    EXPECT_EQ(celda(1, ColArticulo::Total), QStringLiteral("80"));
    EXPECT_EQ(celda(1, ColArticulo::TotalFinal), QStringLiteral("80"));
    EXPECT_EQ(celda(1, ColArticulo::RestoPorAplicar), QStringLiteral("5"));
    EXPECT_EQ(celda(1, ColArticulo::ClaveOrigen), id);
    // The later document's line went into the earlier document's row.
    EXPECT_EQ(celda(2, ColArticulo::Cantidad), QStringLiteral("5"));
    // The row keeps the origin of the line that came first, so the second document's identifier is
    // not found on it.
    EXPECT_EQ(celda(2, ColArticulo::ClaveOrigen), id);
    EXPECT_EQ(celda(3, ColArticulo::Unidad), QStringLiteral("CJ"));
    EXPECT_EQ(celda(8, ColArticulo::Cantidad), QStringLiteral("2"));
    EXPECT_EQ(celda(9, ColArticulo::Cantidad), QStringLiteral("-2"));
}

// The kilograms of a merged row must follow from its new equivalent quantity, not stay at those of
// the first line.
TEST_F(CopiaCpte, BultosDeLaFilaUnida)
{
    // Kilograms from the equivalent quantity when the equivalent unit is the kilogram.
    ModGlobal::gUnidadMedidaKG = QStringLiteral("KG");
    cabecera(QStringLiteral("PR"), id);
    linea(QStringLiteral("PR"), id, "A",
          {{"Cantidad", 1}, {"IdUnidad", "UN"}, {"IdUnidadBase", "KG"}, {"CantidadUd", 2}});
    linea(QStringLiteral("PR"), id, "A",
          {{"Cantidad", 3}, {"IdUnidad", "UN"}, {"IdUnidadBase", "KG"}, {"CantidadUd", 6}});
    ArgumentosPresupuesto a = args(QStringLiteral("PR"), id);
    copiar(a);
    ASSERT_EQ(codigos(), QStringList({QStringLiteral("A"), QString()}));
    EXPECT_EQ(celda(1, ColArticulo::Cantidad), QStringLiteral("4"));
    EXPECT_EQ(celda(1, ColArticulo::CantidadEquiv), QStringLiteral("8"));
    // 2 + 6 = 8, the equivalent quantity; the plain quantity of the row is 4, so taking one for
    // the other would show.
    EXPECT_EQ(celda(1, ColArticulo::CantidadKg), QStringLiteral("8"));
}

// ---- Task lines --------------------------------------------------------------------------------------

TEST_F(CopiaCpte, LineasDeTareas)
{
    // The separator decides how stored minutes are written: with "." they read as decimal hours,
    // 150 / 60 = 2.50. Without the setting, HorasQueNoSonMinutosVanALaTrampa gets 01:00 for 60.
    ajuste("SeparadorHora", ".");
    cabecera(QStringLiteral("OT"), id, {{"Cotizacion", 2}});
    const auto tarea = [&](const QString &prefijo, Campos mas) {
        mas.insert(mas.begin(), {{"TC", "OT"}, {"IDCOMPROBANTE", id}});
        insertar(prefijo + QStringLiteral("MV_CPTETAREAS"), mas);
    };
    // Blanks around the texts must be trimmed, and of the user "12abc" only the leading number 12
    // is kept.
    const Campos completa = {{"IDTAREA", " T1 "},
                             {"DESCRIPCION", " Pintura "},
                             {"Horas", 150},
                             {"ValorHora", 100},
                             {"valorHora_S_Iva", 82.5},
                             {"Total", 250},
                             {"descripcionadicional", " adic "},
                             {"FechaEstInicio", " 01/02/25 "},
                             {"FechaEstFin", "02/02/25"},
                             {"IdTecnico", " 7 "},
                             {"FechaREALInicio", "03/02/25"},
                             {"FechaREALFin", "04/02/25"},
                             {"Prioridad", 3},
                             {"Usuario", "12abc"},
                             {"FHPRESENTACION", "05/02/25"}};
    tarea(QStringLiteral("V_"), completa);
    // Stores no hours and no amounts, and its user has no leading digits.
    tarea(QStringLiteral("V_"), {{"IDTAREA", "T2"}, {"Usuario", "abc"}});
    tarea(QStringLiteral("V_"),
          {{"IDTAREA", "T3"}, {"Horas", 60}, {"NROFACTURA", "000100000050A"}}); // invoiced
    disponer(QStringLiteral("OT"));
    // Put in before the copy: the first task goes into this row, and these two columns must come
    // through unchanged.
    g1.setTextMatrix(1, ColTarea::Exento, QStringLiteral("x5"));
    g1.setTextMatrix(1, ColTarea::TasaIVA, QStringLiteral("x23"));
    ArgumentosPresupuesto a = args(QStringLiteral("OT"), id);
    copiar(a);
    // Heading, the three tasks, the invoiced one among them, and the blank row.
    ASSERT_EQ(g1.Rows(), 5);
    std::map<int, const char *> esperada = {{ColTarea::Codigo, "T1"},
                                            {ColTarea::CodigoOriginal, "T1"},
                                            {ColTarea::Descripcion, "Pintura"},
                                            {ColTarea::Cantidad, "2.50"},
                                            {ColTarea::Importe, "100,00"},
                                            {ColTarea::ImporteSinIVA, "82,50"},
                                            {ColTarea::Total, "250,00"},
                                            {ColTarea::ObservAdic, "adic"},
                                            {ColTarea::FechaInicio, "01/02/25"},
                                            {ColTarea::FechaFin, "02/02/25"},
                                            {ColTarea::IdTecnico, "7"},
                                            {ColTarea::FechaRealInicio, "03/02/25"},
                                            {ColTarea::FechaRealFin, "04/02/25"},
                                            {ColTarea::Prioridad, "3"},
                                            {ColTarea::Usuario, "12"},
                                            {ColTarea::Exento, "x5"},
                                            {ColTarea::TasaIVA, "x23"}};
    // Goes over each column, and one that is not in the map must be empty, so a value written to
    // the wrong column is caught as well.
    for (int col = 0; col < ColTarea::Columnas; ++col)
        EXPECT_EQ(g1.TextMatrix(1, col), esperada.count(col) ? QString::fromLatin1(esperada[col]) : QString())
            << col;
    // Nulls: empty hours and amounts, priority and user 0.
    EXPECT_EQ(g1.TextMatrix(2, ColTarea::Cantidad), QString());
    EXPECT_EQ(g1.TextMatrix(2, ColTarea::Importe), QString());
    EXPECT_EQ(g1.TextMatrix(2, ColTarea::Prioridad), QStringLiteral("0"));
    EXPECT_EQ(g1.TextMatrix(2, ColTarea::Usuario), QStringLiteral("0"));
    EXPECT_EQ(g1.TextMatrix(3, ColTarea::Cantidad), QStringLiteral("1.00")); // its full hours all the same
    EXPECT_EQ(g1.TextMatrix(4, ColTarea::Codigo), QString());

    // Converted: the amounts at the rate, the hours as they are.
    disponer(QStringLiteral("OT"));
    // The rate is the header's 2, so 100 becomes 200,00 and 250 becomes 500,00.
    a.ConvertirMoneda = true;
    copiar(a);
    EXPECT_EQ(g1.TextMatrix(1, ColTarea::Importe), QStringLiteral("200,00"));
    EXPECT_EQ(g1.TextMatrix(1, ColTarea::Total), QStringLiteral("500,00"));
    EXPECT_EQ(g1.TextMatrix(1, ColTarea::Cantidad), QStringLiteral("2.50"));

    // From the purchase tables only code, description, hours and amounts.
    Campos deCompra = completa;
    // The same values as the sales task, plus the supplier account that purchase rows are found
    // by. Dates, user and the rest are stored too, so their empty cells come from the copy.
    deCompra.push_back({"CUENTA", "P1"});
    tarea(QStringLiteral("C_"), deCompra);
    cabecera(QStringLiteral("OT"), id, {{"CUENTA", "P1"}}, QStringLiteral("C_"));
    disponer(QStringLiteral("OT"));
    a = args(QStringLiteral("OT"), id);
    a.Compras = true;
    a.Proveedor = QStringLiteral("P1");
    copiar(a);
    // Heading, one task and the blank row: the three sales tasks with the same key are not read.
    ASSERT_EQ(g1.Rows(), 3);
    for (int col = 0; col < ColTarea::Columnas; ++col) {
        // The columns the purchase copy writes, by number; each other one has to be empty.
        const bool escrita = QList<int>{0, 1, 2, 3, 4, 6, 11}.contains(col);
        EXPECT_EQ(g1.TextMatrix(1, col).isEmpty(), !escrita) << col;
    }
}

// The trap asks the operator when a step fails. Ignore goes on with the next step and Abort ends
// the copy; both are tried on the same document.
TEST_F(CopiaCpte, HorasQueNoSonMinutosVanALaTrampa)
{
    cabecera(QStringLiteral("OT"), id);
    // 1e12 does not fit a 32-bit integer and fails at the hours of T2. A good task on either side
    // shows what is copied before and after the error.
    for (const auto &[codigo, horas] : {std::pair{"T1", 60.0}, std::pair{"T2", 1e12}, std::pair{"T3", 30.0}})
        insertar(
            QStringLiteral("V_MV_CPTETAREAS"),
            {{"TC", "OT"}, {"IDCOMPROBANTE", id}, {"IDTAREA", codigo}, {"Horas", horas}, {"ValorHora", 1}});
    linea(QStringLiteral("OT"), id, "A", {{"Cantidad", 1}});
    disponer(QStringLiteral("OT"));
    ArgumentosPresupuesto a = args(QStringLiteral("OT"), id);
    dialogos().responder(vbIgnore);
    copiar(a);
    ASSERT_EQ(dialogos().vistos().size(), 1);
    // Heading, the three tasks and the blank row: the failed step costs T2 its hours and nothing
    // more.
    ASSERT_EQ(g1.Rows(), 5);
    EXPECT_EQ(g1.TextMatrix(2, ColTarea::Cantidad), QString());
    EXPECT_EQ(g1.TextMatrix(2, ColTarea::Importe), QStringLiteral("1,00")); // the next step ran
    EXPECT_EQ(g1.TextMatrix(3, ColTarea::Codigo), QStringLiteral("T3"));
    EXPECT_EQ(codigos(), QStringList({QStringLiteral("A"), QString()}));

    // Abort: the rows copied so far stay, nothing further is copied.
    disponer(QStringLiteral("OT"));
    dialogos().responder(vbAbort);
    copiar(a);
    // No blank row this time: the copy ended inside T2, whose row already had its code.
    ASSERT_EQ(g1.Rows(), 3);
    EXPECT_EQ(g1.TextMatrix(1, ColTarea::Cantidad), QStringLiteral("01:00"));
    EXPECT_EQ(g1.TextMatrix(2, ColTarea::Codigo), QStringLiteral("T2"));
    // The article grid is as disponer left it, since the tasks are copied before the article
    // lines.
    EXPECT_EQ(codigos(), QStringList({QString()}));
}

// ---- The trap and hostile keys ----------------------------------------------------------------------

class CopiaCpteConFalta : public CopiaCpte {
protected:
    // Stores two article lines and a note, then takes a column away, so that the error arises
    // inside each line and there is something left to copy after it.
    void SetUp() override
    {
        CopiaCpte::SetUp();
        cabecera(QStringLiteral("RM"), id, {{"IdReparto", 3}});
        linea(QStringLiteral("RM"), id, "A", {{"Cantidad", 1}});
        linea(QStringLiteral("RM"), id, "B", {{"Cantidad", 2}});
        nota(QStringLiteral("RM"), id, "Flete");
        // The lot column is missing from the article lines.
        ejecutar(*db, QStringLiteral("ALTER TABLE V_MV_CPTEINSUMOS DROP COLUMN Nro_Lote"));
        a = args(QStringLiteral("RM"), id);
        // The caller's own recordset, kept in pasado as well, lets a test see whether the copy
        // replaced it.
        a.LrcsCpte = pasado;
    }
    ArgumentosPresupuesto a;
    std::shared_ptr<ADODB::Recordset> pasado = std::make_shared<ADODB::Recordset>();
};

TEST_F(CopiaCpteConFalta, IgnorarSigueConElPasoSiguiente)
{
    // One answer for each line, since reading the lot fails for A and then again for B.
    dialogos().responder(vbIgnore);
    dialogos().responder(vbIgnore);
    copiar(a);
    ASSERT_EQ(dialogos().vistos().size(), 2);
    // The log names the method in which the trap caught the error.
    EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("AsignarDatosPresupuesto")));
    EXPECT_EQ(codigos(), QStringList({QStringLiteral("A"), QStringLiteral("B"), QString()}));
    EXPECT_EQ(celda(2, ColArticulo::Cantidad), QStringLiteral("2"));
    // The notes come after the article lines and are reached in spite of the two errors.
    EXPECT_EQ(g3.TextMatrix(1, ColOtroConcepto::Detalle), QStringLiteral("Flete"));
    // A copy that reaches its end hands back a recordset of its own, and the header's run number
    // with it.
    EXPECT_NE(a.LrcsCpte, pasado);
    EXPECT_EQ(a.IdRepartoRM, 3);
}

// The copy stops inside line A, so B, the note and the closing blank row are not there.
TEST_F(CopiaCpteConFalta, AbortarConservaLoCopiado)
{
    dialogos().responder(vbAbort);
    copiar(a);
    ASSERT_EQ(dialogos().vistos().size(), 1);
    EXPECT_EQ(codigos(), QStringList({QStringLiteral("A")}));
    // The quantity is written before the lot is read, so it is already in the row when the error
    // comes.
    EXPECT_EQ(celda(1, ColArticulo::Cantidad), QStringLiteral("1"));
    EXPECT_EQ(g3.TextMatrix(1, ColOtroConcepto::Detalle), QString());
    // After an abort the caller still holds the recordset it passed in.
    EXPECT_EQ(a.LrcsCpte, pasado);
}

TEST_F(CopiaCpte, ClavesHostilesSonValores)
{
    const QString clave = QStringLiteral("0001'OR'1=1A");
    // With -1 the copy also looks up the stock moved, so the quoted key and article go through
    // that query too: 10 - 6 = 4.
    cabecera(QStringLiteral("RM"), clave, {{"IdReparto", -1}});
    linea(QStringLiteral("RM"), clave, "O'K; DROP", {{"Cantidad", 10}});
    insertar(
        QStringLiteral("V_MV_STOCK"),
        {{"TC", "RM"}, {"IDCOMPROBANTE", clave}, {"IDARTICULO", articulo("O'K; DROP")}, {"CANTIDAD", 6}});
    // A second document, whose line OTRO would turn up among the rows if the hostile key widened
    // the condition.
    cabecera(QStringLiteral("RM"), id);
    linea(QStringLiteral("RM"), id, "OTRO", {{"Cantidad", 1}});
    ArgumentosPresupuesto a = args(QStringLiteral("RM"), clave);
    copiar(a);
    EXPECT_EQ(codigos(), QStringList({QStringLiteral("O'K; DROP"), QString()}));
    EXPECT_EQ(celda(1, ColArticulo::Cantidad), QStringLiteral("4"));

    // A complement that is not a whole number reaches no query: the trap tells it.
    disponer(QStringLiteral("FC"));
    a = args(QStringLiteral("RM"), id);
    a.IdComplemento = QStringLiteral("0 OR 1=1");
    dialogos().responder(vbAbort);
    copiar(a);
    ASSERT_EQ(dialogos().vistos().size(), 1);
    // Only the heading and the blank row: the abort came before an article line was copied.
    EXPECT_EQ(g2.Rows(), 2);
    EXPECT_EQ(celda(1, ColArticulo::Codigo), QString());
}

// ---- Delivery runs ----------------------------------------------------------------------------------

TEST_F(CopiaCpte, ValidaReparto)
{
    // A null ANULADO, as here, and a 0 both leave the trip usable; a 1 does not.
    insertar(QStringLiteral("MV_VIAJES"), {{"TC", "VJ"}, {"IDCOMPROBANTE", "000100000007A"}});
    insertar(QStringLiteral("MV_VIAJES"), {{"TC", "VJ"}, {"IDCOMPROBANTE", "000100000008A"}, {"ANULADO", 0}});
    insertar(QStringLiteral("MV_VIAJES"), {{"TC", "VJ"}, {"IDCOMPROBANTE", "000100000009A"}, {"ANULADO", 1}});
    insertar(QStringLiteral("MV_VIAJES"), {{"TC", "RM"}, {"IDCOMPROBANTE", "000100000010A"}});
    // A trip stored under a plain number, for the second way in which one can be typed.
    insertar(QStringLiteral("MV_VIAJES"), {{"TC", "VJ"}, {"IDCOMPROBANTE", "25"}});
    struct CasoReparto {
        const char *texto;
        bool valido;
        int numero; // the run number after the call (it starts at 77)
    };
    // A trip typed as a full key sets the run number to 0, and one typed as a number sets that
    // number. Blank text is accepted and leaves 77; a refused text leaves 77 as well.
    const CasoReparto casos[] = {
        {"", true, 77},
        {"   ", true, 77},
        {"000100000007A", true, 0},
        {"000100000008A", true, 0},
        {" 000100000007A ", true, 0}, // blanks around a key
        {"25", true, 25},
        {" 25 ", true, 25},
        {"000100000009A", false, 77}, // annulled
        {"000100000010A", false, 77}, // not a trip
        {"000100000011A", false, 77}, // unknown
        {"26", false, 77},
        {"25x", false, 77}, // neither a key nor a whole number
        {"99999999", false, 77},
        {"' OR '1'='1", false, 77},
    };
    for (const CasoReparto &c : casos) {
        QString mensaje;
        bool error = !c.valido; // set again by the call
        // A start value that no case sets, so that an untouched number can be told from a 0 or a
        // 25.
        std::int16_t numero = 77;
        EXPECT_EQ(Repartos::ValidaReparto(QString::fromLatin1(c.texto), mensaje, error, numero), c.valido)
            << c.texto;
        EXPECT_EQ(error, !c.valido) << c.texto;
        EXPECT_EQ(numero, c.numero) << c.texto;
        // A refusal gives the same fixed message whatever its cause; an accepted text leaves the
        // message empty.
        EXPECT_EQ(mensaje, c.valido ? QString() : Repartos::MensajeRepartoInvalido) << c.texto;
    }
}

// The IdReparto stored in the delivery note decides: -1 and -2 mean that it is in the runs, while
// 5, 0 and null do not.
TEST_F(CopiaCpte, RepartoPorRemito)
{
    struct CasoRemito {
        const char *numero;
        Valor reparto;
        bool enReparto;
    };
    const CasoRemito casos[] = {
        {"00000001", Valor(-1), true}, {"00000002", Valor(-2), true},      {"00000003", Valor(5), false},
        {"00000004", Valor(0), false}, {"00000005", Valor::Null(), false},
    };
    // The identifiers are put together from the parts that the form's fields hold further down:
    // 0001, the number and A.
    for (const CasoRemito &c : casos)
        cabecera(QStringLiteral("RM"), QStringLiteral("0001") + QString::fromLatin1(c.numero) + u'A',
                 {{"IdReparto", c.reparto}});
    // An invoice with -1 under a number that no delivery note has: 00000009 must still give false,
    // so the type takes part in the lookup.
    cabecera(QStringLiteral("FC"), QStringLiteral("000100000009A"), {{"IdReparto", -1}});
    anfitrion.campos[QStringLiteral("ap_sucursal")] = QStringLiteral("0001");
    anfitrion.campos[QStringLiteral("ap_letra")] = QStringLiteral("A");
    for (const CasoRemito &c : casos) {
        anfitrion.campos[QStringLiteral("ap_numero")] = QString::fromLatin1(c.numero);
        EXPECT_EQ(Repartos::RepartoPorRemito(anfitrion), c.enReparto) << c.numero;
    }
    // A note that does not exist, another type, or a hostile key: false without a word.
    for (const char *numero : {"00000009", "00000099", "0' OR '1'='1"}) {
        anfitrion.campos[QStringLiteral("ap_numero")] = QString::fromLatin1(numero);
        EXPECT_FALSE(Repartos::RepartoPorRemito(anfitrion)) << numero;
    }
    EXPECT_TRUE(dialogos().vistos().isEmpty());
}

} // namespace
