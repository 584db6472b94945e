// The scale from the sales form of the program, on the demo company of the engine of the run: its
// menu opens the scale settings dialog, and "Pesar" without the scale in use says so and opens the
// dialog on the sales weighing's file.
#include "platform/ini.h"
#include "recorrido/programa_prueba.h"
#include "sales/formulario/frmmvvadoza_menu.h"
#include "sales/formulario/frmmvvadoza_menus.h"
#include "weighing/scale/ajustes_balanza.h"
#include "weighing/scale/frmprops.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace recorrido;

class RecorridoBalanza : public VentasEnDemo {
protected:
    void SetUp() override
    {
        VentasEnDemo::SetUp();
        ASSERT_TRUE(carpeta.isValid());
    }
    void TearDown() override
    {
        Ini::fijarCarpetaPrograma({});
        VentasEnDemo::TearDown();
    }
    // The sales form open, the scale settings files in a folder of the test.
    void abrir()
    {
        f = &abrirVentas();
        Ini::fijarCarpetaPrograma(carpeta.path());
    }
    void menu(const char *nombre)
    {
        operador.ejecuta([&] { Vadoza::menus(*f).menus->item(QString::fromLatin1(nombre))->trigger(); });
    }
    QString guardada(const char *clave)
    {
        return Ini::leer(carpeta.filePath(Balanza::ArchivoVadoza), Balanza::SeccionPropiedades,
                         QString::fromLatin1(clave), QStringLiteral("<falta>"));
    }
    QTemporaryDir carpeta;
};

TEST_F(RecorridoBalanza, ElMenuYPesarSinBalanzaAbrenLaConfiguracion)
{
    abrir();
    // "Configurar &Balanza": the dialog, left with Esc: nothing stored.
    operador.espera(QStringLiteral("configuracion"), ventanaDe("frmProps"), [](QWidget *w) {
        EXPECT_EQ(static_cast<frmProps *>(w)->cboSpeed->currentText(), QStringLiteral("9600"));
        QTest::keyClick(w, Qt::Key_Escape);
    });
    menu("Mnu_ConfigBalanza");
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_EQ(guardada("Settings"), QStringLiteral("<falta>"));

    // "Pesar" (F11's menu item) with the scale not in use: the notice, then the dialog on the file of
    // the sales weighing; F2 stores it.
    operador.espera(QStringLiteral("sin balanza"), mensajeCon(QStringLiteral("Debe configurar la balanza")),
                    pulsar(Qt::Key_Return));
    operador.espera(QStringLiteral("configuracion desde pesar"), ventanaDe("frmProps"), [](QWidget *w) {
        auto *d = static_cast<frmProps *>(w);
        EXPECT_EQ(d->reglas.archivo(), Balanza::ArchivoVadoza);
        d->cboSpeed->setCurrentIndex(3);
        QTest::keyClick(d->cboSpeed, Qt::Key_F2);
    });
    menu("Mnu_LeerBalanza");
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u',').toStdString();
    EXPECT_EQ(guardada("Settings"), QStringLiteral("1200,N,8,1"));
    EXPECT_EQ(guardada("USABALANZA"), QStringLiteral("NO"));
}

} // namespace
