// A spreadsheet template of 20,000 cells (1,000 rows of 20), 150 of them placeholders, filled into a
// new package:
//  - Rellenar: Visor::RellenarExcel with the 150 placeholder-value pairs (the first sheet read through
//    Qt's XML reader and copied with its placeholder cells written anew, the package copied and its
//    part replaced);
//  - Directo: the same package copied, its sheet and shared texts read and the sheet written back
//    unchanged through libzip.
// The report ends with the ratio of Rellenar to Directo (goal: 3x or less).
#include "humo_bench.h"
#include "viewer/plantilla_ooxml.h"

#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <QFile>
#include <QTemporaryDir>
#include <zip.h>

namespace {

// Compares filling the placeholders of a generated spreadsheet package with copying the package
// and rewriting its sheet unchanged. Both benchmarks get the model from plantillaBench before
// their timed loops, so it is built once, by whichever runs first, and its cost stays out of the
// results. Each writes to its own output file in the shared temporary folder. Directo relies on
// leerParteBench for the contents of a part and for the index needed to replace it.
QTemporaryDir &carpetaPlantillaBench()
{
    static QTemporaryDir dir;
    return dir;
}

QString plantillaBench()
{
    static QString ruta;
    if (!ruta.isEmpty())
        return ruta;
    ruta = carpetaPlantillaBench().filePath(QStringLiteral("modelo.xlsx"));
    QByteArray textos = "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    // Entries 0 to 149 are the placeholders and entry 150 is the fixed text; the cells below refer
    // to them by these positions. The angle brackets are escaped because a raw one would open an
    // element.
    for (int i = 0; i < 150; ++i)
        textos += "<si><t>&lt;a.CAMPO" + QByteArray::number(i) + "&gt;</t></si>";
    textos += "<si><t>Texto fijo</t></si></sst>";
    QByteArray hoja =
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    int marcadores = 0;
    for (int f = 1; f <= 1000; ++f) {
        hoja += "<row r=\"" + QByteArray::number(f) + "\">";
        for (int c = 0; c < 20; ++c) {
            const QByteArray ref = QByteArray(1, char('A' + c)) + QByteArray::number(f);
            // f * 20 + c runs through 20 to 20,019 without gaps, a range with exactly 150
            // multiples of 133, from 133 (cell N6) to 19,950 (cell K997), so each placeholder is
            // used once. Another sheet size or step needs this count worked out again.
            if ((f * 20 + c) % 133 == 0 && marcadores < 150)
                hoja += "<c r=\"" + ref + "\" t=\"s\"><v>" + QByteArray::number(marcadores++) + "</v></c>";
            else if (c % 2)
                hoja += "<c r=\"" + ref + "\" t=\"s\"><v>150</v></c>";
            else
                hoja += "<c r=\"" + ref + "\"><v>" + QByteArray::number(f * c) + "</v></c>";
        }
        hoja += "</row>";
    }
    hoja += "</sheetData></worksheet>";
    const QByteArray libro = "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                             "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                             "relationships\"><sheets><sheet name=\"H\" "
                             "sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
    const QByteArray rels =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
        "Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
        "Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" "
        "Target=\"sharedStrings.xml\"/></Relationships>";
    int err = 0;
    zip_t *z = zip_open(QFile::encodeName(ruta).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    const QList<QPair<const char *, const QByteArray *>> partes = {{"xl/workbook.xml", &libro},
                                                                   {"xl/_rels/workbook.xml.rels", &rels},
                                                                   {"xl/sharedStrings.xml", &textos},
                                                                   {"xl/worksheets/sheet1.xml", &hoja}};
    // libzip gets these buffers without a copy and reads them in zip_close, so the four byte
    // arrays have to stay alive and unchanged until then.
    for (const auto &[nombre, datos] : partes)
        zip_file_add(z, nombre, zip_source_buffer(z, datos->constData(), zip_uint64_t(datos->size()), 0), 0);
    zip_close(z);
    return ruta;
}

void Rellenar(benchmark::State &state)
{
    const QString modelo = plantillaBench();
    QList<Visor::ParPlantilla> pares;
    // The keys say campo in lower case where the template has CAMPO, so the fill depends on a
    // match that ignores case. The ampersand in the value has to be escaped on its way into XML.
    for (int i = 0; i < 150; ++i)
        pares.push_back({QStringLiteral("<a.campo%1>").arg(i), QStringLiteral("Valor %1 & 'c'").arg(i)});
    const QString salida = carpetaPlantillaBench().filePath(QStringLiteral("D.xlsx"));
    for (auto _ : state) {
        if (!Visor::RellenarExcel(modelo, salida, pares)) {
            state.SkipWithError("RellenarExcel");
            break;
        }
    }
}

QByteArray leerParteBench(zip_t *z, const char *nombre, zip_uint64_t &indice)
{
    zip_stat_t st;
    zip_stat_init(&st);
    zip_stat(z, nombre, 0, &st);
    // Handed back so the caller can replace this same entry. st.size is the uncompressed length,
    // which is what zip_fread delivers into the uninitialised buffer.
    indice = st.index;
    QByteArray datos(qsizetype(st.size), Qt::Uninitialized);
    zip_file_t *f = zip_fopen_index(z, st.index, 0);
    zip_fread(f, datos.data(), st.size);
    zip_fclose(f);
    return datos;
}

void Directo(benchmark::State &state)
{
    const QString modelo = plantillaBench();
    const QString salida = carpetaPlantillaBench().filePath(QStringLiteral("B.xlsx"));
    for (auto _ : state) {
        // QFile::copy does not overwrite, so without the removal later passes would reopen the
        // previous output instead of a fresh copy of the model.
        QFile::remove(salida);
        QFile::copy(modelo, salida);
        int err = 0;
        zip_t *z = zip_open(QFile::encodeName(salida).constData(), 0, &err);
        zip_uint64_t iTextos = 0, iHoja = 0;
        const QByteArray textos = leerParteBench(z, "xl/sharedStrings.xml", iTextos);
        const QByteArray hoja = leerParteBench(z, "xl/worksheets/sheet1.xml", iHoja);
        benchmark::DoNotOptimize(textos.size());
        zip_file_replace(z, iHoja, zip_source_buffer(z, hoja.constData(), zip_uint64_t(hoja.size()), 0), 0);
        // The package is rewritten in this call, so it belongs in the timed part, and hoja must
        // still exist here because its buffer was not copied.
        if (zip_close(z) != 0) {
            state.SkipWithError("zip_close");
            break;
        }
    }
}

} // namespace

BENCHMARK(Rellenar)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK(Directo)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));

int main(int argc, char **argv)
{
    // The final false asks for a single ratio, because these benchmarks are not captured per
    // engine.
    return correrConCocientes(
        argc, argv,
        "\nCociente contra el mismo paquete leído y escrito sin cambios (tiempo real, menor "
        "es mejor; meta <= 3x):\n",
        "Rellenar", "Directo", 3, false);
}
