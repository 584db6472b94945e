#pragma once
// The further connections of the program beside the main one: the statistics database
// "KD_ESTADISTICAS" on the main server, whose settings table holds the command timeout of the main
// connection.

#include <cstdint>

namespace ModGlobal {

// Command timeout of the main connection, in seconds: 45 unless the statistics setting "TimeOut"
// gives another number.
extern std::int16_t gTimeOut;

// Opens gDB_DllEstadisticas on "KD_ESTADISTICAS" of the main connection's server, with the
// installation's statistics login, and reads gTimeOut from it. Shows nothing and never fails: a
// database that does not open leaves gTimeOut at 45.
void ConectaBaseEstadisticas();

} // namespace ModGlobal
