// The price of an article line by quantity: quantity breaks reached by a typed quantity, the quantity a
// scale label's amount buys, the plain price when no break counts, and the calls the price lookup gets.
#include "sales/lineas/precio_por_cantidad.h"

#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"

#include <gtest/gtest.h>
#include <QMap>
#include <vector>

namespace {

using namespace Ventas;
namespace C = ColArticulo;

// Runs VerPrecioEsp on row 1 of a small grid with a fake price lookup, then checks the article's
// price fields, the grid cell and the queries made. The lookup answers from a map by price class
// and stores each query, so a test can tell both which class priced the line and how it was asked.
// Class 1 is the plain price, and the breaks name the other classes.
class PrecioPorCantidad : public ::testing::Test {
protected:
    void SetUp() override
    {
        g.setCols(C::Columnas);
        g.setRows(2);
        g.setRow(1);
        p.ListaPrecio = QStringLiteral("    ");
        p.CodArticulo = QStringLiteral("A1");
        p.ClasePrecio = 1;
        // The maps are read at each call through the captured fixture, so a test may change a
        // price between two runs. A class without an entry yields a default Moneda.
        busca = [this](const ConsultaPrecioEsp &q, bool &conIva, Moneda &precioConIva) {
            llamadas.push_back(q);
            conIva = false;
            precioConIva = conIvaPorClase.value(q.ClasePR);
            return precios.value(q.ClasePR);
        };
    }
    void cantidad(const char *q) { g.setTextMatrix(1, C::Cantidad, QString::fromLatin1(q)); }
    void ver() { VerPrecioEsp(p, g, e, busca); }

    GrillaFlex g;
    PrecioArticulo p;
    EntornoPrecioEsp e;
    QMap<int, Moneda> precios{{1, Moneda(30)}, {2, Moneda(25)}, {3, Moneda(20)}};
    QMap<int, Moneda> conIvaPorClase;
    std::vector<ConsultaPrecioEsp> llamadas;
    BuscaPrecioEsp busca;
};

// Typed quantities against the breaks: which class prices the line and what is written back.
TEST_F(PrecioPorCantidad, QuiebresPorCantidadTipeada)
{
    struct Caso {
        const char *nombre;
        const char *lista;
        const char *cantidad;
        const char *pideMedidas;
        bool maderera;
        int quiebre2Clase; // 0: no second break
        Moneda precio;
        double cantidadEsp;
        bool escribe;
    };
    // The first break is 5 with class 3, the second 8 with class 2. A break must be exceeded: 6
    // takes the price 20, while exactly 5 stays at 30. With 9 both are exceeded and class 2 gives
    // 25.
    const Caso casos[] = {
        {"first break passed", "    ", "6", "0", false, 0, Moneda(20), 1, true},
        {"equal to the break: plain", "    ", "5", "0", false, 0, Moneda(30), 0, false},
        {"a list: the first break does not count", "0001", "6", "0", false, 0, Moneda(30), 0, false},
        {"a list: the second break counts", "0001", "9", "0", false, 2, Moneda(25), 1, true},
        {"both reached: the second wins", "    ", "9", "0", false, 2, Moneda(25), 1, true},
        {"asks for measures", "    ", "6", "1", false, 0, Moneda(30), 0, false},
        {"lumber-yard mode", "    ", "6", "0", true, 0, Moneda(30), 0, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // SetUp restores the list, code and class but not the break fields or CantidadEsp, so
        // these are assigned again for each case.
        SetUp();
        llamadas.clear();
        p.ListaPrecio = QString::fromLatin1(c.lista);
        p.Ancho = Moneda(5);
        p.Espesor = 3;
        p.CantidadEsp = 0;
        p.ColorDefault = c.quiebre2Clase ? QStringLiteral("8") : QString();
        p.SexoDefault = c.quiebre2Clase ? QString::number(c.quiebre2Clase) : QString();
        // The "x" marks the cell as untouched: it must survive when the plain price applies and be
        // replaced when a break does.
        g.setTextMatrix(1, C::PrecioSinIVA, QStringLiteral("x"));
        g.setTextMatrix(1, C::PideMedidas, QString::fromLatin1(c.pideMedidas));
        e.maderera = c.maderera;
        cantidad(c.cantidad);
        ver();
        EXPECT_EQ(p.ImporteSinIVA, c.precio);
        EXPECT_EQ(p.CantidadEsp, c.cantidadEsp);
        if (c.escribe)
            EXPECT_EQ(g.TextMatrix(1, C::PrecioSinIVA), Valor(c.precio).texto());
        else
            EXPECT_EQ(g.TextMatrix(1, C::PrecioSinIVA), QStringLiteral("x"));
    }
}

TEST_F(PrecioPorCantidad, RevalidandoNadaCambia)
{
    // Quantity 6 over a break of 5 would normally give 20, so the zero price and the empty query
    // list come from the revalidation flag alone.
    e.mRevalidandoLineas = true;
    p.Ancho = Moneda(5);
    p.Espesor = 3;
    cantidad("6");
    ver();
    EXPECT_TRUE(llamadas.empty());
    EXPECT_EQ(p.ImporteSinIVA, Moneda());
}

// An amount label of 90 on a base price of 30 without VAT, second break at 3 with class 2.
TEST_F(PrecioPorCantidad, EtiquetaConImporte)
{
    p.PrecioEsp = Moneda(90);
    p.ColorDefault = QStringLiteral("3");
    p.SexoDefault = QStringLiteral("2");
    cantidad("1");
    ver();
    // The amount is divided by the break's class price, not by the base price: 90 / 25 = 3.6,
    // which is over the break of 3. The typed quantity 1 plays no part in reaching it.
    EXPECT_DOUBLE_EQ(p.CantidadEsp, 3.6);
    EXPECT_EQ(p.PrecioCal, Moneda(25));
    EXPECT_EQ(p.ImporteSinIVA, Moneda(25));

    // At 40 the class price buys 2.25, below the break: the plain price.
    SetUp();
    llamadas.clear();
    precios[2] = Moneda(40);
    p.PrecioEsp = Moneda(90);
    // The first run left 3.6 here, and SetUp does not clear it.
    p.CantidadEsp = 0;
    p.ColorDefault = QStringLiteral("3");
    p.SexoDefault = QStringLiteral("2");
    ver();
    EXPECT_EQ(p.CantidadEsp, 0);
    EXPECT_EQ(p.ImporteSinIVA, Moneda(30));
    // The class of the break is tried first and given up, so the last query must be for class 1.
    EXPECT_EQ(llamadas.back().ClasePR, 1);
}

TEST_F(PrecioPorCantidad, SinQuiebreYPrecioCeroQuedaElImporte)
{
    // With neither a break nor a plain price, the label's amount of 90 stays as the price instead
    // of being overwritten by 0.
    precios[1] = Moneda();
    p.PrecioEsp = Moneda(90);
    cantidad("2");
    ver();
    EXPECT_EQ(p.ImporteSinIVA, Moneda(90));
    ASSERT_EQ(llamadas.size(), 1u);
    EXPECT_EQ(llamadas[0].grilla, &g);
    EXPECT_DOUBLE_EQ(llamadas[0].CantidadOferta, 2);
}

TEST_F(PrecioPorCantidad, PorCuentaYOrden)
{
    e.porCuentaYOrden = true;
    p.ListaPrecio = QStringLiteral("0007");
    cantidad("2");
    ver(); // no break: empty list, purchase side
    // The size is asserted before indexing, since reading a missing query would be undefined
    // behaviour.
    ASSERT_EQ(llamadas.size(), 1u);
    EXPECT_EQ(llamadas[0].idLista, QString());
    EXPECT_TRUE(llamadas[0].esproveedores);

    llamadas.clear();
    // Quantity 2 exceeds a break of 1, which switches the query from the purchase side to list
    // 0007 and adds a second query for the break's class.
    p.ColorDefault = QStringLiteral("1");
    p.SexoDefault = QStringLiteral("2");
    ver(); // a break reached: the line's own list
    ASSERT_GE(llamadas.size(), 2u);
    EXPECT_EQ(llamadas[0].idLista, QStringLiteral("0007"));
    EXPECT_FALSE(llamadas[0].esproveedores);
    EXPECT_EQ(llamadas[1].ClasePR, 2);
}

TEST_F(PrecioPorCantidad, CantidadNoNumericaLlegaAlLlamador)
{
    cantidad("abc");
    // The conversion error must leave VerPrecioEsp as an exception; the text is not taken as
    // quantity 0.
    EXPECT_ANY_THROW(ver());
}

} // namespace
