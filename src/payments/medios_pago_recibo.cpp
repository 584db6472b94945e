/*
 * Finds the receipt in two steps: the first query turns the document's identifier into the
 * receipt's branch, number and letter through MV_APLICACION, the second reads that receipt's entry
 * lines with their accounts. Each line is routed to one of four records that hold references to
 * the caller's variables, so sums and descriptions land directly in the output parameters. The
 * figures are complete only once the function returns.
 */
#include "payments/medios_pago_recibo.h"

#include "db/db_dll.h"

namespace IMP_Recibos {

void ObtieneMediosDePagoRecibo(const QString &TC, const QString &IdComprobante, Moneda &Efectivo,
                               Moneda &Tarjeta, QString &DescEfectivo, QString &DescTarjeta,
                               QString &DescOtros, Moneda &Otros, QString &DescCheque, Moneda &Cheque)
{
    // Reset before the first read: a document with no receipt returns early, and the sums below
    // add onto these values.
    Efectivo = Tarjeta = Otros = Cheque = Moneda();
    DescEfectivo.clear();
    DescTarjeta.clear();
    DescOtros.clear();
    DescCheque.clear();
    const QString recibo = TC.trimmed().compare(u"FP", Qt::CaseInsensitive) == 0 ? QStringLiteral("CBFP")
                                                                                 : QStringLiteral("CBCT");
    const QString id = IdComprobante.trimmed();
    ADODB::Connection &cn = gDB_Dll().gCnn();
    // The identifier is cut by position: "000100000042B" gives branch "0001", number "00000042"
    // and letter "B".
    auto ap = cn.Execute(
        QStringLiteral("SELECT TOP 1 SUCURSAL, NUMERO, LETRA FROM MV_APLICACION WHERE TC = ? AND "
                       "SUCURSAL_ORIGEN = ? AND NUMERO_ORIGEN = ? AND LETRA_ORIGEN = ? ORDER BY ID"),
        {Valor(recibo), Valor(id.mid(0, 4)), Valor(id.mid(4, 8)), Valor(id.mid(12, 1))});
    if (!ap || ap->Eof())
        return;
    const Valor suc = ap->Fields(0).Value(), nro = ap->Fields(1).Value(), letra = ap->Fields(2).Value();
    auto rs = cn.Execute(
        QStringLiteral("SELECT a.IMPORTE, c.MEDIODEPAGO, a.[DEBE-HABER], c.DESCRIPCION FROM "
                       "MV_ASIENTOS a INNER JOIN MA_CUENTAS c ON a.CUENTA = c.CODIGO WHERE a.TC = ? "
                       "AND a.SUCURSAL = ? AND a.NUMERO = ? AND a.LETRA = ? AND c.MEDIODEPAGO IS NOT "
                       "NULL ORDER BY a.ID"),
        {Valor(recibo), suc, nro, letra});
    struct Clase {
        Moneda &importe;
        QString &descripcion;
        QString referencia;
        const char *generica;
    };
    Clase clases[] = {{Efectivo, DescEfectivo, {}, "EFECTIVO"},
                      {Tarjeta, DescTarjeta, {}, "TARJETA"},
                      {Cheque, DescCheque, {}, "CHEQUE"},
                      {Otros, DescOtros, {}, "OTROS"}};
    for (; rs && !rs->Eof(); rs->MoveNext()) {
        const QString medio = rs->Fields(1).Value().textoNoNulo().trimmed();
        if (medio.isEmpty())
            continue; // an account without a payment kind is no payment means
        // A reference, not a copy: the text kept in referencia must last from one row to the next.
        Clase &k = medio.compare(u"EF", Qt::CaseInsensitive) == 0   ? clases[0]
                   : medio.compare(u"TJ", Qt::CaseInsensitive) == 0 ? clases[1]
                   : medio.compare(u"CH", Qt::CaseInsensitive) == 0 ? clases[2]
                                                                    : clases[3];
        // A line with no amount counts as zero but still takes part in the description.
        const Valor v = rs->Fields(0).Value();
        const Moneda importe = v.esNull() || v.esEmpty() ? Moneda() : v.CCur();
        if (rs->Fields(2).Value().textoNoNulo().trimmed().compare(u"D", Qt::CaseInsensitive) == 0)
            k.importe += importe;
        else
            k.importe -= importe;
        // Two lines on "CAJA" leave "CAJA"; a "CAJA" line followed by a "VALES" line, both cash,
        // leaves "EFECTIVO".
        const QString descripcion = rs->Fields(3).Value().textoNoNulo();
        if (k.referencia.isEmpty())
            k.referencia = descripcion;
        k.descripcion = descripcion.compare(k.referencia, Qt::CaseInsensitive) == 0
                            ? descripcion
                            : QString::fromLatin1(k.generica);
    }
}

} // namespace IMP_Recibos
