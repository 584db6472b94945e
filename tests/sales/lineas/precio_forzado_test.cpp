// The forced-price check of an article line: the limit in force, the line's prices after its
// discount and unit, the exempt documents, the document discounts and the message of an excess.
#include "sales/lineas/precio_forzado.h"

#include "sales/encabezado/rama_condicion_lista.h"
#include "startup/carga_configuracion.h"

#include <gtest/gtest.h>

namespace {

using namespace Ventas;

// Drives CalculaPrecioForzado with a line, its surroundings and its document discounts, and reads
// back the verdict and the message. Each test starts from an invoice line of one A1 at reference
// 200 with a 5 % limit, changes what it needs and calls analiza, which sets the typed price first.
// The limits live in ModGlobal rather than in the fixture, so they are set before each test and
// put back to 0 after it.
class PrecioForzado : public ::testing::Test {
protected:
    void SetUp() override
    {
        limite(5);
        l.codigo = QStringLiteral("A1   ");
        l.cantidad = 1;
        l.referencia = Moneda(200);
        l.unidad = l.unidadBase = QStringLiteral("UN");
        e.FNTC = QStringLiteral("FC");
    }
    void TearDown() override { limite(0); }
    static void limite(int n)
    {
        // Invoice and proforma limits move together, and the seller and condition limits go back
        // to zero so that one test's limits cannot cap the next.
        ModGlobal::gMaxDto = ModGlobal::gMaxDtoProforma = Moneda(n);
        ModGlobal::gDtoMaximoVendedor = ModGlobal::gDtoMaximoCondicion = Moneda();
    }
    ResultadoForzado analiza(int precio)
    {
        l.precio = Moneda(precio);
        return CalculaPrecioForzado(l, e, d);
    }
    LineaForzada l;
    EntornoForzado e;
    DescuentosDocumento d;
};

TEST_F(PrecioForzado, MensajeDelExceso)
{
    // 185 against 200 is 15 / 200 = 7.5 %, over the limit of 5; the lowest price allowed is 200
    // less 5 %, 190. The padded code "A1   " appears trimmed in the message.
    const ResultadoForzado r = analiza(185);
    EXPECT_TRUE(r.excede);
    EXPECT_EQ(r.mensaje, QStringLiteral("Articulo: A1 No se puede ingresar un descuento mayor al 5 %\r\n"
                                        "Precio de Lista: 200 precio ingresado: 185 dto calculado: 7,5%, "
                                        "El precio no puede ser menor a: 190"));
    EXPECT_FALSE(analiza(192).excede);
    EXPECT_FALSE(analiza(190).excede); // the minimum price itself
}

TEST_F(PrecioForzado, DescuentoDeLineaYDelDocumento)
{
    // The typed price equals the list price, so the excess comes from the line discount alone: 200
    // less 6 % is 188.
    l.porcDto = Moneda(6);
    ResultadoForzado r = analiza(200);
    EXPECT_TRUE(r.excede);
    EXPECT_TRUE(r.mensaje.contains(QStringLiteral("precio ingresado: 188 dto calculado: 6%,")))
        << r.mensaje.toStdString();

    // A document discount skips the minimum-price test; before saving it adds to the line's.
    l.porcDto = Moneda();
    d.mDescuento = 2;
    EXPECT_FALSE(analiza(192).excede); // 4 % is within 5
    e.revalidando = true;
    // 188 is 6 % below 200, and the document's 2 brings it to 8 %. Six would already exceed the
    // limit, so the percentage in the message is what proves the sum.
    r = analiza(188);
    EXPECT_TRUE(r.excede);
    EXPECT_TRUE(r.mensaje.contains(QStringLiteral("dto calculado: 8% El precio no puede ser menor a: 190")))
        << r.mensaje.toStdString();
}

TEST_F(PrecioForzado, UnidadConCoeficiente)
{
    // Prices per CJ are brought to the base unit before they are compared: 1200 / 6 = 200 and 1110
    // / 6 = 185. The blanks around the unit and the operator must not prevent the conversion.
    l.unidad = QStringLiteral("CJ ");
    l.coeficiente = Moneda(6);
    l.tipoCoeficiente = QStringLiteral(" * ");
    l.referencia = Moneda(1200);
    const ResultadoForzado r = analiza(1110);
    EXPECT_TRUE(r.excede);
    EXPECT_TRUE(r.mensaje.contains(QStringLiteral("Precio de Lista: 200 precio ingresado: 185 ")))
        << r.mensaje.toStdString();
}

TEST_F(PrecioForzado, NuncaRechazados)
{
    const struct {
        const char *nombre, *tc, *destino;
        bool cuentaYOrden;
        double cantidad;
        int referencia, limite;
        bool excede;
    } casos[] = {
        {"quantity 0", "FC", "", false, 0, 200, 5, false},
        {"credit note", "NC", "", false, 1, 200, 5, false},
        {"quote", "PR", "", false, 1, 200, 5, false},
        {"on behalf of others", "FC", "", true, 1, 200, 5, false},
        {"order to another unit", "NP", "   2", false, 1, 200, 5, false},
        {"order to the user's unit", "NP", "   1", false, 1, 200, 5, true},
        {"reference 0", "FC", "", false, 1, 0, 5, false},
        {"limit 100", "FC", "", false, 1, 200, 100, false},
        {"limit 0", "FC", "", false, 1, 200, 0, true},
    };
    e.unidadNegocio = QStringLiteral("   1");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        limite(c.limite);
        e.FNTC = QString::fromLatin1(c.tc);
        e.unegocioDestino = QString::fromLatin1(c.destino);
        e.porCuentaYOrden = c.cuentaYOrden;
        l.cantidad = c.cantidad;
        l.referencia = Moneda(c.referencia);
        // 150 is 25 % below 200, so it exceeds 5 and 0 but not 100. A limit of 0 therefore still
        // refuses discounts.
        EXPECT_EQ(analiza(c.referencia == 0 ? -10 : 150).excede, c.excede);
    }
}

TEST_F(PrecioForzado, LimitesDeVendedorCondicionYAjuste)
{
    ModGlobal::gDtoMaximoVendedor = Moneda(6);
    ModGlobal::gDtoMaximoCondicion = Moneda(12);
    e.MaxDto = Moneda(8);
    analiza(200);
    EXPECT_EQ(ModGlobal::gMaxDto, Moneda(6));
    // With the seller at 20 the result rises from 6 to 8, so the limit is worked out afresh on
    // each call and not capped by the earlier result.
    ModGlobal::gDtoMaximoVendedor = Moneda(20);
    analiza(200);
    EXPECT_EQ(ModGlobal::gMaxDto, Moneda(8)); // the condition's 12, capped by the setting
    e.FNTC = QStringLiteral("FP");
    e.MaxDtoProforma = Moneda(4);
    analiza(200);
    EXPECT_EQ(ModGlobal::gMaxDtoProforma, Moneda(4));
}

} // namespace
