#pragma once
// Loopback peers of the upload tests. ServidorSubida: HTTPS under the test authority of the article
// services' peer (or under a self-signed certificate no authority vouches for), keeping every POST as
// it arrived (target, headers, body) and answering what the test says. PeerBasura: a TCP peer that
// answers any connection with bytes that are no TLS and closes it.
//
//   prueba::ServidorSubida srv;
//   srv.estado = 500; srv.texto = "fallo";
//   ... SubirArchivoHTTPS(srv.base() + "/subir.php", ...) ...
//   ASSERT_EQ(srv.pedidos().size(), 1);

#include "articles/servidor_base_maestra_prueba.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <httplib.h>
#include <mutex>
#include <netinet/in.h>
#include <QByteArray>
#include <QList>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace prueba {

// A request as the server read it: its multipart parts come parsed (name, file name, type and the
// part's exact bytes), the framing of the body checked by the server's own parser.
struct PedidoSubida {
    // The target stays as it travelled, still percent-encoded, so a test can check the encoding
    // apart from the decoded rutaDestino.
    QByteArray target, tipo, cache;
    QByteArray rutaDestino; // the query key decoded
    struct Parte {
        QByteArray nombre, archivo, tipo, contenido;
    };
    QList<Parte> partes;
};

// A self-signed certificate for 127.0.0.1, made once per test process: no authority the client
// trusts issued it.
struct CertificadoAjeno {
    // Paths of the two files, not their contents.
    QString crt, key;
    static const CertificadoAjeno &get()
    {
        // Static and declared before the certificate, so the folder and the paths into it last
        // until the process ends. If the lambda throws, c stays unset and the next call runs
        // openssl again.
        static QTemporaryDir carpeta;
        static const CertificadoAjeno c = [] {
            QProcess p;
            p.setWorkingDirectory(carpeta.path());
            // subjectAltName matches the address the client dials, so a refusal can only come from
            // the unknown issuer, not from the host name. -nodes leaves the key without a
            // passphrase, so the server can load it unattended.
            p.start(QStringLiteral("openssl"),
                    {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                     QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                     QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                     QStringLiteral("-keyout"), QStringLiteral("a.key"), QStringLiteral("-out"),
                     QStringLiteral("a.crt"), QStringLiteral("-days"), QStringLiteral("3"),
                     QStringLiteral("-subj"), QStringLiteral("/CN=ajeno"), QStringLiteral("-addext"),
                     QStringLiteral("subjectAltName=IP:127.0.0.1")});
            // waitForFinished is also false when openssl cannot be started or needs more than 60
            // seconds.
            if (!p.waitForFinished(60000) || p.exitCode() != 0)
                throw std::runtime_error("openssl: " + p.readAllStandardError().toStdString());
            return CertificadoAjeno{QDir(carpeta.path()).filePath(QStringLiteral("a.crt")),
                                    QDir(carpeta.path()).filePath(QStringLiteral("a.key"))};
        }();
        return c;
    }
};

class ServidorSubida {
public:
    explicit ServidorSubida(bool ajeno = false)
    {
        const QString crt = ajeno ? CertificadoAjeno::get().crt : AutoridadBaseMaestra::get().servidor;
        const QString key = ajeno ? CertificadoAjeno::get().key : AutoridadBaseMaestra::get().servidorKey;
        m_srv = std::make_unique<httplib::SSLServer>(QFile::encodeName(crt).constData(),
                                                     QFile::encodeName(key).constData());
        // 512 << 20 is 536870912 bytes (512 MiB), the largest body accepted.
        m_srv->set_payload_max_length(size_t(512) << 20);
        // Taking a ContentReader means the body is still unread here and has to be pulled through
        // lector. The handler runs on the server's threads, not on the test's.
        m_srv->Post(R"(/.*)", [this](const httplib::Request &req, httplib::Response &res,
                                     const httplib::ContentReader &lector) {
            PedidoSubida p;
            p.target = QByteArray::fromStdString(req.target);
            p.tipo = QByteArray::fromStdString(req.get_header_value("Content-Type"));
            p.cache = QByteArray::fromStdString(req.get_header_value("Cache-Control"));
            if (req.is_multipart_form_data())
                lector(
                    [&p](const httplib::MultipartFormData &f) {
                        // Called at the start of a part; its content follows in one or more
                        // chunks, which the second callback appends to the last part.
                        p.partes.push_back({QByteArray::fromStdString(f.name),
                                            QByteArray::fromStdString(f.filename),
                                            QByteArray::fromStdString(f.content_type), QByteArray()});
                        return true;
                    },
                    [&p](const char *datos, size_t n) {
                        if (!p.partes.isEmpty())
                            p.partes.last().contenido.append(datos, qsizetype(n));
                        return true;
                    });
            p.rutaDestino = QByteArray::fromStdString(req.get_param_value("ruta_destino"));
            {
                // Stored before any silence or cut, so a request counts in pedidos() even if its
                // client never gets an answer.
                std::lock_guard<std::mutex> l(m_mutex);
                m_pedidos << p;
            }
            // At most 1000 waits of 10 ms, about 10 seconds, cut short once the destructor sets
            // m_soltar.
            if (callar)
                for (int i = 0; i < 1000 && !m_soltar; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (cortar) {
                ServidorBaseMaestra::cortar(res);
                return;
            }
            res.status = estado;
            res.set_content(texto, "text/plain");
        });
        m_puerto = m_srv->bind_to_any_port("127.0.0.1");
        m_hilo = std::thread([this] { m_srv->listen_after_bind(); });
        // The constructor returns only with the loop running, so the destructor's stop() always
        // meets a running server.
        while (!m_srv->is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ServidorSubida()
    {
        // Set before stop(): a silent handler would otherwise hold up the join until its wait runs
        // out.
        m_soltar = true;
        m_srv->stop();
        if (m_hilo.joinable())
            m_hilo.join();
    }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(m_puerto); }
    QString base() const { return QStringLiteral("https://") + host(); }
    QList<PedidoSubida> pedidos()
    {
        // Returns a copy taken under the lock, so later requests do not change the caller's list.
        std::lock_guard<std::mutex> l(m_mutex);
        return m_pedidos;
    }

    std::atomic<int> estado{200};
    // Not atomic, unlike its neighbours: set it only while no request is being answered.
    std::string texto = "ok";
    std::atomic<bool> callar{false};
    std::atomic<bool> cortar{false};

private:
    std::unique_ptr<httplib::SSLServer> m_srv;
    int m_puerto = 0;
    std::thread m_hilo;
    std::mutex m_mutex;
    QList<PedidoSubida> m_pedidos;
    std::atomic<bool> m_soltar{false};
};

class PeerBasura {
public:
    PeerBasura()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zeroed, so the port is 0 and the system picks a free one; getsockname then reads it back
        // into the same structure.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
        ::listen(m_fd, 4);
        socklen_t n = sizeof a;
        ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&a), &n);
        m_puerto = ntohs(a.sin_port);
        m_hilo = std::thread([this] {
            for (;;) {
                const int c = ::accept(m_fd, nullptr, nullptr);
                // accept fails once the destructor shuts the socket down, which is how the thread
                // ends.
                if (c < 0)
                    return;
                const char basura[] = "HTTP/9.9 garbage garbage garbage\r\n\r\n";
                [[maybe_unused]] const auto w = ::write(c, basura, sizeof basura - 1);
                ::close(c);
            }
        });
    }
    // The shutdown comes first because it wakes a thread blocked in accept; the join then has an
    // end to wait for.
    ~PeerBasura()
    {
        ::shutdown(m_fd, SHUT_RDWR);
        ::close(m_fd);
        m_hilo.join();
    }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(m_puerto); }

private:
    int m_fd = -1;
    int m_puerto = 0;
    std::thread m_hilo;
};

} // namespace prueba
