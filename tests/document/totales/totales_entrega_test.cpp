// The totals engine's hand-over to the totals dialog: what the dialog receives, the decimals by
// letter, showing, accepting and cancelling, the card surcharge, the totals without showing, the
// user's rights on the dialog's fields, the hidden totals tab, the dialog's life and the fourth rate.
#include "db/modglobal_sesion.h"
#include "document/grilla/lineas_totales_grilla.h"
#include "document/totales_prueba.h"

using namespace prueba;

namespace {

// Runs clsTotales::Totalizar over three small grids against a fake dialog and checks both
// directions of the hand-over: the figures the dialog holds when shown and those the engine takes
// back. A test fills the grids, scripts the operator through alMostrar and then calls totalizar.
// Each fake logs its calls in llamadas, one list shared by the successive dialogs of a test, and
// the order of its entries tells accepting, cancelling and totalling without showing apart. The
// script has to be set before totalizar, because the factory it installs is what makes the dialog.
class TotalesEntregaTest : public ConTotales {
protected:
    void SetUp() override
    {
        ConTotales::SetUp();
        // Task and freight lines are written without a rate cell and come out taxed at 21 %: 16.8
        // on the task's 80 and 2.1 on the freight's 10.
        ajuste("PIVA", "21");
        ajuste("CONDIVAEMPRESA", "1");
        usarDialogoFalso();
    }

    static void en(GrillaFlex &g, int fila, std::initializer_list<std::pair<int, const char *>> celdas)
    {
        // The grid only grows here: a row already there keeps the cells not named in the list, so
        // a test that reuses a grid cuts it back first.
        if (g.Rows() <= fila)
            g.setRows(fila + 1);
        for (const auto &[columna, texto] : celdas)
            g.setTextMatrix(fila, columna, QString::fromUtf8(texto));
    }
    static void articulo(GrillaFlex &g, int fila, const char *cantidad, const char *sinIva, const char *tasa,
                         const char *precio = "")
    {
        // With the default price the unit price cell is written empty and the line is totalled
        // from its price without tax.
        en(g, fila,
           {{ColArticulo::Codigo, "ART"},
            {ColArticulo::Cantidad, cantidad},
            {ColArticulo::PrecioSinIVA, sinIva},
            {ColArticulo::TasaIVA, tasa},
            {ColArticulo::PrecioUnitario, precio}});
    }
    // A task of an hour at 80, articles of 2 × 100 at 21 % and 1 × 50 at 10.5 %, a freight of 10.
    void cuatroLineas()
    {
        en(g1, 1, {{ColTarea::Codigo, "1"}, {ColTarea::Cantidad, "1:00"}, {ColTarea::ImporteSinIVA, "80"}});
        articulo(g2, 1, "2", "100", "21");
        articulo(g2, 2, "1", "50", "10,5");
        en(g3, 1, {{ColOtroConcepto::Detalle, "Flete"}, {ColOtroConcepto::ImporteSinIVA, "10"}});
    }
    void totalizar(clsTotales &t, const char *letra = "A", bool muestra = true, bool tarjeta = false)
    {
        // The three grids are passed by address and read as they stand at this call, so lines have
        // to be entered before it. With muestra false the dialog is not shown; tarjeta takes the
        // card surcharge path.
        t.Totalizar(LineasTotalesDeGrillas(&g1, &g2, &g3), QStringLiteral("1"), QString::fromLatin1(letra),
                    false, false, false, muestra, QStringLiteral("NOENVIADO"), QString(), false, QString(),
                    QString(), manual, QStringLiteral("FC"), QStringLiteral("0001"), tarjeta);
    }
    // What the operator does while the next dialogs are shown.
    void alMostrar(std::function<void(DialogoTotalesFalso &)> accion)
    {
        // Replaces the factory that SetUp installed. The action is copied into each new dialog, so
        // whatever it captures by reference must still exist when a later totalling shows that
        // dialog; a dialog that is kept runs the same action again.
        Totales::fijarFabricaDialogo([this, accion] {
            ++dialogosCreados;
            auto d = std::make_unique<DialogoTotalesFalso>(llamadas);
            d->alMostrar = accion;
            return d;
        });
    }

    bool manual = false;
};

TEST_F(TotalesEntregaTest, CuatroLineasMostradasYAceptadas)
{
    cuatroLineas();
    alMostrar([this](DialogoTotalesFalso &d) {
        // Net amounts: 80 of the task + 2 × 100 + 50 of the articles + 10 of the freight = 340,
        // all of it taxed.
        EXPECT_EQ(d.pParcial, m("340"));
        EXPECT_EQ(d.pNetoGravado, m("340"));
        EXPECT_EQ(d.pNetoNoGravado, Moneda());
        EXPECT_EQ(d.pAlicIVA, QStringLiteral("21,00"));
        EXPECT_EQ(d.pAlicIVA2, QStringLiteral("10,50"));
        EXPECT_EQ(d.pAlicIVA3, QStringLiteral("0,00"));
        // Tax is gathered by rate: 21 % of 290 (80 + 200 + 10) is 60.9, and 10.5 % of the
        // remaining 50 is 5.25.
        EXPECT_EQ(d.pImporteIVA, m("60.9"));
        EXPECT_EQ(d.pNetoGravado1, m("290"));
        EXPECT_EQ(d.pImporteIVA2, m("5.25"));
        EXPECT_EQ(d.pNetoGravado2, m("50"));
        EXPECT_EQ(d.pImporteIVA3, Moneda());
        EXPECT_EQ(d.pServiciosSinIVA, m("80"));
        EXPECT_EQ(d.pRepuestosSinIVA, m("250"));
        EXPECT_EQ(d.pOtrosSinIVA, m("10"));
        // The same tax split by kind of line: 16.8 for the task, 42 + 5.25 = 47.25 for the
        // articles and 2.1 for the freight. Together they make 66.15, which equals 60.9 + 5.25.
        EXPECT_EQ(d.pImporteIvaServicios, m("16.8"));
        EXPECT_EQ(d.pNetoGravadoInsumos, m("250"));
        EXPECT_EQ(d.pImporteIvaInsumos, m("47.25"));
        EXPECT_EQ(d.pImporteIvaOtrosC, m("2.1"));
        EXPECT_EQ(d.pNetoGravadoOtrosC, m("10"));
        EXPECT_FALSE(d.pTieneTasaIVADiferencial);
        EXPECT_EQ(d.pCondicionIVA, QStringLiteral("1"));
        EXPECT_EQ(d.pDescuento, 2.5);
        EXPECT_EQ(d.pCotizacion, m("1.25"));
        EXPECT_EQ(d.pTotalCobrarComanda, m("500"));
        EXPECT_EQ(d.pTotal, m("500")); // the amount to collect, as the sales form set it
        EXPECT_TRUE(d.YaPaso);
        EXPECT_EQ(d.TcCtrol, QStringLiteral("FC"));
        EXPECT_TRUE(d.PEnControladorFiscal);
        // The operator accepts with a discount; the dialog computes its figures.
        d.pAcepto = true;
        // These values differ from the ones received above, so the checks after totalizar can tell
        // a figure read back from the dialog from one the engine already had.
        d.pDescuento = 5;
        d.pImporteDescuento = m("17");
        d.pSubtotal = m("323");
        d.pTotal = m("385.8449");
        d.pPercepcionIBrutos = m("1.005");
        d.pAlicIVARec = QStringLiteral("10,5");
        d.fijarNoPasarACosto(1);
        // Payment totals travel as text with a comma for decimals and a point for thousands:
        // "1.000,5" has to come back as 1000.5, and the empty ones as zero.
        d.fijarTotalesPago(QStringLiteral("385,84"), QStringLiteral("1.000,5"), QString(), QString(),
                           QStringLiteral("12"));
        d.MpNombreEfectivo = QStringLiteral("Efectivo");
    });
    clsTotales t;
    t.mDescuento = 2.5;
    t.mCotizacion = m("1.25");
    t.mTotalCobrarComanda = m("500");
    t.PEnControladorFiscal = true;
    totalizar(t);

    EXPECT_TRUE(t.Aceptar);
    EXPECT_EQ(t.mDescuento, 5);
    EXPECT_TRUE(t.mNoTrasladarDtoACosto);
    EXPECT_EQ(t.mImporteDescuento, m("17"));
    EXPECT_EQ(t.mSubtotal, m("323"));
    // 385.8449 is cut to two decimals on the way back. The total is the dialog's, not the 406.15
    // of the lines.
    EXPECT_EQ(t.mTotal, m("385.84"));
    EXPECT_EQ(t.mPercepcionIBrutos, m("1")); // the program's decimals first
    // The dialog's action left the tax figures alone, so they return as they were handed over.
    EXPECT_EQ(t.mImporteIVA, m("60.9"));
    EXPECT_EQ(t.mImporteNetoDelIVA2, m("50"));
    EXPECT_EQ(t.mAlicIVA2, QStringLiteral("10,50"));
    EXPECT_EQ(t.mAlicIVARec, QStringLiteral("10,5"));
    EXPECT_EQ(t.mTotalDebitos, m("385.84"));
    EXPECT_EQ(t.mTotalCobrado, m("1000.5"));
    EXPECT_EQ(t.mTotalDescuentos, Moneda());
    EXPECT_EQ(t.mTotalAnticipo, m("12"));
    EXPECT_EQ(t.MpNombreEfectivo, QStringLiteral("Efectivo"));
    EXPECT_EQ(t.mNetoNOGravadoInsumos, Moneda());
    // Without payments the dialog is hidden and unloaded.
    EXPECT_EQ(llamadas, (QStringList{QStringLiteral("Show(1)"), QStringLiteral("ChkNoPasarACosto"),
                                     QStringLiteral("setTxtTot_Descuentos(0)"), QStringLiteral("Hide"),
                                     QStringLiteral("Unload")}));
    EXPECT_FALSE(t.FrmMvVTotales);
}

TEST_F(TotalesEntregaTest, DecimalesDeLaEntregaPorLetra)
{
    // One line of 10.0025 at 21 % gives a tax of 2.100525. Letter b, in lower case here, keeps
    // four decimals (10.0025 and 2.1005), while A keeps two (10.00 and 2.10).
    struct Caso {
        const char *letra;
        const char *neto, *iva;
    };
    const Caso casos[] = {{"b", "10.0025", "2.1005"}, {"A", "10", "2.1"}};
    for (const Caso &c : casos) {
        // Leaves the title row alone, so each letter is totalled over a single fresh line.
        g2.setRows(1);
        articulo(g2, 1, "1", "10,0025", "21", "12,103");
        alMostrar([](DialogoTotalesFalso &d) { d.pAcepto = true; });
        clsTotales t;
        t.mTotalCobrarComanda = m("12.103");
        totalizar(t, c.letra);
        EXPECT_EQ(t.mNetoGravado, m(c.neto)) << c.letra;
        EXPECT_EQ(t.mImporteNetoDelIVA1, m(c.neto)) << c.letra;
        EXPECT_EQ(t.mImporteIVA, m(c.iva)) << c.letra;
        EXPECT_EQ(t.mTotal, m("12.1")) << c.letra; // the total always to the program's decimals
    }
}

TEST_F(TotalesEntregaTest, VidaDelDialogo)
{
    cuatroLineas();
    // Captured by reference: changing it between totallings alters what the dialog already loaded
    // answers, without installing another factory.
    bool conPagos = true;
    alMostrar([&conPagos](DialogoTotalesFalso &d) {
        d.pAcepto = true;
        d.pCargoMediosDePago = conPagos;
    });
    clsTotales t;
    // Accepted with payments: kept loaded for the save, and used again by the next totalling.
    totalizar(t);
    ASSERT_TRUE(t.FrmMvVTotales);
    EXPECT_TRUE(t.mTienePagos);
    const DialogoTotales *primero = t.FrmMvVTotales.get();
    EXPECT_FALSE(llamadas.contains(QStringLiteral("Unload")));
    EXPECT_TRUE(llamadas.contains(QStringLiteral("Hide")));
    conPagos = false;
    totalizar(t);
    // Two showings with one dialog made: the second totalling took the one kept in FrmMvVTotales.
    EXPECT_EQ(dialogosCreados, 1);
    EXPECT_EQ(llamadas.count(QStringLiteral("Show(1)")), 2);
    // Accepted without payments: unloaded, and the next totalling makes a new one.
    EXPECT_FALSE(t.FrmMvVTotales);
    EXPECT_TRUE(llamadas.endsWith(QStringLiteral("Unload")));
    totalizar(t);
    EXPECT_EQ(dialogosCreados, 2);
    EXPECT_NE(t.FrmMvVTotales.get(), primero);
}

TEST_F(TotalesEntregaTest, CanceladoNoLeeNada)
{
    cuatroLineas();
    // Class RB sends this line to the gross income perception: the dialog gets 12 there, and the
    // amount stays out of the net.
    en(g3, 2,
       {{ColOtroConcepto::Detalle, "Perc"},
        {ColOtroConcepto::ImporteSinIVA, "12"},
        {ColOtroConcepto::Clase, "RB"}});
    alMostrar([](DialogoTotalesFalso &d) {
        EXPECT_EQ(d.pPercepcionIBrutos, m("12"));
        d.pAcepto = false;
        // Values a cancelled dialog still holds. None may reach the engine, so each differs from
        // what is expected below.
        d.pDescuento = 3;
        d.pTotal = m("999");
        d.pCargoMediosDePago = true;
    });
    clsTotales t;
    t.mDescuento = 7;
    // Set beforehand so that the check after cancelling proves the flag is cleared, even though
    // the dialog says it has payments.
    t.mTienePagos = true;
    totalizar(t);
    EXPECT_FALSE(t.Aceptar);
    EXPECT_EQ(t.mTotal, m("406.15")); // the lines only, without the perception
    EXPECT_EQ(t.mDescuento, 7);
    EXPECT_FALSE(t.mTienePagos);
    // The two calls that read an accepted dialog, ChkNoPasarACosto and setTxtTot_Descuentos, are
    // absent between Show and Hide.
    EXPECT_EQ(llamadas,
              (QStringList{QStringLiteral("Show(1)"), QStringLiteral("Hide"), QStringLiteral("Unload")}));
    EXPECT_FALSE(t.FrmMvVTotales);
}

TEST_F(TotalesEntregaTest, RecargoDeTarjetaSinMostrar)
{
    cuatroLineas();
    clsTotales t;
    totalizar(t, "A", true, true);
    EXPECT_TRUE(t.Aceptar);
    EXPECT_FALSE(llamadas.contains(QStringLiteral("Show(1)")));
    // 340 net + 60.9 + 5.25 of tax = 406.15, which also becomes the amount to collect. The
    // totalling counts as accepted though nobody answered a dialog.
    EXPECT_EQ(t.mTotal, m("406.15"));
    EXPECT_EQ(t.mTotalCobrarComanda, t.mTotal);
}

TEST_F(TotalesEntregaTest, SinMostrarSoloLosTotalesDelDialogo)
{
    cuatroLineas();
    clsTotales t;
    auto d = std::make_shared<DialogoTotalesFalso>(llamadas);
    d->pTotal = m("450");
    d->pCargoMediosDePago = true;
    // A dialog already in place before totalling, as one kept from an earlier acceptance would be.
    // Its 450 must win over the 406.15 of the lines, and the factory must not be called.
    t.FrmMvVTotales = d;
    totalizar(t, "A", false);
    EXPECT_TRUE(t.Aceptar);
    EXPECT_EQ(t.mTotal, m("450"));
    EXPECT_TRUE(t.mTienePagos);
    // The reference is dropped without hiding or unloading.
    EXPECT_EQ(llamadas, (QStringList{QStringLiteral("ObtieneTotales(0)"), QStringLiteral("ChkNoPasarACosto"),
                                     QStringLiteral("setTxtTot_Descuentos(0)")}));
    EXPECT_FALSE(t.FrmMvVTotales);
    EXPECT_EQ(dialogosCreados, 0);
}

TEST_F(TotalesEntregaTest, DerechoDeDescuentosYTotalesOcultos)
{
    articulo(g2, 1, "1", "100", "21");
    usuario("ANA", "0");
    usuario("BETO", "NULL");
    usuario("CARLA", "1");
    const QStringList campos = {QStringLiteral("PorcentDescuento"), QStringLiteral("ImpDescuento"),
                                QStringLiteral("AlicIva"), QStringLiteral("AlicIvaRec"),
                                QStringLiteral("AlicIva2")};
    struct Caso {
        const char *usuario;
        const char *habilitado; // nullptr: the fields are left alone
    };
    // The stored mark goes to the five fields as it is, 0 or 1, and the user name matches in any
    // case. A NULL mark, a user without a row and no user at all make no habilitarCampo call.
    const Caso casos[] = {{"ANA", "0"},       {"ana", "0"},   {"BETO", nullptr},
                          {"DIEGO", nullptr}, {"CARLA", "1"}, {"", nullptr}};
    for (const Caso &c : casos) {
        llamadas.clear();
        ModGlobal::gUsuarioLogeado = QString::fromLatin1(c.usuario);
        clsTotales t;
        totalizar(t);
        QStringList esperadas;
        if (c.habilitado)
            for (const QString &campo : campos)
                esperadas << QStringLiteral("habilitarCampo(%1,%2)").arg(campo, QLatin1String(c.habilitado));
        // Rights are applied before the dialog is shown, so the operator meets the fields already
        // set. This list is compared whole, so an extra call or another order fails too.
        esperadas << QStringLiteral("Show(1)") << QStringLiteral("Hide") << QStringLiteral("Unload");
        EXPECT_EQ(llamadas, esperadas) << c.usuario;
    }

    // A hidden totals tab: the engine computes the dialog's totals and payment means itself.
    llamadas.clear();
    // With no user there are no habilitarCampo calls, which leaves just those of the hidden tab.
    // The computing calls must come before Show, and the tab is hidden again after them.
    ModGlobal::gUsuarioLogeado.clear();
    clsTotales t;
    t.mOcultarTotales = true;
    totalizar(t);
    EXPECT_EQ(llamadas,
              (QStringList{QStringLiteral("SSTab1TabVisible(0,0)"), QStringLiteral("CalcularTotales(1,1)"),
                           QStringLiteral("InicializaGrids"), QStringLiteral("MediosPagoDefault"),
                           QStringLiteral("SSTab1TabVisible(0,0)"), QStringLiteral("Show(1)"),
                           QStringLiteral("Hide"), QStringLiteral("Unload")}));
}

TEST_F(TotalesEntregaTest, CuartaAlicuotaNoSeEntrega)
{
    // Four different rates, one more than the three the dialog has room for.
    articulo(g2, 1, "1", "100", "21");
    articulo(g2, 2, "1", "100", "10,5");
    articulo(g2, 3, "1", "100", "27");
    articulo(g2, 4, "1", "100", "2,5");
    const QString aviso =
        QStringLiteral("El comprobante no puede tener más de 3 alicuotas. Corrijalo para continuar.");
    // Both paths must refuse: the card surcharge one, which shows no dialog, gives the same
    // notice.
    for (bool tarjeta : {false, true}) {
        llamadas.clear();
        // Emptied on each pass so that exactly one notice is counted, with the answer queued
        // before the totalling asks for it.
        dialogosInesperados->limpiar();
        dialogosInesperados->responder(vbOK);
        clsTotales t;
        // Starts as accepted, so the false below can only come from the refusal.
        t.Aceptar = true;
        totalizar(t, "A", true, tarjeta);
        EXPECT_FALSE(t.Aceptar) << tarjeta;
        EXPECT_TRUE(llamadas.isEmpty()) << llamadas.join(u',').toStdString();
        ASSERT_EQ(dialogosInesperados->vistos().size(), 1);
        EXPECT_EQ(dialogosInesperados->ultimo().titulo, QStringLiteral("Aviso"));
        EXPECT_EQ(dialogosInesperados->ultimo().texto, aviso);
    }
    // Only-totals keeps giving the running total, without a word.
    dialogosInesperados->limpiar();
    clsTotales t;
    // Null grids stand for no tasks and no other items. Net 400 plus 21 + 10.5 + 27 + 2.5 of tax
    // gives 461, so the fourth rate is counted here.
    EXPECT_EQ(t.ObtieneImporte(LineasTotalesDeGrillas(nullptr, &g2, nullptr), QStringLiteral("1"),
                               QStringLiteral("A"), QString(), QString(), false, false, false),
              m("461"));
    EXPECT_TRUE(dialogosInesperados->vistos().isEmpty());
}

} // namespace
