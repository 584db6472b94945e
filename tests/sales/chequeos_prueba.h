#pragma once
// The checks of a sales save with scripted answers: each one a test sets runs in its place; an unset
// one lets the save go on, the period is 0 and the applied invoice is looked up as the program does,
// as with no checks at all.
//
//   prueba::ChequeosDePrueba c;
//   c.validacionesPrevias = [](const Ventas::GrabacionVentas &, QString &m) { m = u"No"_s; return false; };
//   g.servicios.chequeos = &c;               // Ventas::GrabacionVentas
//   Ventas::ActualizarDatos(g);

#include "sales/escritura/grabacion_cpte.h"

#include <functional>
#include <QString>

namespace prueba {

struct ChequeosDePrueba : Ventas::ChequeosVenta {
    std::function<bool(Ventas::GrabacionVentas &g, ADODB::Sentencia &SqlCreditoExcedido,
                       bool &mErrorValidacion)>
        filtroCreditoExcedido;
    std::function<bool(const Ventas::GrabacionVentas &g, QString &Mensaje)> validacionesPrevias;
    std::function<bool(const Ventas::DocumentoVenta &d, const QString &TC, const QString &CondVta,
                       bool &lHayError, Ventas::OperadorGrabacion &operador)>
        validaCondCpraFinal;
    std::function<bool(QString &Mensaje, const QString &Sucursal, const QString &Numero, const QString &Letra,
                       ADODB::Recordset &rs, bool SoloValida)>
        validacionesFactura;
    std::function<int(const QString &Fecha)> obtienePeriodoEjercicio;

    bool FiltroCreditoExcedido(Ventas::GrabacionVentas &g, ADODB::Sentencia &SqlCreditoExcedido,
                               bool &mErrorValidacion) override
    {
        return !filtroCreditoExcedido || filtroCreditoExcedido(g, SqlCreditoExcedido, mErrorValidacion);
    }
    bool ValidacionesPrevias(const Ventas::GrabacionVentas &g, QString &Mensaje) override
    {
        return !validacionesPrevias || validacionesPrevias(g, Mensaje);
    }
    bool ValidaCondCpraFinal(const Ventas::DocumentoVenta &d, const QString &TC, const QString &CondVta,
                             bool &lHayError, Ventas::OperadorGrabacion &operador) override
    {
        return !validaCondCpraFinal || validaCondCpraFinal(d, TC, CondVta, lHayError, operador);
    }
    bool ValidacionesFactura(QString &Mensaje, const QString &Sucursal, const QString &Numero,
                             const QString &Letra, ADODB::Recordset &rs, bool SoloValida) override
    {
        return validacionesFactura ? validacionesFactura(Mensaje, Sucursal, Numero, Letra, rs, SoloValida)
                                   : Ventas::ChequeosVenta::ValidacionesFactura(Mensaje, Sucursal, Numero,
                                                                                Letra, rs, SoloValida);
    }
    int ObtienePeriodoEjercicio(const QString &Fecha) override
    {
        return obtienePeriodoEjercicio ? obtienePeriodoEjercicio(Fecha) : 0;
    }
};

} // namespace prueba
