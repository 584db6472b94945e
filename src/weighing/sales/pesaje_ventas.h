#pragma once
// The rules of the sales weighing window FrmPesaje ("Receptor Balanza") without its widgets: the list
// of weighable products, the check of the code box, adding a weighed line to the sales document (as
// one entry "kilos*code" in the article code cell, so that the sales form looks the article up,
// prices and totals it), the weight labels and the running total. The window (frmpesaje.h) copies
// its boxes here before each command and shows what the rules leave.
//
// The sales form is reached through VentaDelPesaje only; the program implements it over the sales
// form it opens the window from, the tests over a grid of their own.

#include "document/grilla/grilla_flex.h"

#include <functional>
#include <QString>
#include <QStringList>

namespace Balanza {

// A line of the sales document's articles grid, as the weighing window reads it.
struct RenglonVenta {
    QString codigo, descripcion, precioUnitario, bultos, totalFinal;
};

class VentaDelPesaje {
public:
    virtual ~VentaDelPesaje() = default;
    // The rows of the articles grid, its header row included.
    virtual int filas() const = 0;
    virtual RenglonVenta renglon(int fila) const = 0;
    // Enters the text into the article code cell of the row as the operator does (cell, editor, text,
    // Enter); true when the entry stood, false when the sales form refused it (with its own message).
    virtual bool ingresaArticulo(int fila, const QString &texto) = 0;
    // Appends an empty row to the articles grid and makes it current.
    virtual void agregaFila() = 0;
    // The text of the header box of that data field (CUENTA, Nombre, SUCURSAL, NUMERO, LETRA).
    virtual QString campoEncabezado(const QString &dataField) const = 0;
    // The text of the document-type box (its caption, its code last).
    virtual QString textoTipo() const = 0;
    // The document's total label.
    virtual void fijarTotal(const QString &texto) = 0;
};

// Columns of the weighed-lines grid.
namespace ColPesada {
inline constexpr int Secuencia = 0; // "Sec"
inline constexpr int Articulo = 1;  // "Articulo"
inline constexpr int Kilos = 2;     // "kg"
} // namespace ColPesada

class PesajeVentas {
public:
    explicit PesajeVentas(VentaDelPesaje &venta);

    // The documents whose weighable lines make the product list instead of the article master:
    // type codes and identifiers, separated by commas, paired position by position from the second
    // on (the text before the first comma is never used).
    QString pTCs, pIdComprobantes;

    // The window's boxes and captions.
    QString codigo, kilos;        // txtfields(0) "IdArticulo", txtfields(1) "kilos"
    QString lblCategoria;         // the article's description, or "INEXTISTENTE!!!!"
    QString lblDetalle, lblvalor; // the last added line's description and unit price
    QString LblTotal = QStringLiteral("Total:  0.00");
    bool ChkImprimir = false;
    QString txtCopiasEtiqueta = QStringLiteral("1");
    bool articuloInvalido = false; // the last code checked is no article, or no weighable one
    GrillaFlex MSFlexGrid5;        // the lines weighed while the window is open, and one empty row

    // The self-closing notice (text, title, seconds); the window installs MsgBoxTemporal's.
    std::function<void(const QString &texto, const QString &titulo, int segundos)> AvisoTemporal;

    // The lines of the product list: from the article master, 116 characters (code, description,
    // blanks, code), or from the documents' lines, 60 (description, code); the code in the last 15.
    QStringList CargarProductos();
    // The code of a list line (its last 15 characters, trimmed).
    static QString CodigoDeLinea(const QString &linea);
    // Both boxes empty and the weighed-lines grid laid out anew.
    void InicializaDatos();
    // Checks the code box (esCodigo) or the kilos box: the kilos box only clears the invalid-article
    // flag. True when the code stood (the focus may move on).
    bool CampoValida(bool esCodigo);
    // Adds the weighed line when the code stands and the kilos are above 0; true when the sales form
    // took it (then the labels are printed when asked for, the boxes emptied, the total shown).
    bool CmdAgregar_Click();
    // "Total  : " and the sum of every line's final total, also on the sales form's total label.
    void TotalizaParcial();
    // Leaving the window: one empty row appended to the sales grid and made current.
    void Salir();

private:
    void imprimirEtiquetas(const RenglonVenta &r);

    VentaDelPesaje &m_venta;
};

} // namespace Balanza
