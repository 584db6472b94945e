// The sales form's business-policy authorisations and its checks before a save: the rules of
// politicas on the form's state, grids, settings and totals; the authorisation window through the
// dialog service; the whole document checked before it is saved.
#include "db/db_dll.h"
#include "document/grilla/area_lineas_vista.h"
#include "document/totales/clstotales.h"
#include "platform/reloj.h"
#include "platform/ui/dialogos.h"
#include "sales/arranque/asignar_datos.h"
#include "sales/formulario/datos_validos.h"
#include "sales/formulario/documento_venta_armado.h"
#include "sales/formulario/frmclaveautorizacion.h"
#include "sales/formulario/frmmvvadoza_interno.h"

#include "platform/servicios.h"
#include "sales/encabezado/rama_cuenta.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "startup/empresa.h"
#include "util/controles.h"
#include "util/globales.h"
#include "util/scripts.h"

namespace {

// A data field the form lacks reads as empty text. The sign test has to come before the cast: -1
// turned into size_t would index far beyond the fields.
QString textoCampo(const Ventas::EstadoVentas &f, const char *dataField)
{
    const int i = f.IndiceCampo(QLatin1String(dataField));
    return i < 0 ? QString() : f.txtfields[std::size_t(i)].Text;
}

} // namespace

// Builds a partial document for the other overload. No reason is set in it, so that overload falls
// back to doc.mCodigosAutorizacion, which AnalizaPrecioForzadoLinea fills just before calling
// here.
bool FrmMvVadoza::ClaveAutorizacion(QString &TC, QString &SucNroLetra)
{
    // Asked while a price is typed: the article lines and the grid's row as they stand.
    Ventas::DocumentoVenta d;
    d.articulos = Ventas::lineasConPolitica(area.MSFlexGrid2);
    d.filaArticuloActual = area.MSFlexGrid2.Row();
    return ClaveAutorizacion(d, TC, SucNroLetra);
}

bool FrmMvVadoza::ClaveAutorizacion(const Ventas::DocumentoVenta &d, const QString &TC,
                                    const QString &SucNroLetra)
{
    // A display routine installed on the form takes precedence. Without one, the modal window is
    // built inside the lambda and lives just until MostrarModal returns.
    Ventas::DialogoClaveAutorizacion::Mostrar mostrar = MostrarClaveAutorizacion;
    if (!mostrar)
        mostrar = [this](Ventas::DialogoClaveAutorizacion &dialogo) {
            FrmClaveAutorizacion frm(dialogo, this);
            Dialogos::MostrarModal(&frm);
        };
    // The reason the save's checks found for the document, else the ones the form kept.
    const QString &motivo = d.motivoAutorizacion.isEmpty() ? doc.mCodigosAutorizacion : d.motivoAutorizacion;
    return Ventas::ClaveAutorizacion(TC, SucNroLetra, d, d.filaArticuloActual, motivo, mostrar);
}

// Gathers the header's account, seller and payment condition with both database connections, and
// leaves the decision to Ventas::FiltroCptesVencidos.
bool FrmMvVadoza::FiltroCptesVencidos()
{
    Ventas::EntradaVencidos e;
    e.mNoFacturaVencidos = estado.mNoFacturaVencidos;
    e.gUsaServidorTPV = ModGlobal::gUsaServidorTPV;
    e.servidorTPV = &gDB_DllServidorTPV();
    e.principal = &gDB_Dll();
    const Ventas::LectorAjuste cfg = m_entorno.cfg ? m_entorno.cfg : Ventas::LectorCfg();
    e.TC = estado.FNTC();
    e.Cuenta = textoCampo(estado, "CUENTA");
    e.Vendedor = textoCampo(estado, "IDVENDEDOR");
    e.Condicion = textoCampo(estado, "IDCOND_CPRA_VTA");
    e.operador = operadorGrabacion;
    // The setting and the server's date are read inside the filter's trap.
    bool r = false;
    // r is assigned last, so a failure while reading the setting, the date or the documents leaves
    // the false it started with.
    Ventas::sinError([&] {
        if (e.mNoFacturaVencidos) {
            e.CuentaConsumidorFinal = cfg(QStringLiteral("CuentaConsunmidorFinal"));
            e.Hoy = ModGlobal::FechaServidor().date();
        }
        r = Ventas::FiltroCptesVencidos(e);
    });
    return r;
}

QString FrmMvVadoza::LotesReales(const QString &LoteSerieNVO, const QString &CantidadesNvo)
{
    return Ventas::LotesReales(LoteSerieNVO, CantidadesNvo);
}

// Opens into mLrcsFormulario, the same record AsignarDatos hands on, so a document has to be
// opened here before it is assigned.
void FrmMvVadoza::AbrirRecordset(const QString &lTablaActiva)
{
    Ventas::AbrirRecordset(lTablaActiva, mLrcsFormulario);
}

// Loads the opened record into the header fields and the three grids, calling back into the form
// for grid set-up, column widths and the document's data.
void FrmMvVadoza::AsignarDatos()
{
    Ventas::ServiciosAsignarDatos s;
    s.InicializaGrids = [this] {
        cmn.InicializaGrids(&area.MSFlexGrid1, &area.MSFlexGrid2, &area.MSFlexGrid3, &area.txtEdit,
                            &area.txtEdit2, &area.txtEdit3, medidorDeFuente(font()), QString());
    };
    s.RestauraAnchosGrilla = [this] { RestauraAnchosGrilla(); };
    s.FNTC = [this] { return estado.FNTC(); };
    s.AsignarDatosComprobante = [this](ClsCmnCptes::ArgumentosCarga &a) { cmn.AsignarDatosComprobante(a); };
    // Checked before the load begins, so that an unset routine stops it before the grids are
    // partly filled.
    Servicios::exigir("ServiciosAsignarDatos", sinLlenar(s));
    Ventas::AsignarDatos(mLrcsFormulario, estado.txtfields, doc.mSaldoConValoresPendientesTexto,
                         area.MSFlexGrid1, area.MSFlexGrid2, area.MSFlexGrid3, s);
    // The load works on the grid and field models, not on the widgets, so the line view and the
    // header boxes are refreshed once it ends.
    vistaLineas->sincronizar();
    mostrarEncabezado();
}

// The lambda keeps a pointer to this form, so the account services must not call it after the form
// is gone.
void FrmMvVadoza::llenaFiltroVencidos(Ventas::ServiciosCuenta &servicios)
{
    servicios.FiltroCptesVencidos = [this] { return FiltroCptesVencidos(); };
}

// Collects the form's state, options and callbacks into one input for Ventas::DatosValidos, then
// redraws and returns its verdict.
bool FrmMvVadoza::DatosValidos()
{
    Ventas::EntradaDatosValidos e(estado, area.MSFlexGrid1, area.MSFlexGrid2, area.MSFlexGrid3, area.txtEdit2,
                                  cmn);
    // A borrowed pointer, null while no totals engine exists; VerPrecioEsp is one place that
    // creates it on demand.
    e.totales = totales.get();
    e.cfg = m_entorno.cfg ? m_entorno.cfg : Ventas::LectorCfg();
    e.mCuentaValidada = validacion->mCuentaValidada;
    e.TextoCmbTC = estado.TextoTC();
    e.mNoFacturaSinStock = estado.mNoFacturaSinStock;
    e.mMarkUpBase = opciones.mMarkUpBase;
    e.gPideClaveMarkUpBase = ModGlobal::gPideClaveMarkUpBase;
    e.mViaje = lanzamiento.mViaje;
    // These are addresses inside the account branch's state, so the checks work on the live values
    // and not on copies. Without that branch they are not assigned here.
    if (ramaCuenta) {
        e.ChkReparto = &ramaCuenta->estado.ChkReparto;
        e.ChkRepartoHabilitado = &ramaCuenta->estado.ChkRepartoDisponible;
    }
    e.ChkOtrosExentos = estado.ChkOtrosExentos;
    // Header fields go through the same validation as when they are typed: the adapter presents
    // the field at that index as a control for ValidaControl.
    e.CampoValidaEncabezado = [this](int indice) {
        Ventas::CampoTxtfields control(estado, indice);
        ValidaControl(control);
    };
    e.CampoValidaEditor = [this](EditorCelda &editor) { CampoValida(editor); };
    // The account box is taken to be the first header box; the guard avoids indexing an empty
    // list.
    e.RegresaACuenta = [this] {
        if (!txtfields.empty())
            DarFoco(txtfields[0]);
    };
    e.GrillasTienenDatos = [this] {
        return ModGlobal::GrillasTienenDatos({&area.MSFlexGrid1, &area.MSFlexGrid2, &area.MSFlexGrid3});
    };
    e.EsModoTrabajoTPV = [this] { return EsModoTrabajoTPV(); };
    e.operador = operadorGrabacion;
    Servicios::exigir("EntradaDatosValidos", sinLlenar(e));
    const bool r = Ventas::DatosValidos(e, doc.mBloqueoMarkUp, mDiferenciaConAplicado);
    // Refreshed whether the document passed or not, because the validations run through the
    // callbacks may have changed cells or header fields even when the result is false.
    vistaLineas->sincronizar();
    mostrarEncabezado();
    return r;
}
