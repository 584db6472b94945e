// The reader of a troop's declared content.
#include "weighing/romaneo/detalle_ingreso.h"

#include "platform/moneda.h"

#include <cmath>

namespace Romaneo {

QList<LineaDetalle> LeeDetalleIngreso(const Valor &detalle)
{
    QList<LineaDetalle> lineas;
    if (detalle.esNull() || detalle.esEmpty())
        return lineas;
    const QStringList texto = detalle.texto().split(QStringLiteral("\r\n"));
    for (const QString &linea : texto) {
        if (linea.trimmed().isEmpty())
            continue;
        // "B,VQ,10,12" gives species B, category VQ, quantity 10 and 12 heads. On a short line
        // value() answers an empty string for a field that is not there, so reading field 2 needs
        // no size check.
        const QStringList campos = linea.split(u',');
        LineaDetalle l;
        l.especie = campos.value(0).trimmed();
        l.cantidad = campos.value(2).trimmed();
        if (campos.size() >= 4) {
            l.completa = true;
            l.categoria = campos.value(1).trimmed();
            // The heads as an amount of four decimals, then rounded to a whole number.
            l.cabezas = int(std::lround(Moneda::desdeTexto(campos.value(3).trimmed()).aDouble()));
        }
        lineas << l;
    }
    return lineas;
}

int CabezasDeclaradas(const QList<LineaDetalle> &lineas, const QString &categoria)
{
    const QString buscada = categoria.trimmed();
    int total = 0;
    // Negative heads are summed as they stand: lines of 12 and -2 declare 10.
    for (const LineaDetalle &l : lineas)
        if (l.completa && (buscada.isEmpty() || l.categoria.compare(buscada, Qt::CaseInsensitive) == 0))
            total += l.cabezas;
    return total;
}

QStringList CategoriasConCabezas(const QList<LineaDetalle> &lineas)
{
    QStringList categorias;
    for (const LineaDetalle &l : lineas) {
        if (!l.completa || l.cabezas <= 0 || l.categoria.isEmpty())
            continue;
        // A linear search that ignores case: "vq" after "VQ" is not added again, and the first
        // spelling is the one kept.
        bool ya = false;
        for (const QString &c : categorias)
            ya = ya || c.compare(l.categoria, Qt::CaseInsensitive) == 0;
        if (!ya)
            categorias << l.categoria;
    }
    return categorias;
}

bool EsBovino(const QList<LineaDetalle> &lineas)
{
    // The first complete line with heads decides alone; later lines of another species have no
    // say. Without such a line the troop is not bovine.
    for (const LineaDetalle &l : lineas)
        if (l.completa && l.cabezas > 0)
            return l.especie.compare(QStringLiteral("B"), Qt::CaseInsensitive) == 0;
    return false;
}

} // namespace Romaneo
