// The sales form's forced-price check before saving: with "PideClave_Descuentos" the first excessive
// line asks for the authorisation; granted, no later line is checked until the next command.
#include "document/grilla/columnas_grilla.h"
#include "document/totales/clstotales.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/encabezado/campo_valida.h"
#include "sales/encabezado/rama_condicion_lista.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_grabacion.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/grabacion/politicas.h"
#include "startup/carga_configuracion.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>

namespace {

class FrmMvVadozaPrecioForzado : public prueba::ConEsquema {
protected:
    void TearDown() override
    {
        ModGlobal::gMaxDto = ModGlobal::gMaxDtoProforma = Moneda();
        ConEsquema::TearDown();
    }
};

TEST_F(FrmMvVadozaPrecioForzado, AutorizacionAntesDeGrabar)
{
    for (const bool otorga : {true, false}) {
        SCOPED_TRACE(otorga);
        Vadoza::Formulario fPropio = Vadoza::crear();
        FrmMvVadoza &f = *fPropio;
        Vadoza::marco(f).estado.CmbTC = {Ventas::ItemTC(QStringLiteral("Factura"), QStringLiteral("FC"))};
        Vadoza::marco(f).estado.SeleccionaTC(0);
        Vadoza::lineas(f).validacion->cfg = [](const QString &k) {
            return k == u"PideClave_Descuentos" ? QStringLiteral("SI") : QString();
        };
        ModGlobal::gMaxDto = Moneda(5);
        GrillaFlex &g = Vadoza::lineas(f).area.MSFlexGrid2;
        g.setCols(ColArticulo::Columnas);
        g.setRows(3);
        for (int fila : {1, 2}) {
            g.setTextMatrix(fila, 0, QStringLiteral("A%1").arg(fila));
            g.setTextMatrix(fila, 8, QStringLiteral("1"));
            g.setTextMatrix(fila, 20, QStringLiteral("150"));
            g.setTextMatrix(fila, 81, QStringLiteral("200"));
        }
        int pedidos = 0;
        Vadoza::grabacion(f).MostrarClaveAutorizacion = [&](Ventas::DialogoClaveAutorizacion &d) {
            ++pedidos;
            d.OK = otorga;
        };
        Vadoza::lineas(f).area.mValidacionFinal = true;
        g.setRow(1);
        QString mensaje;
        Vadoza::lineas(f).AnalizaPrecioForzadoLinea(mensaje);
        EXPECT_EQ(pedidos, 1);
        EXPECT_TRUE(Vadoza::marco(f).doc.mCodigosAutorizacion.isEmpty());
        if (otorga) {
            EXPECT_TRUE(mensaje.isEmpty());
            g.setRow(2);
            Vadoza::lineas(f).AnalizaPrecioForzadoLinea(mensaje);
            EXPECT_TRUE(mensaje.isEmpty());
            EXPECT_EQ(pedidos, 1); // the later line is not checked
        } else {
            EXPECT_TRUE(mensaje.endsWith(QStringLiteral("% El precio no puede ser menor a: 190")))
                << mensaje.toStdString();
        }
    }
}

} // namespace
