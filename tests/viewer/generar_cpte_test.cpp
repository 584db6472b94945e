// A reception's work order and quote on the engine of this run: the numbers proposed from the viewer's
// row, the boxes filled with zeros and refused, "GENERAR" (the copy of the reception, the links, a
// second run, another account's document, nothing or one ticked), and a failure that rolls one
// document back while the other is still made.
#include "visor_prueba.h"

#include "platform/ui/botones_vb.h"
#include "support/fecha_servidor_prueba.h"
#include "viewer/ordenes_trabajo/generar_cpte.h"

#include <gtest/gtest.h>

namespace {

using namespace Visor;
using namespace Qt::Literals::StringLiterals;

// Identifiers are four branch digits, eight number digits and a letter, here 0001, 00000015 and B.
// The three differ only in the branch, so a mixed-up document shows in the first four characters.
const QString RecGenerar = QStringLiteral("000100000015B");
const QString OtVinculada = QStringLiteral("000200000015B");
// A quote number different from the reception's own, needed by the rollback test at the end.
const QString PrAparte = QStringLiteral("000300000015B");

// Needs no fixture: these functions work on texts alone and touch no database.
TEST(GenerarPropuesta, ProposesTheLinkedDocumentsOrTheReceptionsOwnNumber)
{
    // The work order link carries a number after its "OT " prefix, so that number is proposed. The
    // quote link is only "PR ", so the reception's own number is proposed instead. The account is
    // trimmed.
    const PropuestaGenerar p = ProponerGenerar(RecGenerar, QStringLiteral("OT ") + OtVinculada,
                                               QStringLiteral("PR "), QStringLiteral(" C001 "));
    EXPECT_EQ(p.NroRec, RecGenerar);
    EXPECT_EQ(p.NroOT, OtVinculada);
    EXPECT_EQ(p.NroPres, RecGenerar);
    EXPECT_EQ(p.Cuenta, QStringLiteral("C001"));
    // Splits each identifier by position: 000200000015B gives 0002, 00000015 and B. The members
    // ending in p are the quote's boxes, and both documents start ticked.
    const CajasGenerar c = CajasDe(p.NroOT, p.NroPres);
    EXPECT_EQ(QStringList({c.SUCURSAL, c.NUMERO, c.LETRA}),
              QStringList({QStringLiteral("0002"), QStringLiteral("00000015"), QStringLiteral("B")}));
    EXPECT_EQ(QStringList({c.SUCURSALp, c.NUMEROp, c.LETRAp}),
              QStringList({QStringLiteral("0001"), QStringLiteral("00000015"), QStringLiteral("B")}));
    EXPECT_TRUE(c.ot);
    EXPECT_TRUE(c.pr);

    // Only a text made of digits and shorter than the width is padded. Empty, non-numeric and too
    // long texts come back unchanged: "12345" with width 4 is not cut, which lets the later check
    // refuse it.
    const struct {
        const char *texto;
        int digitos;
        const char *esperado;
    } casos[] = {{"12", 4, "0012"}, {"7", 8, "00000007"}, {"0012", 4, "0012"},
                 {"12a", 4, "12a"}, {"", 4, ""},          {"12345", 4, "12345"}};
    for (const auto &c2 : casos)
        EXPECT_EQ(RellenarCeros(QString::fromLatin1(c2.texto), c2.digitos), QString::fromLatin1(c2.esperado))
            << c2.texto;
    EXPECT_TRUE(EsIdentificadorCpte(RecGenerar));
    // In order: a number one digit short, no letter, a digit in the letter's place, a space inside
    // the number, and one letter too many.
    for (const char *malo :
         {"00010000015B", "000100000015", "0001000000151", "0001 0000015B", "000100000015BB"})
        EXPECT_FALSE(EsIdentificadorCpte(QString::fromLatin1(malo))) << malo;
}

// Gives every test one reception of account C001 with two items, a task and a note, so each copied
// table has something to copy.
class GenerarOTPR : public prueba::ConVisor {
protected:
    void SetUp() override
    {
        ConVisor::SetUp();
        // Fixes the server's date so the copies' date can be compared exactly. The time is
        // deliberately not midnight: the documents must store the day alone.
        servidor = std::make_unique<prueba::FechaServidorDePrueba>(
            *base, QDateTime(QDate(2024, 3, 5), QTime(10, 15, 30)));
        // A fatal failure in SetUp makes the test body be skipped, so nothing runs with an
        // uncontrolled date.
        ASSERT_EQ(servidor->error(), QString());
        prueba::Documento d;
        d.id = RecGenerar;
        // The apostrophe would break any copy that pasted the name into its SQL unescaped.
        d.nombre = QStringLiteral("TALLER O'HARA");
        // Blocked on purpose: the copies must come out unblocked, which shows that this column is
        // not carried over.
        d.bloqueada = true;
        d.comentarios = QStringLiteral("equipo con golpe");
        alta(d);
        linea(QStringLiteral("REC"), RecGenerar, QStringLiteral("A1"), QStringLiteral("Bomba"));
        linea(QStringLiteral("REC"), RecGenerar, QStringLiteral("A2"), QStringLiteral("Filtro"));
        tarea(QStringLiteral("REC"), RecGenerar, QStringLiteral("Revisar"));
        nota(QStringLiteral("REC"), RecGenerar, QStringLiteral("Cliente apurado"));
    }
    // The server date was built on the base's database, so it is released before the base class
    // closes.
    void TearDown() override
    {
        servidor.reset();
        ConVisor::TearDown();
    }

    // Runs the generation with fresh progress and a proposal holding no document numbers, so those
    // found in p afterwards come from this run. The boxes are passed by reference and come back
    // formatted.
    bool generar(CajasGenerar &c)
    {
        progreso.clear();
        p = PropuestaGenerar{RecGenerar, {}, {}, QStringLiteral("C001")};
        return GenerarDesdeRecepcion(RecGenerar, QStringLiteral("C001"), c, p,
                                     [this](const QString &t) { progreso << t; });
    }
    // The header row of one document. With no such row, value(0) gives an empty hash, so isEmpty()
    // means the document does not exist.
    QHash<QString, Valor> cabecera(const QString &tc, const QString &id)
    {
        return prueba::filasDe(db->gCnn(),
                               QStringLiteral("SELECT * FROM V_MV_CPTE WHERE TC = ? AND IDCOMPROBANTE = ?"),
                               {Valor(tc), Valor(id)})
            .value(0);
    }
    // The row's keys are upper case, hence toUpper(). A missing row or a misspelt column gives a
    // default value and no error, so an empty text alone does not prove that the document is
    // there.
    QString texto(const QString &tc, const QString &id, const char *columna)
    {
        return cabecera(tc, id).value(QString::fromLatin1(columna).toUpper()).textoNoNulo();
    }
    // "table:rows" of every copied table.
    QStringList cuentas()
    {
        // Compared before and after a run, these counts reveal rows added or removed anywhere in
        // the four tables, but not rows whose content changed.
        QStringList r;
        for (const char *t : {"V_MV_CPTE", "V_MV_CPTEINSUMOS", "V_MV_CPTETAREAS", "V_MV_CPTE_OBSERV"})
            r << QString::fromLatin1(t) + u':' +
                     filas(QStringLiteral("SELECT COUNT(*) AS N FROM ") + QString::fromLatin1(t))
                         .value(0)
                         .value(QStringLiteral("N"))
                         .textoNoNulo();
        return r;
    }
    // Table and column names cannot be bound as parameters, so they go into the text; they come
    // from the tests' own literals. The order by ID makes the lists comparable.
    QStringList lineas(const char *tabla, const char *columna, const QString &tc, const QString &id)
    {
        QStringList r;
        for (const auto &f :
             prueba::filasDe(db->gCnn(),
                             QStringLiteral("SELECT %1 AS X FROM %2 WHERE TC = ? AND "
                                            "IDCOMPROBANTE = ? ORDER BY ID")
                                 .arg(QString::fromLatin1(columna), QString::fromLatin1(tabla)),
                             {Valor(tc), Valor(id)}))
            r << f.value(QStringLiteral("X")).textoNoNulo();
        return r;
    }

    std::unique_ptr<prueba::FechaServidorDePrueba> servidor;
    PropuestaGenerar p;
    QStringList progreso;
};

// The main path: both documents made at once, then the same request repeated.
TEST_F(GenerarOTPR, MakesTheWorkOrderAndQuoteFromTheReceptionAndLinksThem)
{
    // The work order gets its own branch, 0002, while the quote reuses the reception's number.
    // That is no clash, because a document is identified by its type together with its number.
    CajasGenerar c = CajasDe(OtVinculada, RecGenerar);
    ASSERT_TRUE(generar(c));
    EXPECT_EQ(progreso, QStringList({QStringLiteral("Generado OT de REC ") + RecGenerar,
                                     QStringLiteral("Generado PR de REC ") + RecGenerar,
                                     QStringLiteral("Finalizado")}));
    EXPECT_EQ(p.NroOT, OtVinculada);
    EXPECT_EQ(p.NroPres, RecGenerar);
    EXPECT_EQ(texto(QStringLiteral("REC"), RecGenerar, "NROORDENDETRABAJO"), OtVinculada);
    EXPECT_EQ(texto(QStringLiteral("REC"), RecGenerar, "PRVENTA"), RecGenerar);
    // Both copies must meet the same expectations; only type and number differ.
    for (const auto &[tc, id] :
         {std::pair{QStringLiteral("OT"), OtVinculada}, std::pair{QStringLiteral("PR"), RecGenerar}}) {
        SCOPED_TRACE(tc.toStdString());
        const auto h = cabecera(tc, id);
        ASSERT_FALSE(h.isEmpty());
        EXPECT_EQ(h.value(QStringLiteral("CUENTA")).textoNoNulo(), QStringLiteral("C001"));
        EXPECT_EQ(h.value(QStringLiteral("NOMBRE")).textoNoNulo(), QStringLiteral("TALLER O'HARA"));
        EXPECT_EQ(h.value(QStringLiteral("COMENTARIOS")).textoNoNulo(), QStringLiteral("equipo con golpe"));
        // The identifier is taken apart again: for 000200000015B, left(4) is 0002 and mid(4, 8) is
        // 00000015.
        EXPECT_EQ(h.value(QStringLiteral("SUCURSAL")).textoNoNulo(), id.left(4));
        EXPECT_EQ(h.value(QStringLiteral("NUMERO")).textoNoNulo(), id.mid(4, 8));
        EXPECT_EQ(h.value(QStringLiteral("FECHA")).CDate(), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
        EXPECT_FALSE(h.value(QStringLiteral("BLOQUEADA")).CBool());
        EXPECT_EQ(h.value(QStringLiteral("TCORIGEN")).textoNoNulo(), QStringLiteral("REC"));
        EXPECT_EQ(h.value(QStringLiteral("COMPROBANTEORIGEN")).textoNoNulo(), RecGenerar);
        EXPECT_EQ(lineas("V_MV_CPTEINSUMOS", "IDARTICULO", tc, id), QStringList({u"A1"_s, u"A2"_s}));
        EXPECT_EQ(lineas("V_MV_CPTETAREAS", "DESCRIPCION", tc, id), QStringList{u"Revisar"_s});
        EXPECT_EQ(lineas("V_MV_CPTE_OBSERV", "OBSERVACION", tc, id), QStringList{u"Cliente apurado"_s});
    }
    // Each new document holds its own number in the link column of its kind, and the other link
    // stays empty.
    EXPECT_EQ(texto(QStringLiteral("OT"), OtVinculada, "NROORDENDETRABAJO"), OtVinculada);
    EXPECT_EQ(texto(QStringLiteral("OT"), OtVinculada, "PRVENTA"), QString());
    EXPECT_EQ(texto(QStringLiteral("PR"), RecGenerar, "PRVENTA"), RecGenerar);
    EXPECT_EQ(texto(QStringLiteral("PR"), RecGenerar, "NROORDENDETRABAJO"), QString());

    // Again with the same numbers: nothing more is made, the links are written again.
    const QStringList antes = cuentas();
    // Clearing the links first makes the second run prove that it writes them; otherwise the
    // values of the first run would pass the check.
    ejecutar(
        QStringLiteral("UPDATE V_MV_CPTE SET NROORDENDETRABAJO = NULL, PRVENTA = NULL WHERE TC = 'REC'"));
    ASSERT_TRUE(generar(c));
    EXPECT_EQ(cuentas(), antes);
    EXPECT_EQ(texto(QStringLiteral("REC"), RecGenerar, "NROORDENDETRABAJO"), OtVinculada);
    EXPECT_EQ(texto(QStringLiteral("REC"), RecGenerar, "PRVENTA"), RecGenerar);
}

// The number is already used by a work order of account C999 while the reception belongs to C001.
// Unlike the repeated run above, the existing document cannot be taken as the reception's own.
TEST_F(GenerarOTPR, AnotherAccountsWorkOrderStopsBeforeTheQuote)
{
    prueba::Documento otra;
    otra.tc = QStringLiteral("OT");
    otra.id = OtVinculada;
    otra.cuenta = QStringLiteral("C999");
    otra.nombre = QStringLiteral("OTRO");
    alta(otra);
    // Counted after the other account's document is added, so equality means that the run itself
    // made nothing, not even the ticked quote.
    const QStringList antes = cuentas();
    CajasGenerar c = CajasDe(OtVinculada, RecGenerar);
    dialogos->responder(vbOK);
    EXPECT_FALSE(generar(c));
    EXPECT_TRUE(dialogos->ultimo().texto.startsWith(QStringLiteral("El comprobante OT ") + OtVinculada +
                                                    QStringLiteral(" ya existe, Fecha: ")));
    EXPECT_TRUE(dialogos->ultimo().texto.endsWith(QStringLiteral(" C999 OTRO")));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Atencion"));
    EXPECT_EQ(dialogos->ultimo().icono, vbInformation);
    EXPECT_EQ(cuentas(), antes);
    EXPECT_EQ(texto(QStringLiteral("REC"), RecGenerar, "NROORDENDETRABAJO"), QString());
    // Stopping leaves no progress text at all, not even "Finalizado".
    EXPECT_TRUE(progreso.isEmpty());
}

TEST_F(GenerarOTPR, NothingTickedOrOnlyTheQuote)
{
    const QStringList antes = cuentas();
    CajasGenerar c = CajasDe(OtVinculada, RecGenerar);
    // The boxes hold valid numbers, so the refusal comes from the ticks alone.
    c.ot = c.pr = false;
    dialogos->responder(vbOK);
    EXPECT_FALSE(generar(c));
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Debe seleccionar el comprobante que desea generar"));
    EXPECT_EQ(cuentas(), antes);

    // The same boxes are used again with only the quote ticked; the short branch "2" belongs to
    // the work order, which is not requested.
    c.pr = true;
    c.SUCURSAL = QStringLiteral("2");
    ASSERT_TRUE(generar(c));
    EXPECT_EQ(c.SUCURSAL, QStringLiteral("0002")); // formatted though not ticked
    EXPECT_TRUE(cabecera(QStringLiteral("OT"), OtVinculada).isEmpty());
    EXPECT_FALSE(cabecera(QStringLiteral("PR"), RecGenerar).isEmpty());
    EXPECT_EQ(texto(QStringLiteral("REC"), RecGenerar, "NROORDENDETRABAJO"), QString());
}

TEST_F(GenerarOTPR, BoxesThatAreNotAnIdentifierAreRefusedNamingTheBox)
{
    // One box is wrong in each case: letters among the digits, five digits for a branch of four,
    // nine for a number of eight, an apostrophe, no letter, and a sign as the letter. Short values
    // such as "2" and "15" are valid, since they are padded to 0002 and 00000015.
    const struct {
        const char *sucursal, *numero, *letra;
        const char *nombre;
    } casos[] = {{"12a", "15", "B", "punto de venta de la O. de Trabajo"},
                 {"12345", "15", "B", "punto de venta de la O. de Trabajo"},
                 {"2", "123456789", "B", "número de la O. de Trabajo"},
                 {"2", "1'5", "B", "número de la O. de Trabajo"},
                 {"2", "15", "", "letra de la O. de Trabajo"},
                 {"2", "15", "'", "letra de la O. de Trabajo"}};
    const QStringList antes = cuentas();
    for (const auto &k : casos) {
        SCOPED_TRACE(k.nombre);
        // Starts again from valid boxes, so no case inherits the formatting or the error of the
        // previous one.
        CajasGenerar c = CajasDe(OtVinculada, RecGenerar);
        c.SUCURSAL = QString::fromUtf8(k.sucursal);
        c.NUMERO = QString::fromUtf8(k.numero);
        c.LETRA = QString::fromUtf8(k.letra);
        dialogos->responder(vbOK);
        EXPECT_FALSE(generar(c));
        EXPECT_TRUE(dialogos->ultimo().texto.contains(QString::fromUtf8(k.nombre)))
            << dialogos->ultimo().texto.toStdString();
        EXPECT_EQ(cuentas(), antes);
    }
    CajasGenerar c = CajasDe(OtVinculada, RecGenerar);
    // With the work order unticked, the check reaches the quote's boxes and the message names that
    // document.
    c.ot = false;
    c.NUMEROp = QStringLiteral("x");
    dialogos->responder(vbOK);
    EXPECT_FALSE(generar(c));
    EXPECT_TRUE(dialogos->ultimo().texto.contains(QStringLiteral("número del Presupuesto")));
    EXPECT_EQ(cuentas(), antes);
}

// A document whose copy fails is rolled back whole (header and links) and told; the next one is made.
TEST_F(GenerarOTPR, AFailedDocumentIsRolledBackAndTheOtherStillRuns)
{
    // The index leaves out the document type, so a note's text can appear only once per
    // identifier, whatever the type.
    ejecutar(QStringLiteral(
        "CREATE UNIQUE INDEX UX_PRUEBA_NOTA ON V_MV_CPTE_OBSERV (IDCOMPROBANTE, OBSERVACION)"));
    // Takes the pair that the work order's copied note needs, so that insert fails. The quote uses
    // PrAparte because with the reception's own number its note would collide with the
    // reception's.
    nota(QStringLiteral("XX"), OtVinculada, QStringLiteral("Cliente apurado"));
    dialogos->responder(vbAbort);
    CajasGenerar c = CajasDe(OtVinculada, PrAparte);
    // The result is still true: a document that fails with an error does not stop the run, unlike
    // one refused beforehand.
    ASSERT_TRUE(generar(c));
    EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
    EXPECT_TRUE(cabecera(QStringLiteral("OT"), OtVinculada).isEmpty());
    // No items remain either, so the rollback covers the lines as well as the header.
    EXPECT_TRUE(lineas("V_MV_CPTEINSUMOS", "IDARTICULO", QStringLiteral("OT"), OtVinculada).isEmpty());
    EXPECT_EQ(texto(QStringLiteral("REC"), RecGenerar, "NROORDENDETRABAJO"), QString());
    EXPECT_FALSE(cabecera(QStringLiteral("PR"), PrAparte).isEmpty());
    EXPECT_EQ(texto(QStringLiteral("REC"), RecGenerar, "PRVENTA"), PrAparte);
    // The failed work order reports no progress, yet the run still ends with "Finalizado".
    EXPECT_EQ(progreso, QStringList({QStringLiteral("Generado PR de REC ") + RecGenerar,
                                     QStringLiteral("Finalizado")}));
}

} // namespace
