#pragma once
// ModMediosDePago: the payment-means services of the receipts that the totals dialog uses. Here the
// layout of its payment grid: 18 columns with their captions and widths (the card, origin-account,
// payment-kind, currency and rate columns hidden at width 0), one empty payment row below the
// captions. The widths are the caller's text measure of runs of "X", wider runs for a grid over
// 8000 twips.
//
//   GrillaFlex g;
//   g.setWidth(9000);
//   ModMediosDePago::InicializaGridsMP(g, medidorDeFuente(formulario->font()));
//   g.TextMatrix(0, ModMediosDePago::ColImporte);   // "Importe"

#include "document/grilla/grilla_flex.h"
#include "document/grilla/medidor_texto.h"

namespace ModMediosDePago {

// The payment grid's column numbers.
inline constexpr int ColCpte = 0;
inline constexpr int ColDescripcion = 1;
inline constexpr int ColCodBanco = 2;
inline constexpr int ColBanco = 3;
inline constexpr int ColSerie = 4;
inline constexpr int ColNumero = 5;
inline constexpr int ColVencimiento = 6;
inline constexpr int ColImporte = 7;
inline constexpr int ColClearing = 8;
inline constexpr int ColSocioNro = 9;
inline constexpr int ColCuponNro = 10;
inline constexpr int ColCuotas = 11;
inline constexpr int ColAutorizacion = 12;
inline constexpr int ColObservaciones = 13;
inline constexpr int ColCuentaOrigen = 14;
inline constexpr int ColMedioDePago = 15;
inline constexpr int ColMoneda = 16;
inline constexpr int ColCotizacion = 17;
inline constexpr int Columnas = 18;

// Clears the grid and lays it out. A failing step goes to the data layer's error dialog labelled
// "InicializaGridsMP NroErr% = " and the step reached: Retry runs it again, Ignore goes on, any
// other answer leaves the layout unfinished.
void InicializaGridsMP(GrillaFlex &MSFlexGrid2, const MedidorTexto &TextWidth);

} // namespace ModMediosDePago
