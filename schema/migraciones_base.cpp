// The first schema migration: the tables that the start-up, the login and the data layer use.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// Business settings, one row per setting. Nearly every setting is in group "DATOS" and is looked up
// by its key alone, so the key is indexed but not unique: the first row found wins, and a template
// whose key is changed may take the key of another row. `ID` names a row where one must be
// addressed on its own (the analysis templates).
const char *const TablaConfiguracion = R"(
CREATE TABLE TA_CONFIGURACION (
  ID int IDENTITY(1,1) NOT NULL,
  GRUPO varchar(50) NOT NULL DEFAULT 'DATOS',
  CLAVE varchar(100) NOT NULL,
  VALOR varchar(2000) NULL,
  VALORAUX text NULL,
  DESCRIPCION varchar(255) NULL,
  PoliticaNegocio bit NULL DEFAULT 0,
  CONSTRAINT PK_TA_CONFIGURACION PRIMARY KEY (ID))
GO
CREATE INDEX IX_TA_CONFIGURACION_CLAVE ON TA_CONFIGURACION (CLAVE)
)";

// Users of the suite's programs and groups of users (`ESGRUPO` not 0), one row per name and
// system code. `PassWord` keeps a salted hash of the password in capitals, never the password.
// The remaining columns are the user's defaults (business unit, cash desk, warehouse, seller,
// point of sale and letter of work orders), rights on the sales form (a null right counts as
// granted where the form says so) and the user's own mail account. `ID` is the number the
// supervisor authorisation code names the user by.
const char *const TablaUsuarios = R"(
CREATE TABLE TA_USUARIOS (
  ID int IDENTITY(1,1) NOT NULL,
  NOMBRE varchar(50) NOT NULL,
  SISTEMA varchar(20) NOT NULL,
  PassWord varchar(200) NULL,
  Administrador smallint NULL DEFAULT 0,
  ADMINCENTRAL bit NULL DEFAULT 0,
  ESGRUPO smallint NOT NULL DEFAULT 0,
  GRUPO varchar(50) NULL,
  UNegocio varchar(4) NULL,
  IdCaja varchar(4) NULL,
  IDDEPOSITO varchar(4) NULL,
  IdVendedor varchar(4) NULL,
  sucot varchar(4) NULL,
  letot varchar(1) NULL,
  clasepusa varchar(50) NULL,
  verproforma bit NULL,
  V_ModificaPrecio bit NULL,
  V_CantidadNegativa bit NULL,
  V_Descuentos bit NULL,
  V_Recargos bit NULL,
  V_ModificaArtLuegoDeCargado bit NULL,
  V_Abrircajon bit NULL,
  ModificaListaPrecios bit NULL,
  CondicionVenta bit NULL,
  cierreciego bit NULL,
  Email_Nombre varchar(100) NULL,
  eMail_Server varchar(100) NULL,
  email_usuario varchar(100) NULL,
  email_Password varchar(200) NULL,
  email_ServerOtro varchar(100) NULL,
  email_de varchar(100) NULL,
  CONSTRAINT PK_TA_USUARIOS PRIMARY KEY (NOMBRE, SISTEMA))
)";

// Menu keys granted to each user, per system.
const char *const TablaTareas = R"(
CREATE TABLE TA_TAREAS (
  USUARIO varchar(50) NOT NULL,
  SISTEMA varchar(20) NOT NULL,
  TAREA varchar(20) NOT NULL,
  CONSTRAINT PK_TA_TAREAS PRIMARY KEY (USUARIO, SISTEMA, TAREA))
)";

// Menu entries: the key a right grants, the processes (programs) the entry belongs to and its name.
const char *const TablaMenu = R"(
CREATE TABLE TA_MENU (
  Menu varchar(50) NOT NULL,
  Clave varchar(20) NOT NULL,
  Proceso varchar(255) NULL,
  Nombre varchar(100) NULL,
  CONSTRAINT PK_TA_MENU PRIMARY KEY (Menu, Clave))
)";

// Access log: one row per entry of a user into a program; `Ingreso` and `EGRESO` are texts
// "dd/mm/yy hh:mm", the exit staying null while the program runs.
const char *const TablaControlAcceso = R"(
CREATE TABLE Control_Acceso (
  ID int IDENTITY(1,1) NOT NULL,
  Maquina varchar(100) NULL,
  Usuario varchar(50) NULL,
  Formulario varchar(100) NULL,
  Tarea varchar(100) NULL,
  Ingreso varchar(20) NULL,
  NombreUsuario varchar(50) NULL,
  EGRESO varchar(20) NULL,
  CONSTRAINT PK_Control_Acceso PRIMARY KEY (ID))
)";

// Cash desks, by their code right-aligned in four characters; a desk may belong to a business unit.
const char *const TablaCajas = R"(
CREATE TABLE V_TA_Cajas (
  IdCajas varchar(4) NOT NULL,
  Descripcion varchar(50) NULL,
  UNIDADNEGOCIO varchar(4) NULL,
  CONSTRAINT PK_V_TA_Cajas PRIMARY KEY (IdCajas))
)";

// Points of sale of the company's network: the database each one keeps (login password stored
// enciphered), whether it is active, which families of master data it does not receive, whether
// it could be reached at the last attempt and which changes are pending for it. The central
// server keeps the same table with the installation's identifiers (`idcliente` and the columns
// after it).
const char *const TablaTpv = R"(
CREATE TABLE V_TA_TPV (
  CODIGO varchar(4) NOT NULL,
  Descripcion varchar(50) NULL,
  Server varchar(100) NULL,
  Dbname varchar(100) NULL,
  Usuario varchar(50) NULL,
  PassWord varchar(200) NULL,
  INTERNET bit NOT NULL DEFAULT 0,
  BAJA bit NOT NULL DEFAULT 0,
  OL_ExceptoArticulos bit NULL,
  OL_ExceptoPrecios bit NULL,
  OL_ExceptoCuentas bit NULL,
  OL_ExceptoTablas bit NULL,
  CONECTADO bit NULL,
  ULTIMA_DETECCION datetime NULL,
  PEND_CLIENTES bit NULL DEFAULT 0,
  PEND_PROVEEDORES bit NULL DEFAULT 0,
  PEND_TABLAS bit NULL DEFAULT 0,
  PEND_ARTICULOS bit NULL DEFAULT 0,
  PEND_PRECIOS bit NULL DEFAULT 0,
  idcliente varchar(50) NULL,
  CodCliente varchar(50) NULL,
  baseServidor varchar(100) NULL,
  serverRemoto varchar(100) NULL,
  CONSTRAINT PK_V_TA_TPV PRIMARY KEY (CODIGO))
)";

// Error log: one row per failed statement or process error; `fecha` is a text "dd/mm/yy hh:mm".
const char *const TablaErrores = R"(
CREATE TABLE AUX_ERR (
  ID int IDENTITY(1,1) NOT NULL,
  Proceso varchar(255) NULL,
  fecha varchar(20) NULL,
  Error int NULL,
  Descripcion varchar(250) NULL,
  sql text NULL,
  PC varchar(100) NULL,
  Usuario varchar(100) NULL,
  CONSTRAINT PK_AUX_ERR PRIMARY KEY (ID))
)";

} // namespace

QString Sql::tablasDeInicio()
{
    return lotes({TablaConfiguracion, TablaUsuarios, TablaTareas, TablaMenu, TablaControlAcceso, TablaCajas,
                  TablaTpv, TablaErrores});
}

} // namespace Esquema
