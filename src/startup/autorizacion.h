#pragma once
// The supervisor authorisation code of the sales side's "Requiere Autorización" dialog, and the
// fixed-width number text of the document print table.

#include <cstdint>
#include <QString>

namespace ModGlobal {

// The setting (group "DATOS") that holds the supervisor key, four decimal digits; a missing or
// malformed value gives ClaveSupervisorDefecto.
inline constexpr const char *ClaveSupervisorAjuste = "CLAVESUPERVISOR";
inline constexpr const char *ClaveSupervisorDefecto = "5555";
// The supervisor key in use (the setting, or the default).
QString ClaveSupervisor();

// The code that answers a PIN "G1-G2": for each group, position by position, the digit's distance
// from the key's digit (a non-digit or a missing position counts as 0); the transformed second
// group, "-", the transformed first. Never fails.
QString CalculaClaveAutorizacion(const QString &Grupo1, const QString &Grupo2, const QString &Clave);
// The same with the supervisor key in use.
QString CalculaClaveAutorizacion(const QString &Grupo1, const QString &Grupo2);

} // namespace ModGlobal

namespace FmtNroAS400 {

// A number text (regional decimal separator, no thousands separators) as digits of fixed layout:
// the integer part zero-padded to Enteros digits (never shortened; "-" in front of a negative value),
// then exactly Decimales digits, cut, never rounded; no separator.
QString FormateaNumeroFijo(const QString &Numero, std::int16_t Enteros, std::int16_t Decimales);

} // namespace FmtNroAS400
