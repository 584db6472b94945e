// ClsCmnCptes: the stock queries of an article: by warehouse and unit (the balances by unit), by lot,
// serial number and position (the lot and serial stock of STK_SERIES_Y_LOTES), by lot alone, and in
// the base unit beside another unit. Every code reaches the database bound, in its stored form.

#include "document/servicios/clscmncptes.h"
#include "document/servicios/clscmncptes_interno.h"
#include "document/stock/forma_codigo.h"
#include "document/stock/stock.h"
#include "platform/tozijix2.h"
#include "startup/configuracion.h"

#include <QList>

namespace {

constexpr int AnchoLoteSerie = 25;

bool ignorarCriterio(const QString &v)
{
    return v.trimmed().compare(u"Ignorar", Qt::CaseInsensitive) == 0;
}

// A criterion that applies: given (trimmed, not empty) and not "Ignorar".
bool criterioAplica(const QString &v)
{
    return !v.trimmed().isEmpty() && !ignorarCriterio(v);
}

QString articuloDe25(const QString &articulo)
{
    return ToziJix2::CodigoFormateado(articulo.trimmed(), ToziJix2::AnchoCodigoArticulo);
}

QString codigoDe4(const QString &codigo)
{
    return ToziJix2::CodigoFormateado(codigo.trimmed(), 4);
}

QString codigoLote(const QString &lote)
{
    return ToziJix2::FormaCodigo(lote.trimmed(), AnchoLoteSerie);
}

// Opens the query with its values bound; a query that did not open raises, for the caller's trap.
void abrirConsultaStock(ADODB::Recordset &rs, QString sql, const QList<Valor> &valores)
{
    gDB_Dll().AbrirRecordsetConParametros(sql, rs, valores);
    if (rs.State() != ADODB::adStateOpen)
        throw ErrorVB(3704, QStringLiteral("No se pudo leer el stock del artículo."));
}

// The sum named SaldoStock of the query: 0 when it is null.
double saldoStock(const QString &sql, const QList<Valor> &valores)
{
    ADODB::Recordset rs;
    abrirConsultaStock(rs, sql, valores);
    const double r =
        rs.Eof() ? 0 : ToziJix2::TextoANumero(rs.Fields(QStringLiteral("SaldoStock")).Value().textoNoNulo());
    gDB_Dll().CierraRecordset(rs);
    return r;
}

// The base unit of the article (compared trimmed), trimmed; empty when there is no such article.
QString unidadBaseArticulo(const QString &articulo)
{
    ADODB::Recordset rs;
    abrirConsultaStock(
        rs, QStringLiteral("SELECT TOP 1 IdUnidad FROM v_ma_articulos WHERE LTRIM(RTRIM(IdArticulo)) = ?"),
        {Valor(articulo.trimmed())});
    const QString r =
        rs.Eof() ? QString() : rs.Fields(QStringLiteral("IdUnidad")).Value().textoNoNulo().trimmed();
    gDB_Dll().CierraRecordset(rs);
    return r;
}

} // namespace

double ClsCmnCptes::ObtieneStock(const QString &IdArticulo, QString &IdDeposito, const QString &NroLote,
                                 const QString &NroSerie, const QString &IdPosicion, QString &IdUnidad)
{
    ModGlobal::TrampaErrores t = ClsCmnCptesInterno::trampaDeDatos(QStringLiteral("ObtieneStock"));
    double stock = 0;
    if (ignorarCriterio(NroLote) && ignorarCriterio(NroSerie)) {
        // The balances by unit of the warehouse.
        t.paso([&] {
            if (ignorarCriterio(IdDeposito))
                IdDeposito = codigoDe4(ModGlobal::Cfg(QStringLiteral("DepositoDefault")));
        });
        t.paso([&] {
            if (ignorarCriterio(IdUnidad))
                IdUnidad = codigoDe4(unidadBaseArticulo(IdArticulo));
        });
        t.paso([&] { Stock::ControlStock(IdDeposito, IdArticulo, IdUnidad, stock); });
        return stock;
    }
    // The lot and serial stock.
    bool usaSerie = false, usaLote = false;
    t.paso([&] {
        ADODB::Recordset rs;
        abrirConsultaStock(
            rs, QStringLiteral("SELECT USASERIE, USALOTE FROM V_MA_ARTICULOS WHERE IDARTICULO = ?"),
            {Valor(articuloDe25(IdArticulo))});
        if (rs.Eof()) {
            gDB_Dll().CierraRecordset(rs);
            throw ErrorVB(3021, QStringLiteral("El artículo ") + IdArticulo.trimmed() +
                                    QStringLiteral(" no existe."));
        }
        usaSerie = rs.Fields(QStringLiteral("USASERIE")).Value().CBool();
        usaLote = rs.Fields(QStringLiteral("USALOTE")).Value().CBool();
        gDB_Dll().CierraRecordset(rs);
    });
    if (t.abandonada())
        return stock;
    QString sql =
        QStringLiteral("SELECT SUM(CANTIDAD) AS SaldoStock FROM STK_SERIES_Y_LOTES WHERE IDARTICULO = ?");
    QList<Valor> valores{Valor(articuloDe25(IdArticulo))};
    const auto condicion = [&](const QString &argumento, const char *columna, const QString &forma) {
        if (!criterioAplica(argumento))
            return;
        sql += QStringLiteral(" AND ") + QLatin1String(columna) + QStringLiteral(" = ?");
        valores << Valor(forma);
    };
    condicion(IdDeposito, "IdDeposito", codigoDe4(IdDeposito));
    condicion(NroLote, "NroLote", codigoLote(NroLote));
    condicion(NroSerie, "NroSerie", codigoLote(NroSerie));
    condicion(IdPosicion, "IdPosicion", IdPosicion.trimmed());
    if (usaSerie && !usaLote)
        sql += QStringLiteral(" AND NroLote IS NULL");
    else if (usaLote && !usaSerie)
        sql += QStringLiteral(" AND NroSerie IS NULL");
    t.paso([&] { stock = saldoStock(sql, valores); });
    return stock;
}

double ClsCmnCptes::ObtieneStockLOTE(const QString &IdArticulo, const QString &IdDeposito,
                                     const QString &NroLote)
{
    ModGlobal::TrampaErrores t = ClsCmnCptesInterno::trampaDeDatos(QStringLiteral("ObtieneStockLOTE"));
    double stock = 0;
    QString sql = QStringLiteral(
        "SELECT SUM(CANTIDAD) AS SaldoStock FROM STK_SERIES_Y_LOTES WHERE IDARTICULO = ? AND IdDeposito = ?");
    QList<Valor> valores{Valor(articuloDe25(IdArticulo)), Valor(codigoDe4(IdDeposito))};
    if (NroLote.isEmpty()) {
        sql += QStringLiteral(" AND (NroLote = '' OR NroLote IS NULL)");
    } else {
        sql += QStringLiteral(" AND NroLote = ?");
        valores << Valor(codigoLote(NroLote));
    }
    t.paso([&] { stock = saldoStock(sql, valores); });
    return stock;
}

void ClsCmnCptes::ObtieneStockxEquiv(const QString &IdDeposito, const QString &IdArticulo,
                                     const QString &UdBase, const QString &udEquivBuscada,
                                     double &StockUdBase, double &StockEquiv)
{
    Stock::ControlStock(IdDeposito, IdArticulo, UdBase, StockUdBase);
    StockEquiv = udEquivBuscada.isEmpty()
                     ? 0
                     : Stock::ConvierteCantidadUnidad(IdArticulo, UdBase, StockUdBase, udEquivBuscada);
}
