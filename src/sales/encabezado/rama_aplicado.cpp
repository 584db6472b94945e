#include "sales/encabezado/rama_aplicado.h"

#include "platform/textos.h"
#include "platform/tozijix2.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/frmmvvadoza_estado.h"
#include "sales/comun/soporte_validacion.h"
#include "sales/encabezado/encabezado_ventas.h"

#include <algorithm>

namespace Ventas {

namespace {

using AyudasVentas::unoDe;

// The applied key is a document key of its form or nothing: a point of sale or a number is up to
// `ancho` digits, written with its leading zeros; any other text is refused with `mensaje` (an
// apostrophe, a semicolon or a backslash never reaches the stored origin).
void completaConCeros(LlamadaCampo &c, int ancho, const QString &mensaje)
{
    const QString valor = c.valores.ValorCampo;
    if (valor.isEmpty())
        return;
    if (valor.size() > ancho || !Textos::todoDigitos(valor))
        c.rechazar(mensaje);
    c.control.setText(valor.rightJustified(ancho, u'0'));
}

} // namespace

RamasAplicado::RamasAplicado(ValidacionCampos &validacion) : v(validacion)
{
}

std::shared_ptr<RamasAplicado> RamasAplicado::instalar(ValidacionCampos &v)
{
    auto r = std::make_shared<RamasAplicado>(v);
    v.registrarRama(20, [r](LlamadaCampo &c) { r->Sucursal(c); });
    v.registrarRama(21, [r](LlamadaCampo &c) { r->Numero(c); });
    v.registrarRama(22, [r](LlamadaCampo &c) { r->Letra(c); });
    return r;
}

void RamasAplicado::Sucursal(LlamadaCampo &c)
{
    completaConCeros(
        c, 4, QStringLiteral("El punto de venta del comprobante aplicado es un número de hasta 4 cifras"));
}

void RamasAplicado::Numero(LlamadaCampo &c)
{
    completaConCeros(c, 8,
                     QStringLiteral("El número del comprobante aplicado es un número de hasta 8 cifras"));
}

void RamasAplicado::Letra(LlamadaCampo &c)
{
    EstadoVentas &f = v.f;
    auto texto = [&f](const char *dataField) {
        const int i = f.IndiceCampo(QString::fromLatin1(dataField));
        return i < 0 ? QString() : f.txtfields[std::size_t(i)].Text;
    };
    const QString numeroTexto = texto("AP_NUMERO");
    const QString sucursal =
        QString::number(ToziJix2::TextoAEntero(texto("AP_SUCURSAL"))).rightJustified(4, u'0');
    const QString numero = QString::number(ToziJix2::TextoAEntero(numeroTexto)).rightJustified(8, u'0');
    const QString letra = texto("AP_LETRA").trimmed();

    const QString tecleada = c.valores.ValorCampo;
    if (!tecleada.isEmpty() && (tecleada.size() != 1 || !((tecleada[0] >= u'A' && tecleada[0] <= u'Z') ||
                                                          (tecleada[0] >= u'a' && tecleada[0] <= u'z'))))
        c.rechazar(QStringLiteral("La letra del comprobante aplicado es una sola letra"));
    if (!unoDe(f.FNTC(), {"ND", "NC", "NCFP", "NDFP"}))
        return;
    if (ToziJix2::TextoAMoneda(numeroTexto) > Moneda()) {
        const QString aplicado = f.lblTC.trimmed();
        if (unoDe(aplicado, {"FC", "TKFC", "FP", "TK", "", "..."}) && servicios.ValidacionesFactura) {
            ADODB::Recordset rs;
            servicios.ValidacionesFactura(c.valores.MensajeCampo, sucursal, numero, letra, rs, false);
            if (f.mHayError)
                c.rechazar(c.valores.MensajeCampo);
            // The lines brought from an export invoice carry no VAT on this note either.
            if (v.MSFlexGrid2)
                for (int fila = 1; fila < v.MSFlexGrid2->Rows(); ++fila)
                    AyudasVentas::SinIvaDeExportacion(f, *v.MSFlexGrid2, fila);
        }
    } else {
        BlanqueaAP(f);
    }
}

} // namespace Ventas
