// The perception register searches against bare reads of the same files, in one run:
//  - Ciudad: the City register search for the CUIT of the last line of a 500,000-line file, against
//    LineasDesnudas, a loop that reads every line of that file and does nothing with it (goal 1.5x);
//  - Provincia: the province register search for a CUIT absent from a 2,000,000-record file (its
//    42 reads), against RegistrosDesnudos, opening the file and reading 42 records at known offsets
//    (goal 2x).
// The report ends with both ratios.
#include "humo_bench.h"
#include "sales/percepcion/padron_percepcion.h"

#include "reporte_tiempos.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Times two register searches and their bare-read baselines over files generated in a temporary
// folder. main calls preparar first, which writes both files in ascending key order, so no timed
// loop pays for building them. The searches get the folder path and a date, while the baselines
// open the same files by name, so file names, line layout and key formula have to agree across the
// program. The reporter then divides the recorded times pair by pair.
const int LineasCiudad = tamano(500000);
const qint64 RegistrosProvincia = tamano(qint64(2000000));
// Lies within 01/09/2025 to 30/09/2025, the period written in each generated line, and shares its
// month with the 092025 in both file names.
const QString Fecha = QStringLiteral("18/09/2025");

QTemporaryDir &carpeta()
{
    static QTemporaryDir d;
    return d;
}

QString cuit(qint64 i)
{
    // The step of 10 leaves nine unused numbers between neighbouring keys: i = 7 gives 20100000070
    // and i = 8 gives 20100000080. Up to two million records the keys keep 11 digits, so records
    // keep one length.
    return QString::number(20100000000LL + i * 10);
}

QString rutaCiudad()
{
    return carpeta().filePath(QStringLiteral("ARDJU008092025.txt"));
}
QString rutaProvincia()
{
    return carpeta().filePath(QStringLiteral("PadronRGSPer092025.txt"));
}

void preparar()
{
    QFile c(rutaCiudad());
    if (!c.open(QIODevice::WriteOnly))
        std::abort();
    QByteArray bloque;
    for (int i = 0; i < LineasCiudad; ++i) {
        bloque += (QStringLiteral("25082025;01092025;30092025;") + cuit(i) +
                   QStringLiteral(";C;N;S;3,00;Razon social de prueba\r\n"))
                      .toLatin1();
        if (bloque.size() > (1 << 20)) {
            c.write(bloque);
            bloque.clear();
        }
    }
    c.write(bloque);
    c.close();
    QFile p(rutaProvincia());
    if (!p.open(QIODevice::WriteOnly))
        std::abort();
    bloque.clear();
    for (qint64 i = 0; i < RegistrosProvincia; ++i) {
        // Each record is 56 bytes: 29 before the key, 11 for the key and 16 after it, line end
        // included. RegistrosDesnudos seeks by multiples of LargoRegistro, so a change to this
        // layout has to keep the two equal.
        bloque +=
            (QStringLiteral("P;25082025;01092025;30092025;") + cuit(i) + QStringLiteral(";D;S;N;2,50;XX\r\n"))
                .toLatin1();
        if (bloque.size() > (1 << 20)) {
            p.write(bloque);
            bloque.clear();
        }
    }
    p.write(bloque);
}

void Ciudad(benchmark::State &state)
{
    // Keys ascend with the line number, so this one is on the last line; with 500,000 lines it is
    // 20104999990.
    const QString buscado = cuit(LineasCiudad - 1);
    for (auto _ : state) {
        QString archivo = carpeta().path(), c = buscado, e, d, h;
        Moneda per, ret;
        const int r = Ventas::BuscaCuitPadronIIBBAGIP(Fecha, archivo, c, e, d, h, per, ret);
        if (r != 1)
            state.SkipWithError("no se encontró la última línea");
        benchmark::DoNotOptimize(per);
    }
}

void LineasDesnudas(benchmark::State &state)
{
    for (auto _ : state) {
        QFile f(rutaCiudad());
        if (!f.open(QIODevice::ReadOnly))
            state.SkipWithError("no abre");
        qint64 n = 0;
        while (!f.atEnd())
            n += f.readLine().size();
        benchmark::DoNotOptimize(n);
    }
}

void Provincia(benchmark::State &state)
{
    // With 2,000,000 records this is 20110000003, which falls between 20110000000 and 20110000010
    // in the middle of the file.
    const QString buscado = QString::number(20100000000LL + 5 * RegistrosProvincia + 3); // between two keys
    for (auto _ : state) {
        QString archivo = carpeta().path(), c = buscado, e, d, h;
        Moneda per, ret;
        const int r = Ventas::BuscaCuitPadronIIBBPciaBsAs(Fecha, archivo, c, e, d, h, per, ret);
        // The counter is read right after the search it belongs to. 42 is also the number of reads
        // in RegistrosDesnudos, so the ratio compares equal counts.
        if (r != 0 || Ventas::PadronPercepcion::registrosLeidos() != 42)
            state.SkipWithError("la búsqueda no leyó 42 registros");
        benchmark::DoNotOptimize(per);
    }
}

void RegistrosDesnudos(benchmark::State &state)
{
    for (auto _ : state) {
        QFile f(rutaProvincia());
        if (!f.open(QIODevice::ReadOnly))
            state.SkipWithError("no abre");
        qint64 n = 0;
        for (qint64 k = 0; k < 42; ++k) {
            // Steps of 47,629 records spread the reads through the file: at full size k = 41 lands
            // on record 1,952,789. The remainder keeps the offset inside a smaller file.
            f.seek(((k * 47629) % RegistrosProvincia) * Ventas::PadronPercepcion::LargoRegistro);
            n += f.read(Ventas::PadronPercepcion::LargoRegistro).size();
        }
        benchmark::DoNotOptimize(n);
    }
}

} // namespace

BENCHMARK(Ciudad)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK(LineasDesnudas)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK(Provincia)->Unit(benchmark::kMicrosecond)->MinTime(tiempoMinimo(2));
BENCHMARK(RegistrosDesnudos)->Unit(benchmark::kMicrosecond)->MinTime(tiempoMinimo(2));

class ReporteConCocientes : public ReporteConTiempos {
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        GetOutputStream() << "\nCocientes contra la lectura desnuda (tiempo real, menor es mejor):\n";
        cociente("Ciudad", "LineasDesnudas", 1.5);
        cociente("Provincia", "RegistrosDesnudos", 2.0);
    }

private:
    void cociente(const char *nuestro, const char *base, double meta)
    {
        const auto a = m_tiempos.find(nuestro), b = m_tiempos.find(base);
        // A pair is left out when either benchmark has no recorded time, and a zero base time
        // never reaches the division.
        if (a == m_tiempos.end() || b == m_tiempos.end() || b->second.valor <= 0)
            return;
        const double c = a->second.valor / b->second.valor;
        // 30 ms against 20 ms prints 1.50x without the mark, as only a ratio above the goal gets
        // it; 32 against 20 prints 1.60x with it.
        GetOutputStream() << "  " << nuestro << " : " << base << " = "
                          << QString::number(c, 'f', 2).toStdString()
                          << "x (meta <= " << QString::number(meta, 'f', 1).toStdString() << "x)"
                          << (c > meta ? "  (por encima de la meta)" : "") << '\n';
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    preparar();
    benchmark::Initialize(&argc, argv);
    ReporteConCocientes reporte;
    benchmark::RunSpecifiedBenchmarks(&reporte);
    benchmark::Shutdown();
    return 0;
}
