// A document type's flags for the save and the discount of a document with its taxes.
#include "sales/escritura/datos_cpte.h"

#include "db/db_dll.h"
#include "platform/tozijix2.h"
#include "sales/comun/documento_venta.h"
#include "util/soporte.h"

namespace Ventas {

// The four flags are written only when the type has a row, so a caller that gets False still holds
// whatever it passed in. TC is normalised in place before the query and therefore changes even for
// an unknown type.
bool DatosCpte(QString &TC, bool &GeneraAsientoVadoza, bool &DescargaStock, bool &AfectaLibroDeIVA,
               bool &EsDebito)
{
    TC = ToziJix2::CodigoTipoComprobante(TC.trimmed());
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    QString sql = QStringLiteral("select * from v_ta_cpte where codigo = ?");
    db.AbrirRecordsetConParametros(sql, rs, {Valor(TC)});
    const bool existe = !rs.Eof();
    if (existe) {
        auto texto = [&rs](const char *columna) {
            return ToziJix2::ValorNoNulo(rs.Fields(QLatin1String(columna)).Value()).textoNoNulo().trimmed();
        };
        // DebeHaber decides three flags: "D" gives an entry, the VAT book and the debit side; "H"
        // gives the first two and EsDebito False; blank gives none.
        const QString debeHaber = texto("DebeHaber");
        GeneraAsientoVadoza = !debeHaber.isEmpty();
        DescargaStock = !texto("ES").isEmpty();
        AfectaLibroDeIVA = GeneraAsientoVadoza;
        EsDebito = debeHaber.compare(QStringLiteral("D"), Qt::CaseInsensitive) == 0;
    }
    db.CierraRecordset(rs);
    return existe;
}

Moneda fnImpDtoConIVA(const TotalesVenta &t)
{
    // With articulos 100, ivaArticulos 21, total 108.90 and the rest zero, this gives 12.10.
    return t.articulos + t.servicios + t.otros + t.ivaArticulos + t.ivaOtros + t.impuestoInterno - t.itc +
           t.percepcionIva + t.percepcionIB - t.total;
}

} // namespace Ventas
