// The schema migration of the order forms the sales form loads: one row per article of an order
// form, with the warehouse and price list the form was taken for and the header columns its lookup
// lists.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

// Renglon: the row's place in its order form, the order its lines are loaded in.
QString Sql::ordenesDePedido()
{
    return lotes({R"(
CREATE TABLE V_MV_FORMPEDIDOS (
  IdFormPedido int NOT NULL,
  Renglon int NOT NULL,
  FechaCarga datetime NULL,
  DepositoLocal varchar(4) NULL,
  DepositoCD varchar(4) NULL,
  idLista varchar(4) NULL,
  Observaciones varchar(255) NULL,
  TituloPrimerFiltro varchar(50) NULL,
  PrimerFiltro varchar(255) NULL,
  IdArticulo varchar(25) NOT NULL,
  Cantidad decimal(18,4) NULL,
  CONSTRAINT PK_V_MV_FORMPEDIDOS PRIMARY KEY (IdFormPedido, Renglon))
)"});
}

} // namespace Esquema
