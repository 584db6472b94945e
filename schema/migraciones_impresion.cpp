// The print work tables: the rows a document report prints, filled before each print, and the
// document's images; the tax agency's voucher code of a document, which the print reads.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// AUX_MV_CPTE: one row per printed line of a prepared document, in `ID` order. `Usuario` is the
// workstation key (machine and user name), `Instancia` the program instance that wrote the row
// (null for rows of writers that do not name one). `Tipo` is the kind of row; `SECCION` holds a
// section title, the lot texts of all lines or a dispatch text; the document-wide texts (header
// note, payment form, amount in words) are on every row of the document. The line columns' meaning
// depends on the kind. AUX_MV_CPTEQR: the QR code, the tax agency's logo and the company logo of a
// prepared document, per workstation key (`Usuario` upper case, 50 characters).
// V_MV_CPTE.CodCpteAfip: the tax agency's voucher type code of an electronic document.
const char *const TablasImpresion = R"(
CREATE TABLE AUX_MV_CPTE (
  ID int IDENTITY(1,1) NOT NULL,
  Usuario varchar(100) NULL,
  Instancia varchar(60) NULL,
  TC varchar(4) NULL,
  IdComprobante varchar(13) NULL,
  IdComplemento int NULL,
  Tipo varchar(2) NULL,
  SECCION varchar(max) NULL,
  Encabezado varchar(max) NULL,
  PieDePagina varchar(max) NULL,
  FormaDePago varchar(250) NULL,
  IMPORTEENLETRAS varchar(500) NULL,
  Columna1 varchar(255) NULL,
  Columna2 varchar(max) NULL,
  Columna3 varchar(255) NULL,
  Columna4 varchar(255) NULL,
  Columna5 varchar(255) NULL,
  Columna6 varchar(255) NULL,
  Columna7 varchar(255) NULL,
  Columna8 varchar(max) NULL,
  Columna9 varchar(max) NULL,
  Columna10 varchar(255) NULL,
  Columna11 varchar(255) NULL,
  Columna12 varchar(255) NULL,
  Columna13 varchar(255) NULL,
  Columna14 varchar(255) NULL,
  Columna15 varchar(255) NULL,
  Columna16 varchar(max) NULL,
  COLUMNA17 varchar(255) NULL,
  CANTIDAD_ORIGEN float NULL,
  CONSTRAINT PK_AUX_MV_CPTE PRIMARY KEY (ID))
GO
CREATE INDEX IX_AUX_MV_CPTE_USUARIO ON AUX_MV_CPTE (Usuario, TC, IdComprobante, IdComplemento)
GO
CREATE TABLE AUX_MV_CPTEQR (
  Usuario varchar(50) NULL,
  TC varchar(4) NULL,
  IdComprobante varchar(13) NULL,
  muestra_logo varchar(2) NULL,
  QR_AFIP varbinary(max) NULL,
  IMG_AFIP varbinary(max) NULL,
  LOGO_EMPRESA varbinary(max) NULL)
GO
CREATE INDEX IX_AUX_MV_CPTEQR_USUARIO ON AUX_MV_CPTEQR (Usuario, TC, IdComprobante)
GO
ALTER TABLE V_MV_CPTE ADD CodCpteAfip int NULL
)";

} // namespace

QString Sql::tablasDeImpresion()
{
    return QString::fromUtf8(TablasImpresion).trimmed();
}

} // namespace Esquema
