#include "output/reports/informes_ventas.h"

#include "output/reports/componente_reporte.h"
#include "output/reports/seleccion_reporte.h"

namespace Reportes {

namespace {

// A text inside an apostrophe literal of a selection formula.
QString literal(const QString &texto)
{
    return u'\'' + ValorFormula(texto) + u'\'';
}

} // namespace

QString ArchivoDeInforme(const QString &informe)
{
    return informe.trimmed() + QStringLiteral(".rpt");
}

bool ImprimeInformeImpresora(const QString &informe)
{
    ComponenteReporte &r = gComponenteReporte();
    r.Destino = ComponenteReporte::CodigoImpresora;
    r.Formulas.clear();
    const DocumentoReporte paginas = r.Maquetar(ArchivoDeInforme(informe), {}, QString(), {}, {});
    r.Enviar(paginas);
    r.Finalizar(10);
    return true;
}

void ImprimeSolicitudCredito(const QString &TC, const QString &IdComprobante, const QString &informe)
{
    ComponenteReporte &r = gComponenteReporte();
    r.Destino = ComponenteReporte::CodigoVentana;
    r.Formulas.clear();
    r.Ejecutar(ArchivoDeInforme(informe), {},
               QStringLiteral("{V_MV_CPTE.TC} = ") + literal(TC.trimmed()) +
                   QStringLiteral(" AND {V_MV_CPTE.IDCOMPROBANTE}=") + literal(IdComprobante.trimmed()),
               {}, {});
    r.Finalizar(10);
}

} // namespace Reportes
