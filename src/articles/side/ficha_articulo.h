#pragma once
// The article card beside the sales form without its window: the data lines of an article written
// into a flex grid (caption in column 1, value in column 2, bold and back colour per cell), the notes
// text, the stock section (stock by warehouse, pending order notes and purchase orders) and the
// current offer of the document's price list. frmDatosImagen (side/frmdatosimagen_ui.h) shows it.
//
//   Articulos::FichaArticulo ficha;
//   ficha.Inicializa();
//   if (ficha.cargarArticulo(QStringLiteral("A100"), idListaDelDocumento, false) ==
//   FichaArticulo::Carga::Leido)
//       ... ficha.MSFlexGrid1, ficha.TxtNotas, ficha.RutaMiniatura(QStringLiteral("A100"))
//
// Every value reaches the database bound or through the data layer's quoting; codes are compared in
// their stored fixed-width forms (25 characters an article, 4 a warehouse or a list). The stock
// section's failures go to the general error handler labelled "CargarStock" (retry, ignore,
// abort); the other steps pass over their failures.

#include "document/grilla/grilla_flex.h"

#include <QString>

namespace Articulos {

// The card's grid: three columns, captions in 1 and values in 2 (column 0 is never written).
namespace ColFicha {
inline constexpr int Titulo = 1;
inline constexpr int Valor = 2;
inline constexpr int Columnas = 3;
} // namespace ColFicha

// The light grey of the odd rows (RGB 192, 192, 192).
inline constexpr ColorVB GrisFicha = 0xC0C0C0;
// The separator line of the notes: 52 hyphens.
inline const QString SeparadorNotas = QString(52, u'-');

class FichaArticulo {
public:
    FichaArticulo();

    GrillaFlex MSFlexGrid1;     // the data lines
    QString TxtNotas;           // descriptions, notes and observations
    QString ArticuloMostrado;   // the code on show, as passed ("" after Inicializa)
    QString ArticuloFicha;      // what "Ficha de Stock" opens (outlives Inicializa)
    QString CarpetaImagenes;    // the setting RutaImagenes, trimmed
    QString RutaImagenArticulo; // the article's RutaImagen, trimmed
    int consultas = 0;          // statements run (a load that changes nothing runs none)

    // The grid emptied and laid out again (3 columns, 2 rows, widths from the grid's width); the
    // article on show and the notes forgotten.
    void Inicializa();
    void ReiniciaGrilla();
    // Column 1 half the grid less 200 twips, column 2 half less 100 (rounded half to even).
    void AnchosColumnas();

    enum class Carga {
        SinCambio,   // nothing done: the final validation, the article on show, or a blank code
        SinArticulo, // the grid and notes emptied; the view lacks the article (the picture stays)
        Leido,       // the article's lines, stock, notes and offer written
    };
    // Loads the card with an article; idLista is the document's price list ("" none).
    Carga cargarArticulo(const QString &IdArticulo, const QString &idLista, bool lValidacionfinal);

    // The stock section: stock lines, totals, pending order notes, available stock and the pending
    // purchase orders with the latest delivery date.
    void cargaStock(const QString &IdArticulo);
    // What purchase orders of the article still lack in the warehouse, in the given unit (or its
    // base unit), never negative. Raises the database's error for the caller's trap.
    double PedidoEnOtrasOCsxDeposito(const QString &unidad, const QString &Articulo, const QString &Deposito);

    // The "thumbs3" copy of the article in the picture folder ("" for a blank code).
    QString RutaMiniatura(const QString &IdArticulo) const;

private:
    void agrega(const QString &titulo, const QString &valor);
    void ofertas(const QString &IdArticulo, const QString &idLista);
};

} // namespace Articulos
