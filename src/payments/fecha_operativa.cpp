#include "payments/fecha_operativa.h"

#include "db/db_dll.h"
#include "platform/errorvb.h"
#include "platform/estado_global.h"
#include "platform/regional.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "startup/configuracion.h"
#include "util/scripts.h"

#include <utility>

namespace FechaOperativa {

namespace {

KD_GLOBAL(EstadoVentana, g_estadoVentana);
KD_GLOBAL(FinDelPrograma, g_finDelPrograma);
constexpr const char *GanchoFin = "FechaOperativa::finDelPrograma";
KD_GANCHO(GanchoFin, [] { return static_cast<bool>(g_finDelPrograma); });

const QString CRLF = QStringLiteral("\r\n");

ADODB::Connection &conexion()
{
    return gDB_Dll().gCnn();
}

// The first value of a query, Null when it gives no row.
Valor primerValor(const QString &sql, const QList<Valor> &valores = {})
{
    auto rs = valores.isEmpty() ? conexion().Execute(sql) : conexion().Execute(sql, valores);
    if (!rs || rs->Eof())
        return Valor::Null();
    return rs->Fields(0).Value();
}

std::optional<QDateTime> fechaDeValor(const Valor &v)
{
    if (v.esNull() || v.textoNoNulo().trimmed().isEmpty())
        return std::nullopt;
    try {
        return v.CDate();
    } catch (const ErrorVB &) {
        return std::nullopt;
    }
}

bool diaCerrado(const QDate &dia)
{
    return !primerValor(QStringLiteral("SELECT FECHA FROM V_MV_COMANDACAB WHERE FECHA = ? AND CERRADA = 1"),
                        {Valor(dia)})
                .esNull();
}

} // namespace

EstadoVentana &estadoVentana()
{
    return g_estadoVentana;
}

std::optional<QDate> fechaDeTexto(const QString &texto)
{
    return Dialogos::fechaDe(texto);
}

long long horasCruzadas(const QDateTime &desde, const QDateTime &hasta)
{
    // Whole hours of each moment since a common origin, as the calendar counts them.
    const auto hora = [](const QDateTime &t) {
        const QDateTime local(t.date(), QTime(t.time().hour(), 0));
        return QDateTime(QDate(1900, 1, 1), QTime(0, 0)).secsTo(local) / 3600;
    };
    return hora(hasta) - hora(desde);
}

bool AseguraDiaAbierto(const QDate &dia)
{
    ADODB::Connection &cn = conexion();
    ADODB::Transaccion tx(cn);
    cn.bloquearClave(QStringLiteral("V_MV_COMANDACAB ") + dia.toString(Qt::ISODate), true);
    auto rs = cn.Execute(QStringLiteral("SELECT FECHA FROM V_MV_COMANDACAB WHERE FECHA = ?"), {Valor(dia)});
    if (rs && !rs->Eof()) {
        tx.commit();
        return false;
    }
    cn.Execute(QStringLiteral("INSERT INTO V_MV_COMANDACAB (FECHA) VALUES (?)"), {Valor(dia)});
    tx.commit();
    return true;
}

QDate UltimaFecha()
{
    const Valor ultima = primerValor(QStringLiteral("select max(fecha) as Fh from v_mv_cpte where (tc = 'tk' "
                                                    "or tc = 'tkfc' or tc = 'fp' or tc = 'fc') "));
    const std::optional<QDateTime> f = fechaDeValor(ultima);
    QDate dia = f ? f->date() : ModGlobal::FechaServidor().date();
    if (diaCerrado(dia))
        dia = dia.addDays(1);
    try {
        AseguraDiaAbierto(dia);
    } catch (const ErrorVB &e) {
        Dialogos::MsgBox(QStringLiteral("No se pudo registrar la fecha operativa ") +
                             dia.toString(Regional::FormatoFechaCorta) + QStringLiteral(": ") + e.Description,
                         vbCritical, QStringLiteral("Atención"));
    }
    return dia;
}

bool ValidaFhOperativa(const QString &texto)
{
    EstadoVentana &estado = g_estadoVentana;
    const std::optional<QDate> leida = fechaDeTexto(texto);
    if (!leida) {
        estado.rechazada = true;
        return false;
    }
    const QDate fecha = *leida;
    try {
        // The closed sales period.
        const QString cierre = ModGlobal::Cfg(QStringLiteral("CIERREVADOZA"));
        if (const std::optional<QDate> hasta = fechaDeTexto(cierre); hasta && fecha <= *hasta) {
            Dialogos::MsgBox(
                QStringLiteral("La fecha operativa ingresada debe ser mayor al cierre de ventas: ") + cierre,
                vbInformation, QStringLiteral("Aviso al Usuario"));
            estado.rechazada = true;
            return false;
        }
        // A closed day.
        auto rs = conexion().Execute(
            QStringLiteral("SELECT Usuario, FechaHora FROM V_MV_COMANDACAB WHERE FECHA = ? AND CERRADA = 1"),
            {Valor(fecha)});
        if (rs && !rs->Eof()) {
            Dialogos::MsgBox(QStringLiteral("La fecha operativa ingresada se encuentra cerrada!!!") + CRLF +
                                 CRLF + QStringLiteral("Datos de Cierre:") + CRLF +
                                 QStringLiteral("Usuario: ") + rs->Fields(0).Value().textoNoNulo() + CRLF +
                                 QStringLiteral("Fecha: ") + rs->Fields(1).Value().textoNoNulo(),
                             vbCritical, QStringLiteral("Atención"));
            estado.rechazada = true;
            return false;
        }
        const QDateTime servidor = ModGlobal::FechaServidor();
        // An earlier open day: a warning only.
        const std::optional<QDateTime> abierta = fechaDeValor(
            primerValor(QStringLiteral("Select max(fecha) as fhoperativa from v_mv_comandacab where "
                                       "(cerrada is null or cerrada = 0) and fecha <> ?"),
                        {Valor(fecha)}));
        const QDate otra = abierta ? abierta->date() : servidor.date();
        if (fecha > otra)
            Dialogos::MsgBox(QStringLiteral("Antes de abrir una nueva fecha operativa debe cerrar el dia ") +
                                 otra.toString(Regional::FormatoFechaCorta) + QStringLiteral("!!!") + CRLF +
                                 CRLF,
                             vbCritical, QStringLiteral("AVISO AL OPERADOR"));
        // An old cash close: a warning only.
        const Valor ultimo =
            primerValor(QStringLiteral(" SELECT  MAX(Fechahora) AS fechahora From V_MV_COMANDACAB"));
        if (const std::optional<QDateTime> cierreCaja = fechaDeValor(ultimo);
            cierreCaja && horasCruzadas(*cierreCaja, servidor) > 24)
            Dialogos::MsgBox(QStringLiteral(" El ultimo cierre de caja se realizo hace mas de 24 horas,  se "
                                            "recomienda realizar el cierre de caja ") +
                                 CRLF + CRLF + QStringLiteral(" Ultimo cierre: ") +
                                 Regional::textoFecha(*cierreCaja) + CRLF + QStringLiteral(" Dato Actual: ") +
                                 Regional::textoFecha(servidor),
                             vbCritical, QStringLiteral("AVISO AL OPERADOR"));
    } catch (const ErrorVB &e) {
        Dialogos::MsgBox(QStringLiteral("No se pudo comprobar la fecha operativa: ") + e.Description,
                         vbCritical, QStringLiteral("Atención"));
        estado.rechazada = true;
        return false;
    }
    return true;
}

FinDelPrograma fijarFinDelPrograma(FinDelPrograma fin)
{
    return std::exchange(g_finDelPrograma, std::move(fin));
}

void TerminarPrograma()
{
    if (!g_finDelPrograma) {
        EstadoGlobal::faltaGancho(GanchoFin);
        return;
    }
    g_finDelPrograma();
}

} // namespace FechaOperativa
