// The quantity cell joined to the sales form: the user's negative-quantity right, the launch modes,
// the "Lote" box and the cell editor (the size variants and the package count are joined in
// frmmvvadoza_variantes.cpp). The steps of the lot and serial forms, the dispatch form, the order
// query of another business unit and the special price by quantity are skipped while their routines
// are unset (or keep what the line holds).
#include "sales/formulario/frmmvvadoza_interno.h"
#include "sales/lineas/celda_cantidad.h"
#include "startup/carga_configuracion.h"

#include <QCheckBox>

void FrmMvVadoza::conectarCeldaCantidad()
{
    celdaCantidad = Ventas::CeldaCantidad::instalar(*validacion, ramasPrecios);
    celdaCantidad->servicios.OcultaTxtEdit2 = [this] {
        area.txtEdit2.setText(QString());
        area.txtEdit2.setVisible(false);
    };
    celdaCantidad->actualizaEstado = [this](Ventas::EstadoCantidad &e) {
        e.mUsuarioCantidadNegativa = derechos.mCantidadNegativa;
        e.mDevolucionEnComodato = area.mDevolucionEnComodato;
        e.mCargaDesdePendientes = doc.mCargaDesdePendientes;
        e.mAsignacionAutomaticaLoteIng = ModGlobal::gLoteAutomaticoIngreso;
        e.ChkLote = ChkLote && ChkLote->isChecked() ? 1 : 0;
        e.mConfirmaUDEquiv = area.mConfirmaUDEquiv;
    };
}
