#pragma once
// The support library's operations as the sales header calls them, thin entries over the ones the
// program already has (amounts, codes, the field finder, the busy pointer).
//
//   Moneda m = ToziJix2::ValorNumero(QStringLiteral("1.234,5"));      // 1234,5
//   QString l = ToziJix2::FormatoCodigo(QStringLiteral("7"), 4);       // "   7"
//   int i = ToziJix2::IndiceCampo(QStringLiteral("idlista"), f.txtfields); // IDLISTA
//   ToziJix2::MuestraConsulta({sql, {Valor(codigo)}}, cadena, QStringLiteral("Saldos")); // rows in a window

#include "platform/ado/ado.h"
#include "platform/moneda.h"
#include "platform/tozijix2.h"
#include "sales/comun/frmmvvadoza_estado.h"

#include <functional>
#include <QString>
#include <vector>

namespace ToziJix2 {

// The amount a text holds, "," and "." both read as the decimal point; 0 for an empty text or one
// that is no number.
Moneda ValorNumero(const QString &texto);
// The same number as a double.
double ValorDoble(const QString &texto);
// A code in the form its column stores it: trimmed and right-aligned in ancho characters (4 for
// lists, conditions and sellers, 25 for articles); an empty code stays empty. Type codes ("FC")
// never come here: they keep CodigoTipoComprobante.
QString FormatoCodigo(const QString &codigo, int ancho);
// The path with a "\" at its end when it has none.
QString ConBarraFinal(const QString &ruta);
// Busy pointer on (1) or off (0).
void CursorEspera(int encendido);
// The header field whose DataField is the name, without regard to case; -1 when none.
int IndiceCampo(const QString &nombre, const std::vector<Ventas::CampoEncabezado> &campos);
// Enter (13), Up (38) and Down (40) confirm a field.
bool EsTeclaAceptar(int codigoTecla);

// Shows the rows of a query (its text and the values of its markers) in a window with the title. The window
// lives in sales_ui, which installs it (SalesUi::instalar); without it the call does nothing. A hook of the
// program
// ("ToziJix2::MuestraConsulta"): missing once hooks are required, it is an error.
void MuestraConsulta(const ADODB::Sentencia &consulta, const QString &cadenaConexion, const QString &titulo);
using VisorConsulta =
    std::function<void(const ADODB::Sentencia &consulta, const QString &cadena, const QString &titulo)>;
VisorConsulta fijarVisorConsulta(VisorConsulta visor);

} // namespace ToziJix2
