#pragma once
// What the operator sees of a window, checked by the font's measures: in every panel no two visible
// captions or boxes (grids and lists among them) overlap, and no panel or control of another branch
// of the window lies over one; every caption fits its control (a label its text, a check box or a
// button its whole caption, a column title its column, a date, a code, a word or a number in a list
// its cell), a code box shows its whole code and nothing reaches past the edge of its panel. Numbers
// carry the comma before their decimals.
//
//   recorrido::mostrarEnPantalla(&ventana, {1366, 768});
//   fallas << recorrido::revisarPantalla(&ventana, QStringLiteral("visor 1366x768"));

#include <QSize>
#include <QString>
#include <QStringList>

class QTabWidget;
class QWidget;

namespace recorrido {

// The screens every window is seen at: the usual notebook's and the usual desktop's.
inline constexpr QSize PantallasRevisadas[] = {{1366, 768}, {1920, 1080}};

// The window as it shows on a screen of that size: its own size, within that screen's free area
// (a window that needs more than that does not fit: revisarPantalla says so).
void mostrarEnPantalla(QWidget *ventana, QSize pantalla);

// The faults of every panel of the window as it shows now, each prefixed with `donde`.
QStringList revisarPantalla(QWidget *ventana, const QString &donde);

// The same on every visible tab of the tab control in turn (the tab shown first is shown again).
QStringList revisarPestanas(QWidget *ventana, QTabWidget *pestanas, const QString &donde);

} // namespace recorrido
