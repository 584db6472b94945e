#pragma once
// Secrets kept by the program.
// - Values that must be read back (database logins, mail passwords, values of the support library's
//   cipher) use authenticated encryption (AES-256-GCM, random nonce) under a key of 32 random bytes.
//   Two keys serve two kinds of secret:
//     the user's key ("clave.key" in the user's configuration folder) for what lives in this user's
//     own files (INI values, BASES.TXT); cipher text "k1:...";
//     the installation key, which every workstation of the company holds, for what lives in the
//     databases every workstation shares (a point of sale's login, the group server's password, the
//     remote statistics logins); cipher text "i1:...". The key file is made in one explicit step,
//     crearClaveInstalacion: by the program on the workstation that creates a company (its first),
//     or by the administrator's command "gestion --crear-clave-instalacion"; never as a side effect
//     of storing a secret, since a workstation that made a key of its own would encipher shared
//     values under a key no other one holds. The administrator copies that file to every other
//     workstation, to the place the setting names: key "ArchivoClave" of section [Instalacion] of
//     "HB316lk.INI" (a relative path is taken from the INI files' folder); without the setting,
//     "instalacion.key" in the user's configuration folder.
//   A cipher text is the prefix followed by base64url without padding: no comma, no blank and no line
//   break, so it fits in INI lines and comma-separated files. The prefix names the key that deciphers
//   it (and is authenticated with it).
// - A key file is created readable and writable by its owner only, in a folder only the owner can
//   enter when the folder is created with it. A key file that users other than its owner and group
//   can read or write is refused (with the reason), never used.
// - User passwords are kept as salted slow hashes (PBKDF2-HMAC-SHA256); the program never needs them
//   back. Callers case-fold a password first where case must not matter.
// Nothing here logs a secret.
//
// Example (a password kept in a shared table):
//   const QString guardada = Secretos::cifrar(clave, Secretos::Ambito::Instalacion);
//   ...
//   const QString clave = Secretos::descifrarOFallar(guardada, QStringLiteral("la clave del servidor"));

#include <cstdint>
#include <optional>
#include <QString>

namespace Secretos {

// Which key a value is enciphered under.
enum class Ambito {
    Usuario,     // the user's own key
    Instalacion, // the key every workstation of the installation holds
};

// Error number of a secret that cannot be enciphered or deciphered (a key file missing, refused or
// damaged, or a value under another key).
inline constexpr long ErrorSecreto = 75;

// Encrypts a text under the key of the given scope. The user's key file is created when there is none
// yet; the installation key's never is (see crearClaveInstalacion). Raises ErrorVB (ErrorSecreto)
// when the key file is missing (the installation key's: with where it goes), cannot be read, is
// refused or cannot be created.
QString cifrar(const QString &plano, Ambito ambito = Ambito::Usuario);
// The explicit step that makes the installation key on the first workstation: creates the key file
// where archivoClaveInstalacion() says when there is none there (a file that is there is kept, never
// replaced) and gives its path. Raises ErrorVB (ErrorSecreto) when it cannot be created, or the file
// there cannot be read, is refused or damaged.
QString crearClaveInstalacion();
// The administrator's command of the program that runs crearClaveInstalacion.
inline constexpr const char *OrdenCrearClaveInstalacion = "gestion --crear-clave-instalacion";
// Whether this workstation holds a usable installation key (its file there, readable, not refused).
bool tieneClaveInstalacion();
// Why this workstation holds no usable installation key, to follow "No se pudo ...: " (the file
// missing and where it goes, refused for its permissions, or damaged); empty when it holds one.
QString motivoSinClaveInstalacion();
// The plain text, or nullopt when the text is not a cipher text of its key (foreign, altered,
// truncated, or no usable key here). The key is the one the text's prefix names. Never raises.
std::optional<QString> descifrar(const QString &cifrado);
// The plain text; when there is none, raises ErrorVB (ErrorSecreto) whose description is
// "No se pudo descifrar <que>: <reason>": the key file missing (and where it goes), refused for its
// permissions, damaged, or the value enciphered under another key, or altered.
QString descifrarOFallar(const QString &cifrado, const QString &que);
// True when the text has the form of a cipher text of either key (it may still fail to decipher).
bool pareceCifrado(const QString &texto);
// The key a cipher text names (nullopt for a text that is no cipher text).
std::optional<Ambito> ambitoDe(const QString &cifrado);

// Where the user's key lives (tests point it at a temporary folder). An empty path goes back to the
// default: "clave.key" in the application's configuration folder.
void fijarArchivoClave(const QString &ruta);
QString archivoClave();
// Where the installation key lives. Fixed by fijarArchivoClaveInstalacion (tests; empty goes back to
// the setting), else the setting below, else "instalacion.key" in the configuration folder.
void fijarArchivoClaveInstalacion(const QString &ruta);
QString archivoClaveInstalacion();
inline constexpr const char *ArchivoAjusteClave = "HB316lk.INI";
inline constexpr const char *SeccionAjusteClave = "Instalacion";
inline constexpr const char *ClaveAjusteClave = "ArchivoClave";

// Why a private key file (a certificate's key) is not used: users other than its owner may read or
// write it (its group included). The text names the file and the fix; empty when only its owner may.
QString motivoClavePrivadaExpuesta(const QString &ruta);

// Creates the folder and its missing parents, each one it creates accessible to its owner only.
// Folders that exist are left as they are. False when the folder does not exist afterwards.
bool crearCarpetaPrivada(const QString &carpeta);

// "pbkdf2-sha256$<iterations>$<salt>$<hash>", salt and hash in base64url without padding.
QString hashClave(const QString &clave);
// The iterations of the hashes hashClave makes from now on: the program keeps its default
// (600,000); test fixtures lower it, since every stored hash records its own count.
void fijarIteracionesHash(int iteraciones);
// True when clave matches a hash made by hashClave; false for any malformed hash and for a password
// holding a NUL character (which hashClave refuses: HMAC would take "x" and "x\0" for one key).
bool verificarClave(const QString &clave, const QString &hash);
// The work of checking a password against a hash of the current iterations, with no hash to match:
// a check that has no stored hash (an unknown user) takes the time a real one takes. Always false.
bool verificarClaveFicticia(const QString &clave);
// How many password hashes this process has computed (made or checked, real or not): lets a test see
// that a check did the hashing work without timing it.
std::uint64_t hashesCalculados();

} // namespace Secretos
