// The section-title group that opens the task, article, pending order-note and other-concept
// sections of a document's print rows.
#include "output/printwork/aux_mv_cpte.h"
#include "output/printwork/genera_auxiliar.h"

namespace PrintWork {

void GeneracionAuxiliar::AgregaTituloSeccion(const QString &titulo, std::int16_t lineas)
{
    doc.TituloSeccion = titulo;
    const int medio = lineas / 2; // cut toward zero: -3 gives -1
    int fila = 0;
    do {
        if (fila == medio)
            InsertaFila({{QStringLiteral("Tipo"), Valor(QStringLiteral("M"))},
                         {QStringLiteral("SECCION"), Valor(titulo)}});
        else
            InsertaFila({{QStringLiteral("Tipo"), Valor(QStringLiteral("3"))}});
        ++fila;
    } while (fila < lineas);
}

} // namespace PrintWork
