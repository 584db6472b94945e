#pragma once
// The header fields' focus and help on the form's widgets: the focus colours and the selection of a
// header box, and the help picture PicHelp with its label LblHelp placed under the field (the rules
// are those of sales/ayuda_encabezado.h).
//
//   Ventas::FocoEncabezado f = VentasUi::FocoEnCampo(estado, 21, txtfields[21], PicHelp, LblHelp);
//   UtilJix1->setConsultaEnabled(f.ConsultaEnabled);

#include "sales/arranque/ayuda_encabezado.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace VentasUi {

// txtfields_GotFocus on the box of header field Index: the rules' state changes, the focus colours
// (gColorFondoFoco, gColorLetraFoco), the trimmed text selected from 0; the help when the form
// shows it. The caller enables the lookup item and hides the packages prompt.
Ventas::FocoEncabezado FocoEnCampo(Ventas::EstadoVentas &estado, int Index, QLineEdit *campo,
                                   QWidget *PicHelp, QLabel *LblHelp);
// The field's lost focus: white on black again, the help hidden.
void FocoFueraDeCampo(QLineEdit *campo, QWidget *PicHelp);
// MuestraAyuda for a field box: the caption, PicHelp at the field's left + 720 and its top + height
// + 10 twips in PicHelp's parent's coordinates, shown or hidden by the field.
void MuestraAyuda(const QString &dataField, QWidget *campo, QWidget *PicHelp, QLabel *LblHelp);

} // namespace VentasUi
