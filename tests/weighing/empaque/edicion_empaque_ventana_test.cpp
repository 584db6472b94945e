// The packing window with its box grid editing and field lookups, offscreen on both engines: a
// double click in edit mode opens the cell editor over the box's pieces and Enter writes what was
// typed; "Consultar" on the run field lists the runs and loads the one chosen, F5 on the troop
// field opens nothing.
#include "weighing/empaque/edicion_empaque_ventana.h"

#include "document/grilla/grilla_flex_vista.h"
#include "lookup/consulta_prueba.h"
#include "lookup/ventanas_consulta.h"
#include "weighing/empaque/empaque_prueba.h"
#include "weighing/empaque/frmempaque2024.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Drives the window with real mouse and key events, so each check passes through the event wiring
// as well as the station's logic. Runs 5 and 6 hold one box each, of 30 and 44 kg, which lets a
// weight in row 1 tell which run is loaded.
class VentanaEdicionEmpaque : public prueba::ConEmpaque {
protected:
    void SetUp() override
    {
        ConEmpaque::SetUp();
        articulo(QStringLiteral("A12"), QStringLiteral("PALETA"));
        cabecera(5);
        cabecera(6);
        caja(5, 1, QStringLiteral("A12"), 30);
        caja(6, 1, QStringLiteral("A12"), 44);
        // Each lookup opened takes the next queued action; with the queue empty it gets a default,
        // empty one.
        anterior = VentanasConsulta::fijarFabricaLista([this]() -> std::unique_ptr<FormularioConsultaLista> {
            prueba::AccionForma a;
            if (!acciones.empty()) {
                a = std::move(acciones.front());
                acciones.pop_front();
            }
            return std::make_unique<prueba::FormaGuionada>(std::move(a), vistas, descargas);
        });
        f = std::make_unique<frmEmpaque2024>();
        v = new EdicionEmpaqueVentana(*f);
        f->estacion.Form_Load(QStringLiteral("Edita"));
        f->mostrar();
        f->show();
        f->activateWindow();
        // QApplication::focusWidget() is null unless a window of the application is active, so the
        // focus check needs this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
        f->txtfields[6]->setText(QStringLiteral("5"));
        f->CmdIniciar_Click();
    }
    void TearDown() override
    {
        // The window goes first, while the factory and the lists it writes to are still in place.
        f.reset();
        EXPECT_TRUE(acciones.empty()) << "lookup answers left unused";
        VentanasConsulta::fijarFabricaLista(std::move(anterior));
        ConEmpaque::TearDown();
    }
    // visualRect gives viewport coordinates, so clicks at this point must be sent to the viewport,
    // not to the view.
    QPoint centro(int fila, int col) const
    {
        return f->MSFlexGrid5->visualRect(f->estacion.MSFlexGrid5.index(fila, col)).center();
    }

    VentanasConsulta::FabricaLista anterior;
    std::deque<prueba::AccionForma> acciones;
    QList<prueba::FormaVista> vistas;
    int descargas = 0;
    std::unique_ptr<frmEmpaque2024> f;
    EdicionEmpaqueVentana *v = nullptr;
};

TEST_F(VentanaEdicionEmpaque, UnDobleClicAbreElEditorYEnterLoEscribe)
{
    QWidget *vp = f->MSFlexGrid5->viewport();
    QTest::mouseClick(vp, Qt::LeftButton, {}, centro(1, Empaque::ColCajas::Kg));
    EXPECT_TRUE(f->estacion.FilaSeleccionada);
    QTest::mouseDClick(vp, Qt::LeftButton, {}, centro(1, Empaque::ColCajas::Kg));
    ASSERT_TRUE(v->txtEdit->isVisible());
    // The weight was clicked, but the editor opens over the pieces: 3, as caja() stores, not 30.
    EXPECT_EQ(v->txtEdit->text(), QStringLiteral("3"));
    EXPECT_EQ(QApplication::focusWidget(), v->txtEdit);
    // Without the selection the 7 would join the 3 already there instead of replacing it.
    v->txtEdit->selectAll();
    QTest::keyClicks(v->txtEdit, QStringLiteral("7"));
    QTest::keyClick(v->txtEdit, Qt::Key_Return);
    EXPECT_FALSE(v->txtEdit->isVisible());
    EXPECT_EQ(f->estacion.MSFlexGrid5.TextMatrix(1, Empaque::ColCajas::Bultos), QStringLiteral("7"));
}

TEST_F(VentanaEdicionEmpaque, ConsultarCargaLaOrdenElegidaYF5EnLaTropaNoAbreNada)
{
    f->txtfields[7]->setFocus();
    QApplication::processEvents();
    QTest::keyClick(f->txtfields[7], Qt::Key_F5);
    EXPECT_TRUE(vistas.isEmpty());

    f->txtfields[6]->setFocus();
    QApplication::processEvents();
    // Queued before the click, because the lookup is answered while click() runs.
    acciones.push_back(
        [](prueba::FormaGuionada &fg) { fg.elegir(QStringLiteral("IDPREPARACION"), QStringLiteral("6")); });
    f->CmdConsulta->click();
    EXPECT_EQ(vistas.size(), 1);
    EXPECT_EQ(f->txtfields[6]->text(), QStringLiteral("6"));
    // 44 is run 6's box; run 5's 30 here would mean that only the field had changed.
    EXPECT_EQ(f->estacion.MSFlexGrid5.TextMatrix(1, Empaque::ColCajas::Kg), QStringLiteral("44"));
}

} // namespace
