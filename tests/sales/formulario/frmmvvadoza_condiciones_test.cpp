// The sales form's customer defaults, condition right and code descriptions offscreen, on the
// engine of this run: the right follows the logged-in user and leaves the database login alone;
// the description labels, the selection of a missing code and the quote's validity date.
#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "sales/entorno_formulario_prueba.h"
#include "sales/formulario/encabezado_ventas_ui.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>

namespace {

// Settings read as a single blank whatever the key, and only FC and PR are defined, both without
// letters. The types get the same settings reader as the form, so cfg is filled in before it is
// handed on.
Ventas::EntornoCarga entornoDeFacturasYPresupuestos()
{
    Ventas::EntornoCarga e;
    e.cfg = [](const QString &) { return QStringLiteral(" "); };
    e.tipos.definido = [](const QString &tc) {
        return tc == QLatin1String("FC") || tc == QLatin1String("PR");
    };
    e.tipos.tieneLetras = [](const QString &) { return false; };
    e.tipos.cfg = e.cfg;
    return e;
}

class CondicionesEnFormulario : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        // This user's right over the sale condition is 0. A user with no row in the table is the
        // contrasting case.
        ejecutar(*db,
                 QStringLiteral(
                     "INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, CondicionVenta) VALUES ('ANA', 'V', 0)"));
        ejecutar(*db, QStringLiteral(
                          "INSERT INTO V_TA_VENDEDORES (idvendedor, NOMBRE) VALUES ('   2', 'JUAN PEREZ')"));
        prueba::abiertoPorOtraVentana(f, true);
    }
    void TearDown() override
    {
        // The logged-in user is global and would carry over into later tests.
        ModGlobal::gUsuarioLogeado.clear();
        ConEsquema::TearDown();
    }
    // The state's fields and the form's boxes share one index, so a data name looked up in the
    // state gives the box on screen.
    QLineEdit *campo(const char *dataField)
    {
        const int i = Vadoza::marco(f).estado.IndiceCampo(QLatin1String(dataField));
        EXPECT_GE(i, 0) << dataField;
        return Vadoza::encabezado(f).txtfields[std::size_t(i)];
    }
    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
};

TEST_F(CondicionesEnFormulario, ElDerechoDeCondicionEsDelUsuarioLogeado)
{
    // Kept to show that reading the right goes by the logged-in user and does not write over the
    // database login.
    const QString login = db->gUsuario;
    ModGlobal::gUsuarioLogeado = QStringLiteral("ANA");
    Vadoza::marco(f).Load(entornoDeFacturasYPresupuestos());
    // The right is applied when the header phase is entered, so the call is repeated after each
    // change of user.
    Vadoza::marco(f).DetalleOn(false);
    EXPECT_FALSE(campo("IDCOND_CPRA_VTA")->isEnabled());
    EXPECT_EQ(db->gUsuario, login) << "the database login is not overwritten";
    ModGlobal::gUsuarioLogeado = QStringLiteral("NADIE");
    Vadoza::marco(f).DetalleOn(false);
    // No row for this user means no restriction: the field takes input again.
    EXPECT_TRUE(campo("IDCOND_CPRA_VTA")->isEnabled());
}

TEST_F(CondicionesEnFormulario, VerRelacionMuestraDescripcionesYMarcaElCodigoFaltante)
{
    Vadoza::marco(f).Load(entornoDeFacturasYPresupuestos());
    // The fields are emptied so that the seller's code is the only one left to describe.
    for (Ventas::CampoEncabezado &c : Vadoza::marco(f).estado.txtfields)
        c.Text.clear();
    // Typed without padding; the stored code is padded to four characters and must still be found.
    Vadoza::marco(f)
        .estado.txtfields[std::size_t(Vadoza::marco(f).estado.IndiceCampo(QStringLiteral("IdVendedor")))]
        .Text = QStringLiteral("2");
    Vadoza::encabezado(f).VerRelacion();
    ASSERT_TRUE(Vadoza::encabezado(f).vistaEncabezado);
    // The name is stored in capitals and shown with only its initials in capitals.
    EXPECT_EQ(Vadoza::encabezado(f).vistaEncabezado->LblDesc[Ventas::LblDescIdVendedor]->text(),
              QStringLiteral("Juan Perez"));

    const int vendedor = Vadoza::marco(f).estado.IndiceCampo(QStringLiteral("IdVendedor"));
    Vadoza::marco(f).estado.txtfields[std::size_t(vendedor)].Text = QStringLiteral("99");
    // Makes the seller the current field, as if the operator were standing on it when the missing
    // code is found.
    Vadoza::marco(f).estado.mIndiceCampoActual = vendedor;
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    Vadoza::encabezado(f).VerRelacion();
    EXPECT_TRUE(Vadoza::marco(f).estado.mHayError);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Codigo Inexistente, Tabla V_TA_VENDEDORES"));
    // The rejected code stays in the box, selected, so the next thing typed replaces it.
    EXPECT_EQ(campo("IdVendedor")->selectedText(), QStringLiteral("99"));
}

} // namespace
