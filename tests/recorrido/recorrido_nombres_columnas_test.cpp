// The names a query's columns are shown by, on the demo company of the engine of the run: every
// column of a table and of a view read with «SELECT *» is titled as the schema spells it (the
// PostgreSQL server keeps it in lower case), in the lookup list as in the fields; an alias keeps the
// query's own spelling in the list; a row of the table is added and changed through those names.
#include "db/db_dll.h"
#include "lookup/lib_clscons3.h"
#include "lookup/lib_frmcons3.h"
#include "recorrido/programa_prueba.h"

#include <QTreeWidget>

namespace {

using namespace recorrido;

class RecorridoNombresColumnas : public VentasEnDemo {
protected:
    // The program started, its connection to the company open.
    void SetUp() override
    {
        VentasEnDemo::SetUp();
        f = &abrirVentas();
    }

    QStringList nombres(const QString &sql)
    {
        QStringList n;
        const auto rs = gDB_Dll().gCnn().Execute(sql);
        for (int i = 0; rs && i < rs->FieldCount(); ++i)
            n << rs->Fields(i).Name();
        return n;
    }

    // The titles of the lookup list over `sql`, closed without a choice.
    QStringList titulosDeLaLista(const QString &sql)
    {
        QStringList titulos;
        operador.espera(QStringLiteral("lista"), ventanaDe("Lib_FrmCons3"), [&](QWidget *w) {
            auto *lista = dynamic_cast<Lib_FrmCons3 *>(w);
            ASSERT_NE(lista, nullptr);
            for (int c = 0; c < lista->ListView1->columnCount(); ++c)
                titulos << lista->ListView1->headerItem()->text(c);
            lista->CmdCancelar->click();
        });
        operador.ejecuta([&] {
            Lib_ClsCons3 consulta;
            QString campo, where;
            consulta.CampoDevuelto = QStringLiteral("Codigo");
            consulta.ConsultaSearch(sql, consulta.CmpsDevueltos, QString(), campo, where);
        });
        return titulos;
    }
};

const QStringList ColumnasProgramacion = {QStringLiteral("ID"),        QStringLiteral("Codigo"),
                                          QStringLiteral("SECUENCIA"), QStringLiteral("ACTIVO"),
                                          QStringLiteral("HsDesde"),   QStringLiteral("HsHasta"),
                                          QStringLiteral("Alas"),      QStringLiteral("CadaHs"),
                                          QStringLiteral("CadaMes"),   QStringLiteral("Mantenimiento"),
                                          QStringLiteral("Condicion")};

TEST_F(RecorridoNombresColumnas, LosTitulosDeUnaListaSonLosDelEsquema)
{
    const QStringList programacion = nombres(QStringLiteral("SELECT * FROM MA_PROGRAMACION_MANTENIMIENTO"));
    EXPECT_EQ(programacion.mid(0, ColumnasProgramacion.size()), ColumnasProgramacion);
    const QStringList equipos = nombres(QStringLiteral("SELECT * FROM V_MA_MANTENIMIENTOS"));
    const QStringList primerasDeEquipos = {QStringLiteral("CODIGO"),          QStringLiteral("DESCRIPCION"),
                                           QStringLiteral("CUENTA"),          QStringLiteral("serie"),
                                           QStringLiteral("modelo"),          QStringLiteral("idtipo"),
                                           QStringLiteral("Idmantenimiento"), QStringLiteral("HsActuales")};
    EXPECT_EQ(equipos.mid(0, primerasDeEquipos.size()), primerasDeEquipos);
    EXPECT_EQ(titulosDeLaLista(QStringLiteral("SELECT * FROM V_MA_MANTENIMIENTOS")), equipos);
    EXPECT_EQ(
        titulosDeLaLista(QStringLiteral("SELECT Codigo AS CodEquipo, Descripcion FROM V_MA_MANTENIMIENTOS")),
        (QStringList{QStringLiteral("CodEquipo"), QStringLiteral("Descripcion")}));
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
}

TEST_F(RecorridoNombresColumnas, UnaFilaSeGrabaPorLosNombresQueMuestra)
{
    ADODB::Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM MA_PROGRAMACION_MANTENIMIENTO WHERE 1 = 0"), gDB_Dll().gCnn(),
            ADODB::adOpenDynamic, ADODB::adLockOptimistic);
    rs.AddNew();
    rs.Fields(QStringLiteral("Codigo")).setValue(Valor(QStringLiteral("EQ-0001")));
    rs.Fields(QStringLiteral("SECUENCIA")).setValue(Valor(1));
    rs.Fields(QStringLiteral("HsDesde")).setValue(Valor(QStringLiteral("100")));
    rs.Update();
    EXPECT_EQ(rs.Fields(1).Name(), QStringLiteral("Codigo"));
    rs.Fields(QStringLiteral("Mantenimiento")).setValue(Valor(QStringLiteral("CAMBIO DE ACEITE")));
    rs.Update();
    const auto leido = gDB_Dll().gCnn().Execute(
        QStringLiteral("SELECT HsDesde, Mantenimiento FROM MA_PROGRAMACION_MANTENIMIENTO WHERE Codigo = ?"),
        {Valor(QStringLiteral("EQ-0001"))});
    ASSERT_TRUE(leido && !leido->Eof());
    EXPECT_EQ(leido->Fields(0).Value().texto(), QStringLiteral("100"));
    EXPECT_EQ(leido->Fields(1).Value().texto(), QStringLiteral("CAMBIO DE ACEITE"));
}

} // namespace
