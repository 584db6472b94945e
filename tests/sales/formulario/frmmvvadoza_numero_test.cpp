// The sales form offscreen on the demo company, on the engine of this run: the letter of a stored
// invoice typed in the invoice modification mode loads it into the form.
#include "db/modglobal_sesion.h"
#include "platform/ui/botones_vb.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/formulario_demo_prueba.h"
#include "support/dialogos_prueba.h"

#include <gtest/gtest.h>
#include <QLineEdit>

namespace {

class NumeroEnFormulario : public prueba::FormularioEnDemo {
protected:
    void SetUp() override
    {
        prueba::FormularioEnDemo::SetUp();
        abrir(prueba::sinAjustes, {"FC"});
        Vadoza::marco(f).ajustesBlanco.mCondIvaEmpresa = QStringLiteral("1");
    }
};

TEST_F(NumeroEnFormulario, LetraDeUnaFacturaGuardadaLaCargaParaModificarla)
{
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, "
                                 "LETRA, FECHA, CUENTA, NOMBRE) VALUES ('FC', '000100000050B', 0, '0001', "
                                 "'00000050', 'B', '2026-03-02', 'C002', 'FERRETERIA SAN MARTIN')"));
    Vadoza::marco(f).estado.mModificacionFacturas = true;
    Vadoza::marco(f).doc.mCargaDesdePendientes = true;
    campo("SUCURSAL") = QStringLiteral("0001");
    campo("NUMERO") = QStringLiteral("00000050");
    DialogosDePrueba dialogos;
    EXPECT_TRUE(teclear("LETRA", QStringLiteral("B")));
    EXPECT_EQ(campo("CUENTA"), QStringLiteral("C002"));
    EXPECT_EQ(campo("Nombre"), QStringLiteral("FERRETERIA SAN MARTIN"));
    EXPECT_FALSE(Vadoza::marco(f).doc.mCargaDesdePendientes);
}

} // namespace
