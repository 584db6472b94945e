#pragma once
// The line checks of the sales form without widgets, on the articles grid MSFlexGrid2: the
// forced-price check before saving (DatosValidos2), the emptying of zero-quantity lines before the
// lines are written (LimpiarGrid), the family rules of an article put on a line (ValidaFamilia) and
// whether a document type takes goods out of stock (EsEgresoStock).
//
//   Ventas::BanderasLineas b;
//   if (!Ventas::DatosValidos2(f, g2, analiza)) return;      // refused: the operator was told
//   Ventas::LimpiarGrid(g2, b);
//   Ventas::ValidaFamilia(f, g2, b, ajustesFamilia, gDB_Dll()); // after column 85 is written
//   bool sale = Ventas::EsEgresoStock(f, QStringLiteral("fc"), cfg);

#include "sales/comun/columnas_articulos.h"
#include "sales/comun/frmmvvadoza_estado.h"

#include <functional>
#include <QString>

class DB_Dll;
class GrillaFlex;

namespace Ventas {

// Flags of the line area these checks share with the form.
struct BanderasLineas {
    bool mRecorriendoGrilla = false; // the rows are walked by program: the cell handlers do nothing
    bool mCargaPorPrograma = false;  // lines are being entered by program (AreaLineas::mCargaAutomatica)
    bool mMezclaFamilias = false;    // a family mix was refused
};

// FrmMvVadoza.AnalizaPrecioForzado of line pricing: the current row against the price and discount
// limits; the reason of a refusal, empty when the line may stand.
using AnalizaPrecioForzado = std::function<void(QString &Mensaje)>;

// Every article line with a code: exempt lines ("1" in column 19) get the rate "0"; lines with a
// quantity go to the forced-price analysis. The first refusal is shown ("Aviso al Operador!"),
// sets f.mHayError, leaves the grid on that row and gives False. f.mValidacionFinal is set while
// the lines are analysed and cleared on every way out, an analysis that raises included (the
// error goes on to the caller's trap).
bool DatosValidos2(EstadoVentas &f, GrillaFlex &MSFlexGrid2, const AnalizaPrecioForzado &analiza);

// Empties code, description, price and total of every article line (manual "*", "**" and "***"
// lines apart) whose quantity reads 0; the rows stay.
void LimpiarGrid(GrillaFlex &MSFlexGrid2, BanderasLineas &b);

// The settings the family rules read.
struct AjustesFamilia {
    QString mCuentaCtroDist;          // the distribution centre's account, trimmed
    bool mNPReposicionFiltro = false; // orders to the distribution centre keep to one family
    bool mMarkUpBase = false;         // the family's base mark-up goes into column 92
};

// The family rules of the current row: on an order ("NP") to the distribution centre, families
// that differ in their first six characters (or shorter than six) may not be mixed: the operator
// is told, b.mMezclaFamilias and f.mHayError are set. Then, with the base mark-up on, the family's
// MkBase (or, when it reads 0, its nearest parent's) goes into column 92. Families are read on db.
void ValidaFamilia(EstadoVentas &f, GrillaFlex &MSFlexGrid2, BanderasLineas &b, const AjustesFamilia &a,
                   DB_Dll &db);

// The leading number of a mark-up text, "." as the decimal point ("12.5%" is 12.5); 0 for none.
Moneda MarkUpDeTexto(const QString &texto);

// Whether a document type takes goods out of stock. "FC", "TK" and "TKFC" decide by the applied
// document (lblTC): a delivery note when "DescargaStockRemitos" is not "SI", an order; not a work
// order. cfg is the group "DATOS".
bool EsEgresoStock(EstadoVentas &f, const QString &TC, const LectorAjuste &cfg);

} // namespace Ventas
