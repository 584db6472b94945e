// The pending supplier credit note of a return to a supplier.

#include "sales/grabacion/devolucion_proveedores.h"

#include "platform/estado_global.h"

#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/escritura/armado_script.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"

namespace {

// Holds the program's dialog function, empty until fijarMostrarAsientoNDPRoNCPE sets it; the
// lambda below reports whether it is set.
KD_GLOBAL(Ventas::MostrarAsientoNDPRoNCPE, g_mostrarAsientoNDPRoNCPE);
constexpr const char *GanchoMostrarAsientoNDPRoNCPE = "Ventas::mostrarAsientoNDPRoNCPE";
KD_GANCHO(GanchoMostrarAsientoNDPRoNCPE, [] { return bool(g_mostrarAsientoNDPRoNCPE); });

} // namespace

namespace Ventas {

namespace {

Moneda sinIva(const TotalesVenta &t)
{
    return t.articulos + t.servicios + t.otros;
}

} // namespace

// The arguments are stored before Generar is called because it receives only the structure and has
// to read them from there.
void FrmAsientoNDPRoNCPE::GenerarNDPRoNCPE(bool pNDPR, const Moneda &pImporteFCC, const Moneda &pImporteOC,
                                           const QString &proveedor, const QString &pConcepto)
{
    NDPR = pNDPR;
    ImporteFCC = pImporteFCC;
    ImporteOC = pImporteOC;
    Proveedor = proveedor;
    concepto = pConcepto;
    if (Generar)
        Generar(*this);
}

void fijarMostrarAsientoNDPRoNCPE(MostrarAsientoNDPRoNCPE mostrar)
{
    g_mostrarAsientoNDPRoNCPE = std::move(mostrar);
}

// With nothing installed, faltaGancho is called with the hook's name and the function returned is
// empty, so a caller must test it before calling.
MostrarAsientoNDPRoNCPE MostrarAsientoNDPRoNCPEDelPrograma()
{
    if (!g_mostrarAsientoNDPRoNCPE)
        EstadoGlobal::faltaGancho(GanchoMostrarAsientoNDPRoNCPE);
    return g_mostrarAsientoNDPRoNCPE;
}

void DatosDevolucionProveedores(EntradaDevolucion &d, NotaDevolucion &nota)
{
    const auto cfg = [&](const QString &clave) { return d.cfg ? d.cfg(clave) : ModGlobal::Cfg(clave); };
    OperadorGrabacion &operador = d.operador ? *d.operador : operadorSinFormulario();
    // Each pass repeats the notice and starts with a fresh dialog, so nothing from a rejected
    // attempt carries over. The loop ends when the note has statements, when the amount is zero or
    // less, or when the operator agrees to go on without a note.
    for (;;) {
        const CabeceraDevolucion &c = d.cabecera;
        const QString &proveedor = c.Cuenta;
        operador.Mensaje(
            QStringLiteral("Se genera un comprobante pendiente NCPE, por Devolucion, a la espera de la "
                           "Nota de Credito correspondiente..."),
            vbInformation, QStringLiteral("ATENCIÓN"));
        nota.mScriptNCPE.clear();

        FrmAsientoNDPRoNCPE dlg;
        dlg.Generar = d.Generar;
        const QString &tasa = d.TasaPrimeraLinea;
        // A blank rate cell falls back to the PIVA setting; any other text is passed on as typed,
        // spaces included.
        dlg.TasaIVA = tasa.trimmed().isEmpty() ? cfg(QStringLiteral("PIVA")) : tasa;
        dlg.FechaFac = c.Fecha;
        const QString unidad = d.gUnidadNegocio.isEmpty() ? ModGlobal::gUnidadNegocio : d.gUnidadNegocio;
        // The unit's text "Null", in any letter case, becomes a real null value instead of a
        // four-letter string.
        dlg.UnegFac =
            unidad.compare(QLatin1String("Null"), Qt::CaseInsensitive) == 0 ? Valor::Null() : Valor(unidad);
        const QString concepto = QStringLiteral("Por Devolucion Remito: ") + c.Sucursal + u' ' + c.Numero +
                                 c.Letra + u' ' + c.Nombre;
        dlg.GenerarNDPRoNCPE(false, sinIva(d.totales), Moneda(), proveedor, concepto);
        // These two are set after GenerarNDPRoNCPE, so Generar runs before they have their values
        // while Mostrar sees them. The type is the last four characters of the caption, trimmed:
        // an ending of "  RM" gives "RM".
        dlg.Tc_O = c.TextoTC.right(4).trimmed();
        dlg.Cpte_O = c.Sucursal + c.Numero + c.Letra;
        if (d.Mostrar)
            d.Mostrar(dlg);
        nota.mScriptNCPE = dlg.SqlTemp;
        nota.mSucNCPE = dlg.Suc;
        nota.mNroNCPE = dlg.Nro;
        nota.mLetraNCPE = dlg.Letra;
        nota.mAsientoNCPE = dlg.Asiento;

        if (HaySentencias(nota.mScriptNCPE))
            return;
        if (sinIva(d.totales) <= Moneda())
            return;
        // The question is about cancelling, so Yes leaves with the script blank and any other
        // answer goes round again.
        if (operador.Mensaje(QStringLiteral("Desea cancelar la emision de Nota de Credito pendiente? "),
                             vbQuestion + vbYesNo, QStringLiteral("Atención")) == vbYes)
            return;
    }
}

} // namespace Ventas
