// The stock reservations of a saved sales document and the finishing of its prepared order.

#include "sales/escritura/reservas_cpte.h"

#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "document/servicios/clscmncptes.h"
#include "platform/tozijix2.h"
#include "sales/arranque/ayudas_ventas.h"
#include "sales/encabezado/soporte_ventas.h"
#include "startup/configuracion.h"
#include "util/errores.h"
#include "util/formato.h"
#include "util/soporte.h"

#include <initializer_list>

namespace Ventas {

namespace {

using AyudasVentas::Numero;
using AyudasVentas::Texto;
using AyudasVentas::unoDeRecortado;

// A text fitted to its column: the code's stored form, never longer than the width.
QString ajustado(const QString &texto, int ancho)
{
    return ToziJix2::CortaTexto(ToziJix2::FormatoCodigo(texto, ancho), ancho);
}

QString literalTexto(const QString &t)
{
    return DB_Dll::SQLValue(Valor(t), Texto);
}

QString numeroSql(const QString &t)
{
    return DB_Dll::SQLValue(Valor(t.trimmed()), Numero);
}

// One insert; the values in the order of the columns.
QString insercion(const QStringList &valores)
{
    return QStringLiteral("INSERT INTO V_MV_RESERVAS (IDDEPOSITO,IDPREPARACION,TC,IDCOMPROBANTE,IDARTICULO,"
                          "IDUNIDAD,CANTIDAD,nrolote,idunidadbase,cantidadud,equiv_udbase) VALUES (") +
           valores.join(u',') + u')';
}

using AyudasVentas::agrega;
using AyudasVentas::celda;

// The order's rows copied under this document's key.
void pasaReservasDelPedido(ADODB::Guion &lista, const QString &TC, const QString &SucNroLetra,
                           const QString &AP_TC, const QString &AP_SucNroLetra)
{
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    QString sql = QStringLiteral("SELECT * FROM V_MV_RESERVAS WHERE TC = ") + literalTexto(AP_TC) +
                  QStringLiteral(" AND IDCOMPROBANTE = ") + literalTexto(AP_SucNroLetra);
    db.AbrirRecordset(sql, rs);
    auto valor = [&rs](const char *columna) { return rs.Fields(QLatin1String(columna)).Value(); };
    while (!rs.Eof()) {
        const QString preparacion =
            Moneda::desdeTexto(ToziJix2::ValorNoNulo(valor("IdPreparacion")).textoNoNulo()).textoInvariante();
        agrega(lista,
               insercion(
                   {DB_Dll::SQLValue(valor("IdDeposito"), Texto), preparacion, literalTexto(TC),
                    literalTexto(SucNroLetra), DB_Dll::SQLValue(valor("IdArticulo"), Texto),
                    DB_Dll::SQLValue(valor("IdUnidad"), Texto), DB_Dll::SQLValue(valor("Cantidad"), Numero),
                    DB_Dll::SQLValue(valor("NroLote"), Texto), DB_Dll::SQLValue(valor("IdUnidadBase"), Texto),
                    DB_Dll::SQLValue(valor("CantidadUd"), Numero),
                    DB_Dll::SQLValue(valor("Equiv_UDBase"), Numero)}));
        rs.MoveNext();
    }
    db.CierraRecordset(rs);
}

// The reservations of the article lines.
void reservasDeLineas(EstadoReservas &e, ADODB::Guion &lista, const QString &TC, const QString &SucNroLetra)
{
    QString deposito = e.IdDeposito.trimmed();
    if (deposito.isEmpty())
        deposito = ModGlobal::Cfg(QStringLiteral("DEPOSITODEFAULT"));
    deposito = ajustado(deposito, 4);
    if (!e.MSFlexGrid2)
        return;
    GrillaFlex &g = *e.MSFlexGrid2;
    const int filas = g.Rows();
    for (int fila = 1; fila < filas; ++fila) {
        for (const int col : {ColArticulo::Perecedero, ColArticulo::PideTalle})
            if (celda(g, fila, col).isEmpty())
                g.setTextMatrix(fila, col, QStringLiteral("0"));
        const QString articulo = literalTexto(ajustado(celda(g, fila, ColArticulo::Codigo), 25));
        const QString unidad = literalTexto(ajustado(celda(g, fila, ColArticulo::Unidad), 4));
        const QString unidadBase = literalTexto(ajustado(celda(g, fila, ColArticulo::UnidadBase), 4));
        const QString cantidadUd = numeroSql(celda(g, fila, ColArticulo::CantidadConsulta));
        const QString equivalencia = numeroSql(celda(g, fila, ColArticulo::Coeficiente));
        const bool conLotes = celda(g, fila, ColArticulo::PideLote) == u"1" ||
                              ModGlobal::TextoABooleano(celda(g, fila, ColArticulo::Perecedero)) ||
                              (ModGlobal::TextoABooleano(celda(g, fila, ColArticulo::PideTalle)) &&
                               !celda(g, fila, ColArticulo::NroLote).trimmed().isEmpty());
        if (!conLotes) {
            const Moneda cantidad = ToziJix2::TextoAImporte(celda(g, fila, ColArticulo::Cantidad));
            if (cantidad != Moneda())
                agrega(lista, insercion({literalTexto(deposito), QStringLiteral("NULL"), literalTexto(TC),
                                         literalTexto(SucNroLetra), articulo, unidad,
                                         DB_Dll::SQLValue(Valor(cantidad.texto()), Numero),
                                         QStringLiteral("NULL"), unidadBase, cantidadUd, equivalencia}));
            continue;
        }
        const QString listaLotes = celda(g, fila, ColArticulo::NroLote);
        QStringList lotes, cantidades;
        ClsCmnCptes::DescomponeSerieLote(listaLotes, lotes);
        ClsCmnCptes::DescomponeSerieLote(celda(g, fila, ColArticulo::NroSerie), cantidades);
        QStringList nombres{QString()};
        QList<Moneda> sumas{Moneda()};
        const int cuantos = int(lotes.size()) - 1;
        for (int i = 0; i <= cuantos; ++i) {
            // A lote without its quantity item counts 0.
            const Moneda cantidad = i < cantidades.size() ? ToziJix2::TextoAImporte(cantidades[i]) : Moneda();
            const QString lote = ClsCmnCptes::ExtraeSerieLote(listaLotes, i + 1);
            const int j = ModGlobal::BuscaEnArreglo(nombres, lote);
            if (j >= 0) {
                sumas[j] += cantidad;
            } else {
                nombres << lote;
                sumas << cantidad;
            }
        }
        QString sentencias;
        for (qsizetype j = 1; j < nombres.size(); ++j) {
            if (sumas[j] == Moneda())
                continue;
            const QString lote = ajustado(nombres[j].remove(QChar(0xFF)), 25);
            sentencias += QStringLiteral("\r\n") +
                          insercion({literalTexto(deposito), QStringLiteral("NULL"), literalTexto(TC),
                                     literalTexto(SucNroLetra), articulo, unidad,
                                     DB_Dll::SQLValue(Valor(sumas[j].texto()), Numero), literalTexto(lote),
                                     unidadBase, cantidadUd, equivalencia});
        }
        agrega(lista, sentencias);
    }
}

} // namespace

void GeneraReservas(EstadoReservas &e, ADODB::Guion &ListaDeSentencias, const QString &TC,
                    const QString &SucNroLetra, const QString &AP_TC, const QString &AP_SucNroLetra)
{
    const bool delPedido = unoDeRecortado(TC, {"RM", "FP", "FC"}) && unoDeRecortado(AP_TC, {"NP"});
    const bool reparto = e.ChkReparto != 0;
    const QString borrado = QStringLiteral("DELETE V_MV_RESERVAS WHERE TC = ") + literalTexto(AP_TC) +
                            QStringLiteral(" AND IDCOMPROBANTE = ") + literalTexto(AP_SucNroLetra);
    if (delPedido) {
        if (reparto)
            pasaReservasDelPedido(ListaDeSentencias, TC, SucNroLetra, AP_TC, AP_SucNroLetra);
        agrega(ListaDeSentencias, borrado);
    } else if (!unoDeRecortado(AP_TC, {"NP"}) && reparto) {
        reservasDeLineas(e, ListaDeSentencias, TC, SucNroLetra);
    }
}

void VerificaFinNPPreparada(const EstadoReservas &e, const QString &AP_TC, const QString &TC,
                            const QString &AP_SucNroLetra)
{
    if (!e.mFacturaNPPreparadas)
        return;
    if (!unoDeRecortado(AP_TC, {"NP"}) || AP_SucNroLetra.isEmpty() ||
        !unoDeRecortado(TC, {"FC", "FP", "TK", "TKFC", "RM"}))
        return;
    const QString donde = QStringLiteral(" WHERE TC = ") +
                          literalTexto(ToziJix2::CodigoTipoComprobante(AP_TC.trimmed())) +
                          QStringLiteral(" AND IDCOMPROBANTE = ") + literalTexto(AP_SucNroLetra);
    ModGlobal::Trampa t{QString()};
    bool pendiente = true;
    t.paso([&] {
        DB_Dll &db = gDB_Dll();
        ADODB::Recordset rs;
        QString sql = QStringLiteral("SELECT * FROM V_MV_CPTEINSUMOS") + donde +
                      QStringLiteral(" AND CANTIDADAFACTURAR > 0");
        db.AbrirRecordset(sql, rs);
        pendiente = !rs.Eof();
        db.CierraRecordset(rs);
    });
    if (t.abandonada() || pendiente)
        return;
    t.paso([&] {
        QString sql = QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 1") + donde;
        long filas = 0;
        gDB_Dll().EjecutaConsultaSQL(sql, filas);
    });
}

} // namespace Ventas
