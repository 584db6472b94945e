#pragma once
// The romaneo reports' work tables V_MV_TROPA_AUX and V_MV_TROPA_AUXTOT: the workstation's key, the
// heads of a troop and sheet as the fills read them, and the one write of a fill. A fill removes the
// key's rows of this program instance (and of none, and of ended instances of this machine) and
// writes its own in one transaction, every value bound; when it fails nothing changes, the operator
// is told, and the caller prints nothing.
//
//   modTropas::Escritura e;
//   e.clave = modTropas::ClaveRomaneo();
//   e.limpiar = {modTropas::TablaLineas, modTropas::TablaTotales};
//   e.lineas << modTropas::Fila{{"IDTROPA", Valor(41)}, ...};
//   if (!modTropas::Escribe(e)) return false;

#include "output/printwork/aux_mv_cpte.h"
#include "platform/moneda.h"
#include "platform/valor.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace modTropas {

inline const QString TablaLineas = QStringLiteral("V_MV_TROPA_AUX");
inline const QString TablaTotales = QStringLiteral("V_MV_TROPA_AUXTOT");
inline const QString TituloAviso = QStringLiteral("Aviso");
inline const QString TituloTotales = QStringLiteral("Error al generar Totales");

// The key of the romaneo layouts: the workstation and its user (gSeccionIni).
QString ClaveRomaneo();

// A weight as the fills take it: 0 for a null or empty value.
Moneda Kilos(const Valor &v);
// The kilos a side adds to a total: Kilos, but the smallest amount (0.0001), which the station writes
// as the right half of an ovine head weighed whole, weighs nothing.
Moneda KilosPesados(const Valor &v);
// A number of the work tables: a whole troop or sheet number as such, else as a four-decimal amount.
Valor Numero(double v);
// A number as a selection formula writes it: digits, "." for decimals.
QString NumeroFormula(double v);
// A text as a formula's literal: between apostrophes, an apostrophe inside doubled.
QString TextoFormula(const QString &texto);

// One weighed head of a troop and sheet: its halves as stored and its category trimmed.
struct CabezaRomaneo {
    int secuencia = 0;
    Valor kgd, kgi;
    QString categoria;
};
// The heads of the troop and sheet in sequence order.
QList<CabezaRomaneo> LeeCabezas(double tropa, double planilla);

// The columns of one row; `Instancia` and the key are added by Escribe.
using Fila = PrintWork::Columnas;

struct Escritura {
    QString clave;
    QStringList limpiar; // the tables whose rows of the key go first
    QList<Fila> lineas;  // V_MV_TROPA_AUX
    QList<Fila> totales; // V_MV_TROPA_AUXTOT
    QString tituloLineas = TituloAviso;
};

// The fill's one transaction. A failure rolls it all back and shows the database's description
// (critical icon) under tituloLineas ("Aviso") when the lines failed, under "Error al generar Totales" when
// the totals did; false then.
bool Escribe(const Escritura &e);

} // namespace modTropas
