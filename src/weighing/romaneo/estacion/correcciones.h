#pragma once
// Two corrections of the station in edit mode, without their windows:
//   - "Modificar categoria": the category of the head on the grid's current row, chosen in the
//     dialog "Corrige" among the troop's categories; only the grid changes (its cell painted
//     yellow), "Confirmar Modificacion" stores it;
//   - "Modificar Fecha finalizacion": the end time of the loaded troop's romaneo, asked in the
//     dialog "Ingrese la fecha y hora" and stored at once, never before the troop's DTE date.
// The window passes its dialog; each use starts a fresh one.
//
//   Romaneo::CmdModificarCat_Click(estacion, [&](const Romaneo::PedidoCorreccion &p) {
//       FrmCorrige d(this);
//       return d.pedir(p);
//   });

#include "weighing/romaneo/estacion/estacion_romaneo.h"

#include <functional>
#include <optional>
#include <QString>

namespace Romaneo {

// A category cell corrected by hand: yellow.
inline constexpr ColorVB ColorCorregida = 0x00FFFF;

// What the dialog "Corrige" is filled with.
struct PedidoCorreccion {
    QString tropa, planilla, secuencia; // shown, not editable
    QString codigo;                     // the row's current code ("" when its cell has no " - ")
    QString descripcion;                // the code's description
    QString categorias;                 // the codes offered, separated by single blanks
};

// The description of a category: that of the article whose trimmed code is the trimmed code; ""
// when there is none.
QString DescripcionCategoria(const QString &codigo);
// The dialog's field check: the typed text occurs inside the codes offered (so an empty text or a
// part of a code also passes).
bool CategoriaOfrecida(const QString &texto, const QString &categorias);

// The dialog answers the code as typed after "Aceptar", nothing after "Cancelar" or its close box.
using DialogoCorrige = std::function<std::optional<QString>(const PedidoCorreccion &)>;
void CmdModificarCat_Click(EstacionRomaneo &e, const DialogoCorrige &dialogo);

// The date ("dd/mm/yyyy") and time ("hh:mm") of the dialog "Ingrese la fecha y hora".
struct FechaHora {
    QString fecha, hora;
};
// Whether the dialog's Aceptar takes the date text ("FECHA INCORRECTA" otherwise).
bool EsFecha(const QString &texto);
// The moment of a date and a time text; nothing when they make none.
std::optional<QDateTime> MomentoDe(const FechaHora &f);

// The dialog is offered the stored end time and answers the texts accepted, nothing when it was
// closed with its close box (the change is abandoned).
using DialogoFechaHora = std::function<std::optional<FechaHora>(const FechaHora &ofrecida)>;
void CmdModifcarFechaFinRomaneo_Click(EstacionRomaneo &e, const DialogoFechaHora &dialogo);

} // namespace Romaneo
