#pragma once
// Sets of routines handed to a component: a struct whose std::function members are the routines of
// the form (or of another subsystem) the component calls. A test fills the few it needs and leaves
// the rest unset; the program fills every one. Listing the members once, after the struct, lets the
// program say which ones it left unset:
//
//   struct ServiciosFecha {
//       std::function<void()> RefrescaCondicion;
//       std::function<bool(const QDate &)> FechaHabilitada;
//   };
//   KD_SERVICIOS(ServiciosFecha, RefrescaCondicion, FechaHabilitada)
//
//   sinLlenar(s)          // {"RefrescaCondicion"} while only FechaHabilitada is set
//   sinLlenar(s, true)    // and FechaHabilitada too while it is only noImplementada()'s notice
//
// A routine the program does not provide is filled with noImplementada() where the operator
// asks for it (it tells "Opcion no Implementada!" and answers the empty value of its result: false for
// a check, so the step counts as refused), or with sinSubsistema() where it runs on every document
// (it answers what a company without that subsystem gets). Either way the program decided it.

#include "platform/estado_global.h"

#include <functional>
#include <QString>
#include <QStringList>
#include <type_traits>

namespace Servicios {

// The operator's notice of a routine the program does not provide, "Opcion no Implementada!" (the
// dialog service's message box).
void avisoNoImplementada();

template <class F> struct Pendiente;

// The two stand-ins are types of their own, so that a set can tell them from the real routines
// (sinRealizar).
template <class R, class... A> struct Pendiente<std::function<R(A...)>> {
    struct Aviso {
        R operator()(A...) const
        {
            avisoNoImplementada();
            if constexpr (!std::is_void_v<R>)
                return R{};
        }
    };
    struct Respuesta {
        R valor;
        R operator()(A...) const { return valor; }
    };
    struct Nada {
        void operator()(A...) const {}
    };
    static std::function<R(A...)> crear() { return Aviso{}; }
};

// True when the routine is one of the stand-ins below (the notice, or a subsystem's absence).
template <class R, class... A> bool esSustituto(const std::function<R(A...)> &rutina)
{
    using P = Pendiente<std::function<R(A...)>>;
    if (rutina.template target<typename P::Aviso>())
        return true;
    if constexpr (std::is_void_v<R>)
        return rutina.template target<typename P::Nada>() != nullptr;
    else
        return rutina.template target<typename P::Respuesta>() != nullptr;
}

// Fills an unset routine that the operator reaches by asking for it (a command, a dialog, a setting
// that turns the feature on): the notice "Opcion no Implementada!" and the empty value of its result.
template <class F> void noImplementada(F &rutina)
{
    if (!rutina)
        rutina = Pendiente<F>::crear();
}

// Fills an unset routine that runs on the ordinary road of every
// document (a check, a follow-up step): it answers what a company that does not use that subsystem
// gets, `valor`, without a word.
template <class R, class... A>
void sinSubsistema(std::function<R(A...)> &rutina, std::type_identity_t<R> valor)
{
    if (!rutina)
        rutina = typename Pendiente<std::function<R(A...)>>::Respuesta{std::move(valor)};
}
template <class... A> void sinSubsistema(std::function<void(A...)> &rutina)
{
    if (!rutina)
        rutina = typename Pendiente<std::function<void(A...)>>::Nada{};
}

// Prefixes every name of `faltan` with the set's name ("ServiciosFecha.RefrescaCondicion").
QStringList conNombre(const char *conjunto, const QStringList &faltan);

// In the program (once hooks are required), stops at a set with unset routines: the error names the
// first of them, as an uninstalled hook does. In tests it does nothing.
void exigir(const char *conjunto, const QStringList &faltan);

} // namespace Servicios

#define KD_SERVICIOS_PARENS ()
#define KD_SERVICIOS_EXPAND(...)                                                                             \
    KD_SERVICIOS_EXPAND3(KD_SERVICIOS_EXPAND3(KD_SERVICIOS_EXPAND3(KD_SERVICIOS_EXPAND3(__VA_ARGS__))))
#define KD_SERVICIOS_EXPAND3(...)                                                                            \
    KD_SERVICIOS_EXPAND2(KD_SERVICIOS_EXPAND2(KD_SERVICIOS_EXPAND2(KD_SERVICIOS_EXPAND2(__VA_ARGS__))))
#define KD_SERVICIOS_EXPAND2(...)                                                                            \
    KD_SERVICIOS_EXPAND1(KD_SERVICIOS_EXPAND1(KD_SERVICIOS_EXPAND1(KD_SERVICIOS_EXPAND1(__VA_ARGS__))))
#define KD_SERVICIOS_EXPAND1(...) __VA_ARGS__
#define KD_SERVICIOS_CADA(m, ...) __VA_OPT__(KD_SERVICIOS_EXPAND(KD_SERVICIOS_PASO(m, __VA_ARGS__)))
#define KD_SERVICIOS_PASO(m, a, ...) m(a) __VA_OPT__(KD_SERVICIOS_OTRO KD_SERVICIOS_PARENS(m, __VA_ARGS__))
#define KD_SERVICIOS_OTRO() KD_SERVICIOS_PASO
#define KD_SERVICIOS_MIEMBRO(m)                                                                              \
    if (!s.m || (sustitutos && Servicios::esSustituto(s.m)))                                                 \
        faltan << QStringLiteral(#m);

// Defines, next to the set `Tipo`, sinLlenar(const Tipo &): the names of the listed routines left
// unset, in the order listed; with `sustitutos`, also those filled with noImplementada() or
// sinSubsistema() (what the program does not really do). Found by argument-dependent lookup.
#define KD_SERVICIOS(Tipo, ...)                                                                              \
    [[maybe_unused]] inline QStringList sinLlenar(const Tipo &s, bool sustitutos = false)                    \
    {                                                                                                        \
        QStringList faltan;                                                                                  \
        KD_SERVICIOS_CADA(KD_SERVICIOS_MIEMBRO, __VA_ARGS__)                                                 \
        return faltan;                                                                                       \
    }
