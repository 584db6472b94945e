// The first half of the sales form's load: login only as the first window, the launch value handed
// over by another form, the schema check and its controlled end, the empty type list.
#include "sales/arranque/carga_ventas.h"

#include "db/programa.h"
#include "support/dialogos_prueba.h"
#include "util/globales.h"

#include <gtest/gtest.h>
#include <QHash>
#include <stdexcept>

namespace {

using namespace Ventas;

class Carga : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModGlobal::gParametroAdicional = QStringLiteral("SoloRemitos"); // left by an earlier window
        e.cfg = [this](const QString &k) { return ajustes.value(k, QStringLiteral(" ")); };
        e.tipos.definido = [](const QString &tc) { return tc == QLatin1String("FC"); };
        e.tipos.tieneLetras = [this](const QString &tc) { return letras.contains(tc); };
        e.tipos.tiposBase = [] { return std::vector<std::pair<QString, QString>>{}; };
        e.tipos.cfg = e.cfg;
        e.IniciarAplicacion = [this] { ++logins; };
        e.ExisteStockOferta = [this] { return stockOferta; };
        e.FechaServidor = [] { return QDate(2026, 12, 17); };
        e.nombreMaquina = QStringLiteral("caja1");
        e.lineaProceso = QStringLiteral("@Server=x;@ParametroAdicional=SoloRemitos;");
    }
    void TearDown() override { ModGlobal::gParametroAdicional.clear(); }

    EntornoCarga e;
    QHash<QString, QString> ajustes;
    QStringList letras{QStringLiteral("NP")};
    bool stockOferta = true;
    int logins = 0;
    EstadoVentas f;
};

TEST_F(Carga, AbiertoPorOtroFormularioSinLogin)
{
    f.pLlamadaInterna = true;
    f.gLineaDeComando = QStringLiteral("@ParametroAdicional=ModificacionPedidos;@TC=NP|");
    CargaVentas(f, e);
    EXPECT_EQ(logins, 0);
    EXPECT_EQ(ModGlobal::gParametroAdicional, QStringLiteral("ModificacionPedidos"));
    EXPECT_TRUE(f.mModificacionPedidos);
    EXPECT_TRUE(f.mSoloNotasPedido);
    ASSERT_EQ(f.CmbTC.size(), 1);
    EXPECT_EQ(f.FNTC(), QStringLiteral("NP"));

    // Without the key the launch value is emptied, whatever an earlier window left.
    EstadoVentas g;
    g.pLlamadaInterna = true;
    g.gLineaDeComando = QStringLiteral("@TC=FC|");
    CargaVentas(g, e);
    EXPECT_EQ(ModGlobal::gParametroAdicional, QString());
    EXPECT_TRUE(static_cast<BanderasLanzamiento &>(g) == BanderasLanzamiento{});
    EXPECT_EQ(CodigoDeItem(g.TextoTC()), QStringLiteral("FC"));
}

TEST_F(Carga, PrimeraVentanaIniciaSesionYLeeLaLineaDelProceso)
{
    ajustes = {{QStringLiteral("ModoTpv_CAJA1"), QStringLiteral("p")},
               {QStringLiteral("FechaOperativaDiaria"), QStringLiteral("si")},
               {QStringLiteral("Sec_Articulos"), QStringLiteral("5")}};
    const auto r = CargaVentas(f, e);
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(f.gLineaDeComando, e.lineaProceso);
    EXPECT_EQ(gFechaOperativa, QStringLiteral("17/12/2026"));
    EXPECT_EQ(r.tabInicial, 1);
    EXPECT_EQ(r.posiciones[PosArticulos], 5);
}

TEST_F(Carga, ModoSinTiposAvisaYSigue)
{
    letras.clear();
    f.pLlamadaInterna = true;
    f.gLineaDeComando = QStringLiteral("@ParametroAdicional=SoloNotasPedido");
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    const auto r = CargaVentas(f, e);
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->vistos()[0].texto,
              QStringLiteral("No hay tipos de comprobante habilitados para este modo de trabajo"));
    EXPECT_EQ(dialogos->vistos()[0].titulo, QStringLiteral("Aviso al operador"));
    EXPECT_EQ(f.ListIndex, -1);
    EXPECT_EQ(r.tabInicial, 0);
}

// The load leaves the fiscal test mode and opens the fiscal port only where the workstation has a
// fiscal printer record.
TEST_F(Carga, SalirDelModoDePruebaFiscalYAbrirElPuerto)
{
    for (const bool registro : {false, true}) {
        SCOPED_TRACE(registro);
        ModGlobal::gModoPruebaFiscal = true;
        int aperturas = 0;
        e.LeeImpresoraFiscal = [registro] { return registro; };
        e.AbrePuertoFiscal = [&aperturas] {
            EXPECT_FALSE(ModGlobal::gModoPruebaFiscal);
            ++aperturas;
        };
        EstadoVentas g;
        g.pLlamadaInterna = true;
        g.gLineaDeComando = QStringLiteral("@TC=FC|");
        CargaVentas(g, e);
        EXPECT_FALSE(ModGlobal::gModoPruebaFiscal);
        EXPECT_EQ(aperturas, registro ? 1 : 0);
        EXPECT_EQ(g.mTieneImpresoraFiscal, registro);
    }
}

TEST_F(Carga, BaseDesactualizadaNoTerminaPorElCaminoControlado)
{
    stockOferta = false;
    int terminado = 0;
    auto anterior = Programa::fijarTerminador([&terminado] {
        ++terminado;
        throw std::runtime_error("fin");
    });
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbNo);
        EXPECT_THROW(CargaVentas(f, e), std::runtime_error);
        ASSERT_EQ(dialogos->vistos().size(), 1);
        EXPECT_EQ(dialogos->vistos()[0].titulo, QStringLiteral("ATENCION"));
        EXPECT_EQ(dialogos->vistos()[0].icono, vbCritical);
    }
    EXPECT_EQ(terminado, 1);
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbYes);
        dialogos->responder(vbOK);
        CargaVentas(f, e);
        ASSERT_EQ(dialogos->vistos().size(), 2);
        EXPECT_TRUE(dialogos->vistos()[1].texto.endsWith(QStringLiteral("Falta el campo StockOferta")));
    }
    Programa::fijarTerminador(std::move(anterior));
}

} // namespace
