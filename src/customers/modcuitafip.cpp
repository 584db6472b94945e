// The taxpayer register lookup and its register client.

#include "customers/modcuitafip.h"

#include "db/db_dll.h"
#include "einvoice/soap_afip.h"
#include "einvoice/ticket_acceso.h"
#include "platform/agencia_local.h"
#include "platform/errorvb.h"
#include "platform/estado_global.h"
#include "platform/ini.h"
#include "platform/red/transferencia.h"
#include "platform/secretos/secretos.h"
#include "platform/textos.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "startup/configuracion.h"
#include "util/archivos_base.h"
#include "util/errores.h"

#include <QDir>
#include <QFileInfo>

namespace ModCuitAFIP {

namespace {

using ModFacturacionElectronica::WSAA;

KD_GLOBAL(std::shared_ptr<WSAA>, g_wsaaPadron);
KD_GLOBAL(std::shared_ptr<WSSrPadronA5>, g_padron);
KD_GLOBAL(InstalacionPadron, g_instalacionPadron);

const QString EspacioPadronA5 = QStringLiteral("http://a5.soap.ws.server.puc.sr/");
const QString RutinaPadron = QStringLiteral("consultaPadronContribuyentesAFIP");
// The life asked for a register ticket (the login service may give less).
constexpr std::int32_t VidaTicketPadron = 36000;

[[noreturn]] void fallaPadron(const QString &texto)
{
    throw ErrorVB(Transferencia::ErrorTransferencia, texto);
}

std::shared_ptr<WSAA> creaWSAAPadron()
{
    g_wsaaPadron = std::make_shared<WSAA>();
    return g_wsaaPadron;
}

QString enCarpetaIni(const QString &nombre)
{
    return QDir(Ini::carpetaPrograma()).filePath(nombre);
}

// Whether a tax of the group is in force: the register writes estadoImpuesto "AC" for an active tax
// (an answer without the state, as older ones came, counts as active); "BD" (cancelled) and any
// other state do not.
bool impuestoActivo(const SoapAFIP::Elemento &impuesto)
{
    const SoapAFIP::Elemento *estado = impuesto.buscar(QStringLiteral("estadoImpuesto"));
    return !estado || estado->texto.trimmed().compare(u"AC", Qt::CaseInsensitive) == 0;
}

// Whether the group lists that tax, in force.
bool listaImpuesto(const SoapAFIP::Elemento *grupo, int id)
{
    if (!grupo)
        return false;
    for (const SoapAFIP::Elemento &h : grupo->hijos)
        if (h.nombre.compare(u"impuesto", Qt::CaseInsensitive) == 0 &&
            h.texto_de(QStringLiteral("idImpuesto")).trimmed().toInt() == id && impuestoActivo(h))
            return true;
    return false;
}

// Whether the simplified-regime data hold a category or a tax in force.
bool enMonotributo(const SoapAFIP::Elemento *simplificado)
{
    if (!simplificado)
        return false;
    for (const SoapAFIP::Elemento &h : simplificado->hijos) {
        if (h.nombre.compare(u"categoriaMonotributo", Qt::CaseInsensitive) == 0)
            return true;
        if (h.nombre.compare(u"impuesto", Qt::CaseInsensitive) == 0 && impuestoActivo(h))
            return true;
    }
    return false;
}

// The texts of a group's error elements, joined.
QString erroresDe(const SoapAFIP::Elemento *grupo)
{
    QStringList errores;
    if (grupo)
        for (const SoapAFIP::Elemento *e : grupo->todos(QStringLiteral("error")))
            if (!e->texto.trimmed().isEmpty())
                errores << e->texto.trimmed();
    return errores.join(QStringLiteral("; "));
}

// The ticket's name in the store: the querying CUIT, the service and the environment. The service
// the certificate holds is part of it: a ticket of one never serves the other.
QString nombreTicketPadron(const QString &cuit, const QString &servicio, const QString &urlLogin)
{
    const bool homologacion = urlLogin.contains(QLatin1String("homo"), Qt::CaseInsensitive);
    const QString nombre = servicio.compare(QLatin1String(ServicioPadronAnterior), Qt::CaseInsensitive) == 0
                               ? QStringLiteral("PADRON_A5")
                               : servicio.toUpper();
    return cuit + u'_' + nombre + (homologacion ? QStringLiteral("_HOMO") : QString()) +
           QStringLiteral(".xml");
}

// The register's refusal of a CUIT in the operator's words, its own text quoted.
QString rechazoParaOperador(const QString &cuit, const QString &rechazo)
{
    if (rechazo.contains(QLatin1String("No existe persona"), Qt::CaseInsensitive))
        return QString::fromUtf8("La CUIT %1 no figura en el padrón de AFIP (AFIP responde: «%2»). Verifique "
                                 "el número con el cliente; si es correcto, escriba sus datos a mano.")
            .arg(cuit, rechazo);
    return QString::fromUtf8("AFIP no da los datos de la CUIT %1: «%2». Verifique el número con el "
                             "cliente; si es correcto, escriba sus datos a mano.")
        .arg(cuit, rechazo);
}

QString ajusteODefecto(const char *clave, const char *defecto)
{
    const QString v = ModGlobal::Cfg(QString::fromLatin1(clave)).trimmed();
    return v.isEmpty() ? QString::fromLatin1(defecto) : v;
}

// The certificate and key the register's login is signed with.
struct Firma {
    QString crt, key;
    bool agenciaSimulada = false; // the demo company's: the local simulated agency's files
};

// "Certificado.crt" and "CPrivada.key" of the INI folder. The demo company signs with the certificate
// and key it signs its vouchers with (RUTA_CRT and RUTA_ARCHIVOPRIVADA) instead: only when RUTA_CRT
// is this user's simulated agency's signing certificate and both the login and the register
// addresses name this machine, so that key goes to the local agency alone and a company of its own
// never signs the register's login with anything but the INI folder's files.
Firma firmaPadron()
{
    const QString crt = ModGlobal::Cfg(QStringLiteral("RUTA_CRT")).trimmed();
    if (AgenciaLocal::esFirmante(crt) &&
        AgenciaLocal::esLocal(ajusteODefecto("WSAA_URL", UrlLoginProduccion)) &&
        AgenciaLocal::esLocal(ajusteODefecto("WSSRPADRON_A5_URL", UrlPadronA5Produccion)))
        return {crt, ModGlobal::Cfg(QStringLiteral("RUTA_ARCHIVOPRIVADA")).trimmed(), true};
    return {enCarpetaIni(QStringLiteral("Certificado.crt")), enCarpetaIni(QStringLiteral("CPrivada.key")),
            false};
}

} // namespace

// ---- The register client --------------------------------------------------------------------------

bool WSSrPadronA5::SetTicketAcceso(const QString &ticket)
{
    m_token.clear();
    m_sign.clear();
    try {
        const SoapAFIP::Elemento t = SoapAFIP::leer(ticket);
        m_token = t.texto_de(QStringLiteral("token"));
        m_sign = t.texto_de(QStringLiteral("sign"));
    } catch (const ErrorVB &) {
        return false;
    }
    return !m_token.isEmpty() && !m_sign.isEmpty();
}

bool WSSrPadronA5::Consultar(const QString &idPersona)
{
    Denominacion.clear();
    Direccion.clear();
    Localidad.clear();
    Provincia.clear();
    cod_postal.clear();
    imp_iva.clear();
    Monotributo.clear();
    Estado.clear();
    ErrorConstancia.clear();
    RegimenGeneralRetenido.clear();
    Rechazo.clear();
    const bool ok = correr("Consultar", [&] {
        SoapAFIP::Elemento op{QStringLiteral("getPersona_v2"), {}, {}};
        op.agregar(QStringLiteral("token"), m_token);
        op.agregar(QStringLiteral("sign"), m_sign);
        op.agregar(QStringLiteral("cuitRepresentada"), Cuit);
        op.agregar(QStringLiteral("idPersona"), idPersona);
        SoapAFIP::Elemento r;
        try {
            r = invocar(EspacioPadronA5, QString(), op, SoapAFIP::Hijos::SinEspacio);
        } catch (const ErrorVB &) {
            XMLRequest.clear(); // it holds the ticket's token and sign
            // The register answered with a fault: its refusal of the person, not a failed transfer.
            if (const auto falla = SoapAFIP::fallaDe(XMLResponse); falla && !falla->texto.isEmpty())
                Rechazo = falla->texto;
            throw;
        }
        XMLRequest.clear();
        const SoapAFIP::Elemento *generales = r.buscar(QStringLiteral("datosGenerales"));
        if (!generales) {
            const QString errores = erroresDe(&r);
            Rechazo = errores.isEmpty() ? QStringLiteral("sin datos de la persona") : errores;
            fallaPadron(errores.isEmpty()
                            ? QStringLiteral("El padrón no devolvió datos de la CUIT %1").arg(idPersona)
                            : QStringLiteral("El padrón no devolvió datos de la CUIT %1: %2")
                                  .arg(idPersona, errores));
        }
        QString nombre = generales->texto_de(QStringLiteral("razonSocial")).trimmed();
        if (nombre.isEmpty())
            nombre = (generales->texto_de(QStringLiteral("apellido")).trimmed() + u' ' +
                      generales->texto_de(QStringLiteral("nombre")).trimmed())
                         .trimmed();
        SoapAFIP::Elemento domicilio;
        if (const SoapAFIP::Elemento *d = generales->buscar(QStringLiteral("domicilioFiscal")))
            domicilio = *d;
        const SoapAFIP::Elemento *general = r.buscar(QStringLiteral("datosRegimenGeneral"));
        const SoapAFIP::Elemento *simplificado = r.buscar(QStringLiteral("datosMonotributo"));
        const SoapAFIP::Elemento *retenido = r.buscar(QStringLiteral("errorRegimenGeneral"));
        Denominacion = nombre;
        Direccion = domicilio.texto_de(QStringLiteral("direccion")).trimmed();
        Localidad = domicilio.texto_de(QStringLiteral("localidad")).trimmed();
        Provincia = domicilio.texto_de(QStringLiteral("descripcionProvincia")).trimmed();
        if (Provincia.isEmpty())
            Provincia = domicilio.texto_de(QStringLiteral("idProvincia")).trimmed();
        Estado = generales->texto_de(QStringLiteral("estadoClave")).trimmed();
        // errorConstancia: the register's objection to the certificate, beside the person's data.
        QStringList constancia;
        for (const SoapAFIP::Elemento *g : r.todos(QStringLiteral("errorConstancia")))
            if (const QString errores = erroresDe(g); !errores.isEmpty())
                constancia << errores;
        ErrorConstancia = constancia.join(QStringLiteral("; "));
        cod_postal = domicilio.texto_de(QStringLiteral("codPostal")).trimmed();
        imp_iva = listaImpuesto(general, 30)   ? QStringLiteral("AC")
                  : listaImpuesto(general, 32) ? QStringLiteral("EX")
                                               : QStringLiteral("NI");
        Monotributo = enMonotributo(simplificado) ? QStringLiteral("S") : QStringLiteral("N");
        // The register withheld the general regime: its taxes are unknown, not absent.
        if (!general && retenido) {
            const QString errores = erroresDe(retenido);
            RegimenGeneralRetenido =
                errores.isEmpty() ? retenido->texto_de(QStringLiteral("mensaje")).trimmed() : errores;
            if (RegimenGeneralRetenido.isEmpty())
                RegimenGeneralRetenido = QStringLiteral("sin detalle");
            if (Monotributo == u"N")
                imp_iva.clear();
        }
    });
    return ok;
}

std::shared_ptr<WSSrPadronA5> CreaWSSrPadronA5()
{
    g_padron = std::make_shared<WSSrPadronA5>();
    return g_padron;
}

QString CondicionIvaPadron(const QString &impIva, const QString &monotributo)
{
    auto es = [](const QString &v, const char *a, const char *b = nullptr) {
        return v.compare(QLatin1String(a), Qt::CaseInsensitive) == 0 ||
               (b && v.compare(QLatin1String(b), Qt::CaseInsensitive) == 0);
    };
    if (es(impIva, "AC", "S"))
        return QStringLiteral("1");
    if (es(impIva, "NI", "N"))
        return es(monotributo, "NI", "N") ? QStringLiteral("3") : QStringLiteral("5");
    if (es(impIva, "EX"))
        return QStringLiteral("4");
    return QStringLiteral("1");
}

void fijarInstalacionPadron(const InstalacionPadron &valores)
{
    g_instalacionPadron = valores;
}

const InstalacionPadron &instalacionPadron()
{
    return g_instalacionPadron;
}

QString faltaParaConsultarPadron()
{
    const Firma firma = firmaPadron();
    if (firma.agenciaSimulada) {
        QStringList faltan;
        for (const QString &archivo : {firma.crt, firma.key})
            if (!ModGlobal::ExisteArchivo(archivo))
                faltan << QDir::toNativeSeparators(archivo);
        if (faltan.isEmpty())
            return {};
        return QString::fromUtf8(
                   "No se puede consultar el padrón de la agencia simulada: la empresa de "
                   "demostración todavía no tiene el certificado digital de la agencia (falta %1, que "
                   "la agencia crea la primera vez que se inicia).\n\nEscriba los datos del cliente a "
                   "mano; para consultar el padrón, inicie la demostración con scripts/run.sh, que "
                   "inicia la agencia.")
            .arg(faltan.join(QStringLiteral(" y ")));
    }
    const QString carpeta = QDir::toNativeSeparators(Ini::carpetaPrograma());
    QStringList faltan;
    for (const char *archivo : {"Certificado.crt", "CPrivada.key"})
        if (!ModGlobal::ExisteArchivo(enCarpetaIni(QString::fromLatin1(archivo))))
            faltan << QString::fromLatin1(archivo);
    if (faltan.isEmpty())
        return {};
    return QString::fromUtf8("No se puede consultar el padrón de AFIP: la empresa no tiene configurado su "
                             "certificado digital (falta %1 en la carpeta %2).\n\nEscriba los datos del "
                             "cliente a mano; para consultar el padrón, copie allí el certificado y la clave "
                             "privada que AFIP le otorgó a la empresa.")
        .arg(faltan.join(QStringLiteral(" y ")), carpeta);
}

// ---- The lookup --------------------------------------------------------------------------------------

void consultaPadronContribuyentesAFIP(const QString &Cuit, QString &Denominacion, QString &, QString &,
                                      QString &Direccion, QString &Localidad, QString &CodigoPostal,
                                      QString &Provincia, QString &CondicionIva, bool &HayError,
                                      QString &Mensaje, bool)
{
    Denominacion.clear();
    Direccion.clear();
    Localidad.clear();
    Provincia.clear();
    CodigoPostal.clear();
    HayError = false;
    Mensaje.clear();
    auto termina = [&](const QString &texto) {
        HayError = true;
        Mensaje = texto;
    };
    auto aviso = [&](const QString &texto, int icono, const QString &titulo) {
        Dialogos::MsgBox(texto, icono, titulo);
        termina(texto);
    };

    if (!creaWSAAPadron())
        return aviso(QStringLiteral("No se encuentra la biblioteca WSAA.DLL o la misma no esta registrada "
                                    "correctamente, verifiquelo y vuelva a intentarlo"),
                     vbCritical, QStringLiteral("AVISO AL OPERADOR"));
    if (!CreaWSSrPadronA5())
        return aviso(QStringLiteral("No se encuentra la biblioteca ws_sr_padron.DLL o la misma no esta "
                                    "registrada correctamente, verifiquelo y vuelva a intentarlo"),
                     vbCritical, QStringLiteral("AVISO AL OPERADOR"));

    const Firma firma = firmaPadron();
    const QString &crt = firma.crt;
    const QString &key = firma.key;
    QString autoridad = ModGlobal::Cfg(QStringLiteral("rutaCertificadoAutCertificanteFE")).trimmed();
    if (autoridad.isEmpty())
        autoridad = enCarpetaIni(QStringLiteral("afip_ca_info.crt"));
    const QString atencion = QStringLiteral("Atencion");
    if (!ModGlobal::ExisteArchivo(crt))
        return aviso(QStringLiteral("La ruta informada del certificado (.crt) es incorrecta, verifiquelo y "
                                    "vuelva a intentarlo"),
                     vbInformation, atencion);
    if (!ModGlobal::ExisteArchivo(key))
        return aviso(
            QStringLiteral("La ruta de la clave privada (.key) informada es incorrecta, verifiquelo y "
                           "vuelva a intentarlo"),
            vbInformation, atencion);
    if (!ModGlobal::ExisteArchivo(autoridad))
        return aviso(QStringLiteral("La ruta informada del certificado de la autoridad certificante(.crt) es "
                                    "incorrecta, verifiquelo y vuelva a intentarlo"),
                     vbInformation, atencion);
    if (const QString expuesta = Secretos::motivoClavePrivadaExpuesta(key); !expuesta.isEmpty())
        return aviso(expuesta, vbExclamation, atencion);

    ModGlobal::Trampa t(RutinaPadron);
    bool completa = true; // every step ran to its end (at once or after Retry)
    auto paso = [&](const std::function<void()> &accion) { completa = t.paso(accion) && completa; };
    QString consultante, buscado, urlLogin, urlPadron, servicio;
    std::shared_ptr<WSAA> wsaa;
    std::shared_ptr<WSSrPadronA5> padron;
    paso([&] {
        // A workstation without the statistics database queries as the installation's CUIT.
        if (gDB_DllEstadisticas().gOpenFlag)
            consultante = ModGlobal::CfgKD(QStringLiteral("CuitSistemas")).trimmed();
        if (consultante.isEmpty())
            consultante = instalacionPadron().CuitConsultante.trimmed();
        // A CUIT as the register takes it (idPersona and cuitRepresentada are numbers): its digits
        // alone, every separator ("-", blanks, "/", ".") dropped.
        consultante = Textos::soloDigitos(consultante);
        buscado = Textos::soloDigitos(Cuit);
        urlLogin = ajusteODefecto("WSAA_URL", UrlLoginProduccion);
        urlPadron = ajusteODefecto("WSSRPADRON_A5_URL", UrlPadronA5Produccion);
        servicio = ajusteODefecto(AjusteServicioPadron, ServicioPadron);
    });
    paso([&] {
        padron = CreaWSSrPadronA5();
        wsaa = creaWSAAPadron();
        const int segundos = instalacionPadron().Segundos > 0 ? instalacionPadron().Segundos : 30;
        padron->Timeout = segundos;
        wsaa->Timeout = segundos;
    });
    QString ticket;
    paso([&] {
        if (!wsaa)
            throw ErrorVB(ErroresVB::ObjectVariableNotSet,
                          QStringLiteral("Variable de objeto no establecida"));
        const ModFacturacionElectronica::ClaveTicket clave{
            nombreTicketPadron(consultante, servicio, urlLogin),
            ModFacturacionElectronica::HuellaCertificado(crt)};
        auto ingresar = [&]() -> QString {
            const QString cms = wsaa->SignTRA(wsaa->CreateTRA(servicio, VidaTicketPadron), crt, key);
            if (cms.isEmpty())
                fallaPadron(wsaa->Excepcion);
            wsaa->Conectar(QString(), urlLogin, QString(), QString(), autoridad);
            const QString nuevo = wsaa->LoginCMS(cms);
            if (nuevo.isEmpty())
                fallaPadron(wsaa->Excepcion);
            return nuevo;
        };
        ticket = clave.huella.isEmpty() ? ingresar()
                                        : ModFacturacionElectronica::TicketVigente(
                                              gDB_Dll().gCnn(), clave,
                                              [&](const QString &guardado) {
                                                  return wsaa->AnalizarXml(guardado) && !wsaa->Expirado();
                                              },
                                              ingresar);
    });
    paso([&] {
        if (!padron)
            throw ErrorVB(ErroresVB::ObjectVariableNotSet,
                          QStringLiteral("Variable de objeto no establecida"));
        padron->SetTicketAcceso(ticket);
        padron->Cuit = consultante;
        padron->Conectar(QString(), urlPadron, QString(), QString(), autoridad);
    });
    paso([&] {
        if (!padron)
            throw ErrorVB(ErroresVB::ObjectVariableNotSet,
                          QStringLiteral("Variable de objeto no establecida"));
        // The register's refusal of the person is its answer, told below; any other failure is
        // the step's, for the general handler.
        padron->LanzarExcepciones = true;
        try {
            padron->Consultar(buscado);
        } catch (const ErrorVB &) {
            if (padron->Rechazo.isEmpty())
                throw;
            // Rechazo holds the register's answer, told to the operator once the steps are done.
        }
    });
    if (!completa)
        return termina(t.ultimoError().Description);
    if (!padron->Rechazo.isEmpty())
        return termina(rechazoParaOperador(buscado, padron->Rechazo));
    Denominacion = padron->Denominacion;
    Direccion = padron->Direccion;
    Localidad = padron->Localidad;
    Provincia = padron->Provincia;
    CodigoPostal = padron->cod_postal;
    QStringList avisos;
    if (!padron->imp_iva.isEmpty() || padron->Monotributo == u"S")
        CondicionIva = CondicionIvaPadron(padron->imp_iva, padron->Monotributo);
    else
        // Without the general regime the condition is not known: the operator's stays, and is to be
        // checked.
        avisos << QString::fromUtf8(
                      "El padrón de AFIP no informó el régimen general de la CUIT %1 (%2): no se "
                      "sabe su condición frente al IVA. Verifíquela antes de facturarle.")
                      .arg(buscado, padron->RegimenGeneralRetenido);
    if (!padron->Estado.isEmpty() && padron->Estado.compare(u"ACTIVO", Qt::CaseInsensitive) != 0)
        avisos << QString::fromUtf8("La CUIT %1 figura %2 en el padrón de AFIP. Se cargaron los datos que "
                                    "informa; confirme con el cliente su situación antes de facturarle.")
                      .arg(buscado, padron->Estado.toUpper());
    if (!padron->ErrorConstancia.isEmpty())
        avisos << QString::fromUtf8("AFIP no emite la constancia de inscripción de la CUIT %1: «%2». Se "
                                    "cargaron los datos que informa el padrón; verifíquelos con el cliente "
                                    "antes de facturarle.")
                      .arg(buscado, padron->ErrorConstancia);
    if (avisos.isEmpty())
        return;
    Mensaje = avisos.join(QStringLiteral("\n\n"));
    Dialogos::MsgBox(Mensaje, vbExclamation, atencion);
}

} // namespace ModCuitAFIP
