#pragma once
// The field checks of the grading dialog "Datos Adicionales", without widgets: teeth 0, 2, 4, 6 or 8
// (the number rounded), conformation A to E, bruises 0 to 3 and fat finish 0 to 4 (whole numbers;
// a text that is not a number is refused with the same message).
//
//   Romaneo::ChequeoDientes ch = Romaneo::CampoValida(QStringLiteral("Contusiones"), QStringLiteral("5"));
//   ch.mensaje   // "Contusiones POSIBLES VALORES 0 1 2 3 "

#include <QString>

namespace Romaneo {

struct ChequeoDientes {
    bool ok = true;
    QString mensaje; // shown titled "Aviso al operador..." when not ok
    int valor = 0;   // the number taken (conformation: 0)
};

// Checks one box by its data field ("Dientes", "Conformacion", "Contusiones", "Terminacion"); any
// other field passes.
ChequeoDientes CampoValida(const QString &campo, const QString &texto);

inline constexpr const char *TituloDientes = "Aviso al operador...";

} // namespace Romaneo
