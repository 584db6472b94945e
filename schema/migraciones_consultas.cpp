// The schema migration of the generic lookups: the customer and supplier lists and the delivery
// recipients that the lookups search by name.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// The customers as the lookups list them, by their code right-aligned in four characters; a
// customer given up (`Dada_De_Baja` not 0) is left out of the searches. `NUMERO_DOCUMENTO` is the
// tax or identity number a search by text also matches.
const char *const TablaClientes = R"(
CREATE TABLE VT_CLIENTES (
  CODIGO varchar(4) NOT NULL,
  RAZON_SOCIAL varchar(100) NULL,
  CONTACTO varchar(100) NULL,
  NUMERO_DOCUMENTO varchar(20) NULL,
  Dada_De_Baja bit NOT NULL DEFAULT 0,
  CONSTRAINT PK_VT_CLIENTES PRIMARY KEY (CODIGO))
)";

// The suppliers as the lookups list them.
const char *const TablaProveedores = R"(
CREATE TABLE VT_PROVEEDORES (
  CODIGO varchar(4) NOT NULL,
  RAZON_SOCIAL varchar(100) NULL,
  Dada_De_Baja bit NOT NULL DEFAULT 0,
  CONSTRAINT PK_VT_PROVEEDORES PRIMARY KEY (CODIGO))
)";

// Delivery recipients of a customer: customer (4), recipient code (16) and branch (6) in their
// fixed-width forms, which a lookup runs together into one identifier and cuts apart again.
const char *const TablaDestinatarios = R"(
CREATE TABLE MA_DESTINATARIOS (
  CLIENTE varchar(4) NOT NULL,
  CODIGO varchar(16) NOT NULL,
  SUCURSAL varchar(6) NOT NULL,
  NOMBRE varchar(100) NULL,
  DOMICILIO varchar(100) NULL,
  CONSTRAINT PK_MA_DESTINATARIOS PRIMARY KEY (CLIENTE, CODIGO, SUCURSAL))
)";

} // namespace

QString Sql::clientesYProveedores()
{
    return lotes({TablaClientes, TablaProveedores, TablaDestinatarios});
}

} // namespace Esquema
