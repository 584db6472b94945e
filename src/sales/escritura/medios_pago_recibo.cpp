// The payment rows of a cash sale's receipt as lines of its collection entry.

#include "payments/datos_tarjeta.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/escritura/etapa_asiento.h"
#include "sales/escritura/recibo_contado.h"

#include "db/cierre_recordset.h"
#include "db/db_dll.h"
#include "document/numeracion/ast_valores.h"
#include "platform/errorvb.h"
#include "platform/tozijix2.h"
#include "platform/valor.h"
#include "sales/comun/documento_venta.h"
#include "util/constructores.h"

#include <cmath>
#include <initializer_list>
#include <limits>

namespace Ventas {

namespace {

// Passed as the last argument of the ErrorVB raised by vencimiento and clearing, so both report
// the same routine.
const QString RutinaMediosDePago = QStringLiteral("ArmaLineasMediosDePago");
// Shared by the Cheque and DB branches, which stop with the same text when their account is not
// found.
const QString SinCuentaCheques = QStringLiteral("No se ha informado la Cuenta Caja Cheques de 3ros., corrija "
                                                "esto desde configuración y vuelva a intentarlo");
const QString SinBanco = QStringLiteral("No se ha informado el Codigo de Banco, corrijalo y vuelva a grabar");

using AyudasVentas::unoDe;

// A payment's amount; one that held no number is a conversion error.
Moneda importeValor(const PagoVenta &p)
{
    if (!p.importe)
        ErroresVB::errorTipos();
    return *p.importe;
}

// A payment's due date; one that held no date (or none) is a conversion error.
QDate vencimiento(const PagoVenta &p)
{
    if (!p.vencimiento)
        throw ErrorVB(13, QStringLiteral("No coinciden los tipos"), RutinaMediosDePago);
    return *p.vencimiento;
}

// The clearing days rounded to a whole number half to even.
std::int16_t clearing(double dias)
{
    // Half goes to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives
    // 4.
    const double n = std::nearbyint(dias);
    // The range is tested on the rounded value, before the cast: 32767.4 passes as 32767, while
    // 32767.5 rounds to 32768 and raises error 6. Writing the test as a negated "inside the range"
    // also catches NaN, for which both comparisons are false.
    if (!(n >= std::numeric_limits<std::int16_t>::min() && n <= std::numeric_limits<std::int16_t>::max()))
        throw ErrorVB(6, QStringLiteral("Desbordamiento"), RutinaMediosDePago);
    return std::int16_t(n);
}

// Decides how ArmaLineasMediosDePago finds a row's account, which fields it requires and which
// receipt total it feeds.
enum class Clase { Ninguna, DC, Efectivo, Cheque, Tarjeta, DB };

// Tries the code tests in a fixed order and the first match wins, so reordering them could change
// the class of a code that more than one test accepts. A code that none accepts is Ninguna.
Clase clase(const QString &codigo)
{
    // Output arguments the tests ask for; only their yes or no answer is used here.
    QString cod, desc;
    if (ast::EsMedioPagoDC(codigo, cod, desc))
        return Clase::DC;
    desc.clear();
    if (ast::EsMedioPagoEfectivo(codigo, desc))
        return Clase::Efectivo;
    if (ast::EsMedioPagoCheque(codigo, desc))
        return Clase::Cheque;
    if (ast::EsMedioPagoTarjeta(codigo, desc))
        return Clase::Tarjeta;
    cod.clear();
    desc.clear();
    if (ast::EsMedioPagoDB(codigo, cod, desc))
        return Clase::DB;
    return Clase::Ninguna;
}

} // namespace

// Builds one entry line per payment row and adds the row's amount to the receipt totals. A
// returned ParadaAsiento stops at the offending row; statements and totals of the earlier rows are
// not undone here. A missing amount or due date, or clearing days out of range, leaves as an
// exception instead.
std::optional<ParadaAsiento> ArmaLineasMediosDePago(EtapaAsiento &e, bool EsNotaCredito,
                                                    ADODB::Guion &ListaDeSentencias)
{
    EstadoAsiento &s = e.venta.s;
    TotalesMediosPago &pagos = e.recibo.Pagos;
    // A reference into the shared state, not a local: AgregaLineaAsiento receives s and finds the
    // line there.
    DatosLineaAsiento &l = s.LineaAsiento;
    DB_Dll &db = e.venta.db ? *e.venta.db : gDB_Dll();
    const QList<PagoVenta> &pagosVenta = e.recibo.documento->pagos;

    // The account lookup by short code, one recordset reused from row to row.
    ADODB::Recordset cuentas;
    // Declared after cuentas, so it is destroyed before it on every way out, early returns and
    // exceptions included.
    CierreRecordset cierre(cuentas, db);
    // Returns an empty text when the code has no account or its Codigo is blank, and each caller
    // turns that into a stop. On success cuentas stays open on the row found, which the card
    // branch relies on.
    const auto porCodigoCorto = [&](const QString &codigo) {
        if (!ModGlobal::AbreTablaPorCampo(QStringLiteral("ma_cuentas"), codigo,
                                          QStringLiteral("CodigoOpcional"), &cuentas, Valor(8), QString(),
                                          true))
            return QString();
        return ToziJix2::ValorNoNulo(cuentas.Fields(QStringLiteral("Codigo")).Value())
            .textoNoNulo()
            .trimmed();
    };

    int tarjetas = 0;
    for (const PagoVenta &p : pagosVenta) {
        // Clears what the previous row left; without it a cash row after a cheque would carry the
        // cheque's bank and number.
        l = DatosLineaAsiento();
        l.SucursalCuenta = QStringLiteral("0");

        // Currency and rate go into the shared state for every row, even one that yields no line.
        // A row without a currency counts as currency 1 at rate 1, whatever its own rate says.
        if (p.moneda.isEmpty()) {
            s.mMonedaCpte4 = QStringLiteral("   1");
            s.Cotiza = Moneda(1);
        } else {
            s.mMonedaCpte4 = p.moneda;
            s.Cotiza = p.cotizacion;
        }

        // A row without a code is no payment means (the grid keeps an empty row for the next one).
        const QString &codigo = p.codigo;
        const Clase k = codigo.isEmpty() ? Clase::Ninguna : clase(codigo);
        switch (k) {
        case Clase::Ninguna:
            // Cuenta stays empty, so the test after the switch drops the row before its amount is
            // read.
            break;
        case Clase::DC:
            l.Cuenta = porCodigoCorto(codigo);
            if (l.Cuenta.isEmpty())
                return ParadaAsiento{
                    QStringLiteral("No se ha informado la Cuenta Caja para el codigo ") + codigo +
                    QStringLiteral(" , corrija esto desde configuración y vuelva a intentarlo")};
            // DC rows add to the same cash total as Efectivo; only the stop message differs.
            pagos.Efectivo += importeValor(p);
            break;
        case Clase::Efectivo:
            l.Cuenta = porCodigoCorto(codigo);
            if (l.Cuenta.isEmpty())
                return ParadaAsiento{
                    QStringLiteral("No se ha informado la Cuenta Caja Efectivo, corrija esto desde "
                                   "configuración y vuelva a intentarlo")};
            pagos.Efectivo += importeValor(p);
            break;
        case Clase::Cheque:
            l.Cuenta = porCodigoCorto(codigo);
            if (l.Cuenta.isEmpty())
                return ParadaAsiento{SinCuentaCheques};
            l.IdBanco = p.banco;
            // Clearing and due date are converted before the bank is checked, so a cheque missing
            // both date and bank raises the type error, not the bank message.
            l.Clearing = clearing(p.clearing);
            l.ChPropio = unoDe(codigo, {"CH"});
            l.VencimientoCheque = vencimiento(p);
            // Series "A" and number "123" give "A-123"; the hyphen is there even when one of them
            // is empty.
            l.NroComprobanteBancario = p.serie + u'-' + p.numero;
            if (l.IdBanco.isEmpty())
                return ParadaAsiento{SinBanco};
            pagos.Cheques += importeValor(p);
            break;
        case Clase::Tarjeta: {
            ++tarjetas;
            l.Cuenta = porCodigoCorto(codigo);
            if (l.Cuenta.isEmpty())
                return ParadaAsiento{QStringLiteral(
                    "La Cuenta de Tarjeta de Credito no existe corrija esto y vuelva a intentarlo")};
            l.EsTarjeta = true;
            l.TJ_NroSocio = Tarjetas::numeroProtegido(p.socio);
            l.TJ_NroCupon = p.cupon;
            l.TJ_Cuotas = p.cuotas;
            l.TJ_Autorizo = p.autorizacion;
            l.TJ_Observaciones = Tarjetas::textoProtegido(p.observaciones);
            // The default comes before the mandatory check, which therefore tests only member,
            // coupon and authorisation.
            if (l.TJ_Cuotas.isEmpty())
                l.TJ_Cuotas = QStringLiteral("1");
            if (l.TJ_NroSocio.isEmpty() || l.TJ_NroCupon.isEmpty() || l.TJ_Autorizo.isEmpty())
                return ParadaAsiento{QString::fromUtf8("Los Campos Nº de Socio, Nº de Cupón, Cantidad de "
                                                       "Cuotas y Autorización son Obligatorios, "
                                                       "completelos y vuelva a intentarlo")};
            pagos.Tarjetas += importeValor(p);
            // Reads the recordset porCodigoCorto has just positioned, so no other lookup may come
            // between. Each card row overwrites the name of the one before.
            pagos.NombreTarjeta =
                ToziJix2::ValorNoNulo(cuentas.Fields(QStringLiteral("Descripcion")).Value()).textoNoNulo();
            break;
        }
        // Looks the account up through DatosTabla, leaving cuentas untouched, and adds to none of
        // the receipt totals.
        case Clase::DB: {
            l.Cuenta = db.DatosTabla(QStringLiteral("ma_cuentas"), codigo, QStringLiteral("Codigo"),
                                     QStringLiteral("CodigoOpcional"), Valor(8), QString(), true, false)
                           .textoNoNulo()
                           .trimmed();
            if (l.Cuenta.isEmpty())
                return ParadaAsiento{SinCuentaCheques};
            l.IdBanco = p.banco;
            l.ChPropio = unoDe(codigo, {"CH"});
            l.NroComprobanteBancario = p.serie + u'-' + p.numero;
            // The due date of the payment, as a cheque's (none when its cell was empty).
            if (p.conVencimiento)
                l.VencimientoCheque = vencimiento(p);
            if (l.IdBanco.isEmpty())
                return ParadaAsiento{SinBanco};
            break;
        }
        }

        // These codes get no line here even with an account found; whatever the switch added to
        // the totals stays.
        if (l.Cuenta.trimmed().isEmpty() || unoDe(codigo, {"CB", "NC", "NCFP"}))
            continue;
        // For a DB row this is the first read of the amount, so a missing one raises its error
        // here.
        l.Importe = importeValor(p);
        if (l.Importe == Moneda())
            continue;
        // The sign moves to the debit or credit side and the amount is stored positive: -150
        // becomes "H" 150 on a sale and "D" 150 on a credit note, while +150 gives "D" and "H".
        if (l.Importe < Moneda()) {
            l.DebeHaber = EsNotaCredito ? QStringLiteral("D") : QStringLiteral("H");
            l.Importe = -l.Importe;
        } else {
            l.DebeHaber = EsNotaCredito ? QStringLiteral("H") : QStringLiteral("D");
        }
        s.TrazaAsiento += QStringLiteral("\rMP ") + l.Cuenta + QStringLiteral("  ") + l.DebeHaber + u' ' +
                          l.Importe.texto();
        // Must come last, once account, side, amount, currency and rate are all in s.
        AgregaLineaAsiento(s, e.venta.d, ListaDeSentencias);
    }
    // Counts card rows, not distinct cards: two rows with the same card also give the generic
    // name.
    if (tarjetas > 1)
        pagos.NombreTarjeta = QStringLiteral("TARJETAS");
    return std::nullopt;
}

} // namespace Ventas
