#pragma once
// Fixture of the search box's database tests: the program's database object open on a fresh
// database of this run's engine with the schema applied, the logged-in user, settings read from a
// map the test fills, the error log in a temporary folder and scripted dialogs.

#include "db/modglobal_sesion.h"
#include "schema/esquema.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "util/ajustes.h"
#include "util/log_prueba.h"

#include <QHash>
#include <QStringList>

namespace prueba {

class ConBusqueda : public ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        ModGlobal::gUsuarioLogeado = QStringLiteral("ANA");
        m_lector = Ajustes::instalar([this](const QString &clave, const QString &) -> std::optional<QString> {
            const auto it = ajustes.constFind(clave.toUpper());
            if (it == ajustes.constEnd())
                return std::nullopt;
            return *it;
        });
    }
    void TearDown() override
    {
        Ajustes::instalar(std::move(m_lector));
        ConEsquema::TearDown();
    }

    void ejecutar(const QString &sql) { ConObjetoDB::ejecutar(*db, sql); }
    // Rows of `tabla` with these codes and descriptions ("codigo|descripcion").
    void filas(const QString &tabla, const QString &campoCodigo, const QString &campoDescripcion,
               const QStringList &pares)
    {
        for (const QString &p : pares) {
            const QString codigo = p.section(u'|', 0, 0);
            const QString descripcion = p.section(u'|', 1);
            ejecutar(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (%4, %5)")
                         .arg(tabla, campoCodigo, campoDescripcion, DB_Dll::SQLValue(Valor(codigo)),
                              DB_Dll::SQLValue(Valor(descripcion))));
        }
    }
    // The values of the first column of a query, as text.
    QStringList columna(const QString &sql)
    {
        QStringList r;
        try {
            auto rs = db->gCnn().Execute(sql);
            for (; rs && !rs->Eof(); rs->MoveNext())
                r << rs->Fields(0).Value().textoNoNulo();
        } catch (const ErrorVB &e) {
            ADD_FAILURE() << sql.toStdString() << ": " << e.Description.toStdString();
        }
        return r;
    }
    void derecho(const QString &usuario, const QString &tarea)
    {
        ejecutar(
            QStringLiteral("INSERT INTO TA_TAREAS (USUARIO, SISTEMA, TAREA) VALUES ('%1', 'GESTION', '%2')")
                .arg(usuario, tarea));
    }

    QHash<QString, QString> ajustes; // keys in capitals
    CarpetaLogTemporal log;
    DialogosDePrueba dialogos;

private:
    Ajustes::Lector m_lector;
};

} // namespace prueba
