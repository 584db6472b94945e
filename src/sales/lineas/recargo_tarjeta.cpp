/*
 * Turns an accepted card surcharge into one more row of the third grid and has the whole document
 * totalled again. AgregoRegargo writes the row first and then fills a LlamadaTotalizar from the
 * form, because the totals are taken from the grids. The call goes to the injected Totalizar when
 * there is one, otherwise to TotalizarConMotor.
 */
#include "sales/lineas/recargo_tarjeta.h"

#include "document/grilla/grilla_flex.h"
#include "document/grilla/lineas_totales_grilla.h"
#include "document/numeracion/ast.h"
#include "document/totales/clstotales.h"
#include "sales/comun/ayudas_ventas.h"

namespace Ventas {

namespace {

using AyudasVentas::textoCampo;

} // namespace

void TotalizarConMotor(clsTotales &totales, LlamadaTotalizar &l)
{
    // The arguments are matched by position and several neighbours are flags, so swapping two of
    // them would still compile.
    totales.Totalizar(LineasTotalesDeGrillas(l.MSFlexGrid1, l.MSFlexGrid2, l.MSFlexGrid3), l.CondIVACliente,
                      l.Letra, l.ExIvaServicios, l.ExIvaArticulos, l.ExIvaOtros, l.MuestraFormTotales,
                      l.Proveedor, l.CondicionCpra, l.SoloTotalizar, l.IDPercIB, l.IdPercIVA, l.Totalmanual,
                      l.TcCtrol, l.Sucursal, l.TotalizaTarjeta);
}

QString CuentaRecargo(const LectorAjuste &cfg)
{
    // Without a reader the setting counts as blank. Only the test trims: " 43102" is returned with
    // its space.
    const QString cuenta = cfg ? cfg(QStringLiteral("CtaRecargo")) : QString();
    return cuenta.trimmed().isEmpty() ? QStringLiteral("43101") : cuenta;
}

void AgregoRegargo(EstadoVentas &f, VariablesDocumento &v, GrillaFlex &MSFlexGrid1, GrillaFlex &MSFlexGrid2,
                   GrillaFlex &MSFlexGrid3, clsTotales &totales, const Moneda &ImporteTJT,
                   const EntornoRecargo &e)
{
    const QString cuenta = CuentaRecargo(e.cfg);
    const QString condIva = e.cfg ? e.cfg(QStringLiteral("CONDIVA")) : QString();
    const QString condCliente = textoCampo(f, QStringLiteral("CONDICIONIVA")).trimmed();
    if (ImporteTJT <= Moneda())
        return;

    GrillaFlex &g = MSFlexGrid3;
    // With 3 rows and text in column 0 of the last, the grid grows to 4 and row 3 is written; with
    // that cell empty, row 2 is.
    if (!g.TextMatrix(g.Rows() - 1, 0).isEmpty())
        g.setRows(g.Rows() + 1);
    const int fila = g.Rows() - 1;
    g.setTextMatrix(fila, 0, QStringLiteral("Recargo"));
    g.setTextMatrix(fila, 3, cuenta);
    g.setTextMatrix(fila, 2, ImporteTJT.texto());
    if (e.mRecargoTJTSinIVA) {
        // Without VAT, columns 1 and 2 hold the same amount; otherwise column 1 holds it net of
        // mTasaIVAEmpresa.
        g.setTextMatrix(fila, 6, QStringLiteral("-1"));
        g.setTextMatrix(fila, 1, ImporteTJT.texto());
    } else {
        g.setTextMatrix(fila, 6, QStringLiteral("0"));
        g.setTextMatrix(fila, 1, totales.ImporteSinAlicIva(ImporteTJT, e.mTasaIVAEmpresa).texto());
    }

    LlamadaTotalizar l;
    l.MSFlexGrid1 = &MSFlexGrid1;
    l.MSFlexGrid2 = &MSFlexGrid2;
    l.MSFlexGrid3 = &MSFlexGrid3;
    l.CondIVACliente = condCliente;
    l.Letra = ast::LetraComprobante(condIva, condCliente);
    l.ExIvaServicios = f.ChkServiciosExentos != 0;
    l.ExIvaArticulos = f.ChkInsumosExentos != 0;
    l.ExIvaOtros = f.ChkOtrosExentos != 0;
    l.MuestraFormTotales = true;
    l.Proveedor = QStringLiteral("NOENVIADO");
    l.IDPercIB = textoCampo(f, QStringLiteral("RETIBR_IdRetencion"));
    l.IdPercIVA = textoCampo(f, QStringLiteral("RETIVA_IdRetencion"));
    l.TcCtrol = f.FNTC();
    l.TotalizaTarjeta = true;
    if (e.Totalizar)
        e.Totalizar(totales, l);
    else
        TotalizarConMotor(totales, l);

    // Read only after the totalling; when it is false, v keeps what it held.
    if (totales.esSolicitudCredito) {
        v.mEsSolicitudCredito = true;
        v.mCuotasSolicitudCredito = totales.scCuotas;
        v.mScImporte = totales.scImporte;
    }
}

} // namespace Ventas
