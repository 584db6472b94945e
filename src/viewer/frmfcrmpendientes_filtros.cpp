// The viewer window's filters: the boxes' handlers, their check and lookups, the code search box,
// the form's keys, the business units; the list load and the status area; the actions handed on.
#include "controls/busquedacodigo.h"
#include "controls/fhocx.h"
#include "controls/rt_busquedacodigo.h"
#include "db/modglobal_sesion.h"
#include "lookup/def_qconsulta.h"
#include "lookup/geometria_twips.h"
#include "lookup/lib_clscons3.h"
#include "lookup/subconsultalike.h"
#include "platform/teclas_vb.h"
#include "platform/textos.h"
#include "platform/trampa.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/tozijix2_ui.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "util/errores.h"
#include "util/listview_reporte.h"
#include "util/modelo_listview.h"
#include "viewer/acciones_visor.h"
#include "viewer/frmfcrmpendientes.h"
#include "viewer/visor_datos.h"
#include "viewer/visor_filas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

using namespace GeometriaTwips;

} // namespace

void FrmFCRmPendientes::protegido(const char *rutina, const std::function<void()> &manejador)
{
    try {
        manejador();
    } catch (const ModGlobal::InterrupcionDePrograma &) {
        throw;
    } catch (...) {
        ModGlobal::ManejaError(ModGlobal::errorDeExcepcion(std::current_exception()), vbOKOnly + vbCritical,
                               QLatin1String(rutina));
    }
}

// ---- Filter boxes ----------------------------------------------------------------------------------

int FrmFCRmPendientes::indiceCampo(const QString &dataField) const
{
    for (size_t i = 0; i < txtfields.size(); ++i) {
        if (txtfields[i]->property("DataField").toString().compare(dataField, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

QLineEdit *FrmFCRmPendientes::campo(const QString &dataField) const
{
    const int i = indiceCampo(dataField);
    if (i < 0)
        throw ErrorVB(9, QStringLiteral("Subscript out of range"));
    return txtfields[size_t(i)];
}

bool FrmFCRmPendientes::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == lblAbrirCarpeta && evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton) {
        lblAbrirCarpeta_Click();
        return true;
    }
    auto *caja = qobject_cast<QLineEdit *>(objeto);
    const int i = caja ? ToziJix2::IndiceDeControl(caja) : -1;
    if (i < 0 || size_t(i) >= txtfields.size() || txtfields[size_t(i)] != caja)
        return QWidget::eventFilter(objeto, evento);
    bool consumido = false;
    switch (evento->type()) {
    case QEvent::FocusIn:
        protegido("txtfields_GotFocus", [&] { txtfields_GotFocus(i); });
        // A box entered with a click has its code selected once the click is over (the press
        // would put the caret inside it): what the operator types replaces the code shown.
        if (static_cast<QFocusEvent *>(evento)->reason() == Qt::MouseFocusReason)
            QTimer::singleShot(0, caja, [caja] { caja->selectAll(); });
        break;
    case QEvent::KeyPress: {
        const auto *k = static_cast<QKeyEvent *>(evento);
        const int shift = k->modifiers() & Qt::ShiftModifier ? 1 : 0;
        const int pulsada = TeclasVB::Codigo(k->key(), k->modifiers());
        int codigo = pulsada;
        protegido("txtfields_KeyDown", [&] { txtfields_KeyDown(i, codigo, shift); });
        // A key the handler cancelled (its code set to 0) goes no further, nor does Enter's character;
        // a key without a code of its own ("ñ", "/") is typed.
        if ((pulsada != 0 && codigo == 0) || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            consumido = true;
            break;
        }
        if (k->text().isEmpty() || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            break;
        const int original = k->text().at(0).unicode();
        int ascii = original;
        protegido("txtfields_KeyPress", [&] { txtfields_KeyPress(i, ascii); });
        if (ascii != original) {
            // The typing filter cancelled the key or put another one in its place.
            if (ascii != 0)
                caja->insert(QString(QChar(ascii)));
            consumido = true;
        }
        break;
    }
    case QEvent::KeyRelease: {
        const auto *k = static_cast<QKeyEvent *>(evento);
        if (k->isAutoRepeat())
            break;
        int codigo = TeclasVB::Codigo(k->key(), k->modifiers());
        const int shift = k->modifiers() & Qt::ShiftModifier ? 1 : 0;
        protegido("txtfields_KeyUp", [&] { txtfields_KeyUp(i, codigo, shift); });
        break;
    }
    case QEvent::MouseButtonPress: {
        const auto *m = static_cast<QMouseEvent *>(evento);
        const int boton = m->button() == Qt::RightButton ? 2 : m->button() == Qt::MiddleButton ? 4 : 1;
        protegido("txtfields_MouseDown", [&] { txtfields_MouseDown(i, boton); });
        break;
    }
    default:
        break;
    }
    return consumido;
}

void FrmFCRmPendientes::txtfields_GotFocus(int Index)
{
    QLineEdit *caja = txtfields[size_t(Index)];
    mCampoActual = Index;
    if (cmdConsulta->isEnabled())
        caja->setSelection(0, int(caja->text().trimmed().size()));
    cmdConsulta->setEnabled(!caja->property("Tag").toString().trimmed().isEmpty());
}

void FrmFCRmPendientes::txtfields_KeyDown(int Index, int &KeyCode, int)
{
    QLineEdit *caja = txtfields[size_t(Index)];
    BusquedaCodigo1->CodigoAnt = caja->text();
    if (KeyCode == TeclasVB::TeclaEnter) {
        CampoValida(Index, caja);
        if (!mErrorValidacion)
            ToziJix2::PasaFoco(caja, KeyCode);
    }
}

void FrmFCRmPendientes::txtfields_KeyPress(int Index, int &KeyAscii)
{
    if (KeyAscii == TeclasVB::TeclaEscape)
        return;
    ToziJix2::FiltraTecla(txtfields[size_t(Index)], KeyAscii);
}

void FrmFCRmPendientes::txtfields_KeyUp(int Index, int &KeyCode, int)
{
    QLineEdit *caja = txtfields[size_t(Index)];
    const QString tag = caja->property("Tag").toString();
    if (Textos::igualRecortado(tag, "Ma_Clientes"))
        caja->setProperty("Tag", QStringLiteral("vt_clientes"));
    // The search box works on the program's connection: there is no connection string to hand it.
    BusquedaCodigo1->Buscar = caja->text();
    Rt_BusquedaCodigo::MuestraBusquedaCodigo(*BusquedaCodigo1, *caja, KeyCode, QStringLiteral("0"));
    caja->setProperty("Tag", tag);
}

void FrmFCRmPendientes::txtfields_MouseDown(int Index, int Button)
{
    mCampoActual = Index;
    if (Button == 2)
        ConsultaFiltro();
}

void FrmFCRmPendientes::CampoValida(int Index, QLineEdit *)
{
    mErrorValidacion = false;
    QLineEdit *caja = txtfields[size_t(Index)];
    QString mensaje;
    try {
        const Visor::ValidacionCampo v =
            Visor::ValidarCampo(caja->property("DataField").toString(), caja->text());
        if (v.texto)
            caja->setText(*v.texto);
        if (!v.error)
            return;
        mensaje = v.mensaje;
    } catch (...) {
        // A check that fails refuses the field below, as a wrong text does.
    }
    mErrorValidacion = true;
    Dialogos::MsgBox(mensaje, vbInformation, QStringLiteral("Aviso al operador..."));
    // A hidden box cannot take the focus back; the focus stays where it is.
    if (caja->isVisible())
        caja->setFocus();
}

void FrmFCRmPendientes::ConsultaFiltro()
{
    QLineEdit *caja = txtfields[size_t(mCampoActual)];
    const QString tag = caja->property("Tag").toString().trimmed();
    if (tag.isEmpty())
        return;
    if (Textos::igualRecortado(tag, "FECHA")) {
        if (const auto fecha = Dialogos::ElegirFecha(QStringLiteral("Fecha"), caja->text()))
            caja->setText(*fecha);
    } else if (Textos::igualRecortado(tag, "MA_CLIENTES")) {
        Lib_ClsCons3 &consulta = gLib_ClsCons3();
        if (Textos::igualRecortado(ModGlobal::Cfg(QStringLiteral("UsaConsultaLIKE")), "SI")) {
            QString texto = caja->text();
            QString resultado;
            ModGlobal::SubConsultaLike(QStringLiteral("VT_CLIENTES"), texto, resultado);
        } else {
            consulta.CampoDevuelto = QStringLiteral("CODIGO");
            RefColeccion ninguna;
            QString busqueda, where;
            consulta.ConsultaSearch(QStringLiteral("VT_CLIENTES"), ninguna, QString(), busqueda, where,
                                    QString(), false, QString());
        }
        const QString valor = consulta.ValorDevuelto.textoNoNulo().trimmed();
        caja->setText(valor);
        if (Textos::igualRecortado(caja->property("DataField").toString(), "Cliente_Desde"))
            campo(QStringLiteral("Cliente_Hasta"))->setText(valor);
    } else if (Textos::igualRecortado(tag, "V_MA_ARTICULOS")) {
        Lib_ClsCons3 &consulta = gLib_ClsCons3();
        consulta.CampoDevuelto = QStringLiteral("IDARTICULO");
        RefColeccion ninguna;
        QString busqueda, where;
        consulta.ConsultaSearch(QStringLiteral("V_MA_ARTICULOS"), ninguna, QString(), busqueda, where,
                                QString(), false, QString());
        caja->setText(consulta.ValorDevuelto.textoNoNulo().trimmed());
    } else {
        QString tabla = tag;
        QString columna, valor, otra;
        Def_QConsulta::ConsultaTabla(tabla, columna, valor, otra, false, QString());
        caja->setText(valor.trimmed());
    }
    int enter = 13;
    txtfields_KeyDown(mCampoActual, enter, 0);
}

// ---- Keys, lookup button, code search box ------------------------------------------------------------

void FrmFCRmPendientes::vistaPrevia(int KeyCode, int Shift)
{
    protegido("Form_KeyDown", [&] { Form_KeyDown(KeyCode, Shift); });
}

void FrmFCRmPendientes::Form_KeyDown(int KeyCode, int)
{
    if (KeyCode == TeclasVB::TeclaEscape) {
        if (BusquedaCodigo1->isHidden())
            cmdCancelar_Click();
    } else if (KeyCode == TeclasVB::TeclaF5) {
        txtfields[size_t(mCampoActual)]->setText(BusquedaCodigo1->TextoIngresado);
        if (cmdConsulta->isEnabled())
            ConsultaFiltro();
    }
}

void FrmFCRmPendientes::CmdConsulta_Click()
{
    ConsultaFiltro();
}

void FrmFCRmPendientes::BusquedaCodigo1_CodigoElegido()
{
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("BusquedaCodigo1_CodigoElegido"));
    QLineEdit *caja = txtfields[size_t(mCampoActual)];
    t.paso([&] { caja->setText(BusquedaCodigo1->Codigo.trimmed()); });
    t.paso([&] { caja->setFocus(); });
    t.paso([&] {
        int enter = 13;
        txtfields_KeyDown(mCampoActual, enter, 0);
    });
    t.paso([&] { BusquedaCodigo1->hide(); });
}

void FrmFCRmPendientes::BusquedaCodigo1_LostFocus()
{
    BusquedaCodigo1->hide();
}

void FrmFCRmPendientes::focoCambiado(QWidget *, QWidget *actual)
{
    // The search box loses the focus when the focus goes to another control of this window.
    if (!actual || actual->window() != this || BusquedaCodigo1->isHidden())
        return;
    if (actual == BusquedaCodigo1 || BusquedaCodigo1->isAncestorOf(actual))
        return;
    protegido("BusquedaCodigo1_LostFocus", [this] { BusquedaCodigo1_LostFocus(); });
}

// ---- Business units ----------------------------------------------------------------------------

void FrmFCRmPendientes::CargarUnidadesNegocio(bool Todas)
{
    // Every step runs even when an earlier one failed.
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("CargarUnidadesNegocio"));
    const QSignalBlocker sinCambios(cboUnegocio);
    QString propia;
    t.paso([&] { cboUnegocio->clear(); });
    t.paso([&] {
        if (const auto u = Visor::UnidadDelUsuario(ModGlobal::gUsuarioLogeado)) {
            cboUnegocio->addItem(u->entrada);
            propia = u->codigo;
            mUNegocio = u->codigo;
        }
    });
    t.paso([&] {
        if (Todas)
            cboUnegocio->addItems(Visor::OtrasUnidades(propia));
    });
    t.paso([&] { cboUnegocio->setCurrentIndex(cboUnegocio->count() > 0 ? 0 : -1); });
    t.paso([&] { ModGlobal::gUnidadNegocio = mUNegocio; });
}

void FrmFCRmPendientes::cboUNegocio_Change()
{
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("cboUNegocio_Change"));
    t.paso([&] { mUNegocio = Visor::CodigoDeEntrada(cboUnegocio->currentText()); });
    t.paso([&] { ModGlobal::gUnidadNegocio = mUNegocio; });
    t.paso([&] { LBLUNEG->setText(ModGlobal::gUnidadNegocio.trimmed()); });
}

// ---- The list ------------------------------------------------------------------------------------

void FrmFCRmPendientes::cmdRefresh_Click()
{
    // The window's events run during a load: a second request meanwhile is ignored.
    if (Visor::CargaComprobantes::enCurso())
        return;
    cmdInsertarEstado->setEnabled(false);
    frmBotones->setEnabled(false);
    VerBotones();
    CargarCptes();
}

Visor::FiltrosVisor FrmFCRmPendientes::filtros() const
{
    Visor::FiltrosVisor f;
    f.fechaDesde = campo(QStringLiteral("Fecha"))->text().trimmed();
    f.fechaHasta = campo(QStringLiteral("Fecha_Hasta"))->text().trimmed();
    f.clienteDesde = campo(QStringLiteral("Cliente_Desde"))->text();
    f.clienteHasta = campo(QStringLiteral("Cliente_Hasta"))->text();
    f.idArticulo = campo(QStringLiteral("IDARTICULO"))->text();
    f.descripcion = campo(QStringLiteral("DESCRIPCION"))->text();
    f.sucursal = campo(QStringLiteral("SUCURSAL"))->text();
    f.numero = campo(QStringLiteral("NUMERO"))->text();
    f.letra = campo(QStringLiteral("LETRA"))->text();
    f.nombre = campo(QStringLiteral("Nombre"))->text();
    f.tc = txtfields[11]->text();
    f.optRecepcion = OptTipo[0]->isChecked();
    f.optTodos = OptTipo[4]->isChecked();
    f.anulada = ChkAnulada->isChecked();
    f.bloqueada = ChkBloqueada->isChecked();
    f.finalizada = ChkFinalizada->isChecked();
    f.aprobada = ChkAprobada->isChecked();
    f.pendiente = ChkPendiente->isChecked();
    return f;
}

void FrmFCRmPendientes::CargarCptes()
{
    // The dates of the range, or the widest range, go into the hidden boxes; a date that is not a
    // date stops the load with its box's message and leaves the list as it is.
    Visor::FiltrosVisor f;
    Visor::AplicarRangoFechas(f, FhOcx1->Fh_Desde, FhOcx1->Fh_Hasta);
    campo(QStringLiteral("Fecha"))->setText(f.fechaDesde);
    campo(QStringLiteral("Fecha_Hasta"))->setText(f.fechaHasta);
    for (const char *fecha : {"Fecha", "Fecha_Hasta"}) {
        CampoValida(indiceCampo(QLatin1String(fecha)));
        if (mErrorValidacion)
            return;
    }
    Lblinfo->hide();
    f = filtros();
    if (Visor::AplicarTipoPorOpcion(f))
        txtfields[11]->setText(f.tc);
    m_carga.CargarCptes(f, *modeloLista, *modeloDetalle);
    if (m_cerrarAlTerminar) {
        m_cerrarAlTerminar = false;
        close();
    }
}

void FrmFCRmPendientes::Encolumnar()
{
    Visor::Encolumnar(*modeloLista, *modeloDetalle);
}

bool FrmFCRmPendientes::EsPdvElectronico(QString &pdv)
{
    return Visor::EsPdvElectronico(pdv);
}

QString FrmFCRmPendientes::getUltimoEstadoOT(QString &IdComprobante)
{
    return Visor::getUltimoEstadoOT(IdComprobante);
}

// ---- Status area ---------------------------------------------------------------------------------

void FrmFCRmPendientes::ChkEstados_Click()
{
    AcomodarListEstado();
    // The panel opened on the document already chosen shows its history.
    if (ChkEstados->isChecked() && !mIdComprobante.isEmpty())
        CargarHistorial(mIdComprobante, mTC);
}

void FrmFCRmPendientes::CargarEstado()
{
    cboEstados->clear();
    cboEstados->addItems(Visor::EntradasEstados());
}

void FrmFCRmPendientes::AcomodarListEstado()
{
    if (ChkEstados->isChecked()) {
        setHeight(ListView2, Height(ListView2) / 2);
        setWidth(ListView2, Width(ListView2) - Width(FrmEstados));
        FrmEstados->show();
        lblHistorialEstado->show();
        setTop(lblHistorialEstado, Top(ListView2) + Height(ListView2));
        setLeft(lblHistorialEstado, Left(ListView2));
        setWidth(lblHistorialEstado, Width(ListView2));
        txtObv->clear();
        setLeft(FrmEstados, Width(ListView2));
        setTop(FrmEstados, Top(ListView2));
        CargarEstado();
        lstEstados->show();
        setTop(lstEstados, Top(ListView2) + Height(ListView2) + 200);
        setLeft(lstEstados, Left(ListView2));
        setWidth(lstEstados, Width(ListView2));
        setHeight(lstEstados, Height(ListView2));
    } else {
        FrmEstados->hide();
        lblHistorialEstado->hide();
        lstEstados->hide();
        setTop(ListView2, Top(ListView1) + Height(ListView1) + 200);
        setLeft(ListView2, Left(ListView1));
        setWidth(ListView2, Width(ListView1) - Width(lstArchivos));
        setHeight(ListView2, altoForm() - Top(ListView1) - Height(ListView1) - 1000);
    }
}

// ---- Actions -------------------------------------------------------------------------------------

void FrmFCRmPendientes::conectarAcciones()
{
    auto enlazar = [this](QAbstractButton *b, const char *rutina, std::function<void()> accion) {
        connect(b, &QAbstractButton::clicked, this,
                [rutina, accion = std::move(accion)] { protegido(rutina, accion); });
    };
    enlazar(CmdRefresh, "cmdRefresh_Click", [this] { cmdRefresh_Click(); });
    enlazar(CmdCancelar, "cmdCancelar_Click", [this] { cmdCancelar_Click(); });
    enlazar(cmdConsulta, "CmdConsulta_Click", [this] { CmdConsulta_Click(); });
    // The work-order actions go to the installed actions; with none installed they do nothing.
    using Accion = void (AccionesVisor::*)(FrmFCRmPendientes &);
    auto accion = [this, enlazar](QAbstractButton *b, const char *rutina, Accion metodo) {
        enlazar(b, rutina, [this, metodo] {
            if (AccionesVisor *a = AccionesVisor::instaladas())
                (a->*metodo)(*this);
        });
    };
    accion(CmdRecepcion, "CmdRecepcion_Click", &AccionesVisor::CmdRecepcion_Click);
    accion(CmdRemito, "CmdRemito_Click", &AccionesVisor::CmdRemito_Click);
    accion(CmdPresupuesto, "CmdPresupuesto_Click", &AccionesVisor::CmdPresupuesto_Click);
    accion(CmdOT, "CmdOT_Click", &AccionesVisor::CmdOT_Click);
    accion(CmdModificar, "CmdModificar_Click", &AccionesVisor::CmdModificar_Click);
    accion(CmdGenerar, "CmdGenerar_Click", &AccionesVisor::CmdGenerar_Click);
    accion(CmdAnalisis, "CmdAnalisis_Click", &AccionesVisor::CmdAnalisis_Click);
    accion(CmdRequerimiento, "CmdRequerimiento_Click", &AccionesVisor::CmdRequerimiento_Click);
    accion(cmdSolicitudCpra, "cmdSolicitudCpra_Click", &AccionesVisor::cmdSolicitudCpra_Click);
    accion(cmdAdministrarAnalisis, "cmdAdministrarAnalisis_Click",
           &AccionesVisor::cmdAdministrarAnalisis_Click);
    accion(CmdVer, "CmdVer_Click", &AccionesVisor::CmdVer_Click);
    accion(CmdEmail, "CmdEmail_Click", &AccionesVisor::CmdEmail_Click);
    accion(CmdExcel, "CmdExcel_Click", &AccionesVisor::CmdExcel_Click);
    accion(cmdVerEstados, "cmdVerEstados_Click", &AccionesVisor::cmdVerEstados_Click);
    accion(cmdAsociarOTPR, "cmdAsociarOTPR_Click", &AccionesVisor::cmdAsociarOTPR_Click);
    enlazar(cmdInsertarEstado, "cmdInsertarEstado_Click", [this] { cmdInsertarEstado_Click(); });
    accion(cmdGrabar, "CmdGrabar_Click", &AccionesVisor::CmdGrabar_Click);
    accion(cmdAsociarDocREC, "cmdAsociarDocREC_Click", &AccionesVisor::cmdAsociarDocREC_Click);
    for (int i = 0; i < int(cmdBotones.size()); ++i)
        enlazar(cmdBotones[size_t(i)], "cmdBotones_Click", [this, i] {
            if (AccionesVisor *a = AccionesVisor::instaladas())
                a->cmdBotones_Click(*this, i);
        });
    for (int i = 0; i < int(cmdReimprimeAnalisis.size()); ++i)
        enlazar(cmdReimprimeAnalisis[size_t(i)], "cmdReimprimeAnalisis_Click", [this, i] {
            if (AccionesVisor *a = AccionesVisor::instaladas())
                a->cmdReimprimeAnalisis_Click(*this, i);
        });
}
