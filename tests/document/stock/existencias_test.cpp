// The stock queries of an article on the database of this run's engine: by lot, serial number and
// position over STK_SERIES_Y_LOTES, by warehouse and unit through the balances by unit, by lot alone,
// and in the base unit beside another unit. Codes holding apostrophes, "%" or trailing blanks find
// their own rows only.
#include "db/db_dll.h"
#include "document/documento_prueba.h"
#include "document/servicios/clscmncptes.h"
#include "document/stock/forma_codigo.h"
#include "document/stock/stock.h"
#include "support/articulo_prueba.h"
#include "support/log_errores_prueba.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using prueba::art;

// One stock movement to insert. The fields hold bare codes, and movimiento brings most of them to
// their stored form. In lote, nullptr and "" are two different inputs, and the rows of article L
// use both.
struct Movimiento {
    const char *articulo, *deposito;
    const char *lote, *serie, *posicion; // nullptr: NULL
    double cantidad;
};

// Every test starts from the same articles and movements, and the expected figures are sums over
// the rows written in SetUp. A row added for an article that a test queries therefore changes what
// that test must expect.
class Existencias : public prueba::ConDocumento {
protected:
    void SetUp() override
    {
        ConDocumento::SetUp();
        // Warehouse 2 is what StockPorUnidadDelDeposito expects to get back, as "   2", when the
        // caller passes "Ignorar" for the warehouse.
        ajuste("DepositoDefault", "2");
        articulo("A1", true, false); // by lot
        articulo("S1", false, true); // by serial number
        articulo("AB", true, true);
        articulo("N'%", false, false);
        // The sums the tests rely on: A1 over all warehouses is 5 + 2 + 4 + 7 + 3 = 21, without
        // the row of 100, and its lot L1 in warehouse 1 is 5 + 2 = 7. L has no article row either;
        // it serves the query by lot alone, with 2 + 3 = 5 lacking a lot and 4 - 1 = 3 in L1.
        const Movimiento movimientos[] = {
            {"A1", "1", "L1", nullptr, "P1", 5},
            {"A1", "1", "L1", nullptr, "P2", 2},
            {"A1", "2", "L2", nullptr, nullptr, 4},
            {"A1", "1", "L1", "X9", nullptr, 100}, // a serial on an article by lot: not counted
            {"A1", "1", "O'B%", nullptr, nullptr, 7},
            {"A1", "1", "41", nullptr, nullptr, 3},
            {"S1", "1", nullptr, "A1", nullptr, 1},
            {"S1", "1", nullptr, "A2", nullptr, 1},
            {"S1", "1", "LX", "A1", nullptr, 50}, // a lot on an article by serial: not counted
            {"AB", "1", "L1", "A1", nullptr, 2},
            {"AB", "2", nullptr, nullptr, nullptr, 3},
            {"N'%", "1", nullptr, nullptr, nullptr, 6},
            {"ZZ", "1", nullptr, nullptr, nullptr, 8}, // no such article
            {"L", "1", nullptr, nullptr, nullptr, 2},
            {"L", "1", "", nullptr, nullptr, 3},
            {"L", "1", "L1", nullptr, nullptr, 4},
            {"L", "1", "L1", nullptr, nullptr, -1},
        };
        for (const Movimiento &m : movimientos)
            movimiento(m);
    }
    // The two hooks belong to ::Stock and not to the fixture, so they outlive a test. Without this
    // reset a later test would call a lambda whose captured locals, such as preguntas, no longer
    // exist.
    void TearDown() override
    {
        ::Stock::fijarControlStock({});
        ::Stock::fijarConvierteCantidadUnidad({});
        ConDocumento::TearDown();
    }

    // Adds an article whose base unit is "  UN", the padded text that StockPorUnidadDelDeposito
    // expects back. The two flags decide whether the article is kept by lot, by serial number, by
    // both or by neither.
    void articulo(const char *codigo, bool lote, bool serie)
    {
        ejecutar(*db, QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, COSTO, IDUNIDAD, "
                                     "USALOTE, USASERIE) VALUES (%1, 'Art', 1, '  UN', %2, %3)")
                          .arg(DB_Dll::SQLValue(Valor(art(codigo))))
                          .arg(lote ? 1 : 0)
                          .arg(serie ? 1 : 0));
    }
    void movimiento(const Movimiento &m)
    {
        // A null pointer becomes the bare word NULL, while any other text, "" included, passes
        // through FormaCodigo and is quoted. The position does not use this helper: it is stored
        // as written.
        const auto texto = [](const char *t, int ancho) {
            return t ? DB_Dll::SQLValue(Valor(ToziJix2::FormaCodigo(QString::fromUtf8(t), ancho)))
                     : QStringLiteral("NULL");
        };
        // The five texts go into one arg call, which fills %1 to %5 in a single pass, so a "%"
        // inside a code is not searched for markers there. The amount then fills %6 in a second
        // pass, so no code here may hold "%" followed by a digit.
        ejecutar(
            *db,
            QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDARTICULO, IDDEPOSITO, NROLOTE, "
                           "NROSERIE, IDPOSICION, CANTIDAD) VALUES ('IR', '000100000001X', %1, %2, %3, "
                           "%4, %5, %6)")
                .arg(DB_Dll::SQLValue(Valor(art(m.articulo))),
                     DB_Dll::SQLValue(Valor(ToziJix2::CodigoFormateado(QString::fromLatin1(m.deposito), 4))),
                     texto(m.lote, 25), texto(m.serie, 25),
                     m.posicion ? DB_Dll::SQLValue(Valor(QString::fromLatin1(m.posicion)))
                                : QStringLiteral("NULL"))
                .arg(m.cantidad));
    }
    // ObtieneStock takes the warehouse and the unit by reference and may rewrite them, hence the
    // local copies, whose final values are dropped here. Callers must not pass "Ignorar" for both
    // lot and serial number, since that leads to the balances by unit instead of the movements.
    double stock(const char *articulo, const char *deposito, const char *lote, const char *serie,
                 const char *posicion)
    {
        QString d = QString::fromUtf8(deposito), u = QStringLiteral("Ignorar");
        ClsCmnCptes cmn;
        return cmn.ObtieneStock(QString::fromUtf8(articulo), d, QString::fromUtf8(lote),
                                QString::fromUtf8(serie), QString::fromUtf8(posicion), u);
    }
};

TEST_F(Existencias, StockPorLoteSerieYPosicion)
{
    const struct {
        const char *articulo, *deposito, *lote, *serie, *posicion;
        double stock;
    } casos[] = {
        {"A1", "1", "L1", "", "", 7},
        {"A1", "1", "l1 ", "Ignorar", " P1 ", 5}, // any case, trailing blanks
        {"A1", "", "", "", "", 21},               // every warehouse, every lot
        {"A1", "ignorar", "Ignorar", "", "", 21},
        {"A1", "1", "O'B%", "", "", 7},
        {"A1", "1", "O'B", "", "", 0}, // "%" is no pattern
        {"A1", "1", "%", "", "", 0},
        {"A1", "1", " 41 ", "", "", 3}, // a numeric lot in its stored form
        {"A1", "3", "", "", "", 0},     // no row
        {"S1", "1", "Ignorar", "A1", "", 1},
        {"S1", "", "", "", "", 2},
        {"AB", "", "", "", "", 5},
        {"AB", "2", "", "", "", 3},
        {" N'%", "1", "", "", "", 6},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.articulo) + "/" + c.deposito + "/" + c.lote + "/" + c.serie + "/" +
                     c.posicion);
        EXPECT_DOUBLE_EQ(stock(c.articulo, c.deposito, c.lote, c.serie, c.posicion), c.stock);
    }
}

// An article the master does not hold: its flags cannot be read. Ignore sums without them, Abort
// gives 0.
TEST_F(Existencias, ArticuloSinFichaVaAlTratamientoDeErrores)
{
    // ZZ has a single movement of 8, so Ignore must still reach the sum and Abort must not.
    const struct {
        int respuesta;
        double stock;
    } casos[] = {{vbIgnore, 8}, {vbAbort, 0}};
    for (const auto &c : casos) {
        // The answer has to be in place before the call, because the error is handled inside
        // ObtieneStock.
        dialogosInesperados->responder(c.respuesta);
        EXPECT_DOUBLE_EQ(stock("ZZ", "1", "", "", ""), c.stock);
        EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("ObtieneStock")));
    }
}

// Lot and serial "Ignorar": the balances by unit, the default warehouse and the article's base unit
// written back into the caller's texts.
TEST_F(Existencias, StockPorUnidadDelDeposito)
{
    // Collects each call of the hook as warehouse|article|unit. The fixed 12.5 matches no sum of
    // movements, so it can only have come from the hook.
    QStringList preguntas;
    ::Stock::fijarControlStock([&](const QString &d, const QString &a, const QString &u, double &s) {
        preguntas << d + u'|' + a + u'|' + u;
        s = 12.5;
    });
    // "Ignorar" is recognised in any case and with blanks around it, and is replaced by the padded
    // default. A named warehouse or unit comes back untouched: "1" stays "1".
    const struct {
        const char *deposito, *unidad, *depositoDespues, *unidadDespues;
    } casos[] = {
        {"ignorar", "Ignorar", "   2", "  UN"},
        {"1", "CJ", "1", "CJ"},
        {"IGNORAR", " ignorar ", "   2", "  UN"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.deposito);
        // Without this, the second case would find the question of the first one still in the
        // list.
        preguntas.clear();
        QString d = QString::fromLatin1(c.deposito), u = QString::fromLatin1(c.unidad);
        ClsCmnCptes cmn;
        EXPECT_DOUBLE_EQ(cmn.ObtieneStock(QStringLiteral("A1"), d, QStringLiteral("Ignorar"),
                                          QStringLiteral("ignorar"), QStringLiteral("P1"), u),
                         12.5);
        EXPECT_EQ(d, QString::fromLatin1(c.depositoDespues));
        EXPECT_EQ(u, QString::fromLatin1(c.unidadDespues));
        // By now d and u hold the rewritten texts, so this also proves that the hook was asked
        // exactly once and with those same texts: "   2|A1|  UN" in the first case.
        EXPECT_EQ(preguntas, QStringList{d + QStringLiteral("|A1|") + u});
    }
    // The real query: the balance of the warehouse in that unit.
    ::Stock::fijarControlStock({});
    // The row holds padded codes while the call below passes "1" and "UN", so the query has to
    // find it from the short forms. The 9 differs from the 17 that the movements of A1 give in
    // warehouse 1.
    ejecutar(*db,
             QStringLiteral("INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) "
                            "VALUES (%1, '  UN', '   1', 9)")
                 .arg(DB_Dll::SQLValue(Valor(art("A1")))));
    QString d = QStringLiteral("1"), u = QStringLiteral("UN");
    ClsCmnCptes cmn;
    EXPECT_EQ(cmn.ObtieneStock(QStringLiteral("A1"), d, QStringLiteral("Ignorar"), QStringLiteral("Ignorar"),
                               QString(), u),
              9);
}

// An empty lot means something else here than in ObtieneStock: it selects the rows without a lot,
// not every lot. L in warehouse 1 therefore gives 5 and not 8.
TEST_F(Existencias, StockDeUnLote)
{
    const struct {
        const char *articulo, *deposito, *lote;
        double stock;
    } casos[] = {
        {"L", "1", "", 5}, // lot empty or null
        {"L", "1", "L1", 3}, {"L", " 1 ", " l1", 3}, {"L", "2", "", 0}, {"A1", "1", "O'B%", 7},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.articulo) + "/" + c.deposito + "/" + c.lote);
        ClsCmnCptes cmn;
        EXPECT_DOUBLE_EQ(cmn.ObtieneStockLOTE(QString::fromUtf8(c.articulo), QString::fromLatin1(c.deposito),
                                              QString::fromUtf8(c.lote)),
                         c.stock);
    }
}

TEST_F(Existencias, StockEnLaUnidadBaseYEnOtra)
{
    ::Stock::fijarControlStock([](const QString &, const QString &, const QString &, double &s) { s = 24; });
    ::Stock::fijarConvierteCantidadUnidad([](const QString &, const QString &de, double q, const QString &a) {
        // The second parameter is the source unit and the last one the target. Twelve UN make one
        // CJ, equal units keep the quantity, and any other pair gives 0. The comparison is exact,
        // so "UN" must arrive without padding.
        return a == u"CJ" && de == u"UN" ? q / 12 : (a == de ? q : 0);
    });
    // The balance is 24 in the base unit whatever unit is sought. CJ gives 24 / 12 = 2, and an
    // empty unit gives 0 as its equivalent.
    const struct {
        const char *buscada;
        double base, equivalente;
    } casos[] = {{"UN", 24, 24}, {"", 24, 0}, {"CJ", 24, 2}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.buscada);
        // Starting at -1 shows that the call writes both results; otherwise the 0 expected for the
        // empty unit could be a leftover.
        double enBase = -1, equivalente = -1;
        ClsCmnCptes cmn;
        cmn.ObtieneStockxEquiv(QStringLiteral("   1"), QStringLiteral("A1"), QStringLiteral("UN"),
                               QString::fromLatin1(c.buscada), enBase, equivalente);
        EXPECT_DOUBLE_EQ(enBase, c.base);
        EXPECT_DOUBLE_EQ(equivalente, c.equivalente);
    }
}

} // namespace
