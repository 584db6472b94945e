// The packing station's rules on both engines: the launch modes, the settings read at start, the
// resting state, the production runs (start-up run, "Nueva", "Cargar", "Finalizar", the edit-mode
// rewrite), the operator in the session context, and the run's lists: pieces reloaded, cuts, products,
// the barcode collector and the box grid.
#include "weighing/empaque/estacion_empaque.h"

#include "platform/ui/botones_vb.h"
#include "weighing/empaque/empaque_prueba.h"

#include <gtest/gtest.h>
#include <QAbstractItemModelTester>

namespace {

using namespace Empaque;
// The romaneo tests of this binary name their header fields Campo too.
using Empaque::Campo;

class Empaque_ : public prueba::ConEmpaque {
protected:
    void cargar(EstacionEmpaque &e, const QString &run)
    {
        e.campo(Campo::IdPreparacion).Text = run;
        e.CmdIniciar_Click();
    }
};

TEST_F(Empaque_, LosModosDeInicio)
{
    const struct Caso {
        const char *parametro;
        bool edita, secundario;
        const char *primario, *titulo;
        int menus;
    } casos[] = {
        {"", false, false, "Imprimir Etiqueta primaria(interna)", "EMPAQUE PRIMARIO", 1},
        {"Editar", false, false, "Imprimir Etiqueta primaria(interna)", "EMPAQUE PRIMARIO", 1},
        {"EDITA", true, false, "Imprimir Etiqueta primaria(interna)", "EDICION DE EMPAQUE", 0},
        {"s", false, true, "Imprimir Etiqueta Secundaria(Externa)", "EMPAQUE SECUNDARIO", 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.parametro);
        menus = 0;
        EstacionEmpaque e;
        prepara(e);
        e.Form_Load(QString::fromLatin1(c.parametro));
        EXPECT_EQ(e.Edita, c.edita);
        EXPECT_EQ(e.EmpaqueSecundario, c.secundario);
        EXPECT_EQ(e.vista.CmdPrimario, QString::fromLatin1(c.primario));
        EXPECT_EQ(e.vista.lblTitulo, QString::fromLatin1(c.titulo));
        EXPECT_EQ(menus, c.menus);
        EXPECT_EQ(e.vista.cmdConfirmarVisible, c.edita);
        // Edit mode: scale frame, piece frame and both lists disabled; secondary: the piece frame.
        EXPECT_EQ(e.vista.FrmFaenaEnabled, !c.edita && !c.secundario);
        EXPECT_EQ(e.vista.ListVTropasEnabled || e.vista.LstProductosEnabled, !c.edita);
        EXPECT_FALSE(e.vista.FrmBalanzaEnabled && c.edita);
        EXPECT_EQ(e.vista.FrmTropasLeft, c.secundario ? 10920 : 5040);
    }
    EXPECT_EQ(tituloMenu, QStringLiteral("SELECCIONE LA ESPECIE "));
}

TEST_F(Empaque_, AjustesDeInicioYDeCierre)
{
    {
        EstacionEmpaque e;
        prepara(e);
        e.Form_Load({});
        EXPECT_EQ(e.vista.TxtSegundos, QStringLiteral("3"));
        EXPECT_EQ(e.vista.Timer1Interval, 3000);
        EXPECT_FALSE(e.vista.Timer1Enabled);
        EXPECT_EQ(e.vista.lblMinimo, QStringLiteral("Minimo Permitido : 5 kg"));
        EXPECT_EQ(e.vista.lblMaximo, QStringLiteral("Maximo Permitido : 600 kg"));
    }
    ajuste("UsaBalanzaMenudenciasSegundo", "20");
    ajuste("UsaBalanzaMenudenciasAutomatica", "si");
    ajuste("CopiasEmpaquePrimario", "x");
    ajuste("Romaneo_PesoMinimoValido", "-1");
    ajuste("Romaneo_PesoMaximoValido", "750");
    EstacionEmpaque e;
    prepara(e);
    e.Form_Load({});
    EXPECT_EQ(e.vista.TxtSegundos, QStringLiteral("20"));
    EXPECT_EQ(e.vista.Timer1Interval, 20000);
    EXPECT_TRUE(e.vista.Timer1Enabled);
    EXPECT_EQ(e.vista.TxtCopias, QStringLiteral("1"));
    EXPECT_EQ(e.vista.lblMinimo, QStringLiteral("Minimo Permitido : -1 kg"));
    EXPECT_EQ(e.vista.lblMaximo, QStringLiteral("Maximo Permitido : 750 kg"));
    EXPECT_DOUBLE_EQ(e.PesoMinimoValido, -1);

    // "Cancelar" keeps the run, the date and the piece; every reset disables the scale frame.
    e.campo(Campo::IdPreparacion).Text = QStringLiteral("12");
    e.campo(Campo::Pieza).Text = QStringLiteral("C9");
    const QString fecha = e.campo(Campo::Fecha).Text;
    e.vista.FrmBalanzaEnabled = true;
    e.CmdInicializa_Click();
    EXPECT_EQ(e.campo(Campo::IdPreparacion).Text, QStringLiteral("12"));
    EXPECT_EQ(e.campo(Campo::Pieza).Text, QStringLiteral("C9"));
    EXPECT_EQ(e.campo(Campo::Fecha).Text, fecha);
    EXPECT_FALSE(e.vista.FrmBalanzaEnabled);

    e.Form_Unload();
    EXPECT_EQ(uno(QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'CopiasEmpaquePrimario'"))
                  .trimmed(),
              QStringLiteral("1"));
}

TEST_F(Empaque_, LaOrdenDeInicio)
{
    const auto inicio = [this](const QString &parametro) {
        EstacionEmpaque e;
        prepara(e);
        e.Form_Load(parametro);
        return e.campo(Campo::IdPreparacion).Text;
    };
    EXPECT_EQ(inicio({}), QStringLiteral("1")); // an empty run table
    for (int run = 1; run <= 9; ++run)
        cabecera(run, QStringLiteral("2026-05-0%1 10:00:00").arg(run == 4 ? 9 : 1));
    EXPECT_EQ(inicio({}), QStringLiteral("10"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_TROPA_EMPAQUE_CAB WHERE IDPREPARACION = 10")),
              0);
    sql("UPDATE V_MV_TROPA_EMPAQUE_CAB SET FECHA_FINALIZACION = NULL WHERE IDPREPARACION IN (3, 7)");
    EXPECT_EQ(inicio({}), QStringLiteral("7"));
    EXPECT_EQ(inicio(QStringLiteral("Edita")), QStringLiteral("7"));
    // Secondary packing: the run finished last, open runs after every finished one.
    EXPECT_EQ(inicio(QStringLiteral("S")), QStringLiteral("4"));
}

TEST_F(Empaque_, NuevaPreguntaSoloSiLaUltimaOrdenEstaEnUso)
{
    cabecera(5);
    EstacionEmpaque e;
    prepara(e);
    e.Form_Load({});
    // Run 5 without pieces or boxes is kept and nothing is written.
    e.CmdNueva_Click();
    EXPECT_EQ(e.campo(Campo::IdPreparacion).Text, QStringLiteral("5"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_TROPA_EMPAQUE_CAB")), 1);

    // A marked half, a marked quartered piece or a box puts it in use.
    const char *usos[] = {
        "INSERT INTO V_MV_TROPA_STOCK (idPlanilla, idTropa, secuencia, lado, NroRemito, TC) VALUES (7, 41, "
        "1, 'D', "
        "'5', 'EMP')",
        "INSERT INTO V_MV_TROPA_CUARTEODESP (IDTROPA, IDPLANILLA, IDCOMPROBANTE, TC) VALUES (41, 7, '5', "
        "'EMP')",
        "INSERT INTO V_MV_TROPA_EMPAQUE (IDPREPARACION, SECUENCIA, IDARTICULO, KG) VALUES (5, 1, 'X', 3)",
    };
    for (const char *uso : usos) {
        SCOPED_TRACE(uso);
        sql("DELETE FROM V_MV_TROPA_STOCK");
        sql("DELETE FROM V_MV_TROPA_CUARTEODESP");
        sql("DELETE FROM V_MV_TROPA_EMPAQUE");
        sql(uso);
        e.campo(Campo::IdPreparacion).Text = QStringLiteral("5");
        dialogos->responder(vbNo);
        e.CmdNueva_Click();
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Atencion"));
        EXPECT_TRUE(dialogos->ultimo().texto.contains(QStringLiteral("Usuario EMPAQ'1")));
        EXPECT_TRUE(dialogos->ultimo().texto.startsWith(
            QStringLiteral("Inicia un nuevo proceso de produccion \r\n")));
        EXPECT_EQ(e.campo(Campo::IdPreparacion).Text, QStringLiteral("5"));
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_TROPA_EMPAQUE_CAB")), 1);
    }
    menus = 0;
    especie.clear(); // the menu closed without a choice: bovine
    dialogos->responder(vbYes);
    e.CmdNueva_Click();
    EXPECT_EQ(e.campo(Campo::IdPreparacion).Text, QStringLiteral("6"));
    EXPECT_EQ(menus, 1);
    EXPECT_FALSE(e.EsOvino);
    const auto f = filas(QStringLiteral("SELECT * FROM V_MV_TROPA_EMPAQUE_CAB WHERE IDPREPARACION = 6"));
    ASSERT_EQ(f.size(), 1);
    EXPECT_EQ(f[0].value(QStringLiteral("CONTROLADOPOR")).texto(), QStringLiteral("EMPAQUE"));
    EXPECT_EQ(f[0].value(QStringLiteral("USUARIO")).texto(), QStringLiteral("EMPAQ'1"));
    EXPECT_EQ(f[0].value(QStringLiteral("OBSERVACIONES")).texto(), ToziJix2::NombreMaquina());
    EXPECT_EQ(f[0].value(QStringLiteral("DEPOSITO")).textoNoNulo(), QString());
    EXPECT_TRUE(f[0].value(QStringLiteral("FECHA_FINALIZACION")).esNull());

    // A header another station wrote for the number is refused by the key, its reason shown.
    e.campo(Campo::IdPreparacion).Text = QStringLiteral("6");
    dialogos->responder(vbOK);
    EXPECT_FALSE(e.Nuevo());
    EXPECT_FALSE(dialogos->ultimo().texto.isEmpty());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_TROPA_EMPAQUE_CAB")), 2);
}

TEST_F(Empaque_, CargarMuestraLaOrdenFinalizadaYSuCorte)
{
    cabecera(3, QStringLiteral("2026-05-04 18:30:00"), QStringLiteral("3C"));
    cabecera(4);
    especie = QStringLiteral("OVINO");
    EstacionEmpaque e;
    prepara(e);
    e.Form_Load({});
    ASSERT_TRUE(e.EsOvino);
    cargar(e, QStringLiteral("3"));
    ASSERT_EQ(e.vista.cmbCortes.size(), 2);
    EXPECT_EQ(e.vista.cmbCortesIndex, 1);
    EXPECT_TRUE(e.vista.cmbCortesText.endsWith(QStringLiteral("3C")));
    EXPECT_EQ(e.campo(Campo::Categoria).Text, QString());
    EXPECT_TRUE(e.EsOvino);
    EXPECT_TRUE(e.vista.LblFinalizadaVisible);
    EXPECT_TRUE(e.vista.LblFinalizada.startsWith(QStringLiteral("  FINALIZADA\r\n")));
    EXPECT_TRUE(e.vista.LblFinalizada.contains(QStringLiteral("18:30")));
    EXPECT_FALSE(e.vista.CmdFinalizarEnabled || e.vista.CmdCargarEnabled || e.vista.CmdColectorEnabled);

    // An open run clears the cut, the product and the species.
    cargar(e, QStringLiteral("4"));
    EXPECT_EQ(e.vista.cmbCortesIndex, -1);
    EXPECT_EQ(e.campo(Campo::Categoria).Text, QString());
    EXPECT_FALSE(e.EsOvino);
    EXPECT_FALSE(e.vista.LblFinalizadaVisible);
    EXPECT_TRUE(e.vista.CmdFinalizarEnabled && e.vista.CmdCargarEnabled);

    // Edit mode keeps the buttons of a finished run; secondary packing changes neither.
    EstacionEmpaque ed;
    prepara(ed);
    ed.Form_Load(QStringLiteral("Edita"));
    cargar(ed, QStringLiteral("3"));
    EXPECT_TRUE(ed.vista.LblFinalizadaVisible && ed.vista.CmdFinalizarEnabled);
    EstacionEmpaque s;
    prepara(s);
    s.Form_Load(QStringLiteral("S"));
    s.EsOvino = true;
    cargar(s, QStringLiteral("3"));
    EXPECT_FALSE(s.vista.LblFinalizadaVisible);
    EXPECT_TRUE(s.vista.CmdFinalizarEnabled);
    EXPECT_EQ(s.vista.cmbCortesIndex, -1);

    // A run field of letters or SQL text reads as a number: nothing loads.
    caja(3, 1, QStringLiteral("A12"), 10);
    for (const char *run : {"abc", "0 OR 1=1", "'; DELETE FROM V_MV_TROPA_EMPAQUE --"}) {
        SCOPED_TRACE(run);
        cargar(e, QString::fromLatin1(run));
        EXPECT_EQ(e.MSFlexGrid5.TextMatrix(1, ColCajas::Sec), QString());
        EXPECT_FALSE(e.vista.LblFinalizadaVisible);
    }
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_TROPA_EMPAQUE")), 1);
}

TEST_F(Empaque_, FinalizarSoloSellaUnaOrdenConCabecera)
{
    EstacionEmpaque e;
    prepara(e);
    e.Form_Load({});
    e.campo(Campo::IdPreparacion).Text = QStringLiteral("8");
    dialogos->responder(vbYes);
    dialogos->responder(vbOK);
    e.CmdFinalizar_Click();
    EXPECT_TRUE(dialogos->ultimo().texto.contains(QStringLiteral("no se marco como finalizada")));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_TROPA_EMPAQUE_CAB")), 0);

    cabecera(8);
    caja(8, 1, QStringLiteral("A12"), 10);
    dialogos->responder(vbNo);
    e.CmdFinalizar_Click();
    EXPECT_TRUE(uno(QStringLiteral("SELECT FECHA_FINALIZACION FROM V_MV_TROPA_EMPAQUE_CAB")).isEmpty());
    dialogos->responder(vbYes);
    dialogos->responder(vbOK);  // "Finalizado correctamente!"
    dialogos->responder(vbYes); // the next run: 8 holds a box
    e.CmdFinalizar_Click();
    EXPECT_FALSE(
        uno(QStringLiteral("SELECT FECHA_FINALIZACION FROM V_MV_TROPA_EMPAQUE_CAB WHERE IDPREPARACION = 8"))
            .isEmpty());
    EXPECT_EQ(e.campo(Campo::IdPreparacion).Text, QStringLiteral("9"));
}

class Edicion : public Empaque_ {
protected:
    void SetUp() override
    {
        Empaque_::SetUp();
        articulo(QStringLiteral("A12"), QStringLiteral("BIFE ANCHO"));
        cabecera(2);
        for (int t : {41, 42, 43})
            sql(QStringLiteral(
                    "INSERT INTO V_MV_TROPA (IDTROPA, IDPLANILLAMATANZA, fechahoraalta) VALUES (?, 7, "
                    "'2026-05-04 06:00:00')"),
                {Valor(t)});
        ids << caja(2, 1, QStringLiteral("A12"), 10, 41) << caja(2, 2, QStringLiteral("A12"), 11, 42)
            << caja(2, 3, QStringLiteral("A12"), 12, 41) << caja(2, 4, QStringLiteral("A12"), 13, 41);
        otra = caja(9, 1, QStringLiteral("A12"), 20, 43); // another run, same date
        prepara(e);
        e.Form_Load(QStringLiteral("Edita"));
        cargar(e, QStringLiteral("2"));
        ASSERT_EQ(e.MSFlexGrid5.Rows(), 6);
    }
    int fin(int tropa)
    {
        return int(
            filas(
                QStringLiteral("SELECT FECHAHORAFINMENUDENCIA FROM V_MV_TROPA WHERE IDTROPA = %1").arg(tropa))
                    .value(0)
                    .value(QStringLiteral("FECHAHORAFINMENUDENCIA"))
                    .esNull()
                ? 0
                : 1);
    }
    EstacionEmpaque e;
    QList<int> ids;
    int otra = 0;
};

TEST_F(Edicion, ConfirmarReescribeSoloLasCajasDeLaGrilla)
{
    GrillaFlex &g = e.MSFlexGrid5;
    g.setTextMatrix(1, ColCajas::Kg, QStringLiteral("10,5"));
    g.setTextMatrix(1, ColCajas::Observaciones, QStringLiteral("REVISADA"));
    g.setTextMatrix(2, ColCajas::Kg, QStringLiteral("0")); // kilos of 0: not written
    g.setTextMatrix(3, ColCajas::Sec, QString());          // no sequence: not written
    dialogos->responder(vbOK);
    e.cmdConfirmar_Click();
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Finalizado correctamente!"));
    const auto f = filas(QStringLiteral(
        "SELECT SECUENCIA, ORDEN, KG, IDARTICULO, IDPREPARACION, BULTOS, CONGELADO, ALVACIO, CLAVEROMANEO, "
        "OBSERVACIONES FROM V_MV_TROPA_EMPAQUE WHERE IDPREPARACION = 2 ORDER BY SECUENCIA"));
    ASSERT_EQ(f.size(), 2);
    EXPECT_EQ(f[0].value(QStringLiteral("SECUENCIA")).CLng(), 1);
    EXPECT_EQ(f[1].value(QStringLiteral("SECUENCIA")).CLng(), 4); // the gaps are kept
    EXPECT_DOUBLE_EQ(f[0].value(QStringLiteral("KG")).CDbl(), 10.5);
    for (const auto &r : f) {
        EXPECT_EQ(r.value(QStringLiteral("ORDEN")).CLng(), 0);
        EXPECT_EQ(r.value(QStringLiteral("IDARTICULO")).texto().trimmed(), QStringLiteral("A12"));
        EXPECT_EQ(r.value(QStringLiteral("BULTOS")).CLng(), 3);
        EXPECT_EQ(r.value(QStringLiteral("CONGELADO")).CLng(), 1);
        EXPECT_EQ(r.value(QStringLiteral("ALVACIO")).CLng(), 1);
        EXPECT_EQ(r.value(QStringLiteral("CLAVEROMANEO")).CLng(), 57);
    }
    EXPECT_EQ(f[0].value(QStringLiteral("OBSERVACIONES")).texto(), QStringLiteral("REVISADA"));
    EXPECT_EQ(f[1].value(QStringLiteral("OBSERVACIONES")).texto(), QStringLiteral("NOTA O'HARA"));
    // Another run's box of that date stays, and only the troops of the grid's boxes are stamped.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_TROPA_EMPAQUE WHERE ID = %1").arg(otra)), 1);
    EXPECT_EQ(fin(41) + fin(42), 2);
    EXPECT_EQ(fin(43), 0);
}

TEST_F(Edicion, UnaFallaNoCambiaNinguna)
{
    // A box of the run without article is not in the grid; its sequence 4 refuses the rewrite.
    sql("UPDATE V_MV_TROPA_EMPAQUE SET SECUENCIA = 40 WHERE SECUENCIA = 4 AND IDPREPARACION = 2");
    caja(2, 4, {}, 1);
    e.MSFlexGrid5.setTextMatrix(4, ColCajas::Observaciones, QStringLiteral("X"));
    dialogos->responder(vbOK);
    e.cmdConfirmar_Click();
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso"));
    EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_TROPA_EMPAQUE WHERE IDPREPARACION = 2")), 5);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_TROPA_EMPAQUE WHERE OBSERVACIONES = 'X'")), 0);
    EXPECT_EQ(fin(41) + fin(42), 0);
}

TEST_F(Empaque_, ElOperadorQuedaEnElContextoDeLaSesion)
{
    EstacionEmpaque e;
    prepara(e);
    e.Form_Load({});
    EXPECT_EQ(uno(QStringLiteral("SELECT SESSION_CONTEXT(N'usuario_logueado')")), QStringLiteral("EMPAQ'1"));
}

// ---- The lists --------------------------------------------------------------------------------

TEST_F(Empaque_, RecargaLasPiezasDeLaOrden)
{
    const int a = cuarteo(QStringLiteral("4"));
    cuarteo(QStringLiteral("5"));
    cuarteo(); // free
    const int b = cuarteo(QStringLiteral("4"));
    EstacionEmpaque e;
    prepara(e);
    e.Form_Load({});
    QStringList pasos;
    e.CmdCargar_Click = [&] { pasos << e.campo(Campo::Pieza).Text << QStringLiteral("Cargar  >"); };
    e.CmdOtro_Click = [&] { pasos << QStringLiteral("Agregr/Modif"); };
    e.procesarEventos = [&] {
        // A second press while the reload runs does nothing.
        const int antes = int(pasos.size());
        e.CargarTropasPreparadas();
        e.CmdColector_Click();
        EXPECT_EQ(pasos.size(), antes);
    };
    e.campo(Campo::IdPreparacion).Text = QStringLiteral(" 4 ");
    e.CargarTropasPreparadas();
    EXPECT_EQ(pasos, (QStringList{QStringLiteral("C%1").arg(a), QStringLiteral("Cargar  >"),
                                  QStringLiteral("Agregr/Modif"), QStringLiteral("C%1").arg(b),
                                  QStringLiteral("Cargar  >"), QStringLiteral("Agregr/Modif")}));
    EXPECT_EQ(e.ListVTropas.columnCount(), 9);
    EXPECT_EQ(e.ListVTropas.ancho(ColPiezas::Lado), 0);
    EXPECT_EQ(e.ListVTropas.ancho(ColPiezas::IdStock), 0);

    EstacionEmpaque ed;
    prepara(ed);
    ed.Form_Load(QStringLiteral("Edita"));
    pasos.clear();
    ed.CmdCargar_Click = [&] { pasos << QStringLiteral("leida"); };
    ed.campo(Campo::IdPreparacion).Text = QStringLiteral("4");
    ed.CargarTropasPreparadas();
    EXPECT_TRUE(pasos.isEmpty());
    EXPECT_EQ(ed.ListVTropas.columnCount(), 9);
    EXPECT_EQ(ed.ListVTropas.rowCount(), 0);
}

TEST_F(Empaque_, CortesYProductos)
{
    ajuste("TipoDesposte", "DES");
    articulo(QStringLiteral("A12"), QStringLiteral("BIFE ANCHO"));
    articulo(QStringLiteral("LOMO-1"), QStringLiteral("LOMO DE O'HARA \u00A6 ESPECIAL"));
    articulo(QStringLiteral("O1"), QStringLiteral("OTRA LINEA"), QStringLiteral("DES"), QStringLiteral("O"));
    articulo(QStringLiteral("M1"), QStringLiteral("MENUDENCIA"), QStringLiteral("MND"));
    EstacionEmpaque e;
    prepara(e);
    e.Form_Load({});
    QAbstractItemModelTester productos(&e.LstProductos,
                                       QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester piezas(&e.ListVTropas, QAbstractItemModelTester::FailureReportingMode::Fatal);
    e.CargarProductos();
    ASSERT_EQ(e.vista.cmbCortes.size(), 2);
    EXPECT_EQ(e.LstProductos.entradas(), e.vista.cmbCortes);
    const QString bife = QStringLiteral("BIFE ANCHO").leftJustified(100) + QChar(MarcaCorte) +
                         QString(10, u' ') + QStringLiteral("A12");
    EXPECT_TRUE(e.vista.cmbCortes.contains(bife));
    const int lomo = e.vista.cmbCortes.indexOf(bife) == 0 ? 1 : 0;
    EXPECT_TRUE(e.vista.cmbCortes[lomo].startsWith(QStringLiteral("LOMO DE O'HARA \u00A6 ESPECIAL")));

    // Choosing a cut: its code into the product field, the entry into the label, the focus to the
    // pieces when the label showed another cut.
    e.vista.foco.clear();
    e.cmbCortes_Click(1 - lomo); // an empty label counts as the same cut
    EXPECT_EQ(e.campo(Campo::Categoria).Text, QStringLiteral("A12"));
    EXPECT_EQ(e.vista.foco, QString());
    e.cmbCortes_Click(lomo);
    EXPECT_EQ(e.campo(Campo::Categoria).Text, QStringLiteral("LOMO-1"));
    EXPECT_EQ(e.vista.lblCategoria, e.vista.cmbCortes[lomo].trimmed());
    EXPECT_EQ(e.vista.foco, QStringLiteral("Piezas"));
    e.vista.foco.clear();
    e.cmbCortes_Click(lomo);
    EXPECT_EQ(e.vista.foco, QString());
    e.vista.cmbCortes << QStringLiteral("  CORTO   ");
    e.cmbCortes_Click(int(e.vista.cmbCortes.size()) - 1);
    EXPECT_EQ(e.campo(Campo::Categoria).Text, QStringLiteral("LOMO-1"));

    // A cut entry copied into the product list gives its code too.
    QList<Campo> validados;
    e.CampoValida = [&](Campo c) { validados << c; };
    e.LstProductos_Click(lomo);
    EXPECT_EQ(e.campo(Campo::Categoria).Text, QStringLiteral("LOMO-1"));

    // An ovine run: the two built-in cuts of 110 characters, "6C" first.
    e.EsOvino = true;
    e.CargarProductos();
    ASSERT_EQ(e.vista.cmbCortes.size(), 2);
    for (const QString &c : std::as_const(e.vista.cmbCortes))
        EXPECT_EQ(c.size(), 110);
    EXPECT_TRUE(e.vista.cmbCortes[0].endsWith(QStringLiteral("\u00A6         6C")));
    EXPECT_TRUE(e.vista.cmbCortes[1].endsWith(QStringLiteral("3C")));

    // The articles after the first piece.
    e.vista.lblCategoriaTropa = QStringLiteral(".");
    e.cargarArticulos();
    EXPECT_EQ(e.LstProductos.entradas().size(), 2);
    e.vista.lblCategoriaTropa.clear();
    sql("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'TipoDesposte'");
    e.cargarArticulos();
    EXPECT_EQ(e.vista.lblArticulos, QStringLiteral("Mostrando Todos los Articulos"));
    EXPECT_EQ(e.LstProductos.entradas().size(), 4);
    EXPECT_TRUE(e.LstProductos.entradas().contains(QStringLiteral("A12 - BIFE ANCHO")));
    const int a12 = int(e.LstProductos.entradas().indexOf(QStringLiteral("A12 - BIFE ANCHO")));
    validados.clear();
    e.LstProductos_Click(a12);
    EXPECT_EQ(e.campo(Campo::Categoria).Text, QStringLiteral("A12"));
    EXPECT_EQ(validados, QList<Campo>{Campo::Categoria});
    EXPECT_EQ(e.vista.foco, QStringLiteral("kilos"));

    ajuste("TipoDesposte", "MND");
    sql(QStringLiteral("INSERT INTO V_TA_TipoArticulo (IDTIPO, DESCRIPCION) VALUES (?, 'MENUDENCIAS')"),
        {Valor(ToziJix2::CodigoFormateado(QStringLiteral("MND")))});
    e.cargarArticulos();
    EXPECT_EQ(e.vista.lblArticulos, QStringLiteral("Mostrando MENUDENCIAS"));
    EXPECT_TRUE(e.LstProductos.entradas().isEmpty());
}

TEST_F(Empaque_, ElColectorCargaLosCodigosPendientesDeLaZona)
{
    const char *filasColector[][3] = {{"C12", "C", "0"},
                                      {"C13", "B", "0"},
                                      {"C14", "C", "1"},
                                      {"C'; DROP TABLE V_MV_TROPA --", "C", "0"},
                                      {"C15", "C", "0"}};
    for (const auto &f : filasColector)
        sql(QStringLiteral("INSERT INTO MV_TransmisionesCodigos (Codigo, zona, PROCESADO) VALUES (?, ?, ?)"),
            {Valor(QString::fromLatin1(f[0])), Valor(QString::fromLatin1(f[1])),
             Valor(QString::fromLatin1(f[2]).toInt())});
    EstacionEmpaque e;
    prepara(e);
    e.Form_Load({});
    QStringList leidos;
    e.CmdCargar_Click = [&] {
        leidos << e.campo(Campo::Pieza).Text;
        e.CampoInvalido = !e.campo(Campo::Pieza).Text.startsWith(QStringLiteral("C1"));
    };
    e.CmdColector_Click();
    EXPECT_EQ(leidos, (QStringList{QStringLiteral("C12"), QStringLiteral("C'; DROP TABLE V_MV_TROPA --"),
                                   QStringLiteral("C15")}));
    // The refused code stays pending; other zones and processed rows are never touched.
    EXPECT_EQ(
        uno(QStringLiteral("SELECT Codigo FROM MV_TransmisionesCodigos WHERE zona = 'C' AND PROCESADO = 0")),
        QStringLiteral("C'; DROP TABLE V_MV_TROPA --"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_TransmisionesCodigos WHERE PROCESADO = 1")), 3);
    EXPECT_EQ(uno(QStringLiteral("SELECT PROCESADO FROM MV_TransmisionesCodigos WHERE zona = 'B'")),
              QStringLiteral("0"));
}

TEST_F(Empaque_, LaGrillaDeCajasDeLaOrden)
{
    articulo(QStringLiteral("A12"), QStringLiteral("BIFE-ANCHO"));
    caja(6, 4, QStringLiteral("A12"), 10, 41, 7, QStringLiteral("0001-00000007"));
    caja(6, 1, QStringLiteral("A12"), 11);
    caja(6, 7, {}, 1, 41, 7, {}, QStringLiteral("2026-05-09")); // without article: no row, its date counts
    caja(6, 2, QStringLiteral("ZZ"), 12, 41, 7, {}, {});        // an unknown article without date
    EstacionEmpaque e;
    prepara(e);
    e.Form_Load({});
    QAbstractItemModelTester grilla(&e.MSFlexGrid5, QAbstractItemModelTester::FailureReportingMode::Fatal);
    e.campo(Campo::IdPreparacion).Text = QStringLiteral("6");
    e.cargaTropa();
    GrillaFlex &g = e.MSFlexGrid5;
    ASSERT_EQ(g.Rows(), 5);
    EXPECT_EQ(g.TextMatrix(1, ColCajas::Sec), QStringLiteral("1"));
    EXPECT_EQ(g.TextMatrix(2, ColCajas::Sec), QStringLiteral("2"));
    EXPECT_EQ(g.TextMatrix(3, ColCajas::Sec), QStringLiteral("4"));
    EXPECT_EQ(g.TextMatrix(4, ColCajas::Sec), QString());
    EXPECT_EQ(g.TextMatrix(1, ColCajas::Articulo), QStringLiteral("A12 - BIFE-ANCHO"));
    EXPECT_EQ(g.TextMatrix(2, ColCajas::Articulo), QStringLiteral("ZZ - "));
    // The date field ends with the date of the last box with one.
    EXPECT_EQ(e.campo(Campo::Fecha).Text, QStringLiteral("09/05/2026"));
    // The box in a document is red in columns 0 to 10 and white in 11.
    g.setRow(3);
    for (int c = 0; c < ColCajas::Cantidad; ++c) {
        g.setCol(c);
        EXPECT_EQ(g.CellBackColor(), c < ColCajas::Bultos ? ColorEnDocumento : ColorBlanco) << c;
    }
    EXPECT_EQ(e.campo(Campo::Secuencia).Text, QStringLiteral("8"));
    EXPECT_EQ(e.campo(Campo::Kilos).Text, QString());
    EXPECT_EQ(e.vista.foco, QStringLiteral("kilos"));
    EXPECT_EQ(e.vista.LblCantidad, QStringLiteral("0"));

    // A stored box appended: it fills the empty last row, is highlighted, and the grid scrolls when
    // the new row lies below the visible area.
    g.setRowHeight(-1, 240);
    g.setHeight(240 * 5);
    const int nueva = caja(6, 5, QStringLiteral("A12"), 9);
    e.PesadaValida = true;
    e.AsignarDatos(nueva);
    ASSERT_EQ(g.Rows(), 6);
    EXPECT_EQ(g.TextMatrix(4, ColCajas::Sec), QStringLiteral("5"));
    EXPECT_EQ(g.TextMatrix(5, ColCajas::Sec), QString());
    EXPECT_EQ(e.prevRow, 4);
    EXPECT_EQ(e.vista.lblCategoria, QStringLiteral("BIFE-ANCHO"));
    g.setRow(4);
    g.setCol(0);
    EXPECT_EQ(g.CellBackColor(), ColorResaltada);
    EXPECT_EQ(g.TopRow(), 1);
    const int otra = caja(6, 6, QStringLiteral("A12"), 8);
    e.AsignarDatos(otra);
    g.setRow(4);
    g.setCol(0);
    EXPECT_EQ(g.CellBackColor(), ColorBlanco);
    EXPECT_EQ(g.TopRow(), 2);
}

} // namespace
