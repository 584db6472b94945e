// The finished notice of a troop, its end time after an edit and the frozen mark of a head, on both
// engines.
#include "weighing/romaneo/grabacion/finalizacion.h"

#include "platform/regional.h"
#include "weighing/romaneo/romaneo_prueba.h"

#include <gtest/gtest.h>

namespace {

using namespace Romaneo;

// The functions are called directly, without a window: a test lays down troops and heads, then
// judges the returned state or the rows left behind.
class Finalizacion : public prueba::ConRomaneo {
protected:
    // An empty text means no end time is stored, so comparing with QString() tells an open troop
    // from a finished one.
    QString fin(int nro)
    {
        return uno(QStringLiteral("SELECT fechahorafinromaneo FROM V_MV_TROPA WHERE IDTROPA = %1").arg(nro));
    }
};

TEST_F(Finalizacion, ElAvisoDeFaenaFinalizada)
{
    tropa(41, 7, QStringLiteral("B,NO,1,1"));
    const QDateTime hora(QDate(2026, 5, 4), QTime(10, 30));
    // No WHERE is needed, as troop 41 is the only one in this test.
    sql(QStringLiteral("UPDATE V_MV_TROPA SET fechahorafinromaneo = ?, Remanente = 0"), {Valor(hora)});
    const EstadoFinalizado f = MensajeFinalizado(QStringLiteral("41"), 7, false);
    EXPECT_TRUE(f.hayTropa && f.avisoVisible && f.detenerTimer);
    EXPECT_EQ(f.aviso, QStringLiteral("FAENA FINALIZADA\r\n") + Regional::textoFecha(hora) +
                           QStringLiteral("\r\n REMANENTE: 0"));
    EXPECT_FALSE(f.botonVisible); // load mode leaves the button alone
    // With true as the last argument, the same finished troop also asks for the button to be
    // enabled.
    EXPECT_TRUE(MensajeFinalizado(QStringLiteral("41"), 7, true).habilitarBoton);

    sql("UPDATE V_MV_TROPA SET fechahorafinromaneo = NULL");
    const EstadoFinalizado abierta = MensajeFinalizado(QStringLiteral("41"), 7, true);
    EXPECT_TRUE(abierta.hayTropa);
    EXPECT_FALSE(abierta.avisoVisible || abierta.detenerTimer || abierta.habilitarBoton);
    EXPECT_TRUE(abierta.aviso.isEmpty());
    EXPECT_TRUE(abierta.botonVisible);
    EXPECT_FALSE(MensajeFinalizado(QStringLiteral("99"), 7, true).hayTropa);
}

TEST_F(Finalizacion, ModificaFinalizacionCuentaLasCabezasCompletasDeSuTropa)
{
    // Two troops on the sheet: the second's heads 11 to 13 complete, 5 declared.
    tropa(41, 7, QStringLiteral("B,NO,10,10"));
    tropa(42, 7, QStringLiteral("B,VQ,5,5"));
    for (int s = 11; s <= 13; ++s)
        cabeza(42, 7, s, QStringLiteral("VQ"), 70, 71);
    // Both troops start finished, so an end time missing afterwards was erased by the call.
    sql("UPDATE V_MV_TROPA SET fechahorafinromaneo = '2026-05-04 10:00:00'");
    // Three complete heads of 5 declared leave troop 42 open, so its end time goes. The heads are
    // counted: the highest sequence, 13, would already pass 5. Troop 41 has no heads and keeps its
    // time, so the call touches only the troop it is given.
    ModificaFinalizacion(QStringLiteral("42"), 7, 5);
    EXPECT_EQ(fin(42), QString());
    EXPECT_NE(fin(41), QString());

    // With 3 declared, the same three heads complete the troop and an end time is put back.
    ModificaFinalizacion(QStringLiteral("42"), 7, 3);
    EXPECT_NE(fin(42), QString());
    const QString puesta = fin(42);
    ModificaFinalizacion(QStringLiteral("42"), 7, 3); // an end time already stored stays
    EXPECT_EQ(fin(42), puesta);
}

TEST_F(Finalizacion, MarcaCongeladoMarcaLaCabezaYSusDosMedias)
{
    tropa(41, 7, QStringLiteral("B,NO,1,1"));
    cabeza(41, 7, 1, QStringLiteral("NO"), 70, 71);
    sql("INSERT INTO V_MV_TROPA_STOCK (idPlanilla, idTropa, categoria, secuencia, kg, lado, orden, "
        "congelado) "
        "VALUES (7, 41, 'NO', 1, 71, 'D', 1, 0)");
    // This half already carries a NroRemito and must follow the head all the same.
    sql("INSERT INTO V_MV_TROPA_STOCK (idPlanilla, idTropa, categoria, secuencia, kg, lado, orden, "
        "congelado, "
        "NroRemito) VALUES (7, 41, 'NO', 1, 70, 'I', 1, 0, 'R-0001')");
    MarcaCongelado(QStringLiteral("41"), 7, 1, true);
    EXPECT_EQ(uno(QStringLiteral("SELECT congelado FROM V_MV_TROPA_ROMANEO")), QStringLiteral("1"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT ID FROM V_MV_TROPA_STOCK WHERE congelado = 1")), 2);
    MarcaCongelado(QStringLiteral("41"), 7, 1, false);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT ID FROM V_MV_TROPA_STOCK WHERE congelado = 0")), 2);
    EXPECT_EQ(uno(QStringLiteral("SELECT congelado FROM V_MV_TROPA_ROMANEO")), QStringLiteral("0"));
}

} // namespace
