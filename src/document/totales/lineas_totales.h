#pragma once
// The lines of a document as the totals engine adds them up: task, article and other-concept lines
// as values, each cell the engine reads already read. A form builds them from its grids
// (document/grilla/lineas_totales_grilla.h); a document that carries its lines hands them over as
// they are, so that the engine totals a document without any grid.
//
//   LineasTotales lineas;
//   lineas.articulos.emplace();                 // an article list: the document has the grid
//   LineaArticuloTotales a;
//   a.codigo = QStringLiteral("A1");
//   a.cantidad = Moneda(2);
//   a.precioSinIva = a.precioUnitario = Moneda(100);
//   a.tasaIva = 21;
//   lineas.articulos->append(a);
//   totales.ObtieneImporte(lineas, condicion, letra, {}, {}, false, false, false);   // 242
//
// A list that is absent is a kind of line the document does not have (its grid is missing), which is
// not the same as a list without lines: the other concepts' list, when present, reads the
// card-surcharge account once.

#include "document/pendientes/linea_otro_concepto.h"
#include "platform/moneda.h"

#include <optional>
#include <QList>
#include <QString>

// A task line: hours at a price per hour.
struct LineaTareaTotales {
    QString codigo;       // a blank code is no line
    double tasaIva = 0;   // the line's own VAT rate; 0 for the document's
    Moneda importeSinIva; // the price per hour without VAT
    double minutos = 0;   // the hours typed, in minutes (hours and minutes only split, not checked)
    bool exenta = false;  // the line is exempt of VAT (its exempt cell reads "1")
    Moneda total;         // the line's total as shown
};

// An article line: a quantity at a price, with its discount, taxes and measures.
struct LineaArticuloTotales {
    QString codigo;        // a blank code is no line
    bool exenta = false;   // the line is exempt of VAT (its exempt cell reads a number other than 0)
    Moneda precioUnitario; // the unit price shown (with VAT where the letter shows it)
    Moneda precioSinIva;   // the unit price without VAT, before the line's discount
    double porcDto = 0;    // the line's discount percentage
    Moneda cantidad;
    Moneda impuestos;      // internal taxes per unit
    Moneda itc;            // fuel tax per unit
    double tasaIva = 0;    // the line's own VAT rate; 0 for the document's
    Moneda redondeo;       // the line's rounding
    Moneda m3, bultos, kg; // cubic metres, packages and kilograms
    Moneda total;          // the line's total as shown
};

struct LineasTotales {
    std::optional<QList<LineaTareaTotales>> tareas;
    std::optional<QList<LineaArticuloTotales>> articulos;
    // Every row of the other-concept lines, blank ones too (a blank row may still carry an account).
    std::optional<QList<LineaOtroConcepto>> otros;
};
