#pragma once
// The romaneo station's state and rules, without widgets: the mode, the loaded troop, its category
// buttons, the grid of weighed heads and the troop detail (both on the flex grid model), the next
// sequence and side, the running total and the category check of an edit. The window
// frmConfirmaTropa holds the controls, runs these members and shows `vista` after each of them.
//
//   Romaneo::EstacionRomaneo e;
//   e.Form_Load(QStringLiteral("Edita"));   // the launch parameter
//   e.vista.lstTropas                          // the waiting troops
//   e.lstTropas_Click(0);                      // loads the first one

#include "document/grilla/editor_celda.h"
#include "document/grilla/grilla_flex.h"
#include "platform/color_vb.h"
#include "weighing/editor_grilla.h"
#include "weighing/romaneo/detalle_ingreso.h"
#include "weighing/romaneo/grabacion/pesada.h"
#include "weighing/romaneo/reporte_romaneo.h"

#include <array>
#include <functional>
#include <optional>
#include <QHash>
#include <QString>
#include <QStringList>

namespace Romaneo {

// Cell colours of the grid of weighed heads and of the weighing frame.
inline constexpr ColorVB ColorRemito = 255;                // a half on a delivery note: red
inline constexpr ColorVB ColorCongelado = 0xFFFF00;        // a frozen head (&HFFFF00&)
inline constexpr ColorVB ColorBoton = ColorVB(0x8000000F); // the system's button face
inline constexpr ColorVB ColorFinalizada = 0x0000FF;       // the weighing frame of a finished troop
inline constexpr ColorVB ColorCategoria = 0x00C000;        // a category button with heads left: green

// Columns of the grid of weighed heads (MSFlexGrid5) and of the troop detail (MSHFlexGrid1).
namespace ColPesadas {
// Pieza: the head's row number, which the packing station reads after the side letter ("I6", "D6").
inline constexpr int Sec = 0, Categoria = 1, KgI = 2, KgD = 3, RemitoI = 4, RemitoD = 5, Pieza = 6;
} // namespace ColPesadas
namespace ColDetalle {
inline constexpr int Item = 0, Especie = 1, Categoria = 2, Cantidad = 3, Faena = 4, CodEspecie = 5,
                     CodCategoria = 6;
}

inline constexpr int BotonesCategoria = 10;

// The header fields (txtfields) by index, the grid's cell editor and the grid, as the active field
// and as where the window puts the focus.
namespace Campo {
inline constexpr int Ninguno = -1, Tropa = 0, Secuencia = 1, Kilos = 2, Categoria = 3, Editor = 4, Grilla = 5;
}

// What the grading dialog "Datos Adicionales" gave: the teeth as typed, the rest checked by it.
struct RespuestaDientes {
    QString dientes;
    QString conformacion;
    int contusiones = 0;
    int terminacion = 0;
};

struct BotonCategoria {
    QString caption;
    bool enabled = false;
    bool value = false; // selected
    ColorVB color = ColorBoton;
};

// What the window shows; the members keep the controls' names.
struct VistaEstacion {
    QString lblTitulo = QStringLiteral("ROMANEO");
    QString lblPlanilla, lblCarnicero, lblCategoria;
    QString LblCantidad = QStringLiteral("0");
    QString LblTotalFaenado = QStringLiteral("0");
    QString LblFinalizada = QStringLiteral("FAENA FINALIZADA");
    bool LblFinalizadaVisible = false;
    QString txtTropa;                       // txtfields(0) "idtropa"
    QString txtSecuencia;                   // txtfields(1) "secuencia"
    QString txtKilos = QStringLiteral("0"); // txtfields(2) "kilos"
    QString txtCategoria;                   // txtfields(3) "Categoria"
    bool txtCategoriaEnabled = true;
    bool txtKilosEnabled = true, CmdAgregarEnabled = true;
    bool ladoIzquierdo = true; // OptLado(1) "Izquierdo", else OptLado(0) "Derecho"
    bool chkDecomisar = false, ChkCongelado = false, ChkImprimir = true, chkPantalla = false;
    bool FrmFaenaEnabled = true, FrmBalanzaEnabled = false, FrmCategoriaEnabled = false;
    ColorVB colorBalanza = ColorBoton;
    QStringList lstTropas;
    bool lstTropasVisible = true, lstTropasEnabled = true, CmdCargarEnabled = true;
    QString cmdConfirmarCaption = QStringLiteral("Confirmar Modificacion");
    bool cmdConfirmarEnabled = true;
    bool CmdModificarCatVisible = false;
    bool cmdReimprimirVisible = false, cmdReimprimirEnabled = false;
    bool cmdReimprimirUnoVisible = false, cmdReimprimirUnoEnabled = false;
    bool CmdModifcarFechaFinRomaneoVisible = false, CmdModifcarFechaFinRomaneoEnabled = false;
    bool columnaDerechaVisible = true; // "kg. D"
    QString txtCopiasEtiqueta = QStringLiteral("1");
    bool Timer1 = true;
    std::array<BotonCategoria, BotonesCategoria> OptCategoria{};
    // Where a rule asks the window to put the focus (Campo::...); the window takes it and resets it.
    int foco = Campo::Ninguno;
};

class EstacionRomaneo {
public:
    EstacionRomaneo();

    // Members of the station's state; the first three are read from the settings
    // Romaneo_PesoMinimoValido, Romaneo_PesoMaximoValido and TipoMatadero.
    bool Edita = false;
    int PesoMinimo = 5, PesoMaximo = 1000;
    QString TipoMatadero;
    double PlanillaActual = 0;
    double TropaCargada = 0; // the troop of the last load that found it (0 before)
    int CabezasFaenadas = 0;
    bool EsBovino = true;
    bool RecargarGrilla = false;

    VistaEstacion vista;
    GrillaFlex MSFlexGrid5;        // weighed heads: row 0 the header, the last row empty
    GrillaFlex MSHFlexGrid1;       // the troop detail
    ControlReporte CrystalReport1; // the labels' report control

    // The station's closing of a troop whose heads are all weighed (the program's: FinalizaRomaneo).
    std::function<void()> alFinalizar;
    // The timed message box that waits for the operator (the window's; a message box without it).
    std::function<void(const QString &texto, const QString &titulo)> MensajeTemporal;

    // The grading dialog of a bovine head; nothing when the operator closed it (the weighing is
    // cancelled). Without it the grading is empty.
    std::function<std::optional<RespuestaDientes>()> FrmDientes;
    // The carcass label of the half just weighed (troop, sheet, sequence, side letter); the
    // station's own prints the copies asked for.
    std::function<void(const QString &tropa, double planilla, int secuencia, const QString &lado)>
        imprimirEtiqueta;

    // "Confirma Pesada": the checks and the edit locks, the grading, the head row, the category
    // completed, the label and the next weighing. False when it stopped before writing.
    bool CmdAgregar_Click();
    // "Reimprimir Todo": every head of the troop in sequence order, each on the label of its own
    // frozen mark ("Congelado" left as it was).
    void cmdReimprimir_Click();
    // "Reimprimir": the head of the grid's current row (a "Sec" of 0 is head 1), on the label of
    // "Congelado" as it stands, which becomes the head's frozen mark.
    void cmdReimprimirUno_Click();
    // "Playa" and " Interno": the romaneo reports of the loaded troop and sheet, to the preview. An
    // error of the report run is passed over.
    void CmdRomaneoPlaya_Click();
    void cmdImprimirRomaneoInterno_Click();

    // Start-up with the launch parameter ("Edita", any case, is edit mode).
    void Form_Load(const QString &parametroAdicional);
    void Inicializa();
    void CmdInicializa_Click();
    void cargarTropasPendientes();
    void lstTropas_Click(int indice);
    void CmdCargar_Click();
    // What a load read once and the troop detail reuses: the troop's declared text (none when the
    // troop was not found) and the families' descriptions. With contarFaenadas the load takes the
    // weighed heads (both halves over zero) from its own rows.
    struct LecturaTropa {
        bool contarFaenadas = false;
        std::optional<Valor> detalle;
        QHash<QString, QString> familias;
    };
    void cargaTropa(const QString &tropa, double planilla, LecturaTropa *leida = nullptr);
    void AgregaCategoriaTropa(const QString &tropa, double planilla);
    void inicializaGrid();
    void inicializaGridDetalle();
    void DetalleTropa();
    void AsignarDatos();
    void MuestraTotalFaenado();
    void OptCategoria_Click(int indice);
    bool ValidarCategorias();

    // The head to weigh next on the sheet: the loaded troop's lowest head with one half weighed, else
    // 1 + the highest head any troop of the sheet has begun (1 on an empty sheet).
    int UltimaSecuencia() const;
    QString LadoSecuencia(int secuencia) const;
    int cantidadCabezas(const QString &tropa, double planilla, const QString &categoria) const;
    bool ExisteCategoria(const QString &categoria) const;
    int TotalRemanenteTropaPlanilla(const QString &tropa, const QString &planilla) const;

    // ---- The header fields, the lookups and the grid's cell editor ------------------------------
    // The field the lookup serves: the header field that last got the focus, or the cell editor
    // once the grid or the editor had the focus or a key; none before any.
    int CampoActivo = Campo::Ninguno;
    // The last check refused its field.
    bool ErrorValidacion = false;
    // The grid's cell editor: hidden until a key or a double click opens it over a weight cell.
    EditorCelda txtEdit{QStringLiteral("txtEdit")};

    // A header field's DataField and Tag, and its text in the view.
    static QString DataField(int indice);
    static QString Tag(int indice);
    QString &textoCampo(int indice);
    // A header field's background: the focus colour while it has the focus, white without; the
    // kilos field stays black.
    static ColorVB ColorFondoCampo(int indice, bool conFoco);
    void txtfields_GotFocus(int indice) { CampoActivo = indice; }
    // A key pressed in a header field: an accepting key (Enter, Up, Down) checks it. True when the
    // window moves the focus on by the key (the sequence and category fields, checked fine).
    bool txtfields_KeyDown(int indice, int KeyCode);
    // The check of a header field by its DataField: the troop loads, the kilos confirm the weighing,
    // the category is looked up and shows its description; the sequence checks nothing.
    void CampoValida(int indice);
    // The lookup of the active field ("Consulta", F5 and Esc).
    void ConsultaCampo();
    void CmdConsulta_Click() { ConsultaCampo(); }

    // The grid's cell editor (edit mode only): opened over the current cell by a character (0 to 32:
    // with the cell's text, any other: that character alone), its navigation keys, the grid's
    // Delete and Insert, and the article lookup mark of column 1.
    void MsflexGridEdt(int KeyAscii);
    void EditKeyCode(int KeyCode);
    void MsflexKey(int KeyCode);
    static void TextPropiedades(EditorCelda &Texto, int Columna);
    // The grid's and the editor's events.
    void MSFlexGrid5_KeyPress(int KeyAscii);
    void MSFlexGrid5_KeyDown(int KeyCode);
    void MSFlexGrid5_DblClick() { MsflexGridEdt(32); }
    void MSFlexGrid5_GotFocus();
    // The current cell moves: an open editor's text goes into the cell being left.
    void MSFlexGrid5_LeaveCell() { confirmaEditor(); }
    void txtEdit_GotFocus();
    // A character typed in the open editor; 0 when it is dropped.
    int txtEdit_KeyPress(int KeyAscii);
    void txtEdit_KeyDown(int KeyCode);
    // Esc: an open editor is cancelled; otherwise the lookup runs.
    void Escape();

    // The open editor's text into the current cell (a weight cell takes only a number), then hidden;
    // nothing when it is closed. "Confirmar Modificacion" runs it first.
    void confirmaEditor();

private:
    // The cell editor over MSFlexGrid5 and txtEdit with the station's rules.
    EditorGrilla::Reglas reglasEditor();
    EditorGrilla m_editor{MSFlexGrid5, txtEdit, reglasEditor()};
    bool m_enConsulta = false;
    // The button selected, its code in the category field and its description beside it.
    // Without descriptions, the families are read.
    void eligeCategoria(int indice, const QHash<QString, QString> *descripciones = nullptr);
    void agregaCategorias(const QList<LineaDetalle> &detalle);
    void llenaDetalle(const Valor &textoDetalle, const QHash<QString, QString> &descripciones);
    void pintarColor(ColorVB color) { vista.colorBalanza = color; }
    // The grid of weighed heads set up again and refilled from the troop's and sheet's romaneo rows,
    // in sequence order, without colours; the last head's row is the current one.
    void recargaGrilla();
};

} // namespace Romaneo
