#pragma once
// The company data of a business unit, as documents print it and numbering routines need it.

#include <cstdint>
#include <QString>

namespace ModGlobal {

// The company's VAT condition from the last call of DatosEmpresa: the text, and the number.
extern QString gCondicionIvaEmpresaTexto;
extern std::int16_t gCondicionIvaEmpresa;

// The company data of the business unit (a code, normally gUnidadNegocio): the unit's row of
// v_ta_unidadNegocio and its settings "..._UN_<code>" when the unit has a tax identifier, the
// company-wide settings for whatever is still empty. PuntoVenta comes only from the unit's row.
// Leaves CondicionIva in gCondicionIvaEmpresaTexto, then its whole number in gCondicionIvaEmpresa:
// a CondicionIva that is no whole number raises error 13 after every output is set, and
// gCondicionIvaEmpresa keeps its value.
void DatosEmpresa(const QString &UnidadNegocio, QString &RazonSocial, QString &Cuit,
                  QString &InicioActividades, QString &IngresosBrutos, QString &CondicionIva,
                  QString &PuntoVenta, QString &Domicilio);

// Whether a VAT rate (in percent) is one of the company's five rates: the settings "PIVA",
// "PIVAREC", "PIVADIF", "PIVADIF1" and "PIVADIF2", read in this order until one is equal. Both sides
// are compared as numbers of four decimals; a blank or non-numeric setting reads as 0.
bool CargaAlicuotasIVA(float &Alicuota);

// Whether a central point-of-sale server is configured (the setting "TPV_SERVER" not blank). A
// failing read gives false. The sales window keeps the answer in gUsaServidorTPV.
bool UsaServidorTPV();
extern bool gUsaServidorTPV;

} // namespace ModGlobal
