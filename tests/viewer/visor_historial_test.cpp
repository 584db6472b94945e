// The status history of a document, on the engine of this run: order, cells, colours, null values.
#include "visor_prueba.h"

#include "viewer/visor_historial.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

class HistorialEstados : public prueba::ConVisor {
protected:
    void SetUp() override
    {
        ConVisor::SetUp();
        ejecutar(QStringLiteral("INSERT INTO V_TA_STATUS (CodigoEstado, Descripcion, Tipo, Color) VALUES "
                                "('   1', 'INGRESADO', 'P', 255)"));
        ejecutar(QStringLiteral("INSERT INTO V_TA_STATUS (CodigoEstado, Descripcion, Tipo, Color) VALUES "
                                "('   2', 'EN REPARACION', 'A', 16711680)"));
        ejecutar(QStringLiteral("INSERT INTO V_TA_STATUS (CodigoEstado, Descripcion, Tipo, Color) VALUES "
                                "('   3', 'FINALIZADO', 'F', NULL)"));
    }
    // A movement; an empty fecha, notes or user is stored as null.
    void movimiento(int nromov, const QString &tc, const QString &id, const QString &estado,
                    const QString &fecha, const QString &notas, const QString &usuario)
    {
        ejecutar(QStringLiteral(
                     "INSERT INTO V_MV_STATUS (NROMOV, UNEGOCIO, TC, IDCOMPROBANTE, IDESTADO, FECHAHORA, "
                     "OBSERVACIONES, USUARIO) VALUES (%1, '   1', %2, %3, %4, %5, %6, %7)")
                     .arg(nromov)
                     .arg(v(tc), v(id), v(estado), vn(fecha), vn(notas), vn(usuario)));
    }
};

TEST_F(HistorialEstados, OldestFirstWithStateNotesUserAndColour)
{
    const QString id = QStringLiteral("000100000001X");
    // Stored day first: the text order would put 02/04 before 15/03.
    movimiento(3, QStringLiteral("OT"), id, QStringLiteral("   3"), QStringLiteral("02/04/24 09:00"),
               QStringLiteral("Listo"), QStringLiteral("ANA"));
    movimiento(1, QStringLiteral("OT"), id, QStringLiteral("   1"), QStringLiteral("15/03/24 08:45"),
               QStringLiteral("INGRESADO"), QStringLiteral("ADMIN"));
    movimiento(2, QStringLiteral("OT"), id, QStringLiteral("   2"), QStringLiteral("20/03/24 10:15"),
               QStringLiteral("Esperando placa"), QStringLiteral("ADMIN"));
    // Another type, and another document, stay out.
    movimiento(4, QStringLiteral("PR"), id, QStringLiteral("   1"), QStringLiteral("01/01/24 00:00"),
               QStringLiteral("x"), QStringLiteral("x"));
    movimiento(5, QStringLiteral("OT"), QStringLiteral("000100000002X"), QStringLiteral("   1"),
               QStringLiteral("01/01/24 00:00"), QStringLiteral("x"), QStringLiteral("x"));

    const auto filas = Visor::LeerHistorial(id, QStringLiteral("OT"));
    ASSERT_EQ(filas.size(), 3u);
    EXPECT_EQ(filas[0].fecha, u"15/03/24 08:45");
    EXPECT_EQ(filas[0].estado, u"   1   -   INGRESADO");
    EXPECT_EQ(filas[0].detalle, u"INGRESADO");
    EXPECT_EQ(filas[0].usuario, u"ADMIN");
    EXPECT_EQ(filas[0].color, 0xFF0000u); // 255: red
    EXPECT_EQ(filas[1].estado, u"   2   -   EN REPARACION");
    EXPECT_EQ(filas[1].color, 0x0000FFu); // 16711680: blue
    EXPECT_EQ(filas[2].estado, u"   3   -   FINALIZADO");
    EXPECT_EQ(filas[2].color, Visor::ColorEstadoVacio);
    EXPECT_EQ(filas[2].usuario, u"ANA");

    EXPECT_TRUE(Visor::LeerHistorial(QStringLiteral("000100000009X"), QStringLiteral("OT")).empty());
}

TEST_F(HistorialEstados, NullValuesAndUnknownStatesStillList)
{
    const QString id = QStringLiteral("0001000'0001X");
    movimiento(1, QStringLiteral("REC"), id, QStringLiteral("   9"), QStringLiteral("10/03/24 08:00"),
               QString(), QString());
    movimiento(2, QStringLiteral("REC"), id, QStringLiteral("   1"), QString(), QStringLiteral("sin fecha"),
               QStringLiteral("ADMIN"));
    movimiento(3, QStringLiteral("REC"), id, QStringLiteral("   2"), QStringLiteral("11/03/24 08:00"),
               QStringLiteral("último"), QStringLiteral("ANA"));
    const auto filas = Visor::LeerHistorial(id, QStringLiteral("REC"));
    ASSERT_EQ(filas.size(), 3u);
    // A movement without a date first, with an empty date cell.
    EXPECT_EQ(filas[0].fecha, u"");
    EXPECT_EQ(filas[0].detalle, u"sin fecha");
    // A state missing from the catalogue: its code and the separator, no colour.
    EXPECT_EQ(filas[1].estado, u"   9   -   ");
    EXPECT_EQ(filas[1].detalle, u"");
    EXPECT_EQ(filas[1].usuario, u"");
    EXPECT_EQ(filas[1].color, Visor::ColorEstadoVacio);
    EXPECT_EQ(filas[2].detalle, u"último");
}

TEST(ColorDePantalla, BlueInTheHighByte)
{
    EXPECT_EQ(Visor::ColorDePantalla(255), 0xFF0000u);
    EXPECT_EQ(Visor::ColorDePantalla(16711680), 0x0000FFu);
    EXPECT_EQ(Visor::ColorDePantalla(65535), 0xFFFF00u);
    EXPECT_EQ(Visor::ColorDePantalla(0x123456), 0x563412u);
    const ADODB::Sentencia s = Visor::SentenciaHistorial(QStringLiteral("a'b"), QStringLiteral("OT"));
    EXPECT_TRUE(s.texto.endsWith(QLatin1String("a.TC = ? AND a.IDCOMPROBANTE = ? ORDER BY a.FechaHora")));
    ASSERT_EQ(s.valores.size(), 2);
    EXPECT_EQ(s.valores[1].texto(), QStringLiteral("a'b"));
}

} // namespace
