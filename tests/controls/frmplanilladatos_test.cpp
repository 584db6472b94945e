// The data sheet window and its grid: settings handed over on load, paging, resizing, failures.
#include "controls/frmplanilladatos.h"
#include "controls/kddbgrid.h"
#include "db/db_prueba.h"
#include "support/dialogos_prueba.h"

#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QTableView>

namespace {

// Runs the data sheet window, and the grid's model alone, against a table built in the test
// database. SetUp puts that database's connection string in the shared gDB_Dll object after the
// base SetUp has made the database and before a window is shown, because the window hands the
// string to its grid. The tests set sql and PrimaryKey before show, whose load passes them on, and
// then read the result through the grid's view, model and last error.
class PlanillaDatos : public prueba::ConObjetoDB {
protected:
    void SetUp() override
    {
        ConObjetoDB::SetUp();
        gDB_Dll().gConnString = base->cadena();
    }
    // A table of n rows: ID 1..n and NOMBRE "fila <ID>".
    void crearTabla(int n)
    {
        ADODB::Connection cn;
        cn.Open(base->cadena());
        cn.Execute(
            QStringLiteral("CREATE TABLE TA_PLANILLA (ID INT NOT NULL PRIMARY KEY, NOMBRE VARCHAR(20))"));
        // Rows go in by batches of 500 to a statement, so 2500 rows take five. The i <= n test
        // cuts a last batch short, and n = 0 inserts nothing.
        for (int desde = 1; desde <= n; desde += 500) {
            QStringList filas;
            for (int i = desde; i < desde + 500 && i <= n; ++i)
                filas << QStringLiteral("(%1, 'fila %1')").arg(i);
            cn.Execute(QStringLiteral("INSERT INTO TA_PLANILLA (ID, NOMBRE) VALUES ") + filas.join(u','));
        }
    }
};

TEST_F(PlanillaDatos, LoadHandsTheSettingsToTheGridWhichPagesTheRows)
{
    crearTabla(2500);
    DialogosDePrueba dialogos;
    frmPlanillaDatos f;
    f.sql = QStringLiteral("SELECT ID, NOMBRE FROM TA_PLANILLA ORDER BY ID");
    f.PrimaryKey = QStringLiteral("ID");
    f.show();

    EXPECT_EQ(f.windowTitle(), QStringLiteral("Planilla de Datos"));
    KdDbGridUDB *g = f.KdDbGridUDB1;
    EXPECT_TRUE(g->pColorIntercalado);
    EXPECT_TRUE(g->Columnas);
    EXPECT_EQ(g->PageSize, 2000);
    EXPECT_EQ(g->PrimaryKey, QStringLiteral("ID"));
    EXPECT_EQ(g->sql, f.sql);
    EXPECT_EQ(g->pConnString, gDB_Dll().gConnString);
    EXPECT_EQ(g->ultimoError(), QString());
    EXPECT_TRUE(g->vista()->alternatingRowColors());
    EXPECT_TRUE(g->vista()->horizontalHeader()->isVisibleTo(g));

    ASSERT_EQ(g->modelo()->columnCount(), 2);
    EXPECT_EQ(g->modelo()->headerData(1, Qt::Horizontal).toString().toUpper(), QStringLiteral("NOMBRE"));
    EXPECT_GE(g->modelo()->rowCount(), 2000); // the view asks for the next page when it needs it
    // clave takes a row counted from 0, so row 9 holds ID 10.
    EXPECT_EQ(g->clave(9).CLng(), 10);
}

TEST_F(PlanillaDatos, TheGridModelReadsAPageAtATime)
{
    crearTabla(2500);
    ADODB::Connection cn;
    cn.Open(base->cadena());
    // The model takes ownership of the recordset. The connection is declared before the model and
    // so is destroyed after it.
    auto rs = std::make_unique<ADODB::Recordset>();
    rs->Open(QStringLiteral("SELECT ID, NOMBRE FROM TA_PLANILLA ORDER BY ID"), cn);
    ModeloKdDbGrid m;
    m.cargar(std::move(rs), 2000);
    ASSERT_EQ(m.columnCount(), 2);
    EXPECT_EQ(m.rowCount(), 2000);
    EXPECT_TRUE(m.canFetchMore({}));
    // The tester's own checks ask for more rows: the second page comes in.
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Whether or not the tester has already fetched the last 500 rows, this call must end at 2500,
    // with none repeated.
    m.fetchMore({});
    EXPECT_EQ(m.rowCount(), 2500);
    EXPECT_FALSE(m.canFetchMore({}));
    EXPECT_EQ(m.data(m.index(2499, 1)).toString(), QStringLiteral("fila 2500"));
    // Row headers count from 1 while model rows count from 0.
    EXPECT_EQ(m.headerData(0, Qt::Vertical).toInt(), 1);
    m.vaciar();
    EXPECT_EQ(m.rowCount(), 0);
}

TEST_F(PlanillaDatos, ResizingLeavesAHundredTwipsEachWay)
{
    frmPlanillaDatos f;
    f.show();
    // Sizes set in code are in twips: 6000 - 100 = 5900 and 4000 - 100 = 3900.
    f.setWidth(6000);
    f.setHeight(4000);
    EXPECT_FLOAT_EQ(f.KdDbGridUDB1->Width(), 5900);
    EXPECT_FLOAT_EQ(f.KdDbGridUDB1->Height(), 3900);
    // Resized by the operator: the window's outer size less 100 twips (about 7 pixels).
    f.resize(500, 300);
    // The expected size starts from the outer frame, since a platform may add borders. Without
    // any, 500 - 6.67 = 493.33 rounds to 493 pixels and 300 gives 293.
    const QSize exterior = f.frameGeometry().size();
    EXPECT_EQ(f.KdDbGridUDB1->size(),
              QSize(qRound(exterior.width() - 100 / 15.0), qRound(exterior.height() - 100 / 15.0)));
}

TEST_F(PlanillaDatos, EmptyOrFailingQueriesStillOpenTheWindowWithoutMessages)
{
    DialogosDePrueba dialogos; // fails the test on any dialog
    // One query is empty and the other names a missing table. Each gets a new window, so the error
    // of the first cannot satisfy the check on the second.
    for (const QString &consulta : {QString(), QStringLiteral("SELECT * FROM NO_EXISTE")}) {
        frmPlanillaDatos f;
        f.sql = consulta;
        f.show();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.KdDbGridUDB1->sql, consulta);
        EXPECT_EQ(f.KdDbGridUDB1->PrimaryKey, QString());
        EXPECT_EQ(f.KdDbGridUDB1->modelo()->rowCount(), 0);
        // The failure is kept here for the caller instead of being shown.
        EXPECT_FALSE(f.KdDbGridUDB1->ultimoError().isEmpty());
    }
}

} // namespace
