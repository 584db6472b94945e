// The save of a 50-line invoice with its accounting entry, on SQLite and (with KD_PG set to a libpq
// connection string) on PostgreSQL:
//  - Grabacion: Ventas::ActualizarDatos with the accounting stage: the entry prepared before the
//    transaction, the number taken under the books' lock, the header row, the 50 article line rows
//    and the entry lines collected and run as one batch, the counter and the control row, committed;
//  - Directo: the same rows (the header, line and entry rows of a saved invoice read back, every
//    column) inserted through prepared Qt SQL statements in one transaction on a bare connection to
//    the same database, with the counter update and the control row.
// The report ends with the ratio of Grabacion to Directo on each engine (goal: 2x or less).
#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "document/servicios/clscmncptes.h"
#include "document/totales/clstotales.h"
#include "humo_bench.h"
#include "platform/sql/sqldialecto.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/escritura/etapa_asiento.h"
#include "sales/escritura/grabacion_cpte.h"
#include "sales/escritura/sentencias_cabecera.h"
#include "schema/esquema.h"
#include "startup/carga_configuracion.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "factura_grabacion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <optional>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

using SqlDialecto::Motor;
const QString Esquema_ = QStringLiteral("kdbench_asiento_grabacion");

QSqlDatabase directa(Motor m)
{
    return directaEn(m, QStringLiteral("asiento_grabacion.db"), Esquema_);
}

// The save's stages: the accounting stage alone.
struct SoloAsiento final : Ventas::EtapasGrabacion {
    Ventas::EtapaAsiento &etapa;
    explicit SoloAsiento(Ventas::EtapaAsiento &e) : etapa(e) {}
    std::optional<Ventas::ParadaAsiento> Asiento(ADODB::Guion &lista, bool Preparando) override
    {
        return Ventas::EtapaDeGrabacion(etapa, lista, Preparando);
    }
    std::optional<ModConciliaciones::Rechazo> ValidaCuentasConc(const ADODB::Guion &) override
    {
        return std::nullopt;
    }
    void EstadoRecepcion(ADODB::Guion &, const QString &, const QString &) override {}
};

// The invoice with its accounting stage: customer, VAT and sales lines of 100 plus 21 of VAT.
struct Factura : FacturaGrabacion {
    Ventas::EstadoAsiento asiento;
    Ventas::ResultadoChequeos resultado;
    Ventas::DocumentoAsiento documento{f, g.documento, cmn, resultado};
    Ventas::VentaAsiento venta{asiento, documento};
    Ventas::EtapaAsiento etapa{venta};
    SoloAsiento etapas{etapa};

    Factura()
    {
        totales.mTotal = Moneda(121);
        totales.mNetoGravado = Moneda(100);
        totales.mRepuestosSinIVA = Moneda(100);
        totales.mImporteIVA = Moneda(21);
        g.documento.encabezado.tipoBase = QStringLiteral("FC");
        asiento.AsientoEnCurso.IdMotivo = QStringLiteral("   1");
        g.documento.cliente.condicionIva = QStringLiteral("   1");
        resultado.gPeriodoEjercicio = 2026;
        etapa.GeneraAsientoVadoza = true;
        resultado.DescMotivo = QStringLiteral("Ventas");
        g.servicios.etapas = &etapas;
    }

protected:
    void antesDeGrabar() override
    {
        asiento = Ventas::EstadoAsiento();
        asiento.AsientoEnCurso.IdMotivo = QStringLiteral("   1");
    }
};

Factura &factura()
{
    static Factura fc;
    return fc;
}

using Fila = FilaLeida;

EscrituraDirecta &directo()
{
    static EscrituraDirecta e;
    return e;
}
QList<Fila> &lineasAsiento()
{
    static QList<Fila> f;
    return f;
}

bool abrir(Motor m)
{
    static int abierto = -1;
    if (abierto == int(m))
        return true;
    if (!abrirBaseDelPrograma(m == Motor::SQLite,
                              carpetaBench().filePath(QStringLiteral("asiento_grabacion.db")), Esquema_,
                              directa(m), carpetaBench().filePath(QStringLiteral("KDERR.LOG"))))
        return false;
    ModGlobal::gUsuarioLogeado = QStringLiteral("OPERADOR");
    ModGlobal::gUnidadNegocio = QStringLiteral("   1");
    Ventas::gLenDescripcion = 100;
    ADODB::Connection &cn = gDB_Dll().gCnn();
    EscrituraDirecta::crearLibros(cn);
    for (const char *sql :
         {"DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'EQU_FC'",
          "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'EQU_FC', 'FC')",
          "DELETE FROM MA_SUBDIARIOS",
          "INSERT INTO MA_SUBDIARIOS (CODIGO, DESCRIPCION) VALUES ('VTA', 'Ventas')",
          "DELETE FROM MA_SUBDIARIOSCOMPROBANTES",
          "INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('FC', 'VTA')",
          "DELETE FROM V_TA_Input_Vadoza",
          "INSERT INTO V_TA_Input_Vadoza (IdMotivoVta, CondIva, Servicios, Repuestos, Otros, DFI_IVARI, "
          "V_DFI_DESCUENTO) VALUES ('   1', '   1', '4.1.01', '4.1.02', '4.1.03', '2.1.01', '4.2.01')",
          "DELETE FROM MA_CUENTAS WHERE CODIGO = '2.1.01'",
          "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('2.1.01', 'IVA Debito Fiscal')",
          "DELETE FROM MV_ASIENTOS"})
        cn.Execute(QString::fromUtf8(sql));
    // One invoice saved, whose rows the bare path writes again.
    if (!factura().grabar())
        return false;
    const QString id = factura().g.SucNroLetra;
    lineasAsiento() = leerFilas(
        directa(m),
        QStringLiteral("SELECT * FROM MV_ASIENTOS WHERE TC = 'FC' AND Numero = '%1'").arg(id.mid(4, 8)));
    if (!directo().leer(directa(m), id) || lineasAsiento().size() != 3)
        return false;
    abierto = int(m);
    return true;
}

void Grabacion(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrir))
        return;
    for (auto _ : state)
        if (!factura().grabar()) {
            state.SkipWithError("grabacion");
            break;
        }
}

// The same with every column name quoted, for names with blanks or hyphens ("NUMERO ASIENTO").
QString insercionCitada(const QString &tabla, const Fila &fila)
{
    QStringList columnas;
    for (const QString &c : fila.columnas)
        columnas << u'"' + c + u'"';
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(tabla, columnas.join(u','), QStringList(fila.columnas.size(), QStringLiteral("?")).join(u','));
}

void Directo(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrir))
        return;
    QSqlDatabase db = directa(m);
    directo().preparar(db);
    QSqlQuery ast(db);
    ast.prepare(insercionCitada(QStringLiteral("MV_ASIENTOS"), lineasAsiento().first()));
    const int numAst = columnaDe(lineasAsiento().first(), "Numero");
    // The entry lines under the document's number, after its other rows.
    const auto asiento = [&](const QString &nro) {
        for (const Fila &r : lineasAsiento()) {
            for (int i = 0; i < r.valores.size(); ++i)
                ast.bindValue(i, i == numAst ? QVariant(nro) : r.valores[i]);
            if (!ast.exec()) {
                fprintf(stderr, "%s\n", qPrintable(ast.lastError().text()));
                return false;
            }
        }
        return true;
    };
    for (auto _ : state)
        if (!directo().escribir(asiento)) {
            state.SkipWithError("sentencia");
            break;
        }
}

} // namespace

BENCHMARK_CAPTURE(Grabacion, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Directo, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Grabacion, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Directo, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));

int main(int argc, char **argv)
{
    return correrConCocientes(argc, argv,
                              "\nCociente Grabacion : Directo (tiempo real, menor es mejor; meta <= 2x):\n",
                              "Grabacion", "Directo", 2);
}
