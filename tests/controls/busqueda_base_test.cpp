// The search box's database side on the engine of this run: searches, the disabling settings, the
// salesman restriction, the quick-add right and the quick add itself.
#include "busqueda_prueba.h"
#include "controls/busqueda_alta.h"
#include "controls/busqueda_datos.h"
#include "support/hijo_prueba.h"
#include "support/reloj_prueba.h"

#include <gtest/gtest.h>

namespace {

// Fixture around one search object, d. Tests fill tables through the base class's helpers, ask for
// a table through en, and then search or add. The object keeps its table, user and price list
// between calls, so a test that needs a clean state makes an object of its own.
class DatosBusqueda : public prueba::ConBusqueda {
protected:
    void SetUp() override
    {
        ConBusqueda::SetUp();
        // The member was constructed together with the fixture, before the base set-up ran, so it
        // is replaced once the database object exists.
        d = BusquedaCodigoDatos(); // on the database object of this test, made anew by the set-up
    }
    // A search box on `tb`, already asked for it.
    BusquedaCodigoDatos &en(const QString &tabla)
    {
        // A copy, so the caller's name stays as it was whatever BusquedaDisponible does with its
        // argument. The tests below assign tb again before each call for the same reason.
        QString tb = tabla;
        EXPECT_TRUE(d.BusquedaDisponible(tb)) << tabla.toStdString();
        // Returns d itself and not a copy: setting idLista on the result also changes later
        // searches on d.
        return d;
    }
    // Descriptions in the order the search returned them, so callers can check the sorting too.
    static QStringList descripciones(const QList<BusquedaCodigoDatos::Fila> &filas)
    {
        QStringList r;
        for (const auto &f : filas)
            r << f.descripcion;
        return r;
    }
    // The same for the codes, with their leading blanks left in place.
    static QStringList codigos(const QList<BusquedaCodigoDatos::Fila> &filas)
    {
        QStringList r;
        for (const auto &f : filas)
            r << f.codigo;
        return r;
    }
    BusquedaCodigoDatos d;
};

TEST_F(DatosBusqueda, WordsMatchInOrderAndTypedWildcardsAreLiteral)
{
    // Each entry is code and description separated by a bar. The rows come in near pairs: "banco y
    // caja" has the words in the wrong order, "Descuento 500" would match if the percent sign
    // worked as a wildcard, and "axb" would match if the underscore did.
    filas(QStringLiteral("V_TA_Rubros"), QStringLiteral("IdRubro"), QStringLiteral("DESCRIPCION"),
          {QStringLiteral("   1|caja de bancos"), QStringLiteral("   2|banco y caja"),
           QStringLiteral("   3|Bar O'Neil"), QStringLiteral("   4|Descuento 50%"),
           QStringLiteral("   5|Descuento 500"), QStringLiteral("   6|a_b"), QStringLiteral("   7|axb"),
           QStringLiteral("   8|CAJA BANCARIA")});
    auto &b = en(QStringLiteral("V_TA_Rubros"));
    // The typed text with the descriptions it must find, listed in the order of the sort applied
    // below.
    struct Caso {
        const char *buscar;
        QStringList esperadas;
    } casos[] = {
        {"caja ban", {QStringLiteral("CAJA BANCARIA"), QStringLiteral("caja de bancos")}},
        {"o'neil", {QStringLiteral("Bar O'Neil")}},
        {"50%", {QStringLiteral("Descuento 50%")}},
        {"a_b", {QStringLiteral("a_b")}},
        {"   7", {QStringLiteral("axb")}}, // the code column matches too
        {"zzz", {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.buscar);
        auto encontradas = descripciones(b.Busqueda(QString::fromUtf8(c.buscar)));
        // Order is not the subject here, so both sides are sorted without regard to case, which
        // avoids depending on the engine's collation: "CAJA BANCARIA" comes before "caja de
        // bancos".
        encontradas.sort(Qt::CaseInsensitive);
        EXPECT_EQ(encontradas, c.esperadas);
    }
    // An empty text finds nothing; it does not list the whole table.
    EXPECT_TRUE(b.Busqueda(QString()).isEmpty());
}

TEST_F(DatosBusqueda, AtMostAHundredRowsInDescriptionOrder)
{
    // Inserted from 120 down to 1, so the ascending result can only come from the query's ordering
    // and not from the order of insertion.
    for (int i = 120; i >= 1; --i)
        ejecutar(QStringLiteral("INSERT INTO V_TA_Bancos (IdBanco, DESCRIPCION) VALUES ('%1', 'Banco %2')")
                     .arg(QString::number(i).rightJustified(4, u' '))
                     .arg(i, 3, 10, QChar(u'0')));
    const auto filas = en(QStringLiteral("V_TA_Bancos")).Busqueda(QStringLiteral("banco"));
    // Stops the test when the size is wrong, since first and last need a list that is not empty.
    ASSERT_EQ(filas.size(), 100);
    EXPECT_EQ(filas.first().descripcion, QStringLiteral("Banco 001"));
    EXPECT_EQ(filas.first().codigo, QStringLiteral("   1"));
    // The cut comes after the sorting: the hundred rows kept are Banco 001 to Banco 100, and the
    // last twenty are dropped.
    EXPECT_EQ(filas.last().descripcion, QStringLiteral("Banco 100"));
}

TEST_F(DatosBusqueda, ArticleCodesComeBackWholeAndPriceListsRestrictTheSearch)
{
    // 25 characters long, to show that the code comes back without being cut.
    const QString largo = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVW25");
    ejecutar(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO) VALUES ('%1', "
                            "'Tornillo largo', 0)")
                 .arg(largo));
    ejecutar(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO) VALUES ('T2', "
                            "'Tornillo corto', 0)"));
    // A suspended article. It must stay out of both searches, even though it has a price in the
    // list used further down.
    ejecutar(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO) VALUES ('T3', "
                            "'Tornillo viejo', 1)"));
    ejecutar(QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO) VALUES ('   2', 'T2')"));
    ejecutar(QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO) VALUES ('   2', 'T3')"));

    auto &b = en(QStringLiteral("V_MA_ARTICULOS"));
    // Ordered by description, so "Tornillo corto" (T2) comes before "Tornillo largo".
    EXPECT_EQ(codigos(b.Busqueda(QStringLiteral("tornillo"))), (QStringList{QStringLiteral("T2"), largo}));
    // Given without padding although the table holds it with three leading blanks, so the search
    // has to bring the number to the stored form. The long article has no price in this list and
    // drops out.
    b.idLista = QStringLiteral("2");
    EXPECT_EQ(codigos(b.Busqueda(QStringLiteral("tornillo"))), QStringList{QStringLiteral("T2")});
}

TEST_F(DatosBusqueda, DisablingSettingsTakeEffectFromTheCallAfterOpening)
{
    // The value is accepted in small letters here and in capitals below.
    ajustes.insert(QStringLiteral("DESHABILITABUSQUEDACODIGO"), QStringLiteral("si"));
    QString tb = QStringLiteral("V_TA_Rubros");
    // The settings are read when this first call opens the connection. The flag is already set
    // afterwards, but the answer of this call is still yes; the next one says no.
    EXPECT_TRUE(d.BusquedaDisponible(tb));
    EXPECT_TRUE(d.DeshabilitarBCTodos);
    tb = QStringLiteral("V_TA_Rubros");
    EXPECT_FALSE(d.BusquedaDisponible(tb));

    // A second object, because the first one has already read its settings and keeps them.
    BusquedaCodigoDatos articulos;
    ajustes.clear();
    ajustes.insert(QStringLiteral("DESHABILITABUSQUEDACODIGOART"), QStringLiteral("SI"));
    // Opening the connection beforehand makes the setting count from the first question on.
    articulos.AbrirConexion();
    tb = QStringLiteral("V_MA_ARTICULOS");
    EXPECT_FALSE(articulos.BusquedaDisponible(tb));
    tb = QStringLiteral("V_TA_Rubros");
    // The article setting closes only the article table; other tables stay available.
    EXPECT_TRUE(articulos.BusquedaDisponible(tb));
    // An unknown setting gives a single blank and not an empty text, so a caller testing for
    // emptiness has to trim first.
    EXPECT_EQ(BusquedaCodigoDatos::sp_Cfg(QStringLiteral("NoEsta")), QStringLiteral(" "));
}

// Adds three customers and two users. C1 and C3 belong to salesman 7, C2 to salesman 8, and C3 is
// marked as withdrawn. ANA is salesman 7, while LUIS has no salesman, so ANA should see one
// customer and LUIS both active ones.
class RestriccionVendedor : public DatosBusqueda {
protected:
    void SetUp() override
    {
        DatosBusqueda::SetUp();
        ejecutar(QStringLiteral(
            "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) VALUES ('  C1', 'Cliente uno', 'CL')"));
        ejecutar(QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, idvendedor) VALUES ('  C1', '   7')"));
        ejecutar(QStringLiteral(
            "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) VALUES ('  C2', 'Cliente dos', 'CL')"));
        ejecutar(QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, idvendedor) VALUES ('  C2', '   8')"));
        ejecutar(QStringLiteral(
            "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) VALUES ('  C3', 'Cliente tres', 'CL')"));
        ejecutar(QStringLiteral(
            "INSERT INTO MA_CUENTASADIC (CODIGO, idvendedor, Dada_De_Baja) VALUES ('  C3', '   7', 1)"));
        // The name is stored with blanks around it, so finding ANA depends on a trimmed
        // comparison.
        ejecutar(QStringLiteral(
            "INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, IdVendedor) VALUES (' ANA ', 'GESTION', '   7')"));
        // A null salesman means the user is not restricted, which is different from failing to
        // read it.
        ejecutar(QStringLiteral(
            "INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, IdVendedor) VALUES ('LUIS', 'GESTION', NULL)"));
    }
    // Searches as the given user with a new object, so no user or table is carried over from an
    // earlier call. An empty name stands for the logged-in user. The codes are trimmed only to
    // make the expected lists easier to read.
    QStringList clientes(const QString &usuario)
    {
        BusquedaCodigoDatos b;
        b.Usuario = usuario;
        QString tb = QStringLiteral("VT_CLIENTES");
        EXPECT_TRUE(b.BusquedaDisponible(tb));
        QStringList r = codigos(b.Busqueda(QStringLiteral("cliente")));
        for (QString &c : r)
            c = c.trimmed();
        return r;
    }
};

TEST_F(RestriccionVendedor, ASalesmanUserSeesOnlyTheirActiveCustomers)
{
    EXPECT_EQ(clientes(QString()), QStringList{QStringLiteral("C1")}); // the logged-in user, ANA
    // C2 comes first because the order is by description: "Cliente dos" before "Cliente uno".
    EXPECT_EQ(clientes(QStringLiteral("LUIS")), (QStringList{QStringLiteral("C2"), QStringLiteral("C1")}));
    // With neither a given nor a logged-in user there is no salesman to restrict by, so both
    // active customers appear.
    ModGlobal::gUsuarioLogeado.clear();
    EXPECT_EQ(clientes(QString()), (QStringList{QStringLiteral("C2"), QStringLiteral("C1")}));
    // None of these cases counts as a failure, so nothing may be logged.
    EXPECT_TRUE(log.lineas().isEmpty());
}

TEST_F(RestriccionVendedor, WhenTheSalesmanCannotBeReadTheListStaysClosedAndTheFailureIsLogged)
{
    // Removing the table makes the read of the salesman fail. An unreadable restriction must give
    // an empty list and not an unrestricted one, unlike the null salesman above.
    ejecutar(QStringLiteral("DROP TABLE TA_USUARIOS"));
    EXPECT_TRUE(clientes(QStringLiteral("ANA")).isEmpty());
    ASSERT_EQ(log.lineas().size(), 1);
    EXPECT_TRUE(log.lineas().first().contains(QStringLiteral("RestriccionVendedor")));
}

TEST_F(DatosBusqueda, QuickAddRightComesFromTheUsersTasks)
{
    // Each user gets one task, and each task opens the quick add for some tables only: ANA's
    // covers V_TA_Rubros but not V_TA_VENDEDORES, and LUIS's covers V_MA_MANTENIMIENTOS but not
    // V_TA_Rubros.
    derecho(QStringLiteral("ANA"), QStringLiteral("D010301"));
    derecho(QStringLiteral("LUIS"), QStringLiteral("D010180"));
    // Besides the right itself, each case gives the code length expected for its table: 25 for
    // maintenances and 4 for the others.
    struct Caso {
        const char *usuario;
        const char *tabla;
        bool alta;
        int largo;
    } casos[] = {
        {"", "V_TA_Rubros", true, 4},
        {"ANA", "V_TA_VENDEDORES", false, 4},
        {"ANA", "V_MA_MANTENIMIENTOS", false, 25},
        {"LUIS", "V_MA_MANTENIMIENTOS", true, 25},
        {"LUIS", "V_TA_Rubros", false, 4},
        {"ANA", "VT_CLIENTES", false, 4},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.usuario) + " " + c.tabla);
        BusquedaCodigoDatos b;
        b.Usuario = QLatin1String(c.usuario);
        QString tb = QLatin1String(c.tabla);
        // Chooses the table and so has to come before AltaDisponible; its own answer does not
        // matter here.
        b.BusquedaDisponible(tb);
        EXPECT_EQ(b.AltaDisponible(), c.alta);
        // The length is set whether or not the user has the right.
        EXPECT_EQ(b.LargoCodigoAlta, c.largo);
    }
    // Without a user at all the quick add is refused.
    ModGlobal::gUsuarioLogeado.clear();
    EXPECT_FALSE(en(QStringLiteral("V_TA_Rubros")).AltaDisponible());
}

// Fixture for the quick add itself, run on d with a clock that stands still, so that recorded
// dates can be compared exactly.
class AltaDirecta : public DatosBusqueda {
protected:
    BusquedaAlta::Resultado alta(const QString &tabla, const QString &texto)
    {
        QString tb = tabla;
        EXPECT_TRUE(d.BusquedaDisponible(tb));
        // Called for what it prepares, such as the code length, after the table has been chosen;
        // the answer about the right is not used here.
        d.AltaDisponible();
        return BusquedaAlta::AltaDirecta(d, texto);
    }
    RelojFalso reloj{QDateTime(QDate(2024, 3, 15), QTime(10, 30))};
};

TEST_F(AltaDirecta, NextCodeFollowsTheGreatestCodeBeginningWithABlankOrANine)
{
    // The greatest code is found by comparing texts, among those that begin with a blank or a 9.
    // So 5000 and A001 are passed over and 12 leads to 13, while 9001 beats 12 and leads to 9002.
    // Padding keeps text order and number order together: " 100" is greater than "  99", which
    // gives 101. An empty table starts at 1.
    struct Caso {
        QStringList codigos;
        const char *nuevo;
    } casos[] = {
        {{}, "   1"},
        {{QStringLiteral("  12"), QStringLiteral("  99")}, " 100"},
        {{QStringLiteral("  12"), QStringLiteral("5000"), QStringLiteral("A001")}, "  13"},
        {{QStringLiteral("  12"), QStringLiteral("9001")}, "9002"},
        {{QStringLiteral(" 100"), QStringLiteral("  99")}, " 101"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nuevo);
        // Each case must start from an empty table, or the codes of the previous one would decide
        // the next number.
        ejecutar(QStringLiteral("DELETE FROM TA_ESTADOS"));
        for (const QString &codigo : c.codigos)
            filas(QStringLiteral("TA_ESTADOS"), QStringLiteral("CODIGO"), QStringLiteral("DESCRIPCION"),
                  {codigo + QStringLiteral("|existente ") + codigo});
        const auto r = alta(QStringLiteral("TA_ESTADOS"), QStringLiteral("  Nuevo estado  "));
        EXPECT_TRUE(r.ok) << log.contenido().toStdString();
        EXPECT_EQ(r.codigo, QLatin1String(c.nuevo));
        // The text was typed with blanks around it and is stored trimmed.
        EXPECT_EQ(columna(QStringLiteral("SELECT DESCRIPCION FROM TA_ESTADOS WHERE CODIGO = '%1'")
                              .arg(QLatin1String(c.nuevo))),
                  QStringList{QStringLiteral("Nuevo estado")});
    }
}

TEST_F(AltaDirecta, DuplicateDescriptionIsRefusedAndTextIsKeptAsTyped)
{
    // Stored with blanks and a capital, and typed below without either: the duplicate check
    // ignores both.
    filas(QStringLiteral("V_TA_Rubros"), QStringLiteral("IdRubro"), QStringLiteral("DESCRIPCION"),
          {QStringLiteral("   1| Ferreteria ")});
    // The answer is set up before the call, since the dialog is shown while the quick add is
    // running.
    dialogos->responder(vbOK);
    EXPECT_FALSE(alta(QStringLiteral("V_TA_Rubros"), QStringLiteral("ferreteria")).ok);
    EXPECT_EQ(dialogos->ultimo().texto, BusquedaAlta::MensajeDuplicado);
    EXPECT_EQ(dialogos->ultimo().botones, vbOKOnly);
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM V_TA_Rubros")), QStringList{QStringLiteral("1")});

    // The comma and the apostrophe must reach the table unchanged, so neither may end the text or
    // split the statement.
    const auto r = alta(QStringLiteral("V_TA_Rubros"), QStringLiteral("Tornillos, tuercas y O'Ring"));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(columna(QStringLiteral("SELECT DESCRIPCION FROM V_TA_Rubros WHERE IdRubro = '   2'")),
              QStringList{QStringLiteral("Tornillos, tuercas y O'Ring")});
    EXPECT_FALSE(alta(QStringLiteral("V_TA_Rubros"), QStringLiteral("   ")).ok); // nothing, no message

    // A description goes in at its column's 50 characters, cut at a character, never inside one: one
    // ending in an emoji at the fiftieth character is stored whole, a longer one cut before it.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // 49 letters and the emoji are 50 characters, although a QString holds the emoji in two units
    // and reports a size of 51. Counting units would cut the emoji in half.
    ASSERT_TRUE(alta(QStringLiteral("V_TA_Rubros"), QString(49, u'a') + emoji).ok);
    // Here the emoji is the fifty-first character, so it is left out whole and only the 50 letters
    // are stored.
    ASSERT_TRUE(alta(QStringLiteral("V_TA_Rubros"), QString(50, u'b') + emoji).ok);
    EXPECT_EQ(columna(QStringLiteral("SELECT DESCRIPCION FROM V_TA_Rubros WHERE IdRubro IN ('   3', '   4') "
                                     "ORDER BY IdRubro")),
              (QStringList{QString(49, u'a') + emoji, QString(50, u'b')}));
}

TEST_F(AltaDirecta, PaymentConditionAndMaintenanceRows)
{
    ASSERT_TRUE(alta(QStringLiteral("V_TA_Cpra_Vta"), QStringLiteral("Contado")).ok);
    auto rs = db->gCnn().Execute(QStringLiteral(
        "SELECT CantidadDias, HabilitadoPara, DtoMaximo, FechaHora_Grabacion FROM V_TA_Cpra_Vta"));
    ASSERT_FALSE(rs->Eof());
    // The user types only the description; the day count, the VC mark, the maximum discount and
    // the date are filled in by the add.
    EXPECT_EQ(rs->Fields(0).Value().CLng(), 1);
    EXPECT_EQ(rs->Fields(1).Value().texto(), QStringLiteral("VC"));
    EXPECT_EQ(rs->Fields(2).Value().CDbl(), 100.0);
    // Only the date of the clock is stored: 10:30 becomes midnight.
    EXPECT_EQ(rs->Fields(3).Value().CDate(), QDateTime(QDate(2024, 3, 15), QTime(0, 0)));

    // A maintenance row also takes the account set on the search object, trimmed before it is
    // stored.
    d.Cuenta = QStringLiteral(" 1.1.01 ");
    const auto r = alta(QStringLiteral("V_MA_MANTENIMIENTOS"), QStringLiteral("Cambio de aceite"));
    ASSERT_TRUE(r.ok);
    // The code is right-aligned in 25 positions: 24 blanks and a 1.
    EXPECT_EQ(r.codigo, QString(24, u' ') + u'1');
    EXPECT_EQ(columna(QStringLiteral("SELECT CUENTA FROM V_MA_MANTENIMIENTOS")),
              QStringList{QStringLiteral("1.1.01")});
}

TEST_F(AltaDirecta, NewMotivesGetTheirEightInputAccountRows)
{
    // A row of another motive that serves as the template: its accounts are copied to the new
    // motive.
    ejecutar(QStringLiteral("INSERT INTO V_TA_Input_Vadoza (IdMotivoVta, CondIva, Repuestos, V_DFI_IMPITC) "
                            "VALUES ('   5', '   1', '4.1.01', '2.1.09')"));
    const auto venta = alta(QStringLiteral("V_TA_MotivoVta"), QStringLiteral("Venta mayorista"));
    // The motive table is empty, so the new motive gets code 1, whatever codes the input-account
    // table already holds.
    ASSERT_TRUE(venta.ok);
    // The template keeps its single row; the eight new ones belong to the new motive only.
    EXPECT_EQ(
        columna(QStringLiteral("SELECT CondIva FROM V_TA_Input_Vadoza WHERE IdMotivoVta = '   5'")).size(),
        1);
    EXPECT_EQ(columna(QStringLiteral(
                  "SELECT CondIva FROM V_TA_Input_Vadoza WHERE IdMotivoVta = '   1' ORDER BY CondIva")),
              (QStringList{QStringLiteral("   1"), QStringLiteral("   2"), QStringLiteral("   3"),
                           QStringLiteral("   4"), QStringLiteral("   5"), QStringLiteral("   6"),
                           QStringLiteral("   7"), QStringLiteral("   8")}));
    // A single distinct value shows that all eight rows carry the template's account.
    EXPECT_EQ(columna(QStringLiteral(
                  "SELECT DISTINCT Repuestos FROM V_TA_Input_Vadoza WHERE IdMotivoVta = '   1'")),
              QStringList{QStringLiteral("4.1.01")});
    EXPECT_EQ(columna(QStringLiteral(
                  "SELECT DISTINCT V_DFI_IMPITC FROM V_TA_Input_Vadoza WHERE IdMotivoVta = '   1'")),
              QStringList{QStringLiteral("2.1.09")});

    // A purchase template with a null account gives empty text; without a template no rows.
    ejecutar(QStringLiteral("INSERT INTO V_TA_Input_Compras (IdMotivoCpra, CondIva, CFI_IVARI) VALUES ('   "
                            "5', '   1', '1.1.05')"));
    ASSERT_TRUE(alta(QStringLiteral("V_TA_MotivoCpra"), QStringLiteral("Compra local")).ok);
    EXPECT_EQ(columna(QStringLiteral(
                  "SELECT DISTINCT CFI_IVARI2 FROM V_TA_Input_Compras WHERE IdMotivoCpra = '   1'")),
              QStringList{QString()});
    // The template holds null and not empty text in CFI_IVARI2, so it is not counted and the eight
    // are the new rows alone.
    EXPECT_EQ(columna(QStringLiteral(
                  "SELECT COUNT(*) FROM V_TA_Input_Compras WHERE CFI_IVARI2 = '' AND CFI_IVARI = '1.1.05'")),
              QStringList{QStringLiteral("8")});
    // Removes the template and the eight copies, which leaves nothing to copy from. The motive
    // itself is still added.
    ejecutar(QStringLiteral("DELETE FROM V_TA_Input_Compras"));
    ASSERT_TRUE(alta(QStringLiteral("V_TA_MotivoCpra"), QStringLiteral("Compra exterior")).ok);
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM V_TA_Input_Compras")),
              QStringList{QStringLiteral("0")});
}

TEST_F(AltaDirecta, AFailureWritesNothingAndShowsTheInsert)
{
    // The input-account rows cannot be written: the motive is not left behind without them.
    // (the template's own motive code is the one the new motive takes, so its rows collide)
    ejecutar(QStringLiteral("INSERT INTO V_TA_Input_Vadoza (IdMotivoVta, CondIva) VALUES ('   1', '   1')"));
    // A second row that does not collide, so the final count shows that existing rows are left
    // alone.
    ejecutar(QStringLiteral("INSERT INTO V_TA_Input_Vadoza (IdMotivoVta, CondIva) VALUES ('   2', '   3')"));
    dialogos->responder(vbOK);
    EXPECT_FALSE(alta(QStringLiteral("V_TA_MotivoVta"), QStringLiteral("Venta rota")).ok);
    const QString texto = dialogos->ultimo().texto;
    // The message begins with the general error text, then the table, then the insert of the
    // motive, each on a new line.
    EXPECT_TRUE(texto.startsWith(BusquedaAlta::MensajeError +
                                 QStringLiteral("\r\nV_TA_MotivoVta\r\nINSERT INTO V_TA_MotivoVta")))
        << texto.toStdString();
    // The motive's insert came before the rows that failed, so the count of 0 shows that it was
    // rolled back with them.
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM V_TA_MotivoVta")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM V_TA_Input_Vadoza")),
              QStringList{QStringLiteral("2")});
    // No transaction stays open after the failure; otherwise later work on this connection would
    // be held inside it.
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
    EXPECT_EQ(log.lineas().size(), 1);
}

TEST_F(AltaDirecta, CodesAreUniqueKeys)
{
    for (const char *tabla : {"TA_PAISES", "V_TA_Unidad", "V_TA_VENDEDORES"}) {
        SCOPED_TRACE(tabla);
        QString tb = QLatin1String(tabla);
        BusquedaCodigoDatos b;
        ASSERT_TRUE(b.BusquedaDisponible(tb));
        // Table and column names come from the rule of each table, because the code column is not
        // called the same everywhere.
        const QString insertar = QStringLiteral("INSERT INTO %1 (%2, %3) VALUES ('   1', 'x')")
                                     .arg(b.Tabla(), b.regla.CampoCodigo, b.regla.CampoDescripcion);
        db->gCnn().Execute(insertar);
        // The identical insert must fail on its key. This is the database's own guard against two
        // rows with one code, apart from the way the next code is worked out.
        EXPECT_THROW(db->gCnn().Execute(insertar), ErrorVB);
    }
}

// Two workstations add the same text at once. The first one is in the middle of its quick add (the
// table locked, its row written, not yet committed) when the second one, another program, starts
// its own: the second waits for the first, then finds the text and says so.
TEST_F(AltaDirecta, TwoWorkstationsAddingTheSameTextStoreItOnce)
{
    ADODB::Connection &cn = db->gCnn();
    bool espero = false;
    QStringList lineas;
    {
        // The inner block limits the life of the transaction and of the other program, so both are
        // finished before the results are checked.
        ADODB::Transaccion tx(cn);
        // The lock is asked for in small letters while the other program names the table in
        // capitals: both spellings must lead to the same lock, or the second would not wait.
        BusquedaAlta::BloquearAlta(cn, QStringLiteral("ta_paises"));
        cn.Execute(QStringLiteral("INSERT INTO TA_PAISES (CODIGO, DESCRIPCION) VALUES ('   1', 'Chile')"));
        // Started only after the row is written and before the commit, so that it meets the lock
        // and a row it cannot yet rely on.
        prueba::HijoConcurrente otra(
            base->cadena(), {QStringLiteral("alta"), QStringLiteral("TA_PAISES"), QStringLiteral("Chile")});
        // Has to be asked before the commit, while there is still something to wait for.
        espero = otra.esperarBloqueado();
        tx.commit();
        // Comes after the commit: collecting the other program's output earlier would wait for a
        // program that is itself waiting for this transaction.
        lineas = otra.terminar();
    }
    EXPECT_TRUE(espero) << "the second workstation waits for the first";
    EXPECT_TRUE(lineas.contains(QStringLiteral("mensaje ") + BusquedaAlta::MensajeDuplicado))
        << lineas.join(u'\n').toStdString();
    // The second quick add ends without success, as its result line reports.
    EXPECT_TRUE(lineas.contains(QStringLiteral("alta 0")));
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM TA_PAISES")), QStringList{QStringLiteral("1")});
    // An embedded database waits for another connection's lock up to the command timeout.
    if (!prueba::pruebaEnPostgres()) {
        EXPECT_TRUE(lineas.contains(QStringLiteral("espera 30000"))) << lineas.join(u'\n').toStdString();
    }
}

} // namespace
