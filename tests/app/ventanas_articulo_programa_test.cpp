// The article side windows as the program connects them to the sales form: a quantity typed on a
// line of an article with variants spread by the variant window over two variant lines, the last
// prices window's amount written into the line's price, and one related-articles window per form.
#include "app/ganchos_programa.h"
#include "articles/maintenance/frmartalta_ui.h"
#include "articles/side/ventanas_lado_ui.h"
#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex_vista.h"
#include "platform/tozijix2.h"
#include "sales/entorno_formulario_prueba.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/formulario/frmmvvadoza_menu.h"
#include "sales/formulario/frmmvvadoza_menus.h"
#include "sales/lineas/llenado_articulo.h"
#include "startup/configuracion.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <optional>

namespace {

namespace CA = ColArticulo;
namespace CVP = Articulos::ColVariantes;

// Each test works a real sales form f through its grid, menus or cell editor, with the program's
// hooks installed. When the program opens a side window, the function given to alMostrar receives
// it, acts as the operator on its controls and returns the window's result. The test then checks
// what reached the grid or the database. The scripted dialogs must be installed after the hooks,
// and the form is destroyed before them.
class VentanasDelPrograma : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        prueba::ConEsquema::SetUp();
        instalarGanchosDelPrograma();
        // After the program's own dialog service, which the hooks install.
        dialogos.emplace();
        // REM is the base article, and REM|A and REM|B are its variants in sizes M and L. Codes
        // are stored formatted to a width of 25, which is why the tests trim those they read back
        // from the grid.
        for (const auto &[codigo, talle] :
             {std::pair{"REM", ""}, std::pair{"REM|A", "M"}, std::pair{"REM|B", "L"}})
            ejecutar(
                *db,
                QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO, "
                               "SUSPENDIDOV, UsaLote, UsaSerie, EnComodato, TasaIVA, IDUNIDAD, "
                               "TalleDefault) VALUES (%1, %2, 0, 0, 0, 0, 0, 21, 'UN', %3)")
                    .arg(DB_Dll::SQLValue(Valor(ToziJix2::CodigoFormateado(QString::fromLatin1(codigo), 25))),
                         DB_Dll::SQLValue(Valor(QStringLiteral("Desc ") + QString::fromLatin1(codigo))),
                         DB_Dll::SQLValue(Valor(QString::fromLatin1(talle)))));
        f = Vadoza::crear();
        prueba::abiertoPorOtraVentana(*f);
        Vadoza::marco(*f).Load(prueba::entornoDeFormulario(prueba::sinAjustes, {"FC"}));
        Vadoza::marco(*f).ajustesBlanco.mCondIvaEmpresa = QStringLiteral("1");
        prueba::lineaDeArticulos(*f);
        // A fixed price of 10, the same with and without tax, lets a line be filled without any
        // price list.
        Vadoza::lineas(*f).llenadoArticulo->servicios.VerPrecioEsp = [](Ventas::PrecioArticulo &p) {
            p.ImporteSinIVA = Moneda(10);
            p.PrecioConIVA = p.ImporteSinIVA;
        };
    }
    void TearDown() override
    {
        // The form goes first, while the dialog service and the database it may still use exist.
        f.reset();
        dialogos.reset();
        prueba::ConEsquema::TearDown();
    }
    GrillaFlex &g() { return Vadoza::lineas(*f).area.MSFlexGrid2; }
    Vadoza::Formulario f;
    std::optional<DialogosDePrueba> dialogos;
};

TEST_F(VentanasDelPrograma, LaCantidadSeRepartePorLaVentanaDeVariantes)
{
    g().setRows(3);
    // The line must hold the base article before a quantity is typed. Without it the later steps
    // mean nothing, so the test stops here.
    ASSERT_TRUE(Vadoza::lineas(*f).area.IngresaCeldaArticulo(1, CA::Codigo, QStringLiteral("REM")));
    // The value -1 remains if the variant window never opens, so the later comparison with 5 fails
    // in that case as well.
    double original = -1;
    (*dialogos)->alMostrar([&](QWidget *w) {
        auto *d = dynamic_cast<FrmSexoTalleColor *>(w);
        // The fatal gtest checks only work in functions returning void, so this one records the
        // failure and returns 0 by hand.
        EXPECT_NE(d, nullptr);
        if (!d)
            return 0;
        original = d->v.pCantOriginal;
        // 2 and 3 typed on the two variants, as the operator does.
        QTest::keyClick(d->MSFlexGrid1, Qt::Key_2);
        // Return enters the 2. The 3 typed next gets no Return, so accepting the window has to
        // take a quantity still being edited. Together they make the 5 typed on the line.
        QTest::keyClick(d->txtEdit, Qt::Key_Return);
        QTest::keyClick(d->MSFlexGrid1, Qt::Key_3);
        d->cmdAceptar->click();
        // A window still visible here would mean that the split was not accepted.
        EXPECT_FALSE(d->isVisible());
        return 1;
    });
    // This recreates a cell edit in progress: the quantity cell is current and the edit box is
    // visible with its text. Validating the box is what opens the variant window.
    g().fijarCeldaActual(1, CA::Cantidad);
    Vadoza::lineas(*f).area.txtEdit2.setText(QStringLiteral("5"));
    Vadoza::lineas(*f).area.txtEdit2.setVisible(true);
    Vadoza::lineas(*f).CampoValida(Vadoza::lineas(*f).area.txtEdit2);
    EXPECT_FALSE(Vadoza::marco(*f).estado.mHayError);
    EXPECT_EQ(original, 5);
    // The first variant replaces REM on its own row with 2 units, and the second takes the empty
    // row 2 with 3.
    EXPECT_EQ(g().TextMatrix(1, CA::Codigo).trimmed(), QStringLiteral("REM|A"));
    EXPECT_EQ(g().TextMatrix(1, CA::Descripcion), QStringLiteral("Desc REM|A"));
    EXPECT_EQ(g().TextMatrix(1, CA::Cantidad), QStringLiteral("2"));
    EXPECT_EQ(g().TextMatrix(2, CA::Codigo).trimmed(), QStringLiteral("REM|B"));
    EXPECT_EQ(g().TextMatrix(2, CA::Cantidad), QStringLiteral("3"));
}

TEST_F(VentanasDelPrograma, ElUltimoPrecioElegidoEsElPrecioDeLaLinea)
{
    // A past invoice to account C1 with one line of REM at 123.45 before tax is the only price the
    // window can list.
    ejecutar(*db,
             QStringLiteral(
                 "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA) VALUES ('FC', '0001-00000001', 'C1')"));
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, CANTIDAD, "
                                 "IMPORTE_S_IVA) VALUES ('FC', '0001-00000001', %1, 1, 123.45)")
                      .arg(DB_Dll::SQLValue(Valor(ToziJix2::CodigoFormateado(QStringLiteral("REM"), 25)))));
    g().setRows(2);
    g().fijarCeldaActual(1, CA::PrecioUnitario);
    g().setTextMatrix(1, CA::Codigo, QStringLiteral("REM"));
    Vadoza::lineas(*f).area.mModificaPrecio = true;
    const int cuenta = Vadoza::marco(*f).estado.IndiceCampo(QStringLiteral("CUENTA"));
    // The index is checked before it is cast to an unsigned type, where a negative value would
    // become a huge position.
    ASSERT_GE(cuenta, 0);
    Vadoza::encabezado(*f).txtfields[std::size_t(cuenta)]->setText(QStringLiteral("C1"));
    QString tipo;
    (*dialogos)->alMostrar([&](QWidget *w) {
        auto *u = dynamic_cast<FrmMuestraUltimosPrecios *>(w);
        EXPECT_NE(u, nullptr);
        if (!u)
            return 0;
        // The load is called directly so that the list is filled before its row is counted and
        // selected.
        u->Form_Load();
        tipo = u->pTC;
        EXPECT_EQ(u->ListView1->topLevelItemCount(), 1);
        u->ListView1->setCurrentItem(u->ListView1->topLevelItem(0));
        u->CmdAceptar_Click();
        return 1;
    });
    // The trigger returns only after the scripted window has been answered, so the price can be
    // checked right below.
    Vadoza::menus(*f).menus->item(QStringLiteral("MnuUltimosPrecios"))->trigger();
    EXPECT_EQ(tipo, QStringLiteral("FC"));
    // The stored 123.45 appears in the grid with a decimal comma.
    EXPECT_EQ(g().TextMatrix(1, CA::PrecioUnitario), QStringLiteral("123,45"));
}

TEST_F(VentanasDelPrograma, UnaVentanaDeRelacionadosPorFormulario)
{
    g().setRows(3);
    g().setTextMatrix(1, CA::Codigo, QStringLiteral("REM"));
    g().setTextMatrix(2, CA::Codigo, QStringLiteral("REM|A"));
    g().setRow(1);
    // The first trigger opens the window for REM. The second, from the row of REM|A, must find it
    // open and not create another.
    Vadoza::menus(*f).menus->item(QStringLiteral("MnuRelacionadosVenta"))->trigger();
    g().setRow(2);
    Vadoza::menus(*f).menus->item(QStringLiteral("MnuRelacionadosVenta"))->trigger();
    // The search covers the form's whole tree of children, so a second window owned by the form
    // would be counted too.
    const auto ventanas = Vadoza::ventana(*f).findChildren<FrmArtRelacionadosVenta *>();
    ASSERT_EQ(ventanas.size(), 1);
    EXPECT_TRUE(ventanas[0]->isVisible());
    // It keeps the list of the article it was loaded for.
    EXPECT_TRUE(
        ventanas[0]->LblArt->text().startsWith(QStringLiteral("Vadoza Relacionados al Articulo REM\r\n")));
    ventanas[0]->close();
}

// An unknown code on a line, with automatic creation on: the article form opens with the code in its
// bar-code box, F2 saves the new article and the line takes it.
TEST_F(VentanasDelPrograma, UnCodigoNuevoSeDaDeAltaDesdeLaLinea)
{
    // The form made by the setup was loaded without the setting, so it is replaced by one loaded
    // with it on.
    f.reset();
    // The setting is given twice, stored here in the configuration and returned by the lookup
    // passed to Load, so both ways of reading it agree.
    ModGlobal::GrabaDfg(QStringLiteral("ArticulosPermitealtaAutomatica"), Valor(QStringLiteral("SI")),
                        QString(), false, QStringLiteral("DATOS"), false);
    f = Vadoza::crear();
    prueba::abiertoPorOtraVentana(*f);
    Vadoza::marco(*f).Load(prueba::entornoDeFormulario(
        [](const QString &clave) {
            return clave.compare(QLatin1String("ArticulosPermitealtaAutomatica"), Qt::CaseInsensitive) == 0
                       ? QStringLiteral("SI")
                       : QStringLiteral(" ");
        },
        {"FC"}));
    Vadoza::marco(*f).ajustesBlanco.mCondIvaEmpresa = QStringLiteral("1");
    // The article line and the fixed price belonged to the discarded form and have to be set up
    // again.
    prueba::lineaDeArticulos(*f);
    Vadoza::lineas(*f).llenadoArticulo->servicios.VerPrecioEsp = [](Ventas::PrecioArticulo &p) {
        p.ImporteSinIVA = Moneda(10);
        p.PrecioConIVA = p.ImporteSinIVA;
    };
    QString barra;
    (*dialogos)->alMostrar([&](QWidget *w) {
        auto *alta = dynamic_cast<FrmArtAlta *>(w);
        EXPECT_NE(alta, nullptr);
        if (!alta)
            return 0;
        // The code is read before the save, to show that the form opened with what was typed on
        // the line.
        barra = alta->txtFields[FrmArtAlta::Codigo]->text();
        alta->txtFields[FrmArtAlta::Descripcion]->setText(QStringLiteral("YERBA NUEVA"));
        alta->CmdAlta_Click();
        return 1;
    });
    g().setRows(2);
    // The article form opens and saves inside this call, so true means that the line accepted an
    // article that did not exist when the call began.
    EXPECT_TRUE(Vadoza::lineas(*f).area.IngresaCeldaArticulo(1, CA::Codigo, QStringLiteral("7790123")));
    EXPECT_EQ(barra, QStringLiteral("7790123"));
    EXPECT_EQ(g().TextMatrix(1, CA::Descripcion), QStringLiteral("YERBA NUEVA"));
    // The new article is found by its description and its stored code compared with the line's, so
    // the test assumes nothing about the code it was given.
    const auto filas =
        prueba::filasDe(db->gCnn(), QStringLiteral("SELECT IDARTICULO FROM V_MA_ARTICULOS WHERE "
                                                   "DESCRIPCION = 'YERBA NUEVA'"));
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(g().TextMatrix(1, CA::Codigo).trimmed(),
              filas[0].value(QStringLiteral("IDARTICULO")).textoNoNulo().trimmed());
}

} // namespace
