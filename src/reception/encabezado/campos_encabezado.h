#pragma once
// The header boxes of the equipment reception form (txtfields) without their widgets, and the small
// field helpers the form leans on: the box of a DataField, the keys that end the entry of a field,
// the proper case of the captions read from the settings and the real charges applied to the
// reception being entered.
//
//   std::vector<Recepcion::CampoRecepcion> campos = Recepcion::CamposRecepcion();
//   const int i = Recepcion::IndiceCampo(QStringLiteral("cuenta"), campos);   // 1, "CUENTA"
//   Recepcion::EsTeclaDeSalida(9);                                            // Tab: true

#include "platform/moneda.h"

#include <cstdint>
#include <QString>
#include <vector>

namespace Recepcion {

// One header box: its DataField, lookup tag, length limit (0: none), text, caret, tool tip, and
// whether it is enabled and shown.
struct CampoRecepcion {
    QString DataField;
    QString Tag;
    int MaxLength = 0;
    QString Text;
    int SelStart = 0;
    int SelLength = 0;
    QString ToolTipText;
    bool Enabled = true;
    bool Visible = true;
};

// The 32 boxes in their fixed order (0 Fecha, 1 CUENTA, 2 SUCURSAL, 3 NUMERO, 4 LETRA ... 30
// IDCOMPLEMENTO, 31 CodigoMant: the equipment received), with their tags and tool tips.
std::vector<CampoRecepcion> CamposRecepcion();

// The box whose DataField equals the name without regard to case; -1 when none has it.
int IndiceCampo(const QString &dataField, const std::vector<CampoRecepcion> &campos);

// The keys that end the entry of a reception field: Enter (13) and Tab (9).
bool EsTeclaDeSalida(int KeyCode);

// The real charges applied to the document being entered (program-wide); the reception empties it
// to one blank record when it loads and at every new-reception set-up. `CargosAAplicar` in the save.
struct CargoReal {
    std::int16_t IdCargo = 0;
    Moneda Importe;
};
extern std::vector<CargoReal> gCargosRealesAplicados;
void VaciaCargosReales();

} // namespace Recepcion

// The suite's quotes-report program that the reception's REPORTE starts, by executable name (an
// installation value; empty: no program, and REPORTE says the option is not there).
namespace ProgramasSuite {
void fijarProgramaInformePresupuestos(const QString &nombre);
QString programaInformePresupuestos();
} // namespace ProgramasSuite
