#include "einvoice/conexion_afip.h"

#include "db/db_dll.h"
#include "einvoice/registro_excepcion.h"
#include "einvoice/ventana_mensajes.h"
#include "platform/estado_global.h"
#include "platform/tozijix2.h"
#include "startup/configuracion.h"
#include "util/archivos_base.h"

#include <QCoreApplication>

namespace ModFacturacionElectronica {

KD_GLOBAL(bool, gExportacion, false);

namespace {

constexpr std::int32_t VidaTicketWSFE = 36000;

void mensaje(const QString &texto)
{
    VentanaMensajes().AgregaMensaje(texto);
}

void ceder()
{
    QCoreApplication::processEvents();
}

QString ajuste(const char *clave)
{
    return ModGlobal::Cfg(QString::fromLatin1(clave)).trimmed();
}

QString sinSeparadores(QString texto, QStringView quitar)
{
    for (const QChar c : quitar)
        texto.remove(c);
    return texto;
}

QString faltaBiblioteca(const char *dll)
{
    return QStringLiteral("No se encuentra la biblioteca %1 o la misma no esta registrada correctamente, "
                          "verifiquelo y vuelva a intentarlo")
        .arg(QLatin1String(dll));
}

bool leeVerdadero(const Valor &v)
{
    const QString t = v.textoNoNulo().trimmed();
    return t == u"1" || t == u"-1" || t.compare(u"true", Qt::CaseInsensitive) == 0 ||
           t.compare(u"verdadero", Qt::CaseInsensitive) == 0;
}

struct Firmante {
    QString cuit;
    QString crt;
    QString key;
};

// Steps 6 to 8: the CUIT, certificate and key, from a unit that signs or from the settings.
Firmante firmante(const QString &UnidadNegocio)
{
    Firmante f;
    bool firmaUnidad = false;
    QString crtUnidad, keyUnidad;
    if (!UnidadNegocio.trimmed().isEmpty()) {
        auto rs = gDB_Dll().gCnn().Execute(
            QStringLiteral(
                "SELECT usaefc, Cuit, RUTA_CRT, RUTA_KEY FROM V_TA_UNIDADNEGOCIO WHERE LTRIM(Codigo) = ?"),
            {Valor(UnidadNegocio.trimmed())});
        if (rs && !rs->Eof() && leeVerdadero(rs->Fields(QStringLiteral("usaefc")).Value())) {
            firmaUnidad = true;
            const QString cuit = rs->Fields(QStringLiteral("Cuit")).Value().textoNoNulo().trimmed();
            if (!cuit.isEmpty())
                f.cuit = sinSeparadores(cuit, u"-");
            crtUnidad = rs->Fields(QStringLiteral("RUTA_CRT")).Value().textoNoNulo().trimmed();
            keyUnidad = rs->Fields(QStringLiteral("RUTA_KEY")).Value().textoNoNulo().trimmed();
        }
    }
    if (f.cuit.trimmed().isEmpty())
        f.cuit = ajuste("WSFE_CUIT");
    if (f.cuit.trimmed().isEmpty())
        f.cuit = ajuste("CUIT");
    f.crt = firmaUnidad ? crtUnidad : ajuste("RUTA_CRT");
    f.key = firmaUnidad ? keyUnidad : ajuste("RUTA_ARCHIVOPRIVADA");
    return f;
}

struct Datos {
    QString wsaaUrl;
    QString servicioUrl;
    bool exportacion = false;
};

// Steps 9 to 17 on the voucher client of the road.
template <class Cliente>
void conectar(InicioSolicitud &r, const Datos &d, const Firmante &f, Cliente &cliente)
{
    auto falla = [&](const QString &texto) {
        r.respuesta.success = false;
        r.respuesta.Mensaje = texto;
    };
    // 9. The environment and the authority of its servers.
    r.homologacion = d.wsaaUrl.contains(QLatin1String("homo"), Qt::CaseInsensitive);
    QString carpeta = ToziJix2::CarpetaConBarra(ModGlobal::CarpetaPrograma());
    if (!carpeta.endsWith(u'/'))
        carpeta += u'/';
    QString autoridad;
    if (r.homologacion) {
        autoridad = carpeta + QStringLiteral("afip_ca_info_homo.crt");
    } else {
        autoridad = ModGlobal::Cfg(QStringLiteral("rutaCertificadoAutCertificanteFE"));
        if (autoridad.trimmed().isEmpty())
            autoridad = carpeta + QStringLiteral("afip_ca_info.crt");
    }
    // 10. The files.
    if (!ModGlobal::ExisteArchivo(f.crt))
        return falla(
            QStringLiteral("La ruta informada del certificado (.crt) es incorrecta, verifiquelo y vuelva a "
                           "intentarlo \r\n") +
            f.crt);
    if (!ModGlobal::ExisteArchivo(f.key))
        return falla(
            QStringLiteral("La ruta de la clave privada (.key) informada es incorrecta, verifiquelo y vuelva "
                           "a intentarlo \r\n") +
            f.key);
    if (!ModGlobal::ExisteArchivo(autoridad))
        return falla(QStringLiteral("La ruta informada del certificado de la autoridad certificante(.crt) es "
                                    "incorrecta, verifiquelo y vuelva a intentarlo"));
    // 11. to 14. The ticket: the one kept while it lasts, else a login.
    r.cuit = sinSeparadores(f.cuit, u"- /");
    r.ticket = {NombreTicket(r.cuit, r.homologacion, d.exportacion), HuellaCertificado(f.crt)};
    WSAA *wsaa = r.wsaa.get();
    mensaje(QStringLiteral("Obteniendo Token y Firma"));
    bool login = false;
    auto ingresar = [&]() -> QString {
        login = true;
        const QString tra = d.exportacion ? wsaa->CreateTRA(QStringLiteral("wsfex"))
                                          : wsaa->CreateTRA(QStringLiteral("wsfe"), VidaTicketWSFE);
        const QString cms = wsaa->SignTRA(tra, f.crt, f.key);
        if (cms.isEmpty())
            return {};
        wsaa->Conectar(QString(), d.wsaaUrl, QString(), QString(), autoridad);
        return wsaa->LoginCMS(cms);
    };
    const bool reutilizar = ModGlobal::Cfg(QStringLiteral("NoReutilizarTicketAcceso"))
                                .trimmed()
                                .compare(u"SI", Qt::CaseInsensitive) != 0;
    QString ticket;
    if (reutilizar && !r.ticket.huella.isEmpty()) {
        ticket = TicketVigente(
            gDB_Dll().gCnn(), r.ticket,
            [&](const QString &guardado) { return wsaa->AnalizarXml(guardado) && !wsaa->Expirado(); },
            ingresar);
    } else {
        ticket = ingresar();
    }
    QString token, sign;
    if (!ticket.isEmpty() && wsaa->AnalizarXml(ticket)) {
        token = wsaa->ObtenerTagXml(QStringLiteral("token"));
        sign = wsaa->ObtenerTagXml(QStringLiteral("sign"));
    }
    if (login && !wsaa->Excepcion.isEmpty())
        return falla(wsaa->Excepcion);
    // 15. The voucher client.
    cliente.token = token;
    cliente.sign = sign;
    cliente.Cuit = r.cuit;
    if (!d.exportacion)
        cliente.LanzarExcepciones = false;
    ceder();
    mensaje(d.exportacion ? QStringLiteral("Conectando al WSFEXv1") : QStringLiteral("Conectando al WSFE"));
    cliente.Conectar(QString(), d.servicioUrl, QString(), QString(), autoridad);
    RegistraExcepcion(cliente);
    if (!cliente.Excepcion.isEmpty())
        return falla(cliente.Excepcion);
    // 16. The service's status.
    ceder();
    cliente.Dummy();
    RegistraExcepcion(cliente);
    if (!cliente.Excepcion.isEmpty())
        return falla(cliente.Excepcion);
    // 17. Shown, not judged.
    mensaje(QStringLiteral("appserver status ") + cliente.AppServerStatus);
    mensaje(QStringLiteral("dbserver status ") + cliente.DbServerStatus);
    mensaje(QStringLiteral("authserver status ") + cliente.AuthServerStatus);
    r.conectado = true;
}

// A run-time error of the steps: the answer says it and the kept ticket is deleted.
void errorDeEjecucion(InicioSolicitud &r, const ErrorVB &e)
{
    r.conectado = false;
    r.respuesta.success = false;
    r.respuesta.Mensaje = e.Description;
    if (!r.ticket.nombre.isEmpty()) {
        try {
            BorraTicket(gDB_Dll().gCnn(), r.ticket);
        } catch (const ErrorVB &) {
            // The answer already tells the failure; a ticket that stays is found expired or refused.
        }
    }
}

} // namespace

InicioSolicitud IniciaSolicitudCAE(clsCpteElect &cpte, const QString &UnidadNegocio, bool SoloConsulta)
{
    if (gExportacion)
        return IniciaSolicitudCAEExportacion(cpte, QString(), SoloConsulta);
    InicioSolicitud r;
    try {
        AbreVentanaMensajes(true);
        ceder();
        mensaje(QStringLiteral("Creando Objecto WSAA"));
        r.wsaa = CreaWSAA();
        if (!r.wsaa) {
            r.respuesta.Mensaje = faltaBiblioteca("WSAA.DLL");
            return r;
        }
        mensaje(QStringLiteral("Creando Objecto WSFEv1"));
        r.wsfe = CreaWSFEv1();
        if (!r.wsfe) {
            r.respuesta.Mensaje = faltaBiblioteca("WSFEv1.DLL");
            return r;
        }
        Datos d;
        d.wsaaUrl = ajuste("WSAA_URL");
        d.servicioUrl = ajuste("WSFE_URL");
        ceder();
        if (d.wsaaUrl.isEmpty() || d.servicioUrl.isEmpty()) {
            r.respuesta.Mensaje =
                QStringLiteral("No ha informado el modo de operacion del modulo de facturacion "
                               "electronica, verifiquelo y vuelva a intentarlo");
            return r;
        }
        const Firmante f = firmante(UnidadNegocio);
        ceder();
        conectar(r, d, f, *r.wsfe);
    } catch (const ErrorVB &e) {
        errorDeEjecucion(r, e);
    }
    return r;
}

InicioSolicitud IniciaSolicitudCAEExportacion(clsCpteElect &, const QString &UnidadNegocio, bool)
{
    InicioSolicitud r;
    try {
        AbreVentanaMensajes(false);
        ceder();
        mensaje(QStringLiteral("Creando Objecto WSAA"));
        r.wsaa = CreaWSAAExportacion();
        if (!r.wsaa) {
            r.respuesta.Mensaje = faltaBiblioteca("WSAA.DLL");
            return r;
        }
        mensaje(QStringLiteral("Creando Objecto WSFEXv1"));
        r.wsfex = CreaWSFEXv1();
        if (!r.wsfex) {
            r.respuesta.Mensaje = faltaBiblioteca("WSFEXv1.DLL");
            return r;
        }
        Datos d;
        d.exportacion = true;
        d.wsaaUrl = ajuste("WSAA_URL");
        ceder();
        if (d.wsaaUrl.isEmpty()) {
            r.respuesta.Mensaje =
                QStringLiteral("No ha informado el modo de operacion del modulo de facturacion "
                               "electronica, verifiquelo y vuelva a intentarlo");
            return r;
        }
        d.servicioUrl = QString::fromLatin1(d.wsaaUrl.contains(QLatin1String("homo"), Qt::CaseInsensitive)
                                                ? UrlWSFEXHomologacion
                                                : UrlWSFEXProduccion);
        const Firmante f = firmante(UnidadNegocio);
        ceder();
        conectar(r, d, f, *r.wsfex);
    } catch (const ErrorVB &e) {
        errorDeEjecucion(r, e);
    }
    return r;
}

} // namespace ModFacturacionElectronica
