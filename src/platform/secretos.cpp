/*
 * Enciphers texts with a cached key file and hashes passwords with a salted key derivation. cifrar
 * and descifrar both get their key through clave, which keeps the last key read together with its
 * path, and then work outside the lock on their own copy. A cipher text is the prefix plus base64
 * of nonce, enciphered bytes and tag, in that order, and descifrar cuts it apart by those fixed
 * lengths. hashClave and verificarClave use no key file: they share derivar and a four-part text
 * that carries the scheme, count and salt needed to repeat the hash.
 */
#include "platform/secretos.h"
#include "platform/estado_global.h"

#include "platform/errorvb.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace {

constexpr int LargoClave = 32;
constexpr int LargoNonce = 12;
constexpr int LargoEtiqueta = 16;
const QString PrefijoCifrado = QStringLiteral("k1:");

const QString EsquemaHash = QStringLiteral("pbkdf2-sha256");
constexpr int IteracionesHash = 600000;
constexpr int LargoSal = 16;
constexpr int LargoHash = 32;
constexpr int MaximoIteraciones = 10000000;

constexpr auto OpcionesBase64 = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

// Guards the fixed path and the key cache. rutaClave and clave don't lock, so their callers must
// hold it; locking again inside them would deadlock, since std::mutex is not recursive.
std::mutex g_mutex;
KD_GLOBAL(QString, g_rutaFijada);
KD_GLOBAL(QString, g_rutaCargada);
KD_GLOBAL(QByteArray, g_clave); // cached key of g_rutaCargada
KD_GLOBAL(int, g_iteraciones, IteracionesHash);

struct LiberaCtx {
    void operator()(EVP_CIPHER_CTX *c) const { EVP_CIPHER_CTX_free(c); }
};
using CtxCifrado = std::unique_ptr<EVP_CIPHER_CTX, LiberaCtx>;

QString rutaClave()
{
    if (!g_rutaFijada.isEmpty())
        return g_rutaFijada;
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/clave.key");
}

QByteArray aleatorio(int n)
{
    QByteArray b(n, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(b.data()), n) != 1)
        throw ErrorVB(ErroresVB::InvalidProcedureCall, QStringLiteral("No hay bytes aleatorios disponibles"),
                      QStringLiteral("Secretos"));
    return b;
}

std::optional<QByteArray> leerClave(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Asking for one byte more than a key holds exposes files that are too long: 40 bytes on disk
    // give 33 here and are refused, as are 31.
    QByteArray b = f.read(LargoClave + 1);
    if (b.size() != LargoClave)
        return std::nullopt;
    return b;
}

// A new key is written to a private temporary file and renamed into place without replacing an
// existing file, so two programs starting at once end up sharing one key.
std::optional<QByteArray> crearClave(const QString &ruta)
{
    const QFileInfo info(ruta);
    if (!QDir().mkpath(info.absolutePath()))
        return std::nullopt;
    const QByteArray clave = aleatorio(LargoClave);
    const QString temporal = ruta + QStringLiteral(".") + QString::fromLatin1(aleatorio(6).toHex());
    {
        QFile f(temporal);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                    QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return std::nullopt;
        if (f.write(clave) != clave.size() || !f.flush()) {
            f.close();
            QFile::remove(temporal);
            return std::nullopt;
        }
    }
    // QFile::rename refuses to overwrite, so if another program got there first its key is read
    // below and the one made here is dropped.
    if (QFile::rename(temporal, ruta))
        return clave;
    QFile::remove(temporal);
    return leerClave(ruta);
}

// The key of the current path; created when crear and there is no key file yet.
std::optional<QByteArray> clave(bool crear)
{
    const QString ruta = rutaClave();
    // The cache counts only for the path it was read from. Failed loads are not cached, so the
    // next call tries the file again.
    if (ruta == g_rutaCargada && !g_clave.isEmpty())
        return g_clave;
    std::optional<QByteArray> c;
    if (QFileInfo::exists(ruta))
        c = leerClave(ruta); // a damaged key file is never replaced: it may still be needed
    else if (crear)
        c = crearClave(ruta);
    if (c) {
        g_rutaCargada = ruta;
        g_clave = *c;
    }
    return c;
}

const unsigned char *bytes(const QByteArray &b)
{
    return reinterpret_cast<const unsigned char *>(b.constData());
}
unsigned char *bytes(QByteArray &b)
{
    return reinterpret_cast<unsigned char *>(b.data());
}

// An empty result means OpenSSL failed; no caller asks for a length of zero, so it can't be
// mistaken for a hash.
QByteArray derivar(const QByteArray &clave, const QByteArray &sal, int iteraciones, int largo)
{
    QByteArray salida(largo, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(clave.constData(), int(clave.size()), bytes(sal), int(sal.size()), iteraciones,
                          EVP_sha256(), largo, bytes(salida)) != 1)
        return {};
    return salida;
}

std::optional<QByteArray> base64(const QString &texto)
{
    const auto r = QByteArray::fromBase64Encoding(
        texto.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!r)
        return std::nullopt;
    return r.decoded;
}

} // namespace

namespace Secretos {

void fijarArchivoClave(const QString &ruta)
{
    std::lock_guard lock(g_mutex);
    g_rutaFijada = ruta;
    g_rutaCargada.clear();
    g_clave.clear();
}

QString archivoClave()
{
    std::lock_guard lock(g_mutex);
    return rutaClave();
}

bool pareceCifrado(const QString &texto)
{
    return texto.startsWith(PrefijoCifrado);
}

QString cifrar(const QString &plano)
{
    QByteArray k;
    {
        std::lock_guard lock(g_mutex);
        const auto c = clave(true);
        if (!c)
            throw ErrorVB(
                75, QStringLiteral("No se pudo leer ni crear la clave de cifrado (%1)").arg(rutaClave()),
                QStringLiteral("Secretos"));
        k = *c;
    }
    const QByteArray entrada = plano.toUtf8();
    const QByteArray nonce = aleatorio(LargoNonce);
    const QByteArray aad = PrefijoCifrado.toLatin1();
    // GCM keeps the length of its input, so only the tag adds to it. For "hola", 4 bytes plus 16
    // give 20, the nonce makes 32, base64 43 characters, and the prefix 46 in all.
    QByteArray salida(entrada.size() + LargoEtiqueta, Qt::Uninitialized);
    CtxCifrado ctx(EVP_CIPHER_CTX_new());
    int n = 0, fin = 0;
    // The order matters to OpenSSL: choose the cipher, set the nonce length, then give key and
    // nonce, the authenticated data (null output) and the text. The tag exists only after the
    // final step. The chain stops at the first failure.
    const bool ok =
        ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, LargoNonce, nullptr) == 1 &&
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, bytes(k), bytes(nonce)) == 1 &&
        EVP_EncryptUpdate(ctx.get(), nullptr, &n, bytes(aad), int(aad.size())) == 1 &&
        EVP_EncryptUpdate(ctx.get(), bytes(salida), &n, bytes(entrada), int(entrada.size())) == 1 &&
        EVP_EncryptFinal_ex(ctx.get(), bytes(salida) + n, &fin) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, LargoEtiqueta, bytes(salida) + n + fin) == 1;
    // data() detaches k from the shared cache, so this wipes the local copy and leaves g_clave
    // usable. It runs before the check so failures wipe it too.
    OPENSSL_cleanse(k.data(), size_t(k.size()));
    if (!ok)
        throw ErrorVB(ErroresVB::InvalidProcedureCall, QStringLiteral("No se pudo cifrar el valor"),
                      QStringLiteral("Secretos"));
    salida.truncate(n + fin + LargoEtiqueta);
    return PrefijoCifrado + QString::fromLatin1((nonce + salida).toBase64(OpcionesBase64));
}

std::optional<QString> descifrar(const QString &cifrado)
{
    if (!pareceCifrado(cifrado))
        return std::nullopt;
    const auto datos = base64(cifrado.mid(PrefijoCifrado.size()));
    // An empty text enciphers to exactly 28 bytes, 12 of nonce and 16 of tag, so that is the least
    // accepted.
    if (!datos || datos->size() < LargoNonce + LargoEtiqueta)
        return std::nullopt;
    QByteArray k;
    {
        std::lock_guard lock(g_mutex);
        const auto c = clave(false);
        if (!c)
            return std::nullopt;
        k = *c;
    }
    const QByteArray nonce = datos->left(LargoNonce);
    const QByteArray cuerpo = datos->mid(LargoNonce, datos->size() - LargoNonce - LargoEtiqueta);
    QByteArray etiqueta = datos->right(LargoEtiqueta);
    const QByteArray aad = PrefijoCifrado.toLatin1();
    QByteArray salida(cuerpo.size() + 1, Qt::Uninitialized);
    CtxCifrado ctx(EVP_CIPHER_CTX_new());
    int n = 0, fin = 0;
    // Same setup as in cifrar, but the tag must be set before the final call, which compares it.
    // Bytes already in salida are unverified until that succeeds.
    const bool ok =
        ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, LargoNonce, nullptr) == 1 &&
        EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, bytes(k), bytes(nonce)) == 1 &&
        EVP_DecryptUpdate(ctx.get(), nullptr, &n, bytes(aad), int(aad.size())) == 1 &&
        EVP_DecryptUpdate(ctx.get(), bytes(salida), &n, bytes(cuerpo), int(cuerpo.size())) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, LargoEtiqueta, etiqueta.data()) == 1 &&
        EVP_DecryptFinal_ex(ctx.get(), bytes(salida) + n, &fin) == 1;
    OPENSSL_cleanse(k.data(), size_t(k.size()));
    if (!ok) {
        OPENSSL_cleanse(salida.data(), size_t(salida.size()));
        return std::nullopt;
    }
    salida.truncate(n + fin);
    return QString::fromUtf8(salida);
}

void fijarIteracionesHash(int iteraciones)
{
    g_iteraciones = std::clamp(iteraciones, 1, MaximoIteraciones);
}

QString hashClave(const QString &clave)
{
    const QByteArray sal = aleatorio(LargoSal);
    const int iteraciones = g_iteraciones;
    const QByteArray hash = derivar(clave.toUtf8(), sal, iteraciones, LargoHash);
    if (hash.isEmpty())
        throw ErrorVB(ErroresVB::InvalidProcedureCall,
                      QStringLiteral("No se pudo calcular el hash de la clave"), QStringLiteral("Secretos"));
    // '$' is not in the base64url alphabet, so split gives back exactly these four parts. The
    // 16-byte salt takes 22 characters and the 32-byte hash 43.
    return QStringList{EsquemaHash, QString::number(iteraciones),
                       QString::fromLatin1(sal.toBase64(OpcionesBase64)),
                       QString::fromLatin1(hash.toBase64(OpcionesBase64))}
        .join(u'$');
}

bool verificarClave(const QString &clave, const QString &hash)
{
    const QStringList partes = hash.split(u'$');
    if (partes.size() != 4 || partes[0] != EsquemaHash)
        return false;
    bool ok = false;
    const int iteraciones = partes[1].toInt(&ok);
    if (!ok || iteraciones < 1 || iteraciones > MaximoIteraciones)
        return false;
    const auto sal = base64(partes[2]);
    const auto esperado = base64(partes[3]);
    // The stored hash's length decides how much is derived, so it is held to 16 to 64 bytes; a
    // very short one would match too many passwords.
    if (!sal || !esperado || sal->isEmpty() || esperado->size() < 16 || esperado->size() > 64)
        return false;
    const QByteArray calculado = derivar(clave.toUtf8(), *sal, iteraciones, int(esperado->size()));
    // The size test comes first: a failed derivation is empty and must not be compared.
    // CRYPTO_memcmp takes the same time wherever the bytes differ.
    return calculado.size() == esperado->size() &&
           CRYPTO_memcmp(calculado.constData(), esperado->constData(), size_t(calculado.size())) == 0;
}

} // namespace Secretos
