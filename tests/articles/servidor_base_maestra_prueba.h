#pragma once
// A loopback peer for the article form's web services: HTTPS under a test authority (made once per
// test process with the openssl tool) or plain HTTP. It answers each request with what the test's
// handler says and keeps every request target as it arrived (escapes included).
//
//   ServidorBaseMaestra srv;                       // HTTPS
//   srv.manejar = [](const httplib::Request &req, httplib::Response &res) { res.set_content("{}",
//   "application/json"); }; cliente.URL_SERVICE = srv.base() + "/api/v1"; cliente.autoridad =
//   AutoridadBaseMaestra::get().ca;

#include <atomic>
#include <chrono>
#include <functional>
#include <httplib.h>
#include <memory>
#include <mutex>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <stdexcept>
#include <thread>

namespace prueba {

struct AutoridadBaseMaestra {
    QString ca, servidor, servidorKey;

    static const AutoridadBaseMaestra &get()
    {
        // Declared before the certificates so that it is destroyed after them; the files last
        // until the process ends. Should the lambda below throw, the static stays uninitialised
        // and the next call tries again.
        static QTemporaryDir carpeta;
        static const AutoridadBaseMaestra a = [] {
            const QString d = carpeta.path();
            // Runs in the temporary directory, which is why the commands can use bare file names.
            // A program that cannot start, a timeout and a nonzero exit code all end in the
            // exception.
            const auto openssl = [&](const QStringList &argumentos) {
                QProcess p;
                p.setWorkingDirectory(d);
                p.start(QStringLiteral("openssl"), argumentos);
                if (!p.waitForFinished(60000) || p.exitCode() != 0)
                    throw std::runtime_error("openssl: " + p.readAllStandardError().toStdString());
            };
            // Shared by both key requests: a new P-256 key, written without a passphrase because
            // nobody is there to type one.
            const QStringList clave = {
                QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
            // The order is fixed: the self-signed authority first, then the server's key and
            // request, then the signature that needs both.
            openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + clave +
                    QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                                QStringLiteral("ca.crt"), QStringLiteral("-days"), QStringLiteral("3"),
                                QStringLiteral("-subj"), QStringLiteral("/CN=ca")});
            openssl(QStringList{QStringLiteral("req")} + clave +
                    QStringList{QStringLiteral("-keyout"), QStringLiteral("srv.key"), QStringLiteral("-out"),
                                QStringLiteral("srv.csr"), QStringLiteral("-subj"),
                                QStringLiteral("/CN=srv")});
            // Clients check the address they connect to against this extension, and base() uses
            // 127.0.0.1.
            QFile ext(QDir(d).filePath(QStringLiteral("srv.ext")));
            if (!ext.open(QIODevice::WriteOnly) ||
                ext.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n") < 0)
                throw std::runtime_error("srv.ext");
            // Flushes the text to disk before openssl reads it.
            ext.close();
            openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                     QStringLiteral("srv.csr"), QStringLiteral("-CA"), QStringLiteral("ca.crt"),
                     QStringLiteral("-CAkey"), QStringLiteral("ca.key"), QStringLiteral("-CAcreateserial"),
                     QStringLiteral("-out"), QStringLiteral("srv.crt"), QStringLiteral("-days"),
                     QStringLiteral("3"), QStringLiteral("-extfile"), QStringLiteral("srv.ext")});
            AutoridadBaseMaestra r;
            r.ca = QDir(d).filePath(QStringLiteral("ca.crt"));
            r.servidor = QDir(d).filePath(QStringLiteral("srv.crt"));
            r.servidorKey = QDir(d).filePath(QStringLiteral("srv.key"));
            return r;
        }();
        return a;
    }
};

class ServidorBaseMaestra {
public:
    using Manejador = std::function<void(const httplib::Request &, httplib::Response &)>;

    explicit ServidorBaseMaestra(bool https = true) : m_https(https)
    {
        if (https) {
            const AutoridadBaseMaestra &a = AutoridadBaseMaestra::get();
            m_srv = std::make_unique<httplib::SSLServer>(QFile::encodeName(a.servidor).constData(),
                                                         QFile::encodeName(a.servidorKey).constData());
        } else {
            m_srv = std::make_unique<httplib::Server>();
        }
        // Registered before listening starts. Only GET is handled, with any path.
        m_srv->Get(R"(/.*)", [this](const httplib::Request &req, httplib::Response &res) {
            Manejador m;
            {
                std::lock_guard<std::mutex> l(m_mutex);
                // The raw target, query included, is recorded even when no handler is set and the
                // answer is 404.
                m_pedidos << QString::fromStdString(req.target);
                // Copied under the lock and called outside it. A handler that waits would
                // otherwise block fijar and pedidos, and one that calls them itself would
                // deadlock.
                m = manejar;
            }
            if (m)
                m(req, res);
            else
                res.status = 404;
        });
        // Binding comes before the thread starts, so the port is known by the time base() can be
        // called.
        m_puerto = m_srv->bind_to_any_port("127.0.0.1");
        m_hilo = std::thread([this] { m_srv->listen_after_bind(); });
        // Returns only once the server is running, so neither a first request nor an early stop()
        // comes before it.
        while (!m_srv->is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ServidorBaseMaestra()
    {
        // Has to come before stop(): a handler still in callar would hold up the shutdown for the
        // rest of its ten seconds.
        soltar = true;
        m_srv->stop();
        if (m_hilo.joinable())
            m_hilo.join();
    }

    QString base() const
    {
        return QStringLiteral("%1://127.0.0.1:%2")
            .arg(m_https ? QStringLiteral("https") : QStringLiteral("http"))
            .arg(m_puerto);
    }
    void fijar(Manejador m)
    {
        std::lock_guard<std::mutex> l(m_mutex);
        manejar = std::move(m);
    }
    // Returns a copy, which stays as it is while further requests arrive.
    QStringList pedidos()
    {
        std::lock_guard<std::mutex> l(m_mutex);
        return m_pedidos;
    }
    void olvidar()
    {
        std::lock_guard<std::mutex> l(m_mutex);
        m_pedidos.clear();
    }
    // Waits (up to ten seconds, or until the server stops) without answering.
    void callar()
    {
        for (int i = 0; i < 1000 && !soltar; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // An answer that announces more than it sends: the link closes midway.
    static void cortar(httplib::Response &res)
    {
        // Announces 1000 bytes, writes 9 and returns false, which makes the library drop the
        // connection.
        res.set_content_provider(1000, "application/json", [](size_t, size_t, httplib::DataSink &sink) {
            sink.write("{\"data\":{", 9);
            return false;
        });
    }

    // Atomic because handler threads read it while another thread sets it. It is public, so a test
    // can also end the wait early.
    std::atomic<bool> soltar{false};

private:
    bool m_https;
    std::unique_ptr<httplib::Server> m_srv;
    int m_puerto = 0;
    std::thread m_hilo;
    std::mutex m_mutex;
    Manejador manejar;
    QStringList m_pedidos;
};

} // namespace prueba
