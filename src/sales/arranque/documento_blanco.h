#pragma once
// The blank document of the sales form without its widgets: the settings it reads again at every
// call, the date and account it starts with, the header and detail switch (what is enabled and
// visible in each phase) and the point-of-sale set-up (work mode, point-of-sale number, central
// connection).
//
//   Ventas::AjustesBlanco a = Ventas::LeeAjustesBlanco(cfg);   // read for every new document
//   Ventas::EntradaDetalle e{estado.FNTC(), /*Off*/ false};
//   Ventas::SalidaDetalle s = Ventas::DetalleOn(estado, e);   // sets txtfields[].Enabled too
//   if (Ventas::EsModoTrabajoTPV(cfg, QStringLiteral("CAJA1"))) ...

#include "platform/moneda.h"
#include "platform/servicios.h"
#include "sales/comun/arranque_ventas.h"
#include "sales/comun/frmmvvadoza_estado.h"

#include <array>
#include <functional>
#include <optional>
#include <QDate>

namespace Ventas {

// Amount of a setting: the trimmed text read as a decimal number ("," or "." as the point); 0 for
// anything that is not a number.
double MontoAjuste(const QString &texto);

// The settings of a blank document (rows 1 to 36 and the later ones), read in order.
struct AjustesBlanco {
    bool UsaItemDevoluciones = false;
    bool mUsaServicios = true, mUsaArticulos = true, mUsaOtrosConceptos = true;
    bool UsaListasDePreciosProveedores = false, UsaListasDePrecios = false;
    bool mRobaIvaProforma = false, mPideOrdenDeCompraFC = false, mAcotaLargoOCenFC = false;
    bool mUsaTipoArtEnDescripcion = false, mUsaPresentacionEnDescripcion = true;
    QString mClaveCancelarTPV;
    bool mPedirClaveNC = false, mUsaFacturaProformaSinRegistracion = false;
    QString mCondIvaEmpresa;
    bool mConsultaArticulosNoSelectiva = false, mLimiteSinCheques = false;
    double gMaxDto = 0, gMaxDtoProforma = 0;
    bool mUsaCertificadoAvance = false;
    int ChkLote = 1;                     // 0 with automatic lot assignment
    bool ChkLoteVisibleYMarcado = false; // "PideSerie"
    bool mDescuentoPorArticulos = false;
    std::optional<bool> mVadozaModificaDescuento; // read only with discounts by article
    bool mDescuentoRecAuto = false, mVadozaModificaPrecio = false, mPideDepositoEnCptes = false;
    bool mListaPreciosPorItem = false;
    std::array<bool, 3> TbrCargaVisible{true, true, true}; // buttons 1, 2 and 4 of the pick-up bar
    bool mNPReposicionFiltro = false;
    QString mCuentaCtroDist;
    bool mPideNroReparto = false, mConfirmaUDEquiv = false;
    QString NombreClases;              // the price-class title
    std::array<QString, 3> TabCaption; // the three line tabs
    bool UsaSucursalCliente = false;
};
AjustesBlanco LeeAjustesBlanco(const LectorAjuste &cfg);

// The header date: the previous one when "Fijar Fecha" is pressed and it is a valid date, else the
// server's; an operating date wins over both. "DD/MM/YYYY".
QString FechaBlanco(bool fijarFecha, const QString &fechaAnterior, const QDate &fechaServidor,
                    const QString &fechaOperativa);

// The form caption of the selected item: "Carga de Comprobantes", 25 blanks and the item without its
// last four characters, trimmed and upper case; empty for an item shorter than four characters.
QString CaptionBlanco(const QString &item);

// ---- Header and detail switch ----------------------------------------------------------------
struct EntradaDetalle {
    QString fntc;     // base code of the selected type
    bool Off = false; // true: line entry
    bool mEnComodato = false, mModificacionFacturas = false;
    bool mDebitosProveedores = false, mDevolucionProveedores = false;
    bool mEsFacturaAnticipo = false;
    bool mUsaServicios = true, mUsaArticulos = true, mUsaOtrosConceptos = true;
    bool mRobaIvaProforma = false, mPermiteRecargos = false, mModificaListaPrecios = false;
    bool gModificaCPrecio = false;
    bool modoTPV = false;               // EsModoTrabajoTPV
    bool modificaCondicionVenta = true; // UsuarioModificaCondicionVenta of DB_Dll.gUsuario
    QString mCuentaCtroDist;
};
struct SalidaDetalle {
    bool PlanillaEnabled = false; // only set in line entry
    bool NuevoEnabled = false, CancelarEnabled = false, BorrarEnabled = false, GrabarEnabled = false;
    bool CerrarEnabled = false, ReporteEnabled = false;
    bool FrmEncEnabled = true;        // only set in header entry
    std::optional<bool> CmbTCEnabled; // unset with mEnComodato
    bool TbrCargaEnabled = false, TbarImpEnabled = true;
    std::optional<bool> TbrCargaVisible;          // unset: left as it is
    std::array<std::optional<bool>, 8> botones{}; // TbrCargaCpte buttons 1 to 8 at 0 to 7
    bool FrmDetalleEnabled = false, FrmObservEnabled = false;
    std::optional<bool> exentos; // the three exemption boxes (checked), unset: left alone
    std::array<bool, 3> tabs{true, true, true};
};
// Enables the header fields in the state (txtfields[].Enabled) and says what the form applies.
SalidaDetalle DetalleOn(EstadoVentas &f, const EntradaDetalle &e, bool mEncabezadoBloqueado);

// ---- Point of sale --------------------------------------------------------------------------
// Whether this computer works in point-of-sale mode: "ModoTpv_" + the computer name (upper case,
// trimmed) "P" yes, "N" no, anything else as "ModoTPVConsFinal" = SI.
bool EsModoTrabajoTPV(const LectorAjuste &cfg, const QString &nombreMaquina);

// What the point-of-sale set-up needs of the program.
struct EntornoTPV {
    LectorAjuste cfg;
    std::function<void(const QString &clave, const QString &valor)> GrabaDfg;
    // The input box; nullopt when cancelled.
    std::function<std::optional<QString>(const QString &prompt, const QString &titulo)> InputBox;
    bool usaServidorTPV = false;
    bool mEnControladorFiscal = false;
    // The fiscal printer's point of sale for a base code (empty when none); unset: no printer.
    std::function<QString(const QString &fntc)> ProximoNumeroFiscal;
    QString fntc;
};
KD_SERVICIOS(EntornoTPV, GrabaDfg, InputBox, ProximoNumeroFiscal)
// The point-of-sale answer as four digits ("7" -> "0007"); empty for no answer or one that is not a
// whole number.
QString FormatoSucursal(const QString &respuesta);
// Prepares the point-of-sale number (asked once, stored) into the header field SUCURSAL and, with
// "TPV_PORINTERNET" = "NO", (re)opens the central connection gDB_DllServidorTPV on the settings.
// A clear "TPV_PASSWORD" is used and written back enciphered.
void VerificaTPVenta(EstadoVentas &f, const EntornoTPV &e);

// ---- Blank document -------------------------------------------------------------------------
// The values of one document that every blank document resets; the form keeps them.
struct VariablesDocumento {
    bool mGrabando = false; // set by the save command while it runs
    bool mEnAnalisisPresentacion = false;
    QString mClaveNCIngresada;
    bool mCargandoGrilla = false, mCargaDesdePendientes = false;
    QString mSaldoConValoresPendientesTexto = QStringLiteral("No Obtenido");
    bool mEsSolicitudCredito = false;
    int mCuotasSolicitudCredito = 0; // mScCuotas
    Moneda mScImporte;               // the credit application's amount
    QString mViajeObservaciones, mViajeFecha, mViajeChofer;
    bool mRepartoPorRemito = false;
    QString mFechaAnterior;
    std::array<double, 4> mPorcDescuento{};
    QString mCodigosAutorizacion; // mMotivoAutorizacion: authorisation motives ("02" credit)
    QString mCuentaAnterior;
    bool mEsCuentaProveedor = false;
    double mAlicIvaCpteOrigen = 0;
    bool mAgregando = false, mBorrando = false, mModificando = false;
    bool mDesdeOtroCpte = false, mDesdePendientes = false, mEncabezadoBloqueado = false;
    QString mCertificadoAvance, mZonaCliente;
    QString mDatosTransporte; // mTransporteNombre: the picked document's carrier, name in 1-100, address in
                              // 101-200
    bool mNPBloqueada = false, mNumeroAsignado = false;
    bool mBloqueoMarkUp = false;   // the order note is stored locked: a line is under its base mark-up
    bool mNPCargada = false;       // a stored order note was loaded for change
    std::int16_t mIdRepartoRM = 0; // the delivery trip of a stored document loaded for change
    std::int16_t mNroReparto = 0;  // the document's delivery run, saved with its header (mIdReparto)
    QString mMoneda = QStringLiteral("0");
    double mCotizacion = 0;
    // The credit check's amounts (also named mSaldoCuenta and mLimiteCredito); the text above is
    // its cache of the customer balance with pending values (mSaldoObtenido).
    Moneda mSaldoConValoresPendientes, mLimiteCredito;
    QString mCuentaPrincipal;
    bool mCreditoExcedidoAvisado = false; // mCreditoExcedido: the credit check refused
    bool mVentaContado = true;
};

// What a blank document needs of the program and the form.
struct EntornoBlanco {
    LectorAjuste cfg;
    std::function<QDate()> FechaServidor;
    QString gFechaOperativa, gTituloClientes, gTituloProveedores;
    bool fijarFecha = false, fijarCliente = false; // TbarImp buttons 2 and 3 pressed
    QString mSucursalActual;
    // ModGlobal::ObtieneDepositosUsuario for the logged-in user; unset: the warehouse stays as the
    // other steps leave it.
    std::function<QString()> ObtieneDepositosUsuario;
};
KD_SERVICIOS(EntornoBlanco, FechaServidor)

// What the form applies after the state's steps.
struct ResultadoBlanco {
    AjustesBlanco ajustes;
    QString Caption;
    int SelStartCuenta = 0;                        // caret in the account field
    QString foco = QStringLiteral("CmbTC");        // "CmbTC", or "IDCOND_CPRA_VTA" with the customer kept
    bool fijarFecha = false, fijarCliente = false; // the toggles after the order step
    bool ReposicionEnabled = true;
};

// The state's part of a blank document: settings, the document's variables, header texts (cleared;
// date, account prefix or kept customer, caption, point of sale, warehouse), the grid lock flags of
// the line area (when given) and the customer perception rate. The kept customer is validated with
// f.seams.CampoValida on the account field.
ResultadoBlanco DocumentoBlanco(EstadoVentas &f, VariablesDocumento &v, const EntornoBlanco &e,
                                AreaLineas *lineas = nullptr);

} // namespace Ventas
