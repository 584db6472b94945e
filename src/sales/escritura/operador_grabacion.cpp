// The operator of a save with no form behind it.
#include "sales/escritura/operador_grabacion.h"

#include "document/grilla/lineas_totales_grilla.h"
#include "document/totales/clstotales.h"
#include "platform/ui/dialogos.h"
#include "sales/escritura/aplicaciones_cpte.h"
#include "sales/lineas/recargo_tarjeta.h"

namespace Ventas {

namespace {

// Answers a save that runs without a form. The authorisation question is granted, the transmission
// and delivery dialogs are left untouched, and the notices about numbers and stored documents do
// nothing. Totals, the applied voucher, messages and typed values still go to the program's own
// routines and dialogs, so a save run this way can still stop and wait for a person. The class
// holds no state, which lets operadorSinFormulario give the same object to every caller.
class SinFormulario final : public OperadorGrabacion {
public:
    bool ClaveAutorizacion(const DocumentoVenta &, const QString &, const QString &) override { return true; }
    void EligeTransmision(FrmSistemaDeTransmisionFacturaDeCredito &) override {}
    void DatosEntrega(FrmDatosReparto &) override {}
    void Totales(clsTotales &t, LlamadaTotalizar &l) override
    {
        // The three grids of the call are wrapped as one set of lines; the remaining fields pass
        // in Totalizar's parameter order, so a change there must be matched here.
        t.Totalizar(LineasTotalesDeGrillas(l.MSFlexGrid1, l.MSFlexGrid2, l.MSFlexGrid3), l.CondIVACliente,
                    l.Letra, l.ExIvaServicios, l.ExIvaArticulos, l.ExIvaOtros, l.MuestraFormTotales,
                    l.Proveedor, l.CondicionCpra, l.SoloTotalizar, l.IDPercIB, l.IdPercIVA, l.Totalmanual,
                    l.TcCtrol, l.Sucursal, l.TotalizaTarjeta);
    }
    void ComprobanteAplicado(FiltroOCPend &filtro) override { MuestraFiltroOCPendCargado(filtro); }
    int Mensaje(const QString &texto, int botones, const QString &titulo) override
    {
        return Dialogos::MsgBox(texto, botones, titulo);
    }
    QString Dato(const QString &pregunta, const QString &titulo, const QString &inicial) override
    {
        return Dialogos::InputBox(pregunta, titulo, inicial);
    }
    void Grabado(const QString &) override {}
    void DescartaNumero() override {}                   // no form: no number box to clear
    void MuestraNumero(const NumeroVenta &) override {} // no form: no header to show it
};

} // namespace

OperadorGrabacion &operadorSinFormulario()
{
    // Built on the first call and alive until the program ends, so callers may keep the reference
    // and must not delete it.
    static SinFormulario operador;
    return operador;
}

} // namespace Ventas
