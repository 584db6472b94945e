// The payment rows of a cash sale's receipt as lines of its collection entry.

#include "sales/comun/ayudas_ventas.h"
#include "sales/escritura/etapa_asiento.h"
#include "sales/escritura/recibo_contado.h"

#include "db/cierre_recordset.h"
#include "db/db_dll.h"
#include "document/grilla/grilla_flex.h"
#include "document/numeracion/ast_valores.h"
#include "platform/errorvb.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/valor.h"
#include "sales/totales/modmediosdepago.h"
#include "util/constructores.h"

#include <cmath>
#include <initializer_list>
#include <limits>

namespace Ventas {

namespace {

using namespace ModMediosDePago;

const QString RutinaMediosDePago = QStringLiteral("ArmaLineasMediosDePago");
const QString SinCuentaCheques = QStringLiteral("No se ha informado la Cuenta Caja Cheques de 3ros., corrija "
                                                "esto desde configuración y vuelva a intentarlo");
const QString SinBanco = QStringLiteral("No se ha informado el Codigo de Banco, corrijalo y vuelva a grabar");

using AyudasVentas::unoDe;

// The platform's conversion of a grid text to currency: a text that is no number is an error.
Moneda importeValor(const QString &texto)
{
    return Valor(texto).CCur();
}

// A due date; a text that is not a date is an error.
QDate vencimiento(const QString &texto)
{
    const auto d = Regional::leerFecha(texto);
    if (!d)
        throw ErrorVB(13, QStringLiteral("No coinciden los tipos"), RutinaMediosDePago);
    return d->date();
}

// The number at the start of the text, rounded to a whole number half to even (0 when none).
std::int16_t clearing(const QString &texto)
{
    const double n = std::nearbyint(Valor::Val(texto));
    if (!(n >= std::numeric_limits<std::int16_t>::min() && n <= std::numeric_limits<std::int16_t>::max()))
        throw ErrorVB(6, QStringLiteral("Desbordamiento"), RutinaMediosDePago);
    return std::int16_t(n);
}

enum class Clase { Ninguna, DC, Efectivo, Cheque, Tarjeta, DB };

Clase clase(const QString &codigo)
{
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

std::optional<ParadaAsiento> ArmaLineasMediosDePago(EtapaAsiento &e, bool EsNotaCredito,
                                                    ADODB::Guion &ListaDeSentencias)
{
    EstadoAsiento &s = e.venta.s;
    TotalesMediosPago &pagos = e.recibo.Pagos;
    DatosLineaAsiento &l = s.LineaAsiento;
    DB_Dll &db = e.venta.db ? *e.venta.db : gDB_Dll();
    const GrillaFlex *grilla = GrillaMediosDePago(e.venta.t);
    if (!grilla)
        return std::nullopt;
    const GrillaFlex &g = *grilla;

    // The account lookup by short code, one recordset reused from row to row.
    ADODB::Recordset cuentas;
    CierreRecordset cierre(cuentas, db);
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
    const int filas = g.Rows();
    for (int r = 1; r < filas; ++r) {
        const auto celda = [&](int col) { return g.TextMatrix(r, col).trimmed(); };
        l = DatosLineaAsiento();
        l.SucursalCuenta = QStringLiteral("0");

        const QString moneda = celda(ColMoneda);
        if (moneda.isEmpty()) {
            s.mMonedaCpte4 = QStringLiteral("   1");
            s.Cotiza = Moneda(1);
        } else {
            s.mMonedaCpte4 = moneda;
            s.Cotiza = ToziJix2::TextoAImporte(celda(ColCotizacion));
        }

        // A row without a code is no payment means (the grid keeps an empty row for the next one).
        const QString codigo = celda(ColCpte);
        const Clase k = codigo.isEmpty() ? Clase::Ninguna : clase(codigo);
        switch (k) {
        case Clase::Ninguna:
            break;
        case Clase::DC:
            l.Cuenta = porCodigoCorto(codigo);
            if (l.Cuenta.isEmpty())
                return ParadaAsiento{
                    QStringLiteral("No se ha informado la Cuenta Caja para el codigo ") + codigo +
                    QStringLiteral(" , corrija esto desde configuración y vuelva a intentarlo")};
            pagos.Efectivo += importeValor(g.TextMatrix(r, ColImporte));
            break;
        case Clase::Efectivo:
            l.Cuenta = porCodigoCorto(codigo);
            if (l.Cuenta.isEmpty())
                return ParadaAsiento{
                    QStringLiteral("No se ha informado la Cuenta Caja Efectivo, corrija esto desde "
                                   "configuración y vuelva a intentarlo")};
            pagos.Efectivo += importeValor(g.TextMatrix(r, ColImporte));
            break;
        case Clase::Cheque:
            l.Cuenta = porCodigoCorto(codigo);
            if (l.Cuenta.isEmpty())
                return ParadaAsiento{SinCuentaCheques};
            l.IdBanco = celda(ColCodBanco);
            l.Clearing = clearing(celda(ColClearing));
            l.ChPropio = unoDe(codigo, {"CH"});
            l.VencimientoCheque = vencimiento(celda(ColVencimiento));
            l.NroComprobanteBancario = celda(ColSerie) + u'-' + celda(ColNumero);
            if (l.IdBanco.isEmpty())
                return ParadaAsiento{SinBanco};
            pagos.Cheques += importeValor(g.TextMatrix(r, ColImporte));
            break;
        case Clase::Tarjeta: {
            ++tarjetas;
            l.Cuenta = porCodigoCorto(codigo);
            if (l.Cuenta.isEmpty())
                return ParadaAsiento{QStringLiteral(
                    "La Cuenta de Tarjeta de Credito no existe corrija esto y vuelva a intentarlo")};
            l.EsTarjeta = true;
            l.TJ_NroSocio = celda(ColSocioNro);
            l.TJ_NroCupon = celda(ColCuponNro);
            l.TJ_Cuotas = celda(ColCuotas);
            l.TJ_Autorizo = celda(ColAutorizacion);
            l.TJ_Observaciones = celda(ColObservaciones);
            if (l.TJ_Cuotas.isEmpty())
                l.TJ_Cuotas = QStringLiteral("1");
            if (l.TJ_NroSocio.isEmpty() || l.TJ_NroCupon.isEmpty() || l.TJ_Autorizo.isEmpty())
                return ParadaAsiento{QString::fromUtf8("Los Campos Nº de Socio, Nº de Cupón, Cantidad de "
                                                       "Cuotas y Autorización son Obligatorios, "
                                                       "completelos y vuelva a intentarlo")};
            pagos.Tarjetas += importeValor(g.TextMatrix(r, ColImporte));
            pagos.NombreTarjeta =
                ToziJix2::ValorNoNulo(cuentas.Fields(QStringLiteral("Descripcion")).Value()).textoNoNulo();
            break;
        }
        case Clase::DB: {
            l.Cuenta = db.DatosTabla(QStringLiteral("ma_cuentas"), codigo, QStringLiteral("Codigo"),
                                     QStringLiteral("CodigoOpcional"), Valor(8), QString(), true, false)
                           .textoNoNulo()
                           .trimmed();
            if (l.Cuenta.isEmpty())
                return ParadaAsiento{SinCuentaCheques};
            l.IdBanco = celda(ColCodBanco);
            l.ChPropio = unoDe(codigo, {"CH"});
            l.NroComprobanteBancario = celda(ColSerie) + u'-' + celda(ColNumero);
            // The due date of the grid, as a cheque's (none when the cell is empty).
            const QString vence = celda(ColVencimiento);
            if (!vence.isEmpty())
                l.VencimientoCheque = vencimiento(vence);
            if (l.IdBanco.isEmpty())
                return ParadaAsiento{SinBanco};
            break;
        }
        }

        if (l.Cuenta.trimmed().isEmpty() || unoDe(codigo, {"CB", "NC", "NCFP"}))
            continue;
        l.Importe = importeValor(g.TextMatrix(r, ColImporte));
        if (l.Importe == Moneda())
            continue;
        if (l.Importe < Moneda()) {
            l.DebeHaber = EsNotaCredito ? QStringLiteral("D") : QStringLiteral("H");
            l.Importe = -l.Importe;
        } else {
            l.DebeHaber = EsNotaCredito ? QStringLiteral("H") : QStringLiteral("D");
        }
        s.TrazaAsiento += QStringLiteral("\rMP ") + l.Cuenta + QStringLiteral("  ") + l.DebeHaber + u' ' +
                          l.Importe.texto();
        AgregaLineaAsiento(s, e.venta.d, ListaDeSentencias);
    }
    if (tarjetas > 1)
        pagos.NombreTarjeta = QStringLiteral("TARJETAS");
    return std::nullopt;
}

} // namespace Ventas
