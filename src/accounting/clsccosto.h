#pragma once
// ClsCCosto: the cost-centre split of a save's entry lines, and the cost-centre rows of stored entries.
// The save hands the entry's lines as values; the lines whose accounts are split over cost centres
// (a fixed split, or a distribution table) each get a fresh FrmConfirmaCCosto, shown when the split
// asks for it, and the class returns the MV_ASIENTOSCCOSTO statements of all of them, their values
// bound, or none when the operator cancelled one. The split chosen is kept, so the save's storing
// pass writes it again for the entry numbers and sequences it took (ReescribeCCosto), without the form.
//
//   Contabilidad::ClsCCosto cc;                     // one for the life of the sales form
//   if (cc.HayCuentasCC(lineas)) {                  // before the save's transaction
//       const std::optional<ADODB::Guion> reparto = cc.SCriptCCosto(true, {});
//       if (!reparto) ... the save stops
//   }
//   ...                                             // the number taken, the entry built again
//   const ADODB::Guion filas = cc.ReescribeCCosto(lineasNumeradas);   // at the head of the batch
//
// The four operations on stored entries (HayCuentasCC2, LeeCCosto, SCriptCCosto2,
// ActualizaHayCuentasCC2) work on the same list; their statements hold the placeholders
// MarcaNumeroAsiento (entry number) and MarcaSecuencia (sequence) as values until
// ActualizaHayCuentasCC2 fills them in.

#include "accounting/confirma_ccosto.h"
#include "platform/ado/ado.h"
#include "platform/moneda.h"

#include <optional>
#include <QString>
#include <vector>

namespace Contabilidad {

// One entry line to split. Text fields as the statement writes them, without apostrophes.
struct LineaCCosto {
    QString Cuenta;
    QString CCosto = QStringLiteral("    "); // filled by LeeCCosto only
    float Porcentaje = 0;                    // filled by LeeCCosto only
    ::Moneda Importe;
    QString Periodo;
    QString NumeroAsiento; // or MarcaNumeroAsiento
    QString DebeHaber;
    QString TipoReg;
    QString Moneda;
    QString Fecha; // a date the database reads (ISO)
    QString TC;
    QString Sucursal;
    QString Numero;
    QString Letra;
    QString Secuencia; // or MarcaSecuencia
};

class ClsCCosto {
public:
    // Element 0 is a placeholder; the lines are 1 to size() - 1, in the order found.
    std::vector<LineaCCosto> Lineas;

    // The entry's lines whose accounts take a split (a MA_CUENTASCCOSTO row, or a distribution
    // table in MA_CUENTAS) into Lineas; true when there is one.
    bool HayCuentasCC(const std::vector<LineaCCosto> &LineasAsiento);
    // The form for every line of Lineas (a fresh one each), shown when its split asks for it; the
    // statements of all lines, line after line, or none when the operator cancelled one. The split
    // chosen for each line is kept for ReescribeCCosto. NumerarSecuencia: gContadorCCosto counts the
    // statements from 0 (else -1); it is 0 again afterwards.
    std::optional<ADODB::Guion> SCriptCCosto(bool NumerarSecuencia, const ADODB::Guion &CCostoActual);
    // The split kept by the last SCriptCCosto written again for the same lines as numbered now
    // (their entry number and sequence), without the form, as statements with their values bound.
    // ErrorVB 5 when the lines are not the ones that were split (another account or amount at a place).
    ADODB::Guion ReescribeCCosto(const std::vector<LineaCCosto> &LineasAsiento);

    // ---- Stored entries ------------------------------------------------------------------------
    // The statements of the lines that carry a cost centre and a percentage (LeeCCosto's), the
    // line's index as sequence, the last line first.
    ADODB::Guion SCriptCCosto2() const;
    // The placeholders of the statements filled in: the entry number by Asiento (a whole number,
    // else ErrorVB 13), the sequence by gContadorCCosto.
    void ActualizaHayCuentasCC2(ADODB::Guion &Guion, const QString &Asiento) const;
    // One entry line given as nine fields, each followed by "|": account, amount, debit/credit mark,
    // currency, date, type, point of sale, number, letter. Into Lineas when the account takes a split
    // (LineaVariables is left holding what follows the ninth "|"); otherwise false, LineaVariables
    // holding what follows the account; the entry number is the one of CCostoActual's first
    // statement, or its placeholder without one. ErrorVB 5 for a field without its "|".
    bool HayCuentasCC2(QString &LineaVariables, const ADODB::Guion &CCostoActual);
    // The stored rows of one entry line (the arguments bound as values) into Lineas, and the
    // statements that insert them again (MarcaSecuencia as sequence), under NewNroAsiento and
    // NewPeriodo when given. Without rows for the sequence, BuscaSinSecuencia takes every row of the
    // line for the account and register type.
    ADODB::Guion LeeCCosto(const QString &Periodo, const QString &Mes, const QString &Asiento,
                           const QString &Cuenta, const QString &secuencia, const QString &TipoReg,
                           const QString &TC, const QString &Suc, const QString &Nro, const QString &Letra,
                           const QString &NewNroAsiento, const QString &NewPeriodo, bool BuscaSinSecuencia);

private:
    struct RepartoLinea {
        QString Cuenta;
        ::Moneda Importe;
        std::vector<FilaReparto> Filas;
    };
    std::vector<RepartoLinea> m_repartos; // by index of Lineas
};

} // namespace Contabilidad
