// The sales form's command bar offscreen: the window's close request goes through the bar's close
// and its password prompt, and the menu's "Grabar" presses the save road.
#include "controls/utiljix.h"
#include "document/clstotales.h"
#include "platform/botones_vb.h"
#include "sales/entorno_formulario_prueba.h"
#include "sales/frmimportar.h"
#include "sales/frmmvvadoza.h"
#include "sales/tipos_comprobante.h"
#include "support/dialogos_prueba.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// A form opened by another window on an invoice of 150 whose close asks the password "pin7".
struct FormularioConClave {
    FrmMvVadoza f;
    FormularioConClave()
    {
        prueba::abiertoPorOtraVentana(f);
        f.Load(prueba::entornoDeFormulario(prueba::sinAjustes, {"FC", "RM"}));
        for (int i = 0; i < f.CmbTC->count(); ++i)
            if (Ventas::CodigoDeItem(f.CmbTC->itemText(i)) == QLatin1String("FC"))
                f.CmbTC->setCurrentIndex(i);
        prueba::lineaDeArticulos(f);
        f.totales->mTotal = Moneda::desdeTexto(QStringLiteral("150"));
        f.ajustesBlanco.mClaveCancelarTPV = QStringLiteral("pin7");
    }
};

// The prompt's answer: the text typed and accepted, or dismissed (nullptr).
DialogosGuionados::AccionFormulario responde(const char *clave)
{
    return [clave](QWidget *w) {
        auto *p = dynamic_cast<FrmInputContrasenia *>(w);
        EXPECT_NE(p, nullptr);
        if (!p)
            return 0;
        EXPECT_TRUE(p->ImgCandado->isVisibleTo(p));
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

TEST(FrmMvVadozaBarra, CerrarLaVentanaPideLaClaveYElRechazoLaDejaAbierta)
{
    FormularioConClave m;
    FrmMvVadoza &f = m.f;
    ASSERT_EQ(f.estado.FNTC(), QStringLiteral("FC"));
    f.show();
    f.estado.txtfields[0].Text = QStringLiteral("C1"); // typed: the state and its box
    f.txtfields[0]->setText(QStringLiteral("C1"));
    DialogosDePrueba dialogos;
    dialogos->alMostrar(responde(nullptr));
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.txtfields[0]->text(), QStringLiteral("C1"));
    EXPECT_TRUE(f.UtilJix1->Enabled().CBool());

    dialogos->alMostrar(responde(" PIN7 "));
    EXPECT_TRUE(f.close());
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(f.pAceptar);
}

TEST(FrmMvVadozaBarra, ElMenuGrabarLlevaAlCaminoDeGrabacion)
{
    FormularioConClave m;
    FrmMvVadoza &f = m.f;
    QList<std::int16_t> dias;
    f.comandos->pasos.Grabar = [&](std::int16_t d) {
        EXPECT_FALSE(f.UtilJix1->Enabled().CBool());
        dias << d;
    };
    f.MnuGrabar->trigger();
    EXPECT_EQ(dias, QList<std::int16_t>{0});
    EXPECT_TRUE(f.UtilJix1->Enabled().CBool());
    EXPECT_FALSE(f.comandos->mProcesando);
}

} // namespace
