#pragma once
// Fixture of the settings tests: the database object's fixture with the schema applied on the
// main connection, the error log and the program folder in temporary folders, and the settings
// globals back to their start.

#include "platform/ini.h"
#include "schema/esquema.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "util/log_prueba.h"

#include <QHash>
#include <QList>
#include <QTemporaryDir>

namespace prueba {

class ConAjustes : public ConEsquema {
protected:
    void SetUp() override
    {
        Ini::fijarCarpetaPrograma(programa.path());
        ConEsquema::SetUp();
    }
    void TearDown() override
    {
        Ini::fijarCarpetaPrograma({});
        ConEsquema::TearDown();
    }

    // A settings row written straight into the table.
    void fila(const QString &clave, const QString &valorSql, const QString &auxSql = QStringLiteral("NULL"),
              const QString &grupo = QStringLiteral("DATOS"))
    {
        ejecutar(*db,
                 QStringLiteral(
                     "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX) VALUES (%1, %2, %3, %4)")
                     .arg(DB_Dll::SQLValue(Valor(grupo)), DB_Dll::SQLValue(Valor(clave)), valorSql, auxSql));
    }

    CarpetaLogTemporal log;
    QTemporaryDir programa;
};

} // namespace prueba
