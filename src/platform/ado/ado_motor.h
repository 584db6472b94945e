#pragma once
// Inside the data access objects: what differs between the engines, one driver per engine
// (ado_sqlite.cpp, ado_postgres.cpp). A connection holds the driver of the engine it opened; the
// connection, its recordsets and the execution of rewritten texts (ado.cpp, ado_recordset.cpp,
// ado_ejecucion.cpp) ask it for everything that depends on the engine, and never look at the
// engine themselves.

#include "platform/ado/ado.h"
#include "platform/sql/sqldialecto.h"

#include <functional>
#include <memory>
#include <optional>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class QDateTime;

namespace ADODB::interno {

// The schema's spelling of a column of a table or view (fijarOrtografiaColumnas); empty without it.
QString ortografiaColumna(const QString &tabla, const QString &columna);

extern const QString FuenteConexion;
extern const QString FuenteRecordset;

// Records the error in `errores` (when given) and raises it.
[[noreturn]] void lanzar(ErrorsCollection *errores, long numero, const QString &descripcion,
                         const QString &fuente, long nativo = 0, const QString &estado = {});
[[noreturn]] void lanzarError(ErrorsCollection *errores, const Error &e);

// What an engine error becomes in the classic numbers: the error number, the server's native
// number and the classic description (none: the engine's text alone).
struct ErrorClasico {
    long numero;
    long nativo;
    const char16_t *descripcion;
};
namespace Clasicos {
inline constexpr ErrorClasico ObjetoInvalido{Errores::ObjetoInexistente, Errores::NativoObjetoInvalido,
                                             u"El nombre de objeto no es válido."};
inline constexpr ErrorClasico ColumnaInvalida{Errores::ErrorEnComando, Errores::NativoColumnaInvalida,
                                              u"El nombre de columna no es válido."};
inline constexpr ErrorClasico Sintaxis{Errores::ErrorEnComando, Errores::NativoSintaxis,
                                       u"Sintaxis incorrecta."};
inline constexpr ErrorClasico EnComando{Errores::ErrorEnComando, 0, nullptr};
inline constexpr ErrorClasico ClaveDuplicada{
    Errores::Integridad, Errores::NativoClaveDuplicada,
    u"Infracción de la restricción de clave: no se puede insertar una clave duplicada."};
inline constexpr ErrorClasico ClaveForanea{Errores::Integridad, Errores::NativoClaveForanea,
                                           u"Conflicto con una restricción de clave externa."};
inline constexpr ErrorClasico Nulo{Errores::Integridad, Errores::NativoNulo,
                                   u"No se puede insertar el valor NULL en la columna."};
inline constexpr ErrorClasico Truncado{Errores::DatosTruncados, Errores::NativoTruncado,
                                       u"Los datos de cadena o binarios se truncarían."};
inline constexpr ErrorClasico Check{Errores::Integridad, Errores::NativoClaveForanea,
                                    u"Conflicto con una restricción CHECK."};
inline constexpr ErrorClasico RedPerdida{Errores::Inespecificado, Errores::NativoRedPerdida,
                                         u"Error general de red."};
} // namespace Clasicos

// The engine's own text of an error.
inline QString textoDelMotor(const QSqlError &qe)
{
    return qe.databaseText().isEmpty() ? qe.text() : qe.databaseText();
}
// The classic error for an engine error `texto` (see textoDelMotor): the classic description
// followed by the engine's text in parentheses, or the engine's text alone.
Error errorDelMotor(const QString &fuente, const QString &texto, const ErrorClasico &clasico,
                    const QString &estado = {});

// A table or view of the database, as the schema look-ups list it.
struct TablaEsquema {
    QString esquema; // empty where the engine has none
    QString nombre;
    bool vista = false;
};

// A column of a table or view, as the schema look-ups list it.
struct ColumnaEsquema {
    QString esquema; // empty where the engine has none
    QString tabla;
    QString nombre;
    int orden = 0;         // 1-based position in the table
    int posicionClave = 0; // 1-based position in the primary key; 0 outside it
    QString tipoDeclarado;
    bool nulos = true;
};

class Controlador {
public:
    virtual ~Controlador() = default;
    Controlador(const Controlador &) = delete;
    Controlador &operator=(const Controlador &) = delete;

    SqlDialecto::Motor motor() const { return m_motor; }
    // The Source of the errors the engine raises ("Proveedor SQLite", ...).
    const QString &fuente() const { return m_fuente; }
    // The Qt connection the driver works on.
    QSqlDatabase db() const { return QSqlDatabase::database(m_nombreQt, false); }

    // Opening ----------------------------------------------------------------------------------
    // Adds the Qt connection under the driver's name, opens it with `datos` (`timeout`: seconds to
    // wait for the database) and prepares it for the rewritten texts. `timeoutComando` is the
    // connection's command timeout. Failures are recorded in `errores` and raised.
    virtual void abrir(const DatosConexion &datos, int timeout, int timeoutComando,
                       ErrorsCollection *errores) = 0;
    // Applies a new command timeout to the open connection.
    virtual void fijarTimeoutComando(int segundos) = 0;
    // Last work on the open connection before it closes (no transaction is open any more).
    virtual void antesDeCerrar() {}

    // Errors -------------------------------------------------------------------------------------
    // An engine error in the classic numbers the business logic tests; `enlaceCaido` reports it as
    // the lost link to the server whatever the engine said.
    virtual Error traducir(const QSqlError &qe, bool enlaceCaido) const = 0;
    // Whether the link to the database is lost (an embedded engine never loses it): the driver
    // closed it after a failure, or the server dropped it (also while the connection was idle).
    virtual bool enlaceCaido() const = 0;
    // What a lost link is told as: the network error; an embedded engine names its file.
    virtual QString textoEnlacePerdido() const { return QStringLiteral("Error general de red."); }
    // The error of a failed query, with the state of the link looked at.
    Error errorDe(const QSqlQuery &q) const { return traducir(q.lastError(), enlaceCaido()); }

    // Running statements -------------------------------------------------------------------------
    // Whether a result is read forward only. Otherwise it comes whole before its first row is read,
    // so that other queries may run on the connection meanwhile (the look-ups of column types).
    virtual bool lecturaSoloAvance() const = 0;
    // Prepares a query for the values the layer reads (the precision of numbers).
    virtual void prepararConsulta(QSqlQuery &q) const = 0;
    // Whether the connection keeps its statements compiled by their text and runs them again (an
    // engine that compiles each statement on the client; a server engine compiles on the server).
    virtual bool guardaPreparadas() const = 0;
    // Where it keeps them: the version of the database's schema, which moves whenever a table changes.
    // A statement compiled before must be compiled again before Qt runs it, as the rows it gives may
    // have changed (Qt reads its columns before the engine runs it). -1 when it is not known.
    virtual qint64 versionEsquema() const { return -1; }
    // Frees what the driver keeps compiled on the connection for itself; called before the
    // connection closes or goes, and whenever the connection forgets its kept statements.
    virtual void olvidarCompiladas() {}
    // Whether a failed statement spoils the open transaction, so that each statement inside one
    // runs under a savepoint that undoes only the statement.
    virtual bool sentenciaBajoPuntoGuardado() const = 0;
    // Whether the server keeps statements compiled under a name for the session, so that a
    // statement with bound values is compiled once per connection and run again by its name, in the
    // same round trip as the commands that travel in front of it (the transaction's BEGIN, the
    // savepoint, locks). The names live until they are freed or the session ends; compiling and
    // freeing are not undone by a rollback.
    virtual bool preparaEnServidor() const { return false; }
    // Whether `sql` holds exactly `valores` markers of values, so that the server may compile it.
    virtual bool marcasCuadran(const QString & /*sql*/, qsizetype /*valores*/) const { return false; }
    // The rows a statement run by ejecutarEnlazada gave: the names and Qt types of its columns, the
    // types its columns are declared with (see tiposDeclarados), and each value as Qt's driver
    // would give it.
    class FilasEnlazadas {
    public:
        virtual ~FilasEnlazadas() = default;
        virtual QSqlRecord registro() const = 0;
        virtual std::vector<QString> tiposDeclarados() const = 0;
        // The names its columns are shown by (see nombresMostrados); empty: the names of registro().
        virtual std::vector<QString> nombresMostrados() const { return {}; }
        virtual int filas() const = 0;
        virtual QVariant valor(int fila, int columna) const = 0;
        // The value as convertir(valor(fila, columna), conversion) gives it, made straight from the
        // engine's cell where the pair of column type and conversion allows it; none otherwise.
        virtual std::optional<Valor> valorDirecto(int /*fila*/, int /*columna*/,
                                                  Recordset::Campo::Conversion /*conversion*/) const
        {
            return std::nullopt;
        }
    };
    // What a statement run with its values bound through the engine's own interface did (see
    // ejecutarEnlazada): `hechos` commands succeeded, the last one the statement when `ok`; the rows
    // it gave, if it gives rows.
    struct Enlazada {
        bool ok = false;
        int hechos = 0;
        int afectados = -1;
        QSqlError falla;
        std::unique_ptr<FilasEnlazadas> filas;
        // The statement's rows went to the receiver, block after block, as they arrived (see
        // ejecutarEnlazada); none is kept in `filas`.
        bool recibidas = false;
    };
    // Takes a block of the rows of a statement while the server is still sending the rest.
    using ReceptorFilas = std::function<void(const FilasEnlazadas &)>;
    // Takes the columns of a statement just compiled (no rows) before it runs; true: its rows go
    // to the receiver while they arrive.
    using DescriptorFilas = std::function<bool(const FilasEnlazadas &)>;
    // The types the values go to the server with in ejecutarEnlazada, as text: a statement is
    // compiled once for each set of types it runs with. Null when a value cannot go as a parameter
    // (a text with a NUL character). `literales`, when given, stands for the values instead: the
    // values a statement writes, as Instruccion::literales gives them.
    virtual QString firmaEnlazada(const QList<QVariant> & /*valores*/,
                                  const QStringList * /*literales*/) const
    {
        return {};
    }
    // Runs `delante` (commands without values), then the statement compiled under `nombre` (compiled
    // first from `sql`, its values marked "?", when `compilar`) with `valores` (or `literales`, see
    // firmaEnlazada) handed to the server as parameters, never written into the text; all in one
    // round trip. Empty where the engine does not run statements so (or cannot right now: then
    // nothing was sent). With `receptor`, rows the statement gives may go to it in blocks while they
    // arrive (then `recibidas`; an empty result as one empty block), so that they are read while the
    // server makes the rest; a failure after some blocks is the run's failure, and the blocks
    // received are not the statement's rows. An exception of the receiver leaves the connection
    // idle, the rest of the rows read and dropped, and goes on to the caller.
    // With `describir`, a statement compiled now is compiled and described first, with the commands
    // in front of it, in a round trip of its own; `describir` takes its columns (the connection idle
    // meanwhile, free for look-ups) and says whether its rows go to `receptor`, and then it runs in a
    // second round trip: the rows of a statement's first run are taken while they arrive too. The
    // columns of a statement that gives no rows are not described to it.
    virtual std::optional<Enlazada> ejecutarEnlazada(const QStringList & /*delante*/,
                                                     const QString & /*nombre*/, const QString & /*sql*/,
                                                     bool /*compilar*/, const QList<QVariant> & /*valores*/,
                                                     const QStringList * /*literales*/,
                                                     const ReceptorFilas * /*receptor*/ = nullptr,
                                                     const DescriptorFilas * /*describir*/ = nullptr) const
    {
        return std::nullopt;
    }
    // The command that frees the statement compiled under `nombre`.
    virtual QString textoLiberacion(const QString & /*nombre*/) const { return {}; }
    // Whether a failed run of a compiled statement failed only because its tables changed since it
    // was compiled (a column added or dropped changes the rows it gives): compiled again, it runs.
    virtual bool compilacionVencida(const QSqlError & /*qe*/) const { return false; }
    // The values written in a statement (`literales`: quoted texts, digits, digits.digits), as the
    // engine takes them bound to the statement's "?" markers in their places: each one the value the
    // engine would read from it written there. False where the engine runs such statements only as
    // written (see Instruccion::sqlMarcado), or for a value it cannot bind as the same value.
    virtual bool valoresDeLiterales(const QStringList & /*literales*/, QList<QVariant> & /*valores*/) const
    {
        return false;
    }
    // A date and time as the engine takes it bound to a statement.
    virtual QVariant fechaParaEnlazar(const QDateTime &f) const = 0;
    // The statement that begins the outermost transaction.
    virtual QString inicioTransaccion() const = 0;
    // Whether that statement may wait for the first text the transaction sends and travel in front
    // of it, in the same round trip (a server engine; its BEGIN reads and locks nothing).
    virtual bool inicioConLaSiguiente() const { return false; }
    // The statement that takes the writers' lock on `clave` in the open transaction (see
    // Connection::bloquearClave), or with `compartido` its shared form (see
    // Connection::compartirClave); empty where the transaction holds it already.
    virtual QString textoBloqueo(const QString &clave, bool compartido = false) const = 0;
    // Inside the open transaction: waits until no other connection holds `clave`, and holds it
    // until the transaction ends (see Connection::bloquearClave). Failures are recorded and raised.
    virtual void bloquearClave(const QString &clave, ErrorsCollection *errores) = 0;

    // A cell of a result read straight from the engine (see lectorCrudo).
    struct CeldaCruda {
        enum class Clase { Nulo, Entero, Real, Texto, Bytes } clase = Clase::Nulo;
        qint64 entero = 0;
        double real = 0;
        QString texto;
        QByteArray bytes;
    };
    // The rows of an executed forward-only query after the one it stands on, read without Qt's copy
    // of every value of a row; the cells carry what Qt would have given (integer, double, text,
    // bytes or null).
    class LectorCrudo {
    public:
        virtual ~LectorCrudo() = default;
        // Moves to the next row; false at the end of the result (or when reading fails, as a
        // forward-only Qt query ends its rows).
        virtual bool siguiente() = 0;
        virtual void celda(int columna, CeldaCruda &c) = 0;
    };
    // The reader of the rows of `q` after its current one, or null where the engine reads through
    // Qt only. `q` must outlive it and is not moved meanwhile.
    virtual std::unique_ptr<LectorCrudo> lectorCrudo(const QSqlQuery &) const { return nullptr; }
    // A kept statement that writes, run with `valores` straight on the engine instead of through
    // Qt's binding (which costs more than the engine's run of a short insert), binding each value as
    // Qt's driver would. None where the engine has no such path, or for a statement that gives rows
    // or a value the path does not bind: the caller then runs it through Qt. `q` is a prepared query
    // of this connection; what Qt remembers of its last run is not changed.
    struct EscrituraCruda {
        bool ok = false;
        int afectados = 0; // rows changed, when ok
        QSqlError error;   // the engine's error, as Qt's driver would have given it, when not ok
    };
    virtual std::optional<EscrituraCruda> escrituraCruda(const QSqlQuery &, const QList<QVariant> &) const
    {
        return std::nullopt;
    }
    // A kept statement that reads, run with `valores` straight on the engine in the same way, its
    // first row stepped to: the engine compiles it again first when the schema changed since its
    // last run, whichever connection changed it, so that its columns are the ones of this run. Qt's
    // query reads its columns before the statement runs: a kept statement that Qt runs must be
    // compiled again when the schema may have changed (see versionEsquema). Reading the rows ends
    // the run (the statement is reset when the reader goes).
    class LecturaCruda : public LectorCrudo {
    public:
        // The columns of the rows, as Qt's driver names them, the type text the table declares for
        // each (empty for an expression) and, for an expression, the type Qt's driver gives it in
        // this run (none for an empty result).
        virtual int columnas() const = 0;
        virtual QString nombre(int columna) const = 0;
        virtual QString tipoDeclarado(int columna) const = 0;
        virtual QMetaType tipoExpresion(int columna) const = 0;
        // How many times the engine compiled the statement again by itself so far: the columns of
        // its rows hold while it stays the same.
        virtual qint64 recompilaciones() const = 0;
    };
    struct ResultadoLectura {
        bool ok = false;
        QSqlError error;                       // as Qt's driver would have given it, when not ok
        std::unique_ptr<LecturaCruda> lectura; // when ok: the rows, standing before the first
    };
    virtual std::optional<ResultadoLectura> lecturaCruda(const QSqlQuery &, const QList<QVariant> &) const
    {
        return std::nullopt;
    }

    // Types --------------------------------------------------------------------------------------
    // The declared types of the columns of an executed query (the column's type as the table
    // declares it, or the type of an expression); an empty text where the engine gives none.
    virtual std::vector<QString> tiposDeclarados(const QSqlQuery &q, int columnas) = 0;
    // The names the columns of an executed query are shown by: a column of a table or view, named
    // as it is there, takes the schema's spelling of it (fijarOrtografiaColumnas) on an engine that
    // folds names; empty where the engine's names are the ones shown.
    virtual std::vector<QString> nombresMostrados(const QSqlQuery & /*q*/, int /*columnas*/) { return {}; }
    // The field type of an expression whose values are 64-bit integers.
    virtual int tipoEnteroLargo() const = 0;

    // Schema look-ups ----------------------------------------------------------------------------
    // The catalog the schema row sets name.
    virtual QString catalogo(const DatosConexion &datos) const = 0;
    // Tables and views of the company (by name; `tabla` empty for all, otherwise one name without
    // regard to case), in name order.
    virtual std::vector<TablaEsquema> tablas(const QString &tabla, ErrorsCollection *errores) = 0;
    // Their columns, by table name and then position.
    virtual std::vector<ColumnaEsquema> columnas(const QString &tabla, ErrorsCollection *errores) = 0;
    // The primary key columns of a table, in key order; empty when it has none or cannot be read.
    virtual QStringList columnasClave(const QString &tabla) = 0;

protected:
    Controlador(SqlDialecto::Motor cual, QString fuenteErrores, QString conexionQt)
        : m_motor(cual), m_fuente(std::move(fuenteErrores)), m_nombreQt(std::move(conexionQt))
    {
    }
    const QString &nombreQt() const { return m_nombreQt; }

private:
    SqlDialecto::Motor m_motor;
    QString m_fuente;
    QString m_nombreQt;
};

// The driver of an engine, over the Qt connection named `nombreQt`.
std::unique_ptr<Controlador> crearControlador(SqlDialecto::Motor motor, const QString &nombreQt);
std::unique_ptr<Controlador> controladorSQLite(const QString &nombreQt);
std::unique_ptr<Controlador> controladorPostgres(const QString &nombreQt);

// What each engine reads from a connection string, once the engine is known: sets the engine and
// completes `d` from its keys (`fuenteDatos`: the "Data Source" value).
void datosConexionSQLite(DatosConexion &d, const QString &fuenteDatos);
void datosConexionPostgres(DatosConexion &d, const QString &fuenteDatos);

} // namespace ADODB::interno
