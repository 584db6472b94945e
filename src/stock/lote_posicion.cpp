// The position and lot picking dialog: the balances of the warehouse's positions and the stock in no
// position, the earlier picks or the proposal, the cell check, the toolbar and the acceptance.
#include "stock/lote_posicion.h"

#include "db/db_dll.h"
#include "document/servicios/clscmncptes.h"
#include "document/stock/stock.h"
#include "platform/estado_global.h"
#include "platform/servicios.h"
#include "platform/textos.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"

#include <cmath>

namespace {

// Null until fijarMostrarLoteyPosicion stores a function; MostrarModal checks it before calling.
KD_GLOBAL(Stock::MostrarLoteyPosicion, g_mostrarLoteyPosicion, nullptr);
constexpr const char *GanchoMostrarLoteyPosicion = "Stock::mostrarLoteyPosicion";
KD_GANCHO(GanchoMostrarLoteyPosicion, [] { return g_mostrarLoteyPosicion != nullptr; });

constexpr int ColPosicionLP = Stock::ColLoteyPosicion::Posicion;
constexpr int ColLoteLP = Stock::ColLoteyPosicion::Lote;
constexpr int ColUnidadLP = Stock::ColLoteyPosicion::Unidad;
constexpr int ColDisponibleLP = Stock::ColLoteyPosicion::Disponible;
constexpr int ColCantidadLP = Stock::ColLoteyPosicion::Cantidad;

const QString TituloAvisoLP = QStringLiteral("Aviso al Operador");
const QString TituloPreguntaLP = QStringLiteral("Aviso al Operador!!!");

// Opens a query with bound values; one that did not open raises.
void abrirLP(QString sql, ADODB::Recordset &rs, const QList<Valor> &valores)
{
    gDB_Dll().AbrirRecordsetConParametros(sql, rs, valores);
    // Raising here ends the whole loading step that asked for the query, so no proposal or earlier
    // pick is written over a half-read grid.
    if (rs.State() != ADODB::adStateOpen)
        throw ErrorVB(3704, QStringLiteral("No se pudo leer el stock por posición del artículo."));
}

} // namespace

namespace Stock {

LoteyPosicion::LoteyPosicion()
{
    prepararEditor();
}

LoteyPosicion::~LoteyPosicion() = default;

// Ties the editor to CampoValida, whose verdict reaches the editor through m_celdaInvalida.
void LoteyPosicion::prepararEditor()
{
    armarEditor(AjustesLoteyPosicion(), [this](EditorCelda &e) { CampoValida(e); });
}

double LoteyPosicion::numero(int fila, int col) const
{
    return ToziJix2::TextoANumero(MSFlexGrid1.TextMatrix(fila, col));
}

// Loads the dialog in steps that fail one by one, so a failed title or label does not stop the
// balances. The order matters: the title reads EsPosicionYLote, the balances are added below the
// heading that inicializaGrid leaves, and the widths are measured once the texts are in. The
// editor is built anew at the end, over the loaded grid.
void LoteyPosicion::CargaDatos()
{
    pasoIgnorado([&] { EsPosicionYLote = EsPosicion() && EsLote(); });
    pasoIgnorado([&] {
        const QString cierre = Deposito() + QLatin1Char(')');
        // The combined case is tested first, as EsPosicion() alone would also hold for it. When
        // neither kind applies, Caption keeps its value.
        if (EsPosicionYLote)
            Caption = QStringLiteral("Posiciones y Lotes (Deposito: ") + cierre;
        else if (EsPosicion())
            Caption = QStringLiteral("Posiciones (Deposito: ") + cierre;
        else if (EsLote())
            Caption = QStringLiteral("Números de Lote (Deposito: ") + cierre;
    });
    pasoIgnorado([&] { setLblArticulo(enNombrePropio(ArticuloDescripcion)); });
    pasoIgnorado([&] { inicializaGrid(); });
    pasoIgnorado([&] { VerificaAnteriores(); });
    // The cursor starts on the quantity of the last row, which is the heading row if no balance
    // was loaded.
    pasoIgnorado([&] { MSFlexGrid1.fijarCeldaActual(MSFlexGrid1.Rows() - 1, ColCantidadLP); });
    pasoIgnorado([&] { AjustaAnchoColumnas(); });
    prepararEditor();
}

void LoteyPosicion::inicializaGrid()
{
    GrillaFlex &g = MSFlexGrid1;
    g.Clear();
    g.setCols(5);
    g.setFixedCols(1);
    // Leaves just the heading, so cargarSaldos starts adding at row 1 and data loops throughout
    // this class begin there.
    g.setRows(1);
    g.setTextMatrix(0, ColPosicionLP, QStringLiteral("POSICION"));
    // Without lots the column is hidden by width 0 and its heading stays blank. The blank heading
    // matters: ajustaAnchoColumnas skips a column without text, so the width stays 0.
    if (ConLotes())
        g.setTextMatrix(0, ColLoteLP, QStringLiteral("LOTE"));
    else
        g.setColWidth(ColLoteLP, 0);
    g.setTextMatrix(0, ColUnidadLP, QStringLiteral("UNIDAD"));
    g.setTextMatrix(0, ColDisponibleLP, QStringLiteral("DISPONIBLE"));
    g.setTextMatrix(0, ColCantidadLP, QStringLiteral("CANT."));
    g.setColAlignment(ColPosicionLP, AlineacionFlex::CentroArriba);
    g.setColAlignment(ColLoteLP, AlineacionFlex::CentroArriba);
}

// Adds one row for each positive balance in a position, then one for the stock in no position,
// remembered in m_filaDeposito. It appends to what the grid holds, so inicializaGrid must have
// run. The sort order of the first query is also the order in which ProponeCantidades uses up the
// balances: by lot, then by the position's entry order, then by position.
void LoteyPosicion::cargarSaldos()
{
    GrillaFlex &g = MSFlexGrid1;
    const QString articulo = ToziJix2::CodigoFormateado(Articulo(), ToziJix2::AnchoCodigoArticulo);
    const QString deposito = ToziJix2::CodigoFormateado(Deposito(), ToziJix2::AnchoCodigo);
    const bool lotes = ConLotes();
    const QString unidad = ToziJix2::CodigoFormateado(IUNIDAD(), ToziJix2::AnchoCodigo);
    {
        ADODB::Recordset rs;
        abrirLP(QStringLiteral("SELECT AC_SALDOSLAYOUT.idposicion,") +
                    (lotes ? QStringLiteral("AC_SALDOSLAYOUT.nrolote,") : QString()) +
                    QStringLiteral(
                        "AC_SALDOSLAYOUT.idunidadbase, isnull(AC_SALDOSLAYOUT.saldo,0) as disponible FROM "
                        "AC_SALDOSLAYOUT, ma_posiciones WHERE "
                        "ac_saldoslayout.iddeposito=ma_posiciones.iddeposito "
                        "and ac_saldoslayout.idposicion=ma_posiciones.idposicion and "
                        "ac_saldoslayout.IDDEPOSITO=? and ac_saldoslayout.idarticulo=? and "
                        "ac_saldoslayout.saldo > 0 order by "
                        "ac_saldoslayout.nrolote,ma_posiciones.ordeningreso,ac_saldoslayout.idposicion"),
                rs, {Valor(deposito), Valor(articulo)});
        for (; !rs.Eof(); rs.MoveNext()) {
            // The old row count is the index of the new row: with only the heading, Rows() is 1
            // and the first balance goes to row 1.
            const int fila = g.Rows();
            g.setRows(fila + 1);
            g.setTextMatrix(fila, ColPosicionLP,
                            rs.Fields(QStringLiteral("idposicion")).Value().textoNoNulo().trimmed());
            // The lot field is selected by the query only when lots are in use, so it must not be
            // read otherwise.
            if (lotes)
                g.setTextMatrix(fila, ColLoteLP,
                                rs.Fields(QStringLiteral("nrolote")).Value().textoNoNulo().trimmed());
            g.setTextMatrix(fila, ColUnidadLP, IUNIDAD());
            const double saldo =
                ToziJix2::TextoANumero(rs.Fields(QStringLiteral("disponible")).Value().textoNoNulo());
            const QString base = ToziJix2::CodigoFormateado(
                rs.Fields(QStringLiteral("idunidadbase")).Value().textoNoNulo(), ToziJix2::AnchoCodigo);
            // The balance is kept in its base unit: the line's unit is what is taken.
            g.setNumero(fila, ColDisponibleLP,
                        Stock::ConvierteCantidadUnidad(Articulo(), base, saldo, unidad));
            g.setTextMatrix(fila, ColCantidadLP, lotes ? QStringLiteral("0") : QString());
        }
        gDB_Dll().CierraRecordset(rs);
    }
    ADODB::Recordset rs;
    abrirLP(QStringLiteral("SELECT (ISNULL(SALDO,0)) AS SALDO FROM AC_SALDOSLAYOUT WHERE IDDEPOSITO=? AND "
                           "IDARTICULO=? and idposicion is null"),
            rs, {Valor(deposito), Valor(articulo)});
    if (!rs.Eof()) {
        const int fila = g.Rows();
        g.setRows(fila + 1);
        // This text is only a label. VerificaAnteriores and CmdAceptar_Click recognise the row by
        // m_filaDeposito, and the accepted list carries an empty position for it.
        g.setTextMatrix(fila, ColPosicionLP, QStringLiteral("DEPOSITO ") + Deposito());
        g.setNumero(fila, ColDisponibleLP,
                    ToziJix2::TextoANumero(rs.Fields(QStringLiteral("SALDO")).Value().textoNoNulo()));
        g.setTextMatrix(fila, ColCantidadLP, QStringLiteral("0"));
        m_filaDeposito = fila;
    }
    gDB_Dll().CierraRecordset(rs);
}

// Fills the quantities either with a fresh proposal or, when earlier picks are being consulted,
// with those picks matched to the current balances. An earlier pick whose position, or lot where
// lots are used, no longer has a row is dropped without notice.
void LoteyPosicion::VerificaAnteriores()
{
    // Cleared before loading, since a row index from a previous load could point at an ordinary
    // position; -1 matches no row.
    m_filaDeposito = -1;
    if (!EsConsultaDePosicionLote()) {
        cargarSaldos();
        ProponeCantidades();
        return;
    }
    QStringList posiciones, cantidades, lotes;
    ClsCmnCptes::DescomponePosicionCantidadLote(PosicionesAnteriores(), LotesAnteriores(), posiciones,
                                                cantidades, lotes);
    cargarSaldos();
    GrillaFlex &g = MSFlexGrid1;
    // The last entry of the list is not read: with three entries, only 0 and 1 are handled.
    for (qsizetype i = 0; i + 1 < posiciones.size(); ++i) {
        const QString posicion = posiciones[i].trimmed();
        const QString cantidad = i < cantidades.size() ? cantidades[i].trimmed() : QString();
        // An empty position means the stock in no position, the same form that CmdAceptar_Click
        // writes. It is ignored if that row was not loaded.
        if (posicion.isEmpty()) {
            if (m_filaDeposito > 0)
                g.setTextMatrix(m_filaDeposito, ColCantidadLP, cantidad);
            continue;
        }
        const QString lote = i < lotes.size() ? lotes[i].trimmed() : QString();
        for (int fila = 1; fila < g.Rows(); ++fila) {
            if (fila == m_filaDeposito || !Textos::igual(g.TextMatrix(fila, ColPosicionLP), posicion))
                continue;
            // One position can hold several lots, so with lots in use the position alone does not
            // identify the row.
            if (ConLotes() && !Textos::igual(g.TextMatrix(fila, ColLoteLP), lote))
                continue;
            g.setTextMatrix(fila, ColCantidadLP, cantidad);
            break;
        }
    }
}

// Spreads the requested quantity over the rows from the top, filling each up to what it has
// available. With 10 requested and 4, 3 and 8 available, row 1 takes 4 and leaves 6, row 2 takes 3
// and leaves 3, and row 3 takes the last 3. If the balances run out, the rest stays unassigned and
// the sum falls short of the request. The quantities should be blank or zero beforehand, because
// what a row already holds is added to.
void LoteyPosicion::ProponeCantidades()
{
    GrillaFlex &g = MSFlexGrid1;
    // Two rows mean the heading and a single balance, which gets the whole request.
    if (g.Rows() == 2) {
        g.setNumero(1, ColCantidadLP, Cantidad1());
        return;
    }
    double resto = Cantidad1();
    for (int fila = 1; fila < g.Rows() && resto != 0; ++fila) {
        const double tomado = numero(fila, ColCantidadLP);
        const double disponible = numero(fila, ColDisponibleLP);
        if (tomado + resto <= disponible) {
            g.setNumero(fila, ColCantidadLP, tomado + resto);
            resto = 0;
        } else {
            g.setNumero(fila, ColCantidadLP, disponible < 0 ? 0 : disponible); // never a negative pick
            // Worked out again from the sum of all rows, so a quantity already present further
            // down also reduces what is left.
            resto = Cantidad1() - SumaFilas(-1);
        }
    }
}

void LoteyPosicion::AjustaAnchoColumnas()
{
    ajustaAnchoColumnas(MSFlexGrid1, TextWidth);
}

// Adds up the quantity column, leaving out row MenosCual; -1 leaves out none. Each row is read
// under the error trap, and if the trap gives up the routine, the sum reached so far is returned.
double LoteyPosicion::SumaFilas(int MenosCual)
{
    ModGlobal::TrampaErrores t = trampaGrillaLotes(QStringLiteral("SumaFilas#"));
    double suma = 0;
    for (int fila = 1; fila < MSFlexGrid1.Rows(); ++fila) {
        if (fila == MenosCual)
            continue;
        t.paso([&] { suma += numero(fila, ColCantidadLP); });
        if (t.abandonada())
            break;
    }
    return suma;
}

bool LoteyPosicion::ValidaCantidadCantidadPedida()
{
    return SumaFilas(-1) == Cantidad1();
}

// Copies the unit of the first data row into the rows whose unit is blank; units already present
// stay. Without data rows the loop has nothing to fill.
void LoteyPosicion::CompletaTodoIgual()
{
    GrillaFlex &g = MSFlexGrid1;
    pasoIgnorado([&] {
        const QString primera = g.TextMatrix(1, ColUnidadLP).trimmed();
        for (int fila = 1; fila < g.Rows(); ++fila)
            if (g.TextMatrix(fila, ColUnidadLP).trimmed().isEmpty())
                g.setTextMatrix(fila, ColUnidadLP, primera);
    });
}

void LoteyPosicion::CampoValida(EditorCelda &texto)
{
    // Reset on each check, so that an earlier rejection does not carry over to a cell that is now
    // valid or is not a quantity.
    m_celdaInvalida = false;
    if (!Textos::igual(texto.DataField(), QStringLiteral("Cantidad")))
        return;
    const auto rechazar = [&](const QString &mensaje) {
        m_celdaInvalida = true;
        Dialogos::MsgBox(mensaje, vbCritical, TituloAvisoLP);
    };
    const double cantidad = ToziJix2::TextoANumero(texto.text());
    // Zero and the exact balance are both accepted: with 5 available, 5 passes and 6 is rejected.
    // The balance is that of the grid's current row, so the editor must be checked before the row
    // changes.
    if (cantidad < 0)
        rechazar(QStringLiteral("La Cantidad no puede ser Menor a Cero"));
    else if (cantidad > numero(MSFlexGrid1.Row(), ColDisponibleLP))
        rechazar(QStringLiteral("No hay disponible para esa posicion"));
}

void LoteyPosicion::Toolbar1_ButtonClick(int Index)
{
    GrillaFlex &g = MSFlexGrid1;
    // Button 3 discards the typed quantities and proposes again. The zeros must come first, since
    // ProponeCantidades adds to what it finds.
    if (Index == 3) {
        g.setRow(0);
        for (int fila = 1; fila < g.Rows(); ++fila)
            g.setTextMatrix(fila, ColCantidadLP, QStringLiteral("0"));
        ProponeCantidades();
        g.fijarCeldaActual(g.Rows() - 1, ColCantidadLP);
        return;
    }
    if ((Index != 1 && Index != 2) || g.Col() != ColCantidadLP)
        return;
    // Button 1 copies the current quantity to the rows below, and button 2 puts zeros there. The
    // current row and those above it keep theirs: from row 2 of 5 data rows, rows 3 to 5 change.
    const QString texto = Index == 1 ? g.Text().trimmed() : QStringLiteral("0");
    for (int fila = g.Row() + 1; fila < g.Rows(); ++fila)
        g.setTextMatrix(fila, ColCantidadLP, texto);
}

// Checks the sum against the request, then writes the picks to the model and sets Oculto so that
// the window closes. A false return leaves Oculto and the lists untouched, and the user can go on
// correcting.
bool LoteyPosicion::CmdAceptar_Click()
{
    const double suma = SumaFilas(-1);
    if (!ValidaCantidadCantidadPedida()) {
        const auto ajustar = [&](const QString &primeraLinea) {
            if (Dialogos::MsgBox(
                    primeraLinea +
                        QStringLiteral("\r\n¿Desea Ajustar la Cantidad Solicitada en el Formulario?"),
                    vbYesNo + vbQuestion, TituloPreguntaLP) == vbYes) {
                // Agreeing makes the request equal to the sum, so picks of 12 against a request of
                // 10 turn the request into 12. Refusing shows the quantity to reach and stops the
                // acceptance.
                setCantidad1(suma);
                return true;
            }
            Dialogos::MsgBox(QStringLiteral("Debe Ajustar la suma de las cantidades a :") +
                                 GrillaFlex::TextoNumero(Cantidad1()),
                             vbCritical, TituloAvisoLP);
            return false;
        };
        if (suma > Cantidad1()) {
            if (!ajustar(QStringLiteral("La suma de las cantidades Informadas, supera a la solicitada en el "
                                        "Formulario de Carga de Datos")))
                return false;
        } else if (!MostrarForm) {
            Dialogos::MsgBox(
                QStringLiteral("La suma de cantidades informadas es Menor a la cantidad solicitada "),
                vbInformation, TituloPreguntaLP);
            return false;
        } else if (!ajustar(
                       QStringLiteral("La suma de las cantidades Informadas, Es Menor a la solicitada en el "
                                      "Formulario de Carga de Datos"))) {
            return false;
        }
    }
    GrillaFlex &g = MSFlexGrid1;
    // Both lists open with a bar and gain one entry per row kept, so entry n of one belongs to
    // entry n of the other. Picks of 4 from position A1, lot L7, and 2 from the stock in no
    // position give "|A1*4|*2|" and "|L7||".
    QString posiciones(QLatin1Char('|')), lotes(QLatin1Char('|'));
    for (int fila = 1; fila < g.Rows(); ++fila) {
        const QString cantidad = g.TextMatrix(fila, ColCantidadLP).trimmed();
        // Only a blank or exactly "0" is left out; with no picks at all each list is a single bar.
        if (cantidad.isEmpty() || cantidad == u"0")
            continue;
        const bool deposito = fila == m_filaDeposito;
        posiciones += (deposito ? QString() : g.TextMatrix(fila, ColPosicionLP)) + QLatin1Char('*') +
                      cantidad + QLatin1Char('|');
        lotes += (deposito ? QString() : g.TextMatrix(fila, ColLoteLP)) + QLatin1Char('|');
    }
    setPosiciones(posiciones);
    if (ConLotes())
        setLotes(lotes);
    Oculto = true;
    return true;
}

void LoteyPosicion::MostrarModal()
{
    // Cleared first, as a true value left by an earlier showing would still read as a closed
    // dialog. If no window function is installed, the missing hook is reported and the call
    // returns with Oculto false.
    Oculto = false;
    if (!g_mostrarLoteyPosicion) {
        EstadoGlobal::faltaGancho(GanchoMostrarLoteyPosicion);
        return;
    }
    g_mostrarLoteyPosicion(*this);
}

MostrarLoteyPosicion fijarMostrarLoteyPosicion(MostrarLoteyPosicion mostrar)
{
    // Returns the function that was installed before, so a caller can put it back later.
    return std::exchange(g_mostrarLoteyPosicion, mostrar);
}

// The caller owns the new dialog and sees it through its base type.
std::unique_ptr<FrmLoteyPosicion> crearLoteyPosicion()
{
    return std::make_unique<LoteyPosicion>();
}

} // namespace Stock
