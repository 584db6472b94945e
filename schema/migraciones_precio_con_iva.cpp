// The schema migration of the VAT flag of a price: the price-list view reads whether a price
// includes VAT from the article's own row of the list (`V_MA_PRECIOS.CONIVA`, which the article form
// and the ticket prices write), and from the list's header only where the row does not say. The rest
// of the view stays as the replenishment step defined it.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

QString Sql::precioConIvaDeLaFila()
{
    const QString delEncabezado = QStringLiteral("C.ConIva AS CONIVA");
    QString vista = vistaPreciosArticulos();
    Q_ASSERT(vista.contains(delEncabezado));
    vista.replace(delEncabezado, QStringLiteral("COALESCE(P.CONIVA, C.ConIva) AS CONIVA"));
    return QStringLiteral("DROP VIEW VT_MA_PRECIOS_ARTICULOS\nGO\n") + vista;
}

} // namespace Esquema
