#pragma once
// Ending the program at once: the fatal branches (the operator declines to reconnect after a lost
// connection, a failed start) stop the process on the spot. No unload handler runs, nothing more is
// saved and no exit time is written.
//
// The way it ends is replaceable, so tests can put a double in its place that records the call and
// throws, and nothing after the call runs.

#include <functional>

namespace Programa {

// Ends the process now with a non-zero exit code (the run did not finish normally), through the
// installed terminator when there is one. Never returns.
[[noreturn]] void terminarYa();

// Installs the terminator terminarYa() calls, and returns the one installed before (empty for the
// default). The terminator must not return (throw, or end the process); if it does, the process
// ends anyway. An empty function puts the default back.
using Terminador = std::function<void()>;
Terminador fijarTerminador(Terminador terminador);

} // namespace Programa
