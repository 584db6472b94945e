// The second half of the sales form's load without windows.
#include "sales/arranque/opciones_carga.h"

#include "db/db_dll.h"
#include "platform/valor.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/tipos_comprobante.h"
#include "util/errores.h"

#include <cmath>
#include <limits>

namespace Ventas {

namespace {

using AyudasVentas::igual;

} // namespace

// The lambda takes the error number first, so the two skipped errors return before ManejaError is
// reached; that handler's answer is passed back unchanged for the rest.
ModGlobal::TrampaErrores TrampaFormLoad()
{
    return ModGlobal::TrampaErrores(QStringLiteral("Form_Load"),
                                    [](const ErrorVB &e, const std::optional<QString> &rutina) {
                                        if (e.Number == 481 || e.Number == 53)
                                            return int(vbIgnore);
                                        return ModGlobal::ManejaError(e, rutina.value_or(QString()));
                                    });
}

QString CaptionCarga(bool PEsModificacionCpte, const BanderasLanzamiento &b)
{
    // The three tests below are independent ifs, so their order is the precedence. With
    // PEsModificacionCpte, mDebitosProveedores and mRemitosReparto all set, the text goes from the
    // modification caption to the debits one and ends as "REMITOS PARA REPARTO".
    QString c = (PEsModificacionCpte || b.mModificacionPedidos)
                    ? QStringLiteral("Modificacion - Consulta - Comprobantes de Vadoza")
                    : QStringLiteral("Carga de Comprobantes de Vadoza");
    if (b.mDevolucionProveedores)
        c = QStringLiteral("Carga de Comprobantes DEVOLUCION A PROVEEDORES");
    if (b.mDebitosProveedores)
        c = QStringLiteral("Carga de Comprobantes - DEBITOS A PROVEEDORES");
    if (b.mRemitosReparto)
        c = QStringLiteral("Carga de Comprobantes - REMITOS PARA REPARTO");
    return c;
}

std::int16_t EnteroAjuste(const QString &ajuste)
{
    // A setting of "2.5" gives 2 and "3.5" gives 4.
    const double v = std::nearbyint(Valor::Val(ajuste)); // the default rounding is half to even
    // The range is tested on the double because converting an out-of-range value to a 16-bit
    // integer is undefined. A value beyond the range becomes 0 and is not clamped: 40000 gives 0,
    // and 32767.5 rounds to 32768 and gives 0 too.
    if (v > std::numeric_limits<std::int16_t>::max() || v < std::numeric_limits<std::int16_t>::min())
        return 0;
    return std::int16_t(v);
}

std::optional<int> IndiceMonedaCarga(const LectorAjuste &cfg, bool gUsaMultilesMonedas)
{
    if (!gUsaMultilesMonedas)
        return std::nullopt;
    // A setting of "3" selects position 2. Text without a number, 0, a negative number or one
    // beyond 16 bits arrives here as a value below 1 and leaves the combo alone.
    const int n = EnteroAjuste(cfg(QStringLiteral("MonedaVadoza")));
    if (n < 1)
        return std::nullopt;
    return n - 1;
}

EstadoChkLote ChkLoteCarga(const LectorAjuste &cfg)
{
    EstadoChkLote e;
    if (igual(cfg(QStringLiteral("UsaNroLote")), "NO")) {
        e.visible = false;
        e.restaurar = false;
    }
    // This step has to follow the "UsaNroLote" one, since it turns visible back on. With
    // "UsaNroLote" = NO and "PideSerie" = SI the box ends shown and ticked, while its saved state
    // still is not restored.
    if (AjusteSi(cfg, QStringLiteral("PideSerie"))) {
        e.visible = true;
        e.tildar = true;
    }
    return e;
}

QString CodPidePrecio(const QString &ajuste)
{
    // Trimming comes before the test, so a setting made of blanks also falls back to "A".
    const QString c = ajuste.trimmed();
    return c.isEmpty() ? QStringLiteral("A") : c;
}

std::optional<QString> ItemTipoUnico(const QString &parametro)
{
    static const struct {
        const char *valor;
        const char16_t *caption;
    } tabla[] = {
        {"NCFP", u"Nota de Crédito Proforma"},
        {"FP", u"Factura Proforma"},
        {"FC", u"Factura"},
        {"NC", u"Nota de Credito"},
        {"ND", u"Nota de Debito"},
        {"REC", u"Recepción de Equipo"},
        {"PR", u"Presupuestos"},
    };
    // The whole code is compared, so "NC" cannot stop at the "NCFP" row and the order of the table
    // does not matter. The entry is built with the table's own code, which is why "rec" yields one
    // ending in "REC".
    for (const auto &t : tabla)
        if (igual(parametro, t.valor))
            return ItemTC(QString::fromUtf16(t.caption), QString::fromLatin1(t.valor));
    return std::nullopt;
}

QString TextoServidorTPV(bool usaServidorTPV, const DB_Dll &servidor, const LectorAjuste &cfg)
{
    if (!usaServidorTPV)
        return QString();
    // Once connected, the names come from the open connection; before that, only the settings can
    // tell which server was meant.
    if (servidor.gOpenFlag)
        return QStringLiteral("Servidor: ") + servidor.gServidor + QStringLiteral(" Db: ") + servidor.gDBName;
    return QStringLiteral("NO CONECTADO Srv: ") + cfg(QStringLiteral("TPV_SERVER")) +
           QStringLiteral(" db: ") + cfg(QStringLiteral("TPV_DBNAME")).trimmed();
}

void MarcaServidorTPVConectado(DB_Dll &servidor)
{
    // What the call leaves in n is not looked at, and an error raised by the statement is not
    // caught here but goes on to the caller.
    long n = 0;
    servidor.EjecutaSentencia(
        {QStringLiteral("UPDATE V_TA_TPV SET CONECTADO = 1 WHERE SERVER = ?"), {Valor(servidor.gServidor)}},
        n);
}

bool VerificaNumeracionAlCargar(const LectorAjuste &cfg, const BanderasLanzamiento &b, const QString &fntc)
{
    if (!AjusteSi(cfg, QStringLiteral("USAFCELECTRONICA")))
        return false;
    // One of these flags is enough to skip the check. mRemitosReparto and mDevolucionProveedores
    // are not among them, so under those two modes the type code alone decides.
    if (b.mSoloRemitos || b.mSoloNotasPedido || b.mDebitosProveedores || b.mRemitoTransferencia ||
        b.mSoloNotasPedidoCD)
        return false;
    return igual(fntc, "FC") || igual(fntc, "NC") || igual(fntc, "ND");
}

} // namespace Ventas
