#pragma once
// The rules of the card data form (FrmDatosTarjeta) without its window: the fields it requires, what
// Cancelar leaves, and the card-number field's Enter: a card swiped through a reader that types its
// track ("%B" number "&" holder "&" the rest) or a number typed by hand. Of a swipe only the card
// number, masked but for its last four characters, and the holder's name are kept.
//
//   Tarjetas::Lectura l = Tarjetas::leeLectura(QStringLiteral("%B4509123412341234&PEREZ/ANA&2812"));
//   // l.clase Leida, l.numero "************1234", l.titular "PEREZ/ANA"
//   Tarjetas::numeroTecleado(QStringLiteral("4509-1234-5678"));   // "****-****-5678"

#include "payments/datos_medios_pago.h"

#include <QString>

namespace Tarjetas {

inline const QString TituloPregunta = QStringLiteral("Confirmación");
inline const QString PreguntaObligatorios = QStringLiteral(
    "Los Campos Nº de Socio, Nº de Cupón, Cantidad de Cuotas y Autorización son Obligatorios, "
    "deberá completarlos antes de iniciar la grabación en caso contrario se abortará la misma. "
    "¿Desea completarlos ahora?");
// The card-number field's length once the form is loaded.
inline constexpr int LargoSocio = 200;

// Whether card number, coupon, instalments and authorisation are all given (the notes never count).
bool completos(const ModMediosDePago::DatosTarjeta &d);
// Cancelar: the five card values emptied; the account's code and description stay.
void inicializa(ModMediosDePago::DatosTarjeta &d);

// The card-number field's text at Enter, read as a swipe.
struct Lectura {
    enum Clase {
        NoEsLectura, // the trimmed text does not begin with "%b" (either case)
        Ilegible,    // it does, but holds no card number of 2 characters or more before an "&"
        Leida
    };
    Clase clase = NoEsLectura;
    QString numero;  // masked (enmascarado)
    QString titular; // the text after the number's "&" up to the next one (or to the end)
};
Lectura leeLectura(const QString &texto);
// The number with every character but the last four replaced by "*".
QString enmascarado(const QString &numero);
// A number typed by hand, at Enter: cleaned (ToziJix2::LimpiaTexto) and kept as numeroProtegido
// keeps it.
QString numeroTecleado(const QString &texto);

// The one form a card number is kept in, wherever it is stored, printed or logged: of a swiped track
// ("%B..." or ";...=...") only its card number, and of the number every digit but the last four
// covered with "*" (blanks, dashes and the "*" of a number already covered stay as they are). A
// track whose number cannot be read gives an empty text.
//   numeroProtegido("4509 1234 5678 9012")   // "**** **** **** 9012"
//   numeroProtegido("%B4509123456789012&PEREZ/ANA&2812101")   // "************9012"
QString numeroProtegido(const QString &texto);
// A free text (the card's notes) with every card number in it, a run of 13 to 19 digits that
// blanks or dashes may split, covered as numeroProtegido covers it.
QString textoProtegido(const QString &texto);

} // namespace Tarjetas
