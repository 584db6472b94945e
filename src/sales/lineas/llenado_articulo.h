#pragma once
// The second half of the article code cell: the admitted article fills the current line of the
// articles grid (description, unit, warehouse, unit equivalence, list prices or the amount the code
// carried, stock and line totals), and the branch's common tail (article card, unit checks, printable
// lines limit, line amounts and the document's edit log) runs after every outcome that does not
// refuse the code, an emptied cell included. It takes over the article code entry of the dispatch
// and hands a non-blank code to RamasArticulo, whose LlenaLinea and ColaComun lead back here.
//
//   auto articulo = Ventas::RamasArticulo::instalar(validacion);
//   auto precios = Ventas::RamasPrecios::instalar(validacion, lineas);
//   auto llenado = Ventas::LlenadoArticulo::instalar(validacion, articulo, precios, lineas);
//   llenado->servicios.VerPrecioEsp = [&](Ventas::PrecioArticulo &p) { ... };
//   llenado->actualizaEstado = [&](Ventas::EstadoLlenado &e) { e.mUsaTipoArtEnDescripcion = true; };
//   validacion.CampoValida(editor);   // "IDARTICULO": the line filled, totalled and logged
//
// Routines of other subsystems come in through ServiciosLlenado; an unset one is skipped (or
// answers as noted). Codes and units reach the database only as bound values.

#include "platform/ado/ado.h"
#include "platform/moneda.h"
#include "platform/servicios.h"
#include "sales/lineas/celdas_tareas.h"

#include <functional>
#include <memory>
#include <QString>

class GrillaFlex;
class clsTotales;

namespace Ventas {

class ValidacionCampos;
class LlamadaCampo;
class RamasArticulo;
class RamasPrecios;
struct ArticuloAdmitido;

// The arguments of FrmMvVadoza.VerPrecioEsp: what it reads, and the prices it leaves.
struct PrecioArticulo {
    Moneda PrecioEsp; // read, never changed
    QString ListaPrecio;
    QString CodArticulo;
    std::int16_t ClasePrecio = 0;
    float Espesor = 0;
    Moneda Ancho;
    QString ColorDefault, SexoDefault;
    double CantidadEsp = 0; // in and out
    // Out.
    bool ListaConIVA = false;
    Moneda PrecioConIVA, ImporteSinIVA, PrecioCal;
};

struct ServiciosLlenado {
    std::function<void(const QString &IdArt)> establecerDescuento;
    std::function<void()> MuestraMarca;
    // The line's article cells from the article row (rates, taxes, exempt, lot, serial and size
    // flags, family, cost, dimensions).
    std::function<void(ADODB::Recordset &LrcsTemp, const QString &mCondIvaEmpresa)> AsignaRSArtic;
    // The list price of the article; unset: no price (all zero, list without VAT).
    std::function<void(PrecioArticulo &p)> VerPrecioEsp;
    // Packages, cubic metres and kilograms of the line. Unset: Stock::CalculaCantidadesBultosM3Kg.
    std::function<void(GrillaFlex &MSFlexGrid2)> CalculaCantidadesBultosM3Kg;
    // Stock.ControlStock: warehouse, article code, unit; the stock. Unset: 0.
    std::function<double(const QString &deposito, const QString &articulo, const QString &unidad)>
        ControlStock;
    // Stock.ObtieneUnidadBase of an article. Unset: the stock helpers' own.
    std::function<QString(const QString &articulo)> ObtieneUnidadBase;
    // The current line's detail in the status bar.
    std::function<void(GrillaFlex &MSFlexGrid2)> MuestraDetalleArticulos;
    // Whether this workstation works as a point of sale. Unset: false.
    std::function<bool()> EsModoTrabajoTPV;
    // frmDatosImagen.cargarArticulo: the article card beside the form follows the article.
    std::function<void(const QString &codigo, bool validando)> cargarArticulo;
    std::function<void(GrillaFlex &MSFlexGrid2, bool opcion)> VerificaMinMaxDeposito;
    std::function<void(const QString &codigo, int fila)> CopiaLineaMismoArticulo;
};
KD_SERVICIOS(ServiciosLlenado, establecerDescuento, MuestraMarca, AsignaRSArtic, VerPrecioEsp, ControlStock,
             MuestraDetalleArticulos, EsModoTrabajoTPV, cargarArticulo, VerificaMinMaxDeposito,
             CopiaLineaMismoArticulo)

// Form state read here, brought up to date before each call (and mCoeficienteEquiv, written).
struct EstadoLlenado {
    bool mDescuentoRecAuto = false;
    bool mUsaTipoArtEnDescripcion = false;
    bool mUsaPresentacionEnDescripcion = true; // a missing setting counts as on
    bool mDevolucionProveedores = false;
    bool mMostrarStockEnConsultas = false;
    int chkDatosImg = 0; // "Info"
    // Where the last unit-equivalence coefficient found goes (the line area's); empty: kept here.
    Moneda *mCoeficienteEquiv = nullptr;
};

class LlenadoArticulo {
public:
    LlenadoArticulo(ValidacionCampos &v, LineasValidacion l, RamasArticulo &articulo, RamasPrecios &precios);

    // Takes over the article code entry of the dispatch; the returned object is kept alive by it
    // (with the other two).
    static std::shared_ptr<LlenadoArticulo> instalar(ValidacionCampos &v,
                                                     const std::shared_ptr<RamasArticulo> &articulo,
                                                     const std::shared_ptr<RamasPrecios> &precios,
                                                     const LineasValidacion &l);

    ValidacionCampos &v;
    LineasValidacion lineas;
    RamasArticulo &articulo;
    RamasPrecios &precios;
    ServiciosLlenado servicios;
    EstadoLlenado estado;
    std::function<void(EstadoLlenado &estado)> actualizaEstado;
    Moneda mCoeficienteEquiv; // used when estado.mCoeficienteEquiv is empty

    // The article code branch: an emptied cell blanks the row and runs the common tail; any other
    // code goes to the look-up and admission, which come back to LlenaLinea or ColaComun.
    void Articulo(LlamadaCampo &c);
    // The admitted article into the current line, then the common tail.
    void LlenaLinea(LlamadaCampo &c, const ArticuloAdmitido &a);
    // The common tail (a look-up that gave up without an article comes here directly).
    void ColaComun(LlamadaCampo &c, const QString &codigo, const QString &UdBase, const QString &UdCompra);

    // Unit, presentation, article type and stock unit of the line from the article row; a step that
    // fails is passed over.
    void AchicoCampoValida1(ADODB::Recordset &LrcsTemp, const QString &UdBase);
    // The previous unit, length and price of the line.
    void AchicoCampoValida();

private:
    void llenado(LlamadaCampo &c, const ArticuloAdmitido &a);
    void descripcionMaderera(const ArticuloAdmitido &a);
    void stockYTotales(LlamadaCampo &c, const QString &codigo);
    void equivalencia(ADODB::Recordset &LrcsTemp, const QString &codigo);
    GrillaFlex &grilla() const;
    clsTotales &totales() const;
    int fila() const;
    QString celda(int col) const;
    void ponerCelda(int col, const QString &texto);
    QString textoCampo(const QString &dataField) const;
    void preparar();

    LlamadaCampo *m_llamada = nullptr; // the call in course, for the look-up's way back
};

} // namespace Ventas
