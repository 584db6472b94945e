#pragma once
// Lib_FrmCons3: the list lookup window. The lookup class fills its public members (the query, the
// column to return, check boxes, quantities...), shows it modally and reads the operator's choice
// back; the class's list pickers fill its list themselves without a query.
//
// The rows of the query stand in a multi-column list with one search field above each column: what
// the operator types in a field selects the first row whose column begins with it, F5 narrows the
// query on the server with the field's text, a click on a column header sorts by it, Insert and
// Delete count quantities, "N&uevo" starts the maintenance program of the lookup's table and, in an
// article lookup, F12 reports the selected article as a stock shortage. The column widths an
// installation saved for the lookup's table ("CONSULTASLEN.QZV") are applied on loading and, with
// GrabarCfg, saved again when the window unloads.
//
// Sizes are twips, the units the window's layout is computed in (15 per pixel).

#include "lookup/formularios_consulta.h"
#include "platform/ado/ado.h"

#include <functional>
#include <QList>
#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QStyledItemDelegate;
class QTreeWidget;
class QTreeWidgetItem;

class Lib_FrmCons3 : public QWidget, public FormularioConsultaLista {
    Q_OBJECT
public:
    explicit Lib_FrmCons3(QWidget *padre = nullptr);
    ~Lib_FrmCons3() override;

    // The column widths are saved when the window unloads; off unless a caller sets it.
    bool GrabarCfg = false;

    // ---- Controls ------------------------------------------------------------------------------
    QPushButton *CmdNuevo = nullptr;  // "N&uevo": the maintenance of the lookup's table (articles here)
    QLabel *Label1 = nullptr;         // "CONSULTA" title strip
    QPushButton *CmdTodos = nullptr;  // "&Marcar": inverts every check mark
    QWidget *picFields = nullptr;     // holds the search fields and the list; the scroll bar moves it
    QList<QComboBox *> CmbSearch;     // element n searches column n + 1
    QTreeWidget *ListView1 = nullptr; // the rows; column 1 of the classic list is Qt's column 0
    QScrollBar *HScroll1 = nullptr;
    QWidget *Frame1 = nullptr;          // bottom strip with the three buttons below
    QPushButton *CmdAceptar = nullptr;  // OK (Enter)
    QPushButton *CmdCancelar = nullptr; // Cancel (Esc)
    QPushButton *CmdNueva = nullptr;    // back to the query the window was opened with

    // ---- The lookup class's side ---------------------------------------------------------------
    void DesmarcarTodos() override;
    void MostrarModal() override;
    void Descargar() override;

    // ---- Public methods ------------------------------------------------------------------------
    // Builds the columns and the search fields from the open query.
    void Encolumnar();
    // Fills the list with every row of the open query (the arguments do not limit it).
    void Leer(long Cdesde, long Cuantas);
    // The number (from 1, in the list's current order) of the first row whose column Clave (0 the
    // row's first column, n its n-th further column) begins with QueValor, both trimmed and without
    // regard to case; 0 when none does.
    long Busqueda(int Clave, const QString &QueValor) const;
    // The number (from 1) of the first column whose caption equals the text, both trimmed and
    // without regard to case; 0 when none does.
    int IndiceColumna(const QString &Caption) const;
    // Reloads the rows ordered on the server by that column (a query that has its own order is
    // reloaded as it is).
    void OrdenarPorFecha(const QString &Columna);
    // Search fields above their columns; list, picture box, scroll bar and window sized to the columns.
    void CalcularAncho();

    // ---- Events --------------------------------------------------------------------------------
    void Form_Load();
    void Form_Unload();
    void Form_Resize();
    void CmbSearch_Change(int Index);
    void CmdAceptar_Click();
    void CmdCancelar_Click();
    void CmdNueva_Click();
    void CmdNuevo_Click();
    void CmdTodos_Click();
    // The article just saved by «Nuevo» chosen as OK chooses a row: the list reloaded with the
    // window's first query and the article's row selected (its code alone when no row shows it).
    void ElegirArticuloNuevo(const QString &codigo);
    void ListView1_ColumnClick(int columna); // columna from 1
    void HScroll1_Change();
    // F5 in search field Index: the query narrowed on the server by the field's text.
    void NarrowSearch(int Index);
    // F12: the selected article reported as a stock shortage, when the operator confirms.
    void InformarFaltante();

    // ---- Geometry, state -----------------------------------------------------------------------
    // The window's outer width and height.
    double Width() const;
    double Height() const;
    void setWidth(double twips) override;
    void setHeight(double twips);
    // Column i (from 1): its width and left edge.
    int CantidadColumnas() const;
    double AnchoColumna(int i) const;
    double IzquierdaColumna(int i) const;
    void setAnchoColumna(int i, double twips);
    // The width of a column of that many letters "X" in the list's font, its cell margins included.
    double AnchoLetras(double letras) const;
    // The lookup's table, taken from the query when it loads.
    QString Tabla() const { return m_tabla; }
    bool EsConsultaArticulos() const { return m_articulos; }
    bool Cargada() const { return m_cargada; }
    // The search field that last received the focus (element 0 until another one did).
    int BusquedaActiva() const { return m_busquedaActiva; }
    // The row the operator has selected; nullptr when none is.
    QTreeWidgetItem *FilaSeleccionada() const;
    // The query the window was first loaded with, and the query F5 narrows (the last one loaded).
    QString PrimeraConsulta() const { return m_primeraConsulta; }
    QString ConsultaBase() const { return m_consultaBase; }

    // ---- The list pickers' preparation ---------------------------------------------------------
    // Loads the window for a plain list of texts: caption and single column titled Titulo, no query,
    // "&Nueva Busqueda" hidden, check boxes as Casillas.
    void PrepararOpciones(const QString &Titulo, bool Casillas) override;
    // Appends a row showing the text, checked or not.
    void AgregarOpcion(const QString &texto, bool marcada) override;
    // The width of the window's screen, in twips.
    double AnchoPantalla() const override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void cargarSiHaceFalta();
    void mostrarBarra();
    void alinearBusquedas();
    QComboBox *crearBusqueda(int indice);
    void vigilarTeclas(QWidget *control);
    // The form's key preview; true when the key was consumed.
    bool Form_KeyDown(int tecla, Qt::KeyboardModifiers modificadores);
    bool CmbSearch_KeyDown(int Index, int tecla, Qt::KeyboardModifiers modificadores);
    bool ListView1_KeyDown(int tecla, Qt::KeyboardModifiers modificadores, QChar caracter);
    void CmbSearch_GotFocus(int Index);
    void CmbSearch_LostFocus(int Index);
    void agregarColumna(const QString &caption, double anchoTwips);
    void quitarColumnas();
    void aplicarOrden();
    void LeerAnchos();
    void GrabarAnchos();
    void sumarCantidad(double incremento);
    void pedirCantidad();
    QString celda(QTreeWidgetItem *fila, int columna) const;
    void seleccionar(QTreeWidgetItem *fila);

    ADODB::Recordset m_rs;
    bool m_cargada = false;
    bool m_lecturaFallida = false; // the list's query could not be read at the last load
    bool m_articulos = false;
    QStyledItemDelegate *m_dibujoOpciones = nullptr; // draws an option's code against the right edge
    bool m_casillas = false;                         // the list shows check boxes
    QString m_tabla;
    QString m_primeraConsulta;
    QList<Valor> m_parametrosPrimera; // the values of m_primeraConsulta's markers
    QString m_consultaBase;
    int m_busquedaActiva = 0;
    QList<double> m_anchos;  // column widths in twips, as set; see AnchoColumna
    bool m_ordenada = false; // the list keeps its rows sorted
    int m_claveOrden = 0;    // sort column (Qt's numbering)
    bool m_descendente = false;
    double m_anchoTw = -1; // the window's outer size as set in twips
    double m_altoTw = -1;
    bool m_ajustando = false;
    double m_anchoArreglado = -1; // the size the controls were last arranged for
    double m_altoArreglado = -1;
};

// The article form that «Nuevo» opens in an article lookup: shown modally over `padre`, it answers
// the code of the article the operator saved, or an empty text when he left without saving. The
// program installs it (the articles library is above the lookups); the lookup then returns the new
// article as if the operator had picked its row.
//
//   fijarAltaArticuloConsulta([](QWidget *padre) { FrmArtAlta f(padre); ...; return f.CodArtNuevo; });
using AltaArticuloConsulta = std::function<QString(QWidget *padre)>;
AltaArticuloConsulta fijarAltaArticuloConsulta(AltaArticuloConsulta alta);
// Runs the installed article form; without one (tests), no article: an empty text.
QString altaArticuloConsulta(QWidget *padre);
