#pragma once
// The sales form offscreen on the demo company of the engine of this run, opened by another window
// for the user "ADMIN" (cleared at the end of the test).
//
//   class MiPrueba : public prueba::FormularioEnDemo {
//   protected:
//       void SetUp() override { FormularioEnDemo::SetUp(); abrir(prueba::sinAjustes, {"FC"}); }
//   };
//   EXPECT_EQ(campo("CUENTA"), QStringLiteral("C001"));

#include "db/modglobal_sesion.h"
#include "sales/entorno_formulario_prueba.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "schema/demo.h"
#include "support/esquema_prueba.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <QLineEdit>

namespace prueba {

class FormularioEnDemo : public ConEsquema {
protected:
    // Creates the demo company and loads the form with these settings and document types.
    void abrir(std::function<QString(const QString &)> cfg, std::initializer_list<const char *> tipos)
    {
        Demo::crearEmpresaDemo(db->gCnn(), QStringLiteral("ADMIN"), QStringLiteral("x"));
        ModGlobal::gUsuarioLogeado = QStringLiteral("ADMIN");
        abiertoPorOtraVentana(f);
        Vadoza::marco(f).Load(entornoDeFormulario(std::move(cfg), tipos));
    }
    void TearDown() override
    {
        ModGlobal::gUsuarioLogeado.clear();
        ConEsquema::TearDown();
    }
    // The text of the header box of that data field.
    QString &campo(const char *dataField)
    {
        return Vadoza::marco(f)
            .estado.txtfields[std::size_t(Vadoza::marco(f).estado.IndiceCampo(QLatin1String(dataField)))]
            .Text;
    }

    // The operator types into a header field and presses Enter; true when it stands.
    bool teclear(const char *dataField, const QString &texto)
    {
        const int i = Vadoza::marco(f).estado.IndiceCampo(QLatin1String(dataField));
        Vadoza::marco(f).estado.txtfields[std::size_t(i)].Text = texto;
        Vadoza::encabezado(f).txtfields[std::size_t(i)]->setText(texto);
        std::int16_t enter = 13;
        Vadoza::encabezado(f).txtfields_KeyDown(i, enter, 0);
        return !Vadoza::marco(f).estado.mHayError;
    }

    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
};

} // namespace prueba
