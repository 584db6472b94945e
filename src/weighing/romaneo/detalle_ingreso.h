#pragma once
// The declared content of a troop (V_MV_TROPA.DetalleIngreso): one line per species and category,
// "species,category,quantity,heads", lines ended by CR LF. Every rule of the romaneo station reads it
// through here: blank lines are skipped, fields are trimmed, and a line of fewer than four fields
// carries no category and no heads (it still counts as a line of the detail view).
//
//   const auto lineas = Romaneo::LeeDetalleIngreso(rs->Fields("DetalleIngreso").Value());
//   const int vaquillonas = Romaneo::CabezasDeclaradas(lineas, QStringLiteral("VQ"));

#include "platform/valor.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Romaneo {

struct LineaDetalle {
    QString especie;       // IDRUBRO of V_TA_RUBROS; "B" is bovine (weighed in two halves)
    QString categoria;     // IdFamilia of V_TA_FAMILIAS; empty on a short line
    QString cantidad;      // kept for the detail view, used by no rule
    int cabezas = 0;       // heads to slaughter (0 on a short line; may be negative as typed)
    bool completa = false; // the line had its four fields
};

// The lines of a DetalleIngreso; a null or empty text has none.
QList<LineaDetalle> LeeDetalleIngreso(const Valor &detalle);

// The heads of a category (trimmed, without regard to case), or of every category when the code
// is blank.
int CabezasDeclaradas(const QList<LineaDetalle> &lineas, const QString &categoria = {});

// The categories with heads, in the order of their first appearance, each once.
QStringList CategoriasConCabezas(const QList<LineaDetalle> &lineas);

// Whether the troop is weighed in halves: the species of the first line with heads is "B".
bool EsBovino(const QList<LineaDetalle> &lineas);

} // namespace Romaneo
