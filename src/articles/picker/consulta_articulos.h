#pragma once
// The article picker without its window: the picker's public members and shared state, its result
// list and selection grid, the one search `cargarArticulos` with its statement, its column level and
// the texts and marks of each listed row. The window FrmConsArticulos (articles_ui) holds an object
// of this class, hands it its boxes and its catalogue pictures, and shows its list.
//
//   ConsultaArticulos c;
//   c.EsVadoza = true;
//   c.Caja = [&](const QString &campo) { return cajas.value(campo); };   // LISTA, CLASE, CVENTA
//   QString where;
//   c.cargarArticulos(QStringLiteral("1"), QStringLiteral("2"), {}, {}, where, false, false);
//   c.ListView1.texto(0, ConsArticulos::ColLista::Precio);              // "    110,00 c/iva"
//
// Tree codes and the price list enter the statement as bound values; `Where` is a condition that the
// calling code composed with quoted values, put in as it stands. A repeat (leaving a price box)
// builds the statement again from the remembered arguments with the present boxes and mode. A search
// asked while another one lists its rows is refused; the running one goes on.

#include "articles/picker/borradores_consulta.h"
#include "db/condicion.h"
#include "document/grilla/editor_celda.h"
#include "document/grilla/grilla_flex.h"
#include "platform/moneda.h"
#include "platform/sql/sqldialecto.h"
#include "platform/valor.h"
#include "util/modelo_listview.h"

#include <array>
#include <functional>
#include <QList>
#include <QString>
#include <QStringList>

namespace ConsArticulos {

// The result list's columns (model columns from 0; column 0 is the row's own text).
namespace ColLista {
inline constexpr int Codigo = 0;
inline constexpr int Descripcion = 1;
inline constexpr int Vacia = 2;
inline constexpr int Precio = 3;
inline constexpr int Marca = 4;
inline constexpr int Rubro = 5;
inline constexpr int Familia = 6;
inline constexpr int Proveedor = 7;
inline constexpr int Seleccionada = 8; // "Cantidad seleccionada "
inline constexpr int FhCosto = 9;
inline constexpr int Stock = 10;
inline constexpr int Columnas = 11;
} // namespace ColLista

// The fractions of the tab's width that the list's columns take, in column order.
inline constexpr std::array<double, ColLista::Columnas> FraccionesColumnas{0.10, 0.22, 0,    0.05, 0.07, 0.10,
                                                                           0.10, 0.10, 0.10, 0.10, 0.04};
// The column widths for a tab of that width (AjustaColumnas): each fraction of it, in the same unit.
std::array<double, ColLista::Columnas> AjustaColumnasLista(double anchoTab);

// The colour of the listed articles that stand in the selection grid (RGB 0, 0, 128).
inline constexpr std::uint32_t ColorSeleccionado = 0x000080;
// The small pictures of list mode: an article in the selection grid, any other.
inline constexpr int IconoEnBorrador = 3;
inline constexpr int IconoArticulo = 4;

// The row limit of the statement: the setting's text when it is a positive whole number (blanks
// around it allowed), "1000" otherwise.
QString LimiteFilas(const QString &topDefault);
// The price column of a price class (the box's text): "Precio" and the class for the whole numbers
// 1 to 8, "Costo" for any other number (0 or less, 9 or more, or with a fraction).
QString ColumnaPrecio(const QString &clase);

// What a search is asked for.
struct Pedido {
    QString rubro;
    QString Tipo;
    QString Familia;
    QString Proveedor;
    QString Where; // the caller's condition (kept only when Busqueda)
    bool Busqueda = false;
    // The pattern of Where's "Descripcion LIKE" of the quick search, when it has one: the index of
    // the "contains" searches narrows the rows to those it can match (db/contiene.h); its wildcards
    // are escaped with "!" (DB_Dll::TextoParaLike).
    QString patronDescripcion;
    QList<Valor> valoresWhere; // the values of Where's markers, in order
};
// The window's mode and boxes the statement follows.
struct Modo {
    bool EsCompras = false;
    bool EsVadoza = false;
    bool pListasCompras = false;
    QString lista; // the price-list box as it stands (blanks count as filled)
    QString limite = QStringLiteral("1000");
    SqlDialecto::Motor motor = SqlDialecto::Motor::SQLite; // the engine the statement runs on
};
// A statement with its values bound to its "?" markers, in order, and the column level it fills.
struct Sentencia {
    QString sql;
    QList<Valor> parametros;
    int nivel = 5;
    bool conLista = false;
    QString where; // the completed condition
};
Sentencia ArmarSentencia(const Pedido &p, const Modo &m);

// The stock of the listed articles: one statement for up to this many codes, each code a value.
constexpr int CodigosPorSentenciaStock = 500;
QString SentenciaStock(int codigos);

// Empties the list's rows and columns and adds the eleven columns ("Precio " + the class box's text
// in column 4). Marca, Rubro, Familia and Proveedor are shown above levels 1, 2, 3 and 4 until the
// window sizes every column to its tab.
void Encolumnar(ModeloListView &lista, int Nivel, const QString &clase);

// Whether the selection grid holds the code in column 0 (rows 1 to the last; trimmed, any case), and
// the quantity text of the first such row.
bool ExisteEnBorrador(const GrillaFlex &grilla, const QString &codigo);
QString CantidadEnBorrador(const GrillaFlex &grilla, const QString &codigo);

// The catalogue quantity's "+" and "-": the number at the start of the text ("." the decimal point,
// 0 when none) plus 1, or minus 1 while that is not below 0 (else the text as it is), written in the
// system's number format.
QString CatAgregar(const QString &cantidad);
QString CatQuitar(const QString &cantidad);

// The catalogue's thumbnails, as the window keeps them (ImageArticulos): keys without regard to case.
class ImagenesCatalogo {
public:
    virtual ~ImagenesCatalogo() = default;
    virtual bool existe(const QString &clave) const = 0;
    // Loads the file under the key; false when it holds no picture.
    virtual bool agregar(const QString &clave, const QString &archivo) = 0;
    // The key's small-picture number in the list (from 1); 0 when it has none.
    virtual int indice(const QString &clave) const = 0;
};

// The size-3 thumbnail of an article in the picture folder (RutaImagenes, relative to the program's
// folder unless absolute): folder + "thumbs3\" + code + ".bmp", made a full path.
QString RutaMiniatura(const QString &carpeta, const QString &codigo);

} // namespace ConsArticulos

class ConsultaArticulos {
public:
    ConsultaArticulos();

    // ---- Public members of the picker ----------------------------------------------------------
    bool DesdeForm = false;
    bool EsVadoza = false;
    bool EsCompras = false;
    bool EsStock = false;
    QString jDeposito;
    bool pListasCompras = false;
    bool pBuscarPorCodigoDeBarra = false;
    QString pIdArticulo;
    QString pDescripcion;
    Valor jPrecio;
    bool TieneSimilares = false;

    // ---- Shared state of the window ------------------------------------------------------------
    // (The detail pane and the layout code name CampoConError, PorcRecargo and RutaImg
    // mErrorValidacion, mPorcRecargo and mRutaImagenes.)
    bool CampoConError = false;
    Moneda PorcRecargo;
    QString UltimaConsulta;
    QString ConsultaActual;
    QString RutaImg;

    // ---- What the window hands over ------------------------------------------------------------
    // The text of a box by its data field (LISTA, CLASE, CVENTA); unset reads empty.
    std::function<QString(const QString &dataField)> Caja;
    // "Modo catálogo" ticked.
    std::function<bool()> ModoCatalogo;
    // The catalogue thumbnails (ImageArticulos); none: no pictures.
    ConsArticulos::ImagenesCatalogo *ImageArticulos = nullptr;
    // Called after the columns are rebuilt (the window sizes them to its tab) and at the start of
    // each search (the window brings the tab "Artículos" to the front).
    std::function<void()> AjustaColumnas;
    std::function<void()> MuestraArticulos;

    // The result list (ListView1), the selection grid (MSFlexGrid2), the similar articles
    // (MSFlexGrid1) and the stock by warehouse of the card (MSFlexGrid3).
    ModeloListView ListView1;
    GrillaFlex MSFlexGrid2;
    GrillaFlex MSFlexGrid1;
    GrillaFlex MSFlexGrid3;

    // Whether the list shows thumbnails from ImageArticulos (the last search ran in catalogue mode).
    bool listaCatalogo() const { return m_catalogo; }

    // The search. Where is in and out: on return it holds the completed condition.
    // `patronDescripcion`: the pattern of the quick search in Where (PatronBusquedaRapida), if any.
    // `valoresWhere`: the values bound to Where's markers, in order.
    void cargarArticulos(const QString &rubro, const QString &Tipo, const QString &Familia,
                         const QString &Proveedor, QString &Where, bool Busqueda, bool RepetirUltimaConsulta,
                         const QString &patronDescripcion = QString(), const QList<Valor> &valoresWhere = {});
    // The search of a filter with its bound values (a search of the boxes' kind, not a repeat).
    void cargarArticulos(const Condicion &filtro, const QString &patronDescripcion = QString());
    // Rebuilds the list's columns at that level (errors go to the handler as "Encolumnar").
    void Encolumnar(int Nivel);
    // A search is listing its rows now.
    bool listando() const { return m_listando; }

    // ---- Trees and selection grid ---------------------------------------------------------------
    // The search of a rubro-tree node (rubro, brand and supplier of its key) and of a family-tree
    // node (its family and sub-families); neither keeps the filter text.
    void TreeView1_NodeClick(const QString &clave);
    void TreeView2_NodeClick(const QString &clave);
    // A header click: the list sorted by that column's texts, the order flipped on every click; the
    // sort holds for the lists searched later.
    void ListView1_ColumnClick(int columna);
    // One row for the article: the quantity text read as a number (0 when it holds none), the unit
    // as given, its flags from the article; the grid always ends with one empty row. False, adding
    // nothing, for a blank code or one no article has. Its errors reach the caller.
    bool Insertar(const QString &codigo, const QString &cantidad, const QString &unidad);
    // The quantity of the grid's current row, when it is not 0.
    void EspecialPDV(double cantidad);
    // ---- Validation of the boxes and of the codes typed into the selection grid ------------------
    // The texts beside the price list, price class and sale condition boxes.
    QString LblDescLPrecios;
    QString LblDescClasePrecio;
    QString LblDescCondicionVenta;
    // CampoValida on a box by its data field (any case, trimmed) and tag (the table it looks in);
    // `texto` is the box's text, and for IDARTICULO (the grid's code editor, on the grid's current
    // row) it comes back as the code the look-up left. Sets CampoConError; returns the refusal's
    // message, empty when accepted or when an unexpected error, told by the error handler under
    // "CampoValida", refused the value. Other data fields have no rule.
    QString CampoValida(const QString &dataField, const QString &tag, QString &texto);
    // ---- The selection grid's cell editor (txtEdit2) ------------------------------------------------
    // Opens the editor on the grid's current cell for a typed character (0 to 32: the cell's text,
    // the caret at its end; any other: that character alone). Not on columns 1, 14, 17, 18 and 43,
    // nor on the quantity of a row without a code. False when it did not open.
    bool MsflexGridEdt(int KeyAscii);
    // The editor's key filter: in a column past the code, "," and "." become the decimal separator,
    // dropped (0) when the text holds one already.
    int txtEdit2_KeyPress(int KeyAscii) const;
    // An accepting key (Enter, Up, Down) on the editor: the code column validated first (a refusal
    // keeps the editor open and gives its message), then the cell committed and the cursor moved;
    // Escape closes the editor keeping the cell's value. Returns the refusal's message.
    QString txtEdit2_KeyDown(int KeyCode);
    // The editor left for another cell or control (LeaveCell, the grid's focus): its text written into
    // the cell; a code is validated as Enter validates it. Returns the refusal's message.
    QString ConfirmaEditor();
    EditorCelda txtEdit2{QStringLiteral("txtEdit2")};

    // The selection's read-outs: the sum of the line totals (column 18) of rows 1 to the last, and
    // the rows with a quantity other than 0 with the sum of the quantities (a text that is no
    // number counts 0).
    Moneda ObtieneImporte() const;
    void ObtieneTotales(Moneda &Items, Moneda &TotCantidades) const;
    // Obtiene: the codes and quantities of the rows with a code recorded (the spare last row left
    // out); else the recorded ones appended again, each with its quantity (the unit as given), and
    // the record emptied, so a later restore inserts nothing twice.
    void ObtieneArt(bool Obtiene, const QString &unidad = QString());
    const QStringList &listaArticulos() const { return mListaArticulos; }

    // The draft of a name loaded into the window (the saved drafts' AsignarDatos2); unset: nothing.
    std::function<void(const QString &nombre)> AsignarDatos2;
    // The lines of a saved draft into the selection grid, laid out with its header row and one empty
    // row: one row each, its code validated as if typed (each refusal handed to `avisar`), then its
    // stored unit and the absolute value of its quantity. The last loaded row stays current.
    void CargarLineasBorrador(const ConsArticulos::BorradorGuardado &borrador,
                              const std::function<void(const QString &mensaje)> &avisar);

    // The list's row marked as picked (dark blue and bold on the row and each sub-item), with the
    // quantity shown in "Cantidad seleccionada".
    void MarcarElegido(int fila, const QString &cantidad);

private:
    QString caja(const char *campo) const;
    bool listar(const ConsArticulos::Sentencia &s, bool &cancelado);
    void llenarStock(std::vector<ModeloListView::Fila> &filas, const QStringList &codigos);
    void ordenarLista();
    QString validarArticulo(QString &texto);
    void escribirEditor();
    QStringList mListaArticulos;
    QStringList mListaCantidades;

    ConsArticulos::Pedido m_ultimoPedido;
    bool m_listando = false;
    bool m_catalogo = false;
};
