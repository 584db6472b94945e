// A pending supplier note on the pending-differences form, on both engines: prepared for a goods
// difference on either side (the supplier line, the amounts with or without VAT, the VAT account, the
// number fields by the book), and a stored note loaded for change (its rows to their lines, the VAT
// row to line 12, the side of line 1, a note that does not fit refused).
#include "accounting/asiento_ncpe_prueba.h"

#include <gtest/gtest.h>

namespace {

class CargaNCPE : public prueba::ConAsientoNCPE {
protected:
    void SetUp() override
    {
        ConAsientoNCPE::SetUp();
        ejecutar(*db, QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TITULO, TIPOVISTA) VALUES "
                                     "('P001', 'Molinos del Sur', 0, 'PR')"));
        ajuste("CuentaDifMercaderiaIVA", "1.1.05");
        ajuste("CuentaDifMercaderia", "5.1.01");
    }
    Contabilidad::FrmAsientoNDPRoNCPE &generar(bool NDPR, int fcc, int oc)
    {
        f = std::make_unique<Contabilidad::FrmAsientoNDPRoNCPE>(barra, ventana);
        barra.f = f.get();
        f->TasaIVA = QStringLiteral("21");
        f->FechaFac = QStringLiteral("10/03/2026");
        f->GenerarNDPRoNCPE(NDPR, Moneda(fcc), Moneda(oc), QStringLiteral("P001"),
                            QStringLiteral("Por Devolucion"));
        return *f;
    }
    // A stored line of note NCPE 0012-00000007A.
    void fila(int secuencia, const char *cuenta, const char *lado, const char *importe, const char *cai = "")
    {
        ejecutar(
            *db,
            QStringLiteral("INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, CUENTA, "
                           "[DEBE-HABER], IMPORTE, NROCAI, FECHA, CABCUENTA, DETALLE, ESTADO, "
                           "[NUMERO ASIENTO], UNEGOCIO) VALUES ('NCPE', '0012', '00000007', 'A', %1, '%2', "
                           "'%3', %4, '%5', '2026-03-12', 'P001', 'Nota guardada', 1, 57, '   1')")
                .arg(secuencia)
                .arg(QLatin1String(cuenta), QLatin1String(lado), QLatin1String(importe), QLatin1String(cai)));
    }
};

TEST_F(CargaNCPE, PreparadaSegunElLado)
{
    // Credit side for the supplier: no VAT, account 1 to be typed.
    generar(true, 1000, 0);
    EXPECT_EQ(t("1H"), QStringLiteral("1000,00"));
    EXPECT_EQ(t("2D"), QStringLiteral("1000,00"));
    EXPECT_TRUE(t("1").isEmpty());
    EXPECT_TRUE(f->txtfields[std::size_t(i("1"))].Enabled);
    EXPECT_EQ(t("12"), QStringLiteral("1.1.05"));
    EXPECT_EQ(f->lblFields[11], QStringLiteral("IVA crédito fiscal"));
    EXPECT_EQ(f->TC, QStringLiteral("NCPE"));
    EXPECT_EQ(f->CmbTC, QStringList{QStringLiteral("NC Pendiente")});
    EXPECT_FALSE(f->CmbTCEnabled);
    EXPECT_EQ(t("CONCEPTO"), QStringLiteral("Por Devolucion"));
    EXPECT_EQ(t("FECHA"), QStringLiteral("10/03/2026"));

    // Debit side: the supplier, disabled, by its name; its line with the VAT; the goods line without.
    generar(false, 1000, 0);
    EXPECT_EQ(t("1"), QStringLiteral("P001"));
    EXPECT_FALSE(f->txtfields[std::size_t(i("1"))].Enabled);
    EXPECT_EQ(f->lblFields[0], QStringLiteral("Molinos del Sur"));
    EXPECT_EQ(t("1D"), QStringLiteral("1210,00"));
    EXPECT_EQ(t("2H"), QStringLiteral("1000,00"));
    EXPECT_TRUE(t("1H").isEmpty());
    EXPECT_EQ(t("2"), QStringLiteral("5.1.01"));
    // The origin above the returned amount: negative amounts in the same fields.
    generar(false, 100, 300);
    EXPECT_EQ(t("1D"), QStringLiteral("-242,00"));
    EXPECT_EQ(t("2H"), QStringLiteral("-200,00"));
}

TEST_F(CargaNCPE, NumeroSegunElTalonario)
{
    libro("NCPE", 1, QStringLiteral("A"), prueba::letra("A", 12, 41));
    generar(false, 10, 0);
    EXPECT_EQ(t("SUCURSAL"), QStringLiteral("0012"));
    EXPECT_EQ(t("NUMERO"), QStringLiteral("00000041"));
    EXPECT_EQ(t("LETRA"), QStringLiteral("A"));
    const bool modifica = f->txtfields[std::size_t(i("NUMERO"))].Enabled;
    ejecutar(*db, QStringLiteral("UPDATE V_TA_CPTE SET ModificaNumeracion = 'SI' WHERE CODIGO = 'NCPE'"));
    generar(false, 10, 0);
    EXPECT_FALSE(modifica);
    for (const char *d : {"SUCURSAL", "NUMERO", "LETRA"})
        EXPECT_TRUE(f->txtfields[std::size_t(i(d))].Enabled) << d;
}

TEST_F(CargaNCPE, CargaDeUnaNotaGuardada)
{
    fila(1, "2.1.01", "d", "121");
    fila(2, "1.1.05", "H", "21", "ESIVA");
    fila(3, "5.1.01", "H", "100");
    f = std::make_unique<Contabilidad::FrmAsientoNDPRoNCPE>(barra, ventana);
    barra.f = f.get();
    f->CargarParaModificar(QStringLiteral("NCPE"), QStringLiteral("001200000007A"));
    EXPECT_EQ(t("1"), QStringLiteral("2.1.01"));
    EXPECT_EQ(t("12"), QStringLiteral("1.1.05"));
    EXPECT_TRUE(t("12H").contains(QStringLiteral("21")));
    EXPECT_TRUE(t("2").trimmed().isEmpty()); // line 2 as laid out
    EXPECT_EQ(t("3"), QStringLiteral("5.1.01"));
    EXPECT_TRUE(t("3H").contains(QStringLiteral("100")));
    EXPECT_EQ(t("SUCURSAL"), QStringLiteral("0012"));
    EXPECT_EQ(t("NUMERO"), QStringLiteral("00000007"));
    EXPECT_EQ(t("CONCEPTO"), QStringLiteral("Nota guardada"));
    for (const char *d : {"SUCURSAL", "NUMERO", "LETRA", "FECHA"})
        EXPECT_FALSE(f->txtfields[std::size_t(i(d))].Enabled) << d;
    EXPECT_TRUE(f->txtfields[std::size_t(i("CONCEPTO"))].Enabled);
    EXPECT_EQ(f->EstadoNuevo(), 1);
    EXPECT_EQ(f->AstNumero.trimmed(), QStringLiteral("57"));
    // The stored side "d": 1D enabled white, 1H disabled grey.
    EXPECT_TRUE(f->txtfields[std::size_t(i("1D"))].Enabled);
    EXPECT_EQ(f->txtfields[std::size_t(i("1D"))].BackColor, Contabilidad::ColorBlanco);
    EXPECT_FALSE(f->txtfields[std::size_t(i("1H"))].Enabled);
    EXPECT_EQ(f->txtfields[std::size_t(i("1H"))].BackColor, 0xE0E0E0);
}

TEST_F(CargaNCPE, NotaSinFilasONoCabe)
{
    f = std::make_unique<Contabilidad::FrmAsientoNDPRoNCPE>(barra, ventana);
    barra.f = f.get();
    f->CargarParaModificar(QStringLiteral("NCPE"), QStringLiteral("001200000007A"));
    EXPECT_EQ(f->TC, QStringLiteral("NCPE"));
    EXPECT_TRUE(t("SUCURSAL").isEmpty());
    // Thirteen lines: not loaded, the operator told.
    for (int k = 1; k <= 13; ++k)
        fila(k, "5.1.01", "D", "1");
    f = std::make_unique<Contabilidad::FrmAsientoNDPRoNCPE>(barra, ventana);
    barra.f = f.get();
    dialogos->responder(vbOK);
    f->CargarParaModificar(QStringLiteral("NCPE"), QStringLiteral("001200000007A"));
    EXPECT_TRUE(dialogos->ultimo().texto.contains(QStringLiteral("doce")));
    EXPECT_TRUE(t("SUCURSAL").isEmpty());
    EXPECT_TRUE(t("1D").isEmpty());
}

} // namespace
