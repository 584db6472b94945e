// The form of an account's real charges, handed its customer and registration and shown modally.
#include "document/formularios_cargos_prueba.h"
#include "document/servicios/clscmncptes_cargos_ui.h"
#include "platform/errorvb.h"
#include "support/dialogos_prueba.h"

#include <gtest/gtest.h>
#include <QWidget>

namespace {

TEST(ControlDeCargosReales, DaClienteYMatriculaYMuestraModal)
{
    DialogosDePrueba dialogos;
    ClsCmnCptes cptes;
    FrmCargosDePrueba frm;
    frm.setObjectName(QStringLiteral("FrmCtrlCargosReales"));
    QString vistoCliente, vistaMatricula;
    dialogos->alMostrar([&](QWidget *w) {
        vistoCliente = w->property("Cliente").toString();
        vistaMatricula = w->property("Matricula").toString();
        return 1;
    });
    ControlDeCargosReales(cptes, &frm, QStringLiteral("C'001"), QStringLiteral(" AB 123 CD "));
    EXPECT_EQ(vistoCliente, QStringLiteral("C'001"));
    EXPECT_EQ(vistaMatricula, QStringLiteral(" AB 123 CD "));
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->ultimo().clase, DialogoVisto::Formulario);
    EXPECT_EQ(dialogos->ultimo().nombreFormulario, QStringLiteral("FrmCtrlCargosReales"));
}

// A form without one of the two properties, or no form, is an error for the caller; nothing is
// set and nothing is shown.
TEST(ControlDeCargosReales, FormularioSinLasPropiedades)
{
    DialogosDePrueba dialogos;
    ClsCmnCptes cptes;
    FrmSinMatricula sinMatricula;
    try {
        ControlDeCargosReales(cptes, &sinMatricula, QStringLiteral("C001"), QStringLiteral("M1"));
        ADD_FAILURE() << "sin error";
    } catch (const ErrorVB &e) {
        EXPECT_EQ(e.Number, 438);
        EXPECT_EQ(e.Description,
                  QStringLiteral("El formulario FrmSinMatricula no admite la propiedad Matricula"));
    }
    EXPECT_TRUE(sinMatricula.Cliente.isEmpty());

    QWidget comun;
    comun.setObjectName(QStringLiteral("FrmOtro"));
    comun.setProperty("Matricula", QStringLiteral("dinámica")); // not a declared property of the form
    try {
        ControlDeCargosReales(cptes, &comun, QStringLiteral("C001"), QStringLiteral("M1"));
        ADD_FAILURE() << "sin error";
    } catch (const ErrorVB &e) {
        EXPECT_EQ(e.Description, QStringLiteral("El formulario FrmOtro no admite la propiedad Cliente"));
    }
    try {
        ControlDeCargosReales(cptes, nullptr, QStringLiteral("C001"), QStringLiteral("M1"));
        ADD_FAILURE() << "sin error";
    } catch (const ErrorVB &e) {
        EXPECT_EQ(e.Number, 91);
    }
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

} // namespace
