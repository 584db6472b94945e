/*
 * Brings a request to the tax agency up to a voucher client that is connected and holds a token, a
 * sign and a CUIT. The domestic and export entry points both run iniciaServicio, told apart by a
 * ServicioInicio, which creates the clients, reads addresses and signer, and hands over to
 * conectar for the checks, the ticket and the service status. InicioSolicitud carries the state
 * from step to step, and a step is skipped once r.terminado is set. The order matters: the
 * ticket's name needs the CUIT and the environment, and the voucher client needs the ticket.
 * ReingresaTicket later repeats just the ticket part through the function kept in r.ingreso.
 */
#include "einvoice/conexion_afip.h"

#include "db/db_dll.h"
#include "einvoice/registro_excepcion.h"
#include "einvoice/ventana_mensajes.h"
#include "platform/agencia_local.h"
#include "platform/estado_global.h"
#include "platform/ini.h"
#include "platform/red/transferencia.h"
#include "platform/secretos/secretos.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "startup/configuracion.h"
#include "util/archivos_base.h"
#include "util/errores.h"
#include "util/scripts.h"

#include <QCoreApplication>
#include <QDir>

namespace ModFacturacionElectronica {

// Chooses the road in the IniciaSolicitudCAE that takes a trap: true sends the request to the
// export service.
KD_GLOBAL(bool, gExportacion, false);

namespace {

// Seconds of life asked for a domestic ticket: 36000 / 3600 = 10 hours. The export road passes no
// ttl and gets CreateTRA's default, 2400 seconds or 40 minutes.
constexpr std::int32_t VidaTicketWSFE = 36000;

void mensaje(const QString &texto)
{
    VentanaMensajes().AgregaMensaje(texto);
}

// Lets pending window events run, so the message window can repaint between blocking calls. Their
// handlers run before this returns, so a step must not call it halfway through a change that a
// handler could see.
void ceder()
{
    QCoreApplication::processEvents();
}

// Trimmed, so a setting holding only blanks passes for empty in the isEmpty tests that choose a
// fallback.
QString ajuste(const char *clave)
{
    return ModGlobal::Cfg(QString::fromLatin1(clave)).trimmed();
}

// Removes every occurrence of each character in quitar, wherever it stands: "20-12345678-9" with
// "- /" gives "20123456789". The text is taken by value, so the caller's copy stays as it was.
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

// True for "1", "-1", "true" and "verdadero", in any case and with blanks around. Other text, "2"
// or "si" for instance, is false.
bool leeVerdadero(const Valor &v)
{
    const QString t = v.textoNoNulo().trimmed();
    return t == u"1" || t == u"-1" || t.compare(u"true", Qt::CaseInsensitive) == 0 ||
           t.compare(u"verdadero", Qt::CaseInsensitive) == 0;
}

// What signs a request. The cuit may still carry separators when it comes from a setting, and the
// paths may be empty or wrong: conectar checks the files before they are used.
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
    // A blank unit asks nothing of the database and leaves the whole signer to the settings.
    if (!UnidadNegocio.trimmed().isEmpty()) {
        auto rs = gDB_Dll().gCnn().Execute(
            QStringLiteral(
                "SELECT usaefc, Cuit, RUTA_CRT, RUTA_KEY FROM V_TA_UNIDADNEGOCIO WHERE LTRIM(Codigo) = ?"),
            {Valor(UnidadNegocio.trimmed())});
        // The unit's data count only when the row exists and usaefc is true; otherwise even its
        // CUIT is ignored.
        if (rs && !rs->Eof() && leeVerdadero(rs->Fields(QStringLiteral("usaefc")).Value())) {
            firmaUnidad = true;
            const QString cuit = rs->Fields(QStringLiteral("Cuit")).Value().textoNoNulo().trimmed();
            if (!cuit.isEmpty())
                f.cuit = sinSeparadores(cuit, u"-");
            crtUnidad = rs->Fields(QStringLiteral("RUTA_CRT")).Value().textoNoNulo().trimmed();
            keyUnidad = rs->Fields(QStringLiteral("RUTA_KEY")).Value().textoNoNulo().trimmed();
        }
    }
    // The CUIT falls back one setting at a time, also for a unit that signs but has none: the
    // unit's, then WSFE_CUIT, then CUIT.
    if (f.cuit.trimmed().isEmpty())
        f.cuit = ajuste("WSFE_CUIT");
    if (f.cuit.trimmed().isEmpty())
        f.cuit = ajuste("CUIT");
    // Certificate and key come from the same source, as a certificate is of use only with its own
    // key. A signing unit with an empty path therefore does not borrow the one in the settings;
    // the empty path goes on to the file checks.
    f.crt = firmaUnidad ? crtUnidad : ajuste("RUTA_CRT");
    f.key = firmaUnidad ? keyUnidad : ajuste("RUTA_ARCHIVOPRIVADA");
    return f;
}

// Filled by direcciones before conectar runs, except exportacion, which iniciaServicio sets first
// because direcciones depends on it.
struct Datos {
    QString wsaaUrl;
    QString servicioUrl;
    bool exportacion = false;
};

// A client of the request, or error 91 when an ignored step left none.
template <class T> T &cliente(const std::shared_ptr<T> &c)
{
    if (!c)
        throw ErrorVB(ErroresVB::ObjectVariableNotSet, QStringLiteral("Variable de objeto no establecida"));
    return *c;
}

// Steps 9 to 17 on the voucher client of the road, each a step of the trap.
template <class Cliente>
void conectar(InicioSolicitud &r, const Datos &d, const Firmante &f, const std::shared_ptr<Cliente> &voucher,
              ModGlobal::TrampaErrores &t)
{
    // The end of the request is tested only between steps, so inside a step code that must not run
    // after r.termina needs a return.
    auto paso = [&](const std::function<void()> &accion) {
        if (!r.terminado)
            t.paso(accion);
    };
    // Set in step 9 and used by the file check, the login and the voucher client's Conectar, so
    // step 9 has to come first.
    QString autoridad;
    // 9. The environment and the authority of its servers. The authority files live in the folder of
    // the installation's settings, never in one that any user could write to. The addresses are
    // https, else nothing is sent.
    paso([&] {
        // The WSAA address alone decides the environment: "homo" anywhere in it, in any case,
        // means testing. The result selects the authority file, enters the ticket's name and turns
        // off the local address check below.
        r.homologacion = d.wsaaUrl.contains(QLatin1String("homo"), Qt::CaseInsensitive);
        const QDir carpeta(Ini::carpetaPrograma());
        if (r.homologacion) {
            autoridad = carpeta.filePath(QStringLiteral("afip_ca_info_homo.crt"));
        } else {
            autoridad = ModGlobal::Cfg(QStringLiteral("rutaCertificadoAutCertificanteFE"));
            if (autoridad.trimmed().isEmpty())
                autoridad = carpeta.filePath(QStringLiteral("afip_ca_info.crt"));
        }
        // Caught here so that a refused address ends the request with its own message instead of
        // reaching the trap as an error.
        try {
            Transferencia::exigirHttps(d.wsaaUrl, QStringLiteral("WSAA_URL"));
            Transferencia::exigirHttps(d.servicioUrl, d.exportacion ? QStringLiteral("WSFEX_URL")
                                                                    : QStringLiteral("WSFE_URL"));
        } catch (const ErrorVB &e) {
            return r.termina(e.Description);
        }
        // This machine is the local simulated agency's, never the tax agency's: production vouchers
        // never go to it.
        if (!r.homologacion) {
            // Each address travels with the name of its setting, so the message can tell which one
            // to correct.
            const std::pair<QString, QString> direcciones[] = {
                {QStringLiteral("WSAA_URL"), d.wsaaUrl},
                {d.exportacion ? QStringLiteral("WSFEX_URL") : QStringLiteral("WSFE_URL"), d.servicioUrl}};
            for (const auto &[ajusteUrl, url] : direcciones)
                if (AgenciaLocal::esLocal(url))
                    return r.termina(
                        QStringLiteral(
                            "El ajuste %1 (%2) apunta a este equipo, donde sólo puede estar la agencia "
                            "simulada, y el modo de operación es de producción: no se envía nada. En "
                            "producción, escriba en %1 la dirección de AFIP; para probar con la "
                            "agencia simulada, use sus direcciones de homologación (con \"homo\").")
                            .arg(ajusteUrl, url));
        }
        // A key that other users of the machine may read is not used.
        const QString expuesta = Secretos::motivoClavePrivadaExpuesta(f.key);
        if (!expuesta.isEmpty())
            r.termina(expuesta);
    });
    // 10. The files.
    paso([&] {
        // The first file not found ends the request, so the message names one path at a time, and
        // this happens before any attempt to sign or log in.
        if (!ModGlobal::ExisteArchivo(f.crt))
            return r.termina(
                QStringLiteral(
                    "La ruta informada del certificado (.crt) es incorrecta, verifiquelo y vuelva a "
                    "intentarlo \r\n") +
                f.crt);
        if (!ModGlobal::ExisteArchivo(f.key))
            return r.termina(QStringLiteral("La ruta de la clave privada (.key) informada es incorrecta, "
                                            "verifiquelo y vuelva a intentarlo \r\n") +
                             f.key);
        if (!ModGlobal::ExisteArchivo(autoridad))
            r.termina(
                QStringLiteral("La ruta informada del certificado de la autoridad certificante(.crt) es "
                               "incorrecta, verifiquelo y vuelva a intentarlo"));
    });
    // 11. to 14. The ticket: the one kept while it lasts, else a login; kept for a second run when
    // the agency refuses its token.
    paso([&] {
        // The name joins CUIT, environment and service, and the fingerprint ties the ticket to the
        // certificate, so a testing ticket is not taken for a production one. r.cuit and
        // r.homologacion must be set by now.
        r.ticket = {NombreTicket(r.cuit, r.homologacion, d.exportacion), HuellaCertificado(f.crt)};
        mensaje(QStringLiteral("Obteniendo Token y Firma"));
        // Kept in the request and called again after conectar has returned, hence the copies of d,
        // f and autoridad. The request comes in as the parameter s: a captured reference to r
        // could dangle once the request is returned by value.
        r.ingreso = [d, f, autoridad](InicioSolicitud &s, const QString &rechazado) {
            WSAA &wsaa = cliente(s.wsaa);
            bool login = false;
            // Sets login so that the end of this function can tell a ticket that was asked for
            // from one that was kept.
            auto ingresar = [&]() -> QString {
                login = true;
                const QString tra = d.exportacion ? wsaa.CreateTRA(QStringLiteral("wsfex"))
                                                  : wsaa.CreateTRA(QStringLiteral("wsfe"), VidaTicketWSFE);
                const QString cms = wsaa.SignTRA(tra, f.crt, f.key);
                // Without a signature there is nothing to send, so the service is not called.
                // LoginCMS needs the address that Conectar gives, so Conectar goes before it.
                if (cms.isEmpty())
                    return {};
                wsaa.Conectar(QString(), d.wsaaUrl, QString(), QString(), autoridad);
                return wsaa.LoginCMS(cms);
            };
            // Reuse is the default: only "SI", in any case and with blanks trimmed, turns it off.
            // A missing setting or "NO" keeps it.
            const bool reutilizar = ModGlobal::Cfg(QStringLiteral("NoReutilizarTicketAcceso"))
                                        .trimmed()
                                        .compare(u"SI", Qt::CaseInsensitive) != 0;
            QString ticket;
            // With no fingerprint the ticket cannot be tied to its certificate, so a fresh login
            // is made.
            if (reutilizar && !s.ticket.huella.isEmpty()) {
                try {
                    ticket = TicketVigente(
                        gDB_Dll().gCnn(), s.ticket,
                        [&](const QString &guardado) {
                            // The order counts: Expirado judges the ticket last taken in, so
                            // AnalizarXml has to read the kept text first.
                            return wsaa.AnalizarXml(guardado) && !wsaa.Expirado();
                        },
                        ingresar, rechazado);
                } catch (const ErrorVB &e) {
                    // No copy of the installation key here: the request ends with where it goes, as
                    // it does for a certificate file that is not there.
                    if (e.Number != Secretos::ErrorSecreto)
                        throw;
                    s.sinClaveInstalacion = true;
                    s.termina(e.Description);
                    return false;
                }
            } else {
                ticket = ingresar();
            }
            // Kept so that ReingresaTicket can name it as the refused one. On that call rechazado
            // may refer to this very member, so do not read it below this assignment.
            s.ticketTexto = ticket;
            // Emptied first, so a login that fails after a refusal does not leave the refused
            // token and sign in the request.
            s.token.clear();
            s.sign.clear();
            if (!ticket.isEmpty() && wsaa.AnalizarXml(ticket)) {
                s.token = wsaa.ObtenerTagXml(QStringLiteral("token"));
                s.sign = wsaa.ObtenerTagXml(QStringLiteral("sign"));
            }
            // Excepcion counts only when this call tried to log in. Both false results of this
            // function come after termina, so a caller need not end the request again.
            if (login && !wsaa.Excepcion.isEmpty()) {
                s.termina(wsaa.Excepcion);
                return false;
            }
            return true;
        };
        // The first run has no refused ticket to name. Its result can be dropped because on
        // failure the request has already ended and the later steps are skipped.
        r.ingreso(r, QString());
    });
    // A request for the ticket alone stops here with token and sign filled. Its voucher client has
    // been created but has received neither credentials nor address.
    if (r.soloTicket)
        return;
    // 15. The voucher client.
    paso([&] {
        Cliente &c = cliente(voucher);
        c.token = r.token;
        c.sign = r.sign;
        c.Cuit = r.cuit;
        // The domestic client reports failures in Excepcion alone, which the next steps read. The
        // export client keeps the setting it was created with; if that is to raise, its errors
        // reach the trap through t.paso.
        if (!d.exportacion)
            c.LanzarExcepciones = false;
    });
    paso([&] {
        Cliente &c = cliente(voucher);
        ceder();
        mensaje(d.exportacion ? QStringLiteral("Conectando al WSFEXv1")
                              : QStringLiteral("Conectando al WSFE"));
        c.Conectar(QString(), d.servicioUrl, QString(), QString(), autoridad);
        // Recorded and tested straight after the call, because the next call on the client clears
        // the outcome.
        RegistraExcepcion(c);
        if (!c.Excepcion.isEmpty())
            r.termina(c.Excepcion);
    });
    // 16. The service's status.
    paso([&] {
        Cliente &c = cliente(voucher);
        ceder();
        c.Dummy();
        RegistraExcepcion(c);
        if (!c.Excepcion.isEmpty())
            r.termina(c.Excepcion);
    });
    // 17. Shown, not judged.
    paso([&] {
        Cliente &c = cliente(voucher);
        mensaje(QStringLiteral("appserver status ") + c.AppServerStatus);
        mensaje(QStringLiteral("dbserver status ") + c.DbServerStatus);
        mensaje(QStringLiteral("authserver status ") + c.AuthServerStatus);
    });
}

// The clients made by a step get the request's time limit.
template <class T> void conPlazo(const InicioSolicitud &r, const std::shared_ptr<T> &c)
{
    // A null client is let through, as the caller tests for it right after. The limit has to be
    // set before the client's first call to count for it.
    if (c)
        c->Plazo = r.plazo;
}

void cierre(InicioSolicitud &r, const ModGlobal::TrampaErrores &t)
{
    // Both conditions are needed: a step may end the request itself, or an error may make the trap
    // give up. For a request for the ticket alone, true means only that its steps finished, not
    // that a voucher client is connected.
    r.conectado = !r.terminado && !t.abandonada();
}

// What sets a service's road apart: its message window, its clients and its server addresses.
template <class Cliente> struct ServicioInicio {
    bool exportacion;
    std::shared_ptr<WSAA> (*creaWSAA)();
    std::shared_ptr<Cliente> (*creaCliente)();
    // The member of the request that receives the client, r.wsfe or r.wsfex, so that one template
    // serves both roads.
    std::shared_ptr<Cliente> InicioSolicitud::*cliente;
    const char *nombre;     // the client's object
    const char *biblioteca; // and its library
};

// The addresses of the access ticket's and the service's servers; the road ends without them. The
// export service's address is its own setting, else the built-in one of the environment, and its
// road keeps a log file in the log folder, named by the server's date and time.
void direcciones(InicioSolicitud &r, Datos &d)
{
    d.wsaaUrl = ajuste("WSAA_URL");
    if (!d.exportacion)
        d.servicioUrl = ajuste("WSFE_URL");
    ceder();
    // WSAA_URL is required on both roads, WSFE_URL only on the domestic one: the export address
    // has a built-in fallback below.
    if (d.wsaaUrl.isEmpty() || (!d.exportacion && d.servicioUrl.isEmpty()))
        return r.termina(QStringLiteral("No ha informado el modo de operacion del modulo de facturacion "
                                        "electronica, verifiquelo y vuelva a intentarlo"));
    if (!d.exportacion)
        return;
    d.servicioUrl = ajuste("WSFEX_URL");
    // The same "homo" test on the WSAA address as in conectar, so the built-in address and the
    // authority file belong to the same environment.
    if (d.servicioUrl.isEmpty())
        d.servicioUrl = QString::fromLatin1(d.wsaaUrl.contains(QLatin1String("homo"), Qt::CaseInsensitive)
                                                ? UrlWSFEXHomologacion
                                                : UrlWSFEXProduccion);
    // The time goes down to the second, so two export requests started within the same second get
    // the same file name.
    r.archivoLog = ModGlobal::CarpetaLogErrores() + QStringLiteral("FC_EXPORTACION_") +
                   ModGlobal::FechaServidor().toString(QStringLiteral("yyyyMMdd_HHmmss")) +
                   QStringLiteral(".log");
}

// The start of a request on a service: its clients, addresses and signer, then the connection.
template <class Cliente>
void iniciaServicio(InicioSolicitud &r, const ServicioInicio<Cliente> &s, const QString &UnidadNegocio,
                    ModGlobal::TrampaErrores &t)
{
    auto paso = [&](const std::function<void()> &accion) {
        if (!r.terminado)
            t.paso(accion);
    };
    // A request for the ticket alone opens no message window.
    if (!r.soloTicket)
        paso([&] {
            AbreVentanaMensajes(!s.exportacion);
            ceder();
        });
    paso([&] {
        mensaje(QStringLiteral("Creando Objecto WSAA"));
        r.wsaa = s.creaWSAA();
        conPlazo(r, r.wsaa);
        if (!r.wsaa)
            r.termina(faltaBiblioteca("WSAA.DLL"));
    });
    // Refers to the member of r itself, so the client created in the next step stays in the
    // request after this function returns.
    std::shared_ptr<Cliente> &cliente = r.*s.cliente;
    paso([&] {
        mensaje(QStringLiteral("Creando Objecto ") + QLatin1String(s.nombre));
        cliente = s.creaCliente();
        conPlazo(r, cliente);
        if (!cliente)
            r.termina(faltaBiblioteca(s.biblioteca));
    });
    // d and f live outside the steps because one step fills them and later ones read them.
    Datos d;
    d.exportacion = s.exportacion;
    paso([&] { direcciones(r, d); });
    Firmante f;
    paso([&] {
        f = firmante(UnidadNegocio);
        // Kept as chosen, while r.cuit is the form without separators that is sent and that names
        // the ticket. A setting of "20-12345678-9" stays so here and becomes "20123456789" there.
        r.cuitElegido = f.cuit;
        r.cuit = sinSeparadores(f.cuit, u"- /");
        r.certificado = f.crt;
        r.clave = f.key;
        ceder();
    });
    // Called even when an earlier step ended the request: each step inside tests for that itself.
    conectar(r, d, f, cliente, t);
    cierre(r, t);
}

} // namespace

// Makes the same choice and removes the same separators as iniciaServicio, so for the same unit
// and settings it equals the r.cuit of a request. Each call with a unit queries the database.
QString CuitEmisor(const QString &UnidadNegocio)
{
    return sinSeparadores(firmante(UnidadNegocio).cuit, u"- /");
}

// Logs in again after the agency refuses the token, passing the refused ticket's text so that it
// is not taken up again. The new token and sign go to whichever voucher clients the request has,
// which keep their connection. False when the ticket step was never reached or the login failed,
// and then the clients still hold the old token.
bool ReingresaTicket(InicioSolicitud &r)
{
    if (!r.ingreso)
        return false;
    mensaje(QStringLiteral("AFIP rechazó el token del ticket de acceso: se solicita uno nuevo"));
    if (!r.ingreso(r, r.ticketTexto))
        return false;
    auto dar = [&](ClienteComprobantes *c) {
        if (c) {
            c->token = r.token;
            c->sign = r.sign;
        }
    };
    dar(r.wsfe.get());
    dar(r.wsfex.get());
    return true;
}

void IniciaSolicitudCAE(InicioSolicitud &r, clsCpteElect &cpte, const QString &UnidadNegocio,
                        bool SoloConsulta, ModGlobal::TrampaErrores &t)
{
    // The export road receives an empty unit here, so its signer comes from the settings even when
    // the caller named a unit.
    if (gExportacion)
        return IniciaSolicitudCAEExportacion(r, cpte, QString(), SoloConsulta, t);
    iniciaServicio(
        r,
        ServicioInicio<WSFEv1>{false, &CreaWSAA, &CreaWSFEv1, &InicioSolicitud::wsfe, "WSFEv1", "WSFEv1.DLL"},
        UnidadNegocio, t);
}

// Called directly, it does not look at gExportacion and takes the signer from UnidadNegocio when
// that unit signs.
void IniciaSolicitudCAEExportacion(InicioSolicitud &r, clsCpteElect &, const QString &UnidadNegocio, bool,
                                   ModGlobal::TrampaErrores &t)
{
    iniciaServicio(r,
                   ServicioInicio<WSFEXv1>{true, &CreaWSAAExportacion, &CreaWSFEXv1, &InicioSolicitud::wsfex,
                                           "WSFEXv1", "WSFEXv1.DLL"},
                   UnidadNegocio, t);
}

InicioSolicitud IniciaSolicitudCAE(clsCpteElect &cpte, const QString &UnidadNegocio, bool SoloConsulta)
{
    InicioSolicitud r;
    // Declared after r because its handler writes to r: r must exist before the trap and outlive
    // it. An error leaves its description in r.respuesta, and the handler answers vbAbort.
    ModGlobal::TrampaErrores t(QStringLiteral("IniciaSolicitudCAE"),
                               [&](const ErrorVB &e, const std::optional<QString> &) {
                                   r.respuesta.success = false;
                                   r.respuesta.Mensaje = e.Description;
                                   return vbAbort;
                               });
    IniciaSolicitudCAE(r, cpte, UnidadNegocio, SoloConsulta, t);
    return r;
}

} // namespace ModFacturacionElectronica
