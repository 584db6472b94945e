// The sales form offscreen, second half of its load: launch words that choose or restrict the type,
// the lot box and other options, the numbering check, the point-of-sale server's text, the load's
// trap, and the supplier-debit batch driving the form with a recording pick-up and save (on a
// database of this run's engine, which the account validation of each record reads).
#include "sales/formulario/frmmvvadoza.h"

#include "sales/arranque/tipos_comprobante.h"
#include "sales/formulario/frmcptexlote.h"
#include "sales/formulario/panel_imagen_ui.h"
#include "startup/carga_configuracion.h"
#include "startup/empresa.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "util/globales.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Runs the form's load with its outside services replaced by recorders, then checks the combo,
// captions, boxes and counters it leaves. A launch word goes in through the command line, settings
// come from a hash, and the load reads both. The supplier-debit tests put records like these after
// the launch word, and the load then picks up, validates and saves each one, showing its progress.
// A second form can be loaded with the same doubles when a test needs a comparison.
const QString R1 = QStringLiteral("NC  000100001234A123            ");
// A record is the type in four characters, the number in thirteen, then the account padded with
// blanks: here ND, 000200000055B and account 4567.
const QString R2 = QStringLiteral("ND  000200000055B4567           ");

// The base is a parameter so that the option tests run without a database, while the batch tests,
// whose account validation reads tables, get one.
template <class Base> class CargaOpcionesEn : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        // The load reads and sets these globals, so they are reset before each test as well as
        // after it.
        ModGlobal::gParametroAdicional.clear();
        ModGlobal::gUsaMultilesMonedas = false;
        ModGlobal::gUsaServidorTPV = false;
        Ventas::gModoSilencioso = false;
        Ventas::gDebitosAutomaticosEnCurso = false;
        f.estado.pLlamadaInterna = true;
        Ventas::ServiciosCarga &s = f.serviciosCarga;
        s.UsaServidorTPV = [this] { return usaServidor; };
        s.VerificaTPVenta = [] {};
        s.EsAgenteRetPerc = [] { return false; };
        s.CmbMonedaListIndex = [this](int i) { moneda = i; };
        // Keys sent to the combo are recorded rather than handled.
        s.CmbTC_KeyDown = [this](std::int16_t &k, std::int16_t) { teclas << k; };
        s.VerificaNumeracionAFIP = [this](QString &tipo) { numeraciones << tipo; };
        s.RecogeNCPendiente = [this] {
            recogidas << f.loteDebitos.mDebitoTC + u'|' + f.loteDebitos.mDebitoCpte;
            // The batch flag is copied during the pick-up because it is down again by the time the
            // load returns.
            enCurso = Ventas::gDebitosAutomaticosEnCurso;
        };
        s.Grabar = [this] {
            ++grabados;
            // Presses Cancel from inside the save, the way an operator would while a record is
            // being processed. The progress window exists only during a batch, hence the check.
            if (cancelarAlGrabar && f.progresoLote)
                f.progresoLote->CmdCancelar->click();
        };
        f.pasosDescarga.GuardaConfigForm = [] {};
        f.pasosDescarga.FinalizarAplicacion = [] {};
        f.pasosDescarga.Ocultar = [this] { ++descargas; };
        f.pasosDescarga.FinDelPrograma = [] {};
    }
    void TearDown() override
    {
        ModGlobal::gParametroAdicional.clear();
        ModGlobal::gUsaMultilesMonedas = false;
        ModGlobal::gUsaServidorTPV = false;
        Ventas::gModoSilencioso = false;
        Base::TearDown();
    }
    Ventas::EntornoCarga entorno(bool soloFC = false)
    {
        Ventas::EntornoCarga e;
        // A missing setting answers one blank, not an empty string.
        e.cfg = [this](const QString &k) { return ajustes.value(k, QStringLiteral(" ")); };
        e.tipos.cfg = e.cfg;
        e.tipos.definido = [soloFC](const QString &tc) {
            // FC is always defined, and RM only in the general list. With soloFC the letters test
            // below also refuses NP, so an invoice ends up selected.
            return tc == QLatin1String("FC") || (!soloFC && tc == QLatin1String("RM"));
        };
        e.tipos.tieneLetras = [soloFC](const QString &tc) { return !soloFC && tc == QLatin1String("NP"); };
        e.nombreMaquina = QStringLiteral("caja1");
        return e;
    }
    // Loads another form with this fixture's doubles.
    void cargarEn(FrmMvVadoza &g, const QString &parametro, bool soloFC = false)
    {
        g.estado.pLlamadaInterna = true;
        if (&g != &f) {
            // The doubles are copied from f, so a test must change f's services before loading the
            // other form. The copies still record into this fixture.
            g.serviciosCarga = f.serviciosCarga;
            g.pasosDescarga = f.pasosDescarga;
        }
        // The launch word travels as a command line entry closed by a semicolon, for example
        // "@ParametroAdicional=np;".
        g.estado.gLineaDeComando = QStringLiteral("@ParametroAdicional=") + parametro + u';';
        g.Load(entorno(soloFC));
    }
    void cargar(const QString &parametro) { cargarEn(f, parametro); }
    QString codigoActual() const { return Ventas::CodigoDeItem(f.CmbTC->currentText()); }

    FrmMvVadoza f;
    QHash<QString, QString> ajustes;
    bool usaServidor = false;
    bool cancelarAlGrabar = false;
    // A currency index of -1 means the load never chose one.
    int moneda = -1, grabados = 0, descargas = 0;
    bool enCurso = false;
    QList<std::int16_t> teclas;
    QStringList numeraciones, recogidas;
};
using CargaOpciones = CargaOpcionesEn<::testing::Test>;

// The batch types each supplier's account into the header, whose validation copies the supplier's
// record and checks its sale condition and codes against their tables: a database of this run's
// engine with the cash condition, and the suppliers look-up answering every account with a record.
class LoteDebitos : public CargaOpcionesEn<prueba::ConEsquema> {
protected:
    void SetUp() override
    {
        CargaOpcionesEn<prueba::ConEsquema>::SetUp();
        // The condition's code is stored padded to four characters, '   1', and is enabled for
        // purchases and sales alike.
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO V_TA_Cpra_Vta (IDCOND_CPRA_VTA, DESCRIPCION, "
                           "CantidadDias, HabilitadoPara) VALUES ('   1', 'CONTADO', 0, 'VC')"));
        f.serviciosCarga.EsAgenteRetPerc = [] { return false; };
        f.ExisteCliPro = [this](const QString &, const QString &cuenta, int, ADODB::Recordset &rs) {
            // The account may arrive in quotes, so they are removed before it goes into this
            // literal. Account 123 gives CODIGO '123' and RAZON_SOCIAL 'PROVEEDOR 123'.
            QString sql = QStringLiteral("SELECT '%1' AS CODIGO, 'PROVEEDOR %1' AS RAZON_SOCIAL")
                              .arg(QString(cuenta).remove(u'\''));
            // The supplier's other columns must exist for a read by name to work; null leaves them
            // without a value to check or copy.
            for (const char *columna : {"BLOQUEO",
                                        "IdVendedor",
                                        "Calle",
                                        "Numero",
                                        "Localidad",
                                        "CPostal",
                                        "Provincia",
                                        "Telefono",
                                        "Documento_Tipo",
                                        "Numero_Documento",
                                        "Iva",
                                        "IdMotivoCpra",
                                        "IdLista",
                                        "Mail",
                                        "Clase",
                                        "IDCOND_CPRA_VTA",
                                        "Observaciones",
                                        "RETIBR_IdRetencion",
                                        "RETIVA_IdRetencion",
                                        "Zona",
                                        "Moneda",
                                        "Calle_Fis",
                                        "Numero_Fis",
                                        "Localidad_Fis"})
                sql += QStringLiteral(", NULL AS ") + QLatin1String(columna);
            rs.Open(sql, db->gCnn(), ADODB::adOpenStatic, ADODB::adLockReadOnly);
            return true;
        };
    }
};

TEST_F(CargaOpciones, NpEligeElPedidoYPulsaEnterEnElCombo)
{
    cargar(QStringLiteral("np"));
    EXPECT_EQ(codigoActual(), QStringLiteral("NP"));
    // 13 is the Enter key, sent to the combo just once after the type is chosen.
    EXPECT_EQ(teclas, QList<std::int16_t>{13});
    EXPECT_TRUE(f.CmbTC->isEnabled());
}

TEST_F(CargaOpciones, EnComodatoAgregaSuTipoAlFinalDeLaLista)
{
    // An unrestricted load on another form gives the count of the general list, so the test does
    // not depend on how many types it has.
    FrmMvVadoza g;
    cargarEn(g, QString());
    const int general = g.CmbTC->count();
    cargar(QStringLiteral("EnComodato"));
    EXPECT_EQ(f.CmbTC->count(), general + 1);
    // An entry is the description, thirty blanks and the code, so the code stays out of sight yet
    // can be read back from the text.
    EXPECT_EQ(f.CmbTC->itemText(f.CmbTC->count() - 1),
              QStringLiteral("Remito Comodato") + QString(30, u' ') + QStringLiteral("RM"));
    EXPECT_EQ(f.CmbTC->currentIndex(), f.CmbTC->count() - 1);
    EXPECT_FALSE(f.CmbTC->isEnabled());
    EXPECT_TRUE(f.mEnComodato);
}

TEST_F(CargaOpciones, TituloDelModoHastaQueSeEligeElTipo)
{
    // The mode's caption lasts only until a type is selected, so it has to be caught in the middle
    // of the load.
    QString titulo; // as the currency step, right after the caption, sees it
    f.serviciosCarga.CargaComboMonedas = [&] { titulo = f.windowTitle(); };
    f.PEsModificacionCpte = true;
    cargar(QStringLiteral("RemitosReparto"));
    EXPECT_EQ(titulo, QStringLiteral("Carga de Comprobantes - REMITOS PARA REPARTO"));

    FrmMvVadoza g;
    // The hook is set again because the first one reads f's caption; this one must read g's, the
    // form about to be loaded.
    f.serviciosCarga.CargaComboMonedas = [&] { titulo = g.windowTitle(); };
    cargarEn(g, QStringLiteral("DevolucionProveedores"));
    EXPECT_EQ(titulo, QStringLiteral("Carga de Comprobantes DEVOLUCION A PROVEEDORES"));
    EXPECT_NE(g.windowTitle(), titulo) << "the type's selection puts its own caption";
}

TEST_F(CargaOpciones, RecDejaUnSoloTipo)
{
    cargar(QStringLiteral("REC"));
    ASSERT_EQ(f.CmbTC->count(), 1);
    EXPECT_EQ(f.CmbTC->itemText(0),
              QStringLiteral("Recepción de Equipo") + QString(30, u' ') + QStringLiteral("REC"));
    EXPECT_FALSE(f.CmbTC->isEnabled());
}

TEST_F(CargaOpciones, AjustesDeLaCarga)
{
    ajustes = {{QStringLiteral("UsaNroLote"), QStringLiteral("no")},
               {QStringLiteral("MonedaVadoza"), QStringLiteral("2")},
               {QStringLiteral("RutaImagenes"), QStringLiteral("   ")}};
    ModGlobal::gUsaMultilesMonedas = true;
    cargar(QString());
    EXPECT_TRUE(f.ChkLote->isHidden());
    // The setting counts currencies from 1 and the combo from 0, so "2" selects index 1.
    EXPECT_EQ(moneda, 1);
    // A path made only of blanks counts as not set and gives way to the default folder.
    EXPECT_EQ(f.panelImagen->reglas.mRutaImagenes, QStringLiteral("Imagenes\\ImagenesWeb\\"));
    EXPECT_EQ(f.opciones.mCodPidePrecio, QStringLiteral("A"));
    EXPECT_TRUE(f.LblMsj->text().isEmpty()) << "no point-of-sale server";
}

TEST_F(CargaOpciones, PideSerieMuestraElLoteTildado)
{
    // Asking for serial numbers wins over UsaNroLote: the box is shown and ticked although the lot
    // setting says NO.
    ajustes = {{QStringLiteral("UsaNroLote"), QStringLiteral("NO")},
               {QStringLiteral("PideSerie"), QStringLiteral("si")}};
    cargar(QString());
    EXPECT_FALSE(f.ChkLote->isHidden());
    EXPECT_TRUE(f.ChkLote->isChecked());
    EXPECT_EQ(moneda, -1) << "without multi-currency the combo keeps its first currency";
}

TEST_F(CargaOpciones, NumeracionElectronicaSoloFueraDeLosModosDeUnTipo)
{
    ajustes = {{QStringLiteral("USAFCELECTRONICA"), QStringLiteral("SI")}};
    cargar(QStringLiteral("SoloRemitos"));
    // The electronic setting is on here too, so it is the launch word alone that suppresses the
    // numbering check.
    EXPECT_TRUE(numeraciones.isEmpty());

    FrmMvVadoza g; // an invoice type selected in the general list
    cargarEn(g, QString(), true);
    EXPECT_EQ(g.estado.FNTC(), QStringLiteral("FC"));
    // The check runs once and receives an empty type, even though FC is the one selected.
    EXPECT_EQ(numeraciones, QStringList{QString()});
}

TEST_F(CargaOpciones, ServidorDePuntoDeVentaNoConectado)
{
    usaServidor = true;
    ajustes = {{QStringLiteral("TPV_SERVER"), QStringLiteral(" srv ")},
               {QStringLiteral("TPV_DBNAME"), QStringLiteral("  central ")}};
    cargar(QString());
    EXPECT_TRUE(ModGlobal::gUsaServidorTPV);
    // The server name keeps its blanks while the database name is trimmed, which is why there are
    // two spaces on each side of srv.
    EXPECT_EQ(f.LblMsj->text(), QStringLiteral("NO CONECTADO Srv:  srv  db: central"));
}

TEST_F(CargaOpciones, ImagenOArchivoFaltanteSeSaltanSinMensajeYAbortarTermina)
{
    {
        DialogosDePrueba dialogos;
        // Errors 481 and 53 are raised at two different steps, and no dialog answer is scripted
        // because neither should ask.
        f.serviciosCarga.EsAgenteRetPerc = []() -> bool {
            throw ErrorVB(481, QStringLiteral("Imagen no válida"));
        };
        f.serviciosCarga.CargaComboMonedas = [] {
            throw ErrorVB(53, QStringLiteral("No se encontró el archivo"));
        };
        cargar(QString());
        // This label is not created until late in the load, so the pointer tells a finished load
        // from one that was cut short.
        EXPECT_NE(f.LblUneg, nullptr) << "the load went on to its last steps";
    }
    DialogosDePrueba dialogos;
    dialogos->responder(vbAbort);
    FrmMvVadoza g;
    // Error 5 is not one of the skipped ones, so it reaches the trap's message, which the scripted
    // Abort answers.
    f.serviciosCarga.EsAgenteRetPerc = []() -> bool {
        throw ErrorVB(5, QStringLiteral("Argumento no válido"));
    };
    // The currency step still throws error 53 from the first part; it is cleared so that error 5
    // is the only one raised.
    f.serviciosCarga.CargaComboMonedas = {};
    cargarEn(g, QString());
    EXPECT_EQ(g.LblUneg, nullptr) << "Abort ends the load";
    EXPECT_TRUE(dialogos->ultimo().titulo.contains(QStringLiteral("Form_Load")));
}

TEST_F(CargaOpciones, SinRegistrosNoHayLote)
{
    // The word without records raises the debit flag but starts no batch, so no progress window is
    // made and nothing is saved.
    cargar(QStringLiteral("DebitosProveedores"));
    EXPECT_TRUE(f.estado.mDebitosProveedores);
    EXPECT_EQ(f.progresoLote, nullptr);
    EXPECT_EQ(grabados, 0);
}

TEST_F(LoteDebitos, LoteDeDosDebitosRecogeGrabaYMuestraElProgreso)
{
    // Three extra blanks separate the records here, while the cancel test joins them directly;
    // both forms must split into the same two records.
    cargar(QStringLiteral("DebitosProveedores") + R1 + QStringLiteral("   ") + R2);
    EXPECT_EQ(recogidas,
              (QStringList{QStringLiteral("NC|000100001234A"), QStringLiteral("ND|000200000055B")}));
    EXPECT_TRUE(enCurso);
    EXPECT_EQ(grabados, 2);
    EXPECT_FALSE(Ventas::gDebitosAutomaticosEnCurso);
    // The header keeps the account of the last record processed.
    EXPECT_EQ(f.txtfields[0]->text(), QStringLiteral("4567"));
    ASSERT_NE(f.progresoLote, nullptr);
    EXPECT_EQ(f.progresoLote->windowTitle(), QStringLiteral("Procesando . . ."));
    const GrillaFlex &izq = f.progresoLote->MSFlexGrid1;
    const GrillaFlex &der = f.progresoLote->MSFlexGrid2;
    // Three rows are the heading and one for each record. The left grid lists the source documents
    // and the right one the debits made from them.
    ASSERT_EQ(izq.Rows(), 3);
    ASSERT_EQ(der.Rows(), 3);
    EXPECT_EQ(izq.TextMatrix(1, 0), QStringLiteral("NC"));
    EXPECT_EQ(izq.TextMatrix(2, 1), QStringLiteral("000200000055B"));
    QString numero;
    for (const char *c : {"Sucursal", "Numero", "Letra"})
        numero += f.estado.txtfields[std::size_t(f.estado.IndiceCampo(QLatin1String(c)))].Text;
    // The right grid shows ND in both rows, even for the NC record. The save is a double that
    // writes no document, so both rows carry the number still in the header.
    for (int fila : {1, 2}) {
        EXPECT_EQ(der.TextMatrix(fila, 0), QStringLiteral("ND"));
        EXPECT_EQ(der.TextMatrix(fila, 1), numero);
    }
    EXPECT_NE(f.LblUneg, nullptr) << "the load goes on after the batch";
}

TEST_F(LoteDebitos, CancelarEnElProgresoParaTrasElRegistroYTerminaLaCarga)
{
    cancelarAlGrabar = true;
    cargar(QStringLiteral("DebitosProveedores") + R1 + R2);
    // Cancel is pressed during the first save, which is allowed to finish; the second record is
    // not started.
    EXPECT_EQ(grabados, 1);
    EXPECT_TRUE(f.CancelNDAuto);
    EXPECT_EQ(descargas, 1) << "the form's unload ran";
    EXPECT_FALSE(Ventas::gDebitosAutomaticosEnCurso);
    EXPECT_EQ(f.LblUneg, nullptr) << "the load ended with the batch";
}

} // namespace
