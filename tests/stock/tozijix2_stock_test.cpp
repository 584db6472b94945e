// The support library's emptiness test and date prompt.
#include "platform/reloj.h"
#include "platform/tozijix2.h"
#include "support/dialogos_prueba.h"

#include <gtest/gtest.h>

namespace {

// Checks that blank text counts as empty while a zero does not, and that a typed date comes back
// as dd/MM/yyyy, or empty when it is cancelled or unreadable.
TEST(ToziJix2Stock, EsVacio)
{
    EXPECT_TRUE(ToziJix2::EsVacio(QString()));
    EXPECT_TRUE(ToziJix2::EsVacio(QStringLiteral("  \t")));
    EXPECT_FALSE(ToziJix2::EsVacio(QStringLiteral(" 0 ")));
}

TEST(ToziJix2Stock, PideFecha)
{
    // The prompt offers today as its default, so the clock is pinned to 5 March 2026 to make
    // 05/03/2026 predictable.
    Reloj::usarFalso(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
    struct Caso {
        QString tecleado;
        bool cancelar;
        QString fecha;
    };
    // Day comes first: 1/2/2026 is 1 February. The last row holds a valid date, so only the cancel
    // can empty it.
    const Caso casos[] = {{QStringLiteral("1/2/2026"), false, QStringLiteral("01/02/2026")},
                          {QStringLiteral("2026-12-31"), false, QStringLiteral("31/12/2026")},
                          {QStringLiteral("31/02/2026"), false, QString()},
                          {QStringLiteral("mañana"), false, QString()},
                          {QString(), false, QString()},
                          {QStringLiteral("01/01/2026"), true, QString()}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tecleado.toStdString());
        DialogosDePrueba dialogos;
        dialogos->responderTexto(c.tecleado, c.cancelar);
        EXPECT_EQ(ToziJix2::PideFecha(), c.fecha);
        EXPECT_EQ(dialogos->ultimo().clase, DialogoVisto::Fecha);
        EXPECT_EQ(dialogos->ultimo().porDefecto, QStringLiteral("05/03/2026"));
    }
    Reloj::usarReal();
}

} // namespace
