#pragma once
// Fixture of tests that work on the company schema: the program's database object open on a fresh
// database of this run's engine with every schema step applied.

#include "db/db_prueba.h"
#include "schema/esquema.h"

#include <QHash>
#include <QList>

namespace prueba {

// The rows of a query on a connection, each as upper-case column name -> value.
inline QList<QHash<QString, Valor>> filasDe(ADODB::Connection &cn, const QString &sql)
{
    QList<QHash<QString, Valor>> r;
    auto rs = cn.Execute(sql);
    for (; rs && !rs->Eof(); rs->MoveNext()) {
        QHash<QString, Valor> fila;
        for (int i = 0; i < rs->FieldCount(); ++i)
            fila.insert(rs->Fields(i).Name().toUpper(), rs->Fields(i).Value());
        r << fila;
    }
    return r;
}

class ConEsquema : public ConObjetoDB {
protected:
    void SetUp() override
    {
        ConObjetoDB::SetUp();
        db = &abierto();
        const Esquema::Resultado r = Esquema::aplicar(db->gCnn());
        ASSERT_TRUE(r.ok) << r.mensaje.toStdString();
    }

    // The rows of a query, each as upper-case column name -> value.
    QList<QHash<QString, Valor>> filas(const QString &sql) { return filasDe(db->gCnn(), sql); }

    DB_Dll *db = nullptr;
};

} // namespace prueba
