// The upload of attachments to the upload server: 100 files of 1 MB each, against a loopback HTTPS
// server (its certificate verified from the test authority):
//  - Subida: Mensajeria::SubirArchivoHTTPS of each file: read, its multipart body built, posted;
//  - Crudo: libcurl posting the same bodies, built beforehand, to the same server, one handle each.
// The report ends with the ratio of Subida to Crudo (goal: 1.5x or less).
#include "humo_bench.h"
#include "messaging/web/adjunto_web.h"
#include "messaging/web/subida_https.h"

// The program's values before the test server's libraries (zlib names a global Byte).
#include "principal_bench.h"

#include "messaging/servidor_subida_prueba.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <QFile>
#include <QTemporaryDir>

namespace {

const int Archivos = tamano(100);
constexpr int Tamano = 1 << 20;

struct Carga {
    QTemporaryDir carpeta;
    QStringList rutas;
    QList<Mensajeria::CuerpoSubida> cuerpos;
    prueba::ServidorSubida srv;

    Carga()
    {
        QByteArray bytes(Tamano, '\0');
        for (int i = 0; i < Tamano; ++i)
            bytes[i] = char((i * 7919) & 0xff);
        for (int n = 0; n < Archivos; ++n) {
            rutas << QDir(carpeta.path()).filePath(QStringLiteral("adjunto%1.pdf").arg(n));
            QFile f(rutas.last());
            if (f.open(QIODevice::WriteOnly))
                f.write(bytes);
            cuerpos << Mensajeria::ArmaCuerpoSubida(QFileInfo(rutas.last()).fileName(), bytes);
        }
        Mensajeria::fijarServidorSubida({srv.host(), QStringLiteral("/subir.php"), QString(),
                                         prueba::AutoridadBaseMaestra::get().ca, 60});
    }
};

Carga &carga()
{
    static Carga c;
    return c;
}

size_t descartar(char *, size_t tam, size_t n, void *)
{
    return tam * n;
}

void Subida(benchmark::State &state)
{
    Carga &c = carga();
    const QString url = c.srv.base() + QStringLiteral("/subir.php");
    for (auto _ : state)
        for (const QString &r : c.rutas)
            if (!Mensajeria::SubirArchivoHTTPS(
                    url, r, QStringLiteral("/Clientes/0012/202503/") + QFileInfo(r).fileName()))
                state.SkipWithError("subida");
}

void Crudo(benchmark::State &state)
{
    Carga &c = carga();
    const QByteArray ca = prueba::AutoridadBaseMaestra::get().ca.toLocal8Bit();
    for (auto _ : state)
        for (int n = 0; n < Archivos; ++n) {
            const Mensajeria::CuerpoSubida &b = c.cuerpos[n];
            const QByteArray url =
                (c.srv.base() + QStringLiteral("/subir.php?ruta_destino=") +
                 Mensajeria::URLEncode(QStringLiteral("/Clientes/0012/202503/adjunto%1.pdf").arg(n)))
                    .toUtf8();
            CURL *h = curl_easy_init();
            curl_slist *cab = curl_slist_append(
                nullptr, ("Content-Type: multipart/form-data; boundary=" + b.limite).constData());
            cab = curl_slist_append(cab, "Cache-Control: no-cache");
            curl_easy_setopt(h, CURLOPT_URL, url.constData());
            curl_easy_setopt(h, CURLOPT_CAINFO, ca.constData());
            curl_easy_setopt(h, CURLOPT_HTTPHEADER, cab);
            curl_easy_setopt(h, CURLOPT_POSTFIELDS, b.cuerpo.constData());
            curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(b.cuerpo.size()));
            curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &descartar);
            long estado = 0;
            if (curl_easy_perform(h) != CURLE_OK ||
                curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &estado) != CURLE_OK || estado != 200)
                state.SkipWithError("crudo");
            curl_slist_free_all(cab);
            curl_easy_cleanup(h);
        }
}

BENCHMARK(Subida)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(3.0));
BENCHMARK(Crudo)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(3.0));

} // namespace

int main(int argc, char **argv)
{
    return correrConCocientes(
        argc, argv,
        "\nCociente de la subida de 100 adjuntos de 1 MB contra libcurl directo (meta <= 1.5x):\n", "Subida",
        "Crudo", 1.5, false);
}
