// The totals dialog's window offscreen: closing it other than through its buttons cancels, and the
// surcharge box shows the model's value.
#include "sales/formulario/frmmvvadozatotales.h"

#include "db/db_dll.h"
#include "startup/ajustes_prueba.h"
#include "support/dialogos_prueba.h"
#include "util/globales.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QLineEdit>

namespace {

class VentanaPagos : public prueba::ConAjustes {
protected:
    void SetUp() override
    {
        ConAjustes::SetUp();
        ModGlobal::gCantidadDecimales = QStringLiteral("2");
        Ventas::gCptesAutomaticos = false;
        if (!db->ExisteCampoDB(QStringLiteral("MA_CUENTAS"), QStringLiteral("MedioDePago")))
            ejecutar(*db, QStringLiteral("ALTER TABLE MA_CUENTAS ADD MedioDePago varchar(4) NULL"));
    }

    DialogosDePrueba dialogos;
};

TEST_F(VentanaPagos, CerrarLaVentanaEsCancelar)
{
    FrmMvVadozaTotales w;
    w.pTotal = Moneda(100);
    dialogos->alMostrar([&w](QWidget *f) {
        f->show();
        QCoreApplication::processEvents();
        // An acceptance that moved to the payments tab leaves pAcepto set while the dialog stays open.
        w.pAcepto = true;
        w.pImprimirRecibo = true;
        w.TxtImporteRecargo = QStringLiteral("25,50");
        w.refrescar();
        EXPECT_EQ(w.TxtImporteRecargoW->text(), QStringLiteral("25,50"));
        f->close();
        return 0;
    });
    w.Show(1);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.pAcepto);
    EXPECT_FALSE(w.pImprimirRecibo);
}

} // namespace
