#pragma once
// The report, the record selection and the first sort field of each kind of document that the print
// driver knows, before the copies print. The formula is the report engine's: conditions on
// "{table.field}" joined by " AND "; every value written into it has its apostrophes doubled, so the
// report layer reads each as one literal.
//
//   Reportes::SeleccionClase s;
//   s.TC = QStringLiteral("NC");
//   s.IdComprobante = QStringLiteral("0001000001234B");
//   s.IdComplemento = QStringLiteral("0");
//   s.Reporte = s.Variante;                                // the driver's start
//   Reportes::ReportePorClase(s);
//   // s.FormulaSeleccion: " {V_MV_CPTE.TC} = 'NC' AND {V_MV_CPTE.IDCOMPROBANTE} = ...", s.Reporte: the
//   // file of "NC-B", s.Archivos: its four copies
//
// The report files come from ModGlobal::NombreReporte.

#include "output/reports/nombre_reporte.h"

#include <QString>
#include <QStringList>

namespace Reportes {

struct SeleccionClase {
    // What the driver was given.
    QString TC;
    QString IdComprobante;
    QString IdComplemento;
    bool TodosLosComprobantes = false;
    QString DestinoDefault; // the type's default destination (TA_CONFIG_IMP_CPTE)
    // What the driver holds and gets back.
    QString FormulaSeleccion;
    QStringList OrdenCampos;
    QString Reporte; // the variant, or the file a stock type already chose
    ModGlobal::ArchivosReporte Archivos;
    // "PEC" whose type prints on the printer: the printer code goes before the destination step.
    bool DestinoImpresora = false;
};

// Appends a condition by the driver's rule: the trimmed formula, " AND " when it is not empty, then
// the condition.
void AgregaCondicion(QString &formula, const QString &condicion);
// A value as the formula quotes it: its apostrophes doubled.
QString ValorFormula(const QString &valor);

// The kind is the trimmed TC, without regard to case; a kind no rule names changes nothing.
void ReportePorClase(SeleccionClase &s);

} // namespace Reportes
