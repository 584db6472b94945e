#pragma once
// A slaughter floor for the romaneo tests: sheet 7 of 4 May 2026, buyer "CB1" of business unit 2, the
// families NO (NOVILLO) and VQ (VAQUILLONA), and helpers that write troops, weighed heads and settings.

#include "db/db_dll.h"
#include "platform/sql/sqldialecto.h"
#include "startup/ajustes_prueba.h"
#include "support/dialogos_prueba.h"

#include <QString>

namespace prueba {

class ConRomaneo : public ConAjustes {
protected:
    void SetUp() override
    {
        ConAjustes::SetUp();
        ModGlobal::InstalaLectorAjustes();
        sql("INSERT INTO V_MV_TROPA_PLANILLA (IDPLANILLAMATANZA, FECHAHORA) VALUES (7, '2026-05-04 "
            "06:00:00')");
        sql("INSERT INTO V_TA_COMPRADORES (Codigo, Nombre, UNEGOCIO) VALUES ('CB1', 'FRIGORIFICO O''HARA', "
            "'2')");
        sql("INSERT INTO V_TA_FAMILIAS (IdFamilia, Descripcion) VALUES ('NO', 'NOVILLO')");
        sql("INSERT INTO V_TA_FAMILIAS (IdFamilia, Descripcion) VALUES ('VQ', 'VAQUILLONA')");
    }

    void sql(const QString &texto, const QList<Valor> &valores = {}) { db->gCnn().Execute(texto, valores); }
    void sql(const char *texto) { sql(QString::fromUtf8(texto)); }

    // A troop on a sheet with its declared content; open unless it has an end time.
    void tropa(int nro, int planilla, const QString &detalle,
               const QString &comprador = QStringLiteral("CB1"), int orden = 1)
    {
        sql(QStringLiteral(
                "INSERT INTO V_MV_TROPA (IDTROPA, IDPLANILLAMATANZA, OrdenPlanilla, DetalleIngreso, "
                "comprador, corral, fechadte) VALUES (?, ?, ?, ?, ?, 'C''3', '2026-05-01')"),
            {Valor(nro), Valor(planilla), Valor(orden), Valor(detalle), Valor(comprador)});
    }
    // A weighed head (0 for a half not weighed yet).
    void cabeza(int nro, int planilla, int secuencia, const QString &categoria, double kgi, double kgd,
                int congelado = 0)
    {
        sql(QStringLiteral("INSERT INTO V_MV_TROPA_ROMANEO (IDPLANILLA, IDTROPA, ORDEN, SECUENCIA, KGD, KGI, "
                           "Categoria, congelado) VALUES (?, ?, 1, ?, ?, ?, ?, ?)"),
            {Valor(planilla), Valor(nro), Valor(secuencia), Valor(kgd), Valor(kgi), Valor(categoria),
             Valor(congelado)});
    }
    // The engine refuses a statement on a table ("INSERT" or "UPDATE") whose new row meets the
    // condition (written on NEW, the same on both engines), with the text "rechazada por la prueba".
    void rechazar(const QString &tabla, const QString &evento, const QString &condicion)
    {
        ADODB::Connection &cn = db->gCnn();
        if (cn.motor() == SqlDialecto::Motor::SQLite) {
            cn.ejecutarDelMotor({QStringLiteral("CREATE TRIGGER prueba_rechazo BEFORE %1 ON %2 WHEN %3 BEGIN "
                                                "SELECT RAISE(ABORT, 'rechazada por la prueba'); END")
                                     .arg(evento, tabla, condicion)});
            return;
        }
        cn.ejecutarDelMotor(
            {QStringLiteral(
                 "CREATE FUNCTION prueba_rechazo() RETURNS trigger AS $$ BEGIN IF %1 THEN RAISE "
                 "EXCEPTION 'rechazada por la prueba'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql")
                 .arg(condicion),
             QStringLiteral("CREATE TRIGGER prueba_rechazo BEFORE %1 ON %2 FOR EACH ROW EXECUTE FUNCTION "
                            "prueba_rechazo()")
                 .arg(evento, tabla.toLower())});
    }
    void quitarRechazo(const QString &tabla)
    {
        ADODB::Connection &cn = db->gCnn();
        if (cn.motor() == SqlDialecto::Motor::SQLite)
            cn.ejecutarDelMotor({QStringLiteral("DROP TRIGGER prueba_rechazo")});
        else
            cn.ejecutarDelMotor({QStringLiteral("DROP TRIGGER prueba_rechazo ON %1").arg(tabla.toLower()),
                                 QStringLiteral("DROP FUNCTION prueba_rechazo()")});
    }
    // One value of a query's first row ("" without rows).
    QString uno(const QString &consulta)
    {
        const auto f = filas(consulta);
        return f.isEmpty() ? QString() : f.first().begin().value().textoNoNulo();
    }
    int cuenta(const QString &consulta) { return int(filas(consulta).size()); }

    DialogosDePrueba dialogos;
};

} // namespace prueba
