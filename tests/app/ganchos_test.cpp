// The hooks the program installs: every library's install function leaves none missing, and a hook
// reached while missing is an error naming it once they are required, its old fallback otherwise.
#include "accounting/confirma_ccosto.h"
#include "accounting/formulario/pantalla_ncpe.h"
#include "app/ganchos_programa.h"
#include "articles/picker/herramientas_imagenes.h"
#include "db/db_dll_ventanas.h"
#include "db/sentencia_texto.h"
#include "document/consulta/ventana_consulta.h"
#include "document/numeracion/ast.h"
#include "document/pendientes/tbpedidos.h"
#include "document/servicios/clscmncptes.h"
#include "document/servicios/impresora_comprobante.h"
#include "document/stock/formularios_lotes.h"
#include "document/stock/stock_insumos.h"
#include "document/totales/clstotales_dialogo.h"
#include "document/totales/clstotales_precios.h"
#include "einvoice/ventana_mensajes.h"
#include "lookup/formularios_consulta.h"
#include "lookup/lib_frmcons3.h"
#include "messaging/mail/frmenviar.h"
#include "output/fiscal/estacion_fiscal.h"
#include "output/fiscal/impresion_fiscal.h"
#include "output/fiscal/rt_prnfiscal.h"
#include "output/fiscal/simulador_fiscal.h"
#include "output/fiscal/totales_impresos.h"
#include "output/kitchen/puerto_ticket.h"
#include "output/mail/correo_comprobante.h"
#include "output/printwork/codigos_afip.h"
#include "output/printwork/qr_afip.h"
#include "output/reports/asientos_comprobante.h"
#include "output/reports/componente_reporte.h"
#include "output/reports/impresora_fiscal.h"
#include "output/reports/imprimir_comprobante.h"
#include "output/reports/programa_informes_diferidos.h"
#include "payments/fecha_operativa.h"
#include "platform/bitacora.h"
#include "platform/errorvb.h"
#include "platform/estado_global.h"
#include "platform/ini.h"
#include "platform/reloj.h"
#include "platform/secretos/secretos.h"
#include "platform/tozijix2.h"
#include "platform/tozijix2_campos.h"
#include "platform/ui/dialogos.h"
#include "reception/encabezado/campos_encabezado.h"
#include "reception/formulario/frmmvrec.h"
#include "sales/arranque/carga_ventas.h"
#include "sales/comun/soporte_ventas.h"
#include "sales/encabezado/numeracion_ventas.h"
#include "sales/encabezado/rama_condicion_lista.h"
#include "sales/encabezado/rama_numero.h"
#include "sales/encabezado/servicios_encabezado.h"
#include "sales/escritura/aplicaciones_cpte.h"
#include "sales/escritura/asiento_venta_armado.h"
#include "sales/escritura/centros_costo_venta.h"
#include "sales/escritura/conciliaciones_venta.h"
#include "sales/escritura/detalle_saldo_anterior.h"
#include "sales/escritura/grabacion_cpte.h"
#include "sales/escritura/sentencias_cabecera.h"
#include "sales/escritura/tras_grabar.h"
#include "sales/formulario/ficha_ventas_ui.h"
#include "sales/formulario/tras_grabar_formulario.h"
#include "sales/grabacion/devolucion_proveedores.h"
#include "sales/lineas/celda_cantidad.h"
#include "sales/lineas/consulta_bonos.h"
#include "sales/lineas/datos_linea.h"
#include "sales/percepcion/consulta_rentas.h"
#include "sales/totales/estado_totales.h"
#include "sales/totales/formularios_pago.h"
#include "sales/totales/modelo_totales.h"
#include "startup/arranque.h"
#include "startup/arranque_acceso.h"
#include "startup/conexiones_remotas.h"
#include "startup/configuracion.h"
#include "stock/carga_lotes.h"
#include "stock/despacho.h"
#include "stock/filtro_reposicion.h"
#include "stock/filtros_carga.h"
#include "stock/frmfiltroreposicion.h"
#include "stock/frmfiltroscarga.h"
#include "stock/lote_posicion.h"
#include "stock/pide_equivalencia.h"
#include "support/dialogos_prueba.h"
#include "support/entorno_prueba.h"
#include "support/esquema_prueba.h"
#include "util/ajustes.h"
#include "util/avisoprogreso.h"
#include "util/estilos.h"
#include "viewer/acciones_visor.h"
#include "viewer/apertura_cptes.h"
#include "viewer/impresion_visor.h"

#include "util/rtf.h"
#include <chrono>
#include <functional>
#include <gmock/gmock.h>

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QWidget>
#include <typeinfo>

namespace {

// A drawing side that draws nothing.
class SalidaMuda : public Reportes::SalidaReporte {
public:
    // The drawing calls take the document and drop it. Installing this output gives the report
    // component a valid output hook, so a case can get past the check for a missing output and
    // reach the hook that is asked for after it, as the Reportes::envioCorreo case does.
    void VistaPrevia(const Reportes::DocumentoReporte &) override {}
    void Imprimir(const Reportes::DocumentoReporte &, const QString &) override {}
    // Answers false because no file is written, so a caller that looks at the result is not told
    // of a PDF that does not exist.
    bool EscribePdf(const Reportes::DocumentoReporte &, const QString &) override { return false; }
    Reportes::MedidorReporte Medidor() const override { return Reportes::medidorFijoReporte(); }
};

// Every test starts from the starting state that the test main lays before each test: no hook
// installed but the test main's scripted dialogs, hooks not required.
using Ganchos = ::testing::Test;

// Reads the registry's list of uninstalled hooks three times: with everything out, after the
// program's installation and after the reset. A library that registers a hook but is left out of
// instalarGanchosDelPrograma shows up by name in the failure of the second reading.
TEST_F(Ganchos, LasFuncionesDeInstalacionNoDejanGanchoSinInstalar)
{
    // Without the test main's dialogs every hook is missing at the start.
    Dialogos::instalar(nullptr);
    // The form namer is a hook of its own, so taking out the dialog service leaves it installed.
    // Both have to go for the list to be read with no hook in place.
    Dialogos::fijarNombradorFormularios(nullptr);
    // Guards the check after the installation: if no hook were registered at all, the list would
    // be empty before and after, and that check would pass without proving anything.
    EXPECT_THAT(EstadoGlobal::ganchosSinInstalar(), ::testing::Not(::testing::IsEmpty()));

    instalarGanchosDelPrograma();
    EXPECT_THAT(EstadoGlobal::ganchosSinInstalar(), ::testing::IsEmpty());

    // Putting the state back uninstalls them all again, and brings back the scripted dialogs.
    EstadoGlobal::reiniciarTodo();
    // One known hook stands for the uninstalled ones. The next check reads the opposite for the
    // dialogs: their service must not be in the list, because the reset installs the scripted one
    // again.
    EXPECT_THAT(EstadoGlobal::ganchosSinInstalar(), ::testing::Contains(QStringLiteral("Ajustes::lector")));
    EXPECT_THAT(EstadoGlobal::ganchosSinInstalar(),
                ::testing::Not(::testing::Contains(QStringLiteral("Dialogos::servicio"))));
}

// The values of the installation come from the workstation's INI file, each key to its value;
// missing keys and a time limit out of range leave the defaults.
TEST_F(Ganchos, LosValoresDeLaInstalacionSalenDelIni)
{
    // The INI file and the key file both live in this temporary folder, so the test neither reads
    // nor changes those of the machine it runs on. Both paths are set before the first
    // installation, which is the code that looks for them.
    QTemporaryDir carpeta;
    Ini::fijarCarpetaPrograma(carpeta.path());
    Secretos::fijarArchivoClave(QDir(carpeta.path()).filePath(QStringLiteral("clave.key")));
    const QString ini = QDir(carpeta.path()).filePath(QStringLiteral("HB316lk.INI"));

    // The first installation runs with no INI file in the folder, so the values that follow are
    // the defaults: empty program names and lists, no fiscal edition and a limit of 120 seconds.
    instalarGanchosDelPrograma();
    EXPECT_EQ(ProgramasSuite::programaReparto(), QString());
    EXPECT_EQ(ast::ProgramaMovimientosStock(), QString());
    EXPECT_EQ(ProgramasSuite::programasPuntoDeVenta(), QStringList());
    EXPECT_EQ(ProgramasSuite::programaInformesDiferidos(), QString());
    EXPECT_EQ(Visor::programaPresupuestos(), QString());
    EXPECT_FALSE(Ventas::instalacionGrabacion().EdicionVentasFiscal);
    EXPECT_EQ(Ventas::instalacionGrabacion().LimiteAutorizacion, std::chrono::seconds(120));

    // Each value differs from its default, so a key that is not read shows up as a failure. Some
    // values also try the parsing: the point of sale list has spaces around its names and empty
    // items at its end, and ProcesosVariantes mixes one full pair with two incomplete ones. The
    // values are converted from Latin-1, so they are kept to plain ASCII.
    const std::pair<const char *, const char *> claves[] = {
        {"ProgramaReparto", "Reparto"},
        {"ProgramaVentasReparto", "VentasReparto"},
        {"ProgramaPedidoAProforma", "PedidoProforma"},
        {"ProgramaMovimientosStock", "MovStock"},
        {"ProgramaOrdenesProduccion", "Produccion"},
        {"ProgramaFiscal", "FSVentas"},
        {"ProgramaEncomiendas", "Encomiendas"},
        {"ProgramaUtilidadesFiscal", "UtilFiscal"},
        {"ProgramaFacturacionAutomatica", "FacAuto"},
        {"ProgramaCompras", "Compras"},
        {"ProgramasPuntoDeVenta", " PDV1 , PDV2,,"},
        {"ProgramasMantenimientoArticulos", "ArtAlta"},
        {"ProgramaInformesDiferidos", "InfDiferidos"},
        {"ProgramaBrenvo", "Brenvo"},
        {"ProgramaInformePresupuestos", "InfPresupuestos"},
        {"ProgramaPresupuestos", "Presupuestos"},
        {"ProgramaOrdenesTrabajo", "OTrabajo"},
        {"ProgramaVentas", "Ventas"},
        {"ProgramaMaestroArticulos", "ArtMaestro"},
        {"LimiteDescargaImagenesSegundos", "7"},
        {"EdicionVentasFiscal", "si"},
        {"LimiteAutorizacionSegundos", "45"},
        {"BaseEstadisticas", "EST;Schema=est"},
        {"ServidorRemoto1", "uno.local"},
        {"ServidorRemoto2", "dos.local"},
        {"UsuarioRemoto", "remoto"},
        {"ClaveRemota", "s3creta"},
        {"EditoresClientes", "CliAlta, ProvAlta"},
        {"EditoresTablas", "Tablas"},
        {"EditoresArticulos", "ArtAlta,Planilla"},
        {"ProcesosVariantes", "VentasB:Ventas, sinorigen:, Otro"},
        {"ProcesosSinPermisos", "Backup2"},
        {"ProcesosSinRegistro", "Backup"},
    };
    // A failed write ends the test at once. Otherwise the comparisons below would fail with
    // default values and point at the installation instead of at the file.
    for (const auto &[clave, valor] : claves)
        ASSERT_TRUE(Ini::escribir(ini, QStringLiteral("Instalacion"), QString::fromLatin1(clave),
                                  QString::fromLatin1(valor)));
    // Installs again over the first installation. The new values have to replace the earlier ones,
    // so the function must bear being run more than once in a process, which this test does
    // several times.
    instalarGanchosDelPrograma();
    EXPECT_EQ(ProgramasSuite::programaReparto(), QStringLiteral("Reparto"));
    EXPECT_EQ(ProgramasSuite::programaVentasReparto(), QStringLiteral("VentasReparto"));
    EXPECT_EQ(ProgramasSuite::programaPedidoAProforma(), QStringLiteral("PedidoProforma"));
    EXPECT_EQ(ast::ProgramaMovimientosStock(), QStringLiteral("MovStock"));
    EXPECT_EQ(ModGlobal::ProgramaOrdenesProduccion(), QStringLiteral("Produccion"));
    EXPECT_EQ(Ventas::ProgramaFiscal(), QStringLiteral("FSVentas"));
    EXPECT_EQ(Rt_PrnFiscal::ProgramaEncomiendas(), QStringLiteral("Encomiendas"));
    EXPECT_EQ(Rt_PrnFiscal::ProgramaUtilidadesFiscal(), QStringLiteral("UtilFiscal"));
    EXPECT_EQ(Ventas::ProgramaFacturacionAutomatica(), QStringLiteral("FacAuto"));
    EXPECT_EQ(ProgramasSuite::programaCompras(), QStringLiteral("Compras"));
    // The text " PDV1 , PDV2,," splits at its commas into " PDV1 ", " PDV2" and two empty items.
    // The names are trimmed and the empty ones dropped, which leaves exactly two programs.
    EXPECT_EQ(ProgramasSuite::programasPuntoDeVenta(),
              QStringList({QStringLiteral("PDV1"), QStringLiteral("PDV2")}));
    EXPECT_EQ(ProgramasSuite::programasMantenimientoArticulos(), QStringList{QStringLiteral("ArtAlta")});
    EXPECT_EQ(ProgramasSuite::programaInformesDiferidos(), QStringLiteral("InfDiferidos"));
    EXPECT_EQ(ProgramasSuite::programaBrenvo(), QStringLiteral("Brenvo"));
    EXPECT_EQ(ProgramasSuite::programaInformePresupuestos(), QStringLiteral("InfPresupuestos"));
    EXPECT_EQ(Visor::programaPresupuestos(), QStringLiteral("Presupuestos"));
    EXPECT_EQ(Visor::programaOrdenesTrabajo(), QStringLiteral("OTrabajo"));
    EXPECT_EQ(Visor::programaVentas(), QStringLiteral("Ventas"));
    // No key in the table above sets this name. It is the fixed value that the installation fills
    // in itself, beside the two fields of the same structure that do come from the file.
    EXPECT_EQ(ConsArticulos::instalacionHerramientas().programaFichaStock, QStringLiteral("FichaStock.exe"));
    EXPECT_EQ(ConsArticulos::instalacionHerramientas().programaMaestroArticulos,
              QStringLiteral("ArtMaestro"));
    EXPECT_EQ(ConsArticulos::instalacionHerramientas().limiteDescarga, std::chrono::seconds(7));
    EXPECT_TRUE(Ventas::instalacionGrabacion().EdicionVentasFiscal);
    EXPECT_EQ(Ventas::instalacionGrabacion().LimiteAutorizacion, std::chrono::seconds(45));
    // The semicolon and the equals sign are part of the value. The reading must return the text
    // whole and not cut it at either of them.
    EXPECT_EQ(ModGlobal::baseEstadisticas(), QStringLiteral("EST;Schema=est"));
    EXPECT_EQ(ModGlobal::configuracionRemota().servidor1, QStringLiteral("uno.local"));
    EXPECT_EQ(ModGlobal::configuracionRemota().servidor2, QStringLiteral("dos.local"));
    EXPECT_EQ(ModGlobal::configuracionRemota().usuario, QStringLiteral("remoto"));
    EXPECT_EQ(ModGlobal::configuracionRemota().clave, QStringLiteral("s3creta"));
    EXPECT_EQ(ModGlobal::editoresMaestros().clientes,
              QStringList({QStringLiteral("CliAlta"), QStringLiteral("ProvAlta")}));
    EXPECT_EQ(ModGlobal::editoresMaestros().tablas, QStringList{QStringLiteral("Tablas")});
    EXPECT_EQ(ModGlobal::editoresMaestros().articulos,
              QStringList({QStringLiteral("ArtAlta"), QStringLiteral("Planilla")}));
    // Asserted and not just expected, because first() on the next line needs an element. Of
    // "VentasB:Ventas, sinorigen:, Otro" only the first item is a full pair: "sinorigen:" has
    // nothing after the colon and "Otro" has no colon, so both are left out.
    ASSERT_EQ(ModGlobal::tablaProcesos().variantes.size(), 1);
    EXPECT_EQ(ModGlobal::tablaProcesos().variantes.first(),
              qMakePair(QStringLiteral("VentasB"), QStringLiteral("Ventas")));
    EXPECT_EQ(ModGlobal::tablaProcesos().sinPermisos, QStringList{QStringLiteral("Backup2")});
    EXPECT_EQ(ModGlobal::tablaProcesos().sinRegistro, QStringList{QStringLiteral("Backup")});
    // The remote password written in the clear is enciphered in the file, and still read the same.
    const QString guardada = gDLL_Inis().LeerIni(QStringLiteral("HB316lk.INI"), QStringLiteral("Instalacion"),
                                                 QStringLiteral("ClaveRemota"));
    // The text is read from the INI file itself and not through the configuration, so this sees
    // what is stored on disk. The next check adds that the clear password is nowhere in it, which
    // a mere prefix before the clear text would not satisfy.
    EXPECT_TRUE(Secretos::pareceCifrado(guardada));
    EXPECT_FALSE(guardada.contains(QStringLiteral("s3creta")));
    // This time the installation starts from the enciphered value. It must decipher it with the
    // same key file, whose path has not changed since the start of the test, and hand out the same
    // password as when the text was in the clear.
    instalarGanchosDelPrograma();
    EXPECT_EQ(ModGlobal::configuracionRemota().clave, QStringLiteral("s3creta"));

    // One value below the range, one that is not a number and one above the range. The file held a
    // valid 45 before the loop, so getting 120 each time also shows that a bad value falls back to
    // the default and not to the last good one.
    for (const char *limite : {"0", "abc", "99999"}) {
        // Puts the value being tried into the failure message, since the three rounds share the
        // same lines.
        SCOPED_TRACE(limite);
        ASSERT_TRUE(Ini::escribir(ini, QStringLiteral("Instalacion"),
                                  QStringLiteral("LimiteAutorizacionSegundos"), QString::fromLatin1(limite)));
        instalarGanchosDelPrograma();
        EXPECT_EQ(Ventas::instalacionGrabacion().LimiteAutorizacion, std::chrono::seconds(120));
    }
    // The temporary folder is deleted when the test ends, so the INI folder and the key path that
    // point into it are cleared first. Both outlive the test, and a later one would otherwise look
    // for files in a folder that is gone.
    Ini::fijarCarpetaPrograma({});
    Secretos::fijarArchivoClave({});
}

// The program reads the workstation's fiscal printer from Printers.Fis in the INI folder, for the
// sales form's load and the fiscal checks.
TEST_F(Ganchos, ElProgramaLeeLaImpresoraFiscalDelArchivo)
{
    QTemporaryDir carpeta;
    Ini::fijarCarpetaPrograma(carpeta.path());
    instalarGanchosDelPrograma();
    // Stops here when the installation left the reader unset, because the next line calls it.
    ASSERT_TRUE(bool(Ventas::Fiscal().LeeImpresoraFiscal));
    // The folder has no Printers.Fis yet, so the reader answers false. That makes the true answer
    // at the end depend on the record written below and on nothing else.
    EXPECT_FALSE(Ventas::Fiscal().LeeImpresoraFiscal());
    // Builds one record of fixed width: 585 bytes of spaces with fields laid over them by
    // position. Each replacement must be exactly as long as the bytes it covers, or every later
    // field would move and the record would change its size.
    QByteArray registro(585, ' ');
    // The key is turned into the bytes of the ANSI text that the file holds. Its size then counts
    // bytes, as the positions in the record do, and not the characters of a QString.
    const QByteArray clave = Ini::aAnsi(ModGlobal::ClaveEstacionImpresion());
    registro.replace(0, clave.size(), clave);
    // The name has 17 characters and covers the 17 bytes from 254 to 270, so the record stays at
    // 585 bytes.
    registro.replace(254, 17, "Epson TM - T900FA");
    QFile f(QDir(carpeta.path()).filePath(QStringLiteral("Printers.Fis")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(registro);
    // Closing writes out what QFile still holds in its buffer. The reader opens the file by itself
    // and might otherwise find it short or empty.
    f.close();
    EXPECT_TRUE(Ventas::Fiscal().LeeImpresoraFiscal());
    Ini::fijarCarpetaPrograma({});
}

// The sales form's port opening reaches this workstation's printer: the in-process simulator when
// its INI says so, else the serial device of the port text; a port without either gets the
// library's message and the form goes on.
TEST_F(Ganchos, ElProgramaAbreElPuertoFiscalDeLaEstacion)
{
    QTemporaryDir carpeta;
    Ini::fijarCarpetaPrograma(carpeta.path());
    instalarGanchosDelPrograma();
    // With the library's model the opening goes through the fiscal library, whose message is
    // checked below by its title. The last part of this test changes the model to take the other
    // road, through the control.
    ModGlobal::gImpresoraFiscal.Modelo = Rt_PrnFiscal::ModeloBiblioteca;
    ModGlobal::gImpresoraFiscal.Puerto = QStringLiteral("COM2 ");
    DialogosDePrueba d;
    // The answer is queued before the call because the message comes up inside it, and nothing
    // else could answer the dialog while the call is running.
    d->responder(vbOK);
    ASSERT_TRUE(bool(Ventas::Fiscal().AbrePuertoFiscal));
    Ventas::Fiscal().AbrePuertoFiscal();
    // Exactly one dialog: the library's message, with no second one from the error handler. The
    // call also returns normally, which is how the form can go on without a printer.
    ASSERT_EQ(d->vistos().size(), 1);
    EXPECT_EQ(d->vistos().at(0).titulo, QStringLiteral("Conectar, PRNFiscal_ocx_PortNumber"));

    const QString ini = QDir(carpeta.path()).filePath(QStringLiteral("HB316lk.INI"));
    // The switch is written after the installation and the program is not installed again. The
    // opening that follows still obeys it, so the simulator setting is read when the port is
    // opened and not when the hooks are installed.
    ASSERT_TRUE(Ini::escribir(ini, ModGlobal::gSeccionIni + Rt_PrnFiscal::SeccionEstacion,
                              QStringLiteral("Simulador"), QStringLiteral("S")));
    Ventas::Fiscal().AbrePuertoFiscal();
    // The count is for the whole test, so staying at 1 means that the opening on the simulator
    // showed nothing.
    EXPECT_EQ(d->vistos().size(), 1);
    // The query writes into a buffer supplied by the caller, here 20 null characters, and is told
    // its length. It returns 0 on success, and the nulls it leaves are stripped below before the
    // text is looked at.
    QString buffer(20, QChar(0));
    EXPECT_EQ(Rt_PrnFiscal::biblioteca().ConsultarNumeroPuntoDeVenta(buffer, 20), 0);
    // The point of sale comes from the printer's fiscalization data, asked on the station's line.
    EXPECT_EQ(Rt_PrnFiscal::SimuladorDeLaEstacion().comandos(), QStringList{QStringLiteral("ESTADO")});
    EXPECT_FALSE(buffer.remove(QChar(0)).trimmed().isEmpty());

    // The control raises on a port without a road; the error handler tells it, the form goes on.
    ModGlobal::gImpresoraFiscal.Modelo = QStringLiteral("Epson TM-U220AF");
    ModGlobal::gImpresoraFiscal.Puerto = QStringLiteral("USB");
    // The dialog of the error handler is answered with Ignore, so the handler returns to the
    // opening instead of trying again and the call ends without an exception.
    d->responder(vbIgnore);
    Ventas::Fiscal().AbrePuertoFiscal();
    // Two dialogs in all: the library's message from the first opening and the error handler's
    // from this one.
    EXPECT_EQ(d->vistos().size(), 2);
    Ini::fijarCarpetaPrograma({});
}

// Each new document of the sales form clears a ticket left open on this workstation's printer and
// opens the port again: the control's switch is off after the clearing and on after the opening.
TEST_F(Ganchos, ElDocumentoNuevoLimpiaLoQueQuedoAbiertoEnLaImpresoraFiscal)
{
    QTemporaryDir carpeta;
    Ini::fijarCarpetaPrograma(carpeta.path());
    // The switch has to be in the file before the clearing and the opening run, because both work
    // on this workstation's printer and would look for a serial device without it.
    ASSERT_TRUE(Ini::escribir(QDir(carpeta.path()).filePath(QStringLiteral("HB316lk.INI")),
                              ModGlobal::gSeccionIni + Rt_PrnFiscal::SeccionEstacion,
                              QStringLiteral("Simulador"), QStringLiteral("S")));
    instalarGanchosDelPrograma();
    ModGlobal::gImpresoraFiscal.Modelo = QStringLiteral("Epson TM-U220AF");
    ModGlobal::gImpresoraFiscal.Puerto = QStringLiteral("COM1 ");
    SimuladorFiscal &impresora = Rt_PrnFiscal::SimuladorDeLaEstacion();
    // Opens a ticket directly on the simulator, past the control, to imitate one left open by an
    // earlier run. The assertion matters: if the ticket did not open, the later check that no
    // document is open would hold without any clearing.
    ASSERT_TRUE(
        impresora.atender(QStringLiteral("ABRIR"), {QStringLiteral("T"), QStringLiteral("TK"), {}}).ok());
    ASSERT_TRUE(bool(Ventas::Fiscal().CancelaComprobanteAbierto));
    // Calls the clearing hook on its own first. Between the clearing and the opening the control
    // must be inactive, a state that could not be seen after the combined call further down.
    Ventas::Fiscal().CancelaComprobanteAbierto();
    EXPECT_FALSE(impresora.documentoAbierto());
    EXPECT_FALSE(Rt_PrnFiscal::control().Activo());

    // The first clearing closed the ticket, so a second one is opened for the combined call to
    // find.
    ASSERT_TRUE(
        impresora.atender(QStringLiteral("ABRIR"), {QStringLiteral("T"), QStringLiteral("TK"), {}}).ok());
    Ventas::CancelaYAbrePuertoFiscal();
    EXPECT_FALSE(impresora.documentoAbierto());
    // One cancellation from the hook called alone and one from the combined call. The count shows
    // that the second ticket was cancelled on the printer, which the check for an open document
    // alone would not tell apart from a printer that was reset.
    EXPECT_EQ(impresora.cancelados(), 2);
    EXPECT_TRUE(Rt_PrnFiscal::control().Activo());
    Ini::fijarCarpetaPrograma({});
}

// The sales form's questions to the printer reach the layer's queries on this workstation's
// printer; a printer that does not answer reaches the operator through the error handler and gives
// no number and no date. "REPORTE" shows the fiscal utilities window.
TEST_F(Ganchos, LasPreguntasDelFormularioLleganAlControladorFiscal)
{
    QTemporaryDir carpeta;
    Ini::fijarCarpetaPrograma(carpeta.path());
    ASSERT_TRUE(Ini::escribir(QDir(carpeta.path()).filePath(QStringLiteral("HB316lk.INI")),
                              ModGlobal::gSeccionIni + Rt_PrnFiscal::SeccionEstacion,
                              QStringLiteral("Simulador"), QStringLiteral("S")));
    instalarGanchosDelPrograma();
    ModGlobal::gImpresoraFiscal.Modelo = QStringLiteral("Epson TM-U220AF");
    ModGlobal::gImpresoraFiscal.Puerto = QStringLiteral("COM1 ");
    SimuladorFiscal &impresora = Rt_PrnFiscal::SimuladorDeLaEstacion();
    // Sets the last number the printer used for this type and letter. The next one is 4712, and
    // the answer expected below joins the point of sale 0001, the number padded to eight digits
    // and the letter: 0001 + 00004712 + A.
    impresora.contadores[QStringLiteral("FC|A")] = 4711;
    impresora.maximo = QStringLiteral("48000");
    // The port is opened before the questions, as the form does it, since they go to the printer
    // over this line.
    Ventas::Fiscal().AbrePuertoFiscal();
    QString letra = QStringLiteral("A"), sucursal, numero;
    EXPECT_EQ(Ventas::rtPrnFiscal().ProximoNumeroFiscal(QStringLiteral("FC"), letra, sucursal, numero),
              QStringLiteral("000100004712A"));
    // The simulator's date is compared with the program's own clock and not with a fixed text, in
    // the six digit form of year, month and day.
    EXPECT_EQ(Ventas::rtPrnFiscal().ObtieneFechaFiscal(), Reloj::hoy().toString(QStringLiteral("yyMMdd")));
    EXPECT_EQ(Ventas::rtPrnFiscal().ImporteMaximoFiscal(QStringLiteral("NC")), Moneda(48000));
    {
        // This object lives in a block of its own so that it is gone before the second one is
        // created below. The dialog counts of the two parts of the test are therefore separate.
        DialogosDePrueba d;
        // The answer doubles as the check of the window: it is 1 only when the window shown is the
        // one named PRNFiscal, and the value recorded as its answer is compared below.
        d->alMostrar([](QWidget *w) { return w->objectName() == u"PRNFiscal" ? 1 : 0; });
        Ventas::rtPrnFiscal().MuestraUtilidadesFiscal();
        ASSERT_EQ(d->vistos().size(), 1);
        EXPECT_EQ(d->ultimo().respuesta, 1);
    }

    // The printer's port without a road: the control's call fails.
    ModGlobal::gImpresoraFiscal.Puerto = QStringLiteral("COM2 ");
    ASSERT_TRUE(Ini::escribir(QDir(carpeta.path()).filePath(QStringLiteral("HB316lk.INI")),
                              ModGlobal::gSeccionIni + Rt_PrnFiscal::SeccionEstacion,
                              QStringLiteral("Simulador"), QStringLiteral("N")));
    Ventas::Fiscal().AbrePuertoFiscal();
    DialogosDePrueba d;
    // Two answers, one for each of the two questions that are going to fail: the next number and
    // the date. The count checked after them shows that each one brought up a single dialog.
    d->responder(vbIgnore);
    d->responder(vbIgnore);
    // Starts with a number already in the variable, so the check after the call shows that a
    // failed question clears it. Otherwise the form could go on with a number that the printer
    // never gave.
    numero = QStringLiteral("00000077");
    EXPECT_EQ(Ventas::rtPrnFiscal().ProximoNumeroFiscal(QStringLiteral("FC"), letra, sucursal, numero),
              QString());
    EXPECT_EQ(numero, QString());
    EXPECT_EQ(Ventas::rtPrnFiscal().ObtieneFechaFiscal(), QString());
    EXPECT_EQ(d->vistos().size(), 2);
    // The maximum amount behaves differently from the other two questions. It gives 25000 without
    // the printer, not the 48000 set on the simulator, and the unchanged count on the next line
    // shows that the operator is not asked anything.
    EXPECT_EQ(Ventas::rtPrnFiscal().ImporteMaximoFiscal(QStringLiteral("TK")), Moneda(25000));
    EXPECT_EQ(d->vistos().size(), 2);
    Ini::fijarCarpetaPrograma({});
}

// One way of reaching each hook's fallback, and what the fallback answers while hooks are not
// required (the behaviour tests rely on).
struct CasoGancho {
    // The hook's name exactly as it is registered. The tests compare it with the source of the
    // error and with the registry's list, so a different spelling fails in both places. Several
    // cases may share one name, as the five of Dialogos::servicio do.
    const char *gancho;
    // The function the case goes through. It is used only in the trace of a failure, to tell apart
    // cases of the same hook.
    const char *como;
    // Runs the code that asks for the hook and turns the outcome into text. The same function
    // serves both tests: with hooks not required it must return the answer below, and with hooks
    // required it must throw before returning. It has to prepare all that it needs itself, since
    // the state is reset before each case.
    std::function<QString()> alcanzar;
    // Compared only when hooks are not required. A null QString here also matches an empty text,
    // since QString compares the two as equal.
    QString respuesta;
};

// The reset that runs before each case installs the scripted dialogs again, so a case that needs
// the dialogs missing has to take them out by itself. The returned text is not used by its
// callers.
QString sinDialogos()
{
    Dialogos::instalar(nullptr);
    Dialogos::fijarNombradorFormularios(nullptr);
    return {};
}

// The table is built on the first call and then shared by the three tests that go through it. The
// functions capture nothing, so a case carries no state from one test to the next. A newly
// registered hook needs an entry here, or LaTablaAlcanzaCadaGanchoRegistrado fails with its name.
const std::vector<CasoGancho> &casos()
{
    static const std::vector<CasoGancho> tabla = {
        {"Dialogos::servicio", "MsgBox",
         [] {
             sinDialogos();
             // Without a service a yes or no question is answered Yes, so code that asks for
             // confirmation goes on.
             return QString::number(Dialogos::MsgBox(QStringLiteral("¿Sigue?"), vbYesNo + vbQuestion));
         },
         QString::number(vbYes)},
        {"Dialogos::servicio", "InputBox",
         [] {
             sinDialogos();
             // Starts as true so that the fallback has to write false. If it left the variable
             // alone, the answer would end in " cancelada" and not match.
             bool cancelado = true;
             const QString texto = Dialogos::InputBox(QStringLiteral("Clave"), {},
                                                      QStringLiteral("por defecto"), false, &cancelado);
             return texto + (cancelado ? QStringLiteral(" cancelada") : QString());
         },
         QStringLiteral("por defecto")},
        {"Dialogos::servicio", "AbrirArchivo",
         [] {
             sinDialogos();
             // The result is an optional, and an empty one means that no file was chosen. The text
             // given to value_or makes that visible in the comparison.
             return Dialogos::AbrirArchivo(QStringLiteral("Abrir"), {}).value_or(QStringLiteral("cancelado"));
         },
         QStringLiteral("cancelado")},
        {"Dialogos::servicio", "GuardarArchivo",
         [] {
             sinDialogos();
             return Dialogos::GuardarArchivo(QStringLiteral("Guardar"), {})
                 .value_or(QStringLiteral("cancelado"));
         },
         QStringLiteral("cancelado")},
        {"Dialogos::servicio", "MostrarModal",
         [] {
             sinDialogos();
             QWidget formulario;
             return QString::number(Dialogos::MostrarModal(&formulario));
         },
         QStringLiteral("0")},
        {"Dialogos::nombradorFormularios", "nombreFormulario",
         [] {
             Dialogos::fijarNombradorFormularios(nullptr);
             QWidget formulario;
             // The form does have an object name, yet the expected answer is empty: without a
             // namer the function does not fall back to the widget's own name.
             formulario.setObjectName(QStringLiteral("FrmPrueba"));
             return Dialogos::nombreFormulario(&formulario);
         },
         QString()},
        {"ToziJix2::abridorShell", "AbrirConShell",
         [] {
             return ToziJix2::AbrirConShell(QStringLiteral("/tmp/no-existe.pdf")) ? QStringLiteral("abierto")
                                                                                  : QStringLiteral("nada");
         },
         QStringLiteral("nada")},
        {"VentanasConsulta::fabricaLista", "crearLista",
         [] {
             auto lista = VentanasConsulta::crearLista();
             // A value and a collection are left in the window, as if from an earlier use. The
             // fallback has to clear both, which gives " sin valores" with nothing before it. Code
             // that reads the result then sees a cancelled list and not the old choice.
             lista->ValorDevuelto = QStringLiteral("anterior");
             lista->Valores = nuevaColeccion();
             lista->MostrarModal();
             return lista->ValorDevuelto.texto() +
                    (lista->Valores ? QStringLiteral(" con valores") : QStringLiteral(" sin valores"));
         },
         QStringLiteral(" sin valores")},
        {"VentanasConsulta::fabricaArbol", "crearArbol",
         [] {
             auto arbol = VentanasConsulta::crearArbol();
             arbol->ValorDevuelto = QStringLiteral("anterior");
             arbol->MostrarModal();
             return arbol->ValorDevuelto.texto();
         },
         QString()},
        {"VentanasDB::dialogoAcceso", "correrDialogoAcceso",
         [] {
             DatosAcceso datos;
             // Set to accepted beforehand, so the answer proves that the fallback turns it into a
             // cancelled login and does not just leave the structure as it came.
             datos.Aceptar = true;
             VentanasDB::correrDialogoAcceso(datos);
             return datos.Aceptar ? QStringLiteral("aceptado") : QStringLiteral("cancelado");
         },
         QStringLiteral("cancelado")},
        {"VentanasDB::fabricaReconectar", "crearVentanaReconectar",
         [] {
             auto ventana = VentanasDB::crearVentanaReconectar();
             // The fallback is a window object that accepts these calls and shows nothing, so code
             // that reports a reconnection needs no check for whether there is a window.
             ventana->ponerMensaje(QStringLiteral("Reconectando"));
             ventana->mostrar();
             return ventana ? QStringLiteral("ventana muda") : QStringLiteral("ninguna");
         },
         QStringLiteral("ventana muda")},
        {"AvisosProgreso::aviso", "CartelMostrar",
         [] {
             // Starts as cancelled, so the fallback must write false. A long process that looks at
             // this flag after each notice then runs to its end when no progress window is
             // installed.
             bool cancelado = true;
             AvisosProgreso::actual().CartelMostrar(cancelado, Valor(QStringLiteral("Línea")));
             return cancelado ? QStringLiteral("cancelado") : QStringLiteral("sigue");
         },
         QStringLiteral("sigue")},
        {"Ajustes::lector", "leer",
         [] {
             // Gives back the default passed by the caller, as if the setting did not exist.
             return Ajustes::leer(QStringLiteral("CLAVE"), QStringLiteral("DATOS"),
                                  QStringLiteral("omisión"));
         },
         QStringLiteral("omisión")},
        {"ModGlobal::temaBarra", "AplicaEstiloFormulario",
         [] {
             // Points the INI folder at an empty temporary one, so the styling does not depend on
             // settings stored on the machine that runs the test.
             QTemporaryDir carpeta;
             Ini::fijarCarpetaPrograma(carpeta.path());
             QWidget formulario;
             auto *barra = new QWidget(&formulario);
             // The name and the control type on the next line mark this plain widget as a toolbar
             // for the styling, which otherwise would have no reason to ask for the bar's theme.
             barra->setObjectName(QStringLiteral("Barra"));
             barra->setProperty("TipoControl", QStringLiteral("UtilJixBar"));
             // With hooks required the call throws, and the INI folder has to be cleared on that
             // way out as well, since the temporary folder is deleted on leaving. The error is
             // then thrown on unchanged, because the test checks its source and its text.
             try {
                 ModGlobal::AplicaEstiloFormulario(&formulario, false);
             } catch (...) {
                 Ini::fijarCarpetaPrograma({});
                 throw;
             }
             Ini::fijarCarpetaPrograma({});
             // Without the hook the theme is still not lost: it is left on the widget as a
             // property, and its presence is what this looks for.
             return barra->property("Theme").isValid() ? QStringLiteral("tema como propiedad")
                                                       : QStringLiteral("sin tema");
         },
         QStringLiteral("tema como propiedad")},
        {"Ventas::MSFlexGrid3", "MSFlexGrid3",
         [] { return Ventas::MSFlexGrid3() ? QStringLiteral("grilla") : QStringLiteral("ninguna"); },
         QStringLiteral("ninguna")},
        {"Ventas::depositosUsuario", "depositosUsuario",
         [] {
             const Ventas::DepositosUsuario &d = Ventas::depositosUsuario();
             return d.ObtieneDepositosUsuario || d.DepositoPerteneceUnidadNegocio ? QStringLiteral("rutinas")
                                                                                  : QStringLiteral("ninguna");
         },
         QStringLiteral("ninguna")},
        {"Ventas::cuentasClientes", "cuentasClientes",
         [] {
             const Ventas::CuentasClientes &c = Ventas::cuentasClientes();
             return c.ObtieneSaldoCuenta || c.CuentasEspeciales || c.LiberaAplicacionesNotaCredito
                        ? QStringLiteral("rutinas")
                        : QStringLiteral("ninguna");
         },
         QStringLiteral("ninguna")},
        {"FormulariosLotes::FrmCargaLotesySeries", "crearCargaLotes",
         [] {
             auto f = FormulariosLotes::crearCargaLotes();
             // The lots put in must come back out. Loading and accepting run without a window
             // here, and neither may change the text.
             f->setLotes(QStringLiteral("|A17|"));
             f->CargaDatos();
             f->CmdAceptar_Click();
             return f->Lotes();
         },
         QStringLiteral("|A17|")},
        {"FormulariosLotes::FrmLoteyPosicion", "crearLoteyPosicion",
         [] {
             auto f = FormulariosLotes::crearLoteyPosicion();
             f->setCantidad1(2);
             f->CargaDatos();
             // No positions followed by the unchanged quantity gives "2". A fallback that made up
             // a position or touched the quantity would change the text.
             return f->Posiciones() + QString::number(f->Cantidad1());
         },
         QStringLiteral("2")},
        {"Ventas::preciosLineas", "preciosLineas",
         [] {
             // Compares the class of the object itself. A dynamic_cast to the default class would
             // not do, because it would also succeed for a class derived from it, which is what an
             // installed hook can supply.
             return typeid(Ventas::preciosLineas()) == typeid(Ventas::PreciosLineasVentas)
                        ? QStringLiteral("por defecto")
                        : QStringLiteral("otro");
         },
         QStringLiteral("por defecto")},
        {"Ventas::clientesVentas", "clientesVentas",
         [] {
             return typeid(Ventas::clientesVentas()) == typeid(Ventas::ClientesVentas)
                        ? QStringLiteral("por defecto")
                        : QStringLiteral("otro");
         },
         QStringLiteral("por defecto")},
        {"Visor::programaPresupuestos", "LanzamientoPresupuesto",
         [] { return Visor::LanzamientoPresupuesto(QString(), QString()).programa; },
         QStringLiteral("SHELL:")},
        {"Visor::programaOrdenesTrabajo", "LanzamientoOT", [] { return Visor::LanzamientoOT().programa; },
         QStringLiteral("SHELL:")},
        {"Visor::programaVentas", "LanzamientoModificacion",
         [] { return Visor::LanzamientoModificacion(QStringLiteral("NP"), QString())->programa; },
         QStringLiteral("SHELL:")},
        {"ProgramasSuite::programaInformesDiferidos", "esProgramaInformesDiferidos",
         [] {
             // With no program name configured the running program is not taken for the deferred
             // reports one. The other cases of this kind below rest on the same rule: an empty
             // name matches no program.
             return ProgramasSuite::esProgramaInformesDiferidos() ? QStringLiteral("sí")
                                                                  : QStringLiteral("no");
         },
         QStringLiteral("no")},
        {"ConsArticulos::instalacionHerramientas", "LanzamientoMaestroArticulos",
         [] { return ConsArticulos::LanzamientoMaestroArticulos(QStringLiteral("A1")).programa; },
         QStringLiteral("SHELL:")},
        {"ProgramasSuite::programaBrenvo", "esProgramaBrenvo",
         [] { return ProgramasSuite::esProgramaBrenvo() ? QStringLiteral("sí") : QStringLiteral("no"); },
         QStringLiteral("no")},
        {"ProgramasSuite::programaInformePresupuestos", "programaInformePresupuestos",
         [] { return QStringLiteral("[%1]").arg(ProgramasSuite::programaInformePresupuestos()); },
         QStringLiteral("[]")},
        {"Recepcion::cargaNotas", "cargaNotas",
         [] {
             QTextDocument d;
             // The fallback reads the markup and does not show it as it stands: the bold group and
             // the paragraph mark go, and after trimming the text is "Equipo recibido".
             Recepcion::cargaNotas(d, QStringLiteral("{\\rtf1\\ansi {\\b Equipo} recibido\\par}"));
             return d.toPlainText().trimmed();
         },
         QStringLiteral("Equipo recibido")},
        {"Recepcion::alertasCliente", "MuestraAlertasCliente",
         [] {
             // The hook has no result to look at, so the case shows only that the call returns.
             // With hooks required the error leaves before the return line. The later cases that
             // end in a fixed text work in the same way.
             Recepcion::MuestraAlertasCliente(QStringLiteral("C001"));
             return QString();
         },
         QString()},
        {"Recepcion::fuenteNotas", "fuenteNotas",
         [] {
             QTextDocument d;
             d.setPlainText(QStringLiteral("Equipo recibido"));
             // The notes come out as RTF, so they are read back before comparing. The check is
             // then on the text and does not depend on how the markup is written.
             return Rtf::Leer(Recepcion::fuenteNotas(d)).texto().trimmed();
         },
         QStringLiteral("Equipo recibido")},
        {"Recepcion::abridorDocumento", "AbreDocumento",
         [] {
             return Recepcion::AbreDocumento(QStringLiteral("/no/existe.txt")) ? QStringLiteral("sí")
                                                                               : QStringLiteral("no");
         },
         QStringLiteral("no")},
        {"Recepcion::formularios", "FrmMvRec", [] { return QString::number(FrmMvRec().formularios.size()); },
         QStringLiteral("0")},
        {"Recepcion::inicializaGridsArticulos", "MnuBorrador_Click",
         [] {
             // The reception's other hooks in place: only the picker's layout is missing.
             Recepcion::fijarPreparaFormularios([](Recepcion::Fabricas &f) {
                 // A plain window takes the place of the article picker. It has a parent and the
                 // window flag, which is what the search at the end of this case looks for among
                 // the form's children.
                 f[QStringLiteral("FrmConsArticulos")] = [](QWidget *padre) -> QWidget * {
                     return new QWidget(padre, Qt::Window);
                 };
             });
             // With hooks required, a missing hook for the notes would be the one named in the
             // error, and the case would fail on the wrong name. This line and the next put both
             // in place so that the picker's layout is the one left to ask for.
             Recepcion::fijarCargaNotas([](QTextDocument &d, const QString &t) { d.setPlainText(t); });
             Recepcion::fijarFuenteNotas([](const QTextDocument &d) { return d.toPlainText(); });
             FrmMvRec f;
             f.MnuBorrador_Click();
             // Looks only at direct children that are windows and visible, so the ordinary
             // controls of the form do not count. Finding one shows that a missing layout does not
             // keep the picker from opening.
             for (QWidget *w : f.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                 if (w->isWindow() && w->isVisible())
                     return QStringLiteral("mostrado");
             return QStringLiteral("no");
         },
         QStringLiteral("mostrado")},
        {"ModFacturacionElectronica::modoAutomatico", "ModoAutomatico",
         [] {
             return ModFacturacionElectronica::ModoAutomatico() ? QStringLiteral("sí") : QStringLiteral("no");
         },
         QStringLiteral("no")},
        {"ModFacturacionElectronica::fabricaVentanaMensajes", "VentanaMensajes",
         [] {
             // The two calls must reach the same window, since the text read by the second is the
             // message added by the first. Each message ends in a carriage return and a line feed,
             // which is why the expected text does too.
             ModFacturacionElectronica::VentanaMensajes().AgregaMensaje(QStringLiteral("uno"));
             return ModFacturacionElectronica::VentanaMensajes().Texto();
         },
         QStringLiteral("uno\r\n")},
        {"ModFacturacionElectronica::mensajeTemporal", "MensajeTemporal",
         [] {
             ModFacturacionElectronica::MensajeTemporal(QStringLiteral("aviso"), 0,
                                                        QStringLiteral("ATENCION"), 5);
             return QStringLiteral("sin aviso");
         },
         QStringLiteral("sin aviso")},
        {"ProgramasSuite::programaReparto", "esProgramaReparto",
         [] { return ProgramasSuite::esProgramaReparto() ? QStringLiteral("sí") : QStringLiteral("no"); },
         QStringLiteral("no")},
        {"ProgramasSuite::programaVentasReparto", "esProgramaVentasReparto",
         [] {
             return ProgramasSuite::esProgramaVentasReparto() ? QStringLiteral("sí") : QStringLiteral("no");
         },
         QStringLiteral("no")},
        {"ProgramasSuite::programaPedidoAProforma", "esProgramaPedidoAProforma",
         [] {
             return ProgramasSuite::esProgramaPedidoAProforma() ? QStringLiteral("sí") : QStringLiteral("no");
         },
         QStringLiteral("no")},
        {"ast::ProgramaMovimientosStock", "ProgramaMovimientosStock",
         [] { return ast::ProgramaMovimientosStock(); }, QString()},
        {"ModGlobal::ProgramaOrdenesProduccion", "ProgramaOrdenesProduccion",
         [] { return ModGlobal::ProgramaOrdenesProduccion(); }, QString()},
        {"Ventas::GeneraAuxiliarComprobante", "GeneraAuxiliarComprobante",
         [] {
             Ventas::GeneraAuxiliarComprobante(QStringLiteral("FC"), QStringLiteral("0001"),
                                               QStringLiteral("00000001"), QStringLiteral("B"),
                                               QStringLiteral("0"), 3);
             return QStringLiteral("nada preparado");
         },
         QStringLiteral("nada preparado")},
        {"Ventas::ImprimirComprobante", "ImprimirComprobante",
         [] {
             QStringList orden{QString()}, extra{QString()};
             Ventas::ImprimirComprobante(QStringLiteral("FC"), QStringLiteral("000100000001B"),
                                         QStringLiteral("0"), orden, extra);
             return QStringLiteral("nada impreso");
         },
         QStringLiteral("nada impreso")},
        {"ModGlobal::ObtieneMediosDePagoRecibo", "ObtieneMediosDePagoRecibo",
         [] {
             // One amount and one description start with something in them. The fallback has to
             // clear both, so the text is an empty description followed by "0".
             Moneda a1(5), a2, a3, a4;
             QString d1 = QStringLiteral("x"), d2, d3, d4;
             ModGlobal::ObtieneMediosDePagoRecibo(QStringLiteral("FC"), QStringLiteral("000100000001B"), a1,
                                                  a2, d1, d2, d3, a3, d4, a4);
             return d1 + a1.texto();
         },
         QStringLiteral("0")},
        {"Ventas::FrmEnviarDelPrograma", "VerificaMail",
         [] {
             Ventas::EstadoTrasGrabar t;
             TrasGrabarFormulario delFormulario;
             // The e-mail hook is reached through the services of the form, so the state needs
             // them. The state holds only a pointer, and the services must live as long as the
             // call, which they do as locals of the same function.
             t.servicios = &delFormulario;
             Ventas::VerificaMail(t, Ventas::DocumentoMail{});
             return QStringLiteral("nada enviado");
         },
         QStringLiteral("nada enviado")},
        {"Reportes::salida", "Ejecutar",
         [] {
             Reportes::gComponenteReporte().Ejecutar(QStringLiteral("FC.RPT"), {}, {}, {}, {});
             return QStringLiteral("nada dibujado");
         },
         QStringLiteral("nada dibujado")},
        {"Reportes::envioCorreo", "EnvioCorreo",
         [] {
             // Installs an output that draws nothing. Without it the missing output would be the
             // hook named in the error, and the e-mail one would never be reached. The destination
             // set just below is what sends the report to the mail.
             Reportes::fijarSalida(std::make_shared<SalidaMuda>());
             Reportes::ComponenteReporte &c = Reportes::gComponenteReporte();
             c.Destino = Reportes::ComponenteReporte::CodigoCorreo;
             c.Ejecutar(QStringLiteral("FC.RPT"), {}, {}, {}, {});
             return QStringLiteral("nada enviado");
         },
         QStringLiteral("nada enviado")},
        {"Ventas::GeneraAuxiliarRecibo_PagoCobranza", "GeneraAuxiliarRecibo_PagoCobranza",
         [] {
             QStringList formulas{QString()};
             bool fallo = false;
             Ventas::GeneraAuxiliarRecibo_PagoCobranza(QStringLiteral("CBCT"), QStringLiteral("0001"),
                                                       QStringLiteral("00000001"), QStringLiteral("X"), {},
                                                       formulas, 1, -1, fallo);
             // Both conditions matter: the failure is reported to the caller, and the list of
             // formulas keeps its one element, so nothing half prepared is left in it.
             return fallo && formulas.size() == 1 ? QStringLiteral("recibo no preparado") : QString();
         },
         QStringLiteral("recibo no preparado")},
        {"Visor::GeneraAuxiliarComprobante", "VerComprobante",
         [] {
             Visor::GeneraAuxiliarComprobante(QStringLiteral("OT"), QStringLiteral("0001"),
                                              QStringLiteral("00000001"), QStringLiteral("X"),
                                              QStringLiteral("0"), 3);
             return QStringLiteral("nada preparado");
         },
         QStringLiteral("nada preparado")},
        {"Visor::GeneraAuxiliarRecibo", "VerComprobante",
         [] {
             // The receipt's hook is reached through the opening of a document, where the type
             // decides which preparation runs. CBCT leads to the receipt one, while the case above
             // reaches the ordinary one with another type.
             Visor::VerComprobante(QStringLiteral("CBCT"), QStringLiteral("000100000001X"),
                                   QStringLiteral("0"));
             return QStringLiteral("recibo no preparado");
         },
         QStringLiteral("recibo no preparado")},
        {"Visor::ImprimirComprobante", "VerComprobante",
         [] {
             Visor::ImprimirComprobante(QStringLiteral("OT"), QStringLiteral("000100000001X"),
                                        QStringLiteral("0"), QStringLiteral("OT"), Visor::DestinoPantalla,
                                        false);
             return QStringLiteral("nada impreso");
         },
         QStringLiteral("nada impreso")},
        {"Visor::ObtieneMailsContactos", "ObtieneMailsContactos",
         [] { return Visor::ObtieneMailsContactos(QStringLiteral("OT"), QStringLiteral("C001")); },
         QString()},
        {"Visor::GeneraArchivoPie", "GeneraArchivoPie",
         [] {
             // The path of the footer file goes in with a text and must come out with the same
             // one, since without the hook no file is made.
             QString pie = QStringLiteral("sin pie");
             Visor::GeneraArchivoPie(pie);
             return pie;
         },
         QStringLiteral("sin pie")},
        {"Visor::FrmEnviar", "FrmEnviar",
         [] {
             Visor::FrmEnviarVisor f;
             Visor::FrmEnviar(f);
             return QStringLiteral("nada enviado");
         },
         QStringLiteral("nada enviado")},
        {"Ventas::ReimprimirComprobante", "ReimprimirComprobante",
         [] {
             QStringList parametros{QString()};
             Ventas::ReimprimirComprobante(QStringLiteral("FC"), QStringLiteral("000100000001B"),
                                           QStringLiteral("0"), parametros);
             return QStringLiteral("nada impreso");
         },
         QStringLiteral("nada impreso")},
        {"ModGlobal::EnviadorMail", "EnviaMailComprobante",
         [] {
             ModGlobal::EnviaMailComprobante(QStringLiteral("C001"), QStringLiteral("OT"),
                                             QStringLiteral("000100000012X"), 7);
             return QStringLiteral("nada exportado");
         },
         QStringLiteral("nada exportado")},
        {"ast::ImprimeAsiento", "ImprimeAsiento",
         [] {
             ast::ImprimeAsiento(QStringLiteral("NCPE"), QStringLiteral("0001"), QStringLiteral("00000001"),
                                 QStringLiteral("A"), QStringLiteral("3"), QStringLiteral("10"), Valor(),
                                 false, true, false);
             return QStringLiteral("nada impreso");
         },
         QStringLiteral("nada impreso")},
        {"Ventas::instalacionGrabacion", "instalacionGrabacion",
         [] {
             const Ventas::InstalacionGrabacion &i = Ventas::instalacionGrabacion();
             // The limit is kept in milliseconds, so the default of 120 seconds reads as 120000.
             // The suffix is absent because the fiscal edition is off by default.
             return QString::number(i.LimiteAutorizacion.count()) +
                    (i.EdicionVentasFiscal ? QStringLiteral(" fiscal") : QString());
         },
         QStringLiteral("120000")},
        {"Ventas::ProgramaFiscal", "ProgramaFiscal", [] { return Ventas::ProgramaFiscal(); }, QString()},
        {"Rt_PrnFiscal::ProgramaEncomiendas", "ProgramaEncomiendas",
         [] { return Rt_PrnFiscal::ProgramaEncomiendas(); }, QString()},
        {"Rt_PrnFiscal::ProgramaUtilidadesFiscal", "ProgramaUtilidadesFiscal",
         [] { return Rt_PrnFiscal::ProgramaUtilidadesFiscal(); }, QString()},
        {"Rt_PrnFiscal::iniciadorUtilidad", "IniciaUtilidadFiscal",
         [] {
             sinDialogos();
             // Sets a name first, so that what is lacking is the way to start the program and not
             // the program itself. The missing name is a case of its own, just above.
             Rt_PrnFiscal::FijarProgramaUtilidadesFiscal(QStringLiteral("UtilFiscal"));
             return Rt_PrnFiscal::IniciaUtilidadFiscal() ? QStringLiteral("iniciado") : QStringLiteral("no");
         },
         QStringLiteral("no")},
        {"Rt_PrnFiscal::abridorLinea", "Conectar",
         [] { return QString::number(Rt_PrnFiscal::biblioteca().Conectar()); },
         QString::number(CodigosFiscales::PuertoNoDisponible)},
        {"Ventas::ProgramaFacturacionAutomatica", "ProgramaFacturacionAutomatica",
         [] { return Ventas::ProgramaFacturacionAutomatica(); }, QString()},
        {"ProgramasSuite::programaCompras", "esProgramaCompras",
         [] { return ProgramasSuite::esProgramaCompras() ? QStringLiteral("sí") : QStringLiteral("no"); },
         QStringLiteral("no")},
        {"ProgramasSuite::programasPuntoDeVenta", "esProgramaPuntoDeVenta",
         [] {
             return ProgramasSuite::esProgramaPuntoDeVenta() ? QStringLiteral("sí") : QStringLiteral("no");
         },
         QStringLiteral("no")},
        {"ProgramasSuite::programasMantenimientoArticulos", "esProgramaMantenimientoArticulos",
         [] {
             return ProgramasSuite::esProgramaMantenimientoArticulos() ? QStringLiteral("sí")
                                                                       : QStringLiteral("no");
         },
         QStringLiteral("no")},
        {"Ventas::FrmFhOperativa", "EntornoCarga::FrmFhOperativa",
         [] { return Ventas::EntornoCarga::Programa().FrmFhOperativa(); }, QString()},
        {"FechaOperativa::finDelPrograma", "TerminarPrograma",
         [] {
             // Without the hook the call returns and the process goes on, which is what lets the
             // cases after this one run.
             FechaOperativa::TerminarPrograma();
             return QString();
         },
         QString()},
        {"Ventas::generaFacturaEnBaseAOtra", "movimientoGrabado",
         [] { return Ventas::movimientoGrabado() ? QStringLiteral("instalado") : QStringLiteral("no"); },
         QStringLiteral("no")},
        {"Ventas::preparaFichaArticulo", "PreparaFichaArticulo",
         [] {
             // A null article sheet is enough here: the fallback returns without using it, and
             // with hooks required the error comes before it could be used.
             Ventas::PreparaFichaArticulo(nullptr);
             return QString();
         },
         QString()},
        {"Ventas::mostrarConsultaBonos", "MuestraConsultaBonos",
         [] {
             Ventas::ConsultaBonos c;
             Ventas::MuestraConsultaBonos(c);
             return c.OUT_NroComprobante;
         },
         QString()},
        {"Stock::mostrarFiltrosCarga", "MostrarFiltrosCarga",
         [] {
             Stock::FiltrosCarga f;
             Stock::MostrarFiltrosCarga(f);
             return f.Cancelar ? QStringLiteral("cancelado") : QStringLiteral("aceptado");
         },
         QStringLiteral("cancelado")},
        {"Stock::mostrarFiltroReposicion", "MostrarFiltroReposicion",
         [] {
             Stock::FiltroReposicion r;
             // Set to accepted beforehand, so a fallback that left the structure as it was would
             // be noticed. With no window the choice counts as cancelled.
             r.OK = true;
             Stock::MostrarFiltroReposicion(r);
             return r.OK ? QStringLiteral("aceptado") : QStringLiteral("cancelado");
         },
         QStringLiteral("cancelado")},
        {"Stock::mostrarFrmDespacho", "MostrarFrmDespacho",
         [] {
             Stock::InfoDespacho d;
             d.Despacho = QStringLiteral("D1");
             Stock::MostrarFrmDespacho(d);
             return d.Despacho;
         },
         QStringLiteral("D1")},
        {"Stock::mostrarCargaLotesySeries", "CargaLotesySeries::MostrarModal",
         [] {
             Stock::CargaLotesySeries f;
             f.setSeries(QStringLiteral("|S1|"));
             f.MostrarModal();
             return f.Series();
         },
         QStringLiteral("|S1|")},
        {"Stock::mostrarLoteyPosicion", "LoteyPosicion::MostrarModal",
         [] {
             Stock::LoteyPosicion f;
             f.setPosiciones(QStringLiteral("|P1*1|"));
             f.MostrarModal();
             return f.Posiciones();
         },
         QStringLiteral("|P1*1|")},
        {"Stock::mostrarFrmPideEquivalencia", "MostrarFrmPideEquivalencia",
         [] {
             Stock::PideEquivalencia p;
             // The proposed equivalence is filled in, and the answer must still be empty: without
             // a window the proposal is not taken as if the operator had accepted it.
             p.txtEquiv = QStringLiteral("3");
             Stock::MostrarFrmPideEquivalencia(p);
             return p.Equiv;
         },
         QString()},
        {"Contabilidad::mostrarFrmConfirmaCCosto", "MostrarFrmConfirmaCCosto",
         [] {
             Contabilidad::FrmConfirmaCCosto f;
             Contabilidad::MostrarFrmConfirmaCCosto(f);
             return f.Oculto ? QStringLiteral("mostrado") : QStringLiteral("sin ventana");
         },
         QStringLiteral("sin ventana")},
        {"Ventas::fabricaCentrosDeCosto", "CentrosDeCostoDelPrograma",
         [] {
             return Ventas::CentrosDeCostoDelPrograma() ? QStringLiteral("repartos")
                                                        : QStringLiteral("ninguno");
         },
         QStringLiteral("ninguno")},
        {"Contabilidad::fabricaPantallaNCPE", "NuevaPantallaNCPE",
         [] {
             return Contabilidad::NuevaPantallaNCPE() ? QStringLiteral("ventana") : QStringLiteral("ninguna");
         },
         QStringLiteral("ninguna")},
        {"Ventas::mostrarAsientoNDPRoNCPE", "MostrarAsientoNDPRoNCPEDelPrograma",
         [] {
             return Ventas::MostrarAsientoNDPRoNCPEDelPrograma() ? QStringLiteral("ventana")
                                                                 : QStringLiteral("ninguna");
         },
         QStringLiteral("ninguna")},
        {"Ventas::conciliaciones", "ConciliacionesDelPrograma",
         [] {
             return Ventas::ConciliacionesDelPrograma() ? QStringLiteral("conciliaciones")
                                                        : QStringLiteral("ninguna");
         },
         QStringLiteral("ninguna")},
        {"Ventas::muestraDespacho", "MuestraDespacho",
         [] {
             Ventas::DatosDespacho d{QStringLiteral("D1"), QStringLiteral("AR"), QString()};
             Ventas::MuestraDespacho(d);
             return d.Despacho + u' ' + d.origen;
         },
         QStringLiteral("D1 AR")},
        {"TBPedidos::mostrarFrmFiltrosCarga", "MostrarFrmFiltrosCarga",
         [] {
             PedidoFiltrosCarga p;
             // This hook tells by its return value whether a window was shown at all. That is
             // apart from the operator's choice, which comes back in the structure passed in.
             return MostrarFrmFiltrosCarga(p) ? QStringLiteral("mostrado") : QStringLiteral("no mostrado");
         },
         QStringLiteral("no mostrado")},
        {"TBPedidos::mostrarFrmFiltroReposicion", "MostrarFrmFiltroReposicion",
         [] {
             PedidoFiltroReposicion p;
             return MostrarFrmFiltroReposicion(p) ? QStringLiteral("mostrado")
                                                  : QStringLiteral("no mostrado");
         },
         QStringLiteral("no mostrado")},
        {"Ventas::muestraEquivalencia", "MuestraEquivalencia",
         [] {
             Ventas::PedidoEquivalencia p;
             p.txtEquiv = QStringLiteral("3");
             Ventas::MuestraEquivalencia(p);
             return p.Equiv;
         },
         QString()},
        {"Ventas::muestraVariantes", "MuestraVariantes",
         [] {
             Ventas::PedidoVariantes p;
             Ventas::MuestraVariantes(p);
             return p.pAceptar ? QStringLiteral("aceptado") : QStringLiteral("cancelado");
         },
         QStringLiteral("cancelado")},
        {"Totales::fabricaDialogo", "crearDialogo",
         [] {
             // The smart pointer returned by crearDialogo is a temporary that lives until the end
             // of this whole expression. The raw pointer is valid for the cast and is used only to
             // see whether it is null, so nothing keeps it afterwards.
             return dynamic_cast<DialogoTotalesSuplente *>(Totales::crearDialogo().get())
                        ? QStringLiteral("suplente")
                        : QStringLiteral("otro");
         },
         QStringLiteral("suplente")},
        {"ConsultaCpte::fabricaVentana", "crearVentana",
         [] {
             return dynamic_cast<VentanaConsultaSuplente *>(ConsultaCpte::crearVentana().get())
                        ? QStringLiteral("suplente")
                        : QStringLiteral("otro");
         },
         QStringLiteral("suplente")},
        {"AccionesVisor::instaladas", "instaladas",
         [] { return AccionesVisor::instaladas() ? QStringLiteral("acciones") : QStringLiteral("ninguna"); },
         QStringLiteral("ninguna")},
        {"ToziJix2::MuestraConsulta", "MuestraConsulta",
         [] {
             ToziJix2::MuestraConsulta({QStringLiteral("SELECT 1"), {}}, QString(),
                                       QStringLiteral("Consulta"));
             return QStringLiteral("sin ventana");
         },
         QStringLiteral("sin ventana")},
        {"Ventas::MostrarFiltroOCPend", "PideComprobanteAplicado",
         [] {
             // Starts without an error, and the fallback must set it. The answer is then only
             // "rechazado": no document chosen, and the caller told not to go on, which an empty
             // text alone would not say.
             bool hayError = false;
             const QString aplicado = Ventas::PideComprobanteAplicado({}, hayError);
             return aplicado + (hayError ? QStringLiteral("rechazado") : QStringLiteral("aceptado"));
         },
         QStringLiteral("rechazado")},
        {"ToziJix2::MuestraPunteroOcupado", "PunteroOcupado",
         [] {
             // The guard counts the busy pointer when it is created, so the question on the next
             // line must be asked while it is alive. The count is kept even when no hook is there
             // to show the pointer.
             ToziJix2::ConPunteroOcupado ocupado;
             return ToziJix2::PunteroOcupadoActivo() ? QStringLiteral("contado") : QStringLiteral("no");
         },
         QStringLiteral("contado")},
        {"ModMediosDePago::PideDatosTarjetaCredito", "PideDatosTarjetaCredito",
         [] {
             // The caller's value must survive, since without a window there is nobody to type
             // another.
             QString socio = QStringLiteral("socio"), cupon, cuotas, autorizacion, notas;
             ModMediosDePago::PideDatosTarjetaCredito(QStringLiteral("TJ"), QStringLiteral("Tarjeta"), socio,
                                                      cupon, cuotas, autorizacion, notas);
             return socio;
         },
         QStringLiteral("socio")},
        {"ModMediosDePago::PideCotizacionMedioDePago", "PideCotizacionMedioDePago",
         [] {
             QString moneda = QStringLiteral("USD"), cotizacion = QStringLiteral("1"), cantidad, importe;
             ModMediosDePago::PideCotizacionMedioDePago(moneda, cotizacion, cantidad, importe,
                                                        QStringLiteral("01/02/2026"));
             // Both the currency and the rate come back as they went in, so a missing window does
             // not alter the payment line.
             return moneda + u' ' + cotizacion;
         },
         QStringLiteral("USD 1")},
        {"Cocina::fabricaPuerto", "crearPuerto",
         [] {
             // The fallback is the class for the serial port itself. The case only creates it and
             // looks at its class, so no device is needed.
             return dynamic_cast<PuertoTicketSerie *>(Cocina::crearPuerto().get()) ? QStringLiteral("serie")
                                                                                   : QStringLiteral("otro");
         },
         QStringLiteral("serie")},
        {"PrintWork::codigosAFIP", "CodigoTipoCpteAFIP",
         [] {
             bool credito = false;
             // Without the hook the code still comes out of a built-in rule: FC with the letter B
             // gives 6, the code of AFIP's table of document types.
             return QString::number(
                 PrintWork::CodigoTipoCpteAFIP(QStringLiteral("FC"), QStringLiteral("B"), credito));
         },
         QStringLiteral("6")},
        {"PrintWork::componenteQR", "crearComponenteQR",
         [] {
             return PrintWork::crearComponenteQR() ? QStringLiteral("componente") : QStringLiteral("ninguno");
         },
         QStringLiteral("ninguno")},
        {"ModMediosDePago::MostrarFrmCuotas", "MostrarFrmCuotas",
         [] {
             ModMediosDePago::FrmCuotas frm;
             // Starts as accepted so that the fallback has to write the cancellation itself.
             frm.pAceptar = true;
             ModMediosDePago::MostrarFrmCuotas(frm);
             return frm.pAceptar ? QStringLiteral("aceptado") : QStringLiteral("cancelado");
         },
         QStringLiteral("cancelado")},
        {"Ventas::MostrarCargaPercepciones", "MostrarCargaPercepcionesDelPrograma",
         [] {
             return Ventas::MostrarCargaPercepcionesDelPrograma().pAcepto ? QStringLiteral("aceptado")
                                                                          : QStringLiteral("cancelado");
         },
         QStringLiteral("cancelado")},
        {"Lib_FrmCons3::altaArticulo", "altaArticuloConsulta",
         [] { return QStringLiteral("[%1]").arg(altaArticuloConsulta(nullptr)); }, QStringLiteral("[]")},
        {"Ventas::ConvierteAsientoMoneda", "ConvierteAsientoMonedaDelPrograma",
         [] {
             // What comes back is a function, called here at once with its ten arguments. The
             // fallback gives a statement with no text, and the brackets around it make the empty
             // text visible in a failure.
             return QStringLiteral("[%1]").arg(
                 Ventas::ConvierteAsientoMonedaDelPrograma()(QStringLiteral("FC"), {}, {}, {}, 1, 1, {}, {},
                                                             QStringLiteral("2"), Moneda(2))
                     .texto);
         },
         QStringLiteral("[]")},
    };
    return tabla;
}

TEST_F(Ganchos, SinExigirlosElGanchoAusenteRespondeComoSiempre)
{
    // The loop covers the whole table in one test, and the trace set in each round names the hook
    // and the road taken.
    for (const CasoGancho &c : casos()) {
        SCOPED_TRACE(std::string(c.gancho) + " " + c.como);
        // Cases change shared state: they take out dialogs, set program names and install hooks.
        // The reset before each one keeps the result independent of the order of the table.
        EstadoGlobal::reiniciarTodo();
        QString respuesta;
        // An unexpected exception is recorded as a failure of this case, and the loop goes on with
        // the next. The answer is declared outside because the macro runs its statement in a block
        // of its own.
        EXPECT_NO_THROW(respuesta = c.alcanzar());
        EXPECT_EQ(respuesta, c.respuesta);
    }
}

TEST_F(Ganchos, ExigidosElGanchoAusenteEsUnErrorQueLoNombra)
{
    for (const CasoGancho &c : casos()) {
        SCOPED_TRACE(std::string(c.gancho) + " " + c.como);
        EstadoGlobal::reiniciarTodo();
        // Must come after the reset, which lays the starting state in which hooks are not
        // required. In the other order the cases would run their fallbacks and no error would be
        // thrown.
        EstadoGlobal::exigirGanchos(true);
        try {
            c.alcanzar();
            // Reached only when the call returned, that is, when a fallback ran although the hook
            // was required. The failure does not stop the loop, so one run reports all such hooks.
            ADD_FAILURE() << "no error";
        } catch (const ErrorVB &e) {
            // The source must be the hook's name exactly, while the description only has to
            // contain it. Since the two are compared with the name in the table, a case that trips
            // over some other missing hook first fails here.
            EXPECT_EQ(e.Source, QString::fromLatin1(c.gancho));
            EXPECT_TRUE(e.Description.contains(QString::fromLatin1(c.gancho))) << e.Description.toStdString();
        }
    }
}

TEST_F(Ganchos, LaTablaAlcanzaCadaGanchoRegistrado)
{
    // Takes out the scripted dialogs so that their hooks are in the list of uninstalled ones too.
    // Otherwise the table could lose those cases without this test noticing.
    sinDialogos();
    QStringList enTabla;
    for (const CasoGancho &c : casos())
        enTabla << QString::fromLatin1(c.gancho);
    // Checks one direction only: each uninstalled hook must have a case. The other one, a name in
    // the table that no hook has, is caught by the test above, where the error would carry a
    // different source.
    for (const QString &gancho : EstadoGlobal::ganchosSinInstalar())
        EXPECT_TRUE(enTabla.contains(gancho)) << gancho.toStdString() << " has no case reaching its fallback";
}

// A saved document of the sales form reaches the fiscal print driver the program installs: on this
// workstation's printer (the simulator, as its INI says) the document is printed with its customer,
// its lines and its payment, and closed.
class GanchoFiscal : public prueba::ConEsquema {};

TEST_F(GanchoFiscal, ElDocumentoGuardadoLlegaALaImpresoraFiscal)
{
    QTemporaryDir programa;
    Ini::fijarCarpetaPrograma(programa.path());
    ASSERT_TRUE(Ini::escribir(QDir(programa.path()).filePath(QStringLiteral("HB316lk.INI")),
                              ModGlobal::gSeccionIni + Rt_PrnFiscal::SeccionEstacion,
                              QStringLiteral("Simulador"), QStringLiteral("S")));
    // The heading and the line below share type, number and complement, which is what joins them.
    // The number 000100000007B is the branch, number and letter given separately to the print call
    // further down: 0001, 00000007 and B.
    db->gCnn().Execute(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, NOMBRE) "
                                      "VALUES ('FC', '000100000007B', 0, 'Juan Pérez')"));
    // Two units of 121 each, which is 100 plus 21 per cent tax. The total is 242, the amount paid
    // in cash below, so the payment covers the document exactly.
    db->gCnn().Execute(QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, "
                                      "DESCRIPCION, CANTIDAD, IMPORTE, IMPORTE_S_IVA, EXENTO, ALICIVA) "
                                      "VALUES ('FC', '000100000007B', 0, 'Tornillo', 2, 121, 100, 0, 21)"));
    instalarGanchosDelPrograma();
    ModGlobal::gImpresoraFiscal.Modelo = Rt_PrnFiscal::ModeloBiblioteca;
    ModGlobal::gImpresoraFiscal.Puerto = QStringLiteral("COM1 ");
    Ventas::ImpresionFiscal d;
    d.TC = QStringLiteral("FC");
    d.Sucursal = QStringLiteral("0001");
    d.Numero = QStringLiteral("00000007");
    d.Letra = QStringLiteral("B");
    d.Efectivo = Moneda(242);
    TotalesImpresos totales;
    // Both flags start as true and the adjustment with a text in it. The checks after the call
    // therefore show that the driver wrote all three and did not just leave the values of a good
    // result in place.
    bool error = true, apagada = true;
    QString ajuste = QStringLiteral("x");
    DialogosDePrueba dialogos;
    Ventas::rtPrnFiscal().IMPRIMIRCPTEFISCAL(error, d, totales, apagada, ajuste);
    EXPECT_FALSE(error);
    EXPECT_FALSE(apagada);
    EXPECT_EQ(ajuste, QString());
    const SimuladorFiscal &impresora = Rt_PrnFiscal::SimuladorDeLaEstacion();
    EXPECT_FALSE(impresora.documentoAbierto());
    // Asserted because back() on an empty container is undefined. The count also shows that the
    // document was closed once and was not printed twice.
    ASSERT_EQ(impresora.cerrados().size(), 1u);
    const SimuladorFiscal::Documento &impreso = impresora.cerrados().back();
    EXPECT_EQ(impreso.tipo, QStringLiteral("OT"));
    // The text sent to the printer is in capitals and has no accented letter: "Juan Pérez" arrives
    // as "JUAN PREZ".
    EXPECT_EQ(impreso.cliente.value(0), QStringLiteral("JUAN PREZ"));
    ASSERT_EQ(impreso.items.size(), 1u);
    EXPECT_EQ(impreso.items.at(0).descripcion, QStringLiteral("TORNILLO"));
    EXPECT_DOUBLE_EQ(impreso.items.at(0).cantidad, 2.0);
    ASSERT_FALSE(impreso.pagos.empty());
    // The space at the end is part of the text that reaches the printer, so the comparison has to
    // include it.
    EXPECT_EQ(impreso.pagos.front().first, QStringLiteral("Efectivo "));
    EXPECT_DOUBLE_EQ(impreso.pagos.front().second, 242.0);
    Ini::fijarCarpetaPrograma({});
}

// The print preparation the program installs for the sales form is the fill run of the print work
// table: it removes the workstation's earlier rows before the document's own.
class GanchoImpresion : public prueba::ConEsquema {};

TEST_F(GanchoImpresion, ElProgramaPreparaLaImpresionConLaCorridaDeLaTabla)
{
    // The old row carries this workstation's own key as its user, passed as a parameter. That is
    // what makes it one of the rows that the run has to remove.
    db->gCnn().Execute(
        QStringLiteral("INSERT INTO AUX_MV_CPTE (Usuario, TC, SECCION) VALUES (?, 'FC', 'vieja')"),
        {Valor(ModGlobal::ClaveEstacionImpresion())});
    instalarGanchosDelPrograma();
    Ventas::GeneraAuxiliarComprobante(QStringLiteral("FC"), QStringLiteral("0001"),
                                      QStringLiteral("00000001"), QStringLiteral("B"), QStringLiteral("0"),
                                      3);
    // The document asked for does not exist in the test's tables, so the run has no rows of its
    // own to add. An empty table therefore means exactly that the old row was removed.
    EXPECT_TRUE(filas(QStringLiteral("SELECT ID FROM AUX_MV_CPTE")).isEmpty());
}

// The program prints a saved document: with no printer settings for its type, one copy in the
// preview, with the report file of the report folder.
TEST_F(GanchoImpresion, ElProgramaImprimeElComprobanteGrabado)
{
    QTemporaryDir informes;
    ASSERT_TRUE(informes.isValid());
    QFile f(QDir(informes.path()).filePath(QStringLiteral("FC.RPT")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The report is written as JSON. It joins the print work table to the document's heading by
    // type and number, and draws one column of the work table for each row of the detail.
    f.write(R"({"origen": {"uniones": [{"tabla": "V_MV_CPTE", "campos": ["TC", "IDCOMPROBANTE"]}]},
                "detalle": {"IN": {"alto": 5, "elementos": [{"ancho": 90, "campo": "AUX_MV_CPTE.Columna2"}]}}})");
    f.close();
    db->gCnn().Execute(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IMPORTE) "
                                      "VALUES ('FC', '000100000001B', 0, 10)"));
    db->gCnn().Execute(
        QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, "
                       "DESCRIPCION, Cantidad, Importe, Total) VALUES ('FC', '000100000001B', 0, "
                       "'A1', 'Tornillo', 1, 10, 10)"));
    for (const char *clave : {"CONDIVAEMPRESA", "cuit", "NROINGRESOSBRUTOS"})
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', ?, "
                           "'1')"),
            {Valor(QString::fromLatin1(clave))});
    instalarGanchosDelPrograma();
    // Points the search for reports at the temporary folder, where FC.RPT is the only file, so the
    // report found by the document's type can be no other.
    ToziJix2::FijarCarpetaInformes(informes.path());
    DialogosDePrueba dialogos;
    QString visto;
    // Notes which window is shown and answers 0, which closes the preview without sending anything
    // to a printer.
    dialogos->alMostrar([&visto](QWidget *w) {
        visto = Dialogos::nombreFormulario(w);
        return 0;
    });
    // The order of the two calls matters: this one fills the print work table, and the printing
    // that follows draws from it. Printing first would find no rows for the document.
    Ventas::GeneraAuxiliarComprobante(QStringLiteral("FC"), QStringLiteral("0001"),
                                      QStringLiteral("00000001"), QStringLiteral("B"), QStringLiteral("0"),
                                      3);
    QStringList orden{QString()}, extra{QString()};
    Ventas::ImprimirComprobante(QStringLiteral("FC"), QStringLiteral("000100000001B"), QStringLiteral("0"),
                                orden, extra);
    EXPECT_EQ(visto, QStringLiteral("QPrintPreviewDialog"));
}

// The viewer's e-mail as the program installs it: the document's report exported into the sending
// folder as HTML (holding the document's texts) or as a PDF (naming the customer), the account's
// contacts, subject and attachment in the send form, shown and unloaded.
TEST_F(GanchoImpresion, ElVisorExportaElAdjuntoDelCorreo)
{
    QTemporaryDir informes, temporal;
    ASSERT_TRUE(informes.isValid() && temporal.isValid());
    // The log goes to the temporary folder as well, so nothing of this test is written outside the
    // two folders that are deleted at its end.
    Bitacora::fijarCarpeta(temporal.path());
    // The messaging's temporary folder: TMP, TEMP being set.
    qputenv("TEMP", "x");
    qputenv("TMP", QFile::encodeName(temporal.path()));
    // The variables belong to the process and would reach later tests. A destructor removes them
    // on every way out, including the return that a failed ASSERT makes in the middle of the test.
    struct SinVariables {
        ~SinVariables()
        {
            qunsetenv("TEMP");
            qunsetenv("TMP");
        }
    } sinVariables;
    QFile f(QDir(informes.path()).filePath(QStringLiteral("OT.RPT")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The heading draws the customer's name and the detail the article's text. These are the two
    // texts looked for in the exported files, so each one proves that its section was drawn.
    f.write(R"({"origen": {"uniones": [{"tabla": "V_MV_CPTE", "campos": ["TC", "IDCOMPROBANTE"]}]},
                "encabezado": {"alto": 8, "elementos": [{"ancho": 90, "campo": "V_MV_CPTE.NOMBRE"}]},
                "detalle": {"IN": {"alto": 5, "elementos": [{"ancho": 90, "campo": "AUX_MV_CPTE.Columna2"}]}}})");
    f.close();
    db->gCnn().Execute(
        QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IMPORTE, CUENTA, NOMBRE) "
                       "VALUES ('OT', '000100000001X', 0, 10, 'C001', 'Juan Perez')"));
    db->gCnn().Execute(
        QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, "
                       "DESCRIPCION, Cantidad, Importe, Total) VALUES ('OT', '000100000001X', 0, "
                       "'A1', 'Tornillo', 1, 10, 10)"));
    // The attachment's format is a setting in the database. It is HTM for the first sending and is
    // changed to PDF further down for the second.
    for (const char *sql :
         {"INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'CONDIVAEMPRESA', '1')",
          "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'eMail_formatoadjunto', "
          "'HTM')"})
        db->gCnn().Execute(QString::fromLatin1(sql));
    instalarGanchosDelPrograma();
    ToziJix2::FijarCarpetaInformes(informes.path());
    DialogosDePrueba dialogos;
    // The send form, shown with the document: its members and boxes as the viewer filled them.
    QStringList visto;
    // The values are copied while the form is on screen, because it is unloaded when it closes and
    // could not be asked afterwards. A window of another class adds nothing, and then the count of
    // six below fails.
    dialogos->alMostrar([&visto](QWidget *w) {
        auto *form = dynamic_cast<FrmEnviar *>(w);
        if (form)
            visto << form->TC << form->IdComprobante << form->Cuenta << form->Campo(QStringLiteral("Asunto"))
                  << form->Ctl().txtAttach->text() << QString::number(form->MostrarAntes);
        return 0;
    });
    Visor::EnviaComprobantePorMail(QStringLiteral("OT"), QStringLiteral("000100000001X"),
                                   QStringLiteral("C001"), QStringLiteral("0"));
    // Stops the test when the form did not appear, since the lines below go straight to its
    // elements by position.
    ASSERT_EQ(visto.size(), 6);
    EXPECT_EQ(visto.mid(0, 3),
              (QStringList{QStringLiteral("OT"), QStringLiteral("000100000001X"), QStringLiteral("C001")}));
    // Only the end of the subject is checked: the document's number after a space. The wording
    // before it is left free.
    EXPECT_TRUE(visto[3].endsWith(QStringLiteral(" 000100000001X"))) << visto[3].toStdString();
    EXPECT_TRUE(visto[4].endsWith(QStringLiteral("C0011.HTM"))) << visto[4].toStdString();
    EXPECT_EQ(visto[5], QStringLiteral("1"));
    EXPECT_FALSE(HayFrmEnviar()) << "unloaded after it closes";
    QStringList adjuntos;
    // Searches below the temporary folder too, as the sending folder is made somewhere inside it.
    // The pattern takes any extension, so the single file found means that the sending left just
    // one attachment for the account.
    QDirIterator it(temporal.path(), {QStringLiteral("C0011.*")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        adjuntos << it.next();
    ASSERT_EQ(adjuntos.size(), 1);
    QFile html(adjuntos[0]);
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(html.readAll());
    EXPECT_TRUE(texto.contains(QStringLiteral("Tornillo"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Juan Perez")));
    EXPECT_TRUE(adjuntos[0].endsWith(QStringLiteral("C0011.HTM")));

    // A PDF names the customer.
    QDir(temporal.path()).removeRecursively();
    QDir().mkpath(temporal.path());
    // Changes the setting in the database without installing the program again, so the format has
    // to be read for each sending.
    db->gCnn().Execute(
        QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = 'PDF' WHERE CLAVE = 'eMail_formatoadjunto'"));
    // The first handler served the first form. The second sending shows another, which needs its
    // own handler; here it only closes the window.
    dialogos->alMostrar([](QWidget *) { return 0; });
    Visor::EnviaComprobantePorMail(QStringLiteral("OT"), QStringLiteral("000100000001X"),
                                   QStringLiteral("C001"), QStringLiteral("0"));
    QDirIterator pdfs(temporal.path(), {QStringLiteral("C0011.PDF")}, QDir::Files,
                      QDirIterator::Subdirectories);
    // Must be true before next() is called, which gives the path passed to the conversion below.
    ASSERT_TRUE(pdfs.hasNext());
    // The text of a PDF is not readable in its bytes, so the external program pdftotext takes it
    // out, and the dash makes it write to standard output. It has to be on the machine: if it
    // cannot be started, the wait gives false and the test fails there.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdfs.next(), QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).contains(QStringLiteral("Juan Perez")));
}

// The receipt's preparation the program installs is the receipts' fill run: the receipt's entry line
// gives a row of the receipt, and the twelve report values follow the caller's element.
TEST_F(GanchoImpresion, ElProgramaPreparaElReciboConSuCorrida)
{
    // The receipt has no heading row here, only this line of the accounting entry. Its detail,
    // "Cobro", is the text expected below among the report values.
    db->gCnn().Execute(
        QStringLiteral("INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, CUENTA, DETALLE) "
                       "VALUES ('CBCT', '0001', '00000001', 'X', '1.1.01', 'Cobro')"),
        {});
    instalarGanchosDelPrograma();
    // The caller's list already holds one element. The run must append after it and not replace
    // it, so 1 + 12 gives the 13 checked below.
    QStringList formulas{QStringLiteral("caller")};
    // Starts as true, so the run has to write that it did not fail.
    bool fallo = true;
    Ventas::GeneraAuxiliarRecibo_PagoCobranza(QStringLiteral("CBCT"), QStringLiteral("0001"),
                                              QStringLiteral("00000001"), QStringLiteral("X"), {}, formulas,
                                              1, -1, fallo);
    EXPECT_FALSE(fallo);
    ASSERT_EQ(formulas.size(), 13);
    EXPECT_EQ(formulas[0], QStringLiteral("caller"));
    // Position 0 is the caller's element, so position 11 is the eleventh of the twelve appended.
    // The report finds the values by this order, and a value inserted before it would move it.
    EXPECT_EQ(formulas[11], QStringLiteral("Prm_Concepto = 'Cobro'"));
    EXPECT_EQ(filas(QStringLiteral("SELECT ID FROM AUX_MV_CPTE WHERE TC = 'CBCT'")).size(), 1);
}

// The program's e-mail sender is the SMTP one: it reads the template it is handed.
TEST_F(GanchoImpresion, ElProgramaEnviaElCorreoConLaPlantilla)
{
    // The recipients are only a separator between spaces. The sender therefore gets as far as
    // reading the template and stops there, so the test needs no mail server.
    db->gCnn().Execute(
        QStringLiteral("INSERT INTO V_MA_EMAIL (id, CodigoActivador, Para) VALUES (7, 'OTA', ' ; ')"));
    instalarGanchosDelPrograma();
    // Setting a new sender returns the one installed before, which is how the test gets hold of
    // the program's own. The hook is left empty by this, and the sender is called directly below.
    const ModGlobal::EnviadorMail enviador = ModGlobal::fijarEnviadorMail({});
    ASSERT_TRUE(enviador);
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    // The 7 is the template's id in the row above. The path has a space in it on purpose: the
    // parameter joins the id and the path in one text, and the message checked below must still
    // show the path whole.
    EXPECT_FALSE(enviador(ModGlobal::ParametroEnvioMail(7, QStringLiteral("/tmp/mis envios/OT-1.html"))));
    EXPECT_TRUE(dialogos->ultimo().texto.contains(QStringLiteral("no tiene destinatarios")))
        << dialogos->ultimo().texto.toStdString();
    EXPECT_TRUE(dialogos->ultimo().texto.contains(QStringLiteral("/tmp/mis envios/OT-1.html")));
}

// The program's rate query sender is the HTTPS one: without the service's address it sends nothing
// and tells the caller.
TEST_F(GanchoImpresion, ElProgramaPideLaAlicuotaAlServicioDeRentas)
{
    instalarGanchosDelPrograma();
    DialogosDePrueba dialogos;
    ModIIBBRetPercOnLine::Inet inet;
    QString desde = QStringLiteral("01/02/2024"), hasta = QStringLiteral("29/02/2024"),
            cuit = QStringLiteral("20123456786");
    // The error has to reach the caller as an ErrorVB that names the lacking setting. A normal
    // return is recorded as a failure by the line after the call.
    try {
        ModIIBBRetPercOnLine::EnviaConsultaAlicuota(inet, desde, hasta, cuit);
        ADD_FAILURE() << "sent without an address";
    } catch (const ErrorVB &e) {
        EXPECT_TRUE(e.Description.contains(QStringLiteral("URLRentas")));
    }
    // The two last checks complete the rule: the operator is shown nothing, since telling is left
    // to the caller, and no request is left running.
    EXPECT_TRUE(dialogos->vistos().isEmpty());
    EXPECT_FALSE(inet.StillExecuting());
}

} // namespace

namespace {

// The payment line's prompts the program installs show the payment means' windows: the card data
// form, the currency and rate form and the card instalments form.
TEST_F(GanchoImpresion, LosPromptsDelPagoMuestranSusVentanas)
{
    // The currency's code is stored aligned to the right in four characters, while the caller
    // below passes just "1". The form for the rate is opened with the short form of the same code.
    db->gCnn().Execute(
        QStringLiteral("INSERT INTO TA_MONEDAS (CODIGO, DESCRIPCION) VALUES ('   1', 'PESOS')"));
    instalarGanchosDelPrograma();
    DialogosDePrueba dialogos;
    QStringList formas;
    // Notes the name of each window and answers 0, so all three are closed without being accepted.
    const auto anotar = [&formas](QWidget *w) {
        formas << w->objectName();
        return 0;
    };
    // Each handler serves one window, so it is registered three times, once for each prompt. The
    // order in which the names are noted is then the order of the calls.
    dialogos->alMostrar(anotar);
    dialogos->alMostrar(anotar);
    dialogos->alMostrar(anotar);
    QString socio, cupon, cuotas, autorizacion, notas;
    ModMediosDePago::PideDatosTarjetaCredito(QStringLiteral("11020001"), QStringLiteral("Visa"), socio, cupon,
                                             cuotas, autorizacion, notas);
    QString moneda = QStringLiteral("1"), cotizacion, cantidad, importe;
    ModMediosDePago::PideCotizacionMedioDePago(moneda, cotizacion, cantidad, importe,
                                               QStringLiteral("01/02/2026"));
    ModMediosDePago::FrmCuotas frm;
    ModMediosDePago::MostrarFrmCuotas(frm);
    EXPECT_EQ(formas, (QStringList{QStringLiteral("FrmDatosTarjeta"), QStringLiteral("FrmCotiz"),
                                   QStringLiteral("FrmCuotas")}));
    // The window was closed with 0, so the instalments are not accepted.
    EXPECT_FALSE(frm.pAceptar);
}

} // namespace

namespace {

// The orders toolbar's filter dialog is the stock window: the special box with the caller's caption
// and lookup, and the numbers typed there as the selection.
TEST_F(GanchoImpresion, LosFiltrosDeLaTomaDePedidosSonLaVentanaDeStock)
{
    instalarGanchosDelPrograma();
    DialogosDePrueba dialogos;
    dialogos->alMostrar([](QWidget *w) {
        auto *v = dynamic_cast<FrmFiltrosCarga *>(w);
        // An EXPECT followed by a return, because the fatal ASSERT macros return without a value
        // and do not compile in a function that returns an int.
        EXPECT_NE(v, nullptr) << w->metaObject()->className();
        if (!v)
            return 0;
        EXPECT_EQ(v->lblEspecial->text(), QStringLiteral("IdForm Toma de Pedidos"));
        EXPECT_EQ(v->campo(QStringLiteral("Especial"))->property("Tag").toString(),
                  QStringLiteral("V_MV_FORMPEDIDOS"));
        // The numbers are typed with a space after the comma. The condition expected at the end
        // has them as "(4,7)", so the window cleans the list before building it.
        v->campo(QStringLiteral("Especial"))->setText(QStringLiteral("4, 7"));
        // The click is what accepts the window. The handler still returns 0, so the result is
        // taken from the window's own state and not from the value that showing it gives back.
        v->cmdAceptar->click();
        return 0;
    });
    PedidoFiltrosCarga p;
    p.FiltroEspecial = true;
    p.lblEspecial = QStringLiteral("IdForm Toma de Pedidos");
    p.TagEspecial = QStringLiteral("V_MV_FORMPEDIDOS");
    p.EspecialName = QStringLiteral("IdFormPedido");
    // True means only that the window was shown. Whether the operator accepted is in Cancelar,
    // checked on the next line.
    EXPECT_TRUE(MostrarFrmFiltrosCarga(p));
    EXPECT_FALSE(p.Cancelar);
    // The column comes from EspecialName and not from the caption. The spaces at both ends are
    // part of the condition, so it can be joined to the rest of a statement as it is.
    EXPECT_EQ(p.Where, QStringLiteral(" where IdFormPedido in (4,7) "));
}

} // namespace

namespace {

// The bulk insertion's family choice is the stock window, kept between uses: it proposes the family
// after the one chosen last, and its "every family" box carries over.
TEST_F(GanchoImpresion, LaFamiliaAReponerSeEligeEnLaVentanaDeStock)
{
    // Two families, which the query below returns in the order ABC123X, XYZ. The list shows the
    // code and the description joined by a dash, so the second reads "XYZ - F".
    for (const char *f : {"ABC123X", "XYZ"})
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO V_TA_FAMILIAS (IdFamilia, Descripcion) VALUES ('%1', 'F')")
                .arg(QLatin1String(f)));
    instalarGanchosDelPrograma();
    DialogosDePrueba dialogos;
    QStringList vistos;
    dialogos->alMostrar([&vistos](QWidget *w) {
        auto *v = dynamic_cast<FrmFiltroReposicion *>(w);
        EXPECT_NE(v, nullptr) << w->metaObject()->className();
        if (!v)
            return 0;
        vistos << v->lstFamilias->currentItem()->text();
        // Ticks the box and accepts. The second handler reads the same box, which stays ticked
        // only if the second call shows the window that was kept.
        v->chkReponerTodas->setChecked(true);
        v->CmdAceptar->click();
        return 0;
    });
    // Serves the second opening: it notes how the box was found and then cancels.
    dialogos->alMostrar([&vistos](QWidget *w) {
        auto *v = dynamic_cast<FrmFiltroReposicion *>(w);
        if (!v)
            return 0;
        vistos << (v->chkReponerTodas->isChecked() ? QStringLiteral("todas") : QStringLiteral("una"));
        v->CmdCancelar->click();
        return 0;
    });
    PedidoFiltroReposicion p;
    p.sql = QStringLiteral("SELECT IdFamilia FROM V_TA_FAMILIAS ORDER BY IdFamilia");
    // Both calls return true because a window was shown each time. The same structure is used
    // twice, so OK, left true by the first call, has to be turned back to false by the cancelled
    // second one.
    EXPECT_TRUE(MostrarFrmFiltroReposicion(p));
    EXPECT_TRUE(p.OK);
    EXPECT_TRUE(p.ReponerTodas);
    EXPECT_TRUE(MostrarFrmFiltroReposicion(p));
    EXPECT_FALSE(p.OK);
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("XYZ - F"), QStringLiteral("todas")}));
}

// The save's conversion of a foreign-currency entry is the payment means' statement.
TEST_F(GanchoImpresion, LaConversionDelAsientoEsLaDeLosMediosDePago)
{
    instalarGanchosDelPrograma();
    // The statement is turned into text with its values in place so that it can be compared. The
    // rate goes in with a decimal comma, "1085,2", and must come out as 1085.2, since in SQL a
    // comma would separate two values.
    const QString sql = TextoSentencia(Ventas::ConvierteAsientoMonedaDelPrograma()(
        QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000123"), QStringLiteral("A"), 3, 42,
        QStringLiteral("V"), QStringLiteral("2026"), QStringLiteral("   3"),
        Moneda::desdeTexto(QStringLiteral("1085,2"))));
    // Compares only the beginning: the multiplication by the rate and the currency's code with its
    // padding kept. The leading carriage return is part of the statement's text.
    EXPECT_TRUE(sql.startsWith(
        QStringLiteral("\rupdate mv_asientos set importe = importe * 1085.2, Moneda = '   3'")))
        << sql.toStdString();
}

} // namespace
