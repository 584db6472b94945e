// The totals engine's perceptions (VAT and gross income, their minimum, the customer's own rate,
// final prices), the purchase rules (the VAT book entry, the automatic import, the supplier's
// discounts) and the company's tax agent roles.
#include "document/grilla/lineas_totales_grilla.h"
#include "document/totales/modglobal_agentes.h"
#include "document/totales/modglobal_percepcion.h"
#include "document/totales_prueba.h"
#include "startup/carga_configuracion.h"

using namespace prueba;

namespace {

class TotalesPercepcionesTest : public ConTotales {
protected:
    void SetUp() override
    {
        ConTotales::SetUp();
        ajuste("PIVA", "21");
        ajuste("CONDIVAEMPRESA", "1");
    }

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
    // A document of one article line of that net at 21 %.
    void neto(const char *importe)
    {
        g2.setRows(1);
        articulo(g2, 1, "1", importe, "21");
    }
    // A perception line typed by the operator.
    void lineaPercepcion(const char *clase, const char *importe)
    {
        en(g3, 1,
           {{ColOtroConcepto::Detalle, "Percepcion"},
            {ColOtroConcepto::ImporteSinIVA, importe},
            {ColOtroConcepto::Clase, clase}});
    }
    Moneda importe(clsTotales &t, const char *percIVA, const char *percIB = "", const char *letra = "A")
    {
        return t.ObtieneImporte(LineasTotalesDeGrillas(nullptr, &g2, &g3), QStringLiteral("1"),
                                QString::fromLatin1(letra), QString::fromLatin1(percIB),
                                QString::fromLatin1(percIVA), false, false, false);
    }
    void mostrar(clsTotales &t, const char *percIVA, const char *letra = "A", bool muestra = true)
    {
        t.Totalizar(LineasTotalesDeGrillas(nullptr, &g2, &g3), QStringLiteral("1"),
                    QString::fromLatin1(letra), false, false, false, muestra, QStringLiteral("NOENVIADO"),
                    QString(), false, QString(), QString::fromLatin1(percIVA), manual, QString(), QString(),
                    false);
    }
    // The dialogs of the engine are fakes that accept, keeping the last one shown.
    void aceptando()
    {
        Totales::fijarFabricaDialogo([this] {
            auto d = std::make_unique<DialogoTotalesFalso>(llamadas);
            d->alMostrar = [this](DialogoTotalesFalso &f) {
                f.pAcepto = true;
                mostrado = std::make_shared<DialogoTotalesFalso>(f); // the engine frees its own
                avisosAlMostrar = dialogosInesperados->vistos().size();
            };
            ultimo = d.get();
            return d;
        });
    }

    bool manual = false;
    DialogoTotalesFalso *ultimo = nullptr;         // the last dialog made
    std::shared_ptr<DialogoTotalesFalso> mostrado; // the last dialog shown, as it was shown
    qsizetype avisosAlMostrar = -1;                // messages seen when it was shown
};

TEST_F(TotalesPercepcionesTest, PercepcionDeIvaConMinimo)
{
    ajuste("AGENTEDERETENCIONGAN", "SI");
    percepcion("1", "3", "1000");
    percepcion("2", "3"); // no minimum: counts 0
    struct Caso {
        const char *neto, *codigo, *tecleada;
        const char *total, *porcentaje;
    };
    const Caso casos[] = {
        {"2000", "1", "", "2480", "3"},    // 2420 + 3 % of 2000
        {"2000", " 1 ", "5", "2485", "3"}, // the typed line joins the computed one
        {"1000", "1", "5", "1210", "0"},   // a net equal to the minimum: none, the typed line dropped
        {"-2000", "1", "", "-2480", "3"},  // a credit: the minimum compares by size
        {"500", "2", "", "620", "3"},      {"2000", "9", "", "2420", "0"}, // a code without a row: none
        {"2000", "", "4", "2424", "0"},                                    // no code: only the typed line
    };
    for (const Caso &c : casos) {
        neto(c.neto);
        g3.setRows(1);
        if (*c.tecleada)
            lineaPercepcion("RI", c.tecleada);
        clsTotales t;
        EXPECT_EQ(importe(t, c.codigo), m(c.total)) << c.neto << c.codigo;
        EXPECT_EQ(t.mPorcentajeRetIVA, m(c.porcentaje)) << c.neto << c.codigo;
        // Only-totals leaves the member itself alone.
        EXPECT_EQ(t.mPercepcionIVA, Moneda());
    }
}

TEST_F(TotalesPercepcionesTest, SoloParaLosAgentes)
{
    percepcion("1", "3");
    neto("2000");
    clsTotales t;
    EXPECT_EQ(importe(t, "1", "1"), m("2420"));
    // The VAT perception asks the income-tax role; the gross-income one the perception role.
    ajuste("AGENTEDERETENCIONGAN", "SI");
    EXPECT_EQ(importe(t, "1", "1"), m("2480"));
    ajuste("AGENTEDERETENCION", "SI");
    EXPECT_EQ(importe(t, "1", "1"), m("2540"));
    EXPECT_EQ(importe(t, "", "1"), m("2480"));
}

TEST_F(TotalesPercepcionesTest, IngresosBrutosConLaAlicuotaDelCliente)
{
    ajuste("AGENTEDERETENCION", "SI");
    percepcion("5", "3", "100");
    neto("2000");
    clsTotales t;
    EXPECT_EQ(importe(t, "", "5"), m("2480"));
    EXPECT_EQ(t.mPorcentajeRetIB, m("3"));
    ModGlobal::gAlicuotaPercepcionIB = QStringLiteral("2,5");
    EXPECT_EQ(importe(t, "", "5"), m("2470"));
    EXPECT_EQ(t.mPorcentajeRetIB, m("2.5"));
    // At or below the minimum: none, and the typed "RB" line is dropped.
    neto("100");
    lineaPercepcion("RB", "7");
    EXPECT_EQ(importe(t, "", "5"), m("121"));
    EXPECT_EQ(t.mPorcentajeRetIB, Moneda());
}

TEST_F(TotalesPercepcionesTest, PrecioFinalIncluyeLaPercepcion)
{
    ajuste("AGENTEDERETENCIONGAN", "SI");
    ajuste("PreciosFinales", "SI");
    percepcion("1", "3");
    percepcion("7", "3", nullptr, "1"); // kept off the VAT perception
    articulo(g2, 1, "1", "1024,7934", "21", "1240");
    aceptando();
    clsTotales t;
    // Worked back from the total: 1000 + 210 + 30.
    EXPECT_EQ(importe(t, "1", "", "B"), m("1240"));
    EXPECT_EQ(t.mNetoGravado, m("1000"));
    EXPECT_EQ(t.mRepuestosSinIVA, m("1000"));
    t.mTotalCobrarComanda = m("1240");
    mostrar(t, "1", "B");
    ASSERT_TRUE(mostrado);
    EXPECT_EQ(mostrado->pNetoGravado, m("1000"));
    EXPECT_EQ(mostrado->pNetoGravado1, m("1000"));
    EXPECT_EQ(mostrado->pParcial, m("1000"));
    EXPECT_EQ(mostrado->pImporteIVA, m("210"));
    EXPECT_EQ(mostrado->pPercepcionIVA, m("30"));
    EXPECT_EQ(t.mPercepcionIVA, m("30"));

    // An excluded perception is neither charged nor worked into the prices.
    EXPECT_EQ(importe(t, "7", "", "B"), m("1240"));
    EXPECT_EQ(t.mNetoGravado, m("1024.7934"));
    EXPECT_EQ(t.mPorcentajeRetIVA, m("3"));

    // Two rates: nothing is worked back; the perception goes on top.
    articulo(g2, 2, "1", "100", "10,5", "110,5");
    EXPECT_EQ(importe(t, "1", "", "B"), m("1384.24")); // 1350.5 + 3 % of 1124.7934
    EXPECT_EQ(t.mNetoGravado, m("1124.7934"));
}

TEST_F(TotalesPercepcionesTest, IngresosBrutosEnPrecioFinalPorPuntoDeVenta)
{
    ajuste("AGENTEDERETENCION", "SI");
    ajuste("PreciosFinales", "SI");
    ajuste("PuntoVentaRentas", "2");
    percepcion("5", "3");
    articulo(g2, 1, "1", "1024,7934", "21", "1240");
    en(g2, 1, {{ColArticulo::Impuestos, "10"}});
    clsTotales t;
    auto totalizar = [&](const char *sucursal) {
        t.Totalizar(LineasTotalesDeGrillas(nullptr, &g2, nullptr), QStringLiteral("1"), QStringLiteral("B"),
                    false, false, false, false, QStringLiteral("NOENVIADO"), QString(), true,
                    QStringLiteral("5"), QString(), manual, QString(), QString::fromLatin1(sucursal), false);
        return t.mNetoGravado;
    };
    // The document's total is 1240 with 10 of internal taxes. Another point of sale:
    // n = (1240 - 10) / 1.24; the tax office's own: n = (1240 - 1.03 × 10) / 1.24.
    EXPECT_EQ(totalizar("0001"), m("991.9355"));
    EXPECT_EQ(totalizar("0002"), m("991.6935"));
    EXPECT_EQ(totalizar("2"), m("991.6935"));
}

TEST_F(TotalesPercepcionesTest, AvisoDeLasPercepcionesDescartadas)
{
    ajuste("AGENTEDERETENCIONGAN", "SI");
    percepcion("1", "3", "1000");
    neto("1000");
    lineaPercepcion("RI", "5");
    aceptando();
    clsTotales t;
    // Only-totals drops the typed line without a word.
    EXPECT_EQ(importe(t, "1"), m("1210"));
    EXPECT_TRUE(dialogosInesperados->vistos().isEmpty());
    // A shown totalling says so before the dialog opens.
    dialogosInesperados->responder(vbOK);
    mostrar(t, "1");
    ASSERT_EQ(dialogosInesperados->vistos().size(), 1);
    EXPECT_EQ(dialogosInesperados->ultimo().titulo, QStringLiteral("Aviso"));
    EXPECT_EQ(
        dialogosInesperados->ultimo().texto,
        QStringLiteral("Las percepciones cargadas no se aplican: el neto gravado no supera el mínimo no "
                       "imponible"));
    EXPECT_EQ(avisosAlMostrar, 1);
    EXPECT_EQ(mostrado->pPercepcionIVA, Moneda());
    // Above the minimum nothing is said.
    neto("2000");
    mostrar(t, "1");
    EXPECT_EQ(dialogosInesperados->vistos().size(), 1);
    EXPECT_EQ(mostrado->pPercepcionIVA, m("65"));
}

class TotalesComprasTest : public TotalesPercepcionesTest {
protected:
    void SetUp() override
    {
        TotalesPercepcionesTest::SetUp();
        aceptando();
        t = std::make_unique<clsTotales>();
        t->mEsProveedores = true;
        t->mEsModificacion = true;
        t->mProveedor = QStringLiteral("P1");
        t->mTc = QStringLiteral("FC");
        t->mSucursal = QStringLiteral("0001");
        t->mNumero = QStringLiteral("00000012");
        t->mLetra = QStringLiteral("A");
    }
    void libro(const char *total)
    {
        ejecutar(*db, QStringLiteral(
                          "INSERT INTO LIBROIVACOMPRAS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, LIVA_TOTAL, "
                          "LIVA_IMPNETOGRAV, LIVA_IMPNETONGRAV, LIVA_ALICIVA, LIVA_ALICIVA2, LIVA_IMPIVA, "
                          "LIVA_IMPIVA2, LIVA_ALICIVAREC, LIVA_IMPIVAREC, LIVA_EXENTO, LIVA_RET_IBTOS, "
                          "LIVA_RET_PERC) VALUES ('P1', 'FC', '0001', '00000012', 'A', %1, 1000, 50, 21, "
                          "10.5, 189, 10.5, 10.5, 5, 30, 20, 15)")
                          .arg(QString::fromLatin1(total)));
    }
    void totalizar(bool muestra = true, const char *proveedor = "P1", const char *condicion = "")
    {
        t->Totalizar(LineasTotalesDeGrillas(nullptr, nullptr, nullptr), QStringLiteral("1"),
                     QStringLiteral("A"), false, false, false, muestra, QString::fromLatin1(proveedor),
                     QString::fromLatin1(condicion), false, QString(), QString(), manual, QString(),
                     QString(), false);
    }
    std::unique_ptr<clsTotales> t;
};

TEST_F(TotalesComprasTest, ComprobanteModificadoTomaElLibroDeIva)
{
    libro("1294.5");
    t->mPercepcionIVA = m("7");
    t->mPercepcionIBrutos = m("8");
    totalizar();
    EXPECT_TRUE(manual);
    ASSERT_TRUE(mostrado);
    EXPECT_TRUE(mostrado->pTotalManual);
    EXPECT_EQ(mostrado->pNetoGravado, m("1000"));
    EXPECT_EQ(mostrado->pNetoNoGravado, m("50"));
    EXPECT_EQ(mostrado->pAlicIVA, QStringLiteral("21")); // the entry's first rate as plain text
    EXPECT_EQ(mostrado->pAlicIVA2, QStringLiteral("10,5"));
    EXPECT_EQ(mostrado->pAlicIVA3, QString());
    EXPECT_EQ(mostrado->pImporteIVA, m("189"));
    EXPECT_EQ(mostrado->pImporteIVA2, m("10.5"));
    EXPECT_EQ(mostrado->pImporteIVARec, m("5"));
    EXPECT_EQ(mostrado->pImpuestoInterno, m("30"));
    EXPECT_TRUE(mostrado->pEsProveedores);
    EXPECT_TRUE(llamadas.contains(QStringLiteral("textoCampo(AlicIVA,21)")));
    // The perceptions handed over are the caller's.
    EXPECT_EQ(mostrado->pPercepcionIVA, m("7"));
    EXPECT_EQ(mostrado->pPercepcionIBrutos, m("8"));

    // An entry without a total leaves the total to the lines.
    ejecutar(*db, QStringLiteral("UPDATE LIBROIVACOMPRAS SET LIVA_TOTAL = 0"));
    totalizar();
    EXPECT_FALSE(manual);
    // No entry for the document: its step does nothing.
    t->mNumero = QStringLiteral("00000099");
    manual = true;
    totalizar();
    EXPECT_TRUE(manual);
    EXPECT_EQ(mostrado->pNetoGravado, Moneda());
}

TEST_F(TotalesComprasTest, ImportacionAutomaticaConTotalManual)
{
    t->ia_TotFinal = 1210;
    t->ia_TotNetoGravado = 1000;
    t->ia_TotIVA21 = 189;
    t->ia_TotIVA105 = 10.5;
    manual = true;
    totalizar(false);
    EXPECT_TRUE(manual);
    ASSERT_TRUE(ultimo);
    EXPECT_EQ(t->mAlicIVA, QStringLiteral("21"));
    EXPECT_EQ(t->mAlicIVA2, QStringLiteral("10.5"));
    EXPECT_EQ(t->mNetoGravado, m("1000"));
    EXPECT_EQ(t->mImporteIVA, m("189"));
    EXPECT_EQ(t->mImporteIVA2, m("10.5"));
    // Without a manual total the import's figures are not taken.
    manual = false;
    totalizar(false);
    EXPECT_EQ(t->mNetoGravado, Moneda());
}

TEST_F(TotalesComprasTest, DescuentosDelProveedor)
{
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO C_PROVEEDORES_CCOMPRA (IDPROVEEDOR, IDCOND_CPRA_VTA, PorDto1, PorDto2, "
                      "PorDto3, PorDto4, PorDto5) VALUES ('P1', '   2', 1, 2, 3, NULL, 5.5)"));
    t->MPorcMDescuento4 = 9;
    // Without the setting the discounts stay out.
    totalizar(true, "P1", "2");
    EXPECT_EQ(mostrado->PorcMDescuento1, 0);
    ajuste("UsaMultiplesDescuentosCompras", "SI");
    t = std::make_unique<clsTotales>();
    t->mEsProveedores = true;
    t->MPorcMDescuento4 = 9;
    totalizar(true, "P1", " 2 ");
    EXPECT_EQ(mostrado->PorcMDescuento1, 1);
    EXPECT_EQ(mostrado->PorcMDescuento3, 3);
    EXPECT_EQ(mostrado->PorcMDescuento4, 0); // null counts 0
    EXPECT_EQ(mostrado->PorcMDescuento5, 5.5);
    EXPECT_EQ(t->MPorcMDescuento5, 5.5);
    // A condition the supplier does not have leaves them as they were.
    t->MPorcMDescuento1 = 4;
    totalizar(true, "P1", "3");
    EXPECT_EQ(mostrado->PorcMDescuento1, 4);
    EXPECT_EQ(t->MPorcMDescuento1, 4);
}

TEST_F(TotalesPercepcionesTest, AgentesPorUnidadDeNegocio)
{
    ajuste("AGENTEDERETENCION", "SI");
    ajuste("AGENTEDERETENCIONGAN", "SI");
    ajuste("AGENTE_RETPERC_UN_2", "SI");
    ajuste("AGENTE_RETGAN_UN_2", "si");
    ajuste("AGENTE_RETGAN_UN_3", "NO");
    ModGlobal::gUnidadNegocio = QStringLiteral("   1");
    EXPECT_FALSE(ModGlobal::EsAgenteRetPerc());
    EXPECT_FALSE(ModGlobal::EsAgenteRetGanancias());
    ModGlobal::gUnidadNegocio = QStringLiteral("   2");
    EXPECT_TRUE(ModGlobal::EsAgenteRetPerc());
    EXPECT_TRUE(ModGlobal::EsAgenteRetGanancias());
}

TEST_F(TotalesPercepcionesTest, AgentesSinClavesDeUnidad)
{
    ModGlobal::gUnidadNegocio = QStringLiteral("   1");
    EXPECT_FALSE(ModGlobal::EsAgenteRetPerc());
    EXPECT_FALSE(ModGlobal::EsAgenteRetGanancias());
    // A unit's own income-tax key makes the company an agent there without the general setting.
    ajuste("AGENTE_RETGAN_UN_1", "SI");
    ajuste("AGENTE_RETPERC_UN_1", "SI");
    EXPECT_FALSE(ModGlobal::EsAgenteRetPerc());
    EXPECT_TRUE(ModGlobal::EsAgenteRetGanancias());
    ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIGURACION"));
    // The general settings alone (any case) hold in every unit.
    ajuste("AGENTEDERETENCION", "si");
    ajuste("AGENTEDERETENCIONGAN", "Si");
    EXPECT_TRUE(ModGlobal::EsAgenteRetPerc());
    EXPECT_TRUE(ModGlobal::EsAgenteRetGanancias());
}

// A key that differs from a unit key only where the prefix holds "_" is no unit key.
TEST_F(TotalesPercepcionesTest, ElGuionBajoDeLaClaveDeUnidadNoEsComodin)
{
    ajuste("AGENTEDERETENCION", "SI");
    ajuste("AGENTEDERETENCIONGAN", "SI");
    ajuste("AGENTExRETPERC_UN_2", "SI");
    ajuste("AGENTE_RETGANxUN_2", "SI");
    ModGlobal::gUnidadNegocio = QStringLiteral("   1");
    EXPECT_TRUE(ModGlobal::EsAgenteRetPerc());
    EXPECT_TRUE(ModGlobal::EsAgenteRetGanancias());
}

TEST(ValidaCantidadAlicuotas, HastaTresTasasDistintas)
{
    struct Caso {
        std::vector<const char *> tasas;
        bool valido;
    };
    const Caso casos[] = {
        {{}, true},
        {{"21", "10.5", "27"}, true},
        {{"21", "21", "10.5", "27", "", "0", "0,00"}, true}, // repeated, blank and zero rates do not count
        {{"21", "10.5", "27", "2.5"}, false},
        {{"21", "10.5", "27", "5"}, false}, // "5" is a rate of its own, not part of "10.5"
    };
    for (const Caso &c : casos) {
        GrillaFlex g;
        g.setCols(ColArticulo::TasaIVA + 1);
        g.setRows(int(c.tasas.size()) + 1);
        for (int i = 0; i < int(c.tasas.size()); ++i) {
            g.setTextMatrix(i + 1, ColArticulo::Codigo, QStringLiteral(" A%1 ").arg(i));
            g.setTextMatrix(i + 1, ColArticulo::TasaIVA, QString::fromUtf8(c.tasas[size_t(i)]));
        }
        QString detalle = QStringLiteral("otro");
        EXPECT_EQ(ModGlobal::ValidaCantidadAlicuotas(g, detalle), c.valido) << c.tasas.size();
        EXPECT_TRUE(detalle.startsWith(
            QStringLiteral("El comprobante no puede tener más de 3 alicuotas. Corrijalo para continuar.")));
        EXPECT_EQ(detalle.count(QStringLiteral("\r\nArticulo : ")), int(c.tasas.size()));
        if (!c.tasas.empty()) {
            EXPECT_TRUE(detalle.contains(QStringLiteral("\r\nArticulo : A0 - Alicuota : ") +
                                         QString::fromUtf8(c.tasas[0])));
        }
    }
}

} // namespace
