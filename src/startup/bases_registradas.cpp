// The registered connections file "BASES.TXT".

#include "startup/bases_registradas.h"

#include "platform/ado/ado.h"
#include "platform/errorvb.h"
#include "platform/ini.h"
#include "platform/tozijix2.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Error "Path/File access error" of a file that cannot be read or written.
constexpr long ErrorAccesoArchivo = 75;

QString leerTexto(const QString &ruta)
{
    QFile f(ruta);
    if (!f.exists())
        return QString();
    if (!f.open(QIODevice::ReadOnly))
        throw ErrorVB(ErrorAccesoArchivo, QStringLiteral("No se pudo leer ") + ruta,
                      QStringLiteral("BASES.TXT"));
    return QString::fromUtf8(f.readAll());
}

} // namespace

namespace LBM_Common {

void AgregaBaseRegistrada(const QString &Descripcion, const QString &Base, const QString &Usuario,
                          const QString &Clave, const QString &Servidor, bool Oracle)
{
    const QString ruta = BasesRegistradas::archivo();
    const QString texto = leerTexto(ruta);
    const QString ultimo = texto.split(QStringLiteral("\r\n")).constLast();
    const bool conPrefijo = !texto.isEmpty() && !ultimo.trimmed().isEmpty();
    // A server written "name,port" would split the record at its comma: the port goes after ":".
    QString servidor = Servidor.trimmed();
    static const QRegularExpression comaPuerto(QStringLiteral(",\\s*(\\d+)\\s*$"));
    servidor.replace(comaPuerto, QStringLiteral(":\\1"));
    // A comma would shift the fields and a line break start a record of its own: such a field is
    // refused, and nothing is written.
    for (const QString &campo : {Descripcion.trimmed(), Base.trimmed(), Usuario.trimmed(), servidor})
        if (!BasesRegistradas::campoGrabable(campo))
            throw ErrorVB(ErroresVB::InvalidProcedureCall, BasesRegistradas::mensajeCampoNoGrabable(),
                          QStringLiteral("BASES.TXT"));
    const QString cifrada = ToziJix2::CifraValor(Clave);
    if (!BasesRegistradas::campoGrabable(cifrada))
        throw ErrorVB(ErroresVB::InvalidProcedureCall, BasesRegistradas::mensajeCampoNoGrabable(),
                      QStringLiteral("BASES.TXT"));
    if (Oracle)
        servidor.prepend(u'#');
    QString registro = (conPrefijo ? QStringLiteral("\r") : QString()) + Descripcion.trimmed() + u',' +
                       Base.trimmed() + u',' + Usuario.trimmed() + u',' + cifrada.trimmed() + u',' +
                       servidor.trimmed() + QStringLiteral("\r\n");
    QFile f(ruta);
    if (!f.open(QIODevice::Append) || f.write(registro.toUtf8()) < 0)
        throw ErrorVB(ErrorAccesoArchivo, QStringLiteral("No se pudo escribir ") + ruta,
                      QStringLiteral("BASES.TXT"));
}

} // namespace LBM_Common

namespace BasesRegistradas {

QString archivo()
{
    return ToziJix2::CarpetaConBarra(Ini::carpetaUsuario()) + QStringLiteral("BASES.TXT");
}

bool campoGrabable(const QString &campo)
{
    return !campo.contains(u',') && !campo.contains(u'\r') && !campo.contains(u'\n');
}

QString mensajeCampoNoGrabable()
{
    return QStringLiteral("No se puede registrar la conexión: el nombre de la base de datos, el del servidor "
                          "y el usuario no pueden contener comas ni saltos de línea.");
}

QList<Registro> leer(const QString &ruta)
{
    QList<Registro> registros;
    static const QRegularExpression finDeRegistro(QStringLiteral("\r\n|\r|\n"));
    for (const QString &linea : leerTexto(ruta).split(finDeRegistro)) {
        if (linea.trimmed().isEmpty())
            continue;
        const QStringList campos = linea.split(u',');
        auto campo = [&](int i) { return i < campos.size() ? campos[i].trimmed() : QString(); };
        registros << Registro{campo(0), campo(1), campo(2), campo(3), campo(4)};
    }
    return registros;
}

std::optional<Registrada> buscar(const QString &ruta, const QString &nombre)
{
    if (!QFileInfo::exists(ruta))
        return std::nullopt;
    const QString buscado = nombre.trimmed();
    for (const Registro &r : leer(ruta))
        if (r.descripcion == buscado)
            return Registrada{r.servidor, r.base, r.usuario, ToziJix2::DescifraValor(r.claveCifrada)};
    return std::nullopt;
}

QString descripcion(const QString &base, const QString &servidor)
{
    QString s = servidor.trimmed().toUpper();
    // The port, after ":" (or after "," as the server may be written), is not part of it.
    const qsizetype puerto = s.indexOf(QRegularExpression(QStringLiteral("[:,]")));
    if (puerto >= 0)
        s = s.left(puerto).trimmed();
    // The embedded engine's database is a file's path, whose letter case names another file: it
    // is shown as typed.
    const bool archivo = s == QLatin1String("SQLITE");
    return (archivo ? base.trimmed() : base.trimmed().toUpper()) + QStringLiteral(" / ") + s;
}

ServidorPuerto separarPuerto(const QString &servidor)
{
    const qsizetype dosPuntos = servidor.indexOf(u':');
    if (dosPuntos < 0)
        return {servidor, std::nullopt};
    return {servidor.left(dosPuntos).trimmed().toUpper(), servidor.mid(dosPuntos + 1)};
}

bool ExisteBaseDeDatos(const QString &Servidor, const QString &Base, const QString &Usuario,
                       const QString &Clave, const QString &Proveedor, QString *Motivo,
                       const QString &ClavesTls)
{
    // A connection of its own: the main object's connection, and the session on it, stay as they are.
    ADODB::Connection prueba;
    try {
        const QString cadena = QStringLiteral("PROVIDER=") + Proveedor + u';' + QStringLiteral("Server=") +
                               Servidor + u';' + QStringLiteral("Database =") + Base + u';' +
                               QStringLiteral("UId=") + Usuario + u';' + QStringLiteral("Pwd=") + Clave +
                               u';' + QStringLiteral("Connect Timeout=5;") + ClavesTls;
        prueba.Open(cadena, QString(), QString(), -1);
        prueba.Close();
        return true;
    } catch (const ErrorVB &e) {
        if (Motivo)
            *Motivo = e.Description;
        return false;
    } catch (...) {
        return false;
    }
}

bool IniciarOdbc(const QString &carpetaPrograma, const QString &servidor, const QString &base)
{
    const QString programa = ToziJix2::CarpetaConBarra(carpetaPrograma) + QStringLiteral("ODBC.exe");
    if (!QFileInfo(programa).isFile())
        return false;
    return QProcess::startDetached(
        programa, {QStringLiteral("Server=") + servidor + QStringLiteral(";DB=") + base + u';'});
}

} // namespace BasesRegistradas
