#pragma once
// The packing station's state and rules, without widgets: the three launch modes, the settings read
// at start, the screen's resting state, the production runs (numbered, opened with their species,
// resumed at start, loaded, shown finished, finished, and in edit mode their boxes written back),
// the run's lists of pieces, cuts and products, the barcode collector and the box grid. The window
// frmEmpaque2024 holds the controls, runs these members and shows `vista` after each of them.
//
//   Empaque::EstacionEmpaque e;
//   e.MenuOpciones = [](const QString &, const QStringList &o) { return o.value(1); }; // BOVINO
//   e.Form_Load(QStringLiteral("S"));   // the launch parameter: secondary packing
//   e.campo(Empaque::Campo::IdPreparacion).Text   // the run shown

#include "document/grilla/grilla_flex.h"
#include "platform/color_vb.h"

#include <QAbstractListModel>
#include <QAbstractTableModel>

#include <array>
#include <functional>
#include <QList>
#include <QString>
#include <QStringList>

namespace Empaque {

inline constexpr ColorVB ColorBoton = ColorVB(0x8000000F); // the system's button face
inline constexpr ColorVB ColorEnDocumento = 255;           // a box already in a document: red
inline constexpr ColorVB ColorResaltada = 0xFFFF;          // the highlighted box: yellow
inline constexpr ColorVB ColorBlanco = 0xFFFFFF;

// The mark between a cut entry's description and its code (U+00A6).
inline constexpr char16_t MarcaCorte = u'\u00A6';

// Columns of the box grid (MSFlexGrid5); row 0 holds the headers, one empty row follows the boxes.
namespace ColCajas {
inline constexpr int Sec = 0, Articulo = 1, Kg = 2, IdTropa = 3, IdPlanilla = 4, TC = 5, IdComprobante = 6,
                     FechaElaboracion = 7, FechaAlta = 8, Id = 9, Observaciones = 10, Bultos = 11;
inline constexpr int Cantidad = 12;
} // namespace ColCajas

// Columns of the piece list (ListVTropas).
namespace ColPiezas {
inline constexpr int Tropa = 0, Planilla = 1, Garron = 2, Lado = 3, Kg = 4, FechaFaena = 5,
                     Identificacion = 6, IdStock = 7, Descripcion = 8;
inline constexpr int Cantidad = 9;
} // namespace ColPiezas

// The elements of the text-box array txtfields, by index.
enum class Campo { Pieza, Secuencia, Kilos, Categoria, Fecha, KilosAnimal, IdPreparacion, IdTropa, Piezas };
inline constexpr int Campos = 9;

struct CampoTexto {
    QString DataField;
    QString Tag;
    QString Text;
    bool Enabled = true;
    bool Visible = true;
    int MaxLength = 0; // 0: no limit
};

// What the window shows; the members keep the controls' names.
struct VistaEmpaque {
    QString Caption = QStringLiteral("EMPAQUE");
    QString lblTitulo;
    QString CmdPrimario = QStringLiteral("Imprimir etiquetas");
    std::array<CampoTexto, Campos> txtfields{};
    // The place of the troop frame and the widths of its lists, in twips.
    int FrmTropasLeft = 10920, FrmTropasWidth = 5295, ListVTropasWidth = 4815, cmbCortesWidth = 4815;
    bool FrmFaenaEnabled = true, FrmBalanzaEnabled = false, ListVTropasEnabled = true,
         LstProductosEnabled = true, MSFlexGrid5Enabled = true;
    bool cmdConfirmarVisible = false, cmdConfirmarEnabled = false;
    ColorVB colorBalanza = ColorBoton;
    QString lblMinimo = QStringLiteral("KG Minimo Permitido :");
    QString lblMaximo = QStringLiteral("KG Maximo Permitido :");
    QString lblCategoria, lblArticulos;
    QString LblFinalizada = QStringLiteral("FINALIZADO");
    bool LblFinalizadaVisible = false;
    // The run's action buttons.
    bool CmdCargarEnabled = true, CmdBorrarEnabled = true, CmdOtroEnabled = true,
         CmdBorrarCuarteoEnabled = true, cmdReimprimirUnoEnabled = true, CmdFinalizarEnabled = true,
         CmdColectorEnabled = true, cmbCortesEnabled = true;
    // Scale and label options.
    bool ChkBalanza = false, CMdPesarEnabled = false, Chkautomatica = false;
    QString TxtSegundos = QStringLiteral("3");
    int Timer1Interval = 5000;
    bool Timer1Enabled = false;
    bool ChkImprimir = true, chkPantalla = false, CHKCONGELADO = false, CHKALVACIO = false;
    QString TxtCopias;
    QString TxtTotal = QStringLiteral("0");
    // The labels of the piece in hand.
    QString lbltropa, lblplanilla, lblLado, lblSecuencia, lblKg,
        lblCategoriaTropa = QStringLiteral("."), LblEspecie, lblDetalle, LblFhFaena, lblIdSTock;
    QString LblCantidad = QStringLiteral("0");
    // The cut list: its entries, the selected one (-1 none) and its text.
    QStringList cmbCortes;
    int cmbCortesIndex = -1;
    QString cmbCortesText;
    // The piece field takes tab index 0 (outside secondary packing).
    bool PiezaPrimeraTab = false;
    // The field that has the focus: a txtfields element's DataField, or a control's name.
    QString foco;
};

// The piece list: a header row of nine columns (widths in twips, 0 hidden) and one row of texts per
// piece.
class ListaPiezas : public QAbstractTableModel {
public:
    ListaPiezas();
    int rowCount(const QModelIndex &padre = {}) const override;
    int columnCount(const QModelIndex &padre = {}) const override;
    QVariant data(const QModelIndex &indice, int rol) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override;

    // Without columns or rows (the list before InicializaListV).
    void limpiar();
    // The nine columns, without rows.
    void inicializar();
    void agregar(const QStringList &fila);
    QString texto(int fila, int columna) const;
    int ancho(int columna) const { return m_anchos.value(columna); }
    const QList<QStringList> &filas() const { return m_filas; }

private:
    QStringList m_titulos;
    QList<int> m_anchos;
    QList<QStringList> m_filas;
};

// The product list: entries with check boxes.
class ListaProductos : public QAbstractListModel {
public:
    int rowCount(const QModelIndex &padre = {}) const override;
    QVariant data(const QModelIndex &indice, int rol) const override;
    bool setData(const QModelIndex &indice, const QVariant &valor, int rol) override;
    Qt::ItemFlags flags(const QModelIndex &indice) const override;

    void limpiar();
    void agregar(const QString &entrada);
    const QStringList &entradas() const { return m_entradas; }

private:
    QStringList m_entradas;
    QList<bool> m_marcas;
};

class EstacionEmpaque {
public:
    EstacionEmpaque();
    ~EstacionEmpaque();
    EstacionEmpaque(const EstacionEmpaque &) = delete;
    EstacionEmpaque &operator=(const EstacionEmpaque &) = delete;

    // Public members of the form.
    bool Edita = false;
    bool EmpaqueSecundario = false;
    int prevRow = -1;
    // Private members shared by the station's parts.
    bool CampoInvalido = false;
    double PlanillaActual = 0;
    double PesoMinimoValido = 5, PesoMaximoValido = 600;
    bool PesadaValida = false;
    bool EsOvino = false;
    QString CodigoCorte;
    bool FilaSeleccionada = false;

    VistaEmpaque vista;
    GrillaFlex MSFlexGrid5; // the run's boxes

    ListaPiezas ListVTropas;
    ListaProductos LstProductos;

    // Lib_ClsCons3::MenuOpciones (the window's): the chosen line, "" when closed without a choice.
    std::function<QString(const QString &titulo, const QStringList &opciones)> MenuOpciones;
    // Opens the scale's port (the window's; nothing without it).
    std::function<void()> AbrirComm;
    // Lets pending window events run between the rows of a reload or a collector pass.
    std::function<void()> procesarEventos;
    // The piece field's validation and "Cargar  >" (the piece in hand), "Agregr/Modif" (the piece into
    // the list) and the validation of a field: routines of other parts of the station, which show that
    // they are not built yet. The reload and the collector run them.
    std::function<void()> CmdCargar_Click;
    std::function<void()> CmdOtro_Click;
    std::function<void(Campo)> CampoValida;
    // True while the collector or a reload runs: a second press does nothing.
    bool ocupado() const { return m_ocupado; }

    CampoTexto &campo(Campo c) { return vista.txtfields[std::size_t(c)]; }
    const CampoTexto &campo(Campo c) const { return vista.txtfields[std::size_t(c)]; }
    // The element whose DataField is `dataField`, any case (ToziJix2's IndiceCampo).
    CampoTexto &campo(const QString &dataField);

    // Start-up with the launch parameter ("S" secondary packing, "Edita" edit mode, any case).
    void Form_Load(const QString &parametroAdicional);
    // Saves the copies of the primary label.
    void Form_Unload();
    void Inicializa();
    void InicializaDetalle();
    void pintarColor(ColorVB color) { vista.colorBalanza = color; }
    void DetalleOnOff(bool OnOff);
    void CmdInicializa_Click();

    // Production runs.
    int UltimoIngresoAbierto() const;
    void SeleccionaEspecie();
    // The header row of the run in the run field; false (after telling why) when it was refused.
    bool Nuevo();
    void MensajeFinalizado();
    static int IndiceEnCombo(const QStringList &entradas, const QString &codigo);
    void CmdNueva_Click();
    void CmdIniciar_Click();
    void CmdFinalizar_Click();
    void cmdConfirmar_Click();

    // The lists.
    void InicializaListV();
    void CargarTropasPreparadas();
    void ListVTropas_ItemClick(int fila);
    void CargarProductos();
    void cargarArticulos();
    void LstProductos_Click(int fila);
    void cmbCortes_Change();
    // The cut entry `indice` chosen (-1: none).
    void cmbCortes_Click(int indice);
    void CmdColector_Click();
    // The three totals of the run's pieces and boxes and the colour of their difference.
    struct Totales {
        double kilosPiezas = 0, kilosCajas = 0, diferencia = 0;
        ColorVB colorDiferencia = ColorBlanco;
    };
    Totales Totalizar() const;

    // The box grid.
    void inicializaGrid();
    void cargaTropa();
    void AsignarDatos(long Identificacion);
    // The next sequence of the run in the run field: its highest plus 1, 1 without boxes.
    int UltimaSecuencia() const;

    // The run number of the run field: its trimmed text's numeric value (0 without one).
    int numeroDeRun() const;

private:
    void pintarFila(int fila, ColorVB color, int hasta = ColCajas::Cantidad - 1);
    bool m_ocupado = false;
};

} // namespace Empaque
