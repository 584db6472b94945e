#pragma once
// CargasEntrega: the loads of the pending-documents command that are not the ordinary load of a
// sales document, without their window: a delivery on transport (its stock rows, loaded by the
// delivery-document loader of subsystem 23), a pending supplier credit note ("NCPE": its accounting
// lines become the debit note's account, other-concept amounts and description rows) and the
// customer's voucher books (one other-concepts line per book chosen).
//
//   CargasEntrega cargas(anfitrion);                   // anfitrion: the sales form
//   cargas.Transporte(documento);                      // documento from TbrCargaCpte ("RM")
//   cargas.NotaCreditoPendiente(QStringLiteral("NCPE"), id);
//   cargas.Bonos(cuenta);
//
// Every value enters the queries bound; chosen voucher books reach the statement only as whole
// numbers. Other-concept amounts are entered the way the operator types them: into txtEdit3 in the
// regional form, with the data field "OCImporteSinIva", validated by the form.

#include "document/pendientes/carga_pendiente.h"

#include <optional>
#include <QString>

class CargasEntrega {
public:
    explicit CargasEntrega(AnfitrionCargaPendiente &anfitrion);

    // The delivery on transport picked: Completa when loaded or without stock rows (the command's
    // end follows), Terminada when refused as annulled, NoDisponible when the program has no
    // delivery-document loader (the operator was told before anything changed).
    AnfitrionCargaCpte::FinCarga Transporte(const DocumentoACargar &documento);
    // The pending supplier credit note of that type and identifier into the form.
    void NotaCreditoPendiente(const QString &TC, const QString &IdComprobante);
    // The voucher books of the account the operator chooses, as other-concepts lines. Before the
    // grids are replaced, a document that holds lines asks the operator first.
    void Bonos(const QString &Cuenta);

    // The text of a voucher book's line.
    static QString DetalleBono(const QString &Desde, const QString &Hasta, const QString &FechaCarga,
                               const QString &Unitario);
    // The note's text in description rows of at most 45 characters (an empty text gives one row).
    static QStringList PartesDescripcion(const QString &texto);

private:
    void otroConcepto(int fila, const QString &importe);

    AnfitrionCargaPendiente &m_anfitrion;
};
