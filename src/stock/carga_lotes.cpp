// The lot and serial entry dialog: the two grids, the stock of the warehouse less what the other
// lines take, the proposal, the cell check, the toolbar and the acceptance with its lists.
#include "stock/carga_lotes.h"

#include "db/db_dll.h"
#include "document/servicios/clscmncptes.h"
#include "platform/estado_global.h"
#include "platform/moneda.h"
#include "platform/servicios.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "startup/configuracion.h"

#include <cmath>
#include <QCoreApplication>
#include <QHash>
#include <vector>

namespace {

// Runs the dialog that assigns lots and serials to a document line, in one of two modes chosen by
// esConsulta(): picking quantities from the warehouse stock, or typing one code per unit.
// CargaDatos prepares the grid, restores earlier choices and, in stock mode, deducts what other
// lines took and proposes quantities. CampoValida checks cells while the user edits, and
// CmdAceptar_Click turns the grid into the bar-separated texts Lotes and Series. In stock mode
// these two run parallel, row by row, and reading them back depends on that. The window itself is
// shown through a replaceable hook.
KD_GLOBAL(Stock::MostrarCargaLotes, g_mostrarCargaLotes, nullptr);
constexpr const char *GanchoMostrarCargaLotes = "Stock::mostrarCargaLotesySeries";
KD_GANCHO(GanchoMostrarCargaLotes, [] { return g_mostrarCargaLotes != nullptr; });

constexpr int TeclaF2CargaLotes = 113;
// Separates lot and serial within one key. A row with neither still has a key, made of this
// character alone.
const QChar MarcaClaveLotes(0xFF);
const QString TituloAvisoLotes = QStringLiteral("Aviso al Operador");
const QString TituloPreguntaLotes = QStringLiteral("Aviso al Operador!!!");
// Stands in for the half of the key that the article does not keep; CampoValida sets it and then
// tests for it.
const QString IgnorarLotes = QStringLiteral("Ignorar");

// These columns belong to the stock grid only; the entry grid uses ColEntradaLotes.
constexpr int ColLoteCL = Stock::ColConsultaLotes::Lote;
constexpr int ColSerieCL = Stock::ColConsultaLotes::Serie;
constexpr int ColStockCL = Stock::ColConsultaLotes::Stock;
constexpr int ColCantidadCL = Stock::ColConsultaLotes::Cantidad;

// A list's item of a cell: its trimmed text, "-" for an empty one.
QString itemDe(const QString &texto)
{
    const QString t = texto.trimmed();
    // The dash keeps a place for an empty cell, so that positions in the list still match grid
    // rows.
    return t.isEmpty() ? QStringLiteral("-") : t;
}

// "|" and the items each followed by "|"; the empty text when only bars remain.
QString listaDeItems(const QStringList &items)
{
    // A and B give |A|B|. With no items the text is a single bar, which the loop below turns into
    // the empty text.
    QString r(QLatin1Char('|'));
    for (const QString &i : items)
        r += i + QLatin1Char('|');
    for (const QChar c : r)
        if (c != QLatin1Char('|'))
            return r;
    return {};
}

} // namespace

namespace Stock {

CargaLotesySeries::CargaLotesySeries()
{
    // Runs before a caller has supplied the line's data; CargaDatos calls it again at its end,
    // when the mode and flags are settled.
    prepararEditor();
    MSFlexGrid1.setFixedCols(1);
    pasoIgnorado([&] { m_asterisco = formatoAsterisco(); });
}

CargaLotesySeries::~CargaLotesySeries() = default;

void CargaLotesySeries::prepararEditor()
{
    // The settings follow the mode at the moment of the call, and each cell check is routed to
    // CampoValida of this object.
    armarEditor(esConsulta() ? AjustesConsultaLotes() : AjustesCargaLotes(),
                [this](EditorCelda &e) { CampoValida(e); });
}

bool CargaLotesySeries::formatoAsterisco() const
{
    return ModGlobal::Cfg(QStringLiteral("ART_FormatoSerieAsterisco"))
               .trimmed()
               .compare(u"SI", Qt::CaseInsensitive) == 0;
}

double CargaLotesySeries::numero(int fila, int col) const
{
    return ToziJix2::TextoANumero(MSFlexGrid1.TextMatrix(fila, col));
}

void CargaLotesySeries::ponerNumero(int fila, int col, double valor)
{
    MSFlexGrid1.setTextMatrix(fila, col, GrillaFlex::TextoNumero(valor));
}

QString CargaLotesySeries::ClaveFila(int fila) const
{
    // Both halves are trimmed, so padded database values and typed text give the same key: lot L1
    // and serial S9 become L1, the character 255, S9.
    return MSFlexGrid1.TextMatrix(fila, ColLoteCL).trimmed() + MarcaClaveLotes +
           MSFlexGrid1.TextMatrix(fila, ColSerieCL).trimmed();
}

void CargaLotesySeries::CargaDatos()
{
    // Has to come first, because the caption, the grid and the restoring of earlier codes all read
    // this flag.
    pasoIgnorado([&] { EsSerieYLote = EsSerie() && EsLote(); });
    pasoIgnorado([&] {
        const QString cierre = Deposito() + QLatin1Char(')');
        if (EsTalle()) {
            Caption = QStringLiteral("Talles, Colores, Sexo (Deposito: ") + cierre;
            // Sizes are not handled as lot plus serial, so both the combined flag and the lot flag
            // are cleared before the later steps look at them.
            if (EsSerieYLote) {
                EsSerieYLote = false;
                setEsLote(false);
            }
        } else if (EsSerieYLote) {
            Caption = QStringLiteral("Números de Lote y Serie (Deposito: ") + cierre;
        } else if (EsSerie()) {
            Caption = QStringLiteral("Números de Serie (Deposito: ") + cierre;
        } else if (EsLote()) {
            Caption = QStringLiteral("Números de Lote (Deposito: ") + cierre;
        }
    });
    pasoIgnorado([&] { setLblArticulo(enNombrePropio(ArticuloDescripcion)); });
    // The order of the next steps is fixed: the grid needs its rows before codes are restored, the
    // stock must be loaded before other lines are deducted from it, and the widths are fitted to
    // the final texts.
    pasoIgnorado([&] { inicializaGrid(); });
    pasoIgnorado([&] { VerificaAnteriores(); });
    pasoIgnorado([&] { VerificaExistenciasEnGrilla(); });
    pasoIgnorado([&] { AjustaAnchoColumnas(); });
    prepararEditor();
}

void CargaLotesySeries::inicializaGrid()
{
    GrillaFlex &g = MSFlexGrid1;
    if (esConsulta()) {
        g.Clear();
        g.setCols(4);
        // Lot and serial are fixed columns, so the user can edit only what lies to their right.
        // The column count is set first, since it must exceed the number of fixed ones.
        g.setFixedCols(2);
        g.setRows(1);
        g.setTextMatrix(0, ColLoteCL,
                        EsTalle() ? QStringLiteral("TALLE-COLOR-SEXO") : QStringLiteral("LOTE"));
        g.setTextMatrix(0, ColSerieCL, QStringLiteral("SERIE"));
        g.setTextMatrix(0, ColStockCL, QStringLiteral("CANT. STOCK"));
        g.setTextMatrix(0, ColCantidadCL, QStringLiteral("CANT. "));
        g.setColAlignment(ColLoteCL, AlineacionFlex::CentroCentro);
        g.setColAlignment(ColSerieCL, AlineacionFlex::CentroCentro);
        return;
    }
    // One row per unit: the quantity plus the header row, rounded half to even.
    g.setRows(int(std::nearbyint(Cantidad() + 1)));
    if (EsSerie())
        g.setTextMatrix(0, ColEntradaLotes, QStringLiteral("Número de Serie"));
    g.setColWidth(0, 0);
}

void CargaLotesySeries::VerificaAnteriores()
{
    GrillaFlex &g = MSFlexGrid1;
    if (!esConsulta()) {
        // The earlier codes back into the entry column, one a row (a line kept by lot and serial
        // shows its serial list).
        const QString lista = EsSerieYLote ? SeriesAnteriores() : SeriesAnteriores() + LotesAnteriores();
        // A text made only of bars holds no code, and the grid stays as it is.
        if (ToziJix2::ReemplazaTexto(lista, QStringLiteral("|"), QString()).trimmed().isEmpty())
            return;
        QString resto = lista;
        // Drops up to two leading bars, so that the first piece taken is a code: |A|B| puts A in
        // row 1 and B in row 2.
        for (int i = 0; i < 2 && resto.startsWith(QLatin1Char('|')); ++i)
            resto.remove(0, 1);
        // Ends with the grid or with the text, whichever comes first; codes beyond the requested
        // quantity are dropped.
        for (int fila = 1; fila < g.Rows() && !resto.trimmed().isEmpty(); ++fila) {
            const qsizetype barra = resto.indexOf(QLatin1Char('|'));
            if (barra < 0)
                break; // text after the last bar is not taken
            g.setTextMatrix(fila, ColEntradaLotes, resto.left(barra));
            resto = resto.mid(barra + 1);
        }
        return;
    }

    // 1. The stock of the article in the warehouse, by lot and serial.
    struct FilaStock {
        QString lote, serie, cantidad;
    };
    std::vector<FilaStock> filas;
    {
        QString sql =
            QStringLiteral("SELECT NROLOTE, NROSERIE, CANTIDAD FROM STK_SERIES_Y_LOTES WHERE IdArticulo = ? "
                           "AND CANTIDAD > 0 AND IDDEPOSITO = ? ORDER BY NROLOTE, NROSERIE");
        ADODB::Recordset rs;
        // Article and warehouse codes are brought to their fixed widths before they are compared
        // with the stored ones.
        gDB_Dll().AbrirRecordsetConParametros(
            sql, rs,
            {Valor(ToziJix2::CodigoFormateado(Articulo(), ToziJix2::AnchoCodigoArticulo)),
             Valor(ToziJix2::CodigoFormateado(Deposito(), ToziJix2::AnchoCodigo))});
        // A recordset that did not open is raised as an error, so it is not mistaken for an
        // article without stock.
        if (rs.State() != ADODB::adStateOpen)
            throw ErrorVB(3704, QStringLiteral("No se pudo leer el stock del artículo."));
        for (; !rs.Eof(); rs.MoveNext()) {
            FilaStock f;
            f.serie = rs.Fields(QStringLiteral("NROSERIE")).Value().textoNoNulo().trimmed();
            if (!EsSerie()) {
                f.lote = rs.Fields(QStringLiteral("NROLOTE")).Value().textoNoNulo().trimmed();
                f.cantidad = GrillaFlex::TextoNumero(
                    ToziJix2::TextoANumero(rs.Fields(QStringLiteral("CANTIDAD")).Value().textoNoNulo()));
            }
            filas.push_back(std::move(f));
        }
        gDB_Dll().CierraRecordset(rs);
    }
    // The rows are added in one go after the existing ones; after inicializaGrid that means from
    // row 1.
    const int primera = g.Rows();
    g.setRows(primera + int(filas.size()));
    QHash<QString, int> claves;
    for (std::size_t i = 0; i < filas.size(); ++i) {
        const int fila = primera + int(i);
        g.setTextMatrix(fila, ColLoteCL, filas[i].lote);
        g.setTextMatrix(fila, ColSerieCL, filas[i].serie);
        g.setTextMatrix(fila, ColStockCL, filas[i].cantidad);
        // Needs the cells of the row already written, because ClaveFila reads them from the grid.
        // Keys are case-folded, so L1a and L1A count as the same.
        claves.insert(ClaveFila(fila).toCaseFolded(), fila);
    }

    // 2. Earlier keys without stock in the warehouse: shown with nothing available.
    ClsCmnCptes cmn;
    QStringList anteriores;
    cmn.DescomponeSerieLote(Lotes(), anteriores);
    // The last piece of the split is left out. Empty keys, the bare separator and keys already
    // shown are skipped.
    for (qsizetype i = 0; i + 1 < anteriores.size(); ++i) {
        const QString &clave = anteriores[i];
        if (clave.isEmpty() || clave == QString(MarcaClaveLotes) || claves.contains(clave.toCaseFolded()))
            continue;
        const qsizetype marca = clave.indexOf(MarcaClaveLotes);
        const int fila = g.Rows();
        g.setRows(fila + 1);
        // A key without the separator is taken whole as a lot, with no serial.
        g.setTextMatrix(fila, ColLoteCL, marca < 0 ? clave : clave.left(marca));
        g.setTextMatrix(fila, ColSerieCL, marca < 0 ? QString() : clave.mid(marca + 1));
        g.setTextMatrix(fila, ColStockCL, QStringLiteral("0"));
        g.setTextMatrix(fila, ColCantidadCL, QStringLiteral("0"));
        // Recorded at once, so a key repeated in the earlier list gets one row.
        claves.insert(clave.toCaseFolded(), fila);
    }

    // 3. The row of a quantity without lot and serial, and the earlier quantities.
    if (filas.empty())
        return;
    g.setRows(g.Rows() + 1);
    if (Lotes().isEmpty()) {
        CompletaCantidades();
        return;
    }
    for (int fila = 1; fila < g.Rows(); ++fila) {
        // The position found in Lotes() is used to read Series(), which holds the quantities here.
        // That works because aceptarConsulta writes both lists from the same rows in the same
        // order. The blank row has the bare separator as its key.
        const std::int32_t posicion = cmn.Busca_Lotes_Series(Lotes(), ClaveFila(fila));
        ponerNumero(fila, ColCantidadCL, ToziJix2::TextoANumero(cmn.ExtraeSerieLote(Series(), posicion)));
    }
}

void CargaLotesySeries::CompletaCantidades()
{
    double resto = Cantidad();
    for (int fila = 1; fila < MSFlexGrid1.Rows() && resto != 0; ++fila) {
        const double stock = numero(fila, ColStockCL);
        // With 10 requested and stocks of 4 and 3, the rows take 4 and 3, and the blank last row,
        // whose stock reads as 0, takes the remaining 3.
        const double toma = stock == 0 ? resto : std::min(stock, resto);
        ponerNumero(fila, ColCantidadCL, toma);
        resto -= toma;
    }
}

void CargaLotesySeries::VerificaExistenciasEnGrilla()
{
    if (!esConsulta())
        return;
    GrillaFlex &g = MSFlexGrid1;
    pasoIgnorado([&] {
        if (LotesExistentes().isEmpty())
            return;
        ClsCmnCptes cmn;
        QStringList claves, cantidades;
        cmn.DescomponeSerieLote(LotesExistentes(), claves);
        cmn.DescomponeSerieLote(SeriesExistentes(), cantidades);
        // The first row of each lot, by its lot and CHR(255).
        QHash<QString, int> porLote;
        // Goes from the bottom up so that the topmost row of a repeated lot is inserted last and
        // remains in the map.
        for (int fila = g.Rows() - 1; fila >= 1; --fila)
            porLote.insert((g.TextMatrix(fila, ColLoteCL) + MarcaClaveLotes).toCaseFolded(), fila);
        for (qsizetype i = 0; i + 1 < claves.size(); ++i) {
            // The map keys have no serial half, so only entries that name a lot alone are found;
            // the others are passed over.
            const auto it = porLote.constFind(claves[i].toCaseFolded());
            if (it == porLote.constEnd())
                continue;
            const double tomado = i < cantidades.size() ? ToziJix2::TextoANumero(cantidades[i]) : 0;
            // Reads the cell again each time, so several lines taking from one lot add up: 10 less
            // 4 less 3 leaves 3. The result can fall below zero, which ProponeCantidades treats as
            // nothing available.
            ponerNumero(*it, ColStockCL, numero(*it, ColStockCL) - tomado);
        }
    });
    pasoIgnorado([&] {
        if (!Lotes().isEmpty())
            return;
        // Clears what CompletaCantidades wrote, since it worked with the stock before the
        // deduction, and then proposes again with the reduced figures.
        for (int fila = 1; fila < g.Rows(); ++fila)
            g.setTextMatrix(fila, ColCantidadCL, QStringLiteral("0"));
        ProponeCantidades();
    });
}

void CargaLotesySeries::ProponeCantidades()
{
    double resto = Cantidad();
    for (int fila = 1; fila < MSFlexGrid1.Rows() && resto != 0; ++fila) {
        const double tomado = numero(fila, ColCantidadCL);
        const double stock = numero(fila, ColStockCL);
        // With 10 requested and stocks of 4 and 8, the first row cannot hold 10 and gets 4; the
        // rest becomes 6, which fits in the second row.
        if (tomado + resto <= stock) {
            ponerNumero(fila, ColCantidadCL, tomado + resto);
            resto = 0;
        } else {
            ponerNumero(fila, ColCantidadCL, stock < 0 ? 0 : stock);
            // The rest is recomputed from the whole column rather than subtracted, so quantities
            // already standing in other rows count. If the stock runs out, the shortfall stays
            // unassigned and aceptarConsulta deals with it.
            double suma = 0;
            SumaFilas(-1, suma);
            resto = Cantidad() - suma;
        }
    }
}

void CargaLotesySeries::AjustaAnchoColumnas()
{
    ajustaAnchoColumnas(MSFlexGrid1, TextWidth);
}

void CargaLotesySeries::CompletaTodoIgual()
{
    GrillaFlex &g = MSFlexGrid1;
    pasoIgnorado([&] {
        // The first row is the model: a code typed there once fills the blank rows, and rows with
        // their own code keep it.
        const QString primera = g.TextMatrix(1, ColEntradaLotes).trimmed();
        for (int fila = 1; fila < g.Rows(); ++fila)
            if (g.TextMatrix(fila, ColEntradaLotes).trimmed().isEmpty())
                g.setTextMatrix(fila, ColEntradaLotes, primera);
    });
}

// MenosCual names a row to leave out. Callers pass -1 to add up everything, because the data rows
// start at 1.
void CargaLotesySeries::SumaFilas(int MenosCual, double &resultado)
{
    ModGlobal::TrampaErrores t = trampaGrillaLotes(QStringLiteral("SumaFilas#"));
    resultado = 0;
    for (int fila = 1; fila < MSFlexGrid1.Rows(); ++fila) {
        if (fila == MenosCual)
            continue;
        t.paso([&] { resultado += numero(fila, ColCantidadCL); });
        // Leaves resultado with the sum up to this row.
        if (t.abandonada())
            return;
    }
}

bool CargaLotesySeries::ValidaCantidadCantidadPedida()
{
    double suma = 0;
    SumaFilas(-1, suma);
    // An exact comparison of doubles, which holds for whole quantities such as those CampoValida
    // lets through.
    return suma == Cantidad();
}

void CargaLotesySeries::CampoValida(EditorCelda &texto)
{
    // Cleared on each call, so a refusal lasts only until the next check.
    m_celdaInvalida = false;
    GrillaFlex &g = MSFlexGrid1;
    const auto rechazar = [&](const QString &mensaje) {
        m_celdaInvalida = true;
        Dialogos::MsgBox(mensaje, vbCritical, TituloAvisoLotes);
    };
    if (texto.DataField().compare(u"Cantidad", Qt::CaseInsensitive) != 0) {
        if (g.Row() == 1) {
            // The text has to be in the grid first, because CompletaTodoIgual takes its model from
            // the cell and not from the editor.
            g.setTextMatrix(1, ColEntradaLotes, texto.text().trimmed());
            CompletaTodoIgual();
        }
        return;
    }
    const double cantidad = ToziJix2::TextoANumero(texto.text());
    if (cantidad < 0) {
        rechazar(QStringLiteral("La Cantidad no puede ser Menor a Cero"));
        return;
    }
    // Zero passes both tests, which lets a user take a row out of the selection.
    if (cantidad != std::nearbyint(cantidad)) {
        rechazar(QStringLiteral("No Puede Informase Cantidades que no Sean Enteras"));
        return;
    }
    if (!Deposito().isEmpty())
        IdDeposito = Deposito();
    else if (IdDeposito.isEmpty())
        IdDeposito = IgnorarLotes;
    QString lote = g.TextMatrix(g.Row(), ColLoteCL);
    QString serie = g.TextMatrix(g.Row(), ColSerieCL);
    // For an article kept by only one of the two, the other half is marked as ignored whatever the
    // grid shows.
    if (!EsSerieYLote) {
        if (EsLote())
            serie = IgnorarLotes;
        if (EsSerie())
            lote = IgnorarLotes;
    }
    // Compares with the stock only for rows that have a lot and whose serial is ignored. The blank
    // row has no lot, so its quantity is not limited here. Converting to the money type avoids
    // binary rounding in the comparison.
    if (!lote.isEmpty() && serie.compare(IgnorarLotes, Qt::CaseInsensitive) == 0 &&
        Moneda::desdeDouble(cantidad) > ToziJix2::TextoAImporte(g.TextMatrix(g.Row(), ColStockCL)))
        rechazar(QStringLiteral("La Cantidad supera a la cantidad disponible en Stock"));
}

void CargaLotesySeries::Toolbar1_ButtonClick(int Index)
{
    GrillaFlex &g = MSFlexGrid1;
    const int col = g.Col();
    // Button 1 copies the current cell to the rows below it in the same column, and button 2
    // empties those rows. The current row is not touched in either case.
    const QString texto = Index == 1 ? g.Text().trimmed() : QString();
    if (Index != 1 && Index != 2)
        return;
    for (int fila = g.Row() + 1; fila < g.Rows(); ++fila)
        g.setTextMatrix(fila, col, texto);
}

bool CargaLotesySeries::Form_KeyDown(int KeyCode)
{
    if (KeyCode != TeclaF2CargaLotes)
        return false;
    CmdAceptar_Click();
    // The key counts as handled even when the acceptance was refused, since the result of the
    // click is not passed on.
    return true;
}

QString CargaLotesySeries::listaDeColumna(int col) const
{
    QStringList items;
    // Covers all data rows, including those with quantity 0, so that this list and listaDeClaves
    // have the same number of places.
    for (int fila = 1; fila < MSFlexGrid1.Rows(); ++fila)
        items << itemDe(MSFlexGrid1.TextMatrix(fila, col));
    return listaDeItems(items);
}

QString CargaLotesySeries::listaDeClaves() const
{
    QStringList items;
    for (int fila = 1; fila < MSFlexGrid1.Rows(); ++fila)
        items << ClaveFila(fila);
    return listaDeItems(items);
}

bool CargaLotesySeries::CmdAceptar_Click()
{
    return esConsulta() ? aceptarConsulta() : aceptarEntrada();
}

bool CargaLotesySeries::aceptarConsulta()
{
    const QString pregunta = QStringLiteral("\r\n¿Desea Ajustar la Cantidad Solicitada en el Formulario?");
    const auto ajustar = [&](const QString &primeraLinea, double suma) {
        if (Dialogos::MsgBox(primeraLinea + pregunta, vbYesNo + vbQuestion, TituloPreguntaLotes) == vbYes) {
            // Agreeing changes the requested quantity to the sum. If 10 were requested and 12
            // entered, the request becomes 12 and the check for a smaller sum no longer applies.
            setCantidad(suma);
            return true;
        }
        Dialogos::MsgBox(QStringLiteral("Debe Ajustar la suma de las cantidades a :") +
                             GrillaFlex::TextoNumero(Cantidad()),
                         vbCritical, TituloAvisoLotes);
        return false;
    };
    double suma = 0;
    SumaFilas(-1, suma);
    if (!ValidaCantidadCantidadPedida() && suma > Cantidad()) {
        if (!ajustar(QStringLiteral("La suma de las cantidades Informadas, supera a la solicitada en el "
                                    "Formulario de Carga de Datos"),
                     suma))
            return false;
    }
    if (suma < Cantidad()) {
        // Without a form to show there is nobody to ask, so a shortage ends in refusal instead of
        // a question.
        if (!MostrarForm()) {
            Dialogos::MsgBox(QStringLiteral("El Stock es Menor a la cantidad solicitada "), vbInformation,
                             TituloPreguntaLotes);
            return false;
        }
        if (!ajustar(QStringLiteral("La suma de las cantidades Informadas, Es Menor a la solicitada en el "
                                    "Formulario de Carga de Datos"),
                     suma))
            return false;
    }
    // Written only after every check has passed, so a refusal leaves the earlier lists as they
    // were.
    setLotes(listaDeClaves());
    setSeries(listaDeColumna(ColCantidadCL));
    Oculto = true;
    return true;
}

bool CargaLotesySeries::aceptarEntrada()
{
    // Comes before the format check, so the copies of the first row are checked too and are
    // included in the list.
    CompletaTodoIgual();
    if (EsSerie() && m_asterisco) {
        for (int fila = 1; fila < MSFlexGrid1.Rows(); ++fila) {
            const QString t = MSFlexGrid1.TextMatrix(fila, ColEntradaLotes).trimmed();
            // Cells still empty are not refused; they go into the list as a dash.
            if (!t.isEmpty() && !t.contains(QLatin1Char('*'))) {
                Dialogos::MsgBox(
                    QStringLiteral("Segun configuracion del sistema, debe informar NRODESERIE * "
                                   "CANTIDAD \r\nVerifique la configuracion del sistema - Stock / "
                                   "Otros"),
                    vbOKOnly, QCoreApplication::applicationName());
                return false;
            }
        }
    }
    const QString columna = listaDeColumna(ColEntradaLotes);
    // An article kept only by lot fills Lotes; any other case, lot and serial together included,
    // fills Series. The other text is emptied so that VerificaAnteriores does not read codes
    // twice.
    if (!EsSerieYLote && EsLote()) {
        setLotes(columna);
        setSeries(QString());
    } else {
        setSeries(columna);
        setLotes(QString());
    }
    Oculto = true;
    return true;
}

void CargaLotesySeries::MostrarModal()
{
    // Reset before showing, so that afterwards a true value means this showing was accepted.
    Oculto = false;
    if (!g_mostrarCargaLotes) {
        // With no hook set the missing one is reported and Oculto stays false, which a caller sees
        // as not accepted.
        EstadoGlobal::faltaGancho(GanchoMostrarCargaLotes);
        return;
    }
    g_mostrarCargaLotes(*this);
}

MostrarCargaLotes fijarMostrarCargaLotes(MostrarCargaLotes mostrar)
{
    // Returns the previous hook, so a caller can put it back later.
    return std::exchange(g_mostrarCargaLotes, mostrar);
}

std::unique_ptr<FrmCargaLotesySeries> crearCargaLotesySeries()
{
    return std::make_unique<CargaLotesySeries>();
}

} // namespace Stock
