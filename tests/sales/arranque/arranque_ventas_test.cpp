// The rules of the sales form's load: launch value and flags, the "@" keys, the settings it keeps
// and the operating date of a point of sale.
#include "sales/comun/arranque_ventas.h"
#include "sales/lector_ajustes_prueba.h"

#include <gtest/gtest.h>
#include <QHash>

namespace {

using namespace Ventas;

// Settings as a table; a missing key reads as one blank, as the settings table gives it.
using prueba::lectorDeAjustes;

TEST(ParametroAdicional, DeLaLineaDeOtroFormulario)
{
    // The key is found whatever its case, and the value ends at the ";", so the @TC after it is
    // not taken in.
    EXPECT_EQ(ParametroAdicionalDeLinea(QStringLiteral("@parametroadicional=ModificacionPedidos;@TC=NP|")),
              QStringLiteral("ModificacionPedidos"));
    // With no separator the value runs to the end of the text, and the blanks around it are
    // dropped.
    EXPECT_EQ(ParametroAdicionalDeLinea(QStringLiteral("@ParametroAdicional= SOLOREMITOS ")),
              QStringLiteral("SOLOREMITOS"));
    // Qt compares a null string equal to an empty one, so these two checks accept either.
    EXPECT_EQ(ParametroAdicionalDeLinea(QStringLiteral("@TC=RM|@Sucursal=0001|")), QString());
    EXPECT_EQ(ParametroAdicionalDeLinea(QString()), QString());
}

TEST(BanderasLanzamiento, CadaValorSusBanderasYElLadoDeCuentas)
{
    // The same object goes through several calls, so each has to overwrite what the one before
    // left: the suppliers' view set by the third must be back to VT_ClientesVs after "xxIDFormyy".
    LadoCuentas lado;
    auto b = BanderasDeLanzamiento(QStringLiteral("ModificacionPedidos"), &lado);
    EXPECT_TRUE(b.mModificacionPedidos);
    EXPECT_TRUE(b.mSoloNotasPedido);
    EXPECT_FALSE(b.mSoloRemitos);
    EXPECT_EQ(lado.mVistaCuentas, QStringLiteral("VT_ClientesVs"));
    EXPECT_EQ(lado.mSistemaCpte, QStringLiteral("V"));

    b = BanderasDeLanzamiento(QStringLiteral("DevolucionProveedores"), &lado);
    EXPECT_TRUE(b.mDevolucionProveedores);
    EXPECT_TRUE(b.mSoloRemitos);
    EXPECT_EQ(lado.mVistaCuentas, QStringLiteral("VT_Proveedores"));
    EXPECT_EQ(lado.mSistemaCpte, QStringLiteral("C"));
    EXPECT_EQ(lado.mTablaMotivos, QStringLiteral("V_TA_MotivoCpra"));

    // This word is recognised with text after it, unlike SoloRemitos further down, and it raises
    // the general debit flag along with its own.
    b = BanderasDeLanzamiento(QStringLiteral("EDebitosProveedoresXYZ"), &lado);
    EXPECT_TRUE(b.mEDebitosProveedores);
    EXPECT_TRUE(b.mDebitosProveedores);
    EXPECT_FALSE(b.mSoloRemitos);
    EXPECT_EQ(lado.mVistaCuentas, QStringLiteral("VT_Proveedores"));

    // The side of the accounts is optional and is left out here; the lower-case value still
    // matches.
    b = BanderasDeLanzamiento(QStringLiteral("remitotr"));
    EXPECT_TRUE(b.mRemitoTR);
    EXPECT_TRUE(b.mSoloRemitos);

    // "idform" inside other text: only the distribution-centre flag.
    b = BanderasDeLanzamiento(QStringLiteral("xxIDFormyy"), &lado);
    // Comparing the whole structure catches any extra flag, which checks of single fields would
    // let through.
    BanderasLanzamiento esperado;
    esperado.mSoloNotasPedidoCD = true;
    EXPECT_TRUE(b == esperado);
    EXPECT_EQ(lado.mVistaCuentas, QStringLiteral("VT_ClientesVs"));

    // An unknown value, a prefix of a whole-value word, or nothing: no flag.
    for (const char *v : {"Desconocido", "SoloRemitosX", "NP", ""}) {
        b = BanderasDeLanzamiento(QLatin1String(v));
        EXPECT_TRUE(b == BanderasLanzamiento{}) << v;
    }
}

TEST(CpteLineaComando, TipoForzadoYDocumentoNombrado)
{
    // The mark before the type is removed and picks the forced type: "*RM" gives RM with FP, and
    // "#FC" below gives FC with TKFC.
    auto c = CpteDeLinea(QStringLiteral("@TC=*RM|@Sucursal=0001|@Numero=00000012|@Letra=R|@Cliente=C1|"));
    EXPECT_EQ(c.tipo, QStringLiteral("RM"));
    EXPECT_EQ(c.tipoForzado, QStringLiteral("FP"));
    EXPECT_TRUE(c.mCpteEnLineaComando);
    // The number stays text, with its leading zeros.
    EXPECT_EQ(c.numero, QStringLiteral("00000012"));

    // Branch, number, letter and client are all given again, yet the document does not count as
    // named; here @Cliente comes before @TC instead of last.
    c = CpteDeLinea(QStringLiteral("@Cliente=C1|@TC=#FC|@Sucursal=0001|@Numero=12|@Letra=A|"));
    EXPECT_EQ(c.tipo, QStringLiteral("FC"));
    EXPECT_EQ(c.tipoForzado, QStringLiteral("TKFC"));
    EXPECT_FALSE(c.mCpteEnLineaComando);

    // A key without its closing "|" gives an empty value.
    c = CpteDeLinea(QStringLiteral("@Sucursal=0001|@Numero=1|@Letra=R|@Cliente=C1|@TC=RM"));
    // @TC is last and unclosed, so the type is empty and no document is named, although the other
    // keys are complete.
    EXPECT_EQ(c.tipo, QString());
    EXPECT_FALSE(c.mCpteEnLineaComando);

    c = CpteDeLinea(QStringLiteral("@TC=REC|"));
    EXPECT_TRUE(c.esRecepcion);

    // The discount flag and the amount are read wherever they stand, before or after @TC.
    c = CpteDeLinea(QStringLiteral("@EsDescuentoFinanciero=1|@TC=NC|@ImporteAplicarNCDF=150|"));
    EXPECT_TRUE(c.descuentoFinanciero);
    EXPECT_EQ(c.importeAplicar, Moneda(150));
    EXPECT_EQ(c.tipo, QStringLiteral("NC"));
}

TEST(AjustesVentas, NumerosConSusValoresPorDefectoYTasasDeIva)
{
    // The settings cover text that is not a number, a decimal comma, an empty value and yes/no
    // words; the keys left out show the defaults.
    auto a =
        LeeAjustesVentas(lectorDeAjustes({{QStringLiteral("VigenciaPresupuestos"), QStringLiteral("abc")},
                                          {QStringLiteral("PIVA"), QStringLiteral("21")},
                                          {QStringLiteral("PIVAREC"), QStringLiteral("10,5")},
                                          {QStringLiteral("Stk_Nivel1"), QString()},
                                          {QStringLiteral("HabilitaGridTPV"), QStringLiteral("no")},
                                          {QStringLiteral("NPSinAprobar"), QStringLiteral("si")}}),
                         1);
    // "abc" is no number, so the default of 15 applies; the 30 of the second reading is kept.
    EXPECT_EQ(a.mVigenciaPresupuestos, 15);
    EXPECT_EQ(a.gLenDescripcion, 100);
    EXPECT_DOUBLE_EQ(a.mPorcIVA, 21);
    // The comma is taken as the decimal sign: "10,5" gives 10.5.
    EXPECT_DOUBLE_EQ(a.mPorcIVARec, 10.5);
    // An empty setting becomes "0", whereas a missing one reads as a blank and is not converted.
    EXPECT_EQ(a.mStkNivel[0], QStringLiteral("0"));
    EXPECT_EQ(a.mStkNivel[1], QStringLiteral(" ")); // a missing setting keeps its blank
    EXPECT_FALSE(a.mEditaGrillaArticulos);
    EXPECT_TRUE(a.mNPSinAprobar);
    EXPECT_FALSE(a.mVendedorObligatorio);

    a = LeeAjustesVentas(lectorDeAjustes({{QStringLiteral("PIVA"), QStringLiteral("21")},
                                          {QStringLiteral("VigenciaPresupuestos"), QStringLiteral("30")},
                                          {QStringLiteral("LenDescripcion"), QStringLiteral("0")}}),
                         7);
    // PIVA is 21 in both readings; only the second argument differs, and with 7 the rate is 0
    // instead of 21.
    EXPECT_DOUBLE_EQ(a.mPorcIVA, 0);
    EXPECT_EQ(a.mVigenciaPresupuestos, 30);
    // A stored length of 0 gives the same 100 as a missing one.
    EXPECT_EQ(a.gLenDescripcion, 100);
    // Grid editing is on unless the setting says no, while mVendedorObligatorio above is off when
    // its setting is missing.
    EXPECT_TRUE(a.mEditaGrillaArticulos);
}

TEST(FechaOperativa, PuntoDeVentaConFechaDelServidorSinDialogo)
{
    // Counts how often the operator would be asked; the lambda captures it by reference, so copies
    // of the lambda still add to this one.
    int dialogos = 0;
    const auto dialogo = [&dialogos] {
        ++dialogos;
        return QStringLiteral("01/02/2026");
    };
    // A day above 12 makes a swap of day and month show up in the text.
    const auto servidor = [] { return QDate(2026, 12, 17); };
    const auto tpv = lectorDeAjustes({{QStringLiteral("ModoTpv_CAJA1"), QStringLiteral(" p ")},
                                      {QStringLiteral("FechaOperativaDiaria"), QStringLiteral("si")}});
    // "caja1 " finds ModoTpv_CAJA1 despite its case and trailing blank, and " p " counts as P. The
    // daily date setting then takes the server's date without asking.
    EXPECT_EQ(FechaOperativa(tpv, QStringLiteral("caja1 "), servidor, dialogo), QStringLiteral("17/12/2026"));
    EXPECT_EQ(dialogos, 0);

    // Without FechaOperativaDiaria the dialog is asked once and its text comes back as the date.
    const auto conDialogo = lectorDeAjustes({{QStringLiteral("ModoTpv_CAJA1"), QStringLiteral("P")}});
    EXPECT_EQ(FechaOperativa(conDialogo, QStringLiteral("caja1"), servidor, dialogo),
              QStringLiteral("01/02/2026"));
    EXPECT_EQ(dialogos, 1);

    // This workstation has no ModoTpv_ setting of its own, so the date is empty and the count
    // stays at 1.
    EXPECT_EQ(FechaOperativa(conDialogo, QStringLiteral("OTRA"), servidor, dialogo), QString());
    EXPECT_EQ(dialogos, 1);
}

TEST(CaptionsEmpresa, DomicilioYCredito)
{
    const auto e =
        CaptionsDeEmpresa(lectorDeAjustes({{QStringLiteral("nombre"), QStringLiteral("Acme")},
                                           {QStringLiteral("calle"), QStringLiteral("Mitre")},
                                           {QStringLiteral("numero"), QStringLiteral("12")},
                                           {QStringLiteral("localidad"), QStringLiteral("Rosario")},
                                           {QStringLiteral("telefono"), QStringLiteral("555")}}));
    EXPECT_EQ(e.nombre, QStringLiteral("Acme"));
    // Street, number and town are joined by single blanks, and the telephone goes on a second line
    // after "Tel:".
    EXPECT_EQ(e.domicilio, QStringLiteral("Mitre 12 Rosario\r\nTel:555"));
    // Just the two-line shape of the credit text is fixed here, not its wording.
    EXPECT_EQ(e.credito.count(QStringLiteral("\r\n")), 1);
}

} // namespace
