// The sales form's menu offscreen, on the engine of this run: the pending-documents forwarders, the
// suite's programs through a recorded launcher, the money transfer's password and question, the last
// prices and List3, the messages of the master base and of the debt detail, the QR form.
#include "db/modglobal_sesion.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex_vista.h"
#include "document/pendientes/tbpedidos.h"
#include "einvoice/ventana_mensajes.h"
#include "platform/secretos/secretos.h"
#include "sales/comun/frmmvvadoza_estado.h"
#include "sales/entorno_formulario_prueba.h"
#include "sales/formulario/frmimportar.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/formulario/frmmvvadoza_menu.h"
#include "sales/formulario/frmmvvadoza_menus.h"
#include "startup/carga_configuracion.h"
#include "startup/empresa.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "util/archivos_base.h"
#include "util/menuexes.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QToolBar>

namespace {

// One recorded start of an external program. The launcher put in place by SetUp appends an entry
// and starts nothing, so the position in the list follows the order in which the tests trigger the
// items.
struct Inicio {
    QString programa;
    QStringList argumentos;
    ModGlobal::EntornoPrograma entorno;
};

// Fixture with a sales form already loaded for type FC over the test schema. The launcher, the
// program folder and the ModGlobal and Ventas variables live outside the fixture, so whatever
// SetUp or a test changes there has to be put back in TearDown, or the next test inherits it.
class MenuEnFormulario : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        prueba::ConEsquema::SetUp();
        // The article the lines of these tests name.
        ejecutar(
            *db,
            QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION) VALUES (%1, 'Tornillo')")
                .arg(DB_Dll::SQLValue(Valor(ToziJix2::CodigoFormateado(QStringLiteral("A1"), 25)))));
        // The expected program paths are built by programa() from this same temporary folder, so
        // no installed program is needed.
        ModGlobal::FijarCarpetaPrograma(carpeta.path());
        // The call returns the launcher that was in force, kept for TearDown. The new one captures
        // this fixture and must not stay installed after it is gone.
        m_anterior =
            ModGlobal::fijarIniciadorProgramas([this](const QString &programa, const QStringList &argumentos,
                                                      const ModGlobal::EntornoPrograma &entorno) {
                inicios << Inicio{programa, argumentos, entorno};
                // Read at the time of the call, so a test can set pid to 0 and have the next start
                // fail. The entry is appended before that, so a failed start is recorded too.
                return pid;
            });
        ModGlobal::gUsuarioLogeado = QStringLiteral("ANA");
        // Box and business unit are held right-aligned in four characters; the transfer test
        // expects them without the blanks, as 3 and 1.
        ModGlobal::gCaja = QStringLiteral("   3");
        ModGlobal::gUnidadNegocio = QStringLiteral("   1");
        f = Vadoza::crear();
        prueba::abiertoPorOtraVentana(*f, true);
        // The settings are looked up in ajustes at the moment the form asks, so a test may still
        // change them after this load. The key is upper-cased before the lookup, hence entries
        // must be stored in capitals, and a missing one answers a single blank instead of an empty
        // string.
        Vadoza::marco(*f).Load(prueba::entornoDeFormulario(
            [this](const QString &clave) { return ajustes.value(clave.toUpper(), QStringLiteral(" ")); },
            {"FC"}));
        Ventas::gFechaOperativa = QStringLiteral("05/03/2026"); // the load sets it on a point of sale only
        // Forgets what the load may have shown, so that the tests count and inspect only their own
        // dialogs.
        dialogos->limpiar();
    }
    void TearDown() override
    {
        // The form is destroyed first, while the launcher, the globals and the database it was
        // working with are still in place; the schema goes last.
        f.reset();
        ModGlobal::fijarIniciadorProgramas(std::move(m_anterior));
        ModGlobal::FijarCarpetaPrograma(QString());
        ModGlobal::gUsuarioLogeado.clear();
        ModGlobal::gCaja.clear();
        ModGlobal::gUnidadNegocio.clear();
        ModGlobal::gUsaServidorTPV = false;
        Ventas::gFechaOperativa.clear();
        gDB_DllServidorTPV().gOpenFlag = false;
        prueba::ConEsquema::TearDown();
    }
    // Writes the value both into the visible box and into the copy held by the form's state, so
    // that routines reading either one see the same text. A failed ASSERT_GE leaves only this
    // helper, and the calling test goes on.
    void campo(const char *dataField, const QString &texto)
    {
        const int i = Vadoza::marco(*f).estado.IndiceCampo(QLatin1String(dataField));
        ASSERT_GE(i, 0);
        Vadoza::encabezado(*f).txtfields[std::size_t(i)]->setText(texto);
        Vadoza::marco(*f).estado.txtfields[std::size_t(i)].Text = texto;
    }
    // Reads the visible box, not the copy in the state. The name has to be that of an existing
    // field, because the index is used as it comes.
    QString campo(const char *dataField)
    {
        return Vadoza::encabezado(*f)
            .txtfields[std::size_t(Vadoza::marco(*f).estado.IndiceCampo(QLatin1String(dataField)))]
            ->text();
    }
    QAction *item(const char *nombre) { return Vadoza::menus(*f).menus->item(QLatin1String(nombre)); }
    QString programa(const char *nombre) const { return carpeta.path() + u'/' + QLatin1String(nombre); }

    QTemporaryDir carpeta;
    // Settings by name in capitals. Tests fill it after SetUp, when the form is already loaded.
    QMap<QString, QString> ajustes;
    QList<Inicio> inicios;
    // Process id answered by the recorded launcher: any value but 0 stands for a program that did
    // start.
    std::int64_t pid = 77;
    Vadoza::Formulario f;
    // Constructed with the fixture, so it already exists when SetUp loads the form.
    DialogosDePrueba dialogos;

private:
    ModGlobal::IniciadorProgramas m_anterior;
};

TEST_F(MenuEnFormulario, PendientesReenvianElBotonPorSuIndice)
{
    QList<std::pair<int, bool>> pulsados;
    QStringList enlace;
    // The handler refers to two locals of this test while the form lives on until TearDown, so
    // nothing may press these buttons once the body has ended.
    Vadoza::menus(*f).menus->servicios.TbrCargaCpte_ButtonClick = [&](int Index) {
        // The flag is sampled inside the call because it is up only while the button is being
        // handled; afterwards it reads false again.
        pulsados << std::make_pair(Index, Vadoza::menus(*f).menus->mRemitosContado);
        enlace << Vadoza::lineas(*f).cmn.NPP_Cliente + u'|' + Vadoza::lineas(*f).cmn.NPP_IDCpte;
    };
    EXPECT_EQ(item("MnuOrdenesdeTrabajo")->shortcut(), QKeySequence(Qt::Key_F7));
    EXPECT_EQ(item("MnuOperRemitosPendientesContado")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F8));
    item("MnuOrdenesdeTrabajo")->trigger();
    item("MnuOperRemitosPendientesContado")->trigger();
    // Were the flag left up, the plain delivery notes triggered next, which share index 3, would
    // be recorded as cash ones.
    EXPECT_FALSE(Vadoza::menus(*f).menus->mRemitosContado);
    item("MnuOperRemitosPendientes")->trigger();
    // Leftovers of an earlier link. The order notes item has to empty both before it forwards the
    // button, which is why the fourth press, entry 3 of enlace, is a bare separator.
    Vadoza::lineas(*f).cmn.NPP_Cliente = QStringLiteral("C1");
    Vadoza::lineas(*f).cmn.NPP_IDCpte = QStringLiteral("NP 0001-00000012");
    item("MnuNotasdePedido")->trigger();
    item("MnuProforma")->trigger();
    // Index 3 appears twice: the cash delivery notes with the flag up, then the ordinary ones with
    // it down.
    EXPECT_EQ(pulsados,
              (QList<std::pair<int, bool>>{{2, false}, {3, true}, {3, false}, {4, false}, {7, false}}));
    EXPECT_EQ(enlace.value(3), u"|");
    EXPECT_EQ(Vadoza::menus(*f).menus->BotonTbrCargaCpte, 7);
    // Menus in their order, with separators as in the table.
    EXPECT_EQ(Vadoza::menus(*f).MnuOperaciones->title(), u"Operaciones");
    EXPECT_EQ(item("MnuComprobante6")->text(), u"Abrir Cajon ");
    EXPECT_TRUE(item("mnusep5")->isSeparator());
}

TEST_F(MenuEnFormulario, CobranzasConYSinConexionCentral)
{
    const DB_Dll &local = gDB_Dll();
    // The blanks around the name must not reach the program: the argument is expected to read
    // @server=central;.
    ajustes[QStringLiteral("TPV_SERVER")] = QStringLiteral(" central ");
    ajustes[QStringLiteral("TPV_DBNAME")] = QStringLiteral("casa");
    // Differs on purpose from the operating date 05/03/2026 of SetUp, so the @FHOPERATIVA checked
    // below can only have come from the header.
    campo("Fecha", QStringLiteral("02/03/2026"));
    // Only the flag is raised; no central connection is opened here. The item chooses the server
    // by this flag: central and casa while it is up, the local server and database once it is
    // down.
    gDB_DllServidorTPV().gOpenFlag = true;
    item("mnu_CbzaCtaCte")->trigger();
    gDB_DllServidorTPV().gOpenFlag = false;
    item("mnu_CbzaCtaCte")->trigger();
    item("Mnu_UltimosEmitidos")->trigger();
    ASSERT_EQ(inicios.size(), 3);
    EXPECT_EQ(inicios[0].programa, programa(Ventas::ProgramaCobranzas));
    // The whole parameter string travels as one argument. Using value(0) gives an empty text if
    // there is none, so the check fails instead of reading out of range.
    const QString central = inicios[0].argumentos.value(0);
    EXPECT_TRUE(
        central.startsWith(QStringLiteral(" @server=central; @dbname=casa; @usuario=ANA; @Password=;")));
    // With the central connection the program still learns where the local database is, as
    // server/database in the additional parameter.
    EXPECT_TRUE(central.endsWith(QStringLiteral("@ParametroAdicional=") + local.gServidor + u'/' +
                                 local.gDBName + u'|'));
    // The operating date is passed only on the local route.
    EXPECT_FALSE(central.contains(QStringLiteral("@FHOPERATIVA")));
    const QString sinCentral = inicios[1].argumentos.value(0);
    EXPECT_TRUE(sinCentral.contains(QStringLiteral("@server=") + local.gServidor +
                                    QStringLiteral("; @dbname=") + local.gDBName));
    EXPECT_TRUE(sinCentral.contains(QStringLiteral("@FHOPERATIVA=02/03/2026;")));
    // Just the presence of the variable in the environment of the new process is checked, not its
    // content.
    EXPECT_TRUE(inicios[1].entorno.contains(QStringLiteral("KD_CLAVE")));
    EXPECT_EQ(inicios[2].programa, programa(Ventas::ProgramaInformesDiferidos));
    // The last-issued report uses the same additional parameter with the word ULTIMOS and leaves
    // trip, document and customer empty.
    EXPECT_TRUE(inicios[2].argumentos.value(0).endsWith(
        QStringLiteral("@ParametroAdicional=ULTIMOS;@VIAJE=|@CPTE_AP:|@Cliente=|;")));
    EXPECT_TRUE(dialogos->vistos().isEmpty());

    // Not installed: the operator is told, nothing else changes.
    pid = 0;
    dialogos->responder(vbOK);
    item("mnu_CbzaCtaCte")->trigger();
    EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
    EXPECT_TRUE(dialogos->ultimo().texto.contains(QLatin1String(Ventas::ProgramaCobranzas)));
}

TEST_F(MenuEnFormulario, TransferenciaPideClaveYPregunta)
{
    // Hashing with few iterations keeps the test quick. The count is shared by the whole process,
    // so the last line of the test puts 600000 back.
    Secretos::fijarIteracionesHash(1000);
    ejecutar(*db,
             QStringLiteral("INSERT INTO V_TA_Cajas (IdCajas, Descripcion) VALUES ('   9', 'Tesoreria')"));
    // The setting holds the key as stored in the table, four characters wide; the question shows
    // it trimmed, followed by the description of the box.
    ajustes[QStringLiteral("TPV_CAJADESTINO")] = QStringLiteral("   9");
    // Without a password: no prompt; No starts nothing.
    dialogos->responder(vbNo);
    item("MnuTransParciales")->trigger();
    // A single box means that the question came up directly; the answer No then has to leave the
    // list of starts empty.
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(
        dialogos->ultimo().texto,
        QStringLiteral("Desea realizar una transferencia  a la caja 9  Tesoreria?\r\n-Desea continuar?"));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Atencion"));
    EXPECT_TRUE(inicios.isEmpty());

    // A wrong password: told, nothing started.
    ajustes[QStringLiteral("TPV_CLAVECANCELAR")] = Ventas::HashClaveTPV(QStringLiteral("Pin7"));
    dialogos->limpiar();
    // Builds the operator's part in the password form. The text is captured by value because the
    // handler runs after this lambda has returned, and the cast is unchecked, so it may be queued
    // only where that form is the next one shown.
    const auto teclea = [](const QString &clave) {
        return [clave](QWidget *w) {
            auto *p = static_cast<FrmInputContrasenia *>(w);
            // isVisibleTo asks whether the padlock would show if the form did, which holds even
            // when the form itself is not on screen.
            EXPECT_TRUE(p->ImgCandado->isVisibleTo(p));
            p->txtfields->setText(clave);
            p->CmdAceptar_Click();
            return 1;
        };
    };
    // Differs from Pin7 in the digit too, so it is not refused merely for its letter case.
    dialogos->alMostrar(teclea(QStringLiteral("pin8")));
    dialogos->responder(vbOK);
    item("MnuTransParciales")->trigger();
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("CLAVE INCORRECTA, INTENTELO NUEVAMENTE"));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("ATENCION"));
    EXPECT_TRUE(inicios.isEmpty());

    // The right one in other letters: Yes starts the transfer program.
    dialogos->limpiar();
    // Capitals and the blanks around the text are both ignored: " PIN7 " has to match the hash
    // made from Pin7.
    dialogos->alMostrar(teclea(QStringLiteral(" PIN7 ")));
    // The answers are used in this order: Yes to the question, then OK to the closing notice of
    // the transfer.
    dialogos->responder(vbYes);
    dialogos->responder(vbOK);
    item("MnuTransParciales")->trigger();
    ASSERT_EQ(inicios.size(), 1);
    EXPECT_EQ(inicios[0].programa, programa(Ventas::ProgramaTransferencias));
    // The parameter joins the business unit to the prefix, then the box and the operating date: "
    // 1", "   3" and 05/03/2026 become @DESDEPDV1|3|05/03/2026.
    EXPECT_TRUE(inicios[0].argumentos.value(0).contains(
        QStringLiteral("@ParametroAdicional=@DESDEPDV1|3|05/03/2026;")))
        << inicios[0].argumentos.value(0).toStdString();
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Transferencia de Caja, pulse aceptar"));
    EXPECT_TRUE(dialogos->inesperados().isEmpty())
        << describir(dialogos->inesperados().value(0)).toStdString();
    // The flag raised for the prompt must be down again once the operation has ended.
    EXPECT_FALSE(Vadoza::menus(*f).menus->mPidiendoClave);
    Secretos::fijarIteracionesHash(600000);
}

TEST_F(MenuEnFormulario, ElCodigoDeArticuloSeBuscaAlValidarLaCelda)
{
    GrillaFlex &g = Vadoza::lineas(*f).area.MSFlexGrid2;
    g.setRows(2);
    // The validation writes into the current cell's line, so the cell has to be placed on row 1
    // before CampoValida is called.
    g.fijarCeldaActual(1, ColArticulo::Codigo);
    Vadoza::marco(*f).ajustesBlanco.mCondIvaEmpresa = QStringLiteral("1");
    // One editor serves several columns of the grid, and this property tells CampoValida which
    // field its text belongs to.
    Vadoza::lineas(*f).area.txtEdit2.setProperty("DataField", QStringLiteral("IdArticulo"));
    // An article of the company is admitted and its code written into the line.
    Vadoza::lineas(*f).area.txtEdit2.setText(QStringLiteral("A1"));
    Vadoza::lineas(*f).CampoValida(Vadoza::lineas(*f).area.txtEdit2);
    EXPECT_FALSE(Vadoza::marco(*f).estado.mHayError);
    // Trimmed because article codes are kept padded to 25 characters, as in the row inserted by
    // SetUp.
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::Codigo).trimmed(), u"A1");
    EXPECT_TRUE(dialogos->inesperados().isEmpty())
        << describir(dialogos->inesperados().value(0)).toStdString();
    // A code that names no article is refused.
    dialogos->responder(vbOK);
    Vadoza::lineas(*f).area.txtEdit2.setText(QStringLiteral("NOEXISTE"));
    Vadoza::lineas(*f).CampoValida(Vadoza::lineas(*f).area.txtEdit2);
    // The accepted code had left the flag down, so its being up now comes from this second
    // validation.
    EXPECT_TRUE(Vadoza::marco(*f).estado.mHayError);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Codigo Inexistente"));
}

TEST_F(MenuEnFormulario, UltimosPreciosYList3)
{
    GrillaFlex &g = Vadoza::lineas(*f).area.MSFlexGrid2;
    g.setRows(2);
    g.fijarCeldaActual(1, ColArticulo::PrecioUnitario);
    g.setTextMatrix(1, ColArticulo::Codigo, QStringLiteral("A1"));
    g.setTextMatrix(1, ColArticulo::PrecioUnitario, QStringLiteral("10"));
    QStringList pedidos;
    // A bare widget takes the place of the prices form. The exchange runs through properties:
    // article and document type go in, acceptance and amount come out.
    Vadoza::menus(*f).menus->formularios[QStringLiteral("FrmMuestraUltimosPrecios")] = [](QWidget *) {
        return new QWidget;
    };
    // Plays an operator who accepts with the given amount. It also notes what the form was asked
    // for, so pedidos grows by one with every showing.
    const auto elige = [&](double importe) {
        return [&pedidos, importe](QWidget *w) {
            pedidos << w->property("pIdArticulo").toString() + u'|' + w->property("pTC").toString();
            w->setProperty("pAceptar", true);
            w->setProperty("pImporte", importe);
            return 1;
        };
    };
    // Three rounds with the same cell. Without permission to change prices the accepted 12.5 is
    // dropped; with permission an amount of 0 is dropped as well; only the third round, permission
    // and 12.5, changes the 10.
    Vadoza::lineas(*f).area.mModificaPrecio = false;
    dialogos->alMostrar(elige(12.5));
    item("MnuUltimosPrecios")->trigger();
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::PrecioUnitario), u"10");
    Vadoza::lineas(*f).area.mModificaPrecio = true;
    dialogos->alMostrar(elige(0));
    item("MnuUltimosPrecios")->trigger();
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::PrecioUnitario), u"10");
    dialogos->alMostrar(elige(12.5));
    item("MnuUltimosPrecios")->trigger();
    // The amount is written with a decimal comma.
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::PrecioUnitario), u"12,5");
    EXPECT_EQ(pedidos.value(0), u"A1|FC");
    // Lines taken from other documents: nothing at all.
    Vadoza::marco(*f).doc.mDesdeOtroCpte = true;
    item("MnuUltimosPrecios")->trigger();
    // Still the three showings from before: the form was not even opened.
    EXPECT_EQ(pedidos.size(), 3);
    EXPECT_TRUE(dialogos->inesperados().isEmpty())
        << describir(dialogos->inesperados().value(0)).toStdString();

    // List3: only Enter puts the price of the line into the editor.
    Vadoza::menus(*f).menus->List3->addItem(QStringLiteral("01/02/2026 FC") + QString(400, u' ') +
                                            QStringLiteral("15,75"));
    Vadoza::menus(*f).menus->List3->addItem(QStringLiteral("corta"));
    Vadoza::menus(*f).menus->List3->setCurrentRow(0);
    Vadoza::menus(*f).menus->List3->show();
    std::int16_t tecla = 40;
    Vadoza::menus(*f).menus->List3_KeyDown(tecla, 0);
    // isHidden reports an explicit hide, so the check does not depend on the form being on screen.
    EXPECT_FALSE(Vadoza::menus(*f).menus->List3->isHidden());
    tecla = 13;
    Vadoza::menus(*f).menus->List3_KeyDown(tecla, 0);
    EXPECT_EQ(Vadoza::lineas(*f).area.txtEdit2.text(), u"15,75");
    EXPECT_TRUE(Vadoza::menus(*f).menus->List3->isHidden());
    // The list is already hidden, but the handler works from its current row. The editor still
    // holds 15,75, so finding it empty shows that the short entry overwrote it with nothing.
    Vadoza::menus(*f).menus->List3->setCurrentRow(1);
    Vadoza::menus(*f).menus->List3_KeyDown(tecla, 0);
    EXPECT_EQ(Vadoza::lineas(*f).area.txtEdit2.text(), QString());
}

TEST_F(MenuEnFormulario, MensajesDeBaseMaestraYDeuda)
{
    // The setting for the automatic creation of articles is absent from ajustes, so the item can
    // only explain what has to be configured.
    dialogos->responder(vbOK);
    item("mnumaestroart")->trigger();
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("Para utilizar esta opcion, debe configurar Alta Automatica de "
                             "Articulos, desde configuracion general"));
    EXPECT_EQ(dialogos->ultimo().icono, vbInformation);

    // In this mode the debt item tells the balance in a box and does not open the detail form.
    // TearDown lowers the flag again.
    ModGlobal::gUsaServidorTPV = true;
    campo("CUENTA", QStringLiteral("C1"));
    // Only account C1 has a balance; 1500,5 in the message therefore proves that the account was
    // taken from the header.
    Vadoza::menus(*f).menus->servicios.ObtieneSaldoCuenta = [](const QString &cuenta, const QString &) {
        return cuenta == u"C1" ? 1500.5 : 0.0;
    };
    dialogos->responder(vbOK);
    item("MnuDetalleDeuda")->trigger();
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral(" AVISO AL OPERADOR "));
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("Se encuentra trabajando en modo Punto de Venta, no se puede "
                             "mostrar el detalle.\r\n\r\nEl saldo Actual del cliente es: 1500,5"));
    EXPECT_TRUE(dialogos->inesperados().isEmpty())
        << describir(dialogos->inesperados().value(0)).toStdString();
}

// The debt detail and the header's balance button open the balance detail of the header's account.
TEST_F(MenuEnFormulario, DetalleDeDeudaYBotonDeSaldoAbrenElDetalleDeLaCuenta)
{
    // The apostrophe shows that the account is handed over as typed: a value already escaped for
    // SQL would arrive with it doubled.
    campo("CUENTA", QStringLiteral("O'Brien"));
    QStringList vistos;
    // One handler for each opening, first by the menu item and then by the button; both must name
    // the same form and account.
    for (int vez = 0; vez < 2; ++vez)
        dialogos->alMostrar([&vistos](QWidget *w) {
            vistos << Dialogos::nombreFormulario(w) + u' ' + w->property("pCuenta").toString();
            return 0;
        });
    item("MnuDetalleDeuda")->trigger();
    Vadoza::encabezado(*f).CmdSaldo_Click();
    EXPECT_EQ(vistos, QStringList(2, QStringLiteral("FrmDetalleSaldoAnterior O'Brien")));
    EXPECT_TRUE(dialogos->inesperados().isEmpty())
        << describir(dialogos->inesperados().value(0)).toStdString();
}

TEST_F(MenuEnFormulario, QrCanceladoNoEntraNadaYAceptadoFijaLaObservacion)
{
    // Row count before anything is read. The last row, filas - 1, is the one that a load fills
    // first.
    const int filas = Vadoza::lineas(*f).area.MSFlexGrid2.Rows();
    dialogos->alMostrar([](QWidget *w) {
        auto *q = static_cast<FrmImportar *>(w);
        // Text that would load if accepted, so the unchanged grid and the empty CONCEPTO are due
        // to the cancel alone.
        q->txtqr->setPlainText(QStringLiteral("Observacion de la sucursal\nA1"));
        q->CmdCancelar_Click();
        return 0;
    });
    item("MnuQR")->trigger();
    EXPECT_EQ(Vadoza::lineas(*f).area.MSFlexGrid2.Rows(), filas);
    EXPECT_TRUE(campo("CONCEPTO").isEmpty());

    dialogos->alMostrar([](QWidget *w) {
        auto *q = static_cast<FrmImportar *>(w);
        EXPECT_EQ(q->windowTitle(), u"QR");
        // The first line becomes the observation, the empty one adds no article, and A1 goes into
        // the row that was last.
        q->txtqr->setPlainText(QStringLiteral("Observacion de la sucursal\n\nA1"));
        q->CmdAceptar_Click();
        return 1;
    });
    item("MnuQR")->trigger();
    EXPECT_EQ(campo("CONCEPTO"), QStringLiteral("Observacion de la sucursal"));
    EXPECT_EQ(Vadoza::lineas(*f).area.MSFlexGrid2.TextMatrix(filas - 1, ColArticulo::Codigo), u"A1");
    // The flag of the automatic load has to be lowered at the end, as the operator goes on typing
    // in the same grid.
    EXPECT_FALSE(Vadoza::lineas(*f).area.mCargaAutomatica);
}

TEST_F(MenuEnFormulario, CajonDeshabilitadoNoImprimeNiRegistra)
{
    int impresiones = 0;
    // Stands in for the printer and reports success, while counting the calls and checking the
    // name of the report.
    Vadoza::menus(*f).menus->servicios.ImprimeInforme = [&](const QString &informe) {
        EXPECT_EQ(informe, u"AC80MM");
        ++impresiones;
        return true;
    };
    item("MnuComprobante6")->setEnabled(false);
    // The handler is called directly, so the refusal checked is its own look at the state of the
    // item and does not rest on what QAction does when disabled.
    Vadoza::menus(*f).menus->MnuComprobante6_Click();
    EXPECT_EQ(impresiones, 0);
    item("MnuComprobante6")->setEnabled(true);
    item("MnuComprobante6")->trigger();
    EXPECT_EQ(impresiones, 1);
    const auto r = filas(QStringLiteral("SELECT TIPO_ACCION FROM V_MV_CPTEACCIONES"));
    // One row after two calls: the refused one left no record.
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][QStringLiteral("TIPO_ACCION")].texto(), QStringLiteral("A"));
}

TEST_F(MenuEnFormulario, EquipoYBorradorDeCarga)
{
    // The equipment picture: the equipment program through the launcher, its code as the parameter.
    campo("CodigoMant", QStringLiteral("  12"));
    Vadoza::menus(*f).menus->ImgMant_Click();
    ASSERT_EQ(inicios.size(), 1);
    EXPECT_EQ(inicios[0].programa, programa(Ventas::ProgramaEquipos));
    EXPECT_TRUE(
        inicios[0].argumentos.value(0).startsWith(QStringLiteral(" @ParametroAdicional=  12 ; @server=")));

    // The picker receives the header values; its loading sheet comes back through the grid editor.
    GrillaFlex hoja;
    hoja.setCols(ColArticulo::Columnas);
    hoja.setRows(2);
    hoja.setTextMatrix(1, ColArticulo::Codigo, QStringLiteral("A1"));
    hoja.setTextMatrix(1, ColArticulo::Cantidad, QStringLiteral("3"));
    // Turns null if the widget is destroyed, so the assertion after the trigger checks that the
    // picker was created and is still alive for ObtieneBorrador.
    QPointer<QWidget> picker;
    Vadoza::menus(*f).menus->formularios[QStringLiteral("FrmConsArticulos")] = [&](QWidget *) {
        picker = new QWidget;
        return picker.data();
    };
    // The sheet remains a local of the test; the form only gets its address.
    Vadoza::menus(*f).menus->servicios.HojaDeCarga = [&](QWidget *) { return &hoja; };
    // The header's codes exist: each validated line checks them again.
    ejecutar(
        *db,
        QStringLiteral(
            "INSERT INTO V_MA_PRECIOSCAB (IDLISTA, TIPOLISTA, NOMBRE) VALUES ('   2', 'V', 'Mayorista')"));
    // The article is in that sale list: the code cell checks it.
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, TIPOLISTA) VALUES ('   2', '%1', 'V')")
                      .arg(QStringLiteral("A1").rightJustified(25)));
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO V_MA_MANTENIMIENTOS (CODIGO, DESCRIPCION) VALUES ('  12', 'Torno')"));
    // Typed without padding, while the key in the tables is '   2'; the picker must receive it as
    // it stands in the header.
    campo("IDLISTA", QStringLiteral("2"));
    item("MnuInsertarBorrador")->trigger();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->property("jDeposito").toString(), u"1");
    EXPECT_EQ(picker->property("IDLISTA").toString(), u"2");
    EXPECT_TRUE(picker->property("EsVadoza").toBool());
    // With n rows before the load, A1 must land in row n - 1 and a new row must follow it, giving
    // n + 1.
    const int filas = Vadoza::lineas(*f).area.MSFlexGrid2.Rows();
    Vadoza::menus(*f).menus->ObtieneBorrador(picker);
    EXPECT_EQ(Vadoza::lineas(*f).area.MSFlexGrid2.TextMatrix(filas - 1, ColArticulo::Codigo), u"A1");
    EXPECT_EQ(Vadoza::lineas(*f).area.MSFlexGrid2.Rows(), filas + 1);
    EXPECT_EQ(Vadoza::lineas(*f).area.txtEdit2.text(), u"3");
    // Qt keeps a stack of override cursors, and null means that none set during the load was left
    // behind.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // A picker not opened from this form hands nothing over.
    picker->setProperty("DesdeForm", false);
    Vadoza::menus(*f).menus->ObtieneBorrador(picker);
    EXPECT_EQ(Vadoza::lineas(*f).area.MSFlexGrid2.Rows(), filas + 1);
    picker->close();
}

// The orders toolbar: its two buttons by key and tool tip; F6 presses the first, the bulk
// insertion's option menu, on the articles tab; the second loads the order forms chosen in the filters
// through the form's own line entry, the header taking the order form's warehouse and list.
TEST_F(MenuEnFormulario, BarraDePedidos)
{
    ASSERT_NE(Vadoza::ventana(*f).findChild<QToolBar *>(QStringLiteral("TBPedidos")), nullptr);
    EXPECT_EQ(Vadoza::menus(*f).TBPedidosBotones[0]->objectName(), u"Reposicion");
    EXPECT_EQ(Vadoza::menus(*f).TBPedidosBotones[0]->toolTip(), u"[F6] Filtros");
    EXPECT_EQ(Vadoza::menus(*f).TBPedidosBotones[1]->objectName(), u"TomaPedido");
    EXPECT_EQ(Vadoza::menus(*f).TBPedidosBotones[1]->toolTip(), u"Cargar desde Toma de Pedidos");
    EXPECT_EQ(item("MnuInsertar")->shortcut(), QKeySequence(Qt::Key_F6));
    // The first tab and the raised flag are the opposite of what is expected afterwards, so both
    // changes have to come from F6.
    Vadoza::lineas(*f).SSTab1->setCurrentIndex(0);
    Vadoza::lineas(*f).pedidos->mCancelaCarga = true;
    // F6 offers the two options; a closed menu leads to the automatic one's confirmation.
    dialogos->responder(vbNo);
    item("MnuInsertar")->trigger();
    EXPECT_EQ(dialogos->ultimo().titulo, u"ATENCIÓN");
    EXPECT_EQ(Vadoza::lineas(*f).SSTab1->currentIndex(), 1);
    EXPECT_FALSE(Vadoza::lineas(*f).pedidos->mCancelaCarga);
    EXPECT_EQ(Vadoza::lineas(*f).vistaReposicion->parentWidget(), Vadoza::lineas(*f).frmInfoRep);

    // The order form names warehouse 1 and no list: the header must end with IDDEPOSITO 1 and an
    // empty IDLISTA.
    ejecutar(*db,
             QStringLiteral("INSERT INTO V_MV_FORMPEDIDOS (IdFormPedido, Renglon, DepositoLocal, idLista, "
                            "IdArticulo, Cantidad) VALUES (3, 1, '   1', NULL, %1, 4)")
                 .arg(DB_Dll::SQLValue(Valor(ToziJix2::CodigoFormateado(QStringLiteral("A1"), 25)))));
    // Takes the place of the filter form and answers at once with the condition that selects order
    // form 3.
    fijarMostrarFrmFiltrosCarga(
        [](PedidoFiltrosCarga &p) { p.Where = QStringLiteral(" where IdFormPedido in (3) "); });
    const int fila = Vadoza::lineas(*f).area.MSFlexGrid2.Rows() - 1;
    // Orders are taken on an order note only: an invoice leaves the button off.
    EXPECT_FALSE(Vadoza::menus(*f).TBPedidosBotones[1]->isEnabled());
    // Enabled by hand because the form was loaded for FC; this way the loading itself can be tried
    // without changing the type.
    Vadoza::menus(*f).TBPedidosBotones[1]->setEnabled(true);
    Vadoza::menus(*f).TBPedidosBotones[1]->trigger();
    EXPECT_EQ(Vadoza::lineas(*f).area.MSFlexGrid2.TextMatrix(fila, ColArticulo::Codigo).trimmed(), u"A1");
    // Compared as amounts, so the number of decimals shown in the cell does not matter.
    EXPECT_EQ(
        ToziJix2::TextoAImporte(Vadoza::lineas(*f).area.MSFlexGrid2.TextMatrix(fila, ColArticulo::Cantidad)),
        Moneda(4));
    EXPECT_EQ(campo("IDDEPOSITO"), u"1");
    EXPECT_EQ(campo("IDLISTA"), u"");
    EXPECT_FALSE(Vadoza::lineas(*f).area.mCargaAutomatica);
}

// "Verificar numeracion eFC" runs the electronic numbering check: without the e-invoice settings it
// ends in its window with the reason, and no box is shown.
TEST_F(MenuEnFormulario, VerificarNumeracionConsultaAAfip)
{
    item("Mnu_VerificarNumeracioneFC")->trigger();
    EXPECT_TRUE(dialogos->vistos().isEmpty()) << describir(dialogos->ultimo()).toStdString();
    // The window gathers text while the check runs, so only its end, the reason for stopping, is
    // compared.
    EXPECT_TRUE(ModFacturacionElectronica::VentanaMensajes().Texto().endsWith(
        QStringLiteral("* ERROR: No ha informado el modo de operacion del modulo de facturacion electronica, "
                       "verifiquelo y vuelva a intentarlo\r\n")));
    EXPECT_TRUE(ModFacturacionElectronica::VentanaMensajes().CerrarVisible());
    // The window is reached without going through the form and is not destroyed with it, so it has
    // to be discarded here for later tests.
    ModFacturacionElectronica::DescargaVentanaMensajes();
}

} // namespace
