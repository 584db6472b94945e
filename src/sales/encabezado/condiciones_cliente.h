#pragma once
// What the sales header settles after a customer, a point of sale or a seller is accepted, without
// widgets: the warehouse, the sale condition agreed for the seller and the transfer price list
// (CargarDeposito), the empty price class and condition from the settings (OtrosDatos), the days a
// seller allows (CondicionVendedorValido), cash or current account at a point of sale
// (ConfirmaCondicionVenta), the due date of a condition (ObtieneVencimiento), the user's right on
// the condition (UsuarioModificaCondicionVenta) and the description labels of the coded fields
// (VerRelacion). The field validation calls them; the form hands over its state.
//
//   Ventas::LadoCondiciones lado{.mCuentaEsProveedor = doc.mEsCuentaProveedor};
//   Ventas::EntornoCondiciones e = Ventas::EntornoCondiciones::Programa();
//   e.ObtieneDepositosUsuario = [] { return ModGlobal::ObtieneDepositosUsuario(...); };
//   Ventas::CargarDeposito(estado, lado, e);
//   Ventas::OtrosDatos(estado, lado, e);
//   QString vence = Ventas::ObtieneVencimiento(estado, 999, QStringLiteral("5")); // "10/12/2025"

#include "sales/comun/arranque_ventas.h"

#include <cstdint>
#include <functional>
#include <QString>
#include <QStringList>

namespace ADODB {
class Recordset;
}

namespace Ventas {

class EstadoVentas;
struct VariablesDocumento;

// The form's state these routines read besides EstadoVentas.
struct LadoCondiciones {
    bool mCuentaEsProveedor = false;          // the header account is a supplier's (doc.mEsCuentaProveedor)
    QString mTipoLista = QStringLiteral("V"); // "C": purchase lists (supplier launch modes)
    bool mModoProveedores = false;            // EsModoProveedores: motives are purchase motives
};

// What the routines need of the program. The logged-in user (ModGlobal::gUsuarioLogeado) and the
// business unit (ModGlobal::gUnidadNegocio) are read where they are used.
struct EntornoCondiciones {
    LectorAjuste cfg; // group "DATOS": a missing key reads as one blank
    // ModGlobal::ObtieneDepositosUsuario for the logged-in user (the unit's own warehouse, not its
    // differences one): one warehouse code or ""; unset answers "".
    std::function<QString()> ObtieneDepositosUsuario;
    // ModGlobal::ExisteCliPro, read-only: true with the account's row (its branch row for a branch of
    // 1 or more) open in rs; unset finds no account.
    std::function<bool(const QString &vista, const QString &cuenta, int sucursal, ADODB::Recordset &rs)>
        ExisteCliPro;
    // Lib_ClsCons3.MenuOpciones: the chosen text, "" when the list closed without a choice.
    std::function<QString(const QString &titulo, const QStringList &opciones)> MenuOpciones;
    // FrmMvVadoza.EsModoTrabajoTPV; unset is false.
    std::function<bool()> EsModoTrabajoTPV;

    // The program's: the settings reader; the seams stay unset for the form to fill.
    static EntornoCondiciones Programa();
};

// The warehouse of the header: a seller with a warehouse imposes it; an empty one takes the user's
// (TA_USUARIOS), then the document type's (V_TA_CPTE) or "DEPOSITODEFAULT", then the business
// unit's. Then the condition the customer agreed for the document's seller (MA_CUENTASADIC slots 1
// to 5, the first slot naming the seller) replaces IDCOND_CPRA_VTA when it is neither Null nor
// empty. A bulk re-validation (mValidacionFinal) keeps both. Always: in a transfer delivery note to
// another business unit, IDLISTA takes the list of the account's branch for that unit. Database
// errors reach the caller (the field validation's trap); what was written stays.
void CargarDeposito(EstadoVentas &f, const LadoCondiciones &lado, const EntornoCondiciones &e);
// An empty CLASEPR takes "ClaseDePrecioDefault", an empty IDCOND_CPRA_VTA "CondicionVentaDefault",
// both as read; a supplier account's IDDEPOSITO takes the business unit's warehouse, even "".
void OtrosDatos(EstadoVentas &f, const LadoCondiciones &lado, const EntornoCondiciones &e);

// With "DiasSegunCV" = SI the days of the condition typed may not exceed those of the condition the
// customer's record pairs with the seller (the main seller first, then slots 1 to 5); the operator is
// told and the result is false. A condition the conditions table lacks raises (ErrorVB 13).
bool CondicionVendedorValido(EstadoVentas &f, const EntornoCondiciones &e);

// The options of the point-of-sale question, as shown.
inline const QString OpcionContado = QStringLiteral("C O N T A D O ");
inline const QString OpcionCuentaCorriente = QStringLiteral("C U E N T A   C O R R I E N T E ");
// At a point of sale, for an "FC", "eFC", "FP" or "TKFC" of a customer other than the final
// consumer: cash sets v.mVentaContado (mEsContado); current account puts the condition with the
// fewest positive days (the lowest code among equals) and clears it; "Cancelar" changes nothing.
void ConfirmaCondicionVenta(EstadoVentas &f, VariablesDocumento &v, const EntornoCondiciones &e);

// The due date of a document dated as the header FECHA: DiasCondicion days later in the short date
// form; with 999 days the day Vence of the next month of the first range (V_TA_CPRA_VTADIAS, by
// Hasta) that reaches the document's day, as "dd/m/yyyy" ("10/1/2025"), a Sunday moved to the
// Monday in the short date form. A due day past the end of that month falls on its last day. A
// condition without ranges, a day no range reaches, a FECHA that is no date or any failure give
// FECHA's text unchanged. Never raises.
QString ObtieneVencimiento(const EstadoVentas &f, std::int16_t DiasCondicion, const QString &CodigoCondicion);

// The user may change the sale condition: CondicionVenta of the user's TA_USUARIOS row; a user
// without a row or with the column Null may. A failed read denies it and is logged.
bool UsuarioModificaCondicionVenta(const QString &NombreUsuario);

// Each coded header field's description into its LblDesc label, in proper case ("..." for an empty
// field). A code its table lacks sets mHayError and tells the operator ("Codigo Inexistente, Tabla "
// and the table); the check goes on with the next label. For a quote, lblDescVencimiento shows the
// date "mVigenciaPresupuestos" days after a valid FECHA. A database failure ends the check without a
// message. Returns whether a code was missing (the form then selects the current field's text).
bool VerRelacion(EstadoVentas &f, const LadoCondiciones &lado, QString &lblDescVencimiento);

} // namespace Ventas
