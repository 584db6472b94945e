#pragma once
// The provincial tax agency's rate service on loopback, for the tests of the rate query: HTTPS with
// the test authority's certificate (or a foreign one), or plain HTTP. It reads each upload with the
// HTTP library's standard multipart/form-data reader (a body that reader refuses never reaches the
// handler), records its parts and answers `respuesta`, or with `mudo` holds the request until it is
// let go.
//
//   prueba::PeerRentas peer;
//   peer.respuesta = "<RESPUESTA><numeroComprobante>1</numeroComprobante>...";
//   ... the query goes to peer.url() with the authority CertificadosPrueba::get().ca ...
//   peer.lista()   // what it received

#include "einvoice/servidor_afip_prueba.h"

#include <atomic>
#include <chrono>
#include <httplib.h>
#include <memory>
#include <mutex>
#include <QFile>
#include <QString>
#include <string>
#include <thread>
#include <vector>

namespace prueba {

// What the peer received of one request: its parts as the multipart reader gave them.
struct RecibidoRentas {
    std::string metodo, tipo;
    std::string usuario, clave;
    httplib::MultipartFormData archivo;
};

class PeerRentas {
public:
    enum class Tipo { Https, HttpsAjeno, Http };

    explicit PeerRentas(Tipo tipo = Tipo::Https)
        : m_srv(crear(tipo)), m_esquema(tipo == Tipo::Http ? "http" : "https")
    {
        m_srv->Post("/consulta", [this](const httplib::Request &req, httplib::Response &res) {
            {
                std::lock_guard<std::mutex> l(m);
                recibidos.push_back({req.method, req.get_header_value("Content-Type"),
                                     req.get_file_value("user").content,
                                     req.get_file_value("password").content, req.get_file_value("file")});
            }
            if (mudo) {
                for (int i = 0; i < 1000 && !soltar; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                return;
            }
            res.set_content(respuesta, "text/xml");
        });
        m_puerto = m_srv->bind_to_any_port("127.0.0.1");
        m_hilo = std::thread([this] { m_srv->listen_after_bind(); });
        while (!m_srv->is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~PeerRentas()
    {
        soltar = true;
        m_srv->stop();
        m_hilo.join();
    }
    PeerRentas(const PeerRentas &) = delete;
    PeerRentas &operator=(const PeerRentas &) = delete;

    QString url() const
    {
        return QStringLiteral("%1://127.0.0.1:%2/consulta").arg(QLatin1String(m_esquema)).arg(m_puerto);
    }
    int puerto() const { return m_puerto; }
    std::vector<RecibidoRentas> lista()
    {
        std::lock_guard<std::mutex> l(m);
        return recibidos;
    }

    std::string respuesta;
    std::atomic<bool> mudo{false}, soltar{false};

private:
    static std::unique_ptr<httplib::Server> crear(Tipo tipo)
    {
        const CertificadosPrueba &c = CertificadosPrueba::get();
        if (tipo == Tipo::Http)
            return std::make_unique<httplib::Server>();
        const bool ajeno = tipo == Tipo::HttpsAjeno;
        return std::make_unique<httplib::SSLServer>(
            QFile::encodeName(ajeno ? c.ajeno : c.servidor).constData(),
            QFile::encodeName(ajeno ? c.ajenoKey : c.servidorKey).constData());
    }

    std::unique_ptr<httplib::Server> m_srv;
    const char *m_esquema;
    int m_puerto = 0;
    std::thread m_hilo;
    std::mutex m;
    std::vector<RecibidoRentas> recibidos;
};

} // namespace prueba
