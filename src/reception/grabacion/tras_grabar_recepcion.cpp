// The steps after a reception is stored: its e-mail trigger and its print. Each step's failure is
// told to the operator and never undoes the reception.
#include "reception/grabacion/tras_grabar_recepcion.h"

#include "output/mail/correo_comprobante.h"
#include "output/reports/imprimir_comprobante.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "reception/formulario/estado_recepcion.h"
#include "startup/configuracion.h"

namespace Recepcion {

ServiciosTrasGrabarRecepcion serviciosTrasGrabarDelPrograma()
{
    ServiciosTrasGrabarRecepcion s;
    s.DisparaEventoMail = [](const QString &codigo, const QString &cuenta, const QString &tc,
                             const QString &id) { ModGlobal::DisparaEventoMail(codigo, cuenta, tc, id); };
    s.GeneraAuxiliarComprobante = [](const QString &tc, const QString &suc, const QString &nro,
                                     const QString &letra, const QString &comp, int separacion) {
        Reportes::PreparaDocumento(tc, suc, nro, letra, comp, separacion);
    };
    s.ImprimirComprobante = [](const QString &tc, const QString &id, const QString &comp,
                               const QString &variante) {
        QStringList parametros{QString()};
        Reportes::ImprimeDocumentoEn(tc, id, comp, variante, -1, parametros, false);
    };
    return s;
}

namespace {

// Runs a step; its failure is told (the reception stays stored) and the next step goes on.
template <class F> void pasoTrasGrabar(const QString &que, F &&hacer)
{
    try {
        hacer();
    } catch (const ModGlobal::InterrupcionDePrograma &) {
        throw;
    } catch (const ErrorVB &e) {
        Dialogos::MsgBox(QStringLiteral("La recepción quedó grabada, pero ") + que + QStringLiteral(":\r\n") +
                             e.Description,
                         vbExclamation + vbOKOnly, QStringLiteral("Aviso al operador"));
    }
}

} // namespace

void EstadoRecepcion::TrasGrabar()
{
    const ClaveGrabacion &k = mClaveGrabacion;
    const QString complemento = QString::number(ComplementoGrabacion());
    ServiciosTrasGrabarRecepcion &s = mServiciosTrasGrabar;
    pasoTrasGrabar(QStringLiteral("no se pudo enviar su correo"), [&] {
        if (s.DisparaEventoMail)
            s.DisparaEventoMail(QStringLiteral("PRA"), Texto(QStringLiteral("CUENTA")), k.TC,
                                k.IdComprobante);
    });
    if (!TbarImpImprimir)
        return;
    pasoTrasGrabar(QStringLiteral("no se pudo imprimir"), [&] {
        int separacion =
            int(ToziJix2::TextoAEntero(ModGlobal::Cfg(QStringLiteral("LineasSeparacionCapitulos"))));
        if (separacion == 0)
            separacion = 3;
        if (s.GeneraAuxiliarComprobante)
            s.GeneraAuxiliarComprobante(k.TC, k.IdComprobante.mid(0, 4), k.IdComprobante.mid(4, 8),
                                        k.IdComprobante.mid(12, 1), complemento, separacion);
        if (s.ImprimirComprobante)
            s.ImprimirComprobante(k.TC, k.IdComprobante, complemento, QStringLiteral("PR"));
    });
}

} // namespace Recepcion
