// The annulment's own statements (Ventas::SentenciasAnulacion) on an invoice on account that a credit
// note and a receipt took down: the balances the database keeps follow them, on the engine of the
// run: the invoice leaves no balance, the note and the receipt are left with their whole credit, its
// stock and its daily sales go.
#include "sales/escritura/anulacion_cpte.h"
#include "schema/saldos.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>

namespace {

// Builds an invoice of 1000 with a credit note of 300 and a receipt of 500 applied to it, runs the
// statements that annul it, and reads the balances back before and after. The helpers write plain
// rows into the document and application tables. No test code writes a balance, so what saldos()
// returns is what the database worked out from those rows. The documents must be stored under the
// same keys the applications name, because the two are matched by key.
class AnulacionYSaldos : public prueba::ConEsquema {
protected:
    void sql(const QString &texto, const QList<Valor> &valores = {})
    {
        // A database error becomes a test failure that shows the statement, and the test goes on
        // to its next step.
        try {
            db->gCnn().Execute(texto, valores);
        } catch (const ErrorVB &e) {
            ADD_FAILURE() << texto.toStdString() << "\n" << e.Description.toStdString();
        }
    }
    void documento(const char *tc, const char *nro, double importe)
    {
        // The key is branch, number and letter joined: "00000002" gives "000100000002A".
        sql(QStringLiteral(
                "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, FECHA, CUENTA, "
                "IMPORTE) VALUES (?, ?, '0001', ?, 'A', '2026-03-05 10:00:00', 'C1', ?)"),
            {Valor(QString::fromLatin1(tc)), Valor(QStringLiteral("0001%1A").arg(QLatin1String(nro))),
             Valor(QString::fromLatin1(nro)), Valor(importe)});
    }
    void aplica(const char *tc, const char *nro, double importe)
    {
        // The origin is fixed to invoice 000100000001A, so the helper only serves documents
        // applied to that one.
        sql(QStringLiteral("INSERT INTO MV_APLICACION (CUENTA, TC, IdComprobante, SUCURSAL, NUMERO, LETRA, "
                           "TCO_ORIGEN, IDCOMPROBANTE_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, "
                           "IMPORTE) VALUES ('C1', ?, ?, '0001', ?, 'A', 'FC', '000100000001A', '0001', "
                           "'00000001', 'A', ?)"),
            {Valor(QString::fromLatin1(tc)), Valor(QStringLiteral("0001%1A").arg(QLatin1String(nro))),
             Valor(QString::fromLatin1(nro)), Valor(importe)});
    }
    QStringList saldos()
    {
        QStringList r;
        for (const auto &f : filas(QStringLiteral("SELECT TC, SALDO FROM V_MV_CPTE_SALDOS ORDER BY TC")))
            r << f[QStringLiteral("TC")].textoNoNulo().trimmed() + u' ' +
                     QString::number(f[QStringLiteral("SALDO")].CDbl(), 'f', 2);
        return r;
    }
};

TEST_F(AnulacionYSaldos, LaFacturaAnuladaNoDejaSaldoNiStockNiVentas)
{
    for (const char *tipo : {"('FC', 1, 'D', 'S')", "('NC', 1, 'H', 'E')", "('CBCT', 1, 'H', NULL)"})
        sql(QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DEBEHABER, ES) VALUES ") +
            QLatin1String(tipo));
    documento("FC", "00000001", 1000);
    sql(QStringLiteral(
        "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, Cantidad, Importe) VALUES "
        "('FC', '000100000001A', 'A1', 3, 1000)"));
    sql(QStringLiteral(
        "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDARTICULO, IDUNIDAD, IDDEPOSITO, CANTIDAD) "
        "VALUES ('FC', '000100000001A', 'A1', '  UN', '   1', -3)"));
    documento("NC", "00000002", 300);
    aplica("NC", "00000002", 300);
    documento("CBCT", "00000003", 500);
    aplica("CBCT", "00000003", 500);
    // The invoice keeps 1000 - 300 - 500 = 200; the note and the receipt are used up by their
    // applications and stand at 0.
    ASSERT_EQ(saldos(), (QStringList{QStringLiteral("CBCT 0.00"), QStringLiteral("FC 200.00"),
                                     QStringLiteral("NC 0.00")}));

    Ventas::DocumentoAnulado d;
    d.TC = QStringLiteral("FC");
    d.IdComprobante = QStringLiteral("000100000001A");
    d.Nombre = QStringLiteral("CLIENTE");
    d.Total = Moneda::desdeDouble(1000);
    db->gCnn().Execute(Ventas::SentenciasAnulacion(d));

    // The invoice has no row at all now, not a row at 0, and the other two show their whole
    // amounts as negative balances.
    EXPECT_EQ(saldos(), (QStringList{QStringLiteral("CBCT -500.00"), QStringLiteral("NC -300.00")}));
    // The sale had taken 3 units out. Reading row 0 needs the stock row to remain, with its
    // quantity back at 0.
    EXPECT_EQ(
        filas(QStringLiteral("SELECT STOCK FROM STK_SALDOS_UNIDADES"))[0][QStringLiteral("STOCK")].CDbl(), 0);
    EXPECT_EQ(
        filas(QStringLiteral("SELECT Consumo FROM AC_VADOZADIARIA"))[0][QStringLiteral("CONSUMO")].CDbl(), 0);
    const QStringList diferencias = Saldos::comprobar(db->gCnn());
    EXPECT_TRUE(diferencias.isEmpty()) << diferencias.join(u'\n').toStdString();
}

} // namespace
