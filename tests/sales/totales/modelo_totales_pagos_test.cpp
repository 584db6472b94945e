// The totals dialog's payment totals, change label and default cash line, and its way out (accept
// and cancel) on the model, with the payment accounts and settings of this run's database. Hiding,
// the sales form's surcharge line and the quick entry are recorded.
#include "sales/totales/modelo_totales.h"

#include "db/db_dll.h"
#include "document/numeracion/ast_valores.h"
#include "platform/tozijix2.h"
#include "sales/totales/modmediosdepago.h"
#include "startup/ajustes_prueba.h"
#include "startup/carga_configuracion.h"
#include "startup/empresa.h"
#include "support/dialogos_prueba.h"
#include "util/globales.h"
#include "util/soporte.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace ModMediosDePago;
using Ventas::RefControl;

// The two colours the assertions compare with: Rojo is the background of a negative amount cell
// and of the label when it shows change, Blanco the background of a cell that is not negative and
// the text colour over either.
const ColorVB Rojo = ColorRGB(255, 0, 0);
const ColorVB Blanco = ColorRGB(255, 255, 255);

// Runs the real model but stops at its edges. Hide, AgregoRegargo and the two key handlers record
// the call and do not reach the base, so an accepted dialog only raises a counter and a confirmed
// quick entry adds no grid line. CampoValida is the exception: it records and then runs the real
// validation.
class ModeloPagos : public Ventas::ModeloTotales {
public:
    void Hide() override { ++ocultado; }
    void AgregoRegargo(const Moneda &ImporteTJT) override { recargos.push_back(ImporteTJT); }
    void TxtAux1_KeyPress(int &KeyAscii) override { rapidas << QStringLiteral("aux1:%1").arg(KeyAscii); }
    void TxtAux2_KeyPress(int &KeyAscii) override { rapidas << QStringLiteral("aux2:%1").arg(KeyAscii); }
    // What each validation saw: a field by its DataField, the cell editor as DataField=text.
    void CampoValida(const RefControl &c) override
    {
        // The index is used only for a Campo reference; for any other kind the cell editor is
        // read. The text is copied before the base runs, so the list keeps what validation was
        // given, whatever it writes afterwards.
        validados << (c.tipo == RefControl::Campo ? TxtFields[std::size_t(c.indice)].DataField
                                                  : txtEdit2.DataField + QLatin1Char('=') + txtEdit2.Text);
        // Pushed in the same call as validados, so equal positions in both lists, and their last()
        // entries, belong to one validation. It is read before the base call because a
        // recalculation there may replace the documents total.
        debitosAlValidar << TxtTot_Debitos();
        ModeloTotales::CampoValida(c);
    }

    // A counter rather than a flag, so a test can tell a dialog that stayed open (0) from one
    // hidden exactly once (1).
    int ocultado = 0;
    std::vector<Moneda> recargos;
    QStringList rapidas;
    QStringList validados;
    QStringList debitosAlValidar;
};

// Gives each test a model wired to two payment accounts: optional code 01 is cash (EF) and 02 a
// card (TJ). Lines name an account by that optional code, not by its CODIGO. Tests that need a
// different starting state build their own ModeloPagos and must repeat the grid set-up done here.
class PagosTotales : public prueba::ConAjustes {
protected:
    void SetUp() override
    {
        ConAjustes::SetUp();
        // Two decimals is what the expected texts such as 525,50 and 0,00 rest on; it has to be
        // set before any total is formatted.
        ModGlobal::gCantidadDecimales = QStringLiteral("2");
        // With condition 1 a net amount without a VAT rate is refused, as AlicuotasDeIVA shows; 5
        // and 7 would let it through.
        ModGlobal::gCondicionIvaEmpresa = 1;
        // The column is added only when the schema lacks it, since a second ALTER would fail, and
        // it must exist before the insert below names it.
        if (!db->ExisteCampoDB(QStringLiteral("MA_CUENTAS"), QStringLiteral("MedioDePago")))
            ejecutar(*db, QStringLiteral("ALTER TABLE MA_CUENTAS ADD MedioDePago varchar(4) NULL"));
        ejecutar(*db,
                 QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CodigoOpcional, MedioDePago, "
                                "TipoVista) VALUES ('11010001', 'Caja en pesos', '01', 'EF', NULL), "
                                "('11020001', 'Tarjeta Visa', '02', 'TJ', NULL)"));
        InicializaGridsMP(m.MSFlexGrid2, medidorFijo(100));
        m.mMedioDePagoContado = QStringLiteral("01");
        // With YaPaso true the documents total a test writes is the one used.
        // ContadoProponeLaCajaEnLaEntradaRapida sets it to false, and there the total comes from
        // pTotalCobrarComanda.
        m.YaPaso = true;
    }
    void TearDown() override
    {
        // This is a process-wide global, so it is put back to zero or the next test in the same
        // run would inherit the condition.
        ModGlobal::gCondicionIvaEmpresa = 0;
        ConAjustes::TearDown();
    }

    GrillaFlex &g() { return m.MSFlexGrid2; }
    // Payment lines {account, amount, notes, kind}; one empty row after them when vacia.
    void lineas(std::vector<std::array<const char *, 4>> filas, bool vacia = false)
    {
        // Row 0 is the header, so two lines with vacia give four rows and an empty list gives just
        // one. Only the account, amount, notes and kind columns are written here; a test that
        // needs a number or due date sets it afterwards.
        g().setRows(int(filas.size()) + 1 + (vacia ? 1 : 0));
        int r = 1;
        for (const auto &f : filas) {
            g().setTextMatrix(r, ColCpte, QString::fromUtf8(f[0]));
            g().setTextMatrix(r, ColImporte, QString::fromUtf8(f[1]));
            g().setTextMatrix(r, ColObservaciones, QString::fromUtf8(f[2]));
            g().setTextMatrix(r, ColMedioDePago, QString::fromUtf8(f[3]));
            ++r;
        }
    }
    // A totals field written as the operator leaves it (the engine's textoCampo would load the form).
    void campo(const char *DataField, const char *texto)
    {
        // The text is assigned straight to the field, so no validation or recalculation runs. at()
        // checks the bounds: an index outside the array throws instead of writing past its end.
        m.TxtFields.at(std::size_t(m.IndiceCampo(QString::fromLatin1(DataField)))).Text =
            QString::fromUtf8(texto);
    }
    QString celda(int r, int c) { return g().TextMatrix(r, c); }

    DialogosDePrueba dialogos;
    ModeloPagos m;
};

// ---- Payment totals ---------------------------------------------------------------------------------

TEST_F(PagosTotales, TotalesDeLasLineas)
{
    // The lines add 400 + 125.50 = 525.50, and the 25.50 surcharge is read from the notes after
    // the @. Collected exceeds the 500 of documents by exactly that surcharge, so the advance must
    // stay at 0,00. Amounts go in with a point and come back formatted with a comma.
    lineas({{"01", "400", "", "EF"}, {"02", "125.5", "@25.5", "TJ"}}, true);
    m.setTxtTot_Debitos(QStringLiteral("500"));
    campo("TOTAL", "500,00");
    m.ObtieneTotales(false);
    EXPECT_EQ(m.TxtTot_Cobrado(), QStringLiteral("525,50"));
    EXPECT_EQ(m.TxtImporteRecargo, QStringLiteral("25,50"));
    EXPECT_EQ(m.TxtAnticipo(), QStringLiteral("0,00"));
    EXPECT_EQ(m.TxtTot_Creditos(), QStringLiteral("0,00"));
    EXPECT_EQ(m.LBLTOTAL.Caption, QStringLiteral("Total :   525,50"));
    EXPECT_EQ(celda(1, ColImporte), QStringLiteral("400,00"));
    EXPECT_EQ(celda(2, ColImporte), QStringLiteral("125,50"));
    // The trailing empty row is formatted as well: a blank amount counts as zero and is rewritten
    // as 0,00.
    EXPECT_EQ(celda(3, ColImporte), QStringLiteral("0,00"));

    // Discounts granted count as collected; the advance is what exceeds the documents.
    lineas({{"01", "1000", "", ""}, {"01", "600", "", ""}});
    // 1000 + 600 in payments plus the 50 discount gives 1650 collected; less 1500 of documents,
    // 150 is left as the advance.
    m.setTxtTot_Descuentos(QStringLiteral("50"));
    m.setTxtTot_Debitos(QStringLiteral("1500"));
    m.ObtieneTotales(false);
    EXPECT_EQ(m.TxtTot_Cobrado(), QStringLiteral("1650,00"));
    EXPECT_EQ(m.TxtAnticipo(), QStringLiteral("150,00"));
}

TEST_F(PagosTotales, CadaImporteCuentaComoSeMuestra)
{
    struct Caso {
        std::vector<std::array<const char *, 4>> filas;
        const char *cobrado;
        std::vector<const char *> celdas;
    };
    const Caso casos[] = {
        // Rounded before adding: three lines showing 0,00 collect 0,00 (not 0,02).
        {{{"01", "0.005", "", ""}, {"01", "0.005", "", ""}, {"01", "0.005", "", ""}},
         "0,00",
         {"0,00", "0,00", "0,00"}},
        {{{"01", "10.004", "", ""}, {"01", "10.006", "", ""}}, "20,01", {"10,00", "10,01"}},
        // A word counts 0 and shows the formatted zero.
        {{{"01", "doce", "", ""}, {"01", "5", "", ""}}, "5,00", {"0,00", "5,00"}},
        // Only the header row.
        {{}, "0,00", {}},
    };
    for (const Caso &c : casos) {
        lineas(c.filas);
        // The model is shared by all the cases, so discount and documents are written again for
        // each one. An empty discount counts as zero, which leaves the collected total equal to
        // the lines alone.
        m.setTxtTot_Descuentos(QString());
        m.setTxtTot_Debitos(QStringLiteral("100"));
        m.ObtieneTotales(false);
        EXPECT_EQ(m.TxtTot_Cobrado(), QString::fromLatin1(c.cobrado));
        for (std::size_t i = 0; i < c.celdas.size(); ++i)
            EXPECT_EQ(celda(int(i) + 1, ColImporte), QString::fromLatin1(c.celdas[i])) << c.cobrado;
    }
    EXPECT_EQ(m.mTotalRetIVA, Moneda());
}

TEST_F(PagosTotales, RetencionesPorTipo)
{
    // The kind is matched without regard to case or surrounding blanks: " ri" and "RI" both go to
    // the VAT withholding, 10 + 5 = 15. The EF line must not reach any of the three withholding
    // totals.
    lineas({{"R1", "10", "", " ri"},
            {"R2", "20", "", "RB"},
            {"R3", "30", "", "RG"},
            {"01", "100", "", "EF"},
            {"R1", "5", "", "RI"}});
    // Seeded with a stale value to prove that the totals are rebuilt and not accumulated: the
    // result is 30, not 129. The second call, without an RG line, must bring it back to zero.
    m.mTotalRetGan = Moneda(99);
    m.ObtieneTotales(false);
    EXPECT_EQ(m.mTotalRetIVA, Moneda(15));
    EXPECT_EQ(m.mTotalRetIB, Moneda(20));
    EXPECT_EQ(m.mTotalRetGan, Moneda(30));
    lineas({{"01", "100", "", "EF"}});
    m.ObtieneTotales(false);
    EXPECT_EQ(m.mTotalRetGan, Moneda());
}

TEST_F(PagosTotales, LineaNegativaIgualALosComprobantesSeRechaza)
{
    m.setTxtTot_Debitos(QStringLiteral("1500"));
    // A negative line for the whole documents total, -1500 against 1500, cancels the payment and
    // is refused as a duplicate. The later -200 is a partial negative line and passes without a
    // message.
    lineas({{"01", "1500", "", ""}, {"01", "-1500", "", ""}});
    dialogos->responder(vbOK);
    bool rechazo = false;
    m.ObtieneTotalesConError(rechazo);
    EXPECT_TRUE(rechazo);
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Medios de pago incorrectos, verifique duplicados."));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso"));
    EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
    EXPECT_EQ(m.TxtTot_Cobrado(), QStringLiteral("0,00")); // the totals stay written

    lineas({{"01", "1500", "", ""}, {"01", "-200", "", ""}});
    // The flag is passed by reference, so it is cleared here; otherwise the true left by the first
    // call could be taken for the answer of the second.
    rechazo = false;
    m.ObtieneTotalesConError(rechazo);
    EXPECT_FALSE(rechazo);
    EXPECT_EQ(dialogos->vistos().size(), 1);
}

// ---- Change and the default cash line ---------------------------------------------------------------

TEST_F(PagosTotales, ContadoProponeLaCajaEnLaEntradaRapida)
{
    // On this first pass the documents total is taken from pTotalCobrarComanda, 750. Nothing is
    // paid yet, so the whole amount is proposed.
    m.YaPaso = false;
    m.pTotalCobrarComanda = Moneda(750);
    lineas({}, true);
    g().setRow(1);
    m.MediosPagoDefault();
    EXPECT_EQ(m.TxtAux1.Text, QStringLiteral("01"));
    EXPECT_EQ(m.LblDescAux.Caption, QStringLiteral("Caja en pesos"));
    EXPECT_EQ(m.TxtAux2.Text, QStringLiteral("750,00"));
    EXPECT_EQ(ToziJix2::TextoAImporte(m.TxtTot_Debitos()), Moneda(750));
    // The proposal lives only in the quick entry: the grid still has its header and one blank row,
    // and nothing counts as paid until the entry is confirmed.
    EXPECT_EQ(g().Rows(), 2);
    EXPECT_TRUE(celda(1, ColCpte).isEmpty());
    EXPECT_EQ(m.lblVuelto.Caption, QStringLiteral("Faltante: 750,00"));
    EXPECT_EQ(m.lblVuelto.BackColor, ColorVB(0));
    EXPECT_EQ(m.lblVuelto.ForeColor, Blanco);
}

TEST_F(PagosTotales, VueltoAgregaLaLineaDeCaja)
{
    // 900 paid against 750 leaves 150 of change. It is given as a new cash line of -150 below the
    // current row, which brings the collected total back down to 750,00.
    m.setTxtTot_Debitos(QStringLiteral("750"));
    lineas({{"02", "900", "", "TJ"}});
    g().setRow(1);
    m.MediosPagoDefault();
    ASSERT_EQ(g().Rows(), 3);
    EXPECT_EQ(g().Row(), 2);
    EXPECT_EQ(celda(2, ColCpte), QStringLiteral("01"));
    EXPECT_EQ(celda(2, ModMediosDePago::ColDescripcion), QStringLiteral("Caja en pesos"));
    EXPECT_TRUE(celda(2, ColCodBanco).isEmpty());
    EXPECT_EQ(ToziJix2::TextoAImporte(celda(2, ColImporte)), Moneda(-150));
    // The colour getters read the current cell, so the cell is selected before each check. This
    // moves the current row, and so comes after the check on Row().
    g().fijarCeldaActual(2, ColImporte);
    EXPECT_EQ(g().CellBackColor(), Rojo);
    EXPECT_EQ(g().CellForeColor(), Blanco);
    g().fijarCeldaActual(1, ColImporte);
    EXPECT_EQ(g().CellBackColor(), Blanco);
    EXPECT_EQ(m.lblVuelto.Caption, QStringLiteral("Su vuelto: 150,00"));
    EXPECT_EQ(m.lblVuelto.BackColor, Rojo);
    EXPECT_EQ(m.TxtTot_Cobrado(), QStringLiteral("750,00"));
    EXPECT_FALSE(m.mErrorValidacion);
}

TEST_F(PagosTotales, CajaBancariaLlevaElBancoDeSuChequera)
{
    // The digits per account level let the model split a code: with 1, 1, 2, 2 the account 110507
    // reads as 1-1-05-07, and the banks heading 1105 is its first three levels.
    const char *claves[] = {"Digitos_Capitulo", "Digitos_SubCapitulo", "Digitos_Rubro",
                            "Digitos_SubRubro", "Digitos_Cuenta",      "Digitos_SubCuenta"};
    const char *digitos[] = {"1", "1", "2", "2", "3", "4"};
    for (int i = 0; i < 6; ++i)
        fila(QString::fromLatin1(claves[i]), DB_Dll::SQLValue(Valor(QString::fromLatin1(digitos[i]))));
    // The value passed is an SQL literal, hence the inner quotes; the loop above gets them from
    // SQLValue.
    fila(QStringLiteral("TituloBancos"), QStringLiteral("'1105'"));
    // The view type is stored in lower case with a trailing blank, and the account must still be
    // treated as a bank account.
    ejecutar(*db, QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CodigoOpcional, MedioDePago, "
                                 "TipoVista) VALUES ('110507', 'Banco Siete cta cte', '07', 'CH', 'bc ')"));
    // The bank code comes from the chequebook whose CuentaBanco is the account of the change line.
    // Its left padding is part of the code and must reach the grid unchanged.
    ejecutar(*db,
             QStringLiteral("INSERT INTO V_TA_CTRL_CHEQUERAS (IdBanco, CuentaBanco, CuentaBancoDiferido, "
                            "Serie, Numero_Desde, Numero_Hasta) VALUES ('   7', '110507', '210507', 'A', 1, "
                            "100)"));
    m.mMedioDePagoContado = QStringLiteral("07");
    m.setTxtTot_Debitos(QStringLiteral("750"));
    lineas({{"02", "900", "", "TJ"}});
    g().setRow(1);
    m.MediosPagoDefault();
    ASSERT_EQ(g().Rows(), 3);
    EXPECT_EQ(celda(2, ModMediosDePago::ColDescripcion), QStringLiteral("Banco Siete cta cte"));
    EXPECT_EQ(celda(2, ColCodBanco), QStringLiteral("   7"));
}

TEST_F(PagosTotales, SinPropuesta)
{
    // Each case starts from the same grid and changes one condition through preparar, which runs
    // last so that it overrides the common set-up.
    struct Caso {
        const char *nombre;
        std::function<void(ModeloPagos &)> preparar;
        const char *etiqueta;
    };
    const Caso casos[] = {
        {"la fila siguiente tiene un pago", [](ModeloPagos &) {}, "Su vuelto: 150,00"},
        {"proveedores", [](ModeloPagos &f) { f.pEsProveedores = true; }, "Su vuelto: 150,00"},
        {"sin medio de contado", [](ModeloPagos &f) { f.mMedioDePagoContado = QStringLiteral("  "); },
         "Su vuelto: 150,00"},
        {"aceptando", [](ModeloPagos &f) { f.mAceptando = true; }, "antes"},
    };
    for (const Caso &c : casos) {
        ModeloPagos f;
        InicializaGridsMP(f.MSFlexGrid2, medidorFijo(100));
        f.mMedioDePagoContado = QStringLiteral("01");
        f.YaPaso = true;
        // The payments are 500 + 400 = 900, so 150 is overpaid in every case, yet no line may be
        // added. Three of the cases still refresh the label; while accepting, the method leaves
        // even the label as it was.
        f.setTxtTot_Debitos(QStringLiteral("750"));
        f.MSFlexGrid2.setRows(3);
        f.MSFlexGrid2.setTextMatrix(1, ColCpte, QStringLiteral("02"));
        f.MSFlexGrid2.setTextMatrix(1, ColImporte, QStringLiteral("500"));
        f.MSFlexGrid2.setTextMatrix(2, ColCpte, QStringLiteral("02"));
        f.MSFlexGrid2.setTextMatrix(2, ColImporte, QStringLiteral("400"));
        f.MSFlexGrid2.setRow(1);
        f.lblVuelto.Caption = QStringLiteral("antes");
        c.preparar(f);
        f.MediosPagoDefault();
        EXPECT_EQ(f.MSFlexGrid2.Rows(), 3) << c.nombre;
        EXPECT_TRUE(f.TxtAux1.Text.isEmpty()) << c.nombre;
        EXPECT_EQ(f.lblVuelto.Caption, QString::fromLatin1(c.etiqueta)) << c.nombre;
    }
}

TEST_F(PagosTotales, SaldoCero)
{
    // An exact payment is shown differently by the two methods: MediosPagoDefault writes the zero
    // as 0,00 on red, MuestraVuelto as a bare 0 on black. Whichever ran last decides what the
    // operator sees.
    m.setTxtTot_Debitos(QStringLiteral("750"));
    lineas({{"01", "750", "", "EF"}});
    g().setRow(1);
    m.MediosPagoDefault();
    EXPECT_EQ(g().Rows(), 2);
    EXPECT_EQ(m.lblVuelto.Caption, QStringLiteral("Su vuelto: 0,00"));
    EXPECT_EQ(m.lblVuelto.BackColor, Rojo);
    m.MuestraVuelto();
    EXPECT_EQ(m.lblVuelto.Caption, QStringLiteral("Su vuelto: 0"));
    EXPECT_EQ(m.lblVuelto.BackColor, ColorVB(0));
    EXPECT_EQ(m.lblVuelto.ForeColor, Blanco);
}

TEST_F(PagosTotales, MuestraVueltoFaltanteYVuelto)
{
    // The label follows documents less payments: 1000 - 400 is 600 missing, and 1000 - 1200 turns
    // into 200 of change. MuestraVuelto only reports, so the overpayment adds no line.
    m.setTxtTot_Debitos(QStringLiteral("1000"));
    lineas({{"01", "400", "", "EF"}});
    m.MuestraVuelto();
    EXPECT_EQ(m.lblVuelto.Caption, QStringLiteral("Faltante: 600,00"));
    EXPECT_EQ(m.lblVuelto.BackColor, ColorVB(0));
    lineas({{"01", "1200", "", "EF"}});
    m.MuestraVuelto();
    EXPECT_EQ(m.lblVuelto.Caption, QStringLiteral("Su vuelto: 200,00"));
    EXPECT_EQ(m.lblVuelto.BackColor, Rojo);
    EXPECT_EQ(g().Rows(), 2); // nothing proposed
}

TEST_F(PagosTotales, PintarImportesSeDetieneEnUnTextoNoNumerico)
{
    // Rows are painted from the top and the conversion throws at the word in row 2. Row 1 is
    // therefore already red, while row 3, although negative, is never reached.
    lineas({{"01", "-5", "", ""}, {"01", "x", "", ""}, {"01", "-7", "", ""}});
    EXPECT_THROW(m.PintarImportes(), ErrorVB);
    g().fijarCeldaActual(1, ColImporte);
    EXPECT_EQ(g().CellBackColor(), Rojo);
    g().fijarCeldaActual(3, ColImporte);
    EXPECT_NE(g().CellBackColor(), Rojo);
}

// A discount granted in its box counts once against the documents: the cash proposed is what is left
// after it, paying that leaves no change and no advance, and only a real overpayment gives change.
TEST_F(PagosTotales, ElDescuentoOtorgadoCuentaUnaVez)
{
    m.setTxtTot_Debitos(QStringLiteral("1000"));
    m.setTxtTot_Descuentos(QStringLiteral("50"));
    lineas({}, true);
    g().setRow(1);
    m.MediosPagoDefault();
    EXPECT_EQ(ToziJix2::TextoAImporte(m.TxtAux2.Text), Moneda(950));
    EXPECT_EQ(m.lblVuelto.Caption, QStringLiteral("Faltante: 950,00"));

    struct Caso {
        const char *efectivo;
        const char *etiqueta;
        int filas;
    };
    // With the 50 discount, 950 in cash settles the 1000 exactly and the grid keeps its two rows.
    // Cash of 1000 makes 1050, so a third row appears with -50. In both cases the collected total
    // ends at 1000,00.
    const Caso casos[] = {{"950", "Su vuelto: 0", 2}, {"1000", "Su vuelto: 50,00", 3}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.efectivo);
        lineas({{"01", c.efectivo, "", "EF"}});
        g().setRow(1);
        // The label is read before MediosPagoDefault runs, because that call would word a zero
        // balance as 0,00 and would add the change line that alters the balance.
        m.MuestraVuelto();
        EXPECT_EQ(m.lblVuelto.Caption, QString::fromLatin1(c.etiqueta));
        m.MediosPagoDefault();
        ASSERT_EQ(g().Rows(), c.filas);
        m.ObtieneTotales(false);
        EXPECT_EQ(m.TxtAnticipo(), QStringLiteral("0,00"));
        EXPECT_EQ(m.TxtTot_Cobrado(), QStringLiteral("1000,00"));
    }
    // The grid still holds the last case, cash of 1000, whose second row is the change line.
    EXPECT_EQ(ToziJix2::TextoAImporte(celda(2, ColImporte)), Moneda(-50));
}

// When the documents or the payment lines change outside a confirmed payment, the proposal still in
// the quick entry and the change lines follow the balance; what the operator typed stays.
TEST_F(PagosTotales, LaPropuestaSigueAlSaldo)
{
    // A 5 % discount typed after the cash was proposed: the proposal is the new total.
    lineas({}, true);
    g().setRow(1);
    m.setTxtTot_Debitos(QStringLiteral("1000"));
    m.MediosPagoDefault();
    ASSERT_EQ(m.TxtAux2.Text, QStringLiteral("1000,00"));
    m.setTxtTot_Debitos(QStringLiteral("950"));
    m.PropuestaSigueAlSaldo();
    EXPECT_EQ(m.TxtAux1.Text, QStringLiteral("01"));
    EXPECT_EQ(ToziJix2::TextoAImporte(m.TxtAux2.Text), Moneda(950));
    EXPECT_EQ(m.lblVuelto.Caption, QStringLiteral("Faltante: 950,00"));

    // An amount the operator typed is not replaced.
    m.TxtAux2.Text = QStringLiteral("500");
    m.setTxtTot_Debitos(QStringLiteral("900"));
    m.PropuestaSigueAlSaldo();
    EXPECT_EQ(m.TxtAux2.Text, QStringLiteral("500"));

    // Cash 1000 against 900 with its change line; the documents drop to 855: one change line, of 145.
    m.TxtAux1.Text.clear();
    m.TxtAux2.Text.clear();
    // The old change line of -100 balanced documents of 900. At 855 the change is 1000 - 855 =
    // 145, and the line has to be replaced: keeping the old one and adding another would leave
    // four rows.
    lineas({{"01", "1000", "", "EF"}, {"01", "-100", "", "EF"}});
    m.setTxtTot_Debitos(QStringLiteral("855"));
    m.PropuestaSigueAlSaldo();
    ASSERT_EQ(g().Rows(), 3);
    EXPECT_EQ(ToziJix2::TextoAImporte(celda(1, ColImporte)), Moneda(1000));
    EXPECT_EQ(ToziJix2::TextoAImporte(celda(2, ColImporte)), Moneda(-145));
    EXPECT_EQ(m.lblVuelto.Caption, QStringLiteral("Su vuelto: 145,00"));

    // The cash line deleted: its change goes with it, nothing is left as an advance, and the cash is
    // proposed again for the whole balance.
    int suprimir = 46;
    // The delete key acts on the current row, so the cash line is selected first. Its change line
    // has to go as well, or a negative payment would remain with nothing behind it.
    g().fijarCeldaActual(1, ColImporte);
    m.MSFlexGrid2_KeyDown(suprimir, 0);
    EXPECT_EQ(g().Rows(), 2);
    EXPECT_TRUE(celda(1, ColCpte).trimmed().isEmpty());
    EXPECT_EQ(m.TxtAnticipo(), QStringLiteral("0,00"));
    EXPECT_EQ(m.lblVuelto.Caption, QStringLiteral("Faltante: 855,00"));
    EXPECT_EQ(m.TxtAux1.Text, QStringLiteral("01"));
    EXPECT_EQ(ToziJix2::TextoAImporte(m.TxtAux2.Text), Moneda(855));

    // A real overpayment whose change line the operator deletes: what was overpaid is the advance to
    // generate, and the change line is not given again.
    m.TxtAux1.Text.clear();
    m.TxtAux2.Text.clear();
    // Here the deleted row is the change line itself. The 1000 in cash stays against 855, and the
    // 145 difference moves to the advance instead of returning as a new line.
    lineas({{"01", "1000", "", "EF"}, {"01", "-145", "", "EF"}});
    g().fijarCeldaActual(2, ColImporte);
    m.MSFlexGrid2_KeyDown(suprimir, 0);
    EXPECT_EQ(ToziJix2::TextoAImporte(celda(1, ColImporte)), Moneda(1000));
    EXPECT_EQ(ToziJix2::TextoAImporte(m.TxtAnticipo()), Moneda(145));
    // Blank rows may remain below the cash line, but none may carry an account. If the grid has
    // only two rows, the loop has nothing to check.
    for (int r = 2; r < g().Rows(); ++r)
        EXPECT_TRUE(celda(r, ColCpte).trimmed().isEmpty()) << r;
    EXPECT_TRUE(m.TxtAux2.Text.isEmpty());
}

// A supplier document, or one whose dialog proposes no payments, gains no proposal.
TEST_F(PagosTotales, SinPagosPropuestosNadaSigueAlSaldo)
{
    // The one flag drives both settings in opposite directions: true is a supplier with the
    // payments tab visible, false a customer with it hidden. Each pass therefore has a single
    // reason for proposing nothing.
    for (const bool proveedor : {true, false}) {
        SCOPED_TRACE(proveedor);
        ModeloPagos f;
        InicializaGridsMP(f.MSFlexGrid2, medidorFijo(100));
        f.mMedioDePagoContado = QStringLiteral("01");
        f.YaPaso = true;
        f.pEsProveedores = proveedor;
        f.SSTab1TabVisible(1, proveedor);
        f.setTxtTot_Debitos(QStringLiteral("900"));
        f.MSFlexGrid2.setRows(3);
        f.MSFlexGrid2.setTextMatrix(1, ColCpte, QStringLiteral("01"));
        f.MSFlexGrid2.setTextMatrix(1, ColImporte, QStringLiteral("1000"));
        f.MSFlexGrid2.setTextMatrix(2, ColCpte, QStringLiteral("01"));
        // This change line is out of step on purpose: 1000 against 900 would call for -100.
        // Finding it still at -50 shows that the lines were not touched.
        f.MSFlexGrid2.setTextMatrix(2, ColImporte, QStringLiteral("-50"));
        f.lblVuelto.Caption = QStringLiteral("antes");
        f.PropuestaSigueAlSaldo();
        EXPECT_EQ(f.MSFlexGrid2.Rows(), 3);
        EXPECT_EQ(ToziJix2::TextoAImporte(f.MSFlexGrid2.TextMatrix(2, ColImporte)), Moneda(-50));
        EXPECT_TRUE(f.TxtAux1.Text.isEmpty());
        EXPECT_EQ(f.lblVuelto.Caption, QStringLiteral("antes"));

        // Without payments the whole 900 is due, the situation in which cash is normally proposed;
        // the quick entry must stay empty all the same.
        f.MSFlexGrid2.setRows(2);
        f.MSFlexGrid2.setTextMatrix(1, ColCpte, QString());
        f.MSFlexGrid2.setTextMatrix(1, ColImporte, QString());
        f.PropuestaSigueAlSaldo();
        EXPECT_TRUE(f.TxtAux1.Text.isEmpty());
        EXPECT_TRUE(f.TxtAux2.Text.isEmpty());
    }
}

// ---- Accepting and cancelling -------------------------------------------------------------------

TEST_F(PagosTotales, AlicuotasDeIVA)
{
    struct Caso {
        int condicion;
        const char *neto;
        const char *alicuota;
        bool valido;
    };
    // Only the first case is refused. It takes all three conditions together: a company condition
    // that requires the rate, a net amount other than zero, and a rate of zero. Each later row
    // lifts just one of them.
    const Caso casos[] = {{1, "100,00", "0", false},
                          {5, "100,00", "0", true},
                          {7, "100,00", "0", true},
                          {1, "0,00", "0", true},
                          {1, "100,00", "21", true}};
    for (const Caso &c : casos) {
        ModGlobal::gCondicionIvaEmpresa = std::int16_t(c.condicion);
        campo("NetoGravado", c.neto);
        campo("AlicIva", c.alicuota);
        EXPECT_EQ(m.ValidaAlicuotasIVA(), c.valido) << c.condicion << " " << c.neto << " " << c.alicuota;
    }

    // A supplier document: no discount is validated (and recomputed) before the check.
    ModGlobal::gCondicionIvaEmpresa = 1;
    m.pEsProveedores = true;
    // The net amount is still 100,00 from the last case, so clearing the rate is enough to make
    // the check fail.
    campo("AlicIva", "0");
    dialogos->responder(vbOK);
    m.CmdAceptar_Click();
    EXPECT_EQ(dialogos->ultimo().texto,
              QString::fromUtf8("Datos no válidos, no puede haber neto gravado sin alícuotas de iva"));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al Usuario"));
    EXPECT_EQ(dialogos->ultimo().icono, vbInformation);
    EXPECT_FALSE(m.pAcepto);
    // The flag must be lowered on a refusal too: while it is set, MediosPagoDefault does nothing,
    // and the dialog that stays open would stop proposing cash and change.
    EXPECT_FALSE(m.mAceptando);
    EXPECT_EQ(m.ocultado, 0);
}

TEST_F(PagosTotales, CampoRechazadoDejaElDialogoAbierto)
{
    const QString clave = QStringLiteral("ImprimeRecibo_") + ToziJix2::NombreEjecutable();
    lineas({{"01", "100", "", "EF"}});
    m.SSTab1Tab = 1;
    m.ChkImprimeCobranza = 1;
    m.pEsProveedores = true; // no discount validation, whose recalculation would rewrite TOTAL
    campo("TOTAL", "abc");
    dialogos->responder(vbOK);
    m.CmdAceptar_Click();
    ASSERT_FALSE(dialogos->vistos().isEmpty());
    EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
    EXPECT_FALSE(m.pAcepto);
    EXPECT_FALSE(m.mAceptando);
    EXPECT_EQ(m.ocultado, 0);
    EXPECT_EQ(ModGlobal::Cfg(clave).trimmed(), QString()) << "the tick is not stored";
}

TEST_F(PagosTotales, FilaSinCuentaNoSeValida)
{
    // Row 1 has an amount and a number but no account, so none of its cells may be validated; its
    // zzz would show up in the list otherwise. Only row 2 contributes, in the order account,
    // number, amount and due date.
    lineas({{"", "99", "", ""}, {"01", "100", "", "EF"}});
    g().setTextMatrix(1, ColNumero, QStringLiteral("zzz"));
    g().setTextMatrix(2, ColNumero, QStringLiteral("123"));
    g().setTextMatrix(2, ColVencimiento, QStringLiteral("01/02/2027"));
    EXPECT_TRUE(m.DatosValidos());
    QStringList celdas;
    // Validation also passes through the totals fields; the prefix keeps only the entries that
    // came from the payments grid.
    for (const QString &v : m.validados)
        if (v.startsWith(QStringLiteral("MP_")))
            celdas << v;
    EXPECT_EQ(celdas,
              (QStringList{QStringLiteral("MP_Cuenta=01"), QStringLiteral("MP_Comprobante=123"),
                           QStringLiteral("MP_Importe=100"), QStringLiteral("MP_Vencimiento=01/02/2027")}));
    EXPECT_EQ(g().Row(), 2);
}

TEST_F(PagosTotales, AceptadoCopiaLosCamposYSeOculta)
{
    lineas({{"01", "1210", "", "EF"}});
    m.setTxtTot_Debitos(QStringLiteral("1210"));
    m.SSTab1Tab = 1;
    m.ChkImprimeCobranza = 1;
    campo("Parcial", "1000,00");
    campo("SubTOTAL", "1000,00");
    campo("NetoGravado", "1000,00");
    campo("AlicIva", "21");
    campo("ImporteIVA", "210,00");
    campo("TOTAL", "1210,00");
    campo("PorcentDescuento", "12,5");
    m.mAntPorcentDescuento = QStringLiteral("12,5");
    const Moneda maximo = ModGlobal::gMaxDto;
    // The discount limit is a global. It is raised so that 12.5 is allowed and put back below; the
    // EXPECT checks in between do not leave the test when they fail, so the restoring line is
    // still reached.
    ModGlobal::gMaxDto = Moneda(50);
    m.CmdAceptar_Click();
    EXPECT_TRUE(m.pAcepto);
    EXPECT_TRUE(m.pImprimirRecibo);
    EXPECT_TRUE(m.pCargoMediosDePago);
    EXPECT_FALSE(m.mAceptando);
    EXPECT_EQ(m.ocultado, 1);
    EXPECT_EQ(m.pAlicIVA, m.textoDeCampo(QStringLiteral("AlicIva")));
    EXPECT_DOUBLE_EQ(m.pDescuento, 12.5);
    EXPECT_EQ(m.pTotal, Moneda(1210));
    EXPECT_EQ(m.pNetoGravado, Moneda(1000));
    EXPECT_EQ(m.pImporteIVA, Moneda(210));
    EXPECT_TRUE(m.recargos.empty());
    ModGlobal::gMaxDto = maximo;

    // The tick was for that document: the next dialog starts from the setting (none: unticked).
    EXPECT_EQ(ModGlobal::Cfg(QStringLiteral("ImprimeRecibo_") + ToziJix2::NombreEjecutable()).trimmed(),
              QString());
    // A new model reads the setting in InicializaGrids. Accepting stored nothing, so the tick does
    // not carry over to the next document.
    ModeloPagos siguiente;
    siguiente.InicializaGrids();
    EXPECT_EQ(siguiente.ChkImprimeCobranza, 0);
}

TEST_F(PagosTotales, DesdeLaSolapaDeTotalesPasaDosVecesALosPagos)
{
    lineas({{"01", "100", "", "EF"}});
    m.setTxtTot_Debitos(QStringLiteral("100"));
    m.ChkImprimeCobranza = 1;
    // Accepting from the totals tab moves to the payments tab and leaves the dialog open for the
    // first two presses; the third one hides it, even though the tab is set back to 0 each time.
    for (int vez = 1; vez <= 3; ++vez) {
        m.SSTab1Tab = 0; // the operator is back on the totals tab
        // Put in again before each press, to show that accepting clears these totals every time
        // and not just on the first pass.
        m.mTotalRetIVA = m.mTotalRetIB = m.mTotalRetGan = m.mTotalDescuentos = Moneda(5);
        m.CmdAceptar_Click();
        EXPECT_EQ(m.SSTab1Tab, 1) << vez;
        EXPECT_EQ(m.mTotalRetIVA + m.mTotalRetIB + m.mTotalRetGan + m.mTotalDescuentos, Moneda()) << vez;
        EXPECT_FALSE(m.pImprimirRecibo) << vez;
        // The flag is already true on the presses that leave the dialog open, so pAcepto alone
        // does not tell that it was closed.
        EXPECT_TRUE(m.pAcepto) << vez;
        EXPECT_EQ(m.ocultado, vez == 3 ? 1 : 0) << vez;
    }

    ModeloPagos otro;
    InicializaGridsMP(otro.MSFlexGrid2, medidorFijo(100));
    otro.CmdAceptar_Click();
    EXPECT_TRUE(otro.pAcepto);
    EXPECT_EQ(otro.ocultado, 0);
    // Set by hand so that cancelling has something to undo: it must withdraw both the acceptance
    // and the receipt, and it hides the dialog at the first press.
    otro.pImprimirRecibo = true;
    otro.cmdCancelar_Click();
    EXPECT_FALSE(otro.pAcepto);
    EXPECT_FALSE(otro.pImprimirRecibo);
    EXPECT_EQ(otro.ocultado, 1);
}

// On the payments tab without any payment, F2 keeps the dialog open twice and each time says what is
// missing and what to do: the presses left; on a cash ticket or invoice, which the save never stores
// without payments, how to sell on account instead, with no press offered.
TEST_F(PagosTotales, EnLosPagosSinCobrosDiceQueFalta)
{
    const struct {
        bool contado, obligatorios;
        QStringList esperados;
    } casos[] = {
        {false, false, {QStringLiteral("pulse [F2] 2 veces más"), QStringLiteral("pulse [F2] una vez más")}},
        {true, false, {QStringLiteral("pulse [F2] 2 veces más"), QStringLiteral("pulse [F2] una vez más")}},
        {true, true, {QStringLiteral("CTA.CTE. 30 DIAS"), QStringLiteral("no se graban sin pagos")}},
    };
    // There are two expected texts per case, read with vez - 1, because the third press shows no
    // message and simply closes, also when payments are mandatory.
    for (const auto &c : casos) {
        SCOPED_TRACE(std::to_string(c.contado) + std::to_string(c.obligatorios));
        ModeloPagos f;
        InicializaGridsMP(f.MSFlexGrid2, medidorFijo(100));
        f.pEsFacturaContado = c.contado;
        f.pPagosObligatorios = c.obligatorios;
        for (int vez = 1; vez <= 3; ++vez) {
            f.SSTab1Tab = 1;
            // The recorder is shared by all the cases, so messages are counted from this point and
            // not from zero.
            const qsizetype antes = dialogos->vistos().size();
            if (vez < 3)
                dialogos->responder(vbOK);
            f.CmdAceptar_Click();
            if (vez < 3) {
                ASSERT_EQ(dialogos->vistos().size(), antes + 1) << vez;
                const QString texto = dialogos->ultimo().texto;
                EXPECT_TRUE(texto.contains(c.esperados[vez - 1])) << texto.toStdString();
                // The inequality covers both directions: the text must name the key when payments
                // are optional and must not name it when they are mandatory.
                EXPECT_NE(texto.contains(QStringLiteral("[F2]")), c.obligatorios) << texto.toStdString();
                EXPECT_EQ(f.ocultado, 0) << vez;
            } else {
                EXPECT_EQ(dialogos->vistos().size(), antes);
                EXPECT_EQ(f.ocultado, 1);
            }
        }
    }
}

TEST_F(PagosTotales, RecargoDeTarjetaCobrado)
{
    // The card line of 1050 already includes the surcharge of 50 given in the notes. Accepting
    // passes that 50 to the sales form, and the documents rise from 1000 to 1050 to match.
    lineas({{"02", "1050", "@50", "TJ"}});
    m.pEsProveedores = true; // the documents stay as given until the surcharge's own recalculation
    m.setTxtTot_Debitos(QStringLiteral("1000"));
    campo("TOTAL", "1000,00");
    m.SSTab1Tab = 1;
    m.CmdAceptar_Click();
    ASSERT_EQ(m.recargos.size(), 1u);
    EXPECT_EQ(m.recargos[0], Moneda(50));
    // The discount is validated again once the surcharge is among the documents (its recalculation
    // then takes the documents from the sales form's new total).
    EXPECT_EQ(m.validados.last(), QStringLiteral("PorcentDescuento"));
    EXPECT_EQ(ToziJix2::TextoAImporte(m.debitosAlValidar.last()), Moneda(1050));
    // The surcharge is emptied once it has been handed over, so it is no longer pending when the
    // dialog closes.
    EXPECT_TRUE(m.TxtImporteRecargo.isEmpty());
    EXPECT_TRUE(m.pAcepto);
    EXPECT_EQ(m.ocultado, 1);
}

TEST_F(PagosTotales, SinCobrosSeConfirmaLaEntradaRapida)
{
    struct Caso {
        const char *aux1;
        const char *aux2;
        QStringList rapidas;
    };
    // Key 13 is Enter. The account is confirmed before the amount; without an amount only the
    // account gets the key, and without an account neither does, even if an amount was typed.
    const Caso casos[] = {{"01", "100", {QStringLiteral("aux1:13"), QStringLiteral("aux2:13")}},
                          {"01", "", {QStringLiteral("aux1:13")}},
                          {"", "100", {}}};
    for (const Caso &c : casos) {
        ModeloPagos f;
        InicializaGridsMP(f.MSFlexGrid2, medidorFijo(100));
        f.TxtAux1.Text = QString::fromLatin1(c.aux1);
        f.TxtAux2.Text = QString::fromLatin1(c.aux2);
        f.CmdAceptar_Click();
        EXPECT_EQ(f.rapidas, c.rapidas) << c.aux1 << "/" << c.aux2;
    }
}

} // namespace
