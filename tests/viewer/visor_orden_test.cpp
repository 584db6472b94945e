// Sorting the document list by a column: the keys by column type, the order flipping on every click,
// the shown texts kept, and the views' current row following its document.
#include "util/modelo_listview.h"
#include "viewer/visor_filas.h"
#include "viewer/visor_orden.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QAbstractItemModelTester>

namespace {

using ::testing::ElementsAre;
using namespace Visor;

// A document list with the viewer's columns; each row given as {Cuenta, Razon Social, Nro Cpte,
// Importe, Fecha}.
class OrdenLista : public ::testing::Test {
protected:
    // The columns must exist before any row is loaded, because cargar sizes each row by the column
    // count. The model tester is attached from then on, so every insert, clear and sort in a test
    // is checked, and an inconsistent model signal aborts the run.
    void SetUp() override
    {
        Encolumnar(lista, detalle);
        tester = std::make_unique<QAbstractItemModelTester>(
            &lista, QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    void cargar(const std::vector<std::array<const char *, 5>> &filas)
    {
        // Rows are replaced but the sort state is not reset: SortOrder survives a reload, which
        // one of the tests below relies on.
        lista.Limpiar();
        std::vector<ModeloListView::Fila> r;
        for (const auto &f : filas) {
            ModeloListView::Fila fila(lista.CantidadColumnas());
            fila.celdas[ColCuenta].texto = QString::fromUtf8(f[0]);
            fila.celdas[ColRazonSocial].texto = QString::fromUtf8(f[1]);
            fila.celdas[ColNroCpte].texto = QString::fromUtf8(f[2]);
            fila.celdas[ColImporte].texto = QString::fromUtf8(f[3]);
            fila.celdas[ColFecha].texto = QString::fromUtf8(f[4]);
            r.push_back(std::move(fila));
        }
        lista.AgregarFilas(std::move(r));
    }
    // Reads the shown texts from top to bottom in the current row order, so one comparison checks
    // both the order and that sorting left the texts unaltered.
    QStringList columna(int c) const
    {
        QStringList r;
        for (int i = 0; i < lista.CantidadFilas(); ++i)
            r << lista.texto(i, c);
        return r;
    }

    ModeloListView lista;
    ModeloListView detalle;
    // Declared after lista so that it is destroyed first and never watches a dead model.
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// Each digit d becomes 9-d and the minus sign becomes a space; commas, dots and letters pass
// through unchanged.
TEST(InvertirDigitos, DigitsAndMinusSigns)
{
    EXPECT_EQ(InvertirDigitos(QStringLiteral("-12,5")), u" 87,4");
    EXPECT_EQ(InvertirDigitos(QStringLiteral("0123")), u"9876");
    EXPECT_EQ(InvertirDigitos(QStringLiteral("-5")), u" 4");
    EXPECT_EQ(InvertirDigitos(QStringLiteral("a.b")), u"a.b");
}

TEST(ClaveOrden, KeysByColumnType)
{
    // Numeric keys are compared as text, so both sides of the comma are padded to 30 digits: "5"
    // gets 29 leading zeros and "1234" gets 26.
    const QString ceros29 = QString(29, u'0');
    const QString decimales0 = QString(30, u'0');
    struct Caso {
        const char *tag;
        const char *texto;
        QString clave;
    };
    // Dates become year, month, day and time in 14 digits, with zeros when no time is given. Text
    // that cannot be read as the column's type gives an empty key, and an unknown tag gives the
    // text itself. "&" comes before "0", so negatives sort below zero, and inversion puts -10
    // (ending in 89) before -3 (ending in 96).
    const Caso casos[] = {
        {"DATE", "09/11/2023", QStringLiteral("20231109000000")},
        {"date", "09/11/2023 18:30:05", QStringLiteral("20231109183005")},
        {"DATE", "no es fecha", QString()},
        {"DATE", "", QString()},
        {"NUMBER", "5", ceros29 + u'5' + u',' + decimales0},
        {"NUMBER", "1.234,5", QString(26, u'0') + QStringLiteral("1234,5") + QString(29, u'0')},
        {"NUMBER", "0", ceros29 + u'0' + u',' + decimales0},
        {"NUMBER", "-0", ceros29 + u'0' + u',' + decimales0},
        // A negative number: "&" and its magnitude's digits inverted.
        {"NUMBER", "-3", u'&' + QString(29, u'9') + u'6' + u',' + QString(30, u'9')},
        {"NUMBER", "000100000001X", QString()},
        {"NUMBER", "C001", QString()},
        {"NUMBER", "", QString()},
        {"STRING", "Taller", QStringLiteral("Taller")},
        {"", "12", QStringLiteral("12")},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(ClaveOrden(QLatin1String(c.tag), QString::fromUtf8(c.texto)), c.clave)
            << c.tag << " " << c.texto;
}

TEST_F(OrdenLista, DateTwiceGivesDateOrderThenTheReverseShowingTheDates)
{
    // Loaded in descending date order. Sorted as plain text, 05/03/2024 would come before both
    // January dates, and the two rows of 20/01 differ only in their time.
    cargar({{"C1", "A", "", "", "05/03/2024"},
            {"C2", "B", "", "", "20/01/2024 10:00:00"},
            {"C3", "C", "", "", "20/01/2024 09:00:00"},
            {"C4", "D", "", "", "01/12/2023"}});
    lista.SortOrder = 1; // the next click sorts ascending
    ListView1_ColumnClick(lista, ColFecha);
    EXPECT_THAT(columna(ColFecha),
                ElementsAre(u"01/12/2023", u"20/01/2024 09:00:00", u"20/01/2024 10:00:00", u"05/03/2024"));
    EXPECT_EQ(lista.SortOrder, 0);
    EXPECT_EQ(lista.SortKey, int(ColFecha));
    EXPECT_TRUE(lista.Sorted);
    ListView1_ColumnClick(lista, ColFecha);
    EXPECT_THAT(columna(ColFecha),
                ElementsAre(u"05/03/2024", u"20/01/2024 10:00:00", u"20/01/2024 09:00:00", u"01/12/2023"));
    // Whole rows move, not just the date cells: the accounts are back in the order they were
    // loaded.
    EXPECT_THAT(columna(ColCuenta), ElementsAre(u"C1", u"C2", u"C3", u"C4"));
}

TEST_F(OrdenLista, AmountsSortWithEmptiesFirstThenNegatives)
{
    cargar({{"1", "", "", "5", ""},
            {"2", "", "", "-3", ""},
            {"3", "", "", "-10", ""},
            {"4", "", "", "0", ""},
            {"5", "", "", "", ""},
            {"6", "", "", "abc", ""}});
    // A fresh list sorts ascending first... in the other order: descending.
    ListView1_ColumnClick(lista, ColImporte);
    // Descending is not the mirror image of ascending: the two rows with empty keys go last, yet
    // still in their loaded order.
    EXPECT_THAT(columna(ColImporte), ElementsAre(u"5", u"0", u"-3", u"-10", u"", u"abc"));
    ListView1_ColumnClick(lista, ColImporte);
    // Empty and non-numeric texts share the empty key and keep their order.
    EXPECT_THAT(columna(ColImporte), ElementsAre(u"", u"abc", u"-10", u"-3", u"0", u"5"));
}

TEST_F(OrdenLista, LettersInANumberColumnSortWithTheEmptyKeys)
{
    // Only "15" has a numeric key. The other three tie, so 000100000002X stays ahead of
    // 000100000001X.
    cargar({{"1", "", "000100000002X", "", ""},
            {"2", "", "", "", ""},
            {"3", "", "15", "", ""},
            {"4", "", "000100000001X", "", ""}});
    lista.SortOrder = 1;
    ListView1_ColumnClick(lista, ColNroCpte);
    EXPECT_THAT(columna(ColNroCpte), ElementsAre(u"000100000002X", u"", u"000100000001X", u"15"));
}

TEST_F(OrdenLista, TextColumnSortsOnTheShownTextAndTheAccountOnItsNumbers)
{
    cargar({{"100", "taller", "", "", ""}, {"20", "Bazar", "", "", ""}, {"3", "Acme", "", "", ""}});
    lista.SortOrder = 1;
    ListView1_ColumnClick(lista, ColRazonSocial);
    EXPECT_THAT(columna(ColRazonSocial), ElementsAre(u"Acme", u"Bazar", u"taller"));
    // "Cuenta", the rows' own texts, is a number column: 3, 20, 100 and not the text order.
    ListView1_ColumnClick(lista, ColCuenta);
    // The direction belongs to the list, not to a column: the previous click left it ascending, so
    // the first click on this other column sorts descending.
    EXPECT_THAT(columna(ColCuenta), ElementsAre(u"100", u"20", u"3"));
    ListView1_ColumnClick(lista, ColCuenta);
    EXPECT_THAT(columna(ColCuenta), ElementsAre(u"3", u"20", u"100"));
}

TEST_F(OrdenLista, TheFirstClickAfterALoadContinuesThePreviousOrder)
{
    cargar({{"1", "", "", "", ""}, {"2", "", "", "", ""}});
    // A new list starts with SortOrder 0 and the click flips it before sorting, hence descending.
    ListView1_ColumnClick(lista, ColCuenta); // descending
    EXPECT_THAT(columna(ColCuenta), ElementsAre(u"2", u"1"));
    cargar({{"1", "", "", "", ""}, {"3", "", "", "", ""}, {"2", "", "", "", ""}});
    EXPECT_EQ(lista.SortOrder, 1);
    ListView1_ColumnClick(lista, ColCuenta);
    EXPECT_THAT(columna(ColCuenta), ElementsAre(u"1", u"2", u"3"));
}

TEST_F(OrdenLista, ARowKeptByAViewFollowsItsDocument)
{
    cargar({{"1", "", "", "", ""}, {"3", "", "", "", ""}, {"2", "", "", "", ""}});
    // Row 1 holds "3". The index can follow it to row 0 only if the sort reports the moved rows to
    // the views; a model reset would leave it invalid.
    QPersistentModelIndex tercera(lista.index(1, ColCuenta));
    ListView1_ColumnClick(lista, ColCuenta); // descending: 3, 2, 1
    EXPECT_EQ(tercera.row(), 0);
    EXPECT_EQ(tercera.data().toString(), u"3");
    // A column out of range changes nothing.
    ListView1_ColumnClick(lista, 99);
    EXPECT_EQ(lista.SortKey, int(ColCuenta));
}

} // namespace
