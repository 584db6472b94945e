#pragma once
// An article line of a document as its stock movements read it: the stock update
// (ClsCmnCptes::ActualizaStock), its production input discharge and the stock entry
// (ClsCmnCptes::GeneraAsientoStock) take these lines and no grid. The texts are kept as the line
// holds them (the routines trim, cut and read their numbers as they always did), so that a line
// built by hand, by a sales document or from a grid stores the same rows.
//
//   QList<LineaStock> lineas = LineasStockDeGrilla(articulos); // every row from row 1 on
//   a.lineas = lineas;                                          // ClsCmnCptes::ArgumentosStock
//   cmn.ActualizaStock(a);                                      // a.lineas: as the update left them
//
// The update normalises a few of a line's values while it writes its rows (an empty coefficient
// becomes 1, an empty weighable flag 0, the equivalent unit its 4-character code, a blank size
// flag 0 on goods going out, the base-unit quantity the entry's), in the lines it was given.

#include <QList>
#include <QString>

class GrillaFlex;

struct LineaStock {
    int fila = 0; // its row in the grid: the progress notice and the entry of one row name it

    // The article and its texts.
    QString codigo, descripcion;
    // Quantities: in the line's unit, in packages, in the equivalent unit, in the base unit (the
    // quantity the reservation and the weighable lines store), in kilograms and cubic metres.
    QString cantidad, bultos, cantidadEquiv, cantidadConsulta, cantidadKg, cantidadM3;
    // Units and their equivalence: the line's unit, its base unit, the equivalent unit, the
    // coefficient to the base unit and the price unit.
    QString unidad, unidadBase, unidadEquiv, coeficiente, unidadPrecio;
    // Flags as the cells hold them: weighable, asks for sizes, serials, lots, perishable, lent
    // (comodato), a production order's input ("-1") and inputs by percentage.
    QString pesable, pideTalle, pideSerie, pideLote, perecedero, enComodato, cantidadInsumo,
        insumosPorPorcentaje;
    // Lots and serials: the line's lists ("|A|B|", size entries with CHR(255)), the lot's origin
    // and customs data, who controls it.
    QString nroLote, nroSerie, loteOrigen, loteAduana, controladoPor;
    // Where: the warehouse, the position (the width cell) and the stock motive of the line.
    QString deposito, posicion, motivoStock;
    // The origin document (type in 1-4, its key in 5-17) and the origin line's identifier.
    QString cpteOrigen, idCpteOrigen;
    // Amounts and rates.
    QString precioUnitario, precioSinIva, importeUnidad, costo, impuestos, itc, porcDto, tasaIva,
        tasaIvaRecargo, exento;
    // The identifiers of the insert, the tender and the offer the line came from (columns 83, 84, 88).
    QString idInsert, idCompulsa, oferta;
};

// The line of a grid's row, each cell the stock routines read.
LineaStock LineaStockDeGrilla(const GrillaFlex &grilla, int fila);
// Every row of an articles grid from row 1 on, blank ones too.
QList<LineaStock> LineasStockDeGrilla(const GrillaFlex &grilla);
