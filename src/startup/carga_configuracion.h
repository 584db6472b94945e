#pragma once
// The business settings that every window consults, read once per run of the start-up road from
// the settings table (group "DATOS") and kept in globals. Reading rules: an "SI flag" is true only
// for the exact value "SI" (any case); a "NO flag" is false for a blank value or "NO" (any case),
// true for any other; texts are trimmed; "raw" texts are kept as Cfg gives them (a missing key is
// one blank).
//
// Globals read here that live elsewhere: gCantidadDecimales (util/globales.h), gConfidencialidad
// (db/modglobal_sesion.h), gUtilizarFechaDia (util/scripts.h), gColorFondoFoco and gColorLetraFoco
// (startup/arranque.h), gCondicionIvaEmpresa and gCondicionIvaEmpresaTexto (startup/empresa.h).

#include "platform/moneda.h"

#include <cstdint>
#include <QString>
#include <QStringList>

namespace ModGlobal {

extern bool gMostrarStockenConsultas; // "MostrarStockenConsultas", SI flag
extern QString gTituloClientes;       // "TituloClientes", text
extern QString gTituloProveedores;    // "TituloProveedores", text
extern bool gExigeClaveConsultaLike;  // "EXIGECLAVECONSULTALIKEARTICULOS", SI flag
extern bool gUsaConsultaLike;         // "UsaConsultaLike", SI flag
extern bool gUsaMultilesMonedas;      // "UsaMultilesMonedas", SI flag
extern bool gUsaFacturaProforma;      // "UsaFacturaProforma", SI flag narrowed by the user's verproforma
extern bool gUsaStockUdKg;            // "USA_STK_STOCK_UDKG", SI flag
// The logged-in user's business unit (UNegocio of TA_USUARIOS), right-aligned in four characters;
// "   1" when the user's row gives none.
extern QString gUnidadNegocio;
extern QString gUnidadMedidaM3;       // "UNIDADDEMEDIDA_M3", text
extern QString gUnidadMedidaBL;       // "UNIDADDEMEDIDA_BL", text
extern QString gUnidadMedidaKG;       // "UNIDADDEMEDIDA_KG", text
extern std::int32_t gPeriodo;         // "PERIODO", the leading number
extern bool gRazonSocialPorUneg;      // "RazonSocialPorUneg", SI flag of the trimmed value
extern bool gModificaCPrecio;         // "V_ModificaCPrecio", NO flag
extern bool gMaderera;                // "MADERERA", NO flag
extern QString gMadTiras;             // "MAD_TIRAS", text
extern QString gMadP2;                // "MAD_P2", text
extern QString gMadML;                // "MAD_ML", text
extern QString gMadM2;                // "MAD_M2", text
extern QString gMadHojas;             // "MAD_HOJAS", text
extern QString gMadMLP2;              // "MAD_ML_P2", text
extern QString gMadM2P2;              // "MAD_M2_P2", text
extern QString gMadMLM2;              // "MAD_ML_M2", text
extern Moneda gMaxDto;                // "MaxDto", amount
extern Moneda gMaxDtoProforma;        // "MaxDtoProforma", amount
extern bool gPideClaveStockNeg;       // "PideClave_StockNeg", NO flag
extern bool gPideClaveMarkUpBase;     // "PideClave_MarkUpBase", NO flag
extern bool gPideClaveLimiteCredito;  // "PideClave_LimiteCredito", NO flag
extern bool gBloqueoActivo;           // "SS_BloqueoActivo", SI flag
extern bool gLoteAutomaticoIngreso;   // "AsignacionAutomaticaDeLoteING", SI flag
extern bool gLoteAutomaticoIngresoOP; // "AsignacionAutomaticaDeLoteINGOP", SI flag
extern QString gTopDefault;           // "Top_Default", raw text; "1000" when blank

// The focus colours written when both read alike (neither set), and the replacements of cyan and
// black backs (red in the low byte).
inline constexpr std::int32_t ColorFondoFocoDefecto = 16774118; // &HFFF3E6
inline constexpr std::int32_t ColorCyan = 16776960;             // &HFFFF00
inline constexpr std::int32_t ColorFondoFocoNegro = 15072511;   // &HE5FCFF

// Reads the settings into the globals (after the main connection is open, when a database name is
// set). Every step goes on past an error, leaving its global as it was; it shows nothing itself.
void CargaConfiguracion();

// The executable names of the sales family (the sales program and its fiscal, kitchen-order and
// point-of-sale builds, quotes, work orders, deferred reports, automatic invoicing), under which
// "CantidadDecimalesVadoza" replaces "CantidadDecimales". Names compare without regard to case. This
// program, "gestion", is the sales program, so the family holds it until a deployment sets the whole
// list (which then replaces it).
void fijarProgramasVentas(const QStringList &nombres);
const QStringList &programasVentas();
// The two executable names of the article-maintenance program, which takes no quantity or lot
// before an article code: none in this installation until a deployment sets them.
void fijarProgramasMaestroArticulos(const QStringList &nombres);
const QStringList &programasMaestroArticulos();

} // namespace ModGlobal
