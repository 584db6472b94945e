// The article loading filters and the replenishment family choice in the program, on the demo
// company of the engine of the run: the windows the program installs, typed on by the operator, give
// the condition that picks the demo's articles and the family group to replenish.
#include "recorrido/programa_prueba.h"

#include "db/db_dll.h"
#include "stock/filtro_reposicion.h"
#include "stock/frmfiltroreposicion.h"
#include "stock/frmfiltroscarga.h"
#include "support/esquema_prueba.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

using namespace recorrido;

class RecorridoFiltrosCarga : public VentasEnDemo {};

TEST_F(RecorridoFiltrosCarga, LosFiltrosEligenLosArticulosYLaFamiliaAReponer)
{
    f = &abrirVentas();
    Stock::FiltrosCarga filtros;
    filtros.SinComodato = true;
    filtros.FiltrosFamilias = true;
    operador.espera(QStringLiteral("filtros de carga"), ventanaDe("FrmFiltrosCarga"), [](QWidget *w) {
        auto *v = static_cast<FrmFiltrosCarga *>(w);
        QLineEdit *familias = v->campo(QStringLiteral("Familias"));
        familias->setFocus();
        teclear(familias, QStringLiteral("HERRAMIENTAS , INSUMOS"));
        QTest::keyClick(familias, Qt::Key_Return);
        QTest::mouseClick(v->cmdFiltrosFlias, Qt::LeftButton);
    });
    operador.ejecuta([&] { Stock::MostrarFiltrosCarga(filtros); });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_FALSE(filtros.Cancelar);
    EXPECT_TRUE(filtros.FiltrosFamilias);
    const QString articulos = QStringLiteral("SELECT IdFamilia FROM V_MA_ARTICULOS") + filtros.Where;
    // The codes typed come as values bound to the condition's markers.
    EXPECT_EQ(filtros.WhereValores,
              (QList<Valor>{Valor(QStringLiteral("HERRAMIENTAS")), Valor(QStringLiteral("INSUMOS"))}));
    const auto elegidos = prueba::filasDe(gDB_Dll().gCnn(), articulos, filtros.WhereValores);
    EXPECT_EQ(
        elegidos.size(),
        filas(QStringLiteral("SELECT IDARTICULO FROM V_MA_ARTICULOS WHERE IdFamilia IN ('HERRAMIENTAS', "
                             "'INSUMOS')"))
            .size());
    ASSERT_FALSE(elegidos.isEmpty());

    // The family groups of those articles; the operator takes the one proposed.
    Stock::FiltroReposicion reposicion;
    reposicion.sql = articulos + QStringLiteral(" ORDER BY IdFamilia");
    reposicion.valores = filtros.WhereValores;
    reposicion.CargarFamilias();
    EXPECT_EQ(reposicion.lstFamilias,
              (QStringList{QStringLiteral("HERRAM - "), QStringLiteral("INSUMO - ")}));
    operador.espera(QStringLiteral("familia a reponer"), ventanaDe("FrmFiltroReposicion"), [](QWidget *w) {
        auto *v = static_cast<FrmFiltroReposicion *>(w);
        EXPECT_EQ(v->lstFamilias->currentRow(), 1);
        QTest::mouseClick(v->CmdAceptar, Qt::LeftButton);
    });
    operador.ejecuta([&] { Stock::MostrarFiltroReposicion(reposicion); });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(reposicion.OK);
    EXPECT_FALSE(reposicion.ReponerTodas);
    EXPECT_EQ(reposicion.FamiliaSeleccionada, QStringLiteral("INSUMO"));
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
}

} // namespace
