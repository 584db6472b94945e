/*
 * Turns a weighed head into runs of a label report. Both public functions end in imprimir, which
 * builds the record selection and the file path once and then runs the report for each copy and
 * side. They differ in where the sides come from: the kilos of the halves, or the side the caller
 * names.
 */
#include "weighing/romaneo/etiqueta_romaneo.h"

#include "platform/tozijix2.h"
#include "startup/configuracion.h"
#include "weighing/romaneo/grabacion/cierre_romaneo.h"

#include <cmath>

namespace Romaneo {

QString ArchivoEtiqueta(bool bovino, bool congelado)
{
    // The frozen mark wins over the species: a frozen bovine head takes the frozen label.
    return QString::fromLatin1(congelado ? EtiquetaCongelados : bovino ? EtiquetaBovinos : EtiquetaOvinos);
}

int CopiasEtiqueta(const QString &copias)
{
    bool ok = false;
    const double v = copias.trimmed().toDouble(&ok);
    if (!ok || v < -32768 || v > 32767)
        return 0;
    // Halves round to the even number in the default rounding mode, so "2.5" gives 2 and "3.5"
    // gives 4; a negative number gives 0.
    return std::max(0, int(std::nearbyint(v)));
}

namespace {

void imprimir(ControlReporte &control, const EtiquetaCabeza &e, int n, const QStringList &lados)
{
    const auto tropa = NumeroDeTropa(e.tropa);
    if (n < 1 || !tropa)
        return;
    const QString seleccion =
        QStringLiteral("{V_MV_TROPA_ROMANEO.IDTROPA}=%1 AND {V_MV_TROPA_ROMANEO.IDPLANILLA}=%2 "
                       "AND {V_MV_TROPA_ROMANEO.SECUENCIA}=%3")
            .arg(*tropa)
            .arg(QString::number(e.planilla, 'g', 15))
            .arg(e.secuencia);
    const QString archivo =
        ToziJix2::CarpetaConBarra(ToziJix2::CarpetaInformes()) + ArchivoEtiqueta(e.bovino, e.congelado);
    // The sides run inside the copies, so two copies of both halves come out as I, D, I, D.
    for (int i = 0; i < n; ++i) {
        control.opcionesEtiqueta(e.pantalla);
        for (const QString &lado : lados)
            Reporte(control, archivo, {QString()}, seleccion, {},
                    {QString(), QString(), QString(), QString(),
                     QStringLiteral("lado='") + lado.trimmed().left(1) + u'\''},
                    {});
    }
}

} // namespace

void ImprimeEtiquetasCabeza(ControlReporte &control, const EtiquetaCabeza &e, int copias, double kgi,
                            double kgd)
{
    QStringList lados;
    if (!e.bovino)
        lados << QStringLiteral("I");
    else {
        if (kgi > 0.01)
            lados << QStringLiteral("I");
        if (kgd > 0.01)
            lados << QStringLiteral("D");
    }
    imprimir(control, e, copias, lados);
}

void ImprimeEtiqueta(ControlReporte &control, const EtiquetaCabeza &e, const QString &copias)
{
    ModGlobal::GrabaDfg(QStringLiteral("COPIAS_ETIQUETAS_ROMANEO"), Valor(copias.trimmed()));
    imprimir(control, e, CopiasEtiqueta(copias), {e.lado});
}

} // namespace Romaneo
