#include "sales/escritura/constructora.h"

#include "db/db_dll.h"
#include "platform/errorvb.h"
#include "platform/ui/botones_vb.h"
#include "platform/valor.h"

namespace ModConstructora {

namespace {

// A price of the master: 0 when it is empty or the article is missing.
double precio(const Valor &v)
{
    if (v.esNull() || v.esEmpty())
        return 0.0;
    return v.esTexto() ? Valor::Val(v.texto()) : v.CDbl();
}

} // namespace

void ActualizaPreciosInsumos(const QString &TC, const QString &IdComprobante, bool Preguntar,
                             Ventas::OperadorGrabacion &operador)
{
    if (Preguntar &&
        operador.Mensaje(
            QStringLiteral("¿Desea actualizar los importes de materiales y mano de obra? Se tomarán "
                           "los actuales, lo que modificará los cargados originalmente."),
            vbYesNo + vbInformation, QStringLiteral("Aviso")) == vbNo)
        return;
    ADODB::Connection &cn = gDB_Dll().gCnn();
    ADODB::Guion guion;
    {
        ADODB::Recordset rs;
        rs.Open(QStringLiteral(
                    "SELECT a.id,a.tc,a.idcomprobante,b.precio7,b.precio8 FROM V_MV_CPTEINSUMOS a LEFT "
                    "JOIN V_MA_ARTICULOS b ON a.idarticulo=b.idarticulo WHERE a.TC = ? AND "
                    "a.IDCOMPROBANTE = ?"),
                cn, {Valor(TC), Valor(IdComprobante)});
        for (; !rs.Eof(); rs.MoveNext())
            guion << ADODB::Sentencia{
                QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET espesor = ?, ancho = ? WHERE ID = ?"),
                {Valor(precio(rs.Fields(QStringLiteral("precio8")).Value())),
                 Valor(precio(rs.Fields(QStringLiteral("precio7")).Value())),
                 rs.Fields(QStringLiteral("id")).Value()}};
        rs.Close();
    }
    if (guion.isEmpty())
        return;
    try {
        ADODB::Transaccion tx(cn);
        cn.Execute(guion);
        tx.commit();
    } catch (const ErrorVB &e) {
        operador.Mensaje(e.Description, vbCritical, QStringLiteral("Aviso"));
    }
}

} // namespace ModConstructora
