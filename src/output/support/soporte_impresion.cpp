#include "output/support/soporte_impresion.h"

namespace ToziJix2 {

QString LimpiaTextoImpresion(const QString &texto)
{
    QString r;
    r.reserve(texto.size());
    for (const QChar c : texto)
        if (c.category() != QChar::Other_Control && c != QChar(0xFF))
            r += c;
    return r;
}

QString TextoDespacho(const QString &texto)
{
    return LimpiaTextoImpresion(texto).trimmed();
}

} // namespace ToziJix2
