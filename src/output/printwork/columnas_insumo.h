#pragma once
// The column values that the article rows of a document and the pending rows of its order note
// share: amounts formatted for printing, numbers written with a point, and the lot and serial lists
// as one printable text.

#include "output/support/soporte_impresion.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/valor.h"
#include "util/formato.h"

#include <QString>

namespace PrintWork::Insumo {

// The field's text, a null read as empty text.
inline QString texto(const Valor &campo)
{
    return campo.textoNoNulo();
}

// The field's number; a null, an empty text or a text that holds no number count 0.
inline double numero(const Valor &campo)
{
    if (campo.esNull() || campo.esEmpty())
        return 0;
    if (campo.esTexto())
        return ToziJix2::TextoANumero(campo.texto());
    return campo.CDbl();
}

// A number written plainly, with a point as decimal separator: 10.5, 2, 0.
inline QString numeroConPunto(double v)
{
    return Regional::textoDouble(v).replace(Regional::SeparadorDecimal, u'.');
}

// The field's text as an amount with the program's decimals.
inline QString importe(const Valor &campo)
{
    return ModGlobal::FmtMoneda(Valor(texto(campo)), -1);
}

// A "|" list as one printable text: its separators removed, then cleaned up.
inline QString listaImpresa(const Valor &campo)
{
    return ToziJix2::LimpiaTextoImpresion(ToziJix2::QuitaCaracteres(texto(campo), u'|'));
}

} // namespace PrintWork::Insumo
