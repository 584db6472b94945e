#pragma once
// The totals of the sales form's three line grids and the repricing of the article lines:
// TotalizarDetalleArticulos (every article line optionally priced again from the header's list and
// class, recalculated and its code validated again, then the document total shown),
// TotalizarDetalleTareas and TotalizarDetalleOtrosConceptos (the same walk over the tasks grid,
// and the amounts with VAT of the other concepts), EliminaRecargo (the card-surcharge rows
// blanked) and ValidoSiRecalculaArticulos (whether a new price list or a new customer reprices
// the lines, after asking). The pricing of one line (PrecioLineaArticulo) is a plain function of
// the line's cells and the header's values.
//
//   auto t = Ventas::TotalesGrillas::instalar(validacion, lineas, area.txtEdit, area.txtEdit2,
//                                             banderasLineas.mRecorriendoGrilla);
//   t->actualizaEstado = [&](Ventas::EstadoTotalesGrillas &e) { e.mMonedaCpte = doc.mMoneda; };
//   std::int16_t clase = 0;
//   t->TotalizarDetalleArticulos(true, clase, QString()); // every line priced from the header's list
//
// The walks keep mRecorriendoGrilla and the form's re-validation flag (mValidacionFinal) set only
// while they run: both are cleared on every way out, an error included, which then goes on to the
// caller. Article codes reach the database only as bound values.

#include "platform/ado/ado.h"
#include "platform/moneda.h"
#include "platform/servicios.h"
#include "sales/encabezado/servicios_encabezado.h"
#include "sales/lineas/celdas_tareas.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <QString>

class EditorCelda;
class GrillaFlex;

namespace Ventas {

class ValidacionCampos;
class RamaCuenta;

// ---- Pricing of one article line ----------------------------------------------------------------

// The header's and the form's values that price a line.
struct ContextoPrecio {
    QString ClasePr;     // header "ClasePr" as typed
    QString IdLista;     // header "IdLista"
    QString Fecha;       // header "fecha"
    QString PorcRecargo; // header "PorcRecargo"
    QString CondCliente; // header "CONDICIONIVA", trimmed
    QString CondIvaEmpresa;
    QString TextoTC;        // the document-type selector's text
    int PosicionMoneda = 0; // the currency selector's position (0 the first entry)
    QString mMonedaCpte = QStringLiteral("1");
    QString mMonedaOrigen;
    QString mTipoLista = QStringLiteral("V");
    double mAlicuotaIVA = 0;
    bool mPreciosFinales = false;
    bool mPreciosFinalesNeto = false;
    bool InsumosExentos = false; // "Articulos" ticked
    bool ListaPorItem = false;   // setting V_LISTAPRECIOSPORITEMARTICULOS = "SI"
};

// The list price of an article: the price without VAT; TieneIVA and PrecioConIVA as the engine's
// ImporteLista sets them. ClasePR may come back changed.
using BuscaPrecioLista =
    std::function<Moneda(const QString &lista, std::int16_t &ClasePR, const QString &articulo, bool &TieneIVA,
                         Moneda &PrecioConIVA, double TasaIVA)>;
// The rate of a currency at a date (1 for an empty code).
using BuscaCotizacion = std::function<Moneda(const QString &moneda, const QString &fecha)>;

// What the pricing of a line worked out.
struct PrecioCalculado {
    QString Lista;        // the list looked up
    bool Buscado = false; // false: a third-party invoice, no lookup
    Moneda P, C;          // without and with VAT, converted and rounded
    bool TieneIVA = false;
};

// Prices row fila of the articles grid: the class and list (ClasePrecio receives the header's
// class; a class that is not a number raises error 13), the list price, the currency conversion
// and the cells 29, 20, 81, 30, 10, 33, 70 and 17. A "Factura por Cuenta y Orden" document gets P
// 0 without a lookup, with 29 and 30 set to "0".
PrecioCalculado PrecioLineaArticulo(GrillaFlex &g, int fila, const ContextoPrecio &ctx,
                                    std::int16_t &ClasePrecio, const BuscaPrecioLista &buscaPrecio,
                                    const BuscaCotizacion &cotizacion);

// ---- The walks ----------------------------------------------------------------------------------

// Form state the walks read, brought up to date before each by actualizaEstado.
struct EstadoTotalesGrillas {
    QString mMonedaCpte = QStringLiteral("1");
    QString mMonedaOrigen;
    QString mTipoLista = QStringLiteral("V");
    double mAlicuotaIVA = 0;
    bool mPreciosFinales = false;
    bool mPreciosFinalesNeto = false;
    int PosicionMoneda = 0; // CmbMoneda.ListIndex
    bool mMaderera = false; // lumber-yard mode: lines are recalculated, never priced here
    QString mClienteAnt;    // the account the header held before the change being validated
};

// Routines of other subsystems. Empty ones take the default written beside each.
struct ServiciosTotalesGrillas {
    // RecalculaLineaArticulo(False, no control, "") and CalculaCantidadEquivalente(False) on the
    // current row. Empty: skipped.
    std::function<void()> RecalculaLineaArticulo;
    std::function<void()> CalculaCantidadEquivalente;
    // The list price. Empty: the form's clsTotales.ImporteLista, its messages shown.
    BuscaPrecioLista ImporteLista;
    // Empty: ModGlobal.ObtieneCotizacion through the customers' seam.
    BuscaCotizacion ObtieneCotizacion;
    // The field validation of a cell editor. Empty: ValidacionCampos::CampoValida on it.
    std::function<void(EditorCelda &editor)> CampoValida;
    // The column's field properties into an editor. Empty: lineas.mCmnCptes, when there is one.
    std::function<void(EditorCelda &editor, int columna)> TextPropiedades;
    // The exemption by law of a row (RegistroArticulo::ExentoPorLey). Empty: skipped.
    std::function<void(int fila, const QString &procedencia, const QString &condicionIva)> ExentoPorLey;
    // ModGlobal.ExisteCliPro: the account in the view, its row open in rs. Empty: the view's row
    // whose trimmed CODIGO is the trimmed code (branch rows of MA_CUENTASSUC for a branch of 1 or more).
    std::function<bool(const QString &vista, QString &cuenta, int sucursal, ADODB::Recordset &rs)>
        ExisteCliPro;
    // The customer's record into the header. Empty: skipped.
    std::function<void(ADODB::Recordset &rs)> AsignaDatosclienteTXT;
};
KD_SERVICIOS(ServiciosTotalesGrillas, RecalculaLineaArticulo, CalculaCantidadEquivalente, CampoValida,
             ExentoPorLey, AsignaDatosclienteTXT)

class TotalesGrillas : public std::enable_shared_from_this<TotalesGrillas> {
public:
    TotalesGrillas(ValidacionCampos &v, LineasValidacion l, EditorCelda &txtEdit, EditorCelda &txtEdit2,
                   bool &mRecorriendoGrilla);
    ~TotalesGrillas();
    TotalesGrillas(const TotalesGrillas &) = delete;
    TotalesGrillas &operator=(const TotalesGrillas &) = delete;

    // Makes one and puts it behind the line-pricing seam (see PreciosLineasDeFormulario).
    static std::shared_ptr<TotalesGrillas> instalar(ValidacionCampos &v, LineasValidacion l,
                                                    EditorCelda &txtEdit, EditorCelda &txtEdit2,
                                                    bool &mRecorriendoGrilla);

    ValidacionCampos &v;
    LineasValidacion lineas;
    EstadoTotalesGrillas estado;
    ServiciosTotalesGrillas servicios;
    std::function<void(EstadoTotalesGrillas &estado)> actualizaEstado;

    // Calcular: each article line priced from the header's class and list (ClasePrecio receives
    // the class; IdLista is not read) and recalculated. Every line's code is validated again; a
    // refused one ends the walk. The document total is shown in every case.
    void TotalizarDetalleArticulos(bool Calcular, std::int16_t &ClasePrecio, const QString &IdLista);
    void TotalizarDetalleTareas();
    void TotalizarDetalleOtrosConceptos(const QString &CondivaEmpresa, const QString &CondIVACliente);
    void EliminaRecargo();
    // EsLista: a new list (asks, reprices on Yes); else a new customer (asks only when the VAT
    // condition changes and a line holds an article exempt by law; No restores the previous
    // customer and refuses the new one through the form's refusal flag).
    void ValidoSiRecalculaArticulos(bool EsLista);

    // The document total recomputed from the three grids and shown.
    void MuestraTotal();

private:
    EditorCelda &txtEdit;
    EditorCelda &txtEdit2;
    bool &mRecorriendoGrilla;

    ContextoPrecio contexto(bool listaPorItem) const;
    QString campo(const char *dataField) const;
    void setCampo(const char *dataField, const QString &texto);
    void propiedades(EditorCelda &editor, int columna);
    void validaEditor(EditorCelda &editor);
    clsTotales &totales() const;
    bool existeCliPro(QString &cuenta, int sucursal, ADODB::Recordset &rs);
    QString procedencia(const QString &articulo, bool soloExentoLey);
};

// The line-pricing seam of the program: the calls go to the last TotalesGrillas made that is still
// alive (the open sales form); with none, to the seam's default.
class PreciosLineasDeFormulario : public PreciosLineasVentas {
public:
    void TotalizarDetalleArticulos(bool Calcular, int ClasePrecio, const QString &Lista) override;
};

// The other-concepts grid of the open sales form (the last TotalesGrillas made that is still alive);
// nullptr with none. What the program gives the totals dialog (Ventas::fijarMSFlexGrid3).
GrillaFlex *GrillaOtrosDelFormulario();

// The customer account branch's re-pricing seam joined to t: the previous account is the branch's
// mCuentaAnterior at the time of the call.
void unirRepreciosACuenta(RamaCuenta &cuenta, const std::shared_ptr<TotalesGrillas> &t);

} // namespace Ventas
