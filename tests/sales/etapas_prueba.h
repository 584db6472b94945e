#pragma once
// The stages of a sales save with scripted answers: the accounting stage is the real one on `etapa`
// (with the receipt's inputs of `grabacion` when set) unless `asiento` is set; an unset stage does
// nothing, as with no stages at all.
//
//   prueba::EtapasDePrueba etapas;
//   etapas.etapa = &etapa;                                  // Ventas::EtapaAsiento of the test
//   etapas.estadoRecepcion = [](ADODB::Guion &l, const QString &, const QString &) { l << ...; };
//   g.servicios.etapas = &etapas;                           // Ventas::GrabacionVentas
//   Ventas::ActualizarDatos(g);

#include "sales/escritura/etapa_asiento.h"
#include "sales/escritura/grabacion_cpte.h"
#include "sales/escritura/recibo_contado.h"

#include <functional>
#include <optional>
#include <QString>

namespace prueba {

struct EtapasDePrueba : Ventas::EtapasGrabacion {
    Ventas::EtapaAsiento *etapa = nullptr;
    Ventas::GrabacionVentas *grabacion = nullptr;
    std::function<std::optional<Ventas::ParadaAsiento>(ADODB::Guion &ListaDeSentencias, bool Preparando)>
        asiento;
    std::function<std::optional<ModConciliaciones::Rechazo>(const ADODB::Guion &ListaDeSentencias)>
        validaCuentasConc;
    std::function<void(ADODB::Guion &ListaDeSentencias, const QString &TC, const QString &SucNroLetra)>
        estadoRecepcion;

    std::optional<Ventas::ParadaAsiento> Asiento(ADODB::Guion &ListaDeSentencias, bool Preparando) override
    {
        if (asiento)
            return asiento(ListaDeSentencias, Preparando);
        if (etapa && grabacion)
            return Ventas::EtapaDeGrabacion(*etapa, *grabacion, ListaDeSentencias, Preparando);
        if (etapa)
            return Ventas::EtapaDeGrabacion(*etapa, ListaDeSentencias, Preparando);
        return std::nullopt;
    }
    std::optional<ModConciliaciones::Rechazo>
    ValidaCuentasConc(const ADODB::Guion &ListaDeSentencias) override
    {
        return validaCuentasConc ? validaCuentasConc(ListaDeSentencias) : std::nullopt;
    }
    void EstadoRecepcion(ADODB::Guion &ListaDeSentencias, const QString &TC,
                         const QString &SucNroLetra) override
    {
        if (estadoRecepcion)
            estadoRecepcion(ListaDeSentencias, TC, SucNroLetra);
    }
};

} // namespace prueba
