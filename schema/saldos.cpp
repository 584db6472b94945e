// The rules of the kept balances (saldos.h): one text per rule, written once and put into the
// triggers of each engine, the recomputations the check reads and the computation from the rows.
#include "schema/saldos.h"

#include "schema/migraciones.h"

#include <cmath>
#include <functional>
#include <QHash>
#include <QRegularExpression>
#include <span>

namespace Esquema::Sql {

// The daily sales get their business unit (blank when the document has none), one row per unit,
// day and article; the rows there were came from outside and are computed again from the sales.
QString saldosPorMovimientos()
{
    return QStringLiteral(R"(
ALTER TABLE AC_VADOZADIARIA ADD UNEGOCIO varchar(4) NOT NULL DEFAULT ''
GO
DELETE FROM AC_VADOZADIARIA
)")
        .trimmed();
}

} // namespace Esquema::Sql

namespace Saldos {

namespace {

using SqlDialecto::Motor;

// The sign a document type gives its balance (+1 debit "D", -1 credit "H", 0 none) and its daily
// sales (+1 a debit that takes stock out, -1 a credit that brings it in, 0 none), from its books; a
// type the company lacks gives 0. A subquery, not a view: the rules depend on no object of their own.
// Each side compared in a condition of its own: PostgreSQL does not inline the text comparison of
// the company's path into the branches of a CASE on one value, and ran it as a function of its own,
// prepared anew at each statement. The two signs are aggregates over the rows of V_TA_CPTE of one
// type, read by deTipo() (both at once in an array where one statement wants both).
const QString LadoDeSaldo = QStringLiteral("CASE WHEN MIN(UPPER(RTRIM(DEBEHABER))) = 'D' THEN 1 WHEN "
                                           "MIN(UPPER(RTRIM(DEBEHABER))) = 'H' THEN -1 ELSE 0 END");
const QString LadoDeVenta = QStringLiteral(
    "CASE WHEN MIN(UPPER(RTRIM(DEBEHABER))) = 'D' AND MIN(UPPER(RTRIM(ES))) = 'S' THEN 1 "
    "WHEN MIN(UPPER(RTRIM(DEBEHABER))) = 'H' AND MIN(UPPER(RTRIM(ES))) = 'E' THEN -1 ELSE 0 END");

QString deTipo(const QString &lados, const QString &tc)
{
    return QStringLiteral("(SELECT %1 FROM V_TA_CPTE WHERE CODIGO = %2)").arg(lados, tc);
}

QString signo(const QString &tc)
{
    return deTipo(LadoDeSaldo, tc);
}

QString venta(const QString &tc)
{
    return deTipo(LadoDeVenta, tc);
}

// SQLite's triggers read the two signs of a type from a table of their own, KD_LADOS_CPTE (one row
// per code as the codes compare, kept by triggers of V_TA_CPTE: tablaDeLados()), through its key:
// the aggregate over V_TA_CPTE cost most of what an application's trigger did.
const QString TablaDeLados = QStringLiteral("KD_LADOS_CPTE");

QString ladoGuardado(const char *columna, const QString &tc)
{
    return QStringLiteral("COALESCE((SELECT %1 FROM %2 WHERE CODIGO = %3), 0)")
        .arg(QLatin1String(columna), TablaDeLados, tc);
}

QString signoGuardado(const QString &tc)
{
    return ladoGuardado("SALDO", tc);
}

QString ventaGuardada(const QString &tc)
{
    return ladoGuardado("VENTA", tc);
}

// The rows of KD_LADOS_CPTE as V_TA_CPTE gives them: its codes grouped as they compare.
QString ladosCalculados()
{
    return QStringLiteral(
               "SELECT MIN(CODIGO) AS CODIGO, %1 AS SALDO, %2 AS VENTA FROM V_TA_CPTE GROUP BY CODIGO")
        .arg(LadoDeSaldo, LadoDeVenta);
}

// The pairs of codes (CODIGO, OTRO) whose types both carry a balance, from the sides `lados` gives
// (the table, or ladosCalculados()): KD_PARES_CPTE, which an application's trigger asks once whether
// it moves the balances of its two documents.
const QString TablaDePares = QStringLiteral("KD_PARES_CPTE");

QString paresCalculados(const QString &lados)
{
    return QStringLiteral(
               "SELECT a.CODIGO AS CODIGO, b.CODIGO AS OTRO FROM %1 a, %1 b WHERE a.SALDO <> 0 AND "
               "b.SALDO <> 0")
        .arg(lados);
}

// True when the types of `tc` and `otro` both carry a balance.
QString ambosConSaldo(const QString &tc, const QString &otro)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM %1 WHERE CODIGO = %2 AND OTRO = %3)")
        .arg(TablaDePares, tc, otro);
}

// The sign of a balance row's type as the row carries it, looked up by `tc` (the row's type as
// another row names it) in a row written without it.
QString signoDeLaFila(const QString &tc)
{
    return QStringLiteral("COALESCE(LADO, %1)").arg(signoGuardado(tc));
}

// The sign of the type given to the balance rows its headers stored (`condicion` on the headers
// `c`, none for every one), each row found through a header of its key by the indexes of the
// parts: the index of the rows leads with the number, not the type. A row with no header (written by
// hand) keeps none, and has it looked up.
QString signoEnFilasDeCabeceras(const QString &condicion)
{
    const QString signo = signoGuardado(QStringLiteral("TC"));
    return QStringLiteral(
               "UPDATE V_MV_CPTE_SALDOS SET LADO = %1 WHERE rowid IN (SELECT s.rowid FROM V_MV_CPTE c "
               "INDEXED BY IX_V_MV_CPTE_PARTES CROSS JOIN V_MV_CPTE_SALDOS s INDEXED BY "
               "IX_V_MV_CPTE_SALDOS_DOCUMENTO WHERE %2s.NUMERO = c.NUMERO AND s.TC = c.TC AND "
               "s.SUCURSAL = c.SUCURSAL AND s.LETRA = c.LETRA) AND LADO IS NOT %1")
        .arg(signo, condicion.isEmpty() ? QString() : condicion + QStringLiteral(" AND "));
}

// A stock row that moves the balances: not annulled, with an article and a warehouse.
QString filaDeStock(const QString &x)
{
    return QStringLiteral(
               "COALESCE(%1.ANULADO, 0) = 0 AND %1.IDARTICULO IS NOT NULL AND %1.IDDEPOSITO IS NOT "
               "NULL")
        .arg(x);
}

QString unidadDe(const QString &x)
{
    return QStringLiteral("COALESCE(%1.IDUNIDAD, %1.IDUNIDADBASE)").arg(x);
}

// The day of a date: the date at midnight, in the form each engine stores.
QString dia(Motor motor, const QString &fecha)
{
    return motor == Motor::SQLite ? QStringLiteral("strftime('%Y-%m-%d 00:00:00', %1)").arg(fecha)
                                  : QStringLiteral("date_trunc('day', %1)").arg(fecha);
}

// A text key part as PostgreSQL's text comparisons and the unique indexes of the keys see it:
// without trailing blanks, in any case ('A1 ' and 'a1' are 'A1'). SQLite's columns compare so by
// their collation, so there the part stays as it is.
QString comparable(Motor motor, const QString &x)
{
    return motor == Motor::SQLite ? x : QStringLiteral("(pg_catalog.rtrim((%1)::text)::citext)").arg(x);
}

// The conflict target of an upsert on the key `columnas` (text columns but `sinTexto`), as the
// engine's unique index of the key has it.
QString claveDeConflicto(Motor motor, const QStringList &columnas, const QStringList &sinTexto = {})
{
    QStringList r;
    for (const QString &c : columnas)
        r << (sinTexto.contains(c) ? c : comparable(motor, c));
    return u'(' + r.join(QStringLiteral(", ")) + u')';
}

// On SQLite an upsert names the row it updates by its bare columns; PostgreSQL by an alias.
QString suma(Motor motor, const QString &alias, const QString &columna)
{
    const QString actual = motor == Motor::SQLite ? columna : alias + u'.' + columna;
    return QStringLiteral("%1 = COALESCE(%2, 0) + excluded.%1").arg(columna, actual);
}

QString tablaConAlias(Motor motor, const QString &tabla, const QString &alias)
{
    return motor == Motor::SQLite ? tabla : tabla + QStringLiteral(" AS ") + alias;
}

QString claveStock(Motor motor)
{
    return claveDeConflicto(
        motor, {QStringLiteral("IDARTICULO"), QStringLiteral("EQUIVALENCIA"), QStringLiteral("IDDEPOSITO")});
}

QString claveUdKg(Motor motor)
{
    return claveDeConflicto(motor, {QStringLiteral("IDARTICULO"), QStringLiteral("IDDEPOSITO")});
}

QString claveVentas(Motor motor)
{
    return claveDeConflicto(
        motor, {QStringLiteral("UNEGOCIO"), QStringLiteral("FECHA"), QStringLiteral("IDARTICULO")},
        {QStringLiteral("FECHA")});
}

// What stock row `x` adds (factor 1) or takes away (-1) from both stock balances.
QStringList moverStock(Motor motor, const QString &x, int factor)
{
    const QString f = QString::number(factor);
    return {
        QStringLiteral(
            "INSERT INTO %1 (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) SELECT %2.IDARTICULO, %3, "
            "%2.IDDEPOSITO, %4 * COALESCE(%2.CANTIDAD, 0) WHERE %3 IS NOT NULL "
            "ON CONFLICT %6 DO UPDATE SET %5")
            .arg(tablaConAlias(motor, QStringLiteral("STK_SALDOS_UNIDADES"), QStringLiteral("s")), x,
                 unidadDe(x), f, suma(motor, QStringLiteral("s"), QStringLiteral("STOCK")),
                 claveStock(motor)),
        QStringLiteral(
            "INSERT INTO %1 (IDARTICULO, IDDEPOSITO, CantidadUd) VALUES (%2.IDARTICULO, %2.IDDEPOSITO, "
            "%3 * COALESCE(%2.CANTIDADUD, 0)) ON CONFLICT %5 DO UPDATE SET %4")
            .arg(tablaConAlias(motor, QStringLiteral("STK_STOCK_UDKG"), QStringLiteral("s")), x, f,
                 suma(motor, QStringLiteral("s"), QStringLiteral("CantidadUd")), claveUdKg(motor)),
    };
}

// `tabla alias`, read on SQLite through `indice` when one is given: a trigger's statement searches
// by the key that index holds, whatever the statistics say (those of a small company, or stale ones,
// would have it walk another index whole).
QString tablaPorIndice(const QString &tabla, const QString &alias, const char *indice = nullptr)
{
    QString r = tabla + u' ' + alias;
    if (indice)
        r += QStringLiteral(" INDEXED BY ") + QLatin1String(indice);
    return r;
}

// How a statement that recomputes open balances reaches the rows of a document by its key parts.
enum class Acceso {
    Libre,      // as the planner sees fit (the computation of every balance)
    PorIndice,  // SQLite's triggers: by the indexes of the parts
    PorClavePg, // PostgreSQL's triggers: by the indexes of claveDocumento()
};

// The key of the document whose parts are the expressions of `x` (tc, sucursal, numero, letra) as
// one text, the same for parts that compare equal (no trailing blanks, any case) and different
// otherwise; an index of it serves a search by the four parts through one condition, which the
// planner cannot mistake for the first part of another index (with no statistics, as in a company
// filled within one transaction, it would walk every document of the type).
QString claveDocumento(const QStringList &x)
{
    return QStringLiteral("kd_clave_documento((%1)::text, (%2)::text, (%3)::text, (%4)::text)")
        .arg(x[0], x[1], x[2], x[3]);
}

// A text part of a key as the index of the lines' key holds it (claveDeRenglones()): without trailing
// blanks and in lower case, as the text comparisons see it, by the catalog's own functions.
QString textoDeClave(const QString &x)
{
    return QStringLiteral("pg_catalog.lower(pg_catalog.rtrim((%1)::text))").arg(x);
}

// The index of the headers by the key their lines name (type, document, complement), each text part
// as textoDeClave() writes it.
QString claveDeRenglones()
{
    return QStringLiteral("CREATE INDEX IF NOT EXISTS IX_V_MV_CPTE_CLAVE_RENGLONES ON V_MV_CPTE ((%1), (%2), "
                          "IDCOMPLEMENTO)")
        .arg(textoDeClave(QStringLiteral("TC")), textoDeClave(QStringLiteral("IDCOMPROBANTE")));
}

QString mismaClave(const QStringList &a, const QStringList &b)
{
    return claveDocumento(a) + QStringLiteral(" OPERATOR(pg_catalog.=) ") + claveDocumento(b);
}

QStringList claveDe(const QString &x, const char *sufijo = "")
{
    const QString s = QString::fromLatin1(sufijo);
    return {x + (s.isEmpty() ? QStringLiteral(".TC") : QStringLiteral(".TCO_ORIGEN")),
            x + QStringLiteral(".SUCURSAL") + s, x + QStringLiteral(".NUMERO") + s,
            x + QStringLiteral(".LETRA") + s};
}

// The open balance of each document that carries one, with `filtro` added to the conditions on the
// document `c`: the headers of V_MV_CPTE, or only the ones a statement stored (`cabeceras`).
enum class Cabeceras {
    Tabla,
    Nueva,  // SQLite's row trigger: the row NEW, read from no table
    Nuevas, // PostgreSQL's statement trigger: the rows of kd_nuevas
    Fila,   // PostgreSQL's statement trigger of one row: that row, read into the record kd_fila
            // with its key (kd_clave)
};
// `signoPropio`: the sign of the document's type when already read (else looked up). `conLado`: the
// sign also given as the column LADO. `desde`: what the row NEW is read with (the FROM of a
// trigger's statement).
QString seleccionSaldos(const QString &filtro = QString(), Acceso acceso = Acceso::Libre,
                        Cabeceras cabeceras = Cabeceras::Tabla, const QString &signoPropio = QString(),
                        bool conLado = false, const QString &desde = QString())
{
    const QString c = cabeceras == Cabeceras::Nueva  ? QStringLiteral("NEW")
                      : cabeceras == Cabeceras::Fila ? QStringLiteral("kd_fila")
                                                     : QStringLiteral("c");
    const auto signoDe = [acceso](const QString &tc) {
        return acceso == Acceso::PorIndice ? signoGuardado(tc) : signo(tc);
    };
    // What is applied to the document (its key in the origin's columns of the application) or what
    // it applies (its key in the application's own), between documents that carry a balance.
    const auto aplicado = [acceso, &c, &signoDe](const char *tcPropio, const char *sufijo, const char *tcOtro,
                                                 const char *indice) {
        const QString s = QLatin1String(sufijo);
        const QStringList propias = {QStringLiteral("a.") + QLatin1String(tcPropio),
                                     QStringLiteral("a.SUCURSAL") + s, QStringLiteral("a.NUMERO") + s,
                                     QStringLiteral("a.LETRA") + s};
        const QStringList documento = claveDe(c);
        QStringList iguales;
        for (int i = 0; i < 4; ++i)
            iguales << propias[i] + QStringLiteral(" = ") + documento[i];
        return QStringLiteral("COALESCE((SELECT SUM(a.IMPORTE) FROM %3 WHERE %1 AND %2 <> 0), 0)")
            .arg(iguales.join(QStringLiteral(" AND ")), signoDe(QStringLiteral("a.") + QLatin1String(tcOtro)),
                 tablaPorIndice(QStringLiteral("MV_APLICACION"), QStringLiteral("a"),
                                acceso == Acceso::PorIndice ? indice : nullptr));
    };
    // PostgreSQL's triggers read both through one subquery of the document's key, whose plan starts
    // once: a statement of one header spent more on starting the two than on what they read.
    const auto aplicadoPorClave = [cabeceras, &c]() {
        return QStringLiteral(
                   "COALESCE((SELECT SUM(x.IMPORTE) FROM (SELECT a.IMPORTE, a.TC AS kd_otro FROM "
                   "MV_APLICACION a "
                   "WHERE %1 OPERATOR(pg_catalog.=) %3 UNION ALL SELECT a.IMPORTE, a.TCO_ORIGEN FROM "
                   "MV_APLICACION a WHERE %2 OPERATOR(pg_catalog.=) %3) x WHERE %4 <> 0), 0)")
            .arg(claveDocumento(claveDe(QStringLiteral("a"), "_ORIGEN")),
                 claveDocumento(claveDe(QStringLiteral("a"))),
                 cabeceras == Cabeceras::Fila ? QStringLiteral("kd_fila.kd_clave")
                                              : claveDocumento(claveDe(c)),
                 signo(QStringLiteral("x.kd_otro")));
    };
    const QString menos =
        acceso == Acceso::PorClavePg
            ? QStringLiteral(" - ") + aplicadoPorClave()
            : QStringLiteral(" - %1 - %2")
                  .arg(aplicado("TCO_ORIGEN", "_ORIGEN", "TC", "IX_MV_APLICACION_PARTES_ORIGEN"),
                       aplicado("TC", "", "TCO_ORIGEN", "IX_MV_APLICACION_PARTES"));
    const QString signoDelTipo = signoPropio.isEmpty() ? signoDe(c + QStringLiteral(".TC")) : signoPropio;
    return QStringLiteral(
               "SELECT %4.CUENTA AS CUENTA, %4.TC AS TC, %4.SUCURSAL AS SUCURSAL, %4.NUMERO AS NUMERO, "
               "%4.LETRA AS LETRA, %4.UNEGOCIO AS UNEGOCIO, %2 * (COALESCE(%4.IMPORTE, 0)%1) "
               "AS SALDO%5 %3WHERE %2 <> 0 AND %4.IDCOMPLEMENTO = 0 AND COALESCE(%4.ANULADA, 0) = "
               "0 AND %4.CUENTA IS NOT NULL AND "
               "RTRIM(%4.CUENTA) <> '' AND %4.SUCURSAL IS NOT NULL AND %4.NUMERO IS NOT NULL AND "
               "%4.LETRA IS NOT NULL")
               .arg(menos, signoDelTipo,
                    !desde.isEmpty() ? QStringLiteral("FROM ") + desde + u' '
                    : cabeceras == Cabeceras::Nueva || cabeceras == Cabeceras::Fila ? QString()
                    : cabeceras == Cabeceras::Nuevas
                        ? QStringLiteral("FROM kd_nuevas c ")
                        : QStringLiteral("FROM ") +
                              tablaPorIndice(QStringLiteral("V_MV_CPTE"), QStringLiteral("c"),
                                             acceso == Acceso::PorIndice ? "IX_V_MV_CPTE_PARTES" : nullptr) +
                              u' ',
                    c,
                    conLado ? QStringLiteral(", ") + signoDelTipo + QStringLiteral(" AS LADO") : QString()) +
           filtro;
}

// The condition on the balance's own columns (or on `prefijo` columns) that names the document
// whose key parts are the expressions of `x` (tc, sucursal, numero, letra).
QString porDocumento(const QString &prefijo, const QStringList &x)
{
    return QStringLiteral("%1TC = %2 AND %1SUCURSAL = %3 AND %1NUMERO = %4 AND %1LETRA = %5")
        .arg(prefijo, x[0], x[1], x[2], x[3]);
}

const QString ColumnasSaldo = QStringLiteral("(CUENTA, TC, SUCURSAL, NUMERO, LETRA, UNEGOCIO, SALDO) ");

QString columnasSaldo(bool conLado)
{
    return conLado ? QStringLiteral("(CUENTA, TC, SUCURSAL, NUMERO, LETRA, UNEGOCIO, SALDO, LADO) ")
                   : ColumnasSaldo;
}

// The open balance of the document `x` computed again by SQLite's row triggers: its row removed and
// made anew, read by the indexes of the parts; a trigger's DELETE takes no INDEXED BY, so its rows go
// by their rowids, found through that index.
QStringList recalcularSaldo(const QStringList &x, bool conLado)
{
    return {QStringLiteral("DELETE FROM V_MV_CPTE_SALDOS WHERE rowid IN (SELECT rowid FROM %1 WHERE %2)")
                .arg(tablaPorIndice(QStringLiteral("V_MV_CPTE_SALDOS"), QStringLiteral("s"),
                                    "IX_V_MV_CPTE_SALDOS_DOCUMENTO"),
                     porDocumento(QStringLiteral("s."), x)),
            QStringLiteral("INSERT INTO V_MV_CPTE_SALDOS ") + columnasSaldo(conLado) +
                seleccionSaldos(QStringLiteral(" AND ") + porDocumento(QStringLiteral("c."), x),
                                Acceso::PorIndice, Cabeceras::Tabla, QString(), conLado)};
}

const QString ColumnasVentas = QStringLiteral("(UNEGOCIO, FECHA, IDARTICULO, Consumo, ValorVenta)");

QString conflictoVentas(Motor motor)
{
    return QStringLiteral(" ON CONFLICT ") + claveVentas(motor) + QStringLiteral(" DO UPDATE SET ") +
           suma(motor, QStringLiteral("d"), QStringLiteral("Consumo")) + QStringLiteral(", ") +
           suma(motor, QStringLiteral("d"), QStringLiteral("ValorVenta"));
}

// What the article line `x` adds (1) or takes away (-1) from the daily sales, by its stored header
// (SQLite's row triggers).
QString moverVentasDeRenglon(Motor motor, const QString &x, int factor)
{
    return QStringLiteral(
               "INSERT INTO %1 %2 SELECT COALESCE(c.UNEGOCIO, ''), %3, %4.IDARTICULO, %5 * %6 * "
               "COALESCE(%4.Cantidad, 0), %5 * %6 * COALESCE(%4.Importe, 0) FROM V_MV_CPTE c INDEXED BY "
               "UX_V_MV_CPTE_CLAVE WHERE "
               "c.TC = %4.TC AND c.IDCOMPROBANTE = %4.IDCOMPROBANTE AND c.IDCOMPLEMENTO = "
               "%4.IDCOMPLEMENTO AND %6 <> 0 AND c.FECHA IS NOT NULL AND COALESCE(c.ANULADA, 0) = 0")
               .arg(tablaConAlias(motor, QStringLiteral("AC_VADOZADIARIA"), QStringLiteral("d")),
                    ColumnasVentas, dia(motor, QStringLiteral("c.FECHA")), x, QString::number(factor),
                    ventaGuardada(QStringLiteral("c.TC"))) +
           conflictoVentas(motor);
}

// What the header `x` adds or takes away with the article lines stored under it (SQLite's row
// triggers).
QString moverVentasDeCabecera(Motor motor, const QString &x, int factor)
{
    return QStringLiteral(
               "INSERT INTO %1 %2 SELECT COALESCE(%3.UNEGOCIO, ''), %4, i.IDARTICULO, %5 * %6 * "
               "SUM(COALESCE(i.Cantidad, 0)), %5 * %6 * SUM(COALESCE(i.Importe, 0)) FROM "
               "V_MV_CPTEINSUMOS i INDEXED BY IX_V_MV_CPTEINSUMOS_CPTE WHERE i.TC = %3.TC AND "
               "i.IDCOMPROBANTE = %3.IDCOMPROBANTE AND "
               "i.IDCOMPLEMENTO = %3.IDCOMPLEMENTO AND i.IDARTICULO IS NOT NULL AND %6 <> 0 GROUP BY "
               "i.IDARTICULO")
               .arg(tablaConAlias(motor, QStringLiteral("AC_VADOZADIARIA"), QStringLiteral("d")),
                    ColumnasVentas, x, dia(motor, x + QStringLiteral(".FECHA")), QString::number(factor),
                    ventaGuardada(x + QStringLiteral(".TC"))) +
           conflictoVentas(motor);
}

QString cabeceraConVentas(const QString &x)
{
    return QStringLiteral("%1.FECHA IS NOT NULL AND COALESCE(%1.ANULADA, 0) = 0").arg(x);
}

// The recomputed balances, each a query in the engine's dialect; the computation copies them, the
// check reads them through temporary views of the names in balances().
QStringList calculos(Motor motor)
{
    const QString unidad = unidadDe(QStringLiteral("m"));
    const auto g = [motor](const QString &x) { return comparable(motor, x); };
    return {
        QStringLiteral(
            "SELECT MIN(m.IDARTICULO) AS IDARTICULO, MIN(%1) AS EQUIVALENCIA, MIN(m.IDDEPOSITO) AS "
            "IDDEPOSITO, SUM(COALESCE(m.CANTIDAD, 0)) AS STOCK FROM V_MV_STOCK m WHERE %2 AND %1 IS "
            "NOT NULL GROUP BY %3, %4, %5")
            .arg(unidad, filaDeStock(QStringLiteral("m")), g(QStringLiteral("m.IDARTICULO")), g(unidad),
                 g(QStringLiteral("m.IDDEPOSITO"))),
        QStringLiteral(
            "SELECT MIN(m.IDARTICULO) AS IDARTICULO, MIN(m.IDDEPOSITO) AS IDDEPOSITO, "
            "SUM(COALESCE(m.CANTIDADUD, 0)) AS CantidadUd FROM V_MV_STOCK m WHERE %1 GROUP BY %2, %3")
            .arg(filaDeStock(QStringLiteral("m")), g(QStringLiteral("m.IDARTICULO")),
                 g(QStringLiteral("m.IDDEPOSITO"))),
        seleccionSaldos(),
        QStringLiteral(
            "SELECT MIN(COALESCE(c.UNEGOCIO, '')) AS UNEGOCIO, %1 AS FECHA, MIN(i.IDARTICULO) AS IDARTICULO, "
            "SUM(%3 * COALESCE(i.Cantidad, 0)) AS Consumo, SUM(%3 * COALESCE(i.Importe, 0)) AS "
            "ValorVenta FROM V_MV_CPTEINSUMOS i, V_MV_CPTE c WHERE c.TC = i.TC AND c.IDCOMPROBANTE = "
            "i.IDCOMPROBANTE AND c.IDCOMPLEMENTO = i.IDCOMPLEMENTO AND %3 <> 0 AND %2 AND "
            "i.IDARTICULO IS NOT NULL GROUP BY %4, %1, %5")
            .arg(dia(motor, QStringLiteral("c.FECHA")), cabeceraConVentas(QStringLiteral("c")),
                 venta(QStringLiteral("c.TC")), g(QStringLiteral("COALESCE(c.UNEGOCIO, '')")),
                 g(QStringLiteral("i.IDARTICULO"))),
    };
}

// Each kept balance with the view that recomputes it and the columns both have.
struct Balance {
    const char *tabla;
    const char *vista;
    QStringList clave;
    QStringList valores;
    bool filaPorClave; // a row must exist once per key (the open balances)
};

const QList<Balance> &balances()
{
    static const QList<Balance> b = {
        {"STK_SALDOS_UNIDADES",
         "KD_STOCK_CALCULADO",
         {QStringLiteral("IDARTICULO"), QStringLiteral("EQUIVALENCIA"), QStringLiteral("IDDEPOSITO")},
         {QStringLiteral("STOCK")},
         false},
        {"STK_STOCK_UDKG",
         "KD_STOCK_UDKG_CALCULADO",
         {QStringLiteral("IDARTICULO"), QStringLiteral("IDDEPOSITO")},
         {QStringLiteral("CantidadUd")},
         false},
        {"V_MV_CPTE_SALDOS",
         "KD_SALDOS_CALCULADOS",
         {QStringLiteral("CUENTA"), QStringLiteral("TC"), QStringLiteral("SUCURSAL"),
          QStringLiteral("NUMERO"), QStringLiteral("LETRA")},
         {QStringLiteral("SALDO")},
         true},
        {"AC_VADOZADIARIA",
         "KD_VENTAS_DIARIAS_CALCULADAS",
         {QStringLiteral("UNEGOCIO"), QStringLiteral("FECHA"), QStringLiteral("IDARTICULO")},
         {QStringLiteral("Consumo"), QStringLiteral("ValorVenta")},
         false},
    };
    return b;
}

bool esDeSaldos(const Balance &b)
{
    return QLatin1String(b.tabla) == QLatin1String("V_MV_CPTE_SALDOS");
}

QString columnasDe(const Balance &b, bool conLado)
{
    QStringList columnas = b.clave + b.valores;
    if (esDeSaldos(b)) {
        columnas.insert(5, QStringLiteral("UNEGOCIO"));
        if (conLado)
            columnas << QStringLiteral("LADO");
    }
    return columnas.join(QStringLiteral(", "));
}

bool conSigno(Motor motor, FilasDeSaldo filas)
{
    return motor == Motor::SQLite && filas == FilasDeSaldo::ConSigno;
}

// Every balance computed from its rows, in the engine's dialect, for balance rows of the form
// `filas`.
QStringList computacion(Motor motor, FilasDeSaldo filas)
{
    QStringList r;
    const QStringList c = calculos(motor);
    const bool conLado = conSigno(motor, filas);
    for (qsizetype i = 0; i < balances().size(); ++i) {
        const Balance &b = balances()[i];
        const bool lado = conLado && esDeSaldos(b);
        r << QStringLiteral("DELETE FROM ") + QLatin1String(b.tabla)
          << QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM (%3) x")
                 .arg(QLatin1String(b.tabla), columnasDe(b, lado),
                      lado ? seleccionSaldos(QString(), Acceso::Libre, Cabeceras::Tabla, QString(), true)
                           : c[i]);
    }
    // The sides of the types SQLite's triggers read, after the balances (whose places the schema
    // steps name), and the pairs of them that carry a balance.
    if (motor == Motor::SQLite)
        r << QStringLiteral("DELETE FROM ") + TablaDeLados
          << QStringLiteral("INSERT INTO %1 (CODIGO, SALDO, VENTA) SELECT CODIGO, SALDO, VENTA FROM (%2) x")
                 .arg(TablaDeLados, ladosCalculados());
    if (conLado)
        r << QStringLiteral("DELETE FROM ") + TablaDePares
          << QStringLiteral("INSERT INTO %1 (CODIGO, OTRO) %2")
                 .arg(TablaDePares, paresCalculados(TablaDeLados));
    return r;
}

QStringList reglasSqlite(FilasDeSaldo filas)
{
    const Motor m = Motor::SQLite;
    const bool conLado = filas == FilasDeSaldo::ConSigno;
    const auto disparador = [](const QString &nombre, const QString &cuando, const QString &tabla,
                               const QString &condicion, const QStringList &cuerpo) {
        return QStringLiteral("CREATE TRIGGER %1 AFTER %2 ON %3 FOR EACH ROW %4BEGIN %5; END")
            .arg(nombre, cuando, tabla,
                 condicion.isEmpty() ? QString() : QStringLiteral("WHEN ") + condicion + u' ',
                 cuerpo.join(QStringLiteral("; ")));
    };
    const QString nuevo = QStringLiteral("NEW"), viejo = QStringLiteral("OLD");
    QStringList r;
    // The sides of a type, which the triggers below read, computed again from the rows of its code
    // whenever one of them is stored, changed or deleted; with them the pairs of the code and the
    // sign in the balance rows of its documents.
    const auto lados = [conLado](const QString &fila) {
        const QString x = fila + QStringLiteral(".CODIGO");
        QStringList cuerpo{QStringLiteral("DELETE FROM %1 WHERE CODIGO = %2").arg(TablaDeLados, x),
                           QStringLiteral("INSERT INTO %1 (CODIGO, SALDO, VENTA) SELECT %2, %3, %4 FROM "
                                          "V_TA_CPTE WHERE CODIGO = %2 HAVING COUNT(*) > 0")
                               .arg(TablaDeLados, x, LadoDeSaldo, LadoDeVenta)};
        if (conLado)
            cuerpo << QStringLiteral("DELETE FROM %1 WHERE CODIGO = %2 OR OTRO = %2").arg(TablaDePares, x)
                   << QStringLiteral("INSERT INTO %1 (CODIGO, OTRO) %2 AND (a.CODIGO = %3 OR b.CODIGO = %3)")
                          .arg(TablaDePares, paresCalculados(TablaDeLados), x)
                   << signoEnFilasDeCabeceras(QStringLiteral("c.TC = ") + x);
        return cuerpo;
    };
    const QString tipos = QStringLiteral("V_TA_CPTE");
    r << disparador(QStringLiteral("KD_LADOS_CPTE_ALTA"), QStringLiteral("INSERT"), tipos, QString(),
                    lados(nuevo))
      << disparador(QStringLiteral("KD_LADOS_CPTE_BAJA"), QStringLiteral("DELETE"), tipos, QString(),
                    lados(viejo))
      << disparador(QStringLiteral("KD_LADOS_CPTE_CAMBIO"), QStringLiteral("UPDATE OF CODIGO, DEBEHABER, ES"),
                    tipos, QString(), lados(viejo) + lados(nuevo));
    const QString cambioStock = QStringLiteral(
        "UPDATE OF IDARTICULO, IDUNIDAD, IDUNIDADBASE, IDDEPOSITO, CANTIDAD, CANTIDADUD, ANULADO");
    const QString cambioSaldo = QStringLiteral(
        "UPDATE OF TC, SUCURSAL, NUMERO, LETRA, CUENTA, IMPORTE, ANULADA, UNEGOCIO, IDCOMPLEMENTO");
    const QString cambioVentas =
        QStringLiteral("UPDATE OF TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, UNEGOCIO, ANULADA");
    const QString cambioAplicacion = QStringLiteral("UPDATE OF TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, "
                                                    "SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, IMPORTE");
    const QString cambioRenglon =
        QStringLiteral("UPDATE OF TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, Cantidad, Importe");
    const QString renglon = QStringLiteral("%1.IDARTICULO IS NOT NULL");
    const QString tablaStock = QStringLiteral("V_MV_STOCK"), cpte = QStringLiteral("V_MV_CPTE"),
                  aplicacion = QStringLiteral("MV_APLICACION"),
                  renglones = QStringLiteral("V_MV_CPTEINSUMOS");
    r << disparador(QStringLiteral("KD_STOCK_ALTA"), QStringLiteral("INSERT"), tablaStock, filaDeStock(nuevo),
                    moverStock(m, nuevo, 1))
      << disparador(QStringLiteral("KD_STOCK_BAJA"), QStringLiteral("DELETE"), tablaStock, filaDeStock(viejo),
                    moverStock(m, viejo, -1))
      << disparador(QStringLiteral("KD_STOCK_CAMBIO_SALE"), cambioStock, tablaStock, filaDeStock(viejo),
                    moverStock(m, viejo, -1))
      << disparador(QStringLiteral("KD_STOCK_CAMBIO_ENTRA"), cambioStock, tablaStock, filaDeStock(nuevo),
                    moverStock(m, nuevo, 1));
    // A header stored adds its own balance row: the rows of the other headers of its key do not
    // depend on it, so they stay as they are.
    // With the sign in the row, the type's sides are read once, as the row it is stored with.
    r << disparador(QStringLiteral("KD_SALDO_CPTE_ALTA"), QStringLiteral("INSERT"), cpte, QString(),
                    {QStringLiteral("INSERT INTO V_MV_CPTE_SALDOS ") + columnasSaldo(conLado) +
                     (conLado ? seleccionSaldos(QStringLiteral(" AND l.CODIGO = NEW.TC"), Acceso::PorIndice,
                                                Cabeceras::Nueva, QStringLiteral("l.SALDO"), true,
                                                TablaDeLados + QStringLiteral(" l"))
                              : seleccionSaldos(QString(), Acceso::PorIndice, Cabeceras::Nueva))})
      << disparador(QStringLiteral("KD_SALDO_CPTE_BAJA"), QStringLiteral("DELETE"), cpte, QString(),
                    recalcularSaldo(claveDe(viejo), conLado))
      << disparador(QStringLiteral("KD_SALDO_CPTE_CAMBIO"), cambioSaldo, cpte, QString(),
                    recalcularSaldo(claveDe(viejo), conLado) + recalcularSaldo(claveDe(nuevo), conLado));
    // An application moves the balances of its two documents by what it applies (added, -1; taken
    // away, 1), each when the other document's type carries a balance: the trigger of an insert or a
    // delete runs only when both types carry one (a link to a delivery note or an order moves
    // nothing), the one of a change asks it of each document. Each document's rows are found by the
    // parts of its key, which only the index of the parts leads with, and the sign is its type's
    // (the key's type compares equal to the row's), read once per statement.
    // With the sign in the row, each row moves by the sign it carries, and whether both types carry
    // a balance is one key of KD_PARES_CPTE.
    const auto ambos = [conLado](const QString &x, int factor, bool preguntar) {
        const QString tc = x + QStringLiteral(".TC"), tcOrigen = x + QStringLiteral(".TCO_ORIGEN");
        const auto mover = [&](const QStringList &documento, const QString &tcOtro) {
            return QStringLiteral("UPDATE V_MV_CPTE_SALDOS SET SALDO = SALDO + %1 * %2 * "
                                  "COALESCE(%3.IMPORTE, 0) WHERE %4%5")
                .arg(conLado ? signoDeLaFila(documento[0]) : signoGuardado(documento[0]),
                     QString::number(factor), x, porDocumento(QString(), documento),
                     !preguntar ? QString()
                     : conLado  ? QStringLiteral(" AND ") + ambosConSaldo(tc, tcOrigen)
                                : QStringLiteral(" AND ") + signoGuardado(tcOtro) + QStringLiteral(" <> 0"));
        };
        return QStringList{mover(claveDe(x, "_ORIGEN"), tc), mover(claveDe(x), tcOrigen)};
    };
    const auto conSaldoAmbos = [conLado](const QString &x) {
        const QString tc = x + QStringLiteral(".TC"), tcOrigen = x + QStringLiteral(".TCO_ORIGEN");
        if (conLado)
            return ambosConSaldo(tc, tcOrigen);
        return QStringLiteral("%1 <> 0 AND %2 <> 0").arg(signoGuardado(tc), signoGuardado(tcOrigen));
    };
    r << disparador(QStringLiteral("KD_SALDO_APLICACION_ALTA"), QStringLiteral("INSERT"), aplicacion,
                    conSaldoAmbos(nuevo), ambos(nuevo, -1, false))
      << disparador(QStringLiteral("KD_SALDO_APLICACION_BAJA"), QStringLiteral("DELETE"), aplicacion,
                    conSaldoAmbos(viejo), ambos(viejo, 1, false))
      << disparador(QStringLiteral("KD_SALDO_APLICACION_CAMBIO"), cambioAplicacion, aplicacion, QString(),
                    ambos(viejo, 1, true) + ambos(nuevo, -1, true));
    r << disparador(QStringLiteral("KD_VENTAS_RENGLON_ALTA"), QStringLiteral("INSERT"), renglones,
                    renglon.arg(nuevo), {moverVentasDeRenglon(m, nuevo, 1)})
      << disparador(QStringLiteral("KD_VENTAS_RENGLON_BAJA"), QStringLiteral("DELETE"), renglones,
                    renglon.arg(viejo), {moverVentasDeRenglon(m, viejo, -1)})
      << disparador(QStringLiteral("KD_VENTAS_RENGLON_CAMBIO_SALE"), cambioRenglon, renglones,
                    renglon.arg(viejo), {moverVentasDeRenglon(m, viejo, -1)})
      << disparador(QStringLiteral("KD_VENTAS_RENGLON_CAMBIO_ENTRA"), cambioRenglon, renglones,
                    renglon.arg(nuevo), {moverVentasDeRenglon(m, nuevo, 1)});
    r << disparador(QStringLiteral("KD_VENTAS_CPTE_ALTA"), QStringLiteral("INSERT"), cpte,
                    cabeceraConVentas(nuevo), {moverVentasDeCabecera(m, nuevo, 1)})
      << disparador(QStringLiteral("KD_VENTAS_CPTE_BAJA"), QStringLiteral("DELETE"), cpte,
                    cabeceraConVentas(viejo), {moverVentasDeCabecera(m, viejo, -1)})
      << disparador(QStringLiteral("KD_VENTAS_CPTE_CAMBIO_SALE"), cambioVentas, cpte,
                    cabeceraConVentas(viejo), {moverVentasDeCabecera(m, viejo, -1)})
      << disparador(QStringLiteral("KD_VENTAS_CPTE_CAMBIO_ENTRA"), cambioVentas, cpte,
                    cabeceraConVentas(nuevo), {moverVentasDeCabecera(m, nuevo, 1)});
    return r;
}

// PostgreSQL keeps the balances by statement: each trigger reads the rows its statement added
// (kd_nuevas) and took away (kd_viejas), adds them up per key and writes each balance once. A bulk
// of rows of one article in one transaction thus updates its balance row once, not once per row
// stepping over every version the rows before it left.
const QString Nuevas = QStringLiteral("kd_nuevas"), Viejas = QStringLiteral("kd_viejas");

// The rows `operacion` (the trigger's TG_OP) moved, by the `columnas` their balances depend on, each
// with kd_factor 1 (added) or -1 (taken away). An update moves only the rows whose columns changed:
// the ones left as they were add and take away the same.
QString movidas(const QString &operacion, const QString &columnas)
{
    const auto de = [&](const QString &tabla) {
        return QStringLiteral("SELECT %1 FROM %2").arg(columnas, tabla);
    };
    if (operacion == u"INSERT")
        return QStringLiteral("SELECT %1, 1 AS kd_factor FROM %2").arg(columnas, Nuevas);
    if (operacion == u"DELETE")
        return QStringLiteral("SELECT %1, -1 AS kd_factor FROM %2").arg(columnas, Viejas);
    return QStringLiteral("SELECT e.*, 1 AS kd_factor FROM (%1 EXCEPT ALL %2) e UNION ALL SELECT s.*, -1 AS "
                          "kd_factor FROM (%2 EXCEPT ALL %1) s")
        .arg(de(Nuevas), de(Viejas));
}

// A trigger function whose body is `cuerpo(operacion)` for each of the three operations.
// `ajustes`: more settings of the function's own (SET clauses). `unaFila`: its statements that read
// the one row of a statement (a record kd_fila, and kd_nada for what a lock gives back) take
// parameters, and are planned once for any row.
QString funcionPorSentencia(const QString &nombre, const std::function<QStringList(const QString &)> &cuerpo,
                            const QString &ajustes = QString(), bool unaFila = false)
{
    QString texto;
    const char *const operaciones[] = {"INSERT", "DELETE", "UPDATE"};
    for (const char *o : operaciones) {
        const QString op = QLatin1String(o);
        texto += (op == u"INSERT"   ? QStringLiteral("IF TG_OP = 'INSERT' THEN\n")
                  : op == u"DELETE" ? QStringLiteral("ELSIF TG_OP = 'DELETE' THEN\n")
                                    : QStringLiteral("ELSE\n")) +
                 cuerpo(op).join(QStringLiteral(";\n")) + QStringLiteral(";\n");
    }
    // Each statement planned for the rows it reads when it runs (a statement without parameters,
    // as every one that reads the statement's rows from its tables, is planned once a session
    // whatever the setting), and the objects found by the path of the session that made the function
    // (the company's schema and the text operators its indexes use), whatever the path of the session
    // that writes.
    return QStringLiteral(
               "CREATE OR REPLACE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql %4SET search_path "
               "FROM CURRENT%3 AS $f$\nDECLARE\nk record;\n%5BEGIN\n%2END "
               "IF;\nRETURN NULL;\nEND\n$f$")
        .arg(nombre, texto, ajustes,
             unaFila ? QString() : QStringLiteral("SET plan_cache_mode = force_custom_plan "),
             unaFila ? QStringLiteral("kd_fila record;\nkd_nada text;\n") : QString());
}

// The three statement triggers of `tabla` that run `funcion`.
QStringList disparadoresPorSentencia(const QString &funcion, const QString &tabla)
{
    return {
        QStringLiteral("CREATE TRIGGER %1_alta AFTER INSERT ON %2 REFERENCING NEW TABLE AS %3 FOR EACH "
                       "STATEMENT EXECUTE PROCEDURE %1()")
            .arg(funcion, tabla, Nuevas),
        QStringLiteral("CREATE TRIGGER %1_baja AFTER DELETE ON %2 REFERENCING OLD TABLE AS %3 FOR EACH "
                       "STATEMENT EXECUTE PROCEDURE %1()")
            .arg(funcion, tabla, Viejas),
        QStringLiteral("CREATE TRIGGER %1_cambio AFTER UPDATE ON %2 REFERENCING OLD TABLE AS %3 NEW TABLE AS "
                       "%4 FOR EACH STATEMENT EXECUTE PROCEDURE %1()")
            .arg(funcion, tabla, Viejas, Nuevas),
    };
}

// The triggers and their functions, by table.
struct DisparadorPg {
    const char *funcion;
    const char *tabla;
};
const DisparadorPg DisparadoresPg[] = {
    {"kd_saldos_stock", "V_MV_STOCK"},
    {"kd_saldos_cpte", "V_MV_CPTE"},
    {"kd_saldos_aplicacion", "MV_APLICACION"},
    {"kd_ventas_renglon", "V_MV_CPTEINSUMOS"},
};
// The functions of before that one of these took the place of, with their tables: the headers' daily
// sales, kept by kd_saldos_cpte since.
const DisparadorPg DisparadoresPgAnteriores[] = {
    {"kd_ventas_cpte", "V_MV_CPTE"},
};

// The tables whose rows the balances add up, each with the balances (by their place in
// balances()) that a TRUNCATE of it leaves to compute again.
struct VaciadoPg {
    const char *tabla;
    QList<int> balances;
};
const QList<VaciadoPg> &vaciadosPg()
{
    static const QList<VaciadoPg> v = {
        {"V_MV_STOCK", {0, 1}},
        {"V_MV_CPTE", {2, 3}},
        {"MV_APLICACION", {2}},
        {"V_MV_CPTEINSUMOS", {3}},
    };
    return v;
}

// A lock on a document's key, taken where its header row cannot be locked: no other transaction
// sees the header of a document another one stored and has not committed, so the insert of a header
// takes it too, and a line or an application meeting no header waits there for the one that stores
// it (and it for them). The keys fall into 1024 classes, so a script of thousands of documents in
// one transaction holds no more than that many entries of the server's lock table; two documents of
// one class only wait for each other. The classes are the company's own (its schema, the first of
// the functions' path, in the lock's first key): advisory locks are the database's, and a script of
// one company holding all its classes would otherwise hold up every other company's saves.
// The triggers take it in their own statements (cerrojoDe()), not through the function: a call of
// a function of its own path costs more than the lock.
QString cerrojoDe(const QString &clave)
{
    return QStringLiteral(
               "pg_catalog.pg_advisory_xact_lock(pg_catalog.hashtext('kd_saldos|' OPERATOR(pg_catalog.||) "
               "pg_catalog.current_schema()), pg_catalog.hashtext(%1) OPERATOR(pg_catalog.&) 1023)")
        .arg(clave);
}

const QString FuncionCerrojo =
    QStringLiteral(
        "CREATE OR REPLACE FUNCTION kd_cerrojo_documento(p_clave text) RETURNS void LANGUAGE plpgsql SET "
        "search_path FROM CURRENT AS "
        "$f$\nBEGIN\nPERFORM %1;\nEND\n$f$")
        .arg(cerrojoDe(QStringLiteral("p_clave")));

// The key text of kd_cerrojo_documento: `clase` and the parts as compared (no trailing blanks, any
// case).
QString claveCerrojo(const char *clase, const QStringList &partes)
{
    QStringList r{QStringLiteral("'%1'").arg(QLatin1String(clase))};
    for (const QString &p : partes)
        r << QStringLiteral("lower(rtrim((%1)::text))").arg(p);
    return QStringLiteral("concat_ws('|', %1)").arg(r.join(QStringLiteral(", ")));
}

// The headers another transaction stored or last changed, the only ones a lock of this one holds
// off: a row version this transaction wrote is seen by no other one until it commits (and one it
// changed is held by it already), so locking it again only wrote the lock into the row.
const QString Ajenas =
    QStringLiteral(" AND c.xmin OPERATOR(pg_catalog.<>) pg_catalog.xid(pg_catalog.pg_current_xact_id())");

// The key of a document as one text (claveDocumento()): each part without trailing blanks and in
// lower case, after its length, so that no two keys of different parts meet. In PL/pgSQL, whose
// expression is prepared once per session: a SQL function that cannot be inlined (its own path
// forbids it) is parsed and planned again at every statement that calls it, and the indexes of
// the key call it for every row written, which made it most of what a header's insert cost.
QString funcionClaveDocumento()
{
    return QStringLiteral(
        "CREATE OR REPLACE FUNCTION kd_clave_documento(p_tc text, p_suc text, p_nro text, p_letra "
        "text) RETURNS text LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE SET search_path = pg_catalog AS "
        "$f$\nBEGIN\nRETURN length(lower(rtrim(p_tc))) || ':' || lower(rtrim(p_tc)) || '|' || "
        "length(lower(rtrim(p_suc))) || ':' || lower(rtrim(p_suc)) || '|' || length(lower(rtrim(p_nro))) "
        "|| ':' || lower(rtrim(p_nro)) || '|' || lower(rtrim(p_letra));\nEND\n$f$");
}

// The indexes of the documents' keys (claveDocumento()) of the headers, their balances and both
// documents of an application, and the one of the headers by their lines' key.
QStringList indicesDeClave()
{
    const QStringList propias = {QStringLiteral("TC"), QStringLiteral("SUCURSAL"), QStringLiteral("NUMERO"),
                                 QStringLiteral("LETRA")};
    const QStringList deOrigen = {QStringLiteral("TCO_ORIGEN"), QStringLiteral("SUCURSAL_ORIGEN"),
                                  QStringLiteral("NUMERO_ORIGEN"), QStringLiteral("LETRA_ORIGEN")};
    const struct {
        const char *indice;
        const char *tabla;
        const QStringList &partes;
    } indices[] = {
        {"IX_V_MV_CPTE_CLAVE_DOCUMENTO", "V_MV_CPTE", propias},
        {"IX_V_MV_CPTE_SALDOS_CLAVE_DOCUMENTO", "V_MV_CPTE_SALDOS", propias},
        {"IX_MV_APLICACION_CLAVE_DOCUMENTO", "MV_APLICACION", propias},
        {"IX_MV_APLICACION_CLAVE_ORIGEN", "MV_APLICACION", deOrigen},
    };
    QStringList r;
    for (const auto &x : indices)
        r << QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                 .arg(QLatin1String(x.indice), QLatin1String(x.tabla), claveDocumento(x.partes));
    return r << claveDeRenglones();
}

QString comparablePg(const QString &x)
{
    return comparable(Motor::PostgreSQL, x);
}

// Stock: the moved rows added up per article, unit and warehouse (and per article and warehouse),
// each key as its unique index compares it, its rows written in the key's order.
QString funcionDeStock()
{
    const Motor m = Motor::PostgreSQL;
    const QString s = QStringLiteral("s");
    const QString columnasStock =
        QStringLiteral("IDARTICULO, IDUNIDAD, IDUNIDADBASE, IDDEPOSITO, CANTIDAD, CANTIDADUD, ANULADO");
    return funcionPorSentencia(QStringLiteral("kd_saldos_stock"), [&](const QString &op) {
        const QString filas = u'(' + movidas(op, columnasStock) + QStringLiteral(") m");
        const QString unidad = unidadDe(QStringLiteral("m"));
        return QStringList{
            QStringLiteral(
                "INSERT INTO %1 (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) SELECT MIN(m.IDARTICULO), "
                "MIN(%2), MIN(m.IDDEPOSITO), SUM(m.kd_factor * COALESCE(m.CANTIDAD, 0)) FROM %3 WHERE %4 AND "
                "%2 IS NOT NULL GROUP BY %6, %7, %8 ORDER BY %6, %7, %8 ON CONFLICT %9 DO UPDATE SET %5")
                .arg(tablaConAlias(m, QStringLiteral("STK_SALDOS_UNIDADES"), s), unidad, filas,
                     filaDeStock(QStringLiteral("m")), suma(m, s, QStringLiteral("STOCK")),
                     comparablePg(QStringLiteral("m.IDARTICULO")), comparablePg(unidad),
                     comparablePg(QStringLiteral("m.IDDEPOSITO")), claveStock(m)),
            QStringLiteral(
                "INSERT INTO %1 (IDARTICULO, IDDEPOSITO, CantidadUd) SELECT MIN(m.IDARTICULO), "
                "MIN(m.IDDEPOSITO), SUM(m.kd_factor * COALESCE(m.CANTIDADUD, 0)) FROM %2 WHERE %3 GROUP "
                "BY %5, %6 ORDER BY %5, %6 ON CONFLICT %7 DO UPDATE SET %4")
                .arg(tablaConAlias(m, QStringLiteral("STK_STOCK_UDKG"), s), filas,
                     filaDeStock(QStringLiteral("m")), suma(m, s, QStringLiteral("CantidadUd")),
                     comparablePg(QStringLiteral("m.IDARTICULO")),
                     comparablePg(QStringLiteral("m.IDDEPOSITO")), claveUdKg(m)),
        };
    });
}

// Open balances: every document the statement touched computed again, all of them in one pass
// (the documents' rows removed and made anew by one statement each, planned for the rows the
// statement moved). The lock on each document's header row makes a second writer of the same
// document wait for the first one's commit and then see its rows: a row lock, kept in the row, so
// a script of any number of documents takes no room in the server's lock table. A document whose
// header is not to be seen (another transaction stores it and has not committed, or nobody has
// yet) is locked by its key instead, as the header's insert locks it (alta); after that wait the
// headers are looked for again, and locked when they were committed meanwhile. Every lock is
// taken in the order of the documents' keys.
// `documentos`: the distinct documents (TC, SUCURSAL, NUMERO, LETRA, kd_alta) the statement moved;
// `altas`: whether some or all of them come into being (kd_alta): when all do (a header's insert)
// none is left to look for without its header. The rows of the balances go and come back in one
// statement, which reads the documents once.
enum class Altas { Ninguna, Algunas, Todas };

QStringList bloquear(const QString &documentos, Altas altas)
{
    const QString de = u'(' + documentos + QStringLiteral(") d");
    const QString orden = QStringLiteral(" ORDER BY d.TC, d.SUCURSAL, d.NUMERO, d.LETRA");
    const QStringList dd = claveDe(QStringLiteral("d"));
    const auto cerrojo = [&](const QString &cuales) {
        return QStringLiteral("PERFORM %1 FROM %2 WHERE %3%4")
            .arg(cerrojoDe(claveCerrojo("p", dd)), de, cuales, orden);
    };
    const QString cabeceras = QStringLiteral("PERFORM 1 FROM V_MV_CPTE c, %1 WHERE %2%4%3 FOR UPDATE OF c")
                                  .arg(de, mismaClave(claveDe(QStringLiteral("c")), dd), orden, Ajenas);
    const QString sinCabecera =
        QStringLiteral("NOT d.kd_alta AND NOT EXISTS (SELECT 1 FROM V_MV_CPTE c WHERE %1)")
            .arg(mismaClave(claveDe(QStringLiteral("c")), dd));
    QStringList cuerpo;
    if (altas != Altas::Ninguna)
        cuerpo << cerrojo(QStringLiteral("d.kd_alta"));
    cuerpo << cabeceras;
    if (altas != Altas::Todas)
        cuerpo << cerrojo(sinCabecera) + QStringLiteral(";\nIF FOUND THEN\n") + cabeceras +
                      QStringLiteral(";\nEND IF");
    return cuerpo;
}

QStringList recalcular(const QString &documentos, Altas altas)
{
    QStringList cuerpo = bloquear(documentos, altas);
    const QStringList dd = claveDe(QStringLiteral("d"));
    // A header's insert adds the balance rows of the headers it stored (its documents could
    // have other headers, whose rows do not depend on these).
    if (altas == Altas::Todas)
        return cuerpo << QStringLiteral("INSERT INTO V_MV_CPTE_SALDOS ") + ColumnasSaldo +
                             seleccionSaldos(QString(), Acceso::PorClavePg, Cabeceras::Nuevas);
    cuerpo << QStringLiteral("WITH d AS MATERIALIZED (%1), kd_borradas AS (DELETE FROM V_MV_CPTE_SALDOS s "
                             "USING d WHERE %2) INSERT INTO V_MV_CPTE_SALDOS ")
                      .arg(documentos, mismaClave(claveDe(QStringLiteral("s")), dd)) +
                  ColumnasSaldo +
                  seleccionSaldos(QStringLiteral(" AND EXISTS (SELECT 1 FROM d WHERE %1)")
                                      .arg(mismaClave(claveDe(QStringLiteral("c")), dd)),
                                  Acceso::PorClavePg);
    return cuerpo;
}

// The moved documents joined to their headers, balances and applications one by one through
// the indexes of their keys: the statistics of a company that grows inside one transaction (a
// script of thousands of documents) would have the planner walk whole tables once per statement.
const QString PorIndices =
    QStringLiteral(" SET enable_seqscan = off SET enable_hashjoin = off SET enable_mergejoin = off");

// The distinct documents among the parts (tc, sucursal, numero, letra) of each moved row, each
// with `alta` (a condition on d).
QString documentos(const QString &filas, const QList<QStringList> &partes,
                   const QString &alta = QStringLiteral("false"))
{
    QStringList ramas;
    for (const QStringList &parte : partes)
        ramas << QStringLiteral("SELECT %1 AS TC, %2 AS SUCURSAL, %3 AS NUMERO, %4 AS LETRA FROM (%5) m")
                     .arg(parte[0], parte[1], parte[2], parte[3], filas);
    return QStringLiteral("SELECT d.*, %2 AS kd_alta FROM (SELECT DISTINCT d.* FROM (%1) d WHERE d.TC IS "
                          "NOT NULL AND d.SUCURSAL IS NOT NULL AND d.NUMERO IS NOT NULL AND d.LETRA IS "
                          "NOT NULL) d")
        .arg(ramas.join(QStringLiteral(" UNION ALL ")), alta);
}

// A header comes into being by its insert, or by an update that gives a row a key no row of the
// statement had before.
QString esNuevo(const QString &op, const QStringList &clave, const QString &d)
{
    if (op == u"INSERT")
        return QStringLiteral("true");
    if (op == u"DELETE")
        return QStringLiteral("false");
    QStringList igual;
    for (const QString &c : clave)
        igual << QStringLiteral("o.%1 = %2.%1").arg(c, d);
    return QStringLiteral("NOT EXISTS (SELECT 1 FROM %1 o WHERE %2)")
        .arg(Viejas, igual.join(QStringLiteral(" AND ")));
}

// A statement of one row (as the program writes each header and each application) reads it
// into the record kd_fila, with the signs of its types and the count of the statement's rows,
// in one statement; its locks are then taken by expressions of its parts, without a statement
// of their own, and the statements after them take its parts as parameters. A statement of more
// rows goes on as any.
const QString Fila = QStringLiteral("kd_fila");

QString leerFila(const QStringList &columnas, const QStringList &signos)
{
    QStringList c;
    for (const QString &x : columnas)
        c << QStringLiteral("n.") + x;
    return QStringLiteral("SELECT %1, count(*) OVER () AS kd_filas, %2 INTO kd_fila FROM %3 n")
        .arg(c.join(QStringLiteral(", ")), signos.join(QStringLiteral(", ")), Nuevas);
}

QString conPartes(const QStringList &x)
{
    return QStringLiteral("%1 IS NOT NULL AND %2 IS NOT NULL AND %3 IS NOT NULL AND %4 IS NOT NULL")
        .arg(x[0], x[1], x[2], x[3]);
}

QString tomar(const QString &cerrojo)
{
    return QStringLiteral("kd_nada := %1::text").arg(cerrojo);
}

// Applications move the balances of the two documents by what they apply, once their headers
// are locked as above: the balance of a document that another receipt applies to in the same
// days is not added up again from all its applications at every statement (a receipt of
// thousands of documents made that grow with the square of its applications).
QString funcionDeAplicaciones()
{
    const QString &f = Fila;
    return funcionPorSentencia(
        QStringLiteral("kd_saldos_aplicacion"),
        [&](const QString &op) {
            const QString filas = movidas(op, QStringLiteral("TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, "
                                                             "SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, "
                                                             "IMPORTE"));
            const QStringList bloqueos = bloquear(
                documentos(filas, {claveDe(QStringLiteral("m")), claveDe(QStringLiteral("m"), "_ORIGEN")}),
                Altas::Ninguna);
            QStringList cuerpo;
            if (op == u"INSERT") {
                // One application between two documents of their own keys (an application of a
                // document to itself, or of one without every part of its key, goes on as any
                // statement): the headers of its two documents locked in the order of their parts,
                // each document found or not (a header of this transaction is found too, as a save
                // stores the receipt before its applications); the ones without a header to be seen
                // locked by their keys as a statement of more rows locks them; each balance moved by
                // what is applied, signed by its own type (the type its key compares equal to).
                const auto valores = [](const char *nombre, const QStringList &x, const char *clave) {
                    return QStringLiteral("('%1', %2, kd_fila.%3)")
                        .arg(QLatin1String(nombre), x.join(QStringLiteral(", ")), QLatin1String(clave));
                };
                const auto mueve = [](const char *clave, const char *signoPropio, const char *signoOtro) {
                    return QStringLiteral(
                               "(kd_fila.%1, -kd_fila.%2 * COALESCE(kd_fila.IMPORTE, 0), kd_fila.%3 <> 0)")
                        .arg(QLatin1String(clave), QLatin1String(signoPropio), QLatin1String(signoOtro));
                };
                const QStringList propio = claveDe(f), origen = claveDe(f, "_ORIGEN");
                const QStringList dd = claveDe(QStringLiteral("d"));
                cuerpo << leerFila(
                              {QStringLiteral("TC"), QStringLiteral("SUCURSAL"), QStringLiteral("NUMERO"),
                               QStringLiteral("LETRA"), QStringLiteral("TCO_ORIGEN"),
                               QStringLiteral("SUCURSAL_ORIGEN"), QStringLiteral("NUMERO_ORIGEN"),
                               QStringLiteral("LETRA_ORIGEN"), QStringLiteral("IMPORTE")},
                              {signo(QStringLiteral("n.TC")) + QStringLiteral(" AS kd_signo"),
                               signo(QStringLiteral("n.TCO_ORIGEN")) + QStringLiteral(" AS kd_signo_origen"),
                               claveDocumento(claveDe(QStringLiteral("n"))) + QStringLiteral(" AS kd_clave"),
                               claveDocumento(claveDe(QStringLiteral("n"), "_ORIGEN")) +
                                   QStringLiteral(" AS kd_clave_origen")})
                       << QStringLiteral(
                              "IF kd_fila.kd_filas = 1 AND kd_fila.kd_clave OPERATOR(pg_catalog.<>) "
                              "kd_fila.kd_clave_origen THEN\nkd_nada := ''");
                cuerpo
                    << QStringLiteral(
                           "FOR k IN SELECT d.kd_documento FROM V_MV_CPTE c, (VALUES %1, %2) d(kd_documento, "
                           "TC, SUCURSAL, NUMERO, LETRA, kd_clave) WHERE %3 AND %4 OPERATOR(pg_catalog.=) "
                           "d.kd_clave ORDER BY d.TC, d.SUCURSAL, d.NUMERO, d.LETRA FOR UPDATE OF c "
                           "LOOP\nkd_nada := kd_nada || k.kd_documento;\nEND LOOP")
                           .arg(valores("p", propio, "kd_clave"), valores("o", origen, "kd_clave_origen"),
                                conPartes(dd), claveDocumento(claveDe(QStringLiteral("c"))))
                    << QStringLiteral(
                           "IF (%1 AND strpos(kd_nada, 'p') = 0) OR (%2 AND strpos(kd_nada, 'o') = "
                           "0) THEN\n%3;\nEND IF")
                           .arg(conPartes(propio), conPartes(origen), bloqueos[1])
                    << QStringLiteral(
                           "UPDATE V_MV_CPTE_SALDOS s SET SALDO = s.SALDO + x.kd_delta FROM (VALUES "
                           "%1, %2) x(kd_clave, kd_delta, kd_mueve) WHERE x.kd_mueve AND x.kd_delta "
                           "<> 0 AND %3 OPERATOR(pg_catalog.=) x.kd_clave")
                           .arg(mueve("kd_clave_origen", "kd_signo_origen", "kd_signo"),
                                mueve("kd_clave", "kd_signo", "kd_signo_origen"),
                                claveDocumento(claveDe(QStringLiteral("s"))))
                    << QStringLiteral("RETURN NULL;\nEND IF");
            }
            cuerpo << bloqueos;
            // Each branch names the documents whose parts are all there (the key of any other is
            // null) by the parts themselves: the key is computed once per row, not again for a
            // condition on it. The sides of the statement's types are read once (kd_tipos, by each
            // type as written) and each document's move signed by its own type, the one its key
            // compares equal to.
            const QString delta = QStringLiteral("-m.kd_factor * COALESCE(m.IMPORTE, 0)");
            const auto deTipos = [](const QString &tc) {
                return QStringLiteral("(SELECT t.kd_signo FROM kd_tipos t WHERE t.TC OPERATOR(pg_catalog.=) "
                                      "(%1)::text)")
                    .arg(tc);
            };
            const auto rama = [&](const QStringList &documento, const QString &tcOtro) {
                return QStringLiteral(
                           "SELECT %1 AS kd_clave, %9 * %2 AS kd_delta FROM (%3) m WHERE %4 IS NOT NULL "
                           "AND %5 IS NOT NULL AND %6 IS NOT NULL AND %7 IS NOT NULL AND %8 <> 0")
                    .arg(claveDocumento(documento), delta, filas, documento[0], documento[1], documento[2],
                         documento[3], deTipos(tcOtro), deTipos(documento[0]));
            };
            cuerpo
                << QStringLiteral(
                       "WITH kd_tipos AS MATERIALIZED (SELECT t.TC, %4 AS kd_signo FROM (SELECT m.TC::text "
                       "AS TC FROM (%5) m UNION SELECT m.TCO_ORIGEN::text FROM (%5) m) t) UPDATE "
                       "V_MV_CPTE_SALDOS s SET SALDO = s.SALDO + x.kd_delta FROM (SELECT "
                       "e.kd_clave, SUM(e.kd_delta) AS kd_delta FROM (%1 UNION ALL %2) e GROUP BY "
                       "e.kd_clave) x WHERE %3 OPERATOR(pg_catalog.=) x.kd_clave AND x.kd_delta <> 0")
                       .arg(rama(claveDe(QStringLiteral("m"), "_ORIGEN"), QStringLiteral("m.TC")),
                            rama(claveDe(QStringLiteral("m")), QStringLiteral("m.TCO_ORIGEN")),
                            claveDocumento(claveDe(QStringLiteral("s"))), signo(QStringLiteral("t.TC")),
                            filas);
            return cuerpo;
        },
        PorIndices, true);
}

// Daily sales: the moved lines by their stored headers, and the moved headers with the lines
// stored under them, added up per business unit, day and article (each as its unique index
// compares it). The lines' headers are locked first, as the open balances lock them (by their
// key when not to be seen), and the sums read after the wait: a header another transaction moves
// to another day or annuls is read as that one commits it, and the header's own statement, which
// holds its row, reads the lines of whoever locked it before.
QString funcionCabeceraDeLineas()
{
    const QStringList pl = {QStringLiteral("p_tc"), QStringLiteral("p_id"), QStringLiteral("p_comp")};
    const QString cerrojoLineas = QStringLiteral("PERFORM %1").arg(cerrojoDe(claveCerrojo("i", pl)));
    const QString cabeceraLineas = QStringLiteral(
        "PERFORM 1 FROM V_MV_CPTE WHERE TC = p_tc AND IDCOMPROBANTE = p_id AND IDCOMPLEMENTO = p_comp FOR "
        "UPDATE");
    return QStringLiteral(
               "CREATE OR REPLACE FUNCTION kd_cabecera_de_lineas(p_tc text, p_id text, p_comp "
               "integer) RETURNS void LANGUAGE plpgsql SET plan_cache_mode = force_custom_plan SET "
               "search_path FROM CURRENT AS "
               "$f$\nBEGIN\n%1;\nIF NOT FOUND THEN\n%2;\n%1;\nEND IF;\nEND\n$f$")
        .arg(cabeceraLineas, cerrojoLineas);
}

QString destinoVentas()
{
    return QStringLiteral("INSERT INTO ") +
           tablaConAlias(Motor::PostgreSQL, QStringLiteral("AC_VADOZADIARIA"), QStringLiteral("d")) + u' ' +
           ColumnasVentas;
}

QString agruparVentas()
{
    const QString claveDia = QStringLiteral("%1, %2, %3")
                                 .arg(comparablePg(QStringLiteral("COALESCE(c.UNEGOCIO, '')")),
                                      dia(Motor::PostgreSQL, QStringLiteral("c.FECHA")),
                                      comparablePg(QStringLiteral("i.IDARTICULO")));
    return QStringLiteral(" GROUP BY %1 ORDER BY %1").arg(claveDia);
}

// The sums of the daily sales of headers %3 and lines %4 (each with its kd_factor) that meet %6,
// of the headers that carry them (%5).
QString sumasVentas()
{
    return QStringLiteral(
               "SELECT MIN(COALESCE(c.UNEGOCIO, '')), %1, MIN(i.IDARTICULO), SUM(c.kd_factor * "
               "i.kd_factor * %2 * COALESCE(i.Cantidad, 0)), SUM(c.kd_factor * i.kd_factor * %2 * "
               "COALESCE(i.Importe, 0)) FROM %3, %4 WHERE %6 AND i.IDARTICULO IS NOT NULL AND %5 AND "
               "%2 <> 0")
        .arg(dia(Motor::PostgreSQL, QStringLiteral("c.FECHA")), venta(QStringLiteral("c.TC")));
}

// The rows of a table, each with kd_factor 1.
const QString Fijo = QStringLiteral("(SELECT x.*, 1 AS kd_factor FROM %1 x)");

// The daily sales a statement of lines moves, by their stored headers.
QString funcionDeVentasDeRenglones()
{
    // A line's header by the index of the lines' key (claveDeRenglones()), through conditions no other
    // index of the headers can serve: the plan of a statement without parameters is made once a
    // session, and one made while the table had few headers and no statistics (a company filled in one
    // transaction, or one that grew after the session began) took the index of the parts, whose first
    // column is the type alone, and stepped over every header of the type at each statement.
    QStringList iguales;
    for (const QString &parte : {QStringLiteral("TC"), QStringLiteral("IDCOMPROBANTE")})
        iguales << QStringLiteral("%1 OPERATOR(pg_catalog.=) %2")
                       .arg(textoDeClave(QStringLiteral("c.") + parte),
                            textoDeClave(QStringLiteral("i.") + parte));
    const QString cabeceraDeLinea =
        iguales.join(QStringLiteral(" AND ")) + QStringLiteral(" AND c.IDCOMPLEMENTO = i.IDCOMPLEMENTO");
    const QString columnasLinea =
        QStringLiteral("TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, Cantidad, Importe");
    return funcionPorSentencia(QStringLiteral("kd_ventas_renglon"), [&](const QString &op) {
        const QString movidasLinea = movidas(op, columnasLinea);
        const QString lineas = u'(' + movidasLinea + QStringLiteral(") i");
        return QStringList{
            QStringLiteral(
                "FOR k IN SELECT DISTINCT l.TC, l.IDCOMPROBANTE, l.IDCOMPLEMENTO FROM (%1) l WHERE "
                "l.IDARTICULO IS NOT NULL ORDER BY 1, 2, 3 LOOP\nPERFORM "
                "kd_cabecera_de_lineas(k.TC, k.IDCOMPROBANTE, k.IDCOMPLEMENTO);\nEND LOOP")
                .arg(movidasLinea),
            destinoVentas() + u' ' +
                sumasVentas()
                    .arg(Fijo.arg(QStringLiteral("V_MV_CPTE")) + QStringLiteral(" c"), lineas,
                         cabeceraConVentas(QStringLiteral("c")))
                    .arg(cabeceraDeLinea) +
                agruparVentas() + conflictoVentas(Motor::PostgreSQL)};
    });
}

// The daily sales a statement of headers moves, with the lines stored under them. A header's lines
// are reached by the index of their parts (the only one of the lines that leads with the type).
QString moverVentasDeCabeceras(const QString &op)
{
    const QString lineasDeCabecera = QStringLiteral(
        "c.TC = i.TC AND c.IDCOMPROBANTE = i.IDCOMPROBANTE AND c.IDCOMPLEMENTO = i.IDCOMPLEMENTO");
    const QString cabeceras =
        u'(' + movidas(op, QStringLiteral("TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, UNEGOCIO, ANULADA")) +
        QStringLiteral(") c");
    return destinoVentas() + u' ' +
           sumasVentas()
               .arg(cabeceras, Fijo.arg(QStringLiteral("V_MV_CPTEINSUMOS")) + QStringLiteral(" i"),
                    cabeceraConVentas(QStringLiteral("c")))
               .arg(lineasDeCabecera) +
           agruparVentas() + conflictoVentas(Motor::PostgreSQL);
}

QStringList ventasDeCabeceras(const QString &op)
{
    const QStringList partesLineas = {QStringLiteral("TC"), QStringLiteral("IDCOMPROBANTE"),
                                      QStringLiteral("IDCOMPLEMENTO")};
    QStringList cuerpo;
    if (op != u"DELETE")
        cuerpo << QStringLiteral("PERFORM %3 FROM (SELECT DISTINCT n.TC, n.IDCOMPROBANTE, n.IDCOMPLEMENTO "
                                 "FROM %1 n WHERE %2) q ORDER BY q.TC, q.IDCOMPROBANTE, q.IDCOMPLEMENTO")
                      .arg(Nuevas, esNuevo(op, partesLineas, QStringLiteral("n")),
                           cerrojoDe(
                               claveCerrojo("i", {QStringLiteral("q.TC"), QStringLiteral("q.IDCOMPROBANTE"),
                                                  QStringLiteral("q.IDCOMPLEMENTO")})));
    // A header stored before its lines (as a save stores it) finds none: the sums, whose plan
    // costs more to start than the look for a line, run only when there are some. The lines a
    // transaction stores under these headers wait for the lock taken above, so none is
    // committed between the look and the sums.
    if (op == u"INSERT")
        cuerpo << QStringLiteral("IF EXISTS (SELECT 1 FROM %1 c, V_MV_CPTEINSUMOS i WHERE c.TC = i.TC AND "
                                 "c.IDCOMPROBANTE = i.IDCOMPROBANTE AND c.IDCOMPLEMENTO = "
                                 "i.IDCOMPLEMENTO) THEN\n%2;\nEND IF")
                      .arg(Nuevas, moverVentasDeCabeceras(op));
    else
        cuerpo << moverVentasDeCabeceras(op);
    return cuerpo;
}

// The headers' one function keeps their open balances and then their daily sales, in the order
// of the locks of before (the balances' locks first).
QString funcionDeCabeceras()
{
    const QString &f = Fila;
    const QStringList partesSaldo = {QStringLiteral("TC"), QStringLiteral("SUCURSAL"),
                                     QStringLiteral("NUMERO"), QStringLiteral("LETRA")};
    return funcionPorSentencia(
        QStringLiteral("kd_saldos_cpte"),
        [&](const QString &op) {
            QStringList cuerpo;
            if (op == u"INSERT") {
                // One header: its key locked, the headers of its key locked, its own balance row
                // (its type's sides read with the row); then its lines' lock, and the sums only
                // when it can carry daily sales and lines are stored under it.
                const QStringList ff = claveDe(f);
                const QStringList lineas = {f + QStringLiteral(".TC"), f + QStringLiteral(".IDCOMPROBANTE"),
                                            f + QStringLiteral(".IDCOMPLEMENTO")};
                cuerpo << leerFila(
                              {QStringLiteral("TC"), QStringLiteral("SUCURSAL"), QStringLiteral("NUMERO"),
                               QStringLiteral("LETRA"), QStringLiteral("CUENTA"), QStringLiteral("IMPORTE"),
                               QStringLiteral("ANULADA"), QStringLiteral("UNEGOCIO"),
                               QStringLiteral("IDCOMPLEMENTO"), QStringLiteral("IDCOMPROBANTE"),
                               QStringLiteral("FECHA")},
                              {deTipo(QStringLiteral("ARRAY[%1, %2]").arg(LadoDeSaldo, LadoDeVenta),
                                      QStringLiteral("n.TC")) +
                                   QStringLiteral(" AS kd_lados"),
                               claveDocumento(claveDe(QStringLiteral("n"))) + QStringLiteral(" AS kd_clave")})
                       << QStringLiteral("IF kd_fila.kd_filas = 1 THEN\nIF %1 THEN\n%2")
                              .arg(conPartes(ff), tomar(cerrojoDe(claveCerrojo("p", ff))))
                       << QStringLiteral("PERFORM 1 FROM V_MV_CPTE c WHERE %1 OPERATOR(pg_catalog.=) "
                                         "kd_fila.kd_clave%2 FOR UPDATE")
                              .arg(claveDocumento(claveDe(QStringLiteral("c"))), Ajenas)
                       << QStringLiteral("INSERT INTO V_MV_CPTE_SALDOS ") + ColumnasSaldo +
                              seleccionSaldos(QString(), Acceso::PorClavePg, Cabeceras::Fila,
                                              QStringLiteral("kd_fila.kd_lados[1]"))
                       << QStringLiteral("END IF;\n") + tomar(cerrojoDe(claveCerrojo("i", lineas)))
                       << QStringLiteral("IF %1 AND kd_fila.kd_lados[2] <> 0 THEN\nIF EXISTS (SELECT 1 FROM "
                                         "V_MV_CPTEINSUMOS i WHERE i.TC = %2 AND i.IDCOMPROBANTE = %3 AND "
                                         "i.IDCOMPLEMENTO = %4) THEN\n%5;\nEND IF;\nEND IF")
                              .arg(cabeceraConVentas(f), lineas[0], lineas[1], lineas[2],
                                   moverVentasDeCabeceras(op))
                       << QStringLiteral("RETURN NULL;\nEND IF");
            }
            cuerpo << recalcular(
                documentos(movidas(op, QStringLiteral("TC, SUCURSAL, NUMERO, LETRA, CUENTA, IMPORTE, "
                                                      "ANULADA, UNEGOCIO, IDCOMPLEMENTO")),
                           {claveDe(QStringLiteral("m"))}, esNuevo(op, partesSaldo, QStringLiteral("d"))),
                op == u"INSERT"   ? Altas::Todas
                : op == u"UPDATE" ? Altas::Algunas
                                  : Altas::Ninguna);
            return cuerpo << ventasDeCabeceras(op);
        },
        PorIndices, true);
}

// A TRUNCATE of a table the balances add up (it fires no row's trigger) computes again the
// balances that table moves, in its transaction, which holds the table whole meanwhile: the
// function and its triggers.
QStringList vaciados()
{
    const QStringList computar = computacion(Motor::PostgreSQL, FilasDeSaldo::ConSigno);
    QString ramas;
    for (const VaciadoPg &v : vaciadosPg()) {
        // The balance tables held first: a writer of another table waits to touch them until the
        // computation is committed, and is waited for when it touched them before.
        QStringList cuerpo;
        for (int i : v.balances)
            cuerpo
                << QStringLiteral("LOCK TABLE %1 IN EXCLUSIVE MODE").arg(QLatin1String(balances()[i].tabla));
        for (int i : v.balances)
            cuerpo << computar[2 * i] << computar[2 * i + 1];
        ramas += QStringLiteral("%1 TG_TABLE_NAME = '%2' THEN\n%3;\n")
                     .arg(ramas.isEmpty() ? QStringLiteral("IF") : QStringLiteral("ELSIF"),
                          QString::fromLatin1(v.tabla).toLower(), cuerpo.join(QStringLiteral(";\n")));
    }
    QStringList r{
        QStringLiteral("CREATE OR REPLACE FUNCTION kd_saldos_vaciado() RETURNS trigger LANGUAGE plpgsql "
                       "SET search_path FROM CURRENT AS "
                       "$f$\nBEGIN\n%1END IF;\nRETURN NULL;\nEND\n$f$")
            .arg(ramas)};
    for (const VaciadoPg &v : vaciadosPg())
        r << QStringLiteral(
                 "CREATE TRIGGER kd_saldos_vaciado AFTER TRUNCATE ON %1 FOR EACH STATEMENT EXECUTE "
                 "PROCEDURE kd_saldos_vaciado()")
                 .arg(QLatin1String(v.tabla));
    return r;
}

// PostgreSQL's rules: the functions of the keys and their indexes, the functions of the stock, the
// applications, the lines and the headers with their statement triggers, and the ones of a TRUNCATE.
QStringList reglasPostgres()
{
    QStringList r;
    r << FuncionCerrojo << funcionClaveDocumento() << indicesDeClave() << funcionDeStock()
      << funcionDeAplicaciones() << funcionCabeceraDeLineas() << funcionDeVentasDeRenglones()
      << funcionDeCabeceras();
    for (const DisparadorPg &t : DisparadoresPg)
        r << disparadoresPorSentencia(QLatin1String(t.funcion), QLatin1String(t.tabla));
    return r << vaciados();
}

// A key part as the database compares it: trailing blanks and letter case do not count; a date by
// its day.
QString parteDeClave(const Valor &v)
{
    if (v.esNull())
        return QString();
    if (v.esFecha())
        return v.CDate().date().toString(Qt::ISODate);
    QString t = v.textoNoNulo();
    if (t.size() >= 19 && t.at(4) == u'-' && t.at(7) == u'-') // a day as SQLite's text
        return t.left(10);
    while (t.endsWith(u' '))
        t.chop(1);
    return t.toCaseFolded();
}

struct Lectura {
    QString texto; // the key as shown
    QList<double> valores;
    int filas = 0;
};

QHash<QString, Lectura> leer(ADODB::Connection &cn, const Balance &b, const QString &origen)
{
    QHash<QString, Lectura> r;
    const QString sql =
        QStringLiteral("SELECT %1 FROM %2").arg((b.clave + b.valores).join(QStringLiteral(", ")), origen);
    auto rs = cn.Execute(sql);
    while (rs && !rs->Eof()) {
        QStringList partes, muestra;
        for (int i = 0; i < b.clave.size(); ++i) {
            const Valor v = rs->Fields(i).Value();
            partes << parteDeClave(v);
            muestra << (v.esFecha() ? parteDeClave(v) : v.textoNoNulo());
        }
        Lectura &l = r[partes.join(u'|')];
        l.texto = muestra.join(u'|');
        ++l.filas;
        for (int i = 0; i < b.valores.size(); ++i) {
            const Valor v = rs->Fields(int(b.clave.size()) + i).Value();
            const double d = v.esNull() ? 0.0 : v.CDbl();
            if (l.valores.size() <= i)
                l.valores << d;
            else
                l.valores[i] += d;
        }
        rs->MoveNext();
    }
    return r;
}

QString numeros(const QList<double> &v)
{
    QStringList t;
    for (double d : v)
        t << QString::number(d, 'f', 4);
    return t.join(u'/');
}

// The key of the daily sales, which their upsert names: on the columns themselves on SQLite (their
// collation compares them), on the comparison form of the texts on PostgreSQL, where 'A1 ' and
// 'A1' are one article.
QString indiceDeVentas(Motor motor)
{
    return QStringLiteral("CREATE UNIQUE INDEX UX_AC_VADOZADIARIA_CLAVE ON AC_VADOZADIARIA ") +
           claveVentas(motor);
}

// KD_LADOS_CPTE made when missing, and (with `llenar`) filled from V_TA_CPTE (SQLite).
// KD_LADOS_CPTE (and with the sign in the rows KD_PARES_CPTE) made when missing, and (with `llenar`)
// filled from V_TA_CPTE (SQLite).
QStringList tablaDeLados(bool llenar, FilasDeSaldo filas)
{
    QStringList r{QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (CODIGO VARCHAR(4) COLLATE KDCI NOT NULL "
                                 "PRIMARY KEY, SALDO INT NOT NULL, VENTA INT NOT NULL) WITHOUT ROWID")
                      .arg(TablaDeLados)};
    if (filas == FilasDeSaldo::ConSigno)
        r << QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (CODIGO VARCHAR(4) COLLATE KDCI NOT NULL, OTRO "
                            "VARCHAR(4) COLLATE KDCI NOT NULL, PRIMARY KEY (CODIGO, OTRO)) WITHOUT ROWID")
                 .arg(TablaDePares);
    if (llenar)
        r << computacion(Motor::SQLite, filas).mid(balances().size() * 2);
    return r;
}

} // namespace

QStringList ventasPorClaveComparada(SqlDialecto::Motor motor)
{
    if (motor == Motor::SQLite)
        return {};
    const QStringList c = computacion(motor, FilasDeSaldo::ConSigno);
    return {c[6], c[7], QStringLiteral("DROP INDEX IF EXISTS UX_AC_VADOZADIARIA_CLAVE"),
            indiceDeVentas(motor)};
}

QStringList reglas(SqlDialecto::Motor motor, FilasDeSaldo filas)
{
    QStringList r;
    r << indiceDeVentas(motor);
    if (motor == Motor::SQLite)
        r << tablaDeLados(false, filas);
    r << (motor == Motor::SQLite ? reglasSqlite(filas) : reglasPostgres());
    r << computacion(motor, filas);
    return r;
}

QStringList disparadores(SqlDialecto::Motor motor, FilasDeSaldo filas)
{
    QStringList r;
    if (motor == Motor::SQLite) {
        r << tablaDeLados(true, filas);
        const QStringList reglas = reglasSqlite(filas);
        static const QRegularExpression nombre(QStringLiteral("^CREATE TRIGGER (\\w+) "));
        for (const QString &regla : reglas)
            r << QStringLiteral("DROP TRIGGER IF EXISTS ") + nombre.match(regla).captured(1);
        return r + reglas;
    }
    // The row triggers of before, and the functions some other took the place of.
    for (const std::span<const DisparadorPg> lista :
         {std::span<const DisparadorPg>(DisparadoresPg),
          std::span<const DisparadorPg>(DisparadoresPgAnteriores)})
        for (const DisparadorPg &t : lista)
            for (const char *sufijo : {"", "_alta", "_baja", "_cambio"})
                r << QStringLiteral("DROP TRIGGER IF EXISTS %1%2 ON %3")
                         .arg(QLatin1String(t.funcion), QLatin1String(sufijo), QLatin1String(t.tabla));
    for (const DisparadorPg &t : DisparadoresPgAnteriores)
        r << QStringLiteral("DROP FUNCTION IF EXISTS %1()").arg(QLatin1String(t.funcion));
    for (const VaciadoPg &v : vaciadosPg())
        r << QStringLiteral("DROP TRIGGER IF EXISTS kd_saldos_vaciado ON %1").arg(QLatin1String(v.tabla));
    // The open balance of one document at a time, of before.
    r << QStringLiteral("DROP FUNCTION IF EXISTS kd_saldo_documento(text, text, text, text)")
      << QStringLiteral("DROP FUNCTION IF EXISTS kd_saldo_documento(text, text, text, text, boolean)");
    return r + reglasPostgres();
}

QStringList signoEnLasFilas()
{
    // The sign of each row as the triggers of before read it, from KD_LADOS_CPTE.
    return QStringList{
               QStringLiteral("ALTER TABLE V_MV_CPTE_SALDOS ADD LADO INT"),
               QStringLiteral("DROP INDEX IX_V_MV_CPTE_SALDOS_DOCUMENTO"),
               QStringLiteral("CREATE INDEX IX_V_MV_CPTE_SALDOS_DOCUMENTO ON V_MV_CPTE_SALDOS (NUMERO, "
                              "TC, SUCURSAL, LETRA)")} +
           disparadores(Motor::SQLite, FilasDeSaldo::ConSigno) +
           QStringList{signoEnFilasDeCabeceras(QString())};
}

QStringList aplicacionesSinCopiaPorSentencia()
{
    // The table made again with the same columns, rows, IDs and next ID (the sequence's row goes
    // with the table it names, and comes back as the highest ID copied); its indexes and the
    // balance triggers after the rows, which are already counted in the balances.
    const QString columnas = QStringLiteral(
        "ID, TC, IdComprobante, IDCOMPLEMENTO, Tco_Origen, IDCOMPROBANTE_ORIGEN, IDCOMPLEMENTO_ORIGEN, "
        "Importe, CUENTA, SUCURSAL, NUMERO, LETRA, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, TC_PRINT, "
        "IDCOMPROBANTE_PRINT, TRANSMISION, RECEPCION, UNEGOCIO, SECUENCIA");
    return QStringList{
               QStringLiteral("CREATE TEMP TABLE KD_APLICACIONES_COPIA AS SELECT %1 FROM MV_APLICACION")
                   .arg(columnas),
               QStringLiteral("CREATE TEMP TABLE KD_SECUENCIA_COPIA AS SELECT seq FROM sqlite_sequence "
                              "WHERE name = 'MV_APLICACION'"),
               QStringLiteral("DROP TABLE MV_APLICACION"),
               QStringLiteral(
                   "CREATE TABLE MV_APLICACION (ID INTEGER CONSTRAINT PK_MV_APLICACION PRIMARY KEY "
                   "AUTOINCREMENT, TC VARCHAR(4) COLLATE KDCI NOT NULL ON CONFLICT FAIL, IdComprobante "
                   "VARCHAR(13) COLLATE KDCI NOT NULL ON CONFLICT FAIL, IDCOMPLEMENTO INT NOT NULL ON "
                   "CONFLICT FAIL DEFAULT 0, Tco_Origen VARCHAR(4) COLLATE KDCI, IDCOMPROBANTE_ORIGEN "
                   "VARCHAR(13) COLLATE KDCI, IDCOMPLEMENTO_ORIGEN INT DEFAULT 0, Importe MONEY, CUENTA "
                   "VARCHAR(15) COLLATE KDCI, SUCURSAL VARCHAR(4) COLLATE KDCI, NUMERO VARCHAR(8) COLLATE "
                   "KDCI, LETRA VARCHAR(1) COLLATE KDCI, SUCURSAL_ORIGEN VARCHAR(4) COLLATE KDCI, "
                   "NUMERO_ORIGEN VARCHAR(8) COLLATE KDCI, LETRA_ORIGEN VARCHAR(1) COLLATE KDCI, TC_PRINT "
                   "VARCHAR(4) COLLATE KDCI, IDCOMPROBANTE_PRINT VARCHAR(13) COLLATE KDCI, TRANSMISION INT, "
                   "RECEPCION INT, UNEGOCIO VARCHAR(4) COLLATE KDCI, SECUENCIA INT)"),
               QStringLiteral(
                   "INSERT INTO MV_APLICACION (%1) SELECT %1 FROM temp.KD_APLICACIONES_COPIA ORDER BY ID")
                   .arg(columnas),
               QStringLiteral(
                   "UPDATE sqlite_sequence SET seq = (SELECT seq FROM temp.KD_SECUENCIA_COPIA) "
                   "WHERE name = 'MV_APLICACION' AND seq < (SELECT seq FROM temp.KD_SECUENCIA_COPIA)"),
               QStringLiteral("INSERT INTO sqlite_sequence (name, seq) SELECT 'MV_APLICACION', seq FROM "
                              "temp.KD_SECUENCIA_COPIA WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE "
                              "name = 'MV_APLICACION')"),
               QStringLiteral("DROP TABLE temp.KD_APLICACIONES_COPIA"),
               QStringLiteral("DROP TABLE temp.KD_SECUENCIA_COPIA"),
               QStringLiteral("CREATE INDEX IX_MV_APLICACION_CPTE ON MV_APLICACION (TC, IdComprobante)"),
               QStringLiteral("CREATE INDEX IX_MV_APLICACION_ORIGEN ON MV_APLICACION (Tco_Origen, "
                              "IDCOMPROBANTE_ORIGEN, IDCOMPLEMENTO_ORIGEN)"),
               QStringLiteral(
                   "CREATE INDEX IX_MV_APLICACION_PRINT ON MV_APLICACION (TC_PRINT, IDCOMPROBANTE_PRINT)"),
               QStringLiteral(
                   "CREATE INDEX IX_MV_APLICACION_PARTES ON MV_APLICACION (TC, SUCURSAL, NUMERO, LETRA)"),
               QStringLiteral("CREATE INDEX IX_MV_APLICACION_PARTES_ORIGEN ON MV_APLICACION (TCO_ORIGEN, "
                              "SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN)")} +
           disparadores(Motor::SQLite, FilasDeSaldo::ConSigno);
}

QStringList comprobar(ADODB::Connection &cn)
{
    // The recomputations as temporary views of this connection, dropped at the end.
    QStringList consultas = calculos(cn.motor());
    QList<Balance> lista = balances();
    if (cn.motor() == Motor::SQLite) {
        lista << Balance{"KD_LADOS_CPTE",
                         "KD_LADOS_CALCULADOS",
                         {QStringLiteral("CODIGO")},
                         {QStringLiteral("SALDO"), QStringLiteral("VENTA")},
                         true}
              << Balance{"KD_PARES_CPTE",
                         "KD_PARES_CALCULADOS",
                         {QStringLiteral("CODIGO"), QStringLiteral("OTRO")},
                         {},
                         true};
        consultas << ladosCalculados() << paresCalculados(u'(' + ladosCalculados() + u')');
    }
    QStringList crear, borrar;
    for (qsizetype i = 0; i < lista.size(); ++i) {
        const QString vista = QLatin1String(lista[i].vista);
        crear << QStringLiteral("DROP VIEW IF EXISTS ") + vista
              << QStringLiteral("CREATE TEMP VIEW %1 AS %2").arg(vista, consultas[i]);
        borrar << QStringLiteral("DROP VIEW IF EXISTS ") + vista;
    }
    cn.ejecutarDelMotor(crear);
    struct Borrar {
        ADODB::Connection &cn;
        const QStringList &sentencias;
        ~Borrar()
        {
            try {
                cn.ejecutarDelMotor(sentencias);
            } catch (const ErrorVB &) {
            }
        }
    } alSalir{cn, borrar};
    QStringList diferencias;
    for (const Balance &b : lista) {
        const QHash<QString, Lectura> guardado = leer(cn, b, QLatin1String(b.tabla));
        const QHash<QString, Lectura> calculado = leer(cn, b, QLatin1String(b.vista));
        QStringList claves = guardado.keys() + calculado.keys();
        claves.sort();
        claves.removeDuplicates();
        for (const QString &k : claves) {
            const Lectura g = guardado.value(k), c = calculado.value(k);
            QList<double> vg = g.valores, vc = c.valores;
            while (vg.size() < b.valores.size())
                vg << 0.0;
            while (vc.size() < b.valores.size())
                vc << 0.0;
            bool distinto = b.filaPorClave && g.filas != c.filas;
            for (int i = 0; i < vg.size(); ++i)
                distinto = distinto || std::fabs(vg[i] - vc[i]) >= 0.00005;
            if (!distinto)
                continue;
            const QString texto = g.filas ? g.texto : c.texto;
            const auto decir = [&](const Lectura &l, const QList<double> &v) {
                if (b.filaPorClave && (l.filas != 1 || v.isEmpty()))
                    return QStringLiteral("%1 filas").arg(l.filas);
                return numeros(v);
            };
            diferencias << QStringLiteral("%1 %2: %3 en la tabla, %4 por los movimientos")
                               .arg(QLatin1String(b.tabla), texto, decir(g, vg), decir(c, vc));
        }
    }
    // The sign each balance row carries (none: looked up), as its type's books give it.
    if (cn.motor() == Motor::SQLite) {
        auto rs = cn.Execute(QStringLiteral(
            "SELECT s.CUENTA, s.TC, s.SUCURSAL, s.NUMERO, s.LETRA, s.LADO, COALESCE(x.SALDO, 0) FROM "
            "V_MV_CPTE_SALDOS s LEFT JOIN KD_LADOS_CALCULADOS x ON s.TC = x.CODIGO WHERE s.LADO IS NOT NULL "
            "AND s.LADO <> COALESCE(x.SALDO, 0) ORDER BY s.TC, s.NUMERO"));
        while (rs && !rs->Eof()) {
            QStringList clave;
            for (int i = 0; i < 5; ++i)
                clave << rs->Fields(i).Value().textoNoNulo();
            diferencias << QStringLiteral("V_MV_CPTE_SALDOS %1: lado %2 en la tabla, %3 por su tipo")
                               .arg(clave.join(u'|'), rs->Fields(5).Value().textoNoNulo(),
                                    rs->Fields(6).Value().textoNoNulo());
            rs->MoveNext();
        }
    }
    return diferencias;
}

void reconstruir(ADODB::Connection &cn)
{
    ADODB::Transaccion t(cn);
    cn.ejecutarDelMotor(computacion(cn.motor(), FilasDeSaldo::ConSigno));
    t.commit();
}

} // namespace Saldos
