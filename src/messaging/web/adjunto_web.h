#pragma once
// The upload of a message's attachment to the installation's upload web server, so that the message
// can carry a link to it: the file goes under "/Clientes/<account code>/<yyyymm>/<remote name>" (the
// account code is the statistics setting "FTP_CODIGOCTA") and LinkAdjuntoWeb receives its address,
// "https://" + host + that path, or "** Error al subir el archivo " + the remote name when the upload
// failed. The maker's FTP tool must be present (only its file is looked at); its commands file
// "ComandosI.txt" and the copy of the file under its remote name are written to the working folder.
// An account code or a remote name holding "/", "\" or ".." is refused and nothing is sent.
//
//   Mensajeria::fijarServidorSubida({QStringLiteral("subidas.ejemplo.com"), QStringLiteral("/subir.php")});
//   QString archivo = ..., nombre = QStringLiteral("FC0001000001234A"), ext = QStringLiteral("PDF");
//   Mensajeria::uploadAdjuntoWeb(archivo, nombre, ext, false, link, silencioso);

#include <QString>

namespace Mensajeria {

// The installation's upload server (none built in): its host, the path of its upload page, the
// maker's FTP tool (empty: "zidod.exe"; a relative path is taken in the program folder), the
// authority its certificate is checked against (empty: the system's) and the time limit of an upload.
struct ServidorSubida {
    QString host;
    QString pagina;
    QString programaFtp;
    QString autoridad;
    int segundos = 60;
};
void fijarServidorSubida(const ServidorSubida &servidor);
const ServidorSubida &servidorSubida();
// The FTP tool's full path.
QString programaFtp();

// The remote name of a local file: base "_" + the server's date and time (numbers without leading
// zeros), the plain base with MantenerNombre, or the local file's own name for HTML and style
// sheets (the extension then the local one). An empty base becomes "DOCUMENTO_TMP" and the
// extension loses its dots, in the caller's variables.
QString NombreRemoto(const QString &archivoOriginal, QString &nombreArchivo, QString &extension,
                     bool MantenerNombre);

// Always returns an empty text: the outcome is in LinkAdjuntoWeb. Silent: the two notices of this
// routine are not shown (the upload's own messages are).
QString uploadAdjuntoWeb(QString &archivoOriginal, QString &nombreArchivo, QString &extension,
                         bool MantenerNombre, QString &LinkAdjuntoWeb, bool pSilencioso);

} // namespace Mensajeria
