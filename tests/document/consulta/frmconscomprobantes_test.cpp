// The document picker's window: keys of the search boxes, header clicks, the touch layout, a search
// started while a fill runs, and accept, cancel and closing through the class entry the program
// installs.

#include "document/cargador_prueba.h"
#include "document/consulta/frmconscomprobantes.h"
#include "document/instalar_ui.h"
#include "platform/tozijix2.h"
#include "util/listview_reporte.h"
#include "util/posicion.h"

#include <gtest/gtest.h>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Fixture for the document picker. Each test starts with the program's own window factory
// installed, so ConsultaComprobante opens the real FrmConsComprobantes, and the factory found
// beforehand is put back afterwards.
class FrmConsComprobantesTest : public prueba::ConCargador {
protected:
    void SetUp() override
    {
        ConCargador::SetUp();
        // The empty factory is passed only to get the current one back. This has to come before
        // instalar(), otherwise the saved value would be the factory that instalar() sets, and
        // TearDown would restore the wrong one.
        anterior = ConsultaCpte::fijarFabricaVentana({});
        DocumentUi::instalar();
    }
    void TearDown() override
    {
        ConsultaCpte::fijarFabricaVentana(anterior);
        ConCargador::TearDown();
    }
    void factura(const char *id, const char *nombre, double importe)
    {
        // Only the name and the amount are given, because these are the columns the tests search
        // and sort by.
        cabecera(QStringLiteral("FC"), QString::fromLatin1(id),
                 {{"NOMBRE", QString::fromLatin1(nombre)}, {"IMPORTE", importe}});
    }
    // The texts of one column from the top row down, so that a comparison checks which rows are
    // listed and also their order.
    static QStringList columna(const FrmConsComprobantes &f, int c)
    {
        QStringList r;
        for (int i = 0; i < f.Consulta.ListView1.CantidadFilas(); ++i)
            r << f.Consulta.ListView1.texto(i, c);
        return r;
    }

    ConsultaCpte::FabricaVentana anterior;
};

TEST_F(FrmConsComprobantesTest, EnterGoesNameBoxNumberBoxAndSearch)
{
    factura("0001A0000001A", "Gomez", 1);
    factura("0001A0000002A", "Perez", 2);
    FrmConsComprobantes f;
    f.Consulta.TC = QStringLiteral("FC");
    f.Form_Load();
    f.show();
    f.activateWindow();
    // hasFocus() is true only in the active window, so the focus checks below mean nothing until
    // the window system has activated this one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.TxtNombre->setFocus();
    // Typed in lower case while the stored name is "Perez": the search must find it without regard
    // to case.
    QTest::keyClicks(f.TxtNombre, QStringLiteral("perez"));
    QTest::keyClick(f.TxtNombre, Qt::Key_Return);
    EXPECT_TRUE(f.TxtNumero->hasFocus());
    QTest::keyClick(f.TxtNumero, Qt::Key_Return);
    EXPECT_TRUE(f.CmdBuscar->hasFocus());
    EXPECT_EQ(f.Consulta.ListView1.CantidadFilas(), 2); // no search yet
    EXPECT_TRUE(f.isVisible());
    // Enter on the focused button is what starts the search. Of the two rows only the one named
    // Perez stays, and the window remains open.
    QTest::keyClick(f.CmdBuscar, Qt::Key_Return);
    EXPECT_EQ(columna(f, 1), QStringList{QStringLiteral("0001A0000002A")});
    EXPECT_TRUE(f.isVisible());
}

TEST_F(FrmConsComprobantesTest, HeaderClicksSortAllButTheFirstColumn)
{
    factura("0001A0000001A", "B", 9);
    factura("0001A0000002A", "A", 100);
    factura("0001A0000003A", "C", 10);
    FrmConsComprobantes f;
    f.Consulta.TC = QStringLiteral("FC");
    f.Form_Load();
    const QStringList antes = columna(f, 1);
    // The header's signal is emitted directly, so no mouse position or visible window is needed.
    // Column 0 must leave the order of the load untouched.
    emit f.ListView1->header()->sectionClicked(0);
    EXPECT_EQ(columna(f, 1), antes);
    // Column 5 sorts by amount as a number, largest first: 100, 10, 9. Sorted as text, the
    // descending order would be 9, 100, 10, which would put 0001A0000001A on top.
    emit f.ListView1->header()->sectionClicked(5);
    EXPECT_EQ(columna(f, 1), (QStringList{QStringLiteral("0001A0000002A"), QStringLiteral("0001A0000003A"),
                                          QStringLiteral("0001A0000001A")}));
    // A second click on the same column turns the order round: 9, 10, 100.
    emit f.ListView1->header()->sectionClicked(5);
    EXPECT_EQ(columna(f, 1), (QStringList{QStringLiteral("0001A0000001A"), QStringLiteral("0001A0000003A"),
                                          QStringLiteral("0001A0000002A")}));
}

TEST_F(FrmConsComprobantesTest, TheTouchSettingOfThisComputerGivesTheTouchLayout)
{
    factura("0001A0000001A", "B", 9);
    {
        // This window lives in its own block and is gone before the setting is stored, so it shows
        // the normal layout and cannot affect the touch one.
        FrmConsComprobantes f;
        f.Consulta.TC = QStringLiteral("FC");
        f.Form_Load();
        EXPECT_FALSE(f.modoTouch());
        EXPECT_EQ(f.width(), Controles::aPixeles(11640));
    }
    // The key ends in this machine's name, so the setting applies to this computer alone. The
    // value is in lower case and must still count as yes.
    fila(QStringLiteral("CUVX_USATOUCH_") + ToziJix2::NombreMaquina(),
         DB_Dll::SQLValue(Valor(QStringLiteral("si"))));
    FrmConsComprobantes f;
    f.Consulta.TC = QStringLiteral("RM/TRANSPORTE");
    f.Form_Load();
    ASSERT_TRUE(f.modoTouch());
    EXPECT_EQ(f.ListView1->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(f.ListView1->font().pointSize(), 14);
    EXPECT_TRUE(f.ListView1->font().bold());
    EXPECT_TRUE(f.ListView1->property("GridLines").toBool());
    EXPECT_EQ(f.width(), Controles::aPixeles(13730));
    EXPECT_EQ(f.ListView1->width(), f.width() - Controles::aPixeles(100));
    EXPECT_EQ(f.ListView1->columnWidth(4), Controles::aPixeles(2500));
    // A later search lays the columns out again in the touch font.
    f.CmdBuscar_Click();
    EXPECT_TRUE(f.ListView1->font().bold());
    // Column 1 is measured in letters of the list's current font, so its width follows the bold 14
    // point font.
    EXPECT_EQ(f.ListView1->columnWidth(1), f.ListView1->anchoLetras(15));
}

TEST_F(FrmConsComprobantesTest, ASearchStartedWhileAFillRunsTakesTheList)
{
    // Enough rows for the fill to let events run.
    for (int lote = 0; lote < 4; ++lote) {
        // Four statements of 1000 rows each, numbered 0000000 to 0003999. SQL Server takes no more
        // than 1000 rows in one VALUES list.
        QStringList tuplas;
        for (int i = 0; i < 1000; ++i)
            tuplas
                << QStringLiteral("('FC', '0001A%1A', 0, 'N')").arg(lote * 1000 + i, 7, 10, QLatin1Char('0'));
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, NOMBRE) VALUES ") +
                     tuplas.join(u','));
    }
    FrmConsComprobantes f;
    f.Consulta.TC = QStringLiteral("FC");
    bool buscada = false;
    // A zero timer fires only when events are processed. Nothing does that before Form_Load, so
    // the search starts from within it.
    QTimer::singleShot(0, &f, [&] {
        // Only 0001A0002500A contains this text, so the search has exactly one row to show.
        f.TxtNumero->setText(QStringLiteral("A0002500"));
        f.CmdBuscar_Click();
        buscada = true;
    });
    f.Form_Load();
    // Without this the test could pass with no overlap at all between the two fills.
    ASSERT_TRUE(buscada);
    // The interrupted fill must not add its remaining rows after the search has filled the list.
    EXPECT_EQ(columna(f, 1), QStringList{QStringLiteral("0001A0002500A")});
    EXPECT_FALSE(f.Consulta.llenando());
}

TEST_F(FrmConsComprobantesTest, AcceptCancelAndClosingThroughTheClassEntry)
{
    factura("0001A0000001A", "B", 9);
    factura("0001A0000002A", "A", 100);
    DialogosGuionados &d = dialogos();
    ClsCmnCptes cptes;
    QString r, complemento, proveedor;
    // The handler plays the operator when the window would be shown modally, and what it returns
    // is taken as the dialog's result.
    d.alMostrar([](QWidget *w) {
        auto *f = dynamic_cast<FrmConsComprobantes *>(w);
        // Row 1 is the second line. It holds 0001A0000001A because the list opens with the higher
        // number first.
        f->ListView1->selectionModel()->select(f->ListView1->model()->index(1, 0),
                                               QItemSelectionModel::ClearAndSelect |
                                                   QItemSelectionModel::Rows);
        f->CmdAceptar->click();
        return f->result();
    });
    cptes.ConsultaComprobante(QStringLiteral("FC"), r, Condicion(), complemento, proveedor);
    EXPECT_EQ(r, QStringLiteral("0001A0000001A"));
    EXPECT_EQ(complemento, QStringLiteral("0"));
    EXPECT_EQ(d.ultimo().nombreFormulario, QStringLiteral("FrmConsComprobantes"));

    struct CasoSalida {
        const char *como;
        std::function<void(FrmConsComprobantes *)> salir;
    };
    const CasoSalida casos[] = {
        {"cancelar", [](FrmConsComprobantes *f) { f->CmdCancelar->click(); }},
        {"cerrar", [](FrmConsComprobantes *f) { f->close(); }},
        {"aceptar sin fila", [](FrmConsComprobantes *f) { f->CmdAceptar->click(); }},
    };
    for (const CasoSalida &k : casos) {
        // The outputs start as "x", so finding them empty afterwards proves that the call cleared
        // them.
        r = complemento = proveedor = QStringLiteral("x");
        d.alMostrar([&k](QWidget *w) {
            auto *f = dynamic_cast<FrmConsComprobantes *>(w);
            // With no row selected, accepting has nothing to return and must end like a cancel.
            f->ListView1->selectionModel()->clearSelection();
            k.salir(f);
            // Each way out also empties the list.
            EXPECT_EQ(f->Consulta.ListView1.CantidadFilas(), 0) << k.como;
            return 0;
        });
        cptes.ConsultaComprobante(QStringLiteral("FC"), r, Condicion(), complemento, proveedor);
        EXPECT_EQ(r, QString()) << k.como;
        EXPECT_EQ(complemento, QString()) << k.como;
        EXPECT_EQ(proveedor, QString()) << k.como;
    }
}

} // namespace
