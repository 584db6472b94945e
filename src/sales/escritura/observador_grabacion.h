#pragma once
// Who watches a sales save from outside at the moments between its steps: once the preparation pass
// is over (no transaction open yet), after each statement of the storing pass's script, and just
// before the commit. The program installs none: a save runs unwatched. Tests install one to act at
// those moments (open a competing transaction, count or fail statements, write what a second
// workstation writes meanwhile); the ones written once are in tests/sales/observador_prueba.h.
//
//   struct CuentaSentencias : Ventas::ObservadorGrabacion {
//       int sentencias = 0;
//       void TrasSentencia(const QString &) override { ++sentencias; }
//   } observador;
//   g.observador = &observador;              // Ventas::GrabacionVentas
//   Ventas::ActualizarDatos(g);              // observador.sentencias: the statements that ran
//
// Each moment does nothing unless overridden. What a moment raises is the save's failure at that
// point, as a failing step's would be.

#include <QString>

namespace Ventas {

class ObservadorGrabacion {
public:
    virtual ~ObservadorGrabacion() = default;
    // The preparation pass passed (every check and question), the transaction not open yet.
    virtual void EntrePasadas() {}
    // A statement of the script just ran, inside the transaction.
    virtual void TrasSentencia(const QString &Sentencia) { (void)Sentencia; }
    // The whole script ran and the number is recorded; the commit comes next.
    virtual void AntesDeConfirmar() {}
};

} // namespace Ventas
