// The sales form's delivery-run box: the trip typed is checked against the trips in force, and the
// delivery note of the applied-document fields against the delivery runs, on the engine of this run.
#include "document/pendientes/repartos.h"
#include "sales/encabezado/teclas_encabezado.h"
#include "sales/formulario/frmmvvadoza.h"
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
    FrmMvVadoza f;
    f.ajustesBlanco.mCondIvaEmpresa = QStringLiteral("1");
    f.txtReparto->setText(QStringLiteral("000100000007A"));
    f.teclas->CampoValidaReparto();
    EXPECT_FALSE(f.estado.mHayError);
    EXPECT_TRUE(dialogos->vistos().isEmpty());

    for (const char *texto : {"000100000008A", "x' OR '1'='1"}) {
        f.txtReparto->setText(QString::fromLatin1(texto));
        dialogos->responder(vbOK);
        f.teclas->CampoValidaReparto();
        EXPECT_TRUE(f.estado.mHayError) << texto;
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
    FrmMvVadoza f;
    ASSERT_TRUE(f.celdaCantidad && f.celdaCantidad->servicios.RepartoPorRemito);
    const auto caja = [&](const char *dataField) {
        return f.txtfields[std::size_t(f.estado.IndiceCampo(QLatin1String(dataField)))];
    };
    caja("AP_SUCURSAL")->setText(QStringLiteral("0001"));
    caja("AP_LETRA")->setText(QStringLiteral("A"));
    caja("AP_NUMERO")->setText(QStringLiteral("00000003"));
    EXPECT_TRUE(f.celdaCantidad->servicios.RepartoPorRemito());
    caja("AP_NUMERO")->setText(QStringLiteral("00000004"));
    EXPECT_FALSE(f.celdaCantidad->servicios.RepartoPorRemito());
}

} // namespace
