// The load's program environment on the engine of this run: the schema has the stock on offer the
// load checks for, and the price-list right is read from the user's row.
#include "sales/arranque/carga_ventas.h"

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

} // namespace
