// Indexes of the look-ups by code (see Sql::busquedasPorCodigoSqlite).
#include "schema/migraciones.h"

namespace Esquema {

QStringList Sql::busquedasPorCodigoSqlite()
{
    QStringList r;
    // The planner's statistics count the articles without a bar code as one value shared by most
    // of them, which makes a look-up by bar code seem to read most of the table: the indexes hold
    // only the codes.
    for (const char *c :
         {"codigobarra", "CODIGOBARRADUN", "CODIGOBARRA1", "CODIGOBARRA2", "CODIGOBARRA3", "CODIGOBARRA4"}) {
        const QString columna = QLatin1String(c);
        const QString indice = QStringLiteral("IX_V_MA_ARTICULOS_") + columna.toUpper();
        r << QStringLiteral("DROP INDEX ") + indice
          << QStringLiteral("CREATE INDEX %1 ON V_MA_ARTICULOS (%2) WHERE %2 IS NOT NULL")
                 .arg(indice, columna);
    }
    return r + QStringList{
                   QStringLiteral("CREATE INDEX IX_MA_CUENTAS_CODIGO_RECORTADO ON MA_CUENTAS "
                                  "(LTRIM(RTRIM(Codigo)) COLLATE KDCI)"),
                   QStringLiteral("CREATE INDEX IX_MA_CUENTAS_CODIGOOPCIONAL ON MA_CUENTAS (CodigoOpcional)"),
                   QStringLiteral("CREATE INDEX IX_MA_CUENTAS_CODIGOOPCIONAL_RECORTADO ON MA_CUENTAS "
                                  "(LTRIM(RTRIM(CodigoOpcional)) COLLATE KDCI)"),
                   QStringLiteral("CREATE INDEX IX_MA_CUENTAS_MEDIOS ON MA_CUENTAS (DESCRIPCION) WHERE "
                                  "MEDIODEPAGO IS NOT NULL"),
                   QStringLiteral("CREATE INDEX IX_V_MA_ARTICULOS_TALLES ON V_MA_ARTICULOS (IDARTICULO) "
                                  "WHERE TalleDefault <> ''"),
               };
}

QStringList Sql::busquedasPorCodigoPostgres()
{
    // A text column compared as text is compared (SqlDialecto::interno::indicesTextoPg).
    const auto clave = [](const char *expresion) {
        return QStringLiteral("(pg_catalog.rtrim((%1)::text)::citext)").arg(QLatin1String(expresion));
    };
    return {
        QStringLiteral("CREATE INDEX ix_ma_cuentas_codigo_recortado ON ma_cuentas (%1)")
            .arg(clave("pg_catalog.ltrim(pg_catalog.rtrim(codigo::text))")),
        QStringLiteral("CREATE INDEX ix_ma_cuentas_codigoopcional ON ma_cuentas (%1)")
            .arg(clave("codigoopcional")),
        QStringLiteral("CREATE INDEX ix_ma_cuentas_codigoopcional_recortado ON ma_cuentas (%1)")
            .arg(clave("pg_catalog.ltrim(pg_catalog.rtrim(codigoopcional::text))")),
        QStringLiteral(
            "CREATE INDEX ix_ma_cuentas_medios ON ma_cuentas (descripcion) WHERE mediodepago IS NOT NULL"),
        QStringLiteral(
            "CREATE INDEX ix_v_ma_articulos_talles ON v_ma_articulos (%1) WHERE talledefault <> ''")
            .arg(clave("idarticulo")),
        // The share of articles with a size, which the planner cannot tell from the column's own
        // statistics once the comparison is on the expression.
        QStringLiteral("CREATE STATISTICS st_v_ma_articulos_talle ON (%1) FROM v_ma_articulos")
            .arg(clave("talledefault")),
        QStringLiteral("CREATE INDEX ix_mv_asientos_ultimo ON mv_asientos (%1, %2, %3, numero)")
            .arg(clave("tc"), clave("sucursal"), clave("letra")),
    };
}

// The articles of a document read at once by their trimmed codes, and the customers listed by name.
QStringList Sql::articulosRecortadosYClientesPorNombreSqlite()
{
    return {
        QStringLiteral("CREATE INDEX IX_V_MA_ARTICULOS_IDARTICULO_RECORTADO ON V_MA_ARTICULOS "
                       "(LTRIM(RTRIM(IDARTICULO)) COLLATE KDCI)"),
    };
}

QStringList Sql::articulosRecortadosYClientesPorNombrePostgres()
{
    const auto clave = [](const char *expresion) {
        return QStringLiteral("(pg_catalog.rtrim((%1)::text)::citext)").arg(QLatin1String(expresion));
    };
    return {
        QStringLiteral("CREATE INDEX ix_v_ma_articulos_idarticulo_recortado ON v_ma_articulos (%1)")
            .arg(clave("pg_catalog.ltrim(pg_catalog.rtrim(idarticulo::text))")),
        // The accounts of one kind in the order of their names, which the lists of customers and
        // suppliers are sorted by: a list of the first hundred that match reads no more than it shows.
        QStringLiteral("CREATE INDEX ix_ma_cuentas_tipovista_descripcion ON ma_cuentas (%1, descripcion)")
            .arg(clave("tipovista")),
        // The share of accounts no longer in use, which the lists leave out: without it the planner
        // takes the condition for one that keeps almost none and sorts every match instead.
        QStringLiteral("CREATE STATISTICS st_ma_cuentasadic_baja ON (COALESCE(dada_de_baja::integer, 0)) "
                       "FROM ma_cuentasadic"),
        // Both gathered now, for a company that already has its accounts.
        QStringLiteral("ANALYZE ma_cuentas"),
        QStringLiteral("ANALYZE ma_cuentasadic"),
    };
}

} // namespace Esquema
