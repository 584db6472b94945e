// The rule of the texts the program writes.

#include "util/texto_guardable.h"

namespace ModGlobal {

const QString MensajeCaracterDeControl =
    QStringLiteral("El texto ingresado contiene un carácter de control (un carácter nulo u otro que no se "
                   "ve), que no se puede guardar. Bórrelo y vuelva a escribir el texto");

bool TieneCaracterDeControl(const QString &texto)
{
    for (const QChar c : texto) {
        if (c.category() == QChar::Other_Control && c != u'\t' && c != u'\r' && c != u'\n')
            return true;
    }
    return false;
}

} // namespace ModGlobal
