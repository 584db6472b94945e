#pragma once
// FiltroReposicion: the replenishment family choice, "Seleccione la Familia a Reponer", without its
// window. The caller gives the query of the articles that need replenishment (each row with the
// column IdFamilia); the dialog lists one line per family group (the first six characters of the
// code) and returns the chosen group, or all of them. The caller keeps it between uses, so the
// check box and the members carry over.
//
//   Stock::FiltroReposicion &r = ...;          // kept by the caller
//   r.sql = consultaDeFaltantes;
//   r.CargarFamilias();                        // a failing query raises to the caller
//   Stock::MostrarFiltroReposicion(r);         // the window, modal; its close box counts as Cancel
//   if (r.OK && !r.ReponerTodas) ... r.FamiliaSeleccionada ...

#include "platform/valor.h"

#include <cstdint>
#include <QList>
#include <QString>
#include <QStringList>

namespace Stock {

class FiltroReposicion {
public:
    // ---- Public members ------------------------------------------------------------------------
    bool OK = false;             // out: a family or all families were accepted
    bool ReponerTodas = false;   // out: "Reponer TODAS las Familias" was ticked
    QString FamiliaSeleccionada; // out: the chosen group; set only when one is accepted
    QString sql;                 // in: the articles needing replenishment
    QList<Valor> valores;        // in: the values of its "?" markers, in order
    std::int16_t sIndex = 0;     // in: the line chosen last time; out: the line just chosen

    // Fills the list from sql, one line per family group in the order of its first row, and
    // proposes the line after sIndex. Errors are not trapped: they reach the caller.
    void CargarFamilias();

    // ---- Controls ------------------------------------------------------------------------------
    QStringList lstFamilias;      // "code - description"
    int ListIndex = -1;           // the selected line; -1 none
    bool chkReponerTodas = false; // the check box

    // ---- The operator's steps ------------------------------------------------------------------
    void CmdAceptar_Click();
    void CmdCancelar_Click();
    // A double click on a line, Enter (13) in the list: that line is selected and accepted.
    void lstFamilias_DblClick(int Linea);
    void lstFamilias_KeyPress(int KeyAscii);
    // The window's close box: the same as "Cancelar".
    void Cerrar() { CmdCancelar_Click(); }

    // A way out hid the dialog: the window closes and the caller reads the members.
    bool Oculto = false;
};

// Shows the window modally over r (a fresh window on r's list, selection and check box) and leaves
// the operator's answer in r. A hook of the program ("Stock::mostrarFiltroReposicion"), installed by
// stock_ui; with none installed the dialog counts as closed by its box (Cancel); missing once hooks
// are required, it is an error naming the hook.
using MostrarReposicion = void (*)(FiltroReposicion &r);
MostrarReposicion fijarMostrarFiltroReposicion(MostrarReposicion mostrar);
void MostrarFiltroReposicion(FiltroReposicion &r);

} // namespace Stock
