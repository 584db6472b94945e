// The schema migration that covers the card numbers already stored in the entry lines of receipts
// (MV_ASIENTOS.TJ_NroSocio) as the program keeps them now: of a swiped track only its card number,
// and of the number every character but the last four covered with "*". Each engine says it in its
// own dialect; a row with no digit before its last four characters is left as it is.
#include "schema/migraciones.h"

namespace Esquema::Sql {

namespace {

enum class Motor { SQLite, PostgreSQL };

// The text `t` (an SQL expression) with every character but its last four covered.
QString cubierto(Motor m, const QString &t)
{
    if (m == Motor::SQLite)
        return QStringLiteral("replace(hex(zeroblob(max(length(%1) - 4, 0))), '00', '*') || substr(%1, -4)")
            .arg(t);
    return QStringLiteral("repeat('*', greatest(length(%1) - 4, 0)) || right(%1, 4)").arg(t);
}

QStringList numerosDeTarjeta(Motor m)
{
    const bool lite = m == Motor::SQLite;
    const QString posicion = lite ? QStringLiteral("instr") : QStringLiteral("strpos");
    const QString valor = QStringLiteral("trim(TJ_NroSocio)");
    // Track 1, "%B" number and its separator ("&" from the readers, "^" in the standard).
    const QString pista1 = QStringLiteral("replace(%1, '^', '&')").arg(valor);
    const QString fin1 = QStringLiteral("%1(%2, '&')").arg(posicion, pista1);
    const QString numero1 = QStringLiteral("substr(%1, 3, %2 - 3)").arg(pista1, fin1);
    // Track 2, ";" number "=".
    const QString fin2 = QStringLiteral("%1(%2, '=')").arg(posicion, valor);
    const QString numero2 = QStringLiteral("substr(%1, 2, %2 - 2)").arg(valor, fin2);
    const QString antes = QStringLiteral("substr(%1, 1, length(%1) - 4)").arg(valor);
    const QString conDigitos =
        lite ? antes + QStringLiteral(" GLOB '*[0-9]*'") : antes + QStringLiteral(" ~ '[0-9]'");
    return {
        QStringLiteral("UPDATE MV_ASIENTOS SET TJ_NroSocio = CASE WHEN %1 >= 5 THEN %2 ELSE '' END "
                       "WHERE upper(substr(%3, 1, 2)) = '%B'")
            .arg(fin1, cubierto(m, numero1), valor),
        QStringLiteral("UPDATE MV_ASIENTOS SET TJ_NroSocio = CASE WHEN %1 >= 4 THEN %2 ELSE '' END "
                       "WHERE substr(%3, 1, 1) = ';'")
            .arg(fin2, cubierto(m, numero2), valor),
        QStringLiteral("UPDATE MV_ASIENTOS SET TJ_NroSocio = %1 WHERE length(%2) > 4 AND %3")
            .arg(cubierto(m, valor), valor, conDigitos),
    };
}

} // namespace

QStringList numerosDeTarjetaSqlite()
{
    return numerosDeTarjeta(Motor::SQLite);
}

QStringList numerosDeTarjetaPostgres()
{
    return numerosDeTarjeta(Motor::PostgreSQL);
}

} // namespace Esquema::Sql
