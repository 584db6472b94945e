// The conversion of a line's quantity between an article's units by its equivalences (the routine the
// program puts behind ::Stock::ConvierteCantidadUnidad), on the engine of this run.
#include "db/db_dll.h"
#include "document/documento_prueba.h"
#include "document/grilla/columnas_grilla.h"
#include "document/stock/stock.h"
#include "document/stock/stock_insumos.h"
#include "startup/carga_configuracion.h"
#include "support/articulo_prueba.h"
#include "util/soporte.h"

#include <gtest/gtest.h>

namespace {

using prueba::art;

// Article A counted in units: a box holds 12, a unit weighs half a kilogram; its cubic-metre row has
// a coefficient of 0.
class ConversionUnidades : public prueba::ConDocumento {
protected:
    void SetUp() override
    {
        ConDocumento::SetUp();
        ejecutar(*db, QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, COSTO, IDUNIDAD) "
                                     "VALUES (%1, 'Tornillo', 1, '  UN')")
                          .arg(DB_Dll::SQLValue(Valor(art("A")))));
        for (const char *fila : {"'  CJ', '  UN', 12", "'  UN', '  KG', 0.5", "'  M3', '  UN', 0"})
            ejecutar(*db, QStringLiteral("INSERT INTO S_TA_EQUIV (IDARTICULO, IDUNIDAD, IDUNIDAD_EQUIV, "
                                         "COEFICIENTE) VALUES (%1, %2)")
                              .arg(DB_Dll::SQLValue(Valor(art("A"))), QString::fromLatin1(fila)));
    }
};

TEST_F(ConversionUnidades, CantidadDeUnaUnidadEnOtra)
{
    struct Caso {
        const char *articulo, *de;
        double cantidad;
        const char *a;
        double esperado;
    } casos[] = {
        {"A", "UN", 24, "CJ", 2},                             // the row runs from the asked unit: divided
        {"A", "CJ", 2, "UN", 24},                             // the row runs from the base unit: multiplied
        {"A", "UN", 1, "CJ", 0.0833},                         // four decimals
        {"A", "UN", 24, "KG", 12},    {"A", "", 24, "CJ", 2}, // no from-unit: the article's own
        {"A", "UN", 5, "un", 5},      {"A", "UN", 0, "CJ", 0}, {"A", "UN", 3, "PQ", 0}, // no equivalence
        {"A", "UN", 3, "M3", 0}, // a coefficient of 0 is no equivalence
        {"B", "UN", 3, "CJ", 0}, // no such article
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.de) + " -> " + c.a + " " + std::to_string(c.cantidad));
        EXPECT_DOUBLE_EQ(::Stock::ConvierteCantidadPorEquivalencias(QString::fromLatin1(c.articulo),
                                                                    QString::fromLatin1(c.de), c.cantidad,
                                                                    QString::fromLatin1(c.a)),
                         c.esperado);
    }
    // The stored form of the code is the same article.
    EXPECT_DOUBLE_EQ(
        ::Stock::ConvierteCantidadPorEquivalencias(art("A"), QStringLiteral("UN"), 36, QStringLiteral("CJ")),
        3);
}

// With the conversion in place, a line in units gets its packages and kilograms (they were 0).
TEST_F(ConversionUnidades, BultosYKilosDeUnaLineaEnOtraUnidad)
{
    ::Stock::fijarConvierteCantidadUnidad(
        [](const QString &a, const QString &de, double q, const QString &u) {
            return ::Stock::ConvierteCantidadPorEquivalencias(a, de, q, u);
        });
    ModGlobal::gUnidadMedidaBL = QStringLiteral("CJ");
    ModGlobal::gUnidadMedidaKG = QStringLiteral("KG");
    ModGlobal::gUnidadMedidaM3 = QStringLiteral("M3");
    g2.setCols(ColArticulo::Columnas);
    g2.setRows(2);
    g2.setTextMatrix(1, ColArticulo::Codigo, QStringLiteral("A"));
    g2.setTextMatrix(1, ColArticulo::Unidad, QStringLiteral("UN"));
    g2.setTextMatrix(1, ColArticulo::Cantidad, QStringLiteral("24"));
    g2.setRow(1);
    ::Stock::CalculaCantidadesBultosM3Kg(g2);
    EXPECT_EQ(g2.TextMatrix(1, ColArticulo::Bultos), QStringLiteral("2"));
    EXPECT_EQ(g2.TextMatrix(1, ColArticulo::CantidadKg), QStringLiteral("12"));
    EXPECT_EQ(g2.TextMatrix(1, ColArticulo::CantidadM3), QStringLiteral("0"));
}

} // namespace
