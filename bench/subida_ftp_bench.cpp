// The upload of 100 files of 256 KB to a loopback FTP server (pyftpdlib, plain FTP, which the
// installation then allows):
//  - Subida: cFTP::FTPUploadFile of each file with a progress handler, on one connected object;
//  - Curl: libcurl's own upload of the same files to the same server, one handle kept for all of them.
// The report ends with the ratio of Subida to Curl (goal: 1.5x or less).
//
// Both go in active mode (the server connects back for the data): this system's libcurl, in passive
// mode on a busy machine, now and then starts the data connection only when its wait of 200 ms or
// 1 s runs out, which would measure those waits and not the upload.
#include "humo_bench.h"
#include "messaging/ftp/cftp.h"

#include "principal_bench.h"

#include "support/servidor_ftp_prueba.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <curl/curl.h>
#include <memory>
#include <QFile>
#include <QTemporaryDir>

namespace {

const int Archivos = tamano(100);
constexpr int Tamano = 256 * 1024;

struct Carga {
    QTemporaryDir carpeta;
    QStringList rutas;
    ServidorFtpPrueba srv{true};

    Carga()
    {
        QByteArray bytes(Tamano, '\0');
        for (int i = 0; i < Tamano; ++i)
            bytes[i] = char((i * 7919) & 0xff);
        for (int n = 0; n < Archivos; ++n) {
            rutas << QDir(carpeta.path()).filePath(QStringLiteral("archivo%1.bin").arg(n));
            QFile f(rutas.last());
            if (f.open(QIODevice::WriteOnly))
                f.write(bytes);
        }
        modFTP::fijarFtpSinTls(true);
    }
};

Carga &carga()
{
    static Carga c;
    return c;
}

void Subida(benchmark::State &state)
{
    Carga &c = carga();
    cFTP ftp;
    ftp.SetModeActive();
    ftp.SetTransferBinary();
    qint64 avisos = 0;
    ftp.FileTransferProgress = [&](qint64 &, qint64 &) { ++avisos; };
    if (!ftp.OpenConnection(QStringLiteral("127.0.0.1"), ServidorFtpPrueba::Usuario, ServidorFtpPrueba::Clave,
                            Valor(c.srv.puerto()))) {
        state.SkipWithError(qPrintable(ftp.GetLastErrorMessage()));
        return;
    }
    for (auto _ : state)
        for (int n = 0; n < Archivos; ++n)
            if (!ftp.FTPUploadFile(c.rutas[n], QStringLiteral("/s%1.bin").arg(n))) {
                state.SkipWithError(qPrintable(ftp.GetLastErrorMessage()));
                return;
            }
    benchmark::DoNotOptimize(avisos);
}

size_t leer(char *datos, size_t tam, size_t n, void *archivo)
{
    return fread(datos, tam, n, static_cast<FILE *>(archivo));
}

void Curl(benchmark::State &state)
{
    Carga &c = carga();
    CURL *h = curl_easy_init();
    const QByteArray usuario = (ServidorFtpPrueba::Usuario + u':' + ServidorFtpPrueba::Clave).toUtf8();
    curl_easy_setopt(h, CURLOPT_USERPWD, usuario.constData());
    curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(h, CURLOPT_READFUNCTION, &leer);
    curl_easy_setopt(h, CURLOPT_FTPPORT, "-");
    for (auto _ : state)
        for (int n = 0; n < Archivos; ++n) {
            const QByteArray url =
                QStringLiteral("ftp://127.0.0.1:%1/c%2.bin").arg(c.srv.puerto()).arg(n).toUtf8();
            FILE *f = fopen(c.rutas[n].toLocal8Bit().constData(), "rb");
            curl_easy_setopt(h, CURLOPT_URL, url.constData());
            curl_easy_setopt(h, CURLOPT_READDATA, f);
            curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, curl_off_t(Tamano));
            const CURLcode r = curl_easy_perform(h);
            fclose(f);
            if (r != CURLE_OK) {
                state.SkipWithError(curl_easy_strerror(r));
                curl_easy_cleanup(h);
                return;
            }
        }
    curl_easy_cleanup(h);
}

BENCHMARK(Subida)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(10.0))->UseRealTime();
BENCHMARK(Curl)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(10.0))->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return correrConCocientes(
        argc, argv,
        "\nCociente de la subida FTP de 100 archivos de 256 KB contra libcurl directo (meta <= 1.5x):\n",
        "Subida", "Curl", 1.5, false);
}
