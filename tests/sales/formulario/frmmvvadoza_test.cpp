// The sales form offscreen: the load fills the type combo and the caption follows the selection;
// the controls the start-up sets, the line area on its tabs, the print buttons of each type, the
// tab order of the settings, the type shortcuts; the quick-entry strips keep their places after
// any resize; the viewer opens the form as another form does.
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_grabacion.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/formulario/frmmvvadoza_menus.h"
#include "sales/formulario/frmmvvadoza_totales.h"

#include "controls/busquedacodigo.h"
#include "controls/utiljix.h"
#include "document/grilla/area_lineas_vista.h"
#include "document/grilla/grilla_flex_vista.h"
#include "lookup/geometria_twips.h"
#include "platform/ini.h"
#include "sales/entorno_formulario_prueba.h"
#include "sales/formulario/acciones_visor_ventas.h"
#include "sales/formulario/barra_documento_ventana.h"
#include "startup/arranque.h"
#include "startup/barra_estado_ui.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "support/dialogos_prueba.h"
#include "util/globales.h"
#include "viewer/frmfcrmpendientes.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Selecting a row is what applies a type: after Load the state already answers FC while the
// caption keeps its placeholder, and only the change to row 1 raises the cash-invoice flag and
// rewrites the window title.
TEST(FrmMvVadoza, LaCargaLlenaElComboYElTituloSigueLaSeleccion)
{
    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    // Set ahead of Load, so the form starts as one opened by another form; the viewer test at the
    // end of the file expects the same flag.
    Vadoza::marco(f).estado.pLlamadaInterna = true;
    Vadoza::marco(f).Load(prueba::entornoDeFacturasYRemitos());
    // Stops the test when there are fewer than two types, because row 1 is selected below.
    ASSERT_GE(Vadoza::encabezado(f).CmbTC->count(), 2);
    EXPECT_EQ(Vadoza::marco(f).estado.FNTC(), QStringLiteral("FC"));
    EXPECT_EQ(Vadoza::encabezado(f).lblTC->text(), QStringLiteral("...")); // a blank document applies nothing
    Vadoza::encabezado(f).CmbTC->setCurrentIndex(1);
    EXPECT_TRUE(Vadoza::marco(f).estado.mEsFacturaContado);
    EXPECT_TRUE(Vadoza::ventana(f).windowTitle().endsWith(QStringLiteral("FACTURA CONTADO")));
    // Exactly one line break, so the company label holds two lines of text.
    EXPECT_EQ(Vadoza::encabezado(f).LblEmpresa[2]->text().count(QStringLiteral("\r\n")), 1);
}

// The form opens within the free area of the screen it opens on.
TEST(FrmMvVadoza, AbreDentroDeSuPantalla)
{
    // Neither Load nor show runs here, so the size measured is the one the form gets at creation.
    Vadoza::Formulario fPropio = Vadoza::crear();
    QWidget &w = Vadoza::ventana(*fPropio);
    ASSERT_NE(w.screen(), nullptr);
    const QSize libre = w.screen()->availableGeometry().size();
    EXPECT_LE(w.width(), libre.width());
    EXPECT_LE(w.height(), libre.height());
}

// Positions are in twips, 15 to the pixel. The strip tops must come back exactly: 520 is not a
// multiple of 15, so a value rebuilt from whole pixels would read 510 or 525.
TEST(FrmMvVadoza, TirasDeIngresoEnSuLugarTrasCadaCambioDeTamano)
{
    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    // Qt holds back the resize event of a hidden widget until it is shown, so the form must be
    // visible for each resize below to take effect at once.
    Vadoza::ventana(f).show();
    // The first size is below the minimum: 400 x 300 pixels are 6000 x 4500 twips, and the form
    // must stay at 9450 x 8055 or more, that is 630 x 537 pixels. Growing and then shrinking again
    // would reveal any drift that adds up between resizes.
    for (const QSize s : {QSize(400, 300), QSize(1200, 900), QSize(700, 600)}) {
        Vadoza::ventana(f).resize(s);
        EXPECT_EQ(GeometriaTwips::Left(Vadoza::lineas(f).FrmMarca), 840);
        EXPECT_EQ(GeometriaTwips::Top(Vadoza::lineas(f).FrmMarca), 2520);
        EXPECT_EQ(GeometriaTwips::Left(Vadoza::lineas(f).FrmCB), 840);
        EXPECT_EQ(GeometriaTwips::Top(Vadoza::lineas(f).FrmCB), 520);
        EXPECT_GE(Vadoza::ventana(f).width() * 15, 9450);
        EXPECT_GE(Vadoza::ventana(f).height() * 15, 8055);
    }
}

// The load with settings and a workstation name of the test.
Ventas::EntornoCarga entornoCon(const QHash<QString, QString> &ajustes)
{
    Ventas::EntornoCarga e = prueba::entornoDeFacturasYRemitos();
    // The settings are captured by value because the function object outlives this call. A key
    // that was not given reads as a single space, not as an empty string, so code that reads
    // settings has to trim before testing for blank.
    e.cfg = [ajustes](const QString &k) { return ajustes.value(k, QStringLiteral(" ")); };
    // Must follow the assignment above: it copies the function, so the type list and the form read
    // the same settings.
    e.tipos.cfg = e.cfg;
    e.tipos.tieneLetras = [](const QString &tc) { return tc == QLatin1String("NP"); };
    // Lower case on purpose for the tests: the setting for this workstation is looked up as
    // CAJA1_..., so the name has to be upper-cased on the way.
    e.nombreMaquina = QStringLiteral("caja1");
    return e;
}

// One loaded form is checked for what the start-up hides or disables, for how the line area is
// spread over the tabs, and for the objects and flags its parts share. A second form with another
// command line then shows that the extra controls depend on the parameter.
TEST(FrmMvVadoza, ControlesDelArranqueYAreaDeLineasEnSusPestanas)
{
    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    Vadoza::marco(f).estado.pLlamadaInterna = true;
    // Two parameters in one line, separated by a semicolon. It has to be in the state before Load
    // for the checks below to see its effect.
    Vadoza::marco(f).estado.gLineaDeComando = QStringLiteral("@ParametroAdicional=RemitoTR;@TC=REC|");
    Vadoza::marco(f).Load(entornoCon({}));
    EXPECT_FALSE(Vadoza::menus(f).UtilJix1->NuevoVisible().CBool());
    EXPECT_FALSE(Vadoza::menus(f).UtilJix1->BorrarVisible().CBool());
    EXPECT_FALSE(Vadoza::menus(f).UtilJix1->ReporteEnabled().CBool());
    EXPECT_FALSE(Vadoza::menus(f).UtilJix1->ConsultaEnabled().CBool()); // the type's click disables it
    // The window is never shown, so isVisible would be false for every child widget. isVisibleTo
    // tells whether the control would appear if the form did.
    EXPECT_FALSE(Vadoza::encabezado(f).BusquedaCodigo1->isVisibleTo(&f));
    EXPECT_FALSE(Vadoza::lineas(f).BusquedaCodigo2->isVisibleTo(&f));
    // "RemitoTR": the deliveries menu and the eighth pending button; "@TC=REC": the state.
    EXPECT_TRUE(Vadoza::menus(f).mnuFacturasTr->isVisible());
    // An action keeps its own visible property, so it can be asked directly even though the window
    // is hidden.
    EXPECT_TRUE(Vadoza::menus(f).TbrCargaCpteBotones[7]->isVisible());
    EXPECT_TRUE(Vadoza::grabacion(f).Label9->isVisibleTo(&f));
    EXPECT_TRUE(Vadoza::grabacion(f).CmbEstado->isVisibleTo(&f));
    EXPECT_FALSE(Vadoza::lineas(f).lblDetalle->isVisibleTo(&f));
    // Without a command line the same types start on FC, as the first test shows; the parameters
    // move the starting type to RM.
    EXPECT_EQ(Vadoza::marco(f).estado.FNTC(), QStringLiteral("RM"));

    // Four tabs, each line grid with its editor on its own; both status bars.
    ASSERT_EQ(Vadoza::lineas(f).SSTab1->count(), 4);
    // The ampersand marks the keyboard mnemonic and is part of the stored tab text.
    EXPECT_EQ(Vadoza::lineas(f).SSTab1->tabText(3), QStringLiteral("&Totalizador"));
    // Grid and editor must have the same parent page: a child widget is placed in its parent's
    // coordinates and hidden with it, so an editor on another page would not appear over its cell.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Vadoza::lineas(f).vistaLineas->vista(i)->parentWidget(),
                  Vadoza::lineas(f).SSTab1->widget(i));
        EXPECT_EQ(Vadoza::lineas(f).vistaLineas->caja(i)->parentWidget(),
                  Vadoza::lineas(f).SSTab1->widget(i));
    }
    EXPECT_EQ(Vadoza::totales(f).vistaTotalizador->parentWidget(), Vadoza::lineas(f).SSTab1->widget(3));
    // Compares addresses: the line area must write to the very bar the form shows, not to a copy.
    EXPECT_EQ(Vadoza::lineas(f).area.StatB, &Vadoza::marco(f).StatB->barra());
    // One error flag and one final-validation flag, the line area's.
    Vadoza::lineas(f).area.mHayError = true;
    // The two flags are tested in opposite directions, one written through the line area and read
    // from the state, the other the reverse, so a one-way copy would not pass.
    EXPECT_TRUE(Vadoza::marco(f).estado.mHayError);
    Vadoza::marco(f).estado.mValidacionFinal = true;
    EXPECT_TRUE(Vadoza::lineas(f).area.mValidacionFinal);
    EXPECT_EQ(Vadoza::marco(f).StatB->barra().Panels(2).Text, QStringLiteral("Items:"));
    EXPECT_NE(Vadoza::marco(f).sbStatusBar, nullptr);
    // Checked before indexing, since reading element 7 of a shorter vector is undefined.
    ASSERT_EQ(Vadoza::encabezado(f).txtfields.size(), 35u);
    EXPECT_EQ(Vadoza::encabezado(f).txtfields[7]->property("DataField").toString(),
              QStringLiteral("SUCURSAL"));

    // Without "RemitoTR" they stay hidden.
    Vadoza::Formulario gPropio = Vadoza::crear();
    // The first form is still alive here, so this also shows that what one form's parameters
    // reveal does not spread to another.
    FrmMvVadoza &g = *gPropio;
    Vadoza::marco(g).estado.pLlamadaInterna = true;
    Vadoza::marco(g).estado.gLineaDeComando = QStringLiteral("@ParametroAdicional=SoloRemitos;");
    Vadoza::marco(g).Load(entornoCon({}));
    EXPECT_FALSE(Vadoza::menus(g).mnuFacturasTr->isVisible());
    EXPECT_FALSE(Vadoza::grabacion(g).Label9->isVisibleTo(&g));
}

// The INI has a print mark for FC only and a message mark for RM only. Going from FC to RM must
// therefore release button 0 and press button 4, which proves that the marks are read again for
// each type.
TEST(FrmMvVadoza, BotonesDeImpresionDelIniYCampoSucursalEnCadaTipo)
{
    QTemporaryDir carpeta;
    // Comes before the writes and the load, so that both use the temporary folder.
    Ini::fijarCarpetaPrograma(carpeta.path());
    ModGlobal::gSeccionIni = QStringLiteral("PC|OP");
    // The section name is the prefix set above joined to a suffix, PC|OP + ImpresionVadoza; the
    // key is the type code and the value 1 means pressed.
    gDLL_Inis().GuardarIni(QStringLiteral("HB316lk.INI"), QStringLiteral("PC|OPImpresionVadoza"),
                           QStringLiteral("FC"), QStringLiteral("1"));
    gDLL_Inis().GuardarIni(QStringLiteral("HB316lk.INI"), QStringLiteral("PC|OPMensajeVadoza"),
                           QStringLiteral("RM"), QStringLiteral("1"));
    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    Vadoza::marco(f).estado.pLlamadaInterna = true;
    Vadoza::marco(f).Load(entornoCon({{QStringLiteral("UsaRemitoContado"), QStringLiteral("SI")}}));
    EXPECT_EQ(Vadoza::marco(f).estado.FNTC(), QStringLiteral("FC"));
    EXPECT_TRUE(Vadoza::menus(f).TbarImpBotones[0]->isChecked());
    EXPECT_FALSE(Vadoza::menus(f).TbarImpBotones[4]->isChecked());

    // The operator picks "Remito Contado": the buttons, the caption and the point of sale follow.
    const int rmc = Ventas::ObtieneIndexTC(Vadoza::marco(f).estado.CmbTC, QStringLiteral("RM-C"));
    // The row must lie beyond the first one, so that the selection below is a real change: a combo
    // box emits no index change when the current row is chosen again.
    ASSERT_GT(rmc, 0);
    // A value other than the expected one, so the 9999 checked below can only come from the change
    // of type.
    Vadoza::encabezado(f).txtfields[7]->setText(QStringLiteral("0001"));
    Vadoza::encabezado(f).CmbTC->setCurrentIndex(rmc);
    // The item chosen is RM-C but the state answers RM: the INI marks are stored under the short
    // code, which is why the RM entry applies here.
    EXPECT_EQ(Vadoza::marco(f).estado.FNTC(), QStringLiteral("RM"));
    EXPECT_EQ(Vadoza::encabezado(f).lblTC->text(),
              QStringLiteral("...")); // the applied type is not the type chosen
    EXPECT_FALSE(Vadoza::menus(f).TbarImpBotones[0]->isChecked());
    EXPECT_TRUE(Vadoza::menus(f).TbarImpBotones[4]->isChecked());
    EXPECT_TRUE(Vadoza::ventana(f).windowTitle().endsWith(QStringLiteral("REMITO CONTADO")));
    EXPECT_EQ(Vadoza::encabezado(f).txtfields[7]->text(), QStringLiteral("9999"));
    // The program folder is global to the process and the temporary directory is deleted when this
    // test ends, so later tests must not be left pointing at it.
    Ini::fijarCarpetaPrograma(QString());
}

// The settings count places from 1 and the tab order from 0: Sec_Articulos at 5 puts MSFlexGrid2
// at index 4. The grid that takes that place also decides which tab is opened first.
TEST(FrmMvVadoza, OrdenDeTabulacionYPestanaInicialDeLosAjustes)
{
    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    Vadoza::marco(f).estado.pLlamadaInterna = true;
    Vadoza::marco(f).Load(entornoCon({{QStringLiteral("Sec_Articulos"), QStringLiteral("5")}}));
    EXPECT_EQ(Vadoza::marco(f).ordenTabulacion().TabIndex(QStringLiteral("MSFlexGrid2")), 4);
    EXPECT_EQ(Vadoza::lineas(f).SSTab1->currentIndex(), 1);
    // The order holds control names; controlDeOrden turns the one at index 4 into the actual
    // widget, the view of the second tab.
    EXPECT_EQ(Vadoza::marco(f).controlDeOrden(Vadoza::marco(f).ordenTabulacion().controles()[4]),
              Vadoza::lineas(f).vistaLineas->vista(1));

    Vadoza::Formulario gPropio = Vadoza::crear();
    FrmMvVadoza &g = *gPropio;
    Vadoza::marco(g).estado.pLlamadaInterna = true;
    // Starts on a tab that is neither the expected one nor the articles tab, so the final 0 shows
    // that Load moved the selection.
    Vadoza::lineas(g).SSTab1->setCurrentIndex(2);
    Vadoza::marco(g).Load(entornoCon({{QStringLiteral("Sec_Articulos"), QStringLiteral("5")},
                                      {QStringLiteral("Sec_Otros"), QStringLiteral("5")}}));
    EXPECT_EQ(Vadoza::marco(g).ordenTabulacion().TabIndex(QStringLiteral("MSFlexGrid3")), 4);
    // The blank document selects the first visible tab; two lines on one place leave it there.
    EXPECT_EQ(Vadoza::lineas(g).SSTab1->currentIndex(), 0);
}

TEST(FrmMvVadoza, DefectoDeLaComputadoraYAtajoDeFactura)
{
    // Declared before the form, so it is destroyed after it; the seam below keeps a reference to
    // it.
    QHash<QString, QString> grabados;
    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    Vadoza::marco(f).estado.pLlamadaInterna = true;
    Vadoza::marco(f).estado.seams.GrabaDefecto = [&grabados](const QString &k, const QString &v) {
        grabados.insert(k, v);
    };
    // The key is the upper-cased workstation name plus a fixed suffix. Its value has to win over
    // the FC that the load picks otherwise.
    Vadoza::marco(f).Load(entornoCon({{QStringLiteral("CAJA1_CUVX_CPTE_PC"), QStringLiteral("FC-C")}}));
    EXPECT_EQ(Ventas::CodigoDeItem(Vadoza::encabezado(f).CmbTC->currentText()), QStringLiteral("FC-C"));
    EXPECT_TRUE(Vadoza::marco(f).estado.mEsFacturaContado);

    // The shortcut must land on plain FC although the cash variant FC-C is selected, and it must
    // drop the cash flag too.
    Vadoza::menus(f).MnuComprobante1[0]->trigger(); // Ctrl+A
    EXPECT_EQ(Ventas::CodigoDeItem(Vadoza::encabezado(f).CmbTC->currentText()), QStringLiteral("FC"));
    EXPECT_FALSE(Vadoza::marco(f).estado.mEsFacturaContado);
    EXPECT_EQ(Vadoza::marco(f).estado.FNTC(), QStringLiteral("FC"));
    // The shortcut also stores the new default, under the same key the load read.
    EXPECT_EQ(grabados.value(QStringLiteral("CAJA1_CUVX_CPTE_PC")), QStringLiteral("FC"));
}

TEST(FrmMvVadoza, MutualesSinCuentaAvisanYCerrarCierra)
{
    DialogosDePrueba dialogos;
    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    Vadoza::ventana(f).show();
    // The answer is queued first because the box is raised and answered inside trigger().
    dialogos->responder(vbOK);
    Vadoza::menus(f)
        .TbrCargaCpteBotones[5]
        ->trigger(); // the mutual-aid plans, without their account configured
    // Guards the access to the first box below, and shows that a single warning was raised.
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(
        dialogos->vistos()[0].texto,
        QStringLiteral("Debe configurar la cuenta para Mutuales a Facturar desde configuración del sistema"));
    QString cerrar = QStringLiteral("CERRAR");
    Vadoza::menus(f).UtilJix1_click(cerrar);
    EXPECT_FALSE(Vadoza::ventana(f).isVisible());
}

TEST(AccionesVisorVentas, ElVisorAbreElFormularioComoOtroFormulario)
{
    // A value different from the one expected later, so REC can only have been written by the
    // click.
    ModGlobal::gParametroAdicional = QStringLiteral("ModificacionPedidos");
    FrmFCRmPendientes visor;
    // The unit code is the leading number of the item. It is expected below right-aligned in four
    // characters: "2" becomes three spaces and a 2.
    visor.cboUnegocio->addItem(QStringLiteral("2    SUCURSAL NORTE"));
    AccionesVisorVentas acciones;
    int cargas = 0;
    // Counts how many times an environment is asked for, which tells a reused form from a newly
    // loaded one.
    acciones.entorno = [&cargas] {
        ++cargas;
        return entornoCon({});
    };
    acciones.CmdRecepcion_Click(visor);
    FrmMvVadoza *f = acciones.formulario();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(Vadoza::marco(*f).estado.pLlamadaInterna);
    EXPECT_EQ(Vadoza::marco(*f).estado.gLineaDeComando, QStringLiteral("@ParametroAdicional=REC"));
    EXPECT_EQ(ModGlobal::gParametroAdicional, QStringLiteral("REC"));
    EXPECT_EQ(ModGlobal::gUnidadNegocio, QStringLiteral("   2"));
    EXPECT_TRUE(Vadoza::ventana(*f).isVisible());

    // While it is open a second click brings it forward; once closed the next one is a new form.
    acciones.CmdRemito_Click(visor);
    EXPECT_EQ(acciones.formulario(), f);
    // Still one load: the second click, though for another kind of document, neither loads the
    // open form again nor replaces it.
    EXPECT_EQ(cargas, 1);
    Vadoza::ventana(*f).close();
    // No event loop runs in the test, so the deletion posted by closing has to be delivered by
    // hand; until then the form object would still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(acciones.formulario(), nullptr);
    acciones.CmdRemito_Click(visor);
    ASSERT_NE(acciones.formulario(), nullptr);
    // The new form takes the parameters of the button just clicked, not those of the earlier
    // reception.
    EXPECT_TRUE(acciones.formulario()->estado.mSoloRemitos);
    EXPECT_EQ(cargas, 2);
    acciones.formulario()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
