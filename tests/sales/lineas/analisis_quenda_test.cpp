// The customer-specific order split without a window: the line rules as a table, the halving, and
// the passes over an articles grid whose reload and save are doubles. The save double snapshots the
// grid and the type and lowers the order's pending quantities as the save does; the reload brings
// what is still pending, as the stored-document loader does.
#include "sales/lineas/analisis_quenda.h"

#include "document/grilla/columnas_grilla.h"
#include "sales/comun/tipos_comprobante.h"
#include "support/dialogos_prueba.h"
#include "support/log_errores_prueba.h"

#include <gtest/gtest.h>
#include <QHash>
#include <QList>

namespace {

using namespace Ventas;

// An empty articles grid: the header row only.
void vacia(GrillaFlex &g)
{
    // Also serves to start over on a used grid: going down to one row drops the lines of the case
    // before, which `carga` counts on because it appends after the last row.
    g.setRows(1);
    g.setCols(ColArticulo::Columnas);
    g.setFixedRows(1);
}

// The cells of a line, blank-separated.
QStringList L(const char *celdas)
{
    // Two blanks in a row give an empty cell, since `split` keeps empty parts. The numbers inside
    // use a decimal comma, as the grid's texts do.
    return QString::fromUtf8(celdas).split(u' ');
}

// ---- Line rules -------------------------------------------------------------------------------------

TEST(ReglasQuenda, AccionPorPresentacionYPasada)
{
    using P = PasadaQuenda;
    using A = AccionQuenda;
    struct Caso {
        const char *presentacion;
        P pasada;
        double clasificacion;
        A accion;
    };
    // Case and outer blanks of the presentation do not matter ("a2", " b "). The classification
    // tells rows apart in ConversionFP for B and B2: B is exempt at 2, goes to Iva105 at 4 and
    // stays untouched at 1, while B2 gets Iva525 at 4 and nothing at 3. Blank and unlisted
    // presentations such as "D" get no action.
    const Caso casos[] = {
        {"A", P::FacturaDivision, 2, A::Ninguna},   {"A", P::ProformaDivision, 2, A::Cero},
        {"A", P::ConversionFP, 4, A::Ninguna},      {"A2", P::FacturaDivision, 2, A::Iva105},
        {"A2", P::ProformaDivision, 2, A::Iva105},  {"a2", P::ConversionFP, 1, A::Iva105},
        {"A2", P::ConversionFC, 0, A::Iva105},      {"B", P::FacturaDivision, 2, A::Mitad},
        {" b ", P::ProformaDivision, 2, A::Exenta}, {"B", P::ConversionFP, 2, A::Exenta},
        {"B", P::ConversionFP, 4, A::Iva105},       {"B", P::ConversionFP, 1, A::Ninguna},
        {"B", P::ConversionFC, 2, A::Ninguna},      {"B2", P::FacturaDivision, 2, A::MitadIva105},
        {"B2", P::ProformaDivision, 2, A::Exenta},  {"B2", P::ConversionFP, 4, A::Iva525},
        {"B2", P::ConversionFP, 3, A::Ninguna},     {"B2", P::ConversionFC, 2, A::Iva105},
        {"C", P::FacturaDivision, 2, A::Cero},      {"C", P::ProformaDivision, 2, A::Exenta},
        {"C", P::ConversionFP, 1, A::Exenta},       {"C", P::ConversionFP, 4, A::Exenta},
        {"C", P::ConversionFC, 2, A::Ninguna},      {"", P::ProformaDivision, 2, A::Ninguna},
        {"", P::FacturaDivision, 2, A::Ninguna},    {"D", P::ProformaDivision, 2, A::Ninguna},
        {"A3", P::ConversionFP, 4, A::Ninguna},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(AccionLineaQuenda(QString::fromUtf8(c.presentacion), c.pasada, c.clasificacion), c.accion)
            << c.presentacion << " pasada " << int(c.pasada) << " clasificación " << c.clasificacion;
}

TEST(ReglasQuenda, NumeroDeLaClasificacion)
{
    EXPECT_EQ(NumeroClasificacion(QStringLiteral("2")), 2);
    // Leading blanks are skipped and reading stops at the first character that does not belong to
    // the number. Text without a leading number gives 0, as the next two cases show, and not an
    // error.
    EXPECT_EQ(NumeroClasificacion(QStringLiteral(" 4 mayorista")), 4);
    EXPECT_EQ(NumeroClasificacion(QString()), 0);
    EXPECT_EQ(NumeroClasificacion(QStringLiteral("abc")), 0);
}

TEST(ReglasQuenda, MitadDeUnaLinea)
{
    struct Caso {
        const char *q, *u;
        const char *q2, *u2;
    };
    // The parity is that of the rounded quantity, but the halving works on the exact one. So "3,5"
    // with units 7 counts as 4, takes the even branch and gives 1,75 and 3,5, although the units
    // by themselves are odd.
    const Caso casos[] = {
        {"7", "7", "3", "3"},           // odd: (q - 1) / 2 and (u - 1) / 2
        {"9", "9", "4", "4"},           //
        {"5", "5", "2", "2"},           //
        {"6", "1", "3", "3"},           // even with units of 1: the units follow the new quantity
        {"4", "0", "2", "2"},           //
        {"8", "6", "4", "3"},           // even with units above 1: the units halved
        {"1", "1", "0", "0"},           // 1: nothing for the invoice
        {"2,5", "2,5", "1,25", "1,25"}, // 2.5 rounds to 2 (even): halved with no rounding
        {"3,5", "7", "1,75", "3,5"},    // 3.5 rounds to 4 (even)
    };
    for (const Caso &c : casos) {
        GrillaFlex g;
        vacia(g);
        g.setRows(2);
        g.setTextMatrix(1, ColArticulo::Cantidad, QString::fromUtf8(c.q));
        g.setTextMatrix(1, ColArticulo::CantidadConsulta, QString::fromUtf8(c.u));
        // 99 is neither a quantity of the table nor twice one of its results, so the check below
        // shows that the equivalent is overwritten with the new quantity and not left alone or
        // halved on its own.
        g.setTextMatrix(1, ColArticulo::CantidadEquiv, QStringLiteral("99"));
        MitadLineaQuenda(g, 1);
        EXPECT_EQ(g.TextMatrix(1, ColArticulo::Cantidad), QString::fromUtf8(c.q2)) << c.q << "/" << c.u;
        EXPECT_EQ(g.TextMatrix(1, ColArticulo::CantidadConsulta), QString::fromUtf8(c.u2))
            << c.q << "/" << c.u;
        EXPECT_EQ(g.TextMatrix(1, ColArticulo::CantidadEquiv), QString::fromUtf8(c.q2)) << c.q << "/" << c.u;
    }
    GrillaFlex g;
    vacia(g);
    g.setRows(2);
    g.setTextMatrix(1, ColArticulo::Cantidad, QStringLiteral("dos"));
    // The ADD_FAILURE is what makes the test fail when nothing is thrown; without it a silent
    // halving of "dos" would pass.
    try {
        MitadLineaQuenda(g, 1);
        ADD_FAILURE() << "a quantity that is not a number must raise";
    } catch (const ErrorVB &e) {
        EXPECT_EQ(e.Number, 13);
    }
}

// ---- The passes -------------------------------------------------------------------------------------

struct Linea {
    QString codigo, presentacion;
    // Lowered by the save double and read by `carga`; this is how one pass sees what the pass
    // before it left.
    double pendiente = 0;
};

// Lines are keyed by code, so two lines of one code would overwrite each other; the orders of
// these tests use distinct codes.
struct Grabado {
    QString tipo;
    QHash<QString, QStringList> lineas; // code -> quantity, units, equivalent, VAT, exempt
};

// The order lives in `pedido`, outside the grid, and the doubles move quantities between the two.
// A line of 7 whose invoice takes 3 is left with 4 pending, and the next reload writes 4 into the
// grid.
class PasadasQuenda : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests select by position: 0 is "FC", 1 "eFC" and 2 "FP". Reordering the list would
        // change the starting type of several of them.
        f.CmbTC = {ItemTC(QStringLiteral("Factura"), QStringLiteral("FC")),
                   ItemTC(QStringLiteral("Factura Electrónica"), QStringLiteral("eFC")),
                   ItemTC(QStringLiteral("Proforma"), QStringLiteral("FP"))};
        f.SeleccionaTC(0);
        // The applied document is NP 0001-00000042 X, while the document being made has letter B.
        // The two letters differ so that the reload's arguments show which one went where.
        f.lblTC = QStringLiteral("NP");
        campo(QStringLiteral("AP_SUCURSAL")) = QStringLiteral("0001");
        campo(QStringLiteral("AP_NUMERO")) = QStringLiteral("00000042");
        campo(QStringLiteral("AP_LETRA")) = QStringLiteral("X");
        campo(QStringLiteral("LETRA")) = QStringLiteral("B");
        vacia(g2);
        s.MSFlexGrid1 = &g1;
        s.MSFlexGrid2 = &g2;
        s.MSFlexGrid3 = &g3;
        // Reads the fixture's member on each call, so a test can change `clasificacion` between
        // two runs of the analysis.
        s.getClasificacionCliente = [this] { return clasificacion; };
        s.HabilitaTC = [this](bool h) { tcHabilitado = h; };
        // Clears the task lines in `g1` too; a test that needs them to survive replaces this
        // double.
        s.InicializaGrids = [this] {
            vacia(g2);
            g1.setRows(1);
            ++layouts;
        };
        s.AsignarDatosComprobante = [this](ClsCmnCptes::ArgumentosCarga &a) {
            cargas << a;
            campo(QStringLiteral("AP_SUCURSAL")).clear(); // the loader's header is not the applied one
            f.lblTC = QStringLiteral("??");
            carga();
        };
        s.FilaActual = [this](int fila) { filas << fila; };
        // The snapshot is taken before the failure check, so a refused save is still recorded and
        // a test can see with which type and quantities it was tried.
        s.Grabar = [this] {
            Grabado r;
            r.tipo = CodigoDeItem(f.TextoTC());
            for (int fila = 1; fila < g2.Rows(); ++fila) {
                QStringList celdas;
                for (const int c : {ColArticulo::Cantidad, ColArticulo::CantidadConsulta,
                                    ColArticulo::CantidadEquiv, ColArticulo::TasaIVA, ColArticulo::Exento})
                    celdas << g2.TextMatrix(fila, c);
                r.lineas.insert(g2.TextMatrix(fila, ColArticulo::Codigo), celdas);
            }
            r.lineas.remove(QString()); // the blank row after the lines
            grabados << r;
            enAnalisisAlGrabar << enAnalisis;
            // A refused save raises the form's error flag and leaves the pending quantities as
            // they were, since nothing was applied.
            if (falla) {
                f.mHayError = true;
                return;
            }
            f.mHayError = false;
            for (Linea &l : pedido) // what the save applied is no longer pending
                l.pendiente -= g2.Numero(FilaDe(l.codigo), ColArticulo::Cantidad);
        };
        // Lowers the analysis flag like a fresh document would. A test in which this double ran
        // therefore can't tell who cleared the flag; the one with the refused save can, because
        // there the form is not blanked.
        s.Inicializa = [this] {
            ++blancos;
            enAnalisis = false;
            vacia(g2);
        };
    }

    // Returns a reference, so the tests both read and assign through it. The index is cast without
    // a check: the name must be a field the form has.
    QString &campo(const QString &dataField)
    {
        return f.txtfields[std::size_t(f.IndiceCampo(dataField))].Text;
    }
    int FilaDe(const QString &codigo) const
    {
        // Starts at 1 because row 0 is the header, which leaves 0 free to mean "not found".
        for (int fila = 1; fila < g2.Rows(); ++fila)
            if (g2.TextMatrix(fila, ColArticulo::Codigo) == codigo)
                return fila;
        return 0;
    }
    // The pending order into the articles grid, and the blank row the loader adds.
    void carga()
    {
        // Appends without clearing, so the grid must be emptied first or lines would double. The
        // equivalent is left unwritten: the equivalents the tests find in a saved line were filled
        // in by the pass.
        for (const Linea &l : pedido) {
            const int fila = g2.Rows();
            g2.setRows(fila + 1);
            g2.setTextMatrix(fila, ColArticulo::Codigo, l.codigo);
            g2.setTextMatrix(fila, ColArticulo::Presentacion, l.presentacion);
            g2.setNumero(fila, ColArticulo::Cantidad, l.pendiente);
            g2.setNumero(fila, ColArticulo::CantidadConsulta, l.pendiente);
            g2.setNumero(fila, ColArticulo::TasaIVA, 21);
            g2.setTextMatrix(fila, ColArticulo::Exento, QStringLiteral("0"));
        }
        g2.setRows(g2.Rows() + 1);
    }
    QString tipoSeleccionado() const { return CodigoDeItem(f.TextoTC()); }

    EstadoVentas f;
    GrillaFlex g1, g2, g3;
    ServiciosQuenda s;
    bool enAnalisis = false;
    // Members are built in the order they are declared, so the form, the flag and the services
    // must stay above this one. SetUp fills `s` only afterwards, hence the analysis has to look up
    // its services when it runs.
    AnalisisQuenda q{f, enAnalisis, s};
    QString clasificacion;
    QList<Linea> pedido;
    QList<ClsCmnCptes::ArgumentosCarga> cargas;
    QList<Grabado> grabados;
    QList<bool> enAnalisisAlGrabar;
    QList<int> filas;
    bool falla = false, tcHabilitado = true;
    int layouts = 0, blancos = 0;
};

TEST_F(PasadasQuenda, ConLaFacturacionApagadaLaRecogidaDejaElPedido)
{
    pedido = {{QStringLiteral("A1"), QStringLiteral("B"), 7}};
    carga();
    // Classification 2 would split the order if the first argument of TrasRecogida were true; with
    // false it must have no effect.
    clasificacion = QStringLiteral("2");
    q.TrasRecogida(false, QString());
    EXPECT_TRUE(grabados.isEmpty());
    EXPECT_EQ(tipoSeleccionado(), QStringLiteral("FC"));
    EXPECT_EQ(g2.TextMatrix(1, ColArticulo::Cantidad), QStringLiteral("7"));
    EXPECT_EQ(blancos, 0);
}

TEST_F(PasadasQuenda, ClasificacionTresEligeFacturaElectronicaYBloquea)
{
    pedido = {{QStringLiteral("A1"), QStringLiteral("B"), 7}};
    carga();
    clasificacion = QStringLiteral("3");
    q.Quenda_AnalizaComprobante(QString());
    EXPECT_EQ(tipoSeleccionado(), QStringLiteral("eFC"));
    EXPECT_FALSE(tcHabilitado);
    EXPECT_EQ(f.lblTC, QStringLiteral("NP")); // the applied document's type stays
    EXPECT_TRUE(grabados.isEmpty());
    EXPECT_EQ(g2.TextMatrix(1, ColArticulo::Cantidad), QStringLiteral("7"));

    // The pick-up's last step, without "FP" in the parameter, keeps "eFC" and the list locked.
    tcHabilitado = true;
    q.TrasRecogida(true, QString());
    EXPECT_EQ(tipoSeleccionado(), QStringLiteral("eFC"));
    EXPECT_FALSE(tcHabilitado);
    EXPECT_TRUE(grabados.isEmpty());
}

// The pick-up's last step by the launch parameter: "FP" converts into a proforma and leaves the
// type list to the conversion; "FacturaElectronica" with an invoice converts into one; no parameter
// lets the classification decide. Without "FP", "eFC" ends selected and locked.
TEST_F(PasadasQuenda, ElFinDeLaRecogidaSegunElParametroDeLanzamiento)
{
    struct CasoFinRecogida {
        const char *parametro;
        const char *clasificacion;
        const char *grabado; // the type saved, "" none
        bool efcBloqueado;
    };
    // A parameter outranks the classification: with "FP" or "FacturaElectronica" the order is
    // converted although classification 1 alone changes nothing. The rows with classification 3
    // only select and lock the type, with no save.
    const CasoFinRecogida casos[] = {
        {"", "3", "", true},
        {"FP", "1", "FP", false},
        {"FacturaElectronica", "1", "eFC", true},
        {"OTRO", "3", "", true}, // a parameter without "FP": no split, the type list locked on "eFC"
    };
    for (const CasoFinRecogida &c : casos) {
        SCOPED_TRACE(c.parametro);
        // Everything a case changes is set again, the order included, because a save in the
        // previous case has lowered its pending quantity to what was left over.
        pedido = {{QStringLiteral("A1"), QStringLiteral("B"), 7}};
        grabados.clear();
        f.SeleccionaTC(0);
        vacia(g2);
        carga();
        tcHabilitado = true;
        clasificacion = QString::fromLatin1(c.clasificacion);
        q.TrasRecogida(true, QString::fromLatin1(c.parametro));
        // An empty expected type points at the terminating zero, so `*c.grabado` is false and no
        // save is expected. ASSERT stops the test before `grabados[0]` is read from an empty list.
        ASSERT_EQ(grabados.size(), *c.grabado ? 1 : 0);
        if (*c.grabado) {
            EXPECT_EQ(grabados[0].tipo, QString::fromLatin1(c.grabado));
        }
        if (c.efcBloqueado) {
            EXPECT_EQ(tipoSeleccionado(), QStringLiteral("eFC"));
            EXPECT_FALSE(tcHabilitado);
        }
    }
}

TEST_F(PasadasQuenda, ClasificacionVaciaONoNumericaNoCambiaNada)
{
    pedido = {{QStringLiteral("A1"), QStringLiteral("C"), 7}};
    carga();
    // The grid and the type are not reset between values, so a change made by any of the three
    // would still show in the final checks.
    for (const QString &c : {QString(), QStringLiteral("abc"), QStringLiteral("1")}) {
        clasificacion = c;
        q.Quenda_AnalizaComprobante(QString());
        EXPECT_EQ(tipoSeleccionado(), QStringLiteral("FC")) << c.toStdString();
        EXPECT_TRUE(tcHabilitado);
        EXPECT_FALSE(enAnalisis);
    }
    EXPECT_TRUE(grabados.isEmpty());
    EXPECT_EQ(g2.TextMatrix(1, ColArticulo::Cantidad), QStringLiteral("7"));
    EXPECT_EQ(blancos, 0);
}

TEST_F(PasadasQuenda, ProformaForzadaSegunLaClasificacion)
{
    const QList<Linea> original = {{QStringLiteral("P1"), QStringLiteral("B"), 2},
                                   {QStringLiteral("P2"), QStringLiteral("B2"), 3},
                                   {QStringLiteral("P3"), QStringLiteral("C"), 4},
                                   {QStringLiteral("P4"), QStringLiteral("A"), 5}};
    struct Caso {
        const char *clasificacion;
        QStringList b, b2;
    };
    // A conversion keeps whole quantities and only the tax moves. At 4, presentation B goes to
    // 10,5 and B2 to half of that, 5,25; at 1 both keep the 21 that was loaded. C is exempt in
    // either case (rate 0, mark 1) and A is untouched.
    const Caso casos[] = {
        {"4", L("2 2 2 10,5 0"), L("3 3 3 5,25 0")},
        {"1", L("2 2 2 21 0"), L("3 3 3 21 0")},
    };
    for (const Caso &c : casos) {
        // Works on a copy of the order, since the save double lowers the pending quantities of
        // `pedido`.
        pedido = original;
        grabados.clear();
        blancos = 0;
        clasificacion = QString::fromUtf8(c.clasificacion);
        // Lower case on purpose: the parameter is recognised whatever its case.
        q.Quenda_AnalizaComprobante(QStringLiteral("fp"));
        ASSERT_EQ(grabados.size(), 1) << c.clasificacion;
        const Grabado &r = grabados[0];
        EXPECT_EQ(r.tipo, QStringLiteral("FP"));
        EXPECT_EQ(r.lineas.value(QStringLiteral("P1")), c.b) << c.clasificacion;
        EXPECT_EQ(r.lineas.value(QStringLiteral("P2")), c.b2) << c.clasificacion;
        EXPECT_EQ(r.lineas.value(QStringLiteral("P3")), L("4 4 4 0 1"));
        EXPECT_EQ(r.lineas.value(QStringLiteral("P4")), L("5 5 5 21 0"));
        // `last()` because this list is not cleared between the cases. The flag must be up during
        // the save and down once the analysis ends.
        EXPECT_TRUE(enAnalisisAlGrabar.last());
        EXPECT_FALSE(enAnalisis);
        EXPECT_EQ(blancos, 1);
        EXPECT_FALSE(tcHabilitado);
        // The reload asked for the applied order as a proforma of the header's letter.
        const auto &a = cargas.last();
        EXPECT_EQ(a.TC, QStringLiteral("NP"));
        // Branch, number and letter run together: "0001", "00000042" and "X". The double empties
        // the branch on each reload, so in the second case this text is right only if the first
        // one restored the field.
        EXPECT_EQ(a.SucNroLetra, QStringLiteral("000100000042X"));
        EXPECT_EQ(a.CpteDestino, QStringLiteral("FP"));
        EXPECT_EQ(a.LetraDestino, QStringLiteral("B"));
        EXPECT_EQ(campo(QStringLiteral("AP_SUCURSAL")), QStringLiteral("0001"));
        EXPECT_EQ(f.lblTC, QStringLiteral("NP"));
    }
}

TEST_F(PasadasQuenda, DivisionCompletaEnFacturaYProforma)
{
    // Quantities chosen to show each rule. B is odd, 7, and goes 3 to the invoice and 4 to the
    // proforma; B2 is 8 and goes 4 and 4. A and A2 are invoiced whole, so nothing of them is left,
    // and C goes whole to the proforma.
    pedido = {{QStringLiteral("A"), QStringLiteral("A"), 2},
              {QStringLiteral("B"), QStringLiteral("B"), 7},
              {QStringLiteral("B2"), QStringLiteral("B2"), 8},
              {QStringLiteral("A2"), QStringLiteral("A2"), 1},
              {QStringLiteral("C"), QStringLiteral("C"), 3}};
    carga();
    clasificacion = QStringLiteral("2");
    q.TrasRecogida(true, QString()); // base type "FC", no parameter: the classification decides

    ASSERT_EQ(grabados.size(), 2);
    const Grabado &fe = grabados[0];
    EXPECT_EQ(fe.tipo, QStringLiteral("eFC"));
    EXPECT_EQ(fe.lineas.value(QStringLiteral("A")), L("2 2 2 21 0"));
    EXPECT_EQ(fe.lineas.value(QStringLiteral("B")), L("3 3 3 21 0"));
    EXPECT_EQ(fe.lineas.value(QStringLiteral("B2")), L("4 4 4 10,5 0"));
    EXPECT_EQ(fe.lineas.value(QStringLiteral("A2")), L("1 1 1 10,5 0"));
    // C stays in the invoice's grid with quantity 0 and its rate unchanged; the line is not
    // removed.
    EXPECT_EQ(fe.lineas.value(QStringLiteral("C")), L("0 0 0 21 0"));

    const Grabado &fp = grabados[1];
    EXPECT_EQ(fp.tipo, QStringLiteral("FP"));
    EXPECT_EQ(fp.lineas.value(QStringLiteral("B")), L("4 4 4 0 1"));
    EXPECT_EQ(fp.lineas.value(QStringLiteral("B2")), L("4 4 4 0 1"));
    EXPECT_EQ(fp.lineas.value(QStringLiteral("C")), L("3 3 3 0 1"));
    // Only the quantity is checked here: the invoice took all of A, so the reload brings the line
    // back with 0 pending.
    EXPECT_EQ(fp.lineas.value(QStringLiteral("A")).value(0), QStringLiteral("0"));
    EXPECT_EQ(fp.lineas.value(QStringLiteral("A2")).value(0), QStringLiteral("0"));

    EXPECT_EQ(enAnalisisAlGrabar, (QList<bool>{true, true}));
    EXPECT_EQ(cargas.size(), 1); // only the proforma pass reloads
    EXPECT_EQ(layouts, 1);
    // The form is blanked once, after the second save. Blanking it between the two would lose the
    // header from which the proforma is reloaded.
    EXPECT_EQ(blancos, 1);
    EXPECT_FALSE(enAnalisis);
    EXPECT_EQ(tipoSeleccionado(), QStringLiteral("eFC")); // the pick-up's last step
    EXPECT_FALSE(tcHabilitado);
    // The invoice pass goes through the five lines in grid order. Only the first five entries are
    // compared, so what the later steps add is left open.
    EXPECT_EQ(filas.mid(0, 5), (QList<int>{1, 2, 3, 4, 5}));
}

TEST_F(PasadasQuenda, SinCantidadNoSeGrabaAunqueHayaTareas)
{
    pedido = {{QStringLiteral("P1"), QStringLiteral("B"), 0}, {QStringLiteral("P2"), QStringLiteral(""), 0}};
    g1.setRows(3); // task lines do not count
    g1.setTextMatrix(1, 0, QStringLiteral("T1"));
    // Replaces the fixture's double, which would cut `g1` to one row; this way the task line is
    // still there when the pass decides whether there is something to save.
    s.InicializaGrids = [this] { vacia(g2); };
    clasificacion = QStringLiteral("4");
    // Starts from "FP", so that finding "eFC" at the end proves that the pass changed the type.
    f.SeleccionaTC(2);
    q.Quenda_AnalizarArticulosSegunPresentacionFP(clasificacion);
    EXPECT_TRUE(grabados.isEmpty());
    EXPECT_EQ(tipoSeleccionado(), QStringLiteral("eFC"));
    EXPECT_FALSE(enAnalisis);
    EXPECT_EQ(blancos, 1);
}

TEST_F(PasadasQuenda, FacturaQueNoSeGrabaNoHaceProforma)
{
    pedido = {{QStringLiteral("B"), QStringLiteral("B"), 6}, {QStringLiteral("C"), QStringLiteral("C"), 3}};
    carga();
    clasificacion = QStringLiteral("2");
    // The refused invoice must end the analysis: no reload, no second save and no blanking.
    falla = true;
    q.Quenda_AnalizaComprobante(QString());
    ASSERT_EQ(grabados.size(), 1);
    EXPECT_EQ(grabados[0].tipo, QStringLiteral("eFC"));
    EXPECT_TRUE(cargas.isEmpty());
    EXPECT_EQ(blancos, 0);
    EXPECT_FALSE(enAnalisis); // cleared on the way out, so a manual save asks as usual
    // The grid keeps the halved 3 of the 6, since neither a reload nor a blanking follows a
    // refused save.
    EXPECT_EQ(g2.TextMatrix(FilaDe(QStringLiteral("B")), ColArticulo::Cantidad), QStringLiteral("3"));
    EXPECT_EQ(tipoSeleccionado(), QStringLiteral("eFC"));
}

TEST_F(PasadasQuenda, ErrorEnUnaPasadaAlManejadorGeneral)
{
    struct Caso {
        int respuesta;
        int grabados;
    };
    // Abort leaves the pass at the failing line, before any save. Ignore goes on past the error,
    // and both the invoice and the proforma are saved.
    for (const Caso c : {Caso{vbAbort, 0}, Caso{vbIgnore, 2}}) {
        grabados.clear();
        vacia(g2);
        pedido = {{QStringLiteral("B"), QStringLiteral("B"), 6},
                  {QStringLiteral("C"), QStringLiteral("A"), 3}};
        carga();
        // Written after `carga`, which would put the number back. The text makes the halving of
        // the B line raise in the invoice pass.
        g2.setTextMatrix(1, ColArticulo::Cantidad, QStringLiteral("seis"));
        DialogosDePrueba dialogos;
        // The answer has to be queued before the call, because the dialog opens inside it.
        dialogos->responder(c.respuesta);
        q.Quenda_AnalizarArticulosSegunPresentacion(QStringLiteral("2"));
        EXPECT_TRUE(
            prueba::ultimaLineaLogErrores().contains(QStringLiteral("AnalizarArticulosSegunPresentacion")));
        EXPECT_EQ(grabados.size(), c.grabados) << c.respuesta;
        EXPECT_FALSE(enAnalisis);
        if (c.respuesta == vbAbort) { // the form stays as it is
            EXPECT_EQ(g2.TextMatrix(1, ColArticulo::Cantidad), QStringLiteral("seis"));
            EXPECT_EQ(blancos, 0);
        }
    }
}

} // namespace
