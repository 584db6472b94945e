/*
 * Forwards a set of virtual calls to replaceable std::function members, so a test scripts only the
 * routines it cares about. The code under test calls through the base interface; the override
 * checks its member and passes the arguments on unchanged, references included, so what a callable
 * writes reaches the caller. No call is counted or logged here: a test that needs the sequence
 * records it in variables its lambdas capture, and these must live as long as the calls can come.
 */
#pragma once
// The routines after a committed save with scripted answers: each one a test sets runs in its place;
// an unset one passes over, as a state with no routines does (nothing printed, no copy reached the
// server, no e-mail form).
//
//   prueba::TrasGrabarDePrueba s;
//   s.imprimirComprobante = [&](const QString &tc, const QString &id, const QString &, QStringList &,
//                               QStringList &) { impresos << tc + id; };
//   t.servicios = &s;                        // Ventas::EstadoTrasGrabar
//   Ventas::ImprimirCpte(t, sucNroLetra, astSuc, astNro, astLetra);

#include "sales/escritura/tras_grabar.h"

#include <functional>
#include <QString>
#include <QStringList>

namespace prueba {

struct TrasGrabarDePrueba : Ventas::ServiciosTrasGrabar {
    std::function<void(const QString &TC, const QString &Sucursal, const QString &Numero,
                       const QString &Letra, const QString &Complemento, int LineasSeparacion)>
        generaAuxiliarComprobante;
    // The lambda should take both lists by reference; one that takes them by value still compiles,
    // but fills copies the caller never sees.
    std::function<void(const QString &TC, const QString &SucNroLetra, const QString &Complemento,
                       QStringList &Lista1, QStringList &Lista2)>
        imprimirComprobante;
    // Serves GeneraAuxiliarRecibo_PagoCobranza, whose name is longer than this member's. A
    // scripted failure is reported by setting Fallo, since there is no return value.
    std::function<void(const QString &TC, const QString &Sucursal, const QString &Numero,
                       const QString &Letra, const QString &Vacio, QStringList &Lista, int Copias, int Items,
                       bool &Fallo)>
        generaAuxiliarRecibo;
    std::function<bool(const QString &TC, const QString &IdComprobante, bool &ErrorEnBase)>
        enviaCpteServidorRemoto;
    // Not owned: the test keeps the form alive while it is set here and clears or replaces the
    // pointer itself.
    Ventas::FrmEnviarDocumento *frmEnviar = nullptr;
    std::function<void()> doEvents;
    // The type comes before the number in the AP_ pair but after it in the last two arguments. All
    // four are QString, so a swap in a lambda compiles unnoticed.
    std::function<void(const QString &AP_TC, const QString &AP_SucNroLetra, Moneda Total,
                       const QString &SucNroLetra, const QString &TC)>
        liberaAplicacionesNotaCredito;
    std::function<void(const QString &TC, const QString &IdComprobante, bool Prueba,
                       Ventas::OperadorGrabacion &operador)>
        imprimeCuponesDescuento;
    std::function<void(const QString &TC, const QString &IdComprobante, bool Preguntar,
                       Ventas::OperadorGrabacion &operador)>
        actualizaPreciosInsumos;
    std::function<void(bool Ocupado)> punteroOcupado;

    void GeneraAuxiliarComprobante(const QString &TC, const QString &Sucursal, const QString &Numero,
                                   const QString &Letra, const QString &Complemento,
                                   int LineasSeparacion) override
    {
        // Calling an empty std::function throws std::bad_function_call, so the test for a target
        // is what lets a member stay unset.
        if (generaAuxiliarComprobante)
            generaAuxiliarComprobante(TC, Sucursal, Numero, Letra, Complemento, LineasSeparacion);
    }
    void ImprimirComprobante(const QString &TC, const QString &SucNroLetra, const QString &Complemento,
                             QStringList &Lista1, QStringList &Lista2) override
    {
        if (imprimirComprobante)
            imprimirComprobante(TC, SucNroLetra, Complemento, Lista1, Lista2);
    }
    void GeneraAuxiliarRecibo_PagoCobranza(const QString &TC, const QString &Sucursal, const QString &Numero,
                                           const QString &Letra, const QString &Vacio, QStringList &Lista,
                                           int Copias, int Items, bool &Fallo) override
    {
        // With no callable set, Fallo and Lista keep the values the caller gave them.
        if (generaAuxiliarRecibo)
            generaAuxiliarRecibo(TC, Sucursal, Numero, Letra, Vacio, Lista, Copias, Items, Fallo);
    }
    bool EnviaCpteServidorRemoto(const QString &TC, const QString &IdComprobante, bool &ErrorEnBase) override
    {
        // The && stops at an unset member: the result is false and ErrorEnBase is not written. A
        // callable that sets ErrorEnBase to true and returns false gives the same result, but with
        // the flag raised.
        return enviaCpteServidorRemoto && enviaCpteServidorRemoto(TC, IdComprobante, ErrorEnBase);
    }
    Ventas::FrmEnviarDocumento *FrmEnviar() override { return frmEnviar; }
    void DoEvents() override
    {
        if (doEvents)
            doEvents();
    }
    void LiberaAplicacionesNotaCredito(const QString &AP_TC, const QString &AP_SucNroLetra, Moneda Total,
                                       const QString &SucNroLetra, const QString &TC) override
    {
        if (liberaAplicacionesNotaCredito)
            liberaAplicacionesNotaCredito(AP_TC, AP_SucNroLetra, Total, SucNroLetra, TC);
    }
    void ImprimeCuponesDescuento(const QString &TC, const QString &IdComprobante, bool Prueba,
                                 Ventas::OperadorGrabacion &operador) override
    {
        if (imprimeCuponesDescuento)
            imprimeCuponesDescuento(TC, IdComprobante, Prueba, operador);
    }
    void ActualizaPreciosInsumos(const QString &TC, const QString &IdComprobante, bool Preguntar,
                                 Ventas::OperadorGrabacion &operador) override
    {
        if (actualizaPreciosInsumos)
            actualizaPreciosInsumos(TC, IdComprobante, Preguntar, operador);
    }
    void PunteroOcupado(bool Ocupado) override
    {
        if (punteroOcupado)
            punteroOcupado(Ocupado);
    }
};

} // namespace prueba
