// The annulment of a stored sales document after the fiscal printer refused it.
#include "sales/escritura/anulacion_cpte.h"

#include "db/db_dll.h"
#include "document/contabilidad/ast_equivalencia.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/valor.h"
#include "sales/comun/ayudas_ventas.h"
#include "util/acciones.h"
#include "util/soporte.h"

#include <functional>
#include <optional>

namespace Ventas {

namespace {

using AyudasVentas::CRLF;
constexpr int LargoNombre = 50;

// The columns of an entry line that an annulment zeroes, the VAT-book amounts among them.
const QString CerosAsiento = QStringLiteral(
    "Importe = 0, CABIMPORTE = 0, LIVA_ImpNetoGrav = 0, LIVA_ImpNetoNGrav = 0, LIVA_EXENTO = 0, "
    "LIVA_ImpIVA = 0, LIVA_ImpIVARec = 0, LIVA_ImpIVA2 = 0, LIVA_ImpIVA3 = 0, LIVA_ImpIVA4 = 0, "
    "LIVA_Ret_Perc = 0, LIVA_Ret_IBtos = 0, LIVA_Ret_Ganancias = 0, LIVA_TOTAL = 0");

using AyudasVentas::igualRecortado;
using AyudasVentas::tipoAsiento;

// The entry lines of a document zeroed, with the annulled name and detail.
ADODB::Sentencia asientoEnCero(const QString &tc, const QString &clave, const QString &nombre,
                               const QString &detalle)
{
    return {QStringLiteral("UPDATE MV_ASIENTOS SET ") + CerosAsiento +
                QStringLiteral(", CabNombre = ?, DETALLE = ? WHERE TC = ? AND SUCURSAL = ? AND NUMERO = ? "
                               "AND LETRA = ?"),
            {Valor(nombre), Valor(detalle.trimmed()), Valor(tipoAsiento(tc)), Valor(clave.mid(0, 4)),
             Valor(clave.mid(4, 8)), Valor(clave.mid(12, 1))}};
}

} // namespace

QString NombreAnulado(const QString &nombre)
{
    return ToziJix2::CortaTexto(QStringLiteral("Anulado ** ") + nombre.trimmed(), LargoNombre).trimmed();
}

QString DetalleAnulado(Moneda importe)
{
    return QString(2, QChar(0x00FF)) + QStringLiteral("Anulado ** Importe (") + Valor(importe).texto() +
           QStringLiteral(") ** ");
}

ADODB::Guion SentenciasAnulacion(const DocumentoAnulado &d)
{
    const QString tc = ToziJix2::CodigoTipoComprobante(d.TC);
    const QString id = d.IdComprobante;
    const QString suc = id.mid(0, 4), nro = id.mid(4, 8), letra = id.mid(12, 1);
    ADODB::Guion g;
    g << ADODB::Sentencia{
        QStringLiteral("UPDATE V_MV_CPTE SET ANULADA = 1 WHERE TC = ? AND IDCOMPROBANTE = ?"),
        {Valor(tc), Valor(id)}};
    g << asientoEnCero(tc, id, NombreAnulado(d.Nombre), DetalleAnulado(d.Total));
    g << ADODB::Sentencia{
        QStringLiteral(
            "DELETE FROM MV_APLICACION WHERE TC = ? AND SUCURSAL = ? AND NUMERO = ? AND LETRA = ?"),
        {Valor(tc), Valor(suc), Valor(nro), Valor(letra)}};
    g << ADODB::Sentencia{
        QStringLiteral("DELETE FROM MV_APLICACION WHERE TCO_ORIGEN = ? AND SUCURSAL_ORIGEN = ? "
                       "AND NUMERO_ORIGEN = ? AND LETRA_ORIGEN = ?"),
        {Valor(tc), Valor(suc), Valor(nro), Valor(letra)}};
    g << ADODB::Sentencia{
        QStringLiteral("UPDATE V_MV_STOCK SET ANULADO = 1 WHERE TC = ? AND IDCOMPROBANTE = ?"),
        {Valor(tc), Valor(id)}};
    if (igualRecortado(tc, "NC"))
        g << ADODB::Sentencia{QStringLiteral("UPDATE V_MV_BONOS_DETALLE SET IDNC = NULL WHERE IDNC = ?"),
                              {Valor(id)}};
    if (igualRecortado(tc, "FC"))
        g << ADODB::Sentencia{QStringLiteral("UPDATE V_MV_MUTUALES SET FACTURA = NULL WHERE FACTURA = ?"),
                              {Valor(id)}};
    if (igualRecortado(tc, "ND") && igualRecortado(d.lblTC, "NCPE")) {
        g << ADODB::Sentencia{QStringLiteral("UPDATE MV_ASIENTOS SET CONCILIADO = 0 WHERE TC = 'NCPE' AND "
                                             "SUCURSAL = ? AND NUMERO = ? AND LETRA = ?"),
                              {Valor(d.AP_Sucursal), Valor(d.AP_Numero), Valor(d.AP_Letra)}};
        g << ADODB::Sentencia{
            QStringLiteral("DELETE FROM MV_ASIENTOS WHERE TC_ORIGEN = 'NCPE' AND CPTE_ORIGEN = ?"),
            {Valor(d.AP_Sucursal + d.AP_Numero + d.AP_Letra)}};
    }
    return g;
}

ADODB::Guion SentenciasAnulacionRecibo(const DocumentoAnulado &d)
{
    ADODB::Guion g;
    if (d.TienePagos) {
        const QString clave = d.ClaveRecibo;
        g << asientoEnCero(d.TipoRecibo, clave, NombreAnulado(d.Nombre), DetalleAnulado(d.TotalCobrado));
        g << ADODB::Sentencia{
            QStringLiteral("UPDATE V_MV_CPTE SET ANULADA = 1 WHERE TC = ? AND IDCOMPROBANTE = ?"),
            {Valor(ToziJix2::CodigoTipoComprobante(d.TipoRecibo)), Valor(clave)}};
    }
    const QString apTc = d.AP_TC.trimmed();
    if (!apTc.isEmpty() && apTc != QLatin1String("...") && !d.AP_SucNroLetra.trimmed().isEmpty())
        g << ADODB::Sentencia{
            QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 0 WHERE TC = ? AND IDCOMPROBANTE = ?"),
            {Valor(ToziJix2::CodigoTipoComprobante(apTc)), Valor(d.AP_SucNroLetra)}};
    return g;
}

namespace {

// Builds an annulment's statements (read before the transaction: the types the entries are filed
// under) and runs them in one transaction, after `comprobar` (which may refuse with a reason) on the
// open transaction. On failure nothing changes: the statements and the reason go to AUX_ERR under
// `titulo`, and the reason is returned.
std::optional<QString> anularEnTransaccion(const QString &titulo, const std::function<ADODB::Guion()> &armar,
                                           const std::function<QString(ADODB::Connection &)> &comprobar)
{
    ADODB::Guion guion;
    QString falla;
    std::int32_t numero = 0;
    try {
        guion = armar();
        ADODB::Connection &cn = gDB_Dll().gCnn();
        ADODB::Transaccion tx(cn);
        if (comprobar)
            falla = comprobar(cn);
        if (falla.isEmpty()) {
            cn.Execute(guion);
            tx.commit();
        }
    } catch (const ErrorVB &e) {
        falla = e.Description;
        numero = std::int32_t(e.Number);
    } catch (const std::exception &e) {
        falla = QString::fromLocal8Bit(e.what());
        numero = 5;
    }
    if (falla.isEmpty() && numero == 0)
        return std::nullopt;
    QString texto;
    for (const ADODB::Sentencia &s : guion)
        texto += s.texto + u'\r';
    ModGlobal::RegistraErrorAuxErr(titulo + u'\r' + texto, ToziJix2::NombreEjecutable(), numero, falla);
    gDB_Dll().gCnn().Errors().Clear();
    return falla;
}

} // namespace

bool AnulaComprobanteGrabado(const DocumentoAnulado &d, OperadorGrabacion &operador)
{
    const QString tc = ToziJix2::CodigoTipoComprobante(d.TC);
    const auto falla = anularEnTransaccion(
        QStringLiteral("Anulacion ") + tc + u' ' + d.IdComprobante, [&] { return SentenciasAnulacion(d); },
        [&](ADODB::Connection &cn) {
            const auto rs =
                cn.Execute(QStringLiteral("SELECT TC FROM V_MV_CPTE WHERE TC = ? AND IDCOMPROBANTE = ?"),
                           {Valor(tc), Valor(d.IdComprobante)});
            return rs && !rs->Eof()
                       ? QString()
                       : QStringLiteral("El comprobante %1 %2 no está grabado.").arg(tc, d.IdComprobante);
        });
    if (!falla)
        return true;
    operador.Mensaje(QStringLiteral("No se pudo anular el comprobante: ") + *falla, vbCritical,
                     QStringLiteral("Atención!"));
    return false;
}

bool AnulaPorErrorFiscal(const DocumentoAnulado &d, OperadorGrabacion &operador)
{
    const QString errorFiscal = QStringLiteral("Error Fiscal");
    ModGlobal::RegistraAccionComprobante(d.TC, d.IdComprobante, QStringLiteral("0"), false, false, false,
                                         errorFiscal, QString(), false);
    if (d.TienePagos) {
        ModGlobal::RegistraAccionComprobante(d.TipoRecibo, d.ClaveRecibo, QStringLiteral("0"), false, false,
                                             false, errorFiscal, QString(), false);
        ModGlobal::RegistraErrorAuxErr(d.TipoRecibo.trimmed() + u' ' + d.ClaveRecibo,
                                       QStringLiteral("Tambien Pago Anulacion por Error Fiscal"), 0,
                                       QString());
    }

    // The failed annulment goes on record: the document is still valid and was not printed.
    const auto falla =
        anularEnTransaccion(QStringLiteral("Anulacion ") + d.TC.trimmed() + u' ' + d.IdComprobante,
                            [&] {
                                ADODB::Guion guion = SentenciasAnulacion(d);
                                guion << SentenciasAnulacionRecibo(d);
                                return guion;
                            },
                            {});
    if (falla) {
        operador.Mensaje(QStringLiteral("El sistema ha detectado un error en la impresión del Comprobante") +
                             CRLF + CRLF + QStringLiteral("No se pudo cancelar el comprobante: ") + *falla +
                             CRLF + CRLF + QStringLiteral("Comuniquese con su departamento de sistemas"),
                         vbCritical, QStringLiteral("AVISO AL OPERADOR"));
        return false;
    }
    operador.Mensaje(QStringLiteral("El sistema ha detectado un error en la impresión del Comprobante") +
                         CRLF + CRLF + QStringLiteral("El comprobante ha sido cancelado") + CRLF + CRLF,
                     vbInformation, QStringLiteral("AVISO AL OPERADOR"));
    return true;
}

} // namespace Ventas
