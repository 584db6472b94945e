// The card instalments form's rules on both engines: the plans of the card account, the plan for the
// instalments entered, the surcharge and the checks of the amount, Aceptar and Cancelar.
#include "payments/cuotas_tarjeta.h"

#include "support/esquema_prueba.h"
#include "support/log_errores_prueba.h"
#include "util/globales.h"

#include <gtest/gtest.h>

namespace {

using namespace CuotasTarjeta;

class ReglasCuotas : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        decimalesCuotas = ModGlobal::gCantidadDecimales;
        ModGlobal::gCantidadDecimales = QStringLiteral("2");
        // Inserted out of order, with a plan of another account.
        ejecutar(*db, QStringLiteral("INSERT INTO TA_MONEDAS_BILLETE (CUENTA, DENOMINACION, Recargo) VALUES "
                                     "('11020001', 10, 20), ('11020001', 2, 3.5), ('11020001', 5, 8), "
                                     "('11020002', 7, 1)"));
        m.pCuenta = QStringLiteral("11020001");
        m.pTotalTjt = Moneda(2000);
    }
    void TearDown() override
    {
        ModGlobal::gCantidadDecimales = decimalesCuotas;
        ConEsquema::TearDown();
    }
    QString cuotas(const QString &texto)
    {
        m.txtfields[Cuotas] = texto;
        return m.CampoValida(Cuotas);
    }

    ModeloCuotas m;
    QString decimalesCuotas;
};

TEST_F(ReglasCuotas, ElPlanEsElPrimeroQueAlcanzaLasCuotas)
{
    m.Cargar();
    EXPECT_EQ(m.planes[0].Denominacion, QStringLiteral("2"));
    EXPECT_EQ(m.planes[1].Denominacion, QStringLiteral("5"));
    EXPECT_EQ(m.planes[2].Denominacion, QStringLiteral("10"));
    EXPECT_EQ(m.planes[0].Recargo, QStringLiteral("3,5"));
    EXPECT_EQ(m.planes[3].Denominacion, QString());
    EXPECT_EQ(m.txtfields[Total], QStringLiteral("2000"));
    EXPECT_EQ(m.txtfields[Recargo], QString());
    struct {
        const char *cuotas;
        int plan;
        QString mensaje;
    } const casos[] = {
        {"5", 1, {}},
        {"3", 1, {}},
        {"1", 0, {}},
        {"10", 2, {}},
        {"9,6", 2, {}},
        {"11", -1, MensajeCuotas},
        {"0", -1, MensajeMayorACero},
        {"", -1, MensajeMayorACero},
        {"-2", -1, MensajeMayorACero},
        {"x'5", -1, MensajeMayorACero},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.cuotas);
        m.elegido = -1;
        EXPECT_EQ(cuotas(QString::fromUtf8(c.cuotas)), c.mensaje);
        EXPECT_EQ(m.elegido, c.plan);
    }
    EXPECT_EQ(m.txtfields[Cuotas], QStringLiteral("x'5")); // the field keeps what was typed
}

TEST_F(ReglasCuotas, UnaCuentaSinPlanesRechazaTodaCantidad)
{
    m.pCuenta = QStringLiteral("O'Neil");
    m.Cargar();
    for (const Plan &p : m.planes)
        EXPECT_TRUE(p.Denominacion.isEmpty() && p.Recargo.isEmpty());
    for (const char *c : {"1", "2", "24"})
        EXPECT_EQ(cuotas(QString::fromLatin1(c)), MensajeCuotas) << c;
    EXPECT_EQ(m.Aceptar(), MensajeCuotas);
    EXPECT_FALSE(m.pAceptar);
}

// A read of the plans that fails part way (here the surcharge column is missing, so the first plan's
// instalments are read and its surcharge is not) keeps what was read, tells the operator that the list
// may be incomplete, with the error, and writes the error to the log; a complete read says nothing.
TEST_F(ReglasCuotas, LecturaDePlanesQueFallaLoDiceYQuedaEnElLog)
{
    EXPECT_EQ(m.Cargar(), QString());
    ejecutar(*db, QStringLiteral("DROP TABLE TA_MONEDAS_BILLETE"));
    ejecutar(*db, QStringLiteral("CREATE TABLE TA_MONEDAS_BILLETE (CUENTA varchar(15), DENOMINACION int)"));
    ejecutar(*db,
             QStringLiteral("INSERT INTO TA_MONEDAS_BILLETE (CUENTA, DENOMINACION) VALUES ('11020001', 2), "
                            "('11020001', 5)"));
    const QString aviso = m.Cargar();
    EXPECT_TRUE(aviso.startsWith(MensajePlanes + QStringLiteral("\r\nHa ocurrido el Siguiente Error (")))
        << aviso.toStdString();
    EXPECT_EQ(m.planes[0].Denominacion, QStringLiteral("2"));
    EXPECT_TRUE(m.planes[0].Recargo.isEmpty());
    EXPECT_TRUE(m.planes[1].Denominacion.isEmpty());
    EXPECT_EQ(m.txtfields[Total], QStringLiteral("2000")); // the load goes on
    const QString log = prueba::ultimaLineaLogErrores();
    EXPECT_TRUE(
        log.contains(QStringLiteral(" Rutina: - FrmCuotas.Cargar Mensaje Ha ocurrido el Siguiente Error (")))
        << log.toStdString();
}

TEST_F(ReglasCuotas, RecargoEImporteDelPlan)
{
    m.Cargar();
    ASSERT_EQ(cuotas(QStringLiteral("5")), QString());
    EXPECT_EQ(m.pRecargoTjt, Moneda(8));
    EXPECT_EQ(m.txtfields[Recargo], QStringLiteral("160,00"));
    EXPECT_EQ(m.txtfields[Importe], QStringLiteral("2160"));
    // A lowered amount gets its surcharge computed on it, rounded like the first one.
    m.txtfields[Importe] = QStringLiteral("1080");
    EXPECT_EQ(m.CampoValida(Importe), QString());
    EXPECT_EQ(m.txtfields[Recargo], QStringLiteral("86,40"));
    EXPECT_EQ(m.txtfields[Importe], QStringLiteral("1080"));
    m.txtfields[Importe] = QStringLiteral("1000,33");
    EXPECT_EQ(m.CampoValida(Importe), QString());
    EXPECT_EQ(m.txtfields[Recargo], QStringLiteral("80,03"));
    const struct {
        const char *importe;
        QString mensaje;
    } casos[] = {{"2200", MensajeImporte}, {"2086,41", MensajeImporte}, {"0", MensajeMayorACero},
                 {"", MensajeMayorACero},  {"abc", MensajeMayorACero},  {"-1", MensajeMayorACero},
                 {"2086,40", {}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.importe);
        m.txtfields[Recargo] = QStringLiteral("86,40");
        m.txtfields[Importe] = QString::fromUtf8(c.importe);
        EXPECT_EQ(m.CampoValida(Importe), c.mensaje);
        EXPECT_EQ(m.txtfields[Recargo], QStringLiteral("86,40"));
    }
}

TEST_F(ReglasCuotas, LasPercepcionesFueraDelCoeficiente)
{
    m.pTotalTjt = Moneda(1000);
    m.pTotalPer = Moneda(30);
    ejecutar(*db, QStringLiteral("INSERT INTO TA_MONEDAS_BILLETE (CUENTA, DENOMINACION, Recargo) VALUES "
                                 "('PLAN10', 3, 10)"));
    m.pCuenta = QStringLiteral("PLAN10");
    m.Cargar();
    ASSERT_EQ(cuotas(QStringLiteral("3")), QString());
    EXPECT_EQ(m.txtfields[Recargo], QStringLiteral("100,00"));
    EXPECT_EQ(m.txtfields[Importe], QStringLiteral("1100"));
    ejecutar(*db, QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES "
                                 "('DATOS', 'NoIncluirPercepcionEnCoefTJT', 'si')"));
    m.Cargar();
    EXPECT_TRUE(m.sinPercepcionEnCoef);
    EXPECT_EQ(m.txtfields[Percepciones], QStringLiteral("30"));
    ASSERT_EQ(cuotas(QStringLiteral("3")), QString());
    EXPECT_EQ(m.txtfields[Recargo], QStringLiteral("97,00"));
    EXPECT_EQ(m.txtfields[Importe], QStringLiteral("1097"));
    // Between total plus surcharge less perceptions and total plus surcharge: accepted unchanged.
    m.txtfields[Importe] = QStringLiteral("1080");
    EXPECT_EQ(m.CampoValida(Importe), QString());
    EXPECT_EQ(m.txtfields[Recargo], QStringLiteral("97,00"));
}

TEST_F(ReglasCuotas, AceptarCompruebaComoEnter)
{
    m.Cargar();
    // Before any instalments Aceptar refuses (an empty amount would turn the payment into 0).
    EXPECT_EQ(m.Aceptar(), MensajeMayorACero);
    EXPECT_FALSE(m.pAceptar);
    // Instalments typed but never left with Enter: their plan is chosen at Aceptar.
    m.txtfields[Cuotas] = QStringLiteral("5");
    EXPECT_EQ(m.Aceptar(), QString());
    EXPECT_TRUE(m.pAceptar);
    EXPECT_EQ(m.pRecargoTjt, Moneda(160));
    EXPECT_EQ(m.txtfields[Importe], QStringLiteral("2160"));

    ModeloCuotas n = m;
    n.pAceptar = false;
    n.pRecargoTjt = Moneda(8);
    n.txtfields[Importe] = QStringLiteral("2200"); // typed and left with the mouse
    EXPECT_EQ(n.Aceptar(), MensajeImporte);
    EXPECT_FALSE(n.pAceptar);
    n.txtfields[Importe] = QStringLiteral("1080");
    EXPECT_EQ(n.Aceptar(), QString());
    EXPECT_EQ(n.pRecargoTjt, Moneda::desdeTexto(QStringLiteral("86,4")));
    EXPECT_EQ(n.txtfields[Importe], QStringLiteral("1080"));
    // The instalments changed to another plan: chosen again, its amount recomputed.
    n.txtfields[Cuotas] = QStringLiteral("7");
    EXPECT_EQ(n.Aceptar(), QString());
    EXPECT_EQ(n.elegido, 2);
    EXPECT_EQ(n.pRecargoTjt, Moneda(400));
    EXPECT_EQ(n.txtfields[Importe], QStringLiteral("2400"));

    n.Cancelar();
    EXPECT_FALSE(n.pAceptar);
    EXPECT_EQ(n.pRecargoTjt, Moneda(0));
}

} // namespace
