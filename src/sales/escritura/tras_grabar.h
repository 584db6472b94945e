#pragma once
// What follows the save of a sales document once its transaction committed: the order note's save
// batch replayed on the point-of-sale server (GrabaEnServerRemoto), the order copied to the central
// server (verificarEnvioRemoto), the document and its receipt printed (ImprimirCpte), and the
// document handed to the e-mail form (VerificaMail). None of them can undo the saved document.
//
//   Ventas::EstadoTrasGrabar t;
//   t.FNTC = QStringLiteral("NP");
//   t.servidorTPV = &gDB_DllServidorTPV();
//   t.servicios = &serviciosTrasGrabar;                 // the form's (ServiciosTrasGrabar below)
//   Ventas::GrabaEnServerRemoto(t, guion);              // the save's statements with their values
//   Ventas::verificarEnvioRemoto(t, tc, id);            // "Pedido enviado a servidor central."
//   Ventas::ImprimirCpte(t, sucNroLetra, astSuc, astNro, astLetra);
//   Ventas::VerificaMail(t, documentoMail);             // in the save command, at the end

#include "platform/moneda.h"
#include "platform/servicios.h"
#include "sales/comun/arranque_ventas.h"
#include "sales/comun/documento_venta.h"
#include "sales/escritura/operador_grabacion.h"
#include "startup/configuracion.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <QString>
#include <QStringList>

class DB_Dll;

namespace Ventas {

struct VentaAsiento;

// Launch mode "AUTOCptes": the program saves the automatic instalment documents.
extern bool gModoAutoCptes;

// The e-mail form FrmEnviar as the sales form hands it a saved document: its automatic-sending box,
// whether it shows the message before sending, its subject (text box 2) and message (text box 3),
// and the routine that prepares and sends the document's message. The form keeps what it is given.
struct FrmEnviarDocumento {
    int ChkAutomatico = 0; // "ENVIO AUTOMATICO": 1 ticked, 0 clear
    bool MostrarAntes = true;
    QString txtAsunto;  // txtfields(2)
    QString txtMensaje; // txtfields(3)
    // FrmEnviar.VerificaeMail(Cuenta, TC, IdComprobante, PorPantalla, ForzarEnvio, eMailFijo).
    std::function<void(const QString &Cuenta, const QString &TC, QString &IdComprobante, bool PorPantalla,
                       bool ForzarEnvio, const QString &eMailFijo)>
        VerificaeMail;
};

// The program's e-mail form as the sales form hands it documents: one, as the form itself is one.
// The program installs its VerificaeMail (the messaging subsystem's): a hook, so the program does not
// start without it; while it is unset (tests) a saved document is not mailed.
FrmEnviarDocumento &FrmEnviarDelPrograma();

// Routines of the printing, receipts and messaging subsystems that the steps after the commit call.
// Their one implementation is the sales form's (TrasGrabarFormulario, sales/formulario/
// tras_grabar_formulario.h), which hands each to the routine the program installed; a state with
// none (EstadoTrasGrabar::servicios null) passes every step over: nothing printed, copied or mailed.
// Tests script them with prueba::TrasGrabarDePrueba (tests/sales/tras_grabar_prueba.h).
//
//   TrasGrabarFormulario propios(cuentas);     // the form's
//   estadoTrasGrabar.servicios = &propios;
//   Ventas::ImprimirCpte(estadoTrasGrabar, sucNroLetra, astSuc, astNro, astLetra);
class ServiciosTrasGrabar {
public:
    virtual ~ServiciosTrasGrabar() = default;
    // ModGlobal.GeneraAuxiliarComprobante: type, point of sale, number, letter, complement and the
    // separation lines between sections (the call's seven empty texts and False are the print
    // layer's).
    virtual void GeneraAuxiliarComprobante(const QString &TC, const QString &Sucursal, const QString &Numero,
                                           const QString &Letra, const QString &Complemento,
                                           int LineasSeparacion) = 0;
    // ModGlobal.ImprimirComprobante: type, 13-character identifier, complement, the first and the
    // second text list (the call's True, False, two empty texts, False and False are the print
    // layer's).
    virtual void ImprimirComprobante(const QString &TC, const QString &SucNroLetra,
                                     const QString &Complemento, QStringList &Lista1,
                                     QStringList &Lista2) = 0;
    // IMP_Recibos.GeneraAuxiliarRecibo_PagoCobranza: type "CBCT", the receipt's point of sale, number
    // and letter, an empty text, the list it fills for the print driver, copies per page and items;
    // Fallo set when the receipt's rows were left incomplete (no receipt is printed then).
    virtual void GeneraAuxiliarRecibo_PagoCobranza(const QString &TC, const QString &Sucursal,
                                                   const QString &Numero, const QString &Letra,
                                                   const QString &Vacio, QStringList &Lista, int Copias,
                                                   int Items, bool &Fallo) = 0;
    // modTropas.EnviaCpteServidorRemoto: true when the copy reached the central server; ErrorEnBase
    // set when the central database refused it (the routine showed its own message then).
    virtual bool EnviaCpteServidorRemoto(const QString &TC, const QString &IdComprobante,
                                         bool &ErrorEnBase) = 0;
    // The e-mail form the saved document is handed to; null: not mailed.
    virtual FrmEnviarDocumento *FrmEnviar() = 0;
    // Lets queued window events run (the label repaints).
    virtual void DoEvents() = 0;
    // ModGlobal.LiberaAplicacionesNotaCredito: applied document's type and key, the credit note's
    // total, key and type; it asks the operator whether the note cancels the whole document and then
    // frees what it had taken.
    virtual void LiberaAplicacionesNotaCredito(const QString &AP_TC, const QString &AP_SucNroLetra,
                                               Moneda Total, const QString &SucNroLetra,
                                               const QString &TC) = 0;
    // ModPuntos.ImprimeCuponesDescuento: type, key, test mode, who is told of a failure.
    virtual void ImprimeCuponesDescuento(const QString &TC, const QString &IdComprobante, bool Prueba,
                                         OperadorGrabacion &operador) = 0;
    // ModConstructora.ActualizaPreciosInsumos: type, key, ask flag, who is asked.
    virtual void ActualizaPreciosInsumos(const QString &TC, const QString &IdComprobante, bool Preguntar,
                                         OperadorGrabacion &operador) = 0;
    // The mouse pointer: true the hourglass, false the default one.
    virtual void PunteroOcupado(bool Ocupado) = 0;
};

// The routines of a state with none: each passes over (no copy reached the server, no e-mail form,
// a receipt's rows not prepared are not a failure).
ServiciosTrasGrabar &sinServiciosTrasGrabar();

// The print layer's fill run of the print work table for one saved document (hook
// "Ventas::GeneraAuxiliarComprobante"), with the arguments of ServiciosTrasGrabar's routine. The
// program installs it at start (a seam, as the print layer is built apart); the sales form's
// ServiciosTrasGrabar calls it. Where none is installed (a
// test) nothing is prepared; once hooks are required that is an error naming the hook.
using RutinaGeneraAuxiliar =
    std::function<void(const QString &TC, const QString &Sucursal, const QString &Numero,
                       const QString &Letra, const QString &Complemento, int LineasSeparacion)>;
void fijarGeneraAuxiliarComprobante(RutinaGeneraAuxiliar rutina);

// The copy of a saved order note to the point-of-sale server (modTropas.EnviaCpteServidorRemoto),
// installed by the program; the sales form's ServiciosTrasGrabar calls it. Unset: the form says
// that the option is not built.
using RutinaEnviaCpteServidorRemoto =
    std::function<bool(const QString &TC, const QString &IdComprobante, bool &ErrorEnBase)>;
void fijarEnviaCpteServidorRemoto(RutinaEnviaCpteServidorRemoto rutina);
const RutinaEnviaCpteServidorRemoto &rutinaEnviaCpteServidorRemoto();
void GeneraAuxiliarComprobante(const QString &TC, const QString &Sucursal, const QString &Numero,
                               const QString &Letra, const QString &Complemento, int LineasSeparacion);

// The print driver for one saved document (hook "Ventas::ImprimirComprobante"), with the arguments
// of ServiciosTrasGrabar's routine. The program installs the print layer's; where none is installed
// (a test) nothing is printed; once hooks are required that is an error naming the hook.
using RutinaImprimirComprobante =
    std::function<void(const QString &TC, const QString &SucNroLetra, const QString &Complemento,
                       QStringList &Lista1, QStringList &Lista2)>;
void fijarImprimirComprobante(RutinaImprimirComprobante rutina);
void ImprimirComprobante(const QString &TC, const QString &SucNroLetra, const QString &Complemento,
                         QStringList &Lista1, QStringList &Lista2);
// The receipts' fill run of the print work table for one receipt (hook
// "Ventas::GeneraAuxiliarRecibo_PagoCobranza"), with the arguments of ServiciosTrasGrabar's routine.
// The program installs it; the sales form hands it to its steps after a save. Where none is
// installed (a test) nothing is prepared and the receipt counts as failed; once hooks are required
// that is an error naming the hook.
using RutinaGeneraAuxiliarRecibo = std::function<void(
    const QString &TC, const QString &Sucursal, const QString &Numero, const QString &Letra,
    const QString &CuentaFiltro, QStringList &Formulas, int Copias, int Items, bool &Fallo)>;
void fijarGeneraAuxiliarRecibo(RutinaGeneraAuxiliarRecibo rutina);
void GeneraAuxiliarRecibo_PagoCobranza(const QString &TC, const QString &Sucursal, const QString &Numero,
                                       const QString &Letra, const QString &CuentaFiltro,
                                       QStringList &Formulas, int Copias, int Items, bool &Fallo);

// The receipt of a cash sale as its step left it: the payment totals handed to the fiscal printer,
// and its entry's number and last line, which a rounding line after a printer's adjustment follows.
// The receipt's key is the save's AstSuc, AstNro and AstLetra.
struct ReciboTrasGrabar {
    QString TC = QStringLiteral("CBCT"); // the receipt's type
    Moneda TotalEfectivo, TotalCheques, TotalTarjetas;
    QString NombreTarjeta;
    double NumeroAsiento = 0;
    std::int16_t Secuencia = 0;
};

// What the steps read and leave of the sales form.
struct EstadoTrasGrabar {
    QString FNTC;                         // the form's base type
    bool mModoFacturaElectronica = false; // the save command prints electronic documents itself
    bool mSoloNotasPedidoCD = false;      // launch mode "SoloNotasPedidoCD"
    int TbarImp1 = 0;                     // print switch of the type (1 pressed)
    int TbarImp5 = 0;                     // e-mail switch of the type (1 pressed)
    QString LblDestinoDefault;            // "Destino: ..." as the field validation left it
    bool mImprimirRecibo = false;         // the totals engine's receipt request
    QString LblMsj;                       // state of the point-of-sale server
    QString lblDetalle;                   // progress of printing
    // A setting of the group "DATOS" (a missing key reads as one blank); unset: ModGlobal::Cfg.
    LectorAjuste cfg;
    // The auxiliary value (VALORAUX) of a setting; unset: the one ModGlobal::Cfg hands back.
    LectorAjuste cfgAux;
    // The point-of-sale server object (gDB_DllServidorTPV); null: none set up.
    DB_Dll *servidorTPV = nullptr;
    // The routines the steps call (above); null: sinServiciosTrasGrabar(), every one passed over.
    ServiciosTrasGrabar *servicios = nullptr;
    ServiciosTrasGrabar &Servicios() const { return servicios ? *servicios : sinServiciosTrasGrabar(); }

    // ---- What the steps after the commit read (pasos_tras_grabar.h) ----
    bool mEnControladorFiscal = false; // the document is issued on the fiscal printer
    QString mViaje;                    // the trip key of the command line; empty: none
    // The supplier's stock movement picked for the document: type (2), IdComprobante (13) and
    // IdComplemento (4, right-aligned); empty: none.
    QString mMovimientoAControlar;
    // The sale's entry, built again after a printer's adjustment; null: the entry is left as saved.
    VentaAsiento *venta = nullptr;
    ReciboTrasGrabar recibo;
};

// The state after the commit takes what the document says: its type, its print and e-mail switches,
// the launch modes, the receipt's print and the fiscal printer.
void TomaDelDocumento(EstadoTrasGrabar &t, const DocumentoVenta &d);

// Replays the save batch of an order note on the point-of-sale server, when its object is open: the
// batch as it ran on the main database (it opens the server's transaction with its leading "BEGIN
// TRANSACTION "), then "COMMIT TRANSACTION", or "ROLLBACK TRANSACTION" when the server's error
// collection holds any entry. A first entry of native code 0, or the link found lost, marks the
// object not open (later saves skip it) and LblMsj "Servidor: NO CONECTADO". A failure is written to
// the error log and told to the operator ("Aviso al Operador!"); the main database's save stands.
// No error leaves it.
void GrabaEnServerRemoto(EstadoTrasGrabar &t, const ADODB::Guion &Guion,
                         OperadorGrabacion &operador = operadorSinFormulario());

// In the launch mode "SoloNotasPedidoCD", for an order note ("NP", any case): the copy to the central
// server, then "Pedido enviado a servidor central." or, refused by the central database, "No se pudo
// enviar el pedido al servidor central." (information, "Aviso"); a copy that failed before reaching
// the database says nothing more. No trap: errors reach the caller.
void verificarEnvioRemoto(EstadoTrasGrabar &t, const QString &TC, const QString &IdComprobante,
                          OperadorGrabacion &operador = operadorSinFormulario());

// Prints the saved document (not in the electronic launch mode, not for the fiscal printer, only
// with the print switch pressed) and then the receipt of its payments (with mImprimirRecibo), the
// receipt's key in AstSuc, AstNro and AstLetra. Separation lines: "LineasSeparacionCapitulos" as a
// whole number, 0 giving 3; copies: "CobranzasCopiasPorPagina", below 1 giving 1; items:
// "CobranzasItems", below 1 giving -1. A failing step is passed over; lblDetalle ends empty.
void ImprimirCpte(EstadoTrasGrabar &t, const QString &SucNroLetra, const QString &AstSuc,
                  const QString &AstNro, const QString &AstLetra);

// The cash receipt of the saved document's payments alone (with mImprimirRecibo), as ImprimirCpte
// prints it after the document: for an electronic document, which prints itself once authorised.
// lista1 and lista2 are the report's formula lists ImprimirCpte hands on.
void ImprimirReciboContado(EstadoTrasGrabar &t, const QString &AstSuc, const QString &AstNro,
                           const QString &AstLetra, QStringList &lista1, QStringList &lista2);

// Hands the saved document to the e-mail form: its identifier (SUCURSAL, NUMERO and LETRA joined and
// trimmed), the requester as fixed address when it holds "@" and 6 characters or more (blanks alone
// pass unchanged), forced with the e-mail switch pressed (then, in "AUTOCptes", the subject and text
// of "TP_V_factAutomatica_txtAsunto" and the auxiliary value of "TP_V_factAutomatica_txtmensaje",
// "<PERIODO>" becoming the document's month and year, "3-2024"; and the automatic box from
// gEnvioMailAutomatico). No trap: errors reach the caller.
struct DocumentoMail {
    QString Sucursal, Numero, Letra; // the key as the header boxes show it once saved
    QString Cuenta, Solicitante, Fecha;
};
void VerificaMail(EstadoTrasGrabar &t, const DocumentoMail &d);

// The fixed address VerificaMail passes for a requester text.
QString DireccionFijaMail(const QString &solicitante);
// Every "<PERIODO>" (any case) of a text replaced by the month (no leading zero), "-" and the year of
// a date typed "dd/mm/yyyy"; a text that is not a date leaves the marker.
QString ReemplazaPeriodo(const QString &texto, const QString &fecha);

} // namespace Ventas

namespace AyudasVentas {

// A setting read after saving: from the caller's reader when it gave one.
inline QString ajuste(const Ventas::EstadoTrasGrabar &t, const QString &clave)
{
    return t.cfg ? t.cfg(clave) : ModGlobal::Cfg(clave);
}

} // namespace AyudasVentas
