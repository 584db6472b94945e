/*
 * Lists the variants of a parent article in a grid, takes a quantity for each through an editor
 * laid over the cell, and decides whether the total may be accepted. generar fills the grid,
 * always keeping one empty row last; the key handlers then work on the grid's current cell. The
 * editor's visibility tells whether a text is still waiting to be stored, so moves and accepting
 * go through GuardarEditor first. The quantities stay as typed text in the grid and become numbers
 * only in Total.
 */
#include "articles/side/variantes_articulo.h"

#include "db/db_dll.h"
#include "platform/ado/ado.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "util/errores.h"
#include "util/formato.h"

#include <optional>

namespace Articulos {

namespace {

QString campoVariante(ADODB::Recordset &rs, const char *campo)
{
    return rs.Fields(QLatin1String(campo)).Value().textoNoNulo();
}

// A typed quantity at four decimals; a text that is no number counts 0.
Moneda cantidadTipeada(const QString &texto)
{
    const std::optional<QString> numero = Regional::numeroInvariante(texto);
    if (!numero)
        return Moneda();
    // A text can read as a number and still be refused by Moneda; it then counts 0 as well, so
    // Total does not fail on one cell.
    try {
        return Moneda::desdeInvariante(*numero);
    } catch (const ErrorVB &) {
        return Moneda();
    }
}

} // namespace

VariantesArticulo::VariantesArticulo() : txtEdit(QStringLiteral("txtEdit"))
{
    MSFlexGrid1.setWidth(8775);
    MSFlexGrid1.setHeight(5730);
    txtEdit.BackColor = 0xD0FFFF; // light yellow: red 255, green 255, blue 208
    txtEdit.setWidth(915);
    txtEdit.setHeight(285);
    inicializaGrid();
}

void VariantesArticulo::inicializaGrid()
{
    static const char *const titulos[] = {"",    "Codigo", "Descripcion", "S/L",
                                          "T/M", "Color",  "Cantidad",    "Stock"};
    // Code and description get a width of 1 and so are practically out of sight, but they must
    // stay in the grid: the duplicate check, DblClick and the detail label read them.
    static const int anchos[] = {0, 1, 1, 400, 1200, 1600, 900, 900};
    MSFlexGrid1.Clear();
    MSFlexGrid1.setCols(ColVariantes::Columnas);
    MSFlexGrid1.setRows(2);
    MSFlexGrid1.setFixedRows(1);
    MSFlexGrid1.setFixedCols(0);
    for (int c = 0; c < ColVariantes::Columnas; ++c) {
        MSFlexGrid1.setTextMatrix(0, c, QString::fromLatin1(titulos[c]));
        MSFlexGrid1.setColWidth(c, anchos[c]);
    }
}

void VariantesArticulo::generar()
{
    // Must come before loading, because cargarArticulos appends to the last row and compares with
    // the rows already there.
    inicializaGrid();
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("cargarArticulos"));
    t.paso([&] { cargarArticulos(); });
}

QString VariantesArticulo::LetraSL(const QString &codigo)
{
    QString letra;
    // There is no break, so a later letter of the list wins: "REM|D|M|" gives "M". The bars on
    // both sides are required, so "REM|D" gives "".
    for (const char *l : {"D", "I", "H", "M", "U"})
        if (codigo.contains(u'|' + QString::fromLatin1(l) + u'|', Qt::CaseInsensitive))
            letra = QString::fromLatin1(l);
    return letra;
}

double VariantesArticulo::obtnerStock(const QString &IdArticulo)
{
    ++consultas;
    QString sql = QStringLiteral("SELECT sum(STOCK) as stock FROM STK_MA_ARTICULOS WHERE IDARTICULO = ? "
                                 "and deposito = ? group by idarticulo");
    ADODB::Recordset rs;
    gDB_Dll().AbrirRecordsetConParametros(
        sql, rs,
        {Valor(ToziJix2::CodigoFormateado(IdArticulo, ToziJix2::AnchoCodigoArticulo)),
         Valor(ToziJix2::CodigoFormateado(DepositoBuscado, ToziJix2::AnchoCodigo))});
    double stock = 0;
    // No row for this article and warehouse, or a statement that did not open, leaves 0.
    if (rs.State() == ADODB::adStateOpen && !rs.Eof()) {
        // A sum of null stocks reads 0.
        const std::optional<double> n = Regional::leerNumero(campoVariante(rs, "stock"));
        stock = n.value_or(0);
    }
    gDB_Dll().CierraRecordset(rs);
    return stock;
}

// Runs one statement for the list and one more for each variant added, so three different variants
// raise consultas by 4.
void VariantesArticulo::cargarArticulos()
{
    ++consultas;
    QString sql = QStringLiteral("SELECT * FROM V_MA_ARTICULOS WHERE LTRIM(idarticulo) like ? ESCAPE '!' "
                                 "order by idarticulo");
    ADODB::Recordset rs;
    gDB_Dll().AbrirRecordsetConParametros(
        sql, rs, {Valor(DB_Dll::TextoParaLike(pArticulo.trimmed()) + QStringLiteral("|%"))});
    if (rs.State() != ADODB::adStateOpen)
        return;
    for (; !rs.Eof(); rs.MoveNext()) {
        // The code as read goes to the stock query, while the trimmed one is shown and compared.
        const QString leido = campoVariante(rs, "IdArticulo");
        const QString C = leido.trimmed();
        bool repetido = false;
        for (int f = 1; f < MSFlexGrid1.Rows() && !repetido; ++f)
            repetido =
                MSFlexGrid1.TextMatrix(f, ColVariantes::Codigo).trimmed().compare(C, Qt::CaseInsensitive) ==
                0;
        // Codes that differ only in case or outer spaces count as the same variant; the first one
        // read stays, and no stock is asked for the repeated one.
        if (repetido)
            continue;
        const int fila = ultimaFila();
        MSFlexGrid1.setTextMatrix(fila, ColVariantes::Codigo, C);
        MSFlexGrid1.setTextMatrix(fila, ColVariantes::Descripcion,
                                  campoVariante(rs, "Descripcion").trimmed());
        MSFlexGrid1.setTextMatrix(fila, ColVariantes::Talle, campoVariante(rs, "TalleDefault").trimmed());
        MSFlexGrid1.setTextMatrix(fila, ColVariantes::Color, campoVariante(rs, "ColorDefault").trimmed());
        MSFlexGrid1.setTextMatrix(fila, ColVariantes::Cantidad, QString());
        MSFlexGrid1.setTextMatrix(fila, ColVariantes::Stock, Regional::textoDouble(obtnerStock(leido)));
        MSFlexGrid1.setTextMatrix(fila, ColVariantes::SL, LetraSL(C));
        if (ModGlobal::TextoABooleano(campoVariante(rs, "suspendido")))
            for (int c = ColVariantes::Codigo; c <= ColVariantes::Stock; ++c) {
                // The back colour belongs to the current cell, so each cell is made current in
                // turn. The current cell is therefore moved by loading, and Activar sets it
                // afterwards.
                MSFlexGrid1.fijarCeldaActual(fila, c);
                MSFlexGrid1.setCellBackColor(RojoSuspendido);
            }
        // Restores the empty last row: the first variant fills row 1 and the grid grows to 3 rows,
        // so the next one goes to row 2.
        MSFlexGrid1.setRows(fila + 2);
    }
    gDB_Dll().CierraRecordset(rs);
}

void VariantesArticulo::moverA(int fila, int columna)
{
    // Must precede the move: the editor's text is written to the current cell, which would
    // otherwise be the new one. It also hides the editor, without which EnterCell would do
    // nothing.
    GuardarEditor();
    MSFlexGrid1.fijarCeldaActual(fila, columna);
    EnterCell();
}

void VariantesArticulo::Activar()
{
    // Row 1 exists even without variants; it is the empty row then.
    moverA(1, ColVariantes::Cantidad);
}

void VariantesArticulo::GuardarEditor()
{
    // A hidden editor may hold an old text, which must not overwrite the current cell.
    if (!txtEdit.isVisible())
        return;
    MSFlexGrid1.setText(txtEdit.text());
    txtEdit.setVisible(false);
}

void VariantesArticulo::EnterCell()
{
    if (txtEdit.isVisible())
        return;
    txtEdit.setText(QString());
    lbldetalle =
        QStringLiteral("Articulo: ") + MSFlexGrid1.TextMatrix(MSFlexGrid1.Row(), ColVariantes::Descripcion);
}

bool VariantesArticulo::MsflexGridEdt(int caracter)
{
    GrillaFlex &g = MSFlexGrid1;
    if (g.Col() != ColVariantes::Cantidad)
        return false;
    // Enter moves down first and then goes on: 13 also falls in the range below, so the editor
    // opens on the next row with that cell's quantity.
    if (caracter == TeclaEnter && g.Row() < ultimaFila())
        moverA(g.Row() + 1, ColVariantes::Cantidad);
    // On a cell holding "15", Space opens the editor with "15" and the caret at its end, while "2"
    // replaces the content and leaves "2".
    if (caracter >= 0 && caracter <= 32) {
        txtEdit.setText(g.Text());
        txtEdit.setSelStart(int(txtEdit.text().size()));
    } else {
        txtEdit.setText(QString(QChar(caracter)));
        txtEdit.setSelStart(1);
    }
    // The cell's position is relative to the grid, so the grid's own position is added.
    txtEdit.setLeft(g.Left() + g.CellLeft());
    txtEdit.setTop(g.Top() + g.CellTop());
    txtEdit.setWidth(g.CellWidth());
    txtEdit.setHeight(g.CellHeight());
    txtEdit.setVisible(true);
    desplazarSiHaceFalta();
    return true;
}

bool VariantesArticulo::DblClick()
{
    GrillaFlex &g = MSFlexGrid1;
    // Reads the colour of the current cell, so the red painted by cargarArticulos is also the mark
    // that blocks the edit.
    if (g.CellBackColor() == RojoSuspendido || g.TextMatrix(g.Row(), ColVariantes::Codigo).isEmpty())
        return false;
    return MsflexGridEdt(u' ');
}

void VariantesArticulo::EditKeyCode(int KeyCode)
{
    GrillaFlex &g = MSFlexGrid1;
    switch (KeyCode) {
    case TeclaEnter:
        GuardarEditor();
        // The next quantity only becomes current; unlike Enter on the grid, this does not open the
        // editor there.
        if (g.Col() == ColVariantes::Cantidad && g.Row() < ultimaFila())
            moverA(g.Row() + 1, ColVariantes::Cantidad);
        break;
    case TeclaEscape:
        // The cell is not written while typing, so hiding the editor is enough to keep the earlier
        // quantity.
        txtEdit.setVisible(false);
        break;
    case TeclaArriba:
        GuardarEditor();
        // Stops at the first variant, so the header row never becomes current from here.
        if (g.Row() > g.FixedRows())
            moverA(g.Row() - 1, g.Col());
        break;
    case TeclaAbajo:
        GuardarEditor();
        if (g.Row() < ultimaFila())
            moverA(g.Row() + 1, 0);
        break;
    default:
        break;
    }
    desplazarSiHaceFalta();
}

void VariantesArticulo::desplazarSiHaceFalta()
{
    // The current cell below the grid's height: one row down, while there is a row to scroll to.
    GrillaFlex &g = MSFlexGrid1;
    // Scrolls one row per call, which is enough for the steps of one row made by the keys.
    if (g.CellTop() + g.CellHeight() > g.Height() && g.TopRow() < g.Rows() - 1)
        g.setTopRow(g.TopRow() + 1);
}

QChar VariantesArticulo::CaracterEditor(QChar c) const
{
    if (c != u',' && c != u'.')
        return c;
    // With a comma as separator, a point typed after "1" goes in as a comma, and another one typed
    // after "1,5" is dropped.
    if (txtEdit.text().trimmed().contains(Regional::SeparadorDecimal))
        return QChar();
    return Regional::SeparadorDecimal;
}

Moneda VariantesArticulo::Total() const
{
    Moneda total;
    // Starts below the header and includes the empty row, which adds 0. The cells "2", "x" and "3"
    // give 5.
    for (int f = 1; f < MSFlexGrid1.Rows(); ++f)
        total += cantidadTipeada(MSFlexGrid1.TextMatrix(f, ColVariantes::Cantidad));
    return total;
}

bool VariantesArticulo::cmdAceptar_Click()
{
    // A quantity still in the open editor counts.
    GuardarEditor();
    // Clears the mark left by an earlier attempt.
    pCantCero = false;
    const Moneda T = Total();
    const double total = T.aDouble();
    // With an original quantity of 5, a total of 5 is accepted without a message, 3 asks first,
    // and 0 only informs and sets pCantCero. If both are 0 they are equal, so there is no message
    // and pCantCero stays false.
    if (total != pCantOriginal) {
        if (T != Moneda()) {
            const QString texto =
                QStringLiteral("La cantidad informada es distinta a la cantidad original. ¿Continuar?\r\n"
                               "Cantidad Original : %1 | Cantidad Ingresada : %2")
                    .arg(Regional::textoDouble(pCantOriginal), Regional::textoDouble(total));
            // Any answer but Yes returns before pAceptar is set, and the typed quantities remain
            // in the grid for correction.
            if (Dialogos::MsgBox(texto, vbYesNo + vbInformation, QStringLiteral("Aviso")) != vbYes)
                return false;
        } else {
            Dialogos::MsgBox(QStringLiteral("La cantidad informada es 0. Se ajustaran las cantidades"),
                             vbOKOnly + vbInformation, QStringLiteral("Aviso"));
            pCantCero = true;
        }
    }
    pAceptar = true;
    return true;
}

// The grid keeps its quantities, so a caller has to look at pAceptar before using them.
void VariantesArticulo::cmdCancelar_Click()
{
    pCantCero = false;
    pAceptar = false;
}

} // namespace Articulos
