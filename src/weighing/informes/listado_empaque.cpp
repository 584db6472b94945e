/*
 * Lists the pieces of one production run in rows of up to ten weights. The packing mode picks the
 * query, and both queries return the same four columns, so one loop can group the pieces and a
 * second can cut each group into rows. The rows collect in an Escritura and go out in a single
 * Escribe, whose result is returned.
 */
#include "weighing/informes/listado_empaque.h"

#include "db/db_dll.h"
#include "platform/estado_global.h"
#include "weighing/informes/tablas_trabajo.h"

#include <QList>

namespace modTropas {

namespace {

KD_GLOBAL(ModoEmpaque, g_empaqueSecundario);

// Must stay below 13, since COL13 carries the row's count.
constexpr int PiezasPorFila = 10;

struct GrupoEmpaque {
    QString articulo; // as read
    int tropa = 0, planilla = 0;
    QList<Moneda> piezas;
};

} // namespace

// The suffix keeps these rows apart from the romaneo rows, which go to the same TablaLineas under
// ClaveRomaneo() alone.
QString ClaveEmpaque()
{
    return ClaveRomaneo() + QStringLiteral("_X");
}

ModoEmpaque fijarEmpaqueSecundario(ModoEmpaque modo)
{
    // After the swap modo holds the previous hook, so a caller can put it back later.
    std::swap(g_empaqueSecundario, modo);
    return modo;
}

bool EmpaqueSecundario()
{
    // Calling an empty std::function throws, hence the test first.
    return g_empaqueSecundario && g_empaqueSecundario();
}

bool GeneraAuxiliarEmpaque(std::int32_t corrida)
{
    // Asked once, so the query and the row layout below follow the same mode.
    const bool secundario = EmpaqueSecundario();
    auto rs = secundario ? gDB_Dll().gCnn().Execute(
                               QStringLiteral("SELECT IDARTICULO, idTropa, idplanilla, KG FROM "
                                              "V_MV_TROPA_EMPAQUE WHERE IdPreparacion = ? ORDER BY ID"),
                               {Valor(corrida)})
                         : gDB_Dll().gCnn().Execute(
                               QStringLiteral("SELECT IDARTICULO, 0, 0, KG FROM V_MV_TROPA_CUARTEODESP "
                                              "WHERE IDCOMPROBANTE = ? ORDER BY ID"),
                               {Valor(QString::number(corrida))});
    // The groups in the order of their first piece.
    QList<GrupoEmpaque> grupos;
    for (; rs && !rs->Eof(); rs->MoveNext()) {
        const QString articulo = rs->Fields(0).Value().textoNoNulo();
        const int tropa = int(rs->Fields(1).Value().esNull() ? 0 : rs->Fields(1).Value().CLng());
        const int planilla = int(rs->Fields(2).Value().esNull() ? 0 : rs->Fields(2).Value().CLng());
        // In primary packing tropa and planilla are 0 for every piece, so the article alone
        // decides. The group keeps the code as its first piece had it.
        auto it = std::find_if(grupos.begin(), grupos.end(), [&](const GrupoEmpaque &g) {
            return g.articulo.trimmed() == articulo.trimmed() && g.tropa == tropa && g.planilla == planilla;
        });
        if (it == grupos.end())
            it = grupos.insert(grupos.end(), GrupoEmpaque{articulo, tropa, planilla, {}});
        it->piezas << Kilos(rs->Fields(3).Value());
    }

    Escritura e;
    e.clave = ClaveEmpaque();
    e.limpiar = {TablaLineas};
    e.tituloLineas = QStringLiteral("Error");
    for (const GrupoEmpaque &g : std::as_const(grupos))
        for (qsizetype i = 0; i < g.piezas.size(); i += PiezasPorFila) {
            // mid stops at the end of the list: 23 pieces give rows of 10, 10 and 3.
            const QList<Moneda> fila = g.piezas.mid(i, PiezasPorFila);
            Moneda suma;
            for (const Moneda &m : fila)
                suma += m;
            Fila f{{QStringLiteral("corral"), Valor(secundario ? QString() : QString::number(corrida))},
                   {QStringLiteral("usuarioPlanilla"), Valor(QStringLiteral("0"))},
                   {QStringLiteral("secuencia"), Valor(secundario ? corrida : 0)},
                   {QStringLiteral("IDTROPA"), Valor(g.tropa)},
                   {QStringLiteral("IDPLANILLA"), Valor(g.planilla)},
                   {QStringLiteral("IDARTICULO"), Valor(g.articulo)},
                   {QStringLiteral("COL13"), Valor(int(fila.size()))},
                   {QStringLiteral("BULTOS"), Valor(suma)}};
            for (qsizetype k = 0; k < fila.size(); ++k)
                f.emplaceBack(QStringLiteral("COL%1").arg(k + 1), Valor(fila[k]));
            e.lineas << f;
        }
    return Escribe(e);
}

} // namespace modTropas
