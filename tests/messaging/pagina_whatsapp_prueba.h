#pragma once
// The messaging service's send page on loopback (HTTPS under the article services' test authority),
// keeping every GET with its query keys as the page's own parser reads them, and an opener for
// ToziJix2::fijarAbridorShell that records what it was handed and fetches an https address as a
// browser would.

#include "articles/servidor_base_maestra_prueba.h"

#include <chrono>
#include <httplib.h>
#include <map>
#include <mutex>
#include <QFile>
#include <QString>
#include <QStringList>
#include <string>
#include <thread>
#include <vector>

namespace prueba {

// The send page on loopback: every GET with its query keys as the page's parser reads them.
class PaginaEnvio {
public:
    struct Pedido {
        std::string ruta;
        std::multimap<std::string, std::string> claves;
    };
    PaginaEnvio()
        : m_srv(QFile::encodeName(prueba::AutoridadBaseMaestra::get().servidor).constData(),
                QFile::encodeName(prueba::AutoridadBaseMaestra::get().servidorKey).constData())
    {
        m_srv.Get(R"(/.*)", [this](const httplib::Request &req, httplib::Response &res) {
            std::lock_guard<std::mutex> l(m_mutex);
            m_pedidos.push_back({req.path, {req.params.begin(), req.params.end()}});
            res.set_content("ok", "text/plain");
        });
        m_puerto = m_srv.bind_to_any_port("127.0.0.1");
        m_hilo = std::thread([this] { m_srv.listen_after_bind(); });
        while (!m_srv.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~PaginaEnvio()
    {
        m_srv.stop();
        m_hilo.join();
    }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(m_puerto); }
    std::vector<Pedido> pedidos()
    {
        std::lock_guard<std::mutex> l(m_mutex);
        return m_pedidos;
    }

private:
    httplib::SSLServer m_srv;
    int m_puerto = 0;
    std::thread m_hilo;
    std::mutex m_mutex;
    std::vector<Pedido> m_pedidos;
};

// What the opener was handed; an https address is fetched as a browser would.
inline QStringList &abiertos()
{
    static QStringList lista;
    return lista;
}
inline bool abridorQueBusca(const QString &ruta, int)
{
    abiertos() << ruta;
    if (!ruta.startsWith(QStringLiteral("https://")))
        return false;
    const qsizetype barra = ruta.indexOf(u'/', 8);
    const QString host = ruta.mid(8, barra - 8);
    const qsizetype dosPuntos = host.lastIndexOf(u':');
    httplib::SSLClient cliente(host.left(dosPuntos).toStdString(), host.mid(dosPuntos + 1).toInt());
    cliente.set_ca_cert_path(QFile::encodeName(prueba::AutoridadBaseMaestra::get().ca).constData());
    return bool(cliente.Get(ruta.mid(barra).toStdString()));
}

} // namespace prueba
