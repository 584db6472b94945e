// The special option of a range over purchase orders: the stock receipts of an order that was
// renumbered before point at its new key, only when the old order is gone and the new one stands.
#include "renumbering/renumera_prueba.h"

namespace {

using namespace prueba;

// Each test asks for a range of one order and then reads the rows of V_MV_STOCK, the step lines in
// lbl01 and the dialogs shown. The helpers write straight into the tables, so the rows a test adds
// decide which of the two orders exists before the click.
class Revinculacion : public ConRenumera {
protected:
    void SetUp() override
    {
        // The base set-up creates f, and texto() writes through f, so it has to run first.
        ConRenumera::SetUp();
        texto("TC") = QStringLiteral("OC");
        texto("SUC") = QStringLiteral("0001");
        texto("NRO") = QStringLiteral("10000123");
        // First and last number are equal, so the range holds a single order.
        texto("NROHASTA") = QStringLiteral("10000123");
        texto("LETRA") = QStringLiteral("X");
        f->ChkFinalizada.Value = true;
    }
    // Every row gets the same IDCOMPROBANTE, so receipts differ only by origin and ID; tcOrigen
    // lets a test give the old key to a document of another type.
    void recepcion(const char *origen, const char *tcOrigen = "OC")
    {
        db->gCnn().Execute(QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, TC_ORIGEN, "
                                          "IDCOMPROBANTE_ORIGEN) VALUES ('IR', '000100000001X', ?, ?)"),
                           {Valor(QString::fromLatin1(tcOrigen)), Valor(QString::fromLatin1(origen))});
    }
    void orden(const char *id)
    {
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, CUENTA) VALUES ('OC', ?, 'P1')"),
            {Valor(QString::fromLatin1(id))});
    }
    QStringList origenes()
    {
        QStringList l;
        // The order by ID gives the list a fixed sequence, which the comparisons of whole lists
        // rely on.
        for (const auto &fila : filas(QStringLiteral("SELECT TC_ORIGEN, IDCOMPROBANTE_ORIGEN FROM V_MV_STOCK "
                                                     "ORDER BY ID")))
            l << fila.value(QStringLiteral("TC_ORIGEN")).textoNoNulo() + u' ' +
                     fila.value(QStringLiteral("IDCOMPROBANTE_ORIGEN")).textoNoNulo();
        return l;
    }
};

// Keys are branch, number and letter run together: 0001 + 10000123 + X before, 0001 + 00000123 + X
// after.
const QString Viejo = QStringLiteral("000110000123X");
const QString Nuevo = QStringLiteral("000100000123X");

TEST_F(Revinculacion, LasRecepcionesApuntanALaOrdenNueva)
{
    recepcion("000110000123X");
    recepcion("000110000123X");
    // The same key under type RM has to stay, so the update must match TC_ORIGEN as well as the
    // key.
    recepcion("000110000123X", "RM");
    orden("000100000123X");
    dialogos->responder(vbOK);
    f->Command1_Click();
    // The receipts are repointed without asking the move double for anything.
    EXPECT_TRUE(movimiento.pedidos.empty());
    EXPECT_EQ(texto("NRO_D"), u"00000123");
    EXPECT_EQ(origenes(), (QStringList{QStringLiteral("OC ") + Nuevo, QStringLiteral("OC ") + Nuevo,
                                       QStringLiteral("RM ") + Viejo}));
    // The four lines trace the steps: old order looked up, new order looked up, update, done. The
    // first one still at "." tells the other tests where a run stopped.
    EXPECT_EQ(f->lbl01[0], QStringLiteral("Busca C_mv_cpte: ") + Viejo);
    EXPECT_EQ(f->lbl01[1], QStringLiteral("Busca C_mv_cpte: ") + Nuevo);
    EXPECT_EQ(f->lbl01[2], QStringLiteral("Renumera stock: ") + Viejo + QStringLiteral(" por ") + Nuevo);
    EXPECT_EQ(f->lbl01[3], QStringLiteral("Renumerado ") + Viejo + QStringLiteral(" por ") + Nuevo);
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->vistos()[0].texto, u"PROCESO FINALIZADO");
}

TEST_F(Revinculacion, NadaCambiaSinRecepcionesOConLaOrdenVieja)
{
    // No receipt of the old key: nothing is looked up.
    orden("000100000123X");
    dialogos->responder(vbOK);
    f->Command1_Click();
    EXPECT_EQ(f->lbl01[0], u".");
    // The old order still there: the receipts stay; the line of the first step keeps its text.
    recepcion("000110000123X");
    // Both orders now exist; finding the old one ends the work, so the new one is not looked up.
    orden("000110000123X");
    dialogos->responder(vbOK);
    f->Command1_Click();
    EXPECT_EQ(origenes(), (QStringList{QStringLiteral("OC ") + Viejo}));
    EXPECT_EQ(f->lbl01[0], QStringLiteral("Busca C_mv_cpte: ") + Viejo);
    EXPECT_EQ(f->lbl01[1], u".");
}

TEST_F(Revinculacion, SinLaOrdenNuevaNoSeMueve)
{
    // With neither order stored, the old key counts as gone, but the search for the new one finds
    // nothing and the update is not reached.
    recepcion("000110000123X");
    dialogos->responder(vbOK);
    f->Command1_Click();
    EXPECT_EQ(origenes(), (QStringList{QStringLiteral("OC ") + Viejo}));
    EXPECT_EQ(f->lbl01[1], QStringLiteral("Busca C_mv_cpte: ") + Nuevo);
    EXPECT_EQ(f->lbl01[2], u".");
}

TEST_F(Revinculacion, UnaActualizacionQueFallaSeMuestra)
{
    recepcion("000110000123X");
    orden("000100000123X");
    // The unknown column makes the engine refuse the update.
    f->SentenciaRevinculacionPrueba =
        QStringLiteral("UPDATE V_MV_STOCK SET COLUMNA_QUE_NO_ESTA = ? WHERE IDCOMPROBANTE_ORIGEN = ?");
    // Two answers are queued because the failure shows a message of its own before the second
    // dialog.
    dialogos->responder(vbOK);
    dialogos->responder(vbOK);
    f->Command1_Click();
    ASSERT_EQ(dialogos->vistos().size(), 2);
    EXPECT_FALSE(dialogos->vistos()[0].texto.isEmpty());
    EXPECT_NE(dialogos->vistos()[0].texto, u"PROCESO FINALIZADO");
    EXPECT_EQ(f->lbl01[3], u".");
    EXPECT_EQ(origenes(), (QStringList{QStringLiteral("OC ") + Viejo}));
}

// A key with an apostrophe is a value.
TEST_F(Revinculacion, ClavesConApostrofes)
{
    // Both keys now end in a quote, which would close the literal early if a key were pasted into
    // the SQL text.
    texto("LETRA") = QStringLiteral("'");
    recepcion("000110000123'");
    orden("000100000123'");
    dialogos->responder(vbOK);
    f->Command1_Click();
    EXPECT_EQ(origenes(), (QStringList{QStringLiteral("OC 000100000123'")}));
}

} // namespace
