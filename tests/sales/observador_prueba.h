#pragma once
// A save's watcher with scripted moments: each one a test sets runs at its moment; an unset one does
// nothing, as with no watcher.
//
//   prueba::ObservadorDePrueba observador;
//   observador.antesDeConfirmar = [&] { otraConexion.ejecutar(...); };
//   g.observador = &observador;              // Ventas::GrabacionVentas
//   Ventas::ActualizarDatos(g);

#include "sales/escritura/observador_grabacion.h"

#include <functional>
#include <QString>

namespace prueba {

struct ObservadorDePrueba : Ventas::ObservadorGrabacion {
    std::function<void()> entrePasadas;
    std::function<void(const QString &sentencia)> trasSentencia;
    std::function<void()> antesDeConfirmar;

    void EntrePasadas() override
    {
        if (entrePasadas)
            entrePasadas();
    }
    void TrasSentencia(const QString &sentencia) override
    {
        if (trasSentencia)
            trasSentencia(sentencia);
    }
    void AntesDeConfirmar() override
    {
        if (antesDeConfirmar)
            antesDeConfirmar();
    }
};

} // namespace prueba
