// The windows of the article loading filters and of the replenishment family choice, offscreen, as
// the program installs them: shown through the dialog service, driven by keys and clicks.
#include "document/grilla/grilla_flex_vista.h"
#include "lookup/formularios_consulta.h"
#include "platform/tozijix2.h"
#include "stock/frmcargalotes.h"
#include "stock/frmdespacho.h"
#include "stock/frmfiltroreposicion.h"
#include "stock/frmfiltroscarga.h"
#include "stock/frmpideequivalencia.h"
#include "stock/instalar_ui.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <cmath>
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

namespace {

// Drives the stock windows with keys and clicks and checks what comes back in the caller's object.
// A test fills that object, scripts the next modal window through alMostrar and calls the function
// that shows it; the script runs inside that call, so results are compared after it returns. Stub
// lookups set through VentanasConsulta answer F5 and the query button without a window. This
// helper activates the window first because focus checks need an active one, and it is void
// because ASSERT_TRUE can only return from a void function.
void activarVentanaStock(QWidget *w)
{
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

// The list lookup answers one code ticked.
class ListaQueMarca : public FormularioConsultaLista {
public:
    // Nothing to untick: the stub builds its answer afresh in MostrarModal.
    void DesmarcarTodos() override {}
    void MostrarModal() override
    {
        Valores = nuevaColeccion();
        Valores->append(Valor(QStringLiteral("P1")));
    }
};

// The tree lookup answers these codes ticked.
class ArbolQueMarca : public FormularioConsultaArbol {
public:
    // The factory makes a new object for each lookup, so the count lives in the test and is
    // reached by reference; the test's variable must outlive the stub.
    explicit ArbolQueMarca(int &vistas) : m_vistas(vistas) {}
    void MostrarModal() override
    {
        ++m_vistas;
        Valores = nuevaColeccion();
        Valores->append(Valor(QStringLiteral("01")));
        // The spaces around this code are deliberate: the box is expected to show "01,02", so the
        // caller has to trim what the tree returns.
        Valores->append(Valor(QStringLiteral(" 02 ")));
    }

private:
    int &m_vistas;
};

// The lookups of the boxes run on the database of the run.
class VentanasStock : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        // The test framework calls only this override, so the base set-up has to be called by
        // hand, and first, before the windows are installed.
        ConEsquema::SetUp();
        StockUi::instalar();
    }
    // The next modal window runs this action, shown and active, instead of its loop.
    template <typename Forma> void alMostrar(std::function<void(Forma &)> accion)
    {
        // The action is captured by value because it runs later, when the window is shown, after
        // this function has returned.
        dialogos->alMostrar([accion](QWidget *w) {
            auto *f = dynamic_cast<Forma *>(w);
            // A window of another class fails here with its class name and the action is skipped,
            // so the test reports the mix-up instead of using a null pointer.
            EXPECT_NE(f, nullptr) << w->metaObject()->className();
            if (!f)
                return 0;
            activarVentanaStock(f);
            accion(*f);
            return 0;
        });
    }
    // Being a fixture member, it exists before SetUp and lasts through the whole test body, so
    // answers can be queued at any point of a test.
    DialogosDePrueba dialogos;
};

TEST_F(VentanasStock, FiltrosDeCargaConTeclasYBotones)
{
    int arboles = 0;
    VentanasConsulta::fijarFabricaArbol([&] { return std::make_unique<ArbolQueMarca>(arboles); });
    VentanasConsulta::fijarFabricaLista([] { return std::make_unique<ListaQueMarca>(); });
    Stock::FiltrosCarga f;
    // FiltrosFamilias brings up the families button checked below; SinComodato shows no effect
    // until the last condition of Where.
    f.FiltrosFamilias = true;
    f.SinComodato = true;
    alMostrar<FrmFiltrosCarga>([](FrmFiltrosCarga &v) {
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Filtros de Carga"));
        EXPECT_EQ(v.size(), QSize(254, 241));
        EXPECT_TRUE(v.cmdFiltrosFlias->isVisible());
        EXPECT_FALSE(v.FrmEspecial->isVisible());
        EXPECT_FALSE(v.campo(QStringLiteral("Articulos"))->isVisible());
        EXPECT_EQ(v.Label1->text(), QStringLiteral(" Familia:"));
        // In a Qt dialog a default or auto-default button is pressed by Enter. Here Enter has to
        // move from box to box, so none of the four may be one.
        for (QPushButton *b : {v.cmdAceptar, v.cmdConsultar, v.cmdCancelar, v.cmdFiltrosFlias})
            EXPECT_FALSE(b->isDefault() || b->autoDefault()) << b->text().toStdString();
        QLineEdit *familias = v.campo(QStringLiteral("Familias"));
        familias->setFocus();
        // Typed first so that F5 has something to overwrite; if the codes were appended, 09 would
        // still be in the text.
        QTest::keyClicks(familias, QStringLiteral("09"));
        // F5: the tree's ticked codes replace the text and the focus moves on to the brands.
        QTest::keyClick(familias, Qt::Key_F5);
        EXPECT_EQ(familias->text(), QStringLiteral("01,02"));
        QLineEdit *marcas = v.campo(QStringLiteral("Marcas"));
        EXPECT_EQ(QApplication::focusWidget(), marcas);
        QTest::keyClicks(marcas, QStringLiteral("A1"));
        QTest::keyClick(marcas, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), v.campo(QStringLiteral("Proveedores")));
        // "&Consultar" works on the box that had the focus last.
        v.cmdConsultar->click();
        EXPECT_EQ(v.campo(QStringLiteral("Proveedores"))->text(), QStringLiteral("P1"));
        EXPECT_EQ(QApplication::focusWidget(), v.campo(QStringLiteral("Rubros")));
        // This button also closes the window as accepted: Cancelar is false afterwards and
        // FiltrosFamilias is still true.
        QTest::mouseClick(v.cmdFiltrosFlias, Qt::LeftButton);
        EXPECT_FALSE(v.isVisible());
    });
    Stock::MostrarFiltrosCarga(f);
    // One F5 on the families means one tree. The query on the suppliers went to the list lookup,
    // otherwise this would be 2.
    EXPECT_EQ(arboles, 1);
    EXPECT_FALSE(f.Cancelar);
    EXPECT_TRUE(f.FiltrosFamilias);
    // Each code gets its own placeholder: 01,02 gives (?,?), and A1, typed in the brands box, is
    // compared with ltrim(IdTipo). The empty Rubros box adds no condition. The text is compared
    // exactly, double spaces included.
    EXPECT_EQ(f.Where, QStringLiteral(" where idfamilia in (?,?)  and ltrim(IdTipo) in (?)  and "
                                      "CUENTAPROVEEDOR in (?)  and (EnComodato = 0 or EnComodato is null) "));
    // The values follow the order of the placeholders, four of each; the EnComodato condition
    // carries none. A change in the order of the conditions must move the values with it.
    EXPECT_EQ(f.WhereValores, (QList<Valor>{Valor(QStringLiteral("01")), Valor(QStringLiteral("02")),
                                            Valor(QStringLiteral("A1")), Valor(QStringLiteral("P1"))}));
    EXPECT_EQ(dialogos->ultimo().nombreFormulario, QStringLiteral("FrmFiltrosCarga"));
}

TEST_F(VentanasStock, FiltrosDeCargaEspecialYCajaDeCierre)
{
    Stock::FiltrosCarga f;
    f.FiltroEspecial = true;
    // The two strings have separate jobs: lblEspecial is the caption seen in the window,
    // EspecialName the column that ends up in Where.
    f.lblEspecial = QStringLiteral("IdForm Toma de Pedidos");
    f.EspecialName = QStringLiteral("IdFormPedido");
    alMostrar<FrmFiltrosCarga>([](FrmFiltrosCarga &v) {
        // Same width as with the families button, but 47 pixels lower in height: 194 against 241.
        EXPECT_EQ(v.size(), QSize(254, 194));
        EXPECT_FALSE(v.cmdFiltrosFlias->isVisible());
        EXPECT_TRUE(v.FrmEspecial->isVisible());
        EXPECT_EQ(v.lblEspecial->text(), QStringLiteral("IdForm Toma de Pedidos"));
        QLineEdit *especial = v.campo(QStringLiteral("Especial"));
        // First stop of the tab order; F5 without a Tag does nothing.
        EXPECT_EQ(v.campo(QStringLiteral("Familias"))->previousInFocusChain(), especial);
        especial->setFocus();
        QTest::keyClicks(especial, QStringLiteral("12, 15"));
        QTest::keyClick(especial, Qt::Key_F5);
        EXPECT_EQ(QApplication::focusWidget(), especial);
        // Escape must not close this window, so the text typed so far is still there for the
        // accept that follows.
        QTest::keyClick(especial, Qt::Key_Escape);
        EXPECT_TRUE(v.isVisible());
        v.cmdAceptar->click();
    });
    Stock::MostrarFiltrosCarga(f);
    // The typed "12, 15" comes back without its space, under the column named in EspecialName.
    EXPECT_EQ(f.Where, QStringLiteral(" where IdFormPedido in (12,15) "));

    // The close box counts as "&Cancelar".
    Stock::FiltrosCarga g;
    g.FiltroEspecial = true;
    alMostrar<FrmFiltrosCarga>([](FrmFiltrosCarga &v) {
        v.campo(QStringLiteral("Especial"))->setText(QStringLiteral("7"));
        v.close();
    });
    Stock::MostrarFiltrosCarga(g);
    EXPECT_TRUE(g.Cancelar);
    // Cancelling also clears the flag the caller had set, so an object used again after a cancel
    // needs it set again. The typed 7 leaves no trace in Where.
    EXPECT_FALSE(g.FiltroEspecial);
    EXPECT_TRUE(g.Where.isEmpty());
}

TEST_F(VentanasStock, EleccionDeFamilia)
{
    Stock::FiltroReposicion r;
    // Each line is a code, " - " and a description, and only the code is returned. The third has
    // an empty description and must still give Q.
    r.lstFamilias = {QStringLiteral("ABC123 - Uno"), QStringLiteral("xy12 - Dos"), QStringLiteral("Q - ")};
    r.ListIndex = 1;
    alMostrar<FrmFiltroReposicion>([](FrmFiltroReposicion &v) {
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Seleccione la Familia a Reponer"));
        EXPECT_EQ(v.size(), QSize(311, 275));
        // A failed ASSERT leaves only this lambda; the checks after the modal call still run.
        ASSERT_EQ(v.lstFamilias->count(), 3);
        EXPECT_EQ(v.lstFamilias->currentRow(), 1);
        // Enter in the list accepts the selected line.
        v.lstFamilias->setFocus();
        // The selection starts on row 1, as ListIndex asked, so one Down lands on row 2: sIndex is
        // 2 and the family Q. Rows count from zero.
        QTest::keyClick(v.lstFamilias, Qt::Key_Down);
        QTest::keyClick(v.lstFamilias, Qt::Key_Return);
        EXPECT_FALSE(v.isVisible());
    });
    Stock::MostrarFiltroReposicion(r);
    EXPECT_TRUE(r.OK);
    EXPECT_EQ(r.FamiliaSeleccionada, QStringLiteral("Q"));
    EXPECT_EQ(r.sIndex, 2);

    // A double click on a line.
    alMostrar<FrmFiltroReposicion>(
        [](FrmFiltroReposicion &v) { emit v.lstFamilias->itemDoubleClicked(v.lstFamilias->item(0)); });
    Stock::MostrarFiltroReposicion(r);
    // The signal was emitted by hand on row 0, "ABC123 - Uno", so no screen position is involved
    // and the code is the part before the dash.
    EXPECT_EQ(r.FamiliaSeleccionada, QStringLiteral("ABC123"));

    // No line and the box clear: "Aceptar" leaves it open; ticked, all families; the box is kept.
    r.ListIndex = -1;
    alMostrar<FrmFiltroReposicion>([](FrmFiltroReposicion &v) {
        // ListIndex is -1 here, which must leave no line selected; a list that fell back to its
        // first row would let the first accept through.
        EXPECT_TRUE(v.lstFamilias->selectedItems().isEmpty());
        v.CmdAceptar->click();
        EXPECT_TRUE(v.isVisible());
        v.chkReponerTodas->setChecked(true);
        v.CmdAceptar->click();
        EXPECT_FALSE(v.isVisible());
    });
    Stock::MostrarFiltroReposicion(r);
    EXPECT_TRUE(r.OK);
    EXPECT_TRUE(r.ReponerTodas);
    // The same object is shown again, so the tick stored in ReponerTodas has to come back in the
    // new window's check box.
    alMostrar<FrmFiltroReposicion>([](FrmFiltroReposicion &v) {
        EXPECT_TRUE(v.chkReponerTodas->isChecked());
        v.close();
    });
    Stock::MostrarFiltroReposicion(r);
    // OK was still true from the previous showing, so closing the window has to reset it.
    EXPECT_FALSE(r.OK);
    EXPECT_EQ(dialogos->ultimo().nombreFormulario, QStringLiteral("FrmFiltroReposicion"));
}

// The list lookup answers one code as its single choice, or nothing.
class ListaQueElige : public FormularioConsultaLista {
public:
    explicit ListaQueElige(QString codigo) : m_codigo(std::move(codigo)) {}
    void DesmarcarTodos() override {}
    // The single choice travels in ValorDevuelto, whereas the ticking stubs above fill the Valores
    // collection.
    void MostrarModal() override { ValorDevuelto = m_codigo; }

private:
    QString m_codigo;
};

TEST_F(VentanasStock, DespachoConTeclas)
{
    VentanasConsulta::fijarFabricaLista([] { return std::make_unique<ListaQueElige>(QStringLiteral("CN")); });
    Stock::InfoDespacho d;
    // The spaces are trimmed on the way in: the box shows D-7, and that is also what returns on
    // accept.
    d.Despacho = QStringLiteral(" D-7 ");
    d.Aduana = QStringLiteral("EZEIZA");
    alMostrar<FrmDespacho>([](FrmDespacho &v) {
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Información del Despacho"));
        EXPECT_EQ(v.LblNumero->text(), QStringLiteral("Despacho Nro."));
        EXPECT_TRUE(v.CmdConsultar->isVisible());
        QLineEdit *numero = v.campo(QStringLiteral("Despacho"));
        EXPECT_EQ(numero->text(), QStringLiteral("D-7"));
        QLineEdit *origen = v.campo(QStringLiteral("Origen"));
        EXPECT_EQ(origen->maxLength(), 4);
        origen->setFocus();
        // Esc does nothing; F5 brings the origin and moves on.
        QTest::keyClick(origen, Qt::Key_Escape);
        EXPECT_TRUE(v.isVisible());
        QTest::keyClick(origen, Qt::Key_F5);
        EXPECT_EQ(origen->text(), QStringLiteral("CN"));
        EXPECT_NE(QApplication::focusWidget(), origen);
        // F2 accepts from any box.
        QTest::keyClick(v.campo(QStringLiteral("Aduana")), Qt::Key_F2);
        EXPECT_FALSE(v.isVisible());
    });
    Stock::MostrarFrmDespacho(d);
    EXPECT_EQ(d.Despacho, QStringLiteral("D-7"));
    EXPECT_EQ(d.origen, QStringLiteral("CN"));
    EXPECT_EQ(d.Aduana, QStringLiteral("EZEIZA"));

    // Expiry mode: the date box takes digits and "/" only; the close box leaves the members.
    Stock::InfoDespacho v2;
    // Only these two members are set. With Perecedero as Aduana the same window asks for an expiry
    // date and hides the origin and the query button.
    v2.Despacho = QStringLiteral("L9");
    v2.Aduana = QStringLiteral("Perecedero");
    alMostrar<FrmDespacho>([](FrmDespacho &v) {
        EXPECT_EQ(v.LblNumero->text(), QStringLiteral("Vencimiento"));
        EXPECT_FALSE(v.CmdConsultar->isVisible());
        EXPECT_FALSE(v.campo(QStringLiteral("Origen"))->isVisible());
        QLineEdit *fecha = v.campo(QStringLiteral("Despacho"));
        EXPECT_EQ(fecha->maxLength(), 10);
        fecha->clear();
        fecha->setFocus();
        // The letters a and x are dropped, slashes stand where the dash and the dot were typed,
        // and the final 99 finds no room: 01/02/2027 already fills the 10 characters.
        QTest::keyClicks(fecha, QStringLiteral("0a1-02.2027x99"));
        EXPECT_EQ(fecha->text(), QStringLiteral("01/02/2027"));
        v.close();
    });
    Stock::MostrarFrmDespacho(v2);
    // The box held 01/02/2027 when it was closed, yet the member keeps L9: edits are not written
    // back without an accept.
    EXPECT_EQ(v2.Despacho, QStringLiteral("L9"));
    EXPECT_EQ(v2.Aduana, QStringLiteral("Perecedero"));
}

TEST_F(VentanasStock, EquivalenciaConTeclas)
{
    // The unit is stored padded to four characters, while the window receives and returns plain
    // BL.
    db->gCnn().Execute(
        QStringLiteral("INSERT INTO V_TA_Unidad (IdUnidad, DESCRIPCION) VALUES ('  BL', 'BULTO')"));
    Stock::PideEquivalencia p;
    p.lblArticulo = QStringLiteral("1003 - TORNILLO");
    p.txtUD = QStringLiteral("BL");
    p.txtEquiv = QStringLiteral("3");
    alMostrar<FrmPideEquivalencia>([](FrmPideEquivalencia &v) {
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Equivalencia"));
        EXPECT_EQ(v.lblArticulo->text(), QStringLiteral("1003 - TORNILLO"));
        EXPECT_EQ(v.txtUD->maxLength(), 4);
        // Entering the box selects its text, which the typing replaces.
        v.txtEquiv->setFocus();
        // Lets any events queued by the focus change run before the selection is read.
        QApplication::processEvents();
        EXPECT_EQ(v.txtEquiv->selectedText(), QStringLiteral("3"));
        QTest::keyClicks(v.txtEquiv, QStringLiteral("12345"));
        // The old 3 is gone because it was selected, and the fifth digit is refused: 12345 leaves
        // 1234.
        EXPECT_EQ(v.txtEquiv->text(), QStringLiteral("1234"));
        QTest::keyClick(v.txtEquiv, Qt::Key_Return);
        EXPECT_FALSE(v.isVisible());
    });
    Stock::MostrarFrmPideEquivalencia(p);
    EXPECT_EQ(p.UD, QStringLiteral("BL"));
    EXPECT_EQ(p.Equiv, QStringLiteral("1234"));

    // Esc from the unit box cancels.
    alMostrar<FrmPideEquivalencia>([](FrmPideEquivalencia &v) {
        v.txtUD->setFocus();
        QTest::keyClick(v.txtUD, Qt::Key_Escape);
        EXPECT_FALSE(v.isVisible());
    });
    Stock::MostrarFrmPideEquivalencia(p);
    // The object still held BL and 1234 from the first showing. Joining both members lets one
    // check prove that the cancel emptied each of them.
    EXPECT_EQ(p.UD + p.Equiv, QString());
}

// The lot window over a query of lots A (5) and B (2): a key on the quantity cell opens the box over
// it, a refused quantity keeps it open, Enter commits and moves on, F2 accepts and closes.
TEST_F(VentanasStock, LotesConTeclas)
{
    // The article is stored in its 25-character form and the deposit as four characters. The
    // dialog is given plain A below, so it has to format the code itself to find these rows.
    for (const auto &[lote, cantidad] : {std::pair{"A", 5}, std::pair{"B", 2}})
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDARTICULO, IDDEPOSITO, NROLOTE, "
                           "CANTIDAD) VALUES ('AJP', '000100000001A', ?, '   1', ?, ?)"),
            {Valor(ToziJix2::CodigoFormateado(QStringLiteral("A"), 25)), Valor(lote), Valor(cantidad)});
    Stock::CargaLotesySeries f;
    f.setEsConsultaDeSerieLote(true);
    f.setEsLote(true);
    f.setArticulo(QStringLiteral("A"));
    f.setDeposito(QStringLiteral("   1"));
    f.setCantidad(3);
    f.setMostrarForm(true);
    // Loads the grid from the properties, so the mode, article, deposit and quantity have to be
    // set before it.
    f.CargaDatos();
    f.setLblArticulo(QStringLiteral("A - Tornillo"));
    // Queued before the window opens because the message appears in the middle of the scripted
    // keys.
    dialogos->responder(vbOK); // the refusal of 3 on lot B
    alMostrar<FrmCargaLotesySeriesVentana>([](FrmCargaLotesySeriesVentana &v) {
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Números de Lote (Deposito:    1)"));
        EXPECT_EQ(v.lblArticulo->text(), QStringLiteral("A - Tornillo"));
        EXPECT_EQ(v.Toolbar1->actions().size(), 2);
        GrillaFlex &g = *v.MSFlexGrid1->grilla();
        // Row 1 is lot A and row 2 lot B, whose stock of 2 makes the 3 typed next too much.
        g.fijarCeldaActual(2, Stock::ColConsultaLotes::Cantidad);
        v.MSFlexGrid1->setFocus();
        // The key that opens the box is also its first character, so the 3 must not be lost on the
        // way from the grid.
        QTest::keyClick(v.MSFlexGrid1, Qt::Key_3);
        ASSERT_TRUE(v.TxtEdit->isVisible());
        EXPECT_EQ(v.TxtEdit->text(), QStringLiteral("3"));
        QTest::keyClick(v.TxtEdit, Qt::Key_Return);
        EXPECT_TRUE(v.TxtEdit->isVisible()); // above lot B's stock
        // The refused 3 is still in the box and has to be deleted, or the next digit would make
        // 30.
        QTest::keyClick(v.TxtEdit, Qt::Key_Backspace);
        QTest::keyClicks(v.TxtEdit, QStringLiteral("0"));
        QTest::keyClick(v.TxtEdit, Qt::Key_Return);
        EXPECT_FALSE(v.TxtEdit->isVisible());
        EXPECT_EQ(g.TextMatrix(2, Stock::ColConsultaLotes::Cantidad), QStringLiteral("0"));
        QTest::keyClick(v.MSFlexGrid1, Qt::Key_F2);
        EXPECT_FALSE(v.isVisible());
    });
    // MostrarModal shows the window through the function set here, so it must be in place before
    // the call; the second dialog below uses it too.
    Stock::fijarMostrarCargaLotes(mostrarFrmCargaLotesySeries);
    f.MostrarModal();
    // The 3 typed on lot B was refused and replaced by 0, so the leading 3 comes from the
    // quantities loaded for the 3 requested, not from the keys.
    EXPECT_EQ(f.Series(), QStringLiteral("|3|0|0|"));

    // Esc while the box is open: the dialog is cancelled, the text not committed.
    Stock::CargaLotesySeries e;
    e.setCantidad(2);
    e.setEsSerie(true);
    e.CargaDatos();
    alMostrar<FrmCargaLotesySeriesVentana>([](FrmCargaLotesySeriesVentana &v) {
        v.MSFlexGrid1->grilla()->fijarCeldaActual(1, 1);
        v.MSFlexGrid1->setFocus();
        // The S goes to the grid and opens the box; the 9 must go to the box, which does the
        // editing from then on.
        QTest::keyClicks(v.MSFlexGrid1, QStringLiteral("S"));
        QTest::keyClicks(v.TxtEdit, QStringLiteral("9"));
        QTest::keyClick(v.TxtEdit, Qt::Key_Escape);
        EXPECT_FALSE(v.isVisible());
    });
    e.MostrarModal();
    EXPECT_TRUE(e.Oculto);
    EXPECT_EQ(e.Series(), QString());
    // The cell is read from the dialog's own grid, which outlives the window, to show that the
    // half-typed serial never reached it.
    EXPECT_EQ(e.MSFlexGrid1.TextMatrix(1, 1), QString());
}

// The position window: the third toolbar button proposes again; "&Aceptar" builds the lists.
TEST_F(VentanasStock, PosicionesConBotones)
{
    db->gCnn().Execute(
        QStringLiteral("INSERT INTO MA_POSICIONES (IDPOSICION, IDDEPOSITO, ORDENINGRESO) VALUES "
                       "('P1', '   1', 1)"));
    // Position P1 holds 5 of lot L1, more than the 4 requested below, so one row can cover the
    // whole request.
    db->gCnn().Execute(
        QStringLiteral("INSERT INTO AC_SALDOSLAYOUT (IDDEPOSITO, IDPOSICION, IDARTICULO, NROLOTE, "
                       "IDUNIDADBASE, SALDO) VALUES ('   1', 'P1', ?, 'L1', '  UN', 5)"),
        {Valor(ToziJix2::CodigoFormateado(QStringLiteral("A"), 25))});
    Stock::LoteyPosicion f;
    f.setEsPosicion(true);
    f.setEsLote(true);
    f.setArticulo(QStringLiteral("A"));
    f.setDeposito(QStringLiteral("   1"));
    f.setIUNIDAD(QStringLiteral("  UN"));
    f.setCantidad1(4);
    // As with the lots, the flags, article, deposit, unit and quantity come first, since the rows
    // are loaded from them.
    f.CargaDatos();
    alMostrar<FrmLoteyPosicionVentana>([](FrmLoteyPosicionVentana &v) {
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Posiciones y Lotes (Deposito:    1)"));
        // Fatal on purpose: the script later takes the action at index 2, which would be out of
        // range with fewer buttons.
        ASSERT_EQ(v.Toolbar1->actions().size(), 3);
        GrillaFlex &g = *v.MSFlexGrid1->grilla();
        // The columns measured in the window's font: "DISPONIBLE" is the longest text of its column.
        EXPECT_EQ(g.ColWidth(Stock::ColLoteyPosicion::Disponible),
                  int(std::lround(medidorDeFuente(v.MSFlexGrid1->font())(QString(10, QLatin1Char('X'))))));
        // Zeroed so that the button has something to restore; with the quantity left alone, a
        // button that did nothing could pass.
        g.setTextMatrix(1, Stock::ColLoteyPosicion::Cantidad, QStringLiteral("0"));
        v.Toolbar1->actions().at(2)->trigger();
        // The proposal takes the 4 requested, not the 5 available.
        EXPECT_EQ(g.TextMatrix(1, Stock::ColLoteyPosicion::Cantidad), QStringLiteral("4"));
        QTest::mouseClick(v.CmdAceptar, Qt::LeftButton);
        EXPECT_FALSE(v.isVisible());
    });
    Stock::fijarMostrarLoteyPosicion(mostrarFrmLoteyPosicion);
    f.MostrarModal();
    // Each entry is the position, an asterisk and its quantity, closed by bars. The lots come in a
    // separate list, without quantities.
    EXPECT_EQ(f.Posiciones(), QStringLiteral("|P1*4|"));
    EXPECT_EQ(f.Lotes(), QStringLiteral("|L1|"));
}

} // namespace
