#pragma once
// The article picker's two browsing trees without their widgets: each node's key, parent, text and
// picture, in the order the tree adds them, and what a click on a node asks the search.
//
//   std::vector<ConsArticulos::NodoArbol> n = ConsArticulos::CargarRubros(false);
//   n[0].clave;                                              // "D|"  "(Todos)"
//   ConsArticulos::ExtraeRubroTipoProveedor(QStringLiteral("D|01|NULL|")).Tipo;   // "NULL"
//
// Rubro tree keys: "D|", D|R|, D|R|T| and, in the purchase-list variant, D|R|T|P| ("NULL" for an
// empty code). Family tree keys: "A" and "A" + the family code ("ANULL" for an empty one); a
// family's depth follows from the length of its key.

#include "platform/valor.h"

#include <QString>
#include <vector>

namespace ConsArticulos {

struct NodoArbol {
    QString clave;
    QString padre; // the parent's key; empty for a root
    QString texto;
    int imagen = 0; // picture number of the tree's image list; 0 none
};

// One row of the rubro tree's source.
struct FilaRubro {
    ::Valor idRubro;
    ::Valor idTipo;
    ::Valor DescrRubros;
    ::Valor DescrTipo;
    ::Valor Proveedor;    // purchase-list variant
    ::Valor razon_social; // purchase-list variant
};
// The nodes of the rubro tree for the rows in their order: none at all for no rows. Codes are
// compared with the previous row's without regard to case (the first row of a group gives the node);
// a node whose key is there already is left out. A supplier without a name shows its code and "-".
std::vector<NodoArbol> ArbolRubros(const std::vector<FilaRubro> &filas, bool pListasCompras);

// One row of the family source: the code and the description.
struct FilaFamilia {
    ::Valor codigo;
    ::Valor descripcion;
};
// The nodes of the family tree: the root "(Todas)" always, then each family under the node its key
// length places it (longer: a child of the node before; equal: its sibling; shorter: compared again
// with that node's parent). A repeated key is left out and the placement goes on from the node before.
std::vector<NodoArbol> ArbolFamilias(const std::vector<FilaFamilia> &filas);

// The trees from the database (VT_RubroTipoDescripciones, or V_ConsultaDeRubroTipoProveedor in the
// purchase-list variant; v_ta_familias). Errors go to the general error handler as "CargarRubros" and
// "CargarFamilias"; the nodes read so far stay.
std::vector<NodoArbol> CargarRubros(bool pListasCompras);
std::vector<NodoArbol> CargarFamilias();

// What a rubro-tree key selects: rubro, brand and supplier, each the text between two consecutive "|"
// after the key's first character; a level the key does not hold is empty. The family is always empty.
struct SeleccionNodo {
    QString rubro;
    QString Tipo;
    QString Familia;
    QString Proveedor;
};
SeleccionNodo ExtraeRubroTipoProveedor(const QString &clave);
// The family a family-tree key selects: the key without its first character.
QString FamiliaDeNodo(const QString &clave);

// The root keys of the two trees.
inline const QString RaizRubros = QStringLiteral("D|");
inline const QString RaizFamilias = QStringLiteral("A");

} // namespace ConsArticulos
