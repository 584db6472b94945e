#pragma once
// The weighing windows on a sales form: the scale settings dialog of its menu ("Configurar &Balanza")
// and of "Pesar" when the scale is not in use, and the sales weighing window. Part of the form's
// preparation (conectarFichaArticulo).

class FrmMvVadoza;

void conectarPesaje(FrmMvVadoza &formulario);
