#pragma once
// The quantity cell of the articles grid ("CANTIDAD", column 8) as a branch of the field validation:
// the number checks (length, number, sign, loan returns), an order note to another business unit
// that already asks the article, the stock colour, the lots and serials the quantity moves (the
// outgoing lot form, the serials and import dispatch data of incoming lines), the pending and stock
// limits, the stock authorisation mark of the pre-save pass, size variants, the line's amounts and
// special price by quantity, the line recalculation step and the document's edit log.
//
//   auto precios = Ventas::RamasPrecios::instalar(validacion, lineas);
//   auto cantidad = Ventas::CeldaCantidad::instalar(validacion, precios);
//   cantidad->servicios.PideSerieLote_Salidas = [&](Ventas::PedidoLotes &p) { ... };
//   cantidad->actualizaEstado = [&](Ventas::EstadoCantidad &e) { e.ChkLote = 1; };
//   validacion.CampoValida(editor);    // "CANTIDAD": checked, lots asked, line totalled and logged
//   cantidad->NuevoDocumento();        // a new blank document forgets the last dispatch data
//
// The typed quantity is read with the regional decimal comma and reaches the database only as a
// number literal built by the quoting helper.

#include "platform/ado/ado.h"
#include "platform/color_vb.h"
#include "platform/moneda.h"
#include "platform/servicios.h"

#include <functional>
#include <memory>
#include <QString>

class GrillaFlex;
class clsTotales;

namespace Ventas {

class ValidacionCampos;
class LlamadaCampo;
class RamasPrecios;
struct PrecioArticulo;

// System colours of the form run time: the tool-tip and the window backgrounds.
inline constexpr ColorVB vbInfoBackground = static_cast<ColorVB>(0x80000018u);
inline constexpr ColorVB vbWindowBackground = static_cast<ColorVB>(0x80000005u);

// What the lot and serial forms are asked, and what they settle.
struct PedidoLotes {
    QString Articulo, Descripcion, Deposito;
    double Cantidad = 0; // in: the typed quantity; out (outgoing lines): the quantity settled
    QString LoteAnt, SerieAnt;
    bool Lote = false, Serie = false, Talle = false;
    bool MostrarForm = true; // outgoing lines: false assigns through the accept command, no window
    // Out.
    QString LoteNvo, SerieNvo;
    // Outgoing lines accepted unshown: the stock does not cover the quantity (the form said so); the
    // lists and the quantity stay as they were and the quantity is refused.
    bool Rechazado = false;
};

// The import dispatch data of an incoming lot (FrmDespacho's Despacho, origen and Aduana).
struct DatosDespacho {
    QString Despacho, origen, Aduana;
};

// The import dispatch prompt of the program: the data shown and the operator's answer left in d.
// A hook of the program ("Ventas::muestraDespacho"), installed from app over the stock dialog; with
// none installed the data stay as given; missing once hooks are required, it is an error naming it.
using PideDespacho = std::function<void(DatosDespacho &d)>;
PideDespacho fijarMuestraDespacho(PideDespacho muestra);
void MuestraDespacho(DatosDespacho &d);

// Routines of other subsystems the branch calls. An unset one is skipped, or answers as noted.
struct ServiciosCantidad {
    // ClsCmnCptes.PideSerieLote (incoming lines): the serial and lot lists entered. Unset: the
    // previous lists stay.
    std::function<void(PedidoLotes &p)> PideSerieLote;
    // ClsCmnCptes.PideSerieLote_Salidas (outgoing lines): lots and serials chosen among those in
    // stock, and the quantity settled, or Rechazado. Unset: the previous lists and the typed quantity
    // stay.
    std::function<void(GrillaFlex &MSFlexGrid2, PedidoLotes &p)> PideSerieLote_Salidas;
    // FrmDespacho shown modally with the data given; the data it leaves are read back. The form
    // hands the program's (MuestraDespacho).
    std::function<void(DatosDespacho &d)> FrmDespacho;
    // FrmMvVadoza.SentenciaSQL1: the open, unprepared order notes of today of the user's unit that
    // hold the current line's article (id, IDCOMPROBANTE, Cantidad). Unset or empty: no such order.
    std::function<ADODB::Sentencia()> SentenciaSQL1;
    // FrmMvVadoza.RepartoPorRemito: the applied delivery note belongs to a delivery run. Unset: false.
    std::function<bool()> RepartoPorRemito;
    // FrmMvVadoza.verificaTalle: true when it spread the quantity over size variants (the cells it
    // wrote stand); Cantidad is the quantity typed, which it may set ("0" for an accepted total of
    // 0). Unset: false.
    std::function<bool(const QString &codigo, QString &Cantidad)> verificaTalle;
    // FrmMvVadoza.ObtieneCoeficienteEquivalencia: the package count of a line that asks for it.
    // Unset: none.
    std::function<void()> ObtieneCoeficienteEquivalencia;
    // Packages, cubic metres and kilograms of the line. Unset: Stock::CalculaCantidadesBultosM3Kg.
    std::function<void(GrillaFlex &MSFlexGrid2)> CalculaCantidadesBultosM3Kg;
    // FrmMvVadoza.VerPrecioEsp: the price of the article for the quantity.
    std::function<void(PrecioArticulo &p)> VerPrecioEsp;
    // The quick-entry quantity box: written, and its got-focus handler.
    std::function<void(const QString &texto)> setTxtAux2;
    std::function<void()> TxtAux2_GotFocus;
    // The cell editor txtEdit2 emptied and hidden.
    std::function<void()> OcultaTxtEdit2;
};
KD_SERVICIOS(ServiciosCantidad, PideSerieLote, PideSerieLote_Salidas, FrmDespacho, SentenciaSQL1,
             RepartoPorRemito, verificaTalle, ObtieneCoeficienteEquivalencia, VerPrecioEsp, setTxtAux2,
             TxtAux2_GotFocus, OcultaTxtEdit2)

// Form state read here, brought up to date before each call.
struct EstadoCantidad {
    bool mUsuarioCantidadNegativa = true; // right V_CantidadNegativa
    bool mDevolucionEnComodato = false;
    bool mCargaDesdePendientes = false;
    bool mAsignacionAutomaticaLoteIng = false; // "AsignacionAutomaticaDeLoteING" = SI
    int ChkLote = 1;                           // "Lote": 0 unchecked
    bool TxtAux2Visible = false;
    // "ConfirmaUDEquiv" = SI: the operator confirms the equivalent quantity, which the grid's own
    // navigation recomputes; otherwise the quantity cell keeps it in step (sigueCantidadEquiv).
    bool mConfirmaUDEquiv = false;
};

class CeldaCantidad {
public:
    CeldaCantidad(ValidacionCampos &v, RamasPrecios &precios);

    // Registers the branch (dispatch entry 24); the returned object is kept alive by the dispatch.
    static std::shared_ptr<CeldaCantidad> instalar(ValidacionCampos &v,
                                                   const std::shared_ptr<RamasPrecios> &precios);

    ValidacionCampos &v;
    RamasPrecios &precios;
    ServiciosCantidad servicios;
    EstadoCantidad estado;
    std::function<void(EstadoCantidad &estado)> actualizaEstado;

    // The import dispatch data of the lot last entered on an incoming line; the save hands them to
    // the stock writer.
    QString mLoteDespacho, mLoteOrigen, mLoteAduana;
    // A new blank document starts without the last document's dispatch data.
    void NuevoDocumento();

    // The branch.
    void Cantidad(LlamadaCampo &c);
    // FrmMvVadoza.MarcaStockNegativo: column 93 of the current row gets "00" when the quantity
    // exceeds the stock and the stock authorisation is asked; a mark is never removed here. The
    // quantity branch hands over the line's available stock (column 34), not a figure left by the
    // article or warehouse cell.
    void MarcaClaveStockNeg(QString &Cantidad, double Stock);
    // The dispatch data of an incoming lot: shown when the line already carries one and nothing is
    // applied, asked when "Lote" is ticked or none is known.
    void ValidaLoteIngreso(const QString &AP_TC, QString &Lote_Despacho, QString &Lote_Origen,
                           QString &Lote_Aduana);

private:
    struct Banderas {
        bool lote = false, serie = false, perecedero = false, talle = false;
    };
    void pedidoOtraUnidad(LlamadaCampo &c);
    bool descargaStock(const LlamadaCampo &c);
    void lotesYSeries(LlamadaCampo &c, const Banderas &b, const QString &AP_TC);
    void totalizaLinea(LlamadaCampo &c);
    void sigueCantidadEquiv(const QString &anterior);
    GrillaFlex &grilla() const;
    clsTotales &totales() const;
    int fila() const;
    QString celda(int col) const;
    void ponerCelda(int col, const QString &texto);
    void preparar();
};

} // namespace Ventas
