// The sales form's grid totals and repricing: the widget-free TotalesGrillas joined to the form (its
// grids, editors, flags, header and settings) and behind the validation's seams.
#include "document/totales/clstotales.h"
#include "sales/encabezado/campo_valida.h"
#include "sales/encabezado/rama_condicion_lista.h"
#include "sales/formulario/frmmvvadoza_interno.h"
#include "sales/lineas/celdas_precios.h"
#include "sales/lineas/linea_articulo.h"
#include "sales/lineas/totales_grillas.h"
#include "startup/carga_configuracion.h"

// Joins the two sides in both directions: first the grid totals get callbacks that reach into the
// form, then the validation and the condition branches get callbacks that reach the grid totals.
// validacion, ramasPrecios and ramasCondicion are dereferenced here, so they must exist before the
// call; lineaArticulo and registroArticulo are only looked up when their callbacks run.
void FrmMvVadoza::conectarTotalesGrillas()
{
    totalesGrillas = Ventas::TotalesGrillas::instalar(*validacion, ramasPrecios->lineas, area.txtEdit,
                                                      area.txtEdit2, banderasLineas.mRecorriendoGrilla);
    Ventas::TotalesGrillas &t = *totalesGrillas;
    // Copies the form's current values into e, so a later change on the form shows there only
    // after another run. A mMoneda of two blanks trims to empty and gives "1", while " 2 " is
    // passed on with its blanks.
    t.actualizaEstado = [this](Ventas::EstadoTotalesGrillas &e) {
        // No currency chosen yet: the local one.
        e.mMonedaCpte = doc.mMoneda.trimmed().isEmpty() ? QStringLiteral("1") : doc.mMoneda;
        e.mMonedaOrigen = encabezadoCpte.mMonedaOrigen;
        e.mTipoLista = ladoCondiciones().mTipoLista;
        e.mAlicuotaIVA = estado.mPorcIVA;
        e.mPreciosFinales = opciones.mPreciosFinales;
        e.mPreciosFinalesNeto = opciones.mPreciosFinalesNeto;
        e.PosicionMoneda = estado.CmbMoneda.ListIndex;
        e.mMaderera = ModGlobal::gMaderera;
        validacion->mCondIvaEmpresa = ajustesBlanco.mCondIvaEmpresa;
        validacion->mRobaIvaProforma = ajustesBlanco.mRobaIvaProforma;
        // Cleared on each run so that no earlier wrapper stays behind once the form's own
        // ExisteCliPro is empty.
        totalesGrillas->servicios.ExisteCliPro = nullptr; // the view's row
        if (ExisteCliPro)
            totalesGrillas->servicios.ExisteCliPro = [this](const QString &vista, QString &cuenta,
                                                            int sucursal, ADODB::Recordset &rs) {
                return ExisteCliPro(vista, cuenta, sucursal, rs);
            };
    };
    t.servicios.RecalculaLineaArticulo = [this] {
        lineaArticulo->RecalculaLineaArticulo(false, nullptr, QString());
    };
    t.servicios.CalculaCantidadEquivalente = [this] { lineaArticulo->CalculaCantidadEquivalente(false); };
    // The wrapper around the editor is a local that ends with this call, so it serves only while
    // ValidaControl runs.
    t.servicios.CampoValida = [this](EditorCelda &editor) {
        Ventas::ControlEditor control(editor);
        ValidaControl(control);
    };
    t.servicios.ExentoPorLey = [this](int fila, const QString &procedencia, const QString &condicion) {
        registroArticulo->ExentoPorLey(std::int16_t(fila), procedencia, condicion);
    };
    t.servicios.AsignaDatosclienteTXT = [this](ADODB::Recordset &rs) { AsignaDatosclienteTXT(rs); };

    // The callbacks below are stored outside totalesGrillas, and a weak pointer keeps them from
    // prolonging its life. Once it is released, lock() yields null and the call does nothing.
    std::weak_ptr<Ventas::TotalesGrillas> w = totalesGrillas;
    validacion->servicios.TotalizarDetalleTareas = [w] {
        if (auto p = w.lock())
            p->TotalizarDetalleTareas();
    };
    validacion->servicios.TotalizarDetalleOtrosConceptos = [w](const QString &empresa,
                                                               const QString &cliente) {
        if (auto p = w.lock())
            p->TotalizarDetalleOtrosConceptos(empresa, cliente);
    };
    ramasCondicion->servicios.ValidoSiRecalculaArticulos = [w](bool EsLista) {
        if (auto p = w.lock())
            p->ValidoSiRecalculaArticulos(EsLista);
    };
}
