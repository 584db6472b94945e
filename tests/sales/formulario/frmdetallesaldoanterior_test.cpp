// The balance detail window offscreen, on the engine of this run: the lists and labels as loaded,
// the red foreign document and its tool tip, and the right click that reprints only when the menu's
// reprint entry is chosen.
#include "sales/formulario/frmdetallesaldoanterior.h"

#include "sales/escritura/tras_grabar.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "util/frmmenus.h"
#include "util/globales.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QTreeWidget>

namespace {

// Stores three documents of account C1, puts recorders in place of the printing hooks, loads the
// window and reads its widgets back. Each document goes into V_MV_CPTE and V_MV_CPTE_SALDOS before
// Form_Load runs. A right click handed to Lvw_MouseDown passes through the menu answer scripted in
// dialogos and ends in the hooks, which append to pedidos, so that list shows what ran and in
// which order. The hooks capture the fixture and outlive it unless TearDown empties them.
class VentanaDetalleSaldo : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        prueba::ConEsquema::SetUp();
        ModGlobal::gCantidadDecimales = QStringLiteral("2");
        // The sign of the balance decides the list: 120 and 5 are expected in LvwPendientes, -30
        // in LvwCreditos. The currency is padded to four characters, and "   2" is the one shown
        // as foreign.
        for (const auto &[tc, numero, saldo, moneda] :
             {std::tuple{"FC", "00000002", 120.0, "   1"}, std::tuple{"CBCT", "00000001", -30.0, "   1"},
              std::tuple{"FC", "00000003", 5.0, "   2"}}) {
            // Branch, number and letter joined without separators: "0001" + "00000002" + "A" gives
            // "000100000002A".
            const QString id = QStringLiteral("0001") + QLatin1String(numero) + u'A';
            // IMPORTE takes the amount without its sign, so the credit is stored as 30 here and as
            // -30 in SALDO below.
            db->gCnn().Execute(
                QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, CUENTA, "
                               "IMPORTE, Moneda) VALUES (?, ?, '0001', ?, 'A', 'C1', ?, ?)"),
                {Valor(QString::fromLatin1(tc)), Valor(id), Valor(QString::fromLatin1(numero)),
                 Valor(saldo < 0 ? -saldo : saldo), Valor(QString::fromLatin1(moneda))});
            db->gCnn().Execute(
                QStringLiteral("INSERT INTO V_MV_CPTE_SALDOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, "
                               "SALDO) VALUES ('C1', ?, '0001', ?, 'A', ?)"),
                {Valor(QString::fromLatin1(tc)), Valor(QString::fromLatin1(numero)), Valor(saldo)});
        }
        Ventas::fijarGeneraAuxiliarComprobante(
            [this](const QString &TC, const QString &, const QString &Nro, const QString &, const QString &,
                   int) { pedidos << QStringLiteral("documento ") + TC + u' ' + Nro; });
        Ventas::fijarGeneraAuxiliarRecibo(
            [this](const QString &TC, const QString &, const QString &Nro, const QString &, const QString &,
                   QStringList &, int, int,
                   bool &) { pedidos << QStringLiteral("recibo ") + TC + u' ' + Nro; });
        // This recorder notes the joined id while the two above note the bare number, so the
        // entries of one reprint can be told apart.
        Ventas::fijarReimprimirComprobante(
            [this](const QString &TC, const QString &Id, const QString &, QStringList &) {
                pedidos << QStringLiteral("imprime ") + TC + u' ' + Id;
            });
        w = std::make_unique<FrmDetalleSaldoAnterior>();
        // The account has to be set before Form_Load, and must match the CUENTA of the rows above.
        w->setProperty("pCuenta", QStringLiteral("C1"));
        w->Form_Load();
    }
    void TearDown() override
    {
        // The window goes first, while the hooks and the schema it was loaded with are still in
        // place.
        w.reset();
        Ventas::fijarGeneraAuxiliarComprobante({});
        Ventas::fijarGeneraAuxiliarRecibo({});
        Ventas::fijarReimprimirComprobante({});
        ModGlobal::gCantidadDecimales.clear();
        prueba::ConEsquema::TearDown();
    }
    void elegir(QTreeWidget *lista, int fila)
    {
        // Current and selected are separate states in Qt; setting both keeps the row chosen
        // whatever the selection mode.
        lista->setCurrentItem(lista->topLevelItem(fila));
        lista->topLevelItem(fila)->setSelected(true);
    }

    std::unique_ptr<FrmDetalleSaldoAnterior> w;
    DialogosDePrueba dialogos;
    QStringList pedidos;
};

TEST_F(VentanaDetalleSaldo, MuestraLasListasYLosTotales)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Detalle de Saldos"));
    // A fatal check, because the items at 0 and 1 are dereferenced below.
    ASSERT_EQ(w->LvwPendientes->topLevelItemCount(), 2);
    ASSERT_EQ(w->LvwPendientes->columnCount(), 7);
    EXPECT_EQ(w->LvwPendientes->headerItem()->text(6), QStringLiteral("Vencimiento"));
    const QTreeWidgetItem *fc = w->LvwPendientes->topLevelItem(0);
    EXPECT_EQ(fc->text(2), QStringLiteral("00000002"));
    EXPECT_EQ(fc->text(4), QStringLiteral("0000120,00"));
    // The key pads the type to four characters before the id: "FC" gains two blanks, "CBCT" none.
    EXPECT_EQ(FrmDetalleSaldoAnterior::clave(w->LvwPendientes, 0), QStringLiteral("FC  000100000002A"));
    const QTreeWidgetItem *extranjero = w->LvwPendientes->topLevelItem(1);
    EXPECT_EQ(extranjero->foreground(0).color(), QColor(Qt::red));
    EXPECT_TRUE(
        extranjero->toolTip(0).startsWith(QStringLiteral("Comprobante expresado en la siguiente moneda: ")));
    ASSERT_EQ(w->LvwCreditos->topLevelItemCount(), 1);
    EXPECT_EQ(FrmDetalleSaldoAnterior::clave(w->LvwCreditos, 0), QStringLiteral("CBCT000100000001A    1"));
    // 120 + 5 = 125: the foreign document counts with its plain balance. The credits show 30
    // without the sign, and 125 - 30 = 95.
    EXPECT_EQ(w->LblPendientes->text(), QStringLiteral("Total Comprobantes Pendientes: 125,00"));
    EXPECT_EQ(w->lblCreditosPendientes->text(), QStringLiteral("Total Anticipos/Créditos Pendientes: 30,00"));
    EXPECT_EQ(w->LblSaldo->text(), QStringLiteral("SaldoActual: 95,00"));
}

TEST_F(VentanaDetalleSaldo, ElClicDerechoReimprimeSoloConLaEntradaElegida)
{
    const QString reimprimir = QStringLiteral("Reimprimir Comprobante por Pantalla");
    elegir(w->LvwPendientes, 0);
    // The answer is queued first because the menu opens inside Lvw_MouseDown.
    dialogos->responderMenu(reimprimir);
    w->Lvw_MouseDown(w->LvwPendientes, Qt::RightButton);
    // The document's auxiliary data is generated before the print; swapping the two calls would
    // fail here.
    EXPECT_EQ(pedidos, (QStringList{QStringLiteral("documento FC 00000002"),
                                    QStringLiteral("imprime FC 000100000002A")}));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("MNU_CRM"));
    EXPECT_EQ(dialogos->ultimo().texto, reimprimir + QStringLiteral("|Cancelar"));

    pedidos.clear();
    elegir(w->LvwCreditos, 0);
    dialogos->responderMenu(reimprimir);
    w->Lvw_MouseDown(w->LvwCreditos, Qt::RightButton);
    // The type picks the generator: CBCT goes to the receipt hook, FC to the document hook.
    EXPECT_EQ(pedidos, (QStringList{QStringLiteral("recibo CBCT 00000001"),
                                    QStringLiteral("imprime CBCT 000100000001A")}));

    // "Cancelar", a dismissed menu after a reprint, a left click, nothing selected: nothing printed.
    pedidos.clear();
    dialogos->responderMenu(QStringLiteral("Cancelar"));
    w->Lvw_MouseDown(w->LvwPendientes, Qt::RightButton);
    // Leaves the answer of an earlier reprint behind, so a dismissed menu that failed to reset it
    // would print again.
    frmMenus().PRespuesta = QStringLiteral("Reimpresion");
    dialogos->responderMenu(QString());
    w->Lvw_MouseDown(w->LvwPendientes, Qt::RightButton);
    // Counted after both menus; the left click and the empty selection must not even open one.
    const qsizetype menus = dialogos->vistos().size();
    w->Lvw_MouseDown(w->LvwPendientes, Qt::LeftButton);
    w->LvwPendientes->clearSelection();
    w->Lvw_MouseDown(w->LvwPendientes, Qt::RightButton);
    EXPECT_EQ(dialogos->vistos().size(), menus);
    EXPECT_TRUE(pedidos.isEmpty());
    EXPECT_TRUE(dialogos->inesperados().isEmpty())
        << describir(dialogos->inesperados().value(0)).toStdString();
}

} // namespace
