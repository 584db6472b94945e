// The load's program environment on the engine of this run: the schema has the stock on offer the
// load checks for, and the price-list right is read from the user's row; the operating-date window
// of a point of sale, not built yet, tells the operator so.
#include "sales/arranque/carga_ventas.h"

#include "platform/ui/botones_vb.h"
#include "sales/comun/arranque_ventas.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>

namespace {

using namespace Ventas;

class EntornoEnBase : public prueba::ConEsquema {};

TEST_F(EntornoEnBase, StockEnOfertaYListaDePreciosDelUsuario)
{
    const EntornoCarga e = EntornoCarga::Programa();
    ASSERT_TRUE(e.ExisteStockOferta);
    EXPECT_TRUE(e.ExisteStockOferta());

    ejecutar(*db, QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, ModificaListaPrecios) "
                                 "VALUES ('ANA', 'V', 1)"));
    ejecutar(*db, QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, ModificaListaPrecios) "
                                 "VALUES ('LUIS', 'V', 0)"));
    ejecutar(*db, QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA) VALUES ('O''BRIEN', 'V')"));
    ASSERT_TRUE(e.UsuarioModificaListaPrecios);
    EXPECT_TRUE(e.UsuarioModificaListaPrecios(QStringLiteral("ANA")));
    EXPECT_FALSE(e.UsuarioModificaListaPrecios(QStringLiteral("LUIS")));
    EXPECT_FALSE(e.UsuarioModificaListaPrecios(QStringLiteral("O'BRIEN"))); // null
    EXPECT_FALSE(e.UsuarioModificaListaPrecios(QStringLiteral("NADIE")));
}

TEST_F(EntornoEnBase, LaFechaOperativaDeUnPuntoDeVentaEsLaDeSuVentana)
{
    const LectorAjuste puntoDeVenta = [](const QString &clave) {
        return clave == u"ModoTpv_CAJA1" ? QStringLiteral("P") : QString();
    };
    const auto anterior = fijarFrmFhOperativa([] { return QStringLiteral("16/03/2024"); });
    const EntornoCarga e = EntornoCarga::Programa();
    EXPECT_EQ(FechaOperativa(puntoDeVenta, QStringLiteral("caja1"), e.FechaServidor, e.FrmFhOperativa),
              QStringLiteral("16/03/2024"));
    fijarFrmFhOperativa(anterior);
    // Without the window the load goes on without a date.
    const EntornoCarga sinVentana = EntornoCarga::Programa();
    EXPECT_EQ(FechaOperativa(puntoDeVenta, QStringLiteral("caja1"), sinVentana.FechaServidor,
                             sinVentana.FrmFhOperativa),
              QString());
}

} // namespace
