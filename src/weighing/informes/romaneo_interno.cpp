/*
 * Fills the work tables for one troop and slaughter sheet and previews two reports with them. The
 * heads are read once for the fill and again for the texts, both times put in category order by
 * the same sort, so rows and texts agree on the sequence. The fill gathers head rows, category
 * totals and weight class totals in one Escritura and writes them in a single call. Printing goes
 * on to the texts and previews only after the fill returned true.
 */
#include "weighing/informes/romaneo_interno.h"

#include "db/db_dll.h"
#include "output/reports/componente_reporte.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "weighing/informes/tablas_trabajo.h"

#include <algorithm>
#include <array>
#include <map>

namespace modTropas {

namespace {

// Five heads take ten columns, COL1 to COL10, two for each head.
constexpr int FilasMinimas = 12, CabezasPorFila = 5;

// The heads in category order without regard to case, each category's heads in sequence order.
QList<CabezaRomaneo> enOrdenDeCategoria(QList<CabezaRomaneo> cabezas)
{
    // The sort has to be stable: heads of equal category keep the order in which LeeCabezas gave
    // them, which a plain std::sort could shuffle.
    std::stable_sort(cabezas.begin(), cabezas.end(), [](const CabezaRomaneo &a, const CabezaRomaneo &b) {
        return a.categoria.toUpper() < b.categoria.toUpper();
    });
    return cabezas;
}

// A right side as the grid shows it: two decimals, half away from zero.
Moneda dosDecimales(Moneda m)
{
    const std::int64_t c = m.crudo();
    // The raw value counts ten-thousandths, so 100 of them are one hundredth. Integer division
    // cuts toward zero, which is why the 50 takes the sign of the value: 85.125 is 851250, becomes
    // 851300 and reads 85.13, and -85.125 becomes -85.13.
    const std::int64_t r = (c >= 0 ? c + 50 : c - 50) / 100 * 100;
    return Moneda::desdeCrudo(r);
}

// An empty grupo stands for the categories other than BR, CO and OV. The four groups used below do
// not overlap, so no head is counted in two of them.
bool esDelGrupo(const CabezaRomaneo &c, const QString &grupo)
{
    const QString cat = c.categoria.toUpper();
    if (grupo.isEmpty())
        return !cat.isEmpty() && cat != u"BR" && cat != u"CO" && cat != u"OV";
    return cat == grupo;
}

} // namespace

int ClaseDePeso(const QString &categoria, double kilos)
{
    // Upper limits of the classes, each included in its class; the position in the list plus one
    // is the class. A half of 109.5 kg in the last list passes 99 and 109 and stops at 119, class
    // 3, while one of exactly 109 is class 2.
    static const QList<double> ovinos{13, 17, 9999}, brete{18, 9999},
        otros{99, 109, 119, 129, 139, 149, 9999};
    const QString cat = categoria.trimmed().toUpper();
    const QList<double> &bandas = cat == u"CO" || cat == u"OV" ? ovinos : cat == u"BR" ? brete : otros;
    if (kilos <= 1)
        return 0;
    for (qsizetype i = 0; i < bandas.size(); ++i)
        if (kilos <= bandas[i])
            return int(i) + 1;
    return 0;
}

bool GeneraAuxiliarRomaneoInterno(double tropa, double planilla)
{
    // Having nothing to fill counts as success, so callers must not take true as proof that rows
    // were written.
    if (tropa == 0 || planilla == 0)
        return true;
    ADODB::Connection &cn = gDB_Dll().gCnn();
    QString corral, comprador, nombre;
    if (auto rs = cn.Execute(
            QStringLiteral(
                "SELECT corral, comprador FROM V_MV_TROPA WHERE IDTROPA = ? AND IDPLANILLAMATANZA = ?"),
            {Numero(tropa), Numero(planilla)});
        rs && !rs->Eof()) {
        corral = rs->Fields(0).Value().textoNoNulo().trimmed();
        comprador = rs->Fields(1).Value().textoNoNulo().trimmed();
    }
    // The code is compared without blanks on either side. When no buyer matches, nombre stays
    // empty and the rows are still written.
    if (auto rs =
            cn.Execute(QStringLiteral("SELECT NOMBRE FROM V_TA_COMPRADORES WHERE LTRIM(RTRIM(Codigo)) = ?"),
                       {Valor(comprador)});
        rs && !rs->Eof())
        nombre = rs->Fields(0).Value().textoNoNulo().trimmed();

    const QList<CabezaRomaneo> cabezas = enOrdenDeCategoria(LeeCabezas(tropa, planilla));
    Escritura e;
    e.clave = ClaveRomaneo();
    e.limpiar = {TablaLineas, TablaTotales};
    // The columns shared by the head rows and the blank rows, so that both carry the same troop,
    // sheet, buyer and pen.
    const auto fila = [&](int numero) {
        return Fila{{QStringLiteral("IDTROPA"), Numero(tropa)},
                    {QStringLiteral("IDPLANILLA"), Numero(planilla)},
                    {QStringLiteral("UsuarioPlanilla"), Valor(nombre)},
                    {QStringLiteral("CORRAL"), Valor(corral)},
                    {QStringLiteral("SECUENCIA"), Valor(numero)}};
    };
    int numero = 1;
    for (qsizetype i = 0; i < cabezas.size(); i += CabezasPorFila) {
        numero = int(i / CabezasPorFila) + 1;
        Fila f = fila(numero);
        f << std::pair{QStringLiteral("BULTOS"), Valor(0)};
        for (qsizetype k = i; k < std::min(i + CabezasPorFila, cabezas.size()); ++k) {
            // The first head of a row gets COL1 and COL2, the fifth COL9 and COL10: right side in
            // the odd column, left side in the even one.
            const int par = int(k - i) * 2 + 1;
            f << std::pair{QStringLiteral("COL%1").arg(par), Valor(dosDecimales(Kilos(cabezas[k].kgd)))}
              << std::pair{QStringLiteral("COL%1").arg(par + 1), Valor(Kilos(cabezas[k].kgi))};
        }
        e.lineas << f;
    }
    // Blank rows go on from the last head row: 12 heads use rows 1 to 3, so 4 to 12 are added
    // here. From 56 heads on there are twelve rows or more and none is added.
    for (int r = numero + 1; r <= FilasMinimas; ++r)
        e.lineas << fila(r);

    // Each category's kilos and heads, the categories grouped without regard to case.
    std::map<QString, QList<const CabezaRomaneo *>> categorias;
    // The map holds pointers into cabezas, so the list must not change while categorias is in use.
    for (const CabezaRomaneo &c : cabezas)
        categorias[c.categoria.toUpper()] << &c;
    for (const auto &[codigo, grupo] : categorias) {
        Moneda kg;
        bool derechos = false, izquierdos = false;
        for (const CabezaRomaneo *c : grupo) {
            kg += KilosPesados(c->kgd) + KilosPesados(c->kgi);
            derechos |= !c->kgd.esNull();
            izquierdos |= !c->kgi.esNull();
        }
        // kg gets a value only if the category has at least one right and one left weight, though
        // they may belong to different heads; otherwise a default Valor goes in. The category is
        // written as its first head has it, not in capitals.
        e.totales << Fila{{QStringLiteral("IDTROPA"), Numero(tropa)},
                          {QStringLiteral("IDPLANILLA"), Numero(planilla)},
                          {QStringLiteral("categoria"), Valor(grupo.first()->categoria)},
                          {QStringLiteral("kg"), derechos && izquierdos ? Valor(kg) : Valor()},
                          {QStringLiteral("bld"), Valor(int(grupo.size()))}};
    }

    // Each category group's sides and kilos by weight class.
    static const std::array<const char *, 7> pares{"CR", "co", "bo", "ca", "ov", "A1", "A2"};
    for (const QString &grupo :
         {QString(), QStringLiteral("BR"), QStringLiteral("CO"), QStringLiteral("OV")}) {
        std::array<int, 7> lados{};
        std::array<Moneda, 7> kilos{};
        bool hay = false;
        for (const CabezaRomaneo &c : cabezas) {
            if (!esDelGrupo(c, grupo))
                continue;
            hay = true;
            // The two sides are classed separately, so one head can count in two classes: in the
            // empty group, 98 kg and 101 kg add one to class 1 and one to class 2.
            for (const Valor &lado : {c.kgd, c.kgi}) {
                if (lado.esNull())
                    continue;
                const Moneda w = Kilos(lado);
                // Class 0 must be skipped here, as clase - 1 would index before the arrays.
                if (const int clase = ClaseDePeso(c.categoria, w.aDouble())) {
                    ++lados[clase - 1];
                    kilos[clase - 1] += w;
                }
            }
        }
        // A group without heads gets no row, but one whose halves have no class still gets a row
        // of zeros.
        if (!hay)
            continue;
        Fila f{{QStringLiteral("categoria"), Valor(grupo)},
               {QStringLiteral("IDTROPA"), Numero(tropa)},
               {QStringLiteral("IDPLANILLA"), Numero(planilla)}};
        // The names in pares go by class position, whatever the group: class 1 fills rCR and kgCR.
        // Groups with fewer classes leave zeros in the rest, as OV does from the fourth pair on.
        for (std::size_t i = 0; i < pares.size(); ++i)
            f << std::pair{u'r' + QString::fromLatin1(pares[i]), Valor(lados[i])}
              << std::pair{QStringLiteral("kg") + QString::fromLatin1(pares[i]), Valor(kilos[i])};
        e.totales << f;
    }
    return Escribe(e);
}

TextosInterno TextosRomaneoInterno(double tropa, double planilla)
{
    TextosInterno t;
    QList<CabezaRomaneo> completas;
    for (const CabezaRomaneo &c : LeeCabezas(tropa, planilla))
        if (Kilos(c.kgd) > Moneda() && Kilos(c.kgi) > Moneda())
            completas << c;
    completas = enOrdenDeCategoria(completas);
    if (completas.isEmpty())
        return t;
    QString anterior;
    int corrida = 0;
    for (const CabezaRomaneo &c : completas) {
        // A change of category closes the run before the new head is counted. Heads BR, BR, NO
        // give "BR-2 / " here, and the NO run is still open when the loop ends.
        if (!anterior.isEmpty() && c.categoria.compare(anterior, Qt::CaseInsensitive) != 0) {
            t.resumen += anterior + u'-' + QString::number(corrida) + QStringLiteral(" / ");
            t.cantidades += anterior + u':' + QString::number(corrida) + QStringLiteral(" / ");
            corrida = 0;
        }
        ++t.cabezas;
        ++corrida;
        anterior = c.categoria;
    }
    // Closes the last run, which no later change of category would do. The early return for an
    // empty list ensures there is one.
    t.resumen += anterior + u'-' + QString::number(corrida) + QStringLiteral(" / ");
    t.cantidades += anterior + u':' + QString::number(corrida) + QStringLiteral(" / ");
    t.rango = QString::number(completas.first().secuencia) + QStringLiteral(" al ") +
              QString::number(completas.last().secuencia);
    return t;
}

void ImprimeRomaneoInterno(double tropa, double planilla)
{
    if (tropa == 0) {
        Dialogos::MsgBox(QStringLiteral("Seleccione una tropa!"), vbCritical, QStringLiteral("Aviso"));
        return;
    }
    if (!GeneraAuxiliarRomaneoInterno(tropa, planilla))
        return;
    const TextosInterno t = TextosRomaneoInterno(tropa, planilla);
    // The first element is an empty text, so the named formulas start at the second position.
    const std::array<std::optional<QString>, 5> formulas{
        QString(), QStringLiteral("CABEZAS = ") + TextoFormula(QString::number(t.cabezas)),
        QStringLiteral("GARRON = ") + TextoFormula(t.rango),
        QStringLiteral("MENSAJE2 = ") + TextoFormula(t.cantidades),
        QStringLiteral("MENSAJE = ") + TextoFormula(t.resumen)};
    const QString carpeta = ToziJix2::CarpetaConBarra(ToziJix2::CarpetaInformes());
    Reportes::ComponenteReporte &c = Reportes::gComponenteReporte();
    c.Destino = Reportes::ComponenteReporte::CodigoVentana;
    // The key is part of the selection because the work table can hold rows of the same troop and
    // sheet under other keys, such as those of the packing listing.
    c.Ejecutar(carpeta + QString::fromLatin1(ReporteRomaneoInterno), {QString()},
               QStringLiteral("{V_MV_TROPA_AUX.IDTROPA}=%1 and {V_MV_TROPA_AUX.IdPlanilla}=%2 AND "
                              "{V_MV_TROPA_AUX.Usuario}=%3")
                   .arg(NumeroFormula(tropa), NumeroFormula(planilla), TextoFormula(ClaveRomaneo())),
               formulas, {QString::fromLatin1(SubinformeTotalesInterno), QString(), QString()});
    // This report selects on V_MV_TROPA itself, so it needs no workstation key; it takes the same
    // formulas.
    c.Ejecutar(carpeta + QString::fromLatin1(ReporteRomaneoInternoTropa), {QString()},
               QStringLiteral("{V_MV_TROPA.IDTROPA}=%1 and {V_MV_TROPA.IdPlanillamATANZA}=%2")
                   .arg(NumeroFormula(tropa), NumeroFormula(planilla)),
               formulas, {});
}

} // namespace modTropas
