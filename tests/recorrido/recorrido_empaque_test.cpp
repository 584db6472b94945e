// The packing station as the program's first window, on the demo company of the engine of the run:
// primary packing asks the species and starts on the first run, "Nueva" keeps an unused run, and
// closing the station keeps its copies and ends the program through its closing routine; edit and
// secondary packing from the command line, without the species.
#include "lookup/lib_frmcons3.h"
#include "recorrido/programa_prueba.h"
#include "startup/barra_estado_ui.h"
#include "weighing/empaque/frmempaque2024.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

using namespace recorrido;

class RecorridoEmpaque : public ProgramaEnDemo {
protected:
    // The species menu answered with its line `fila` (0 OVINO, 1 BOVINO).
    void especie(int fila)
    {
        operador.espera(QStringLiteral("especie"), ventanaDe("Lib_FrmCons3"), [fila](QWidget *w) {
            auto *menu = dynamic_cast<Lib_FrmCons3 *>(w);
            ASSERT_NE(menu, nullptr);
            menu->ListView1->setCurrentItem(menu->ListView1->topLevelItem(fila));
            menu->CmdAceptar->click();
        });
    }
    frmEmpaque2024 *abrir(const QString &linea = {})
    {
        frmEmpaque2024 *f = nullptr;
        operador.ejecuta([&] { f = dynamic_cast<frmEmpaque2024 *>(&abrirEmpaque(linea)); });
        return f;
    }
};

TEST_F(RecorridoEmpaque, PrimarioPideLaEspecieYAlCerrarTerminaElPrograma)
{
    especie(0);
    frmEmpaque2024 *f = abrir();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(f->estacion.EsOvino);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("EMPAQUE PRIMARIO"));
    EXPECT_EQ(f->CmdPrimario->text(), QStringLiteral("Imprimir Etiqueta primaria(interna)"));
    EXPECT_EQ(f->txtfields[6]->text(), QStringLiteral("1"));
    EXPECT_FALSE(f->txtfields[4]->isEnabled());
    EXPECT_FALSE(f->cmdConfirmar->isVisibleTo(f));
    EXPECT_FALSE(f->sbStatusBar->barra().Panels(QStringLiteral("USUARIO")).Text.trimmed().isEmpty());

    // "Nueva" on an empty run table keeps run 1, asks the species and writes no header.
    especie(1);
    operador.ejecuta([&] { QTest::mouseClick(f->CmdNueva, Qt::LeftButton); });
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(f->txtfields[6]->text(), QStringLiteral("1"));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_TROPA_EMPAQUE_CAB")).CLng(), 0);

    // "Cancelar" keeps the run and the date.
    const QString fecha = f->txtfields[4]->text();
    operador.ejecuta([&] { QTest::mouseClick(f->CmdInicializa, Qt::LeftButton); });
    EXPECT_EQ(f->txtfields[6]->text(), QStringLiteral("1"));
    EXPECT_EQ(f->txtfields[4]->text(), fecha);
    EXPECT_FALSE(f->FrmBalanza->isEnabled());

    EXPECT_TRUE(valor(QStringLiteral("SELECT MAX(EGRESO) FROM CONTROL_ACCESO")).esNull());
    operador.ejecuta([&] { QTest::mouseClick(f->CmdCancelar, Qt::LeftButton); });
    EXPECT_FALSE(valor(QStringLiteral("SELECT MAX(EGRESO) FROM CONTROL_ACCESO")).esNull());
    EXPECT_EQ(
        valor(QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'CopiasEmpaquePrimario'"))
            .textoNoNulo()
            .trimmed(),
        QStringLiteral("1"));
}

TEST_F(RecorridoEmpaque, EdicionYSecundarioNoPidenLaEspecie)
{
    frmEmpaque2024 *f = abrir(QStringLiteral("@ParametroAdicional=Edita;"));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(f->lblTitulo->text(), QStringLiteral("EDICION DE EMPAQUE"));
    EXPECT_TRUE(f->cmdConfirmar->isVisibleTo(f));
    EXPECT_FALSE(f->FrmBalanza->isEnabled() || f->FrmFaena->isEnabled());
    operador.ejecuta([&] { f->close(); });

    f = abrir(QStringLiteral("@ParametroAdicional=S;"));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("EMPAQUE SECUNDARIO"));
    EXPECT_EQ(f->CmdPrimario->text(), QStringLiteral("Imprimir Etiqueta Secundaria(Externa)"));
    EXPECT_FALSE(f->FrmFaena->isEnabled());
}

} // namespace
