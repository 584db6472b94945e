#pragma once
// The keys and the focus of the sales form's entry boxes without their widgets: confirming a header
// field (Enter validates it, then the focus moves on unless it was refused), the typed-character
// filter, the leave validation at most once per focus, the delivery-run box, the customer line that
// takes no typing, the other-concepts editor's search tag, the last-prices list under the price cell
// and the check that the articles grid holds an article. sales_ui maps the widgets' events here; the
// F5 lookup, the search boxes' choices and the load simulate Enter through txtfields_KeyDown, so a
// chosen code is validated exactly as a typed one.
//
//   Ventas::TeclasEncabezado t(f.estado);
//   t.CampoValida = [&](int i) { f.estado.seams.CampoValida(i); };
//   t.PasaFoco = [&](int i, int tecla) { /* next control */ };
//   t.txtfields_GotFocus(0);
//   std::int16_t k = 13;
//   t.txtfields_KeyDown(0, k, 0); // CUENTA validated; the focus moves on unless refused or empty

#include "document/grilla/grilla_flex.h"
#include "sales/comun/frmmvvadoza_estado.h"

#include <cstdint>
#include <functional>
#include <QString>
#include <QStringList>
#include <vector>

namespace ADODB {
class Recordset;
}

namespace Ventas {

class TeclasEncabezado {
public:
    explicit TeclasEncabezado(EstadoVentas &estado);

    // ---- What the form lends (empty ones do nothing) ----
    std::function<void(int Index)> CampoValida;                // FrmMvVadoza.CampoValida on the field
    std::function<void(int Index, int KeyCode)> PasaFoco;      // ToziJix2.PasaFoco from the field
    std::function<void(int Index, int &KeyAscii)> FiltraTecla; // ToziJix2.FiltraTecla on the field
    std::function<void(const QString &texto)> CodigoAnterior;  // BusquedaCodigo1.CodigoAnt
    std::function<void()> CampoValidaReparto;                  // CampoValida on txtReparto
    std::function<void(int KeyCode)> PasaFocoReparto;

    // The validation-pending mark of each header field (its CausesValidation): set when the field
    // gets the focus, cleared once Enter has validated it.
    bool CausesValidation(int Index) const;
    void setCausesValidation(int Index, bool valor);

    void txtfields_GotFocus(int Index);
    void txtfields_KeyDown(int Index, std::int16_t &KeyCode, std::int16_t Shift);
    void txtfields_KeyPress(int Index, std::int16_t &KeyAscii);
    // Leaving the field: validates it while its mark is on, "NUMERO" holds text and so does the
    // field. Cancel is never set.
    void txtfields_Validate(int Index, bool &Cancel);
    void txtReparto_KeyDown(std::int16_t &KeyCode, std::int16_t Shift);
    // The customer line shows text and takes no typing.
    static void TxtCliente_KeyPress(std::int16_t &KeyAscii) { KeyAscii = 0; }

private:
    QString texto(int Index) const;
    EstadoVentas &m_estado;
    std::vector<bool> m_pendiente;
};

// The tag the grid layout gives the other-concepts editor, and the one its search-as-you-type uses.
inline constexpr const char *TagCuentasImputables = "MA_CUENTAS/SOLOIMPUTABLES";
inline constexpr const char *TagCuentasCajaYBanco = "MA_CUENTAS_CAJAYBANCO";
// The other-concepts editor's search on a released key: the search runs under the cash and bank
// accounts tag; afterwards the tag is the imputable accounts' again, whatever the search did.
void txtEdit3_KeyUp(QString &Tag, const std::function<void()> &busqueda);

// ---- The last-prices list (List3) under the articles editor ----
// One line of the last-prices result: FECHA, TC, IDCOMPROBANTE, CANTIDAD, IMPORTE_S_IVA as text.
struct UltimoPrecio {
    QString Fecha, TC, IdComprobante, Cantidad, Importe;
};
// The header item and a row item. The row carries its price again after 500 blanks, past character
// 400, where the list's Enter handler reads it (PrecioLineaUltimos).
QString CabeceraUltimosPrecios();
QString ItemUltimosPrecios(const UltimoPrecio &u);
// The rows of the last-prices recordset (positions 0 TC, 1 IDCOMPROBANTE, 2 FECHA, 6 CANTIDAD,
// 7 IMPORTE_S_IVA) from its first record; none for a closed one.
std::vector<UltimoPrecio> LeeUltimosPrecios(ADODB::Recordset &rs);

struct ListaUltimos {
    QStringList items;
    bool Visible = false;
    int Top = 0; // twips
};
// txtEdit2_Change: with "10" ticked, typing the unit price (column 17) lists the rows under the
// editor (Top = topEditor, the frames' heights plus the editor's Top and Height); another column
// or an empty text empties and hides it; unticked leaves it as it is.
void txtEdit2_Change(bool ultimosDiez, int columna, const QString &texto,
                     const std::vector<UltimoPrecio> &filas, int topEditor, ListaUltimos &lista);

// HayArticulos: some row under the header has an article code that is not blank.
bool HayArticulos(const GrillaFlex *grilla);

} // namespace Ventas
