#pragma once
// The mail component the send form drives (ProgID "ZiDezid"): our own class over the SMTP transfer,
// with the ten members in the order the sender calls them. Conectar connects and logs in (TLS from
// the start on 465, STARTTLS required on any other port, a port 0 meaning 587; the certificate always
// verified) and answers false when the login is refused; Enviar sends one UTF-8 MIME message (the
// text and HTML alternatives, the attachments under their file names) and answers false when the
// server refuses it. Raised: unreachable, unresolved or TLS failed 0x80040213; server, user or data
// missing 0x8004020D; a login refused during the send 0x80040211; the account refused as the sender
// 3749; anything else (the link closed, garbage, silence past the limit) 440 with the reason.
//
//   std::unique_ptr<ComponenteCorreo> m = Mensajeria::getPyMail();
//   if (m && m->Conectar(servidor, usuario, clave, puerto) && m->Crear()) { ... m->Enviar(); }

#include <cstdint>
#include <functional>
#include <memory>
#include <QString>
#include <QStringList>

class ComponenteCorreo {
public:
    virtual ~ComponenteCorreo() = default;
    virtual bool Conectar(QString &servidor, QString &usuario, QString &clave, std::int32_t &puerto) = 0;
    virtual bool Crear() = 0;
    virtual void Remitente(QString &direccion) = 0;
    virtual void ResponderA(QString &direccion) = 0;
    virtual bool AgregarDestinatario(QString &direccion) = 0;
    virtual void Motivo(QString &asunto) = 0;
    virtual void MensajeTexto(QString &texto) = 0;
    virtual void MensajeHTML(QString &html) = 0;
    virtual bool Adjuntar(QString &ruta) = 0;
    virtual bool Enviar() = 0;
};

namespace Mensajeria {

inline constexpr long ErrorSinConexionCorreo = long(0x80040213);
inline constexpr long ErrorFaltanDatosCorreo = long(0x8004020D);
inline constexpr long ErrorLoginCorreo = long(0x80040211);
inline constexpr long ErrorCuentaCorreo = 3749;

// The component over the SMTP transfer; the authority its servers are checked against (empty: the
// system's) and the time limit of a transfer.
class ZiDezid : public ComponenteCorreo {
public:
    explicit ZiDezid(QString autoridad = {}, int segundos = 60);
    bool Conectar(QString &servidor, QString &usuario, QString &clave, std::int32_t &puerto) override;
    bool Crear() override;
    void Remitente(QString &direccion) override;
    void ResponderA(QString &direccion) override;
    bool AgregarDestinatario(QString &direccion) override;
    void Motivo(QString &asunto) override;
    void MensajeTexto(QString &texto) override;
    void MensajeHTML(QString &html) override;
    bool Adjuntar(QString &ruta) override;
    bool Enviar() override;

private:
    struct Estado;
    std::shared_ptr<Estado> m;
};

// Makes the component (the factory the program or a test installed); nullptr when none can be made.
using FabricaCorreo = std::function<std::unique_ptr<ComponenteCorreo>()>;
FabricaCorreo fijarFabricaCorreo(FabricaCorreo fabrica);
std::unique_ptr<ComponenteCorreo> getPyMail();

} // namespace Mensajeria
