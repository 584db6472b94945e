#pragma once
// Inside the data access objects: the state of a connection, shared by the connection (ado.cpp)
// and the recordsets opened on it (ado_recordset.cpp), and the helpers more than one of the data
// layer's files uses: the values and fields of results (ado_valores.cpp) and the execution of
// rewritten texts (ado_ejecucion.cpp).

#include "platform/ado/ado.h"
#include "platform/ado/ado_motor.h"
#include "platform/sql/sqldialecto.h"

#include <list>
#include <memory>
#include <optional>
#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

namespace ADODB {

// Connection state shared by a connection and the recordsets opened on it.

struct ConexionInterna {
    QString nombreQt;
    DatosConexion datos;
    QString cadena;
    bool abierta = false;
    bool perdida = false;
    int nivelTx = 0;
    // The number of the outermost transaction (see Connection::transaccionActual).
    quint64 transaccion = 0;
    // A transaction was open when the link was lost (see Connection::transaccionPerdida).
    bool transaccionPerdida = false;
    // The same, kept when the connection is opened again (the repair of the link): the owner of the
    // lost transaction has still to roll it back, and its rollback is acknowledged without a word.
    // A new transaction, or that rollback, clears it.
    bool deshacerPendiente = false;
    // Whether the text being run has sent anything that may change the server.
    bool efectoPosible = false;
    // How many times something that may change the server was sent (see Connection::escrituras).
    quint64 escrituras = 0;
    void posibleEfecto()
    {
        efectoPosible = true;
        ++escrituras;
    }
    // The savepoint of the last statement run inside the transaction is still to be released: the
    // next statement releases it in the same round trip (the end of the transaction frees it too).
    bool puntoPendiente = false;
    // The outermost transaction has begun, but its BEGIN is still to be sent: it travels in front
    // of the next text sent (see Controlador::inicioConLaSiguiente).
    bool inicioPendiente = false;
    // Lock statements that travel in front of the next statement (Connection::bloquearClave with
    // conLaSiguiente), after the BEGIN and the release of the previous savepoint.
    QStringList bloqueosPendientes;
    // For tests: statements still to run before the link breaks; -1: none pending.
    int perdidaTras = -1;
    // For tests: told of every statement before it runs (see Connection::observarSentencias).
    Connection::Observador observador;
    // The repair of a lost link (see Connection::ponerReparacion), and whether it is running.
    Connection::Reparacion reparar;
    bool reparando = false;
    QString baseDefecto;
    ErrorsCollection errores;
    // The driver of the engine last opened (none before the first Open).
    std::unique_ptr<interno::Controlador> controlador;

    QSqlDatabase db() const { return QSqlDatabase::database(nombreQt, false); }

    // Statements compiled once and run again by their text, on engines that compile each statement
    // on the client (see Controlador::guardaPreparadas): the most recently used first, at most
    // MaxPreparadas. Emptied whenever the Qt connection closes or goes.
    static constexpr int MaxPreparadas = 48;
    struct Preparada {
        std::unique_ptr<QSqlQuery> q;
        // The fields of its rows, read once (a compiled statement gives the same columns until the
        // schema changes, which drops it), and which of them are expressions: the type of those
        // follows the values of each run.
        bool conCampos = false;
        std::vector<Recordset::Campo> campos;
        std::vector<int> expresiones;
        // Read straight from the engine (see Controlador::lecturaCruda): the engine's count of its
        // own compilations of the statement when the fields were read.
        qint64 recompilaciones = -1;
        // Run by Qt: the schema version it was last compiled or run under (see versionEsquema).
        qint64 version = -1;
        // Its rows are Qt's to read (a column's type is Qt's to tell), until it is compiled again.
        bool soloQt = false;
    };
    std::list<std::pair<QString, Preparada>> preparadas;
    QHash<QString, decltype(preparadas)::iterator> indicePreparadas;

    // The prepared statement of `sql`, prepared now when it is not kept; null when the engine keeps
    // none or the text does not prepare (the caller then runs it the usual way, which reports why).
    Preparada *preparada(const QString &sql)
    {
        if (!controlador || !controlador->guardaPreparadas())
            return nullptr;
        auto it = indicePreparadas.constFind(sql);
        if (it != indicePreparadas.constEnd()) {
            preparadas.splice(preparadas.begin(), preparadas, *it);
            return &preparadas.front().second;
        }
        const qint64 version = controlador->versionEsquema();
        auto q = std::make_unique<QSqlQuery>(db());
        q->setForwardOnly(controlador->lecturaSoloAvance());
        controlador->prepararConsulta(*q);
        if (!q->prepare(sql))
            return nullptr;
        Preparada p;
        p.q = std::move(q);
        p.version = version;
        preparadas.emplace_front(sql, std::move(p));
        indicePreparadas.insert(sql, preparadas.begin());
        if (preparadas.size() > MaxPreparadas) {
            indicePreparadas.remove(preparadas.back().first);
            preparadas.pop_back();
        }
        return &preparadas.front().second;
    }
    // Before Qt runs the kept statement `p` of `sql`: compiled again when the schema changed since
    // it last was (or when that is not known). False when it no longer compiles.
    bool vigenteParaQt(const QString &sql, Preparada &p)
    {
        const qint64 version = controlador->versionEsquema();
        if (version >= 0 && version == p.version)
            return true;
        p.version = version;
        p.conCampos = false;
        p.soloQt = false;
        return p.q->prepare(sql);
    }
    // Drops the kept statement of `sql` (after it failed).
    void olvidarPreparada(const QString &sql)
    {
        auto it = indicePreparadas.find(sql);
        if (it == indicePreparadas.end())
            return;
        preparadas.erase(*it);
        indicePreparadas.erase(it);
    }
    // Statements the server keeps compiled for the session by their text, on engines that compile
    // there (see Controlador::preparaEnServidor): the name of each, the most recently used first,
    // at most MaxEnServidor. The names of the ones dropped are freed with the next text sent.
    static constexpr int MaxEnServidor = 128;
    std::list<std::pair<QString, QString>> enServidor;
    QHash<QString, decltype(enServidor)::iterator> indiceEnServidor;
    QStringList liberacionesPendientes;
    // The fields of the rows of the statements kept on the server, by their names, read on their
    // first run: the server fixes a compiled statement's columns and types, and refuses to run it
    // once a table change would alter them (the statement is then dropped, and these with it).
    QHash<QString, std::vector<Recordset::Campo>> camposEnServidor;
    quint64 ultimoNombre = 0;
    // While set (Connection::PlanPorValores), statements with values are compiled anew for the
    // values of each run and not kept.
    int planPorValores = 0;
    // Marked statements the server refused to compile (see Ejecutor::instruccion): they run as written.
    QSet<QString> sinCompilar;

    // The name `sql` is kept under, moved to the front; empty when it is not kept.
    QString nombreEnServidor(const QString &sql)
    {
        auto it = indiceEnServidor.constFind(sql);
        if (it == indiceEnServidor.constEnd())
            return {};
        enServidor.splice(enServidor.begin(), enServidor, *it);
        return enServidor.front().second;
    }
    // A name not used before on this connection.
    QString nombreNuevo() { return QStringLiteral("kd_s%1").arg(++ultimoNombre); }
    // `sql` is compiled under `nombre` now: kept, and the least recently used freed past the limit.
    void guardarEnServidor(const QString &sql, const QString &nombre)
    {
        enServidor.emplace_front(sql, nombre);
        indiceEnServidor.insert(sql, enServidor.begin());
        if (enServidor.size() > MaxEnServidor) {
            indiceEnServidor.remove(enServidor.back().first);
            camposEnServidor.remove(enServidor.back().second);
            liberacionesPendientes << enServidor.back().second;
            enServidor.pop_back();
        }
    }
    // `sql` is no longer kept; its name is freed with the next text sent.
    void olvidarEnServidor(const QString &sql)
    {
        auto it = indiceEnServidor.find(sql);
        if (it == indiceEnServidor.end())
            return;
        liberacionesPendientes << (*it)->second;
        camposEnServidor.remove((*it)->second);
        enServidor.erase(*it);
        indiceEnServidor.erase(it);
    }

    // Whenever the session ends (the Qt connection closes, goes or loses its link) the server
    // forgets what it compiled.
    void olvidarPreparadas()
    {
        indicePreparadas.clear();
        preparadas.clear();
        if (controlador)
            controlador->olvidarCompiladas();
        indiceEnServidor.clear();
        enServidor.clear();
        camposEnServidor.clear();
        liberacionesPendientes.clear();
    }
};

namespace interno {

// Values and fields of results (ado_valores.cpp) ----------------------------------------------

using Conv = Recordset::Campo::Conversion;

Conv conversionDe(int tipo);
Valor convertir(const QVariant &v, Conv c);
// A date and time written yyyy-MM-dd[ HH:mm[:ss[.fraction]]] (or with a "T"), in local time, read
// without asking the operating system for the zone of each value (its milliseconds, the rest of a
// fraction dropped); none when the text is not of that form.
std::optional<QDateTime> leerFechaIso(const QString &s);
// The same as convertir() for a cell read straight from the engine, without a QVariant for the
// usual pairs of cell and column type.
Valor convertirCrudo(Controlador::CeldaCruda &c, Conv conv);
// A value as the engines take it when bound to a statement.
QVariant paraEnlazar(const Valor &v, const Controlador &motor);

// The fields of the rows of an executed query; `expresiones`, when given, receives the places of
// the columns that are expressions.
std::vector<Recordset::Campo> camposDe(ConexionInterna &cn, QSqlQuery &q,
                                       std::vector<int> *expresiones = nullptr);
// The same from the names and Qt types of the columns, the types they are declared with and the
// names they are shown by (none: the names of `rec`).
std::vector<Recordset::Campo> camposDe(ConexionInterna &cn, const QSqlRecord &rec,
                                       const std::vector<QString> &declarados,
                                       std::vector<int> *expresiones = nullptr,
                                       const std::vector<QString> &mostrados = {});
// The same for a statement the connection keeps compiled: the fields read on its first run, with
// the expressions' types of this run.
std::vector<Recordset::Campo> camposDe(ConexionInterna &cn, ConexionInterna::Preparada &p);
// The same for a kept statement read straight from the engine (see Controlador::lecturaCruda):
// none when a column's declared type is not one of the layer's, whose field Qt's driver types.
std::optional<std::vector<Recordset::Campo>> camposDe(ConexionInterna &cn, ConexionInterna::Preparada &p,
                                                      const Controlador::LecturaCruda &l);

// Execution shared by the connection and its recordsets (ado_ejecucion.cpp) -----------------

struct FilasLeidas {
    bool hay = false;
    std::vector<Recordset::Campo> campos;
    Recordset::Filas filas;
};

// The link is lost: whatever transaction was open is gone with it.
void marcarPerdida(ConexionInterna &cn);
// The error of a failed operation of the engine, with the state of the link looked at: a link
// found lost is marked so, whatever the driver reported.
Error errorDeConexion(ConexionInterna &cn, const QSqlError &qe);
// The commands that wait for the next text (the transaction's BEGIN, locks), followed by `extra`
// when given, sent now in one round trip, before a text that does not carry them. Failures are
// recorded and raised.
void enviarPendientes(ConexionInterna &cn, ErrorsCollection *errores, const QString &extra = {});

class Ejecutor {
public:
    Ejecutor(ConexionInterna &cn, ErrorsCollection *errores);

    long afectados = 0;
    FilasLeidas filas;
    // Values bound to the "?" markers of the statement, in order (none: the text runs as it is).
    QList<QVariant> parametros;
    // Or, on an engine that compiles on the server, the values of the markers as the statement's
    // text writes them (see Instruccion::literales): they go as written in the run of the compiled
    // statement.
    const QStringList *literales = nullptr;

    void ejecutar(const QList<SqlDialecto::Instruccion> &instrucciones);

    // Runs one statement; true when it ran. On failure the error is recorded and raised.
    // `recompilada`: the run again of a statement whose compiled form the server refused as out of
    // date.
    // `sinCompilar`, for a statement run with `literales`: set (and nothing raised) when the server
    // refused to compile it, so that the caller runs it as written.
    void sentencia(const QString &sql, bool recompilada = false, bool *sinCompilar = nullptr);

private:
    struct Plan;
    class Corrida;
    // How `sql` travels with the values given; raises when they cannot go with it.
    Plan planear(const QString &sql);

    void crudo(const QString &sql);

    // For tests: the link breaks before a statement once the statements pending have run.
    void perdidaSimulada();

    void instruccion(const SqlDialecto::Instruccion &p);

    ConexionInterna &m_cn;
    const Controlador &m_motor;
    ErrorsCollection *m_errores;
};

// Before an operation reaches the engine: the connection must be open and its link alive (the
// server may have dropped it meanwhile). Nothing of the operation has been sent yet.
void exigirUsable(ConexionInterna *cn, ErrorsCollection *errores);

QList<SqlDialecto::Instruccion> reescribirO(const QString &texto, const Controlador &motor,
                                            ErrorsCollection *errores);

// A lost link that took an open transaction with it, told as what it means for the work under way:
// the server undid the transaction, so nothing of it stays and it can be done again. Raises `e` with
// that said (in the error collection too).
[[noreturn]] void lanzarTransaccionPerdida(ConexionInterna &cn, const ErrorVB &e);

// Runs `correr` (a text sent on `cn`) and, when it fails because the link is lost, with nothing of
// it that can have run and no transaction open before or lost with it, has the connection's repair
// make the link again and runs it once more (see Connection::ponerReparacion). A transaction that
// has begun but sent nothing yet (its BEGIN waits for the first text) is not on the server: it
// begins again on the new link, under the same number, with the locks that were to travel with it.
// A repair that fails raises the first failure, with the error collection it left.
template <class Correr> auto conReparacion(ConexionInterna &cn, Correr &&correr) -> decltype(correr())
{
    for (int vuelta = 0;; ++vuelta) {
        const bool sinTransaccion = cn.nivelTx == 0 && !cn.transaccionPerdida && !cn.deshacerPendiente;
        const bool sinEnviar = cn.nivelTx > 0 && cn.inicioPendiente && !cn.deshacerPendiente;
        const int nivel = cn.nivelTx;
        const quint64 transaccion = cn.transaccion;
        const QStringList bloqueos = cn.bloqueosPendientes;
        try {
            return correr();
        } catch (const ErrorVB &e) {
            const bool reparable = (sinTransaccion || sinEnviar) && cn.reparar && !cn.reparando &&
                                   vuelta < 3 && cn.abierta && cn.perdida && !cn.efectoPosible &&
                                   (sinEnviar || (!cn.transaccionPerdida && !cn.deshacerPendiente));
            if (!reparable) {
                if (cn.abierta && cn.perdida && cn.transaccionPerdida)
                    lanzarTransaccionPerdida(cn, e);
                throw;
            }
            const ErrorsCollection falla = cn.errores;
            // Nothing of a transaction that sent nothing was lost with the link.
            if (sinEnviar)
                cn.transaccionPerdida = cn.deshacerPendiente = false;
            // Copied: the repair may replace what the connection holds.
            const Connection::Reparacion reparar = cn.reparar;
            bool reparada = false;
            cn.reparando = true;
            try {
                reparada = reparar();
            } catch (...) {
                cn.reparando = false;
                throw;
            }
            cn.reparando = false;
            if (!reparada || !cn.abierta || cn.perdida) {
                if (sinEnviar)
                    cn.transaccionPerdida = cn.deshacerPendiente = true;
                cn.errores = falla;
                throw;
            }
            if (sinEnviar) {
                cn.nivelTx = nivel;
                cn.transaccion = transaccion;
                cn.inicioPendiente = true;
                cn.bloqueosPendientes = bloqueos;
            }
        }
    }
}

} // namespace interno
} // namespace ADODB
