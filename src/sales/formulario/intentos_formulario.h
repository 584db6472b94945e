#pragma once
// The sales form's answers to its save attempts (Ventas::ServiciosIntentos): its document built from
// what it shows, what it keeps of each transaction's result, its screen and labels, the companion
// document taken into its boxes and grids, and what follows a save on its widgets. The form owns one
// and hands it to every run of the command; tests may put another in its place (Vadoza::Grabacion).
//
//   IntentosFormulario propios(forma);
//   Ventas::IntentosGrabar intentos(estado, propios);

#include "sales/formulario/intentos_grabar.h"

class FrmMvVadoza;

class IntentosFormulario final : public Ventas::ServiciosIntentos {
public:
    explicit IntentosFormulario(FrmMvVadoza &forma) : f(forma) {}

    QString Ajuste(const QString &clave) override;
    std::shared_ptr<Ventas::EntradasGrabacion> Documento(Ventas::PedidoDocumento pedido,
                                                         const QString &estadoRecepcion) override;
    QString ValorDeCampoInvalido() override;
    Ventas::ResultadoGrabacion Transaccion(Ventas::GrabacionVentas &g) override;
    bool TrasTransaccion(const Ventas::ResultadoGrabacion &r) override;
    void DatosDevolucionProveedores() override;
    QString EstadoRecepcion() override;
    bool DatosValidos2() override;
    void Pantalla(bool Habilitar) override;
    void LblDetalle(const QString &texto) override;
    void LblMsj(const QString &texto, bool blanco) override;
    void CierraBusquedaCodigo() override;
    void EliminaRecargoTjt() override;
    void CambiaTipo(const QString &item) override;
    bool CampoValida(const QString &dataField) override;
    bool TomaCompanero(const Ventas::DocumentoVenta &companero, const QString &lugarEntrega) override;
    int LeeImprimir() override;
    void FijaImprimir(int valor) override;
    void VerificaNPBloqueada() override;
    void GeneraSolicitudCredito(int Cuotas, const QString &IdComprobante, const QString &TC) override;
    void GeneraAuxiliarComprobante(const QString &TC, const QString &Sucursal, const QString &Numero,
                                   const QString &Letra, int LineasSeparacion) override;
    void ImprimeInforme(const Ventas::InformeSolicitudCredito &informe) override;
    void ImprimirComprobante(const Ventas::ImpresionElectronica &impresion) override;
    void VerificaMail() override;
    void Inicializa() override;
    void Form_Unload() override;
    std::optional<bool> PuntoDeVenta() override;
    void LiberaTotales(Ventas::FormularioGrabar &fo) override;
    void DescargarFormTotales() override;
    void CargarBonosNC() override;
    void TbrCargaCpte_ButtonClick(int boton) override;

private:
    FrmMvVadoza &f;
};
