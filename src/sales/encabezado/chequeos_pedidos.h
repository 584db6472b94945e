#pragma once
// Order notes and the documents that take their lines from one:
// - ValidacionesNotasPedidos, when the number of a stored order note is typed: it names the documents
//   that already applied it (trips aside) and loads the note into the form, for viewing only when
//   it has been applied;
// - ValidaArticulosRemito and ValidaArticulosPedido, for an article typed into an invoice made from a
//   delivery note (refused when it is not one of the note's lines) or from an order note (asked);
// - HabilitaReposicion: the replenishment button of an order note to the distribution centre;
// - SentenciaSQL1: today's open order note of the user's unit that already holds an article.
//
//   Ventas::EntornoNotaPedido e{estado, doc.mEncabezadoBloqueado, doc.mCargaDesdePendientes};
//   e.GrabarEnabled = [&](bool b) { UtilJix1->GrabarEnabled(Valor(b)); };
//   ... (InicializaGrids, AsignarDatosComprobante, DetalleOn)
//   QString mensaje;
//   Ventas::ValidacionesNotasPedidos(e, mensaje);   // "0001" "00000012" "X" typed: loaded
//
// Keys, codes and accounts reach the database only as bound or quoted values.

#include "document/grilla/grilla_flex.h"
#include "document/servicios/clscmncptes.h"
#include "platform/ado/ado.h"
#include "platform/servicios.h"
#include "sales/comun/frmmvvadoza_estado.h"

#include <functional>
#include <optional>
#include <QDate>
#include <QString>

namespace Ventas {

// What the order-note load reads and writes of the form besides its state.
struct EntornoNotaPedido {
    EntornoNotaPedido(EstadoVentas &estado, bool &encabezadoBloqueado, bool &lineasBloqueadas)
        : f(estado), mEncabezadoBloqueado(encabezadoBloqueado), mCargaDesdePendientes(lineasBloqueadas)
    {
    }
    EstadoVentas &f;
    bool &mEncabezadoBloqueado;  // the loaded note's header stays disabled in line entry
    bool &mCargaDesdePendientes; // lines taken from another document are locked (cleared here)
    // The command bar's save command (UtilJix1.GrabarEnabled).
    std::function<void(bool)> GrabarEnabled;
    // The three grids laid out with no type, with the operator's widths back.
    std::function<void()> InicializaGrids;
    // The stored document's lines into the grids; unset: the document core's loader.
    std::function<void(ClsCmnCptes::ArgumentosCarga &)> AsignarDatosComprobante;
    // FrmMvVadoza.DetalleOn: the form into line entry.
    std::function<void(bool)> DetalleOn;
    GrillaFlex *MSFlexGrid1 = nullptr, *MSFlexGrid2 = nullptr, *MSFlexGrid3 = nullptr;
};
KD_SERVICIOS(EntornoNotaPedido, GrabarEnabled, InicializaGrids, AsignarDatosComprobante, DetalleOn)

// FrmMvVadoza.ValidacionesNotasPedidos, for the key in SUCURSAL, NUMERO and LETRA. The save command is
// enabled, then the links of the note to other documents (type "VJ" aside) are listed in Mensaje. A
// stored note is loaded: an applied one after the list is shown (with "No se podrá modificar el
// comprobante solamente podrá visualizarlo."), its save command disabled; its business unit becomes
// the user's (gUnidadNegocio) when it has one; its account is validated as if typed, its header
// locked and its lines unlocked. A key with no stored note loads nothing. Never refuses.
void ValidacionesNotasPedidos(EntornoNotaPedido &e, QString &Mensaje);

// FrmMvVadoza.ValidaArticulosRemito: true when the article (trimmed, as a code of 25) is a line of the
// delivery note AP_SucNroLetra; otherwise Mensaje says so. LrcsRemitos is closed on return.
bool ValidaArticulosRemito(const QString &Campo, const QString &AP_SucNroLetra, QString &Mensaje,
                           ADODB::Recordset &LrcsRemitos);

// FrmMvVadoza.ValidaArticulosPedido: true when the article is a line of the order note, or the
// operator accepts it when asked ("Facturación de Notas de Pedido"). LrcsPedido is closed on return.
bool ValidaArticulosPedido(const QString &Campo, const QString &AP_Sucursal, const QString &AP_Numero,
                           const QString &AP_Letra, ADODB::Recordset &LrcsPedido);

// FrmMvVadoza.HabilitaReposicion: unset for a type other than "NP" (nothing changes); otherwise
// whether the button "Reposicion" is enabled, which is when the account is the distribution
// centre's (letter case aside), and then print buttons 2 and 3 are pressed too.
std::optional<bool> HabilitaReposicion(const QString &FNTC, const QString &Cuenta,
                                       const QString &CuentaCtroDist);

// FrmMvVadoza.SentenciaSQL1: the query (id, IDCOMPROBANTE, Cantidad) of the open, unprepared, not
// annulled order notes of the day `Hoy` and the business unit that hold the article. The day is
// compared by date, whatever time FECHA holds.
ADODB::Sentencia SentenciaSQL1(const QString &Articulo, const QString &UnidadNegocio, const QDate &Hoy);

} // namespace Ventas
