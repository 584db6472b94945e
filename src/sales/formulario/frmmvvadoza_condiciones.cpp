// The customer defaults, the sale-condition rules, the due date and the description labels of the
// sales form on its widgets: each runs on the form's state and the header then shows the result.
#include "db/modglobal_sesion.h"
#include "lookup/lib_clscons3.h"
#include "sales/encabezado/condiciones_cliente.h"
#include "sales/encabezado/encabezado_ventas.h"
#include "sales/formulario/frmmvvadoza_interno.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>

Ventas::LadoCondiciones FrmMvVadoza::ladoCondiciones()
{
    Ventas::LadoCondiciones l;
    l.mCuentaEsProveedor = doc.mEsCuentaProveedor;
    l.mTipoLista = estado.mDevolucionProveedores || estado.mDebitosProveedores || estado.mEDebitosProveedores
                       ? QStringLiteral("C")
                       : QStringLiteral("V");
    l.mModoProveedores = Ventas::EsModoProveedores(estado);
    return l;
}

Ventas::EntornoCondiciones FrmMvVadoza::entornoCondiciones()
{
    Ventas::EntornoCondiciones e = Ventas::EntornoCondiciones::Programa();
    if (m_entorno.cfg)
        e.cfg = m_entorno.cfg;
    e.ObtieneDepositosUsuario = ObtieneDepositosUsuario;
    e.ExisteCliPro = nullptr;
    if (ExisteCliPro)
        e.ExisteCliPro = [this](const QString &vista, const QString &cuenta, int sucursal,
                                ADODB::Recordset &rs) {
            QString codigo = cuenta;
            return ExisteCliPro(vista, codigo, sucursal, rs);
        };
    e.MenuOpciones = [](const QString &titulo, const QStringList &lista) {
        return gLib_ClsCons3().MenuOpciones(titulo, lista);
    };
    e.EsModoTrabajoTPV = [this] { return EsModoTrabajoTPV(); };
    return e;
}

void FrmMvVadoza::CargarDeposito()
{
    Ventas::CargarDeposito(estado, ladoCondiciones(), entornoCondiciones());
    mostrarEncabezado();
}

void FrmMvVadoza::OtrosDatos()
{
    Ventas::OtrosDatos(estado, ladoCondiciones(), entornoCondiciones());
    mostrarEncabezado();
}

bool FrmMvVadoza::CondicionVendedorValido()
{
    return Ventas::CondicionVendedorValido(estado, entornoCondiciones());
}

void FrmMvVadoza::ConfirmaCondicionVenta()
{
    Ventas::ConfirmaCondicionVenta(estado, doc, entornoCondiciones());
    mostrarEncabezado();
}

QString FrmMvVadoza::ObtieneVencimiento(const std::int16_t &DiasCondicion, const QString &CodigoCondicion)
{
    return Ventas::ObtieneVencimiento(estado, DiasCondicion, CodigoCondicion);
}

QLabel *FrmMvVadoza::etiquetaVencimiento()
{
    if (!lblDescVencimiento) {
        lblDescVencimiento = new QLabel(QStringLiteral(" /  /"), FrmEnc);
        lblDescVencimiento->setObjectName(QStringLiteral("lblDescVencimiento"));
        lblDescVencimiento->show();
        // The header's layout gives it the end of the sale condition's row.
        QResizeEvent ajuste(size(), size());
        resizeEvent(&ajuste);
    }
    return lblDescVencimiento;
}

void FrmMvVadoza::VerRelacion()
{
    QString vence = etiquetaVencimiento()->text();
    const bool faltante = Ventas::VerRelacion(estado, ladoCondiciones(), vence);
    etiquetaVencimiento()->setText(vence);
    mostrarEncabezado();
    const int i = estado.mIndiceCampoActual;
    if (faltante && i >= 0 && std::size_t(i) < txtfields.size())
        txtfields[std::size_t(i)]->setSelection(0, int(txtfields[std::size_t(i)]->text().trimmed().size()));
}
