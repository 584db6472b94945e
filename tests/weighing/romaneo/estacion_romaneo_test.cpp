// The romaneo station's rules on both engines: the two modes and the settings read at start, the
// waiting troops, loading a troop (buttons, grid colours, detail, buyer), the next weighing, the
// remnant, "Cancelar", the closing at load and the category check of an edit.
#include "weighing/romaneo/estacion/estacion_romaneo.h"

#include "platform/ui/botones_vb.h"
#include "weighing/romaneo/romaneo_prueba.h"

#include <gtest/gtest.h>

namespace {

using namespace Romaneo;

// Works the station through its handlers, without a window: a test seeds troops and weighed heads,
// opens an EstacionRomaneo with Form_Load, loads a troop and reads the outcome from the vista
// fields, the two grids and the boxes recorded by dialogos. Form_Load comes first because it fixes
// the mode and reads the settings. The station is built inside each test so that the tables can be
// changed before that. Where a message box is expected, its answer is queued before the action
// that opens it.
class Estacion : public prueba::ConRomaneo {
protected:
    void SetUp() override
    {
        ConRomaneo::SetUp();
        fila(QStringLiteral("TipoMatadero"), QStringLiteral("'MR'"));
        // Differs from the 1 that Form_Load falls back to, so a 2 on screen shows that the setting
        // was read.
        fila(QStringLiteral("COPIAS_ETIQUETAS_ROMANEO"), QStringLiteral("'2'"));
    }
    void cargar(EstacionRomaneo &e, const QString &tropa, const QString &planilla = QStringLiteral("7"))
    {
        e.vista.txtTropa = tropa;
        e.vista.lblPlanilla = planilla;
        e.CmdCargar_Click();
    }
};

TEST_F(Estacion, ModoEdicionYModoCarga)
{
    tropa(41, 7, QStringLiteral("B,NO,1,1"));
    EstacionRomaneo ed;
    // The mode word is matched without regard to case.
    ed.Form_Load(QStringLiteral("eDITA"));
    EXPECT_TRUE(ed.Edita);
    EXPECT_EQ(ed.vista.lblTitulo, QStringLiteral("EDICIÓN ROMANEO"));
    EXPECT_FALSE(ed.vista.lstTropasVisible);
    EXPECT_EQ(ed.vista.cmdConfirmarCaption, QStringLiteral("Confirmar Modificacion"));
    EXPECT_TRUE(ed.vista.CmdModificarCatVisible && ed.vista.cmdReimprimirVisible);
    EXPECT_EQ(ed.vista.txtCopiasEtiqueta, QStringLiteral("2"));

    EstacionRomaneo carga;
    // The whole word has to match: a longer one that starts with "Edita" opens load mode.
    carga.Form_Load(QStringLiteral("EditaX"));
    EXPECT_FALSE(carga.Edita);
    EXPECT_EQ(carga.vista.lblTitulo, QStringLiteral("CARGA DE ROMANEO"));
    EXPECT_EQ(carga.vista.cmdConfirmarCaption, QStringLiteral("Ingreso Parcial"));
    EXPECT_FALSE(carga.vista.CmdModificarCatVisible);
}

TEST_F(Estacion, AjustesDeInicio)
{
    sql("DELETE FROM TA_CONFIGURACION");
    struct Caso {
        const char *minimo;
        int esperado;
    };
    // Halves round to the even number, so 6.5 gives 6 and 7.5 gives 8, while a stored 0 gives the
    // default of 5.
    for (const Caso &c : {Caso{"6.5", 6}, Caso{"0", 5}, Caso{"7.5", 8}}) {
        SCOPED_TRACE(c.minimo);
        // The copies setting is spared because the first Form_Load has to create it, the table
        // having been emptied above; the query after the loop looks for that row.
        sql("DELETE FROM TA_CONFIGURACION WHERE CLAVE <> 'COPIAS_ETIQUETAS_ROMANEO'");
        fila(QStringLiteral("Romaneo_PesoMinimoValido"),
             QStringLiteral("'%1'").arg(QString::fromLatin1(c.minimo)));
        dialogos->responder(vbOK); // no TipoMatadero
        EstacionRomaneo e;
        e.Form_Load({});
        EXPECT_EQ(e.PesoMinimo, c.esperado);
        EXPECT_EQ(e.PesoMaximo, 1000);
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso importante!"));
        EXPECT_EQ(dialogos->ultimo().texto.count(QStringLiteral("\r\n")), 2);
        EXPECT_EQ(e.vista.txtCopiasEtiqueta, QStringLiteral("1"));
    }
    EXPECT_EQ(
        uno(QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'COPIAS_ETIQUETAS_ROMANEO'")),
        QStringLiteral("1"));
}

TEST_F(Estacion, TropasEnEsperaYCargaDeUnaBovina)
{
    tropa(41, 7, QStringLiteral("B,NO,10,10\r\nB,VQ,5,5"));
    tropa(42, 0, QStringLiteral("B,NO,1,1")); // without a sheet
    tropa(43, 7, QStringLiteral("B,NO,1,1"));
    sql("UPDATE V_MV_TROPA SET fechahorafinromaneo = '2026-05-04 08:00:00' WHERE IDTROPA = 43");
    EstacionRomaneo e;
    e.Form_Load({});
    // Troop 42 has sheet 0 and troop 43 already has an end time, so 41 is the one left waiting.
    ASSERT_EQ(e.vista.lstTropas.size(), 1);
    // Choosing a waiting troop fills in its number and sheet and loads it at once, with no call to
    // CmdCargar_Click.
    e.lstTropas_Click(0);
    EXPECT_EQ(e.vista.txtTropa, QStringLiteral("41"));
    EXPECT_EQ(e.vista.lblPlanilla, QStringLiteral("7"));
    EXPECT_EQ(e.PlanillaActual, 7);
    EXPECT_EQ(e.vista.LblCantidad, QStringLiteral("15"));
    EXPECT_EQ(e.vista.lblTitulo, QStringLiteral("ROMANEO - TROPA Nº 41"));
    EXPECT_EQ(e.vista.lblCarnicero, QStringLiteral("CB1 / FRIGORIFICO O'HARA"));
    for (int i : {0, 1}) {
        EXPECT_TRUE(e.vista.OptCategoria[std::size_t(i)].enabled);
        EXPECT_EQ(e.vista.OptCategoria[std::size_t(i)].color, ColorCategoria);
    }
    // With nothing weighed yet, both categories are open and the first declared one is
    // preselected; weighing starts at sequence 1 on the left side.
    EXPECT_TRUE(e.vista.OptCategoria[0].value);
    EXPECT_FALSE(e.vista.OptCategoria[1].value);
    EXPECT_EQ(e.vista.lblCategoria, QStringLiteral("NOVILLO"));
    EXPECT_TRUE(e.vista.txtCategoriaEnabled);
    EXPECT_TRUE(e.vista.columnaDerechaVisible);
    EXPECT_EQ(e.vista.txtSecuencia, QStringLiteral("1"));
    EXPECT_TRUE(e.vista.ladoIzquierdo);
    EXPECT_FALSE(e.vista.FrmFaenaEnabled);
    EXPECT_TRUE(e.vista.FrmBalanzaEnabled && e.vista.Timer1);
    EXPECT_EQ(e.MSHFlexGrid1.TextMatrix(1, ColDetalle::Item), QStringLiteral("2"));
    EXPECT_EQ(e.MSHFlexGrid1.TextMatrix(2, ColDetalle::Categoria), QStringLiteral("VAQUILLONA"));
}

TEST_F(Estacion, UnaTropaOvinaDeUnaCategoria)
{
    tropa(41, 7, QStringLiteral("O,CO,3,3"), QStringLiteral("ZZ9"));
    EstacionRomaneo e;
    e.Form_Load({});
    cargar(e, QStringLiteral("41"));
    EXPECT_FALSE(e.EsBovino);
    EXPECT_FALSE(e.vista.columnaDerechaVisible);
    // The right-half column is hidden by its width and not removed, so the ColPesadas positions
    // still hold for a sheep troop.
    EXPECT_EQ(e.MSFlexGrid5.ColWidth(ColPesadas::KgD), 0);
    // A single declared category leaves nothing to choose, so its code is filled in and the box
    // locked; the troop with two categories above keeps it open.
    EXPECT_EQ(e.vista.txtCategoria, QStringLiteral("CO"));
    EXPECT_FALSE(e.vista.txtCategoriaEnabled);
    EXPECT_EQ(e.vista.lblCarnicero, QStringLiteral("ZZ9 / ")); // a buyer the table lacks
}

TEST_F(Estacion, LaGrillaMarcaRemitosCongeladosYCategoriasCompletas)
{
    tropa(41, 7, QStringLiteral("B,NO,2,2\r\nB,VQ,2,2"));
    cabeza(41, 7, 1, QStringLiteral("NO"), 70, 71);
    cabeza(41, 7, 2, QStringLiteral("NO"), 72, 73, 1);
    cabeza(41, 7, 3, QStringLiteral(" "), 60, 61); // no category: left out
    cabeza(41, 7, 4, QStringLiteral("VQ"), 65, 0);
    sql("INSERT INTO V_MV_TROPA_STOCK (idPlanilla, idTropa, categoria, secuencia, kg, lado, orden, "
        "NroRemito) "
        "VALUES (7, 41, 'NO', 1, 70, 'I', 1, 'R-0001')");
    EstacionRomaneo e;
    e.Form_Load({});
    cargar(e, QStringLiteral("41"));
    ASSERT_EQ(e.MSFlexGrid5.Rows(), 5); // header, three heads, the empty row
    EXPECT_EQ(e.MSFlexGrid5.TextMatrix(1, ColPesadas::Categoria), QStringLiteral("NO - NOVILLO"));
    EXPECT_EQ(e.MSFlexGrid5.TextMatrix(1, ColPesadas::RemitoI), QStringLiteral("R-0001"));
    // CellBackColor reads the current cell, so the cursor is moved before each colour check. The
    // delivery note colours the weight cell of its half, the frozen mark the category cell.
    e.MSFlexGrid5.fijarCeldaActual(1, ColPesadas::KgI);
    EXPECT_EQ(e.MSFlexGrid5.CellBackColor(), ColorRemito);
    e.MSFlexGrid5.fijarCeldaActual(2, ColPesadas::Categoria);
    EXPECT_EQ(e.MSFlexGrid5.CellBackColor(), ColorCongelado);
    // Head 3 was left out, so row 3 holds sequence 4: a head is identified by its Sec cell, not by
    // its row number.
    EXPECT_EQ(e.MSFlexGrid5.TextMatrix(3, ColPesadas::Sec), QStringLiteral("4"));
    // NO is complete: its button is off; VQ is selected; head 4 waits for its right half.
    EXPECT_FALSE(e.vista.OptCategoria[0].enabled || e.vista.OptCategoria[0].value);
    EXPECT_TRUE(e.vista.OptCategoria[1].value);
    // The next sequence follows the last complete head of the sheet; head 4 waits for its right half.
    EXPECT_EQ(e.vista.txtSecuencia, QStringLiteral("4"));
    EXPECT_FALSE(e.vista.ladoIzquierdo);
    dialogos->responder(vbOK);
    // The handler is called directly although the button for NO is off; it must refuse by itself
    // while a half is pending and leave VQ selected.
    e.OptCategoria_Click(0);
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("FALTA PESAR EL LADO DERECHO, NO PUEDE CAMBIAR DE CATEGORIA EN ESTE MOMENTO"));
    EXPECT_TRUE(e.vista.OptCategoria[1].value);
    EXPECT_EQ(e.vista.txtCategoria, QStringLiteral("VQ"));
}

TEST_F(Estacion, UnaTropaQueNoEstaEnLaPlanilla)
{
    tropa(41, 7, QStringLiteral("B,NO,2,2"));
    EstacionRomaneo e;
    e.Form_Load({});
    // A good troop is loaded first so that the loop can show that a failed load keeps its title
    // and head count.
    cargar(e, QStringLiteral("41"));
    // An unknown number, a text that is no number and one with a quote must end in the same
    // message, not in a database error.
    for (const char *t : {"99", "4a", "4'1"}) {
        SCOPED_TRACE(t);
        dialogos->responder(vbOK);
        cargar(e, QString::fromUtf8(t));
        EXPECT_EQ(dialogos->ultimo().texto,
                  QStringLiteral("El nro de tropa no es valido, no existe o no tiene planilla asociada!"));
        EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso"));
        EXPECT_EQ(e.vista.lblTitulo, QStringLiteral("ROMANEO - TROPA Nº 41"));
        EXPECT_EQ(e.vista.LblCantidad, QStringLiteral("2"));
    }
}

TEST_F(Estacion, UnInformeQueFallaSeMuestraConSuCausa)
{
    tropa(41, 7, QStringLiteral("B,NO,2,2"));
    EstacionRomaneo e;
    e.Form_Load({});
    cargar(e, QStringLiteral("41"));
    // The troop's table is gone: neither report can read the troop it prints.
    sql("DROP VIEW VT_MV_TROPA");
    sql("DROP TABLE V_MV_TROPA");
    for (const bool playa : {true, false}) {
        SCOPED_TRACE(playa ? "playa" : "interno");
        // Counting the boxes before the click shows that a failure is reported exactly once.
        const std::size_t antes = dialogos->vistos().size();
        dialogos->responder(vbOK);
        if (playa)
            e.CmdRomaneoPlaya_Click();
        else
            e.cmdImprimirRomaneoInterno_Click();
        ASSERT_EQ(dialogos->vistos().size(), antes + 1);
        EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
        EXPECT_TRUE(dialogos->ultimo().texto.startsWith(QStringLiteral("Ha ocurrido el Siguiente Error")));
        EXPECT_TRUE(dialogos->ultimo().texto.contains(QStringLiteral("V_MV_TROPA"), Qt::CaseInsensitive))
            << dialogos->ultimo().texto.toStdString();
    }
}

TEST_F(Estacion, SegundaTropaDeLaPlanillaRemanenteYCancelar)
{
    tropa(41, 7, QStringLiteral("B,NO,2,2"));
    tropa(42, 7, QStringLiteral("B,VQ,12,12"), QStringLiteral("CB1"), 2);
    cabeza(41, 7, 1, QStringLiteral("NO"), 70, 71);
    cabeza(41, 7, 2, QStringLiteral("NO"), 70, 71);
    // Sequences run through the whole sheet: troop 41 used 1 and 2, so troop 42 has 3 to 11, and
    // head 11 lacks its right half.
    for (int s = 3; s <= 11; ++s)
        cabeza(42, 7, s, QStringLiteral("VQ"), 70, s == 11 ? 0 : 71);
    // An end time takes troop 41 off the waiting list, which is why one troop is listed after the
    // cancel.
    sql("UPDATE V_MV_TROPA SET fechahorafinromaneo = '2026-05-04 08:00:00' WHERE IDTROPA = 41");
    EstacionRomaneo e;
    e.Form_Load({});
    cargar(e, QStringLiteral("42"));
    // Head 11 is offered again for its missing half. Sequences compare as numbers here; as text, 9
    // would come after 10.
    EXPECT_EQ(e.vista.txtSecuencia, QStringLiteral("11"));
    // Of the 12 heads declared, 9 have a row, which leaves 3: the half-weighed head 11 already
    // counts as used.
    EXPECT_EQ(e.TotalRemanenteTropaPlanilla(QStringLiteral("42"), QStringLiteral("7")), 3);
    e.CmdInicializa_Click();
    EXPECT_EQ(e.vista.LblCantidad, QStringLiteral("0"));
    EXPECT_EQ(e.vista.lblPlanilla, QString());
    EXPECT_EQ(e.MSFlexGrid5.Rows(), 2);
    EXPECT_EQ(e.MSHFlexGrid1.Rows(), 1);
    // Cancelling clears the sheet, the count and both grids, but the typed troop number stays in
    // its box.
    EXPECT_EQ(e.vista.txtTropa, QStringLiteral("42"));
    EXPECT_EQ(e.vista.lstTropas.size(), 1);
}

TEST_F(Estacion, CargarUnaTropaCompletaLaCierra)
{
    tropa(41, 7, QStringLiteral("B,NO,1,1"));
    cabeza(41, 7, 1, QStringLiteral("NO"), 70, 71);
    EstacionRomaneo e;
    e.Form_Load({});
    cargar(e, QStringLiteral("41"));
    EXPECT_EQ(e.vista.colorBalanza, ColorFinalizada);
    EXPECT_TRUE(e.vista.LblFinalizadaVisible);
    EXPECT_TRUE(e.vista.LblFinalizada.startsWith(QStringLiteral("FAENA FINALIZADA")));
    EXPECT_FALSE(e.vista.Timer1 || e.vista.CmdAgregarEnabled);
    // Closing writes one stock row for each half, so a single complete head gives 2.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT ID FROM V_MV_TROPA_STOCK")), 2);
}

TEST_F(Estacion, ElControlDeCategoriasDeUnaEdicion)
{
    tropa(41, 7, QStringLiteral("B,NO,2,2\r\nB,VQ,1,1"));
    cabeza(41, 7, 1, QStringLiteral("NO"), 70, 71);
    cabeza(41, 7, 2, QStringLiteral("NO"), 70, 0);
    EstacionRomaneo e;
    e.Form_Load(QStringLiteral("Edita"));
    cargar(e, QStringLiteral("41"));
    EXPECT_TRUE(e.ValidarCategorias()); // two NO rows, two declared
    // Row 3 is the empty last row of the grid, so the two edits leave one NO and two VQ rows
    // against one VQ declared; the lower-case code is counted with the other.
    e.MSFlexGrid5.setTextMatrix(2, ColPesadas::Categoria, QStringLiteral("VQ - VAQUILLONA"));
    e.MSFlexGrid5.setTextMatrix(3, ColPesadas::Categoria, QStringLiteral("vq - VAQUILLONA"));
    QString visto;
    // This refusal goes out through the MensajeTemporal callback and not through a message box, so
    // it is caught here and no answer is queued in dialogos.
    e.MensajeTemporal = [&](const QString &t, const QString &) { visto = t; };
    EXPECT_FALSE(e.ValidarCategorias());
    EXPECT_EQ(visto, QStringLiteral("ha informado 2 VQ mAximo peRmitido 1\r\n NO SE PUEDE MODIFICAR "));
}

} // namespace
