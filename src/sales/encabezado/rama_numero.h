#pragma once
// The document key fields of the sales header: point of sale (SUCURSAL), number (NUMERO) and
// letter (LETRA). They write the point of sale with four digits and the number with eight, ask the
// books whether the key fits the type and propose the next number, renumber the document when its
// letter changes, and decide what to do when the key belongs to a stored document: refuse it,
// delete an annulled one, move the stored one away (fiscal printer, electronic numbering) or load it
// for change in the modification launch modes. They register in the frame's dispatch table
// (orders 6, 7 and 8); what other subsystems do for them comes in through ServiciosNumero.
//
//   auto ramas = Ventas::RamasNumero::instalar(validacion);
//   ramas->servicios.AnulacionCompleta = [](auto &tc, auto &suc, auto &nro, auto &letra, auto &texto) {
//       ... };
//   validacion.CampoValida(campoLetra);      // "LETRA": books, stored document, admission check
//
// The key reaches the database only as bound values.

#include "platform/ado/ado.h"
#include "platform/servicios.h"
#include "sales/encabezado/campo_valida.h"

#include <functional>
#include <memory>
#include <QString>

namespace Ventas {

// Form state the key branches read and write besides EstadoVentas.
// Whether the type is numbered under point of sale 9999 (RM-C, FP-C) comes from the chosen type.
struct EstadoNumero {
    bool mEnControladorFiscal = false; // read from the admission check when it is installed
    QString mUltimaLetra;              // the letter last accepted; never cleared
    bool mNPCargada = false;           // a stored order note was loaded for change
    bool mCargaDesdePendientes = false;
    bool mEncabezadoBloqueado = false;
    std::shared_ptr<ADODB::Recordset> mRsComprobante = std::make_shared<ADODB::Recordset>();
};

// Routines of other subsystems. Empty ones take the default written beside each.
struct ServiciosNumero {
    // ast.ProponeNumeroComprobante. Empty: the books.
    std::function<bool(const QString &TC, const QString &Sucursal, const QString &Letra, QString &Numero,
                       bool EsContable, const QString &UNegocio)>
        ProponeNumeroComprobante;
    // ast.ValidaNumeroComprobante. Empty: the books.
    std::function<bool(const QString &TC, const QString &Sucursal, const QString &Numero, QString &Letra,
                       QString &Mensaje, const QString &Fecha)>
        ValidaNumeroComprobante;
    // ast.ObtieneImportesLibroIVA: the accounting entries hold a customer line of the document.
    // Empty: none does.
    std::function<bool(const QString &TC, const QString &Sucursal, const QString &Numero,
                       const QString &Letra)>
        ObtieneImportesLibroIVA;
    // FrmMvVadoza.AnulacionCompleta: deletes the document with its lines, stock rows, entry and
    // links, on the open connection (the branch holds the transaction and writes the error-log rows
    // of the start and of the statements outside it). Sentencias: the statements, for that log.
    // False or an ErrorVB: it failed. Empty: the deletion fails.
    std::function<bool(const QString &TC, const QString &Sucursal, const QString &Numero,
                       const QString &Letra, QString &Sentencias)>
        AnulacionCompleta;
    // FrmMvVadoza.ValidacionesNotasPedidos: loads the stored order note for change.
    std::function<void(QString &Mensaje)> ValidacionesNotasPedidos;
    // FrmRenumera.GeneraFacturaEnBaseAOtra: moves the stored document to the new key. False: it
    // failed, with the reason in Mensaje. Empty: it fails.
    std::function<bool(const QString &TC, const QString &Sucursal, const QString &Numero,
                       const QString &Letra, const QString &Nvo_Suc, const QString &Nvo_Nro,
                       const QString &Nvo_Letra, QString &Mensaje)>
        GeneraFacturaEnBaseAOtra;
    // Loads the stored document (mRsComprobante) into the form: grids laid out, widths restored,
    // lines and header filled (ClsCmnCptes.AsignarDatosComprobante, AsignaDatosEncabezadoCpte).
    std::function<void(const QString &TC, const QString &IdComprobante, bool &esModificacion)>
        CargaComprobante;
    // FrmMvVadoza.VerificaAlicPerc: asks the customer's IIBB perception rate again.
    std::function<void()> VerificaAlicPerc;
    // The fiscal-printer admission check; empty: the installed sale-condition branches' one.
    std::function<void(LlamadaCampo &c, QString &Sucursal, QString &Numero)> AdmisionFiscal;
};
KD_SERVICIOS(ServiciosNumero, ObtieneImportesLibroIVA, AnulacionCompleta, ValidacionesNotasPedidos,
             GeneraFacturaEnBaseAOtra, CargaComprobante, VerificaAlicPerc)

class RamasNumero {
public:
    explicit RamasNumero(ValidacionCampos &v);

    ValidacionCampos &v;
    EstadoNumero estado;
    ServiciosNumero servicios;

    // Run before each branch call: the form brings estado up to date. Run after it (also when the
    // call refuses or ends quietly): the form takes back what the branch changed.
    std::function<void(EstadoNumero &estado)> actualizaEstado;
    std::function<void(const EstadoNumero &estado)> devuelveEstado;

    // Branches owned by the validation itself: registered, kept alive by its dispatch table.
    static std::shared_ptr<RamasNumero> instalar(ValidacionCampos &v);

    void Sucursal(LlamadaCampo &c);
    void Numero(LlamadaCampo &c);
    void Letra(LlamadaCampo &c);
    // One branch with the form's state brought in before and handed back after.
    void conEstado(LlamadaCampo &c, void (RamasNumero::*rama)(LlamadaCampo &));
    // FrmMvVadoza.RenumeraPorElectronica. False only when the move was asked for and failed (the
    // reason in Mensaje).
    bool RenumeraPorElectronica(const QString &TC, const QString &Sucursal, const QString &Numero,
                                const QString &Letra, QString &Mensaje);

private:
    QString &campo(const QString &dataField);
    bool enControladorFiscal() const;
    bool propone(const QString &TC, const QString &Sucursal, const QString &Letra, QString &Numero,
                 bool EsContable, const QString &UNegocio);
    void verificaPuntoVenta(LlamadaCampo &c, bool propuesto);
    void anulacionCompleta(LlamadaCampo &c, const QString &TC, const QString &Suc, const QString &Nro,
                           const QString &Letra);
    void cargaComprobante(const QString &TC, const QString &Id, bool &esModificacion);
    // The first link row of the document in MV_APLICACION: false when none.
    bool vinculo(const QString &TC, const QString &Suc, const QString &Nro, const QString &Letra, QString &tc,
                 QString &clave);
};

// The move of a stored document to a new key that every sales form's ServiciosNumero takes for
// GeneraFacturaEnBaseAOtra: the renumbering's, installed by the program (hook
// "Ventas::generaFacturaEnBaseAOtra"). Returns the one installed before.
using MovimientoGrabado = decltype(ServiciosNumero::GeneraFacturaEnBaseAOtra);
MovimientoGrabado fijarMovimientoGrabado(MovimientoGrabado mover);
// The installed move; empty (and, once hooks are required, an error naming the hook) without one.
MovimientoGrabado movimientoGrabado();

// The point of sale a stored document moves to: "1" followed by the number with at least three
// digits for one that begins with "0" (0023 -> 1023); otherwise the number plus one (1005 -> 1006).
QString SucursalRenumerada(const QString &Sucursal, bool electronica);

} // namespace Ventas
