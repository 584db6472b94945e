// The manual perception entry's rules on both engines: the provinces by name, one line per
// province, the amounts as the regional parser reads them and their total.
#include "payments/percepciones_provincia.h"

#include "support/esquema_prueba.h"

#include <gtest/gtest.h>

namespace {

using namespace PercepcionesProvincia;

class ReglasPercepciones : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        ejecutar(*db,
                 QStringLiteral("INSERT INTO TA_ESTADOS (CODIGO, DESCRIPCION) VALUES ('   2', 'SANTA FE'), "
                                "('   1', 'BUENOS AIRES'), ('O''1', 'CORDOBA')"));
        c.LlenarComboProvincias();
    }
    CargaPercepciones c;
};

TEST_F(ReglasPercepciones, ProvinciasPorNombre)
{
    ASSERT_EQ(c.provincias.size(), 3);
    EXPECT_EQ(c.provincias[0].descripcion, QStringLiteral("BUENOS AIRES"));
    EXPECT_EQ(c.provincias[0].codigo, QStringLiteral("1"));
    EXPECT_EQ(c.provincias[1].codigo, QStringLiteral("O'1"));
    EXPECT_EQ(c.provincias[2].descripcion, QStringLiteral("SANTA FE"));
}

TEST_F(ReglasPercepciones, LineasPorProvinciaYTotal)
{
    const struct {
        int provincia;
        const char *importe;
        QString mensaje;
    } casos[] = {
        {-1, "10", MensajeProvincia},
        {3, "10", MensajeProvincia},
        {0, "0", MensajeSinImporte},
        {0, "", MensajeSinImporte},
        {0, "abc", MensajeSinImporte},
        {0, "1'0", MensajeSinImporte},
        {0, "0,00", MensajeSinImporte},
        {0, "99", {}},
        {1, "-5", {}},
        {0, "150,25", {}}, // the same province again: its amount replaced
    };
    for (const auto &k : casos)
        EXPECT_EQ(c.Agregar(k.provincia, QString::fromUtf8(k.importe)), k.mensaje) << k.importe;
    ASSERT_EQ(c.lineas.size(), 2);
    EXPECT_EQ(c.lineas[0].provincia, QStringLiteral("1"));
    EXPECT_EQ(c.lineas[0].descripcion, QStringLiteral("BUENOS AIRES"));
    EXPECT_EQ(c.lineas[0].percepcion, QStringLiteral("150,25"));
    EXPECT_EQ(c.lineas[1].provincia, QStringLiteral("O'1"));
    EXPECT_EQ(c.Total(), Moneda::desdeTexto(QStringLiteral("145,25")));
    // Decimals count whether typed with the comma or the point.
    EXPECT_EQ(c.Agregar(2, QStringLiteral("12.50")), QString());
    EXPECT_EQ(c.Total(), Moneda::desdeTexto(QStringLiteral("157,75")));
    EXPECT_EQ(CargaPercepciones().Total(), Moneda(0));
}

TEST_F(ReglasPercepciones, SinProvinciasSiemprePideUna)
{
    ejecutar(*db, QStringLiteral("DELETE FROM TA_ESTADOS"));
    c.LlenarComboProvincias();
    EXPECT_TRUE(c.provincias.isEmpty());
    EXPECT_EQ(c.Agregar(0, QStringLiteral("10")), MensajeProvincia);
}

} // namespace
