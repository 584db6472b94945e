#pragma once
// The weight a station's field holds, as every weighing station reads it before it checks the
// weight against its limits.
//
//   const std::optional<double> kg = Pesaje::KilosDeTexto(QStringLiteral("115,5"));   // 115.5

#include <optional>
#include <QString>

namespace Pesaje {

// A number with the regional comma (or the point); a blank text weighs 0; nullopt when it is not a
// number ("115,5,5", "12" NUL "5", "nan"). A number too large for a double is an infinite weight of
// its sign, past every limit.
std::optional<double> KilosDeTexto(const QString &texto);

} // namespace Pesaje
