// "Confirmar Modificacion" of the romaneo station on both engines: the grid's weights and categories
// into the romaneo, the troop stock rebuilt but the halves on a delivery note, the IR document of
// every half of the troop, a complete troop closed again, and the whole edit undone by a refusal.
#include "weighing/romaneo/grabacion/modificacion_romaneo.h"

#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "schema/saldos.h"
#include "weighing/romaneo/estacion/confirmacion.h"
#include "weighing/romaneo/estacion/estacion_romaneo.h"
#include "weighing/romaneo/grabacion/cierre_romaneo.h"
#include "weighing/romaneo/romaneo_prueba.h"

#include <gtest/gtest.h>

namespace {

using namespace Romaneo;

class Modificacion : public prueba::ConRomaneo {
protected:
    void SetUp() override
    {
        ConRomaneo::SetUp();
        fila(QStringLiteral("TipoMatadero"), QStringLiteral("'MR'"));
        tropa(41, 7, QStringLiteral("B,NO,2,2\r\nB,VQ,1,1"), QStringLiteral("CB1"), 4);
        cabeza(41, 7, 1, QStringLiteral("NO"), 70.5, 71.2);
        cabeza(41, 7, 2, QStringLiteral("NO"), 72.1, 73.0);
        cabeza(41, 7, 3, QStringLiteral("VQ"), 72.0, 72.5);
    }
    // The troop closed into stock, the right half of head 2 then taken by a delivery note.
    void cerradaConRemito()
    {
        ASSERT_TRUE(
            FinalizaRomaneo(DatosCierre{QStringLiteral("41"), QStringLiteral("7"), 3, QStringLiteral("MR")})
                .cerrada);
        sql("UPDATE V_MV_TROPA_STOCK SET NroRemito = 'R-1' WHERE secuencia = 2 AND lado = 'D'");
    }
    void cargar()
    {
        e.vista.txtTropa = QStringLiteral("41");
        e.vista.lblPlanilla = QStringLiteral("7");
        e.CmdCargar_Click();
    }
    GrillaFlex &g() { return e.MSFlexGrid5; }
    QString fin()
    {
        return uno(QStringLiteral("SELECT fechahorafinromaneo FROM V_MV_TROPA WHERE IDTROPA = 41"));
    }
    static QString art(const char *c) { return ToziJix2::CodigoFormateado(QString::fromLatin1(c), 25); }

    EstacionRomaneo e;
};

TEST_F(Modificacion, LaGrillaCorregidaVuelveAlRomaneoYAlStock)
{
    cerradaConRemito();
    e.Form_Load(QStringLiteral("Edita"));
    cargar();
    ASSERT_EQ(g().Rows(), 5);
    // Head 2 becomes VQ and head 3 NO; a row added with Insert has no sequence.
    g().setTextMatrix(2, ColPesadas::Categoria, QStringLiteral("VQ - VAQUILLONA"));
    g().setTextMatrix(3, ColPesadas::Categoria, QStringLiteral("NO - NOVILLO"));
    g().AddItem(QString(), 2);
    // The cell editor still open over head 1's left half is written first.
    g().fijarCeldaActual(1, ColPesadas::KgI);
    e.MsflexGridEdt('8');
    ASSERT_TRUE(e.txtEdit.isVisible());
    e.txtEdit.setText(QStringLiteral("80,5"));
    dialogos->responder(vbOK);
    cmdConfirmar_Click(e);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Modificado correctamente!"));
    EXPECT_EQ(dialogos->ultimo().icono, vbInformation);
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso"));

    const auto rom =
        filas(QStringLiteral("SELECT SECUENCIA, KGI, Categoria FROM V_MV_TROPA_ROMANEO ORDER BY SECUENCIA"));
    ASSERT_EQ(rom.size(), 3);
    EXPECT_EQ(rom[0][QStringLiteral("KGI")].CCur(), Moneda::desdeTexto(QStringLiteral("80.5")));
    EXPECT_EQ(rom[1][QStringLiteral("CATEGORIA")].texto(), QStringLiteral("VQ"));
    EXPECT_EQ(rom[2][QStringLiteral("CATEGORIA")].texto(), QStringLiteral("NO"));

    // The half on its delivery note as it was; the others under the troop's OrdenPlanilla.
    const auto s =
        filas(QStringLiteral("SELECT secuencia, lado, categoria, kg, orden, NroRemito FROM V_MV_TROPA_STOCK "
                             "ORDER BY secuencia, lado"));
    ASSERT_EQ(s.size(), 6);
    for (const auto &f : s) {
        const bool remito =
            f[QStringLiteral("SECUENCIA")].CLng() == 2 && f[QStringLiteral("LADO")].texto() == u"D";
        EXPECT_EQ(f[QStringLiteral("ORDEN")].CLng(), remito ? 1 : 4);
        EXPECT_EQ(f[QStringLiteral("NROREMITO")].textoNoNulo(), remito ? QStringLiteral("R-1") : QString());
    }
    EXPECT_EQ(s[1][QStringLiteral("KG")].CCur(), Moneda::desdeTexto(QStringLiteral("80.5")));
    EXPECT_EQ(s[2][QStringLiteral("CATEGORIA")].texto(), QStringLiteral("NO")); // on the delivery note
    EXPECT_EQ(s[3][QStringLiteral("CATEGORIA")].texto(), QStringLiteral("VQ"));

    // One IR document of every half of the troop in stock, numbered again once the old one went.
    const auto ir =
        filas(QStringLiteral("SELECT IDCOMPROBANTE, IDARTICULO, CANTIDAD, CANT_BL, CONTROLADOPOR FROM "
                             "V_MV_STOCK WHERE TC = 'IR' ORDER BY IDARTICULO"));
    ASSERT_EQ(ir.size(), 2);
    EXPECT_EQ(ir[0][QStringLiteral("IDARTICULO")].texto(), art("NO"));
    EXPECT_EQ(ir[0][QStringLiteral("CANT_BL")].CLng(), 5);
    EXPECT_EQ(ir[0][QStringLiteral("CANTIDAD")].CCur(), Moneda::desdeTexto(QStringLiteral("369.2")));
    EXPECT_EQ(ir[1][QStringLiteral("CANT_BL")].CLng(), 1);
    for (const auto &f : ir) {
        EXPECT_EQ(f[QStringLiteral("IDCOMPROBANTE")].texto(), QStringLiteral("000100000001X"));
        EXPECT_EQ(f[QStringLiteral("CONTROLADOPOR")].texto(), QStringLiteral("41-7"));
    }
    EXPECT_EQ(
        Moneda::desdeTexto(uno(QStringLiteral("SELECT STOCK FROM STK_SALDOS_UNIDADES WHERE IDARTICULO = '") +
                               art("NO") + QStringLiteral("'"))),
        Moneda::desdeTexto(QStringLiteral("369.2")));
    EXPECT_TRUE(Saldos::comprobar(db->gCnn()).isEmpty());

    // The station is empty again, still in edit mode.
    EXPECT_TRUE(e.Edita);
    EXPECT_EQ(e.vista.lblPlanilla, QString());
    EXPECT_EQ(g().Rows(), 2);
    EXPECT_TRUE(e.vista.cmdConfirmarEnabled);
}

TEST_F(Modificacion, UnaTropaCompletaSeCierraOtraVez)
{
    sql("UPDATE V_MV_TROPA SET fechahorafinromaneo = '2026-05-04 08:00:00'");
    sql("UPDATE V_MV_TROPA_ROMANEO SET KGD = 0 WHERE SECUENCIA = 3");
    e.Form_Load(QStringLiteral("Edita"));
    // Two of three heads complete: the end time is not touched.
    cargar();
    dialogos->responder(vbOK);
    cmdConfirmar_Click(e);
    const QString antes = fin();
    EXPECT_FALSE(antes.isEmpty());
    EXPECT_TRUE(uno(QStringLiteral("SELECT KgVivos FROM V_MV_TROPA")).isEmpty());

    // The third head's right half corrected: the troop is closed again, which adds no half.
    cargar();
    g().setTextMatrix(3, ColPesadas::KgD, QStringLiteral("72,5"));
    const auto r = ConfirmaModificacion(DatosModificacion{
        QStringLiteral("41"),
        7,
        3,
        QStringLiteral("MR"),
        {{g().TextMatrix(1, 0), g().TextMatrix(1, 1), g().TextMatrix(1, 2), g().TextMatrix(1, 3)},
         {g().TextMatrix(2, 0), g().TextMatrix(2, 1), g().TextMatrix(2, 2), g().TextMatrix(2, 3)},
         {g().TextMatrix(3, 0), g().TextMatrix(3, 1), g().TextMatrix(3, 2), g().TextMatrix(3, 3)}}});
    EXPECT_TRUE(r.grabado);
    EXPECT_TRUE(r.cerradaOtraVez);
    EXPECT_FALSE(fin().isEmpty());
    EXPECT_NE(fin(), antes);
    EXPECT_FALSE(uno(QStringLiteral("SELECT KgVivos FROM V_MV_TROPA")).isEmpty());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT ID FROM V_MV_TROPA_STOCK")), 6);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT ID FROM V_MV_STOCK WHERE TC = 'IR'")), 2);
}

TEST_F(Modificacion, UnaSentenciaRechazadaDeshaceTodaLaEdicion)
{
    cerradaConRemito();
    rechazar(QStringLiteral("V_MV_TROPA_STOCK"), QStringLiteral("INSERT"),
             QStringLiteral("NEW.secuencia = 3"));
    e.Form_Load(QStringLiteral("Edita"));
    cargar();
    g().setTextMatrix(1, ColPesadas::KgI, QStringLiteral("80,5"));
    dialogos->responder(vbOK);
    cmdConfirmar_Click(e);
    ASSERT_EQ(dialogos->vistos().size(), 1); // no "Modificado correctamente!"
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso"));
    EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
    EXPECT_TRUE(dialogos->ultimo().texto.contains(QStringLiteral("rechazada por la prueba")));

    EXPECT_EQ(filas(QStringLiteral(
                  "SELECT KGI FROM V_MV_TROPA_ROMANEO WHERE SECUENCIA = 1"))[0][QStringLiteral("KGI")]
                  .CCur(),
              Moneda::desdeTexto(QStringLiteral("70.5")));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT ID FROM V_MV_TROPA_STOCK WHERE orden = 1")), 6);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT ID FROM V_MV_STOCK WHERE IDCOMPROBANTE = '000100000001X'")), 2);
    EXPECT_FALSE(fin().isEmpty());
    // The corrections stay in the grid to be confirmed again.
    EXPECT_EQ(g().TextMatrix(1, ColPesadas::KgI), QStringLiteral("80,5"));
    EXPECT_TRUE(e.vista.cmdConfirmarEnabled);
}

TEST_F(Modificacion, MasCabezasDeUnaCategoriaQueLasDeclaradasNoEscribeNada)
{
    cerradaConRemito();
    e.Form_Load(QStringLiteral("Edita"));
    cargar();
    g().setTextMatrix(1, ColPesadas::Categoria, QStringLiteral("VQ - VAQUILLONA"));
    g().setTextMatrix(1, ColPesadas::KgI, QStringLiteral("80,5"));
    dialogos->responder(vbOK);
    cmdConfirmar_Click(e);
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("ATENCION"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT ID FROM V_MV_TROPA_ROMANEO WHERE Categoria = 'VQ'")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT ID FROM V_MV_TROPA_STOCK WHERE orden = 1")), 6);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT ID FROM V_MV_STOCK WHERE IDCOMPROBANTE = '000100000001X'")), 2);
    EXPECT_EQ(e.vista.lblPlanilla, QStringLiteral("7"));
    EXPECT_TRUE(e.vista.cmdConfirmarEnabled);
}

} // namespace
