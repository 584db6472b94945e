// FrmMvVadoza: the second half of the load (options, caption, initial type, launch words, the
// supplier-debit batch, launch modes, point-of-sale server, numbering check), each step under the
// load's trap, and the batch driven through the members the operator's keys reach.
#include "sales/formulario/frmmvvadoza_interno.h"

#include "controls/utiljix.h"
#include "db/db_dll.h"
#include "document/totales/modglobal_agentes.h"
#include "platform/textos.h"
#include "platform/ui/dialogos.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/formulario/frmcptexlote.h"
#include "sales/formulario/panel_imagen_ui.h"
#include "startup/barra_estado_ui.h"
#include "startup/carga_configuracion.h"
#include "startup/empresa.h"
#include "util/configform.h"
#include "util/globales.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>

namespace {

using Textos::igual;

} // namespace

// Runs the supplier-debit batch by handing Ventas::CorreLoteDebitos a set of hooks that act on
// this form through the same fields, buttons and command bar the operator uses. It returns how the
// batch ended, and CargaOpciones goes on with the load only for Terminado. The hooks capture
// locals by reference, so they must not outlive this call.
Ventas::FinLote FrmMvVadoza::DebitosAutomaticos(ModGlobal::TrampaErrores &t)
{
    // A copy, so the batch keeps its launch word even if the global changes while events are
    // processed below.
    const QString parametro = ModGlobal::gParametroAdicional;
    // A window still open is reused. It deletes itself on closing, possibly in mid-batch, so the
    // code after the start tests progresoLote before using it and depends on the pointer turning
    // null when the window goes.
    if (!progresoLote) {
        progresoLote = new FrmCpteXLote(this);
        progresoLote->setAttribute(Qt::WA_DeleteOnClose);
    }
    progresoLote->Carga(parametro);
    progresoLote->show();

    Ventas::FormLoteDebitos f;
    // Gives the batch the load's own trap: false means the trap has been abandoned and no further
    // action should follow.
    f.paso = [&t](const std::function<void()> &accion) {
        t.paso(accion);
        return !t.abandonada();
    };
    // Enters an account as if typed and confirmed with Enter (key 13). The text goes into both the
    // state and the widget so the two agree when the key handler runs. mHayError is cleared first,
    // so the result speaks of this account alone and not of an earlier failure. A form without the
    // field refuses the account.
    f.IngresaCuenta = [this](const QString &cuenta) {
        const int i = estado.IndiceCampo(QStringLiteral("cuenta"));
        if (i < 0)
            return false;
        estado.txtfields[std::size_t(i)].Text = cuenta;
        txtfields[std::size_t(i)]->setText(cuenta);
        estado.mHayError = false;
        std::int16_t enter = 13;
        if (txtfields_KeyDown)
            txtfields_KeyDown(i, enter, 0);
        return !estado.mHayError;
    };
    // Without a service the pick-up toolbar's fifth button is pressed; the array counts from 0, so
    // that is element 4.
    f.RecogeNCPendiente = [this] {
        if (serviciosCarga.RecogeNCPendiente)
            serviciosCarga.RecogeNCPendiente();
        else
            TbrCargaCpteBotones[4]->trigger();
    };
    f.FNTC = [this] { return estado.FNTC(); };
    // Joins branch, number and letter with no separator: "0001", "00001234" and "A" give
    // "000100001234A". A field that is not on the form adds nothing.
    f.NumeroCpte = [this] {
        QString r;
        for (const char *campo : {"Sucursal", "Numero", "Letra"}) {
            const int i = estado.IndiceCampo(QLatin1String(campo));
            if (i >= 0)
                r += estado.txtfields[std::size_t(i)].Text;
        }
        return r;
    };
    f.Grabar = [this] {
        if (serviciosCarga.Grabar) {
            serviciosCarga.Grabar();
            return;
        }
        // UtilJix1_click takes its tag by non-const reference, so it needs a named variable and
        // not a temporary.
        QString etiqueta = QStringLiteral("GRABAR");
        UtilJix1_click(etiqueta);
    };
    // Writes one row of the progress grid, growing it when needed: with 3 rows, fila 5 sets 6.
    // Processing events at the end lets the operator act in the middle of the batch, so a hook
    // called afterwards may find the window closed or cancelled.
    f.Progreso = [this](int fila, const QString &tc, const QString &cpte) {
        if (!progresoLote)
            return;
        GrillaFlex &g = progresoLote->MSFlexGrid2;
        if (fila >= g.Rows())
            g.setRows(fila + 1);
        g.setTextMatrix(fila, 0, tc);
        g.setTextMatrix(fila, 1, cpte);
        progresoLote->update();
        // The progress window repaints and its "&Cancelar" can be pressed.
        QCoreApplication::processEvents();
    };
    // A cancel can come from the form's flag or from the progress window, whichever is raised
    // first.
    f.Cancelado = [this] { return CancelNDAuto || (progresoLote && progresoLote->cancelado); };
    f.Descarga = [this] { Form_Unload(); };
    const Ventas::FinLote fin = Ventas::CorreLoteDebitos(parametro, loteDebitos, f);
    // The window's cancel is copied to the form, where it outlives the window.
    if (progresoLote && progresoLote->cancelado)
        CancelNDAuto = true;
    return fin;
}

// Runs the numbered steps at once and in order; later ones rely on earlier ones, as the currency
// choice needs the combo filled by the blank document. A return inside a step's lambda ends that
// step alone, and the load continues. The one return that ends the whole load is the batch's at
// step 21.
void FrmMvVadoza::CargaOpciones(const Ventas::ResultadoCarga &r, ModGlobal::TrampaErrores &t)
{
    const Ventas::LectorAjuste &cfg = m_entorno.cfg;
    const QString &parametro = ModGlobal::gParametroAdicional;
    Ventas::ServiciosCarga &s = serviciosCarga;
    // A service set by a builder wins; otherwise the stored settings are read, provided the
    // database is open.
    const auto recupera = [this, &s](const QString &control) {
        if (s.RecuperaConfigForm)
            s.RecuperaConfigForm(this, control);
        else if (gDB_Dll().gOpenFlag)
            ModGlobal::RecuperaConfigForm(this, QString(), control);
    };
    // Selects a type on the load's behalf. m_cargando is raised while the index moves, and
    // CmbTC_Click is then called by hand, because Qt signals no change when the index stays the
    // same and the type's effects are needed in that case too.
    const auto seleccionaTC = [this](int indice) {
        m_cargando = true;
        CmbTC->setCurrentIndex(indice);
        m_cargando = false;
        CmbTC_Click();
    };
    // Rebuilds the combo from estado.CmbTC so that positions in both lists match. Adding items to
    // an empty combo makes Qt select the first, hence the flag; the callers then select the wanted
    // item themselves.
    const auto listaTC = [this] {
        m_cargando = true;
        CmbTC->clear();
        CmbTC->addItems(estado.CmbTC);
        m_cargando = false;
    };
    // Adds a type, selects it and locks the combo. With 12 types before, the new one is the last
    // of 13, index 12.
    const auto agregaTC = [&](const QString &caption) {
        estado.CmbTC.append(Ventas::ItemTC(caption, QStringLiteral("RM")));
        listaTC();
        seleccionaTC(CmbTC->count() - 1);
        CmbTC->setEnabled(false);
    };
    // One launcher serves all the launch steps, and mostrarLanzamiento shows on the form what they
    // left. r is const, so these steps read the same launch data from first to last.
    Ventas::Lanzamiento l = lanzador();

    // 1 to 3: price options, saved control states, pictures folder.
    t.paso([&] {
        area.mModificaDescArt = Ventas::AjusteSi(cfg, QStringLiteral("ModificaDescArt"));
        opciones.mPreciosFinales = Ventas::AjusteSi(cfg, QStringLiteral("PreciosFinales"));
        opciones.mPreciosFinalesNeto = Ventas::AjusteSi(cfg, QStringLiteral("PreciosFinalesNeto"));
    });
    t.paso([&] { recupera(QString()); });
    t.paso([&] {
        panelImagen->reglas.mRutaImagenes = Ventas::RutaImagenes(cfg(QStringLiteral("RutaImagenes")));
    });
    // 4 and 5: a blank document and the mode's caption (the next type selection puts its own).
    t.paso([&] { Inicializa(); });
    t.paso([&] {
        estado.Caption = Ventas::CaptionCarga(PEsModificacionCpte, estado);
        setWindowTitle(estado.Caption);
    });
    // 6 and 7: currencies and the perception fields.
    t.paso([&] {
        if (s.CargaComboMonedas)
            s.CargaComboMonedas();
        // A service receives the index as it is. Without one the index must lie in the list and
        // differ from the current one: with 3 currencies, 2 while 0 is selected loads the rate,
        // whereas 0 or 3 does nothing.
        const auto indice = Ventas::IndiceMonedaCarga(cfg, ModGlobal::gUsaMultilesMonedas);
        if (indice && s.CmbMonedaListIndex)
            s.CmbMonedaListIndex(*indice);
        else if (indice && *indice >= 0 && *indice < estado.CmbMoneda.List.size() &&
                 *indice != estado.CmbMoneda.ListIndex) {
            // The blank document filled the combo; choosing an item runs its click.
            estado.CmbMoneda.ListIndex = *indice;
            CargaMonedaCotizacion();
        }
    });
    // With neither a service nor an open database the company counts as no agent, and the
    // perception fields are told to hide.
    t.paso([&] {
        bool agente = false;
        if (s.EsAgenteRetPerc)
            agente = s.EsAgenteRetPerc();
        else if (gDB_Dll().gOpenFlag)
            agente = ModGlobal::EsAgenteRetPerc();
        if (s.PctPercepcionesVisible)
            s.PctPercepcionesVisible(agente);
    });
    // 8: the forced type, else this computer's default.
    t.paso([&] {
        if (estado.CmbTC.isEmpty())
            return;
        // A type forced by the launch wins over this computer's default. The step is skipped when
        // the list is empty, as there is nothing to select.
        const int indice = !r.cpte.tipoForzado.isEmpty()
                               ? Ventas::ObtieneIndexTC(estado.CmbTC, r.cpte.tipoForzado)
                               : estado.BuscaCpteDefault(m_entorno.cfg, m_entorno.nombreMaquina);
        seleccionaTC(indice);
        lblTC->setText(estado.lblTC);
    });
    // 9 and 10: the stored document of the command line, the user's rights.
    t.paso([&] { l.CpteEnLineaComando(r.cpte); });
    mostrarLanzamiento();
    t.paso([&] {
        if (gDB_Dll().gOpenFlag)
            DatosUsuario();
    });
    // 11 to 16: the check boxes' saved states, lot, mark-up, document limit.
    t.paso([&] { recupera(QStringLiteral("ChkCodigoBarra")); });
    t.paso([&] {
        const Ventas::EstadoChkLote lote = Ventas::ChkLoteCarga(cfg);
        ChkLote->setVisible(lote.visible);
        // The saved state comes back before the forced tick, so the tick prevails when both apply.
        if (lote.restaurar)
            recupera(QStringLiteral("CHKLOTE"));
        if (lote.tildar)
            ChkLote->setChecked(true);
    });
    t.paso([&] { opciones.mMarkUpBase = Ventas::AjusteSi(cfg, QStringLiteral("MarkUpBase")); });
    t.paso([&] { recupera(QStringLiteral("CHKMARCA")); });
    t.paso([&] { opciones.mLimiteMemFac = Ventas::EnteroAjuste(cfg(QStringLiteral("LimiteMemFac"))); });
    // 17 to 20: launch words that choose the type.
    t.paso([&] {
        if (!igual(parametro, "NP"))
            return;
        seleccionaTC(Ventas::ObtieneIndexTC(estado.CmbTC, QStringLiteral("NP")));
        // Carries on as if Enter had been pressed on the type. When no key handler is set, the two
        // effects are done here: the focus moves to the next control and the application detail
        // runs.
        std::int16_t enter = 13;
        if (s.CmbTC_KeyDown) {
            s.CmbTC_KeyDown(enter, 0);
            return;
        }
        if (QWidget *siguiente = CmbTC->nextInFocusChain())
            siguiente->setFocus(Qt::TabFocusReason);
        if (estado.seams.DetalleAplicacion)
            estado.seams.DetalleAplicacion();
    });
    t.paso([&] {
        if (!igual(parametro, "EnComodato"))
            return;
        // The flags are set before agregaTC, since its selection already runs CmbTC_Click. The
        // form and the line area hold separate copies, which must change together.
        mEnComodato = area.mEnComodato = true;
        agregaTC(QStringLiteral("Remito Comodato"));
    });
    t.paso([&] {
        if (!igual(parametro, "DevolucionEnComodato"))
            return;
        mEnComodato = area.mEnComodato = true;
        opciones.mDevolucionEnComodato = area.mDevolucionEnComodato = true;
        agregaTC(QStringLiteral("Remito Dev. Comodato"));
    });
    t.paso([&] {
        if (!igual(parametro, "NCBONOS"))
            return;
        if (s.CargarBonosRecepcionados)
            s.CargarBonosRecepcionados();
        else
            noImplementada();
    });
    // 21: the supplier-debit batch; a cancel or an abort ends the load.
    Ventas::gDebitosAutomaticosEnCurso = false;
    if (Ventas::EsLoteDebitos(parametro)) {
        // This return leaves CargaOpciones itself, so after a cancelled or aborted batch none of
        // the steps below touch the form.
        if (DebitosAutomaticos(t) != Ventas::FinLote::Terminado)
            return;
    }
    // 22 to 24: consolidation options, the applied document, the launch modes.
    t.paso([&] {
        opciones.mFacRMConsDefault = Ventas::AjusteSi(cfg, QStringLiteral("FacRMConsDefault"));
        opciones.mFacRMConsOpcional = Ventas::AjusteSi(cfg, QStringLiteral("FacRMConsOpcional"));
        opciones.mFacPRConsOpcional = Ventas::AjusteSi(cfg, QStringLiteral("FacPRConsOpcional"));
    });
    t.paso([&] { l.CpteAplicadoAlInicio(parametro, estado.gLineaDeComando, r.cpte.cliente); });
    t.paso([&] { l.ConfiguraModoLanzamiento(); });
    mostrarLanzamiento();
    // 25: the invoice modification mode is announced.
    t.paso([&] {
        if (estado.mModificacionFacturas)
            Dialogos::MsgBox(
                QStringLiteral("Se encuentra trabajando en Modo \r\nMODIFICACION DE COMPROBANTES DE "
                               "VADOZA\r\nEsta opcion debe ser utilizada unicamente por "
                               "usuarios avanzados del sistema\r\n"),
                vbCritical, QStringLiteral("ATENCION"));
    });
    // 26: status bar, point-of-sale server flag, silent mode.
    t.paso([&] {
        if (gDB_Dll().gOpenFlag) {
            QString mensaje;
            ModGlobal::ActualizaBarraEstado(sbStatusBar->barra(), mensaje);
        }
    });
    const auto usaServidor = [&s] {
        return s.UsaServidorTPV ? s.UsaServidorTPV() : ModGlobal::UsaServidorTPV();
    };
    t.paso([&] {
        ModGlobal::gUsaServidorTPV = usaServidor();
        // Silent mode is switched on here and not off; a launch that does not meet both conditions
        // leaves it as it was.
        if (estado.mSoloNotasPedidoCD && !gIdForm.trimmed().isEmpty())
            Ventas::gModoSilencioso = true;
    });
    // 27: a launch value that leaves one document type.
    t.paso([&] {
        // No item means the list stays whole. Otherwise the list is replaced, including a type
        // added above, and the combo is locked on index 0.
        const auto item = Ventas::ItemTipoUnico(parametro);
        if (!item)
            return;
        estado.CmbTC = QStringList{*item};
        listaTC();
        seleccionaTC(CmbTC->count() - 1);
        CmbTC->setEnabled(false);
    });
    // 28: the trip of the command line.
    t.paso([&] { l.ViajeAlInicio(estado.gLineaDeComando); });
    // 29: the point-of-sale server and its state.
    t.paso([&] {
        ModGlobal::gUsaServidorTPV = usaServidor();
        if (ModGlobal::gUsaServidorTPV) {
            if (s.VerificaTPVenta)
                s.VerificaTPVenta();
            else if (gDB_Dll().gOpenFlag)
                VerificaTPVenta();
            // Looked at after VerificaTPVenta, so that the flag tells the connection's state
            // following that check.
            DB_Dll &tpv = gDB_DllServidorTPV();
            if (tpv.gOpenFlag)
                Ventas::MarcaServidorTPVConectado(tpv);
        }
        LblMsj->setText(Ventas::TextoServidorTPV(ModGlobal::gUsaServidorTPV, gDB_DllServidorTPV(), cfg));
    });
    // 30 and 31.
    t.paso([&] {
        if (!estado.mSoloNotasPedidoCD)
            return;
        // This follows the load's last type selection, so a letter put by CmbTC_Click cannot
        // replace the X.
        const int i = estado.IndiceCampo(QStringLiteral("Letra"));
        if (i >= 0)
            estado.txtfields[std::size_t(i)].Text = QStringLiteral("X");
        mostrarCampos();
    });
    t.paso([&] { opciones.mConfirmaPrecio = Ventas::AjusteSi(cfg, QStringLiteral("ConfirmaPrecio")); });
    // 32: the business unit and the point of sale's.
    t.paso([&] {
        // Made once and reused if it exists. ladoNumeracion reads the unit from this label and
        // falls back to the environment's value while there is none, so the text must be kept up
        // to date even though it is hidden.
        if (!LblUneg) {
            LblUneg = new QLabel(FrmEnc);
            LblUneg->setObjectName(QStringLiteral("LblUneg"));
            // It carries the unit for the routines that read it; the status bar shows it.
            LblUneg->hide();
        }
        LblUneg->setText(m_entorno.gUnidadNegocio);
        // A local copy: whatever the service does with it, the current branch in the state stays
        // the same.
        QString sucursal = estado.mSucursalActual;
        if (s.CargarDescUnegocio)
            s.CargarDescUnegocio(sucursal);
    });
    // 33: the electronic numbering check.
    t.paso([&] {
        // The test uses the type selected by now, so this step has to stay behind those that
        // choose the type.
        if (!Ventas::VerificaNumeracionAlCargar(cfg, estado, estado.FNTC()))
            return;
        QString tipo;
        if (s.VerificaNumeracionAFIP)
            s.VerificaNumeracionAFIP(tipo);
    });
    t.paso([&] {
        if (s.AvisaAutorizacionesPendientes && gDB_Dll().gOpenFlag)
            s.AvisaAutorizacionesPendientes();
    });
    // 34 to 36.
    t.paso([&] { opciones.mCodPidePrecio = Ventas::CodPidePrecio(cfg(QStringLiteral("CodPidePrecio"))); });
    t.paso([&] { l.DescuentoFinanciero(r.cpte); });
    mostrarLanzamiento();
    t.paso([&] { MensajeMedio(QString()); });
}
