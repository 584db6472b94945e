#pragma once
// What the phases of the stored-document loader (ClsCmnCptes::AsignarDatosComprobante) share: the
// load's arguments, its error trap, the settings read at its start, the line limit, the selection
// of the stored rows and the four recordsets. The loader fills it in order and hands it to each
// line phase; a phase writes its lines into the last row of its grid.
//
//   void cargaArticulos(ClsCmnCptes &cmn, CargaComprobante &c)
//   {
//       if (c.insumos->Eof()) return;          // grid 2 unchanged
//       c.t.paso([&] { ... one numbered step for one line ... });
//   }

#include "document/servicios/clscmncptes.h"
#include "platform/ado/ado.h"
#include "platform/moneda.h"
#include "util/errores.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <QString>

struct CargaComprobante {
    CargaComprobante(ClsCmnCptes::ArgumentosCarga &argumentos, ModGlobal::Trampa &trampa)
        : a(argumentos), t(trampa)
    {
    }

    ClsCmnCptes::ArgumentosCarga &a;
    // One step of the trap is one numbered step of the load (in a line phase, that step for one
    // line): Retry runs it again, Ignore goes on with the next, anything else ends the load.
    ModGlobal::Trampa &t;

    // The settings read at the start (group "DATOS").
    bool PideBultosAPP = false;        // "PideBultosAPP" is "SI"
    bool NoConvertirBLaKG = false;     // "NoConvertirBLaKG" is "SI"
    bool FacturaNPPreparadas = false;  // "FacturaNPPreparadas" is "SI"
    bool PreciosFinales = false;       // "PreciosFinales" is "SI"
    bool DescargaStockRemitos = false; // "DescargaStockRemitos" is "SI"
    bool EntregaParcialRemito = false; // "EntregaParcialRemito", read leniently

    // IdRepartoRM came as -98 (also switched on for a delivery note loaded as a credit note).
    bool signo = false;
    // The printable lines of the destination type and letter; 9999 when none is configured; below
    // 1 no cap.
    std::int16_t limiteLineas = 9999;
    // "V_", or "C_" for a purchase document.
    QString prefijo = QStringLiteral("V_");
    // The WHERE clause of every query of the document's rows (its values bound to its "?" markers, in
    // order), and the usual order.
    QString seleccion;
    QList<Valor> valoresSeleccion;
    QString orden = QStringLiteral(" ORDER BY ID ");
    // The stored type's system in V_TA_CPTE is "COMPRAS".
    bool tipoCompras = false;

    // The article phase, for the whole load: the lines handed to the column steps (a line dropped
    // for its business unit is taken back), the business-unit flag of the last article lookup (2:
    // the article belongs to another unit), and the codes of the lines loaded so far, each after
    // a ",".
    std::int16_t contadorLineas = 0;
    std::int16_t banderaUnidad = 0;
    QString articulosVistos;
    // The setting CONDIVA (the company's VAT condition), read at its first use in the load.
    std::optional<QString> condIvaEmpresa;
    // The article phase, for the current line: what is still pending on it and what was already
    // delivered, applied or prepared; the setting PideDepositoEnCptes (read at the first line of the
    // load); the article's master record (open from the article data to the amounts) and the two
    // fields of it that the end of the line reads after it is closed.
    double pendiente = 0;
    double aplicado = 0;
    std::optional<bool> pideDeposito;
    std::shared_ptr<ADODB::Recordset> articulo = std::make_shared<ADODB::Recordset>();
    bool hayArticulo = false;
    QString descripAbrev;
    QString procedencia;

    // The header and the three kinds of lines; null until their query ran.
    std::shared_ptr<ADODB::Recordset> cabecera;
    std::shared_ptr<ADODB::Recordset> tareas;
    std::shared_ptr<ADODB::Recordset> insumos;
    std::shared_ptr<ADODB::Recordset> otros;
};

namespace ClsCmnCptesInterno {

// The text of a field of the current row, a null read as empty text. A field that the row does not
// have raises ErrorVB, as does a recordset that is closed or past its last row.
QString textoCampo(ADODB::Recordset &rs, const QString &campo);
// The field's text read as an amount (four decimals; empty or no number 0).
Moneda importeCampo(ADODB::Recordset &rs, const QString &campo);
// The field's text read as a floating-point number ("." or "," as the decimal point; empty 0).
double numeroCampo(ADODB::Recordset &rs, const QString &campo);
// The text, trimmed, equals the code without regard to case.
bool esCodigo(const QString &texto, const char *codigo);
// What the application view (VT_V_MV_INSUMOS_APLICACION) holds as applied of the article (its
// stored code) of a delivery note or an order note; 0 when it holds no row for it.
double cantidadAplicada(const QString &SucNroLetra, const QString &articulo);
// The measures of the article line in the last row of the grid, from the current row of rs (its
// IdArticulo, Espesor, Ancho, IdUnidad and Equiv_UDBase): column 86 "1" when the article's
// PIDEMEDIDAS reads true (leniently; empty is false), else "0"; thickness, width and the loaded unit
// for an article sold by measures, and the length in the strips unit (setting MAD_TIRAS); the text of
// the measure cells that do not apply painted white (each made the current cell first). Answers
// whether the article is sold by measures.
bool medidasDeLinea(GrillaFlex &g, ADODB::Recordset &rs);

// The article-line phase of the loader: the loop over the stored article lines under the line
// limit and the columns of each line in grid 2. Installed here so that the loader reaches it
// through one name; the default phase is cargaArticulos (clscmncptes_carga_articulos.cpp).
using FaseArticulos = std::function<void(ClsCmnCptes &cmn, CargaComprobante &c)>;
void cargaArticulos(ClsCmnCptes &cmn, CargaComprobante &c);
// Runs the article phase in place.
void faseArticulos(ClsCmnCptes &cmn, CargaComprobante &c);
// Puts another article phase in place (tests); an empty function brings the default back. Returns
// the one in place before.
FaseArticulos fijarFaseArticulos(FaseArticulos fase);

// The end of an article line (lots and serials, taxes, totals with internal taxes, the remainder,
// the source key, timber measures, packages and kilograms, proforma and exemption marks, the cost of
// an order line and the merge of equal lines), run after its amounts for the line in the last row of
// grid 2. finLineaArticulo runs the one in place; the default is finLineaArticuloPredeterminado
// (clscmncptes_carga_fin.cpp). Each numbered step is a step of the load's trap.
using FinLineaArticulo = std::function<void(ClsCmnCptes &cmn, CargaComprobante &c, GrillaFlex &g)>;
void finLineaArticulo(ClsCmnCptes &cmn, CargaComprobante &c, GrillaFlex &g);
void finLineaArticuloPredeterminado(ClsCmnCptes &cmn, CargaComprobante &c, GrillaFlex &g);
// Puts another end in place (tests); an empty function brings the default back. Returns the one in
// place before.
FinLineaArticulo fijarFinLineaArticulo(FinLineaArticulo fin);

// The task-line and other-concept phases.
void cargaTareas(CargaComprobante &c);
void cargaOtrosConceptos(CargaComprobante &c);

} // namespace ClsCmnCptesInterno
