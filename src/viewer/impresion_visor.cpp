// The report of the viewer's selected document through the print layer's hooks, and its list as
// the spreadsheet export reads it.
#include "viewer/impresion_visor.h"

#include "platform/estado_global.h"
#include "util/modelo_listview.h"

namespace Visor {

namespace {

KD_GLOBAL(RutinaGeneraAuxiliarVisor, g_generaAuxiliarVisor);
constexpr const char *GanchoGeneraAuxiliarVisor = "Visor::GeneraAuxiliarComprobante";
KD_GANCHO(GanchoGeneraAuxiliarVisor, [] { return bool(g_generaAuxiliarVisor); });
KD_GLOBAL(RutinaImprimirVisor, g_imprimirVisor);
constexpr const char *GanchoImprimirVisor = "Visor::ImprimirComprobante";
KD_GANCHO(GanchoImprimirVisor, [] { return bool(g_imprimirVisor); });

constexpr int OpcionImpresionVisor = 3;

} // namespace

void fijarGeneraAuxiliarComprobante(RutinaGeneraAuxiliarVisor rutina)
{
    g_generaAuxiliarVisor = std::move(rutina);
}

void fijarImprimirComprobante(RutinaImprimirVisor rutina)
{
    g_imprimirVisor = std::move(rutina);
}

void GeneraAuxiliarComprobante(const QString &TC, const QString &Sucursal, const QString &Numero,
                               const QString &Letra, const QString &Complemento, int Opcion)
{
    if (g_generaAuxiliarVisor)
        g_generaAuxiliarVisor(TC, Sucursal, Numero, Letra, Complemento, Opcion);
    else
        EstadoGlobal::faltaGancho(GanchoGeneraAuxiliarVisor);
}

void ImprimirComprobante(const QString &TC, const QString &IdComprobante, const QString &Complemento,
                         const QString &Variante, std::int16_t Destino, bool PorEmail)
{
    if (g_imprimirVisor)
        g_imprimirVisor(TC, IdComprobante, Complemento, Variante, Destino, PorEmail);
    else
        EstadoGlobal::faltaGancho(GanchoImprimirVisor);
}

void VerComprobante(const QString &TC, const QString &IdComprobante, const QString &IdComplemento)
{
    GeneraAuxiliarComprobante(TC, IdComprobante.mid(0, 4), IdComprobante.mid(4, 8), IdComprobante.mid(12, 1),
                              IdComplemento, OpcionImpresionVisor);
    ImprimirComprobante(TC, IdComprobante, IdComplemento, TC, DestinoPantalla, false);
}

ModExportarExcel::Lista ListaParaExcel(const ModeloListView &modelo,
                                       const std::function<double(int letras)> &anchoTwips)
{
    ModExportarExcel::Lista lista;
    for (int c = 0; c < modelo.CantidadColumnas(); ++c) {
        const ModeloListView::Columna &col = modelo.columna(c);
        lista.ColumnHeaders.push_back({col.texto, col.ancho > 0 ? anchoTwips(col.ancho) : 0.0, c + 1});
    }
    for (int f = 0; f < modelo.CantidadFilas(); ++f) {
        ModExportarExcel::FilaLista fila;
        fila.Text = modelo.texto(f, 0);
        fila.Checked = modelo.fila(f).tildada;
        for (int c = 1; c < modelo.CantidadColumnas(); ++c)
            fila.SubItems << modelo.texto(f, c);
        lista.ListItems.push_back(std::move(fila));
    }
    return lista;
}

} // namespace Visor
