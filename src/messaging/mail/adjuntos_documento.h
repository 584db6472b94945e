#pragma once
// The attachments of a saved document's e-mail: the document's report exported, by its kind, into a
// sending folder of its own (CarpetaEnvio), once as an HTML page "<account>_<type>.htm" and once as
// the attachment "<account>_<type>1.<format>". The format is the setting "eMail_formatoadjunto":
// empty or "PDF" a PDF, "HTML" or "HTM" an HTML page, the extension the setting's text as written;
// any other value tells the operator and gives no attachment (the HTML page is still made).
//
// By kind: receipts ("CB", "CBCT", "CBFP") fill the receipts' work table; payment orders ("PG",
// "PGFP", "OPG", and the withholding documents "IBR", "GAN", "IVA") fill it for the account, print
// as "LiqOPG" and add a certificate for each withholding their entry lines carry (IBR, GAN, IVA, in
// that order, after the order's file); the cash close "@CJA" exports nothing; every other type fills
// the document's work table and prints every copy's report as one ("Todos"). Purchase documents
// restrict the report to their supplier's account.
//
//   QString cuenta = QStringLiteral("C001");
//   ModGlobal::Trampa t(QStringLiteral("Aceptar"));
//   const Mensajeria::AdjuntosCorreo a =
//       Mensajeria::ExportaAdjuntosCorreo(t, cuenta, QStringLiteral("FC"), QStringLiteral("0001000012345A"),
//       false);
//   if (a.detenido) ...                // a name or the folder stopped the mail (the operator was told)
//   a.lista                            // ".../C001_FC1.PDF"
//
// A blank account becomes the document's identifier, for the rest of the mail too. An account or a
// type that cannot name a file inside the folder ("/", "\", "..") stops before anything is written.
// The steps run through the caller's error trap.

#include "platform/trampa.h"

#include <cstdint>
#include <functional>
#include <QString>
#include <QStringList>

namespace Mensajeria {

struct AdjuntosCorreo {
    QString lista;           // the attachments joined by ";"
    QString ultimoHtml;      // the HTML export named last ("" when none)
    bool enPantalla = false; // shown on screen instead: the mail ends here
    bool detenido = false;   // stopped before any export
};

AdjuntosCorreo ExportaAdjuntosCorreo(ModGlobal::TrampaErrores &t, QString &Cuenta, const QString &TC,
                                     const QString &IdComprobante, bool PorPantalla);

// The printing the export runs: the two work-table fills (false when the rows were left incomplete:
// nothing is printed from them) and the print driver to the report component's current file or window.
struct ImpresionCorreo {
    std::function<bool(const QString &TC, const QString &Sucursal, const QString &Numero,
                       const QString &Letra)>
        GeneraAuxiliarComprobante;
    std::function<bool(const QString &TC, const QString &Sucursal, const QString &Numero,
                       const QString &Letra, const QString &Cuenta, QStringList &Formulas, int Copias,
                       int Items)>
        GeneraAuxiliarRecibo;
    // Type, identifier, report variant, selection formula, formulas, destination code, range text.
    std::function<void(const QString &TC, const QString &IdComprobante, const QString &Variante,
                       const QString &Seleccion, const QStringList &Formulas, std::int16_t Destino,
                       const QString &Rango)>
        ImprimirComprobante;
};
// Tests put a recording printer in place; an unset member takes the print layer's own.
void fijarImpresionCorreo(const ImpresionCorreo &impresion);

} // namespace Mensajeria
