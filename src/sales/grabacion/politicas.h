#pragma once
// The business-policy checks of a sales document before it is saved, without widgets: the
// authorisation requests of the broken policies (ClaveAutorizacion and the audit table MA_CLAVEPIN),
// the overdue-documents list of the customer (FiltroCptesVencidos), the credit-limit filter of the
// save (FiltroCreditoExcedido), the pre-save checks (ValidacionesPrevias), the payment means a cash
// condition requires (ValidaCondCpraFinal), the lots of a line that carry a quantity (LotesReales)
// and the form's recordset on its table (AbrirRecordset).
//
//   Ventas::DialogoClaveAutorizacion::Mostrar mostrar = [](Ventas::DialogoClaveAutorizacion &d) {
//       d.EnviarSolicitud(); ... d.LeerRespuesta();              // the dialog's buttons
//   };
//   if (!Ventas::ClaveAutorizacion(QStringLiteral("FC"), id, area.MSFlexGrid2, doc.mCodigosAutorizacion,
//                                  mostrar))
//       mensaje = ...;                                            // not authorised
//
// Every value reaches SQL quoted by the data layer's helpers or bound; nothing asks the operator
// while a transaction is open: the save runs these checks before its transaction begins.

#include "document/grilla/grilla_flex.h"
#include "platform/ado/ado.h"
#include "platform/servicios.h"
#include "sales/comun/documento_venta.h"
#include "sales/comun/frmmvvadoza_estado.h"
#include "sales/escritura/grabacion_cpte.h"
#include "sales/escritura/operador_grabacion.h"

#include <array>
#include <functional>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <vector>

class DB_Dll;

namespace Ventas {

// ---- Policy codes and their texts -------------------------------------------------------------
inline constexpr const char *MotivoStockMinimo = "00";
inline constexpr const char *MotivoMarkUp = "01";
inline constexpr const char *MotivoCredito = "02";
inline constexpr const char *MotivoDescuento = "03";
// The text of a policy code in the request list: "STOCK BAJO EL MINIMO", "MARKUP INFERIOR AL BASE",
// "CREDITO EXCEDIDO", "Facturación por encima del descuento máximo permitido", "OTROS" for any other.
QString TextoMotivo(const QString &codigo);

// ---- The audit table MA_CLAVEPIN ----------------------------------------------------------------
// Today's date as "dd/mm/yy" and the time as "hh:mm", as the authorisers outside the program read them.
QString FechaClave(const QDateTime &momento);
QString HoraClave(const QDateTime &momento);
// The credit row of a credit excess that the configuration lets through (authorised, "02",
// "Credito Excedido", the automatic-authorisation text and the user), for the save batch, its values
// bound.
ADODB::Sentencia SentenciaCreditoExcedido(const QDateTime &momento, const QString &TC,
                                          const QString &IdComprobante, const QString &Usuario);

// One item of the request list (list view Lvw): its key "A n", its text ("NO", or "SI" once
// authorised) and the sub-items 1 to 9 (index 0 unused).
struct ItemClave {
    QString Key;
    QString Text;
    std::array<QString, 10> SubItems;
};
// A column of the list: its header and its width in capital letters "X" of the form's font.
struct ColumnaClave {
    QString Text;
    int AnchoX = 0;
};
// Sub-item positions of the request list.
namespace SubClave {
inline constexpr int FechaHora = 1, Motivo = 2, Mensaje = 3, TC = 4, Comprobante = 5, Articulo = 6,
                     Descripcion = 7, Responsable = 8, FechaRespuesta = 9;
}

// The authorisation dialog frmClaveAutorizacion without its window: the members the sales form sets
// and reads, and what its buttons do. The window (sales_ui) shows the list and runs these. Each
// request builds a new dialog, and with it a new PIN that stays while the dialog lives and takes at
// most RespuestasPorPIN wrong answers: then it is spent and a new one is drawn.
class DialogoClaveAutorizacion {
public:
    using Mostrar = std::function<void(DialogoClaveAutorizacion &dialogo)>;

    // Draws the PIN: two groups of four digits (1000 to 9999) from the system's secure random source.
    DialogoClaveAutorizacion();

    // The wrong answers one PIN takes before it is spent.
    static constexpr int RespuestasPorPIN = 3;

    QString TC;            // set before it is shown
    QString IdComprobante; // set before it is shown
    int View = 3;          // report view
    std::vector<ColumnaClave> ColumnHeaders;
    std::vector<ItemClave> ListItems;
    int mItem = -1;  // the item being filled (its index)
    bool OK = false; // read after it closes
    // Who is told of the request sent and of a wrong answer; null: operadorSinFormulario().
    OperadorGrabacion *operador = nullptr;

    // The PIN read to the supervisor: "PIN: G1-G2" (label lblPIN).
    QString PIN() const;
    const QString &Grupo1() const { return m_grupo1; }
    const QString &Grupo2() const { return m_grupo2; }
    // Set by the last reading of the answers when it found every item authorised.
    bool TodosAutorizados() const { return m_todosAutorizados; }

    // "Enviar Solicitud   >>>": one request row per item, stored once however often it is sent
    // (insert when absent), then "Solicitud de Autorizacion enviada...!". A failing statement raises.
    void EnviarSolicitud(DB_Dll &db, const QDateTime &ahora);
    // "Leer Respuesta <<<": each item's row; Autorizado 1 turns the item "SI" with the authoriser in
    // sub-item 8, a row with another value "NO"; an item never sent stays as it is. Afterwards
    // TodosAutorizados tells whether every item had its row authorised.
    void LeerRespuesta(DB_Dll &db);
    // The accept button. After a reading that found everything authorised: OK, nothing read or
    // written. Otherwise the manual answer: ClaveP1 is the authoriser's user ID, who must be an
    // administrator (Administrador or ADMINCENTRAL), and ClaveP2 "-" ClaveP3 must be the code
    // ModGlobal::CalculaClaveAutorizacion gives for the PIN (letter case aside). A right answer stores
    // the requests not sent yet and marks every request row of the document authorised by hand under
    // the authoriser's name (one transaction), reads the answers again and sets OK. Any fault in the
    // answer writes nothing to the requests, sets OK false and tells "Error en la Clave o faltan
    // autorizaciones"; it is written to the action log (action ER, with the PIN, the count and the
    // authoriser's ID typed, never the code). The third wrong answer to one PIN spends it: a new PIN is
    // drawn and the message reads it, so that no PIN can be tried without end.
    // True when OK: the window closes.
    bool Aceptar(DB_Dll &db, const QString &ClaveP1, const QString &ClaveP2, const QString &ClaveP3,
                 const QDateTime &ahora);

    // The values of the request row of an item: IDARTICULO (sub-item 6 trimmed, in its 25-character
    // code form), MOTIVO (sub-item 2 trimmed) and Mensaje_1 (sub-items 6, 7 and 4 trimmed, each
    // followed by a blank).
    static QString ArticuloDe(const ItemClave &item);
    static QString MotivoDe(const ItemClave &item);
    static QString MensajeDe(const ItemClave &item);

private:
    void sortearPIN();

    QString m_grupo1, m_grupo2;
    int m_errados = 0; // wrong answers to the current PIN
    bool m_todosAutorizados = false;
};

// ClaveAutorizacion: whether the document may go on. Only "FC", "ND", "RM" and "FP" ask;
// with no article line of the document carrying a policy code and no pending reason, nothing is
// asked. Otherwise the request list is built (the credit request when the reason holds "02", then one
// per coded line; only the discount request of the line at the grid's current row, filaActual, when
// the reason is "03"), the
// dialog is shown through `mostrar` and its OK is the result. FechaServidor gives the server's date
// and time of the list's sub-item 1 (unset: ModGlobal::FechaServidor); `ahora` the local time.
bool ClaveAutorizacion(const QString &TC, const QString &SucNroLetra, const DocumentoVenta &documento,
                       int filaActual, const QString &mMotivoAutorizacion,
                       const DialogoClaveAutorizacion::Mostrar &mostrar,
                       const std::function<QDateTime()> &FechaServidor = {});

// ---- Overdue documents -------------------------------------------------------------------------
struct EntradaVencidos {
    bool mNoFacturaVencidos = false; // the form's copy of "NoFacturaVencidos"
    bool gUsaServidorTPV = false;
    DB_Dll *servidorTPV = nullptr;         // the point-of-sale server object (its gOpenFlag tells it is open)
    DB_Dll *principal = nullptr;           // the main database object
    QString CuentaConsumidorFinal;         // the setting "CuentaConsunmidorFinal"
    QString TC;                            // the base type
    QString Cuenta;                        // the header's account text, untrimmed
    QString Vendedor;                      // the header's seller text
    QString Condicion;                     // the header's sale-condition text
    QDate Hoy;                             // the server's date
    OperadorGrabacion *operador = nullptr; // who is shown the list; null: operadorSinFormulario()
};
// FiltroCptesVencidos: lists the customer's overdue documents (up to ten) in an
// information box "Atención" and returns true when it did. Off, or the final-consumer account on the
// point-of-sale server: false without a query. Any failure ends it at once, without a message,
// with what the result held.
bool FiltroCptesVencidos(const EntradaVencidos &e);
// One line of the list: "TC Sucursal-NumeroLetra $ " and the amount's plain text aligned in 14.
QString LineaVencido(const QString &TC, const QString &Sucursal, const QString &Numero, const QString &Letra,
                     const Valor &Importe);

// ---- Credit limit at the save ------------------------------------------------------------------
struct EntradaCreditoFiltro {
    QString TC;            // the base type
    QString Cuenta;        // the header's account text
    QString Condicion;     // the header's sale-condition text
    QString IdComprobante; // the trimmed join of SUCURSAL, NUMERO and LETRA
    bool mLimiteCreditoSoloAviso = false;
    bool gPideClaveLimiteCredito = false;
    QString Usuario; // gUsuarioLogeado
    QDateTime Ahora; // the local date and time of the credit row
    // The credit rule with the account text: true when the document exceeds the credit and the
    // rule refuses it (its notices told).
    std::function<bool(QString &Cuenta)> CreditoExcedido;
    // The days of the condition (DatosTabla on V_TA_Cpra_Vta); unset: the main database's.
    std::function<Valor(const QString &Condicion)> DiasCondicion;
    // Who is told and asked (operador_grabacion.h); null: operadorSinFormulario().
    OperadorGrabacion *operador = nullptr;
};
KD_SERVICIOS(EntradaCreditoFiltro, CreditoExcedido)
// FiltroCreditoExcedido: true when the save may go on; mErrorValidacion takes the
// negation. SqlCreditoExcedido receives the credit row when the operator goes on past an exceeded
// credit. Traps nothing.
bool FiltroCreditoExcedido(const EntradaCreditoFiltro &e, ADODB::Sentencia &SqlCreditoExcedido,
                           bool &mErrorValidacion);

// The credit rule of the save over its document: the customer's row and balance read through
// g.credito, against the document's total less its collection (EvaluaCredito). Its notices go to
// the save's operator, those under the key policy not while validando (the whole document
// validated by program); the reason "02" lands in g.documento.motivoAutorizacion, and what the rule
// found in g.mCredito (set whenever the rule ran). The launch modes that modify a delivery note or an invoice
// check nothing. True when the rule refuses the document.
bool CreditoDelDocumento(GrabacionVentas &g, QString &Cuenta, bool modificacion, bool validando);

// The same filter on a save's inputs: the document's base type, account, condition and key, the
// "notice only" setting and the launch and validation flags handed down with the save's inputs, the
// program's key setting, user and clock, and the credit rule over the document
// (CreditoDelDocumento); the operator of the save (g.Operador()) is told and answers the notices.
bool FiltroCreditoExcedido(GrabacionVentas &g, ADODB::Sentencia &SqlCreditoExcedido, bool &mErrorValidacion);

// ---- Pre-save checks ---------------------------------------------------------------------------
struct EntradaPrevias {
    QString TC;                 // the base type
    bool esElectronica = false; // the selected type is an electronic one
    QString mMotivoStockDefault;
    int mNroMoneda = 1; // position of the chosen currency, from 1
    QString LblDestinoDefault;
    // The setting of the group "DATOS" ("DEPOSITODEFAULT").
    std::function<QString(const QString &clave)> Cfg;
    // ModGlobal.ObtieneDepositosUsuario for the logged-in user; unset: none.
    std::function<QString()> ObtieneDepositosUsuario;
    // ClaveAutorizacion with the base type and the identifier.
    std::function<bool(const QString &TC, const QString &SucNroLetra)> ClaveAutorizacion;
    // Who is told that the number was refused (operador_grabacion.h); null: operadorSinFormulario().
    OperadorGrabacion *operador = nullptr;
};
KD_SERVICIOS(EntradaPrevias, Cfg, ClaveAutorizacion)
// ValidacionesPrevias on the document being saved (its point of sale, number, letter
// and warehouse): every check in order, the message of the last that fails in Mensaje; true when
// none failed. An electronic document whose identifier is stored loses its number (the operator's
// DescartaNumero); mLrcsFormulario is left on the row found, looked up with its values bound.
// Traps nothing.
bool ValidacionesPrevias(const DocumentoVenta &d, const EntradaPrevias &e, ADODB::Recordset &mLrcsFormulario,
                         QString &Mensaje);
// The same checks on a save's inputs: the document, the header state's settings, the save's
// settings reader (its stock settings' one) and the user's warehouses; the authorisation key and
// the refused number go to the save's operator. The stored row found is looked up on a recordset
// of its own.
bool ValidacionesPrevias(const GrabacionVentas &g, QString &Mensaje);

struct EntradaCondicionFinal {
    bool mGeneracionQuenda = false;
    bool mTienePagos = false; // the document is paid on the spot
    bool mPasoGrabacion = false;
    bool gMaderera = false;
    QString lblTC;       // the applied document's type
    QString AP_SUCURSAL; // the applied document's point of sale
    // The days of the condition (DatosTabla on V_TA_Cpra_Vta); unset: the main database's.
    std::function<Valor(const QString &Condicion)> DiasCondicion;
    // Who is told and asked (operador_grabacion.h); null: operadorSinFormulario().
    OperadorGrabacion *operador = nullptr;
};

// ValidaCondCpraFinal: true when the save may go on; a cash condition without payment
// means refuses ("Segun condición de venta informada, deberá Ingresar los Medios de Pago") and sets
// lHayError.
// The same on the document being saved: its payments, applied document and pass-over flags, the
// timber-yard edition of the program, the operator told.
bool ValidaCondCpraFinal(const DocumentoVenta &d, const QString &TC, const QString &CondVta, bool &lHayError,
                         OperadorGrabacion &operador);
bool ValidaCondCpraFinal(const QString &TC, const QString &CondVta, bool &lHayError,
                         const EntradaCondicionFinal &e);

// LotesReales: the lots of the lot list (the text before the marker CHR(255) of each
// item, in its 25-character form) whose quantity at the same position is not 0, joined by ";".
// An item without its marker raises error 5 to the caller's trap.
QString LotesReales(const QString &LoteSerieNVO, const QString &CantidadesNvo);

// AbrirRecordset: the form recordset opened afresh, read-only and forward-only, on the
// first row of the table (a name from code). An error goes to the data layer's error box under
// "Abrir Recordser": Retry opens again; anything else leaves the recordset as the failed open left it.
void AbrirRecordset(const QString &lTablaActiva, ADODB::Recordset &mLrcsFormulario);

} // namespace Ventas
