// The totals engine's one-figure helpers.
#include "document/grilla/lineas_totales_grilla.h"
#include "document/totales_prueba.h"
#include "support/log_errores_prueba.h"

using namespace prueba;

namespace {

// Checks the helpers of clsTotales that turn an amount and a rate into one figure, to the fourth
// decimal where the result is rounded. Where configuration matters, a test stores it with ajuste
// before it builds the engine, because rates and price modes come from those settings. Later tests
// go beyond single amounts: they share perceptions among the lines of three grids and blank
// surcharge lines by account. The last one follows errors out of the helpers, first as a caught
// ErrorVB and then through a Trampa that consults the error dialog.
class TotalesImportesTest : public ConTotales {};

TEST_F(TotalesImportesTest, IvaYDescuentos)
{
    clsTotales t;
    struct Caso {
        const char *nombre;
        // A pointer to member lets one table drive four helpers; only helpers with exactly this
        // signature fit, so ImporteIVA, whose unrounded result is checked as a double, has its own
        // test.
        Moneda (clsTotales::*f)(Moneda, double);
        const char *importe;
        double tasa;
        const char *esperado;
    };
    // The tax is rounded to four decimals before it is added, as the two tiny amounts show: at 10
    // %, 0.0005 bears 0.00005, rounded to 0, and stays 0.0005, whereas rounding the sum 0.00055
    // would give 0.0006. Taking VAT out divides by one plus the rate, 100 / 1.21 = 82.6446. A rate
    // of 0 returns the amount unchanged.
    const Caso casos[] = {
        {"ImporteConIva", &clsTotales::ImporteConIva, "10.01", 10.7, "11.0811"},
        {"ImporteConIva", &clsTotales::ImporteConIva, "100", 21, "121"},
        {"ImporteConIva", &clsTotales::ImporteConIva, "100", 0, "100"},
        {"ImporteConIva", &clsTotales::ImporteConIva, "0.0005", 10, "0.0005"}, // VAT 0.00005: half to even
        {"ImporteConIva", &clsTotales::ImporteConIva, "0.0015", 10, "0.0017"}, // VAT 0.00015
        {"ImporteSinAlicIva", &clsTotales::ImporteSinAlicIva, "110.5", 10.5, "100"},
        {"ImporteSinAlicIva", &clsTotales::ImporteSinAlicIva, "121", 21, "100"},
        {"ImporteSinAlicIva", &clsTotales::ImporteSinAlicIva, "100", 21, "82.6446"},
        {"ImporteSinAlicIva", &clsTotales::ImporteSinAlicIva, "100", 0, "100"},
        {"ImportePorcentajeDto", &clsTotales::ImportePorcentajeDto, "200", 10, "20"},
        {"ImportePorcentajeDto", &clsTotales::ImportePorcentajeDto, "200", 0, "0"},
        {"ImportePorcentajeDto", &clsTotales::ImportePorcentajeDto, "0", 10, "0"},
        {"ImporteMenosPorcDto", &clsTotales::ImporteMenosPorcDto, "99.99", 15, "84.9915"},
        {"ImporteMenosPorcDto", &clsTotales::ImporteMenosPorcDto, "99.99", 0, "99.99"},
        {"ImporteMenosPorcDto", &clsTotales::ImporteMenosPorcDto, "0", 15, "0"},
        {"ImporteMenosPorcDto", &clsTotales::ImporteMenosPorcDto, "-50", 10, "-45"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ((t.*c.f)(m(c.importe), c.tasa), m(c.esperado))
            << c.nombre << "(" << c.importe << ", " << c.tasa << ")";
    EXPECT_EQ(t.ImportePercep5329(), Moneda());
}

TEST_F(TotalesImportesTest, ImporteIvaSinRedondearConLaTasaDeLaEmpresa)
{
    ajuste("PIVA", "21");
    clsTotales t;
    EXPECT_DOUBLE_EQ(t.ImporteIVA(m("10.01"), 10.7), 1.07107);
    // A rate of 0 does not mean untaxed here: it falls back on gAlicIVA, which holds the PIVA
    // setting, so 100 bears 21. Only with gAlicIVA at 0 as well is the result 0.
    EXPECT_DOUBLE_EQ(t.ImporteIVA(m("100"), 0), 21);
    t.gAlicIVA = 0;
    EXPECT_EQ(t.ImporteIVA(m("100"), 0), 0);
}

TEST_F(TotalesImportesTest, IvaRecargoSegunLaCondicionDelCliente)
{
    ajuste("PIVARec", "10,5");
    usarDialogoFalso();
    clsTotales t;
    struct Caso {
        const char *condicion;
        const char *alicuota;
        const char *esperado;
    };
    // Only conditions 2 and 6, compared without surrounding blanks, bear the surcharge. A positive
    // rate is used as given; 0 or a negative one is replaced by PIVARec, so -3 yields 10.5 on 100.
    // For other conditions even an explicit 5 gives 0.
    const Caso casos[] = {{"2", "0", "10.5"}, {" 6 ", "0", "10.5"}, {"2", "5", "5"}, {"6", "2.5", "2.5"},
                          {"1", "0", "0"},    {"1", "5", "0"},      {"", "5", "0"},  {"2", "-3", "10.5"}};
    for (const Caso &c : casos) {
        t.dialogoTotales().pCondicionIVA = QString::fromLatin1(c.condicion);
        EXPECT_EQ(t.ImporteIVAREC(m("100"), m(c.alicuota)), m(c.esperado))
            << c.condicion << " " << c.alicuota;
    }
    // Relies on the condition "2" left by the last case of the loop.
    EXPECT_EQ(t.ImporteIVAREC(m("33.33"), m("0")), m("3.4996")); // 3.49965 to even
    // Nine calls and the accesses in the loop share a single dialog, so a condition set on it
    // holds for the calls that follow.
    EXPECT_EQ(dialogosCreados, 1);
    EXPECT_TRUE(llamadas.isEmpty()); // a member read, no method
}

TEST_F(TotalesImportesTest, IvaRecargoConElSuplente)
{
    ajuste("PIVARec", "10,5");
    clsTotales t;
    EXPECT_EQ(t.ImporteIVAREC(m("100"), m("0")), Moneda()); // a new dialog: no condition
    // The pointer is usable only because the call before it has made the dialog; that same dialog
    // must be read again by the next call.
    t.FrmMvVTotales->pCondicionIVA = QStringLiteral("2");
    EXPECT_EQ(t.ImporteIVAREC(m("100"), m("0")), m("10.5"));
}

TEST_F(TotalesImportesTest, SinIvaSegunLetra)
{
    ajuste("PIVA", "21");
    struct Caso {
        bool preciosFinales;
        bool neto;
        const char *letra;
        bool exento;
        bool clienteExento;
        double alic;
        const char *esperado;
        const char *letraFinal;
    };
    // VAT comes out for B and C, 121 / 1.21 = 100, and stays in for A. Either exemption flag or
    // the net mode leaves 121 under B. Final prices turn the letter into B and win over the
    // customer's exemption, which is why that case gives 100. A rate other than 0 replaces the
    // company's: 121 / 1.10 = 110.
    const Caso casos[] = {
        {false, false, "B", false, false, 0, "100", "B"},
        {false, false, " c ", false, false, 0, "100", " c "},
        {false, false, "A", false, false, 0, "121", "A"},
        {true, false, "A", false, false, 0, "100", "B"},
        {true, false, "x", false, false, 0, "100", "B"},
        {false, false, "B", true, false, 0, "121", "B"},
        {false, false, "B", false, true, 0, "121", "B"},
        {true, false, "B", false, true, 0, "100", "B"},
        {false, true, "B", false, false, 0, "121", "B"},
        {false, false, "B", false, false, 10, "110", "B"},
    };
    for (const Caso &c : casos) {
        // The pattern removes both price-mode keys, so no case inherits the mode of the one
        // before.
        ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE LIKE 'PreciosFinales%'"));
        ajuste("PreciosFinales", c.preciosFinales ? "SI" : "NO");
        ajuste("PreciosFinalesNeto", c.neto ? "SI" : "NO");
        clsTotales t;
        // The helper takes the letter by reference and may rewrite it, so each case needs its own
        // variable. Unless final prices apply it comes back untouched, blanks included, as " c "
        // shows.
        QString letra = QString::fromLatin1(c.letra);
        EXPECT_EQ(t.ImporteSinIvaSegunLetra(m("121"), letra, c.exento, c.clienteExento, c.alic),
                  m(c.esperado))
            << c.letra << " finales " << c.preciosFinales << " neto " << c.neto;
        EXPECT_EQ(letra, QString::fromLatin1(c.letraFinal)) << c.letra;
    }
}

TEST_F(TotalesImportesTest, SinIvaSegunLetraLeeLaTasaDeNuevo)
{
    ajuste("PIVA", "21");
    clsTotales t;
    t.gAlicIVA = 50; // overwritten by the form: this helper reads the company's rate again
    QString letra = QStringLiteral("B");
    // With the 50 still in force the result would be 121 / 1.5 = 80.6667. The call also has a side
    // effect: gAlicIVA is left at the company's 21.
    EXPECT_EQ(t.ImporteSinIvaSegunLetra(m("121"), letra, false, false, 0), m("100"));
    EXPECT_DOUBLE_EQ(t.gAlicIVA, 21);
}

TEST_F(TotalesImportesTest, ConIvaSegunLetra)
{
    ajuste("PIVA", "21");
    clsTotales t;
    // Adding VAT is not the mirror of removing it: here only B is taxed, while C stays at 100 like
    // A. The first flag does not stop the tax, but the second does.
    EXPECT_EQ(t.ImporteConIvaSegunLetra(m("100"), QStringLiteral("B"), false, false, 0), m("121"));
    EXPECT_EQ(t.ImporteConIvaSegunLetra(m("100"), QStringLiteral(" b"), true, false, 10.5), m("110.5"));
    EXPECT_EQ(t.ImporteConIvaSegunLetra(m("100"), QStringLiteral("C"), false, false, 0), m("100"));
    EXPECT_EQ(t.ImporteConIvaSegunLetra(m("100"), QStringLiteral("A"), false, false, 0), m("100"));
    EXPECT_EQ(t.ImporteConIvaSegunLetra(m("100"), QStringLiteral("B"), false, true, 0), m("100"));
}

TEST_F(TotalesImportesTest, PercepcionesRepartidasEntreLasLineasConImporte)
{
    clsTotales t;
    EXPECT_EQ(t.ImporteProporcionalPercep(LineasTotalesDeGrillas(&g1, &g2, &g3)), Moneda());
    t.mPercepcionIVA = m("4");
    t.mPercepcionIBrutos = m("5");
    t.mRetencionGanancias = m("1");
    EXPECT_EQ(t.ImporteProporcionalPercep(LineasTotalesDeGrillas(&g1, &g2, &g3)),
              Moneda()); // no line with an amount
    g1.setRows(3);
    g2.setRows(3);
    g3.setRows(2);
    g1.setTextMatrix(1, ColTarea::Total, QStringLiteral("0"));
    g1.setTextMatrix(2, ColTarea::Total, QStringLiteral("60,00"));
    g2.setTextMatrix(1, ColArticulo::Total, QStringLiteral("-5"));
    g2.setTextMatrix(2, ColArticulo::Total, QStringLiteral("629,85"));
    g3.setTextMatrix(1, ColOtroConcepto::Importe, QStringLiteral("121"));
    g3.setTextMatrix(1, ColOtroConcepto::ImporteSinIVA, QStringLiteral("999")); // not this column
    // The sum 4 + 5 + 1 = 10 is split equally, whatever the size of each line. Three lines count,
    // those of 60, 629.85 and 121; the 0 and the -5 do not, or the share would be smaller.
    EXPECT_EQ(t.ImporteProporcionalPercep(LineasTotalesDeGrillas(&g1, &g2, &g3)), m("3.3333"));
    // Brings the sum of the four fields to 0, and with it the share.
    t.mPercepcionOTRAS = m("-10");
    EXPECT_EQ(t.ImporteProporcionalPercep(LineasTotalesDeGrillas(&g1, &g2, &g3)), Moneda());
}

TEST_F(TotalesImportesTest, EliminaRecargoTjtVaciaLasLineasDeLaCuenta)
{
    g3.setRows(5);
    // Indexed by row, so entry 0 stands for the header and is never read. The blanks in row 1 must
    // not prevent a match, and 4319 in row 4 must not match as a mere prefix of 43199.
    const char *cuentas[] = {nullptr, " 43199 ", "43101", "43199", "4319"};
    for (int fila = 1; fila < 5; ++fila) {
        for (int c = 0; c < g3.Cols(); ++c)
            g3.setTextMatrix(fila, c, QStringLiteral("x%1").arg(c));
        g3.setTextMatrix(fila, ColOtroConcepto::Cuenta, QString::fromLatin1(cuentas[fila]));
    }
    ajuste("CtaRecargo", "43199");
    clsTotales t;
    t.EliminaRecargoTjt(&g3);
    EXPECT_EQ(g3.Rows(), 5); // the rows stay
    for (int fila = 1; fila < 5; ++fila) {
        const bool vacia = fila == 1 || fila == 3;
        for (int c = 0; c < g3.Cols(); ++c)
            EXPECT_EQ(g3.TextMatrix(fila, c).isEmpty(), vacia) << fila << " " << c;
    }
    EXPECT_EQ(g3.TextMatrix(0, ColOtroConcepto::Cuenta), QString()); // the header row is no line
    t.EliminaRecargoTjt(nullptr);                                    // no grid: nothing, no error

    // The same engine is kept on purpose: the account must be read at each call, not remembered
    // from the first one.
    ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIGURACION"));
    t.EliminaRecargoTjt(&g3); // without the setting: account 43101
    EXPECT_TRUE(g3.TextMatrix(2, 0).isEmpty());
    EXPECT_EQ(g3.TextMatrix(4, 0), QStringLiteral("x0"));
}

// Bad input of the helpers reaches the caller's trap as the error it is; nothing crashes.
TEST_F(TotalesImportesTest, ErroresAlLlamador)
{
    clsTotales t;
    // Gives the number of the ErrorVB raised, or 0 when the call returns normally; other
    // exceptions pass through.
    const auto numero = [](const std::function<void()> &f) -> long {
        try {
            f();
        } catch (const ErrorVB &e) {
            return e.Number;
        }
        return 0;
    };
    // A rate of -100 makes the divisor 0. A nonzero amount then raises division by zero, while 0 /
    // 0 is reported as an overflow, as in VB.
    EXPECT_EQ(numero([&] { t.ImporteSinAlicIva(m("100"), -100); }), ErroresVB::DivisionByZero);
    EXPECT_EQ(numero([&] { t.ImporteSinAlicIva(m("0"), -100); }), ErroresVB::Overflow);
    // Fits the currency type, whose limit is about 922337203685477, but adding 21 % or half as
    // much again goes beyond it. The rate of -99.99 further down divides it by 0.0001.
    const Moneda enorme = m("900000000000000");
    EXPECT_EQ(numero([&] { t.ImporteConIva(enorme, 21); }), ErroresVB::Overflow);
    EXPECT_EQ(numero([&] { t.ImporteMenosPorcDto(enorme, -50); }), ErroresVB::Overflow);
    QString letra = QStringLiteral("B");
    EXPECT_EQ(numero([&] { t.ImporteSinIvaSegunLetra(enorme, letra, false, false, -99.99); }),
              ErroresVB::Overflow);

    // Through a routine's own trap: the handler is asked under its label and the routine goes on.
    dialogosInesperados->responder(vbIgnore);
    ModGlobal::Trampa trampa(QStringLiteral("Llamador"));
    Moneda r = m("7");
    // The error leaves the lambda before the assignment takes place, so r keeps its 7 after
    // Ignore.
    trampa.paso([&] { r = t.ImporteSinAlicIva(m("100"), -100); });
    EXPECT_EQ(r, m("7"));
    EXPECT_TRUE(dialogosInesperados->ultimo().texto.contains(QStringLiteral("(11)")));
    EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("Llamador")));
}

} // namespace
