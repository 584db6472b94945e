// Rules of the code search box apart from any window or database: the table rules, the search
// statement, the placement arithmetic, the quick add's code arithmetic, the calendar grid and the
// date-range periods.
#include "controls/busqueda_alta.h"
#include "controls/busqueda_fechas.h"
#include "controls/busqueda_reglas.h"
#include "db/sentencia_texto.h"

#include <gtest/gtest.h>

using namespace BusquedaReglas;

namespace {

// One expected outcome of AplicarReglas. The rows are plain aggregates, so a row that stops after
// codigo leaves tbDespues null, which the test reads as "TB comes back as it went in". An empty
// descripcion or codigo means that the rule names no such column.
struct CasoRegla {
    const char *tb;
    bool admitida;
    const char *tabla;       // the table searched
    const char *descripcion; // "" when the rule leaves the previous column
    const char *codigo;
    const char *tbDespues = nullptr; // TB after the call, when a rule renames it
};

// One row per rule (and the cases the rules single out), in the rules' order.
const CasoRegla Casos[] = {
    {"vt_clientes", true, "vt_clientes", "Razon_Social", "Codigo"},
    {"VT_PROVEEDORES", true, "VT_PROVEEDORES", "Razon_Social", "Codigo"},
    {"V_TA_Cpte", true, "V_TA_Cpte", "Descripcion", "Codigo", "VT_TA_Cpte"},
    {"TA_COMPROBANTES", true, "TA_COMPROBANTES", "Descripcion", "Codigo", "VT_TA_Cpte"},
    {"V_TA_PERCEPCION", true, "V_TA_PERCEPCION", "DESCRIPCION", "IDPERCEPCION"},
    {"V_TA_RETENCIONES", true, "V_TA_RETENCIONES", "DESCRIPCION", "IDRETENCION"},
    {"V_TA_UNIDADNEGOCIO", true, "V_TA_UNIDADNEGOCIO", "DESCRIPCION", "CODIGO"},
    {"V_ta_PoliticaPrecios", true, "V_ta_PoliticaPrecios", "Descripcion", "codigo"},
    {"V_TA_CATEGORIAARTICULO", true, "V_TA_CATEGORIAARTICULO", "DESCRIPCION", "idcategoria"},
    {"v_ta_rubros", true, "v_ta_rubros", "DESCRIPCION", "IDrubro"},
    {"V_TA_ORIGEN", true, "V_TA_ORIGEN", "DESCRIPCION", "IDORIGEN"},
    {"V_TA_Bancos", true, "V_TA_Bancos", "DESCRIPCION", "IDBanco"},
    {"V_TA_Tecnicos", true, "V_TA_Tecnicos", "NOMBRE", "IDTecnico"},
    {"V_TA_CPRA_VTA", true, "V_TA_CPRA_VTA", "DESCRIPCION", "IDCOND_CPRA_VTA"},
    {"V_TA_TipoArticulo", true, "V_TA_TipoArticulo", "DESCRIPCION", "IDTIPO"},
    {"V_TA_Cajas", true, "V_TA_Cajas", "DESCRIPCION", "IDCajas"},
    {"P_TA_Areas", true, "P_TA_Areas", "Descripcion", "IDAreas"},
    {"P_TA_IDIOMAS", true, "P_TA_IDIOMAS", "Descripcion", "IDIDIOMA"},
    {"P_TA_TITULOs", true, "P_TA_TITULOs", "Descripcion", "IDTITULO"},
    {"P_MA_Empresas", true, "P_MA_Empresas", "NombreEmpresa", "IDEmpresa"},
    {"P_TA_FormasDePago", true, "P_TA_FormasDePago", "Descripcion", "IDFormasDePago"},
    {"P_SINDICATOS", true, "P_SINDICATOS", "Descripcion", "IdSindicato"},
    {"P_TA_Funciones", true, "P_TA_Funciones", "DESCRIPCION", "IDFunciones"},
    {"TA_Rubros", true, "TA_Rubros", "DESCRIPCION", "IDRubro"},
    {"TA_TipoArticulo", true, "TA_TipoArticulo", "DESCRIPCION", "IDTIPO"},
    {"P_MA_Clientes", true, "P_MA_Clientes", "RAZON_SOCIAL", "IDCLIENTE"},
    {"TA_Cpte", true, "TA_Cpte", "DESCRIPCION", "CODIGO"},
    {"V_MA_MANTENIMIENTOS", true, "V_MA_MANTENIMIENTOS", "DESCRIPCION", "CODIGO"},
    {"V_TA_VENDEDORES", true, "V_TA_VENDEDORES", "NOMBRE", "idvendedor"},
    {"V_MA_ARTICULOS", true, "V_MA_ARTICULOS", "DESCRIPCION", "IDARTICULO"},
    {"V_MV_COTIZAR", true, "V_MV_COTIZAR", "COT_OBSERVACIONES", "IDARTICULO"},
    {"MA_ARTICULOS", true, "MA_ARTICULOS", "DESCRIPCION", "IDARTICULO"},
    {"MA_MODELOS", true, "MA_MODELOS", "NOMBRE", "NOMBRE"},
    {"MA_CHOFERES", true, "MA_CHOFERES", "APELLIDO", "CODIGO"},
    {"MA_DESTINATARIOS", true, "MA_DESTINATARIOS", "NOMBRE", "CODIGO"},
    {"MA_VEHICULOS", true, "MA_VEHICULOS", "PATENTE", "PATENTE"},
    {"MV_EJERCICIOS", true, "MV_EJERCICIOS", "DESCRIPCION", "PERIODO"},
    {"TA_USUARIOS", true, "TA_USUARIOS", "NOMBRE", "NOMBRE"},
    {"FIS_TA_CONDIVA", true, "TA_CONDIVA", "DESCRIPCION", "CODIGO", "TA_CONDIVA"},
    {"TA_COMPROBANTES_1", true, "TA_COMPROBANTES", "DESCRIPCION", "CODIGO", "TA_COMPROBANTES"},
    {"MA_CLIENTES", true, "MA_CLIENTES", "Razon_Social", "Codigo"},
    {"MA_CUENTAS1", true, "MA_CUENTAS1", "Descripcion", "Codigo"},
    {"[MA_CAMIONES]", true, "[MA_CAMIONES]", "nombre", "Codigo"},
    {"[MA_OTRA]", true, "[MA_OTRA]", "", ""},
    {"MV_PROYECTOS", true, "MV_PROYECTOS", "ASUNTO", "ID"},
    {"MV_OTRO", true, "MV_OTRO", "", ""},
    {"SERIE", true, "VT_MP_PAGOS", "Descripcion", "CodigoOpcional"},
    {"MPAGO", true, "VT_MP_PAGOS", "Descripcion", "CodigoOpcional"},
    {"TC", true, "TA_COMPROBANTES", "DESCRIPCION", "CODIGO", "TA_COMPROBANTES"},
    {"V_TA_MOTIVOS", true, "V_TA_MOTIVOS", "DESCRIPCION", "CODIGO"},
    {"FECHA", true, "FECHA", "", ""},
    {"V_TA_STATUS", false, "V_TA_STATUS", "", ""},
    {"TABLA_RARA", false, "TABLA_RARA", "", ""},
    // Second pass.
    {"MA_CUENTAS_CAJAYBANCO", true, "MA_CUENTAS", "Descripcion", "Codigo"},
    {"MA_CUENTAS/SOLOIMPUTABLES", true, "MA_CUENTAS", "Descripcion", "Codigo"},
    {"MA_CONTACTOS", true, "MA_CONTACTOS", "Nombre_y_Apellido", "IdContacto"},
    {"V_TA_FAMILIAS", true, "V_TA_FAMILIAS", "DESCRIPCION", "IDFAMILIA"},
    {"VT_MA_ARTICULOS", true, "VT_MA_ARTICULOS", "", ""},
};

// Each row starts from a new ReglaTabla, so a column expected as "" shows that the rule left it
// untouched and not that it cleared an earlier value. The carry-over between tables has its own
// test further down.
TEST(ReglasBusqueda, EveryRuleGivesItsTableAndColumns)
{
    for (const CasoRegla &c : Casos) {
        // EXPECT failures don't stop the loop, and the trace is what tells which row of Casos a
        // failure belongs to.
        SCOPED_TRACE(c.tb);
        QString tb = QLatin1String(c.tb);
        ReglaTabla r;
        // The table must be seeded before the call: a row such as TABLA_RARA is refused and still
        // expects its own name back in Tabla, while SERIE expects the seed replaced by
        // VT_MP_PAGOS.
        r.Tabla = tb.trimmed();
        EXPECT_EQ(AplicarReglas(tb, r, false), c.admitida);
        EXPECT_EQ(r.Tabla, QLatin1String(c.tabla));
        EXPECT_EQ(r.CampoDescripcion, QLatin1String(c.descripcion));
        EXPECT_EQ(r.CampoCodigo, QLatin1String(c.codigo));
        // TB is an in-out argument and changes independently of Tabla. TC has both set to
        // TA_COMPROBANTES, SERIE changes the table and keeps its TB, and V_TA_Cpte keeps its table
        // while TB becomes VT_TA_Cpte.
        EXPECT_EQ(tb, QLatin1String(c.tbDespues ? c.tbDespues : c.tb));
        EXPECT_EQ(r.modoFecha, QLatin1String(c.tb) == u"FECHA");
    }
}

// Checks the two results that narrow a search: the fixed condition of the table and the mark that
// the list is limited by salesman. Conditions are compared as exact text, so a change of spacing
// or capitals in a rule fails here.
TEST(ReglasBusqueda, ExtraConditionsAndSalesmanRestriction)
{
    struct Caso {
        const char *tb;
        const char *filtro;
        bool vendedor;
    } casos[] = {
        {"MA_CUENTAS", "Dada_De_Baja = 0", false},
        {"MA_CUENTAS_CAJAYBANCO",
         "(MEDIODEPAGO = '' OR MEDIODEPAGO IS NULL) and titulo = 0 and CAJAYBANCO = 1", false},
        {"MA_CUENTAS/SOLOIMPUTABLES",
         "(TIPOVISTA IS NULL OR TIPOVISTA = '') and (MEDIODEPAGO IS NULL OR MEDIODEPAGO IN ('', 'RI', 'RG', "
         "'RB')) and "
         "TITULO = 0 and Dada_De_Baja = 0",
         false},
        {"vt_clientes", "Dada_De_Baja = 0", true},
        {"VT_PROVEEDORES", "Dada_De_Baja = 0", true},
        {"V_MA_ARTICULOS", "SUSPENDIDO = 0", false},
        {"MA_CLIENTES", "", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tb);
        QString tb = QLatin1String(c.tb);
        ReglaTabla r;
        r.Tabla = tb;
        // A leftover condition is planted on purpose. MA_CLIENTES expects an empty one, so
        // AplicarReglas has to reset the condition even for tables that have none; otherwise a
        // search would be filtered by the previous table's columns.
        r.FiltroAdicional = QStringLiteral("de la tabla anterior");
        AplicarReglas(tb, r, false);
        EXPECT_EQ(r.FiltroAdicional, QLatin1String(c.filtro));
        EXPECT_EQ(r.restriccionVendedor, c.vendedor);
    }
}

TEST(ReglasBusqueda, UnnamedColumnsStayFromThePreviousTableAndArticlesCanBeSwitchedOff)
{
    // The same ReglaTabla goes through several calls, as opposed to the fresh one per row above.
    // The second table is admitted but names no columns, so the code column set by the first call
    // has to survive.
    ReglaTabla r;
    QString tb = QStringLiteral("V_TA_Rubros");
    r.Tabla = tb;
    ASSERT_TRUE(AplicarReglas(tb, r, false));
    tb = QStringLiteral("VT_MA_ARTICULOS");
    r.Tabla = tb;
    EXPECT_TRUE(AplicarReglas(tb, r, false));
    EXPECT_EQ(r.CampoCodigo, QStringLiteral("IDRubro"));

    // The last argument switches the article search off: the same table is admitted with false in
    // the rule rows and refused here with true. The lower-case name shows that the match ignores
    // capitals.
    tb = QStringLiteral("v_ma_articulos");
    r.Tabla = tb;
    EXPECT_FALSE(AplicarReglas(tb, r, true));
}

// TareaDeAlta gives the right needed to add a record and the width of its code, or an empty result
// for tables without quick add. It is independent of AplicarReglas: V_TA_STATUS is refused for
// searching and still has a right here.
TEST(ReglasBusqueda, QuickAddRightsAndWidths)
{
    EXPECT_EQ(TareaDeAlta(QStringLiteral("v_ta_rubros"))->tarea, QStringLiteral("D010301"));
    EXPECT_EQ(TareaDeAlta(QStringLiteral("V_TA_STATUS"))->tarea, QStringLiteral("D010301"));
    EXPECT_EQ(TareaDeAlta(QStringLiteral("V_MA_MANTENIMIENTOS"))->tarea, QStringLiteral("D010180"));
    EXPECT_EQ(TareaDeAlta(QStringLiteral("V_MA_MANTENIMIENTOS"))->largoCodigo, 25);
    EXPECT_EQ(TareaDeAlta(QStringLiteral("V_TA_VENDEDORES"))->tarea, QStringLiteral("D010160"));
    EXPECT_EQ(TareaDeAlta(QStringLiteral("V_TA_VENDEDORES"))->largoCodigo, 4);
    EXPECT_FALSE(TareaDeAlta(QStringLiteral("VT_CLIENTES")));
    EXPECT_FALSE(TareaDeAlta(QStringLiteral("V_MA_ARTICULOS")));
}

TEST(ReglasBusqueda, SearchStatementEscapesWildcardsAndQuotes)
{
    // Blanks turn into wildcards, so the words typed must appear in that order with anything
    // between them: "caja ban" finds "caja de bancos" but not "banco y caja".
    EXPECT_EQ(PatronBusqueda(QStringLiteral("caja ban")), QStringLiteral("%caja%ban%"));
    // Typed wildcards must match literally, so %, _ and [ get a ! in front, and ! itself is
    // doubled. "50%" becomes "50!%", and the % after it comes from the blank. The closing bracket
    // needs no escape once the opening one has it.
    EXPECT_EQ(PatronBusqueda(QStringLiteral("50% a_b [x] !")), QStringLiteral("%50!%%a!_b%![x]%!!%"));

    ReglaTabla r;
    r.Tabla = QStringLiteral("V_TA_Rubros");
    r.CampoDescripcion = QStringLiteral("DESCRIPCION");
    r.CampoCodigo = QStringLiteral("IdRubro");
    // The pattern reaches both the description and the code, and each LIKE needs its own ESCAPE
    // clause for the ! marks to count. The quote in o'neil comes out doubled inside the literal.
    EXPECT_EQ(TextoSentencia(SentenciaBusqueda(r, QStringLiteral("o'neil"), {})),
              QStringLiteral(
                  "SELECT TOP 100 DESCRIPCION, IdRubro FROM V_TA_Rubros WHERE (DESCRIPCION LIKE '%o''neil%' "
                  "ESCAPE '!' OR IdRubro LIKE '%o''neil%' ESCAPE '!') ORDER BY DESCRIPCION ASC"));
    // The extra condition must follow the closing parenthesis. AND binds tighter than OR, so
    // without the parentheses it would limit just the matches by code and let suspended or closed
    // records in through the description.
    r.FiltroAdicional = QStringLiteral("Dada_De_Baja = 0");
    EXPECT_TRUE(TextoSentencia(SentenciaBusqueda(r, QStringLiteral("x"), {}))
                    .endsWith(QStringLiteral(") and Dada_De_Baja = 0 ORDER BY DESCRIPCION ASC")));
    // A price list searches the articles of that list, its code written four wide.
    EXPECT_TRUE(TextoSentencia(SentenciaBusqueda(r, QStringLiteral("x"), QStringLiteral("2")))
                    .contains(QStringLiteral("P.IDLISTA = '   2'")));
    // Unlike the price list code above, the salesman's code is not padded: three characters go in
    // and the same three come out, with the quote doubled.
    EXPECT_EQ(TextoSentencia(CondicionVendedor(QStringLiteral("O'1"))),
              QStringLiteral("IDVENDEDOR = 'O''1'"));
}

TEST(ReglasBusqueda, CodesQuestionAndListLine)
{
    // A number is right-aligned with blanks to the width, which is how codes are stored and sorted
    // as text. Letters are trimmed and left unpadded, and text longer than the width is cut, so
    // "12345" at four wide gives "1234".
    EXPECT_EQ(FmtLeerCodigo(QStringLiteral("1"), 4), QStringLiteral("   1"));
    EXPECT_EQ(FmtLeerCodigo(QStringLiteral(" AB "), 4), QStringLiteral("AB"));
    EXPECT_EQ(FmtLeerCodigo(QStringLiteral("12345"), 4), QStringLiteral("1234"));
    // The question is headed by the table name without its V_TA_ or TA_ prefix, in the capitals it
    // was passed with.
    EXPECT_EQ(PreguntaAlta(QStringLiteral("V_TA_Rubros")),
              QStringLiteral("Rubros\r\nDesea dar de alta un registro nuevo?"));
    EXPECT_EQ(PreguntaAlta(QStringLiteral("TA_ESTADOS")),
              QStringLiteral("ESTADOS\r\nDesea dar de alta un registro nuevo?"));
    // Fifty blanks separate the description from the code in a list line. The code keeps its own
    // leading blanks, since they are part of the stored value.
    EXPECT_EQ(LineaLista(QStringLiteral("Caja"), QStringLiteral("  1")),
              QStringLiteral("Caja") + QString(50, u' ') + QStringLiteral("  1"));
}

// Containers are listed from the field outwards, each with its position inside its parent. The
// first argument picks the way of placing: "0" adds up the containers, "1" takes the field's own
// position and "2" gives the origin.
TEST(ColocacionBusqueda, PositionWidthAndHeightInTwips)
{
    // A field at (100,200) inside a frame at (500,1000) of the form.
    EXPECT_EQ(PosicionCaja(QStringLiteral("0"), {{100, 200}, {500, 1000}}), QPoint(600, 1180));
    // With no frame around it the field's own position counts, raised by 20 twips: 200 - 20 = 180.
    // In the case above the sum is 200 + 1000 - 20 = 1180.
    EXPECT_EQ(PosicionCaja(QStringLiteral("0"), {{100, 200}}), QPoint(100, 180));
    // Only the four containers nearest the field count.
    EXPECT_EQ(
        PosicionCaja(QStringLiteral("0"), {{1, 20}, {10, 0}, {100, 0}, {1000, 0}, {10000, 0}, {99999, 0}}),
        QPoint(11111, 0));
    EXPECT_EQ(PosicionCaja(QStringLiteral("1"), {{100, 200}, {500, 1000}}), QPoint(100, 180));
    EXPECT_EQ(PosicionCaja(QStringLiteral("2"), {{100, 200}, {500, 1000}}), QPoint(0, 0));

    EXPECT_EQ(AnchoCaja(4500, QStringLiteral("V_TA_Rubros")), 4500);
    // A narrow field gets a box of at least 3900 twips so that the list stays readable, while 4500
    // above is kept. The date box is exempt from that minimum and comes out at 2295.
    EXPECT_EQ(AnchoCaja(3000, QStringLiteral("V_TA_Rubros")), 3900);
    EXPECT_EQ(AnchoCaja(3000, QStringLiteral("fecha")), 2295);
    EXPECT_EQ(AltoCaja(285), 2850);

    EXPECT_TRUE(TagExcluido(QStringLiteral(" zona ")));
    EXPECT_TRUE(TagExcluido(QStringLiteral("rec")));
    EXPECT_FALSE(TagExcluido(QStringLiteral("V_TA_Rubros")));
    // The accepted keys include both ends of the digit and letter ranges, so an off-by-one in a
    // range check shows. 122 is accepted here and 123 refused below, which fixes the upper limit.
    for (int k : {116, 32, 48, 57, 65, 90, 96, 112, 122, 46, 8})
        EXPECT_TRUE(TeclaAceptada(k)) << k;
    for (int k : {9, 13, 37, 38, 39, 40, 123, 27})
        EXPECT_FALSE(TeclaAceptada(k)) << k;
}

// CodigoSiguiente takes the highest code in the table, Null when it is empty, and gives the next
// one right-aligned to the width.
TEST(AltaBusqueda, NextCodeText)
{
    EXPECT_EQ(BusquedaAlta::CodigoSiguiente(Valor::Null(), 4), QStringLiteral("   1"));
    EXPECT_EQ(BusquedaAlta::CodigoSiguiente(Valor(QStringLiteral("  99")), 4), QStringLiteral(" 100"));
    // Padding doesn't cut: 9999 + 1 gives five characters in a width of four, where FmtLeerCodigo
    // would have dropped the last digit and produced a code already in use.
    EXPECT_EQ(BusquedaAlta::CodigoSiguiente(Valor(QStringLiteral("9999")), 4), QStringLiteral("10000"));
    EXPECT_EQ(BusquedaAlta::CodigoSiguiente(Valor::Null(), 25), QString(24, u' ') + u'1');
    // One more than 2147483647 doesn't fit a signed 32-bit number, so the call must raise an error
    // and not wrap round to a negative code.
    EXPECT_THROW(BusquedaAlta::CodigoSiguiente(Valor(QStringLiteral("2147483647")), 4), ErrorVB);
}

TEST(AltaBusqueda, InsertStatementsByKind)
{
    // The date is passed in and not read from the clock, so the expected text can be fixed. Of the
    // three statements below, just the one for v_ta_cpra_vta writes it.
    const QDate hoy(2024, 3, 15);
    // The description holds a comma and a quote: the comma must stay inside its value and not
    // split the list, and the quote must be doubled.
    EXPECT_EQ(
        TextoSentencia(BusquedaAlta::SentenciaAlta(QStringLiteral("V_TA_Rubros"), QStringLiteral("IdRubro"),
                                                   QStringLiteral("DESCRIPCION"), QStringLiteral("   1"),
                                                   QStringLiteral("Caja, de O'Neil"), {}, hoy)),
        QStringLiteral("INSERT INTO V_TA_Rubros (IdRubro,DESCRIPCION) VALUES ('   1','Caja, de O''Neil')"));
    // This table takes fixed extra columns besides code and description. It is recognised in lower
    // case, and the name is written into the statement as it was passed.
    EXPECT_EQ(
        TextoSentencia(BusquedaAlta::SentenciaAlta(
            QStringLiteral("v_ta_cpra_vta"), QStringLiteral("IDCOND_CPRA_VTA"), QStringLiteral("DESCRIPCION"),
            QStringLiteral("   2"), QStringLiteral("Contado"), {}, hoy)),
        QStringLiteral(
            "INSERT INTO v_ta_cpra_vta (IDCOND_CPRA_VTA,DESCRIPCION,CantidadDias,HabilitadoPara,DtoMaximo,"
            "FechaHora_Grabacion) VALUES ('   2','Contado',1,'VC',100,'2024-03-15 00:00:00')"));
    // Here the sixth argument is used: the account is trimmed, " 1.1.01 " to "1.1.01", and stored
    // in CUENTA. The other two kinds pass it empty and have no such column.
    EXPECT_EQ(TextoSentencia(
                  BusquedaAlta::SentenciaAlta(QStringLiteral("V_MA_MANTENIMIENTOS"), QStringLiteral("CODIGO"),
                                              QStringLiteral("DESCRIPCION"), QStringLiteral("x"),
                                              QStringLiteral("d"), QStringLiteral(" 1.1.01 "), hoy)),
              QStringLiteral(
                  "INSERT INTO V_MA_MANTENIMIENTOS (CODIGO,DESCRIPCION,CUENTA) VALUES ('x','d','1.1.01')"));
    EXPECT_EQ(BusquedaAlta::TablaInsumos(QStringLiteral("v_ta_motivovta")),
              QStringLiteral("V_TA_Input_Vadoza"));
    EXPECT_EQ(BusquedaAlta::TablaInsumos(QStringLiteral("V_TA_MotivoCpra")),
              QStringLiteral("V_TA_Input_Compras"));
    // An empty name is the answer for a table that has no such companion, so a caller has to test
    // for it before building a statement.
    EXPECT_EQ(BusquedaAlta::TablaInsumos(QStringLiteral("V_TA_MotivoStock")), QString());
}

// The days of a laid-out month: caption per index, blanks as ".".
QString captionEn(const std::array<Calendario::Dia, 42> &dias, int i)
{
    // The index of std::array is unsigned and not checked, so i must lie between 0 and 41.
    return dias[size_t(i)].caption;
}

TEST(CalendarioBusqueda, MonthGridsStartOnSunday)
{
    // 1 February 2024 is a Thursday, so with Sunday at index 0 the month starts at index 4 and day
    // d sits at d + 3: the 29th at 32, with blanks from 33 on.
    const auto feb24 = Calendario::ArmarAlmanaque(2, QStringLiteral("2024"));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(captionEn(feb24, i), QStringLiteral("."));
    EXPECT_EQ(captionEn(feb24, 4), QStringLiteral("1"));
    EXPECT_EQ(captionEn(feb24, 32), QStringLiteral("29"));
    EXPECT_EQ(captionEn(feb24, 33), QStringLiteral("."));
    EXPECT_FALSE(feb24[33].habilitado);
    for (int dia = 1; dia <= 29; ++dia) {
        // The weekend days are written out by hand, not worked out from the index, so that the
        // test doesn't repeat the calculation it checks.
        const bool finDeSemana = QList<int>{3, 4, 10, 11, 17, 18, 24, 25}.contains(dia);
        EXPECT_EQ(feb24[size_t(dia + 3)].color, finDeSemana ? Calendario::Dia::Rojo : Calendario::Dia::Azul)
            << dia;
    }

    // The longest layout: 1 March 2025 is a Saturday, so the 31st lands on index 36, in the sixth
    // week. This is why the grid needs 42 cells and not 35.
    const auto mar25 = Calendario::ArmarAlmanaque(3, QStringLiteral("2025"));
    EXPECT_EQ(captionEn(mar25, 6), QStringLiteral("1"));
    EXPECT_EQ(captionEn(mar25, 36), QStringLiteral("31"));

    // The opposite extreme: 1 February 2026 is a Sunday, there are no blanks before it, and the 28
    // days fill exactly four weeks.
    const auto feb26 = Calendario::ArmarAlmanaque(2, QStringLiteral("2026"));
    EXPECT_EQ(captionEn(feb26, 0), QStringLiteral("1"));
    EXPECT_EQ(captionEn(feb26, 27), QStringLiteral("28"));
    for (int i = 28; i < 42; ++i)
        EXPECT_EQ(captionEn(feb26, i), QStringLiteral("."));

    // A month or year that can't be used gives a grid of disabled blanks and raises no error, so
    // the box can still be drawn.
    for (const auto &blanco : {Calendario::ArmarAlmanaque(0, QStringLiteral("2024")),
                               Calendario::ArmarAlmanaque(3, QStringLiteral("año"))})
        for (const auto &d : blanco)
            EXPECT_TRUE(d.caption == u"." && !d.habilitado && d.color == Calendario::Dia::Negro);
}

TEST(CalendarioBusqueda, NamesDaysAndDayText)
{
    EXPECT_EQ(Calendario::NombreMes(9), QStringLiteral("Septiembre"));
    EXPECT_EQ(Calendario::NombreMes(13), QString());
    // The month name must be complete but may be in any capitals. An unknown name gives 0, the
    // same month number for which ArmarAlmanaque returns a blank grid.
    EXPECT_EQ(Calendario::Nromes(QStringLiteral("marzo")), 3);
    EXPECT_EQ(Calendario::Nromes(QStringLiteral("Marz")), 0);
    EXPECT_EQ(Calendario::CantidadDeDiasDelmes(2, QStringLiteral("2024")), 29);
    EXPECT_EQ(Calendario::CantidadDeDiasDelmes(2, QStringLiteral("2023")), 28);
    // December has 31 days whatever the year, so an unreadable year does no harm here.
    EXPECT_EQ(Calendario::CantidadDeDiasDelmes(12, QStringLiteral("x")), 31);
    // The day is padded to two digits but the month is not, and the year is trimmed: day 5 of
    // March gives "05/3/2024", which is shorter than a full ten-character date.
    EXPECT_EQ(Calendario::TextoDia(QStringLiteral("5"), 3, QStringLiteral(" 2024 ")),
              QStringLiteral("05/3/2024"));
    EXPECT_EQ(Calendario::TextoDia(QStringLiteral("5"), 10, QStringLiteral("2024")),
              QStringLiteral("05/10/2024"));
}

TEST(PeriodosFhOcx, PresetPeriods)
{
    // Today's date is part of each case, so the results don't depend on the day of the run. The
    // dates chosen cross a year end, a leap February and both ends of a week, which runs from
    // Sunday to Saturday.
    struct Caso {
        const char *periodo;
        QDate hoy;
        const char *desde;
        const char *hasta;
    } casos[] = {
        {"Todo", QDate(2024, 1, 15), "01/01/1980", "31/12/2220"},
        {"Fecha", QDate(2024, 1, 15), "15/01/2024", "15/01/2024"},
        {"Mes Pasado", QDate(2024, 1, 15), "01/12/2023", "31/12/2023"},
        {"Mes Actual", QDate(2024, 2, 10), "01/02/2024", "29/02/2024"},
        {"Mes Actual", QDate(2023, 2, 10), "01/02/2023", "28/02/2023"},
        {"Semana Actual", QDate(2024, 3, 10), "10/03/2024", "16/03/2024"}, // a Sunday
        {"Semana Actual", QDate(2024, 3, 16), "10/03/2024", "16/03/2024"}, // a Saturday
        {"Semana Proxima", QDate(2024, 3, 13), "17/03/2024", "23/03/2024"},
        {"Semana Pasada", QDate(2024, 3, 10), "03/03/2024", "09/03/2024"},
        {"Año Actual", QDate(2024, 3, 10), "01/01/2024", "31/12/2024"},
        {" año pasado ", QDate(2024, 3, 10), "01/01/2023", "31/12/2023"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.periodo);
        // The names hold an ñ, two bytes in UTF-8, so they must be decoded as such; read as
        // Latin-1 they would match no period. The case " año pasado " also shows that outer blanks
        // and capitals are ignored.
        const auto r = FhOcxReglas::Periodo(QString::fromUtf8(c.periodo), c.hoy);
        // An ASSERT and not an EXPECT, because the lines below dereference the result. A failure
        // ends the whole test, so later cases don't run.
        ASSERT_TRUE(r);
        EXPECT_EQ(r->desde, QLatin1String(c.desde));
        EXPECT_EQ(r->hasta, QLatin1String(c.hasta));
    }
    EXPECT_FALSE(FhOcxReglas::Periodo(QStringLiteral("Quincena"), QDate(2024, 1, 1)));
    // The cases above use nine different names, as many as the list offers. A period added to the
    // list needs this count raised and a case of its own.
    EXPECT_EQ(FhOcxReglas::Periodos().size(), 9);
    // Weekdays are numbered as text from "1" for Sunday to "7" for Saturday, in step with the week
    // periods above. A value that is no date gives an empty text.
    EXPECT_EQ(FhOcxReglas::fDiaSem(Valor(QDate(2024, 3, 10))), QStringLiteral("1"));
    EXPECT_EQ(FhOcxReglas::fDiaSem(Valor(QDate(2024, 3, 16))), QStringLiteral("7"));
    EXPECT_EQ(FhOcxReglas::fDiaSem(Valor(QStringLiteral("hola"))), QString());
    EXPECT_EQ(FhOcxReglas::fUltimoDiaDelMes(QStringLiteral("2"), QStringLiteral("2024")), 29);
}

TEST(PeriodosFhOcx, EnterChecks)
{
    using namespace FhOcxReglas;
    // The first argument is the box, 0 for the start and 1 for the end, and the last is the text
    // to compare with. The result is the message to show, empty when the date is accepted.
    EXPECT_EQ(ValidaEnter(0, QStringLiteral("   "), {}), MensajeVacia);
    // The shape is right but 31 February doesn't exist, so the check has to go through the
    // calendar and not just the pattern of digits and slashes.
    EXPECT_EQ(ValidaEnter(0, QStringLiteral("31/02/2024"), {}), MensajeFormato);
    EXPECT_EQ(ValidaEnter(1, QStringLiteral("01/03/2024"), QStringLiteral("02/03/2024")), MensajeOrden);
    // An end equal to the start is a valid range of one day; just an earlier end is refused.
    EXPECT_EQ(ValidaEnter(1, QStringLiteral("02/03/2024"), QStringLiteral("02/03/2024")), QString());
    // Only the end box compares.
    EXPECT_EQ(ValidaEnter(0, QStringLiteral("05/03/2024"), QStringLiteral("05/03/2024")), QString());
    // If the start can't be read as a date there is nothing to compare with, so the end passes on
    // its own and the order message is not given.
    EXPECT_EQ(ValidaEnter(1, QStringLiteral("01/03/2024"), QStringLiteral("sin fecha")), QString());
}

} // namespace
