// The totals engine's document totalling: the three line passes, the only-totals figures, the
// booking of VAT rates, the trap of the totalling, and the totals without the dialog.
#include "document/grilla/lineas_totales_grilla.h"
#include "document/totales/clstotales_totalizar.h"
#include "document/totales_prueba.h"
#include "support/log_errores_prueba.h"
#include "util/errores.h"

#include <QCoreApplication>
#include <QTimer>

using namespace prueba;

namespace {

class TotalesTotalizarTest : public ConTotales {
protected:
    void SetUp() override
    {
        ConTotales::SetUp();
        ajuste("PIVA", "21");
        ajuste("CONDIVAEMPRESA", "1");
    }

    // Writes a whole line at row `fila` (the grid grows to hold it).
    static void en(GrillaFlex &g, int fila, std::initializer_list<std::pair<int, const char *>> celdas)
    {
        if (g.Rows() <= fila)
            g.setRows(fila + 1);
        for (const auto &[columna, texto] : celdas)
            g.setTextMatrix(fila, columna, QString::fromUtf8(texto));
    }
    static void articulo(GrillaFlex &g, int fila, const char *cantidad, const char *sinIva, const char *tasa,
                         const char *precio = "")
    {
        en(g, fila,
           {{ColArticulo::Codigo, "ART"},
            {ColArticulo::Cantidad, cantidad},
            {ColArticulo::PrecioSinIVA, sinIva},
            {ColArticulo::TasaIVA, tasa},
            {ColArticulo::PrecioUnitario, precio}});
    }
    Moneda importe(clsTotales &t, const char *letra = "A", bool exArticulos = false)
    {
        return t.ObtieneImporte(LineasTotalesDeGrillas(&g1, &g2, &g3), QStringLiteral("1"),
                                QString::fromLatin1(letra), QString(), QString(), false, exArticulos, false);
    }
};

TEST_F(TotalesTotalizarTest, DocumentoLetraAConLasTresGrillas)
{
    usarDialogoFalso();
    en(g1, 1, {{ColTarea::Codigo, "1"}, {ColTarea::Cantidad, "1:00"}, {ColTarea::ImporteSinIVA, "80"}});
    articulo(g2, 1, "2", "100", "21");
    articulo(g2, 2, "1", "50", "10,5");
    en(g3, 1, {{ColOtroConcepto::Detalle, "Flete"}, {ColOtroConcepto::ImporteSinIVA, "10"}});
    clsTotales t;
    t.apTC = QStringLiteral("FC");
    t.apCpte = QStringLiteral("000100000012A");

    EXPECT_EQ(importe(t), m("406.15"));
    EXPECT_EQ(t.mServiciosSinIVA, m("80"));
    EXPECT_EQ(t.mRepuestosSinIVA, m("250"));
    EXPECT_EQ(t.mOtrosSinIVA, m("10"));
    EXPECT_EQ(t.mImporteIVAInsumos, m("47.25"));
    EXPECT_EQ(t.mImporteIVAOtros, m("2.1"));
    EXPECT_EQ(t.mNetoGravado, m("340"));
    EXPECT_EQ(t.mNetoNoGravado, Moneda());
    EXPECT_EQ(t.mTotalDebitos, m("406.15"));
    EXPECT_EQ(t.mAlicIVA, QStringLiteral("21,00")); // the first rate met
    EXPECT_EQ(t.ObtieneImporteNeto(LineasTotalesDeGrillas(&g1, &g2, &g3), QStringLiteral("1"),
                                   QStringLiteral("A"), QString(), QString(), false, false, false),
              m("340"));

    // The dialog is made once, given the document and the customer's condition, and never used.
    EXPECT_EQ(dialogosCreados, 1);
    EXPECT_TRUE(llamadas.isEmpty()) << llamadas.join(u',').toStdString();
    ASSERT_TRUE(t.FrmMvVTotales);
    EXPECT_EQ(t.FrmMvVTotales->apTC, QStringLiteral("FC"));
    EXPECT_EQ(t.FrmMvVTotales->apCpte, QStringLiteral("000100000012A"));
    EXPECT_EQ(t.FrmMvVTotales->pCondicionIVA, QStringLiteral("1"));
    EXPECT_EQ(t.FrmMvVTotales->pParcial, Moneda());
    EXPECT_EQ(t.FrmMvVTotales->pNetoGravado, Moneda());
    // Only-totals leaves the read-back members alone.
    EXPECT_EQ(t.mImporteIVA, Moneda());
    EXPECT_EQ(t.mPercepcionIBrutos, Moneda());
}

TEST_F(TotalesTotalizarTest, PrecioFinalCorregidoEnElDocumentoYEnLosArticulos)
{
    struct Caso {
        const char *letra;
        const char *tc;
        const char *neto, *iva, *total;
    };
    const Caso casos[] = {
        {"B", "FC", "826.4463", "173.5537", "1000"},
        {"b", "", "826.4463", "173.5537", "1000"},
        {"B", "NP", "826.4", "173.544", "999.94"}, // order notes keep the price without VAT
        {"A", "FC", "826.4", "173.544", "999.94"},
    };
    for (const Caso &c : casos) {
        g2.setRows(1);
        articulo(g2, 1, "10", "82,64", "21", "100");
        clsTotales t;
        t.mTc = QString::fromLatin1(c.tc);
        EXPECT_EQ(importe(t, c.letra), m(c.total)) << c.letra << c.tc;
        EXPECT_EQ(t.mNetoGravado, m(c.neto)) << c.letra << c.tc;
        // The articles' VAT is the document's, so the figures per grid add up.
        EXPECT_EQ(t.mImporteIVAInsumos, m(c.iva)) << c.letra << c.tc;
    }
}

TEST_F(TotalesTotalizarTest, ExentosMedidasYPercepciones)
{
    articulo(g2, 1, "2", "100", "21");
    articulo(g2, 2, "3", "10", "21");
    en(g2, 2, {{ColArticulo::Exento, "1"}, {ColArticulo::CantidadM3, "0,5"}});
    en(g2, 3, {{ColArticulo::Codigo, " "}, {ColArticulo::Cantidad, "7"}}); // no article: not a line
    clsTotales t;
    EXPECT_EQ(importe(t), m("272")); // 200 + 42 + 30 exempt
    EXPECT_EQ(t.mNetoGravado, m("200"));
    EXPECT_EQ(t.mNetoNoGravado, m("30"));
    EXPECT_EQ(t.NetoExento(), m("30")); // all of the untaxed net is exempt
    EXPECT_EQ(t.mTotalBL, m("5"));      // no package unit: the quantities
    EXPECT_EQ(t.mTotalM3, Moneda());

    // Every article exempt by the document.
    EXPECT_EQ(importe(t, "A", true), m("230"));
    EXPECT_EQ(t.mNetoNoGravado, m("230"));
    EXPECT_EQ(t.NetoExento(), m("230"));
    EXPECT_EQ(t.mImporteIVAInsumos, Moneda());

    // The volume and the packages from their columns once their units are set.
    ModGlobal::gUnidadMedidaM3 = QStringLiteral("M3");
    ModGlobal::gUnidadMedidaBL = QStringLiteral("BL");
    en(g2, 1, {{ColArticulo::CantidadM3, "1,25"}, {ColArticulo::Bultos, "4"}});
    importe(t);
    EXPECT_EQ(t.mTotalM3, m("1.75"));
    EXPECT_EQ(t.mTotalBL, m("4"));

    // Perception lines go to the total, not to the nets.
    en(g3, 1,
       {{ColOtroConcepto::Detalle, "Perc. IIBB"},
        {ColOtroConcepto::ImporteSinIVA, "12"},
        {ColOtroConcepto::Clase, "RB"}});
    en(g3, 2,
       {{ColOtroConcepto::Detalle, "Perc. IVA"},
        {ColOtroConcepto::ImporteSinIVA, "3"},
        {ColOtroConcepto::Clase, " ri "}});
    en(g3, 3,
       {{ColOtroConcepto::Detalle, "Exento"},
        {ColOtroConcepto::ImporteSinIVA, "5"},
        {ColOtroConcepto::TasaIVA, "-1"}});
    EXPECT_EQ(importe(t), m("292")); // 272 + 12 + 3 + 5
    EXPECT_EQ(t.mNetoNoGravado, m("35"));
    // The other concept at rate -1 is untaxed, not exempt: the agency is told 30 exempt, 5 untaxed;
    // a discount of 10 % on the untaxed net falls on both alike.
    EXPECT_EQ(t.NetoExento(), m("30"));
    t.mNetoNoGravado = m("31.5");
    EXPECT_EQ(t.NetoExento(), m("27"));
    t.mNetoNoGravado = Moneda();
    EXPECT_EQ(t.NetoExento(), Moneda());
    EXPECT_EQ(t.mOtrosSinIVA, m("5"));
    EXPECT_EQ(t.mImporteIVAOtros, Moneda());
}

// Where one article line of 2 x 100 lands by its VAT condition: an exempt line, whatever its rate, and
// every line of a document exempt in its articles is untaxed net and bears no VAT; a taxed line
// is taxed net at its rate, the company's when the line has none.
TEST_F(TotalesTotalizarTest, CadaCondicionDeIvaDelRenglonEnSuNeto)
{
    struct Caso {
        const char *nombre, *exento, *tasa;
        bool documentoExento;
        const char *gravado, *noGravado, *iva, *alicuota;
    };
    const Caso casos[] = {
        {"exento", "1", "0", false, "0", "200", "0", "0,00"},
        {"exento con tasa", "1", "21", false, "0", "200", "0", "0,00"},
        {"no gravado por el documento", "0", "21", true, "0", "200", "0", "0,00"},
        {"0 % sin exencion", "0", "0", false, "200", "0", "42", "21,00"},
        {"21 %", "0", "21", false, "200", "0", "42", "21,00"},
        {"10,5 %", "0", "10,5", false, "200", "0", "21", "10,50"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        g2.setRows(1);
        articulo(g2, 1, "2", "100", c.tasa);
        en(g2, 1, {{ColArticulo::Exento, c.exento}});
        clsTotales t;
        const Moneda total = importe(t, "A", c.documentoExento);
        EXPECT_EQ(t.mNetoGravado, m(c.gravado));
        EXPECT_EQ(t.mNetoNoGravado, m(c.noGravado));
        EXPECT_EQ(t.mImporteIVAInsumos, m(c.iva));
        EXPECT_EQ(total, m(c.gravado) + m(c.noGravado) + m(c.iva));
        EXPECT_EQ(t.mAlicIVA, QString::fromLatin1(c.alicuota));
    }
}

TEST_F(TotalesTotalizarTest, CeldasVaciasOInvalidasCuentanCero)
{
    en(g1, 1, {{ColTarea::Codigo, "1"}, {ColTarea::Cantidad, "dos horas"}, {ColTarea::ImporteSinIVA, "80"}});
    en(g1, 2, {{ColTarea::Codigo, "1"}, {ColTarea::Cantidad, "0:00"}, {ColTarea::ImporteSinIVA, "80"}});
    en(g1, 3, {{ColTarea::Codigo, "1"}, {ColTarea::Cantidad, "1:30"}, {ColTarea::ImporteSinIVA, "abc"}});
    articulo(g2, 1, "x", "", "");
    en(g3, 1, {{ColOtroConcepto::Detalle, "Nada"}, {ColOtroConcepto::ImporteSinIVA, "diez"}});
    clsTotales t;
    // No time worked carries no VAT either.
    EXPECT_EQ(importe(t), Moneda());
    EXPECT_EQ(t.mNetoGravado, Moneda());
    EXPECT_EQ(t.mAlicIVA, QStringLiteral("0,00"));

    // Task lines: their own rate, an exempt task, and the services exempt by the document.
    g1.setRows(1);
    en(g1, 1,
       {{ColTarea::Codigo, "1"},
        {ColTarea::Cantidad, "1:30"},
        {ColTarea::ImporteSinIVA, "100"},
        {ColTarea::TasaIVA, "10,5"}});
    en(g1, 2,
       {{ColTarea::Codigo, "2"},
        {ColTarea::Cantidad, "2"},
        {ColTarea::ImporteSinIVA, "50"},
        {ColTarea::Exento, "1"}});
    EXPECT_EQ(importe(t), m("265.75")); // 150 + 15.75 + 100
    EXPECT_EQ(t.mAlicIVA, QStringLiteral("10,50"));
    EXPECT_EQ(t.ObtieneImporte(LineasTotalesDeGrillas(&g1, nullptr, nullptr), QStringLiteral("1"),
                               QStringLiteral("A"), QString(), QString(), true, false, false),
              m("250"));
    EXPECT_EQ(t.mServiciosSinIVA, m("250"));
}

TEST_F(TotalesTotalizarTest, RedondeoNegativoLlegaAlNeto)
{
    struct Caso {
        const char *redondeo;
        const char *exento;
        const char *gravado, *noGravado, *total;
    };
    const Caso casos[] = {
        {"-0,01", "", "99.99", "0", "120.99"},
        {"0,01", "", "100.01", "0", "121.01"},
        {"-0,01", "1", "0", "99.99", "99.99"},
    };
    for (const Caso &c : casos) {
        g2.setRows(1);
        articulo(g2, 1, "1", "100", "21");
        en(g2, 1, {{ColArticulo::RedondeoLinea, c.redondeo}, {ColArticulo::Exento, c.exento}});
        clsTotales t;
        EXPECT_EQ(importe(t), m(c.total)) << c.redondeo << c.exento;
        EXPECT_EQ(t.mNetoGravado, m(c.gravado)) << c.redondeo << c.exento;
        EXPECT_EQ(t.mNetoNoGravado, m(c.noGravado)) << c.redondeo << c.exento;
    }
}

TEST_F(TotalesTotalizarTest, SinGrillasTodoCero)
{
    clsTotales t;
    t.mTotal = Moneda(9);
    t.mImporteIVAInsumos = Moneda(3);
    EXPECT_EQ(t.ObtieneImporte(LineasTotalesDeGrillas(nullptr, nullptr, nullptr), QStringLiteral("1"),
                               QStringLiteral("A"), QString(), QString(), false, false, false),
              Moneda());
    EXPECT_EQ(t.mImporteIVAInsumos, Moneda());
    EXPECT_TRUE(t.FrmMvVTotales);
}

TEST_F(TotalesTotalizarTest, TarjetaFijaElImporteACobrar)
{
    articulo(g2, 1, "1", "100", "21");
    clsTotales t;
    bool manual = false;
    t.Totalizar(LineasTotalesDeGrillas(nullptr, &g2, nullptr), QStringLiteral("1"), QStringLiteral("A"),
                false, false, false, true, QStringLiteral("NOENVIADO"), QString(), false, QString(),
                QString(), manual, QString(), QString(), true);
    EXPECT_EQ(t.mTotal, m("121"));
    EXPECT_EQ(t.mTotalCobrarComanda, m("121"));
    // A totalling the operator does not accept (the stand-in dialog never does) leaves the
    // document's total before perceptions.
    en(g3, 1,
       {{ColOtroConcepto::Detalle, "Perc"},
        {ColOtroConcepto::ImporteSinIVA, "12"},
        {ColOtroConcepto::Clase, "RB"}});
    t.mTienePagos = true;
    t.Totalizar(LineasTotalesDeGrillas(nullptr, &g2, &g3), QStringLiteral("1"), QStringLiteral("A"), false,
                false, false, true, QStringLiteral("NOENVIADO"), QString(), false, QString(), QString(),
                manual, QString(), QString(), false);
    EXPECT_EQ(t.mTotal, m("121"));
    EXPECT_FALSE(t.mTienePagos);
}

TEST_F(TotalesTotalizarTest, RecargoDeLosNoInscriptos)
{
    ajuste("PIVARec", "10,5");
    articulo(g2, 1, "2", "100", "21");
    en(g3, 1, {{ColOtroConcepto::Detalle, "Flete"}, {ColOtroConcepto::ImporteSinIVA, "10"}});
    clsTotales t;
    // Condition "2" bears the surcharge: 10.5 % of 200 and of 10.
    EXPECT_EQ(t.ObtieneImporte(LineasTotalesDeGrillas(nullptr, &g2, &g3), QStringLiteral("2"),
                               QStringLiteral("A"), QString(), QString(), false, false, false),
              m("276.15")); // 210 + 44.1 + 21 + 1.05
    t.mAlicIVARec = QStringLiteral("5");
    EXPECT_EQ(t.ObtieneImporte(LineasTotalesDeGrillas(nullptr, &g2, &g3), QStringLiteral("2"),
                               QStringLiteral("A"), QString(), QString(), false, false, false),
              m("265.15"));
}

TEST(TotalesTasasTest, TresTasasDistintasYLaCuartaEnNinguna)
{
    ClsTotalesInterno::AcumuladosTotalizar ac;
    const std::tuple<float, int, int> lineas[] = {{21, 21, 100}, {21, 21, 100}, {10.5f, 10, 100},
                                                  {27, 27, 100}, {5, 5, 100},   {10.5f, 10, 100}};
    for (const auto &[tasa, iva, neto] : lineas)
        ac.reservar(tasa, Moneda(iva), Moneda(neto));
    EXPECT_EQ(ac.tasa[0], 21.0f);
    EXPECT_EQ(ac.tasa[1], 10.5f);
    EXPECT_EQ(ac.tasa[2], 27.0f);
    EXPECT_EQ(ac.ivaTasa[0], Moneda(42));
    EXPECT_EQ(ac.ivaTasa[1], Moneda(20));
    EXPECT_EQ(ac.ivaTasa[2], Moneda(27));
    EXPECT_EQ(ac.netoTasa[1], Moneda(200));
}

TEST_F(TotalesTotalizarTest, ImporteFueraDeRangoVaALaTrampa)
{
    articulo(g2, 1, "1", "100", "21");
    articulo(g2, 2, "5", "900000000000000", "0");
    articulo(g2, 3, "1", "50", "21");
    clsTotales t;
    t.mTotal = Moneda(5);
    dialogosInesperados->responder(vbAbort);
    importe(t);
    ASSERT_EQ(dialogosInesperados->vistos().size(), 1);
    EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("Totalizar")));
    // Abort leaves the members as they were when the error came.
    EXPECT_EQ(t.mTotal, Moneda(5));
    EXPECT_EQ(t.mImporteIVAInsumos, m("21"));
    EXPECT_EQ(t.mTotalBL, m("6"));

    // Ignore goes on with the next step: the line that overflows counts as far as it got (its VAT
    // and its value overflow, so it adds neither).
    dialogosInesperados->responder(vbIgnore);
    dialogosInesperados->responder(vbIgnore);
    importe(t);
    EXPECT_EQ(t.mImporteIVAInsumos, m("31.5"));
    EXPECT_EQ(t.mNetoGravado, m("150"));
}

TEST_F(TotalesTotalizarTest, ErroresDeVentanaModalSinMensaje)
{
    int intentos = 0;
    auto fabrica = [&](long numero) {
        intentos = 0;
        Totales::fijarFabricaDialogo([&intentos, numero]() -> std::unique_ptr<DialogoTotales> {
            if (++intentos == 1)
                throw ErrorVB(numero, QStringLiteral("modal"));
            return std::make_unique<DialogoTotalesSuplente>();
        });
    };
    articulo(g2, 1, "1", "100", "21");
    {
        fabrica(400); // already shown: the step runs again
        clsTotales t;
        t.apTC = QStringLiteral("FC");
        EXPECT_EQ(importe(t), m("121"));
        EXPECT_EQ(intentos, 2);
        EXPECT_EQ(t.FrmMvVTotales->apTC, QStringLiteral("FC"));
    }
    {
        fabrica(402); // another modal window: the step is skipped
        clsTotales t;
        t.apTC = QStringLiteral("FC");
        EXPECT_EQ(importe(t), m("121"));
        EXPECT_EQ(t.FrmMvVTotales->apTC, QString()); // made later by the surcharge VAT
    }
    EXPECT_TRUE(dialogosInesperados->vistos().isEmpty());
}

TEST_F(TotalesTotalizarTest, NoCorrenEventosDeVentanaMientrasTotaliza)
{
    for (int fila = 1; fila <= 5; ++fila)
        en(g1, fila, {{ColTarea::Codigo, "1"}, {ColTarea::Cantidad, "1"}, {ColTarea::ImporteSinIVA, "10"}});
    articulo(g2, 1, "1", "100", "21");
    clsTotales t;
    bool corrio = false;
    QTimer::singleShot(0, [&corrio] { corrio = true; });
    EXPECT_EQ(t.ObtieneImporte(LineasTotalesDeGrillas(&g1, &g2, nullptr), QStringLiteral("1"),
                               QStringLiteral("A"), QString(), QString(), false, false, false),
              m("181.5"));
    EXPECT_FALSE(corrio);
    QCoreApplication::processEvents();
    EXPECT_TRUE(corrio);
}

} // namespace
