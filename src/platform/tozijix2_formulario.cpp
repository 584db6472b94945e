// The support library's operations on a form's fields: the field finder and the field-exit key test.
#include "platform/tozijix2_campos.h"

namespace ToziJix2 {

int BuscaCampo(const QString &nombre, const QStringList &dataFields)
{
    for (int i = 0; i < dataFields.size(); ++i)
        if (dataFields[i].compare(nombre, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool TeclaSalidaCampo(int codigoTecla)
{
    return codigoTecla == 13 || codigoTecla == 38 || codigoTecla == 40;
}

} // namespace ToziJix2
