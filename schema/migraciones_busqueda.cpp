// The schema migrations of the code search box: the code tables it searches and adds rows to, the
// input-account rows of sales and purchase motives, the articles with their price lists, and the
// salesman of customers and suppliers.
// Codes are right-aligned texts (four characters, 25 for maintenance tasks and articles) and each
// code column is the table's key, so a code is never taken twice.
#include "schema/esquema.h"
#include "schema/migraciones.h"

#include <QStringList>

namespace Esquema {

namespace {

// A code table: the key column, the description column and any further columns.
QString tablaCodigos(const char *tabla, const char *codigo, const char *descripcion, int ancho = 4,
                     const char *otras = "")
{
    return QStringLiteral("CREATE TABLE %1 (\n  %2 varchar(%4) NOT NULL,\n  %3 varchar(50) NULL,%5\n"
                          "  CONSTRAINT PK_%1 PRIMARY KEY (%2))")
        .arg(QLatin1String(tabla), QLatin1String(codigo), QLatin1String(descripcion))
        .arg(ancho)
        .arg(QLatin1String(otras));
}

// The accounts an accounting entry uses for documents of one motive and IVA condition; the sales
// and the purchase tables name their last columns apart.
QString tablaInsumos(const char *tabla, const char *motivo, const QStringList &ultimas)
{
    QStringList cuentas = {
        QStringLiteral("Repuestos"),     QStringLiteral("Servicios"),     QStringLiteral("Otros"),
        QStringLiteral("V_DFI_CTAVTA"),  QStringLiteral("V_DFI_IMPINT"),  QStringLiteral("V_DFI_PERCIB"),
        QStringLiteral("V_DFI_PERCIVA"), QStringLiteral("V_DFI_PERCGAN"), QStringLiteral("V_DFI_DESCUENTO"),
        QStringLiteral("C_CFI_CTACPRA"), QStringLiteral("C_CFI_IMPINT"),  QStringLiteral("C_CFI_PERCIB"),
        QStringLiteral("C_CFI_PERCIVA"), QStringLiteral("C_CFI_PERCGAN"), QStringLiteral("C_CFI_DESCUENTO"),
        QStringLiteral("PG_DESCUENTO"),  QStringLiteral("PG_RETGAN"),     QStringLiteral("PG_RETIB"),
        QStringLiteral("PG_RETIVA"),     QStringLiteral("PG_ANTICIPOS"),  QStringLiteral("CB_DESCUENTO"),
        QStringLiteral("CB_RETGAN"),     QStringLiteral("CB_RETIB"),      QStringLiteral("CB_RETIVA"),
        QStringLiteral("CB_ANTICIPOS")};
    cuentas << ultimas;
    QString columnas;
    for (const QString &c : cuentas)
        columnas += QStringLiteral("  %1 varchar(15) NULL,\n").arg(c);
    return QStringLiteral("CREATE TABLE %1 (\n  %2 varchar(4) NOT NULL,\n  CondIva varchar(4) NOT NULL,\n%3"
                          "  CONSTRAINT PK_%1 PRIMARY KEY (%2, CondIva))")
        .arg(QLatin1String(tabla), QLatin1String(motivo), columnas);
}

// Articles (the columns the search reads: code, description, suspended) and their prices per list.
const char *const TablasArticulos = R"(
CREATE TABLE V_MA_ARTICULOS (
  IDARTICULO varchar(25) NOT NULL,
  DESCRIPCION varchar(100) NULL,
  SUSPENDIDO bit NOT NULL DEFAULT 0,
  CONSTRAINT PK_V_MA_ARTICULOS PRIMARY KEY (IDARTICULO))
GO
CREATE TABLE V_MA_PRECIOS (
  IDLISTA varchar(4) NOT NULL,
  IDARTICULO varchar(25) NOT NULL,
  CONSTRAINT PK_V_MA_PRECIOS PRIMARY KEY (IDLISTA, IDARTICULO))
)";

QString script()
{
    QStringList t;
    for (const char *tabla : {"TA_ESTADOS", "TA_CCOSTO", "TA_CLASIFICACIONES", "TA_TIPOVEHICULO",
                              "TA_MARCAVEHICULO", "TA_PAISES", "TA_TIPICOS", "TA_TIPODOCUMENTO"})
        t << tablaCodigos(tabla, "CODIGO", "DESCRIPCION");
    t << tablaCodigos("V_TA_Bancos", "IdBanco", "DESCRIPCION")
      << tablaCodigos("V_TA_Categoria", "IdCategoria", "DESCRIPCION")
      << tablaCodigos(
             "V_TA_Cpra_Vta", "IDCOND_CPRA_VTA", "DESCRIPCION", 4,
             "\n  CantidadDias int NULL,\n  HabilitadoPara varchar(10) NULL,\n  DtoMaximo float NULL,\n"
             "  FechaHora_Grabacion datetime NULL,")
      << tablaCodigos("V_TA_DEPOSITO", "IDDEPOSITO", "DESCRIPCION")
      << tablaCodigos("V_TA_DESTINO", "IDDESTINO", "DESCRIPCION")
      << tablaCodigos("V_TA_MotivoCpra", "IdMotivoCpra", "DESCRIPCION")
      << tablaCodigos("V_TA_MotivoStock", "IdMotivoStock", "DESCRIPCION")
      << tablaCodigos("V_TA_MotivoVta", "IdMotivoVta", "DESCRIPCION")
      << tablaCodigos("V_TA_Origen", "IdOrigen", "DESCRIPCION")
      << tablaCodigos("V_TA_Rubros", "IdRubro", "DESCRIPCION")
      << tablaCodigos("V_TA_Tecnicos", "IdTecnico", "NOMBRE")
      << tablaCodigos("V_TA_TipoArticulo", "IDTIPO", "DESCRIPCION")
      << tablaCodigos("V_TA_Unidad", "IdUnidad", "DESCRIPCION")
      << tablaCodigos("V_TA_UnidadNegocio", "CODIGO", "DESCRIPCION")
      << tablaCodigos("V_MA_MANTENIMIENTOS", "CODIGO", "DESCRIPCION", 25, "\n  CUENTA varchar(15) NULL,")
      << tablaCodigos("V_TA_VENDEDORES", "idvendedor", "NOMBRE")
      << tablaInsumos("V_TA_Input_Vadoza", "IdMotivoVta",
                      {QStringLiteral("DFI_IVARI"), QStringLiteral("DFI_IVARNI"),
                       QStringLiteral("COSTO_MERCADERIA"), QStringLiteral("V_DFI_IMPITC")})
      << tablaInsumos("V_TA_Input_Compras", "IdMotivoCpra",
                      {QStringLiteral("CFI_IVARI"), QStringLiteral("CFI_IVARNI"),
                       QStringLiteral("C_CFI_IMPITC"), QStringLiteral("CFI_IVARI1"),
                       QStringLiteral("CFI_IVARI2")})
      << QString::fromUtf8(TablasArticulos).trimmed();
    return t.join(QStringLiteral("\nGO\n"));
}

} // namespace

QString Sql::tablasDeCodigos()
{
    return script();
}

// The articles as the lookups read them (the code, the description and the suspended flag): the
// lookup class reads articles through this view, never from the table itself.
QString Sql::vistaDeArticulos()
{
    return QStringLiteral(
        "CREATE VIEW VT_MA_ARTICULOS AS SELECT IDARTICULO, DESCRIPCION, SUSPENDIDO FROM V_MA_ARTICULOS");
}

// The salesman of each customer and supplier: a user tied to a salesman sees only theirs.
QString Sql::vendedorDeClientes()
{
    return QStringLiteral("ALTER TABLE VT_CLIENTES ADD IDVENDEDOR varchar(4) NULL\nGO\n"
                          "ALTER TABLE VT_PROVEEDORES ADD IDVENDEDOR varchar(4) NULL");
}

} // namespace Esquema
