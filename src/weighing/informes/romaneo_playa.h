#pragma once
// The romaneo playa report of a troop and slaughter sheet: the heads laid out in the workstation's
// work tables, two columns to a page for a bovine troop (RP_ROMANEO_PLAYA.RPT) or five for any other
// (RP_ROMANEO_PLAYA_O.RPT, with each page's totals by category), then the report shown once per page.
//
//   std::int16_t paginas = 1;
//   if (modTropas::GeneraAuxiliarRomaneoPlaya5Columnas(41, 7, paginas)) ...   // pages 1 to paginas
//   modTropas::ImprimeRomaneoPlaya(41, 7);                                     // the preview

#include <cstdint>
#include <QString>

namespace modTropas {

inline constexpr const char *ReporteRomaneoPlaya = "RP_ROMANEO_PLAYA.RPT";
inline constexpr const char *ReporteRomaneoPlayaOtros = "RP_ROMANEO_PLAYA_O.RPT";

// Two columns of 35 lines to a page (heads beyond 70 go on to further pages), BULTOS the troop's
// head count, blank lines up to line 21 and the first ten categories' totals on lines 21 to 30 of
// page 1. Nothing for troop or sheet 0 (paginas left as it was); a sheet without heads adds the
// blank lines and keeps the key's earlier rows. False when the write failed (told to the operator,
// nothing changed).
bool GeneraAuxiliarRomaneoPlaya2Columnas(double tropa, double planilla, std::int16_t &paginas);

// Five columns of 25 lines to a page (the left sides and categories), and a totals row per page:
// the page's own cells, the last page the troop's totals (both sides' kilos, the heads with a right
// side), in the pairs of BR, OV, CR, CP and CO. Nothing for troop or sheet 0, nor for a sheet
// without heads. False when the write failed.
bool GeneraAuxiliarRomaneoPlaya5Columnas(double tropa, double planilla, std::int16_t &paginas);

// Whether the troop's declared content makes it bovine: its first line with a first field that is
// not blank decides, bovine when that field, untrimmed, is "B" (any case).
bool EsBovinoPlaya(const QString &detalleIngreso);

// The sheet's range of complete heads (both halves over 0): first, 16 blanks, last.
QString RangoGarron(double tropa, double planilla);

// "Playa": the yield setting RindeKilosVivos (1.8181 when blank), the sheet check, the layout of the
// troop's species and one preview per page with the GARRON range. A failed fill prints nothing.
void ImprimeRomaneoPlaya(double tropa, double planilla);

} // namespace modTropas
