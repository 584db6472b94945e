#pragma once
// Values as the operator sees them and as the database and the tax agency receive them: amounts
// with the program's number of decimals, yes/no settings, hours in minutes and as "hh:mm", the
// date and time masks, and a few text and list helpers. Amounts use the regional forms of
// Argentina ("." groups thousands, "," separates decimals).

#include "platform/valor.h"

#include <cstdint>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace ModGlobal {

// A yes/no text. An empty text is first set to "0" (in the caller's variable too). Compared in
// capitals without trimming. Without listaFalsos: true only for "TRUE", "VERDADERO", "-1", "1",
// "SI", "S". With it: false only for "FALSE", "FALSO", "0", "NO", "N".
bool TextoABooleano(QString &texto, bool listaFalsos = false);
bool TextoABooleano(const QString &texto, bool listaFalsos = false);

// The date and time masks: "dd/mm/yy hh:mm", "dd/mm/yy" and "hh:mm".
QString FormatoFechaHora();
QString FormatoFecha();
QString FormatoHora();
// A date and time written with one of those masks (d, dd, m, mm, yy, yyyy, h, hh, n, nn, s, ss; an
// m right after an hour or right before seconds stands for minutes; other characters are copied).
QString FormateaFecha(const QDateTime &momento, const QString &mascara);

// An amount as text. decimales: -3 the value's text unchanged; -1 the program's number of decimals
// (gCantidadDecimales); -2 no decimals; 0 the regional number of currency digits (2); n that many.
// The value is read as a currency amount, rounded half to even to the decimals and written with
// the regional separators, grouped in thousands when miles is set. ancho above 0 (at most 25)
// brings the text to that width, aligned on the right. ErrorVB 5 for a decimals code that gives
// a negative count.
QString FmtMoneda(const Valor &valor, int decimales, bool miles = false, int ancho = 0);
// The same, every "," then replaced by "." (FmtMonedaPunto(1234.5, 2) gives "1234.50").
QString FmtMonedaPunto(const Valor &valor, int decimales, bool miles = false);

// The minutes an hour text stands for. soloSeparar (what every caller passes): hours before the
// first ":" and minutes after it, each its leading number ("2:30" 150, "1.5" 90, "2" 120).
// Without it: a valid time gives its hour and minute; else a non-blank hour text as above; else
// horas × 60 + minutos (leading numbers) when either is above 0, else 0.
double HorasAMinutos(const QString &hora, const QString &horas = QString(),
                     const QString &minutos = QString(), bool soloSeparar = true);

// Minutes as an hour text. The separator is the setting "SeparadorHora" (":" when forzarDosPuntos
// is set or the setting is blank). Any separator but ".": whole hours and minutes (the minutes
// rounded half to even first), each at least two digits ("02:30", "100:00"), also returned in
// horas and mins. Separator ".": the hours as a decimal with two digits and "." ("2.50", ".50"),
// horas and mins left as they were.
QString MinutosAHoras(const Valor &minutos, std::int32_t &horas, std::int32_t &mins,
                      bool forzarDosPuntos = false);
QString MinutosAHoras(const Valor &minutos, bool forzarDosPuntos = false);

// An hour-entry box as the key handler sees it (the form adapts its own text box).
class CajaDeTexto {
public:
    virtual ~CajaDeTexto() = default;
    virtual QString texto() const = 0;
    virtual void fijarTexto(const QString &texto) = 0;
    // The maximum length; 0 for no limit.
    virtual void fijarLargoMaximo(int largo) = 0;
    // Places the caret at inicio (0-based) and selects largo characters from there.
    virtual void seleccionar(int inicio, int largo) = 0;
};
// Key-press handling of an hour-entry box: the space key completes the hour ("8" gives "08:00",
// an empty box "00:00", minutes above 60 become ":00") and is swallowed (tecla set to 0); any other
// key passes unchanged. Errors go to the general error handler.
void TeclaHoraTextBox(CajaDeTexto &caja, int &tecla);

// The decimal separator of the regional settings: ",".
QString SeparadorDecimal();
// The days of a month (28 to 31); a month outside 1 to 12 rolls into the neighbouring year, a
// two-digit year is read as the platform reads one (00-29 20xx, 30-99 19xx). ErrorVB 13 for a
// text that is not a number.
int DiasDelMes(const QString &mes, const QString &anio);
// The command-bar theme of a skin style number: 0→1, 2→3, 3→4, 4→5, any other→2.
int TemaDeEstilo(int estilo);
// The text between a start marker (first occurrence, without regard to case) and the next end
// marker, every "=" removed and trimmed; "" when a marker is missing or nothing lies between
// ("@Numero" and "|" on "...@Numero=00001234|..." give "00001234").
QString ExtraeValorEntre(const QString &texto, const QString &inicio, const QString &fin);
// The n-th item (from 1) of a list text cut at the separator (without regard to case), trimmed;
// "" when there is no such item.
QString ObtieneToken(const QString &texto, int n, const QString &separador);
// The first index from inicio on whose element equals the text without regard to case; -1 when
// none does. ErrorVB 9 for a negative start.
int BuscaEnArreglo(const QStringList &arreglo, const QString &texto, int inicio = 0);
// True when the text holds an apostrophe.
bool TieneApostrofo(const QString &texto);

} // namespace ModGlobal
