#pragma once
// The cash desk day in the program: the operating-date window at the load of a point of sale, the
// end of the program it and the Z close may ask for, and the windows the sales form's menu opens
// (operating date, work mode, X and Z closes). Part of instalarGanchosDelPrograma and of each sales
// form's set-up.

class FrmMvVadoza;

void instalarCajaDiaria();
// The factories of the form's menu items "Fecha Operativa" and "Configurar modo de trabajo" (one
// window of each per form, kept loaded, hidden, between uses), "Cierre Z" and "Egresos de caja".
void conectarVentanasCaja(FrmMvVadoza &formulario);
