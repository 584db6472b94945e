#pragma once
// The header code fields of the sales form: the sale motive (IdMotivoVta), the identity-document
// type (DOCUMENTOTIPO), the warehouse (IdDeposito) and the province (IDPROVINCIA). Each runs the
// frame's code-table check against the table of its box's Tag; the sale motive must then have VAT
// accounts for the customer's VAT condition (ValidaMotivoVenta), and a changed warehouse is copied
// into the article lines unless each line carries its own. They register in the frame's dispatch
// table (orders 9, 10, 11 and 19).
//
//   auto ramas = Ventas::RamasCodigos::instalar(validacion);
//   ramas->estado.mPideDepositoEnCptes = false;
//   validacion.CampoValida(campoDeposito);   // "2" after "1": column 6 of the filled lines is "2"

#include "sales/encabezado/campo_valida.h"

#include <functional>
#include <memory>
#include <QString>

namespace Ventas {

class EstadoVentas;

// FrmMvVadoza.ValidaMotivoImputacion: the document can be imputed to accounts. A motive (trimmed,
// not empty) must have a row in V_TA_INPUT_VADOZA for the VAT condition of the header's
// CONDICIONIVA (V_TA_INPUT_COMPRAS and the purchase wording when proveedores: the account is a
// supplier's); no motive needs the header's CodigoImputacion, which passes without a query. False
// with the refusal in Mensaje. Motive and condition reach the query as bound values.
//
//   QString m;
//   if (!Ventas::ValidaMotivoImputacion(QStringLiteral("1"), m, estado, Ventas::EsModoProveedores(estado)))
//       ... // m: "No se han informado Cuentas para asignar al Motivo de Venta ..."
bool ValidaMotivoImputacion(const QString &motivo, QString &Mensaje, const EstadoVentas &f, bool proveedores);

// Form state the branches read and write besides EstadoVentas.
struct EstadoCodigos {
    QString mUltimoDeposito;           // the warehouse last accepted; never cleared
    bool mPideDepositoEnCptes = false; // "PideDepositoEnCptes" SI: each line keeps its own warehouse
};

struct ServiciosCodigos {
    // FrmMvVadoza.ValidaMotivoVenta: the motive has accounts for the customer's VAT condition (an
    // empty one needs an imputation account); false with the refusal in Mensaje. Empty: the motive
    // is not checked further.
    std::function<bool(const QString &motivo, QString &Mensaje)> ValidaMotivoVenta;
};

class RamasCodigos {
public:
    explicit RamasCodigos(ValidacionCampos &v);

    ValidacionCampos &v;
    EstadoCodigos estado;
    ServiciosCodigos servicios;
    // Run before each branch call: the form brings estado up to date.
    std::function<void(EstadoCodigos &estado)> actualizaEstado;

    // Branches owned by the validation itself: registered, kept alive by its dispatch table.
    static std::shared_ptr<RamasCodigos> instalar(ValidacionCampos &v);

    void MotivoVenta(LlamadaCampo &c);
    // DOCUMENTOTIPO and IDPROVINCIA: the code-table check alone.
    void SoloTabla(LlamadaCampo &c);
    void Deposito(LlamadaCampo &c);
};

} // namespace Ventas
