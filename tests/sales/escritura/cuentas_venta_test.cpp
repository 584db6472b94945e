// The sales accounts of a sale's entry, on the engine of this run: own article accounts, the
// imputation code, the motive row with its exempt columns, other concepts, the advance, and the stops.
#include "sales/escritura/cuentas_venta.h"

#include "platform/tozijix2.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>

namespace {

using namespace Ventas;

class CuentasVenta : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        prueba::ConEsquema::SetUp();
        ejecutar(*db, QStringLiteral("INSERT INTO V_TA_Input_Vadoza (IdMotivoVta, CondIva, Servicios, "
                                     "Repuestos, Otros) VALUES ('   1', '   1', 'SRV1', 'REP1', 'OTR1')"));
        ejecutar(*db, QStringLiteral("INSERT INTO V_TA_Input_Vadoza (IdMotivoVta, CondIva, Servicios, "
                                     "Repuestos, Otros) VALUES ('   1', '   4', 'SRVEX', 'REPEX', 'OTR4')"));
        ejecutar(*db, QStringLiteral("INSERT INTO V_TA_Input_Vadoza (IdMotivoVta, CondIva, Servicios, "
                                     "Repuestos, Otros) VALUES ('   1', '   7', 'SRV7', 'REP7', 'OTR7')"));
        t.servicios = Moneda(200);
        t.articulos = Moneda(700);
        t.otros = Moneda(100);
    }
    // An article line of the document, its amounts as typed.
    void articulo(const char *cuenta, const char *precio, const char *cantidad, const char *dto = "")
    {
        LineaArticuloVenta l;
        l.fila = int(venta.articulos.size()) + 1;
        l.codigo = QStringLiteral("A%1").arg(l.fila);
        l.cuentaContable = QLatin1String(cuenta);
        l.precioSinIva = ToziJix2::TextoAImporte(QLatin1String(precio));
        l.cantidad = ToziJix2::TextoAImporte(QLatin1String(cantidad));
        l.porcDto = ToziJix2::TextoAImporte(QLatin1String(dto));
        venta.articulos.append(l);
    }
    void concepto(const char *detalle, const char *importe, const char *cuenta)
    {
        ConceptoVenta c;
        c.fila = int(venta.otrosConceptos.size()) + 1;
        c.detalle = QLatin1String(detalle);
        c.importeSinIva = ToziJix2::TextoAImporte(QLatin1String(importe));
        c.cuenta = QLatin1String(cuenta);
        venta.otrosConceptos.append(c);
    }
    // The split as "account=amount" texts joined by commas; "stop" when it stops.
    std::string reparto(const char *motivo = "1", const char *cond = "   1", bool anticipo = false)
    {
        std::vector<CuentaVenta> lista{{QStringLiteral("VIEJA"), Moneda(5)}};
        parada = CuentasVentaPorMotivo(d, QLatin1String(motivo), QLatin1String(cond), anticipo, lista, *db);
        if (parada)
            return "stop";
        QStringList r;
        for (const auto &c : lista)
            r << c.Cuenta + u'=' + c.Importe.texto();
        return r.join(u',').toStdString();
    }

    DocumentoVenta venta;
    TotalesVenta &t = venta.totales;
    DocumentoCuentasVenta d{venta};
    std::optional<ParadaAsiento> parada;
};

TEST_F(CuentasVenta, MotivoRowGivesServicesArticlesOtherConceptsInOrder)
{
    concepto("Flete", "60", " FLETES ");
    concepto("Varios", "40", "");
    concepto("   ", "99", "NADA"); // no detail: not a line
    concepto("Cero", "0", "CERO");
    EXPECT_EQ(reparto(), "SRV1=200,REP1=700,FLETES=60,OTR1=40");
}

TEST_F(CuentasVenta, OwnArticleAccountsMergeAndTheirRestGoesWhereTheSourcesSay)
{
    // 2 x 100 less 10 % = 180, plus 1 x 120 on the same account: 300; another own account none.
    articulo("VTA1", "100", "2", "10");
    articulo(" vta1 ", "120", "1");
    concepto("Flete", "30", "FLETES");
    EXPECT_EQ(reparto(), "VTA1=300,REP1=600,FLETES=30,OTR1=0");

    d.CodigoImputacion = QStringLiteral(" IMP ");
    EXPECT_EQ(reparto(), "VTA1=300,IMP=700");

    // Own accounts that cover the whole net: only theirs.
    t.servicios = Moneda(0);
    t.articulos = Moneda(300);
    t.otros = Moneda(0);
    EXPECT_EQ(reparto(), "VTA1=300");
}

TEST_F(CuentasVenta, ImputationCodeWithoutOwnAccounts)
{
    d.CodigoImputacion = QStringLiteral("IMP");
    concepto("Flete", "30", "FLETES");
    concepto("Varios", "70", "");
    EXPECT_EQ(reparto(), "IMP=200,IMP=700,FLETES=30,IMP=70");
}

TEST_F(CuentasVenta, ExemptLinesTakeTheConditionFourRowUnlessConditionSeven)
{
    d.ChkServiciosExentos = true;
    EXPECT_EQ(reparto("1", "   1"), "SRVEX=200,REP1=700,OTR1=0");
    EXPECT_EQ(reparto("1", "   7"), "SRV7=200,REP7=700,OTR7=0");
    d.ChkServiciosExentos = false;
    d.ChkInsumosExentos = true;
    EXPECT_EQ(reparto("1", "1"), "SRV1=200,REPEX=700,OTR1=0");
}

TEST_F(CuentasVenta, AdvanceOnTheMotivePathIsOneOtherConceptsEntry)
{
    t.anticipo = Moneda(100);
    EXPECT_EQ(reparto("1", "1", true), "OTR1=100");
}

TEST_F(CuentasVenta, MissingMotiveRowStopsWhenAnAmountNeedsIt)
{
    EXPECT_EQ(reparto("9"), "stop");
    EXPECT_EQ(parada->mensaje, QStringLiteral("No se han informado cuentas para este Motivo de Venta y/o la "
                                              "condicion de IVA del Cliente"));
    EXPECT_EQ(parada->titulo, QStringLiteral("Aviso al Operador!!!"));

    // Article-account path: a rest left for the row stops too; none left does not.
    articulo("VTA1", "300", "1");
    EXPECT_EQ(reparto("9"), "stop");
    t.servicios = Moneda(0);
    t.articulos = Moneda(300);
    concepto("Flete", "100", "FLETES");
    EXPECT_EQ(reparto("9"), "VTA1=300,FLETES=100");
}

TEST_F(CuentasVenta, CodesAreValuesAndBlankAccountsAreNone)
{
    // An apostrophe in the motive or the condition finds no row, and breaks no statement.
    EXPECT_EQ(reparto("1'", "   1"), "stop");
    EXPECT_EQ(reparto("1", "1' OR '1'='1"), "stop");
    // An article account of blanks is no account: its amount stays with the motive's accounts.
    articulo("   ", "300", "1");
    EXPECT_EQ(reparto(), "SRV1=200,REP1=700,OTR1=0");
    // A quantity that is no number reads as 0.
    articulo("VTA1", "300", "abc");
    EXPECT_EQ(reparto(), "SRV1=200,REP1=700,OTR1=0");
}

TEST(BuscaCuentaEnLista, FirstEqualAccountTrimmedCaseIgnored)
{
    const std::vector<CuentaVenta> l{{QStringLiteral("A"), Moneda(1)},
                                     {QStringLiteral(" b "), Moneda(2)},
                                     {QStringLiteral("B"), Moneda(3)}};
    EXPECT_EQ(BuscaCuentaEnLista(l, QStringLiteral("B ")), std::optional<std::size_t>(1));
    EXPECT_FALSE(BuscaCuentaEnLista(l, QStringLiteral("C")));
}

} // namespace
