#pragma once
// The e-mail template of a document type: the first active row of V_MA_EMAIL (by id) whose activator
// codes contain the type, the type matched as typed ("%" and "_" are no wildcards). An empty type
// matches every active template.
//
//   const auto p = Mensajeria::LeePlantillaEmail(QStringLiteral("FC"));   // "FC,FCC" matches
//   if (p) ... p->Asunto, p->SinConfirmacion

#include <optional>
#include <QString>

namespace Mensajeria {

struct PlantillaEmail {
    bool SinConfirmacion = false; // null: false
    QString De, Para, Asunto, Mensaje;
};

std::optional<PlantillaEmail> LeePlantillaEmail(const QString &TC);

} // namespace Mensajeria
