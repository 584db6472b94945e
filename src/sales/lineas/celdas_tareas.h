#pragma once
// The cells of the task grid (MSFlexGrid1: "IdTarea", "HorasEstimadas", "ValorHora") and of the
// other-concepts grid (MSFlexGrid3: "OCDescripcion", "OCImporteSinIva", "OCImporte") as branches of
// the field validation, with the hour rate of a task by price class (ValorHoraT), the filling of a
// task line from the task master (DatosTarea) and the look-up of an account among the other
// concepts that the save uses (ExisteCuentaEnConceptos).
//
//   Ventas::LineasValidacion l;
//   l.MSFlexGrid1 = &area.MSFlexGrid1; l.MSFlexGrid2 = &area.MSFlexGrid2; l.MSFlexGrid3 = &area.MSFlexGrid3;
//   l.mTotales = [this] { return totales.get(); }; l.mCmnCptes = &cmn;
//   Ventas::registrarCeldasTareas(validacion, l);
//   Ventas::registrarCeldasOtrosConceptos(validacion, l);
//
// Task and account codes reach the database only as bound values.

#include "platform/ado/ado.h"
#include "platform/moneda.h"

#include <functional>
#include <QString>

class GrillaFlex;
class clsTotales;
class ClsCmnCptes;

namespace Ventas {

class ValidacionCampos;

// What the branches use of the form around the grids.
struct LineasValidacion {
    GrillaFlex *MSFlexGrid1 = nullptr; // tasks
    GrillaFlex *MSFlexGrid2 = nullptr; // articles
    GrillaFlex *MSFlexGrid3 = nullptr; // other concepts
    // The form's clsTotales (it may be made after the branches are registered).
    std::function<clsTotales *()> mTotales;
    ClsCmnCptes *mCmnCptes = nullptr;
    // The exemption boxes "Servicios ", "Articulos", "Otros Conceptos" (their value); empty: the
    // values kept in the form's state.
    std::function<int()> ChkServiciosExentos, ChkInsumosExentos, ChkOtrosExentos;
    // Shows the document total (clsTotales.MuestraImporte into StatB and LblTotal); empty: the
    // engine's own call without bar or label.
    std::function<void(const QString &importe)> MuestraImporte;
    // FrmMvVadoza.DatosTarea: fills the current task row from the task's record; empty: the
    // default below.
    std::function<void(ADODB::Recordset &tarea)> DatosTarea;
    // FrmMvVadoza.DatosAdic: the additional-data dialog of a task (FrmDatosAdicTareas), which writes
    // columns 7 to 10 of the current row; empty: not shown.
    std::function<void(const QString &codigo, ADODB::Recordset &tarea)> DatosAdic;
};

// The three task-cell branches into the dispatch (entries 33 to 35).
void registrarCeldasTareas(ValidacionCampos &v, const LineasValidacion &l);
// The three other-concept branches into the dispatch (entries 36 to 38).
void registrarCeldasOtrosConceptos(ValidacionCampos &v, const LineasValidacion &l);

// The hour rate of the task on tarea for the price class ClasePr ("0" Costo, "1" ValorHora, "2" to
// "8" ValorHora2 to ValorHora8, anything else ValorHora); a value that cannot be read is passed
// over, 0 when none could be read.
Moneda ValorHoraT(ADODB::Recordset &tarea, const QString &ClasePr);

// Fills row fila of the task grid from the task's record: description (1), rate shown (3), account
// (14), rate as plain currency text (6), exempt flag (5), VAT rate (23) and, when blank, the
// additional description (7).
void DatosTarea(GrillaFlex &MSFlexGrid1, int fila, ADODB::Recordset &tarea, const QString &ClasePr);

// Whether Cuenta stands on an other-concept line with a detail and an amount without VAT.
bool ExisteCuentaEnConceptos(const GrillaFlex &MSFlexGrid3, const QString &Cuenta);

} // namespace Ventas
