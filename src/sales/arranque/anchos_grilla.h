#pragma once
// The sales form's article-grid column widths kept per user, and the form's unload.
//
// GuardaAnchosGrilla writes the widths of the article grid MSFlexGrid2 as one setting per user
// ("CFG_GridArt_" and the user's name, stored in capitals, group "DATOS", in VALORAUX): each column's
// width in twips followed by "|" ("1500|4200|0|900|"). RestauraAnchosGrilla puts them back after a
// layout, within caps that are shares of the grid's width, leaves hidden columns hidden, keeps the
// task and other-concepts grids within their own caps and gives the article grid white grid lines
// when entered lines may not change.
//
//   Ventas::GuardaAnchosGrilla(area.MSFlexGrid2, ModGlobal::gUsuarioLogeado);
//   ...   // a new layout (ClsCmnCptes::InicializaGrids) resets every width
//   Ventas::RestauraAnchosGrilla(area.MSFlexGrid1, area.MSFlexGrid2, area.MSFlexGrid3,
//                                ModGlobal::gUsuarioLogeado, esTpv, area.mEditaGrillaArticulos);
//
// Descarga: what the form's unload does, in order, each step under the data layer's error
// treatment (routine "Form_Unload"), and how the form goes (hidden, or the program ends).

#include "platform/servicios.h"
#include <functional>
#include <QString>

class GrillaFlex;

namespace Ventas {

// The setting's key before the user's name.
inline const QString ClaveAnchosGrilla = QStringLiteral("CFG_GridArt_");

// The width text of the article grid: every column from 0 on, its width (0 when hidden) and "|".
QString TextoAnchosGrilla(const GrillaFlex &MSFlexGrid2);
// Writes the width text of the user; every error is passed over (the stored widths stay).
void GuardaAnchosGrilla(const GrillaFlex &MSFlexGrid2, const QString &usuario);

// The cap of an article-grid column for a grid of that width, in twips (B = width - 200).
double TopeArticulos(int columna, int anchoGrilla);
// The caps of the task and other-concepts grids (C = width - 400); a C below 0 counts as 0.
double TopeTareas(int columna, int anchoGrilla);
double TopeOtros(int columna, int anchoGrilla);

// Puts a width text back: stops, silently, at the first entry without its closing "|" or beyond the
// article grid's last column, and then skips the rest (colours and the other grids' caps). An entry
// that is not a number reads 0 (the column keeps its layout width).
void RestauraAnchos(const QString &texto, GrillaFlex &MSFlexGrid1, GrillaFlex &MSFlexGrid2,
                    GrillaFlex &MSFlexGrid3, bool esModoTpv, bool modificaArtLuegoDeCargado);
// The same with the user's stored text (nothing stored: only colours and caps).
void RestauraAnchosGrilla(GrillaFlex &MSFlexGrid1, GrillaFlex &MSFlexGrid2, GrillaFlex &MSFlexGrid3,
                          const QString &usuario, bool esModoTpv, bool modificaArtLuegoDeCargado);

// ---- The unload ----------------------------------------------------------------------------------

// The sales form is driven by the program (automatic documents, order taking), not by an operator.
extern bool gModoAutomatico;

// How the form was opened.
struct ModoDescarga {
    bool mCpteEnLineaDeComando = false; // the command line named a document
    bool gAutorizacionNP = false;       // opened to authorise a blocked order
    bool gModoAutomatico = false;       // driven by the program
    bool pLlamadaInterna = false;       // opened by another window, which reads pAceptar
};

// The steps the form gives the unload; an empty one is skipped.
struct PasosDescarga {
    std::function<void()> GuardaAnchosGrilla;
    std::function<void()> GuardaConfigForm; // ModGlobal::GuardaConfigForm(form, "", "", false)
    std::function<void()> LiberaTotales;    // the totals engine's reference becomes empty
    std::function<void()> Ocultar;          // hides the form
    std::function<void()> FinalizarAplicacion;
    std::function<void()> SueltaFormulario; // the program's global reference to the form is cleared
    std::function<void()> FinDelPrograma;   // ends the program at once
};
KD_SERVICIOS(PasosDescarga, GuardaAnchosGrilla, GuardaConfigForm, LiberaTotales, Ocultar, FinalizarAplicacion,
             SueltaFormulario, FinDelPrograma)

enum class SalidaDescarga { Oculto, OcultoAceptado, FinDelPrograma, Interrumpido };

// Form_Unload: the widths, a transaction left open on the main connection rolled back and logged
// (ModGlobal::CierraTransaccionesAbiertas), the form layout, the totals engine released, then the
// way out. pAceptar is set when another window opened the form. An error goes to
// DB_Dll::TratamientoErrores: Retry runs the step again, Ignore goes on, anything else ends there
// (Interrumpido).
SalidaDescarga Form_Unload(const ModoDescarga &modo, bool &pAceptar, const PasosDescarga &pasos);

} // namespace Ventas
