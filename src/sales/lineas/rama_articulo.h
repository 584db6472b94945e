#pragma once
// The article branches of the field validation: the article code cell (look-up of the typed code,
// bar code, quick article entry, admission checks and the first writes into the line) and the
// unit, price unit, equivalence unit, line warehouse and line price-list cells. They register in
// the frame's dispatch table (orders 13 to 17 and 23); what another subsystem does for them
// (filling the rest of the line, the quick article form, the stock and the line recalculation)
// comes in through ServiciosArticulo.
//
//   Ventas::RamasArticulo ramas(validacion);
//   ramas.estado.mAlicuotaIVA = 21;
//   ramas.servicios.LlenaLinea = [&](const Ventas::ArticuloAdmitido &a) { ... };
//   ramas.registrar();
//   validacion.CampoValida(editor);   // "IDARTICULO": resolved, admitted, handed to LlenaLinea
//
// Typed codes and lists reach the database only as values: bound, or quoted by the quoting helper
// where a bound statement would cost the server engine more round trips. A typed or scanned code is
// resolved by the document core's article look-up (ModGlobal::BuscaArticuloPorCodigo): its code, bar
// codes, quantity and lot prefixes and scale labels.

#include "platform/ado/ado.h"
#include "platform/moneda.h"
#include "platform/servicios.h"
#include "sales/encabezado/campo_valida.h"

#include <functional>
#include <memory>
#include <QString>

class clsTotales;

namespace Ventas {

// What the code cell hands to the filling of the line once the article is admitted.
struct ArticuloAdmitido {
    std::shared_ptr<ADODB::Recordset> articulo; // positioned on the article's row
    QString codigo, UdBase, UdCompra, Descripcion;
    double CantidadEsp = 0;
    Moneda PrecioEsp;
};

// The answer of the quick article form.
struct AltaArticulo {
    bool pAceptar = false;
    QString CodArtNuevo;
};

// Routines of other subsystems. Empty ones: the step is skipped, or answers "no problem".
struct ServiciosArticulo {
    // The article look-up of the code forms (prefixes, scale labels): code (replaced by the resolved
    // one), the recordset left on the row, bar-code mode, out the base unit, the quantity, the
    // amount and the lot, the document's base type. Set from the start to the document core's
    // look-up (ModGlobal::BuscaArticuloPorCodigo); empty: every code is unknown.
    std::function<bool(QString &codigo, ADODB::Recordset &rs, bool &codigoBarra, QString &UdBase,
                       double &CantidadEsp, Moneda &PrecioEsp, QString &lote, const QString &tc)>
        BuscaArticuloPorCodigo;
    // The trimmed code of the article whose bar code is the code (both trimmed). Set from the start
    // to a read of the article table; empty: no such article.
    std::function<bool(const QString &codigo, QString &idArticulo)> ArticuloPorCodigoBarra;
    // The quick article form opened with the code and the header list. Empty: cancelled.
    std::function<AltaArticulo(const QString &codigo, const QString &idLista)> FrmArtAlta;
    // Puts the quick line entry back on its code box.
    std::function<void()> TxtAux1_GotFocus;
    // False with its message when the article is missing from the document's price list (it empties
    // the editor itself).
    std::function<bool(const QString &codigo, QString &mensaje)> ArticuloEnListaPrecios;
    // False with its message when the article is not among the applied delivery note's lines.
    std::function<bool(const QString &codigo, const QString &aplicado, QString &mensaje)>
        ValidaArticulosRemito;
    // True when the article is in the applied order note, or the operator accepted it.
    std::function<bool(const QString &codigo, const QString &sucursal, const QString &numero,
                       const QString &letra)>
        ArticuloEnNotaPedido;
    std::function<void(int fila, const QString &Descripabrev)> AsignaIvaProformaEspecial;
    std::function<void(int fila, const QString &procedencia, const QString &condicionIva)> ExentoPorLey;
    // The filling of the line after the admission, and the branch's common tail.
    std::function<void(const ArticuloAdmitido &a)> LlenaLinea;
    std::function<void()> ColaComun;
    // The current line recalculated.
    std::function<void()> RecalculaLineaArticulo;
    std::function<void()> CalculaImportesLineaArticulo;
    // Stock of an article in a warehouse for an equivalence.
    std::function<double(const QString &deposito, const QString &articulo, const QString &equivalencia)>
        ControlStock;
    // A price converted by the line's coefficient. Empty: unchanged.
    std::function<double(double precio, const QString &operador, double coeficiente)>
        ConviertePrecioEquivalencia;
    // The current line's detail in the status bar.
    std::function<void()> MuestraDetalleArticulos;
    // Packages, cubic metres and kilograms of the line. Empty: Stock::CalculaCantidadesBultosM3Kg.
    std::function<void()> CalculaCantidadesBultosM3Kg;
};
KD_SERVICIOS(ServiciosArticulo, FrmArtAlta, TxtAux1_GotFocus, ArticuloEnListaPrecios, ValidaArticulosRemito,
             ArticuloEnNotaPedido, AsignaIvaProformaEspecial, ExentoPorLey, LlenaLinea, ColaComun,
             RecalculaLineaArticulo, CalculaImportesLineaArticulo, ControlStock, ConviertePrecioEquivalencia,
             MuestraDetalleArticulos)

// Form state these branches read (and mListaAnterior, TxtAux2, which they write).
struct EstadoArticulo {
    double mAlicuotaIVA = 0; // setting PIVA
    bool mAnalizandoPresentacion = false;
    bool mPideDepositoEnCptes = false;
    bool mCargaDesdePendientes = false;
    bool mModoComodato = false;
    bool TxtAux1Visible = false;
    QString TxtAux2;
    QString mTipoLista = QStringLiteral("V");
    QString mListaAnterior;
    QString mMonedaCpte;
    int ChkInsumosExentos = 0;
    clsTotales *mTotales = nullptr; // empty: a totals object of the branch's own
};

class RamasArticulo {
public:
    explicit RamasArticulo(ValidacionCampos &v);
    ~RamasArticulo();

    ValidacionCampos &v;
    ServiciosArticulo servicios;
    EstadoArticulo estado;

    // Registers the six branches in the validation's dispatch table (this object must outlive it).
    void registrar();
    // Branches owned by the validation itself: registered, kept alive by its dispatch table.
    static std::shared_ptr<RamasArticulo> instalar(ValidacionCampos &v);
    // Runs before each branch: the form brings estado up to date.
    std::function<void(EstadoArticulo &estado)> actualizaEstado;

    // The quantity decoded from a code into TxtAux2 and column 8 (nothing when 0).
    void EspecialPDV(double CantidadEsp);
    // Blocked for sales, and a lot or serial article on another line. Sets mHayError and Mensaje.
    void CampoValida6(ADODB::Recordset &LrcsTemp, QString &Mensaje, const QString &Campo, int &FilaRepetida);

    void Articulo(LlamadaCampo &c);
    void UnidadEquivalente(LlamadaCampo &c);
    void UnidadPrecio(LlamadaCampo &c);
    void Unidad(LlamadaCampo &c);
    void DepositoLinea(LlamadaCampo &c);
    void ListaLinea(LlamadaCampo &c);

private:
    QString textoCampo(const QString &dataField) const;
    QString celda(int col) const;
    void ponerCelda(int col, const QString &texto);
    int fila() const;
    bool unidadExiste(const QString &unidad) const;
    clsTotales &totales();

    std::unique_ptr<clsTotales> m_totalesPropios;
};

} // namespace Ventas
