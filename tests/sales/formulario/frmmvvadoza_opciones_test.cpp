// The sales form offscreen, second half of its load: launch words that choose or restrict the type,
// the lot box and other options, the numbering check, the point-of-sale server's text, the load's
// trap, and the supplier-debit batch driving the form with a recording pick-up and save (on a
// database of this run's engine, which the account validation of each record reads).
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"

#include "sales/comun/tipos_comprobante.h"
#include "sales/formulario/frmcptexlote.h"
#include "sales/formulario/panel_imagen_ui.h"
#include "startup/carga_configuracion.h"
#include "startup/empresa.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "support/log_errores_prueba.h"
#include "util/globales.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString R1 = QStringLiteral("NC  000100001234A123            ");
const QString R2 = QStringLiteral("ND  000200000055B4567           ");

template <class Base> class CargaOpcionesEn : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        ModGlobal::gParametroAdicional.clear();
        ModGlobal::gUsaMultilesMonedas = false;
        ModGlobal::gUsaServidorTPV = false;
        Ventas::gModoSilencioso = false;
        Ventas::gDebitosAutomaticosEnCurso = false;
        Vadoza::marco(f).estado.pLlamadaInterna = true;
        Ventas::ServiciosCarga &s = Vadoza::marco(f).serviciosCarga;
        s.UsaServidorTPV = [this] { return usaServidor; };
        s.VerificaTPVenta = [] {};
        s.EsAgenteRetPerc = [] { return false; };
        s.CmbMonedaListIndex = [this](int i) { moneda = i; };
        s.CmbTC_KeyDown = [this](std::int16_t &k, std::int16_t) { teclas << k; };
        s.VerificaNumeracionAFIP = [this](QString &tipo) { numeraciones << tipo; };
        s.RecogeNCPendiente = [this] {
            recogidas << Vadoza::marco(f).loteDebitos.mDebitoTC + u'|' +
                             Vadoza::marco(f).loteDebitos.mDebitoCpte;
            enCurso = Ventas::gDebitosAutomaticosEnCurso;
        };
        s.Grabar = [this] {
            ++grabados;
            if (cancelarAlGrabar && Vadoza::marco(f).progresoLote)
                Vadoza::marco(f).progresoLote->CmdCancelar->click();
        };
        Vadoza::marco(f).pasosDescarga.GuardaConfigForm = [] {};
        Vadoza::marco(f).pasosDescarga.FinalizarAplicacion = [] {};
        Vadoza::marco(f).pasosDescarga.Ocultar = [this] { ++descargas; };
        Vadoza::marco(f).pasosDescarga.FinDelPrograma = [] {};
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
        e.cfg = [this](const QString &k) { return ajustes.value(k, QStringLiteral(" ")); };
        e.tipos.cfg = e.cfg;
        e.tipos.definido = [soloFC](const QString &tc) {
            return tc == QLatin1String("FC") || (!soloFC && tc == QLatin1String("RM"));
        };
        e.tipos.tieneLetras = [soloFC](const QString &tc) { return !soloFC && tc == QLatin1String("NP"); };
        e.nombreMaquina = QStringLiteral("caja1");
        return e;
    }
    // Loads another form with this fixture's doubles.
    void cargarEn(FrmMvVadoza &g, const QString &parametro, bool soloFC = false)
    {
        Vadoza::marco(g).estado.pLlamadaInterna = true;
        if (&g != &f) {
            Vadoza::marco(g).serviciosCarga = Vadoza::marco(f).serviciosCarga;
            Vadoza::marco(g).pasosDescarga = Vadoza::marco(f).pasosDescarga;
        }
        Vadoza::marco(g).estado.gLineaDeComando = QStringLiteral("@ParametroAdicional=") + parametro + u';';
        Vadoza::marco(g).Load(entorno(soloFC));
    }
    void cargar(const QString &parametro) { cargarEn(f, parametro); }
    QString codigoActual() const { return Ventas::CodigoDeItem(Vadoza::encabezado(f).CmbTC->currentText()); }

    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    QHash<QString, QString> ajustes;
    bool usaServidor = false;
    bool cancelarAlGrabar = false;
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
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO V_TA_Cpra_Vta (IDCOND_CPRA_VTA, DESCRIPCION, "
                           "CantidadDias, HabilitadoPara) VALUES ('   1', 'CONTADO', 0, 'VC')"));
        Vadoza::marco(f).serviciosCarga.EsAgenteRetPerc = [] { return false; };
        Vadoza::encabezado(f).ExisteCliPro = [this](const QString &, const QString &cuenta, int,
                                                    ADODB::Recordset &rs) {
            QString sql = QStringLiteral("SELECT '%1' AS CODIGO, 'PROVEEDOR %1' AS RAZON_SOCIAL")
                              .arg(QString(cuenta).remove(u'\''));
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
    EXPECT_EQ(teclas, QList<std::int16_t>{13});
    EXPECT_TRUE(Vadoza::encabezado(f).CmbTC->isEnabled());
}

TEST_F(CargaOpciones, EnComodatoAgregaSuTipoAlFinalDeLaLista)
{
    Vadoza::Formulario gPropio = Vadoza::crear();
    FrmMvVadoza &g = *gPropio;
    cargarEn(g, QString());
    const int general = Vadoza::encabezado(g).CmbTC->count();
    cargar(QStringLiteral("EnComodato"));
    EXPECT_EQ(Vadoza::encabezado(f).CmbTC->count(), general + 1);
    EXPECT_EQ(Vadoza::encabezado(f).CmbTC->itemText(Vadoza::encabezado(f).CmbTC->count() - 1),
              QStringLiteral("Remito Comodato") + QString(30, u' ') + QStringLiteral("RM"));
    EXPECT_EQ(Vadoza::encabezado(f).CmbTC->currentIndex(), Vadoza::encabezado(f).CmbTC->count() - 1);
    EXPECT_FALSE(Vadoza::encabezado(f).CmbTC->isEnabled());
    EXPECT_TRUE(Vadoza::marco(f).mEnComodato);
}

TEST_F(CargaOpciones, TituloDelModoHastaQueSeEligeElTipo)
{
    QString titulo; // as the currency step, right after the caption, sees it
    Vadoza::marco(f).serviciosCarga.CargaComboMonedas = [&] { titulo = Vadoza::ventana(f).windowTitle(); };
    Vadoza::marco(f).PEsModificacionCpte = true;
    cargar(QStringLiteral("RemitosReparto"));
    EXPECT_EQ(titulo, QStringLiteral("Carga de Comprobantes - REMITOS PARA REPARTO"));

    Vadoza::Formulario gPropio = Vadoza::crear();
    FrmMvVadoza &g = *gPropio;
    Vadoza::marco(f).serviciosCarga.CargaComboMonedas = [&] { titulo = Vadoza::ventana(g).windowTitle(); };
    cargarEn(g, QStringLiteral("DevolucionProveedores"));
    EXPECT_EQ(titulo, QStringLiteral("Carga de Comprobantes DEVOLUCION A PROVEEDORES"));
    EXPECT_NE(Vadoza::ventana(g).windowTitle(), titulo) << "the type's selection puts its own caption";
}

TEST_F(CargaOpciones, RecDejaUnSoloTipo)
{
    cargar(QStringLiteral("REC"));
    ASSERT_EQ(Vadoza::encabezado(f).CmbTC->count(), 1);
    EXPECT_EQ(Vadoza::encabezado(f).CmbTC->itemText(0),
              QStringLiteral("Recepción de Equipo") + QString(30, u' ') + QStringLiteral("REC"));
    EXPECT_FALSE(Vadoza::encabezado(f).CmbTC->isEnabled());
}

TEST_F(CargaOpciones, AjustesDeLaCarga)
{
    ajustes = {{QStringLiteral("UsaNroLote"), QStringLiteral("no")},
               {QStringLiteral("MonedaVadoza"), QStringLiteral("2")},
               {QStringLiteral("RutaImagenes"), QStringLiteral("   ")}};
    ModGlobal::gUsaMultilesMonedas = true;
    cargar(QString());
    EXPECT_TRUE(Vadoza::lineas(f).ChkLote->isHidden());
    EXPECT_EQ(moneda, 1);
    EXPECT_EQ(Vadoza::marco(f).panelImagen->reglas.mRutaImagenes, QStringLiteral("Imagenes\\ImagenesWeb\\"));
    EXPECT_EQ(Vadoza::marco(f).opciones.mCodPidePrecio, QStringLiteral("A"));
    EXPECT_TRUE(Vadoza::lineas(f).LblMsj->text().isEmpty()) << "no point-of-sale server";
}

TEST_F(CargaOpciones, PideSerieMuestraElLoteTildado)
{
    ajustes = {{QStringLiteral("UsaNroLote"), QStringLiteral("NO")},
               {QStringLiteral("PideSerie"), QStringLiteral("si")}};
    cargar(QString());
    EXPECT_FALSE(Vadoza::lineas(f).ChkLote->isHidden());
    EXPECT_TRUE(Vadoza::lineas(f).ChkLote->isChecked());
    EXPECT_EQ(moneda, -1) << "without multi-currency the combo keeps its first currency";
}

TEST_F(CargaOpciones, NumeracionElectronicaSoloFueraDeLosModosDeUnTipo)
{
    ajustes = {{QStringLiteral("USAFCELECTRONICA"), QStringLiteral("SI")}};
    cargar(QStringLiteral("SoloRemitos"));
    EXPECT_TRUE(numeraciones.isEmpty());

    Vadoza::Formulario gPropio = Vadoza::crear();
    FrmMvVadoza &g = *gPropio; // an invoice type selected in the general list
    cargarEn(g, QString(), true);
    EXPECT_EQ(Vadoza::marco(g).estado.FNTC(), QStringLiteral("FC"));
    EXPECT_EQ(numeraciones, QStringList{QString()});
}

TEST_F(CargaOpciones, ServidorDePuntoDeVentaNoConectado)
{
    usaServidor = true;
    ajustes = {{QStringLiteral("TPV_SERVER"), QStringLiteral(" srv ")},
               {QStringLiteral("TPV_DBNAME"), QStringLiteral("  central ")}};
    cargar(QString());
    EXPECT_TRUE(ModGlobal::gUsaServidorTPV);
    EXPECT_EQ(Vadoza::lineas(f).LblMsj->text(), QStringLiteral("NO CONECTADO Srv:  srv  db: central"));
}

TEST_F(CargaOpciones, ImagenOArchivoFaltanteSeSaltanSinMensajeYAbortarTermina)
{
    {
        DialogosDePrueba dialogos;
        Vadoza::marco(f).serviciosCarga.EsAgenteRetPerc = []() -> bool {
            throw ErrorVB(481, QStringLiteral("Imagen no válida"));
        };
        Vadoza::marco(f).serviciosCarga.CargaComboMonedas = [] {
            throw ErrorVB(53, QStringLiteral("No se encontró el archivo"));
        };
        cargar(QString());
        EXPECT_NE(Vadoza::encabezado(f).LblUneg, nullptr) << "the load went on to its last steps";
    }
    DialogosDePrueba dialogos;
    dialogos->responder(vbAbort);
    Vadoza::Formulario gPropio = Vadoza::crear();
    FrmMvVadoza &g = *gPropio;
    Vadoza::marco(f).serviciosCarga.EsAgenteRetPerc = []() -> bool {
        throw ErrorVB(5, QStringLiteral("Argumento no válido"));
    };
    Vadoza::marco(f).serviciosCarga.CargaComboMonedas = {};
    cargarEn(g, QString());
    EXPECT_EQ(Vadoza::encabezado(g).LblUneg, nullptr) << "Abort ends the load";
    EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("Form_Load")));
}

TEST_F(CargaOpciones, SinRegistrosNoHayLote)
{
    cargar(QStringLiteral("DebitosProveedores"));
    EXPECT_TRUE(Vadoza::marco(f).estado.mDebitosProveedores);
    EXPECT_EQ(Vadoza::marco(f).progresoLote, nullptr);
    EXPECT_EQ(grabados, 0);
}

TEST_F(LoteDebitos, LoteDeDosDebitosRecogeGrabaYMuestraElProgreso)
{
    cargar(QStringLiteral("DebitosProveedores") + R1 + QStringLiteral("   ") + R2);
    EXPECT_EQ(recogidas,
              (QStringList{QStringLiteral("NC|000100001234A"), QStringLiteral("ND|000200000055B")}));
    EXPECT_TRUE(enCurso);
    EXPECT_EQ(grabados, 2);
    EXPECT_FALSE(Ventas::gDebitosAutomaticosEnCurso);
    EXPECT_EQ(Vadoza::encabezado(f).txtfields[0]->text(), QStringLiteral("4567"));
    ASSERT_NE(Vadoza::marco(f).progresoLote, nullptr);
    EXPECT_EQ(Vadoza::marco(f).progresoLote->windowTitle(), QStringLiteral("Procesando . . ."));
    const GrillaFlex &izq = Vadoza::marco(f).progresoLote->MSFlexGrid1;
    const GrillaFlex &der = Vadoza::marco(f).progresoLote->MSFlexGrid2;
    ASSERT_EQ(izq.Rows(), 3);
    ASSERT_EQ(der.Rows(), 3);
    EXPECT_EQ(izq.TextMatrix(1, 0), QStringLiteral("NC"));
    EXPECT_EQ(izq.TextMatrix(2, 1), QStringLiteral("000200000055B"));
    QString numero;
    for (const char *c : {"Sucursal", "Numero", "Letra"})
        numero += Vadoza::marco(f)
                      .estado.txtfields[std::size_t(Vadoza::marco(f).estado.IndiceCampo(QLatin1String(c)))]
                      .Text;
    for (int fila : {1, 2}) {
        EXPECT_EQ(der.TextMatrix(fila, 0), QStringLiteral("ND"));
        EXPECT_EQ(der.TextMatrix(fila, 1), numero);
    }
    EXPECT_NE(Vadoza::encabezado(f).LblUneg, nullptr) << "the load goes on after the batch";
}

TEST_F(LoteDebitos, CancelarEnElProgresoParaTrasElRegistroYTerminaLaCarga)
{
    cancelarAlGrabar = true;
    cargar(QStringLiteral("DebitosProveedores") + R1 + R2);
    EXPECT_EQ(grabados, 1);
    EXPECT_TRUE(Vadoza::marco(f).CancelNDAuto);
    EXPECT_EQ(descargas, 1) << "the form's unload ran";
    EXPECT_FALSE(Ventas::gDebitosAutomaticosEnCurso);
    EXPECT_EQ(Vadoza::encabezado(f).LblUneg, nullptr) << "the load ended with the batch";
}

} // namespace
