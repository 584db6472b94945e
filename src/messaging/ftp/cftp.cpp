#include "messaging/ftp/cftp.h"

#include "platform/estado_global.h"
#include "platform/ui/dialogos.h"
#include "util/errores.h"
#include "util/formato.h"

#include <algorithm>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <utility>

namespace modFTP {

namespace {
KD_GLOBAL(bool, g_ftpSinTls, false);
KD_GLOBAL(QString, g_autoridadFtp);
KD_GLOBAL(VentanaAvance, g_ventanaAvance);
KD_GLOBAL(VentanaRespuesta, g_ventanaRespuesta);
} // namespace

VentanaRespuesta fijarVentanaRespuesta(VentanaRespuesta ventana)
{
    return std::exchange(g_ventanaRespuesta, std::move(ventana));
}

void muestraRespuesta(const QString &respuesta)
{
    if (g_ventanaRespuesta)
        g_ventanaRespuesta(respuesta);
}

VentanaAvance fijarVentanaAvance(VentanaAvance ventana)
{
    return std::exchange(g_ventanaAvance, std::move(ventana));
}

void muestraAvance(bool recepcion, qint64 actual, qint64 total)
{
    if (g_ventanaAvance)
        g_ventanaAvance(recepcion, actual, total);
}

void fijarFtpSinTls(bool permitido)
{
    g_ftpSinTls = permitido;
}

bool ftpSinTls()
{
    return g_ftpSinTls;
}

void fijarAutoridadFtp(const QString &archivo)
{
    g_autoridadFtp = archivo.trimmed();
}

QString autoridadFtp()
{
    return g_autoridadFtp;
}

} // namespace modFTP

void cDirList::Add(long lAttrib, const QDateTime &dtCreationTime, const QDateTime &dtLastAccessTime,
                   const QDateTime &dtLastWriteTime, qint64 lFileSize, const QString &sFilename)
{
    cDirItem i;
    i.ReadOnly = lAttrib & 0x1;
    i.Hidden = lAttrib & 0x2;
    i.System = lAttrib & 0x4;
    i.Directory = lAttrib & 0x10;
    i.Archive = lAttrib & 0x20;
    i.Normal = lAttrib & 0x80;
    i.Temporary = lAttrib & 0x100;
    i.Compressed = lAttrib & 0x800;
    i.Offline = lAttrib & 0x1000;
    i.CreationTime = dtCreationTime;
    i.LastAccessTime = dtLastAccessTime;
    i.LastWriteTime = dtLastWriteTime;
    i.FileSize = lFileSize;
    i.Filename = sFilename;
    m_items.push_back(std::move(i));
}

const cDirItem &cDirList::Item(int indice) const
{
    if (indice < 1 || indice > Count())
        throw ErrorVB(9, QStringLiteral("Subíndice fuera del intervalo"));
    return m_items[size_t(indice - 1)];
}

const cDirItem &cDirList::Item(const QString &nombre) const
{
    for (const cDirItem &i : m_items)
        if (i.Filename == nombre)
            return i;
    for (const cDirItem &i : m_items)
        if (i.Filename.compare(nombre, Qt::CaseInsensitive) == 0)
            return i;
    throw ErrorVB(5, QStringLiteral("Llamada a procedimiento o argumento no válidos"));
}

cFTP::cFTP() = default;
cFTP::~cFTP() = default;

bool cFTP::conectado() const
{
    return m_sesion.conectada();
}

void cFTP::registraError(const Transferencia::ErrorFtp &e, const QString &etiqueta)
{
    if (e.rechazoDelServidor()) {
        m_error = e.respuestaServidor();
        if (!OcultarMsg)
            modFTP::muestraRespuesta(m_error);
    } else
        m_error = etiqueta + QStringLiteral(" error code: ") + QString::number(e.codigo()) +
                  QStringLiteral(" Message: ") + e.Description;
}

QString cFTP::rutaAbsoluta(const QString &nombre) const
{
    const QString n = nombre.trimmed();
    QStringList partes = n.startsWith(u'/') ? QStringList() : m_dir.split(u'/', Qt::SkipEmptyParts);
    for (const QString &p : n.split(u'/', Qt::SkipEmptyParts)) {
        if (p == u".")
            continue;
        if (p == u"..") {
            if (!partes.isEmpty())
                partes.removeLast();
            continue;
        }
        partes << p;
    }
    return u'/' + partes.join(u'/');
}

bool cFTP::OpenConnection(const QString &sServer, const QString &sUser, const QString &sPassword,
                          const Valor &sPort)
{
    Transferencia::DestinoFtp d;
    d.servidor = sServer;
    d.usuario = sUser;
    d.clave = sPassword;
    const qint64 puerto = sPort.esNull() || sPort.textoNoNulo().trimmed().isEmpty()
                              ? 21
                              : sPort.textoNoNulo().trimmed().toLongLong();
    d.puerto = int(std::clamp<qint64>(puerto, -1, 70000));
    d.sinTls = modFTP::ftpSinTls();
    d.autoridad = modFTP::autoridadFtp();
    d.segundos = Segundos;
    d.pasivo = m_pasivo;
    try {
        m_sesion.conectar(d);
        m_dir = QStringLiteral("/");
        return true;
    } catch (const Transferencia::ErrorFtp &e) {
        registraError(e, QStringLiteral("InternetConnect"));
        return false;
    }
}

void cFTP::CloseConnection()
{
    m_sesion.cerrar();
}

bool cFTP::comando(const QStringList &lineas, const QString &etiqueta)
{
    try {
        m_sesion.comandos(lineas);
        return true;
    } catch (const Transferencia::ErrorFtp &e) {
        registraError(e, etiqueta);
        return false;
    }
}

bool cFTP::SetFTPDirectory(const QString &sDir)
{
    const QString ruta = rutaAbsoluta(sDir);
    if (!comando({QStringLiteral("CWD ") + ruta}, QStringLiteral("FtpSetCurrentDirectory")))
        return false;
    m_dir = ruta;
    return true;
}

QString cFTP::GetFTPDirectory() const
{
    return m_dir;
}

cDirList &cFTP::Directory()
{
    if (!m_lista)
        m_lista = std::make_shared<cDirList>();
    return *m_lista;
}

std::shared_ptr<cDirList> cFTP::GetDirectoryListing(const QString &sFilter)
{
    m_lista.reset();
    QList<Transferencia::EntradaFtp> entradas;
    try {
        entradas = m_sesion.listar(m_dir);
    } catch (const Transferencia::ErrorFtp &e) {
        registraError(e, QStringLiteral("FtpFindFirstFile"));
        return nullptr;
    }
    // A filter of wildcards ("*.txt"), as the server's listing would apply it.
    const QString filtro = sFilter.trimmed();
    const bool todos = filtro.isEmpty() || filtro == u"*.*" || filtro == u"*";
    const QRegularExpression patron(
        QRegularExpression::wildcardToRegularExpression(todos ? QStringLiteral("*") : filtro),
        QRegularExpression::CaseInsensitiveOption);
    for (const auto &e : entradas) {
        if (!todos && !patron.match(e.nombre).hasMatch())
            continue;
        long atributos = e.carpeta ? 0x10 : 0x80;
        if (!e.escritura)
            atributos |= 0x1;
        if (e.nombre.startsWith(u'.'))
            atributos |= 0x2;
        const QDateTime local = e.modificado.isValid() ? e.modificado.toLocalTime() : QDateTime();
        Directory().Add(atributos, local, local, local, e.tamano, e.nombre);
    }
    if (!m_lista || m_lista->Count() == 0) {
        m_lista.reset();
        return nullptr;
    }
    return m_lista;
}

qint64 cFTP::GetFTPFileSize(const QString &sFile)
{
    try {
        return m_sesion.tamano(rutaAbsoluta(sFile));
    } catch (const Transferencia::ErrorFtp &e) {
        registraError(e, QStringLiteral("FtpFindFirstFile"));
        return -2;
    }
}

bool cFTP::transferir(const QString &sLocal, const QString &sRemote, bool subida, bool conAvisos)
{
    const QString local = sLocal.trimmed();
    const QString remoto = sRemote.trimmed();
    if (local.isEmpty() || remoto.isEmpty())
        return false;
    if (!Transferencia::SesionFtp::rutaValida(remoto)) {
        m_error = (subida ? QStringLiteral("FtpOpenFile:PutFile") : QStringLiteral("FtpOpenFile:GetFile")) +
                  QStringLiteral(" error code: 0 Message: el nombre remoto tiene saltos de línea");
        return false;
    }
    const QString ruta = rutaAbsoluta(remoto);
    m_sesion.modoTexto(!m_binario);
    qint64 tamano = 0;
    if (!subida) {
        tamano = GetFTPFileSize(ruta);
        if (tamano < 1)
            return false;
    }
    qint64 avisados = 0;
    QElapsedTimer reloj;
    reloj.start();
    auto avisar = [&](qint64 actual, qint64 total) {
        modFTP::muestraAvance(OcultarMsg, actual, total);
        if (conAvisos && FileTransferProgress)
            FileTransferProgress(actual, total);
    };
    auto avance = [&](qint64 n) {
        while (avisados + 255 <= n && avisados + 255 <= tamano) {
            avisados += 255;
            qint64 a = avisados;
            avisar(a, tamano);
        }
        if (reloj.elapsed() >= 50) {
            reloj.restart();
            if (DoEvents)
                DoEvents();
            else
                QCoreApplication::processEvents();
        }
    };
    if (subida) {
        QFile f(local);
        if (!f.open(QIODevice::ReadOnly)) {
            m_error = QStringLiteral("FtpOpenFile:PutFile error code: 0 Message: no se pudo leer ") + local +
                      QStringLiteral(": ") + f.errorString();
            return false;
        }
        tamano = f.size();
        try {
            m_sesion.subir(ruta, f, avance);
        } catch (const Transferencia::ErrorFtp &e) {
            registraError(e, QStringLiteral("InternetWriteFile"));
            return false;
        }
    } else {
        QSaveFile f(local);
        while (!f.open(QIODevice::WriteOnly)) {
            const int r = ModGlobal::ManejaError(
                ErrorVB(75, QStringLiteral("Error de acceso a la ruta o el archivo: ") + local +
                                QStringLiteral(" (") + f.errorString() + u')'),
                ModGlobal::BotonesError, QStringLiteral("ftpdownloadfile"));
            if (r != vbRetry)
                return false;
        }
        try {
            m_sesion.bajar(ruta, f, avance);
        } catch (const Transferencia::ErrorFtp &e) {
            registraError(e, QStringLiteral("InternetReadFile"));
            f.cancelWriting();
            return false;
        }
        if (!f.commit()) {
            m_error = QStringLiteral("InternetReadFile error code: 0 Message: ") + f.errorString();
            return false;
        }
    }
    qint64 a = tamano, t = tamano;
    modFTP::muestraAvance(OcultarMsg, a, t);
    if (conAvisos && FileTransferProgress)
        FileTransferProgress(a, t);
    return true;
}

bool cFTP::FTPUploadFile(const QString &sLocal, const QString &sRemote)
{
    return transferir(sLocal, sRemote, true, true);
}

bool cFTP::FTPDownloadFile(const QString &sLocal, const QString &sRemote)
{
    return transferir(sLocal, sRemote, false, true);
}

bool cFTP::SimpleFTPPutFile(const QString &sLocal, const QString &sRemote)
{
    return transferir(sLocal, sRemote, true, false);
}

bool cFTP::SimpleFTPGetFile(const QString &sLocal, const QString &sRemote)
{
    return transferir(sLocal, sRemote, false, false);
}

bool cFTP::RenameFTPFile(const QString &sExisting, const QString &sNewName)
{
    return comando(
        {QStringLiteral("RNFR ") + rutaAbsoluta(sExisting), QStringLiteral("RNTO ") + rutaAbsoluta(sNewName)},
        QStringLiteral("RenameFTPFile"));
}

bool cFTP::CreateFTPDirectory(const QString &sDirectory)
{
    return comando({QStringLiteral("MKD ") + rutaAbsoluta(sDirectory)}, QStringLiteral("CreateFTPDirectory"));
}

bool cFTP::RemoveFTPDirectory(const QString &sDirectory)
{
    return comando({QStringLiteral("RMD ") + rutaAbsoluta(sDirectory)}, QStringLiteral("RemoveFTPDirectory"));
}

bool cFTP::DeleteFTPFile(const QString &sRemote)
{
    return comando({QStringLiteral("DELE ") + rutaAbsoluta(sRemote)}, QStringLiteral("DeleteFTPFile"));
}

void cFTP::FtpCreaArbolDirectorios(const Valor &sDir)
{
    const QString dir = sDir.textoNoNulo();
    const bool existe =
        comando({QStringLiteral("CWD ") + rutaAbsoluta(dir)}, QStringLiteral("FtpSetCurrentDirectory"));
    if (existe)
        m_dir = rutaAbsoluta(dir);
    QString ruta;
    for (const QString &parte : dir.split(u'/')) {
        if (parte.trimmed().isEmpty())
            continue;
        ruta += u'/' + parte.trimmed();
        if (existe) {
            SetFTPDirectory(ruta);
        } else {
            SetFTPDirectory(ruta);
            CreateFTPDirectory(ruta);
            SetFTPDirectory(ruta);
        }
    }
}

QString cFTP::MuestraMB(qint64 actual, qint64 total)
{
    // "###,###,###,###.#0": thousands grouped, two decimals, no zero before the decimal separator.
    auto mb = [](qint64 n) {
        QString t = ModGlobal::FmtMoneda(Valor(double(n) / 1024.0 / 1024.0), 2, true);
        if (t.startsWith(u'0') && t.size() > 1 && !t[1].isDigit())
            t.remove(0, 1);
        return t;
    };
    return mb(actual) + QStringLiteral(" de ") + mb(total) + QStringLiteral(" MB");
}
