#pragma once
// The save command's routines with scripted answers: each one a test sets answers with its routine;
// the others go on to `resto` when given (on a form: the form's own), else do what an empty form
// does (nothing; no article line; the document valid; not a point of sale; no save attempts; the
// program's settings, rates and stored defaults).
//
//   prueba::GrabarDePrueba s;
//   s.datosValidos = [] { return true; };
//   Ventas::ComandoGrabar(fo, s, 30).Grabar();
//   // on a form: prueba::GrabarDePrueba s(Vadoza::grabacion(f).grabarPropio);
//   //            Vadoza::grabacion(f).serviciosGrabar = &s;

#include "sales/formulario/grabar_ventas.h"
#include "startup/configuracion.h"

#include <functional>
#include <optional>
#include <QString>

namespace prueba {

struct GrabarDePrueba : Ventas::ServiciosGrabar {
    GrabarDePrueba() = default;
    explicit GrabarDePrueba(Ventas::ServiciosGrabar &siguiente) : resto(&siguiente) {}

    Ventas::LectorAjuste cfg;
    std::function<void()> guardaAnchosGrilla;
    std::function<bool()> hayArticulos;
    std::function<void()> cargaMonedaCotizacion;
    std::function<bool()> datosValidos;
    std::function<bool()> esModoTrabajoTPV;
    std::function<void()> calculaComisionConsignacion, eliminaRecargo;
    std::function<Moneda(QString &moneda, QString &fecha)> obtieneCotizacion;
    std::function<void(const QString &clave, const QString &valor)> grabaDfg;
    std::function<void(Ventas::ComandoGrabar &)> decideFinalizaNP;
    std::function<void()> captionFormulario;
    std::function<Ventas::ResultadoIntentos(Ventas::ComandoGrabar &)> intentos;
    std::function<void(Ventas::ComandoGrabar &)> colaComun;

    QString Ajuste(const QString &clave) override
    {
        return cfg ? cfg(clave) : resto ? resto->Ajuste(clave) : ModGlobal::Cfg(clave);
    }
    void GuardaAnchosGrilla() override { hazo(guardaAnchosGrilla, &ServiciosGrabar::GuardaAnchosGrilla); }
    bool HayArticulos() override { return hayArticulos ? hayArticulos() : resto && resto->HayArticulos(); }
    void CargaMonedaCotizacion() override
    {
        hazo(cargaMonedaCotizacion, &ServiciosGrabar::CargaMonedaCotizacion);
    }
    bool DatosValidos() override { return datosValidos ? datosValidos() : !resto || resto->DatosValidos(); }
    bool EsModoTrabajoTPV() override
    {
        return esModoTrabajoTPV ? esModoTrabajoTPV() : resto && resto->EsModoTrabajoTPV();
    }
    void CalculaComisionConsignacion() override
    {
        hazo(calculaComisionConsignacion, &ServiciosGrabar::CalculaComisionConsignacion);
    }
    void EliminaRecargo() override { hazo(eliminaRecargo, &ServiciosGrabar::EliminaRecargo); }
    Moneda ObtieneCotizacion(QString &moneda, QString &fecha, const QString &aplicado, bool *sinFila) override
    {
        if (obtieneCotizacion)
            return obtieneCotizacion(moneda, fecha);
        return resto ? resto->ObtieneCotizacion(moneda, fecha, aplicado, sinFila)
                     : ServiciosGrabar::ObtieneCotizacion(moneda, fecha, aplicado, sinFila);
    }
    void GrabaDfg(const QString &clave, const QString &valor) override
    {
        if (grabaDfg)
            grabaDfg(clave, valor);
        else if (resto)
            resto->GrabaDfg(clave, valor);
        else
            ServiciosGrabar::GrabaDfg(clave, valor);
    }
    void DecideFinalizaNP(Ventas::ComandoGrabar &cmd) override
    {
        if (decideFinalizaNP)
            decideFinalizaNP(cmd);
        else if (resto)
            resto->DecideFinalizaNP(cmd);
    }
    void CaptionFormulario() override { hazo(captionFormulario, &ServiciosGrabar::CaptionFormulario); }
    std::optional<Ventas::ResultadoIntentos> Intentos(Ventas::ComandoGrabar &cmd) override
    {
        if (intentos)
            return intentos(cmd);
        return resto ? resto->Intentos(cmd) : std::nullopt;
    }
    void ColaComun(Ventas::ComandoGrabar &cmd) override
    {
        if (colaComun)
            colaComun(cmd);
        else if (resto)
            resto->ColaComun(cmd);
    }

    Ventas::ServiciosGrabar *resto = nullptr;

private:
    // A routine without arguments: the script's, else the rest's, else nothing.
    void hazo(const std::function<void()> &guion, void (ServiciosGrabar::*propia)())
    {
        if (guion)
            guion();
        else if (resto)
            (resto->*propia)();
    }
};

} // namespace prueba
