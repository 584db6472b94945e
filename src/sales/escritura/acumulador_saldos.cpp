// The balance accumulator of the customer accounts and their sellers.

#include "sales/escritura/acumulador_saldos.h"

#include "db/db_dll.h"
#include "document/servicios/clscmncptes.h"
#include "document/totales/clstotales.h"
#include "platform/tozijix2.h"
#include "sales/comun/soporte_ventas.h"
#include "startup/empresa.h"

namespace Ventas {

namespace {

// Adds A to the row of the account and seller, or makes the row with A. The key's values are cast to
// the columns' types: the rewrite for the engine takes them as text keys.
ADODB::Sentencia sumaOInserta(const QString &cuenta, const QString &vendedor, const Moneda &A)
{
    return {QStringLiteral("MERGE INTO MA_CUENTAS_SALDOS WITH (HOLDLOCK) AS S USING (SELECT CAST(? AS "
                           "varchar(15)) AS cuenta, CAST(? AS varchar(4)) AS idvendedor, ? AS SALDO) AS N ON "
                           "S.cuenta = N.cuenta AND S.idvendedor = N.idvendedor "
                           "WHEN MATCHED THEN UPDATE SET SALDO = S.SALDO + N.SALDO "
                           "WHEN NOT MATCHED THEN INSERT (cuenta, SALDO, idvendedor) "
                           "VALUES (N.cuenta, N.SALDO, N.idvendedor);"),
            {Valor(cuenta), Valor(vendedor), Valor(A)}};
}

void bloque(ADODB::Guion &lista, const QString &cuenta, const QString &vendedor, const Moneda &A)
{
    lista << sumaOInserta(cuenta, QString(), A);
    if (!vendedor.isEmpty())
        lista << sumaOInserta(cuenta, vendedor, A);
    lista << ADODB::Sentencia{};
}

} // namespace

void ActualizaAcumulador(const DocumentoVenta &d, ADODB::Guion &ListaDeSentencias, const QString &TC)
{
    if (!ModGlobal::gUsaServidorTPV)
        return;
    const QString &cuenta = d.cliente.cuenta;
    QString vendedor = d.encabezado.vendedor.trimmed();
    if (!vendedor.isEmpty())
        vendedor = ToziJix2::CortaTexto(ToziJix2::FormatoCodigo(vendedor, 4), 4);
    ClsCmnCptes cmn;
    const Moneda A = d.totales.total * std::int64_t(cmn.ObtieneSignoComprobante(TC, true));
    bloque(ListaDeSentencias, cuenta, vendedor, A);
    if (d.totales.cobrado == Moneda())
        return;
    bloque(ListaDeSentencias, cuenta, vendedor, -d.totales.cobrado);
}

} // namespace Ventas
