#include "einvoice/componentes_afip.h"

#include "platform/errorvb.h"
#include "platform/estado_global.h"
#include "platform/red/transferencia.h"
#include "platform/reloj.h"
#include "platform/secretos/secretos.h"

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamWriter>

namespace ModFacturacionElectronica {

namespace {

KD_GLOBAL(std::shared_ptr<WSAA>, g_wsaa);
KD_GLOBAL(std::shared_ptr<WSFEv1>, g_wsfev1);
KD_GLOBAL(std::shared_ptr<WSAA>, g_wsaaExportacion);
KD_GLOBAL(std::shared_ptr<WSFEXv1>, g_wsfexv1);

const QString EspacioWSAA = QStringLiteral("http://wsaa.view.sua.dvadac.desein.afip.gov");
const QString EspacioWSFE = QStringLiteral("http://ar.gov.afip.dif.FEV1/");
const QString EspacioWSFEX = QStringLiteral("http://ar.gov.afip.dif.fexv1/");

[[noreturn]] void fallaComponente(const QString &texto)
{
    throw ErrorVB(Transferencia::ErrorTransferencia, texto);
}

struct LiberaBio {
    void operator()(BIO *b) const { BIO_free_all(b); }
};
using Bio = std::unique_ptr<BIO, LiberaBio>;

// The bytes of a file; a key kept enciphered with Secretos is deciphered (never shown).
QByteArray leerArchivo(const QString &ruta, bool clave)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        fallaComponente(QStringLiteral("No se pudo leer %1: %2").arg(ruta, f.errorString()));
    QByteArray bytes = f.readAll();
    if (clave) {
        const QString texto = QString::fromLatin1(bytes).trimmed();
        if (Secretos::pareceCifrado(texto))
            bytes = Secretos::descifrarOFallar(texto, QStringLiteral("la clave privada ") + ruta).toUtf8();
    }
    return bytes;
}

QString errorOpenSSL()
{
    const unsigned long e = ERR_get_error();
    ERR_clear_error();
    if (!e)
        return QString();
    char texto[256];
    ERR_error_string_n(e, texto, sizeof texto);
    return QString::fromLatin1(texto);
}

QString fechaIso(const QDateTime &momento)
{
    return momento.toOffsetFromUtc(momento.offsetFromUtc()).toString(Qt::ISODate);
}

} // namespace

// ---- Shared -------------------------------------------------------------------------------------

bool ClienteAFIP::Conectar(const QString &, const QString &wsdl, const QString &, const QString &,
                           const QString &cacert)
{
    m_url = SoapAFIP::sinWsdl(wsdl);
    m_autoridad = cacert.trimmed();
    Excepcion.clear();
    Traceback.clear();
    return true;
}

bool ClienteAFIP::correr(const char *operacion, const std::function<void()> &llamada, bool servicio)
{
    Excepcion.clear();
    Traceback.clear();
    XMLRequest.clear();
    XMLResponse.clear();
    try {
        if (servicio && m_url.isEmpty())
            fallaComponente(QStringLiteral("No se indicó la dirección del servicio (Conectar)"));
        llamada();
        return true;
    } catch (const ErrorVB &e) {
        Excepcion = e.Description;
        Traceback = QString::fromLatin1(operacion) + QStringLiteral(": error ") + QString::number(e.Number);
        if (LanzarExcepciones)
            throw ErrorVB(e.Number, e.Description, QString::fromLatin1(operacion));
        return false;
    }
}

SoapAFIP::Elemento ClienteAFIP::invocar(const QString &espacio, const QString &accion,
                                        const SoapAFIP::Elemento &operacion, SoapAFIP::Hijos hijos)
{
    using namespace std::chrono;
    milliseconds limite = seconds(Timeout > 0 ? Timeout : 60);
    if (Plazo) {
        const auto resta = duration_cast<milliseconds>(*Plazo - steady_clock::now());
        if (resta <= milliseconds(0))
            fallaComponente(
                QStringLiteral("Falló la comunicación con %1: el servidor no respondió a tiempo").arg(m_url));
        limite = std::min(limite, resta);
    }
    XMLRequest = SoapAFIP::sobre(espacio, operacion, hijos);
    return SoapAFIP::llamar(m_url, m_autoridad, accion, XMLRequest, limite, &XMLResponse).cuerpo;
}

// ---- WSAA ---------------------------------------------------------------------------------------

bool WSAA::AnalizarXml(const QString &xml)
{
    try {
        m_ticket = SoapAFIP::leer(xml);
        return true;
    } catch (const ErrorVB &) {
        m_ticket = {};
        return false;
    }
}

bool WSAA::Expirado() const
{
    const QDateTime vence =
        QDateTime::fromString(ObtenerTagXml(QStringLiteral("expirationTime")), Qt::ISODateWithMs);
    return !vence.isValid() || vence <= Reloj::ahora();
}

QString WSAA::ObtenerTagXml(const QString &tag) const
{
    if (m_ticket.nombre.compare(tag, Qt::CaseInsensitive) == 0)
        return m_ticket.texto;
    return m_ticket.texto_de(tag);
}

// The loginTicketRequest of the agency's public WSAA manual and its schema (version 1.0; header with
// uniqueId, generationTime, expirationTime; service).
QString WSAA::CreateTRA(const QString &service, std::int32_t ttl)
{
    const QDateTime generacion = Reloj::ahora().addSecs(-60);
    QString texto;
    QXmlStreamWriter w(&texto);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("loginTicketRequest"));
    w.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    w.writeStartElement(QStringLiteral("header"));
    w.writeTextElement(QStringLiteral("uniqueId"), QString::number(generacion.toSecsSinceEpoch()));
    w.writeTextElement(QStringLiteral("generationTime"), fechaIso(generacion));
    w.writeTextElement(QStringLiteral("expirationTime"), fechaIso(generacion.addSecs(ttl)));
    w.writeEndElement();
    w.writeTextElement(QStringLiteral("service"), service);
    w.writeEndElement();
    w.writeEndDocument();
    return texto;
}

QString WSAA::SignTRA(const QString &tra, const QString &crt, const QString &key)
{
    QString firmado;
    const bool ok = correr(
        "SignTRA",
        [&] {
            const QByteArray certificado = leerArchivo(crt, false);
            QByteArray clave = leerArchivo(key, true);
            Bio bioCert(BIO_new_mem_buf(certificado.constData(), int(certificado.size())));
            std::unique_ptr<X509, decltype(&X509_free)> x509(
                PEM_read_bio_X509(bioCert.get(), nullptr, nullptr, nullptr), &X509_free);
            Bio bioClave(BIO_new_mem_buf(clave.constData(), int(clave.size())));
            std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
                PEM_read_bio_PrivateKey(bioClave.get(), nullptr, nullptr, nullptr), &EVP_PKEY_free);
            clave.fill('\0');
            if (!x509)
                fallaComponente(QStringLiteral("El certificado %1 no se puede leer").arg(crt));
            if (!pkey)
                fallaComponente(QStringLiteral("La clave privada %1 no se puede leer").arg(key));
            if (X509_check_private_key(x509.get(), pkey.get()) != 1)
                fallaComponente(QStringLiteral("La clave privada no corresponde al certificado %1").arg(crt));
            const QByteArray contenido = tra.toUtf8();
            Bio datos(BIO_new_mem_buf(contenido.constData(), int(contenido.size())));
            std::unique_ptr<CMS_ContentInfo, decltype(&CMS_ContentInfo_free)> cms(
                CMS_sign(x509.get(), pkey.get(), nullptr, datos.get(), CMS_BINARY), &CMS_ContentInfo_free);
            if (!cms)
                fallaComponente(QStringLiteral("No se pudo firmar el pedido de acceso: ") + errorOpenSSL());
            Bio salida(BIO_new(BIO_s_mem()));
            if (i2d_CMS_bio(salida.get(), cms.get()) != 1)
                fallaComponente(QStringLiteral("No se pudo firmar el pedido de acceso: ") + errorOpenSSL());
            char *bytes = nullptr;
            const long largo = BIO_get_mem_data(salida.get(), &bytes);
            firmado = QString::fromLatin1(QByteArray(bytes, largo).toBase64());
        },
        false);
    return ok ? firmado : QString();
}

QString WSAA::LoginCMS(const QString &cms)
{
    QString ticket;
    token.clear();
    sign.clear();
    correr("LoginCMS", [&] {
        SoapAFIP::Elemento op{QStringLiteral("loginCms"), {}, {}};
        op.agregar(QStringLiteral("in0"), cms);
        const SoapAFIP::Elemento r = invocar(EspacioWSAA, QString(), op);
        const QString texto = r.texto_de(QStringLiteral("loginCmsReturn"));
        if (texto.isEmpty() || !AnalizarXml(texto))
            fallaComponente(QStringLiteral("El servicio de acceso no devolvió un ticket válido"));
        token = ObtenerTagXml(QStringLiteral("token"));
        sign = ObtenerTagXml(QStringLiteral("sign"));
        if (token.isEmpty() || sign.isEmpty())
            fallaComponente(QStringLiteral("El ticket de acceso no trae token y firma"));
        ticket = texto;
    });
    // The answer holds the ticket: it is not kept.
    XMLResponse.clear();
    return ticket;
}

// ---- Voucher services ----------------------------------------------------------------------------

SoapAFIP::Elemento ClienteComprobantes::autenticacion(const char *nombreToken, const char *nombreSign,
                                                      const char *nombreCuit) const
{
    SoapAFIP::Elemento auth{QStringLiteral("Auth"), {}, {}};
    auth.agregar(QString::fromLatin1(nombreToken), token);
    auth.agregar(QString::fromLatin1(nombreSign), sign);
    auth.agregar(QString::fromLatin1(nombreCuit), Cuit);
    return auth;
}

bool ClienteComprobantes::estadoServicio(const QString &espacio, const QString &operacion)
{
    return correr("Dummy", [&] {
        const SoapAFIP::Elemento r =
            invocar(espacio, espacio + operacion, SoapAFIP::Elemento{operacion, {}, {}});
        AppServerStatus = r.texto_de(QStringLiteral("AppServer"));
        DbServerStatus = r.texto_de(QStringLiteral("DbServer"));
        AuthServerStatus = r.texto_de(QStringLiteral("AuthServer"));
    });
}

bool WSFEv1::Dummy()
{
    return estadoServicio(EspacioWSFE, QStringLiteral("FEDummy"));
}

std::optional<std::int32_t> WSFEv1::CompUltimoAutorizado(std::int16_t tipoCbte, const QString &puntoVta)
{
    std::optional<std::int32_t> numero;
    ERRORES.clear();
    correr("CompUltimoAutorizado", [&] {
        SoapAFIP::Elemento op{QStringLiteral("FECompUltimoAutorizado"), {}, {}};
        op.hijos.append(autenticacion("Token", "Sign", "Cuit"));
        op.agregar(QStringLiteral("PtoVta"), QString::number(puntoVta.trimmed().toInt()));
        op.agregar(QStringLiteral("CbteTipo"), QString::number(tipoCbte));
        const SoapAFIP::Elemento r =
            invocar(EspacioWSFE, EspacioWSFE + QStringLiteral("FECompUltimoAutorizado"), op);
        for (const SoapAFIP::Elemento *e : r.todos(QStringLiteral("Err")))
            ERRORES << e->texto_de(QStringLiteral("Code")) + QStringLiteral(": ") +
                           e->texto_de(QStringLiteral("Msg"));
        if (!ERRORES.isEmpty())
            fallaComponente(ERRORES.join(QStringLiteral("; ")));
        bool esNumero = false;
        const std::int32_t n = r.texto_de(QStringLiteral("CbteNro")).toInt(&esNumero);
        if (!esNumero)
            fallaComponente(QStringLiteral("El servicio no devolvió el último número autorizado"));
        numero = n;
    });
    return numero;
}

bool WSFEXv1::Dummy()
{
    return estadoServicio(EspacioWSFEX, QStringLiteral("FEXDummy"));
}

std::optional<std::int32_t> WSFEXv1::GetLastCMP(std::int16_t tipoCbte, const QString &puntoVta)
{
    std::optional<std::int32_t> numero;
    ErrCode.clear();
    errMsg.clear();
    correr("GetLastCMP", [&] {
        SoapAFIP::Elemento op{QStringLiteral("FEXGetLast_CMP"), {}, {}};
        SoapAFIP::Elemento auth = autenticacion("Token", "Sign", "Cuit");
        auth.agregar(QStringLiteral("Pto_venta"), QString::number(puntoVta.trimmed().toInt()));
        auth.agregar(QStringLiteral("Cbte_Tipo"), QString::number(tipoCbte));
        op.hijos.append(auth);
        const SoapAFIP::Elemento r =
            invocar(EspacioWSFEX, EspacioWSFEX + QStringLiteral("FEXGetLast_CMP"), op);
        ErrCode = r.texto_de(QStringLiteral("ErrCode"));
        errMsg = r.texto_de(QStringLiteral("ErrMsg"));
        bool esNumero = false;
        const std::int32_t n = r.texto_de(QStringLiteral("Cbte_nro")).toInt(&esNumero);
        if (esNumero)
            numero = n;
    });
    return numero;
}

std::optional<std::int64_t> WSFEXv1::GetLastID()
{
    std::optional<std::int64_t> id;
    ErrCode.clear();
    errMsg.clear();
    correr("GetLastID", [&] {
        SoapAFIP::Elemento op{QStringLiteral("FEXGetLast_ID"), {}, {}};
        op.hijos.append(autenticacion("Token", "Sign", "Cuit"));
        const SoapAFIP::Elemento r =
            invocar(EspacioWSFEX, EspacioWSFEX + QStringLiteral("FEXGetLast_ID"), op);
        ErrCode = r.texto_de(QStringLiteral("ErrCode"));
        errMsg = r.texto_de(QStringLiteral("ErrMsg"));
        bool esNumero = false;
        const std::int64_t n = r.texto_de(QStringLiteral("Id")).toLongLong(&esNumero);
        if (esNumero)
            id = n;
    });
    return id;
}

// ---- Domestic vouchers: the CAE request -------------------------------------------------------

namespace {

QString importe(Moneda m)
{
    return m.textoInvariante();
}

// The errors and observations of an answer, "code: message" each.
QStringList mensajesDe(const SoapAFIP::Elemento &r, const char *grupo, const char *elemento)
{
    QStringList lista;
    if (const SoapAFIP::Elemento *g = r.buscar(QString::fromLatin1(grupo)))
        for (const SoapAFIP::Elemento *e : g->todos(QString::fromLatin1(elemento)))
            lista << e->texto_de(QStringLiteral("Code")) + QStringLiteral(": ") +
                         e->texto_de(QStringLiteral("Msg"));
    return lista;
}

// The service's record of a voucher (FECompConsultar) is the one sent: type, number, date, total
// (by value) and the customer's document.
bool mismoComprobante(const SoapAFIP::Elemento &enviado, const QString &tipoCbte,
                      const SoapAFIP::Elemento &registro)
{
    const SoapAFIP::Elemento *r = registro.buscar(QStringLiteral("ResultGet"));
    if (!r)
        return false;
    auto igual = [&](const char *campo) {
        const QString n = QString::fromLatin1(campo);
        return enviado.texto_de(n).trimmed() == r->texto_de(n).trimmed();
    };
    auto numero = [](const QString &t) {
        bool ok = false;
        const qlonglong v = t.trimmed().toLongLong(&ok);
        return ok ? std::optional<qlonglong>(v) : std::nullopt;
    };
    auto monto = [](const QString &t) -> std::optional<Moneda> {
        try {
            return Moneda::desdeInvariante(t.trimmed());
        } catch (const ErrorVB &) {
            return std::nullopt;
        }
    };
    const auto total = monto(enviado.texto_de(QStringLiteral("ImpTotal")));
    const auto nroDoc = numero(enviado.texto_de(QStringLiteral("DocNro")));
    return numero(r->texto_de(QStringLiteral("CbteTipo"))) == numero(tipoCbte) &&
           numero(r->texto_de(QStringLiteral("CbteDesde"))) ==
               numero(enviado.texto_de(QStringLiteral("CbteDesde"))) &&
           igual("CbteFch") && total && monto(r->texto_de(QStringLiteral("ImpTotal"))) == total &&
           igual("MonId") && igual("DocTipo") && nroDoc &&
           numero(r->texto_de(QStringLiteral("DocNro"))) == nroDoc;
}

// An amount of an answer compared by value with one sent; a text that is no amount matches nothing.
bool mismoMonto(const QString &a, const QString &b)
{
    try {
        return Moneda::desdeInvariante(a.trimmed()) == Moneda::desdeInvariante(b.trimmed());
    } catch (const ErrorVB &) {
        return false;
    }
}

} // namespace

bool WSFEv1::CrearFactura(std::int16_t concepto, std::int16_t tipoDoc, const QString &nroDoc,
                          std::int16_t tipoCbte, const QString &puntoVta, std::int32_t cbtDesde,
                          std::int32_t cbtHasta, const QString &impTotal, const QString &impTotConc,
                          const QString &impNeto, const QString &impIva, const QString &impTrib,
                          const QString &impOpEx, const QString &fechaCbte, const QString &fechaVencPago,
                          const QString &fechaServDesde, const QString &fechaServHasta,
                          const QString &monedaId, const QString &monedaCtz, std::int16_t)
{
    Factura f;
    f.tipoCbte = QString::number(tipoCbte);
    f.puntoVta = QString::number(puntoVta.trimmed().toInt());
    f.numero = QString::number(cbtDesde);
    SoapAFIP::Elemento &d = f.detalle;
    d.agregar(QStringLiteral("Concepto"), QString::number(concepto));
    d.agregar(QStringLiteral("DocTipo"), QString::number(tipoDoc));
    d.agregar(QStringLiteral("DocNro"), nroDoc.trimmed());
    d.agregar(QStringLiteral("CbteDesde"), QString::number(cbtDesde));
    d.agregar(QStringLiteral("CbteHasta"), QString::number(cbtHasta));
    d.agregar(QStringLiteral("CbteFch"), fechaCbte);
    d.agregar(QStringLiteral("ImpTotal"), impTotal);
    d.agregar(QStringLiteral("ImpTotConc"), impTotConc);
    d.agregar(QStringLiteral("ImpNeto"), impNeto);
    d.agregar(QStringLiteral("ImpOpEx"), impOpEx);
    d.agregar(QStringLiteral("ImpTrib"), impTrib);
    d.agregar(QStringLiteral("ImpIVA"), impIva);
    // Dates of the service period and of payment go only for services.
    if (!fechaServDesde.isEmpty())
        d.agregar(QStringLiteral("FchServDesde"), fechaServDesde);
    if (!fechaServHasta.isEmpty())
        d.agregar(QStringLiteral("FchServHasta"), fechaServHasta);
    if (!fechaVencPago.isEmpty())
        d.agregar(QStringLiteral("FchVtoPago"), fechaVencPago);
    d.agregar(QStringLiteral("MonId"), monedaId);
    d.agregar(QStringLiteral("MonCotiz"), monedaCtz);
    m_factura = std::move(f);
    return true;
}

bool WSFEv1::AgregarCmpAsoc(std::int16_t tipo, const QString &puntoVta, const QString &numero,
                            const QString &cuit, const QString &fecha)
{
    if (!m_factura)
        return false;
    SoapAFIP::Elemento a{QStringLiteral("CbteAsoc"), {}, {}};
    a.agregar(QStringLiteral("Tipo"), QString::number(tipo));
    a.agregar(QStringLiteral("PtoVta"), QString::number(puntoVta.trimmed().toInt()));
    a.agregar(QStringLiteral("Nro"), QString::number(numero.trimmed().toLongLong()));
    if (!cuit.trimmed().isEmpty())
        a.agregar(QStringLiteral("Cuit"), cuit.trimmed());
    if (!fecha.isEmpty())
        a.agregar(QStringLiteral("CbteFch"), fecha);
    m_factura->asociados.append(a);
    return true;
}

bool WSFEv1::AgregarOpcional(std::int16_t id, const QString &valor)
{
    if (!m_factura)
        return false;
    SoapAFIP::Elemento o{QStringLiteral("Opcional"), {}, {}};
    o.agregar(QStringLiteral("Id"), QString::number(id));
    o.agregar(QStringLiteral("Valor"), valor);
    m_factura->opcionales.append(o);
    return true;
}

bool WSFEv1::AgregarIva(std::int16_t id, Moneda baseImp, Moneda importeIva)
{
    if (!m_factura)
        return false;
    SoapAFIP::Elemento a{QStringLiteral("AlicIva"), {}, {}};
    a.agregar(QStringLiteral("Id"), QString::number(id));
    a.agregar(QStringLiteral("BaseImp"), importe(baseImp));
    a.agregar(QStringLiteral("Importe"), importe(importeIva));
    m_factura->ivas.append(a);
    return true;
}

bool WSFEv1::AgregarTributo(std::int16_t id, const QString &descripcion, Moneda baseImp, double alicuota,
                            Moneda importeTributo)
{
    if (!m_factura)
        return false;
    SoapAFIP::Elemento t{QStringLiteral("Tributo"), {}, {}};
    t.agregar(QStringLiteral("Id"), QString::number(id));
    t.agregar(QStringLiteral("Desc"), descripcion);
    t.agregar(QStringLiteral("BaseImp"), importe(baseImp));
    t.agregar(QStringLiteral("Alic"), QString::number(alicuota, 'f', 2));
    t.agregar(QStringLiteral("Importe"), importe(importeTributo));
    m_factura->tributos.append(t);
    return true;
}

bool WSFEv1::EstablecerCampoFactura(const QString &campo, const QString &valor)
{
    if (!m_factura)
        return false;
    if (campo.compare(u"cancela_misma_moneda_ext", Qt::CaseInsensitive) == 0)
        m_factura->canMisMonExt = valor;
    else if (campo.compare(u"condicion_iva_receptor_id", Qt::CaseInsensitive) == 0)
        m_factura->condicionIva = valor;
    else
        return false;
    return true;
}

QString WSFEv1::CAESolicitar()
{
    QString cae;
    ERRORES.clear();
    Resultado.clear();
    vencimiento.clear();
    Obs.clear();
    correr("CAESolicitar", [&] {
        if (!m_factura)
            fallaComponente(QStringLiteral("No hay un comprobante iniciado (CrearFactura)"));
        const Factura &f = *m_factura;
        SoapAFIP::Elemento detalle = f.detalle;
        if (!f.canMisMonExt.isEmpty())
            detalle.agregar(QStringLiteral("CanMisMonExt"), f.canMisMonExt);
        if (!f.condicionIva.isEmpty())
            detalle.agregar(QStringLiteral("CondicionIVAReceptorId"), f.condicionIva);
        auto grupo = [&](const char *nombre, const QList<SoapAFIP::Elemento> &hijos) {
            if (!hijos.isEmpty())
                detalle.hijos.append(SoapAFIP::Elemento{QString::fromLatin1(nombre), {}, hijos});
        };
        grupo("CbtesAsoc", f.asociados);
        grupo("Tributos", f.tributos);
        grupo("Iva", f.ivas);
        grupo("Opcionales", f.opcionales);
        SoapAFIP::Elemento op{QStringLiteral("FECAESolicitar"), {}, {}};
        op.hijos.append(autenticacion("Token", "Sign", "Cuit"));
        SoapAFIP::Elemento &req = op.agregar(QStringLiteral("FeCAEReq"));
        SoapAFIP::Elemento &cab = req.agregar(QStringLiteral("FeCabReq"));
        cab.agregar(QStringLiteral("CantReg"), QStringLiteral("1"));
        cab.agregar(QStringLiteral("PtoVta"), f.puntoVta);
        cab.agregar(QStringLiteral("CbteTipo"), f.tipoCbte);
        req.agregar(QStringLiteral("FeDetReq")).hijos.append(detalle);
        const SoapAFIP::Elemento r = invocar(EspacioWSFE, EspacioWSFE + QStringLiteral("FECAESolicitar"), op);
        ERRORES = mensajesDe(r, "Errors", "Err");
        Obs = mensajesDe(r, "Observaciones", "Obs").join(QStringLiteral("; "));
        const SoapAFIP::Elemento *det = r.buscar(QStringLiteral("FECAEDetResponse"));
        Resultado =
            det ? det->texto_de(QStringLiteral("Resultado")) : r.texto_de(QStringLiteral("Resultado"));
        if (det) {
            cae = det->texto_de(QStringLiteral("CAE"));
            vencimiento = det->texto_de(QStringLiteral("CAEFchVto"));
        }
        // Already authorised: the service's record of it.
        if (Reprocesar && cae.isEmpty() &&
            !ERRORES.filter(QRegularExpression(QStringLiteral("^10016:"))).isEmpty()) {
            const SoapAFIP::Elemento g = consultar(f);
            const QString autorizado = g.texto_de(QStringLiteral("CodAutorizacion"));
            if (!autorizado.isEmpty() && mismoComprobante(f.detalle, f.tipoCbte, g)) {
                cae = autorizado;
                vencimiento = g.texto_de(QStringLiteral("FchVto"));
                Resultado = g.texto_de(QStringLiteral("Resultado"));
                ERRORES.clear();
            }
        }
    });
    return cae;
}

SoapAFIP::Elemento WSFEv1::consultar(const Factura &f)
{
    SoapAFIP::Elemento consulta{QStringLiteral("FECompConsultar"), {}, {}};
    consulta.hijos.append(autenticacion("Token", "Sign", "Cuit"));
    SoapAFIP::Elemento &c = consulta.agregar(QStringLiteral("FeCompConsReq"));
    c.agregar(QStringLiteral("CbteTipo"), f.tipoCbte);
    c.agregar(QStringLiteral("CbteNro"), f.numero);
    c.agregar(QStringLiteral("PtoVta"), f.puntoVta);
    return invocar(EspacioWSFE, EspacioWSFE + QStringLiteral("FECompConsultar"), consulta);
}

ComprobanteAFIP WSFEv1::ConsultarFactura()
{
    ComprobanteAFIP a;
    ERRORES.clear();
    correr("ConsultarFactura", [&] {
        if (!m_factura)
            fallaComponente(QStringLiteral("No hay un comprobante iniciado (CrearFactura)"));
        const SoapAFIP::Elemento g = consultar(*m_factura);
        ERRORES = mensajesDe(g, "Errors", "Err");
        if (!ERRORES.isEmpty())
            fallaComponente(ERRORES.join(QStringLiteral("; ")));
        const SoapAFIP::Elemento *r = g.buscar(QStringLiteral("ResultGet"));
        if (!r || r->texto_de(QStringLiteral("CbteDesde")).trimmed().isEmpty())
            return;
        a.hallado = true;
        a.tipo = r->texto_de(QStringLiteral("CbteTipo"));
        a.puntoVta = r->texto_de(QStringLiteral("PtoVta"));
        a.numero = r->texto_de(QStringLiteral("CbteDesde"));
        a.fecha = r->texto_de(QStringLiteral("CbteFch"));
        a.total = r->texto_de(QStringLiteral("ImpTotal"));
        a.moneda = r->texto_de(QStringLiteral("MonId"));
        a.receptor = r->texto_de(QStringLiteral("DocTipo")) + u' ' + r->texto_de(QStringLiteral("DocNro"));
        a.cae = r->texto_de(QStringLiteral("CodAutorizacion"));
        a.vencimiento = r->texto_de(QStringLiteral("FchVto"));
        a.coincide = !a.cae.isEmpty() && mismoComprobante(m_factura->detalle, m_factura->tipoCbte, g);
    });
    return a;
}

// ---- Export vouchers: the CAE request -----------------------------------------------------------

bool WSFEXv1::CrearFactura(std::int16_t tipoCbte, const QString &puntoVta, std::int32_t numero,
                           const QString &fecha, const QString &impTotal, Moneda tipoExpo,
                           const QString &permisoExistente, Moneda paisDestino, const QString &cliente,
                           const QString &cuitPaisCliente, const QString &domicilioCliente,
                           const QString &idImpositivo, const QString &monedaId, const QString &monedaCtz,
                           const QString &obsComerciales, const QString &obs, const QString &formaPago,
                           const QString &incoterms, std::int16_t idiomaCbte, const QString &incotermsDs,
                           const QString &fechaPago)
{
    Factura f;
    SoapAFIP::Elemento &c = f.cmp;
    c.agregar(QStringLiteral("Id"));
    c.agregar(QStringLiteral("Fecha_cbte"), fecha);
    c.agregar(QStringLiteral("Cbte_Tipo"), QString::number(tipoCbte));
    c.agregar(QStringLiteral("Punto_vta"), QString::number(puntoVta.trimmed().toInt()));
    c.agregar(QStringLiteral("Cbte_nro"), QString::number(numero));
    c.agregar(QStringLiteral("Tipo_expo"), QString::number(tipoExpo.crudo() / Moneda::Escala));
    c.agregar(QStringLiteral("Permiso_existente"), permisoExistente);
    c.agregar(QStringLiteral("Dst_cmp"), QString::number(paisDestino.crudo() / Moneda::Escala));
    c.agregar(QStringLiteral("Cliente"), cliente);
    c.agregar(QStringLiteral("Cuit_pais_cliente"), cuitPaisCliente);
    c.agregar(QStringLiteral("Domicilio_cliente"), domicilioCliente);
    c.agregar(QStringLiteral("Id_impositivo"), idImpositivo);
    c.agregar(QStringLiteral("Moneda_Id"), monedaId);
    c.agregar(QStringLiteral("Moneda_ctz"), monedaCtz);
    c.agregar(QStringLiteral("Obs_comerciales"), obsComerciales);
    c.agregar(QStringLiteral("Imp_total"), impTotal);
    c.agregar(QStringLiteral("Obs"), obs);
    c.agregar(QStringLiteral("Forma_pago"), formaPago);
    c.agregar(QStringLiteral("Incoterms"), incoterms);
    c.agregar(QStringLiteral("Incoterms_Ds"), incotermsDs);
    c.agregar(QStringLiteral("Idioma_cbte"), QString::number(idiomaCbte));
    f.fechaPago = fechaPago;
    m_factura = std::move(f);
    return true;
}

bool WSFEXv1::AgregarItem(const QString &codigo, const QString &descripcion, const QString &cantidad,
                          const QString &unidad, const QString &precio, const QString &importeItem,
                          const QString &bonificacion)
{
    // The quantity and the amounts go as numbers with a decimal point; an item that has another
    // text in one of them is refused here (Excepcion), before the service sees it.
    return correr(
        "AgregarItem",
        [&] {
            if (!m_factura)
                fallaComponente(QStringLiteral("No hay un comprobante iniciado (CrearFactura)"));
            const struct {
                const char *dato;
                const QString &valor;
            } numeros[] = {{"la cantidad", cantidad},
                           {"el precio", precio},
                           {"el importe", importeItem},
                           {"la bonificación", bonificacion.isEmpty() ? QStringLiteral("0") : bonificacion}};
            for (const auto &n : numeros) {
                bool esNumero = false;
                n.valor.trimmed().toDouble(&esNumero);
                if (!esNumero)
                    fallaComponente(QStringLiteral("El item %1: %2 no es un número (%3)")
                                        .arg(codigo, QString::fromUtf8(n.dato), n.valor));
            }
            SoapAFIP::Elemento i{QStringLiteral("Item"), {}, {}};
            i.agregar(QStringLiteral("Pro_codigo"), codigo);
            i.agregar(QStringLiteral("Pro_ds"), descripcion);
            i.agregar(QStringLiteral("Pro_qty"), cantidad);
            i.agregar(QStringLiteral("Pro_umed"), unidad);
            i.agregar(QStringLiteral("Pro_precio_uni"), precio);
            i.agregar(QStringLiteral("Pro_bonificacion"),
                      bonificacion.isEmpty() ? QStringLiteral("0") : bonificacion);
            i.agregar(QStringLiteral("Pro_total_item"), importeItem);
            m_factura->items.append(i);
        },
        false);
}

bool WSFEXv1::AgregarCmpAsoc(std::int16_t tipo, const QString &puntoVta, const QString &numero,
                             const QString &cuit)
{
    if (!m_factura)
        return false;
    SoapAFIP::Elemento a{QStringLiteral("Cmp_asoc"), {}, {}};
    a.agregar(QStringLiteral("Cbte_tipo"), QString::number(tipo));
    a.agregar(QStringLiteral("Cbte_punto_vta"), QString::number(puntoVta.trimmed().toInt()));
    a.agregar(QStringLiteral("Cbte_nro"), QString::number(numero.trimmed().toLongLong()));
    QString digitos;
    for (const QChar ch : cuit)
        if (ch.isDigit())
            digitos += ch;
    a.agregar(QStringLiteral("Cbte_cuit"), digitos);
    m_factura->asociados.append(a);
    return true;
}

bool WSFEXv1::EstablecerCampoFactura(const QString &campo, const QString &valor)
{
    if (!m_factura)
        return false;
    if (campo.compare(u"cancela_misma_moneda_ext", Qt::CaseInsensitive) == 0)
        m_factura->canMisMonExt = valor;
    else
        return false;
    return true;
}

QString WSFEXv1::Authorize(std::int64_t id)
{
    QString cae;
    ErrCode.clear();
    errMsg.clear();
    Resultado.clear();
    Obs.clear();
    vencimiento.clear();
    correr("Authorize", [&] {
        if (!m_factura)
            fallaComponente(QStringLiteral("No hay un comprobante iniciado (CrearFactura)"));
        // The voucher in the service's sequence: the same-currency mark right after the exchange
        // rate, the associated vouchers after the observations, the items after the language and
        // the payment date last.
        SoapAFIP::Elemento cmp{QStringLiteral("Cmp"), {}, {}};
        for (const SoapAFIP::Elemento &e : m_factura->cmp.hijos) {
            cmp.hijos.append(e);
            if (e.nombre == u"Moneda_ctz" && !m_factura->canMisMonExt.isEmpty())
                cmp.agregar(QStringLiteral("CanMisMonExt"), m_factura->canMisMonExt);
            if (e.nombre == u"Obs" && !m_factura->asociados.isEmpty())
                cmp.hijos.append(SoapAFIP::Elemento{QStringLiteral("Cmps_asoc"), {}, m_factura->asociados});
        }
        cmp.hijos[0].texto = QString::number(id);
        if (!m_factura->items.isEmpty())
            cmp.hijos.append(SoapAFIP::Elemento{QStringLiteral("Items"), {}, m_factura->items});
        if (!m_factura->fechaPago.isEmpty())
            cmp.agregar(QStringLiteral("Fecha_pago"), m_factura->fechaPago);
        SoapAFIP::Elemento op{QStringLiteral("FEXAuthorize"), {}, {}};
        op.hijos.append(autenticacion("Token", "Sign", "Cuit"));
        op.hijos.append(cmp);
        const SoapAFIP::Elemento r = invocar(EspacioWSFEX, EspacioWSFEX + QStringLiteral("FEXAuthorize"), op);
        ErrCode = r.texto_de(QStringLiteral("ErrCode"));
        errMsg = r.texto_de(QStringLiteral("ErrMsg"));
        cae = r.texto_de(QStringLiteral("Cae"));
        vencimiento = r.texto_de(QStringLiteral("Fch_venc_Cae"));
        Resultado = r.texto_de(QStringLiteral("Resultado"));
        Obs = r.texto_de(QStringLiteral("Motivos_Obs"));
    });
    return cae;
}

ComprobanteAFIP WSFEXv1::ConsultarFactura()
{
    ComprobanteAFIP a;
    ErrCode.clear();
    errMsg.clear();
    correr("ConsultarFactura", [&] {
        if (!m_factura)
            fallaComponente(QStringLiteral("No hay un comprobante iniciado (CrearFactura)"));
        const SoapAFIP::Elemento &enviado = m_factura->cmp;
        SoapAFIP::Elemento op{QStringLiteral("FEXGetCMP"), {}, {}};
        op.hijos.append(autenticacion("Token", "Sign", "Cuit"));
        SoapAFIP::Elemento &c = op.agregar(QStringLiteral("Cmp"));
        c.agregar(QStringLiteral("Cbte_tipo"), enviado.texto_de(QStringLiteral("Cbte_Tipo")));
        c.agregar(QStringLiteral("Punto_vta"), enviado.texto_de(QStringLiteral("Punto_vta")));
        c.agregar(QStringLiteral("Cbte_nro"), enviado.texto_de(QStringLiteral("Cbte_nro")));
        const SoapAFIP::Elemento r = invocar(EspacioWSFEX, EspacioWSFEX + QStringLiteral("FEXGetCMP"), op);
        ErrCode = r.texto_de(QStringLiteral("ErrCode"));
        errMsg = r.texto_de(QStringLiteral("ErrMsg"));
        if (!ErrCode.isEmpty() && ErrCode != u"0")
            fallaComponente(ErrCode + QStringLiteral(": ") + errMsg);
        const SoapAFIP::Elemento *g = r.buscar(QStringLiteral("FEXResultGet"));
        if (!g || g->texto_de(QStringLiteral("Cbte_nro")).trimmed().isEmpty())
            return;
        a.hallado = true;
        a.tipo = g->texto_de(QStringLiteral("Cbte_tipo"));
        a.puntoVta = g->texto_de(QStringLiteral("Punto_vta"));
        a.numero = g->texto_de(QStringLiteral("Cbte_nro"));
        a.fecha = g->texto_de(QStringLiteral("Fecha_cbte"));
        a.total = g->texto_de(QStringLiteral("Imp_total"));
        a.moneda = g->texto_de(QStringLiteral("Moneda_Id"));
        a.receptor = g->texto_de(QStringLiteral("Id_impositivo"));
        a.cae = g->texto_de(QStringLiteral("Cae"));
        a.vencimiento = g->texto_de(QStringLiteral("Fch_venc_Cae"));
        auto igual = [&](const char *enEnvio, const char *enRegistro) {
            return enviado.texto_de(QString::fromLatin1(enEnvio)).trimmed() ==
                   g->texto_de(QString::fromLatin1(enRegistro)).trimmed();
        };
        a.coincide = !a.cae.isEmpty() && igual("Cbte_Tipo", "Cbte_tipo") &&
                     igual("Fecha_cbte", "Fecha_cbte") &&
                     mismoMonto(enviado.texto_de(QStringLiteral("Imp_total")), a.total) &&
                     igual("Moneda_Id", "Moneda_Id") && igual("Id_impositivo", "Id_impositivo") &&
                     igual("Cuit_pais_cliente", "Cuit_pais_cliente");
    });
    return a;
}

bool WSFEXv1::AnalizarXml(const QString &cual)
{
    const QString &texto = cual.compare(u"XmlRequest", Qt::CaseInsensitive) == 0 ? XMLRequest : XMLResponse;
    try {
        m_analizado = SoapAFIP::leer(texto);
        return true;
    } catch (const ErrorVB &) {
        m_analizado = {};
        return false;
    }
}

// ---- Creation -----------------------------------------------------------------------------------

std::shared_ptr<WSAA> CreaWSAA()
{
    g_wsaa = std::make_shared<WSAA>();
    return g_wsaa;
}

std::shared_ptr<WSFEv1> CreaWSFEv1()
{
    g_wsfev1 = std::make_shared<WSFEv1>();
    return g_wsfev1;
}

std::shared_ptr<WSAA> CreaWSAAExportacion()
{
    g_wsaaExportacion = std::make_shared<WSAA>();
    return g_wsaaExportacion;
}

std::shared_ptr<WSFEXv1> CreaWSFEXv1()
{
    g_wsfexv1 = std::make_shared<WSFEXv1>();
    return g_wsfexv1;
}

} // namespace ModFacturacionElectronica
