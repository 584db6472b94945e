// Module ast: the levels of the chart of accounts, the payment kinds of accounts, cheques in the
// portfolio and drawn, cheque books and the bank account of a bank code, on the engine of this run.
#include "db/db_dll.h"
#include "document/numeracion/ast_valores.h"
#include "startup/ajustes_prueba.h"

#include <gtest/gtest.h>

namespace {

const QString Incoherencia =
    QStringLiteral("Incoherencia en la configuracion del Total de Digitos del Plan de "
                   "Cuentas!, detectado al intentar asignar la cuenta Banco");

class ValoresYCheques : public prueba::ConAjustes {
protected:
    void SetUp() override
    {
        ConAjustes::SetUp();
        for (std::int16_t *v :
             {&ast::gDigitosCapitulo, &ast::gDigitosSubCapitulo, &ast::gDigitosRubro, &ast::gDigitosSubRubro,
              &ast::gDigitosCuenta, &ast::gDigitosSubCuenta, &ast::gPosCapitulo, &ast::gPosSubCapitulo,
              &ast::gPosRubro, &ast::gPosSubRubro, &ast::gPosCuenta, &ast::gPosSubCuenta})
            *v = 0;
        dialogos = std::make_unique<DialogosDePrueba>();
    }
    void TearDown() override
    {
        dialogos.reset();
        ConAjustes::TearDown();
    }

    static QString sql(const QString &texto) { return DB_Dll::SQLValue(Valor(texto)); }
    static QString sqlONull(const char *texto)
    {
        return texto ? DB_Dll::SQLValue(Valor(QString::fromUtf8(texto))) : QStringLiteral("NULL");
    }
    void ajuste(const char *clave, const char *valor) { fila(QString::fromLatin1(clave), sqlONull(valor)); }
    // The digit settings of the six levels (null: the setting is missing).
    void digitos(std::initializer_list<const char *> valores)
    {
        const char *claves[] = {"Digitos_Capitulo", "Digitos_SubCapitulo", "Digitos_Rubro",
                                "Digitos_SubRubro", "Digitos_Cuenta",      "Digitos_SubCuenta"};
        int i = 0;
        for (const char *v : valores) {
            if (v)
                ajuste(claves[i], v);
            ++i;
        }
    }
    void cuenta(const char *codigo, const char *corto, const char *descripcion, const char *medio,
                const char *tipoVista = nullptr)
    {
        ejecutar(*db,
                 QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, CodigoOpcional, DESCRIPCION, MedioDePago, "
                                "TipoVista) VALUES (%1, %2, %3, %4, %5)")
                     .arg(sqlONull(codigo), sqlONull(corto), sqlONull(descripcion), sqlONull(medio),
                          sqlONull(tipoVista)));
    }
    void chequera(const char *banco, const char *cuenta, const char *diferida, const char *serie, int desde,
                  int hasta)
    {
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_TA_CTRL_CHEQUERAS (IdBanco, CuentaBanco, CuentaBancoDiferido, "
                                "Serie, Numero_Desde, Numero_Hasta) VALUES (%1, %2, %3, %4, %5, %6)")
                     .arg(sqlONull(banco), sqlONull(cuenta), sqlONull(diferida), sqlONull(serie))
                     .arg(desde)
                     .arg(hasta));
    }
    void enCartera(const QString &banco, const QString &numero, const char *importe, const char *cuenta)
    {
        ejecutar(*db,
                 QStringLiteral("INSERT INTO MV_CHEQUES_CARTERA (IdBanco, NroComprobanteBancario, Importe, "
                                "Cuenta) VALUES (%1, %2, %3, %4)")
                     .arg(sql(banco), sql(numero), QString::fromLatin1(importe), sqlONull(cuenta)));
    }
    void firmado(const QString &cuenta, const QString &numero)
    {
        ejecutar(*db,
                 QStringLiteral("INSERT INTO MV_CHEQUES_FIRMADOS (CUENTA, NroComprobanteBancario, Importe) "
                                "VALUES (%1, %2, 10)")
                     .arg(sql(cuenta), sql(numero)));
    }
    // The next message box is expected (answered OK).
    void espera() { dialogos->guion().responder(vbOK); }
    // The message box seen last, and that it was the only one since the last look.
    DialogoVisto unMensaje()
    {
        EXPECT_EQ(dialogos->guion().vistos().size(), vistos + 1);
        vistos = dialogos->guion().vistos().size();
        return dialogos->guion().ultimo();
    }
    void sinMensajes() { EXPECT_EQ(dialogos->guion().vistos().size(), vistos); }

    std::unique_ptr<DialogosDePrueba> dialogos;
    qsizetype vistos = 0;
};

// ---- Levels of the chart of accounts ------------------------------------------------------------

TEST_F(ValoresYCheques, DigitosYPosicionesDelPlanDeCuentas)
{
    EXPECT_EQ(ast::gPosSubCuenta, 0); // nothing loaded yet
    digitos({"1", "1", "2", "2", "3", "4"});
    ast::CargaDigitosPlanCuentas();
    ast::CargaPosicionesPlanCuentas();
    EXPECT_EQ((std::vector<int>{ast::gDigitosCapitulo, ast::gDigitosSubCapitulo, ast::gDigitosRubro,
                                ast::gDigitosSubRubro, ast::gDigitosCuenta, ast::gDigitosSubCuenta}),
              (std::vector<int>{1, 1, 2, 2, 3, 4}));
    EXPECT_EQ((std::vector<int>{ast::gPosCapitulo, ast::gPosSubCapitulo, ast::gPosRubro, ast::gPosSubRubro,
                                ast::gPosCuenta, ast::gPosSubCuenta}),
              (std::vector<int>{1, 2, 4, 6, 9, 13}));
}

TEST_F(ValoresYCheques, DigitosFaltantesTextosYDesborde)
{
    // A missing level counts 0; a text counts by the number it begins with, rounded half to even.
    digitos({"2", "3abc", nullptr, "2.5", "x", "3.5"});
    ast::CargaDigitosPlanCuentas();
    ast::CargaPosicionesPlanCuentas();
    EXPECT_EQ((std::vector<int>{ast::gDigitosCapitulo, ast::gDigitosSubCapitulo, ast::gDigitosRubro,
                                ast::gDigitosSubRubro, ast::gDigitosCuenta, ast::gDigitosSubCuenta}),
              (std::vector<int>{2, 3, 0, 2, 0, 4}));
    EXPECT_EQ((std::vector<int>{ast::gPosCapitulo, ast::gPosSubCapitulo, ast::gPosRubro, ast::gPosSubRubro,
                                ast::gPosCuenta, ast::gPosSubCuenta}),
              (std::vector<int>{2, 5, 5, 8, 8, 12})); // 5 + 2.5 = 7.5 -> 8; 8 + 3.5 = 11.5 -> 12

    // Beyond 16 bits: overflow, with the levels before it already set.
    ejecutar(*db, QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', "
                                 "'Digitos_Rubro', '40000')"));
    ast::gDigitosRubro = 7;
    try {
        ast::CargaDigitosPlanCuentas();
        ADD_FAILURE() << "sin desborde";
    } catch (const ErrorVB &e) {
        EXPECT_EQ(e.Number, 6);
    }
    EXPECT_EQ(ast::gDigitosSubCapitulo, 3);
    EXPECT_EQ(ast::gDigitosRubro, 7);
}

// ---- Payment kinds of accounts ------------------------------------------------------------------

class MediosDePago : public ValoresYCheques {
protected:
    void SetUp() override
    {
        ValoresYCheques::SetUp();
        cuenta("1101", "01", "Caja", " ef ");
        cuenta("1102", "02", "Retencion ganancias", "RG");
        cuenta("1103", "03", "Proveedores", nullptr);
        cuenta("1104", "04", "Valores de terceros", "CH");
        cuenta("1105", "05", "Banco Nacion", "ch", "BC");
        cuenta("1106", "06", "Tarjetas", "TJ");
        cuenta("1107", "07", "Depositos", "DC");
        cuenta("1108", "08", "Debitos", "DB");
        cuenta("2000", nullptr, "Caja chica", "EF");        // no short code: found by its code
        cuenta("2001", nullptr, "Cheques sin corto", "CH"); // likewise
        cuenta("O'X", "O'1", "Caja de O'Brien", "EF");
    }
};

TEST_F(MediosDePago, PruebasDeFormaA)
{
    enum Prueba { Efectivo, Cheque, Tarjeta };
    struct Caso {
        Prueba prueba;
        const char *corto, *codigo;
        bool es;
        const char *descripcion; // "antes": left alone
    };
    const Caso casos[] = {
        {Efectivo, "01", "", true, "Caja"}, // " ef " counts as cash
        {Efectivo, " 01 ", "", true, "Caja"},
        {Efectivo, "02", "", true, "Retencion ganancias"},
        {Efectivo, "03", "", false, "Proveedores"}, // Null kind: no payment means, description still given
        {Efectivo, "04", "", false, "Valores de terceros"},
        {Efectivo, "99", "", false, ""}, // not found: emptied at the start all the same
        {Efectivo, "", "", false, ""},
        {Efectivo, "", "1101", true, "Caja"}, // the code wins over the short code
        {Efectivo, "04", "1102 ", true, "Retencion ganancias"},
        {Efectivo, "01", "   ", false, ""},         // blanks: the empty code, which no account has
        {Efectivo, "2000", "", true, "Caja chica"}, // a short code equal only to a code
        {Efectivo, "O'1", "", true, "Caja de O'Brien"},
        {Efectivo, "x' OR '1'='1", "", false, ""},
        {Cheque, "04", "", true, "Valores de terceros"},
        {Cheque, "05", "", true, "Banco Nacion"},
        {Cheque, "01", "", false, "Caja"},
        {Cheque, "2001", "", false, "antes"}, // by short code only
        {Cheque, "1104", "", false, "antes"},
        {Cheque, "", "2001", true, "Cheques sin corto"},
        {Cheque, "", "", false, "antes"},
        {Cheque, "04", " ", false, "antes"},
        {Cheque, "x' OR '1'='1", "", false, "antes"},
        {Tarjeta, "06", "", true, "Tarjetas"},
        {Tarjeta, "2000", "", false, "antes"},
        {Tarjeta, "04", "", false, "Valores de terceros"},
        {Tarjeta, "", "1106", true, "Tarjetas"},
    };
    for (const Caso &c : casos) {
        QString descripcion = QStringLiteral("antes");
        const QString corto = QString::fromUtf8(c.corto), codigo = QString::fromUtf8(c.codigo);
        const bool es = c.prueba == Efectivo ? ast::EsMedioPagoEfectivo(corto, descripcion, codigo)
                        : c.prueba == Cheque ? ast::EsMedioPagoCheque(corto, descripcion, codigo)
                                             : ast::EsMedioPagoTarjeta(corto, descripcion, codigo);
        EXPECT_EQ(es, c.es) << c.prueba << " '" << c.corto << "' '" << c.codigo << "'";
        EXPECT_EQ(descripcion, QString::fromUtf8(c.descripcion)) << c.prueba << " '" << c.corto << "'";
    }
    sinMensajes();
}

TEST_F(MediosDePago, PruebasDeFormaB)
{
    enum Prueba { Propio, DC, DB };
    struct Caso {
        Prueba prueba;
        const char *corto, *codigo;
        bool es;
        const char *codigoDevuelto, *descripcion; // "antes": left alone
    };
    const Caso casos[] = {
        {Propio, "05", "", true, "1105", "Banco Nacion"},         // "ch" on a "BC" account
        {Propio, "04", "", false, "1104", "Valores de terceros"}, // a cheque, not on a bank account
        {Propio, "01", "", false, "1101", "Caja"},
        {Propio, "", "1105", true, "1105", "Banco Nacion"},
        {Propio, "", "", false, "", "antes"},
        {Propio, "", "  ", false, "  ", "antes"},
        {Propio, "99", "1105", false, "1105", "antes"}, // a short code given: the code is not used
        {DC, "07", "", true, "1107", "Depositos"},
        {DC, "08", "x", false, "1108", "Debitos"},
        {DC, "", "", false, "", "antes"}, // looks up the empty code, which no account has
        {DC, "", "O'X", false, "O'X", "Caja de O'Brien"},
        {DB, "08", "", true, "1108", "Debitos"},
        {DB, "", "1108", true, "1108", "Debitos"},
        {DB, "x' OR '1'='1", "", false, "", "antes"},
    };
    for (const Caso &c : casos) {
        QString codigo = QString::fromUtf8(c.codigo), descripcion = QStringLiteral("antes");
        const QString corto = QString::fromUtf8(c.corto);
        const bool es = c.prueba == Propio ? ast::EsMedioPagoChequePropio(corto, codigo, descripcion)
                        : c.prueba == DC   ? ast::EsMedioPagoDC(corto, codigo, descripcion)
                                           : ast::EsMedioPagoDB(corto, codigo, descripcion);
        EXPECT_EQ(es, c.es) << c.prueba << " '" << c.corto << "' '" << c.codigo << "'";
        EXPECT_EQ(codigo, QString::fromUtf8(c.codigoDevuelto)) << c.prueba << " '" << c.corto << "'";
        EXPECT_EQ(descripcion, QString::fromUtf8(c.descripcion)) << c.prueba << " '" << c.corto << "'";
    }

    // An account with an empty code exists: EsMedioPagoDC finds it with both codes empty,
    // EsMedioPagoDB and EsMedioPagoChequePropio never look (the table is not even there).
    cuenta("", nullptr, "Sin codigo", "DC");
    QString codigo, descripcion;
    EXPECT_TRUE(ast::EsMedioPagoDC(QString(), codigo, descripcion));
    EXPECT_EQ(descripcion, QStringLiteral("Sin codigo"));
    // The views on the table go first (PostgreSQL refuses to drop a table a view reads).
    ejecutar(*db, QStringLiteral("DROP VIEW SS_MA_CUENTAS"));
    for (const char *vista : {"VT_ClientesVs", "VT_MA_ARTICULOS", "V_ConsultaDeRubroTipoProveedor",
                              "V_ConsDeRubroTipoProvArt", "VT_RubroTipoArtDesc", "VT_CLIENTES",
                              "VT_PROVEEDORES", "vt_e_mail", "v_cobranzasporusuario", "VT_CONSOLIDADO_CAJA"})
        ejecutar(*db, QStringLiteral("DROP VIEW %1").arg(QLatin1String(vista)));
    ejecutar(*db, QStringLiteral("DROP TABLE MA_CUENTAS"));
    EXPECT_FALSE(ast::EsMedioPagoDB(QString(), codigo, descripcion));
    EXPECT_FALSE(ast::EsMedioPagoChequePropio(QString(), codigo, descripcion));
    EXPECT_FALSE(ast::EsMedioPagoEfectivo(QStringLiteral(" "), descripcion));
    sinMensajes();
}

TEST_F(ValoresYCheques, ListaDeMediosDePago)
{
    QString lista = QStringLiteral("x"), codigos = QStringLiteral("y");
    EXPECT_EQ(ast::ListaMediosDePago(lista, codigos), QString());
    EXPECT_EQ(lista, QString());
    EXPECT_EQ(codigos, QString());

    cuenta("C2", "02", "Banco", "CH");
    cuenta("C1", "01", "Caja", "EF");
    cuenta("C3", nullptr, "Sin corto", "EF");
    cuenta("C4", "  ", "Corto en blanco", "EF");
    cuenta("C5", "00", "No es medio", nullptr);
    cuenta("C6", "03", "Medio vacio", "");
    // A user who is not an administrator reads the chart through its shared view.
    db->gEsAdmin = false;
    EXPECT_EQ(ast::ListaMediosDePago(lista, codigos), QStringLiteral(" , 01 , 02"));
    EXPECT_EQ(codigos, QStringLiteral(" , C1 , C2"));
    EXPECT_EQ(lista, QStringLiteral("01: Caja\r\n02: Banco\r\n"));
    QString descripcion;
    EXPECT_TRUE(ast::EsMedioPagoEfectivo(QStringLiteral("C3"), descripcion));
    EXPECT_EQ(descripcion, QStringLiteral("Sin corto"));
    sinMensajes();
}

// ---- Cheques in the portfolio and drawn -------------------------------------------------------

TEST_F(ValoresYCheques, ChequeEnCartera)
{
    enCartera(QStringLiteral("   7"), QStringLiteral("A-100"), "100", "1104");
    enCartera(QStringLiteral("   7"), QStringLiteral("A-100"), "250.5", "1199");
    enCartera(QStringLiteral("   8"), QStringLiteral("A-100"), "999", "1198");
    enCartera(QStringLiteral("   9"), QStringLiteral("O'1"), "5", "1197");

    struct Caso {
        const char *banco, *numero, *importe;
        bool existe;
        const char *cuenta;
    };
    const Caso casos[] = {
        {"7", "A-100", "250.5", true, "1199"}, // the second one's amount: on the second
        {"7", " A-100 ", "0", true, "1104"},   // no amount: on the first
        {"   7", "A-100", "77", true, "1104"}, // an amount neither has: on the first
        {"7", "A-100", "-250.5", true, "1104"}, {"8", "A-100", "1", true, "1198"},
        {"9", "O'1", "0", true, "1197"},        {"7", "A-101", "0", false, nullptr},
        {"6", "A-100", "0", false, nullptr},    {"7' OR '1'='1", "A-100", "0", false, nullptr},
    };
    for (const Caso &c : casos) {
        ADODB::Recordset rs;
        const bool existe =
            ast::ExisteChequeEnCartera(QString::fromUtf8(c.banco), QString::fromUtf8(c.numero), rs,
                                       Moneda::desdeInvariante(QString::fromLatin1(c.importe)));
        EXPECT_EQ(existe, c.existe) << c.banco << " " << c.numero << " " << c.importe;
        if (existe && c.existe) {
            EXPECT_EQ(rs.Fields(QStringLiteral("Cuenta")).Value().textoNoNulo(),
                      QString::fromLatin1(c.cuenta))
                << c.banco << " " << c.numero << " " << c.importe;
        }
        gDB_Dll().CierraRecordset(rs);
    }
    sinMensajes();
}

TEST_F(ValoresYCheques, ChequeFirmado)
{
    firmado(QStringLiteral("110507"), QStringLiteral("A-500"));
    firmado(QStringLiteral("110507"), QStringLiteral("B-'1"));
    EXPECT_TRUE(ast::ExisteChequeFirmado(QStringLiteral(" 110507 "), QStringLiteral(" A-500 ")));
    EXPECT_TRUE(ast::ExisteChequeFirmado(QStringLiteral("110507"), QStringLiteral("B-'1")));
    EXPECT_FALSE(ast::ExisteChequeFirmado(QStringLiteral("110507"), QStringLiteral("A-501")));
    EXPECT_FALSE(ast::ExisteChequeFirmado(QStringLiteral("110508"), QStringLiteral("A-500")));
    EXPECT_FALSE(ast::ExisteChequeFirmado(QStringLiteral("110507"), QStringLiteral("x' OR '1'='1")));
    sinMensajes();
}

// ---- Bank account of a bank code, and back ------------------------------------------------------

TEST_F(ValoresYCheques, AnchoDelNumeroDeBancoPorElTitulo)
{
    digitos({"1", "1", "2", "2", "3", "4"}); // end positions 1, 2, 4, 6, 9, 13
    ajuste("TituloBancos", "1");
    struct Caso {
        const char *titulo, *cuenta;
    };
    const Caso casos[] = {
        {"1", "17"},                    // chapter: the sub-chapter's 1 digit
        {"11", "1107"},                 // sub-chapter: the heading's 2
        {"1105", "110507"},             // heading: the sub-heading's 2
        {"110501", "110501007"},        // sub-heading: the account's 3
        {"110501001", "1105010010007"}, // account: the sub-account's 4
    };
    for (const Caso &c : casos) {
        ejecutar(*db, QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = %1 WHERE CLAVE = 'TituloBancos'")
                          .arg(sql(QString::fromLatin1(c.titulo))));
        EXPECT_EQ(ast::ObtieneCuentaBanco(QStringLiteral("7"), false, false), QString::fromLatin1(c.cuenta))
            << c.titulo;
    }
    sinMensajes();

    // A title that ends no level: the message, and no account for a bank without books.
    ejecutar(*db, QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = '110' WHERE CLAVE = 'TituloBancos'"));
    espera();
    EXPECT_EQ(ast::ObtieneCuentaBanco(QStringLiteral("7"), false, false), QString());
    const DialogoVisto m = unMensaje();
    EXPECT_EQ(m.texto, Incoherencia);
    EXPECT_EQ(m.titulo, QStringLiteral("Atencion"));
    EXPECT_EQ(m.icono, vbCritical);
    // With a book the bank still gets the book's account.
    chequera("   7", "110599", "210599", "A", 1, 10);
    espera();
    EXPECT_EQ(ast::ObtieneCuentaBanco(QStringLiteral("7"), false, false), QStringLiteral("110599"));
    EXPECT_EQ(unMensaje().texto, Incoherencia);
}

TEST_F(ValoresYCheques, CuentaDelBanco)
{
    digitos({"1", "1", "2", "2", "3", "4"});
    ajuste("TituloBancos", "1105");
    ajuste("TITULOBANCOSDIFERIDO", "2105");
    chequera("   7", "110507", "210507", "A", 1, 100);
    chequera("   7", "110577", "210577", "B", 1, 100); // a later book of the same bank
    struct Caso {
        const char *codigo;
        bool diferido, soloVerifica;
        const char *cuenta;
    };
    const Caso casos[] = {
        {"7", false, false, "110507"},   // the first book's account
        {"   7", true, false, "210507"}, // the deferred one
        {"9", false, false, "110509"},   // no book: title and number
        {"9", true, false, "210509"},
        {"123", false, false, "110523"},    // the last digits of a longer number
        {"B'X", false, false, "1105B'X"},   // not numeric: unchanged
        {"110507", false, false, "110507"}, // longer than the title: an account of a book
        {"210577", false, false, "210577"},
        {"110599", false, false, ""}, // an account in no book
        {"110507", false, true, "110507"},
        {"7", false, true, ""}, // verify only: no book names "7"
        {"1' OR '1'='1", false, true, ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(ast::ObtieneCuentaBanco(QString::fromUtf8(c.codigo), c.diferido, c.soloVerifica),
                  QString::fromUtf8(c.cuenta))
            << c.codigo << " " << c.diferido << c.soloVerifica;
    sinMensajes();
}

TEST_F(ValoresYCheques, BancoDeLaCuenta)
{
    digitos({"1", "1", "2", "2", "3", "4"});
    ajuste("TituloBancos", "1105"); // bank numbers of 2 digits
    chequera("   7", "110507", "210507", "A", 1, 100);
    struct Caso {
        Valor codigo;
        const char *banco;
    };
    const Caso casos[] = {
        {Valor("110507"), "   7"},   {Valor("210507"), "   7"},
        {Valor("110599"), "110599"}, {Valor("x' OR '1'='1"), "x' OR '1'='1"},
        {Valor(110507), "   7"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(ast::ObtieneIdBanco(c.codigo), QString::fromUtf8(c.banco)) << c.banco;
    // Shorter than the width: a bank code already, returned without a query.
    ejecutar(*db, QStringLiteral("DROP TABLE V_TA_CTRL_CHEQUERAS"));
    EXPECT_EQ(ast::ObtieneIdBanco(Valor(" 7")), QStringLiteral(" 7"));
    EXPECT_EQ(ast::ObtieneIdBanco(Valor::Null()), QString());
    sinMensajes();
}

// ---- Cheque books -----------------------------------------------------------------------------

TEST_F(ValoresYCheques, NumeroDeChequera)
{
    chequera("   7", "110507", "210507", "A", 200, 299);
    chequera("   7", "110507", "210507", "A", 100, 199);
    chequera("   7", "110507", "210507", "B", 1, 50);
    struct Caso {
        const char *banco, *serie;
        double numero;
        bool valido;
    };
    const Caso casos[] = {
        {"7", "A", 100, true}, {" 7 ", " A ", 199, true}, {"7", "a", 250, true},
        {"7", "A", 299, true}, {"7", "B", 1, true},       {"   7", "B", 50, true},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(
            ast::ValidaNumeroChequera(QString::fromUtf8(c.banco), QString::fromUtf8(c.serie), c.numero, true),
            c.valido)
            << c.banco << c.serie << c.numero;
    sinMensajes();

    // Past the end: refused; with the message, the last book of the series.
    EXPECT_FALSE(ast::ValidaNumeroChequera(QStringLiteral("7"), QStringLiteral("A"), 300, false));
    sinMensajes();
    espera();
    EXPECT_FALSE(ast::ValidaNumeroChequera(QStringLiteral("7"), QStringLiteral("A "), 300, true));
    DialogoVisto m = unMensaje();
    EXPECT_EQ(m.texto, QStringLiteral("Rangos Habilitados: \r\nSerie: A  Desde: 200 Hasta: 299"));
    EXPECT_EQ(m.titulo, QStringLiteral("Atencion!"));
    EXPECT_EQ(m.icono, vbInformation);
    espera();
    EXPECT_FALSE(ast::ValidaNumeroChequera(QStringLiteral("7"), QStringLiteral("B"), 0, true));
    EXPECT_EQ(unMensaje().texto, QStringLiteral("Rangos Habilitados: \r\nSerie: B Desde: 1 Hasta: 50"));

    // A series the bank has no book for: the bank's books, even with the message off.
    espera();
    EXPECT_FALSE(ast::ValidaNumeroChequera(QStringLiteral("7"), QStringLiteral("C"), 5, false));
    m = unMensaje();
    EXPECT_EQ(m.texto,
              QStringLiteral("Chequeras Habilitadas:\r\nSerie: B Desde: 1 Hasta: 50\r\n"
                             "Serie: A Desde: 200 Hasta: 299\r\nSerie: A Desde: 100 Hasta: 199\r\n"));
    EXPECT_EQ(m.titulo, QStringLiteral("Atencion!"));
    EXPECT_EQ(m.icono, vbInformation);

    // A bank without books.
    for (const char *banco : {"8", "7' OR '1'='1"}) {
        espera();
        EXPECT_FALSE(ast::ValidaNumeroChequera(QString::fromUtf8(banco), QStringLiteral("A"), 150, false));
        m = unMensaje();
        EXPECT_EQ(m.texto, QStringLiteral("No hay Chequeras Habilitadas "));
        EXPECT_EQ(m.titulo, QStringLiteral("Atencion!"));
    }
    espera();
    EXPECT_FALSE(ast::ValidaNumeroChequera(QStringLiteral("7"), QStringLiteral("A' OR '1'='1"), 150, false));
    EXPECT_TRUE(unMensaje().texto.startsWith(QStringLiteral("Chequeras Habilitadas:")));
}

} // namespace
