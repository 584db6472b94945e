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

#include "platform/ado.h"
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
};

// Closes the troop; shows its failure (after the rollback) and answers what happened.
ResultadoCierre FinalizaRomaneo(const DatosCierre &d);

// Adds the statement of one half ("D" or "I") of the row to the closing, unless its sequence is 0 or
// the half is already in the troop stock. A side weighing 0 is read again from the romaneo.
void AgregaStockLado(ADODB::Connection &cn, const FilaRomaneo &fila, QChar lado, CierreEnCurso &c);

// Writes the troop stock statements, the unit BL when missing and the IR document of the halves
// added, numbered under the closings' lock; an empty batch writes nothing. Returns the IR number
// ("" when nothing was written). Raises ErrorVB.
QString GeneraIngresoIR(ADODB::Connection &cn, CierreEnCurso &c);

// The next IR number of point of sale 0001 and letter X ("000100000001X" for the first).
QString NumeroIngresoIR(ADODB::Connection &cn);

} // namespace Romaneo
