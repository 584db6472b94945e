#pragma once
// The carcass label of a weighed half: the copies asked for (stored as the station's setting first),
// each run through the report component on the label of the head's species or frozen mark, selected
// by troop, sheet and sequence, with the side in the formula lado (the label shows that side's
// kilos); to the screen or the printer, through the station's report runner.
//
//   Romaneo::ControlReporte control;
//   Romaneo::ImprimeEtiqueta(control, {QStringLiteral("41"), 7, 12, QStringLiteral("D"), true},
//                            QStringLiteral("2"));

#include "weighing/romaneo/reporte_romaneo.h"

#include <QString>

namespace Romaneo {

inline constexpr const char *EtiquetaBovinos = "V_MV_ETIQUETA_ROMANEO10X15.rpt";
inline constexpr const char *EtiquetaOvinos = "V_MV_ETIQUETA_ROMANEO_OVINOS.rpt";
inline constexpr const char *EtiquetaCongelados = "V_MV_ETIQUETA_ROMANEO_CONGELADOS_10X10.rpt";

struct EtiquetaCabeza {
    QString tropa;
    double planilla = 0;
    int secuencia = 0;
    QString lado; // "I" or "D"
    bool bovino = true;
    bool congelado = false;
    bool pantalla = false; // "Por Pantalla": the preview, else the printer
};

// The label file of a head.
QString ArchivoEtiqueta(bool bovino, bool congelado);
// The copies a text asks for: its whole number; none for a text that is not a number or out of the
// 16-bit range.
int CopiasEtiqueta(const QString &copias);
// Prints the labels of a stored head, the copies asked for: a bovine head one of each half above
// 0.01 kg (left, then right), an ovine head one of side "I"; e.lado is not used.
void ImprimeEtiquetasCabeza(ControlReporte &control, const EtiquetaCabeza &e, int copias, double kgi,
                            double kgd);

// Stores the trimmed copies text in COPIAS_ETIQUETAS_ROMANEO and prints that many labels.
void ImprimeEtiqueta(ControlReporte &control, const EtiquetaCabeza &e, const QString &copias);

} // namespace Romaneo
