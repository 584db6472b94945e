// The alerts of an account on both engines: one box for the active ones in stored order (an empty
// text an empty line), none for an account without active alerts, the account a value of the query.
#include "sales/encabezado/alertas_cliente.h"

#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>

namespace {

// Fills the alert table before each test with a row for every kind of case: active, switched off,
// empty text, an apostrophe in the account.
class AlertasCliente : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        struct Alerta {
            const char *cuenta;
            int activo;
            const char *mensaje;
        };
        // C1's inactive row sits between its two active ones, so the filter and the stored order
        // are tested together. C2 has marks 0 and 2, so a mark other than 1 must not count as
        // active.
        const Alerta alertas[] = {{"C1", 1, "Debe la cuota de marzo"},
                                  {"C2", 0, "Vieja"},
                                  {"C1", 0, "Apagada"},
                                  {"C1", 1, "Solo contado"},
                                  {"C3", 1, ""},
                                  {"O'B", 1, "Con apostrofe"},
                                  {"C2", 2, "Otra marca"}};
        for (const Alerta &a : alertas)
            db->gCnn().Execute(
                QStringLiteral("INSERT INTO MV_ALERTA (CUENTA, ACTIVO, Mensaje) VALUES (?, ?, ?)"),
                {Valor(QLatin1String(a.cuenta)), Valor(a.activo), Valor(QLatin1String(a.mensaje))});
    }
};

TEST_F(AlertasCliente, UnCuadroConLasAlertasActivas)
{
    struct Caso {
        QString cuenta;
        QString texto; // "" no box
    };
    const QString encabezado = QStringLiteral("El cliente tiene alertas : ");
    // Each message is preceded by a line break, so C3's empty text leaves the heading followed by
    // a bare "\r\n".
    const Caso casos[] = {
        {QStringLiteral("C1"), encabezado + QStringLiteral("\r\nDebe la cuota de marzo\r\nSolo contado")},
        {QStringLiteral("C2"), QString()},
        {QStringLiteral("C9"), QString()},
        {QStringLiteral("C3"), encabezado + QStringLiteral("\r\n")},
        {QStringLiteral("O'B"), encabezado + QStringLiteral("\r\nCon apostrofe")},
        {QStringLiteral("C1' OR '1'='1"), QString()},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.cuenta.toStdString());
        DialogosDePrueba dialogos;
        // An answer is queued just for the accounts that expect a box.
        if (!c.texto.isEmpty())
            dialogos->responder(vbOK);
        Tooltip::MuestraAlertasCliente(c.cuenta);
        if (c.texto.isEmpty()) {
            // With no box there is no last dialog to look at, so the case ends here.
            EXPECT_TRUE(dialogos->vistos().isEmpty());
            continue;
        }
        ASSERT_EQ(dialogos->vistos().size(), 1);
        EXPECT_EQ(dialogos->ultimo().texto, c.texto);
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso"));
        EXPECT_EQ(dialogos->ultimo().icono, vbInformation);
    }
}

} // namespace
