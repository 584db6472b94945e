// The reception window offscreen on both engines: keys pressed in it reach the form's key preview
// (F2 saves once, Esc in header entry closes the window and ends the program), and it shows what the
// set-up prepared.
#include "reception/formulario/frmmvrec.h"
#include "reception/recepcion_prueba.h"

#include "controls/utiljix.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex_vista.h"
#include "platform/color_vb.h"
#include "platform/regional.h"
#include "startup/arranque.h"
#include "util/globales.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

namespace {

class VentanaRecepcion : public prueba::ConRecepcion {
protected:
    void SetUp() override
    {
        ConRecepcion::SetUp();
        ejecutar(*db, QStringLiteral(
                          "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, LETRAS, MODIFICANUMERACION, "
                          "B_SUC_DEFAULT, B_ULTIMO_NRO, B_NRO_HASTA) VALUES ('PR', 0, 'B', 'NO', 1, 42, "
                          "99999999)"));
        for (const char *sql :
             {"INSERT INTO V_TA_STATUS (CodigoEstado, Descripcion) VALUES ('   1', 'INGRESADO')",
              "INSERT INTO V_TA_STATUS (CodigoEstado, Descripcion) VALUES ('   2', 'EN REPARACION')"})
            ejecutar(*db, QString::fromLatin1(sql));
        ajuste("TituloClientes", "CL");
    }
    // The window shown with a new reception set up («Nuevo»).
    static void nuevaRecepcion(FrmMvRec &f)
    {
        f.Form_Load();
        f.show();
        QString nuevo = QStringLiteral("NUEVO");
        f.estado().UtilJix1_click(nuevo);
        f.mostrar();
    }
};

TEST_F(VentanaRecepcion, LasTeclasPasanPorLaVistaPreviaDelFormulario)
{
    FrmMvRec f;
    f.Form_Load();
    f.show();
    QString nuevo = QStringLiteral("NUEVO");
    f.estado().UtilJix1_click(nuevo);
    f.mostrar();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Carga de REC"));
    EXPECT_EQ(f.caja(QStringLiteral("NUMERO"))->text(), QStringLiteral("00000042"));
    EXPECT_FALSE(f.caja(QStringLiteral("NUMERO"))->isEnabled());
    EXPECT_EQ(f.caja(QStringLiteral("CUENTA"))->text(), QStringLiteral("CL"));
    EXPECT_FALSE(f.caja(QStringLiteral("MATRICULA"))->isVisibleTo(&f));
    EXPECT_EQ(f.SSTab1->tabText(1), QStringLiteral("Detalle De Servicios"));
    EXPECT_EQ(f.CmbEstado->count(), 2);

    // F2 runs GRABAR once: its check refuses the date, no operating window being set (the notices
    // of the two missing bounds, then the refusal), and nothing else.
    {
        DialogosDePrueba dialogos;
        for (int i = 0; i < 3; ++i)
            dialogos->responder(vbOK);
        QTest::keyClick(f.caja(QStringLiteral("CUENTA")), Qt::Key_F2);
        EXPECT_EQ(dialogos->vistos().size(), 3);
        EXPECT_EQ(
            dialogos->ultimo().texto,
            QStringLiteral("La Fecha Ingresada no es válida, verifique el Rango de Fechas Posibles!!!"));
    }
    // Shift+Enter walks to the tasks tab.
    QTest::keyClick(f.caja(QStringLiteral("CUENTA")), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(f.SSTab1->currentIndex(), 1);

    // In reception entry typing in the status combo completes the item, and Esc asks.
    f.estado().DetalleOn(true);
    f.mostrar();
    QTest::keyClicks(f.CmbEstado->lineEdit(), QStringLiteral("en"));
    EXPECT_EQ(f.CmbEstado->currentText(), QStringLiteral("EN REPARACION"));
    EXPECT_EQ(f.CmbEstado->lineEdit()->selectedText(), QStringLiteral(" REPARACION"));
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbYes);
        QTest::keyClick(f.caja(QStringLiteral("CUENTA")), Qt::Key_Escape);
        EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("¿Realmente desea abandonar la carga de datos?"));
    }
    EXPECT_EQ(finesDelPrograma, 0);
    EXPECT_FALSE(f.caja(QStringLiteral("NOMBRE"))->isEnabled());
    // Esc in header entry ends the program.
    QTest::keyClick(f.caja(QStringLiteral("CUENTA")), Qt::Key_Escape);
    EXPECT_EQ(finesDelPrograma, 1);
    EXPECT_FALSE(f.isVisible());
}

// What the operator types goes where the caret or the selection of the box is: a selected text is
// typed over, a caret moved into the text inserts there (each key is previewed by the form, which
// shows the window again before the box takes the key).
// Every box the operator types into says what it holds: a label beside it, or its hint.
TEST_F(VentanaRecepcion, CadaCajaTieneSuEtiqueta)
{
    FrmMvRec f;
    nuevaRecepcion(f);
    QHash<const QWidget *, QString> etiquetas;
    for (const QLabel *l : f.findChildren<QLabel *>())
        if (l->buddy())
            etiquetas.insert(l->buddy(), l->text());
    int vistas = 0;
    for (const QLineEdit *e : f.txtfields) {
        if (!e->isVisible())
            continue;
        ++vistas;
        const bool referencia = e->property("DataField").toString() == QLatin1String("COMENTARIOS");
        EXPECT_TRUE(referencia || !etiquetas.value(e).trimmed().isEmpty() || !e->placeholderText().isEmpty())
            << e->property("DataField").toString().toStdString();
    }
    EXPECT_GT(vistas, 10) << "the header's boxes are shown";
}

TEST_F(VentanaRecepcion, LoTipeadoVaDondeEstaElCursorDeLaCaja)
{
    FrmMvRec f;
    nuevaRecepcion(f);
    QLineEdit *cuenta = f.caja(QStringLiteral("CUENTA"));
    ASSERT_EQ(cuenta->text(), QStringLiteral("CL"));
    cuenta->setFocus();
    cuenta->selectAll();
    QTest::keyClicks(cuenta, QStringLiteral("C9"));
    EXPECT_EQ(cuenta->text(), QStringLiteral("C9"));
    QTest::keyClick(cuenta, Qt::Key_Home);
    QTest::keyClicks(cuenta, QStringLiteral("X"));
    EXPECT_EQ(cuenta->text(), QStringLiteral("XC9"));
    EXPECT_EQ(f.estado().Texto(QStringLiteral("CUENTA")), QStringLiteral("XC9"));
}

TEST_F(VentanaRecepcion, LasObservacionesPorOmisionSeMuestran)
{
    QFile enc(archivo("DAVIDIZ.ENC"));
    ASSERT_TRUE(enc.open(QIODevice::WriteOnly));
    enc.write("{\\rtf1\\ansi {\\b Equipo} recibido\\par}");
    enc.close();
    QFile pdp(archivo("DAVIDIZ.PDP"));
    ASSERT_TRUE(pdp.open(QIODevice::WriteOnly));
    pdp.write("Retirar en 30 dias");
    pdp.close();
    FrmMvRec f;
    f.Form_Load();
    f.estado().Inicializa();
    f.mostrar();
    EXPECT_EQ(f.Txtfields2[0]->toPlainText().trimmed(), QStringLiteral("Equipo recibido"));
    EXPECT_EQ(f.Txtfields2[1]->toPlainText(), QStringLiteral("Retirar en 30 dias"));
}

// Clicking the command bar from a blank box starts the command without refusing the box; leaving
// the box blank for another field still refuses it.
TEST_F(VentanaRecepcion, LaBarraDeComandosNoValidaLaCajaQueDeja)
{
    FrmMvRec f;
    f.Form_Load();
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QLineEdit *fecha = f.caja(QStringLiteral("Fecha"));
    fecha->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    {
        DialogosDePrueba dialogos;
        f.UtilJix1->setFocus(Qt::MouseFocusReason);
        QString nuevo = QStringLiteral("NUEVO");
        emit f.UtilJix1->click(nuevo);
        QApplication::processEvents();
        EXPECT_TRUE(dialogos->vistos().empty());
    }
    EXPECT_FALSE(fecha->text().trimmed().isEmpty());
    fecha->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    fecha->clear();
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        f.caja(QStringLiteral("CUENTA"))->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(dialogos->vistos().size(), 1);
        EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Se debe informar el Campo: Fecha"));
    }
}

// A box refused on Enter shows its refusal once: the message box taking the focus from the box does
// not validate it again.
TEST_F(VentanaRecepcion, UnaCajaRechazadaConEnterLoDiceUnaVez)
{
    FrmMvRec f;
    {
        DialogosDePrueba dialogos;
        nuevaRecepcion(f);
    }
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QLineEdit *cuenta = f.caja(QStringLiteral("CUENTA"));
    cuenta->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    cuenta->setText(QStringLiteral("NOEXISTE"));
    auto guion = std::make_unique<prueba::DialogosConAccion>();
    prueba::DialogosConAccion &dialogos = *guion;
    auto anterior = Dialogos::instalar(std::move(guion));
    // As a real message box does, each one takes the focus while it is shown.
    const auto quitaFoco = [] {
        if (QWidget *w = QApplication::focusWidget())
            w->clearFocus();
    };
    dialogos.antesDeCaja(1, quitaFoco);
    dialogos.antesDeCaja(2, quitaFoco);
    dialogos.responder(vbOK);
    QTest::keyClick(cuenta, Qt::Key_Return);
    QApplication::processEvents();
    const int cajas = dialogos.cajas();
    const QString texto = dialogos.ultimo().texto;
    Dialogos::instalar(std::move(anterior));
    EXPECT_EQ(cajas, 1);
    EXPECT_EQ(texto, QStringLiteral("La Cuenta Informada no Existe!!!"));
}

// A message box or a menu that opens over the window takes the focus from the box without the
// operator leaving it: the box is validated only when the focus goes to another control.
TEST_F(VentanaRecepcion, UnMensajeSobreLaVentanaNoValidaLaCaja)
{
    FrmMvRec f;
    nuevaRecepcion(f);
    QLineEdit *fecha = f.caja(QStringLiteral("Fecha"));
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(fecha, &entra);
    fecha->clear();
    for (const Qt::FocusReason r : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        DialogosDePrueba dialogos;
        QFocusEvent sale(QEvent::FocusOut, r);
        QApplication::sendEvent(fecha, &sale);
        EXPECT_TRUE(dialogos->vistos().empty()) << r;
    }
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(fecha, &sale);
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Se debe informar el Campo: Fecha"));
}

// A concept typed on its grid: the first key opens the editor over the cell, Enter keeps the text
// in the cell and moves to the amount, whose Enter starts a new line; every tab shows the same net.
TEST_F(VentanaRecepcion, UnConceptoSeTipeaEnSuGrilla)
{
    ModGlobal::gCantidadDecimales = QStringLiteral("2");
    FrmMvRec f;
    f.Form_Load();
    f.show();
    QString nuevo = QStringLiteral("NUEVO");
    f.estado().UtilJix1_click(nuevo);
    f.estado().DetalleOn(true);
    f.mostrar();
    f.SSTab1->setCurrentIndex(3);
    GrillaFlex &g = f.estado().MSFlexGrid3;
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 0);
    QTest::keyClicks(f.MSFlexGrid[2], QStringLiteral("F"));
    ASSERT_TRUE(f.txtEdit[2]->isVisible());
    EXPECT_EQ(f.txtEdit[2]->text(), QStringLiteral("F"));
    QTest::keyClicks(f.txtEdit[2], QStringLiteral("lete"));
    QTest::keyClick(f.txtEdit[2], Qt::Key_Return);
    EXPECT_FALSE(f.txtEdit[2]->isVisible());
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("Flete"));
    EXPECT_EQ(g.Col(), 1);
    QTest::keyClick(f.MSFlexGrid[2], Qt::Key_1);
    QTest::keyClicks(f.txtEdit[2], QStringLiteral("00"));
    QTest::keyClick(f.txtEdit[2], Qt::Key_Return);
    EXPECT_EQ(g.Importe(1, 1).aDouble(), 100);
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.Row(), 2);
    for (int i = 1; i < 6; ++i)
        EXPECT_EQ(f.LblNeto[i]->text(), f.LblNeto[0]->text());
    // The date box takes dates only.
    QLineEdit *fecha = f.caja(QStringLiteral("Fecha"));
    fecha->clear();
    QTest::keyClicks(fecha, QStringLiteral("1x2-3"));
    EXPECT_EQ(fecha->text(), QStringLiteral("12/3"));
    // Escape in an open editor drops what was typed and asks nothing.
    QTest::keyClick(f.MSFlexGrid[2], Qt::Key_X);
    QTest::keyClick(f.txtEdit[2], Qt::Key_Escape);
    EXPECT_FALSE(f.txtEdit[2]->isVisible());
    EXPECT_TRUE(g.TextMatrix(2, 0).isEmpty());
    EXPECT_EQ(finesDelPrograma, 0);
}

// The box and the cell editor that get the focus take the focus colours of the start-up; losing
// it they are black on white again.
TEST_F(VentanaRecepcion, ElCampoConFocoTomaLosColoresDelArranque)
{
    ModGlobal::gColorFondoFoco = ColorRGB(230, 243, 255);
    ModGlobal::gColorLetraFoco = ColorRGB(0, 0, 128);
    FrmMvRec f;
    f.Form_Load();
    f.show();
    QString nuevo = QStringLiteral("NUEVO");
    f.estado().UtilJix1_click(nuevo);
    f.estado().DetalleOn(true);
    f.mostrar();
    for (QLineEdit *caja : {f.caja(QStringLiteral("PRCOSTO")), f.txtEdit[0], f.txtEdit[1], f.txtEdit[2]}) {
        ASSERT_NE(caja, nullptr);
        SCOPED_TRACE(caja->objectName().toStdString());
        QFocusEvent entra(QEvent::FocusIn);
        QApplication::sendEvent(caja, &entra);
        EXPECT_EQ(caja->palette().color(QPalette::Base), QColor(230, 243, 255));
        EXPECT_EQ(caja->palette().color(QPalette::Text), QColor(0, 0, 128));
        QFocusEvent sale(QEvent::FocusOut);
        QApplication::sendEvent(caja, &sale);
        EXPECT_EQ(caja->palette().color(QPalette::Base), QColor(255, 255, 255));
        EXPECT_EQ(caja->palette().color(QPalette::Text), QColor(0, 0, 0));
    }
}

// The windows of other subsystems come from the factories the program installs for each form, with
// the form as parent and their form name; a name without a factory tells the operator.
TEST_F(VentanaRecepcion, LasVentanasDeOtrosSistemasSeCreanPorNombre)
{
    int preparados = 0;
    Recepcion::fijarPreparaFormularios([&preparados](Recepcion::Fabricas &fabricas) {
        ++preparados;
        fabricas[QStringLiteral("FrmMuestraUltimosPrecios")] = [](QWidget *padre) {
            return new QWidget(padre);
        };
        fabricas[QStringLiteral("FrmConsArticulos")] = [](QWidget *) -> QWidget * { return nullptr; };
    });
    FrmMvRec f;
    EXPECT_EQ(preparados, 1);
    QWidget *w = f.crearFormulario(QStringLiteral("FrmMuestraUltimosPrecios"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget(), &f);
    EXPECT_EQ(w->objectName(), QStringLiteral("FrmMuestraUltimosPrecios"));
    for (const char *sinVentana : {"FrmConsArticulos", "FrmDatosAdicTareas"}) {
        SCOPED_TRACE(sinVentana);
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        EXPECT_EQ(f.crearFormulario(QString::fromLatin1(sinVentana)), nullptr);
        ASSERT_EQ(dialogos->vistos().size(), 1);
        EXPECT_TRUE(dialogos->ultimo().texto.startsWith(QStringLiteral("Opcion no Implementada!")));
    }
    Recepcion::fijarPreparaFormularios({});
}

// The last prices of the current supplies line: the window gets the customer, the article and the
// type; a price chosen goes into the line's price cell, an answer of 0 or a closed window changes
// nothing.
TEST_F(VentanaRecepcion, ElUltimoPrecioElegidoVaALaLinea)
{
    Recepcion::fijarPreparaFormularios([](Recepcion::Fabricas &fabricas) {
        fabricas[QStringLiteral("FrmMuestraUltimosPrecios")] = [](QWidget *padre) {
            return new QWidget(padre);
        };
    });
    FrmMvRec f;
    f.Form_Load();
    f.estado().Inicializa();
    f.mostrar();
    f.caja(QStringLiteral("CUENTA"))->setText(QStringLiteral("CL0001"));
    GrillaFlex &g = f.estado().MSFlexGrid2;
    g.setRow(1);
    g.setTextMatrix(1, 0, QStringLiteral("A1"));
    g.setTextMatrix(1, 17, QStringLiteral("100"));
    struct Respuesta {
        bool aceptar;
        double importe;
        QString precio;
    };
    for (const Respuesta &r :
         {Respuesta{true, 0, QStringLiteral("100")}, Respuesta{false, 99, QStringLiteral("100")},
          Respuesta{true, 150.25, Regional::textoDouble(150.25)}}) {
        SCOPED_TRACE(r.importe);
        QStringList pedido;
        DialogosDePrueba dialogos;
        dialogos->alMostrar([&](QWidget *w) {
            pedido << w->property("pCuenta").toString() << w->property("pIdArticulo").toString()
                   << w->property("pTC").toString();
            w->setProperty("pAceptar", r.aceptar);
            w->setProperty("pImporte", r.importe);
            return 1;
        });
        f.MnuUltimoPrecios_Click();
        EXPECT_EQ(pedido,
                  (QStringList{QStringLiteral("CL0001"), QStringLiteral("A1"), QStringLiteral("PR")}));
        EXPECT_EQ(g.TextMatrix(1, 17), r.precio);
    }
    Recepcion::fijarPreparaFormularios({});
}

// The supplies grid is laid out while its tab is not shown yet: the view's default size is not
// taken for the grid's width, so no column is cut down to it and the description stays wider than
// the code, also once the tab is shown.
TEST_F(VentanaRecepcion, LaDescripcionDeLosInsumosEsMasAnchaQueElCodigo)
{
    FrmMvRec f;
    nuevaRecepcion(f);
    const GrillaFlex &g = f.estado().MSFlexGrid2;
    ASSERT_FALSE(f.MSFlexGrid[1]->isVisible());
    EXPECT_GT(g.ColWidth(ColArticulo::Descripcion), g.ColWidth(ColArticulo::Codigo));
    f.SSTab1->setCurrentIndex(2);
    QCoreApplication::processEvents();
    ASSERT_TRUE(f.MSFlexGrid[1]->isVisible());
    EXPECT_GT(g.ColWidth(ColArticulo::Descripcion), g.ColWidth(ColArticulo::Codigo));
    EXPECT_GT(f.MSFlexGrid[1]->columnWidth(ColArticulo::Descripcion),
              f.MSFlexGrid[1]->columnWidth(ColArticulo::Codigo));
}

// The file list shows a file with the icon the desktop gives its type, after the two program icons
// the form ships; a path that is not there has no icon and is not listed. Labels are not edited.
TEST_F(VentanaRecepcion, LaListaDeArchivosMuestraLosQueTienenIcono)
{
    FrmMvRec f;
    nuevaRecepcion(f);
    const QString informe = archivo("mi informe.txt");
    {
        QFile a(informe);
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        a.write("equipo");
    }
    f.estado().mDocumentos = QStringList{QString(), archivo("borrado.pdf"), informe};
    f.estado().CargarComprobantesRelacionados(QStringLiteral("D3"), QStringLiteral("000100000001X"),
                                              QStringLiteral("0"));
    f.mostrar();
    ASSERT_EQ(f.ListView1->count(), 1);
    EXPECT_EQ(f.ListView1->item(0)->text(), informe);
    EXPECT_FALSE(f.ListView1->item(0)->icon().isNull());
    EXPECT_EQ(f.estado().mDocumentos.size(), 3);
    ASSERT_EQ(f.ilSmall.size(), 3);
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(f.ilSmall[i].pixmap(16, 16).isNull());
        EXPECT_EQ(f.ilSmall[i].pixmap(16, 16).size(), QSize(16, 16));
    }
    EXPECT_NE(f.ilSmall[0].pixmap(16, 16).toImage(), f.ilSmall[1].pixmap(16, 16).toImage());

    f.ListView1->setCurrentRow(0);
    f.ListView1->setFocus();
    QTest::mouseDClick(f.ListView1->viewport(), Qt::LeftButton, {},
                       f.ListView1->visualItemRect(f.ListView1->item(0)).center());
    for (QLineEdit *editor : f.ListView1->findChildren<QLineEdit *>())
        EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(f.ListView1->item(0)->text(), informe);
}

} // namespace
