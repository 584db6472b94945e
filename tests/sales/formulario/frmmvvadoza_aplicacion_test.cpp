// The sales form's associated-document panel offscreen: the type click shows the title, the
// delivery-run box and the "R" mark, and a credit note asks its password through the prompt once
// per document.
#include "platform/ui/botones_vb.h"
#include "sales/arranque/menu_ventas.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/encabezado/rama_cuenta.h"
#include "sales/entorno_formulario_prueba.h"
#include "sales/formulario/frmimportar.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>

namespace {

// The prompt answered with the text typed, or dismissed (nullptr).
DialogosGuionados::AccionFormulario claveTecleada(const char *clave)
{
    return [clave](QWidget *w) {
        auto *p = dynamic_cast<FrmInputContrasenia *>(w);
        EXPECT_NE(p, nullptr);
        if (!p)
            return 0;
        EXPECT_TRUE(p->txtfields->text().isEmpty());
        if (!clave) {
            p->CmdCancelar_Click();
            return 0;
        }
        p->txtfields->setText(QLatin1String(clave));
        p->CmdAceptar_Click();
        return 1;
    };
}

// On the engine of this run: switching back to the invoice stores this computer's default type.
class PanelEnFormulario : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        prueba::ConEsquema::SetUp();
        ajustes[QStringLiteral("USAMODULOREPARTOS")] = QStringLiteral("SI");
        ajustes[QStringLiteral("INCLUIRENREPARTONC")] = QStringLiteral("SI");
        prueba::abiertoPorOtraVentana(f);
        Vadoza::marco(f).Load(prueba::entornoDeFormulario(
            [this](const QString &clave) { return ajustes.value(clave.toUpper(), QStringLiteral(" ")); },
            {"FC", "NC"}));
        Vadoza::marco(f).ajustesBlanco.mClaveCancelarTPV = Ventas::HashClaveTPV(QStringLiteral("pin7"));
        Vadoza::marco(f).ajustesBlanco.mPedirClaveNC = true;
    }
    void elegir(const char *codigo)
    {
        for (int i = 0; i < Vadoza::encabezado(f).CmbTC->count(); ++i)
            if (Ventas::CodigoDeItem(Vadoza::encabezado(f).CmbTC->itemText(i)) == QLatin1String(codigo))
                Vadoza::encabezado(f).CmbTC->setCurrentIndex(i);
    }
    QHash<QString, QString> ajustes;
    Vadoza::Formulario formulario = Vadoza::crear();
    FrmMvVadoza &f = *formulario;
};

TEST_F(PanelEnFormulario, NotaDeCreditoConSuClaveUnaVezPorDocumento)
{
    elegir("FC");
    EXPECT_EQ(Vadoza::encabezado(f).lblTitulo->text(), u"Cpte Asoc.");
    EXPECT_FALSE(Vadoza::encabezado(f).lblTC->isHidden());

    DialogosDePrueba dialogos;
    dialogos->alMostrar(claveTecleada("nada"));
    dialogos->responder(vbOK);
    elegir("NC");
    EXPECT_EQ(dialogos->vistos().size(), 2u);
    EXPECT_EQ(dialogos->ultimo().texto, u"CLAVE INCORRECTA, INTENTELO NUEVAMENTE");
    EXPECT_EQ(Vadoza::marco(f).estado.FNTC(), u"FC"); // back on the invoice
    EXPECT_EQ(Ventas::CodigoDeItem(Vadoza::encabezado(f).CmbTC->currentText()), u"FC");
    dialogos->limpiar();

    dialogos->alMostrar(claveTecleada(" PIN7 "));
    elegir("NC");
    EXPECT_EQ(dialogos->vistos().size(), 1u);
    EXPECT_EQ(Vadoza::marco(f).estado.FNTC(), u"NC");
    EXPECT_EQ(Vadoza::encabezado(f).lblTitulo->text(), u"Aplicacion");
    EXPECT_TRUE(Vadoza::encabezado(f).lblTC->isHidden());
    // A credit note may join a delivery run here; the box's tick is the save's.
    EXPECT_FALSE(Vadoza::encabezado(f).ChkReparto->isHidden());
    Vadoza::encabezado(f).ChkReparto->setChecked(true);
    EXPECT_EQ(Vadoza::encabezado(f).ramaCuenta->estado.ChkReparto, 1);
    EXPECT_TRUE(Vadoza::encabezado(f).ramaCuenta->estado.ChkRepartoDisponible);
    EXPECT_TRUE(Vadoza::encabezado(f).ChkMiPymeRechazado->isHidden()); // not a MiPyME note
    dialogos->limpiar();

    // Back and forth within the document: no second prompt.
    elegir("FC");
    elegir("NC");
    EXPECT_TRUE(dialogos->vistos().isEmpty());
    // An invoice takes goods out of stock: the box stays, with its tick.
    elegir("FC");
    EXPECT_FALSE(Vadoza::encabezado(f).ChkReparto->isHidden());
    EXPECT_EQ(Vadoza::encabezado(f).ramaCuenta->estado.ChkReparto, 1);
}

} // namespace
