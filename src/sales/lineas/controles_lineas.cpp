#include "sales/lineas/controles_lineas.h"

#include "db/db_dll.h"
#include "document/grilla/grilla_flex.h"
#include "platform/ado/ado.h"
#include "platform/tozijix2.h"
#include "platform/ui/dialogos.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/soporte_ventas.h"
#include "sales/encabezado/encabezado_ventas.h"
#include "util/avisoprogreso.h"

namespace Ventas {

namespace {

using AyudasVentas::igual;
using AyudasVentas::textoCampo;

// The family row of a code: found, and its MkBase as a number.
struct Familia {
    bool hallada = false;
    Moneda markUp;
};

Familia leeFamilia(DB_Dll &db, const QString &codigo)
{
    QString sql =
        QStringLiteral("SELECT idfamilia, MkBase FROM v_ta_familias WHERE idfamilia = ? ORDER BY idfamilia");
    ADODB::Recordset rs;
    db.AbrirRecordsetConParametros(sql, rs, {Valor(codigo)});
    Familia r;
    if (rs.State() == ADODB::adStateOpen && !rs.Eof()) {
        r.hallada = true;
        r.markUp =
            MarkUpDeTexto(ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("MkBase")).Value()).textoNoNulo());
    }
    db.CierraRecordset(rs);
    return r;
}

} // namespace

bool DatosValidos2(EstadoVentas &f, GrillaFlex &MSFlexGrid2, const AnalizaPrecioForzado &analiza)
{
    GrillaFlex &g = MSFlexGrid2;
    f.mHayError = false;
    f.mValidacionFinal = true;
    // The pass's flag goes down on every way out, an analysis that raises included.
    struct Fin {
        bool &bandera;
        ~Fin() { bandera = false; }
    } fin{f.mValidacionFinal};

    for (int fila = 1; fila < g.Rows(); ++fila) {
        g.setRow(fila);
        if (g.TextMatrix(fila, ColCodigo).isEmpty())
            continue;
        if (g.TextMatrix(fila, ColExento) == QStringLiteral("1"))
            g.setTextMatrix(fila, ColAlicIva, QStringLiteral("0"));
        if (ToziJix2::ValorNumero(g.TextMatrix(fila, ColCantidad)) == Moneda())
            continue;
        QString motivo;
        if (analiza)
            analiza(motivo);
        if (!motivo.isEmpty()) {
            f.mHayError = true;
            Dialogos::MsgBox(QStringLiteral("Articulo: ") + g.TextMatrix(fila, ColCodigo).trimmed() + u' ' +
                                 g.TextMatrix(fila, ColDescripcion).trimmed() + QStringLiteral("\r\n") +
                                 motivo,
                             vbInformation + vbOKOnly, QStringLiteral("Aviso al Operador!"));
            break;
        }
    }
    return !f.mHayError;
}

void LimpiarGrid(GrillaFlex &MSFlexGrid2, BanderasLineas &b)
{
    GrillaFlex &g = MSFlexGrid2;
    for (int fila = 1; fila < g.Rows(); ++fila) {
        b.mRecorriendoGrilla = true;
        g.setRow(fila);
        g.setCol(ColCantidad);
        const QString codigo = g.TextMatrix(fila, ColCodigo);
        if (codigo.isEmpty() || codigo == QStringLiteral("***") || codigo == QStringLiteral("**") ||
            codigo == QStringLiteral("*"))
            continue;
        if (ToziJix2::ValorNumero(g.TextMatrix(fila, ColCantidad)) != Moneda())
            continue;
        for (int col : {ColCodigo, ColDescripcion, ColPrecio, ColTotal})
            g.setTextMatrix(fila, col, QString());
    }
    b.mRecorriendoGrilla = false;
}

Moneda MarkUpDeTexto(const QString &texto)
{
    return Moneda::desdeDouble(Valor::Val(texto));
}

void ValidaFamilia(EstadoVentas &f, GrillaFlex &MSFlexGrid2, BanderasLineas &b, const AjustesFamilia &a,
                   DB_Dll &db)
{
    GrillaFlex &g = MSFlexGrid2;
    const int actual = g.Row();
    const QString tipo = f.FNTC();

    // Orders to the distribution centre keep to one family.
    if (igual(textoCampo(f, QStringLiteral("CUENTA")).trimmed(), a.mCuentaCtroDist) &&
        igual(tipo, QStringLiteral("NP")) && a.mNPReposicionFiltro) {
        const QString F = g.TextMatrix(actual, ColFamilia).trimmed();
        for (int fila = 1; fila < g.Rows(); ++fila) {
            const QString G = g.TextMatrix(fila, ColFamilia).trimmed();
            if (G.isEmpty() || igual(G, F))
                continue;
            bool rechazo = F.size() < 6 || G.size() < 6;
            if (!rechazo && !igual(F.left(6), G.left(6))) {
                rechazo = true;
                if (b.mCargaPorPrograma)
                    AvisosProgreso::actual().CartelCerrar();
            }
            if (rechazo) {
                b.mMezclaFamilias = true;
                Dialogos::MsgBox(
                    QStringLiteral("La configuracion del sistema le impide mezclar Familias en la "
                                   "misma Nota de Pedido al Centro de Distribucion"),
                    vbOKOnly);
                f.mHayError = true;
                break;
            }
        }
    }

    // The family's base mark-up.
    if (!igual(tipo, QStringLiteral("NC")) && a.mMarkUpBase && !f.mSoloNotasPedidoCD &&
        !EsModoProveedores(f)) {
        QString F = g.TextMatrix(actual, ColFamilia).trimmed();
        Moneda markUp;
        const Familia propia = leeFamilia(db, F);
        if (propia.hallada) {
            markUp = propia.markUp;
            while (markUp == Moneda() && !F.isEmpty()) {
                F.chop(1);
                if (F.isEmpty())
                    break;
                const Familia padre = leeFamilia(db, F);
                if (padre.hallada) {
                    markUp = padre.markUp;
                    if (markUp > Moneda())
                        break;
                }
            }
        }
        g.setTextMatrix(actual, ColMarkUp, markUp.texto());
    }
}

bool EsEgresoStock(EstadoVentas &f, const QString &TC, const LectorAjuste &cfg)
{
    const QString tc = TC.trimmed().toUpper();
    if (tc == QStringLiteral("RM") || tc == QStringLiteral("ND") || tc == QStringLiteral("FP"))
        return true;
    if (tc == QStringLiteral("NC") || tc == QStringLiteral("NCFP") || tc == QStringLiteral("NP"))
        return false;
    if (tc != QStringLiteral("FC") && tc != QStringLiteral("TK") && tc != QStringLiteral("TKFC"))
        return true;

    const QString actual = f.FNTC().trimmed().toUpper();
    const bool aplica =
        !(textoCampo(f, QStringLiteral("AP_SUCURSAL")) + textoCampo(f, QStringLiteral("AP_NUMERO")) +
          textoCampo(f, QStringLiteral("AP_LETRA")))
             .trimmed()
             .isEmpty() &&
        (actual == QStringLiteral("FC") || actual == QStringLiteral("TKFC") ||
         actual == QStringLiteral("TK") || actual == QStringLiteral("FP"));
    if (!aplica)
        return true;
    const QString origen = f.lblTC.trimmed();
    if (igual(origen, QStringLiteral("RM")))
        return !igual(cfg ? cfg(QStringLiteral("DescargaStockRemitos")) : QString(), QStringLiteral("SI"));
    if (igual(origen, QStringLiteral("OT")))
        return false;
    return true;
}

} // namespace Ventas
