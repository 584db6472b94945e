#pragma once
// The upload of one file to the installation's upload page: one POST whose body is multipart/form-data
// with the part "archivo" holding the file's exact bytes, and whose query "ruta_destino" names where
// the server stores it. The server's certificate is verified (the authority of the upload settings,
// else the system's), under the upload's time limit. Only the status 200 counts as stored; every
// failure is told to the operator in a box titled "Error" (also in silent mode) and answers false.
//
//   const bool ok = Mensajeria::SubirArchivoHTTPS(QStringLiteral("https://subidas.ejemplo.com/subir.php"),
//                                                 QStringLiteral("/home/ana/envios/FC.pdf"),
//                                                 QStringLiteral("/Clientes/0012/202503/FC.pdf"));

#include <QByteArray>
#include <QString>

namespace Mensajeria {

// Every character but A-Z, a-z, 0-9, "-", "_", "." and "!" as "%" and two upper-case hexadecimal
// digits of each of its UTF-8 bytes; a blank "+".
QString URLEncode(const QString &texto);

// The multipart body of a file's bytes: its boundary ("-" x 27 and the milliseconds since midnight
// in hexadecimal, or a fresh one when that text is among the file's bytes) and the bytes to send.
struct CuerpoSubida {
    QByteArray limite;
    QByteArray cuerpo;
};
CuerpoSubida ArmaCuerpoSubida(const QString &nombreArchivo, const QByteArray &contenido);

bool SubirArchivoHTTPS(const QString &sURL, const QString &sRutaArchivo, const QString &sRutaDestino);

} // namespace Mensajeria
