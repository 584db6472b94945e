#pragma once
// The rules of the sales form's load that need no window: the launch value of the command line and
// the launch flags it sets, the document named by the "@" keys, the business settings the form keeps,
// the company captions and the operating date of a point of sale. The form (sales_ui) calls them in
// the order of its load and keeps what they give.
//
//   Ventas::LadoCuentas lado;
//   auto b = Ventas::BanderasDeLanzamiento(QStringLiteral("DevolucionProveedores"), &lado);
//   // b.mSoloRemitos and b.mDevolucionProveedores are true; lado.mVistaCuentas is "VT_Proveedores"

#include "platform/moneda.h"

#include <cstdint>
#include <functional>
#include <QDate>
#include <QString>

namespace Ventas {

// Reads one setting of group "DATOS" (ModGlobal::Cfg in the program: a missing key is one blank).
using LectorAjuste = std::function<QString(const QString &clave)>;
LectorAjuste LectorCfg();

// "= SI": the setting equals "SI" without regard to case (a missing setting gives false).
bool AjusteSi(const LectorAjuste &cfg, const QString &clave);

// The launch value carried by "@ParametroAdicional" in a command line handed over by another form:
// from the key (any case) to the first ";" after it, or to the end of the line; the part after "="
// trimmed. Empty when the key is absent.
QString ParametroAdicionalDeLinea(const QString &linea);

// The launch flags of the form, each one its own comparison with the launch value.
struct BanderasLanzamiento {
    bool mSoloRemitos = false;
    bool mRemitosReparto = false;
    bool mRemitoTR = false;
    bool mSoloNotasPedido = false;
    bool mModificacionRemitos = false;
    bool mModificacionPedidos = false;
    bool mModificacionRecepcion = false;
    bool mModificacionFacturas = false;
    bool mSoloNotasPedidoCD = false;
    bool mRemitoTransferencia = false;
    bool mDevolucionProveedores = false;
    bool mDebitosProveedores = false;
    bool mEDebitosProveedores = false;

    bool operator==(const BanderasLanzamiento &) const = default;
};

// The account side of the form: sales unless a supplier launch mode asks for the supplier tables.
struct LadoCuentas {
    QString mSistemaCpte = QStringLiteral("V");
    QString mTablaMotivos = QStringLiteral("V_TA_MotivoVta");
    QString mVistaCuentas = QStringLiteral("VT_ClientesVs");
};

// The flags of a launch value (whole-value comparisons without regard to case, the two supplier-debit
// prefixes, "idform" anywhere), with the account side they imply when lado is given. An unknown
// value sets no flag.
BanderasLanzamiento BanderasDeLanzamiento(const QString &parametro, LadoCuentas *lado = nullptr);

// The document named by the "@" keys of the effective command line.
struct CpteLineaComando {
    QString tipo; // "@TC" without its "*" or "#" mark
    QString sucursal, numero, letra, cliente;
    QString tipoForzado;              // "", "FP" ("*") or "TKFC" ("#")
    bool mCpteEnLineaComando = false; // a complete stored PR, NP, OT, RM or FP is named
    bool esRecepcion = false;         // "REC": the state caption and combo are shown
    bool descuentoFinanciero = false; // "@EsDescuentoFinanciero" is "1"
    Moneda importeAplicar;            // "@ImporteAplicarNCDF"
};
// A key's value ends at the first "|" after it; a key without one gives an empty value.
CpteLineaComando CpteDeLinea(const QString &linea);

// The business settings that the load reads into the form and the program-wide globals.
struct AjustesVentas {
    bool mEditaGrillaArticulos = true;
    std::int32_t mVigenciaPresupuestos = 15;
    std::int32_t gLenDescripcion = 100;
    bool mMostrarStockEnConsultas = false;
    QString gTipoEAN;
    QString gDecimalesEAN;
    bool mFacturacionPedidosQuenda = false;
    bool mNPSinAprobar = false;
    bool mFacturaNPPreparadasV = false;
    bool mDescargaStockxReparto = false;
    bool mMaestroArticuloCostoConIVA = false;
    bool mRevalorizaRemitos = false;
    QString mStkNivel[4]; // as stored; an empty stored text becomes "0"
    bool mTransporteCombustibles = false;
    bool mNoFacturaVencidos = false;
    QString mMotivoStockDefault;
    bool mAsignacionAutomaticaDeLoteING = false;
    double mPorcIVA = 0;
    double mPorcIVARec = 0;
    bool mChkStockDeposito = false;
    bool mFacturaNPPreparadas = false;
    bool mLimiteCreditoSoloAviso = false;
    bool mPideLugarEntrega = false;
    bool mVendedorObligatorio = false;
    bool mListaObligatorio = false;
    bool mPFValidaNumeroAlGrabar = false;
    bool mSoloPedidosPreparados = false;
    bool mRecargoTJTSinIVA = false;
    bool mConsultaPorCodigo = false;
};
// Words where a number is wanted read as 0 and then take their defaults. With the company's VAT
// condition 5 or 7 the two VAT rates are 0 and not read.
AjustesVentas LeeAjustesVentas(const LectorAjuste &cfg, std::int16_t condicionIvaEmpresa);

// The company panel: name, address with telephone, and this system's own credit.
struct CaptionsEmpresa {
    QString nombre, domicilio, credito;
};
CaptionsEmpresa CaptionsDeEmpresa(const LectorAjuste &cfg);

// The operating date of a point of sale ("DD/MM/YYYY"), empty on any other computer: "ModoTpv_" and
// the computer's name in upper case; "P" (any case) is a point of sale. With "FechaOperativaDiaria"
// = SI the server's date serves, otherwise the operator's dialog gives it.
QString FechaOperativa(const LectorAjuste &cfg, const QString &nombreMaquina,
                       const std::function<QDate()> &fechaServidor, const std::function<QString()> &dialogo);

} // namespace Ventas
