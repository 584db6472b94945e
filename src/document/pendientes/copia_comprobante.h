#pragma once
// CopiaComprobante: one stored document copied into the three line grids of the sales form
// (AsignarDatosPresupuesto), without its window. Its task lines are copied whole; its article lines
// come with the quantity still pending at the source (what other documents applied of a delivery
// note or order note, or what the delivery runs have not taken yet of a document included in them),
// the attributes of the article master and the amounts of the stored line, and (CompletarLinea) their
// measures and price unit, a line of an article and unit already in the grid being folded into that
// row; its 'OC' notes become other-concept rows. Each grid
// gets its rows from its last row (the entry row) on and ends with one empty entry row again, so
// that several documents copied in a row follow one another. No header field is written: the caller
// may ask for the stored header back and read it.
//
//   CopiaComprobante copia(anfitrion, cmn);     // anfitrion: the sales form (AnfitrionCargaCpte)
//   ArgumentosPresupuesto a;
//   a.TC = QStringLiteral("RM");
//   a.SucNroLetra = QStringLiteral("000100000012A");
//   a.MSFlexGrid1 = &g1; a.MSFlexGrid2 = &g2; a.MSFlexGrid3 = &g3;
//   copia.AsignarDatosPresupuesto(a);           // a.IdRepartoRM: the header's IdReparto
//
// Every value enters the queries bound. Errors go to the data layer's error treatment under
// "AsignarDatosPresupuesto", step by step: Retry runs the failed step again, Ignore goes on with the
// next, anything else ends the copy with the grids as written and LrcsCpte not set.

#include "document/grilla/grilla_flex.h"

#include <cstdint>
#include <memory>
#include <QString>

class AnfitrionCargaCpte;
class ClsCmnCptes;
namespace ADODB {
class Recordset;
}

// The arguments of a copy, each with the value the selective pick passes. In and out: IdRepartoRM
// and LrcsCpte come back changed.
struct ArgumentosPresupuesto {
    QString TC;                                  // type of the stored document ("PR", "OT", "RM", "NP")
    QString SucNroLetra;                         // its IDCOMPROBANTE; used trimmed
    QString IdComplemento = QStringLiteral("0"); // its complement (sales tables): a whole number
    GrillaFlex *MSFlexGrid1 = nullptr;           // tasks grid
    GrillaFlex *MSFlexGrid2 = nullptr;           // articles grid
    GrillaFlex *MSFlexGrid3 = nullptr;           // other-concepts grid
    // Clear: each article line stops before its measures, price units and merge.
    bool CompletarLinea = true;
    std::int16_t Opcion = 0; // the eighth argument of the calling convention; not read
    // In: null, or any recordset object; out: the latter becomes the header recordset, open on its
    // row. Null stays null.
    std::shared_ptr<ADODB::Recordset> LrcsCpte;
    bool Compras = false; // a purchase document: "C_" tables, keyed by the supplier
    QString Proveedor;    // the supplier account (with Compras)
    // In: -98 asks for the opposite sign of the article quantities (loan return). Out: the stored
    // header's IdReparto as a whole number (0 when null), unless the type belongs to purchases.
    std::int16_t IdRepartoRM = 0;
    bool ConvertirMoneda = false; // amounts times the header's Cotizacion
};

class CopiaComprobante {
public:
    CopiaComprobante(AnfitrionCargaCpte &anfitrion, ClsCmnCptes &cmn);

    // FrmMvVadoza.AsignarDatosPresupuesto.
    void AsignarDatosPresupuesto(ArgumentosPresupuesto &a);

private:
    AnfitrionCargaCpte &m_anfitrion;
    ClsCmnCptes &m_cmn;
};
