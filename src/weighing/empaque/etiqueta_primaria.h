#pragma once
// The primary labels of a production run and its closing. After the operator confirms, one
// transaction writes the run's header when it has none, closes the run while it is open (its label
// type and end time), marks its quartered pieces (frozen, vacuum, packing date and the label code,
// each code once) and, for an ordinary cut, replaces this program instance's label work rows of the
// troop and run ("EMPAQUE PRIMARIA"); the labels print after the commit: the ordinary label over
// those rows, the "6C" label, or the three "3C" labels over the run's ovine stock rows.
//
//   Empaque::PedidoPrimario p;
//   p.corte = entradaDelCombo;   // description fitted to 100, the mark, the code
//   p.total = QStringLiteral("3");
//   p.run = QStringLiteral("9");
//   p.tropa = QStringLiteral("41");
//   Empaque::CmdPrimario(control, p);   // p.corte and p.copias as the screen should show them

#include "weighing/romaneo/reporte_romaneo.h"

#include <QString>

namespace Empaque {

inline const QString TipoEmpaquePrimaria = QStringLiteral("EMPAQUE PRIMARIA");

struct PedidoPrimario {
    QString corte; // the cut box's text; a typed one comes back rewritten
    QString total; // "Total Animales:"
    QString run, tropa, fecha;
    bool ovino = false, congelado = false, alVacio = false, pantalla = false;
    QString copias; // TxtCopias, as the command leaves it
};

// The parts of a cut box entry, by position.
QString DescripcionCorte(const QString &corte); // the first 100 characters, trimmed
QString CodigoCorteDe(const QString &corte);    // the last 9, trimmed
QString ArticuloCorte(const QString &corte);    // the last 10, trimmed
QString CodigoTrasMarca(const QString &corte);  // the text after the first mark, trimmed

// The command; false when it stopped (told) or nothing was printed because the writing failed.
bool CmdPrimario(Romaneo::ControlReporte &control, PedidoPrimario &p);

} // namespace Empaque
