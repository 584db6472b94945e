// The sales form's field validation: the widget-free ValidacionCampos joined to the form (its state,
// the line area's flags and grid, the code-search boxes, the focus and the pointer). Leaving a header
// field with Enter and committing a cell editor run it.
#include "sales/encabezado/soporte_ventas.h"
#include "sales/frmmvvadoza.h"
#include "sales/validacion/campo_valida.h"

#include <QCheckBox>

void FrmMvVadoza::conectarValidacion()
{
    validacion = std::make_unique<Ventas::ValidacionCampos>(estado, area.mCargaAutomatica);
    validacion->MSFlexGrid2 = &area.MSFlexGrid2;
    Ventas::ServiciosValidacion &s = validacion->servicios;
    s.CierraBusquedaCodigo = [this] { CierraBusquedaCodigo(); };
    s.enfocaMSFlexGrid2 = [this] { area.FocoEnGrilla(area.MSFlexGrid2); };
    s.PunteroNormal = [] { ToziJix2::CursorEspera(0); };
    s.CargarDeposito = [this] { CargarDeposito(); };
    s.VerRelacion = [this] { VerRelacion(); };
    s.CreditoExcedido = [this](const QString &cuenta) {
        QString codigo = cuenta;
        CreditoExcedido(codigo);
    };
    s.Lado = [this] {
        Ventas::LadoValidacion lado;
        lado.mDebitosProveedores = estado.mDebitosProveedores;
        lado.mEsCuentaProveedor = doc.mEsCuentaProveedor;
        lado.mEnComodato = mEnComodato;
        return lado;
    };
    estado.seams.CampoValida = [this](int campo) {
        Ventas::CampoTxtfields control(estado, campo);
        ValidaControl(control);
        return !estado.mHayError;
    };
}

void FrmMvVadoza::ValidaControl(Ventas::ControlValidado &control)
{
    Ventas::ValidacionCampos &v = *validacion;
    v.mCondIvaEmpresa = ajustesBlanco.mCondIvaEmpresa;
    v.mRobaIvaProforma = ajustesBlanco.mRobaIvaProforma;
    v.mPreciosFinales = opciones.mPreciosFinales;
    v.mModoElectronico = lanzamiento.mModoFacturaElectronica;
    v.ChkCodigoBarra = ChkCodigoBarra && ChkCodigoBarra->isChecked() ? 1 : 0;
    v.CampoValida(control);
    mostrarCampos();
}
