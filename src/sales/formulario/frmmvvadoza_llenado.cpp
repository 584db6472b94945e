// The article code cell's filling of the line joined to the sales form: the form's settings, launch
// modes, status bar, "Info" box and the line area's equivalence coefficient. Routines of line pricing
// and of the article side windows that the program does not provide stay unset and their steps
// are skipped.
#include "document/grilla/grilla_flex.h"
#include "sales/formulario/barra_documento_ventana.h"
#include "sales/formulario/frmmvvadoza_interno.h"
#include "sales/lineas/celdas_precios.h"
#include "sales/lineas/llenado_articulo.h"
#include "sales/lineas/rama_articulo.h"

#include <QCheckBox>

void FrmMvVadoza::conectarLlenadoArticulo(const Ventas::LineasValidacion &lineas)
{
    llenadoArticulo = Ventas::LlenadoArticulo::instalar(*validacion, ramasArticulo, ramasPrecios, lineas);
    Ventas::ServiciosLlenado &s = llenadoArticulo->servicios;
    s.MuestraMarca = [this] { MuestraMarca(); };
    s.VerificaMinMaxDeposito = [this](GrillaFlex &g, bool opcion) { VerificaMinMaxDeposito(g, opcion); };
    if (ramasPrecios)
        ramasPrecios->servicios.MostrarTotalML = [this] { MostrarTotalML(); };
    s.EsModoTrabajoTPV = [this] { return EsModoTrabajoTPV(); };
    // The article record into the line and, in the lumber-yard mode, the copy of an earlier line of
    // the same article.
    s.AsignaRSArtic = [this](ADODB::Recordset &rs, const QString &condicion) {
        QString c = condicion;
        AsignaRSArtic(rs, c);
    };
    s.CopiaLineaMismoArticulo = [this](const QString &codigo, int fila) {
        QString c = codigo;
        auto f = std::int16_t(fila);
        CopiaLineaMismoArticulo(c, f);
    };
    s.MuestraDetalleArticulos = [this](GrillaFlex &g) {
        if (StatB)
            cmn.MuestraDetalleArticulos(&g, &StatB->barra(), 4);
    };
    llenadoArticulo->actualizaEstado = [this](Ventas::EstadoLlenado &e) {
        e.mDescuentoRecAuto = ajustesBlanco.mDescuentoRecAuto;
        e.mUsaTipoArtEnDescripcion = ajustesBlanco.mUsaTipoArtEnDescripcion;
        e.mUsaPresentacionEnDescripcion = ajustesBlanco.mUsaPresentacionEnDescripcion;
        e.mDevolucionProveedores = estado.mDevolucionProveedores;
        e.mMostrarStockEnConsultas = estado.mMostrarStockEnConsultas;
        auto *info = findChild<QCheckBox *>(QStringLiteral("chkDatosImg"));
        e.chkDatosImg = info && info->isChecked() ? 1 : 0;
        e.mCoeficienteEquiv = &area.mCoeficienteEquiv;
    };
}
