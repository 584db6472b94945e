// The discount of an article line, on the engine of this run: the recall of the customer's earlier
// discount for the article, and the discount limits set from the seller, the sale condition and the
// settings.
#include "sales/lineas/descuentos_linea.h"

#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "platform/tozijix2.h"
#include "sales/comun/soporte_validacion.h"
#include "sales/encabezado/rama_condicion_lista.h"
#include "startup/carga_configuracion.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QMap>

namespace {

using namespace Ventas;
namespace C = ColArticulo;

// A fixture in which C1 bought A1 on two dates, so that both the choice of the date and the tie
// within one date are tested. The other rows are the exceptions: a zero discount, a second
// customer and a code with an apostrophe.
class Recordatorio : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        cpte("FC", "0001000000010", "2026-03-01", "C1");
        cpte("FC", "0001000000011", "2026-01-10", "C1");
        cpte("FC", "0001000000012", "2026-01-10", "C1");
        cpte("FC", "0001000000013", "2025-12-01", "C2");
        // Document number and insertion order agree here: the 5 of document 12 goes in after the 3
        // of document 11. Keep both orders when adding rows, or the tie on 2026-01-10 loses its
        // clear winner.
        linea("FC", "0001000000010", "A1", "8");  // March: later than January
        linea("FC", "0001000000011", "A1", "3");  // line 10 of the date
        linea("FC", "0001000000011", "A1", "0");  // 0: ignored
        linea("FC", "0001000000012", "A1", "5");  // line 12 of the date: the later line wins
        linea("FC", "0001000000013", "A1", "9");  // another customer
        linea("FC", "0001000000011", "B'2", "0"); // only lines without a discount
    }
    void cpte(const char *tc, const char *id, const char *fecha, const char *cuenta)
    {
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, CUENTA) "
                           "VALUES ('%1', '%2', 0, '%3', '%4')")
                .arg(QLatin1String(tc), QLatin1String(id), QLatin1String(fecha), QLatin1String(cuenta)));
    }
    // The article has no quotes around %3 because SQLValue supplies the whole literal, which is
    // what lets B'2 through. The discount goes in bare, so it must be a numeric literal such as
    // "8".
    void linea(const char *tc, const char *id, const char *articulo, const char *dto)
    {
        db->gCnn().Execute(
            QStringLiteral(
                "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, PorcDto) "
                "VALUES ('%1', '%2', 0, %3, %4)")
                .arg(QLatin1String(tc), QLatin1String(id),
                     DB_Dll::SQLValue(Valor(ToziJix2::FormateaCodigo(QString::fromLatin1(articulo), 25))),
                     QLatin1String(dto)));
    }
};

TEST_F(Recordatorio, ElMasAntiguoConDescuento)
{
    // The candidates are 8, 3, 0 and 5: the 8 has a later date, the 0 is ignored, and of the 3 and
    // the 5 on the same date the later line gives 5. The blanks around C1 must not hide the
    // customer.
    EXPECT_DOUBLE_EQ(validaDescuentoArticulo(*db, QStringLiteral(" C1 "), QStringLiteral("A1")), 5);
    EXPECT_DOUBLE_EQ(validaDescuentoArticulo(*db, QStringLiteral("C2"), QStringLiteral("A1")), 9);
    // A history of nothing but zeros gives the same 0 as no history at all, which is the case of
    // C3 below.
    EXPECT_DOUBLE_EQ(validaDescuentoArticulo(*db, QStringLiteral("C1"), QStringLiteral("B'2")), 0);
    EXPECT_DOUBLE_EQ(validaDescuentoArticulo(*db, QStringLiteral("C3"), QStringLiteral("A1")), 0);
}

TEST(DescuentoRecordado, SoloConElRecordatorioYUnDescuento)
{
    GrillaFlex g;
    g.setCols(C::Columnas);
    g.setRows(2);
    // establecerDescuento gets no row number: it writes in the current row, so the row is chosen
    // before the calls.
    g.setRow(1);
    g.setTextMatrix(1, C::PorcDto, QStringLiteral("2"));
    // Each condition fails on its own: first the reminder is off with a usable 5, then it is on
    // with a discount of 0.
    establecerDescuento(g, false, 5);
    EXPECT_EQ(g.TextMatrix(1, C::PorcDto), QStringLiteral("2"));
    establecerDescuento(g, true, 0);
    EXPECT_EQ(g.TextMatrix(1, C::PorcDto), QStringLiteral("2"));
    establecerDescuento(g, true, 5.5);
    EXPECT_EQ(g.TextMatrix(1, C::PorcDto), QStringLiteral("5,5"));
}

class LimiteVendedor : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO V_TA_VENDEDORES (idvendedor, NOMBRE, dto_maximo) VALUES "
                           "('1', 'Seis', 6)"));
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO V_TA_VENDEDORES (idvendedor, NOMBRE, dto_maximo) VALUES "
                           "('2', 'Veinte', 20)"));
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO V_TA_VENDEDORES (idvendedor, NOMBRE, dto_maximo) VALUES "
                           "('3', 'Cero', 0)"));
        // Leaving dto_maximo out makes it Null, which must behave differently from the explicit 0
        // of seller 3.
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO V_TA_VENDEDORES (idvendedor, NOMBRE) VALUES ('4', 'Sin limite')"));
        // The map is read at the moment of the call, so a test can change a setting between two
        // calls. A key that is absent gives an empty string.
        cfg = [this](const QString &k) { return ajustes.value(k); };
    }
    void TearDown() override
    {
        // These limits are globals and outlive the fixture; without the reset, the values of one
        // test would be the starting point of the next.
        ModGlobal::gMaxDto = Moneda();
        ModGlobal::gMaxDtoProforma = Moneda();
        ModGlobal::gDtoMaximoVendedor = Moneda();
        ModGlobal::gDtoMaximoCondicion = Moneda();
        ConEsquema::TearDown();
    }
    void vendedor(const char *id, bool revalidando = false, const char *tc = "FC")
    {
        QString sql = QStringLiteral("SELECT * FROM V_TA_VENDEDORES WHERE idvendedor = ?");
        ADODB::Recordset rs;
        db->AbrirRecordsetConParametros(sql, rs, {Valor(QString::fromLatin1(id))});
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_FALSE(rs.Eof());
        validaDescVendedor(rs, revalidando, QString::fromLatin1(tc), cfg);
    }
    QMap<QString, QString> ajustes;
    LectorAjuste cfg;
};

TEST_F(LimiteVendedor, VendedorYCondicion)
{
    using namespace ModGlobal;
    const struct {
        const char *vendedor;
        int condicion, maxDtoAntes, esperadoDto, esperadoProforma;
    } casos[] = {
        {"1", 12, 12, 6, 6},   // below the condition: both limits
        {"2", 12, 12, 12, 12}, // above: unchanged
        {"1", 0, 15, 15, 15},  // the condition without a limit: unchanged
        {"3", 0, 15, 7, 15},   // neither: gMaxDto back to "MaxDto"
        {"4", 12, 15, 15, 15}, // Null: nothing changes
    };
    // The blanks around the 7 check that the setting is trimmed before it is read as a number.
    ajustes[QStringLiteral("MaxDto")] = QStringLiteral(" 7 ");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.vendedor);
        gDtoMaximoCondicion = Moneda(c.condicion);
        // No seller has a limit of 99, so finding it after the loop proves that the Null limit
        // wrote nothing. This holds because seller 4 is the last case; a case added after it would
        // change the value.
        gDtoMaximoVendedor = Moneda(99);
        gMaxDto = Moneda(c.maxDtoAntes);
        gMaxDtoProforma = Moneda(c.maxDtoAntes);
        vendedor(c.vendedor);
        EXPECT_EQ(gMaxDto, Moneda(c.esperadoDto));
        EXPECT_EQ(gMaxDtoProforma, Moneda(c.esperadoProforma));
    }
    EXPECT_EQ(gDtoMaximoVendedor, Moneda(99)); // a Null limit keeps the last one
}

TEST_F(LimiteVendedor, TopesAlRevalidar)
{
    using namespace ModGlobal;
    ajustes[QStringLiteral("MaxDto")] = QStringLiteral("8");
    ajustes[QStringLiteral("MaxDtoProforma")] = QStringLiteral("4");
    gMaxDto = Moneda(12);
    gMaxDtoProforma = Moneda(9);
    // Seller 4 has no limit of its own, so any change seen in this test comes from the settings.
    vendedor("4", false);
    EXPECT_EQ(gMaxDto, Moneda(12)); // interactively the settings do not cap
    vendedor("4", true);
    EXPECT_EQ(gMaxDto, Moneda(8));
    EXPECT_EQ(gMaxDtoProforma, Moneda(9)); // not a proforma
    vendedor("4", true, "FP");
    EXPECT_EQ(gMaxDtoProforma, Moneda(4));

    ajustes[QStringLiteral("MaxDto")] = QString(); // empty: nothing capped
    // With the setting empty the 15 must survive: an empty text is no cap, not a cap of 0.
    gMaxDto = Moneda(15);
    vendedor("4", true);
    EXPECT_EQ(gMaxDto, Moneda(15));
}

} // namespace
