// The reception form's command bar and key preview on both engines: which items header and
// reception entry enable, Esc closing the program or asking, Shift with an exit key walking the
// tabs, PLANILLA's query, and GRABAR's save runs when other workstations keep taking the number.
#include "reception/recepcion_prueba.h"

#include "document/totales/clstotales_dialogo.h"

#include <gtest/gtest.h>

namespace {

using prueba::ConRecepcion;

// Fixture for the bar and the keys: it adds the PR book that numbers a new reception and lists the
// enabled bar items. The tests drive the form through its click and key handlers, then read the
// form, the bar and what the window recorded: sheets, programs, unloads.
class BarraRecepcion : public ConRecepcion {
protected:
    void SetUp() override
    {
        ConRecepcion::SetUp();
        // LETRAS is null and only the X columns are filled, so the number can come only from the X
        // series: branch 3, last number 7.
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, LETRAS, MODIFICANUMERACION, "
                                "X_SUC_DEFAULT, X_ULTIMO_NRO, X_NRO_HASTA) VALUES ('PR', 0, NULL, 'NO', 3, "
                                "7, 99999999)"));
    }
    QStringList habilitados() const
    {
        // The result follows this fixed order, so the expected lists must be written in the same
        // order.
        QStringList r;
        for (const char *k :
             {"NUEVO", "BORRAR", "REPORTE", "CONSULTAR", "PLANILLA", "CANCELAR", "GRABAR", "CERRAR"})
            if (barra.ItemEnabled(QString::fromLatin1(k)))
                r << QString::fromLatin1(k);
        return r;
    }
};

TEST_F(BarraRecepcion, EncabezadoYRecepcionHabilitanSusComandos)
{
    auto f = formulario();
    f->Form_Load();
    // Lower case on purpose: the command key is matched without regard to case.
    QString nuevo = QStringLiteral("nuevo");
    f->UtilJix1_click(nuevo);
    EXPECT_TRUE(f->mAlta);
    EXPECT_FALSE(f->EnRecepcion());
    EXPECT_EQ(habilitados(),
              QStringList({QStringLiteral("NUEVO"), QStringLiteral("REPORTE"), QStringLiteral("CONSULTAR"),
                           QStringLiteral("PLANILLA"), QStringLiteral("CERRAR")}));
    EXPECT_TRUE(f->Campo(QStringLiteral("Fecha")).Enabled);
    EXPECT_TRUE(f->Campo(QStringLiteral("CUENTA")).Enabled);
    EXPECT_FALSE(f->Campo(QStringLiteral("NOMBRE")).Enabled);
    // No "PR" book of the default letter: the letter is X.
    EXPECT_EQ(f->Texto(QStringLiteral("SUCURSAL")) + f->Texto(QStringLiteral("NUMERO")) +
                  f->Texto(QStringLiteral("LETRA")),
              QStringLiteral("000300000007X"));

    // Entering the reception swaps the commands: NUEVO and CERRAR go off, BORRAR, CANCELAR and
    // GRABAR come on.
    f->DetalleOn(true);
    EXPECT_EQ(habilitados(), QStringList({QStringLiteral("BORRAR"), QStringLiteral("REPORTE"),
                                          QStringLiteral("CONSULTAR"), QStringLiteral("PLANILLA"),
                                          QStringLiteral("CANCELAR"), QStringLiteral("GRABAR")}));
    EXPECT_TRUE(f->Campo(QStringLiteral("NOMBRE")).Enabled);
    EXPECT_FALSE(f->Campo(QStringLiteral("Vigencia")).Enabled);
    EXPECT_FALSE(f->Campo(QStringLiteral("NUMERO")).Enabled);
    // The permission is read while DetalleOn runs, so it must be called again before the number
    // box opens.
    f->PModificaNumeracion = true;
    f->DetalleOn(true);
    EXPECT_TRUE(f->Campo(QStringLiteral("NUMERO")).Enabled);
}

TEST_F(BarraRecepcion, EscEnElEncabezadoTerminaYEnLaRecepcionPregunta)
{
    auto f = formulario();
    f->Form_Load();
    f->Inicializa();
    f->DetalleOn(true);
    f->Texto(QStringLiteral("NOMBRE")) = QStringLiteral("Taller Sur");
    {
        DialogosDePrueba dialogos;
        // Answering No must leave the typed data and the program as they were.
        dialogos->responder(vbNo);
        int tecla = 27;
        f->Form_KeyDown(tecla, 0);
        EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("¿Realmente desea abandonar la carga de datos?"));
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al Operador"));
    }
    EXPECT_EQ(f->Texto(QStringLiteral("NOMBRE")), QStringLiteral("Taller Sur"));
    EXPECT_EQ(finesDelPrograma, 0);
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbYes);
        int tecla = 27;
        f->Form_KeyDown(tecla, 0);
    }
    // Answering Yes drops the data and returns to the header, but does not yet end the program.
    EXPECT_FALSE(f->EnRecepcion());
    EXPECT_TRUE(f->Texto(QStringLiteral("NOMBRE")).isEmpty());

    // Esc in the header takes the other path: the window is unloaded and the program ends, once
    // each.
    int tecla = 27;
    f->Form_KeyDown(tecla, 0);
    EXPECT_EQ(ventana.descargas, 1);
    EXPECT_EQ(finesDelPrograma, 1);
}

TEST_F(BarraRecepcion, ShiftConUnaTeclaDeSalidaPasaALaSolapaSiguiente)
{
    auto f = formulario();
    f->Form_Load();
    f->Inicializa();
    // Tab 4 is hidden, so the step from tab 3 must land on 5.
    f->SSTab1.Tabs[4].Visible = false;
    const struct {
        int desde;
        int tecla;
        int hasta;
        const char *foco;
    } casos[] = {
        {0, 13, 1, "MSFlexGrid1"},
        {2, 9, 3, "MSFlexGrid3"},
        {3, 13, 5, ""},
        {5, 9, 0, ""},
    };
    // The same form serves all cases. Keys 13 and 9 are Enter and Tab, and leaving tab 5 wraps
    // round to tab 0.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.desde);
        f->Tab = c.desde;
        // Cleared so that an empty focus afterwards means the step set none, not that an old value
        // remained.
        f->Foco.clear();
        int tecla = c.tecla;
        f->Form_KeyDown(tecla, 1);
        // The handler takes the key by reference and sets it to 0 once it has used it.
        EXPECT_EQ(tecla, 0);
        EXPECT_EQ(f->Tab, c.hasta);
        EXPECT_EQ(f->Foco, QString::fromLatin1(c.foco));
    }
    // Arriving at tab 3 also placed its grid on row 1, column 0, and the later steps did not move
    // it.
    EXPECT_EQ(f->MSFlexGrid3.Row(), 1);
    EXPECT_EQ(f->MSFlexGrid3.Col(), 0);
    // With tab 0 hidden the walk from the last tab skips it; a plain exit key moves no tab.
    f->SSTab1.Tabs[0].Visible = false;
    f->Tab = 5;
    int tecla = 13;
    f->Form_KeyDown(tecla, 1);
    EXPECT_EQ(f->Tab, 1);
    // The previous call left 0 in the variable, so the key has to be set again. Without Shift it
    // comes back unchanged as 13.
    tecla = 13;
    f->Form_KeyDown(tecla, 0);
    EXPECT_EQ(f->Tab, 1);
    EXPECT_EQ(tecla, 13);
}

TEST_F(BarraRecepcion, F2YF11NoPasanPorLaBotonera)
{
    auto f = formulario();
    f->Form_Load();
    f->Inicializa();
    f->DetalleOn(true);
    // 113 is F2, which neither starts a save nor opens a lookup.
    int tecla = 113;
    f->Form_KeyDown(tecla, 0);
    EXPECT_EQ(f->intentosGrabar(), 0);
    EXPECT_TRUE(f->TextoConsultaTag.isEmpty());
    // F11 runs the special article lookup, which without a price list opens nothing and leaves the
    // articles' Tag.
    DialogosDePrueba dialogos;
    tecla = 122;
    f->Form_KeyDown(tecla, 0);
    EXPECT_EQ(f->TextoConsultaTag, QStringLiteral("V_MA_ARTICULOS"));
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

TEST_F(BarraRecepcion, PlanillaMuestraLosPresupuestos)
{
    auto f = formulario();
    f->Form_Load();
    QString tecla = QStringLiteral("PLANILLA");
    f->UtilJix1_click(tecla);
    // The window records the query and the title joined by a bar. Form_Load is enough for this
    // command; no reception has been started.
    EXPECT_EQ(ventana.planillas,
              QStringList{QStringLiteral(
                  "SELECT * FROM V_MV_CPTE WHERE LTRIM(RTRIM(TC)) = 'PR' |Reporte Carga de REC")});
}

TEST_F(BarraRecepcion, ReporteIniciaElProgramaDeInformesDeLaInstalacion)
{
    // With no program name set, the command shows a message and starts nothing.
    ProgramasSuite::fijarProgramaInformePresupuestos(QString());
    auto f = formulario();
    f->Form_Load();
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        QString tecla = QStringLiteral("REPORTE");
        f->UtilJix1_click(tecla);
        EXPECT_TRUE(dialogos->ultimo().texto.startsWith(QStringLiteral("Opcion no Implementada!")));
    }
    EXPECT_TRUE(ventana.programas.isEmpty());
    // The name is held outside the form, so the form already open uses the new one on its next
    // click.
    ProgramasSuite::fijarProgramaInformePresupuestos(QStringLiteral("InfPresupuestos"));
    QString tecla = QStringLiteral("reporte");
    f->UtilJix1_click(tecla);
    EXPECT_EQ(ventana.programas, QStringList{QStringLiteral("SHELL:InfPresupuestos|PR")});
}

// The save that the later parts of the form bring: here the check passes and each save run finds its
// number taken `ocupados` times before it saves.
class RecepcionQueGraba : public Recepcion::EstadoRecepcion {
public:
    using EstadoRecepcion::EstadoRecepcion;
    int ocupados = 0;
    QStringList numeros;
    // Replaces the whole check, so these saves need no valid date or customer.
    bool DatosValidos() override { return true; }
    void ActualizarDatos() override
    {
        numeros << Texto(QStringLiteral("NUMERO"));
        // The test reads the count before lowering it. With 2 the runs give taken, taken, free, so
        // the third one saves; with 9 all five runs find the number taken.
        mNumeroOcupado = ocupados-- > 0;
    }
};

// Accepts as soon as it is shown, so the save goes on without anyone at the totals dialog.
class DialogoQueAcepta : public DialogoTotalesSuplente {
public:
    void Show(int) override { pAcepto = true; }
};

TEST_F(BarraRecepcion, GrabarProbandoNumerosNuevosCincoVecesComoMucho)
{
    // The factory is shared by the whole program, so it is reset at the end of the test; otherwise
    // later tests would get a dialog that accepts by itself.
    Totales::fijarFabricaDialogo([] { return std::make_unique<DialogoQueAcepta>(); });
    // The number of runs is the taken numbers plus one, up to five: 4 still saves on the fifth
    // run, 9 gives up after it.
    const struct {
        int ocupados;
        int corridas;
        bool guardada;
    } casos[] = {{0, 1, true}, {2, 3, true}, {4, 5, true}, {9, 5, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ocupados);
        auto f = formulario<RecepcionQueGraba>();
        f->Form_Load();
        f->Inicializa();
        f->DetalleOn(true);
        f->ocupados = c.ocupados;
        f->Texto(QStringLiteral("NOMBRE")) = QStringLiteral("Taller Sur");
        DialogosDePrueba dialogos;
        // Giving up shows a message that needs an answer; the successful saves queue none.
        if (!c.guardada)
            dialogos->responder(vbOK);
        f->MnuGrabar_Click();
        EXPECT_EQ(f->intentosGrabar(), c.corridas);
        EXPECT_EQ(f->numeros.size(), c.corridas);
        // A save empties the form and returns it to the header. Giving up keeps the data and the
        // reception, with mError set.
        EXPECT_EQ(f->Texto(QStringLiteral("NOMBRE")).isEmpty(), c.guardada);
        EXPECT_EQ(f->EnRecepcion(), !c.guardada);
        EXPECT_EQ(f->mError, !c.guardada);
        // Focus and customer lookup are back on the account box whether or not the save succeeded.
        EXPECT_EQ(f->Foco, QStringLiteral("CUENTA"));
        EXPECT_TRUE(f->mConsultarClientes);
        EXPECT_EQ(f->TextoConsultaTag, QStringLiteral("Vt_clientes"));
        if (!c.guardada) {
            EXPECT_TRUE(dialogos->ultimo().texto.contains(QStringLiteral("5 veces")));
        }
    }
    Totales::fijarFabricaDialogo({});
}

// A reception the whole check refuses (here its date, with no operating window set) is not saved
// and stays on the form.
TEST_F(BarraRecepcion, UnaRecepcionRechazadaNoSeGrabaYQuedaEnElFormulario)
{
    auto f = formulario();
    f->Form_Load();
    f->Inicializa();
    f->DetalleOn(true);
    f->Texto(QStringLiteral("NOMBRE")) = QStringLiteral("Taller Sur");
    DialogosDePrueba dialogos;
    // The notices of the two missing bounds, then the refusal.
    for (int i = 0; i < 3; ++i)
        dialogos->responder(vbOK);
    f->MnuGrabar_Click();
    EXPECT_EQ(dialogos->vistos().size(), 3);
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("La Fecha Ingresada no es válida, verifique el Rango de Fechas Posibles!!!"));
    EXPECT_TRUE(f->mError);
    // The flag for the whole check must be cleared on a refusal too; while it is set, validating
    // an account fills in nothing.
    EXPECT_FALSE(f->mValidandoTodo);
    EXPECT_EQ(f->Texto(QStringLiteral("NOMBRE")), QStringLiteral("Taller Sur"));
    EXPECT_TRUE(f->EnRecepcion());
    // COUNT returns a row even for an empty table, so value(0) exists and must hold 0.
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) AS N FROM V_MV_CPTE"))
                  .value(0)
                  .value(QStringLiteral("N"))
                  .CLng(),
              0);
}

} // namespace
