// The save of an equipment reception of 50 article lines, 10 task lines, 5 other concepts and its two
// notes, on SQLite and (with KD_PG set to a libpq connection string) on PostgreSQL:
//  - Recepcion: EstadoRecepcion::ActualizarDatos, its number from the quote book, its rows, its
//    action row, its recipient and the book's counter in one transaction;
//  - Directo: the same rows (header, lines, notes, recipient) inserted with bare Qt SQL in one
//    transaction on a bare connection to the same database.
// The report ends with the ratio of Recepcion to Directo on each engine (goal: 2x or less).
#include "controls/barrautiljix.h"
#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "document/grilla/columnas_grilla.h"
#include "humo_bench.h"
#include "platform/sql/sqldialecto.h"
#include "reception/formulario/estado_recepcion.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

using SqlDialecto::Motor;

// Measures saving one reception through EstadoRecepcion against inserting comparable rows with
// bare SQL. abrir seeds the numbering book and the articles, llenar puts the reception on a form
// with a do-nothing window, and Recepcion_ saves that form again and again, raising its number
// between passes. Directo binds literal values for its rows, so a change to the data in llenar has
// to be repeated there. Neither benchmark deletes what it inserts, so the tables grow during a run
// and each pass needs a number not used before.
const QString Esquema_ = QStringLiteral("kdbench_recepcion");
const QString Archivo = QStringLiteral("recepcion.db");
// Shared by the seeding, the form and the bare inserts. They make 69 rows in each pass of Directo:
// 1 header, 50 articles, 10 tasks, 2 notes, 5 concepts and 1 recipient.
constexpr int Articulos = 50, Tareas = 10, Otros = 5;

// Stands in for the window the form state needs: its actions do nothing, the date choice returns
// an empty text and TieneIcono answers true, so no user interface takes part in the measured save.
class Ventana : public Recepcion::VentanaRecepcion {
public:
    void MuestraPlanilla(const ADODB::Sentencia &, const QString &) override {}
    void MenuExes(const QString &, const QString &) override {}
    void Descargar() override {}
    QString ElegirFecha(const QString &) override { return {}; }
    void DatosAdicionalesTarea(DatosAdicTarea &) override {}
    bool TieneIcono(const QString &) override { return true; }
};

bool abrir(Motor m)
{
    return programaLlenoUnaVez(m, Archivo, Esquema_, [](ADODB::Connection &cn) {
        // The save needs a book to number from. X_ULTIMO_NRO starts at 1, and X_NRO_HASTA is the
        // largest number that fits the eight digits to which Recepcion_ pads NUMERO.
        cn.Execute(
            QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, LETRAS, MODIFICANUMERACION, "
                           "X_SUC_DEFAULT, X_ULTIMO_NRO, X_NRO_HASTA) VALUES ('PR', 0, NULL, 'NO', 3, 1, "
                           "99999999)"));
        // Codes are padded on the left to 25 characters, so A7 is stored after 23 spaces. llenar
        // puts the bare A7 into the grid, while Directo pads it as here.
        for (int i = 1; i <= Articulos; ++i)
            cn.Execute(QStringLiteral(
                           "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, COSTO) VALUES (?, ?, 10)"),
                       {Valor(QStringLiteral("A%1").arg(i).rightJustified(25)),
                        Valor(QStringLiteral("Artículo %1").arg(i))});
    });
}

bool disponible(Motor m, benchmark::State &state)
{
    // On false both benchmarks return before their loops, so nothing is saved or inserted for that
    // engine.
    return disponibleEn(m, state, abrir);
}

// The reception on its form: the lines, the notes and the header of a new reception.
void llenar(Recepcion::EstadoRecepcion &f)
{
    // Both calls come before the assignments, so the values below are the last ones written to the
    // form before the save.
    f.Form_Load();
    f.Inicializa();
    f.mServiciosTrasGrabar = {};
    f.TbarImpImprimir = false;
    f.Texto(QStringLiteral("Fecha")) = QStringLiteral("15/03/2024");
    f.Texto(QStringLiteral("CUENTA")) = QStringLiteral("C001");
    f.Texto(QStringLiteral("NOMBRE")) = QStringLiteral("Taller Sur");
    f.Texto(QStringLiteral("DOMICILIO")) = QStringLiteral("Calle 1");
    f.TxtObsEnc = QStringLiteral("Equipo sin cargador, con 'rayones'");
    f.TxtObsPP = QStringLiteral("Garantía de 90 días");
    GrillaFlex &a = f.MSFlexGrid2;
    // Data starts in row 1 and row 0 is left alone, so 50 articles need 51 rows. The tasks and the
    // other concepts follow the same rule.
    a.setRows(Articulos + 1);
    for (int i = 1; i <= Articulos; ++i) {
        a.setTextMatrix(i, ColArticulo::Codigo, QStringLiteral("A%1").arg(i));
        a.setTextMatrix(i, ColArticulo::Descripcion, QStringLiteral("Artículo %1").arg(i));
        a.setTextMatrix(i, ColArticulo::Unidad, QStringLiteral("UN"));
        a.setTextMatrix(i, ColArticulo::Cantidad, QStringLiteral("2"));
        // The amounts agree with one another: 100 plus 21% is 121, and 2 units at 121 give 242.
        // Directo binds the same numbers.
        a.setTextMatrix(i, ColArticulo::PrecioUnitario, QStringLiteral("121"));
        a.setTextMatrix(i, ColArticulo::PrecioSinIVA, QStringLiteral("100"));
        a.setTextMatrix(i, ColArticulo::Total, QStringLiteral("242"));
        a.setTextMatrix(i, ColArticulo::Exento, QStringLiteral("0"));
        a.setTextMatrix(i, ColArticulo::TasaIVA, QStringLiteral("21"));
    }
    GrillaFlex &t = f.MSFlexGrid1;
    t.setRows(Tareas + 1);
    for (int i = 1; i <= Tareas; ++i) {
        t.setTextMatrix(i, ColTarea::Codigo, QStringLiteral("T%1").arg(i));
        t.setTextMatrix(i, ColTarea::Descripcion, QStringLiteral("Tarea %1").arg(i));
        // Hours and minutes as text: 1:30 is the 90 that Directo binds for Horas, and 1.5 hours at
        // 1210 give 1815.
        t.setTextMatrix(i, ColTarea::Cantidad, QStringLiteral("1:30"));
        t.setTextMatrix(i, ColTarea::Importe, QStringLiteral("1210"));
        t.setTextMatrix(i, ColTarea::ImporteSinIVA, QStringLiteral("1000"));
        t.setTextMatrix(i, ColTarea::Total, QStringLiteral("1815"));
        t.setTextMatrix(i, ColTarea::TasaIVA, QStringLiteral("21"));
    }
    GrillaFlex &o = f.MSFlexGrid3;
    o.setRows(Otros + 1);
    for (int i = 1; i <= Otros; ++i) {
        o.setTextMatrix(i, ColOtroConcepto::Detalle, QStringLiteral("Concepto %1").arg(i));
        o.setTextMatrix(i, ColOtroConcepto::ImporteSinIVA, QStringLiteral("100"));
        o.setTextMatrix(i, ColOtroConcepto::Importe, QStringLiteral("121"));
    }
}

void Recepcion_(benchmark::State &state, Motor m)
{
    if (!disponible(m, state))
        return;
    // Declared before the form, which takes both in its constructor, so they are destroyed after
    // it.
    BarraUtilJix barra;
    Ventana ventana;
    Recepcion::EstadoRecepcion f(barra, ventana);
    llenar(f);
    for (auto _ : state) {
        // Set on each pass, so every save starts as a new reception whatever the previous one left
        // in the flag.
        f.mAlta = true;
        f.ActualizarDatos();
        if (f.mError) {
            state.SkipWithError("la recepción no se grabó");
            break;
        }
        // The clock stops while the form gets its next number, since that is not part of a save.
        // 00000002 becomes 00000003: the text is raised as a number and padded again to eight
        // digits.
        state.PauseTiming();
        // The next reception proposes the number the book gives next.
        f.Texto(QStringLiteral("NUMERO")) =
            QStringLiteral("%1").arg(f.Texto(QStringLiteral("NUMERO")).toLongLong() + 1, 8, 10, QChar(u'0'));
        state.ResumeTiming();
    }
}

// The rows the save writes, each table with its columns, inserted bare.
void Directo(benchmark::State &state, Motor m)
{
    if (!disponible(m, state))
        return;
    // Has to name the file and schema used in abrir, or the bare rows would go to other tables
    // than those of the save.
    QSqlDatabase db = directaEn(m, Archivo, Esquema_);
    // Writes one question mark per column, so the eight columns of nota give eight. Values are
    // bound by position, so each list passed to correr must keep the column order given here.
    const auto insercion = [](const char *tabla, const QStringList &columnas) {
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(QLatin1String(tabla), columnas.join(u','),
                 QStringList(columnas.size(), QStringLiteral("?")).join(u','));
    };
    const QString cabecera = insercion(
        "V_MV_CPTE", {QStringLiteral("TC"), QStringLiteral("IdComprobante"), QStringLiteral("IdComplemento"),
                      QStringLiteral("CUENTA"), QStringLiteral("NOMBRE"), QStringLiteral("DOMICILIO"),
                      QStringLiteral("FECHA"), QStringLiteral("Importe"), QStringLiteral("Importe_S_IVA"),
                      QStringLiteral("ImporteServicios"), QStringLiteral("ImporteInsumos"),
                      QStringLiteral("ImporteOtrosConceptos"), QStringLiteral("SUCURSAL"),
                      QStringLiteral("NUMERO"), QStringLiteral("LETRA")});
    const QString insumo = insercion("V_MV_CPTEINSUMOS", {QStringLiteral("TC"),
                                                          QStringLiteral("IdComprobante"),
                                                          QStringLiteral("IdComplemento"),
                                                          QStringLiteral("IdArticulo"),
                                                          QStringLiteral("Descripcion"),
                                                          QStringLiteral("IdUnidad"),
                                                          QStringLiteral("Cantidad"),
                                                          QStringLiteral("Costo"),
                                                          QStringLiteral("Importe"),
                                                          QStringLiteral("Importe_S_IVA"),
                                                          QStringLiteral("Impuestos"),
                                                          QStringLiteral("PrecioOld"),
                                                          QStringLiteral("AlicIVA"),
                                                          QStringLiteral("Total"),
                                                          QStringLiteral("Exento"),
                                                          QStringLiteral("PorcDto"),
                                                          QStringLiteral("ImporteDto"),
                                                          QStringLiteral("CANTIDADPREPARADA"),
                                                          QStringLiteral("CANTIDADAFACTURAR"),
                                                          QStringLiteral("CANTIDADPREPARADAUD"),
                                                          QStringLiteral("SECUENCIA")});
    const QString tarea = insercion(
        "V_MV_CPTETAREAS",
        {QStringLiteral("TC"), QStringLiteral("IdComprobante"), QStringLiteral("IdComplemento"),
         QStringLiteral("IdTarea"), QStringLiteral("Descripcion"), QStringLiteral("DescripcionAdicional"),
         QStringLiteral("Horas"), QStringLiteral("ValorHora"), QStringLiteral("ValorHora_S_IVA"),
         QStringLiteral("AlicIVA"), QStringLiteral("Total"), QStringLiteral("Secuencia")});
    const QString nota =
        insercion("V_MV_CPTE_OBSERV",
                  {QStringLiteral("TC"), QStringLiteral("IdComprobante"), QStringLiteral("IdComplemento"),
                   QStringLiteral("Tipo_Obs"), QStringLiteral("Observacion"), QStringLiteral("Importe"),
                   QStringLiteral("Importe_S_IVA"), QStringLiteral("Secuencia")});
    const QString destinatario = insercion(
        "MA_DESTINATARIOS", {QStringLiteral("Cliente"), QStringLiteral("Codigo"), QStringLiteral("Sucursal"),
                             QStringLiteral("Nombre"), QStringLiteral("Domicilio")});
    // Static because the library may call this function several times while it settles the
    // iteration count. Starting again at 1 would repeat identifiers already inserted.
    static int numero = 0;
    for (auto _ : state) {
        // Thirteen characters: 7777, eight digits and X. For numero 1 that is 777700000001X, which
        // the header cuts into 7777, 00000001 and X for SUCURSAL, NUMERO and LETRA.
        const QString id = QStringLiteral("7777%1X").arg(++numero, 8, 10, QChar(u'0'));
        // One transaction around all the rows gives each pass a single commit; committing row by
        // row would slow the baseline and flatter the ratio.
        db.transaction();
        QSqlQuery q(db);
        // Prepares the text again for each row, so the baseline carries that cost 69 times per
        // pass. It holds q by reference and is valid only within this pass.
        const auto correr = [&](const QString &texto, const QVariantList &v) {
            q.prepare(texto);
            for (int i = 0; i < v.size(); ++i)
                q.bindValue(i, v[i]);
            if (!q.exec())
                state.SkipWithError(qPrintable(q.lastError().text()));
        };
        // 15000 is 10 tasks of 1.5 hours at 1000, 10000 is 50 articles of 2 units at 100, and 500
        // is 5 concepts at 100, all without tax.
        correr(cabecera, {QStringLiteral("REC"), id, 0, QStringLiteral("C001"), QStringLiteral("Taller Sur"),
                          QStringLiteral("Calle 1"), QDateTime(QDate(2024, 3, 15), QTime(0, 0)), 30000, 25000,
                          15000, 10000, 500, id.left(4), id.mid(4, 8), id.mid(12, 1)});
        for (int i = 1; i <= Articulos; ++i)
            correr(insumo, {QStringLiteral("REC"),
                            id,
                            0,
                            QStringLiteral("A%1").arg(i).rightJustified(25),
                            QStringLiteral("Artículo %1").arg(i),
                            QStringLiteral("  UN"),
                            2,
                            10,
                            121,
                            100,
                            0,
                            0,
                            21,
                            242,
                            0,
                            0,
                            0,
                            0,
                            0,
                            0,
                            i});
        for (int i = 1; i <= Tareas; ++i)
            correr(tarea, {QStringLiteral("REC"), id, 0, QStringLiteral("T%1").arg(i).rightJustified(4),
                           QStringLiteral("Tarea %1").arg(i), QString(QLatin1String("")), 90, 1210, 1000, 21,
                           1815, i});
        // EN and PP hold the texts that llenar puts in TxtObsEnc and TxtObsPP. Their amounts and
        // sequence are empty QVariants, which are bound as NULL; the concepts below go to the same
        // table under OC with real amounts.
        correr(nota,
               {QStringLiteral("REC"), id, 0, QStringLiteral("EN"),
                QStringLiteral("Equipo sin cargador, con 'rayones'"), QVariant(), QVariant(), QVariant()});
        correr(nota, {QStringLiteral("REC"), id, 0, QStringLiteral("PP"),
                      QStringLiteral("Garantía de 90 días"), QVariant(), QVariant(), QVariant()});
        for (int i = 1; i <= Otros; ++i)
            correr(nota, {QStringLiteral("REC"), id, 0, QStringLiteral("OC"),
                          QStringLiteral("Concepto %1").arg(i), 121, 100, i});
        // The code follows numero, so each pass adds a different recipient.
        correr(destinatario,
               {QStringLiteral("B001"), QString::number(numero).rightJustified(16),
                QString(QLatin1String("")), QStringLiteral("Taller Sur"), QStringLiteral("Calle 1")});
        db.commit();
    }
}

} // namespace

BENCHMARK_CAPTURE(Recepcion_, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Directo, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Recepcion_, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Directo, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));

int main(int argc, char **argv)
{
    // The first name keeps the underscore of the function, since it has to match the registered
    // benchmark. porMotor stays at its default, true, which gives one ratio per engine.
    return correrConCocientes(
        argc, argv,
        "\nCociente contra las mismas filas insertadas directamente (tiempo real, menor es "
        "mejor; meta <= 2x):\n",
        "Recepcion_", "Directo", 2);
}
