#pragma once
// An FTP session over libcurl: one handle that keeps the control connection between operations,
// every path named from the root. Logins and files go over explicit TLS (AUTH TLS) with the server's
// certificate and name verified, unless the caller allows plain FTP. Passwords are never logged: only
// the server's replies are kept (the last one, for the caller's error text).
//
//   Transferencia::SesionFtp s;
//   s.conectar({QStringLiteral("ftp.empresa.com.ar"), 21, usuario, clave});
//   s.subir(QStringLiteral("/pedidos/np.txt"), archivo, [](qint64 enviados) { ... });
//
// A failure raises ErrorFtp: libcurl's number and text, and the server's last reply when the server
// refused (codigo() tells which). The session stays usable after a failure.

#include "platform/errorvb.h"

#include <functional>
#include <memory>
#include <QDateTime>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>

namespace Transferencia {

struct DestinoFtp {
    QString servidor;
    int puerto = 21;
    QString usuario;
    QString clave;       // never logged or shown
    bool sinTls = false; // plain FTP, only where the installation allows it
    QString autoridad;   // authority file (PEM) that issued the server's certificate; empty: the system's
    int segundos = 60;   // time limit of each operation
    bool pasivo = true;  // passive data connections (the server connects nowhere)
};

class ErrorFtp : public ErrorVB {
public:
    ErrorFtp(int codigoCurl, QString texto, QString respuestaServidor, bool rechazo)
        : ErrorVB(440, std::move(texto), QStringLiteral("FTP")), m_codigo(codigoCurl),
          m_respuesta(std::move(respuestaServidor)), m_rechazo(rechazo)
    {
    }
    int codigo() const { return m_codigo; }
    // The server's last reply ("550 No such file").
    const QString &respuestaServidor() const { return m_respuesta; }
    // The server answered with a refusal (a reply of 4xx or 5xx), rather than the link failing.
    bool rechazoDelServidor() const { return m_rechazo; }

private:
    int m_codigo;
    QString m_respuesta;
    bool m_rechazo;
};

struct EntradaFtp {
    QString nombre;
    bool carpeta = false;
    bool escritura = true; // the user may write it
    qint64 tamano = 0;
    QDateTime modificado; // UTC; invalid when the server gives none
};

class SesionFtp {
public:
    SesionFtp();
    ~SesionFtp();
    SesionFtp(const SesionFtp &) = delete;
    SesionFtp &operator=(const SesionFtp &) = delete;

    // Logs in (closing an earlier connection first). A port outside 1 to 65535 fails before anything
    // is sent.
    void conectar(const DestinoFtp &destino);
    void cerrar();
    bool conectada() const;

    // Commands on the control connection, in order (each one line: "MKD /a", "RNFR /x"); the first
    // the server refuses stops them.
    void comandos(const QStringList &lineas);
    // A file's size; -1 when the server says it has no such file.
    qint64 tamano(const QString &ruta);
    // The entries of a folder (without "." and ".."): MLSD, or the Unix LIST form where a server
    // lacks it.
    QList<EntradaFtp> listar(const QString &carpeta);
    // Moves the bytes of `origen` (open for reading) into the remote file, and the remote file into
    // `destino` (open for writing). `progreso` receives the bytes moved so far, after each piece.
    void subir(const QString &ruta, QIODevice &origen, const std::function<void(qint64)> &progreso);
    void bajar(const QString &ruta, QIODevice &destino, const std::function<void(qint64)> &progreso);

    // Transfers in ASCII (text) or binary type; binary unless set.
    void modoTexto(bool texto);

    // A remote path refused before anything is sent: empty, or holding CR, LF or NUL.
    static bool rutaValida(const QString &ruta);

private:
    struct Estado;
    std::unique_ptr<Estado> m;
};

} // namespace Transferencia
