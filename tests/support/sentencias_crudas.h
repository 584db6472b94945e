#pragma once
// Statements run on a test database past the data layer, through a Qt connection of their own:
// for what the dialect does not take (a constraint checked at the commit, say).
//
//   prueba::crudo(*base, {"CREATE TABLE PADRES (ID INTEGER PRIMARY KEY)"});

#include "support/base_prueba.h"
#include "support/conexion_cruda.h"

#include <gtest/gtest.h>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace prueba {

inline void crudo(const BaseDePrueba &base, const QStringList &sentencias)
{
    const QString nombre = QStringLiteral("kdprueba_crudo");
    {
        if (base.motor() == SqlDialecto::Motor::SQLite) {
            QSqlDatabase q = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
            q.setDatabaseName(base.nombre());
            ASSERT_TRUE(q.open()) << q.lastError().text().toStdString();
        } else {
            QString error;
            ASSERT_TRUE(abrirPostgres(nombre, &error, base.baseDatos())) << error.toStdString();
            QSqlQuery s(QSqlDatabase::database(nombre));
            ASSERT_TRUE(s.exec(QStringLiteral("SET search_path TO ") + base.nombre()))
                << s.lastError().text().toStdString();
        }
        QSqlQuery s(QSqlDatabase::database(nombre));
        for (const QString &sql : sentencias)
            ASSERT_TRUE(s.exec(sql)) << sql.toStdString() << ": " << s.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(nombre);
}

} // namespace prueba
