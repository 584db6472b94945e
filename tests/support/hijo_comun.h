#pragma once
// What the second-workstation programs of the tests share: a line told to the test on standard
// output; the session of a second workstation and the opening of the program's database object; the
// SQLite connection of that object (the only Qt connection such a program opens), on which they
// watch for lock waits; and the main of a program that saves documents in a row.
//   sesionSegundoPuesto();
//   if (!abrirBaseDelHijo()) return 2;
//   vigilarEsperas();
//   decir(QStringLiteral("grabado 1"));
//   return grabarEnSerie(app.arguments().mid(1), "viajes", "uso: kd_hijo_viaje viajes <cantidad>", grabar);

#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "platform/ui/dialogos.h"
#include "startup/carga_configuracion.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariant>

#include <sqlite3.h>

inline void decir(const QString &linea)
{
    std::fputs((linea + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// The open SQLite connection of this program, or an invalid one (PostgreSQL).
inline QSqlDatabase baseSQLite()
{
    for (const QString &nombre : QSqlDatabase::connectionNames()) {
        const QSqlDatabase db = QSqlDatabase::database(nombre, false);
        const QVariant h = db.isOpen() ? db.driver()->handle() : QVariant();
        if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0)
            return db;
    }
    return QSqlDatabase();
}

// How a second program waits for another connection's lock on SQLite.
struct VigilanciaEsperas {
    // How long a wait lasts (ms); below 0, the busy timeout the connection was given, told to the test
    // as "espera <ms>".
    int limite = -1;
    // "esperando" at the first wait only (a program saving many documents waits many times); false:
    // at the start of every wait.
    bool decirUnaVez = true;
    // The pause between two tries (ms).
    int pausa = 1;
};

namespace hijo_detalle {

struct Espera {
    VigilanciaEsperas vigilancia;
    QElapsedTimer reloj;
    bool dicho = false;
};

inline Espera &espera()
{
    static Espera e;
    return e;
}

inline int alEsperar(void *, int veces)
{
    Espera &e = espera();
    if (veces == 0) {
        e.reloj.start();
        if (!e.dicho || !e.vigilancia.decirUnaVez)
            decir(QStringLiteral("esperando"));
        e.dicho = true;
    }
    if (e.reloj.elapsed() >= e.vigilancia.limite)
        return 0;
    QThread::msleep(static_cast<unsigned long>(e.vigilancia.pausa));
    return 1;
}

} // namespace hijo_detalle

// SQLite: tells the test how long a lock is waited for (unless the limit is given) and when a wait
// begins, the connection then waiting as `vigilancia` says. Nothing on PostgreSQL, where the test sees
// the wait in the server's lock table.
inline void vigilarEsperas(const VigilanciaEsperas &vigilancia = {})
{
    QSqlDatabase db = baseSQLite();
    if (!db.isValid())
        return;
    hijo_detalle::Espera &e = hijo_detalle::espera();
    e.vigilancia = vigilancia;
    if (vigilancia.limite < 0) {
        e.vigilancia.limite = 0;
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("PRAGMA busy_timeout")) && q.next())
            e.vigilancia.limite = q.value(0).toInt();
        decir(QStringLiteral("espera %1").arg(e.vigilancia.limite));
    }
    sqlite3_busy_handler(*static_cast<sqlite3 *const *>(db.driver()->handle().constData()),
                         &hijo_detalle::alEsperar, nullptr);
}

// The session of a second workstation: message boxes answered by script, the user "OPERADOR2" in the
// business unit "   1".
inline void sesionSegundoPuesto()
{
    Dialogos::instalar(std::make_unique<DialogosGuionados>());
    ModGlobal::gUsuarioLogeado = QStringLiteral("OPERADOR2");
    ModGlobal::gUnidadNegocio = QStringLiteral("   1");
}

// Opens the program's database object on the connection string in KD_HIJO_CADENA; false, after
// telling "sin conexion", when it cannot.
inline bool abrirBaseDelHijo()
{
    DB_Dll &db = gDB_Dll();
    db.OpenServerADODB(false, ADODB::adUseClient, qEnvironmentVariable("KD_HIJO_CADENA"), false, false);
    if (db.gOpenFlag)
        return true;
    decir(QStringLiteral("sin conexion"));
    return false;
}

// Whether the command line is `orden` followed by `valores` more words; else tells the usage line.
inline bool ordenValida(const QStringList &args, const QString &orden, qsizetype valores, const QString &uso)
{
    if (args.value(0) == orden && args.size() == valores + 1)
        return true;
    decir(uso);
    return false;
}

// Opens the program's database object (abrirBaseDelHijo), checks the command line ("<orden>
// <cantidad>", else the usage line), runs grabar(1) to grabar(cantidad) (each gives its error, empty
// when the document was saved) and tells each failure ("fallo <text>", line breaks as "|") and the
// end ("listo <saved> <failed>"). The program's exit code.
inline int grabarEnSerie(const QStringList &args, const QString &orden, const QString &uso,
                         const std::function<QString(int)> &grabar)
{
    if (!abrirBaseDelHijo() || !ordenValida(args, orden, 1, uso))
        return 2;
    int grabados = 0, fallidos = 0;
    const int cantidad = args[1].toInt();
    for (int i = 1; i <= cantidad; ++i) {
        const QString error = grabar(i);
        if (error.isEmpty()) {
            ++grabados;
        } else {
            ++fallidos;
            decir(QStringLiteral("fallo ") + QString(error).replace(u'\n', u'|').replace(u'\r', u'|'));
        }
    }
    decir(QStringLiteral("listo %1 %2").arg(grabados).arg(fallidos));
    liberarDB_Dll();
    return 0;
}
