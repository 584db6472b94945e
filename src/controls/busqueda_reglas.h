#pragma once
// The fixed rules of the code search box: which table a field's tag names, the description and
// code columns shown and returned, the extra condition of the table, whether the box serves it at
// all, the quick-add right of each table, and the SQL texts of the search. Widget-free, so the
// rules are tested without a window.

#include "db/contiene.h"
#include "platform/ado/ado.h"

#include <optional>
#include <QList>
#include <QPoint>
#include <QString>

namespace BusquedaReglas {

// What the rules set on the box. Columns that a rule does not name keep the previous table's.
struct ReglaTabla {
    QString Tabla;                    // the table searched
    QString CampoDescripcion;         // the column shown
    QString CampoCodigo;              // the column returned
    QString FiltroAdicional;          // extra condition joined with "and"; empty when none
    QList<Valor> ValoresFiltro;       // the values of FiltroAdicional's "?" markers, in order
    bool modoFecha = false;           // the tag was "FECHA": the box shows its calendar
    bool restriccionVendedor = false; // customers and suppliers: the salesman restriction applies
};

// The first and the second pass over the table name TB (compared without regard to case, blanks
// included). TB is passed by reference: a few rules rename it ("TC" becomes "TA_COMPROBANTES").
// `r.Tabla` must hold TB trimmed on entry. True when the box serves the table.
// deshabilitarArticulos: the article table is refused at once.
bool AplicarReglas(QString &TB, ReglaTabla &r, bool deshabilitarArticulos);

// The quick-add right of a table: the task code the user needs and the width of a new code.
struct TareaAlta {
    QString tarea;
    int largoCodigo = 4;
};
// nullopt for a table without quick add.
std::optional<TareaAlta> TareaDeAlta(const QString &tabla);

// The LIKE pattern of a search text: the wildcards and the escape character written as themselves,
// then every blank a "%" so that several words match in the order typed; "%" before and after.
QString PatronBusqueda(const QString &buscar);
// "<columna> LIKE ? ESCAPE '!'", the pattern bound to the marker.
ADODB::Sentencia CondicionLike(const QString &columna, const QString &patron);

// The statement of a search of `buscar` under the table's rule: at most 100 rows, the description
// first and the code second, ordered by description. A price list (idLista not blank) searches the
// articles of that list whatever the table.
// `acotar`, when given, narrows the rows further ("... AND <acotar>"): the condition of
// AcotarBusqueda. Every value goes bound with the statement.
ADODB::Sentencia SentenciaBusqueda(const ReglaTabla &r, const QString &buscar, const QString &idLista,
                                   const Contiene::Filtro &acotar = {});
// The condition that lets the index of the "contains" searches serve SentenciaBusqueda on `motor`
// (db/contiene.h): for the articles of a price list and for the tables of articles and accounts
// (on PostgreSQL, the articles' texts of one or two letters only); empty for any other table, a
// text with no run to look up, or where the LIKE needs no help.
Contiene::Filtro AcotarBusqueda(SqlDialecto::Motor motor, const ReglaTabla &r, const QString &buscar,
                                const QString &idLista);

// The salesman restriction's extra condition: "IDVENDEDOR = ?", the code bound.
ADODB::Sentencia CondicionVendedor(const QString &idVendedor);
// The condition that keeps a restricted list empty when the salesman could not be read.
QString CondicionSinFilas();
// Joins a condition to an extra condition with " and ".
QString AgregaCondicion(const QString &filtro, const QString &condicion);

// A code as fixed-width key columns hold it: a numeric code trimmed and right-aligned in `largo`
// characters (the code's own length when largo is 0); other codes trimmed.
QString FmtLeerCodigo(const QString &codigo, int largo = 0);

// The question of a quick add offered from Enter: the table name without its prefixes, a line
// break and "Desea dar de alta un registro nuevo?".
QString PreguntaAlta(const QString &tabla);

// A list line: the description, 50 blanks, the code.
QString LineaLista(const QString &descripcion, const QString &codigo);

// ---- Placement of the box over a code field (all in twips) ---------------------------------------
// Tags whose fields never open the box.
bool TagExcluido(const QString &tag);
// Keys that open or refresh the box: F5, space, digits, letters, the keypad and F1 to F11,
// Delete and Backspace.
bool TeclaAceptada(int codigoTecla);
// Where the box goes, in the coordinates of the form that holds it. niveles: the field's position
// first, then the positions of its containers from the nearest up to the form (the form itself left
// out). Mode "0" adds the field and at most its four nearest containers; "1" takes the field's own
// position; any other mode the top left corner. The box stands 20 twips above the field.
QPoint PosicionCaja(const QString &modo, const QList<QPoint> &niveles);
// The box's width: the field's when wider than 3900, else 2295 for a date field, else 3900.
int AnchoCaja(int anchoCampo, const QString &tag);
// The box's height: ten times the field's.
int AltoCaja(int altoCampo);

} // namespace BusquedaReglas
