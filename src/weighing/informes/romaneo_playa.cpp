/*
 * Lays out the weighed heads of a troop and sheet as page, line and column cells, then previews
 * the report page by page. The troop's declared content chooses between the two-column and the
 * five-column layout, and each layout reports through paginas how many previews are needed. Both
 * build their lines in a map first, because a line is begun by a head of the first column and
 * completed by heads much later in the list. The finished lines and totals are then written in a
 * single Escribe.
 */
#include "weighing/informes/romaneo_playa.h"

#include "db/db_dll.h"
#include "output/reports/componente_reporte.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "startup/configuracion.h"
#include "weighing/informes/tablas_trabajo.h"

#include <map>
#include <QHash>

namespace modTropas {

namespace {

// Lines in each of the two columns, so a page of this layout takes 70 heads.
constexpr int LineasDosColumnas = 35;
// Both ends are used, which leaves room for ten categories on page 1.
constexpr int PrimeraLineaTotales = 21, UltimaLineaTotales = 30;
constexpr int LineasCincoColumnas = 25, CeldasPorLinea = 5;
// 25 lines by 5 cells, 125 heads to a page.
constexpr int CabezasPorPagina = LineasCincoColumnas * CeldasPorLinea;

// The columns that identify a line. A row has to start from these, since the print selection
// filters on troop, sheet and page.
Fila claveLinea(double tropa, double planilla, int secuencia, int pagina)
{
    return {{QStringLiteral("IDTROPA"), Numero(tropa)},
            {QStringLiteral("IDPLANILLA"), Numero(planilla)},
            {QStringLiteral("SECUENCIA"), Valor(secuencia)},
            {QStringLiteral("PAGINA"), Valor(pagina)}};
}

// The kilos and heads columns of a category code of the five-column totals ("" for none).
std::pair<QString, QString> columnasTotales(const QString &categoria)
{
    // Some codes change name on the way to the columns: BR goes to the BO pair and CP to the CA
    // pair, while OV, CR and CO keep theirs. An unlisted code finds an empty text and gives two
    // empty names, which the caller tests before writing.
    static const QHash<QString, QString> pares{{QStringLiteral("BR"), QStringLiteral("BO")},
                                               {QStringLiteral("OV"), QStringLiteral("OV")},
                                               {QStringLiteral("CR"), QStringLiteral("CR")},
                                               {QStringLiteral("CP"), QStringLiteral("CA")},
                                               {QStringLiteral("CO"), QStringLiteral("CO")}};
    const QString par = pares.value(categoria.trimmed().toUpper());
    if (par.isEmpty())
        return {};
    return {u'r' + par, QStringLiteral("kg") + par};
}

// The categories of the heads grouped without regard to case, in code order: the first stored
// form of each and its heads.
std::map<QString, QList<const CabezaRomaneo *>> porCategoria(const QList<CabezaRomaneo> &cabezas)
{
    // The map points into the list passed in, so that list must outlive the result and stay
    // unchanged. A blank category sorts before the other codes.
    std::map<QString, QList<const CabezaRomaneo *>> r;
    for (const CabezaRomaneo &c : cabezas)
        r[c.categoria.toUpper()] << &c;
    return r;
}

} // namespace

bool GeneraAuxiliarRomaneoPlaya2Columnas(double tropa, double planilla, std::int16_t &paginas)
{
    if (tropa == 0 || planilla == 0)
        return true;
    paginas = 1;
    const QList<CabezaRomaneo> cabezas = LeeCabezas(tropa, planilla);
    const Valor bultos(Moneda(int(cabezas.size())));
    // Ordered by page and then line, so the rows are also written in that order.
    std::map<std::pair<int, int>, Fila> lineas; // (page, line)
    for (qsizetype i = 0; i < cabezas.size(); ++i) {
        const CabezaRomaneo &c = cabezas[i];
        const int pagina = int(i / (2 * LineasDosColumnas)) + 1;
        const int pos = int(i % (2 * LineasDosColumnas));
        paginas = std::int16_t(pagina);
        if (pos < LineasDosColumnas) {
            Fila f = claveLinea(tropa, planilla, pos + 1, pagina);
            f << std::pair{QStringLiteral("COL1"), Valor(Kilos(c.kgd))}
              << std::pair{QStringLiteral("COL2"), Valor(Kilos(c.kgi))}
              << std::pair{QStringLiteral("CLASIF"), Valor(c.categoria)}
              << std::pair{QStringLiteral("BULTOS"), bultos};
            lineas[{pagina, pos + 1}] = f;
        } else {
            // The row is already there: the heads come in order, so the 35 lines of a page's first
            // column are filled before its second column starts. Only the second column's cells
            // are added, and the key columns stay as they are.
            lineas[{pagina, pos - LineasDosColumnas + 1}]
                << std::pair{QStringLiteral("COL3"), Valor(Kilos(c.kgd))}
                << std::pair{QStringLiteral("COL4"), Valor(Kilos(c.kgi))}
                << std::pair{QStringLiteral("CLASIF2"), Valor(c.categoria)};
        }
    }
    for (int l = int(cabezas.size()) + 1; l <= PrimeraLineaTotales; ++l)
        lineas[{1, l}] = claveLinea(tropa, planilla, l, 1);

    Escritura e;
    e.clave = ClaveRomaneo();
    // The workstation's earlier rows go also for a sheet without weighings: kept, they would print
    // again under this troop beside its blank lines.
    e.limpiar = {TablaLineas, TablaTotales};
    if (!cabezas.isEmpty()) {
        int l = PrimeraLineaTotales;
        for (const auto &[codigo, grupo] : porCategoria(cabezas)) {
            // Categories past the tenth get no totals line.
            if (l > UltimaLineaTotales)
                break;
            const int linea = l++;
            if (codigo.isEmpty())
                continue;
            int izquierdos = 0, derechos = 0;
            Moneda kgd, kgi;
            for (const CabezaRomaneo *c : grupo) {
                // Only a null weight is left out of the count; a half recorded with 0 kg still
                // counts.
                izquierdos += c->kgi.esNull() ? 0 : 1;
                derechos += c->kgd.esNull() ? 0 : 1;
                kgd += Kilos(c->kgd);
                kgi += Kilos(c->kgi);
            }
            // The kilos are 0 unless the category has at least one weight on each side, even if
            // the other side has kilos.
            const Moneda kilos = izquierdos && derechos ? kgd + kgi : Moneda();
            // Each half counts once under its side ("Med. I", "Med. D").
            const Fila totales{{QStringLiteral("COL5"), Valor(izquierdos)},
                               {QStringLiteral("COL6"), Valor(derechos)},
                               {QStringLiteral("COL7"), Valor(kilos)},
                               {QStringLiteral("CLASIFTOT"), Valor(grupo.first()->categoria)}};
            auto it = lineas.find({1, linea});
            if (it == lineas.end())
                it = lineas.emplace(std::pair{1, linea}, claveLinea(tropa, planilla, linea, 1)).first;
            it->second << totales;
        }
    }
    for (const auto &[clave, f] : lineas)
        e.lineas << f;
    return Escribe(e);
}

bool GeneraAuxiliarRomaneoPlaya5Columnas(double tropa, double planilla, std::int16_t &paginas)
{
    if (tropa == 0 || planilla == 0)
        return true;
    paginas = 1;
    const QList<CabezaRomaneo> cabezas = LeeCabezas(tropa, planilla);
    // Returns before anything is written, with paginas already set to 1, so the key's rows stay as
    // they were.
    if (cabezas.isEmpty())
        return true;
    const Valor bultos(Moneda(int(cabezas.size())));
    std::map<int, Fila> lineas; // by line key
    // Per page, the cells' kilos and count of each category code.
    QList<QHash<QString, std::pair<Moneda, int>>> subtotales;
    for (qsizetype i = 0; i < cabezas.size(); ++i) {
        const CabezaRomaneo &c = cabezas[i];
        const int pagina = int(i / CabezasPorPagina) + 1;
        const int pos = int(i % CabezasPorPagina);
        const int columna = pos / LineasCincoColumnas + 1;
        // The line key runs on over the pages, 1 to 25 on the first and 26 to 50 on the second, so
        // it alone can index the map. Counting from 0, head 30 is in column 2 with key 6, and head
        // 130 is on page 2, column 1, with key 31.
        const int clave = pos % LineasCincoColumnas + 1 + LineasCincoColumnas * (pagina - 1);
        paginas = std::int16_t(pagina);
        // The page number grows by at most one from head to head, so a single append is enough
        // before the access below.
        if (subtotales.size() < pagina)
            subtotales.append(QHash<QString, std::pair<Moneda, int>>());
        // Keyed in capitals like the groups of porCategoria, so the totals loop finds the
        // subtotals by the same code.
        auto &s = subtotales[pagina - 1][c.categoria.toUpper()];
        s.first += Kilos(c.kgi);
        ++s.second;
        // The first column's category goes in plain CLASIF, the others in CLASIF2 to CLASIF5.
        const QString sufijo = columna == 1 ? QString() : QString::number(columna);
        if (columna == 1) {
            Fila f = claveLinea(tropa, planilla, clave, pagina);
            f << std::pair{QStringLiteral("COL1"), Valor(Kilos(c.kgi))}
              << std::pair{QStringLiteral("CLASIF"), Valor(c.categoria)}
              << std::pair{QStringLiteral("BULTOS"), bultos};
            lineas[clave] = f;
        } else {
            // Columns 2 to 5 add to a row that column 1 of the same page has already created with
            // its key columns.
            lineas[clave] << std::pair{QStringLiteral("COL%1").arg(columna), Valor(Kilos(c.kgi))}
                          << std::pair{QStringLiteral("CLASIF") + sufijo, Valor(c.categoria)};
        }
    }

    Escritura e;
    e.clave = ClaveRomaneo();
    e.limpiar = {TablaLineas, TablaTotales};
    for (const auto &[clave, f] : lineas)
        e.lineas << f;
    // These groups span the whole troop and serve the last page; the earlier pages use subtotales.
    const auto grupos = porCategoria(cabezas);
    for (int k = 1; k <= paginas; ++k) {
        Fila t{{QStringLiteral("IDTROPA"), Numero(tropa)},
               {QStringLiteral("IDPLANILLA"), Numero(planilla)},
               {QStringLiteral("PAGINA"), Valor(k)}};
        for (const auto &[codigo, grupo] : grupos) {
            const auto [kilos, cuenta] = columnasTotales(codigo);
            if (kilos.isEmpty())
                continue;
            // A troop of a single page goes straight to the other branch, so its own subtotals are
            // not used.
            if (k < paginas) {
                // A category of the troop that has no head on this page gets zeros.
                const auto s = subtotales[k - 1].value(codigo, {Moneda(), 0});
                t << std::pair{kilos, Valor(s.first)} << std::pair{cuenta, Valor(s.second)};
            } else {
                Moneda kg;
                int derechos = 0;
                for (const CabezaRomaneo *c : grupo) {
                    // Both sides are added here, while the page subtotals hold left sides only, so
                    // the last page is not the sum of the page figures.
                    kg += KilosPesados(c->kgd) + KilosPesados(c->kgi);
                    derechos += c->kgd.esNull() ? 0 : 1;
                }
                t << std::pair{kilos, Valor(kg)} << std::pair{cuenta, Valor(derechos)};
            }
        }
        e.totales << t;
    }
    return Escribe(e);
}

bool EsBovinoPlaya(const QString &detalleIngreso)
{
    // Blank lines and lines with a blank first field are passed over. With ",5", "b,20" and "O,3"
    // on successive lines, the second one decides and the answer is true.
    for (const QString &linea : detalleIngreso.split(QStringLiteral("\r\n"))) {
        if (linea.trimmed().isEmpty())
            continue;
        const QString primero = linea.section(u',', 0, 0);
        if (primero.trimmed().isEmpty())
            continue;
        // Returns at the first line that qualifies, so a "B" further down has no effect. "B ,3" is
        // not bovine, because the blank is compared too.
        return primero.compare(QLatin1String("B"), Qt::CaseInsensitive) == 0;
    }
    return false;
}

QString RangoGarron(double tropa, double planilla)
{
    // MIN and MAX without GROUP BY return one row even when no head is complete, with nulls in it,
    // so the Eof test does not catch that case; textoNoNulo takes care of the nulls.
    auto rs = gDB_Dll().gCnn().Execute(
        QStringLiteral("SELECT MIN(SECUENCIA), MAX(SECUENCIA) FROM V_MV_TROPA_ROMANEO WHERE IDTROPA = ? AND "
                       "IDPLANILLA = ? AND (KGD > 0 AND KGI > 0)"),
        {Numero(tropa), Numero(planilla)});
    if (!rs || rs->Eof())
        return {};
    return rs->Fields(0).Value().textoNoNulo() + QString(16, u' ') + rs->Fields(1).Value().textoNoNulo();
}

void ImprimeRomaneoPlaya(double tropa, double planilla)
{
    const QString rinde = QStringLiteral("RindeKilosVivos");
    // Runs before the sheet is checked, so the default is stored even when the report is then
    // refused.
    if (ModGlobal::Cfg(rinde).trimmed().isEmpty())
        ModGlobal::GrabaDfg(rinde, Valor(QStringLiteral("1.8181")), QString(), false, QStringLiteral("DATOS"),
                            true, false);
    if (planilla == 0) {
        Dialogos::MsgBox(QStringLiteral("La tropa seleccionada no tiene planilla de matanza asignada"),
                         vbCritical, QStringLiteral("Aviso"));
        return;
    }
    bool bovino = false;
    {
        auto rs = gDB_Dll().gCnn().Execute(
            QStringLiteral(
                "SELECT DetalleIngreso FROM V_MV_TROPA WHERE IDTROPA = ? AND IDPLANILLAMATANZA = ?"),
            {Numero(tropa), Numero(planilla)});
        // If the troop is not found, bovino stays false and the five-column layout is used.
        if (rs && !rs->Eof())
            bovino = EsBovinoPlaya(rs->Fields(0).Value().textoNoNulo());
    }
    std::int16_t paginas = 1;
    // paginas starts at 1 and a fill with nothing to lay out also returns true, so one preview is
    // still shown then.
    const bool lleno = bovino ? GeneraAuxiliarRomaneoPlaya2Columnas(tropa, planilla, paginas)
                              : GeneraAuxiliarRomaneoPlaya5Columnas(tropa, planilla, paginas);
    if (!lleno)
        return;
    const QString garron = QStringLiteral("GARRON = ") + TextoFormula(RangoGarron(tropa, planilla));
    const QString archivo = ToziJix2::CarpetaConBarra(ToziJix2::CarpetaInformes()) +
                            QString::fromLatin1(bovino ? ReporteRomaneoPlaya : ReporteRomaneoPlayaOtros);
    const QString clave = TextoFormula(ClaveRomaneo());
    Reportes::ComponenteReporte &c = Reportes::gComponenteReporte();
    for (int pagina = 1; pagina <= paginas; ++pagina) {
        // The page is part of the selection, so each pass of the loop previews only its own lines.
        // The key keeps out rows that other keys hold for the same troop and sheet.
        const QString seleccion =
            QStringLiteral("{V_MV_TROPA_AUX.IDTROPA}=%1 AND {V_MV_TROPA_AUX.IdPlanilla}=%2 AND "
                           "{V_MV_TROPA_AUX.Usuario}=%3 AND {V_MV_TROPA_AUX.Pagina}=%4")
                .arg(NumeroFormula(tropa), NumeroFormula(planilla), clave)
                .arg(pagina);
        c.Destino = Reportes::ComponenteReporte::CodigoVentana;
        // The range goes in the fourth formula position, after three empty ones.
        c.Ejecutar(archivo, {QString()}, seleccion, {QString(), QString(), QString(), garron, QString()}, {});
    }
}

} // namespace modTropas
