#pragma once
// Two reports of the sales form printed by name through the report component:
//
//   Reportes::ImprimeInformeImpresora(QStringLiteral("AC80MM"));   // «Abrir Cajon»
//   Reportes::ImprimeSolicitudCredito(QStringLiteral("FC"), QStringLiteral("0001000000042B"));
//
// «Abrir Cajon» prints its report on the receipt printer, which opens the drawer: no selection, no
// formulas. The credit application of a sale paid on the credit-application card account shows
// "Solicitud_credito" on screen over the document's rows of the print work table. Both end the
// component's run with the value 10. A report file that is not in the report folder is told to the
// operator by the component and prints nothing; a failing query raises ErrorVB to the caller.

#include <QString>

namespace Reportes {

// The report file of a report name in the report folder ("AC80MM" gives "AC80MM.rpt").
QString ArchivoDeInforme(const QString &informe);

// The report on the printer, without selection or formulas; true once the pages were sent.
bool ImprimeInformeImpresora(const QString &informe);

// "Solicitud_credito" (or `informe`) on screen, for the document of that type and identifier.
void ImprimeSolicitudCredito(const QString &TC, const QString &IdComprobante,
                             const QString &informe = QStringLiteral("Solicitud_credito"));

} // namespace Reportes
