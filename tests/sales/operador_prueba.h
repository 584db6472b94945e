#pragma once
// A save's operator with scripted answers: each question a test scripts answers with its routine;
// the others go on to `resto` (by default the operator of a save with no form behind it: no key asked,
// dialogs cancelled, the engine's own totalling, messages through the dialog service). The notices of the
// documents stored are kept in order.
//
//   prueba::OperadorDePrueba operador;
//   operador.totales = [](clsTotales &t, Ventas::LlamadaTotalizar &) { t.Aceptar = true; };
//   fo.operador = &operador;
//   // on a form: operador.resto = &Vadoza::grabacion(f).operadorPropio;
//   //            Vadoza::grabacion(f).operador = &operador;

#include "sales/escritura/aplicaciones_cpte.h"
#include "sales/escritura/operador_grabacion.h"
#include "sales/formulario/grabar_ventas.h"

#include <functional>
#include <memory>
#include <QList>
#include <QString>
#include <QStringList>

namespace prueba {

struct OperadorDePrueba : Ventas::OperadorGrabacion {
    OperadorDePrueba() = default;
    explicit OperadorDePrueba(Ventas::OperadorGrabacion &siguiente) : resto(&siguiente) {}
    // The authorisation key of the checks before the save.
    std::function<bool(const Ventas::DocumentoVenta &, const QString &tc, const QString &id)> clave;
    std::function<void(Ventas::FrmSistemaDeTransmisionFacturaDeCredito &)> transmision;
    std::function<void(Ventas::FrmDatosReparto &)> entrega;
    std::function<void(clsTotales &, Ventas::LlamadaTotalizar &)> totales;
    std::function<void(Ventas::FiltroOCPend &)> aplicado;
    // The answer to each message (by default the button the rest gives); every message is kept.
    std::function<int(const QString &texto, int botones, const QString &titulo)> mensaje;
    std::function<void(const Ventas::NumeroVenta &)> muestraNumero; // the number a renumbering gave
    struct Mensaje_ {
        QString texto;
        int botones = 0;
        QString titulo;
    };
    QList<Mensaje_> mensajes;
    QStringList avisos;
    int numerosDescartados = 0; // how often the number was refused

    bool ClaveAutorizacion(const Ventas::DocumentoVenta &d, const QString &tc, const QString &id) override
    {
        return clave ? clave(d, tc, id) : resto->ClaveAutorizacion(d, tc, id);
    }
    void EligeTransmision(Ventas::FrmSistemaDeTransmisionFacturaDeCredito &d) override
    {
        transmision ? transmision(d) : resto->EligeTransmision(d);
    }
    void DatosEntrega(Ventas::FrmDatosReparto &d) override { entrega ? entrega(d) : resto->DatosEntrega(d); }
    void Totales(clsTotales &t, Ventas::LlamadaTotalizar &l) override
    {
        totales ? totales(t, l) : resto->Totales(t, l);
    }
    void ComprobanteAplicado(Ventas::FiltroOCPend &f) override
    {
        aplicado ? aplicado(f) : resto->ComprobanteAplicado(f);
    }
    int Mensaje(const QString &texto, int botones, const QString &titulo) override
    {
        mensajes.append({texto, botones, titulo});
        return mensaje ? mensaje(texto, botones, titulo) : resto->Mensaje(texto, botones, titulo);
    }
    QString Dato(const QString &pregunta, const QString &titulo, const QString &inicial) override
    {
        return resto->Dato(pregunta, titulo, inicial);
    }
    void Grabado(const QString &aviso) override
    {
        avisos << aviso;
        resto->Grabado(aviso);
    }
    void DescartaNumero() override
    {
        ++numerosDescartados;
        resto->DescartaNumero();
    }
    void MuestraNumero(const Ventas::NumeroVenta &n) override
    {
        if (muestraNumero)
            muestraNumero(n);
        resto->MuestraNumero(n);
    }

    Ventas::OperadorGrabacion *resto = &Ventas::operadorSinFormulario();
};

} // namespace prueba
