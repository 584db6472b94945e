#pragma once
// The equipment of the maintenance master (V_MA_MANTENIMIENTOS) as the documents take it: the pick
// list of an account's equipment that F5 on an «Equipo» box offers, and one piece of equipment by
// its code.
//
//   buscarEnLista(Documento::SqlEquiposDeCuenta(), "Codigo", ..., {Valor(cuenta)});
//   if (const auto e = Documento::BuscaEquipo(QStringLiteral("EQ-0001")))
//       modelo = e->modelo;   // "Pavilion 15" on the demo company

#include <optional>
#include <QString>

namespace Documento {

// One piece of equipment, its texts trimmed (a NULL column gives an empty text).
struct Equipo {
    QString codigo;
    QString descripcion;
    QString cuenta; // the owner's account; empty for equipment of no customer
    QString matricula;
    QString modelo;
    QString serie;
};

// The lookup statement of an account's equipment: code, description, registration and model of
// the rows whose CUENTA is bound to its one "?".
QString SqlEquiposDeCuenta();

// The equipment whose code, trimmed, is the trimmed code given; none for a blank code or one the
// master lacks. Errors of the database reach the caller.
std::optional<Equipo> BuscaEquipo(const QString &codigo);

} // namespace Documento
