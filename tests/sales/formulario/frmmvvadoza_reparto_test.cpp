// The sales form's delivery-run box: the trip typed is checked against the trips in force, and the
// delivery note of the applied-document fields against the delivery runs, on the engine of this run.
#include "document/pendientes/repartos.h"
#include "sales/encabezado/teclas_encabezado.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/lineas/celda_cantidad.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QLineEdit>

namespace {

class FrmMvVadozaReparto : public prueba::ConEsquema {};

TEST_F(FrmMvVadozaReparto, LaCajaDeRepartoTomaSoloViajesVigentes)
{
    ejecutar(*db, QStringLiteral("INSERT INTO MV_VIAJES (TC, IDCOMPROBANTE) VALUES ('VJ', '000100000007A')"));
    ejecutar(*db,
             QStringLiteral(
                 "INSERT INTO MV_VIAJES (TC, IDCOMPROBANTE, ANULADO) VALUES ('VJ', '000100000008A', 1)"));
    DialogosDePrueba dialogos;
    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    Vadoza::marco(f).ajustesBlanco.mCondIvaEmpresa = QStringLiteral("1");
    Vadoza::encabezado(f).txtReparto->setText(QStringLiteral("000100000007A"));
    Vadoza::encabezado(f).teclas->CampoValidaReparto();
    EXPECT_FALSE(Vadoza::marco(f).estado.mHayError);
    EXPECT_TRUE(dialogos->vistos().isEmpty());

    for (const char *texto : {"000100000008A", "x' OR '1'='1"}) {
        Vadoza::encabezado(f).txtReparto->setText(QString::fromLatin1(texto));
        dialogos->responder(vbOK);
        Vadoza::encabezado(f).teclas->CampoValidaReparto();
        EXPECT_TRUE(Vadoza::marco(f).estado.mHayError) << texto;
        EXPECT_EQ(dialogos->ultimo().texto, Repartos::MensajeRepartoInvalido) << texto;
    }
}

// The quantity cell asks whether the delivery note of the applied-document fields is in the runs.
TEST_F(FrmMvVadozaReparto, ElRemitoAplicadoEnRepartoVisto)
{
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IdReparto) VALUES ('RM', "
                                 "'000100000003A', -2)"));
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IdReparto) VALUES ('RM', "
                                 "'000100000004A', 4)"));
    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    ASSERT_TRUE(Vadoza::lineas(f).celdaCantidad &&
                Vadoza::lineas(f).celdaCantidad->servicios.RepartoPorRemito);
    const auto caja = [&](const char *dataField) {
        return Vadoza::encabezado(f)
            .txtfields[std::size_t(Vadoza::marco(f).estado.IndiceCampo(QLatin1String(dataField)))];
    };
    caja("AP_SUCURSAL")->setText(QStringLiteral("0001"));
    caja("AP_LETRA")->setText(QStringLiteral("A"));
    caja("AP_NUMERO")->setText(QStringLiteral("00000003"));
    EXPECT_TRUE(Vadoza::lineas(f).celdaCantidad->servicios.RepartoPorRemito());
    caja("AP_NUMERO")->setText(QStringLiteral("00000004"));
    EXPECT_FALSE(Vadoza::lineas(f).celdaCantidad->servicios.RepartoPorRemito());
}

} // namespace
