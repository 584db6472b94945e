// Module ast: the digit counts and end positions of the levels of the chart of accounts.

#include "document/numeracion/ast_valores.h"
#include "platform/estado_global.h"

#include "startup/configuracion.h"

namespace ast {

KD_GLOBAL(std::int16_t, gDigitosCapitulo, 0);
KD_GLOBAL(std::int16_t, gDigitosSubCapitulo, 0);
KD_GLOBAL(std::int16_t, gDigitosRubro, 0);
KD_GLOBAL(std::int16_t, gDigitosSubRubro, 0);
KD_GLOBAL(std::int16_t, gDigitosCuenta, 0);
KD_GLOBAL(std::int16_t, gDigitosSubCuenta, 0);
KD_GLOBAL(std::int16_t, gPosCapitulo, 0);
KD_GLOBAL(std::int16_t, gPosSubCapitulo, 0);
KD_GLOBAL(std::int16_t, gPosRubro, 0);
KD_GLOBAL(std::int16_t, gPosSubRubro, 0);
KD_GLOBAL(std::int16_t, gPosCuenta, 0);
KD_GLOBAL(std::int16_t, gPosSubCuenta, 0);

namespace {

// The number a setting's text begins with (a missing setting reads as one blank: 0).
double ajusteNumerico(const char *clave)
{
    return Valor::Val(ModGlobal::Cfg(QString::fromLatin1(clave), nullptr, QStringLiteral("DATOS")));
}

// Rounded half to even into 16 bits; ErrorVB 6 beyond them.
std::int16_t enteroCorto(double n)
{
    return Valor(n).CInt();
}

} // namespace

void CargaDigitosPlanCuentas()
{
    gDigitosCapitulo = enteroCorto(ajusteNumerico("Digitos_Capitulo"));
    gDigitosSubCapitulo = enteroCorto(ajusteNumerico("Digitos_SubCapitulo"));
    gDigitosRubro = enteroCorto(ajusteNumerico("Digitos_Rubro"));
    gDigitosSubRubro = enteroCorto(ajusteNumerico("Digitos_SubRubro"));
    gDigitosCuenta = enteroCorto(ajusteNumerico("Digitos_Cuenta"));
    gDigitosSubCuenta = enteroCorto(ajusteNumerico("Digitos_SubCuenta"));
}

void CargaPosicionesPlanCuentas()
{
    gPosCapitulo = enteroCorto(ajusteNumerico("DIGITOS_CAPITULO"));
    gPosSubCapitulo = enteroCorto(ajusteNumerico("DIGITOS_SUBCAPITULO") + gPosCapitulo);
    gPosRubro = enteroCorto(ajusteNumerico("DIGITOS_RUBRO") + gPosSubCapitulo);
    gPosSubRubro = enteroCorto(ajusteNumerico("DIGITOS_SUBRUBRO") + gPosRubro);
    gPosCuenta = enteroCorto(ajusteNumerico("DIGITOS_CUENTA") + gPosSubRubro);
    gPosSubCuenta = enteroCorto(ajusteNumerico("DIGITOS_SUBCUENTA") + gPosCuenta);
}

int LargoCodigoCuentaNueva()
{
    const std::int16_t digitos[] = {gDigitosCapitulo, gDigitosSubCapitulo, gDigitosRubro,
                                    gDigitosSubRubro, gDigitosCuenta,      gDigitosSubCuenta};
    const std::int16_t posiciones[] = {gPosCapitulo, gPosSubCapitulo, gPosRubro,
                                       gPosSubRubro, gPosCuenta,      gPosSubCuenta};
    if (digitos[0] == 0 || digitos[1] == 0)
        return 0;
    for (int i = 2; i < 6; ++i)
        if (digitos[i] == 0)
            return posiciones[i - 1];
    return posiciones[5];
}

} // namespace ast
