#pragma once
// The one routine through which forms use the code search box: called from the key-up handler of
// a code field, it opens the box over the field, refreshes a box already open, or does nothing.
//
// What each host does around it:
//  - key-down of the field: box.CodigoAnt = the field's text;
//  - key-up, before the call: box.Usuario = the logged-in user and box.Buscar = the field's text
//    (idLista or Cuenta where the form has them); then MuestraBusquedaCodigo(box, field, key, "0");
//  - on CodigoElegido: the field's text = box.Codigo trimmed, the focus back to the field, the
//    field's own Enter handling, the box hidden; also hide the box when it loses the focus.
// The box works on the program's connection: hosts give it no connection string.

#include <QString>

class BusquedaCodigo;
class QLineEdit;

namespace Rt_BusquedaCodigo {

// The field's tag (its "Tag" property) names the table; codigoTecla is the key released; modo "0"
// lets the field sit inside frames, "1" puts field and box in one container, any other value puts
// the box at the top left corner. The field's tag is the same afterwards.
void MuestraBusquedaCodigo(BusquedaCodigo &control, QLineEdit &campo, int &codigoTecla, const QString &modo);

} // namespace Rt_BusquedaCodigo
