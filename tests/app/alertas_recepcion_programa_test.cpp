// The alerts of the customer accepted on the equipment reception, through the routine the program
// installs: the sales side's alerts box.
#include "app/ganchos_programa.h"
#include "db/modglobal_sesion.h"
#include "platform/ui/botones_vb.h"
#include "reception/formulario/frmmvrec.h"
#include "startup/ajustes_prueba.h"
#include "support/dialogos_prueba.h"

#include <gtest/gtest.h>

namespace {

// Checks that validating a customer code on a reception tells the user about that customer's
// active alerts. The test inserts the alerts, installs the program's hooks, writes the code in
// CUENTA and runs CampoValida; the resulting box is answered and recorded by dialogos.
class AlertasRecepcion : public prueba::ConAjustes {};

TEST_F(AlertasRecepcion, ElClienteAceptadoMuestraSusAlertas)
{
    fila(QStringLiteral("CONDIVA"), QStringLiteral("'1'"));
    // Both alerts belong to C001 and differ in ACTIVO, so the message must hold the first text and
    // not the second.
    for (const char *s :
         {"INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TipoVista) VALUES ('C001', 'Taller Norte', 'CL')",
          "INSERT INTO MV_ALERTA (CUENTA, ACTIVO, Mensaje) VALUES ('C001', 1, 'Debe la ultima reparacion')",
          "INSERT INTO MV_ALERTA (CUENTA, ACTIVO, Mensaje) VALUES ('C001', 0, 'Ya resuelta')"})
        ejecutar(*db, QString::fromLatin1(s));
    ModGlobal::gUsuarioLogeado = QStringLiteral("ANA");
    instalarGanchosDelPrograma();
    Recepcion::fijarFinDelPrograma([] {});
    DialogosDePrueba dialogos;
    // The answer is queued before the validation that opens the box.
    dialogos->responder(vbOK);
    {
        FrmMvRec f;
        Recepcion::EstadoRecepcion &e = f.estado();
        e.Texto(QStringLiteral("CUENTA")) = QStringLiteral("C001");
        e.CampoValida(e.Campo(QStringLiteral("CUENTA")));
        EXPECT_FALSE(e.mError);
    }
    // Counted after the form is destroyed, so closing it opened no further box.
    ASSERT_EQ(dialogos->vistos().size(), 1u);
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso"));
    EXPECT_TRUE(dialogos->ultimo().texto.startsWith(QStringLiteral("El cliente tiene alertas : ")));
    EXPECT_TRUE(dialogos->ultimo().texto.contains(QStringLiteral("Debe la ultima reparacion")));
    EXPECT_FALSE(dialogos->ultimo().texto.contains(QStringLiteral("Ya resuelta")));
    // Takes away the empty routine set above, which would otherwise outlast this test.
    Recepcion::fijarFinDelPrograma({});
}

} // namespace
