// The pending-differences form on both engines: the lines laid out for each side and the focus order
// Enter walks, the command bar after the load, the key handling of the amounts, the search box's F5,
// and the commands (close, cancel, save through its hook, lower-case keys).
#include "accounting/asiento_ncpe_prueba.h"

#include <gtest/gtest.h>

namespace {

class FormNCPE : public prueba::ConAsientoNCPE {
protected:
    void SetUp() override
    {
        ConAsientoNCPE::SetUp();
        ajuste("NCPE_H1", "PROV");
        ajuste("NCPE_H2", "5.1.01");
        ajuste("CuentaDifMercaderia", "5.1.01");
        ajuste("NCPE_3", "1.1.05");
    }
};

TEST_F(FormNCPE, LineasSegunElLado)
{
    // Any other side: NCPE_H1 to NCPE_H12, the optional code made the account's; Enter walks account,
    // debit, credit line by line.
    cargar();
    EXPECT_EQ(t("1"), QStringLiteral("2.1.01"));
    EXPECT_EQ(f->lblFields[0], QStringLiteral("Proveedores"));
    EXPECT_EQ(t("2"), QStringLiteral("5.1.01"));
    EXPECT_TRUE(t("3").trimmed().isEmpty()); // a missing setting: a blank account described "..."
    EXPECT_EQ(f->lblFields[2], QStringLiteral("..."));
    // After the load only Consultar and Cerrar.
    for (const char *k : {"NUEVO", "BORRAR", "REPORTE", "CANCELAR", "GRABAR", "PLANILLA"})
        EXPECT_FALSE(barra.ItemEnabled(QString::fromLatin1(k)) && barra.ItemVisible(QString::fromLatin1(k)))
            << k;
    EXPECT_TRUE(barra.ItemEnabled(QStringLiteral("CONSULTAR")));
    EXPECT_TRUE(barra.ItemEnabled(QStringLiteral("CERRAR")));
    EXPECT_FALSE(f->txtfields[std::size_t(i("FECHA"))].Enabled);
    f->Enfocar(i("1"));
    for (const char *siguiente : {"1D", "1H", "2", "2D", "2H", "3"}) {
        f->Enter(f->IndiceActual());
        EXPECT_EQ(f->IndiceActual(), i(siguiente)) << siguiente;
    }
    EXPECT_EQ(f->txtfields[std::size_t(i("1D"))].BackColor, Contabilidad::ColorBlanco); // visited

    // Side "D": the goods difference on line 2, NCPE_3 to NCPE_12 below, the design focus order.
    cargar(QStringLiteral("D"));
    EXPECT_TRUE(t("1").isEmpty());
    EXPECT_EQ(t("2"), QStringLiteral("5.1.01"));
    EXPECT_EQ(t("3"), QStringLiteral("1.1.05"));
    EXPECT_EQ(f->lblFields[2], QStringLiteral("IVA crédito fiscal"));
    EXPECT_FALSE(f->txtfields[std::size_t(i("1D"))].Enabled);
    f->Enfocar(i("2"));
    for (const char *siguiente : {"2D", "2H", "3", "3D", "3H", "4"}) {
        f->Enter(f->IndiceActual());
        EXPECT_EQ(f->IndiceActual(), i(siguiente)) << siguiente;
    }
}

TEST_F(FormNCPE, TeclasDeLosImportes)
{
    cargar();
    // Line 5 without account: nothing can be typed on it.
    f->Teclear(i("5D"), QStringLiteral("12"));
    f->Teclear(i("5H"), QStringLiteral("12"));
    EXPECT_TRUE(t("5D").isEmpty());
    EXPECT_TRUE(t("5H").isEmpty());
    // One side holding an amount: the other takes nothing.
    f->Teclear(i("2H"), QStringLiteral("30"));
    f->Teclear(i("2D"), QStringLiteral("7"));
    EXPECT_EQ(t("2H"), QStringLiteral("30"));
    EXPECT_TRUE(t("2D").isEmpty());
    // Enter never inserts a character; it validates: the amount written as money, the focus on.
    f->Enfocar(i("2H"));
    f->Enter(i("2H"));
    EXPECT_EQ(t("2H"), QStringLiteral("30,00"));
    EXPECT_EQ(f->IndiceActual(), i("3"));
    // A refused value keeps the focus.
    dialogos->responder(vbOK);
    escribir("3", "NO EXISTE");
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Cuenta Inexistente..."));
    EXPECT_EQ(f->IndiceActual(), i("3"));
}

TEST_F(FormNCPE, BusquedaYComandos)
{
    libro("NCPE", 1, QStringLiteral("A"), prueba::letra("A", 12, 41));
    cargar();
    t("SUCURSAL") = QStringLiteral("0012");
    t("NUMERO") = QStringLiteral("00000042");
    t("LETRA") = QStringLiteral("A");
    t("FECHA") = QStringLiteral("10/03/2026");
    // The search box open: F5 copies its text into the field, then CONSULTAR (no tag: nothing more).
    f->Enfocar(i("2H"));
    f->BusquedaCodigo1.Visible = true;
    f->BusquedaCodigo1.TextoIngresado = QStringLiteral("45");
    std::int16_t tecla = 27;
    f->Form_KeyDown(tecla, 0); // other keys stay with the search box
    EXPECT_EQ(ventana.ocultada, 0);
    tecla = 116;
    f->Form_KeyDown(tecla, 0);
    EXPECT_EQ(t("2H"), QStringLiteral("45"));
    EXPECT_EQ(f->IndiceActual(), i("2H"));
    f->BusquedaCodigo1.Visible = false;

    // GRABAR (F2) only while the totals agree; through its hook, then hidden.
    int grabaciones = 0;
    f->GrabarNota = [&](Contabilidad::FrmAsientoNDPRoNCPE &, bool &error) {
        ++grabaciones;
        error = grabaciones == 1; // the first attempt fails: the form stays
    };
    tecla = 113;
    f->Form_KeyDown(tecla, 0);
    EXPECT_EQ(grabaciones, 0);
    f->Teclear(i("1D"), QStringLiteral("45"));
    f->Form_KeyDown(tecla, 0);
    EXPECT_EQ(grabaciones, 1);
    EXPECT_EQ(ventana.ocultada, 0);
    QString clave = QStringLiteral("grabar");
    f->UtilJix1_click(clave);
    EXPECT_EQ(grabaciones, 2);
    EXPECT_EQ(ventana.ocultada, 1);

    // GRABAR stops at the first refused field in element order, with its one message.
    t("3") = QStringLiteral("NO EXISTE");
    t("4") = QStringLiteral("1");
    dialogos->limpiar();
    dialogos->responder(vbOK);
    f->UtilJix1_click(clave);
    EXPECT_EQ(grabaciones, 2);
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Cuenta Inexistente..."));

    // CANCELAR empties every field and lays the accounts out again; the focus on the letter.
    t("CONCEPTO") = QStringLiteral("algo");
    clave = QStringLiteral("cancelar");
    f->UtilJix1_click(clave);
    EXPECT_TRUE(t("CONCEPTO").isEmpty());
    EXPECT_TRUE(t("2H").isEmpty());
    EXPECT_EQ(t("1"), QStringLiteral("2.1.01"));
    EXPECT_EQ(f->IndiceActual(), 0);

    // Esc: CERRAR, the script emptied and the window hidden.
    f->SqlTemp = {ADODB::Sentencia{QStringLiteral("SELECT 1"), {}}};
    tecla = 27;
    f->Form_KeyDown(tecla, 0);
    EXPECT_TRUE(f->SqlTemp.isEmpty());
    EXPECT_EQ(ventana.ocultada, 2);

    // CONSULTAR on a field without a tag does nothing, and no Enter follows.
    f->Enfocar(i("CONCEPTO"));
    clave = QStringLiteral("consultar");
    f->UtilJix1_click(clave);
    EXPECT_EQ(f->IndiceActual(), i("CONCEPTO"));
}

} // namespace
