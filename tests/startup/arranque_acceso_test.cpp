// Rights, the access log and the central-administrator check, on the engine of this run.
#include "arranque_prueba.h"

#include "support/reloj_prueba.h"

#include <gtest/gtest.h>

using namespace ModGlobal;

namespace {

class Acceso : public prueba::ConArranque {
protected:
    void SetUp() override
    {
        ConArranque::SetUp();
        DB_Dll &db = gDB_Dll();
        configurar(db);
        db.OpenServerADODB(false, ADODB::adUseClient, QString(), false, false);
        ASSERT_TRUE(db.gOpenFlag);
        gUsuarioLogeado = QStringLiteral("O'Brien");
        cn->Execute(QStringLiteral("INSERT INTO TA_MENU (Menu, Clave, Proceso, Nombre) VALUES "
                                   "('M', 'VEN', 'VENTAS;STOCK', 'Facturación'), "
                                   "('M', 'CAJ', 'CAJA', 'Caja diaria'), "
                                   "('M', 'STK', 'STOCKS', 'Stock')"));
        cn->Execute(QStringLiteral("INSERT INTO TA_TAREAS (USUARIO, SISTEMA, TAREA) VALUES "
                                   "('O''Brien', 'HB316LK', 'VEN'), ('O''Brien', 'HB316LK', 'CAJ')"));
    }
    QString tareaEscrita()
    {
        const auto f = accesos();
        return f.isEmpty() ? QStringLiteral("<sin fila>")
                           : f.constLast()[QStringLiteral("TAREA")].textoNoNulo();
    }
    RelojFalso reloj{QDateTime(QDate(2024, 3, 15), QTime(10, 30))};
    DialogosDePrueba dialogos;
};

TEST_F(Acceso, TaskOfTheProcessIsTheNameOfTheUsersMenuEntry)
{
    const std::pair<const char *, const char *> casos[] = {
        {"caja", "CAJA DIARIA"},   // a right of the user
        {"VENTAS", "FACTURACIÓN"}, // the process named among others
        {"STOCK",
         "FACTURACIÓN"}, // containment: "STOCK" is part of "VENTAS;STOCK" (and of STOCKS, not granted)
        {"COMPRAS", ""}, // no right: enters all the same
    };
    for (const auto &[proceso, tarea] : casos) {
        CargaPermisos(QString::fromUtf8(proceso));
        EXPECT_EQ(tareaEscrita(), QString::fromUtf8(tarea)) << proceso;
    }
    const auto filas = accesos();
    ASSERT_EQ(filas.size(), 4);
    EXPECT_EQ(filas[0][QStringLiteral("FORMULARIO")].texto(), QStringLiteral("CAJA"));
    EXPECT_EQ(filas[0][QStringLiteral("USUARIO")].texto(), QStringLiteral("O'BRIEN"));
    EXPECT_EQ(filas[0][QStringLiteral("NOMBREUSUARIO")].texto(), QStringLiteral("O'Brien"));
    EXPECT_EQ(filas[3][QStringLiteral("ID")].CLng(), gIdControlAcceso);
}

TEST_F(Acceso, ProcessTable)
{
    TablaProcesos t;
    t.variantes = {{QStringLiteral("ventas_fiscal"), QStringLiteral("Caja")},
                   {QStringLiteral("Caja"), QStringLiteral("Ventas")}};
    t.sinPermisos = {QStringLiteral("UTILFISCAL")};
    t.sinRegistro = {QStringLiteral("RESPALDO")};
    fijarTablaProcesos(t);

    CargaPermisos(QStringLiteral("VENTAS_FISCAL")); // one step: Caja, not Ventas
    EXPECT_EQ(accesos().constLast()[QStringLiteral("FORMULARIO")].texto(), QStringLiteral("CAJA"));
    EXPECT_EQ(tareaEscrita(), QStringLiteral("CAJA DIARIA"));
    cn->Execute(QStringLiteral(
        "INSERT INTO TA_MENU (Menu, Clave, Proceso, Nombre) VALUES ('M', 'UF', 'UTILFISCAL', 'x')"));
    cn->Execute(QStringLiteral(
        "INSERT INTO TA_TAREAS (USUARIO, SISTEMA, TAREA) VALUES ('O''Brien', 'HB316LK', 'UF')"));
    CargaPermisos(QStringLiteral("utilfiscal")); // row without looking up rights
    EXPECT_EQ(accesos().size(), 2);
    EXPECT_EQ(tareaEscrita(), QString());

    const std::int32_t ultima = gIdControlAcceso;
    CargaPermisos(QStringLiteral("Respaldo"));
    CargaPermisos(QStringLiteral("hb316lk"));
    EXPECT_EQ(accesos().size(), 2);
    EXPECT_EQ(gIdControlAcceso, ultima);
}

TEST_F(Acceso, EmptyUserTakesTheDatabaseLogin)
{
    gUsuarioLogeado.clear();
    gDB_Dll().gUsuario = QStringLiteral("sa");
    CargaPermisos(QStringLiteral("CAJA"));
    EXPECT_EQ(gUsuarioLogeado, QStringLiteral("sa"));
    EXPECT_EQ(accesos().constLast()[QStringLiteral("USUARIO")].texto(), QStringLiteral("SA"));
}

TEST_F(Acceso, ExitTimeOnlyOnTheOpenRowNamed)
{
    FinalizarAplicacion(); // no entry yet: changes nothing
    DB_Dll &db = gDB_Dll();
    configurar(db);
    db.OpenServerADODB(false, ADODB::adUseClient, QString(), false, false);
    CargaPermisos(QStringLiteral("CAJA"));
    const std::int32_t id = gIdControlAcceso;
    ASSERT_GT(id, 0);
    reloj.avanzar(90 * 60 * 1000);
    RegistraEgreso();
    reloj.avanzar(60 * 60 * 1000);
    RegistraEgreso(); // already closed: kept
    EXPECT_EQ(accesos().constLast()[QStringLiteral("EGRESO")].texto(), QStringLiteral("15/03/24 12:00"));
}

TEST_F(Acceso, CentralAdministrator)
{
    agregarUsuario(QStringLiteral("CENTRAL"), QStringLiteral("c"), true);
    cn->Execute(QStringLiteral("UPDATE TA_USUARIOS SET ADMINCENTRAL = NULL WHERE NOMBRE = 'ADMIN'"));
    EXPECT_TRUE(EsAdminCentral(QStringLiteral("CENTRAL")));
    EXPECT_FALSE(EsAdminCentral(QStringLiteral("ADMIN")));
    EXPECT_FALSE(EsAdminCentral(QStringLiteral("NADIE")));
}

} // namespace
