// Save scripts in one transaction, the form editors' database message, the server's date and the
// guard against transactions left open.

#include "util/scripts.h"
#include "platform/estado_global.h"

#include "db/db_dll.h"
#include "db/sentencia_texto.h"
#include "platform/regional.h"
#include "platform/reloj.h"
#include "platform/tozijix2.h"
#include "platform/ui/dialogos.h"
#include "util/acciones.h"
#include "util/ajustes.h"
#include "util/errores.h"
#include "util/soporte.h"

#include <functional>

namespace ModGlobal {

KD_GLOBAL(bool, gUtilizarFechaDia, false);

namespace {

const QString CR = QStringLiteral("\r");
const QString CRLF = QStringLiteral("\r\n");
const QString Inicio = QStringLiteral("BEGIN TRANSACTION ");
const QString Confirmar = QStringLiteral("COMMIT TRANSACTION");
const QString Deshacer = QStringLiteral("ROLLBACK TRANSACTION");

QString lineaError(const ADODB::Error &e)
{
    return QString::number(e.NativeError) + QStringLiteral(" : ") + e.Description + CRLF;
}

// Sends a text on the main connection. Nothing is raised: the failure comes back, empty when the
// text ran.
std::optional<ADODB::Error> enviar(QString texto)
{
    long afectados = 0;
    return gDB_Dll().EjecutaConsultaSQL(texto, afectados);
}

void anotarEnLog(const QString &rutina, const QString &mensaje)
{
    AgregaLineaLog(ArchivoLogErrores(),
                   LineaLogErrores(Reloj::ahora(), QStringLiteral("- ") + rutina, mensaje, QString()));
}

QString mensajeConversion(const Valor &campo)
{
    return QStringLiteral("Verifique las siguientes opciones: ") + CRLF + CRLF +
           QStringLiteral("1) Ha ingresado letras donde debe ingresar numeros") + CRLF + CRLF +
           QStringLiteral("2) Debe ingresar una fecha y el formato es incorrecto") + CRLF + CRLF +
           QStringLiteral("En el campo: ") + campo.textoNoNulo();
}

} // namespace

namespace {

// The batch's body run after "BEGIN TRANSACTION" by `correr` (which returns its failure), then
// committed, or rolled back with its record and message.
void correrLote(const QString &lote, const std::function<std::optional<ADODB::Error>()> &correr,
                bool &HuboError, std::int32_t &ErrorNativo, bool IgnorarClaveDuplicada,
                bool IgnorarIntegridad, QString &SQLEjecutado, QString &TextoError, bool MostrarMensaje)
{
    QString textoError;
    std::int32_t numero = 0;
    std::optional<ADODB::Error> falla;
    Trampa t(QStringLiteral("GActualizarDatoScript"));
    t.paso([&] {
        SQLEjecutado = lote;
        falla = correr();
    });
    t.paso([&] {
        if (!falla)
            return;
        numero = std::int32_t(falla->NativeError);
        HuboError = true;
        textoError = lineaError(*falla);
        TextoError = textoError;
        if ((IgnorarClaveDuplicada && numero == ADODB::Errores::NativoClaveDuplicada) ||
            (IgnorarIntegridad && numero == ADODB::Errores::NativoClaveForanea)) {
            TextoError = falla->Description;
            textoError.clear();
        }
    });
    t.paso([&] {
        if (!HuboError) {
            enviar(Confirmar);
            return;
        }
        enviar(Deshacer);
        RegistraErrorAuxErr(lote, ToziJix2::NombreEjecutable(), numero, textoError);
        if (!textoError.trimmed().isEmpty() && MostrarMensaje)
            Dialogos::MsgBox(textoError, vbCritical + vbOKOnly, QStringLiteral("Aviso al Operador!"));
    });
    t.paso([&] { ErrorNativo = numero; });
}

} // namespace

void GActualizarDatoScript(const QStringList &Script, bool &HuboError, std::int32_t &ErrorNativo,
                           bool IgnorarClaveDuplicada, bool IgnorarIntegridad, QString &SQLEjecutado,
                           QString &TextoError, bool MostrarMensaje)
{
    HuboError = false;
    QString cuerpo;
    Trampa t(QStringLiteral("GActualizarDatoScript"));
    t.paso([&] {
        if (Script.size() > 32768)
            throw ErrorVB(6, QStringLiteral("Desbordamiento"), QStringLiteral("ModGlobal"));
        for (const QString &s : Script)
            if (!s.trimmed().isEmpty())
                cuerpo += CR + s;
    });
    if (cuerpo.isEmpty())
        return;
    const QString lote = Inicio + CR + CR + cuerpo + CR;
    correrLote(
        lote, [&] { return enviar(lote); }, HuboError, ErrorNativo, IgnorarClaveDuplicada, IgnorarIntegridad,
        SQLEjecutado, TextoError, MostrarMensaje);
}

void GActualizarDatoScript(const ADODB::Guion &Script, bool &HuboError, std::int32_t &ErrorNativo,
                           bool IgnorarClaveDuplicada, bool IgnorarIntegridad, QString &SQLEjecutado,
                           QString &TextoError, bool MostrarMensaje)
{
    HuboError = false;
    ADODB::Guion sentencias;
    QString cuerpo;
    for (const ADODB::Sentencia &s : Script)
        if (!s.texto.trimmed().isEmpty()) {
            sentencias << s;
            cuerpo += CR + TextoSentencia(s);
        }
    if (sentencias.isEmpty())
        return;
    const QString lote = Inicio + CR + CR + cuerpo + CR;
    correrLote(
        lote,
        [&] {
            std::optional<ADODB::Error> falla = enviar(Inicio);
            DB_Dll &db = gDB_Dll();
            for (const ADODB::Sentencia &s : std::as_const(sentencias)) {
                if (falla)
                    break;
                long afectados = 0;
                falla = db.EjecutaSentencia(s, afectados, true);
            }
            return falla;
        },
        HuboError, ErrorNativo, IgnorarClaveDuplicada, IgnorarIntegridad, SQLEjecutado, TextoError,
        MostrarMensaje);
}

void gActualizarDatosScript2(QString &SentenciaSQL, bool &HuboError, std::int32_t &ErrorNativo)
{
    HuboError = false;
    QString lote;
    QString textoError;
    std::int32_t numero = 0;
    std::optional<ADODB::Error> falla;
    Trampa t(QStringLiteral("gActualizarDatosScript2"));
    t.paso([&] {
        lote = Inicio + CR + CR + SentenciaSQL + CR;
        SentenciaSQL = lote;
        long afectados = 0;
        falla = gDB_Dll().EjecutaConsultaSQL(SentenciaSQL, afectados);
    });
    t.paso([&] {
        if (!falla)
            return;
        numero = std::int32_t(falla->NativeError);
        HuboError = true;
        textoError = lineaError(*falla);
    });
    t.paso([&] {
        long afectados = 0;
        if (!HuboError) {
            SentenciaSQL = Confirmar;
            gDB_Dll().EjecutaConsultaSQL(SentenciaSQL, afectados);
            return;
        }
        SentenciaSQL = Deshacer;
        gDB_Dll().EjecutaConsultaSQL(SentenciaSQL, afectados);
        RegistraErrorAuxErr(lote, ToziJix2::NombreEjecutable(), numero, textoError);
        Dialogos::MsgBox(textoError, vbCritical + vbOKOnly, QStringLiteral("Aviso al Operador!"));
    });
    t.paso([&] { ErrorNativo = numero; });
}

std::int16_t MensajeErrorADO(const ErrorVB &ErrorVB, const Valor &NombreCampo)
{
    if (ErrorVB.Number == 3421) {
        Dialogos::MsgBox(mensajeConversion(NombreCampo), vbCritical + vbOKOnly,
                         QStringLiteral("Error en conversion de datos"));
        return 0;
    }
    DB_Dll &db = gDB_Dll();
    if (db.tieneConexion() && db.gCnn().Errors().Count() > 0) {
        ADODB::ErrorsCollection &errores = db.gCnn().Errors();
        const ADODB::Error &e = errores.Item(0);
        const QString descripcion = QStringLiteral("Descripcion del Error: ") +
                                    QString::number(e.NativeError) + QStringLiteral(" - ") + e.Description;
        QString texto;
        QString titulo;
        switch (e.NativeError) {
        case 1010:
            texto = mensajeConversion(NombreCampo);
            titulo = QStringLiteral("Error en conversion de datos ");
            break;
        case ADODB::Errores::NativoNulo:
            texto = descripcion;
            titulo = QStringLiteral("Error en conversion de datos - NULOS NO PERMITIDO");
            break;
        case ADODB::Errores::NativoClaveDuplicada:
            texto =
                descripcion + CRLF + CRLF +
                QStringLiteral(
                    "La grabacion se ha cancelado... Cambie el campo principal e intente grabar nuevamente");
            titulo = QStringLiteral("Clave Duplicada");
            break;
        default:
            break;
        }
        if (!titulo.isEmpty()) {
            Dialogos::MsgBox(texto, vbCritical + vbOKOnly, titulo);
            errores.Clear();
            return 0;
        }
    }
    const int respuesta = ManejaError(ErrorVB, BotonesError, QStringLiteral("Actualizar Datos"));
    return respuesta == vbAbort || respuesta == vbRetry || respuesta == vbIgnore ? std::int16_t(respuesta)
                                                                                 : 0;
}

QDateTime FechaServidor()
{
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    std::optional<QDateTime> resultado;
    try {
        // Without an open main connection there is no server to ask: no reconnection from here.
        if (!db.gOpenFlag)
            throw ErrorVB(3704, QStringLiteral("No hay conexión con la base de datos."),
                          QStringLiteral("FechaServidor"));
        QString sql = QStringLiteral("select  getDate() as fecha");
        db.AbrirRecordset(sql, rs, nullptr, ADODB::adOpenForwardOnly, ADODB::adLockReadOnly, -1, true);
        if (rs.State() != ADODB::adStateClosed && !rs.Bof()) {
            const QDateTime f = rs.Fields(QStringLiteral("fecha")).Value().CDate();
            // To whole seconds, as its "dd/mm/yyyy hh:mm:ss" text reads back.
            resultado = QDateTime(f.date(), QTime(f.time().hour(), f.time().minute(), f.time().second()));
        }
    } catch (const ErrorVB &) {
        // Logged below, with the stand-in the date is taken from.
    }
    if (!resultado) {
        QString origen = QStringLiteral("el reloj de la computadora");
        if (gUtilizarFechaDia) {
            const auto hasta =
                Regional::leerFecha(Ajustes::leer(QStringLiteral("FECHAOPERHASTA"), QStringLiteral("DATOS")));
            if (hasta) {
                resultado = *hasta;
                origen = QStringLiteral("FECHAOPERHASTA");
            }
        }
        if (!resultado)
            resultado = Reloj::ahora();
        anotarEnLog(QStringLiteral("FechaServidor"),
                    QStringLiteral("El servidor no dio la fecha; se usa ") + origen);
    }
    db.CierraRecordset(rs);
    return *resultado;
}

void CierraTransaccionesAbiertas()
{
    DB_Dll &db = gDB_Dll();
    if (!db.tieneConexion() || db.gCnn().State() != ADODB::adStateOpen)
        return;
    const int abiertas = db.gCnn().nivelTransaccion();
    if (abiertas <= 0)
        return;
    anotarEnLog(QStringLiteral("CierraTransaccionesAbiertas"),
                QStringLiteral("Transacción abierta (nivel %1): se deshace").arg(abiertas));
    if (const auto falla = enviar(Deshacer))
        Dialogos::MsgBox(falla->Description, vbOKOnly);
}

} // namespace ModGlobal
