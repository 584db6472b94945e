// Closing a troop's romaneo into stock on both engines: the live weight and end time, the articles
// of its categories, the troop stock under its orden, the IR document and the unit BL; nothing when
// the heads do not match or the troop is closed; all or nothing on failure; two stations at once.
#include "weighing/romaneo/grabacion/cierre_romaneo.h"

#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "schema/saldos.h"
#include "support/base_prueba.h"
#include "support/otro_puesto_prueba.h"
#include "weighing/romaneo/romaneo_prueba.h"

#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace {

using Romaneo::DatosCierre;
using Romaneo::FinalizaRomaneo;

// Two detail lines with a blank one between them: two NO and one VQ, the same three heads SetUp
// weighs and cerrar declares by default. The blank line and the trailing line break must not add a
// head or stop the closing.
const QString Detalle = QStringLiteral("B,NO,2,2\r\n\r\nB,VQ,1,1\r\n");

// Each test starts from troop 41 of sheet 7, open, with both halves of its three heads weighed, so
// cerrar() with no arguments succeeds and a test only has to spoil the one condition it is about.
class CierreRomaneo : public prueba::ConRomaneo {
protected:
    void SetUp() override
    {
        ConRomaneo::SetUp();
        // The live weight is the carcass weight times this yield: 431.3 x 1.75 = 754.775, the
        // KgVivos the first test expects.
        fila(QStringLiteral("RindeKilosVivos"), QStringLiteral("'1.75'"));
        tropa(41, 7, Detalle);
        // 431.3 kilos of carcass; head 2 frozen.
        cabeza(41, 7, 1, QStringLiteral("NO"), 70.5, 71.2);
        // The trailing 1 marks this head frozen; the other two leave the argument at its default.
        // The first test finds it again as CONGELADO on both halves of sequence 2.
        cabeza(41, 7, 2, QStringLiteral("NO"), 72.1, 73.0, 1);
        cabeza(41, 7, 3, QStringLiteral("VQ"), 72.0, 72.5);
    }
    Romaneo::ResultadoCierre cerrar(int declaradas = 3, const QString &tropaTexto = QStringLiteral("41"))
    {
        return FinalizaRomaneo(
            DatosCierre{tropaTexto, QStringLiteral("7"), declaradas, QStringLiteral("MR")});
    }
    // Adds up the rows a closing leaves in three tables, so 0 means none of them was touched and
    // an unchanged total means nothing was added. Articles are matched by the end of their code
    // because art() formats it to 25 characters.
    int escritos()
    {
        return cuenta(QStringLiteral("SELECT ID FROM V_MV_TROPA_STOCK")) +
               cuenta(QStringLiteral("SELECT ID FROM V_MV_STOCK WHERE TC = 'IR'")) +
               cuenta(QStringLiteral("SELECT IDARTICULO FROM V_MA_ARTICULOS WHERE IDARTICULO LIKE '%NO' OR "
                                     "IDARTICULO LIKE '%VQ'"));
    }
    static QString art(const char *c) { return ToziJix2::CodigoFormateado(QString::fromLatin1(c), 25); }
};

TEST_F(CierreRomaneo, UnaTropaCompletaEntraAlStockEnUnaTransaccion)
{
    // Without its family the VQ article must still be created, with an empty description, and must
    // not hold the closing back.
    sql("DELETE FROM V_TA_FAMILIAS WHERE IdFamilia = 'VQ'");
    const auto r = cerrar();
    ASSERT_TRUE(r.cerrada) << r.falla.toStdString();
    EXPECT_EQ(r.orden, 1);
    EXPECT_EQ(r.numeroIR, QStringLiteral("000100000001X"));

    const auto t =
        filas(QStringLiteral("SELECT KgVivos, fechahorafinromaneo FROM V_MV_TROPA WHERE IDTROPA = 41"));
    EXPECT_EQ(t[0][QStringLiteral("KGVIVOS")].CCur(), Moneda::desdeTexto(QStringLiteral("754.775")));
    EXPECT_FALSE(t[0][QStringLiteral("FECHAHORAFINROMANEO")].esNull());

    const auto a =
        filas(QStringLiteral("SELECT IDARTICULO, DESCRIPCION, IDUNIDAD, IDTIPO FROM V_MA_ARTICULOS "
                             "WHERE IDTIPO = 'MR' ORDER BY IDARTICULO"));
    // A fatal check, because the lines below index both rows and would read past the end of a
    // shorter result.
    ASSERT_EQ(a.size(), 2);
    EXPECT_EQ(a[0][QStringLiteral("IDARTICULO")].texto(), art("NO"));
    EXPECT_EQ(a[0][QStringLiteral("DESCRIPCION")].texto(), QStringLiteral("NOVILLO"));
    EXPECT_EQ(a[0][QStringLiteral("IDUNIDAD")].texto(), QStringLiteral("  KG"));
    EXPECT_EQ(a[1][QStringLiteral("DESCRIPCION")].textoNoNulo(), QString()); // no family

    const auto s =
        filas(QStringLiteral("SELECT comprador, categoria, secuencia, lado, kg, orden, congelado FROM "
                             "V_MV_TROPA_STOCK ORDER BY secuencia, lado"));
    // Three heads with two sides each make six rows, one for each half.
    ASSERT_EQ(s.size(), 6);
    for (const auto &f : s) {
        EXPECT_EQ(f[QStringLiteral("COMPRADOR")].texto(), QStringLiteral("            CB1"));
        EXPECT_EQ(f[QStringLiteral("ORDEN")].CLng(), 1);
        EXPECT_EQ(f[QStringLiteral("CONGELADO")].CLng(), f[QStringLiteral("SECUENCIA")].CLng() == 2 ? 1 : 0);
    }
    // D sorts first within a head, so row 0 is the D half of head 1 and carries 71.2, the second
    // weight given to cabeza. Row 5 is the last half of head 3, the VQ one.
    EXPECT_EQ(s[0][QStringLiteral("LADO")].texto(), QStringLiteral("D"));
    EXPECT_EQ(s[0][QStringLiteral("KG")].CCur(), Moneda::desdeTexto(QStringLiteral("71.2")));
    EXPECT_EQ(s[5][QStringLiteral("CATEGORIA")].texto(), QStringLiteral("VQ"));

    const auto ir =
        filas(QStringLiteral("SELECT IDCOMPROBANTE, IDARTICULO, DESCRIPCION, CANTIDAD, CANT_BL, UNEGOCIO, "
                             "FECHA, CONTROLADOPOR, IDDEPOSITO, SECUENCIA FROM V_MV_STOCK WHERE TC = 'IR' "
                             "ORDER BY IDARTICULO"));
    // The document has one row per category, not per half. NO adds up heads 1 and 2: 70.5 + 71.2 +
    // 72.1 + 73.0 = 286.8 kilos in 4 halves; VQ is head 3 alone: 72.0 + 72.5 = 144.5 in 2.
    ASSERT_EQ(ir.size(), 2);
    EXPECT_EQ(ir[0][QStringLiteral("IDARTICULO")].texto(), art("NO"));
    EXPECT_EQ(ir[0][QStringLiteral("CANTIDAD")].CCur(), Moneda::desdeTexto(QStringLiteral("286.8")));
    EXPECT_EQ(ir[0][QStringLiteral("CANT_BL")].CLng(), 4);
    EXPECT_EQ(ir[1][QStringLiteral("CANTIDAD")].CCur(), Moneda::desdeTexto(QStringLiteral("144.5")));
    EXPECT_EQ(ir[1][QStringLiteral("CANT_BL")].CLng(), 2);
    for (const auto &f : ir) {
        EXPECT_EQ(f[QStringLiteral("UNEGOCIO")].texto(), QStringLiteral("   2"));
        EXPECT_EQ(f[QStringLiteral("FECHA")].CDate().date(), QDate(2026, 5, 4));
        // Troop and sheet joined by a hyphen, which ties the stock row to its romaneo; the failure
        // test relies on this exact text to make the rows collide.
        EXPECT_EQ(f[QStringLiteral("CONTROLADOPOR")].texto(), QStringLiteral("41-7"));
        EXPECT_EQ(f[QStringLiteral("IDDEPOSITO")].texto(), QStringLiteral("   1"));
        EXPECT_EQ(f[QStringLiteral("SECUENCIA")].CLng(), 1);
    }
    EXPECT_EQ(uno(QStringLiteral("SELECT DESCRIPCION FROM V_TA_Unidad WHERE IdUnidad = '  BL'")),
              QStringLiteral("BULTOS"));
    // The category's plant stock is its article's stock.
    EXPECT_EQ(
        Moneda::desdeTexto(uno(QStringLiteral("SELECT STOCK FROM STK_SALDOS_UNIDADES WHERE IDARTICULO = '") +
                               art("NO") + QStringLiteral("'"))),
        Moneda::desdeTexto(QStringLiteral("286.8")));
    EXPECT_TRUE(Saldos::comprobar(db->gCnn()).isEmpty());
}

TEST_F(CierreRomaneo, SinLasCabezasDeclaradasOCerradaNoEscribeNada)
{
    struct Caso {
        const char *nombre;
        int declaradas;
        const char *tropa;
    };
    // The 2 of the first case is never declared: it selects the branch that zeroes one half of
    // head 3 and still declares three, so only two heads are complete. The second case declares
    // four against three weighed. The other two keep the count at three and change only the troop
    // text.
    for (const Caso &c : {Caso{"dos de tres", 2, "41"}, Caso{"cuatro de tres", 4, "41"},
                          Caso{"tropa que no es número", 3, "4'1"}, Caso{"otra tropa", 3, "42"}}) {
        SCOPED_TRACE(c.nombre);
        if (c.declaradas == 2)
            sql("UPDATE V_MV_TROPA_ROMANEO SET KGD = 0 WHERE SECUENCIA = 3"); // two of three declared
                                                                              // complete
        EXPECT_FALSE(cerrar(c.declaradas == 2 ? 3 : c.declaradas, QString::fromUtf8(c.tropa)).cerrada);
        // Puts the half back so that the next cases, and the successful closing after the loop,
        // start from complete heads.
        if (c.declaradas == 2)
            sql("UPDATE V_MV_TROPA_ROMANEO SET KGD = 72.5 WHERE SECUENCIA = 3");
        EXPECT_EQ(escritos(), 0);
        EXPECT_EQ(uno(QStringLiteral("SELECT fechahorafinromaneo FROM V_MV_TROPA WHERE IDTROPA = 41")),
                  QString());
    }
    // The same troop closes once nothing is spoiled, which shows that the refusals above came from
    // each case and not from the fixture.
    ASSERT_TRUE(cerrar().cerrada);
    const int antes = escritos();
    EXPECT_FALSE(cerrar().cerrada); // already closed
    EXPECT_EQ(escritos(), antes);
}

TEST_F(CierreRomaneo, UnSegundoCierreEscribeSoloLasMediasQueFaltan)
{
    ASSERT_TRUE(cerrar().cerrada);
    // Clearing the end time reopens the troop, since a closed one is refused. Head 3's halves are
    // then removed from stock, leaving four of the six for the second closing to find.
    sql("UPDATE V_MV_TROPA SET fechahorafinromaneo = NULL");
    sql("DELETE FROM V_MV_TROPA_STOCK WHERE secuencia = 3");
    // An edit changed head 1's category: its halves stay in stock once.
    sql("UPDATE V_MV_TROPA_ROMANEO SET Categoria = 'VQ' WHERE SECUENCIA = 1");
    const auto r = cerrar();
    ASSERT_TRUE(r.cerrada);
    EXPECT_EQ(r.orden, 2);
    EXPECT_EQ(r.numeroIR, QStringLiteral("000100000002X"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT ID FROM V_MV_TROPA_STOCK WHERE orden = 2 AND secuencia = 3")), 2);
    // Halves already in stock are recognised by head and side, not by category. Head 1 now reads
    // VQ, and matching by category would add its halves again, giving 8 rows here and 4 halves in
    // the document instead of 2.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT ID FROM V_MV_TROPA_STOCK")), 6);
    const auto ir = filas(QStringLiteral("SELECT DESCRIPCION, CANT_BL FROM V_MV_STOCK WHERE IDCOMPROBANTE = "
                                         "'000100000002X'"));
    ASSERT_EQ(ir.size(), 1);
    // The document row carries the category code as its description, while the article takes the
    // family's name.
    EXPECT_EQ(ir[0][QStringLiteral("DESCRIPCION")].texto(), QStringLiteral("VQ"));
    EXPECT_EQ(ir[0][QStringLiteral("CANT_BL")].CLng(), 2);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT IdUnidad FROM V_TA_Unidad WHERE IdUnidad = '  BL'")), 1);
}

TEST_F(CierreRomaneo, ElNumeroIRSigueAlMayorDeSuPuntoDeVentaYLetra)
{
    EXPECT_EQ(Romaneo::NumeroIngresoIR(db->gCnn()), QStringLiteral("000100000001X"));
    // Only the first number counts: the second has another point of sale, the third another
    // letter, and the last is lower although inserted later, so the highest wins and not the
    // newest. 41 is followed by 42.
    for (const char *n : {"000100000041X", "000200000090X", "000100000095B", "000100000007X"})
        sql(QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE) VALUES ('IR', ?)"), {Valor(n)});
    // A higher number under another TC must not move the IR sequence.
    sql("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE) VALUES ('RM', '000100000099X')");
    EXPECT_EQ(Romaneo::NumeroIngresoIR(db->gCnn()), QStringLiteral("000100000042X"));
}

TEST_F(CierreRomaneo, UnaFallaEnLasFilasIRNoDejaNadaEscrito)
{
    // The IR rows of this troop are refused by a key the fixture adds.
    sql("CREATE UNIQUE INDEX UX_PRUEBA_CONTROL ON V_MV_STOCK (CONTROLADOPOR)");
    // This row already holds the control text the IR rows of troop 41 will carry, so their insert
    // breaks the unique index. Its TC is ZZ, so escritos() does not count it.
    sql("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, CONTROLADOPOR) VALUES ('ZZ', 'x', '41-7')");
    dialogos->responder(vbOK);
    const auto r = cerrar();
    EXPECT_FALSE(r.cerrada);
    EXPECT_FALSE(r.falla.isEmpty());
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Error"));
    EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
    EXPECT_EQ(dialogos->ultimo().texto, r.falla);
    EXPECT_EQ(escritos(), 0);
    const auto t =
        filas(QStringLiteral("SELECT KgVivos, fechahorafinromaneo FROM V_MV_TROPA WHERE IDTROPA = 41"));
    // The live weight and end time must be undone along with the stock; a troop left with an end
    // time would be refused on the next attempt.
    EXPECT_TRUE(t[0][QStringLiteral("KGVIVOS")].esNull());
    EXPECT_TRUE(t[0][QStringLiteral("FECHAHORAFINROMANEO")].esNull());
}

TEST_F(CierreRomaneo, DosPuestosALaVez)
{
    if (!prueba::pruebaEnPostgres())
        GTEST_SKIP() << "SQLite serialises the writers";
    tropa(42, 7, QStringLiteral("B,NO,1,1"));
    cabeza(42, 7, 4, QStringLiteral("NO"), 80, 81);
    // Another station closes troop 41 and numbers an IR document while this one closes 41 and 42.
    std::promise<void> bloqueado;
    // The other station needs its own connection, since the locks it takes must block this one.
    // The connection string is copied into the lambda before the thread starts.
    std::thread puesto([&, cadena = base->cadena()] {
        ADODB::Connection cn;
        cn.Open(cadena);
        ADODB::Transaccion tx(cn);
        cn.Execute(QStringLiteral("SELECT IDTROPA FROM V_MV_TROPA WITH (UPDLOCK) WHERE IDTROPA = 41"), {});
        cn.Execute(ADODB::Guion{{QStringLiteral("UPDATE KD_CIERRE_ROMANEO SET ULTIMO = ULTIMO + 1"), {}}});
        // Signalled only once the troop row and the counter are both locked, so the closings below
        // cannot start ahead of the other station.
        bloqueado.set_value();
        prueba::otroPuestoAguarda(cn);
        // Both writes stay invisible to this station until the commit. Troop 42 must therefore
        // take its number after it: 5 is then the highest and 6 follows, whereas numbering earlier
        // would have given 1.
        cn.Execute(ADODB::Guion{
            {QStringLiteral("UPDATE V_MV_TROPA SET fechahorafinromaneo = ? WHERE IDTROPA = 41"),
             {Valor(QDateTime(QDate(2026, 5, 4), QTime(9, 0)))}},
            {QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE) VALUES ('IR', '000100000005X')"),
             {}}});
        tx.commit();
    });
    bloqueado.get_future().wait();
    const auto r =
        FinalizaRomaneo(DatosCierre{QStringLiteral("42"), QStringLiteral("7"), 1, QStringLiteral("MR")});
    // Troop 41 still has its three complete heads; it is refused because the other station has set
    // its end time.
    EXPECT_FALSE(cerrar().cerrada);
    // Joined before the fatal check below, because leaving the test with the thread still joinable
    // would terminate the whole program.
    puesto.join();
    // The simulated station writes no troop stock, so a row here could only come from this station
    // closing the troop a second time.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT ID FROM V_MV_TROPA_STOCK WHERE idTropa = 41")), 0);
    ASSERT_TRUE(r.cerrada);
    EXPECT_EQ(r.numeroIR, QStringLiteral("000100000006X"));
}

} // namespace
