#pragma once
// The packing listing of a production run: its pieces ten to a row in the work table V_MV_TROPA_AUX,
// under the workstation's key followed by "_X". Primary packing (quartering and deboning cuts of
// V_MV_TROPA_CUARTEODESP, the run in IDCOMPROBANTE as text) groups them by article; secondary
// packing (the boxes of V_MV_TROPA_EMPAQUE, by IdPreparacion) by article, troop and sheet, each group
// with the pieces of its own troop and sheet. The packing station's mode comes through a hook.
//
//   modTropas::fijarEmpaqueSecundario([&] { return form.EmpaqueSecundario; });
//   if (modTropas::GeneraAuxiliarEmpaque(745)) ... print the rows of corral "745"

#include <cstdint>
#include <functional>
#include <QString>

namespace modTropas {

// The key of the packing listing's rows: the romaneo key and "_X".
QString ClaveEmpaque();

// The packing station's mode (frmEmpaque2024.EmpaqueSecundario); primary while none is installed.
using ModoEmpaque = std::function<bool()>;
ModoEmpaque fijarEmpaqueSecundario(ModoEmpaque modo);
bool EmpaqueSecundario();

// Replaces the key's rows by the run's listing: per group, rows of up to ten pieces (COL1 ... COL10,
// COL13 their count, BULTOS their kilos; a null weight is 0), IDARTICULO the code as read; primary:
// corral the run, SECUENCIA, IDTROPA and IDPLANILLA 0; secondary: corral empty, SECUENCIA the run,
// the group's troop and sheet. Codes are matched without the blanks around them. A run without
// pieces leaves the key without rows. False when the write failed (told to the operator under
// "Error", the previous rows left).
bool GeneraAuxiliarEmpaque(std::int32_t corrida);

} // namespace modTropas
