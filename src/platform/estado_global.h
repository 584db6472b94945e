#pragma once
// One registry of the program's global state, and of the hooks other libraries install.
//
// Global state. Every global variable (settings read at start, session values, file-level state,
// installed services) is declared once with its starting value through KD_GLOBAL; the declaration
// records how to put it back. reiniciarTodo() puts every registered piece back to its start: what a
// new session does, and what the test main does before every test.
//
//   // carga_configuracion.cpp                         // carga_configuracion.h
//   KD_GLOBAL(bool, gMaderera, false);                 extern bool gMaderera;
//   KD_GLOBAL(QString, gTopDefault);
//   KD_GLOBAL(QStringList, g_programas, {QStringLiteral("gestion")});
//
// State that is not a plain variable (a singleton created on first use, an object with open
// connections) registers its own way back with KD_REINICIO:
//
//   KD_REINICIO(gDB_Dll, [] { reiniciarObjetosDB(); });
//
// Pieces are put back in the reverse order of their registration (a piece registered later may
// hold on to an earlier one).
//
// Hooks. A routine that a library above this one provides (a form, a service with windows) is
// reached through a hook the program installs at start. Each hook registers its name and how to
// tell whether it is installed. Reaching a hook that was never installed is a test's normal case
// (the hook's fallback runs); in the program, once exigirGanchos(true) is set, it is an error that
// names the hook:
//
//   KD_GANCHO("Dialogos::servicio", [] { return instalado() != nullptr; });
//   ...
//   if (!instalado()) EstadoGlobal::faltaGancho("Dialogos::servicio");   // throws in the program

#include <functional>
#include <QString>
#include <QStringList>

namespace EstadoGlobal {

// Records how to put one piece of global state back to its start. Returns true (so a namespace-level
// constant can hold the call). Registration happens while the program's globals are initialised.
bool registrar(const char *nombre, std::function<void()> reiniciar);

// Puts every registered piece of global state back to its start, then runs what was registered
// with despuesDeReiniciar.
void reiniciarTodo();

// Registers what reiniciarTodo() does once every piece is back at its start (in registration order):
// what a caller lays over the starting state each time, as the test main's scripted dialogs over the
// dialog service's starting state (none). Returns true, as registrar does.
bool despuesDeReiniciar(const char *nombre, std::function<void()> accion);

// The names of the registered pieces, in registration order.
QStringList nombres();

// Hooks: registers a hook under its name, with how to tell whether it is installed.
bool registrarGancho(const char *nombre, std::function<bool()> instalado);
// The names of the registered hooks that are not installed, in registration order.
QStringList ganchosSinInstalar();
// Whether reaching a hook that is not installed is an error (the program sets it once every
// library's hooks are installed; tests leave it off).
void exigirGanchos(bool exigir);
bool ganchosExigidos();
// Called where a hook's fallback would run: with exigirGanchos(true) it raises ErrorVB naming the
// hook (and writes the same line on the standard error); otherwise it does nothing.
void faltaGancho(const char *nombre);

} // namespace EstadoGlobal

#define KD_GLOBAL_CONCAT2(a, b) a##b
#define KD_GLOBAL_CONCAT(a, b) KD_GLOBAL_CONCAT2(a, b)

// Defines the global `nombre` of type `Tipo` with its starting value (the rest of the arguments,
// brace-initialised; none for a default-constructed value) and registers how to put it back.
#define KD_GLOBAL(Tipo, nombre, ...)                                                                         \
    Tipo nombre{__VA_ARGS__};                                                                                \
    [[maybe_unused]] static const bool KD_GLOBAL_CONCAT(kdRegistro_, nombre) =                               \
        ::EstadoGlobal::registrar(#nombre, [] { nombre = Tipo{__VA_ARGS__}; })

// Registers how to put back global state that is not a plain variable: `funcion` is called by
// reiniciarTodo(). `nombre` is an identifier naming the state.
#define KD_REINICIO(nombre, funcion)                                                                         \
    [[maybe_unused]] static const bool KD_GLOBAL_CONCAT(kdReinicio_, nombre) =                               \
        ::EstadoGlobal::registrar(#nombre, funcion)

// Registers a hook: `nombre` is its text name, `instalado` a callable that tells whether it is set.
#define KD_GANCHO(nombre, instalado)                                                                         \
    [[maybe_unused]] static const bool KD_GLOBAL_CONCAT(kdGancho_, __COUNTER__) =                            \
        ::EstadoGlobal::registrarGancho(nombre, instalado)
