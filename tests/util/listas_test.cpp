// Filling combo and list boxes from recordsets.
#include "platform/ado/ado.h"
#include "support/dialogos_prueba.h"
#include "util/listas.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>

using namespace Rt_BusquedaTextual;

namespace {

// Opens rs with two columns, DESCRIPCION and CODIGO, and one row for each pair, description first.
// An empty list gives a recordset with columns but no rows.
void abrir(ADODB::Recordset &rs, const std::vector<std::pair<Valor, Valor>> &filas)
{
    std::vector<std::vector<Valor>> datos;
    for (const auto &[d, c] : filas)
        datos.push_back({d, c});
    rs.abrirDesdeFilas({{QStringLiteral("DESCRIPCION")}, {QStringLiteral("CODIGO")}}, std::move(datos));
}

} // namespace

TEST(LlenaLista, DescriptionShownCodeKeptAsItemData)
{
    // The parent owns both controls and deletes them when the test ends.
    QWidget padre;
    auto *lista = new QListWidget(&padre);
    auto *combo = new QComboBox(&padre);
    // The casts give both entries one type, as the initializer list needs. The same checks then
    // run on each kind of control.
    for (QWidget *control : {static_cast<QWidget *>(lista), static_cast<QWidget *>(combo)}) {
        ADODB::Recordset rs;
        // The row with a null description is skipped, so four rows give three items and the later
        // ones move up. The third row becomes item 1, with its 230 characters cut to 200 and its
        // code reduced to the first 22 digits, without the leading blanks.
        abrir(rs, {{Valor(QStringLiteral("Tuerca")), Valor(QStringLiteral("T12"))},
                   {Valor::Null(), Valor(QStringLiteral("SIN"))},
                   {Valor(QString(230, u'x')), Valor(QStringLiteral("   123456789012345678901234567890"))},
                   {Valor(QStringLiteral("Arandela  ")), Valor::Null()}});
        EXPECT_TRUE(
            LlenaListaDesdeRecordset(control, rs, QStringLiteral("descripcion"), QStringLiteral("CODIGO")));
        EXPECT_TRUE(rs.Eof());
        EXPECT_EQ(DescripcionItem(control, 0), QStringLiteral("Tuerca"));
        EXPECT_EQ(CodigoItem(control, 0), QStringLiteral("T12"));
        EXPECT_EQ(DescripcionItem(control, 1), QString(200, u'x'));
        EXPECT_EQ(CodigoItem(control, 1), QStringLiteral("1234567890123456789012"));
        EXPECT_EQ(DescripcionItem(control, 2), QStringLiteral("Arandela"));
        EXPECT_EQ(CodigoItem(control, 2), QString());
        // An index past the last item gives an empty text.
        EXPECT_EQ(DescripcionItem(control, 3), QString());
    }
    EXPECT_EQ(lista->count(), 3);
    // The first item ends up selected without any call from here.
    EXPECT_EQ(lista->currentRow(), 0);
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentIndex(), 0);
    // Updates are on and the cursor is the normal arrow once the filling is over.
    EXPECT_TRUE(lista->updatesEnabled());
    EXPECT_EQ(padre.cursor().shape(), Qt::ArrowCursor);
}

TEST(LlenaLista, EmptyRecordsetLeavesTheListAsItWas)
{
    QListWidget lista;
    lista.addItems({QStringLiteral("viejo 1"), QStringLiteral("viejo 2")});
    ADODB::Recordset rs;
    abrir(rs, {});
    // With no rows the call returns false and does not clear the old items.
    EXPECT_FALSE(
        LlenaListaDesdeRecordset(&lista, rs, QStringLiteral("DESCRIPCION"), QStringLiteral("CODIGO")));
    EXPECT_EQ(lista.count(), 2);
    EXPECT_EQ(lista.item(1)->text(), QStringLiteral("viejo 2"));
}

TEST(LlenaLista, AllNullDescriptionsOtherControlsAndErrors)
{
    QComboBox combo;
    combo.addItem(QStringLiteral("viejo"));
    QSignalSpy seleccion(&combo, &QComboBox::currentIndexChanged);
    ADODB::Recordset rs;
    abrir(rs, {{Valor::Null(), Valor(QStringLiteral("A"))}, {Valor::Null(), Valor(QStringLiteral("B"))}});
    EXPECT_TRUE(
        LlenaListaDesdeRecordset(&combo, rs, QStringLiteral("DESCRIPCION"), QStringLiteral("CODIGO")));
    // The recordset has rows, so the old item is cleared, but null descriptions add none. The
    // result is still true, with nothing selected.
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.currentIndex(), -1);

    QLineEdit otro;
    abrir(rs, {{Valor(QStringLiteral("x")), Valor(QStringLiteral("1"))}});
    // A control that is neither kind of list is accepted: the result is true and the recordset is
    // read to its end.
    EXPECT_TRUE(LlenaListaDesdeRecordset(&otro, rs, QStringLiteral("DESCRIPCION"), QStringLiteral("CODIGO")));
    EXPECT_TRUE(rs.Eof());

    // A column that is not there: the error's description in a critical box, false, items kept.
    DialogosDePrueba dialogos;
    // The reply must be queued before the call that shows the box.
    dialogos->responder(vbOK);
    QListWidget lista;
    abrir(rs, {{Valor(QStringLiteral("x")), Valor(QStringLiteral("1"))}});
    EXPECT_FALSE(
        LlenaListaDesdeRecordset(&lista, rs, QStringLiteral("DESCRIPCION"), QStringLiteral("NO_HAY")));
    EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
    EXPECT_FALSE(dialogos->ultimo().texto.isEmpty());
    // Updates are back on after a failure too, so the list keeps repainting.
    EXPECT_TRUE(lista.updatesEnabled());
}
