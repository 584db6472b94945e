#include "sales/percepcion/consulta_rentas.h"

#include "platform/errorvb.h"
#include "platform/ini.h"
#include "platform/red/transferencia.h"
#include "startup/configuracion.h"

#include <QCryptographicHash>
#include <QStringDecoder>

namespace ModIIBBRetPercOnLine {

namespace {

const QString ArchivoConsulta = QStringLiteral("DFEServicioConsulta_");

// The service's answer as text: UTF-8 when it reads as such, otherwise the Windows code page.
QString textoRespuesta(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8(bytes);
    return utf8.hasError() ? Ini::desdeAnsi(bytes) : texto;
}

// The request on the transfer control: each poll moves it on; the answer is read once it is in.
class PeticionHttps : public PeticionRentas {
public:
    explicit PeticionHttps(const Transferencia::Peticion &p) : m_t(p) {}

    bool StillExecuting() override { return m_t.avanzar(); }
    QString GetChunk(int tamano) override
    {
        if (!m_leida) {
            m_texto = textoRespuesta(m_t.respuesta().cuerpo);
            m_leida = true;
        }
        const QString trozo = m_texto.left(tamano);
        m_texto.remove(0, trozo.size());
        return trozo;
    }
    void Cancel() override { m_t.cancelar(); }

private:
    Transferencia::EnCurso m_t;
    QString m_texto;
    bool m_leida = false;
};

void enviar(const QString &autoridad, Inet &Inet1, const QString &FechaDesde, const QString &FechaHasta,
            const QString &Cuit)
{
    const Credenciales c = CredencialesRentas();
    const QString url = ModGlobal::Cfg(QStringLiteral("URLRentas")).trimmed();
    if (url.isEmpty())
        throw ErrorVB(Transferencia::ErrorTransferencia,
                      QStringLiteral("No está configurada la dirección del servicio de Rentas (URLRentas)"));
    const QString documento = DocumentoConsulta(FechaDesde, FechaHasta, Cuit);
    Transferencia::Peticion p;
    p.url = url;
    p.cuerpo = CuerpoConsulta(c.usuario, c.clave, documento);
    p.cabeceras = {{"Content-Type", TipoConsulta()}};
    p.autoridad = autoridad;
    p.soloHttps = true;
    // The perception check's own wait ends the request; the transfer's limit only backs it.
    p.limite = std::chrono::hours(1);
    Inet1.peticion = std::make_unique<PeticionHttps>(p);
}

} // namespace

QString DocumentoConsulta(const QString &FechaDesde, const QString &FechaHasta, const QString &Cuit)
{
    const auto valor = [](const QString &t) { return t.toHtmlEscaped(); };
    // The service reads the CUIT as a number: no blank, dot, dash or slash between its digits.
    QString cuit;
    for (const QChar c : Cuit)
        if (c.isLetterOrNumber())
            cuit += c;
    // The document travels as Windows-1252 bytes (CuerpoConsulta), and says so.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"windows-1252\"?><CONSULTA-ALICUOTA><fechaDesde>") +
           valor(FechaDesde) + QStringLiteral("</fechaDesde><fechaHasta>") + valor(FechaHasta) +
           QStringLiteral("</fechaHasta><cantidadContribuyentes>1</cantidadContribuyentes>"
                          "<contribuyentes class=\"list\"><contribuyente><cuitContribuyente>") +
           valor(cuit) +
           QStringLiteral("</cuitContribuyente></contribuyente></contribuyentes></CONSULTA-ALICUOTA>");
}

QString ObtieneHashConsulta(const QString &texto)
{
    return QString::fromLatin1(QCryptographicHash::hash(Ini::aAnsi(texto), QCryptographicHash::Md5).toHex());
}

QString NombreArchivoConsulta(const QString &documento)
{
    return ArchivoConsulta + ObtieneHashConsulta(documento) + QStringLiteral(".xml");
}

QByteArray CuerpoConsulta(const QString &usuario, const QString &clave, const QString &documento)
{
    const QByteArray limite(LimiteConsulta);
    const QByteArray u = Ini::aAnsi(usuario), k = Ini::aAnsi(clave), d = Ini::aAnsi(documento);
    // A value holding the boundary would end its part early and open others the service would read.
    for (const QByteArray *v : {&u, &k, &d})
        if (v->contains(limite))
            throw ErrorVB(5,
                          QStringLiteral("El usuario, la clave o la consulta del servicio de Rentas contiene "
                                         "el separador del envío: no se envía nada"));
    const QByteArray separador = "--" + limite + "\r\n";
    return separador + "Content-Disposition: form-data; name=\"user\"\r\n\r\n" + u + "\r\n" + separador +
           "Content-Disposition: form-data; name=\"password\"\r\n\r\n" + k + "\r\n" + separador +
           "Content-Disposition: form-data; name=\"file\"; filename=\"" +
           Ini::aAnsi(NombreArchivoConsulta(documento)) + "\"\r\nContent-Type: text/xml\r\n\r\n" + d +
           "\r\n--" + limite + "--\r\n";
}

QByteArray TipoConsulta()
{
    return QByteArray("multipart/form-data; boundary=") + LimiteConsulta;
}

FnEnviaConsultaAlicuota EnviadorRentas(QString autoridad)
{
    return [autoridad = std::move(autoridad)](Inet &Inet1, QString &FechaDesde, QString &FechaHasta,
                                              QString &Cuit) {
        enviar(autoridad, Inet1, FechaDesde, FechaHasta, Cuit);
    };
}

} // namespace ModIIBBRetPercOnLine
