// The origin document of a save, on the engine of this run: which origins are finalised, the
// statements' place in the list, and the rows they change once the list runs.
#include "sales/escritura/origen_cpte.h"

#include "db/modglobal_sesion.h"
#include "startup/configuracion.h"
#include "support/esquema_prueba.h"
#include "support/guion_prueba.h"
#include "support/impresion_qt.h"
#include "util/scripts.h"

#include <gtest/gtest.h>

namespace {

using namespace Ventas;

// The apostrophe takes the place of a digit, so the key keeps its 13 characters. Each statement
// built from it has to double the apostrophe, or it would not run.
const QString Origen = QStringLiteral("0001000'0123R");

// The code under test only appends statements to a list. A test that wants to see changed rows
// calls ejecutar, and f carries the state that decides on the stock statement.
class Origenes : public prueba::ConEsquema {
protected:
    // Writes the setting to the database. The table test changes it before each case and gets a
    // different answer, so the value has to be looked up again on each call.
    void remitoDeRemito(const char *valor)
    {
        ModGlobal::GrabaDfg(QStringLiteral("RemitoDeRemito"), Valor(QString::fromUtf8(valor)), QString(),
                            false, QStringLiteral("DATOS"), false);
    }
    // Runs the whole list and reports the error text with the statements. The check doesn't stop
    // the test, so the row checks after it still run.
    void ejecutar(const ADODB::Guion &lista)
    {
        bool huboError = false;
        std::int32_t nativo = 0;
        QString ejecutado, textoError;
        ModGlobal::GActualizarDatoScript(lista, huboError, nativo, false, false, ejecutado, textoError,
                                         false);
        EXPECT_FALSE(huboError) << textoError.toStdString() << "\n"
                                << prueba::textos(lista).join(u'\n').toStdString();
    }
    QStringList noVacias(const ADODB::Guion &guion)
    {
        QStringList r;
        for (const QString &s : prueba::textos(guion))
            if (!s.isEmpty())
                r << s;
        return r;
    }
    EstadoVentas f;
};

// A credit note finalises a delivery note, and the FP origins here are finalised by invoices and
// delivery notes alike. A delivery note made from another finalises it unless the setting says SI.
// An invoice of a delivery note finalises nothing here; finalizaRemitoFacturado looks at the
// billed quantities for that.
TEST_F(Origenes, QueOrigenesQuedanFinalizados)
{
    struct Caso {
        const char *tc, *apTc, *remitoDeRemito, *tipoFinalizado; // nullptr: not finalised
    };
    // Types compare without regard to case or outer spaces, and " si " counts as SI. The statement
    // receives the origin's type trimmed but in its own case: " rm " gives 'rm'.
    const Caso casos[] = {
        {"NC", " rm ", "", "rm"},   {"NCFP", "RM", "", "RM"}, {"FC", "FP", "", "FP"},
        {"TKFC", "fp", "SI", "fp"}, {"RM", "FP", "SI", "FP"}, {"RM", "RM", " si ", nullptr},
        {"rm", "RM", "", "RM"},     {"RM", "RM", "NO", "RM"}, {"RM", "RMS", "", nullptr},
        {"FC", "RM", "", nullptr},  {"PR", "NP", "", "NP"},   {"PR", "OT", "", nullptr},
        {"NC", "", "", nullptr},
    };
    for (const Caso &c : casos) {
        remitoDeRemito(c.remitoDeRemito);
        ADODB::Guion lista{ADODB::Sentencia{}};
        // f is at its defaults, so no stock statement appears next to the finalisation, and a case
        // yields one statement or none.
        SentenciasDelOrigen(f, QString(), lista, QLatin1String(c.tc), QLatin1String(c.apTc), Origen);
        const QString esperada =
            c.tipoFinalizado
                ? QStringLiteral(
                      "UPDATE V_MV_CPTE SET V_MV_CPTE.FINALIZADA = 1  WHERE V_MV_CPTE.IDCOMPROBANTE = "
                      "'0001000''0123R' AND V_MV_CPTE.TC = '%1'")
                      .arg(QLatin1String(c.tipoFinalizado))
                : QString();
        EXPECT_EQ(noVacias(lista), c.tipoFinalizado ? QStringList{esperada} : QStringList())
            << c.tc << " de " << c.apTc << " con " << c.remitoDeRemito;
    }
}

TEST_F(Origenes, ElOrigenFinalizadoYElStockRevisadoAlGrabar)
{
    // The second note has the same kinds of rows under a neighbouring key. It must stay untouched,
    // which shows that the statements select by key and not by type alone.
    for (const QString &id : {Origen, QStringLiteral("0001000'0124R")}) {
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FINALIZADA) VALUES ('RM', "
                           "'%1', 0)")
                .arg(QString(id).replace(u'\'', QStringLiteral("''"))));
        // Two rows of complement 0 and one of complement 1, so the later counts tell the
        // complements apart: 2 rows for the first, 1 for the second.
        for (int complemento : {0, 0, 1})
            db->gCnn().Execute(
                QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES "
                               "('RM', '%1', %2)")
                    .arg(QString(id).replace(u'\'', QStringLiteral("''")))
                    .arg(complemento));
    }
    auto finalizados = [&] {
        return filas(QStringLiteral("SELECT IDCOMPROBANTE FROM V_MV_CPTE WHERE FINALIZADA = 1")).size();
    };
    // Lists the reviewed rows as key/complement in the order they were inserted. The query runs on
    // each call, so the same lambda serves before and after a list has run.
    auto revisados = [&] {
        QStringList r;
        for (const auto &fila :
             filas(QStringLiteral("SELECT IDCOMPROBANTE, IDCOMPLEMENTO FROM V_MV_STOCK WHERE "
                                  "REVISADO = 1 ORDER BY ID")))
            r << fila.value(QStringLiteral("IDCOMPROBANTE")).textoNoNulo() + u'/' +
                     fila.value(QStringLiteral("IDCOMPLEMENTO")).textoNoNulo();
        return r;
    };
    EXPECT_TRUE(revisados().isEmpty()); // new stock rows are not reviewed

    // A transport delivery note from the note, which stays open with "RemitoDeRemito": its stock
    // rows of complement 0 are reviewed.
    remitoDeRemito("SI");
    f.mRemitoTR = true;
    ADODB::Guion lista{ADODB::Sentencia{}};
    SentenciasDelOrigen(f, QString(), lista, QStringLiteral("RM"), QStringLiteral("RM"), Origen);
    // One stock statement between two empty elements. There is no finalisation, since the setting
    // SI keeps a note open when another note is made from it.
    ASSERT_EQ(lista.size(), 3);
    EXPECT_TRUE(lista[0].texto.isEmpty() && lista[2].texto.isEmpty());
    EXPECT_TRUE(TextoSentencia(lista[1]).endsWith(QStringLiteral("' AND IDCOMPLEMENTO=0")));
    ejecutar(lista);
    EXPECT_EQ(finalizados(), 0);
    EXPECT_EQ(revisados(), (QStringList{Origen + QStringLiteral("/0"), Origen + QStringLiteral("/0")}));

    // A credit note from the note finalises it; a complement of its own reviews those rows.
    lista = {ADODB::Sentencia{}};
    // The complement "1" limits the stock statement to that row. The rows reviewed before keep
    // their mark, so the total goes from 2 to 3 and the new one is last by ID.
    SentenciasDelOrigen(f, QStringLiteral("1"), lista, QStringLiteral("NC"), QStringLiteral("RM"), Origen);
    EXPECT_EQ(noVacias(lista).size(), 2);
    EXPECT_TRUE(lista.last().texto.isEmpty());
    ejecutar(lista);
    EXPECT_EQ(finalizados(), 1);
    EXPECT_EQ(revisados().size(), 3);
    EXPECT_EQ(revisados().last(), Origen + QStringLiteral("/1"));

    // Without an origin: the finalisation changes no row, the stock statement is not appended.
    lista = {ADODB::Sentencia{}};
    // f.mRemitoTR is still true, yet the blank origin leaves the stock statement out. The two
    // elements are the finalisation, which matches no key, and the closing empty one.
    SentenciasDelOrigen(f, QString(), lista, QStringLiteral("FC"), QStringLiteral("FP"),
                        QStringLiteral("  "));
    EXPECT_EQ(lista.size(), 2);
    ejecutar(lista);
    EXPECT_EQ(finalizados(), 1);
}

// An invoice made from one delivery note finishes it only when it bills every line of it in full;
// a note billed in part stays pending.
TEST_F(Origenes, ElRemitoFacturadoEnteroQuedaFinalizado)
{
    // Keys are 4 characters of branch, 8 of number and 1 of letter. The helper aplicada cuts them
    // at those places, so a key of another length would fill the columns wrongly.
    const QString remito = QStringLiteral("000100000007X"), factura = QStringLiteral("000200000009B"),
                  anterior = QStringLiteral("000200000008B");
    const QString taladro = QStringLiteral("TAL-13").rightJustified(25),
                  mecha = QStringLiteral("MEC-8").rightJustified(25);
    struct Caso {
        const char *nombre;
        double taladros, mechas; // what this invoice bills of the note's 2 drills and 5 bits
        double antesTaladros = 0, antesMechas = 0; // what an earlier invoice of the note billed
        bool antesAnulada = false;
        bool finalizada = false;
    };
    // The note holds 2 drills and 5 bits. In the fifth case 1 + 1 = 2 and 2 + 3 = 5 complete it.
    // The sixth has the same quantities, but the earlier invoice is annulled, so only 1 and 3
    // count and the note stays pending.
    const Caso casos[] = {
        {"todo", 2, 5, 0, 0, false, true},
        {"de más", 3, 5, 0, 0, false, true},
        {"una línea en parte", 2, 4, 0, 0, false, false},
        {"una línea sin facturar", 2, 0, 0, 0, false, false},
        {"el resto de una factura anterior", 1, 3, 1, 2, false, true},
        {"el resto de una factura anulada", 1, 3, 1, 2, true, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case uses the same keys again, so the rows of the previous case have to go first.
        for (const char *tabla : {"V_MV_CPTE", "V_MV_CPTEINSUMOS", "MV_APLICACION"})
            db->gCnn().Execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabla)));
        const auto cabecera = [&](const char *tc, const QString &id, bool anulada) {
            db->gCnn().Execute(
                QStringLiteral(
                    "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FINALIZADA, ANULADA) VALUES (?, ?, 0, ?)"),
                {Valor(QString::fromLatin1(tc)), Valor(id), Valor(anulada ? 1 : 0)});
        };
        const auto renglon = [&](const char *tc, const QString &id, const QString &articulo,
                                 double cantidad) {
            // A quantity of 0 writes no line at all. The case "una línea sin facturar" is
            // therefore an invoice without the article, not one with a zero.
            if (cantidad > 0)
                db->gCnn().Execute(
                    QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, "
                                   "IDCOMPLEMENTO, IDARTICULO, CANTIDAD) VALUES (?, ?, 0, ?, ?)"),
                    {Valor(QString::fromLatin1(tc)), Valor(id), Valor(articulo), Valor(cantidad)});
        };
        // Links an invoice to the note in MV_APLICACION, with both keys whole and in parts. This
        // link is what ties an earlier invoice to the note.
        const auto aplicada = [&](const QString &id) {
            db->gCnn().Execute(
                QStringLiteral(
                    "INSERT INTO MV_APLICACION (CUENTA, TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, "
                    "SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, IMPORTE, IDCOMPROBANTE, "
                    "IDCOMPROBANTE_ORIGEN) VALUES ('C002', 'FC', ?, ?, ?, 'RM', ?, ?, ?, 0, ?, ?)"),
                {Valor(id.left(4)), Valor(id.mid(4, 8)), Valor(id.right(1)), Valor(remito.left(4)),
                 Valor(remito.mid(4, 8)), Valor(remito.right(1)), Valor(id), Valor(remito)});
        };
        cabecera("RM", remito, false);
        renglon("RM", remito, taladro, 2);
        renglon("RM", remito, mecha, 5);
        if (c.antesTaladros + c.antesMechas > 0) {
            cabecera("FC", anterior, c.antesAnulada);
            renglon("FC", anterior, taladro, c.antesTaladros);
            renglon("FC", anterior, mecha, c.antesMechas);
            aplicada(anterior);
        }
        cabecera("FC", factura, false);
        renglon("FC", factura, taladro, c.taladros);
        renglon("FC", factura, mecha, c.mechas);
        aplicada(factura);

        // The note, the invoices and their links are all in the tables by now, as they are when a
        // save reaches this step. The list is run in each case, including those where the note
        // must stay pending.
        ADODB::Guion lista{ADODB::Sentencia{}};
        finalizaRemitoFacturado(QStringLiteral("FC"), factura, QStringLiteral("RM"), remito, lista);
        ejecutar(lista);
        const auto leidas = prueba::filasDe(
            db->gCnn(),
            QStringLiteral("SELECT FINALIZADA FROM V_MV_CPTE WHERE TC = 'RM' AND IDCOMPROBANTE = ?"),
            {Valor(remito)});
        ASSERT_EQ(leidas.size(), 1);
        EXPECT_EQ(leidas.first().value(QStringLiteral("FINALIZADA")).CLng() != 0, c.finalizada);
    }
    // Other documents made from a note, or an invoice from another origin, add nothing.
    for (const auto &[tc, ap] : {std::pair{"NP", "RM"}, std::pair{"FC", "PR"}, std::pair{"RM", "RM"}}) {
        ADODB::Guion lista{ADODB::Sentencia{}};
        finalizaRemitoFacturado(QString::fromLatin1(tc), factura, QString::fromLatin1(ap), remito, lista);
        EXPECT_TRUE(noVacias(lista).isEmpty()) << tc << " " << ap;
    }
}

TEST_F(Origenes, LugarEnLaLista)
{
    ADODB::Guion lista{ADODB::Sentencia{}};
    // A complement that is no number, here "x", is taken as 0. The statement lands at index 1,
    // between two empty elements.
    actualizaStockTransporte(Origen, QStringLiteral("RM"), QStringLiteral("x"), lista);
    ASSERT_EQ(lista.size(), 3);
    EXPECT_TRUE(TextoSentencia(lista[1]).endsWith(QStringLiteral("IDCOMPLEMENTO=0")));
    lista = {ADODB::Sentencia{}};
    // The finalisation goes into the waiting empty element, so the list has two elements and not
    // three. The type is trimmed in the process.
    finalizaCpte(Origen, QStringLiteral(" RM "), lista);
    ASSERT_EQ(lista.size(), 2);
    EXPECT_TRUE(TextoSentencia(lista[0]).endsWith(QStringLiteral("V_MV_CPTE.TC = 'RM'")));
    // A list whose last element holds a statement keeps it.
    lista = {ADODB::Sentencia{QStringLiteral("DELETE MV_APLICACION WHERE 1 = 0"), {}}};
    finalizaCpte(Origen, QStringLiteral("FP"), lista);
    ASSERT_EQ(lista.size(), 3);
    EXPECT_EQ(TextoSentencia(lista[0]), QStringLiteral("DELETE MV_APLICACION WHERE 1 = 0"));
    EXPECT_TRUE(lista[2].texto.isEmpty());
}

} // namespace
