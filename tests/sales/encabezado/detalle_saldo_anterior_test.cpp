// An account's balance detail on the engine of this run: the pending debits one item per document
// (rows of one document joined, keys, order by number), the pending credits one item per row, the
// totals with foreign documents at the day's rate, the supplier views, hostile account codes; and
// the reprint of a listed document through the document's or the receipt's fill run and the driver.
#include "sales/escritura/detalle_saldo_anterior.h"

#include "document/numeracion_prueba.h"
#include "sales/escritura/tras_grabar.h"
#include "util/globales.h"

#include <gtest/gtest.h>
#include <QDate>

namespace {

using Ventas::DetalleSaldoAnterior;
using Ventas::ItemDetalleSaldo;

// Loads account balances from a real test database and compares the resulting lists, totals and
// labels. Tests insert documents and open-balance rows first, then call cargar, which fills the
// inputs of a DetalleSaldoAnterior, runs Cargar and returns the finished object. Positive balances
// are expected among the pending debits and negative ones among the credits.
class DetalleSaldo : public prueba::ConNumeracion {
protected:
    void SetUp() override
    {
        prueba::ConNumeracion::SetUp();
        // A global shared by the whole test program; the expected texts such as "1250,56" rely on
        // these two decimals.
        ModGlobal::gCantidadDecimales = QStringLiteral("2");
    }
    void TearDown() override
    {
        // Cleared again so that the setting does not leak into other tests, and before the base
        // class takes down its own part.
        ModGlobal::gCantidadDecimales.clear();
        prueba::ConNumeracion::TearDown();
    }
    // A sales document of the account with its currency and the rows of its open balance (a
    // negative one is a credit).
    void documento(const char *tc, const char *numero, const QString &cuenta, const QList<double> &saldos,
                   const char *moneda = "   1", const char *fecha = "2026-03-10")
    {
        // The document amount is the sum of the balances without sign: {-50, -20} gives 70.
        double importe = 0;
        for (double s : saldos)
            importe += s < 0 ? -s : s;
        // Branch, eight-digit number and letter in one string: number 00000001 gives
        // 000100000001A.
        const QString id = QStringLiteral("0001") + QLatin1String(numero) + u'A';
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, "
                           "CUENTA, IMPORTE, FECHA, Moneda) VALUES (?, ?, '0001', ?, 'A', ?, ?, ?, ?)"),
            {Valor(QString::fromLatin1(tc)), Valor(id), Valor(QString::fromLatin1(numero)), Valor(cuenta),
             Valor(importe),
             Valor(QDateTime(QDate::fromString(QLatin1String(fecha), Qt::ISODate), QTime(0, 0))),
             Valor(QString::fromLatin1(moneda))});
        // The document is inserted once but gets one balance row per value, which is how a test
        // makes a document with several open rows.
        for (double s : saldos)
            db->gCnn().Execute(
                QStringLiteral("INSERT INTO V_MV_CPTE_SALDOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, "
                               "SALDO) VALUES (?, ?, '0001', ?, 'A', ?)"),
                {Valor(cuenta), Valor(QString::fromLatin1(tc)), Valor(QString::fromLatin1(numero)),
                 Valor(s)});
    }
    // Account and side must be set before Cargar, which reads them; the supplier side has to be
    // asked for explicitly.
    DetalleSaldoAnterior cargar(const QString &cuenta, bool proveedores = false)
    {
        DetalleSaldoAnterior d;
        d.pCuenta = cuenta;
        d.pEsProveedores = proveedores;
        d.Cargar();
        return d;
    }
    static QStringList claves(const QList<ItemDetalleSaldo> &items)
    {
        QStringList l;
        for (const ItemDetalleSaldo &i : items)
            l << i.Key;
        return l;
    }
};

TEST_F(DetalleSaldo, UnDocumentoEnVariasFilasEsUnItemYCadaCreditoEsSuyo)
{
    // FC 2 in two rows with FC 1's row between them; NC 3 returned twice; another account's row.
    documento("FC", "00000002", QStringLiteral("C1"), {700});
    // The third decimal is there to exercise rounding: 250.555 must be shown, and counted, as
    // 250,56.
    documento("FC", "00000001", QStringLiteral("C1"), {250.555});
    // Only a balance row is added, directly, because a second call to documento would insert the
    // FC 2 header again.
    db->gCnn().Execute(
        QStringLiteral("INSERT INTO V_MV_CPTE_SALDOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, SALDO) "
                       "VALUES ('C1', 'FC', '0001', '00000002', 'A', 300)"));
    documento("NC", "00000003", QStringLiteral("C1"), {-50, -20});
    documento("FC", "00000009", QStringLiteral("C2"), {999});

    const DetalleSaldoAnterior d = cargar(QStringLiteral("C1"));
    ASSERT_EQ(d.Pendientes.size(), 2);
    // A key is the type padded to four characters, then branch, number and letter. FC 2 was
    // inserted first but comes second, so the order is by number.
    EXPECT_EQ(claves(d.Pendientes),
              (QStringList{QStringLiteral("FC  000100000001A"), QStringLiteral("FC  000100000002A")}));
    const ItemDetalleSaldo &fc2 = d.Pendientes[1];
    EXPECT_EQ(fc2.Text, QStringLiteral("FC"));
    // The balance joins both rows, 700 + 300, zero-padded to ten characters with a decimal comma.
    // Both date columns show the document's date.
    EXPECT_EQ(fc2.SubItems, (QStringList{QStringLiteral("0001"), QStringLiteral("00000002"),
                                         QStringLiteral("A"), QStringLiteral("0001000,00"),
                                         QStringLiteral("10/03/2026"), QStringLiteral("10/03/2026")}));
    EXPECT_FALSE(fc2.Rojo);
    EXPECT_EQ(d.Pendientes[0].SubItems.value(Ventas::SubItemSaldoDetalle), QStringLiteral("0000250,56"));
    // The debit total counts both rows of FC 2 and FC 1 as shown.
    EXPECT_EQ(d.TotalPendientes, Moneda::desdeDouble(1250.56));
    EXPECT_EQ(d.LblPendientes, QStringLiteral("Total Comprobantes Pendientes: 1250,56"));

    // Credits are not joined, so two rows of NC 3 would share a key; a row number in five
    // right-aligned characters keeps them apart.
    EXPECT_EQ(claves(d.Creditos), (QStringList{QStringLiteral("NC  000100000003A    1"),
                                               QStringLiteral("NC  000100000003A    2")}));
    EXPECT_EQ(d.Creditos[0].SubItems.size(), 5);
    // Credits are totalled without their sign, 50 + 20, and then subtracted: 1250.56 - 70 =
    // 1180.56.
    EXPECT_EQ(d.TotalCreditos, Moneda(70));
    EXPECT_EQ(d.lblCreditosPendientes, QStringLiteral("Total Anticipos/Créditos Pendientes: 70,00"));
    EXPECT_EQ(d.LblSaldo, QStringLiteral("SaldoActual: 1180,56"));
    // One column more than the sub-items, because the first column holds the type: 1 + 6 here and
    // 1 + 5 for the credits.
    ASSERT_EQ(d.ColumnasPendientes.size(), 7);
    EXPECT_EQ(d.ColumnasPendientes[4].Titulo, QStringLiteral("Saldo"));
    EXPECT_TRUE(d.ColumnasPendientes[4].Derecha);
    EXPECT_EQ(d.ColumnasCreditos.size(), 6);
}

TEST_F(DetalleSaldo, CuentaVaciaOHostilNoTraeNada)
{
    // These rows must exist, otherwise the empty results below would prove nothing.
    documento("FC", "00000001", QStringLiteral("O'Brien"), {10});
    documento("NC", "00000002", QStringLiteral("O'Brien"), {-4});
    // Each value has to be treated as a plain account code. Taken as part of the SQL text, the one
    // with OR could match rows of O'Brien and the lists would not be empty.
    for (const char *cuenta : {"", "SIN MOVIMIENTOS", "x' OR '1'='1", "O'Brien' --"}) {
        SCOPED_TRACE(cuenta);
        const DetalleSaldoAnterior d = cargar(QString::fromUtf8(cuenta));
        EXPECT_TRUE(d.Pendientes.isEmpty());
        EXPECT_TRUE(d.Creditos.isEmpty());
        EXPECT_EQ(d.LblPendientes, QStringLiteral("Total Comprobantes Pendientes: 0,00"));
        EXPECT_EQ(d.lblCreditosPendientes, QStringLiteral("Total Anticipos/Créditos Pendientes: 0,00"));
        EXPECT_EQ(d.LblSaldo, QStringLiteral("SaldoActual: 0,00"));
    }
    // The counterpart: a genuine code with an apostrophe still finds its rows, 10 - 4 = 6.
    const DetalleSaldoAnterior d = cargar(QStringLiteral("O'Brien"));
    EXPECT_EQ(d.Pendientes.size(), 1);
    EXPECT_EQ(d.LblSaldo, QStringLiteral("SaldoActual: 6,00"));
}

TEST_F(DetalleSaldo, MonedaExtranjeraEnRojoYALaCotizacionDelDia)
{
    db->gCnn().Execute(
        QStringLiteral("INSERT INTO TA_MONEDAS (CODIGO, DESCRIPCION) VALUES ('   2', 'Dolar')"));
    db->gCnn().Execute(
        QStringLiteral("INSERT INTO TA_MONEDAS (CODIGO, DESCRIPCION) VALUES ('   3', 'Euro')"));
    // The latest rate before today: the dollar at 1000, the euro without one.
    db->gCnn().Execute(QStringLiteral("INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda2) VALUES (?, 1000)"),
                       {Valor(QDateTime(QDate::currentDate().addDays(-3), QTime(10, 0)))});
    documento("FC", "00000001", QStringLiteral("C1"), {10}, "   2");
    documento("FC", "00000002", QStringLiteral("C1"), {7}, "   3");
    documento("FC", "00000003", QStringLiteral("C1"), {100});

    const DetalleSaldoAnterior d = cargar(QStringLiteral("C1"));
    ASSERT_EQ(d.Pendientes.size(), 3);
    EXPECT_TRUE(d.Pendientes[0].Rojo);
    EXPECT_EQ(d.Pendientes[0].ToolTipText,
              QStringLiteral("Comprobante expresado en la siguiente moneda: Dolar"));
    // The list keeps the document's own currency, 10 and not 10000; conversion affects only the
    // total.
    EXPECT_EQ(d.Pendientes[0].SubItems.value(Ventas::SubItemSaldoDetalle), QStringLiteral("0000010,00"));
    EXPECT_TRUE(d.Pendientes[1].Rojo);
    // Only the start of the text is compared, so the wording after the missing-rate notice can
    // change without breaking the test.
    EXPECT_TRUE(d.Pendientes[1].ToolTipText.startsWith(
        QStringLiteral("Comprobante expresado en la siguiente moneda: Euro (sin cotización")));
    EXPECT_FALSE(d.Pendientes[2].Rojo);
    EXPECT_TRUE(d.Pendientes[2].ToolTipText.isEmpty());
    // 10 dollars at 1000, 7 euros unconverted, 100 pesos.
    EXPECT_EQ(d.TotalPendientes, Moneda(10107));
}

TEST_F(DetalleSaldo, ProveedoresLeenSusVistas)
{
    documento("FC", "00000001", QStringLiteral("P1"), {5}); // a sale of the same code: not read
    // Writes to the C_ tables instead of the V_ ones, with the document and a single balance row
    // per call. A negative balance makes a credit, while the amount stays positive.
    const auto compra = [this](const char *tc, const char *numero, const char *fecha, double saldo) {
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, CUENTA, "
                           "IMPORTE, FECHA, Moneda) VALUES (?, ?, '0002', ?, 'B', 'P1', ?, ?, '1')"),
            {Valor(QString::fromLatin1(tc)), Valor(QStringLiteral("0002") + QLatin1String(numero) + u'B'),
             Valor(QString::fromLatin1(numero)), Valor(saldo < 0 ? -saldo : saldo),
             Valor(QDateTime(QDate::fromString(QLatin1String(fecha), Qt::ISODate), QTime(0, 0)))});
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO C_MV_CPTE_SALDOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, "
                           "SALDO) VALUES ('P1', ?, '0002', ?, 'B', ?)"),
            {Valor(QString::fromLatin1(tc)), Valor(QString::fromLatin1(numero)), Valor(saldo)});
    };
    // Number 20 is both older and inserted earlier than number 10, yet is expected after it:
    // neither date nor insertion order decides the sorting.
    compra("FC", "00000020", "2026-01-05", 300);
    compra("FC", "00000010", "2026-02-05", 200);
    compra("NC", "00000030", "2026-02-06", -40);

    const DetalleSaldoAnterior d = cargar(QStringLiteral("P1"), true);
    EXPECT_EQ(claves(d.Pendientes),
              (QStringList{QStringLiteral("FC  000200000010B"), QStringLiteral("FC  000200000020B")}));
    EXPECT_EQ(claves(d.Creditos), (QStringList{QStringLiteral("NC  000200000030B    1")}));
    // 300 + 200 - 40; the sale of 5 under the same code would have made it 465.
    EXPECT_EQ(d.LblSaldo, QStringLiteral("SaldoActual: 460,00"));
    // Read as a customer, the same code has only the sale, so the supplier's credit must not
    // appear.
    EXPECT_TRUE(cargar(QStringLiteral("P1")).Creditos.isEmpty());
}

// The reprint: what each fill run and the driver were asked.
class ReimpresionDetalle : public prueba::ConNumeracion {
protected:
    // Replaces the two fill runs and the print driver with recorders that write to one shared
    // list, so the test checks the order of the calls as well as their arguments.
    void SetUp() override
    {
        prueba::ConNumeracion::SetUp();
        Ventas::fijarGeneraAuxiliarComprobante([this](const QString &TC, const QString &Suc,
                                                      const QString &Nro, const QString &Letra,
                                                      const QString &Complemento, int Lineas) {
            // The first arg call fills %1 to %5 in one go and the second fills %6, the lowest
            // marker still left.
            pedidos << QStringLiteral("documento %1 %2 %3 %4 %5 %6")
                           .arg(TC, Suc, Nro, Letra, Complemento)
                           .arg(Lineas);
        });
        Ventas::fijarGeneraAuxiliarRecibo([this](const QString &TC, const QString &Suc, const QString &Nro,
                                                 const QString &Letra, const QString &Filtro,
                                                 QStringList &Formulas, int Copias, int Items, bool &Fallo) {
            pedidos << QStringLiteral("recibo %1 %2 %3 %4 [%5] %6 %7")
                           .arg(TC, Suc, Nro, Letra, Filtro)
                           .arg(Copias)
                           .arg(Items);
            // Writes into an entry the caller must already have provided, since indexing does not
            // grow the list. The text should then turn up among the driver's parameters.
            Formulas[0] = QStringLiteral("Copias = '1'");
            Fallo = falloRecibo;
        });
        Ventas::fijarReimprimirComprobante([this](const QString &TC, const QString &Id,
                                                  const QString &Complemento, QStringList &Parametros) {
            pedidos
                << QStringLiteral("imprime %1 %2 %3 [%4]").arg(TC, Id, Complemento, Parametros.join(u'|'));
        });
    }
    void TearDown() override
    {
        // The recorders capture this fixture, so they must be removed before it is destroyed; a
        // later reprint would otherwise call into a dead object.
        Ventas::fijarGeneraAuxiliarComprobante({});
        Ventas::fijarGeneraAuxiliarRecibo({});
        Ventas::fijarReimprimirComprobante({});
        prueba::ConNumeracion::TearDown();
    }
    QStringList pedidos;
    bool falloRecibo = false;
};

TEST_F(ReimpresionDetalle, DocumentoORecibo)
{
    struct Caso {
        const char *clave;
        bool falla;
        QStringList pedidos;
    };
    // Keys are cut by position: four characters of type, four of branch, eight of number, one of
    // letter. "FC  000100000042B" becomes FC, 0001, 00000042, B, and the driver gets the last
    // three joined. CBCT and CB go to the receipt run, CB even in lower case, which is passed on
    // unchanged. When that run reports failure, nothing is printed.
    const Caso casos[] = {
        {"FC  000100000042B",
         false,
         {QStringLiteral("documento FC 0001 00000042 B 0 3"),
          QStringLiteral("imprime FC 000100000042B 0 []")}},
        {"NC  000100000003A    2",
         false, // a credit's key: its row number is no part of the document
         {QStringLiteral("documento NC 0001 00000003 A 0 3"),
          QStringLiteral("imprime NC 000100000003A 0 []")}},
        {"CBCT000300000007X",
         false,
         {QStringLiteral("recibo CBCT 0003 00000007 X [] 1 -1"),
          QStringLiteral("imprime CBCT 000300000007X 0 [Copias = '1']")}},
        {"cb  000300000008X",
         false,
         {QStringLiteral("recibo cb 0003 00000008 X [] 1 -1"),
          QStringLiteral("imprime cb 000300000008X 0 [Copias = '1']")}},
        {"CBCT000300000009X", true, {QStringLiteral("recibo CBCT 0003 00000009 X [] 1 -1")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.clave);
        // The log is emptied for each case, so the comparison of the whole list also catches an
        // extra or a missing call.
        pedidos.clear();
        falloRecibo = c.falla;
        Ventas::ReimprimeComprobante(QString::fromLatin1(c.clave));
        EXPECT_EQ(pedidos, c.pedidos);
    }
}

} // namespace
