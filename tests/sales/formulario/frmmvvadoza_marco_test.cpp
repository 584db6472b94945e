// The sales form's shell offscreen: the tab cycle key, Esc and F5 with the search boxes, the close
// request, the line tabs' counts and the items detail, the print toggles in the INI file, and the
// user's rights loaded from the users table on the engine of this run.
#include "controls/busquedacodigo.h"
#include "controls/utiljix.h"
#include "db/modglobal_sesion.h"
#include "document/grilla/columnas_grilla.h"
#include "platform/ini.h"
#include "sales/entorno_formulario_prueba.h"
#include "sales/formulario/barra_documento_ventana.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/formulario/frmmvvadoza_menu.h"
#include "sales/formulario/frmmvvadoza_menus.h"
#include "sales/formulario/frmmvvadoza_totales.h"
#include "startup/arranque.h"
#include "startup/barra_estado_ui.h"
#include "startup/configuracion.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

namespace {

// A form opened by another window, its unload kept away from the files of the machine.
struct FormularioDelMarco {
    // fPropio owns the form and f refers to it, so fPropio must stay declared first: members are
    // initialised in declaration order.
    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    FormularioDelMarco()
    {
        // This has to precede Load. Tests that need the form as the main window set
        // pLlamadaInterna back to false afterwards.
        prueba::abiertoPorOtraVentana(f);
        Vadoza::marco(f).Load(prueba::entornoDeFacturasYRemitos());
        // With no database open the load lays out no grid; the item-count grid of tab 3 gets the
        // columns of its layout (the line grids get theirs from lineas()).
        Vadoza::totales(f).MSFlexGrid4.setCols(ColContador::Columnas);
    }
};

// Lines of the grids: a code in column 0 and a quantity in the article column of units.
void lineas(GrillaFlex &g, int conCodigo, int sinCodigo, double cantidad = 0)
{
    // A grid that already has more columns than the article layout keeps them.
    if (g.Cols() <= ColArticulo::Columnas)
        g.setCols(ColArticulo::Columnas);
    // One heading row, the requested lines and a blank row at the end: lineas(g, 2, 1) gives 1 + 2
    // + 1 + 1 = 5 rows.
    g.setRows(1 + conCodigo + sinCodigo + 1);
    for (int i = 1; i <= conCodigo + sinCodigo; ++i) {
        // A line without code holds one space rather than nothing, so the counts must treat blanks
        // as no code.
        g.setTextMatrix(i, 0, i <= conCodigo ? QStringLiteral("A%1").arg(i) : QStringLiteral(" "));
        // With the default 0 the quantity cells are not written at all.
        if (cantidad != 0)
            g.setTextMatrix(i, ColArticulo::Cantidad, QString::number(cantidad));
    }
}

TEST(FrmMvVadozaMarco, CicloDePestanasConShiftYLaTeclaDeSalida)
{
    FormularioDelMarco m;
    FrmMvVadoza &f = m.f;
    for (GrillaFlex *g : {&Vadoza::lineas(f).area.MSFlexGrid1, &Vadoza::lineas(f).area.MSFlexGrid2,
                          &Vadoza::lineas(f).area.MSFlexGrid3})
        lineas(*g, 2, 0);
    // The cycle starts on the last line tab, so the next step has to wrap round to tab 0.
    Vadoza::lineas(f).SSTab1->setCurrentIndex(2);
    Vadoza::lineas(f).area.MSFlexGrid1.fijarCeldaActual(2, 2);
    // Form_KeyDown takes the key by reference and sets it to 0 to swallow it, so it needs a
    // variable that is refilled before each call.
    std::int16_t tecla = 13;
    Vadoza::marco(f).Form_KeyDown(tecla, 1);
    EXPECT_EQ(tecla, 0);
    EXPECT_EQ(Vadoza::lineas(f).SSTab1->currentIndex(), 0);
    // Arriving on the tab moves its grid from cell (2, 2) to the first line and column.
    EXPECT_EQ(Vadoza::lineas(f).area.MSFlexGrid1.Row(), 1);
    EXPECT_EQ(Vadoza::lineas(f).area.MSFlexGrid1.Col(), 0);

    Vadoza::lineas(f).SSTab1->setCurrentIndex(2);
    // With tab 0 hidden, the step from tab 2 must pass over it and land on tab 1.
    Vadoza::lineas(f).SSTab1->setTabVisible(0, false);
    tecla = 40; // Down ends a field too
    Vadoza::marco(f).Form_KeyDown(tecla, 1);
    EXPECT_EQ(Vadoza::lineas(f).SSTab1->currentIndex(), 1);

    // The form sees the key before the control that has the focus.
    Vadoza::lineas(f).SSTab1->setCurrentIndex(1);
    // This time the key travels through Qt's event delivery from a header field instead of a
    // direct call, and the tab goes from 1 to 2.
    QTest::keyClick(Vadoza::encabezado(f).txtfields[0], Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(Vadoza::lineas(f).SSTab1->currentIndex(), 2);

    // No line tab visible: the key is swallowed and nothing moves. The tabs go first, so the totals
    // of tab 3 read no group description (this form has no database).
    for (int i = 0; i < 3; ++i)
        Vadoza::lineas(f).SSTab1->setTabVisible(i, false);
    Vadoza::lineas(f).SSTab1->setCurrentIndex(3);
    tecla = 13;
    Vadoza::marco(f).Form_KeyDown(tecla, 1);
    EXPECT_EQ(tecla, 0);
    EXPECT_EQ(Vadoza::lineas(f).SSTab1->currentIndex(), 3);
}

TEST(FrmMvVadozaMarco, EscCierraConCerrarYF5CopiaElTextoDelBuscador)
{
    FormularioDelMarco m;
    FrmMvVadoza &f = m.f;
    // The window must really be shown, or the later check that it is no longer visible would pass
    // without any close.
    Vadoza::ventana(f).show();
    // F5 with the header search box open: its typed text into the field that had the focus.
    Vadoza::menus(f).UtilJix1->SetItemEnabled(QStringLiteral("CONSULTAR"), false);
    Vadoza::encabezado(f).BusquedaCodigo1->show();
    Vadoza::encabezado(f).BusquedaCodigo1->TxtBusqueda->setText(QStringLiteral("  12"));
    // The search box copies into the field remembered here, so index 3 decides which field is
    // checked below.
    Vadoza::marco(f).estado.mIndiceCampoActual = 3;
    // 116 is the key code of F5.
    std::int16_t tecla = 116;
    Vadoza::marco(f).Form_KeyDown(tecla, 0);
    // The text arrives as typed, with its two leading blanks.
    EXPECT_EQ(Vadoza::encabezado(f).txtfields[3]->text(), QStringLiteral("  12"));
    Vadoza::encabezado(f).BusquedaCodigo1->hide();

    // Esc with "CANCELAR" disabled and "CERRAR" enabled runs the bar's close: the form unloads.
    Vadoza::menus(f).UtilJix1->SetItemEnabled(QStringLiteral("CANCELAR"), false);
    Vadoza::menus(f).UtilJix1->SetItemEnabled(QStringLiteral("CERRAR"), true);
    Vadoza::menus(f).UtilJix1->CerrarVisible(Valor(true));
    // 27 is the key code of Esc.
    tecla = 27;
    Vadoza::marco(f).Form_KeyDown(tecla, 0);
    // Closing only hides the window; the form object stays alive, so its state can still be read.
    EXPECT_FALSE(Vadoza::ventana(f).isVisible());
    EXPECT_TRUE(Vadoza::marco(f).pAceptar); // hidden for the window that opened it
}

TEST(FrmMvVadozaMarco, ElCierreRechazadoDejaElFormularioAbierto)
{
    FormularioDelMarco m;
    FrmMvVadoza &f = m.f;
    Vadoza::ventana(f).show();
    // The close command reports a refusal through mHayError, which the close request reads after
    // running it.
    Vadoza::marco(f).ComandoCerrar = [&] { Vadoza::marco(f).estado.mHayError = true; };
    // A refused close makes Qt's close() return false and leaves the window open.
    EXPECT_FALSE(Vadoza::ventana(f).close());
    EXPECT_TRUE(Vadoza::ventana(f).isVisible());

    // The error from the refused attempt is still set, so the accepting command clears it.
    Vadoza::marco(f).ComandoCerrar = [&] { Vadoza::marco(f).estado.mHayError = false; };
    EXPECT_TRUE(Vadoza::ventana(f).close());
    EXPECT_FALSE(Vadoza::ventana(f).isVisible());
}

TEST(FrmMvVadozaMarco, ElCierreSilenciosoPreparaUnDocumentoEnBlancoYDescarga)
{
    FormularioDelMarco m;
    FrmMvVadoza &f = m.f;
    // The form now behaves as the program's main window, where a close can lead to the end of the
    // program.
    Vadoza::marco(f).estado.pLlamadaInterna = false;
    Vadoza::ventana(f).show();
    int cerrar = 0;
    Vadoza::marco(f).ComandoCerrar = [&] { ++cerrar; };
    // In silent mode the close must not go through ComandoCerrar, so its counter has to stay at 0.
    Vadoza::marco(f).EsModoSilencioso = [] { return true; };
    // A value in the first field makes the blank document noticeable: the close must empty it.
    Vadoza::encabezado(f).txtfields[0]->setText(QStringLiteral("100"));
    EXPECT_TRUE(Vadoza::ventana(f).close()); // the program runs on
    EXPECT_EQ(cerrar, 0);
    EXPECT_TRUE(Vadoza::encabezado(f).txtfields[0]->text().isEmpty()); // the blank document
    EXPECT_FALSE(Vadoza::ventana(f).isVisible());
}

TEST(FrmMvVadozaMarco, CerrarLaVentanaPrincipalSinRechazoTerminaElPrograma)
{
    FormularioDelMarco m;
    FrmMvVadoza &f = m.f;
    // As the main window, an accepted close has to reach FinDelPrograma.
    Vadoza::marco(f).estado.pLlamadaInterna = false;
    Vadoza::ventana(f).show();
    int fin = 0;
    // The final step is counted instead of ending the test process.
    Vadoza::marco(f).pasosDescarga.FinDelPrograma = [&] { ++fin; };
    // A command that does nothing leaves mHayError unset, which counts as accepting the close.
    Vadoza::marco(f).ComandoCerrar = [] {};
    EXPECT_TRUE(Vadoza::ventana(f).close());
    EXPECT_EQ(fin, 1);
}

TEST(FrmMvVadozaMarco, PestanasCuentanLasLineasConCodigoSalvoEnLaValidacionFinal)
{
    FormularioDelMarco m;
    FrmMvVadoza &f = m.f;
    lineas(Vadoza::lineas(f).area.MSFlexGrid1, 3, 0);
    // Two lines with code and one without, all with quantity 2; the one without code must affect
    // neither the items nor the units.
    lineas(Vadoza::lineas(f).area.MSFlexGrid2, 2, 1, 2);
    Vadoza::lineas(f).SSTab1->setCurrentIndex(0);
    // A known text in the panel shows whether a tab change rewrote it.
    Vadoza::marco(f).StatB->barra().Panels(2).Text = QStringLiteral("Items:");
    // During the final validation a tab change still sends the grid to its first cell, but the
    // counts are left alone.
    Vadoza::marco(f).estado.mValidacionFinal = true;
    // Starting away from the first cell makes the move to (1, 0) visible.
    Vadoza::lineas(f).area.MSFlexGrid2.fijarCeldaActual(2, 3);
    Vadoza::lineas(f).SSTab1->setCurrentIndex(1);
    EXPECT_EQ(Vadoza::lineas(f).area.MSFlexGrid2.Row(), 1);
    EXPECT_EQ(Vadoza::lineas(f).area.MSFlexGrid2.Col(), 0);
    EXPECT_EQ(Vadoza::marco(f).StatB->barra().Panels(2).Text, QStringLiteral("Items:"));

    Vadoza::marco(f).estado.mValidacionFinal = false;
    Vadoza::lineas(f).SSTab1->setCurrentIndex(2);
    // Items are summed over the line grids, whichever tab is current: 3 + 2 = 5.
    EXPECT_EQ(Vadoza::marco(f).StatB->barra().Panels(2).Text, QStringLiteral("Items:  5"));
    // Two lines with code × 2 units give 4; counting the line without code would give 6.
    EXPECT_EQ(Vadoza::marco(f).StatB->barra().Panels(3).Text, QStringLiteral("Uds: 4"));
}

TEST(FrmMvVadozaMarco, DobleClickEnItemsMuestraElDetallePorPestana)
{
    FormularioDelMarco m;
    FrmMvVadoza &f = m.f;
    // The fourth line has no code, so the detail must say 3 for this tab.
    lineas(Vadoza::lineas(f).area.MSFlexGrid1, 3, 1);
    lineas(Vadoza::lineas(f).area.MSFlexGrid2, 12, 0, 1);
    lineas(Vadoza::lineas(f).area.MSFlexGrid3, 0, 0);
    DialogosDePrueba dialogos;
    // Only panel 2 opens the detail; double clicks on panels 1 and 3 must show no dialog.
    Vadoza::marco(f).StatB_PanelDblClick(1);
    Vadoza::marco(f).StatB_PanelDblClick(3);
    EXPECT_TRUE(dialogos->vistos().isEmpty());
    // The answer has to be queued before the click, since the message box opens inside that call.
    dialogos->responder(vbOK);
    Vadoza::marco(f).StatB_PanelDblClick(2);
    const DialogoVisto v = dialogos->ultimo();
    EXPECT_EQ(v.titulo, QStringLiteral("Cantidad de Item's"));
    EXPECT_EQ(v.icono, vbQuestion);
    const QString blancos(50, u' ');
    // Each tab has its own row, including the empty one with 0, and each count is followed by the
    // 50 blanks.
    EXPECT_EQ(v.texto, QStringLiteral("Detalle de la Cantidad de Item's según Sección\r\n\r\n") +
                           Vadoza::lineas(f).SSTab1->tabText(0) + QStringLiteral(": 3") + blancos +
                           QStringLiteral("\r\n") + Vadoza::lineas(f).SSTab1->tabText(1) +
                           QStringLiteral(": 12") + blancos + QStringLiteral("\r\n") +
                           Vadoza::lineas(f).SSTab1->tabText(2) + QStringLiteral(": 0") + blancos +
                           QStringLiteral("\r\n"));
}

TEST(FrmMvVadozaMarco, ImprimirComprobanteGuardaSuEstadoPorTipo)
{
    QTemporaryDir carpeta;
    // The INI file is looked up in the program folder, so a temporary one is set before the form
    // exists and the user's own settings are not touched.
    Ini::fijarCarpetaPrograma(carpeta.path());
    // This prefix is joined to a suffix to name the section: "PC|OP" + "ImpresionVadoza".
    ModGlobal::gSeccionIni = QStringLiteral("PC|OP");
    {
        // The inner block destroys the form before the program folder is changed again.
        FormularioDelMarco m;
        FrmMvVadoza &f = m.f;
        // The document type is the key under which each toggle is stored, so the reads below
        // depend on it being FC.
        ASSERT_EQ(Vadoza::marco(f).estado.FNTC(), QStringLiteral("FC"));
        // Starting unchecked, the trigger switches the button on and "1" is what must be saved.
        Vadoza::menus(f).TbarImpBotones[0]->setChecked(false);
        Vadoza::menus(f).TbarImpBotones[0]->trigger();
        EXPECT_EQ(gDLL_Inis().LeerIni(QStringLiteral("HB316lk.INI"), QStringLiteral("PC|OPImpresionVadoza"),
                                      QStringLiteral("FC")),
                  QStringLiteral("1"));
        Vadoza::menus(f).TbarImpBotones[1]->trigger();
        Vadoza::menus(f).TbarImpBotones[2]->trigger();
        Vadoza::menus(f).TbarImpBotones[4]->trigger();
        // Button 4 is saved in a section of its own, under the same document type key.
        EXPECT_EQ(gDLL_Inis().LeerIni(QStringLiteral("HB316lk.INI"), QStringLiteral("PC|OPMensajeVadoza"),
                                      QStringLiteral("FC")),
                  QStringLiteral("1"));
        // The whole file is searched, not one section, to show that toggling buttons 1 and 2
        // stored no entry under either word.
        QFile ini(carpeta.filePath(QStringLiteral("HB316lk.INI")));
        ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(ini.readAll());
        EXPECT_FALSE(texto.contains(QStringLiteral("Fecha")) || texto.contains(QStringLiteral("Cliente")));
    }
    // The folder setting is global, so it is replaced only once the form is gone.
    Ini::fijarCarpetaPrograma(QString());
}

// These globals would carry one user's session into later tests, so they are cleared before the
// base class tears down its own part.
class DerechosEnFormulario : public prueba::ConEsquema {
protected:
    void TearDown() override
    {
        ModGlobal::gUsuarioLogeado.clear();
        ModGlobal::gCaja.clear();
        prueba::ConEsquema::TearDown();
    }
};

TEST_F(DerechosEnFormulario, LaFilaDelUsuarioFijaDerechosDepositoCajonYBarra)
{
    // ANA's row mixes the cases: a Null discount right counts as granted, 0 denies surcharges, 1
    // allows the drawer, and the warehouse has blanks on both sides that must be trimmed.
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, V_Descuentos, V_Recargos, V_Abrircajon, "
                      "IDDEPOSITO) VALUES ('ANA', 'V', NULL, 0, 1, '  7 ')"));
    // Columns not named here stay Null for LUIS; only his discounts are denied outright.
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, V_Descuentos) VALUES ('LUIS', 'V', 0)"));
    // The load applies the rights of the user logged in.
    ModGlobal::gUsuarioLogeado = QStringLiteral("LUIS");
    FormularioDelMarco m;
    FrmMvVadoza &f = m.f;
    EXPECT_FALSE(Vadoza::lineas(f).area.mPermiteDescuentos);
    EXPECT_EQ(Vadoza::menus(f).TbarImpBotones[3]->toolTip(), QStringLiteral("Usuario: LUIS"));
    QAction *cajon = Vadoza::menus(f).menus->item(QStringLiteral("MnuComprobante6"));
    ASSERT_NE(cajon, nullptr);
    // The item is disabled by hand so that its return to enabled can only come from ANA's rights.
    cajon->setEnabled(false);

    ModGlobal::gUsuarioLogeado = QStringLiteral("ANA");
    Vadoza::marco(f).DatosUsuario();
    EXPECT_TRUE(Vadoza::lineas(f).area.mPermiteDescuentos);
    EXPECT_FALSE(Vadoza::totales(f).mPermiteRecargos);
    EXPECT_TRUE(cajon->isEnabled());
    const int deposito = Vadoza::marco(f).estado.IndiceCampo(QStringLiteral("IdDeposito"));
    // The index is used as an unsigned subscript below, where a negative one would turn into a
    // huge position.
    ASSERT_GE(deposito, 0);
    EXPECT_EQ(Vadoza::encabezado(f).txtfields[std::size_t(deposito)]->text(), QStringLiteral("7"));
    // Without the surcharge right the percentage field itself is locked, not just the flag.
    EXPECT_FALSE(
        Vadoza::encabezado(f)
            .txtfields[std::size_t(Vadoza::marco(f).estado.IndiceCampo(QStringLiteral("PorcRecargo")))]
            ->isEnabled());
    EXPECT_EQ(Vadoza::marco(f).sbStatusBar->barra().Panels(QStringLiteral("USUARIO")).Text,
              QStringLiteral("Uid: ANA"));
    EXPECT_EQ(Vadoza::menus(f).TbarImpBotones[3]->toolTip(), QStringLiteral("Usuario: ANA"));
    EXPECT_EQ(ModGlobal::gCaja, QStringLiteral("   1"));

    // LUIS: no discounts; his Null drawer leaves the item as it was.
    ModGlobal::gUsuarioLogeado = QStringLiteral("LUIS");
    Vadoza::marco(f).DatosUsuario();
    EXPECT_FALSE(Vadoza::lineas(f).area.mPermiteDescuentos);
    // LUIS's surcharge right is Null, which grants it again after ANA's 0.
    EXPECT_TRUE(Vadoza::totales(f).mPermiteRecargos);
    EXPECT_TRUE(cajon->isEnabled());
    EXPECT_EQ(Vadoza::marco(f).sbStatusBar->barra().Panels(QStringLiteral("USUARIO")).Text,
              QStringLiteral("Uid: LUIS"));

    // A user with no row is the opposite of a row with Nulls: the rights are withdrawn and the
    // button is disabled and marked.
    ModGlobal::gUsuarioLogeado = QStringLiteral("NADIE");
    Vadoza::marco(f).DatosUsuario();
    EXPECT_FALSE(Vadoza::menus(f).TbarImpBotones[3]->isEnabled());
    EXPECT_EQ(Vadoza::menus(f).TbarImpBotones[3]->toolTip(), QStringLiteral("Usuario: NADIE(Inexistente)"));
    EXPECT_FALSE(Vadoza::lineas(f).area.mModificaPrecio || Vadoza::lineas(f).area.mPermiteDescuentos ||
                 Vadoza::totales(f).mPermiteRecargos);
}

TEST(FrmMvVadozaMarco, ActivarFueraDelPuntoDeVentaNoLimpiaLaPantalla)
{
    FormularioDelMarco m;
    FrmMvVadoza &f = m.f;
    // A filled header puts the form in the state that an activation at the point of sale would
    // tidy up.
    Vadoza::encabezado(f).txtfields[0]->setText(QStringLiteral("100"));
    Vadoza::menus(f).TbrCargaCpte->setVisible(true);
    Vadoza::marco(f).Form_Activate();
    // The pending account validation is still waiting, because activation consumes it only at the
    // point of sale.
    EXPECT_TRUE(Vadoza::marco(f).estado.mValidarCuentaAlActivar);
    // isHidden() is used because the window is never shown here, and isVisible() would be false
    // whatever the activation did.
    EXPECT_FALSE(Vadoza::menus(f).TbrCargaCpte->isHidden());
}

} // namespace

namespace {

// The totals by group read the group descriptions from a table, so this test needs the database
// that the other tab tests do without.
class TotalizadorEnBase : public prueba::ConEsquema {};

// Whether a cell of the grid holds the text (a group row reads "code-description").
bool contiene(const GrillaFlex &g, const QString &texto)
{
    // Every row and column is searched, headings included, and part of a cell's text is enough, so
    // the group code before the description does not matter.
    for (int r = 0; r < g.Rows(); ++r)
        for (int c = 0; c < g.Cols(); ++c)
            if (g.TextMatrix(r, c).contains(texto))
                return true;
    return false;
}

TEST_F(TotalizadorEnBase, LaPestanaTresRehaceLosTotalesPorRubroEnCadaClick)
{
    // Two groups exist from the start, but only those used by a line may appear in the totals.
    ejecutar(*db,
             QStringLiteral("INSERT INTO V_TA_Rubros (IdRubro, DESCRIPCION) VALUES ('   1', 'Bulones')"));
    ejecutar(*db,
             QStringLiteral("INSERT INTO V_TA_Rubros (IdRubro, DESCRIPCION) VALUES ('   2', 'Tuercas')"));
    FormularioDelMarco m;
    FrmMvVadoza &f = m.f;
    GrillaFlex &g = Vadoza::lineas(f).area.MSFlexGrid2;
    lineas(g, 1, 0, 3);
    // The group code is written padded to four characters, as in the table, so that its
    // description is found.
    g.setTextMatrix(1, ColArticulo::Rubro, QStringLiteral("   1"));
    Vadoza::lineas(f).SSTab1->setCurrentIndex(3);
    EXPECT_TRUE(contiene(Vadoza::totales(f).MSFlexGrid4, QStringLiteral("Bulones")));
    // No line uses the second group yet, so its description must be absent.
    EXPECT_FALSE(contiene(Vadoza::totales(f).MSFlexGrid4, QStringLiteral("Tuercas")));

    lineas(g, 2, 0, 3);
    g.setTextMatrix(1, ColArticulo::Rubro, QStringLiteral("   1"));
    g.setTextMatrix(2, ColArticulo::Rubro, QStringLiteral("   2"));
    // Qt signals a tab change only when the index differs, so the test leaves tab 3 before
    // selecting it again.
    Vadoza::lineas(f).SSTab1->setCurrentIndex(0);
    Vadoza::lineas(f).SSTab1->setCurrentIndex(3);
    // The new group appears only if the totals were rebuilt and not kept from the first visit.
    EXPECT_TRUE(contiene(Vadoza::totales(f).MSFlexGrid4, QStringLiteral("Tuercas")));
}

} // namespace

namespace {

TEST(FrmMvVadozaMarco, ActivarEnElPuntoDeVentaLimpiaLaPantallaYValidaLaCuentaUnaVez)
{
    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    Vadoza::marco(f).estado.pLlamadaInterna = true;
    Ventas::EntornoCarga e = prueba::entornoDeFacturasYRemitos();
    // Only the mode key of this machine has a value; other keys answer one space. Case is ignored
    // because the key is built with the machine name, given below in lower case.
    e.cfg = [](const QString &k) {
        return k.compare(QLatin1String("ModoTpv_CAJA1"), Qt::CaseInsensitive) == 0 ? QStringLiteral("P")
                                                                                   : QStringLiteral(" ");
    };
    // The document types hold their own copy of the configuration function, so it must be replaced
    // there as well.
    e.tipos.cfg = e.cfg;
    e.nombreMaquina = QStringLiteral("caja1");
    Vadoza::marco(f).Load(e);
    // Outside this mode activation does none of the work checked below, so the test stops if the
    // setting was not taken.
    ASSERT_TRUE(Vadoza::marco(f).EsModoTrabajoTPV());
    int validaciones = 0;
    // The validation is replaced by a counter that accepts the account and fails the test if it is
    // called for a field other than 0.
    Vadoza::marco(f).estado.seams.CampoValida = [&](int campo) {
        EXPECT_EQ(campo, 0);
        ++validaciones;
        return true;
    };
    Vadoza::marco(f).estado.mValidarCuentaAlActivar = true;
    // The check box and the toolbar start opposite to the expected result, so the checks prove
    // that activation changed them.
    Vadoza::lineas(f).ChkCodigoBarra->setChecked(false);
    Vadoza::menus(f).TbrCargaCpte->setVisible(true);
    Vadoza::encabezado(f).txtfields[0]->setText(QStringLiteral("100"));
    // The first activation validates the account and clears the flag; the second finds it cleared,
    // so the count stays at 1.
    Vadoza::marco(f).Form_Activate();
    Vadoza::marco(f).Form_Activate();
    EXPECT_EQ(validaciones, 1);
    EXPECT_FALSE(Vadoza::marco(f).estado.mValidarCuentaAlActivar);
    EXPECT_TRUE(Vadoza::lineas(f).ChkCodigoBarra->isChecked());
    EXPECT_TRUE(Vadoza::menus(f).TbrCargaCpte->isHidden());
    // These are actions, whose visibility is a setting of their own, so it can be checked although
    // the window is not shown.
    EXPECT_FALSE(Vadoza::menus(f).TbarImpBotones[1]->isVisible() ||
                 Vadoza::menus(f).TbarImpBotones[2]->isVisible());
    EXPECT_TRUE(Vadoza::menus(f).TbarImpBotones[0]->isVisible());
}

} // namespace
