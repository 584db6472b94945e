#pragma once
// The date choice of a box tagged "FECHA": a calendar in a modal dialog ("frmElegirFecha", its
// calendar "Calendario"), opened on the box's date; the chosen date as dd/mm/yyyy, nullopt when the
// operator chooses none.
//
//   if (const auto fecha = Visor::ElegirFecha(this, caja->text()))
//       caja->setText(*fecha);

#include <optional>
#include <QString>

class QWidget;

namespace Visor {
std::optional<QString> ElegirFecha(QWidget *padre, const QString &actual);
}
