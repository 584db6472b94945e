/*
 * Stands in for the services behind a save, so that a test scripts only the steps it cares about.
 * The override called by the save picks who answers at the moment of the call, so a script may be
 * set, changed or emptied between two saves with the same object. Overrides without arguments or
 * result leave that choice to `hazo`; the others spell it out, because their fallback needs the
 * arguments or a value. The struct keeps no record of the calls: a test that wants to count or
 * order them does it in its scripts, through captured variables.
 */
#pragma once
// The save attempts' routines with scripted answers: each one a test sets answers with its routine;
// the others go on to `resto` when given (on a form: the form's own), else do what an empty form
// does (nothing; a check passes; no document to save; the transaction is Ventas::GrabaVenta; the
// totals engine released by emptying the form's reference).
//
//   prueba::IntentosDePrueba s;
//   s.documento = [&](Ventas::PedidoDocumento, const QString &) { return entradas(); };
//   Ventas::IntentosGrabar intentos(e, s);
//   // on a form: prueba::IntentosDePrueba s(Vadoza::grabacion(f).intentosPropios);
//   //            Vadoza::grabacion(f).serviciosIntentos = &s;

#include "sales/formulario/intentos_grabar.h"
#include "startup/configuracion.h"

#include <functional>
#include <memory>
#include <optional>
#include <QString>

namespace prueba {

struct IntentosDePrueba : Ventas::ServiciosIntentos {
    IntentosDePrueba() = default;
    // Keeps the address only, so `siguiente` must outlive this object. It must also not lead back
    // here: if `resto` were this same object, a call without a script would call itself without
    // end.
    explicit IntentosDePrueba(Ventas::ServiciosIntentos &siguiente) : resto(&siguiente) {}

    // A reader set here answers for all keys; there is no fallback key by key. It must therefore
    // return something usable for each setting the save reads, not only for the one under test.
    Ventas::LectorAjuste cfg;
    // What counts is whether the function is set, not what it returns: a null pointer from a set
    // script is the final answer and `resto` is not asked.
    std::function<std::shared_ptr<Ventas::EntradasGrabacion>(Ventas::PedidoDocumento, const QString &)>
        documento;
    std::function<QString()> valorDeCampoInvalido;
    // The transaction on the inputs, its outcome left in g (ResultadoDe).
    std::function<void(Ventas::GrabacionVentas &g)> transaccion;
    std::function<bool(const Ventas::ResultadoGrabacion &)> trasTransaccion;
    std::function<void()> datosDevolucionProveedores;
    std::function<QString()> estadoRecepcion;
    std::function<bool()> datosValidos2;
    std::function<void(bool)> pantalla;
    std::function<void(const QString &)> lblDetalle;
    std::function<void(const QString &, bool)> lblMsj;
    std::function<void()> cierraBusquedaCodigo, eliminaRecargoTjt;
    std::function<void(const QString &)> cambiaTipo;
    std::function<bool(const QString &)> campoValida;
    std::function<bool(const Ventas::DocumentoVenta &, const QString &)> tomaCompanero;
    std::function<int()> leeImprimir;
    std::function<void(int)> fijaImprimir;
    std::function<void()> verificaNPBloqueada;
    std::function<void(int, const QString &, const QString &)> generaSolicitudCredito;
    std::function<void(const QString &, const QString &, const QString &, const QString &, int)>
        generaAuxiliarComprobante;
    std::function<void(const Ventas::InformeSolicitudCredito &)> imprimeInforme;
    std::function<void(const Ventas::ImpresionElectronica &)> imprimirComprobante;
    std::function<void()> verificaMail, inicializa, form_Unload;
    // An empty optional returned by a set script is passed on as it is; it does not mean "ask the
    // next one".
    std::function<std::optional<bool>()> puntoDeVenta;
    // Gets no form, unlike the override that calls it. A script that should empty the form's
    // reference has to capture the form and do it itself, since the default release is then
    // skipped.
    std::function<void()> liberaTotales;
    std::function<void()> descargarFormTotales, cargarBonosNC;
    std::function<void(int)> tbrCargaCpte_ButtonClick;

    QString Ajuste(const QString &clave) override
    {
        // Without reader and `resto` the value comes from ModGlobal, so the result of such a test
        // depends on the settings in force in the process.
        return cfg ? cfg(clave) : resto ? resto->Ajuste(clave) : ModGlobal::Cfg(clave);
    }
    std::shared_ptr<Ventas::EntradasGrabacion> Documento(Ventas::PedidoDocumento p, const QString &r) override
    {
        return documento ? documento(p, r) : resto ? resto->Documento(p, r) : nullptr;
    }
    QString ValorDeCampoInvalido() override
    {
        return valorDeCampoInvalido ? valorDeCampoInvalido()
               : resto              ? resto->ValorDeCampoInvalido()
                                    : QString();
    }
    Ventas::ResultadoGrabacion Transaccion(Ventas::GrabacionVentas &g) override
    {
        // With a script GrabaVenta does not run. The result is built from `g` after the script
        // returns, so whatever outcome the test wants must be in `g` by then; a script that does
        // nothing yields the result of `g` as it came.
        if (transaccion) {
            transaccion(g);
            return Ventas::ResultadoDe(g);
        }
        return resto ? resto->Transaccion(g) : Ventas::GrabaVenta(g);
    }
    bool TrasTransaccion(const Ventas::ResultadoGrabacion &r) override
    {
        // `!resto ||` does two jobs: it makes the check pass when nobody answers, and it stops
        // before a null pointer is followed. The other checks that return bool use the same form,
        // and a false from a script is final in them.
        return trasTransaccion ? trasTransaccion(r) : !resto || resto->TrasTransaccion(r);
    }
    void DatosDevolucionProveedores() override
    {
        hazo(datosDevolucionProveedores, &ServiciosIntentos::DatosDevolucionProveedores);
    }
    QString EstadoRecepcion() override
    {
        return estadoRecepcion ? estadoRecepcion() : resto ? resto->EstadoRecepcion() : QString();
    }
    bool DatosValidos2() override
    {
        return datosValidos2 ? datosValidos2() : !resto || resto->DatosValidos2();
    }
    // The last arm is `void()` because the conditional operator needs both of its outcomes to be
    // void here; it does nothing.
    void Pantalla(bool h) override { pantalla ? pantalla(h) : resto ? resto->Pantalla(h) : void(); }
    void LblDetalle(const QString &t) override
    {
        lblDetalle ? lblDetalle(t) : resto ? resto->LblDetalle(t) : void();
    }
    void LblMsj(const QString &t, bool b) override
    {
        lblMsj ? lblMsj(t, b) : resto ? resto->LblMsj(t, b) : void();
    }
    void CierraBusquedaCodigo() override
    {
        hazo(cierraBusquedaCodigo, &ServiciosIntentos::CierraBusquedaCodigo);
    }
    void EliminaRecargoTjt() override { hazo(eliminaRecargoTjt, &ServiciosIntentos::EliminaRecargoTjt); }
    void CambiaTipo(const QString &i) override
    {
        cambiaTipo ? cambiaTipo(i) : resto ? resto->CambiaTipo(i) : void();
    }
    bool CampoValida(const QString &d) override
    {
        return campoValida ? campoValida(d) : !resto || resto->CampoValida(d);
    }
    bool TomaCompanero(const Ventas::DocumentoVenta &c, const QString &l) override
    {
        return tomaCompanero ? tomaCompanero(c, l) : !resto || resto->TomaCompanero(c, l);
    }
    int LeeImprimir() override { return leeImprimir ? leeImprimir() : resto ? resto->LeeImprimir() : 0; }
    void FijaImprimir(int v) override
    {
        fijaImprimir ? fijaImprimir(v) : resto ? resto->FijaImprimir(v) : void();
    }
    void VerificaNPBloqueada() override
    {
        hazo(verificaNPBloqueada, &ServiciosIntentos::VerificaNPBloqueada);
    }
    void GeneraSolicitudCredito(int c, const QString &id, const QString &tc) override
    {
        generaSolicitudCredito ? generaSolicitudCredito(c, id, tc)
        : resto                ? resto->GeneraSolicitudCredito(c, id, tc)
                               : void();
    }
    void GeneraAuxiliarComprobante(const QString &tc, const QString &s, const QString &n, const QString &l,
                                   int lineas) override
    {
        generaAuxiliarComprobante ? generaAuxiliarComprobante(tc, s, n, l, lineas)
        : resto                   ? resto->GeneraAuxiliarComprobante(tc, s, n, l, lineas)
                                  : void();
    }
    void ImprimeInforme(const Ventas::InformeSolicitudCredito &i) override
    {
        imprimeInforme ? imprimeInforme(i) : resto ? resto->ImprimeInforme(i) : void();
    }
    void ImprimirComprobante(const Ventas::ImpresionElectronica &i) override
    {
        imprimirComprobante ? imprimirComprobante(i) : resto ? resto->ImprimirComprobante(i) : void();
    }
    void VerificaMail() override { hazo(verificaMail, &ServiciosIntentos::VerificaMail); }
    void Inicializa() override { hazo(inicializa, &ServiciosIntentos::Inicializa); }
    void Form_Unload() override { hazo(form_Unload, &ServiciosIntentos::Form_Unload); }
    std::optional<bool> PuntoDeVenta() override
    {
        return puntoDeVenta ? puntoDeVenta() : resto ? resto->PuntoDeVenta() : std::nullopt;
    }
    void LiberaTotales(Ventas::FormularioGrabar &fo) override
    {
        // Written with `if` because the last branch acts on the form. Only that branch touches
        // `fo.totales` directly; the other two leave the release to whoever answers.
        if (liberaTotales)
            liberaTotales();
        else if (resto)
            resto->LiberaTotales(fo);
        else
            fo.totales.reset();
    }
    void DescargarFormTotales() override
    {
        hazo(descargarFormTotales, &ServiciosIntentos::DescargarFormTotales);
    }
    void CargarBonosNC() override { hazo(cargarBonosNC, &ServiciosIntentos::CargarBonosNC); }
    void TbrCargaCpte_ButtonClick(int b) override
    {
        tbrCargaCpte_ButtonClick ? tbrCargaCpte_ButtonClick(b)
        : resto                  ? resto->TbrCargaCpte_ButtonClick(b)
                                 : void();
    }

    // Not owned, and public so that a test can set or clear it after construction. Null selects
    // the empty form's behaviour.
    Ventas::ServiciosIntentos *resto = nullptr;

private:
    // A routine without arguments: the script's, else the rest's, else nothing.
    void hazo(const std::function<void()> &guion, void (ServiciosIntentos::*propia)())
    {
        // A call through a pointer to a virtual member still dispatches on the real type of
        // `*resto`, so the form's own override runs, not the base's.
        if (guion)
            guion();
        else if (resto)
            (resto->*propia)();
    }
};

} // namespace prueba
