#pragma once
// The romaneo interno report of a troop and slaughter sheet: the work tables by troop (the heads five
// to a row with both sides, the troop's pen and buyer, at least twelve rows; each category's kilos
// and heads; each category group's sides and kilos by weight class), then two previews,
// RP_ROMANEO_INTERNO.RPT over those rows and RP_ROMANEO_INTERNO_TPF.RPT over the troop, both with
// the complete heads' texts.
//
//   modTropas::ImprimeRomaneoInterno(41, 7);

#include <QString>

namespace modTropas {

inline constexpr const char *ReporteRomaneoInterno = "RP_ROMANEO_INTERNO.RPT";
inline constexpr const char *ReporteRomaneoInternoTropa = "RP_ROMANEO_INTERNO_TPF.RPT";
// The sub-report of RP_ROMANEO_INTERNO.RPT with the category and class rows.
inline constexpr const char *SubinformeTotalesInterno = "TotalesRomaneo";

// The weight class of a half (1 to 7) by the head's category, 0 for none: "CO" and "OV" up to 13,
// 17 and 9999 kg, "BR" up to 18 and 9999, any other up to 99, 109, 119, 129, 139, 149 and 9999; a
// half of 1 kg or less, or over 9999, has none.
int ClaseDePeso(const QString &categoria, double kilos);

// Replaces the key's rows by those of the troop and sheet; nothing for troop or sheet 0. The heads
// go in category order (without regard to case), the right side rounded to two decimals. A head
// without category is in no class group, and a null side in no class. False when the write failed
// (told to the operator, nothing changed).
bool GeneraAuxiliarRomaneoInterno(double tropa, double planilla);

// The texts of the complete heads (both halves over 0) in category order.
struct TextosInterno {
    QString resumen;    // each run of one category: "NO-3 / "
    QString cantidades; // each category: "NO:3 / "
    QString rango;      // first " al " last
    int cabezas = 0;
};
TextosInterno TextosRomaneoInterno(double tropa, double planilla);

// " Interno": "Seleccione una tropa!" for troop 0; else the fill and, when it did not fail, both
// previews with the formulas CABEZAS, GARRON, MENSAJE2 and MENSAJE.
void ImprimeRomaneoInterno(double tropa, double planilla);

} // namespace modTropas
