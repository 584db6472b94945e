#pragma once
// The menus and bars of the sales form: the menu bar, the command bar, the pending-documents, orders and
// print toolbars. A view on the form (references to its members and its routines), made by
// Vadoza::menus(FrmMvVadoza &).

#include "controls/utiljix.h"
#include "sales/arranque/barra_ventas.h"
#include "sales/formulario/frmmvvadoza_menu.h"

#include <array>
#include <memory>
#include <QString>

class FrmMvVadoza;
class QAction;
class QMenu;
class QToolBar;

namespace Vadoza {

struct Menus {
    FrmMvVadoza &forma;
    QMenu *&MnuOperaciones;
    QAction *&MnuGrabar;
    std::array<QAction *, 3> &MnuComprobante1;
    QAction *&MnuSalir;
    QAction *&mnuFacturasTr;
    QToolBar *&TbrCargaCpte;
    std::array<QAction *, 8> &TbrCargaCpteBotones;
    std::array<QAction *, 2> &TBPedidosBotones;
    std::array<QAction *, 5> &TbarImpBotones;
    UtilJix *&UtilJix1;
    void UtilJix1_click(QString &BTag);
    std::unique_ptr<MenuVadoza> &menus;
    std::unique_ptr<Ventas::BarraVentas> &comandos;
};

Menus menus(FrmMvVadoza &f);

} // namespace Vadoza
