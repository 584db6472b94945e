#pragma once
// The work order ("OT") and the quote ("PR") generated from a reception ("REC"): the numbers the
// dialog proposes from the viewer's row, the check of the boxes the operator may change, and
// "GENERAR": each ticked document, work order first, is looked up; a missing one is made from the
// reception (SP_CreaCpte_DesdeOtro) and linked to it, one of the reception's account only linked again,
// one of another account stops everything with its "ya existe" message. A document's creation and its
// two links are one transaction: a failure is shown after its rollback and the next ticked document
// still runs.
//
//   Visor::PropuestaGenerar p = Visor::ProponerGenerar(nroCpte, nroCpte1, nroCpte2, cuenta);
//   Visor::CajasGenerar cajas = Visor::CajasDe(p.NroOT, p.NroPres);
//   ... the operator changes the boxes ...
//   Visor::GenerarDesdeRecepcion(p.NroRec, p.Cuenta, cajas, p, [](const QString &t) { ... });

#include <functional>
#include <QString>

namespace Visor {

// The identifier of a stored document: 4-digit point of sale, 8-digit number and a letter.
bool EsIdentificadorCpte(const QString &id);

// FrmGenerar's members, as the viewer fills them from the selected reception's row.
struct PropuestaGenerar {
    QString NroRec;
    QString NroOT;
    QString NroPres;
    QString Cuenta;
};
// From the row's "Nro Cpte", "Nro Cpte 1" ("OT " + its work order), "Nro Cpte 2" ("PR " + its quote)
// and "Cuenta": a linked document's identifier, else the reception's own.
PropuestaGenerar ProponerGenerar(const QString &nroCpte, const QString &nroCpte1, const QString &nroCpte2,
                                 const QString &cuenta);

// The dialog's boxes: point of sale, number and letter of the work order and of the quote, and the
// two ticks.
struct CajasGenerar {
    QString SUCURSAL, NUMERO, LETRA;
    QString SUCURSALp, NUMEROp, LETRAp;
    bool ot = true;
    bool pr = true;
};
// The boxes of two identifiers (characters 1-4, 5-12 and 13 of each), both ticked.
CajasGenerar CajasDe(const QString &NroOT, const QString &NroPres);
// A box of digits with leading zeros to its width ("12" -> "0012"); other texts stay as they are.
QString RellenarCeros(const QString &texto, int digitos);

// The generated document's progress texts and the final one.
inline constexpr const char *MensajeFinalizado = "Finalizado";
inline constexpr const char *MensajeSinSeleccion = "Debe seleccionar el comprobante que desea generar";

// "GENERAR": refuses when nothing is ticked or a ticked document's boxes are not a point of sale of up to
// 4 digits, a number of up to 8 and a letter (a message naming the box, nothing written). Fills the
// number boxes with zeros and puts the identifiers used in p.NroOT and p.NroPres. progreso receives
// each text of the dialog's progress line. Returns false when it stopped before the end.
bool GenerarDesdeRecepcion(const QString &NroRec, const QString &Cuenta, CajasGenerar &cajas,
                           PropuestaGenerar &p, const std::function<void(const QString &)> &progreso);

} // namespace Visor
