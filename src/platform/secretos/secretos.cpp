/*
 * Enciphers texts under one of two keys, the user's own or the installation's, and hashes
 * passwords. The prefix of a cipher text names its key scope, and each scope has a Llavero with
 * its fixed path and cached key, both guarded by g_mutex. cifrar and descifrarConMotivo resolve
 * the path and load the key through clave, then run AES-GCM on a private copy after the lock is
 * released. Failures to get a key travel as a reason in Carga and Descifrado, until a public
 * function drops it, returns it or raises it. The password functions use no key file.
 */
#include "platform/secretos/secretos.h"
#include "platform/estado_global.h"

#include "platform/errorvb.h"
#include "platform/ini.h"

#include <algorithm>
#include <atomic>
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
// Besides naming the scope, the prefix is passed to the cipher as authenticated data: a value
// whose prefix was swapped between k1: and i1: fails even if both scopes used the same key file.
const QString PrefijoUsuario = QStringLiteral("k1:");
const QString PrefijoInstalacion = QStringLiteral("i1:");
const QString Fuente = QStringLiteral("Secretos");

const QString EsquemaHash = QStringLiteral("pbkdf2-sha256");
constexpr int IteracionesHash = 600000;
constexpr int LargoSal = 16;
constexpr int LargoHash = 32;
constexpr int MaximoIteraciones = 10000000;

constexpr auto OpcionesBase64 = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

// The key of one scope: the path fixed for it (none: its default) and the key read from a path.
struct Llavero {
    QString rutaFijada;
    QString rutaCargada;
    QByteArray clave; // cached key of rutaCargada
};

// Guards both Llavero objects. llavero, rutaClave and clave don't lock it themselves, so callers
// must hold it while they use them; std::mutex is not recursive.
std::mutex g_mutex;
KD_GLOBAL(Llavero, g_usuario);
KD_GLOBAL(Llavero, g_instalacion);
KD_GLOBAL(int, g_iteraciones, IteracionesHash);
// Atomic because derivar counts without holding g_mutex.
std::atomic<std::uint64_t> g_hashes{0};
KD_REINICIO(g_hashes, [] { g_hashes = 0; });

struct LiberaCtx {
    void operator()(EVP_CIPHER_CTX *c) const { EVP_CIPHER_CTX_free(c); }
};
using CtxCifrado = std::unique_ptr<EVP_CIPHER_CTX, LiberaCtx>;

Llavero &llavero(Secretos::Ambito a)
{
    return a == Secretos::Ambito::Instalacion ? g_instalacion : g_usuario;
}

QString carpetaConfiguracion()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

// The path of a scope's key. The installation key's setting is read every time, so a changed
// setting holds from the next use on.
QString rutaClave(Secretos::Ambito a)
{
    // A fixed path wins in either scope. After that the user key has one default, while the
    // installation key tries the INI setting before its own default.
    const Llavero &l = llavero(a);
    if (!l.rutaFijada.isEmpty())
        return l.rutaFijada;
    if (a == Secretos::Ambito::Usuario)
        return carpetaConfiguracion() + QStringLiteral("/clave.key");
    const QString ajuste = Ini::leer(Ini::rutaLocal(QString::fromLatin1(Secretos::ArchivoAjusteClave)),
                                     QString::fromLatin1(Secretos::SeccionAjusteClave),
                                     QString::fromLatin1(Secretos::ClaveAjusteClave))
                               .trimmed();
    if (!ajuste.isEmpty())
        return QFileInfo(Ini::rutaLocal(ajuste)).absoluteFilePath();
    return carpetaConfiguracion() + QStringLiteral("/instalacion.key");
}

QByteArray aleatorio(int n)
{
    QByteArray b(n, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(b.data()), n) != 1)
        throw ErrorVB(ErroresVB::InvalidProcedureCall, QStringLiteral("No hay bytes aleatorios disponibles"),
                      Fuente);
    return b;
}

// A key, or why there is none to use.
struct Carga {
    // Set exactly when motivo is empty; clave and the functions under it fill one or the other.
    std::optional<QByteArray> clave;
    QString motivo; // when there is no key: the reason, to follow "No se pudo ...: "
};

// Words the reason for a key file that isn't there. The user text speaks of deciphering because
// this is reached only when no key may be created, and cifrar always allows creating a user key.
QString motivoFalta(Secretos::Ambito a, const QString &ruta)
{
    if (a == Secretos::Ambito::Instalacion)
        return QStringLiteral(
                   "falta el archivo de la clave de la instalación (%1). El administrador lo copia "
                   "desde el puesto que la creó a esa ubicación de cada puesto, o indica dónde "
                   "está en el ajuste %2 de la sección [%3] de %4. Si ningún puesto la tiene todavía, "
                   "el administrador la crea en el primero con \"%5\".")
            .arg(ruta, QString::fromLatin1(Secretos::ClaveAjusteClave),
                 QString::fromLatin1(Secretos::SeccionAjusteClave),
                 QString::fromLatin1(Secretos::ArchivoAjusteClave),
                 QString::fromLatin1(Secretos::OrdenCrearClaveInstalacion));
    return QStringLiteral(
               "fue cifrado con la clave personal de otro usuario o de otro puesto (este usuario no "
               "tiene clave en %1).")
        .arg(ruta);
}

// A key file that users other than its owner and group may read or write is not used. (On Windows
// the file's folder, the user's own, guards it.)
bool expuesta(const QString &ruta)
{
#ifdef Q_OS_UNIX
    // Group access is tolerated here, unlike in motivoClavePrivadaExpuesta: mode 0640 passes, 0644
    // and 0602 do not.
    return (QFileInfo(ruta).permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther)) != 0;
#else
    Q_UNUSED(ruta);
    return false;
#endif
}

Carga leerClave(const QString &ruta)
{
    // Checked before opening, so an exposed file is reported as such and its content never becomes
    // a key.
    if (expuesta(ruta))
        return {std::nullopt,
                QStringLiteral("el archivo de clave %1 puede ser leído o modificado por otros usuarios del "
                               "equipo y no se usa. Deje el acceso sólo a su dueño (por ejemplo, con "
                               "\"chmod 600 %1\").")
                    .arg(ruta)};
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return {std::nullopt,
                QStringLiteral("no se pudo leer el archivo de clave %1: %2.").arg(ruta, f.errorString())};
    QByteArray b = f.read(LargoClave + 1);
    if (b.size() != LargoClave)
        return {std::nullopt,
                QStringLiteral("el archivo de clave %1 está dañado: no tiene los %2 bytes de una clave.")
                    .arg(ruta)
                    .arg(LargoClave)};
    return {b, QString()};
}

// A new key is written to a private temporary file and renamed into place without replacing an
// existing file, so two programs starting at once end up sharing one key.
Carga crearClave(const QString &ruta)
{
    const QFileInfo info(ruta);
    const QString noCreada = QStringLiteral("no se pudo crear el archivo de clave %1.").arg(ruta);
    if (!Secretos::crearCarpetaPrivada(info.absolutePath()))
        return {std::nullopt, noCreada};
    const QByteArray clave = aleatorio(LargoClave);
    const QString temporal = ruta + QStringLiteral(".") + QString::fromLatin1(aleatorio(6).toHex());
    {
        QFile f(temporal);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                    QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return {std::nullopt, noCreada};
        // A partly written file is removed here, before the rename, so a truncated key never
        // reaches the final path.
        if (f.write(clave) != clave.size() || !f.flush()) {
            f.close();
            QFile::remove(temporal);
            return {std::nullopt, noCreada};
        }
    }
    if (QFile::rename(temporal, ruta))
        return {clave, QString()};
    QFile::remove(temporal);
    // The rename refuses an existing target. The key that is already there is then the one to use,
    // and it must pass the same exposure and length tests as any other.
    return leerClave(ruta);
}

// The key of a scope at its current path; created when crear and there is no key file yet. A
// damaged or refused key file is never replaced: it may still be needed. The installation key is only
// created by crearClaveInstalacion: a workstation that made one of its own would encipher what it
// stores in the shared databases under a key no other workstation holds.
Carga clave(Secretos::Ambito a, bool crear)
{
    const QString ruta = rutaClave(a);
    Llavero &l = llavero(a);
    // Permissions are looked at on every use, also with the key cached: once the file is opened to
    // others, leerClave refuses it with the reason. Only successful loads are cached, so a
    // repaired file is picked up on the next call.
    if (ruta == l.rutaCargada && !l.clave.isEmpty() && !expuesta(ruta))
        return {l.clave, QString()};
    Carga c;
    if (QFileInfo::exists(ruta))
        c = leerClave(ruta);
    else if (crear)
        c = crearClave(ruta);
    else
        c.motivo = motivoFalta(a, ruta);
    if (c.clave) {
        l.rutaCargada = ruta;
        l.clave = *c.clave;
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

// Counts the attempt before deriving, so a failed one counts too. An empty result means failure,
// as no caller asks for zero bytes.
QByteArray derivar(const QByteArray &clave, const QByteArray &sal, int iteraciones, int largo)
{
    ++g_hashes;
    QByteArray salida(largo, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(clave.constData(), int(clave.size()), bytes(sal), int(sal.size()), iteraciones,
                          EVP_sha256(), largo, bytes(salida)) != 1)
        return {};
    return salida;
}

// Decodes strictly: a single foreign character rejects the text instead of being skipped. Missing
// padding is accepted, as the values are written without it.
std::optional<QByteArray> base64(const QString &texto)
{
    const auto r = QByteArray::fromBase64Encoding(
        texto.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!r)
        return std::nullopt;
    return r.decoded;
}

// The plain text of a cipher text, or why there is none (to follow "No se pudo descifrar ...: ").
struct Descifrado {
    std::optional<QString> texto;
    QString motivo;
};

Descifrado descifrarConMotivo(const QString &cifrado)
{
    const std::optional<Secretos::Ambito> ambito = Secretos::ambitoDe(cifrado);
    const QString danado = QStringLiteral("el valor guardado no es un valor cifrado completo (está dañado).");
    if (!ambito)
        return {std::nullopt, danado};
    const QString prefijo = *ambito == Secretos::Ambito::Instalacion ? PrefijoInstalacion : PrefijoUsuario;
    const auto datos = base64(cifrado.mid(prefijo.size()));
    if (!datos || datos->size() < LargoNonce + LargoEtiqueta)
        return {std::nullopt, danado};
    QByteArray k;
    QString ruta;
    {
        std::lock_guard lock(g_mutex);
        // Never creates a key: a new one could not open a value that already exists.
        const Carga c = clave(*ambito, false);
        if (!c.clave)
            return {std::nullopt, c.motivo};
        k = *c.clave;
        // Copied under the lock because the message for a failed check names it after the lock is
        // gone.
        ruta = llavero(*ambito).rutaCargada;
    }
    const QByteArray nonce = datos->left(LargoNonce);
    const QByteArray cuerpo = datos->mid(LargoNonce, datos->size() - LargoNonce - LargoEtiqueta);
    QByteArray etiqueta = datos->right(LargoEtiqueta);
    const QByteArray aad = prefijo.toLatin1();
    QByteArray salida(cuerpo.size() + 1, Qt::Uninitialized);
    CtxCifrado ctx(EVP_CIPHER_CTX_new());
    int n = 0, fin = 0;
    // GCM releases text before checking it, so the bytes in salida count for nothing until the
    // final call has compared the tag set just before. Any earlier failure ends the chain with ok
    // false.
    const bool ok =
        ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, LargoNonce, nullptr) == 1 &&
        EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, bytes(k), bytes(nonce)) == 1 &&
        EVP_DecryptUpdate(ctx.get(), nullptr, &n, bytes(aad), int(aad.size())) == 1 &&
        EVP_DecryptUpdate(ctx.get(), bytes(salida), &n, bytes(cuerpo), int(cuerpo.size())) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, LargoEtiqueta, etiqueta.data()) == 1 &&
        EVP_DecryptFinal_ex(ctx.get(), bytes(salida) + n, &fin) == 1;
    // k.data() detaches from the cached key, so only this copy is wiped.
    OPENSSL_cleanse(k.data(), size_t(k.size()));
    if (!ok) {
        OPENSSL_cleanse(salida.data(), size_t(salida.size()));
        // A wrong key and altered data fail the tag check alike, so both messages name both
        // causes.
        if (*ambito == Secretos::Ambito::Instalacion)
            return {std::nullopt,
                    QStringLiteral("fue cifrado con otra clave de instalación, o fue alterado: el archivo de "
                                   "clave %1 de este puesto no es copia del de la instalación.")
                        .arg(ruta)};
        return {std::nullopt, QStringLiteral("fue cifrado con la clave personal de otro usuario o de otro "
                                             "puesto, o fue alterado.")};
    }
    salida.truncate(n + fin);
    return {QString::fromUtf8(salida), QString()};
}

} // namespace

namespace Secretos {

void fijarArchivoClave(const QString &ruta)
{
    std::lock_guard lock(g_mutex);
    // Replacing the whole Llavero also drops the cached key, so the next use reads the new path.
    g_usuario = Llavero{ruta, QString(), QByteArray()};
}

QString archivoClave()
{
    std::lock_guard lock(g_mutex);
    return rutaClave(Ambito::Usuario);
}

void fijarArchivoClaveInstalacion(const QString &ruta)
{
    std::lock_guard lock(g_mutex);
    g_instalacion = Llavero{ruta, QString(), QByteArray()};
}

QString archivoClaveInstalacion()
{
    std::lock_guard lock(g_mutex);
    return rutaClave(Ambito::Instalacion);
}

// Creates the key or adopts the one already at the path, so a repeated call returns the same path
// and leaves the file untouched. A damaged or exposed file raises instead.
QString crearClaveInstalacion()
{
    std::lock_guard lock(g_mutex);
    const QString ruta = rutaClave(Ambito::Instalacion);
    // A key file that is there stays, whatever it holds: it may be the installation's.
    const Carga c = QFileInfo::exists(ruta) ? leerClave(ruta) : crearClave(ruta);
    if (!c.clave)
        throw ErrorVB(ErrorSecreto,
                      QStringLiteral("No se pudo crear la clave de la instalación: ") + c.motivo, Fuente);
    g_instalacion.rutaCargada = ruta;
    g_instalacion.clave = *c.clave;
    return ruta;
}

bool tieneClaveInstalacion()
{
    std::lock_guard lock(g_mutex);
    // Loads the key instead of just looking for the file, so a damaged or exposed file counts as
    // having none.
    return clave(Ambito::Instalacion, false).clave.has_value();
}

QString motivoSinClaveInstalacion()
{
    std::lock_guard lock(g_mutex);
    const Carga c = clave(Ambito::Instalacion, false);
    return c.clave ? QString() : c.motivo;
}

bool crearCarpetaPrivada(const QString &carpeta)
{
    // cleanPath drops a trailing slash; with it, absolutePath would return the folder itself
    // instead of its parent.
    const QString ruta = QDir::cleanPath(QFileInfo(carpeta).absoluteFilePath());
    if (QFileInfo(ruta).isDir())
        return true;
    const QString padre = QFileInfo(ruta).absolutePath();
    // Climbs to the first existing folder and creates downwards. For /datos/app/claves with only
    // /datos present, app and then claves are made with owner-only access; /datos keeps its
    // permissions. The root is its own parent, which ends the climb.
    if (padre != ruta && !crearCarpetaPrivada(padre))
        return false;
    // Another program may create it at the same moment: what counts is that it exists.
    QDir().mkdir(ruta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return QFileInfo(ruta).isDir();
}

bool pareceCifrado(const QString &texto)
{
    return ambitoDe(texto).has_value();
}

// Looks at the prefix alone, so "k1:" with nothing after it has a scope and fails only when
// deciphered.
std::optional<Ambito> ambitoDe(const QString &cifrado)
{
    if (cifrado.startsWith(PrefijoUsuario))
        return Ambito::Usuario;
    if (cifrado.startsWith(PrefijoInstalacion))
        return Ambito::Instalacion;
    return std::nullopt;
}

QString cifrar(const QString &plano, Ambito ambito)
{
    QByteArray k;
    {
        std::lock_guard lock(g_mutex);
        // Only a user key may be created on the way; a missing installation key raises with the
        // reason from motivoFalta.
        const Carga c = clave(ambito, ambito == Ambito::Usuario);
        if (!c.clave)
            throw ErrorVB(ErrorSecreto, QStringLiteral("No se pudo cifrar el valor: ") + c.motivo, Fuente);
        k = *c.clave;
    }
    const QString prefijo = ambito == Ambito::Instalacion ? PrefijoInstalacion : PrefijoUsuario;
    const QByteArray entrada = plano.toUtf8();
    const QByteArray nonce = aleatorio(LargoNonce);
    const QByteArray aad = prefijo.toLatin1();
    // Room for the text and the tag, as GCM adds no padding. Ten bytes of text give 26 here, 38
    // with the nonce, 51 characters in base64 and 54 with the prefix.
    QByteArray salida(entrada.size() + LargoEtiqueta, Qt::Uninitialized);
    CtxCifrado ctx(EVP_CIPHER_CTX_new());
    int n = 0, fin = 0;
    const bool ok =
        ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, LargoNonce, nullptr) == 1 &&
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, bytes(k), bytes(nonce)) == 1 &&
        EVP_EncryptUpdate(ctx.get(), nullptr, &n, bytes(aad), int(aad.size())) == 1 &&
        EVP_EncryptUpdate(ctx.get(), bytes(salida), &n, bytes(entrada), int(entrada.size())) == 1 &&
        EVP_EncryptFinal_ex(ctx.get(), bytes(salida) + n, &fin) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, LargoEtiqueta, bytes(salida) + n + fin) == 1;
    OPENSSL_cleanse(k.data(), size_t(k.size()));
    if (!ok)
        throw ErrorVB(ErroresVB::InvalidProcedureCall, QStringLiteral("No se pudo cifrar el valor"), Fuente);
    salida.truncate(n + fin + LargoEtiqueta);
    return prefijo + QString::fromLatin1((nonce + salida).toBase64(OpcionesBase64));
}

std::optional<QString> descifrar(const QString &cifrado)
{
    return descifrarConMotivo(cifrado).texto;
}

QString descifrarOFallar(const QString &cifrado, const QString &que)
{
    Descifrado d = descifrarConMotivo(cifrado);
    if (!d.texto)
        throw ErrorVB(ErrorSecreto,
                      QStringLiteral("No se pudo descifrar ") + que + QStringLiteral(": ") + d.motivo,
                      Fuente);
    return *d.texto;
}

void fijarIteracionesHash(int iteraciones)
{
    g_iteraciones = std::clamp(iteraciones, 1, MaximoIteraciones);
}

QString hashClave(const QString &clave)
{
    // Refused because verificarClave rejects such a password outright: its hash could be stored
    // but never matched.
    if (clave.contains(QChar(0)))
        throw ErrorVB(ErroresVB::InvalidProcedureCall,
                      QStringLiteral("La clave no puede contener caracteres nulos"),
                      QStringLiteral("Secretos"));
    const QByteArray sal = aleatorio(LargoSal);
    const int iteraciones = g_iteraciones;
    const QByteArray hash = derivar(clave.toUtf8(), sal, iteraciones, LargoHash);
    if (hash.isEmpty())
        throw ErrorVB(ErroresVB::InvalidProcedureCall,
                      QStringLiteral("No se pudo calcular el hash de la clave"), QStringLiteral("Secretos"));
    return QStringList{EsquemaHash, QString::number(iteraciones),
                       QString::fromLatin1(sal.toBase64(OpcionesBase64)),
                       QString::fromLatin1(hash.toBase64(OpcionesBase64))}
        .join(u'$');
}

bool verificarClave(const QString &clave, const QString &hash)
{
    // HMAC pads a short key with zeros: "secreta" followed by NUL characters would hash as "secreta".
    if (clave.contains(QChar(0)))
        return verificarClaveFicticia(clave);
    const QStringList partes = hash.split(u'$');
    if (partes.size() != 4 || partes[0] != EsquemaHash)
        return false;
    bool ok = false;
    const int iteraciones = partes[1].toInt(&ok);
    if (!ok || iteraciones < 1 || iteraciones > MaximoIteraciones)
        return false;
    const auto sal = base64(partes[2]);
    const auto esperado = base64(partes[3]);
    // The length of the stored hash sets how many bytes are derived; 16 to 64 keeps a cut-off hash
    // from matching by chance.
    if (!sal || !esperado || sal->isEmpty() || esperado->size() < 16 || esperado->size() > 64)
        return false;
    const QByteArray calculado = derivar(clave.toUtf8(), *sal, iteraciones, int(esperado->size()));
    return calculado.size() == esperado->size() &&
           CRYPTO_memcmp(calculado.constData(), esperado->constData(), size_t(calculado.size())) == 0;
}

bool verificarClaveFicticia(const QString &clave)
{
    // The result is thrown away, so the salt's value doesn't matter; only its length and the count
    // follow a real hash, to spend about the same time as a check at the current count.
    static const QByteArray sal(LargoSal, '\x5a');
    derivar(clave.toUtf8(), sal, g_iteraciones, LargoHash);
    return false;
}

std::uint64_t hashesCalculados()
{
    // Counts hashing, checking and verificarClaveFicticia alike; checks turned away before derivar
    // add nothing.
    return g_hashes.load();
}

QString motivoClavePrivadaExpuesta(const QString &ruta)
{
#ifdef Q_OS_UNIX
    const auto ajenos =
        QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // Stricter than expuesta: group access is refused too, so 0600 passes and 0640 doesn't. An
    // empty result means no objection, which is also the answer on systems other than Unix.
    if (QFileInfo(ruta).permissions() & ajenos)
        return QStringLiteral("La clave privada %1 puede ser leída por otros usuarios del equipo y no se "
                              "usa. Deje el acceso sólo a su dueño (por ejemplo, con \"chmod 600 %1\").")
            .arg(ruta);
#else
    Q_UNUSED(ruta);
#endif
    return QString();
}

} // namespace Secretos
