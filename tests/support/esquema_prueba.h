#pragma once
// Fixture of tests that work on the company schema: the program's database object open on a fresh
// database of this run's engine with every migration applied (tables, no reference rows). Each test
// process applies the migrations once, to a template, and every test takes a copy of it.

#include "db/db_prueba.h"
#include "schema/esquema.h"
#include "support/huella_esquema.h"

#include <QHash>
#include <QList>
#include <stdexcept>

namespace prueba {

// A copy of the template `nombre` built from an empty database by `construir`, named with the
// schema's fingerprint.
inline std::unique_ptr<BaseDePrueba> copiaConEsquema(const QString &nombre,
                                                     const BaseDePrueba::Construir &construir)
{
    return BaseDePrueba::copiaDe(nombre + u'-' + huellaEsquema(), construir);
}

// A fresh database of this run's engine with every migration applied: a copy of the template of
// this process.
inline std::unique_ptr<BaseDePrueba> baseConEsquema()
{
    return copiaConEsquema(QStringLiteral("esquema"), [](ADODB::Connection &cn) {
        // Tables only, without the reference data step: the tests insert the reference rows they use.
        const Esquema::Resultado r = Esquema::aplicarMigraciones(cn, Esquema::migraciones());
        if (!r.ok)
            throw std::runtime_error(r.mensaje.toStdString());
    });
}

// A fresh database with what the program gives a new company: every migration and the reference
// data (Esquema::aplicar), as a copy of a template.
inline std::unique_ptr<BaseDePrueba> baseAplicada()
{
    return copiaConEsquema(QStringLiteral("aplicada"), [](ADODB::Connection &cn) {
        const Esquema::Resultado r = Esquema::aplicar(cn);
        if (!r.ok)
            throw std::runtime_error(r.mensaje.toStdString());
    });
}

// The rows of a query on a connection, each as upper-case column name -> value.
// With `valores` bound to its "?" markers, in order.
inline QList<QHash<QString, Valor>> filasDe(ADODB::Connection &cn, const QString &sql,
                                            const QList<Valor> &valores = {})
{
    QList<QHash<QString, Valor>> r;
    auto rs = valores.isEmpty() ? cn.Execute(sql) : cn.Execute(sql, valores);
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
    }
    std::unique_ptr<BaseDePrueba> crearBase() override { return baseConEsquema(); }

    // The rows of a query, each as upper-case column name -> value.
    QList<QHash<QString, Valor>> filas(const QString &sql) { return filasDe(db->gCnn(), sql); }

    DB_Dll *db = nullptr;
};

} // namespace prueba
