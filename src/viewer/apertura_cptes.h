#pragma once
// Opening documents from the viewer: the suite's sibling programs that take a new or stored quote,
// work order, delivery note or order note, the parameter each is handed, and the command line of the
// change of a stored reception in the sales form.
//
// The budgets, work-order and sales programs are installation values the program sets at start
// (hooks "Visor::programaPresupuestos", "Visor::programaOrdenesTrabajo", "Visor::programaVentas"):
// where none was set the name is empty, and the launcher then tells the operator the option is not
// available.
//
//   Visor::Lanzamiento l = Visor::LanzamientoModificacion("PR", "000100000015B");
//   if (l.programa) { QString p = *l.programa; ModGlobal::MenuExesSimple(p, l.parametro, tarea); }

#include <optional>
#include <QString>

namespace Visor {

void fijarProgramaPresupuestos(const QString &nombre);
QString programaPresupuestos();
void fijarProgramaOrdenesTrabajo(const QString &nombre);
QString programaOrdenesTrabajo();
void fijarProgramaVentas(const QString &nombre);
QString programaVentas();

// A sibling program to start: the launcher's program text ("SHELL:" + the file name), the
// additional parameter and whether it goes whole (MenuExesSimple) or cut at its first blank (MenuExes).
struct Lanzamiento {
    QString programa;
    QString parametro;
    bool simple = false;
};

// "&O. de Trabajo": the work-order program, no parameter.
Lanzamiento LanzamientoOT();
// "&Presupuesto": the budgets program, for the selected reception when the row is one ("@REC:" + its
// identifier + "|"), else with no parameter.
Lanzamiento LanzamientoPresupuesto(const QString &tc, const QString &idComprobante);
// The change of a stored "PR", "OT", "RM" or "NP" (the type compared trimmed, without regard to case);
// nullopt for any other type (a reception is opened in this program).
std::optional<Lanzamiento> LanzamientoModificacion(const QString &tc, const QString &idComprobante);

// The type needs the row's identifier handed on (a quote, a work order, a reception).
bool ModificacionConIdentificador(const QString &tc);
// The type is a reception ("REC", trimmed, any case).
bool EsRecepcion(const QString &tc);

// The sales form's command line for the change of a stored reception of the account.
QString LineaModificacionRecepcion(const QString &tc, const QString &idComprobante, const QString &cuenta);

// The refusal of a row whose identifier is not a stored document's form.
QString MensajeIdentificadorInvalido(const QString &idComprobante);

} // namespace Visor
