#pragma once
// AnulacionCompleta: an annulled sales document deleted whole, so that its number can be issued
// again. It goes with its article, task and note lines, stock rows, entry rows, number-control row,
// reservations and links, and with the entry rows and links of the cash receipts ("CBCT") that paid
// it; what it had taken is given back: the delivery note or order note it applied (lblTC "RM" or
// "NP") is open again, the received vouchers of a credit note and the mutual-aid vouchers of an
// invoice are free, and the supplier note behind a debit note ("NCPE") is unreconciled with the
// entry rows generated from it gone. A document of another type under the same number stays.
//
//   AnulacionCompleta anulacion(anfitrion);    // anfitrion: the sales form (lblTC, AP_ fields)
//   ADODB::Transaccion tx(gDB_Dll().gCnn());
//   QString texto;                             // the statements, for the error log
//   anulacion.Ejecutar(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000010"),
//                      QStringLiteral("B"), texto);
//   tx.commit();
//
// Every key and applied field enters the statements bound. It runs on the main connection and
// leaves the transaction to its caller: a refused statement raises ErrorVB, and the caller's
// rollback leaves every table as it was.

#include "platform/ado/ado.h"

#include <QString>

class AnfitrionCargaCpte;

class AnulacionCompleta {
public:
    explicit AnulacionCompleta(AnfitrionCargaCpte &anfitrion);

    // The statements of the deletion, in the order they run. Reads the document's links.
    ADODB::Guion Sentencias(const QString &TC, const QString &Sucursal, const QString &Numero,
                            const QString &Letra);
    // FrmMvVadoza.AnulacionCompleta: builds and runs the statements. Texto receives them (one a
    // line, as written) before the first one runs.
    void Ejecutar(const QString &TC, const QString &Sucursal, const QString &Numero, const QString &Letra,
                  QString &Texto);

    // The statements as the error log keeps them.
    static QString TextoGuion(const ADODB::Guion &guion);

private:
    AnfitrionCargaCpte &m_anfitrion;
};
