// The currency box of a document form, from the currencies table on the engine of this run.
#include "document/totales/modglobal_monedas.h"

#include "startup/carga_configuracion.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>

namespace {

// Loads the currency box with the several-currencies flag off, then on, then over an emptied
// table, comparing visibility, items and selection each time.
class CajaMonedas : public prueba::ConEsquema {
protected:
    void TearDown() override
    {
        // The flag is a global that outlives the fixture, so it is put back for later tests.
        ModGlobal::gUsaMultilesMonedas = false;
        prueba::ConEsquema::TearDown();
    }
};

TEST_F(CajaMonedas, OcultaSinVariasMonedasYConElPrimeroElegido)
{
    // Code 2 goes in before code 1, so PESOS coming first shows the items follow the code and not
    // the insertion. Descriptions come out trimmed and in capitals, and a NULL one keeps its place
    // as an empty item.
    db->gCnn().Execute(
        QStringLiteral("INSERT INTO TA_MONEDAS (CODIGO, DESCRIPCION) VALUES ('   2', ' dolares '), "
                       "('   1', 'Pesos'), ('   3', NULL)"));
    ModGlobal::gUsaMultilesMonedas = false;
    ModGlobal::ComboMonedas c = ModGlobal::CargaComboMonedas();
    EXPECT_FALSE(c.Visible);
    EXPECT_TRUE(c.Items.isEmpty());
    EXPECT_EQ(c.ListIndex, -1);

    ModGlobal::gUsaMultilesMonedas = true;
    c = ModGlobal::CargaComboMonedas();
    EXPECT_TRUE(c.Visible);
    EXPECT_EQ(c.Items, (QStringList{QStringLiteral("PESOS"), QStringLiteral("DOLARES"), QString()}));
    EXPECT_EQ(c.ListIndex, 0);

    // An empty table: shown, empty, nothing selected.
    db->gCnn().Execute(QStringLiteral("DELETE FROM TA_MONEDAS"));
    c = ModGlobal::CargaComboMonedas();
    EXPECT_TRUE(c.Visible);
    EXPECT_TRUE(c.Items.isEmpty());
    EXPECT_EQ(c.ListIndex, -1);
}

} // namespace
