#include "support/plantillas.h"
#include "support/conexion_cruda.h"

#include <map>
#include <memory>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <utility>

namespace prueba {

namespace {

const QString EsquemaDePlantilla = QStringLiteral("kdempresa");

// A template of this process, built once: SQLite a file, PostgreSQL a database of the server.
struct Plantilla {
    QString error; // why it could not be built; empty when it is there
    std::unique_ptr<QTemporaryDir> dir;
    UbicacionDePlantilla ubicacion;
    bool deLaCorrida = false; // in the run's folder: the run removes it, not this process
};

struct Plantillas {
    qint64 proceso = QCoreApplication::applicationPid(); // a forked child never drops them
    std::map<std::pair<int, QString>, Plantilla> porNombre;
};

Plantillas &plantillas()
{
    static Plantillas p;
    return p;
}

QString comoTexto(const std::exception &e)
{
    return QString::fromStdString(e.what());
}

// Runs `construir` on a connection opened with `cadena`, closed before returning. Empty when it
// went well, otherwise why not.
QString construirEn(const QString &cadena, const ConstruirPlantilla &construir)
{
    try {
        ADODB::Connection cn;
        cn.Open(cadena);
        construir(cn);
        cn.Close();
    } catch (const ErrorVB &e) {
        return e.Description;
    } catch (const std::exception &e) {
        return comoTexto(e);
    }
    return QString();
}

// Makes the server database `p.ubicacion.baseServidor` with the template's schema and fills it;
// p.error says why not. Every connection to it is closed on return, as a copy needs.
void construirEnServidor(Plantilla &p, const ConstruirPlantilla &construir)
{
    const QString base = p.ubicacion.baseServidor;
    try {
        administrar(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(base));
        administrar(QStringLiteral("CREATE DATABASE %1").arg(base));
    } catch (const std::exception &e) {
        p.error = comoTexto(e);
        return;
    }
    const QString conexion = QStringLiteral("kdprueba_plantilla");
    {
        if (!abrirPostgres(conexion, &p.error, base)) {
        } else if (QSqlQuery q(QSqlDatabase::database(conexion));
                   !q.exec(QStringLiteral("CREATE SCHEMA %1").arg(EsquemaDePlantilla))) {
            p.error = q.lastError().text();
        }
        QSqlDatabase::database(conexion, false).close();
    }
    QSqlDatabase::removeDatabase(conexion);
    if (p.error.isEmpty())
        p.error = construirEn(cadenaEnBase(base, EsquemaDePlantilla), construir);
}

// Makes the SQLite file `p.ubicacion.archivo` and fills it; p.error says why not.
void construirArchivo(Plantilla &p, const ConstruirPlantilla &construir)
{
    const QString archivo = p.ubicacion.archivo;
    for (const QString &sufijo : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(archivo + sufijo);
    QFile f(archivo);
    if (!f.open(QIODevice::WriteOnly)) {
        p.error = QStringLiteral("no se pudo crear %1").arg(archivo);
        return;
    }
    f.close();
    p.error = construirEn(QStringLiteral("Provider=SQLite;Data Source=%1;").arg(archivo), construir);
}

// A name made of lower-case letters, digits and '_' that stands for `texto` (its start, made safe,
// and a digest of the whole), of at most `largo` + 11 characters.
QString claveDe(const QString &texto, int largo)
{
    QString inicio;
    for (const QChar c : texto.toLower())
        if (inicio.size() < largo)
            inicio += (c.isLetterOrNumber() && c.unicode() < 128) ? c : QChar(u'_');
    const QByteArray digesto = QCryptographicHash::hash(texto.toUtf8(), QCryptographicHash::Sha1).toHex();
    return inicio + u'_' + QString::fromLatin1(digesto.left(10));
}

bool escribirArchivo(const QString &ruta, const QString &texto)
{
    QFile f(ruta + QStringLiteral(".tmp"));
    if (!f.open(QIODevice::WriteOnly) || f.write(texto.toUtf8()) < 0)
        return false;
    f.close();
    QFile::remove(ruta);
    return QFile::rename(ruta + QStringLiteral(".tmp"), ruta);
}

// The run's template `nombre` of engine `motor`: the first process that needs it builds it while it
// holds the template's lock in the run's folder, the others wait on the lock and take what it left
// there (the template, or why it could not be built).
Plantilla plantillaDeLaCorrida(SqlDialecto::Motor motor, const QString &carpeta, const QString &nombre,
                               const ConstruirPlantilla &construir)
{
    Plantilla p;
    p.deLaCorrida = true;
    const QDir dir(carpeta);
    const bool sqlite = motor == SqlDialecto::Motor::SQLite;
    // One process may need the same template on both engines (a benchmark measures both).
    const QString clave = claveDe(nombre + (sqlite ? QStringLiteral("@sqlite") : QStringLiteral("@pg")), 24);
    QLockFile cerrojo(dir.filePath(clave + QStringLiteral(".lock")));
    // A builder that died leaves its lock behind: the lock of a process that is gone is taken over,
    // one that is alive is waited for however long it takes.
    cerrojo.setStaleLockTime(0);
    if (!cerrojo.lock()) {
        p.error = QStringLiteral("no se pudo tomar el cerrojo de %1 en %2").arg(nombre, carpeta);
        return p;
    }
    const QString hecha = dir.filePath(clave + QStringLiteral(".hecha"));
    const QString fallida = dir.filePath(clave + QStringLiteral(".error"));
    if (sqlite) {
        p.ubicacion.archivo = dir.filePath(clave + QStringLiteral(".db"));
    } else {
        // The server may be shared by runs of other folders and machines.
        const QString corrida =
            claveDe(QSysInfo::machineHostName() + u':' + QFileInfo(carpeta).absoluteFilePath(), 0).mid(1);
        p.ubicacion.baseServidor = QStringLiteral("kdp_%1_%2").arg(corrida, clave);
    }
    if (QFile f(fallida); f.open(QIODevice::ReadOnly)) {
        p.error = QString::fromUtf8(f.readAll());
        if (p.error.isEmpty())
            p.error = QStringLiteral("la construyó otro proceso de la corrida y falló");
        return p;
    }
    if (QFile::exists(hecha))
        return p;
    if (sqlite) {
        construirArchivo(p, construir);
    } else if (!escribirArchivo(dir.filePath(clave + QStringLiteral(".base")), p.ubicacion.baseServidor)) {
        // The run drops the databases the folder names: one it could not name is not made.
        p.error = QStringLiteral("no se pudo anotar la base %1 en %2").arg(p.ubicacion.baseServidor, carpeta);
    } else {
        construirEnServidor(p, construir);
    }
    if (!escribirArchivo(p.error.isEmpty() ? hecha : fallida, p.error) && p.error.isEmpty())
        p.error = QStringLiteral("no se pudo anotar la plantilla %1 en %2").arg(nombre, carpeta);
    return p;
}

Plantilla construirPlantilla(SqlDialecto::Motor motor, const QString &nombre,
                             const ConstruirPlantilla &construir)
{
    if (const QString carpeta = carpetaDeLaCorrida(); !carpeta.isEmpty())
        return plantillaDeLaCorrida(motor, carpeta, nombre, construir);
    Plantilla p;
    if (motor == SqlDialecto::Motor::SQLite) {
        p.dir = std::make_unique<QTemporaryDir>();
        // Removed by liberarPlantillas(), so a forked child that ends never takes it away.
        p.dir->setAutoRemove(false);
        p.ubicacion.archivo = p.dir->filePath(QStringLiteral("plantilla.db"));
        construirArchivo(p, construir);
        return p;
    }
    p.ubicacion.baseServidor = QStringLiteral("kdp%1_%2")
                                   .arg(QCoreApplication::applicationPid())
                                   .arg(plantillas().porNombre.size() + 1);
    construirEnServidor(p, construir);
    return p;
}

} // namespace

QString esquemaDePlantilla()
{
    return EsquemaDePlantilla;
}

QString carpetaDeLaCorrida()
{
    return qEnvironmentVariable("KD_PLANTILLAS");
}

UbicacionDePlantilla plantillaEn(SqlDialecto::Motor motor, const QString &nombre,
                                 const ConstruirPlantilla &construir)
{
    auto &todas = plantillas().porNombre;
    const auto clave = std::pair{int(motor), nombre};
    auto it = todas.find(clave);
    if (it == todas.end())
        it = todas.emplace(clave, construirPlantilla(motor, nombre, construir)).first;
    if (!it->second.error.isEmpty())
        throw std::runtime_error(QStringLiteral("No se pudo construir la plantilla de bases \"%1\": %2")
                                     .arg(nombre, it->second.error)
                                     .toStdString());
    return it->second.ubicacion;
}

void copiarArchivoDePlantilla(const UbicacionDePlantilla &p, const QString &destino)
{
    // The template's connection is closed, so its log is already in the file; a log left over goes
    // along.
    for (const QString &sufijo : {QString(), QStringLiteral("-wal")})
        if (QFile::exists(p.archivo + sufijo) && !QFile::copy(p.archivo + sufijo, destino + sufijo))
            throw std::runtime_error("No se pudo copiar la plantilla " + p.archivo.toStdString());
}

namespace {

// The connection of this process that makes and drops the server's databases, opened on first use.
QSqlDatabase conexionAdministrador()
{
    const QString nombre = QStringLiteral("kdprueba_admin");
    if (!QSqlDatabase::contains(nombre)) {
        QString error;
        if (!abrirPostgres(nombre, &error)) {
            QSqlDatabase::removeDatabase(nombre);
            throw std::runtime_error("No se pudo conectar al servidor PostgreSQL de pruebas: " +
                                     error.toStdString());
        }
    }
    return QSqlDatabase::database(nombre);
}

// Servers from version 15 on copy a database's files as they are only when asked (STRATEGY
// FILE_COPY); older ones always do.
QString estrategiaDeCopia()
{
    static const QString estrategia = [] {
        QSqlQuery q(conexionAdministrador());
        if (q.exec(QStringLiteral("SHOW server_version_num")) && q.next() && q.value(0).toInt() >= 150000)
            return QStringLiteral(" STRATEGY FILE_COPY");
        return QString();
    }();
    return estrategia;
}

} // namespace

void copiarBaseDePlantilla(const UbicacionDePlantilla &p, const QString &nueva)
{
    administrar(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(nueva));
    // Copies of one template from several processes at once work; a connection to the template
    // (its builder's, closing) makes the server refuse the copy for that moment. The template's files
    // are copied as they are: writing each of its pages to the server's log, as the server does by
    // default, costs more and leaves every page of the copy for the next checkpoint to write.
    for (int intento = 1;; ++intento) {
        try {
            administrar(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2%3")
                            .arg(nueva, p.baseServidor, estrategiaDeCopia()));
            return;
        } catch (const std::runtime_error &e) {
            if (intento == 50 || !QString::fromStdString(e.what()).contains(QLatin1String("other users")))
                throw;
            QThread::msleep(100);
        }
    }
}

void administrar(const QString &sql)
{
    QSqlQuery q(conexionAdministrador());
    q.exec(QStringLiteral("SET client_min_messages = warning"));
    if (!q.exec(sql))
        throw std::runtime_error(q.lastError().text().toStdString());
}

QString cadenaServidorPostgres()
{
    const auto ci = conninfoPostgres();
    return QStringLiteral("PROVIDER=SQLOLEDB;Server=%1,%2;Database =%3;UId=%4;Pwd=%5;")
               .arg(ci.value(QStringLiteral("host"), QStringLiteral("127.0.0.1")),
                    ci.value(QStringLiteral("port"), QStringLiteral("5432")),
                    ci.value(QStringLiteral("dbname")), ci.value(QStringLiteral("user")),
                    ci.value(QStringLiteral("password"))) +
           clavesTlsPostgres();
}

QString cadenaEnBase(const QString &baseServidor, const QString &esquema)
{
    const QString enKdtest =
        QStringLiteral("Database =%1;").arg(conninfoPostgres().value(QStringLiteral("dbname")));
    return cadenaServidorPostgres().replace(enKdtest, QStringLiteral("Database =%1;").arg(baseServidor)) +
           QStringLiteral("Schema=%1;").arg(esquema);
}

namespace {

QString cacheDeLaCorrida()
{
    const QString carpeta = carpetaDeLaCorrida();
    return carpeta.isEmpty() ? QString() : QDir(carpeta).filePath(QStringLiteral("cache"));
}

// The files of `desde` that `hacia` lacks, copied into it: each written under a name of this process
// and renamed, so a reader never finds half a file and two writers of one name leave one whole.
void copiarLoQueFalta(const QString &desde, const QString &hacia)
{
    const QDir origen(desde);
    const QStringList archivos = origen.entryList(QDir::Files);
    if (archivos.isEmpty() || !QDir().mkpath(hacia))
        return;
    const QDir destino(hacia);
    for (const QString &archivo : archivos) {
        if (archivo.endsWith(QLatin1String(".parcial")) || destino.exists(archivo))
            continue;
        const QString parcial = destino.filePath(
            QStringLiteral("%1.%2.parcial").arg(archivo).arg(QCoreApplication::applicationPid()));
        QFile::remove(parcial);
        if (!QFile::copy(origen.filePath(archivo), parcial) ||
            !QFile::rename(parcial, destino.filePath(archivo))) {
            // Another process of the run placed it first (or the copy failed): each process can
            // still work it out for itself.
            QFile::remove(parcial);
        }
    }
}

} // namespace

void traerCacheDeLaCorrida()
{
    if (const QString corrida = cacheDeLaCorrida(); !corrida.isEmpty())
        copiarLoQueFalta(corrida, QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
}

void dejarCacheEnLaCorrida()
{
    if (const QString corrida = cacheDeLaCorrida(); !corrida.isEmpty())
        copiarLoQueFalta(QStandardPaths::writableLocation(QStandardPaths::CacheLocation), corrida);
}

void liberarPlantillas()
{
    Plantillas &p = plantillas();
    if (p.proceso != QCoreApplication::applicationPid())
        return;
    for (auto &[clave, plantilla] : p.porNombre) {
        if (plantilla.dir)
            plantilla.dir->remove();
        const QString base = plantilla.ubicacion.baseServidor;
        if (base.isEmpty() || plantilla.deLaCorrida)
            continue;
        try {
            administrar(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(base));
        } catch (const std::exception &e) {
            // The process ends anyway; the server keeps the database until it is dropped by hand.
            qWarning("No se pudo borrar la base de plantilla %s: %s", qPrintable(base), e.what());
        }
    }
    p.porNombre.clear();
}

void borrarPlantillasDeLaCorrida(const QString &carpeta)
{
    const QDir dir(carpeta);
    for (const QString &archivo : dir.entryList({QStringLiteral("*.base")}, QDir::Files)) {
        QFile f(dir.filePath(archivo));
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("no se pudo leer " + f.fileName().toStdString());
        const QString base = QString::fromUtf8(f.readAll());
        static const QRegularExpression nombreValido(QStringLiteral("^kdp_[a-z0-9_]+$"));
        if (!nombreValido.match(base).hasMatch())
            throw std::runtime_error("nombre de base de plantilla inválido en " + f.fileName().toStdString());
        administrar(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(base));
    }
}

} // namespace prueba
