#include "sales/lineas/credito_ventas.h"

#include "db/cierre_recordset.h"
#include "db/db_dll.h"
#include "db/kd_rp_chequespendiente.h"
#include "platform/ado/ado.h"
#include "platform/tozijix2.h"
#include "platform/ui/dialogos.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/soporte_ventas.h"
#include "startup/carga_configuracion.h"
#include "util/avisoprogreso.h"
#include "util/formato.h"

#include <QDate>

namespace Ventas {

namespace {

const QString NoObtenido = QStringLiteral("No Obtenido");
const QString Titulo = QStringLiteral("ATENCIóN!!!");

// An amount of the customer row: Null and empty read as 0, a text by its leading number.
Moneda importeDe(ADODB::Recordset &rs, const QString &columna)
{
    const Valor v = ToziJix2::ValorNoNulo(rs.Fields(columna).Value());
    if (v.esNumerico())
        return v.CCur();
    return ToziJix2::ValorNumero(v.textoNoNulo());
}

using AyudasVentas::textoCampo;
using AyudasVentas::textoColumna;

// The header date as "dd/mm/yyyy"; a text that is no date stays as it is.
QString fechaDDMMYYYY(const QString &texto)
{
    const QString t = texto.trimmed();
    for (const QString &patron : {QStringLiteral("d/M/yyyy"), QStringLiteral("d/M/yy")}) {
        const QDate d = QDate::fromString(t, patron);
        if (d.isValid())
            return d.toString(QStringLiteral("dd/MM/yyyy"));
    }
    return t;
}

QString mensajeCliente(const VariablesDocumento &v, const EntradaCredito &e, bool conPolitica)
{
    return QStringLiteral("Credito Excedido, Limite establecido: ") + v.mLimiteCredito.texto() + u'\r' +
           QStringLiteral(" Saldo Actual (Incluido Valores pendientes): ") +
           v.mSaldoConValoresPendientes.texto() + u'\r' +
           (conPolitica ? QStringLiteral("Comprobante Actual:") : QStringLiteral("Comprobante Actual  :")) +
           e.mTotal.texto() + u'\r' + QStringLiteral("Cobranza Actual:") + e.mTotalCobrado.texto();
}

QString mensajeVendedor(const VariablesDocumento &v, const EntradaCredito &e, const QString &vendedor,
                        bool conPolitica)
{
    return QStringLiteral("Credito Excedido, Limite establecido: ") + v.mLimiteCredito.texto() + u'\r' +
           (conPolitica ? QStringLiteral(" Saldo Actual : ") : QStringLiteral(" Saldo Actual: ")) +
           v.mSaldoConValoresPendientes.texto() + QStringLiteral(" (para el vendedor: ") + vendedor +
           QStringLiteral(") ") + u'\r' + QStringLiteral("Comprobante Actual:") + e.mTotal.texto() + u'\r' +
           QStringLiteral("Cobranza Actual:") + e.mTotalCobrado.texto();
}

void avisar(const QString &texto)
{
    Dialogos::MsgBox(texto, vbInformation + vbOKOnly, Titulo);
}

} // namespace

bool CreditoExcedido(EstadoVentas &f, VariablesDocumento &v, QString &CodigoCliente, QString &CmdSaldo,
                     const EntradaCredito &e, const ServiciosCredito &s)
{
    if (v.mCreditoExcedidoAvisado)
        return true;
    if (f.mModificacionRemitos || f.mModificacionFacturas)
        return false;

    ADODB::Recordset rs;
    CierreRecordset cierre(rs);
    if (!s.ExisteCliPro || !s.ExisteCliPro(QStringLiteral("vt_clientes"), CodigoCliente, rs, true, 0))
        return false;

    const bool politica = ModGlobal::gPideClaveLimiteCredito;
    const auto saldo = [&](const QString &vendedor) {
        return s.ObtieneSaldoCuenta ? s.ObtieneSaldoCuenta(CodigoCliente, vendedor) : Moneda();
    };
    const auto textoBoton = [](Moneda m) { return ModGlobal::FmtMoneda(Valor(m.texto()), -1, false, 0); };

    // The customer step works on its own copies and hands them to the form once the pending values
    // were read, so that a failing procedure leaves the form as it was.
    Moneda saldoCuenta;
    const Moneda limite = importeDe(rs, QStringLiteral("LIMITE_CREDITO"));
    QString caption = CmdSaldo;
    QString saldoObtenido = v.mSaldoConValoresPendientesTexto;
    if (limite <= Moneda()) {
        saldoCuenta = saldo(QString());
        caption = textoBoton(saldoCuenta);
    } else if (saldoObtenido.compare(NoObtenido, Qt::CaseInsensitive) != 0) {
        saldoCuenta = Moneda::desdeTexto(saldoObtenido);
    } else {
        saldoCuenta = saldo(QString());
        caption = textoBoton(saldoCuenta);
        if (!e.mLimiteSinCheques) {
            ADODB::Recordset cheques;
            CierreRecordset cierreCheques(cheques);
            const QString cliente = CodigoCliente.trimmed();
            const QString fecha = fechaDDMMYYYY(textoCampo(f, QStringLiteral("fecha")));
            if (s.ChequesPendientes)
                s.ChequesPendientes(cliente, fecha, cheques);
            else
                kd_rp_chequespendiente(gDB_Dll().gCnn(), cliente, fecha, cheques);
            if (cheques.State() == ADODB::adStateOpen && !cheques.Eof()) {
                const Valor importe = cheques.Fields(QStringLiteral("Importe")).Value();
                if (!importe.esNull() && !importe.esEmpty())
                    saldoCuenta += importe.CCur();
            }
        }
        saldoObtenido = saldoCuenta.texto();
    }
    v.mSaldoConValoresPendientes = saldoCuenta;
    v.mLimiteCredito = limite;
    v.mSaldoConValoresPendientesTexto = saldoObtenido;
    CmdSaldo = caption;

    if (limite > Moneda() && saldoCuenta + e.mTotal - e.mTotalCobrado > limite) {
        if (politica) {
            v.mCodigosAutorizacion = QStringLiteral("02");
            if (!f.mValidacionFinal)
                avisar(mensajeCliente(v, e, true));
        } else {
            avisar(mensajeCliente(v, e, false));
            v.mCreditoExcedidoAvisado = true;
            return true;
        }
    }

    // Seller step.
    const QString vendedor = textoCampo(f, QStringLiteral("IdVendedor")).trimmed();
    if (vendedor.isEmpty())
        return false;
    Moneda limiteVendedor;
    for (int k = 1; k <= 5; ++k)
        if (textoColumna(rs, QStringLiteral("idvendedor%1").arg(k))
                .trimmed()
                .compare(vendedor, Qt::CaseInsensitive) == 0)
            limiteVendedor = importeDe(rs, QStringLiteral("Limite_Credito%1").arg(k));
    if (limiteVendedor <= Moneda())
        return false;
    v.mSaldoConValoresPendientes = saldo(vendedor);
    v.mLimiteCredito = limiteVendedor;
    if (v.mSaldoConValoresPendientes + e.mTotal - e.mTotalCobrado <= v.mLimiteCredito)
        return false;
    if (s.CartelCerrar)
        s.CartelCerrar();
    else
        AvisosProgreso::actual().CartelCerrar();
    if (politica) {
        v.mCodigosAutorizacion = QStringLiteral("02");
        if (!f.mValidacionFinal)
            avisar(mensajeVendedor(v, e, vendedor, true));
        return false;
    }
    avisar(mensajeVendedor(v, e, vendedor, false));
    v.mCreditoExcedidoAvisado = true;
    return true;
}

} // namespace Ventas
