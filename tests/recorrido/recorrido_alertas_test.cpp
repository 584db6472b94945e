// The alerts of a customer in the program, on the demo company of the engine of the run: accepting
// the account of a customer with active alerts shows them in one box before the document goes on;
// a customer without active alerts shows none.
#include "recorrido/programa_prueba.h"

namespace {

using namespace recorrido;

class RecorridoAlertas : public VentasEnDemo {
protected:
    void llenarBase(ADODB::Connection &cn) override
    {
        VentasEnDemo::llenarBase(cn);
        cn.Execute(QStringLiteral("INSERT INTO MV_ALERTA (CUENTA, ACTIVO, Mensaje) VALUES ('%1', 1, 'Debe la "
                                  "cuota de marzo')")
                       .arg(ClienteConsumidorFinal));
        cn.Execute(QStringLiteral("INSERT INTO MV_ALERTA (CUENTA, ACTIVO, Mensaje) VALUES ('%1', 0, 'Ya "
                                  "pagada')")
                       .arg(ClienteConsumidorFinal));
        cn.Execute(QStringLiteral("INSERT INTO MV_ALERTA (CUENTA, ACTIVO, Mensaje) VALUES ('%1', 1, 'Solo "
                                  "contado')")
                       .arg(ClienteConsumidorFinal));
    }
};

TEST_F(RecorridoAlertas, LaCuentaConAlertasLasMuestraEnUnCuadro)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    operador.espera(QStringLiteral("alertas del cliente"),
                    mensajeCon(QStringLiteral("El cliente tiene alertas")), pulsar(Qt::Key_Return));
    elegirCliente(ClienteConsumidorFinal);
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    ASSERT_FALSE(operador.mensajes().isEmpty());
    const QString &texto = operador.mensajes().constLast();
    EXPECT_TRUE(texto.contains(QStringLiteral("Debe la cuota de marzo")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Solo contado")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Ya pagada")));
    // The document goes on: an article line after the alerts.
    lineaArticulo(1, "1003", 2);
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
}

} // namespace
