// The schema migration of the e-mailing of documents: the contacts of an account and the e-mail
// templates.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

// MA_CONTACTOS: the contacts of an account (CuentaRel) with their address and the kinds of document
// each one asked for: payments and receipts (mailPGCB), work orders (MAILOT), purchase orders
// (MAILOC). V_MA_EMAIL: the e-mail templates, numbered by id; CodigoActivador holds the activator
// codes that start one ("PRA,OTA"); De, Para (addresses joined by ";"), Asunto and Mensaje (HTML)
// make the message. The account's own address is MA_CUENTASADIC's Mail.
QString Sql::correoDeComprobantes()
{
    return lotes({R"(
CREATE TABLE MA_CONTACTOS (
  IDCONTACTO int IDENTITY(1,1) NOT NULL,
  CuentaRel varchar(15) NULL,
  Nombre varchar(100) NULL,
  EMail varchar(100) NULL,
  mailPGCB bit NULL,
  MAILOT bit NULL,
  MAILOC bit NULL,
  CONSTRAINT PK_MA_CONTACTOS PRIMARY KEY (IDCONTACTO))
)",
                  R"(
CREATE INDEX IX_MA_CONTACTOS_CUENTAREL ON MA_CONTACTOS (CuentaRel)
)",
                  R"(
CREATE TABLE V_MA_EMAIL (
  id int NOT NULL,
  CodigoActivador varchar(100) NULL,
  De varchar(100) NULL,
  Para varchar(500) NULL,
  Asunto varchar(200) NULL,
  Mensaje varchar(max) NULL,
  CONSTRAINT PK_V_MA_EMAIL PRIMARY KEY (id))
)"});
}

// A template given up (V_MA_EMAIL.baja not 0) starts no mail; SinConfirmacion true sends it without
// showing the form.
QString Sql::plantillasSinConfirmacion()
{
    return QStringLiteral(
        "ALTER TABLE V_MA_EMAIL ADD\n  baja int NOT NULL DEFAULT 0,\n  SinConfirmacion bit NULL");
}

} // namespace Esquema
