#pragma once
// The article picker's card of the article on display, without its window: the texts of the card
// and of the quantity frame, the stock by warehouse grid and the similar-articles grid. The window
// (FrmConsArticulos) shows the texts and the pictures; the grids are the picker's GrillaFlex models.
//
//   ConsArticulos::Detalle d = ConsArticulos::LeeDetalle(QStringLiteral("A1"), false, false);
//   d.lblMasDatos;                                   // "Cod. Prov......: P1\r\nNombre Prov.: ..."
//   ConsArticulos::CargarDepositosGrid(grilla, d.codigoPreparado, cmn);
//   bool hay = ConsArticulos::CargaArticulosSimilares(similares, QStringLiteral("A1"), jPrecio,
//                                                     recargo, lista, [] { /* layout */ });
//
// Every step of the card runs under a silent trap: a failing step is skipped and the next one runs,
// so the warehouse grid is always reloaded. Codes enter every statement as bound values.

#include "document/grilla/grilla_flex.h"
#include "platform/moneda.h"
#include "platform/valor.h"

#include <functional>
#include <QString>

class ClsCmnCptes;

namespace ConsArticulos {

// The separator lines of the notes.
inline const QString LineaNotas = QString(52, u'-');

struct Detalle {
    bool hallado = false;
    QString codigoPreparado; // the code right-aligned in 25 characters, as the grids read it
    QString TxtOculto;       // the code shown ("" when no article has it)
    bool conImagen = false;  // RutaImagen is not empty
    QString LblDescripcion;  // the quantity frame's description (kept when not found)
    QString TxtUnidad;       // the quantity frame's unit (kept when not found)
    QString TxtNotas;
    QString lblDatos;
    QString lblMasDatos;
    QString lblMasdatos2;
};
// The card of an article code: its row of V_MA_ARTICULOS, its brand, supplier name (18 characters)
// and shared-supplier mark. The unit offered is UD_CPRA for purchases, UD_STOCK for stock, the
// article's unit otherwise (each the article's unit when null).
Detalle LeeDetalle(const QString &codigo, bool EsCompras, bool EsStock);

// The thumbnail of an article of that size (3 the card, 4 the catalogue) in the picture folder.
QString RutaMiniaturaDe(const QString &carpeta, const QString &codigo, int tamano);

// MSFlexGrid3: the header (column 0 hidden, "Deposito" 3000, "Stock" 1000) and one row per
// warehouse of V_TA_DEPOSITO in code order, "code-description" and the article's stock there
// (ClsCmnCptes::ObtieneStock), then an empty row. Raises what a read raises (the rows filled stay).
void CargarDepositosGrid(GrillaFlex &MSFlexGrid3, const QString &IdArticulo, ClsCmnCptes &cmn);

// MSFlexGrid1 emptied: two rows, five columns ("", "IdArticulo", "Descripción", "Precio", "Stock").
void InicializaGridSimilares(GrillaFlex &MSFlexGrid1);
// The price column the similar articles read: "Precio1" to "Precio8" or "Costo" as given (any
// case), "Precio1" for anything else.
QString ColumnaPrecioSimilares(const QString &jPrecio);
// The statement of the similar articles of a code (four "?" markers, the code in 25 characters). The
// article itself is left out inside the 50 rows taken, so that its own rows never take their places.
QString SentenciaSimilares(const QString &columnaPrecio);
// Fills MSFlexGrid1 with the articles paired with the code (at most 50 rows, never the article
// itself): code, description, price (plus the surcharge, 10 characters, " c/iva" with a price list
// whose row says so) and stock. True when there is at least one; alHallar runs before the rows are
// written (the window lays the strip out). An empty code gives false and leaves the grid. jPrecio
// is set to "Precio1" when empty.
bool CargaArticulosSimilares(GrillaFlex &MSFlexGrid1, const QString &IdArticulo, Valor &jPrecio,
                             const Moneda &PorcRecargo, const QString &lista,
                             const std::function<void()> &alHallar);

} // namespace ConsArticulos
