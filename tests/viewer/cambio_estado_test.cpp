// The reception menu of the viewer's list and the change of state of its rows, on the engine of this
// run: the views with their complements, no menu on other types, nothing written when the menu, the
// lookup or the confirmation is left, the movements of ticked rows (each with its own account and
// last task), the no-tick rule, a closing status closing the order as a whole, a refused closing,
// and the rows' status column, bold face and colour; the end notice counts what was stored.
#include "visor_prueba.h"

#include "lookup/formularios_consulta.h"
#include "platform/color_vb.h"
#include "platform/ini.h"
#include "platform/ui/botones_vb.h"
#include "support/dialogos_prueba.h"
#include "support/log_errores_prueba.h"
#include "util/listview_reporte.h"
#include "util/msgboxtemporal.h"
#include "viewer/frmfcrmpendientes.h"
#include "viewer/impresion_visor.h"
#include "viewer/ordenes_trabajo/acciones_ordenes.h"
#include "viewer/visor_filas.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace {

using namespace Visor;

// The lookup form is created inside the code being tested, so a test has no handle on it and
// leaves here the code it will answer with. An empty text means that the lookup is left without a
// choice.
QString g_codigoElegido;

// Takes the place of the status lookup: showing it returns at once with the code already set, so
// no window waits for input.
class ConsultaEstadoCambio : public FormularioConsultaLista {
public:
    void DesmarcarTodos() override {}
    void MostrarModal() override { ValorDevuelto = g_codigoElegido; }
};

// Runs the real form over seeded tables, with the lookup, report, print and end-of-program hooks
// swapped for test ones. Those hooks are set outside the fixture, so TearDown has to undo each of
// them, or later tests would run with the ones set here.
class CambioEstadoVisor : public prueba::ConVisor {
protected:
    void SetUp() override
    {
        ConVisor::SetUp();
        Ini::fijarCarpetaPrograma(programa.path());
        m_fin = FrmFCRmPendientes::fijarFinDelPrograma([] {});
        usuario(QStringLiteral("ANA"), QString(), false, QStringLiteral("s3creta"));
        ModGlobal::gUsuarioLogeado = QStringLiteral("ANA");
        ModGlobal::gClaveUsuario = QStringLiteral("s3creta");
        ModGlobal::gUnidadNegocio = QStringLiteral("   1");
        // Codes are right-aligned to four characters, as in '   3'. Status 3 is the ordinary one
        // and carries a colour for the check of the rows; 5 and 9 have the closing types F and T.
        ejecutar(QStringLiteral("INSERT INTO V_TA_STATUS (CodigoEstado, Descripcion, Tipo, Color) VALUES "
                                "('   3', 'EN PROCESO', 'P', %1)")
                     .arg(ColorRGB(255, 0, 0)));
        ejecutar(QStringLiteral("INSERT INTO V_TA_STATUS (CodigoEstado, Descripcion, Tipo) VALUES "
                                "('   5', 'FINALIZADO', 'F'), ('   9', 'CERRADO', 'T')"));
        // Character 11 is the last digit before the X, so 000100000003X is the one order stored as
        // annulled.
        for (const char *id : {"000100000001X", "000100000002X", "000100000003X"})
            ejecutar(
                QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, ANULADA) "
                               "VALUES ('OT', '%1', 0, 'C001', %2)")
                    .arg(QLatin1String(id), QLatin1String(id[11] == '3' ? "1" : "0")));
        // The first order's last task line by ID is REPA.
        for (const char *tarea : {"DIAG", "REPA"})
            ejecutar(QStringLiteral("INSERT INTO V_MV_CPTETAREAS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDTAREA) "
                                    "VALUES ('OT', '000100000001X', 0, '%1')")
                         .arg(QLatin1String(tarea)));
        // The setter hands back the earlier factory, which TearDown puts in place again.
        m_consulta = VentanasConsulta::fijarFabricaLista([]() -> std::unique_ptr<FormularioConsultaLista> {
            return std::make_unique<ConsultaEstadoCambio>();
        });
        // Notes each view asked for as "TC complement", such as "REC 1". The lambda captures this
        // fixture, so it must be removed before the fixture is destroyed.
        fijarGeneraAuxiliarComprobante([this](const QString &TC, const QString &, const QString &,
                                              const QString &, const QString &Complemento,
                                              int) { vistas << TC + u' ' + Complemento; });
        fijarImprimirComprobante([](const QString &, const QString &, const QString &, const QString &,
                                    std::int16_t, bool, const ArchivoImpresion &, const QStringList &) {});
        // The form is made after the tables, the globals and the hooks, so that what it reads
        // while loading is already there.
        form = std::make_unique<FrmFCRmPendientes>();
        form->Form_Load();
        // A reception (selected), two work orders of two customers and an annulled one.
        filas({{"C009", "REC", "000100000009X"},
               {"C001", "OT", "000100000001X"},
               {"C002", "OT", "000100000002X"},
               {"C003", "OT", "000100000003X"}});
        // Row 0 is the reception and rows 1 to 3 are the orders whose numbers end in 1 to 3. The
        // tests rely on these positions and on this selection, since the menu depends on the type
        // of the selected row.
        form->ListView1->setCurrentIndex(form->modeloLista->index(0, 0));
    }
    void TearDown() override
    {
        // The form goes first, while the hooks and the base set-up it was made with are still in
        // place.
        form.reset();
        VentanasConsulta::fijarFabricaLista(std::move(m_consulta));
        fijarGeneraAuxiliarComprobante({});
        fijarImprimirComprobante({});
        FrmFCRmPendientes::fijarFinDelPrograma(std::move(m_fin));
        Ini::fijarCarpetaPrograma({});
        ConVisor::TearDown();
    }
    // Hides the inherited function of the same name, which is why the queries of this fixture
    // spell out prueba::ConEsquema::filas.
    void filas(const QList<std::tuple<const char *, const char *, const char *>> &datos)
    {
        std::vector<ModeloListView::Fila> v;
        for (const auto &[cuenta, tc, id] : datos) {
            // One cell for each column of the model, so the Col constants index it directly. Cells
            // not filled below start blank, the status among them.
            ModeloListView::Fila f(form->modeloLista->CantidadColumnas());
            f.celdas[size_t(ColCuenta)].texto = QString::fromLatin1(cuenta);
            f.celdas[size_t(ColTC)].texto = QString::fromLatin1(tc);
            f.celdas[size_t(ColNroCpte)].texto = QString::fromLatin1(id);
            // The same complement as in the seeded headers and task lines, so that a row and its
            // order agree on the whole key.
            f.celdas[size_t(ColComplemento)].texto = QStringLiteral("0");
            v.push_back(std::move(f));
        }
        form->modeloLista->AgregarFilas(std::move(v));
    }
    // Ticks a row through the model's check role on column 0, without touching the selection; the
    // tests need the two to differ.
    void tildar(int fila)
    {
        form->modeloLista->setData(form->modeloLista->index(fila, 0), Qt::Checked, Qt::CheckStateRole);
    }
    // A right click on the selected row choosing "Cambiar estado", the lookup answering the code and
    // the confirmation answered; the notices the change shows.
    QStringList cambiar(const QString &codigo, int confirmacion = vbYes, bool porMenu = true)
    {
        g_codigoElegido = codigo;
        // Answers are queued before the call, because it comes back when the whole change is over
        // and leaves no moment to answer in between.
        if (porMenu)
            dialogos->responderMenu(QStringLiteral("Cambiar estado"));
        // With an empty code the change ends at the lookup, before the question, so no answer is
        // queued for it.
        if (!codigo.isEmpty())
            dialogos->responder(confirmacion);
        QStringList avisos;
        // Room for up to four notices, each kept as "title|message". A window that is not a
        // FrmMsgBox is closed without leaving an entry.
        for (int i = 0; i < 4; ++i)
            dialogos->alMostrar([&avisos](QWidget *w) {
                if (auto *m = dynamic_cast<FrmMsgBox *>(w))
                    avisos << m->Titulo + u'|' + m->Mensaje;
                return 0;
            });
        if (porMenu)
            acciones.ListView1_MouseDown(*form, 2);
        else
            acciones.CambiarEstado(*form);
        // The handlers hold a reference to the local list of notices, so none of those left over
        // may stay queued once this function returns.
        dialogos->limpiar();
        return avisos;
    }
    QStringList movimientos()
    {
        // A movement reads "order [task] status account" with the padding trimmed, for example
        // "000100000001X [REPA] 3 C001"; one without a task shows "[]".
        QStringList l;
        for (const auto &f : prueba::ConEsquema::filas(QStringLiteral(
                 "SELECT IDCOMPROBANTE, IDTAREA, IDESTADO, CUENTA FROM V_MV_STATUS ORDER BY ID")))
            l << QStringLiteral("%1 [%2] %3 %4")
                     .arg(f.value(QStringLiteral("IDCOMPROBANTE")).textoNoNulo().trimmed(),
                          f.value(QStringLiteral("IDTAREA")).textoNoNulo().trimmed(),
                          f.value(QStringLiteral("IDESTADO")).textoNoNulo().trimmed(),
                          f.value(QStringLiteral("CUENTA")).textoNoNulo().trimmed());
        return l;
    }

    QTemporaryDir programa;
    std::unique_ptr<FrmFCRmPendientes> form;
    AccionesOrdenes acciones;
    DialogosDePrueba dialogos;
    QStringList vistas;

private:
    // The hooks found by SetUp, held until TearDown gives them back.
    FrmFCRmPendientes::FinDelPrograma m_fin;
    VentanasConsulta::FabricaLista m_consulta;
};

TEST_F(CambioEstadoVisor, LasVistasDelMenuYLosClicsQueNoLoMuestran)
{
    // The three entries ask for the same reception and differ in the complement alone: 0, 1 and 2.
    const std::pair<const char *, const char *> casos[] = {
        {"Ver Recepción", "REC 0"}, {"Ver Análisis Técnico/Daños", "REC 1"}, {"Ver Requerimientos", "REC 2"}};
    for (const auto &[entrada, vista] : casos) {
        dialogos->responderMenu(QString::fromUtf8(entrada));
        acciones.ListView1_MouseDown(*form, 2);
        // With nothing noted, value() gives an empty text for index -1, so a view that was not
        // asked for fails the comparison instead of reading out of range.
        EXPECT_EQ(vistas.value(vistas.size() - 1), QLatin1String(vista));
    }
    // Both records are emptied, so that the checks at the end speak of the next two clicks alone.
    vistas.clear();
    dialogos->limpiar();
    acciones.ListView1_MouseDown(*form, 1); // a left click
    form->ListView1->setCurrentIndex(form->modeloLista->index(1, 0));
    acciones.ListView1_MouseDown(*form, 2); // a work order
    EXPECT_TRUE(dialogos->vistos().isEmpty());
    EXPECT_TRUE(vistas.isEmpty());
}

TEST_F(CambioEstadoVisor, SalirDelMenuLaConsultaOLaPreguntaNoEscribeNada)
{
    // A ticked order gives the change something to write, so the empty result below comes from
    // leaving and not from a lack of rows.
    tildar(1);
    // An empty answer closes the menu without choosing an entry.
    dialogos->responderMenu(QString());
    acciones.ListView1_MouseDown(*form, 2);
    // Leaves at the lookup; the next call gets past it with status 3 and answers No to the
    // confirmation.
    EXPECT_TRUE(cambiar(QString()).isEmpty());
    EXPECT_TRUE(cambiar(QStringLiteral("3"), vbNo).isEmpty());
    EXPECT_TRUE(movimientos().isEmpty());
    EXPECT_EQ(form->modeloLista->texto(1, ColEstado), QString());
}

TEST_F(CambioEstadoVisor, DosFilasTildadasUnMovimientoCadaUnaYSuEstadoEnLaFila)
{
    tildar(1);
    tildar(2);
    EXPECT_EQ(cambiar(QStringLiteral("3")),
              QStringList{QStringLiteral("Aviso al operador|Proceso Finalizado, 2 Tareas actualizadas")});
    // The first order has the tasks DIAG and REPA and its movement takes the last one; the second
    // has no tasks, so its brackets are empty.
    EXPECT_EQ(movimientos(), (QStringList{QStringLiteral("000100000001X [REPA] 3 C001"),
                                          QStringLiteral("000100000002X [] 3 C002")}));
    for (int fila : {1, 2}) {
        // The cell keeps the code padded as in the status table, while movimientos() trims it.
        EXPECT_EQ(form->modeloLista->texto(fila, ColEstado), QStringLiteral("   3 - EN PROCESO"));
        EXPECT_TRUE(form->modeloLista->fila(fila).celdas[size_t(ColTC)].negrita);
        // Status 3 was stored with ColorRGB(255, 0, 0), which has to reach the cell as 0xFF0000.
        EXPECT_EQ(form->modeloLista->fila(fila).celdas[size_t(ColTC)].color, 0xFF0000u);
        // The bold face belongs to the TC cell and does not spread to the rest of the row.
        EXPECT_FALSE(form->modeloLista->fila(fila).celdas[size_t(ColCuenta)].negrita);
    }
    EXPECT_FALSE(form->modeloLista->fila(0).celdas[size_t(ColTC)].negrita);
}

TEST_F(CambioEstadoVisor, SinTildeLaFilaSeleccionadaQuedaTildada)
{
    const QString estadoAntes = form->modeloLista->texto(0, ColEstado);
    EXPECT_EQ(cambiar(QStringLiteral("5")).value(0),
              QStringLiteral(
                  "Aviso al operador|Proceso Finalizado, 0 Tareas actualizadas")); // a reception: no header
    // This tick stays after the change, and it is what makes the second change below take row 0
    // again.
    EXPECT_TRUE(form->modeloLista->fila(0).tildada);
    // A closing status finishes work orders, never the reception: its row keeps what it showed.
    EXPECT_EQ(form->modeloLista->texto(0, ColEstado), estadoAntes);
    EXPECT_FALSE(form->modeloLista->fila(0).celdas[size_t(ColTC)].negrita);
    // Another row selected: the ticked one is changed again, not the new one.
    EXPECT_TRUE(movimientos().isEmpty());
    // With a header stored, the same reception can now take a movement.
    ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA) VALUES "
                            "('REC', '000100000009X', 0, 'C009')"));
    form->ListView1->setCurrentIndex(form->modeloLista->index(2, 0));
    // Called without the menu, because the selected row is now a work order and a right click on
    // one shows none.
    cambiar(QStringLiteral("3"), vbYes, false);
    EXPECT_EQ(movimientos(), QStringList{QStringLiteral("000100000009X [] 3 C009")});
    EXPECT_FALSE(form->modeloLista->fila(2).tildada);
    EXPECT_FALSE(form->modeloLista->fila(1).tildada);
}

TEST_F(CambioEstadoVisor, UnEstadoDeCierreCierraLaOrdenYLaAnuladaLoDice)
{
    tildar(1);
    tildar(3);
    const QStringList avisos = cambiar(QStringLiteral("9"));
    // A fatal check, since the lines below index both notices.
    ASSERT_EQ(avisos.size(), 2);
    EXPECT_EQ(avisos[0],
              QStringLiteral("ATENCION|La Orden de Trabajo informada fue anulada previamente!!! OT "
                             "000100000003X"));
    EXPECT_EQ(avisos[1], QStringLiteral("Aviso al operador|Proceso Finalizado, 1 Tareas actualizadas"));
    // The finished status is recorded (by the closing, for the whole order), not the chosen one.
    EXPECT_EQ(movimientos(), QStringList{QStringLiteral("000100000001X [] 5 ")});
    EXPECT_EQ(
        prueba::ConEsquema::filas(QStringLiteral("SELECT FINALIZADA FROM V_MV_CPTE WHERE IDCOMPROBANTE = "
                                                 "'000100000001X'"))
            .value(0)
            .value(QStringLiteral("FINALIZADA"))
            .CBool(),
        true);
    // The status text of a row does not prove a closing: this order was refused and not counted,
    // yet its row shows the chosen status.
    EXPECT_EQ(form->modeloLista->texto(3, ColEstado), QStringLiteral("   9 - CERRADO"));
}

// A closing status chosen on a reception finishes the work order generated from it, never the
// reception; a reception without an order says so and what to do.
TEST_F(CambioEstadoVisor, UnEstadoDeCierreSobreLaRecepcionFinalizaSuOrden)
{
    // The header is needed here so that the checks on the reception read a stored row and not a
    // missing one.
    ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA) VALUES "
                            "('REC', '000100000009X', 0, 'C009')"));
    const auto finalizada = [&](const char *tc, const char *id) {
        return prueba::ConEsquema::filas(
                   QStringLiteral("SELECT FINALIZADA FROM V_MV_CPTE WHERE TC = '%1' AND "
                                  "IDCOMPROBANTE = '%2'")
                       .arg(QLatin1String(tc), QLatin1String(id)))
            .value(0)
            .value(QStringLiteral("FINALIZADA"))
            .CBool();
    };
    // No order names this reception as its origin yet, so two notices come: the reason and then
    // the end notice.
    const QStringList sinOrden = cambiar(QStringLiteral("5"));
    ASSERT_EQ(sinOrden.size(), 2);
    EXPECT_TRUE(sinOrden[0].contains(QLatin1String("no tiene una orden de trabajo")))
        << sinOrden[0].toStdString();
    EXPECT_FALSE(finalizada("REC", "000100000009X"));

    // The origin type and number tie order 2 to the reception; order 1 stays untied and serves as
    // the control that must remain open.
    ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET TCORIGEN = 'REC', COMPROBANTEORIGEN = '000100000009X' "
                            "WHERE TC = 'OT' AND IDCOMPROBANTE = '000100000002X'"));
    EXPECT_EQ(cambiar(QStringLiteral("5")),
              QStringList{QStringLiteral("Aviso al operador|Proceso Finalizado, 1 Tareas actualizadas")});
    EXPECT_TRUE(finalizada("OT", "000100000002X"));
    EXPECT_FALSE(finalizada("OT", "000100000001X"));
    EXPECT_FALSE(finalizada("REC", "000100000009X"));
}

TEST_F(CambioEstadoVisor, UnErrorVaAlDialogoDeListView1YReintentarCorreElPasoDeNuevo)
{
    tildar(1);
    // Without the table the status cannot be read, while the lookup still answers because it takes
    // its code from the test.
    ejecutar(QStringLiteral("DROP TABLE V_TA_STATUS"));
    g_codigoElegido = QStringLiteral("3");
    dialogos->responderMenu(QStringLiteral("Cambiar estado"));
    dialogos->responder(vbRetry);  // the status read fails again
    dialogos->responder(vbIgnore); // then it is passed over: nothing to record
    acciones.ListView1_MouseDown(*form, 2);
    QList<DialogoVisto> errores;
    // The record also holds windows of other kinds, so the messages are picked out before counting
    // them.
    for (const DialogoVisto &d : dialogos->vistos())
        if (d.clase == DialogoVisto::Mensaje)
            errores << d;
    // One message for the first failure and one for the retry; Ignore then ends the change without
    // a third.
    ASSERT_EQ(errores.size(), 2);
    for (const DialogoVisto &d : errores) {
        EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QLatin1String("ListView1")))
            << prueba::ultimaLineaLogErrores().toStdString();
        EXPECT_EQ(d.botones, vbAbortRetryIgnore);
    }
    EXPECT_TRUE(dialogos->inesperados().isEmpty()); // no confirmation and no end notice
    EXPECT_TRUE(movimientos().isEmpty());
    EXPECT_EQ(form->modeloLista->texto(1, ColEstado), QString());
}

} // namespace
