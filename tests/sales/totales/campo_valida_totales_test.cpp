// The totals dialog's field validation, perception recalculation and field keys on the model,
// with the recomputations recorded and the refusal boxes answered by the scripted dialogs.
#include "sales/totales/campo_valida_totales.h"

#include "db/db_dll.h"
#include "document/totales/modglobal_percepcion.h"
#include "platform/tozijix2.h"
#include "sales/totales/modelo_totales.h"
#include "startup/ajustes_prueba.h"
#include "startup/arranque.h"
#include "startup/carga_configuracion.h"
#include "support/dialogos_prueba.h"
#include "util/formato.h"

#include <gtest/gtest.h>

namespace {

using Ventas::ModeloTotales;
using Ventas::RefControl;

// Records the recomputations instead of running them.
class ModeloQueAnotaCalculos : public ModeloTotales {
public:
    // QString::arg prints a bool as 1 or 0, so a call with CalcularIVA true and ReCalcularNeto
    // false is kept as "calc(1,0)". The tests compare these exact strings, order included.
    void CalcularTotales(bool CalcularIVA, bool ReCalcularNeto) override
    {
        calculos << QStringLiteral("calc(%1,%2)").arg(CalcularIVA).arg(ReCalcularNeto);
    }
    // With percepcionReal false the request and its forcing flag are noted and no amount moves, so
    // a validation test sees that a perception was asked for without needing rates in the
    // database.
    void RecalculaPercepcion(bool ForzarRecalcular) override
    {
        if (percepcionReal)
            ModeloTotales::RecalculaPercepcion(ForzarRecalcular);
        else
            calculos << QStringLiteral("percepcion(%1)").arg(ForzarRecalcular);
    }

    // Writes the text straight into the field, with no validation. The at() call throws on an
    // index out of range, so a bad position stops the test instead of writing elsewhere.
    void poner(const char *campo, const char *texto)
    {
        TxtFields.at(std::size_t(IndiceCampo(QLatin1String(campo)))).Text = QString::fromUtf8(texto);
    }
    QString texto(const char *campo) const { return textoDeCampo(QLatin1String(campo)); }
    Ventas::PropiedadesCaja &prop(const char *campo) { return *propiedades(QLatin1String(campo)); }
    // Types a text into a field and validates it; true when accepted.
    bool validar(const char *campo, const char *valor)
    {
        // The text has to be in the field before CampoValida runs, because the call receives a
        // reference to the control and not the value. The result is read back from
        // mErrorValidacion.
        poner(campo, valor);
        CampoValida(RefControl{RefControl::Campo, IndiceCampo(QLatin1String(campo))});
        return !mErrorValidacion;
    }

    // Grows across validations until a test clears it, so a comparison with the whole list also
    // proves that the steps in between, refused ones included, recomputed nothing.
    QStringList calculos;
    bool percepcionReal = false;
};

class CampoValidaTotales : public prueba::ConAjustes {
protected:
    void SetUp() override
    {
        ConAjustes::SetUp();
        // A limit of 100 keeps the maximum discount out of the way of tests that are about
        // something else; those that check the limit lower it themselves.
        ModGlobal::gMaxDto = Moneda(100);
        ModGlobal::gAlicuotaPercepcionIB.clear();
        // Fields start as a formatted zero and not as empty text, so a sum or comparison that
        // reads a field the test did not set finds a number.
        for (auto &c : m.TxtFields)
            c.Text = QStringLiteral("0.00");
    }
    void TearDown() override
    {
        // Both globals outlive the fixture. Left as a test set them, a limit of 5 or a customer
        // rate of 3 would carry over into tests that run later in the same process.
        ModGlobal::gMaxDto = Moneda(0);
        ModGlobal::gAlicuotaPercepcionIB.clear();
        ConAjustes::TearDown();
    }
    // Validates, expecting the refusal box with this message; the refusal flag must be up.
    void rechazado(const char *campo, const char *valor, const char *mensaje)
    {
        // The scripted dialogs and their answer must be in place before the validation, since the
        // box is raised from inside it. They live for this one call, so ultimo() is the box of
        // this refusal.
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        EXPECT_FALSE(m.validar(campo, valor)) << campo << " " << valor;
        EXPECT_EQ(dialogos->ultimo().texto, QString::fromUtf8(mensaje)) << campo << " " << valor;
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador!!"));
        EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
    }
    void percepcion(const char *codigo, const char *tasa, const char *minimo = "0")
    {
        // The code is brought to its four-character form and quoted by SQLValue, which is what
        // lets a code such as 9'9 be inserted. The rate and the minimum go into the statement as
        // bare numbers.
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_TA_PERCEPCION (IDPERCEPCION, DESCRIPCION, Percepcion, "
                                "MinimoNoImponible) VALUES (%1, 'Percepcion', %2, %3)")
                     .arg(DB_Dll::SQLValue(Valor(ToziJix2::CodigoFormateado(QString::fromUtf8(codigo), 4))),
                          QString::fromLatin1(tasa), QString::fromLatin1(minimo)));
    }

    ModeloQueAnotaCalculos m;
};

TEST_F(CampoValidaTotales, AlicuotasYTextosNoNumericos)
{
    EXPECT_TRUE(m.validar("AlicIVARec", "10.5"));
    // The rate is kept as formatted text, so the expected value is built with the same FmtMoneda
    // call instead of a literal that would depend on the decimals configured.
    EXPECT_EQ(m.pAlicIVARec, ModGlobal::FmtMoneda(Valor(Moneda::desdeTexto(QStringLiteral("10.5"))), -1));
    EXPECT_TRUE(m.mRecalculaIVARec);
    EXPECT_EQ(m.calculos, QStringList{QStringLiteral("calc(0,0)")});
    // The same rate again is accepted but not treated as a change: the list still holds the one
    // entry from the first validation.
    EXPECT_TRUE(m.validar("AlicIVARec", "10.5"));
    EXPECT_EQ(m.calculos.size(), 1);

    // Two values beyond the ends of the range, then texts that are not one number: letters, two
    // decimal points, a doubled sign and trailing letters. They share a single message.
    for (const char *malo : {"100.01", "-1", "abc", "1.2.3", "--2", "12a"})
        rechazado("AlicIva", malo, "La Alicuota de Iva debe ser mayor a cero y menor o igual a 100");
    // 100 is inside the range, and an emptied field is accepted although it holds no number.
    EXPECT_TRUE(m.validar("AlicIva", "100"));
    EXPECT_TRUE(m.validar("AlicIva", ""));

    // While accepting the value is stored without a recompute.
    m.calculos.clear();
    m.mAceptando = true;
    EXPECT_TRUE(m.validar("AlicIVA2", "27"));
    EXPECT_EQ(m.pAlicIVA2, ModGlobal::FmtMoneda(Valor(Moneda(27)), -1));
    EXPECT_TRUE(m.mRecalculaIVA2);
    EXPECT_TRUE(m.calculos.isEmpty());
}

TEST_F(CampoValidaTotales, ImportesPercepcionesYTotal)
{
    // The wording differs between ImporteIVA and the two perceptions, in capitals and in the
    // exclamation marks, so the messages cannot be merged without breaking these comparisons.
    rechazado("ImporteIVA", "abc", "El campo debe ser numerico!!!");
    rechazado("PercepIVA", "x", "El Campo debe ser numerico");
    rechazado("PercepIb", "1..2", "El Campo debe ser numerico");

    EXPECT_TRUE(m.validar("PercepIb", "12.5"));
    EXPECT_EQ(m.pPercepcionIBrutos, Moneda::desdeTexto(QStringLiteral("12.5")));
    EXPECT_EQ(m.mTotalRetIB, m.pPercepcionIBrutos);
    EXPECT_TRUE(m.calculos.isEmpty()); // a customer document recomputes nothing
    m.pEsProveedores = true;
    // 13 differs from the 12.5 already stored, so there is a change to act on; the supplier flag
    // is what turns that change into a recompute.
    EXPECT_TRUE(m.validar("PercepIb", "13"));
    EXPECT_EQ(m.calculos, QStringList{QStringLiteral("calc(0,0)")});

    m.prop("TOTAL").Locked = false;
    rechazado("TOTAL", "abc", "Debe Ingresar un valor numérico.");
    rechazado("TOTAL", "-5", "Debe ingresar un positivo.");
    // The numeric and sign checks on TOTAL belong to an unlocked box. Once locked, the same -5
    // that was just refused is accepted and rewritten in money format.
    m.prop("TOTAL").Locked = true;
    EXPECT_TRUE(m.validar("TOTAL", "-5"));
    EXPECT_EQ(m.texto("TOTAL"), ModGlobal::FmtMoneda(Valor(Moneda(-5)), -1));
}

TEST_F(CampoValidaTotales, Descuentos)
{
    // With no services amount there is nothing to discount from. The refusal also puts the
    // percentage back to a formatted zero, so the 5 does not stay on screen beside an unchanged
    // discount.
    m.mServiciosSinIVAInicial = Moneda(0);
    rechazado("PorcentDescuento1", "5", "No puede descontar Servicios porque el Importe es 0.00");
    EXPECT_EQ(m.texto("PorcentDescuento1"), ModGlobal::FmtMoneda(Valor(Moneda(0)), -1));
    EXPECT_EQ(m.pDescuento1, 0.0);

    rechazado("PorcentDescuento", "101", "El Porcentaje debe ser >= 0 y <= 100");
    // Unlike a tax rate, a repeated percentage recomputes again: 0 twice gives two entries. As the
    // list was never cleared here, it also shows that the refusals above added none.
    EXPECT_TRUE(m.validar("PorcentDescuento", "0"));
    EXPECT_TRUE(m.validar("PorcentDescuento", "0"));
    EXPECT_EQ(m.calculos, (QStringList{QStringLiteral("calc(1,1)"), QStringLiteral("calc(1,1)")}));

    // The limit: a refused percentage leaves the discount, its kept text and the flags alone.
    ModGlobal::gMaxDto = Moneda(10);
    m.calculos.clear();
    // The limit is inclusive: 10 passes with a maximum of 10, and 10.5 is refused below.
    EXPECT_TRUE(m.validar("PorcentDescuento", "10"));
    EXPECT_EQ(m.pDescuento, 10.0);
    // The flags are lowered by hand after the accepted 10, so that one found raised after the
    // refusal could come from nowhere else.
    m.mRecalculaIVA = m.mRecalculaIVARec = m.mRecalculaIVA2 = false;
    rechazado("PorcentDescuento", "10.5", "* No se puede ingresar un descuento mayor al 10 %");
    EXPECT_EQ(m.pDescuento, 10.0);
    EXPECT_EQ(m.mAntPorcentDescuento, QStringLiteral("10"));
    EXPECT_FALSE(m.mRecalculaIVA);
    // A full discount of 100 gets past the limit of 10, and on a supplier document so does 50: the
    // maximum binds partial discounts on customer documents.
    EXPECT_TRUE(m.validar("PorcentDescuento", "100"));
    m.pEsProveedores = true;
    EXPECT_TRUE(m.validar("PorcentDescuento", "50"));

    // A changed percentage with a perception charged recomputes it, forced.
    m.pEsProveedores = false;
    ModGlobal::gMaxDto = Moneda(100);
    // A perception other than zero is what brings in the second step. The totals are recomputed
    // first and the perception after them, and the list checks that order.
    m.pPercepcionIVA = Moneda(1);
    m.calculos.clear();
    EXPECT_TRUE(m.validar("PorcentDescuento", "20"));
    EXPECT_EQ(m.calculos, (QStringList{QStringLiteral("calc(1,1)"), QStringLiteral("percepcion(1)")}));

    // This percentage recomputes the tax but not the net, hence calc(1,0) where PorcentDescuento
    // gives calc(1,1).
    EXPECT_TRUE(m.validar("PorcMDescuento3", "7.5"));
    EXPECT_EQ(m.PorcMDescuento3, 7.5);
    EXPECT_EQ(m.calculos.last(), QStringLiteral("calc(1,0)"));
}

TEST_F(CampoValidaTotales, ImporteDeDescuento)
{
    m.poner("TOTAL", "500");
    m.pImporteDescuento = Moneda(0);
    // The amount is turned into a percentage of TOTAL: 50 of 500 is 10. That text goes into
    // PorcentDescuento and is validated in turn, which accounts for the single recompute.
    EXPECT_TRUE(m.validar("ImpDescuento", "50"));
    EXPECT_EQ(m.texto("PorcentDescuento"), QStringLiteral("10"));
    EXPECT_EQ(m.pDescuento, 10.0); // the nested call validated it
    EXPECT_EQ(m.calculos, QStringList{QStringLiteral("calc(1,1)")});

    // An amount equal to the stored one changes nothing.
    m.pImporteDescuento = Moneda(50);
    m.calculos.clear();
    // 3 does not match 50 of 500, so it would be overwritten with 10 if the amount were processed.
    // "50.00" equals the stored 50 as a number, although the texts differ.
    m.poner("PorcentDescuento", "3");
    EXPECT_TRUE(m.validar("ImpDescuento", "50.00"));
    EXPECT_EQ(m.texto("PorcentDescuento"), QStringLiteral("3"));
    EXPECT_TRUE(m.calculos.isEmpty());

    // The nested refusal is the refusal of the outer call; a zero total is refused, no division.
    m.pImporteDescuento = Moneda(0);
    // 100 of 500 is 20 percent, above the limit of 5. The stored amount is put back to 0 first so
    // that 100 counts as a change.
    ModGlobal::gMaxDto = Moneda(5);
    rechazado("ImpDescuento", "100", "* No se puede ingresar un descuento mayor al 5 %");
    m.poner("TOTAL", "0");
    rechazado("ImpDescuento", "100", "No puede descontar porque el Importe es 0.00");
    // TOTAL is still 0 here, yet the message is the numeric one: the text is checked before the
    // total. An empty amount is accepted even with that zero total.
    rechazado("ImpDescuento", "1a", "El Campo debe ser numerico");
    EXPECT_TRUE(m.validar("ImpDescuento", ""));
}

TEST_F(CampoValidaTotales, NetoGravado)
{
    m.poner("SubTOTAL", "100");
    m.poner("NetoGravado", "100");
    m.pNetoGravado = Moneda(100);
    m.prop("NetoGravado").Locked = false;
    // The three amounts still add up to SubTOTAL: nothing is stored.
    EXPECT_TRUE(m.validar("NetoGravado", "100"));
    EXPECT_TRUE(m.calculos.isEmpty());

    // Supplier document, the internal tax changed: a new taxed net is taken, even while accepting.
    m.pEsProveedores = true;
    m.pNetoGravado2 = Moneda(7);
    // With 10 of internal tax and a net of 80 the amounts no longer reach the SubTOTAL of 100.
    // Validating this field may record a recompute of its own, so the list is cleared before the
    // net is tried.
    EXPECT_TRUE(m.validar("ImpuestoInt", "10"));
    m.calculos.clear();
    m.mAceptando = true;
    EXPECT_TRUE(m.validar("NetoGravado", "80"));
    EXPECT_EQ(m.pNetoGravado, Moneda(80));
    EXPECT_EQ(m.mNetoGravadoInicial, Moneda(80));
    EXPECT_EQ(m.mNetoGravado2Inicial, Moneda(7));
    EXPECT_TRUE(m.mRecalculaIVA && m.mRecalculaIVARec && m.mRecalculaIVA2);
    // A recompute is recorded although mAceptando is set, in contrast with the tax rates, which
    // are stored without one in that state.
    EXPECT_EQ(m.calculos, QStringList{QStringLiteral("calc(0,0)")});
}

TEST_F(CampoValidaTotales, CamposSinReglaYReglasRegistradas)
{
    for (const char *c : {"SubTOTAL", "ITC", "ImpMDescuento1"})
        EXPECT_TRUE(m.validar(c, "abc")) << c;
    int llamadas = 0;
    // The rule is found by the DataField of the control without regard to case or the trailing
    // blank, and receives the text trimmed at both ends with its inner blank kept.
    Ventas::registrarReglaTotales(QStringLiteral("MP_PruebaTotales"), [&](Ventas::LlamadaTotales &c) {
        ++llamadas;
        EXPECT_EQ(c.texto, QStringLiteral("x y"));
        EXPECT_EQ(c.Texto.Name(), QStringLiteral("txtEdit2"));
    });
    m.txtEdit2.Name = QStringLiteral("txtEdit2");
    m.txtEdit2.DataField = QStringLiteral("mp_pruebatotales ");
    m.txtEdit2.Text = QStringLiteral("  x y ");
    m.CampoValida(RefControl{RefControl::TxtEdit2});
    EXPECT_EQ(llamadas, 1);
    // The registry outlives the test and the rule captures a local counter by reference, so it is
    // replaced with an empty function before that counter goes away.
    Ventas::registrarReglaTotales(QStringLiteral("MP_PruebaTotales"), {});
}

TEST_F(CampoValidaTotales, RecalculaPercepcion)
{
    percepcion("1", "2");
    percepcion("2", "1.5");
    percepcion("9'9", "4");
    m.percepcionReal = true;
    m.pIdPercepIVA = QStringLiteral("1");
    m.pIdPercepIB = QStringLiteral("2");
    m.poner("NetoGravado", "123.45");
    m.poner("ImporteIVA", "25.92");
    // The two perceptions start at 1 because the calculation does nothing when both are 0; the
    // value itself does not enter the result.
    m.pPercepcionIVA = Moneda(1);
    m.pPercepcionIBrutos = Moneda(1);
    m.RecalculaPercepcion(true);
    // 123.45 at 2 percent is 2.469 and keeps its decimals, while 123.45 at 1.5 percent is 1.85175
    // and is cut to 1.85 by the money format. The total is 123.45 + 25.92 + 2.469 + 1.85 =
    // 153.689.
    EXPECT_EQ(m.pPercepcionIVA, Moneda::desdeTexto(QStringLiteral("2.469")));
    EXPECT_EQ(m.pPercepcionIBrutos, Moneda::desdeTexto(QStringLiteral("1.85")));
    EXPECT_EQ(m.pTotal, Moneda::desdeTexto(QStringLiteral("153.689")));
    EXPECT_EQ(m.texto("TOTAL"), ModGlobal::FmtMoneda(Valor(m.pTotal), -1));

    // The customer's own rate takes the table's place; a code without a row gives 0; an
    // apostrophe in a code is a value.
    ModGlobal::gAlicuotaPercepcionIB = QStringLiteral("3");
    m.RecalculaPercepcion(true);
    EXPECT_EQ(m.pPercepcionIBrutos, ToziJix2::TextoAImporte(ModGlobal::FmtMoneda(
                                        Valor(Moneda::desdeTexto(QStringLiteral("3.7035"))), -1)));
    m.pIdPercepIVA = QStringLiteral("77");
    m.pIdPercepIB = QStringLiteral("9'9");
    // The customer's rate has to be emptied again, or it would still win over the 4 percent of
    // code 9'9, which gives 4.938 before formatting.
    ModGlobal::gAlicuotaPercepcionIB.clear();
    m.RecalculaPercepcion(true);
    EXPECT_EQ(m.pPercepcionIVA, Moneda(0));
    EXPECT_EQ(m.pPercepcionIBrutos, ToziJix2::TextoAImporte(ModGlobal::FmtMoneda(
                                        Valor(Moneda::desdeTexto(QStringLiteral("4.938"))), -1)));

    // Supplier document, both perceptions 0, or no discount without forcing: nothing changes.
    for (int caso = 0; caso < 3; ++caso) {
        m.pEsProveedores = caso == 0;
        m.pPercepcionIVA = caso == 1 ? Moneda(0) : Moneda(5);
        m.pPercepcionIBrutos = caso == 1 ? Moneda(0) : Moneda(5);
        // 999 is a marker: no sum of these fields gives it, so it survives only if TOTAL is not
        // rewritten. The perceptions of 5 would likewise fall to other values if they were
        // recalculated.
        m.poner("TOTAL", "999");
        m.RecalculaPercepcion(caso == 2 ? false : true);
        EXPECT_EQ(m.texto("TOTAL"), QStringLiteral("999")) << caso;
        EXPECT_EQ(m.pPercepcionIVA, caso == 1 ? Moneda(0) : Moneda(5)) << caso;
    }
}

TEST_F(CampoValidaTotales, TeclasYFoco)
{
    const int percep = m.IndiceCampo(QStringLiteral("PercepIb"));
    const int total = m.IndiceCampo(QStringLiteral("TOTAL"));
    m.prop("PercepIb").Locked = false;
    m.prop("TOTAL").Locked = false;
    int enter = 13;
    m.poner("PercepIb", "1");
    m.TxtFields_KeyDown(percep, enter, 0);
    EXPECT_EQ(m.focosPedidos.last(), QStringLiteral("txtfields(%1)").arg(total));
    m.poner("TOTAL", "1210");
    m.poner("ImporteIVA", "210");
    // The taxed net is worked back from the total: 1210 - 210 - 0 = 1000. The 1 typed earlier in
    // PercepIb would make it 999.
    m.poner("PercepIb", "0");
    m.TxtFields_KeyDown(total, enter, 0);
    EXPECT_EQ(m.focosPedidos.last(), QStringLiteral("CmdAceptar"));
    EXPECT_EQ(m.texto("NetoGravado"), ModGlobal::FmtMoneda(Valor(Moneda(1000)), -1));

    // A refused value keeps the focus, yet the taxed amount is worked back (to 0 here).
    m.focosPedidos.clear();
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        // TOTAL is unlocked, so -50 is refused. Worked back it would give -50 - 210 = -260, and
        // the net is held at 0 instead of going negative.
        m.poner("TOTAL", "-50");
        m.TxtFields_KeyDown(total, enter, 0);
    }
    EXPECT_TRUE(m.mErrorValidacion);
    EXPECT_TRUE(m.focosPedidos.isEmpty());
    EXPECT_EQ(m.texto("NetoGravado"), ModGlobal::FmtMoneda(Valor(Moneda(0)), -1));

    // Ordinary typing does nothing.
    int letra = 65;
    m.TxtFields_KeyDown(total, letra, 0);
    EXPECT_TRUE(m.focosPedidos.isEmpty());

    // Two distinct numbers that are easy to recognise, so swapping the background and the letter
    // colour would be noticed.
    ModGlobal::gColorFondoFoco = 123;
    ModGlobal::gColorLetraFoco = 456;
    m.txtfields_GotFocus(percep);
    EXPECT_EQ(m.mCampoActual, percep);
    EXPECT_EQ(m.CamposProp[std::size_t(percep)].BackColor, 123);
    EXPECT_EQ(m.CamposProp[std::size_t(percep)].ForeColor, 456);
    EXPECT_EQ(m.campoSeleccionado, percep);
}

} // namespace
