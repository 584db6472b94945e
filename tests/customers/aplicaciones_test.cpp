// The release of what an invoice took from its delivery notes, work orders, quotes and order notes
// when a credit note cancels it whole, on the engine of this run.
#include "customers/modglobal_aplicaciones.h"

#include "db/db_dll.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>

namespace {

// Releases a cancelled invoice's applications on a small set of documents and compares the whole
// outcome as text. SetUp stores the invoice with its links, the origins as closed documents, some
// rows that must stay untouched, and the credit note. A test scripts the operator's answer first,
// then calls liberar with an amount, and estado reads back the links, closed marks and line
// quantities to be compared with inicial. The path goes from the amount check to the question and,
// on Yes, to deleting the links, reopening the origins and giving back quantities, with a failure
// undoing all of it.
class LiberaAplicaciones : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        // The base SetUp comes first because the helpers below write through the db it prepares.
        prueba::ConEsquema::SetUp();
        cabecera("FC", "0001000000017A", 1000);
        cabecera("RM", "0001000000005R", 0, true);
        cabecera("OT", "0001000000009X", 0, true);
        cabecera("NP", "0001000000002X", 0, true); // not applied to this invoice
        aplicacion("FC", "0001000000017A", "RM", "0001000000005R");
        aplicacion("FC", "0001000000017A", "OT", "0001000000009X");
        aplicacion("FC", "0001000000017A", "FC", "0001000000001A"); // no origin of the flow
        aplicacion("FC", "0001000000099A", "NP", "0001000000002X"); // another invoice's
        // The delivery note's lines: 2 to invoice of 10 prepared, 4 of 6 prepared, one not on the note.
        linea("RM", "0001000000005R", "A1", 0, 2, 10, 1);
        linea("RM", "0001000000005R", "B2", 0, 4, 6, 1);
        linea("RM", "0001000000005R", "C3", 0, 7, 0, 1);
        // The same article as a line of the credit note, on an order note of another invoice: a
        // release that matched by article alone would change it.
        linea("NP", "0001000000002X", "A1", 0, 1, 0, 1);
        // The credit note: 3 of A1, 5 of B2.
        cabecera("NC", "0001000000003A", 1000);
        // Credit note lines carry only the credited quantity, which is what the release adds back
        // to the origin's line of the same article.
        linea("NC", "0001000000003A", "A1", 3, 0, 0, 0);
        linea("NC", "0001000000003A", "B2", 5, 0, 0, 0);
    }
    void cabecera(const char *tc, const char *id, double importe, bool finalizada = false)
    {
        db->gCnn().Execute(
            QStringLiteral(
                "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IMPORTE, FINALIZADA) VALUES (?, ?, ?, ?)"),
            {Valor(QString::fromLatin1(tc)), Valor(QString::fromLatin1(id)), Valor(importe),
             Valor(finalizada ? 1 : 0)});
    }
    // The first pair is the document that took the goods or work, the second the origin it took
    // them from.
    void aplicacion(const char *tc, const char *id, const char *tcOrigen, const char *idOrigen)
    {
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO MV_APLICACION (TC, IdComprobante, Tco_Origen, IDCOMPROBANTE_ORIGEN) "
                           "VALUES (?, ?, ?, ?)"),
            {Valor(QString::fromLatin1(tc)), Valor(QString::fromLatin1(id)),
             Valor(QString::fromLatin1(tcOrigen)), Valor(QString::fromLatin1(idOrigen))});
    }
    // aFacturar is what is still to be invoiced, and preparada is the ceiling when quantities are
    // given back. The recepcion mark is set to 1 on origin lines so that a change to 0 shows.
    void linea(const char *tc, const char *id, const char *articulo, double cantidad, double aFacturar,
               double preparada, int recepcion)
    {
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, Cantidad, "
                           "CANTIDADAFACTURAR, Cantidadpreparada, Recepcion) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {Valor(QString::fromLatin1(tc)), Valor(QString::fromLatin1(id)),
             Valor(QString::fromLatin1(articulo)), Valor(cantidad), Valor(aFacturar), Valor(preparada),
             Valor(recepcion)});
    }
    // Only the amount varies; the invoice and credit note are those of SetUp.
    void liberar(double total)
    {
        ModGlobal::LiberaAplicacionesNotaCredito(QStringLiteral("FC"), QStringLiteral("0001000000017A"),
                                                 Moneda::desdeDouble(total), QStringLiteral("0001000000003A"),
                                                 QStringLiteral("NC"));
    }
    // The state the release changes, as one text.
    QString estado()
    {
        // Each query has its own order, by ID or by TC, so the same data give the same text and
        // one comparison covers links, headers and lines.
        QStringList partes;
        for (const auto &f : filas(QStringLiteral("SELECT Tco_Origen FROM MV_APLICACION ORDER BY ID")))
            partes << f.value(QStringLiteral("TCO_ORIGEN")).textoNoNulo();
        for (const auto &f :
             filas(QStringLiteral("SELECT TC, FINALIZADA FROM V_MV_CPTE WHERE TC IN ('RM', 'OT', 'NP') "
                                  "ORDER BY TC")))
            partes << f.value(QStringLiteral("TC")).textoNoNulo() + u'=' +
                          (f.value(QStringLiteral("FINALIZADA")).CBool() ? u'1' : u'0');
        for (const auto &f :
             filas(QStringLiteral("SELECT TC, IDARTICULO, CANTIDADAFACTURAR, Recepcion FROM "
                                  "V_MV_CPTEINSUMOS WHERE TC IN ('RM', 'NP') ORDER BY TC, ID")))
            partes << f.value(QStringLiteral("TC")).textoNoNulo() + u':' +
                          f.value(QStringLiteral("IDARTICULO")).textoNoNulo() + u'=' +
                          QString::number(f.value(QStringLiteral("CANTIDADAFACTURAR")).CDbl()) + u'/' +
                          QString::number(f.value(QStringLiteral("RECEPCION")).CLng());
        return partes.join(u' ');
    }
    // Reads in three parts: the origin types of the four links in the order they were inserted,
    // then each header with 1 for closed, then each line as quantity to invoice / Recepcion.
    // RM:A1=2/1 is therefore 2 still to invoice with the mark set.
    const QString inicial =
        QStringLiteral("RM OT FC NP NP=1 OT=1 RM=1 NP:A1=1/1 RM:A1=2/1 RM:B2=4/1 RM:C3=7/1");
};

TEST_F(LiberaAplicaciones, SoloLaNotaPorElTotalPregunta)
{
    ASSERT_EQ(estado(), inicial);
    {
        // The inner block ends this dialog script before the next one is installed.
        DialogosDePrueba dialogos;
        // One cent below the invoice's 1000 is a partial credit, so it ends without a question.
        liberar(999.99);
        EXPECT_TRUE(dialogos->vistos().isEmpty());
    }
    EXPECT_EQ(estado(), inicial);
    // The whole amount: the question names every origin of the flow; No changes nothing.
    DialogosDePrueba dialogos;
    dialogos->responder(vbNo);
    // The sign of the amount does not matter: -1000 also counts as the whole invoice.
    liberar(-1000);
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->ultimo().titulo, u"Aviso");
    EXPECT_EQ(dialogos->ultimo().botones, vbYesNo);
    EXPECT_EQ(dialogos->ultimo().icono, vbInformation);
    // The link to another FC is left out of the list, and so is the order note, which belongs to a
    // different invoice.
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral(
                  "¿Esta Nota de Credito es por anulacion total del comprobante \r\nFC-0001000000017A?. Que "
                  "tiene aplicados los siguientes comprobantes:\r\nRM0001000000005R\r\nOT0001000000009X\r\n"
                  "Los cuales se liberaran."));
    EXPECT_EQ(estado(), inicial);
}

TEST_F(LiberaAplicaciones, SiLiberaReabreYDevuelveLasCantidades)
{
    DialogosDePrueba dialogos;
    dialogos->responder(vbYes);
    liberar(1000);
    // The question is the only dialog; a successful release reports nothing further.
    EXPECT_EQ(dialogos->vistos().size(), 1);
    // 2 + 3 = 5 within 10 prepared; 4 + 5 = 9 held to the 6 prepared; C3 is not on the note; the work
    // order has no lines and is only reopened; another invoice's order note is left alone.
    EXPECT_EQ(estado(), QStringLiteral("FC NP NP=1 OT=0 RM=0 NP:A1=1/1 RM:A1=5/0 RM:B2=6/0 RM:C3=7/1"));
}

TEST_F(LiberaAplicaciones, UnaFallaLoDeshaceTodo)
{
    // Dialogos takes ownership of the script, so a reference is kept to reach it. It is valid only
    // until the previous dialogs are installed again, and the checks on the boxes must come before
    // that.
    auto guion = std::make_unique<prueba::DialogosConAccion>();
    prueba::DialogosConAccion &dialogos = *guion;
    auto anterior = Dialogos::instalar(std::move(guion));
    // While the question waits, the lines table goes (its views first): the release fails after
    // the applications were deleted and the origins reopened.
    dialogos.antesDeCaja(1, [this] {
        for (const char *vista : {"VT_V_MV_CPTEINSUMOS_CONS2", "V_RemitosPendientes", "C_RemitosPendientes",
                                  "V_OT_Pendientes", "V_PR_PENDIENTES", "VT_V_MV_INSUMOS_NPPENDIENTEud",
                                  "VT_V_MV_Insumos_NPPendiente", "VT_V_MV_Insumos_NPPend_ConDep"})
            db->gCnn().Execute(QStringLiteral("DROP VIEW %1").arg(QLatin1String(vista)));
        db->gCnn().Execute(QStringLiteral("DROP TABLE V_MV_CPTEINSUMOS"));
    });
    // Two answers are queued: Yes for the question and OK for the error message that follows the
    // failure.
    dialogos.responder(vbYes);
    dialogos.responder(vbOK);
    liberar(1000);
    EXPECT_EQ(dialogos.cajas(), 2);
    EXPECT_EQ(dialogos.ultimo().titulo, u"Aviso");
    EXPECT_EQ(dialogos.ultimo().icono, vbCritical);
    EXPECT_FALSE(dialogos.ultimo().texto.isEmpty());
    Dialogos::instalar(std::move(anterior));
    // All four links and all three closed marks are back. The rows are counted directly because
    // estado also reads the lines table, which no longer exists here.
    EXPECT_EQ(filas(QStringLiteral("SELECT ID FROM MV_APLICACION")).size(), 4);
    EXPECT_EQ(filas(QStringLiteral("SELECT ID FROM V_MV_CPTE WHERE FINALIZADA = 1")).size(), 3);
}

TEST_F(LiberaAplicaciones, ClavesConApostrofesSonValores)
{
    DialogosDePrueba dialogos;
    // The apostrophes are part of the document type, and no document has that type. Read as SQL,
    // the condition would hold for every row and the question would appear.
    ModGlobal::LiberaAplicacionesNotaCredito(QStringLiteral("FC' OR '1'='1"),
                                             QStringLiteral("0001000000017A"), Moneda::desdeDouble(1000),
                                             QStringLiteral("x"), QStringLiteral("NC"));
    // A blank document type ends the same way, with no question and no change, although the number
    // and amount are those of the invoice.
    ModGlobal::LiberaAplicacionesNotaCredito(QStringLiteral(" "), QStringLiteral("0001000000017A"),
                                             Moneda::desdeDouble(1000), QStringLiteral("x"),
                                             QStringLiteral("NC"));
    EXPECT_TRUE(dialogos->vistos().isEmpty());
    EXPECT_EQ(estado(), inicial);
}

} // namespace
