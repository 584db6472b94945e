// The pending-documents toolbar joined to the sales form: the form as the command's host, and the
// command installed where the toolbar, the "Pendientes" menu, the supplier-debit batch and the
// save's follow-up press its buttons.

#include "sales/formulario/frmmvvadoza_pendientes.h"

#include "controls/utiljix.h"
#include "document/consulta/frmtareasot.h"
#include "platform/ui/dialogos.h"
#include "sales/lineas/tareas_ot.h"

#include "document/grilla/area_lineas_vista.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex_vista.h"
#include "document/pendientes/carga_pendiente.h"
#include "document/pendientes/cargas_entrega.h"
#include "document/pendientes/consulta_selectiva.h"
#include "document/pendientes/copia_comprobante.h"
#include "document/pendientes/copia_entrega.h"
#include "document/pendientes/diferencias_precios.h"
#include "document/pendientes/mutuales.h"
#include "document/pendientes/repartos.h"
#include "document/pendientes/tbrcargacpte.h"
#include "document/stock/stock.h"
#include "document/totales/clstotales.h"
#include "platform/ado/ado.h"
#include "platform/servicios.h"
#include "sales/arranque/lote_debitos.h"
#include "sales/encabezado/campo_valida.h"
#include "sales/encabezado/encabezado_ventas.h"
#include "sales/encabezado/rama_cuenta.h"
#include "sales/escritura/aplicaciones_cpte.h"
#include "sales/formulario/barra_documento_ventana.h"
#include "sales/formulario/encabezado_ventas_ui.h"
#include "sales/formulario/frmmvvadoza_interno.h"
#include "sales/formulario/frmmvvadoza_menu.h"
#include "sales/lineas/consulta_bonos.h"
#include "sales/lineas/totales_grillas.h"
#include "startup/carga_configuracion.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

// Gathers the flags from several owners: the form's state, options, line area and debit batch,
// plus globals of Ventas and ModGlobal. The result is a copy, so a command that changes one of the
// sources must ask again to see the change.
BanderasCargaCpte AnfitrionPendientesVentas::Banderas()
{
    BanderasCargaCpte b;
    Ventas::EstadoVentas &e = m_f.estado;
    // Either of the two state flags is enough to make this a transport delivery note for the
    // command.
    b.mRemitoTransporte = e.mRemitoTR || e.mEsRemitoTransporte;
    b.mCpteProveedor = Ventas::EsModoProveedores(e);
    b.mFacRMConsDefault = m_f.opciones.mFacRMConsDefault;
    b.mFacRMConsOpcional = m_f.opciones.mFacRMConsOpcional;
    b.mFacPRConsOpcional = m_f.opciones.mFacPRConsOpcional;
    b.mSoloPedidosPreparados = e.mSoloPedidosPreparados;
    b.mSoloNotasPedidoCD = e.mSoloNotasPedidoCD;
    b.mRemitoTransferencia = e.mRemitoTransferencia;
    b.mDevolucionEnComodato = m_f.opciones.mDevolucionEnComodato;
    // Before the menus exist this counts as false, and the test on the left keeps the null pointer
    // from being followed.
    b.mRemitosContado = m_f.menus && m_f.menus->mRemitosContado;
    b.mUsaCertificadoAvance = m_f.ajustesBlanco.mUsaCertificadoAvance;
    b.mCuentaCtroDist = m_f.ajustesBlanco.mCuentaCtroDist;
    b.gCargaPorLote = Ventas::gDebitosAutomaticosEnCurso;
    b.mDebitoTC = m_f.loteDebitos.mDebitoTC;
    b.mDebitoCpte = m_f.loteDebitos.mDebitoCpte;
    b.gUnegocioDestino = Ventas::gUnegocioDestino;
    b.gUnidadNegocio = ModGlobal::gUnidadNegocio;
    b.gTituloClientes = ModGlobal::gTituloClientes;
    b.gTituloProveedores = ModGlobal::gTituloProveedores;
    // The line area uses other names for these two: its mDetalleBloqueado becomes
    // mSoloLineasOrigen, and its mLineasBloqueadas becomes mBloqueaLineasOrigen. Take care not to
    // cross them.
    b.mSoloLineasOrigen = m_f.area.mDetalleBloqueado;
    b.mBloqueaLineasOrigen = m_f.area.mLineasBloqueadas;
    return b;
}

// Reads the text from the edit box on screen, whereas the Campo of AnfitrionCargaVentas reads the
// form's state. The two can differ while typed text has not reached the state.
QString AnfitrionPendientesVentas::Campo(const QString &DataField)
{
    const int i = m_f.estado.IndiceCampo(DataField);
    // Two cases give an empty string: the state does not know the field, or it knows it but there
    // is no box at that index.
    if (i < 0 || std::size_t(i) >= m_f.txtfields.size())
        return QString();
    return m_f.txtfields[std::size_t(i)]->text();
}

QString AnfitrionPendientesVentas::FNTC()
{
    return m_f.estado.FNTC();
}

QString AnfitrionPendientesVentas::LblTC()
{
    return m_f.estado.lblTC;
}

bool AnfitrionPendientesVentas::AsignacionAutomaticaDeLoteING()
{
    return m_f.estado.mAsignacionAutomaticaDeLoteING;
}

void AnfitrionPendientesVentas::GrabarEnabled(bool Enabled)
{
    if (m_f.UtilJix1)
        m_f.UtilJix1->GrabarEnabled(Valor(Enabled));
}

void AnfitrionPendientesVentas::LimpiaCuentaValidada()
{
    if (m_f.validacion)
        m_f.validacion->mCuentaValidada.clear();
}

void AnfitrionPendientesVentas::LimpiaDesdeRemitoReparto()
{
    m_f.mDesdeRemitoReparto = false;
    m_f.area.mCpteDeReparto = false; // the line area's name of the same flag
}

void AnfitrionPendientesVentas::FijaCertificadoAvance(const QString &valor)
{
    m_f.doc.mCertificadoAvance = valor;
}

void AnfitrionPendientesVentas::FijaIdComplementoTransporte(const QString &valor)
{
    m_f.mIdComplementoTransporte = valor;
}

// The form's check gives no result, so true tells the command that the check was run, not that the
// prices agree.
bool AnfitrionPendientesVentas::VerificaDiferenciasPrecios()
{
    m_f.VerificaDiferenciasPrecios();
    return true;
}

// The order filter dialog the program installed (the one the save asks the applied document with).
std::optional<QString> AnfitrionPendientesVentas::FiltroOCPend(bool DesdeVadoza)
{
    Ventas::FiltroOCPend frm; // a fresh form for every pick
    frm.DesdeVadoza = DesdeVadoza;
    Ventas::MuestraFiltroOCPend(frm);
    return frm.Whr;
}

// The sales form as the load of a picked document reaches it.
class AnfitrionCargaVentas : public AnfitrionCargaPendiente {
public:
    // A host of this kind is made on the stack for one load and holds nothing but the form.
    // Whatever must survive the load has to be stored in the form, as the setters below do.
    explicit AnfitrionCargaVentas(FrmMvVadoza &f) : m_f(f) {}

    BanderasCargaPendiente Banderas() override
    {
        BanderasCargaPendiente b;
        b.mCuentaCtroDist = m_f.ajustesBlanco.mCuentaCtroDist;
        b.mModificacionRemitos = m_f.estado.mModificacionRemitos;
        b.mRemitosReparto = m_f.estado.mRemitosReparto;
        b.mDevolucionEnComodato = m_f.opciones.mDevolucionEnComodato;
        b.mNoFacturaSinStock = m_f.estado.mNoFacturaSinStock;
        b.mCertificadoAvance = m_f.doc.mCertificadoAvance;
        b.mModificacionPedidos = m_f.estado.mModificacionPedidos;
        b.mPideNroReparto = m_f.ajustesBlanco.mPideNroReparto;
        return b;
    }
    QString FNTC() override { return m_f.estado.FNTC(); }
    // Reads the state, the same place FijaCampo writes to, so a value set during the load is found
    // again at once.
    QString Campo(const QString &DataField) override
    {
        const int i = m_f.estado.IndiceCampo(DataField);
        return i < 0 ? QString() : m_f.estado.txtfields[std::size_t(i)].Text;
    }
    void FijaCampo(const QString &DataField, const QString &Texto) override
    {
        const int i = m_f.estado.IndiceCampo(DataField);
        if (i < 0)
            return;
        m_f.estado.txtfields[std::size_t(i)].Text = Texto;
        m_f.mostrarCampos();
    }
    // Runs the form's validation for one field by its index, as if the operator had left it. The
    // fields are redrawn in each case, even when the field is unknown or no validation is
    // installed, because a validation may have changed other texts too.
    void ValidaCampo(const QString &DataField) override
    {
        const int i = m_f.estado.IndiceCampo(DataField);
        if (i >= 0 && m_f.estado.seams.CampoValida)
            m_f.estado.seams.CampoValida(i);
        m_f.mostrarCampos();
    }
    void GrabarEnabled(bool Enabled) override
    {
        if (m_f.UtilJix1)
            m_f.UtilJix1->GrabarEnabled(Valor(Enabled));
    }
    bool RepartoPorRemito() override
    {
        // Calling an empty std::function throws, so its presence is tested first. Without the
        // service the answer is false; conectarPendientes normally installs one.
        return m_f.serviciosPendientes.RepartoPorRemito && m_f.serviciosPendientes.RepartoPorRemito();
    }
    void DetalleAplicacion() override
    {
        if (m_f.estado.seams.DetalleAplicacion)
            m_f.estado.seams.DetalleAplicacion();
    }
    std::optional<QString> ObtieneFiltroTareasOT(const QString &TC, const QString &IdComprobante) override
    {
        // With no service the operator gets a notice and the load gets an empty optional, which is
        // distinct from a filter that is an empty text.
        if (!m_f.serviciosPendientes.ObtieneFiltroTareasOT) {
            Servicios::avisoNoImplementada();
            return std::nullopt;
        }
        return m_f.serviciosPendientes.ObtieneFiltroTareasOT(TC, IdComprobante);
    }
    // Applies a partial result: a member the load left unset leaves the form's value as it was.
    // For example, if just gUnegocioDestino is filled in, that global changes and nothing else
    // does. The reparto flags are raised here and not lowered; LimpiaDesdeRemitoReparto is what
    // clears mDesdeRemitoReparto.
    void AplicaEstado(const EstadoCargaPendiente &e) override
    {
        if (e.mEncabezadoBloqueado)
            m_f.doc.mEncabezadoBloqueado = *e.mEncabezadoBloqueado;
        if (e.gUnegocioDestino)
            Ventas::gUnegocioDestino = *e.gUnegocioDestino;
        if (e.mDatosTransporte)
            m_f.doc.mDatosTransporte = *e.mDatosTransporte;
        if (e.mDesdeRemitoReparto)
            m_f.mDesdeRemitoReparto = true;
        if (e.mRepartoPorRemito)
            m_f.doc.mRepartoPorRemito = true;
        // ChkRepartoVisible counts just together with ChkRepartoFijo: set alone, it has no effect.
        // Both need the account branch to exist.
        if (e.ChkRepartoFijo && m_f.ramaCuenta) {
            m_f.ramaCuenta->estado.ChkReparto = 1;
            if (e.ChkRepartoVisible)
                m_f.ramaCuenta->estado.ChkRepartoDisponible = true;
        }
        if (e.mFacturaNPPreparadas)
            m_f.estado.mFacturaNPPreparadas = *e.mFacturaNPPreparadas;
    }
    void IniciaGrillas(const QString &TC) override
    {
        AreaLineas &a = m_f.area;
        // Each grid is set up with its own editor, the first with txtEdit, the second with
        // txtEdit2 and the third with txtEdit3, measured in the form's font and laid out for the
        // given TC.
        m_f.cmn.InicializaGrids(&a.MSFlexGrid1, &a.MSFlexGrid2, &a.MSFlexGrid3, &a.txtEdit, &a.txtEdit2,
                                &a.txtEdit3, medidorDeFuente(m_f.font()), TC);
        // This follows the set-up so that the restored widths are the last ones applied.
        m_f.RestauraAnchosGrilla();
    }
    // The load writes through this reference straight into the form's document, so there is no
    // separate setter.
    std::int16_t &IdRepartoRM() override { return m_f.doc.mIdRepartoRM; }
    void SeleccionaMonedaLegal() override
    {
        // A hidden or empty currency list means there is no choice to make, and the currency is
        // then left alone. Otherwise the first entry is taken as the legal currency.
        if (!m_f.estado.CmbMoneda.Visible || m_f.estado.CmbMoneda.List.isEmpty())
            return;
        m_f.estado.CmbMoneda.ListIndex = 0;
        m_f.CargaMonedaCotizacion();
    }
    void MonedaConvertida() override
    {
        // The currency must be saved before the selection moves to the first entry, as the reload
        // after it may replace doc.mMoneda.
        m_f.estado.mMonedaAnterior = m_f.doc.mMoneda;
        if (!m_f.estado.CmbMoneda.List.isEmpty()) {
            m_f.estado.CmbMoneda.ListIndex = 0;
            m_f.CargaMonedaCotizacion();
        }
        // The rate is set after CargaMonedaCotizacion so that 1 stands whatever that call loaded:
        // the amounts are already converted, and another rate would convert them twice.
        m_f.doc.mCotizacion = 1;
        // With the amounts converted, the currency box is locked so that the operator cannot
        // choose another one in it.
        if (m_f.vistaEncabezado && m_f.vistaEncabezado->CmbMoneda)
            m_f.vistaEncabezado->CmbMoneda->setEnabled(false);
    }
    AreaLineas &Lineas() override { return m_f.area; }
    std::optional<double> ControlStock(const QString &Deposito, const QString &Articulo,
                                       const QString &Unidad) override
    {
        // The stock comes back through the last argument. It starts at 0, so that is the figure
        // returned if the lookup leaves it untouched. The optional is filled on each return from
        // here.
        double stock = 0;
        Stock::ControlStock(Deposito, Articulo, Unidad, stock);
        return stock;
    }
    // Enters a code in an article line as though typed, but with the stock display in lookups
    // switched off, so that loading many lines does not bring it up for each one.
    void IngresaArticulo(int Fila, const QString &Codigo) override
    {
        const bool mostrar = m_f.estado.mMostrarStockEnConsultas;
        m_f.estado.mMostrarStockEnConsultas = false;
        // The destructor puts the flag back on every way out, an exception included. It restores
        // the former value rather than true, so a flag that was already false stays false.
        struct Vuelve {
            FrmMvVadoza &f;
            bool valor;
            ~Vuelve() { f.estado.mMostrarStockEnConsultas = valor; }
        } vuelve{m_f, mostrar};
        m_f.area.IngresaCeldaArticulo(Fila, ColArticulo::Codigo, Codigo, true);
    }
    void Sincroniza() override
    {
        if (m_f.vistaLineas)
            m_f.vistaLineas->sincronizar();
    }
    // The state and the label are set together because LblTC() reads the state while the operator
    // sees the label.
    void FijaLblTC(const QString &TC) override
    {
        m_f.estado.lblTC = TC;
        if (m_f.lblTC)
            m_f.lblTC->setText(TC);
    }
    void FijaCargaDesdePendientes(bool valor) override { m_f.doc.mCargaDesdePendientes = valor; }
    // The form takes a share of the recordset, which keeps the header rows alive after the load
    // and its host are gone.
    void FijaCabecera(std::shared_ptr<ADODB::Recordset> rs) override
    {
        m_f.mCabeceraPendiente = std::move(rs);
    }
    void FijaNroReparto(std::int16_t NroReparto) override
    {
        // The number is stored even when the form has no txtReparto; the box just shows it.
        m_f.doc.mNroReparto = NroReparto;
        if (m_f.txtReparto)
            m_f.txtReparto->setText(QString::number(NroReparto));
    }
    void AsignaDatosEncabezadoCpte(ADODB::Recordset &rs) override { m_f.AsignaDatosEncabezadoCpte(rs); }
    void FijaExentos(int Insumos, int Servicios, int Otros) override
    {
        m_f.estado.ChkInsumosExentos = Insumos;
        m_f.estado.ChkServiciosExentos = Servicios;
        m_f.estado.ChkOtrosExentos = Otros;
        m_f.mostrarEncabezado();
    }
    void DetalleOn(bool Off) override { m_f.DetalleOn(Off); }
    void VerificaDiferenciasPrecios() override { m_f.VerificaDiferenciasPrecios(); }
    void FijaIdComplementoTransporte(const QString &valor) override { m_f.mIdComplementoTransporte = valor; }
    // Must be asked before AsignarDatosComprobantePendientesENtrega, which calls the service
    // without testing it. When it is missing, the operator is told here and the load can stop in
    // good order.
    bool HayCargaDeEntregas() override
    {
        if (m_f.serviciosPendientes.AsignarDatosComprobantePendientesENtrega)
            return true;
        Servicios::avisoNoImplementada();
        return false;
    }
    void AsignarDatosComprobantePendientesENtrega(ClsCmnCptes::ArgumentosCarga &a) override
    {
        m_f.serviciosPendientes.AsignarDatosComprobantePendientesENtrega(a);
    }
    double PorcIVA() override { return m_f.estado.mPorcIVA; }
    double PorcIVARec() override { return m_f.estado.mPorcIVARec; }
    void FijaPorcIVANotaProveedor(double porcentaje) override { m_f.doc.mAlicIvaCpteOrigen = porcentaje; }
    // The third editor belongs to the third grid, the pairing made in IniciaGrillas, so this
    // validates the cell as if it had been typed there.
    void ValidaOtroConcepto() override { m_f.CampoValida(m_f.area.txtEdit3); }
    QString ConsultaBonos(const QString &Cuenta) override
    {
        Ventas::ConsultaBonos c;
        c.IN_Cuenta = Cuenta;
        // The leading spaces are part of the code. Trimming them gives a different string, which
        // need not match the same type.
        c.IN_idTipoBONO = QStringLiteral("   1");
        c.IN_SoloChequerasPendientes = true;
        Ventas::MuestraConsultaBonos(c);
        return c.OUT_NroComprobante;
    }
    void MuestraOtrosConceptos() override
    {
        // Index 2 is the third page, as tabs count from 0.
        if (m_f.SSTab1)
            m_f.SSTab1->setCurrentIndex(2);
    }

private:
    FrmMvVadoza &m_f;
};

// Transport documents leave early through CargasEntrega and do not use the error trap. Others go
// through CargaPendiente, where Rechazado becomes Terminada and any other result becomes Completa.
AnfitrionCargaCpte::FinCarga AnfitrionPendientesVentas::CargaComprobante(const DocumentoACargar &documento,
                                                                         ModGlobal::TrampaErrores &trampa)
{
    AnfitrionCargaVentas anfitrion(m_f);
    if (documento.carga == DocumentoACargar::Transporte)
        return CargasEntrega(anfitrion).Transporte(documento);
    CargaPendiente carga(anfitrion, m_f.cmn, &trampa);
    // Without a sales header nothing of the sales tables is loaded; the pick's end still follows.
    return carga.Cargar(documento) == CargaPendiente::Resultado::Rechazado ? FinCarga::Terminada
                                                                           : FinCarga::Completa;
}

bool AnfitrionPendientesVentas::ConsultaSelectiva(const Condicion &Filtro, const QString &TC)
{
    // Two hosts take part: the new one serves the query's load, while the copy works through this
    // object. Both write to the same form. The call below needs its leading :: because this method
    // hides the class of the same name.
    AnfitrionCargaVentas anfitrion(m_f);
    CopiaComprobante copia(*this, m_f.cmn);
    ::ConsultaSelectiva(anfitrion, copia).ConsultaSelectivaCptes(Filtro, TC);
    return true;
}

bool AnfitrionPendientesVentas::CargarMutuales()
{
    AnfitrionCargaVentas anfitrion(m_f);
    Mutuales::CargarMutuales(anfitrion);
    // The loader changes the line area's data, so the view is brought up to date afterwards.
    if (m_f.vistaLineas)
        m_f.vistaLineas->sincronizar();
    return true;
}

void AnfitrionPendientesVentas::CargaBonos(const QString &Cuenta)
{
    AnfitrionCargaVentas anfitrion(m_f);
    CargasEntrega(anfitrion).Bonos(Cuenta);
}

void AnfitrionPendientesVentas::CargaNCPE(const QString &TC, const QString &IdComprobante)
{
    AnfitrionCargaVentas anfitrion(m_f);
    CargasEntrega(anfitrion).NotaCreditoPendiente(TC, IdComprobante);
}

// Switches off the menu items that would add lines by another way. Items are found by name and a
// missing one is skipped, so renaming an item in the menu without changing this list would leave
// it enabled. Nothing here enables them again.
void AnfitrionPendientesVentas::DeshabilitaInsercion()
{
    if (!m_f.menus)
        return;
    for (const char *nombre :
         {"MnuImportar", "MnuInsertar", "MnuInsertarBorrador", "Mnu_LeerBalanza", "MnuUltimosPrecios"})
        if (QAction *a = m_f.menus->item(QString::fromLatin1(nombre)))
            a->setEnabled(false);
}

void AnfitrionPendientesVentas::Quenda_TrasRecogida()
{
    m_f.Quenda_TrasRecogida();
}

// The totals are worked out before the status bar is refreshed, so that the bar can show the new
// figures. Either may be absent.
void AnfitrionPendientesVentas::MuestraTotal()
{
    if (m_f.totalesGrillas)
        m_f.totalesGrillas->MuestraTotal();
    if (m_f.StatB)
        m_f.StatB->refrescar();
}

// The sales form as the price check reaches it.
class AnfitrionDiferenciasVentas : public AnfitrionDiferenciasPrecios {
public:
    explicit AnfitrionDiferenciasVentas(FrmMvVadoza &f) : m_f(f) {}

    EntradaDiferenciasPrecios Entrada() override
    {
        // The check gets a copy of its input: flags from the state, the currency from the
        // document, the list type from the conditions side and the rest as field texts. Numbers
        // and dates such as PorcRecargo and Fecha are still text at this point.
        EntradaDiferenciasPrecios e;
        const Ventas::EstadoVentas &s = m_f.estado;
        e.mRemitoTransferencia = s.mRemitoTransferencia;
        e.mSoloNotasPedidoCD = s.mSoloNotasPedidoCD;
        e.mRevalorizaRemitos = s.mRevalorizaRemitos;
        e.mMonedaCpte = m_f.doc.mMoneda;
        e.mTipoLista = m_f.ladoCondiciones().mTipoLista;
        e.IdLista = campo("IDLISTA");
        e.ClasePR = campo("CLASEPR");
        e.PorcRecargo = campo("PorcRecargo");
        e.Fecha = campo("Fecha");
        e.CondicionIva = campo("CONDICIONIVA");
        return e;
    }
    GrillaFlex &Articulos() override { return m_f.area.MSFlexGrid2; }
    clsTotales &Totales() override
    {
        // The totals object is created on first use and kept in the form, so later calls and the
        // form's other users work on the same one.
        if (!m_f.totales)
            m_f.totales = std::make_shared<clsTotales>();
        return *m_f.totales;
    }
    void TotalizarDetalleArticulos(int ClasePrecio, const QString &IdLista) override
    {
        // The class is narrowed to 16 bits, so it must lie between -32768 and 32767 to arrive
        // unchanged.
        std::int16_t clase = std::int16_t(ClasePrecio);
        if (m_f.totalesGrillas)
            m_f.totalesGrillas->TotalizarDetalleArticulos(true, clase, IdLista);
        // The lines are redrawn even when there are no grid totals to compute, since the check may
        // have changed prices in the grid.
        if (m_f.vistaLineas)
            m_f.vistaLineas->sincronizar();
    }

private:
    QString campo(const char *dataField) const
    {
        // A field the form does not have yields an empty text, so the check sees it as not filled
        // in.
        const int i = m_f.estado.IndiceCampo(QLatin1String(dataField));
        return i < 0 ? QString() : m_f.estado.txtfields[std::size_t(i)].Text;
    }
    FrmMvVadoza &m_f;
};

// Both hosts above come here, so a check asked for by the toolbar command and one asked for by a
// load behave alike. The host lives just as long as the check.
void FrmMvVadoza::VerificaDiferenciasPrecios()
{
    AnfitrionDiferenciasVentas anfitrion(*this);
    DiferenciasPrecios::Verifica(anfitrion);
}

// Run this once the menus and the toolbar's actions exist, as both are used here without a test.
// Services are installed where the slot is still empty, so one set before this call, by a test for
// instance, is kept.
void FrmMvVadoza::conectarPendientes()
{
    m_pendientes = std::make_unique<AnfitrionPendientesVentas>(*this);
    // The command holds on to its host, so m_pendientes is made first and must live as long as
    // cargaCpte. The leading :: names the command class rather than the form's toolbar member.
    cargaCpte = std::make_unique<::TbrCargaCpte>(*m_pendientes, cmn);
    // The delivery note of the applied-document fields, looked up in the delivery runs.
    if (!serviciosPendientes.RepartoPorRemito)
        serviciosPendientes.RepartoPorRemito = [this] { return Repartos::RepartoPorRemito(*m_pendientes); };
    // A transport delivery: the picked document's stock rows become the article lines.
    if (!serviciosPendientes.AsignarDatosComprobantePendientesENtrega)
        serviciosPendientes.AsignarDatosComprobantePendientesENtrega =
            &CopiaEntrega::AsignarDatosComprobantePendientesENtrega;
    // A picked work order billed in part: the operator ticks its unbilled task lines.
    if (!serviciosPendientes.ObtieneFiltroTareasOT)
        serviciosPendientes.ObtieneFiltroTareasOT = [this](const QString &TC, const QString &IdComprobante) {
            // The selection fetches the task rows and hands them to the inner function, which
            // shows them in a modal dialog. The dialog sits on the stack: it is gone when the
            // function returns, and its filter has by then been copied out.
            return Ventas::SeleccionaTareasOT(TC, IdComprobante, [this](ADODB::Recordset &rs) {
                FrmTareasOT d(this);
                d.Cargar(rs);
                Dialogos::MostrarModal(&d);
                // The first page is brought forward after the dialog closes, whatever the operator
                // chose in it.
                if (SSTab1)
                    SSTab1->setCurrentIndex(0);
                return d.Whr;
            });
        };
    // cargaCpte is looked up at each press through the captured form, not stored in the function.
    menus->servicios.TbrCargaCpte_ButtonClick = [this](int Index) {
        cargaCpte->TbrCargaCpte_ButtonClick(Index);
    };
    // Buttons count from 1, so the first action, i = 0, sends 1. The press goes through the menus
    // object instead of straight to the command, unlike the orders toolbar, whose buttons call
    // their command directly.
    for (std::size_t i = 0; i < TbrCargaCpteBotones.size(); ++i)
        connect(TbrCargaCpteBotones[i], &QAction::triggered, this,
                [this, i] { menus->TbrCargaCpte(int(i + 1)); });
}
