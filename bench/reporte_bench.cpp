// Printing a saved invoice of 50 article lines to a PDF file through the print driver and the
// report component (the type's settings and the company's, the template read, the rows of the print
// work table selected, the pages laid out and written), on SQLite and (with KD_PG set to a libpq
// connection string) on PostgreSQL:
//  - Reporte: ModGlobal::ImprimirComprobante to the file destination, PDF;
//  - Directo: the same texts at the same places of the same pages written with QPdfWriter directly
//    (the pages laid out once, before the timing).
// The work table is filled once, before the timing. The report ends with the ratio of Reporte to
// Directo on each engine (goal: 3x or less).
#include "db/db_dll.h"
#include "humo_bench.h"
#include "output/printwork/genera_auxiliar.h"
#include "output/reports/componente_reporte.h"
#include "output/reports/imprimir_comprobante.h"
#include "output/reports/programa_informes_diferidos.h"
#include "output/reports/salida_reporte_ui.h"
#include "platform/sql/sqldialecto.h"
#include "platform/tozijix2.h"
#include "util/globales.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

namespace {

using SqlDialecto::Motor;

constexpr int Lineas = 50;
const QString Esquema_ = QStringLiteral("kdbench_reporte");
const QString Id = QStringLiteral("000100000042B");

QSqlDatabase directa(Motor m)
{
    return directaEn(m, QStringLiteral("reporte.db"), Esquema_);
}

bool abrir(Motor m)
{
    static int abierto = -1;
    if (abierto == int(m))
        return true;
    if (!abrirBaseDelPrograma(m == Motor::SQLite, carpetaBench().filePath(QStringLiteral("reporte.db")),
                              Esquema_, directa(m), carpetaBench().filePath(QStringLiteral("KDERR.LOG"))))
        return false;
    ADODB::Connection &cn = gDB_Dll().gCnn();
    cn.Execute(
        QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, LETRA, "
                       "NOMBRE, IMPORTE) VALUES ('FC', ?, 0, '0001', '00000042', 'B', 'Juan Perez', 15000)"),
        {Valor(Id)});
    for (int f = 1; f <= Lineas; ++f)
        cn.Execute(
            QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, "
                           "DESCRIPCION, IdUnidad, Cantidad, Importe, Importe_S_IVA, Total, AlicIVA) "
                           "VALUES ('FC', ?, 0, ?, ?, 'UN', 3, 100, 100, 300, 21)"),
            {Valor(Id), Valor(QStringLiteral("A%1").arg(f)), Valor(QStringLiteral("Artículo %1").arg(f))});
    for (const auto &[clave, valor] :
         std::initializer_list<std::pair<const char *, const char *>>{{"NOMBRE", "Ferretería del Centro SA"},
                                                                      {"CALLE", "San Martin"},
                                                                      {"NUMERO", "123"},
                                                                      {"CPOSTAL", "5000"},
                                                                      {"Localidad", "Cordoba"},
                                                                      {"PROVINCIA", "CORDOBA"},
                                                                      {"TELEFONO", "4231234"},
                                                                      {"cuit", "30-71234567-8"},
                                                                      {"CONDIVAEMPRESA", "1"}})
        cn.Execute(
            QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', ?, ?)"),
            {Valor(QString::fromUtf8(clave)), Valor(QString::fromUtf8(valor))});
    cn.Execute(QStringLiteral(
        "INSERT INTO TA_CONDIVA (CODIGO, DESCRIPCION) VALUES ('   1', 'Responsable Inscripto')"));
    ModGlobal::gCantidadDecimales = QStringLiteral("2");
    QString tc = QStringLiteral("FC");
    ModGlobal::GeneraAuxiliarComprobantes(tc, Id.left(4), Id.mid(4, 8), Id.mid(12, 1), QStringLiteral("0"), 1,
                                          {}, {}, {}, {}, {}, {}, {}, Valor(false));
    ToziJix2::FijarCarpetaInformes(carpetaBench().path());
    QFile::remove(carpetaBench().filePath(QStringLiteral("FC.RPT")));
    if (!QFile::copy(QStringLiteral(KD_FORMULARIO_COMPROBANTE),
                     carpetaBench().filePath(QStringLiteral("FC.RPT"))))
        return false;
    Reportes::fijarSalida(std::make_shared<Reportes::SalidaReporteQt>());
    ModGlobal::fijarObtieneMediosDePagoRecibo(&ModGlobal::SinReciboAplicado);
    ProgramasSuite::fijarProgramaInformesDiferidos(QString());
    abierto = int(m);
    return true;
}

bool disponible(Motor m, benchmark::State &state)
{
    return disponibleEn(m, state, abrir);
}

void Reporte(benchmark::State &state, Motor m)
{
    if (!disponible(m, state))
        return;
    Reportes::ComponenteReporte &c = Reportes::gComponenteReporte();
    c.ArchivoSalida = carpetaBench().filePath(QStringLiteral("reporte.pdf"));
    c.TipoSalida = Reportes::TipoArchivo::PDF;
    for (auto _ : state) {
        QStringList orden{QString()}, extra{QString()};
        QString seleccion;
        std::int16_t destino = Reportes::ComponenteReporte::CodigoArchivo;
        bool contable = false;
        ModGlobal::ImprimirComprobante(QStringLiteral("FC"), Id, QStringLiteral("0"), QString(), orden,
                                       seleccion, extra, destino, false, QString(), QString(), contable,
                                       false);
    }
    if (QFile(c.ArchivoSalida).size() < 1000)
        state.SkipWithError("no PDF");
}

void Directo(benchmark::State &state, Motor m)
{
    if (!disponible(m, state))
        return;
    // The pages of the same run, laid out once.
    Reportes::ComponenteReporte &c = Reportes::gComponenteReporte();
    c.Formulas = {QStringLiteral("NombreEmpresa = 'Ferretería del Centro SA'"), QString()};
    const Reportes::DocumentoReporte d = c.Maquetar(
        QStringLiteral("FC.RPT"), {}, QStringLiteral("{V_MV_CPTE.IDCOMPROBANTE} = '") + Id + u'\'',
        {QString(), QString(), QString(), QStringLiteral("Encabezado = 'ORIGINAL'"), QString()}, {});
    const QString ruta = carpetaBench().filePath(QStringLiteral("directo.pdf"));
    const double porMm = 300.0 / 25.4;
    for (auto _ : state) {
        QPdfWriter w(ruta);
        w.setResolution(300);
        w.setPageSize(QPageSize(QSizeF(d.ancho, d.alto), QPageSize::Millimeter));
        w.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        QPainter p(&w);
        for (qsizetype i = 0; i < d.paginas.size(); ++i) {
            if (i > 0)
                w.newPage();
            for (const Reportes::ElementoPagina &e : d.paginas[i].elementos) {
                QFont f(QStringLiteral("DejaVu Sans"));
                f.setPointSizeF(e.tamano);
                f.setBold(e.negrita);
                p.setFont(f);
                p.drawText(QRectF(e.caja.x() * porMm, e.caja.y() * porMm, e.caja.width() * porMm,
                                  e.caja.height() * porMm),
                           int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip), e.texto);
            }
        }
        p.end();
    }
    if (d.textos().size() < Lineas)
        state.SkipWithError("no rows");
}

} // namespace

BENCHMARK_CAPTURE(Reporte, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Directo, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Reporte, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Directo, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));

// The console report, followed by the ratio of the driver's print to the bare PDF on each engine. The
// drawing needs a GUI application (on the offscreen platform when none is set).
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ReporteConCocientes reporte(
        "\nCociente contra los mismos textos escritos con QPdfWriter directamente (tiempo "
        "real, menor es mejor; meta <= 3x):\n",
        "Reporte", "Directo", 3, true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&reporte);
    benchmark::Shutdown();
    reiniciarObjetosDB();
    for (const QString &nombre : QSqlDatabase::connectionNames())
        QSqlDatabase::removeDatabase(nombre);
    return 0;
}
