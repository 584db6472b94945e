#pragma once
// ModUtilJixBar: who the user is and which database is in use, where the program's INI files lie,
// one value read from them, and the per-user colour style of the command bar kept in
// "hb316lk.ini". The module keeps no state (apart from the command line tests put in place).
//
// Style sections are searched in this order (names in capitals, + joins texts):
//   user + "Styles", computer + "|" + user + "Styles", user + "_" + database + "Styles",
//   computer + "|" + user + "_" + database + "Styles", database + "_" + database + "Styles",
//   then the first section of the file whose name ends in "STYLES".
// Their key "Styles" holds a zero-based index: 0 to 4 select the styles 1 to 5, any other gives 2.

#include <cstdint>
#include <optional>
#include <QString>

namespace ModUtilJixBar {

// The INI file of the look settings, in the program folder.
inline constexpr char16_t ArchivoIni[] = u"hb316lk.ini";

// The path trimmed with "\" appended unless it already ends in "\" or "/"; empty stays empty.
// (Also named ConBarraFinal.)
QString WithTrailingSlash(const QString &ruta);
// The session's user name, trimmed; "DEFAULT" when there is none. (Also named UsuarioContexto.)
QString DefaultUserName();
// The database: the command-line value of "@dbname", else the environment variables "Zuk_DBNAME",
// "GDBNAME", "DBNAME" (trimmed), else "DEFAULT". (Also named BaseContexto.)
QString DefaultDbName();
// The value given to a key on the program's command line ("key=value", running to the next ";",
// one pair of surrounding double quotes dropped); empty when the key is absent or not followed by
// "=". The key is found without regard to case.
QString CommandLineValue(const QString &clave);
// The command line CommandLineValue reads: the program's arguments joined by blanks, or the text
// put in place here (tests; nullopt goes back to the program's own).
void fijarLineaDeComando(std::optional<QString> linea);

// A bare file name joined to the program folder; a path returned trimmed; empty stays empty.
QString IniFilePath(const QString &archivo);
// The value of the key (at most 1023 characters), or porDefecto when the file name is empty or
// the key has no text. (Also named LeerValorIni.)
QString ReadIniValue(const QString &archivo, const QString &seccion, const QString &clave,
                     const QString &porDefecto = {});
// The style index of the section's "Styles" key: its leading number rounded half to even, when
// it lies from 0 to 99; -1 for a blank section, a missing key or a value outside. A number beyond
// the 16-bit range raises ErrorVB 6 (overflow).
std::int16_t StylesIndexIn(const QString &archivo, const QString &seccion);
// The first section whose name ends in "STYLES" (any case), without brackets; empty when none or
// when the file cannot be read.
QString FirstStylesSection(const QString &archivo);
// The style section that applies to the user and database (see above); empty when none. An
// overflowing index ends the search with an empty text.
QString FindStylesSection(const QString &archivo, const QString &usuario, const QString &base);
// The bar's style number 1 to 5 for the user and database (empty ones: the defaults above). With
// no usable entry at all: 1 (the user's own section read with default "0"). Never raises.
// (Also named EstiloBarra.)
void ReadBarStyle(std::int16_t &resultado, const QString &usuario, const QString &base);
// Index 0 to 4 gives style 1 to 5; any other index 2.
std::int16_t StyleFromIndex(int indice);

// The leading number of a text as these entries hold it: blanks skipped, then an optional sign,
// digits and one decimal point up to the first other character, rounded half to even to a 16-bit
// integer; a text without a number gives 0. ErrorVB 6 beyond the 16-bit range.
std::int16_t IndiceDeTexto(const QString &texto);

} // namespace ModUtilJixBar
