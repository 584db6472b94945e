// ClsCmnCptes: the printable-line limit of a document and the count of its filled lines and units.
// Both read the grids through their row count and cell texts and change nothing in them.

#include "document/grilla/columnas_grilla.h"
#include "document/servicios/clscmncptes.h"
#include "document/servicios/clscmncptes_interno.h"

#include "platform/tozijix2.h"

#include <functional>
#include <limits>

namespace {

ErrorVB desborde()
{
    return ErrorVB(6, QStringLiteral("Desbordamiento"), QStringLiteral("ClsCmnCptes"));
}

// A line is filled when its column 0, trimmed, is not empty.
bool lineaLlena(const GrillaFlex &g, int fila)
{
    return !g.TextMatrix(fila, 0).trimmed().isEmpty();
}

// One more in a 16-bit counter; an overflow beyond its range.
void sumarUno(std::int16_t &contador)
{
    if (contador == std::numeric_limits<std::int16_t>::max())
        throw desborde();
    ++contador;
}

void sumarUno(std::int32_t &contador)
{
    if (contador == std::numeric_limits<std::int32_t>::max())
        throw desborde();
    ++contador;
}

} // namespace

bool ClsCmnCptes::ValidaCantidadLineasCpte(const QString &TC, const QString &Letra,
                                           const GrillaFlex *MSFlexGrid1, const GrillaFlex *MSFlexGrid2,
                                           const GrillaFlex *MSFlexGrid3, std::int16_t &CantLineas,
                                           std::int16_t &CantLineasUsadas, std::int32_t Agragarle,
                                           bool LineasAnteriores)
{
    if (esElectronica) {
        CantLineas = 0;
        return true;
    }
    DB_Dll &db = gDB_Dll();
    ModGlobal::TrampaErrores t =
        ClsCmnCptesInterno::trampaDeDatos(QStringLiteral("ValidaCantidadLineasCpte"));

    if (!LineasAnteriores) {
        ADODB::Recordset rs;
        bool hayFila = false;
        t.paso([&] {
            QString sql =
                QStringLiteral("SELECT CANTLINEAS FROM TA_CONFIG_IMP_CPTE WHERE TC = ? AND LETRA = ? "
                               "ORDER BY ID");
            db.AbrirRecordsetConParametros(sql, rs, {Valor(TC), Valor(Letra)});
        });
        t.paso([&] { hayFila = !rs.Eof(); });
        t.paso([&] {
            if (!hayFila) {
                CantLineas = 0;
                return;
            }
            // The amount the text holds, to the nearest whole number (half to even); beyond the
            // 16-bit range it is an overflow, never a wrapped number.
            const QString texto = rs.Fields(QStringLiteral("CantLineas")).Value().textoNoNulo();
            CantLineas = Valor(ToziJix2::TextoAImporte(texto)).CInt();
        });
        t.paso([&] { db.CierraRecordset(rs); });
        if (t.abandonada())
            return false;
    }

    if (CantLineas == 0)
        return true;

    CantLineasUsadas = 0;
    for (const GrillaFlex *g : {MSFlexGrid1, MSFlexGrid2, MSFlexGrid3}) {
        if (!g)
            continue;
        const int filas = g->Rows();
        for (int r = 1; r < filas && t.ok(); ++r)
            t.paso([&] {
                if (lineaLlena(*g, r))
                    sumarUno(CantLineasUsadas);
            });
        if (t.abandonada())
            return false;
    }

    bool entra = false;
    t.paso([&] {
        const std::int64_t suma = std::int64_t(CantLineasUsadas) + Agragarle;
        if (suma > std::numeric_limits<std::int32_t>::max())
            throw desborde();
        entra = suma <= CantLineas;
    });
    return t.ok() && entra;
}

std::int32_t ClsCmnCptes::CuentaItems(const GrillaFlex *MSFlexGrid1, const GrillaFlex *MSFlexGrid2,
                                      const GrillaFlex *MSFlexGrid3, std::int32_t &CantTareas,
                                      std::int32_t &CantArticulos, std::int32_t &CantOtrosConceptos,
                                      double &TotUnidades)
{
    CantTareas = 0;
    CantArticulos = 0;
    CantOtrosConceptos = 0;
    TotUnidades = 0;
    ModGlobal::TrampaErrores t = ClsCmnCptesInterno::trampaDeDatos(QStringLiteral("CuentaItems&"));

    const auto contar = [&t](const GrillaFlex *g, std::int32_t &cantidad,
                             const std::function<void(int)> &ademas) {
        if (!g)
            return;
        const int filas = g->Rows();
        for (int r = 1; r < filas && t.ok(); ++r) {
            bool llena = false;
            t.paso([&] {
                llena = lineaLlena(*g, r);
                if (llena)
                    sumarUno(cantidad);
            });
            if (llena && ademas)
                ademas(r);
        }
    };

    contar(MSFlexGrid1, CantTareas, {});
    contar(MSFlexGrid2, CantArticulos, [&](int r) {
        // The running total as an amount with four decimals, the line's quantity added, the sum
        // kept as a double.
        t.paso([&] {
            const Moneda cantidad =
                ToziJix2::TextoAImporte(MSFlexGrid2->TextMatrix(r, ColArticulo::Cantidad).trimmed());
            TotUnidades = (Moneda::desdeDouble(TotUnidades) + cantidad).aDouble();
        });
    });
    contar(MSFlexGrid3, CantOtrosConceptos, {});

    if (t.abandonada())
        return 0;
    std::int32_t total = 0;
    t.paso([&] {
        const std::int64_t suma = std::int64_t(CantTareas) + CantArticulos + CantOtrosConceptos;
        if (suma > std::numeric_limits<std::int32_t>::max())
            throw desborde();
        total = std::int32_t(suma);
    });
    return t.ok() ? total : 0;
}
