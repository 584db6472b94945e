// The task and other-concept cells of the field validation. See celdas_tareas.h.
#include "sales/lineas/celdas_tareas.h"

#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "document/grilla/lineas_totales_grilla.h"
#include "document/numeracion/ast.h"
#include "document/servicios/clscmncptes.h"
#include "document/totales/clstotales.h"
#include "platform/errorvb.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "sales/comun/arranque_ventas.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/soporte_validacion.h"
#include "sales/encabezado/campo_valida.h"
#include "util/formato.h"

#include <cmath>

namespace Ventas {

namespace {

// Dispatch entries of the cells.
constexpr int OrdenIdTarea = 33, OrdenHoras = 34, OrdenValorHora = 35;
// These numbers are the branches' places in the dispatch table, so they must stay clear of 25 to
// 32, which RamasPrecios registers.
constexpr int OrdenOCDescripcion = 36, OrdenOCImporteSinIva = 37, OrdenOCImporte = 38;

// The live box wins whenever its callback is set, even if it returns 0; the value kept in the
// form's state counts only for an empty callback.
int valorCaja(const std::function<int()> &caja, int delEstado)
{
    return caja ? caja() : delEstado;
}

QString textoCampoValidacion(const ValidacionCampos &v, const char *dataField)
{
    // A name the form does not have gives a negative index and reads as blank text instead of
    // failing, so a misspelt name goes unnoticed here.
    const int i = v.f.IndiceCampo(QString::fromLatin1(dataField));
    return i < 0 ? QString() : v.f.txtfields[std::size_t(i)].Text;
}

QString ajusteTareas(const ValidacionCampos &v, const QString &clave)
{
    return v.cfg ? v.cfg(clave) : LectorCfg()(clave);
}

QString letraDocumento(const ValidacionCampos &v)
{
    return ast::LetraComprobante(v.mCondIvaEmpresa, textoCampoValidacion(v, "CONDICIONIVA").trimmed());
}

using AyudasVentas::textoColumna;

// The form's totals object; a form without one fails as the language does with an unset object.
clsTotales &totalesDe(const LineasValidacion &l)
{
    // Asked anew on every use, since the object may come into being after the branches are
    // registered; do not keep the reference between calls.
    clsTotales *t = l.mTotales ? l.mTotales() : nullptr;
    if (t == nullptr)
        throw ErrorVB(91, QStringLiteral("Variable de objeto o de bloque With no establecida"));
    return *t;
}

// Row fila of a grid emptied from column 1 to the last.
void limpiaFila(GrillaFlex &g, int fila)
{
    // Column 0 keeps its text and the row itself stays in the grid, so the numbers of the other
    // rows do not move.
    for (int c = 1; c < g.Cols(); ++c)
        g.setTextMatrix(fila, c, QString());
}

// The document total recomputed without the dialog and shown.
void totalDocumento(const ValidacionCampos &v, const LineasValidacion &l)
{
    // The total is worked out from the three grids as they stand, so a branch must write its cells
    // and recalculate its line before calling this.
    const Moneda total = totalesDe(l).ObtieneImporte(
        LineasTotalesDeGrillas(l.MSFlexGrid1, l.MSFlexGrid2, l.MSFlexGrid3),
        textoCampoValidacion(v, "CONDICIONIVA"), textoCampoValidacion(v, "LETRA"),
        textoCampoValidacion(v, "RETIBR_IDRetencion"), textoCampoValidacion(v, "RETIVA_IDRetencion"),
        valorCaja(l.ChkServiciosExentos, v.f.ChkServiciosExentos) != 0,
        valorCaja(l.ChkInsumosExentos, v.f.ChkInsumosExentos) != 0,
        valorCaja(l.ChkOtrosExentos, v.f.ChkOtrosExentos) != 0);
    const QString importe = Valor(total).texto();
    if (l.MuestraImporte)
        l.MuestraImporte(importe);
    else
        totalesDe(l).MuestraImporte(importe);
}

void recalculaTarea(const ValidacionCampos &v, const LineasValidacion &l, const QString &codigo)
{
    // Works on the grid's current row, not on one passed in. The code is an argument because in
    // ramaIdTarea the cell may not hold it yet.
    GrillaFlex &g = *l.MSFlexGrid1;
    totalesDe(l).TotalizaLineaTareas(g, g.Row(), letraDocumento(v), codigo, false,
                                     valorCaja(l.ChkServiciosExentos, v.f.ChkServiciosExentos) == 1);
}

void recalculaConcepto(const ValidacionCampos &v, const LineasValidacion &l)
{
    GrillaFlex &g = *l.MSFlexGrid3;
    totalesDe(l).TotalizaLineaOtrosConceptos(g, g.Row(), letraDocumento(v), false, false,
                                             valorCaja(l.ChkOtrosExentos, v.f.ChkOtrosExentos) == 1);
}

// An amount typed on a line without detail gives the detail "...".
void detallePorOmision(const LineasValidacion &l, const QString &tecleado)
{
    // "150" typed on a line with a blank detail gives "..."; "0" or a text that is no number
    // leaves it blank. The filler matters because ExisteCuentaEnConceptos passes over lines
    // without a detail.
    GrillaFlex &g = *l.MSFlexGrid3;
    if (Valor::Val(tecleado) != 0 && g.TextMatrix(g.Row(), ColOtroConcepto::Detalle).trimmed().isEmpty())
        g.setTextMatrix(g.Row(), ColOtroConcepto::Detalle, QStringLiteral("..."));
}

bool esPercepcion(const QString &medio)
{
    const QString m = medio.trimmed().toUpper();
    return m == u"RB" || m == u"RG" || m == u"RI";
}

// ---- Task cells ---------------------------------------------------------------------------------

void ramaIdTarea(LlamadaCampo &c, const LineasValidacion &l)
{
    ValidacionCampos &v = c.validacion;
    GrillaFlex &g = *l.MSFlexGrid1;
    const int fila = g.Row();
    const QString codigo = c.valores.ValorCampo;
    // An empty code means the line is being removed: the row is emptied and the branch ends before
    // the task master is queried.
    if (codigo.isEmpty()) {
        limpiaFila(g, fila);
        return;
    }
    // The formatted code serves only for the query. The duplicate check, the additional-data
    // dialog and the line recalculation get the code as typed.
    const QString clave = ToziJix2::FormateaCodigo(codigo, 4);
    ADODB::Recordset &tarea = *c.valores.LrcsTemp;
    // The recordset belongs to the call and may still be open from an earlier query; ADO refuses
    // to open one that is already open.
    if (tarea.State() == ADODB::adStateOpen)
        tarea.Close();
    // A task is accepted when HABILITARPARA contains a V anywhere ("CV") or is empty. With "C" or
    // Null no row comes back, and the code is refused as if it did not exist.
    QString sql = QStringLiteral("SELECT * FROM V_TA_TAREAS WHERE IDTAREA = ? AND "
                                 "(UPPER(HABILITARPARA) LIKE '%V%' OR HABILITARPARA = '')");
    gDB_Dll().AbrirRecordsetConParametros(sql, tarea, {Valor(clave)});
    // The row is emptied first because rechazar leaves the branch: no return follows it, and the
    // steps below need a current task record.
    if (tarea.State() != ADODB::adStateOpen || tarea.Eof()) {
        limpiaFila(g, fila);
        c.rechazar(QStringLiteral("El Código Informado no es correcto"));
    }
    // A repeated task only brings a notice naming the other line; the branch then carries on and
    // the line is accepted.
    int repetida = 0;
    if (l.mCmnCptes->TareaRepetida(g, codigo, fila, repetida))
        Dialogos::MsgBox(QStringLiteral("Tarea/Servicio ya informado en la Linea: ") + u' ' +
                             QString::number(repetida),
                         vbOKOnly + vbQuestion, QStringLiteral("Aviso al Operador"));
    // In the final validation the line is not filled again from the task master, so a description
    // or rate changed by the operator is kept.
    if (!v.f.mValidacionFinal) {
        if (l.DatosTarea)
            l.DatosTarea(tarea);
        else
            DatosTarea(g, fila, tarea, textoCampoValidacion(v, "CLASEPR"));
        // Only a blank quantity takes the task's estimated time, converted from minutes to hours;
        // hours already typed stay. This must come before the line is recalculated, which needs
        // the quantity.
        if (g.TextMatrix(fila, ColTarea::Cantidad).trimmed().isEmpty()) {
            const Valor minutos = tarea.Fields(QStringLiteral("HorasEstimadas")).Value();
            QString horas = ModGlobal::MinutosAHoras(Valor(minutos.CLng()));
            // Decimal hours under one hour keep their leading zero ("0.75").
            if (horas.startsWith(u'.'))
                horas.prepend(u'0');
            g.setTextMatrix(fila, ColTarea::Cantidad, horas);
        }
    }
    // Unlike the filling above, this also runs in the final validation, and it covers a DatosTarea
    // callback that leaves the cell blank. A text already there is kept.
    if (g.TextMatrix(fila, ColTarea::ObservAdic).trimmed().isEmpty())
        g.setTextMatrix(fila, ColTarea::ObservAdic, textoColumna(tarea, "descripcionadicional"));
    // The setting is compared without regard to case or outer blanks, so " si " turns it on. The
    // task's own flag is read only after that test passes. The dialog runs before the
    // recalculation because it writes to the current row.
    if (ajusteTareas(v, QStringLiteral("DatosAdicionalesTareasVadoza"))
                .trimmed()
                .compare(u"SI", Qt::CaseInsensitive) == 0 &&
        ToziJix2::ValorNoNulo(tarea.Fields(QStringLiteral("pidedatosadic")).Value()).CBool() &&
        !v.f.mValidacionFinal && l.DatosAdic)
        l.DatosAdic(codigo, tarea);
    recalculaTarea(v, l, codigo);
    // The document total counts the line being accepted: its code cell holds the code the editor
    // is about to leave there.
    if (g.TextMatrix(fila, ColTarea::Codigo).trimmed().isEmpty())
        g.setTextMatrix(fila, ColTarea::Codigo, codigo);
    totalDocumento(v, l);
}

// The text is turned into minutes and rounded before the check, so anything worth under half a
// minute counts as zero and is refused, leaving the cell and totals untouched. The cell receives
// the hours as typed, not the rounded minutes.
void ramaHoras(LlamadaCampo &c, const LineasValidacion &l)
{
    ValidacionCampos &v = c.validacion;
    GrillaFlex &g = *l.MSFlexGrid1;
    const QString horas = c.valores.ValorCampo;
    const double minutos = std::nearbyint(ModGlobal::HorasAMinutos(horas));
    if (minutos <= 0)
        c.rechazar(QStringLiteral("La cantidad de horas debe ser mayor a cero"));
    g.setTextMatrix(g.Row(), ColTarea::Cantidad, horas);
    recalculaTarea(v, l, g.TextMatrix(g.Row(), ColTarea::Codigo));
    totalDocumento(v, l);
}

// Takes the typed hour rate to its amount without VAT, stores that on the line, and only then
// recalculates the line and the document total, since each step uses the result of the one before.
void ramaValorHora(LlamadaCampo &c, const LineasValidacion &l)
{
    ValidacionCampos &v = c.validacion;
    GrillaFlex &g = *l.MSFlexGrid1;
    const int fila = g.Row();
    const Moneda importe = ToziJix2::TextoAMoneda(c.valores.ValorCampo);
    // An empty exempt cell reads as not exempt.
    const QString celdaExento = g.TextMatrix(fila, ColTarea::Exento).trimmed();
    // Either source is enough: a cell holding "1" exempts the line even with the box clear, and a
    // ticked box exempts it even when the cell holds "0". The blank test comes first so that an
    // empty text never reaches CInt.
    const bool exento = (!celdaExento.isEmpty() && Valor(celdaExento).CInt() != 0) ||
                        valorCaja(l.ChkServiciosExentos, v.f.ChkServiciosExentos) == 1;
    QString letra = letraDocumento(v);
    const Moneda sinIva = totalesDe(l).ImporteSinIvaSegunLetra(
        importe, letra, false, exento, ToziJix2::TextoADoble(g.TextMatrix(fila, ColTarea::TasaIVA)));
    g.setTextMatrix(fila, ColTarea::ImporteSinIVA, Valor(sinIva).texto());
    recalculaTarea(v, l, g.TextMatrix(fila, ColTarea::Codigo));
    totalDocumento(v, l);
}

// ---- Other-concept cells ------------------------------------------------------------------------

void ramaOCDescripcion(LlamadaCampo &c, const LineasValidacion &l)
{
    GrillaFlex &g = *l.MSFlexGrid3;
    const int fila = g.Row();
    QString detalle = c.valores.ValorCampo;
    // An emptied detail removes the whole line, amounts included, so the total is recomputed at
    // once, except during the final validation.
    if (detalle.isEmpty()) {
        limpiaFila(g, fila);
        if (!c.validacion.f.mValidacionFinal)
            totalDocumento(c.validacion, l); // the line's amount left the document
        return;
    }
    // A detail may arrive with its account between two pairs of character 0xFF. With # standing
    // for that character, "##4110##Flete" puts "4110" in the account cell and "4110  Flete" in the
    // detail, each mark becoming a blank before the ends are trimmed.
    const QChar marca(0xFF);
    if (detalle.size() >= 2 && detalle[0] == marca && detalle[1] == marca) {
        // The search starts after the opening pair, so that pair is not taken for the closing one.
        // Without a closing pair the error leaves before any cell is written.
        const int fin = detalle.indexOf(QString(2, marca), 2);
        if (fin < 0)
            throw ErrorVB(5, QStringLiteral("Llamada a procedimiento o argumento no válidos"));
        g.setTextMatrix(fila, ColOtroConcepto::Cuenta, detalle.mid(2, fin - 2));
        detalle = detalle.replace(marca, u' ').trimmed();
        g.setTextMatrix(fila, ColOtroConcepto::Detalle, detalle);
        // The editor gets the cleaned text too, so that the marks do not come back from it.
        c.control.setText(detalle);
    }
    QString medio;
    // The word before the first blank is tried as an account code: "4110  Flete" looks up "4110".
    // Starting at position 1 keeps a leading blank from giving an empty code. A detail of one word
    // is not looked up and leaves the payment kind blank.
    const int blanco = detalle.indexOf(u' ', 1);
    if (blanco > 0) {
        ADODB::Recordset rs;
        QString sql = QStringLiteral("SELECT MedioDePago FROM MA_CUENTAS WHERE LTRIM(RTRIM(Codigo)) = ?");
        gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(detalle.left(blanco))});
        if (rs.State() == ADODB::adStateOpen && !rs.Eof())
            medio = textoColumna(rs, "MedioDePago").trimmed();
    }
    // For a perception the rate cell holds "-1" as a mark, not as a percentage, and the kind cell
    // holds RB, RG or RI as read from the account. The two cells are set and cleared together.
    if (esPercepcion(medio)) {
        g.setTextMatrix(fila, ColOtroConcepto::TasaIVA, QStringLiteral("-1"));
        g.setTextMatrix(fila, ColOtroConcepto::Clase, medio);
    } else if (esPercepcion(g.TextMatrix(fila, ColOtroConcepto::Clase))) {
        // The line no longer names a perception account: its marks go. The card surcharge's own
        // mark (column 6 without a kind) stays.
        g.setTextMatrix(fila, ColOtroConcepto::Clase, QString());
        g.setTextMatrix(fila, ColOtroConcepto::TasaIVA, QString());
    }
}

// The typed amount is already without VAT and goes in unchanged. The line is recalculated even in
// the final validation; only the document total is left out then.
void ramaOCImporteSinIva(LlamadaCampo &c, const LineasValidacion &l)
{
    GrillaFlex &g = *l.MSFlexGrid3;
    const QString importe = c.valores.ValorCampo;
    g.setTextMatrix(g.Row(), ColOtroConcepto::ImporteSinIVA, importe);
    recalculaConcepto(c.validacion, l);
    detallePorOmision(l, importe);
    // The form's total follows the line, as it follows an article's or a task's.
    if (!c.validacion.f.mValidacionFinal)
        totalDocumento(c.validacion, l);
}

void ramaOCImporte(LlamadaCampo &c, const LineasValidacion &l)
{
    ValidacionCampos &v = c.validacion;
    // The final validation leaves this cell alone, so the stored amount without VAT is not derived
    // a second time from the one shown.
    if (v.f.mValidacionFinal)
        return;
    GrillaFlex &g = *l.MSFlexGrid3;
    const int fila = g.Row();
    const QString importe = c.valores.ValorCampo;
    // The formatted text is for display only; the amount without VAT below is computed from what
    // was typed, so the formatting cannot alter it.
    g.setTextMatrix(fila, ColOtroConcepto::Importe, ModGlobal::FmtMoneda(Valor(importe), -1));
    QString letra = letraDocumento(v);
    // The rate passed is 0 because this grid's rate cell may hold the perception mark; a task line
    // passes its own rate instead.
    const Moneda sinIva =
        totalesDe(l).ImporteSinIvaSegunLetra(ToziJix2::TextoAMoneda(importe), letra, false,
                                             valorCaja(l.ChkOtrosExentos, v.f.ChkOtrosExentos) == 1, 0);
    g.setTextMatrix(fila, ColOtroConcepto::ImporteSinIVA, Valor(sinIva).texto());
    recalculaConcepto(v, l);
    detallePorOmision(l, importe);
    totalDocumento(v, l); // the form's total follows the line
}

} // namespace

// Each branch keeps its own copy of l, so later changes to the caller's structure are not seen.
// The grids and mCmnCptes are held as plain pointers: they must be set and must outlive the
// registered branches.
void registrarCeldasTareas(ValidacionCampos &v, const LineasValidacion &l)
{
    v.registrarRama(OrdenIdTarea, [l](LlamadaCampo &c) { ramaIdTarea(c, l); });
    v.registrarRama(OrdenHoras, [l](LlamadaCampo &c) { ramaHoras(c, l); });
    v.registrarRama(OrdenValorHora, [l](LlamadaCampo &c) { ramaValorHora(c, l); });
}

void registrarCeldasOtrosConceptos(ValidacionCampos &v, const LineasValidacion &l)
{
    v.registrarRama(OrdenOCDescripcion, [l](LlamadaCampo &c) { ramaOCDescripcion(c, l); });
    v.registrarRama(OrdenOCImporteSinIva, [l](LlamadaCampo &c) { ramaOCImporteSinIva(c, l); });
    v.registrarRama(OrdenOCImporte, [l](LlamadaCampo &c) { ramaOCImporte(c, l); });
}

// ValorHora is read first as the fallback and the class's own column then replaces it. With
// ValorHora 100 and ValorHora3 120, class "3" gives 120, or 100 if ValorHora3 cannot be read.
Moneda ValorHoraT(ADODB::Recordset &tarea, const QString &ClasePr)
{
    Moneda valor;
    auto leer = [&](const QString &campo) {
        try {
            // The assignment happens only once reading and conversion have both succeeded, so a
            // failure leaves the earlier value whole. Errors other than ErrorVB still reach the
            // caller.
            valor = ToziJix2::TextoAMoneda(ToziJix2::ValorNoNulo(tarea.Fields(campo).Value()).textoNoNulo());
        } catch (const ErrorVB &) {
            // The value read last stands.
        }
    };
    leer(QStringLiteral("ValorHora"));
    const QString clase = ClasePr.trimmed();
    // The length test keeps a text such as "25" from being taken for class 2; it stays on
    // ValorHora, as do "9" and a blank class.
    if (clase == u"0")
        leer(QStringLiteral("Costo"));
    else if (clase == u"1")
        leer(QStringLiteral("ValorHora"));
    else if (clase.size() == 1 && clase[0] >= u'2' && clase[0] <= u'8')
        leer(QStringLiteral("ValorHora") + clase);
    return valor;
}

void DatosTarea(GrillaFlex &MSFlexGrid1, int fila, ADODB::Recordset &tarea, const QString &ClasePr)
{
    // One rate feeds two cells: formatted for display and as plain text for the calculation.
    // Totals are not touched here, so the caller must recalculate the line afterwards, as
    // ramaIdTarea does.
    const Moneda valor = ValorHoraT(tarea, ClasePr);
    MSFlexGrid1.setTextMatrix(fila, ColTarea::Descripcion, textoColumna(tarea, "Descripcion").trimmed());
    MSFlexGrid1.setTextMatrix(fila, ColTarea::Importe, ModGlobal::FmtMoneda(Valor(valor), -1));
    MSFlexGrid1.setTextMatrix(fila, ColTarea::CuentaContable, textoColumna(tarea, "CuentaContable"));
    MSFlexGrid1.setTextMatrix(fila, ColTarea::ImporteSinIVA, Valor(valor).texto());
    const bool exento = ToziJix2::ValorNoNulo(tarea.Fields(QStringLiteral("Exento")).Value()).CBool();
    MSFlexGrid1.setTextMatrix(fila, ColTarea::Exento, exento ? QStringLiteral("1") : QStringLiteral("0"));
    // A task without a rate of its own (Null) reads 0.
    MSFlexGrid1.setTextMatrix(fila, ColTarea::TasaIVA,
                              Valor(ToziJix2::TextoADoble(textoColumna(tarea, "TasaIVA"))).texto());
    if (MSFlexGrid1.TextMatrix(fila, ColTarea::ObservAdic).trimmed().isEmpty())
        MSFlexGrid1.setTextMatrix(fila, ColTarea::ObservAdic, textoColumna(tarea, "descripcionadicional"));
}

// Rows are read from 1, leaving row 0 out. A line with a blank detail or a zero amount does not
// count, even if it carries the account. Cuenta is compared as given while the cell is trimmed, so
// it must come without outer blanks.
bool ExisteCuentaEnConceptos(const GrillaFlex &MSFlexGrid3, const QString &Cuenta)
{
    for (int fila = 1; fila < MSFlexGrid3.Rows(); ++fila) {
        if (MSFlexGrid3.TextMatrix(fila, ColOtroConcepto::Detalle).trimmed().isEmpty())
            continue;
        if (ToziJix2::TextoAMoneda(MSFlexGrid3.TextMatrix(fila, ColOtroConcepto::ImporteSinIVA)) == Moneda())
            continue;
        if (MSFlexGrid3.TextMatrix(fila, ColOtroConcepto::Cuenta)
                .trimmed()
                .compare(Cuenta, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace Ventas
