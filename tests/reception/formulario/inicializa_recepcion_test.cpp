// The set-up of a new reception on both engines: the settings that switch tabs, boxes and captions,
// the customer account proposed, the default observation files, the number proposed by the "PR"
// book, the load's print toggle, currency and "Carga Rápida", and the status combo's completion.
#include "reception/recepcion_prueba.h"

#include "startup/carga_configuracion.h"
#include "support/fecha_servidor_prueba.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

namespace {

using prueba::ConRecepcion;

// Adds the numbering book to the shared reception fixture. Tests write the book and the settings
// first and open the form afterwards, since Form_Load and Inicializa read them.
class InicializaRecepcion : public ConRecepcion {
protected:
    // Gives letters B and A the same branch, last number and upper limit. With modifica left at
    // "NO" the form is expected to lock the number boxes.
    void libroPR(const char *letras, int ultimo, int hasta = 99999999, const char *modifica = "NO")
    {
        // Each single arg() call replaces every occurrence of the lowest marker left, so one
        // ultimo fills both %3 and one hasta both %4.
        ejecutar(*db, QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, LETRAS, MODIFICANUMERACION, "
                                     "B_SUC_DEFAULT, B_ULTIMO_NRO, B_NRO_HASTA, A_SUC_DEFAULT, A_ULTIMO_NRO, "
                                     "A_NRO_HASTA) VALUES ('PR', 0, '%1', '%2', 1, %3, %4, 1, %3, %4)")
                          .arg(QString::fromLatin1(letras), QString::fromLatin1(modifica))
                          .arg(ultimo)
                          .arg(hasta));
    }
};

TEST_F(InicializaRecepcion, SinAjustesTodasLasSolapasYLosCamposDelEquipoOcultos)
{
    libroPR("B", 1);
    auto f = formulario();
    // The load already settles the print toggle, the currency list and the quick-load tick, as
    // later tests show; tabs, captions and header boxes are checked after Inicializa.
    f->Form_Load();
    f->Inicializa();
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(f->SSTab1.Tabs[i].Visible) << i;
    EXPECT_EQ(f->Tab, 0);
    for (const char *campo : {"MATRICULA", "MODELO", "SERIE", "IdLista"})
        EXPECT_FALSE(f->Campo(QString::fromLatin1(campo)).Visible) << campo;
    // One expectation covers the four labels: it fails if any of them is visible, without telling
    // which.
    EXPECT_FALSE(f->lblMatricula.Visible || f->lblModelo.Visible || f->lblSerie.Visible ||
                 f->lblLista.Visible);
    EXPECT_FALSE(f->ChkComplementarioVisible);
    EXPECT_FALSE(f->FrmEncVisible[1]);
    EXPECT_EQ(f->lblClase.Caption, QStringLiteral("Clase"));
    EXPECT_EQ(f->SSTab1.Tabs[1].Caption, QStringLiteral("Detalle De Servicios"));
    EXPECT_EQ(f->SSTab1.Tabs[2].Caption, QStringLiteral("Detalle De Artículos"));
    EXPECT_EQ(f->SSTab1.Tabs[3].Caption, QStringLiteral("Detalle De Otros Conceptos"));
    EXPECT_EQ(f->lblEncabezadoTAB[2], QStringLiteral("Detalle De Artículos"));
    // With no VigenciaPresupuestos the period is 1, and the up-down control has to hold the same
    // value as the box.
    EXPECT_EQ(f->Texto(QStringLiteral("Vigencia")), QStringLiteral("1"));
    EXPECT_EQ(f->UpDown1Value, 1);
    EXPECT_EQ(f->lblVendedor, QStringLiteral("..."));
    // An empty grid has row 0 plus one blank row; detail lines start at row 1.
    EXPECT_EQ(f->MSFlexGrid2.Rows(), 2);
}

TEST_F(InicializaRecepcion, LosAjustesEligenSolapasCamposYTitulos)
{
    libroPR("B", 1);
    // The yes values are written here as "SI" and below as "si"; both must count.
    ajuste("NoUsaEncabezadoPresupuesto", "SI");
    ajuste("NoUsaServicios", "si");
    ajuste("PideModelo", "SI");
    // Captions are trimmed and each word is capitalised, so "  CLASE de PRECIO " becomes "Clase De
    // Precio", with the "de" raised too.
    ajuste("NombreClases", "  CLASE de PRECIO ");
    ajuste("SolapaArticulos", "repuestos usados");
    ajuste("VigenciaPresupuestos", "15");
    ajuste("UsaReferenciaPresupuestos", "SI");
    auto f = formulario();
    f->Form_Load();
    f->Inicializa();
    EXPECT_FALSE(f->SSTab1.Tabs[0].Visible);
    EXPECT_FALSE(f->SSTab1.Tabs[1].Visible);
    // With tabs 0 and 1 hidden, the current tab moves on to 2, the first one still visible,
    // instead of staying on a hidden tab.
    EXPECT_EQ(f->Tab, 2);
    EXPECT_TRUE(f->Campo(QStringLiteral("MODELO")).Visible);
    EXPECT_TRUE(f->lblModelo.Visible);
    // PideModelo brings out MODELO and its label alone; the equipment boxes do not switch as a
    // group.
    EXPECT_FALSE(f->Campo(QStringLiteral("MATRICULA")).Visible);
    EXPECT_EQ(f->lblClase.Caption, QStringLiteral("Clase De Precio"));
    EXPECT_EQ(f->SSTab1.Tabs[2].Caption, QStringLiteral("Repuestos Usados"));
    EXPECT_EQ(f->Texto(QStringLiteral("Vigencia")), QStringLiteral("15"));
    EXPECT_TRUE(f->FrmEncVisible[1]);
}

// Settings holding text where a number is expected read as 0.
TEST_F(InicializaRecepcion, UnAjusteNumericoConTextoValeCero)
{
    libroPR("B", 1);
    // "quince" reads as 0, yet the box is expected to show 1: a period of zero is raised to the
    // default.
    ajuste("VigenciaPresupuestos", "quince");
    // "nada" also reads as 0, which is not the -1 that releases the print button, so the button
    // stays pressed.
    ajuste("PRDestinoIMP", "nada");
    // "dos" gives currency 0, which matches no item; the combo then selects its first entry, index
    // 0, instead of being left without a selection.
    ajuste("MonedaVadoza", "dos");
    // Has to be set before Form_Load, which fills the currency combo.
    ModGlobal::gUsaMultilesMonedas = true;
    ejecutar(*db, QStringLiteral("INSERT INTO TA_MONEDAS (CODIGO, DESCRIPCION) VALUES ('1', 'Pesos')"));
    ejecutar(*db, QStringLiteral("INSERT INTO TA_MONEDAS (CODIGO, DESCRIPCION) VALUES ('2', 'Dolares')"));
    auto f = formulario();
    f->Form_Load();
    f->Inicializa();
    EXPECT_EQ(f->Texto(QStringLiteral("Vigencia")), QStringLiteral("1"));
    EXPECT_TRUE(f->TbarImpImprimir);
    EXPECT_EQ(f->CmbMoneda.ListIndex, 0);
}

TEST_F(InicializaRecepcion, LaCuentaPropuesta)
{
    libroPR("B", 1);
    // The stored prefix has blanks around it, while the account box is expected to show the bare
    // "CL".
    ajuste("TituloClientes", " CL ");
    ModGlobal::gTituloClientes = QStringLiteral("CL");
    // A selection of 6 covers the whole of "CL9999", so typing replaces the proposed account;
    // after the prefix "CL" the caret stands at 2 with nothing selected, so typing continues the
    // code.
    const struct {
        const char *consumidorFinal;
        bool modificacion;
        const char *cuenta;
        int caret, seleccion;
        const char *foco;
    } casos[] = {
        // The proposed account selected, the prefix with the caret after it.
        {"CL9999", false, "CL9999", 0, 6, "CUENTA"},
        {nullptr, false, "CL", 2, 0, "CUENTA"},
        {"CL9999", true, "CL9999", 0, 6, "SUCURSAL"},
    };
    // Tells whether the setting's row is in the table. The first case writes it, the second
    // deletes it and the third writes it again, so it is never written twice in a row.
    bool conConsumidor = false;
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.cuenta) + (c.modificacion ? " modificación" : ""));
        if (c.consumidorFinal && !conConsumidor) {
            ajuste("CuentaConsunmidorFinal", c.consumidorFinal);
            conConsumidor = true;
        } else if (!c.consumidorFinal) {
            ejecutar(*db,
                     QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'CuentaConsunmidorFinal'"));
            conConsumidor = false;
        }
        auto f = formulario();
        // Set ahead of both calls because focus and caption depend on it: false gives CUENTA and
        // "Carga de REC", true gives SUCURSAL and the modification caption.
        f->PEsModificacionCpte = c.modificacion;
        f->Form_Load();
        f->Inicializa();
        EXPECT_EQ(f->Texto(QStringLiteral("CUENTA")), QString::fromLatin1(c.cuenta));
        // For a stored reception the focus is on SUCURSAL, so the caret and selection listed for
        // that case are not compared.
        if (!c.modificacion) {
            EXPECT_EQ(f->Campo(QStringLiteral("CUENTA")).SelStart, c.caret);
            EXPECT_EQ(f->Campo(QStringLiteral("CUENTA")).SelLength, c.seleccion);
        }
        EXPECT_EQ(f->Foco, QString::fromLatin1(c.foco));
        EXPECT_EQ(f->Caption, c.modificacion ? QStringLiteral("Modificacion - Consulta - Anulación de REC")
                                             : QStringLiteral("Carga de REC"));
    }
}

TEST_F(InicializaRecepcion, LosTextosPorOmisionDeLasObservaciones)
{
    libroPR("B", 1);
    {
        auto f = formulario();
        f->Form_Load();
        // Leftover text shows that Inicializa really clears the box; one that was empty from the
        // start would prove nothing.
        f->TxtObsEnc = QStringLiteral("viejo");
        f->Inicializa();
        // Missing files are created empty, and the boxes stay empty.
        EXPECT_TRUE(QFile::exists(archivo("DAVIDIZ.ENC")));
        EXPECT_TRUE(QFile::exists(archivo("DAVIDIZ.PDP")));
        // QFile::size() also gives 0 for a file that does not exist, so this check means something
        // only together with the exists() checks above.
        EXPECT_EQ(QFile(archivo("DAVIDIZ.ENC")).size(), 0);
        EXPECT_TRUE(f->TxtObsEnc.isEmpty());
        EXPECT_TRUE(f->TxtObsPP.isEmpty());
    }
    // Plain text shows as it is; RTF is kept as its source for the box's reader; an unreadable file
    // (here a folder of that name) leaves its box empty.
    QFile::remove(archivo("DAVIDIZ.ENC"));
    // The first half of the test left an empty file with this name, and mkdir fails while it is
    // there; hence the removal just before.
    ASSERT_TRUE(QDir(carpeta.path()).mkdir(QStringLiteral("DAVIDIZ.ENC")));
    QFile pdp(archivo("DAVIDIZ.PDP"));
    ASSERT_TRUE(pdp.open(QIODevice::WriteOnly));
    // The text has accented letters, so it also checks that UTF-8 bytes come back unchanged.
    pdp.write(QStringLiteral("Garantía: 30 días").toUtf8());
    // Closing flushes the buffered text to disk; without it Inicializa could read an empty file.
    pdp.close();
    auto f = formulario();
    f->Form_Load();
    f->Inicializa();
    EXPECT_TRUE(f->TxtObsEnc.isEmpty());
    EXPECT_EQ(f->TxtObsPP, QStringLiteral("Garantía: 30 días"));
}

TEST_F(InicializaRecepcion, ElNumeroPropuestoPorElLibroPR)
{
    // Of the letters "B,A" the first is proposed. The number 42 is offered as it stands, not 43,
    // padded to eight digits, and branch 1 is padded to four.
    libroPR("B,A", 42);
    auto f = formulario();
    f->Form_Load();
    f->Inicializa();
    EXPECT_EQ(f->Texto(QStringLiteral("SUCURSAL")), QStringLiteral("0001"));
    EXPECT_EQ(f->Texto(QStringLiteral("NUMERO")), QStringLiteral("00000042"));
    EXPECT_EQ(f->Texto(QStringLiteral("LETRA")), QStringLiteral("B"));
    EXPECT_FALSE(f->PModificaNumeracion);
    for (const char *campo : {"SUCURSAL", "NUMERO", "LETRA"})
        EXPECT_FALSE(f->Campo(QString::fromLatin1(campo)).Enabled) << campo;
    // The form of stored receptions takes there the key of the one to load, whatever the book.
    {
        auto m = formulario();
        m->PEsModificacionCpte = true;
        m->Form_Load();
        m->Inicializa();
        // The flag stays false here too, since the book still says "NO"; the boxes are enabled
        // because the form is in modification mode.
        EXPECT_FALSE(m->PModificaNumeracion);
        for (const char *campo : {"SUCURSAL", "NUMERO", "LETRA"})
            EXPECT_TRUE(m->Campo(QString::fromLatin1(campo)).Enabled) << campo;
        EXPECT_EQ(m->Foco, QStringLiteral("SUCURSAL"));
    }
    // The proposal reserves nothing.
    EXPECT_EQ(filas(QStringLiteral("SELECT B_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'PR'"))
                  .value(0)
                  .value(QStringLiteral("B_ULTIMO_NRO"))
                  .CLng(),
              42);
}

TEST_F(InicializaRecepcion, ElLibroQueNoAceptaLaClaveLoDiceYLaDejaPropuesta)
{
    libroPR("B", 42);
    // Raises letter B's lower limit above the book's own number: 42 is less than 100, so the
    // proposed key is refused.
    ejecutar(*db, QStringLiteral("UPDATE V_TA_CPTE SET B_NRO_DESDE = 100"));
    auto f = formulario();
    f->Form_Load();
    // Created after Form_Load, so it records only the boxes of the numbering call; the answer must
    // be queued before that call.
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    QString sucursal;
    f->AsignarNumeroComprobante(sucursal);
    EXPECT_TRUE(dialogos->ultimo().texto.contains(QStringLiteral("NRO DESDE")));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al Operador!!!"));
    EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
    EXPECT_EQ(f->Texto(QStringLiteral("NUMERO")), QStringLiteral("00000042"));
    EXPECT_EQ(f->Texto(QStringLiteral("LETRA")), QStringLiteral("B"));
}

TEST_F(InicializaRecepcion, LaBotoneraYLaMonedaAlCargar)
{
    libroPR("B", 1);
    // Only "-1" among these values releases the print button; a missing key and "2" both leave it
    // pressed.
    const struct {
        const char *destino;
        bool pulsado;
    } casos[] = {{"-1", false}, {nullptr, true}, {"2", true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.destino ? c.destino : "sin clave");
        // Deleting first makes the case without a value run with no row at all, and keeps the
        // previous case's value out of the next.
        ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'PRDestinoIMP'"));
        if (c.destino)
            ajuste("PRDestinoIMP", c.destino);
        auto f = formulario();
        f->Form_Load();
        EXPECT_EQ(f->TbarImpImprimir, c.pulsado);
    }

    ModGlobal::gUsaMultilesMonedas = true;
    ajuste("UsaMultilesMonedas", "SI");
    ajuste("MonedaVadoza", "3");
    // Currency 3 is worth 1000 from 1 March and 1250.5 from 10 March, so the rate shown tells
    // which row was used. The descriptions are stored in lower case and must be listed in
    // capitals.
    for (const char *sql : {"INSERT INTO TA_MONEDAS (CODIGO, DESCRIPCION) VALUES ('1', 'pesos')",
                            "INSERT INTO TA_MONEDAS (CODIGO, DESCRIPCION) VALUES ('2', 'dolares')",
                            "INSERT INTO TA_MONEDAS (CODIGO, DESCRIPCION) VALUES ('3', 'euros')",
                            "INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda1, Moneda2, Moneda3) VALUES "
                            "('2026-03-01 00:00:00', 1, 900, 1000)",
                            "INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda1, Moneda2, Moneda3) VALUES "
                            "('2026-03-10 00:00:00', 1, 950, 1250.5)"})
        ejecutar(*db, QString::fromLatin1(sql));
    // Fixes the server date at 5 March, between the two rates. It is declared before the form, so
    // it is in force during the load and outlives the form.
    prueba::FechaServidorDePrueba servidor(*base, QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
    auto f = formulario();
    f->Form_Load();
    EXPECT_EQ(f->CmbMoneda.Items,
              QStringList({QStringLiteral("PESOS"), QStringLiteral("DOLARES"), QStringLiteral("EUROS")}));
    // Codes count from 1 and combo positions from 0: currency 3 is the item at index 2.
    EXPECT_EQ(f->CmbMoneda.ListIndex, 2);
    EXPECT_EQ(f->mMonedaCpte, QStringLiteral("3"));
    f->Inicializa();
    // The click looks the rate up by the date in the box, so the date is written first. 12 March
    // falls after the second rate, and 1250.5 is shown as 1.250,50, with a dot for thousands and
    // two decimals.
    f->Texto(QStringLiteral("Fecha")) = QStringLiteral("12/03/26");
    f->CmbMoneda_Click(2);
    EXPECT_EQ(f->CmbMoneda.ToolTipText, QStringLiteral("Cotización: 1.250,50"));
    // 5 March comes before the second rate, so the latest row not after it is that of 1 March,
    // 1000.
    f->Texto(QStringLiteral("Fecha")) = QStringLiteral("05/03/26");
    f->CmbMoneda_Click(2);
    EXPECT_EQ(f->CmbMoneda.ToolTipText, QStringLiteral("Cotización: 1.000,00"));
}

TEST_F(InicializaRecepcion, CargaRapidaQuedaEnElIniDelUsuario)
{
    {
        auto f = formulario();
        f->Form_Load();
        EXPECT_FALSE(f->chkCargaRapida);
        f->chkCargaRapida = true;
        // Called by hand: after it, the tick is expected in the INI file as "1" and the end of the
        // program signalled once.
        f->Form_Unload();
    }
    EXPECT_EQ(finesDelPrograma, 1);
    EXPECT_EQ(
        Ini::leer(archivo("HB316lk.INI"), QStringLiteral("ANAPresupuesto"), QStringLiteral("chkCargaRapida")),
        QStringLiteral("1"));
    {
        // A new form object, so the tick can only have come from the INI file.
        auto f = formulario();
        f->Form_Load();
        EXPECT_TRUE(f->chkCargaRapida);
    }
    // A value that is no number leaves the box unticked.
    ASSERT_TRUE(Ini::escribir(archivo("HB316lk.INI"), QStringLiteral("ANAPresupuesto"),
                              QStringLiteral("chkCargaRapida"), QStringLiteral("si")));
    auto f = formulario();
    f->Form_Load();
    EXPECT_FALSE(f->chkCargaRapida);
}

TEST_F(InicializaRecepcion, ElComboDeEstadosCompletaLoTipeado)
{
    // The form is not loaded here; the combo's handlers need nothing beyond the items set below.
    auto f = formulario();
    f->CmbEstado.Items = {QStringLiteral("INGRESADO"), QStringLiteral("EN REPARACION")};
    f->CmbEstado_Change(QStringLiteral("en"), 2);
    EXPECT_EQ(f->CmbEstado.Text, QStringLiteral("EN REPARACION"));
    EXPECT_EQ(f->CmbEstado.SelStart, 2);
    // The match ignores case and the item replaces the typed text. "EN REPARACION" has 13
    // characters; with the caret at 2 the remaining 11 are selected, so the next key typed
    // overwrites the completed part.
    EXPECT_EQ(f->CmbEstado.SelLength, 11);
    EXPECT_EQ(f->CmbEstado.ToolTipText, QStringLiteral("EN REPARACION"));
    // Backspace removes the selection; that change completes nothing.
    f->CmbEstado_KeyDown(8);
    // The key-down has to come before this change, as it holds completion back once. Otherwise the
    // same "EN" would be completed again at once and the deleted part would return.
    f->CmbEstado_Change(QStringLiteral("EN"), 2);
    EXPECT_EQ(f->CmbEstado.Text, QStringLiteral("EN"));
    EXPECT_EQ(f->CmbEstado.SelLength, 0);
    // The next letter completes again; a text no item begins with stays as typed.
    f->CmbEstado_Change(QStringLiteral("ENX"), 3);
    EXPECT_EQ(f->CmbEstado.Text, QStringLiteral("ENX"));
    f->CmbEstado_Change(QStringLiteral("i"), 1);
    EXPECT_EQ(f->CmbEstado.Text, QStringLiteral("INGRESADO"));
    // A letter opens the list, and 13, the Enter key, closes it.
    f->CmbEstado_KeyPress(u'a');
    EXPECT_TRUE(f->CmbEstado.DropDown);
    f->CmbEstado_KeyPress(13);
    EXPECT_FALSE(f->CmbEstado.DropDown);
}

} // namespace
