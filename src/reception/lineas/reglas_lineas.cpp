/*
 * Gives a shared line-editing area the reception document's own rules for its three grids of
 * tasks, supplies and other concepts. The area asks this object which cells may open an editor,
 * passes each entry to the form's state for validation, and then asks where the cursor goes next.
 * Validation errors travel back by copying the form's flag into the area. For supplies, entering
 * or leaving a cell also refreshes the status bar, except while the whole document is being
 * validated.
 */
#include "reception/lineas/reglas_lineas.h"

#include "document/grilla/editor_celda.h"
#include "document/grilla/grilla_flex.h"
#include "document/servicios/modglobal_tareas.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "reception/encabezado/campos_encabezado.h"
#include "reception/formulario/estado_recepcion.h"
#include "startup/configuracion.h"
#include "util/errores.h"

namespace Recepcion {

namespace {

constexpr int TeclaEnter = 13;
constexpr int TeclaArriba = 38;
constexpr int TeclaAbajo = 40;

// An invalid argument (5) goes on with the next step, any other error goes to the general handler
// under the routine's label.
int manejaErrorDeLineas(const ErrorVB &e, const std::optional<QString> &rutina)
{
    if (e.Number == 5)
        return int(vbIgnore);
    return ModGlobal::ManejaError(e, ModGlobal::BotonesError, rutina);
}

} // namespace

// The form's state is held by reference and must outlive this object. The common receipt object is
// fetched through a callable each time it is needed, not captured once here.
LineasRecepcion::LineasRecepcion(EstadoRecepcion &estado)
    : area(*this, [&estado]() -> ClsCmnCptes & { return estado.mCmnCptes(); }), f(estado)
{
    area.mFormulasEnEditor = false;
    area.mFiltraTeclas = false;
    area.mPideBultos = false;
    area.mTotalAlAbrirEditor = true;
    area.mAvisaLimiteAlFinal = false;
    area.mManejadorErrores = manejaErrorDeLineas;
    area.TextWidth = medidorFijo(120);
}

int LineasRecepcion::numeroDe(const GrillaFlex &g) const
{
    // Grids are told apart by address, so a copy would not be recognised; whatever is not the
    // first or second grid counts as the third.
    return &g == &area.MSFlexGrid1 ? GrillaTareas : &g == &area.MSFlexGrid2 ? GrillaArticulos : GrillaOtros;
}

// ---- The host -------------------------------------------------------------------------------------

void LineasRecepcion::CampoValida(EditorCelda &editor)
{
    // The flag is copied after the validation and in both directions, so a good entry also clears
    // an error the area still held.
    f.CampoValida(editor);
    area.mHayError = f.mError;
}

void LineasRecepcion::RefrescaTotal()
{
    f.RefrescaTotales();
}

QString LineasRecepcion::Letra()
{
    return f.Texto(QStringLiteral("LETRA"));
}

void LineasRecepcion::DarFoco(QObject *control)
{
    // Focus is recorded as the control's object name in the form's state; a null control leaves
    // the previous one in place.
    if (control)
        f.Foco = control->objectName();
}

void LineasRecepcion::SeleccionaList3()
{
    List3ListIndex = 0;
    f.Foco = QStringLiteral("List3");
}

bool LineasRecepcion::TeclaConfirma(int KeyCode)
{
    // The arrows confirm an entry as the exit keys do. MovimientoTrasEntrada turns them into a row
    // up or down, and any exit key other than Enter leaves the cursor where it is.
    return EsTeclaDeSalida(KeyCode) || KeyCode == TeclaArriba || KeyCode == TeclaAbajo;
}

void LineasRecepcion::EditorActivo(EditorCelda &editor)
{
    f.TextoConsultaTag = editor.property("Tag").toString();
    f.TextoConsultaCaja = -1;
    // Only a pointer is kept, so the editor must stay alive for as long as the form may consult
    // it.
    f.TextoConsultaEditor = &editor;
    // The concept text kept within its column's width, as the setting stands now.
    if (&editor == &area.txtEdit3)
        area.mAcotaLargoOC = ModGlobal::Cfg(QStringLiteral("AcotaLargoOCenPR"))
                                 .trimmed()
                                 .compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0;
}

void LineasRecepcion::EditorCambiado(EditorCelda &editor)
{
    if (&editor == &area.txtEdit2)
        txtEdit2_Change();
}

// ---- Which cells open their editor ------------------------------------------------------------------

std::optional<bool> LineasRecepcion::CeldaEditable(const GrillaFlex &g)
{
    // The checks run in order and the first that matches decides; every path gives a definite yes
    // or no, never an empty optional.
    const int i = numeroDe(g);
    const int col = g.Col();
    const QString codigo = g.TextMatrix(g.Row(), 0).trimmed();
    if (i == GrillaTareas) {
        if (col == ColTarea::Descripcion || col == ColTarea::Total)
            return false;
        // Columns to the right of the description depend on the permission for that task's code,
        // except the total, already ruled out above. The code column stays open.
        if (col > ColTarea::Descripcion)
            return ModGlobal::PuedeModificarImporte(g.TextMatrix(g.Row(), ColTarea::Codigo));
        return true;
    }
    if (i == GrillaArticulos) {
        if (col == ColArticulo::Descripcion)
            return codigo == QLatin1String("*") || f.mModificaDescArt;
        if (col == ColArticulo::Total)
            return false;
        // Unit and quantity mean nothing without an article, so they stay closed until the row has
        // a code.
        if (col == ColArticulo::Unidad || col == ColArticulo::Cantidad)
            return !codigo.isEmpty();
        return true;
    }
    return col != ColOtroConcepto::Importe;
}

// ---- Where an accepted entry goes on ----------------------------------------------------------------

AnfitrionAreaLineas::Movimiento LineasRecepcion::MovimientoTrasEntrada(const GrillaFlex &g, int KeyCode)
{
    if (KeyCode == TeclaArriba)
        return {Movimiento::FilaArriba};
    if (KeyCode == TeclaAbajo)
        return {Movimiento::FilaAbajo};
    if (KeyCode != TeclaEnter)
        return {Movimiento::Quedarse};
    const int i = numeroDe(g);
    const int col = g.Col();
    const QString codigo = g.TextMatrix(g.Row(), 0).trimmed();
    // Each grid has its own last column, and Enter there moves on to the next line before any rule
    // for a particular column is looked at.
    const int ultima = i == GrillaTareas      ? ColRecepcion::UltimaTarea
                       : i == GrillaArticulos ? ColRecepcion::UltimaArticulo
                                              : ColRecepcion::UltimaOtro;
    const Movimiento siguienteLinea{Movimiento::SiguienteLinea};
    auto columna = [](int c) { return Movimiento{Movimiento::Columna, c}; };
    if (col == ultima)
        return siguienteLinea;
    if (i == GrillaTareas) {
        // A task whose amounts may not be changed has nothing more to enter, so Enter goes
        // straight to the next line; the same happens with an empty code.
        if (col == ColTarea::Codigo)
            return !codigo.isEmpty() && ModGlobal::PuedeModificarImporte(codigo) ? columna(ColTarea::Cantidad)
                                                                                 : siguienteLinea;
        if (col == ColTarea::Importe)
            return siguienteLinea;
        return columna(col + 1);
    }
    if (i == GrillaOtros)
        return f.chkCargaRapida ? siguienteLinea : columna(col + 1);
    switch (col) {
    case ColArticulo::Codigo:
        // The order matters: a line coded * needs its description typed first, even when each line
        // has its own price list.
        return columna(codigo == QLatin1String("*") ? ColArticulo::Descripcion
                       : f.mListaPorItem            ? ColArticulo::Lista
                                                    : ColArticulo::Cantidad);
    case ColArticulo::Descripcion:
        return columna(f.mListaPorItem ? ColArticulo::Lista : ColArticulo::Cantidad);
    case ColArticulo::Lista:
        return f.mListaPorItem ? columna(ColArticulo::Cantidad) : Movimiento{Movimiento::Quedarse};
    case ColArticulo::Cantidad:
    case ColArticulo::PorcDto:
        // A price still to enter, or one the operator may change, is the next cell.
        return ToziJix2::TextoAImporte(g.TextMatrix(g.Row(), ColArticulo::PrecioUnitario).trimmed()) ==
                           Moneda() ||
                       f.mVadozaModificaPrecio
                   ? columna(ColArticulo::PrecioUnitario)
                   : siguienteLinea;
    case ColArticulo::Total:
        return siguienteLinea;
    case ColArticulo::Unidad:
        return columna(f.mPideDeposito ? ColArticulo::Deposito : ColArticulo::ImporteLista);
    default:
        return columna(col + 1);
    }
}

// ---- The supplies detail as the cells change ------------------------------------------------------

bool LineasRecepcion::CeldaPropia(GrillaFlex &g, bool entrando)
{
    // On entering, a hidden editor is emptied before it is prepared, so no text from another cell
    // remains; a visible one keeps what is being typed. On leaving, the detail and last prices are
    // refreshed before the editor is confirmed.
    const bool articulos = numeroDe(g) == GrillaArticulos;
    if (entrando) {
        EditorCelda *e = area.EditorDe(g);
        if (e && !e->isVisible())
            e->setText(QString());
        area.PreparaEditor(g);
        if (articulos && !f.mValidandoTodo)
            detalleYItems(false);
    } else {
        if (articulos && !f.mValidandoTodo)
            detalleYItems(true);
        area.ConfirmaEditor(g);
    }
    return true;
}

void LineasRecepcion::detalleYItems(bool recargarPrecios)
{
    f.mCmnCptes().MuestraDetalleArticulos(&area.MSFlexGrid2, &f.StatB, 4);
    std::int32_t tareas = 0, articulos = 0, otros = 0;
    double unidades = 0;
    // The count covers all three grids, so the status bar shows the document's items and not just
    // the supplies. The separate counts are required by the call but not used.
    const std::int32_t items = f.mCmnCptes().CuentaItems(
        &area.MSFlexGrid1, &area.MSFlexGrid2, &area.MSFlexGrid3, tareas, articulos, otros, unidades);
    f.mCmnCptes().MuestraDetalle(QStringLiteral("Items:  ") + QString::number(items), f.StatB, 2);
    if (recargarPrecios)
        recargaUltimosPrecios();
}

// ---- The tab change ---------------------------------------------------------------------------------

void LineasRecepcion::SSTab1_Click(int tab)
{
    // Tabs 1 to 3 stand for grids 0 to 2, so tab 2 opens grid 1; any other tab has no grid and is
    // ignored.
    if (tab < 1 || tab > 3)
        return;
    const int i = tab - 1;
    GrillaFlex &g = area.Grilla(i);
    // Column and row are set in separate blocks so that a failure on one does not prevent the
    // other from being set.
    try {
        g.setCol(0);
    } catch (const ErrorVB &) {
        // An empty grid has no such cell: the cursor stays where it is.
    }
    try {
        g.setRow(1);
    } catch (const ErrorVB &) {
        // An empty grid has no such cell: the cursor stays where it is.
    }
    f.Foco = g.objectName();
    if (i == GrillaArticulos && !f.mValidandoTodo) {
        try {
            f.mCmnCptes().MuestraDetalleArticulos(&area.MSFlexGrid2, &f.StatB, 4);
        } catch (const ErrorVB &) {
            // Only the status bar's detail: a failure leaves it as it was.
        }
    }
}

} // namespace Recepcion
