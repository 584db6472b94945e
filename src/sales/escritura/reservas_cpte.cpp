// The stock reservations of a saved sales document and the finishing of its prepared order.

#include "sales/escritura/reservas_cpte.h"

#include "db/cierre_recordset.h"
#include "db/db_dll.h"
#include "db/fila_sql.h"
#include "platform/tozijix2.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/soporte_ventas.h"
#include "startup/configuracion.h"
#include "util/errores.h"
#include "util/formato.h"
#include "util/soporte.h"

#include <initializer_list>

namespace Ventas {

namespace {

using AyudasVentas::unoDeRecortado;

// A text fitted to its column: the code's stored form, never longer than the width.
QString ajustado(const QString &texto, int ancho)
{
    // The cut comes last, so the width holds whatever length the fitted code has.
    return ToziJix2::CortaTexto(ToziJix2::FormatoCodigo(texto, ancho), ancho);
}

// An amount as a number column takes it: none is 0, a text is read as the operator wrote it.
Valor importe(const Valor &v)
{
    // Tested before any conversion, so a reservation row without a quantity is copied with 0 and
    // not with Null.
    if (v.esNull() || v.esEmpty())
        return Valor(Moneda());
    return Valor(v.esTexto() ? ToziJix2::TextoAImporte(v.texto()) : v.CCur());
}

// A value read for a text column, as it was read (a Null stays Null).
Valor texto(const Valor &v)
{
    return v.esNull() ? Valor::Null() : Valor(v.textoNoNulo());
}

// One reservation row; the values in the order of the columns.
ADODB::Sentencia insercion(const QList<Valor> &valores)
{
    // Values are paired with these names by position alone. A caller must pass them in this order
    // and never more than the array holds; moving a name here means moving the value in every
    // call.
    static const char *const columnas[] = {"IDDEPOSITO",   "IDPREPARACION", "TC",          "IDCOMPROBANTE",
                                           "IDARTICULO",   "IDUNIDAD",      "CANTIDAD",    "nrolote",
                                           "idunidadbase", "cantidadud",    "equiv_udbase"};
    FilaSql fila;
    for (qsizetype i = 0; i < valores.size(); ++i)
        fila.valor(columnas[i], valores[i]);
    return fila.insercion(QStringLiteral("V_MV_RESERVAS"));
}

using AyudasVentas::agrega;

// The order's rows copied under this document's key.
void pasaReservasDelPedido(ADODB::Guion &lista, const QString &TC, const QString &SucNroLetra,
                           const QString &AP_TC, const QString &AP_SucNroLetra)
{
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    CierreRecordset cierre(rs, db);
    // The order's rows are read now, while the script is being built, and their values are bound
    // into the new inserts. The copy therefore does not depend on the rows still being there when
    // the script runs.
    QString sql = QStringLiteral("SELECT * FROM V_MV_RESERVAS WHERE TC = ? AND IDCOMPROBANTE = ?");
    db.AbrirRecordsetConParametros(sql, rs, {Valor(AP_TC), Valor(AP_SucNroLetra)});
    auto valor = [&rs](const char *columna) { return rs.Fields(QLatin1String(columna)).Value(); };
    while (!rs.Eof()) {
        const Moneda preparacion =
            Moneda::desdeTexto(ToziJix2::ValorNoNulo(valor("IdPreparacion")).textoNoNulo());
        // Only the document key changes, to this document's type and number; deposit, article,
        // units, lote and quantities are carried over from the order's row.
        agrega(lista,
               insercion({texto(valor("IdDeposito")), Valor(preparacion), Valor(TC), Valor(SucNroLetra),
                          texto(valor("IdArticulo")), texto(valor("IdUnidad")), importe(valor("Cantidad")),
                          texto(valor("NroLote")), texto(valor("IdUnidadBase")), importe(valor("CantidadUd")),
                          importe(valor("Equiv_UDBase"))}));
        rs.MoveNext();
    }
}

// The reservations of the article lines.
void reservasDeLineas(const DocumentoVenta &d, ADODB::Guion &lista, const QString &TC,
                      const QString &SucNroLetra)
{
    // One deposit serves all the lines: the header's or, when that is blank, the configured
    // default. It is fitted after the choice so that both sources end up in the same form.
    QString deposito = d.encabezado.deposito.trimmed();
    if (deposito.isEmpty())
        deposito = ModGlobal::Cfg(QStringLiteral("DEPOSITODEFAULT"));
    deposito = ajustado(deposito, 4);
    for (const LineaArticuloVenta &l : d.articulos) {
        const Valor articulo(ajustado(l.codigo, 25));
        const Valor unidad(ajustado(l.unidad, 4));
        const Valor unidadBase(ajustado(l.unidadBase, 4));
        const Valor cantidadUd(l.cantidadConsulta);
        const Valor equivalencia(l.cantidadUd);
        // A line not reserved by lote gives a single row with a Null lote and the line's whole
        // quantity. One reserved by lote takes its quantities from its lotes, and its own quantity
        // is not looked at.
        if (!l.reservaPorLote) {
            if (l.cantidad != Moneda())
                agrega(lista, insercion({Valor(deposito), Valor::Null(), Valor(TC), Valor(SucNroLetra),
                                         articulo, unidad, Valor(l.cantidad), Valor::Null(), unidadBase,
                                         cantidadUd, equivalencia}));
            continue;
        }
        for (const LoteVenta &lote : l.lotesReserva) {
            if (lote.cantidad == Moneda())
                continue;
            // The character 0xFF is removed from the lote name before fitting, so it neither
            // reaches the column nor uses up one of its 25 places. The removal works on a copy
            // because it changes the text in place and the document is read-only here.
            agrega(lista, insercion({Valor(deposito), Valor::Null(), Valor(TC), Valor(SucNroLetra), articulo,
                                     unidad, Valor(lote.cantidad),
                                     Valor(ajustado(QString(lote.lote).remove(QChar(0xFF)), 25)), unidadBase,
                                     cantidadUd, equivalencia}));
        }
    }
}

} // namespace

void GeneraReservas(const DocumentoVenta &d, ADODB::Guion &ListaDeSentencias, const QString &TC,
                    const QString &SucNroLetra, const QString &AP_TC, const QString &AP_SucNroLetra)
{
    // An order taken into any other type, such as "TK", meets neither branch below, so no
    // statement is added and the order's reservations stay.
    const bool delPedido = unoDeRecortado(TC, {"RM", "FP", "FC"}) && unoDeRecortado(AP_TC, {"NP"});
    const bool reparto = d.entrega.reparto != 0;
    const ADODB::Sentencia borrado{QStringLiteral("DELETE V_MV_RESERVAS WHERE TC = ? AND IDCOMPROBANTE = ?"),
                                   {Valor(AP_TC), Valor(AP_SucNroLetra)}};
    if (delPedido) {
        // The copy goes before the delete, both in the script and here: if reading the order's
        // rows fails, the error leaves before the delete has been appended.
        if (reparto)
            pasaReservasDelPedido(ListaDeSentencias, TC, SucNroLetra, AP_TC, AP_SucNroLetra);
        agrega(ListaDeSentencias, borrado);
    } else if (!unoDeRecortado(AP_TC, {"NP"}) && reparto) {
        reservasDeLineas(d, ListaDeSentencias, TC, SucNroLetra);
    }
}

void VerificaFinNPPreparada(const DocumentoVenta &d, const QString &AP_TC, const QString &TC,
                            const QString &AP_SucNroLetra)
{
    if (!d.banderas.facturaNPPreparadas)
        return;
    // An empty order number ends it here, before any statement is run with a key that names no
    // order.
    if (!unoDeRecortado(AP_TC, {"NP"}) || AP_SucNroLetra.isEmpty() ||
        !unoDeRecortado(TC, {"FC", "FP", "TK", "TKFC", "RM"}))
        return;
    const QString donde = QStringLiteral(" WHERE TC = ? AND IDCOMPROBANTE = ?");
    const QList<Valor> clave{Valor(ToziJix2::CodigoTipoComprobante(AP_TC.trimmed())), Valor(AP_SucNroLetra)};
    ModGlobal::Trampa t{QString()};
    // Starts as true so that a read that fails and is ignored counts as still pending; the order
    // is then left open and not finished on an unknown state.
    bool pendiente = true;
    t.paso([&] {
        DB_Dll &db = gDB_Dll();
        ADODB::Recordset rs;
        CierreRecordset cierre(rs, db);
        QString sql = QStringLiteral("SELECT * FROM V_MV_CPTEINSUMOS") + donde +
                      QStringLiteral(" AND CANTIDADAFACTURAR > 0");
        // Runs after the commit and so reads the quantities already lowered by the saved lines.
        // With 10 to invoice and 10 taken no row is found and the order can be finished; with 4
        // taken, 6 remain and it stays open.
        db.AbrirRecordsetConParametros(sql, rs, clave);
        pendiente = !rs.Eof();
    });
    // Both an abandoned read and a quantity still to invoice leave the order's header untouched.
    if (t.abandonada() || pendiente)
        return;
    t.paso([&] {
        long filas = 0;
        gDB_Dll().EjecutaSentencia({QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 1") + donde, clave},
                                   filas);
    });
}

} // namespace Ventas
