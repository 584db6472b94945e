// AreaLineas: moving on after a cell editor was accepted or left, the line limit at the end of a
// grid, and the unit equivalence of an articles line.

#include "db/condicion.h"
#include "document/grilla/area_lineas.h"
#include "document/grilla/area_lineas_interno.h"
#include "document/grilla/columnas_grilla.h"
#include "document/servicios/modglobal_tareas.h"
#include "platform/teclas_vb.h"
#include "platform/tozijix2.h"
#include "platform/ui/dialogos.h"
#include "startup/carga_configuracion.h"

using AreaLineasInterno::ColorAbierta;
using AreaLineasInterno::ColorBloqueada;
using AreaLineasInterno::esGenerico;
using AreaLineasInterno::igualRecortados;

namespace {

using TeclasVB::TeclaAbajo;
using TeclasVB::TeclaArriba;
using TeclasVB::TeclaEnter;
using TeclasVB::TeclaEscape;

// The number a cell's text holds, 0 when it holds none.
double numeroCelda(const GrillaFlex &g, int fila, int col)
{
    return ToziJix2::TextoANumero(g.TextMatrix(fila, col).trimmed());
}

// Read as Moneda, so a blank or zero price can be compared with Moneda() in the price rules.
Moneda importeCelda(const GrillaFlex &g, int fila, int col)
{
    return ToziJix2::TextoAImporte(g.TextMatrix(fila, col).trimmed());
}

// The unit is the timber trade's unit of strips or of sheets.
bool esTiraOHoja(const QString &unidad)
{
    return igualRecortados(unidad, ModGlobal::gMadTiras) || igualRecortados(unidad, ModGlobal::gMadHojas);
}

} // namespace

// The limit is appended to the fixed text, so a limit of 20 ends the message with 20.
QString AreaLineas::MensajeLimiteLineas(std::int16_t limite)
{
    return QStringLiteral("No se pueden agregar lineas porque superarían a las autorizadas en Confuiguración "
                          "de Comprobantes ") +
           QString::number(limite);
}

// Decided by the text shown in the document type combo, in any letter case: changing that text
// changes the rule. It lifts the line limit in pasoSiguienteFila and closes the Otros grid to the
// row keys in MsflexKey.
bool AreaLineas::esPorCuentaYOrden()
{
    return m_anfitrion.TextoCmbTC().contains(u"Factura por Cuenta y Orden", Qt::CaseInsensitive);
}

// Asks whether one more line fits, counting over the three grids together. The result does not
// depend on avisar, which only decides whether the operator is told.
bool AreaLineas::cabeOtraLinea(bool conAnteriores, bool avisar)
{
    // Both start at 0 and are filled by the validation. If it fails without giving a limit, limite
    // stays 0 and no message about a limit appears. With a limit of 20 and 20 lines used, 20 + 1 >
    // 20 shows it.
    std::int16_t limite = 0;
    std::int16_t usadas = 0;
    const bool cabe =
        cmn().ValidaCantidadLineasCpte(m_anfitrion.FNTC(), m_anfitrion.Letra().trimmed(), &MSFlexGrid1,
                                       &MSFlexGrid2, &MSFlexGrid3, limite, usadas, 1, conAnteriores);
    // A failed look-up was already told by the data layer; only a limit reached is told here.
    if (!cabe && avisar && limite > 0 && usadas + 1 > limite)
        Dialogos::MsgBox(MensajeLimiteLineas(limite), vbOKOnly + vbQuestion,
                         QStringLiteral("Aviso al Operador!!!"));
    return cabe;
}

// Moves to the next line, adding one at the end of the grid when allowed. False means the current
// cell moved; true means no line could be added, and EditKeyCode then leaves without its closing
// steps.
bool AreaLineas::pasoSiguienteFila(GrillaFlex &g, int KeyCode)
{
    if (g.Row() < g.Rows() - 1) {
        g.setRow(g.Row() + 1);
        // Down keeps the column in an existing line, while Enter starts it at column 0. A line
        // added below starts at column 0 for both keys.
        if (KeyCode != TeclaAbajo)
            g.setCol(0);
        return false;
    }
    if (mLineasBloqueadas)
        return true;
    // Documents on behalf of third parties grow without the line limit.
    if (!esPorCuentaYOrden() && !cabeOtraLinea(LineasAnteriores != 0, mAvisaLimiteAlFinal))
        return true;
    // The grid must grow before the row is set, since the last valid row is Rows() - 1. With 5
    // rows the last is 4; after growing to 6, the new line is row 5.
    g.setRows(g.Rows() + 1);
    g.setRow(g.Rows() - 1);
    g.setCol(0);
    return false;
}

// Carries out the move the host chose in place of the area's own rules. The result has the meaning
// it has in pasoSiguienteFila, the only branch that can give true.
bool AreaLineas::movimientoDelAnfitrion(GrillaFlex &g, const AnfitrionAreaLineas::Movimiento &m, int KeyCode)
{
    using M = AnfitrionAreaLineas::Movimiento;
    switch (m.clase) {
    case M::Columna:
        g.setCol(m.columna);
        return false;
    case M::SiguienteLinea:
        // Down is passed on as Enter, so that the next line starts at column 0 instead of keeping
        // the column.
        return pasoSiguienteFila(g, KeyCode == TeclaAbajo ? TeclaEnter : KeyCode);
    case M::FilaArriba:
        g.subirUnaFila();
        return false;
    case M::FilaAbajo:
        g.bajarUnaFila();
        return false;
    case M::Quedarse:
    // EditKeyCode handles Propio before calling here, so in that path this case is not reached.
    case M::Propio:
        return false;
    }
    return false;
}

// Outside the timber trade the quantity follows the code. Within it, an article that asks for
// dimensions stops first at a missing thickness, then at a missing width, and only then at the
// unit: thickness 2 with a blank width goes to Ancho.
void AreaLineas::pasoDespuesDelCodigo(GrillaFlex &g)
{
    const int fila = g.Row();
    if (!ModGlobal::gMaderera) {
        g.setCol(ColArticulo::Cantidad);
        return;
    }
    if (g.TextMatrix(fila, ColArticulo::PideMedidas).trimmed() != u"1")
        g.setCol(ColArticulo::Unidad);
    else if (numeroCelda(g, fila, ColArticulo::Espesor) == 0)
        g.setCol(ColArticulo::Espesor);
    else if (numeroCelda(g, fila, ColArticulo::Ancho) == 0)
        g.setCol(ColArticulo::Ancho);
    else
        g.setCol(ColArticulo::Unidad);
}

// The order matters: an equivalent unit that differs from the line's unit is settled before any
// price. Next, in the timber trade, comes a length still at 0 for strips or sheets, and otherwise
// the price unit.
void AreaLineas::pasoPrecio(GrillaFlex &g)
{
    const int fila = g.Row();
    const QString unidad = g.TextMatrix(fila, ColArticulo::Unidad);
    if (mConfirmaUDEquiv && !igualRecortados(g.TextMatrix(fila, ColArticulo::UnidadEquiv), unidad))
        g.setCol(ColArticulo::CantidadEquiv);
    else if (ModGlobal::gMaderera)
        g.setCol(numeroCelda(g, fila, ColArticulo::Largo) == 0 && esTiraOHoja(unidad)
                     ? ColArticulo::Largo
                     : ColArticulo::UnidadPrecio);
    else
        g.setCol(ColArticulo::PrecioUnitario);
}

// Chooses the cell after the quantity. A line without a price goes on to pasoPrecio whatever the
// rights; a priced one offers the discount, then the price, as the rights allow, and with neither
// right moves straight to the next line.
bool AreaLineas::reglaCantidad(GrillaFlex &g, int KeyCode)
{
    const int fila = g.Row();
    const Moneda precio = importeCelda(g, fila, ColArticulo::PrecioUnitario);
    if (precio == Moneda()) {
        pasoPrecio(g);
    } else if (mVadozaModificaDescuento) {
        g.setCol(ColArticulo::PorcDto);
    } else if (mVadozaModificaPrecio) {
        pasoPrecio(g);
    } else {
        return pasoSiguienteFila(g, KeyCode);
    }
    if (mInsertandoSeleccionMultiple && pasoSiguienteFila(g, KeyCode))
        return true;
    // A user without the price right passes over the prices, but not over a length to enter.
    if (g.Col() != ColArticulo::Largo && !mModificaPrecio && pasoSiguienteFila(g, KeyCode))
        return true;
    // Uses the row taken on entry: the moves above may already have made another line current, and
    // the quantity belongs to the one just left.
    CalculaCantidadEquiv(fila);
    return false;
}

// The column order of an articles line. True makes EditKeyCode skip pasosDeCierre.
bool AreaLineas::reglasArticulos(GrillaFlex &g, int KeyCode)
{
    // The arrows are handled before the column rules and return true even when the row moved, so
    // they neither scroll the grid nor refresh the total here.
    if (KeyCode == TeclaAbajo) {
        pasoSiguienteFila(g, KeyCode);
        return true;
    }
    // Row 0 is the header, so Up stops at row 1.
    if (KeyCode == TeclaArriba) {
        if (g.Row() > 1)
            g.setRow(g.Row() - 1);
        return true;
    }

    const int fila = g.Row();
    auto celda = [&](int c) { return g.TextMatrix(fila, c).trimmed(); };
    // The depot comes before the price list, and the given column is used only when neither is
    // asked for per line.
    auto aDepositoListaO = [&](int otra) {
        if (mPideDepositoEnCptes)
            g.setCol(ColArticulo::Deposito);
        else if (mListaPreciosPorItem)
            g.setCol(ColArticulo::Lista);
        else
            g.setCol(otra);
    };
    auto aPrecio = [&] {
        g.setCol(ModGlobal::gMaderera ? ColArticulo::UnidadPrecio : ColArticulo::PrecioUnitario);
    };

    switch (g.Col()) {
    case ColArticulo::Codigo:
        // A generic code goes to its description first; the depot and list are then reached from
        // the Descripcion case.
        if (esGenerico(celda(ColArticulo::Codigo))) {
            g.setCol(ColArticulo::Descripcion);
            return false;
        }
        if (mPideDepositoEnCptes)
            g.setCol(ColArticulo::Deposito);
        else if (mListaPreciosPorItem)
            g.setCol(ColArticulo::Lista);
        else
            pasoDespuesDelCodigo(g);
        // Barcode entry: an article without serial numbers is complete with its code.
        if (m_anfitrion.CodigoBarra() && celda(ColArticulo::PideSerie) != u"-1")
            return pasoSiguienteFila(g, KeyCode);
        return false;
    case ColArticulo::Descripcion:
        aDepositoListaO(ColArticulo::Cantidad);
        return false;
    case ColArticulo::Lista:
        if (mListaPreciosPorItem)
            pasoDespuesDelCodigo(g);
        return false;
    case ColArticulo::Ancho:
        g.setCol(ColArticulo::Unidad);
        return false;
    case ColArticulo::Unidad:
        CalculaCantidadEquiv();
        if (ModGlobal::gMaderera) {
            // The length of strips and sheets of an article that asks for dimensions is typed.
            const bool abierta =
                celda(ColArticulo::PideMedidas) == u"1" && esTiraOHoja(celda(ColArticulo::Unidad));
            g.setCol(ColArticulo::Largo);
            // The colour applies to the current cell, which is why the column passes through Largo
            // before settling on Cantidad.
            g.setCellForeColor(abierta ? ColorAbierta : ColorBloqueada);
        }
        g.setCol(ColArticulo::Cantidad);
        return false;
    case ColArticulo::Deposito:
        g.setCol(mListaPreciosPorItem ? ColArticulo::Lista : ColArticulo::Cantidad);
        return false;
    case ColArticulo::Cantidad:
        return reglaCantidad(g, KeyCode);
    case ColArticulo::Largo:
        // Without the price right the line ends here. This is the length that reglaCantidad still
        // let such a user enter.
        if (!mModificaPrecio)
            return pasoSiguienteFila(g, KeyCode);
        aPrecio();
        return false;
    case ColArticulo::UnidadEquiv:
        CalculaCantidadEquiv();
        g.setCol(ColArticulo::CantidadEquiv);
        return false;
    case ColArticulo::CantidadEquiv:
        aPrecio();
        return false;
    case ColArticulo::PorcDto:
        // A price of zero can be entered even without the right to change prices; a priced line
        // needs that right, or the discount ends it.
        if (importeCelda(g, fila, ColArticulo::PrecioUnitario) == Moneda() || mVadozaModificaPrecio) {
            g.setCol(ColArticulo::PrecioUnitario);
            return false;
        }
        return pasoSiguienteFila(g, KeyCode);
    case ColArticulo::ImporteUnidad:
    case ColArticulo::PrecioUnitario:
    case ColArticulo::Total:
        return pasoSiguienteFila(g, KeyCode);
    case ColArticulo::Impuestos:
    case ColArticulo::ITC:
        return false;
    default:
        g.setCol(g.Col() + 1);
        return false;
    }
}

// Scrolls by one row when the current cell ends below the grid: a height of 3000 with a cell top
// of 2900 and height of 240 gives 3140, so it scrolls. The total is a separate step, so an error
// the trap passes over while scrolling does not prevent its refresh.
void AreaLineas::pasosDeCierre(GrillaFlex &g)
{
    ModGlobal::TrampaErrores t = trampa(QStringLiteral("EditKeyCode"));
    t.paso([&] {
        if (g.Height() < g.CellTop() + g.CellHeight())
            g.setTopRow(g.TopRow() + 1);
    });
    if (t.abandonada())
        return;
    t.paso([&] { m_anfitrion.RefrescaTotal(); });
}

// Handles the key that ends a cell's edit: Escape only returns to the grid, while Enter, Up and
// Down also move on, by the host's choice or by the rules of the grid's type.
void AreaLineas::EditKeyCode(GrillaFlex &grilla, EditorCelda &editor, std::int16_t &KeyCode,
                             std::int16_t Shift)
{
    (void)Shift;
    if (!mEditaGrillaArticulos)
        return;
    ModGlobal::TrampaErrores t = trampa(QStringLiteral("EditKeyCode"));
    const int tecla = KeyCode;
    bool volver = false;

    if (tecla == TeclaEscape) {
        // Hidden before the grid gets the focus: the text is dropped, the cell keeps its own.
        t.paso([&] {
            editor.setVisible(false);
            if (&editor == &txtEdit2)
                PicCalc.Visible = false;
        });
        t.paso([&] { FocoEnGrilla(grilla); });
    } else if (tecla == TeclaEnter || tecla == TeclaArriba || tecla == TeclaAbajo) {
        // Focus returns before any move, while the edited cell is still the current one.
        t.paso([&] { FocoEnGrilla(grilla); });
        t.paso([&] {
            const AnfitrionAreaLineas::Movimiento propio = m_anfitrion.MovimientoTrasEntrada(grilla, tecla);
            if (propio.clase != AnfitrionAreaLineas::Movimiento::Propio) {
                volver = movimientoDelAnfitrion(grilla, propio, tecla);
                // Leaves only this step; volver carries the outcome to the check after it.
                return;
            }
            switch (tipoDe(grilla)) {
            case Tipo::Tareas:
                if (grilla.Col() == ColTarea::Codigo) {
                    // The quantity is offered only for a task code whose amount may be changed. A
                    // blank code goes to the next line.
                    const QString codigo = grilla.TextMatrix(grilla.Row(), ColTarea::Codigo).trimmed();
                    if (!codigo.isEmpty() && ModGlobal::PuedeModificarImporte(codigo))
                        grilla.setCol(ColTarea::Cantidad);
                    else
                        volver = pasoSiguienteFila(grilla, tecla);
                } else if (grilla.Col() == ColTarea::Importe || grilla.Col() == ColTarea::Total) {
                    volver = pasoSiguienteFila(grilla, tecla);
                } else {
                    grilla.setCol(grilla.Col() + 1);
                }
                break;
            case Tipo::Otros:
                if (grilla.Col() == ColOtroConcepto::ImporteSinIVA ||
                    grilla.Col() == ColOtroConcepto::Importe)
                    volver = pasoSiguienteFila(grilla, tecla);
                else
                    grilla.setCol(grilla.Col() + 1);
                break;
            case Tipo::Articulos:
                volver = reglasArticulos(grilla, tecla);
                break;
            case Tipo::Otra:
                break;
            }
        });
    }
    if (volver || t.abandonada())
        return;
    // Escape, and any key without a branch above, also ends here, so the total is refreshed for
    // them too.
    pasosDeCierre(grilla);
}

// Fills the equivalent quantity of a line of the articles grid; a negative Fila means the current
// row. The coefficient is sought from unit to equivalent, then the other way round.
void AreaLineas::CalculaCantidadEquiv(int Fila)
{
    if (!mConfirmaUDEquiv)
        return;
    GrillaFlex &g = MSFlexGrid2;
    const int fila = Fila < 0 ? g.Row() : Fila;
    // The values in the form the table keeps its codes; they enter the conditions bound.
    const QString articulo =
        ToziJix2::CodigoFormateado(g.TextMatrix(fila, ColArticulo::Codigo), ToziJix2::AnchoCodigoArticulo);
    const QString unidad = ToziJix2::CodigoFormateado(g.TextMatrix(fila, ColArticulo::Unidad));
    const QString equivalente = ToziJix2::CodigoFormateado(g.TextMatrix(fila, ColArticulo::UnidadEquiv));
    auto coeficiente = [&](const QString &desde, const QString &hasta) {
        const Condicion condicion(QStringLiteral(" idarticulo = ? and idunidad = ? and idunidad_equiv= ?"),
                                  {Valor(articulo), Valor(desde), Valor(hasta)});
        return gDB_Dll()
            .DatosTabla(QStringLiteral("s_ta_equiv"), articulo, QStringLiteral("Coeficiente"),
                        QStringLiteral("idarticulo"), Valor(8), condicion)
            .textoNoNulo();
    };

    QString texto = coeficiente(unidad, equivalente);
    bool inversa = false;
    if (texto.isEmpty()) {
        texto = coeficiente(equivalente, unidad);
        // A coefficient found in the opposite direction divides instead of multiplying: quantity
        // 10 with 2.5 gives 25 directly and 4 inversely. mCoeficienteEquiv keeps 2.5 in both
        // cases.
        inversa = true;
    }
    mCoeficienteEquiv = ToziJix2::TextoAImporte(texto);
    const Moneda cantidad = importeCelda(g, fila, ColArticulo::Cantidad);
    // Tested before the inverse branch, so the division never meets a zero. With no coefficient in
    // either direction 1 is used, and the equivalent quantity equals the quantity.
    if (mCoeficienteEquiv == Moneda()) {
        mCoeficienteEquiv = Moneda(1);
    } else if (inversa) {
        g.setNumero(fila, ColArticulo::CantidadEquiv, cantidad.aDouble() / mCoeficienteEquiv.aDouble());
        return;
    }
    g.setNumero(fila, ColArticulo::CantidadEquiv, (cantidad * mCoeficienteEquiv).aDouble());
}
