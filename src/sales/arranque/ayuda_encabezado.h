#pragma once
// The header fields' focus and help (txtfields_GotFocus, MuestraAyuda) without the widgets: what the
// focus handler changes on the form and the help text and place of the help picture PicHelp.
//
//   Ventas::FocoEncabezado f = Ventas::txtfields_GotFocus(estado, 21);
//   // f.ConsultaEnabled: the field has a Tag; f.SelLength: its text's length trimmed
//   Ventas::Ayuda a = Ventas::MuestraAyuda(QStringLiteral("IDLISTA"), 1200, 600, 315);
//   // a.LblHelp is the price list's long text; PicHelp at (1920, 925), shown

#include "sales/comun/frmmvvadoza_estado.h"

#include <QString>

namespace Ventas {

// The help text of a header field by its DataField (case ignored); any other field "Ingrese aquí "
// followed by its DataField.
QString TextoAyuda(const QString &dataField);

// The help picture: its caption, its place in the form's twips and whether it shows.
struct Ayuda {
    QString LblHelp;
    int Left = 0;
    int Top = 0;
    bool Visible = false;
};
// For a field at that place: left + 720, top + height + 10; hidden for Concepto, PorcRecargo,
// Devoluciones, IDDEPOSITO and ADICIONALDMD (their caption is still set).
Ayuda MuestraAyuda(const QString &dataField, int campoLeft, int campoTop, int campoHeight);

// What the focus of header field Index does: the field becomes the active one (mIndiceCampoActual,
// mCampoActivo); the form enables the lookup item by ConsultaEnabled, hides the packages prompt,
// paints the field in the focus colours, selects SelLength characters from 0 and shows the help
// when MostrarAyuda (the form's mMuestraAyuda, which nothing sets).
struct FocoEncabezado {
    bool ConsultaEnabled = false;
    int SelStart = 0;
    int SelLength = 0;
    bool MostrarAyuda = false;
};
FocoEncabezado txtfields_GotFocus(EstadoVentas &estado, int Index);

} // namespace Ventas
