// The replenishment family choice on both engines: one line per family group in the order of its
// first row, the proposed line, the ways out, and a failing query reaching the caller.
#include "stock/filtro_reposicion.h"

#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>

namespace {

using Stock::FiltroReposicion;

class FiltroReposicionEnBase : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        db->gCnn().Execute(QStringLiteral("CREATE TABLE FALTANTES (ORDEN int, IdFamilia varchar(15) NULL)"));
        for (const char *f : {"ABC123", "xy12"})
            db->gCnn().Execute(
                QStringLiteral("INSERT INTO V_TA_FAMILIAS (IdFamilia, Descripcion) VALUES (?, ?)"),
                {Valor(QLatin1String(f)), Valor(QStringLiteral("Desc ") + QLatin1String(f))});
    }
    void faltantes(std::initializer_list<const char *> familias)
    {
        int orden = 0;
        for (const char *f : familias)
            db->gCnn().Execute(QStringLiteral("INSERT INTO FALTANTES (ORDEN, IdFamilia) VALUES (?, ?)"),
                               {Valor(++orden), f ? Valor(QLatin1String(f)) : Valor::Null()});
    }
    static QString consulta() { return QStringLiteral("SELECT IdFamilia FROM FALTANTES ORDER BY ORDEN"); }
};

TEST_F(FiltroReposicionEnBase, UnaLineaPorGrupoEnElOrdenDeSuPrimeraFila)
{
    faltantes({"ABC1234", nullptr, "ABC1239", "", "xy12", "abc123X", "ZZZ999Q"});
    FiltroReposicion r;
    r.sql = consulta();
    r.CargarFamilias();
    EXPECT_EQ(r.lstFamilias, (QStringList{QStringLiteral("ABC123 - Desc ABC123"),
                                          QStringLiteral("xy12 - Desc xy12"), QStringLiteral("ZZZ999 - ")}));
    // sIndex 0 proposes the second line.
    EXPECT_EQ(r.ListIndex, 1);
    // Loading again starts afresh; sIndex 2 of three lines proposes none.
    r.sIndex = 2;
    r.CargarFamilias();
    EXPECT_EQ(r.lstFamilias.size(), 3);
    EXPECT_EQ(r.ListIndex, -1);
}

TEST_F(FiltroReposicionEnBase, SalidasYLoQueQuedaDeUnUsoAlSiguiente)
{
    faltantes({"ABC1234", "xy12", "ZZZ999"});
    FiltroReposicion r;
    r.sql = consulta();
    r.sIndex = 2;
    r.CargarFamilias();
    // No line and the box clear: the dialog stays open.
    r.CmdAceptar_Click();
    EXPECT_FALSE(r.OK);
    EXPECT_FALSE(r.Oculto);
    // Enter on a line accepts it.
    r.ListIndex = 1;
    r.lstFamilias_KeyPress(13);
    EXPECT_TRUE(r.OK);
    EXPECT_TRUE(r.Oculto);
    EXPECT_FALSE(r.ReponerTodas);
    EXPECT_EQ(r.FamiliaSeleccionada, QStringLiteral("xy12"));
    EXPECT_EQ(r.sIndex, 1);

    // The next use proposes the line after it; a double click on the first line accepts that one.
    r.Oculto = false;
    r.CargarFamilias();
    EXPECT_EQ(r.ListIndex, 2);
    r.lstFamilias_DblClick(0);
    EXPECT_EQ(r.FamiliaSeleccionada, QStringLiteral("ABC123"));
    EXPECT_EQ(r.sIndex, 0);

    // Cancel keeps the family and sIndex of the previous use.
    r.CargarFamilias();
    r.CmdCancelar_Click();
    EXPECT_FALSE(r.OK);
    EXPECT_EQ(r.FamiliaSeleccionada, QStringLiteral("ABC123"));
    EXPECT_EQ(r.sIndex, 0);

    // Ticked: all families, the family and sIndex untouched; the box stays ticked for the next use.
    r.chkReponerTodas = true;
    r.ListIndex = -1;
    r.CmdAceptar_Click();
    EXPECT_TRUE(r.OK);
    EXPECT_TRUE(r.ReponerTodas);
    EXPECT_EQ(r.FamiliaSeleccionada, QStringLiteral("ABC123"));
    r.CargarFamilias();
    EXPECT_TRUE(r.chkReponerTodas);

    // Without a window installed, or closed by its box: Cancel.
    r.OK = true;
    Stock::MostrarFiltroReposicion(r);
    EXPECT_FALSE(r.OK);
}

TEST_F(FiltroReposicionEnBase, SinFilasUnaListaVacia)
{
    FiltroReposicion r;
    r.sql = consulta();
    r.CargarFamilias();
    EXPECT_TRUE(r.lstFamilias.isEmpty());
    EXPECT_EQ(r.ListIndex, -1);
    r.CmdAceptar_Click();
    EXPECT_FALSE(r.OK);
}

// A query that fails is shown by the data layer and then reaches the caller's trap.
TEST_F(FiltroReposicionEnBase, UnaConsultaQueFallaLlegaAlLlamador)
{
    DialogosDePrueba dialogos;
    dialogos->responder(vbAbort);
    FiltroReposicion r;
    r.sql = QStringLiteral("SELECT IdFamilia FROM NO_EXISTE");
    EXPECT_THROW(r.CargarFamilias(), ErrorVB);
    EXPECT_TRUE(r.lstFamilias.isEmpty());
}

} // namespace
