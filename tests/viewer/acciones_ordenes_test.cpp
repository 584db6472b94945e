// The viewer's work-order actions as the operator meets them: the budgets, work-order and sales
// programs started for the selected row with a recording starter (parameters, blanks, the password
// kept off the command line, a row identifier that is not a document's refused), the rows that start
// nothing, and "Generar OT/PR" through its dialog on the engine of this run.
#include "visor_prueba.h"

#include "platform/ini.h"
#include "platform/ui/botones_vb.h"
#include "util/listview_reporte.h"
#include "util/menuexes.h"
#include "viewer/apertura_cptes.h"
#include "viewer/frmfcrmpendientes.h"
#include "viewer/ordenes_trabajo/acciones_ordenes.h"
#include "viewer/ordenes_trabajo/frmasociarotrm.h"
#include "viewer/ordenes_trabajo/frmgenerar.h"
#include "viewer/visor_filas.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

using namespace Visor;

// One recorded start. Arguments and environment are kept apart so a test can check that the
// password travels in one and is absent from the other.
struct InicioGrabado {
    QString programa;
    QStringList argumentos;
    ModGlobal::EntornoPrograma entorno;
};

// The fixture loads the viewer form with a starter that records instead of launching, so each test
// can read which program would have run and with what. Tests fill the list through fila, call an
// action on the form and then look at inicios or at the database.
class AccionesOrdenesVisor : public prueba::ConVisor {
protected:
    void SetUp() override
    {
        ConVisor::SetUp();
        Ini::fijarCarpetaPrograma(programa.path());
        m_fin = FrmFCRmPendientes::fijarFinDelPrograma([] {});
        usuario(QStringLiteral("ANA"), QString(), false, QStringLiteral("s3creta"));
        ModGlobal::gUsuarioLogeado = QStringLiteral("ANA");
        ModGlobal::gClaveUsuario = QStringLiteral("s3creta");
        // Fixed names for the sibling programs; a start is recognised by the end of its path.
        fijarProgramaPresupuestos(QStringLiteral("Presupuestos"));
        fijarProgramaOrdenesTrabajo(QStringLiteral("OTrabajo"));
        fijarProgramaVentas(QStringLiteral("Ventas"));
        // The recorder captures the fixture, so it must not outlive it. The starter it replaces is
        // kept and put back in tear-down.
        m_iniciador =
            ModGlobal::fijarIniciadorProgramas([this](const QString &p, const QStringList &a,
                                                      const ModGlobal::EntornoPrograma &e) -> std::int64_t {
                inicios.push_back({p, a, e});
                return 4242;
            });
        form = std::make_unique<FrmFCRmPendientes>();
        form->Form_Load();
    }
    void TearDown() override
    {
        // The form is destroyed while the recorder is still installed, so nothing it does on the
        // way out can launch a program.
        form.reset();
        ModGlobal::fijarIniciadorProgramas(std::move(m_iniciador));
        FrmFCRmPendientes::fijarFinDelPrograma(std::move(m_fin));
        Ini::fijarCarpetaPrograma({});
        ConVisor::TearDown();
    }
    // Puts one row in the list (account, type, identifier, the two linked columns) and selects it.
    void fila(const QString &tc, const QString &id, const QString &ot = QStringLiteral("OT "),
              const QString &pr = QStringLiteral("PR "))
    {
        ModeloListView::Fila f(form->modeloLista->CantidadColumnas());
        f.celdas[size_t(ColCuenta)].texto = QStringLiteral("C001");
        f.celdas[size_t(ColTC)].texto = tc;
        f.celdas[size_t(ColNroCpte)].texto = id;
        f.celdas[size_t(ColNroCpte1)].texto = ot;
        f.celdas[size_t(ColNroCpte2)].texto = pr;
        form->modeloLista->Limpiar();
        form->modeloLista->AgregarFilas({std::move(f)});
        form->ListView1->setCurrentIndex(form->modeloLista->index(0, 0));
    }
    // The text after "; @ParametroAdicional=" up to "; duda@" of the last start.
    QString parametroHandado() const
    {
        const QString a = inicios.back().argumentos.join(u' ');
        const QString clave = QStringLiteral("; @ParametroAdicional=");
        const qsizetype i = a.indexOf(clave) + clave.size();
        return a.mid(i, a.indexOf(QStringLiteral("; duda@"), i) - i);
    }

    QTemporaryDir programa;
    std::unique_ptr<FrmFCRmPendientes> form;
    // The tests call this object directly and do not install it in the viewer, which is why a
    // double click on the form finds no actions.
    AccionesOrdenes acciones;
    std::vector<InicioGrabado> inicios;

private:
    FrmFCRmPendientes::FinDelPrograma m_fin;
    ModGlobal::IniciadorProgramas m_iniciador;
};

TEST_F(AccionesOrdenesVisor, StartsTheSiblingProgramsWithTheirParameters)
{
    // Each case is a row type, the program expected, the parameter expected and the action to
    // call. An empty parameter means the program starts without being given a document. The
    // lower-case "ot" checks that the type is recognised whatever its case.
    const struct {
        const char *tc;
        const char *programa;
        const char *parametro;
        void (AccionesOrdenes::*accion)(FrmFCRmPendientes &);
    } casos[] = {
        {"REC", "OTrabajo", "", &AccionesOrdenes::CmdOT_Click},
        {"REC", "Presupuestos", "@REC:000100000001X|", &AccionesOrdenes::CmdPresupuesto_Click},
        {"OT", "Presupuestos", "", &AccionesOrdenes::CmdPresupuesto_Click},
        {"PR", "Presupuestos", "@Opcion:FrmMvpresupuestos/modificacion| 000100000001X |",
         &AccionesOrdenes::CmdModificar_Click},
        {"ot", "OTrabajo",
         "@ParametroAdicional=@Opcion:FrmMvOTrabajo/modificacion| NroComprobante=000100000001X |",
         &AccionesOrdenes::CmdModificar_Click},
        {"RM", "Ventas", "=ModificacionRemitos;", &AccionesOrdenes::CmdModificar_Click},
        {"NP", "Ventas", "@ParametroAdicional=ModificacionPedidos;", &AccionesOrdenes::CmdModificar_Click},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.tc) + " " + c.programa);
        fila(QString::fromLatin1(c.tc), QStringLiteral("000100000001X"));
        // Cleared for each case, so the count of 1 below refers to this action alone.
        inicios.clear();
        (acciones.*c.accion)(*form);
        ASSERT_EQ(inicios.size(), 1u);
        // The slash makes the whole file name match, not merely its ending.
        EXPECT_TRUE(inicios[0].programa.endsWith(u'/' + QString::fromLatin1(c.programa)))
            << inicios[0].programa.toStdString();
        EXPECT_EQ(parametroHandado(), QString::fromLatin1(c.parametro));
        // The password must not appear anywhere on the command line; the next check finds it in
        // the environment variable KD_CLAVE instead.
        EXPECT_FALSE(inicios[0].argumentos.join(u' ').contains(QStringLiteral("s3creta")));
        EXPECT_EQ(inicios[0].entorno.value(QStringLiteral("KD_CLAVE")), QStringLiteral("s3creta"));
    }
    // «&O. de Trabajo» and «&Presupuesto» on an empty list.
    form->modeloLista->Limpiar();
    inicios.clear();
    acciones.CmdOT_Click(*form);
    acciones.CmdPresupuesto_Click(*form);
    // Both buttons still start their program without a row, with nothing to open.
    ASSERT_EQ(inicios.size(), 2u);
    EXPECT_EQ(parametroHandado(), QString());
}

TEST_F(AccionesOrdenesVisor, RowsThatStartNothing)
{
    // An empty list, a type without a change here, a reception outside the sales form.
    form->modeloLista->Limpiar();
    // No dialog answer is queued for this or the next two actions, which end without a start.
    acciones.CmdModificar_Click(*form);
    fila(QStringLiteral("FC"), QStringLiteral("000100000001X"));
    acciones.CmdModificar_Click(*form);
    form->ListView1_DblClick(); // nothing installed
    EXPECT_TRUE(inicios.empty());

    // An identifier that is not a document's: a message, nothing starts.
    for (const char *malo : {"0001 00000001", "0001000000011", "000100000001X;@server=x"}) {
        SCOPED_TRACE(malo);
        for (const char *tc : {"PR", "OT"}) {
            fila(QString::fromLatin1(tc), QString::fromLatin1(malo));
            dialogos->responder(vbOK);
            acciones.CmdModificar_Click(*form);
            // The message is built from the identifier as it stood in the row.
            EXPECT_EQ(dialogos->ultimo().texto, MensajeIdentificadorInvalido(QString::fromLatin1(malo)));
        }
        // A reception cannot be modified from here, so its identifier is tried through the budget
        // and generate actions, each with its own box.
        fila(QStringLiteral("REC"), QString::fromLatin1(malo));
        dialogos->responder(vbOK);
        acciones.CmdPresupuesto_Click(*form);
        dialogos->responder(vbOK);
        acciones.CmdGenerar_Click(*form);
    }
    EXPECT_TRUE(inicios.empty());
    // With every answer used, each refusal showed a box: four for each identifier, twelve in all.
    EXPECT_TRUE(dialogos->pendientes().isEmpty());
}

TEST_F(AccionesOrdenesVisor, GenerarOTPRRunsItsDialogOnTheSelectedReception)
{
    prueba::Documento d;
    d.id = QStringLiteral("000100000015B");
    // The reception must exist in the database, because the dialog writes the generated numbers
    // into its row.
    alta(d);
    // The work order column holds a number and the budget column keeps its empty default, so the
    // two halves of the dialog are filled from different sources.
    fila(QStringLiteral("REC"), d.id, QStringLiteral("OT 000200000015B"));
    bool visto = false;
    dialogos->alMostrar([&](QWidget *w) {
        // The cast is checked, so another window is simply closed with 0. The flag visto then
        // makes the test fail if the expected dialog did not come up.
        auto *g = dynamic_cast<FrmGenerar *>(w);
        if (!g)
            return 0;
        visto = true;
        EXPECT_EQ(g->lblTitulo[1]->text(), QStringLiteral("RECEPCION N° 000100000015B"));
        EXPECT_EQ(g->Cuenta, QStringLiteral("C001"));
        QStringList cajas;
        for (QLineEdit *t : g->TxtFields)
            cajas << t->text();
        // Boxes 0 to 2 split the linked work order 000200000015B into 0002, 00000015 and B. The
        // row has no budget, so boxes 3 to 5 take the reception's own 000100000015B.
        EXPECT_EQ(cajas.join(u'|'), QStringLiteral("0002|00000015|B|0001|00000015|B"));
        EXPECT_TRUE(g->Chktc[0]->isChecked() && g->Chktc[1]->isChecked());
        // Enter fills a number box with zeros.
        g->TxtFields[0]->setText(QStringLiteral("3"));
        g->TxtFields_Enter(0);
        EXPECT_EQ(g->TxtFields[0]->text(), QStringLiteral("0003"));
        // Enter is not simulated for this box, so the padding of 16 to 00000016 has to come from
        // cmdOK_Click itself.
        g->TxtFields[4]->setText(QStringLiteral("16"));
        g->cmdOK_Click();
        EXPECT_EQ(g->TxtFields[4]->text(), QStringLiteral("00000016"));
        EXPECT_EQ(g->LBLMENSAJE->text(), QStringLiteral("Finalizado"));
        // The parts are joined again: 0003, 00000015 and B give 000300000015B.
        EXPECT_EQ(g->NroOT, QStringLiteral("000300000015B"));
        EXPECT_EQ(g->NroPres, QStringLiteral("000100000016B"));
        // Cancelling clears the boxes, so it comes after the checks that read them. It does not
        // undo what was stored, as the query below confirms.
        g->cmdCancel_Click();
        EXPECT_TRUE(g->TxtFields[0]->text().isEmpty());
        return 0;
    });
    acciones.CmdGenerar_Click(*form);
    EXPECT_TRUE(visto);
    const auto r = filas(QStringLiteral("SELECT NROORDENDETRABAJO, PRVENTA FROM V_MV_CPTE WHERE TC = 'REC'"));
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].value(QStringLiteral("NROORDENDETRABAJO")).textoNoNulo(), QStringLiteral("000300000015B"));
    EXPECT_EQ(r[0].value(QStringLiteral("PRVENTA")).textoNoNulo(), QStringLiteral("000100000016B"));
}

// «Asociar OT RM»: the dialog links and stays open with its boxes for the next link.
TEST_F(AccionesOrdenesVisor, AsociarOTRMLinksFromItsDialog)
{
    // Both documents share one identifier and differ only in type, so the link has to tell them
    // apart by type.
    for (const char *tc : {"OT", "RM"}) {
        prueba::Documento d;
        d.tc = QString::fromLatin1(tc);
        d.id = QStringLiteral("000100000015B");
        alta(d);
    }
    QString estado;
    dialogos->alMostrar([&](QWidget *w) {
        if (auto *a = dynamic_cast<FrmAsociarOTRM *>(w)) {
            a->txtOT->setText(QStringLiteral("000100000015B"));
            // The leading blank does not prevent the link, and the box keeps it afterwards, since
            // the dialog leaves the typed text as it was.
            a->txtRM->setText(QStringLiteral(" 000100000015B"));
            a->cmdAsociar_Click();
            // Copied into a string that outlives the dialog. If the dialog never appeared, estado
            // would stay empty and the comparison would fail.
            estado = a->lblEstado->text() + u'|' + a->txtRM->text();
        }
        return 0;
    });
    acciones.cmdAsociarOTPR_Click(*form);
    EXPECT_EQ(estado, QStringLiteral("Finalizado| 000100000015B"));
    // One link is stored for the pair.
    EXPECT_EQ(filas(QStringLiteral("SELECT ID FROM MV_APLICACION")).size(), 1);
}

} // namespace
