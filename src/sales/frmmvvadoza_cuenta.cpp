// The sales form's customer account field: the widget-free branch joined to the form (its state,
// the document's variables, the header routines of the customer record and the line grids).
#include "sales/frmmvvadoza.h"
#include "sales/validacion/rama_cuenta.h"
#include "util/controles.h"

void FrmMvVadoza::conectarCuenta()
{
    ramaCuenta = Ventas::RamaCuenta::instalar(*validacion);
    Ventas::ServiciosCuenta &s = ramaCuenta->servicios;
    s.MnuClienteAfip_Click = [this] { MnuClienteAfip_Click(); };
    s.AsignaDatosclienteTXT = [this](ADODB::Recordset &rs) {
        Ventas::AsignaDatosclienteTXT(estado, doc, rs, entornoEncabezado());
    };
    s.ConfirmaCondicionVenta = [this] { ConfirmaCondicionVenta(); };
    s.OtrosDatos = [this] { OtrosDatos(); };
    s.GrillasTienenDatos = [this] {
        return ModGlobal::GrillasTienenDatos({&area.MSFlexGrid1, &area.MSFlexGrid2, &area.MSFlexGrid3});
    };
    ramaCuenta->actualizaEstado = [this](Ventas::EstadoCuenta &e) {
        e.mCuentaAnterior = doc.mCuentaAnterior;
        e.mCuentaCtroDist = ajustesBlanco.mCuentaCtroDist.trimmed();
        e.mUnidadNegocio = estado.mUnidadNegocioUsuario;
        e.mSaldoCliente = doc.mSaldoConValoresPendientesTexto;
        e.mEsProveedor = doc.mEsCuentaProveedor;
        e.gIdForm = gIdForm;
    };
    ramaCuenta->devuelveEstado = [this](const Ventas::EstadoCuenta &e) {
        doc.mCuentaAnterior = e.mCuentaAnterior;
        doc.mSaldoConValoresPendientesTexto = e.mSaldoCliente;
        doc.mEsCuentaProveedor = e.mEsProveedor;
        doc.mCuentaPrincipal = e.mCuentaPrincipal;
    };
}
