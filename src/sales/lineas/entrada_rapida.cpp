/*
 * Turns Enter in the code, quantity and price boxes into article lines on the last row of the
 * grid. Each key handler points the grid at that row, has the host validate the box and reads the
 * outcome from the line area's mHayError. The code handler calls the quantity handler itself, so
 * one Enter can carry a line through to confirmaLinea, which opens the next empty row. Focus moves
 * go through enfocar, whose handlers may move the focus again. On tickets with price confirmation
 * the price handler also stores the price in the price list.
 */
#include "sales/lineas/entrada_rapida.h"

#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "platform/teclas_vb.h"
#include "platform/trampa.h"
#include "platform/ui/dialogos.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/soporte_ventas.h"
#include "startup/arranque.h"

namespace Ventas {

namespace {

using AyudasVentas::Blanco;
using AyudasVentas::Negro;
using TeclasVB::TeclaEnter;
// A price text of this length or longer is not copied to the grid cell by TxtAux3_KeyPress;
// "1234567890.12" already has 13 characters.
constexpr int LargoPrecioMaximo = 13;

using AyudasVentas::igual;

// The codes of an article typed by hand: they ask for a description and raise no warning when the
// price is missing.
bool esManual(const QString &codigo)
{
    return codigo == u"*" || codigo == u"**" || codigo == u"***";
}

// A scanned code: 13 characters, or "-" and 13.
bool formaCodigoBarra(const QString &codigo)
{
    // Only the length and the leading "-" are tested, so a 13-character code with letters counts
    // as scanned too.
    return codigo.size() == 13 || (codigo.size() == 14 && codigo.startsWith(u'-'));
}

using AyudasVentas::trampaIgnorando;

} // namespace

const QString EntradaRapida::Label6 = QStringLiteral("  CODIGO") + QString(11, u' ') +
                                      QStringLiteral("DESCRIPCION") + QString(60, u' ') +
                                      QStringLiteral("CANTIDAD  PRECIO");

EntradaRapida::EntradaRapida(AnfitrionEntradaRapida &anfitrion, AreaLineas &area, ClsCmnCptes &cmn)
    : m_anfitrion(anfitrion), m_area(area), m_cmn(cmn)
{
    // Quantity and price start with the same DataField; the key handlers apply the properties of
    // the right column before they validate.
    TxtAux1.setProperty("DataField", QStringLiteral("codigo"));
    TxtAux2.setProperty("DataField", QStringLiteral("Cantidad"));
    TxtAux3.setProperty("DataField", QStringLiteral("Cantidad"));
    for (EditorCelda *c : {&TxtAux1, &TxtAux2, &TxtAux3})
        c->setVisible(true);
}

// The row of the line being entered. The handlers set it again before they write, because the
// grid's current row may have moved meanwhile.
int EntradaRapida::ultimaFila() const
{
    return m_area.MSFlexGrid2.Rows() - 1;
}

void EntradaRapida::colorFoco(EditorCelda &caja)
{
    caja.BackColor = ModGlobal::gColorFondoFoco;
    caja.ForeColor = ModGlobal::gColorLetraFoco;
}

void EntradaRapida::blanco(EditorCelda &caja)
{
    caja.BackColor = Blanco;
    caja.ForeColor = Negro;
}

void EntradaRapida::validar(EditorCelda &caja)
{
    // Cleared first so that the box is validated as typed input and not as an automatic load, and
    // again afterwards so that nothing the validation leaves in the flag reaches the next entry.
    m_area.mCargaAutomatica = false;
    m_anfitrion.CampoValida(caja);
    m_area.mCargaAutomatica = false;
}

void EntradaRapida::Inicializa()
{
    for (EditorCelda *c : {&TxtAux1, &TxtAux2, &TxtAux3})
        c->setText(QString());
    LblDescAux.clear();
    blanco(TxtAux1);
    blanco(TxtAux2);
}

void EntradaRapida::enfocar(CajaRapida caja)
{
    const CajaRapida antes = m_foco;
    // Asking for the box that already has the focus only tells the host. No handler runs, so
    // colours, grid row and mCampoActivo stay as they are.
    if (antes == caja) {
        m_anfitrion.DarFoco(caja);
        return;
    }
    switch (antes) {
    case CajaRapida::Codigo:
        TxtAux1_LostFocus();
        break;
    case CajaRapida::Cantidad:
        TxtAux2_LostFocus();
        break;
    case CajaRapida::Precio:
        TxtAux3_LostFocus();
        break;
    case CajaRapida::Ninguna:
        break;
    }
    // Set before the focus handler runs, because that handler may call enfocar again. With an
    // empty code, enfocar(Cantidad) enters TxtAux2_GotFocus, which asks for Codigo; the inner call
    // must find Cantidad here to run its leave handler, and the focus ends on Codigo.
    m_foco = caja;
    m_anfitrion.DarFoco(caja);
    switch (caja) {
    case CajaRapida::Codigo:
        TxtAux1_GotFocus();
        break;
    case CajaRapida::Cantidad:
        TxtAux2_GotFocus();
        break;
    case CajaRapida::Precio:
        TxtAux3_GotFocus();
        break;
    case CajaRapida::Ninguna:
        break;
    }
}

// ---- Focus ----------------------------------------------------------------------------------------

void EntradaRapida::TxtAux1_GotFocus()
{
    auto t = trampaIgnorando("TxtAux1_GotFocus");
    // Each paso is one unit: a failure skips the rest of its own block, and the next paso still
    // runs. Statements that depend on each other belong in the same block.
    t.paso([&] {
        m_anfitrion.ConsultaHabilitada(true);
        m_anfitrion.GrabarHabilitado(true);
    });
    t.paso([&] { colorFoco(TxtAux1); });
    t.paso([&] { TxtAux1.setSelStart(0); });
    t.paso([&] {
        TxtAux2.BackColor = Blanco;
        TxtAux3.BackColor = Blanco;
    });
    // Validation works on the grid's current row, so entering the code box brings the grid back to
    // the last one.
    t.paso([&] {
        GrillaFlex &g = m_area.MSFlexGrid2;
        g.setRow(ultimaFila());
        g.setCol(ColArticulo::Codigo);
    });
    t.paso([&] { m_cmn.TextPropiedades(&TxtAux1, ColArticulo::Codigo); });
    t.paso([&] { m_area.mCampoActivo = &TxtAux1; });
}

void EntradaRapida::TxtAux1_LostFocus()
{
    blanco(TxtAux1);
}

void EntradaRapida::TxtAux2_GotFocus()
{
    auto t = trampaIgnorando("TxtAux2_GotFocus");
    t.paso([&] { m_anfitrion.ConsultaHabilitada(false); });
    t.paso([&] { colorFoco(TxtAux2); });
    t.paso([&] {
        TxtAux1.BackColor = Blanco;
        TxtAux3.BackColor = Blanco;
    });
    // A quantity without a code has no line to go to, so the focus returns to the code box from
    // inside this handler.
    t.paso([&] {
        if (TxtAux1.text().trimmed().isEmpty())
            enfocar(CajaRapida::Codigo);
    });
}

void EntradaRapida::TxtAux2_LostFocus()
{
    auto t = trampaIgnorando("TxtAux2_LostFocus");
    t.paso([&] { blanco(TxtAux2); });
    t.paso([&] { m_area.PicCalc.Visible = false; });
    t.paso([&] { m_anfitrion.MuestraTotal(); });
}

void EntradaRapida::TxtAux3_GotFocus()
{
    auto t = trampaIgnorando("TxtAux3_GotFocus");
    t.paso([&] { m_anfitrion.ConsultaHabilitada(false); });
    t.paso([&] { colorFoco(TxtAux3); });
    t.paso([&] { TxtAux3.setSelStart(0); });
    t.paso([&] {
        TxtAux1.BackColor = Blanco;
        TxtAux2.BackColor = Blanco;
    });
    t.paso([&] {
        if (TxtAux1.text().trimmed().isEmpty())
            enfocar(CajaRapida::Codigo);
    });
}

// The price box is painted back white on black when it loses the focus, as the other two are.
void EntradaRapida::TxtAux3_LostFocus()
{
    blanco(TxtAux3);
}

// ---- Enter ---------------------------------------------------------------------------------------

void EntradaRapida::TxtAux1_KeyPress(std::int16_t &KeyAscii)
{
    if (KeyAscii != TeclaEnter)
        return;
    GrillaFlex &g = m_area.MSFlexGrid2;
    auto t = trampaIgnorando("TxtAux1_KeyPress");
    t.paso([&] {
        g.setRow(ultimaFila());
        g.setCol(ColArticulo::Codigo);
        // A last row that already has a code is a finished line and must not be overwritten. With
        // 5 rows and a code in row 4, the grid grows to 6 and the entry goes into row 5.
        if (!g.TextMatrix(g.Row(), ColArticulo::Codigo).trimmed().isEmpty()) {
            g.setRows(g.Rows() + 1);
            g.setRow(ultimaFila());
        }
    });
    t.paso([&] {
        // The properties put the DataField "IdArticulo" on the box; its text stays as typed.
        const QString texto = TxtAux1.text();
        m_cmn.TextPropiedades(&TxtAux1, ColArticulo::Codigo);
        TxtAux1.setText(texto);
        m_area.mCampoActivo = &TxtAux1;
    });
    // Taken before the validation, so the tests for manual and scanned codes below look at what
    // was typed even if the box text changes.
    const QString codigo = TxtAux1.text().trimmed();
    const bool barra = formaCodigoBarra(codigo);
    validar(TxtAux1);
    // The inner function lets each early return still reach the line that consumes the key.
    [&] {
        if (m_area.mHayError) {
            // Emptying the cell makes the row count as free again, so the next code reuses it
            // instead of adding another row.
            t.paso([&] { g.setTextMatrix(g.Row(), ColArticulo::Codigo, QString()); });
            t.paso([&] { enfocar(CajaRapida::Codigo); });
            return;
        }
        t.paso([&] {
            if (!esManual(codigo))
                return;
            bool cancelado = false;
            QString detalle =
                Dialogos::InputBox(QStringLiteral("INGRESE EL DETALLE"), QStringLiteral("ARTICULO MANUAL"),
                                   QString(), false, &cancelado);
            // A manual line does not stay without a description: a cancelled or empty answer is
            // replaced by this fixed text.
            if (cancelado || detalle.isEmpty())
                detalle = QStringLiteral("VSS");
            g.setTextMatrix(g.Row(), ColArticulo::Descripcion, detalle);
        });
        t.paso([&] { enfocar(CajaRapida::Cantidad); });
        t.paso([&] { m_anfitrion.MuestraDetalle(g.TextMatrix(g.Row(), ColArticulo::Descripcion)); });
        t.paso([&] { LblDescAux = g.TextMatrix(g.Row(), ColArticulo::Descripcion); });
        // TxtAux2_KeyPress reads this box to decide whether the price is missing, so it must be
        // loaded before that call.
        t.paso([&] { TxtAux3.setText(g.TextMatrix(g.Row(), ColArticulo::PrecioUnitario)); });
        bool inexistente = false;
        t.paso([&] {
            // The suffix is exactly 16 characters long, so this tests how the description ends.
            // The local flag is set first, so the line stops here even if the message or the focus
            // move fails.
            if (LblDescAux.right(16) != u" INEXISTENTE ***")
                return;
            inexistente = true;
            Dialogos::MsgBox(LblDescAux, vbCritical, QStringLiteral("AVISO AL OPERADOR"));
            enfocar(CajaRapida::Codigo);
            m_area.mHayError = true;
        });
        if (inexistente)
            return;
        bool pesable = false;
        t.paso([&] {
            // A weighable article typed by hand waits at the price box; the same article with a
            // scanned code goes on like a plain one.
            if (g.TextMatrix(g.Row(), ColArticulo::Pesable) == u"-1" && !barra) {
                pesable = true;
                enfocar(CajaRapida::Precio);
            }
        });
        if (pesable)
            return;
        t.paso([&] {
            if (TxtAux1.text().isEmpty())
                return;
            // A quantity already in the box is kept; only an empty one becomes 1.
            if (TxtAux2.text().isEmpty())
                TxtAux2.setText(QStringLiteral("1"));
            // The handler takes its key by reference and sets it to 0, so it gets a variable of
            // its own.
            std::int16_t enter = TeclaEnter;
            TxtAux2_KeyPress(enter);
        });
    }();
    KeyAscii = 0;
}

void EntradaRapida::TxtAux2_KeyPress(std::int16_t &KeyAscii)
{
    if (KeyAscii != TeclaEnter)
        return;
    auto t = trampaIgnorando("TxtAux2_KeyPress");
    [&] {
        if (TxtAux1.text().trimmed().isEmpty()) {
            t.paso([&] { enfocar(CajaRapida::Codigo); });
            return;
        }
        t.paso([&] {
            GrillaFlex &g = m_area.MSFlexGrid2;
            g.setRow(ultimaFila());
            g.setCol(ColArticulo::Cantidad);
        });
        t.paso([&] {
            // Applying the column's properties may change the box text, so the operator's entry is
            // saved and put back before it is validated.
            const QString texto = TxtAux2.text();
            m_cmn.TextPropiedades(&TxtAux2, ColArticulo::Cantidad);
            TxtAux2.setText(texto);
            m_area.mCampoActivo = &TxtAux2;
        });
        validar(TxtAux2);
        if (m_area.mHayError) {
            // A refused quantity sends the operator back to the code, except while
            // mEditaGrillaArticulos is set; then the focus is left where it is.
            if (!m_area.mEditaGrillaArticulos)
                t.paso([&] { enfocar(CajaRapida::Codigo); });
            return;
        }
        const QString codigo = TxtAux1.text().trimmed();
        // A price of 0 stops the line here. The warning is left out for manual codes and for
        // mCodPidePrecio, where a typed price is expected, but the focus goes to the price box in
        // each case.
        if (ToziJix2::ValorNumero(TxtAux3.text()) == Moneda()) {
            t.paso([&] {
                if (!igual(codigo, mCodPidePrecio) && !esManual(codigo))
                    Dialogos::MsgBox(QStringLiteral("FALTA INFORMAR EL PRECIO DEL ARTICULO..."), vbCritical,
                                     QStringLiteral("AVISO AL OPERADOR!"));
            });
            t.paso([&] { enfocar(CajaRapida::Precio); });
            return;
        }
        // The price is known but has to be confirmed, so the line is left open until Enter in the
        // price box.
        if (mConfirmaPrecio) {
            t.paso([&] { enfocar(CajaRapida::Precio); });
            return;
        }
        confirmaLinea();
    }();
    KeyAscii = 0;
}

void EntradaRapida::TxtAux3_KeyPress(std::int16_t &KeyAscii)
{
    if (KeyAscii != TeclaEnter)
        return;
    GrillaFlex &g = m_area.MSFlexGrid2;
    auto t = trampaIgnorando("TxtAux3_KeyPress");
    t.paso([&] {
        g.setRow(ultimaFila());
        g.setCol(ColArticulo::PrecioUnitario);
    });
    t.paso([&] {
        const QString texto = TxtAux3.text();
        m_cmn.TextPropiedades(&TxtAux3, ColArticulo::PrecioUnitario);
        TxtAux3.setText(texto);
        m_area.mCampoActivo = &TxtAux3;
    });
    t.paso([&] {
        // A price that is too long or not above 0 leaves the cell and the price list untouched;
        // validation below still runs and decides whether the line is accepted.
        if (TxtAux3.text().trimmed().size() >= LargoPrecioMaximo ||
            !(ToziJix2::ValorNumero(TxtAux3.text()) > Moneda()))
            return;
        const int fila = g.Row();
        g.setTextMatrix(fila, ColArticulo::PrecioUnitario, TxtAux3.text());
        // Weighable articles are kept out of the price-list memory.
        if (igual(m_anfitrion.FNTC().trimmed(), QStringLiteral("TK")) && mConfirmaPrecio &&
            g.TextMatrix(fila, ColArticulo::Pesable) != u"-1")
            MemoriaPrecio(fila);
    });
    validar(TxtAux3);
    if (!m_area.mHayError)
        confirmaLinea();
    KeyAscii = 0;
}

// The line's values are already in the grid when this runs; committing means opening an empty row
// and clearing code and quantity. The price box keeps its text until the next accepted code
// reloads it from the grid.
void EntradaRapida::confirmaLinea()
{
    GrillaFlex &g = m_area.MSFlexGrid2;
    auto t = trampaIgnorando("ConfirmaLinea");
    t.paso([&] {
        g.setRows(g.Rows() + 1);
        g.setRow(ultimaFila());
    });
    t.paso([&] {
        // CellTop and CellHeight refer to the current cell, so the new row must be selected first.
        // With a height of 3000, a top of 2900 and a cell of 240, the bottom at 3140 is out of
        // sight and the grid scrolls one row.
        if (g.Height() < g.CellTop() + g.CellHeight())
            g.setTopRow(g.TopRow() + 1);
    });
    t.paso([&] { enfocar(CajaRapida::Codigo); });
    TxtAux1.setText(QString());
    TxtAux2.setText(QString());
}

// ---- Price-list memory ---------------------------------------------------------------------------

void EntradaRapida::MemoriaPrecio(int Fila)
{
    DB_Dll &db = gDB_Dll();
    // Article and list are brought to the width of stored codes, so that the same values serve the
    // search, the INSERT and the UPDATE.
    const QString articulo = ToziJix2::FormatoCodigo(
        m_area.MSFlexGrid2.TextMatrix(Fila, ColArticulo::Codigo).trimmed(), ToziJix2::AnchoCodigoArticulo);
    const QString lista = ToziJix2::FormatoCodigo(m_anfitrion.ListaPrecios(), ToziJix2::AnchoCodigo);
    const Moneda precio = ToziJix2::ValorNumero(TxtAux3.text());
    // Without an article or a list there is no price row to keep.
    if (articulo.isEmpty() || lista.isEmpty())
        return;
    const auto informar = [](const ErrorVB &e) { Dialogos::MsgBox(e.Description, vbOKOnly); };
    ADODB::Recordset rs;
    bool hay = false;
    Valor anterior;
    try {
        QString sql = QStringLiteral(
            "SELECT * FROM V_MA_PRECIOS WHERE IDARTICULO = ? AND IDLISTA = ? AND TIPOLISTA = 'V'");
        db.AbrirRecordsetConParametros(sql, rs, {Valor(articulo), Valor(lista)});
        hay = rs.State() == ADODB::adStateOpen && !rs.Eof();
        if (hay)
            anterior = rs.Fields(QStringLiteral("PRECIO4")).Value();
        db.CierraRecordset(rs);
    } catch (const ErrorVB &e) {
        informar(e);
        // A failed read must not go on: hay could still be false, and the article would then get
        // an INSERT although a row may exist.
        return;
    }
    try {
        if (!hay) {
            // The new row keeps the confirmed price (the list would otherwise lose it).
            db.gCnn().Execute(
                QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, TIPOLISTA, IDARTICULO, NOMBRE, "
                               "CONIVA, PRECIO4) VALUES (?, 'V', ?, '', 1, ?)"),
                {Valor(lista), Valor(articulo), Valor(precio)});
        } else if (!anterior.esNull() && !anterior.esEmpty() && anterior.CCur() != precio) {
            // Reached only when the stored price has a value and differs: 100 confirmed as 120 is
            // written, 100 confirmed as 100 is not, and a Null PRECIO4 is left alone.
            db.gCnn().Execute(QStringLiteral("UPDATE V_MA_PRECIOS SET PRECIO4 = ? WHERE IDARTICULO = ? AND "
                                             "IDLISTA = ? AND TIPOLISTA = 'V'"),
                              {Valor(precio), Valor(articulo), Valor(lista)});
        }
    } catch (const ErrorVB &e) {
        informar(e);
    }
}

} // namespace Ventas
