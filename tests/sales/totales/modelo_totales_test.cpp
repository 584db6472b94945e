// The totals dialog's window state without widgets, on the database of this run's engine: the load
// set-up by case, the tab switch, the payment shortcuts, the label highlighting, the payment grid's
// layout and the fixed-asset account query.
#include "sales/totales/modelo_totales.h"

#include "db/db_dll.h"
#include "platform/tozijix2.h"
#include "sales/totales/modmediosdepago.h"
#include "startup/ajustes_prueba.h"
#include "startup/empresa.h"
#include "support/dialogos_prueba.h"
#include "support/log_errores_prueba.h"
#include "util/formato.h"
#include "util/globales.h"
#include "util/soporte.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Ventas::ModeloTotales;

// The model with the routines of other commands observed: the calculation, the default payment line,
// the quick entry.
class ModeloObservado : public ModeloTotales {
public:
    // Records both flags before the base calculation runs, so a call is logged even when
    // calcularDeVerdad is false. In that case nothing else happens, and amounts written by the
    // caller stay as they were for the test to read.
    void CalcularTotales(bool CalcularIVA, bool ReCalcularNeto) override
    {
        calculos.push_back({CalcularIVA, ReCalcularNeto});
        if (calcularDeVerdad)
            ModeloTotales::CalcularTotales(CalcularIVA, ReCalcularNeto);
    }
    // Counts the call and leaves the base routine out, so a load under test adds no default
    // payment line of its own.
    void MediosPagoDefault() override { ++mediosPagoDefault; }
    // Stores the text that TxtAux1 holds at the moment of the call next to the key. A later
    // shortcut overwrites that text, so the order in which it is filled and the key sent can only
    // be checked from this list.
    void TxtAux1_KeyPress(int &KeyAscii) override { teclasAux1.push_back({TxtAux1.Text, KeyAscii}); }

    bool calcularDeVerdad = true;
    std::vector<std::pair<bool, bool>> calculos;
    int mediosPagoDefault = 0;
    std::vector<std::pair<QString, int>> teclasAux1;
};

// Base for the tests that need settings and accounts in the database. GoogleTest builds a new
// fixture for each test, so no load state or recorded call carries over from one test to the next.
class ModeloTotalesTest : public prueba::ConAjustes {
protected:
    // The base set-up has to come first, because the column check and the ALTER below already use
    // the database. The number of decimals is a global, so it is written again for each test.
    void SetUp() override
    {
        ConAjustes::SetUp();
        ModGlobal::gCantidadDecimales = QStringLiteral("2");
        DB_Dll &d = gDB_Dll();
        // The payment kind of an account comes with the payment-kinds schema; until it is here the
        // fixture adds the column.
        if (!d.ExisteCampoDB(QStringLiteral("MA_CUENTAS"), QStringLiteral("MedioDePago")))
            ejecutar(*db, QStringLiteral("ALTER TABLE MA_CUENTAS ADD MedioDePago varchar(4) NULL"));
    }

    // Writes one setting row, with the value quoted by SQLValue. The tests call it before the
    // load, which is when the model reads its settings.
    void ajuste(const QString &clave, const QString &valor) { fila(clave, DB_Dll::SQLValue(Valor(valor))); }
    // Inserts one account. A null opcional is stored as SQL NULL, which is how a test makes an
    // account without a short code. The test is isNull, so an empty but non-null string would go
    // through SQLValue instead.
    void cuenta(const QString &codigo, const QString &descripcion, const QString &opcional,
                const QString &medio = QStringLiteral("EF"))
    {
        ejecutar(*db,
                 QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CodigoOpcional, MedioDePago) "
                                "VALUES (%1, %2, %3, %4)")
                     .arg(DB_Dll::SQLValue(Valor(codigo)), DB_Dll::SQLValue(Valor(descripcion)),
                          opcional.isNull() ? QStringLiteral("NULL") : DB_Dll::SQLValue(Valor(opcional)),
                          DB_Dll::SQLValue(Valor(medio))));
    }

    DialogosDePrueba dialogos;
    // Built with the fixture, before SetUp runs. That works because the set-up under test starts
    // with asegurarCarga or the first control touched, not with construction.
    ModeloObservado f;
};

// ---- The set-up by case -------------------------------------------------------------------------

struct CasoCarga {
    // Becomes the last part of the test's name, so it must be unique in the table and use only
    // letters, digits and underscores.
    const char *nombre;
    // Pairs of key and value inserted before the load; an empty list leaves the model with no
    // settings from the case.
    std::vector<std::pair<const char *, const char *>> ajustes;
    int condicionEmpresa;
    // Sets what the caller of the dialog would hand over. It runs before the load, so a value
    // written here can still be changed by it.
    std::function<void(ModeloTotales &)> entradas;
    // Runs after the load and takes the model as const, so it can only read the outcome.
    std::function<void(const ModeloTotales &)> comprobar;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name on a failure.
// Without it the parameter would be shown as raw bytes.
void PrintTo(const CasoCarga &c, std::ostream *os)
{
    *os << c.nombre;
}

// The pointer is dereferenced at once, so campo must be a field name the model knows.
bool visible(const ModeloTotales &f, const char *campo)
{
    return f.propiedades(QString::fromLatin1(campo))->Visible;
}
bool bloqueado(const ModeloTotales &f, const char *campo)
{
    return f.propiedades(QString::fromLatin1(campo))->Locked;
}

// The table is a static inside a function, so it is built on first use and does not depend on the
// initialisation order of other globals. The lambdas capture nothing, so the copies GoogleTest
// makes of the cases stay valid.
const std::vector<CasoCarga> &casosCarga()
{
    static const std::vector<CasoCarga> c{
        {"ClienteCondicion1SinRecargo",
         {{"PIVARec", "10.5"}},
         1,
         [](ModeloTotales &f) { f.pCondicionIVA = QStringLiteral("1"); },
         [](const ModeloTotales &f) { EXPECT_EQ(f.pAlicIVARec, QStringLiteral("0")); }},
        {"ClienteCondicion6ConservaElRecargo",
         {{"PIVARec", "10.5"}},
         1,
         [](ModeloTotales &f) { f.pCondicionIVA = QStringLiteral(" 6 "); },
         [](const ModeloTotales &f) { EXPECT_EQ(f.pAlicIVARec, QStringLiteral("10.5")); }},
        {"EmpresaCondicion7AnulaAmbasTasas",
         {{"PIVARec", "10.5"}, {"PIVA", "21"}},
         7,
         [](ModeloTotales &f) {
             // The client's condition is 2 and both rates have a non-zero source, 21 from the
             // caller and 10.5 from PIVARec. The two zeros expected below therefore show the
             // effect of the company's condition 7.
             f.pCondicionIVA = QStringLiteral("2");
             f.pAlicIVA = QStringLiteral("21");
         },
         [](const ModeloTotales &f) {
             EXPECT_EQ(f.pAlicIVA, QStringLiteral("0"));
             EXPECT_EQ(f.pAlicIVARec, QStringLiteral("0"));
         }},
        {"TasaVaciaTomaElAjuste",
         {{"PIVA", "27"}},
         1,
         [](ModeloTotales &f) { f.pAlicIVA = QString(); },
         [](const ModeloTotales &f) { EXPECT_EQ(f.pAlicIVA, QStringLiteral("27")); }},
        {"Tasa21Queda",
         {{"PIVA", "27"}},
         1,
         [](ModeloTotales &f) { f.pAlicIVA = QStringLiteral("21"); },
         [](const ModeloTotales &f) { EXPECT_EQ(f.pAlicIVA, QStringLiteral("21")); }},
        {"Proveedor",
         {},
         1,
         [](ModeloTotales &f) {
             f.pEsProveedores = true;
             // Ticked before the load so that the 0 expected afterwards proves a reset and not
             // just an initial value.
             f.setChkNoPasarACosto(1);
         },
         [](const ModeloTotales &f) {
             EXPECT_TRUE(f.CmdCargaPercepcionesVisible);
             EXPECT_TRUE(f.ChkNoPasarACostoVisible);
             EXPECT_EQ(f.ChkNoPasarACosto(), 0);
             EXPECT_TRUE(f.Frame1Visible);
             EXPECT_FALSE(f.lblVuelto.Visible);
             // For a supplier these amounts can be typed in, while ImpIVA3 and ITC below stay
             // locked. The field name is streamed into the message because one failing line covers
             // eleven fields.
             for (const char *campo :
                  {"ImporteIVA", "ImpIVARec", "ImpIVA2", "ImpuestoInt", "NetoGravado", "NetoNoGravado",
                   "PercepIVA", "PercepIb", "SubServicios", "SubArticulos", "SubOtrosConceptos"})
                 EXPECT_FALSE(bloqueado(f, campo)) << campo;
             EXPECT_TRUE(bloqueado(f, "ImpIVA3"));
             EXPECT_TRUE(bloqueado(f, "ITC"));
             EXPECT_TRUE(f.campoHabilitado(QStringLiteral("Parcial")));
         }},
        {"ClienteTasasAdicionalesSoloConIVA",
         {},
         1,
         [](ModeloTotales &f) {
             // Only rate 2 gets an amount and a percentage. Rate 3 is left alone so that the case
             // shows both outcomes: the row of rate 2 with its label 21 visible, the row of rate 3
             // hidden.
             f.pImporteIVA2 = Moneda(5);
             f.pAlicIVA2 = QStringLiteral("10.5");
         },
         [](const ModeloTotales &f) {
             // The calculation recomputes the VAT at rate 2 from a zero base: the rows follow the
             // amount the engine handed.
             EXPECT_TRUE(visible(f, "AlicIVA2"));
             EXPECT_TRUE(visible(f, "ImpIVA2"));
             EXPECT_TRUE(f.lblTotalesVisible[21]);
             EXPECT_FALSE(visible(f, "AlicIVA3"));
             EXPECT_FALSE(visible(f, "ImpIVA3"));
             EXPECT_FALSE(f.lblTotalesVisible[2]);
             // From here on the client gets the opposite of the supplier case: no perceptions
             // button, no Frame1, a locked net amount and a disabled Parcial.
             EXPECT_FALSE(f.CmdCargaPercepcionesVisible);
             EXPECT_FALSE(f.Frame1Visible);
             EXPECT_TRUE(bloqueado(f, "NetoGravado"));
             EXPECT_FALSE(f.campoHabilitado(QStringLiteral("Parcial")));
             EXPECT_FALSE(visible(f, "PorcentDescuento1"));
         }},
        {"DescuentoDiferencialPorSolapa",
         {{"UsaDescuentoDiferencialPorSolapa", "si"}},
         1,
         [](ModeloTotales &) {},
         [](const ModeloTotales &f) {
             // These fields depend on the setting: the client case above, which has no such row,
             // expects PorcentDescuento1 to be hidden.
             for (const char *campo : {"PorcentDescuento1", "PorcentDescuento2", "PorcentDescuento3",
                                       "ImpDescuento1", "ImpDescuento2", "ImpDescuento3"})
                 EXPECT_TRUE(visible(f, campo)) << campo;
             EXPECT_TRUE(f.lblPorcDtoVisible[0] && f.lblPorcDtoVisible[1] && f.lblPorcDtoVisible[2]);
         }},
        {"TasaDiferencialOcultaLasTasas",
         {},
         1,
         [](ModeloTotales &f) { f.pTieneTasaIVADiferencial = true; },
         [](const ModeloTotales &f) {
             EXPECT_FALSE(visible(f, "AlicIva"));
             EXPECT_FALSE(visible(f, "AlicIVARec"));
         }},
    };
    return c;
}

class CasoDeCarga : public ModeloTotalesTest, public ::testing::WithParamInterface<CasoCarga> {};

// The order matters: settings, company condition and inputs all have to be in place before
// asegurarCarga, since the load does not run a second time to pick up later changes.
TEST_P(CasoDeCarga, Deja)
{
    const CasoCarga &c = GetParam();
    for (const auto &[clave, valor] : c.ajustes)
        ajuste(QString::fromLatin1(clave), QString::fromLatin1(valor));
    // A global, written for every case so that the 7 of one case does not reach the next.
    ModGlobal::gCondicionIvaEmpresa = std::int16_t(c.condicionEmpresa);
    c.entradas(f);
    f.asegurarCarga();
    c.comprobar(f);
}

INSTANTIATE_TEST_SUITE_P(Casos, CasoDeCarga, ::testing::ValuesIn(casosCarga()),
                         [](const ::testing::TestParamInfo<CasoCarga> &i) {
                             return std::string(i.param.nombre);
                         });

// The load runs once, however many controls the engine touches, and takes the engine's amounts only
// when no calculation took them before.
TEST_F(ModeloTotalesTest, LaCargaCorreUnaVezYRespetaLaFotoTomada)
{
    f.pParcial = Moneda(100);
    f.TomaInstantanea();
    // The snapshot took 100, and the amount then drops to 80. If the load took its own snapshot,
    // mParcialInicial would end at 80 instead of 100.
    f.pParcial = Moneda(80);
    // This call and the two after it each touch the model without asking for the load explicitly.
    // A single {true, true} entry in calculos shows that together they ran it once.
    f.habilitarCampo(QStringLiteral("AlicIva"), false);
    f.textoCampo(QStringLiteral("AlicIva"), QStringLiteral("21"));
    f.InicializaGrids();
    EXPECT_EQ(f.calculos, (std::vector<std::pair<bool, bool>>{{true, true}}));
    EXPECT_EQ(f.mParcialInicial, Moneda(100));
}

// ---- Tabs ----------------------------------------------------------------------------------------

TEST_F(ModeloTotalesTest, SinMediosDePagoQuedaEnTotales)
{
    f.pNoHabilitarMediosDePago = true;
    f.asegurarCarga();
    EXPECT_FALSE(f.SSTab1TabVisible(1));
    EXPECT_EQ(f.SSTab1Tab, 0);
    EXPECT_EQ(f.Caption, QStringLiteral("Totales"));
    EXPECT_EQ(f.mediosPagoDefault, 0);
    EXPECT_EQ(f.focosPedidos.constLast(), QStringLiteral("txtfields(1)"));
}

TEST_F(ModeloTotalesTest, ContadoSinMediosDePagoProponeElPago)
{
    // With the payment tab disabled a cash invoice still gets its default payment line, one call,
    // but the dialog stays on tab 0.
    f.pNoHabilitarMediosDePago = true;
    f.pEsFacturaContado = true;
    f.asegurarCarga();
    EXPECT_EQ(f.mediosPagoDefault, 1);
    EXPECT_EQ(f.SSTab1Tab, 0);
}

TEST_F(ModeloTotalesTest, ContadoAbreEnMediosDePago)
{
    f.pEsFacturaContado = true;
    f.asegurarCarga();
    EXPECT_EQ(f.SSTab1Tab, 1);
    EXPECT_EQ(f.Caption, QStringLiteral("Totales - Carga de Medios de Pago"));
    // The two entry boxes take the first places in the tab order, which goes with the focus
    // request on TxtAux1 below.
    EXPECT_EQ(f.TxtAux1.TabIndex, 0);
    EXPECT_EQ(f.TxtAux2.TabIndex, 1);
    EXPECT_EQ(f.lblVuelto.BackColor, 0);
    EXPECT_EQ(f.lblVuelto.ForeColor, ColorRGB(255, 255, 255));
    EXPECT_EQ(f.mediosPagoDefault, 1);
    EXPECT_EQ(f.focosPedidos.constLast(), QStringLiteral("TxtAux1"));
    EXPECT_FALSE(f.pCargoMediosDePago);
}

TEST_F(ModeloTotalesTest, CotizacionEnLaSolapaDePagos)
{
    // The text is parsed with a decimal point, while the caption shows the same rate with a
    // decimal comma, "2,5".
    f.pCotizacion = Moneda::desdeTexto(QStringLiteral("2.5"));
    f.asegurarCarga();
    EXPECT_EQ(f.Label2.Caption, QStringLiteral("Medios de Pago - Cotizacion Moneda: 2,5"));
    EXPECT_EQ(f.Label2.BackColor, ColorRGB(255, 0, 0));
    f.pTotal = Moneda(100);
    // The tab is changed before the click handler is called, because the argument is the tab being
    // left and the handler reads the new one from SSTab1Tab. Here 100 at a rate of 2.5 gives 250
    // to collect.
    f.SSTab1Tab = 1;
    f.SSTab1_Click(0);
    EXPECT_EQ(f.pTotalCobrarComanda, Moneda(250));
    // The change display that follows refreshes the payment totals, whose label shows the
    // document's total again.
    EXPECT_EQ(f.LBLTOTAL.Caption,
              Ventas::textoTotal(ModGlobal::FmtMoneda(
                  Valor(ToziJix2::TextoAImporte(f.textoDeCampo(QStringLiteral("TOTAL")))), -1)));
    EXPECT_EQ(f.Caption, QStringLiteral("Totales - Carga de Medios de Pago"));
    f.SSTab1Tab = 0;
    f.SSTab1_Click(1);
    EXPECT_EQ(f.Caption, QStringLiteral("Totales"));
}

TEST_F(ModeloTotalesTest, CotizacionUnoEnCian)
{
    // A rate of 1 counts as no conversion: the caption carries no rate and the background is cyan
    // instead of red.
    f.pCotizacion = Moneda(1);
    f.asegurarCarga();
    EXPECT_EQ(f.Label2.Caption, QStringLiteral("Medios de Pago"));
    EXPECT_EQ(f.Label2.BackColor, ColorRGB(0, 255, 255));
}

TEST_F(ModeloTotalesTest, RotulosDeSolapas)
{
    // The captions are trimmed and each word gets a capital, with the rest in lower case. The
    // third caption has no setting and stays empty.
    ajuste(QStringLiteral("SolapaServicios"), QStringLiteral("MANO DE OBRA"));
    ajuste(QStringLiteral("SolapaArticulos"), QStringLiteral("  repuestos  "));
    f.asegurarCarga();
    EXPECT_EQ(f.lbldescServicios.Caption, QStringLiteral("Mano De Obra"));
    EXPECT_EQ(f.lbldescArticulos.Caption, QStringLiteral("Repuestos"));
    EXPECT_EQ(f.LblOtrosConceptos.Caption, QString());
}

// ---- Shortcuts ---------------------------------------------------------------------------------

TEST_F(ModeloTotalesTest, AtajoConfiguradoSinConsultaDeCuentas)
{
    // Both accounts have a short code, but only EF is configured. One configured shortcut is
    // enough to stop the others from being filled from the accounts, so TJ must not appear
    // anywhere.
    cuenta(QStringLiteral("1101"), QStringLiteral("Efectivo"), QStringLiteral("EF"));
    cuenta(QStringLiteral("1102"), QStringLiteral("Tarjeta"), QStringLiteral("TJ"), QStringLiteral("TJ"));
    ajuste(QStringLiteral("MpMasUtilizados3"), QStringLiteral("EF"));
    f.asegurarCarga();
    EXPECT_EQ(f.Atajos[3].Tag, QStringLiteral("EF"));
    // The tag keeps the bare code, which the click handlers use later. The visible code is padded
    // and the description gets one leading space.
    EXPECT_EQ(f.Atajos[3].LblCod, QStringLiteral("  EF"));
    EXPECT_EQ(f.Atajos[3].LblMPDesc, QStringLiteral(" Efectivo"));
    for (int i : {0, 1, 2, 4, 5, 6, 7, 8, 9}) {
        EXPECT_EQ(f.Atajos[i].LblCod, QString()) << i;
        EXPECT_EQ(f.Atajos[i].LblMPDesc, QStringLiteral("...")) << i;
        EXPECT_EQ(f.Atajos[i].Tag, QString()) << i; // the accounts were not walked
    }
}

// Codes 1100 to 1111 are inserted with descriptions running backwards from "Medio L" to "Medio A",
// so sorting by description gives the reverse of the insertion order. Twelve accounts less the two
// without a short code fill the ten shortcuts exactly.
TEST_F(ModeloTotalesTest, AtajosDeLasCuentasPorDescripcion)
{
    // Twelve payment accounts, two of them without a short code.
    for (int i = 0; i < 12; ++i)
        cuenta(QStringLiteral("11%1").arg(i, 2, 10, QChar(u'0')),
               QStringLiteral("Medio %1").arg(QChar(u'L' - i)),
               i == 2 || i == 7 ? QString() : QStringLiteral("M%1").arg(i));
    // This description would sort first, so its absence from the first shortcut shows that an
    // account without a payment kind is left out.
    cuenta(QStringLiteral("2100"), QStringLiteral("Aaa sin medio"), QStringLiteral("X1"), QString());
    f.asegurarCarga();
    // Descriptions "Medio A" (i = 11) to "Medio L" (i = 0); i = 7 ("Medio E") and 2 ("Medio J") skipped.
    const std::vector<int> orden{11, 10, 9, 8, 6, 5, 4, 3, 1, 0};
    // For n = 0, i is 11: tag "M11" and description "  Medio A". Shortcuts filled from the
    // accounts have two leading spaces, where a configured one has a single space.
    for (std::size_t n = 0; n < orden.size(); ++n) {
        const int i = orden[n];
        EXPECT_EQ(f.Atajos[n].Tag, QStringLiteral("M%1").arg(i)) << n;
        EXPECT_EQ(f.Atajos[n].LblMPDesc, QStringLiteral("  Medio %1").arg(QChar(u'L' - i))) << n;
        EXPECT_EQ(f.Atajos[n].LblCod, ToziJix2::CodigoFormateado(QStringLiteral("M%1").arg(i))) << n;
    }
}

TEST_F(ModeloTotalesTest, AtajoSinCuentaYConApostrofe)
{
    // The apostrophe is in the code as well as the description, so the lookup by short code only
    // finds the account if the value is quoted properly in the query.
    cuenta(QStringLiteral("1101"), QStringLiteral("Caja O'Hara"), QStringLiteral("O'H"));
    ajuste(QStringLiteral("MpMasUtilizados0"), QStringLiteral("ZZ"));
    ajuste(QStringLiteral("MpMasUtilizados1"), QStringLiteral("O'H"));
    f.asegurarCarga();
    // A configured code with no account is kept, and its description is just the leading space.
    EXPECT_EQ(f.Atajos[0].LblMPDesc, QStringLiteral(" "));
    EXPECT_EQ(f.Atajos[1].LblMPDesc, QStringLiteral(" Caja O'Hara"));
    // Picture, description and code all behave alike: the shortcut's tag goes into TxtAux1 and key
    // 13, Enter, is sent to its handler.
    f.ImgMP_Click(0);
    f.LblMPDesc_Click(1);
    f.LblCod_Click(0);
    using Tecla = std::pair<QString, int>;
    EXPECT_EQ(f.teclasAux1,
              (std::vector<Tecla>{
                  {QStringLiteral("ZZ"), 13}, {QStringLiteral("O'H"), 13}, {QStringLiteral("ZZ"), 13}}));
    EXPECT_EQ(f.TxtAux1.Text, QStringLiteral("ZZ"));
}

// ---- Labels ------------------------------------------------------------------------------------

TEST_F(ModeloTotalesTest, ResaltaYDevuelveLaEtiqueta)
{
    f.asegurarCarga();
    const int iva2 = f.IndiceCampo(QStringLiteral("ImpIVA2"));
    f.Resalta(iva2, true);
    EXPECT_TRUE(f.lblTotales[21].FontBold);
    EXPECT_EQ(f.lblTotales[21].ForeColor, ColorRGB(0, 0, 255));
    // Leaving the field undoes the bold and the blue, and also sets the background of the field
    // itself to white.
    f.txtfields_LostFocus(iva2);
    EXPECT_FALSE(f.lblTotales[21].FontBold);
    EXPECT_EQ(f.lblTotales[21].ForeColor, 0);
    EXPECT_EQ(f.CamposProp[std::size_t(iva2)].BackColor, ColorRGB(255, 255, 255));

    f.Resalta(13, true); // SubTOTAL names "Descuento %"
    EXPECT_TRUE(f.lblTotales[1].FontBold);
    // These two fields return to a pale yellow background when left, not to the white that ImpIVA2
    // gets.
    for (const char *campo : {"SubArticulos", "TOTAL"}) {
        const int i = f.IndiceCampo(QString::fromLatin1(campo));
        f.txtfields_LostFocus(i);
        EXPECT_EQ(f.CamposProp[std::size_t(i)].BackColor, ColorRGB(255, 255, 192)) << campo;
    }
    // Fields without a line caption change none.
    const std::vector<Ventas::EtiquetaTotales> antes = f.lblTotales;
    // The comparison is with a copy taken just before, not with false, since label 1 was made bold
    // above and the labels need not all be plain here.
    for (int i : {1, 2, 3, 5, 12, 17, 27, 35, 37}) {
        f.Resalta(i, true);
        for (std::size_t k = 0; k < antes.size(); ++k)
            EXPECT_EQ(f.lblTotales[k].FontBold, antes[k].FontBold) << i << " " << k;
    }
}

TEST_F(ModeloTotalesTest, AceptandoElFocoNoCambiaNada)
{
    f.asegurarCarga();
    // A manual total would make each focus change recalculate, as the next test shows. Setting it
    // here proves that mAceptando takes precedence.
    f.pTotalManual = true;
    f.mAceptando = true;
    // The load itself logged a calculation, which has to go before the list can be expected to be
    // empty.
    f.calculos.clear();
    f.Resalta(f.IndiceCampo(QStringLiteral("ImpIVA2")), true);
    f.Resalta(f.IndiceCampo(QStringLiteral("SubArticulos")), true);
    EXPECT_FALSE(f.lblTotales[21].FontBold);
    EXPECT_FALSE(f.lbldescArticulos.FontBold);
    EXPECT_TRUE(f.calculos.empty());
}

TEST_F(ModeloTotalesTest, TotalManualRecalculaConLasSecciones)
{
    f.asegurarCarga();
    // Switched off only after the load, which still needs the real calculation. From here the
    // amounts checked are those the focus change itself wrote, with no calculation altering them.
    f.calcularDeVerdad = false;
    f.calculos.clear();
    f.pTotalManual = true;
    f.textoCampo(QStringLiteral("SubServicios"), QStringLiteral("100"));
    f.textoCampo(QStringLiteral("SubArticulos"), QStringLiteral("50"));
    f.textoCampo(QStringLiteral("SubOtrosConceptos"), QStringLiteral("25"));
    f.textoCampo(QStringLiteral("PorcentDescuento2"), QStringLiteral("10,5"));
    // Gaining focus reads the sections back from the fields: 100 + 50 + 25 = 175 becomes the
    // partial, its initial value and the taxed net. The percentage typed as "10,5" is read as
    // 10.5.
    f.Resalta(f.IndiceCampo(QStringLiteral("PorcentDescuento2")), true);
    EXPECT_EQ(f.pParcial, Moneda(175));
    EXPECT_EQ(f.mParcialInicial, Moneda(175));
    EXPECT_EQ(f.pNetoGravado, Moneda(175));
    EXPECT_EQ(f.pDescuento2, 10.5);
    EXPECT_EQ(f.textoDeCampo(QStringLiteral("Parcial")), QStringLiteral("175"));
    EXPECT_EQ(f.textoDeCampo(QStringLiteral("NetoGravado")), QStringLiteral("175"));
    EXPECT_FALSE(f.propiedades(QStringLiteral("TOTAL"))->Locked);
    // The recalculation is asked for with both flags false, unlike the {true, true} of the load.
    EXPECT_EQ(f.calculos, (std::vector<std::pair<bool, bool>>{{false, false}}));
    EXPECT_TRUE(f.lbldescArticulos.FontBold);
    // Leaving recomputes too.
    f.txtfields_LostFocus(f.IndiceCampo(QStringLiteral("ImpDescuento3")));
    EXPECT_EQ(f.calculos.size(), 2u);
}

TEST_F(ModeloTotalesTest, NetosDelProveedorSoloEnCompras)
{
    f.asegurarCarga();
    f.textoCampo(QStringLiteral("NetoGravado"), QStringLiteral("300"));
    f.pNetoGravado = Moneda(1);
    // For a client the 300 in the field is ignored and the amount stays at 1.
    f.Resalta(10, true);
    EXPECT_EQ(f.pNetoGravado, Moneda(1));
    f.pEsProveedores = true;
    f.textoCampo(QStringLiteral("NetoNoGravado"), QStringLiteral("40"));
    // One call loses focus and the other gains it. Between them both nets are taken from the
    // fields, together with their initial values.
    f.Resalta(10, false);
    f.Resalta(11, true);
    EXPECT_EQ(f.pNetoGravado, Moneda(300));
    EXPECT_EQ(f.mNetoGravadoInicial, Moneda(300));
    EXPECT_EQ(f.pNetoNoGravado, Moneda(40));
    EXPECT_EQ(f.mNetoNoGravadoInicial, Moneda(40));
}

// ---- Helpers -----------------------------------------------------------------------------------

TEST_F(ModeloTotalesTest, ImportesDeDescuento)
{
    // 12% of 250 is 30, which leaves 220. Below, 15% of 33.33 gives 4.9995: four decimals are kept
    // even though the fixture sets the number of decimals to 2.
    EXPECT_EQ(f.ImporteMenosPorcDto(Moneda(250), 12), Moneda(220));
    EXPECT_EQ(f.ImportePorcentajeDto(Moneda::desdeTexto(QStringLiteral("33.33")), 15),
              Moneda::desdeTexto(QStringLiteral("4.9995")));
    EXPECT_EQ(f.ImportePorcentajeDto(Moneda(100), 0), Moneda());
    EXPECT_EQ(f.ImporteMenosPorcDto(Moneda(100), 0), Moneda(100));
}

TEST_F(ModeloTotalesTest, InicializaGridsDisponeLaGrillaYElRecibo)
{
    // The key ends in the name of the running executable, so the row has to be built from
    // NombreEjecutable to be found.
    ajuste(QStringLiteral("ImprimeRecibo_") + ToziJix2::NombreEjecutable(), QStringLiteral("1"));
    // Leaves the grid with a different size and an old text, so the checks below show that it is
    // really cleared and resized.
    f.MSFlexGrid2.setRows(5);
    f.MSFlexGrid2.setCols(3);
    f.MSFlexGrid2.setTextMatrix(3, 1, QStringLiteral("viejo"));
    f.InicializaGrids(); // loads first, then lays the grid out again
    const GrillaFlex &g = f.MSFlexGrid2;
    // One heading row and one blank row. The two size checks are ASSERT because the loop below
    // reads every one of the 18 columns.
    ASSERT_EQ(g.Rows(), 2);
    ASSERT_EQ(g.Cols(), 18);
    const QStringList titulos{QStringLiteral("Cpte"),
                              QString::fromUtf8("Descripción"),
                              QStringLiteral("Cod.Bco."),
                              QStringLiteral("Banco"),
                              QStringLiteral("Serie"),
                              QStringLiteral("Numero"),
                              QStringLiteral("Vencimiento"),
                              QStringLiteral("Importe"),
                              QStringLiteral("Clearing"),
                              QStringLiteral("SocioNro"),
                              QStringLiteral("CuponNro"),
                              QStringLiteral("Cuotas"),
                              QStringLiteral("Autorizacion/Bco.Destino"),
                              QStringLiteral("Observaciones"),
                              QStringLiteral("AuxCuentaOrigen"),
                              QStringLiteral("AuxMedioDePago"),
                              QStringLiteral("Moneda"),
                              QStringLiteral("Cotizacion")};
    for (int c = 0; c < 18; ++c) {
        EXPECT_EQ(g.TextMatrix(0, c), titulos[c]) << c;
        EXPECT_EQ(g.TextMatrix(1, c), QString()) << c;
        // Hidden columns are those with width 0: 9 to 11 and 13 to 17. Comparing for equality also
        // checks that 0 to 8 and 12 do have a width.
        const bool oculta = (c >= 9 && c <= 11) || c >= 13;
        EXPECT_EQ(g.ColWidth(c) == 0, oculta) << c;
    }
    EXPECT_EQ(f.ChkImprimeCobranza, 1);
    EXPECT_FALSE(f.txtEdit2.Visible);
}

TEST_F(ModeloTotalesTest, ReciboSoloConUno)
{
    for (const char *valor : {"0", "si", "2"}) {
        // Each value needs a new model, since the load runs once per model. The settings are
        // emptied first so that the row of the previous value does not remain.
        ModeloObservado g;
        ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIGURACION"));
        ajuste(QStringLiteral("ImprimeRecibo_") + ToziJix2::NombreEjecutable(), QString::fromLatin1(valor));
        g.InicializaGrids();
        EXPECT_EQ(g.ChkImprimeCobranza, 0) << valor;
    }
    // With no row at all the result is the same as with a value other than 1.
    ModeloObservado sinAjuste;
    ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIGURACION"));
    sinAjuste.InicializaGrids();
    EXPECT_EQ(sinAjuste.ChkImprimeCobranza, 0);
}

TEST(InicializaGridsMP, AnchosAngostosHasta8000)
{
    DialogosDePrueba dialogos;
    // The limit is inclusive: at 8000 the bank column is narrow, 400, and from 8001 it is 1600.
    // The description column keeps its width on both sides.
    for (const auto &[ancho, banco] : {std::pair{8000, 400}, std::pair{8001, 1600}}) {
        GrillaFlex g;
        g.setWidth(ancho);
        ModMediosDePago::InicializaGridsMP(g, medidorFijo(100));
        EXPECT_EQ(g.ColWidth(ModMediosDePago::ColBanco), banco) << ancho;
        EXPECT_EQ(g.ColWidth(ModMediosDePago::ColDescripcion), 2300) << ancho;
    }
}

TEST_F(ModeloTotalesTest, EsBiendeUso)
{
    ejecutar(*db,
             QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, BIENES, Codigo_Deprec_Acumulada, "
                            "Codigo_Deprec_Ejercicio) VALUES ('1501', 'Rodados', 1, '1591', '5501')"));
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, BIENES) VALUES ('O''1', 'Caja', 0)"));
    // Both outputs start with a marker text, so an output the call leaves untouched would be
    // noticed.
    QString acum = QStringLiteral("x"), ejer = QStringLiteral("y");
    // The code arrives with a leading blank, two NUL characters and trailing blanks, and must
    // still match the account stored as 1501.
    EXPECT_TRUE(
        f.EsBiendeUso(QStringLiteral(" 1501") + QChar(0) + QChar(0) + QStringLiteral("  "), acum, ejer));
    EXPECT_EQ(acum, QStringLiteral("1591"));
    EXPECT_EQ(ejer, QStringLiteral("5501"));
    // The account exists but its BIENES is 0, so the answer is false and the 1591 left by the
    // previous call is cleared. The apostrophe also checks the quoting of the code.
    EXPECT_FALSE(f.EsBiendeUso(QStringLiteral("O'1"), acum, ejer));
    EXPECT_EQ(acum, QString());
    // The markers are set again because the calls above have changed them. An account that does
    // not exist must clear both outputs too.
    acum = QStringLiteral("x");
    ejer = QStringLiteral("y");
    EXPECT_FALSE(f.EsBiendeUso(QStringLiteral("9999"), acum, ejer));
    EXPECT_EQ(acum, QString());
    EXPECT_EQ(ejer, QString());
}

} // namespace

namespace {

// A load step that fails: error 5 (a focus change before the window shows) passes without a word;
// any other error goes to the data layer's dialog labelled "Form_Load", whose Ignore goes on and
// whose Abort ends the set-up there.
class CargaQueFalla : public ModeloTotales {
public:
    // Throws at the point where the load proposes the default payment line, which places the
    // failure in the middle of the set-up with steps still to follow.
    void MediosPagoDefault() override { throw ErrorVB(numero, QStringLiteral("falla")); }
    long numero = 5;
};

// Holds no model of its own, because each block of the test builds a new one with its own error
// number and loads it once.
class TrampaDeCarga : public prueba::ConAjustes {
protected:
    DialogosDePrueba dialogos;
};

TEST_F(TrampaDeCarga, Error5SeSaltaLosDemasPreguntan)
{
    // This fixture does not derive from ModeloTotalesTest, so the decimals and the payment-kind
    // column are prepared again here.
    ModGlobal::gCantidadDecimales = QStringLiteral("2");
    if (!gDB_Dll().ExisteCampoDB(QStringLiteral("MA_CUENTAS"), QStringLiteral("MedioDePago")))
        ejecutar(*db, QStringLiteral("ALTER TABLE MA_CUENTAS ADD MedioDePago varchar(4) NULL"));
    {
        CargaQueFalla f;
        f.pCotizacion = Moneda(3);
        f.asegurarCarga();
        EXPECT_TRUE(dialogos->vistos().isEmpty());
        // The red background for a rate of 3 is set after the failing step, so it shows that the
        // load went on past error 5.
        EXPECT_EQ(f.Label2.BackColor, ColorRGB(255, 0, 0));
    }
    {
        CargaQueFalla f;
        f.numero = 13;
        f.pCotizacion = Moneda(3);
        // The answer has to be queued before the load, since the dialog opens and is answered
        // inside asegurarCarga.
        dialogos->responder(vbIgnore);
        f.asegurarCarga();
        ASSERT_EQ(dialogos->vistos().size(), 1);
        // The label may be in the last line of the error log or in the dialog's text; either one
        // is accepted.
        EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("Form_Load")) ||
                    dialogos->ultimo().texto.contains(QStringLiteral("Form_Load")));
        EXPECT_EQ(f.Label2.BackColor, ColorRGB(255, 0, 0));
    }
    {
        CargaQueFalla f;
        f.numero = 13;
        f.pCotizacion = Moneda(3);
        dialogos->responder(vbAbort);
        f.asegurarCarga();
        EXPECT_EQ(f.Label2.Caption, QStringLiteral("Medios de Pago")); // the steps after it never ran
        // No tab order was assigned: -1 remains, where a completed cash load gives 0.
        EXPECT_EQ(f.TxtAux1.TabIndex, -1);
    }
}

} // namespace
