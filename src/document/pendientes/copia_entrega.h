#pragma once
// CopiaEntrega: a document picked for a transport delivery copied into the articles grid from its
// stock rows, one article line per row (code, description, unit, sequence and the quantity without
// its sign, then its packages, kilos and cubic metres worked out for the line), up to the printable
// lines of the type and letter being built; prices, taxes and totals stay for the form. Task lines
// and other concepts are not copied. The grid's last row (its entry row) takes the first line, and
// one empty entry row follows the copied lines; a document without stock rows leaves the grid as it
// was. Stock rows left out at the line limit are told to the operator with their count.
//
//   ClsCmnCptes::ArgumentosCarga a;
//   a.TC = QStringLiteral("FC");
//   a.SucNroLetra = QStringLiteral("000100000012A");
//   a.MSFlexGrid2 = &area.MSFlexGrid2;
//   a.CpteDestino = QStringLiteral("RM");
//   a.LetraDestino = QStringLiteral("R");
//   CopiaEntrega::AsignarDatosComprobantePendientesENtrega(a);   // a.IdRepartoRM: the header's run
//
// The header comes from V_MV_CPTE, or C_MV_CPTE with Compras; the stock rows always from
// V_MV_STOCK. Every value enters the queries bound. Errors go to the general error handler under
// "AsignarDatosComprobantePendientesENtrega", step by step: Retry runs the failed step again, Ignore
// goes on with the next, anything else ends the copy with the lines copied so far. A picked
// document without a header reaches the handler when its delivery run is read.

#include "document/servicios/clscmncptes.h"

namespace CopiaEntrega {

// FrmMvVadoza.AsignarDatosComprobantePendientesENtrega. Reads TC, SucNroLetra, IdComplemento,
// MSFlexGrid2, Compras, CpteDestino and LetraDestino; IdRepartoRM comes back with the header's
// IdReparto (0 when null), and LrcsCpte, when it held a recordset, with the open header.
void AsignarDatosComprobantePendientesENtrega(ClsCmnCptes::ArgumentosCarga &a);

} // namespace CopiaEntrega
