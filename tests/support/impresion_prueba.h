#pragma once
// What the tests of the print work share: the callers' single-document request of the fill run and the
// reading of the rows it wrote.

#include "output/printwork/genera_auxiliar.h"
#include "platform/valor.h"

#include <QHash>
#include <QList>
#include <QString>

namespace ImpresionPrueba {

// One row of the work table, by upper-cased column name.
using FilaImpresion = QHash<QString, Valor>;

// The request of the callers' single-document form for the document key id (point of sale, number and
// letter in their 13 characters), complement 0.
inline PrintWork::PedidoImpresion unDocumento(const QString &tc, const QString &id)
{
    PrintWork::PedidoImpresion p;
    p.tc = tc;
    p.Sucursal = id.mid(0, 4);
    p.Numero = id.mid(4, 8);
    p.Letra = id.mid(12, 1);
    p.IdComplemento = QStringLiteral("0");
    return p;
}

// A column's text; null reads as empty.
inline QString textoDe(const FilaImpresion &f, const char *columna)
{
    return f.value(QString::fromLatin1(columna).toUpper()).textoNoNulo();
}

// The rows of one kind (`Tipo`), in their order.
inline QList<FilaImpresion> filasDeTipo(const QList<FilaImpresion> &filas, const char *tipo)
{
    QList<FilaImpresion> r;
    for (const FilaImpresion &f : filas)
        if (textoDe(f, "Tipo") == QLatin1String(tipo))
            r << f;
    return r;
}

} // namespace ImpresionPrueba
