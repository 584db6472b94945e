/*
 * Holds the behaviour of the reception form apart from its widgets: loading and unloading, keys
 * and commands, the set-up of a blank reception, saving with number retries, and the two combos.
 * Commands meet in UtilJix1_click, whose branches run their work as steps of an error trap.
 * Form_Load reads the form-wide settings once, while Inicializa runs five ordered stages that read
 * the remaining flags, apply them to tabs and boxes, open the header recordset and fill the
 * defaults. Those stages clear the mode flags that ActualizarDatos works by, so a mode is set
 * after Inicializa and before the save. The window reads the resulting members, such as Tab, Foco
 * and the captions, to show the form.
 */
#include "reception/formulario/estado_recepcion.h"

#include "controls/barrautiljix.h"
#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "document/grilla/lineas_totales_grilla.h"
#include "document/numeracion/ast.h"
#include "document/totales/modglobal_cotizacion.h"
#include "document/totales/modglobal_monedas.h"
#include "output/reports/imprimir_comprobante.h"
#include "platform/estado_global.h"
#include "platform/ini.h"
#include "platform/servicios.h"
#include "platform/teclas_vb.h"
#include "platform/textos.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "startup/arranque_acceso.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "startup/empresa.h"
#include "util/errores.h"
#include "util/formato.h"
#include "util/scripts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace Recepcion {

namespace {

// Empty by default. Form_Unload tests it, and a function installed here replaces the whole normal
// closing sequence.
KD_GLOBAL(FinDelPrograma, g_finDelPrograma);

QString ajuste(const char *clave)
{
    return ModGlobal::Cfg(QString::fromLatin1(clave));
}

bool ajusteSi(const char *clave)
{
    // Only the word SI turns a flag on, with case and outer blanks ignored. An empty setting, "1"
    // or "S" counts as off, which is why the settings named "No..." are negated where they are
    // read.
    return ajuste(clave).trimmed().compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0;
}

// The numeric value of a setting (0 when it holds no number).
double ajusteNumero(const char *clave)
{
    return ToziJix2::TextoAImporte(ajuste(clave)).aDouble();
}

// A caption from a setting: trimmed, the default when empty, in proper case.
QString ajusteTitulo(const char *clave, const QString &omision)
{
    const QString v = ajuste(clave).trimmed();
    return Textos::tipoTitulo(v.isEmpty() ? omision : v);
}

// The whole content of a default text file; empty when it cannot be read. UTF-8, else the Windows
// code page the files of the older installations are written in.
QString contenidoArchivo(const QString &ruta)
{
    QFile f(ruta);
    // An unreadable file and an empty one give the same result, so a caller cannot tell them
    // apart.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray datos = f.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texto = utf8(datos);
    // Invalid UTF-8 is the sign of an older file. For example, the single byte E9 followed by a
    // plain letter is not valid UTF-8, so the bytes are read again as Latin-1 and give "é". Plain
    // ASCII reads the same either way.
    if (!utf8.hasError())
        return texto;
    return QString::fromLatin1(datos);
}

// The trap of the set-up steps: an invalid argument (5) is passed over, any other error goes to the
// general handler with the routine's label.
ModGlobal::Trampa trampaInicializa(const QString &rutina)
{
    return ModGlobal::Trampa(rutina, [](const ErrorVB &e, const std::optional<QString> &r) {
        // The cast gives both returns the type int, as a lambda with a deduced return type needs.
        if (e.Number == 5)
            return int(vbIgnore);
        return ModGlobal::ManejaError(e, ModGlobal::BotonesError, r);
    });
}

// Runs one step and drops its errors, for keyboard actions where an error report would only get in
// the way. Changes made before the failure inside the step remain.
template <class F> void sinError(F &&paso)
{
    try {
        paso();
    } catch (const ModGlobal::InterrupcionDePrograma &) {
        // The program interruption must pass through. This handler has to stand before the
        // catch-all, which would otherwise swallow it.
        throw;
    } catch (...) {
        // A key's step that fails does nothing more: the form stays as it was.
    }
}

// A panel of the form's status bars.
ModGlobal::PanelEstado panel(const char *clave, const char *texto = "")
{
    ModGlobal::PanelEstado p;
    p.Key = QString::fromLatin1(clave);
    p.Text = QString::fromLatin1(texto);
    return p;
}

} // namespace

FinDelPrograma fijarFinDelPrograma(FinDelPrograma fin)
{
    // After the swap the parameter holds the previous function, so the caller can keep it and put
    // it back later. Installing an empty function restores the normal closing.
    std::swap(fin, g_finDelPrograma);
    return fin;
}

// Builds only the fixed layout: boxes, six tabs and status panels. No setting is read here, so
// PEsModificacionCpte and the other public members can still be set before Form_Load.
EstadoRecepcion::EstadoRecepcion(BarraUtilJix &barra, VentanaRecepcion &ventana)
    : txtfields(CamposRecepcion()), SSTab1({QStringLiteral("Encabezado"), QStringLiteral("Servicios"),
                                            QStringLiteral("&Articulos"), QStringLiteral(" &Otros Conceptos"),
                                            QStringLiteral("Pié de Página"), QStringLiteral("Documentos ")}),
      StatB({panel("DETALLE"), panel("ITEMS"), panel("Stock"), panel("ARTICULO"), panel("TOTAL")}),
      StatB1({panel("ITEM", "Item:"), panel("COSTO", "FhUltimoCosto:")}), UtilJix1(barra), m_ventana(ventana)
{
    // The bound matches the six tabs built above and the size of lblEncabezadoTAB, so a change in
    // the number of tabs must reach all three. Inicializa5 repeats the copy once the captions come
    // from settings.
    for (int i = 0; i < 6; ++i)
        lblEncabezadoTAB[i] = SSTab1.Tabs[i].Caption;
}

EstadoRecepcion::~EstadoRecepcion() = default;

clsTotales &EstadoRecepcion::mTotales()
{
    // Later calls return the same object, so options that Grabar sets on it stay in force until
    // something changes them.
    if (!m_totales)
        m_totales = std::make_unique<clsTotales>();
    return *m_totales;
}

ClsCmnCptes &EstadoRecepcion::mCmnCptes()
{
    if (!m_cmnCptes)
        m_cmnCptes = std::make_unique<ClsCmnCptes>();
    return *m_cmnCptes;
}

// Finds a header box by its DataField, raising error 340 for an unknown name instead of returning
// null. The reference points into txtfields, so it must not be kept across a change in the size of
// that vector.
CampoRecepcion &EstadoRecepcion::Campo(const QString &dataField)
{
    const int i = IndiceCampo(dataField, txtfields);
    if (i < 0)
        throw ErrorVB(340,
                      QStringLiteral("El elemento %1 de la matriz de controles no existe").arg(dataField),
                      QStringLiteral("FrmMvRec"));
    return txtfields[std::size_t(i)];
}

// ---- Load and unload ------------------------------------------------------------------------------

void EstadoRecepcion::Form_Load()
{
    // PEsModificacionCpte must already be set when this runs, because the caption is chosen from
    // it. No blank reception is set up here; that is left to Inicializa, which the NUEVO command
    // calls.
    VaciaCargosReales();
    mTablaActiva = QStringLiteral("V_MV_CPTE");
    mModificaDescArt = ajusteSi("ModificaDescArt");
    Caption = PEsModificacionCpte ? QStringLiteral("Modificacion - Consulta - Anulación de REC")
                                  : QStringLiteral("Carga de REC");
    StatB1Visible = false;
    mNPSinAprobar = ajusteSi("NPSinAprobar");
    const double destino = ajusteNumero("PRDestinoIMP");
    ChkStockDeposito = ajusteSi("MuestraStockDeposito");
    const QString alias = ajuste("Alias_Matricula").trimmed();
    if (!alias.isEmpty())
        lblMatricula.Caption = alias;
    // Printing starts switched on for every destination but -1. A setting without a number reads
    // as 0 and so leaves it on.
    TbarImpImprimir = destino != -1;
    CargaOpcionesDeCarga();
    mConsultaPorCodigo = ajusteSi("ConsultaPorCodigo");
    mPreciosFinales = ajusteSi("PreciosFinales");
    // For the company conditions 5 and 7 both VAT rates are zero, whatever the settings say.
    const bool sinIva = ModGlobal::gCondicionIvaEmpresa == 5 || ModGlobal::gCondicionIvaEmpresa == 7;
    mPIVA = sinIva ? 0 : ajusteNumero("PIVA");
    mPIVAREC = sinIva ? 0 : ajusteNumero("PIVAREC");
    mRecMismaNumeracion = ajusteSi("RECMismaNumeracion");
    // The section is the user's name plus a fixed suffix, so each user keeps a separate choice.
    // Form_Unload must write with the same file, section and key, or the value would not be found
    // again.
    const QString carga = gDLL_Inis().LeerIni(QString::fromLatin1(ArchivoIniRecepcion),
                                              ModGlobal::gUsuarioLogeado + QStringLiteral("Presupuesto"),
                                              QStringLiteral("chkCargaRapida"));
    // Any number other than zero ticks the box; Form_Unload stores "1" or "0".
    chkCargaRapida = ToziJix2::TextoAImporte(carga) != Moneda();
}

void EstadoRecepcion::CargaOpcionesDeCarga()
{
    const ModGlobal::ComboMonedas monedas = ModGlobal::CargaComboMonedas();
    CmbMoneda.Items = monedas.Items;
    CmbMoneda.Visible = monedas.Visible;
    int indice = monedas.ListIndex;
    // The setting counts from one and the list from zero: "2" becomes 1, the second currency, and
    // "0" becomes -1, which fails the range test below and leaves the combo's own default in
    // place.
    const qint64 elegida = ToziJix2::TextoAEntero(ajuste("MonedaVadoza").trimmed()) - 1;
    if (ModGlobal::gUsaMultilesMonedas && elegida >= 0 && elegida < CmbMoneda.Items.size())
        indice = int(elegida);
    // Going through the click handler sets the text, the rate shown and mMonedaCpte together with
    // the index, so the four agree.
    CmbMoneda_Click(indice);
}

// Saves the quick-load choice, closes the recordset and only then ends the program. Each part is a
// separate step of the trap, so an error is handled for that part alone.
void EstadoRecepcion::Form_Unload()
{
    ModGlobal::Trampa t(QStringLiteral("Form_Unload"));
    t.paso([&] {
        gDLL_Inis().GuardarIni(QString::fromLatin1(ArchivoIniRecepcion),
                               ModGlobal::gUsuarioLogeado + QStringLiteral("Presupuesto"),
                               QStringLiteral("chkCargaRapida"),
                               chkCargaRapida ? QStringLiteral("1") : QStringLiteral("0"));
    });
    t.paso([&] { gDB_Dll().CierraRecordset(mRecordset); });
    t.paso([] {
        // An installed function takes the place of both closing calls below, so a test can unload
        // the form without ending its process.
        if (g_finDelPrograma) {
            g_finDelPrograma();
            return;
        }
        ModGlobal::FinalizarAplicacion();
        // This asks the event loop to stop and then returns, so the caller still finishes its own
        // work.
        QCoreApplication::exit(0);
    });
}

// ---- Keyboard and commands ------------------------------------------------------------------------

void EstadoRecepcion::Form_KeyDown(int &KeyCode, int Shift)
{
    // The comparison is exact: Shift alone changes the tab, while Shift with Ctrl or Alt goes on
    // to the handling further down.
    if (EsTeclaDeSalida(KeyCode) && Shift == 1) {
        sinError([&] {
            const int n = int(SSTab1.Tabs.size());
            // Looks for the next visible tab and wraps round. With six tabs and Tab at 4, the
            // steps try 5, 0, 1, 2, 3 and last 4 itself, so a lone visible tab simply stays
            // selected.
            for (int paso = 1; paso <= n; ++paso) {
                const int i = (Tab + paso) % n;
                if (SSTab1.Tabs[i].Visible) {
                    Tab = i;
                    break;
                }
            }
            // Zero tells the caller that the key has been used up.
            KeyCode = 0;
        });
        // A separate step, so a grid that cannot be positioned does not undo the change of tab.
        sinError([&] {
            GrillaFlex *grillas[] = {&MSFlexGrid1, &MSFlexGrid2, &MSFlexGrid3};
            // Only tabs 1 to 3 hold a grid. The test also protects the index below, where tab 1
            // maps to element 0 and to the name MSFlexGrid1.
            if (Tab < 1 || Tab > 3)
                return;
            GrillaFlex &g = *grillas[Tab - 1];
            g.setCol(0);
            g.setRow(1);
            Foco = QStringLiteral("MSFlexGrid%1").arg(Tab);
        });
        return;
    }
    // F11 puts its own table in the subject's Tag before the lookup, since CmdConsultar chooses
    // the list by that Tag. There is no return here, so the same key also reaches the command bar
    // below.
    if (KeyCode == TeclasVB::TeclaF11)
        sinError([&] {
            FijaTagDelSujeto(QStringLiteral("V_MA_ARTICULOSESP"));
            CmdConsultar();
        });
    // F2 is the one key held back from the command bar at this point.
    if (KeyCode != TeclasVB::TeclaF2)
        sinError([&] {
            // KeyAnalisis works on a 16-bit variable, so the code is copied in and back. Whatever
            // the bar leaves there, such as a zero, then reaches the caller; if the bar throws,
            // KeyCode keeps its value.
            std::int16_t codigo = std::int16_t(KeyCode);
            UtilJix1.KeyAnalisis(codigo);
            KeyCode = codigo;
        });
}

void EstadoRecepcion::MnuGrabar_Click()
{
    // The command handler takes a non-const reference, so the text has to be a named variable.
    QString tecla = QStringLiteral("GRABAR");
    UtilJix1_click(tecla);
}

void EstadoRecepcion::MnuSalir_Click()
{
    QString tecla = QStringLiteral("CERRAR");
    UtilJix1_click(tecla);
}

// Runs the command named by the tag, compared without outer blanks and in upper case; an unknown
// name does nothing. Every menu entry and button should come through here so that the order of
// steps stays the same for all.
void EstadoRecepcion::UtilJix1_click(QString &BTag)
{
    const QString tecla = BTag.trimmed().toUpper();
    ModGlobal::Trampa t(QStringLiteral("UtilJix1_click"));
    if (tecla == QLatin1String("NUEVO")) {
        // The set-up must come before the mode: Inicializa1 clears mAlta, mBaja and mModificacion,
        // so a mode set earlier would be lost and the later save would have nothing to do.
        t.paso([&] { Inicializa(); });
        t.paso([&] {
            mAlta = true;
            mBaja = false;
            mModificacion = false;
        });
    } else if (tecla == QLatin1String("BORRAR")) {
        // Starting from No means that a question that fails to appear cannot lead to an annulment.
        int respuesta = vbNo;
        t.paso([&] {
            respuesta =
                Dialogos::MsgBox(QStringLiteral("Confirma la baja de este registro?"),
                                 vbYesNo + vbExclamation + vbDefaultButton2, QStringLiteral("Atención!"));
        });
        if (respuesta != vbYes)
            return;
        // ActualizarDatos decides what to do from these flags, so the annulment mode must be the
        // only one set before it is called.
        t.paso([&] {
            mAlta = false;
            mBaja = true;
            mModificacion = false;
        });
        t.paso([&] { ActualizarDatos(); });
        // A blank reception follows the annulment.
        t.paso([&] { Inicializa(); });
        t.paso([&] { AbrirRecordset(mTablaActiva); });
    } else if (tecla == QLatin1String("REPORTE")) {
        t.paso([&] {
            // An empty program name means that no report program is available, and the operator is
            // told so instead of a launch being tried.
            const QString nombre = ProgramasSuite::programaInformePresupuestos().trimmed();
            if (nombre.isEmpty())
                Servicios::avisoNoImplementada();
            else
                m_ventana.MenuExes(QStringLiteral("SHELL:") + nombre, QStringLiteral("PR"));
        });
    } else if (tecla == QLatin1String("GRABAR")) {
        t.paso([&] { Grabar(); });
    } else if (tecla == QLatin1String("PLANILLA")) {
        t.paso([&] {
            m_ventana.MuestraPlanilla({QStringLiteral("SELECT * FROM ") + mTablaActiva +
                                           QStringLiteral(" WHERE LTRIM(RTRIM(TC)) = 'PR' "),
                                       {}},
                                      QStringLiteral("Reporte ") + Caption);
        });
    } else if (tecla == QLatin1String("CONSULTAR")) {
        t.paso([&] { CmdConsultar(); });
    } else if (tecla == QLatin1String("CERRAR")) {
        t.paso([&] { m_ventana.Descargar(); });
    } else if (tecla == QLatin1String("CANCELAR")) {
        // As with the annulment, No is the starting answer, so the data entered is kept unless the
        // operator clearly confirms.
        int respuesta = vbNo;
        t.paso([&] {
            respuesta = Dialogos::MsgBox(QStringLiteral("¿Realmente desea abandonar la carga de datos?"),
                                         vbYesNo + vbQuestion + vbDefaultButton2,
                                         QStringLiteral("Aviso al Operador"));
        });
        if (respuesta != vbYes)
            return;
        // This also clears the mode flags, so after cancelling, a save needs a new mode before it
        // stores anything.
        t.paso([&] { Inicializa(); });
        t.paso([&] { AbrirRecordset(mTablaActiva); });
    }
}

// Checks the whole reception, totals it, then stores it, repeating the save while the number turns
// out to be taken. The form is emptied only after a save without error; in every other case the
// data stays for the operator.
void EstadoRecepcion::Grabar()
{
    m_intentosGrabar = 0;
    // While this is set the rules treat the pass as a whole-document check: the price floor adds
    // the document discounts, and the warehouse default is left alone.
    mValidandoTodo = true;
    if (DatosValidos()) {
        mValidandoTodo = false;
        // The discounts go into the totals engine before Totalizar, since the engine is shared and
        // would otherwise still hold those of an earlier call.
        clsTotales &tot = mTotales();
        tot.mNoMostrarMediosDePago = true;
        tot.mDescuento = mPorcDescuento1;
        tot.mDescuento1 = mPorcDescuento2;
        tot.mDescuento2 = mPorcDescuento3;
        tot.mDescuento3 = mPorcDescuento4;
        bool totalManual = false;
        tot.Totalizar(LineasTotalesDeGrillas(&MSFlexGrid1, &MSFlexGrid2, &MSFlexGrid3),
                      Texto(QStringLiteral("CONDICIONIVA")).trimmed(),
                      Texto(QStringLiteral("LETRA")).trimmed(), ChkServiciosExentos, ChkInsumosExentos,
                      ChkOtrosExentos, true, QStringLiteral("NOENVIADO"), QString(), false, QString(),
                      QString(), totalManual, QString(), QString(), false);
        // Without acceptance from the totals nothing is written, and the reception stays on the
        // form.
        if (tot.Aceptar) {
            ActualizarDatos();
            ++m_intentosGrabar;
            // Another workstation took the number: a new one is proposed and the save runs again, at
            // most MaximoIntentosGrabar times in all.
            while (mNumeroOcupado && m_intentosGrabar < MaximoIntentosGrabar) {
                QString sucursal;
                AsignarNumeroComprobante(sucursal);
                ActualizarDatos();
                ++m_intentosGrabar;
            }
            if (mNumeroOcupado) {
                // Raising the error keeps the test below from running Inicializa, which would wipe
                // the reception the message promises to keep.
                mError = true;
                Dialogos::MsgBox(QStringLiteral("Otros puestos tomaron %1 veces el número propuesto: la "
                                                "recepción no se grabó y queda en el formulario. Vuelva a "
                                                "grabarla en unos instantes.")
                                     .arg(MaximoIntentosGrabar),
                                 vbExclamation, QStringLiteral("Aviso al Operador"));
            }
            if (!mError)
                Inicializa();
        }
    }
    // Needed for the refused check, which skips the reset made after a successful one.
    mValidandoTodo = false;
    // Saved or refused, the form goes back to the account box. The editor pointer is cleared along
    // with it, so that the lookup subject is the header box and not a cell last edited.
    TextoConsultaTag = QStringLiteral("Vt_clientes");
    TextoConsultaCaja = IndiceCampo(QStringLiteral("CUENTA"), txtfields);
    TextoConsultaEditor = nullptr;
    Foco = QStringLiteral("CUENTA");
    mConsultarClientes = true;
}

// ---- Set-up of a new reception --------------------------------------------------------------------

void EstadoRecepcion::Inicializa()
{
    ModGlobal::Trampa t(QStringLiteral("Inicializa"));
    t.paso([&] { mConsultarClientes = false; });
    t.paso([&] { Inicializa1(); });
    t.paso([&] { Inicializa2(); });
    t.paso([&] { Inicializa3(); });
    t.paso([&] { Inicializa4(); });
    t.paso([&] { Inicializa5(); });
    t.paso([&] { LblClasificacionColorBoton = true; });
    t.paso([&] {
        VaciaCargosReales();
        // The list keeps one empty element as its end mark, so a reception without files has a
        // size of one, not zero.
        mDocumentos = QStringList{QString()};
        mDocumentosGuardados.clear();
    });
    // Comes after the grids have been set up again in Inicializa5, so the status bar does not go
    // on showing the previous reception's total.
    t.paso([&] { RefrescaTotales(); });
    t.paso([&] {
        lblContacto = QStringLiteral("...");
        lblVendedor = QStringLiteral("...");
    });
}

void EstadoRecepcion::Inicializa1()
{
    ModGlobal::Trampa t(QStringLiteral("Inicializa1"));
    t.paso([&] {
        mAlta = false;
        mBaja = false;
        mModificacion = false;
    });
    t.paso([&] { mPideMatricula = ajusteSi("PideMatricula"); });
    t.paso([&] { mPideModelo = ajusteSi("PideModelo"); });
    t.paso([&] { mPideSerie = ajusteSi("PideSerie"); });
    // The setting switches the part off, so a missing or empty value leaves the tab in use. The
    // same holds for the other "No..." settings below.
    t.paso([&] { mUsaEncabezado = !ajusteSi("NoUsaEncabezadoPresupuesto"); });
    t.paso([&] { mUsaServicios = !ajusteSi("NoUsaServicios"); });
    t.paso([&] { mUsaArticulos = !ajusteSi("NoUsaArticulos"); });
    t.paso([&] { mUsaOtrosConceptos = !ajusteSi("NoUsaOtrosConceptos"); });
    t.paso([&] { mUsaPieDePagina = !ajusteSi("NoUsaPieDePaginaPresupuesto"); });
    t.paso([&] { mUsaListasDePrecios = ajusteSi("UsaListasDePrecios"); });
    t.paso([&] { mUsaTipoArtEnDescripcion = ajusteSi("UsaTipoArtEnDescripcionDeArt"); });
    t.paso([&] { mUsaComplementarios = ajusteSi("UsaPresupuestosComplementarios"); });
    t.paso([&] { mUsaReferencia = ajusteSi("UsaReferenciaPresupuestos"); });
    t.paso([&] { mVadozaModificaPrecio = ajusteSi("VadozaModificaPrecio"); });
    t.paso([&] { mPideDeposito = ajusteSi("PideDepositoEnCptes"); });
    t.paso([&] { mListaPorItem = ajusteSi("V_ListaPreciosPorItemArticulos"); });
    t.paso([&] {
        mDocumentos = QStringList{QString()};
        mDocumentosGuardados.clear();
        mSentencias = QStringList{QString()};
    });
    t.paso([&] { AsignarColumnasDetalle(QStringLiteral("d3")); });
    t.paso([&] {
        mNumeroOcupado = false;
        mPorcDescuento1 = mPorcDescuento2 = mPorcDescuento3 = mPorcDescuento4 = 0;
    });
    t.paso([&] { mCondIvaEmpresa = ajuste("CONDIVA"); });
    // Returns to header entry. EnRecepcion is false from here until DetalleOn is called with true.
    t.paso([&] { DetalleOn(false); });
    t.paso([&] { mCmnCptes().MuestraDetalle(QString(), StatB, 2); });
}

void EstadoRecepcion::Inicializa2()
{
    ModGlobal::Trampa t(QStringLiteral("Inicializa2"));
    t.paso([&] {
        // The order of this list is the order of tabs 0 to 4; a new tab has to be added in the
        // same position in both.
        const bool visibles[] = {mUsaEncabezado, mUsaServicios, mUsaArticulos, mUsaOtrosConceptos,
                                 mUsaPieDePagina};
        for (int i = 0; i < 5; ++i)
            SSTab1.Tabs[i].Visible = visibles[i];
        // The documents tab cannot be switched off, so Inicializa5 finds at least one visible tab
        // to open on.
        SSTab1.Tabs[5].Visible = true;
    });
    t.paso([&] {
        lblMatricula.Visible = mPideMatricula;
        lblModelo.Visible = mPideModelo;
        lblSerie.Visible = mPideSerie;
        lblLista.Visible = mUsaListasDePrecios;
    });
}

void EstadoRecepcion::Inicializa3()
{
    ModGlobal::Trampa t(QStringLiteral("Inicializa3"));
    t.paso([&] { lblClase.Caption = ajusteTitulo("NombreClases", QStringLiteral("Clase")); });
    // These boxes follow the same flags as their labels in Inicializa2. The two places must change
    // together, or a label would appear without its box.
    t.paso([&] {
        Campo(QStringLiteral("MATRICULA")).Visible = mPideMatricula;
        Campo(QStringLiteral("MODELO")).Visible = mPideModelo;
        Campo(QStringLiteral("SERIE")).Visible = mPideSerie;
        Campo(QStringLiteral("IdLista")).Visible = mUsaListasDePrecios;
        CmdListaVisible = mUsaListasDePrecios;
    });
    t.paso([&] { ChkInsumosExentos = ChkServiciosExentos = ChkOtrosExentos = false; });
    t.paso([&] {
        FrmEncVisible[1] = mUsaReferencia;
        ChkComplementarioVisible = mUsaComplementarios;
    });
}

void EstadoRecepcion::Inicializa4()
{
    ModGlobal::Trampa t(QStringLiteral("Inicializa4"));
    t.paso([&] {
        UpDown1Min = 0;
        UpDown1Max = 365;
        UpDown1Increment = 1;
    });
    // Must come before Inicializa5, which takes the box lengths from the columns of this
    // recordset.
    t.paso([&] { AbrirRecordset(mTablaActiva); });
    QString enc, pdp;
    t.paso([&] {
        const QString carpeta = ToziJix2::CarpetaConBarra(Ini::carpetaPrograma());
        enc = carpeta + QStringLiteral("DAVIDIZ.ENC");
        pdp = carpeta + QStringLiteral("DAVIDIZ.PDP");
    });
    t.paso([&] {
        for (const QString &ruta : {enc, pdp}) {
            // Existing files are skipped because opening for writing empties a file and would
            // erase the notes kept in it. Only a missing file is created, with no content.
            if (QFile::exists(ruta))
                continue;
            QFile f(ruta);
            if (!f.open(QIODevice::WriteOnly))
                throw ErrorVB(75, QStringLiteral("No se pudo crear el archivo %1").arg(ruta),
                              QStringLiteral("FrmMvRec"));
        }
    });
    t.paso([&] {
        // Cleared first, so a read that throws leaves the box empty and not with the notes of the
        // previous reception.
        TxtObsEnc.clear();
        TxtObsEnc = contenidoArchivo(enc);
    });
    t.paso([&] {
        TxtObsPP.clear();
        TxtObsPP = contenidoArchivo(pdp);
    });
}

// Fills the boxes of the blank reception. The steps build on each other: all texts are emptied
// first, then number, validity, date and account are written, and the spinner and captions are
// copied from what was written.
void EstadoRecepcion::Inicializa5()
{
    ModGlobal::Trampa t = trampaInicializa(QStringLiteral("Inicializa5"));
    // The boxes take the length of their columns of the reception's table.
    t.paso([&] {
        for (int i = 0; i < mRecordset.FieldCount(); ++i) {
            ADODB::Field campo = mRecordset.Fields(i);
            const int indice = IndiceCampo(campo.Name(), txtfields);
            if (indice < 0)
                continue;
            const int tipo = campo.Type();
            // Only character columns limit their box: a varchar(50) column gives a MaxLength of
            // 50. Columns of other types, and those without a box, change nothing.
            const bool texto = tipo == ADODB::adVarChar || tipo == ADODB::adChar ||
                               tipo == ADODB::adVarWChar || tipo == ADODB::adWChar;
            if (texto && campo.DefinedSize() > 0)
                txtfields[std::size_t(indice)].MaxLength = int(campo.DefinedSize());
        }
    });
    t.paso([&] {
        for (QString &d : lblDesc)
            d.clear();
        lblEquipo.clear();
    });
    t.paso([&] {
        mCmnCptes().InicializaGrids(&MSFlexGrid1, &MSFlexGrid2, &MSFlexGrid3, &txtEdit, &txtEdit2, &txtEdit3,
                                    medidor, QStringLiteral("PR"));
    });
    t.paso([&] {
        // This has to stay ahead of the steps below, since it would erase the number, date and
        // account they propose.
        for (CampoRecepcion &c : txtfields) {
            c.Text.clear();
            c.SelStart = 0;
        }
    });
    t.paso([&] {
        QString sucursal;
        AsignarNumeroComprobante(sucursal);
    });
    t.paso([&] {
        const qint64 vigencia = ToziJix2::TextoAEntero(ajuste("VigenciaPresupuestos").trimmed());
        // A validity of zero becomes one day at least: "0" gives "1", while "15" stays "15".
        Texto(QStringLiteral("Vigencia")) = QString::number(vigencia == 0 ? 1 : vigencia);
    });
    t.paso([&] {
        // The date comes from the server, so workstations with different clocks propose the same
        // day.
        Texto(QStringLiteral("Fecha")) =
            ModGlobal::FormateaFecha(ModGlobal::FechaServidor(), ModGlobal::FormatoFecha());
    });
    t.paso([&] {
        SSTab1.Tabs[1].Caption = ajusteTitulo("SolapaServicios", QStringLiteral("Detalle de Servicios"));
        SSTab1.Tabs[2].Caption = ajusteTitulo("SolapaArticulos", QStringLiteral("Detalle de Artículos"));
        SSTab1.Tabs[3].Caption =
            ajusteTitulo("SolapaOConceptos", QStringLiteral("Detalle de Otros Conceptos"));
    });
    t.paso([&] { UpDown1Value = int(ToziJix2::TextoAEntero(Texto(QStringLiteral("Vigencia")))); });
    t.paso([&] {
        // Opens the first visible tab: with the header tab switched off and the services tab in
        // use, Tab becomes 1.
        for (int i = 0; i < int(SSTab1.Tabs.size()); ++i)
            if (SSTab1.Tabs[i].Visible) {
                Tab = i;
                break;
            }
    });
    t.paso([&] {
        for (int i = 0; i < 6; ++i)
            lblEncabezadoTAB[i] = SSTab1.Tabs[i].Caption;
    });
    t.paso([&] {
        CampoRecepcion &cuenta = Campo(QStringLiteral("CUENTA"));
        // A new reception starts with the customer prefix and the caret behind it, so the operator
        // types just the rest of the code. When working on stored receptions the key is asked
        // first, so the focus goes to SUCURSAL.
        if (!PEsModificacionCpte) {
            cuenta.Text = ajuste("TituloClientes").trimmed();
            Foco = QStringLiteral("CUENTA");
            cuenta.SelStart = int(cuenta.Text.size());
            cuenta.SelLength = 0;
        } else {
            Foco = QStringLiteral("SUCURSAL");
        }
    });
    t.paso([&] {
        const QString final = ajuste("CuentaConsunmidorFinal").trimmed();
        CampoRecepcion &cuenta = Campo(QStringLiteral("CUENTA"));
        const QString actual = cuenta.Text.trimmed();
        // Runs after the prefix has been written, because it replaces only an empty box or one
        // holding nothing but the prefix. If the box holds "112" and gTituloClientes is also
        // "112", the account proposed takes its place; a longer code would be kept.
        if (!final.isEmpty() &&
            (actual.isEmpty() || actual.compare(ModGlobal::gTituloClientes, Qt::CaseInsensitive) == 0)) {
            cuenta.Text = ajuste("CuentaConsunmidorFinal");
            // A proposed account is selected, so that the code typed replaces it.
            cuenta.SelStart = 0;
            cuenta.SelLength = int(cuenta.Text.size());
        }
    });
}

// Despite its name, a true argument opens reception entry and false returns to header entry. The
// bar follows: Grabar, Cancelar and Borrar work only during reception entry, Nuevo and Cerrar only
// outside it.
void EstadoRecepcion::DetalleOn(bool Off)
{
    m_enRecepcion = Off;
    for (bool &e : FrmEncEnabled)
        e = Off;
    if (Off) {
        UtilJix1.NuevoEnabled(false);
        UtilJix1.CancelarEnabled(true);
        UtilJix1.BorrarEnabled(true);
        UtilJix1.GrabarEnabled(true);
        UtilJix1.CerrarEnabled(false);
        UtilJix1.ReporteEnabled(true);
        for (CampoRecepcion &c : txtfields)
            c.Enabled = true;
    } else {
        // In header entry only frame 0 and the first two boxes of txtfields stay open, so the
        // order of that vector matters here.
        FrmEncEnabled[0] = true;
        for (CampoRecepcion &c : txtfields)
            c.Enabled = false;
        txtfields[0].Enabled = true;
        txtfields[1].Enabled = true;
        UtilJix1.NuevoEnabled(true);
        UtilJix1.BorrarEnabled(false);
        UtilJix1.GrabarEnabled(false);
        UtilJix1.CancelarEnabled(false);
        UtilJix1.CerrarEnabled(true);
        UtilJix1.ReporteEnabled(true);
    }
    // Comes last on purpose: the loops above treat all boxes alike, and the key boxes must then
    // follow the numbering rule in both states.
    const bool numeracion = PEsModificacionCpte || PModificaNumeracion;
    for (const char *n : {"SUCURSAL", "NUMERO", "LETRA"})
        Campo(QString::fromLatin1(n)).Enabled = numeracion;
    Campo(QStringLiteral("Vigencia")).Enabled = false;
}

void EstadoRecepcion::ImprimirCpte(const QString &TC, const QString &Sucursal, const QString &Numero,
                                   const QString &Letra)
{
    constexpr int OpcionImpresionRecepcion = 3;
    const QString complemento = QStringLiteral("0");
    // Fills the work table for this document first, as the print call below reads from it. The
    // same complement has to go to both calls.
    Reportes::PreparaDocumento(TC, Sucursal, Numero, Letra, complemento, OpcionImpresionRecepcion);
    QStringList parametros{QString()};
    // The key is the three parts joined: "0001", "00000012" and "X" give "000100000012X".
    Reportes::ImprimeDocumentoEn(TC, Sucursal + Numero + Letra, complemento, QStringLiteral("OT"), -1,
                                 parametros, false);
}

void EstadoRecepcion::AbrirRecordset(const QString &Tabla)
{
    ModGlobal::Trampa t(QStringLiteral("Abrir Recordser"));
    t.paso([&] {
        // One row is enough to learn the columns. The table name is joined into the statement as
        // it stands, so it must come from the program's own names and not from typed text.
        QString sql = QStringLiteral("SELECT TOP 1 * FROM ") + Tabla;
        gDB_Dll().AbrirRecordset(sql, mRecordset, nullptr, ADODB::adOpenDynamic, ADODB::adLockOptimistic);
    });
}

// ---- Numbering ------------------------------------------------------------------------------------

void EstadoRecepcion::AsignarNumeroComprobante(QString &Sucursal)
{
    QString letra;
    {
        ADODB::Recordset rs;
        QString sql = QStringLiteral("SELECT * FROM V_TA_CPTE  WHERE CODIGO = 'PR' AND TALONARIO = 0 ");
        gDB_Dll().AbrirRecordset(sql, rs, nullptr, ADODB::adOpenForwardOnly, ADODB::adLockReadOnly, -1, true);
        if (rs.State() == ADODB::adStateOpen && !rs.Eof()) {
            const Valor letras = rs.Fields(QStringLiteral("Letras")).Value();
            // Only the first letter of the list counts: "XR" gives "X". A null, an empty list or
            // no book row leaves the text empty for the default below.
            if (!letras.esNull())
                letra = letras.textoNoNulo().left(1);
        }
        gDB_Dll().CierraRecordset(rs);
    }
    if (letra.isEmpty())
        letra = QStringLiteral("X");
    QString numero;
    ast::Obtener_Nro_Comprobante(QStringLiteral("PR"), Sucursal, numero, letra, PModificaNumeracion, true,
                                 QString(), QString(), false);
    // Padded with zeros to the widths of the stored key: point of sale 1 becomes "0001" and number
    // 12 becomes "00000012".
    Texto(QStringLiteral("SUCURSAL")) =
        QStringLiteral("%1").arg(ToziJix2::TextoAEntero(Sucursal), 4, 10, QChar(u'0'));
    Texto(QStringLiteral("NUMERO")) =
        QStringLiteral("%1").arg(ToziJix2::TextoAEntero(numero), 8, 10, QChar(u'0'));
    Texto(QStringLiteral("LETRA")) = letra.trimmed();
    QString mensaje;
    // A refused number is only reported; the boxes keep what was proposed.
    if (!ast::ValidaNumeroComprobante(QStringLiteral("PR"), Sucursal, numero, letra, mensaje, QString()))
        Dialogos::MsgBox(mensaje, vbCritical, QStringLiteral("Aviso al Operador!!!"));
    // The form of stored receptions takes the key of the one to load in these boxes.
    for (const char *n : {"SUCURSAL", "NUMERO", "LETRA"})
        Campo(QString::fromLatin1(n)).Enabled = PModificaNumeracion || PEsModificacionCpte;
}

// ---- Combos ---------------------------------------------------------------------------------------

void EstadoRecepcion::Autocompletar_Combo(Combo &c)
{
    // After a deletion one completion is skipped, or the characters just removed would come
    // straight back. The flag is used up here, so the next typed character completes again.
    if (c.Text.isEmpty() || mBorrandoCombo) {
        mBorrandoCombo = false;
        return;
    }
    for (const QString &item : c.Items) {
        // The first item in list order that begins with the typed text wins, whatever its case.
        // Without a match the text stays as typed.
        if (!item.startsWith(c.Text, Qt::CaseInsensitive))
            continue;
        // The caret stays where the operator was typing and the added part is selected, so the
        // next key replaces it. Typing "pe" with an item "Pendiente" gives the full word, caret 2
        // and 7 characters selected.
        const int caret = c.SelStart;
        c.Text = item;
        c.SelStart = caret;
        c.SelLength = int(item.size()) - caret;
        return;
    }
}

void EstadoRecepcion::CmbEstado_Change(const QString &texto, int selStart)
{
    CmbEstado.Text = texto;
    CmbEstado.SelStart = selStart;
    CmbEstado.SelLength = 0;
    Autocompletar_Combo(CmbEstado);
    CmbEstado.FondoBlanco = true;
    // Set after the completion so that the tip shows the whole item and not the part typed.
    CmbEstado.ToolTipText = CmbEstado.Text;
}

// Comes before the text change of the same key and tells Autocompletar_Combo to leave that change
// alone. With an empty text there is nothing to delete, so the flag is not raised.
void EstadoRecepcion::CmbEstado_KeyDown(int KeyCode)
{
    if ((KeyCode == TeclasVB::TeclaRetroceso || KeyCode == TeclasVB::TeclaSupr) && !CmbEstado.Text.isEmpty())
        mBorrandoCombo = true;
}

void EstadoRecepcion::CmbEstado_KeyPress(int KeyAscii)
{
    CmbEstado.DropDown = KeyAscii != TeclasVB::TeclaEnter;
}

void EstadoRecepcion::CmbEstado_LostFocus()
{
    CmbEstado.ToolTipText = CmbEstado.Text;
}

void EstadoRecepcion::CmbEstado_GotFocus()
{
    CmbEstado.FondoBlanco = true;
}

void EstadoRecepcion::CmbMoneda_Click(int indice)
{
    CmbMoneda.ListIndex = indice;
    // An index outside the list, such as -1 for no choice, blanks the text instead of reading past
    // the items.
    CmbMoneda.Text = indice >= 0 && indice < CmbMoneda.Items.size() ? CmbMoneda.Items[indice] : QString();
    CargaMonedaCotizacion();
}

void EstadoRecepcion::CmbMoneda_KeyDown(int KeyCode)
{
    // The rate is looked up again at each key, so a date changed since the last choice is taken
    // into account.
    CargaMonedaCotizacion();
    if ((KeyCode == TeclasVB::TeclaRetroceso || KeyCode == TeclasVB::TeclaSupr) && !CmbMoneda.Text.isEmpty())
        mBorrandoCombo = true;
}

// Shows the rate of the chosen currency on the reception's date as the combo's tip, and records
// the currency code. The code is the list position plus one: the first item is "1", and no choice
// gives "0". mCotizacion is not changed here.
void EstadoRecepcion::CargaMonedaCotizacion()
{
    QString codigo = QString::number(CmbMoneda.ListIndex + 1);
    QString fecha = Texto(QStringLiteral("Fecha"));
    const Moneda cotizacion = ModGlobal::ObtieneCotizacion(codigo, fecha);
    CmbMoneda.ToolTipText = QStringLiteral("Cotización: ") + ModGlobal::FmtMoneda(Valor(cotizacion), 0, true);
    mMonedaCpte = QString::number(CmbMoneda.ListIndex + 1);
}

} // namespace Recepcion
