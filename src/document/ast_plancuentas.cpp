// Module ast: the digit counts and end positions of the levels of the chart of accounts.

#include "document/ast_valores.h"

#include "startup/configuracion.h"

namespace ast {

std::int16_t gDigitosCapitulo = 0;
std::int16_t gDigitosSubCapitulo = 0;
std::int16_t gDigitosRubro = 0;
std::int16_t gDigitosSubRubro = 0;
std::int16_t gDigitosCuenta = 0;
std::int16_t gDigitosSubCuenta = 0;
std::int16_t gPosCapitulo = 0;
std::int16_t gPosSubCapitulo = 0;
std::int16_t gPosRubro = 0;
std::int16_t gPosSubRubro = 0;
std::int16_t gPosCuenta = 0;
std::int16_t gPosSubCuenta = 0;

namespace {

// The number a setting's text begins with (a missing setting reads as one blank: 0).
double ajuste(const char *clave)
{
    return Valor::Val(ModGlobal::Cfg(QString::fromLatin1(clave), nullptr, QStringLiteral("DATOS")));
}

// Rounded half to even into 16 bits; ErrorVB 6 beyond them.
std::int16_t entero(double n)
{
    return Valor(n).CInt();
}

} // namespace

void CargaDigitosPlanCuentas()
{
    gDigitosCapitulo = entero(ajuste("Digitos_Capitulo"));
    gDigitosSubCapitulo = entero(ajuste("Digitos_SubCapitulo"));
    gDigitosRubro = entero(ajuste("Digitos_Rubro"));
    gDigitosSubRubro = entero(ajuste("Digitos_SubRubro"));
    gDigitosCuenta = entero(ajuste("Digitos_Cuenta"));
    gDigitosSubCuenta = entero(ajuste("Digitos_SubCuenta"));
}

void CargaPosicionesPlanCuentas()
{
    gPosCapitulo = entero(ajuste("DIGITOS_CAPITULO"));
    gPosSubCapitulo = entero(ajuste("DIGITOS_SUBCAPITULO") + gPosCapitulo);
    gPosRubro = entero(ajuste("DIGITOS_RUBRO") + gPosSubCapitulo);
    gPosSubRubro = entero(ajuste("DIGITOS_SUBRUBRO") + gPosRubro);
    gPosCuenta = entero(ajuste("DIGITOS_CUENTA") + gPosSubRubro);
    gPosSubCuenta = entero(ajuste("DIGITOS_SUBCUENTA") + gPosCuenta);
}

} // namespace ast
