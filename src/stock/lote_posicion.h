#pragma once
// LoteyPosicion: the position and lot picking dialog without its window (FrmLoteyPosicion, the form
// the position request of ClsCmnCptes takes). It lists the positive balances the positions of the
// warehouse hold for the article (AC_SALDOSLAYOUT joined with MA_POSICIONES), by lot, then the
// position's entry order, then the position, each converted from its base unit into the line's unit;
// then one row for the stock of the warehouse in no position, as stored. It proposes how much to take
// from each row (or puts the earlier picks back), lets the operator change the quantities, checks
// their sum against the request and returns the picks: "|A1*5|*2|" (position, "*", quantity; the
// warehouse row with no position) and the lots of the same rows, "|L7||".
//
//   Stock::LoteyPosicion f;
//   f.setEsPosicion(true);
//   f.setEsLote(true);
//   f.setArticulo(QStringLiteral("A17"));
//   f.setDeposito(QStringLiteral("   1"));
//   f.setIUNIDAD(QStringLiteral("  UN"));
//   f.setCantidad1(8);
//   f.CargaDatos();                   // balances, warehouse row, proposal
//   f.CmdAceptar_Click();             // Posiciones and Lotes built, or a message and the dialog stays
//
// A request with lots alone, or with neither flag, takes the positions-and-lots layout and returns
// both lists; positions alone hide the lot column and return the positions only. Numbers in cells are
// written in the regional form and read back by the one reader. Codes reach the queries bound, in
// their stored forms (articles in 25 characters, warehouses in 4).

#include "document/stock/formularios_lotes.h"
#include "stock/grilla_lotes.h"

#include <QString>

namespace Stock {

namespace ColLoteyPosicion {
inline constexpr int Posicion = 0;
inline constexpr int Lote = 1;
inline constexpr int Unidad = 2;
inline constexpr int Disponible = 3;
inline constexpr int Cantidad = 4;
} // namespace ColLoteyPosicion

class LoteyPosicion : public FrmLoteyPosicion, public GrillaLotes {
public:
    LoteyPosicion();
    ~LoteyPosicion() override;

    // ---- Controls (the grid, its editor and TextWidth: GrillaLotes) ----------------------------
    QString Caption = QStringLiteral("Posiciones");

    // ---- Members -------------------------------------------------------------------------------
    // True: a sum below the request may be accepted after a question; false (as the request leaves
    // it): such a sum is refused.
    bool MostrarForm = false;
    bool EsPosicionYLote = false;
    QString ArticuloDescripcion;
    // The row of the stock in no position; -1 when there is none.
    int FilaDeposito() const { return m_filaDeposito; }
    // The lot column is shown and the lots are returned (every mode but positions alone).
    bool ConLotes() const { return !(EsPosicion() && !EsLote()); }

    // ---- Operations ----------------------------------------------------------------------------
    void CargaDatos() override;
    // "&Aceptar": true when the lists were built and the dialog hid.
    bool CmdAceptar_Click();
    void CmdCancelar_Click() { Oculto = true; }
    void MostrarModal() override;
    void Unload() override {}

    void inicializaGrid();
    void VerificaAnteriores();
    double SumaFilas(int MenosCual);
    bool ValidaCantidadCantidadPedida();
    void CompletaTodoIgual();
    // Each column as wide as its longest text in TextWidth (a column without text keeps its width).
    void AjustaAnchoColumnas();
    void CampoValida(EditorCelda &texto);
    // 1 copies the current quantity below, 2 writes "0" below (both on the quantity column only),
    // 3 proposes again.
    void Toolbar1_ButtonClick(int Index);

private:
    void ProponeCantidades();
    void cargarSaldos();
    double numero(int fila, int col) const;

    // The cell editor for the grid's mode (laid out again by CargaDatos).
    void prepararEditor();
    int m_filaDeposito = -1;
};

// Shows the window modally over the dialog. A hook of the program ("Stock::mostrarLoteyPosicion"),
// installed by stock_ui; with none installed the dialog stays as it is, as if cancelled; missing once
// hooks are required, it is an error naming it.
using MostrarLoteyPosicion = void (*)(LoteyPosicion &f);
MostrarLoteyPosicion fijarMostrarLoteyPosicion(MostrarLoteyPosicion mostrar);

// The factory the program installs for the position requests.
std::unique_ptr<FrmLoteyPosicion> crearLoteyPosicion();

} // namespace Stock
