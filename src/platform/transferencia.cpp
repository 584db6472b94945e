#include "platform/transferencia.h"

#include "platform/errorvb.h"

#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace Transferencia {

namespace {

void iniciarCurl()
{
    static std::once_flag una;
    std::call_once(una, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t recibir(char *datos, size_t tam, size_t n, void *destino)
{
    static_cast<QByteArray *>(destino)->append(datos, qsizetype(tam * n));
    return tam * n;
}

[[noreturn]] void fallar(const QString &url, const QString &motivo)
{
    throw ErrorVB(ErrorTransferencia, QStringLiteral("Falló la comunicación con %1: %2").arg(url, motivo));
}

QString motivoDe(CURLcode codigo, const char *detalle)
{
    switch (codigo) {
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("el servidor no respondió a tiempo");
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("no se pudo conectar (%1)").arg(QString::fromUtf8(detalle));
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        return QStringLiteral("el certificado del servidor no es de la autoridad configurada (%1)")
            .arg(QString::fromUtf8(detalle));
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
        return QStringLiteral("la conexión se cortó antes de terminar la respuesta (%1)")
            .arg(QString::fromUtf8(detalle));
    default:
        return QString::fromUtf8(*detalle ? detalle : curl_easy_strerror(codigo));
    }
}

} // namespace

Respuesta enviar(const Peticion &peticion)
{
    iniciarCurl();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        fallar(peticion.url, QStringLiteral("no se pudo iniciar la transferencia"));
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> cabeceras(nullptr, &curl_slist_free_all);
    for (const auto &[nombre, valor] : peticion.cabeceras)
        cabeceras.reset(curl_slist_append(cabeceras.release(), (nombre + ": " + valor).constData()));

    Respuesta r;
    char detalle[CURL_ERROR_SIZE] = {};
    const QByteArray url = peticion.url.toUtf8();
    const QByteArray autoridad = peticion.autoridad.toLocal8Bit();
    CURL *c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https,http");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detalle);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS,
                     long(peticion.limite.count() > 0 ? peticion.limite.count() : 60000));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!autoridad.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, autoridad.constData());
    if (!peticion.cuerpo.isNull()) {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, peticion.cuerpo.constData());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(peticion.cuerpo.size()));
    }
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, cabeceras.get());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &recibir);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &r.cuerpo);
    const CURLcode codigo = curl_easy_perform(c);
    if (codigo != CURLE_OK)
        fallar(peticion.url, motivoDe(codigo, detalle));
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.estado);
    return r;
}

} // namespace Transferencia
