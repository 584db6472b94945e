// The sales form's numbering offscreen, on the engine of this run: the form's routine fills the
// header widgets from the type's book, and the type click's electronic point of sale marks the
// form's document object.
#include "sales/formulario/frmmvvadoza.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>

namespace {

// Checks the two sources of a document's number. A plain invoice takes branch, number and letter
// from the type's row in V_TA_CPTE, while an electronic one takes its point of sale from the
// PV_eFactura setting. The fixture stores the book and silences the unload hooks, and the test
// loads the form, numbers an FC, then switches to EFC and calls the seam that looks up the point
// of sale.
Ventas::EntornoCarga entornoDeFacturaElectronica()
{
    Ventas::EntornoCarga e;
    e.cfg = [](const QString &k) {
        // Settings other than the point of sale answer a single blank.
        return k.compare(QLatin1String("PV_eFactura"), Qt::CaseInsensitive) == 0 ? QStringLiteral("3")
                                                                                 : QStringLiteral(" ");
    };
    e.tipos.definido = [](const QString &tc) { return tc == QLatin1String("FC"); };
    e.tipos.tieneLetras = [](const QString &) { return false; };
    e.tipos.cfg = e.cfg;
    return e;
}

class NumeracionEnFormulario : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        // The book's branch is 2, its number 41 and its ceiling 99999999, and MODIFICANUMERACION
        // is 'NO'.
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, LETRAS, MODIFICANUMERACION, "
                                "A_SUC_DEFAULT, A_ULTIMO_NRO, A_NRO_HASTA) VALUES ('FC', 1, 'AB', 'NO', 2, "
                                "41, 99999999)"));
        f.estado.pLlamadaInterna = true;
        f.pasosDescarga.GuardaAnchosGrilla = [] {};
        f.pasosDescarga.GuardaConfigForm = [] {};
        f.pasosDescarga.FinalizarAplicacion = [] {};
        f.pasosDescarga.FinDelPrograma = [] {};
    }
    QLineEdit *caja(const char *dataField)
    {
        // The index comes from the state's field list but is used on the widgets, so both lists
        // must keep the same order.
        return f.txtfields[std::size_t(f.estado.IndiceCampo(QLatin1String(dataField)))];
    }
    FrmMvVadoza f;
};

TEST_F(NumeracionEnFormulario, ElFormularioNumeraYBuscaElPuntoElectronico)
{
    f.Load(entornoDeFacturaElectronica());
    DialogosDePrueba dialogos;
    f.ajustesBlanco.mCondIvaEmpresa = QStringLiteral("1");
    f.estado.CmbTC = {Ventas::ItemTC(QStringLiteral("Factura"), QStringLiteral("FC"))};
    f.estado.ListIndex = 0;
    f.estado.txtfields[std::size_t(f.estado.IndiceCampo(QStringLiteral("CONDICIONIVA")))].Text =
        QStringLiteral("1");
    ASSERT_TRUE(f.AsignarNumeroComprobante);
    f.AsignarNumeroComprobante(false);
    // Branch 2 becomes 0002 and number 41 becomes 00000041; the letter is A. The number shown is
    // the stored 41, not 42.
    EXPECT_EQ(caja("SUCURSAL")->text() + caja("NUMERO")->text() + caja("LETRA")->text(),
              QStringLiteral("000200000041A"));
    // The book's 'NO' locks the number box.
    EXPECT_FALSE(caja("NUMERO")->isEnabled());

    f.estado.CmbTC = {Ventas::ItemTC(QStringLiteral("E-Factura"), QStringLiteral("EFC"))};
    f.estado.ListIndex = 0;
    f.estado.FNTC();
    // Cleared first, so the true below can only come from the seam's call.
    f.cmn.esElectronica = false;
    ASSERT_TRUE(f.estado.seams.SucursalEFC);
    f.estado.seams.SucursalEFC();
    EXPECT_EQ(caja("SUCURSAL")->text(), QStringLiteral("0003"));
    EXPECT_TRUE(f.cmn.esElectronica);
    EXPECT_EQ(f.lanzamiento.mPuntoVentaEFC, QStringLiteral("0003"));
}

} // namespace
