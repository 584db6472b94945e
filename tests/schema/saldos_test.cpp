// The balances kept by the database (stock by article, unit and warehouse; the open balance of each
// document; the daily sales) follow every writer of their rows, on the engine of this run, and a
// company upgraded from an earlier version gets them computed at the migration.
#include "schema/demo.h"
#include "schema/esquema.h"
#include "schema/saldos.h"
#include "support/base_prueba.h"
#include "support/esquema_prueba.h"
#include "support/hijo_prueba.h"
#include "support/pasos_saldos.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <QRandomGenerator>
#include <QStringList>

namespace {

using prueba::BaseDePrueba;

// A company with every migration and the reference data (the document types and their sides).
std::unique_ptr<BaseDePrueba> baseConTipos()
{
    return prueba::copiaConEsquema(QStringLiteral("saldos"), [](ADODB::Connection &cn) {
        const Esquema::Resultado r = Esquema::aplicar(cn);
        if (!r.ok)
            throw std::runtime_error(r.mensaje.toStdString());
        cn.Execute(QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, ES) VALUES "
                                  "('IR', 1, 'Ingreso', 'E')"));
    });
}

class SaldosMantenidos : public ::testing::Test {
protected:
    void SetUp() override
    {
        base = baseConTipos();
        cn.Open(base->cadena());
    }
    void sql(const QString &texto, const QList<Valor> &valores = {})
    {
        try {
            if (valores.isEmpty())
                cn.Execute(texto);
            else
                cn.Execute(texto, valores);
        } catch (const ErrorVB &e) {
            ADD_FAILURE() << texto.toStdString() << "\n" << e.Description.toStdString();
        }
    }
    double numero(const QString &texto, const QList<Valor> &valores = {})
    {
        auto rs = cn.Execute(texto, valores);
        if (!rs || rs->Eof() || rs->Fields(0).Value().esNull())
            return 0;
        return rs->Fields(0).Value().CDbl();
    }
    int filas(const QString &texto, const QList<Valor> &valores = {})
    {
        return int(numero(QStringLiteral("SELECT COUNT(*) FROM ") + texto, valores));
    }
    // A document header of account `cuenta` (none when empty) dated `fecha`.
    void cabecera(const QString &tc, const QString &nro, const QString &cuenta, double importe,
                  const QString &fecha = QStringLiteral("2026-03-05 10:30:00"),
                  const QString &unegocio = QString())
    {
        sql(QStringLiteral(
                "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, LETRA, FECHA, "
                "CUENTA, IMPORTE, UNEGOCIO) VALUES (?, ?, 0, '0001', ?, 'A', ?, ?, ?, ?)"),
            {Valor(tc), Valor(QStringLiteral("0001") + nro + u'A'), Valor(nro), Valor(fecha),
             cuenta.isEmpty() ? Valor::Null() : Valor(cuenta), Valor(importe),
             unegocio.isEmpty() ? Valor::Null() : Valor(unegocio)});
    }
    // `tc` `nro` applies `importe` to `tcOrigen` `nroOrigen`, as the save writes it.
    void aplicacion(const QString &tc, const QString &nro, const QString &tcOrigen, const QString &nroOrigen,
                    double importe)
    {
        sql(QStringLiteral(
                "INSERT INTO MV_APLICACION (CUENTA, TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, "
                "SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, IMPORTE, IDCOMPROBANTE, "
                "IDCOMPROBANTE_ORIGEN, IDCOMPLEMENTO_ORIGEN) VALUES ('C1', ?, '0001', ?, 'A', ?, '0001', "
                "?, 'A', ?, ?, ?, 0)"),
            {Valor(tc), Valor(nro), Valor(tcOrigen), Valor(nroOrigen), Valor(importe),
             Valor(QStringLiteral("0001") + nro + u'A'), Valor(QStringLiteral("0001") + nroOrigen + u'A')});
    }
    void renglon(const QString &tc, const QString &nro, const QString &articulo, double cantidad,
                 double importe)
    {
        sql(QStringLiteral(
                "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, Cantidad, "
                "Importe) VALUES (?, ?, 0, ?, ?, ?)"),
            {Valor(tc), Valor(QStringLiteral("0001") + nro + u'A'), Valor(articulo), Valor(cantidad),
             Valor(importe)});
    }
    // A stock row of the document, its quantity signed, with its units of the kilogram mode.
    void stock(const QString &tc, const QString &nro, const QString &articulo, const QString &unidad,
               const QString &deposito, double cantidad, const QString &lote = QString())
    {
        sql(QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, IDUNIDAD, "
                           "IDDEPOSITO, CANTIDAD, CANTIDADUD, NROLOTE) VALUES (?, ?, 0, ?, ?, ?, ?, ?, ?)"),
            {Valor(tc), Valor(QStringLiteral("0001") + nro + u'A'), Valor(articulo), Valor(unidad),
             Valor(deposito), Valor(cantidad), Valor(cantidad * 2),
             lote.isEmpty() ? Valor::Null() : Valor(lote)});
    }
    // The annulment's statements of a sales document (header, applications both ways, stock rows).
    void anular(const QString &tc, const QString &nro)
    {
        const Valor id(QStringLiteral("0001") + nro + u'A');
        sql(QStringLiteral("UPDATE V_MV_CPTE SET ANULADA = 1 WHERE TC = ? AND IDCOMPROBANTE = ?"),
            {Valor(tc), id});
        sql(QStringLiteral(
                "DELETE FROM MV_APLICACION WHERE TC = ? AND SUCURSAL = '0001' AND NUMERO = ? AND LETRA = "
                "'A'"),
            {Valor(tc), Valor(nro)});
        sql(QStringLiteral("DELETE FROM MV_APLICACION WHERE TCO_ORIGEN = ? AND SUCURSAL_ORIGEN = '0001' AND "
                           "NUMERO_ORIGEN = ? AND LETRA_ORIGEN = 'A'"),
            {Valor(tc), Valor(nro)});
        sql(QStringLiteral("UPDATE V_MV_STOCK SET ANULADO = 1 WHERE TC = ? AND IDCOMPROBANTE = ?"),
            {Valor(tc), id});
    }
    // The deletion's statements of a saved document.
    void eliminar(const QString &tc, const QString &nro)
    {
        const Valor id(QStringLiteral("0001") + nro + u'A');
        sql(QStringLiteral("DELETE FROM V_MV_STOCK WHERE TC = ? AND IDCOMPROBANTE = ?"), {Valor(tc), id});
        sql(QStringLiteral("DELETE FROM MV_APLICACION WHERE TC = ? AND IDCOMPROBANTE = ?"), {Valor(tc), id});
        sql(QStringLiteral("DELETE FROM MV_APLICACION WHERE TCO_ORIGEN = ? AND IDCOMPROBANTE_ORIGEN = ?"),
            {Valor(tc), id});
        sql(QStringLiteral("DELETE FROM V_MV_CPTE WHERE TC = ? AND IDCOMPROBANTE = ?"), {Valor(tc), id});
        sql(QStringLiteral("DELETE FROM V_MV_CPTEINSUMOS WHERE TC = ? AND IDCOMPROBANTE = ?"),
            {Valor(tc), id});
    }
    double saldo(const QString &tc, const QString &nro)
    {
        return numero(QStringLiteral("SELECT SUM(SALDO) FROM V_MV_CPTE_SALDOS WHERE TC = ? AND NUMERO = ?"),
                      {Valor(tc), Valor(nro)});
    }
    double existencia(const QString &articulo, const QString &unidad, const QString &deposito)
    {
        return numero(
            QStringLiteral("SELECT STOCK FROM STK_SALDOS_UNIDADES WHERE IDARTICULO = ? AND EQUIVALENCIA "
                           "= ? AND IDDEPOSITO = ?"),
            {Valor(articulo), Valor(unidad), Valor(deposito)});
    }
    void sinDiferencias(const char *momento)
    {
        const QStringList d = Saldos::comprobar(cn);
        EXPECT_TRUE(d.isEmpty()) << momento << ":\n" << d.join(u'\n').toStdString();
    }

    std::unique_ptr<BaseDePrueba> base;
    ADODB::Connection cn;
};

// The rules themselves, by what an operator sees: an invoice on account, a credit note and a receipt
// taking it down, a link to a delivery note that moves no balance, the annulment and the stock.
TEST_F(SaldosMantenidos, CadaSaldoSigueASusFilas)
{
    cabecera(QStringLiteral("FC"), QStringLiteral("00000001"), QStringLiteral("C1"), 1000.25,
             QStringLiteral("2026-03-05 10:30:00"), QStringLiteral("   1"));
    renglon(QStringLiteral("FC"), QStringLiteral("00000001"), QStringLiteral("A1"), 4, 800);
    renglon(QStringLiteral("FC"), QStringLiteral("00000001"), QStringLiteral("A1"), 1, 200.25);
    stock(QStringLiteral("FC"), QStringLiteral("00000001"), QStringLiteral("A1"), QStringLiteral("  UN"),
          QStringLiteral("   1"), -5);
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("FC"), QStringLiteral("00000001")), 1000.25);
    EXPECT_DOUBLE_EQ(existencia(QStringLiteral("A1"), QStringLiteral("  UN"), QStringLiteral("   1")), -5);
    EXPECT_DOUBLE_EQ(numero(QStringLiteral("SELECT Consumo FROM AC_VADOZADIARIA WHERE IDARTICULO = 'A1' AND "
                                           "UNEGOCIO = '   1'")),
                     5);

    // A credit note of 300 applied to it, with the article coming back.
    cabecera(QStringLiteral("NC"), QStringLiteral("00000002"), QStringLiteral("C1"), 300);
    renglon(QStringLiteral("NC"), QStringLiteral("00000002"), QStringLiteral("A1"), 1, 300);
    stock(QStringLiteral("NC"), QStringLiteral("00000002"), QStringLiteral("A1"), QStringLiteral("  UN"),
          QStringLiteral("   1"), 1);
    aplicacion(QStringLiteral("NC"), QStringLiteral("00000002"), QStringLiteral("FC"),
               QStringLiteral("00000001"), 300);
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("FC"), QStringLiteral("00000001")), 700.25);
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("NC"), QStringLiteral("00000002")), 0);
    EXPECT_DOUBLE_EQ(existencia(QStringLiteral("A1"), QStringLiteral("  UN"), QStringLiteral("   1")), -4);
    EXPECT_DOUBLE_EQ(
        numero(QStringLiteral("SELECT SUM(Consumo) FROM AC_VADOZADIARIA WHERE IDARTICULO = 'A1'")), 4);

    // A receipt of 1000 takes the rest and leaves an advance of 299.75; a link of the invoice to a
    // delivery note moves nothing.
    cabecera(QStringLiteral("CBCT"), QStringLiteral("00000003"), QStringLiteral("C1"), 1000);
    aplicacion(QStringLiteral("CBCT"), QStringLiteral("00000003"), QStringLiteral("FC"),
               QStringLiteral("00000001"), 700.25);
    aplicacion(QStringLiteral("FC"), QStringLiteral("00000001"), QStringLiteral("RM"),
               QStringLiteral("00000009"), 1000.25);
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("FC"), QStringLiteral("00000001")), 0);
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("CBCT"), QStringLiteral("00000003")), -299.75);
    EXPECT_EQ(filas(QStringLiteral("V_MV_CPTE_SALDOS")), 3);

    // A change of another column of the header leaves every balance as it was.
    sql(QStringLiteral("UPDATE V_MV_CPTE SET COMENTARIOS = 'impreso'"));
    // The receipt annulled: the invoice is open again for what the receipt took; the receipt leaves
    // no balance.
    anular(QStringLiteral("CBCT"), QStringLiteral("00000003"));
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("FC"), QStringLiteral("00000001")), 700.25);
    EXPECT_EQ(filas(QStringLiteral("V_MV_CPTE_SALDOS WHERE TC = 'CBCT'")), 0);
    // The invoice deleted: its balance, its stock and its sales go.
    eliminar(QStringLiteral("FC"), QStringLiteral("00000001"));
    EXPECT_EQ(filas(QStringLiteral("V_MV_CPTE_SALDOS WHERE TC = 'FC'")), 0);
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("NC"), QStringLiteral("00000002")), -300);
    EXPECT_DOUBLE_EQ(existencia(QStringLiteral("A1"), QStringLiteral("  UN"), QStringLiteral("   1")), 1);
    EXPECT_DOUBLE_EQ(
        numero(QStringLiteral("SELECT SUM(Consumo) FROM AC_VADOZADIARIA WHERE IDARTICULO = 'A1'")), -1);
    sinDiferencias("al final");
}

// A documented model of a company at work: 300 seeded random steps of invoices on account and cash,
// credit notes applied to invoices, receipts of several documents, annulments, deletions, stock
// movements with lots in two warehouses and two units, and changes of other columns; after each one
// every kept balance equals its recomputation from the rows.
TEST_F(SaldosMantenidos, TrescientasOperacionesAlAzar)
{
    struct Doc {
        QString tc, nro;
        double importe = 0;
        double abierto = 0; // what is left to apply, as far as the model knows
    };
    QList<Doc> vivos;
    QRandomGenerator azar(20261229);
    int numero = 0;
    const auto nuevoNro = [&] { return QString::number(++numero).rightJustified(8, u'0'); };
    const auto importe = [&] { return double(azar.bounded(1000, 200000)) / 100.0; };
    const QString articulos[] = {QStringLiteral("A1"), QStringLiteral("B2")};
    const QString unidades[] = {QStringLiteral("  UN"), QStringLiteral("  CJ")};
    const QString depositos[] = {QStringLiteral("   1"), QStringLiteral("   2")};
    const auto lineas = [&](const QString &tc, const QString &nro, int signo) {
        const int n = 1 + int(azar.bounded(2));
        for (int i = 0; i < n; ++i) {
            const QString a = articulos[azar.bounded(2)];
            const double q = double(azar.bounded(1, 20));
            renglon(tc, nro, a, q, q * 10.5);
            stock(tc, nro, a, unidades[azar.bounded(2)], depositos[azar.bounded(2)], signo * q,
                  azar.bounded(2) ? QStringLiteral("L%1").arg(azar.bounded(3)) : QString());
        }
    };
    const auto abiertos = [&](const QString &tc) {
        QList<int> r;
        for (int i = 0; i < vivos.size(); ++i)
            if (vivos[i].tc == tc && vivos[i].abierto > 0.01)
                r << i;
        return r;
    };
    for (int paso = 0; paso < 300 && !HasFailure(); ++paso) {
        const int op = int(azar.bounded(9));
        if (op <= 1) { // an invoice on account, or one paid on the spot with its receipt
            Doc fc{QStringLiteral("FC"), nuevoNro(), importe(), 0};
            fc.abierto = fc.importe;
            cabecera(fc.tc, fc.nro, QStringLiteral("C1"), fc.importe,
                     QStringLiteral("2026-03-0%1 09:00:00").arg(1 + azar.bounded(3)));
            lineas(fc.tc, fc.nro, -1);
            if (op == 1) {
                const Doc rc{QStringLiteral("CBCT"), nuevoNro(), fc.importe, 0};
                cabecera(rc.tc, rc.nro, QStringLiteral("C1"), rc.importe);
                aplicacion(rc.tc, rc.nro, fc.tc, fc.nro, fc.importe);
                fc.abierto = 0;
                vivos << rc;
            }
            vivos << fc;
        } else if (op == 2) { // a credit note applied to an open invoice
            const QList<int> fcs = abiertos(QStringLiteral("FC"));
            if (fcs.isEmpty())
                continue;
            Doc &fc = vivos[fcs[azar.bounded(int(fcs.size()))]];
            const double monto = std::floor(fc.abierto * (azar.bounded(2) ? 1.0 : 0.5) * 100) / 100;
            const Doc nc{QStringLiteral("NC"), nuevoNro(), monto, 0};
            cabecera(nc.tc, nc.nro, QStringLiteral("C1"), nc.importe);
            lineas(nc.tc, nc.nro, 1);
            aplicacion(nc.tc, nc.nro, fc.tc, fc.nro, monto);
            fc.abierto -= monto;
            const Doc copia = nc;
            vivos << copia;
        } else if (op == 3) { // a receipt collecting part or all of several documents
            const QList<int> fcs = abiertos(QStringLiteral("FC"));
            if (fcs.isEmpty())
                continue;
            Doc rc{QStringLiteral("CBCT"), nuevoNro(), 0, 0};
            QList<std::pair<int, double>> cobros;
            for (int i = 0; i < std::min<int>(3, int(fcs.size())); ++i) {
                const double monto =
                    azar.bounded(2) ? vivos[fcs[i]].abierto : std::floor(vivos[fcs[i]].abierto * 30) / 100;
                cobros << std::pair{fcs[i], monto};
                rc.importe += monto;
            }
            rc.importe += azar.bounded(2) ? 50 : 0; // an advance on top
            cabecera(rc.tc, rc.nro, QStringLiteral("C1"), rc.importe);
            for (const auto &[i, monto] : cobros) {
                aplicacion(rc.tc, rc.nro, vivos[i].tc, vivos[i].nro, monto);
                vivos[i].abierto -= monto;
            }
            vivos << rc;
        } else if (op == 4 || op == 5) { // an annulment, or the deletion of a saved document
            if (vivos.isEmpty())
                continue;
            const Doc d = vivos.takeAt(azar.bounded(int(vivos.size())));
            if (op == 4)
                anular(d.tc, d.nro);
            else
                eliminar(d.tc, d.nro);
        } else if (op == 6) { // a stock entry of another origin, both warehouses
            const QString nro = nuevoNro();
            cabecera(QStringLiteral("IR"), nro, QString(), 0);
            lineas(QStringLiteral("IR"), nro, 1);
            lineas(QStringLiteral("IR"), nro, 1);
        } else if (op == 7) { // a stock row moved to the other warehouse, or its quantity changed
            sql(azar.bounded(2)
                    ? QStringLiteral("UPDATE V_MV_STOCK SET IDDEPOSITO = '   2' WHERE ID = (SELECT "
                                     "MAX(ID) FROM V_MV_STOCK)")
                    : QStringLiteral("UPDATE V_MV_STOCK SET CANTIDAD = CANTIDAD * 2, CANTIDADUD = 1 "
                                     "WHERE ID = (SELECT MIN(ID) FROM V_MV_STOCK WHERE ANULADO = 0)"));
        } else { // columns of other writers, and a receipt's application grown as the save does
            sql(QStringLiteral("UPDATE V_MV_CPTE SET COMENTARIOS = 'x', IMPORTE_S_IVA = 1 WHERE TC = 'FC'"));
            sql(QStringLiteral(
                "UPDATE MV_APLICACION SET IMPORTE = IMPORTE + 0.01 WHERE ID = (SELECT MAX(ID) FROM "
                "MV_APLICACION)"));
        }
        sinDiferencias(QStringLiteral("paso %1 (operación %2)").arg(paso).arg(op).toUtf8().constData());
    }
    EXPECT_GT(filas(QStringLiteral("V_MV_CPTE_SALDOS WHERE SALDO > 0")), 0);
    EXPECT_GT(filas(QStringLiteral("STK_SALDOS_UNIDADES")), 4);
}

// A script of thousands of documents in one transaction (a company's documents replayed at once):
// every one gets its balance, and the server's lock table does not run out.
TEST_F(SaldosMantenidos, MilesDeComprobantesEnUnaTransaccion)
{
    constexpr int Documentos = 7000;
    {
        ADODB::Transaccion t(cn);
        for (int i = 1; i <= Documentos; ++i)
            cabecera(QStringLiteral("FC"), QString::number(i).rightJustified(8, u'0'), QStringLiteral("C1"),
                     10);
        t.commit();
    }
    EXPECT_EQ(filas(QStringLiteral("V_MV_CPTE_SALDOS WHERE SALDO = 10")), Documentos);
}

// One statement of several headers: two of one document key (each keeps its own balance row, and a
// later header of that key leaves the earlier ones as they are), a complement, which carries none,
// and documents whose applications were stored before their headers; then an update that moves
// one header to another key and another that gives a header its account.
TEST_F(SaldosMantenidos, VariasCabecerasDeUnaSentenciaYUnaClaveQueSeMueve)
{
    aplicacion(QStringLiteral("CBCT"), QStringLiteral("00000009"), QStringLiteral("FC"),
               QStringLiteral("00000001"), 40);
    aplicacion(QStringLiteral("NC"), QStringLiteral("00000002"), QStringLiteral("FC"),
               QStringLiteral("00000003"), 15);
    sql(QStringLiteral(
        "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, LETRA, CUENTA, IMPORTE) "
        "VALUES ('FC', '000100000001A', 0, '0001', '00000001', 'A', 'C1', 100), "
        "('FC', '000100000001B', 0, '0001', '00000001', 'A', 'C2', 50), "
        "('FC', '000100000001A', 1, '0001', '00000001', 'A', 'C1', 7), "
        "('NC', '000100000002A', 0, '0001', '00000002', 'A', 'C1', 30), "
        "('FC', '000100000003A', 0, '0001', '00000003', 'A', NULL, 80)"));
    EXPECT_EQ(filas(QStringLiteral("V_MV_CPTE_SALDOS WHERE TC = 'FC' AND NUMERO = '00000001'")), 2);
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("FC"), QStringLiteral("00000001")), 60 + 10);
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("NC"), QStringLiteral("00000002")), -15);
    EXPECT_EQ(filas(QStringLiteral("V_MV_CPTE_SALDOS WHERE TC = 'FC' AND NUMERO = '00000003'")), 0);
    sinDiferencias("tras la sentencia de varias cabeceras");

    cabecera(QStringLiteral("CBCT"), QStringLiteral("00000009"), QStringLiteral("C1"), 40);
    sql(QStringLiteral(
        "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, LETRA, "
        "CUENTA, IMPORTE) VALUES ('FC', '000100000001C', 0, '0001', '00000001', 'A', 'C3', 5)"));
    EXPECT_EQ(filas(QStringLiteral("V_MV_CPTE_SALDOS WHERE TC = 'FC' AND NUMERO = '00000001'")), 3);
    sinDiferencias("tras otra cabecera de la misma clave");

    // The second header of the key moves to a number of its own: it leaves the applications behind.
    sql(QStringLiteral("UPDATE V_MV_CPTE SET NUMERO = '00000004' WHERE IDCOMPROBANTE = '000100000001B'"));
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("FC"), QStringLiteral("00000004")), 50);
    sql(QStringLiteral("UPDATE V_MV_CPTE SET CUENTA = 'C1' WHERE TC = 'FC' AND NUMERO = '00000003'"));
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("FC"), QStringLiteral("00000003")), 80 - 15);
    sinDiferencias("tras mover una clave");
}

// Applications stored one by one whose parts are written apart from their headers' (letter case,
// trailing blanks), one of a document to itself, one missing a part and one of a type the company
// lacks: each balance moves as the check recomputes it, the single row read as a statement of many.
TEST_F(SaldosMantenidos, AplicacionesSueltasConPartesEscritasDeOtraForma)
{
    cabecera(QStringLiteral("FC"), QStringLiteral("00000001"), QStringLiteral("C1"), 1000);
    cabecera(QStringLiteral("NC"), QStringLiteral("00000002"), QStringLiteral("C1"), 300);
    const struct {
        const char *tc, *sucursal, *numero, *tcOrigen, *numeroOrigen;
        double importe;
    } casos[] = {
        {"nc ", "0001 ", "00000002", "fc", "00000001 ", 100},
        {"NC", "0001", "00000002", "FC", "00000001", 50},
        {"FC", "0001", "00000001", "fc ", "00000001", 25},
        {"NC", nullptr, "00000002", "FC", "00000001", 10},
        {"XX", "0001", "00000005", "FC", "00000001", 5},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.tc) + " -> " + c.tcOrigen + " " + c.numeroOrigen);
        sql(QStringLiteral(
                "INSERT INTO MV_APLICACION (CUENTA, TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, "
                "SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, IMPORTE, IDCOMPROBANTE, "
                "IDCOMPROBANTE_ORIGEN, IDCOMPLEMENTO_ORIGEN) VALUES ('C1', ?, ?, ?, 'a', ?, '0001', ?, "
                "'A ', ?, 'x', 'y', 0)"),
            {Valor(QString::fromLatin1(c.tc)),
             c.sucursal ? Valor(QString::fromLatin1(c.sucursal)) : Valor::Null(),
             Valor(QString::fromLatin1(c.numero)), Valor(QString::fromLatin1(c.tcOrigen)),
             Valor(QString::fromLatin1(c.numeroOrigen)), Valor(c.importe)});
        sinDiferencias("tras la aplicación");
    }
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("FC"), QStringLiteral("00000001")), 1000 - 100 - 50 - 25 - 25 - 10);
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("NC"), QStringLiteral("00000002")), -300 + 100 + 50);
}

// An application without one of its required columns is refused alone: in a transaction the ones
// before it and after it keep moving their balances, and a statement of several rows that fails at
// one leaves every balance as the rows stored say.
TEST_F(SaldosMantenidos, UnaAplicacionSinSusColumnasObligatoriasFallaSola)
{
    cabecera(QStringLiteral("FC"), QStringLiteral("00000001"), QStringLiteral("C1"), 1000);
    cabecera(QStringLiteral("NC"), QStringLiteral("00000002"), QStringLiteral("C1"), 300);
    const QString una = QStringLiteral(
        "INSERT INTO MV_APLICACION (CUENTA, TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, "
        "NUMERO_ORIGEN, LETRA_ORIGEN, IMPORTE, IDCOMPROBANTE, IDCOMPLEMENTO, IDCOMPROBANTE_ORIGEN) VALUES "
        "('C1', ?, '0001', '00000002', 'A', 'FC', '0001', '00000001', 'A', ?, ?, ?, 'y')");
    const auto falla = [&](const QString &texto, const QList<Valor> &valores) {
        EXPECT_THROW(cn.Execute(texto, valores), ErrorVB) << texto.toStdString();
    };
    cn.BeginTrans();
    sql(una, {Valor(QStringLiteral("NC")), Valor(100), Valor(QStringLiteral("x")), Valor(0)});
    falla(una, {Valor::Null(), Valor(7), Valor(QStringLiteral("x")), Valor(0)});
    falla(una, {Valor(QStringLiteral("NC")), Valor(7), Valor::Null(), Valor(0)});
    falla(una, {Valor(QStringLiteral("NC")), Valor(7), Valor(QStringLiteral("x")), Valor::Null()});
    // Two rows, the second without its document's ID.
    falla(QStringLiteral("INSERT INTO MV_APLICACION (CUENTA, TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, "
                         "SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, IMPORTE, IDCOMPROBANTE, "
                         "IDCOMPLEMENTO, IDCOMPROBANTE_ORIGEN) SELECT 'C1', 'NC', '0001', '00000002', 'A', "
                         "'FC', '0001', '00000001', 'A', 20, x, 0, 'y' FROM (SELECT 'x' AS x UNION ALL "
                         "SELECT NULL) t ORDER BY x DESC"),
          {});
    sql(una, {Valor(QStringLiteral("NC")), Valor(30), Valor(QStringLiteral("x")), Valor(0)});
    ASSERT_EQ(cn.nivelTransaccion(), 1);
    cn.CommitTrans();
    EXPECT_EQ(filas(QStringLiteral("MV_APLICACION WHERE IMPORTE = 7 OR IDCOMPROBANTE IS NULL")), 0);
    EXPECT_EQ(filas(QStringLiteral("MV_APLICACION WHERE IMPORTE IN (100, 30)")), 2);
    const double aplicadoEnDos = numero(QStringLiteral("SELECT COALESCE(SUM(IMPORTE), 0) FROM MV_APLICACION "
                                                       "WHERE IMPORTE = 20"));
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("FC"), QStringLiteral("00000001")), 1000 - 130 - aplicadoEnDos);
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("NC"), QStringLiteral("00000002")), -300 + 130 + aplicadoEnDos);
    sinDiferencias("tras las aplicaciones rechazadas");
}

// The sides of a type follow its rows at every change of them (a book added in other letters, a side
// changed, a book deleted, the code changed): a new header of the type gets the balance of the side
// its books give now, and an application of it moves an invoice only while the type carries a
// balance. The documents of each step go before the next one changes the type.
TEST_F(SaldosMantenidos, LosLadosDeUnTipoSiguenASusTalonarios)
{
    cabecera(QStringLiteral("FC"), QStringLiteral("00000001"), QStringLiteral("C1"), 1000);
    const struct {
        const char *sentencia;
        double saldo; // of a header of type ZD for 100
    } pasos[] = {
        {"INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DEBEHABER, ES) VALUES ('ZD', 1, 'D', 'S')", 100},
        {"INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DEBEHABER, ES) VALUES ('zd ', 2, 'h', 'E')", 100},
        {"UPDATE V_TA_CPTE SET DEBEHABER = 'H' WHERE UPPER(RTRIM(CODIGO)) = 'ZD' AND TALONARIO = 1", -100},
        {"UPDATE V_TA_CPTE SET DEBEHABER = '' WHERE UPPER(RTRIM(CODIGO)) = 'ZD' AND TALONARIO = 2", 0},
        {"DELETE FROM V_TA_CPTE WHERE UPPER(RTRIM(CODIGO)) = 'ZD' AND TALONARIO = 2", -100},
        {"UPDATE V_TA_CPTE SET CODIGO = 'ZE' WHERE UPPER(RTRIM(CODIGO)) = 'ZD'", 0},
        {"UPDATE V_TA_CPTE SET CODIGO = 'zd' WHERE CODIGO = 'ZE'", -100},
        {"DELETE FROM V_TA_CPTE WHERE UPPER(RTRIM(CODIGO)) = 'ZD'", 0},
    };
    for (const auto &p : pasos) {
        SCOPED_TRACE(p.sentencia);
        sql(QString::fromLatin1(p.sentencia));
        sinDiferencias("tras cambiar el tipo");
        cabecera(QStringLiteral("ZD"), QStringLiteral("00000002"), QStringLiteral("C1"), 100);
        EXPECT_EQ(filas(QStringLiteral("V_MV_CPTE_SALDOS WHERE TC = 'ZD'")), p.saldo != 0 ? 1 : 0);
        EXPECT_DOUBLE_EQ(saldo(QStringLiteral("ZD"), QStringLiteral("00000002")), p.saldo);
        aplicacion(QStringLiteral("ZD"), QStringLiteral("00000002"), QStringLiteral("FC"),
                   QStringLiteral("00000001"), 30);
        EXPECT_DOUBLE_EQ(saldo(QStringLiteral("FC"), QStringLiteral("00000001")), p.saldo != 0 ? 970 : 1000);
        EXPECT_DOUBLE_EQ(saldo(QStringLiteral("ZD"), QStringLiteral("00000002")), p.saldo > 0   ? 70
                                                                                  : p.saldo < 0 ? -70
                                                                                                : 0);
        sinDiferencias("con el comprobante del tipo");
        eliminar(QStringLiteral("ZD"), QStringLiteral("00000002"));
        EXPECT_DOUBLE_EQ(saldo(QStringLiteral("FC"), QStringLiteral("00000001")), 1000);
        sinDiferencias("sin el comprobante del tipo");
    }
}

// A type whose side changes while documents of it are open: their balances stay as they were and
// the next application moves them by the side the type has now (none once it carries no balance,
// and then it moves no other document either); a balance row written by hand is moved by its type's
// side too. On SQLite the sign each balance row carries follows its type at every change.
TEST_F(SaldosMantenidos, UnTipoCambiaDeLadoConComprobantesAbiertos)
{
    sql(QStringLiteral(
        "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DEBEHABER, ES) VALUES ('ZD', 1, 'D', 'S')"));
    cabecera(QStringLiteral("FC"), QStringLiteral("00000001"), QStringLiteral("C1"), 1000);
    cabecera(QStringLiteral("ZD"), QStringLiteral("00000002"), QStringLiteral("C1"), 100);
    sql(QStringLiteral(
        "INSERT INTO V_MV_CPTE_SALDOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, SALDO) VALUES ('C1', "
        "'ZD', '0001', '00000003', 'A', 50)"));
    const auto signosDeLasFilas = [&] {
        QStringList r;
        for (const QString &d : Saldos::comprobar(cn))
            if (d.contains(QStringLiteral("por su tipo")) || d.startsWith(QStringLiteral("KD_")))
                r << d;
        return r.join(u'\n').toStdString();
    };
    const struct {
        const char *sentencia;
        double fc, zd, aMano; // after an application of 10 of each ZD document to the invoice
    } pasos[] = {
        {"UPDATE V_TA_CPTE SET DEBEHABER = 'h' WHERE CODIGO = 'ZD'", 980, 110, 60},
        {"UPDATE V_TA_CPTE SET DEBEHABER = '' WHERE CODIGO = 'ZD'", 980, 110, 60},
        {"UPDATE V_TA_CPTE SET DEBEHABER = 'D' WHERE CODIGO = 'ZD'", 960, 100, 50},
        {"UPDATE V_TA_CPTE SET CODIGO = 'ZE' WHERE CODIGO = 'ZD'", 960, 100, 50},
        {"UPDATE V_TA_CPTE SET CODIGO = 'zd ', DEBEHABER = 'H' WHERE CODIGO = 'ZE'", 940, 110, 60},
        {"DELETE FROM V_TA_CPTE WHERE CODIGO = 'zd'", 940, 110, 60},
    };
    for (const auto &p : pasos) {
        SCOPED_TRACE(p.sentencia);
        sql(QString::fromLatin1(p.sentencia));
        EXPECT_EQ(signosDeLasFilas(), "");
        for (const char *nro : {"00000002", "00000003"})
            aplicacion(QStringLiteral("ZD"), QString::fromLatin1(nro), QStringLiteral("FC"),
                       QStringLiteral("00000001"), 10);
        EXPECT_DOUBLE_EQ(saldo(QStringLiteral("FC"), QStringLiteral("00000001")), p.fc);
        EXPECT_DOUBLE_EQ(saldo(QStringLiteral("ZD"), QStringLiteral("00000002")), p.zd);
        EXPECT_DOUBLE_EQ(saldo(QStringLiteral("ZD"), QStringLiteral("00000003")), p.aMano);
        EXPECT_EQ(signosDeLasFilas(), "");
    }
    // The applications taken away move each balance back by the side each type has now.
    sql(QStringLiteral("DELETE FROM MV_APLICACION"));
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("FC"), QStringLiteral("00000001")), 940);
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("ZD"), QStringLiteral("00000002")), 110);
}

// On SQLite the check finds a balance row whose sign is not its type's, and the computation puts it
// right.
TEST_F(SaldosMantenidos, LaComprobacionVeElSignoDeUnaFilaTocado)
{
    if (base->motor() != SqlDialecto::Motor::SQLite)
        GTEST_SKIP() << "the balance rows carry their sign on SQLite";
    cabecera(QStringLiteral("FC"), QStringLiteral("00000001"), QStringLiteral("C1"), 100);
    sinDiferencias("con la factura");
    sql(QStringLiteral("UPDATE V_MV_CPTE_SALDOS SET LADO = -1"));
    sql(QStringLiteral("DELETE FROM KD_PARES_CPTE WHERE CODIGO = 'FC' AND OTRO = 'NC'"));
    const QStringList d = Saldos::comprobar(cn);
    ASSERT_EQ(d.size(), 2) << d.join(u'\n').toStdString();
    EXPECT_TRUE(d[0].startsWith(QStringLiteral("KD_PARES_CPTE FC|NC: 0 filas en la tabla, 1 filas")))
        << d[0].toStdString();
    EXPECT_EQ(d[1],
              QStringLiteral("V_MV_CPTE_SALDOS C1|FC|0001|00000001|A: lado -1 en la tabla, 1 por su tipo"));
    Saldos::reconstruir(cn);
    sinDiferencias("tras reconstruir");
}

// The check finds a balance someone wrote by hand, and the computation puts it right.
TEST_F(SaldosMantenidos, LaComprobacionVeUnSaldoTocadoYLaReconstruccionLoArregla)
{
    cabecera(QStringLiteral("FC"), QStringLiteral("00000001"), QStringLiteral("C1"), 100);
    stock(QStringLiteral("FC"), QStringLiteral("00000001"), QStringLiteral("A1"), QStringLiteral("  UN"),
          QStringLiteral("   1"), -2);
    sql(QStringLiteral("UPDATE STK_SALDOS_UNIDADES SET STOCK = 7"));
    sql(QStringLiteral(
        "INSERT INTO V_MV_CPTE_SALDOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, SALDO) VALUES ('C1', "
        "'FC', '0001', '00000001', 'A', 100)"));
    const QStringList d = Saldos::comprobar(cn);
    ASSERT_EQ(d.size(), 2) << d.join(u'\n').toStdString();
    EXPECT_TRUE(
        d[0].startsWith(QStringLiteral("STK_SALDOS_UNIDADES A1|  UN|   1: 7.0000 en la tabla, -2.0000")))
        << d[0].toStdString();
    EXPECT_TRUE(d[1].contains(QStringLiteral("2 filas en la tabla"))) << d[1].toStdString();
    Saldos::reconstruir(cn);
    sinDiferencias("tras reconstruir");
    EXPECT_DOUBLE_EQ(existencia(QStringLiteral("A1"), QStringLiteral("  UN"), QStringLiteral("   1")), -2);
}

// A demo company of the version before the rules (its documents and opening stock, no balances)
// gets every balance at the migration.
TEST(SaldosAlMigrar, UnaEmpresaAnteriorRecibeSusSaldos)
{
    auto base = std::make_unique<BaseDePrueba>();
    ADODB::Connection cn;
    cn.Open(base->cadena());
    QList<Esquema::Migracion> antes;
    for (const Esquema::Migracion &m : Esquema::migraciones())
        if (m.version < 330)
            antes << m;
    ASSERT_TRUE(Esquema::aplicarMigraciones(cn, antes).ok);
    Demo::crearEmpresaDemo(cn, QStringLiteral("admin"), QStringLiteral("clave-de-prueba"));
    // A sale on account of the earlier version, with its stock row.
    cn.Execute(
        QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, LETRA, "
                       "FECHA, CUENTA, IMPORTE) VALUES ('FC', '000100000077A', 0, '0001', '00000077', 'A', "
                       "'2026-02-01 10:00:00', 'C001', 1210)"));
    ASSERT_EQ(
        int(cn.Execute(QStringLiteral("SELECT COUNT(*) FROM STK_SALDOS_UNIDADES"))->Fields(0).Value().CDbl()),
        0);
    const double movido =
        cn.Execute(QStringLiteral("SELECT SUM(CANTIDAD) FROM V_MV_STOCK"))->Fields(0).Value().CDbl();
    ASSERT_GT(movido, 0);

    const Esquema::Resultado r = Esquema::aplicar(cn);
    ASSERT_TRUE(r.ok) << r.mensaje.toStdString();
    EXPECT_DOUBLE_EQ(
        cn.Execute(QStringLiteral("SELECT SUM(STOCK) FROM STK_SALDOS_UNIDADES"))->Fields(0).Value().CDbl(),
        movido);
    EXPECT_DOUBLE_EQ(
        cn.Execute(QStringLiteral("SELECT SALDO FROM V_MV_CPTE_SALDOS WHERE NUMERO = '00000077'"))
            ->Fields(0)
            .Value()
            .CDbl(),
        1210);
    const QStringList d = Saldos::comprobar(cn);
    EXPECT_TRUE(d.isEmpty()) << d.join(u'\n').toStdString();
}

// A company of the version before the balances' current form keeps every balance row as it was (its
// ID too) when it gets that form, and its balances go on following their rows.
TEST(SaldosAlMigrar, LosSaldosDeUnaEmpresaAnteriorSiguenIguales)
{
    auto base = std::make_unique<BaseDePrueba>();
    ADODB::Connection cn;
    cn.Open(base->cadena());
    QList<Esquema::Migracion> antes;
    for (const Esquema::Migracion &m : Esquema::migraciones())
        if (m.version < 510)
            antes << m;
    ASSERT_TRUE(Esquema::aplicarMigraciones(cn, antes).ok);
    const auto ejecutar = [&cn](const QString &texto) { cn.Execute(texto); };
    ejecutar(QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DEBEHABER, ES) VALUES ('FC', 1, 'D', "
                            "'S')"));
    ejecutar(QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DEBEHABER, ES) VALUES ('RC', 1, 'H', "
                            "'')"));
    const auto cabecera = [&](const char *tc, const char *nro, const char *cuenta, int importe) {
        cn.Execute(
            QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, "
                           "LETRA, CUENTA, IMPORTE) VALUES (?, ?, 0, '0001', ?, 'A', ?, ?)"),
            {Valor(QString::fromLatin1(tc)), Valor(QStringLiteral("0001%1A").arg(QLatin1String(nro))),
             Valor(QString::fromLatin1(nro)), Valor(QString::fromLatin1(cuenta)), Valor(importe)});
    };
    const auto aplicar = [&](const char *nroRecibo, const char *nroFactura, int importe) {
        cn.Execute(
            QStringLiteral("INSERT INTO MV_APLICACION (CUENTA, TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, "
                           "SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, IMPORTE, IDCOMPROBANTE, "
                           "IDCOMPROBANTE_ORIGEN) VALUES ('C1', 'RC', '0001', ?, 'A', 'FC', '0001', ?, "
                           "'A', ?, 'x', 'y')"),
            {Valor(QString::fromLatin1(nroRecibo)), Valor(QString::fromLatin1(nroFactura)), Valor(importe)});
    };
    cabecera("FC", "00000001", "C1", 1000);
    cabecera("FC", "00000002", "C2", 400);
    cabecera("FC", "00000003", "C1", 50);
    cabecera("RC", "00000004", "C1", 600);
    aplicar("00000004", "00000001", 600);
    // The last application deleted: its ID is not given again.
    aplicar("00000004", "00000003", 50);
    ejecutar(QStringLiteral("DELETE FROM MV_APLICACION WHERE NUMERO_ORIGEN = '00000003'"));
    ejecutar(QStringLiteral("DELETE FROM V_MV_CPTE WHERE NUMERO = '00000003'"));
    const auto filasDe = [&cn](const QString &consulta) {
        QStringList r;
        auto rs = cn.Execute(consulta);
        while (!rs->Eof()) {
            QStringList f;
            for (int i = 0; i < rs->FieldCount(); ++i)
                f << rs->Fields(i).Value().textoNoNulo();
            r << f.join(u'|');
            rs->MoveNext();
        }
        return r;
    };
    const auto filasDeSaldo = [&] {
        return filasDe(QStringLiteral(
            "SELECT ID, CUENTA, TC, SUCURSAL, NUMERO, LETRA, SALDO FROM V_MV_CPTE_SALDOS ORDER BY ID"));
    };
    const auto aplicaciones = [&] {
        return filasDe(QStringLiteral("SELECT * FROM MV_APLICACION ORDER BY ID"));
    };
    const QStringList previas = filasDeSaldo(), aplicacionesPrevias = aplicaciones();
    ASSERT_EQ(previas.size(), 3);
    ASSERT_EQ(aplicacionesPrevias.size(), 1);

    const Esquema::Resultado r = Esquema::aplicar(cn);
    ASSERT_TRUE(r.ok) << r.mensaje.toStdString();
    EXPECT_EQ(filasDeSaldo(), previas);
    EXPECT_EQ(aplicaciones(), aplicacionesPrevias);
    QStringList d = Saldos::comprobar(cn);
    EXPECT_TRUE(d.isEmpty()) << d.join(u'\n').toStdString();

    cabecera("FC", "00000005", "C1", 70);
    aplicar("00000004", "00000002", 100);
    EXPECT_DOUBLE_EQ(cn.Execute(QStringLiteral("SELECT SUM(SALDO) FROM V_MV_CPTE_SALDOS WHERE CUENTA = 'C2'"))
                         ->Fields(0)
                         .Value()
                         .CDbl(),
                     300);
    const QStringList despues = filasDeSaldo();
    ASSERT_EQ(despues.size(), 4);
    EXPECT_EQ(cn.Execute(QStringLiteral("SELECT MAX(ID) FROM MV_APLICACION"))->Fields(0).Value().CLng(), 3);
    EXPECT_GT(despues.last().section(u'|', 0, 0).toLongLong(),
              previas.last().section(u'|', 0, 0).toLongLong());
    d = Saldos::comprobar(cn);
    EXPECT_TRUE(d.isEmpty()) << d.join(u'\n').toStdString();
}

// Two workstations (two processes) saving 50 sales each of one article from one warehouse at once:
// the stock balance is the sum of every movement, none lost.
TEST_F(SaldosMantenidos, DosPuestosVendiendoALaVezNoPierdenMovimientos)
{
    prueba::HijoConcurrente uno(base->cadena(),
                                {QStringLiteral("ventas"), QStringLiteral("50"), QStringLiteral("1")});
    prueba::HijoConcurrente dos(base->cadena(),
                                {QStringLiteral("ventas"), QStringLiteral("50"), QStringLiteral("2")});
    const QStringList a = uno.terminar(), b = dos.terminar();
    EXPECT_TRUE(a.contains(QStringLiteral("ventas 50"))) << a.join(u'\n').toStdString();
    EXPECT_TRUE(b.contains(QStringLiteral("ventas 50"))) << b.join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(existencia(QStringLiteral("A1"), QStringLiteral("  UN"), QStringLiteral("   1")), -100);
    EXPECT_EQ(filas(QStringLiteral("V_MV_CPTE_SALDOS")), 100);
    sinDiferencias("tras las dos ventas");
}

// Two workstations interleaved: the first holds its transaction open over its statements while the
// second one writes the same documents, articles or tables, and the first then commits or rolls
// back. The second one waits (on PostgreSQL for the header's row or key, the balance row or the
// emptied table; on SQLite for the database's write lock, at its BEGIN), and afterwards every
// balance equals the sum of its movements. The company holds invoice FC 00000001 of 1000 on
// 2026-03-05 (two of A1, the stock row) and receipt CBCT 00000009 taking 300 of it.
TEST_F(SaldosMantenidos, DosPuestosIntercaladosDejanCadaSaldoComoSusMovimientos)
{
    struct Caso {
        const char *nombre;
        QStringList primero; // inside its transaction, held open
        QStringList segundo; // in a transaction of its own, while the first is open
        bool confirma;       // the first commits (else rolls back)
        const char *consulta;
        double esperado;
    };
    const char *ventasDel6 = "SELECT SUM(Consumo) FROM AC_VADOZADIARIA WHERE FECHA > '2026-03-05 12:00:00'";
    const char *ventas = "SELECT SUM(Consumo) FROM AC_VADOZADIARIA";
    const char *saldoFc1 = "SELECT SUM(SALDO) FROM V_MV_CPTE_SALDOS WHERE TC = 'FC' AND NUMERO = '00000001'";
    const char *saldoFc2 = "SELECT SUM(SALDO) FROM V_MV_CPTE_SALDOS WHERE TC = 'FC' AND NUMERO = '00000002'";
    const QString lineaFc1 = QStringLiteral("renglon FC 00000001 A1 1 100");
    const QString otroDia = QStringLiteral("fecha FC 00000001 2026-03-06");
    const QString fc2 = QStringLiteral("cabecera FC 00000002 500 2026-03-05");
    const QString lineaFc2 = QStringLiteral("renglon FC 00000002 B2 4 400");
    const QStringList recibo = {QStringLiteral("cabecera CBCT 00000003 200 2026-03-05"),
                                QStringLiteral("aplicacion CBCT 00000003 FC 00000002 200")};
    const QStringList reciboFc1 = {QStringLiteral("cabecera CBCT 00000003 200 2026-03-05"),
                                   QStringLiteral("aplicacion CBCT 00000003 FC 00000001 200")};
    const QString anular = QStringLiteral("anular FC 00000001");
    const Caso casos[] = {
        {"la cabecera pasa a otro día mientras se agrega un renglón",
         {otroDia},
         {lineaFc1},
         true,
         ventasDel6,
         3},
        {"el cambio de día se deshace", {otroDia}, {lineaFc1}, false, ventas, 3},
        {"la factura se anula mientras se agrega un renglón", {anular}, {lineaFc1}, true, ventas, 0},
        {"se agrega un renglón mientras otro pasa la cabecera a otro día",
         {lineaFc1},
         {otroDia},
         true,
         ventasDel6,
         3},
        {"se agrega un renglón mientras otro anula la factura", {lineaFc1}, {anular}, true, ventas, 0},
        {"un renglón bajo una cabecera sin confirmar", {fc2}, {lineaFc2}, true, ventas, 6},
        {"la cabecera del renglón se deshace", {fc2}, {lineaFc2}, false, ventas, 2},
        {"el renglón llega antes que su cabecera", {lineaFc2}, {fc2}, true, ventas, 6},
        {"un recibo aplicado a una factura sin confirmar", {fc2}, recibo, true, saldoFc2, 300},
        {"la factura del recibo se deshace",
         {fc2},
         recibo,
         false,
         "SELECT COUNT(*) FROM V_MV_CPTE_SALDOS WHERE NUMERO = '00000002'",
         0},
        {"un recibo mientras otro anula la factura", {anular}, reciboFc1, true, saldoFc1, 0},
        {"un recibo mientras otro cambia el importe",
         {QStringLiteral("importe FC 00000001 1500")},
         reciboFc1,
         true,
         saldoFc1,
         1000},
        {"un artículo con blancos al final junto al mismo sin ellos",
         {QStringLiteral("stock FC 00000001 A1_ -3"), QStringLiteral("renglon FC 00000001 A1_ 3 300")},
         {QStringLiteral("stock FC 00000001 A1 -1"), lineaFc1},
         true,
         "SELECT COUNT(*) FROM AC_VADOZADIARIA WHERE Consumo <> 0",
         1},
        {"se vacía el stock mientras otro mueve stock",
         {QStringLiteral("vaciar V_MV_STOCK")},
         {QStringLiteral("stock FC 00000001 A1 -1")},
         true,
         "SELECT SUM(STOCK) FROM STK_SALDOS_UNIDADES",
         -1},
        {"se vacían los renglones mientras otro agrega uno",
         {QStringLiteral("vaciar V_MV_CPTEINSUMOS")},
         {lineaFc1},
         true,
         ventas,
         1},
        {"se vacían las aplicaciones mientras otro cambia el importe",
         {QStringLiteral("vaciar MV_APLICACION")},
         {QStringLiteral("importe FC 00000001 1200")},
         true,
         saldoFc1,
         1200},
        {"se vacían las cabeceras mientras otro graba una",
         {QStringLiteral("vaciar V_MV_CPTE")},
         {fc2},
         true,
         "SELECT COUNT(*) FROM V_MV_CPTE_SALDOS",
         1},
    };
    const QStringList inicial = {QStringLiteral("cabecera FC 00000001 1000 2026-03-05"),
                                 QStringLiteral("renglon FC 00000001 A1 2 200"),
                                 QStringLiteral("stock FC 00000001 A1 -2"),
                                 QStringLiteral("cabecera CBCT 00000009 300 2026-03-05"),
                                 QStringLiteral("aplicacion CBCT 00000009 FC 00000001 300")};
    const auto correr = [&](const QString &linea) {
        try {
            ASSERT_TRUE(prueba::pasos_saldos::correr(cn, linea)) << linea.toStdString();
        } catch (const ErrorVB &e) {
            ADD_FAILURE() << linea.toStdString() << "\n" << e.Description.toStdString();
        }
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        for (const char *t : {"V_MV_STOCK", "MV_APLICACION", "V_MV_CPTEINSUMOS", "V_MV_CPTE"})
            sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        for (const QString &l : inicial)
            correr(l);
        prueba::HijoConcurrente otro(base->cadena(), {QStringLiteral("pasos")});
        ADODB::Transaccion t(cn);
        for (const QString &l : c.primero)
            correr(l);
        for (const QString &l :
             QStringList{QStringLiteral("begin")} + c.segundo + QStringList{QStringLiteral("commit")})
            otro.escribir(l);
        QString linea;
        const QStringList fin = {QStringLiteral("hecho commit"), QStringLiteral("error")};
        EXPECT_EQ(otro.esperarLineaOBloqueo(fin, &linea), prueba::HijoConcurrente::Fin::Bloqueado)
            << linea.toStdString();
        if (c.confirma)
            t.commit();
        else
            t.rollback();
        EXPECT_EQ(
            otro.esperarLineaOBloqueo({QStringLiteral("hecho commit"), QStringLiteral("error")}, &linea),
            prueba::HijoConcurrente::Fin::Linea);
        EXPECT_EQ(linea, QStringLiteral("hecho commit"));
        otro.escribir(QStringLiteral("fin"));
        otro.terminar();
        EXPECT_DOUBLE_EQ(numero(QLatin1String(c.consulta)), c.esperado);
        sinDiferencias(c.nombre);
    }
}

// Three workstations (three processes) saving invoices of two articles, receipts of the same four
// invoices and credit notes applied to them through the save pipeline, each document's rows in a
// random order: a deadlock between two of them is run again once, a second one is told in the
// program's words, and every balance is the sum of its movements.
TEST_F(SaldosMantenidos, TresPuestosGrabandoCobrosYFacturasDeLosMismosComprobantes)
{
    for (int i = 1; i <= 4; ++i)
        cabecera(QStringLiteral("FC"), QStringLiteral("9000000%1").arg(i), QStringLiteral("C1"), 1000);
    constexpr int Grabaciones = 60;
    std::vector<std::unique_ptr<prueba::HijoConcurrente>> puestos;
    for (int p = 1; p <= 3; ++p)
        puestos.push_back(std::make_unique<prueba::HijoConcurrente>(
            base->cadena(), QStringList{QStringLiteral("cobros"), QString::number(Grabaciones),
                                        QString::number(p), QString::number(20260305 + p)}));
    int grabados = 0, fallidos = 0, reintentos = 0;
    for (auto &p : puestos) {
        const QStringList lineas = p->terminar();
        const QStringList fin = lineas.filter(QStringLiteral("cobros "));
        ASSERT_EQ(fin.size(), 1) << lineas.join(u'\n').toStdString();
        const QStringList n = fin[0].split(u' ');
        grabados += n[1].toInt();
        fallidos += n[2].toInt();
        reintentos += n[3].toInt();
        for (const QString &l : lineas.filter(QStringLiteral("fallo ")))
            EXPECT_TRUE(l.startsWith(QStringLiteral("fallo Otro puesto estaba grabando"))) << l.toStdString();
    }
    std::printf("[ sondeo    ] %d grabados, %d sin grabar, %d reintentos tras un interbloqueo\n", grabados,
                fallidos, reintentos);
    EXPECT_EQ(grabados + fallidos, 3 * Grabaciones);
    sinDiferencias("tras los tres puestos");
}

} // namespace
