// The applications of a saved sales document and the applied-invoice prompt.

#include "sales/escritura/aplicaciones_cpte.h"

#include "platform/estado_global.h"

#include "db/fila_sql.h"
#include "document/numeracion/ast.h"
#include "document/totales/clstotales.h"
#include "platform/errorvb.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "sales/comun/ayudas_ventas.h"
#include "util/constructores.h"
#include "util/soporte.h"

#include <initializer_list>
#include <utility>

namespace Ventas {

namespace {

using AyudasVentas::Texto;

// Holds the function that shows the window; while nothing is installed it tests false, which is
// what the hook check below and MuestraFiltroOCPendCargado rely on.
KD_GLOBAL(MostrarFiltroOCPend, g_filtroOCPend);
constexpr const char *GanchoFiltroOCPend = "Ventas::MostrarFiltroOCPend";
KD_GANCHO(GanchoFiltroOCPend, [] { return bool(g_filtroOCPend); });

using AyudasVentas::unoDeRecortado;

// Type codes written into a row pass through here, on both the consuming and the origin side,
// except v.TC, which is stored as the save gives it.
QString tipo(const QString &tc)
{
    return ToziJix2::CodigoTipoComprobante(tc.trimmed());
}

// A cash receipt type of the save.
bool esRecibo(const QString &tc)
{
    return unoDeRecortado(tc, {"CBCT", "CBFP"});
}

// Only a currency code above 1 counts as foreign: with "2" the caller multiplies by v.Cotiza, with
// "1" the amounts stay as they are.
bool monedaExtranjera(const ValoresGrabacion &v)
{
    return ToziJix2::TextoANumero(v.mMonedaCpte.trimmed()) > 1;
}

// One row: the consuming key takes up the origin key. Both keys also go whole, as the table keeps
// them for the documents' look-ups; a row printed with a receipt names that receipt (TCPrint,
// IdPrint).
void fila(const ValoresGrabacion &v, const QString &TC, const QString &Sucursal, const QString &numero,
          const QString &Letra, const QString &TCOrigen, const QString &SucursalOrigen,
          const QString &NumeroOrigen, const QString &LetraOrigen, const Moneda &Importe,
          ADODB::Guion &ListaDeSentencias, const QString &TCPrint = {}, const QString &IdPrint = {})
{
    FilaSql r;
    r.valor("CUENTA", Valor(v.Cuenta));
    r.valor("TC", Valor(TC));
    r.valor("SUCURSAL", Valor(Sucursal));
    r.valor("NUMERO", Valor(numero));
    r.valor("LETRA", Valor(Letra));
    r.valor("TCO_ORIGEN", Valor(TCOrigen));
    r.valor("SUCURSAL_ORIGEN", Valor(SucursalOrigen));
    r.valor("NUMERO_ORIGEN", Valor(NumeroOrigen));
    r.valor("LETRA_ORIGEN", Valor(LetraOrigen));
    r.valor("IMPORTE", Valor(Importe));
    // Nothing is padded here, so the parts must arrive at full width: "0001", "00000012" and "B"
    // give "000100000012B".
    r.valor("IDCOMPROBANTE", Valor(Sucursal + numero + Letra));
    r.valor("IDCOMPROBANTE_ORIGEN", Valor(SucursalOrigen + NumeroOrigen + LetraOrigen));
    // Without a receipt the two print columns are left out of the INSERT altogether, not written
    // as empty texts.
    if (!TCPrint.isEmpty()) {
        r.valor("TC_PRINT", Valor(TCPrint));
        r.valor("IDCOMPROBANTE_PRINT", Valor(IdPrint));
    }
    // A row adds three entries to the script, the last two with empty text, so the script's length
    // is not its number of rows and whoever walks it must allow for blanks.
    ListaDeSentencias << r.insercion(QStringLiteral("MV_APLICACION")) << ADODB::Sentencia{}
                      << ADODB::Sentencia{};
}

} // namespace

// The two mode flags and the balance function keep their defaults; the caller sets the flags
// afterwards and before AgregaAplicaciones, as ArmaScriptGrabacion does.
DatosAplicacion DatosAplicacionDe(const DocumentoVenta &doc)
{
    DatosAplicacion d;
    d.lblTC = doc.encabezado.tipoAplicado;
    d.AP_SucNroLetra = doc.aplicado.clave();
    d.mTotal = doc.totales.total;
    d.NetoSinIVA = doc.totales.servicios + doc.totales.articulos + doc.totales.otros;
    return d;
}

QString TipoAplicadoGrabacion(const QString &lblTC)
{
    const QString t = TipoDeEtiqueta(lblTC);
    // The "FC" default serves the choice of case only; the steps that write rows read the label
    // again without it.
    return tipo(t.isEmpty() ? QStringLiteral("FC") : t);
}

// The order of the tests is part of the rule. An "NC" on an "FC" is Aplicado even with
// mAplicarAlCpteAsociado set, because the flag is looked at only after the pairs and the picked
// types have failed to match.
CasoAplicacion SeleccionAplicacion(const QString &TC, const QString &AP_TC, bool mAplicarAlCpteAsociado)
{
    if (unoDeRecortado(TC, {"ND"}) && unoDeRecortado(AP_TC, {"NCPE"}))
        return CasoAplicacion::ConciliaNCPE;
    if (unoDeRecortado(TC, {"FC", "TKFC", "TK"}) && unoDeRecortado(AP_TC, {"RM", "OT", "NP"}))
        return CasoAplicacion::Aplicado;
    if (unoDeRecortado(TC, {"FP"}) && unoDeRecortado(AP_TC, {"PR", "OT", "NP", "RM"}))
        return CasoAplicacion::Aplicado;
    if (unoDeRecortado(TC, {"FC", "FP", "TK"}) && unoDeRecortado(AP_TC, {"PR"}))
        return CasoAplicacion::Aplicado;
    if (unoDeRecortado(TC, {"RM"}) && unoDeRecortado(AP_TC, {"NP", "PR"}))
        return CasoAplicacion::RemitoDePedido;
    if (unoDeRecortado(TC, {"NC"}) && unoDeRecortado(AP_TC, {"FC"}))
        return CasoAplicacion::Aplicado;
    if (unoDeRecortado(TC, {"RM"}) && unoDeRecortado(AP_TC, {"RM"}))
        return CasoAplicacion::RemitoDeRemito;
    // The document's own type plays no part here.
    if (unoDeRecortado(AP_TC, {"RMS", "OTS", "PRS"}))
        return CasoAplicacion::DocumentosPicados;
    if (mAplicarAlCpteAsociado)
        return CasoAplicacion::Inversa;
    return CasoAplicacion::Ninguno;
}

CasoAplicacion AgregaAplicaciones(const ValoresGrabacion &v, const DatosAplicacion &d,
                                  ADODB::Guion &ListaDeSentencias)
{
    const CasoAplicacion caso =
        SeleccionAplicacion(v.TC, TipoAplicadoGrabacion(d.lblTC), d.mAplicarAlCpteAsociado);
    switch (caso) {
    case CasoAplicacion::Aplicado:
    case CasoAplicacion::RemitoDePedido:
        AgregaAplicacionAplicado(v, d, ListaDeSentencias);
        break;
    case CasoAplicacion::RemitoDeRemito:
        // Outside the comodato-return mode no row is written, yet the case is still returned as
        // RemitoDeRemito.
        if (d.mDevolucionEnComodato)
            AgregaAplicacionAplicado(v, d, ListaDeSentencias);
        break;
    case CasoAplicacion::Inversa:
        AgregaAplicacionInversa(v, d, ListaDeSentencias);
        break;
    // Nothing is written for these; ArmaScriptGrabacion acts on the returned case for ConciliaNCPE
    // and DocumentosPicados.
    case CasoAplicacion::Ninguno:
    case CasoAplicacion::ConciliaNCPE:
    case CasoAplicacion::DocumentosPicados:
        break;
    }
    return caso;
}

void AgregaAplicacionAplicado(const ValoresGrabacion &v, const DatosAplicacion &d,
                              ADODB::Guion &ListaDeSentencias)
{
    const QString ap = d.AP_SucNroLetra.trimmed();
    if (ap.isEmpty())
        return;
    const QString apTc = tipo(TipoDeEtiqueta(d.lblTC));
    // The key is cut at fixed positions: "000100000123R" gives "0001", "00000123" and "R". A
    // shorter key raises no error, since mid() past the end yields an empty text.
    const QString suc = ap.mid(0, 4), nro = ap.mid(4, 8), letra = ap.mid(12, 1);
    Moneda importe;
    if (unoDeRecortado(apTc, {"FC"}) && unoDeRecortado(v.TC, {"NC"})) {
        // The balance is read while the script is being built, before the script's own statements
        // have run.
        const Moneda saldo = d.ObtieneSaldoComprobante
                                 ? d.ObtieneSaldoComprobante(v.Cuenta.trimmed(), apTc, suc, nro, letra)
                                 : ast::ObtieneSaldoComprobante(v.Cuenta.trimmed(), apTc, suc, nro, letra);
        // Only the total is converted; the balance is compared as it comes. A total of 100 at a
        // rate of 1000 gives a limit of 100000, so a balance of 80000 is applied whole and one of
        // 120000 is cut to 100000.
        const Moneda tope = monedaExtranjera(v) ? d.mTotal * v.Cotiza : d.mTotal;
        importe = saldo > tope ? tope : saldo;
    } else {
        importe = monedaExtranjera(v) ? d.NetoSinIVA * v.Cotiza : d.NetoSinIVA;
    }
    const QString &id = v.IdComprobante;
    fila(v, v.TC, id.mid(0, 4), id.mid(4, 8), id.mid(12, 1), apTc, suc, nro, letra, importe,
         ListaDeSentencias);
}

void AgregaAplicacionInversa(const ValoresGrabacion &v, const DatosAplicacion &d,
                             ADODB::Guion &ListaDeSentencias)
{
    const QString ap = d.AP_SucNroLetra.trimmed();
    if (ap.isEmpty())
        return;
    const QString &id = v.IdComprobante;
    // The keys change sides. For an "ND" 000100000005A whose label shows "FC" and whose applied
    // key is 000100000012A, the invoice is the consuming key and the note the origin.
    fila(v, tipo(TipoDeEtiqueta(d.lblTC)), ap.mid(0, 4), ap.mid(4, 8), ap.mid(12, 1), v.TC, id.mid(0, 4),
         id.mid(4, 8), id.mid(12, 1), d.NetoSinIVA, ListaDeSentencias);
}

void AgregaAplicacionRecibo(const ValoresGrabacion &v, const Moneda &mTotal, const QString &TC,
                            const QString &Sucursal, const QString &Numero, const QString &Letra,
                            const QString &TCOrigen, const QString &SucursalOrigen,
                            const QString &NumeroOrigen, const QString &LetraOrigen, Moneda Importe,
                            ADODB::Guion &ListaDeSentencias)
{
    // With a total of 500 and 800 collected, the row carries 500.
    if (mTotal < Importe)
        Importe = mTotal;
    // The receipt lists the row whichever side it takes: it consumes the sale, or a credit note
    // refunded on the spot consumes it.
    const bool reciboOrigen = esRecibo(TCOrigen) && !esRecibo(TC);
    const QString tcRecibo = tipo(reciboOrigen ? TCOrigen : TC);
    const QString idRecibo =
        reciboOrigen ? SucursalOrigen + NumeroOrigen + LetraOrigen : Sucursal + Numero + Letra;
    fila(v, tipo(TC), Sucursal, Numero, Letra, tipo(TCOrigen), SucursalOrigen, NumeroOrigen, LetraOrigen,
         Importe, ListaDeSentencias, tcRecibo, idRecibo);
}

bool DebePedirComprobanteAplicado(const QString &TC, bool esElectronico, const QString &AP_SucNroLetra,
                                  const QString &lblTC)
{
    if (!esElectronico || !unoDeRecortado(TC, {"NC", "ND"}))
        return false;
    // The label is compared as it stands, without the "FC" default of TipoAplicadoGrabacion, so an
    // empty or "..." label makes the save ask even when an identifier is present.
    return AP_SucNroLetra.trimmed().isEmpty() || !unoDeRecortado(lblTC, {"FC"});
}

MostrarFiltroOCPend fijarMostrarFiltroOCPend(MostrarFiltroOCPend mostrar)
{
    // The previous function is handed back so that a caller can install its own for a while and
    // then restore it.
    return std::exchange(g_filtroOCPend, std::move(mostrar));
}

void MuestraFiltroOCPend(FiltroOCPend &f)
{
    f.Form_Load();
    MuestraFiltroOCPendCargado(f);
}

void MuestraFiltroOCPendCargado(FiltroOCPend &f)
{
    // Cleared before showing because f may have been used already; a true left from an earlier OK
    // would hide that the window was closed by its box.
    f.Oculto = false;
    if (g_filtroOCPend)
        g_filtroOCPend(f);
    else
        EstadoGlobal::faltaGancho(GanchoFiltroOCPend);
    // Still false means that neither OK nor Cancel ran, or that no form is installed. Cancelling
    // here empties the boxes, so half-typed numbers are not read as an answer.
    if (!f.Oculto)
        f.cmdCancel_Click();
}

QString PideComprobanteAplicado(const MostrarFiltroOCPend &mostrar, bool &mHayError,
                                OperadorGrabacion &operador)
{
    QString aplicado;
    {
        FiltroOCPend frm; // a fresh form for every prompt
        frm.Caption = CaptionComprobanteAplicado;
        // A function passed in gets the form loaded but without the Oculto check of
        // MuestraFiltroOCPendCargado, so it must leave the boxes blank itself when the operator
        // gives up.
        if (mostrar) {
            frm.Form_Load();
            mostrar(frm);
        } else {
            MuestraFiltroOCPend(frm);
        }
        // The type box is not read; only the three parts of the key count.
        aplicado = frm.TxtFields[0].trimmed() + frm.TxtFields[1].trimmed() + frm.TxtFields[2].trimmed();
    }
    // One filled box is enough to pass. mHayError is only ever set here, never cleared, so the
    // caller starts it at false.
    if (aplicado.trimmed().isEmpty()) {
        operador.Mensaje(QStringLiteral("Deberá informar la factura que anula para continuar"), vbInformation,
                         QStringLiteral("Aviso"));
        mHayError = true;
        return QString();
    }
    return aplicado;
}

} // namespace Ventas
