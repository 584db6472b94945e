#pragma once
// The totals of the sales form: the totals engine, the grid totals and the control totals of the totalizer
// tab. A view on the form (references to its members and its routines), made by Vadoza::totales(FrmMvVadoza
// &).

#include "document/grilla/grilla_flex.h"
#include "document/grilla/grilla_flex_vista.h"
#include "document/totales/clstotales.h"
#include "platform/moneda.h"
#include "sales/lineas/recargo_tarjeta.h"
#include "sales/lineas/totales_grillas.h"

#include <functional>
#include <memory>

class FrmMvVadoza;
class QLabel;

namespace Vadoza {

struct Totales {
    FrmMvVadoza &forma;
    GrillaFlex &MSFlexGrid4;
    GrillaFlexVista *&vistaTotalizador;
    QLabel *&LblTotal;
    std::shared_ptr<clsTotales> &totales;
    bool &mPermiteRecargos;
    std::function<void(clsTotales &, Ventas::LlamadaTotalizar &)> &TotalizarRecargo;
    void AgregoRegargo(const Moneda &ImporteTJT);
    std::shared_ptr<Ventas::TotalesGrillas> &totalesGrillas;
};

Totales totales(FrmMvVadoza &f);

} // namespace Vadoza
