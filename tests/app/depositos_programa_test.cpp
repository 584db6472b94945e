// The warehouse a new document of the sales form takes, through the routines the program installs:
// the logged-in user's business unit decides it.
#include "app/ganchos_programa.h"
#include "db/modglobal_sesion.h"
#include "sales/entorno_formulario_prueba.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "startup/ajustes_prueba.h"
#include "support/dialogos_prueba.h"

#include <gtest/gtest.h>

namespace {

// Checks which warehouse a new sales document starts with when the user belongs to a business
// unit. The test inserts the user and two warehouses, installs the program's hooks, then creates,
// loads and initialises the form, and reads the result from its IdDeposito field.
class DepositoDelPrograma : public prueba::ConAjustes {};

TEST_F(DepositoDelPrograma, ElDocumentoNuevoTomaElDepositoDeLaUnidadDelUsuario)
{
    // The user's own row names warehouse 9, different from both warehouses below, so a 2 in the
    // field cannot have come from it.
    ejecutar(*db,
             QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, IDDEPOSITO, UNegocio) VALUES ('ANA', "
                            "'VADOZA', '   9', '   1')"));
    for (const char *d : {"   1", "   2"})
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION, UnidadNegocio) VALUES "
                                "('%1', 'Depósito', '   1')")
                     .arg(QString::fromLatin1(d)));
    ModGlobal::gUsuarioLogeado = QStringLiteral("ANA");
    instalarGanchosDelPrograma();
    DialogosDePrueba dialogos;

    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    prueba::abiertoPorOtraVentana(f);
    Vadoza::marco(f).Load(prueba::entornoDeFacturas());
    Vadoza::marco(f).Inicializa();
    const int i = Vadoza::marco(f).estado.IndiceCampo(QStringLiteral("IdDeposito"));
    // The index is checked before the cast, which would turn a negative one into a huge position.
    ASSERT_GE(i, 0);
    // Both warehouses are in unit 1 and the document takes 2, without the leading blanks of the
    // stored code.
    EXPECT_EQ(Vadoza::marco(f).estado.txtfields[std::size_t(i)].Text, QStringLiteral("2"));
    // And the warehouse belongs to the unit by the same routines.
    ASSERT_TRUE(Vadoza::encabezado(f).DepositoPerteneceUnidadNegocio);
    EXPECT_TRUE(
        Vadoza::encabezado(f).DepositoPerteneceUnidadNegocio(QStringLiteral("1"), QStringLiteral("2")));
    // The unit is the first argument: warehouse 2 belongs to unit 1, so unit 2 is refused.
    EXPECT_FALSE(
        Vadoza::encabezado(f).DepositoPerteneceUnidadNegocio(QStringLiteral("2"), QStringLiteral("2")));
}

} // namespace
