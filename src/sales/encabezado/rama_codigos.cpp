#include "sales/encabezado/rama_codigos.h"

#include "document/grilla/grilla_flex.h"
#include "sales/arranque/frmmvvadoza_estado.h"
#include "sales/lineas/controles_lineas.h"

namespace Ventas {

namespace {

// Columns of the articles grid the warehouse branch reads and writes.
constexpr int ColDeposito = 6;

} // namespace

RamasCodigos::RamasCodigos(ValidacionCampos &validacion) : v(validacion)
{
}

std::shared_ptr<RamasCodigos> RamasCodigos::instalar(ValidacionCampos &v)
{
    auto r = std::make_shared<RamasCodigos>(v);
    auto conEstado = [r](void (RamasCodigos::*rama)(LlamadaCampo &)) {
        return [r, rama](LlamadaCampo &c) {
            if (r->actualizaEstado)
                r->actualizaEstado(r->estado);
            ((*r).*rama)(c);
        };
    };
    v.registrarRama(9, conEstado(&RamasCodigos::MotivoVenta));
    v.registrarRama(10, conEstado(&RamasCodigos::SoloTabla));
    v.registrarRama(11, conEstado(&RamasCodigos::Deposito));
    v.registrarRama(19, conEstado(&RamasCodigos::SoloTabla));
    return r;
}

void RamasCodigos::MotivoVenta(LlamadaCampo &c)
{
    c.ValidaCodigoTablaCampo();
    if (!servicios.ValidaMotivoVenta)
        return;
    QString mensaje;
    if (!servicios.ValidaMotivoVenta(c.valores.ValorCampo, mensaje))
        c.rechazar(mensaje);
}

void RamasCodigos::SoloTabla(LlamadaCampo &c)
{
    c.ValidaCodigoTablaCampo();
}

void RamasCodigos::Deposito(LlamadaCampo &c)
{
    c.ValidaCodigoTablaCampo();
    const QString valor = c.valores.ValorCampo;
    if (valor.compare(estado.mUltimoDeposito, Qt::CaseInsensitive) != 0 &&
        !estado.mUltimoDeposito.trimmed().isEmpty() && !estado.mPideDepositoEnCptes && v.MSFlexGrid2) {
        GrillaFlex &g = *v.MSFlexGrid2;
        for (int fila = 1; fila < g.Rows(); ++fila)
            if (!g.TextMatrix(fila, ColCodigo).trimmed().isEmpty())
                g.setTextMatrix(fila, ColDeposito, valor);
    }
    estado.mUltimoDeposito = valor;
}

} // namespace Ventas
