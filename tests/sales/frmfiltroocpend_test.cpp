// The applied-document prompt's window offscreen: a fresh form per prompt on the dialog service's
// road, its four fields and what the save reads back from them.
#include "sales/formulario/frmfiltroocpend.h"

#include "support/dialogos_prueba.h"

#include <gtest/gtest.h>
#include <QLineEdit>

namespace {

TEST(FrmFiltroOCPend, CamposLeidosTrasCerrar)
{
    DialogosDePrueba dialogos;
    QList<QWidget *> formularios;
    // Scripts the answer to the next prompt. The lambda returns int, where ASSERT_NE cannot be
    // used, so a form of another type is reported with EXPECT_NE and left by returning 0.
    auto escribir = [&](const char *suc, const char *nro, const char *letra) {
        dialogos->alMostrar([&formularios, suc, nro, letra](QWidget *w) {
            auto *frm = dynamic_cast<FrmFiltroOCPend *>(w);
            EXPECT_NE(frm, nullptr);
            if (!frm)
                return 0;
            formularios << w;
            EXPECT_EQ(frm->windowTitle(), QStringLiteral("INGRESE EL NUMERO DE COMPROBANTE APLICADO"));
            EXPECT_EQ(frm->TxtFields.size(), 4u);
            const char *campos[] = {"SUCURSAL", "NUMERO", "LETRA", "TC"};
            const int largos[] = {4, 8, 1, 4};
            for (std::size_t i = 0; i < 4; ++i) {
                EXPECT_EQ(frm->TxtFields[i]->property("DataField").toString(), QLatin1String(campos[i]));
                EXPECT_EQ(frm->TxtFields[i]->maxLength(), largos[i]);
                // On the second prompt this also proves that nothing typed into the first one is
                // left over.
                EXPECT_TRUE(frm->TxtFields[i]->text().isEmpty());
            }
            frm->TxtFields[0]->setText(QLatin1String(suc));
            frm->TxtFields[1]->setText(QLatin1String(nro));
            frm->TxtFields[2]->setText(QLatin1String(letra));
            frm->TxtFields[3]->setText(QStringLiteral("FC"));
            return 1;
        });
    };
    const Ventas::MostrarFiltroOCPend mostrar = mostrarFiltroOCPend();
    bool hayError = false;
    escribir("1", "45", "A");
    // The key is point of sale, number and letter joined as typed, with no zeros added: "1", "45"
    // and "A" give "145A". The "FC" typed into the fourth box is not part of it.
    EXPECT_EQ(Ventas::PideComprobanteAplicado(mostrar, hayError), QStringLiteral("145A"));
    EXPECT_FALSE(hayError);
    // The program's road: the form the sales interface installs.
    const Ventas::MostrarFiltroOCPend anterior = Ventas::fijarMostrarFiltroOCPend(mostrarFiltroOCPend());
    escribir("0002", "00000031", "B");
    EXPECT_EQ(Ventas::PideComprobanteAplicado({}, hayError), QStringLiteral("000200000031B"));
    Ventas::fijarMostrarFiltroOCPend(anterior);
    EXPECT_EQ(dialogos->ultimo().nombreFormulario, QStringLiteral("FrmFiltroOCPend"));
    ASSERT_EQ(formularios.size(), 2);
}

} // namespace
