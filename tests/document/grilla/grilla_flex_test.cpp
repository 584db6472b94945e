// The grid model of the line grids: cells, rows and columns, the current cell and its events, cell
// formats, numbers in cells, geometry, and the errors of a row or column outside the grid.
#include "document/grilla/grilla_flex.h"
#include "platform/errorvb.h"
#include "platform/moneda.h"

#include <functional>
#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace {

class GrillaFlexTest : public ::testing::Test {
protected:
    GrillaFlex g;
    QAbstractItemModelTester tester{&g, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(GrillaFlexTest, FilasColumnasYTextos)
{
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.Cols(), 2);
    g.setCols(5);
    g.setRows(g.Rows() + 1);
    g.setTextMatrix(0, 1, QStringLiteral("Descripción"));
    g.setTextMatrix(2, 4, QStringLiteral("x"));
    EXPECT_EQ(g.TextMatrix(2, 4), QStringLiteral("x"));
    EXPECT_EQ(g.headerData(1, Qt::Horizontal), QVariant(QStringLiteral("Descripción")));
    EXPECT_EQ(g.index(0, 1).data(), QVariant(QStringLiteral("Descripción"))); // row 0 is a real row

    g.AddItem(QStringLiteral("A\tB\t\tD\tE\tdemás"), 1);
    EXPECT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("A"));
    EXPECT_EQ(g.TextMatrix(1, 3), QStringLiteral("D"));
    EXPECT_EQ(g.TextMatrix(3, 4), QStringLiteral("x"));
    g.AddItem(QStringLiteral("Z"));
    EXPECT_EQ(g.TextMatrix(4, 0), QStringLiteral("Z"));

    g.RemoveItem(1);
    EXPECT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(2, 4), QStringLiteral("x"));

    g.setCols(3);
    g.setRows(2);
    EXPECT_EQ(g.Cols(), 3);
    EXPECT_EQ(g.Rows(), 2);
    g.setCols(5);
    EXPECT_EQ(g.TextMatrix(0, 4), QString()); // a column that comes back is empty

    EXPECT_TRUE(g.setData(g.index(1, 2), QStringLiteral("por el modelo")));
    EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("por el modelo"));
}

TEST_F(GrillaFlexTest, FueraDeLaGrillaSeLevantaUnError)
{
    g.setCols(3);
    const std::pair<const char *, std::function<void()>> casos[] = {
        {"TextMatrix fila", [&] { g.TextMatrix(2, 0); }},
        {"TextMatrix columna", [&] { g.TextMatrix(0, 3); }},
        {"setTextMatrix", [&] { g.setTextMatrix(-1, 0, QString()); }},
        {"Row", [&] { g.setRow(2); }},
        {"Col", [&] { g.setCol(-1); }},
        {"ColWidth", [&] { g.ColWidth(3); }},
        {"setColWidth", [&] { g.setColWidth(7, 100); }},
        {"ancho negativo", [&] { g.setColWidth(0, -5); }},
        {"ColAlignment", [&] { g.setColAlignment(0, 10); }},
        {"RowHeight", [&] { g.RowHeight(9); }},
        {"TopRow", [&] { g.setTopRow(5); }},
        {"AddItem", [&] { g.AddItem(QString(), 4); }},
        {"RemoveItem fuera", [&] { g.RemoveItem(2); }},
        {"RemoveItem ultima", [&] { g.RemoveItem(1); }},
        {"Rows negativo", [&] { g.setRows(-1); }},
    };
    for (const auto &[nombre, accion] : casos) {
        try {
            accion();
            ADD_FAILURE() << nombre << ": sin error";
        } catch (const ErrorVB &e) {
            EXPECT_NE(e.Number, 0) << nombre;
        }
    }
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.Cols(), 3);
}

TEST_F(GrillaFlexTest, CambiarLaCeldaActualSaleYEntra)
{
    g.setRows(4);
    g.setCols(3);
    QStringList eventos;
    QObject::connect(&g, &GrillaFlex::LeaveCell,
                     [&] { eventos << QStringLiteral("sale %1,%2").arg(g.Row()).arg(g.Col()); });
    QObject::connect(&g, &GrillaFlex::EnterCell,
                     [&] { eventos << QStringLiteral("entra %1,%2").arg(g.Row()).arg(g.Col()); });
    g.setRow(3);
    g.setCol(2);
    g.setCol(2); // the same cell: nothing
    g.fijarCeldaActual(1, 0);
    EXPECT_EQ(eventos, (QStringList{QStringLiteral("sale 1,0"), QStringLiteral("entra 3,0"),
                                    QStringLiteral("sale 3,0"), QStringLiteral("entra 3,2"),
                                    QStringLiteral("sale 3,2"), QStringLiteral("entra 1,0")}));

    g.setRow(3);
    g.setText(QStringLiteral("actual"));
    EXPECT_EQ(g.TextMatrix(3, 0), QStringLiteral("actual"));
    g.setRows(2); // the current row goes with its rows
    EXPECT_EQ(g.Row(), 1);
}

TEST_F(GrillaFlexTest, FormatosDeLaCeldaActualYLimpieza)
{
    g.setRows(3);
    g.setColWidth(1, 1234);
    g.setColAlignment(1, AlineacionFlex::DerechaCentro);
    EXPECT_EQ(g.CellBackColor(), 0);
    EXPECT_EQ(g.CellForeColor(), 0);
    g.fijarCeldaActual(2, 1);
    g.setCellBackColor(ColorRGB(255, 255, 192));
    g.setCellForeColor(ColorRGB(255, 255, 255));
    g.setCellFontBold(true);
    EXPECT_EQ(g.CellBackColor(), 12648447);
    EXPECT_EQ(g.CellForeColor(), 16777215);
    EXPECT_TRUE(g.CellFontBold());
    EXPECT_EQ(g.index(2, 1).data(GrillaFlex::RolColorFondo), QVariant(12648447));
    EXPECT_EQ(g.index(2, 0).data(GrillaFlex::RolColorFondo), QVariant());
    EXPECT_EQ(g.CellAlignment(), AlineacionFlex::DerechaCentro);
    g.setTextMatrix(0, 0, QStringLiteral("Código"));
    g.setTextMatrix(2, 1, QStringLiteral("texto"));

    g.Clear();
    EXPECT_EQ(g.TextMatrix(0, 0), QString());
    EXPECT_EQ(g.TextMatrix(2, 1), QString());
    EXPECT_EQ(g.CellBackColor(), 0);
    EXPECT_FALSE(g.CellFontBold());
    EXPECT_EQ(g.index(2, 1).data(GrillaFlex::RolColorFondo), QVariant());
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.ColWidth(1), 1234);
    EXPECT_EQ(g.ColAlignment(1), AlineacionFlex::DerechaCentro);
}

TEST_F(GrillaFlexTest, NumerosEnLasCeldas)
{
    const std::pair<double, const char *> escritos[] = {
        {0.5, "0,5"}, {12, "12"}, {2.25, "2,25"}, {-3.5, "-3,5"}, {0, "0"}, {1234567.125, "1234567,125"}};
    for (const auto &[n, texto] : escritos) {
        g.setNumero(1, 1, n);
        EXPECT_EQ(g.TextMatrix(1, 1), QString::fromLatin1(texto)) << n;
        EXPECT_DOUBLE_EQ(g.Numero(1, 1), n) << n;
    }
    const std::pair<const char *, double> leidos[] = {{"12.5", 12.5}, {"12,5", 12.5}, {"", 0},
                                                      {"abc", 0},     {" 3 ", 3},     {"7 kg", 7}};
    for (const auto &[texto, n] : leidos) {
        g.setTextMatrix(1, 0, QString::fromLatin1(texto));
        EXPECT_DOUBLE_EQ(g.Numero(1, 0), n) << texto;
    }
    g.setTextMatrix(1, 0, QStringLiteral("10,25"));
    EXPECT_EQ(g.Importe(1, 0), Moneda::desdeDouble(10.25));
}

TEST_F(GrillaFlexTest, GeometriaDeLaCeldaActual)
{
    g.setRows(6);
    g.setCols(5);
    g.setFixedCols(1);
    for (int c = 0; c < 5; ++c)
        g.setColWidth(c, 100 * (c + 1));
    g.setRowHeight(-1, 240);
    g.setRowHeight(2, 300);
    g.fijarCeldaActual(3, 3);
    EXPECT_EQ(g.CellLeft(), 100 + 200 + 300);
    EXPECT_EQ(g.CellTop(), 240 + 240 + 300);
    EXPECT_EQ(g.CellWidth(), 400);
    EXPECT_EQ(g.CellHeight(), 240);
    g.setLeftCol(2);
    g.setTopRow(2);
    EXPECT_EQ(g.CellLeft(), 100 + 300); // the fixed column, then from LeftCol on
    EXPECT_EQ(g.CellTop(), 240 + 300);
}

} // namespace
