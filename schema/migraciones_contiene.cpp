// The indexes of the "contains" searches (LIKE '%...%') of the article query, the code search box
// and the article cell: the descriptions and codes of the articles and the accounts.
//   - SQLite: an FTS5 table with the trigram tokenizer beside each table, filled here and kept in
//     step by triggers (row number of the table = row number of the index). A later step that
//     builds one of these tables again must fill its index again.
//   - PostgreSQL: trigram indexes (extension pg_trgm) on the texts that LIKE compares.
#include "schema/migraciones.h"

namespace Esquema::Sql {

namespace {

struct Tabla {
    const char *tabla, *indice, *clave, *texto;
};

const Tabla Tablas[] = {
    {"V_MA_ARTICULOS", "KD_CONTIENE_ARTICULOS", "IDARTICULO", "DESCRIPCION"},
    {"MA_CUENTAS", "KD_CONTIENE_CUENTAS", "CODIGO", "DESCRIPCION"},
};

} // namespace

QStringList indicesDeContieneSQLite()
{
    QStringList r;
    for (const Tabla &t : Tablas) {
        const QString tabla = QLatin1String(t.tabla), indice = QLatin1String(t.indice),
                      clave = QLatin1String(t.clave), texto = QLatin1String(t.texto);
        const QString alta =
            QStringLiteral("INSERT INTO %1 (rowid, %2, %3) VALUES (NEW.rowid, NEW.%2, NEW.%3); ")
                .arg(indice, clave, texto);
        const QString baja = QStringLiteral("DELETE FROM %1 WHERE rowid = OLD.rowid; ").arg(indice);
        r << QStringLiteral("CREATE VIRTUAL TABLE %1 USING fts5(%2, %3, tokenize = 'trigram')")
                 .arg(indice, clave, texto);
        r << QStringLiteral("INSERT INTO %1 (rowid, %2, %3) SELECT rowid, %2, %3 FROM %4")
                 .arg(indice, clave, texto, tabla);
        r << QStringLiteral("CREATE TRIGGER %1_ALTA AFTER INSERT ON %2 FOR EACH ROW BEGIN %3END")
                 .arg(indice, tabla, alta);
        r << QStringLiteral("CREATE TRIGGER %1_BAJA AFTER DELETE ON %2 FOR EACH ROW BEGIN %3END")
                 .arg(indice, tabla, baja);
        // Only when the indexed texts change, byte for byte (the columns compare without case).
        r << QStringLiteral("CREATE TRIGGER %1_CAMBIO AFTER UPDATE ON %2 FOR EACH ROW WHEN OLD.rowid <> "
                            "NEW.rowid OR (OLD.%3 COLLATE BINARY) IS NOT NEW.%3 OR (OLD.%4 COLLATE BINARY) "
                            "IS NOT NEW.%4 BEGIN %5%6END")
                 .arg(indice, tabla, clave, texto, baja, alta);
    }
    return r;
}

QStringList indicesDeContienePostgres()
{
    QStringList r;
    // A trusted extension: the database's owner creates it. The server may lack its package. The
    // extension is one per database: programs bringing several schemas up at once take the lock the
    // connection's preparation takes, so only the first creates it and the others find it.
    r << QStringLiteral(
        "DO $do$\nBEGIN\n  PERFORM pg_advisory_xact_lock(712001);\n  IF NOT EXISTS (SELECT 1 FROM "
        "pg_extension WHERE extname = 'pg_trgm') THEN\n"
        "    CREATE EXTENSION pg_trgm SCHEMA kdext;\n  END IF;\n"
        "EXCEPTION WHEN OTHERS THEN\n"
        "  RAISE EXCEPTION 'No se pudo crear la extensión pg_trgm de PostgreSQL (%). Instale en el "
        "servidor el paquete postgresql-contrib, o pida al administrador de la base que ejecute: CREATE "
        "EXTENSION pg_trgm SCHEMA kdext', SQLERRM;\nEND\n$do$");
    // LIKE of a text column compares its text with ILIKE (see the dialect's operators), which an
    // index on the column itself serves. Each row enters the index as it is written: a search
    // never waits on rows queued for a later vacuum.
    for (const Tabla &t : Tablas)
        for (const char *columna : {t.clave, t.texto})
            r << QStringLiteral(
                     "CREATE INDEX %1_%2 ON %3 USING gin (%2 gin_trgm_ops) WITH (fastupdate = off)")
                     .arg(QLatin1String(t.indice), QLatin1String(columna), QLatin1String(t.tabla));
    return r;
}

} // namespace Esquema::Sql
