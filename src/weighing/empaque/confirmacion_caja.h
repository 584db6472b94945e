#pragma once
// A box of a production run confirmed: its product, pieces and weight checked, then stored in one
// transaction on the main connection (the operator's name in the connection's session context, the
// run locked, its next sequence read under the lock, the new row and its id), or the chosen box's
// weight and pieces changed. The operator is told of a failure once it was rolled back.
//
//   Empaque::CajaAConfirmar c;
//   c.producto = QStringLiteral("A12");
//   c.piezas = QStringLiteral("4");
//   c.kilos = QStringLiteral("23,45");
//   c.run = 9;
//   const Empaque::Confirmacion r = Empaque::ConfirmaCaja(c);
//   if (r.caja) ... r.caja->id, r.caja->secuencia
//
// The small routines of the troop stock around a box live here too: the mark of a packed piece, the
// romaneo key of a half carcass and the mark of a half carcass by its romaneo data.

#include "platform/moneda.h"

#include <optional>
#include <QString>

namespace Empaque {

struct CajaAConfirmar {
    QString producto; // the product field ("Categoria")
    QString piezas;   // the pieces field's text
    QString kilos;    // the weight field's text
    double pesoMinimo = 5, pesoMaximo = 600;
    qint64 run = 0;          // the run number
    qint64 tropa = 0;        // troop of the piece in hand; 0 without one
    qint64 planilla = 0;     // its slaughter sheet; 0 without one
    qint64 claveRomaneo = 0; // the romaneo row of the half carcass in hand; 0 for a quartered piece or none
    bool congelado = false, alVacio = false;
    qint64 idElegida = 0; // the id of the box chosen in the grid; 0 stores a new box
    QString usuario;      // the logged-in user
};

struct CajaConfirmada {
    qint64 id = 0;
    int secuencia = 0; // a new box's; 0 for a changed one
    bool nueva = true;
    Moneda kilos;
    int piezas = 0;
};

struct Confirmacion {
    bool pesoValido = false;            // the weight passed the limits
    std::optional<CajaConfirmada> caja; // stored (committed); empty when refused or failed
};

// The pieces a text counts: a whole number above 0 written in digits alone (blanks around); none
// otherwise ("2,5", "1e3", "-1", "dos").
std::optional<int> PiezasDeTexto(const QString &texto);

// The checks, then the transaction. The product must be an article, the pieces a whole number and
// the weight a number within the limits; a refusal tells the operator ("Aviso") with the field's
// message and writes nothing; a failing statement is rolled back and then its description shown.
// Raises nothing for whatever the fields hold.
Confirmacion ConfirmaCaja(const CajaAConfirmar &c);

// The key a run's writers lock while they number its boxes.
QString ClaveRun(qint64 run);

// The mark of a packed piece: a half carcass (ovine run) in V_MV_TROPA_STOCK, a quartered piece in
// V_MV_TROPA_CUARTEODESP, taken by the run with its current kilos. Only a piece that is free or
// already the run's is taken: another run's piece gives "ESTA PIEZA FUE PROCESADA " and that run.
// Nothing for an id of 0 or less. True when the piece is the run's afterwards.
struct PiezaAMarcar {
    qint64 idStock = 0; // the stock or quartering row (lblIdSTock)
    bool ovino = false;
    QString run;           // the run field, trimmed when stored
    QString kilosActuales; // "Kg Actual"
};
bool MarcaTropaStock(const PiezaAMarcar &p);

// The romaneo key of a half carcass: the side followed by its romaneo row's id ("D1234"); empty text
// when the head has no romaneo row.
QString obtieneClaveRomaneo(qint64 tropa, qint64 planilla, qint64 secuencia, const QString &lado);

// The mark of a half carcass by its romaneo data (troop, sheet, category, side and sequence): its run
// from the piece field and TC "EMP". True when the statement ran.
struct MediaPorRomaneo {
    QString pieza, tropa, planilla, categoria, lado, secuencia;
};
bool MarcaCuarteoDesposte(const MediaPorRomaneo &m);

// Empty text, whatever it is given.
inline QString LadoSecuencia(const QString &)
{
    return {};
}

} // namespace Empaque
