#include "platform/red/transferencia_ftp.h"

#include <curl/curl.h>
#include <mutex>
#include <QLocale>
#include <QUrl>

namespace Transferencia {

namespace {

void iniciarCurlFtp()
{
    static std::once_flag una;
    std::call_once(una, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Keeps the server's last reply (what libcurl reads on the control connection), never what is sent.
int verRespuestaFtp(CURL *, curl_infotype tipo, char *datos, size_t tam, void *destino)
{
    if (tipo == CURLINFO_HEADER_IN) {
        const QString linea = QString::fromUtf8(datos, qsizetype(tam)).trimmed();
        if (!linea.isEmpty())
            *static_cast<QString *>(destino) = linea;
    }
    return 0;
}

struct Flujo {
    QIODevice *dispositivo = nullptr;
    const std::function<void(qint64)> *progreso = nullptr;
    qint64 avisado = -1;
    bool falloLocal = false;
    bool subida = false;
};

size_t escribirFtp(char *datos, size_t tam, size_t n, void *flujo)
{
    auto *f = static_cast<Flujo *>(flujo);
    const qint64 escrito = f->dispositivo->write(datos, qint64(tam * n));
    if (escrito != qint64(tam * n)) {
        f->falloLocal = true;
        return 0;
    }
    return tam * n;
}

size_t leerFtp(char *datos, size_t tam, size_t n, void *flujo)
{
    auto *f = static_cast<Flujo *>(flujo);
    const qint64 leido = f->dispositivo->read(datos, qint64(tam * n));
    if (leido < 0) {
        f->falloLocal = true;
        return CURL_READFUNC_ABORT;
    }
    return size_t(leido);
}

int avanceFtp(void *flujo, curl_off_t, curl_off_t bajados, curl_off_t, curl_off_t subidos)
{
    auto *f = static_cast<Flujo *>(flujo);
    const qint64 n = f->subida ? qint64(subidos) : qint64(bajados);
    if (n != f->avisado && n > 0 && f->progreso && *f->progreso) {
        f->avisado = n;
        (*f->progreso)(n);
    }
    return 0;
}

bool codigoDeRechazo(const QString &respuesta)
{
    return respuesta.size() >= 3 && (respuesta[0] == u'4' || respuesta[0] == u'5') && respuesta[1].isDigit();
}

} // namespace

struct SesionFtp::Estado {
    CURL *c = nullptr;
    DestinoFtp destino;
    bool conectada = false;
    bool texto = false;
    QString ultima;
    char detalle[CURL_ERROR_SIZE] = {};
    QByteArray usuario, clave, autoridad;

    QString base() const
    {
        QString host = destino.servidor.trimmed();
        if (host.contains(u':') && !host.startsWith(u'['))
            host = u'[' + host + u']';
        return QStringLiteral("ftp://%1:%2/").arg(host).arg(destino.puerto);
    }
    // The URL of a path from the root ("%2F" makes libcurl name it whole to the server).
    QByteArray url(const QString &ruta, bool carpeta = false) const
    {
        QByteArray r = base().toUtf8() + "%2F";
        QStringList partes;
        for (const QString &p : ruta.split(u'/', Qt::SkipEmptyParts))
            partes << QString::fromLatin1(QUrl::toPercentEncoding(p));
        r += partes.join(u'/').toLatin1();
        if (carpeta && !partes.isEmpty())
            r += '/';
        return r;
    }
    void preparar()
    {
        curl_easy_reset(c);
        ultima.clear();
        detalle[0] = 0;
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detalle);
        curl_easy_setopt(c, CURLOPT_TIMEOUT, long(destino.segundos > 0 ? destino.segundos : 60));
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(destino.segundos > 0 ? destino.segundos : 60));
        curl_easy_setopt(c, CURLOPT_USERNAME, usuario.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, clave.constData());
        curl_easy_setopt(c, CURLOPT_USE_SSL, long(destino.sinTls ? CURLUSESSL_NONE : CURLUSESSL_ALL));
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!autoridad.isEmpty())
            curl_easy_setopt(c, CURLOPT_CAINFO, autoridad.constData());
        curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_NOCWD));
        if (texto)
            curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, 1L);
        if (!destino.pasivo)
            curl_easy_setopt(c, CURLOPT_FTPPORT, "-");
        // Nothing of an answer reaches the standard output: each operation that reads one sets its own.
        curl_easy_setopt(
            c, CURLOPT_WRITEFUNCTION, +[](char *, size_t t, size_t n, void *) -> size_t { return t * n; });
        curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, &verRespuestaFtp);
        curl_easy_setopt(c, CURLOPT_DEBUGDATA, &ultima);
        curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
    }
    void correr(const QString &motivoLocal = QString(), bool falloLocal = false)
    {
        const CURLcode r = curl_easy_perform(c);
        if (r == CURLE_OK)
            return;
        QString motivo = QString::fromUtf8(curl_easy_strerror(r));
        if (falloLocal && !motivoLocal.isEmpty())
            motivo = motivoLocal;
        else if (detalle[0])
            motivo += QStringLiteral(" (") + QString::fromUtf8(detalle) + u')';
        const bool enlace = r == CURLE_OPERATION_TIMEDOUT || r == CURLE_COULDNT_CONNECT ||
                            r == CURLE_COULDNT_RESOLVE_HOST || r == CURLE_RECV_ERROR ||
                            r == CURLE_SEND_ERROR || r == CURLE_GOT_NOTHING || r == CURLE_PARTIAL_FILE ||
                            r == CURLE_SSL_CONNECT_ERROR || r == CURLE_PEER_FAILED_VERIFICATION;
        if (enlace && r != CURLE_PEER_FAILED_VERIFICATION)
            conectada = conectada && r != CURLE_COULDNT_CONNECT;
        throw ErrorFtp(int(r), motivo, ultima, !enlace && !falloLocal && codigoDeRechazo(ultima));
    }
};

SesionFtp::SesionFtp() : m(std::make_unique<Estado>())
{
    iniciarCurlFtp();
    m->c = curl_easy_init();
}

SesionFtp::~SesionFtp()
{
    if (m->c)
        curl_easy_cleanup(m->c);
}

bool SesionFtp::rutaValida(const QString &ruta)
{
    return !ruta.trimmed().isEmpty() && !ruta.contains(u'\r') && !ruta.contains(u'\n') &&
           !ruta.contains(QChar(0));
}

void SesionFtp::conectar(const DestinoFtp &destino)
{
    cerrar();
    if (destino.puerto < 1 || destino.puerto > 65535)
        throw ErrorFtp(int(CURLE_URL_MALFORMAT),
                       QStringLiteral("El puerto %1 no está entre 1 y 65535").arg(destino.puerto), QString(),
                       false);
    if (destino.servidor.trimmed().isEmpty() ||
        !rutaValida(destino.usuario.isEmpty() ? QStringLiteral("x") : destino.usuario) ||
        destino.clave.contains(u'\r') || destino.clave.contains(u'\n'))
        throw ErrorFtp(int(CURLE_URL_MALFORMAT), QStringLiteral("Servidor, usuario o clave no válidos"),
                       QString(), false);
    m->destino = destino;
    m->usuario = destino.usuario.toUtf8();
    m->clave = destino.clave.toUtf8();
    m->autoridad = destino.autoridad.toLocal8Bit();
    m->preparar();
    const QByteArray u = m->base().toUtf8();
    curl_easy_setopt(m->c, CURLOPT_URL, u.constData());
    curl_easy_setopt(m->c, CURLOPT_NOBODY, 1L);
    m->correr();
    m->conectada = true;
}

void SesionFtp::cerrar()
{
    if (m->c)
        curl_easy_cleanup(m->c);
    m->c = curl_easy_init();
    m->conectada = false;
}

void SesionFtp::modoTexto(bool texto)
{
    m->texto = texto;
}

bool SesionFtp::conectada() const
{
    return m->conectada;
}

void SesionFtp::comandos(const QStringList &lineas)
{
    curl_slist *lista = nullptr;
    for (const QString &l : lineas) {
        if (!rutaValida(l)) {
            curl_slist_free_all(lista);
            throw ErrorFtp(int(CURLE_URL_MALFORMAT), QStringLiteral("Nombre no válido"), QString(), false);
        }
        lista = curl_slist_append(lista, l.toUtf8().constData());
    }
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> guarda(lista, &curl_slist_free_all);
    m->preparar();
    const QByteArray u = m->base().toUtf8();
    curl_easy_setopt(m->c, CURLOPT_URL, u.constData());
    curl_easy_setopt(m->c, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(m->c, CURLOPT_QUOTE, lista);
    m->correr();
}

qint64 SesionFtp::tamano(const QString &ruta)
{
    if (!rutaValida(ruta))
        throw ErrorFtp(int(CURLE_URL_MALFORMAT), QStringLiteral("Nombre no válido"), QString(), false);
    m->preparar();
    const QByteArray u = m->url(ruta);
    curl_easy_setopt(m->c, CURLOPT_URL, u.constData());
    curl_easy_setopt(m->c, CURLOPT_NOBODY, 1L);
    try {
        m->correr();
    } catch (const ErrorFtp &e) {
        if (e.codigo() == int(CURLE_REMOTE_FILE_NOT_FOUND) ||
            (e.rechazoDelServidor() && e.respuestaServidor().startsWith(QLatin1String("550"))))
            return -1;
        throw;
    }
    curl_off_t largo = -1;
    curl_easy_getinfo(m->c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &largo);
    return qint64(largo);
}

namespace {

QDateTime fechaMlsd(const QString &v)
{
    QDateTime f = QDateTime::fromString(v.left(14), QStringLiteral("yyyyMMddHHmmss"));
    f.setTimeSpec(Qt::UTC);
    return f;
}

QList<EntradaFtp> leerMlsd(const QByteArray &texto)
{
    QList<EntradaFtp> r;
    for (const QByteArray &linea : texto.split('\n')) {
        const QString l = QString::fromUtf8(linea).remove(u'\r');
        const int blanco = l.indexOf(u' ');
        if (blanco < 0)
            continue;
        EntradaFtp e;
        e.nombre = l.mid(blanco + 1);
        QString tipo, permisos;
        bool conPermisos = false;
        for (const QString &hecho : l.left(blanco).split(u';', Qt::SkipEmptyParts)) {
            const QString clave = hecho.section(u'=', 0, 0).toLower();
            const QString valor = hecho.section(u'=', 1);
            if (clave == u"type")
                tipo = valor.toLower();
            else if (clave == u"size")
                e.tamano = valor.toLongLong();
            else if (clave == u"modify")
                e.modificado = fechaMlsd(valor);
            else if (clave == u"perm") {
                permisos = valor.toLower();
                conPermisos = true;
            }
        }
        if (tipo == u"cdir" || tipo == u"pdir" || e.nombre == u"." || e.nombre == u"..")
            continue;
        e.carpeta = tipo == u"dir";
        if (conPermisos)
            e.escritura = e.carpeta ? (permisos.contains(u'c') || permisos.contains(u'm'))
                                    : (permisos.contains(u'w') || permisos.contains(u'a'));
        r << e;
    }
    return r;
}

// "drwxr-xr-x 2 user group 4096 Mar 05 14:25 nombre" or with the year in place of the time.
QList<EntradaFtp> leerListaUnix(const QByteArray &texto)
{
    QList<EntradaFtp> r;
    for (const QByteArray &linea : texto.split('\n')) {
        const QString l = QString::fromUtf8(linea).remove(u'\r');
        const QStringList p = l.split(u' ', Qt::SkipEmptyParts);
        if (p.size() < 9 || l.startsWith(QLatin1String("total")))
            continue;
        EntradaFtp e;
        e.carpeta = p[0].startsWith(u'd');
        e.escritura = p[0].size() > 2 && p[0][2] == u'w';
        e.tamano = p[4].toLongLong();
        // The name is what follows the eighth field, blanks kept.
        int pos = 0;
        for (int i = 0; i < 8; ++i) {
            pos = l.indexOf(p[i], pos) + p[i].size();
        }
        e.nombre = l.mid(pos).trimmed();
        const QLocale c = QLocale::c();
        const QString hora = p[7];
        QDate d = c.toDate(p[5] + u' ' + p[6], QStringLiteral("MMM d"));
        if (hora.contains(u':')) {
            d.setDate(QDate::currentDate().year(), d.month(), d.day());
            e.modificado = QDateTime(d, QTime::fromString(hora, QStringLiteral("H:mm")), Qt::UTC);
        } else {
            d.setDate(hora.toInt(), d.month(), d.day());
            e.modificado = QDateTime(d, QTime(0, 0), Qt::UTC);
        }
        if (e.nombre == u"." || e.nombre == u"..")
            continue;
        r << e;
    }
    return r;
}

} // namespace

QList<EntradaFtp> SesionFtp::listar(const QString &carpeta)
{
    if (carpeta.contains(u'\r') || carpeta.contains(u'\n'))
        throw ErrorFtp(int(CURLE_URL_MALFORMAT), QStringLiteral("Nombre no válido"), QString(), false);
    auto pedir = [&](bool mlsd) {
        QByteArray texto;
        m->preparar();
        const QByteArray u = m->url(carpeta, true);
        curl_easy_setopt(m->c, CURLOPT_URL, u.constData());
        if (mlsd)
            curl_easy_setopt(m->c, CURLOPT_CUSTOMREQUEST, "MLSD");
        curl_easy_setopt(
            m->c, CURLOPT_WRITEFUNCTION, +[](char *d, size_t t, size_t n, void *destino) -> size_t {
                static_cast<QByteArray *>(destino)->append(d, qsizetype(t * n));
                return t * n;
            });
        curl_easy_setopt(m->c, CURLOPT_WRITEDATA, &texto);
        m->correr();
        return texto;
    };
    try {
        return leerMlsd(pedir(true));
    } catch (const ErrorFtp &e) {
        // A server without MLSD says it does not know the command.
        if (!e.respuestaServidor().startsWith(QLatin1String("500")) &&
            !e.respuestaServidor().startsWith(QLatin1String("502")))
            throw;
    }
    return leerListaUnix(pedir(false));
}

void SesionFtp::subir(const QString &ruta, QIODevice &origen, const std::function<void(qint64)> &progreso)
{
    if (!rutaValida(ruta))
        throw ErrorFtp(int(CURLE_URL_MALFORMAT), QStringLiteral("Nombre no válido"), QString(), false);
    Flujo f;
    f.dispositivo = &origen;
    f.progreso = &progreso;
    f.subida = true;
    m->preparar();
    const QByteArray u = m->url(ruta);
    curl_easy_setopt(m->c, CURLOPT_URL, u.constData());
    curl_easy_setopt(m->c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(m->c, CURLOPT_READFUNCTION, &leerFtp);
    curl_easy_setopt(m->c, CURLOPT_READDATA, &f);
    if (!origen.isSequential())
        curl_easy_setopt(m->c, CURLOPT_INFILESIZE_LARGE, curl_off_t(origen.size()));
    curl_easy_setopt(m->c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(m->c, CURLOPT_XFERINFOFUNCTION, &avanceFtp);
    curl_easy_setopt(m->c, CURLOPT_XFERINFODATA, &f);
    curl_easy_setopt(m->c, CURLOPT_UPLOAD_BUFFERSIZE, 65536L);
    try {
        m->correr(QStringLiteral("No se pudo leer el archivo local: ") + origen.errorString(), false);
    } catch (const ErrorFtp &e) {
        if (f.falloLocal)
            throw ErrorFtp(e.codigo(),
                           QStringLiteral("No se pudo leer el archivo local: ") + origen.errorString(),
                           e.respuestaServidor(), false);
        throw;
    }
}

void SesionFtp::bajar(const QString &ruta, QIODevice &destino, const std::function<void(qint64)> &progreso)
{
    if (!rutaValida(ruta))
        throw ErrorFtp(int(CURLE_URL_MALFORMAT), QStringLiteral("Nombre no válido"), QString(), false);
    Flujo f;
    f.dispositivo = &destino;
    f.progreso = &progreso;
    m->preparar();
    const QByteArray u = m->url(ruta);
    curl_easy_setopt(m->c, CURLOPT_URL, u.constData());
    curl_easy_setopt(m->c, CURLOPT_WRITEFUNCTION, &escribirFtp);
    curl_easy_setopt(m->c, CURLOPT_WRITEDATA, &f);
    curl_easy_setopt(m->c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(m->c, CURLOPT_XFERINFOFUNCTION, &avanceFtp);
    curl_easy_setopt(m->c, CURLOPT_XFERINFODATA, &f);
    try {
        m->correr();
    } catch (const ErrorFtp &e) {
        if (f.falloLocal)
            throw ErrorFtp(e.codigo(),
                           QStringLiteral("No se pudo escribir el archivo local: ") + destino.errorString(),
                           e.respuestaServidor(), false);
        throw;
    }
}

} // namespace Transferencia
