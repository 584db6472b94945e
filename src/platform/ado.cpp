#include "platform/ado.h"

#include "platform/ado_motor.h"
#include "platform/sqldialecto.h"

#include <list>
#include <optional>
#include <QAtomicInteger>
#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlField>
#include <QSqlRecord>
#include <QStandardPaths>
#include <utility>

using SqlDialecto::Instruccion;

namespace ADODB {

using namespace interno;

// ---------------------------------------------------------------------------------------------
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
    QString baseDefecto;
    ErrorsCollection errores;
    // The driver of the engine last opened (none before the first Open).
    std::unique_ptr<Controlador> controlador;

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
    };
    std::list<std::pair<QString, Preparada>> preparadas;
    QHash<QString, decltype(preparadas)::iterator> indicePreparadas;
    // The schema version the kept statements were compiled under (see Controlador::versionEsquema).
    qint64 versionPreparadas = -1;

    // The prepared statement of `sql`, prepared now when it is not kept; null when the engine keeps
    // none or the text does not prepare (the caller then runs it the usual way, which reports why).
    Preparada *preparada(const QString &sql)
    {
        if (!controlador || !controlador->guardaPreparadas())
            return nullptr;
        const qint64 version = controlador->versionEsquema();
        if (version != versionPreparadas || version < 0) {
            indicePreparadas.clear();
            preparadas.clear();
            versionPreparadas = version;
        }
        auto it = indicePreparadas.constFind(sql);
        if (it != indicePreparadas.constEnd()) {
            preparadas.splice(preparadas.begin(), preparadas, *it);
            return &preparadas.front().second;
        }
        auto q = std::make_unique<QSqlQuery>(db());
        q->setForwardOnly(controlador->lecturaSoloAvance());
        controlador->prepararConsulta(*q);
        if (!q->prepare(sql))
            return nullptr;
        Preparada p;
        p.q = std::move(q);
        preparadas.emplace_front(sql, std::move(p));
        indicePreparadas.insert(sql, preparadas.begin());
        if (preparadas.size() > MaxPreparadas) {
            indicePreparadas.remove(preparadas.back().first);
            preparadas.pop_back();
        }
        return &preparadas.front().second;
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
    quint64 ultimoNombre = 0;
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
        liberacionesPendientes.clear();
    }
};

namespace {

QString claveNormal(QString k)
{
    return k.trimmed().toLower().remove(u' ');
}

// A local date and time. Building a local QDateTime asks the operating system for the zone's
// offset on every call, which dominates reading a result with dates; the offset of each day is
// asked once and the value carries it as a fixed offset (the same instant, fields and text).
QDateTime fechaLocal(const QDate &fecha, const QTime &hora)
{
    thread_local QHash<qint64, int> desplazamientos;
    const qint64 dia = fecha.toJulianDay();
    auto it = desplazamientos.constFind(dia);
    if (it == desplazamientos.constEnd()) {
        if (desplazamientos.size() > 4096)
            desplazamientos.clear();
        it = desplazamientos.insert(dia, QDateTime(fecha, QTime(12, 0)).offsetFromUtc());
    }
    return QDateTime(fecha, hora, Qt::OffsetFromUTC, *it);
}

// Fast reading of the ISO text SQLite keeps dates in: yyyy-MM-dd[ HH:mm[:ss[.zzz]]] (or a "T").
std::optional<QDateTime> leerFechaIso(const QString &s)
{
    const int n = int(s.size());
    auto dig = [&](int i, int cuantos, int &v) {
        if (i + cuantos > n)
            return false;
        v = 0;
        for (int k = 0; k < cuantos; ++k) {
            const char16_t c = s[i + k].unicode();
            if (c < u'0' || c > u'9')
                return false;
            v = v * 10 + (c - u'0');
        }
        return true;
    };
    int a, m, d, h = 0, mi = 0, se = 0, ms = 0;
    if (n < 10 || !dig(0, 4, a) || s[4] != u'-' || !dig(5, 2, m) || s[7] != u'-' || !dig(8, 2, d))
        return std::nullopt;
    if (n > 10) {
        if ((s[10] != u' ' && s[10] != u'T') || !dig(11, 2, h) || n < 16 || s[13] != u':' || !dig(14, 2, mi))
            return std::nullopt;
        if (n > 16) {
            if (s[16] != u':' || !dig(17, 2, se))
                return std::nullopt;
            if (n > 19 && s[19] == u'.') {
                int frac = 0, digitos = 0;
                for (int i = 20; i < n && s[i].unicode() >= u'0' && s[i].unicode() <= u'9'; ++i, ++digitos)
                    if (digitos < 3)
                        frac = frac * 10 + (s[i].unicode() - u'0');
                for (int k = digitos; k < 3; ++k)
                    frac *= 10;
                ms = frac;
            }
        }
    }
    const QDate fecha(a, m, d);
    const QTime hora(h, mi, se, ms);
    if (!fecha.isValid() || !hora.isValid())
        return std::nullopt;
    return fechaLocal(fecha, hora);
}

using Conv = Recordset::Campo::Conversion;

Conv conversionDe(int tipo)
{
    switch (tipo) {
    case adBoolean:
        return Conv::Booleano;
    case adCurrency:
        return Conv::Moneda;
    case adDate:
    case adDBDate:
    case adDBTime:
    case adDBTimeStamp:
        return Conv::Fecha;
    case adSmallInt:
    case adTinyInt:
    case adUnsignedTinyInt:
        return Conv::Entero16;
    case adInteger:
        return Conv::Entero32;
    case adBigInt:
        return Conv::Entero64;
    case adDouble:
    case adSingle:
    case adNumeric:
    case adDecimal:
        return Conv::Doble;
    case adChar:
    case adWChar:
    case adVarChar:
    case adVarWChar:
    case adLongVarChar:
    case adLongVarWChar:
    case adBSTR:
        return Conv::Texto;
    default:
        return Conv::Ninguna;
    }
}

Valor convertir(const QVariant &v, Conv c)
{
    if (v.isNull())
        return Valor::Null();
    switch (c) {
    case Conv::Texto:
        if (v.typeId() == QMetaType::QString)
            return Valor(v.toString());
        break;
    case Conv::Booleano:
        if (v.typeId() == QMetaType::Bool)
            return Valor(v.toBool());
        return Valor(v.toLongLong() != 0);
    case Conv::Moneda:
        if (v.typeId() == QMetaType::QString)
            return Valor(Moneda::desdeInvariante(v.toString()));
        if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
            return Valor(Moneda(std::int64_t(v.toLongLong())));
        return Valor(Moneda::desdeDouble(v.toDouble()));
    case Conv::Fecha:
        if (v.typeId() == QMetaType::QDateTime)
            return Valor(v.toDateTime());
        if (v.typeId() == QMetaType::QDate)
            return Valor(fechaLocal(v.toDate(), QTime(0, 0)));
        if (v.typeId() == QMetaType::QString) {
            if (auto f = leerFechaIso(v.toString()))
                return Valor(*f);
            return Valor(v.toString());
        }
        break;
    case Conv::Entero16:
        return Valor(std::int16_t(v.toInt()));
    case Conv::Entero32:
        return Valor(int(v.toLongLong()));
    case Conv::Entero64:
        return Valor(std::int64_t(v.toLongLong()));
    case Conv::Doble:
        if (v.typeId() == QMetaType::QString) {
            bool ok = false;
            const double d = v.toString().toDouble(&ok);
            return ok ? Valor(d) : Valor(v.toString());
        }
        return Valor(v.toDouble());
    case Conv::Ninguna:
        break;
    }
    return Valor::desdeQVariant(v);
}

// The same as convertir() for a cell read straight from the engine, without a QVariant for the
// usual pairs of cell and column type.
Valor convertirCrudo(interno::Controlador::CeldaCruda &c, Conv conv)
{
    using Clase = interno::Controlador::CeldaCruda::Clase;
    switch (c.clase) {
    case Clase::Nulo:
        return Valor::Null();
    case Clase::Texto:
        if (conv == Conv::Texto || conv == Conv::Ninguna)
            return Valor(std::move(c.texto));
        if (conv == Conv::Fecha) {
            if (auto f = leerFechaIso(c.texto))
                return Valor(*f);
            return Valor(std::move(c.texto));
        }
        return convertir(QVariant(std::move(c.texto)), conv);
    case Clase::Entero:
        switch (conv) {
        case Conv::Entero16:
            return Valor(std::int16_t(int(c.entero)));
        case Conv::Entero32:
            return Valor(int(c.entero));
        case Conv::Entero64:
        case Conv::Ninguna:
            return Valor(std::int64_t(c.entero));
        default:
            return convertir(QVariant(qlonglong(c.entero)), conv);
        }
    case Clase::Real:
        if (conv == Conv::Doble || conv == Conv::Ninguna)
            return Valor(c.real);
        if (conv == Conv::Moneda)
            return Valor(Moneda::desdeDouble(c.real));
        return convertir(QVariant(c.real), conv);
    case Clase::Bytes:
        return convertir(QVariant(std::move(c.bytes)), conv);
    }
    return Valor::Null();
}

// A value as the engines take it when bound to a statement.
QVariant paraEnlazar(const Valor &v, const Controlador &motor)
{
    const auto &d = v.dato();
    if (v.esEmpty() || v.esNull())
        return QVariant(QMetaType(QMetaType::QString));
    if (const bool *b = std::get_if<bool>(&d))
        return QVariant(int(*b ? 1 : 0));
    if (const Moneda *m = std::get_if<Moneda>(&d))
        return QVariant(m->textoInvariante());
    if (const QDateTime *f = std::get_if<QDateTime>(&d))
        return motor.fechaParaEnlazar(*f);
    return v.aQVariant();
}

QString citarIdentificador(const QString &nombre)
{
    QString n = nombre;
    n.replace(u'"', QStringLiteral("\"\""));
    return u'"' + n + u'"';
}

QAtomicInteger<quint64> contadorConexiones{0};
QAtomicInteger<quint64> contadorTransacciones{0};

} // namespace

const Error &ErrorsCollection::Item(int i) const
{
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
    const QString timeout = primero({"connecttimeout", "timeout"});
    if (!timeout.isEmpty())
        d.timeoutConexion = timeout.toInt();
    const QString fuenteDatos = primero({"datasource"});
    const QString prov = d.proveedor.toLower();
    if (prov.contains(u"oracle") || prov.startsWith(u"msdaora") || d.servidor.contains(u'#') ||
        prov.contains(u"jet") || prov.contains(u"msdasql")) {
        throw ErrorVB(Errores::ProveedorNoEncontrado,
                      QStringLiteral("No se encuentra el proveedor \"%1\": este sistema trabaja con bases "
                                     "SQLite y servidores PostgreSQL.")
                          .arg(d.proveedor),
                      FuenteConexion);
    }
    if (prov == u"sqlite" || d.servidor.compare(u"sqlite", Qt::CaseInsensitive) == 0 ||
        (d.servidor.isEmpty() && prov != u"postgresql"))
        datosConexionSQLite(d, fuenteDatos);
    else
        datosConexionPostgres(d, fuenteDatos);
    return d;
}

// ---------------------------------------------------------------------------------------------
// Execution shared by the connection and its recordsets.

namespace {

struct FilasLeidas {
    bool hay = false;
    std::vector<Recordset::Campo> campos;
    Recordset::Filas filas;
};

// The field of an expression: the type the engine gives its values, kept as they come.
void campoDeExpresion(Recordset::Campo &c, const QSqlField &f, const Controlador &motor)
{
    SqlDialecto::TipoAdo t;
    switch (f.metaType().id()) {
    case QMetaType::Int:
        t = {adInteger, 4};
        break;
    case QMetaType::LongLong:
        t = {motor.tipoEnteroLargo(), 8};
        break;
    case QMetaType::Double:
        t = {adDouble, 8};
        break;
    case QMetaType::Bool:
        t = {adBoolean, 2};
        break;
    case QMetaType::QDateTime:
        t = {adDBTimeStamp, 16};
        break;
    case QMetaType::QDate:
        t = {adDBDate, 6};
        break;
    case QMetaType::QByteArray:
        t = {adLongVarBinary, 0};
        break;
    default:
        t = {adVarWChar, 0};
        break;
    }
    c.conv = Conv::Ninguna; // keep what the engine returns for each value
    c.tipo = t.tipo;
    c.tamano = t.tamano;
}

// The fields of the rows of an executed query; `expresiones`, when given, receives the places of
// the columns that are expressions.
std::vector<Recordset::Campo> camposDe(ConexionInterna &cn, QSqlQuery &q,
                                       std::vector<int> *expresiones = nullptr)
{
    Controlador &motor = *cn.controlador;
    const QSqlRecord rec = q.record();
    std::vector<Recordset::Campo> campos(size_t(rec.count()));
    const std::vector<QString> declarados = motor.tiposDeclarados(q, rec.count());
    for (int i = 0; i < rec.count(); ++i) {
        Recordset::Campo &c = campos[size_t(i)];
        c.nombre = rec.fieldName(i);
        const QString &declarado = declarados[size_t(i)];
        SqlDialecto::TipoAdo t;
        if (!declarado.isEmpty())
            t = SqlDialecto::tipoAdoDeclarado(declarado, motor.motor());
        if (t.tipo == 0) {
            campoDeExpresion(c, rec.field(i), motor);
            if (expresiones)
                expresiones->push_back(i);
            continue;
        }
        c.tipo = t.tipo;
        c.tamano = t.tamano;
        c.conv = conversionDe(t.tipo);
    }
    return campos;
}

// The same for a statement the connection keeps compiled: the fields read on its first run, with
// the expressions' types of this run.
std::vector<Recordset::Campo> camposDe(ConexionInterna &cn, ConexionInterna::Preparada &p)
{
    if (!p.conCampos) {
        p.expresiones.clear();
        p.campos = camposDe(cn, *p.q, &p.expresiones);
        p.conCampos = true;
        return p.campos;
    }
    std::vector<Recordset::Campo> campos = p.campos;
    if (!p.expresiones.empty()) {
        const QSqlRecord rec = p.q->record();
        for (const int i : p.expresiones)
            campoDeExpresion(campos[size_t(i)], rec.field(i), *cn.controlador);
    }
    return campos;
}

// The link is lost: whatever transaction was open is gone with it.
void marcarPerdida(ConexionInterna &cn)
{
    cn.olvidarPreparadas();
    cn.puntoPendiente = false;
    cn.inicioPendiente = false;
    cn.bloqueosPendientes.clear();
    cn.perdida = true;
    cn.perdidaTras = -1;
    if (cn.nivelTx > 0)
        cn.transaccionPerdida = cn.deshacerPendiente = true;
    cn.nivelTx = 0;
}

// The error of a failed operation of the engine, with the state of the link looked at: a link
// found lost is marked so, whatever the driver reported.
Error errorDeConexion(ConexionInterna &cn, const QSqlError &qe)
{
    const bool caido = cn.controlador->enlaceCaido();
    if (caido)
        marcarPerdida(cn);
    return cn.controlador->traducir(qe, caido);
}

// The commands that wait for the next text (the transaction's BEGIN, locks), followed by `extra`
// when given, sent now in one round trip, before a text that does not carry them. Failures are
// recorded and raised.
void enviarPendientes(ConexionInterna &cn, ErrorsCollection *errores, const QString &extra = {})
{
    QStringList comandos;
    if (cn.inicioPendiente)
        comandos << cn.controlador->inicioTransaccion();
    comandos << cn.bloqueosPendientes;
    if (!extra.isEmpty())
        comandos << extra;
    cn.inicioPendiente = false;
    cn.bloqueosPendientes.clear();
    if (comandos.isEmpty())
        return;
    QSqlQuery q(cn.db());
    bool ok = q.exec(comandos.join(QStringLiteral(";\n")));
    for (qsizetype i = 1; ok && i < comandos.size(); ++i)
        ok = q.nextResult();
    if (!ok)
        lanzarError(errores, errorDeConexion(cn, q.lastError()));
}

class Ejecutor {
public:
    Ejecutor(ConexionInterna &cn, ErrorsCollection *errores)
        : m_cn(cn), m_motor(*cn.controlador), m_errores(errores)
    {
    }

    long afectados = 0;
    FilasLeidas filas;
    // Values bound to the "?" markers of the statement, in order (none: the text runs as it is).
    QList<QVariant> parametros;
    // Or, on an engine that compiles on the server, the values of the markers as the statement's
    // text writes them (see Instruccion::literales): they go as written in the run of the compiled
    // statement.
    const QStringList *literales = nullptr;

    void ejecutar(const QList<Instruccion> &instrucciones)
    {
        for (const Instruccion &p : instrucciones)
            instruccion(p);
    }

    // Runs one statement; true when it ran. On failure the error is recorded and raised.
    // `recompilada`: the run again of a statement whose compiled form the server refused as out of
    // date.
    // `sinCompilar`, for a statement run with `literales`: set (and nothing raised) when the server
    // refused to compile it, so that the caller runs it as written.
    void sentencia(const QString &sql, bool recompilada = false, bool *sinCompilar = nullptr)
    {
        QSqlDatabase db = m_cn.db();
        const bool puntoGuardado = m_motor.sentenciaBajoPuntoGuardado() && m_cn.nivelTx > 0;
        // A statement with values on an engine that compiles on the server runs by the name it is
        // compiled under in the session; compiled now (PREPARE in the same text) when it is not yet.
        QString nombre;
        QString preparacion;
        const qsizetype cuantos = literales ? literales->size() : parametros.size();
        if (cuantos > 0 && m_motor.preparaEnServidor()) {
            nombre = m_cn.nombreEnServidor(sql);
            if (nombre.isEmpty()) {
                const QString n = m_cn.nombreNuevo();
                preparacion = m_motor.textoPreparacion(n, sql, cuantos);
                if (!preparacion.isEmpty())
                    nombre = n;
            }
        }
        if (literales && nombre.isEmpty()) {
            // Not compiled: as written.
            if (sinCompilar)
                *sinCompilar = true;
            return;
        }
        const bool enServidor = !nombre.isEmpty();
        // The savepoint travels with the statement, after the release of the previous one: one
        // round trip. The engine runs the commands in order and stops at the first that fails; the
        // result is the statement's.
        // The BEGIN of the transaction and the locks waiting for this statement go first, the same
        // way; then the freeing of compiled statements dropped, and the compiling of this one.
        QString texto;
        int previos = 0; // commands sent before the statement
        if (m_cn.inicioPendiente) {
            texto += m_motor.inicioTransaccion() + QStringLiteral(";\n");
            ++previos;
            m_cn.inicioPendiente = false;
        }
        if (puntoGuardado && m_cn.puntoPendiente) {
            texto += QStringLiteral("RELEASE SAVEPOINT kd_sentencia;\n");
            ++previos;
        }
        for (const QString &b : std::as_const(m_cn.bloqueosPendientes)) {
            texto += b + QStringLiteral(";\n");
            ++previos;
        }
        m_cn.bloqueosPendientes.clear();
        QStringList liberadas;
        const int primeraLiberada = previos;
        if (enServidor) {
            liberadas = std::exchange(m_cn.liberacionesPendientes, {});
            for (const QString &n : std::as_const(liberadas)) {
                texto += m_motor.textoLiberacion(n) + QStringLiteral(";\n");
                ++previos;
            }
        }
        if (puntoGuardado) {
            texto += QStringLiteral("SAVEPOINT kd_sentencia;\n");
            ++previos;
            m_cn.puntoPendiente = false;
        }
        const int indicePreparacion = previos;
        if (!preparacion.isEmpty()) {
            texto += preparacion + QStringLiteral(";\n");
            ++previos;
        }
        texto += !enServidor ? sql
                 : literales
                     ? QStringLiteral("EXECUTE %1 (%2)").arg(nombre, literales->join(QStringLiteral(", ")))
                     : m_motor.textoEjecucion(nombre, parametros);
        // A statement the engine keeps compiled runs again with its values bound by position.
        ConexionInterna::Preparada *entrada = previos == 0 && !enServidor ? m_cn.preparada(sql) : nullptr;
        QSqlQuery *guardada = entrada ? entrada->q.get() : nullptr;
        std::optional<QSqlQuery> propia;
        if (!guardada) {
            propia.emplace(db);
            propia->setForwardOnly(m_motor.lecturaSoloAvance());
            m_motor.prepararConsulta(*propia);
        }
        QSqlQuery &q = guardada ? *guardada : *propia;
        // A kept statement is reset once read, whatever happens meanwhile, so that it holds nothing
        // of the database between runs.
        struct Reinicio {
            QSqlQuery *q;
            ~Reinicio()
            {
                if (q)
                    q->finish();
            }
        } reinicio{guardada};
        // Each command gives its own result: the statement's is the last one. Bound values go with a
        // prepared statement, which holds one command: the savepoint commands go before it alone.
        QSqlError falla;
        int hechos = 0; // commands of the text that ran, for a text run whole
        auto correr = [&] {
            if (guardada) {
                for (int i = 0; i < parametros.size(); ++i)
                    q.bindValue(i, parametros[i]);
                if (q.exec())
                    return true;
                falla = q.lastError();
                reinicio.q = nullptr;
                m_cn.olvidarPreparada(sql);
                return false;
            }
            if ((parametros.isEmpty() && !literales) || enServidor) {
                if (!q.exec(texto)) {
                    falla = q.lastError();
                    return false;
                }
                for (hechos = 1; hechos <= previos; ++hechos)
                    if (!q.nextResult()) {
                        falla = q.lastError();
                        return false;
                    }
                return true;
            }
            if (previos > 0) {
                QSqlQuery p(db);
                if (!p.exec(texto.left(texto.size() - sql.size()))) {
                    falla = p.lastError();
                    return false;
                }
                for (int i = 1; i < previos; ++i)
                    if (!p.nextResult()) {
                        falla = p.lastError();
                        return false;
                    }
            }
            bool ok = q.prepare(sql);
            for (const QVariant &v : parametros)
                q.addBindValue(v);
            ok = ok && q.exec();
            if (!ok)
                falla = q.lastError();
            return ok;
        };
        const bool ok = correr();
        if (enServidor) {
            // What the server did of the freeing and the compiling: both stand whatever follows
            // (a rollback undoes neither); what did not run is still to do.
            const int corridos = ok ? previos + 1 : hechos;
            for (int i = 0; i < liberadas.size(); ++i)
                if (primeraLiberada + i >= corridos)
                    m_cn.liberacionesPendientes << liberadas[i];
            if (!preparacion.isEmpty() && indicePreparacion < corridos)
                m_cn.guardarEnServidor(sql, nombre);
        }
        if (!ok) {
            const QSqlError qe = falla;
            const bool caido = m_motor.enlaceCaido();
            if (puntoGuardado && !caido) {
                // A failed release or savepoint leaves the transaction aborted too: back to the
                // savepoint that holds, the previous statement's when this one's was not made.
                QSqlQuery r(db);
                r.exec(QStringLiteral("ROLLBACK TO SAVEPOINT kd_sentencia"));
                r.exec(QStringLiteral("RELEASE SAVEPOINT kd_sentencia"));
            }
            if (caido)
                marcarPerdida(m_cn);
            // The statement's tables changed since the session compiled it (a column added, say):
            // it failed before doing anything, and compiled again it runs.
            if (!caido && enServidor && preparacion.isEmpty() && !recompilada && hechos == previos &&
                m_motor.compilacionVencida(qe)) {
                m_cn.olvidarEnServidor(sql);
                sentencia(sql, true, sinCompilar);
                return;
            }
            // The server refused to compile the marked statement (nothing of it ran): it runs as
            // written, now and from now on.
            if (!caido && literales && sinCompilar && !preparacion.isEmpty() && hechos == indicePreparacion) {
                if (m_cn.sinCompilar.size() >= 1024)
                    m_cn.sinCompilar.clear();
                m_cn.sinCompilar.insert(sql);
                *sinCompilar = true;
                return;
            }
            lanzarError(m_errores, m_motor.traducir(qe, caido));
        }
        if (q.isSelect()) {
            if (!filas.hay) {
                filas.hay = true;
                filas.campos = entrada && reinicio.q ? camposDe(m_cn, *entrada) : camposDe(m_cn, q);
                const size_t n = filas.campos.size();
                std::vector<Conv> conv(n);
                for (size_t i = 0; i < n; ++i)
                    conv[i] = filas.campos[i].conv;
                filas.filas.columnas = n;
                // The first row through Qt; the rest straight from the engine where it can.
                std::unique_ptr<Controlador::LectorCrudo> crudo;
                while (!crudo && q.next()) {
                    Valor *fila = filas.filas.nuevaFila();
                    for (size_t i = 0; i < n; ++i)
                        fila[i] = convertir(q.value(int(i)), conv[i]);
                    crudo = m_motor.lectorCrudo(q);
                    if (!crudo)
                        while (q.next()) {
                            fila = filas.filas.nuevaFila();
                            for (size_t i = 0; i < n; ++i)
                                fila[i] = convertir(q.value(int(i)), conv[i]);
                        }
                }
                if (crudo) {
                    Controlador::CeldaCruda c;
                    while (crudo->siguiente()) {
                        Valor *fila = filas.filas.nuevaFila();
                        for (size_t i = 0; i < n; ++i) {
                            crudo->celda(int(i), c);
                            fila[i] = convertirCrudo(c, conv[i]);
                        }
                    }
                }
            }
        } else {
            const int n = q.numRowsAffected();
            if (n > 0)
                afectados += n;
        }
        if (puntoGuardado)
            m_cn.puntoPendiente = true;
    }

private:
    void crudo(const QString &sql)
    {
        QSqlQuery q(m_cn.db());
        if (!q.exec(sql))
            lanzarError(m_errores, errorDeConexion(m_cn, q.lastError()));
    }

    // For tests: the link breaks before a statement once the statements pending have run.
    void perdidaSimulada()
    {
        if (m_cn.perdidaTras > 0) {
            --m_cn.perdidaTras;
        } else if (m_cn.perdidaTras == 0) {
            marcarPerdida(m_cn);
            lanzar(m_errores, Errores::Inespecificado, QStringLiteral("Error general de red."),
                   m_motor.fuente(), Errores::NativoRedPerdida, QStringLiteral("08S01"));
        }
    }

    void instruccion(const Instruccion &p)
    {
        switch (p.tipo) {
        case Instruccion::Tipo::Sentencia:
            if (!p.sql.trimmed().isEmpty()) {
                perdidaSimulada();
                if (!p.lectura)
                    m_cn.posibleEfecto();
                // A statement of a repeated form runs its marked translation with its values bound,
                // where the engine takes them so (one compiled statement for the whole form).
                if (!p.sqlMarcado.isEmpty() && parametros.isEmpty()) {
                    QList<QVariant> valores;
                    if (m_motor.valoresDeLiterales(p.literales, valores)) {
                        parametros = std::move(valores);
                        struct Limpieza {
                            QList<QVariant> &lista;
                            ~Limpieza() { lista.clear(); }
                        } limpieza{parametros};
                        sentencia(p.sqlMarcado);
                        break;
                    }
                    // A server engine compiles the form once for the session and runs it with the
                    // values as the statement writes them.
                    if (m_motor.preparaEnServidor() && !m_cn.sinCompilar.contains(p.sqlMarcado)) {
                        literales = &p.literales;
                        struct Limpieza {
                            const QStringList *&l;
                            ~Limpieza() { l = nullptr; }
                        } limpieza{literales};
                        bool sinCompilar = false;
                        sentencia(p.sqlMarcado, false, &sinCompilar);
                        if (!sinCompilar)
                            break;
                        literales = nullptr;
                    }
                }
                sentencia(p.sql);
            }
            break;
        case Instruccion::Tipo::Condicional: {
            enviarPendientes(m_cn, m_errores);
            QSqlQuery q(m_cn.db());
            q.setForwardOnly(true);
            if (!q.exec(p.guarda))
                lanzarError(m_errores, errorDeConexion(m_cn, q.lastError()));
            const bool hay = q.next();
            q.finish();
            ejecutar(hay != p.negada ? p.entonces : p.sino);
            break;
        }
        case Instruccion::Tipo::IniciarTransaccion:
            if (m_cn.nivelTx == 0) {
                m_cn.deshacerPendiente = false;
                m_cn.puntoPendiente = false;
                m_cn.bloqueosPendientes.clear();
                if (m_motor.inicioConLaSiguiente())
                    m_cn.inicioPendiente = true;
                else
                    crudo(m_motor.inicioTransaccion());
                m_cn.transaccion = ++contadorTransacciones;
            }
            ++m_cn.nivelTx;
            break;
        case Instruccion::Tipo::ConfirmarTransaccion:
            if (m_cn.nivelTx == 0)
                lanzar(m_errores, Errores::Inespecificado,
                       QStringLiteral(
                           "La solicitud COMMIT TRANSACTION no tiene la correspondiente BEGIN TRANSACTION."),
                       m_motor.fuente(), 3902);
            if (m_cn.nivelTx == 1 && m_cn.inicioPendiente) {
                // Nothing was sent in the transaction: there is nothing to commit.
                m_cn.inicioPendiente = false;
                m_cn.bloqueosPendientes.clear();
            } else if (m_cn.nivelTx == 1) {
                m_cn.bloqueosPendientes.clear();
                m_cn.posibleEfecto();
                QSqlQuery q(m_cn.db());
                if (!q.exec(QStringLiteral("COMMIT"))) {
                    // The transaction ends; a lost link takes it with it (whether it committed is
                    // not known). A commit refused by a deferred constraint leaves SQLite's
                    // transaction open: it is rolled back, so nothing of it stays behind.
                    const Error e = errorDeConexion(m_cn, q.lastError());
                    m_cn.nivelTx = 0;
                    if (m_cn.datos.motor == SqlDialecto::Motor::SQLite && m_cn.db().isOpen()) {
                        QSqlQuery deshacer(m_cn.db());
                        deshacer.exec(QStringLiteral("ROLLBACK"));
                    }
                    lanzarError(m_errores, e);
                }
            }
            if (--m_cn.nivelTx == 0)
                m_cn.puntoPendiente = false;
            break;
        case Instruccion::Tipo::DeshacerTransaccion:
            if (m_cn.nivelTx == 0)
                lanzar(
                    m_errores, Errores::Inespecificado,
                    QStringLiteral(
                        "La solicitud ROLLBACK TRANSACTION no tiene la correspondiente BEGIN TRANSACTION."),
                    m_motor.fuente(), 3903);
            m_cn.nivelTx = 0;
            m_cn.puntoPendiente = false;
            m_cn.bloqueosPendientes.clear();
            if (m_cn.inicioPendiente)
                m_cn.inicioPendiente = false; // nothing was sent: nothing to undo
            else
                crudo(QStringLiteral("ROLLBACK"));
            break;
        }
    }

    ConexionInterna &m_cn;
    const Controlador &m_motor;
    ErrorsCollection *m_errores;
};

// Before an operation reaches the engine: the connection must be open and its link alive (the
// server may have dropped it meanwhile). Nothing of the operation has been sent yet.
void exigirUsable(ConexionInterna *cn, ErrorsCollection *errores)
{
    if (!cn || !cn->abierta)
        lanzar(errores, Errores::ObjetoCerrado,
               QStringLiteral("No se permite esta operación si el objeto está cerrado."), FuenteConexion);
    cn->efectoPosible = false;
    if (!cn->perdida && cn->controlador->enlaceCaido())
        marcarPerdida(*cn);
    if (cn->perdida)
        lanzar(errores, Errores::Inespecificado, QStringLiteral("Error general de red."),
               cn->controlador->fuente(), Errores::NativoRedPerdida, QStringLiteral("08S01"));
}

// A rollback of a transaction that was lost with the link: the server undid it already, so it is
// acknowledged without reaching the server (the link may still be down, or made again since). True
// when handled.
bool deshacerPerdida(ConexionInterna &cn, const QList<Instruccion> &instrucciones)
{
    if (!cn.abierta || !(cn.transaccionPerdida || cn.deshacerPendiente) || cn.nivelTx > 0 ||
        instrucciones.size() != 1 ||
        instrucciones.constFirst().tipo != Instruccion::Tipo::DeshacerTransaccion)
        return false;
    cn.transaccionPerdida = cn.deshacerPendiente = false;
    cn.efectoPosible = false;
    return true;
}

QList<Instruccion> reescribirO(const QString &texto, const Controlador &motor, ErrorsCollection *errores)
{
    try {
        return SqlDialecto::reescribir(texto, motor.motor());
    } catch (const std::exception &e) {
        lanzar(errores, Errores::ErrorEnComando,
               QStringLiteral("Sintaxis incorrecta: %1").arg(QString::fromUtf8(e.what())), motor.fuente(),
               Errores::NativoSintaxis);
    }
}

} // namespace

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
    m_d->olvidarPreparadas();
    // Only when no handle on it is left (the driver's and the queries' live inside the calls).
    if (QSqlDatabase::contains(m_d->nombreQt))
        QSqlDatabase::removeDatabase(m_d->nombreQt);
}

void Connection::setCommandTimeout(int segundos)
{
    m_commandTimeout = segundos;
    if (m_d->abierta)
        m_d->controlador->fijarTimeoutComando(segundos);
}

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

ErrorsCollection &Connection::Errors()
{
    return m_d->errores;
}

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

bool Connection::efectoPosible() const
{
    return m_d->efectoPosible;
}

quint64 Connection::escrituras() const
{
    return m_d->escrituras;
}

void Connection::simularPerdidaConexion(int trasSentencias)
{
    if (trasSentencias > 0)
        m_d->perdidaTras = trasSentencias;
    else
        marcarPerdida(*m_d);
}

void Connection::bloquearClave(const QString &clave, bool conLaSiguiente)
{
    m_d->errores.Clear();
    exigirUsable(m_d.get(), &m_d->errores);
    if (m_d->nivelTx == 0)
        lanzar(&m_d->errores, Errores::Inespecificado,
               QStringLiteral("Bloquear una clave necesita una transacción abierta."), FuenteConexion);
    const QString texto = m_d->controlador->textoBloqueo(clave);
    if (texto.isEmpty())
        return;
    if (conLaSiguiente)
        m_d->bloqueosPendientes << texto;
    else
        enviarPendientes(*m_d, &m_d->errores, texto);
}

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
    const int timeout = d.timeoutConexion >= 0 ? d.timeoutConexion : ConnectionTimeout;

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
    m_d->datos = d;
    m_d->cadena = texto;
    m_d->abierta = true;
    m_d->baseDefecto.clear();
    ConnectionString = texto;
}

void Connection::Close()
{
    if (m_d->abierta) {
        {
            m_d->olvidarPreparadas();
            QSqlDatabase db = m_d->db();
            if (m_d->nivelTx > 0 && !m_d->inicioPendiente && db.isOpen()) {
                QSqlQuery q(db);
                q.exec(QStringLiteral("ROLLBACK"));
            }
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

std::shared_ptr<Recordset> Connection::Execute(const QString &texto, long *registrosAfectados, long)
{
    if (registrosAfectados)
        *registrosAfectados = 0;
    m_d->errores.Clear();
    if (m_d->transaccionPerdida || m_d->deshacerPendiente) {
        try {
            if (deshacerPerdida(*m_d, reescribirO(texto, *m_d->controlador, nullptr)))
                return nullptr;
        } catch (const ErrorVB &) {
        }
    }
    exigirUsable(m_d.get(), &m_d->errores);
    const QList<Instruccion> instrucciones = reescribirO(texto, *m_d->controlador, &m_d->errores);
    Ejecutor ej(*m_d, &m_d->errores);
    try {
        ej.ejecutar(instrucciones);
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
    rs->abrirDesdeFilas(std::move(ej.filas.campos), std::move(ej.filas.filas));
    return rs;
}

namespace {
// Runs a text through `ej` with `valores` bound to its "?" markers; a text with values must be one
// statement (its values would otherwise go to each of them).
void ejecutarConValores(ConexionInterna &cn, Ejecutor &ej, const QString &texto, const QList<Valor> &valores)
{
    const QList<Instruccion> instrucciones = reescribirO(texto, *cn.controlador, &cn.errores);
    if (!valores.isEmpty() &&
        (instrucciones.size() != 1 || instrucciones.constFirst().tipo != Instruccion::Tipo::Sentencia))
        lanzar(&cn.errores, Errores::ErrorEnComando,
               QStringLiteral("Los valores enlazados necesitan un texto de una sola sentencia."),
               cn.controlador->fuente(), Errores::NativoSintaxis);
    ej.parametros.clear();
    for (const Valor &v : valores)
        ej.parametros << paraEnlazar(v, *cn.controlador);
    ej.ejecutar(instrucciones);
}
} // namespace

std::shared_ptr<Recordset> Connection::Execute(const QString &texto, const QList<Valor> &valores,
                                               long *registrosAfectados)
{
    if (valores.isEmpty())
        return Execute(texto, registrosAfectados);
    if (registrosAfectados)
        *registrosAfectados = 0;
    m_d->errores.Clear();
    exigirUsable(m_d.get(), &m_d->errores);
    Ejecutor ej(*m_d, &m_d->errores);
    try {
        ejecutarConValores(*m_d, ej, texto, valores);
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
    rs->abrirDesdeFilas(std::move(ej.filas.campos), std::move(ej.filas.filas));
    return rs;
}

void Connection::Execute(const Guion &guion, long *registrosAfectados)
{
    if (registrosAfectados)
        *registrosAfectados = 0;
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
}

namespace {
void instruccionDeTransaccion(ConexionInterna &cn, Instruccion::Tipo tipo)
{
    cn.errores.Clear();
    Instruccion p;
    p.tipo = tipo;
    if (deshacerPerdida(cn, {p}))
        return;
    exigirUsable(&cn, &cn.errores);
    Ejecutor(cn, &cn.errores).ejecutar({p});
}
} // namespace

int Connection::BeginTrans()
{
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

quint64 Connection::transaccionActual() const
{
    return m_d->nivelTx > 0 ? m_d->transaccion : 0;
}

std::shared_ptr<Recordset> Connection::OpenSchema(int esquema, const QList<Valor> &restricciones)
{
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
        c.tipo = tipo;
        c.tamano = tam;
        return c;
    };
    const QString catalogo = motor.catalogo(m_d->datos);
    auto nombreEsquema = [](const QString &esq) { return esq.isEmpty() ? Valor::Null() : Valor(esq); };

    if (esquema == adSchemaTables) {
        campos = {campo("TABLE_CATALOG", adVarWChar, 128), campo("TABLE_SCHEMA", adVarWChar, 128),
                  campo("TABLE_NAME", adVarWChar, 128), campo("TABLE_TYPE", adVarWChar, 32)};
        for (const TablaEsquema &t : motor.tablas(restriccion(2), &m_d->errores))
            filas.push_back({Valor(catalogo), nombreEsquema(t.esquema), Valor(t.nombre),
                             Valor(t.vista ? QStringLiteral("VIEW") : QStringLiteral("TABLE"))});
    } else if (esquema == adSchemaColumns || esquema == adSchemaPrimaryKeys) {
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
}

// ---------------------------------------------------------------------------------------------
// Recordset

Recordset::Recordset() = default;
Recordset::~Recordset() = default;

void Recordset::exigirAbierto() const
{
    if (!m_abierto)
        throw ErrorVB(Errores::ObjetoCerrado,
                      QStringLiteral("No se permite esta operación si el objeto está cerrado."),
                      FuenteRecordset);
}

void Recordset::exigirFilaActual() const
{
    exigirAbierto();
    if (m_modoEdicion == adEditAdd)
        return;
    if (m_pos < 0 || m_pos >= long(m_filas.size()))
        throw ErrorVB(
            Errores::BofEof,
            QStringLiteral(
                "BOF o EOF es True, o el actual registro se eliminó; la operación solicitada requiere "
                "un registro actual."),
            FuenteRecordset);
}

namespace {
// A hash of a name without regard to case: names that compare equal without regard to case (each
// UTF-16 unit folded, as QString::compare folds them) hash alike. False for a name with surrogate
// pairs, whose folding is not made unit by unit.
bool firmaNombre(QStringView nombre, quint32 &firma)
{
    quint32 h = 2166136261u;
    for (const QChar c : nombre) {
        char16_t u = c.unicode();
        if (u < 0x80) {
            if (u >= u'A' && u <= u'Z')
                u = char16_t(u + 32);
        } else if (c.isSurrogate()) {
            return false;
        } else {
            u = c.toCaseFolded().unicode();
        }
        h = (h ^ u) * 16777619u;
    }
    firma = h;
    return true;
}

// Whether two names without surrogate pairs and of the same length are equal without regard to
// case, folding each unit as firmaNombre does (as QString::compare does for them).
bool igualesSinCaso(QStringView a, QStringView b)
{
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x == y)
            continue;
        if (x < 0x80 && y < 0x80) {
            if ((x | 0x20) != (y | 0x20) || (x | 0x20) < u'a' || (x | 0x20) > u'z')
                return false;
            continue;
        }
        if (a[i].toCaseFolded() != b[i].toCaseFolded())
            return false;
    }
    return true;
}
} // namespace

int Recordset::indiceCampo(const QString &nombre) const
{
    // A recordset is looked up by name many times: the names' hashes, made once, leave the full
    // comparison to the field that matches.
    quint32 buscada = 0;
    if (m_firmas.size() != m_campos.size()) {
        m_firmas.assign(m_campos.size(), 0);
        for (size_t i = 0; i < m_campos.size(); ++i)
            if (!firmaNombre(m_campos[i].nombre, m_firmas[i])) {
                m_firmas.clear();
                break;
            }
    }
    if (m_firmas.size() == m_campos.size() && !m_campos.empty() && firmaNombre(nombre, buscada)) {
        for (size_t i = 0; i < m_firmas.size(); ++i)
            if (m_firmas[i] == buscada && m_campos[i].nombre.size() == nombre.size() &&
                igualesSinCaso(m_campos[i].nombre, nombre))
                return int(i);
        return -1;
    }
    for (size_t i = 0; i < m_campos.size(); ++i)
        if (m_campos[i].nombre.compare(nombre, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

int Recordset::exigirCampo(const QString &nombre) const
{
    exigirAbierto();
    const int i = indiceCampo(nombre.trimmed());
    if (i < 0)
        throw ErrorVB(Errores::ElementoNoEncontrado,
                      QStringLiteral("No se encontró el elemento en la colección que corresponde con el "
                                     "nombre o el ordinal pedido: %1")
                          .arg(nombre),
                      FuenteRecordset);
    return i;
}

Field Recordset::Fields(int indice)
{
    exigirAbierto();
    if (indice < 0 || indice >= int(m_campos.size()))
        throw ErrorVB(Errores::ElementoNoEncontrado,
                      QStringLiteral("No se encontró el elemento en la colección que corresponde con el "
                                     "nombre o el ordinal pedido."),
                      FuenteRecordset);
    return Field(this, indice);
}

Field Recordset::Fields(const QString &nombre)
{
    return Field(this, exigirCampo(nombre));
}

Valor *Recordset::Filas::nuevaFila()
{
    const size_t enBloque = m_filas % FilasPorBloque;
    if (enBloque == 0) {
        // The block's room is taken at once, but its cells are made row by row: a result of a few
        // rows does not pay for the cells of a whole block, and the cells never move.
        m_bloques.emplace_back();
        m_bloques.back().reserve(FilasPorBloque * columnas);
    }
    std::vector<Valor> &bloque = m_bloques.back();
    bloque.resize(bloque.size() + columnas);
    ++m_filas;
    return bloque.data() + enBloque * columnas;
}

void Recordset::Filas::agregar(std::vector<Valor> &&fila)
{
    std::move(fila.begin(), fila.end(), nuevaFila());
}

void Recordset::Filas::reemplazar(size_t i, std::vector<Valor> &&fila)
{
    std::move(fila.begin(), fila.end(), (*this)[i]);
}

void Recordset::Filas::quitar(size_t i)
{
    for (size_t f = i; f + 1 < m_filas; ++f)
        std::move((*this)[f + 1], (*this)[f + 1] + columnas, (*this)[f]);
    --m_filas;
    if (m_filas % FilasPorBloque == 0)
        m_bloques.pop_back();
    else
        m_bloques.back().resize(m_bloques.back().size() - columnas);
}

void Recordset::abrirDesdeFilas(std::vector<Campo> campos, std::vector<std::vector<Valor>> filas)
{
    Filas f;
    f.columnas = campos.size();
    for (auto &fila : filas)
        f.agregar(std::move(fila));
    abrirDesdeFilas(std::move(campos), std::move(f));
}

void Recordset::abrirDesdeFilas(std::vector<Campo> campos, Filas filas)
{
    m_campos = std::move(campos);
    m_firmas.clear();
    m_filas = std::move(filas);
    m_filas.columnas = m_campos.size();
    m_pos = 0;
    m_abierto = true;
    m_modoEdicion = adEditNone;
}

void Recordset::Open(const QString &origen, Connection &conexion, int tipoCursor, int tipoBloqueo,
                     long opciones)
{
    Open(origen, conexion, {}, tipoCursor, tipoBloqueo, opciones);
}

void Recordset::Open(const QString &origen, Connection &conexion, const QList<Valor> &parametros,
                     int tipoCursor, int tipoBloqueo, long)
{
    if (m_abierto)
        throw ErrorVB(Errores::ObjetoAbierto,
                      QStringLiteral("No se permite esta operación si el objeto está abierto."),
                      FuenteRecordset);
    if (tipoCursor != adOpenUnspecified)
        CursorType = tipoCursor;
    if (tipoBloqueo != adLockUnspecified)
        LockType = tipoBloqueo;
    ErrorsCollection *errores = &conexion.m_d->errores;
    ConexionInterna &cn = *conexion.m_d;
    errores->Clear();
    exigirUsable(&cn, errores);
    const QList<Instruccion> instrucciones = reescribirO(origen, *cn.controlador, errores);
    Ejecutor ej(cn, errores);
    for (const Valor &v : parametros)
        ej.parametros << v.aQVariant();
    ej.ejecutar(instrucciones);
    if (!ej.filas.hay)
        throw ErrorVB(Errores::ObjetoCerrado,
                      QStringLiteral("No se permite esta operación si el objeto está cerrado."),
                      FuenteRecordset);
    m_tabla.clear();
    if (LockType != adLockReadOnly) {
        // The table of a single-table query, for the statements that write the changes back.
        static const QRegularExpression desde(
            QStringLiteral(R"(\bFROM\s+(?:\[?dbo\]?\.)?\[?([A-Za-z_#][A-Za-z0-9_#]*)\]?(.*)$)"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
        const auto m = desde.match(origen);
        if (m.hasMatch()) {
            static const QRegularExpression union_(QStringLiteral(R"(\bJOIN\b|\bUNION\b)"),
                                                   QRegularExpression::CaseInsensitiveOption);
            const QString resto = m.captured(2);
            if (!union_.match(resto).hasMatch())
                m_tabla = m.captured(1);
        }
    }
    abrirDesdeFilas(std::move(ej.filas.campos), std::move(ej.filas.filas));
    m_conexion = conexion.m_d;
}

void Recordset::Close()
{
    exigirAbierto();
    m_abierto = false;
    m_campos.clear();
    m_firmas.clear();
    m_filas.clear();
    m_edicion.clear();
    m_cambiado.clear();
    m_modoEdicion = adEditNone;
    m_pos = 0;
}

bool Recordset::Eof() const
{
    exigirAbierto();
    return m_pos >= long(m_filas.size());
}

bool Recordset::Bof() const
{
    exigirAbierto();
    return m_pos < 0 || m_filas.empty();
}

void Recordset::MoveFirst()
{
    exigirAbierto();
    m_pos = 0;
}

void Recordset::MoveNext()
{
    exigirAbierto();
    if (m_pos >= long(m_filas.size()))
        throw ErrorVB(
            Errores::BofEof,
            QStringLiteral(
                "BOF o EOF es True, o el actual registro se eliminó; la operación solicitada requiere "
                "un registro actual."),
            FuenteRecordset);
    ++m_pos;
}

void Recordset::MovePrevious()
{
    exigirAbierto();
    if (CursorType == adOpenForwardOnly)
        throw ErrorVB(3219, QStringLiteral("La operación solicitada no se permite en este contexto."),
                      FuenteRecordset);
    if (m_pos < 0)
        throw ErrorVB(
            Errores::BofEof,
            QStringLiteral(
                "BOF o EOF es True, o el actual registro se eliminó; la operación solicitada requiere "
                "un registro actual."),
            FuenteRecordset);
    --m_pos;
}

void Recordset::MoveLast()
{
    exigirAbierto();
    m_pos = m_filas.empty() ? 0 : long(m_filas.size()) - 1;
}

long Recordset::RecordCount() const
{
    exigirAbierto();
    return long(m_filas.size());
}

long Recordset::AbsolutePosition() const
{
    exigirAbierto();
    if (m_pos < 0)
        return -2; // adPosBOF
    if (m_pos >= long(m_filas.size()))
        return -3; // adPosEOF
    return m_pos + 1;
}

// Editing -----------------------------------------------------------------------------------------

namespace {
[[noreturn]] void noActualizable()
{
    throw ErrorVB(3251, QStringLiteral("El Recordset actual no admite actualizaciones."),
                  QStringLiteral("ADODB.Recordset"));
}
} // namespace

void Recordset::AddNew()
{
    exigirAbierto();
    if (LockType == adLockReadOnly || m_tabla.isEmpty())
        noActualizable();
    if (m_modoEdicion != adEditNone)
        Update();
    m_modoEdicion = adEditAdd;
    m_edicion.assign(m_campos.size(), Valor::Null());
    m_cambiado.assign(m_campos.size(), false);
}

void Field::setValue(const Valor &v)
{
    Recordset &rs = *m_rs;
    rs.exigirFilaActual();
    if (rs.LockType == adLockReadOnly || rs.m_tabla.isEmpty())
        noActualizable();
    if (rs.m_modoEdicion == adEditNone) {
        rs.m_modoEdicion = adEditInProgress;
        rs.m_edicion = rs.m_filas.copia(size_t(rs.m_pos));
        rs.m_cambiado.assign(rs.m_campos.size(), false);
    }
    rs.m_edicion[size_t(m_i)] = v.esEmpty() ? Valor::Null() : v;
    rs.m_cambiado[size_t(m_i)] = true;
}

QString Field::Name() const
{
    return m_rs->m_campos[size_t(m_i)].nombre;
}
int Field::Type() const
{
    return m_rs->m_campos[size_t(m_i)].tipo;
}
long Field::DefinedSize() const
{
    return m_rs->m_campos[size_t(m_i)].tamano;
}

const Valor &Field::Value() const
{
    const Recordset &rs = *m_rs;
    rs.exigirFilaActual();
    if (rs.m_modoEdicion != adEditNone)
        return rs.m_edicion[size_t(m_i)];
    return rs.m_filas[size_t(rs.m_pos)][size_t(m_i)];
}

const Valor &Field::OriginalValue() const
{
    const Recordset &rs = *m_rs;
    rs.exigirFilaActual();
    if (rs.m_modoEdicion == adEditAdd) {
        static const Valor nulo = Valor::Null();
        return nulo;
    }
    return rs.m_filas[size_t(rs.m_pos)][size_t(m_i)];
}

void Recordset::CancelUpdate()
{
    exigirAbierto();
    m_modoEdicion = adEditNone;
    m_edicion.clear();
    m_cambiado.clear();
}

// The condition that finds the current row as it was read: by the table's key when the recordset
// has all of its columns, otherwise by every column. Its values go to `valores`, in order.
QString Recordset::condicionFilaActual(ConexionInterna &cn, QList<QVariant> &valores) const
{
    const Valor *original = m_filas[size_t(m_pos)];
    QStringList claves = cn.controlador->columnasClave(m_tabla);
    const bool completas =
        !claves.isEmpty() &&
        std::all_of(claves.cbegin(), claves.cend(), [&](const QString &k) { return indiceCampo(k) >= 0; });
    if (!completas) {
        claves.clear();
        for (const Campo &c : m_campos)
            claves << c.nombre;
    }
    QStringList condiciones;
    for (const QString &k : claves) {
        const Valor &v = original[size_t(indiceCampo(k))];
        if (v.esNull()) {
            condiciones << citarIdentificador(k) + QStringLiteral(" IS NULL");
        } else {
            condiciones << citarIdentificador(k) + QStringLiteral(" = ?");
            valores << paraEnlazar(v, *cn.controlador);
        }
    }
    return condiciones.join(QStringLiteral(" AND "));
}

void Recordset::Update()
{
    exigirAbierto();
    if (m_modoEdicion == adEditNone)
        return;
    auto cn = m_conexion.lock();
    exigirUsable(cn.get(), nullptr);
    ErrorsCollection *errores = &cn->errores;
    errores->Clear();
    enviarPendientes(*cn, errores);
    const Controlador &motor = *cn->controlador;
    QSqlDatabase db = cn->db();
    QSqlQuery q(db);
    motor.prepararConsulta(q);
    QStringList columnas, marcas;
    QList<QVariant> valores;
    for (size_t i = 0; i < m_campos.size(); ++i) {
        if (!m_cambiado[i])
            continue;
        columnas << citarIdentificador(m_campos[i].nombre);
        valores << paraEnlazar(m_edicion[i], motor);
    }
    auto fallar = [&] { lanzarError(errores, errorDeConexion(*cn, q.lastError())); };
    // RETURNING * gives the row as stored (defaults and identity values included); false when the
    // statement touched no row.
    auto releer = [&](std::vector<Valor> &fila) {
        const QSqlRecord rec = q.record();
        std::vector<Campo> campos = camposDe(*cn, q);
        if (!q.next())
            return false;
        for (int k = 0; k < rec.count(); ++k) {
            const int i = indiceCampo(rec.fieldName(k));
            if (i >= 0)
                fila[size_t(i)] =
                    convertir(q.value(k), campos[size_t(k)].conv == Conv::Ninguna ? m_campos[size_t(i)].conv
                                                                                  : campos[size_t(k)].conv);
        }
        return true;
    };
    const bool puntoGuardado = motor.sentenciaBajoPuntoGuardado() && cn->nivelTx > 0;
    cn->posibleEfecto();
    QSqlQuery sp(db);
    if (puntoGuardado)
        sp.exec(QStringLiteral("SAVEPOINT kd_sentencia"));
    auto deshacerPunto = [&] {
        if (puntoGuardado) {
            sp.exec(QStringLiteral("ROLLBACK TO SAVEPOINT kd_sentencia"));
            sp.exec(QStringLiteral("RELEASE SAVEPOINT kd_sentencia"));
        }
    };
    // Runs the write with its values bound; a failure undoes the savepoint and is raised.
    auto ejecutar = [&](const QString &sql, const QList<QVariant> &primeros,
                        const QList<QVariant> &segundos) {
        q.prepare(sql);
        for (const QVariant &v : primeros)
            q.addBindValue(v);
        for (const QVariant &v : segundos)
            q.addBindValue(v);
        if (!q.exec()) {
            deshacerPunto();
            fallar();
        }
    };
    if (m_modoEdicion == adEditAdd) {
        QString sql = columnas.isEmpty()
                          ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES RETURNING *").arg(m_tabla)
                          : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING *")
                                .arg(m_tabla, columnas.join(u','),
                                     QStringList(columnas.size(), QStringLiteral("?")).join(u','));
        ejecutar(sql, valores, {});
        std::vector<Valor> fila = m_edicion;
        releer(fila);
        q.finish();
        m_filas.agregar(std::move(fila));
        m_pos = long(m_filas.size()) - 1;
    } else {
        if (!columnas.isEmpty()) {
            QList<QVariant> valoresClave;
            const QString condicion = condicionFilaActual(*cn, valoresClave);
            QStringList asignaciones;
            for (const QString &c : columnas)
                asignaciones << c + QStringLiteral(" = ?");
            ejecutar(QStringLiteral("UPDATE %1 SET %2 WHERE %3 RETURNING *")
                         .arg(m_tabla, asignaciones.join(u','), condicion),
                     valores, valoresClave);
            std::vector<Valor> fila = m_edicion;
            const bool encontrada = releer(fila);
            q.finish();
            if (!encontrada) {
                deshacerPunto();
                lanzar(errores, -2147217864,
                       QStringLiteral("No se encuentra la fila para actualizar: algunos valores pueden haber "
                                      "cambiado desde que se leyó por última vez."),
                       FuenteRecordset);
            }
            m_filas.reemplazar(size_t(m_pos), std::move(fila));
        }
    }
    if (puntoGuardado)
        sp.exec(QStringLiteral("RELEASE SAVEPOINT kd_sentencia"));
    m_modoEdicion = adEditNone;
    m_edicion.clear();
    m_cambiado.clear();
}

void Recordset::Delete()
{
    exigirFilaActual();
    if (LockType == adLockReadOnly || m_tabla.isEmpty())
        noActualizable();
    auto cn = m_conexion.lock();
    exigirUsable(cn.get(), nullptr);
    ErrorsCollection *errores = &cn->errores;
    errores->Clear();
    enviarPendientes(*cn, errores);
    QSqlQuery q(cn->db());
    QList<QVariant> valores;
    const QString condicion = condicionFilaActual(*cn, valores);
    q.prepare(QStringLiteral("DELETE FROM %1 WHERE %2").arg(m_tabla, condicion));
    for (const QVariant &v : valores)
        q.addBindValue(v);
    cn->posibleEfecto();
    if (!q.exec())
        lanzarError(errores, errorDeConexion(*cn, q.lastError()));
    m_filas.quitar(size_t(m_pos));
    m_modoEdicion = adEditNone;
}

} // namespace ADODB
