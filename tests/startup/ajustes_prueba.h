#pragma once
// Fixture of the settings tests: the database object's fixture with the schema applied on the
// main connection, the error log and the program folder in temporary folders, and the settings
// globals back to their start.

#include "db/db_prueba.h"
#include "platform/ini.h"
#include "schema/esquema.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "support/dialogos_prueba.h"
#include "util/log_prueba.h"

#include <QHash>
#include <QList>
#include <QTemporaryDir>

namespace prueba {

class ConAjustes : public ConObjetoDB {
protected:
    void SetUp() override
    {
        ConObjetoDB::SetUp();
        ModGlobal::reiniciarConfiguracion();
        ModGlobal::reiniciarCargaConfiguracion();
        Ini::fijarCarpetaPrograma(programa.path());
        db = &abierto();
        const Esquema::Resultado r = Esquema::aplicar(db->gCnn());
        ASSERT_TRUE(r.ok) << r.mensaje.toStdString();
    }
    void TearDown() override
    {
        ModGlobal::reiniciarConfiguracion();
        ModGlobal::reiniciarCargaConfiguracion();
        Ini::fijarCarpetaPrograma({});
        ConObjetoDB::TearDown();
    }

    // The rows of a query, each as upper-case column name -> value.
    QList<QHash<QString, Valor>> filas(const QString &sql)
    {
        QList<QHash<QString, Valor>> r;
        auto rs = db->gCnn().Execute(sql);
        for (; rs && !rs->Eof(); rs->MoveNext()) {
            QHash<QString, Valor> fila;
            for (int i = 0; i < rs->FieldCount(); ++i)
                fila.insert(rs->Fields(i).Name().toUpper(), rs->Fields(i).Value());
            r << fila;
        }
        return r;
    }
    // A settings row written straight into the table.
    void fila(const QString &clave, const QString &valorSql, const QString &auxSql = QStringLiteral("NULL"),
              const QString &grupo = QStringLiteral("DATOS"))
    {
        ejecutar(*db, QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX) VALUES (%1, %2, %3, %4)")
                          .arg(DB_Dll::SQLValue(Valor(grupo)), DB_Dll::SQLValue(Valor(clave)), valorSql, auxSql));
    }

    CarpetaLogTemporal log;
    QTemporaryDir programa;
    DB_Dll *db = nullptr;
};

} // namespace prueba
