#pragma once
// The tax agency of an electronic sales save with scripted answers: each step a test sets runs in
// its place; an unset ticket or request is the program's own (Ventas::agenciaDelPrograma()), an
// unset step after the answer (the numbering check, the message window, the record of granted
// answers, the end of the transaction) does nothing.
//
//   prueba::AgenciaDePrueba agencia;
//   agencia.pedido = [](ADODB::Guion &sql, QString &mensaje, Ventas::AutorizacionElectronica &o,
//                       std::chrono::milliseconds) { mensaje = QStringLiteral("Rechazado"); };
//   g.servicios.electronica.agencia = &agencia;   // Ventas::GrabacionVentas
//   Ventas::ActualizarDatos(g);

#include "sales/escritura/autorizacion_electronica.h"

#include <chrono>
#include <functional>
#include <QString>

namespace prueba {

struct AgenciaDePrueba : Ventas::AgenciaElectronica {
    // The access ticket: empty, or why this workstation can have none.
    std::function<QString(const Ventas::DocumentoVenta &d)> ticket;
    // The request of the document being saved (the save's document and its applied invoice are the
    // test's to read); the stated currency is left as it was.
    std::function<void(ADODB::Guion &SqleFC, QString &Mensaje, Ventas::AutorizacionElectronica &Otorgada,
                       std::chrono::milliseconds Limite)>
        pedido;
    std::function<void()> verificaNumeracion;
    std::function<void(bool Mostrar)> mensajes;
    std::function<void(const Ventas::AutorizacionElectronica &Otorgada)> registraOtorgada;
    std::function<void()> finTransaccion;

    QString AseguraTicketAcceso(const Ventas::DocumentoVenta &d) override
    {
        return ticket ? ticket(d) : Ventas::agenciaDelPrograma().AseguraTicketAcceso(d);
    }
    void PreparaFCElectronica(const Ventas::DocumentoVenta &d, const QString &Aplicado, ADODB::Guion &SqleFC,
                              QString &Mensaje, Ventas::AutorizacionElectronica &Otorgada,
                              Ventas::MonedaAutorizada &Moneda, std::chrono::milliseconds Limite) override
    {
        if (pedido)
            pedido(SqleFC, Mensaje, Otorgada, Limite);
        else
            Ventas::agenciaDelPrograma().PreparaFCElectronica(d, Aplicado, SqleFC, Mensaje, Otorgada, Moneda,
                                                              Limite);
    }
    void VerificaNumeracionAFIP() override
    {
        if (verificaNumeracion)
            verificaNumeracion();
    }
    void MuestraMensajes(bool Mostrar) override
    {
        if (mensajes)
            mensajes(Mostrar);
    }
    void RegistraAutorizacionOtorgada(const Ventas::AutorizacionElectronica &Otorgada) override
    {
        if (registraOtorgada)
            registraOtorgada(Otorgada);
    }
    void FinTransaccion() override
    {
        if (finTransaccion)
            finTransaccion();
    }
};

} // namespace prueba
