#pragma once
// Closing the romaneo of a troop on its slaughter sheet: when its complete heads (both halves
// weighed) are as many as it declares, the troop row gets its live weight and end time, every
// category weighed becomes an article, each half carcass not yet in the troop stock goes there
// under the closing's orden, and the plant's stock gets one IR entry document of those halves.
//
// The closing is one transaction: it first locks the troop row (a second station waits, then finds
// the troop closed), takes the orden under that lock and the IR number under the closings' own
// lock, and writes everything or nothing. A failure is shown after the rollback, titled as the
// step that failed.
//
//   Romaneo::DatosCierre d{txtTropa, lblPlanilla, cabezasDeclaradas, TipoMatadero};
//   if (Romaneo::FinalizaRomaneo(d).cerrada) ...

#include "platform/ado/ado.h"
#include "platform/moneda.h"
#include "platform/valor.h"

#include <optional>
#include <QDateTime>
#include <QMap>
#include <QSet>
#include <QString>

namespace Romaneo {

// A troop or sheet number as the operator typed it: a whole number, or nothing (letters, blanks,
// apostrophes).
std::optional<int> NumeroDeTropa(const QString &texto);

// The width of the buyer in a troop stock row (right-aligned).
inline constexpr int AnchoComprador = 15;
// A field read as a whole number or as kilos; Null and Empty give 0.
int EnteroDe(const Valor &v);
Moneda KilosDe(const Valor &v);
// A category as the partial intake and an edit write it: the text before its first "-", trimmed.
QString CategoriaHastaGuion(const QString &categoria);
// A half in troop stock by its sequence and side ("3D").
QString ClaveMedia(int secuencia, const QString &lado);

// What the station's controls hold when it closes a troop.
struct DatosCierre {
    QString tropa;         // the troop number box, as typed
    QString planilla;      // the sheet label
    int cabezasDeclaradas; // the troop's declared heads, as the heads label shows them
    QString tipoMatadero;  // the article type of half carcasses (setting TipoMatadero)
};

struct ResultadoCierre {
    bool cerrada = false; // the troop row got its end time
    int orden = 0;
    QString numeroIR; // empty when no half carcass went into stock
    QString falla;    // the first error's description; nothing was written
};

// One romaneo row as the closing walks it.
struct FilaRomaneo {
    int secuencia = 0;
    Moneda kgd, kgi;
    QString categoria; // trimmed
    bool congelado = false;
};

// The closing in progress: its troop, sheet, orden, buyer and time, the halves already in the troop
// stock (by sequence and side), the statements of the halves it adds and their totals by category.
struct CierreEnCurso {
    int tropa = 0, planilla = 0, orden = 1;
    QString comprador;
    QDateTime fecha;     // the server's time of the closing
    QDate fechaPlanilla; // the sheet's date: the date of the IR document
    QSet<QString> enStock;
    ADODB::Guion lote;
    struct Total {
        Moneda kg;
        int piezas = 0;
    };
    QMap<QString, Total> porCategoria;
    QString tituloFalla; // the title of the message of a failure of the step under way
    // A side weighing 0 is read again by sheet, troop and sequence, and also by the category
    // unless this is off (a partial intake, whose categories are cut at their "-").
    bool releeConCategoria = true;
};

// What a closing reads before its transaction: the live-weight factor and the server's time.
struct AjustesCierre {
    QString rinde;
    QDateTime ahora;
};
AjustesCierre LeeAjustesCierre();

// Closes the troop; shows its failure (after the rollback) and answers what happened.
ResultadoCierre FinalizaRomaneo(const DatosCierre &d);

// The closing inside the caller's open transaction: raises ErrorVB on the first failure
// (c.tituloFalla then names the step) and leaves the commit or rollback to the caller. A troop that does not
// close (heads that differ, no troop row, already closed) answers cerrada false, writing nothing.
ResultadoCierre CierraTropa(ADODB::Connection &cn, const DatosCierre &d, const AjustesCierre &a,
                            CierreEnCurso &c);

// Adds the statement of one half ("D" or "I") of the row to the closing, unless its sequence is 0 or
// the half is already in the troop stock. A side weighing 0 is read again from the romaneo.
void AgregaStockLado(ADODB::Connection &cn, const FilaRomaneo &fila, QChar lado, CierreEnCurso &c);

// Writes the troop stock statements, the unit BL when missing and the IR document of the halves
// added, numbered under the closings' lock; an empty batch writes nothing. Returns the IR number
// ("" when nothing was written). Raises ErrorVB.
QString GeneraIngresoIR(ADODB::Connection &cn, CierreEnCurso &c);

// The next IR number of point of sale 0001 and letter X ("000100000001X" for the first).
QString NumeroIngresoIR(ADODB::Connection &cn);
// The next IR number taken under the lock that every writer of IR documents takes first, so two
// stations never number alike. Needs an open transaction.
QString TomaNumeroIR(ADODB::Connection &cn);

// The business unit of a buyer: its UNEGOCIO, unit "   1" without buyer or without one.
QString UnidadDeNegocio(ADODB::Connection &cn, const QString &comprador);

// The rows of an IR document, one per category with its kilos and pieces. Raises ErrorVB.
void EscribeFilasIR(ADODB::Connection &cn, const QString &numero, const QDate &fecha,
                    const QString &controladoPor, const QString &unegocio,
                    const QMap<QString, CierreEnCurso::Total> &porCategoria);

} // namespace Romaneo
