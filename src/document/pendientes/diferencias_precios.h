#pragma once
// VerificaDiferenciasPrecios: the prices that the article lines of a picked document carry compared
// with today's list prices, and the offer to price every line again. The ordinary load of a picked
// remito, order note, work order or proforma runs it after its lines, and so does the consolidated
// remito pick.
//
//   DiferenciasPrecios::Verifica(anfitrion);   // anfitrion: the sales form (AnfitrionDiferenciasPrecios)
//
// A line is listed when its current price (with VAT for a "B" letter and a list whose prices include
// VAT, else without) differs from the stored one by more than 0.01, compared in currency arithmetic.
// Cell and header texts are read as regional numbers (a text that is not one reads 0); codes, list
// and class reach the price look-up as values, and a missing article shows the look-up's own message
// for that line while the check goes on.

#include "document/grilla/grilla_flex.h"

#include <QString>

class clsTotales;

// What the check reads of the form.
struct EntradaDiferenciasPrecios {
    bool mRemitoTransferencia = false; // transfer remito (launch mode or the distribution centre)
    bool mSoloNotasPedidoCD = false;   // launch mode "SoloNotasPedidoCD"
    bool mRevalorizaRemitos = false;   // setting "RevalorizaRemitos" = SI
    QString mMonedaCpte;               // currency code of the document ("1" the legal one)
    QString mTipoLista = QStringLiteral("V");
    // The header fields IDLISTA, CLASEPR, PorcRecargo, Fecha and CONDICIONIVA as they stand.
    QString IdLista, ClasePR, PorcRecargo, Fecha, CondicionIva;
};

class AnfitrionDiferenciasPrecios {
public:
    virtual ~AnfitrionDiferenciasPrecios() = default;
    virtual EntradaDiferenciasPrecios Entrada() = 0;
    virtual GrillaFlex &Articulos() = 0; // MSFlexGrid2
    virtual clsTotales &Totales() = 0;   // the form's, made on first use
    // FrmMvVadoza.TotalizarDetalleArticulos with Calcular: every article line priced again from
    // the class and the list (fitted to four characters) and the grid totalled.
    virtual void TotalizarDetalleArticulos(int ClasePrecio, const QString &IdLista) = 0;
};

namespace DiferenciasPrecios {

// The title of the difference list (with its trailing blank).
inline const QString TituloLista = QStringLiteral("CODIGO           -  PRECIO ORIGINAL   - P. ACTUAL ");

// One listed line: the code (trimmed) in 25 characters, a blank, the stored cell text in 15, two
// blanks and the current price in 15 (each cut or filled with blanks on the right).
QString LineaLista(const QString &codigo, const QString &celda, const QString &actual);

// The check; see the header comment.
void Verifica(AnfitrionDiferenciasPrecios &anfitrion);

} // namespace DiferenciasPrecios
