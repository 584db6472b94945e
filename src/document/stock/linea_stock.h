#pragma once
// An article line of a document as its stock movements read it: the stock update
// (ClsCmnCptes::ActualizaStock), its production input discharge and the stock entry
// (ClsCmnCptes::GeneraAsientoStock) take these lines and no grid. The line holds values: its
// numbers read once (NumeroStock), its flags as bools, its codes trimmed; a line built by hand, by a
// sales document or from a grid stores the same rows.
//
//   QList<LineaStock> lineas = LineasStockDeGrilla(articulos); // every row from row 1 on
//   a.lineas = lineas;                                          // ClsCmnCptes::ArgumentosStock
//   cmn.ActualizaStock(a);                                      // a.lineas: as the update left them
//
// The update normalises a few of a line's values while it writes its rows (an absent coefficient
// becomes 1, the equivalent unit its 4-character code, the base-unit quantity the entry's), in the
// lines it was given.

#include "platform/errorvb.h"
#include "platform/moneda.h"

#include <memory>
#include <optional>
#include <QList>
#include <QString>

class GrillaFlex;

// A number of a line as its cell states it, read once: its amount to four decimals (what the rows
// store and the entry adds up) and its floating-point value (what the lot expansion counts with and
// the whole package, kilogram and cubic-metre counts round). An empty cell, or one that does not
// start with a number, is 0; "," and "." read as the decimal point as the regional reader takes them.
// A number too large for an amount keeps its floating-point value, and taking its amount fails
// (ErrorVB 13) where a row takes it, as reading the cell there did.
class NumeroStock {
public:
    NumeroStock() = default;
    // An amount the caller already holds: both readings are that amount.
    NumeroStock(Moneda importe) : m_importe(importe), m_numero(importe.aDouble()) {}
    NumeroStock(int unidades) : NumeroStock(Moneda(unidades)) {}
    static NumeroStock deTexto(const QString &texto);

    Moneda importe() const
    {
        if (m_falla)
            throw *m_falla;
        return m_importe;
    }
    double numero() const { return m_numero; }

private:
    Moneda m_importe;
    double m_numero = 0;
    std::shared_ptr<const ErrorVB> m_falla; // the amount did not fit
};

struct LineaStock {
    int fila = 0; // its row in the grid: the progress notice and the entry of one row name it

    // The article and its texts, as the line holds them.
    QString codigo, descripcion;
    // Quantities: in the line's unit, in packages, in the equivalent unit, in the base unit (the
    // quantity the reservation and the weighable lines store), in kilograms and cubic metres.
    NumeroStock cantidad, bultos, cantidadEquiv, cantidadConsulta, cantidadKg, cantidadM3;
    // Units, trimmed: the line's unit, its base unit, the equivalent unit and the price unit; the
    // coefficient to the base unit (none: the cell is blank).
    QString unidad, unidadBase, unidadEquiv, unidadPrecio;
    std::optional<NumeroStock> coeficiente;
    // Flags: weighable, asks for sizes, serials, lots, perishable, a production order's input and
    // inputs by percentage. Lent (comodato) is the number the rows store (1: lent).
    bool pesable = false, pideTalle = false, pideSerie = false, pideLote = false, perecedero = false,
         insumoProduccion = false, insumosPorPorcentaje = false;
    NumeroStock enComodato;
    // Lots and serials: the line's lists in the form the lot routines read ("|A|B|", size entries with
    // CHR(255); ClsCmnCptes::ExtraeSerieLote and DescomponeSerieLote), the lot's origin and customs
    // data and who controls it, trimmed.
    QString nroLote, nroSerie, loteOrigen, loteAduana, controladoPor;
    // Where, trimmed: the warehouse, the position (the width cell) and the stock motive of the line.
    QString deposito, posicion, motivoStock;
    // The origin document: its type and its key, trimmed; the origin line's identifier.
    QString tipoOrigen, comprobanteOrigen;
    NumeroStock idCpteOrigen;
    // Amounts and rates; exento: the line is exempt of VAT (its cell reads -1).
    NumeroStock precioUnitario, precioSinIva, importeUnidad, costo, impuestos, itc, porcDto, tasaIva,
        tasaIvaRecargo;
    bool exento = false;
    // The identifiers of the insert, the tender and the offer the line came from (columns 83, 84, 88).
    NumeroStock idInsert, idCompulsa, oferta;
};

// A flag cell as the stock routines read it: false only for an empty cell and for "FALSE", "FALSO",
// "0", "NO", "N" (any case), blanks around ignored.
bool BanderaStock(const QString &celda);

// The line of a grid's row, each cell the stock routines read.
LineaStock LineaStockDeGrilla(const GrillaFlex &grilla, int fila);
// Every row of an articles grid from row 1 on, blank ones too.
QList<LineaStock> LineasStockDeGrilla(const GrillaFlex &grilla);
