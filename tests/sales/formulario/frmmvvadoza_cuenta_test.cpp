// The sales form offscreen on the demo company, on the engine of this run: an account typed into the
// header is looked up in the customers' view; a known customer (by its code or by its CUIT) fills the
// header, a blocked one is refused with its message and the previous customer stays.
#include "db/modglobal_sesion.h"
#include "platform/ui/botones_vb.h"
#include "sales/encabezado/rama_cuenta.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/formulario_demo_prueba.h"
#include "startup/carga_configuracion.h"
#include "support/dialogos_prueba.h"

#include <gtest/gtest.h>
#include <QLineEdit>

namespace {

class CuentaEnFormulario : public prueba::FormularioEnDemo {
protected:
    void SetUp() override
    {
        prueba::FormularioEnDemo::SetUp();
        abrir(prueba::sinAjustes, {"FC"});
        Vadoza::marco(f).ajustesBlanco.mCondIvaEmpresa = QStringLiteral("1");
        // The numbering of an accepted account, counted.
        Vadoza::lineas(f).validacion->servicios.AsignarNumeroComprobante = [this](bool) { ++numeraciones; };
    }
    // The operator types the account and presses Enter; true when it stands.
    bool teclear(const QString &texto)
    {
        const int i = Vadoza::marco(f).estado.IndiceCampo(QStringLiteral("CUENTA"));
        Vadoza::marco(f).estado.txtfields[std::size_t(i)].Text = texto;
        Vadoza::encabezado(f).txtfields[std::size_t(i)]->setText(texto);
        std::int16_t enter = 13;
        Vadoza::encabezado(f).txtfields_KeyDown(i, enter, 0);
        return !Vadoza::marco(f).estado.mHayError;
    }

    int numeraciones = 0;
};

TEST_F(CuentaEnFormulario, ClienteConocidoLlenaLaCabecera)
{
    {
        DialogosDePrueba dialogos;
        EXPECT_TRUE(teclear(QStringLiteral("c002")));
    }
    EXPECT_EQ(campo("CUENTA"), QStringLiteral("C002"));
    EXPECT_EQ(Vadoza::encabezado(f).txtfields[0]->text(), QStringLiteral("C002"));
    EXPECT_EQ(campo("Nombre"), QStringLiteral("FERRETERIA SAN MARTIN"));
    EXPECT_EQ(campo("LOCALIDAD"), QStringLiteral("LA PLATA"));
    EXPECT_EQ(campo("CONDICIONIVA"), QStringLiteral("5"));
    EXPECT_EQ(campo("DOCUMENTONUMERO"), QStringLiteral("20-33444555-1"));
    EXPECT_EQ(campo("IDCOND_CPRA_VTA"), QStringLiteral("1"));
    EXPECT_EQ(Vadoza::encabezado(f).ramaCuenta->estado.mLugarEntrega,
              QStringLiteral("DEPOSITO CALLE 7 Nº 1020"));
    EXPECT_EQ(Vadoza::marco(f).doc.mCuentaAnterior, QStringLiteral("C002"));
    EXPECT_EQ(numeraciones, 1);

    // A customer's CUIT typed without its dashes: that customer's code, validated as such.
    {
        DialogosDePrueba dialogos;
        EXPECT_TRUE(teclear(QStringLiteral("30701234568")));
    }
    EXPECT_EQ(campo("CUENTA"), QStringLiteral("C001"));
    EXPECT_EQ(campo("Nombre"), QStringLiteral("TALLER EL RAYO"));
    EXPECT_EQ(campo("CONDICIONIVA"), QStringLiteral("1"));
    EXPECT_EQ(Vadoza::encabezado(f).ramaCuenta->estado.mLugarEntrega,
              QStringLiteral("BV. OROÑO 1450  ROSARIO"));
    EXPECT_EQ(Vadoza::marco(f).doc.mCuentaAnterior, QStringLiteral("C001"));
    EXPECT_EQ(numeraciones, 2);
}

TEST_F(CuentaEnFormulario, ClienteBloqueadoSeRechazaConSuMensaje)
{
    {
        DialogosDePrueba dialogos;
        ASSERT_TRUE(teclear(QStringLiteral("C001")));
    }
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    EXPECT_FALSE(teclear(QStringLiteral("C003")));
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("La cuenta C003 se encuentra BLOQUEADA."));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador"));
    EXPECT_EQ(Vadoza::marco(f).doc.mCuentaAnterior, QStringLiteral("C001"));
    EXPECT_EQ(numeraciones, 1) << "a refused account is not numbered";
}

// With the reservation of accounts on, a customer reserved to other groups of users is refused; one
// typed by its alternative code comes into the field as its own code.
TEST_F(CuentaEnFormulario, ClienteReservadoAOtroGrupoYCodigoOpcional)
{
    ModGlobal::gBloqueoActivo = true;
    db->gCnn().Execute(QStringLiteral("UPDATE TA_USUARIOS SET GRUPO = 'CAJA' WHERE NOMBRE = 'ADMIN'"));
    ASSERT_EQ(filas(QStringLiteral("SELECT GRUPO FROM TA_USUARIOS WHERE NOMBRE = 'ADMIN'")).size(), 1);
    db->gCnn().Execute(
        QStringLiteral("INSERT INTO MA_CUENTAS_USUARIOS (CUENTA, GRUPOUSER) VALUES ('C002', 'VENTAS')"));
    db->gCnn().Execute(QStringLiteral("UPDATE MA_CUENTAS SET CodigoOpcional = 'RAYO' WHERE CODIGO = 'C001'"));
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        EXPECT_FALSE(teclear(QStringLiteral("C002")));
        EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("La Cuenta: C002 está reservada."));
    }
    {
        DialogosDePrueba dialogos;
        EXPECT_TRUE(teclear(QStringLiteral("RAYO")));
    }
    EXPECT_EQ(campo("CUENTA"), QStringLiteral("C001"));
    EXPECT_EQ(campo("Nombre"), QStringLiteral("TALLER EL RAYO"));
    ModGlobal::gBloqueoActivo = false;
}

} // namespace
