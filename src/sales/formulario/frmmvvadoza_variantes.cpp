// The line routines the quantity cell and the task-code cell call, joined to the sales form: the
// spread of a quantity over the size and colour variants of an article, the package count of a
// line whose article asks for its unit equivalence, and the data of a task line with its
// additional-data dialog. Each dialog is a fresh one per call, shown through the dialog service or
// the hook the program installed.
#include "platform/ui/dialogos.h"
#include "sales/formulario/frmmvvadoza_interno.h"

#include "platform/servicios.h"
#include "sales/lineas/celda_cantidad.h"
#include "sales/lineas/celdas_tareas.h"
#include "sales/lineas/datos_linea.h"
#include "sales/lineas/linea_articulo.h"
#include "startup/carga_configuracion.h"
#include "viewer/ordenes_trabajo/frmdatosadictareas.h"

namespace {

QString campoEncabezado(const Ventas::EstadoVentas &estado, const QString &dataField)
{
    const int i = estado.IndiceCampo(dataField);
    return i >= 0 ? estado.txtfields[std::size_t(i)].Text : QString();
}

} // namespace

bool FrmMvVadoza::verificaTalle(QString &codigo, QString &Cantidad)
{
    // Lines validated again by program ask nothing.
    if (estado.mValidacionFinal)
        return false;
    Ventas::EntornoVariantes e(area.MSFlexGrid2, area.txtEdit2);
    e.CampoValida = [this](EditorCelda &editor) { CampoValida(editor); };
    e.mHayError = &estado.mHayError;
    if (lineaArticulo)
        e.CalculaImportesLinea = [this] { lineaArticulo->CalculaImportesLineaArticulo(false); };
    e.Deposito = campoEncabezado(estado, QStringLiteral("IdDeposito")).trimmed();
    // The variant dialog the program installed.
    e.FrmSexoTalleColor = &Ventas::MuestraVariantes;
    Servicios::exigir("EntornoVariantes", sinLlenar(e));
    return Ventas::verificaTalle(e, codigo, Cantidad);
}

void FrmMvVadoza::ObtieneCoeficienteEquivalencia()
{
    // The prompt the program installed.
    Ventas::ObtieneCoeficienteEquivalencia(area.MSFlexGrid2, area.mCoeficienteEquiv,
                                           ModGlobal::gUnidadMedidaBL, &Ventas::MuestraEquivalencia);
}

void FrmMvVadoza::DatosTarea(ADODB::Recordset &tarea)
{
    GrillaFlex &g = area.MSFlexGrid1;
    Ventas::DatosTarea(g, g.Row(), tarea, campoEncabezado(estado, QStringLiteral("CLASEPR")));
}

void FrmMvVadoza::DatosAdic(const QString &codigo, ADODB::Recordset &tarea)
{
    GrillaFlex &g = area.MSFlexGrid1;
    Ventas::DatosAdic(g, g.Row(), codigo, tarea, campoEncabezado(estado, QStringLiteral("Fecha")),
                      [this](Ventas::PedidoDatosAdic &p) {
                          FrmDatosAdicTareas f(this);
                          f.CodigoTarea = p.CodigoTarea;
                          f.Descripcion = p.Descripcion;
                          f.FechaInicioComprobante = p.FechaInicioComprobante;
                          f.DatosAdicionales = p.DatosAdicionales;
                          f.FechaEstInicio = p.FechaEstInicio;
                          f.FechaEstFin = p.FechaEstFin;
                          f.IdTecnico = p.IdTecnico;
                          f.Form_Load();
                          Dialogos::MostrarModal(&f);
                          p.DatosAdicionales = f.DatosAdicionales;
                          p.FechaEstInicio = f.FechaEstInicio;
                          p.FechaEstFin = f.FechaEstFin;
                          p.IdTecnico = f.IdTecnico;
                      });
}

void FrmMvVadoza::conectarDatosLinea(Ventas::LineasValidacion &lineas)
{
    lineas.DatosTarea = [this](ADODB::Recordset &tarea) { DatosTarea(tarea); };
    lineas.DatosAdic = [this](const QString &codigo, ADODB::Recordset &tarea) { DatosAdic(codigo, tarea); };
}

void FrmMvVadoza::conectarDatosCantidad()
{
    celdaCantidad->servicios.verificaTalle = [this](const QString &codigo, QString &Cantidad) {
        QString c = codigo;
        return verificaTalle(c, Cantidad);
    };
    celdaCantidad->servicios.ObtieneCoeficienteEquivalencia = [this] { ObtieneCoeficienteEquivalencia(); };
}
