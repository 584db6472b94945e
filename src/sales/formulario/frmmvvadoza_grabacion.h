#pragma once
// The save road of the sales form: the checks before a save, the save command, its attempts, the transaction
// and what follows it. A view on the form (references to its members and its routines), made by
// Vadoza::grabacion(FrmMvVadoza &).

#include "sales/encabezado/rama_cuenta.h"
#include "sales/escritura/grabacion_cpte.h"
#include "sales/escritura/operador_grabacion.h"
#include "sales/formulario/grabar_ventas.h"
#include "sales/formulario/intentos_grabar.h"
#include "sales/grabacion/politicas.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <QString>
#include <QStringList>

class FrmMvVadoza;
class QComboBox;
class QLabel;

namespace Vadoza {

struct Grabacion {
    FrmMvVadoza &forma;
    QLabel *&Label9;
    QComboBox *&CmbEstado;
    bool DatosValidos2();
    Ventas::DialogoClaveAutorizacion::Mostrar &MostrarClaveAutorizacion;
    bool ClaveAutorizacion(QString &TC, QString &SucNroLetra);
    void llenaFiltroVencidos(Ventas::ServiciosCuenta &servicios);
    bool DatosValidos();
    Ventas::EstadoGrabar &grabacion;
    // What the road asks of the form (its own, grabarPropio, unless replaced).
    Ventas::ServiciosGrabar *&serviciosGrabar;
    Ventas::ServiciosGrabar &grabarPropio;
    void Grabar(std::int16_t DiasCondicion);
    // What the save attempts ask of the form (its own, intentosPropios, unless replaced).
    Ventas::ServiciosIntentos *&serviciosIntentos;
    Ventas::ServiciosIntentos &intentosPropios;
    Ventas::ServiciosGrabacion &serviciosGrabacion;
    std::function<void(ADODB::Guion &ListaDeSentencias, const QString &TC, const QString &IdComprobante,
                       const QString &IdEstado, const QString &Cuenta)> &InsertaEstado;
    void PreparaFCElectronica(ADODB::Guion &SqleFC, QString &Mensaje,
                              Ventas::AutorizacionElectronica &Otorgada, std::chrono::milliseconds Limite,
                              const QString &Aplicado);
    // Who answers the save's questions (the form's own windows unless replaced).
    Ventas::OperadorGrabacion *&operador;
    Ventas::OperadorGrabacion &operadorPropio;
};

Grabacion grabacion(FrmMvVadoza &f);

} // namespace Vadoza
