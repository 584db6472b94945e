// The article form: its opening and blank form, the options kept per user and per machine, the keys
// and the command bar, the save's results, and the rows of reference offers.
#include "articles/maintenance/frmartalta_ui.h"

#include "controls/utiljix.h"
#include "db/modglobal_sesion.h"
#include "document/totales/clstotales.h"
#include "platform/ini.h"
#include "startup/arranque.h"
#include "startup/configuracion.h"
#include "util/globales.h"
#include "util/soporte.h"

#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "support/log_errores_prueba.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// The form with the article store in place: it counts the saves and answers as told.
class FrmArtAltaDePrueba : public FrmArtAlta {
public:
    // Every call is counted before the answer is decided, so a failed save shows in altas too. The
    // new code is left with leading blanks, and the tests expect "4711" from it, so the form has
    // to trim it.
    bool AltaArticulos() override
    {
        ++altas;
        if (guarda)
            CodArtNuevo = QStringLiteral("  4711");
        return guarda;
    }
    int altas = 0;
    bool guarda = true;
};

// Ground shared by the form's tests: a temporary program folder, a fixed INI section and user, two
// decimals and a "PIVA" of 21. Tests that need other settings add them before they build the form.
class FormularioArtAlta : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        // A fatal failure in SetUp() makes gtest skip the test body, so no form runs without its
        // folder.
        ASSERT_TRUE(programa.isValid());
        // The form writes its INI option here when it is clicked or unloaded, so the folder must
        // be set before a form exists.
        Ini::fijarCarpetaPrograma(programa.path());
        ModGlobal::gSeccionIni = QStringLiteral("PC1|ana");
        ModGlobal::gUsuarioLogeado = QStringLiteral("ANA");
        ModGlobal::gCantidadDecimales = QStringLiteral("2");
        ajuste("PIVA", "21");
    }
    void TearDown() override
    {
        // The forms are locals of the test bodies and are gone by now, so their last INI writes
        // went to the temporary folder. The path is reset here because the folder itself is
        // deleted with the fixture, after TearDown().
        Ini::fijarCarpetaPrograma(QString());
        ConEsquema::TearDown();
    }
    static void ajuste(const char *clave, const char *valor)
    {
        ModGlobal::GrabaDfg(QString::fromLatin1(clave), Valor(QString::fromLatin1(valor)));
    }
    // Reads the option straight from the file, not through the form. The section is gSeccionIni
    // followed by the option's name with nothing between them, so it must change along with the
    // value given in SetUp().
    QString ini() const
    {
        return gDLL_Inis().LeerIni(QStringLiteral("HB316lk.INI"),
                                   QStringLiteral("PC1|anaLimpiarPantallaDeArticulos"),
                                   QStringLiteral("Valor"));
    }
    // The form as the sales form's code validation opens it, with the code put in.
    static void abrir(FrmArtAlta &f, bool desdeConsulta = false)
    {
        // The origin flag and the list go in before the code. AperturaYBlanco finds list 9 already
        // replaced once this returns, so the blank form has run by then.
        f.setProperty("DesdeConsulta", desdeConsulta);
        f.setProperty("pIdLista", QStringLiteral("9"));
        f.setProperty("txtfields8", QStringLiteral("7791234567890"));
    }
    // Fills enough for a save to go through. The check boxes and the rate of 10,5 differ from the
    // blank form's unchecked boxes and 21, so a later reset can be seen.
    static void completar(FrmArtAlta &f)
    {
        f.txtFields[FrmArtAlta::Descripcion]->setText(QStringLiteral("GALLETITAS"));
        f.txtFields[FrmArtAlta::IdArticulo]->setText(QStringLiteral("4711"));
        f.txtFields[FrmArtAlta::Costo]->setText(QStringLiteral("100"));
        f.TxtDesc[0]->setText(QStringLiteral("ALMACEN"));
        f.TxtDesc[2]->setText(QStringLiteral("UNIDAD"));
        f.ChkFields[0]->setChecked(true);
        f.ChkFields[1]->setChecked(true);
        f.txtFields[FrmArtAlta::TasaIVA]->setText(QStringLiteral("10,5"));
    }

    QTemporaryDir programa;
};

TEST_F(FormularioArtAlta, AperturaYBlanco)
{
    db->gCnn().Execute(QStringLiteral("INSERT INTO V_MA_PRECIOSCAB (IDLISTA, NOMBRE) VALUES (?, ?)"),
                       {Valor(QStringLiteral("   2")), Valor(QStringLiteral("MAYORISTA"))});
    // The setting holds "2" while the table holds the key padded as "   2". The label must still
    // find the name MAYORISTA.
    ajuste("Cuvx_ListaPR", "2");
    // Each letter group of this pattern is four long, and the length read is 4. With the setting
    // blank, the second form falls back to 5.
    ajuste("TIPOEAN", "2PPPPcccc");
    FrmArtAlta f;
    abrir(f);
    EXPECT_EQ(f.txtFields[FrmArtAlta::Codigo]->text(), QStringLiteral("7791234567890"));
    EXPECT_EQ(f.pIdLista, QStringLiteral("2")); // the blank form replaced the opener's list
    EXPECT_EQ(f.LblLista->text(), QStringLiteral("Lista: 2 MAYORISTA"));
    EXPECT_EQ(f.txtFields[FrmArtAlta::TasaIVA]->text(), QStringLiteral("21"));
    EXPECT_EQ(f.LargoCodigoBalanza, 4);
    EXPECT_FALSE(f.Label1->isHidden());
    EXPECT_TRUE(f.txtFields[FrmArtAlta::Precio]->isHidden());
    EXPECT_TRUE(f.txtFields[FrmArtAlta::Utl_P1]->isHidden());
    EXPECT_TRUE(f.lblPreciosIva->isHidden());
    EXPECT_FALSE(f.ChkLimpiar->isChecked()); // no INI key
    EXPECT_FALSE(f.ChkBaseMaestra->isChecked());

    // Retail, VAT-inclusive master, web service set, scale type blank, the purchases program.
    ajuste("RETAIL", "si");
    ajuste("MaestroArticuloConIva", "SI");
    ajuste("WSArticulos", "http://ws");
    ajuste("TIPOEAN", "");
    // With the test's own executable registered as the purchases program, the label reads COMPRA
    // and the list is empty, although "Cuvx_ListaPR" still holds 2.
    ProgramasSuite::fijarProgramaCompras(ToziJix2::NombreEjecutable());
    FrmArtAlta g;
    abrir(g, true);
    EXPECT_TRUE(g.Label1->isHidden());
    EXPECT_FALSE(g.txtFields[FrmArtAlta::Precio]->isHidden());
    EXPECT_TRUE(g.txtFields[FrmArtAlta::Precio]->isEnabled());
    EXPECT_FALSE(g.txtFields[FrmArtAlta::Utl_P1]->isHidden());
    EXPECT_FALSE(g.lbRubro4->isHidden());
    EXPECT_FALSE(g.lblPreciosIva->isHidden());
    EXPECT_TRUE(g.MaestroConIva);
    EXPECT_TRUE(g.ChkBaseMaestra->isChecked());
    EXPECT_EQ(g.LargoCodigoBalanza, 5);
    EXPECT_EQ(g.LblLista->text(), QStringLiteral("Lista: COMPRA"));
    EXPECT_TRUE(g.pIdLista.isEmpty());
}

TEST_F(FormularioArtAlta, ElIvaDelBlancoSigueAlUltimoArticulo)
{
    FrmArtAlta f;
    abrir(f);
    EXPECT_EQ(f.txtFields[FrmArtAlta::TasaIVA]->text(), QStringLiteral("21"));
    // A loaded article leaves its rate for the next blank form, in this window and the next one.
    ArticuloAlta::AlicuotaIVADefecto = Moneda::desdeTexto(QStringLiteral("10,5"));
    f.Inicializa();
    EXPECT_EQ(f.txtFields[FrmArtAlta::TasaIVA]->text(), QStringLiteral("10,5"));
    // "PIVA" still holds 21, so the 10,5 of a newly built form can only come from the static
    // AlicuotaIVADefecto, which outlives each window.
    FrmArtAlta g;
    abrir(g);
    EXPECT_EQ(g.txtFields[FrmArtAlta::TasaIVA]->text(), QStringLiteral("10,5"));
}

TEST_F(FormularioArtAlta, MantenerValoresAlGrabar)
{
    for (const bool mantener : {false, true}) {
        SCOPED_TRACE(mantener);
        FrmArtAlta f;
        abrir(f);
        f.ChkLimpiar->setChecked(mantener);
        completar(f);
        // Set by hand, this puts the form in the state of a save under way, so Inicializa() acts
        // as it does after saving without an article being stored.
        f.Grabando = true;
        f.UltimoCosto = Moneda(100);
        f.Inicializa();
        EXPECT_TRUE(f.txtFields[FrmArtAlta::IdArticulo]->text().isEmpty());
        // The expectation is inverted: with mantener true, isEmpty() must be false. Description,
        // bar code and cost follow the option, while the article code above is emptied in both
        // rounds.
        EXPECT_EQ(f.txtFields[FrmArtAlta::Descripcion]->text().isEmpty(), !mantener);
        EXPECT_EQ(f.txtFields[FrmArtAlta::Codigo]->text().isEmpty(), !mantener);
        EXPECT_EQ(f.txtFields[FrmArtAlta::Costo]->text().isEmpty(), !mantener);
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(f.TxtDesc[std::size_t(i)]->text().isEmpty()) << i;
        // From here on the option makes no difference: the flags are cleared, the rate goes back
        // from 10,5 to 21, and the saving state and last cost are reset.
        EXPECT_FALSE(f.ChkFields[0]->isChecked());
        EXPECT_FALSE(f.ChkFields[1]->isChecked());
        EXPECT_EQ(f.txtFields[FrmArtAlta::TasaIVA]->text(), QStringLiteral("21"));
        EXPECT_FALSE(f.Grabando);
        EXPECT_EQ(f.UltimoCosto, Moneda());
    }
}

TEST_F(FormularioArtAlta, OpcionesGuardadas)
{
    {
        // The inner scope destroys this form before the table is read, so what it saves on
        // unloading is already there for the query and for the next form.
        FrmArtAlta f;
        abrir(f);
        // click() emits Qt's clicked signal, which setChecked() does not, and the INI value
        // changes at once. Three clicks give 1, 0, 1 and leave the option on for the second form.
        f.ChkLimpiar->click();
        EXPECT_EQ(ini(), QStringLiteral("1"));
        f.ChkLimpiar->click();
        EXPECT_EQ(ini(), QStringLiteral("0"));
        f.ChkLimpiar->click();
        // Each of the four options is saved for the user at its click.
        f.ChkBuscarImagen->click();
        f.ChkOrdenDP->click();
        f.ChkControlPrecios->setChecked(true); // set without a click: not saved
    }
    const auto guardadas =
        filas(QStringLiteral("SELECT NOMBRE, VALOR FROM TA_CONFIG_FORM WHERE FORMULARIO = "
                             "'FrmArtAlta' AND USUARIO = 'ANA' AND NOMBRE = 'ChkOrdenDP'"));
    // The option was saved at its click and again at the unload, yet it has one row: a second save
    // replaces the value instead of adding to it.
    ASSERT_EQ(guardadas.size(), 1);
    EXPECT_EQ(guardadas[0][QStringLiteral("VALOR")].texto(), QStringLiteral("1"));

    // The next opening reads the INI option and, at activation, the user's four options.
    FrmArtAlta g;
    abrir(g);
    EXPECT_TRUE(g.ChkLimpiar->isChecked());
    EXPECT_FALSE(g.ChkOrdenDP->isChecked());
    // Called by hand because this form is never shown. The check just before it proves that
    // opening alone does not load the user's options.
    g.Form_Activate();
    EXPECT_TRUE(g.ChkBuscarImagen->isChecked());
    EXPECT_TRUE(g.ChkOrdenDP->isChecked());
    EXPECT_TRUE(g.ChkControlPrecios->isChecked()); // the unload saved every control
    EXPECT_FALSE(g.ChkBaseMaestra->isChecked());
}

TEST_F(FormularioArtAlta, OpcionSinNumeroEnElIni)
{
    // The stored value is text where 0 or 1 is expected. It must count as unchecked and must not
    // stop the form from opening.
    gDLL_Inis().GuardarIni(QStringLiteral("HB316lk.INI"), QStringLiteral("PC1|anaLimpiarPantallaDeArticulos"),
                           QStringLiteral("Valor"), QStringLiteral("si"));
    FrmArtAlta f;
    abrir(f);
    EXPECT_FALSE(f.ChkLimpiar->isChecked());
}

TEST_F(FormularioArtAlta, TeclasYBarra)
{
    FrmArtAltaDePrueba f;
    // Opened as from the menu, because the form then stays open after a save and the later keys
    // still have a window to act on.
    abrir(f, true);
    f.show();
    ASSERT_EQ(f.UtilJix1->count(), 3);
    const char *const items[][3] = {{"CONSULTAR", "Consultar", "F5 Consultar"},
                                    {"CANCELAR", "Cancelar", "ESC Cancelar"},
                                    {"GRABAR", "Grabar", "F2 Grabar"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f.UtilJix1->item(i).key, QLatin1String(items[i][0]));
        EXPECT_EQ(f.UtilJix1->item(i).caption, QLatin1String(items[i][1]));
        EXPECT_EQ(f.UtilJix1->item(i).tooltip, QLatin1String(items[i][2]));
    }

    completar(f);
    // The keys are sent to different boxes throughout this test, since the form must answer them
    // whichever box has the focus.
    QTest::keyClick(f.txtFields[FrmArtAlta::Descripcion], Qt::Key_F2);
    EXPECT_EQ(f.altas, 1);
    // The save just made blanked the form, and a blank description would stop the next one before
    // it reached AltaArticulos().
    completar(f);
    // The bar's key is "GRABAR", so lower case must match as well. A key that is not on the bar
    // does nothing.
    f.UtilJix1_click(QStringLiteral("grabar"));
    EXPECT_EQ(f.altas, 2);
    f.UtilJix1_click(QStringLiteral("OTRA"));
    EXPECT_EQ(f.altas, 2);

    // F7 keeps the bar code and empties the rest; F5 runs no save.
    completar(f);
    f.txtFields[FrmArtAlta::Codigo]->setText(QStringLiteral("123"));
    QTest::keyClick(f.txtFields[FrmArtAlta::Costo], Qt::Key_F7);
    EXPECT_EQ(f.txtFields[FrmArtAlta::Codigo]->text(), QStringLiteral("123"));
    EXPECT_TRUE(f.txtFields[FrmArtAlta::Descripcion]->text().isEmpty());
    QTest::keyClick(f.txtFields[FrmArtAlta::Codigo], Qt::Key_F5);
    EXPECT_EQ(f.altas, 2);
    EXPECT_TRUE(f.isVisible());

    // Esc: cancelled, closed and unloaded (the INI option written).
    f.pAceptar = true;
    QTest::keyClick(f.txtFields[FrmArtAlta::Codigo], Qt::Key_Escape);
    EXPECT_FALSE(f.pAceptar);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(ini(), QStringLiteral("0"));
}

TEST_F(FormularioArtAlta, ResultadoDeLaGrabacion)
{
    // One row per way of saving: how the form was opened, whether it has a description and what
    // the store answers, then the expected number of store calls, acceptance and visibility.
    struct CasoGrabacionArtAlta {
        const char *nombre;
        bool desdeConsulta;
        bool descripcion;
        bool guarda;
        int altas;
        bool aceptado;
        bool visible;
    };
    // Opened from the code validation, the form closes whatever the result; opened from the menu,
    // it stays. Acceptance depends on the save alone.
    const CasoGrabacionArtAlta casos[] = {
        {"desde la validacion, grabado", false, true, true, 1, true, false},
        {"desde la validacion, no grabado", false, true, false, 1, false, false},
        {"desde la validacion, sin descripcion", false, false, true, 0, false, false},
        {"desde el menu, grabado", true, true, true, 1, true, true},
        {"desde el menu, no grabado", true, true, false, 1, false, true},
    };
    for (const CasoGrabacionArtAlta &c : casos) {
        SCOPED_TRACE(c.nombre);
        FrmArtAltaDePrueba f;
        abrir(f, c.desdeConsulta);
        f.show();
        completar(f);
        if (!c.descripcion)
            f.txtFields[FrmArtAlta::Descripcion]->setText(QStringLiteral("  "));
        f.guarda = c.guarda;
        f.CmdAlta_Click();
        EXPECT_EQ(f.altas, c.altas);
        EXPECT_EQ(f.pAceptar, c.aceptado);
        EXPECT_EQ(f.isVisible(), c.visible);
        if (c.aceptado) {
            EXPECT_EQ(f.CodArtNuevo, QStringLiteral("4711"));
            EXPECT_EQ(f.LblProceso->text(), QStringLiteral("Se ha grabado correctamente el articulo 4711"));
            EXPECT_TRUE(f.txtFields[FrmArtAlta::Descripcion]->text().isEmpty()); // the blank form ran
            EXPECT_FALSE(f.Grabando);
        } else {
            EXPECT_TRUE(f.CodArtNuevo.isEmpty());
            EXPECT_TRUE(f.LblProceso->text().isEmpty());
            EXPECT_FALSE(f.txtFields[FrmArtAlta::Costo]->text().isEmpty()); // what was typed stays
            // A save that fails or never starts leaves this flag set; it is the blank form after a
            // good save that clears it.
            EXPECT_TRUE(f.Grabando);
        }
    }
}

// F2 stores the new article with the next code, and its row is replayed on the group's databases
// with its quoted key.
class FrmArtAltaReplica : public FrmArtAlta {
public:
    // Records the key instead of replaying the row, so the real AltaArticulos() can run without
    // the group's databases. An empty list means no save got as far as the replay.
    void ReplicaArticulo(const QString &clave) override { claves << clave; }
    QStringList claves;
};

TEST_F(FormularioArtAlta, GrabarGuardaElArticuloYLoReplica)
{
    FrmArtAltaReplica f;
    abrir(f, true);
    completar(f);
    f.CmdAlta_Click();
    EXPECT_TRUE(f.pAceptar);
    // The table is empty, so the next code is 1. The 4711 that completar() typed in the article
    // box is not used.
    EXPECT_EQ(f.CodArtNuevo, QStringLiteral("1"));
    // The replay gets the key in its stored form, formatted to 25, and not the short code shown to
    // the user.
    EXPECT_EQ(f.claves, QStringList{ToziJix2::CodigoFormateado(QStringLiteral("1"), 25)});
    const auto filas =
        prueba::filasDe(db->gCnn(), QStringLiteral("SELECT CODIGOBARRA, PESABLE FROM V_MA_ARTICULOS"));
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(filas[0].value(QStringLiteral("CODIGOBARRA")).textoNoNulo().trimmed(),
              QStringLiteral("7791234567890"));
}

// A word in the cost: the conversion message names the field, nothing is saved and the form keeps
// what was typed.
TEST_F(FormularioArtAlta, UnaPalabraEnElCostoNoGraba)
{
    DialogosDePrueba dialogos;
    // The answer is queued before the click, because the message appears while CmdAlta_Click() is
    // still running.
    dialogos->responder(vbOK);
    FrmArtAltaReplica f;
    abrir(f, true);
    completar(f);
    f.txtFields[FrmArtAlta::Costo]->setText(QStringLiteral("cien"));
    f.CmdAlta_Click();
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Error en conversion de datos"));
    EXPECT_TRUE(dialogos->ultimo().texto.contains(QStringLiteral("Costo")))
        << dialogos->ultimo().texto.toStdString();
    EXPECT_FALSE(f.pAceptar);
    EXPECT_EQ(f.txtFields[FrmArtAlta::Costo]->text(), QStringLiteral("cien"));
    EXPECT_TRUE(f.claves.isEmpty());
    EXPECT_TRUE(prueba::filasDe(db->gCnn(), QStringLiteral("SELECT * FROM V_MA_ARTICULOS")).isEmpty());
}

TEST_F(FormularioArtAlta, PrecioEnElFormulario)
{
    ajuste("MaestroArticuloConIva", "SI");
    FrmArtAlta f;
    abrir(f);
    f.txtFields[FrmArtAlta::Costo]->setText(QStringLiteral("200"));
    f.txtFields[FrmArtAlta::Utl_P1]->setText(QStringLiteral("50"));
    // 200 plus 50 % is 300, and 21 % VAT makes 363. The margin comes from the box: the 99 passed
    // as the second argument has no effect on the price.
    f.CalcularPrecioUtilidad(QStringLiteral("Utl_P1"), QStringLiteral("99"), true);
    EXPECT_EQ(f.txtFields[FrmArtAlta::Precio]->text(), QStringLiteral("363,00"));
    EXPECT_EQ(f.UltimoPrecio, Moneda(363));
    f.txtFields[FrmArtAlta::Precio]->setText(QStringLiteral("242"));
    // The other way round: 242 without 21 % VAT is 200, which equals the cost, so the margin is 0.
    f.CalcularPrecioUtilidad(QStringLiteral("Precio"), QString(), false);
    EXPECT_EQ(f.txtFields[FrmArtAlta::Utl_P1]->text(), QStringLiteral("0"));
    EXPECT_EQ(f.UltimaUtilidad, Moneda());
    // Exempt: no VAT. A VAT box at 0 computes with "PIVA" and stays 0.
    f.ChkFields[0]->setChecked(true);
    f.txtFields[FrmArtAlta::Utl_P1]->setText(QStringLiteral("50"));
    // The cost is still 200 and the margin 50 again, so without VAT the price stops at 300.
    f.CalcularPrecioUtilidad(QStringLiteral("Costo"), QString(), false);
    EXPECT_EQ(f.txtFields[FrmArtAlta::Precio]->text(), QStringLiteral("300,00"));
    f.ChkFields[0]->setChecked(false);
    f.txtFields[FrmArtAlta::TasaIVA]->setText(QStringLiteral("0"));
    f.CalcularPrecioUtilidad(QStringLiteral("Costo"), QString(), false);
    // 300 plus the 21 % of "PIVA" gives 363 again, so a rate of 0 is not a way to leave VAT out;
    // the exempt box is.
    EXPECT_EQ(f.txtFields[FrmArtAlta::Precio]->text(), QStringLiteral("363,00"));
    EXPECT_EQ(f.txtFields[FrmArtAlta::TasaIVA]->text(), QStringLiteral("0"));
}

TEST_F(FormularioArtAlta, FilasDeOfertas)
{
    FrmArtAlta f;
    ArticuloAlta::OfertaReferencia o;
    o.Fecha = QDate(2025, 1, 15);
    o.Comercio = QStringLiteral("SUPER UNO");
    o.Precio = Moneda();
    // Availability and quantity are independent: the row shows "NO" next to a quantity of 4.
    o.Disponible = false;
    o.CantidadDisponible = 4;
    o.URL = QStringLiteral("https://super.example/p/1");
    f.AddGetPriceListItem(f.ListView1, o);
    // A negative price keeps its sign after the currency symbol and is filled to two decimals, "$
    // -12,50".
    o.Precio = Moneda::desdeTexto(QStringLiteral("-12,5"));
    o.Disponible = true;
    f.AddGetPriceListItem(f.ListView1, o);
    ASSERT_EQ(f.ListView1->topLevelItemCount(), 2);
    const QTreeWidgetItem *fila = f.ListView1->topLevelItem(0);
    const QStringList esperado = {QStringLiteral("SUPER UNO"), QStringLiteral("15/01/25"),
                                  QStringLiteral("$ 0,00"),    QStringLiteral("4"),
                                  QStringLiteral("NO"),        QStringLiteral("https://super.example/p/1")};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(fila->text(i), esperado[i]) << i;
    EXPECT_TRUE(fila->icon(0).isNull());
    EXPECT_EQ(f.ListView1->topLevelItem(1)->text(2), QStringLiteral("$ -12,50"));
    EXPECT_EQ(f.ListView1->topLevelItem(1)->text(4), QStringLiteral("SI"));

    // A failing step goes to the error box; Ignore goes on with the next one, Abort ends the row.
    DialogosDePrueba dialogos;
    // The null date makes the date step fail. The row and its shop name are already in the list by
    // then, so both answers leave a row behind.
    o.Fecha = QDate();
    dialogos->responder(vbIgnore);
    f.AddGetPriceListItem(f.ListView1, o);
    EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("AddGetPriceListItem")));
    fila = f.ListView1->topLevelItem(2);
    // After Ignore only the date column stays empty, and the row is filled through to its last
    // column.
    EXPECT_TRUE(fila->text(1).isEmpty());
    EXPECT_EQ(fila->text(5), o.URL);
    dialogos->responder(vbAbort);
    f.AddGetPriceListItem(f.ListView1, o);
    fila = f.ListView1->topLevelItem(3);
    EXPECT_EQ(fila->text(0), o.Comercio);
    // After Abort the steps beyond the date are not run, so the price is missing while the shop
    // name stays.
    EXPECT_TRUE(fila->text(2).isEmpty());
}

} // namespace
