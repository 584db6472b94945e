/*
 * Implements a connection object that reads an ADO-style connection string, picks a SQLite or
 * PostgreSQL driver from it, and runs SQL, transactions, key locks and schema look-ups. Open
 * parses the string, creates the driver and marks the shared internal state as open; the other
 * calls work on that state through its driver and its error collection. SQL text is first
 * rewritten into a list of instructions, which an executor then runs, handing back the affected
 * count and any rows as a recordset. Much of this runs inside conReparacion, so each such block
 * starts by clearing the errors and checking that the connection is usable.
 */
#include "platform/ado/ado.h"
#include "platform/estado_global.h"

#include "platform/ado/ado_interno.h"

#include <algorithm>
#include <QAtomicInteger>
#include <QHash>
#include <QHostAddress>
#include <QStandardPaths>
#include <QStringList>

using SqlDialecto::Instruccion;

namespace ADODB {

using namespace interno;

namespace {

// Makes key spellings compare equal: "Initial Catalog" and "initialcatalog" both give
// "initialcatalog". Spaces inside the key go too, so the names looked up in leerCadenaConexion
// must be lower case without spaces.
QString claveNormal(QString k)
{
    return k.trimmed().toLower().remove(u' ');
}

QAtomicInteger<quint64> contadorConexiones{0};
// Numbers the connections for the whole run and never starts again: Qt keeps connections by name,
// and the names stay unique.
KD_REINICIO(contadorConexiones, [] {});

// A rollback of a transaction that was lost with the link: the server undid it already, so it is
// acknowledged without reaching the server (the link may still be down, or made again since). True
// when handled.
bool deshacerPerdida(ConexionInterna &cn, const QList<Instruccion> &instrucciones)
{
    // All of this must hold: the connection is open, one of the two flags is set, no transaction
    // is open now, and the text is a single rollback. A rollback followed by another statement has
    // two instructions and takes the ordinary path. When the answer is false, nothing has been
    // changed.
    if (!cn.abierta || !(cn.transaccionPerdida || cn.deshacerPendiente) || cn.nivelTx > 0 ||
        instrucciones.size() != 1 ||
        instrucciones.constFirst().tipo != Instruccion::Tipo::DeshacerTransaccion)
        return false;
    cn.transaccionPerdida = cn.deshacerPendiente = false;
    cn.efectoPosible = false;
    return true;
}

} // namespace

const Error &ErrorsCollection::Item(int i) const
{
    // Positions start at 0, so with two errors 0 and 1 are valid. The check comes before the cast
    // to size_t, which would turn a negative position into a huge one.
    if (i < 0 || i >= Count())
        throw ErrorVB(Errores::ElementoNoEncontrado,
                      QStringLiteral("No se encontró el elemento en la colección que corresponde con el "
                                     "nombre o el ordinal pedido."),
                      FuenteConexion);
    return m_items[size_t(i)];
}

// ---------------------------------------------------------------------------------------------
// Connection strings

QString carpetaBasesLocales()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// Parts without "=" are skipped, and the first appearance of a repeated key wins. Each part is cut
// at its first "=", so "Password=a=b" gives the value "a=b". Raises ErrorVB for a provider or
// server form that is not handled here; Open turns that into an entry of its own collection.
DatosConexion leerCadenaConexion(const QString &cadena)
{
    QHash<QString, QString> v;
    for (const QString &parte : cadena.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype igual = parte.indexOf(u'=');
        if (igual < 0)
            continue;
        const QString clave = claveNormal(parte.left(igual));
        if (!v.contains(clave))
            v.insert(clave, parte.mid(igual + 1).trimmed());
    }
    // The order of the names given decides, not their order in the string: with "Addr=b;Server=a"
    // the server is "a". A key that is present but empty also ends the search, so
    // "Server=;Address=x" gives an empty server.
    auto primero = [&](std::initializer_list<const char *> claves) {
        for (const char *k : claves)
            if (v.contains(QString::fromLatin1(k)))
                return v.value(QString::fromLatin1(k));
        return QString();
    };
    DatosConexion d;
    d.proveedor = primero({"provider"});
    d.servidor = primero({"server", "address", "addr"});
    d.baseDatos = primero({"database", "initialcatalog"});
    d.usuario = primero({"uid", "userid", "user"});
    d.clave = primero({"pwd", "password"});
    d.esquema = primero({"schema"});
    d.modoTls = primero({"sslmode"});
    d.autoridadTls = primero({"sslrootcert"});
    const QString demo = primero({"demo"});
    d.empresaDemo =
        demo.compare(u"S", Qt::CaseInsensitive) == 0 || demo.compare(u"SI", Qt::CaseInsensitive) == 0;
    const QString timeout = primero({"connecttimeout", "timeout"});
    if (!timeout.isEmpty())
        d.timeoutConexion = timeout.toInt();
    const QString fuenteDatos = primero({"datasource"});
    const QString prov = d.proveedor.toLower();
    // This refusal has to come before the engine is chosen, because the test that follows sends
    // whatever it does not recognise to one engine or the other.
    if (prov.contains(u"oracle") || prov.startsWith(u"msdaora") || d.servidor.contains(u'#') ||
        prov.contains(u"jet") || prov.contains(u"msdasql")) {
        throw ErrorVB(Errores::ProveedorNoEncontrado,
                      QStringLiteral("No se encuentra el proveedor \"%1\": este sistema trabaja con bases "
                                     "SQLite y servidores PostgreSQL.")
                          .arg(d.proveedor),
                      FuenteConexion);
    }
    // SQLite is taken when the provider or the server says so, and also when there is no server
    // and the provider is not "postgresql". So "Data Source=x" alone goes to SQLite, while
    // "Provider=SQLOLEDB;Server=x" goes to PostgreSQL.
    if (prov == u"sqlite" || d.servidor.compare(u"sqlite", Qt::CaseInsensitive) == 0 ||
        (d.servidor.isEmpty() && prov != u"postgresql"))
        datosConexionSQLite(d, fuenteDatos);
    else
        datosConexionPostgres(d, fuenteDatos);
    return d;
}

namespace {
// A static inside a function is built on first use, so the value can be set or read during
// start-up whatever the order in which source files are initialised. There is one for the whole
// process, shared by all connections.
OrtografiaColumnas &ortografiaFijada()
{
    static OrtografiaColumnas o;
    return o;
}
} // namespace

void fijarOrtografiaColumnas(OrtografiaColumnas ortografia)
{
    ortografiaFijada() = std::move(ortografia);
}

// Gives a null text when no spelling function has been set, so callers must be ready for an empty
// answer.
QString interno::ortografiaColumna(const QString &tabla, const QString &columna)
{
    const OrtografiaColumnas &o = ortografiaFijada();
    return o ? o(tabla, columna) : QString();
}

// Writes the TLS settings back in the form leerCadenaConexion reads: a mode of "require" gives
// "SslMode=require;", whose key is then normalised to "sslmode". Each piece ends in ";", so the
// result can be joined to other keys; settings left empty add nothing.
QString clavesTls(const DatosConexion &datos)
{
    QString r;
    if (!datos.modoTls.isEmpty())
        r += QStringLiteral("SslMode=%1;").arg(datos.modoTls);
    if (!datos.autoridadTls.isEmpty())
        r += QStringLiteral("SslRootCert=%1;").arg(datos.autoridadTls);
    return r;
}

QString opcionesTlsPostgres(const DatosConexion &datos)
{
    const auto valor = [](QString v) {
        // Backslashes are doubled before quotes are escaped. In the other order, the backslash put
        // before a quote would be doubled as well, and the quote would end the value early: o'b
        // must become 'o\'b', not 'o\\'b'.
        v.replace(u'\\', QStringLiteral("\\\\"));
        v.replace(u'\'', QStringLiteral("\\'"));
        return u'\'' + v + u'\'';
    };
    QStringList r;
    if (!datos.modoTls.isEmpty())
        r << QStringLiteral("sslmode=") + valor(datos.modoTls);
    if (!datos.autoridadTls.isEmpty())
        r << QStringLiteral("sslrootcert=") + valor(datos.autoridadTls);
    return r.join(u';');
}

// Answers from the text alone, without a name look-up. An empty server, a path starting with "/",
// "localhost" and loopback addresses count as local; another host name does not parse as an
// address and gives false, even if it would resolve to this machine.
bool servidorLocal(const QString &servidor)
{
    const QString s = servidor.trimmed();
    if (s.isEmpty() || s.startsWith(u'/') || s.compare(u"localhost", Qt::CaseInsensitive) == 0)
        return true;
    // An IPv6 address may come in brackets, which QHostAddress does not parse: "[::1]" has 5
    // characters, so mid(1, 3) leaves "::1".
    const QHostAddress direccion(s.startsWith(u'[') && s.endsWith(u']') ? s.mid(1, s.size() - 2) : s);
    return !direccion.isNull() && direccion.isLoopback();
}

// ---------------------------------------------------------------------------------------------
// Connection

Connection::Connection() : m_d(std::make_shared<ConexionInterna>())
{
    m_d->nombreQt = QStringLiteral("kdado_%1").arg(++contadorConexiones);
}

Connection::~Connection()
{
    Close();
}

void Connection::quitarConexionQt()
{
    // Prepared queries hold on to the Qt connection, so they are dropped before it is removed; Qt
    // warns and leaves such queries unusable otherwise.
    m_d->olvidarPreparadas();
    // Only when no handle on it is left (the driver's and the queries' live inside the calls).
    if (QSqlDatabase::contains(m_d->nombreQt))
        QSqlDatabase::removeDatabase(m_d->nombreQt);
}

// On a closed connection the value is only kept, and Open passes it to the driver; on an open one
// it also reaches the driver at once.
void Connection::setCommandTimeout(int segundos)
{
    m_commandTimeout = segundos;
    if (m_d->abierta)
        m_d->controlador->fijarTimeoutComando(segundos);
}

// A name set by setDefaultDatabase hides the one from the connection string until the next
// successful Open clears it. Setting it sends nothing to the server.
QString Connection::DefaultDatabase() const
{
    return m_d->baseDefecto.isEmpty() ? m_d->datos.baseDatos : m_d->baseDefecto;
}

void Connection::setDefaultDatabase(const QString &nombre)
{
    m_d->baseDefecto = nombre;
}

QString Connection::Provider() const
{
    return m_d->datos.proveedor.isEmpty() ? QStringLiteral("SQLOLEDB") : m_d->datos.proveedor;
}

SqlDialecto::Motor Connection::motor() const
{
    return m_d->datos.motor;
}

// Holds the setting for the lifetime of this object. It is a count and not a flag, so with two of
// these nested the end of the inner one takes it from 2 to 1 and the outer one still applies.
Connection::PlanPorValores::PlanPorValores(Connection &cn) : m_d(cn.m_d)
{
    ++m_d->planPorValores;
}

Connection::PlanPorValores::~PlanPorValores()
{
    --m_d->planPorValores;
}

ErrorsCollection &Connection::Errors()
{
    return m_d->errores;
}

// A lost link does not change this answer: the state remains adStateOpen until Close, and
// enlacePerdido tells the two situations apart.
int Connection::State() const
{
    return m_d->abierta ? adStateOpen : adStateClosed;
}

bool Connection::enlacePerdido() const
{
    return m_d->abierta && m_d->perdida;
}

bool Connection::transaccionPerdida() const
{
    return m_d->abierta && m_d->transaccionPerdida;
}

// Unlike the two queries above, this does not ask whether the connection is open. Close leaves the
// flag as it was, so it can still be read afterwards; the next Open that gets past its open check
// clears it.
bool Connection::efectoPosible() const
{
    return m_d->efectoPosible;
}

quint64 Connection::escrituras() const
{
    return m_d->escrituras;
}

// With a positive number the loss is left armed in perdidaTras; zero or less marks the link as
// lost immediately. Open and Close both set the counter back to -1, which disarms it.
void Connection::simularPerdidaConexion(int trasSentencias)
{
    if (trasSentencias > 0)
        m_d->perdidaTras = trasSentencias;
    else
        marcarPerdida(*m_d);
}

void Connection::ponerReparacion(Reparacion reparar)
{
    m_d->reparar = std::move(reparar);
}

void Connection::observarSentencias(Observador observador)
{
    m_d->observador = std::move(observador);
}

namespace {

void tomarClave(ConexionInterna &d, const QString &clave, bool compartido, bool conLaSiguiente)
{
    d.errores.Clear();
    exigirUsable(&d, &d.errores);
    // The transaction is required before the driver is even asked for its lock text, so the rule
    // is the same for an engine that needs no such statement.
    if (d.nivelTx == 0)
        lanzar(&d.errores, Errores::Inespecificado,
               QStringLiteral("Bloquear una clave necesita una transacción abierta."), FuenteConexion);
    const QString texto = d.controlador->textoBloqueo(clave, compartido);
    // An empty text means the driver has nothing to send for this lock, and the call ends without
    // an error.
    if (texto.isEmpty())
        return;
    // A lock asked for with the next statement only waits in the queue, so an error from the
    // server cannot appear in this call. Otherwise it is sent now through enviarPendientes. Open
    // and Close empty the queue.
    if (conLaSiguiente)
        d.bloqueosPendientes << texto;
    else
        enviarPendientes(d, &d.errores, texto);
}

} // namespace

void Connection::bloquearClave(const QString &clave, bool conLaSiguiente)
{
    tomarClave(*m_d, clave, false, conLaSiguiente);
}

void Connection::compartirClave(const QString &clave)
{
    tomarClave(*m_d, clave, true, false);
}

// The user and password given as arguments win over those in the string. An already open
// connection is refused before anything is touched, so its state and its link stay as they were.
void Connection::Open(const QString &cadena, const QString &usuario, const QString &clave, long)
{
    if (m_d->abierta)
        lanzar(&m_d->errores, Errores::ObjetoAbierto,
               QStringLiteral("No se permite esta operación si el objeto está abierto."), FuenteConexion);
    m_d->errores.Clear();
    m_d->efectoPosible = false;
    const QString texto = cadena.isEmpty() ? ConnectionString : cadena;
    DatosConexion d;
    try {
        d = leerCadenaConexion(texto);
    } catch (const ErrorVB &e) {
        lanzar(&m_d->errores, e.Number, e.Description, e.Source);
    }
    if (!usuario.isEmpty())
        d.usuario = usuario;
    if (!clave.isEmpty())
        d.clave = clave;
    // A time limit in the string comes first, and zero counts as given: "Connect Timeout=5" with
    // ConnectionTimeout at 15 uses 5. A negative value falls back to the property.
    const int timeout = d.timeoutConexion >= 0 ? d.timeoutConexion : ConnectionTimeout;

    // The old Qt connection goes before a driver is created under the same name, and the
    // transaction and loss marks are reset so that nothing from an earlier session reaches the new
    // one.
    quitarConexionQt();
    m_d->nivelTx = 0;
    m_d->puntoPendiente = false;
    m_d->inicioPendiente = false;
    m_d->bloqueosPendientes.clear();
    m_d->perdida = false;
    m_d->transaccionPerdida = false;
    m_d->perdidaTras = -1;
    m_d->controlador = crearControlador(d.motor, m_d->nombreQt);
    try {
        m_d->controlador->abrir(d, timeout, m_commandTimeout, &m_d->errores);
    } catch (...) {
        // A connection that did not open leaves no Qt connection behind.
        quitarConexionQt();
        throw;
    }
    // Reached only when the driver has opened, so a failed Open leaves the object closed with its
    // previous data and ConnectionString. The data keeps the user and password actually used,
    // while ConnectionString keeps the text as it was given, without those overrides.
    m_d->datos = d;
    m_d->cadena = texto;
    m_d->abierta = true;
    m_d->baseDefecto.clear();
    ConnectionString = texto;
}

// May be called repeatedly and on a connection that never opened: the first part is then skipped
// and only the Qt connection is removed, if there is one. The destructor relies on this.
void Connection::Close()
{
    if (m_d->abierta) {
        {
            // The inner block matters: the database handle and the query must be destroyed before
            // quitarConexionQt removes the Qt connection by name below.
            m_d->olvidarPreparadas();
            QSqlDatabase db = m_d->db();
            // A transaction whose start is still pending was never sent, so there is nothing to
            // roll back on the server. The result of the ROLLBACK is not looked at, as closing
            // goes on either way.
            if (m_d->nivelTx > 0 && !m_d->inicioPendiente && db.isOpen()) {
                QSqlQuery q(db);
                q.exec(QStringLiteral("ROLLBACK"));
            }
            if (m_d->controlador && db.isOpen() && !m_d->perdida)
                m_d->controlador->antesDeCerrar();
            db.close();
        }
        m_d->abierta = false;
        m_d->nivelTx = 0;
        m_d->puntoPendiente = false;
        m_d->inicioPendiente = false;
        m_d->bloqueosPendientes.clear();
        m_d->perdida = false;
        m_d->transaccionPerdida = false;
        m_d->perdidaTras = -1;
    }
    // Every Qt connection opened for this one goes with its closing.
    quitarConexionQt();
}

namespace {

// Runs what `correr` sends through one executor: the rows changed go to `registrosAfectados` whether
// it ends or raises, and the first row set it produced comes back as a recordset (null when none).
template <class Correr>
std::shared_ptr<Recordset> ejecutarConFilas(ConexionInterna &cn, long *registrosAfectados, Correr &&correr)
{
    Ejecutor ej(cn, &cn.errores);
    try {
        correr(ej);
    } catch (...) {
        if (registrosAfectados)
            *registrosAfectados = ej.afectados;
        throw;
    }
    if (registrosAfectados)
        *registrosAfectados = ej.afectados;
    if (!ej.filas.hay)
        return nullptr;
    auto rs = std::make_shared<Recordset>();
    // The rows are moved out of the executor, so it must not be asked for them again. The
    // recordset receives the rows themselves and not the connection.
    rs->abrirDesdeFilas(std::move(ej.filas.campos), std::move(ej.filas.filas));
    return rs;
}

} // namespace

// The affected count is set to zero before anything can fail, so the caller never reads a leftover
// value. A null pointer means the caller does not want it.
std::shared_ptr<Recordset> Connection::Execute(const QString &texto, long *registrosAfectados, long)
{
    if (registrosAfectados)
        *registrosAfectados = 0;
    m_d->errores.Clear();
    // A rollback of a lost transaction is answered here, ahead of conReparacion and the usable
    // check, since it needs no link. The text is read with no error collection, so a failed
    // reading leaves no entry behind before the second one reports it.
    if (m_d->transaccionPerdida || m_d->deshacerPendiente) {
        try {
            if (deshacerPerdida(*m_d, reescribirO(texto, *m_d->controlador, nullptr)))
                return nullptr;
        } catch (const ErrorVB &) {
            // The same reading below refuses a text that cannot be read, with its error.
        }
    }
    return conReparacion(*m_d, [&] {
        m_d->errores.Clear();
        exigirUsable(m_d.get(), &m_d->errores);
        const QList<Instruccion> instrucciones = reescribirO(texto, *m_d->controlador, &m_d->errores);
        return ejecutarConFilas(*m_d, registrosAfectados, [&](Ejecutor &ej) { ej.ejecutar(instrucciones); });
    });
}

// The statements go to the executor as they are, without reescribirO, so they must already be in
// the language of the engine. There is no conReparacion either: a failure goes straight to the
// caller.
void Connection::ejecutarDelMotor(const QStringList &sentencias)
{
    m_d->errores.Clear();
    exigirUsable(m_d.get(), &m_d->errores);
    QList<Instruccion> instrucciones;
    for (const QString &s : sentencias) {
        Instruccion i;
        i.sql = s;
        instrucciones << i;
    }
    Ejecutor ej(*m_d, &m_d->errores);
    ej.ejecutar(instrucciones);
}

namespace {
// Runs a text through `ej` with `valores` bound to its "?" markers; a text with values must be one
// statement (its values would otherwise go to each of them).
void ejecutarConValores(ConexionInterna &cn, Ejecutor &ej, const QString &texto, const QList<Valor> &valores)
{
    const QList<Instruccion> instrucciones = reescribirO(texto, *cn.controlador, &cn.errores);
    // The kind is checked as well as the number: a lone transaction instruction cannot carry
    // values either. A text without values may hold several statements. The check precedes any
    // sending, so a refused text has no effect.
    if (!valores.isEmpty() &&
        (instrucciones.size() != 1 || instrucciones.constFirst().tipo != Instruccion::Tipo::Sentencia))
        lanzar(&cn.errores, Errores::ErrorEnComando,
               QStringLiteral("Los valores enlazados necesitan un texto de una sola sentencia."),
               cn.controlador->fuente(), Errores::NativoSintaxis);
    // The same executor serves all the sentences of a script, so the values of the previous one
    // must be removed before these are added.
    ej.parametros.clear();
    for (const Valor &v : valores)
        ej.parametros << paraEnlazar(v, *cn.controlador);
    ej.ejecutar(instrucciones);
}
} // namespace

std::shared_ptr<Recordset> Connection::Execute(const QString &texto, const QList<Valor> &valores,
                                               long *registrosAfectados)
{
    // Without values this is the plain form, which also handles the rollback of a lost
    // transaction. That step is not needed below, since ejecutarConValores refuses a rollback with
    // values.
    if (valores.isEmpty())
        return Execute(texto, registrosAfectados);
    if (registrosAfectados)
        *registrosAfectados = 0;
    return conReparacion(*m_d, [&] {
        m_d->errores.Clear();
        exigirUsable(m_d.get(), &m_d->errores);
        return ejecutarConFilas(*m_d, registrosAfectados,
                                [&](Ejecutor &ej) { ejecutarConValores(*m_d, ej, texto, valores); });
    });
}

// The script is handed to conReparacion as one unit and uses a single executor throughout. It
// opens no transaction of its own, so callers wanting all or nothing must call BeginTrans first.
// Rows produced by its sentences are not returned.
void Connection::Execute(const Guion &guion, long *registrosAfectados)
{
    if (registrosAfectados)
        *registrosAfectados = 0;
    conReparacion(*m_d, [&] {
        m_d->errores.Clear();
        exigirUsable(m_d.get(), &m_d->errores);
        Ejecutor ej(*m_d, &m_d->errores);
        try {
            for (const Sentencia &s : guion)
                ejecutarConValores(*m_d, ej, s.texto, s.valores);
        } catch (...) {
            if (registrosAfectados)
                *registrosAfectados = ej.afectados;
            throw;
        }
        if (registrosAfectados)
            *registrosAfectados = ej.afectados;
    });
}

namespace {
void instruccionDeTransaccion(ConexionInterna &cn, Instruccion::Tipo tipo)
{
    cn.errores.Clear();
    Instruccion p;
    p.tipo = tipo;
    // Tried before the usable check, so that code which rolls back after a failure gets through
    // even if the link is still down.
    if (deshacerPerdida(cn, {p}))
        return;
    exigirUsable(&cn, &cn.errores);
    Ejecutor(cn, &cn.errores).ejecutar({p});
}
} // namespace

int Connection::BeginTrans()
{
    // An outermost transaction that finds the link lost has sent nothing: it begins on a new one.
    if (m_d->nivelTx == 0)
        conReparacion(*m_d, [&] { instruccionDeTransaccion(*m_d, Instruccion::Tipo::IniciarTransaccion); });
    else
        instruccionDeTransaccion(*m_d, Instruccion::Tipo::IniciarTransaccion);
    return m_d->nivelTx;
}

void Connection::CommitTrans()
{
    instruccionDeTransaccion(*m_d, Instruccion::Tipo::ConfirmarTransaccion);
}

void Connection::RollbackTrans()
{
    instruccionDeTransaccion(*m_d, Instruccion::Tipo::DeshacerTransaccion);
}

int Connection::nivelTransaccion() const
{
    return m_d->nivelTx;
}

// Zero means that no transaction is open; the number stored from an earlier one is not given out.
quint64 Connection::transaccionActual() const
{
    return m_d->nivelTx > 0 ? m_d->transaccion : 0;
}

// Restrictions go by position: 2 is the table and 3 the column, and positions 0 and 1 are not
// read. A short list is accepted, with the absent ones taken as empty. The table is passed to the
// driver, while the column is compared here without regard to case.
std::shared_ptr<Recordset> Connection::OpenSchema(int esquema, const QList<Valor> &restricciones)
{
    // A schema look-up is a read: a lost link is repaired and it runs again.
    return conReparacion(*m_d, [&]() -> std::shared_ptr<Recordset> {
        m_d->errores.Clear();
        exigirUsable(m_d.get(), &m_d->errores);
        // Never a null text: bound as a parameter, a null text would be SQL NULL and match nothing.
        auto restriccion = [&](int i) {
            const QString r = i < restricciones.size() ? restricciones[i].textoNoNulo().trimmed() : QString();
            return r.isNull() ? QStringLiteral("") : r;
        };
        Controlador &motor = *m_d->controlador;
        std::vector<std::vector<Valor>> filas;
        std::vector<Recordset::Campo> campos;
        auto campo = [](const char *n, int tipo, long tam = 0) {
            Recordset::Campo c;
            c.nombre = QString::fromLatin1(n);
            c.nombreServidor = c.nombre;
            c.tipo = tipo;
            c.tamano = tam;
            return c;
        };
        const QString catalogo = motor.catalogo(m_d->datos);
        // An object without a schema shows NULL in TABLE_SCHEMA, not an empty text.
        auto nombreEsquema = [](const QString &esq) { return esq.isEmpty() ? Valor::Null() : Valor(esq); };

        if (esquema == adSchemaTables) {
            campos = {campo("TABLE_CATALOG", adVarWChar, 128), campo("TABLE_SCHEMA", adVarWChar, 128),
                      campo("TABLE_NAME", adVarWChar, 128), campo("TABLE_TYPE", adVarWChar, 32)};
            for (const TablaEsquema &t : motor.tablas(restriccion(2), &m_d->errores))
                filas.push_back({Valor(catalogo), nombreEsquema(t.esquema), Valor(t.nombre),
                                 Valor(t.vista ? QStringLiteral("VIEW") : QStringLiteral("TABLE"))});
        } else if (esquema == adSchemaColumns || esquema == adSchemaPrimaryKeys) {
            // Primary keys share the layout of the columns, but list only columns with a key
            // position above 0, and ORDINAL_POSITION then holds that position. A column that is
            // fifth in its table and first in the key gives 5 in one listing and 1 in the other.
            const bool claves = esquema == adSchemaPrimaryKeys;
            campos = {campo("TABLE_CATALOG", adVarWChar, 128),
                      campo("TABLE_SCHEMA", adVarWChar, 128),
                      campo("TABLE_NAME", adVarWChar, 128),
                      campo("COLUMN_NAME", adVarWChar, 128),
                      campo("ORDINAL_POSITION", adInteger, 4),
                      campo("DATA_TYPE", adSmallInt, 2),
                      campo("CHARACTER_MAXIMUM_LENGTH", adInteger, 4),
                      campo("IS_NULLABLE", adBoolean, 2)};
            const QString columna = restriccion(3);
            for (const ColumnaEsquema &c : motor.columnas(restriccion(2), &m_d->errores)) {
                if (claves && c.posicionClave <= 0)
                    continue;
                if (!columna.isEmpty() && c.nombre.compare(columna, Qt::CaseInsensitive) != 0)
                    continue;
                const SqlDialecto::TipoAdo ta = SqlDialecto::tipoAdoDeclarado(c.tipoDeclarado, motor.motor());
                const bool texto = conversionDe(ta.tipo) == Conv::Texto;
                // The values must follow the order of the fields declared above, as they are
                // matched by position. The maximum length is filled in only for text types and is
                // NULL for the rest.
                filas.push_back({Valor(catalogo), nombreEsquema(c.esquema), Valor(c.tabla), Valor(c.nombre),
                                 Valor(claves ? c.posicionClave : c.orden), Valor(std::int16_t(ta.tipo)),
                                 texto ? Valor(int(ta.tamano)) : Valor::Null(), Valor(c.nulos)});
            }
            if (claves)
                std::stable_sort(filas.begin(), filas.end(), [](const auto &a, const auto &b) {
                    return a[2].textoNoNulo() == b[2].textoNoNulo() ? a[4].CLng() < b[4].CLng() : false;
                });
        } else {
            lanzar(&m_d->errores, 3251, QStringLiteral("El proveedor no admite la operación solicitada."),
                   FuenteConexion);
        }
        auto rs = std::make_shared<Recordset>();
        for (auto &c : campos)
            c.conv = Conv::Ninguna;
        rs->abrirDesdeFilas(std::move(campos), std::move(filas));
        return rs;
    });
}

} // namespace ADODB
