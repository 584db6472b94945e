// The sales form as the desk of the credit notes of received vouchers, on the engine of this run: the
// launch mode locks the credit note and the final consumer's account and writes the lines of the
// reception dates ticked; without that account the program ends, and a cancelled pick unloads the
// form.
#include "controls/utiljix.h"
#include "document/grilla/columnas_grilla.h"
#include "lookup/formularios_consulta.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/entorno_formulario_prueba.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/formulario/frmmvvadoza_menus.h"
#include "startup/carga_configuracion.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "util/globales.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

namespace {

namespace O = ColOtroConcepto;

// The date pick: the check list answered with the dates given, or cancelled (none).
class PickDeFechas : public FormularioConsultaLista {
public:
    // An empty optional stands for a cancelled pick, an empty list for an accepted one with no
    // date ticked. The list of views is held by reference, so it must outlive the picker; the
    // fixture passes its own member.
    PickDeFechas(std::optional<QStringList> fechas, QStringList &vistas)
        : m_fechas(std::move(fechas)), m_vistas(vistas)
    {
    }
    void DesmarcarTodos() override {}
    // Answers at once instead of waiting for an operator. The view is noted before the cancel
    // check, so a cancelled pick still counts as shown.
    void MostrarModal() override
    {
        m_vistas << (CheckBoxes ? QStringLiteral("tildes ") : QString()) + CampoDevuelto;
        // On a cancel Valores is left as it was, which is how the form is told that nothing was
        // chosen.
        if (!m_fechas)
            return;
        Valores = nuevaColeccion();
        for (const QString &f : *m_fechas)
            Valores->append(Valor(f));
    }

private:
    std::optional<QStringList> m_fechas;
    QStringList &m_vistas;
};

class DeskDeBonos : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        prueba::ConEsquema::SetUp();
        // The launch parameter is global to the process; the old value is kept so that TearDown
        // can put it back for the tests that follow.
        parametroAntes = ModGlobal::gParametroAdicional;
        ModGlobal::gParametroAdicional = QStringLiteral("ncbonos");
        // Voucher 1 credits account 4.1.1 at 100 and voucher 2 credits 4.1.2 at 50, so a line's
        // account and amount tell which voucher it came from.
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_MV_BONOS (IDTIPOBONO, IDBONO, CUENTACREDITO, Unitario) VALUES "
                                "('B', 1, '4.1.1', 100), ('B', 2, '4.1.2', 50)"));
        // Three receptions over two dates: voucher 1 on both days, voucher 2 on the second only.
        // With both dates ticked this gives three lines, one for each voucher and date.
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_MV_BONOS_DETALLE (IDTIPOBONO, IDBONO, FECHARECEPCION) VALUES "
                                "('B', 1, '08/03/2026'), ('B', 1, '09/03/2026'), ('B', 2, '09/03/2026')"));
        prueba::abiertoPorOtraVentana(f, true);
        Vadoza::marco(f).estado.gLineaDeComando = QStringLiteral("@ParametroAdicional=ncbonos");
        // Ending the program and hiding the form become counters, so the test process goes on and
        // can check which way out was taken.
        Vadoza::marco(f).pasosDescarga.FinDelPrograma = [this] { ++fin; };
        Vadoza::marco(f).pasosDescarga.Ocultar = [this] { ++ocultado; };
        // CF1 is the one account that exists here; any other code given to cargar, such as NOHAY,
        // takes the path of the missing account.
        Vadoza::encabezado(f).ExisteCliPro = [](const QString &, const QString &cuenta, int,
                                                ADODB::Recordset &) { return cuenta == u"CF1"; };
        // Accepts whatever it is asked to validate and notes the field's data name, so a test can
        // tell that the account set by the launch mode also went through validation.
        Vadoza::marco(f).estado.seams.CampoValida = [this](int i) {
            validados << Vadoza::marco(f).estado.txtfields[std::size_t(i)].DataField;
            return true;
        };
    }
    void TearDown() override
    {
        VentanasConsulta::fijarFabricaLista(fabricaAntes);
        ModGlobal::gParametroAdicional = parametroAntes;
        prueba::ConEsquema::TearDown();
    }
    // Installs the picker's factory before Load, because the pick is opened during it. A second
    // call in the same test would save this test's factory as the earlier one, and TearDown would
    // then restore the wrong one.
    void cargar(const char *cuentaCF, std::optional<QStringList> fechas)
    {
        fabricaAntes = VentanasConsulta::fijarFabricaLista(
            [this, fechas] { return std::make_unique<PickDeFechas>(fechas, picks); });
        const QString cf = QLatin1String(cuentaCF);
        Vadoza::marco(f).Load(prueba::entornoDeFormulario(
            [cf](const QString &clave) {
                if (clave == u"CONDIVAEMPRESA")
                    return QStringLiteral("1");
                // Other keys read as empty text; the spelling of this key has to match the one the
                // form asks for.
                return clave == u"CuentaConsunmidorFinal" ? cf : QString();
            },
            {"NC"}));
    }

    QString parametroAntes;
    VentanasConsulta::FabricaLista fabricaAntes;
    // Owns the form; the reference below is bound to it, so it has to be declared first.
    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    int fin = 0, ocultado = 0;
    QStringList validados, picks;
    DialogosDePrueba dialogos;
};

// Both dates ticked: the document type and the account are set and locked, the first two tabs are
// hidden, and the lines land in the third grid.
TEST_F(DeskDeBonos, LineasDeLasFechasTildadas)
{
    cargar("CF1", QStringList{QStringLiteral("08/03/2026"), QStringLiteral("09/03/2026")});
    EXPECT_EQ(fin, 0);
    ASSERT_EQ(Vadoza::encabezado(f).CmbTC->count(), 1);
    EXPECT_EQ(Vadoza::encabezado(f).CmbTC->itemText(0),
              Ventas::ItemTC(QStringLiteral("Nota de Crédito"), QStringLiteral("NC")));
    EXPECT_FALSE(Vadoza::encabezado(f).CmbTC->isEnabled());
    EXPECT_EQ(Vadoza::marco(f).estado.FNTC(), QStringLiteral("NC"));
    const int cuenta = Vadoza::marco(f).estado.IndiceCampo(QStringLiteral("CUENTA"));
    EXPECT_EQ(Vadoza::marco(f).estado.txtfields[std::size_t(cuenta)].Text, QStringLiteral("CF1"));
    EXPECT_FALSE(Vadoza::marco(f).estado.txtfields[std::size_t(cuenta)].Enabled);
    EXPECT_TRUE(validados.contains(QStringLiteral("CUENTA")));
    EXPECT_FALSE(Vadoza::lineas(f).SSTab1->isTabVisible(0));
    EXPECT_FALSE(Vadoza::lineas(f).SSTab1->isTabVisible(1));
    EXPECT_TRUE(Vadoza::lineas(f).SSTab1->isTabVisible(2));
    // Cancel is off and close is on: the desk is left by closing it, not by going back to a blank
    // document.
    EXPECT_FALSE(Vadoza::menus(f).UtilJix1->CancelarEnabled().CBool());
    EXPECT_TRUE(Vadoza::menus(f).UtilJix1->CerrarEnabled().CBool());
    EXPECT_TRUE(Vadoza::lineas(f).area.mNCDeBonos);
    EXPECT_EQ(picks, QStringList{QStringLiteral("tildes FECHARECEPCION")});

    const GrillaFlex &g = Vadoza::lineas(f).area.MSFlexGrid3;
    // Row 0 is the heading, rows 1 to 3 hold the three receptions and row 4 is the blank entry
    // row.
    ASSERT_EQ(g.Rows(), 5);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.TextMatrix(1, O::Detalle),
              QStringLiteral("Bonos Recepcionados para la Cuenta 4.1.1 en la Fecha: 08/03/2026"));
    // The free column carries the voucher number and its reception date joined by a bar, which
    // tells this line from row 1, the same voucher one day earlier.
    EXPECT_EQ(g.TextMatrix(2, O::Libre), QStringLiteral("1|09/03/2026"));
    EXPECT_EQ(g.TextMatrix(3, O::Cuenta), QStringLiteral("4.1.2"));
    // One reception of voucher 2 at 50. The cell is compared as an amount, so its number format
    // does not matter.
    EXPECT_EQ(ToziJix2::TextoAImporte(g.TextMatrix(3, O::ImporteSinIVA)).aDouble(), 50);
    EXPECT_TRUE(g.TextMatrix(4, O::Detalle).isEmpty());
}

TEST_F(DeskDeBonos, SinCuentaDeConsumidorFinalTerminaElPrograma)
{
    // The answer is queued before the load because the message comes up inside it.
    dialogos->responder(vbOK);
    cargar("NOHAY", QStringList{QStringLiteral("08/03/2026")});
    EXPECT_EQ(fin, 1);
    ASSERT_FALSE(dialogos->vistos().isEmpty());
    EXPECT_EQ(
        dialogos->vistos()[0].texto,
        QStringLiteral(
            "Debe configurar la cuenta a utilizar como Consumidor Final, Verifique la configuracion del "
            "sistema, solapa Vadoza, y vuelva a intentarlo..."));
    EXPECT_EQ(dialogos->vistos()[0].icono, vbInformation);
    EXPECT_EQ(dialogos->vistos()[0].titulo, QStringLiteral("Aviso al Operador!"));
    // The account is checked before the dates are asked for, so no pick is opened.
    EXPECT_TRUE(picks.isEmpty());
}

TEST_F(DeskDeBonos, FechasCanceladasDescarganElFormulario)
{
    cargar("CF1", std::nullopt);
    EXPECT_EQ(picks.size(), 1);
    // A cancelled pick goes through the form's unloading, seen here as one hide, and does not end
    // the program.
    EXPECT_EQ(ocultado, 1);
    EXPECT_EQ(fin, 0);
    EXPECT_TRUE(Vadoza::lineas(f).area.MSFlexGrid3.TextMatrix(1, O::Detalle).isEmpty());
}

} // namespace
