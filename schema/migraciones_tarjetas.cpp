// The schema migration that covers the card numbers already stored in the entry lines of receipts
// (MV_ASIENTOS.TJ_NroSocio) as the program keeps them now: of a swiped track only its card number,
// and of the number every character but the last four covered with "*". Each engine says it in its
// own dialect; a row with no digit before its last four characters is left as it is.
// A second one covers the card numbers typed into the notes of those lines (TJ_Observaciones) as
// Tarjetas::textoProtegido covers them now.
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

// The notes with every card number in them covered: a run of 13 to 19 digits in which a single
// blank or dash may stand between two digits, read from the left as a regular expression reads
// "\d(?:[ -]?\d){12,18}", each of its digits but the last four covered with "*". A longer run
// is read as a number of its first 19 digits and then what follows them. Neither engine has a
// replace by a regular expression that covers part of what it finds (SQLite has no regular
// expression at all), so the notes are taken one character to a row: a run is what joins digits,
// each digit counted within its run, and the text is put together again in its order.
QStringList notasDeTarjeta(Motor m)
{
    const bool lite = m == Motor::SQLite;
    const QString posicion = lite ? QStringLiteral("instr") : QStringLiteral("strpos");
    const QString nota = lite ? QStringLiteral("TJ_Observaciones") : QStringLiteral("TJ_Observaciones::text");
    const QString conDigitos = lite ? QStringLiteral("TJ_Observaciones GLOB '*[0-9]*'")
                                    : QStringLiteral("TJ_Observaciones ~ '[0-9]'");
    const QString une = lite ? QStringLiteral("group_concat") : QStringLiteral("string_agg");
    const QString esCifra = QStringLiteral("%1('0123456789', %2) > 0").arg(posicion);
    return {QStringLiteral(
                "WITH RECURSIVE "
                "notas (ID, texto) AS (SELECT ID, %1 FROM MV_ASIENTOS "
                "WHERE length(TJ_Observaciones) >= 13 AND %2), "
                "letras (ID, pos, ch) AS (SELECT ID, 1, substr(texto, 1, 1) FROM notas "
                "UNION ALL SELECT l.ID, l.pos + 1, substr(n.texto, l.pos + 1, 1) FROM letras l "
                "INNER JOIN notas n ON n.ID = l.ID WHERE l.pos < length(n.texto)), "
                "vecinas AS (SELECT ID, pos, ch, LAG(ch) OVER w AS antes, LEAD(ch) OVER w AS despues "
                "FROM letras WINDOW w AS (PARTITION BY ID ORDER BY pos)), "
                "marcas AS (SELECT ID, pos, ch, CASE WHEN %3 THEN 1 ELSE 0 END AS cifra, "
                "CASE WHEN %3 OR (%4(' -', ch) > 0 AND %5 AND %6) THEN 0 ELSE 1 END AS corta "
                "FROM vecinas), "
                "corridas AS (SELECT ID, pos, ch, cifra, SUM(corta) OVER (PARTITION BY ID ORDER BY pos) "
                "AS corrida FROM marcas), "
                "cuentas AS (SELECT ID, pos, ch, cifra, "
                "SUM(cifra) OVER (PARTITION BY ID, corrida ORDER BY pos) - 1 AS orden, "
                "SUM(cifra) OVER (PARTITION BY ID, corrida) AS total FROM corridas), "
                "numeros AS (SELECT ID, pos, ch, cifra, orden - (orden / 19) * 19 AS enNumero, "
                "CASE WHEN total - (orden / 19) * 19 > 19 THEN 19 ELSE total - (orden / 19) * 19 END "
                "AS largo FROM cuentas), "
                "cubiertas AS (SELECT ID, pos, CASE WHEN cifra = 1 AND largo >= 13 AND enNumero < largo - 4 "
                "THEN '*' ELSE ch END AS ch FROM numeros), "
                "armadas AS (SELECT ID, pos, %7(ch, '') OVER (PARTITION BY ID ORDER BY pos ROWS BETWEEN "
                "UNBOUNDED PRECEDING AND UNBOUNDED FOLLOWING) AS texto FROM cubiertas), "
                "nuevas AS (SELECT a.ID, a.texto FROM armadas a INNER JOIN notas n ON n.ID = a.ID "
                "WHERE a.pos = 1 AND a.texto <> n.texto) "
                "UPDATE MV_ASIENTOS SET TJ_Observaciones = (SELECT texto FROM nuevas WHERE nuevas.ID = "
                "MV_ASIENTOS.ID) WHERE ID IN (SELECT ID FROM nuevas)")
                .arg(nota, conDigitos, esCifra.arg(QStringLiteral("ch")), posicion,
                     esCifra.arg(QStringLiteral("antes")), esCifra.arg(QStringLiteral("despues")), une)};
}

} // namespace

QStringList notasDeTarjetaSqlite()
{
    return notasDeTarjeta(Motor::SQLite);
}

QStringList notasDeTarjetaPostgres()
{
    return notasDeTarjeta(Motor::PostgreSQL);
}

QStringList numerosDeTarjetaSqlite()
{
    return numerosDeTarjeta(Motor::SQLite);
}

QStringList numerosDeTarjetaPostgres()
{
    return numerosDeTarjeta(Motor::PostgreSQL);
}

} // namespace Esquema::Sql
