// Storing 200 pictures of 1600 x 1200 with their five reduced copies (GuardaImagenConMiniaturas:
// the source read and checked, kept as the stored picture, five smooth scalings, five BMP files)
// against the bare work of the same run: the picture decoded with QImageReader, scaled five times
// with QImage::scaled and written five times with QImageWriter. The report ends with the ratio
// (goal: at most 2x).
#include "articles/pictures/miniaturas_ui.h"
#include "humo_bench.h"
#include "util/archivos_base.h"

#include "reporte_tiempos.h"

#include <benchmark/benchmark.h>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

namespace {

const int Imagenes = tamano(200);

QTemporaryDir &carpeta()
{
    static QTemporaryDir d;
    return d;
}

QString fuente()
{
    return carpeta().filePath(QStringLiteral("fuente.jpg"));
}

void preparar()
{
    QImage img(1600, 1200, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb(x % 256, y % 256, (x ^ y) % 256));
    if (!img.save(fuente(), "jpg", 85))
        std::abort();
    ModGlobal::FijarCarpetaPrograma(carpeta().path());
}

void Guardado(benchmark::State &state)
{
    for (auto _ : state) {
        for (int i = 0; i < Imagenes; ++i) {
            QString c = QStringLiteral("Imagenes\\ImagenesWeb\\");
            QString destino;
            if (!Rt_ImgThumbs::GuardaImagenConMiniaturas(c, fuente(), QStringLiteral("A%1").arg(i), 0,
                                                         destino))
                state.SkipWithError("no se guardó");
        }
    }
}

void Desnudo(benchmark::State &state)
{
    const QString base = carpeta().filePath(QStringLiteral("desnudo/"));
    const QSize medidas[] = {{20, 15}, {60, 45}, {100, 75}, {200, 150}, {300, 225}};
    for (int k = 0; k < 5; ++k)
        QDir().mkpath(base + QString::number(k));
    for (auto _ : state) {
        for (int i = 0; i < Imagenes; ++i) {
            QImageReader r(fuente());
            const QImage img = r.read();
            for (int k = 0; k < 5; ++k) {
                const QImage copia = img.scaled(medidas[k], Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                QImageWriter w(base + QString::number(k) + QStringLiteral("/A%1.bmp").arg(i), "bmp");
                w.write(copia);
            }
        }
    }
}

} // namespace

BENCHMARK(Guardado)->Unit(benchmark::kMillisecond)->Iterations(iteraciones(2))->Repetitions(3);
BENCHMARK(Desnudo)->Unit(benchmark::kMillisecond)->Iterations(iteraciones(2))->Repetitions(3);

class ReporteMiniaturas : public ReporteConTiempos {
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::string titulo =
            "\nCociente contra la decodificación, escalado y escritura desnudos (meta <= 2x):\n";
        imprimirCociente(titulo, "Guardado", "Desnudo", 2);
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    preparar();
    benchmark::Initialize(&argc, argv);
    ReporteMiniaturas reporte;
    benchmark::RunSpecifiedBenchmarks(&reporte);
    benchmark::Shutdown();
    return 0;
}
