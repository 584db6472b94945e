#pragma once
// The article record into a line of the sales form, without its widgets: AsignaRSArtic copies the
// article master row into the current row of the articles grid (tax data, marks, units, stock
// points, currency, exchange rate and cost, dimensions) and reloads the customer's last sales of
// the article; CopiaLineaMismoArticulo gives a lumber-yard line the length, units and prices of an
// earlier line of the same article; AsignaIvaProformaEspecial and ExentoPorLey put the proforma and
// exemption-by-law marks on a line; ArticuloEnListaPrecios admits an article only when it is in the
// header's sale price list.
//
//   Ventas::RegistroArticulo r(estado, area.MSFlexGrid2, area.txtEdit2, doc.mEnAnalisisPresentacion,
//                              area.rsUltimosDiez);
//   r.estado.mAlicuotaIVA = 21;
//   r.servicios.ValidaFamilia = [&] { form.ValidaFamilia(); };
//   QString cond = QStringLiteral("1");
//   r.AsignaRSArtic(rsArticulo, cond); // the current row of the grid holds the article's data
//
// Codes, accounts and lists reach the database only as bound values.

#include "platform/ado/ado.h"
#include "platform/moneda.h"
#include "platform/servicios.h"
#include "platform/trampa.h"
#include "sales/comun/frmmvvadoza_estado.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <QString>
#include <utility>
#include <vector>

class clsTotales;
class EditorCelda;
class GrillaFlex;

namespace Ventas {

// Form state these routines read; the form brings it up to date before each call (actualizaEstado).
struct EstadoRegistroArticulo {
    double mAlicuotaIVA = 0;       // the default VAT rate (AjustesVentas::mPorcIVA, also mPIVA)
    bool mCostoConIVA = false;     // "MaestroArticuloCostoConIVA" = SI: master costs include VAT
    bool mLoteAutomatico = false;  // "AsignacionAutomaticaDeLoteING" = SI
    bool mEnComodato = false;      // a loan launch mode
    QString mMonedaCpte;           // the document's currency code ("1" local; doc.mMoneda)
    bool mRobaIvaProforma = false; // "RobaIvaProforma" = SI
    bool mDevolucionProveedores = false;
    bool MADERERA = false;          // lumber-yard mode (gMaderera)
    int ChkUltimosDiez = 0;         // the box "10": 1 ticked
    clsTotales *mTotales = nullptr; // empty: a totals object of the routines' own
};

// Routines of other subsystems. Empty ones: the step is skipped.
struct ServiciosRegistroArticulo {
    // FrmMvVadoza.ValidaFamilia on the current row.
    std::function<void()> ValidaFamilia;
    // The rate of a currency at a date. Empty: ModGlobal::ObtieneCotizacion.
    std::function<Moneda(QString &moneda, QString &fecha)> ObtieneCotizacion;
    // The answer to a failed step of AsignaRSArtic. Empty: ModGlobal::ManejaError.
    ModGlobal::Manejador ManejaError;
};
KD_SERVICIOS(ServiciosRegistroArticulo, ValidaFamilia)

// The last-sales query: the ten newest article lines of stored documents of a type, an article
// (stored 25-character form) and an account, with the columns the price list relies on by position.
extern const QString SqlUltimasVentas;

class RegistroArticulo {
public:
    // mDivisionPorPresentacion is the order split's flag (VariablesDocumento::mEnAnalisisPresentacion,
    // also mAnalizandoPresentacion, mGeneracionQuenda); mRsUltimasVadoza the line area's last-sales
    // recordset (rsUltimosDiez).
    RegistroArticulo(EstadoVentas &f, GrillaFlex &MSFlexGrid2, EditorCelda &txtEdit2,
                     bool &mDivisionPorPresentacion, ADODB::Recordset &mRsUltimasVadoza);
    ~RegistroArticulo();

    EstadoVentas &f;
    GrillaFlex &MSFlexGrid2;
    EditorCelda &txtEdit2;
    bool &mDivisionPorPresentacion;
    ADODB::Recordset &mRsUltimasVadoza;
    EstadoRegistroArticulo estado;
    ServiciosRegistroArticulo servicios;
    std::function<void(EstadoRegistroArticulo &estado)> actualizaEstado;

    // The article record (positioned on its row) into the current row. Each step runs under the
    // "AsignaRSArtic" trap: Retry repeats it, Ignore leaves its cells as they were, any other answer
    // keeps what was written so far.
    void AsignaRSArtic(ADODB::Recordset &rs, QString &CondIvaEmpresa);
    // Copies columns 10, 5, 17, 15 and 16 from the first other row with the same trimmed code.
    void CopiaLineaMismoArticulo(QString &codigo, std::int16_t &fila);
    // Proforma mark of a line ("FP" and "NCFP" only).
    void AsignaIvaProformaEspecial(std::int16_t Linea, const QString &DescrAbrev);
    // Exemption by law: origin "EXENTO LEY" with the customer's VAT condition CF.
    void ExentoPorLey(std::int16_t Linea, const QString &Leyenda, const QString &CF);
    // True when the article may be sold on the header's list; on refusal the editor is emptied,
    // mHayError set and mensaje prepared.
    bool ArticuloEnListaPrecios(QString &codigo, QString &mensaje);

private:
    QString textoCampo(const QString &dataField) const;
    QString celda(int col) const;
    void ponerCelda(int col, const QString &texto);
    void ponerCelda(int fila, int col, const QString &texto);
    clsTotales &totales();
    Moneda cotizacion(const QString &moneda, const QString &fecha);
    void ultimasVentas();

    std::unique_ptr<clsTotales> m_totalesPropios;
    // The article record's column positions by name, kept from line to line (see AsignaRSArtic).
    std::vector<std::pair<const char *, int>> m_posicionesArticulo;
};

} // namespace Ventas
