#include "payments/cierre_apertura_caja.h"

#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "platform/errorvb.h"
#include "platform/estado_global.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "platform/valor.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "util/errores.h"
#include "util/scripts.h"

namespace CierreAperturaCaja {

KD_GLOBAL(std::int32_t, IdCierreActual, 0);

namespace {

ADODB::Connection &conexion()
{
    return gDB_Dll().gCnn();
}

Valor primerValor(ADODB::Connection &cn, const QString &sql, const QList<Valor> &valores)
{
    auto rs = cn.Execute(sql, valores);
    if (!rs || rs->Eof())
        return Valor::Null();
    return rs->Fields(0).Value();
}

Moneda importe(const Valor &v)
{
    if (v.esNull() || v.textoNoNulo().trimmed().isEmpty())
        return Moneda();
    return v.CCur();
}

// The cash box day's number, 0 when there is none.
std::int32_t buscaDia(ADODB::Connection &cn, const QString &caja, const QDate &fecha)
{
    const Valor v = primerValor(
        cn, QStringLiteral("Select idCierre from V_Mv_CierreCaja where idCaja = ? and FechaOperativa = ?"),
        {Valor(caja), Valor(fecha)});
    return v.esNull() ? 0 : std::int32_t(v.CLng());
}

// The signed sum of the lines: debits add, every other line subtracts.
const QString SumaConSigno = QStringLiteral("sum(Importe * case when [debe-haber] = 'D' then 1 else -1 end)");
// A line that is no transfer between cash boxes.
const QString NoEsTransferencia =
    QStringLiteral("(CPTE_ORIGEN IS NULL OR SUBSTRING(CPTE_ORIGEN,1,7) <> 'TRANSF:')");

} // namespace

namespace {

QString claveDia(const QString &IdCaja, const QDate &Fecha)
{
    return QStringLiteral("V_MV_CIERRECAJA ") + IdCaja.trimmed() + u' ' + Fecha.toString(Qt::ISODate);
}

} // namespace

void BloqueaDia(ADODB::Connection &cn, const QString &IdCaja, const QDate &Fecha)
{
    cn.bloquearClave(claveDia(IdCaja, Fecha));
}

void CompartePorDia(ADODB::Connection &cn, const QString &IdCaja, const QDate &Fecha)
{
    cn.compartirClave(claveDia(IdCaja, Fecha));
}

bool VerificaApertura(QString &IdCaja, const QDate &Fecha, std::int32_t &IdCierre)
{
    IdCaja = ToziJix2::CodigoFormateado(IdCaja);
    const bool unido = conexion().nivelTransaccion() > 0;
    for (;;) {
        try {
            ADODB::Connection &cn = conexion();
            ADODB::Transaccion tx(cn);
            BloqueaDia(cn, IdCaja, Fecha);
            std::int32_t numero = buscaDia(cn, IdCaja, Fecha);
            if (numero == 0) {
                // The numbers of every cash box come from one sequence: its lock as well.
                cn.bloquearClave(QStringLiteral("V_MV_CIERRECAJA"));
                const Valor maximo = primerValor(
                    cn, QStringLiteral("Select max(idcierre) as idcierre from V_Mv_CierreCaja"), {});
                numero = maximo.esNull() ? 1 : std::int32_t(maximo.CLng()) + 1;
                cn.Execute(
                    QStringLiteral("INSERT INTO V_MV_CIERRECAJA (IdCierre,FechaOperativa,Usuario,Unegocio,"
                                   "IdCaja,FechaApertura) values (?, ?, ?, ?, ?, ?)"),
                    {Valor(numero), Valor(Fecha), Valor(ModGlobal::gUsuarioLogeado),
                     Valor(ModGlobal::gUnidadNegocio), Valor(IdCaja), Valor(ModGlobal::FechaServidor())});
            }
            tx.commit();
            IdCierre = numero;
            IdCierreActual = numero;
            return true;
        } catch (const ErrorVB &e) {
            if (unido)
                throw; // joined to the caller's transaction, which is undone: the caller tells
            if (ModGlobal::ManejaError(e, QStringLiteral("VerificaApertura")) != vbRetry)
                return false;
        }
    }
}

std::int32_t ObtieneIdCierre(QString &IdCaja, const QDate &Fecha)
{
    const QString caja = ToziJix2::CodigoFormateado(IdCaja);
    IdCierreActual = buscaDia(conexion(), caja, Fecha);
    return IdCierreActual;
}

std::optional<QDateTime> CierreZDelDia(const QString &IdCaja, const QDate &Fecha)
{
    const Valor v =
        primerValor(conexion(),
                    QStringLiteral("SELECT FechaCierreZ FROM V_MV_CIERRECAJA WHERE idCaja = ? AND "
                                   "FechaOperativa = ? AND FechaCierreZ IS NOT NULL"),
                    {Valor(ToziJix2::CodigoFormateado(IdCaja)), Valor(Fecha)});
    if (v.esNull())
        return std::nullopt;
    return v.CDate();
}

bool GrabaCierre(QString &IdCaja, const QDate &Fecha, std::int32_t &IdCierre)
{
    const QString caja = ToziJix2::CodigoFormateado(IdCaja);
    ADODB::Connection &cn = conexion();
    const bool unido = cn.nivelTransaccion() > 0;
    try {
        ADODB::Transaccion tx(cn);
        BloqueaDia(cn, caja, Fecha);
        const std::int32_t numero = buscaDia(cn, caja, Fecha);
        if (numero == 0)
            return false;
        cn.Execute(
            QStringLiteral("UPDATE V_MV_CIERRECAJA SET FECHACIERRE = ?, USUARIO = ? WHERE IDCIERRE = ?"),
            {Valor(ModGlobal::FechaServidor()), Valor(ModGlobal::gUsuarioLogeado), Valor(numero)});
        QString codigo = caja;
        const Totales t = ObtieneTotalesCierre(codigo, Fecha);
        cn.Execute(QStringLiteral(
                       "UPDATE V_MV_CIERRECAJA SET TotalVenta = ?, TotalProforma = ?, TotalCob = ?, "
                       "TotalCobP = ?, TotalOtrosIngresos = ?, TotalGastos = ?, TotalTarjetas = ?, "
                       "TotalEfectivo = ?, TotalEfectivoInformado = ?, TotalOtros = ?, CambioInicial = ?, "
                       "CambioFinal = ?, DifCaja = ? WHERE IDCIERRE = ?"),
                   {Valor(t.TotalVenta), Valor(t.TotalProforma), Valor(t.TotalCob), Valor(t.TotalCobP),
                    Valor(t.TotalOtrosIngresos), Valor(t.TotalGastos), Valor(t.TotalTarjetas),
                    Valor(t.TotalEfectivo), Valor(t.TotalEfectivoInformado), Valor(t.TotalOtros),
                    Valor(t.CambioInicial), Valor(t.CambioFinal), Valor(t.DifCaja), Valor(numero)});
        tx.commit();
        IdCierre = numero;
        return true;
    } catch (const ErrorVB &e) {
        if (unido)
            throw; // joined to the caller's transaction, which is undone: the caller tells
        Dialogos::MsgBox(e.Description, vbOKOnly);
        return false;
    }
}

Totales ObtieneTotalesCierre(QString &IdCaja, const QDate &Fecha)
{
    IdCaja = ToziJix2::CodigoFormateado(IdCaja);
    ADODB::Connection &cn = conexion();
    const QString egreso = ModGlobal::Cfg(QStringLiteral("CUVX_CUENTAEGRESO"));
    const QString contado = ModGlobal::Cfg(QStringLiteral("MedioDePagoContado")).trimmed();
    const QString caja =
        primerValor(cn,
                    QStringLiteral("SELECT CODIGO FROM MA_CUENTAS WHERE LTRIM(RTRIM(CodigoOpcional)) = "
                                   "? ORDER BY CODIGO"),
                    {Valor(contado)})
            .textoNoNulo()
            .trimmed();
    const Valor fecha(Fecha), cajaDia(IdCaja);
    const auto suma = [&](const QString &sql, const QList<Valor> &valores) {
        return importe(primerValor(cn, sql, valores));
    };
    Totales t;
    t.TotalVenta = suma(QStringLiteral("SELECT ") + SumaConSigno +
                            QStringLiteral(" as saldo FROM LibroIvaVadoza WHERE fecha = ? AND IdCajas = ?"),
                        {fecha, cajaDia});
    t.TotalProforma =
        suma(QStringLiteral("SELECT ") + SumaConSigno +
                 QStringLiteral(" as saldo FROM MV_ASIENTOS WHERE fecha = ? AND IdCajas = ? AND "
                                "(tc = 'FP' OR tc = 'NCFP') AND secuencia = 1"),
             {fecha, cajaDia});
    t.TotalCob =
        suma(QStringLiteral("SELECT ") + SumaConSigno +
                 QStringLiteral(" as saldo FROM v_cobranzasporusuario WHERE fecha = ? AND IdCajas = ? AND "
                                "(tc = 'CB' OR tc = 'CBCT')"),
             {fecha, cajaDia});
    t.TotalCobP =
        suma(QStringLiteral("SELECT ") + SumaConSigno +
                 QStringLiteral(" as saldo FROM v_cobranzasporusuario WHERE fecha = ? AND IdCajas = ? AND "
                                "tc = 'CBFP'"),
             {fecha, cajaDia});
    t.TotalOtrosIngresos = suma(
        QStringLiteral("SELECT sum(importe) as saldo FROM MV_ASIENTOS WHERE fecha = ? AND CUENTA = ? AND "
                       "[DEBE-HABER] = 'D' AND not tc in('CB  ','CBCT','CBFP','TK ','TKFC','FC  ')"),
        {fecha, Valor(caja)});
    t.TotalGastos =
        suma(QStringLiteral("SELECT ") + SumaConSigno +
                 QStringLiteral(" as saldo FROM MV_ASIENTOS WHERE fecha = ? AND IdCajas = ? AND CUENTA = ?"),
             {fecha, cajaDia, Valor(egreso)});
    // The cash collected leaves out the cash side of the expenses: they are subtracted once, as
    // TotalGastos, by the cash difference below.
    t.TotalEfectivo =
        suma(QStringLiteral("SELECT ") + SumaConSigno +
                 QStringLiteral(" as saldo FROM MV_ASIENTOS A WHERE fecha = ? AND IdCajas = ? AND "
                                "CUENTA = ? AND IMPORTE > 0 AND ") +
                 NoEsTransferencia +
                 QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM MV_ASIENTOS G WHERE G.TC = A.TC AND "
                                "COALESCE(G.SUCURSAL, '') = COALESCE(A.SUCURSAL, '') AND "
                                "COALESCE(G.LETRA, '') = COALESCE(A.LETRA, '') AND "
                                "COALESCE(G.NUMERO, '') = COALESCE(A.NUMERO, '') AND G.CUENTA = ?)"),
             {fecha, cajaDia, Valor(caja), Valor(egreso)});
    const QString mediosDePago =
        QStringLiteral(
            " as saldo FROM MV_ASIENTOS INNER JOIN MA_CUENTAS ON MV_ASIENTOS.CUENTA = MA_CUENTAS.CODIGO "
            "WHERE fecha = ? AND IdCajas = ? AND MA_CUENTAS.MedioDePago IS NOT NULL AND "
            "MA_CUENTAS.MedioDePago <> '' AND IMPORTE > 0 AND ") +
        NoEsTransferencia;
    t.TotalTarjetas = suma(QStringLiteral("SELECT ") + SumaConSigno + mediosDePago +
                               QStringLiteral(" AND MA_CUENTAS.MedioDePago = 'TJ'"),
                           {fecha, cajaDia});
    t.TotalOtros = suma(QStringLiteral("SELECT ") + SumaConSigno + mediosDePago +
                            QStringLiteral(" AND MV_ASIENTOS.CUENTA <> ? AND MA_CUENTAS.MedioDePago <> 'TJ'"),
                        {fecha, cajaDia, Valor(caja)});
    t.TotalEfectivoInformado = ObtieneEfectivoInformado(IdCaja, Fecha);
    t.CambioInicial = ObtieneCambioInicial(IdCaja, Fecha);
    t.CambioFinal = ObtieneEfectivoInformado(IdCaja, Fecha);
    t.DifCaja = t.TotalEfectivoInformado - (t.CambioInicial + t.TotalEfectivo - t.TotalGastos);
    return t;
}

Moneda ObtieneEfectivoInformado(const QString &IdCaja, const QDate &Fecha)
{
    const bool unido = conexion().nivelTransaccion() > 0;
    try {
        if (!IdCaja.trimmed().isEmpty())
            return importe(
                primerValor(conexion(),
                            QStringLiteral("Select TotalEfectivoInformado from V_Mv_CierreCaja where "
                                           "idCaja = ? and FechaOperativa = ?"),
                            {Valor(ToziJix2::CodigoFormateado(IdCaja)), Valor(Fecha)}));
        return importe(
            primerValor(conexion(),
                        QStringLiteral("Select SUM(TOTALEFECTIVOINFORMADO) AS TOTALEFECTIVOINFORMADO from "
                                       "V_Mv_CierreCaja where FechaOperativa = ?"),
                        {Valor(Fecha)}));
    } catch (const ErrorVB &) {
        if (unido)
            throw; // inside a closing, a failed read undoes it
        return Moneda();
    }
}

Moneda ObtieneCambioInicial(const QString &IdCaja, const QDate &Fecha)
{
    const bool unido = conexion().nivelTransaccion() > 0;
    try {
        QString sql = QStringLiteral("Select CambioInicial from V_Mv_CierreCaja where FechaOperativa = ?");
        QList<Valor> valores{Valor(Fecha)};
        if (!IdCaja.trimmed().isEmpty()) {
            sql += QStringLiteral(" and idCaja = ?");
            valores << Valor(ToziJix2::CodigoFormateado(IdCaja));
        }
        return importe(primerValor(conexion(), sql + QStringLiteral(" ORDER BY IdCierre"), valores));
    } catch (const ErrorVB &) {
        if (unido)
            throw; // inside a closing, a failed read undoes it
        return Moneda();
    }
}

} // namespace CierreAperturaCaja
