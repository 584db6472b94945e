#pragma once
// The FTP client object (cFTP) of the interactive FTP window, over the platform's FTP session: connect
// and disconnect, the current remote folder, listings into a cDirList of cDirItem, uploads and
// downloads with a progress event, rename, delete, create and remove, a whole folder path made sure
// of, a remote file's size. No operation raises for a failure of the transfer: each answers its
// result and leaves the reason in GetLastErrorMessage ("<label> error code: <n> Message: <text>", or
// the server's last reply when the server refused).
//
// The object keeps the current remote folder itself and names every path from the root. Logins and
// files go over verified TLS unless the installation allows plain FTP (fijarFtpSinTls).

#include "platform/red/transferencia_ftp.h"
#include "platform/valor.h"

#include <functional>
#include <memory>
#include <QDateTime>
#include <QString>
#include <vector>

class cDirItem {
public:
    bool ReadOnly = false;
    bool Hidden = false;
    bool System = false;
    bool Directory = false;
    bool Archive = false;
    bool Normal = false;
    bool Temporary = false;
    bool Compressed = false;
    bool Offline = false;
    QDateTime CreationTime;
    QDateTime LastAccessTime;
    QDateTime LastWriteTime; // local time
    qint64 FileSize = 0;
    QString Filename;
};

class cDirList {
public:
    // The flags from the attribute bits (ReadOnly 0x1, Hidden 0x2, System 0x4, Directory 0x10, Archive
    // 0x20, Normal 0x80, Temporary 0x100, Compressed 0x800, Offline 0x1000).
    void Add(long lAttrib, const QDateTime &dtCreationTime, const QDateTime &dtLastAccessTime,
             const QDateTime &dtLastWriteTime, qint64 lFileSize, const QString &sFilename);
    // From 1; raises ErrorVB 9 outside the list.
    const cDirItem &Item(int indice) const;
    // By name (the exact name first, then without regard to case); raises ErrorVB 5 when missing.
    const cDirItem &Item(const QString &nombre) const;
    int Count() const { return int(m_items.size()); }
    void Clear() { m_items.clear(); }
    std::vector<cDirItem>::const_iterator begin() const { return m_items.begin(); }
    std::vector<cDirItem>::const_iterator end() const { return m_items.end(); }

private:
    std::vector<cDirItem> m_items;
};

namespace modFTP {
// Whether the installation allows plain FTP (off unless the deployment sets it), and the authority
// file that issued the servers' certificates (empty: the system's).
void fijarFtpSinTls(bool permitido);
bool ftpSinTls();
void fijarAutoridadFtp(const QString &archivo);
QString autoridadFtp();
// Where a transfer's progress is shown, installed by the windows' library: the bar of FrmMsg, or with
// recepcion (the object's OcultarMsg) the bar and the megabytes label of the reception notice window.
// Unset: nowhere.
using VentanaAvance = std::function<void(bool recepcion, qint64 actual, qint64 total)>;
// Installs one and returns the one installed before.
VentanaAvance fijarVentanaAvance(VentanaAvance ventana);
// Where a server's refusal is written (FrmMsg's Label1) unless the object's OcultarMsg is on;
// installed by the windows' library like the progress. Unset: nowhere.
using VentanaRespuesta = std::function<void(const QString &respuesta)>;
VentanaRespuesta fijarVentanaRespuesta(VentanaRespuesta ventana);
} // namespace modFTP

class cFTP {
public:
    cFTP();
    ~cFTP();

    QString pProxyName; // kept; the session goes direct
    QString pProxyPass;
    bool OcultarMsg = false;
    // Bytes so far and the file's size, after every 255 bytes and at the end (size, size).
    std::function<void(qint64 &lCurrentBytes, qint64 &lTotalBytes)> FileTransferProgress;
    // Lets window events run during a transfer (at most every 50 ms); unset: the application's.
    std::function<void()> DoEvents;
    // Seconds each operation may take.
    int Segundos = 60;

    bool OpenConnection(const QString &sServer, const QString &sUser, const QString &sPassword,
                        const Valor &sPort = Valor(21));
    void CloseConnection();
    bool SetFTPDirectory(const QString &sDir);
    QString GetFTPDirectory() const;
    // The listing of the current folder (sFilter "*.*" or empty: every entry); null after a failure
    // or for an empty folder (without an error text then).
    std::shared_ptr<cDirList> GetDirectoryListing(const QString &sFilter = QStringLiteral("*.*"));
    cDirList &Directory();
    // -1 for a missing file (the error text unchanged), -2 after another failure.
    qint64 GetFTPFileSize(const QString &sFile);
    bool FTPUploadFile(const QString &sLocal, const QString &sRemote);
    // Written beside sLocal and renamed over it once whole: a failed one leaves the old file.
    bool FTPDownloadFile(const QString &sLocal, const QString &sRemote);
    bool SimpleFTPPutFile(const QString &sLocal, const QString &sRemote);
    bool SimpleFTPGetFile(const QString &sLocal, const QString &sRemote);
    bool RenameFTPFile(const QString &sExisting, const QString &sNewName);
    bool CreateFTPDirectory(const QString &sDirectory);
    bool RemoveFTPDirectory(const QString &sDirectory);
    bool DeleteFTPFile(const QString &sRemote);
    // Enters, creating what is missing, every folder of the path from the root ("a//b/": /a, /a/b).
    void FtpCreaArbolDirectorios(const Valor &sDir);
    void SetTransferASCII() { m_binario = false; }
    void SetTransferBinary() { m_binario = true; }
    void SetModeActive() { m_pasivo = false; }
    void SetModePassive() { m_pasivo = true; }
    bool modoPasivo() const { return m_pasivo; }
    // "0,25 de 1,00 MB": each count in megabytes with two decimals, the regional separators.
    static QString MuestraMB(qint64 actual, qint64 total);
    const QString &GetLastErrorMessage() const { return m_error; }
    bool conectado() const;

    // A remote name as the object names it: from the root, "." and ".." resolved against the
    // current folder.
    QString rutaAbsoluta(const QString &nombre) const;

private:
    void registraError(const Transferencia::ErrorFtp &e, const QString &etiqueta);
    bool comando(const QStringList &lineas, const QString &etiqueta);
    bool transferir(const QString &sLocal, const QString &sRemote, bool subida, bool conAvisos);

    Transferencia::SesionFtp m_sesion;
    QString m_dir = QStringLiteral("/");
    QString m_error;
    std::shared_ptr<cDirList> m_lista;
    bool m_binario = false;
    bool m_pasivo = false;
};
