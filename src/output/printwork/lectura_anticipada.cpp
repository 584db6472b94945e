/*
 * Reduces each key to one compared form, drops repeats and reads the rest in groups, filling a map
 * of first rows and a set of keys whose group was read to its end. The set tells a key that has no
 * row from a key that was not read, a difference the map alone cannot show. Later questions go
 * through the same compared form, so responde and filas agree with what the constructor stored.
 */
#include "output/printwork/lectura_anticipada.h"

#include "db/db_dll.h"
#include "platform/errorvb.h"

#include <optional>

namespace PrintWork {

namespace {

// The text as the database compares it to a key: without leading and trailing blanks (LTRIM, RTRIM),
// its letters in one case; none when it holds other characters than printable ASCII.
std::optional<QString> comparada(const QString &texto)
{
    qsizetype ini = 0, fin = texto.size();
    while (ini < fin && texto[ini] == u' ')
        ++ini;
    while (fin > ini && texto[fin - 1] == u' ')
        --fin;
    QString r = texto.mid(ini, fin - ini);
    for (QChar &c : r) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u > 0x7E)
            return std::nullopt;
        // ASCII capitals lie 32 below their small letters, so "AB1" and "ab1" both compare as
        // "ab1".
        if (u >= u'A' && u <= u'Z')
            c = QChar(char16_t(u + 32));
    }
    return r;
}

} // namespace

LecturaAnticipada::LecturaAnticipada(DB_Dll &db, const QString &sql, const char *columna,
                                     const QStringList &claves)
{
    QList<Valor> pedidas;
    QSet<QString> vistas;
    for (const QString &c : claves) {
        const QString clave = c.trimmed();
        const auto k = comparada(clave);
        // Keys rejected by comparada are not bound at all; filas later sends them to the single
        // look-up.
        if (k && !vistas.contains(*k)) {
            vistas.insert(*k);
            pedidas << Valor(clave);
        }
    }
    const QString nombreClave = QString::fromLatin1(columna).toUpper();
    constexpr qsizetype Tanda = 200;
    for (qsizetype i = 0; i < pedidas.size(); i += Tanda) {
        const QList<Valor> tanda = pedidas.mid(i, Tanda);
        QHash<QString, Fila> leidas;
        bool soloAscii = true;
        try {
            auto rs =
                db.gCnn().Execute(sql.arg(QStringList(tanda.size(), QStringLiteral("?")).join(u',')), tanda);
            int posClave = -1;
            if (rs)
                for (int c = 0; c < rs->FieldCount() && posClave < 0; ++c)
                    if (rs->Fields(c).Name().toUpper() == nombreClave)
                        posClave = c;
            if (!rs || posClave < 0)
                continue;
            const auto nombres = FilaLeida::nombresDe(*rs, posClave);
            for (; !rs->Eof(); rs->MoveNext()) {
                const auto k = comparada(rs->Fields(posClave).Value().textoNoNulo());
                if (!k) {
                    // Such a row might equal an asked key by the database's own comparison, so a
                    // key without a row can no longer be reported as empty.
                    soloAscii = false;
                    continue;
                }
                if (leidas.contains(*k))
                    continue;
                leidas.insert(*k, FilaLeida::actual(*rs, nombres, posClave));
            }
        } catch (const ErrorVB &) {
            // Rows already read are dropped with the group's local map, so a partly read group
            // leaves nothing behind.
            continue;
        }
        // Dereferenced unchecked because only keys accepted by comparada reach a group.
        for (const Valor &v : tanda)
            m_leidas.insert(*comparada(v.texto()));
        for (auto it = leidas.cbegin(); it != leidas.cend(); ++it)
            if (!m_filas.contains(it.key()))
                m_filas.insert(it.key(), it.value());
        m_soloAscii = m_soloAscii && soloAscii;
    }
}

bool LecturaAnticipada::responde(const QString &clave) const
{
    const auto k = comparada(clave.trimmed());
    return k && m_leidas.contains(*k) && (m_soloAscii || m_filas.contains(*k));
}

QList<LecturaAnticipada::Fila> LecturaAnticipada::filas(const QString &clave,
                                                        const std::function<QList<Fila>()> &unaPorUna) const
{
    if (!responde(clave))
        return unaPorUna();
    const auto it = m_filas.constFind(*comparada(clave.trimmed()));
    // After responde said yes, a missing entry means the key was read and has no row.
    if (it == m_filas.cend())
        return {};
    return {*it};
}

} // namespace PrintWork
