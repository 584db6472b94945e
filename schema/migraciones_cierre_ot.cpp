// The schema migration of the closing of work orders: the work diary's rows of a closed task line
// (their number, dates, account, plate, technicians and user), the equipment readings, plate and
// technician of an order's header, the finished status and second technician of a task line, and
// the items a task asks to be filled before its line is closed.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

// V_MV_DIARIOS.IDDiario numbers the rows of the diary (the highest plus 1, taken under a lock);
// fecha, FechaInicio and FechaFin are the closing moment. V_MV_CPTE.km and Hs are the kilometre
// and hour-meter readings of the equipment the order served. A flag of V_TA_TAREAS asks for its
// item when it is true; a null flag asks for nothing.
QString Sql::cierreDeOrdenes()
{
    return QStringLiteral(R"(
ALTER TABLE V_MV_DIARIOS ADD
  IDDiario int NULL,
  fecha datetime NULL,
  Cuenta varchar(15) NULL,
  Matricula varchar(20) NULL,
  IdTecnico varchar(4) NULL,
  idTecnico2 varchar(4) NULL,
  FechaInicio datetime NULL,
  FechaFin datetime NULL,
  Usuario varchar(50) NULL
GO
CREATE INDEX IX_V_MV_DIARIOS_IDDIARIO ON V_MV_DIARIOS (IDDiario)
GO
ALTER TABLE V_MV_CPTE ADD
  km float NULL,
  Hs float NULL,
  Matricula varchar(20) NULL,
  IdTecnico varchar(4) NULL
GO
ALTER TABLE V_MV_CPTETAREAS ADD
  idTecnico2 varchar(4) NULL,
  IDESTADO varchar(4) NULL
GO
ALTER TABLE V_TA_TAREAS ADD
  pidefhpresentacion bit NULL,
  pidefhemision bit NULL,
  pidenroexp bit NULL,
  pidefhentrega bit NULL
)");
}

} // namespace Esquema
