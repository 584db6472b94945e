// The schema migration of the send form: the send log, the contacts' own columns, the links of a
// contact to accounts and the two views the address and contact look-ups read.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

// V_MA_EMAILMOV: one row per message sent or refused (Status "OK" or the reason), by e-mail or
// WhatsApp (CuentaEmail "Whatsapp"); uidl and contestadopor belong to received messages that a user
// answered. MA_CONTACTOS gains the person's name, position and phones; MA_CONTACTOS_CUENTAS links a
// contact to further accounts. vt_e_mail lists every known address with its contact and account;
// vt_ma_cuentas_contactos the contacts of each account, by its own account or by a link.
QString Sql::mensajeria()
{
    return lotes({R"(
CREATE TABLE V_MA_EMAILMOV (
  id int IDENTITY(1,1) NOT NULL,
  De varchar(150) NULL,
  Para varchar(max) NULL,
  Asunto varchar(250) NULL,
  Mensaje varchar(max) NULL,
  Adjunto varchar(max) NULL,
  CodigoActivador varchar(100) NULL,
  FechaHora datetime NULL,
  Usuario varchar(50) NULL,
  TC varchar(10) NULL,
  IdComprobante varchar(20) NULL,
  Status varchar(max) NULL,
  Cuenta varchar(15) NULL,
  CuentaEmail varchar(150) NULL,
  Tipo varchar(1) NULL,
  uidl varchar(200) NULL,
  contestadopor varchar(50) NULL,
  CONSTRAINT PK_V_MA_EMAILMOV PRIMARY KEY (id))
)",
                  R"(
CREATE INDEX IX_V_MA_EMAILMOV_UIDL ON V_MA_EMAILMOV (uidl)
)",
                  R"(
ALTER TABLE MA_CONTACTOS ADD
  Nombre_y_Apellido varchar(150) NULL,
  Cargo varchar(100) NULL,
  CELULAR varchar(50) NULL,
  TELEFONO varchar(50) NULL
)",
                  R"(
CREATE INDEX IX_MA_CONTACTOS_EMAIL ON MA_CONTACTOS (EMail)
)",
                  R"(
CREATE TABLE MA_CONTACTOS_CUENTAS (
  IDCONTACTO int NOT NULL,
  CUENTA varchar(15) NOT NULL,
  CONSTRAINT PK_MA_CONTACTOS_CUENTAS PRIMARY KEY (IDCONTACTO, CUENTA))
)",
                  R"(
CREATE VIEW vt_e_mail AS
SELECT c.Nombre_y_Apellido AS Contacto, c.Cargo AS Cargo, c.CELULAR AS Telefono, c.EMail AS email,
       m.DESCRIPCION AS razonsocial, c.CuentaRel AS cuenta
FROM MA_CONTACTOS c LEFT JOIN MA_CUENTAS m ON m.CODIGO = c.CuentaRel
WHERE c.EMail IS NOT NULL AND c.EMail <> ''
)",
                  R"(
CREATE VIEW vt_ma_cuentas_contactos AS
SELECT c.Nombre_y_Apellido AS nombre_y_apellido, c.CELULAR AS celular, c.TELEFONO AS telefono,
       c.CuentaRel AS cuenta
FROM MA_CONTACTOS c WHERE c.CuentaRel IS NOT NULL
UNION
SELECT c.Nombre_y_Apellido, c.CELULAR, c.TELEFONO, l.CUENTA
FROM MA_CONTACTOS_CUENTAS l INNER JOIN MA_CONTACTOS c ON c.IDCONTACTO = l.IDCONTACTO
)"});
}

} // namespace Esquema
