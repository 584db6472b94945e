// The road of the pending-differences window in the assembled program, on the demo company of the
// engine of the run: the window the program makes, shown modally, takes the accounts and amounts the
// operator types on its boxes, shows the totals and their difference, balances nothing while the
// credit side is ahead, and Esc closes it with no script.
#include "accounting/formulario/pantalla_ncpe.h"
#include "accounting/frmasientondproncpe_ui.h"
#include "recorrido/programa_prueba.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

using namespace recorrido;

class RecorridoDiferencias : public VentasEnDemo {};

TEST_F(RecorridoDiferencias, LaVentanaDelProgramaSumaYSeCierra)
{
    f = &abrirVentas();
    auto p = Contabilidad::NuevaPantallaNCPE();
    ASSERT_TRUE(p);
    Contabilidad::FrmAsientoNDPRoNCPE &m = p->Formulario();
    m.TC = QStringLiteral("NCPE");
    m.FechaFac = QStringLiteral("10/03/2026");
    m.Form_Load();
    operador.espera(
        QStringLiteral("diferencias pendientes"), ventanaDe("FrmAsientoNDPRoNCPE"), [&](QWidget *w) {
            auto *v = dynamic_cast<ContabilidadUi::FrmAsientoNDPRoNCPE *>(w);
            ASSERT_NE(v, nullptr);
            const auto escribir = [&](const char *dataField, const QString &texto) {
                QLineEdit *caja = v->txtfields[std::size_t(m.Indice(QString::fromLatin1(dataField)))];
                caja->setFocus();
                teclear(caja, texto);
                QTest::keyClick(caja, Qt::Key_Return);
            };
            escribir("1", QStringLiteral("1.2.01"));
            EXPECT_EQ(v->lblFields[0]->text(), QStringLiteral("DEUDORES POR VENTAS"));
            escribir("2", QStringLiteral("1.3.01"));
            escribir("2H", QStringLiteral("150"));
            escribir("1D", QStringLiteral("100"));
            EXPECT_EQ(v->LblTotalDebe->text(), QStringLiteral("100,00"));
            EXPECT_EQ(v->LblTotalHaber->text(), QStringLiteral("150,00"));
            EXPECT_EQ(v->lblDif->text(), QStringLiteral("-50,00"));
            EXPECT_TRUE(m.Texto(QStringLiteral("12H")).isEmpty());
            QWidget *foco = w->focusWidget() ? w->focusWidget() : w;
            QTest::keyClick(foco, Qt::Key_Escape);
        });
    m.SqlTemp = {ADODB::Sentencia{QStringLiteral("SELECT 1"), {}}};
    operador.ejecuta([&] { p->MostrarModal(); });
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(m.SqlTemp.isEmpty());
}

} // namespace
