#pragma once
// The customer account field of the sales header (DataFields "CUENTA" and "SUCURSALCUENTA"): the
// branch resolves what the operator typed (code, optional code, branch, the account tables outside
// the customers view, a customer's document number, or the final-consumer account and the tax
// agency's register), refuses blocked, reserved and other sellers' accounts, copies the customer
// into the header (CargaClienteEncabezado) and runs what follows a change of customer: numbering,
// discount limits, the fiscal-printer admission check, re-pricing, order-form intake and the
// classification colour. Its three helpers (ValidaPedidoCD, CampoValida5, Clasifica) are here too.
// Routines of other subsystems come in through ServiciosCuenta; the sale-condition subroutine and
// the admission check come from the installed RamasCondicionLista.
//
//   auto condicion = Ventas::RamasCondicionLista::instalar(validacion);
//   auto cuenta = Ventas::RamaCuenta::instalar(validacion);
//   cuenta->servicios.ExisteCliPro = ...;          // the customers look-up
//   cuenta->estado.mVendedorUsuario = QStringLiteral("   3");
//   validacion.CampoValida(cajaCuenta);              // estado of the form: mHayError when refused
//
// Typed accounts and numbers reach the database only as bound values.

#include "platform/ado/ado.h"
#include "platform/moneda.h"
#include "platform/servicios.h"
#include "sales/encabezado/campo_valida.h"

#include <functional>
#include <memory>
#include <QString>

namespace ModGlobal {
// The customer's online IIBB perception rate; empty until it is asked for the customer.
extern QString gAlicPercepcionIIBB;
} // namespace ModGlobal

namespace Ventas {

// Form state the account branch reads and writes besides EstadoVentas.
struct EstadoCuenta {
    QString mCuentaAnterior;  // account of the last accepted CUENTA validation
    QString mCuentaCtroDist;  // account reserved for replenishment orders and transfers (trimmed)
    QString mUnidadNegocio;   // the document's business unit
    QString mVendedorUsuario; // the user's seller; not blank: only that seller's customers
    QString mSaldoCliente = QStringLiteral("No Obtenido");
    QString gIdForm;                     // order form to take (IdFormPedido)
    bool mEsProveedor = false;           // the accepted account is a supplier
    bool mCreditoExcedido = false;       // the credit limit was found exceeded
    bool mNPCargada = false;             // a stored order note was loaded for change
    bool AutoFacturaAdicionales = false; // invoice pending work-order tasks automatically
    bool gCerrarTrasGrabar = false;      // the form closes after the next save
    // Written by the customer record.
    QString mCuentaPrincipal;
    Moneda mDescuentoCliente;
    QString mLugarEntrega;
    // The delivery-run check box "&Incluir en Reparto" (enabled or visible; ticked 1).
    bool ChkRepartoDisponible = false;
    int ChkReparto = 0;
    // The background colour of LblClasificacion (blue-green-red as stored; the system colours have
    // the high bit set, "&H8000000F" the button face).
    qint64 LblClasificacionBackColor = 0x8000000F;
};

// Routines of other subsystems. Empty ones are skipped, answer "no", or take the default written
// beside them.
struct ServiciosCuenta {
    // ModGlobal.ExisteCliPro, read-only: the account in the view (by code, else by optional code,
    // which replaces `cuenta` by the row's code; a branch of 1 or more in MA_CUENTASSUC), with the
    // row open in rs. Empty: the view's row whose trimmed CODIGO is the trimmed code (letter case
    // ignored), `cuenta` becoming the code as stored.
    std::function<bool(const QString &vista, QString &cuenta, int sucursal, ADODB::Recordset &rs)>
        ExisteCliPro;
    // ModGlobal.BuscaCuentaPorDocumento for customers: the code of a customer with that document
    // number, "" when none. Empty: VT_CLIENTES.NUMERO_DOCUMENTO as typed, without separators, or
    // written XX-XXXXXXXX-X.
    std::function<QString(const QString &numero)> BuscaCuentaPorDocumento;
    std::function<void(const QString &cuenta)> MuestraAlertasCliente; // Tooltip.MuestraAlertasCliente
    std::function<bool()> FiltroCptesVencidos; // lists the overdue documents; true when any
    std::function<void(const QString &condicion)> TomaPedidos;
    std::function<void()> VerAutoFacturaAdicionales;
    // FrmMvVadoza.VerBonosPendientes: an invoice's accepted customer with chequebooks still to sell.
    std::function<void()> VerBonosPendientes;
    std::function<void()> HabilitaReposicion;
    std::function<void()> FacturacionXCuentayOrden;
    // The quick customer entry on the number typed; false when the operator cancelled it.
    std::function<bool()> MnuClienteAfip_Click;
    // FrmMvVadoza.ValidoSiRecalculaArticulos with EsLista False: may ask to re-price; on No it puts
    // mCuentaAnterior back into the account box and sets mHayError.
    std::function<void(bool EsLista)> ValidoSiRecalculaArticulos;
    // Whether any of the three line grids has a line. Empty: no lines.
    std::function<bool()> GrillasTienenDatos;
    // DetalleOn(True). Empty: the state's seam.
    std::function<void(bool Activar)> DetalleOn;
    // Blanquea_Encabezado. Empty: Ventas::Blanquea_Encabezado.
    std::function<void()> Blanquea_Encabezado;
    // The header routines the customer record runs.
    std::function<void(ADODB::Recordset &rs)> AsignaDatosclienteTXT;
    std::function<void()> ConfirmaCondicionVenta;
    std::function<void(ADODB::Recordset &rs)> UsarDomicilioFiscal; // empty: Ventas::UsarDomicilioFiscal
    std::function<void()> OtrosDatos;
    std::function<void()> VerificaAlicPerc;
    // The unit look-up (Lib_ClsCons3 on "v_ta_unidadnegocio", CampoDevuelto "CODIGO"): the code
    // chosen, "" when cancelled. Empty: the look-up window.
    std::function<QString()> ConsultaUnidadNegocio;
};
KD_SERVICIOS(ServiciosCuenta, MuestraAlertasCliente, FiltroCptesVencidos, TomaPedidos,
             VerAutoFacturaAdicionales, VerBonosPendientes, HabilitaReposicion, FacturacionXCuentayOrden,
             MnuClienteAfip_Click, ValidoSiRecalculaArticulos, GrillasTienenDatos, DetalleOn,
             Blanquea_Encabezado, AsignaDatosclienteTXT, ConfirmaCondicionVenta, UsarDomicilioFiscal,
             OtrosDatos, VerificaAlicPerc)

class RamaCuenta {
public:
    explicit RamaCuenta(ValidacionCampos &v);

    ValidacionCampos &v;
    EstadoCuenta estado;
    ServiciosCuenta servicios;

    // Run before each branch call: the form brings estado up to date. Run after it (also when the
    // call refuses or fails): the form takes back what the branch changed.
    std::function<void(EstadoCuenta &estado)> actualizaEstado;
    std::function<void(const EstadoCuenta &estado)> devuelveEstado;

    // Registers the branch at its order (5) on a validation that keeps it alive.
    static std::shared_ptr<RamaCuenta> instalar(ValidacionCampos &v);

    // The branch of "CUENTA" and "SUCURSALCUENTA".
    void Cuenta(LlamadaCampo &c);
    // The customer record into the header; refuses through c.
    void CargaClienteEncabezado(LlamadaCampo &c);

    void ValidaPedidoCD();
    void CampoValida5(const QString &ClienteAnt, QString &AP_SucNroLetra, QString &Mensaje);
    // Paints LblClasificacion; Color in: the colour when none is found, out: the colour applied. A
    // colour that is not a number raises error 13.
    void Clasifica(const QString &Cuenta, QString &Color);

    // The customer record of the current call (the branch leaves it open on the account's row).
    ADODB::Recordset registro;

private:
    QString &caja(const QString &dataField);
    QString ajuste(const QString &clave) const;
    QString resolver(LlamadaCampo &c);
    void cuentaEnVista(LlamadaCampo &c, const QString &codigo);
    void cuentaFueraDeVista(LlamadaCampo &c, const QString &codigo);
    void aceptada();
    void colaComun(LlamadaCampo &c, const QString &codigo, const QString &textoInicial);
    bool existeCliPro(QString &codigo, int sucursal);
    // A text that can be a document number (digits, with the separators a CUIT is written with).
    static bool esNumeroDeDocumento(const QString &texto);
    // What the account box showed before the operator typed over it.
    QString cuentaAntesDeTeclear();
    QString buscaCuentaPorDocumento(const QString &numero);
    void refusaBloqueadaOReservada(LlamadaCampo &c);
    void refusaVendedor(LlamadaCampo &c);
    QString descripcionUnidad(const QString &unidad);
    void tituloPedido();
};

// The colour of a text as the label takes it: decimal, or "&H" and hexadecimal digits (a trailing
// "&" allowed). Error 13 when the text is not a number.
qint64 ColorDeTexto(const QString &texto);

} // namespace Ventas
