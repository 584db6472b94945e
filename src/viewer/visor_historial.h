#pragma once
// The status history of a document as the viewer lists it (lstEstados): one row per movement of
// V_MV_STATUS of the document's type and identifier, oldest first, with the state's code and
// description, the notes and the user, and the state's colour for the "Estado" cell.
//
//   for (const Visor::FilaHistorial &f : Visor::LeerHistorial(id, QStringLiteral("OT")))
//       qDebug() << f.fecha << f.estado << f.detalle << f.usuario << Qt::hex << f.color;

#include "platform/ado/ado.h"

#include <cstdint>
#include <QString>
#include <vector>

namespace Visor {

struct FilaHistorial {
    QString fecha;   // the stored date and time, as text
    QString estado;  // code, "   -   ", description; a null part adds nothing
    QString detalle; // notes
    QString usuario;
    std::uint32_t color = 0xFFFFFF; // 0xRRGGBB of the "Estado" cell
};

// The colour of a state without one.
inline constexpr std::uint32_t ColorEstadoVacio = 0xFFFFFF;

// A colour number of the status catalogue (red in the low byte, blue in the high one) as 0xRRGGBB.
std::uint32_t ColorDePantalla(std::int64_t colorVB);

// The history query of a document, its type and identifier bound to its markers.
ADODB::Sentencia SentenciaHistorial(const QString &IdComprobante, const QString &TC);

// The movements of the document, oldest first: by their stored date and time ("dd/mm/yy hh:mm"),
// those whose date cannot be read first, equal ones in the query's order. Null values give empty
// cells. A query that could not be opened gives no rows (the database object handled its failure).
std::vector<FilaHistorial> LeerHistorial(const QString &IdComprobante, const QString &TC);

} // namespace Visor
