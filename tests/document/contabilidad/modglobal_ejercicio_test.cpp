// The fiscal period of a date typed by the operator, on the engine of this run.
#include "document/contabilidad/modglobal_ejercicio.h"

#include "support/esquema_prueba.h"

#include <gtest/gtest.h>

namespace {

class PeriodoEjercicio : public prueba::ConEsquema {
protected:
    void ejercicio(const char *desde, const char *hasta, int periodo)
    {
        ejecutar(*db,
                 QStringLiteral("INSERT INTO MV_EJERCICIOS ([FECHA DESDE], [FECHA HASTA], Periodo) VALUES "
                                "('%1', '%2', %3)")
                     .arg(QLatin1String(desde), QLatin1String(hasta))
                     .arg(periodo));
    }
};

// Two fiscal years that do not start on the first of January, one after the other: a date takes
// the period of the year that holds it, both bounds included; out of both, or no date, period 1.
TEST_F(PeriodoEjercicio, ElDelEjercicioQueContieneLaFecha)
{
    ejercicio("2025-07-01 00:00:00", "2026-06-30 00:00:00", 2026);
    ejercicio("2026-07-01 00:00:00", "2027-06-30 23:59:59", 2027);
    struct Caso {
        const char *fecha;
        int periodo;
    } casos[] = {
        {"15/03/2026", 2026}, {"01/07/2025", 2026}, {"30/06/2026", 2026},
        {"01/07/2026", 2027}, {"30/06/2027", 2027}, {"30/06/2025", 1},
        {"01/07/2027", 1},    {"31/12/2030", 1},    {"", 1},
        {"31/02/2026", 1},    {"hoy", 1},           {" 15/03/2026 ", 2026},
    };
    for (const Caso &c : casos) {
        bool sinFila = false;
        EXPECT_EQ(ModGlobal::ObtienePeriodoEjercicio(QString::fromLatin1(c.fecha), &sinFila), c.periodo)
            << c.fecha;
        // Period 1 of no fiscal year is told apart.
        EXPECT_EQ(sinFila, c.periodo == 1) << c.fecha;
    }
}

TEST_F(PeriodoEjercicio, SinEjerciciosEsUno)
{
    EXPECT_EQ(ModGlobal::ObtienePeriodoEjercicio(QStringLiteral("15/03/2026")), 1);
}

} // namespace
