// The article-line phase of the stored-document loader: the loop over the stored article lines
// under the line limit (with the sheet warning of an order invoiced in several sheets), the
// pending and applied quantities of each line, and the columns of each line in grid 2 (article,
// units, quantities, prices, amounts, costs, lots, taxes, totals, timber measures, and the merge
// of equal lines). Every piece of it reads the load's state (CargaComprobante): the article-line
// recordset in its configured order, the header, the line limit, the purchase type, the sign flag
// and the settings flags.
//
// This phase is not built yet: the article lines of a stored document are not brought back, and
// grid 2 keeps its header row and its blank row, as it does for a document without article lines.
// NPP_Cliente and NPP_IDCpte are left as they were.

#include "document/clscmncptes_carga.h"

namespace ClsCmnCptesInterno {

void cargaArticulos(ClsCmnCptes &, CargaComprobante &)
{
}

} // namespace ClsCmnCptesInterno
