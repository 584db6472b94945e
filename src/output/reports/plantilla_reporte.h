#pragma once
// A report file: our own template, a JSON document under the name the report tables give (such as
// "FC.RPT"). It says the page size, where the rows come from and the bands that print them: the
// heading (top of every page), one detail band per row kind (the main table's `Tipo`; "*" for the
// kinds without a band of their own; a kind without either prints nothing) and the footing (at the
// foot of a document's last page). A band's elements are fixed texts, formula values, row columns
// and the images of AUX_MV_CPTEQR, placed in millimetres inside the band. A named group of detail
// bands (a sub-report) prints after the document's detail when the run names it.
//
//   {"pagina": {"ancho": 210, "alto": 297, "margen": 10},
//    "origen": {"tabla": "AUX_MV_CPTE", "orden": "ID",
//               "uniones": [{"tabla": "V_MV_CPTE", "campos": ["TC", "IDCOMPROBANTE", "IDCOMPLEMENTO"]}]},
//    "encabezado": {"alto": 30, "elementos": [{"x": 0, "y": 0, "ancho": 120, "alto": 7,
//                                             "formula": "NombreEmpresa", "tamano": 14, "negrita": true}]},
//    "detalle": {"IN": {"alto": 5, "elementos": [{"x": 0, "ancho": 25, "campo": "AUX_MV_CPTE.Columna1"}],
//                       "titulo": {"alto": 5, "elementos": [{"x": 0, "ancho": 25, "texto": "Código"}]}}},
//    "pie": {"alto": 20, "elementos": [{"x": 0, "ancho": 190, "campo": "AUX_MV_CPTE.IMPORTEENLETRAS",
//                                       "prefijo": "Son: ", "multilinea": true}]},
//    "subinformes": {"RP_CpteObs": {"OC": {"alto": 5, "elementos": [...]}}},
//    "equivalencias": {"AUX_MV_CPTE.IDARTICULO": "AUX_MV_CPTE.Columna1"}}
//
// Element keys: x, y, ancho, alto (mm; alto 5 when left out), one of "texto", "formula", "campo"
// ("TABLE.COLUMN" of the row), "suma" (the total of a "TABLE.COLUMN" over the document's rows, for
// the heading and the footing) and "imagen" (a column of AUX_MV_CPTEQR), and "prefijo", "tamano"
// (points, 9), "negrita", "alineacion" ("izquierda", "centro", "derecha"), "multilinea" (the text
// wraps at the element's width and the band grows), "si" ("TABLE.COLUMN=value": the element prints
// only on rows whose column holds that value, trimmed and in any case; a "suma" counts only those
// rows; "COLUMN=A|M" holds one of several values, "COLUMN!=A|M" none of them) and "formato":
// "importe" (an amount with two decimals and the regional separators) or "numero" (a number, such as
// a rate, with the regional decimal comma and no trailing zeros: "10,5") or "fecha" (a date, stored
// as "2026-12-31" or "31/12/2026", printed dd/mm/yyyy). "acumulado" ("TABLE.COLUMN")
// prints the total of the column over the document's rows laid out so far; "recuadro": true draws
// the element's box (with or without a text); "siValor": true leaves the element out, prefix and
// box with it, when its value is empty. "siFormula" ("lado=I|D") prints the element only while that
// formula of the run holds one of the values (trimmed, in any case).
//
// A detail band's "titulo" is the heading of its kind: it prints over each run of rows of that kind
// in the document's detail (the column headings of a section), on the same page as the run's first
// row.
//
// A document whose detail does not fit one page carries over: the band "transporte" prints at the
// foot of each page the detail leaves and again under the heading of the next page, so its
// "acumulado" elements show the running totals; the footing prints on the last page only, which
// keeps room for it (the pages before keep room for the carry-over alone).
//
// A union may be "izquierda" (rows without a match keep their place) and join a main column on a
// column of another name ("CUENTA=CODIGO"). "orden" may name several columns ("PERIODO, ID").
// A sub-report with rows of its own ("origenes": {"AsientoSueldosCC": {"tabla": "MV_ASIENTOSCCOSTO",
// "campos": ["SECUENCIA"], "orden": "ID"}}) prints, under each detail row, the rows of its table
// whose columns "campos" equal the row's; with "alFinal": true, those of the document's first row
// print once, after its detail.

#include <optional>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace Reportes {

// The error number of a report file that cannot be read as a template.
inline constexpr long ErrorPlantilla = 5002;

enum class Alineacion { Izquierda, Centro, Derecha };

struct ElementoPlantilla {
    double x = 0, y = 0, ancho = 0, alto = 5;    // millimetres inside the band
    QString texto, formula, campo, suma, imagen; // one of them
    QString siCampo;                             // the condition on the row ("si"), upper case
    QStringList siValores;                       // the values it accepts (or refuses)
    bool siNegado = false;                       // "!=": the row's value is none of them
    QString siFormula;                           // the condition on a formula ("siFormula"), upper case
    QStringList siFormulaValores;                // the values it accepts
    QString acumulado;                           // "TABLE.COLUMN": the running total
    bool importe = false;                        // "formato": "importe"
    bool numero = false;                         // "formato": "numero"
    bool fecha = false;                          // "formato": "fecha"
    bool recuadro = false;                       // draws the element's box
    bool siValor = false;                        // nothing at all when the value is empty
    QString prefijo;
    double tamano = 9; // points
    bool negrita = false;
    bool multilinea = false;
    Alineacion alineacion = Alineacion::Izquierda;
};

struct BandaPlantilla {
    double alto = 0;
    QList<ElementoPlantilla> elementos;
};

// Detail bands by row kind (upper case; "*" the fallback).
using GrupoBandas = QHash<QString, BandaPlantilla>;

struct UnionPlantilla {
    QString tabla;
    QStringList campos; // the main table's columns joined
    QStringList unidas; // this table's column for each of them (the same name unless "A=B")
    bool izquierda = false;
};

// The rows of a sub-report that has a table of its own: those whose columns `campos` equal the
// detail row's columns of the same names, in the order of `orden`.
struct OrigenSubinforme {
    QString tabla;
    QStringList campos;
    QString orden;
    bool alFinal = false; // "alFinal": the first row's rows, once, after the document's detail
};

struct PlantillaReporte {
    double anchoPagina = 210, altoPagina = 297, margen = 10;
    QString tabla = QStringLiteral("AUX_MV_CPTE");
    QString orden = QStringLiteral("ID");
    QString columnaTipo = QStringLiteral("Tipo");
    QList<UnionPlantilla> uniones;
    // Fields the formulas name that are other columns here: "TABLE.FIELD" -> "TABLE.COLUMN" (upper
    // case), as the article code of a work row, {AUX_MV_CPTE.IDARTICULO}, is its Columna1.
    QHash<QString, QString> equivalencias;
    BandaPlantilla encabezado, pie;
    BandaPlantilla transporte; // the carry-over at the foot of a page and the head of the next
    GrupoBandas detalle;
    GrupoBandas titulos;                       // the heading over each run of a kind's detail rows, by kind
    QHash<QString, GrupoBandas> subinformes;   // by upper-case name
    QHash<QString, OrigenSubinforme> origenes; // the sub-reports with rows of their own, by name

    // Every "TABLE.COLUMN" the bands print (or test, or sum), upper case, once each; those of the
    // sub-reports with rows of their own apart (camposDeSubinforme).
    QStringList camposUsados() const;
    QStringList camposDeSubinforme(const QString &nombre) const;
    // The "orden" columns, trimmed.
    QStringList columnasOrden() const;
    bool usaImagenes() const;
};

// The template of a report file. ErrorVB naming the file when it cannot be read or is not a
// template.
PlantillaReporte LeePlantilla(const QString &ruta);
// The same from the text of a file (`nombre` names it in the error).
PlantillaReporte PlantillaDesdeJson(const QByteArray &json, const QString &nombre);

} // namespace Reportes
