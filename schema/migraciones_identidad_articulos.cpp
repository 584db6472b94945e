// The schema migration of the article number: a number of its own for every article row, given by
// the database when the row is inserted and never given again, which the article save may store as
// the article's bar code.
#include "schema/migraciones.h"

namespace Esquema::Sql {

QString identidadDeArticulos()
{
    // PostgreSQL numbers the rows there are when the column is added.
    return QStringLiteral("ALTER TABLE V_MA_ARTICULOS ADD id int IDENTITY(1,1)");
}

QStringList identidadDeArticulosSQLite()
{
    // SQLite adds no identity column to a table that has its own key: the rows there are take
    // their row numbers, and each new row the next number of a counter that only goes up (a
    // number given explicitly lifts it), so the number of a deleted article is never given again.
    return {
        QStringLiteral("ALTER TABLE V_MA_ARTICULOS ADD COLUMN id INT NULL"),
        QStringLiteral("UPDATE V_MA_ARTICULOS SET id = rowid"),
        QStringLiteral("CREATE TABLE KD_CONTADOR_ARTICULOS (ULTIMO INTEGER NOT NULL)"),
        QStringLiteral(
            "INSERT INTO KD_CONTADOR_ARTICULOS (ULTIMO) SELECT COALESCE(MAX(id), 0) FROM V_MA_ARTICULOS"),
        QStringLiteral(
            "CREATE TRIGGER KD_ID_V_MA_ARTICULOS AFTER INSERT ON V_MA_ARTICULOS FOR EACH ROW BEGIN "
            "UPDATE KD_CONTADOR_ARTICULOS SET ULTIMO = CASE WHEN NEW.id IS NULL THEN ULTIMO + 1 "
            "ELSE MAX(ULTIMO, NEW.id) END; "
            "UPDATE V_MA_ARTICULOS SET id = (SELECT ULTIMO FROM KD_CONTADOR_ARTICULOS) "
            "WHERE rowid = NEW.rowid AND NEW.id IS NULL; END"),
    };
}

} // namespace Esquema::Sql
