#pragma once
// ModGlobal::EsAgenteRetPerc and ModGlobal::EsAgenteRetGanancias: whether the company acts as a
// withholding and perception agent, and as an income-tax withholding agent, in the logged-in user's
// business unit (gUnidadNegocio). The totals engine asks the first before it adds the gross-income
// perception of a customer and the second before it adds the VAT perception.
//
//   if (ModGlobal::EsAgenteRetPerc())      // "AGENTEDERETENCION" is "SI", and no unit has its own
//       ...                                // "AGENTE_RETPERC_UN_<unit>" key, or this unit's is "SI"
//
// The settings are rows of TA_CONFIGURACION (group "DATOS"): the general keys "AGENTEDERETENCION" and
// "AGENTEDERETENCIONGAN", and per unit "AGENTE_RETPERC_UN_" and "AGENTE_RETGAN_UN_" followed by the
// unit code without blanks ("AGENTE_RETPERC_UN_2"). Values compare with "SI" without regard to case.
//
//   general setting | unit keys "SI" | this unit's among them | EsAgenteRetPerc | EsAgenteRetGanancias
//   "SI"            | none           | -                      | true            | true
//   "SI"            | some           | yes                    | true            | true
//   "SI"            | some           | no                     | false           | false
//   other           | none           | -                      | false           | false
//   other           | some           | yes                    | false           | true
//
// Neither traps its errors: a failed read reaches the caller's trap.
//
// ModGlobal::ValidaCantidadAlicuotas: a document may carry at most three VAT rates. The save checks
// of the sales form pass the articles grid and refuse the document when the answer is false.
//
//   QString detalle;
//   if (!ModGlobal::ValidaCantidadAlicuotas(MSFlexGrid2, detalle))
//       ...   // "El comprobante no puede tener más de 3 alicuotas. ..." and one line per article

#include <QString>

class GrillaFlex;

namespace ModGlobal {

bool EsAgenteRetPerc();
bool EsAgenteRetGanancias();

// True when the article lines (rows 1 and below) use at most three distinct non-zero VAT rates
// (column TasaIVA, compared as trimmed texts without regard to case; a blank rate or one that reads
// 0 does not count). detalle always receives the refusal sentence followed, for every row, by CR LF,
// "Articulo : ", the code, " - Alicuota : " and the rate. Reads no database.
bool ValidaCantidadAlicuotas(const GrillaFlex &MSFlexGrid2, QString &detalle);

} // namespace ModGlobal
