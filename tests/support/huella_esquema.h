#pragma once
// The fingerprint of the company schema's migrations, which the names of the templates built from
// them carry (tests and the benchmarks' smoke run).

#include "schema/esquema.h"

#include <QCryptographicHash>
#include <QString>
#include <QStringList>

namespace prueba {

// What the migrations of this build are (versions and statements), in a few characters: the part of
// a template's name that keeps a template of other migrations from being taken for this one.
inline QString huellaEsquema()
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (const Esquema::Migracion &m : Esquema::migraciones()) {
        h.addData(QByteArray::number(m.version));
        for (const QString &sql : QStringList{m.sql} + m.sqlite + m.trasSqlite + m.trasPostgres)
            h.addData(sql.toUtf8());
    }
    return QStringLiteral("v%1-%2")
        .arg(Esquema::versionFinal())
        .arg(QString::fromLatin1(h.result().toHex().left(12)));
}

} // namespace prueba
