// The sales form's numbering offscreen, on the engine of this run: the form's routine fills the
// header widgets from the type's book, and the type click's electronic point of sale marks the
// form's document object.
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>

namespace {

// Settings and types for the load: PV_eFactura answers 3 and any other setting a blank. FC is the
// only type defined, and none has letters by this route.
Ventas::EntornoCarga entornoDeFacturaElectronica()
{
    Ventas::EntornoCarga e;
    e.cfg = [](const QString &k) {
        return k.compare(QLatin1String("PV_eFactura"), Qt::CaseInsensitive) == 0 ? QStringLiteral("3")
                                                                                 : QStringLiteral(" ");
    };
    e.tipos.definido = [](const QString &tc) { return tc == QLatin1String("FC"); };
    e.tipos.tieneLetras = [](const QString &) { return false; };
    // Copies the function set above, so it has to come after that assignment.
    e.tipos.cfg = e.cfg;
    return e;
}

class NumeracionEnFormulario : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        // The book of FC: letters A and B, branch 2, number 41, and numbering that may not be
        // edited. The first half of the test expects these values in the header.
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, LETRAS, MODIFICANUMERACION, "
                                "A_SUC_DEFAULT, A_ULTIMO_NRO, A_NRO_HASTA) VALUES ('FC', 1, 'AB', 'NO', 2, "
                                "41, 99999999)"));
        Vadoza::marco(f).estado.pLlamadaInterna = true;
        // The steps of unloading the form are emptied before it is loaded, so closing it in a test
        // saves no settings and does not end the run.
        Vadoza::marco(f).pasosDescarga.GuardaAnchosGrilla = [] {};
        Vadoza::marco(f).pasosDescarga.GuardaConfigForm = [] {};
        Vadoza::marco(f).pasosDescarga.FinalizarAplicacion = [] {};
        Vadoza::marco(f).pasosDescarga.FinDelPrograma = [] {};
    }
    QLineEdit *caja(const char *dataField)
    {
        return Vadoza::encabezado(f)
            .txtfields[std::size_t(Vadoza::marco(f).estado.IndiceCampo(QLatin1String(dataField)))];
    }
    // Must stay declared before f, which is bound to it: members are initialised in the order of
    // declaration.
    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
};

TEST_F(NumeracionEnFormulario, ElFormularioNumeraYBuscaElPuntoElectronico)
{
    // Loaded here and not in SetUp, once the schema and the emptied steps are in place.
    Vadoza::marco(f).Load(entornoDeFacturaElectronica());
    DialogosDePrueba dialogos;
    Vadoza::marco(f).ajustesBlanco.mCondIvaEmpresa = QStringLiteral("1");
    Vadoza::marco(f).estado.CmbTC = {Ventas::ItemTC(QStringLiteral("Factura"), QStringLiteral("FC"))};
    Vadoza::marco(f).estado.ListIndex = 0;
    // Company and customer both have VAT condition 1, and of the letters AB the routine is
    // expected to choose A.
    Vadoza::marco(f)
        .estado.txtfields[std::size_t(Vadoza::marco(f).estado.IndiceCampo(QStringLiteral("CONDICIONIVA")))]
        .Text = QStringLiteral("1");
    // The load has to have wired this routine; calling an empty function would throw.
    ASSERT_TRUE(Vadoza::encabezado(f).AsignarNumeroComprobante);
    Vadoza::encabezado(f).AsignarNumeroComprobante(false);
    // Branch 2 and number 41 are filled with zeros to four and eight digits, 0002 and 00000041.
    // The number is the book's own 41, not the next one.
    EXPECT_EQ(caja("SUCURSAL")->text() + caja("NUMERO")->text() + caja("LETRA")->text(),
              QStringLiteral("000200000041A"));
    // Follows from the NO in MODIFICANUMERACION.
    EXPECT_FALSE(caja("NUMERO")->isEnabled());

    Vadoza::marco(f).estado.CmbTC = {Ventas::ItemTC(QStringLiteral("E-Factura"), QStringLiteral("EFC"))};
    Vadoza::marco(f).estado.ListIndex = 0;
    Vadoza::marco(f).estado.FNTC();
    // Lowered first, so that finding it true below is the work of the call.
    Vadoza::lineas(f).cmn.esElectronica = false;
    ASSERT_TRUE(Vadoza::marco(f).estado.seams.SucursalEFC);
    Vadoza::marco(f).estado.seams.SucursalEFC();
    EXPECT_EQ(caja("SUCURSAL")->text(), QStringLiteral("0003"));
    EXPECT_TRUE(Vadoza::lineas(f).cmn.esElectronica);
    // The setting 3 becomes 0003 both in the branch box and in the value kept for the launch.
    EXPECT_EQ(Vadoza::marco(f).lanzamiento.mPuntoVentaEFC, QStringLiteral("0003"));
}

} // namespace
