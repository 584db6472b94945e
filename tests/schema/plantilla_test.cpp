// The company schema of the tests comes from one template per test process: every copy starts at
// the schema's last version and goes on apart from the template and from the other copies.
#include "schema/esquema.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>

namespace {

int versionDe(const prueba::BaseDePrueba &base)
{
    ADODB::Connection cn;
    cn.Open(base.cadena());
    return Esquema::versionActual(cn);
}

TEST(PlantillaDeEsquema, CadaCopiaEmpiezaEnLaUltimaVersionYSigueAparte)
{
    const auto primera = prueba::baseConEsquema();
    const auto segunda = prueba::baseConEsquema();
    EXPECT_NE(primera->cadena(), segunda->cadena());
    EXPECT_EQ(versionDe(*primera), Esquema::versionFinal());
    {
        ADODB::Connection cn;
        cn.Open(primera->cadena());
        cn.Execute(QStringLiteral("INSERT INTO KD_VERSION_ESQUEMA (VERSION) VALUES (%1)")
                       .arg(Esquema::versionFinal() + 1000));
    }
    EXPECT_EQ(versionDe(*primera), Esquema::versionFinal() + 1000);
    // Neither a copy made before the change nor one made after it sees it.
    EXPECT_EQ(versionDe(*segunda), Esquema::versionFinal());
    EXPECT_EQ(versionDe(*prueba::baseConEsquema()), Esquema::versionFinal());
}

// The template holds the tables only: the tests that take a copy insert the reference rows they use,
// so none of the reference data step is there.
TEST(PlantillaDeEsquema, SoloTablasSinDatosDeReferencia)
{
    const auto base = prueba::baseConEsquema();
    ADODB::Connection cn;
    cn.Open(base->cadena());
    EXPECT_EQ(Esquema::versionDatosActual(cn), 0);
    for (const char *tabla : {"V_TA_CPTE", "TA_CONDIVA", "TA_CONFIGURACION", "MA_CUENTAS"}) {
        auto rs = cn.Execute(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabla));
        EXPECT_EQ(rs->Fields(0).Value().CLng(), 0) << tabla;
    }
}

} // namespace
