// The viewer's document-type box as the manual tells a new user to use it: the code typed where the
// keys go (the pop-up code search takes them once it opens), then F9 lists that type; the list's
// «Factura» taken with the arrow keys and Enter; a click on a box that shows a code, then the new
// code typed over it. A right click on a row shows that row's detail; Esc in a lookup closes the
// lookup, not the program.
#include "recorrido/programa_prueba.h"
#include "recorrido/revision_pantalla.h"
#include "util/listview_reporte.h"
#include "util/modelo_listview.h"
#include "viewer/frmfcrmpendientes.h"
#include "viewer/visor_filas.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>

namespace {

using namespace recorrido;

class RecorridoVisorFiltros : public ProgramaEnDemo {
protected:
    // The demo's delivery note made an invoice: a type that only the typed code lists.
    void llenarBase(ADODB::Connection &cn) override
    {
        ProgramaEnDemo::llenarBase(cn);
        cn.Execute(QStringLiteral("UPDATE V_MV_CPTE SET TC = 'FC' WHERE TC = 'RM'"));
    }
    FrmFCRmPendientes &visor()
    {
        auto *v = dynamic_cast<FrmFCRmPendientes *>(&abrirVisor());
        if (!v)
            throw std::runtime_error("la primera ventana no es el visor");
        v->show();
        v->activateWindow();
        QApplication::setActiveWindow(v);
        esperar(20);
        return *v;
    }
    // A key pressed where the keyboard is: on the control that has the focus.
    static void tecla(int k)
    {
        QWidget *foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        QTest::keyClick(foco, Qt::Key(k));
        esperar(5);
    }
    static void escribir(const QString &texto)
    {
        for (const QChar c : texto) {
            QWidget *foco = QApplication::focusWidget();
            ASSERT_NE(foco, nullptr);
            QTest::keyClick(foco, c.toLatin1());
            esperar(5);
        }
    }
    // The type codes the list holds.
    static QSet<QString> tipos(const FrmFCRmPendientes &v)
    {
        QSet<QString> r;
        for (int f = 0; f < v.modeloLista->CantidadFilas(); ++f)
            r.insert(v.modeloLista->texto(f, Visor::ColTC).trimmed());
        return r;
    }
    void cargar(FrmFCRmPendientes &)
    {
        operador.ejecuta([&] { tecla(Qt::Key_F9); });
        EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
    }
};

TEST_F(RecorridoVisorFiltros, ElCodigoTecleadoYF9ListanEseTipo)
{
    FrmFCRmPendientes &v = visor();
    QLineEdit *tipo = v.campo(QStringLiteral("TC"));
    // A first load (the option «Recepcion» writes REC in the box), then a new user's road: a click
    // on the box, FC typed where the keys go, F9.
    cargar(v);
    ASSERT_EQ(tipo->text().trimmed(), QStringLiteral("REC"));
    QTest::mouseClick(tipo, Qt::LeftButton, Qt::NoModifier, QPoint(tipo->width() / 2, tipo->height() / 2));
    esperar(20);
    escribir(QStringLiteral("FC"));
    cargar(v);
    EXPECT_EQ(tipo->text().trimmed(), QStringLiteral("FC"));
    EXPECT_EQ(tipos(v), QSet<QString>{QStringLiteral("FC")});
    EXPECT_TRUE(v.BusquedaCodigo1->isHidden());
    EXPECT_EQ(terminaciones, 0);
}

TEST_F(RecorridoVisorFiltros, FacturaElegidaConFlechaYEnter)
{
    FrmFCRmPendientes &v = visor();
    QLineEdit *tipo = v.campo(QStringLiteral("TC"));
    QTest::mouseClick(tipo, Qt::LeftButton);
    esperar(20);
    // Part of the type's name: the list offers «Factura», taken with the arrow and Enter.
    escribir(QStringLiteral("Factura"));
    ASSERT_FALSE(v.BusquedaCodigo1->isHidden());
    QListWidget *lista = v.BusquedaCodigo1->LstBusqueda;
    ASSERT_GT(lista->count(), 0);
    tecla(Qt::Key_Down);
    ASSERT_TRUE(lista->currentItem());
    EXPECT_TRUE(lista->currentItem()->text().contains(QStringLiteral("Factura"), Qt::CaseInsensitive))
        << lista->currentItem()->text().toStdString();
    tecla(Qt::Key_Return);
    EXPECT_EQ(tipo->text().trimmed(), QStringLiteral("FC"));
    cargar(v);
    EXPECT_EQ(tipos(v), QSet<QString>{QStringLiteral("FC")});
    // A code the list does not know: the arrow finds no line, and Enter keeps what was typed.
    QTest::mouseClick(tipo, Qt::LeftButton);
    esperar(20);
    escribir(QStringLiteral("ZQ"));
    ASSERT_FALSE(v.BusquedaCodigo1->isHidden());
    tecla(Qt::Key_Down);
    tecla(Qt::Key_Return);
    EXPECT_EQ(tipo->text().trimmed(), QStringLiteral("ZQ"));
}

TEST_F(RecorridoVisorFiltros, ElClicDerechoMuestraElDetalleDeSuFila)
{
    FrmFCRmPendientes &v = visor();
    QTest::mouseClick(v.OptTipo[4], Qt::LeftButton);
    cargar(v);
    const ModeloListView *m = v.modeloLista;
    ASSERT_GE(m->CantidadFilas(), 2);
    QAbstractItemView *lista = v.ListView1;
    const auto clic = [&](int fila, Qt::MouseButton boton) {
        const QRect celda = lista->visualRect(lista->model()->index(fila, 1));
        operador.ejecuta([&] {
            QTest::mouseClick(lista->viewport(), boton, Qt::NoModifier, celda.center());
            if (boton == Qt::RightButton) {
                QContextMenuEvent e(QContextMenuEvent::Mouse, celda.center(),
                                    lista->viewport()->mapToGlobal(celda.center()));
                QApplication::sendEvent(lista->viewport(), &e);
            }
        });
    };
    // A row of another type than the first, so no menu opens on it.
    int otra = -1;
    for (int r = 1; r < m->CantidadFilas() && otra < 0; ++r)
        if (m->texto(r, Visor::ColTC).trimmed() != u"REC" &&
            m->texto(r, Visor::ColNroCpte) != m->texto(0, Visor::ColNroCpte))
            otra = r;
    ASSERT_GE(otra, 0);
    clic(0, Qt::LeftButton);
    ASSERT_EQ(v.mIdComprobante, m->texto(0, Visor::ColNroCpte));
    clic(otra, Qt::RightButton);
    EXPECT_EQ(lista->currentIndex().row(), otra);
    EXPECT_EQ(v.mIdComprobante, m->texto(otra, Visor::ColNroCpte));
    EXPECT_EQ(v.mTC, m->texto(otra, Visor::ColTC));
}

TEST_F(RecorridoVisorFiltros, EscEnLaConsultaNoCierraElPrograma)
{
    FrmFCRmPendientes &v = visor();
    QLineEdit *tipo = v.campo(QStringLiteral("TC"));
    QTest::mouseClick(tipo, Qt::LeftButton);
    // The code search opened by typing, closed with Esc; then the F5 lookup, closed with Esc.
    escribir(QStringLiteral("F"));
    ASSERT_FALSE(v.BusquedaCodigo1->isHidden());
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(v.BusquedaCodigo1->isHidden());
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(terminaciones, 0);
    int vistas = 0;
    for (int i = 0; i < 2; ++i)
        operador.espera(QStringLiteral("consulta de tipos"), ventanaDe("Lib_FrmCons3"), [&](QWidget *w) {
            ++vistas;
            QWidget *foco = QApplication::focusWidget();
            QTest::keyClick(foco && foco->window() == w ? foco : w, Qt::Key_Escape);
        });
    tipo->setFocus();
    operador.ejecuta([&] { tecla(Qt::Key_F5); });
    esperar(50);
    EXPECT_EQ(vistas, 1) << "one F5, one lookup";
    // Esc again closes what shows on the viewer (the code search F5 leaves open), not the program.
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(terminaciones, 0);
}

// The type lists as the operator sees them at each screen: the code search under the type box and
// the F5 lookup, each with its whole codes and descriptions.
TEST_F(RecorridoVisorFiltros, LasListasDeTiposSeVenEnterasEnCadaPantalla)
{
    FrmFCRmPendientes &v = visor();
    QLineEdit *tipo = v.campo(QStringLiteral("TC"));
    for (const QSize pantalla : PantallasRevisadas) {
        const QString donde = QStringLiteral("%1x%2").arg(pantalla.width()).arg(pantalla.height());
        mostrarEnPantalla(&v, pantalla);
        QTest::mouseClick(tipo, Qt::LeftButton);
        esperar(20);
        escribir(QStringLiteral("F"));
        ASSERT_FALSE(v.BusquedaCodigo1->isHidden());
        EXPECT_EQ(revisarPantalla(v.BusquedaCodigo1, QStringLiteral("búsqueda de tipos ") + donde)
                      .join(u'\n')
                      .toStdString(),
                  "");
        tecla(Qt::Key_Escape);
        operador.espera(QStringLiteral("consulta de tipos"), ventanaDe("Lib_FrmCons3"), [&](QWidget *w) {
            EXPECT_EQ(
                revisarPantalla(w, QStringLiteral("consulta de tipos ") + donde).join(u'\n').toStdString(),
                "");
            QWidget *foco = QApplication::focusWidget();
            QTest::keyClick(foco && foco->window() == w ? foco : w, Qt::Key_Escape);
        });
        tipo->setFocus();
        operador.ejecuta([&] { tecla(Qt::Key_F5); });
        esperar(20);
        if (!v.BusquedaCodigo1->isHidden())
            tecla(Qt::Key_Escape);
    }
}

} // namespace
