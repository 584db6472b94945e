#pragma once
// What the article price by list (clsTotales::ImporteLista, clstotales_precios.cpp) needs besides
// the engine: the suite's programs where an offer class is never taken (the two article-maintenance
// programs and the two data-sheet programs; installation values like the purchases program, set by
// the program at start, hook "ProgramasSuite::programasMantenimientoArticulos"), and the message of
// a missing exchange rate.
//
//   ProgramasSuite::fijarProgramasMantenimientoArticulos({QStringLiteral("artalta")});
//   if (!ProgramasSuite::esProgramaMantenimientoArticulos()) ... take the offer class ...

#include <QString>
#include <QStringList>

namespace ProgramasSuite {

// The article-maintenance and data-sheet programs, by executable name (compared without folder,
// extension or regard to case).
void fijarProgramasMantenimientoArticulos(const QStringList &nombres);
QStringList programasMantenimientoArticulos();
// Whether the running program is one of them.
bool esProgramaMantenimientoArticulos();

} // namespace ProgramasSuite

namespace Totales {

// "No se ha informado la cotización de <name>, para el dia <date> por favor carguelo y vuelvalo a
// intentar!!!", titled "Aviso al operador!!!" with the critical icon; the currency's name is its
// DESCRIPCION in TA_MONEDAS (empty when it has none).
void AvisaFaltaCotizacion(const QString &CodMoneda, const QString &Fecha);

} // namespace Totales
