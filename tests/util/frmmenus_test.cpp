// The popup menu holder: the 37 menus with their items and the words their items leave.
#include "util/frmmenus.h"

#include "platform/ui/dialogos_qt.h"
#include "support/dialogos_prueba.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace {

// The fixture holds no state of its own. Its helpers and the tests all work on the one holder that
// frmMenus() returns, so words, marks and added elements carry over from one step to the next.
class Menus : public ::testing::Test {
protected:
    // Chooses an item; what PRespuesta holds afterwards, starting from "previo".
    QString elegir(const QString &menu, const QString &caption)
    {
        FrmMenus &m = frmMenus();
        QAction *a = m.item(menu, caption);
        // EXPECT and not ASSERT, because gtest's fatal assertions return without a value and
        // cannot be used in a function that returns a QString. The null check below then keeps a
        // missing item from being triggered.
        EXPECT_NE(a, nullptr) << menu.toStdString() << " / " << caption.toStdString();
        // The marker tells an item that writes an empty word from one that writes nothing: the
        // first leaves "", the second leaves "previo".
        m.PRespuesta = QStringLiteral("previo");
        if (a)
            a->trigger();
        return m.PRespuesta;
    }

    // The captions of a menu's items (submenus by their title), separators as "-".
    static QStringList captions(const QMenu *m)
    {
        QStringList r;
        // Hidden actions are listed too, since visibility is not looked at.
        for (const QAction *a : m->actions())
            r << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return r;
    }
};

TEST_F(Menus, CrmMenuPoppedAndChosenLeavesReimpresion)
{
    FrmMenus &m = frmMenus();
    // Expects a holder nobody has used yet, with no word chosen and its window not shown.
    EXPECT_TRUE(m.PRespuesta.isEmpty());
    EXPECT_FALSE(m.isVisible());
    QMenu *crm = m.menu(QStringLiteral("MNU_CRM"));
    ASSERT_NE(crm, nullptr);
    EXPECT_EQ(captions(crm), (QStringList{QStringLiteral("Reimprimir Comprobante por Pantalla"),
                                          QStringLiteral("Cancelar")}));

    // The operator moves to the first item and presses Enter while the popup runs.
    QTimer::singleShot(50, crm, [crm] {
        // exec() below blocks until the popup closes, so the keys must come from a timer started
        // beforehand. Down highlights the first entry and Return chooses it.
        QTest::keyClick(crm, Qt::Key_Down);
        QTest::keyClick(crm, Qt::Key_Return);
    });
    // Emptied first, so that the word checked afterwards can only come from this choice.
    m.PRespuesta.clear();
    crm->exec(QPoint(10, 10));
    EXPECT_EQ(m.PRespuesta, QStringLiteral("Reimpresion"));

    // A dismissed menu leaves the word as it was.
    QTimer::singleShot(50, crm, [crm] { QTest::keyClick(crm, Qt::Key_Escape); });
    crm->exec(QPoint(10, 10));
    EXPECT_EQ(m.PRespuesta, QStringLiteral("Reimpresion"));
    // Cancelar in this menu writes an empty word, unlike the Escape above. The menu name is also
    // found in lower case.
    EXPECT_EQ(elegir(QStringLiteral("mnu_crm"), QStringLiteral("Cancelar")), QString());
}

TEST_F(Menus, AllThirtySevenMenusInDesignOrder)
{
    const QStringList nombres = frmMenus().nombresMenus();
    // Stops the test on a wrong count, because the fixed index 16 below needs that many names.
    ASSERT_EQ(nombres.size(), 37);
    EXPECT_EQ(nombres.first(), QStringLiteral("mnu_Emergente"));
    EXPECT_EQ(nombres[16], QStringLiteral("MNU_Emergente_XV"));
    EXPECT_EQ(nombres.last(), QStringLiteral("MNU_EMERGENTE_COMANDA_RESERVAS"));
    // Every name in the list must lead back to a menu, and to one that has entries.
    for (const QString &n : nombres) {
        const QMenu *m = frmMenus().menu(n);
        ASSERT_NE(m, nullptr) << n.toStdString();
        EXPECT_FALSE(m->actions().isEmpty()) << n.toStdString();
    }
    // The lookup name and the title are different texts, and the name is matched here in its odd
    // mixture of cases.
    EXPECT_EQ(frmMenus().menu(QStringLiteral("MNU_EmergenteXViIIi"))->title(),
              QStringLiteral("EmergenteXVIII"));
    // The double and trailing blanks belong to the captions, so they must be kept exactly as they
    // stand.
    EXPECT_EQ(captions(frmMenus().menu(QStringLiteral("MNU_EmergenteXII"))),
              (QStringList{
                  QStringLiteral("Editar Orden"), QStringLiteral("Finalizar Orden"), QStringLiteral("-"),
                  QStringLiteral("Nueva Orden"), QStringLiteral("Cargar Tarea"), QStringLiteral("-"),
                  QStringLiteral("Cambiar Fechas  Cronograma"), QStringLiteral("Cambiar Cronograma "),
                  QStringLiteral("Cambiar Comprobante Origen"), QStringLiteral("-"),
                  QStringLiteral("Cambiar Estado"), QStringLiteral("Ver Historial Estados"),
                  QStringLiteral("-"), QStringLiteral("Eliminar Ordenes Seleccionadas "), QStringLiteral("-"),
                  QStringLiteral("Seleccionar Todas"), QStringLiteral("-"), QStringLiteral("Cancelar")}));
    // The 13 includes separators, since captions() returns one entry for each action.
    EXPECT_EQ(captions(frmMenus().menu(QStringLiteral("MENU_EMERGENTE_CONSULTA_SALDOS"))).size(), 13);
}

TEST_F(Menus, WordsOfTheItems)
{
    const struct {
        const char *menu;
        const char *caption;
        const char *palabra;
    } casos[] = {
        {"mnu_Emergente", "Ejecutar", "Ejecutar"},
        {"MNU_EmergenteV", "Quitar Todo", "deseleccionar_todas"},
        {"MNU_EmergenteVII", "Descartar para esta Búsqueda", "AnularActual"},
        {"MNU_EmergenteVI", "Anular para la Búsqueda Actual", "AnularActual"},
        {"MNU_EmergenteXIV", "Nuevo PDV", "Red"},
        {"MNU_EmergenteXV", "Iconos Pequeños", "IconosPequeños"},
        {"mnu_emergenteXXXIII", " Cambiar Estado", "CambiarEstado"},
        {"mnu_EmergenteXXX", "Cambiar Importe", "cambiar"},
        {"MNU_EMERGENTE_COBRANZAS_GLOBALES", "Consulta Cancelación ", "CONSULTA_CANCELACION"},
        {"MNU_EMERGENTE_COMANDA_RESERVAS", "Asginar Mesa", "AsignarMesa"},
        // Cancelar: empty in most menus, the word kept in some, its own word in others.
        {"mnu_Emergente", "Cancelar", ""},
        {"MNU_EmergenteXIII", "Cancelar", ""},
        {"MNU_EmergenteII", "Cancelar", "previo"},
        {"MNU_EmergenteIV", "Cancelar", "previo"},
        {"MNU_EmergenteVI", "Cancelar", "previo"},
        {"MNU_EmergenteVII", "Cancelar", "previo"},
        {"mnu_EmergenteX", "Cancelar", "previo"},
        {"MNU_EmergenteXIV", "Cancelar", "previo"},
        {"MNU_EmergenteXViIIi", "Cancelar", "previo"},
        {"mnu_EmergenteXXXI", "Cancelar", "previo"},
        {"mnu_EmergenteXXX", "Cancelar", "previo"},
        {"mnu_emergenteXXXIII", "Cancelar", "previo"},
        {"MNU_EMERGENTE_COBRANZAS_GLOBALES", "Cancelar", "previo"},
        {"MNU_EmergenteXXVI", "Cancelar", "Cancelar"},
        {"mnu_EmergenteZ1", "Cancelar", "Cancelar"},
        {"mnuKavlodI", "Cancelar", "Cancelar"},
        {"mnu_emergenteXXXII", "Cancelar", "NP_Cancelar"},
        {"mnu_EmergenteXXXI", "Ver Asiento", "previo"},
        {"mnu_EmergenteXXXI", "Rechazar", "previo"},
    };
    // Captions with accents or ñ are UTF-8 in the table, so they must go through fromUtf8 to match
    // the menu's text.
    for (const auto &c : casos)
        EXPECT_EQ(elegir(QString::fromUtf8(c.menu), QString::fromUtf8(c.caption)),
                  QString::fromUtf8(c.palabra))
            << c.menu << " / " << c.caption;
}

TEST_F(Menus, CheckMarksHiddenItemsAndHolderHiding)
{
    FrmMenus &m = frmMenus();
    QAction *aprobar = m.item(QStringLiteral("MNU_EmergenteVI"), QStringLiteral("Aprobar"));
    ASSERT_NE(aprobar, nullptr);
    // The mark is set before anything has been chosen.
    EXPECT_TRUE(aprobar->isChecked());
    aprobar->trigger(); // a checkable item toggles; choosing it leaves the mark set
    // The item was already checked, so a plain toggle would have cleared it.
    EXPECT_TRUE(aprobar->isChecked());
    EXPECT_EQ(m.PRespuesta, QStringLiteral("Aprobar"));
    EXPECT_TRUE(m.item(QStringLiteral("MNU_EmergenteVII"), QStringLiteral("Contratar"))->isChecked());
    // item() also finds entries that are not visible, so a hidden entry can still be looked up by
    // its caption.
    EXPECT_FALSE(m.item(QStringLiteral("MNU_Emergente_XV"), QStringLiteral("Ver Asiento"))->isVisible());
    EXPECT_FALSE(m.menu(QStringLiteral("MNU_Emergente_XV"))->actions()[1]->isVisible());

    // The holder is shown only so that the choice has something to hide: choosing an item closes
    // its window.
    m.show();
    EXPECT_EQ(elegir(QStringLiteral("MNU_EmergenteII"), QStringLiteral("Reimprimir")),
              QStringLiteral("Reimprimir"));
    EXPECT_FALSE(m.isVisible());
}

TEST_F(Menus, ArrayElementsGiveTheirTagOrTrimmedCaption)
{
    FrmMenus &m = frmMenus();
    // Arrays are groups of items with names of their own, apart from the menu names, and elements
    // are added to them at run time.
    ASSERT_NE(m.arreglo(QStringLiteral("Mnu_Campo")), nullptr);
    m.agregarElemento(QStringLiteral("Mnu_Campo"), QStringLiteral("Cliente"), QStringLiteral("CLI"));
    m.agregarElemento(QStringLiteral("Mnu_Campo"), QStringLiteral("Fecha"), QStringLiteral("FECHA_CPTE"));
    // Three, because the placeholder "..." counts along with the two elements just added.
    EXPECT_EQ(m.arreglo(QStringLiteral("Mnu_Campo"))->size(), 3);
    // The item is looked up by its caption, but what it leaves is the tag given when it was added.
    EXPECT_EQ(elegir(QStringLiteral("MNU_EmergenteXIII"), QStringLiteral("Fecha")),
              QStringLiteral("FECHA_CPTE"));
    // The new elements follow the placeholder inside its submenu.
    const auto *campos = qobject_cast<const QMenu *>(
        m.item(QStringLiteral("MNU_EmergenteXIII"), QStringLiteral("Fecha"))->parent());
    // The cast goes through the action's parent, so this also confirms that the new action belongs
    // to a submenu.
    ASSERT_NE(campos, nullptr);
    EXPECT_EQ(captions(campos),
              (QStringList{QStringLiteral("..."), QStringLiteral("Cliente"), QStringLiteral("Fecha")}));

    // Elements of this array leave their caption without the outer blanks, and the tag "7" is not
    // used. The lookup below still needs the caption with its blanks.
    m.agregarElemento(QStringLiteral("MNU_EmergenteIII_Tecnicos"), QStringLiteral("  Pérez  "),
                      QStringLiteral("7"));
    m.show();
    EXPECT_EQ(elegir(QStringLiteral("MNU_EmergenteIII"), QStringLiteral("  Pérez  ")),
              QStringLiteral("Pérez"));
    EXPECT_FALSE(m.isVisible());
    // An unknown array name adds nothing and gives a null pointer.
    EXPECT_EQ(m.agregarElemento(QStringLiteral("NoExiste"), QStringLiteral("x"), QStringLiteral("y")),
              nullptr);
}

} // namespace

namespace {

// A menu popped up through the dialog service: the entry chosen runs its action; a dismissed menu
// runs none. The scripted service chooses by caption; the program's executes the menu.
TEST_F(Menus, MenuPorElServicioDeDialogosEjecutaLaEntradaElegida)
{
    FrmMenus &m = frmMenus();
    QMenu *crm = m.menu(QStringLiteral("MNU_CRM"));
    {
        // The inner block limits the scripted service to these checks, so it is gone before the Qt
        // service is installed below.
        DialogosDePrueba dialogos;
        m.PRespuesta = QStringLiteral("previo");
        // The answer is queued before the menu is shown and matches the caption whatever its case.
        dialogos->responderMenu(QStringLiteral("reimprimir comprobante por pantalla"));
        // MostrarMenu returns the chosen action and also runs it, which is why the word has
        // changed by the next line.
        EXPECT_EQ(Dialogos::MostrarMenu(crm),
                  m.item(QStringLiteral("MNU_CRM"), QStringLiteral("Reimprimir Comprobante por Pantalla")));
        EXPECT_EQ(m.PRespuesta, QStringLiteral("Reimpresion"));
        EXPECT_EQ(dialogos->ultimo().clase, DialogoVisto::Menu);
        EXPECT_EQ(dialogos->ultimo().respuestaTexto, QStringLiteral("Reimprimir Comprobante por Pantalla"));
        // An empty answer stands for a dismissed menu: a null result, with the earlier word left
        // in place.
        dialogos->responderMenu(QString());
        EXPECT_EQ(Dialogos::MostrarMenu(crm), nullptr);
        EXPECT_EQ(m.PRespuesta, QStringLiteral("Reimpresion"));
    }
    // The service replaced here is kept and put back at the end; otherwise whatever runs
    // afterwards would open real popups.
    auto anterior = Dialogos::instalar(std::make_unique<ServicioDialogosQt>());
    QTimer::singleShot(50, [] {
        // The popup is looked up when the timer fires, since MostrarMenu opens it and blocks. Two
        // Downs reach the second entry, Cancelar. If no popup is open, no key is sent.
        if (QWidget *popup = QApplication::activePopupWidget()) {
            QTest::keyClick(popup, Qt::Key_Down);
            QTest::keyClick(popup, Qt::Key_Down);
            QTest::keyClick(popup, Qt::Key_Return);
        }
    });
    m.PRespuesta = QStringLiteral("previo");
    EXPECT_EQ(Dialogos::MostrarMenu(crm), m.item(QStringLiteral("MNU_CRM"), QStringLiteral("Cancelar")));
    // Cancelar replaces "previo" with an empty word, which shows that its action really ran.
    EXPECT_EQ(m.PRespuesta, QString());
    Dialogos::instalar(std::move(anterior));
}

} // namespace
