#pragma once
// The card surcharge line of the sales form (AgregoRegargo) without widgets: the surcharge that the
// totals dialog accepted becomes a "Recargo" line of the other concepts, booked on the surcharge
// account, and the document is totalled again in card mode so that the open dialog shows it.
//
//   Ventas::EntornoRecargo e{cfg, ajustes.mRecargoTJTSinIVA, ajustes.mPorcIVA, {}};
//   Ventas::AgregoRegargo(f, doc, g1, g2, g3, totales, Moneda::desdeTexto("110,5"), e);

#include "platform/moneda.h"
#include "platform/servicios.h"
#include "sales/arranque/documento_blanco.h"

#include <functional>
#include <QString>

class clsTotales;
class GrillaFlex;

namespace Ventas {

// The arguments of clsTotales::Totalizar, in its order.
struct LlamadaTotalizar {
    GrillaFlex *MSFlexGrid1 = nullptr, *MSFlexGrid2 = nullptr, *MSFlexGrid3 = nullptr;
    QString CondIVACliente, Letra;
    bool ExIvaServicios = false, ExIvaArticulos = false, ExIvaOtros = false;
    bool MuestraFormTotales = false;
    QString Proveedor, CondicionCpra;
    bool SoloTotalizar = false;
    QString IDPercIB, IdPercIVA;
    bool Totalmanual = false;
    QString TcCtrol, Sucursal;
    bool TotalizaTarjeta = false;
};

struct EntornoRecargo {
    LectorAjuste cfg;               // group "DATOS", read at every call: CtaRecargo, CONDIVA
    bool mRecargoTJTSinIVA = false; // "cfgRecargoTJTSinIVA" = SI: the surcharge carries no VAT
    double mTasaIVAEmpresa = 0;     // the company's general VAT rate in percent (AjustesVentas::mPorcIVA)
    // The engine's Totalizar; unset: clsTotales::Totalizar itself.
    std::function<void(clsTotales &, LlamadaTotalizar &)> Totalizar;
};
KD_SERVICIOS(EntornoRecargo, Totalizar)

// The engine's own Totalizar with the call's arguments (what the program's card surcharge runs).
void TotalizarConMotor(clsTotales &totales, LlamadaTotalizar &l);

// The surcharge account: the setting CtaRecargo as read, "43101" when it is blank.
QString CuentaRecargo(const LectorAjuste &cfg);

// Adds the surcharge line to MSFlexGrid3 (a last row with an empty detail is reused) and totals
// the document again in card mode; the engine's credit application, when it reports one, is
// copied into v. An amount of 0 or below changes nothing. Traps nothing and shows nothing.
void AgregoRegargo(EstadoVentas &f, VariablesDocumento &v, GrillaFlex &MSFlexGrid1, GrillaFlex &MSFlexGrid2,
                   GrillaFlex &MSFlexGrid3, clsTotales &totales, const Moneda &ImporteTJT,
                   const EntornoRecargo &e);

} // namespace Ventas
