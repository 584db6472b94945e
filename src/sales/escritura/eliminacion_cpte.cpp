// The deletes of a changed document's stored rows and of a retired proforma's entry, stock and
// applications.

#include "sales/escritura/eliminacion_cpte.h"

#include "db/db_dll.h"
#include "sales/comun/ayudas_ventas.h"

namespace Ventas {

namespace {

using AyudasVentas::igualRecortado;

// Only the table name is joined to the text, and the callers here pass literals; the type and the
// identifier are bound in the order of the two marks.
ADODB::Sentencia porClave(const char *tabla, const QString &TC, const QString &K)
{
    return {QStringLiteral("DELETE ") + QLatin1String(tabla) +
                QStringLiteral(" WHERE TC = ? AND IDCOMPROBANTE = ?"),
            {Valor(TC), Valor(K)}};
}

} // namespace

// The deletes are gathered apart and put in front of what Guion already holds, so that they come
// before the document's new rows. Appended instead, they would remove the rows just written under
// the same key.
void SqlEliminaCpte(const BanderasLanzamiento &f, const QString &TC, const QString &IdCargado,
                    ADODB::Guion &Guion)
{
    const QString K = IdCargado.trimmed();
    ADODB::Guion borrado;
    // Reservations, stock and the accounting entry are deleted only for changed delivery notes and
    // invoices; a changed order or reception loses just the four document tables below.
    if (f.mModificacionRemitos || f.mModificacionFacturas) {
        borrado << porClave("V_MV_RESERVAS", TC, K) << porClave("V_MV_STOCK", TC, K);
        // MV_ASIENTOS keeps the identifier in three columns, so "000100000123B" is split into
        // "0001", "00000123" and "B". K is trimmed first because a leading blank would shift every
        // cut.
        borrado << ADODB::Sentencia{
            QStringLiteral("DELETE MV_ASIENTOS WHERE TC = ? AND SUCURSAL = ? AND NUMERO = ? AND LETRA = ?"),
            {Valor(TC), Valor(K.mid(0, 4)), Valor(K.mid(4, 8)), Valor(K.mid(12, 1))}};
    }
    for (const char *tabla : {"V_MV_CPTE_OBSERV", "V_MV_CPTETAREAS", "V_MV_CPTEINSUMOS", "V_MV_CPTE"})
        borrado << porClave(tabla, TC, K);
    Guion = borrado + Guion;
}

// With none of the four flags set, Guion is left as it was.
void EliminaCpteModificado(const BanderasLanzamiento &f, const QString &TC, const QString &IdCargado,
                           ADODB::Guion &Guion)
{
    if (f.mModificacionRemitos || f.mModificacionFacturas)
        SqlEliminaCpte(f, TC, IdCargado, Guion);
    if (f.mModificacionPedidos)
        SqlEliminaCpte(f, TC, IdCargado, Guion);
    if (f.mModificacionRecepcion)
        SqlEliminaCpte(f, TC, IdCargado, Guion);
}

// Acts only when an invoice "FC" is made from a proforma "FP". Unlike SqlEliminaCpte it appends,
// so these deletes follow the statements already in the list, and the key is the proforma's, not
// the invoice's.
void GeneraScriptFP(ADODB::Guion &ListaDeSentencias, const QString &TC, const QString &AP_TC,
                    const QString &AP_SucNroLetra)
{
    if (!igualRecortado(AP_TC, "FP") || !igualRecortado(TC, "FC"))
        return;
    const QString &P = AP_SucNroLetra;
    const QList<Valor> clave{Valor(AP_TC.trimmed()), Valor(P.mid(0, 4)), Valor(P.mid(4, 8)),
                             Valor(P.mid(12, 1))};
    ListaDeSentencias << ADODB::Sentencia{
        QStringLiteral("DELETE MV_ASIENTOS where TC = ? AND  sucursal = ? AND  numero = ? AND  letra = ?"),
        clave};
    ListaDeSentencias << ADODB::Sentencia{
        QStringLiteral("DELETE V_MV_STOCK where TC = ? AND  IDCOMPROBANTE  = ? "),
        {Valor(AP_TC.trimmed()), Valor(P)}};
    // Applications whose TCO_ORIGEN is 'FC' are kept. A Null origin is kept too, since in SQL a
    // comparison with Null is not true.
    ListaDeSentencias << ADODB::Sentencia{
        QStringLiteral("DELETE MV_APLICACION where TC = ? AND sucursal = ? AND "
                       "numero = ? AND letra = ? AND TCO_ORIGEN <> 'FC'"),
        clave};
}

} // namespace Ventas
