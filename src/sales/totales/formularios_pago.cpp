// Payment-means accounts per user and the prompts of a payment line.

#include "sales/totales/formularios_pago.h"

#include "db/db_dll.h"
#include "document/totales/modglobal_cotizacion.h"
#include "payments/datos_tarjeta.h"
#include "platform/estado_global.h"
#include "platform/trampa.h"
#include "util/globales.h"

#include <utility>

namespace ModGlobal {

// Decides whether the logged-in user may use a payment account and runs the three prompts of a
// payment line. Each prompt calls a routine held in a global here, which a fijar function must
// have installed beforehand; otherwise the missing hook is reported. The card and rate prompts
// work on a local struct and copy it back, while the instalment prompt passes the caller's struct
// straight on.
bool ValidaCuentaMedioDePago(QString &Codigo)
{
    Codigo = Codigo.trimmed();
    if (Codigo.isEmpty())
        return false;
    DB_Dll &db = gDB_Dll();
    // The user table is searched by full account code, so the short code is translated before the
    // queries; the caller keeps the translation even when the answer is false.
    Codigo = db.DatosTabla(QStringLiteral("MA_CUENTAS"), Codigo, QStringLiteral("Codigo"),
                           QStringLiteral("CODIGOOPCIONAL"))
                 .textoNoNulo();
    ADODB::Recordset rs;
    QString sql = QStringLiteral("SELECT Cuenta FROM MA_CUENTAS_USUARIOS WHERE GrupoUser = ? AND Cuenta = ?");
    db.AbrirRecordsetConParametros(sql, rs, {Valor(gUsuarioLogeado), Valor(Codigo)});
    bool permitido = rs.State() != ADODB::adStateClosed && !rs.Eof();
    db.CierraRecordset(rs);
    // This second query tells a group without rows, which is unrestricted, from one that lists
    // other accounts. With rows for A and B, asking for C finds nothing above but finds rows here,
    // so the result is false.
    if (!permitido) {
        QString todas = QStringLiteral("SELECT Cuenta FROM MA_CUENTAS_USUARIOS WHERE GrupoUser = ?");
        db.AbrirRecordsetConParametros(todas, rs, {Valor(gUsuarioLogeado)});
        permitido = rs.State() == ADODB::adStateClosed || rs.Eof();
        db.CierraRecordset(rs);
    }
    return permitido;
}

} // namespace ModGlobal

namespace ModMediosDePago {

namespace {

KD_GLOBAL(MuestraDatosTarjeta, g_tarjeta);
KD_GLOBAL(MuestraCotizacion, g_cotizacion);
KD_GLOBAL(MuestraCuotas, g_cuotas);
constexpr const char *GanchoTarjeta = "ModMediosDePago::PideDatosTarjetaCredito";
constexpr const char *GanchoCotizacion = "ModMediosDePago::PideCotizacionMedioDePago";
constexpr const char *GanchoCuotas = "ModMediosDePago::MostrarFrmCuotas";
KD_GANCHO(GanchoTarjeta, [] { return bool(g_tarjeta); });
KD_GANCHO(GanchoCotizacion, [] { return bool(g_cotizacion); });
KD_GANCHO(GanchoCuotas, [] { return bool(g_cuotas); });

// The prompts' error trap: the data layer's dialog with the routine's label.
ModGlobal::TrampaErrores trampaPrompt(const QString &rutina)
{
    // The label is captured by value because the trap outlives this call and its reference
    // parameter.
    return ModGlobal::TrampaErrores(rutina, [rutina](const ErrorVB &e, const auto &) {
        return int(gDB_Dll().TratamientoErrores(e, std::nullopt, rutina));
    });
}

} // namespace

bool PideDatosTarjetaCredito(const QString &Codigo, const QString &Descripcion, QString &SocioNro,
                             QString &CuponNro, QString &Cuotas, QString &Autorizacion,
                             QString &Observaciones)
{
    if (!g_tarjeta) {
        EstadoGlobal::faltaGancho(GanchoTarjeta);
        return false;
    }
    ModGlobal::TrampaErrores t = trampaPrompt(QStringLiteral("PideDatosTarjetaCredito"));
    DatosTarjeta d{Codigo, Descripcion, SocioNro, CuponNro, Cuotas, Autorizacion, Observaciones};
    t.paso([&] { g_tarjeta(d); });
    // Copied back whether or not the form was cancelled; the card number and remarks pass through
    // the Tarjetas functions first.
    t.paso([&] {
        SocioNro = Tarjetas::numeroProtegido(d.SocioNro);
        CuponNro = d.CuponNro;
        Cuotas = d.Cuotas;
        Autorizacion = d.Autorizacion;
        Observaciones = Tarjetas::textoProtegido(d.Observaciones);
    });
    return !d.Cancelar;
}

void PideCotizacionMedioDePago(QString &Moneda, QString &Cotizacion, QString &Cantidad, QString &Importe,
                               const QString &Fecha)
{
    if (!g_cotizacion)
        return EstadoGlobal::faltaGancho(GanchoCotizacion);
    ModGlobal::TrampaErrores t = trampaPrompt(QStringLiteral("PideCotizacionMedioDePago"));
    DatosCotizacion d{Moneda, Cotizacion, Cantidad, Importe, Fecha};
    // The form opens with the looked-up rate, not the one passed in; the lookup works on copies of
    // the currency and date.
    t.paso([&] {
        QString moneda = Moneda, fecha = Fecha;
        d.Cotizacion = ModGlobal::ObtieneCotizacion(moneda, fecha).texto();
    });
    t.paso([&] { g_cotizacion(d); });
    // A cancelled form leaves the caller's values as they came.
    if (d.Cancelar)
        return;
    t.paso([&] {
        Moneda = d.Moneda;
        Cotizacion = d.Cotizacion;
        Cantidad = d.Cantidad;
        Importe = d.Importe;
    });
}

void MostrarFrmCuotas(FrmCuotas &frm)
{
    // Both answers are cleared first, so a reused struct carries no old acceptance when no routine
    // is installed. No trap is set here: the routine's errors reach the caller.
    frm.pAceptar = false;
    frm.pRecargoTjt = ::Moneda(0);
    if (g_cuotas)
        g_cuotas(frm);
    else
        EstadoGlobal::faltaGancho(GanchoCuotas);
}

MuestraDatosTarjeta fijarPideDatosTarjeta(MuestraDatosTarjeta f)
{
    return std::exchange(g_tarjeta, std::move(f));
}
MuestraCotizacion fijarPideCotizacion(MuestraCotizacion f)
{
    return std::exchange(g_cotizacion, std::move(f));
}
MuestraCuotas fijarFrmCuotas(MuestraCuotas f)
{
    return std::exchange(g_cuotas, std::move(f));
}

} // namespace ModMediosDePago
