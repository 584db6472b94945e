// The payment grid's layout.

#include "sales/totales/modmediosdepago.h"

#include "db/db_dll.h"
#include "platform/trampa.h"

#include <cmath>

namespace ModMediosDePago {

namespace {

// Rebuilds the payment grid from a fixed table whose order is the column order, giving each column
// its caption and a width measured as a run of X characters. The grid's own width picks one of two
// sets of widths for all the columns.
struct Columna {
    const char *caption;
    int angosta; // X characters up to 8000 twips (0: hidden)
    int ancha;   // over 8000 twips
};

constexpr Columna Columnas18[Columnas] = {
    {"Cpte", 6, 6},
    {"Descripción", 23, 23},
    {"Cod.Bco.", 4, 6},
    {"Banco", 4, 16},
    {"Serie", 4, 4},
    {"Numero", 5, 8},
    {"Vencimiento", 7, 10},
    {"Importe", 14, 14},
    {"Clearing", 3, 6},
    {"SocioNro", 0, 0},
    {"CuponNro", 0, 0},
    {"Cuotas", 0, 0},
    {"Autorizacion/Bco.Destino", 21, 21},
    {"Observaciones", 0, 0},
    {"AuxCuentaOrigen", 0, 0},
    {"AuxMedioDePago", 0, 0},
    {"Moneda", 0, 0},
    {"Cotizacion", 0, 0},
};

} // namespace

void InicializaGridsMP(GrillaFlex &MSFlexGrid2, const MedidorTexto &TextWidth)
{
    // Progress mark for the error message: 1 once the grid is cleared, then one more per finished
    // column, so a failure on "Importe" (column 7) reports 8.
    int nroErr = 0;
    DB_Dll &db = gDB_Dll();
    ModGlobal::TrampaErrores t(QStringLiteral("InicializaGridsMP"), [&](const ErrorVB &e, const auto &) {
        return int(db.TratamientoErrores(
            e, std::nullopt, QStringLiteral("InicializaGridsMP NroErr% = ") + QString::number(nroErr)));
    });
    bool ancha = false;
    // Exactly 8000 still takes the narrow widths.
    t.paso([&] { ancha = MSFlexGrid2.Width() > 8000; });
    t.paso([&] {
        MSFlexGrid2.Clear();
        // The header and one blank line; the payment proposal recognises an untouched grid by this
        // count of two.
        MSFlexGrid2.setRows(2);
        MSFlexGrid2.setCols(Columnas);
        nroErr = 1;
    });
    for (int c = 0; c < Columnas && t.ok(); ++c)
        t.paso([&] {
            const Columna &col = Columnas18[c];
            const int equis = ancha ? col.ancha : col.angosta;
            MSFlexGrid2.setColWidth(c, int(std::lround(TextWidth(QString(equis, u'X')))));
            MSFlexGrid2.setTextMatrix(0, c, QString::fromUtf8(col.caption));
            ++nroErr;
        });
}

} // namespace ModMediosDePago
