#pragma once
// CargaLotesySeries: the lot and serial entry dialog without its window (FrmCargaLotesySeries, the
// form the lot requests of ClsCmnCptes take). Entry mode (stock coming in): one grid row per unit,
// the operator types a serial number, lot or size-colour-sex code into each and the typed codes come
// back as a "|" list. Query mode (EsConsultaDeSerieLote, stock going out): the article's lots and
// serial numbers in stock in the warehouse, less what the document's other lines take, with a
// proposal of how much to take from each; the row keys (lot, CHR(255), serial) and the quantities
// come back as two lists. Acceptance runs on the model, so an exit accepted unshown needs no window.
//
//   auto f = std::make_unique<Stock::CargaLotesySeries>();
//   f->setEsConsultaDeSerieLote(true);
//   f->setEsLote(true);
//   f->setArticulo(QStringLiteral("A17"));
//   f->setDeposito(QStringLiteral("   1"));
//   f->setCantidad(7);
//   f->CargaDatos();                 // stock read, earlier picks placed, proposal made
//   if (f->CmdAceptar_Click())       // unshown: the proposal as it stands
//       keys = f->Lotes(), quantities = f->Series();
//
// Numbers in the cells are written in the regional form (GrillaFlex::TextoNumero) and read back by
// the support library's reader, so what is written is read the same. Codes reach the stock query
// bound, in their stored forms (articles in 25 characters, warehouses in 4).
//
// The window (stock_ui) shows the grid and the editor over the model, hands it the operator's keys
// and closes when the model is Oculto.

#include "document/stock/formularios_lotes.h"
#include "stock/grilla_lotes.h"

#include <QString>

namespace Stock {

// Columns of the query grid.
namespace ColConsultaLotes {
inline constexpr int Lote = 0;
inline constexpr int Serie = 1;
inline constexpr int Stock = 2;
inline constexpr int Cantidad = 3;
} // namespace ColConsultaLotes
// The entry column of the entry grid.
inline constexpr int ColEntradaLotes = 1;

class CargaLotesySeries : public FrmCargaLotesySeries, public GrillaLotes {
public:
    CargaLotesySeries();
    ~CargaLotesySeries() override;

    // ---- Controls (the grid, its editor and TextWidth: GrillaLotes) ----------------------------
    QString Caption = QStringLiteral("Numeros de Serie");

    // ---- Members the dialog computes -----------------------------------------------------------
    bool EsSerieYLote = false;
    QString IdDeposito;
    QString ArticuloDescripcion;

    // ---- Operations ----------------------------------------------------------------------------
    void CargaDatos() override;
    // The acceptance; true when it built the lists and hid the dialog, false when one of its
    // messages stopped it (the members then stay as they were).
    bool CmdAceptar_Click() override;
    void cmdCancelar_Click() { Oculto = true; }
    // Shown modally through the window hook; without a window the dialog stays as it is (cancelled).
    void MostrarModal() override;
    void Unload() override {}

    void inicializaGrid();
    void VerificaAnteriores();
    void VerificaExistenciasEnGrilla();
    void CompletaCantidades();
    void CompletaTodoIgual();
    // Each column as wide as its longest text in TextWidth (a column without text keeps its width).
    void AjustaAnchoColumnas();
    // The sum of the quantity column over the data rows, leaving out row MenosCual (-1: none).
    void SumaFilas(int MenosCual, double &resultado);
    bool ValidaCantidadCantidadPedida();
    // The check of the cell the editor is leaving; sets or clears the invalid-cell flag.
    void CampoValida(EditorCelda &texto);
    // The toolbar's buttons (1 fill below, 2 empty below), on the current cell.
    void Toolbar1_ButtonClick(int Index);
    // A key of the form (key preview): F2 accepts, leaving the open editor's text uncommitted. True
    // when the key was taken.
    bool Form_KeyDown(int KeyCode);

    // The key of a query row: trimmed lot, CHR(255), trimmed serial.
    QString ClaveFila(int fila) const;

private:
    bool esConsulta() const { return EsConsultaDeSerieLote(); }
    void ProponeCantidades();
    double numero(int fila, int col) const;
    void ponerNumero(int fila, int col, double valor);
    // "|" and each data row's item of a column (or its key) followed by "|"; empty when only bars.
    QString listaDeColumna(int col) const;
    QString listaDeClaves() const;
    bool aceptarConsulta();
    bool aceptarEntrada();
    bool formatoAsterisco() const;

    // The cell editor for the grid's mode (laid out again by CargaDatos).
    void prepararEditor();
    bool m_asterisco = false;
};

// Shows the window modally over the dialog (the window closes once it is Oculto). A hook of the
// program ("Stock::mostrarCargaLotesySeries"), installed by stock_ui; with none installed the dialog
// stays as it is, as if cancelled; missing once hooks are required, it is an error naming it.
using MostrarCargaLotes = void (*)(CargaLotesySeries &f);
MostrarCargaLotes fijarMostrarCargaLotes(MostrarCargaLotes mostrar);

// The factory the program installs for the lot requests (FormulariosLotes::fijarFabricaCargaLotes).
std::unique_ptr<FrmCargaLotesySeries> crearCargaLotesySeries();

} // namespace Stock
