// The accounting entry of the mutual-aid vouchers a sales document invoices.

#include "sales/escritura/asiento_mutuales.h"

#include "db/fila_sql.h"
#include "db/modglobal_sesion.h"
#include "document/contabilidad/ast_registracion.h"
#include "document/numeracion/ast.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/soporte_ventas.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "util/scripts.h"

namespace Ventas {

namespace {

// Pads a code to the width its column expects, so "1" at width 4 is stored as "   1", the same
// shape as the default currency code of the entry's input.
Valor codigoMutual(const QString &v, int ancho)
{
    return Valor(ToziJix2::FormatoCodigo(v, ancho));
}

// Holds the values in which the debit and the credit line differ. Everything else comes from the
// shared arguments of lineaMutual, which keeps both lines on the same date, entry number and
// amount.
struct LineaMutual {
    QString Cuenta;
    const char *DebeHaber;
    int Secuencia;
};

// One "INSERT INTO MV_ASIENTOS " statement with its values.
ADODB::Sentencia lineaMutual(const EntradaAsientoMutuales &e, const DocumentoMutual &m, const LineaMutual &l,
                             const QDate &dia, std::int32_t asiento, const QString &tipoReg,
                             const QString &motivo, const QString &detalle)
{
    FilaSql fila;
    fila.valor("Fecha", Valor(dia));
    fila.valor("FechaSubDiario", Valor(dia));
    // The month goes in as text without a leading zero: March is "3".
    fila.valor("Mes_Operativo", Valor(QString::number(dia.month())));
    fila.valor("[NUMERO ASIENTO]", Valor(std::int64_t(asiento)));
    fila.valor("Cuenta", Valor(l.Cuenta));
    fila.valor("Secuencia", Valor(l.Secuencia));
    // CabImporte and Importe both take the whole document total, so the single debit equals the
    // single credit whatever the amount.
    fila.valor("CabImporte", Valor(e.Total));
    fila.valor("[Debe-Haber]", Valor(QLatin1String(l.DebeHaber)));
    fila.valor("Importe", Valor(e.Total));
    fila.valor("Periodo", Valor(QString::number(e.PeriodoFiscal).trimmed()));
    // These four are read from the mutual document, not from the sales document, so its number
    // must already be stored in m when the line is built.
    fila.valor("TC", Valor(m.TcMutual));
    fila.valor("Sucursal", Valor(m.SucursalMutual));
    fila.valor("Numero", Valor(m.NumeroMutual));
    fila.valor("Letra", Valor(m.LetraMutual));
    fila.valor("Tipo_Reg", Valor(tipoReg));
    fila.valor("Detalle", Valor(detalle));
    fila.valor("Moneda", codigoMutual(e.mMonedaCpte4, 4));
    fila.valor("cotizacion", Valor(e.Cotiza));
    const QString vendedor = e.documento.encabezado.vendedor.trimmed();
    // A blank seller is stored as NULL, not as a code made of spaces; user and till below follow
    // the same rule.
    fila.valor("IdVendedor", vendedor.isEmpty() ? Valor::Null() : codigoMutual(vendedor, 4));
    fila.valor("IdMotivo", Valor(motivo));
    const QString usuario = ModGlobal::gUsuarioLogeado.trimmed();
    fila.valor("USUARIO_LOGEADO", usuario.isEmpty() ? Valor::Null() : codigoMutual(usuario, 50));
    const QString caja = ModGlobal::gCaja.trimmed();
    fila.valor("IdCajas", caja.isEmpty() ? Valor::Null() : codigoMutual(caja, 4));
    // The session may hold the word "Null" as its business unit, in any case; it becomes a real
    // NULL instead of that text.
    fila.valor("Unegocio", ModGlobal::gUnidadNegocio.compare(QLatin1String("Null"), Qt::CaseInsensitive) == 0
                               ? Valor::Null()
                               : Valor(ModGlobal::gUnidadNegocio));
    fila.valor("FechaHora_Grabacion", Valor(QDateTime::currentDateTime()));
    fila.valor("Tc_Origen", Valor("MUTL"));
    return fila.insercion(QStringLiteral("MV_ASIENTOS"));
}

} // namespace

// Takes the entry number first, then the document number, and touches the script only at the end.
// A stop therefore leaves ListaDeSentencias as it came, though m may already carry the new number.
std::optional<ParadaAsiento> GeneraAsientoMutuales(const EntradaAsientoMutuales &e, DocumentoMutual &m,
                                                   ADODB::Guion &ListaDeSentencias, DB_Dll &db)
{
    m.TcMutual = ModGlobal::Cfg(QStringLiteral("TCMUTUALES")).trimmed();
    const QString aFacturar = ModGlobal::Cfg(QStringLiteral("CuentaMutualesAFacturar")).trimmed();
    const QString aImputar = ModGlobal::Cfg(QStringLiteral("CuentaMutualesAImputar")).trimmed();
    // A missing setting is not a failure: the save goes on without this entry, and no number has
    // been requested yet.
    if (m.TcMutual.isEmpty() || aFacturar.isEmpty() || aImputar.isEmpty())
        return std::nullopt;

    const DocumentoVenta &d = e.documento;
    const QString motivo = ToziJix2::FormatoCodigo(d.encabezado.motivo.trimmed(), 4);
    const QString periodo = QString::number(e.PeriodoFiscal).trimmed();
    // The date gives the month for the entry number and the text for the document number, so it is
    // checked before either is requested.
    if (!d.encabezado.fecha)
        return ParadaAsiento{
            QStringLiteral("La fecha del comprobante no es válida para el asiento de mutuales.")};
    const QDate dia = *d.encabezado.fecha;
    const QString fechaTexto = Regional::textoFecha(QDateTime(dia, QTime(0, 0)));

    // The entry number under the lock of its month, period and register type.
    const QString tipoReg = ast::ObtieneTipoRegCont(m.TcMutual, db);
    const std::int32_t libre = ast::ValidaTCRegistraciones(dia.month(), periodo, tipoReg, db);
    // Zero means no entry number was obtained. The failure kept by the connection supplies the
    // message when there is one.
    if (libre == 0) {
        const auto falla = db.tomarFallaEnTransaccion();
        return ParadaAsiento{falla ? falla->Description
                                   : QStringLiteral("No se pudo obtener el número de asiento de mutuales.")};
    }
    const std::int32_t asiento = libre + 2;

    // The mutual-aid document's number under the books' lock, in the save's transaction.
    const QString letraPedida = m.LetraMutual.trimmed().isEmpty() ? QStringLiteral("X") : m.LetraMutual;
    // No number is proposed here. A letter left in m by an earlier save is requested again; "X" is
    // used only when it is blank.
    const ast::NumeroAsignado n = ast::AsignaNumeroComprobante(
        m.TcMutual, m.SucursalMutual, QString(), letraPedida, ModGlobal::gUnidadNegocio, fechaTexto, db);
    if (!n.ok)
        return ParadaAsiento{n.Mensaje.trimmed().isEmpty()
                                 ? QStringLiteral("No se pudo numerar el comprobante de mutuales ") +
                                       m.TcMutual
                                 : n.Mensaje,
                             QStringLiteral("ATENCION")};
    // Written back before the lines are built, since lineaMutual reads them from m, and
    // AgregaLineaAsiento can later take them as the origin of the sale's own lines.
    m.SucursalMutual = n.Sucursal;
    m.NumeroMutual = n.Numero;
    m.LetraMutual = n.Letra;

    // The detail names the sales document, while the number columns name the mutual one. Type
    // "FC", "0001", "00000123" and "A" give "Por FC  0001-00000123-A", cut at 200 characters.
    const QString detalle =
        ToziJix2::CortaTexto(QStringLiteral("Por ") + e.FNTC + QStringLiteral("  ") + d.numero.sucursal +
                                 u'-' + d.numero.numero + u'-' + d.numero.letra,
                             200);
    ADODB::Guion lineas{lineaMutual(e, m, {aImputar, "D", 1}, dia, asiento, tipoReg, motivo, detalle),
                        lineaMutual(e, m, {aFacturar, "H", 2}, dia, asiento, tipoReg, motivo, detalle)};

    QString letra = n.Letra, aviso;
    ADODB::Guion contador;
    // The number is passed on increased by one and without padding: "00000123" becomes "124". The
    // statements collect in contador, so a failure here adds nothing to the script.
    if (ast::ActualizaUltimoNumero(m.TcMutual, QStringLiteral("Contable"), n.Sucursal,
                                   QString::number(n.Numero.toLongLong() + 1), letra, contador, false, false,
                                   &aviso, db) == ast::Registro::Fallido)
        return ParadaAsiento{aviso, QStringLiteral("ATENCION")};

    // The two lines and the book's statements, in the free place, then a new free place.
    if (ListaDeSentencias.isEmpty() || !ListaDeSentencias.last().texto.isEmpty())
        ListaDeSentencias << ADODB::Sentencia{};
    // The check above guarantees that the element removed is an empty one, never a statement
    // waiting to run.
    ListaDeSentencias.removeLast();
    ListaDeSentencias << lineas << contador << ADODB::Sentencia{};
    return std::nullopt;
}

} // namespace Ventas
