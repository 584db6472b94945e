// The balance of a customer account (for all sellers or one, on the main database, the point-of-sale
// server or its local accumulator) and the special accounts, on the engine of this run.
#include "customers/modglobal_saldos.h"

#include "db/db_dll.h"
#include "startup/empresa.h"
#include "support/conexion_cruda.h"
#include "support/esquema_prueba.h"
#include "support/moneda_prueba.h"

#include <gtest/gtest.h>

namespace {

// A document of the account with its open balance (negative: a credit) and seller.
void documentoConSaldo(DB_Dll &db, const char *tc, const char *numero, const char *cuenta,
                       const char *vendedor, double saldo)
{
    // IMPORTE is stored without its sign: a balance of -250 goes in as 250, and what makes it a
    // credit is the signed SALDO of the last insert. IDCOMPROBANTE joins the branch, number and
    // letter that also go in their own columns, so "00000003" gives "000100000003A"; a change to
    // one has to be made in both.
    db.gCnn().Execute(
        QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, CUENTA, "
                       "IdVendedor, IMPORTE) VALUES (?, ?, '0001', ?, 'A', ?, ?, ?)"),
        {Valor(QString::fromLatin1(tc)), Valor(QStringLiteral("0001") + QLatin1String(numero) + u'A'),
         Valor(QString::fromLatin1(numero)), Valor(QString::fromUtf8(cuenta)),
         Valor(QString::fromLatin1(vendedor)), Valor(saldo < 0 ? -saldo : saldo)});
    // The account, once.
    db.gCnn().Execute(
        QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) SELECT ?, 'CLIENTE' WHERE NOT "
                       "EXISTS (SELECT 1 FROM MA_CUENTAS WHERE CODIGO = ?)"),
        {Valor(QString::fromUtf8(cuenta)), Valor(QString::fromUtf8(cuenta))});
    // The signed balance of the same document. This row carries no seller: that is on the
    // V_MV_CPTE row, so both rows must agree in account, type, branch, number and letter.
    db.gCnn().Execute(
        QStringLiteral("INSERT INTO V_MV_CPTE_SALDOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, SALDO) "
                       "VALUES (?, ?, '0001', ?, 'A', ?)"),
        {Valor(QString::fromUtf8(cuenta)), Valor(QString::fromLatin1(tc)), Valor(QString::fromLatin1(numero)),
         Valor(saldo)});
}

// One row of the accumulator, where an empty seller stands for the whole account. Nothing here
// adds up the documents, so the figures given must be kept in step with them by hand.
void acumulado(DB_Dll &db, const char *cuenta, const char *vendedor, double saldo)
{
    db.gCnn().Execute(
        QStringLiteral("INSERT INTO MA_CUENTAS_SALDOS (cuenta, idvendedor, SALDO) VALUES (?, ?, ?)"),
        {Valor(QString::fromUtf8(cuenta)), Valor(QString::fromLatin1(vendedor)), Valor(saldo)});
}

// A setting of the DATOS group. It is a plain insert and does not replace an earlier value, so
// each test gives a key once.
void ajusteDatos(DB_Dll &db, const char *clave, const char *valor)
{
    db.gCnn().Execute(
        QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', ?, ?)"),
        {Valor(QString::fromLatin1(clave)), Valor(QString::fromUtf8(valor))});
}

class SaldoCuenta : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        // The base class goes first, since the inserts below work on the db it prepares.
        prueba::ConEsquema::SetUp();
        // The flag is global and outlives a test, so it is cleared before the cases and again in
        // TearDown.
        ModGlobal::gUsaServidorTPV = false;
        ajusteDatos(*db, "CuentaConsunmidorFinal", " c000 ");
        // Seller 3: owed 1000 and 200, credits of 250 pending; seller 5: a credit only.
        documentoConSaldo(*db, "FC", "00000001", "C001", "   3", 1000);
        documentoConSaldo(*db, "FC", "00000002", "C001", "   3", 200);
        documentoConSaldo(*db, "NC", "00000003", "C001", "   3", -250);
        documentoConSaldo(*db, "NC", "00000004", "C001", "   5", -100);
        documentoConSaldo(*db, "FC", "00000005", "C002", "   3", 999);
        // The final consumer has an open document of 50, and an accumulator row of 50 below, so
        // that an answer of 0 for C000 can come only from the account being recognised.
        documentoConSaldo(*db, "FC", "00000006", "C000", "   3", 50);
        documentoConSaldo(*db, "FC", "00000007", "O'1", "   3", 70);
        // These agree with the documents above: 1000 + 200 - 250 - 100 = 850 for the account and
        // 950 for seller 3. Seller 5 and account C002 are left without a row on purpose of the
        // accumulator test, which expects 0 for them.
        acumulado(*db, "C001", "", 850);
        acumulado(*db, "C001", "   3", 950);
        acumulado(*db, "C000", "", 50);
    }
    void TearDown() override
    {
        ModGlobal::gUsaServidorTPV = false;
        prueba::ConEsquema::TearDown();
    }
    static Moneda saldo(const char *cuenta, const char *vendedor)
    {
        return ModGlobal::ObtieneSaldoCuenta(QString::fromUtf8(cuenta), QString::fromUtf8(vendedor));
    }
};

TEST_F(SaldoCuenta, DelVendedorOTotalEnLaBasePrincipal)
{
    struct Caso {
        const char *cuenta, *vendedor;
        double saldo;
    };
    // The setting holds " c000 ", in lower case and between blanks, yet both C000 and c000 must
    // give 0, so neither blanks nor case count in that comparison. The last rows carry SQL inside
    // the account and the seller: taken as plain values they match no row and give 0, while
    // spliced into the statement they would bring in other documents.
    const Caso casos[] = {
        {"C001", "3", 950},                         // 1000 + 200 - 250, the seller padded to four
        {"C001", "   3", 950}, {"C001", "5", -100}, // credits only
        {"C001", "7", 0},                           // nothing of that seller
        {"C001", "", 850},                          // all sellers: the account's balance
        {"C999", "", 0},       {"C000", "3", 0},    // the final consumer, whatever its documents
        {"c000", "", 0},       {"O'1", "3", 70},    {"O'1' OR '1'='1", "3", 0}, {"C001", "3' OR '1'='1", 0},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(saldo(c.cuenta, c.vendedor), Moneda::desdeDouble(c.saldo))
            << c.cuenta << " / " << c.vendedor;
}

TEST_F(SaldoCuenta, ServidorDePuntoDeVentaConfiguradoYCerradoLeeElAcumulador)
{
    ModGlobal::gUsaServidorTPV = true;
    // The case depends on the server being configured but not open, so this is checked before any
    // balance is read.
    ASSERT_FALSE(gDB_DllServidorTPV().gOpenFlag);
    EXPECT_EQ(saldo("C001", ""), Moneda::desdeDouble(850));
    EXPECT_EQ(saldo("C001", "3"), Moneda::desdeDouble(950));
    // This tells the two sources apart: the documents would give -100 for seller 5 and 999 for
    // C002, but the accumulator has no row for either. The 850 and 950 above are the same in both.
    EXPECT_EQ(saldo("C001", "5"), Moneda());
    EXPECT_EQ(saldo("C002", ""), Moneda());
}

TEST_F(SaldoCuenta, ServidorDePuntoDeVentaConectadoNoLeeLaBasePrincipal)
{
    auto servidor = prueba::baseConEsquema();
    DB_Dll &tpv = gDB_DllServidorTPV();
    tpv.gLogErr = carpeta.filePath(QStringLiteral("KDERR_TPV.LOG"));
    if (servidor->motor() == SqlDialecto::Motor::SQLite) {
        tpv.gServidor = QStringLiteral("SQLITE");
        // On SQLite the name alone identifies the database. On PostgreSQL nombre() is the schema
        // and goes in the extended properties, while baseDatos() is the database.
        tpv.gDBName = servidor->nombre();
    } else {
        const auto ci = prueba::conninfoPostgres();
        tpv.gServidor = ci.value(QStringLiteral("host"), QStringLiteral("127.0.0.1")) + u',' +
                        ci.value(QStringLiteral("port"), QStringLiteral("5432"));
        tpv.gDBName = servidor->baseDatos();
        tpv.gUsuario = ci.value(QStringLiteral("user"));
        tpv.gUserPassWord = ci.value(QStringLiteral("password"));
        tpv.gExtended = QStringLiteral("Schema=%1;").arg(servidor->nombre()) + prueba::clavesTlsPostgres();
    }
    tpv.OpenServerADODB(false, ADODB::adUseClient, QString(), false, false);
    ASSERT_TRUE(tpv.gOpenFlag);
    // The amounts differ from the main database's: 400 - 40 = 360 here, against 950 and 850 there
    // and 123 in this server's accumulator, so a balance read from the wrong place shows.
    documentoConSaldo(tpv, "FC", "00000001", "C001", "   3", 400);
    documentoConSaldo(tpv, "NC", "00000002", "C001", "   3", -40);
    acumulado(tpv, "C001", "", 123);
    // The main database's balances are gone: they are not read.
    for (const char *vista : {"VE_CPTES_IMPAGOS", "VE_CPTES_CREDITOS_PENDIENTES", "VE_SALDOSCTA"})
        db->gCnn().Execute(QStringLiteral("DROP VIEW %1").arg(QLatin1String(vista)));
    ModGlobal::gUsaServidorTPV = true;
    EXPECT_EQ(saldo("C001", "3"), Moneda::desdeDouble(360));
    // All sellers: the server's open documents, not its accumulator.
    EXPECT_EQ(saldo("C001", ""), Moneda::desdeDouble(360));
    // The server object is global, so its settings are cleared before another test uses it.
    reiniciarObjetosDB();
}

class CuentasEspeciales : public prueba::ConEsquema {};

TEST_F(CuentasEspeciales, CodigosEnOrdenInversoDeLectura)
{
    // No setting and no tax-account row: nothing.
    EXPECT_TRUE(ModGlobal::CodigosCuentasEspeciales().isEmpty());
    // Only the VAT perceptions' account, and a blank tax-account row.
    ajusteDatos(*db, "CuentaPercepcionIVA", " 2.1.05 ");
    // A blank text and a NULL are the two ways a tax column can be empty; neither may add an entry
    // to the list.
    db->gCnn().Execute(
        QStringLiteral("INSERT INTO TA_CUENTASIVA (CFI_IVARI, DFI_IVACF) VALUES ('  ', NULL)"));
    EXPECT_EQ(ModGlobal::CodigosCuentasEspeciales(), QStringList{QStringLiteral("2.1.05")});
    // Two settings and two tax columns: the last read first; an apostrophe kept as it is.
    ajusteDatos(*db, "CuentaDesCuentosOtorgados", "5.1.01");
    db->gCnn().Execute(QStringLiteral("UPDATE TA_CUENTASIVA SET CFI_IVARI = '1.4.01', DFI_IVACF = 'O''2'"));
    // The order follows the lookup and not the inserts: the discounts' setting was added last but
    // is read first, so it ends the list, and DFI_IVACF, read last, heads it.
    EXPECT_EQ(ModGlobal::CodigosCuentasEspeciales(),
              (QStringList{QStringLiteral("O'2"), QStringLiteral("1.4.01"), QStringLiteral("2.1.05"),
                           QStringLiteral("5.1.01")}));
}

} // namespace
