// The sales form's sale condition and price list fields and its fiscal-printer admission check:
// the widget-free branches joined to the form (its state, grids, due-date label and pointer).
#include "sales/comun/soporte_ventas.h"
#include "sales/encabezado/rama_condicion_lista.h"
#include "sales/formulario/frmmvvadoza_interno.h"

#include <QLabel>

void FrmMvVadoza::conectarCondicionLista()
{
    ramasCondicion = Ventas::RamasCondicionLista::instalar(*validacion);
    Ventas::ServiciosCondicionLista &s = ramasCondicion->servicios;
    s.CondicionVendedorValido = [this] { return CondicionVendedorValido(); };
    s.MuestraVencimiento = [this](const QString &vence) { etiquetaVencimiento()->setText(vence); };
    s.PunteroEspera = [](bool espera) { ToziJix2::CursorEspera(espera ? 1 : 0); };
    ramasCondicion->actualizaEstado = [this](Ventas::EstadoCondicionLista &e) {
        e.mTipoLista = ladoCondiciones().mTipoLista;
        e.mAnalizandoPresentacion = doc.mEnAnalisisPresentacion;
        e.MSFlexGrid1 = &area.MSFlexGrid1;
        e.MSFlexGrid3 = &area.MSFlexGrid3;
        e.lblDescVencimiento = etiquetaVencimiento()->text();
    };
}
