// The stored-document loader against the same reads run bare, in one run:
//  - AsignarDatosComprobante: loading a stored invoice of 200 article lines (each with its article,
//    the article's type and a price list) into the three grids, on the SQLite demo company;
//  - LecturasDesnudas: the header, the lines, and per line the article, its type and its price-list
//    row, each opened and read through the data layer, nothing written anywhere.
// The report ends with the ratio of the two (goal: 2x or less).
#include "copia_plantilla_bench.h"
#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "document/servicios/clscmncptes.h"
#include "humo_bench.h"
#include "platform/ado/ado.h"
#include "util/soporte.h"

#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <map>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <string>
#include <unistd.h>

namespace {

constexpr int Lineas = 200;
const QString Id = QStringLiteral("000100000001A");

QTemporaryDir &carpeta()
{
    static QTemporaryDir d;
    return d;
}

QString articulo(int i)
{
    return ToziJix2::CodigoFormateado(QStringLiteral("ART%1").arg(i), ToziJix2::AnchoCodigoArticulo);
}

// The demo company with one stored invoice of Lineas article lines, each of its own article.
bool empresaDemo()
{
    static const bool lista = [] {
        const QString archivo = carpeta().filePath(QStringLiteral("demo.db"));
        if (!crearBaseDemoBench(archivo, QStringLiteral("ADMIN"), QStringLiteral("clave")).isEmpty())
            return false;
        DB_Dll &db = gDB_Dll();
        db.gLogErr = carpeta().filePath(QStringLiteral("KDERR.LOG"));
        db.gServidor = QStringLiteral("SQLITE");
        db.gDBName = archivo;
        db.OpenServerADODB(false, ADODB::adUseClient, QString(), false, false);
        if (!db.gOpenFlag)
            return false;
        ADODB::Connection &cn = db.gCnn();
        ADODB::Transaccion tr(cn);
        cn.Execute(
            QStringLiteral("INSERT INTO V_TA_TipoArticulo (IDTIPO, DESCRIPCION) VALUES ('  BE', 'Bench')"));
        cn.Execute(
            QStringLiteral("INSERT INTO V_MA_PRECIOSCAB (IDLISTA, TIPOLISTA, NOMBRE, ConIva) VALUES ('  B1', "
                           "'V', 'Bench', 1)"));
        cn.Execute(
            QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, CondicionIva, "
                           "Cotizacion, IdReparto) VALUES ('FC', '%1', 0, 'C1', '1', 1, 0)")
                .arg(Id));
        for (int i = 1; i <= Lineas; ++i) {
            cn.Execute(
                QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, idTipo, COSTO, TasaIVA) "
                               "VALUES ('%1', 'Articulo %2', '  BE', 10, 21)")
                    .arg(articulo(i))
                    .arg(i));
            cn.Execute(
                QStringLiteral(
                    "INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, PRECIO1) VALUES ('  B1', '%1', 12)")
                    .arg(articulo(i)));
            cn.Execute(
                QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, "
                               "DESCRIPCION, Cantidad, Importe, Importe_S_IVA, AlicIVA, Total, idLista, "
                               "IdUnidad, IdUnidadBase, CantidadUd, Costo) VALUES ('FC', '%1', 0, '%2', "
                               "'Articulo', %3, 121, 100, 21, 100, '  B1', 'UN', 'UN', 1, 10)")
                    .arg(Id, articulo(i))
                    .arg(i % 7 + 1));
        }
        tr.commit();
        return true;
    }();
    return lista;
}

struct Grillas {
    GrillaFlex g1, g2, g3;
    Grillas()
    {
        g1.setCols(ColTarea::Columnas);
        g2.setCols(ColArticulo::Columnas);
        g3.setCols(ColOtroConcepto::Columnas);
        for (GrillaFlex *g : {&g1, &g2, &g3})
            g->setRows(2);
    }
};

void AsignarDatosComprobante(benchmark::State &state)
{
    if (!empresaDemo()) {
        state.SkipWithError("no se pudo crear la empresa de demostración");
        return;
    }
    ClsCmnCptes cmn;
    for (auto _ : state) {
        Grillas g;
        ClsCmnCptes::ArgumentosCarga a;
        a.TC = QStringLiteral("FC");
        a.SucNroLetra = Id;
        a.MSFlexGrid1 = &g.g1;
        a.MSFlexGrid2 = &g.g2;
        a.MSFlexGrid3 = &g.g3;
        cmn.AsignarDatosComprobante(a);
        if (g.g2.Rows() != Lineas + 2)
            state.SkipWithError("la carga no trajo todas las líneas");
        benchmark::DoNotOptimize(g.g2.TextMatrix(Lineas, ColArticulo::Total));
    }
    state.SetItemsProcessed(state.iterations() * Lineas);
}

// Every field of the current row read once.
void leerFila(ADODB::Recordset &rs)
{
    for (int i = 0; i < rs.FieldCount(); ++i)
        benchmark::DoNotOptimize(rs.Fields(i).Value());
}

void LecturasDesnudas(benchmark::State &state)
{
    if (!empresaDemo()) {
        state.SkipWithError("no se pudo crear la empresa de demostración");
        return;
    }
    DB_Dll &db = gDB_Dll();
    const QString seleccion =
        QStringLiteral(" WHERE TC = 'FC' AND IDCOMPROBANTE = '%1' AND IdComplemento = 0").arg(Id);
    for (auto _ : state) {
        ADODB::Recordset cab, lineas, art, tipo, lista;
        QString sql = QStringLiteral("SELECT * FROM V_MV_CPTE") + seleccion;
        db.AbrirRecordset(sql, cab);
        leerFila(cab);
        sql = QStringLiteral("SELECT * FROM V_MV_CPTEINSUMOS") + seleccion + QStringLiteral(" ORDER BY ID");
        db.AbrirRecordset(sql, lineas);
        for (; !lineas.Eof(); lineas.MoveNext()) {
            leerFila(lineas);
            const QString codigo = lineas.Fields(QStringLiteral("IDARTICULO")).Value().texto();
            sql = QStringLiteral("SELECT * FROM V_MA_ARTICULOS WHERE IDARTICULO = ") +
                  DB_Dll::SQLValue(Valor(codigo));
            db.AbrirRecordset(sql, art);
            leerFila(art);
            sql = QStringLiteral("SELECT * FROM V_TA_TipoArticulo WHERE IDTIPO = ") +
                  DB_Dll::SQLValue(art.Fields(QStringLiteral("idTipo")).Value());
            db.AbrirRecordset(sql, tipo);
            leerFila(tipo);
            sql = QStringLiteral("SELECT CONIVA FROM VT_MA_PRECIOS_ARTICULOS WHERE IDARTICULO = ") +
                  DB_Dll::SQLValue(Valor(codigo)) +
                  QStringLiteral(" AND IDLISTA = '  B1' AND TIPOLISTA = 'V'");
            db.AbrirRecordset(sql, lista);
            leerFila(lista);
        }
        db.CierraRecordset(cab);
        db.CierraRecordset(lineas);
        db.CierraRecordset(art);
        db.CierraRecordset(tipo);
        db.CierraRecordset(lista);
    }
    state.SetItemsProcessed(state.iterations() * Lineas);
}

} // namespace

BENCHMARK(AsignarDatosComprobante)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK(LecturasDesnudas)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));

// The console report, followed by the ratio of the load to the bare reads of the same run (real time
// per iteration; the median when the runs are repeated).
int main(int argc, char **argv)
{
    return correrConCocientes(
        argc, argv, "\nCociente contra las lecturas desnudas (tiempo real, menor es mejor; meta <= 2x):\n",
        "AsignarDatosComprobante", "LecturasDesnudas", 2, false);
}
