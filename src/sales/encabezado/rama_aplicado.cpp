#include "sales/encabezado/rama_aplicado.h"

#include "platform/tozijix2.h"
#include "sales/arranque/ayudas_ventas.h"
#include "sales/arranque/frmmvvadoza_estado.h"
#include "sales/encabezado/encabezado_ventas.h"
#include "sales/encabezado/soporte_validacion.h"

namespace Ventas {

namespace {

using AyudasVentas::unoDe;

// A whole number typed (blanks around it aside) written with its leading zeros; any other text as
// it is.
void completaConCeros(LlamadaCampo &c, int ancho)
{
    const QString valor = c.valores.ValorCampo;
    if (valor.isEmpty())
        return;
    bool ok = false;
    const qint64 n = valor.toLongLong(&ok);
    if (ok && n >= 0)
        c.control.setText(QString::number(n).rightJustified(ancho, u'0'));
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
    completaConCeros(c, 4);
}

void RamasAplicado::Numero(LlamadaCampo &c)
{
    completaConCeros(c, 8);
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

    if (!unoDe(f.FNTC(), {"ND", "NC", "NCFP", "NDFP"}))
        return;
    if (ToziJix2::TextoAMoneda(numeroTexto) > Moneda()) {
        const QString aplicado = f.lblTC.trimmed();
        if (unoDe(aplicado, {"FC", "TKFC", "FP", "TK", "", "..."}) && servicios.ValidacionesFactura) {
            ADODB::Recordset rs;
            servicios.ValidacionesFactura(c.valores.MensajeCampo, sucursal, numero, letra, rs, false);
            if (f.mHayError)
                c.rechazar(c.valores.MensajeCampo);
        }
    } else {
        BlanqueaAP(f);
    }
}

} // namespace Ventas
