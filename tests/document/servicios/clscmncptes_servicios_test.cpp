// The document services of ClsCmnCptes that read: type sign, pending delivery quantity, document
// relations and real charges, on the engine of this run.
#include "document/servicios/clscmncptes.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "util/soporte.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

using prueba::DialogosConAccion;

// Tests the services that read documents against real tables: each test inserts its rows, calls
// ClsCmnCptes and compares the result, and the last one checks the unique keys of the tables
// themselves. The fixture replaces the global dialog service with a scripted one, so answers must
// be queued before the call that raises the boxes. TearDown fails a test that showed an unexpected
// box or left an answer unused, then puts the earlier service back. Small helpers insert the rows,
// taking numeric columns as raw SQL text so that a test can also store NULL.
class Servicios : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        auto d = std::make_unique<DialogosConAccion>();
        // The plain pointer is taken before ownership moves to the dialog service; afterwards d is
        // empty and this is the only way to reach the script.
        dialogos = d.get();
        m_anterior = Dialogos::instalar(std::move(d));
    }
    void TearDown() override
    {
        // Both checks must come before the earlier service is reinstalled, since dialogos points
        // to an object owned by the installed service and may not outlive the exchange.
        EXPECT_TRUE(dialogos->inesperados().isEmpty()) << describirInesperados().toStdString();
        // An answer still queued means that a box the test counted on never appeared.
        EXPECT_TRUE(dialogos->pendientes().isEmpty()) << dialogos->pendientes().join(u'\n').toStdString();
        Dialogos::instalar(std::move(m_anterior));
        ConEsquema::TearDown();
    }
    // Joins title and text of each unexpected box, one per line, so that a failure says what was
    // shown.
    QString describirInesperados() const
    {
        QStringList r;
        for (const DialogoVisto &v : dialogos->inesperados())
            r << v.titulo + QStringLiteral(": ") + v.texto;
        return r.join(u'\n');
    }

    void tipo(const QString &codigo, const QString &sistema, const QString &debeHaber, const QString &es,
              const QString &signo)
    {
        // The sign goes in as raw SQL, which allows NULL, -1, 0 or 1; the other values are quoted.
        // The book number is always 1, so a code can be added only once per test.
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, SISTEMA, DEBEHABER, ES, Signo) "
                                "VALUES (%1, 1, %2, %3, %4, %5)")
                     .arg(DB_Dll::SQLValue(codigo), DB_Dll::SQLValue(sistema), DB_Dll::SQLValue(debeHaber),
                          DB_Dll::SQLValue(es), signo));
    }

    // A document made from another: type, identifier, origin and complement of the origin, amount.
    void derivado(const QString &tc, const QString &id, const QString &tcOrigen, const QString &idOrigen,
                  int complementoOrigen, const QString &importe, int anulada = 0)
    {
        // The amount is raw SQL so that it can be NULL. The first arg() call fills %1 to %4
        // together and the later ones take the lowest marker left, so a key containing a percent
        // sign and a digit would upset the later replacements. IDCOMPLEMENTO is always 0, so type
        // and identifier must differ from row to row.
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, TCORIGEN, "
                                "COMPROBANTEORIGEN, COMPLEMENTOORIGEN, IMPORTE, ANULADA) VALUES (%1, %2, "
                                "0, %3, %4, %5, %6, %7)")
                     .arg(DB_Dll::SQLValue(tc), DB_Dll::SQLValue(id), DB_Dll::SQLValue(tcOrigen),
                          DB_Dll::SQLValue(idOrigen))
                     .arg(complementoOrigen)
                     .arg(importe)
                     .arg(anulada));
    }

    // Not owned: the installed dialog service holds the object, and this pointer is valid only
    // between SetUp and TearDown.
    DialogosConAccion *dialogos = nullptr;

private:
    // The service that was active before the test, kept alive here until TearDown gives it back.
    std::unique_ptr<ServicioDialogos> m_anterior;
};

// Shared by the test that expects this text and by the one that must not see it when the table
// merely cannot be read.
const QString NoExiste =
    QStringLiteral("El Tipo de Comprobante informado no existe en la tabla de comprobantes");

// One code can have two signs: the one for the VAT book, when libroIva is true, and the one for
// stock. The rows below are chosen so that each rule decides at least one case alone.
TEST_F(Servicios, SignoDeCadaTipo)
{
    tipo(QStringLiteral("FC"), QStringLiteral("VADOZA"), QStringLiteral("D"), QString(),
         QStringLiteral("NULL"));
    tipo(QStringLiteral("NC"), QStringLiteral("VADOZA"), QStringLiteral("H"), QString(),
         QStringLiteral("NULL"));
    tipo(QStringLiteral("NCC"), QStringLiteral("Compras"), QStringLiteral("D"), QString(),
         QStringLiteral("NULL"));
    // The stored -1 contradicts the expected book sign of 1, which proves that ND is decided by
    // its code and the DebitoProveedor flag, not by the table.
    tipo(QStringLiteral("ND"), QStringLiteral("VADOZA"), QStringLiteral("D"), QString(),
         QStringLiteral("-1"));
    // System and side are in lower case here and in capitals in other rows, so the comparison has
    // to ignore case.
    tipo(QStringLiteral("CPD"), QStringLiteral("compras"), QStringLiteral("d"), QString(),
         QStringLiteral("NULL"));
    tipo(QStringLiteral("CPS"), QStringLiteral("COMPRAS"), QStringLiteral("D"), QString(),
         QStringLiteral("1"));
    tipo(QStringLiteral("RC"), QStringLiteral("Vadoza"), QStringLiteral("H"), QString(),
         QStringLiteral("NULL"));
    tipo(QStringLiteral("XX"), QStringLiteral("STOCK"), QStringLiteral("D"), QString(),
         QStringLiteral("NULL"));
    // Together with RC this separates NULL from 0. Both are VADOZA on side H, but RC has no sign
    // and gives -1, while the stored 0 here gives 1.
    tipo(QStringLiteral("SG0"), QStringLiteral("VADOZA"), QStringLiteral("H"), QStringLiteral("e"),
         QStringLiteral("0"));
    tipo(QStringLiteral("SAL"), QStringLiteral("STOCK"), QStringLiteral("D"), QStringLiteral("S"),
         QStringLiteral("NULL"));
    tipo(QStringLiteral("F'C"), QStringLiteral("VADOZA"), QStringLiteral("D"), QStringLiteral("E"),
         QStringLiteral("-1"));

    // The expected sign comes last; libroIva picks the VAT book or stock, and debitoProveedor is
    // copied to the object before the call.
    struct Caso {
        const char *tc;
        bool libroIva;
        bool debitoProveedor;
        int signo;
    };
    const Caso casos[] = {
        {"FC", true, false, 1},   {"FC", false, false, -1},  // stock by its code: ES is empty
        {"NC", true, false, -1},  {"NC", false, false, 1},   //
        {"nc", true, false, -1},  {"ENC", true, false, -1},  // -1 without reading: ENC has no row
        {"NCC", true, false, -1}, {"NCC", false, false, -1}, // Signo null: by the code
        {"ND", true, false, 1},   {"ND", true, true, -1},    // the table's -1 does not count
        {"ND", false, false, -1}, {"ND", false, true, -1},   // stock, ES empty
        {"CPD", true, false, -1}, {"CPS", true, false, 1},   // purchases: DebeHaber D, or Signo 1
        {"RC", true, false, -1},  {"XX", true, false, 1},    // sales on the credit side; no rule
        {"XX", false, false, 1},  {"SG0", true, false, 1},   // no stock direction; Signo 0
        {"SG0", false, false, 1}, {"SAL", false, false, -1}, // ES "e" in, "S" out
        {"F'C", true, false, -1}, {"F'C", false, false, 1},  // an apostrophe in the code
    };
    for (const Caso &c : casos) {
        // A new object for each case, so that the supplier flag of one case cannot carry over to
        // the next.
        ClsCmnCptes cptes;
        cptes.DebitoProveedor = c.debitoProveedor;
        // Starts as true, so the check below passes only if the call really clears it.
        bool sinSigno = true;
        EXPECT_EQ(cptes.ObtieneSignoComprobante(QString::fromUtf8(c.tc), c.libroIva, &sinSigno), c.signo)
            << c.tc << " libroIVA " << c.libroIva << " proveedor " << c.debitoProveedor;
        EXPECT_FALSE(sinSigno) << c.tc;
    }

    // Once the table holds a sign it is the sign of the VAT book, but for the codes fixed by rule.
    ejecutar(*db, QStringLiteral("UPDATE V_TA_CPTE SET Signo = 1"));
    ClsCmnCptes cptes;
    // With a null sign NCC gave -1 above; the stored 1 now replaces that fallback. RC changes in
    // the same way, while NC stays at -1 because its code decides.
    EXPECT_EQ(cptes.ObtieneSignoComprobante(QStringLiteral("NCC"), true), 1);
    EXPECT_EQ(cptes.ObtieneSignoComprobante(QStringLiteral("RC"), true), 1);
    EXPECT_EQ(cptes.ObtieneSignoComprobante(QStringLiteral("NC"), true), -1);
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

TEST_F(Servicios, TipoInexistenteDiceQueNoHaySigno)
{
    ClsCmnCptes cptes;
    // The answer is queued first because the box is raised, and answered, inside the call.
    dialogos->responder(vbOK);
    bool sinSigno = false;
    // A result of 0 goes with sinSigno set to true. Existing types return 1 or -1 in the cases
    // above, so 0 does not stand for a real direction.
    EXPECT_EQ(cptes.ObtieneSignoComprobante(QStringLiteral("ZZ"), false, &sinSigno), 0);
    EXPECT_TRUE(sinSigno);
    const DialogoVisto v = dialogos->ultimo();
    EXPECT_EQ(v.texto, NoExiste);
    EXPECT_EQ(v.titulo, QStringLiteral("Aviso al operador!!!"));
    EXPECT_EQ(v.icono, vbCritical);
    EXPECT_EQ(v.botones, vbOKOnly);
}

// The type table cannot be read: the data layer's box comes first (answered Abort, the query stays
// closed), then the routine's own. Retry reads the type again; Abort ends without a sign.
TEST_F(Servicios, ErrorAlLeerElTipoReintentarOAbortar)
{
    // The types' lookup view goes first: it reads the table.
    ejecutar(*db, QStringLiteral("DROP VIEW IF EXISTS VT_TA_CPTE"));
    ejecutar(*db, QStringLiteral("DROP TABLE V_TA_CPTE"));
    // The answers are used in order: Abort for the data layer's box, then Retry for the routine's
    // own.
    dialogos->responder(vbAbort);
    dialogos->responder(vbRetry);
    // Runs as the second box appears, before its answer takes effect. The table is therefore back
    // by the time Retry reads it again; without this the second read would fail too and ask for
    // answers that are not queued.
    dialogos->antesDeCaja(2, [this] {
        ejecutar(*db,
                 QStringLiteral("CREATE TABLE V_TA_CPTE (CODIGO varchar(4) NOT NULL, TALONARIO int NOT NULL, "
                                "SISTEMA varchar(20) NULL, DEBEHABER varchar(1) NULL, ES varchar(1) NULL, "
                                "Signo smallint NULL)"));
        tipo(QStringLiteral("RM"), QStringLiteral("VADOZA"), QStringLiteral("D"), QStringLiteral("S"),
             QStringLiteral("NULL"));
    });
    ClsCmnCptes cptes;
    bool sinSigno = true;
    // Read after the retry: RM has ES "S", goods going out, so the stock sign is -1.
    EXPECT_EQ(cptes.ObtieneSignoComprobante(QStringLiteral("RM"), false, &sinSigno), -1);
    EXPECT_FALSE(sinSigno);
    // Exactly two boxes show that the second read succeeded without asking again.
    ASSERT_EQ(dialogos->vistos().size(), 2);
    const DialogoVisto propia = dialogos->vistos()[1];
    EXPECT_TRUE(propia.texto.startsWith(QStringLiteral("Ha ocurrido el Siguiente Error (")))
        << propia.texto.toStdString();
    EXPECT_TRUE(propia.titulo == QStringLiteral("Aviso al operador")) << propia.titulo.toStdString();

    // The types' lookup view goes first: it reads the table.
    ejecutar(*db, QStringLiteral("DROP VIEW IF EXISTS VT_TA_CPTE"));
    ejecutar(*db, QStringLiteral("DROP TABLE V_TA_CPTE"));
    // Forgets the boxes of the first half, so that the count of two below refers to this call
    // alone.
    dialogos->limpiar();
    dialogos->responder(vbAbort);
    dialogos->responder(vbAbort);
    // Abort returns the same 0 and raised flag as a missing type, so a caller cannot tell the two
    // apart by the result.
    EXPECT_EQ(cptes.ObtieneSignoComprobante(QStringLiteral("RM"), true, &sinSigno), 0);
    EXPECT_TRUE(sinSigno);
    ASSERT_EQ(dialogos->vistos().size(), 2);
    // A table that cannot be read must not be reported to the user as a type that does not exist.
    for (const DialogoVisto &v : dialogos->vistos())
        EXPECT_NE(v.texto, NoExiste);

    // Both answers of the routine's box are in the data layer's log.
    QFile log(db->archivoLog());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString lineas = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(lineas.contains(QStringLiteral("Rutina: - ObtieneSignoComprobante% Mensaje Ha ocurrido")));
    EXPECT_TRUE(lineas.contains(QStringLiteral("Respondió : Reintentar")));
    EXPECT_TRUE(lineas.contains(QStringLiteral("Respondió : Abortar")));
}

// The pending quantity is what the document line asks for less what stock has moved for the same
// type, document and article, never below zero. The moved total also comes back through the last
// argument.
TEST_F(Servicios, CantidadPendienteDeEntrega)
{
    const auto linea = [this](const QString &tc, const QString &id, const QString &articulo,
                              const QString &cantidad) {
        // Articles are stored in the 25-character form of CodigoFormateado, so a plain "A1" in the
        // table would not match what the service looks for. The quantity is raw SQL so that it can
        // be NULL.
        ejecutar(*db, QStringLiteral(
                          "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, Cantidad) VALUES "
                          "(%1, %2, %3, %4)")
                          .arg(DB_Dll::SQLValue(tc), DB_Dll::SQLValue(id),
                               DB_Dll::SQLValue(ToziJix2::CodigoFormateado(articulo, 25)), cantidad));
    };
    // Adds a stock movement with the article in the same 25-character form, so that lines and
    // movements meet on equal keys.
    const auto movimiento = [this](const QString &tc, const QString &id, const QString &articulo,
                                   const QString &cantidad) {
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDARTICULO, CANTIDAD) VALUES "
                                "(%1, %2, %3, %4)")
                     .arg(DB_Dll::SQLValue(tc), DB_Dll::SQLValue(id),
                          DB_Dll::SQLValue(ToziJix2::CodigoFormateado(articulo, 25)), cantidad));
    };
    const QString rm = QStringLiteral("000100000007R");
    linea(QStringLiteral("RM"), rm, QStringLiteral("A1"), QStringLiteral("10"));
    linea(QStringLiteral("RM"), rm, QStringLiteral("A1"), QStringLiteral("5")); // a second row does not count
    movimiento(QStringLiteral("RM"), rm, QStringLiteral("A1"), QStringLiteral("1.5"));
    // Movements are summed, unlike lines: 1.5 + 2.5 = 4 applied, which leaves 10 - 4 = 6 pending.
    movimiento(QStringLiteral("RM"), rm, QStringLiteral("A1"), QStringLiteral("2.5"));
    movimiento(QStringLiteral("RM"), rm, QStringLiteral("B2"), QStringLiteral("3")); // moved, no line
    linea(QStringLiteral("RM"), rm, QStringLiteral("C3"), QStringLiteral("10"));
    // 10 - 12 would be -2; the pending quantity stops at 0, while the applied one is still
    // reported as the full 12.
    movimiento(QStringLiteral("RM"), rm, QStringLiteral("C3"), QStringLiteral("12"));
    linea(QStringLiteral("RM"), rm, QStringLiteral("O'K"), QStringLiteral("2"));
    linea(QStringLiteral("RM"), rm, QStringLiteral("NUL"), QStringLiteral("NULL"));
    // Shares the document number and article with the RM lines, so a query that ignored the type
    // could pick up this 99.
    linea(QStringLiteral("NP"), rm, QStringLiteral("A1"), QStringLiteral("99")); // another type

    struct Caso {
        const char *tc, *id, *articulo;
        double pendiente, aplicado;
    };
    const Caso casos[] = {
        {"RM", "000100000007R", "A1", 6, 4},     // only the first line row: 10 - 4
        {"rm", " 000100000007R ", " A1 ", 6, 4}, // type without regard to case, the rest trimmed
        {"RM ", "000100000007R", "A1", 6, 4},    // trailing blanks of the type are not compared
        {" RM", "000100000007R", "A1", 0, 0},    // the type goes in untrimmed
        {"RM", "000100000007R", "B2", 0, 3},     // no line row
        {"RM", "000100000007R", "C3", 0, 12},    // moved more than ordered
        {"RM", "000100000007R", "O'K", 2, 0},    // an apostrophe in the article
        {"RM", "000100000007R", "NUL", 0, 0},    // no quantity
        {"RM", "000100000008R", "A1", 0, 0},     // another document
    };
    ClsCmnCptes cptes;
    for (const Caso &c : casos) {
        // Starts at -1, a value no case expects, so a call that left the argument alone would fail
        // even where 0 is due.
        double aplicado = -1;
        EXPECT_DOUBLE_EQ(cptes.CantRepartoPend(QString::fromUtf8(c.tc), QString::fromUtf8(c.id),
                                               QString::fromUtf8(c.articulo), aplicado),
                         c.pendiente)
            << c.tc << "/" << c.articulo;
        EXPECT_DOUBLE_EQ(aplicado, c.aplicado) << c.tc << "/" << c.articulo;
    }
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

// Two services look at documents made from a given one: one adds up their amounts, the other only
// says whether there are any. They treat annulled documents and the complement of the origin
// differently, as the steps below show.
TEST_F(Servicios, ComprobantesHechosDeOtro)
{
    const QString np = QStringLiteral("000100000001X");
    derivado(QStringLiteral("FC"), QStringLiteral("000100000010A"), QStringLiteral("NP"), np, 0,
             QStringLiteral("80"));
    derivado(QStringLiteral("FC"), QStringLiteral("000100000011A"), QStringLiteral("NP"), np, 0,
             QStringLiteral("19.99"));
    derivado(QStringLiteral("FC"), QStringLiteral("000100000012A"), QStringLiteral("NP"), np, 0,
             QStringLiteral("NULL")); // adds nothing
    // Has the same origin number but another origin type; were the type ignored, the total would
    // be 599.99.
    derivado(QStringLiteral("FC"), QStringLiteral("000100000013A"), QStringLiteral("PR"), np, 0,
             QStringLiteral("500")); // made from another type
    ClsCmnCptes cptes;
    // 80 + 19.99 = 99.99, with the NULL amount adding nothing. desdeTexto takes a decimal comma,
    // while the SQL literals use a point.
    EXPECT_EQ(cptes.ObtieneImporteCptesAsociados(QStringLiteral("NP"), np),
              Moneda::desdeTexto(QStringLiteral("99,99")));
    EXPECT_EQ(cptes.ObtieneImporteCptesAsociados(QStringLiteral(" np "), QStringLiteral(" ") + np + u' '),
              Moneda::desdeTexto(QStringLiteral("99,99")));
    EXPECT_TRUE(cptes.EstaRelacionadoAOtroComprobante(QStringLiteral("NP"), np, QStringLiteral("0"), false));
    ejecutar(*db, QStringLiteral("UPDATE V_MV_CPTE SET ANULADA = 1 WHERE IDCOMPROBANTE = '000100000011A'"));
    // Annulling the document of 19.99 takes it out of the sum: 99.99 - 19.99 = 80.
    EXPECT_EQ(cptes.ObtieneImporteCptesAsociados(QStringLiteral("NP"), np), Moneda(80));

    // Only annulled documents made from it.
    const QString pr = QStringLiteral("000100000002X");
    derivado(QStringLiteral("OT"), QStringLiteral("000100000020X"), QStringLiteral("PR"), pr, 0,
             QStringLiteral("100"), 1);
    // The last argument says whether annulled documents count as a relation. The amount has no
    // such switch and leaves them out in any case.
    EXPECT_FALSE(cptes.EstaRelacionadoAOtroComprobante(QStringLiteral("PR"), pr, QStringLiteral("0"), false));
    EXPECT_TRUE(cptes.EstaRelacionadoAOtroComprobante(QStringLiteral("PR"), pr, QStringLiteral("0"), true));
    EXPECT_EQ(cptes.ObtieneImporteCptesAsociados(QStringLiteral("PR"), pr), Moneda());

    // Made from complement 1: in the amount always, in the relation only for complement "1".
    const QString rec = QStringLiteral("000100000003X");
    derivado(QStringLiteral("PR"), QStringLiteral("000100000030X"), QStringLiteral("REC"), rec, 1,
             QStringLiteral("50.25"));
    EXPECT_EQ(cptes.ObtieneImporteCptesAsociados(QStringLiteral("REC"), rec),
              Moneda::desdeTexto(QStringLiteral("50,25")));
    EXPECT_FALSE(
        cptes.EstaRelacionadoAOtroComprobante(QStringLiteral("REC"), rec, QStringLiteral("0"), false));
    // An empty complement behaves as 0 and not as "any complement", otherwise the document made
    // from complement 1 would be found.
    EXPECT_FALSE(cptes.EstaRelacionadoAOtroComprobante(QStringLiteral("REC"), rec, QString(), false));
    EXPECT_TRUE(
        cptes.EstaRelacionadoAOtroComprobante(QStringLiteral("REC"), rec, QStringLiteral("1"), false));
    EXPECT_TRUE(
        cptes.EstaRelacionadoAOtroComprobante(QStringLiteral("REC"), rec, QStringLiteral(" 1 "), false));

    // Apostrophes in the keys are part of the values.
    derivado(QStringLiteral("FC"), QStringLiteral("000100000040A"), QStringLiteral("N'P"),
             QStringLiteral("0001'0000004X"), 0, QStringLiteral("7"));
    EXPECT_TRUE(cptes.EstaRelacionadoAOtroComprobante(QStringLiteral("N'P"), QStringLiteral("0001'0000004X"),
                                                      QStringLiteral("0"), false));
    EXPECT_EQ(cptes.ObtieneImporteCptesAsociados(QStringLiteral("N'P"), QStringLiteral("0001'0000004X")),
              Moneda(7));
    // No derived document at all gives a zero amount, not an error.
    EXPECT_EQ(cptes.ObtieneImporteCptesAsociados(QStringLiteral("NP"), QStringLiteral("000100000099X")),
              Moneda());

    // The complement is a number; a text that is none reaches the caller.
    for (const char *malo : {"x", "1'", "1.5"}) {
        try {
            cptes.EstaRelacionadoAOtroComprobante(QStringLiteral("REC"), rec, QString::fromUtf8(malo), false);
            // Reached only if the call did not throw; without it a missing error would pass
            // unnoticed.
            ADD_FAILURE() << malo;
        } catch (const ErrorVB &e) {
            // Error 13 is a type mismatch. Here it reaches the caller, whereas ActualizaBuchon
            // writes the same kind of error to its log and carries on.
            EXPECT_EQ(e.Number, 13) << malo;
        }
    }
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

// Adds up the balances of one account: 100.5 + 20.25 = 120.75 for C001, with the account trimmed
// and compared without regard to case.
TEST_F(Servicios, ImporteDeCargosReales)
{
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CargosAplicados (CUENTA, SALDO) VALUES ('C001', 100.5)"));
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CargosAplicados (CUENTA, SALDO) VALUES ('C001', 20.25)"));
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CargosAplicados (CUENTA, SALDO) VALUES ('C002', 9)"));
    // Four decimals, to show that the amount is not rounded to cents on the way back.
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CargosAplicados (CUENTA, SALDO) VALUES ('O''B', 3.3333)"));
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CargosAplicados (CUENTA, SALDO) VALUES ('C004', NULL)"));
    ClsCmnCptes cptes;
    EXPECT_EQ(cptes.ImporteCargosReales(QStringLiteral("C001")),
              Moneda::desdeTexto(QStringLiteral("120,75")));
    EXPECT_EQ(cptes.ImporteCargosReales(QStringLiteral(" C001 ")),
              Moneda::desdeTexto(QStringLiteral("120,75")));
    EXPECT_EQ(cptes.ImporteCargosReales(QStringLiteral("c001")),
              Moneda::desdeTexto(QStringLiteral("120,75")));
    EXPECT_EQ(cptes.ImporteCargosReales(QStringLiteral("O'B")), Moneda::desdeTexto(QStringLiteral("3,3333")));
    EXPECT_EQ(cptes.ImporteCargosReales(QStringLiteral("C003")), Moneda());
    // The account has a row but its balance is NULL, which gives zero just like C003, which has no
    // row.
    EXPECT_EQ(cptes.ImporteCargosReales(QStringLiteral("C004")), Moneda());
    EXPECT_TRUE(dialogos->vistos().isEmpty());

    // A failure goes to the data layer's handler under the routine's label; Abort gives 0.
    ejecutar(*db, QStringLiteral("DROP TABLE V_MV_CargosAplicados"));
    // Two answers are needed, as with the type table: the data layer's box comes first and the
    // routine's own second.
    dialogos->responder(vbAbort);
    dialogos->responder(vbAbort);
    // On failure the result is zero as well, so the amount alone does not tell an error from an
    // account without charges.
    EXPECT_EQ(cptes.ImporteCargosReales(QStringLiteral("C001")), Moneda());
    ASSERT_EQ(dialogos->vistos().size(), 2);
    EXPECT_TRUE(dialogos->vistos()[1].titulo == QStringLiteral("Aviso al operador"))
        << dialogos->vistos()[1].titulo.toStdString();
}

// The document tables keep one row per document key: the complement for sales, the supplier's
// account for purchases.
TEST_F(Servicios, ClaveUnicaDeLosComprobantes)
{
    ejecutar(
        *db,
        QStringLiteral(
            "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('FC', '000100000001A', 0)"));
    // Same type and number with complement 1 is a different document, so both rows are accepted.
    ejecutar(
        *db,
        QStringLiteral(
            "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('FC', '000100000001A', 1)"));
    // Repeats the first key exactly. It goes straight through the connection so that the
    // database's refusal arrives as an ErrorVB.
    EXPECT_THROW(
        db->gCnn().Execute(QStringLiteral(
            "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('FC', '000100000001A', 0)")),
        ErrorVB);
    ejecutar(*db,
             QStringLiteral(
                 "INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, CUENTA) VALUES ('FC', '000100000001A', 'P1')"));
    // Two suppliers may use the same type and number; only the account tells their documents
    // apart.
    ejecutar(*db,
             QStringLiteral(
                 "INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, CUENTA) VALUES ('FC', '000100000001A', 'P2')"));
    // Repeats supplier P1, so the unique key has to reject it.
    EXPECT_THROW(
        db->gCnn().Execute(QStringLiteral(
            "INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, CUENTA) VALUES ('FC', '000100000001A', 'P1')")),
        ErrorVB);
    ejecutar(*db, QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO) VALUES ('FC', 1)"));
    // A type may appear once for each book number: FC with 1 and 2 can live together, and only the
    // second FC with 1 below is rejected.
    ejecutar(*db, QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO) VALUES ('FC', 2)"));
    EXPECT_THROW(
        db->gCnn().Execute(QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO) VALUES ('FC', 1)")),
        ErrorVB);
}

} // namespace
