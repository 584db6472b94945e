// The pending-documents commands of the sales form in the program, on the demo company of the engine
// of the run: "Remitos Pendientes" (F8) of an invoice to the customer of the demo's delivery note
// opens the document picker on that note; taking it, its load (not built yet) tells "Opcion no
// Implementada!" and the save item is on again.
#include "controls/utiljix.h"
#include "recorrido/programa_prueba.h"
#include "sales/formulario/frmmvvadoza_menu.h"

#include <QAbstractItemView>
#include <QAction>
#include <QTest>

namespace {

using namespace recorrido;

class RecorridoPendientes : public VentasEnDemo {};

TEST_F(RecorridoPendientes, ElRemitoPendienteDelClienteSeEligeEnLaConsulta)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C002"));
    QStringList vistos;
    operador.espera(QStringLiteral("consulta de comprobantes"), ventanaDe("FrmConsComprobantes"),
                    [&vistos](QWidget *w) {
                        EXPECT_EQ(w->windowTitle(), QStringLiteral("Consulta de Comprobantes"));
                        auto *lista = w->findChild<QAbstractItemView *>(QStringLiteral("ListView1"));
                        ASSERT_NE(lista, nullptr);
                        for (int r = 0; r < lista->model()->rowCount(); ++r)
                            vistos << lista->model()->index(r, 1).data().toString();
                        lista->setFocus();
                        QTest::keyClick(lista, Qt::Key_Return);
                    });
    operador.espera(QStringLiteral("carga no construida"),
                    mensajeCon(QStringLiteral("Opcion no Implementada")), pulsar(Qt::Key_Return));
    operador.ejecuta([&] { f->menus->item(QStringLiteral("MnuOperRemitosPendientes"))->trigger(); });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(vistos, QStringList{QStringLiteral("000100000001X")});
    EXPECT_TRUE(f->UtilJix1->GrabarEnabled().CBool());
}

} // namespace
