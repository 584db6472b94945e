// The cash desk day: the operating days of the points of sale.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

// V_MV_COMANDACAB: one row per operating day. FECHA the day; CERRADA 1 once the cash close closed it
// (NULL or 0 while open), with the closing user and time.
QString Sql::diasOperativos()
{
    return QStringLiteral(R"(
CREATE TABLE V_MV_COMANDACAB (
  ID int IDENTITY(1,1) NOT NULL,
  FECHA datetime NOT NULL,
  CERRADA smallint NULL,
  Usuario varchar(50) NULL,
  FechaHora datetime NULL,
  CONSTRAINT PK_V_MV_COMANDACAB PRIMARY KEY (ID))
GO
CREATE INDEX IX_V_MV_COMANDACAB_FECHA ON V_MV_COMANDACAB (FECHA)
)")
        .trimmed();
}

// V_MV_CIERRECAJA: the cash box day, one row per cash box and operating date (IdCaja right-aligned
// in four characters), its opening, its last closing and the totals of that closing.
// V_MV_CierreCaja00: the cash counted at a closing, by currency account and denomination.
// LibroIvaVadoza lists the sales VAT book: the header line of each sales entry (LIVA_TIPO 'Vadoza')
// with its date, cash box, amount and side. v_cobranzasporusuario lists the collections: the lines of
// the receipts (CB, CBCT, CBFP) on accounts that are a payment means.
QString Sql::diasDeCaja()
{
    return QStringLiteral(R"(
CREATE TABLE V_MV_CIERRECAJA (
  IdCierre int NOT NULL,
  FechaOperativa datetime NOT NULL,
  Usuario varchar(50) NULL,
  Unegocio varchar(4) NULL,
  IdCaja varchar(4) NOT NULL,
  FechaApertura datetime NULL,
  FECHACIERRE datetime NULL,
  TotalVenta money NULL,
  TotalProforma money NULL,
  TotalCob money NULL,
  TotalCobP money NULL,
  TotalOtrosIngresos money NULL,
  TotalGastos money NULL,
  TotalTarjetas money NULL,
  TotalEfectivo money NULL,
  TotalEfectivoInformado money NULL,
  TotalOtros money NULL,
  CambioInicial money NULL,
  CambioFinal money NULL,
  DifCaja money NULL,
  CONSTRAINT PK_V_MV_CIERRECAJA PRIMARY KEY (IdCierre))
GO
CREATE UNIQUE INDEX UX_V_MV_CIERRECAJA_DIA ON V_MV_CIERRECAJA (IdCaja, FechaOperativa)
GO
CREATE TABLE V_MV_CierreCaja00 (
  idcierre int NOT NULL,
  id int NOT NULL,
  CuentaMoneda varchar(15) NULL,
  Denominacion varchar(50) NULL,
  Cantidad float NULL,
  Valor money NULL,
  CONSTRAINT PK_V_MV_CierreCaja00 PRIMARY KEY (idcierre, id))
GO
CREATE INDEX IX_MV_ASIENTOS_FECHA_CAJA ON MV_ASIENTOS (Fecha, IdCajas)
GO
CREATE VIEW LibroIvaVadoza AS SELECT A.Fecha AS fecha, A.IdCajas AS IdCajas, A.TC AS tc, A.IMPORTE AS Importe, A.[DEBE-HABER] AS [debe-haber] FROM MV_ASIENTOS A WHERE A.LIVA_TIPO = 'Vadoza'
GO
CREATE VIEW v_cobranzasporusuario AS SELECT A.Fecha AS fecha, A.IdCajas AS IdCajas, A.TC AS tc, A.CUENTA AS CUENTA, A.IMPORTE AS Importe, A.[DEBE-HABER] AS [debe-haber] FROM MV_ASIENTOS A INNER JOIN MA_CUENTAS C ON C.CODIGO = A.CUENTA WHERE A.TC IN ('CB', 'CBCT', 'CBFP') AND C.MedioDePago IS NOT NULL AND C.MedioDePago <> ''
)")
        .trimmed();
}

// FechaCierreZ: when the Z close of the cash box day was recorded; a cash box day with it is never
// rewritten. VT_CONSOLIDADO_CAJA lists the entry lines on payment-means accounts with the account's
// description, the signed balance of the line, its currency and rate. libroivaventas lists the sales
// VAT-book columns of the header lines of the sales entries (LIVA_TIPO 'Vadoza').
QString Sql::cierresDeCaja()
{
    return QStringLiteral(R"(
ALTER TABLE V_MV_CIERRECAJA ADD FechaCierreZ datetime NULL
GO
CREATE VIEW VT_CONSOLIDADO_CAJA AS SELECT A.Fecha AS fecha, A.IdCajas AS IDCAJAS, A.CUENTA AS CUENTA, C.DESCRIPCION AS DESCRIPCION, A.IMPORTE * CASE WHEN A.[DEBE-HABER] = 'D' THEN 1 ELSE -1 END AS SALDO, A.Moneda AS MONEDA, A.Cotizacion AS COTIZACION FROM MV_ASIENTOS A INNER JOIN MA_CUENTAS C ON C.CODIGO = A.CUENTA WHERE C.MedioDePago IS NOT NULL AND C.MedioDePago <> ''
GO
CREATE VIEW libroivaventas AS SELECT A.Fecha AS FECHA, A.IdCajas AS IDCAJAS, A.TC AS TC, A.LIVA_TOTAL AS LIVA_TOTAL, A.LIVA_IMPIVA AS LIVA_IMPIVA, A.LIVA_IMPIVA2 AS LIVA_IMPIVA2, A.LIVA_IMPIVA3 AS LIVA_IMPIVA3, A.LIVA_IMPIVA4 AS LIVA_IMPIVA4 FROM MV_ASIENTOS A WHERE A.LIVA_TIPO = 'Vadoza'
)")
        .trimmed();
}

} // namespace Esquema
