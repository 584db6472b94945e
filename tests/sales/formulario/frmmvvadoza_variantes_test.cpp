// The sales form offscreen on a database of the run's engine: a quantity spread over the size and
// colour variants of an article, the package count of a line that asks for its equivalence, and
// the data and additional data of a task line. The dialogs answer from the test's script (the variant
// dialog through the program's hook).
#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "platform/tozijix2.h"
#include "sales/entorno_formulario_prueba.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/lineas/celda_cantidad.h"
#include "sales/lineas/datos_linea.h"
#include "sales/lineas/llenado_articulo.h"
#include "startup/carga_configuracion.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "util/globales.h"
#include "util/rtf.h"
#include "viewer/ordenes_trabajo/frmdatosadictareas.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>

#include <array>
#include <optional>

namespace {

namespace C = ColArticulo;

// Puts a short code into the formatted form that the article table holds, at the article code
// width. Rows are inserted through it so that the program's own lookups, which start from the
// short code, find them.
QString codigoGuardado(const char *codigo)
{
    return ToziJix2::CodigoFormateado(QString::fromUtf8(codigo), ToziJix2::AnchoCodigoArticulo);
}

// Builds one loaded sales form per test on top of the schema fixture, with an article line ready
// in the grid. Derived fixtures must run this SetUp before their own, since their inserts need db
// and their grid changes need f.
class FormularioPrueba : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        prueba::ConEsquema::SetUp();
        // The two globals belong to the whole process and derived tests change them (Bultos sets
        // the package unit, one task test sets the decimals), so their values are kept here and
        // put back in TearDown.
        unidadBL = ModGlobal::gUnidadMedidaBL;
        decimales = ModGlobal::gCantidadDecimales;
        f = Vadoza::crear();
        prueba::abiertoPorOtraVentana(*f);
        Vadoza::marco(*f).Load(prueba::entornoDeFormulario(prueba::sinAjustes, {"FC"}));
        Vadoza::marco(*f).ajustesBlanco.mCondIvaEmpresa = QStringLiteral("1");
        prueba::lineaDeArticulos(*f);
    }
    void TearDown() override
    {
        // The form goes first, while the database of the base fixture still stands; the reverse of
        // the order in SetUp.
        f.reset();
        ModGlobal::gUnidadMedidaBL = unidadBL;
        ModGlobal::gCantidadDecimales = decimales;
        prueba::ConEsquema::TearDown();
    }

    // Inserts an article with a 21 rate, unit UN and no lot or serial number. A null talle is
    // stored as NULL, while "" and "  " are stored as text; the variant tests rest on those three
    // being distinct rows that all count as having no size.
    void articulo(const char *codigo, const char *descripcion, const char *talle = nullptr)
    {
        ejecutar(*db, QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO, "
                                     "SUSPENDIDOV, UsaLote, UsaSerie, EnComodato, TasaIVA, IDUNIDAD, "
                                     "TalleDefault) VALUES (%1, %2, 0, 0, 0, 0, 0, 21, 'UN', %3)")
                          .arg(DB_Dll::SQLValue(Valor(codigoGuardado(codigo))),
                               DB_Dll::SQLValue(Valor(QString::fromUtf8(descripcion))),
                               talle ? DB_Dll::SQLValue(Valor(QString::fromUtf8(talle)))
                                     : QStringLiteral("NULL")));
    }

    // Reaches the article grid through f on each call, so it can be used only between SetUp and
    // TearDown.
    GrillaFlex &g() { return Vadoza::lineas(*f).area.MSFlexGrid2; }

    Vadoza::Formulario f;
    QString unidadBL, decimales;
};

// ---- Size and colour variants -------------------------------------------------------------------

class Variantes : public FormularioPrueba {
protected:
    // REM has three variants with a size and one without. LISA has variants too, but their sizes
    // are empty or blank, and OTRO has none. A variant's code is the base code, a bar and a
    // suffix.
    void SetUp() override
    {
        // The base comes first: articulo writes through db, and the price service replaced below
        // belongs to the form that it creates.
        FormularioPrueba::SetUp();
        articulo("REM", "Remera");
        articulo("REM|R", "Remera roja", "M");
        articulo("REM|V", "Remera verde", "S");
        articulo("REM|A", "Remera azul", "L");
        articulo("REM|X", "Remera sin talle");
        articulo("LISA", "Lisa");
        articulo("LISA|1", "Lisa sin talle", "");
        articulo("LISA|2", "Lisa con talle en blanco", "  ");
        articulo("OTRO", "Otro");
        // The price of each article: its own, from the lookup the form would make.
        Vadoza::lineas(*f).llenadoArticulo->servicios.VerPrecioEsp = [](Ventas::PrecioArticulo &p) {
            // The code is trimmed before the comparison because formatted codes carry padding, and
            // "REM|R" would not equal its padded form.
            const QString c = p.CodArticulo.trimmed();
            // REM|R costs 10, REM|A costs 30 and any other article 5, so a line filled from the
            // wrong variant shows in its price.
            p.ImporteSinIVA = c == u"REM|R" ? Moneda(10) : c == u"REM|A" ? Moneda(30) : Moneda(5);
            // The net amount is repeated as the price with VAT. The 12.1 that the spread test
            // expects for REM|R therefore has to be worked out by the line from the net 10 and the
            // 21 rate.
            p.PrecioConIVA = p.ImporteSinIVA;
        };
    }

    // What the dialog was handed when it opened. It is kept in an optional, so an empty visto
    // means that the dialog was not asked for.
    struct Visto {
        double cantidad = 0;
        QString articulo, deposito;
    };
    // The dialog's answer: accepted with these quantities for REM|R, REM|V and REM|A (empty: cancelled).
    void responder(std::optional<std::array<const char *, 3>> cantidades, bool cero = false)
    {
        // The answer is captured by value because the hook runs later, when responder has
        // returned. The request is noted before anything is answered, so a cancelled dialog leaves
        // its trace in visto as well.
        Ventas::fijarMuestraVariantes([this, cantidades, cero](Ventas::PedidoVariantes &p) {
            visto = Visto{p.pCantOriginal, p.pArticulo, p.DepositoBuscado};
            // Cancelling returns with no rows added and pAceptar as it came.
            if (!cantidades)
                return;
            // The quantities are matched to these codes by position: {"4", "0", "1"} means four of
            // REM|R, none of REM|V and one of REM|A. The three rows are sent even when a quantity
            // is "0" or empty, which leaves it to the form to skip them.
            const char *codigos[] = {"REM|R", "REM|V", "REM|A"};
            for (int k = 0; k < 3; ++k)
                p.filas.push_back(
                    {QString::fromLatin1(codigos[k]), QString::fromLatin1((*cantidades)[std::size_t(k)])});
            p.pAceptar = true;
            // The zero total is a separate flag of the answer. Quantities of "0" do not set it
            // here, so a test for a zero total has to pass cero as well.
            p.pCantCero = cero;
        });
    }
    // A line already entered in row fila.
    void lineaHecha(int fila, const char *codigo, const char *descripcion)
    {
        // Rows counts row 0 too, so row fila exists only when Rows is greater than fila; for row 3
        // the grid needs 4.
        if (g().Rows() <= fila)
            g().setRows(fila + 1);
        g().setTextMatrix(fila, C::Codigo, QString::fromLatin1(codigo));
        g().setTextMatrix(fila, C::Descripcion, QString::fromLatin1(descripcion));
        g().setTextMatrix(fila, C::Cantidad, QStringLiteral("2"));
    }
    // The quantity typed on the current row as the operator does: the editor on column 8.
    bool cantidadEnFila(int fila, const QString &texto)
    {
        // The cell is made current before validating because CampoValida receives the editor
        // alone; the row and column have to come from the grid.
        g().fijarCeldaActual(fila, C::Cantidad);
        Vadoza::lineas(*f).area.txtEdit2.setText(texto);
        // The editor is shown as well as filled, so that validation finds it in the state that
        // typing leaves.
        Vadoza::lineas(*f).area.txtEdit2.setVisible(true);
        Vadoza::lineas(*f).CampoValida(Vadoza::lineas(*f).area.txtEdit2);
        return !Vadoza::marco(*f).estado.mHayError;
    }

    DialogosDePrueba dialogos;
    std::optional<Visto> visto;
};

// Row 2 holds REM with a line before it and two after it. Typing 7 opens the dialog, and the
// answer of 4, 0 and 1 turns row 2 into REM|R and inserts REM|A at row 3. REM|V, with zero, gets
// no line, and L3 and L4 move down to rows 4 and 5.
TEST_F(Variantes, LaCantidadSeRepartePorVariantesDebajoDeLaLineaSinPisarLasSiguientes)
{
    lineaHecha(1, "OTRO", "Otro");
    g().setRows(3);
    // Unlike the neighbouring lines, this one goes through the cell entry, so its description and
    // the rest of its data come from the article table.
    ASSERT_TRUE(Vadoza::lineas(*f).area.IngresaCeldaArticulo(2, C::Codigo, QStringLiteral("REM")));
    ASSERT_EQ(g().TextMatrix(2, C::Descripcion), QStringLiteral("Remera"));
    lineaHecha(3, "L3", "Tercera");
    lineaHecha(4, "L4", "Cuarta");
    // Counted once the neighbours are in place, so that the later check measures just what the
    // spread adds.
    const int filas = g().Rows();
    const int campo = Vadoza::marco(*f).estado.IndiceCampo(QStringLiteral("IdDeposito"));
    // The deposit is stored with blanks around it and the dialog must receive plain "1". When the
    // form has no IdDeposito field, the index is negative and this part of the test is left out.
    if (campo >= 0)
        Vadoza::marco(*f).estado.txtfields[std::size_t(campo)].Text = QStringLiteral("   1 ");

    // The answer adds up to 5 and not to the 7 typed: the lines must follow the quantities given
    // in the dialog, not the original one.
    responder(std::array{"4", "0", "1"});
    ASSERT_TRUE(cantidadEnFila(2, QStringLiteral("7")));

    ASSERT_TRUE(visto.has_value());
    // The dialog starts from the typed quantity as a number and from the base article's code.
    EXPECT_EQ(visto->cantidad, 7);
    EXPECT_EQ(visto->articulo, QStringLiteral("REM"));
    if (campo >= 0) {
        EXPECT_EQ(visto->deposito, QStringLiteral("1"));
    }
    // Two variants take a single new row, since the first one reuses the row of the base article.
    ASSERT_EQ(g().Rows(), filas + 1);
    EXPECT_EQ(g().TextMatrix(1, C::Codigo), QStringLiteral("OTRO"));
    // Codes filled by the program come back padded and are trimmed to compare; those written by
    // lineaHecha are compared as they are.
    EXPECT_EQ(g().TextMatrix(2, C::Codigo).trimmed(), QStringLiteral("REM|R"));
    EXPECT_EQ(g().TextMatrix(2, C::Descripcion), QStringLiteral("Remera roja"));
    EXPECT_EQ(g().TextMatrix(2, C::Cantidad), QStringLiteral("4"));
    EXPECT_EQ(g().Importe(2, C::PrecioSinIVA), Moneda(10));
    EXPECT_EQ(g().TextMatrix(3, C::Codigo).trimmed(), QStringLiteral("REM|A"));
    EXPECT_EQ(g().TextMatrix(3, C::Descripcion), QStringLiteral("Remera azul"));
    EXPECT_EQ(g().TextMatrix(3, C::Cantidad), QStringLiteral("1"));
    EXPECT_EQ(g().Importe(3, C::PrecioSinIVA), Moneda(30));
    // Each line's total follows its own quantity: 4 and 1 times the unit price with VAT.
    EXPECT_EQ(g().Importe(2, C::PrecioUnitario), Moneda::desdeInvariante(u"12.1"));
    EXPECT_EQ(g().Importe(2, C::Total), Moneda::desdeInvariante(u"48.4"));
    // 30 plus 21 per cent is 36.3, times a quantity of 1.
    EXPECT_EQ(g().Importe(3, C::Total), Moneda::desdeInvariante(u"36.3"));
    // Had the spread written over row 3 without inserting, L3 would be lost here.
    EXPECT_EQ(g().TextMatrix(4, C::Codigo), QStringLiteral("L3"));
    EXPECT_EQ(g().TextMatrix(4, C::Descripcion), QStringLiteral("Tercera"));
    EXPECT_EQ(g().TextMatrix(5, C::Codigo), QStringLiteral("L4"));
    // L4 keeps its own quantity of 2 after moving from row 4 to row 5.
    EXPECT_EQ(g().TextMatrix(5, C::Cantidad), QStringLiteral("2"));
}

// Calls verificaTalle directly, without the editor's validation around it. True tells the caller
// that the quantity was spread over lines, and an empty quantity for REM|V skips it just as "0"
// does.
TEST_F(Variantes, ResultadoDelReparto)
{
    lineaHecha(1, "REM", "Remera");
    g().setRow(1);
    Vadoza::lineas(*f).area.txtEdit2.setText(QStringLiteral("3"));
    QString codigo = QStringLiteral("REM"), cantidad = QStringLiteral("3");
    responder(std::array{"2", "", "1"});
    EXPECT_TRUE(Vadoza::lineas(*f).verificaTalle(codigo, cantidad));
    // The typed quantity is handed back as it was; the split amounts are found in the grid cells.
    EXPECT_EQ(cantidad, QStringLiteral("3"));
    // Two lines and the empty one that follows the last.
    ASSERT_EQ(g().Rows(), 4);
    EXPECT_EQ(g().TextMatrix(1, C::Cantidad), QStringLiteral("2"));
    EXPECT_EQ(g().TextMatrix(2, C::Codigo).trimmed(), QStringLiteral("REM|A"));
    EXPECT_EQ(g().TextMatrix(2, C::Cantidad), QStringLiteral("1"));
    EXPECT_TRUE(g().TextMatrix(3, C::Codigo).isEmpty());
}

// The four ways in which no spread takes place, each returning false: no variants, variants with
// no size, a cancelled dialog and a zero total. The line keeps its base code in all of them.
TEST_F(Variantes, SinVariantesCanceladoOTotalCero)
{
    struct Caso {
        const char *nombre;
        const char *codigo;
        // Whether the dialog must open. LISA does not open it although LISA|1 and LISA|2 exist,
        // because neither has a size.
        bool dialogo;
        std::optional<std::array<const char *, 3>> cantidades;
        bool cero;
        const char *cantidadFinal; // of the line and of the quantity handed back
        // Rows afterwards, starting from 2. The REM cases end with 3 even when cancelled, so
        // reaching the dialog leaves a further row; the cases without a dialog leave the grid
        // alone.
        int filas;
    } casos[] = {
        {"sin variantes", "OTRO", false, std::nullopt, false, "7,5", 2},
        {"variantes sin talle", "LISA", false, std::nullopt, false, "7,5", 2},
        {"cancelado", "REM", true, std::nullopt, false, "7,5", 3},
        {"total cero", "REM", true, std::array{"0", "0", "0"}, true, "0", 3},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Back to row 0 and one line, since an earlier case may have left a third row.
        g().setRows(2);
        lineaHecha(1, c.codigo, "Base");
        // The 2 that lineaHecha writes is removed, so a quantity found in the cell later was put
        // there by verificaTalle.
        g().setTextMatrix(1, C::Cantidad, QString());
        g().setRow(1);
        Vadoza::lineas(*f).area.txtEdit2.setText(QStringLiteral("7,5"));
        // Cleared for each case, so that a request noted by an earlier one does not count.
        visto.reset();
        if (c.dialogo)
            responder(c.cantidades, c.cero);
        QString codigo = QString::fromLatin1(c.codigo), cantidad = QStringLiteral("7,5");
        EXPECT_FALSE(Vadoza::lineas(*f).verificaTalle(codigo, cantidad));
        EXPECT_EQ(visto.has_value(), c.dialogo);
        EXPECT_EQ(cantidad, QString::fromLatin1(c.cantidadFinal));
        EXPECT_EQ(g().Rows(), c.filas);
        EXPECT_EQ(g().TextMatrix(1, C::Codigo), QString::fromLatin1(c.codigo));
        // A zero total has to reach three places: the cell, the editor and the quantity passed by
        // reference. With the editor left at "7,5", a later reading of it would bring the old
        // quantity back.
        if (c.cero) {
            EXPECT_EQ(g().TextMatrix(1, C::Cantidad), QStringLiteral("0"));
            EXPECT_EQ(Vadoza::lineas(*f).area.txtEdit2.text(), QStringLiteral("0"));
        }
        if (visto) {
            // The comma is the decimal sign of the typed text: "7,5" reaches the dialog as 7.5.
            EXPECT_EQ(visto->cantidad, 7.5);
        }
    }
}

// The zero total again, this time through the editor's whole validation. After verificaTalle
// returns false the caller carries on with the line, and the 5 typed must not replace the zero.
TEST_F(Variantes, UnTotalCeroDejaCeroEnLaLinea)
{
    g().setRows(3);
    ASSERT_TRUE(Vadoza::lineas(*f).area.IngresaCeldaArticulo(1, C::Codigo, QStringLiteral("REM")));
    responder(std::array{"0", "0", "0"}, true);
    ASSERT_TRUE(cantidadEnFila(1, QStringLiteral("5")));
    EXPECT_EQ(g().TextMatrix(1, C::Codigo).trimmed(), QStringLiteral("REM"));
    EXPECT_EQ(g().TextMatrix(1, C::Cantidad), QStringLiteral("0"));
}

// Text that is not a number neither stops the check nor raises an error: the dialog still opens,
// with a quantity of 0.
TEST_F(Variantes, UnaCantidadQueNoEsNumeroSeLeeCero)
{
    lineaHecha(1, "REM", "Remera");
    g().setRow(1);
    Vadoza::lineas(*f).area.txtEdit2.setText(QStringLiteral("abc"));
    responder(std::nullopt);
    QString codigo = QStringLiteral("REM"), cantidad = QStringLiteral("abc");
    EXPECT_FALSE(Vadoza::lineas(*f).verificaTalle(codigo, cantidad));
    ASSERT_TRUE(visto.has_value());
    EXPECT_EQ(visto->cantidad, 0);
}

// The article code is matched literally even when it holds characters that SQL's LIKE treats as
// wildcards.
TEST_F(Variantes, ComodinesDelCodigoNoAmplianLaBusqueda)
{
    // RX1|M and RZZ|M are there to be matched by mistake: taken as patterns, R% would reach both
    // and R[X]1 would reach the first.
    articulo("RX1|M", "Otra con talle", "M");
    articulo("RZZ|M", "Otra más con talle", "M");
    // R_1 has a variant of its own, so it must still be found once its underscore counts as a
    // plain character. The same goes for the exclamation mark of A!B.
    articulo("R_1|M", "Propia con talle", "M");
    articulo("A!B|M", "Con signo", "M");
    struct Caso {
        const char *codigo;
        // "A" expects false because A!B|M does not begin with "A|", and "REM|R" because a variant
        // has no variants below it. Blanks around the code, as in "  REM ", are ignored.
        bool hay;
    } casos[] = {{"R_1", true}, {"R%", false}, {"R_", false}, {"R[X]1", false}, {"  REM ", true},
                 {"RX1", true}, {"A!B", true}, {"A", false},  {"REM|R", false}};
    for (const Caso &c : casos)
        EXPECT_EQ(Ventas::TieneVariantes(QString::fromLatin1(c.codigo)), c.hay) << c.codigo;
}

// While mValidacionFinal is set, verificaTalle returns false without spreading anything, even for
// an article with variants. Otherwise a validation run by the program could open the dialog and
// add lines again.
TEST_F(Variantes, NadaAlValidarDeNuevoPorPrograma)
{
    lineaHecha(1, "REM", "Remera");
    g().setRow(1);
    Vadoza::lineas(*f).area.txtEdit2.setText(QStringLiteral("3"));
    Vadoza::marco(*f).estado.mValidacionFinal = true;
    QString codigo = QStringLiteral("REM"), cantidad = QStringLiteral("3");
    EXPECT_FALSE(Vadoza::lineas(*f).verificaTalle(codigo, cantidad));
    Vadoza::marco(*f).estado.mValidacionFinal = false;
    EXPECT_EQ(g().Rows(), 2);
}

// ---- Package count ---------------------------------------------------------------------------------

class Bultos : public FormularioPrueba {
protected:
    void SetUp() override
    {
        FormularioPrueba::SetUp();
        // Changed after the base SetUp has kept the earlier value, which its TearDown puts back.
        ModGlobal::gUnidadMedidaBL = QStringLiteral("BL");
        g().setTextMatrix(1, C::Codigo, QStringLiteral("CAJ"));
        g().setTextMatrix(1, C::Descripcion, QStringLiteral("Caja"));
        // "-1" marks a line that asks for its equivalence; the first test below uses "0" for one
        // that does not.
        g().setTextMatrix(1, C::PideEquivalencia, QStringLiteral("-1"));
        g().setTextMatrix(1, C::Unidad, QStringLiteral("UN"));
    }
    // Stores how many units of hasta one unit of desde makes. The coefficient goes into the SQL as
    // it is written, so it needs a decimal point and not a comma; the codes are formatted as the
    // lookup expects them.
    void equivalencia(const char *desde, const char *hasta, const char *coeficiente)
    {
        ejecutar(*db,
                 QStringLiteral("INSERT INTO S_TA_EQUIV (IDARTICULO, IDUNIDAD, IDUNIDAD_EQUIV, "
                                "COEFICIENTE) VALUES (%1, %2, %3, %4)")
                     .arg(DB_Dll::SQLValue(Valor(codigoGuardado("CAJ"))),
                          DB_Dll::SQLValue(Valor(ToziJix2::CodigoFormateado(QString::fromLatin1(desde)))),
                          DB_Dll::SQLValue(Valor(ToziJix2::CodigoFormateado(QString::fromLatin1(hasta)))),
                          QString::fromLatin1(coeficiente)));
    }
};

// The lines that are settled without asking. A unit from the bar code or no request leaves the
// three columns empty. A line already in the package unit takes its quantity as the count: 5 in
// "bl" gives 5 packages, with upper and lower case treated alike.
TEST_F(Bultos, LineaSinPedidoOEnLaUnidadDeBultos)
{
    struct Caso {
        const char *nombre, *pide, *unidadCB4, *unidad;
        const char *bultos; // column 66 afterwards
        bool equivalentes;  // columns 11 and 12 set
    } casos[] = {
        {"código de barras con unidad", "-1", "CJ", "UN", "", false},
        {"sin pedido de equivalencia", "0", "", "UN", "", false},
        {"en la unidad de bultos", "-1", "", "bl", "5", true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Emptied for each case, so that a value found afterwards was written by this call.
        for (int col : {C::Bultos, C::UnidadEquiv, C::CantidadEquiv})
            g().setTextMatrix(1, col, QString());
        g().setTextMatrix(1, C::PideEquivalencia, QString::fromLatin1(c.pide));
        g().setTextMatrix(1, C::UnidadBulto, QString::fromLatin1(c.unidadCB4));
        g().setTextMatrix(1, C::Unidad, QString::fromLatin1(c.unidad));
        g().setTextMatrix(1, C::Cantidad, QStringLiteral("5"));
        DialogosDePrueba dialogos; // no dialog
        Vadoza::lineas(*f).ObtieneCoeficienteEquivalencia();
        EXPECT_EQ(g().TextMatrix(1, C::Bultos), QString::fromLatin1(c.bultos));
        // The unit is copied as the line spells it: "bl", not the "BL" of the setting.
        EXPECT_EQ(g().TextMatrix(1, C::UnidadEquiv),
                  c.equivalentes ? QString::fromLatin1(c.unidad) : QString());
        EXPECT_EQ(g().TextMatrix(1, C::CantidadEquiv), c.equivalentes ? QStringLiteral("5") : QString());
    }
}

// The proposed count is the quantity times the direct coefficient, or divided by the inverse one,
// rounded up: 10 x 0.25 = 2.5 gives 3, and 10 / 4 = 2.5 gives 3 too. With no equivalence the
// coefficient is 1 and the quantity is proposed as typed, 7,5 without rounding.
TEST_F(Bultos, PropuestaSegunLaEquivalenciaGuardada)
{
    struct Caso {
        const char *nombre;
        std::vector<std::array<const char *, 3>> filas; // from, to, coefficient
        const char *cantidad;
        const char *propuesta;
        // The value left in mCoeficienteEquiv. An inverse equivalence is kept as stored, 4 and not
        // 0.25. A direct one is preferred, so 10 x 0.5 gives 5 where the inverse would give 3; a
        // direct zero also stops the search and then counts as 1.
        double coeficiente;
    } casos[] = {
        {"directa redondeada hacia arriba", {{"UN", "BL", "0.25"}}, "10", "3", 0.25},
        {"directa exacta", {{"UN", "BL", "0.25"}}, "8", "2", 0.25},
        {"solo inversa", {{"BL", "UN", "4"}}, "10", "3", 4},
        {"directa antes que inversa", {{"UN", "BL", "0.5"}, {"BL", "UN", "4"}}, "10", "5", 0.5},
        {"ninguna", {}, "7,5", "7,5", 1},
        {"directa en cero cuenta como hallada", {{"UN", "BL", "0"}, {"BL", "UN", "4"}}, "10", "10", 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // The table lasts through the loop, and a row from an earlier case would be found before
        // the ones of this case.
        ejecutar(*db, QStringLiteral("DELETE FROM S_TA_EQUIV"));
        for (const auto &fila : c.filas)
            equivalencia(fila[0], fila[1], fila[2]);
        g().setTextMatrix(1, C::Cantidad, QString::fromLatin1(c.cantidad));
        // A value that no case expects, so that a coefficient left unassigned is noticed.
        Vadoza::lineas(*f).area.mCoeficienteEquiv = Moneda(99);
        QString caption, unidad, propuesta;
        // The locals are captured by reference, which holds because the call below runs the hook
        // within the same pass. The answer of 6 matches no proposal, so the check on Bultos tells
        // the accepted count from the proposed one.
        Ventas::fijarMuestraEquivalencia([&](Ventas::PedidoEquivalencia &p) {
            caption = p.lblArticulo;
            unidad = p.txtUD;
            propuesta = p.txtEquiv;
            p.Equiv = QStringLiteral("6");
        });
        Vadoza::lineas(*f).ObtieneCoeficienteEquivalencia();
        EXPECT_EQ(caption, QStringLiteral("CAJ - Caja"));
        EXPECT_EQ(unidad, QStringLiteral("BL"));
        EXPECT_EQ(propuesta, QString::fromLatin1(c.propuesta));
        EXPECT_EQ(Vadoza::lineas(*f).area.mCoeficienteEquiv, Moneda::desdeDouble(c.coeficiente));
        EXPECT_EQ(g().TextMatrix(1, C::Bultos), QStringLiteral("6"));
        // The equivalent columns hold the line's own unit and quantity, whatever count was
        // accepted.
        EXPECT_EQ(g().TextMatrix(1, C::UnidadEquiv), QStringLiteral("UN"));
        EXPECT_EQ(g().TextMatrix(1, C::CantidadEquiv), QString::fromLatin1(c.cantidad));
    }
}

// Closing the dialog empties the package count, so the 9 left from before does not survive. The
// unit and quantity columns are filled all the same.
TEST_F(Bultos, CanceladoDejaLaCuentaVacia)
{
    g().setTextMatrix(1, C::Cantidad, QStringLiteral("4"));
    g().setTextMatrix(1, C::Bultos, QStringLiteral("9"));
    // Closed by its box: nothing accepted.
    Ventas::fijarMuestraEquivalencia([](Ventas::PedidoEquivalencia &) {});
    Vadoza::lineas(*f).ObtieneCoeficienteEquivalencia();
    EXPECT_EQ(g().TextMatrix(1, C::Bultos), QString());
    EXPECT_EQ(g().TextMatrix(1, C::UnidadEquiv), QStringLiteral("UN"));
    EXPECT_EQ(g().TextMatrix(1, C::CantidadEquiv), QStringLiteral("4"));
}

// ---- Task line data ---------------------------------------------------------------------------------

class Tareas : public FormularioPrueba {
protected:
    void SetUp() override
    {
        FormularioPrueba::SetUp();
        // The blanks matter: those before T1 are the padding of the formatted code, those around
        // Service must be trimmed away, and the one before 4.1.01 must stay.
        ejecutar(*db,
                 QStringLiteral(
                     "INSERT INTO V_TA_TAREAS (IDTAREA, DESCRIPCION, HABILITARPARA, descripcionadicional, "
                     "pidedatosadic, ValorHora, ValorHora3, Costo, CuentaContable, Exento, TasaIVA) VALUES "
                     "('  T1', ' Service ', 'V', 'Revisar todo', 1, 12.5, NULL, 4, ' 4.1.01', 1, 10.5)"));
        ejecutar(*db, QStringLiteral("INSERT INTO V_TA_TAREAS (IDTAREA, DESCRIPCION, HABILITARPARA, "
                                     "pidedatosadic, ValorHora, Exento, TasaIVA) VALUES "
                                     "('  T2', 'Lavado', 'V', 0, 3, 0, NULL)"));
        GrillaFlex &t = Vadoza::lineas(*f).area.MSFlexGrid1;
        t.setRows(2);
        // DatosTarea and DatosAdic are given no row, so the one to fill has to be the current one.
        t.setRow(1);
    }
    void TearDown() override
    {
        // The recordset is closed before the base fixture takes down the database it was read
        // from.
        if (rs.State() == ADODB::adStateOpen)
            rs.Close();
        FormularioPrueba::TearDown();
    }
    // Opens the task's row and returns the shared recordset. Each call closes the row opened
    // before, so a reference from an earlier call must not be relied on for the earlier task.
    ADODB::Recordset &tarea(const char *codigo)
    {
        if (rs.State() == ADODB::adStateOpen)
            rs.Close();
        QString sql = QStringLiteral("SELECT * FROM V_TA_TAREAS WHERE IDTAREA = ?");
        gDB_Dll().AbrirRecordsetConParametros(
            sql, rs, {Valor(ToziJix2::CodigoFormateado(QString::fromLatin1(codigo)))});
        // A failed check does not stop here: the recordset is returned even when the task was not
        // found.
        EXPECT_FALSE(rs.Eof());
        return rs;
    }
    // Sets the CLASEPR field of the document, which decides the amount of the task that DatosTarea
    // takes.
    void clase(const char *c)
    {
        const int i = Vadoza::marco(*f).estado.IndiceCampo(QStringLiteral("CLASEPR"));
        // A fatal failure leaves this helper only; the calling test goes on.
        ASSERT_GE(i, 0);
        Vadoza::marco(*f).estado.txtfields[std::size_t(i)].Text = QString::fromLatin1(c);
    }
    QString celda(int col) { return Vadoza::lineas(*f).area.MSFlexGrid1.TextMatrix(1, col); }

    ADODB::Recordset rs;
};

// Class 0 takes Costo, 4 for T1. Class 3 takes ValorHora3, which is Null and gives 0. Class 9
// falls back to ValorHora, 12.5, as class 1 does for T2 with 3.
TEST_F(Tareas, DatosDeLaTareaEnLaLinea)
{
    // Needed for the expected amounts: Importe is written with the set decimals ("4,00"), while
    // ImporteSinIVA carries no padding ("4").
    ModGlobal::gCantidadDecimales = QStringLiteral("2");
    struct Caso {
        const char *tarea, *clase;
        const char *importe, *sinIva;
    } casos[] = {
        {"T1", "0", "4,00", "4"},
        {"T1", "3", "0,00", "0"}, // Costo; a Null ValorHora3
        {"T1", "9", "12,50", "12,5"},
        {"T2", "1", "3,00", "3"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.tarea) + " " + c.clase);
        clase(c.clase);
        Vadoza::lineas(*f).DatosTarea(tarea(c.tarea));
        EXPECT_EQ(celda(ColTarea::Importe), QString::fromLatin1(c.importe));
        EXPECT_EQ(celda(ColTarea::ImporteSinIVA), QString::fromLatin1(c.sinIva));
    }
    // The loop above has already filled this row, and notes that are present are kept. Emptying
    // the cells makes the checks below speak of this one call.
    for (int col = 0; col < Vadoza::lineas(*f).area.MSFlexGrid1.Cols(); ++col)
        Vadoza::lineas(*f).area.MSFlexGrid1.setTextMatrix(1, col, QString());
    Vadoza::lineas(*f).DatosTarea(tarea("T1"));
    EXPECT_EQ(celda(ColTarea::Descripcion), QStringLiteral("Service"));
    EXPECT_EQ(celda(ColTarea::Exento), QStringLiteral("1"));
    EXPECT_EQ(celda(ColTarea::TasaIVA), QStringLiteral("10,5"));
    // The account keeps its leading blank, unlike the description.
    EXPECT_EQ(celda(ColTarea::CuentaContable), QStringLiteral(" 4.1.01"));
    EXPECT_EQ(celda(ColTarea::ObservAdic), QStringLiteral("Revisar todo"));
    // The notes of the line stay when the code is entered again.
    Vadoza::lineas(*f).area.MSFlexGrid1.setTextMatrix(1, ColTarea::ObservAdic, QStringLiteral("Mis notas"));
    Vadoza::lineas(*f).DatosTarea(tarea("T2"));
    EXPECT_EQ(celda(ColTarea::ObservAdic), QStringLiteral("Mis notas"));
    EXPECT_EQ(celda(ColTarea::Exento), QStringLiteral("0"));
    // The Null rate of T2 is written as 0, replacing the 10,5 left by T1.
    EXPECT_EQ(celda(ColTarea::TasaIVA), QStringLiteral("0"));
}

// Follows a line's data into the dialog and back: what it is handed, what it shows and what the
// line holds once it is accepted.
TEST_F(Tareas, DatosAdicionalesIdaYVuelta)
{
    const int fecha = Vadoza::marco(*f).estado.IndiceCampo(QStringLiteral("Fecha"));
    ASSERT_GE(fecha, 0);
    // The document's date is the one the dialog receives as FechaInicioComprobante, apart from the
    // line's own start and end dates.
    Vadoza::marco(*f).estado.txtfields[std::size_t(fecha)].Text = QStringLiteral("10/03/2026");
    GrillaFlex &t = Vadoza::lineas(*f).area.MSFlexGrid1;
    t.setTextMatrix(1, ColTarea::ObservAdic, QStringLiteral("Notas"));
    t.setTextMatrix(1, ColTarea::FechaInicio, QStringLiteral("12/03/2026"));
    t.setTextMatrix(1, ColTarea::FechaFin, QStringLiteral("15/03/2026"));

    struct Caso {
        const char *nombre;
        // A blank technician is handed over as an empty text, while "  7" keeps its padding both
        // ways.
        const char *tecnicoLinea;   // column 10 before
        const char *tecnicoVisto;   // what the dialog was handed
        const char *tecnicoTipeado; // typed in the dialog (nullptr: left as it was)
        const char *tecnicoFinal;
    } casos[] = {
        {"aceptado como estaba", "  7", "  7", nullptr, "  7"},
        {"técnico tipeado donde no había", " ", "", "  9", "  9"},
        {"sin técnico", "", "", nullptr, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        t.setTextMatrix(1, ColTarea::IdTecnico, QString::fromLatin1(c.tecnicoLinea));
        DialogosDePrueba dialogos;
        std::optional<QStringList> visto;
        dialogos->alMostrar([&](QWidget *w) {
            auto *d = dynamic_cast<FrmDatosAdicTareas *>(w);
            // An EXPECT with its own return, because the ASSERT macros need a function that
            // returns void and this script returns the dialog's result.
            EXPECT_NE(d, nullptr);
            if (!d)
                return 0;
            // Copied before anything is typed or accepted, since accepting may change these
            // members.
            visto = QStringList{d->CodigoTarea,      d->Descripcion,    d->FechaInicioComprobante,
                                d->DatosAdicionales, d->FechaEstInicio, d->FechaEstFin,
                                d->IdTecnico};
            EXPECT_EQ(d->lblTarea->text(), QStringLiteral("T1 - Service"));
            EXPECT_EQ(d->txtRtf->toPlainText(), QStringLiteral("Notas"));
            if (c.tecnicoTipeado)
                d->campo(QStringLiteral("IdTecnico"))->setText(QString::fromLatin1(c.tecnicoTipeado));
            // Accepts from inside the script, while the dialog is still alive; the line is written
            // once DatosAdic gets control back.
            d->CmdAceptar_Click();
            return 1;
        });
        Vadoza::lineas(*f).DatosAdic(QStringLiteral("T1"), tarea("T1"));
        // Stops the test when the dialog was not shown, before visto is read.
        ASSERT_TRUE(visto.has_value());
        EXPECT_EQ(*visto,
                  (QStringList{QStringLiteral("T1"), QStringLiteral("Service"), QStringLiteral("10/03/2026"),
                               QStringLiteral("Notas"), QStringLiteral("12/03/2026"),
                               QStringLiteral("15/03/2026"), QString::fromLatin1(c.tecnicoVisto)}));
        // The notes come back as RTF source.
        const QString notas = t.TextMatrix(1, ColTarea::ObservAdic);
        EXPECT_TRUE(Rtf::EsRtf(notas));
        EXPECT_EQ(Rtf::Leer(notas).texto(), QStringLiteral("Notas"));
        // Plain text is put back for the next case, which would otherwise hand RTF source to the
        // dialog and fail against "Notas".
        t.setTextMatrix(1, ColTarea::ObservAdic, QStringLiteral("Notas"));
        EXPECT_EQ(t.TextMatrix(1, ColTarea::FechaInicio), QStringLiteral("12/03/2026"));
        EXPECT_EQ(t.TextMatrix(1, ColTarea::FechaFin), QStringLiteral("15/03/2026"));
        EXPECT_EQ(t.TextMatrix(1, ColTarea::IdTecnico), QString::fromLatin1(c.tecnicoFinal));
    }
}

} // namespace
