// The customers and suppliers as views of the accounts: every customer and supplier is an account of
// MA_CUENTAS marked by its view type ("CL" customers, "PR" suppliers), with its contact, identity
// document number, seller, address and cancellation in its additional data (MA_CUENTASADIC). The
// rows of the former customer and supplier tables move into the accounts, and the two names become
// views with the columns their readers use, codes as wide as the accounts'.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// The data the former tables held that the additional data lacked, and the customer's credit limit
// in general and with each of its sellers 1 to 5, which the credit check reads from the customers.
const char *const ColumnasAdicionales = R"(
ALTER TABLE MA_CUENTASADIC ADD
  CONTACTO varchar(100) NULL,
  Dada_De_Baja bit NOT NULL DEFAULT 0,
  LIMITE_CREDITO money NULL,
  Limite_Credito1 money NULL,
  Limite_Credito2 money NULL,
  Limite_Credito3 money NULL,
  Limite_Credito4 money NULL,
  Limite_Credito5 money NULL
)";

// The rows of one former table (`%1`) into the accounts, marked `%2` (an account of that code with
// no kind yet takes the kind), and their data into the additional data of the accounts of that kind
// (an account of another kind keeps its own).
const char *const Traslado = R"(
INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA)
SELECT t.CODIGO, t.RAZON_SOCIAL, '%2' FROM %1 t WHERE NOT EXISTS (SELECT 1 FROM MA_CUENTAS m WHERE m.CODIGO = t.CODIGO)
GO
UPDATE MA_CUENTAS SET TIPOVISTA = '%2'
WHERE (TIPOVISTA IS NULL OR TIPOVISTA = '') AND CODIGO IN (SELECT CODIGO FROM %1)
GO
INSERT INTO MA_CUENTASADIC (CODIGO)
SELECT t.CODIGO FROM %1 t WHERE NOT EXISTS (SELECT 1 FROM MA_CUENTASADIC a WHERE a.CODIGO = t.CODIGO)
GO
UPDATE MA_CUENTASADIC SET
  idvendedor = COALESCE((SELECT t.IDVENDEDOR FROM %1 t WHERE t.CODIGO = MA_CUENTASADIC.CODIGO), idvendedor),
  Dada_De_Baja = COALESCE((SELECT t.Dada_De_Baja FROM %1 t WHERE t.CODIGO = MA_CUENTASADIC.CODIGO), Dada_De_Baja)%3
WHERE CODIGO IN (SELECT CODIGO FROM %1) AND CODIGO IN (SELECT CODIGO FROM MA_CUENTAS WHERE TIPOVISTA = '%2')
)";

// The rows of a former table (`%1`) whose code an account of another kind holds: they cannot become
// accounts of their kind, and are kept whole in a table of their own (`%1_SIN_CUENTA`) rather than
// lost with the former table.
const char *const Apartados = R"(
SELECT * INTO %1_SIN_CUENTA FROM %1 t
WHERE NOT EXISTS (SELECT 1 FROM MA_CUENTAS m WHERE m.CODIGO = t.CODIGO AND m.TIPOVISTA = '%2')
)";

const char *const DatosClientes = R"(,
  CONTACTO = COALESCE((SELECT t.CONTACTO FROM VT_CLIENTES t WHERE t.CODIGO = MA_CUENTASADIC.CODIGO), CONTACTO),
  Numero_Documento = COALESCE((SELECT t.NUMERO_DOCUMENTO FROM VT_CLIENTES t WHERE t.CODIGO = MA_CUENTASADIC.CODIGO),
    Numero_Documento))";

const char *const DatosProveedores = R"(,
  Calle = COALESCE((SELECT t.Calle FROM VT_PROVEEDORES t WHERE t.CODIGO = MA_CUENTASADIC.CODIGO), Calle),
  Numero = COALESCE((SELECT t.Numero FROM VT_PROVEEDORES t WHERE t.CODIGO = MA_CUENTASADIC.CODIGO), Numero),
  Localidad = COALESCE((SELECT t.Localidad FROM VT_PROVEEDORES t WHERE t.CODIGO = MA_CUENTASADIC.CODIGO),
    Localidad))";

// The views that read the former tables go first; they come back over the new views (the article
// query's search views after these, from their own migration).
const char *const Vistas = R"(
DROP VIEW VT_ClientesVs
GO
DROP VIEW VT_MA_ARTICULOS
GO
DROP VIEW V_ConsDeRubroTipoProvArt
GO
DROP VIEW VT_RubroTipoArtDesc
GO
DROP TABLE VT_CLIENTES
GO
DROP TABLE VT_PROVEEDORES
GO
CREATE VIEW VT_CLIENTES AS SELECT
  m.CODIGO, m.CodigoOpcional AS CODIGOOPCIONAL, m.DESCRIPCION AS RAZON_SOCIAL, a.CONTACTO,
  a.Numero_Documento AS NUMERO_DOCUMENTO, COALESCE(a.Dada_De_Baja, 0) AS Dada_De_Baja, a.idvendedor AS IDVENDEDOR,
  a.LIMITE_CREDITO, a.idvendedor1, a.Limite_Credito1, a.idvendedor2, a.Limite_Credito2, a.idvendedor3,
  a.Limite_Credito3, a.idvendedor4, a.Limite_Credito4, a.idvendedor5, a.Limite_Credito5
FROM MA_CUENTAS m
  LEFT JOIN MA_CUENTASADIC a ON a.CODIGO = m.CODIGO
WHERE m.TIPOVISTA = 'CL'
GO
CREATE VIEW VT_PROVEEDORES AS SELECT
  m.CODIGO, m.CodigoOpcional AS CODIGOOPCIONAL, m.DESCRIPCION AS RAZON_SOCIAL, a.Numero_Documento AS NUMERO_DOCUMENTO,
  COALESCE(a.Dada_De_Baja, 0) AS Dada_De_Baja, a.idvendedor AS IDVENDEDOR, a.Calle, a.Numero, a.Localidad
FROM MA_CUENTAS m
  LEFT JOIN MA_CUENTASADIC a ON a.CODIGO = m.CODIGO
WHERE m.TIPOVISTA = 'PR'
GO
CREATE VIEW VT_ClientesVs AS SELECT
  c.CODIGO, c.CODIGOOPCIONAL, c.RAZON_SOCIAL, c.CONTACTO, c.NUMERO_DOCUMENTO, c.Dada_De_Baja, c.IDVENDEDOR,
  a.Calle, a.Numero, a.Localidad, a.CPostal, a.Provincia, a.Telefono, a.Mail, a.Documento_Tipo,
  a.Iva, a.CuentaPrincipal, a.Descuento, a.IdLista, a.IdListaRmTrf, a.Clase, a.IdMotivoVta,
  a.IDCOND_CPRA_VTA, a.Observaciones, a.RETIBR_IdRetencion, a.RETIVA_IdRetencion,
  a.RETIBR_IdRetencionOnLine, a.CODIGOIMPUTACION, a.ZONA, a.Clasificacion, a.BLOQUEO, a.FCC_Sin_OC,
  a.ExentoIvaServicios, a.ExentoIvaArticulos, a.ExentoIvaOtros, a.LugarEntrega, a.Calle_Fis,
  a.Numero_Fis, a.Localidad_Fis, a.CPostal_Fis, a.Provincia_Fis, a.Telefono_Fis, m.Moneda
FROM VT_CLIENTES c
  INNER JOIN MA_CUENTASADIC a ON a.CODIGO = c.CODIGO
  LEFT JOIN MA_CUENTAS m ON m.CODIGO = c.CODIGO
GO
CREATE VIEW VT_MA_ARTICULOS AS SELECT
  a.IDARTICULO, a.DESCRIPCION, a.SUSPENDIDO, a.idTipo, a.COSTO, a.PRECIO1, a.PRECIO2, a.PRECIO3,
  a.Presentacion, a.IdMarca, m.DESCRIPCION AS descMarca, a.codigobarra, a.CUENTAPROVEEDOR AS CuentaProveedor,
  p.RAZON_SOCIAL AS descPRoveedor, a.ubicacion_habitual, a.fhultimocosto, a.PuntoPedido, a.PuntoMaximo,
  a.IDUNIDAD AS IdUnidad, a.procedencia, a.stockoferta, a.RutaImagen, a.Descripabrev, a.notas, a.observaciones
FROM V_MA_ARTICULOS a
  LEFT JOIN V_TA_MARCAS m ON m.IdMarca = a.IdMarca
  LEFT JOIN VT_PROVEEDORES p ON p.CODIGO = a.CUENTAPROVEEDOR
)";

// The customers are the accounts whose kind reads "CL" trimmed and in any case, as an operator or a
// former program may have stored it ("cl", " CL"). The view that reads them goes first and comes
// back over the new one, as it stood.
const char *const ClientesPorTipo = R"(
DROP VIEW VT_ClientesVs
GO
DROP VIEW VT_CLIENTES
GO
CREATE VIEW VT_CLIENTES AS SELECT
  m.CODIGO, m.CodigoOpcional AS CODIGOOPCIONAL, m.DESCRIPCION AS RAZON_SOCIAL, a.CONTACTO,
  a.Numero_Documento AS NUMERO_DOCUMENTO, COALESCE(a.Dada_De_Baja, 0) AS Dada_De_Baja, a.idvendedor AS IDVENDEDOR,
  a.LIMITE_CREDITO, a.idvendedor1, a.Limite_Credito1, a.idvendedor2, a.Limite_Credito2, a.idvendedor3,
  a.Limite_Credito3, a.idvendedor4, a.Limite_Credito4, a.idvendedor5, a.Limite_Credito5
FROM MA_CUENTAS m
  LEFT JOIN MA_CUENTASADIC a ON a.CODIGO = m.CODIGO
WHERE UPPER(LTRIM(RTRIM(m.TIPOVISTA))) = 'CL'
GO
CREATE VIEW VT_ClientesVs AS SELECT
  c.CODIGO, c.CODIGOOPCIONAL, c.RAZON_SOCIAL, c.CONTACTO, c.NUMERO_DOCUMENTO, c.Dada_De_Baja, c.IDVENDEDOR,
  a.Calle, a.Numero, a.Localidad, a.CPostal, a.Provincia, a.Telefono, a.Mail, a.Documento_Tipo,
  a.Iva, a.CuentaPrincipal, a.Descuento, a.IdLista, a.IdListaRmTrf, a.Clase, a.IdMotivoVta,
  a.IDCOND_CPRA_VTA, a.Observaciones, a.RETIBR_IdRetencion, a.RETIVA_IdRetencion,
  a.RETIBR_IdRetencionOnLine, a.CODIGOIMPUTACION, a.ZONA, a.Clasificacion, a.BLOQUEO, a.FCC_Sin_OC,
  a.ExentoIvaServicios, a.ExentoIvaArticulos, a.ExentoIvaOtros, a.LugarEntrega, a.Calle_Fis,
  a.Numero_Fis, a.Localidad_Fis, a.CPostal_Fis, a.Provincia_Fis, a.Telefono_Fis, m.Moneda
FROM VT_CLIENTES c
  INNER JOIN MA_CUENTASADIC a ON a.CODIGO = c.CODIGO
  LEFT JOIN MA_CUENTAS m ON m.CODIGO = c.CODIGO
)";

} // namespace

QString Sql::clientesYProveedoresDeCuentas()
{
    const QString traslado = QString::fromUtf8(Traslado).trimmed();
    return lotes({ColumnasAdicionales}) + QStringLiteral("\nGO\n") +
           traslado.arg(QStringLiteral("VT_CLIENTES"), QStringLiteral("CL"),
                        QString::fromUtf8(DatosClientes)) +
           QStringLiteral("\nGO\n") +
           traslado.arg(QStringLiteral("VT_PROVEEDORES"), QStringLiteral("PR"),
                        QString::fromUtf8(DatosProveedores)) +
           QStringLiteral("\nGO\n") +
           QString::fromUtf8(Apartados).trimmed().arg(QStringLiteral("VT_CLIENTES"), QStringLiteral("CL")) +
           QStringLiteral("\nGO\n") +
           QString::fromUtf8(Apartados).trimmed().arg(QStringLiteral("VT_PROVEEDORES"),
                                                      QStringLiteral("PR")) +
           QStringLiteral("\nGO\n") + QString::fromUtf8(Vistas).trimmed() + QStringLiteral("\nGO\n") +
           Sql::vistasDeConsultaDeArticulos();
}

QString Sql::clientesPorTipoRecortado()
{
    return QString::fromUtf8(ClientesPorTipo).trimmed();
}

// The customers carry their WhatsApp number, the additional data's FAX, as "fax".
QString Sql::clientesConWhatsapp()
{
    QString s = QString::fromUtf8(ClientesPorTipo).trimmed();
    const QString limite = QStringLiteral("a.Limite_Credito5\n");
    Q_ASSERT(s.count(limite) == 1);
    return s.replace(limite, QStringLiteral("a.Limite_Credito5, a.FAX AS fax\n"));
}

// The customers also carry their ordinary gross-income perception code, which the sales header's
// perception check reads beside their CUIT.
QString Sql::clientesConCodigoPercepcion()
{
    QString s = clientesConWhatsapp();
    const QString limite = QStringLiteral("a.FAX AS fax\n");
    Q_ASSERT(s.count(limite) == 1);
    return s.replace(limite, QStringLiteral("a.FAX AS fax, a.RETIBR_IdRetencion\n"));
}

} // namespace Esquema
