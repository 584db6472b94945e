#pragma once
// The data access objects the database layer works with: a connection, its error collection and
// recordsets, with the behaviour of the classic data access library the business logic was
// written against, over Qt SQL on two engines:
//  - SQLite, the embedded engine: one file per company database;
//  - PostgreSQL, the server for several workstations.
// SQL reaches them in SQL Server's dialect and is rewritten for the engine on execution.
//
// Connection strings keep their classic form; the engine, server, database and login are read
// from them:
//   "Provider=SQLite;Data Source=<file>"                     the embedded engine
//   "PROVIDER=SQLOLEDB;Server=SQLITE;Database =<file>;..."   the same, through the server form
//   "PROVIDER=SQLOLEDB;Server=<host>[:port|,port];Database =<name>;UId=<user>;Pwd=<password>;"
//                                                            a PostgreSQL server
// Optional keys: "Connect Timeout" (seconds), "Schema" (PostgreSQL: the schema of the company's
// tables). Oracle and Jet providers have no engine here: opening one fails with error 3706.
//
// Failures raise ErrorVB carrying the first error's number and description, after the
// connection's error collection was filled, as the classic objects do.

#include "platform/errorvb.h"
#include "platform/sql/motor.h"
#include "platform/valor.h"

#include <functional>
#include <memory>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace ADODB {

enum CursorTypeEnum {
    adOpenUnspecified = -1,
    adOpenForwardOnly = 0,
    adOpenKeyset = 1,
    adOpenDynamic = 2,
    adOpenStatic = 3
};
enum LockTypeEnum {
    adLockUnspecified = -1,
    adLockReadOnly = 1,
    adLockPessimistic = 2,
    adLockOptimistic = 3,
    adLockBatchOptimistic = 4
};
enum ObjectStateEnum { adStateClosed = 0, adStateOpen = 1 };
enum CursorLocationEnum { adUseServer = 2, adUseClient = 3 };
enum EditModeEnum { adEditNone = 0, adEditInProgress = 1, adEditAdd = 2 };
enum SchemaEnum { adSchemaColumns = 4, adSchemaTables = 20, adSchemaPrimaryKeys = 28 };
enum IsolationLevelEnum {
    adXactReadCommitted = 4096,
    adXactRepeatableRead = 65536,
    adXactSerializable = 1048576
};

enum DataTypeEnum {
    adEmpty = 0,
    adSmallInt = 2,
    adInteger = 3,
    adSingle = 4,
    adDouble = 5,
    adCurrency = 6,
    adDate = 7,
    adBSTR = 8,
    adBoolean = 11,
    adVariant = 12,
    adDecimal = 14,
    adTinyInt = 16,
    adUnsignedTinyInt = 17,
    adBigInt = 20,
    adGUID = 72,
    adBinary = 128,
    adChar = 129,
    adWChar = 130,
    adNumeric = 131,
    adDBDate = 133,
    adDBTime = 134,
    adDBTimeStamp = 135,
    adVarChar = 200,
    adLongVarChar = 201,
    adVarWChar = 202,
    adLongVarWChar = 203,
    adVarBinary = 204,
    adLongVarBinary = 205,
};

// Error numbers (HRESULTs as signed 32-bit numbers) and native numbers the layer reports.
namespace Errores {
inline constexpr long Inespecificado = -2147467259;    // 0x80004005: unspecified; a lost link
inline constexpr long ErrorEnComando = -2147217900;    // 0x80040E14: error in the command text
inline constexpr long ObjetoInexistente = -2147217865; // 0x80040E37: the table does not exist
inline constexpr long Integridad = -2147217873;        // 0x80040E2F: integrity violation
inline constexpr long DatosTruncados = -2147217833;    // 0x80040E57: a value does not fit its column
inline constexpr long ObjetoCerrado = 3704;            // operation not allowed: object closed
inline constexpr long ObjetoAbierto = 3705;            // operation not allowed: object open
inline constexpr long ConexionInvalida = 3709;         // the connection cannot be used
inline constexpr long ProveedorNoEncontrado = 3706;
inline constexpr long BofEof = 3021;
inline constexpr long ElementoNoEncontrado = 3265;
inline constexpr long OperacionNoPermitida = 3219;

// Native numbers (the server's own error numbers as SQL Server gives them).
inline constexpr long NativoRedPerdida = 11;
inline constexpr long NativoSintaxis = 102;
inline constexpr long NativoColumnaInvalida = 207;
inline constexpr long NativoObjetoInvalido = 208;
inline constexpr long NativoNulo = 515;
inline constexpr long NativoClaveForanea = 547;
inline constexpr long NativoClaveDuplicada = 2627;
inline constexpr long NativoIndiceDuplicado = 2601;
// A native number of a key or unique index a row already holds (2627 or 2601).
inline constexpr bool EsClaveDuplicada(long nativo)
{
    return nativo == NativoClaveDuplicada || nativo == NativoIndiceDuplicado;
}
inline constexpr long NativoTruncado = 8152;
inline constexpr long NativoDivisionPorCero = 8134;
inline constexpr long NativoBloqueoMutuo = 1205;
// A transaction the server undid so that another one could go on (SQL Server's snapshot conflict;
// PostgreSQL's serialization failure).
inline constexpr long NativoSerializacion = 3960;
// A native number of a transaction undone by the server for a conflict with another one (a
// deadlock, a serialization failure): run again whole, it may well go through.
inline constexpr bool EsConflictoDeTransacciones(long nativo)
{
    return nativo == NativoBloqueoMutuo || nativo == NativoSerializacion;
}
} // namespace Errores

class Error {
public:
    long Number = 0;
    long NativeError = 0;
    QString Description;
    QString Source;
    QString SQLState;
};

class ErrorsCollection {
public:
    int Count() const { return int(m_items.size()); }
    const Error &Item(int i) const;
    void Clear() { m_items.clear(); }
    void agregar(Error e) { m_items.push_back(std::move(e)); }
    bool vacia() const { return m_items.empty(); }

private:
    std::vector<Error> m_items;
};

class Connection;
class Recordset;
struct ConexionInterna;

// A statement with the values bound to its "?" markers, in order: values that never become part of
// the statement's text. A script is a list of them, run in order by Connection::Execute.
//
//   cn.Execute(ADODB::Guion{{"UPDATE V_TA_CPTE SET A_ULTIMO_NRO = ? WHERE CODIGO = ?", {Valor(125),
//   Valor("FC")}},
//                           {"DELETE FROM V_MV_CTROL_CPTE WHERE TC = ?", {Valor("FC")}}});
struct Sentencia {
    QString texto;
    QList<Valor> valores;
};
using Guion = QList<Sentencia>;

// The port of a PostgreSQL server whose connection string names none.
inline constexpr int PuertoPostgresPorDefecto = 5432;

// The engine and the settings read from a connection string.
struct DatosConexion {
    SqlDialecto::Motor motor = SqlDialecto::Motor::SQLite;
    QString proveedor;
    QString servidor;
    int puerto = PuertoPostgresPorDefecto;
    QString baseDatos; // SQLite: the file path
    QString usuario;
    QString clave;
    QString esquema;
    int timeoutConexion = -1;
    // PostgreSQL's TLS: the mode (key "SslMode": libpq's sslmode, "verify-full" verifies the server's
    // certificate and name) and the authority file that issued the server's certificate (key
    // "SslRootCert", PEM). Empty: libpq's defaults.
    QString modoTls;
    QString autoridadTls;
    // Key "Demo" = "S" (or "SI"): a database that has no company yet is filled as the demo company
    // when the program first prepares it. It says nothing to the engine.
    bool empresaDemo = false;
};
// Reads a connection string (keys without regard to case, blanks around keys and values removed).
// Raises ErrorVB 3706 for a provider that has no engine here.
DatosConexion leerCadenaConexion(const QString &cadena);
// The TLS keys of a connection string for those settings ("SslMode=verify-full;SslRootCert=/etc/kd/ca.crt;"),
// each only when set: what a connection string built from the installation's values carries on.
QString clavesTls(const DatosConexion &datos);
// The same settings as connect options of Qt's PostgreSQL driver
// ("sslmode='verify-full';sslrootcert='/etc/kd/ca.crt'"), each value quoted for libpq (blanks, apostrophes
// and backslashes stay in it); empty when none is set.
QString opcionesTlsPostgres(const DatosConexion &datos);
// Whether a PostgreSQL server name is this machine: empty or a socket folder ("/..."), "localhost",
// or a loopback address (127.0.0.0/8, ::1).
bool servidorLocal(const QString &servidor);
// Where a relative SQLite database file name is placed: the user's data folder.
QString carpetaBasesLocales();

// The spelling the schema gives a column of a table or view («Codigo» of V_MA_ARTICULOS), from its
// names as the server keeps them; an empty text for a column the schema does not name. An engine
// that folds unquoted names (PostgreSQL gives «codigo») shows its columns with that spelling, as the
// other engine shows them; the rows are still written by the server's own names.
using OrtografiaColumnas = std::function<QString(const QString &tabla, const QString &columna)>;
void fijarOrtografiaColumnas(OrtografiaColumnas ortografia);

class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    QString ConnectionString;
    int ConnectionTimeout = 15;
    int CursorLocation = adUseServer;
    int IsolationLevel = adXactReadCommitted;
    int CommandTimeout() const { return m_commandTimeout; }
    void setCommandTimeout(int segundos);
    QString DefaultDatabase() const;
    void setDefaultDatabase(const QString &nombre);
    QString Provider() const;

    // Opens with `cadena` (or ConnectionString when empty). Raises 3705 when already open.
    void Open(const QString &cadena = {}, const QString &usuario = {}, const QString &clave = {},
              long opciones = -1);
    // Closes (rolling back an open transaction) and removes the Qt connection opened under it;
    // a failed Open removes it too.
    void Close();
    int State() const;
    ErrorsCollection &Errors();

    // Runs a statement or batch. `registrosAfectados` receives the rows the statements changed.
    // Returns the first row set the text produced, or null.
    std::shared_ptr<Recordset> Execute(const QString &texto, long *registrosAfectados = nullptr,
                                       long opciones = -1);
    // The same for a text of one statement with values bound to its "?" markers, in order (without
    // values, the text runs as above). A text of more statements, or of a transaction command, takes
    // no values: it is refused with the command error before anything runs.
    std::shared_ptr<Recordset> Execute(const QString &texto, const QList<Valor> &valores,
                                       long *registrosAfectados = nullptr);
    // Runs a script: its statements in order, each with its own values, up to the first that fails
    // (which raises; what the ones before it changed stays for the caller's transaction to keep or
    // undo). `registrosAfectados` receives the rows they changed in all.
    void Execute(const Guion &guion, long *registrosAfectados = nullptr);
    // Runs statements written in the connection's own engine dialect, each as it stands (no
    // translation, no values): for what T-SQL cannot say on that engine, such as an SQLite trigger.
    // The schema migrations alone use it.
    //   cn.ejecutarDelMotor({"CREATE TRIGGER t AFTER INSERT ON a BEGIN UPDATE c SET n = n + 1; END"});
    void ejecutarDelMotor(const QStringList &sentencias);

    // Nested like the server's transaction count: only the outermost commit commits; a rollback
    // undoes everything. BeginTrans returns the new level. On SQLite the outermost begin takes the
    // database's write lock at once (waiting for another writer up to the command timeout), so a
    // transaction never fails half-way because another connection wrote meanwhile. On PostgreSQL
    // the begin travels with the first text sent in the transaction (one round trip less); a
    // transaction that sent nothing ends without reaching the server.
    int BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    int nivelTransaccion() const;
    // The open outermost transaction: a number no other transaction of the process ever had (0 when
    // none is open). What a routine remembers while a transaction lasts is keyed by it.
    quint64 transaccionActual() const;

    // Schema row sets: adSchemaTables (TABLE_CATALOG, TABLE_SCHEMA, TABLE_NAME, TABLE_TYPE) and
    // adSchemaColumns (TABLE_NAME, COLUMN_NAME, ORDINAL_POSITION, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH,
    // IS_NULLABLE), restricted by (catalog, schema, table, column); an empty or Empty value is "any".
    std::shared_ptr<Recordset> OpenSchema(int esquema, const QList<Valor> &restricciones = {});

    SqlDialecto::Motor motor() const;

    // While one lives, statements with values are planned by the server for the values of each
    // run, never with a plan kept for any value (which a server settles on after a statement's
    // fifth run): for a search whose best road depends on the text searched. Nests; nothing on an
    // engine that keeps no compiled statements.
    //   { ADODB::Connection::PlanPorValores porValores(cn); rs.Open(sql, cn, valores); }
    class PlanPorValores {
    public:
        explicit PlanPorValores(Connection &cn);
        ~PlanPorValores();
        PlanPorValores(const PlanPorValores &) = delete;
        PlanPorValores &operator=(const PlanPorValores &) = delete;

    private:
        std::shared_ptr<ConexionInterna> m_d;
    };

    // A lost link. The link is lost when the server drops it (whatever the driver reports for the
    // failed statement), and stays lost until the connection is opened again: every operation then
    // fails with the network error (native 11, "Error general de red."). A transaction open at that
    // moment is gone with it: the transaction count returns to 0 and transaccionPerdida() tells so
    // until the connection is reopened or a rollback acknowledges it (a rollback of a lost
    // transaction succeeds without reaching the server; so does the first one after the connection
    // was opened again, before any new transaction began: its owner's rollback is quiet).
    bool enlacePerdido() const;
    bool transaccionPerdida() const;
    // Whether the last text run (Execute, a recordset's Open, a transaction command) may have
    // changed something on the server: a statement other than a read, or a commit, was sent. After
    // a lost link, false means that nothing of it can have run, so it may be run again.
    bool efectoPosible() const;
    // How many times, since the connection was made, a text sent something that may change the
    // server (as efectoPosible tells). What a routine read stays what the database holds while this
    // count and the transaction are the ones it read under, and it keeps the rows locked.
    quint64 escrituras() const;
    // For tests: the link breaks now, or once `trasSentencias` more statements have run.
    void simularPerdidaConexion(int trasSentencias = 0);
    // The repair of a lost link, for every text run on this connection (Execute, a recordset's
    // Open): when one fails because the link is lost, no transaction was open or lost with it, and
    // nothing of it can have run (a read, or a text that never reached the server), `reparar` is
    // called once; when it answers true (the connection is open again) the text runs again, on the
    // new link. Otherwise, and always inside a transaction, the failure is raised as it came, with
    // the connection's error collection describing it. The owner of the connection installs it;
    // it is not called again while it runs. An empty one removes it.
    using Reparacion = std::function<bool()>;
    void ponerReparacion(Reparacion reparar);
    // For tests that look at what the program asks the engine: `observador` receives each statement
    // as it goes to the engine (its text in the engine's dialect, with a "?" for each value bound)
    // and the values bound to it. An empty one stops it.
    using Observador = std::function<void(const QString &sql, const QList<QVariant> &valores)>;
    void observarSentencias(Observador observador);

    // Serialises writers on a key (any text) until the current transaction ends: a second
    // connection that locks the same key in its transaction waits (up to the command timeout)
    // until the first one commits or rolls back. Needs an open transaction. PostgreSQL: a
    // transaction-level advisory lock on the key; SQLite: the database's write lock, which every
    // transaction of this layer takes when it begins, so there the key needs nothing more.
    // With `conLaSiguiente` the lock travels in front of the next statement run on the connection,
    // in its round trip: that statement runs once the lock is held, and a failure to take the lock
    // is raised by it. For a lock that a read follows at once.
    void bloquearClave(const QString &clave, bool conLaSiguiente = false);
    // The shared form of that lock: any number of connections share `clave` at once, and one that
    // takes bloquearClave on it waits until none holds it (and makes them wait meanwhile). For the
    // many writers that only need the key not to change under them while one writer changes it.
    // PostgreSQL: the shared advisory lock; SQLite: as bloquearClave, nothing more.
    void compartirClave(const QString &clave);

private:
    // Removes the Qt connection registered under this connection's name, when there is one.
    void quitarConexionQt();

    friend class Recordset;
    std::shared_ptr<ConexionInterna> m_d;
    int m_commandTimeout = 30;
};

// A transaction as a scope: it begins on construction and is rolled back on destruction unless
// commit() was called. A guard made while another transaction is open joins it: its commit only
// lowers the count, and its rollback undoes the whole transaction, as the server does.
class Transaccion {
public:
    explicit Transaccion(Connection &cn) : m_cn(cn)
    {
        m_cn.BeginTrans();
        m_numero = m_cn.transaccionActual();
    }
    ~Transaccion()
    {
        if (!m_terminada && m_cn.State() == adStateOpen &&
            (m_cn.nivelTransaccion() > 0 || m_cn.transaccionPerdida())) {
            try {
                m_cn.RollbackTrans();
            } catch (const ErrorVB &) {
                // A destructor may not raise: the failed rollback stays in the connection's error list.
            }
        }
    }
    Transaccion(const Transaccion &) = delete;
    Transaccion &operator=(const Transaccion &) = delete;
    void commit()
    {
        m_cn.CommitTrans();
        m_terminada = true;
    }
    void rollback()
    {
        m_terminada = true;
        m_cn.RollbackTrans();
    }
    // Whether the transaction this guard began is still open on its connection: false once it
    // ended, and once the link was lost with it, also after the connection was made again (what is
    // sent then runs outside it).
    bool viva() const
    {
        return !m_terminada && m_cn.State() == adStateOpen && m_cn.nivelTransaccion() > 0 &&
               m_cn.transaccionActual() == m_numero;
    }

private:
    Connection &m_cn;
    quint64 m_numero = 0;
    bool m_terminada = false;
};

class Field {
public:
    QString Name() const;
    int Type() const;
    long DefinedSize() const;
    const Valor &Value() const;
    const Valor &OriginalValue() const;
    void setValue(const Valor &v);
    Field &operator=(const Valor &v)
    {
        setValue(v);
        return *this;
    }
    operator const Valor &() const { return Value(); }

private:
    friend class Recordset;
    Field(Recordset *rs, int indice) : m_rs(rs), m_i(indice) {}
    Recordset *m_rs;
    int m_i;
};

class Recordset {
public:
    Recordset();
    ~Recordset();
    Recordset(const Recordset &) = delete;
    Recordset &operator=(const Recordset &) = delete;

    int CursorType = adOpenForwardOnly;
    int LockType = adLockReadOnly;
    int CursorLocation = adUseClient;

    // Opens the query on the connection. A cursor or lock type of -1 keeps the one set on the object.
    // Updatable (any lock type but read-only) needs a query on one table.
    void Open(const QString &origen, Connection &conexion, int tipoCursor = adOpenUnspecified,
              int tipoBloqueo = adLockUnspecified, long opciones = -1);
    // The same with values bound to the "?" markers of a one-statement query, in order: values
    // that never become part of the statement's text.
    void Open(const QString &origen, Connection &conexion, const QList<Valor> &parametros,
              int tipoCursor = adOpenUnspecified, int tipoBloqueo = adLockUnspecified, long opciones = -1);
    void Close();
    int State() const { return m_abierto ? adStateOpen : adStateClosed; }

    bool Eof() const;
    bool Bof() const;
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();
    long RecordCount() const;
    long AbsolutePosition() const;

    int FieldCount() const { return int(m_campos.size()); }
    Field Fields(int indice);
    Field Fields(const QString &nombre);
    Field operator[](const QString &nombre) { return Fields(nombre); }
    // The index of a field by its name, without regard to case; -1 when there is none.
    int indiceCampo(const QString &nombre) const;

    // Editing an updatable recordset.
    void AddNew();
    void Update();
    void CancelUpdate();
    void Delete();
    int EditMode() const { return m_modoEdicion; }

    struct Campo {
        QString nombre;              // as shown: Field::Name, a list's column title
        QString nombreServidor = {}; // as the server names the column: what a write names
        int tipo = adVarWChar;
        long tamano = 0;
        enum class Conversion {
            Ninguna,
            Booleano,
            Moneda,
            Fecha,
            Entero16,
            Entero32,
            Entero64,
            Doble,
            Texto
        } conv = Conversion::Ninguna;
    };
    // The rows, cell after cell, in blocks of a fixed number of rows: a row is contiguous, and a
    // growing result never moves the cells already read.
    class Filas {
    public:
        static constexpr size_t FilasPorBloque = 2048;
        size_t columnas = 0;
        size_t size() const { return m_filas; }
        bool empty() const { return m_filas == 0; }
        const Valor *operator[](size_t i) const
        {
            return m_bloques[i / FilasPorBloque].data() + (i % FilasPorBloque) * columnas;
        }
        Valor *operator[](size_t i)
        {
            return m_bloques[i / FilasPorBloque].data() + (i % FilasPorBloque) * columnas;
        }
        std::vector<Valor> copia(size_t i) const
        {
            return std::vector<Valor>((*this)[i], (*this)[i] + columnas);
        }
        // The cells of a new last row, to be filled in place.
        Valor *nuevaFila();
        void agregar(std::vector<Valor> &&fila);
        void reemplazar(size_t i, std::vector<Valor> &&fila);
        void quitar(size_t i);
        void clear()
        {
            m_bloques.clear();
            m_filas = 0;
        }

    private:
        std::vector<std::vector<Valor>> m_bloques;
        size_t m_filas = 0;
    };
    // For the layer itself: a recordset made from rows already read.
    void abrirDesdeFilas(std::vector<Campo> campos, std::vector<std::vector<Valor>> filas);
    void abrirDesdeFilas(std::vector<Campo> campos, Filas filas);

private:
    friend class Field;
    friend class Connection;
    void exigirAbierto() const;
    void exigirFilaActual() const;
    int exigirCampo(const QString &nombre) const;
    QString condicionFilaActual(ConexionInterna &cn, QList<QVariant> &valores) const;

    bool m_abierto = false;
    std::vector<Campo> m_campos;
    // A case-folded hash of each field's name, made on the first look-up by name (see indiceCampo).
    mutable std::vector<quint32> m_firmas;
    Filas m_filas;
    long m_pos = 0; // 0-based; == size() at EOF; -1 at BOF
    // Editing
    int m_modoEdicion = adEditNone;
    std::vector<Valor> m_edicion;
    std::vector<bool> m_cambiado;
    QString m_tabla;
    std::weak_ptr<ConexionInterna> m_conexion;
};

} // namespace ADODB
