// The schema migration of the quick customer and supplier entry: the postal codes with their
// locality and province, and the supplier view with the document type, postal code, province and
// VAT condition of the additional data, which the supplier search by document number reads. The
// views that read the supplier view go first and come back over the new one.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

const char *const CodigosPostales = R"(
CREATE TABLE TA_CODIGOSPOSTALES (
  cp varchar(8) NOT NULL,
  Localidad varchar(100) NULL,
  idProvincia varchar(4) NULL,
  CONSTRAINT PK_TA_CODIGOSPOSTALES PRIMARY KEY (cp))
)";

const char *const VistaProveedores = R"(
DROP VIEW V_ConsultaDeRubroTipoProveedor
GO
DROP VIEW VT_RubroTipoDescripciones
GO
DROP VIEW V_ConsDeRubroTipoProvArt
GO
DROP VIEW VT_RubroTipoArtDesc
GO
DROP VIEW VT_MA_ARTICULOS
GO
DROP VIEW VT_PROVEEDORES
GO
CREATE VIEW VT_PROVEEDORES AS SELECT
  m.CODIGO, m.CodigoOpcional AS CODIGOOPCIONAL, m.DESCRIPCION AS RAZON_SOCIAL, a.Numero_Documento AS NUMERO_DOCUMENTO,
  COALESCE(a.Dada_De_Baja, 0) AS Dada_De_Baja, a.idvendedor AS IDVENDEDOR, a.Calle, a.Numero, a.Localidad,
  a.Documento_Tipo AS DOCUMENTO_TIPO, a.CPostal, a.Provincia, a.Iva
FROM MA_CUENTAS m
  LEFT JOIN MA_CUENTASADIC a ON a.CODIGO = m.CODIGO
WHERE m.TIPOVISTA = 'PR'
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

} // namespace

QString Sql::cargaRapidaDeCuentas()
{
    return lotes({CodigosPostales, VistaProveedores}) + QStringLiteral("\nGO\n") +
           Sql::vistasDeConsultaDeArticulos() + QStringLiteral("\nGO\n") + Sql::arbolesDeConsulta();
}

} // namespace Esquema
