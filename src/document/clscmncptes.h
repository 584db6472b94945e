#pragma once
// ClsCmnCptes: the common document-services object of the document forms. Each form that needs it
// keeps its own instance for the life of the form (there is no shared one): the members below
// belong to that form. The object reads four settings when it is created and holds almost no
// other state.
//
//   ClsCmnCptes cptes;                                   // reads PIVA, AsientosXStock, ... once
//   cptes.DebitoProveedor = modoProveedor;
//   bool sinSigno = false;
//   const int signo = cptes.ObtieneSignoComprobante("ND", true, &sinSigno);
//   if (sinSigno) return;                                // unknown type, or the operator aborted
//   saldo += total * signo;
//
//   QString sql;
//   cptes.ActualizaBuchon("FC", idComprobante, "0", true, false, true, sql, QString(), cuenta, QString());
//   guion << sql;                                        // stored or rolled back with the document
//
// The services read and write through the main database object (gDB_Dll()). Type codes go into
// statements in their trimmed form (ToziJix2::CodigoTipoComprobante), article codes right-aligned
// in 25 characters; every text value is quoted with its apostrophes doubled.
// ControlDeCargosReales, which shows a form, is in document_ui (clscmncptes_cargos_ui.h).

#include "platform/moneda.h"

#include <cstdint>
#include <QString>

class ClsCmnCptes {
public:
    // Reads the settings "PIVA", "AsientosXStock", "entregado_mostrador" and "LenDescripcion" (group
    // "DATOS"); a missing setting gives the default below.
    ClsCmnCptes();

    // ---- Public members ------------------------------------------------------------------------
    // The document is a supplier-side one: ObtieneSignoComprobante gives a debit note ("ND") -1.
    bool DebitoProveedor = false;
    // Longest line description copied into a stock movement ("LenDescripcion"; 100 when missing,
    // 0 or not a number).
    std::int16_t gLenDesc = 100;
    // Customer and IdComprobante of an order whose lines did not all fit into the invoice made from it.
    QString NPP_Cliente;
    QString NPP_IDCpte;
    // The current document is an electronic one (no printable-line limit).
    bool esElectronica = false;

    // The values read at creation.
    double PIVA() const { return mPIVA; }
    bool AsientosXStock() const { return mAsientosXStock; }
    bool EntregadoMostrador() const { return mEntregadoMostrador; }

    // ---- Document type sign and pending delivery quantity ---------------------------------------
    // The sign of a document type: +1 or -1 in the VAT book and account balances (LibroIVA), or in
    // stock (the stock direction). "NC" and "ENC" in the VAT book are -1 without reading anything;
    // other types are read from V_TA_CPTE. A type that is not there shows "El Tipo de Comprobante
    // informado no existe en la tabla de comprobantes" and gives 0. Errors go to the data layer's
    // handler (label "ObtieneSignoComprobante%"): Retry runs the failed step again, Ignore goes on,
    // any other answer leaves with the sign reached so far (0 when none). *SinSigno is set true
    // exactly when the result is 0 (no sign obtained): a caller stops then, never multiplies by it.
    std::int16_t ObtieneSignoComprobante(const QString &TC, bool LibroIVA, bool *SinSigno = nullptr);
    // How much of an article of a stored document is still to be delivered: the quantity of its
    // first line (VT_V_MV_CPTEINSUMOS_CONS2) less what its stock movements moved
    // (VT_V_MV_Stock_Cons), never below 0; Aplicado receives the quantity moved. TC goes in as
    // given, SucNroLetra trimmed, the article right-aligned in 25 characters. Traps nothing: a
    // database error reaches the caller.
    double CantRepartoPend(const QString &TC, const QString &SucNroLetra, const QString &IdArticulo,
                           double &Aplicado);

    // ---- Document relations and real charges ----------------------------------------------------
    // Whether a document of V_MV_CPTE was made from the given one (its type, IdComprobante and
    // complement); annulled ones count only with TenerEnCuentaAnulados. Complemento is a whole
    // number (the column is numeric; empty reads as 0); anything else raises ErrorVB 13. Traps
    // nothing.
    bool EstaRelacionadoAOtroComprobante(const QString &TC, const QString &SucNroLetra,
                                         const QString &Complemento, bool TenerEnCuentaAnulados);
    // The total amount of the documents that are not annulled made from any complement of the given
    // one; a document without amount (null) adds 0. Traps nothing.
    Moneda ObtieneImporteCptesAsociados(const QString &TC, const QString &SucNroLetra);
    // The open amount of the charges applied to the account (trimmed), 0 without charges. Errors go
    // to the data layer's handler (label "ImporteCargosReales@"); any answer but Retry and Ignore
    // returns what was read so far.
    Moneda ImporteCargosReales(const QString &Cuenta);

    // ---- Document action rows -------------------------------------------------------------------
    // The action row of V_MV_CPTEACCIONES for an addition ('A' when lEsAlta), a change ('M' when
    // lEsModificacion) or a deletion ('B'): the type code trimmed, the identifier as passed, the
    // complement as a number, the current date and time to the minute, the logged-in user, the
    // machine, the executable, the process (executable and additional parameter, at most 255), the
    // batch tag (at most 25) and the account (at most 15), both trimmed. The columns go through
    // ModGlobal::gListaCamposValores, which ends empty. GeneraSentencia: the INSERT (with a leading
    // blank) goes into SentenciaSQL and nothing touches the database; otherwise it runs at once and
    // SentenciaSQL is left alone. IdComplemento must be a whole number (empty reads as 0): anything
    // else builds nothing and is written to KDERR.LOG. Nothing is shown: a failure is written to
    // KDERR.LOG and the rest goes on. NroAsiento does not reach the row.
    void ActualizaBuchon(const QString &TC, const QString &SucNroLetra, const QString &IdComplemento,
                         bool lEsAlta, bool lEsModificacion, bool GeneraSentencia, QString &SentenciaSQL,
                         const QString &NroAsiento, const QString &Cuenta, const QString &ProcesoLote);

private:
    double mPIVA = 0;
    bool mAsientosXStock = false;
    bool mEntregadoMostrador = false;
};
