#pragma once
// Secrets kept by the program.
// - Values that must be read back (database logins, mail passwords, values of the support library's
//   cipher) use authenticated encryption (AES-256-GCM, random nonce) under a key of 32 random bytes
//   kept in the file "clave.key" of the user's configuration folder, created on first use readable
//   by the user only. The cipher text is "k1:" followed by base64url without padding: it holds no
//   comma, no blank and no line break, so it fits in INI lines and comma-separated files.
// - User passwords are kept as salted slow hashes (PBKDF2-HMAC-SHA256); the program never needs them
//   back. Callers case-fold a password first where case must not matter.
// Nothing here logs a secret.

#include <optional>
#include <QString>

namespace Secretos {

// Encrypts a text. Raises ErrorVB when the key file cannot be read or created.
QString cifrar(const QString &plano);
// The plain text, or nullopt when the text is not a cipher text of this key (foreign, altered,
// truncated, or no key yet). Never raises.
std::optional<QString> descifrar(const QString &cifrado);
// True when the text has the form of a cipher text (it may still fail to decipher).
bool pareceCifrado(const QString &texto);

// Where the key lives (tests point it at a temporary folder). An empty path goes back to the
// default: "clave.key" in the application's configuration folder.
void fijarArchivoClave(const QString &ruta);
QString archivoClave();

// "pbkdf2-sha256$<iterations>$<salt>$<hash>", salt and hash in base64url without padding.
QString hashClave(const QString &clave);
// The iterations of the hashes hashClave makes from now on: the program keeps its default
// (600,000); test fixtures lower it, since every stored hash records its own count.
void fijarIteracionesHash(int iteraciones);
// True when clave matches a hash made by hashClave; false for any malformed hash.
bool verificarClave(const QString &clave, const QString &hash);

} // namespace Secretos
