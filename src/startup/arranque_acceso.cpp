// Rights, the access log and the closing routine.

#include "startup/arranque_acceso.h"
#include "platform/estado_global.h"
#include "platform/textos.h"

#include "db/db_dll.h"
#include "db/fila_sql.h"
#include "db/modglobal_sesion.h"
#include "platform/reloj.h"
#include "platform/tozijix2.h"
#include "startup/arranque.h"
#include "startup/configuracion.h"
#include "util/avisoprogreso.h"
#include "util/constructores.h"
#include "util/errores.h"
#include "util/formato.h"
#include "util/scripts.h"
#include "util/soporte.h"

namespace ModGlobal {

KD_GLOBAL(std::int32_t, gIdControlAcceso, 0);

namespace {

KD_GLOBAL(TablaProcesos, g_tabla);

TablaProcesos &tabla()
{
    return g_tabla;
}

using Textos::igual;

// "dd/mm/yy hh:mm" of the present moment, as the access log keeps entry and exit.
QString momentoAcceso()
{
    return FormateaFecha(Reloj::ahora(), FormatoFecha() + u' ' + FormatoHora());
}

enum class ClaseProceso { ConPermisos, SinPermisos, SinRegistro };

// The process name through the table: a variant build takes its base's name.
ClaseProceso clasificar(QString &proceso)
{
    const TablaProcesos &t = tabla();
    for (const auto &[variante, base] : t.variantes)
        if (igual(proceso, variante)) {
            proceso = base;
            break;
        }
    if (t.sinRegistro.contains(proceso, Qt::CaseInsensitive))
        return ClaseProceso::SinRegistro;
    if (t.sinPermisos.contains(proceso, Qt::CaseInsensitive))
        return ClaseProceso::SinPermisos;
    return ClaseProceso::ConPermisos;
}

// The Nombre of the first menu entry of the process that the user holds a right to; "" for none.
QString tareaDelUsuario(const QString &proceso)
{
    QString sql = QStringLiteral("SELECT TA_TAREAS.USUARIO, TA_MENU.Proceso, TA_MENU.Clave, TA_MENU.Nombre "
                                 "FROM TA_TAREAS with(nolock) INNER JOIN TA_MENU with(nolock) "
                                 "ON TA_TAREAS.TAREA = TA_MENU.Clave WHERE TA_TAREAS.USUARIO = ? "
                                 "AND TA_MENU.Proceso LIKE ?") +
                  DB_Dll::EscapeLike;
    const QList<Valor> valores{Valor(gUsuarioLogeado), Valor(u'%' + DB_Dll::TextoParaLike(proceso) + u'%')};
    // No user name or process holds a NUL (no engine keeps one in a text): no right to find.
    if (gUsuarioLogeado.contains(QChar(u'\0')) || proceso.contains(QChar(u'\0')))
        return {};
    ADODB::Recordset rs;
    QString tarea;
    Trampa t = Trampa::silenciosa(QStringLiteral("CargaPermisos"));
    t.paso([&] { gDB_Dll().AbrirRecordsetConParametros(sql, rs, valores); });
    t.paso([&] {
        if (!rs.Eof())
            tarea = ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("Nombre")).Value()).texto();
    });
    gDB_Dll().CierraRecordset(rs);
    return tarea;
}

} // namespace

void fijarTablaProcesos(const TablaProcesos &t)
{
    tabla() = t;
}

const TablaProcesos &tablaProcesos()
{
    return tabla();
}

void CargaPermisos(const QString &Proceso)
{
    QString proceso = Proceso.isEmpty() ? ToziJix2::NombreEjecutable() : Proceso;
    if (gUsuarioLogeado.isEmpty())
        gUsuarioLogeado = gDB_Dll().gUsuario;
    const ClaseProceso clase = clasificar(proceso);
    if (clase == ClaseProceso::SinRegistro)
        return;
    const QString tarea = clase == ClaseProceso::ConPermisos ? tareaDelUsuario(proceso) : QString();
    if (igual(proceso, QString::fromLatin1(ProcesoPrincipalSuite)))
        return;

    Trampa t = Trampa::silenciosa(QStringLiteral("CargaPermisos"));
    ADODB::Guion script;
    bool huboError = true;
    t.paso([&] {
        FilaSql fila;
        fila.valor("Maquina", Valor(ToziJix2::NombreMaquina().trimmed().toUpper()));
        fila.valor("Usuario", Valor(gUsuarioLogeado.trimmed().toUpper()));
        fila.valor("Formulario", Valor(proceso.trimmed().toUpper()));
        fila.valor("Tarea", Valor(tarea.trimmed().toUpper()));
        fila.valor("Ingreso", Valor(momentoAcceso()));
        fila.valor("NombreUsuario", Valor(gUsuarioLogeado));
        script << fila.insercion(QStringLiteral("Control_Acceso"));
    });
    t.paso([&] {
        std::int32_t nativo = 0;
        QString ejecutado;
        QString textoError;
        GActualizarDatoScript(script, huboError, nativo, false, false, ejecutado, textoError, true);
    });
    if (huboError)
        return;
    // The identity the insert just took on this connection.
    t.paso([&] {
        ADODB::Recordset rs;
        QString sql = QStringLiteral("SELECT @@IDENTITY AS ID");
        gDB_Dll().AbrirRecordset(sql, rs);
        if (!rs.Eof())
            gIdControlAcceso = rs.Fields(0).Value().CLng();
        gDB_Dll().CierraRecordset(rs);
    });
}

void RegistraEgreso()
{
    if (gIdControlAcceso == 0)
        return;
    DB_Dll &db = gDB_Dll();
    if (!db.tieneConexion())
        return;
    const ADODB::Sentencia egreso{
        QStringLiteral("UPDATE CONTROL_ACCESO SET EGRESO = ? WHERE ID = ? AND EGRESO IS NULL"),
        {Valor(momentoAcceso()), Valor(gIdControlAcceso)}};
    long afectados = 0;
    if (const auto falla = db.EjecutaSentencia(egreso, afectados))
        Dialogos::MsgBox(falla->Description, vbOKOnly);
}

void FinalizarAplicacion()
{
    RegistraEgreso();
    gIdControlAcceso = 0;
    // The global objects: the INI object, the progress notice, the main database object and the report
    // folder.
    liberarDLL_Inis();
    AvisosProgreso::actual().CartelCerrar();
    liberarDB_Dll();
    ToziJix2::FijarCarpetaInformes(QString());
}

bool EsAdminCentral(const QString &Usuario)
{
    return BanderaUsuario(gDB_Dll().DatosTabla(QStringLiteral("TA_USUARIOS"), Usuario,
                                               QStringLiteral("ADMINCENTRAL"), QStringLiteral("NOMBRE"),
                                               Valor(8), QString(), true, false));
}

} // namespace ModGlobal
