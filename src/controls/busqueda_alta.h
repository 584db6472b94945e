#pragma once
// The quick add of the code search box: a new row of the searched code table made from the text the
// operator typed, with the next free numeric code, and for sales and purchase motives the eight
// input-account rows of the new motive. Everything it writes goes in one transaction, so a motive
// never stays without its input-account rows; the code columns are unique keys, so two
// workstations cannot both take the same code; and the check of the description, the next code and
// the insert run under a lock on the table, so two workstations that add the same text at once
// store it once (the second one is told it exists).

#include "platform/ado/ado.h"
#include "platform/valor.h"

#include <QDate>
#include <QString>
#include <QStringList>

class BusquedaCodigoDatos;

namespace BusquedaAlta {

inline const QString MensajeDuplicado =
    QStringLiteral("El detalle ingresado ya existe, seleccionelo de la lista");
inline const QString MensajeError =
    QStringLiteral("ERROR EN EL ALTA DIRECTA, UTILICE LA OPCION DEL MENÚ CORRESPONDIENTE.");

// The code text after the greatest code (a null or empty value: none): its leading number plus 1,
// right-aligned with blanks in `largo` characters (a longer number is kept whole). ErrorVB 6 when
// the number does not fit in 32 bits.
QString CodigoSiguiente(const Valor &maximo, int largo);

// The greatest code among those that begin with a blank or a 9 (codes beginning with another
// character take no part).
QString SentenciaMaximo(const QString &tabla, const QString &campoCodigo);

// The insert of the new row: code and description; for V_TA_Cpra_Vta also 1 day, "VC", 100 and
// the date; for V_MA_MANTENIMIENTOS also the account.
// Its values go bound.
ADODB::Sentencia SentenciaAlta(const QString &tabla, const QString &campoCodigo,
                               const QString &campoDescripcion, const QString &codigo,
                               const QString &descripcion, const QString &cuenta, const QDate &hoy);

// The input-account table of a motive table (sales V_TA_Input_Vadoza, purchases V_TA_Input_Compras);
// empty for any other table.
QString TablaInsumos(const QString &tabla);
// The eight inserts of a new motive, IVA conditions "   1" to "   8", every account column copied
// from the template row (nulls as empty text), each with its values bound.
ADODB::Guion SentenciasInsumos(const QString &tablaInsumos, const QString &codigo,
                               ADODB::Recordset &plantilla);

// Takes the lock of the quick add on `tabla` inside the connection's open transaction: another
// quick add on the same table waits until this transaction ends.
void BloquearAlta(ADODB::Connection &cn, const QString &tabla);

struct Resultado {
    bool ok = false;
    QString codigo; // the new code text, leading blanks included
};
// Runs the quick add of `texto` into the search's table, showing the operator the duplicate and
// failure messages. Nothing is written unless the whole add succeeds.
Resultado AltaDirecta(BusquedaCodigoDatos &datos, const QString &texto);

} // namespace BusquedaAlta
