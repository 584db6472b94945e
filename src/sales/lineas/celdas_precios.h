#pragma once
// The price, discount, tax and dimension cells of the articles grid as branches of the field
// validation ("PorcDtoArticulo", "ArtImporte", "Importe_Ud", "Impuestos", "ITC", "LARGO",
// "Espesor", "Ancho"), the line recalculation step those cells (and the quantity and article code
// cells) share, and the routines that prepare the price and dimension cells of a line:
// AchicoCampoValida2, ValidaPrecioEsp and CampoValida4. Line pricing routines of the form
// (RecalculaLineaArticulo, CalculaImportesLineaArticulo, AnalizaPrecioForzado, MostrarTotalML)
// come in through ServiciosPrecios; an unset one is skipped.
//
//   Ventas::LineasValidacion l;           // grids, totals object, exemption boxes, total shown
//   auto precios = Ventas::RamasPrecios::instalar(validacion, l);
//   precios->servicios.AnalizaPrecioForzado = [&](QString &m) { ... };
//   precios->actualizaEstado = [&](Ventas::EstadoPrecios &e) { e.mAlicuotaIVA = 21; };
//   validacion.CampoValida(editor);       // "ArtImporte": price formatted, line and total recomputed
//
// Amounts typed by the operator are read with the program's one number parser; a text that is no
// number reads as 0 where an amount is computed.

#include "platform/ado/ado.h"
#include "platform/moneda.h"
#include "platform/servicios.h"
#include "sales/lineas/celdas_tareas.h"

#include <functional>
#include <memory>
#include <QString>

class clsTotales;
class GrillaFlex;

namespace Ventas {

class ValidacionCampos;
class LlamadaCampo;

// Line pricing routines of the form. Empty ones: the step is skipped.
struct ServiciosPrecios {
    // FrmMvVadoza.RecalculaLineaArticulo on the current line: the length-change flag and the text
    // ("cantidad" also copies the quantity out). It sets mHayError itself (after its own box) when
    // the line's unit has no equivalence with the base unit.
    std::function<void(bool CambioLargo, const QString &texto)> RecalculaLineaArticulo;
    std::function<void(bool bandera)> CalculaImportesLineaArticulo;
    // Leaves a non-blank message when the line's price or discount is beyond the limits in force.
    std::function<void(QString &Mensaje)> AnalizaPrecioForzado;
    // The linear and square metres of the articles grid shown.
    std::function<void()> MostrarTotalML;
    // The quick-entry boxes: the price box emptied, its got-focus handler, the quantity box written.
    std::function<void(const QString &texto)> setTxtAux3;
    std::function<void()> TxtAux3_GotFocus;
    std::function<void(const QString &texto)> setTxtAux2;
};
KD_SERVICIOS(ServiciosPrecios, RecalculaLineaArticulo, CalculaImportesLineaArticulo, AnalizaPrecioForzado,
             MostrarTotalML, setTxtAux3, TxtAux3_GotFocus, setTxtAux2)

// Form state these branches read, brought up to date before each branch.
struct EstadoPrecios {
    double mAlicuotaIVA = 0; // company VAT rate (setting PIVA)
    bool TxtAux3Visible = false;
};

class RamasPrecios {
public:
    RamasPrecios(ValidacionCampos &v, LineasValidacion l);

    ValidacionCampos &v;
    LineasValidacion lineas;
    ServiciosPrecios servicios;
    EstadoPrecios estado;
    std::function<void(EstadoPrecios &estado)> actualizaEstado;

    // Registers the eight branches (dispatch entries 25 to 32) held by the returned object, which
    // the validation's dispatch table keeps alive.
    static std::shared_ptr<RamasPrecios> instalar(ValidacionCampos &v, const LineasValidacion &l);

    // The branches.
    void Descuento(LlamadaCampo &c);
    void PrecioUnitario(LlamadaCampo &c);
    void PrecioUnidad(LlamadaCampo &c);
    void ImpuestoLinea(LlamadaCampo &c, int columna); // "Impuestos" (43) and "ITC" (96)
    void Largo(LlamadaCampo &c);
    void Medida(LlamadaCampo &c, int columna); // "Espesor" (3) and "Ancho" (4)

    // The line recalculation step on the current row, with the values of the call c. A refusal of
    // the forced-price check leaves the call (c.rechazar) with its message.
    void RecalculaLinea(LlamadaCampo &c);
    // VAT rate, unit price and prices without and with VAT of the current row. A step that fails
    // is passed over.
    void AchicoCampoValida2(bool &SinIncluirIVA, const QString &DataField, Moneda PrecioEsp,
                            const QString &CondicionIVACliente);
    // The amount carried by an article code applied to the current row: PrecioEsp becomes the
    // unit price, CantidadEsp the quantity it buys, PrecioCal the price used for the ratio.
    void ValidaPrecioEsp(Moneda &PrecioEsp, Moneda PrecioConIVA, double &CantidadEsp,
                         const QString &CondicionIVACliente, Moneda ImporteSinIVA, Moneda &PrecioCal);
    // The dimension cells of the current row from the article's row (pidemedidas, Espesor, Ancho,
    // Largo); leaves the grid's current column on the length.
    void CampoValida4(ADODB::Recordset &LrcsTemp);

private:
    GrillaFlex &grilla() const;
    int fila() const;
    QString celda(int col) const;
    void ponerCelda(int col, const QString &texto);
    clsTotales &totales() const;
    QString letra(const QString &CondicionIVACliente) const;
    int insumosExentos() const;
    void totalizaLinea(const QString &CondicionIVACliente);
    void totalDocumento();
    void preparar();
};

// The exempt cell (column 19) read as a flag: blank is not exempt; "-1", "1", "True" are.
bool CeldaExenta(const QString &texto);

} // namespace Ventas
