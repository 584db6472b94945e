// The work-order road through the program's real windows, on the demo company of the engine of the
// run: from the viewer, «Recepcion» opens the sales form on a reception, where the customer, its
// equipment, a task and an article are typed and saved; back in the viewer, «Generar» makes the work
// order from that reception and a finishing status closes it; then, in the sales form, the invoice
// takes the closed work order with «Ordenes de Trabajo» (F7) and saves with its total, the
// customer's address and price class, and the entries and receipt of any cash invoice.
#include "controls/utiljix.h"
#include "document/grilla/area_lineas_vista.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex_vista.h"
#include "platform/tozijix2.h"
#include "recorrido/programa_prueba.h"
#include "recorrido/revision_pantalla.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_menu.h"
#include "sales/formulario/frmmvvadoza_menus.h"
#include "sales/formulario/frmmvvadoza_totales.h"
#include "util/globales.h"
#include "util/listview_reporte.h"
#include "util/modelo_listview.h"
#include "viewer/frmfcrmpendientes.h"
#include "viewer/ordenes_trabajo/frmgenerar.h"
#include "viewer/visor_filas.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

using namespace recorrido;

// The demo's registered taxpayer, owner of the equipment EQ-0001 (invoice letter A).
const QString Taller = QStringLiteral("C001");
const QString DomicilioTaller = QStringLiteral("BV. OROÑO 1450");

class RecorridoOrdenTrabajo : public VentasEnDemo {
protected:
    // The viewer's list of that type («Recepcion» 0, «O.de Trabajo» 2) loaded with F9, and the row
    // of that document clicked.
    void elegirEnVisor(int tipo, const QString &tc, const QString &id)
    {
        QTest::mouseClick(visor->OptTipo[std::size_t(tipo)], Qt::LeftButton);
        operador.ejecuta([&] { QTest::mouseClick(visor->CmdRefresh, Qt::LeftButton); });
        const ModeloListView *m = visor->modeloLista;
        ASSERT_NE(m, nullptr);
        int fila = -1;
        for (int r = 0; r < m->CantidadFilas(); ++r)
            if (m->texto(r, Visor::ColTC).trimmed() == tc && m->texto(r, Visor::ColNroCpte).trimmed() == id)
                fila = r;
        ASSERT_GE(fila, 0) << tc.toStdString() << ' ' << id.toStdString();
        QAbstractItemView *lista = visor->ListView1;
        const QRect celda = lista->visualRect(lista->model()->index(fila, 1));
        operador.ejecuta(
            [&] { QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier, celda.center()); });
        ASSERT_EQ(visor->ListView1->filaActual(), fila);
    }
    // A task code typed on the tasks grid: the first key opens the cell editor, Enter confirms it.
    void lineaTarea(const QString &codigo)
    {
        Vadoza::lineas(*f).SSTab1->setCurrentIndex(0);
        Vadoza::lineas(*f).vistaLineas->vista(0)->setFocus();
        esperar(20);
        QTest::keyClick(QApplication::focusWidget(), codigo.at(0).toLatin1());
        teclear(QApplication::focusWidget(), codigo.mid(1));
        operador.ejecuta([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
    }
    // «Grabar» of the status panel, its notice (a window that closes on its own or with Enter)
    // answered with Enter: the notice's texts.
    QStringList grabarEstado()
    {
        QStringList aviso;
        operador.espera(
            QStringLiteral("estado grabado"),
            [](QWidget *w) { return textoDe(w).contains(QStringLiteral("Aviso al Usuario")); },
            [&aviso](QWidget *w) {
                for (const QLabel *l : w->findChildren<QLabel *>())
                    aviso << l->text();
                QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return);
            });
        operador.ejecuta([&] { QTest::mouseClick(visor->cmdGrabar, Qt::LeftButton); });
        return aviso;
    }
    void sinSorpresas()
    {
        EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
        EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
    }

    FrmFCRmPendientes *visor = nullptr;
};

TEST_F(RecorridoOrdenTrabajo, LaRecepcionDaSuOrdenDeTrabajoQueCerradaSeFactura)
{
    const QString id = QStringLiteral("000100000003X"); // the demo has two receptions and two orders
    visor = dynamic_cast<FrmFCRmPendientes *>(&abrirVisor());
    ASSERT_NE(visor, nullptr);

    // The reception, in the sales form the viewer opens.
    operador.ejecuta([&] { QTest::mouseClick(visor->CmdRecepcion, Qt::LeftButton); });
    esperar(50);
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *v = Vadoza::formularioDe(w); v && w->isVisible())
            f = v;
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(Vadoza::encabezado(*f).CmbTC->currentText().endsWith(QStringLiteral("REC")));
    elegirCliente(Taller);
    // The equipment picked in its lookup: F5 on the box, Down to the first row, Enter.
    QLineEdit *equipo = campo("CODIGOMANT");
    ASSERT_NE(equipo, nullptr);
    QTest::mouseClick(equipo, Qt::LeftButton);
    QStringList equipos;
    operador.espera(QStringLiteral("equipos"), ventanaDe("Lib_FrmCons3"), [&equipos](QWidget *w) {
        auto *lista = w->findChild<QAbstractItemView *>(QStringLiteral("ListView1"));
        if (lista)
            for (int r = 0; r < lista->model()->rowCount(); ++r)
                equipos << lista->model()->index(r, 0).data().toString().trimmed();
        QTest::keyClick(w->focusWidget(), Qt::Key_Down);
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    });
    operador.ejecuta([&] { QTest::keyClick(equipo, Qt::Key_F5); });
    sinSorpresas();
    EXPECT_EQ(equipos, (QStringList{QStringLiteral("EQ-0001"), QStringLiteral("EQ-0002")}));
    EXPECT_EQ(equipo->text().trimmed(), QStringLiteral("EQ-0001"));
    lineaTarea(QStringLiteral("DIAG"));
    const GrillaFlex &tareas = Vadoza::lineas(*f).area.MSFlexGrid1;
    EXPECT_EQ(tareas.TextMatrix(1, ColTarea::Descripcion), QStringLiteral("DIAGNOSTICO DE PLACA"));
    EXPECT_EQ(tareas.TextMatrix(1, ColTarea::Cantidad), QStringLiteral("01:00"));
    EXPECT_EQ(ToziJix2::TextoAImporte(tareas.TextMatrix(1, ColTarea::Total)), Moneda(20000));
    EXPECT_EQ(ToziJix2::TextoAImporte(Vadoza::totales(*f).LblTotal->text()), totalAl21({{1, 20000}}));
    lineaArticulo(1, "1006", 1);
    sinSorpresas();
    operador.espera(QStringLiteral("totales"), ventanaDe("FrmMvVadozaTotales"), pulsar(Qt::Key_F2));
    operador.ejecuta([&] { Vadoza::menus(*f).MnuGrabar->trigger(); });
    sinSorpresas();
    const QString rec = QStringLiteral("TC = 'REC' AND IDCOMPROBANTE = '%1'").arg(id);
    EXPECT_EQ(valor(QStringLiteral("SELECT CUENTA FROM V_MV_CPTE WHERE ") + rec).textoNoNulo().trimmed(),
              Taller);
    EXPECT_EQ(importe(QStringLiteral("SELECT TOTAL FROM V_MV_CPTETAREAS WHERE ") + rec), Moneda(20000));
    Vadoza::ventana(*f).close();
    esperar(50);

    // «Generar» makes its work order only.
    elegirEnVisor(0, QStringLiteral("REC"), id);
    operador.espera(QStringLiteral("generar"), ventanaDe("FrmGenerar"), [](QWidget *w) {
        auto *g = dynamic_cast<FrmGenerar *>(w);
        ASSERT_NE(g, nullptr);
        g->Chktc[1]->setChecked(false);
        QTest::mouseClick(g->cmdOK, Qt::LeftButton);
        esperar(20);
        QTest::mouseClick(g->cmdCancel, Qt::LeftButton);
    });
    operador.ejecuta([&] { QTest::mouseClick(visor->CmdGenerar, Qt::LeftButton); });
    sinSorpresas();
    const QString ot = QStringLiteral("TC = 'OT' AND IDCOMPROBANTE = '%1'").arg(id);
    EXPECT_FALSE(valor(QStringLiteral("SELECT FINALIZADA FROM V_MV_CPTE WHERE ") + ot).CBool());

    // The finishing status closes it.
    elegirEnVisor(2, QStringLiteral("OT"), id);
    QTest::mouseClick(visor->cmdInsertarEstado, Qt::LeftButton);
    visor->cboEstados->setCurrentIndex(
        visor->cboEstados->findText(QStringLiteral("FINALIZADO"), Qt::MatchContains));
    const QStringList aviso = grabarEstado();
    sinSorpresas();
    EXPECT_TRUE(aviso.contains(QStringLiteral("Estado grabado con éxito!!!")))
        << aviso.join(u'|').toStdString();
    EXPECT_TRUE(valor(QStringLiteral("SELECT FINALIZADA FROM V_MV_CPTE WHERE ") + ot).CBool());

    // The invoice, in the sales form as a program of its own: the closed work order taken whole.
    ventana.reset();
    ModGlobal::gParametroAdicional.clear(); // the viewer's launch of the reception ends with it
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(Taller);
    QStringList ofrecidas;
    operador.espera(QStringLiteral("órdenes de trabajo"), ventanaDe("FrmConsComprobantes"), [&](QWidget *w) {
        auto *lista = w->findChild<QAbstractItemView *>(QStringLiteral("ListView1"));
        ASSERT_NE(lista, nullptr);
        for (int r = 0; r < lista->model()->rowCount(); ++r)
            ofrecidas << lista->model()->index(r, 1).data().toString();
        lista->setFocus();
        QTest::keyClick(lista, Qt::Key_Return);
    });
    operador.ejecuta(
        [&] { Vadoza::menus(*f).menus->item(QStringLiteral("MnuOrdenesdeTrabajo"))->trigger(); });
    sinSorpresas();
    EXPECT_EQ(ofrecidas, QStringList{id});
    const Moneda total = totalAl21({{1, 20000}, {1, 4500}});
    EXPECT_EQ(campo("LETRA")->text(), QStringLiteral("A"));
    EXPECT_EQ(campo("DOMICILIO")->text().trimmed(), DomicilioTaller);
    EXPECT_EQ(campo("CLASEPR")->text().trimmed(), QStringLiteral("1"));
    EXPECT_EQ(ToziJix2::TextoAImporte(Vadoza::totales(*f).LblTotal->text()), total);
    EXPECT_EQ(Vadoza::lineas(*f).area.MSFlexGrid1.TextMatrix(1, ColTarea::Codigo).trimmed(),
              QStringLiteral("DIAG"));
    EXPECT_EQ(Vadoza::lineas(*f).area.MSFlexGrid2.TextMatrix(1, ColArticulo::Codigo).trimmed(),
              QStringLiteral("1006"));
    grabar(pagarEnEfectivo);
    sinSorpresas();

    const QString fc = QStringLiteral("TC = 'FC' AND IDCOMPROBANTE = '000100000001A'");
    const auto cabecera =
        filas(QStringLiteral("SELECT CUENTA, IMPORTE, DOMICILIO, CLASEPRECIO FROM V_MV_CPTE WHERE ") + fc);
    ASSERT_EQ(cabecera.size(), 1);
    EXPECT_EQ(cabecera[0][QStringLiteral("CUENTA")].textoNoNulo().trimmed(), Taller);
    EXPECT_EQ(Moneda::desdeDouble(cabecera[0][QStringLiteral("IMPORTE")].CDbl()), total);
    EXPECT_EQ(cabecera[0][QStringLiteral("DOMICILIO")].textoNoNulo().trimmed(), DomicilioTaller);
    EXPECT_EQ(cabecera[0][QStringLiteral("CLASEPRECIO")].CLng(), 1);
    EXPECT_EQ(importe(QStringLiteral("SELECT TOTAL FROM V_MV_CPTETAREAS WHERE ") + fc), Moneda(20000));
    // An invoice of a work order moves no stock (the work order's articles are the workshop's to
    // move); the entry balances and the cash receipt leaves the customer owing nothing.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_STOCK WHERE ") + fc).CLng(), 0);
    const QString venta =
        QStringLiteral("TC = 'FC' AND SUCURSAL = '0001' AND NUMERO = '00000001' AND LETRA = 'A'");
    EXPECT_EQ(saldo(venta), Moneda());
    EXPECT_EQ(saldo(Taller, venta), total);
    EXPECT_EQ(saldo(Taller, QStringLiteral("1 = 1")), Moneda());
    // The invoice is linked to the work order it took, and the cash receipt to the invoice.
    QStringList aplicaciones;
    for (const Fila &r : filas(QStringLiteral("SELECT TC, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN, IMPORTE FROM "
                                              "MV_APLICACION ORDER BY TC DESC")))
        aplicaciones << QStringList{r[QStringLiteral("TC")].textoNoNulo().trimmed(),
                                    r[QStringLiteral("TCO_ORIGEN")].textoNoNulo().trimmed(),
                                    r[QStringLiteral("IDCOMPROBANTE_ORIGEN")].textoNoNulo().trimmed(),
                                    Moneda::desdeDouble(r[QStringLiteral("IMPORTE")].CDbl()).texto()}
                            .join(u' ');
    EXPECT_EQ(aplicaciones, (QStringList{QStringLiteral("FC OT %1 %2").arg(id, Moneda(24500).texto()),
                                         QStringLiteral("CBCT FC 000100000001A %1").arg(total.texto())}));
}

// The demo's closed work order of C002 (two hours of service at 12.100 the hour), taken by an invoice:
// its task line and total, and the customer's address and price class, as the work order stored them.
TEST_F(RecorridoOrdenTrabajo, LaOrdenCerradaDeLaDemostracionSeFacturaConSusDatos)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C002"));
    operador.espera(QStringLiteral("órdenes de trabajo"), ventanaDe("FrmConsComprobantes"), [](QWidget *w) {
        auto *lista = w->findChild<QAbstractItemView *>(QStringLiteral("ListView1"));
        ASSERT_NE(lista, nullptr);
        lista->setFocus();
        QTest::keyClick(lista, Qt::Key_Return);
    });
    operador.ejecuta(
        [&] { Vadoza::menus(*f).menus->item(QStringLiteral("MnuOrdenesdeTrabajo"))->trigger(); });
    sinSorpresas();
    const GrillaFlex &g = Vadoza::lineas(*f).area.MSFlexGrid1;
    EXPECT_EQ(g.TextMatrix(1, ColTarea::Codigo).trimmed(), QStringLiteral("SERV"));
    EXPECT_EQ(g.TextMatrix(1, ColTarea::Cantidad), QStringLiteral("02:00"));
    EXPECT_EQ(ToziJix2::TextoAImporte(g.TextMatrix(1, ColTarea::Total)), Moneda(24200));
    EXPECT_EQ(ToziJix2::TextoAImporte(Vadoza::totales(*f).LblTotal->text()), Moneda(24200));
    EXPECT_EQ(campo("DOMICILIO")->text().trimmed(), QStringLiteral("SAN MARTIN 820"));
    EXPECT_EQ(campo("CLASEPR")->text().trimmed(), QStringLiteral("1"));
    grabar(pagarEnEfectivo);
    sinSorpresas();
    EXPECT_EQ(importe(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'FC' AND CUENTA = 'C002'")),
              Moneda(24200));
}

// The status panel of the viewer on the demo's open work order: a state chosen before «Agregar
// Estado» is cleared by it, and «Grabar» then says there is no state to record; the state chosen
// after it is recorded, with its notice, and the history under the panel lists it.
TEST_F(RecorridoOrdenTrabajo, ElEstadoGrabadoSeListaYSinEstadoSeAvisa)
{
    const QString id = QStringLiteral("000100000001X");
    visor = dynamic_cast<FrmFCRmPendientes *>(&abrirVisor());
    ASSERT_NE(visor, nullptr);
    elegirEnVisor(2, QStringLiteral("OT"), id);
    QTest::mouseClick(visor->ChkEstados, Qt::LeftButton);
    ASSERT_TRUE(visor->ChkEstados->isChecked());
    ASSERT_TRUE(visor->lstEstados->isVisible());
    const int antes = visor->lstEstados->topLevelItemCount();
    const auto finalizado = [&] {
        visor->cboEstados->setCurrentIndex(
            visor->cboEstados->findText(QStringLiteral("FINALIZADO"), Qt::MatchContains));
        ASSERT_TRUE(visor->cboEstados->currentText().contains(QStringLiteral("FINALIZADO")));
    };
    finalizado();
    QTest::mouseClick(visor->cmdInsertarEstado, Qt::LeftButton);
    EXPECT_TRUE(visor->cboEstados->currentText().isEmpty());
    operador.espera(QStringLiteral("sin estado"), mensajeCon(QStringLiteral("estado a grabar")),
                    pulsar(Qt::Key_Return));
    operador.ejecuta([&] { QTest::mouseClick(visor->cmdGrabar, Qt::LeftButton); });
    sinSorpresas();
    const QString movimientos =
        QStringLiteral("SELECT COUNT(*) FROM V_MV_STATUS WHERE TC = 'OT' AND IDCOMPROBANTE = '%1'").arg(id);
    const int guardados = valor(movimientos).CLng();
    EXPECT_EQ(visor->lstEstados->topLevelItemCount(), antes);

    finalizado();
    const QStringList aviso = grabarEstado();
    sinSorpresas();
    EXPECT_TRUE(aviso.contains(QStringLiteral("Estado grabado con éxito!!!")))
        << aviso.join(u'|').toStdString();
    EXPECT_GT(valor(movimientos).CLng(), guardados);
    QStringList historial;
    for (int i = 0; i < visor->lstEstados->topLevelItemCount(); ++i)
        historial << visor->lstEstados->topLevelItem(i)->text(1);
    EXPECT_EQ(historial.size(), valor(movimientos).CLng()) << historial.join(u'|').toStdString();
    EXPECT_TRUE(historial.join(u'|').contains(QStringLiteral("FINALIZADO")))
        << historial.join(u'|').toStdString();
}

// A state that closes nothing («EN REPARACION», of type A), chosen after «Agregar Estado» and
// recorded with one press of «Grabar», adds one movement to the work order's history, and the
// history under the panel shows one row more, its date and state whole at 1366x768 and 1920x1080.
TEST_F(RecorridoOrdenTrabajo, UnEstadoGrabadoUnaVezSumaUnaFila)
{
    const QString id = QStringLiteral("000100000001X");
    visor = dynamic_cast<FrmFCRmPendientes *>(&abrirVisor());
    ASSERT_NE(visor, nullptr);
    elegirEnVisor(2, QStringLiteral("OT"), id);
    QTest::mouseClick(visor->ChkEstados, Qt::LeftButton);
    ASSERT_TRUE(visor->lstEstados->isVisible());
    const QString movimientos =
        QStringLiteral("SELECT COUNT(*) FROM V_MV_STATUS WHERE TC = 'OT' AND IDCOMPROBANTE = '%1'").arg(id);
    const int guardados = valor(movimientos).CLng();
    const int antes = visor->lstEstados->topLevelItemCount();
    QTest::mouseClick(visor->cmdInsertarEstado, Qt::LeftButton);
    visor->cboEstados->setCurrentIndex(
        visor->cboEstados->findText(QStringLiteral("EN REPARACION"), Qt::MatchContains));
    ASSERT_TRUE(visor->cboEstados->currentText().contains(QStringLiteral("EN REPARACION")));
    grabarEstado();
    sinSorpresas();
    EXPECT_EQ(valor(movimientos).CLng(), guardados + 1);
    EXPECT_EQ(visor->lstEstados->topLevelItemCount(), antes + 1);
    // The history's date and state show whole on either screen.
    // An item view's text keeps the focus frame's margin and one pixel more on each side.
    const int margenes = 2 * (visor->lstEstados->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    for (const QSize pantalla : PantallasRevisadas) {
        mostrarEnPantalla(visor, pantalla);
        for (int i = 0; i < visor->lstEstados->topLevelItemCount(); ++i)
            for (const int columna : {0, 1}) {
                const QString texto = visor->lstEstados->topLevelItem(i)->text(columna);
                EXPECT_LE(visor->lstEstados->fontMetrics().horizontalAdvance(texto) + margenes,
                          visor->lstEstados->columnWidth(columna))
                    << texto.toStdString() << " en " << pantalla.width() << 'x' << pantalla.height();
            }
    }
}

} // namespace
