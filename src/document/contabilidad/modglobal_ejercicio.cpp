// The fiscal period of a date.

#include "document/contabilidad/modglobal_ejercicio.h"

#include "db/db_dll.h"
#include "platform/regional.h"
#include "platform/valor.h"

#include <optional>
#include <QDateTime>

namespace ModGlobal {

// Turns the text into a day and takes the Periodo of the fiscal year that holds it, falling back
// to 1. *SinFila starts as true and is cleared only once a row arrives, so a row whose Periodo is
// null gives 1 with *SinFila false.
int ObtienePeriodoEjercicio(const QString &fecha, bool *SinFila)
{
    if (SinFila)
        *SinFila = true;
    const std::optional<QDateTime> leida = Regional::leerFecha(fecha.trimmed());
    if (!leida || !leida->date().isValid())
        return 1;
    // Midnight keeps a year's last day inside it when FECHA HASTA is stored without a time.
    const Valor dia(QDateTime(leida->date(), QTime(0, 0)));
    // Years that overlap by mistake: the one that began last.
    QString sql = QStringLiteral("SELECT TOP 1 Periodo FROM MV_EJERCICIOS WHERE [FECHA DESDE] <= ? AND "
                                 "[FECHA HASTA] >= ? ORDER BY [FECHA DESDE] DESC");
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    db.AbrirRecordsetConParametros(sql, rs, {dia, dia});
    int periodo = 1;
    if (rs.State() == ADODB::adStateOpen && !rs.Eof()) {
        if (SinFila)
            *SinFila = false;
        const Valor v = rs.Fields(0).Value();
        if (!v.esNull())
            periodo = int(v.CLng());
    }
    db.CierraRecordset(rs);
    return periodo;
}

} // namespace ModGlobal
