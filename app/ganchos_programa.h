#pragma once
// The hooks of the program: every library with windows installs what it provides. The program
// calls this once at start (and again after the global state is put back to its start); the tests
// call the same function to check that no hook is left on its fallback.

void instalarGanchosDelPrograma();
