#pragma once
// The quote link: a quote ("PR") mailed with the setting "GeneralinkPrespuesto" = "SI" carries an
// anchor to the quote-viewing web service, where the customer views and signs it. The link names the
// account hidden among random digits (IntercalaDigitos: it only disguises the account), the
// installation's database number ("DATABASE_ID_WEB", "106" when empty) and the recipient's contact
// number; every value is URL-encoded. The service's base address is an installation value.
//
//   Mensajeria::fijarServicioPresupuestos(QStringLiteral("https://presupuestos.ejemplo.com"));
//   const QString link = Mensajeria::LinkPresupuestoWeb(QStringLiteral("C0001"), QStringLiteral("12"));
//   // "https://presupuestos.ejemplo.com/ac/budget_file?id=C37...&ib=215&idc=12"

#include <functional>
#include <QString>

namespace Mensajeria {

inline constexpr auto CaptionLinkPresupuesto = "LINK PARA VISUALIZAR Y FIRMAR NUESTRA PROPUESTA, AQUI";

// The quote service's base address (scheme and host, no trailing "/"); empty until the program sets it.
void fijarServicioPresupuestos(const QString &base);
QString servicioPresupuestos();

// Each character of the text followed, surrounded or preceded by two digits 1 to 9 drawn from the
// source (by its position: first, middle, last, in turn); the default source is uniform.
QString IntercalaDigitos(const QString &texto, const std::function<int()> &digito = {});

// The link of a quote of the account for the recipient's contact number.
QString LinkPresupuestoWeb(const QString &Cuenta, const QString &idContacto);

// The anchor appended to a message: CR LF, "<a href='", the link, "'> '", the caption, "' </a>.".
QString AnclaLink(const QString &link);

// The message without its first earlier anchor (replaced by CR LF), followed by the new anchor.
QString MensajeConLink(const QString &mensaje, const QString &link);

// Whether a document of the type gets the link, given the form's copy of the setting.
bool LlevaLinkPresupuesto(const QString &TC, const QString &GeneraLinkPresupuesto);

} // namespace Mensajeria
