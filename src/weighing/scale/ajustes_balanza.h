#pragma once
// The scale settings files: one INI file per weighing window, named without extension, in the
// program folder, every key in section "PROPIEDADES". The sales weighing window and the settings
// dialog use V_MV_PESAJE_VADOZA, the romaneo station V_MV_PESAJE_FAENA, the packing station
// V_MV_PESAJE_SIMPLE; the stations read only "Settings", "CommPort" and "Handshaking".
//
//   const QString usa = Balanza::LeerClave(Balanza::ArchivoVadoza, QStringLiteral("USABALANZA"), "NO");
//   if (Balanza::EsSi(usa)) ...

#include <optional>
#include <QString>

namespace Balanza {

inline const QString ArchivoVadoza = QStringLiteral("V_MV_PESAJE_VADOZA");
inline const QString ArchivoFaena = QStringLiteral("V_MV_PESAJE_FAENA");
inline const QString ArchivoSimple = QStringLiteral("V_MV_PESAJE_SIMPLE");
inline const QString SeccionPropiedades = QStringLiteral("PROPIEDADES");

// A key of section "PROPIEDADES" of a settings file (porDefecto when missing or empty).
QString LeerClave(const QString &archivo, const QString &clave, const QString &porDefecto = {});
// Writes a key of section "PROPIEDADES" (the file is created when missing).
void GuardarClave(const QString &archivo, const QString &clave, const QString &valor);
// The whole number of a key as the weighing windows read it (its leading number, halves to even);
// nullopt when it does not fit a 16-bit integer.
std::optional<int> EnteroDe(const QString &texto);
// The yes/no options: "SI" without regard to case (blanks around ignored); anything else is no.
bool EsSi(const QString &valor);

// The four parts of a port settings text ("9600,n,8,1", "1200,e,7,1.5"), cut by position from its
// end: the stop bits are the last character, or the last three when the text holds a "." anywhere;
// the data bits the character two before them; the parity letter the one two before that; the
// speed what stands before the comma ahead of it. A part that falls outside the text is nullopt
// (a text too short to cut, "96", leaves the speed and everything after it without a value).
struct PartesSettings {
    std::optional<QString> velocidad, paridad, datos, parada;
};
PartesSettings PartirSettings(const QString &settings);

} // namespace Balanza
