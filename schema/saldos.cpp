// The rules of the kept balances (saldos.h): one text per rule, written once and put into the
// triggers of each engine, the recomputations the check reads and the computation from the rows.
#include "schema/saldos.h"

#include "schema/migraciones.h"

#include <cmath>
#include <QHash>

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
QString signo(const QString &tc)
{
    return QStringLiteral(
               "(SELECT CASE MIN(UPPER(RTRIM(DEBEHABER))) WHEN 'D' THEN 1 WHEN 'H' THEN -1 ELSE 0 END "
               "FROM V_TA_CPTE WHERE CODIGO = %1)")
        .arg(tc);
}

QString venta(const QString &tc)
{
    return QStringLiteral(
               "(SELECT CASE WHEN MIN(UPPER(RTRIM(DEBEHABER))) = 'D' AND MIN(UPPER(RTRIM(ES))) = 'S' THEN 1 "
               "WHEN MIN(UPPER(RTRIM(DEBEHABER))) = 'H' AND MIN(UPPER(RTRIM(ES))) = 'E' THEN -1 ELSE 0 END "
               "FROM V_TA_CPTE WHERE CODIGO = %1)")
        .arg(tc);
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

// What stock row `x` adds (factor 1) or takes away (-1) from both stock balances.
QStringList moverStock(Motor motor, const QString &x, int factor)
{
    const QString f = QString::number(factor);
    return {
        QStringLiteral(
            "INSERT INTO %1 (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) SELECT %2.IDARTICULO, %3, "
            "%2.IDDEPOSITO, %4 * COALESCE(%2.CANTIDAD, 0) WHERE %3 IS NOT NULL "
            "ON CONFLICT (IDARTICULO, EQUIVALENCIA, IDDEPOSITO) DO UPDATE SET %5")
            .arg(tablaConAlias(motor, QStringLiteral("STK_SALDOS_UNIDADES"), QStringLiteral("s")), x,
                 unidadDe(x), f, suma(motor, QStringLiteral("s"), QStringLiteral("STOCK"))),
        QStringLiteral(
            "INSERT INTO %1 (IDARTICULO, IDDEPOSITO, CantidadUd) VALUES (%2.IDARTICULO, %2.IDDEPOSITO, "
            "%3 * COALESCE(%2.CANTIDADUD, 0)) ON CONFLICT (IDARTICULO, IDDEPOSITO) DO UPDATE SET %4")
            .arg(tablaConAlias(motor, QStringLiteral("STK_STOCK_UDKG"), QStringLiteral("s")), x, f,
                 suma(motor, QStringLiteral("s"), QStringLiteral("CantidadUd"))),
    };
}

// The open balance of each document that carries one, with `filtro` added to the conditions on the
// document `c`.
QString seleccionSaldos(const QString &filtro = QString())
{
    // What is applied to the document (its key in the origin's columns of the application) or what
    // it applies (its key in the application's own), between documents that carry a balance.
    const auto aplicado = [](const char *tcPropio, const char *sufijo, const char *tcOtro) {
        return QStringLiteral(
                   "COALESCE((SELECT SUM(a.IMPORTE) FROM MV_APLICACION a WHERE a.%1 = c.TC AND "
                   "a.SUCURSAL%2 = c.SUCURSAL AND a.NUMERO%2 = c.NUMERO AND a.LETRA%2 = c.LETRA AND "
                   "%3 <> 0), 0)")
            .arg(QLatin1String(tcPropio), QLatin1String(sufijo),
                 signo(QStringLiteral("a.") + QLatin1String(tcOtro)));
    };
    return QStringLiteral(
               "SELECT c.CUENTA AS CUENTA, c.TC AS TC, c.SUCURSAL AS SUCURSAL, c.NUMERO AS NUMERO, "
               "c.LETRA AS LETRA, c.UNEGOCIO AS UNEGOCIO, %3 * (COALESCE(c.IMPORTE, 0) - %1 - %2) "
               "AS SALDO FROM V_MV_CPTE c WHERE %3 <> 0 AND c.IDCOMPLEMENTO = 0 AND COALESCE(c.ANULADA, 0) = "
               "0 AND c.CUENTA IS NOT NULL AND "
               "RTRIM(c.CUENTA) <> '' AND c.SUCURSAL IS NOT NULL AND c.NUMERO IS NOT NULL AND "
               "c.LETRA IS NOT NULL")
               .arg(aplicado("TCO_ORIGEN", "_ORIGEN", "TC"), aplicado("TC", "", "TCO_ORIGEN"),
                    signo(QStringLiteral("c.TC"))) +
           filtro;
}

// The condition on the balance's own columns (or on `prefijo` columns) that names the document
// whose key parts are the expressions of `x` (tc, sucursal, numero, letra).
QString porDocumento(const QString &prefijo, const QStringList &x)
{
    return QStringLiteral("%1TC = %2 AND %1SUCURSAL = %3 AND %1NUMERO = %4 AND %1LETRA = %5")
        .arg(prefijo, x[0], x[1], x[2], x[3]);
}

// The open balance of the document `x` computed again: its row removed and made anew.
QStringList recalcularSaldo(const QStringList &x)
{
    return {QStringLiteral("DELETE FROM V_MV_CPTE_SALDOS WHERE ") + porDocumento(QString(), x),
            QStringLiteral(
                "INSERT INTO V_MV_CPTE_SALDOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, UNEGOCIO, SALDO) ") +
                seleccionSaldos(QStringLiteral(" AND ") + porDocumento(QStringLiteral("c."), x))};
}

QStringList claveDe(const QString &x, const char *sufijo = "")
{
    const QString s = QString::fromLatin1(sufijo);
    return {x + (s.isEmpty() ? QStringLiteral(".TC") : QStringLiteral(".TCO_ORIGEN")),
            x + QStringLiteral(".SUCURSAL") + s, x + QStringLiteral(".NUMERO") + s,
            x + QStringLiteral(".LETRA") + s};
}

const QString ColumnasVentas = QStringLiteral("(UNEGOCIO, FECHA, IDARTICULO, Consumo, ValorVenta)");

QString conflictoVentas(Motor motor)
{
    return QStringLiteral(" ON CONFLICT (UNEGOCIO, FECHA, IDARTICULO) DO UPDATE SET ") +
           suma(motor, QStringLiteral("d"), QStringLiteral("Consumo")) + QStringLiteral(", ") +
           suma(motor, QStringLiteral("d"), QStringLiteral("ValorVenta"));
}

// What the article line `x` adds (1) or takes away (-1) from the daily sales, by its stored header.
QString moverVentasDeRenglon(Motor motor, const QString &x, int factor)
{
    return QStringLiteral(
               "INSERT INTO %1 %2 SELECT COALESCE(c.UNEGOCIO, ''), %3, %4.IDARTICULO, %5 * %6 * "
               "COALESCE(%4.Cantidad, 0), %5 * %6 * COALESCE(%4.Importe, 0) FROM V_MV_CPTE c WHERE "
               "c.TC = %4.TC AND c.IDCOMPROBANTE = %4.IDCOMPROBANTE AND c.IDCOMPLEMENTO = "
               "%4.IDCOMPLEMENTO AND %6 <> 0 AND c.FECHA IS NOT NULL AND COALESCE(c.ANULADA, 0) = 0")
               .arg(tablaConAlias(motor, QStringLiteral("AC_VADOZADIARIA"), QStringLiteral("d")),
                    ColumnasVentas, dia(motor, QStringLiteral("c.FECHA")), x, QString::number(factor),
                    venta(QStringLiteral("c.TC"))) +
           conflictoVentas(motor);
}

// What the header `x` adds or takes away with the article lines stored under it.
QString moverVentasDeCabecera(Motor motor, const QString &x, int factor)
{
    return QStringLiteral(
               "INSERT INTO %1 %2 SELECT COALESCE(%3.UNEGOCIO, ''), %4, i.IDARTICULO, %5 * %6 * "
               "SUM(COALESCE(i.Cantidad, 0)), %5 * %6 * SUM(COALESCE(i.Importe, 0)) FROM "
               "V_MV_CPTEINSUMOS i WHERE i.TC = %3.TC AND i.IDCOMPROBANTE = %3.IDCOMPROBANTE AND "
               "i.IDCOMPLEMENTO = %3.IDCOMPLEMENTO AND i.IDARTICULO IS NOT NULL AND %6 <> 0 GROUP BY "
               "i.IDARTICULO")
               .arg(tablaConAlias(motor, QStringLiteral("AC_VADOZADIARIA"), QStringLiteral("d")),
                    ColumnasVentas, x, dia(motor, x + QStringLiteral(".FECHA")), QString::number(factor),
                    venta(x + QStringLiteral(".TC"))) +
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
    return {
        QStringLiteral("SELECT m.IDARTICULO AS IDARTICULO, %1 AS EQUIVALENCIA, m.IDDEPOSITO AS IDDEPOSITO, "
                       "SUM(COALESCE(m.CANTIDAD, 0)) AS STOCK FROM V_MV_STOCK m WHERE %2 AND %1 IS NOT NULL "
                       "GROUP BY m.IDARTICULO, %1, m.IDDEPOSITO")
            .arg(unidadDe(QStringLiteral("m")), filaDeStock(QStringLiteral("m"))),
        QStringLiteral(
            "SELECT m.IDARTICULO AS IDARTICULO, m.IDDEPOSITO AS IDDEPOSITO, SUM(COALESCE(m.CANTIDADUD, "
            "0)) AS CantidadUd FROM V_MV_STOCK m WHERE %1 GROUP BY m.IDARTICULO, m.IDDEPOSITO")
            .arg(filaDeStock(QStringLiteral("m"))),
        seleccionSaldos(),
        QStringLiteral(
            "SELECT COALESCE(c.UNEGOCIO, '') AS UNEGOCIO, %1 AS FECHA, i.IDARTICULO AS IDARTICULO, "
            "SUM(%3 * COALESCE(i.Cantidad, 0)) AS Consumo, SUM(%3 * COALESCE(i.Importe, 0)) AS "
            "ValorVenta FROM V_MV_CPTEINSUMOS i, V_MV_CPTE c WHERE c.TC = i.TC AND c.IDCOMPROBANTE = "
            "i.IDCOMPROBANTE AND c.IDCOMPLEMENTO = i.IDCOMPLEMENTO AND %3 <> 0 AND %2 AND "
            "i.IDARTICULO IS NOT NULL GROUP BY COALESCE(c.UNEGOCIO, ''), %1, i.IDARTICULO")
            .arg(dia(motor, QStringLiteral("c.FECHA")), cabeceraConVentas(QStringLiteral("c")),
                 venta(QStringLiteral("c.TC"))),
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

QString columnasDe(const Balance &b)
{
    QStringList columnas = b.clave + b.valores;
    if (QLatin1String(b.tabla) == QLatin1String("V_MV_CPTE_SALDOS"))
        columnas.insert(5, QStringLiteral("UNEGOCIO"));
    return columnas.join(QStringLiteral(", "));
}

// Every balance computed from its rows, in the engine's dialect.
QStringList computacion(Motor motor)
{
    QStringList r;
    const QStringList c = calculos(motor);
    for (qsizetype i = 0; i < balances().size(); ++i) {
        const Balance &b = balances()[i];
        r << QStringLiteral("DELETE FROM ") + QLatin1String(b.tabla)
          << QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM (%3) x")
                 .arg(QLatin1String(b.tabla), columnasDe(b), c[i]);
    }
    return r;
}

QStringList reglasSqlite()
{
    const Motor m = Motor::SQLite;
    const auto disparador = [](const QString &nombre, const QString &cuando, const QString &tabla,
                               const QString &condicion, const QStringList &cuerpo) {
        return QStringLiteral("CREATE TRIGGER %1 AFTER %2 ON %3 FOR EACH ROW %4BEGIN %5; END")
            .arg(nombre, cuando, tabla,
                 condicion.isEmpty() ? QString() : QStringLiteral("WHEN ") + condicion + u' ',
                 cuerpo.join(QStringLiteral("; ")));
    };
    const QString nuevo = QStringLiteral("NEW"), viejo = QStringLiteral("OLD");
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
    QStringList r;
    r << disparador(QStringLiteral("KD_STOCK_ALTA"), QStringLiteral("INSERT"), tablaStock, filaDeStock(nuevo),
                    moverStock(m, nuevo, 1))
      << disparador(QStringLiteral("KD_STOCK_BAJA"), QStringLiteral("DELETE"), tablaStock, filaDeStock(viejo),
                    moverStock(m, viejo, -1))
      << disparador(QStringLiteral("KD_STOCK_CAMBIO_SALE"), cambioStock, tablaStock, filaDeStock(viejo),
                    moverStock(m, viejo, -1))
      << disparador(QStringLiteral("KD_STOCK_CAMBIO_ENTRA"), cambioStock, tablaStock, filaDeStock(nuevo),
                    moverStock(m, nuevo, 1));
    r << disparador(QStringLiteral("KD_SALDO_CPTE_ALTA"), QStringLiteral("INSERT"), cpte, QString(),
                    recalcularSaldo(claveDe(nuevo)))
      << disparador(QStringLiteral("KD_SALDO_CPTE_BAJA"), QStringLiteral("DELETE"), cpte, QString(),
                    recalcularSaldo(claveDe(viejo)))
      << disparador(QStringLiteral("KD_SALDO_CPTE_CAMBIO"), cambioSaldo, cpte, QString(),
                    recalcularSaldo(claveDe(viejo)) + recalcularSaldo(claveDe(nuevo)));
    const auto ambos = [](const QString &x) {
        return recalcularSaldo(claveDe(x)) + recalcularSaldo(claveDe(x, "_ORIGEN"));
    };
    r << disparador(QStringLiteral("KD_SALDO_APLICACION_ALTA"), QStringLiteral("INSERT"), aplicacion,
                    QString(), ambos(nuevo))
      << disparador(QStringLiteral("KD_SALDO_APLICACION_BAJA"), QStringLiteral("DELETE"), aplicacion,
                    QString(), ambos(viejo))
      << disparador(QStringLiteral("KD_SALDO_APLICACION_CAMBIO"), cambioAplicacion, aplicacion, QString(),
                    ambos(viejo) + ambos(nuevo));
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

QStringList reglasPostgres()
{
    const Motor m = Motor::PostgreSQL;
    // Each statement of a function planned for its values when it runs: a plan kept from when the
    // tables were small (a script of thousands of documents in one transaction, before any ANALYZE)
    // would read them whole.
    const auto funcion = [](const QString &nombre, const QString &argumentos, const QString &devuelve,
                            const QString &cuerpo) {
        return QStringLiteral(
                   "CREATE OR REPLACE FUNCTION %1(%2) RETURNS %3 LANGUAGE plpgsql SET plan_cache_mode "
                   "= force_custom_plan AS $f$\nBEGIN\n%4\nEND\n$f$")
            .arg(nombre, argumentos, devuelve, cuerpo);
    };
    const auto si = [](const QString &condicion, const QStringList &cuerpo) {
        QString texto;
        for (const QString &c : cuerpo)
            texto += c + (c.endsWith(u';') ? QStringLiteral("\n") : QStringLiteral(";\n"));
        return QStringLiteral("IF %1 THEN\n%2END IF;").arg(condicion, texto);
    };
    const auto disparador = [](const QString &nombre, const QString &columnas, const QString &tabla) {
        return QStringLiteral(
                   "CREATE TRIGGER %1 AFTER INSERT OR DELETE OR UPDATE OF %2 ON %3 FOR EACH ROW EXECUTE "
                   "PROCEDURE %1()")
            .arg(nombre, columnas, tabla);
    };
    const QString nuevo = QStringLiteral("NEW"), viejo = QStringLiteral("OLD");
    const QString noAlta = QStringLiteral("TG_OP <> 'INSERT'"), noBaja = QStringLiteral("TG_OP <> 'DELETE'");
    const QString fin = QStringLiteral("\nRETURN NULL;");
    QStringList r;

    r << funcion(QStringLiteral("kd_saldos_stock"), QString(), QStringLiteral("trigger"),
                 si(noAlta, {si(filaDeStock(viejo), moverStock(m, viejo, -1))}) + u'\n' +
                     si(noBaja, {si(filaDeStock(nuevo), moverStock(m, nuevo, 1))}) + fin)
      << disparador(
             QStringLiteral("kd_saldos_stock"),
             QStringLiteral("IDARTICULO, IDUNIDAD, IDUNIDADBASE, IDDEPOSITO, CANTIDAD, CANTIDADUD, ANULADO"),
             QStringLiteral("V_MV_STOCK"));

    // One document's balance at a time: the lock on its header row makes a second writer of the same
    // document wait for the first one's commit and then see its rows. A row lock, kept in the row, so
    // a script of any number of documents takes no room in the server's lock table. A document no
    // other transaction sees yet (its header not stored, or stored by this one) needs none.
    const QStringList p = {QStringLiteral("p_tc"), QStringLiteral("p_suc"), QStringLiteral("p_nro"),
                           QStringLiteral("p_letra")};
    r << funcion(QStringLiteral("kd_saldo_documento"),
                 QStringLiteral("p_tc text, p_suc text, p_nro text, p_letra text"), QStringLiteral("void"),
                 QStringLiteral("IF p_tc IS NULL OR p_suc IS NULL OR p_nro IS NULL OR p_letra IS NULL THEN\n"
                                "RETURN;\nEND IF;\nPERFORM 1 FROM V_MV_CPTE WHERE ") +
                     porDocumento(QString(), p) + QStringLiteral(" FOR UPDATE;\n") +
                     recalcularSaldo(p).join(QStringLiteral(";\n")) + u';');
    const auto recalcular = [](const QStringList &x) {
        return QStringLiteral("PERFORM kd_saldo_documento(%1, %2, %3, %4)").arg(x[0], x[1], x[2], x[3]);
    };
    r << funcion(QStringLiteral("kd_saldos_cpte"), QString(), QStringLiteral("trigger"),
                 si(noAlta, {recalcular(claveDe(viejo))}) + u'\n' + si(noBaja, {recalcular(claveDe(nuevo))}) +
                     fin)
      << disparador(
             QStringLiteral("kd_saldos_cpte"),
             QStringLiteral("TC, SUCURSAL, NUMERO, LETRA, CUENTA, IMPORTE, ANULADA, UNEGOCIO, IDCOMPLEMENTO"),
             QStringLiteral("V_MV_CPTE"));
    r << funcion(QStringLiteral("kd_saldos_aplicacion"), QString(), QStringLiteral("trigger"),
                 si(noAlta, {recalcular(claveDe(viejo)), recalcular(claveDe(viejo, "_ORIGEN"))}) + u'\n' +
                     si(noBaja, {recalcular(claveDe(nuevo)), recalcular(claveDe(nuevo, "_ORIGEN"))}) + fin)
      << disparador(QStringLiteral("kd_saldos_aplicacion"),
                    QStringLiteral("TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, "
                                   "LETRA_ORIGEN, IMPORTE"),
                    QStringLiteral("MV_APLICACION"));

    const QString renglon = QStringLiteral("%1.IDARTICULO IS NOT NULL");
    r << funcion(QStringLiteral("kd_ventas_renglon"), QString(), QStringLiteral("trigger"),
                 si(noAlta, {si(renglon.arg(viejo), {moverVentasDeRenglon(m, viejo, -1)})}) + u'\n' +
                     si(noBaja, {si(renglon.arg(nuevo), {moverVentasDeRenglon(m, nuevo, 1)})}) + fin)
      << disparador(QStringLiteral("kd_ventas_renglon"),
                    QStringLiteral("TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, Cantidad, Importe"),
                    QStringLiteral("V_MV_CPTEINSUMOS"));
    r << funcion(QStringLiteral("kd_ventas_cpte"), QString(), QStringLiteral("trigger"),
                 si(noAlta, {si(cabeceraConVentas(viejo), {moverVentasDeCabecera(m, viejo, -1)})}) + u'\n' +
                     si(noBaja, {si(cabeceraConVentas(nuevo), {moverVentasDeCabecera(m, nuevo, 1)})}) + fin)
      << disparador(QStringLiteral("kd_ventas_cpte"),
                    QStringLiteral("TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, UNEGOCIO, ANULADA"),
                    QStringLiteral("V_MV_CPTE"));
    return r;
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

} // namespace

QStringList reglas(SqlDialecto::Motor motor)
{
    QStringList r;
    // The key of the daily sales on the columns themselves, which an upsert names (on PostgreSQL the
    // stand-in's indexes are on the columns' comparison form).
    r << QStringLiteral("CREATE UNIQUE INDEX UX_AC_VADOZADIARIA_CLAVE ON AC_VADOZADIARIA (UNEGOCIO, FECHA, "
                        "IDARTICULO)");
    r << (motor == Motor::SQLite ? reglasSqlite() : reglasPostgres());
    r << computacion(motor);
    return r;
}

QStringList comprobar(ADODB::Connection &cn)
{
    // The recomputations as temporary views of this connection, dropped at the end.
    const QStringList consultas = calculos(cn.motor());
    QStringList crear, borrar;
    for (qsizetype i = 0; i < balances().size(); ++i) {
        const QString vista = QLatin1String(balances()[i].vista);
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
    for (const Balance &b : balances()) {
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
                if (b.filaPorClave && l.filas != 1)
                    return QStringLiteral("%1 filas").arg(l.filas);
                return numeros(v);
            };
            diferencias << QStringLiteral("%1 %2: %3 en la tabla, %4 por los movimientos")
                               .arg(QLatin1String(b.tabla), texto, decir(g, vg), decir(c, vc));
        }
    }
    return diferencias;
}

void reconstruir(ADODB::Connection &cn)
{
    ADODB::Transaccion t(cn);
    cn.ejecutarDelMotor(computacion(cn.motor()));
    t.commit();
}

} // namespace Saldos
