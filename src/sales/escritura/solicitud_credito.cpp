// The credit application of a saved sales document: its instalment count and one "SC" voucher per
// instalment, in one transaction.
#include "sales/escritura/solicitud_credito.h"

#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "document/contabilidad/ast_registracion.h"
#include "document/contabilidad/modglobal_ejercicio.h"
#include "document/numeracion/ast.h"
#include "platform/regional.h"
#include "platform/reloj.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/valor.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"

#include <optional>

namespace ModSolicitudCredito {

namespace {

const QString TipoSolicitud = QStringLiteral("SC");
const QString TituloSolicitud = QStringLiteral("Aviso al Usuario");
// Calendar days, not months: with FECHAESTFIN on 31 January of a common year, the first instalment
// falls due on 2 March.
constexpr int DiasPorCuota = 30;

// What the vouchers need of the document and the settings, read before the transaction.
struct DatosSolicitud {
    // Signed as the document holds it; lineaVoucher works out the unsigned amount of each line.
    Moneda Importe;
    QDate FechaEstFin;
    QString Cuenta;
    QString CuentaCredito;
    // Numbering system of the "SC" type; it stays empty when V_TA_CPTE has no row for it, which is
    // not a refusal.
    QString Sistema;
    QString TipoReg;
};

// A refusal before anything is written: the message names what is missing.
struct FaltaDato {
    QString mensaje;
};

// Runs before the transaction opens, so a FaltaDato thrown here leaves nothing to roll back. The
// checks go document, FECHAESTFIN, credit account, and the first one missing decides the message.
DatosSolicitud leeDatos(const QString &IdComprobante, const QString &TC)
{
    DatosSolicitud d;
    ADODB::Connection &cn = gDB_Dll().gCnn();
    const auto rs = cn.Execute(
        QStringLiteral(
            "SELECT Importe, FECHAESTFIN, Cuenta FROM V_MV_CPTE WHERE TC = ? AND IDCOMPROBANTE = ?"),
        {Valor(TC.trimmed()), Valor(IdComprobante)});
    if (!rs || rs->Eof())
        throw FaltaDato{
            QStringLiteral("No se encuentra el comprobante %1 %2 para generar la solicitud de crédito.")
                .arg(TC.trimmed(), IdComprobante)};
    const Valor importe = rs->Fields(QStringLiteral("Importe")).Value();
    // A null or empty amount counts as zero, so the vouchers are then written for 0.
    d.Importe = importe.esNull() || importe.esEmpty() ? Moneda() : importe.CCur();
    const Valor fecha = rs->Fields(QStringLiteral("FECHAESTFIN")).Value();
    // The column may arrive as a date or as text in the regional format. When neither reading
    // succeeds FechaEstFin stays an invalid QDate, which the next check refuses.
    if (fecha.esFecha())
        d.FechaEstFin = fecha.CDate().date();
    else if (const auto leida = Regional::leerFecha(fecha.textoNoNulo().trimmed()))
        d.FechaEstFin = leida->date();
    if (!d.FechaEstFin.isValid())
        throw FaltaDato{
            QStringLiteral("El comprobante %1 %2 no tiene la fecha desde la que se cuentan los "
                           "vencimientos de las cuotas (FECHAESTFIN): no se generó la solicitud de "
                           "crédito.")
                .arg(TC.trimmed(), IdComprobante)};
    d.Cuenta = rs->Fields(QStringLiteral("Cuenta")).Value().textoNoNulo();
    d.CuentaCredito = ModGlobal::Cfg(QStringLiteral("CtaSolicitudCredito")).trimmed();
    if (d.CuentaCredito.isEmpty())
        throw FaltaDato{QStringLiteral("Falta configurar la cuenta de las solicitudes de crédito "
                                       "(CtaSolicitudCredito): no se generó la solicitud de crédito.")};
    const auto sistema =
        cn.Execute(QStringLiteral("SELECT Sistema FROM V_TA_CPTE WHERE CODIGO = ?"), {Valor(TipoSolicitud)});
    if (sistema && !sistema->Eof())
        d.Sistema = sistema->Fields(0).Value().textoNoNulo().trimmed();
    d.TipoReg = ast::ObtieneTipoRegCont(TipoSolicitud);
    return d;
}

// One line of a voucher.
ADODB::Sentencia lineaVoucher(const DatosSolicitud &d, const ast::NumeroAsignado &n, std::int32_t asiento,
                              int periodo, const QDate &vence, Moneda importe, int cuota, bool debe,
                              const QString &IdComprobante, const QString &TC)
{
    // The order of these names must match the order of the values below, since each value is bound
    // by position.
    QString columnas = QStringLiteral(
        "Fecha, MES_OPERATIVO, [NUMERO ASIENTO], CUENTA, Secuencia, CabImporte, FechaSubdiario, Vencimiento, "
        "[DEBE-HABER], Importe, Periodo, TC, Sucursal, Numero, Letra, Tipo_Reg");
    const Valor dia(QDateTime(vence, QTime(0, 0)));
    // CabImporte keeps the sign of the instalment while Importe is its absolute value: for -50 the
    // row holds -50 and 50. The side depends on `debe` alone.
    QList<Valor> valores = {dia,
                            Valor(vence.month()),
                            Valor(asiento),
                            Valor(debe ? d.Cuenta : d.CuentaCredito),
                            Valor(debe ? 1 : 2),
                            Valor(importe),
                            dia,
                            dia,
                            Valor(debe ? QStringLiteral("D") : QStringLiteral("H")),
                            Valor(importe < Moneda() ? -importe : importe),
                            Valor(periodo),
                            Valor(TipoSolicitud),
                            Valor(n.Sucursal),
                            Valor(n.Numero),
                            Valor(n.Letra),
                            Valor(d.TipoReg)};
    // Only the debit line points back to the sales document. Names and values are added at the
    // same point of both lists, which keeps the positions aligned.
    if (debe) {
        columnas += QStringLiteral(", TC_ORIGEN, CPTE_ORIGEN");
        valores << Valor(TC.trimmed()) << Valor(IdComprobante);
    }
    columnas += QStringLiteral(", Detalle, Moneda, Cotizacion, IdCajas, UNegocio, USUARIO_LOGEADO, "
                               "Fechahora_Grabacion");
    valores << Valor(QStringLiteral("Cuota Nro ") + QString::number(cuota)) << Valor(QStringLiteral("   1"))
            << Valor(1.0) << Valor(ToziJix2::CodigoFormateado(ModGlobal::gCaja, 4))
            << Valor(ToziJix2::CodigoFormateado(ModGlobal::gUnidadNegocio, 4))
            << Valor(ModGlobal::gUsuarioLogeado) << Valor(Reloj::ahora());
    // One placeholder per value, counted from the list itself, so the optional pair of origin
    // columns needs no separate text: three values give "?, ?, ?".
    QString marcas;
    for (qsizetype i = 0; i < valores.size(); ++i)
        marcas += i ? QStringLiteral(", ?") : QStringLiteral("?");
    return {QStringLiteral("INSERT INTO MV_ASIENTOS (") + columnas + QStringLiteral(") VALUES (") + marcas +
                u')',
            valores};
}

// A voucher refused inside the transaction: its reason, shown after the rollback.
struct VoucherRechazado {
    QString mensaje;
};

// Must run inside the caller's open transaction. It takes the book number, then the entry number,
// inserts the two lines and finally advances the counter; a throw at one of these steps leaves the
// earlier ones to be undone by the caller's rollback.
void grabaVoucher(const DatosSolicitud &d, const QDate &vence, Moneda importe, int cuota,
                  const QString &IdComprobante, const QString &TC)
{
    DB_Dll &db = gDB_Dll();
    ADODB::Connection &cn = db.gCnn();
    const QString fecha = vence.toString(Regional::FormatoFechaCorta);
    // The accounting period is looked up from the due date, not from the day of the sale, so
    // instalments of one document can belong to different periods.
    const int periodo = ModGlobal::ObtienePeriodoEjercicio(fecha);
    const ast::NumeroAsignado n = ast::AsignaNumeroComprobante(
        TipoSolicitud, QStringLiteral("0001"), QString(), QStringLiteral("X"), QString(), QString(), db);
    if (!n.ok)
        throw VoucherRechazado{n.Mensaje.trimmed().isEmpty()
                                   ? QStringLiteral("No se pudo numerar el comprobante ") + TipoSolicitud
                                   : n.Mensaje};
    const std::int32_t asiento =
        ast::ValidaTCRegistraciones(vence.month(), QString::number(periodo), d.TipoReg, db);
    // Entry number 0 means failure. The cause is taken from the data layer's record of the failed
    // transaction, with a general text when there is none.
    if (asiento == 0) {
        const auto falla = db.tomarFallaEnTransaccion();
        throw VoucherRechazado{falla
                                   ? falla->Description
                                   : QStringLiteral("No se pudo obtener el número de asiento de la cuota.")};
    }
    // Both lines share the number, entry, date and amount and differ in side and account, so the
    // entry balances.
    ADODB::Guion lineas;
    lineas << lineaVoucher(d, n, asiento, periodo, vence, importe, cuota, true, IdComprobante, TC)
           << lineaVoucher(d, n, asiento, periodo, vence, importe, cuota, false, IdComprobante, TC);
    cn.Execute(lineas);
    // ActualizaUltimoNumero takes the number that follows, so voucher 41 records 42. What it
    // collects in `contador` reaches the database with the Execute below, before the next
    // instalment asks for its own number.
    QString letra = n.Letra, aviso;
    ADODB::Guion contador;
    if (ast::ActualizaUltimoNumero(TipoSolicitud, d.Sistema, n.Sucursal,
                                   QString::number(n.Numero.toLongLong() + 1), letra, contador, false, false,
                                   &aviso, db) == ast::Registro::Fallido)
        throw VoucherRechazado{aviso.trimmed().isEmpty()
                                   ? QStringLiteral("No se pudo registrar el número del comprobante ") +
                                         TipoSolicitud
                                   : aviso};
    cn.Execute(contador);
}

} // namespace

// For 100 in 3 the result is 33.3333, 33.3333 and 33.3334; for 2 in 3 it is 0.6667, 0.6667 and
// 0.6666, so the last can be the smaller one.
QList<Moneda> ImportesCuotas(Moneda Total, int Cuotas)
{
    QList<Moneda> importes;
    if (Cuotas < 1)
        return importes;
    const Moneda cuota = Moneda::desdeDouble(Total / Moneda(Cuotas));
    for (int i = 1; i < Cuotas; ++i)
        importes << cuota;
    // Subtracting what was already handed out puts the whole rounding difference here. With a
    // count of 1 the loop adds nothing and this is the full total.
    importes << Total - cuota * std::int64_t(Cuotas - 1);
    return importes;
}

// The sale is already committed when this runs, so a failure caught here is shown to the operator
// instead of being passed to the caller. Success shows nothing.
void GeneraSolicitudCredito(std::int16_t Cuotas, const QString &IdComprobante, const QString &TC,
                            Ventas::OperadorGrabacion &operador)
{
    ADODB::Connection &cn = gDB_Dll().gCnn();
    std::optional<QString> falla;
    try {
        // Stays empty for a count below 1: the document is then not read, the count is still
        // stored in ADICIONALDMD and no voucher is written.
        std::optional<DatosSolicitud> d;
        if (Cuotas > 0)
            d = leeDatos(IdComprobante, TC);
        // Declared inside the try block, so an exception destroys it uncommitted before a handler
        // runs. The message at the end is therefore shown with the transaction already closed, not
        // while its locks are held.
        ADODB::Transaccion tx(cn);
        cn.Execute(QStringLiteral("UPDATE V_MV_CPTE SET ADICIONALDMD = ? WHERE TC = ? AND IDCOMPROBANTE = ?"),
                   {Valor(QString::number(Cuotas)), Valor(TC.trimmed()), Valor(IdComprobante)});
        if (d) {
            const QList<Moneda> importes = ImportesCuotas(d->Importe, Cuotas);
            // Instalments count from 1 because the number enters both the due date and the "Cuota
            // Nro" text, while the list of amounts counts from 0: instalment 2 is due after 60
            // days and takes importes[1].
            for (int i = 1; i <= Cuotas; ++i)
                grabaVoucher(*d, d->FechaEstFin.addDays(qint64(DiasPorCuota) * i), importes[i - 1], i,
                             IdComprobante, TC);
        }
        tx.commit();
    } catch (const FaltaDato &f) {
        falla = f.mensaje;
    } catch (const VoucherRechazado &r) {
        falla = r.mensaje;
    } catch (const ErrorVB &e) {
        falla = e.Description;
    }
    if (!falla)
        return;
    // The connection is shared with the rest of the program, so the errors of this failure are
    // cleared before the message.
    cn.Errors().Clear();
    operador.Mensaje(*falla, vbCritical, TituloSolicitud);
}

} // namespace ModSolicitudCredito
