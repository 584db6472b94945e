// What changes a run already holds, on both engines: "Agregr/Modif" into the piece list, the piece
// frame's "Borrar", "Reimprimir/Modificar" (a change with the row's notes, a deletion after asking) and
// the grid's "Borrar"; a box held by a document is left alone, here and by the confirmation.
#include "weighing/empaque/correccion_caja.h"

#include "platform/ui/botones_vb.h"
#include "weighing/empaque/captura_empaque.h"
#include "weighing/empaque/estacion_empaque.h"

#include <gtest/gtest.h>

namespace {

using namespace Empaque;

class Correccion : public prueba::ConEmpaqueImpreso {
protected:
    void SetUp() override
    {
        ConEmpaqueImpreso::SetUp();
        articulo(QStringLiteral("A12"), QStringLiteral("BIFE"));
        articulo(QStringLiteral("B7"), QStringLiteral("LOMO"));
        prepara(e);
        e.Form_Load({});
        e.campo(Campo::IdPreparacion).Text = QStringLiteral("9");
    }
    void cargar()
    {
        e.cargaTropa();
        e.InicializaListV();
    }
    // The piece in hand: a quartered piece of id `id` (0: none identified).
    void enMano(int id)
    {
        e.vista.lbltropa = QStringLiteral(" 41 ");
        e.vista.lblplanilla = QStringLiteral("7");
        e.vista.lblSecuencia = QStringLiteral("1");
        e.vista.lblLado = QStringLiteral("C");
        e.vista.lblKg = QStringLiteral("30");
        e.vista.LblFhFaena = QStringLiteral("04/05/2026");
        e.vista.lblIdSTock = QString::number(id);
        e.vista.lblDetalle = QStringLiteral("CUARTO DELANTERO");
        e.campo(Campo::Pieza).Text = QStringLiteral("C%1").arg(id);
        e.campo(Campo::KilosAnimal).Text = QStringLiteral("29,5");
    }
    QHash<QString, Valor> cajaPorId(int id)
    {
        return filas(QStringLiteral("SELECT * FROM V_MV_TROPA_EMPAQUE WHERE ID = %1").arg(id)).value(0);
    }
    QString run(int pieza)
    {
        return uno(
            QStringLiteral("SELECT IDCOMPROBANTE FROM V_MV_TROPA_CUARTEODESP WHERE ID = %1").arg(pieza));
    }
    EstacionEmpaque e;
};

TEST_F(Correccion, AgregarPoneLaPiezaEnLaListaUnaVez)
{
    cargar();
    const int pieza = cuarteo();
    enMano(pieza);
    e.CmdOtro_Click();
    EXPECT_EQ(run(pieza), QStringLiteral("9"));
    ASSERT_EQ(e.ListVTropas.rowCount(), 1);
    EXPECT_EQ(e.ListVTropas.texto(0, ColPiezas::Tropa), QStringLiteral("41"));
    EXPECT_EQ(e.ListVTropas.texto(0, ColPiezas::Identificacion), QStringLiteral("C%1").arg(pieza));
    EXPECT_EQ(e.ListVTropas.texto(0, ColPiezas::Descripcion), QStringLiteral("CUARTO DELANTERO"));
    EXPECT_EQ(e.vista.TxtTotal, QStringLiteral("1"));
    EXPECT_TRUE(e.campo(Campo::Pieza).Text.isEmpty());
    EXPECT_EQ(e.vista.foco, e.campo(Campo::Pieza).DataField);

    // Listed already: marked again, no second row.
    enMano(pieza);
    e.CmdOtro_Click();
    EXPECT_EQ(e.ListVTropas.rowCount(), 1);
    // Without a piece id: a row from the labels as they stand.
    enMano(0);
    e.CmdOtro_Click();
    EXPECT_EQ(e.ListVTropas.rowCount(), 2);
    EXPECT_EQ(e.vista.TxtTotal, QStringLiteral("2"));
    // Another run's piece is refused and not listed.
    const int ajena = cuarteo(QStringLiteral("17"));
    enMano(ajena);
    dialogos->responder(vbOK);
    e.CmdOtro_Click();
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("ESTA PIEZA FUE PROCESADA 17"));
    EXPECT_EQ(e.ListVTropas.rowCount(), 2);
    EXPECT_EQ(run(ajena), QStringLiteral("17"));
}

TEST_F(Correccion, BorrarLaPiezaSeleccionadaLaLibera)
{
    cargar();
    const int primera = cuarteo(), segunda = cuarteo();
    for (int id : {primera, segunda}) {
        enMano(id);
        e.CmdOtro_Click();
    }
    dialogos->responder(vbOK);
    e.CmdBorrar_Click(-1);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("No hay ningún registro seleccionado"));
    EXPECT_EQ(dialogos->ultimo().icono, vbExclamation);
    EXPECT_EQ(run(primera), QStringLiteral("9"));
    EXPECT_EQ(run(segunda), QStringLiteral("9"));

    // The selected row's piece, not the one in hand (the second).
    e.CmdBorrar_Click(0);
    EXPECT_TRUE(run(primera).isEmpty());
    EXPECT_EQ(run(segunda), QStringLiteral("9"));
    ASSERT_EQ(e.ListVTropas.rowCount(), 1);
    EXPECT_EQ(e.ListVTropas.texto(0, ColPiezas::IdStock), QString::number(segunda));
    EXPECT_EQ(e.vista.TxtTotal, QStringLiteral("2"));
    EXPECT_EQ(uno(QStringLiteral("SELECT SESSION_CONTEXT(N'usuario_logueado')")), QStringLiteral("EMPAQ'1"));

    // A piece another run took since is left to it.
    sql(QStringLiteral("UPDATE V_MV_TROPA_CUARTEODESP SET IDCOMPROBANTE = '17' WHERE ID = %1").arg(segunda));
    e.CmdBorrar_Click(0);
    EXPECT_EQ(run(segunda), QStringLiteral("17"));
}

TEST_F(Correccion, ReimprimirModificaLaCajaConSusNotas)
{
    const int id = caja(9, 1, QStringLiteral("A12"), 10);
    caja(9, 2, QStringLiteral("A12"), 11);
    cargar();
    GrillaFlex &g = e.MSFlexGrid5;
    g.setRow(1);
    ASSERT_EQ(g.TextMatrix(1, ColCajas::Articulo), QStringLiteral("A12 - BIFE"));
    g.setTextMatrix(1, ColCajas::Observaciones, QStringLiteral("REVISADA O'HARA"));
    e.campo(Campo::Kilos).Text = QStringLiteral("31,5");
    e.cmdReimprimirUno_Click();
    auto f = cajaPorId(id);
    EXPECT_DOUBLE_EQ(f.value(QStringLiteral("KG")).CDbl(), 31.5);
    EXPECT_EQ(f.value(QStringLiteral("IDARTICULO")).texto(),
              ToziJix2::CodigoFormateado(QStringLiteral("A12"), 25));
    EXPECT_EQ(f.value(QStringLiteral("OBSERVACIONES")).texto(), QStringLiteral("REVISADA O'HARA"));
    EXPECT_EQ(g.TextMatrix(1, ColCajas::Kg), QStringLiteral("31,5"));
    ASSERT_EQ(captura->textos.size(), 1);
    EXPECT_TRUE(captura->textos[0].contains(QStringLiteral("Kilos: 31,5")))
        << captura->textos[0].toStdString();

    // Another article typed into the cell: the code alone, fitted.
    g.setTextMatrix(1, ColCajas::Articulo, QStringLiteral("B7 - LOMO"));
    e.campo(Campo::Kilos).Text = QStringLiteral("12");
    e.cmdReimprimirUno_Click();
    EXPECT_EQ(cajaPorId(id).value(QStringLiteral("IDARTICULO")).texto(),
              ToziJix2::CodigoFormateado(QStringLiteral("B7"), 25));

    // A weight of 0 asks first: No changes nothing; Yes deletes the box, then the row follows.
    e.campo(Campo::Kilos).Text = QStringLiteral("0");
    dialogos->responder(vbNo);
    e.cmdReimprimirUno_Click();
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Esta seguro de borrar el registro seleccionado?"));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Atencion"));
    EXPECT_FALSE(cajaPorId(id).isEmpty());
    EXPECT_EQ(g.TextMatrix(1, ColCajas::Id), QString::number(id));
    dialogos->responder(vbYes);
    e.cmdReimprimirUno_Click();
    EXPECT_TRUE(cajaPorId(id).isEmpty());
    EXPECT_EQ(g.TextMatrix(1, ColCajas::Id), QStringLiteral("0"));
    EXPECT_TRUE(g.TextMatrix(1, ColCajas::Articulo).isEmpty());
    EXPECT_EQ(g.TextMatrix(1, ColCajas::Kg), QStringLiteral("0"));
}

TEST_F(Correccion, BorrarLaCajaDeLaGrilla)
{
    const int id = caja(9, 1, QStringLiteral("A12"), 10);
    cargar();
    GrillaFlex &g = e.MSFlexGrid5;
    g.setRow(1);
    dialogos->responder(vbNo);
    e.CmdBorrarCuarteo_Click();
    EXPECT_FALSE(cajaPorId(id).isEmpty());
    EXPECT_EQ(g.TextMatrix(1, ColCajas::Sec), QStringLiteral("1"));
    dialogos->responder(vbYes);
    e.CmdBorrarCuarteo_Click();
    EXPECT_TRUE(cajaPorId(id).isEmpty());
    for (int c = 0; c < ColCajas::Cantidad; ++c)
        EXPECT_TRUE(g.TextMatrix(1, c).isEmpty()) << c;
    // The blank row asks nothing.
    e.CmdBorrarCuarteo_Click();
}

// A box in a document (a red row): not changed, not deleted, and the operator told which document.
TEST_F(Correccion, UnaCajaEnUnComprobanteNoSeToca)
{
    const int id = caja(9, 1, QStringLiteral("A12"), 10, 41, 7, QStringLiteral("0001-00000007"));
    cargar();
    GrillaFlex &g = e.MSFlexGrid5;
    g.setRow(1);
    const QString aviso = QStringLiteral("La caja esta en el comprobante FC 0001-00000007, no se puede ");

    e.campo(Campo::Kilos).Text = QStringLiteral("20");
    dialogos->responder(vbOK);
    ModificarUno(e);
    EXPECT_EQ(dialogos->ultimo().texto, aviso + QStringLiteral("modificar!"));
    dialogos->responder(vbYes);
    dialogos->responder(vbOK);
    e.CmdBorrarCuarteo_Click();
    EXPECT_EQ(dialogos->ultimo().texto, aviso + QStringLiteral("borrar!"));
    EXPECT_EQ(dialogos->ultimo().icono, vbCritical);

    e.FilaSeleccionada = true;
    e.campo(Campo::Categoria).Text = QStringLiteral("A12");
    e.campo(Campo::Piezas).Text = QStringLiteral("2");
    dialogos->responder(vbOK);
    e.CmdAgregar_Click();
    EXPECT_EQ(dialogos->ultimo().texto, aviso + QStringLiteral("modificar!"));

    const auto f = cajaPorId(id);
    EXPECT_DOUBLE_EQ(f.value(QStringLiteral("KG")).CDbl(), 10);
    EXPECT_EQ(f.value(QStringLiteral("BULTOS")).CLng(), 3);
    EXPECT_EQ(g.TextMatrix(1, ColCajas::Id), QString::number(id));
    EXPECT_TRUE(captura->textos.isEmpty());
}

} // namespace
