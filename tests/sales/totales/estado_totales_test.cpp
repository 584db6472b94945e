// The totals calculation of the totals dialog, driven without a window on the database of this
// run's engine (the settings it reads): one row per case with the members, settings and flags it
// starts from, the arguments, and the members and field texts it must leave.
#include "sales/totales/estado_totales.h"

#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "startup/ajustes_prueba.h"
#include "support/dialogos_prueba.h"
#include "support/moneda_prueba.h"
#include "util/globales.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <utility>
#include <vector>

namespace {

using Ventas::EstadoTotales;

using prueba::aMoneda;

// The members a row can expect, as text (amounts in their shortest form, flags "1" or "0").
QString miembro(const EstadoTotales &f, const std::string &nombre)
{
    using Lector = std::function<QString(const EstadoTotales &)>;
    auto importe = [](Moneda EstadoTotales::*p) -> Lector {
        return [p](const EstadoTotales &e) { return (e.*p).texto(); };
    };
    auto bandera = [](bool EstadoTotales::*p) -> Lector {
        return [p](const EstadoTotales &e) { return QString::number(int(e.*p)); };
    };
    static const std::map<std::string, Lector> lectores{
        {"pParcial", importe(&EstadoTotales::pParcial)},
        {"pImporteDescuento", importe(&EstadoTotales::pImporteDescuento)},
        {"pImporteDescuento1", importe(&EstadoTotales::pImporteDescuento1)},
        {"pImporteDescuento2", importe(&EstadoTotales::pImporteDescuento2)},
        {"pImporteDescuento3", importe(&EstadoTotales::pImporteDescuento3)},
        {"pImporteIVA", importe(&EstadoTotales::pImporteIVA)},
        {"pImporteIVARec", importe(&EstadoTotales::pImporteIVARec)},
        {"pImporteIVA2", importe(&EstadoTotales::pImporteIVA2)},
        {"pImporteIVA3", importe(&EstadoTotales::pImporteIVA3)},
        {"pNetoGravado", importe(&EstadoTotales::pNetoGravado)},
        {"pNetoNoGravado", importe(&EstadoTotales::pNetoNoGravado)},
        {"pNetoGravado1CDto", importe(&EstadoTotales::pNetoGravado1CDto)},
        {"pNetoGravado2CDto", importe(&EstadoTotales::pNetoGravado2CDto)},
        {"pNetoGravado3CDto", importe(&EstadoTotales::pNetoGravado3CDto)},
        {"pTotal", importe(&EstadoTotales::pTotal)},
        {"ImpMDescuento1", importe(&EstadoTotales::ImpMDescuento1)},
        {"ImpMDescuento2", importe(&EstadoTotales::ImpMDescuento2)},
        {"ImpMDescuento3", importe(&EstadoTotales::ImpMDescuento3)},
        {"mImporteRecargoTJT", importe(&EstadoTotales::mImporteRecargoTJT)},
        {"mImporteRecargoTJTSinIVA", importe(&EstadoTotales::mImporteRecargoTJTSinIVA)},
        {"mRecalculaIVA", bandera(&EstadoTotales::mRecalculaIVA)},
        {"mRecalculaIVARec", bandera(&EstadoTotales::mRecalculaIVARec)},
        {"mRecalculaIVA2", bandera(&EstadoTotales::mRecalculaIVA2)},
        {"mRecalculaIVA3", bandera(&EstadoTotales::mRecalculaIVA3)},
        {"mTextoImporteIVA", [](const EstadoTotales &e) { return e.mTextoImporteIVA; }},
        {"TxtTot_Debitos", [](const EstadoTotales &e) { return e.TxtTot_Debitos(); }},
        {"lblTotalDescontado", [](const EstadoTotales &e) { return e.lblTotalDescontado.Caption; }},
    };
    const auto it = lectores.find(nombre);
    if (it == lectores.end()) {
        ADD_FAILURE() << "no reader for member " << nombre;
        return {};
    }
    return it->second(f);
}

using Pares = std::vector<std::pair<const char *, const char *>>;

struct CalculoEsperado {
    const char *nombre;
    std::function<void(EstadoTotales &)> entradas; // members and flags before the call
    Pares ajustes;                                 // settings of group "DATOS"
    Pares recargos; // lines of the other-concepts grid: detail, "sin IVA|con IVA"
    bool CalcularIVA = true;
    bool ReCalcularNeto = true;
    Pares campos;   // DataField -> text
    Pares miembros; // member -> text
};

// A failing row names itself.
void PrintTo(const CalculoEsperado &c, std::ostream *os)
{
    *os << c.nombre;
}

// A sales document whose tabs hold only articles: partial amount, taxed net at rate 1 and rate.
void venta(EstadoTotales &f, const char *parcial, const char *tasa = "21")
{
    f.pParcial = aMoneda(parcial);
    f.pRepuestosSinIVA = aMoneda(parcial);
    f.pNetoGravado = aMoneda(parcial);
    f.pNetoGravado1 = aMoneda(parcial);
    f.pNetoGravadoInsumos = aMoneda(parcial);
    f.pAlicIVA = QString::fromLatin1(tasa);
}

void todasLasBanderas(EstadoTotales &f)
{
    f.mRecalculaIVA = f.mRecalculaIVARec = f.mRecalculaIVA2 = f.mRecalculaIVA3 = true;
}

const std::vector<CalculoEsperado> &casos()
{
    static const std::vector<CalculoEsperado> c{
        {"CargaSinDescuentosRecalculaTasas1y2",
         [](EstadoTotales &f) {
             venta(f, "1500");
             f.pNetoGravado1 = aMoneda("1000");
             f.pNetoGravado2 = aMoneda("500");
             f.pAlicIVA2 = QStringLiteral("10.5");
             f.pAlicIVA3 = QStringLiteral("27");
             f.pAlicIVARec = QStringLiteral("10,5");
             f.pImporteIVA = aMoneda("1");
             f.pImporteIVA2 = aMoneda("2");
             f.pImporteIVARec = aMoneda("3");
             f.pImporteIVA3 = aMoneda("7");
             f.mRecalculaIVA = f.mRecalculaIVA2 = true; // what the load step raises
         },
         {{"PIVA", "21"}},
         {},
         true,
         true,
         {{"Parcial", "1500,00"},
          {"AlicIva", "21,00"},
          {"ImporteIVA", "210,00"},
          {"AlicIVARec", "10,5"},
          {"ImpIVARec", "3,00"},
          {"AlicIVA2", "10.5"},
          {"ImpIVA2", "52,50"},
          {"ImpIVA3", "7,00"},
          {"NetoGravado", "1500,00"},
          {"SubTOTAL", "1500,00"},
          {"SubArticulos", "1500,00"},
          {"TOTAL", "1772,50"}},
         {{"pImporteIVA", "210"},
          {"mTextoImporteIVA", "210"},
          {"pImporteIVA2", "52,5"},
          {"pImporteIVARec", "3"},
          {"pImporteIVA3", "7"},
          {"pTotal", "1772,5"},
          {"TxtTot_Debitos", "1772,50"},
          {"mRecalculaIVA", "0"},
          {"mRecalculaIVARec", "0"},
          {"mRecalculaIVA2", "0"},
          {"mRecalculaIVA3", "0"}}},

        // Rate 1 falls back to the whole taxed net when its own is zero or negative; rates 2 and 3
        // only when theirs is exactly zero; the surcharge VAT always takes the whole taxed net.
        {"TasaCeroTomaElNetoEntero",
         [](EstadoTotales &f) {
             f.pNetoGravado = aMoneda("500");
             f.pNetoGravado2 = aMoneda("-100");
             f.pAlicIVA = QStringLiteral("21");
             f.pAlicIVA2 = QStringLiteral("10.5");
             f.pAlicIVA3 = QStringLiteral("27");
             f.pAlicIVARec = QStringLiteral("10.5");
             todasLasBanderas(f);
         },
         {},
         {},
         true,
         true,
         {{"ImporteIVA", "105,00"}, {"ImpIVA2", "-10,50"}, {"ImpIVA3", "135,00"}, {"ImpIVARec", "52,50"}},
         {{"pImporteIVA", "105"},
          {"pImporteIVA2", "-10,5"},
          {"pImporteIVA3", "135"},
          {"pImporteIVARec", "52,5"}}},
        {"TasaNegativaTomaElNetoEntero",
         [](EstadoTotales &f) {
             f.pNetoGravado = aMoneda("500");
             f.pNetoGravado1 = aMoneda("-50");
             f.pAlicIVA = QStringLiteral("21");
             todasLasBanderas(f);
         },
         {},
         {},
         true,
         true,
         {{"ImporteIVA", "105,00"}},
         {{"pImporteIVA", "105"}, {"pNetoGravado1CDto", "-50"}}},

        // The card surcharge with VAT (121, 100 without) stays out of the services discount, in the
        // taxed net and in the rate net whose rate is the general one; the rate net loses 10 % of
        // its whole given amount.
        {"RecargoConIVAFueraDelDescuento",
         [](EstadoTotales &f) {
             f.pParcial = aMoneda("1100");
             f.pServiciosSinIVA = aMoneda("1000");
             f.pNetoGravado = aMoneda("1100");
             f.pNetoGravadoServicios = aMoneda("1000");
             f.pNetoGravado1 = aMoneda("1100");
             f.pNetoGravado2 = aMoneda("200");
             f.pAlicIVA = QStringLiteral("21");
             f.pAlicIVA2 = QStringLiteral("10,5");
             f.pDescuento1 = 10;
         },
         {{"PIVA", "21"}},
         {{"RECARGO", "100|121"}, {"Flete", "50|60,5"}},
         true,
         true,
         {{"NetoGravado", "1000,00"},
          {"ImpDescuento1", "100,00"},
          {"Parcial", "1000,00"},
          {"ImporteIVA", "207,90"}},
         {{"mImporteRecargoTJT", "121"},
          {"mImporteRecargoTJTSinIVA", "100"},
          {"pNetoGravado1CDto", "990"},
          {"pNetoGravado2CDto", "180"},
          {"pImporteIVA", "207,9"}}},
        // Without VAT the surcharge travels in the untaxed net, whole; one larger than that net is
        // neither taken out nor put back, and the whole untaxed net is discounted.
        {"RecargoSinIVAMayorQueElNoGravado",
         [](EstadoTotales &f) {
             f.pNetoGravado = aMoneda("200");
             f.pNetoNoGravado = aMoneda("30");
             f.pDescuento = 10;
         },
         {{"PIVA", "21"}, {"cfgRecargoTJTSinIVA", "si"}},
         {{"Recargo", "50|50"}},
         true,
         true,
         {{"NetoGravado", "180,00"}, {"NetoNoGravado", "27,00"}},
         {}},
        {"RecargoSinIVAFueraDelDescuento",
         [](EstadoTotales &f) {
             f.pNetoNoGravado = aMoneda("80");
             f.pDescuento = 10;
         },
         {{"cfgRecargoTJTSinIVA", "SI"}},
         {{"Recargo", "50|50"}},
         true,
         true,
         {{"NetoNoGravado", "77,00"}},
         {}},

        // Each tab percentage is taken from the whole rate net; the taxed net loses the tab
        // percentages of each tab's own taxed net.
        {"DescuentosDeSolapaSobreLaTasa",
         [](EstadoTotales &f) {
             f.pNetoGravado = aMoneda("1000");
             f.pNetoGravadoServicios = aMoneda("600");
             f.pNetoGravadoInsumos = aMoneda("400");
             f.pNetoGravado1 = aMoneda("1000");
             f.pAlicIVA = QStringLiteral("21");
             f.pDescuento1 = 10;
             f.pDescuento2 = 5;
         },
         {},
         {},
         true,
         true,
         {{"NetoGravado", "920,00"}, {"ImporteIVA", "178,50"}},
         {{"pNetoGravado1CDto", "850"}, {"pImporteIVA", "178,5"}}},
        {"DescuentosDeSolapaYGeneral",
         [](EstadoTotales &f) {
             f.pParcial = aMoneda("1500");
             f.pServiciosSinIVA = aMoneda("1000");
             f.pRepuestosSinIVA = aMoneda("500");
             f.pDescuento1 = 10;
             f.pDescuento = 5;
         },
         {},
         {},
         true,
         true,
         {{"Parcial", "1400,00"},
          {"PorcentDescuento", "5,00"},
          {"ImpDescuento", "70,00"},
          {"PorcentDescuento1", "10,00"},
          {"ImpDescuento1", "100,00"},
          {"SubTOTAL", "1330,00"},
          {"SubServicios", "1000,00"}},
         {{"pParcial", "1400"}, {"pImporteDescuento1", "100"}, {"pImporteDescuento", "70"}}},

        // The advance: the taxed net takes it first, the untaxed net what is left.
        {"AnticipoConsumidoPorElGravado",
         [](EstadoTotales &f) {
             venta(f, "1000");
             f.pImporteFCAnticipo = aMoneda("300");
         },
         {},
         {},
         true,
         true,
         {{"NetoGravado", "700,00"},
          {"NetoNoGravado", "0,00"},
          {"SubTOTAL", "700,00"},
          {"ImporteIVA", "210,00"}},
         {{"pImporteIVA", "210"}, {"pNetoGravado1CDto", "1000"}, {"pTotal", "910"}}},
        {"AnticipoQueSobraVaAlNoGravado",
         [](EstadoTotales &f) {
             f.pNetoGravado = aMoneda("200");
             f.pNetoNoGravado = aMoneda("500");
             f.pImporteFCAnticipo = aMoneda("300");
         },
         {},
         {},
         true,
         true,
         {{"NetoGravado", "0,00"}, {"NetoNoGravado", "400,00"}},
         {}},

        // A manual total, or ReCalcularNeto false, keeps the taxed nets; the untaxed net is still
        // discounted and takes the advance.
        {"TotalManualNoTocaLosGravados",
         [](EstadoTotales &f) {
             venta(f, "1000");
             f.pNetoNoGravado = aMoneda("500");
             f.pDescuento = 10;
             f.pImporteFCAnticipo = aMoneda("100");
             f.pTotalManual = true;
         },
         {},
         {},
         true,
         true,
         {{"NetoGravado", "1000,00"}, {"NetoNoGravado", "350,00"}, {"ImporteIVA", "210,00"}},
         {{"pNetoGravado1CDto", "1000"}}},
        {"SinRecalcularNetoNoTocaLosGravados",
         [](EstadoTotales &f) {
             venta(f, "1000");
             f.pNetoNoGravado = aMoneda("500");
             f.pDescuento = 10;
         },
         {},
         {},
         false,
         false,
         {{"NetoGravado", "1000,00"}, {"NetoNoGravado", "450,00"}, {"ImpDescuento", "100,00"}},
         {{"pNetoGravado1CDto", "1000"}}},

        // Purchase document with a differential rate: without CalcularIVA the VAT is the tab VAT
        // amounts less their tab discounts; with it the rate-based amount stands.
        {"CompraDiferencialSinCalcularIVA",
         [](EstadoTotales &f) {
             f.pEsProveedores = true;
             f.pTieneTasaIVADiferencial = true;
             f.pNetoGravado1 = aMoneda("1000");
             f.pAlicIVA = QStringLiteral("21");
             f.pImporteIvaServicios = aMoneda("210");
             f.pImporteIvaInsumos = aMoneda("105");
             f.pImporteIvaOtrosC = aMoneda("21");
             f.pDescuento1 = 10;
             f.pDescuento3 = 50;
         },
         {},
         {},
         false,
         true,
         {{"ImporteIVA", "304,50"}},
         {{"pImporteIVA", "304,5"}, {"mRecalculaIVA", "0"}}},
        {"CompraDiferencialCalculandoIVA",
         [](EstadoTotales &f) {
             f.pEsProveedores = true;
             f.pTieneTasaIVADiferencial = true;
             f.pNetoGravado1 = aMoneda("1000");
             f.pAlicIVA = QStringLiteral("21");
             f.pImporteIvaServicios = aMoneda("210");
             f.pImporteIvaInsumos = aMoneda("105");
             f.pImporteIvaOtrosC = aMoneda("21");
             f.pDescuento1 = 10;
             f.pDescuento3 = 50;
         },
         {},
         {},
         true,
         true,
         {{"ImporteIVA", "84,00"}},
         {{"pImporteIVA", "84"}, {"pNetoGravado1CDto", "400"}}},

        // The multiple discounts of a purchase document, each on what the earlier ones left.
        {"DescuentosMultiplesEnCascada",
         [](EstadoTotales &f) {
             f.pEsProveedores = true;
             f.pParcial = aMoneda("1000");
             f.pNetoGravado = aMoneda("1000");
             f.PorcMDescuento1 = 10;
             f.PorcMDescuento2 = 5;
         },
         {{"UsaMultiplesDescuentosCompras", "Si"}},
         {},
         false,
         true,
         {{"PorcMDescuento1", "10"},
          {"PorcMDescuento2", "5"},
          {"PorcMDescuento3", "0"},
          {"ImpMDescuento1", "900"},
          {"ImpMDescuento2", "855"},
          {"ImpMDescuento3", "855"},
          {"ImpMDescuento5", "855"},
          {"NetoGravado", "855,00"},
          {"Parcial", "1000,00"}},
         {{"ImpMDescuento1", "100"},
          {"ImpMDescuento2", "45"},
          {"ImpMDescuento3", "0"},
          {"pNetoGravado", "855"},
          {"lblTotalDescontado", "145"},
          {"mRecalculaIVA", "0"}}},
        {"DescuentosMultiplesSoloEnCompras",
         [](EstadoTotales &f) {
             f.pParcial = aMoneda("1000");
             f.pNetoGravado = aMoneda("1000");
             f.PorcMDescuento1 = 10;
         },
         {{"UsaMultiplesDescuentosCompras", "SI"}},
         {},
         true,
         true,
         {{"ImpMDescuento1", "0.00"}, {"NetoGravado", "1000,00"}},
         {{"ImpMDescuento1", "0"}, {"lblTotalDescontado", ""}}},

        // The total adds what the fields show, rounded to the money decimals.
        {"DosDecimalesEnElTotal",
         [](EstadoTotales &f) {
             ModGlobal::gCantidadDecimales = QStringLiteral("2");
             f.pNetoGravado = aMoneda("100");
             f.pImporteIVA = aMoneda("10,004");
         },
         {},
         {},
         true,
         true,
         {{"ImporteIVA", "10,00"}, {"TOTAL", "110,00"}},
         {{"pImporteIVA", "10,004"}, {"pTotal", "110"}}},
        {"CuatroDecimalesEnElTotal",
         [](EstadoTotales &f) {
             ModGlobal::gCantidadDecimales = QStringLiteral("4");
             f.pNetoGravado = aMoneda("100");
             f.pImporteIVA = aMoneda("10,004");
         },
         {},
         {},
         true,
         true,
         {{"ImporteIVA", "10,0040"}, {"TOTAL", "110,0040"}},
         {{"pTotal", "110,004"}}},
        // Within 0.02 of the documents total shown in the payment tab, that one stands.
        {"TotalCercaDelMostradoQuedaElMostrado",
         [](EstadoTotales &f) {
             f.pNetoNoGravado = aMoneda("1000,01");
             f.setTxtTot_Debitos(QStringLiteral("1000,00"));
         },
         {},
         {},
         true,
         true,
         {{"TOTAL", "1000,00"}},
         {{"pTotal", "1000"}, {"TxtTot_Debitos", "1000,00"}}},
        {"TotalLejosDelMostradoSeToma",
         [](EstadoTotales &f) {
             f.pNetoNoGravado = aMoneda("1000,03");
             f.setTxtTot_Debitos(QStringLiteral("1000,00"));
         },
         {},
         {},
         true,
         true,
         {{"TOTAL", "1000,03"}},
         {{"pTotal", "1000,03"}, {"TxtTot_Debitos", "1000,03"}}},

        // Bad input: a rate that is not a number reads as the conversion reads it; a percentage
        // above 100 leaves a negative remainder.
        {"TasaNoNumerica",
         [](EstadoTotales &f) {
             venta(f, "1000", "abc");
             f.pAlicIVA2 = QStringLiteral("21 %");
             todasLasBanderas(f);
         },
         {},
         {},
         true,
         true,
         {{"AlicIva", "0,00"}, {"ImporteIVA", "0,00"}, {"ImpIVA2", "210,00"}, {"TOTAL", "1210,00"}},
         {}},
        {"PorcentajeMayorQueCien",
         [](EstadoTotales &f) {
             venta(f, "1000");
             f.pDescuento = 150;
         },
         {},
         {},
         true,
         true,
         {{"ImpDescuento", "1500,00"},
          {"SubTOTAL", "-500,00"},
          {"NetoGravado", "-500,00"},
          {"ImporteIVA", "-105,00"}},
         {{"pTotal", "-605"}}},
    };
    return c;
}

class CalculoTotales : public prueba::ConAjustes {
protected:
    void SetUp() override
    {
        ConAjustes::SetUp();
        ModGlobal::gCantidadDecimales = QStringLiteral("2");
        g3.setCols(ColOtroConcepto::Columnas);
        g3.setRows(1);
        g3.setTextMatrix(0, ColOtroConcepto::Detalle, QStringLiteral("Detalle"));
        Ventas::fijarMSFlexGrid3([this] { return &g3; });
    }
    void TearDown() override
    {
        Ventas::fijarMSFlexGrid3({});
        ConAjustes::TearDown();
    }

    void ajuste(const char *clave, const char *valor)
    {
        fila(QString::fromLatin1(clave), DB_Dll::SQLValue(Valor(QString::fromLatin1(valor))));
    }
    // A line of the other-concepts grid: its detail and its amounts without and with VAT.
    void linea(const char *detalle, const QString &sinIVA, const QString &conIVA)
    {
        g3.setRows(g3.Rows() + 1);
        const int r = g3.Rows() - 1;
        g3.setTextMatrix(r, ColOtroConcepto::Detalle, QString::fromLatin1(detalle));
        g3.setTextMatrix(r, ColOtroConcepto::ImporteSinIVA, sinIVA);
        g3.setTextMatrix(r, ColOtroConcepto::Importe, conIVA);
    }

    DialogosDePrueba dialogos; // the calculation shows nothing
    GrillaFlex g3;
    EstadoTotales f;
};

class CasoCalculo : public CalculoTotales, public ::testing::WithParamInterface<CalculoEsperado> {};

TEST_P(CasoCalculo, DejaMiembrosYCampos)
{
    const CalculoEsperado &c = GetParam();
    for (const auto &[clave, valor] : c.ajustes)
        ajuste(clave, valor);
    for (const auto &[detalle, importes] : c.recargos) {
        const QStringList partes = QString::fromLatin1(importes).split(u'|');
        linea(detalle, partes[0], partes[1]);
    }
    c.entradas(f);
    f.CalcularTotales(c.CalcularIVA, c.ReCalcularNeto);
    for (const auto &[campo, texto] : c.campos)
        EXPECT_EQ(f.textoDeCampo(QString::fromLatin1(campo)), QString::fromUtf8(texto)) << "field " << campo;
    for (const auto &[nombre, texto] : c.miembros)
        EXPECT_EQ(miembro(f, nombre), QString::fromUtf8(texto)) << "member " << nombre;
}

INSTANTIATE_TEST_SUITE_P(Casos, CasoCalculo, ::testing::ValuesIn(casos()),
                         [](const ::testing::TestParamInfo<CalculoEsperado> &i) {
                             return std::string(i.param.nombre);
                         });

// A second calculation with no flag raised changes no VAT amount, even with other nets.
TEST_F(CalculoTotales, SinBanderasNoRecalculaElIVA)
{
    venta(f, "1000");
    f.pNetoGravado2 = aMoneda("100");
    f.pAlicIVA2 = QStringLiteral("10,5");
    f.mRecalculaIVA = f.mRecalculaIVA2 = true;
    f.CalcularTotales(true, true);
    EXPECT_EQ(f.pImporteIVA, aMoneda("210"));
    EXPECT_EQ(f.pImporteIVA2, aMoneda("10,5"));

    f.pNetoGravado1 = aMoneda("2000");
    f.pNetoGravado2 = aMoneda("300");
    f.CalcularTotales(true, true);
    EXPECT_EQ(f.pImporteIVA, aMoneda("210"));
    EXPECT_EQ(f.pImporteIVA2, aMoneda("10,5"));
    EXPECT_EQ(f.textoDeCampo(QStringLiteral("ImporteIVA")), QStringLiteral("210,00"));
}

// Repeating a calculation gives the same results: the discount rules start from the snapshot.
TEST_F(CalculoTotales, RepetirNoAcumulaDescuentos)
{
    ajuste("UsaMultiplesDescuentosCompras", "SI");
    f.pEsProveedores = true;
    f.pParcial = aMoneda("1000");
    f.pRepuestosSinIVA = aMoneda("1000");
    f.pNetoGravado = aMoneda("1000");
    f.pNetoNoGravado = aMoneda("200");
    f.PorcMDescuento1 = 10;
    f.pDescuento2 = 10;
    f.CalcularTotales(true, true);
    const QStringList primera = [&] {
        QStringList r;
        for (const auto &c : f.TxtFields)
            r << c.Text;
        return r;
    }();
    EXPECT_EQ(f.mParcialInicial, aMoneda("1000"));
    EXPECT_EQ(f.pParcial, aMoneda("900"));

    f.CalcularTotales(true, true);
    QStringList segunda;
    for (const auto &c : f.TxtFields)
        segunda << c.Text;
    EXPECT_EQ(segunda, primera);
    EXPECT_EQ(f.pNetoGravado, aMoneda("900"));
    EXPECT_EQ(f.pNetoNoGravado, aMoneda("180"));
}

// The walk over the other-concepts grid makes each row the current one, the heading row included.
TEST_F(CalculoTotales, RecorreLaGrillaMoviendoLaFilaActual)
{
    linea("Flete", QStringLiteral("10"), QStringLiteral("12,1"));
    linea("recargo", QStringLiteral("100"), QStringLiteral("121"));
    linea("Recargo ", QStringLiteral("5"), QStringLiteral("5"));
    g3.setRow(2);
    QList<int> filas;
    QObject::connect(&g3, &GrillaFlex::EnterCell, [&] { filas << g3.Row(); });
    f.CalcularTotales(true, true);
    EXPECT_EQ(filas, (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(g3.Row(), 3);
    EXPECT_EQ(f.mImporteRecargoTJT, aMoneda("121"));
    EXPECT_EQ(f.mImporteRecargoTJTSinIVA, aMoneda("100"));

    // Without the sales form's grid there is no surcharge line.
    Ventas::fijarMSFlexGrid3({});
    f.CalcularTotales(true, true);
    EXPECT_EQ(f.mImporteRecargoTJT, Moneda());
}

// The advance labels element 2 of lblTotales; without an advance the label is left alone.
TEST_F(CalculoTotales, EtiquetaDelAnticipo)
{
    Ventas::EtiquetaTotales &l = f.lblTotales[2];
    const Ventas::EtiquetaTotales antes = l;
    venta(f, "1000");
    f.CalcularTotales(true, true);
    EXPECT_EQ(l.Caption, antes.Caption);
    EXPECT_EQ(l.ForeColor, antes.ForeColor);
    EXPECT_EQ(l.FontSize, antes.FontSize);

    l.FontItalic = true;
    f.pImporteFCAnticipo = aMoneda("300");
    f.CalcularTotales(true, true);
    EXPECT_EQ(l.Caption, QStringLiteral("(Incluye Anticipo: 300,00)  SUBTOTAL: "));
    EXPECT_EQ(l.ForeColor, ColorRGB(255, 255, 0));
    EXPECT_EQ(l.FontSize, 9);
    EXPECT_FALSE(l.FontItalic);
}

// An overflow leaves the calculation where it happened: the caller's trap gets it, with the fields
// written so far and the flags as they were.
TEST_F(CalculoTotales, DesbordeLlegaAlLlamadorConLoEscrito)
{
    venta(f, "900000000000", "2000");
    f.mRecalculaIVA = true;
    try {
        f.CalcularTotales(true, true);
        FAIL() << "no overflow";
    } catch (const ErrorVB &e) {
        EXPECT_EQ(e.Number, ErroresVB::Overflow);
    }
    EXPECT_EQ(f.textoDeCampo(QStringLiteral("NetoGravado")), QStringLiteral("900000000000,00"));
    EXPECT_EQ(f.textoDeCampo(QStringLiteral("AlicIva")), QStringLiteral("2000,00"));
    EXPECT_EQ(f.textoDeCampo(QStringLiteral("ImporteIVA")), QStringLiteral("0.00"));
    EXPECT_TRUE(f.mRecalculaIVA);
}

// The engine's hand-over: fields found by DataField in any case, unknown ones passed over, and a
// snapshot taken by the load step is the one the calculation keeps.
TEST_F(CalculoTotales, InterfazDelMotorYFoto)
{
    DialogoTotales &d = f;
    d.textoCampo(QStringLiteral("alicIVA"), QStringLiteral("21"));
    d.habilitarCampo(QStringLiteral("PORCENTDESCUENTO"), false);
    d.textoCampo(QStringLiteral("NoExiste"), QStringLiteral("x"));
    EXPECT_EQ(f.TxtFields[3].Text, QStringLiteral("21"));
    EXPECT_FALSE(f.campoHabilitado(QStringLiteral("PorcentDescuento")));
    EXPECT_EQ(f.IndiceCampo(QStringLiteral("itc")), 37);
    EXPECT_EQ(f.IndiceCampo(QStringLiteral("NoExiste")), -1);

    f.pParcial = aMoneda("500");
    f.TomaInstantanea();
    f.pParcial = aMoneda("800"); // what an earlier calculation left
    d.CalcularTotales(true, true);
    EXPECT_EQ(f.pParcial, aMoneda("500"));
}

} // namespace
