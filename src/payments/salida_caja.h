#pragma once
// The cash movement voucher (window FrmSalidaCaja, "Movimientos de Caja"), without widgets: the
// business units the voucher may be filed under, the number proposal of its book, the lookups of
// its fields, the keys of the window, the check of each field and the write of the voucher as two
// entry lines of MV_ASIENTOS in one transaction.
//
//   const QStringList unidades = SalidaCaja::UnidadesNegocio(ModGlobal::gUsuarioLogeado);
//   const auto n = SalidaCaja::NumeroPropuesto(tc, SalidaCaja::UnidadDeEntrada(unidades.value(0)));
//   SalidaCaja::Comprobante c; ... c.Importe = "100"; ...
//   const auto r = SalidaCaja::Graba(c);    // r.estado: Grabado, Rechazado or Duplicado

#include "platform/valor.h"

#include <optional>
#include <QString>
#include <QStringList>

namespace SalidaCaja {

// ---- Form -------------------------------------------------------------------------------------

// The data fields of the voucher's boxes, in the order of the whole-voucher check.
QStringList CamposDelComprobante();
inline constexpr const char *ConceptoInicial = "Egreso de caja";

// The entries of the business-unit list for the user: the user's unit (the table's first one when
// the user has none), then the units whose code begins with "A" but that one, in code order. An
// entry is the code in four characters, a blank and the description. The first read that fails is
// shown to the operator with its cause (and logged) and leaves the list as far as it got.
QStringList UnidadesNegocio(const QString &usuario);
// The unit of an entry: its first four characters, trimmed.
QString UnidadDeEntrada(const QString &entrada);

// The point of sale, number and letter proposed from the book of the type and unit, and whether
// the operator may change them.
struct Numeracion {
    QString Sucursal, Numero, Letra;
    bool Modifica = false;
};
Numeracion NumeroPropuesto(const QString &TC, const QString &UNegocio);

// The lookup of a box's tag: its table and condition (fixed texts). The payment-means box offers
// the accounts that have a payment means, the counter-account the cash and bank accounts without
// one. No table: no lookup ("FECHA" is the date picker).
struct Consulta {
    QString tabla;
    QString condicion;
};
std::optional<Consulta> ConsultaDeCampo(const QString &dataField, const QString &tag);

// What a key does at the window's level: with the search list showing only F5 counts (its typed
// text goes into the field, then the lookup); hidden, F2 saves, F5 looks up, Esc leaves.
enum class Accion { Ninguna, Grabar, Consultar, Salir, CopiarBusquedaYConsultar };
Accion AccionDeTecla(int tecla, bool busquedaVisible);
// Whether the key confirms a field (Enter, F5 where no lookup applies).
bool ConfirmaCampo(int tecla);

// ---- Checks -----------------------------------------------------------------------------------

// The check of one field. Refused: the message ("KD - Aviso al Usuario", critical); a read that
// fails refuses with the failure's own message (and logs it). Accepted: the text in its stored form
// and the description for its label, when the field has one.
struct Verificacion {
    bool ok = true;
    QString mensaje;
    QString texto;
    std::optional<QString> descripcion; // the label's text (also "..." on a refusal)
};
Verificacion ValidaCampo(const QString &dataField, const QString &texto);
inline constexpr const char *TituloAviso = "KD - Aviso al Usuario";

// ---- Write ------------------------------------------------------------------------------------

struct Comprobante {
    QString TC, Sucursal, Numero, Letra;
    QString Fecha;        // dd/mm/yyyy
    QString Cuenta;       // payment means
    QString CuentaContra; // counter-account
    QString Importe;      // as typed
    QString Concepto;
    QString Tipo;      // "INGRESOS" (any case) is income
    QString UNegocio;  // the unit's code
    QString Recepcion; // a delivery run's identifier, or empty
    QString Caja, Usuario;
};

struct Grabacion {
    enum Estado { Grabado, Rechazado, Duplicado } estado = Rechazado;
    // Rechazado: what to show after the rollback (empty when nothing is to be shown).
    QString mensaje, titulo;
    int botones = 0;
    // Grabado: the number taken (it may differ from the one shown) and the entry number.
    QString Sucursal, Numero, Letra;
    std::int32_t Asiento = 0;
};

// Stores the voucher in one transaction: its number under its book's lock, the entry number under
// its own lock, the two lines, the link row (with a delivery run), the book's counter; the
// reconciliation lock checked inside, silently. A duplicate key gives Duplicado.
Grabacion Graba(const Comprobante &c);
// The reconciliation lock on the voucher's two lines, with its message: false when refused.
bool ConciliacionPermite(const Comprobante &c);

} // namespace SalidaCaja
