#include "sales/arranque/ayuda_encabezado.h"

#include <array>

namespace Ventas {

namespace {

struct TextoDeCampo {
    const char16_t *dataField;
    const char16_t *texto;
};

constexpr std::array<TextoDeCampo, 16> Textos{{
    {u"Cuenta", u"Ingrese el codigo de cuenta o el CUIT.\r\nPresione F5 para consultar."},
    {u"Nombre", u"Ingrese la Razon Social del cliente"},
    {u"Domicilio", u"Ingrese el Domicilio del cliente"},
    {u"CODIGOPOSTAL", u"Ingrese el Codigo Postal del cliente"},
    {u"Localidad", u"Ingrese la Localidad del cliente"},
    {u"Telefono", u"Ingrese el Telefono del cliente"},
    {u"CONDICIONIVA", u"Ingrese la Condición de IVA del cliente"},
    {u"DOCUMENTONUMERO", u"Ingrese el Número de Documento del cliente"},
    {u"SucursalCuenta", u"Ingrese la Sucursal del Cliente"},
    {u"CLASEPR", u"Ingrese la Clase de Precios utilizada por este cliente"},
    {u"Fecha", u"Ingrese la Fecha del Comprobante"},
    {u"IDCOND_CPRA_VTA", u"Ingrese la Condición de Venta"},
    {u"IdMotivoVta", u"Ingrese el Motivo de Venta"},
    {u"IDLISTA", u"En caso de utilizarse, ingrese la Lista de Precios. Esta recalculara los precios de los "
                 u"articulos ingresados."},
    {u"IdVendedor", u"Ingrese el Vendedor"},
    {u"CodigoImputacion", u"Ingrese la Cuenta de Imputación"},
}};

constexpr std::array<const char16_t *, 5> SinImagen{u"Concepto", u"PorcRecargo", u"Devoluciones",
                                                    u"IDDEPOSITO", u"ADICIONALDMD"};

} // namespace

QString TextoAyuda(const QString &dataField)
{
    for (const TextoDeCampo &t : Textos) {
        if (dataField.compare(QStringView(t.dataField), Qt::CaseInsensitive) == 0)
            return QString::fromUtf16(t.texto);
    }
    return QStringLiteral("Ingrese aquí ") + dataField;
}

Ayuda MuestraAyuda(const QString &dataField, int campoLeft, int campoTop, int campoHeight)
{
    Ayuda a;
    a.LblHelp = TextoAyuda(dataField);
    a.Left = campoLeft + 720;
    a.Top = campoTop + campoHeight + 10;
    a.Visible = true;
    for (const char16_t *c : SinImagen) {
        if (dataField.compare(QStringView(c), Qt::CaseInsensitive) == 0)
            a.Visible = false;
    }
    return a;
}

FocoEncabezado txtfields_GotFocus(EstadoVentas &estado, int Index)
{
    FocoEncabezado f;
    const CampoEncabezado &campo = estado.txtfields.at(std::size_t(Index));
    f.ConsultaEnabled = !campo.Tag.isEmpty();
    estado.mIndiceCampoActual = Index;
    estado.mCampoActivo = Index;
    f.SelLength = int(campo.Text.trimmed().size());
    f.MostrarAyuda = estado.mMuestraAyuda;
    return f;
}

} // namespace Ventas
