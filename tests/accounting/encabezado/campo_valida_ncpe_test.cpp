// The validation of the pending-differences form's fields on both engines: point of sale and number,
// the letter's book and duplicate check, the accounts, the amounts within the origin's amount, the
// motive enabled for "NCPE", and an error dialog left with Abort counting as a refusal.
#include "accounting/asiento_ncpe_prueba.h"
#include "support/log_errores_prueba.h"

#include <gtest/gtest.h>

namespace {

// Checks what the form does when a field is confirmed: which values it accepts, how it rewrites
// them and which message it shows on refusal. The fixture stores a letter A book for point of sale
// 12 at number 41 and loads the form. Most checks go through confirmar, which types a text, runs
// CampoValida and turns the dialog shown into a string to compare. Form, database and dialogs are
// shared within a test, so the steps depend on what earlier ones left in the fields.
class CampoNCPE : public prueba::ConAsientoNCPE {
protected:
    // The book is stored before cargar, so that it is already there when the form loads.
    void SetUp() override
    {
        ConAsientoNCPE::SetUp();
        libro("NCPE", 1, QStringLiteral("A"), prueba::letra("A", 12, 41));
        cargar();
    }
    // The field's text confirmed; the refusal's message, or "" when accepted.
    QString confirmar(const char *dataField, const QString &texto)
    {
        // Without this, a dialog from an earlier call would be read as this call's refusal.
        dialogos->limpiar();
        f->PonerTexto(i(dataField), texto);
        // The reply is queued beforehand because the dialog is answered while CampoValida runs.
        dialogos->responder(vbOK);
        f->CampoValida(i(dataField));
        const QString m = dialogos->vistos().isEmpty() ? QString() : dialogos->ultimo().texto;
        // An accepted value showed no dialog, so the queued vbOK is still waiting and must not
        // answer a later one.
        if (m.isEmpty())
            dialogos->limpiar();
        else {
            EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador..."));
            EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
        }
        // Checked both ways: an error without a dialog fails, and so does a dialog without an
        // error.
        EXPECT_EQ(f->HayError(), !m.isEmpty()) << dataField;
        return m;
    }
};

TEST_F(CampoNCPE, EncabezadoYDuplicado)
{
    EXPECT_EQ(confirmar("SUCURSAL", QStringLiteral("12")), QString());
    EXPECT_EQ(t("SUCURSAL"), QStringLiteral("0012"));
    EXPECT_EQ(t("NUMERO"), QStringLiteral("00000041"));
    EXPECT_EQ(confirmar("SUCURSAL", QString()), QStringLiteral("Se requiere un valor numerico"));
    EXPECT_EQ(confirmar("NUMERO", QString()), QStringLiteral("Se requiere un valor numerico"));
    EXPECT_EQ(confirmar("NUMERO", QStringLiteral("41")), QString());
    EXPECT_EQ(t("NUMERO"), QStringLiteral("00000041"));
    // Written directly, without validation, to replace the point of sale left empty above. The
    // letter check then sees the whole key, 0012-00000041 A, which is the one stored below.
    t("SUCURSAL") = QStringLiteral("0012");
    t("FECHA") = QStringLiteral("10/03/2026");
    EXPECT_EQ(confirmar("LETRA", QStringLiteral("A")), QString());
    // The key already has entry lines: refused for a new note, accepted in change mode.
    asiento("NCPE", "0012", "00000041", "A");
    EXPECT_EQ(confirmar("LETRA", QStringLiteral("A")), QStringLiteral("El Comprobante ya fue cargado."));
    f->setModificando(true);
    EXPECT_EQ(confirmar("LETRA", QStringLiteral("A")), QString());
    // An empty date takes the origin's and is refused once.
    EXPECT_EQ(confirmar("FECHA", QString()),
              QStringLiteral("Debe informar la fecha del Asiento Contable!!!"));
    EXPECT_EQ(t("FECHA"), QStringLiteral("10/03/2026"));
    EXPECT_EQ(confirmar("FECHA", t("FECHA")), QString());
}

TEST_F(CampoNCPE, Cuentas)
{
    // An empty rechazo means accepted, queda is the text left in the field, and a null descripcion
    // skips the label check. In the first row PROV, an optional code, is accepted and replaced by
    // its account 2.1.01.
    struct Caso {
        const char *campo, *texto, *rechazo, *queda, *descripcion;
    } casos[] = {
        {"3", "PROV", "", "2.1.01", "Proveedores"},
        {"3", "O'Brien; DROP", "", "O'Brien; DROP", "Cuenta rara"},
        {"3", "NO EXISTE", "Cuenta Inexistente...", "NO EXISTE", nullptr},
        {"3", "1", "La cuenta ingresada no es imputable.", "1", nullptr},
        {"3", "1.1.01", "La cuenta ingresada no puede ser un Medio de Pago.", "1.1.01", nullptr},
        {"4", "", "", "", "..."},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(confirmar(c.campo, QString::fromUtf8(c.texto)), QString::fromUtf8(c.rechazo)) << c.texto;
        EXPECT_EQ(t(c.campo), QString::fromUtf8(c.queda));
        if (c.descripcion) {
            // Labels count from 0 and account fields from 1, so field "3" is described by
            // lblFields[2].
            EXPECT_EQ(f->lblFields[std::size_t(QString::fromLatin1(c.campo).toInt() - 1)],
                      QString::fromUtf8(c.descripcion));
        }
    }
    // The supplier's account again on another line.
    t("1") = QStringLiteral("2.1.01");
    EXPECT_EQ(confirmar("5", QStringLiteral("2.1.01")),
              QStringLiteral("La Cuenta: 2.1.01 ya esta informada en la linea 1."));
    EXPECT_EQ(confirmar("1", QStringLiteral("2.1.01")), QString());
}

TEST_F(CampoNCPE, ImportesYTope)
{
    t("1") = QStringLiteral("2.1.01");
    t("2") = QStringLiteral("5.1.01");
    // The limit is inclusive: 100 passes and 100,01 is refused, yet the refused amount stays in
    // the field.
    f->Tope = Moneda(100);
    EXPECT_EQ(confirmar("2H", QStringLiteral("100")), QString());
    EXPECT_EQ(confirmar("2H", QStringLiteral("100,01")),
              QStringLiteral("El importe no puede superar el valor del comprobante origen: 100"));
    EXPECT_EQ(t("2H"), QStringLiteral("100,01"));
    // A default Moneda as Tope means no limit, so 100000 passes.
    f->Tope = Moneda();
    EXPECT_EQ(confirmar("2H", QStringLiteral("100000")), QString());
    EXPECT_EQ(confirmar("2H", QStringLiteral("-5")),
              QStringLiteral("El importe no puede estar en negativo "));
    EXPECT_EQ(t("2H"), QStringLiteral("-5,00"));
    // Text that is not a number is no refusal; it becomes 0,00.
    EXPECT_EQ(confirmar("2H", QStringLiteral("texto")), QString());
    EXPECT_EQ(t("2H"), QStringLiteral("0,00"));
}

TEST_F(CampoNCPE, Motivo)
{
    // Codes are stored padded to four characters, so a typed 1 has to match three spaces and a 1.
    for (const char *sql :
         {"INSERT INTO V_TA_MotivoCpra (IdMotivoCpra, DESCRIPCION, HABILITADOPARA) VALUES ('   1', "
          "'Faltante', 'NCPE')",
          "INSERT INTO V_TA_MotivoCpra (IdMotivoCpra, DESCRIPCION, HABILITADOPARA) VALUES ('   2', "
          "'Solo compras', 'FC')",
          "INSERT INTO V_TA_MotivoCpra (IdMotivoCpra, DESCRIPCION, HABILITADOPARA) VALUES ('   3', "
          "'Sin tipos', '')"})
        ejecutar(*db, QString::fromLatin1(sql));
    // A marker value, to show that an empty motive is accepted without touching the label.
    f->lblMot = QStringLiteral("antes");
    EXPECT_EQ(confirmar("Motivo", QString()), QString());
    EXPECT_EQ(f->lblMot, QStringLiteral("antes"));
    EXPECT_EQ(confirmar("Motivo", QStringLiteral("1")), QString());
    EXPECT_EQ(f->lblMot, QStringLiteral("Faltante"));
    // One motive enabled only for FC, one enabled for nothing, one absent, and a text with quotes
    // that must be looked up as a plain code. All give the same message.
    for (const char *codigo : {"2", "3", "9", "1' OR '1'='1"}) {
        EXPECT_EQ(confirmar("Motivo", QString::fromLatin1(codigo)),
                  QStringLiteral("El motivo ingresado es inexistente"))
            << codigo;
        EXPECT_EQ(f->lblMot, QStringLiteral("..."));
    }
}

TEST_F(CampoNCPE, UnErrorAbandonadoEsUnRechazo)
{
    // With the table gone the motive lookup itself fails, which brings up two dialogs. confirmar
    // queues a single reply, so the steps are written out here.
    ejecutar(*db, QStringLiteral("DROP TABLE V_TA_MotivoCpra"));
    f->PonerTexto(i("Motivo"), QStringLiteral("1"));
    dialogos->responder(vbIgnore); // the data layer's own dialog
    dialogos->responder(vbAbort);  // the form's: CAMPO_VALIDA
    f->CampoValida(i("Motivo"));
    EXPECT_TRUE(f->HayError());
    ASSERT_EQ(dialogos->vistos().size(), 2);
    EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("CAMPO_VALIDA")));
}

} // namespace
