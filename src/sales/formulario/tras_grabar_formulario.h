#pragma once
// The sales form's routines for what follows a committed save (Ventas::ServiciosTrasGrabar): each
// hands on to the routine the program installed at start. The print work table's fill runs and the
// print driver are the print layer's seams (Ventas::GeneraAuxiliarComprobante,
// Ventas::GeneraAuxiliarRecibo_PagoCobranza, Ventas::ImprimirComprobante); the copy to the central
// server is modTropas' (Ventas::rutinaEnviaCpteServidorRemoto, "Opcion no Implementada!" where the
// program has none); a credit note's release of its invoice's applications is the customers
// subsystem's (Ventas::cuentasClientes, nothing where none is installed); the e-mail form is the
// program's one (Ventas::FrmEnviarDelPrograma); the coupons and the construction prices are ModPuntos'
// and ModConstructora's; the label repaint and the pointer are the application's. It reads nothing of
// the form.
//
//   TrasGrabarFormulario propios;
//   estadoTrasGrabar.servicios = &propios;   // FrmMvVadoza::trasGrabar, set in llenarServicios
//   Ventas::ImprimirCpte(estadoTrasGrabar, sucNroLetra, astSuc, astNro, astLetra);

#include "sales/escritura/tras_grabar.h"

class TrasGrabarFormulario final : public Ventas::ServiciosTrasGrabar {
public:
    void GeneraAuxiliarComprobante(const QString &TC, const QString &Sucursal, const QString &Numero,
                                   const QString &Letra, const QString &Complemento,
                                   int LineasSeparacion) override;
    void ImprimirComprobante(const QString &TC, const QString &SucNroLetra, const QString &Complemento,
                             QStringList &Lista1, QStringList &Lista2) override;
    void GeneraAuxiliarRecibo_PagoCobranza(const QString &TC, const QString &Sucursal, const QString &Numero,
                                           const QString &Letra, const QString &Vacio, QStringList &Lista,
                                           int Copias, int Items, bool &Fallo) override;
    bool EnviaCpteServidorRemoto(const QString &TC, const QString &IdComprobante, bool &ErrorEnBase) override;
    Ventas::FrmEnviarDocumento *FrmEnviar() override;
    void DoEvents() override;
    void LiberaAplicacionesNotaCredito(const QString &AP_TC, const QString &AP_SucNroLetra, Moneda Total,
                                       const QString &SucNroLetra, const QString &TC) override;
    void ImprimeCuponesDescuento(const QString &TC, const QString &IdComprobante, bool Prueba,
                                 Ventas::OperadorGrabacion &operador) override;
    void ActualizaPreciosInsumos(const QString &TC, const QString &IdComprobante, bool Preguntar,
                                 Ventas::OperadorGrabacion &operador) override;
    void PunteroOcupado(bool Ocupado) override;

    // What of the above the program did not install (a stand-in answers in its place), as
    // "ServiciosTrasGrabar.Routine".
    static QStringList sustitutos();
};
