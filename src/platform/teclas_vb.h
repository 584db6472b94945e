#pragma once
// Key codes of the forms' key events (the run time's vbKey values) that handlers compare against.

namespace TeclasVB {

inline constexpr int TeclaEnter = 13;
inline constexpr int TeclaEscape = 27;
inline constexpr int TeclaArriba = 38;
inline constexpr int TeclaAbajo = 40;

} // namespace TeclasVB
