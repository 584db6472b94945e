#pragma once
// The romaneo station's report runner over its report control: the callers set the destination and
// the display options on the control, then the runner gives it the report file, the selection, the
// formula entries, the sort fields and the sub-reports and runs it through the report component.
// The control keeps what it was given between runs: an entry left out stays as it was.
//
//   Romaneo::ControlReporte control;
//   control.Destino = 1; // the printer
//   Romaneo::Reporte(control, QStringLiteral("V_MV_ETIQUETA_ROMANEO10X15"), {QString()},
//                    QStringLiteral("{V_MV_TROPA_ROMANEO.IDTROPA}=41"), {},
//                    {QString(), QString(), QString(), QString(), QStringLiteral("lado='I'")}, {});
//
// A failing step shows "Ha ocurrido el siguiente error: ..." with Abort, Retry and Ignore: Retry runs
// the step again, Ignore goes on with the next one, Abort leaves. The component reads the rows through
// the program's open connection, so the connection text is neither split, kept nor logged.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <QString>
#include <QStringList>

namespace Romaneo {

// The report control (the station's CrystalReport1).
struct ControlReporte {
    static constexpr std::int16_t Pantalla = 0;
    static constexpr std::int16_t Impresora = 1;

    std::int16_t Destino = Impresora;
    // The display options the callers set; the report component has nothing they change.
    bool Opcion125 = false, Opcion124 = false;
    std::int32_t Opcion67 = 0;

    QString ReportFileName;                     // the report file, as the runner resolved it
    QString SelectionFormula;                   // the selection formula
    std::map<std::int16_t, QString> Formulas;   // formula entries by index
    std::map<std::int16_t, QString> SortFields; // sort-field entries by index

    // The options every label run sets before it calls the runner: 125 and 124 on, 67 at 2, and the
    // screen or the printer.
    void opcionesEtiqueta(bool pantalla)
    {
        Opcion125 = Opcion124 = true;
        Opcion67 = 2;
        Destino = pantalla ? Pantalla : Impresora;
    }
};

// The report file of a name: a bare name (no path separator) is the report folder's name + ".rpt",
// a name holding a separator is taken as given.
QString ArchivoDeReporte(const QString &carpeta, const QString &NombreRep);

// Runs a report. `TituloParametro` are formula entries 0 to 4 (an empty optional leaves the entry as
// the control holds it); `subinformes` blank for none. Without a report folder the operator is told
// and nothing runs.
void Reporte(ControlReporte &control, const QString &NombreRep, const QStringList &orden,
             const QString &Formula, const QString &conexion,
             const std::array<std::optional<QString>, 5> &TituloParametro,
             const std::array<QString, 3> &subinformes);

// Writes the texts into consecutive formula entries from PosInicial on; an entry past the last index
// is told ("Aviso al operador - OtrasFormulas") and the rest are not written.
void PrnOtrasFormulas(ControlReporte &control, const QStringList &Formulas, std::int16_t PosInicial);

} // namespace Romaneo
