// The article picker's window on both engines: its trees and their events, the list's keys, the
// quantity frame and the catalogue adding to the selection grid, "Vaciar", the hand-over of F2 and
// the unload, opened by a form and as the program's first window.
#include "articles/picker/frmconsarticulos.h"

#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex_vista.h"
#include "platform/tozijix2.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "util/listview_reporte.h"

#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

class BorradorConsArticulos : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        topAntesBorrador = ModGlobal::gTopDefault;
        ModGlobal::gTopDefault = QStringLiteral("1000");
        entorno.IniciarAplicacion = [] {};
        entorno.FinalizarAplicacion = [this] { cierres << QStringLiteral("FinalizarAplicacion"); };
        entorno.FinDelPrograma = [this] { cierres << QStringLiteral("FinDelPrograma"); };
        ejecutar("INSERT INTO V_TA_Rubros (IdRubro, DESCRIPCION) VALUES ('  01', 'FERRETERIA')");
        ejecutar("INSERT INTO V_TA_TipoArticulo (IDTIPO, DESCRIPCION) VALUES ('   3', 'ACME')");
        ejecutar("INSERT INTO V_TA_FAMILIAS (IdFamilia, Descripcion) VALUES ('01', 'UNO')");
        for (const char *codigo : {"A1", "A2"})
            ejecutar("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, Presentacion, idRubro, idTipo, "
                     "IdFamilia, "
                     "SUSPENDIDO, SUSPENDIDOV) VALUES (?, ?, 'U', '  01', '   3', '01', ?, ?)",
                     {Valor(ToziJix2::CodigoFormateado(QString::fromLatin1(codigo),
                                                       ToziJix2::AnchoCodigoArticulo)),
                      Valor(QStringLiteral("ART ") + QLatin1String(codigo)), Valor(false), Valor(false)});
    }
    void TearDown() override
    {
        ModGlobal::gTopDefault = topAntesBorrador;
        ConEsquema::TearDown();
    }
    void ejecutar(const char *texto, const QList<Valor> &valores = {})
    {
        db->gCnn().Execute(QString::fromUtf8(texto), valores);
    }
    // A picker opened as the sales form opens it, with the articles of the rubro tree's root listed.
    FrmConsArticulos *abrir(bool desdeForm = true)
    {
        auto *w = new FrmConsArticulos(nullptr, entorno);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setProperty("DesdeForm", desdeForm);
        w->setProperty("EsVadoza", true);
        w->setProperty("IDLISTA", QString());
        w->setProperty("IDCOND_CPRA_VTA", QString());
        w->show();
        w->InicializaGrids();
        return w;
    }
    void elegir(FrmConsArticulos &w, int fila)
    {
        w.ListView1->setCurrentIndex(w.consulta.ListView1.index(fila, 0));
    }
    void picar(FrmConsArticulos &w, int fila, const QString &cantidad)
    {
        elegir(w, fila);
        w.MuestraCantidad(false);
        w.TxtCantidad->setText(cantidad);
        w.CmdAceptarCantidad_Click();
    }

    FrmConsArticulos::Entorno entorno;
    QStringList cierres;
    QString topAntesBorrador;
};

TEST_F(BorradorConsArticulos, ArbolesYSusEventos)
{
    DialogosDePrueba dialogos;
    QPointer<FrmConsArticulos> w = abrir();
    QTreeWidgetItem *raiz = FrmConsArticulos::nodo(w->TreeView1, QStringLiteral("D|"));
    ASSERT_NE(raiz, nullptr);
    EXPECT_EQ(raiz->text(0), QStringLiteral("(Todos)"));
    ASSERT_NE(FrmConsArticulos::nodo(w->TreeView1, QStringLiteral("D|01|3|")), nullptr);
    ASSERT_NE(FrmConsArticulos::nodo(w->TreeView2, QStringLiteral("A01")), nullptr);
    EXPECT_EQ(w->TreeView1->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(w->ListView1->editTriggers(), QAbstractItemView::NoEditTriggers);
    // Collapsing the root leaves it open; another node collapses.
    raiz->setExpanded(false);
    EXPECT_TRUE(raiz->isExpanded());
    QTreeWidgetItem *rubro = FrmConsArticulos::nodo(w->TreeView1, QStringLiteral("D|01|"));
    rubro->setExpanded(true);
    rubro->setExpanded(false);
    EXPECT_FALSE(rubro->isExpanded());
    w->TreeView1_NodeClick(FrmConsArticulos::nodo(w->TreeView1, QStringLiteral("D|01|3|")));
    EXPECT_EQ(w->consulta.ListView1.CantidadFilas(), 2);
    w->TreeView2_NodeClick(FrmConsArticulos::nodo(w->TreeView2, QStringLiteral("A01")));
    EXPECT_EQ(w->consulta.ListView1.CantidadFilas(), 2);
    // Switching the tree tab empties the list.
    w->SSTab1_Click();
    EXPECT_EQ(w->consulta.ListView1.CantidadFilas(), 0);
    EXPECT_EQ(w->consulta.ListView1.CantidadColumnas(), 11);
    w->close();
}

TEST_F(BorradorConsArticulos, TeclasDeLaLista)
{
    DialogosDePrueba dialogos;
    QPointer<FrmConsArticulos> w = abrir();
    w->TxtBusqueda->setText(QStringLiteral("antes"));
    const struct {
        int tecla;
        Qt::KeyboardModifiers mod;
        bool tomada;
        const char *busqueda;
    } casos[] = {
        {Qt::Key_A, Qt::NoModifier, true, "A"},     {Qt::Key_0, Qt::NoModifier, false, "A"},
        {Qt::Key_B, Qt::ShiftModifier, false, "A"}, {Qt::Key_C, Qt::ControlModifier, false, "A"},
        {Qt::Key_9, Qt::NoModifier, true, "9"},     {Qt::Key_Up, Qt::NoModifier, false, "9"},
        {Qt::Key_Z, Qt::KeypadModifier, true, "Z"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tecla);
        EXPECT_EQ(w->ListView1_KeyDown(c.tecla, c.mod), c.tomada);
        EXPECT_EQ(w->TxtBusqueda->text(), QLatin1String(c.busqueda));
        if (c.tomada) {
            EXPECT_EQ(w->TxtBusqueda->cursorPosition(), 1);
        }
    }
    // Enter opens the frame with "1" selected; with the frame open it changes nothing.
    w->TreeView1_NodeClick(FrmConsArticulos::nodo(w->TreeView1, QStringLiteral("D|")));
    elegir(*w, 0);
    EXPECT_TRUE(w->ListView1_KeyDown(Qt::Key_Return, Qt::NoModifier));
    EXPECT_FALSE(w->FrmCantidad->isHidden());
    EXPECT_EQ(w->TxtCantidad->text(), QStringLiteral("1"));
    EXPECT_EQ(w->TxtCantidad->selectedText(), QStringLiteral("1"));
    w->TxtCantidad->setText(QStringLiteral("7"));
    w->ListView1_KeyDown(Qt::Key_Enter, Qt::NoModifier);
    EXPECT_EQ(w->TxtCantidad->text(), QStringLiteral("7"));
    w->CmdCerrarCantidad_Click();
    EXPECT_TRUE(w->FrmCantidad->isHidden());
    EXPECT_EQ(w->consulta.MSFlexGrid2.Rows(), 2);
    // A double click on an empty row of the similar articles does nothing.
    w->consulta.MSFlexGrid1.setRows(2);
    w->consulta.MSFlexGrid1.setRow(1);
    w->MSFlexGrid1_DblClick();
    EXPECT_TRUE(w->FrmCantidad->isHidden());
    w->close();
}

TEST_F(BorradorConsArticulos, CantidadYCatalogoAgreganAlBorrador)
{
    DialogosDePrueba dialogos;
    QPointer<FrmConsArticulos> w = abrir();
    w->TreeView1_NodeClick(FrmConsArticulos::nodo(w->TreeView1, QStringLiteral("D|")));
    const ModeloListView &lista = w->consulta.ListView1;
    const GrillaFlex &g = w->consulta.MSFlexGrid2;
    const int fila = lista.texto(0, 0) == QStringLiteral("A1") ? 0 : 1;
    picar(*w, fila, QStringLiteral("2"));
    picar(*w, fila, QStringLiteral("5"));
    EXPECT_TRUE(w->FrmCantidad->isHidden());
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::Cantidad), QStringLiteral("2"));
    EXPECT_EQ(g.TextMatrix(2, ColArticulo::Cantidad), QStringLiteral("5"));
    EXPECT_EQ(lista.texto(fila, ConsArticulos::ColLista::Seleccionada), QStringLiteral("5"));
    EXPECT_TRUE(lista.fila(fila).celdas[1].negrita);
    EXPECT_EQ(lista.fila(fila).celdas[1].color, ConsArticulos::ColorSeleccionado);
    // An empty quantity adds nothing and closes the frame.
    picar(*w, fila, QStringLiteral("  "));
    EXPECT_TRUE(w->FrmCantidad->isHidden());
    EXPECT_EQ(g.Rows(), 4);
    // The catalogue keeps its quantity after an add (the card of a newly chosen article puts "1").
    elegir(*w, 1 - fila);
    w->txtCatcantidad->setText(QStringLiteral("3"));
    w->cmdCatAgregar_Click();
    EXPECT_EQ(w->txtCatcantidad->text(), QStringLiteral("4"));
    w->cmdCatAdd_Click();
    w->cmdCatAdd_Click();
    EXPECT_EQ(w->txtCatcantidad->text(), QStringLiteral("4"));
    ASSERT_EQ(g.Rows(), 6);
    EXPECT_EQ(g.TextMatrix(3, ColArticulo::Cantidad), QStringLiteral("4"));
    EXPECT_EQ(g.TextMatrix(4, ColArticulo::Cantidad), QStringLiteral("4"));
    EXPECT_EQ(lista.texto(1 - fila, ConsArticulos::ColLista::Seleccionada), QStringLiteral("4"));
    // "Vaciar" answered No keeps everything; Yes lays the grid out again.
    w->txtFields[9]->setText(QStringLiteral("NOMBRE"));
    dialogos->responder(vbNo);
    w->CmdVaciar_Click();
    EXPECT_EQ(g.Rows(), 6);
    dialogos->responder(vbYes);
    w->CmdVaciar_Click();
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("Esta seguro de vaciar los datos de la pantalla actual?"));
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_TRUE(w->txtFields[9]->text().isEmpty());
    w->close();
}

TEST_F(BorradorConsArticulos, F2EntregaElBorradorYCierra)
{
    DialogosDePrueba dialogos;
    gDB_Dll().gUsuario = QStringLiteral("PEPE");
    const struct {
        const char *caso;
        bool desdeForm;
        bool conFilas;
        int entregas;
        QStringList cierres;
    } casos[] = {
        {"abierta por el formulario", true, true, 1, {}},
        {"abierta por el formulario, sólo la fila libre", true, false, 1, {}},
        {"primera ventana",
         false,
         true,
         0,
         {QStringLiteral("FinalizarAplicacion"), QStringLiteral("FinDelPrograma")}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        cierres.clear();
        QPointer<FrmConsArticulos> w = abrir(c.desdeForm);
        int entregas = 0;
        QStringList entregados;
        w->PasaBorradorAVadoza = [&](FrmConsArticulos &p) {
            ++entregas;
            const GrillaFlex &g = p.consulta.MSFlexGrid2;
            for (int k = 1; k < g.Rows(); ++k)
                entregados << g.TextMatrix(k, ColArticulo::Codigo);
        };
        if (c.conFilas)
            w->consulta.Insertar(QStringLiteral("A1"), QStringLiteral("1"), QString());
        w->OptSearch[0]->setChecked(true);
        w->CmdAceptaCierra_Click();
        EXPECT_EQ(entregas, c.entregas);
        EXPECT_EQ(entregados.size(), c.entregas == 0 ? 0 : c.conFilas ? 2 : 1);
        EXPECT_EQ(cierres, c.cierres);
        EXPECT_EQ(ModGlobal::Cfg(QStringLiteral("PEPE_Contiene")), QStringLiteral("NO"));
        if (c.desdeForm) {
            // Closed and deleted: the next opening is a fresh picker.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(w.isNull());
        } else {
            EXPECT_FALSE(w.isNull());
            // A second close does not run the closing routine again.
            w->close();
            EXPECT_EQ(cierres.size(), 2);
            delete w.data();
        }
    }
}

TEST_F(BorradorConsArticulos, CerrarLaPrimeraVentanaTerminaElPrograma)
{
    DialogosDePrueba dialogos;
    for (const char *como : {"caja de cierre", "&Cerrar"}) {
        SCOPED_TRACE(como);
        cierres.clear();
        FrmConsArticulos w(nullptr, entorno);
        w.show();
        if (QLatin1String(como) == QLatin1String("&Cerrar"))
            w.CmdCancelar->click();
        else
            w.close();
        EXPECT_EQ(cierres,
                  (QStringList{QStringLiteral("FinalizarAplicacion"), QStringLiteral("FinDelPrograma")}));
    }
}

TEST_F(BorradorConsArticulos, TeclearEnElBorrador)
{
    DialogosDePrueba dialogos;
    QPointer<FrmConsArticulos> w = abrir();
    GrillaFlex &g = w->consulta.MSFlexGrid2;
    g.setRow(1);
    g.setCol(0);
    // The code typed over the cell and Enter: the row filled, the cursor on the quantity.
    QTest::keyClick(w->MSFlexGrid2, Qt::Key_A);
    EXPECT_FALSE(w->txtEdit2->isHidden());
    QTest::keyClicks(w->txtEdit2, QStringLiteral("2"));
    QTest::keyClick(w->txtEdit2, Qt::Key_Return);
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::Codigo), QStringLiteral("A2"));
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::Descripcion), QStringLiteral("ART A2"));
    EXPECT_EQ(g.Col(), ColArticulo::Cantidad);
    EXPECT_TRUE(w->txtEdit2->isHidden());
    // The quantity with "." as decimal point, Enter: a new row, on its code.
    QTest::keyClick(w->MSFlexGrid2, Qt::Key_2);
    QTest::keyClicks(w->txtEdit2, QStringLiteral(".5."));
    QTest::keyClick(w->txtEdit2, Qt::Key_Return);
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::Cantidad), QStringLiteral("2,5"));
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.Row(), 2);
    // A code no article has: refused once, the editor stays on it; left, the code is not kept.
    dialogos->responder(vbOK);
    QTest::keyClick(w->MSFlexGrid2, Qt::Key_X);
    QTest::keyClick(w->txtEdit2, Qt::Key_Return);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("El Código Informado no es Correcto"));
    EXPECT_FALSE(w->txtEdit2->isHidden());
    dialogos->responder(vbOK);
    QFocusEvent salida(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(w->txtEdit2, &salida);
    EXPECT_TRUE(w->txtEdit2->isHidden());
    EXPECT_TRUE(g.TextMatrix(2, ColArticulo::Codigo).isEmpty());
    w->close();
}

} // namespace

namespace {

TEST_F(BorradorConsArticulos, GuardarCargarYPedirElBorrador)
{
    DialogosDePrueba dialogos;
    QPointer<FrmConsArticulos> w = abrir();
    w->TreeView1_NodeClick(FrmConsArticulos::nodo(w->TreeView1, QStringLiteral("D|")));
    picar(*w, 0, QStringLiteral("2"));
    picar(*w, 1, QStringLiteral("3"));
    const GrillaFlex &g = w->consulta.MSFlexGrid2;
    const QString primero = g.TextMatrix(1, ColArticulo::Codigo);
    const QString segundo = g.TextMatrix(2, ColArticulo::Codigo);
    EXPECT_EQ(w->CmdGuardaBorrador->text(), QStringLiteral("Guardar"));
    EXPECT_EQ(w->CmdSolicitudCpra->toolTip(), QStringLiteral("Genera una Solicitud de Compra "));
    w->txtFields[9]->setText(QStringLiteral(" PEDIDO "));
    w->txtFields[10]->setText(QStringLiteral("semanal"));
    QTest::mouseClick(w->CmdGuardaBorrador, Qt::LeftButton);
    EXPECT_FALSE(w->consulta.CampoConError);
    EXPECT_TRUE(dialogos->vistos().isEmpty());
    EXPECT_EQ(g.Rows(), 4);
    // The request of the same selection, its comment the notes.
    dialogos->responder(vbOK);
    QTest::mouseClick(w->CmdSolicitudCpra, Qt::LeftButton);
    EXPECT_TRUE(dialogos->ultimo().texto.contains(QStringLiteral("000100000001X")));
    EXPECT_EQ(filas(QStringLiteral("SELECT COMENTARIO FROM SOLICITUDCPRA"))
                  .value(0)
                  .value(QStringLiteral("COMENTARIO"))
                  .texto(),
              QStringLiteral("semanal"));
    // Emptied, then the name typed again and validated: the draft comes back.
    dialogos->responder(vbYes);
    w->CmdVaciar_Click();
    w->txtFields[9]->setText(QStringLiteral("pedido  "));
    QTest::keyClick(w->txtFields[9], Qt::Key_Return);
    EXPECT_EQ(w->txtFields[9]->text(), QStringLiteral("PEDIDO"));
    EXPECT_EQ(w->txtFields[10]->text(), QStringLiteral("semanal"));
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::Codigo), primero);
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::Cantidad), QStringLiteral("2"));
    EXPECT_EQ(g.TextMatrix(2, ColArticulo::Codigo), segundo);
    EXPECT_EQ(g.TextMatrix(2, ColArticulo::Cantidad), QStringLiteral("3"));
    // A name no draft has changes nothing.
    w->txtFields[9]->setText(QStringLiteral("OTRO"));
    w->CampoValida(w->txtFields[9]);
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(w->txtFields[10]->text(), QStringLiteral("semanal"));
    w->close();
}

} // namespace
