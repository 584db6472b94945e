// The purchase prices of a trip on the engine of this run: the trip's first purchase document
// prices the article lines it holds, by the letter; other lines keep their prices.
#include "sales/lineas/precios_viaje.h"

#include "db/db_dll.h"
#include "document/totales_prueba.h"
#include "platform/tozijix2.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using namespace Ventas;
namespace C = ColArticulo;

class PreciosViaje : public prueba::ConTotales {
protected:
    void SetUp() override
    {
        prueba::ConTotales::SetUp();
        ajuste("PIVA", "21");
        // Trip 0001-00000012-X carries purchase delivery note 0002-00000005-A first, then invoice
        // 0003-00000009-A.
        ejecutar(*db,
                 QStringLiteral("INSERT INTO MV_APLICACION (TC, IdComprobante, SUCURSAL, NUMERO, LETRA, "
                                "Tco_Origen, IDCOMPROBANTE_ORIGEN) VALUES "
                                "('VJ', '000100000012X', '0001', '00000012', 'X', 'RMC', '000200000005A'), "
                                "('VJ', '000100000012X', '0001', '00000012', 'X', 'FCC', '000300000009A'), "
                                "('VJ', '000100000013X', '0001', '00000013', 'X', 'NP', '000100000001X')"));
        compra("RMC", "000200000005A", "A1", "121", "5", "2");
        compra("RMC", "000200000005A", "A2", "50", nullptr, nullptr);
        compra("FCC", "000300000009A", "A3", "999", "9", "9");
        // Three order-note lines and the empty entry row.
        g2.setRows(5);
        linea(1, "A1", "0", "80");
        linea(2, "A2", "-1", "40");
        linea(3, "A3", "0", "30");
    }
    void compra(const char *tc, const char *id, const char *articulo, const char *importe,
                const char *impuestos, const char *itc)
    {
        const auto numero = [](const char *v) { return v ? QString::fromLatin1(v) : QStringLiteral("NULL"); };
        ejecutar(
            *db,
            QStringLiteral("INSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, CUENTA, IDARTICULO, Importe, "
                           "Impuestos, iTc) VALUES (%1, %2, 'P1', %3, %4, %5, %6)")
                .arg(DB_Dll::SQLValue(Valor(QLatin1String(tc))), DB_Dll::SQLValue(Valor(QLatin1String(id))),
                     DB_Dll::SQLValue(Valor(ToziJix2::CodigoFormateado(QLatin1String(articulo), 25))),
                     numero(importe), numero(impuestos), numero(itc)));
    }
    void linea(int fila, const char *articulo, const char *exento, const char *precio)
    {
        g2.setTextMatrix(fila, C::Codigo, QLatin1String(articulo));
        g2.setTextMatrix(fila, C::Exento, QLatin1String(exento));
        g2.setTextMatrix(fila, C::TasaIVA, QStringLiteral("21"));
        g2.setTextMatrix(fila, C::Cantidad, QStringLiteral("1"));
        g2.setTextMatrix(fila, C::PrecioUnitario, QLatin1String(precio));
        g2.setTextMatrix(fila, C::PrecioSinIVA, QLatin1String(precio));
    }
    // Runs the routine for the trip and the customer's VAT condition; the validations it asked.
    std::vector<std::pair<int, QString>> correr(const QString &reparto, const char *condicionCliente)
    {
        clsTotales t;
        EntornoPreciosViaje e(g2, t);
        e.reparto = reparto;
        e.condIvaEmpresa = QStringLiteral("1");
        e.condIvaCliente = QLatin1String(condicionCliente);
        e.tc = QStringLiteral("RM");
        std::vector<std::pair<int, QString>> validadas;
        e.ValidaPrecio = [&](int fila, const QString &importe) {
            EXPECT_EQ(g2.Row(), fila);
            validadas.emplace_back(fila, importe);
        };
        PreciosCompraViaje(e);
        return validadas;
    }
    Moneda a(int fila, int columna) const { return g2.Importe(fila, columna); }
};

TEST_F(PreciosViaje, LasLineasDelPrimerDocumentoDeCompraTomanSusPrecios)
{
    // Final consumer: letter "B", prices with VAT.
    const auto validadas = correr(QStringLiteral("000100000012X"), " 4 ");
    EXPECT_EQ(a(1, C::PrecioUnitario), m("121"));
    EXPECT_EQ(a(1, C::PrecioSinIVA), m("100"));
    EXPECT_EQ(a(1, C::Impuestos), m("5"));
    EXPECT_EQ(a(1, C::ITC), m("2"));
    // An exempt line: the price itself; missing taxes read as 0.
    EXPECT_EQ(a(2, C::PrecioUnitario), m("50"));
    EXPECT_EQ(a(2, C::PrecioSinIVA), m("50"));
    EXPECT_EQ(a(2, C::Impuestos), Moneda());
    // The article only the second purchase document holds keeps the order note's price, and so
    // does the empty entry row.
    EXPECT_EQ(g2.TextMatrix(3, C::PrecioUnitario), u"30");
    EXPECT_EQ(g2.TextMatrix(3, C::PrecioSinIVA), u"30");
    EXPECT_TRUE(g2.TextMatrix(4, C::PrecioUnitario).isEmpty());
    ASSERT_EQ(validadas.size(), 2u);
    EXPECT_EQ(validadas[0].first, 1);
    EXPECT_EQ(ToziJix2::TextoAImporte(validadas[0].second), m("121"));
    EXPECT_EQ(validadas[1].first, 2);
}

TEST_F(PreciosViaje, ResponsableInscriptoPreciosSinIva)
{
    correr(QStringLiteral("000100000012X"), "1");
    EXPECT_EQ(a(1, C::PrecioSinIVA), m("121"));
    EXPECT_EQ(a(1, C::Total), m("121"));
}

TEST_F(PreciosViaje, ViajesSinDocumentosDeCompraNoCambianNada)
{
    struct CasoViaje {
        const char *nombre, *reparto;
    } casos[] = {
        {"solo una nota de pedido", "000100000013X"},
        {"sin vinculos", "000100000099X"},
        {"vacio", ""},
        {"con apostrofes", "0001' OR '1'='1"},
    };
    for (const CasoViaje &c : casos) {
        const auto validadas = correr(QLatin1String(c.reparto), "4");
        EXPECT_TRUE(validadas.empty()) << c.nombre;
        EXPECT_EQ(g2.TextMatrix(1, C::PrecioUnitario), u"80") << c.nombre;
        EXPECT_EQ(g2.TextMatrix(2, C::PrecioSinIVA), u"40") << c.nombre;
    }
}

} // namespace
