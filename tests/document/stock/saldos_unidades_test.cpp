// The conversions of a quantity between an article's units and the stock of an article by unit and
// warehouse, on the engine of this run: an article counted in boxes (CJ) of 24 units, its balances by
// unit and warehouse, and its units in the kilogram mode.
#include "db/db_dll.h"
#include "document/documento_prueba.h"
#include "document/stock/stock.h"
#include "startup/carga_configuracion.h"
#include "support/articulo_prueba.h"
#include "support/dialogos_prueba.h"
#include "support/log_errores_prueba.h"
#include "util/soporte.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using prueba::art;

class SaldosUnidades : public prueba::ConDocumento {
protected:
    void SetUp() override
    {
        ConDocumento::SetUp();
        for (const char *codigo : {"C1", "O'B "})
            ejecutar(*db,
                     QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, COSTO, IDUNIDAD) "
                                    "VALUES (%1, 'Caja', 1, '  CJ')")
                         .arg(DB_Dll::SQLValue(Valor(art(codigo)))));
        ejecutar(*db,
                 QStringLiteral("INSERT INTO S_TA_EQUIV (IDARTICULO, IDUNIDAD, IDUNIDAD_EQUIV, COEFICIENTE) "
                                "VALUES (%1, '  CJ', '  UN', 24)")
                     .arg(DB_Dll::SQLValue(Valor(art("C1")))));
        ejecutar(*db,
                 QStringLiteral("INSERT INTO S_TA_EQUIV (IDARTICULO, IDUNIDAD, IDUNIDAD_EQUIV, COEFICIENTE) "
                                "VALUES (%1, '  BL', '  UN', 12)")
                     .arg(DB_Dll::SQLValue(Valor(art("O'B ")))));
        // A coefficient of 0 is no equivalence.
        ejecutar(*db,
                 QStringLiteral("INSERT INTO S_TA_EQUIV (IDARTICULO, IDUNIDAD, IDUNIDAD_EQUIV, COEFICIENTE) "
                                "VALUES (%1, '  CJ', '  PQ', 0)")
                     .arg(DB_Dll::SQLValue(Valor(art("C1")))));
    }

    void saldo(const char *articulo, const char *unidad, const char *deposito, const char *stock)
    {
        ejecutar(*db, QStringLiteral(
                          "INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) "
                          "VALUES (%1, %2, %3, %4)")
                          .arg(DB_Dll::SQLValue(Valor(art(articulo))),
                               DB_Dll::SQLValue(Valor(QString::fromLatin1(unidad).rightJustified(4))),
                               DB_Dll::SQLValue(Valor(QString::fromLatin1(deposito).rightJustified(4))),
                               QString::fromLatin1(stock)));
    }
    void unidadesKg(const char *articulo, const char *deposito, const char *cantidad)
    {
        ejecutar(*db,
                 QStringLiteral("INSERT INTO STK_STOCK_UDKG (IDARTICULO, IDDEPOSITO, CantidadUd) VALUES (%1, "
                                "%2, %3)")
                     .arg(DB_Dll::SQLValue(Valor(art(articulo))),
                          DB_Dll::SQLValue(Valor(QString::fromLatin1(deposito).rightJustified(4))),
                          QString::fromLatin1(cantidad)));
    }
};

TEST_F(SaldosUnidades, ConversionesPorLasEquivalenciasDelArticulo)
{
    struct Caso {
        const char *de;
        double cantidad;
        const char *a;
        double cantidadUnidad,
            cantidadBase; // ConvierteCantidadUnidad(de -> a), ConvierteCantidadUnidadBase(base de, a)
    } casos[] = {
        {"CJ", 7, "UN", 168, 7.0 / 24},  // the row runs from the base unit
        {"UN", 100, "CJ", 4.1667, 2400}, // the row runs to the base unit; four decimals
        {"UN", 0.0006, "CJ", 0, 0.0144}, // 0.000025 is even at four decimals: 0
        {"CJ", 5, "cj", 5, 5},           // the same unit in another letter case
        {"CJ", 0, "UN", 0, 0},           {"CJ", 3, "KG", 0, 3}, // no equivalence
        {"CJ", 3, "PQ", 0, 3},                                  // a coefficient of 0 is none
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.de) + " -> " + c.a + " " + std::to_string(c.cantidad));
        const QString de = QString::fromLatin1(c.de), a = QString::fromLatin1(c.a);
        EXPECT_DOUBLE_EQ(::Stock::ConvierteCantidadUnidad(QStringLiteral("C1"), de, c.cantidad, a),
                         c.cantidadUnidad);
        EXPECT_DOUBLE_EQ(::Stock::ConvierteCantidadUnidadBase(QStringLiteral("C1"), de, c.cantidad, a),
                         c.cantidadBase);
    }
    // The base conversion of 100 UN with base CJ: the quotient, not rounded.
    EXPECT_DOUBLE_EQ(
        ::Stock::ConvierteCantidadUnidadBase(art("C1"), QStringLiteral("CJ"), 100, QStringLiteral("UN")),
        100.0 / 24);
    // Codes with quotes and blanks around them find their stored rows.
    EXPECT_DOUBLE_EQ(::Stock::ConvierteCantidadUnidad(QStringLiteral("O'B "), QStringLiteral(" UN"), 24,
                                                      QStringLiteral("BL ")),
                     2);
    EXPECT_DOUBLE_EQ(::Stock::ConvierteCantidadUnidadBase(QStringLiteral("O'B"), QStringLiteral("UN"), 2,
                                                          QStringLiteral("bl")),
                     24);
    // A blank base unit is the article's own.
    EXPECT_DOUBLE_EQ(
        ::Stock::ConvierteCantidadUnidadBase(QStringLiteral("C1"), QString(), 48, QStringLiteral("UN")), 2);
    // Beyond the range of amounts the quantity is not rounded, and nothing fails.
    EXPECT_DOUBLE_EQ(::Stock::ConvierteCantidadUnidad(QStringLiteral("C1"), QStringLiteral("CJ"), 1e15,
                                                      QStringLiteral("UN")),
                     2.4e16);
}

TEST_F(SaldosUnidades, StockPorUnidadYDeposito)
{
    saldo("C1", "UN", "1", "30");
    saldo("C1", "UN", "2", "12.5");
    saldo("C1", "CJ", "1", "2");
    saldo("C1", "UN", "3", "NULL");
    saldo("O'B ", "UN", "1", "4");
    unidadesKg("C1", "1", "7");
    unidadesKg("C1", "2", "5");
    struct Caso {
        bool kilos;
        const char *deposito, *articulo, *unidad;
        double esperado;
    } casos[] = {
        {false, "1", "C1", "UN", 30},
        {false, " 1 ", "  C1", " un ", 30}, // codes in any form reach their stored form
        {false, "1", "C1", "CJ", 2},
        {false, "", "C1", "UN", 42.5}, // every warehouse
        {false, "4", "C1", "UN", 0},   // no balance row
        {false, "3", "C1", "UN", 0},   // a null balance
        {false, "1", "O'B ", "UN", 4}, // quotes and trailing blanks
        {false, "1", "O'B", "UN", 4},
        {false, "1", "O'", "UN", 0},
        {true, "1", "C1", "UN", 7}, // the kilogram mode: the warehouse's units
        {true, "", "C1", "CJ", 12}, // summed over the warehouses
        {true, "3", "C1", "UN", 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.deposito) + "/" + c.articulo + "/" + c.unidad + (c.kilos ? " kg" : ""));
        ModGlobal::gUsaStockUdKg = c.kilos;
        double stock = -1;
        ::Stock::ControlStock(QString::fromUtf8(c.deposito), QString::fromUtf8(c.articulo),
                              QString::fromUtf8(c.unidad), stock);
        EXPECT_DOUBLE_EQ(stock, c.esperado);
    }
    // A blank article leaves the caller's value.
    double stock = 9;
    ::Stock::ControlStock(QStringLiteral("1"), QStringLiteral("  "), QStringLiteral("UN"), stock);
    EXPECT_EQ(stock, 9);
}

// A read that fails goes to the data layer's error treatment under "ControlStock"; aborting it leaves
// the caller's value.
TEST_F(SaldosUnidades, UnErrorDeLecturaDejaElStockComoEstaba)
{
    ejecutar(*db, QStringLiteral("DROP TABLE STK_SALDOS_UNIDADES"));
    DialogosDePrueba dialogos;
    dialogos->responder(vbAbort);
    dialogos->responder(vbAbort);
    double stock = 9;
    ::Stock::ControlStock(QStringLiteral("1"), QStringLiteral("C1"), QStringLiteral("UN"), stock);
    EXPECT_EQ(stock, 9);
    EXPECT_FALSE(dialogos->vistos().isEmpty());
    EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("ControlStock")));
}

} // namespace
