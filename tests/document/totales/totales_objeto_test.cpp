// The totals engine object: its settings snapshot, the VAT condition and default rates, Inicializa,
// the suite's programs and the totals dialog on first use.
#include "document/totales_prueba.h"

using namespace prueba;

namespace {

class TotalesObjetoTest : public ConTotales {};

TEST_F(TotalesObjetoTest, TasasDeLosAjustes)
{
    {
        clsTotales t;
        EXPECT_EQ(t.gAlicIVA, 0);
        EXPECT_EQ(t.gAlicIvaRec, 0);
        EXPECT_EQ(t.mCondicionIvaEmpresa, QStringLiteral(" ")); // a missing setting, as stored
    }
    ajuste("PIVA", "21");
    ajuste("PIVARec", "10,5");
    ajuste("CONDIVAEMPRESA", "1");
    clsTotales t;
    EXPECT_DOUBLE_EQ(t.gAlicIVA, 21);
    EXPECT_DOUBLE_EQ(t.gAlicIvaRec, 10.5);
    EXPECT_EQ(t.mCondicionIvaEmpresa, QStringLiteral("1"));
    EXPECT_TRUE(t.MpNombreEfectivo.isEmpty());
    EXPECT_FALSE(t.FrmMvVTotales); // the dialog waits for its first use
}

TEST_F(TotalesObjetoTest, CondicionDeLaUnidadDeNegocio)
{
    ajuste("CONDIVAEMPRESA", "1");
    ajuste("CONDICIONIVA_UN_1", " 6 ");
    ajuste("CONDICIONIVA_UN_2", "4");
    unidad("1", "30-12345678-1");
    unidad("2", nullptr);
    unidad("3", "");
    const std::pair<const char *, const char *> casos[] = {{"1", "6"}, {" 1", "6"}, {"2", "1"},  {"3", "1"},
                                                           {"9", "1"}, {"", "1"},   {"   ", "1"}};
    clsTotales t;
    for (const auto &[unidadNegocio, condicion] : casos) {
        t.mUnegocio = QString::fromLatin1(unidadNegocio);
        t.VerAlicIVA();
        EXPECT_EQ(t.mCondicionIvaEmpresa, QString::fromLatin1(condicion)) << unidadNegocio;
    }
}

TEST_F(TotalesObjetoTest, CondicionCincoOSieteSinTasasEnVentas)
{
    ajuste("PIVA", "21");
    ajuste("PIVARec", "10,5");
    for (const char *condicion : {"5", "7"}) {
        ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'CONDIVAEMPRESA'"));
        ajuste("CONDIVAEMPRESA", condicion);
        clsTotales t;
        EXPECT_EQ(t.gAlicIVA, 0) << condicion;
        EXPECT_EQ(t.gAlicIvaRec, 0) << condicion;
        t.gAlicIVA = 27; // the sales form may overwrite it; a new document reads it again
        t.Inicializa();
        EXPECT_EQ(t.gAlicIVA, 0) << condicion;
        EXPECT_EQ(t.ImporteIVA(Moneda(100), 0), 0) << condicion;
        t.mEsProveedores = true; // supplier documents keep the configured rates
        t.VerAlicIVA();
        EXPECT_DOUBLE_EQ(t.gAlicIVA, 21) << condicion;
        EXPECT_DOUBLE_EQ(t.gAlicIvaRec, 10.5) << condicion;
    }
    comoCompras();
    clsTotales t;
    EXPECT_DOUBLE_EQ(t.gAlicIVA, 21);
    EXPECT_DOUBLE_EQ(t.gAlicIvaRec, 10.5);
}

TEST_F(TotalesObjetoTest, AjustesDeLaFotoInicial)
{
    ajuste("ClasePrecioOferta", " 3");
    ajuste("OfertaPorDescuento", "si");
    ajuste("Clase2ConIVA", "S");
    ajuste("PreciosFinalesNeto", "SI");
    ajuste("CompraImporteListaBruto", "Si");
    clsTotales t;
    EXPECT_EQ(t.ClasePrecioOferta(), 3);
    EXPECT_TRUE(t.OfertaPorDescuento());
    EXPECT_FALSE(t.OfertaCantidadPrecioUnitario());
    EXPECT_FALSE(t.Clase2ConIVA()); // only "SI" is on
    EXPECT_TRUE(t.PreciosFinalesNeto());
    EXPECT_TRUE(t.CompraImporteListaBruto());
    EXPECT_FALSE(t.PreciosFinales());
    // A snapshot: a later change of the settings needs a new object.
    ajuste("PreciosFinales", "SI");
    EXPECT_FALSE(t.PreciosFinales());
}

TEST_F(TotalesObjetoTest, PreciosFinalesSegunElPrograma)
{
    struct Caso {
        const char *ajuste; // nullptr: no setting
        int programa;       // 0 another program, 1 point of sale, 2 purchases
        bool esperado;
    };
    const Caso casos[] = {{"si", 0, true}, {"SI", 0, true},    {"NO", 0, false}, {nullptr, 0, false},
                          {"NO", 1, true}, {nullptr, 1, true}, {"SI", 2, false}, {"si", 2, false}};
    for (const Caso &c : casos) {
        ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIGURACION"));
        ProgramasSuite::fijarProgramaCompras(QString());
        ProgramasSuite::fijarProgramasPuntoDeVenta({});
        if (c.ajuste)
            ajuste("PreciosFinales", c.ajuste);
        if (c.programa == 1)
            comoPuntoDeVenta();
        if (c.programa == 2)
            comoCompras();
        EXPECT_EQ(clsTotales().PreciosFinales(), c.esperado)
            << (c.ajuste ? c.ajuste : "-") << " " << c.programa;
    }
}

TEST_F(TotalesObjetoTest, ProgramasDeLaSuiteVaciosPorDefecto)
{
    EXPECT_TRUE(ProgramasSuite::programaCompras().isEmpty());
    EXPECT_TRUE(ProgramasSuite::programasPuntoDeVenta().isEmpty());
    EXPECT_FALSE(ProgramasSuite::esProgramaCompras());
    EXPECT_FALSE(ProgramasSuite::esProgramaPuntoDeVenta());
    ProgramasSuite::fijarProgramaCompras(QStringLiteral("  "));
    EXPECT_FALSE(ProgramasSuite::esProgramaCompras());
    ProgramasSuite::fijarProgramaCompras(ToziJix2::NombreEjecutable().toLower());
    EXPECT_TRUE(ProgramasSuite::esProgramaCompras());
    EXPECT_FALSE(ProgramasSuite::esProgramaPuntoDeVenta());
}

TEST_F(TotalesObjetoTest, InicializaPoneEnCeroLoDelComprobanteYConservaElResto)
{
    ajuste("PIVA", "21");
    clsTotales t;
    auto dialogo = std::make_shared<DialogoTotalesSuplente>();
    t.FrmMvVTotales = dialogo;
    const Moneda uno(1);
    std::vector<Moneda *> aCero = {&t.mImporteFCAnticipo,
                                   &t.mImporteDescuento,
                                   &t.mImporteDescuento1,
                                   &t.mImporteDescuento2,
                                   &t.mImporteDescuento3,
                                   &t.mSubtotal,
                                   &t.mImporteIVA,
                                   &t.mImporteIVARec,
                                   &t.mImporteIVA2,
                                   &t.mImporteIVA3,
                                   &t.mImporteNetoDelIVA,
                                   &t.mImporteNetoDelIVA1,
                                   &t.mImporteNetoDelIVA2,
                                   &t.mImporteNetoDelIVA3,
                                   &t.mImporteIVAInsumos,
                                   &t.mImporteIVAOtros,
                                   &t.mPercepcionIVA,
                                   &t.mPercepcionOTRAS,
                                   &t.mPercepcionIBrutos,
                                   &t.mPercepcionGanancias,
                                   &t.mRetencionGanancias,
                                   &t.mImpuestoInterno,
                                   &t.mImpuestoITC,
                                   &t.mNetoGravado,
                                   &t.mNetoNoGravado,
                                   &t.mNetoNOGravadoInsumos,
                                   &t.mTotal,
                                   &t.mServiciosSinIVA,
                                   &t.mRepuestosSinIVA,
                                   &t.mOtrosSinIVA,
                                   &t.mTotalM3,
                                   &t.mTotalBL,
                                   &t.mTotalKG};
    std::vector<Moneda *> quedan = {&t.mTotalCobrarComanda, &t.mTotalDebitos,    &t.mTotalCobrado,
                                    &t.mTotalCreditos,      &t.mTotalDescuentos, &t.mTotalRetGan,
                                    &t.mTotalAnticipo,      &t.mPorcentajeRetIB, &t.MImpMDescuento1,
                                    &t.mNetoGravado1CDto,   &t.scImporte,        &t.mCotizacion};
    for (Moneda *v : aCero)
        *v = uno;
    for (Moneda *v : quedan)
        *v = uno;
    t.mDescuento = t.mDescuento1 = t.mDescuento2 = t.mDescuento3 = 5;
    t.MPorcRecargo = 10;
    t.MPorcMDescuento1 = 3;
    t.mCtaPercepcionesOTRAS = QStringLiteral("2105");
    t.mAlicIVA = QStringLiteral("21");
    t.mAlicIVARec = QStringLiteral("10,5");
    t.mTienePagos = t.mImprimirRecibo = t.Aceptar = true;
    t.gAlicIVA = 27;

    t.Inicializa();

    for (size_t i = 0; i < aCero.size(); ++i)
        EXPECT_EQ(*aCero[i], Moneda()) << "a cero " << i;
    for (size_t i = 0; i < quedan.size(); ++i)
        EXPECT_EQ(*quedan[i], uno) << "queda " << i;
    EXPECT_EQ(t.mDescuento + t.mDescuento1 + t.mDescuento2 + t.mDescuento3, 0);
    EXPECT_TRUE(t.mCtaPercepcionesOTRAS.isEmpty());
    EXPECT_EQ(t.MPorcRecargo, 10);
    EXPECT_EQ(t.MPorcMDescuento1, 3);
    EXPECT_EQ(t.mAlicIVA, QStringLiteral("21"));
    EXPECT_EQ(t.mAlicIVARec, QStringLiteral("10,5"));
    EXPECT_TRUE(t.mTienePagos && t.mImprimirRecibo && t.Aceptar);
    EXPECT_EQ(t.FrmMvVTotales, dialogo);
    EXPECT_DOUBLE_EQ(t.gAlicIVA, 21); // the default rate read again
}

TEST_F(TotalesObjetoTest, ElDialogoSeCreaUnaVezPorLaFabricaOElSuplente)
{
    {
        clsTotales t;
        DialogoTotales &d = t.dialogoTotales();
        EXPECT_NE(dynamic_cast<DialogoTotalesSuplente *>(&d), nullptr);
        d.pCondicionIVA = QStringLiteral("2");
        EXPECT_EQ(t.dialogoTotales().pCondicionIVA, QStringLiteral("2")); // the same one, as set
    }
    usarDialogoFalso();
    clsTotales t;
    DialogoTotales &d = t.dialogoTotales();
    EXPECT_NE(dynamic_cast<DialogoTotalesFalso *>(&d), nullptr);
    EXPECT_EQ(&t.dialogoTotales(), &d);
    EXPECT_EQ(dialogosCreados, 1);
    t.FrmMvVTotales.reset(); // released: the next use makes a new one
    t.dialogoTotales();
    EXPECT_EQ(dialogosCreados, 2);
    // A factory that gives nothing leaves the stand-in.
    Totales::fijarFabricaDialogo([] { return std::unique_ptr<DialogoTotales>(); });
    EXPECT_NE(dynamic_cast<DialogoTotalesSuplente *>(Totales::crearDialogo().get()), nullptr);
}

TEST(TotalesDialogoSuplente, GuardaLoQueSeLeFija)
{
    DialogoTotalesSuplente d;
    EXPECT_TRUE(d.campoHabilitado(QStringLiteral("AlicIva")));
    d.habilitarCampo(QStringLiteral("AlicIva"), false);
    EXPECT_FALSE(d.campoHabilitado(QStringLiteral(" ALICIVA ")));
    d.textoCampo(QStringLiteral("AlicIVA"), QStringLiteral("21,00"));
    EXPECT_EQ(d.textoDeCampo(QStringLiteral("aliciva")), QStringLiteral("21,00"));
    EXPECT_TRUE(d.tabVisible(0));
    d.SSTab1TabVisible(0, false);
    EXPECT_FALSE(d.tabVisible(0));
    EXPECT_TRUE(d.TxtTot_Descuentos().isEmpty());
    d.setTxtTot_Descuentos(QStringLiteral("0"));
    EXPECT_EQ(d.TxtTot_Descuentos(), QStringLiteral("0"));
    d.pAcepto = false;
    d.Show(1);
    EXPECT_FALSE(d.pAcepto);
    EXPECT_EQ(d.ChkNoPasarACosto(), 0);
}

} // namespace
