// The sales form's command bar offscreen: the window's close request goes through the bar's close
// and its password prompt, and the menu's "Grabar" presses the save road.
#include "controls/utiljix.h"
#include "document/totales/clstotales.h"
#include "platform/ui/botones_vb.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/encabezado/rama_condicion_lista.h"
#include "sales/entorno_formulario_prueba.h"
#include "sales/formulario/frmimportar.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/formulario/frmmvvadoza_menus.h"
#include "sales/formulario/frmmvvadoza_totales.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// A form opened by another window on an invoice of 150 whose close asks the password "pin7".
struct FormularioConClave {
    // Declared before the reference because members are initialised in declaration order and f
    // binds to the object owned here.
    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    FormularioConClave()
    {
        prueba::abiertoPorOtraVentana(f);
        Vadoza::marco(f).Load(prueba::entornoDeFormulario(prueba::sinAjustes, {"FC", "RM"}));
        // The type can be chosen only after Load has filled the combo. The match is on the code
        // within the item text, so the position of FC in the list doesn't matter.
        for (int i = 0; i < Vadoza::encabezado(f).CmbTC->count(); ++i)
            if (Ventas::CodigoDeItem(Vadoza::encabezado(f).CmbTC->itemText(i)) == QLatin1String("FC"))
                Vadoza::encabezado(f).CmbTC->setCurrentIndex(i);
        prueba::lineaDeArticulos(f);
        // Written straight into the totals after the line is in place, so the document is worth
        // 150 whatever the line adds up to.
        Vadoza::totales(f).totales->mTotal = Moneda::desdeTexto(QStringLiteral("150"));
        Vadoza::marco(f).ajustesBlanco.mClaveCancelarTPV = QStringLiteral("pin7");
    }
};

// The prompt's answer: the text typed and accepted, or dismissed (nullptr).
DialogosGuionados::AccionFormulario responde(const char *clave)
{
    // Returns 1 for an accepted prompt and 0 for a dismissed one. The pointer is captured as it
    // is, so callers pass literals or nullptr.
    return [clave](QWidget *w) {
        auto *p = dynamic_cast<FrmInputContrasenia *>(w);
        EXPECT_NE(p, nullptr);
        if (!p)
            return 0;
        // isVisibleTo asks whether the padlock would show once the prompt does, so the check holds
        // even while the prompt itself is hidden.
        EXPECT_TRUE(p->ImgCandado->isVisibleTo(p));
        // Each prompt starts blank; text from an earlier attempt must not carry over.
        EXPECT_TRUE(p->txtfields->text().isEmpty());
        if (!clave) {
            p->CmdCancelar_Click();
            return 0;
        }
        p->txtfields->setText(QLatin1String(clave));
        p->CmdAceptar_Click();
        return 1;
    };
}

TEST(FrmMvVadozaBarra, CerrarLaVentanaPideLaClaveYElRechazoLaDejaAbierta)
{
    FormularioConClave m;
    FrmMvVadoza &f = m.f;
    // The fixture also offers RM, so the test first makes sure the form really stands on the
    // invoice.
    ASSERT_EQ(Vadoza::marco(f).estado.FNTC(), QStringLiteral("FC"));
    Vadoza::ventana(f).show();
    Vadoza::marco(f).estado.txtfields[0].Text = QStringLiteral("C1"); // typed: the state and its box
    Vadoza::encabezado(f).txtfields[0]->setText(QStringLiteral("C1"));
    DialogosDePrueba dialogos;
    // Queued before close(), because the prompt opens while the close request is being handled.
    dialogos->alMostrar(responde(nullptr));
    // QWidget::close() returns false when the close event is ignored, which is how the refusal
    // reaches the caller.
    EXPECT_FALSE(Vadoza::ventana(f).close());
    EXPECT_TRUE(Vadoza::ventana(f).isVisible());
    EXPECT_EQ(Vadoza::encabezado(f).txtfields[0]->text(), QStringLiteral("C1"));
    // After a refusal the bar must be usable again, or the operator would be left with an open
    // form and no commands.
    EXPECT_TRUE(Vadoza::menus(f).UtilJix1->Enabled().CBool());

    // Surrounding blanks and letter case don't count: " PIN7 " is accepted for "pin7".
    dialogos->alMostrar(responde(" PIN7 "));
    EXPECT_TRUE(Vadoza::ventana(f).close());
    EXPECT_FALSE(Vadoza::ventana(f).isVisible());
    EXPECT_TRUE(Vadoza::marco(f).pAceptar);
}

TEST(FrmMvVadozaBarra, ElMenuGrabarLlevaAlCaminoDeGrabacion)
{
    FormularioConClave m;
    FrmMvVadoza &f = m.f;
    QList<std::int16_t> dias;
    // Replaces the save step, so nothing is stored. The check inside runs in the middle of the
    // command and shows that the bar is already disabled by then; the one after the trigger shows
    // that it is enabled again.
    Vadoza::menus(f).comandos->pasos.Grabar = [&](std::int16_t d) {
        EXPECT_FALSE(Vadoza::menus(f).UtilJix1->Enabled().CBool());
        dias << d;
    };
    Vadoza::menus(f).MnuGrabar->trigger();
    // One entry means one call for one trigger, and its argument is 0.
    EXPECT_EQ(dias, QList<std::int16_t>{0});
    EXPECT_TRUE(Vadoza::menus(f).UtilJix1->Enabled().CBool());
    EXPECT_FALSE(Vadoza::menus(f).comandos->mProcesando);
}

// «Reporte» shows the utilities of the workstation's fiscal printer.
TEST(FrmMvVadozaBarra, ReporteMuestraLasUtilidadesDeLaImpresoraFiscal)
{
    auto falso = std::make_unique<Ventas::ControladorFiscalFalso>();
    // Taken before the move below gives up ownership; it stays valid while the fake is the
    // installed controller.
    Ventas::ControladorFiscalFalso *impresora = falso.get();
    // Puts the previous controller back when the test ends, even by an early return. It is built
    // before the form and therefore destroyed after it, so the form never outlives the fake it
    // worked with.
    struct Restituye {
        std::unique_ptr<Ventas::Rt_PrnFiscal> anterior;
        ~Restituye() { Ventas::fijarRtPrnFiscal(std::move(anterior)); }
    } restituye{Ventas::fijarRtPrnFiscal(std::move(falso))};
    FormularioConClave m;
    QString tecla = QStringLiteral("REPORTE");
    Vadoza::menus(m.f).comandos->UtilJix1_click(tecla);
    EXPECT_EQ(impresora->utilidadesMostradas, 1);
    EXPECT_FALSE(Vadoza::menus(m.f).comandos->mProcesando);
}

// ---- «Borrar» on a stored document -------------------------------------------------------------

// Invoice 0001-00000012 B stored with its entry, its stock row and its application to a delivery
// note, on the engine of this run; the form holds it as a document opened to be changed.
class BorrarGrabado : public prueba::ConEsquema {
protected:
    // The rows are written with plain SQL and not through the form, so the tests start from known
    // data: entry, amount and application all say 150, the same as the form's total.
    void SetUp() override
    {
        prueba::ConEsquema::SetUp();
        for (const char *sql : {
                 "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, ANULADA, FINALIZADA) VALUES ('FC', "
                 "'000100000012B', 0, 0)",
                 "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, CUENTA, IMPORTE, CABIMPORTE, "
                 "DETALLE) "
                 "VALUES ('FC', '0001', '00000012', 'B', 'CLI', 150, 150, 'Venta')",
                 "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO) VALUES ('FC', "
                 "'000100000012B', 0, 'A1')",
                 "INSERT INTO MV_APLICACION (TC, IdComprobante, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, "
                 "SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, IMPORTE) VALUES ('FC', '000100000012B', "
                 "'0001', '00000012', 'B', 'RM', '0001', '00000005', 'X', 150)",
             })
            ejecutar(*db, QString::fromUtf8(sql));
    }
    // The form on the stored invoice whose number is `numero`.
    void abrirGrabado(FrmMvVadoza &f, const char *numero)
    {
        // Marks the document as one being changed. The type isn't set here: it comes from
        // FormularioConClave, which has already chosen FC.
        Vadoza::marco(f).PEsModificacionCpte = true;
        // The state keeps its fields by index, so each is looked up by name. The customer's name
        // has an accent and an apostrophe, which would break an UPDATE that pasted it unescaped
        // into the SQL.
        for (const auto &[campo, texto] : {std::pair{"SUCURSAL", "0001"},
                                           {"NUMERO", numero},
                                           {"LETRA", "B"},
                                           {"Nombre", "Ferretería O'Brien"}})
            Vadoza::marco(f)
                .estado.txtfields[std::size_t(Vadoza::marco(f).estado.IndiceCampo(QLatin1String(campo)))]
                .Text = QString::fromUtf8(texto);
    }
    // Takes the first column of the first row, so the query has to return at least one; a COUNT
    // without grouping does.
    int n(const char *sql) { return int(filas(QString::fromUtf8(sql)).first().constBegin().value().CLng()); }
};

TEST_F(BorrarGrabado, ElComprobanteQuedaAnuladoEnSuLugar)
{
    FormularioConClave m;
    FrmMvVadoza &f = m.f;
    abrirGrabado(f, "00000012");
    DialogosDePrueba dialogos;
    // One answer is enough: an annulment that works asks for confirmation and shows nothing else.
    dialogos->responder(vbYes);
    QString tecla = QStringLiteral("BORRAR");
    Vadoza::menus(f).UtilJix1_click(tecla);

    EXPECT_FALSE(Vadoza::marco(f).estado.mHayError);
    ASSERT_EQ(dialogos->vistos().size(), 1) << dialogos->ultimo().texto.toStdString();
    EXPECT_EQ(dialogos->vistos()[0].texto, QStringLiteral("Confirma la baja de este registro?"));
    // The invoice row is kept and flagged, not deleted.
    EXPECT_EQ(n("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000012B' AND "
                "ANULADA = 1"),
              1);
    EXPECT_EQ(n("SELECT COUNT(*) FROM V_MV_CPTE"), 1); // stored again under no other number
    EXPECT_EQ(n("SELECT COUNT(*) FROM V_MV_STOCK WHERE ANULADO = 1"), 1);
    // The application to the delivery note is deleted outright, unlike the invoice and stock rows,
    // which stay with their flag.
    EXPECT_EQ(n("SELECT COUNT(*) FROM MV_APLICACION"), 0);
    const auto asiento = filas(QStringLiteral("SELECT IMPORTE, CABNOMBRE, DETALLE FROM MV_ASIENTOS"));
    ASSERT_EQ(asiento.size(), 1);
    // A default Moneda is zero: the entry remains but no longer carries an amount.
    EXPECT_EQ(asiento[0][QStringLiteral("IMPORTE")].CCur(), Moneda());
    EXPECT_EQ(asiento[0][QStringLiteral("CABNOMBRE")].textoNoNulo(),
              QStringLiteral("Anulado ** Ferretería O'Brien"));
    // The old amount survives only as text: "Venta" gives way to two 0x00FF characters and
    // "Importe (150)".
    EXPECT_EQ(asiento[0][QStringLiteral("DETALLE")].textoNoNulo(),
              QString(2, QChar(0x00FF)) + QStringLiteral("Anulado ** Importe (150) **"));
}

// A key the database does not hold is not reported as annulled: the operator is told, the form
// keeps the document and nothing stored changes.
TEST_F(BorrarGrabado, UnComprobanteQueNoEstaGrabadoNoSeDaPorAnulado)
{
    FormularioConClave m;
    FrmMvVadoza &f = m.f;
    // SetUp stores number 12 alone, so 99 matches no row.
    abrirGrabado(f, "00000099");
    DialogosDePrueba dialogos;
    // Two answers this time: yes to the confirmation, then OK to the error message.
    dialogos->responder(vbYes);
    dialogos->responder(vbOK);
    QString tecla = QStringLiteral("BORRAR");
    Vadoza::menus(f).UtilJix1_click(tecla);

    EXPECT_TRUE(Vadoza::marco(f).estado.mHayError);
    // Fatal, since the second dialog is read by index next.
    ASSERT_EQ(dialogos->vistos().size(), 2);
    EXPECT_EQ(
        dialogos->vistos()[1].texto,
        QStringLiteral("No se pudo anular el comprobante: El comprobante FC 000100000099B no está grabado."));
    // The reverse of the successful case: no flag set, the application still there and the entry
    // still at 150.
    EXPECT_EQ(n("SELECT COUNT(*) FROM V_MV_CPTE WHERE ANULADA = 1"), 0);
    EXPECT_EQ(n("SELECT COUNT(*) FROM MV_APLICACION"), 1);
    EXPECT_EQ(n("SELECT COUNT(*) FROM MV_ASIENTOS WHERE IMPORTE = 150"), 1);
    // The form isn't cleared after the failure, so the operator still sees which number was
    // refused.
    EXPECT_EQ(
        Vadoza::marco(f)
            .estado.txtfields[std::size_t(Vadoza::marco(f).estado.IndiceCampo(QStringLiteral("NUMERO")))]
            .Text,
        QStringLiteral("00000099"));
}

} // namespace
