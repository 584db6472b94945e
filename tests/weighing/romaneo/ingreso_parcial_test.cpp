// "Ingreso Parcial" of the romaneo station on both engines: the weighed halves into troop stock under
// a new orden, their IR document and the remnant in one transaction; the halves already in stock
// skipped; the "rebaja" question when nothing is weighed; nothing left by a failure.
#include "weighing/romaneo/grabacion/ingreso_parcial.h"

#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "schema/saldos.h"
#include "weighing/romaneo/estacion/confirmacion.h"
#include "weighing/romaneo/estacion/estacion_romaneo.h"
#include "weighing/romaneo/romaneo_prueba.h"

#include <gtest/gtest.h>

namespace {

using namespace Romaneo;

class IngresoParcialTropa : public prueba::ConRomaneo {
protected:
    void SetUp() override
    {
        ConRomaneo::SetUp();
        fila(QStringLiteral("TipoMatadero"), QStringLiteral("'MR'"));
        tropa(41, 7, QStringLiteral("B,NO,6,6\r\nB,VQ,4,4"));
    }
    // Four complete heads of the ten declared; head 4's category as an edit may leave it.
    void pesadas()
    {
        cabeza(41, 7, 1, QStringLiteral("NO"), 70.5, 71.2);
        cabeza(41, 7, 2, QStringLiteral("NO"), 72.1, 73.0, 1);
        cabeza(41, 7, 3, QStringLiteral("VQ"), 72.0, 72.5);
        cabeza(41, 7, 4, QStringLiteral("NO -"), 60, 61);
    }
    // The station in loading mode with troop 41 loaded, then "Ingreso Parcial".
    EstacionRomaneo &ingresar()
    {
        e.Form_Load({});
        e.vista.txtTropa = QStringLiteral("41");
        e.vista.lblPlanilla = QStringLiteral("7");
        e.CmdCargar_Click();
        dialogos->responder(vbOK);
        cmdConfirmar_Click(e);
        return e;
    }
    int escritos()
    {
        return cuenta(QStringLiteral("SELECT ID FROM V_MV_TROPA_STOCK")) +
               cuenta(QStringLiteral("SELECT ID FROM V_MV_STOCK WHERE TC = 'IR'"));
    }
    QString tropaRow(const char *columna)
    {
        return uno(
            QStringLiteral("SELECT %1 FROM V_MV_TROPA WHERE IDTROPA = 41").arg(QString::fromLatin1(columna)));
    }
    EstacionRomaneo e;
};

TEST_F(IngresoParcialTropa, LasMediasPesadasEntranAlStockYLaTropaCierraConSuRemanente)
{
    pesadas();
    // A half already in troop stock from an earlier intake keeps its orden and is not written again.
    sql("INSERT INTO V_MV_TROPA_STOCK (idPlanilla, idTropa, comprador, categoria, secuencia, kg, lado, "
        "orden) "
        "VALUES (7, 41, 'CB1', 'NO', 1, 71.2, 'D', 2)");
    EstacionRomaneo &est = ingresar();
    // Told what was stored: the seven halves this intake added (one was in stock), their IR, the remnant.
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Ingreso Parcial"));
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("Tropa 41: 7 medias ingresadas al stock con el ingreso IR 0001-00000001 X.\r\n"
                             "La tropa queda cerrada con un remanente de 6 cabezas."));

    const auto s =
        filas(QStringLiteral("SELECT categoria, secuencia, lado, kg, orden, congelado FROM V_MV_TROPA_STOCK "
                             "ORDER BY secuencia, lado"));
    ASSERT_EQ(s.size(), 8);
    EXPECT_EQ(s[0][QStringLiteral("ORDEN")].CLng(), 2);
    for (qsizetype i = 1; i < s.size(); ++i) {
        EXPECT_EQ(s[i][QStringLiteral("ORDEN")].CLng(), 3);
        EXPECT_EQ(s[i][QStringLiteral("CONGELADO")].CLng(),
                  s[i][QStringLiteral("SECUENCIA")].CLng() == 2 ? 1 : 0);
    }
    EXPECT_EQ(s[6][QStringLiteral("CATEGORIA")].texto(), QStringLiteral("NO")); // "NO -" cut at its "-"
    EXPECT_EQ(s[6][QStringLiteral("KG")].CCur(), Moneda::desdeTexto(QStringLiteral("61")));

    // One IR document of the halves this intake added, a row per category.
    const auto ir =
        filas(QStringLiteral("SELECT IDCOMPROBANTE, DESCRIPCION, CANTIDAD, CANT_BL, FECHA, CONTROLADOPOR, "
                             "UNEGOCIO FROM V_MV_STOCK WHERE TC = 'IR' ORDER BY DESCRIPCION"));
    ASSERT_EQ(ir.size(), 2);
    EXPECT_EQ(ir[0][QStringLiteral("DESCRIPCION")].texto(), QStringLiteral("NO"));
    EXPECT_EQ(ir[0][QStringLiteral("CANT_BL")].CLng(), 5);
    EXPECT_EQ(ir[0][QStringLiteral("CANTIDAD")].CCur(), Moneda::desdeTexto(QStringLiteral("336.6")));
    EXPECT_EQ(ir[1][QStringLiteral("CANT_BL")].CLng(), 2);
    for (const auto &f : ir) {
        EXPECT_EQ(f[QStringLiteral("IDCOMPROBANTE")].texto(), QStringLiteral("000100000001X"));
        EXPECT_EQ(f[QStringLiteral("FECHA")].CDate().date(), QDate(2026, 5, 4));
        EXPECT_EQ(f[QStringLiteral("CONTROLADOPOR")].texto(), QStringLiteral("41-7"));
        EXPECT_EQ(f[QStringLiteral("UNEGOCIO")].texto(), QStringLiteral("   2"));
    }
    EXPECT_TRUE(Saldos::comprobar(db->gCnn()).isEmpty());

    // The troop: closed with its remnant, no live weight; no longer waiting, still loaded.
    EXPECT_EQ(tropaRow("TieneRemanente"), QStringLiteral("1"));
    EXPECT_EQ(tropaRow("Remanente"), QStringLiteral("6"));
    EXPECT_FALSE(tropaRow("fechahorafinromaneo").isEmpty());
    EXPECT_TRUE(tropaRow("KgVivos").isEmpty());
    EXPECT_TRUE(est.vista.lstTropas.isEmpty());
    EXPECT_EQ(est.vista.txtTropa, QStringLiteral("41"));
    EXPECT_EQ(est.MSFlexGrid5.Rows(), 2);
    EXPECT_EQ(est.MSFlexGrid5.TextMatrix(1, ColPesadas::Sec), QString());
    EXPECT_TRUE(est.vista.cmdConfirmarEnabled);

    // Everything weighed is in stock now: a second intake adds nothing and no IR row.
    const int antes = escritos();
    const auto r = IngresoParcial({QStringLiteral("41"), 7, 6});
    EXPECT_TRUE(r.grabado);
    EXPECT_TRUE(r.numeroIR.isEmpty());
    EXPECT_EQ(escritos(), antes);
}

TEST_F(IngresoParcialTropa, SinNadaPesadoSoloOfreceLaRebaja)
{
    for (const int respuesta : {vbNo, vbYes}) {
        SCOPED_TRACE(respuesta);
        dialogos->responder(respuesta);
        const auto r = IngresoParcial({QStringLiteral("41"), 7, 10});
        EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Desea generar una rebaja por 10"));
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("ATENCION"));
        EXPECT_EQ(r.grabado, respuesta == vbYes);
        EXPECT_EQ(tropaRow("Remanente"), respuesta == vbYes ? QStringLiteral("10") : QString());
        EXPECT_EQ(tropaRow("fechahorafinromaneo").isEmpty(), respuesta == vbNo);
        EXPECT_EQ(escritos(), 0);
    }
    ResultadoIngreso rebaja;
    rebaja.grabado = true;
    EXPECT_EQ(TextoIngresoParcial({QStringLiteral("41"), 7, 10}, rebaja),
              QStringLiteral("Tropa 41: rebaja grabada, sin medias para ingresar al stock.\r\n"
                             "La tropa queda cerrada con un remanente de 10 cabezas."));
}

TEST_F(IngresoParcialTropa, UnaFallaNoDejaNadaEscritoYLaTropaSigueAbierta)
{
    pesadas();
    struct Caso {
        const char *tabla, *evento, *condicion, *titulo;
    };
    for (const Caso &c : {Caso{"V_MV_TROPA", "UPDATE", "NEW.Remanente IS NOT NULL", "Aviso"},
                          Caso{"V_MV_STOCK", "INSERT", "NEW.TC = 'IR'", "Error"}}) {
        SCOPED_TRACE(c.tabla);
        rechazar(QString::fromLatin1(c.tabla), QString::fromLatin1(c.evento),
                 QString::fromLatin1(c.condicion));
        dialogos->responder(vbOK);
        const auto r = IngresoParcial({QStringLiteral("41"), 7, 6});
        EXPECT_FALSE(r.grabado);
        EXPECT_EQ(dialogos->ultimo().titulo, QString::fromLatin1(c.titulo));
        EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
        EXPECT_TRUE(dialogos->ultimo().texto.contains(QStringLiteral("rechazada por la prueba")));
        EXPECT_EQ(escritos(), 0);
        EXPECT_TRUE(tropaRow("fechahorafinromaneo").isEmpty());
        EXPECT_TRUE(tropaRow("TieneRemanente").isEmpty());
        quitarRechazo(QString::fromLatin1(c.tabla));
    }
}

} // namespace
